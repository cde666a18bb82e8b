// The ordinary rooms: ceiling, back wall, skirting and a floor in perspective, with shaded
// corners and a hanging lamp per screen's width.
#include <algorithm>

#include "herramientas/genera/pintores.hpp"

namespace genera::mundo {

namespace {

using namespace paleta;

void techo_y_pared(lienzo& l, const sala& s, const acabado& a) {
  const caja& r = s.area;
  l.rectangulo({r.x0, r.y0, r.x1, s.techo - 2}, a.techo);
  l.oscurece({r.x0, r.y0, r.x1, s.techo - 2}, 0.3f);
  l.linea_horizontal(r.x0, r.x1, s.techo - 2, a.cornisa);
  l.linea_horizontal(r.x0, r.x1, s.techo - 1, mas_claro(a.cornisa));
  // With techo 20 and linea 120 the wall is 97 rows, 20 to 116; the skirting's light line follows
  // at 117, its body at 118 and 119, and the floor starts at 120.
  const int alto = s.linea - 3 - s.techo;
  // Coordinates are passed relative to the room's left edge and the wall's top, so the pattern
  // starts afresh in each room.
  l.rellena({r.x0, s.techo, r.x1, s.linea - 3},
            [&](int x, int y) { return color_pared(s.muro, x - r.x0, y - s.techo, alto, s.oscura); });
  l.oscurece({r.x0, s.techo, r.x1, s.techo + 3}, 0.5f);  // under the cornice
}

void zocalo_y_suelo(lienzo& l, const sala& s, const acabado& a) {
  const caja& r = s.area;
  l.linea_horizontal(r.x0, r.x1, s.linea - 3, a.zocalo_luz);
  l.rectangulo({r.x0, s.linea - 2, r.x1, s.linea}, a.zocalo);
  const perspectiva p(static_cast<float>(r.x0 + r.x1) / 2.f, s.linea);
  l.rellena({r.x0, s.linea, r.x1, r.y1}, [&](int x, int y) { return color_suelo(s.piso, p, x, y, s.oscura); });
  l.oscurece({r.x0, s.linea, r.x1, s.linea + 2}, 0.6f);
}

// Darker towards both side walls, so the room has corners.
void rincones(lienzo& l, const sala& s) {
  const caja& r = s.area;
  for (int i = 0; i < 8; ++i) {
    // The strength falls from 0.75 at the wall to 0.12 in the eighth column. The strips start at
    // techo, leaving ceiling and cornice alone.
    const float p = 0.75f - static_cast<float>(i) * 0.09f;
    l.oscurece({r.x0 + i, s.techo, r.x0 + i + 1, r.y1}, p);
    l.oscurece({r.x1 - i - 1, s.techo, r.x1 - i, r.y1}, p);
  }
}

// One lamp per 320 pixels of width, moved aside when a ceiling hatch or the grate is in the way.
void lamparas(lienzo& l, const sala& s) {
  // The space a lamp needs: x is relative to its wire, y is absolute. It is wider and deeper than
  // the lamp itself, which leaves a small gap around it.
  const caja sitio{-10, s.area.y0, 11, s.techo + 16};
  const auto choca = [&](int x, const caja& c) { return !interseccion({x + sitio.x0, sitio.y0, x + sitio.x1, sitio.y1}, c).vacia(); };
  const auto estorba = [&](int x) {
    return std::any_of(huecos().begin(), huecos().end(),
                       [&](const hueco& h) {
                         return h.vista == s.vista && choca(x, caja::de(h.esquina.x, h.esquina.y, tamano(h.tipo).x, tamano(h.tipo).y));
                       }) ||
           std::any_of(detalles().begin(), detalles().end(),
                       [&](const detalle& d) { return d.vista == s.vista && choca(x, d.donde); });
  };
  // A room 640 wide gets lamps at 160 and 480 from its left edge. A blocked lamp moves right in
  // steps of 24, to 184, then 208, until no opening or detail of the same view touches its space.
  for (int centro = s.area.x0 + 160; centro < s.area.x1; centro += 320) {
    int x = centro;
    while (estorba(x)) x += 24;
    lampara_colgante(l, x, s.techo);
  }
}

}  // namespace

// Here y is the first row of the wall; the wire starts two rows higher to cross the cornice.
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
  // The cage goes last so that its outline stays visible over the bulb.
  l.marco({x - 2, y + 2, x + 3, y + 6}, GRIS_OSCURO);
}

void pinta_habitacion(lienzo& l, const sala& s) {
  const acabado a = acabado_de(s.muro, s.oscura);
  techo_y_pared(l, s, a);
  zocalo_y_suelo(l, s, a);
  // Corners darken what is already painted, so they follow wall and floor; lamps come afterwards
  // and keep their full brightness.
  rincones(l, s);
  if (!s.oscura) lamparas(l, s);
}

}  // namespace genera::mundo
