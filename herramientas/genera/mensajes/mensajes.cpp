// Messages and illustrated comments: every picture of the text table, each sized by its words,
// plus the close-ups and sheets with a layout of their own.
#include <algorithm>
#include <set>

#include "herramientas/genera/comun/numeros.hpp"
#include "herramientas/genera/mensajes/mensajes.hpp"
#include "herramientas/genera/mensajes/piezas.hpp"

namespace genera {

namespace mensajes {

const mensaje_texto& texto_de(std::string_view clave) {
  for (const mensaje_texto& m : tabla_textos())
    if (m.clave == clave) return m;
  throw fallo("Falta el texto del mensaje " + std::string(clave));
}

namespace {

constexpr int IDS_MENSAJE = 262;  // ids 1 to 264 but 23 and 31

bool es_etiqueta(forma f) { return f == forma::etiqueta || f == forma::accion; }

// Every letter and mark a Spanish text may need, in both sizes of the font.
constexpr std::u32string_view LETRAS_DEL_JUEGO =
    U"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789"
    U"áéíóúüñÁÉÍÓÚÜÑ¿¡.,;:!?'\"-()/%+=*#@&«»—";

void comprueba_fuente() {
  for (tipo_letra tipo : {tipo_letra::pequena, tipo_letra::normal})
    for (char32_t c : LETRAS_DEL_JUEGO)
      if (!tiene_glifo(c, tipo)) throw fallo("A la fuente le falta una letra del castellano");
}

// Mistakes in the table fail the generator before anything is drawn.
void comprueba_tabla() {
  std::set<std::string_view> claves;
  std::set<int> ids;
  const std::vector<std::string_view> especiales = claves_especiales();
  for (const mensaje_texto& m : tabla_textos()) {
    const std::string clave(m.clave);
    if (!claves.insert(m.clave).second) throw fallo("El mensaje " + clave + " está repetido");
    if (m.id != 0 && !ids.insert(m.id).second) throw fallo("El id de mensaje " + std::to_string(m.id) + " está repetido");
    if (!m.dibujo.empty() && !existe_dibujo(m.dibujo)) throw fallo("El mensaje " + clave + " pide un dibujo que no existe");
    const bool especial = std::find(especiales.begin(), especiales.end(), m.clave) != especiales.end();
    if (especial != (m.estilo == forma::especial)) throw fallo("El mensaje " + clave + " no tiene quien lo dibuje");
    const tipo_letra tipo = es_etiqueta(m.estilo) ? tipo_letra::pequena : tipo_letra::normal;
    for (char32_t c : decodifica_utf8(con_numeros(m.texto)))
      if (c != U'\n' && c != U'|' && !tiene_glifo(c, tipo)) throw fallo("El texto de " + clave + " usa una letra sin dibujo");
  }
  if (ids.size() != IDS_MENSAJE || ids.contains(23) || ids.contains(31) || *ids.rbegin() != 264)
    throw fallo("La tabla de mensajes no tiene los 262 mensajes del juego");
}

// Every message must fit the 320 by 200 screen; a question also leaves room for its buttons,
// and a floating label stays small.
void comprueba_medidas(const mensaje_texto& m, const lienzo& l) {
  const int alto_maximo = m.estilo == forma::pregunta ? 200 - 8 - 12 : 200;
  const int ancho_maximo = es_etiqueta(m.estilo) ? 160 : 320;
  if (l.ancho() > ancho_maximo || l.alto() > alto_maximo)
    throw fallo("El mensaje " + std::string(m.clave) + " no cabe en la pantalla");
}

}  // namespace

}  // namespace mensajes

std::vector<recurso> recursos_mensajes() {
  using namespace mensajes;
  comprueba_fuente();
  comprueba_tabla();
  std::vector<recurso> todos;
  for (const mensaje_texto& m : tabla_textos()) {
    if (m.estilo == forma::especial) continue;
    todos.push_back(imagen("texturas/" + std::string(m.clave) + ".png", [&m] {
      lienzo l = dibuja_mensaje(m);
      comprueba_medidas(m, l);
      return l;
    }));
  }
  for (recurso& r : recursos_especiales()) todos.push_back(std::move(r));
  return todos;
}

}  // namespace genera
