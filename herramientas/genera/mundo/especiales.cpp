// The rooms with a shape of their own: the tunnel, the well and the stairwell.
#include <algorithm>
#include <cmath>

#include "herramientas/genera/mundo/pintores.hpp"

namespace genera::mundo {

namespace {

using namespace paleta;

// Layered earth around the tunnel.
sf::Color roca(int x, int y) {
  // Bands repeat about every 38 rows, and the smooth noise added to the angle bends them. The sine
  // then moves the dither between 0.05 and 0.65.
  const float estrato = std::sin(static_cast<float>(y) / 6.f + ruido_suave(x, y, 24, 70) * 6.f);
  if (ruido(x, y, 71) > 0.995f) return GRIS_OSCURO;
  return trama(x, y, 0.35f + estrato * 0.3f) ? sf::Color(TIERRA_OSCURA) : sf::Color(CARBON);
}

// Stones buried in the earth: one chance per cell of a grid.
void piedras_en_la_roca(lienzo& l, const caja& c) {
  for (int y = c.y0; y < c.y1; y += 14)
    for (int x = c.x0; x < c.x1; x += 18) {
      // Roughly a third of the 18 by 14 cells get a stone. Position and size come from the cell's
      // corner with a different seed for each, and a stone can spill a few pixels out of its cell,
      // so pinta_tunel keeps these boxes six rows away from the ceiling and the floor.
      if (ruido(x, y, 74) > 0.35f) continue;
      const int px = x + static_cast<int>(ruido(x, y, 75) * 14), py = y + static_cast<int>(ruido(x, y, 76) * 10);
      const int rx = 2 + static_cast<int>(ruido(x, y, 77) * 4), ry = 1 + rx / 2;
      l.elipse(px, py + 1, rx, ry, NEGRO);
      l.elipse(px, py, rx, ry, PIZARRA);
      l.linea_horizontal(px - rx / 2, px + rx / 2 + 1, py - ry, GRIS_OSCURO);
    }
}

// ---- The tunnel

constexpr int FONDO_SUELO_TUNEL = 22;  // rows of floor below the wall's foot

void puntal(lienzo& l, int x, int arriba, int abajo) {
  l.rectangulo({x - 12, arriba, x + 13, arriba + 5}, TIERRA);
  l.linea_horizontal(x - 12, x + 13, arriba, MADERA);
  l.linea_horizontal(x - 12, x + 13, arriba + 4, TIERRA_OSCURA);
  l.rectangulo({x - 2, arriba + 5, x + 3, abajo}, TIERRA);
  l.linea_vertical(x - 2, arriba + 5, abajo, MADERA);
  l.linea_vertical(x + 2, arriba + 5, abajo, TIERRA_OSCURA);
}

// A small oil lamp hanging from a nail in the post.
void farol(lienzo& l, int x, int y) {
  l.linea_vertical(x + 1, y - 3, y, CARBON);
  l.rectangulo({x - 1, y, x + 4, y + 6}, CARBON);
  l.rectangulo({x, y + 1, x + 3, y + 5}, OCRE);
  l.linea_vertical(x + 1, y + 2, y + 4, AMARILLO);
  // The glow comes last because it lightens whatever is already there, lamp, post and wall alike.
  l.aclara({x - 6, y - 4, x + 10, y + 11}, 0.25f);
}

}  // namespace

void pinta_tunel(lienzo& l, const sala& s) {
  const caja& r = s.area;
  const int suelo_abajo = s.linea + FONDO_SUELO_TUNEL;
  // Rock fills the whole room first, and the wall and floor are then painted over it. What they
  // leave uncovered above and below is the earth.
  l.rellena(r, roca);
  piedras_en_la_roca(l, {r.x0, r.y0, r.x1, s.techo - 6});
  piedras_en_la_roca(l, {r.x0, suelo_abajo + 6, r.x1, r.y1});
  // The ceiling's height in a column, a slow wave plus small bumps. The wall and the props both
  // use it, which is what makes the beams meet the uneven roof.
  const auto techo_en = [&](int x) {
    return s.techo + static_cast<int>(std::sin(static_cast<float>(x) / 37.f) * 2.f + ruido_suave(x, 0, 5, 72) * 4.f);
  };
  const int fondo_x = r.x1 - 14;  // the tunnel ends in a wall on the right
  // The wall goes one column at a time since each has its own top. The last 14 columns pass the
  // opposite flag to color_pared, to set the end wall apart.
  for (int x = r.x0; x < r.x1; ++x) {
    const int arriba = techo_en(x);
    const bool pared_final = x >= fondo_x;
    l.rellena({x, arriba, x + 1, s.linea}, [&](int px, int py) { return color_pared(s.muro, px, py, 0, !pared_final); });
    l.punto(x, arriba - 1, TIERRA);
    l.punto(x, arriba, NEGRO);
  }
  l.oscurece({r.x0, s.techo, r.x1, s.techo + 10}, 0.4f);
  l.linea_vertical(fondo_x, s.techo, s.linea, CARBON);
  const perspectiva p(static_cast<float>(r.x0 + r.x1) / 2.f, s.linea);
  l.rellena({r.x0, s.linea, r.x1, suelo_abajo}, [&](int x, int y) { return color_suelo(s.piso, p, x, y, false); });
  l.oscurece({r.x0, s.linea, r.x1, s.linea + 3}, 0.6f);
  l.linea_horizontal(r.x0, r.x1, suelo_abajo, MADERA);
  l.linea_horizontal(r.x0, r.x1, suelo_abajo + 1, TIERRA_OSCURA);
  l.linea_horizontal(r.x0, r.x1, suelo_abajo + 2, NEGRO);
  // Props stand every 190 pixels and stop 20 short of the end wall, more than the 12 their beam
  // reaches. A tunnel 1000 wide gets five, from 100 to 860. The posts go two rows onto the floor
  // so that they do not seem to float.
  for (int x = r.x0 + 100; x < fondo_x - 20; x += 190) {
    puntal(l, x, techo_en(x) + 2, s.linea + 2);
    farol(l, x + 5, techo_en(x) + 10);
  }
}

// ---- The well

namespace {

// These are positions in the whole picture, not offsets into the room. The 1120 used for the rungs
// and the floor is their midpoint, and the puddle is placed by hand too, so all of them must move
// together.
constexpr int POZO_X0 = 1040, POZO_X1 = 1200;  // the shaft's inside

void peldanos(lienzo& l, int x, int desde, int hasta) {
  for (int y = desde; y < hasta; y += 12) {
    l.linea_horizontal(x - 7, x + 8, y, GRIS_CLARO);
    l.linea_horizontal(x - 7, x + 8, y + 1, GRIS_MEDIO);
    l.linea_horizontal(x - 6, x + 7, y + 2, CARBON);  // its shadow on the wall
    l.rectangulo({x - 8, y, x - 6, y + 3}, PIZARRA);
    l.rectangulo({x + 7, y, x + 9, y + 3}, PIZARRA);
  }
}

}  // namespace

void pinta_pozo(lienzo& l, const sala& s) {
  const caja& r = s.area;
  l.rellena(r, [&](int x, int y) { return color_pared(s.muro, x, y, 0, false); });
  // Darkening comes before the shaft is painted, so only the wall around it is dimmed.
  l.oscurece(r, 0.3f);
  const caja hueco_pozo{POZO_X0, s.techo, POZO_X1, s.linea};
  l.rellena(hueco_pozo, [&](int x, int y) {
    const sf::Color c = color_pared(s.muro, x, y, 0, true);
    // Scaling x by 3 and y by a quarter makes the noise change twelve times faster across than
    // down, which turns round patches into tall streaks.
    const float musgo = ruido_suave(x * 3.f, y * 0.25f, 10, 73);  // streaks running down
    return musgo > 0.62f && trama(x, y, 0.6f) ? sf::Color(VERDE_OSCURO) : c;
  });
  // Deeper in the middle, lit at the rims.
  l.oscurece({POZO_X0 + 40, hueco_pozo.y0, POZO_X1 - 40, hueco_pozo.y1}, 0.25f);
  // The rims lie inside the shaft, six pixels each, and are drawn after the shading so that they
  // stay bright. The light line goes on the outer column of both: the first on the left, the sixth
  // on the right.
  for (const int borde : {POZO_X0, POZO_X1 - 6}) {
    l.rectangulo({borde, hueco_pozo.y0, borde + 6, s.linea}, GRIS_OSCURO);
    l.linea_vertical(borde + (borde == POZO_X0 ? 0 : 5), hueco_pozo.y0, s.linea, GRIS_MEDIO);
  }
  l.rectangulo({POZO_X0, r.y0, POZO_X1, hueco_pozo.y0}, PIZARRA);
  l.linea_horizontal(POZO_X0, POZO_X1, hueco_pozo.y0 - 1, GRIS_MEDIO);
  l.oscurece({POZO_X0, hueco_pozo.y0, POZO_X1, hueco_pozo.y0 + 4}, 0.6f);
  peldanos(l, 1120, hueco_pozo.y0 + 14, s.linea - 8);
  // The floor at the bottom.
  const perspectiva p(1120.f, s.linea);
  l.rellena({POZO_X0, s.linea, POZO_X1, r.y1}, [&](int x, int y) { return color_suelo(s.piso, p, x, y, false); });
  l.oscurece({POZO_X0, s.linea, POZO_X1, s.linea + 2}, 0.6f);
  l.elipse(1160, s.linea + 14, 14, 3, NOCHE_CLARA);  // a puddle
  l.linea_horizontal(1152, 1164, s.linea + 13, MARINO);
}

// ---- The stairwell

namespace {

constexpr int GRUESO_LOSA = 8;

// Tells which side of the stairwell a landing is on, by a fixed position in the picture. It
// decides the wall the slab runs to, its free end and the side of the lamp.
bool a_la_derecha(const caja& z) { return z.x0 > 2080; }

// A landing: its walking surface and the slab's front edge below it.
void rellano(lienzo& l, const sala& s, const caja& z) {
  const caja& r = s.area;
  // The painted floor is larger than the walkable zone: it runs to the side wall, sticks out 12
  // pixels towards the middle and starts three rows higher. Only its bottom edge matches the zone,
  // and the slab hangs from there.
  const caja piso = a_la_derecha(z) ? caja{z.x0 - 12, z.y0 - 3, r.x1, z.y1} : caja{r.x0, z.y0 - 3, z.x1 + 12, z.y1};
  const perspectiva p(static_cast<float>(piso.x0 + piso.x1) / 2.f, piso.y0);
  l.rellena(piso, [&](int x, int y) { return color_suelo(s.piso, p, x, y, false); });
  l.linea_horizontal(piso.x0, piso.x1, piso.y0, PIZARRA);
  const caja canto{piso.x0, piso.y1, piso.x1, piso.y1 + GRUESO_LOSA};
  l.rectangulo(canto, GRIS_MEDIO);
  l.linea_horizontal(canto.x0, canto.x1, canto.y0, GRIS_CLARO);
  l.linea_horizontal(canto.x0, canto.x1, canto.y1 - 1, PIZARRA);
  l.linea_vertical(a_la_derecha(z) ? canto.x0 : canto.x1 - 1, canto.y0, canto.y1, PIZARRA);
  l.oscurece({canto.x0, canto.y1, canto.x1, canto.y1 + 4}, 0.5f);
  // A painted band along the wall, and a lamp.
  const caja banda{piso.x0, piso.y0 - 44, piso.x1, piso.y0 - 40};
  l.rectangulo(banda, MARINO);
  l.linea_horizontal(banda.x0, banda.x1, banda.y0, CELESTE);
  bombilla_de_pared(l, (piso.x0 + piso.x1) / 2 + (a_la_derecha(z) ? -20 : 20), piso.y0 - 72);
}

// A flight: steps whose treads follow the line from the bottom end to the top end, on a
// stringer parallel to it.
void tramo_de_escalera(lienzo& l, const tramo& t) {
  constexpr int PELDANOS = 14;
  const int x_min = std::min(t.abajo.x, t.arriba.x), x_max = std::max(t.abajo.x, t.arriba.x);
  const float dx = static_cast<float>(t.arriba.x - t.abajo.x), dy = static_cast<float>(t.arriba.y - t.abajo.y);
  int peldano_anterior = -1;
  for (int x = x_min; x <= x_max; ++x) {
    // Progress from the bottom end to the top one. As dx keeps its sign, it works for flights
    // rising either way: from 200 up to 100, x = 150 gives -50 / -100 = 0.5. The two ends must
    // differ in x.
    const float f = std::clamp((static_cast<float>(x) - static_cast<float>(t.abajo.x)) / dx, 0.f, 1.f);
    // At the very top f is 1 and would give step 14, so the min holds it at 13, the last one.
    const int peldano = std::min(PELDANOS - 1, static_cast<int>(f * PELDANOS));
    // The tread is level across its step, at the height of the step's middle, while linea follows
    // the slope smoothly. With a climb of 140 rows, the first treads lie 5 and 15 rows above the
    // bottom.
    const int huella = static_cast<int>(std::lround(static_cast<float>(t.abajo.y) + dy * (static_cast<float>(peldano) + 0.5f) / PELDANOS));
    const int linea = static_cast<int>(std::lround(static_cast<float>(t.abajo.y) + dy * f));
    const int fondo = linea + 14;
    l.linea_vertical(x, huella, huella + 2, NIEBLA);
    l.linea_vertical(x, huella + 2, linea + 6, GRIS_CLARO);
    l.linea_vertical(x, linea + 6, fondo, PIZARRA);
    l.punto(x, linea + 6, GRIS_OSCURO);
    l.punto(x, fondo, CARBON);
    // A new step begins in this column, so its riser is drawn over the fill. The -1 at the start
    // keeps the flight's first column from getting one.
    if (peldano != peldano_anterior && peldano_anterior >= 0) l.linea_vertical(x, huella, linea + 6, GRIS_MEDIO);
    peldano_anterior = peldano;
  }
}

}  // namespace

void pinta_escalera(lienzo& l, const sala& s) {
  const caja& r = s.area;
  l.rellena(r, [&](int x, int y) { return color_pared(s.muro, x, y, 0, false); });
  // Eight columns at each side fade from 0.75 at the edge to 0.12, rounding off the corners of the
  // well.
  for (int i = 0; i < 8; ++i) {
    const float p = 0.75f - static_cast<float>(i) * 0.09f;
    l.oscurece({r.x0 + i, r.y0, r.x0 + i + 1, r.y1}, p);
    l.oscurece({r.x1 - i - 1, r.y0, r.x1 - i, r.y1}, p);
  }
  // Flights go before landings, so the slabs cover the ends of the stairs. The flights are drawn
  // without a filter, while the walkable zones are limited to this room's view.
  for (const tramo& t : tramos()) tramo_de_escalera(l, t);
  for (const zona_pisable& z : zonas_pisables())
    if (z.vista == s.vista) rellano(l, s, z.zona);
}

}  // namespace genera::mundo
