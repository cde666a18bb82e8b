// Small things, each drawn pixel by pixel to fill the box of the clickable spot that names
// it: the clutter of the storeroom's shelves and the kitchen's grisly hooks.
#include <array>

#include "herramientas/genera/mundo/pintores.hpp"

namespace genera::mundo {

namespace {

using namespace paleta;

// A shape made of rectangles, filled and outlined where it meets the outside.
void silueta(lienzo& l, std::initializer_list<caja> trozos, tono relleno, tono borde) {
  // The test runs over the union of the pieces, so a seam where two pieces touch or overlap counts
  // as inside and gets no outline.
  const auto dentro = [&](int x, int y) {
    for (const caja& t : trozos)
      if (t.contiene(x, y)) return true;
    return false;
  };
  for (const caja& t : trozos)
    for (int y = t.y0; y < t.y1; ++y)
      for (int x = t.x0; x < t.x1; ++x) {
        // A pixel is edge when one of its four direct neighbours lies in no piece; diagonals are
        // ignored. Pixels shared by two pieces are painted twice with the same result, so the
        // order of the pieces does not matter.
        const bool orilla = !dentro(x - 1, y) || !dentro(x + 1, y) || !dentro(x, y - 1) || !dentro(x, y + 1);
        l.punto(x, y, orilla ? borde : relleno);
      }
}

void gancho(lienzo& l, int x, int y0, int y1) {
  l.linea_vertical(x, y0, y1, GRIS_OSCURO);
  l.rectangulo({x - 2, y0 - 1, x + 3, y0 + 1}, GRIS_MEDIO);
  l.punto(x + 1, y1, GRIS_OSCURO);
  l.punto(x + 2, y1 - 1, GRIS_OSCURO);
}

// An arm hung by the shoulder, hand down.
void brazo(lienzo& l, const caja& c) {
  const int x = c.x0, y = c.y0;
  // The hook goes first: its tip reaches y + 7 while the flesh starts at y + 6, so the silhouette
  // covers the end and the arm seems to hang from it.
  gancho(l, x + 8, y, y + 7);
  silueta(l,
          {caja::de(x + 5, y + 6, 7, 2), caja::de(x + 2, y + 8, 12, 5), caja::de(x + 3, y + 13, 9, 6),
           caja::de(x + 5, y + 19, 7, 8), caja::de(x + 4, y + 27, 10, 4), caja::de(x + 3, y + 31, 9, 5),
           caja::de(x + 5, y + 36, 6, 3)},
          PIEL, TEJA);
  // Starts one row below the top of the silhouette, which leaves the outline's first row visible
  // above the red.
  l.rectangulo(caja::de(x + 5, y + 7, 7, 2), ROJO);
  l.punto(x + 8, y + 7, BLANCO);
  l.linea_vertical(x + 7, y + 33, y + 38, TEJA);  // between the fingers
  l.linea_vertical(x + 9, y + 33, y + 38, TEJA);
}

// A leg hung by the thigh, the foot turned out.
void pierna(lienzo& l, const caja& c) {
  const int x = c.x0, y = c.y0;
  gancho(l, x + 8, y, y + 7);
  silueta(l,
          {caja::de(x + 4, y + 6, 9, 2), caja::de(x + 2, y + 8, 13, 5), caja::de(x + 3, y + 13, 10, 6),
           caja::de(x + 4, y + 19, 7, 7), caja::de(x + 4, y + 26, 10, 2), caja::de(x + 4, y + 28, 14, 5)},
          PIEL, TEJA);
  l.rectangulo(caja::de(x + 4, y + 7, 9, 2), ROJO);
  l.punto(x + 8, y + 7, BLANCO);
  // Column x + 17 is the last one of the foot piece (x + 4, 14 wide), so the alternating colours
  // break up its outline there.
  for (int i = 0; i < 4; ++i) l.punto(x + 17, y + 28 + i, i % 2 ? PIEL : TEJA);  // toes
}

void cubo_rubik(lienzo& l, const caja& c) {
  static constexpr std::array COLORES{ROJO, AMARILLO, VERDE, AZUL_CLARO, BLANCO, OCRE};
  l.rectangulo(c, NEGRO);
  // The colour index i + 2j shifts each row by two: the rows take colours 0 1 2, then 2 3 4, then
  // 4 5 0, so no sticker matches the one beside or below it.
  for (int j = 0; j < 3; ++j)
    for (int i = 0; i < 3; ++i)
      l.rectangulo(caja::de(c.x0 + 1 + i * 3, c.y0 + 1 + j * 2 + (j > 0 ? 1 : 0), 2, j == 0 ? 1 : 2),
                   COLORES[static_cast<std::size_t>(i + j * 2) % COLORES.size()]);
}

void consola(lienzo& l, const caja& c) {
  l.rectangulo(c, GRIS_CLARO);
  l.rectangulo({c.x0, c.y0 + 3, c.x1, c.y1}, GRIS_OSCURO);
  l.linea_horizontal(c.x0, c.x1, c.y0, NIEBLA);
  l.rectangulo({c.x0 + 2, c.y0 + 4, c.x0 + 4, c.y0 + 5}, ROJO);
  l.rectangulo({c.x0 + 5, c.y0 + 4, c.x0 + 7, c.y0 + 5}, ROJO);
  l.linea_horizontal(c.x0 + 9, c.x1 - 2, c.y0 + 1, CARBON);  // the cartridge slot
}

// A heap of worn clothes: lumps of cloth in several colours, a sock hanging over the edge.
void ropa(lienzo& l, const caja& c) {
  static constexpr std::array TELAS{MARINO, TEJA, VERDE_AGUA, GRIS_MEDIO, OCRE};
  // The seed comes from the box alone, and the second argument of ruido keeps the draws for x, y
  // and cloth apart. Moving or resizing the box may therefore rearrange the heap.
  const unsigned s = semilla_de(c);
  for (int i = 0; i < 6; ++i) {
    const int x = c.x0 + 3 + static_cast<int>(ruido(i, 1, s) * static_cast<float>(c.ancho() - 6));
    // The i / 2 term lowers later lumps by 0, 0, 1, 1, 2 and 2 rows. The result may pass the
    // bottom of the box, which is why the drawing calls below clamp it to c.y1 - 3, in keeping
    // with the ellipse's vertical radius of 3.
    const int y = c.y0 + 4 + static_cast<int>(ruido(i, 2, s) * static_cast<float>(c.alto() - 6)) + i / 2;
    // Relies on ruido staying at or above 0 and below 1; a value of exactly 1 would give index 5,
    // one past the last cloth.
    const tono tela = TELAS[static_cast<std::size_t>(ruido(i, 3, s) * TELAS.size())];
    l.elipse(x, std::min(y, c.y1 - 3), 4, 3, tela);
    l.linea_horizontal(x - 2, x + 2, std::min(y, c.y1 - 3) - 2, mas_claro(tela));
  }
  // The sock runs past c.y1 on purpose, so this painter also marks pixels below its own box.
  l.rectangulo({c.x1 - 3, c.y1 - 2, c.x1 - 1, c.y1 + 3}, BLANCO);
  l.punto(c.x1 - 3, c.y1 + 3, ROJO);
}

void bidon(lienzo& l, const caja& c) {
  l.rectangulo({c.x0, c.y0 + 2, c.x1, c.y1}, AMARILLO);
  l.marco({c.x0, c.y0 + 2, c.x1, c.y1}, OCRE);
  l.rectangulo({c.x0 + 1, c.y0, c.x0 + 4, c.y0 + 2}, NEGRO);  // the cap
  l.linea_horizontal(c.x0 + 5, c.x1 - 1, c.y0 + 2, OCRE);     // the handle
  l.dibujo(c.x0 + 3, c.y0 + 5, {"..#..", ".#.#.", "#.#.#", "#####"}, {{'#', NEGRO}});  // the warning sign
}

void botellas(lienzo& l, const caja& c) {
  // A bottle is 5 wide and the next starts 7 further on; one that would cross the right edge is
  // not drawn. A box 20 wide holds three, at offsets 1, 8 and 15, and one narrower than 6 stays
  // empty.
  for (int i = 0, x = c.x0 + 1; x + 5 <= c.x1; ++i, x += 7) {
    // Only the third bottle differs, in glass and in label, so it takes a box at least 20 wide to
    // see it.
    const tono vidrio = i == 2 ? VERDE_AGUA : NIEBLA;
    l.rectangulo({x, c.y0 + 4, x + 5, c.y1}, vidrio);
    l.rectangulo({x + 2, c.y0, x + 3, c.y0 + 4}, vidrio);
    l.punto(x + 2, c.y0, ROJO);
    l.rectangulo({x, c.y0 + 7, x + 5, c.y0 + 10}, i == 2 ? CREMA : ROJO);
    // The light and dark sides come after the label so that they run over it and it looks wrapped
    // round the glass.
    l.linea_vertical(x, c.y0 + 4, c.y1, BLANCO);
    l.linea_vertical(x + 4, c.y0 + 4, c.y1, GRIS_MEDIO);
  }
}

void medalla(lienzo& l, const caja& c) {
  l.poligono({{c.x0, c.y0}, {c.x1, c.y0}, {c.x0 + 5, c.y0 + 5}, {c.x0 + 3, c.y0 + 5}}, ROJO);
  l.linea(c.x0 + 2, c.y0, c.x0 + 4, c.y0 + 4, AZUL_CLARO);
  // Painted after the ribbon to cover its lower end; the two points that follow light the disc
  // from the upper left.
  l.circulo(c.x0 + 4, c.y0 + 6, 2, AMARILLO);
  l.punto(c.x0 + 3, c.y0 + 5, BLANCO);
  l.punto(c.x0 + 5, c.y0 + 7, OCRE);
}

// Manuals standing on the shelf, one leaning on the others.
void libros(lienzo& l, const caja& c) {
  static constexpr std::array TAPAS{MARINO, VINO, VERDE_OSCURO, OCRE, TEJA, AZUL};
  const unsigned s = semilla_de(c);
  int x = c.x0;
  // With ruido in [0, 1) a book is 3 to 5 wide. Stopping at c.x1 - 6 leaves room for the leaning
  // one: in a box 30 wide the last upright book starts at 23 at the latest and ends by 28.
  for (int i = 0; x < c.x1 - 6; ++i) {
    const int ancho = 3 + static_cast<int>(ruido(i, 1, s) * 3.f);
    const int alto = c.alto() - static_cast<int>(ruido(i, 2, s) * 3.f);
    const tono tapa = TAPAS[static_cast<std::size_t>(i) % TAPAS.size()];
    l.rectangulo({x, c.y1 - alto, x + ancho, c.y1}, tapa);
    l.linea_horizontal(x, x + ancho, c.y1 - alto + 2, AMARILLO);
    l.linea_vertical(x + ancho - 1, c.y1 - alto, c.y1, mas_oscuro(tapa));
    x += ancho;
  }
  // Uses the x left by the loop: the foot rests against the last upright book and the top reaches
  // the right edge of the box.
  l.poligono({{x, c.y1}, {x + 3, c.y1}, {c.x1, c.y0 + 2}, {c.x1 - 3, c.y0}}, ROJO);  // the leaning one
}

void cartuchos(lienzo& l, const caja& c) {
  // The sizes differ but both cartridges end at c.y0 + 9, so they stand on the same line with one
  // free column between them. The label colour below is picked by whether the cartridge starts at
  // c.x0.
  for (const caja& k : {caja::de(c.x0, c.y0 + 2, 9, 7), caja::de(c.x0 + 10, c.y0, 8, 9)}) {
    l.rectangulo(k, GRIS_MEDIO);
    l.marco(k, PIZARRA);
    l.rectangulo({k.x0 + 2, k.y0 + 2, k.x1 - 2, k.y1 - 2}, k.x0 == c.x0 ? ROJO : AZUL_CLARO);
  }
}

// An early mobile phone, the size of a brick, on its charger.
void movil(lienzo& l, const caja& c) {
  l.rectangulo({c.x0 + 2, c.y0 + 1, c.x0 + 8, c.y0 + 8}, CARBON);
  l.linea_vertical(c.x0 + 3, c.y0 - 2, c.y0 + 1, CARBON);  // the aerial
  l.rectangulo({c.x0 + 3, c.y0 + 2, c.x0 + 7, c.y0 + 4}, VERDE_CLARO);
  // The stripes follow the parity of the picture's y, not the row within the phone: with c.y0 at
  // 100 rows 105 and 107 are grey, with c.y0 at 101 only row 107 is.
  for (int y = c.y0 + 5; y < c.y0 + 8; ++y) l.linea_horizontal(c.x0 + 3, c.x0 + 7, y, (y % 2) ? GRIS_MEDIO : CARBON);
  l.rectangulo({c.x0, c.y0 + 8, c.x1, c.y1}, GRIS_OSCURO);
  l.punto(c.x1 - 2, c.y0 + 8, ROJO_CLARO);
}

// A stack of toilet rolls, two rows.
void papel_higienico(lienzo& l, const caja& c) {
  // The upper row is shifted 3 to the right and raised 6, one less than a roll's height, so it
  // overlaps the lower row by one line. A box 24 wide gets three rolls below and two above.
  for (int fila = 0; fila < 2; ++fila)
    for (int x = c.x0 + fila * 3; x + 7 <= c.x1; x += 8) {
      const int y = c.y1 - 7 - fila * 6;
      l.rectangulo({x, y, x + 7, y + 7}, BLANCO);
      l.linea_vertical(x + 6, y, y + 7, GRIS_CLARO);
      l.linea_horizontal(x, x + 7, y, NIEBLA);
      l.punto(x + 3, y + 3, GRIS_MEDIO);
    }
}

void caja_herramientas(lienzo& l, const caja& c) {
  l.marco({c.x0 + 6, c.y0, c.x0 + 11, c.y0 + 5}, GRIS_OSCURO);  // the handle
  // The body starts at c.y0 + 4, inside the handle's frame, and is painted second so that the
  // handle seems to come out of the lid.
  bloque(l, {c.x0, c.y0 + 4, c.x1, c.y1}, ROJO, ROJO_CLARO, VINO);
  l.linea_horizontal(c.x0, c.x1, c.y0 + 7, VINO);
  l.rectangulo({c.x0 + 7, c.y0 + 6, c.x0 + 10, c.y0 + 9}, GRIS_CLARO);
}

void disquetes(lienzo& l, const caja& c) {
  for (int i = 0; i < 3; ++i) {
    // Stacked from the bottom up: each disk sits 2 rows higher and 1 column further right than the
    // one before. The width stays at the box's less 2, so the third ends exactly at c.x1.
    const caja d{c.x0 + i, c.y1 - 3 - i * 2, c.x1 - 2 + i, c.y1 - 1 - i * 2};
    l.rectangulo(d, i == 1 ? CARBON : NEGRO);
    l.linea_horizontal(d.x0 + 2, d.x0 + 6, d.y0, i == 2 ? ROJO : GRIS_CLARO);
  }
}

// A baseball bat lying on the shelf, handle to the left.
void bate(lienzo& l, const caja& c) {
  l.rectangulo({c.x0, c.y0 + 2, c.x0 + 15, c.y0 + 5}, TIERRA);
  l.rectangulo({c.x0, c.y0 + 1, c.x0 + 2, c.y0 + 6}, TIERRA_OSCURA);  // the knob
  // The left side spans the same rows as the handle, c.y0 + 2 to c.y0 + 5, so the two join without
  // a step. The handle has a fixed length of 15 and only the barrel stretches with the box.
  l.poligono({{c.x0 + 15, c.y0 + 2}, {c.x1 - 2, c.y0}, {c.x1, c.y0 + 3}, {c.x1 - 2, c.y1}, {c.x0 + 15, c.y0 + 5}}, MADERA);
  l.linea(c.x0 + 15, c.y0 + 2, c.x1 - 2, c.y0, ARENA);
  l.rectangulo({c.x0 + 2, c.y0 + 2, c.x0 + 8, c.y0 + 5}, NEGRO);  // the grip tape
}

void secador(lienzo& l, const caja& c) {
  l.rectangulo({c.x0 + 2, c.y0, c.x1, c.y0 + 5}, MAGENTA);
  l.elipse(c.x0 + 3, c.y0 + 2, 2, 2, MAGENTA);
  l.rectangulo({c.x1 - 2, c.y0 + 1, c.x1, c.y0 + 4}, CARBON);  // the nozzle
  l.linea_horizontal(c.x0 + 3, c.x1 - 2, c.y0, MAGENTA_CLARO);
  l.rectangulo({c.x0 + 7, c.y0 + 5, c.x0 + 11, c.y1}, MAGENTA);
  l.punto(c.x0 + 9, c.y0 + 6, BLANCO);
  l.linea(c.x0 + 9, c.y1, c.x0 + 4, c.y1 + 1, NEGRO);  // the cord
}

// The painters are local to this file, so a new one is reached from outside only through a row
// here pairing it with its detalle_tipo.
constexpr pintor_de_detalle PINTORES[]{
    {detalle_tipo::brazo, brazo},
    {detalle_tipo::pierna, pierna},
    {detalle_tipo::cubo_rubik, cubo_rubik},
    {detalle_tipo::consola, consola},
    {detalle_tipo::ropa, ropa},
    {detalle_tipo::bidon, bidon},
    {detalle_tipo::botellas, botellas},
    {detalle_tipo::medalla, medalla},
    {detalle_tipo::libros, libros},
    {detalle_tipo::cartuchos, cartuchos},
    {detalle_tipo::movil, movil},
    {detalle_tipo::papel_higienico, papel_higienico},
    {detalle_tipo::caja_herramientas, caja_herramientas},
    {detalle_tipo::disquetes, disquetes},
    {detalle_tipo::bate, bate},
    {detalle_tipo::secador, secador},
};

}  // namespace

// The span points at an array with static storage, so callers may keep it for the whole run.
std::span<const pintor_de_detalle> pintores_cachivaches() { return PINTORES; }

}  // namespace genera::mundo
