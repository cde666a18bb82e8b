// The keypad: a wall unit of brushed metal with a green display, sockets for the twelve keys
// and a speaker grille, and the keys themselves. The game places the unit's centre at (160, 100)
// and the keys' top-left corners at fixed points, so the sockets are drawn at those points.
#include <array>
#include <string>
#include <vector>

#include "herramientas/genera/interfaz/dibujo.hpp"
#include "herramientas/genera/interfaz/piezas.hpp"

namespace genera::interfaz {

namespace {

using namespace paleta;

constexpr medida MEDIDA_TECLADO{88, 128};
constexpr medida MEDIDA_TECLA{16, 12, 2};
// The unit's top-left in the 320 × 200 screen.
constexpr int ORIGEN_X = 160 - MEDIDA_TECLADO.ancho / 2, ORIGEN_Y = 100 - MEDIDA_TECLADO.alto / 2;
// The keys' columns and rows on screen, and the first digit of the display.
constexpr std::array COLUMNAS{128, 152, 176};
constexpr std::array FILAS{70, 85, 102, 118};
constexpr int PANTALLA_X = 132, PANTALLA_Y = 48, PASO_DIGITO = 16, ALTO_DIGITO = 11;

constexpr bisel METAL{GRIS_MEDIO, GRIS_CLARO, PIZARRA, CARBON};

void cuerpo(lienzo& l) {
  caja_biselada(l, {0, 0, MEDIDA_TECLADO.ancho, MEDIDA_TECLADO.alto}, METAL);
  // A groove round the face plate, dark above and lit below as if pressed into the metal.
  const caja ranura{4, 4, MEDIDA_TECLADO.ancho - 5, MEDIDA_TECLADO.alto - 5};
  l.marco(ranura, PIZARRA);
  l.linea_horizontal(ranura.x0 + 1, ranura.x1 + 1, ranura.y1, GRIS_CLARO);
  l.linea_vertical(ranura.x1, ranura.y0 + 1, ranura.y1 + 1, GRIS_CLARO);
}

void pantalla(lienzo& l) {
  const int x0 = PANTALLA_X - 6 - ORIGEN_X, y0 = PANTALLA_Y - 4 - ORIGEN_Y;
  const caja marco{x0, y0, x0 + 4 * PASO_DIGITO + 4, y0 + ALTO_DIGITO + 8};
  l.rectangulo(marco, CARBON);
  l.linea_horizontal(marco.x0, marco.x1, marco.y1, GRIS_CLARO);  // lit lip under the bezel
  l.linea_vertical(marco.x1, marco.y0, marco.y1 + 1, GRIS_CLARO);
  const caja cristal = marco.encoge(2);
  // Dim scan lines on the glass, and the bezel's shadow along its top.
  l.rellena(cristal, [&](int, int y) { return sf::Color(y % 2 == 0 ? VERDE_OSCURO : CARBON); });
  l.linea_horizontal(cristal.x0, cristal.x1, cristal.y0, NEGRO);
  // A glare in the top-right corner of the glass.
  l.linea(cristal.x1 - 9, cristal.y0 + 1, cristal.x1 - 4, cristal.y0 + 1, VERDE_AGUA);
  l.punto(cristal.x1 - 3, cristal.y0 + 2, VERDE_AGUA);
}

void huecos_teclas(lienzo& l) {
  for (const int fy : FILAS)
    for (const int fx : COLUMNAS) {
      const caja c = caja::de(fx - ORIGEN_X - 1, fy - ORIGEN_Y - 1, MEDIDA_TECLA.ancho + 2, MEDIDA_TECLA.alto + 2);
      l.rectangulo(c, PIZARRA);
      l.linea_horizontal(c.x0, c.x1, c.y0, CARBON);
      l.linea_horizontal(c.x0 + 1, c.x1 + 1, c.y1, GRIS_CLARO);
    }
}

void altavoz(lienzo& l) {
  const int y0 = FILAS.back() - ORIGEN_Y + MEDIDA_TECLA.alto + 9;
  for (int fila = 0; fila < 4; ++fila)
    for (int col = 0; col < 9; ++col) {
      const int x = 16 + col * 7 + (fila % 2) * 3, y = y0 + fila * 4;
      l.linea_horizontal(x, x + 3, y, CARBON);
      l.linea_horizontal(x, x + 3, y + 1, GRIS_CLARO);
    }
  // The red light of the unit, lit while it waits for a number.
  l.punto(MEDIDA_TECLADO.ancho - 10, y0 - 2, ROJO_CLARO);
  l.punto(MEDIDA_TECLADO.ancho - 9, y0 - 2, ROJO);
  l.punto(MEDIDA_TECLADO.ancho - 10, y0 - 1, ROJO);
  l.punto(MEDIDA_TECLADO.ancho - 9, y0 - 1, VINO);
}

lienzo dibuja_teclado() {
  lienzo l(MEDIDA_TECLADO.ancho, MEDIDA_TECLADO.alto);
  cuerpo(l);
  pantalla(l);
  huecos_teclas(l);
  altavoz(l);
  return l;
}

// A key: its cap at rest and lit, and what is printed on it: a digit, or a symbol drawn as a
// character map.
struct tecla {
  std::string clave;
  bisel reposo, encendida;
  paleta::tono tinta;
  std::string rotulo;
  std::vector<std::string_view> simbolo;
};

constexpr bisel GRIS{GRIS_CLARO, NIEBLA, GRIS_MEDIO, CARBON};
constexpr bisel GRIS_LUZ{BLANCO, BLANCO, NIEBLA, AMARILLO};
constexpr bisel VERDE_TECLA{VERDE, VERDE_CLARO, VERDE_OSCURO, CARBON};
constexpr bisel VERDE_LUZ{VERDE_CLARO, BLANCO, VERDE, AMARILLO};
constexpr bisel ROJO_TECLA{ROJO, ROJO_CLARO, VINO, CARBON};
constexpr bisel ROJO_LUZ{ROJO_CLARO, BLANCO, ROJO, AMARILLO};

const std::vector<tecla>& teclas() {
  static const std::vector<tecla> TECLAS = [] {
    std::vector<tecla> t;
    for (int d = 0; d <= 9; ++d)
      t.push_back({"boton_" + std::to_string(d), GRIS, GRIS_LUZ, CARBON, std::to_string(d), {}});
    t.push_back({"boton_intro", VERDE_TECLA, VERDE_LUZ, BLANCO, "",
                 {"......#", ".....##", "#...##.", "##.##..", ".###...", "..#...."}});
    t.push_back({"boton_borrar", ROJO_TECLA, ROJO_LUZ, BLANCO, "", {FLECHA.begin(), FLECHA.end()}});
    return t;
  }();
  return TECLAS;
}

void cara_tecla(lienzo& l, const tecla& t, estado e) {
  const bool luz = e == estado::encendido;
  caja_biselada(l, l.todo(), luz ? t.encendida : t.reposo);
  const sf::Color tinta = t.tinta;
  if (!t.rotulo.empty()) {
    comprueba_ancho(t.clave, t.rotulo, MEDIDA_TECLA.ancho - 4, tipo_letra::normal);
    escribe_texto(l, (MEDIDA_TECLA.ancho - ancho_texto(t.rotulo)) / 2, 0, t.rotulo, tinta);
    return;
  }
  const int ancho = static_cast<int>(t.simbolo.front().size()), alto = static_cast<int>(t.simbolo.size());
  mapa(l, (MEDIDA_TECLA.ancho - ancho) / 2, (MEDIDA_TECLA.alto - alto) / 2, t.simbolo, tinta);
}

}  // namespace

std::vector<recurso> piezas_teclado() {
  std::vector<recurso> piezas{pieza("teclado", MEDIDA_TECLADO, dibuja_teclado)};
  for (const tecla& t : teclas())
    piezas.push_back(pieza(t.clave, MEDIDA_TECLA, [&t] {
      return hoja_boton(MEDIDA_TECLA.ancho, MEDIDA_TECLA.alto, [&t](lienzo& l, estado e) { cara_tecla(l, t, e); });
    }));
  return piezas;
}

}  // namespace genera::interfaz
