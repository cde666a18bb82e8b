// Fixtures and furniture. The pieces with a door share one model: frame 0 closed, frame 1
// open and frames 2 to 5 the door swinging, the leaf drawn turned on its hinge over the same
// body and inside, so the contents the game shows through the gap line up with the picture.
#include <array>
#include <cmath>

#include "herramientas/genera/comun/llave_paso.hpp"
#include "herramientas/genera/objetos/piezas.hpp"

namespace genera::objetos {

namespace {

using namespace paleta;

// ---- Furniture with a door

struct postura_hoja {
  int libre;  // x of the free edge
  int sesgo;  // rows the free edge reaches beyond the hinge edge, up and down
};

struct con_puerta {
  int ancho, alto;
  int bisagra;                       // x of the hinge line
  int y_hoja;                        // top row of the leaf
  int ancho_hoja, alto_hoja;
  bool cierra_a_la_derecha;          // the closed leaf lies right of the hinge
  postura_hoja abierta;              // frame 1
  std::array<postura_hoja, 4> giro;  // frames 2 to 5
  void (*cuerpo)(lienzo&);           // the piece without its leaf, inside and contents painted
  void (*cara)(lienzo&);             // the leaf's front, as seen closed (screen orientation)
  void (*dorso)(lienzo&);            // the leaf's back, hinge at column 0
};

lienzo cara_de(const con_puerta& m, void (*pinta)(lienzo&), bool de_frente) {
  lienzo cara(static_cast<unsigned>(m.ancho_hoja), static_cast<unsigned>(m.alto_hoja));
  pinta(cara);
  // hoja_girada wants the hinge at column 0; a front seen closed left of its hinge is mirrored.
  if (de_frente && !m.cierra_a_la_derecha) cara.espejo_horizontal();
  return cara;
}

// The six frames, or only the closed and open ones for a piece whose swing the game draws.
lienzo dibuja_con_puerta(const con_puerta& m, int cuadros = 6) {
  const lienzo frente = cara_de(m, m.cara, true), dorso = cara_de(m, m.dorso, false);
  const int cerrada = m.bisagra + (m.cierra_a_la_derecha ? m.ancho_hoja : -m.ancho_hoja);
  const auto lado_cerrado = [&](int libre) { return m.cierra_a_la_derecha ? libre > m.bisagra : libre < m.bisagra; };
  return tira(m.ancho, m.alto, cuadros, [&](lienzo& l, int n) {
    m.cuerpo(l);
    if (n == 0) {
      hoja_girada(l, frente, m.bisagra, cerrada, m.y_hoja, 0);
    } else {
      const postura_hoja p = n == 1 ? m.abierta : m.giro[static_cast<std::size_t>(n - 2)];
      const bool de_frente = lado_cerrado(p.libre);
      // A leaf turned well away from the front catches less light: one shade darker.
      const float oscuro = de_frente && n < 4 ? 0.f : 1.f;
      hoja_girada(l, de_frente ? frente : dorso, m.bisagra, p.libre, m.y_hoja, p.sesgo, oscuro);
    }
    perfila(l);
  });
}

// Horizontal shelf boards seen from a little above: a lit edge and its shadow.
void estante(lienzo& l, int x0, int x1, int y, sf::Color tabla) {
  l.linea_horizontal(x0, x1, y, luz(tabla));
  l.linea_horizontal(x0, x1, y + 1, tabla);
  l.linea_horizontal(x0, x1, y + 2, sombra(sombra(tabla)));
}

// A dark inside lit from the opening's upper left.
void interior(lienzo& l, const caja& c, sf::Color fondo) {
  l.rectangulo(c, fondo);
  l.oscurece({c.x0, c.y0, c.x1, c.y0 + 3}, 0.6f);
  l.oscurece({c.x1 - 3, c.y0, c.x1, c.y1}, 0.5f);
}

// ---- The fridge (hinge on the right; the contents and the painted food of the open frame
// stand on shelves at rows 21, 37, 53 and 69).

constexpr int NEVERA_BISAGRA = 44;

void nevera_cuerpo(lienzo& l) {
  bloque(l, {1, 2, NEVERA_BISAGRA, 76}, NIEBLA);
  const caja dentro{4, 5, 41, 73};
  l.rectangulo(dentro, NIEBLA);
  l.rectangulo({dentro.x0, dentro.y0, dentro.x1, dentro.y0 + 1}, GRIS_CLARO);
  l.rectangulo({dentro.x0, dentro.y0, dentro.x0 + 1, dentro.y1}, GRIS_CLARO);
  l.rectangulo({10, 7, 36, 12}, BLANCO);  // the lamp's light
  l.rectangulo({19, 5, 27, 7}, AMARILLO);
  for (const int y : {21, 37, 53}) estante(l, 4, 41, y, GRIS_CLARO);
  // The crisper at the bottom, with a lettuce.
  l.rectangulo({5, 69, 40, 73}, CELESTE);
  l.linea_horizontal(5, 40, 69, BLANCO);
  l.elipse(30, 71, 5, 2, VERDE);
  l.punto(28, 70, VERDE_CLARO);
  // Sliced bread (painted: it is only looked at).
  l.rectangulo({20, 14, 33, 21}, ARENA);
  l.rectangulo({20, 13, 33, 15}, MADERA);
  for (int x = 22; x < 33; x += 3) l.linea_vertical(x, 15, 21, MADERA);
  // The pot with its lid and handles.
  l.rectangulo({14, 30, 28, 37}, GRIS_MEDIO);
  l.linea_horizontal(15, 27, 31, GRIS_CLARO);
  l.rectangulo({13, 28, 29, 30}, GRIS_CLARO);
  l.rectangulo({19, 27, 23, 28}, PIZARRA);
  l.punto(13, 32, PIZARRA);
  l.punto(28, 32, PIZARRA);
  // A bottle of vodka: clear glass, red label.
  l.rectangulo({12, 41, 14, 44}, NIEBLA);
  l.punto(12, 41, ROJO);
  l.punto(13, 41, ROJO);
  l.rectangulo({10, 44, 16, 53}, CELESTE);
  l.linea_vertical(11, 44, 53, BLANCO);
  l.rectangulo({10, 47, 16, 50}, ROJO);
  // A jar of pickles.
  l.rectangulo({11, 58, 19, 60}, ROJO);
  l.rectangulo({11, 60, 19, 69}, CELESTE);
  l.rectangulo({12, 61, 18, 68}, MUSGO);
  l.punto(13, 62, VERDE);
  l.punto(15, 65, VERDE);
  l.linea_vertical(12, 61, 68, NIEBLA);
}

void nevera_cara(lienzo& l) {
  const caja c = l.todo();
  bloque(l, c, BLANCO);
  l.linea_horizontal(1, c.x1 - 1, 19, GRIS_CLARO);  // freezer line
  l.linea_horizontal(1, c.x1 - 1, 20, NIEBLA);
  for (const caja& asa : {caja{3, 7, 5, 16}, caja{3, 24, 5, 42}}) {
    l.rectangulo(asa, GRIS_MEDIO);
    l.linea_vertical(asa.x0, asa.y0, asa.y1, GRIS_CLARO);
  }
  // A note held by a red magnet, and the brand plate.
  l.rectangulo({26, 27, 34, 36}, CREMA);
  for (int y = 30; y < 35; y += 2) l.linea_horizontal(27, 33, y, GRIS_MEDIO);
  l.rectangulo({29, 26, 31, 28}, ROJO);
  l.rectangulo({30, 4, 38, 6}, GRIS_CLARO);
  for (int y = 64; y < 71; y += 2) l.linea_horizontal(8, c.x1 - 6, y, GRIS_CLARO);
}

void nevera_dorso(lienzo& l) {
  const caja c = l.todo();
  l.rectangulo(c, NIEBLA);
  l.linea_vertical(c.x1 - 1, 0, c.y1, GRIS_MEDIO);
  for (const int y : {14, 30, 46, 62}) {
    l.linea_horizontal(0, c.x1, y, GRIS_CLARO);
    l.punto(1, y - 2, ROJO);
    l.punto(2, y - 3, VERDE);
    l.punto(1, y - 4, AMARILLO);
  }
}

constexpr con_puerta NEVERA{48, 77, NEVERA_BISAGRA, 3, 43, 72, false, {48, 3},
                            {{{9, 1}, {17, 2}, {26, 2}, {35, 3}}}, nevera_cuerpo, nevera_cara, nevera_dorso};

// ---- Medicine cabinet and locker: tall and narrow, hinge on the left.

constexpr int ESTRECHO_BISAGRA = 3;

void estrecho_cuerpo(lienzo& l, sf::Color chapa, sf::Color fondo, int estante_y) {
  bloque(l, {ESTRECHO_BISAGRA, 1, 22, 52}, chapa);
  interior(l, {5, 3, 20, 50}, fondo);
  estante(l, 5, 20, estante_y, chapa);
}

void botiquin_cuerpo(lienzo& l) {
  estrecho_cuerpo(l, NIEBLA, GRIS_CLARO, 48);
  estante(l, 5, 20, 22, NIEBLA);
  // Bottles and boxes on the upper shelf.
  l.rectangulo({7, 15, 10, 22}, MARRON);
  l.rectangulo({8, 13, 9, 15}, BLANCO);
  l.rectangulo({12, 17, 17, 22}, BLANCO);
  l.linea_horizontal(12, 17, 19, ROJO);
  l.rectangulo({7, 34, 12, 39}, AZUL_CLARO);
  estante(l, 5, 20, 39, NIEBLA);
}

void taquilla_cuerpo(lienzo& l) {
  estrecho_cuerpo(l, GRIS_MEDIO, PIZARRA, 39);
  l.linea_horizontal(7, 18, 7, GRIS_CLARO);  // the coat rail and a cap
  l.elipse(12, 11, 3, 2, MARINO);
  l.rectangulo({8, 41, 18, 49}, CARBON);  // boots at the bottom
  l.linea_horizontal(8, 13, 47, GRIS_OSCURO);
}

void botiquin_cara(lienzo& l) {
  const caja c = l.todo();
  bloque(l, c, BLANCO);
  l.marco(c.encoge(2), NIEBLA);
  l.rectangulo({7, 9, 12, 22}, ROJO);
  l.rectangulo({3, 13, 16, 18}, ROJO);
  l.linea_horizontal(7, 12, 9, ROJO_CLARO);
  l.linea_horizontal(3, 7, 13, ROJO_CLARO);
  l.rectangulo({15, 26, 17, 32}, GRIS_MEDIO);  // the handle on the free side
}

void taquilla_cara(lienzo& l) {
  const caja c = l.todo();
  bloque(l, c, GRIS_MEDIO);
  for (int y = 4; y < 12; y += 2) l.linea_horizontal(4, c.x1 - 4, y, PIZARRA);  // vents
  for (int y = 38; y < 44; y += 2) l.linea_horizontal(4, c.x1 - 4, y, PIZARRA);
  l.rectangulo({14, 22, 17, 28}, GRIS_CLARO);
  l.punto(15, 26, CARBON);  // the keyhole
  l.rectangulo({5, 15, 12, 19}, CREMA);  // a name card
  l.linea_horizontal(6, 11, 17, GRIS_OSCURO);
}

void estrecho_dorso(lienzo& l) {
  l.rectangulo(l.todo(), GRIS_CLARO);
  l.linea_vertical(0, 0, l.alto(), GRIS_MEDIO);
}

constexpr std::array<postura_hoja, 4> GIRO_ESTRECHO{{{18, 1}, {15, 1}, {12, 2}, {9, 2}}};
constexpr con_puerta BOTIQUIN{22, 53, ESTRECHO_BISAGRA, 2, 19, 49, true, {0, 2}, GIRO_ESTRECHO, botiquin_cuerpo,
                              botiquin_cara, estrecho_dorso};
constexpr con_puerta TAQUILLA{22, 53, ESTRECHO_BISAGRA, 2, 19, 49, true, {0, 2}, GIRO_ESTRECHO, taquilla_cuerpo,
                              taquilla_cara, estrecho_dorso};

// ---- The dining-hall cupboard and the suit cabinet: 73 by 80, a fixed part on the left and
// a door hinged at x 33 that swings right round over it. The game draws the suit cabinet's
// swing itself from frames 0 and 1, so it only has those two.

constexpr int ALTO_BISAGRA = 33;

void armario_cuerpo(lienzo& l) {
  bloque(l, {1, 2, 72, 78}, MADERA);
  bloque(l, {0, 0, 73, 4}, TIERRA);  // the cornice
  l.rectangulo({2, 77, 71, 80}, TIERRA_OSCURA);
  for (int i = 0; i < 4; ++i) {  // drawers
    const caja cajon{4, 6 + i * 18, 31, 21 + i * 18};
    bloque(l, cajon, ARENA);
    l.marco(cajon.encoge(2), MADERA);
    l.rectangulo({16, cajon.y0 + 6, 19, cajon.y0 + 9}, OCRE);
    l.punto(16, cajon.y0 + 6, AMARILLO);
  }
  interior(l, {35, 5, 68, 76}, TIERRA_OSCURA);
  for (const int y : {15, 31, 48, 64}) estante(l, 35, 68, y, MADERA);
}

void armario_cara(lienzo& l) {
  const caja c = l.todo();
  bloque(l, c, MADERA);
  for (const caja& panel : {caja{4, 4, c.x1 - 4, 32}, caja{4, 38, c.x1 - 4, c.y1 - 4}}) {
    l.rectangulo(panel, ARENA);
    l.linea_horizontal(panel.x0, panel.x1, panel.y0, TIERRA);
    l.linea_vertical(panel.x0, panel.y0, panel.y1, TIERRA);
    l.linea_horizontal(panel.x0, panel.x1, panel.y1 - 1, CREMA);
    l.linea_vertical(panel.x1 - 1, panel.y0, panel.y1, CREMA);
  }
  l.rectangulo({c.x1 - 5, 33, c.x1 - 2, 37}, OCRE);  // the knob on the free side
  l.punto(c.x1 - 5, 33, AMARILLO);
}

void armario_dorso(lienzo& l) {
  const caja c = l.todo();
  l.rectangulo(c, TIERRA);
  l.marco(c.encoge(3), MADERA);
  l.linea_vertical(0, 0, c.y1, MADERA);
}

constexpr con_puerta ARMARIO{73, 80, ALTO_BISAGRA, 4, 35, 72, true, {1, 0},
                             {{{63, 1}, {52, 2}, {39, 3}, {31, 3}}}, armario_cuerpo, armario_cara, armario_dorso};

void contenedor_fijo(lienzo& l) {
  bloque(l, {1, 2, 72, 78}, VERDE_AGUA);
  l.rectangulo({0, 0, 73, 3}, MUSGO);
  l.rectangulo({2, 77, 71, 80}, VERDE_OSCURO);
  // The fixed locker on the left: vents, a number plate and a padlock.
  const caja fijo{3, 4, 31, 76};
  l.marco(fijo, VERDE_OSCURO);
  for (int y = 8; y < 20; y += 2) l.linea_horizontal(8, 26, y, VERDE_OSCURO);
  for (int y = 62; y < 72; y += 2) l.linea_horizontal(8, 26, y, VERDE_OSCURO);
  l.rectangulo({11, 26, 23, 32}, CREMA);
  l.rectangulo({14, 28, 20, 30}, ROJO);
  l.rectangulo({25, 38, 28, 44}, GRIS_CLARO);
  l.punto(26, 41, CARBON);
}

void contenedor_cuerpo(lienzo& l) {
  contenedor_fijo(l);
  interior(l, {35, 5, 68, 76}, PIZARRA);
  l.linea_horizontal(35, 68, 12, GRIS_CLARO);  // the rail, the hook for the suit and boots
  l.rectangulo({48, 12, 50, 17}, GRIS_CLARO);
  l.rectangulo({39, 69, 47, 75}, CARBON);
  l.rectangulo({51, 69, 59, 75}, CARBON);
  l.linea_horizontal(39, 45, 70, GRIS_OSCURO);
  l.linea_horizontal(51, 57, 70, GRIS_OSCURO);
}

void contenedor_cara(lienzo& l) {
  const caja c = l.todo();
  bloque(l, c, VERDE_AGUA);
  l.marco(c.encoge(2), MUSGO);
  for (int y = 6; y < 18; y += 2) l.linea_horizontal(6, c.x1 - 6, y, VERDE_OSCURO);
  for (int y = 58; y < 68; y += 2) l.linea_horizontal(6, c.x1 - 6, y, VERDE_OSCURO);
  // A stencilled star and the handle on the free side.
  l.poligono({{17, 26}, {19, 32}, {25, 32}, {20, 35}, {22, 41}, {17, 37}, {12, 41}, {14, 35}, {9, 32}, {15, 32}},
             CREMA);
  l.rectangulo({c.x1 - 6, 34, c.x1 - 3, 44}, GRIS_CLARO);
  l.linea_vertical(c.x1 - 6, 34, 44, NIEBLA);
}

void contenedor_dorso(lienzo& l) {
  const caja c = l.todo();
  l.rectangulo(c, MUSGO);
  l.marco(c.encoge(2), VERDE_AGUA);
  l.rectangulo({10, 14, 24, 30}, CELESTE);  // a little mirror inside the door
  l.linea(12, 27, 20, 16, BLANCO);
  l.marco({10, 14, 24, 30}, GRIS_CLARO);
}

constexpr con_puerta CONTENEDOR{73, 80, ALTO_BISAGRA, 4, 35, 72, true, {1, 0}, {}, contenedor_cuerpo,
                                contenedor_cara, contenedor_dorso};

// ---- The birthday jar on its sideboard. The lid is the box (4, 0, 35, 7) of frame 0 (the
// lid sequence cuts it out); open, the lid lies on the sideboard on the right, where the lid
// sequence lands it.

void tarro(lienzo& l, bool con_monedas) {
  l.rectangulo({3, 7, 41, 9}, CELESTE);  // the rim
  l.rectangulo({1, 9, 43, 44}, CELESTE);
  l.rectangulo({2, 42, 42, 44}, MARINO);
  l.linea_vertical(4, 11, 40, BLANCO);
  l.linea_vertical(5, 12, 30, NIEBLA);
  l.linea_vertical(40, 10, 42, MARINO);
  // The label: a cake with three candles.
  const caja etiqueta{8, 18, 36, 34};
  l.rectangulo(etiqueta, CREMA);
  l.marco(etiqueta, OCRE);
  l.rectangulo({14, 26, 30, 31}, MAGENTA_CLARO);
  l.linea_horizontal(14, 30, 26, BLANCO);
  for (const int x : {17, 22, 27}) {
    l.linea_vertical(x, 23, 26, AZUL_CLARO);
    l.punto(x, 22, AMARILLO);
  }
  if (!con_monedas) return;
  for (const sf::Vector2i m : {sf::Vector2i{12, 38}, {22, 39}, {31, 37}, {17, 36}}) {
    l.elipse(m.x, m.y, 3, 2, OCRE);
    l.linea_horizontal(m.x - 2, m.x + 1, m.y - 1, AMARILLO);
  }
}

void tapa(lienzo& l, const caja& c) {
  l.rectangulo(c, ROJO);
  l.linea_horizontal(c.x0, c.x1, c.y0, ROJO_CLARO);
  l.linea_horizontal(c.x0, c.x1, c.y1 - 1, VINO);
  l.rectangulo({(c.x0 + c.x1) / 2 - 3, c.y0 - 2, (c.x0 + c.x1) / 2 + 3, c.y0}, ROJO);  // knob
}

lienzo dibuja_bote() {
  return tira(65, 44, 2, [](lienzo& l, int n) {
    tarro(l, n == 0);
    if (n == 0) {
      tapa(l, {4, 2, 39, 7});
    } else {
      l.rectangulo({4, 8, 40, 10}, MARINO);  // the open mouth
      l.elipse(54, 38, 9, 2, ROJO);
      l.linea_horizontal(48, 60, 37, ROJO_CLARO);
      l.linea_horizontal(47, 62, 40, VINO);
    }
    perfila(l);
  });
}

// The sideboard: a top seen from above (the jar and the coins stand on it) and its front.
lienzo dibuja_mueble_bote() {
  lienzo l(100, 36);
  l.rectangulo({1, 0, 99, 14}, ARENA);
  for (const int y : {3, 7, 10}) l.linea_horizontal(4 + y * 3, 90 - y * 2, y, MADERA);  // the grain
  l.linea_horizontal(1, 99, 0, MADERA);
  l.linea_horizontal(0, 100, 13, CREMA);
  bloque(l, {0, 14, 100, 33}, MADERA);
  for (const int x0 : {4, 52}) {
    const caja puerta{x0, 17, x0 + 44, 31};
    l.marco(puerta, TIERRA);
    l.rectangulo({x0 + 20, 22, x0 + 24, 25}, OCRE);
  }
  l.rectangulo({3, 33, 7, 36}, TIERRA_OSCURA);
  l.rectangulo({93, 33, 97, 36}, TIERRA_OSCURA);
  perfila(l);
  return l;
}

// ---- The drinks machine of the visiting room: the bottle drops into the tray whose mouth is
// at row 70 (world y 516) and lands at (35, 71), half size.

lienzo dibuja_maquina_agua() {
  lienzo l(79, 88);
  bloque(l, {1, 1, 78, 87}, MARINO);
  l.rectangulo({0, 0, 79, 4}, AZUL);
  l.rectangulo({3, 84, 76, 88}, CARBON);
  // The lit front: a big drop over waves.
  const caja panel{5, 7, 56, 64};
  l.degradado(panel, std::array{CELESTE, CIAN_CLARO, BLANCO});
  l.rellena({panel.x0, 48, panel.x1, panel.y1}, [&](int x, int y) {
    const int ola = 50 + static_cast<int>(std::lround(2 * std::sin(static_cast<float>(x) / 4.f)));
    return y >= ola ? sf::Color(y > ola + 5 ? AZUL : AZUL_CLARO) : l.lee(x, y);
  });
  l.circulo(30, 34, 10, AZUL_CLARO);
  l.poligono({{30, 14}, {21, 31}, {39, 31}}, AZUL_CLARO);
  l.circulo(30, 34, 8, CIAN_CLARO);
  l.poligono({{30, 17}, {23, 31}, {37, 31}}, CIAN_CLARO);
  l.linea(25, 34, 26, 28, BLANCO);
  l.marco(panel, AZUL);
  // The buttons, the coin slot and its return cup on the right. The slot is at the height of
  // the hand of someone paying before the machine (its feet at the picture's y 99).
  for (int i = 0; i < 4; ++i) {
    const caja boton{61, 9 + i * 8, 73, 14 + i * 8};
    bloque(l, boton, i == 0 ? ROJO : GRIS_CLARO);
  }
  l.rectangulo({62, 61, 72, 71}, GRIS_MEDIO);
  l.rectangulo({66, 63, 68, 69}, CARBON);
  l.punto(66, 63, AMARILLO);
  l.rectangulo({63, 74, 71, 79}, CARBON);
  // The tray.
  const caja bandeja{27, 70, 52, 81};
  l.rectangulo({bandeja.x0 - 2, bandeja.y0 - 2, bandeja.x1 + 2, bandeja.y1 + 1}, GRIS_MEDIO);
  l.rectangulo(bandeja, CARBON);
  l.linea_horizontal(bandeja.x0, bandeja.x1, bandeja.y0, NEGRO);
  l.linea_horizontal(bandeja.x0 - 2, bandeja.x1 + 2, bandeja.y0 - 2, GRIS_CLARO);
  perfila(l);
  return l;
}

// ---- The remote's cage on its stand; the remote shows behind the bars while it is shut
// (the item itself is hidden until the cage opens, and appears in the same place).

void barrotes(lienzo& l, const caja& c) {
  for (int x = c.x0; x < c.x1; x += 4) {
    l.linea_vertical(x, c.y0, c.y1, GRIS_CLARO);
    l.linea_vertical(x + 1, c.y0, c.y1, GRIS_OSCURO);
  }
  l.linea_horizontal(c.x0, c.x1, (c.y0 + c.y1) / 2, GRIS_MEDIO);
}

lienzo dibuja_jaula() {
  return tira(44, 69, 2, [](lienzo& l, int n) {
    // The stand, the cage's floor and roof, outlined; the bars go on after, so the outline
    // does not fill the gaps between them.
    bloque(l, {4, 42, 40, 47}, MADERA);
    l.rectangulo({7, 47, 11, 69}, TIERRA);
    l.rectangulo({33, 47, 37, 69}, TIERRA);
    l.linea_vertical(7, 47, 69, MADERA);
    l.rectangulo({11, 60, 33, 62}, TIERRA);
    const caja jaula{6, 10, 38, 39};
    bloque(l, {jaula.x0 - 1, 39, jaula.x1 + 1, 42}, GRIS_MEDIO);
    l.poligono({{jaula.x0 - 1, 10}, {22, 3}, {jaula.x1 + 1, 10}}, GRIS_MEDIO);
    l.linea(jaula.x0 - 1, 10, 22, 3, GRIS_CLARO);
    l.rectangulo({20, 0, 24, 3}, GRIS_CLARO);
    perfila(l);
    for (int x = jaula.x0 + 2; x < jaula.x1; x += 6) l.linea_vertical(x, jaula.y0, jaula.y1, PIZARRA);
    if (n == 0) {
      // The remote inside, then the front bars and the padlock.
      l.rectangulo({17, 32, 28, 39}, CARBON);
      l.rectangulo({18, 33, 27, 39}, GRIS_OSCURO);
      l.punto(19, 34, ROJO_CLARO);
      l.punto(22, 35, AMARILLO);
      l.punto(24, 35, VERDE_CLARO);
      barrotes(l, jaula);
      l.rectangulo({29, 22, 37, 30}, CARBON);
      l.rectangulo({30, 23, 36, 29}, OCRE);
      l.marco({31, 19, 35, 23}, GRIS_CLARO);
      l.punto(33, 26, CARBON);
    } else {
      barrotes(l, {jaula.x0, jaula.y0, jaula.x0 + 6, jaula.y1});
      barrotes(l, {jaula.x1 - 4, jaula.y0, jaula.x1, jaula.y1});
      // The front door swung open to the left, seen edge on.
      for (int y = 12; y < 40; y += 4) l.linea_horizontal(1, 6, y, GRIS_CLARO);
      l.linea_vertical(1, 11, 40, GRIS_OSCURO);
    }
  });
}

// ---- The arcade machine: frame 0 waits for a coin, the others are the game being played
// (the game loops them every frame, so they read as a busy screen).

lienzo dibuja_arcade() {
  return tira(24, 63, 4, [](lienzo& l, int n) {
    bloque(l, {1, 0, 23, 63}, VINO);
    l.rectangulo({1, 0, 4, 63}, ROJO);  // the side panel's lit edge
    bloque(l, {3, 2, 22, 9}, n == 0 ? OCRE : AMARILLO);  // the marquee
    for (int x = 6; x < 20; x += 3) l.rectangulo({x, 4, x + 2, 7}, n == 0 ? MARRON : ROJO);
    const caja pantalla{5, 12, 21, 28};
    l.rectangulo({pantalla.x0 - 1, pantalla.y0 - 1, pantalla.x1 + 1, pantalla.y1 + 1}, CARBON);
    l.rectangulo(pantalla, NOCHE);
    if (n == 0) {
      l.linea_horizontal(7, 19, 19, AMARILLO);  // "insert coin", blinking
      l.linea_horizontal(9, 17, 21, AMARILLO);
    } else {
      l.linea_horizontal(pantalla.x0, pantalla.x1, 26, VERDE);
      for (int i = 0; i < 3; ++i) l.rectangulo(caja::de(6 + ((n * 5 + i * 6) % 13), 14 + i * 3, 2, 2), MAGENTA_CLARO);
      l.rectangulo(caja::de(7 + n * 3, 23, 3, 3), CIAN_CLARO);
      l.punto(8 + n * 3, 19 - n, AMARILLO);
    }
    l.linea_horizontal(pantalla.x0, pantalla.x1, pantalla.y0, luz(sf::Color(NOCHE)));
    // The control panel: a joystick and two buttons.
    bloque(l, {2, 30, 22, 36}, PIZARRA);
    l.linea_vertical(8, 28, 32, GRIS_CLARO);
    l.circulo(8, 28, 1, ROJO);
    l.rectangulo({13, 32, 15, 34}, AMARILLO);
    l.rectangulo({17, 32, 19, 34}, AZUL_CLARO);
    // The coin door.
    bloque(l, {8, 42, 16, 54}, GRIS_OSCURO);
    l.rectangulo({10, 45, 12, 49}, n == 0 ? ROJO_CLARO : ROJO);
    l.rectangulo({13, 45, 14, 49}, NEGRO);
    perfila(l);
  });
}

// ---- The television: frame 0 off, the others a match on the screen (looped every frame).

lienzo dibuja_tv() {
  return tira(32, 31, 5, [](lienzo& l, int n) {
    bloque(l, {1, 1, 29, 24}, MARRON);  // wooden cabinet
    l.rectangulo({29, 3, 31, 23}, TIERRA_OSCURA);  // its side, turned from us
    const caja pantalla{4, 4, 22, 21};
    l.rectangulo(pantalla, n == 0 ? PIZARRA : VERDE);
    if (n == 0) {
      l.linea(6, 8, 9, 5, GRIS_MEDIO);  // a glint on the dark glass
      l.punto(6, 6, GRIS_CLARO);
    } else {
      l.rectangulo({4, 4, 22, 8}, CELESTE);  // the stands over the pitch
      for (int x = 4; x < 22; x += 2) l.punto(x + (n & 1), 6, ROJO_CLARO);
      l.linea_vertical(13, 8, 21, VERDE_CLARO);
      l.circulo(13, 15, 3, VERDE_CLARO, false);
      l.rectangulo(caja::de(6 + n * 2, 12 + (n % 2), 2, 3), ROJO);
      l.rectangulo(caja::de(18 - n * 2, 15 - (n % 2), 2, 3), AZUL_CLARO);
      l.punto(9 + n * 2, 17 - n % 3, BLANCO);
      for (int y = pantalla.y0 + n % 2; y < pantalla.y1; y += 2) l.oscurece({4, y, 22, y + 1}, 0.3f);
    }
    l.marco(pantalla, CARBON);
    l.linea_horizontal(pantalla.x0 + 1, pantalla.x1 - 1, pantalla.y0 + 1, luz(l.lee(5, 5)));
    // Knobs, the aerial and the little table.
    l.circulo(25, 8, 1, OCRE);
    l.circulo(25, 13, 1, OCRE);
    l.rectangulo({24, 17, 27, 21}, CARBON);
    l.linea(10, 1, 6, 0, GRIS_CLARO);
    l.linea(18, 1, 23, 0, GRIS_CLARO);
    bloque(l, {0, 24, 31, 27}, TIERRA);
    l.rectangulo({3, 27, 5, 31}, TIERRA_OSCURA);
    l.rectangulo({26, 27, 28, 31}, TIERRA_OSCURA);
    perfila(l);
  });
}

// ---- Smaller fixtures.

// The chair the television guard sits on, seen from the front. Its foot stays above the seated
// guard's (row 549), so he is drawn over it.
lienzo dibuja_silla() {
  lienzo l(24, 22);
  bloque(l, {3, 0, 21, 8}, MADERA);  // backrest
  l.rectangulo({6, 2, 18, 5}, TIERRA);
  bloque(l, {1, 8, 23, 11}, ARENA);  // seat
  for (const int x : {2, 20}) l.rectangulo({x, 11, x + 2, 22}, TIERRA);
  for (const int x : {6, 16}) l.rectangulo({x, 11, x + 2, 19}, TIERRA_OSCURA);
  l.linea_horizontal(4, 20, 16, TIERRA_OSCURA);  // the rung between the legs
  perfila(l);
  return l;
}

// The washbasin mirror: whole, then broken with a piece missing (the shard on the floor).
lienzo dibuja_espejo_lavabo() {
  return tira(10, 23, 2, [](lienzo& l, int n) {
    bloque(l, {0, 0, 10, 23}, GRIS_MEDIO);
    const caja cristal{2, 2, 8, 21};
    l.degradado(cristal, std::array{BLANCO, CIAN_CLARO, CELESTE});
    l.linea(3, 8, 6, 4, BLANCO);
    if (n == 1) {
      l.linea(5, 9, 2, 13, MARINO);
      l.linea(5, 9, 7, 3, MARINO);
      l.linea(5, 9, 7, 16, MARINO);
      l.linea(5, 9, 3, 4, MARINO);
      l.poligono({{3, 21}, {5, 13}, {8, 21}}, CARBON);
    }
    perfila(l);
  });
}

// The cell window: night sky behind three bars, a stone sill.
lienzo dibuja_ventana() {
  lienzo l(18, 24);
  bloque(l, {0, 0, 18, 21}, GRIS_MEDIO);
  const caja cielo{3, 3, 15, 19};
  l.degradado(cielo, std::array{NOCHE, NOCHE_CLARA, MARINO});
  l.punto(6, 6, AMARILLO);
  l.punto(12, 9, BLANCO);
  l.elipse(11, 5, 2, 2, CREMA);
  for (const int x : {6, 9, 12}) {
    l.linea_vertical(x, cielo.y0, cielo.y1, GRIS_CLARO);
    l.linea_vertical(x + 1, cielo.y0, cielo.y1, PIZARRA);
  }
  bloque(l, {0, 20, 18, 24}, GRIS_CLARO);
  perfila(l);
  return l;
}

// The water valve: a handwheel on a pipe; the four frames turn it shut (the game plays them
// forwards to close and backwards to open), and the little flag turns from green to red.
lienzo dibuja_llave_paso() {
  return tira(LLAVE_PASO_ANCHO, LLAVE_PASO_ALTO, LLAVE_PASO_CUADROS, [](lienzo& l, int n) {
    l.rectangulo({0, 11, 11, 15}, GRIS_MEDIO);  // the pipe through the valve
    l.linea_horizontal(0, 11, 11, GRIS_CLARO);
    l.rectangulo({3, 8, 8, 15}, GRIS_OSCURO);  // the body
    l.circulo(5, 5, 5, ROJO, false);
    l.circulo(5, 5, 4, VINO, false);
    const float angulo = static_cast<float>(n) * LLAVE_PASO_GRADOS_POR_CUADRO * 3.14159f / 180.f;
    for (int k = 0; k < 2; ++k) {
      const float a = angulo + static_cast<float>(k) * 3.14159f / 2.f;
      const int dx = static_cast<int>(std::lround(4 * std::cos(a)));
      const int dy = static_cast<int>(std::lround(4 * std::sin(a)));
      l.linea(5 - dx, 5 - dy, 5 + dx, 5 + dy, ROJO_CLARO);
    }
    l.punto(5, 5, GRIS_CLARO);
    l.rectangulo({8, 13, 10, 15}, n == LLAVE_PASO_CUADROS - 1 ? ROJO : VERDE_CLARO);
    perfila(l);
  });
}

// The wall clock of the boss's office: its red second hand goes once round in 60 frames of a
// second each; the other hands stand at ten past ten.
lienzo dibuja_reloj() {
  return tira(25, 25, 60, [](lienzo& l, int n) {
    l.circulo(12, 12, 12, MARRON);
    l.circulo(12, 12, 10, CREMA);
    l.elipse(9, 8, 5, 4, BLANCO);
    l.circulo(12, 12, 10, CREMA, false);
    for (int h = 0; h < 12; ++h) {
      const float a = static_cast<float>(h) * 3.14159f / 6.f;
      l.punto(12 + static_cast<int>(std::lround(9 * std::sin(a))), 12 - static_cast<int>(std::lround(9 * std::cos(a))),
              h % 3 == 0 ? CARBON : GRIS_MEDIO);
    }
    const auto aguja = [&](float vueltas, float largo, sf::Color c) {
      const float a = vueltas * 2 * 3.14159f;
      l.linea(12, 12, 12 + static_cast<int>(std::lround(largo * std::sin(a))),
              12 - static_cast<int>(std::lround(largo * std::cos(a))), c);
    };
    aguja(10.f / 12.f, 5, CARBON);
    aguja(2.f / 12.f, 7, CARBON);
    aguja(static_cast<float>(n) / 60.f, 8, ROJO);
    l.punto(12, 12, ROJO);
    perfila(l);
  });
}

}  // namespace

std::vector<pieza> piezas_muebles() {
  return {
      {"nevera", 48, 77, 6, [] { return dibuja_con_puerta(NEVERA); }},
      {"botiquin", 22, 53, 6, [] { return dibuja_con_puerta(BOTIQUIN); }},
      {"taquilla", 22, 53, 6, [] { return dibuja_con_puerta(TAQUILLA); }},
      {"armario", 73, 80, 6, [] { return dibuja_con_puerta(ARMARIO); }},
      {"contenedor_traje", 73, 80, 2, [] { return dibuja_con_puerta(CONTENEDOR, 2); }},
      {"bote_cumpleanos", 65, 44, 2, dibuja_bote},
      {"mueble_bote", 100, 36, 1, dibuja_mueble_bote},
      {"pepsi", 79, 88, 1, dibuja_maquina_agua},
      {"jaula_mando", 44, 69, 2, dibuja_jaula},
      {"arcade", 24, 63, 4, dibuja_arcade},
      {"tv", 32, 31, 5, dibuja_tv},
      {"silla_frente", 24, 22, 1, dibuja_silla},
      {"espejo_lavabo", 10, 23, 2, dibuja_espejo_lavabo},
      {"ventana_izda", 18, 24, 1, dibuja_ventana},
      {"llave_tuberia", LLAVE_PASO_ANCHO, LLAVE_PASO_ALTO, LLAVE_PASO_CUADROS, dibuja_llave_paso},
      {"reloj", 25, 25, 60, dibuja_reloj},
  };
}

}  // namespace genera::objetos
