// The ordinary rooms: a box seen from its open front. Ceiling, back wall and a floor in
// perspective, and the two side walls narrowing towards the back wall's corners, where the
// side doors sit. One lamp hangs per screen's width.
#include <algorithm>
#include <cmath>

#include "herramientas/genera/mundo/pintores.hpp"

namespace genera::mundo {

namespace {

using namespace paleta;

enum class parte { techo, fondo, lateral, suelo };

struct punto_de_sala {
  parte donde;
  float v;  // on a wall: the height from its top, scaled to the back wall's height
};

// Which surface a pixel shows. The side walls' top edges rise as fast as their feet fall.
punto_de_sala clasifica(const sala& s, const caja_de_sala& c, int x, int y) {
  if (x < c.esquina_izq || x >= c.esquina_der) {
    const float abajo = x < c.esquina_izq ? c.pie_izq(x) : c.pie_der(x);
    const float arriba = static_cast<float>(s.techo) - (abajo - static_cast<float>(s.linea));
    const float fy = static_cast<float>(y);
    if (fy < arriba) return {parte::techo, 0};
    if (fy >= abajo) return {parte::suelo, 0};
    return {parte::lateral, (fy - arriba) / (abajo - arriba) * static_cast<float>(s.linea - s.techo)};
  }
  if (y < s.techo) return {parte::techo, 0};
  if (y < s.linea) return {parte::fondo, static_cast<float>(y - s.techo)};
  return {parte::suelo, 0};
}

void caja_pintada(lienzo& l, const sala& s, const caja_de_sala& c, const acabado& a) {
  const int alto = s.linea - s.techo;
  const perspectiva p(static_cast<float>(c.esquina_izq + c.esquina_der) / 2.f, s.linea);
  l.rellena(s.area, [&](int x, int y) -> sf::Color {
    const punto_de_sala q = clasifica(s, c, x, y);
    switch (q.donde) {
      case parte::techo: return trama(x, y, 0.3f) ? mas_oscuro(a.techo) : sf::Color(a.techo);
      case parte::suelo: return color_suelo(s.piso, p, x, y, s.oscura);
      case parte::fondo:
      case parte::lateral: {
        const int v = static_cast<int>(q.v);
        if (v < 2) return v == 0 ? sf::Color(a.cornisa) : mas_claro(a.cornisa);
        if (v >= alto - 3) return v == alto - 3 ? sf::Color(a.zocalo_luz) : sf::Color(a.zocalo);
        const sf::Color c_pared = color_pared(s.muro, x - s.area.x0, v, alto, s.oscura);
        // The side walls get less light than the back wall.
        return q.donde == parte::lateral && trama(x, y, 0.55f) ? mas_oscuro(c_pared) : c_pared;
      }
    }
    return NEGRO;
  });
}

// Shadows where the surfaces meet: under the cornice, along the floor's edges, in the corners.
void sombras(lienzo& l, const sala& s, const caja_de_sala& c) {
  l.oscurece({c.esquina_izq, s.techo, c.esquina_der, s.techo + 3}, 0.5f);
  l.oscurece({c.esquina_izq, s.linea, c.esquina_der, s.linea + 2}, 0.6f);
  for (int x = s.area.x0; x < s.area.x1; ++x) {
    if (x >= c.esquina_izq && x < c.esquina_der) continue;
    const float pie = x < c.esquina_izq ? c.pie_izq(x) : c.pie_der(x);
    const int y = static_cast<int>(std::ceil(pie));
    l.oscurece({x, y, x + 1, y + 2}, 0.6f);
  }
  for (const int x : {c.esquina_izq, c.esquina_der - 1}) {
    if (x <= s.area.x0 || x >= s.area.x1 - 1) continue;
    l.rellena({x, s.techo, x + 1, s.linea}, [&](int px, int py) { return mas_oscuro(l.lee(px, py)); });
  }
}

// One lamp per 320 pixels of width, moved aside when a ceiling hatch, a pipe or the grate is
// in the way; none where there is no room for it.
void lamparas(lienzo& l, const sala& s, const caja_de_sala& c) {
  const caja sitio{-10, s.area.y0, 11, s.techo + 16};
  const auto choca = [&](int x, const caja& otra) {
    return !interseccion({x + sitio.x0, sitio.y0, x + sitio.x1, sitio.y1}, otra).vacia();
  };
  const auto estorba = [&](int x) {
    return std::any_of(huecos().begin(), huecos().end(),
                       [&](const hueco& h) { return h.vista == s.vista && choca(x, caja_de(h)); }) ||
           std::any_of(detalles().begin(), detalles().end(),
                       [&](const detalle& d) { return d.vista == s.vista && choca(x, d.donde); });
  };
  for (int centro = s.area.x0 + 160; centro < s.area.x1; centro += 320) {
    int x = std::clamp(centro, c.esquina_izq + 12, c.esquina_der - 12);
    while (estorba(x) && x < c.esquina_der - 12) x += 24;
    if (!estorba(x)) lampara_colgante(l, x, s.techo);
  }
}

}  // namespace

void lampara_colgante(lienzo& l, int x, int y) {
  l.linea_vertical(x, y - 2, y + 5, CARBON);
  l.poligono({{x - 3, y + 5}, {x + 4, y + 5}, {x + 7, y + 10}, {x - 6, y + 10}}, MARINO);
  l.linea_horizontal(x - 2, x + 3, y + 5, CELESTE);
  l.linea_horizontal(x - 6, x + 7, y + 10, NOCHE_CLARA);
  l.linea_horizontal(x - 1, x + 2, y + 11, AMARILLO);
  l.punto(x, y + 12, BLANCO);
}

void bombilla_de_pared(lienzo& l, int x, int y) {
  l.rectangulo({x - 2, y, x + 3, y + 2}, PIZARRA);
  l.rectangulo({x - 1, y + 2, x + 2, y + 5}, AMARILLO);
  l.punto(x, y + 3, BLANCO);
  l.marco({x - 2, y + 2, x + 3, y + 6}, GRIS_OSCURO);
}

void pinta_habitacion(lienzo& l, const sala& s) {
  const acabado a = acabado_de(s.muro, s.oscura);
  const caja_de_sala c = caja_de_sala_de(s);
  caja_pintada(l, s, c, a);
  sombras(l, s, c);
  if (!s.oscura) lamparas(l, s, c);
}

}  // namespace genera::mundo
