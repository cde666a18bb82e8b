// The furniture and machines that are part of the rooms' picture, and a few things lying on
// the floors. Each painter fills the box the detail table gives it.
#include <algorithm>
#include <array>
#include <cmath>

#include "herramientas/genera/mundo/pintores.hpp"

namespace genera::mundo {

namespace {

using namespace paleta;

// Four legs under a top, seen from the front: the near pair at the ends, the far pair inset.
void patas(lienzo& l, const caja& c, int desde, tono color) {
  // Near legs stand one pixel in from either side. Right edges count as exclusive, so x1 - 3
  // mirrors x0 + 1.
  for (const int x : {c.x0 + 1, c.x1 - 3}) l.rectangulo({x, desde, x + 2, c.y1}, color);
  // The far pair stops three rows short of the bottom and is darker, which makes it read as
  // further back. In a box narrower than 14 these two legs overlap.
  for (const int x : {c.x0 + 5, c.x1 - 7}) l.rectangulo({x, desde, x + 2, c.y1 - 3}, mas_oscuro(color));
}

// A dark strip four rows deep, two inside the box and two below it, reaching slightly past both
// sides. Call it before painting the body, which then covers the upper half; called afterwards it
// would darken the object's own foot. The box's y0 is not used.
void sombra_en_suelo(lienzo& l, const caja& c) { l.oscurece({c.x0 - 1, c.y1 - 2, c.x1 + 2, c.y1 + 2}, 0.6f); }

// ---- Floors

// The recess the pressure plate sits in: a steel frame sunk into the floor.
void hueco_pulsador(lienzo& l, const caja& c) {
  // Painted from the outside in: the plate, its frame, a lighter line over the top edge of the
  // frame, then the black hollow two pixels in. Another order would bury the frame or the
  // highlight.
  l.rectangulo(c, PIZARRA);
  l.marco(c, GRIS_MEDIO);
  l.linea_horizontal(c.x0, c.x1, c.y0, GRIS_CLARO);
  l.rectangulo(c.encoge(2), NEGRO);
  for (int x = c.x0 + 3; x < c.x1 - 3; x += 6) l.punto(x, c.y1 - 1, AMARILLO);  // hazard marks
}

// A bear-skin rug: the flat body, four paws and the head with its open jaws.
void alfombra_oso(lienzo& l, const caja& c) {
  // The rug's middle sits two rows below the box's middle, and the body is shifted four pixels
  // right below, which leaves the left end for the head.
  const int cy = c.y0 + c.alto() / 2 + 2;
  l.elipse(centro_x(c) + 4, cy, c.ancho() / 2 - 10, c.alto() / 2 - 4, TIERRA_OSCURA);
  // Two pixels smaller and one row higher than the dark ellipse, so a rim stays visible and is
  // thickest along the bottom.
  l.elipse(centro_x(c) + 4, cy - 1, c.ancho() / 2 - 12, c.alto() / 2 - 6, MARRON);
  // Paw offsets are fixed pixels while the body scales with the box, so a much wider or narrower
  // box needs new offsets to keep the paws at the body's edge.
  for (const auto& [dx, dy] : {std::pair{-22, -7}, {26, -7}, {-24, 7}, {28, 7}})
    l.elipse(centro_x(c) + 4 + dx, cy + dy, 5, 2, TIERRA_OSCURA);
  // The head is anchored to the left edge, not to the body, and is painted after it so that it
  // covers the body's end.
  const int hx = c.x0 + 8;
  l.elipse(hx, cy - 2, 7, 5, TIERRA_OSCURA);
  l.elipse(hx, cy - 3, 6, 4, MARRON);
  l.punto(hx - 3, cy - 5, NEGRO);
  l.punto(hx + 1, cy - 5, NEGRO);
  l.rectangulo({hx - 3, cy, hx + 3, cy + 3}, VINO);
  l.punto(hx - 2, cy, BLANCO);
  l.punto(hx + 2, cy, BLANCO);
  l.elipse(hx - 4, cy - 8, 2, 2, TIERRA_OSCURA);
  l.elipse(hx + 4, cy - 8, 2, 2, TIERRA_OSCURA);
}

// ---- Plants and bones

void planta(lienzo& l, const caja& c) {
  // The pot takes a quarter of the height, up to 12 rows: a box 40 high gives 10, and from 48
  // upwards it stays at 12.
  const int maceta = std::min(12, c.alto() / 4);
  const int cx = centro_x(c);
  // The box is narrowed to the width of the pot, because the foliage above is wider than what
  // touches the floor.
  sombra_en_suelo(l, {c.x0 + 6, c.y0, c.x1 - 6, c.y1});
  l.poligono({{c.x0 + 6, c.y1 - maceta}, {c.x1 - 6, c.y1 - maceta}, {c.x1 - 9, c.y1}, {c.x0 + 9, c.y1}}, TEJA);
  l.rectangulo({c.x0 + 5, c.y1 - maceta, c.x1 - 5, c.y1 - maceta + 3}, MARRON);
  l.linea_horizontal(c.x0 + 9, c.x1 - 9, c.y1 - 1, VINO);
  static constexpr std::array HOJAS{VERDE_OSCURO, MUSGO, VERDE};
  // The seed comes from the box, and the second argument of ruido separates the draws: 1 for the
  // position across, 2 for the height.
  const unsigned s = semilla_de(c);
  for (int i = 0; i < 16; ++i) {
    // With noise from 0 to 1, leaf centres stay four pixels inside the sides, and the height below
    // stays between y0 + 4 and four rows above the pot. The box must be wider than 8 for that
    // range to exist.
    const int x = c.x0 + 4 + static_cast<int>(ruido(i, 1, s) * static_cast<float>(c.ancho() - 8));
    const int y = c.y0 + 4 + static_cast<int>(ruido(i, 2, s) * static_cast<float>(c.alto() - maceta - 8));
    // The stem runs from the middle of the pot's rim to just under its leaf. It is drawn before
    // its own leaf, but later stems may cross leaves already painted.
    l.linea(cx, c.y1 - maceta, x, y + 3, VERDE_OSCURO);
    l.elipse(x, y, 4, 2, HOJAS[static_cast<std::size_t>(i) % HOJAS.size()]);
    l.punto(x - 1, y - 1, VERDE_CLARO);
  }
}

// A skeleton hanging from a hook: skull, spine, ribs, arms and legs.
void esqueleto(lienzo& l, const caja& c) {
  const int cx = centro_x(c), y = c.y0;
  const int alto = c.alto();
  const tono hueso = NIEBLA, sombra = GRIS_MEDIO;
  // The chain starts six rows above the box, so the space over a skeleton has to be free. The
  // skull is painted afterwards and covers the chain's lower end.
  l.linea_vertical(cx, y - 6, y + 1, GRIS_OSCURO);  // the hook's chain
  // The same circle one row lower in the shadow colour leaves a thin dark edge under the skull.
  l.circulo(cx, y + 6, 5, sombra);
  l.circulo(cx, y + 5, 5, hueso);
  l.rectangulo({cx - 3, y + 4, cx - 1, y + 6}, NEGRO);
  l.rectangulo({cx + 1, y + 4, cx + 3, y + 6}, NEGRO);
  l.punto(cx, y + 8, NEGRO);
  l.linea_horizontal(cx - 2, cx + 3, y + 10, sombra);
  // The hips lie at 11/20 of the height: for a box 80 high, y + 44, with the shoulders at y + 13.
  const int hombros = y + 13, cadera = y + alto * 11 / 20;
  l.linea_vertical(cx, y + 11, cadera, hueso);
  for (int r = hombros + 2; r < cadera - 4; r += 3) {
    // Ribs are widest eight rows below the shoulders and lose one pixel a side for each three rows
    // away from there, down to 2. From hombros + 2 the half widths run 4, 5, 6, 5 and so on.
    const int ancho = std::max(2, 6 - std::abs(r - (hombros + 8)) / 3);
    l.linea_horizontal(cx - ancho, cx + ancho + 1, r, hueso);
    l.punto(cx - ancho, r + 1, sombra);
    l.punto(cx + ancho, r + 1, sombra);
  }
  l.linea_horizontal(cx - 7, cx + 8, hombros, hueso);
  // Arms are two fifths of the height, so the hands end near the hips: with a height of 80 they
  // reach y + 45 against hips at y + 44.
  const int brazo = alto * 2 / 5;
  l.linea(cx - 7, hombros, cx - 9, hombros + brazo, hueso);
  l.linea(cx + 7, hombros, cx + 9, hombros + brazo, hueso);
  l.elipse(cx, cadera, 5, 2, hueso);
  l.linea(cx - 3, cadera + 2, cx - 5, c.y1 - 2, hueso);
  l.linea(cx + 3, cadera + 2, cx + 5, c.y1 - 2, hueso);
  l.linea_horizontal(cx - 7, cx - 3, c.y1 - 1, hueso);
  // Starts at cx + 4 where the left foot starts at cx - 7: with the end column exclusive, the feet
  // cover -7 to -4 and 4 to 7 and are mirror images.
  l.linea_horizontal(cx + 4, cx + 8, c.y1 - 1, hueso);
}

// Niches of stacked skulls, three rows.
void craneos(lienzo& l, const caja& c) {
  bloque(l, c, PIZARRA, GRIS_OSCURO, NEGRO);
  for (int fila = 0; fila < 3; ++fila) {
    // Niches are 12 rows high on a pitch of 16, leaving four rows of stone between them. The third
    // ends at y0 + 48, so the box has to be taller than that; the row count does not follow its
    // height.
    const caja hueco_fila{c.x0 + 3, c.y0 + 4 + fila * 16, c.x1 - 3, c.y0 + 16 + fila * 16};
    l.rectangulo(hueco_fila, NEGRO);
    // The middle row starts three pixels further right so the skulls do not line up in columns.
    // The step of 8 is twice the radius, which packs them side by side.
    for (int x = hueco_fila.x0 + 4 + (fila % 2) * 3; x < hueco_fila.x1 - 3; x += 8) {
      const int y = hueco_fila.y1 - 6;
      l.circulo(x, y, 4, GRIS_CLARO);
      // The smaller light circle is moved up and left, leaving the grey one showing as shade at
      // the lower right.
      l.circulo(x - 1, y - 1, 3, NIEBLA);
      l.punto(x - 2, y, NEGRO);
      l.punto(x + 1, y, NEGRO);
      l.linea_horizontal(x - 1, x + 2, y + 3, GRIS_MEDIO);
    }
  }
}

// ---- Storage

// The storeroom's shelves: two uprights and four boards; the clutter is painted on top.
void estanteria(lienzo& l, const caja& c) {
  // Darkens the wall behind the shelves first, so the boards and uprights painted next keep their
  // full colours.
  l.oscurece({c.x0 + 2, c.y0, c.x1 - 2, c.y1}, 0.5f);
  // The upper heights are fixed and unevenly spaced, while the last board follows the bottom edge.
  // Whatever is placed on the shelves has to use these same offsets, and the box must be taller
  // than 59 for the last board to clear the one at 56.
  for (const int y : {c.y0, c.y0 + 23, c.y0 + 40, c.y0 + 56, c.y1 - 3}) bloque(l, {c.x0, y, c.x1, y + 3}, MADERA, ARENA, TIERRA);
  // Uprights come after the boards so that they cover the board ends.
  for (const int x : {c.x0, c.x1 - 3}) bloque(l, {x, c.y0, x + 3, c.y1}, TIERRA, MADERA, TIERRA_OSCURA);
}

void barril(lienzo& l, const caja& c) {
  sombra_en_suelo(l, c);
  l.rellena(c, [&](int x, int) {
    // Maps the column to -1 at the left edge and 1 at the right to shade the barrel as a cylinder.
    // In a box 21 wide, column 6 gives -0.4 and the light wood, column 12 gives 0.2 and the middle
    // tone, column 19 gives 0.9 and the dark edge. The width must be more than 1, or the division
    // is by zero.
    const float u = static_cast<float>(x - c.x0) / static_cast<float>(c.ancho() - 1) * 2.f - 1.f;
    const tono base = std::fabs(u) > 0.7f ? TIERRA_OSCURA : u < -0.2f ? MADERA : TIERRA;
    // Each fifth column is a dark seam between staves, whatever its shade. Both branches are
    // converted to sf::Color so that the conditional has a single type.
    return (x - c.x0) % 5 == 0 ? sf::Color(TIERRA_OSCURA) : sf::Color(base);
  });
  for (const int y : {c.y0 + 3, c.y1 - 5}) l.rectangulo({c.x0, y, c.x1, y + 2}, GRIS_OSCURO);
  // The lid is painted last, over the top of the staves.
  l.elipse(centro_x(c), c.y0 + 1, c.ancho() / 2 - 1, 2, TIERRA);
}

void cajas(lienzo& l, const caja& c) {
  // The upper crate ends and the lower left one begins on this row, which makes the one rest on
  // the other.
  const int medio = c.y0 + c.alto() / 2;
  const auto caja_madera = [&](const caja& k) {
    bloque(l, k, MADERA, ARENA, TIERRA_OSCURA);
    l.linea(k.x0 + 1, k.y0 + 1, k.x1 - 2, k.y1 - 2, TIERRA);
    l.linea(k.x1 - 2, k.y0 + 1, k.x0 + 1, k.y1 - 2, TIERRA);
    // The inner frame goes over the ends of the two diagonal braces.
    l.marco(k.encoge(1), TIERRA);
  };
  sombra_en_suelo(l, c);
  caja_madera({c.x0, medio, c.x0 + c.ancho() * 3 / 5, c.y1});
  // The lower crates overlap by a fifth of the width, and this one, painted later and starting
  // four rows lower, appears in front. In a box 40 wide the left one covers 0 to 24, this one 16
  // to 40, and the top one 4 to 24.
  caja_madera({c.x0 + c.ancho() * 2 / 5, medio + 4, c.x1, c.y1});
  caja_madera({c.x0 + 4, c.y0, c.x0 + c.ancho() / 2 + 4, medio});
}

void baul(lienzo& l, const caja& c) {
  sombra_en_suelo(l, c);
  bloque(l, c, TIERRA, MADERA, TIERRA_OSCURA);
  l.elipse(centro_x(c), c.y0 + 2, c.ancho() / 2, 3, MADERA);
  // The iron bands follow the rounded lid in the painting order so that they run across it as well
  // as the body.
  for (const int x : {c.x0 + 4, c.x1 - 6}) l.rectangulo({x, c.y0, x + 2, c.y1}, GRIS_OSCURO);
  l.rectangulo({centro_x(c) - 2, c.y0 + 6, centro_x(c) + 2, c.y0 + 10}, OCRE);
}

// A cobweb spun across a ceiling corner.
void telarana(lienzo& l, const caja& c) {
  const int cx = c.x0 + c.ancho() / 2, cy = c.y0;
  for (int i = 0; i <= 6; ++i) {
    // Seven threads fan out from the top middle of the box, from 0.3 to 2.82 radians. That is
    // nearly symmetrical about straight down, and the sines are positive, so no thread rises above
    // the box's top.
    const float a = 0.3f + static_cast<float>(i) * 0.42f;
    l.linea(cx, cy, cx + static_cast<int>(std::cos(a) * c.ancho() / 2), cy + static_cast<int>(std::sin(a) * c.alto()), GRIS_MEDIO);
  }
  // Rings join neighbouring threads with straight segments, six for seven threads. The starting
  // angle and the 0.42 step must match the loop above, or the corners leave the threads.
  for (int r = 5; r < c.alto(); r += 6)
    for (int i = 0; i < 6; ++i) {
      const float a = 0.3f + static_cast<float>(i) * 0.42f, b = a + 0.42f;
      // The same fraction applies to both axes, since sin * r equals sin * alto * k. With a height
      // of 20 and r = 5, k is 0.25 and the corners sit a quarter of the way along the threads. A
      // height of zero never gets here, because the outer loop does not run.
      const float k = static_cast<float>(r) / static_cast<float>(c.alto());
      l.linea(cx + static_cast<int>(std::cos(a) * c.ancho() / 2 * k), cy + static_cast<int>(std::sin(a) * r),
              cx + static_cast<int>(std::cos(b) * c.ancho() / 2 * k), cy + static_cast<int>(std::sin(b) * r), GRIS_OSCURO);
    }
}

// ---- Kitchen and dining room

// A kitchen range: two rings on top, an oven door with a window and knobs.
void cocina(lienzo& l, const caja& c) {
  sombra_en_suelo(l, c);
  // The body starts four rows down to leave room for the dark hob painted next.
  bloque(l, {c.x0, c.y0 + 4, c.x1, c.y1}, BLANCO, NIEBLA, GRIS_MEDIO);
  l.rectangulo({c.x0, c.y0, c.x1, c.y0 + 4}, GRIS_OSCURO);
  l.linea_horizontal(c.x0, c.x1, c.y0, GRIS_MEDIO);
  // The rings are centred 14 pixels from the sides. The pot further down spans x1 - 22 to x1 - 7
  // so that it stands over the right one; move them together.
  for (const int x : {c.x0 + 14, c.x1 - 14}) {
    l.elipse(x, c.y0 + 1, 8, 1, CARBON);
    l.linea_horizontal(x - 6, x + 7, c.y0 + 1, ROJO);
  }
  const caja horno{c.x0 + 5, c.y0 + 12, c.x1 - 5, c.y1 - 4};
  l.marco(horno, GRIS_MEDIO);
  // The window must follow the frame, and the line below it lies one pixel inside the dark area.
  l.rectangulo(horno.encoge(4), NOCHE);
  l.linea_horizontal(horno.x0 + 5, horno.x1 - 5, horno.y0 + 5, GRIS_OSCURO);
  l.rectangulo({horno.x0 + 4, horno.y0 + 1, horno.x1 - 4, horno.y0 + 3}, GRIS_CLARO);  // handle
  for (int x = c.x0 + 8; x < c.x1 - 6; x += 10) l.circulo(x, c.y0 + 8, 1, NEGRO);
  // the pot on the back ring, for the splashes above
  l.rectangulo({c.x1 - 22, c.y0 - 8, c.x1 - 7, c.y0}, GRIS_MEDIO);
  // The rim is two pixels wider than the pot on either side. The pot stands on the hob and so
  // reaches eight rows above the box.
  l.linea_horizontal(c.x1 - 24, c.x1 - 5, c.y0 - 8, GRIS_CLARO);
}

// The drinks dispenser: a tall machine with three taps over a drip tray.
void dispensador(lienzo& l, const caja& c) {
  // The offsets here are fixed for a narrow, tall machine: the last tap ends at x0 + 21 and the
  // lower panel starts at y0 + 68, so a smaller box would put parts outside it or turn that panel
  // inside out.
  sombra_en_suelo(l, c);
  bloque(l, c, GRIS_CLARO, NIEBLA, GRIS_MEDIO);
  const caja panel{c.x0 + 3, c.y0 + 4, c.x1 - 3, c.y0 + 30};
  l.rectangulo(panel, MARINO);
  for (int i = 0; i < 3; ++i) {
    const tono sabor = i == 0 ? ROJO : i == 1 ? OCRE : VERDE;
    // Labels are five rows high on a pitch of 8. The third ends at panel.y0 + 23, inside the 26
    // rows of the panel.
    l.rectangulo({panel.x0 + 2, panel.y0 + 2 + i * 8, panel.x1 - 2, panel.y0 + 7 + i * 8}, sabor);
  }
  for (int i = 0; i < 3; ++i) {
    const int x = c.x0 + 4 + i * 7;
    l.rectangulo({x, c.y0 + 40, x + 3, c.y0 + 46}, GRIS_OSCURO);
    l.punto(x + 1, c.y0 + 46, CIAN_CLARO);
  }
  l.rectangulo({c.x0 + 2, c.y0 + 60, c.x1 - 2, c.y0 + 63}, PIZARRA);  // drip tray
  l.rectangulo({c.x0 + 3, c.y0 + 68, c.x1 - 3, c.y1 - 4}, GRIS_MEDIO);
}

// The self-service counter: a steel top and a front of panels.
void mostrador(lienzo& l, const caja& c) {
  l.rectangulo({c.x0, c.y0, c.x1, c.y0 + 3}, GRIS_CLARO);
  l.linea_horizontal(c.x0, c.x1, c.y0, NIEBLA);
  l.rectangulo({c.x0, c.y0 + 3, c.x1, c.y1}, GRIS_MEDIO);
  // Seams are counted from the left edge, so the last panel takes whatever width is left over.
  for (int x = c.x0; x < c.x1; x += 22) l.linea_vertical(x, c.y0 + 3, c.y1, PIZARRA);
  l.linea_horizontal(c.x0, c.x1, c.y1 - 1, PIZARRA);
  // This shadow lies wholly below the box and has the counter's exact width, unlike
  // sombra_en_suelo, which also spreads to the sides.
  l.oscurece({c.x0, c.y1, c.x1, c.y1 + 2}, 0.6f);
}

// A steel tray on the counter holding food: `a` the main colour, `b` the highlights.
void bandeja(lienzo& l, const caja& c, tono a, tono b, tono c_oscuro, bool trozos) {
  // The tray starts four rows below the box's top. The food is painted afterwards from y0 + 2, so
  // it heaps up over the rim.
  l.rectangulo({c.x0, c.y0 + 4, c.x1, c.y1}, GRIS_OSCURO);
  l.marco({c.x0, c.y0 + 4, c.x1, c.y1}, GRIS_CLARO);
  const unsigned s = semilla_de(c);
  // One piece for each three pixels of width, so a tray 30 wide gets 10 and the density stays the
  // same at other widths.
  for (int i = 0; i < c.ancho() / 3; ++i) {
    const int x = c.x0 + 2 + static_cast<int>(ruido(i, 1, s) * static_cast<float>(c.ancho() - 4));
    const int y = c.y0 + 2 + static_cast<int>(ruido(i, 2, s) * 5.f);
    // Draws 3 and 4 are separate from those for the position. If the noise is even, about 60% of
    // the pieces take the main colour and the rest split equally between the other two.
    const tono color = ruido(i, 3, s) < 0.6f ? a : ruido(i, 4, s) < 0.5f ? b : c_oscuro;
    if (trozos)
      l.elipse(x, y + 2, 3, 2, color);
    else
      l.rectangulo({x, y, x + 2, y + 3}, color);
  }
}

// A big steaming stew pot with handles.
void olla(lienzo& l, const caja& c) {
  // The body leaves four pixels on either side for the handles and nine rows above for the steam.
  const caja cuerpo{c.x0 + 4, c.y0 + 9, c.x1 - 4, c.y1};
  bloque(l, cuerpo, GRIS_MEDIO, GRIS_CLARO, PIZARRA);
  l.elipse(centro_x(c), cuerpo.y0, cuerpo.ancho() / 2, 2, GRIS_CLARO);
  l.elipse(centro_x(c), cuerpo.y0, cuerpo.ancho() / 2 - 2, 1, MARRON);
  for (const int x : {c.x0, c.x1 - 4}) l.rectangulo({x, cuerpo.y0 + 3, x + 4, cuerpo.y0 + 6}, PIZARRA);
  for (int i = 0; i < 3; ++i) {  // steam
    const int x = c.x0 + 12 + i * 9;
    // The cast cuts the sine's swing of 1.5 to -1, 0 or 1 pixel, a wave repeating about every
    // eight rows. The phase comes from the absolute y, so it changes with the pot's place in the
    // picture.
    for (int y = c.y0; y < cuerpo.y0 - 1; ++y) l.punto(x + static_cast<int>(std::sin(static_cast<float>(y) * 0.8f) * 1.5f), y, NIEBLA);
  }
}

void papelera(lienzo& l, const caja& c) {
  sombra_en_suelo(l, c);
  l.poligono({{c.x0, c.y0 + 2}, {c.x1, c.y0 + 2}, {c.x1 - 3, c.y1}, {c.x0 + 3, c.y1}}, VERDE_OSCURO);
  // The bin narrows towards its base, so the ribs lean one pixel towards the middle to follow its
  // sides.
  for (int x = c.x0 + 3; x < c.x1 - 2; x += 4) l.linea(x, c.y0 + 3, x + (x < centro_x(c) ? 1 : -1), c.y1 - 1, MUSGO);
  l.rectangulo({c.x0 - 1, c.y0, c.x1 + 1, c.y0 + 3}, MUSGO);
  // The rubbish shows above the rim, and so above the box's top.
  l.elipse(centro_x(c) - 3, c.y0 - 1, 4, 2, BLANCO);  // crumpled paper
  l.punto(centro_x(c) + 4, c.y0 - 1, OCRE);
}

// ---- Offices

void escritorio(lienzo& l, const caja& c) {
  sombra_en_suelo(l, c);
  bloque(l, {c.x0, c.y0, c.x1, c.y0 + 4}, MADERA, ARENA, TIERRA_OSCURA);
  // Legs go before the drawers, which hide the far right leg and one column of the near one.
  patas(l, c, c.y0 + 4, TIERRA_OSCURA);
  const caja cajonera{c.x1 - 28, c.y0 + 4, c.x1 - 2, c.y1};
  bloque(l, cajonera, TIERRA, MADERA, TIERRA_OSCURA);
  // The number of drawers follows the height: with 26 rows under the top they start at 2, 9 and
  // 16, giving three, each six high with a one-row gap.
  for (int y = cajonera.y0 + 2; y < cajonera.y1 - 4; y += 7) {
    l.marco({cajonera.x0 + 2, y, cajonera.x1 - 2, y + 6}, TIERRA_OSCURA);
    l.rectangulo({centro_x(cajonera) - 2, y + 2, centro_x(cajonera) + 2, y + 3}, OCRE);
  }
}

// An old personal computer: beige monitor with a green screen on a boxy base.
void ordenador(lienzo& l, const caja& c) {
  const caja monitor{c.x0 + 4, c.y0, c.x1 - 4, c.y0 + 15};
  bloque(l, monitor, CREMA, BLANCO, ARENA);
  l.rectangulo(monitor.encoge(3), NOCHE);
  // Uneven line lengths imitate text: 4, 7 or 10 pixels depending on the absolute y modulo 3. Rows
  // 12, 14 and 16, for example, give 4, 10 and 7.
  for (int y = monitor.y0 + 4; y < monitor.y1 - 4; y += 2) l.linea_horizontal(monitor.x0 + 4, monitor.x0 + 8 + (y % 3) * 3, y, VERDE_CLARO);
  bloque(l, {c.x0, c.y0 + 15, c.x1, c.y1 - 1}, CREMA, BLANCO, ARENA);
  l.rectangulo({c.x0 + 3, c.y0 + 17, c.x0 + 12, c.y0 + 19}, CARBON);  // the disk drive
  l.punto(c.x1 - 4, c.y0 + 18, ROJO);
}

void impresora(lienzo& l, const caja& c) {
  bloque(l, {c.x0, c.y0 + 3, c.x1, c.y1}, CREMA, BLANCO, ARENA);
  // The sheet overlaps the body's first row and is painted after it, so it seems to come out of
  // the machine.
  l.rectangulo({c.x0 + 4, c.y0, c.x1 - 4, c.y0 + 4}, BLANCO);  // paper
  l.linea_horizontal(c.x0 + 6, c.x1 - 6, c.y0 + 1, GRIS_MEDIO);
  l.rectangulo({c.x0 + 3, c.y0 + 5, c.x1 - 3, c.y0 + 7}, CARBON);
  l.punto(c.x1 - 3, c.y1 - 3, VERDE_CLARO);
}

void cactus(lienzo& l, const caja& c) {
  const int cx = centro_x(c);
  l.poligono({{c.x0 + 2, c.y1 - 6}, {c.x1 - 2, c.y1 - 6}, {c.x1 - 4, c.y1}, {c.x0 + 4, c.y1}}, TEJA);
  l.rectangulo({cx - 2, c.y0 + 2, cx + 3, c.y1 - 6}, VERDE);
  l.elipse(cx, c.y0 + 2, 2, 2, VERDE);
  l.rectangulo({cx - 5, c.y0 + 6, cx - 2, c.y0 + 8}, VERDE);
  // Each arm is a short horizontal piece with an upright at its outer end. The right one sits two
  // rows lower so the plant is not symmetrical.
  l.rectangulo({cx - 5, c.y0 + 3, cx - 3, c.y0 + 8}, VERDE);
  l.rectangulo({cx + 3, c.y0 + 8, cx + 6, c.y0 + 10}, VERDE);
  l.rectangulo({cx + 4, c.y0 + 5, cx + 6, c.y0 + 10}, VERDE);
  l.linea_vertical(cx + 2, c.y0 + 1, c.y1 - 6, VERDE_OSCURO);
  for (int y = c.y0 + 2; y < c.y1 - 6; y += 2) l.punto(cx - 3 + (y % 4 == 0 ? 0 : 6), y, BLANCO);  // spines
  l.punto(cx, c.y0 - 1, MAGENTA_CLARO);
}

// A portable radio cassette: handle and aerial on top, two speakers and the dial.
void radio(lienzo& l, const caja& c) {
  // The body leaves the top 24 rows for the aerial, handle and knob box. Those are placed from the
  // left edge up to x0 + 55, so the box must be at least that wide.
  const caja cuerpo{c.x0, c.y0 + 24, c.x1, c.y1};
  l.linea(c.x0 + 36, cuerpo.y0, c.x0 + 46, c.y0, GRIS_CLARO);       // aerial
  // The frame runs one row into the body, which is painted later and hides its lower edge.
  l.marco({c.x0 + 24, c.y0 + 16, c.x0 + 40, cuerpo.y0 + 1}, GRIS_OSCURO);  // handle
  l.rectangulo({c.x0 + 49, c.y0 + 16, c.x0 + 55, cuerpo.y0}, GRIS_OSCURO);  // the knob box
  l.punto(c.x0 + 51, c.y0 + 19, ROJO);
  bloque(l, cuerpo, GRIS_OSCURO, GRIS_MEDIO, CARBON);
  for (const int x : {cuerpo.x0 + 8, cuerpo.x1 - 9}) {
    l.circulo(x, cuerpo.y0 + 8, 6, NEGRO);
    l.circulo(x, cuerpo.y0 + 8, 3, PIZARRA);
  }
  l.rectangulo({centro_x(cuerpo) - 8, cuerpo.y0 + 3, centro_x(cuerpo) + 8, cuerpo.y0 + 7}, OCRE);
  l.linea_vertical(centro_x(cuerpo) - 2, cuerpo.y0 + 3, cuerpo.y0 + 7, ROJO);
  l.rectangulo({centro_x(cuerpo) - 6, cuerpo.y0 + 9, centro_x(cuerpo) + 6, cuerpo.y0 + 13}, CARBON);
}

void cafetera(lienzo& l, const caja& c) {
  bloque(l, {c.x0, c.y0, c.x1, c.y0 + 4}, CARBON, GRIS_OSCURO, NEGRO);
  l.rectangulo({c.x1 - 4, c.y0 + 4, c.x1, c.y1}, CARBON);
  l.rectangulo({c.x0 + 1, c.y0 + 6, c.x1 - 5, c.y1}, MARINO);  // the glass jug
  // The coffee is inset one pixel and starts two rows below the jug's top, so a border of glass
  // stays visible around it.
  l.rectangulo({c.x0 + 2, c.y0 + 8, c.x1 - 6, c.y1 - 1}, TIERRA_OSCURA);
  l.punto(c.x0 + 2, c.y0 + 7, CELESTE);
  l.punto(c.x1 - 2, c.y0 + 6, ROJO_CLARO);
}

void mesa(lienzo& l, const caja& c) {
  sombra_en_suelo(l, c);
  bloque(l, {c.x0, c.y0, c.x1, c.y0 + 3}, MADERA, ARENA, TIERRA_OSCURA);
  // The legs start on the row where the top ends; change the 3 in both calls together.
  patas(l, c, c.y0 + 3, TIERRA);
}

void maquina_escribir(lienzo& l, const caja& c) {
  l.rectangulo({c.x0 + 2, c.y0, c.x1 - 2, c.y0 + 4}, BLANCO);  // the sheet
  l.linea_horizontal(c.x0 + 3, c.x1 - 3, c.y0 + 2, GRIS_MEDIO);
  l.rectangulo({c.x0, c.y0 + 4, c.x1, c.y0 + 7}, CARBON);      // the platen
  l.punto(c.x0, c.y0 + 5, GRIS_CLARO);
  bloque(l, {c.x0, c.y0 + 7, c.x1, c.y1}, VERDE_OSCURO, MUSGO, NEGRO);
  for (int f = 0; f < 3; ++f)
    for (int x = c.x0 + 2 + f; x < c.x1 - 2; x += 2) l.punto(x, c.y0 + 10 + f * 2, GRIS_CLARO);
}

// A glass carboy of glowing green liquid.
void garrafa(lienzo& l, const caja& c) {
  const int cx = centro_x(c);
  sombra_en_suelo(l, c);
  l.rectangulo({cx - 3, c.y0, cx + 3, c.y0 + 6}, GRIS_MEDIO);  // neck
  l.rectangulo({cx - 4, c.y0, cx + 4, c.y0 + 2}, TIERRA);      // cork
  // The centre at 3/5 and the radius of 2/5 make the belly end at the bottom edge: with a height
  // of 40, centre 24 plus radius 16.
  l.elipse(cx, c.y0 + c.alto() * 3 / 5, c.ancho() / 2, c.alto() * 2 / 5, VERDE_OSCURO);
  // Each inner ellipse drops two rows and loses four of radius, so the glow gathers low down. With
  // a height of 40 the three tops are at 8, 14 and 20 and the bottoms at 40, 38 and 36. The height
  // must be well over 20 to leave the innermost a positive radius.
  l.elipse(cx, c.y0 + c.alto() * 3 / 5 + 2, c.ancho() / 2 - 2, c.alto() * 2 / 5 - 4, VERDE);
  l.elipse(cx, c.y0 + c.alto() * 3 / 5 + 4, c.ancho() / 2 - 4, c.alto() * 2 / 5 - 8, VERDE_CLARO);
  l.linea_vertical(cx - c.ancho() / 2 + 3, c.y0 + c.alto() / 2, c.y0 + c.alto() * 4 / 5, BLANCO);
  for (int i = 0; i < 3; ++i) l.punto(cx - 3 + i * 3, c.y0 + c.alto() / 2 + i * 4, AMARILLO);  // bubbles
}

// ---- Cells and washrooms

void cama(lienzo& l, const caja& c) {
  sombra_en_suelo(l, c);
  bloque(l, {c.x0, c.y0, c.x0 + 4, c.y1}, GRIS_OSCURO, GRIS_MEDIO, CARBON);  // head
  // The foot starts ten rows lower than the head, which tells the two ends apart.
  bloque(l, {c.x1 - 4, c.y0 + 10, c.x1, c.y1}, GRIS_OSCURO, GRIS_MEDIO, CARBON);
  const caja colchon{c.x0 + 4, c.y0 + 12, c.x1 - 4, c.y0 + 20};
  bloque(l, colchon, MARINO, CELESTE, NOCHE_CLARA);  // the blanket
  // Painted after the blanket because it overlaps its first two rows.
  l.rectangulo({c.x0 + 5, c.y0 + 9, c.x0 + 18, c.y0 + 14}, BLANCO);  // the pillow
  l.rectangulo({c.x0 + 4, c.y0 + 20, c.x1 - 4, c.y0 + 22}, GRIS_OSCURO);
  for (const int x : {c.x0 + 6, c.x1 - 8}) l.rectangulo({x, c.y0 + 22, x + 2, c.y1}, GRIS_OSCURO);
}

// A small washbasin on a pedestal (the mirror above it is a picture of its own).
void lavabo(lienzo& l, const caja& c) {
  l.elipse(centro_x(c), c.y0 + 3, c.ancho() / 2, 3, BLANCO);
  l.elipse(centro_x(c), c.y0 + 3, c.ancho() / 2 - 3, 1, GRIS_CLARO);
  l.rectangulo({c.x0 + 3, c.y0 + 4, c.x1 - 3, c.y0 + 8}, NIEBLA);
  l.rectangulo({centro_x(c) - 3, c.y0 + 8, centro_x(c) + 3, c.y1}, NIEBLA);
  l.linea_vertical(centro_x(c) + 2, c.y0 + 8, c.y1, GRIS_MEDIO);
  // The tap rises three rows above the box, so the wall just over the basin must be left free for
  // it.
  l.rectangulo({centro_x(c) - 1, c.y0 - 3, centro_x(c) + 1, c.y0}, GRIS_MEDIO);  // the tap
}

// A toilet with its cistern high on the wall and a pull chain.
void vater(lienzo& l, const caja& c) {
  const int cx = centro_x(c);
  bloque(l, {c.x0 + 4, c.y0, c.x1 - 4, c.y0 + 10}, BLANCO, BLANCO, GRIS_CLARO);
  l.linea_vertical(c.x1 - 6, c.y0 + 10, c.y0 + 30, GRIS_MEDIO);
  l.rectangulo({c.x1 - 7, c.y0 + 30, c.x1 - 4, c.y0 + 33}, GRIS_OSCURO);
  // The pipe stops at y1 - 18, inside the bowl's ellipse that starts at y1 - 20, so the bowl
  // painted later hides its end.
  l.rectangulo({cx - 1, c.y0 + 10, cx + 2, c.y1 - 18}, GRIS_CLARO);  // the pipe down
  sombra_en_suelo(l, {c.x0 + 4, c.y0, c.x1 - 4, c.y1});
  l.elipse(cx, c.y1 - 16, c.ancho() / 2 - 2, 4, BLANCO);
  l.elipse(cx, c.y1 - 16, c.ancho() / 2 - 5, 2, CELESTE);
  // Starts one row below the water's lowest point at y1 - 14, so the pedestal joins the bowl
  // without covering the water.
  l.poligono({{c.x0 + 4, c.y1 - 13}, {c.x1 - 4, c.y1 - 13}, {cx + 5, c.y1}, {cx - 5, c.y1}}, BLANCO);
  l.linea_vertical(cx + 4, c.y1 - 12, c.y1, GRIS_CLARO);
}

// A row of steel lockers, each with vents and a handle.
void taquillas(lienzo& l, const caja& c) {
  // Only whole lockers are painted: a box 70 wide gets three and leaves four pixels of wall at the
  // right. The shadow below still spans the full width, so widths should be multiples of 22.
  for (int x = c.x0; x + 22 <= c.x1; x += 22) {
    const caja t{x, c.y0, x + 22, c.y1};
    bloque(l, t, GRIS_MEDIO, GRIS_CLARO, PIZARRA);
    for (int y = t.y0 + 4; y < t.y0 + 12; y += 2) l.linea_horizontal(t.x0 + 5, t.x1 - 5, y, PIZARRA);
    l.rectangulo({t.x1 - 6, t.y0 + 24, t.x1 - 4, t.y0 + 30}, GRIS_OSCURO);
    l.marco({t.x0 + 6, t.y1 - 12, t.x1 - 6, t.y1 - 6}, PIZARRA);
  }
  l.oscurece({c.x0, c.y1, c.x1, c.y1 + 2}, 0.6f);
}

// A wooden bench on iron legs.
void banco(lienzo& l, const caja& c) {
  sombra_en_suelo(l, c);
  bloque(l, {c.x0, c.y0, c.x1, c.y0 + 5}, MADERA, ARENA, TIERRA_OSCURA);
  l.linea_horizontal(c.x0 + 1, c.x1 - 1, c.y0 + 2, TIERRA);
  patas(l, c, c.y0 + 5, GRIS_OSCURO);
}

// ---- Machines

// The control cabinet of the pipe room: dials, lamps and a row of buttons.
void botonera(lienzo& l, const caja& c) {
  sombra_en_suelo(l, c);
  bloque(l, c, VERDE_AGUA, CELESTE, VERDE_OSCURO);
  for (int i = 0; i < 2; ++i) {
    const int x = c.x0 + 12 + i * 24, y = c.y0 + 11;
    l.circulo(x, y, 6, GRIS_OSCURO);
    l.circulo(x, y, 5, BLANCO);
    // The sign flips with i, so the left needle leans right and the right one leans left.
    l.linea(x, y, x + 3 - i * 6, y - 3, ROJO);
  }
  l.rectangulo({c.x0 + 11, c.y0 + 23, c.x0 + 39, c.y0 + 35}, CARBON);
  for (int i = 0; i < 4; ++i) {  // the buttons
    // Four buttons five wide on a pitch of six run from x0 + 13 to x0 + 36, inside the dark plate
    // painted before them.
    const caja b = caja::de(c.x0 + 13 + i * 6, c.y0 + 25, 5, 6);
    l.rectangulo(b, i == 0 ? ROJO : i == 1 ? AMARILLO : i == 2 ? VERDE_CLARO : AZUL_CLARO);
    l.linea_horizontal(b.x0, b.x1, b.y0, BLANCO);
  }
  for (int y = c.y0 + 42; y < c.y1 - 4; y += 3) l.linea_horizontal(c.x0 + 6, c.x1 - 6, y, VERDE_OSCURO);
}

// The big pump of the pipe room: a tank, a motor with a flywheel and gauges.
void maquina_grande(lienzo& l, const caja& c) {
  sombra_en_suelo(l, c);
  const caja tanque{c.x0 + 2, c.y0 + 2, c.x0 + 36, c.y1 - 8};
  bloque(l, tanque, GRIS_MEDIO, GRIS_CLARO, PIZARRA);
  for (int y = tanque.y0 + 8; y < tanque.y1; y += 14) l.linea_horizontal(tanque.x0, tanque.x1, y, GRIS_OSCURO);
  l.circulo(centro_x(tanque), tanque.y0 + 18, 6, BLANCO);
  l.linea(centro_x(tanque), tanque.y0 + 18, centro_x(tanque) + 4, tanque.y0 + 15, ROJO);
  // The motor starts at x0 + 23, inside the tank that ends at x0 + 36, and is painted later so
  // that it stands in front.
  const caja motor{c.x0 + 23, c.y0 + 32, c.x1 - 2, c.y1 - 8};
  bloque(l, motor, MARINO, CELESTE, NOCHE_CLARA);
  l.circulo(motor.x1 - 16, motor.y0 + 18, 12, GRIS_OSCURO);
  l.circulo(motor.x1 - 16, motor.y0 + 18, 9, GRIS_MEDIO);
  l.circulo(motor.x1 - 16, motor.y0 + 18, 3, CARBON);
  for (int i = 0; i < 4; ++i) l.punto(motor.x0 + 4 + i * 4, motor.y0 + 4, i % 2 ? AMARILLO : ROJO_CLARO);
  // The plinth goes last: it starts two rows above the bottoms of the tank and motor and covers
  // them, so both appear seated in it.
  bloque(l, {c.x0, c.y1 - 10, c.x1, c.y1}, GRIS_OSCURO, GRIS_MEDIO, CARBON);  // the plinth
}

// The machinery by the valve: gear wheels, a belt and a pressure gauge.
void maquinaria(lienzo& l, const caja& c) {
  sombra_en_suelo(l, c);
  bloque(l, {c.x0 + 2, c.y0 + 4, c.x1, c.y1}, GRIS_OSCURO, GRIS_MEDIO, CARBON);
  const auto engranaje = [&](int x, int y, int r) {
    for (int i = 0; i < 10; ++i) {
      // Ten teeth at 0.628 radians make one full turn. Their centres lie on the wheel's rim, so
      // once the disc covers their inner halves they stick out by about two pixels.
      const float a = static_cast<float>(i) * 0.628f;
      l.circulo(x + static_cast<int>(std::cos(a) * r), y + static_cast<int>(std::sin(a) * r), 2, OCRE);
    }
    l.circulo(x, y, r, OCRE);
    l.circulo(x, y, r - 3, MARRON);
    l.circulo(x, y, 2, CARBON);
  };
  engranaje(c.x0 + 16, c.y0 + 22, 9);
  engranaje(c.x0 + 38, c.y0 + 30, 6);
  // The belt joins the wheels' tops, 22 - 9 = 13 and 30 - 6 = 24, and the next line joins their
  // bottoms, 31 and 36. Moving or resizing a wheel means working these ends out again.
  l.linea(c.x0 + 16, c.y0 + 13, c.x0 + 38, c.y0 + 24, NEGRO);
  l.linea(c.x0 + 16, c.y0 + 31, c.x0 + 38, c.y0 + 36, NEGRO);
  l.rectangulo({c.x0 + 13, c.y0, c.x0 + 23, c.y0 + 4}, GRIS_MEDIO);  // the chimney on top
  l.circulo(c.x1 - 10, c.y0 + 14, 5, BLANCO);
  l.linea(c.x1 - 10, c.y0 + 14, c.x1 - 7, c.y0 + 11, ROJO);
  for (int y = c.y1 - 14; y < c.y1 - 3; y += 3) l.linea_horizontal(c.x0 + 6, c.x1 - 6, y, CARBON);
}

// The workbench of the cellar: a thick top with a vice, tools hanging under it.
void banco_trabajo(lienzo& l, const caja& c) {
  sombra_en_suelo(l, c);
  bloque(l, {c.x0, c.y0, c.x1, c.y0 + 5}, MADERA, ARENA, TIERRA_OSCURA);
  patas(l, c, c.y0 + 5, TIERRA);
  l.rectangulo({c.x0 + 4, c.y0 + 18, c.x1 - 4, c.y0 + 21}, TIERRA);  // lower shelf
  // The vice and the oil can stand on the top, so they reach up to six rows above the box.
  bloque(l, {c.x0 + 2, c.y0 - 6, c.x0 + 12, c.y0}, GRIS_OSCURO, GRIS_MEDIO, CARBON);  // the vice
  l.rectangulo({c.x0 + 12, c.y0 - 4, c.x0 + 18, c.y0 - 2}, GRIS_MEDIO);
  l.rectangulo({c.x1 - 20, c.y0 - 3, c.x1 - 8, c.y0}, ROJO);  // a can of oil
  // The toolbox starts on the row where the lower shelf ends, so it hangs beneath it.
  l.rectangulo({c.x0 + 30, c.y0 + 21, c.x0 + 44, c.y0 + 27}, GRIS_MEDIO);  // a toolbox below
}

// Pairs each kind of detail with its painter. The painters are local to this file, so a new one is
// reachable from outside only through a row here. The two trays use lambdas that capture nothing,
// because bandeja takes four arguments more than the common signature.
constexpr pintor_de_detalle PINTORES[]{
    {detalle_tipo::hueco_pulsador, hueco_pulsador},
    {detalle_tipo::alfombra_oso, alfombra_oso},
    {detalle_tipo::planta, planta},
    {detalle_tipo::esqueleto, esqueleto},
    {detalle_tipo::craneos, craneos},
    {detalle_tipo::estanteria, estanteria},
    {detalle_tipo::barril, barril},
    {detalle_tipo::cajas, cajas},
    {detalle_tipo::baul, baul},
    {detalle_tipo::telarana, telarana},
    {detalle_tipo::cocina, cocina},
    {detalle_tipo::dispensador, dispensador},
    {detalle_tipo::mostrador, mostrador},
    {detalle_tipo::carne, [](lienzo& l, const caja& c) { bandeja(l, c, TEJA, ROJO_CLARO, VINO, true); }},
    {detalle_tipo::verduras, [](lienzo& l, const caja& c) { bandeja(l, c, VERDE, VERDE_CLARO, OCRE, false); }},
    {detalle_tipo::olla, olla},
    {detalle_tipo::papelera, papelera},
    {detalle_tipo::escritorio, escritorio},
    {detalle_tipo::ordenador, ordenador},
    {detalle_tipo::impresora, impresora},
    {detalle_tipo::cactus, cactus},
    {detalle_tipo::radio, radio},
    {detalle_tipo::cafetera, cafetera},
    {detalle_tipo::mesa, mesa},
    {detalle_tipo::maquina_escribir, maquina_escribir},
    {detalle_tipo::garrafa, garrafa},
    {detalle_tipo::cama, cama},
    {detalle_tipo::lavabo, lavabo},
    {detalle_tipo::vater, vater},
    {detalle_tipo::taquillas, taquillas},
    {detalle_tipo::banco, banco},
    {detalle_tipo::botonera, botonera},
    {detalle_tipo::maquina_grande, maquina_grande},
    {detalle_tipo::maquinaria, maquinaria},
    {detalle_tipo::banco_trabajo, banco_trabajo},
};

}  // namespace

// Returns a view, not a copy; the table has static storage, so the span stays valid for the whole
// run.
std::span<const pintor_de_detalle> pintores_muebles() { return PINTORES; }

}  // namespace genera::mundo
