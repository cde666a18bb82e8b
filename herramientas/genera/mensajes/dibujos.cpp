// The small illustrations beside the messages' words. Each is drawn on a small canvas (most
// 24 by 24), outlined in black like a sticker and shown twice as big, so that they all share
// one chunky look. Shared shapes (bottles, people, pipes, signs) take parameters; the table at
// the end says what each illustration is made of.
#include <algorithm>
#include <array>
#include <cmath>
#include <functional>

#include "herramientas/genera/comun/numeros.hpp"
#include "herramientas/genera/mensajes/piezas.hpp"

namespace genera::mensajes {

namespace {

using namespace paleta;
using color = sf::Color;

// A box with a lit top edge and a shaded bottom and right edge.
void bloque(lienzo& l, int x, int y, int w, int h, color c) {
  // The right edge is painted last, so the top-right corner ends up dark, not light. Small boxes
  // are nearly all edge: at 3 by 2, as the keypad's keys are, the top row gives two light pixels
  // and one dark, the bottom row is dark, and the plain colour c does not show at all.
  r(l, x, y, w, h, c);
  r(l, x, y, w, 1, mas_claro(c));
  r(l, x, y + h - 1, w, 1, mas_oscuro(c));
  r(l, x + w - 1, y, 1, h, mas_oscuro(c));
}

// ---- shared shapes ----

// A bottle standing on y + h: its glass, the liquid up to `nivel` (0 to 1) and a label.
void botella(lienzo& l, int x, int y, int w, int h, color vidrio, color liquido, float nivel, color etiqueta,
             color tapon) {
  // Everything derives from the outer box. With w = 12 at x = 6, the neck is 4 wide and cx is 12,
  // so the cap takes columns 9 to 14 and the neck 10 to 13, both centred on the body's 6 to 17.
  // The glint's height is h - 9, so h must be at least 10; the callers use 18 to 22.
  const int cuello = w / 3, cx = x + w / 2;
  r(l, cx - cuello / 2 - 1, y, cuello + 2, 2, tapon);
  r(l, cx - cuello / 2, y + 2, cuello, 3, vidrio);
  r(l, x + 1, y + 5, w - 2, 1, vidrio);
  r(l, x, y + 6, w, h - 6, vidrio);
  // The usable height is h - 7, and the cast drops the fraction: h = 21 and nivel = 0.8 give 14 ×
  // 0.8 = 11.2, so 11 rows. They are measured up from y + h - 1, which leaves the lowest row as
  // glass. A nivel of 0 gives zero rows, an empty bottle; one above 1 would climb past the
  // shoulder.
  const int alto_liquido = static_cast<int>(static_cast<float>(h - 7) * nivel);
  r(l, x + 1, y + h - 1 - alto_liquido, w - 2, alto_liquido, liquido);
  // The label goes over the liquid, so the two can overlap freely. A colour with zero alpha means
  // a bottle without one. For h = 21 it starts 10 rows down and is 21 / 4 + 1 = 6 rows high.
  if (etiqueta.a > 0) bloque(l, x, y + h / 2, w, h / 4 + 1, etiqueta);
  r(l, x + 1, y + 7, 1, h - 9, mas_claro(vidrio));  // the glint
}

// Chooses everything that belongs to the person whatever the mood: clothes, hair or cap, glasses,
// moustache and the tint of a resting mouth. A new value needs its own case in the hair switch of
// busto, and without a branch in the clothes' conditions it falls through to the last colours
// there.
enum class quien { einstein, melonia, pistacho, vigilante, jefe };
// Chooses what changes with the mood: skin tint, eyes, brows and mouth. normal and pensativo have
// no case in the mouth's switch and share its default; pensativo differs by its eyes, drawn as
// two-pixel dashes.
enum class gesto { normal, sed, enfado, sonrisa, pensativo };

// Head and shoulders of a person, the chin at y + 15, on a 24-wide canvas centred on cx.
void busto(lienzo& l, int cx, int y, quien q, gesto g = gesto::normal) {
  // Layers go from back to front: shoulders, neck, head, hair or cap, then the features. The
  // shoulders span cx - 9 to cx + 9 and end at row y + 23, so cx = 12 and y = 0 use columns 3 to
  // 21 and the last row of a 24 by 24 canvas. Callers that restyle a bust paint over it afterwards
  // and depend on these offsets.
  const bool uniforme = q == quien::vigilante || q == quien::jefe;
  const tono ropa = uniforme ? MARINO : q == quien::einstein ? NIEBLA : q == quien::melonia ? OCRE : VERDE_AGUA;
  const tono raya = q == quien::einstein ? PIZARRA : q == quien::melonia ? MARRON : VERDE_OSCURO;
  // Shoulders, striped for the prisoners.
  r(l, cx - 8, y + 16, 17, 8, ropa);
  r(l, cx - 9, y + 18, 19, 6, ropa);
  // The stripes fall on rows y + 18 and y + 21, the two steps of three below y + 24. Uniforms take
  // the other branch and get buttons in place of stripes.
  if (!uniforme)
    for (int fy = y + 18; fy < y + 24; fy += 3) r(l, cx - 9, fy, 19, 1, raya);
  else {
    p(l, cx - 5, y + 19, OCRE);  // the uniform's buttons and badge
    p(l, cx, y + 20, OCRE);
    p(l, cx, y + 22, OCRE);
  }
  // Painted before the head, whose ellipse reaches down to row y + 15, so the chin covers the
  // neck's upper rows and just the part below it shows.
  r(l, cx - 1, y + 14, 3, 3, mas_oscuro(PIEL));  // the neck
  // The head.
  const color piel = g == gesto::enfado ? color(ROJO_CLARO) : color(PIEL);
  // The two single pixels at cx - 6 and cx + 6 are the ears, one column outside the ellipse's
  // radius of 5. They share its colour, so an angry face reddens ears and all, while the neck
  // keeps its ordinary shade.
  l.elipse(cx, y + 9, 5, 6, piel);
  p(l, cx - 6, y + 9, piel);
  p(l, cx + 6, y + 9, piel);
  // Hair and hats behind the face's features.
  switch (q) {
    case quien::einstein:
      l.elipse(cx, y + 3, 6, 3, BLANCO);
      // Loose tufts as offsets from (cx, y): three on each side and two on top. The top pair sits
      // at y - 1, one row above the bust's own origin, which matters when choosing y: a poster
      // places the bust at y = 1, so its tufts land on row 0.
      for (const auto& [dx, dy] : std::array<std::pair<int, int>, 8>{{{-7, 3}, {-8, 5}, {-7, 7}, {7, 3}, {8, 5}, {7, 7}, {-3, -1}, {3, -1}}})
        p(l, cx + dx, y + dy, BLANCO);
      r(l, cx - 7, y + 4, 2, 4, BLANCO);
      r(l, cx + 6, y + 4, 2, 4, BLANCO);
      break;
    case quien::melonia:
      l.elipse(cx, y + 4, 6, 4, TEJA);
      r(l, cx - 7, y + 4, 3, 12, TEJA);
      r(l, cx + 5, y + 4, 3, 12, TEJA);
      r(l, cx - 4, y + 4, 3, 2, TEJA);  // the fringe
      break;
    case quien::pistacho:
      r(l, cx - 6, y + 5, 2, 5, TIERRA);
      r(l, cx + 5, y + 5, 2, 5, TIERRA);
      // There is no hair ellipse in this case, so the bare top of the head shows between the two
      // side strips; this lighter row lies on its upper edge.
      r(l, cx - 3, y + 3, 7, 1, mas_claro(PIEL));  // the shiny crown
      break;
    case quien::vigilante:
    case quien::jefe:
      r(l, cx - 6, y + 1, 13, 4, MARINO);
      r(l, cx - 7, y + 5, 15, 1, NOCHE);  // the visor
      r(l, cx - 1, y + 2, 3, 2, q == quien::jefe ? color(AMARILLO) : color(OCRE));
      // The band goes on row y, just above the cap, which begins at y + 1. The chief's cap is
      // therefore one row taller than a guard's, besides having a brighter badge.
      if (q == quien::jefe) r(l, cx - 6, y + 0, 13, 1, AMARILLO);
      break;
  }
  // The face.
  const int ojo_y = y + 9;
  // The dashes grow outwards from the usual eye positions: cx - 3 and cx - 2 on the left, cx + 2
  // and cx + 3 on the right. Their inner ends stay on the same columns as the round eyes, so the
  // gap over the nose does not change.
  if (g == gesto::pensativo) {
    r(l, cx - 3, ojo_y, 2, 1, NEGRO);
    r(l, cx + 2, ojo_y, 2, 1, NEGRO);
  } else {
    p(l, cx - 2, ojo_y, NEGRO);
    p(l, cx + 2, ojo_y, NEGRO);
  }
  // Each brow is two pixels on a diagonal, high on the outside (two rows above the eye) and low
  // towards the nose (one row above), which is what makes the face frown.
  if (g == gesto::enfado) {
    p(l, cx - 3, ojo_y - 2, NEGRO), p(l, cx - 2, ojo_y - 1, NEGRO);
    p(l, cx + 3, ojo_y - 2, NEGRO), p(l, cx + 2, ojo_y - 1, NEGRO);
  }
  // Each frame is 4 by 3, leaving a hole two pixels wide and one high on the eyes' row. The left
  // hole covers cx - 3 and cx - 2 and the right one cx + 2 and cx + 3, so the eyes stay visible
  // inside. Moving the eyes means moving the frames too.
  if (q == quien::pistacho) {  // the glasses
    l.marco(caja::de(cx - 4, ojo_y - 1, 4, 3), NEGRO);
    l.marco(caja::de(cx + 1, ojo_y - 1, 4, 3), NEGRO);
  }
  // The moustache takes row y + 12 and the mouth starts at y + 13, directly below. With no blank
  // row between them, either one moved by a row would cover the other.
  const bool bigote = q == quien::einstein || q == quien::vigilante || q == quien::jefe;
  if (bigote) r(l, cx - 3, y + 12, 7, 1, q == quien::einstein ? color(BLANCO) : color(NEGRO));
  const int boca = y + 13;
  // Mouths are placed from boca, so they follow the bust. In the smile the corners stay on that
  // row and the middle three pixels drop one row; the thirsty mouth adds a tongue below it and
  // sweat beside the forehead.
  switch (g) {
    case gesto::sed:
      r(l, cx - 1, boca, 3, 1, NEGRO);
      r(l, cx, boca + 1, 2, 2, ROJO_CLARO);  // the tongue out
      r(l, cx + 6, y + 4, 2, 3, CIAN_CLARO);  // a drop of sweat
      p(l, cx + 6, y + 3, CIAN_CLARO);
      break;
    case gesto::enfado: r(l, cx - 2, boca, 5, 1, NEGRO); break;
    case gesto::sonrisa:
      p(l, cx - 2, boca, NEGRO), r(l, cx - 1, boca + 1, 3, 1, NEGRO), p(l, cx + 2, boca, NEGRO);
      break;
    default: r(l, cx - 1, boca, 3, 1, q == quien::melonia ? color(ROJO) : color(mas_oscuro(PIEL)));
  }
}

// The cat Wilson's head and paws: a ginger tabby.
void gato(lienzo& l, int cx, int y, bool contento) {
  // The body comes first so that the head, ears and face lie over it; the paws come last, over the
  // body's lower edge. The ears' tips are at y - 1, so y must be at least 1 to keep them on the
  // canvas, and that is what the callers pass.
  l.elipse(cx, y + 16, 8, 6, OCRE);  // the body
  l.elipse(cx, y + 8, 7, 6, OCRE);
  l.poligono({{cx - 7, y + 6}, {cx - 6, y - 1}, {cx - 2, y + 3}}, OCRE);
  l.poligono({{cx + 7, y + 6}, {cx + 6, y - 1}, {cx + 2, y + 3}}, OCRE);
  p(l, cx - 5, y + 2, ROJO_CLARO), p(l, cx + 5, y + 2, ROJO_CLARO);
  for (int dx : {-3, 0, 3}) r(l, cx + dx, y + 2, 1, 3, MARRON);  // the stripes
  // The mood is all in the eyes. A contented cat gets two solid black 2 by 2 squares. Otherwise
  // the squares are green and the following line puts one black pupil in the upper right pixel of
  // each, at cx - 3 and cx + 4, so both look the same way.
  r(l, cx - 4, y + 8, 2, 2, contento ? color(NEGRO) : color(VERDE_CLARO));
  r(l, cx + 3, y + 8, 2, 2, contento ? color(NEGRO) : color(VERDE_CLARO));
  if (!contento) p(l, cx - 3, y + 8, NEGRO), p(l, cx + 4, y + 8, NEGRO);
  p(l, cx, y + 10, ROJO_CLARO);
  r(l, cx - 1, y + 11, 3, 1, MARRON);
  for (int dy : {10, 12}) {  // whiskers
    r(l, cx - 10, y + dy, 4, 1, NIEBLA);
    r(l, cx + 7, y + dy, 4, 1, NIEBLA);
  }
  r(l, cx - 6, y + 20, 4, 2, CREMA);
  r(l, cx + 3, y + 20, 4, 2, CREMA);
}

// A length of grey pipe, with a crack and drops when broken.
void tubo(lienzo& l, int largo, bool roto) {
  // Centres the pipe on column 12 of a 24-wide canvas. A length of 20 starts at x = 2, and its
  // collars, one pixel beyond each end, cover columns 1 to 3 and 20 to 22, leaving a column free
  // on each side for the outline. A longer pipe would lose that margin.
  const int x = 12 - largo / 2;
  r(l, x, 9, largo, 6, GRIS_MEDIO);
  r(l, x, 9, largo, 1, NIEBLA);
  r(l, x, 10, largo, 1, GRIS_CLARO);
  r(l, x, 14, largo, 1, GRIS_OSCURO);
  bloque(l, x - 1, 8, 3, 8, GRIS_CLARO);
  bloque(l, x + largo - 2, 8, 3, 8, GRIS_CLARO);
  // Whole and broken pipes share all the drawing above, so the pairs in the table match in shape
  // for the same length. The crack and the drops hang from column 12, the pipe's middle, whatever
  // its length.
  if (!roto) return;
  const int cx = 12;
  l.linea(cx - 1, 9, cx + 1, 12, NEGRO);
  l.linea(cx + 1, 12, cx, 14, NEGRO);
  for (int gy : {17, 21}) {
    r(l, cx, gy, 1, 2, CIAN_CLARO);
    p(l, cx, gy + 2, AZUL_CLARO);
  }
}

// A round valve wheel on its pipe; when open, water runs out of the tap.
void llave_paso(lienzo& l, int abierta) {
  // `abierta` has three states: negative is the bare valve, 1 adds a spout with a running stream,
  // and 0 adds the spout with a single drop. Any other positive value looks like 0, since the test
  // is for exactly 1.
  r(l, 0, 14, 24, 5, GRIS_MEDIO);
  r(l, 0, 14, 24, 1, GRIS_CLARO);
  r(l, 10, 10, 4, 5, GRIS_OSCURO);
  l.circulo(12, 8, 7, ROJO);
  // Hollows the red disc into a wheel. It has to follow the disc and the stem and come before the
  // spokes, because the hole clears whatever lies in that circle: spokes drawn earlier would
  // vanish, and the stem keeps just what falls outside it.
  l.circulo(12, 8, 5, sf::Color::Transparent);
  l.circulo(12, 8, 5, ROJO, false);
  r(l, 11, 2, 2, 13, ROJO);
  r(l, 6, 7, 13, 2, ROJO);
  l.circulo(12, 8, 1, GRIS_CLARO);
  if (abierta < 0) return;
  r(l, 19, 19, 3, 2, GRIS_MEDIO);
  if (abierta == 1) r(l, 20, 21, 1, 3, CIAN_CLARO);
  else p(l, 20, 22, CIAN_CLARO);
}

// A framed picture on the wall: `pinta` fills the inside box.
void cuadro(lienzo& l, caja c, color marco, const std::function<void(lienzo&, caja)>& pinta) {
  // Fills the whole box with the frame's colour and then lays the dark rim, the lit line and the
  // cream ground over it, so the order cannot change. `pinta` runs last, after the frame is
  // complete.
  r(l, c.x0, c.y0, c.ancho(), c.alto(), marco);
  l.marco(c, mas_oscuro(marco));
  l.linea_horizontal(c.x0 + 1, c.x1 - 1, c.y0 + 1, mas_claro(marco));
  // The painter receives this inner box, but in the canvas's own coordinates, not from a fresh (0,
  // 0). Some callers compute from it and others ignore it and use fixed positions; those fixed
  // positions have to be revised if the frame passed in changes.
  const caja dentro = c.encoge(2);
  r(l, dentro.x0, dentro.y0, dentro.ancho(), dentro.alto(), CREMA);
  pinta(l, dentro);
}

// A poster pinned by its corners, with a person on it (the joke posters).
void poster(lienzo& l, color fondo, const std::function<void(lienzo&)>& persona) {
  // The sheet covers columns 2 to 21 and rows 1 to 23. `persona` gets the whole canvas, with
  // nothing to clip it to the sheet, so each figure must keep to those limits by its own
  // coordinates.
  r(l, 2, 1, 20, 23, fondo);
  persona(l);
  // The pins sit on the sheet's four corner pixels and are painted after the person, so that
  // clothes or shoulders reaching a corner do not hide them.
  for (int x : {2, 21}) p(l, x, 1, GRIS_CLARO), p(l, x, 23, GRIS_CLARO);
}

// A toilet seen from the front; `estado` 0 broken, 1 dry, 2 busy.
void vater(lienzo& l, int estado) {
  // The common part stays inside columns 4 to 19 and rows 2 to 22. The additions below keep off
  // the canvas's border too, which dibujo insists on for the three toilets: paint on row 0 or 23,
  // or on column 0 or 23, would make it throw.
  bloque(l, 6, 2, 12, 8, BLANCO);   // the cistern
  r(l, 4, 11, 16, 3, NIEBLA);       // the seat
  l.elipse(12, 15, 7, 4, BLANCO);   // the bowl
  r(l, 8, 18, 8, 4, BLANCO);
  r(l, 7, 21, 10, 2, NIEBLA);
  // The crack is drawn before the tape, so its upper end disappears under the yellow band and it
  // seems to run out from below. Any value other than 0 and 1 is treated as busy.
  if (estado == 0) {
    l.linea(8, 4, 11, 8, NEGRO), l.linea(11, 8, 10, 13, NEGRO);  // a crack
    bloque(l, 2, 1, 20, 5, AMARILLO);  // a warning tape
    for (int x = 4; x < 20; x += 4) r(l, x, 2, 2, 3, NEGRO);
  } else if (estado == 1) {
    // A sand-coloured patch inside the bowl stands for the missing water.
    l.elipse(12, 14, 4, 2, ARENA);  // dry
    r(l, 19, 4, 3, 1, GRIS_MEDIO);
  } else {
    r(l, 2, 1, 20, 6, ROJO);
    escribe_texto(l, 3, 1, "WC", BLANCO, tipo_letra::pequena);
    r(l, 14, 2, 7, 4, BLANCO);
  }
}

// A person-sized sign: a red circle crossed out.
void prohibido(lienzo& l) {
  l.circulo(12, 12, 11, ROJO);
  l.circulo(12, 12, 8, BLANCO);
  l.linea(5, 5, 19, 19, ROJO);
  l.linea(6, 5, 19, 18, ROJO);
  l.linea(5, 6, 18, 19, ROJO);
}

// A keypad: green tick or red cross on its little screen.
void teclado(lienzo& l, bool bien) {
  // Screen and mark change together with `bien`: dark green with a bright tick, or dark red with a
  // cross. The mark has to stay within the screen's rows, 3 to 7.
  bloque(l, 4, 1, 16, 22, GRIS_CLARO);
  r(l, 6, 3, 12, 5, bien ? color(VERDE_OSCURO) : color(VINO));
  if (bien) l.linea(9, 5, 10, 6, VERDE_CLARO), l.linea(10, 6, 14, 3, VERDE_CLARO);
  else l.linea(10, 3, 14, 6, ROJO_CLARO), l.linea(10, 6, 14, 3, ROJO_CLARO);
  // Keys are 3 by 2 on steps of 4 and 3, so one pixel of casing separates them. Columns start at
  // 6, 10 and 14 and rows at 10, 13, 16 and 19; the last key ends at row 20, above the casing's
  // shaded bottom on row 22.
  for (int fy = 0; fy < 4; ++fy)
    for (int fx = 0; fx < 3; ++fx) bloque(l, 6 + fx * 4, 10 + fy * 3, 3, 2, GRIS_OSCURO);
}

// A tin of sardines, closed or with its lid rolled back.
void lata(lienzo& l, bool abierta) {
  // Both versions share the rim and the inner ellipse, whose colour alone tells an open tin from a
  // shut one before the details go on. That keeps the two pictures aligned when one replaces the
  // other.
  l.elipse(12, 15, 10, 6, GRIS_CLARO);
  l.elipse(12, 14, 9, 5, abierta ? color(ARENA) : color(NIEBLA));
  if (abierta) {
    // The fish are centred on columns 8, 12 and 16 with a radius of 2, so neighbours just touch.
    // Each black pixel at row 11 is an eye, near the upper end of the body.
    for (int i = 0; i < 3; ++i) {  // three sardines
      l.elipse(8 + i * 4, 14, 2, 4, CELESTE);
      p(l, 8 + i * 4, 11, NEGRO);
    }
    l.linea(3, 10, 10, 4, GRIS_CLARO);  // the lid rolled up
    l.elipse(10, 5, 3, 2, GRIS_MEDIO);
  } else {
    r(l, 5, 12, 14, 4, AZUL);
    escribe_texto(l, 6, 9, "SAR", AMARILLO, tipo_letra::pequena);
    l.circulo(19, 9, 2, GRIS_MEDIO, false);  // the key ring
  }
}

// The remote control, with its batteries when `pilas`.
void mando(lienzo& l, bool pilas) {
  // The red light at (11, 3) belongs to both versions. With batteries a green one appears next to
  // it at (12, 3) rather than in its place.
  bloque(l, 8, 2, 8, 21, CARBON);
  p(l, 11, 3, ROJO_CLARO);
  r(l, 10, 6, 4, 3, ROJO);
  for (int fy = 0; fy < 3; ++fy)
    for (int fx = 0; fx < 2; ++fx) r(l, 10 + fx * 3, 11 + fy * 3, 2, 2, GRIS_CLARO);
  if (pilas) {
    // Three parallel rays step one column right and two rows down each time: (18, 2) to (21, 0),
    // then (19, 4) to (22, 2), then (20, 6) to (23, 4), which is the canvas's last column.
    for (int i = 0; i < 3; ++i) l.linea(18 + i, 2 + i * 2, 21 + i, 0 + i * 2, AMARILLO);  // it works
    p(l, 12, 3, VERDE_CLARO);
  }
}

// A torch, its beam lit when `encendida`.
void linterna(lienzo& l, bool encendida) {
  // The beam goes first because it starts at column 17, the last column of the torch's head.
  // Painting the head afterwards covers that edge, and the light seems to come out of the lens.
  if (encendida) l.poligono({{17, 8}, {24, 1}, {24, 23}, {17, 16}}, AMARILLO);
  bloque(l, 1, 8, 12, 8, ROJO);
  r(l, 1, 10, 12, 1, ROJO_CLARO);
  bloque(l, 12, 6, 6, 12, GRIS_CLARO);
  r(l, 17, 7, 1, 10, encendida ? color(BLANCO) : color(GRIS_OSCURO));
  r(l, 5, 7, 3, 1, NEGRO);  // the switch
  r(l, 1, 9, 1, 6, GRIS_OSCURO);
}

// A guard's bust with a thing beside it (the guard refusals).
void guardia_con(lienzo& l, gesto g, const std::function<void(lienzo&)>& cosa) {
  // The guard moves from column 12 to 9, so his shoulders end at column 18 and leave room on the
  // right. The object is painted after him on the same canvas, so one that starts at column 15
  // overlaps his shoulder and looks nearer.
  busto(l, 9, 0, quien::vigilante, g);
  cosa(l);
}

// ---- the table ----

struct receta {
  // The key that busca compares, exact and case-sensitive. It is a view, not a copy, so it has to
  // refer to text that outlives the table; the string literals used here do.
  std::string_view nombre;
  int ancho, alto;   // the small canvas
  bool contorno;     // outlined like a sticker (scenes filling their canvas are not)
  // Receives a canvas of exactly ancho × alto, before any outline or enlargement. Coordinates are
  // in those small pixels: in a 24 by 24 drawing, 0 to 23 in both directions.
  std::function<void(lienzo&)> pinta;
};

// Builds the table on the first call and returns the same one from then on. As it is const and
// never grows, the pointers busca takes into it stay valid while the program runs. A new
// illustration needs just one more entry here.
const std::vector<receta>& recetas() {
  static const std::vector<receta> TABLA{
      // -- items --
      {"llave", 24, 24, true, [](lienzo& l) {
         l.circulo(7, 12, 5, OCRE);
         // Painting with Transparent clears pixels instead of adding colour, which is how rings
         // and notches are made throughout the table. The hole must come after the disc it
         // pierces, and as the outline is added later, it follows the hole's edge as well.
         l.circulo(7, 12, 2, sf::Color::Transparent);
         r(l, 11, 11, 11, 3, OCRE);
         r(l, 17, 14, 2, 3, OCRE), r(l, 20, 14, 2, 4, OCRE);
         r(l, 11, 11, 11, 1, AMARILLO);
       }},
      {"dvd", 24, 24, true, [](lienzo& l) {
         bloque(l, 2, 3, 14, 19, AZUL);
         escribe_texto(l, 3, 2, "DVD", BLANCO, tipo_letra::pequena);
         r(l, 4, 10, 10, 9, CELESTE);
         l.circulo(16, 13, 7, GRIS_CLARO);
         l.circulo(16, 13, 6, CIAN_CLARO);
         l.circulo(16, 13, 2, NOCHE);
         l.linea(12, 10, 14, 9, BLANCO);
       }},
      {"pila", 24, 24, true, [](lienzo& l) {
         bloque(l, 4, 6, 16, 14, ROJO);
         r(l, 4, 6, 16, 5, NEGRO);
         r(l, 7, 3, 3, 3, GRIS_CLARO), r(l, 14, 3, 3, 3, GRIS_CLARO);
         escribe_texto(l, 7, 10, "4.5V", AMARILLO, tipo_letra::pequena);
       }},
      {"moneda", 24, 24, true, [](lienzo& l) {
         l.circulo(12, 12, 9, OCRE);
         l.circulo(12, 12, 7, AMARILLO);
         l.circulo(12, 12, 7, OCRE, false);
         escribe_texto(l, 10, 7, "1", MARRON);
         p(l, 8, 7, BLANCO);
       }},
      {"lata", 24, 24, true, [](lienzo& l) { lata(l, false); }},
      {"lata_abierta", 24, 24, true, [](lienzo& l) { lata(l, true); }},
      {"pilas_aaa", 24, 24, true, [](lienzo& l) {
         for (int i = 0; i < 2; ++i) {
           bloque(l, 5 + i * 8, 4, 6, 17, i ? VERDE : AZUL_CLARO);
           r(l, 6 + i * 8, 2, 4, 2, GRIS_CLARO);
           r(l, 5 + i * 8, 16, 6, 5, GRIS_CLARO);
         }
       }},
      {"mando", 24, 24, true, [](lienzo& l) { mando(l, false); }},
      {"mando_pilas", 24, 24, true, [](lienzo& l) { mando(l, true); }},
      {"linterna", 24, 24, true, [](lienzo& l) { linterna(l, false); }},
      {"linterna_on", 24, 24, true, [](lienzo& l) { linterna(l, true); }},
      {"veneno", 24, 24, true, [](lienzo& l) {
         botella(l, 6, 2, 12, 21, VERDE_OSCURO, VERDE, 0.8f, CREMA, NEGRO);
         l.circulo(12, 14, 2, NEGRO);
         r(l, 11, 16, 3, 1, NEGRO);
       }},
      {"llave_inglesa", 24, 24, true, [](lienzo& l) {
         l.linea(5, 19, 16, 8, GRIS_CLARO);
         l.linea(6, 19, 17, 8, GRIS_CLARO);
         l.linea(5, 20, 16, 9, GRIS_MEDIO);
         l.circulo(18, 6, 4, GRIS_CLARO);
         // Clears the disc's upper right quarter, columns 18 to 21 and rows 2 to 5, to open the
         // spanner's jaw. Before the disc it would have no effect.
         r(l, 18, 2, 4, 4, sf::Color::Transparent);
         l.circulo(5, 20, 2, GRIS_CLARO);
       }},
      {"destornillador", 24, 24, true, [](lienzo& l) {
         l.linea(3, 21, 9, 15, ROJO), l.linea(4, 21, 10, 15, ROJO), l.linea(3, 20, 9, 14, ROJO);
         l.linea(4, 19, 9, 14, ROJO_CLARO);
         l.linea(10, 14, 20, 4, GRIS_CLARO), l.linea(11, 14, 21, 4, GRIS_MEDIO);
       }},
      {"matamoscas", 24, 24, true, [](lienzo& l) {
         r(l, 11, 12, 2, 12, MARRON);
         bloque(l, 5, 1, 14, 12, VERDE_CLARO);
         for (int i = 7; i < 18; i += 3) r(l, i, 2, 1, 10, VERDE);
         for (int j = 4; j < 12; j += 3) r(l, 6, j, 12, 1, VERDE);
       }},
      {"lupa", 24, 24, true, [](lienzo& l) {
         l.linea(14, 14, 21, 21, MARRON), l.linea(15, 14, 22, 21, MARRON), l.linea(14, 15, 21, 22, MARRON);
         l.circulo(9, 9, 7, GRIS_OSCURO);
         l.circulo(9, 9, 5, CELESTE);
         r(l, 6, 6, 2, 2, BLANCO);
       }},
      {"abrelatas", 24, 24, true, [](lienzo& l) {
         l.linea(2, 21, 11, 12, MADERA), l.linea(3, 21, 12, 12, MADERA), l.linea(2, 20, 11, 11, ARENA);
         l.linea(3, 22, 12, 13, MADERA);
         r(l, 11, 8, 4, 6, GRIS_CLARO);  // the blade with its hook
         l.poligono({{14, 8}, {21, 4}, {22, 7}, {17, 10}}, GRIS_CLARO);
         l.poligono({{20, 4}, {23, 2}, {23, 9}, {21, 8}}, GRIS_MEDIO);
         p(l, 12, 9, BLANCO);
       }},
      {"iman", 24, 24, true, [](lienzo& l) {
         l.circulo(12, 10, 8, ROJO);
         // Three steps turn a disc into a horseshoe: this hole makes a ring, the cleared rectangle
         // removes its lower half from row 10 down, and the two straight legs are then painted
         // back at columns 4 to 7 and 16 to 19. The pale tips go over the ends of the legs.
         l.circulo(12, 10, 4, sf::Color::Transparent);
         r(l, 4, 10, 16, 8, sf::Color::Transparent);
         r(l, 4, 10, 4, 8, ROJO), r(l, 16, 10, 4, 8, ROJO);
         r(l, 4, 16, 4, 3, GRIS_CLARO), r(l, 16, 16, 4, 3, GRIS_CLARO);
       }},
      {"iman_cuerda", 24, 24, true, [](lienzo& l) {
         l.linea(12, 0, 12, 6, ARENA);
         l.circulo(12, 12, 6, ROJO);
         l.circulo(12, 12, 3, sf::Color::Transparent);
         r(l, 6, 12, 13, 8, sf::Color::Transparent);
         r(l, 6, 12, 3, 7, ROJO), r(l, 15, 12, 3, 7, ROJO);
         r(l, 6, 18, 3, 3, GRIS_CLARO), r(l, 15, 18, 3, 3, GRIS_CLARO);
       }},
      {"cuerda", 24, 24, true, [](lienzo& l) {
         for (int i = 0; i < 3; ++i) l.elipse(12, 12, 9 - i * 3, 7 - i * 2, ARENA, false);
         l.linea(18, 16, 22, 22, ARENA);
         for (int x : {4, 12, 20}) p(l, x, 12, MARRON);  // the knots
       }},
      {"cordon", 24, 24, true, [](lienzo& l) {
         l.linea(2, 18, 8, 8, BLANCO), l.linea(8, 8, 14, 14, BLANCO), l.linea(14, 14, 20, 5, BLANCO);
         r(l, 1, 18, 2, 3, GRIS_CLARO), r(l, 20, 3, 2, 3, GRIS_CLARO);
       }},
      {"espejo", 24, 24, true, [](lienzo& l) {
         l.poligono({{5, 3}, {18, 2}, {20, 12}, {11, 22}, {4, 15}}, CELESTE);
         l.linea(7, 6, 10, 4, BLANCO), l.linea(7, 9, 13, 4, BLANCO);
         l.linea(5, 3, 18, 2, CIAN_CLARO);
       }},
      {"laxante", 24, 24, true, [](lienzo& l) {
         bloque(l, 3, 5, 18, 16, BLANCO);
         r(l, 3, 5, 18, 5, MAGENTA);
         escribe_texto(l, 5, 3, "LAX", BLANCO, tipo_letra::pequena);
         l.circulo(9, 15, 2, MAGENTA_CLARO), l.circulo(15, 15, 2, MAGENTA_CLARO);
         l.linea(16, 10, 20, 11, ROJO);
       }},
      {"agua", 24, 24, true, [](lienzo& l) { botella(l, 7, 1, 10, 22, CELESTE, CIAN_CLARO, 0.85f, AZUL_CLARO, AZUL); }},
      {"agua_laxante", 24, 24, true, [](lienzo& l) {
         // The same bottle as in "agua", moved from column 7 to column 4 so that the pills and the
         // plus fit on the right. Its size, colours and level repeat that entry's, so a change to
         // one needs the same change in the other.
         botella(l, 4, 1, 10, 22, CELESTE, CIAN_CLARO, 0.85f, AZUL_CLARO, AZUL);
         for (const auto& [x, y] : std::array<std::pair<int, int>, 3>{{{17, 8}, {20, 13}, {16, 17}}})
           l.circulo(x, y, 1, MAGENTA_CLARO);
         r(l, 15, 3, 6, 1, AMARILLO), r(l, 17, 1, 2, 5, AMARILLO);  // a plus: mixed in
       }},
      {"pala", 24, 24, true, [](lienzo& l) {
         l.linea(3, 3, 13, 13, MADERA), l.linea(4, 3, 14, 13, MADERA);
         r(l, 2, 2, 4, 2, MADERA);
         l.poligono({{12, 15}, {16, 11}, {22, 17}, {19, 22}, {14, 21}}, GRIS_CLARO);
         l.linea(16, 12, 21, 17, NIEBLA);
       }},
      {"tubo_1", 24, 24, true, [](lienzo& l) { tubo(l, 10, false); }},
      {"tubo_2", 24, 24, true, [](lienzo& l) { tubo(l, 15, false); }},
      {"tubo_3", 24, 24, true, [](lienzo& l) { tubo(l, 20, false); }},
      {"tubo_roto_1", 24, 24, true, [](lienzo& l) { tubo(l, 10, true); }},
      {"tubo_roto_2", 24, 24, true, [](lienzo& l) { tubo(l, 15, true); }},
      {"tubo_roto_3", 24, 24, true, [](lienzo& l) { tubo(l, 20, true); }},
      {"tubo_bien", 24, 24, true, [](lienzo& l) {
         tubo(l, 20, false);
         // The tick is two identical strokes one row apart, which makes it two pixels thick. It
         // begins at row 15, the bottom of the pipe's collars, and so overlaps the joint slightly.
         l.linea(7, 19, 10, 22, VERDE_CLARO), l.linea(10, 22, 17, 16, VERDE_CLARO);
         l.linea(7, 18, 10, 21, VERDE_CLARO), l.linea(10, 21, 17, 15, VERDE_CLARO);
       }},
      {"biberon", 24, 24, true, [](lienzo& l) {
         l.elipse(12, 3, 2, 3, ARENA);
         r(l, 8, 5, 8, 2, AZUL_CLARO);
         bloque(l, 7, 7, 10, 16, BLANCO);
         r(l, 8, 13, 8, 9, CREMA);
         for (int y = 9; y < 21; y += 3) r(l, 14, y, 2, 1, AZUL_CLARO);
       }},
      {"biberon_lupa", 24, 24, true, [](lienzo& l) {
         l.elipse(7, 3, 2, 3, ARENA);
         bloque(l, 2, 6, 10, 17, BLANCO);
         r(l, 3, 13, 8, 9, CREMA);
         l.linea(17, 16, 22, 21, MARRON), l.linea(18, 16, 23, 21, MARRON);
         l.circulo(13, 12, 6, GRIS_OSCURO);
         l.circulo(13, 12, 5, CELESTE);
         // The number is taken from con_numeros when the picture is drawn, so the baby's bottle
         // shows whatever value that gives and no digits are fixed here. The first two characters
         // go on the upper line and all the rest on the lower one. A text shorter than two
         // characters would make substr(2) throw std::out_of_range.
         const std::string clave = con_numeros("{CLAVE}");
         escribe_texto(l, 10, 5, clave.substr(0, 2), NOCHE, tipo_letra::pequena);
         escribe_texto(l, 10, 11, clave.substr(2), NOCHE, tipo_letra::pequena);
       }},
      // -- situations --
      {"candado", 24, 24, true, [](lienzo& l) {
         l.circulo(12, 8, 6, GRIS_CLARO);
         // The shackle is a ring with its lower half cleared and two short legs painted back, down
         // to row 10. The body starts on row 11, so the legs meet it without a gap; moving either
         // part means moving the other.
         l.circulo(12, 8, 3, sf::Color::Transparent);
         r(l, 6, 8, 13, 3, sf::Color::Transparent);
         r(l, 6, 8, 3, 3, GRIS_CLARO), r(l, 15, 8, 3, 3, GRIS_CLARO);
         bloque(l, 4, 11, 16, 12, OCRE);
         l.circulo(12, 15, 1, NEGRO);
         r(l, 12, 16, 1, 4, NEGRO);
       }},
      {"oscuridad", 24, 24, false, [](lienzo& l) {
         // The black fills the whole canvas, so the entry asks for no outline: there would be no
         // empty pixel around the art to hold one. The pupils sit two pixels in from the left of
         // each eye, at 8 and 16, so both look the same way.
         r(l, 0, 0, 24, 24, NEGRO);
         r(l, 6, 10, 4, 2, BLANCO), r(l, 14, 10, 4, 2, BLANCO);
         p(l, 8, 10, NEGRO), p(l, 16, 10, NEGRO);
         escribe_texto(l, 17, 12, "?", GRIS_OSCURO);
       }},
      {"mochila", 24, 24, true, [](lienzo& l) {
         l.elipse(12, 6, 5, 4, MARRON);
         // Hollows the strap's loop before the bag is painted. The bag begins at row 6 and covers
         // the loop's lower half, leaving a handle above it; the objects poking out are painted
         // after both and so cross the handle.
         l.elipse(12, 6, 3, 2, sf::Color::Transparent);
         bloque(l, 4, 6, 16, 17, MADERA);
         bloque(l, 6, 13, 12, 7, MARRON);
         r(l, 4, 6, 16, 5, MARRON);
         r(l, 11, 10, 2, 3, OCRE);
         r(l, 9, 2, 6, 4, ROJO);  // things sticking out: it is full
         r(l, 15, 1, 3, 5, AZUL_CLARO);
       }},
      {"rejilla", 24, 24, true, [](lienzo& l) {
         bloque(l, 1, 3, 22, 18, GRIS_MEDIO);
         // Six slots two pixels wide start at 4, 7, 10, 13, 16 and 19, with one pixel of metal
         // between them.
         for (int x = 4; x < 21; x += 3) r(l, x, 6, 2, 12, NEGRO);
         for (const auto& [x, y] : std::array<std::pair<int, int>, 4>{{{2, 4}, {21, 4}, {2, 19}, {21, 19}}}) {
           p(l, x, y, NIEBLA);
           // Each screw's dark pixel goes on the side facing the middle, so that it stays on the
           // plate: the one at column 2 darkens column 3, and the one at column 21 darkens column
           // 20.
           p(l, x + (x < 12 ? 1 : -1), y, GRIS_OSCURO);
         }
       }},
      {"llave_paso", 24, 24, true, [](lienzo& l) { llave_paso(l, -1); }},
      {"grifo_abierto", 24, 24, true, [](lienzo& l) { llave_paso(l, 1); }},
      {"grifo_cerrado", 24, 24, true, [](lienzo& l) { llave_paso(l, 0); }},
      {"einstein", 24, 24, true, [](lienzo& l) { busto(l, 12, 0, quien::einstein, gesto::sonrisa); }},
      {"uniforme", 24, 24, true, [](lienzo& l) {
         r(l, 11, 1, 2, 3, GRIS_CLARO);  // the hanger
         l.linea(4, 6, 12, 3, GRIS_CLARO), l.linea(12, 3, 20, 6, GRIS_CLARO);
         // Half a jacket on each side of column 12: the sleeves reach out to columns 2 and 22 and
         // end at row 12, and the body goes on down to row 23. The buttons lie on the axis of
         // symmetry.
         l.poligono({{4, 6}, {20, 6}, {22, 12}, {18, 12}, {18, 23}, {6, 23}, {6, 12}, {2, 12}}, MARINO);
         for (int y : {10, 14, 18}) p(l, 12, y, OCRE);
         r(l, 7, 9, 3, 2, OCRE);
       }},
      {"tele_apagada", 24, 24, true, [](lienzo& l) {
         bloque(l, 1, 3, 22, 17, MADERA);
         r(l, 3, 5, 14, 13, GRIS_OSCURO);
         r(l, 4, 6, 3, 2, GRIS_MEDIO);
         l.circulo(20, 8, 1, NEGRO), l.circulo(20, 13, 1, NEGRO);
         l.linea(7, 2, 4, 0, GRIS_CLARO), l.linea(15, 2, 18, 0, GRIS_CLARO);
         r(l, 4, 20, 3, 3, MARRON), r(l, 17, 20, 3, 3, MARRON);
       }},
      {"recreativa", 24, 24, true, [](lienzo& l) {
         bloque(l, 4, 1, 16, 23, MAGENTA);
         r(l, 6, 4, 12, 8, NOCHE);
         escribe_texto(l, 7, 4, "1UP", VERDE_CLARO, tipo_letra::pequena);
         r(l, 5, 13, 14, 3, CARBON);
         r(l, 8, 12, 1, 2, ROJO), p(l, 8, 11, ROJO_CLARO);
         r(l, 13, 13, 2, 1, AMARILLO);
         r(l, 10, 18, 4, 3, NEGRO);
         r(l, 11, 19, 2, 1, AMARILLO);  // the coin slot
       }},
      {"ventana", 24, 24, true, [](lienzo& l) {
         bloque(l, 2, 1, 20, 16, MADERA);
         r(l, 4, 3, 16, 12, CELESTE);
         r(l, 11, 3, 2, 12, MADERA);
         r(l, 4, 8, 16, 2, MADERA);
         p(l, 16, 21, AMARILLO), p(l, 15, 22, BLANCO), p(l, 17, 20, AMARILLO);  // something shines below
         r(l, 2, 17, 20, 1, GRIS_OSCURO);
       }},
      {"vigilante", 24, 24, true, [](lienzo& l) { busto(l, 12, 0, quien::vigilante, gesto::enfado); }},
      {"vigilante_sed", 24, 24, true, [](lienzo& l) { busto(l, 12, 0, quien::vigilante, gesto::sed); }},
      {"vigilante_tele", 24, 24, true, [](lienzo& l) {
         guardia_con(l, gesto::enfado, [](lienzo& t) {
           bloque(t, 15, 13, 9, 8, MADERA);
           r(t, 16, 14, 6, 6, GRIS_OSCURO);
           escribe_texto(t, 17, 9, "?", AMARILLO);
         });
       }},
      {"vigilante_banco", 24, 24, true, [](lienzo& l) {
         // This guard's object is a coin, two concentric circles, with the question mark above it.
         // The painter gets the full canvas as `t`, so its coordinates are not relative to the
         // guard.
         guardia_con(l, gesto::pensativo, [](lienzo& t) {
           t.circulo(19, 16, 4, OCRE);
           t.circulo(19, 16, 2, AMARILLO);
           escribe_texto(t, 17, 1, "?", AMARILLO);
         });
       }},
      {"jefe", 24, 24, true, [](lienzo& l) {
         busto(l, 9, 0, quien::jefe, gesto::pensativo);
         bloque(l, 15, 11, 9, 9, NIEBLA);  // his computer
         r(l, 16, 12, 7, 6, VERDE_OSCURO);
         r(l, 17, 13, 3, 1, VERDE_CLARO);
       }},
      {"gato", 24, 24, true, [](lienzo& l) { gato(l, 12, 1, false); }},
      {"gato_lata", 24, 24, true, [](lienzo& l) {
         gato(l, 9, 1, false);
         l.elipse(19, 20, 5, 3, GRIS_CLARO);
         r(l, 15, 19, 9, 2, AZUL);
       }},
      {"gato_lata_abierta", 24, 24, true, [](lienzo& l) {
         gato(l, 9, 1, true);
         // The tin stands where it does in "gato_lata", so the two pictures read as before and
         // after. Its sand-coloured inside replaces the blue label, and the cat gets its contented
         // eyes.
         l.elipse(19, 20, 5, 3, GRIS_CLARO);
         l.elipse(19, 19, 4, 2, ARENA);
         p(l, 17, 19, CELESTE), p(l, 20, 19, CELESTE);
         for (int i = 0; i < 3; ++i) p(l, 18 + i, 13 - i * 2, GRIS_CLARO);  // the smell rising
       }},
      {"vater_roto", 24, 24, true, [](lienzo& l) { vater(l, 0); }},
      {"vater_seco", 24, 24, true, [](lienzo& l) { vater(l, 1); }},
      {"vater_ocupado", 24, 24, true, [](lienzo& l) { vater(l, 2); }},
      {"escalera", 24, 24, true, [](lienzo& l) {
         r(l, 5, 0, 2, 24, MADERA), r(l, 17, 0, 2, 24, MADERA);
         // Rungs come every five rows from 2 to 22, two pixels thick, so the last one fills rows
         // 22 and 23, the bottom of the canvas.
         for (int y = 2; y < 24; y += 5) r(l, 7, y, 10, 2, ARENA);
         l.linea(2, 4, 22, 20, ROJO), l.linea(3, 4, 22, 19, ROJO);  // blocked
       }},
      {"pozo", 24, 24, true, [](lienzo& l) {
         l.elipse(12, 8, 10, 4, GRIS_MEDIO);
         l.elipse(12, 8, 7, 2, NEGRO);
         // The wall is painted after the opening and starts at row 8, the opening's middle row. It
         // covers the near half, so the dark shows just above the wall and the well is seen from
         // slightly above.
         r(l, 2, 8, 21, 13, GRIS_MEDIO);
         // Courses fall on rows 10, 13, 16 and 19. The step of three makes them alternately even
         // and odd, and y % 2 shifts the odd ones by three pixels, half a stone's pitch. With an
         // even step, all the courses would get the same shift and the joints would line up.
         for (int y = 10; y < 21; y += 3)
           for (int x = 2 + (y % 2) * 3; x < 22; x += 6) r(l, x, y, 5, 2, GRIS_CLARO);
         l.elipse(12, 20, 10, 3, GRIS_MEDIO);
         r(l, 10, 3, 5, 3, PIEL);  // someone already inside waving
         p(l, 11, 1, PIEL), p(l, 13, 1, PIEL);
       }},
      {"taquilla", 24, 24, true, [](lienzo& l) {
         bloque(l, 6, 1, 12, 22, GRIS_CLARO);
         for (int y = 4; y < 10; y += 2) r(l, 8, y, 8, 1, GRIS_OSCURO);
         r(l, 15, 12, 2, 3, GRIS_OSCURO);
         r(l, 0, 6, 5, 2, BLANCO), p(l, 2, 6, NEGRO), p(l, 3, 7, NEGRO);  // eyes watching
         r(l, 19, 6, 5, 2, BLANCO), p(l, 20, 6, NEGRO), p(l, 21, 7, NEGRO);
       }},
      {"prohibido", 24, 24, true, prohibido},
      {"calavera", 24, 24, true, [](lienzo& l) {
         l.circulo(12, 10, 9, BLANCO);
         r(l, 7, 15, 11, 6, BLANCO);
         l.circulo(8, 10, 2, NEGRO), l.circulo(16, 10, 2, NEGRO);
         l.poligono({{12, 13}, {13, 15}, {11, 15}}, NEGRO);
         for (int x = 8; x < 17; x += 2) r(l, x, 18, 1, 3, GRIS_MEDIO);  // the teeth
         r(l, 4, 6, 2, 3, NIEBLA);
       }},
      {"interrogacion", 24, 24, true, [](lienzo& l) {
         l.circulo(12, 12, 11, AZUL_CLARO);
         escribe_grande(l, 8, 0, "?", BLANCO, 2);
       }},
      {"armario", 24, 24, true, [](lienzo& l) {
         bloque(l, 3, 1, 18, 23, MADERA);
         r(l, 5, 3, 14, 19, TIERRA_OSCURA);
         // The shelves are at rows 7, 12 and 17. What stands on each is three rows high and starts
         // at y - 3, so it rests on the board. The step of three in x alternates even and odd
         // columns (6, 9, 12, 15), and with them blue and red.
         for (int y = 7; y < 22; y += 5) {
           r(l, 5, y, 14, 1, MADERA);
           for (int x = 6; x < 18; x += 3) r(l, x, y - 3, 2, 3, x % 2 ? ROJO : AZUL_CLARO);  // full shelves
         }
       }},
      {"teclado_mal", 24, 24, true, [](lienzo& l) { teclado(l, false); }},
      {"teclado_bien", 24, 24, true, [](lienzo& l) { teclado(l, true); }},
      {"disquete", 24, 24, true, [](lienzo& l) {
         bloque(l, 3, 3, 18, 18, AZUL);
         r(l, 7, 3, 10, 6, GRIS_CLARO);
         r(l, 13, 4, 2, 4, AZUL);
         bloque(l, 6, 12, 12, 9, BLANCO);
         r(l, 7, 14, 10, 1, AZUL_CLARO), r(l, 7, 17, 8, 1, AZUL_CLARO);
       }},
      {"trucos", 24, 24, true, [](lienzo& l) {
         // The key's lettering sits whole on its face, below the top edge's highlight.
         bloque(l, 1, 6, 22, 12, GRIS_CLARO);
         // Centres the word in columns 1 to 21, leaving out column 22, which bloque darkens as the
         // key's right edge. For a word 15 pixels wide the left margin is (21 - 15) / 2 = 3, and
         // it starts at column 4.
         escribe_texto(l, 1 + (21 - ancho_texto("Ctrl")) / 2, 7 - fila_mayusculas() + 1, "Ctrl", NOCHE);
         // Each point is the centre of a five-pixel cross, so it needs one free pixel on every
         // side. The positions avoid the key's rows, 6 to 17, even with the arms counted.
         for (const auto& [x, y] : std::array<std::pair<int, int>, 4>{{{4, 2}, {19, 3}, {12, 20}, {21, 20}}}) {
           p(l, x, y, AMARILLO), p(l, x - 1, y, AMARILLO), p(l, x + 1, y, AMARILLO), p(l, x, y - 1, AMARILLO),
               p(l, x, y + 1, AMARILLO);
         }
       }},
      {"musica", 24, 24, true, [](lienzo& l) {
         l.elipse(7, 18, 3, 2, AMARILLO), l.elipse(17, 16, 3, 2, AMARILLO);
         r(l, 9, 4, 2, 14, AMARILLO), r(l, 19, 2, 2, 14, AMARILLO);
         r(l, 9, 2, 12, 3, AMARILLO);
       }},
      {"sin_musica", 24, 24, true, [](lienzo& l) {
         l.elipse(7, 18, 3, 2, GRIS_CLARO), l.elipse(17, 16, 3, 2, GRIS_CLARO);
         r(l, 9, 4, 2, 14, GRIS_CLARO), r(l, 19, 2, 2, 14, GRIS_CLARO);
         r(l, 9, 2, 12, 3, GRIS_CLARO);
         l.linea(2, 2, 22, 22, ROJO), l.linea(3, 2, 22, 21, ROJO);
       }},
      {"pausa", 24, 24, true, [](lienzo& l) {
         l.circulo(12, 12, 10, CELESTE);
         r(l, 7, 7, 4, 11, BLANCO), r(l, 13, 7, 4, 11, BLANCO);
       }},
      {"tierra", 24, 24, true, [](lienzo& l) {
         l.elipse(12, 17, 11, 7, TIERRA);
         l.elipse(10, 14, 6, 4, MADERA);
         for (const auto& [x, y] : std::array<std::pair<int, int>, 4>{{{5, 18}, {15, 20}, {17, 14}, {9, 21}}})
           p(l, x, y, TIERRA_OSCURA), p(l, x + 1, y, GRIS_MEDIO);
         l.linea(17, 2, 21, 10, GRIS_OSCURO);         escribe_texto(l, 16, -1, "?", BLANCO);
       }},
      {"verja", 24, 24, true, [](lienzo& l) {
         // Bars two pixels wide stand at columns 2, 7, 12, 17 and 22, the last of them ending on
         // the canvas's right edge. The two pixels on top rise from left to right, which gives
         // each bar a slanted point.
         for (int x = 2; x < 24; x += 5) {
           r(l, x, 3, 2, 20, GRIS_CLARO);
           p(l, x, 2, GRIS_CLARO), p(l, x + 1, 1, GRIS_CLARO);
         }
         r(l, 0, 8, 24, 2, GRIS_MEDIO), r(l, 0, 18, 24, 2, GRIS_MEDIO);
         // A zigzag of three joined strokes, each starting where the one before ends. It goes
         // after the bars and rails so that it passes in front of them.
         l.linea(8, 11, 11, 14, AMARILLO), l.linea(11, 14, 9, 15, AMARILLO), l.linea(9, 15, 13, 18, AMARILLO);
       }},
      // -- things in the rooms --
      {"altavoces", 24, 24, true, [](lienzo& l) {
         for (int i = 0; i < 2; ++i) {
           bloque(l, 1 + i * 12, 3, 10, 18, CARBON);
           l.circulo(6 + i * 12, 8, 2, GRIS_MEDIO);
           l.circulo(6 + i * 12, 15, 3, GRIS_MEDIO);
           l.circulo(6 + i * 12, 15, 1, NEGRO);
         }
         r(l, 10, 0, 1, 3, AMARILLO), p(l, 11, 0, AMARILLO);
       }},
      {"zapatillas", 24, 24, true, [](lienzo& l) {
         // The second shoe is nine columns to the right and three rows higher. Its ellipse ends at
         // column 22 and the first one begins at column 1, so the border stays clear; dibujo
         // checks this drawing for it, and a larger shift or radius would make it throw.
         for (int i = 0; i < 2; ++i) {
           l.elipse(7 + i * 9, 17 - i * 3, 6, 3, BLANCO);
           r(l, 2 + i * 9, 18 - i * 3, 11, 2, GRIS_CLARO);
           l.linea(5 + i * 9, 15 - i * 3, 8 + i * 9, 15 - i * 3, ROJO);
         }
         for (int x : {5, 11, 17}) l.linea(x, 8, x + 2, 2, VERDE_CLARO);  // the stink
       }},
      {"cuadro_retrete", 24, 24, true, [](lienzo& l) {
         // The inner painter first covers the cream ground with sky blue, using the box it is
         // given, and then places the toilet by fixed canvas coordinates.
         cuadro(l, {1, 1, 23, 23}, OCRE, [](lienzo& t, caja c) {
           r(t, c.x0, c.y0, c.ancho(), c.alto(), CELESTE);
           t.elipse(12, 16, 5, 3, BLANCO);
           r(t, 8, 9, 8, 4, BLANCO);
           r(t, 10, 18, 4, 3, BLANCO);
         });
       }},
      {"esqueleto", 24, 24, true, [](lienzo& l) {
         l.circulo(12, 5, 4, BLANCO);
         r(l, 10, 4, 2, 2, NEGRO), r(l, 13, 4, 2, 2, NEGRO);
         r(l, 11, 8, 3, 1, NIEBLA);
         r(l, 11, 10, 2, 8, BLANCO);
         for (int y = 11; y < 17; y += 2) r(l, 8, y, 9, 1, NIEBLA);
         l.linea(9, 18, 7, 23, BLANCO), l.linea(14, 18, 16, 23, BLANCO);
         l.linea(8, 11, 4, 17, BLANCO), l.linea(16, 11, 20, 6, BLANCO);  // a wave
       }},
      {"piedras", 24, 24, true, [](lienzo& l) {
         l.elipse(7, 17, 6, 4, GRIS_MEDIO);
         l.elipse(17, 18, 5, 3, GRIS_CLARO);
         l.elipse(12, 12, 4, 3, PIZARRA);
         p(l, 5, 15, NIEBLA), p(l, 16, 16, BLANCO), p(l, 11, 10, GRIS_MEDIO);
       }},
      {"beicon", 24, 24, true, [](lienzo& l) {
         cuadro(l, {1, 1, 23, 23}, OCRE, [](lienzo& t, caja) {
           for (int i = 0; i < 4; ++i) {
             // Strips start every three rows, and each is two lines thick. The i % 2 terms swap
             // the ends: even strips fall by one row from left to right and odd ones rise by one,
             // so neighbours seem to wave. The colours alternate with the same parity.
             const int y = 6 + i * 3;
             t.linea(4, y + (i % 2), 19, y + 1 - (i % 2), i % 2 ? color(CREMA) : color(TEJA));
             t.linea(4, y + 1 + (i % 2), 19, y + 2 - (i % 2), i % 2 ? color(ROJO_CLARO) : color(TEJA));
           }
         });
       }},
      {"maquinaria", 24, 24, true, [](lienzo& l) {
         bloque(l, 1, 6, 22, 17, GRIS_MEDIO);
         l.circulo(7, 13, 4, GRIS_OSCURO), l.circulo(7, 13, 1, NIEBLA);
         l.circulo(16, 15, 3, GRIS_OSCURO), l.circulo(16, 15, 1, NIEBLA);
         r(l, 4, 2, 3, 4, GRIS_OSCURO);
         for (int i = 0; i < 3; ++i) l.circulo(6 + i * 2, 1 - i, 1, NIEBLA);  // steam
         r(l, 19, 8, 2, 2, ROJO_CLARO);
       }},
      {"planta", 24, 24, true, [](lienzo& l) {
         bloque(l, 7, 16, 10, 7, TEJA);
         for (const auto& [x, y] : std::array<std::pair<int, int>, 5>{{{12, 2}, {5, 6}, {19, 6}, {7, 12}, {17, 12}}}) {
           // All the stems leave from (12, 16), the top of the pot, and each leaf is painted after
           // its stem so that it covers the tip.
           l.linea(12, 16, x, y, VERDE);
           l.elipse(x, y, 2, 1, VERDE_CLARO);
         }
       }},
      {"pintada", 24, 24, false, [](lienzo& l) {
         r(l, 0, 0, 24, 24, NIEBLA);
         for (int y = 6; y < 24; y += 6) r(l, 0, y, 24, 1, GRIS_CLARO);  // the tiles' joints, between the lines
         // The words on the toilet wall, four lines of small capitals six rows apart.
         static constexpr std::array<std::pair<std::string_view, tono>, 4> LINEAS{
             {{"AQUÍ", AZUL_CLARO}, {"ESTUBO", ROJO}, {"PISTA-", MAGENTA}, {"CHO", MAGENTA}}};
         // Inside the loop the name `color` is the table's tone and hides the alias for sf::Color,
         // so a conversion written as color(...) would not compile here.
         for (int i = 0; i < 4; ++i) {
           const auto& [texto, color] = LINEAS[static_cast<std::size_t>(i)];
           const int ancho = ancho_texto(texto, tipo_letra::pequena);
           if (ancho > 24) throw fallo("La pintada no cabe en su dibujo");
           escribe_texto(l, (24 - ancho) / 2, 6 * i, texto, color, tipo_letra::pequena);
         }
       }},
      {"ordenador", 24, 24, true, [](lienzo& l) {
         bloque(l, 2, 1, 20, 15, NIEBLA);
         r(l, 4, 3, 16, 10, VERDE_OSCURO);
         // Lines of uneven length that look like text but come out the same each time: rows 4, 6,
         // 8 and 10 give (y × 7) % 9 = 1, 6, 2 and 7, hence widths of 4, 9, 5 and 10. The formula
         // cannot exceed 11, which from column 5 ends at 15, inside the screen.
         for (int y = 4; y < 12; y += 2) r(l, 5, y, 3 + (y * 7) % 9, 1, VERDE_CLARO);
         bloque(l, 0, 17, 24, 6, GRIS_CLARO);
         for (int x = 2; x < 22; x += 3) r(l, x, 19, 2, 1, GRIS_OSCURO);
       }},
      {"impresora", 24, 24, true, [](lienzo& l) {
         bloque(l, 6, 1, 12, 9, BLANCO);
         for (int y = 3; y < 9; y += 2) r(l, 8, y, 8, 1, GRIS_MEDIO);
         bloque(l, 1, 9, 22, 9, GRIS_CLARO);
         r(l, 4, 12, 16, 2, NEGRO);
         r(l, 18, 15, 3, 1, VERDE_CLARO);
         r(l, 3, 18, 18, 4, BLANCO);  // the folded paper
         for (int x = 4; x < 21; x += 4) p(l, x, 19, GRIS_MEDIO);
       }},
      {"piel_oso", 24, 24, true, [](lienzo& l) {
         l.elipse(12, 15, 9, 6, MARRON);
         for (const auto& [x, y] : std::array<std::pair<int, int>, 4>{{{3, 11}, {21, 11}, {4, 20}, {20, 20}}})
           l.circulo(x, y, 2, MARRON);
         l.circulo(12, 6, 5, MARRON);
         l.circulo(8, 2, 2, MARRON), l.circulo(16, 2, 2, MARRON);
         p(l, 10, 5, NEGRO), p(l, 14, 5, NEGRO);
         r(l, 10, 8, 5, 2, ARENA), p(l, 12, 8, NEGRO);
         p(l, 9, 4, NEGRO), p(l, 15, 4, NEGRO);  // not amused
       }},
      {"diploma", 24, 24, true, [](lienzo& l) {
         cuadro(l, {1, 3, 23, 21}, OCRE, [](lienzo& t, caja c) {
           // Here the lines and the seal are worked out from the box, so they follow the frame if
           // it is resized. The loop stops three rows before the lower edge, and the seal, painted
           // afterwards, covers the ends of the last lines.
           for (int y = c.y0 + 2; y < c.y1 - 3; y += 2) r(t, c.x0 + 2, y, c.ancho() - 4, 1, GRIS_MEDIO);
           t.circulo(c.x1 - 4, c.y1 - 3, 2, ROJO);
         });
       }},
      {"diagrama", 24, 24, true, [](lienzo& l) {
         r(l, 0, 0, 24, 24, BLANCO);
         l.marco({0, 0, 24, 24}, GRIS_MEDIO);
         bloque(l, 8, 2, 8, 4, AZUL_CLARO);
         l.poligono({{12, 8}, {16, 11}, {12, 14}, {8, 11}}, AMARILLO);
         bloque(l, 2, 17, 7, 4, MARRON), bloque(l, 15, 17, 7, 4, MARRON);  // coffee, coffee
         r(l, 12, 6, 1, 2, NEGRO);
         l.linea(8, 11, 5, 17, NEGRO), l.linea(16, 11, 18, 17, NEGRO);
       }},
      {"calaveras", 24, 24, true, [](lienzo& l) {
         bloque(l, 2, 10, 20, 13, AMARILLO);
         r(l, 1, 9, 22, 2, OCRE);
         // The skulls go on after the bin, so they overlap its rim. The middle one sits a row
         // lower through i % 2, and the eyes use the same term, so they move with it.
         for (int i = 0; i < 3; ++i) {
           const int cx = 6 + i * 6;
           l.circulo(cx, 7 + (i % 2), 3, BLANCO);
           p(l, cx - 1, 7 + (i % 2), NEGRO), p(l, cx + 1, 7 + (i % 2), NEGRO);
         }
         l.linea(9, 14, 12, 18, VERDE), l.linea(12, 18, 15, 14, VERDE);  // the recycling arrows
         l.linea(8, 17, 16, 17, VERDE);
       }},
      {"dispensador", 24, 24, true, [](lienzo& l) {
         bloque(l, 7, 2, 10, 15, ROJO);
         r(l, 9, 5, 6, 6, BLANCO);
         escribe_texto(l, 10, 3, "K", ROJO, tipo_letra::pequena);
         r(l, 11, 17, 2, 3, GRIS_MEDIO);
         r(l, 11, 20, 2, 2, ROJO);
         r(l, 7, 22, 10, 2, GRIS_CLARO);
       }},
      {"papelera", 24, 24, true, [](lienzo& l) {
         l.poligono({{4, 6}, {20, 6}, {18, 23}, {6, 23}}, GRIS_MEDIO);
         for (int x = 8; x < 17; x += 3) l.linea(x, 8, x, 21, GRIS_OSCURO);
         l.circulo(9, 5, 3, BLANCO), l.circulo(15, 4, 2, ARENA);
         for (int x : {6, 12, 18}) l.linea(x, 2, x + 1, 0, VERDE_CLARO);
       }},
      {"carne", 24, 24, true, [](lienzo& l) {
         l.elipse(12, 18, 11, 4, BLANCO);
         l.elipse(11, 15, 8, 4, TEJA);
         l.elipse(11, 14, 5, 2, ROJO_CLARO);
         r(l, 18, 11, 5, 3, BLANCO);  // the bone
         escribe_texto(l, 18, 0, "?", AMARILLO);
       }},
      {"verduras", 24, 24, true, [](lienzo& l) {
         l.elipse(12, 18, 11, 4, BLANCO);
         for (int i = 0; i < 5; ++i) l.elipse(5 + i * 3, 15 - (i % 2), 2, 2, i % 2 ? MUSGO : GRIS_MEDIO);
         l.linea(3, 10, 6, 6, GRIS_CLARO), l.linea(8, 9, 9, 5, GRIS_CLARO);  // limp steam
       }},
      {"olla", 24, 24, true, [](lienzo& l) {
         bloque(l, 3, 9, 18, 13, GRIS_CLARO);
         r(l, 1, 10, 2, 3, GRIS_MEDIO), r(l, 21, 10, 2, 3, GRIS_MEDIO);
         r(l, 3, 8, 18, 2, MARRON);
         l.linea(14, 0, 11, 9, MADERA), l.linea(15, 0, 12, 9, MADERA);  // the ladle standing up
         for (int x : {6, 9, 17}) p(l, x, 8, TIERRA);
       }},
      {"reloj", 24, 24, true, [](lienzo& l) {
         l.circulo(12, 12, 11, MADERA);
         l.circulo(12, 12, 9, CREMA);
         // Twelve marks, one each 0.5236 radians, about 30 degrees. Sine gives x and cosine is
         // subtracted from y, so mark 0 is at the top and they run clockwise. Mark 1 is at (12 +
         // 4, 12 - 7) = (16, 5). Rounding matters: 8 × cos 30° is 6.93, and a plain cast would cut
         // it to 6 and flatten the circle.
         for (int i = 0; i < 12; ++i) {
           const float a = static_cast<float>(i) * 0.5236f;
           p(l, 12 + static_cast<int>(std::lround(8 * std::sin(a))), 12 - static_cast<int>(std::lround(8 * std::cos(a))), NEGRO);
         }
         l.linea(12, 12, 12, 5, NEGRO), l.linea(12, 12, 17, 12, NEGRO);
       }},
      {"bodegon", 24, 24, true, [](lienzo& l) {
         cuadro(l, {1, 1, 23, 23}, MADERA, [](lienzo& t, caja) {
           t.elipse(8, 14, 3, 4, VERDE_CLARO);
           t.circulo(14, 15, 3, ROJO);
           t.linea(5, 19, 18, 17, AMARILLO), t.linea(5, 20, 18, 18, OCRE);
           r(t, 3, 20, 18, 1, MARRON);
         });
       }},
      {"calendario", 24, 24, true, [](lienzo& l) {
         bloque(l, 3, 2, 18, 21, BLANCO);
         r(l, 3, 2, 18, 5, ROJO);
         escribe_texto(l, 7, 0, "1985", BLANCO, tipo_letra::pequena);
         // A grid of five columns by four rows, one dot for each day. The cross is centred on (15,
         // 17), between dots, and is painted after them.
         for (int y = 9; y < 21; y += 3)
           for (int x = 5; x < 19; x += 3) p(l, x, y, GRIS_OSCURO);
         l.linea(13, 15, 17, 19, ROJO), l.linea(17, 15, 13, 19, ROJO);
       }},
      {"radio", 24, 24, true, [](lienzo& l) {
         l.elipse(12, 10, 10, 8, MADERA);
         r(l, 2, 10, 21, 12, MADERA);
         l.elipse(12, 10, 7, 5, ARENA);
         for (int x = 7; x < 18; x += 2) r(l, x, 6, 1, 8, MARRON);
         l.circulo(7, 18, 2, MARRON), l.circulo(17, 18, 2, MARRON);
         r(l, 10, 17, 4, 2, AMARILLO);
       }},
      {"cubo", 24, 24, true, [](lienzo& l) {
         const color caras[] = {ROJO, VERDE, AZUL_CLARO, AMARILLO, BLANCO, OCRE};
         // A fixed mix instead of random colours; % 6 keeps the index within the six entries of
         // `caras`, so the two must change together. The square at column 2, row 0 gives 10 % 6 =
         // 4, white. The squares are five pixels wide at steps of six, which leaves a one-pixel
         // gap unpainted between them.
         for (int fy = 0; fy < 3; ++fy)
           for (int fx = 0; fx < 3; ++fx) r(l, 3 + fx * 6, 3 + fy * 6, 5, 5, caras[(fx * 5 + fy * 3 + fx * fy) % 6]);
       }},
      {"consola", 24, 24, true, [](lienzo& l) {
         bloque(l, 1, 9, 22, 11, NIEBLA);
         r(l, 1, 14, 22, 6, GRIS_OSCURO);
         bloque(l, 6, 3, 12, 8, GRIS_MEDIO);  // a cartridge in
         r(l, 8, 4, 8, 4, ROJO);
         r(l, 3, 16, 3, 2, ROJO), r(l, 7, 16, 3, 2, GRIS_CLARO);
       }},
      {"ropa", 24, 24, true, [](lienzo& l) {
         l.elipse(12, 17, 11, 6, AZUL_CLARO);
         l.elipse(8, 13, 6, 4, BLANCO);
         l.elipse(16, 14, 5, 3, ROJO);
         r(l, 5, 12, 3, 2, ARENA);
         for (int x : {4, 12, 19}) l.linea(x, 6, x + 1, 2, VERDE_CLARO);
       }},
      {"bidon", 24, 24, true, [](lienzo& l) {
         bloque(l, 4, 3, 16, 20, OCRE);
         r(l, 4, 7, 16, 1, mas_oscuro(OCRE)), r(l, 4, 18, 16, 1, mas_oscuro(OCRE));
         l.poligono({{12, 9}, {17, 16}, {7, 16}}, NEGRO);
         l.poligono({{12, 10}, {16, 15}, {8, 15}}, AMARILLO);
         r(l, 12, 11, 1, 2, NEGRO);
         r(l, 6, 1, 4, 2, GRIS_OSCURO);
       }},
      {"botellas", 24, 24, true, [](lienzo& l) {
         // The middle bottle starts two rows lower and is two rows shorter, so all three stand on
         // the same base: 2 + 20 and 4 + 18 are both 22. The level of 0 leaves them empty.
         for (int i = 0; i < 3; ++i) botella(l, 1 + i * 8, 2 + (i % 2) * 2, 7, 20 - (i % 2) * 2, CIAN, CIAN, 0, BLANCO, ROJO);
       }},
      {"medalla", 24, 24, true, [](lienzo& l) {
         l.poligono({{6, 0}, {11, 0}, {14, 10}, {9, 10}}, AZUL);
         l.poligono({{13, 0}, {18, 0}, {15, 10}, {10, 10}}, ROJO);
         l.circulo(12, 15, 7, MARRON);
         l.circulo(12, 15, 5, OCRE);
         l.elipse(12, 15, 2, 3, MARRON);  // a bite taken
         // This notch comes last because it clears part of the medal's edge; the outline added
         // later then runs along it.
         r(l, 15, 9, 4, 3, sf::Color::Transparent);
       }},
      {"libros", 24, 24, true, [](lienzo& l) {
         const color lomos[] = {AZUL, ROJO, VERDE, OCRE};
         for (int i = 0; i < 4; ++i) {
           // Odd books start two rows lower and lose two rows of height, so each one ends at row
           // 22 and rests on the shelf at row 23, whichever its height.
           bloque(l, 2 + i * 5, 4 + (i % 2) * 2, 5, 19 - (i % 2) * 2, lomos[i]);
           r(l, 3 + i * 5, 8, 3, 1, AMARILLO);
         }
         r(l, 0, 23, 24, 1, MADERA);
       }},
      {"cartuchos", 24, 24, true, [](lienzo& l) {
         for (int i = 0; i < 3; ++i) {
           // Cartridges are eight wide on a step of seven, so each covers the shaded right edge of
           // the one before and they look stacked. Label and figure share the i × 7 and i × 2
           // offsets and have to be moved together with the body.
           bloque(l, 1 + i * 7, 3 + i * 2, 8, 16, GRIS_MEDIO);
           r(l, 2 + i * 7, 5 + i * 2, 6, 6, i == 1 ? color(ROJO) : color(AZUL_CLARO));
           r(l, 3 + i * 7, 7 + i * 2, 2, 3, PIEL);  // a plumber jumps on each
         }
       }},
      {"movil", 24, 24, true, [](lienzo& l) {
         bloque(l, 6, 5, 12, 19, CARBON);
         r(l, 14, 0, 2, 5, CARBON);  // the aerial
         r(l, 8, 7, 8, 5, VERDE_AGUA);
         for (int fy = 0; fy < 3; ++fy)
           for (int fx = 0; fx < 3; ++fx) r(l, 8 + fx * 3, 14 + fy * 3, 2, 2, GRIS_CLARO);
       }},
      {"pan", 24, 24, true, [](lienzo& l) {
         l.elipse(12, 8, 9, 5, ARENA);
         r(l, 3, 8, 19, 13, ARENA);
         r(l, 5, 9, 15, 11, CREMA);
         for (const auto& [x, y] : std::array<std::pair<int, int>, 4>{{{8, 11}, {14, 14}, {10, 17}, {17, 10}}})
           l.circulo(x, y, 2, MUSGO);
       }},
      {"tarro", 24, 24, true, [](lienzo& l) {
         bloque(l, 6, 1, 12, 3, ROJO);
         r(l, 5, 4, 14, 19, CELESTE);
         r(l, 6, 9, 12, 13, VERDE_AGUA);
         l.circulo(12, 14, 3, VERDE_CLARO);
         p(l, 11, 13, NEGRO), p(l, 13, 13, NEGRO);  // it looks back
         r(l, 6, 5, 1, 16, BLANCO);
       }},
      {"vodka", 24, 24, true, [](lienzo& l) {
         botella(l, 7, 1, 10, 22, CELESTE, NIEBLA, 0.7f, ROJO, GRIS_CLARO);
         for (int i = 0; i < 3; ++i) p(l, 3 + i * 8, 4 + i * 6, BLANCO);  // frost sparkles
       }},
      {"papel", 24, 24, true, [](lienzo& l) {
         for (int i = 0; i < 2; ++i) {
           bloque(l, 2 + i * 10, 6 + i * 4, 10, 14, BLANCO);
           l.elipse(7 + i * 10, 6 + i * 4, 5, 2, NIEBLA);
           l.elipse(7 + i * 10, 6 + i * 4, 1, 1, GRIS_MEDIO);
         }
       }},
      {"caja_herramientas", 24, 24, true, [](lienzo& l) {
         bloque(l, 1, 9, 22, 13, ROJO);
         r(l, 1, 13, 22, 1, VINO);
         r(l, 8, 4, 8, 2, GRIS_OSCURO), r(l, 8, 4, 2, 6, GRIS_OSCURO), r(l, 14, 4, 2, 6, GRIS_OSCURO);
         r(l, 10, 12, 4, 3, GRIS_CLARO);
         escribe_texto(l, 15, 12, "0", BLANCO, tipo_letra::pequena);  // nothing inside
       }},
      {"cafetera", 24, 24, true, [](lienzo& l) {
         l.poligono({{6, 4}, {18, 4}, {16, 11}, {8, 11}}, GRIS_CLARO);
         l.poligono({{8, 12}, {16, 12}, {19, 22}, {5, 22}}, GRIS_CLARO);
         r(l, 7, 11, 10, 2, NEGRO);
         r(l, 18, 7, 3, 7, GRIS_OSCURO);
         r(l, 10, 2, 4, 2, NEGRO);
         for (int i = 0; i < 3; ++i) l.circulo(5 - i, 1 + i, 1, NIEBLA);
       }},
      {"disquetes", 24, 24, true, [](lienzo& l) {
         for (int i = 0; i < 3; ++i) {
           // Each disk goes four columns right and three rows up and is painted over the previous
           // one, so the last is in front, with a slightly different colour to set it apart. The
           // metal part and the label repeat the same offsets.
           bloque(l, 2 + i * 4, 8 - i * 3, 12, 14, i == 2 ? color(NOCHE_CLARA) : color(CARBON));
           r(l, 5 + i * 4, 8 - i * 3, 6, 4, GRIS_CLARO);
           r(l, 4 + i * 4, 15 - i * 3, 8, 5, BLANCO);
         }
       }},
      {"botones", 24, 24, true, [](lienzo& l) {
         bloque(l, 0, 6, 24, 12, GRIS_MEDIO);
         const color c[] = {ROJO, VERDE_CLARO, AMARILLO, AZUL_CLARO};
         for (int i = 0; i < 4; ++i) l.circulo(4 + i * 5, 12, 2, c[i]);
         l.linea(20, 22, 17, 14, PIEL), l.linea(21, 22, 18, 14, PIEL);  // a finger
       }},
      {"maquina", 24, 24, true, [](lienzo& l) {
         bloque(l, 3, 4, 18, 19, GRIS_MEDIO);
         r(l, 0, 8, 24, 3, GRIS_CLARO), r(l, 8, 0, 3, 24, GRIS_CLARO);
         r(l, 14, 14, 10, 2, GRIS_CLARO);
         for (const auto& [x, y] : std::array<std::pair<int, int>, 3>{{{2, 12}, {17, 17}, {9, 4}}})
           r(l, x, y, 1, 2, CIAN_CLARO);
         l.circulo(16, 8, 2, ROJO);
       }},
      {"maquina_escribir", 24, 24, true, [](lienzo& l) {
         bloque(l, 5, 1, 14, 7, BLANCO);
         r(l, 2, 8, 20, 3, GRIS_OSCURO);
         bloque(l, 1, 11, 22, 11, CARBON);
         // Adding fy to the column moves each row of keys one pixel right, as on a real
         // typewriter: the rows start at columns 3, 4 and 5, and the last ends at column 20,
         // inside the casing.
         for (int fy = 0; fy < 3; ++fy)
           for (int fx = 0; fx < 6; ++fx) p(l, 3 + fx * 3 + fy, 13 + fy * 3, NIEBLA);
       }},
      {"liquido_verde", 24, 24, true, [](lienzo& l) {
         for (int i = 0; i < 2; ++i) {
           bloque(l, 1 + i * 12, 6, 10, 17, GRIS_MEDIO);
           r(l, 2 + i * 12, 6, 8, 3, VERDE_CLARO);
           r(l, 3 + i * 12, 9, 2, 4, VERDE_CLARO);
         }
         r(l, 17, 2, 2, 1, NEGRO), p(l, 16, 1, GRIS_CLARO), p(l, 19, 1, GRIS_CLARO);  // a fly
       }},
      {"sesos", 24, 24, true, [](lienzo& l) {
         r(l, 2, 1, 20, 22, CREMA);
         l.elipse(12, 11, 8, 6, ROJO_CLARO, false);
         l.elipse(9, 11, 2, 2, ROJO_CLARO);  // almost empty
         escribe_texto(l, 4, 15, "0,1%", NOCHE, tipo_letra::pequena);
       }},
      {"bate", 24, 24, true, [](lienzo& l) {
         l.linea(3, 21, 18, 6, MADERA);
         for (int i = 1; i < 4; ++i) l.linea(10, 16 - i, 19, 6 - i, MADERA), l.linea(10 + i, 16, 20, 7 - i + 1, MADERA);
         l.linea(3, 21, 6, 18, NEGRO);
         l.circulo(20, 4, 2, MADERA);
       }},
      {"manchas", 24, 24, false, [](lienzo& l) {
         r(l, 0, 0, 24, 24, NIEBLA);
         // Tiles laid with broken joints: y / 6 numbers the course, and the odd courses start at
         // column 3, half a tile in. The stains come afterwards so that they lie over the joints.
         for (int y = 0; y < 24; y += 6)
           for (int x = (y / 6) % 2 * 3; x < 24; x += 6) l.marco(caja::de(x, y, 6, 6), GRIS_CLARO);
         l.elipse(7, 8, 4, 3, OCRE);
         l.elipse(16, 14, 5, 4, TEJA);
         r(l, 16, 18, 1, 4, TEJA);
         l.circulo(6, 18, 2, MUSGO);
       }},
      {"secador", 24, 24, true, [](lienzo& l) {
         l.elipse(11, 8, 8, 5, MAGENTA_CLARO);
         r(l, 17, 5, 5, 6, MAGENTA_CLARO);
         r(l, 21, 5, 2, 6, GRIS_OSCURO);
         r(l, 6, 12, 5, 10, MAGENTA_CLARO);
         r(l, 7, 15, 3, 2, BLANCO);
       }},
      {"parada", 24, 24, true, [](lienzo& l) {
         r(l, 11, 10, 2, 14, GRIS_CLARO);
         l.circulo(12, 7, 7, AZUL);
         l.circulo(12, 7, 5, BLANCO);
         l.elipse(12, 7, 4, 2, VERDE_CLARO);  // a little flying saucer
         l.elipse(12, 5, 2, 1, CIAN_CLARO);
       }},
      // -- the joke posters --
      {"doc", 24, 24, true, [](lienzo& l) {
         poster(l, NOCHE_CLARA, [](lienzo& t) {
           busto(t, 12, 1, quien::einstein, gesto::sonrisa);
           r(t, 7, 8, 11, 3, GRIS_OSCURO);  // the goggles on his forehead
           r(t, 8, 8, 3, 2, CIAN), r(t, 14, 8, 3, 2, CIAN);
         });
       }},
      {"hannibal", 24, 24, true, [](lienzo& l) {
         poster(l, NOCHE, [](lienzo& t) {
           busto(t, 12, 1, quien::vigilante, gesto::normal);
           // Reuses the guard's bust and paints out his cap with the poster's own background
           // colour. With the bust at y = 1 the cap and visor take rows 2 to 6, inside the patch's
           // 1 to 7. The hair must follow the patch, and it ends at row 9, just above the eyes on
           // row 10.
           r(t, 5, 1, 15, 7, NOCHE);  // no cap: short hair
           t.elipse(12, 6, 5, 3, TIERRA);
           r(t, 8, 11, 9, 5, GRIS_CLARO);  // the mask
           for (int x = 9; x < 16; x += 2) r(t, x, 11, 1, 5, GRIS_OSCURO);
         });
       }},
      {"diana", 24, 24, true, [](lienzo& l) {
         poster(l, NOCHE_CLARA, [](lienzo& t) {
           busto(t, 12, 1, quien::melonia, gesto::normal);
           // Black goes over the bust's brown hair, and the side strips use the same columns, 5 to
           // 7 and 17 to 19, that busto gives this person. The red dress later covers the centre
           // of the striped clothes.
           r(t, 5, 1, 15, 6, NEGRO);  // dark hair
           r(t, 5, 5, 3, 11, NEGRO), r(t, 17, 5, 3, 11, NEGRO);
           r(t, 12, 14, 1, 4, GRIS_CLARO);  // a mouse's tail hanging from her lips
           p(t, 13, 18, GRIS_CLARO);
           r(t, 7, 17, 11, 7, ROJO);
         });
       }},
      {"alf", 24, 24, true, [](lienzo& l) {
         poster(l, AZUL, [](lienzo& t) {
           t.elipse(12, 11, 7, 8, OCRE);
           t.elipse(12, 14, 4, 3, ARENA);
           t.elipse(12, 12, 2, 2, MARRON);  // the big nose
           p(t, 9, 8, NEGRO), p(t, 15, 8, NEGRO);
           r(t, 4, 3, 3, 3, OCRE), r(t, 17, 3, 3, 3, OCRE);
           r(t, 6, 19, 12, 4, ROJO);
           r(t, 10, 19, 4, 2, BLANCO);  // a bib
         });
       }},
      {"larry", 24, 24, true, [](lienzo& l) {
         poster(l, MAGENTA, [](lienzo& t) {
           busto(t, 12, 1, quien::pistacho, gesto::sonrisa);
           // The suit spans columns 3 to 21 from row 17, as the shoulders do with the bust centred
           // on 12 and at y = 1, so none of the prisoner's stripes shows through.
           r(t, 3, 17, 19, 7, BLANCO);  // the white suit
           r(t, 11, 17, 3, 4, NEGRO);
           t.circulo(19, 4, 1, ROJO), t.circulo(21, 4, 1, ROJO);
           t.poligono({{18, 5}, {22, 5}, {20, 7}}, ROJO);
         });
       }},
      {"roper", 24, 24, true, [](lienzo& l) {
         poster(l, VERDE_AGUA, [](lienzo& t) {
           t.elipse(7, 10, 4, 5, PIEL), t.elipse(17, 10, 4, 5, PIEL);
           t.elipse(7, 5, 4, 2, OCRE);
           t.elipse(17, 5, 3, 1, GRIS_CLARO);
           r(t, 5, 9, 2, 1, NEGRO), r(t, 8, 9, 2, 1, NEGRO);
           r(t, 15, 10, 2, 1, NEGRO), r(t, 18, 10, 2, 1, NEGRO);  // he is asleep
           r(t, 3, 15, 8, 8, ROJO), r(t, 13, 15, 8, 8, MARRON);
           escribe_texto(t, 18, -1, "z", BLANCO, tipo_letra::pequena);
         });
       }},
      {"manostijeras", 24, 24, true, [](lienzo& l) {
         poster(l, NOCHE, [](lienzo& t) {
           t.elipse(12, 9, 4, 5, NIEBLA);
           t.elipse(12, 4, 6, 3, NEGRO);
           for (int x = 6; x < 19; x += 3) t.linea(x, 3, x - 1, 0, NEGRO);
           p(t, 10, 9, NEGRO), p(t, 14, 9, NEGRO);
           r(t, 7, 15, 11, 8, CARBON);
           // Three blades on each side, mirrored about column 12. Their tips are two rows apart
           // and their roots one, so they fan out from the sleeve.
           for (int i = 0; i < 3; ++i) t.linea(3, 14 + i * 2, 7, 16 + i, GRIS_CLARO), t.linea(21, 14 + i * 2, 17, 16 + i, GRIS_CLARO);
         });
       }},
      {"naranjito", 24, 24, true, [](lienzo& l) {
         poster(l, AZUL_CLARO, [](lienzo& t) {
           t.circulo(12, 10, 7, OCRE);
           r(t, 11, 2, 3, 2, VERDE), r(t, 14, 1, 3, 2, VERDE_CLARO);
           p(t, 9, 9, NEGRO), p(t, 15, 9, NEGRO);
           r(t, 10, 13, 5, 1, NEGRO);
           t.circulo(17, 19, 3, BLANCO);  // the ball
           p(t, 17, 19, NEGRO), p(t, 16, 18, NEGRO);
           r(t, 6, 17, 3, 6, BLANCO);
         });
       }},
      // -- the instant photos --
      {"foto_ulrico", 40, 32, false, [](lienzo& l) {
         // Photos paint their whole 40 by 32 canvas, so they are not outlined, and they come out
         // at 80 by 64 after the enlargement. Figures go on in order of depth: background, people,
         // then what stands in front.
         r(l, 0, 0, 40, 32, NOCHE_CLARA);
         r(l, 0, 24, 40, 8, MADERA);
         busto(l, 14, 6, quien::jefe, gesto::sonrisa);
         bloque(l, 26, 17, 11, 8, CREMA);  // the cake
         r(l, 26, 17, 11, 2, MAGENTA_CLARO);
         for (int x = 28; x < 36; x += 3) r(l, x, 14, 1, 3, BLANCO), p(l, x, 13, AMARILLO);
       }},
      {"foto_farmeando", 40, 32, false, [](lienzo& l) {
         r(l, 0, 0, 40, 32, CARBON);
         bloque(l, 24, 2, 14, 30, MAGENTA);  // the arcade
         r(l, 26, 5, 10, 8, VERDE_OSCURO);
         r(l, 28, 7, 2, 2, VERDE_CLARO);
         // The two guards overlap between columns 10 and 17, and the second also covers the
         // machine from column 24. Being painted in this order puts the second guard in front of
         // both.
         busto(l, 8, 8, quien::vigilante, gesto::pensativo);
         busto(l, 19, 10, quien::vigilante, gesto::sonrisa);
       }},
      {"foto_woke", 40, 32, false, [](lienzo& l) {
         r(l, 0, 0, 40, 32, CELESTE);
         busto(l, 12, 7, quien::jefe, gesto::sonrisa);
         l.circulo(30, 14, 8, VERDE);
         l.circulo(30, 14, 6, VERDE_CLARO);
         escribe_texto(l, 25, 8, "OK", BLANCO);
       }},
      {"foto_ovidio", 40, 32, false, [](lienzo& l) {
         r(l, 0, 0, 40, 32, ARENA);
         bloque(l, 0, 4, 40, 4, GRIS_CLARO);  // the building behind
         busto(l, 20, 6, quien::pistacho, gesto::sonrisa);
         // Covers exactly the shoulders of a bust centred on 20 at y = 6, columns 11 to 29 and
         // rows 22 to 29, so the prisoner's clothes disappear. Moving the bust means moving this
         // rectangle, the tie and the ribbon with it.
         r(l, 11, 22, 19, 8, CARBON);  // a dark suit and a red tie
         r(l, 19, 22, 3, 6, ROJO);
         // The mouth's row is y + 13 = 19, which is why both halves of the ribbon start there.
         // They stop at column 16 and go on at 23, leaving the face clear.
         r(l, 0, 19, 17, 2, ROJO);  // the ribbon, cut in two at his teeth
         r(l, 23, 19, 17, 2, ROJO);
         r(l, 18, 18, 4, 1, BLANCO);
       }},
  };
  return TABLA;
}

// Searches in order, so if a name were repeated the first entry would win and the later one could
// not be reached. The pointer refers to the shared table: the caller must not free it, and has to
// test it for null, the answer for an unknown name.
const receta* busca(std::string_view nombre) {
  for (const receta& rc : recetas())
    if (rc.nombre == nombre) return &rc;
  return nullptr;
}

}  // namespace

// Drawings redrawn to keep a free pixel all round, so that their outline is whole inside the
// message's frame instead of running into it.
constexpr std::string_view ENTERO_EN_SU_MARCO[] = {"zapatillas", "vater_roto", "vater_seco", "vater_ocupado", "pausa"};

// The outline takes one pixel all round: art on the picture's edge would lose it there.
bool borde_libre(const lienzo& l) {
  // Tests the outermost row or column on each side and stops at the first painted pixel. Any alpha
  // above zero counts, even a nearly transparent one. The box's x1 and y1 lie just outside the
  // picture, hence the - 1.
  const caja t = l.todo();
  for (int x = t.x0; x < t.x1; ++x)
    if (l.lee(x, t.y0).a || l.lee(x, t.y1 - 1).a) return false;
  for (int y = t.y0; y < t.y1; ++y)
    if (l.lee(t.x0, y).a || l.lee(t.x1 - 1, y).a) return false;
  return true;
}

// Lets a caller ask about a name without drawing it or handling the exception that dibujo throws
// when the name is missing.
bool existe_dibujo(std::string_view nombre) { return busca(nombre) != nullptr; }

lienzo dibujo(std::string_view nombre) {
  // Each call looks the recipe up and draws it afresh on a new canvas, so the caller gets a
  // picture of its own. An unknown name throws with the name in the message, rather than returning
  // an empty picture.
  const receta* rc = busca(nombre);
  if (!rc) throw fallo("Falta el dibujo de mensaje: " + std::string(nombre));
  lienzo l(static_cast<unsigned>(rc->ancho), static_cast<unsigned>(rc->alto));
  rc->pinta(l);
  // The check has to run before the outline is added. Art may properly reach column 1, and its
  // outline then fills column 0, so testing afterwards would reject drawings that are right. It
  // applies to the listed names that also ask for an outline; the rest may touch the edge without
  // an error.
  if (rc->contorno && std::ranges::find(ENTERO_EN_SU_MARCO, nombre) != std::end(ENTERO_EN_SU_MARCO) && !borde_libre(l))
    throw fallo("El dibujo " + std::string(nombre) + " toca el borde y pierde su contorno");
  if (rc->contorno) l.perfila(NEGRO);
  // Enlarging comes last so that the outline doubles with the drawing: one pixel becomes two, as
  // thick as the rest of the strokes. A 24 by 24 canvas is returned as 48 by 48, and callers must
  // allow for that size, not the one in the table.
  return ampliado(l, 2);
}

}  // namespace genera::mensajes
