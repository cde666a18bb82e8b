/*
 * Works out the colour of one wall or floor pixel from its coordinates, the material and, for
 * stone, whether the room is dark. The room painter takes its trim colours from acabado_de, then
 * calls color_pared or color_suelo for each pixel according to the surface it shows. Walls are
 * patterned directly in the coordinates they are given, while every floor but bare earth is first
 * projected onto a flat ground plane through perspectiva. Nothing here keeps state between pixels,
 * so they can be painted in any order; variety comes from noise keyed by position or by tile,
 * brick or board number.
 */
#include "herramientas/genera/mundo/materiales.hpp"

#include <array>
#include <cmath>

namespace genera::mundo {

namespace {

using namespace paleta;
using color = sf::Color;

constexpr std::array PIEDRA_CLARA{CARBON, PIZARRA, GRIS_OSCURO, GRIS_MEDIO, GRIS_CLARO};
// The same ramp moved one step towards black. Entry 0 of either ramp doubles as the joint colour,
// so it must stay the darkest.
constexpr std::array PIEDRA_OSCURA{NEGRO, CARBON, PIZARRA, GRIS_OSCURO, GRIS_MEDIO};

// Remainder and quotient that round towards minus infinity, for positive b, so patterns continue
// evenly across zero: modulo(-1, 8) is 7 and division(-1, 8) is -1, where plain / would give 0.
int modulo(int a, int b) { return ((a % b) + b) % b; }
int division(int a, int b) { return (a - modulo(a, b)) / b; }

struct azulejo {
  int lado;
  tono junta, pieza, brillo, variante;
};

// Square tiles with a lit top-left edge; a few tiles of another colour break the pattern.
color de_azulejos(const azulejo& a, int x, int y, unsigned semilla) {
  const int u = modulo(x, a.lado), v = modulo(y, a.lado);
  // The joint takes the last row and column, so a side of 10 leaves a 9-pixel tile. It is tested
  // before the highlight to keep the grid lines unbroken.
  if (u == a.lado - 1 || v == a.lado - 1) return a.junta;
  if ((u == 0 || v == 0) && trama(x, y, 0.6f)) return a.brillo;
  // The noise is keyed by tile number, not by pixel, so a whole tile changes colour together.
  if (ruido(division(x, a.lado), division(y, a.lado), semilla) < 0.03f) return a.variante;
  return a.pieza;
}

// Plaster with faint patches of a second colour.
color de_yeso(tono base, tono mancha, int x, int y) {
  return trama(x, y, ruido_suave(x, y, 14, 21) * 0.5f - 0.1f) ? mancha : base;
}

struct pintura {
  tono arriba, arriba_mancha, abajo, abajo_junta, moldura, moldura_luz;
};

// Painted plaster above, a darker dado of panels below, and a rail between them.
color de_pintura(const pintura& p, int x, int y, int alto) {
  // With alto = 100 the dado is 60: plaster down to row 56, the rail on rows 57 and 58, a joint on
  // row 59, and panels below with an upright joint every 40 pixels.
  const int dado = alto * 3 / 5;
  if (y < dado - 3) return de_yeso(p.arriba, p.arriba_mancha, x, y);
  if (y < dado - 1) return y == dado - 3 ? p.moldura_luz : p.moldura;
  if (modulo(x, 40) == 0 || y == dado - 1) return p.abajo_junta;
  return p.abajo;
}

color de_azulejo_blanco(int x, int y, int alto) {
  // Compares tile rows, not pixels: alto * 55 / 1000 is 55% of the height divided by the 10-pixel
  // tile. A wall 100 high gives row 5, pixels 50 to 59.
  const bool cenefa = division(y, 10) == alto * 55 / 1000;  // one row of blue tiles
  return cenefa ? de_azulejos({10, GRIS_CLARO, CELESTE, BLANCO, MARINO}, x, y, 3)
                : de_azulejos({10, GRIS_CLARO, NIEBLA, BLANCO, CREMA}, x, y, 3);
}

color de_azulejo_verde(int x, int y, int alto) {
  const int dado = alto * 9 / 20;
  if (y < dado - 2) return de_yeso(NIEBLA, GRIS_CLARO, x, y);
  if (y < dado) return PIZARRA;
  // Counting y from the dado makes the first tile start whole under the rail, whatever the wall's
  // height. The grime below needs alto greater than dado, since it divides by their difference,
  // and it skips PIZARRA so that the joints stay visible.
  const color c = de_azulejos({8, PIZARRA, VERDE_AGUA, CELESTE, MUSGO}, x, y - dado, 5);
  // Grime gathers near the floor.
  return trama(x, y, static_cast<float>(y - dado) / static_cast<float>(alto - dado) * 0.35f) && c != color(PIZARRA)
             ? color(MUSGO)
             : c;
}

color de_papel_pintado(int x, int y, int alto) {
  const int zocalo = alto * 13 / 20;
  if (y >= zocalo) {  // wooden wainscot with framed panels
    // Columns 31 and 0 are neighbours, so adjoining panels share an upright two pixels wide.
    const int u = modulo(x, 32), v = y - zocalo;
    if (v < 2) return v == 0 ? ARENA : TIERRA;
    if (u == 0 || u == 31 || v == 4 || y == alto - 3) return TIERRA;
    return trama(x, y, ruido_suave(x * 3, y, 10, 8) * 0.5f) ? TIERRA : MADERA;
  }
  const int u = modulo(x, 12);
  if (u < 3) return ARENA;
  if (u == 7 && modulo(y, 10) == 4) return OCRE;
  return CREMA;
}

color de_ladrillo(int x, int y) {
  const int fila = division(y, 6);
  // Odd courses move by half a brick, and the shifted xs is also used for the brick number, so
  // each brick keeps one colour between its own joints.
  const int xs = x + modulo(fila, 2) * 6;
  const int u = modulo(xs, 12), v = modulo(y, 6);
  if (v == 5) return PIZARRA;
  if (u == 11) return GRIS_OSCURO;
  const float r = ruido(division(xs, 12), fila, 7);
  const tono base = r < 0.1f ? VINO : r < 0.18f ? TIERRA : TEJA;
  if (v == 0 && trama(x, y, 0.5f)) return base == TEJA ? MARRON : TEJA;
  return ruido(x, y, 9) < 0.03f ? VINO : base;
}

color de_madera(int x, int y) {
  const int tabla = division(x, 12);
  if (modulo(x, 12) == 11) return TIERRA_OSCURA;
  const bool oscura = ruido(tabla, 0, 4) < 0.35f;
  // Multiplying x by 4 squeezes the noise sideways into streaks along the plank. The plank number
  // is the seed, which gives each plank its own grain.
  const float veta = ruido_suave(x * 4.f, y, 9, static_cast<unsigned>(tabla)) * 0.6f;
  const tono base = oscura ? TIERRA : MADERA, veteado = oscura ? TIERRA_OSCURA : TIERRA;
  if (modulo(x, 12) == 0) return oscura ? MADERA : ARENA;  // lit edge
  return trama(x, y, veta - 0.05f) ? veteado : base;
}

color de_piedra(int x, int y, bool oscura) {
  const int fila = division(y, 12);
  // Width and offset are drawn once per course, so blocks in a course match while upright joints
  // rarely line up with the next course.
  const int ancho = 18 + static_cast<int>(ruido(fila, 1, 12) * 14);
  const int xs = x + static_cast<int>(ruido(fila, 2, 12) * 40);
  const int u = modulo(xs, ancho), v = modulo(y, 12);
  const std::span<const tono> rampa = oscura ? std::span<const tono>(PIEDRA_OSCURA) : std::span<const tono>(PIEDRA_CLARA);
  if (u == 0 || v == 0) return rampa[0];
  // With noise between 0 and 1, t starts within 0.275 to 0.725; the lit edge raises it to at most
  // 0.975 and the shaded edge lowers it to at least 0.075, so it stays inside the ramp.
  float t = 0.35f + 0.3f * ruido(division(xs, ancho), fila, 13) + 0.15f * (ruido(x, y, 14) - 0.5f);
  if (v == 1 || u == 1) t += 0.25f;
  if (v == 11 || u == ancho - 1) t -= 0.2f;
  return en_rampa(rampa, t, x, y);
}

color de_hormigon(int x, int y) {
  const int u = modulo(x, 40), v = modulo(y, 30);
  if (u == 0 || v == 0) return PIZARRA;
  if ((u == 5 || u == 35) && (v == 5 || v == 25)) return CARBON;  // form-tie holes
  const float mancha = ruido_suave(x, y, 16, 31);
  if (trama(x, y, (mancha - 0.55f) * 0.9f)) return GRIS_OSCURO;
  return ruido(x, y, 32) < 0.01f ? GRIS_CLARO : GRIS_MEDIO;
}

}  // namespace

// Here y counts down from the wall's top. On side walls the room painter scales it to the back
// wall's height, so bands placed by alto meet at the corners. Brick, wood, stone and concrete
// ignore alto.
color color_pared(pared p, int x, int y, int alto, bool oscura) {
  switch (p) {
    case pared::azulejo_blanco: return de_azulejo_blanco(x, y, alto);
    case pared::azulejo_verde: return de_azulejo_verde(x, y, alto);
    case pared::pintura_azul: return de_pintura({NIEBLA, CREMA, MARINO, NOCHE_CLARA, GRIS_MEDIO, GRIS_CLARO}, x, y, alto);
    case pared::pintura_verde: return de_pintura({CREMA, ARENA, MUSGO, VERDE_OSCURO, TIERRA, MADERA}, x, y, alto);
    case pared::pintura_crema: return de_papel_pintado(x, y, alto);
    case pared::ladrillo: return de_ladrillo(x, y);
    case pared::madera: return de_madera(x, y);
    case pared::piedra: return de_piedra(x, y, oscura);
    case pared::hormigon: return de_hormigon(x, y);
  }
  return NEGRO;
}

// The values are positional and must follow the field order of acabado. Only stone has a separate
// dark set.
acabado acabado_de(pared p, bool oscura) {
  switch (p) {
    case pared::azulejo_blanco: return {GRIS_CLARO, GRIS_MEDIO, GRIS_OSCURO, GRIS_MEDIO, MADERA, ARENA, TIERRA};
    case pared::azulejo_verde: return {GRIS_MEDIO, PIZARRA, VERDE_OSCURO, MUSGO, GRIS_MEDIO, GRIS_CLARO, PIZARRA};
    case pared::pintura_azul: return {GRIS_CLARO, GRIS_MEDIO, NOCHE_CLARA, MARINO, MADERA, ARENA, TIERRA};
    case pared::pintura_verde: return {GRIS_CLARO, GRIS_MEDIO, TIERRA_OSCURA, TIERRA, MADERA, ARENA, TIERRA};
    case pared::pintura_crema: return {ARENA, MADERA, TIERRA_OSCURA, TIERRA, MADERA, ARENA, TIERRA};
    case pared::ladrillo: return {PIZARRA, GRIS_OSCURO, GRIS_OSCURO, GRIS_MEDIO, GRIS_MEDIO, GRIS_CLARO, PIZARRA};
    case pared::madera: return {TIERRA_OSCURA, TIERRA, TIERRA_OSCURA, MADERA, TIERRA, MADERA, TIERRA_OSCURA};
    case pared::piedra:
      return oscura ? acabado{NEGRO, CARBON, CARBON, PIZARRA, PIZARRA, GRIS_OSCURO, NEGRO}
                    : acabado{CARBON, PIZARRA, CARBON, PIZARRA, GRIS_OSCURO, GRIS_MEDIO, CARBON};
    case pared::hormigon: return {GRIS_OSCURO, PIZARRA, PIZARRA, GRIS_OSCURO, GRIS_MEDIO, GRIS_CLARO, PIZARRA};
  }
  return {};
}

namespace {

// Camera height over the floor and how flat the floor looks at the wall.
constexpr float ALTURA = 90.f;
// About 257. At the wall's foot one pixel down the screen covers about FOCAL / ALTURA = 2.86 units
// of depth, which is 1 / 0.35.
constexpr float FOCAL = ALTURA / 0.35f;

struct baldosa {
  int i, j;
  bool operator==(const baldosa&) const = default;
};

// Which tile of size (ancho, fondo) the pixel falls on; odd rows shifted by `desfase`.
baldosa baldosa_de(const perspectiva& p, int x, int y, float ancho, float fondo, float desfase = 0.f) {
  // Floor is needed because plane x is negative left of the room's centre: with tiles of 16, -5
  // belongs to tile -1, and a plain cast would merge it into tile 0.
  const int j = static_cast<int>(std::floor(p.z_plano(y) / fondo));
  const float corrimiento = modulo(j, 2) == 1 ? desfase : 0.f;
  return {static_cast<int>(std::floor((p.x_plano(x, y) + corrimiento) / ancho)), j};
}

// A seam pixel is where the tile changes from the pixel to the left or the one above.
bool es_junta(const perspectiva& p, int x, int y, float ancho, float fondo, float desfase = 0.f) {
  // Comparing neighbouring screen pixels keeps seams thin at any distance, where a seam measured
  // on the plane would widen towards the viewer.
  const baldosa b = baldosa_de(p, x, y, ancho, fondo, desfase);
  return !(b == baldosa_de(p, x - 1, y, ancho, fondo, desfase)) || !(b == baldosa_de(p, x, y - 1, ancho, fondo, desfase));
}

color de_ajedrez(const perspectiva& p, int x, int y) {
  const baldosa b = baldosa_de(p, x, y, 16, 16);
  const bool clara = modulo(b.i + b.j, 2) == 0;
  return clara ? (ruido(x, y, 40) < 0.04f ? GRIS_CLARO : NIEBLA) : (ruido(x, y, 41) < 0.04f ? GRIS_OSCURO : PIZARRA);
}

color de_terracota(const perspectiva& p, int x, int y) {
  if (es_junta(p, x, y, 14, 14)) return TIERRA_OSCURA;
  const baldosa b = baldosa_de(p, x, y, 14, 14);
  const float r = ruido(b.i, b.j, 42);
  return r < 0.06f ? VINO : r < 0.14f ? MARRON : TEJA;
}

color de_tablas(const perspectiva& p, int x, int y) {
  const float xp = p.x_plano(x, y);
  const int tabla = static_cast<int>(std::floor(xp / 12.f));
  // Each board gets its own shift along its length, so the cross cuts, 80 units apart, do not form
  // one line across the floor.
  const float desfase = ruido(tabla, 0, 43) * 80.f;
  const auto trozo = [&](int xx, int yy) {
    // Packs the piece along the board and the board number into one id: piece 3 of board -2 gives
    // 2998. Ids stay distinct while board numbers span fewer than 1000.
    return static_cast<int>(std::floor((p.z_plano(yy) + desfase) / 80.f)) * 1000 +
           static_cast<int>(std::floor(p.x_plano(xx, yy) / 12.f));
  };
  if (trozo(x, y) != trozo(x - 1, y)) return TIERRA_OSCURA;
  if (trozo(x, y) != trozo(x, y - 1)) return TIERRA;
  const bool oscura = ruido(trozo(x, y), 1, 44) < 0.3f;
  const float veta = ruido_suave(xp * 3.f, p.z_plano(y), 8, 45) * 0.5f;
  return trama(x, y, veta) ? (oscura ? TIERRA_OSCURA : TIERRA) : (oscura ? TIERRA : MADERA);
}

// Hexagons of the old hotel carpet: orange cells ringed in red on brown.
color de_moqueta(const perspectiva& p, int x, int y) {
  const float u = p.x_plano(x, y) / 20.f, v = p.z_plano(y) / 12.f;
  const float fila = std::floor(v);
  const float cu = u + (modulo(static_cast<int>(fila), 2) == 1 ? 0.5f : 0.f);
  // Distances from the cell's centre, each from 0 to 0.5. The centre gives d = 0 and is OCRE; du =
  // 0.3 with dv = 0 gives 0.51, MARRON; the side at du = 0.5 gives 0.85, VINO.
  const float du = std::fabs(cu - std::floor(cu) - 0.5f), dv = std::fabs(v - fila - 0.5f);
  const float d = std::max(du * 1.7f + dv * 0.9f, dv * 1.8f);
  if (d < 0.45f) return OCRE;
  if (d < 0.62f) return MARRON;
  if (d < 0.75f) return TEJA;
  return VINO;
}

color de_losas(const perspectiva& p, int x, int y, bool oscura) {
  const std::span<const tono> rampa = oscura ? std::span<const tono>(PIEDRA_OSCURA) : std::span<const tono>(PIEDRA_CLARA);
  // The size and shift must match those given to baldosa_de below, or the shades would change away
  // from the seams.
  if (es_junta(p, x, y, 28, 20, 14)) return rampa[0];
  const baldosa b = baldosa_de(p, x, y, 28, 20, 14);
  const float t = 0.3f + 0.35f * ruido(b.i, b.j, 46) + 0.15f * (ruido(x, y, 47) - 0.5f);
  return en_rampa(rampa, t, x, y);
}

color de_cemento(const perspectiva& p, int x, int y) {
  if (es_junta(p, x, y, 80, 60)) return PIZARRA;
  // Stains are sampled on the plane, so they shrink with distance like the slabs; the speckle
  // below stays one screen pixel.
  const float mancha = ruido_suave(p.x_plano(x, y), p.z_plano(y), 18, 48);
  if (trama(x, y, (mancha - 0.5f) * 0.9f)) return GRIS_OSCURO;
  return ruido(x, y, 49) < 0.01f ? GRIS_CLARO : GRIS_MEDIO;
}

color de_tierra(int x, int y) {
  const float r = ruido(x, y, 50);
  if (r > 0.985f) return GRIS_MEDIO;  // pebbles
  return trama(x, y, ruido_suave(x, y, 6, 51) * 0.8f - 0.1f) ? TIERRA_OSCURA : TIERRA;
}

}  // namespace

// The horizon lies ALTURA pixels above the wall's foot, which makes one plane unit about one pixel
// wide there.
perspectiva::perspectiva(float centro_x, int linea) : centro_x_(centro_x), horizonte_(static_cast<float>(linea) - ALTURA) {}

// Valid only below the horizon, where the divisor is positive. A pixel 100 right of centre maps to
// about 99.9 at the wall's foot and to about 50.1 ninety rows lower, so tiles look twice as wide
// there.
float perspectiva::x_plano(int x, int y) const {
  return (static_cast<float>(x) + 0.5f - centro_x_) * ALTURA / (static_cast<float>(y) + 0.5f - horizonte_);
}

float perspectiva::z_plano(int y) const { return FOCAL * ALTURA / (static_cast<float>(y) + 0.5f - horizonte_); }

// Only losas uses oscura, and tierra ignores the perspective.
color color_suelo(suelo s, const perspectiva& p, int x, int y, bool oscura) {
  switch (s) {
    case suelo::ajedrez: return de_ajedrez(p, x, y);
    case suelo::terracota: return de_terracota(p, x, y);
    case suelo::tablas: return de_tablas(p, x, y);
    case suelo::moqueta: return de_moqueta(p, x, y);
    case suelo::losas: return de_losas(p, x, y, oscura);
    case suelo::cemento: return de_cemento(p, x, y);
    case suelo::tierra: return de_tierra(x, y);
  }
  return NEGRO;
}

}  // namespace genera::mundo
