// The shape of the rooms: door sizes, the perspective of the side walls and the painted
// floor that the walkable zones are cut to.
#include "herramientas/genera/comun/recurso.hpp"
#include "herramientas/genera/mundo/datos.hpp"

namespace genera::mundo {

namespace {

// A side wall without a door to follow runs at this slope.
constexpr float PENDIENTE_LIBRE = 0.5f;
// Feet stay this far from the walls' feet, so no foot is drawn on a wall.
constexpr int HOLGURA_PARED = 2;

bool en_banda(const caja& c, const sala& s, bool izquierda) {
  return izquierda ? c.x1 <= s.area.x0 + s.lado_izq : c.x0 >= s.area.x1 - s.lado_der;
}

// The slope that puts the wall's foot under the outer bottom corner of its door, if it has one.
float pendiente(const sala& s, bool izquierda) {
  const int esquina = izquierda ? s.area.x0 + s.lado_izq : s.area.x1 - s.lado_der;
  for (const hueco& h : huecos()) {
    if (h.vista != s.vista || !en_pared_lateral(h.tipo)) continue;
    const caja c = caja_de(h);
    if (!en_banda(c, s, izquierda)) continue;
    const int distancia = izquierda ? esquina - c.x0 : c.x1 - 1 - esquina;
    if (distancia <= 0) return PENDIENTE_LIBRE;
    return static_cast<float>(c.y1 - s.linea) / static_cast<float>(distancia);
  }
  return PENDIENTE_LIBRE;
}

}  // namespace

punto tamano(hueco_tipo t) {
  switch (t) {
    case hueco_tipo::puerta_lateral: return {25, 85};
    case hueco_tipo::puerta_frente: return {38, 69};
    case hueco_tipo::porton: return {40, 93};
    case hueco_tipo::rejilla_pared: return {8, 37};
    case hueco_tipo::rejilla_suelo:
    case hueco_tipo::rejilla_techo: return {48, 16};
    case hueco_tipo::trampilla_suelo:
    case hueco_tipo::trampilla_techo: return {48, 12};
  }
  return {0, 0};
}

bool en_pared_lateral(hueco_tipo t) {
  return t == hueco_tipo::puerta_lateral || t == hueco_tipo::porton || t == hueco_tipo::rejilla_pared;
}

caja caja_de(const hueco& h) {
  const punto t = tamano(h.tipo);
  return caja::de(h.esquina.x, h.esquina.y, t.x, t.y);
}

float caja_de_sala::pie_izq(int x) const { return static_cast<float>(linea) + static_cast<float>(esquina_izq - x) * pendiente_izq; }
float caja_de_sala::pie_der(int x) const { return static_cast<float>(linea) + static_cast<float>(x - esquina_der) * pendiente_der; }
float caja_de_sala::borde_izq(int y) const { return static_cast<float>(esquina_izq) - static_cast<float>(y - linea) / pendiente_izq; }
float caja_de_sala::borde_der(int y) const { return static_cast<float>(esquina_der) + static_cast<float>(y - linea) / pendiente_der; }

caja_de_sala caja_de_sala_de(const sala& s) {
  return {s.area.x0 + s.lado_izq, s.area.x1 - s.lado_der, pendiente(s, true), pendiente(s, false), s.linea};
}

bool sobre_el_suelo(const sala& s, const caja_de_sala& c, punto p) {
  if (s.tipo != forma::habitacion) return true;
  return p.y >= s.linea + HOLGURA_PARED && static_cast<float>(p.x) >= c.borde_izq(p.y) + HOLGURA_PARED &&
         static_cast<float>(p.x) <= c.borde_der(p.y) - HOLGURA_PARED - 1;
}

const sala& sala_de(int vista) {
  for (const sala& s : salas())
    if (s.vista == vista) return s;
  throw fallo("No existe la vista " + std::to_string(vista));
}

}  // namespace genera::mundo
