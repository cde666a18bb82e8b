// The menus' items and the yes and no buttons of a question.
#include <string>
#include <vector>

#include "herramientas/genera/interfaz/dibujo.hpp"
#include "herramientas/genera/interfaz/piezas.hpp"

namespace genera::interfaz {

namespace {

using namespace paleta;

// A menu item: resting, its words in light grey; hovered, framed in yellow with yellow words.
struct opcion {
  std::string clave, texto;
  int ancho;
};

const opcion OPCIONES[] = {
    {"opc_continuar", "Continuar la partida", 120},
    {"opc_cargar", "Cargar", 47},
    {"opc_guardar", "Guardar", 54},
    {"opc_nueva", "Nueva partida", 92},
    {"opc_musica_on", "Poner música", 66},
    {"opc_musica_off", "Quitar música", 73},
    {"opc_creditos", "Créditos", 61},
    {"opc_salir", "Salir del juego", 105},
};
constexpr int ALTO_OPCION = 12;
constexpr bisel BANDA{NOCHE_CLARA, MARINO, NOCHE, AMARILLO};

lienzo dibuja_opcion(const opcion& o) {
  comprueba_ancho(o.clave, o.texto, o.ancho - 4, tipo_letra::normal);
  return hoja_boton(o.ancho, ALTO_OPCION, [&o](lienzo& l, estado e) {
    const bool luz = e == estado::encendido;
    if (luz) caja_biselada(l, l.todo(), BANDA);
    texto_centrado(l, o.ancho / 2, 0, o.texto, luz ? AMARILLO : NIEBLA, NEGRO);
  });
}

// The answers of a question, small keys like the keypad's.
struct respuesta {
  std::string clave, texto;
  int ancho;
};

const respuesta RESPUESTAS[] = {{"opc_si", "Sí", 13}, {"opc_no", "No", 15}};
constexpr bisel TECLA{GRIS_CLARO, NIEBLA, GRIS_MEDIO, CARBON};
constexpr bisel TECLA_LUZ{BLANCO, BLANCO, NIEBLA, AMARILLO};

lienzo dibuja_respuesta(const respuesta& r) {
  comprueba_ancho(r.clave, r.texto, r.ancho - 2, tipo_letra::normal);
  return hoja_boton(r.ancho, ALTO_OPCION, [&r](lienzo& l, estado e) {
    caja_biselada(l, l.todo(), e == estado::encendido ? TECLA_LUZ : TECLA);
    texto_centrado_liso(l, (r.ancho + 1) / 2, 0, r.texto, CARBON);
  });
}

}  // namespace

std::vector<recurso> piezas_menus() {
  std::vector<recurso> piezas;
  for (const opcion& o : OPCIONES)
    piezas.push_back(pieza(o.clave, {o.ancho, ALTO_OPCION, 2}, [&o] { return dibuja_opcion(o); }));
  for (const respuesta& r : RESPUESTAS)
    piezas.push_back(pieza(r.clave, {r.ancho, ALTO_OPCION, 2}, [&r] { return dibuja_respuesta(r); }));
  return piezas;
}

}  // namespace genera::interfaz
