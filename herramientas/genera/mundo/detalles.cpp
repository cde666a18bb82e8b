// What the background shows behind each door's picture, and the things on the walls:
// posters, paintings, notes, speakers, screens and fittings.
#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>

#include "herramientas/genera/comun/fuente.hpp"
#include "herramientas/genera/comun/recurso.hpp"
#include "herramientas/genera/mundo/pintores.hpp"

namespace genera::mundo {

namespace {

using namespace paleta;

// Scales one noise value to an index, so 0.5 with three options gives 1.5 and picks the second.
// The index stays in range only while ruido is below 1 and the span is not empty. Callers pass a
// different cual to draw further picks from the same seed, as cartel does for its paper, its ink
// and its figure.
tono elige(std::span<const tono> opciones, unsigned semilla, int cual = 0) {
  return opciones[static_cast<std::size_t>(ruido(cual, 0, semilla) * static_cast<float>(opciones.size()))];
}

// ---- Openings

// A door set in the back wall: jambs and lintel around a dark recess, and a step at its foot.
void marco_de_puerta(lienzo& l, const caja& c, const acabado& a) {
  // The frame grows three pixels to the left, the top and the right but keeps the opening's foot,
  // so the door still stands at the same height. The recess is painted after it and leaves only
  // this border showing.
  const caja marco{c.x0 - 3, c.y0 - 3, c.x1 + 3, c.y1};
  l.rectangulo(marco, a.marco);
  l.linea_vertical(marco.x0, marco.y0, marco.y1, a.marco_luz);
  l.linea_horizontal(marco.x0, marco.x1, marco.y0, a.marco_luz);
  l.linea_vertical(marco.x1 - 1, marco.y0, marco.y1, a.marco_sombra);
  l.linea_vertical(c.x0 - 1, c.y0, c.y1, a.marco_sombra);
  l.rectangulo(c, CARBON);
  l.oscurece({c.x0, c.y0, c.x1, c.y0 + c.alto() / 2}, 0.5f);
  // The step is drawn below the box: two light rows from c.y1 and a darker one at c.y1 + 2. A door
  // therefore touches three rows under its own rectangle.
  l.rectangulo({marco.x0, c.y1, marco.x1, c.y1 + 2}, a.zocalo_luz);
  l.linea_horizontal(marco.x0, marco.x1, c.y1 + 2, a.zocalo);
}

// An opening in a side wall, drawn in the wall's perspective inside the door's picture: its
// outer column is the picture's full height, and its top and foot close in towards the back.
void hueco_lateral(lienzo& l, const hueco& h, const sala& s, const acabado& a) {
  const caja c = caja_de(h);
  const caja_de_sala k = caja_de_sala_de(s);
  // The box itself tells which wall it is on: one that ends at or before the left corner belongs
  // to the left wall, and anything else is treated as right. That choice picks both the slope and
  // the outer column, which on the right is c.x1 - 1 because x1 is exclusive.
  const bool izquierda = c.x1 <= k.esquina_izq;
  const float pendiente = izquierda ? k.pendiente_izq : k.pendiente_der;
  const int fuera = izquierda ? c.x0 : c.x1 - 1;
  const int grueso = h.tipo == hueco_tipo::rejilla_pared ? 1 : 2;
  for (int x = c.x0; x < c.x1; ++x) {
    // The distance from the outer column times the wall's slope is what the top and the foot each
    // lose. With a slope of 0.5, a column ten pixels in starts five rows lower and ends five rows
    // higher.
    const float d = static_cast<float>(std::abs(x - fuera)) * pendiente;
    const int arriba = c.y0 + static_cast<int>(d), abajo = c.y1 - static_cast<int>(d);
    const bool jamba = x - c.x0 < grueso || c.x1 - 1 - x < grueso;
    for (int y = arriba; y < abajo; ++y) {
      // The lintel is measured from this column's own top, so it slants with the opening. It is
      // one row thicker than the jambs are wide: three rows over two columns, or two over one for
      // a wall grille.
      const bool dintel = y - arriba < grueso + 1;
      sf::Color color = (jamba || dintel) ? sf::Color(x == fuera ? a.marco_luz : a.marco) : sf::Color(CARBON);
      // The share of black given to trama falls from about 0.75 towards the top of the outer
      // column to 0.35 at the foot, so the hole looks deepest above.
      if (!jamba && !dintel && trama(x, y, 0.35f + 0.4f * static_cast<float>(abajo - y) / static_cast<float>(c.alto())))
        color = NEGRO;
      // This comes after the dither because it has to replace it: the last four rows above the
      // foot become a strip of floor, for a porton only.
      if (h.tipo == hueco_tipo::porton && !jamba && !dintel && y > abajo - 5) color = PIZARRA;  // the floor beyond
      l.punto(x, y, color);
    }
    // The loop above stops short of abajo, so this skirting pixel does not cover the opening and
    // follows its slanted foot.
    l.punto(x, abajo, a.zocalo);
  }
}

// A hole in a floor or ceiling with a rim around it.
void agujero_en_plano(lienzo& l, const caja& c, sf::Color borde) {
  // A negative shrink grows the box by one pixel on all sides. The hole is painted over the middle
  // afterwards, so just the ring of rim survives.
  l.rectangulo(c.encoge(-1), borde);
  l.linea_horizontal(c.x0 - 1, c.x1 + 1, c.y1, mas_oscuro(borde));
  l.rectangulo(c, NEGRO);
  // The upper third is softened, four rows in a hole twelve high. The max keeps one row when the
  // hole is under three rows and the division gives zero.
  l.tramado({c.x0, c.y0, c.x1, c.y0 + std::max(1, c.alto() / 3)}, CARBON, NEGRO, 0.5f);
}

// ---- Paper on the walls

void papel(lienzo& l, const caja& c, tono color) {
  // The shadow is the same sheet moved one pixel right and down. The sheet then hides all of it
  // but a column on the right and a row below, so paper reaches one pixel outside its box.
  l.rectangulo({c.x0 + 1, c.y0 + 1, c.x1 + 1, c.y1 + 1}, CARBON);
  l.rectangulo(c, color);
  l.marco(c, GRIS_MEDIO);
}

// The right pin uses x1 - 2 to mirror x0 + 1, since x1 is exclusive: on a sheet from 10 to 30 the
// pins land on 11 and 28, both one pixel in from the edge.
void chinchetas(lienzo& l, const caja& c) {
  l.punto(c.x0 + 1, c.y0 + 1, ROJO);
  l.punto(c.x1 - 2, c.y0 + 1, ROJO);
}

// Lines run from half to the full width, by noise on the line's number: a width of 20 and a noise
// of 0.4 give 14 pixels. A box with no height left draws nothing, so callers may pass whatever
// space remains under their pictures. The step must be positive or the loop would not end.
void renglones(lienzo& l, const caja& c, unsigned s, tono tinta, int paso = 3) {
  for (int y = c.y0, fila = 0; y < c.y1; y += paso, ++fila) {
    const int largo = static_cast<int>((0.5f + 0.5f * ruido(fila, 3, s)) * static_cast<float>(c.ancho()));
    l.linea_horizontal(c.x0, c.x0 + std::max(1, largo), y, tinta);
  }
}

// A poster: coloured heading, a figure on a night-blue field if there is room, lines of text.
void cartel(lienzo& l, const caja& c) {
  // The seed comes from the poster's corner, so its colours and line lengths hold from one run to
  // the next, and moving the poster changes them.
  const unsigned s = semilla_de(c);
  static constexpr std::array PAPELES{NIEBLA, CREMA, BLANCO};
  static constexpr std::array TINTAS{ROJO, MARINO, VERDE_OSCURO, VINO, OCRE, MAGENTA};
  papel(l, c, elige(PAPELES, s));
  const tono tinta = elige(TINTAS, s, 1);
  const int margen = c.ancho() > 24 ? 3 : 2;
  const int cabecera = std::max(3, c.alto() / 6);
  l.rectangulo({c.x0 + margen, c.y0 + margen, c.x1 - margen, c.y0 + margen + cabecera}, tinta);
  int y = c.y0 + margen + cabecera + 2;
  // Small posters skip the figure and leave y just under the heading, so the text takes the space.
  // On a poster 30 by 40 the margin is 3 and the heading 6, the picture spans rows 11 to 27, and
  // the text runs from 29 to 37.
  if (c.alto() >= 24 && c.ancho() >= 20) {
    const caja foto{c.x0 + margen, y, c.x1 - margen, y + c.alto() * 2 / 5};
    // Takes three tones starting at the third, so RAMPA_NOCHE needs at least five.
    l.degradado(foto, std::span<const tono>(RAMPA_NOCHE).subspan(2, 3));
    const int fx = centro_x(foto);
    // The body goes before the head so that the circle overlaps the shoulders. Its ink is a
    // separate pick and may match the heading's.
    l.elipse(fx, foto.y1 - foto.alto() / 4, foto.ancho() / 4, foto.alto() / 3, elige(TINTAS, s, 2));
    l.circulo(fx, foto.y0 + foto.alto() / 3, std::max(2, foto.ancho() / 8), PIEL);
    y = foto.y1 + 2;
  }
  renglones(l, {c.x0 + margen, y, c.x1 - margen, c.y1 - margen}, s, GRIS_OSCURO);
  chinchetas(l, c);
}

// A joke poster: a bright frame, a big cartoon face and a question mark that asks for a look.
void chiste(lienzo& l, const caja& c) {
  const unsigned s = semilla_de(c);
  static constexpr std::array FONDOS{AMARILLO, CIAN_CLARO, VERDE_CLARO, ROJO_CLARO, MAGENTA_CLARO};
  static constexpr std::array CARAS{PIEL, VERDE, ARENA, GRIS_CLARO};
  papel(l, c, BLANCO);
  const caja dentro = c.encoge(2);
  l.rectangulo(dentro, elige(FONDOS, s));
  const int cx = centro_x(c), cy = c.y0 + c.alto() * 2 / 5;
  const tono cara = elige(CARAS, s, 1);
  // A black disc one pixel larger than the face leaves an outline once the face covers it. The
  // face has a fixed size; only its centre follows the poster, at two fifths of the height.
  l.circulo(cx, cy, 8, NEGRO);
  l.circulo(cx, cy, 7, cara);
  l.rectangulo({cx - 4, cy - 3, cx - 1, cy}, BLANCO);
  l.rectangulo({cx + 1, cy - 3, cx + 4, cy}, BLANCO);
  l.punto(cx - 2, cy - 1, NEGRO);
  l.punto(cx + 2, cy - 1, NEGRO);
  l.linea(cx - 4, cy + 3, cx, cy + 5, NEGRO);
  l.linea(cx, cy + 5, cx + 4, cy + 3, NEGRO);
  // About half of these posters get a hat. The third pick from CARAS is used just for a
  // comparison: if it equals the face the hat is MARRON, otherwise VINO, so the picked tone itself
  // is not painted.
  if (ruido(0, 5, s) < 0.5f) l.rectangulo({cx - 6, cy - 9, cx + 7, cy - 6}, elige(CARAS, s, 2) == cara ? MARRON : VINO);
  // The punch line, and the question mark in a corner.
  for (int y = c.y1 - 9; y < c.y1 - 3; y += 2) l.linea_horizontal(c.x0 + 4, c.x1 - 4 - (y % 4) * 2, y, NEGRO);
  l.dibujo(c.x1 - 7, c.y0 + 3, {".##.", "#..#", "..#.", ".#..", "....", ".#.."}, {{'#', ROJO}});
  chinchetas(l, c);
}

// A diploma: a thin dark frame, cream paper, lines and a red seal.
void diploma(lienzo& l, const caja& c) {
  l.rectangulo({c.x0 + 1, c.y0 + 1, c.x1 + 1, c.y1 + 1}, CARBON);
  // Three nested fills build the border: one pixel of dark wood, one of OCRE, then the paper two
  // pixels in.
  l.rectangulo(c, TIERRA_OSCURA);
  l.marco(c.encoge(1), OCRE);
  l.rectangulo(c.encoge(2), CREMA);
  l.linea_horizontal(c.x0 + 5, c.x1 - 5, c.y0 + 4, GRIS_OSCURO);
  // The lines stop eight pixels short of the right edge, which is just where the seal starts: its
  // centre is at x1 - 6 and its radius is 2.
  for (int y = c.y0 + 7; y < c.y1 - 4; y += 3) l.linea_horizontal(c.x0 + 4, c.x1 - 8, y, GRIS_MEDIO);
  l.circulo(c.x1 - 6, c.y1 - 5, 2, ROJO);
  l.punto(c.x1 - 7, c.y1 - 2, ROJO);
  l.punto(c.x1 - 5, c.y1 - 2, ROJO);
}

// Unlike papel this leaves the sheet without a grey border, which would eat too much of something
// so small. The writing is packed every two rows instead of three, and the single pin sits on the
// top edge.
void nota(lienzo& l, const caja& c) {
  const unsigned s = semilla_de(c);
  static constexpr std::array PAPELES{AMARILLO, BLANCO, CREMA, CIAN_CLARO};
  l.rectangulo({c.x0 + 1, c.y0 + 1, c.x1 + 1, c.y1 + 1}, CARBON);
  l.rectangulo(c, elige(PAPELES, s));
  renglones(l, {c.x0 + 1, c.y0 + 2, c.x1 - 1, c.y1 - 1}, s, MARINO, 2);
  l.punto(centro_x(c), c.y0, ROJO);
}

// A tiny instant photo: white border, a face on a coloured background.
void foto(lienzo& l, const caja& c) {
  static constexpr std::array FONDOS{CELESTE, VERDE, OCRE, MAGENTA};
  l.rectangulo(c, BLANCO);
  // The picture keeps one white pixel at the top and sides but two at the bottom, which is what
  // makes it read as an instant photo.
  const caja imagen{c.x0 + 1, c.y0 + 1, c.x1 - 1, c.y1 - 2};
  l.rectangulo(imagen, elige(FONDOS, semilla_de(c)));
  l.punto(centro_x(imagen), imagen.y0 + imagen.alto() / 2, PIEL);
  l.linea_horizontal(imagen.x0, imagen.x1, imagen.y1 - 1, TIERRA);
}

void calendario(lienzo& l, const caja& c) {
  papel(l, c, BLANCO);
  const caja lamina{c.x0 + 2, c.y0 + 2, c.x1 - 2, c.y0 + c.alto() / 2};
  l.degradado(lamina, std::array{CELESTE, NIEBLA, VERDE});
  l.circulo(lamina.x1 - 5, lamina.y0 + 4, 2, AMARILLO);
  l.poligono({{lamina.x0, lamina.y1}, {lamina.x0 + 8, lamina.y0 + 6}, {lamina.x0 + 15, lamina.y1}}, GRIS_MEDIO);
  l.rectangulo({c.x0 + 2, lamina.y1 + 1, c.x1 - 2, lamina.y1 + 4}, ROJO);
  // Rows of days are added every three pixels until two rows from the bottom, so a taller calendar
  // shows more weeks. The red day is in the third row, fourth column (x0 + 12, counting from x0 +
  // 3), and appears only if the grid reaches that far.
  for (int fila = 0; lamina.y1 + 6 + fila * 3 < c.y1 - 2; ++fila)
    for (int x = c.x0 + 3; x < c.x1 - 3; x += 3)
      l.punto(x, lamina.y1 + 6 + fila * 3, fila == 2 && x == c.x0 + 12 ? ROJO : GRIS_OSCURO);
  l.rectangulo({centro_x(c) - 1, c.y0 - 2, centro_x(c) + 1, c.y0 + 1}, GRIS_OSCURO);  // the nail
}

// A flow chart: boxes joined by arrows, a diamond for the question.
void diagrama(lienzo& l, const caja& c) {
  // The offsets below are fixed and not scaled to the box. The drawing spans from cx - 20 to cx +
  // 20 and down to row 31, so a smaller box would be overrun.
  papel(l, c, BLANCO);
  const int cx = centro_x(c);
  const auto caja_texto = [&](int x, int y, int w, tono color) {
    l.marco(caja::de(x - w / 2, y, w, 5), color);
    l.linea_horizontal(x - w / 2 + 2, x + w / 2 - 2, y + 2, GRIS_MEDIO);
  };
  caja_texto(cx, c.y0 + 3, 16, MARINO);
  l.linea_vertical(cx, c.y0 + 8, c.y0 + 12, NEGRO);
  // The diamond's top and bottom points, at rows 12 and 22, are where the two vertical connectors
  // end and begin. Moving it means moving both lines, as well as the branch that leaves its right
  // point at cx + 7.
  l.poligono({{cx, c.y0 + 12}, {cx + 7, c.y0 + 17}, {cx, c.y0 + 22}, {cx - 7, c.y0 + 17}}, OCRE);
  l.linea_horizontal(cx + 7, cx + 16, c.y0 + 17, NEGRO);
  l.linea_vertical(cx + 16, c.y0 + 17, c.y0 + 26, NEGRO);
  caja_texto(cx + 14, c.y0 + 26, 14, ROJO);
  l.linea_vertical(cx, c.y0 + 22, c.y0 + 27, NEGRO);
  caja_texto(cx - 8, c.y0 + 27, 18, VERDE_OSCURO);
  // The way back to the start: out of the last box at its left edge, cx - 17, up the left side and
  // across to the first box at cx - 8. The short stub meets the upright when cx - 20 equals x0 +
  // 3, that is on a chart 46 pixels wide.
  l.linea(cx - 17, c.y0 + 29, cx - 20, c.y0 + 29, NEGRO);
  l.linea_vertical(c.x0 + 3, c.y0 + 5, c.y0 + 30, NEGRO);
  l.linea_horizontal(c.x0 + 3, cx - 8, c.y0 + 5, NEGRO);
  chinchetas(l, c);
}

// A cork board in a wooden frame.
void tablon(lienzo& l, const caja& c) {
  l.rectangulo({c.x0 + 1, c.y0 + 1, c.x1 + 1, c.y1 + 1}, CARBON);
  l.rectangulo(c, TIERRA);
  l.marco(c, TIERRA_OSCURA);
  // The grain comes from the pixel's own coordinates with a fixed seed, so two boards in different
  // places do not share the same specks. The noise picks dark specks first, and the dither then
  // splits the remaining cork in two tones.
  l.rellena(c.encoge(2), [](int x, int y) {
    return ruido(x, y, 90) < 0.3f ? sf::Color(TIERRA) : trama(x, y, 0.3f) ? sf::Color(MADERA) : sf::Color(ARENA);
  });
}

// A sprayed boast, "AQUÍ ESTUBO PISTACHO" with its spelling mistake, outlined in black, then a
// smiling face and a heart.
void pintada(lienzo& l, const caja& c) {
  static constexpr std::array<std::pair<std::string_view, tono>, 3> LINEAS{
      {{"AQUÍ", AZUL_CLARO}, {"ESTUBO", ROJO}, {"PISTACHO", MAGENTA}}};
  const int x = c.x0, y = c.y0;
  int fila = y + 3;
  for (const auto& [texto, color] : LINEAS) {
    const int ancho = ancho_texto(texto, tipo_letra::pequena);
    // The two extra pixels are the black outline, one on each side. A word that does not fit stops
    // the run with an error instead of being cut. Only the width is tested: the face, heart and
    // underline reach down to y + 72 whatever the box's height.
    if (ancho + 2 > c.ancho()) throw fallo("La pintada del váter no cabe en su pared");
    escribe_con_borde(l, centro_x(c) - ancho / 2, fila, texto, color, NEGRO, tipo_letra::pequena);
    fila += alto_linea(tipo_letra::pequena) + 2;
  }
  const int cx = x + 14, cy = y + 52;
  l.circulo(cx, cy, 9, NEGRO);
  l.circulo(cx, cy, 8, AMARILLO);
  l.rectangulo({cx - 4, cy - 4, cx - 2, cy - 1}, NEGRO);
  l.rectangulo({cx + 2, cy - 4, cx + 4, cy - 1}, NEGRO);
  l.linea(cx - 5, cy + 3, cx - 2, cy + 5, NEGRO);
  l.linea(cx - 2, cy + 5, cx + 2, cy + 5, NEGRO);
  l.linea(cx + 2, cy + 5, cx + 5, cy + 3, NEGRO);
  const int hx = x + 35, hy = y + 50;
  // Two discs make the lobes and the triangle, as wide as both together, starts one row under
  // their centres so that no gap shows between them.
  l.circulo(hx - 3, hy, 3, ROJO);
  l.circulo(hx + 3, hy, 3, ROJO);
  l.poligono({{hx - 6, hy + 1}, {hx + 7, hy + 1}, {hx, hy + 9}}, ROJO);
  l.linea(x + 6, y + 68, x + 40, y + 72, VERDE_CLARO);
}

// Grease splashed up the wall above the cooker: brown blots with drips.
void manchas(lienzo& l, const caja& c) {
  // The noise takes the blot's number and a fixed seed, not the position, so the splash keeps its
  // pattern wherever the box is put. The second argument separates the draws for x, y and size.
  for (int i = 0; i < 14; ++i) {
    const int x = c.x0 + static_cast<int>(ruido(i, 1, 91) * static_cast<float>(c.ancho()));
    // Centres keep clear of the last six rows to leave space for the drips. With a radius of 1 to
    // 3, a drip ends 4 to 8 rows below its centre.
    const int y = c.y0 + static_cast<int>(ruido(i, 2, 91) * static_cast<float>(c.alto() - 6));
    const int r = 1 + static_cast<int>(ruido(i, 3, 91) * 3.f);
    const tono color = i % 3 == 0 ? TIERRA_OSCURA : i % 3 == 1 ? MARRON : OCRE;
    l.elipse(x, y, r + 1, r, color);
    l.linea_vertical(x, y, y + 2 + r * 2, color);
  }
}

// A loudspeaker cabinet standing on the floor.
void altavoz(lienzo& l, const caja& c) {
  bloque(l, c, CARBON, PIZARRA, NEGRO);
  // The large cone is sized from the width and the small one from the large: a cabinet 40 wide
  // gives radii of 14 and 8. Widths near 12 leave no radius at all, so the cabinet has to be
  // clearly wider than that.
  const int cx = centro_x(c), r = c.ancho() / 2 - 6;
  for (const auto& [cy, radio] : {std::pair{c.y0 + c.alto() / 4, r / 2 + 1}, {c.y0 + c.alto() * 5 / 8, r}}) {
    l.circulo(cx, cy, radio + 1, GRIS_OSCURO);
    l.circulo(cx, cy, radio, NEGRO);
    l.circulo(cx, cy, radio - 2, PIZARRA);
    l.circulo(cx, cy, radio / 3, GRIS_OSCURO);
    l.punto(cx - radio / 2, cy - radio / 2, GRIS_MEDIO);
  }
  l.linea_horizontal(c.x0 + 3, c.x1 - 3, c.y1 - 5, GRIS_OSCURO);
  l.punto(c.x1 - 5, c.y1 - 8, ROJO_CLARO);
}

// A grille in the ceiling for the piped music.
void rejilla_altavoz(lienzo& l, const caja& c) {
  l.rectangulo(c, CARBON);
  l.marco(c, GRIS_MEDIO);
  for (int y = c.y0 + 2; y < c.y1 - 1; y += 2)
    for (int x = c.x0 + 2; x < c.x1 - 1; x += 2) l.punto(x, y, NEGRO);
}

// The observation screen: a dark green monitor with scan lines and a trace.
void pantalla(lienzo& l, const caja& c) {
  bloque(l, c, PIZARRA, GRIS_MEDIO, CARBON);
  const caja cristal = c.encoge(4);
  l.rellena(cristal, [&](int x, int y) {
    // Rows are counted from the top of the glass, so the scan lines keep their place on the screen
    // wherever it hangs. The rows between them take a patchy glow from smooth noise, at most half
    // covered if that noise stays within 1.
    if ((y - cristal.y0) % 2 == 1) return sf::Color(NOCHE);
    return trama(x, y, ruido_suave(x, y, 8, 61) * 0.5f) ? sf::Color(VERDE_OSCURO) : sf::Color(NOCHE_CLARA);
  });
  for (int x = cristal.x0; x < cristal.x1; ++x) {
    // The trace multiplies a fast sine by a slow one, so the wave swells and fades along the
    // screen. It stays within six rows of the middle, and needs at least 13 rows of glass.
    const int y = centro_y(cristal) + static_cast<int>(std::sin(static_cast<float>(x) / 4.f) * 6.f *
                                                       std::sin(static_cast<float>(x) / 17.f));
    l.punto(x, y, VERDE_CLARO);
  }
  l.linea_horizontal(cristal.x0 + 2, cristal.x0 + 12, cristal.y0 + 2, VERDE_CLARO);
  for (int i = 0; i < 4; ++i) l.punto(c.x1 - 8 + i * 2, c.y1 - 3, i == 0 ? ROJO_CLARO : VERDE);
}

// Bars from the ceiling to the front of the picture.
void reja(lienzo& l, const caja& c) {
  // Bars are two pixels wide with a gap of one. The x + 1 test leaves out a bar whose second
  // column would fall outside: ten pixels hold three bars, at 0, 3 and 6.
  for (int x = c.x0; x + 1 < c.x1; x += 3) {
    l.linea_vertical(x, c.y0, c.y1, GRIS_MEDIO);
    l.linea_vertical(x + 1, c.y0, c.y1, PIZARRA);
  }
  for (int y = c.y0 + 20; y < c.y1; y += 40) l.rectangulo({c.x0 - 1, y, c.x1 + 1, y + 2}, GRIS_OSCURO);
}

// A small official notice: a red warning band over typed lines.
void aviso(lienzo& l, const caja& c) {
  papel(l, c, BLANCO);
  l.rectangulo({c.x0 + 1, c.y0 + 1, c.x1 - 1, c.y0 + 4}, ROJO);
  l.punto(centro_x(c), c.y0 + 2, AMARILLO);
  renglones(l, {c.x0 + 2, c.y0 + 6, c.x1 - 2, c.y1 - 1}, semilla_de(c), NEGRO, 2);
}

// A wall telephone: the box, the receiver on its hook, the keypad and the curly cord.
void telefono(lienzo& l, const caja& c) {
  const caja caja_tel{c.x0 + 3, c.y0 + 4, c.x1 - 2, c.y1 - 4};
  bloque(l, caja_tel, ROJO, ROJO_CLARO, VINO);
  // The receiver comes after the box because it hangs over its left edge, which starts three
  // pixels in for that purpose.
  l.rectangulo({c.x0, c.y0, c.x0 + 4, c.y0 + 17}, NEGRO);  // the receiver
  l.rectangulo({c.x0 + 1, c.y0 - 1, c.x0 + 6, c.y0 + 3}, NEGRO);
  l.rectangulo({c.x0 + 1, c.y0 + 15, c.x0 + 6, c.y0 + 19}, NEGRO);
  l.linea_vertical(c.x0 + 1, c.y0 + 1, c.y0 + 16, GRIS_OSCURO);
  for (int f = 0; f < 4; ++f)
    for (int k = 0; k < 3; ++k) l.punto(caja_tel.x0 + 4 + k * 3, caja_tel.y0 + 4 + f * 3, f == 3 && k == 1 ? AMARILLO : BLANCO);
  // Since y moves by two, (y / 2) % 2 flips on each turn and the dots swing between two columns,
  // which gives the curl. The cord hangs a few rows below the telephone's own box.
  for (int y = c.y0 + 19; y < c.y1 + 6; y += 2) l.punto(c.x0 + 2 + (y / 2) % 2, y, NEGRO);
}

// The hole someone punched in the wall, with cracks around it.
void agujero(lienzo& l, const caja& c) {
  const int cx = centro_x(c), cy = centro_y(c);
  for (int i = 0; i < 6; ++i) {
    // Steps of 1.05 radians are about 60 degrees, so six cracks go once round; the 0.3 tilts them
    // off the axes. They start at the centre and the ellipses drawn later hide their inner ends.
    const float a = static_cast<float>(i) * 1.05f + 0.3f;
    l.linea(cx, cy, cx + static_cast<int>(std::cos(a) * 9.f), cy + static_cast<int>(std::sin(a) * 8.f), PIZARRA);
  }
  l.elipse(cx, cy, 6, 5, GRIS_OSCURO);
  l.elipse(cx, cy, 5, 4, NEGRO);
  l.elipse(cx - 1, cy + 1, 3, 2, CARBON);
  l.punto(cx + 2, cy - 2, GRIS_MEDIO);
}

// A barred window in a side wall, in its perspective: it narrows towards the back wall.
void ventana_lateral(lienzo& l, const caja& c) {
  for (int x = c.x0; x < c.x1; ++x) {
    // The slope is fixed at one row for every three columns, not taken from the room, and the tall
    // side is the left one. Twelve columns in, the window has lost four rows at the top and four
    // at the foot.
    const int d = (x - c.x0) / 3;
    const int arriba = c.y0 + d, abajo = c.y1 - d;
    for (int y = arriba; y < abajo; ++y) {
      const bool borde = x < c.x0 + 2 || x >= c.x1 - 2 || y < arriba + 2 || y >= abajo - 2;
      l.punto(x, y, borde ? sf::Color(GRIS_OSCURO) : trama(x, y, 0.4f) ? sf::Color(MARINO) : sf::Color(NOCHE_CLARA));
    }
    l.punto(x, abajo, GRIS_CLARO);
  }
}

// A pipe run along a wall, horizontal or vertical by its shape, with collars.
void tuberia(lienzo& l, const caja& c) {
  // A square piece counts as horizontal. In both directions the shadow line lies just outside the
  // box, and the collars are drawn last so that they wrap over it, one pixel wider than the pipe
  // on each side.
  const bool horizontal = c.ancho() >= c.alto();
  l.rectangulo(c, GRIS_MEDIO);
  if (horizontal) {
    l.linea_horizontal(c.x0, c.x1, c.y0, GRIS_CLARO);
    l.linea_horizontal(c.x0, c.x1, c.y1 - 1, PIZARRA);
    l.linea_horizontal(c.x0, c.x1, c.y1, CARBON);
    // Collars come every 28 pixels from the tenth, and the limit leaves space for their three
    // pixels: a pipe 60 long gets two, at 10 and 38.
    for (int x = c.x0 + 10; x < c.x1 - 4; x += 28) l.rectangulo({x, c.y0 - 1, x + 3, c.y1 + 1}, GRIS_OSCURO);
  } else {
    l.linea_vertical(c.x0, c.y0, c.y1, GRIS_CLARO);
    l.linea_vertical(c.x1 - 1, c.y0, c.y1, PIZARRA);
    l.linea_vertical(c.x1, c.y0, c.y1, CARBON);
    for (int y = c.y0 + 8; y < c.y1 - 4; y += 24) l.rectangulo({c.x0 - 1, y, c.x1 + 1, y + 3}, GRIS_OSCURO);
  }
}

// A round wall clock (its moving hands are a picture of their own).
void reloj_pared(lienzo& l, const caja& c) {
  const int cx = centro_x(c), cy = centro_y(c), r = c.ancho() / 2;
  l.circulo(cx + 1, cy + 1, r, CARBON);
  l.circulo(cx, cy, r, TIERRA_OSCURA);
  l.circulo(cx, cy, r - 2, BLANCO);
  for (int i = 0; i < 12; ++i) {
    // 0.5236 radians is 30 degrees, one hour. Rounding matters here: with a radius of 10 the mark
    // at 60 degrees falls at 2.99998, which a plain cast would cut to 2 instead of 3, leaving the
    // ring uneven.
    const float a = static_cast<float>(i) * 0.5236f;
    l.punto(cx + static_cast<int>(std::lround(std::cos(a) * (r - 4))), cy + static_cast<int>(std::lround(std::sin(a) * (r - 4))), NEGRO);
  }
  l.linea(cx, cy, cx, cy - r + 5, NEGRO);
  l.linea(cx, cy, cx + 4, cy + 2, NEGRO);
}

// A wall shelf on two brackets, with a few jars and tins standing on it.
void estante(lienzo& l, const caja& c) {
  const unsigned s = semilla_de(c);
  static constexpr std::array COSAS{TEJA, OCRE, VERDE_AGUA, GRIS_CLARO, MARINO, VINO};
  // Shelves up to 40 pixels wide stay empty. On longer ones the objects are 4 to 6 wide and start
  // 7 to 12 apart, so they cannot overlap, and the limit of x1 - 8 keeps the last one on the
  // board.
  if (c.ancho() > 40)
    for (int x = c.x0 + 4, i = 0; x < c.x1 - 8; x += 7 + static_cast<int>(ruido(i, 7, s) * 6.f), ++i) {
      const int alto = 5 + static_cast<int>(ruido(i, 8, s) * 7.f), ancho = 4 + static_cast<int>(ruido(i, 9, s) * 3.f);
      // Objects stand on c.y0 and so rise up to 11 rows above the shelf's box. The brackets, in
      // turn, reach five rows below it.
      const caja cosa{x, c.y0 - alto, x + ancho, c.y0};
      l.rectangulo(cosa, elige(COSAS, s, i));
      l.linea_vertical(cosa.x0, cosa.y0, cosa.y1, mas_claro(elige(COSAS, s, i)));
      l.linea_horizontal(cosa.x0, cosa.x1, cosa.y0, mas_oscuro(elige(COSAS, s, i)));
    }
  bloque(l, {c.x0, c.y0, c.x1, c.y0 + std::min(3, c.alto())}, MADERA, ARENA, TIERRA_OSCURA);
  for (const int x : {c.x0 + 3, c.x1 - 5}) l.poligono({{x, c.y0 + 3}, {x + 3, c.y0 + 3}, {x, c.y0 + 3 + c.alto() + 2}}, TIERRA_OSCURA);
}

// Capital letters three pixels wide, for the few words painted on signs.
void rotulo(lienzo& l, int x, int y, std::string_view texto, tono color, int escala) {
  // Only these five letters exist. Any other character draws nothing but still moves the pen, so
  // it shows as a blank; a sign with new letters needs them added here.
  static const std::array<std::pair<char, std::array<std::string_view, 5>>, 5> LETRAS{{
      {'V', {"#.#", "#.#", "#.#", "#.#", ".#."}},
      {'I', {"###", ".#.", ".#.", ".#.", "###"}},
      {'S', {"###", "#..", "###", "..#", "###"}},
      {'T', {"###", ".#.", ".#.", ".#.", ".#."}},
      {'A', {".#.", "#.#", "###", "#.#", "#.#"}},
  }};
  for (const char letra : texto) {
    for (const auto& [c, filas] : LETRAS) {
      if (c != letra) continue;
      for (int j = 0; j < 5; ++j)
        for (int i = 0; i < 3; ++i)
          if (filas[static_cast<std::size_t>(j)][static_cast<std::size_t>(i)] == '#')
            l.rectangulo(caja::de(x + i * escala, y + j * escala, escala, escala), color);
    }
    x += 4 * escala;
  }
}

// The visitors' hatch: a painted sign over a wooden booth front with its small window (the
// smoker behind it is a picture of its own), and the counter ledge below.
void ventanilla(lienzo& l, const caja& c) {
  const caja letrero{c.x0, c.y0, c.x1, c.y0 + 15};
  bloque(l, letrero, MARINO, CELESTE, NOCHE_CLARA);
  // Seven letters at scale 2 take 8 pixels apiece, 56 in all, less the last gap of 2: 54, whose
  // half is the 27 used to centre the word. Changing the text or the scale changes this number.
  rotulo(l, centro_x(c) - 27, letrero.y0 + 3, "VISITAS", BLANCO, 2);
  const caja frente{c.x0 + 2, letrero.y1 + 1, c.x1 - 2, c.y1 - 5};
  bloque(l, frente, MADERA, ARENA, TIERRA);
  for (int x = frente.x0 + 4; x < frente.x1 - 4; x += 8) l.linea_vertical(x, frente.y0 + 2, frente.y1 - 1, TIERRA);
  // The window has a fixed place and width, 30 pixels from x0 + 15, and the speaking grille is
  // placed from its right edge. The picture of the smoker has to agree with these numbers.
  const caja ventana{c.x0 + 15, frente.y0 + 1, c.x0 + 45, frente.y1 - 1};
  l.rectangulo(ventana, TIERRA_OSCURA);
  l.rectangulo(ventana.encoge(2), NOCHE);
  for (int y = frente.y0 + 10; y < frente.y0 + 20; y += 3)  // the speaking grille
    for (int x = ventana.x1 + 8; x < ventana.x1 + 20; x += 3) l.punto(x, y, TIERRA_OSCURA);
  bloque(l, {c.x0, c.y1 - 5, c.x1, c.y1}, ARENA, CREMA, TIERRA);
}

// A birthday notice: a cake with candles over a few lines.
void cartel_cumple(lienzo& l, const caja& c) {
  papel(l, c, BLANCO);
  l.rectangulo({c.x0 + 2, c.y0 + 2, c.x1 - 2, c.y0 + 5}, MAGENTA);
  // The cake is built upwards from its base: six rows of cake, four of candle and one of flame.
  // That puts the flames on row 6, one row clear of the coloured band.
  const int cx = centro_x(c), base = c.y0 + 17;
  l.rectangulo({cx - 7, base - 6, cx + 8, base}, PIEL);
  l.rectangulo({cx - 7, base - 6, cx + 8, base - 4}, MAGENTA_CLARO);
  l.linea_horizontal(cx - 8, cx + 9, base, GRIS_MEDIO);
  // Four candles, at -4, -1, 2 and 5 from the centre, all within the cake's fifteen pixels.
  for (int x = cx - 4; x <= cx + 5; x += 3) {
    l.linea_vertical(x, base - 10, base - 6, CIAN);
    l.punto(x, base - 11, AMARILLO);
  }
  renglones(l, {c.x0 + 3, base + 3, c.x1 - 3, c.y1 - 2}, semilla_de(c), GRIS_OSCURO, 2);
  chinchetas(l, c);
}

// The brain poster: a pink brain with its folds over a caption.
void cartel_sesos(lienzo& l, const caja& c) {
  papel(l, c, CREMA);
  l.rectangulo({c.x0 + 3, c.y0 + 3, c.x1 - 3, c.y0 + 8}, VINO);
  const int cx = centro_x(c), cy = c.y0 + 23;
  // Three shrinking ellipses, the inner two one row higher, leave a thicker dark edge below than
  // above and make the brain look round.
  l.elipse(cx, cy, 14, 10, TEJA);
  l.elipse(cx, cy - 1, 13, 9, ROJO_CLARO);
  l.elipse(cx, cy - 1, 12, 8, PIEL);
  l.linea_vertical(cx, cy - 8, cy + 6, TEJA);
  for (int i = 0; i < 6; ++i) {
    const int x = cx - 10 + i * 4, y = cy - 5 + (i % 3) * 3;
    l.linea(x, y, x + 2, y + 2, TEJA);
    l.linea(x + 2, y + 2, x + 3, y, TEJA);
  }
  l.rectangulo({cx + 4, cy + 7, cx + 8, cy + 12}, ROJO_CLARO);  // the brain stem
  renglones(l, {c.x0 + 4, cy + 15, c.x1 - 4, c.y1 - 3}, semilla_de(c), GRIS_OSCURO);
  chinchetas(l, c);
}

// ---- Paintings

void marco_dorado(lienzo& l, const caja& c) {
  // Paintings fill what is left after shrinking the box by three, so the frame shows as three
  // rings: MARRON, OCRE and MARRON again, with a lit line along the top.
  l.rectangulo({c.x0 + 1, c.y0 + 1, c.x1 + 1, c.y1 + 1}, CARBON);
  l.rectangulo(c, MARRON);
  l.marco(c.encoge(1), OCRE);
  l.linea_horizontal(c.x0 + 1, c.x1 - 1, c.y0 + 1, AMARILLO);
}

// A little landscape: sky, sun, hills or the sea.
void cuadro(lienzo& l, const caja& c) {
  const unsigned s = semilla_de(c);
  marco_dorado(l, c);
  const caja lienzo_cuadro = c.encoge(3);
  l.degradado(lienzo_cuadro, std::array{CELESTE, NIEBLA, CREMA});
  const int sol_x = lienzo_cuadro.x0 + static_cast<int>(ruido(0, 1, s) * static_cast<float>(lienzo_cuadro.ancho()));
  l.circulo(sol_x, lienzo_cuadro.y0 + lienzo_cuadro.alto() / 4, std::max(2, lienzo_cuadro.ancho() / 10), AMARILLO);
  const bool mar = ruido(0, 2, s) < 0.5f;
  // The land is laid over a finished sky: above the horizon the function returns the pixel already
  // there, so the gradient and the sun must be painted first.
  l.rellena(lienzo_cuadro, [&](int x, int y) {
    const float fx = static_cast<float>(x - lienzo_cuadro.x0);
    const int horizonte = lienzo_cuadro.y0 + lienzo_cuadro.alto() * 3 / 5 +
                          static_cast<int>(std::sin(fx / 6.f + static_cast<float>(s % 7)) * 3.f);
    const sf::Color antes = l.lee(x, y);
    if (y < horizonte) return antes;
    // The sea starts four rows under the horizon; the rows between stay green, like a strip of
    // land. Without the sea the green goes down to the frame.
    if (mar && y > horizonte + 3) return trama(x, y, 0.3f) ? sf::Color(CELESTE) : sf::Color(MARINO);
    return trama(x, y, 0.25f) ? sf::Color(VERDE) : sf::Color(MUSGO);
  });
}

// Rashers of bacon, lovingly painted.
void cuadro_beicon(lienzo& l, const caja& c) {
  marco_dorado(l, c);
  const caja dentro = c.encoge(3);
  l.rectangulo(dentro, CREMA);
  for (int i = 0; i < 3; ++i) {
    // Rashers are seven rows thick and eleven apart, and the wave moves them one row up or down.
    // The last one can end at row 34, so the painting needs 40 rows with its frame.
    const int y = dentro.y0 + 4 + i * 11;
    for (int x = dentro.x0 + 2; x < dentro.x1 - 2; ++x) {
      const int ola = static_cast<int>(std::sin(static_cast<float>(x + i * 3) / 2.5f) * 1.5f);
      l.linea_vertical(x, y + ola, y + ola + 7, ROJO);
      l.punto(x, y + ola + 2, ROJO_CLARO);
      l.punto(x, y + ola + 4, BLANCO);
      l.punto(x, y + ola + 6, VINO);
    }
  }
}

// A toilet, framed like a portrait.
void cuadro_retrete(lienzo& l, const caja& c) {
  marco_dorado(l, c);
  const caja dentro = c.encoge(3);
  l.degradado(dentro, std::array{VERDE_AGUA, CELESTE});
  const int cx = centro_x(dentro);
  l.rectangulo({cx - 6, dentro.y0 + 6, cx + 7, dentro.y0 + 16}, BLANCO);  // cistern
  l.marco({cx - 6, dentro.y0 + 6, cx + 7, dentro.y0 + 16}, GRIS_MEDIO);
  l.elipse(cx, dentro.y0 + 24, 9, 4, BLANCO);
  l.elipse(cx, dentro.y0 + 24, 6, 2, GRIS_CLARO);
  l.poligono({{cx - 6, dentro.y0 + 27}, {cx + 7, dentro.y0 + 27}, {cx + 4, dentro.y1 - 5}, {cx - 3, dentro.y1 - 5}}, BLANCO);
  l.linea_vertical(cx + 5, dentro.y0 + 27, dentro.y1 - 5, GRIS_CLARO);
  l.rectangulo({dentro.x0, dentro.y1 - 5, dentro.x1, dentro.y1}, TIERRA);
}

// The hotel painting: a long corridor of carpet and two girls standing at its end.
void cuadro_resplandor(lienzo& l, const caja& c) {
  marco_dorado(l, c);
  const caja dentro = c.encoge(3);
  const int cx = centro_x(dentro), fondo_y = dentro.y0 + dentro.alto() / 2;
  l.rellena(dentro, [&](int x, int y) {
    // The carpet is four pixels wide on each side at the far end and gains 1.6 per row, so ten
    // rows nearer it reaches about 20 each side.
    const float d = std::fabs(static_cast<float>(x - cx)) - static_cast<float>(y - fondo_y) * 1.6f;
    if (y > fondo_y && d < 4.f) return (x + y / 2) % 4 < 2 ? sf::Color(TEJA) : sf::Color(OCRE);
    return trama(x, y, 0.4f) ? sf::Color(CREMA) : sf::Color(ARENA);
  });
  l.rectangulo({cx - 4, fondo_y - 5, cx + 5, fondo_y + 1}, TIERRA_OSCURA);  // the far door
  for (const int x : {cx - 2, cx + 2}) {
    l.punto(x, fondo_y - 3, PIEL);
    l.linea_vertical(x, fondo_y - 2, fondo_y + 2, CELESTE);
  }
}

// The word scrawled on the carpet, in the floor's perspective: wider towards the viewer.
void redrum(lienzo& l, const caja& c) {
  static const std::array<std::string_view, 5> LETRAS{
      "###..###.##..###..#.#.#...#", "#..#.#...#.#.#..#.#.#.##.##", "###..##..#.#.###..#.#.#.#.#",
      "#.#..#...#.#.#.#..#.#.#...#", "#..#.###.##..#..#..##..#...#"};
  const int ancho = static_cast<int>(LETRAS[0].size());
  for (int fila = 0; fila < c.alto(); ++fila) {
    // The division by the height less one makes f run from 0 to 1 exactly, so the box must have at
    // least two rows. The half width grows from 0.4 to 0.5 of the box: 40 to 50 pixels in a box of
    // 100.
    const float f = static_cast<float>(fila) / static_cast<float>(c.alto() - 1);
    const int medio = centro_x(c), media_anchura = static_cast<int>(static_cast<float>(c.ancho()) * (0.4f + 0.1f * f));
    const int fila_letra = std::min(4, fila * 5 / c.alto());
    for (int x = medio - media_anchura; x < medio + media_anchura; ++x) {
      // Stretches the 27 columns of the pattern over the current row: with a half width of 40, the
      // pixel 40 from the left reads column 13. The column stays in range because x stops before
      // the right edge, and the five strings must have the same length because only the first is
      // measured.
      const int col = (x - medio + media_anchura) * ancho / (2 * media_anchura);
      if (LETRAS[static_cast<std::size_t>(fila_letra)][static_cast<std::size_t>(col)] == '#')
        l.punto(x, c.y0 + fila, trama(x, fila, 0.2f) ? VINO : ROJO);
    }
  }
}

// Pairs a detail's type with its painter. A new wall painter does nothing until it has a row here,
// since pinta_detalle finds painters only through these tables.
constexpr pintor_de_detalle PINTORES[]{
    {detalle_tipo::cartel, cartel},
    {detalle_tipo::chiste, chiste},
    {detalle_tipo::cuadro, cuadro},
    {detalle_tipo::cuadro_beicon, cuadro_beicon},
    {detalle_tipo::cuadro_retrete, cuadro_retrete},
    {detalle_tipo::cuadro_resplandor, cuadro_resplandor},
    {detalle_tipo::diploma, diploma},
    {detalle_tipo::nota, nota},
    {detalle_tipo::foto, foto},
    {detalle_tipo::calendario, calendario},
    {detalle_tipo::diagrama, diagrama},
    {detalle_tipo::tablon, tablon},
    {detalle_tipo::pintada, pintada},
    {detalle_tipo::manchas, manchas},
    {detalle_tipo::altavoz, altavoz},
    {detalle_tipo::rejilla_altavoz, rejilla_altavoz},
    {detalle_tipo::pantalla, pantalla},
    {detalle_tipo::reja, reja},
    {detalle_tipo::aviso, aviso},
    {detalle_tipo::telefono, telefono},
    {detalle_tipo::agujero, agujero},
    {detalle_tipo::ventana_lateral, ventana_lateral},
    {detalle_tipo::tuberia, tuberia},
    {detalle_tipo::reloj_pared, reloj_pared},
    {detalle_tipo::estante, estante},
    {detalle_tipo::redrum, redrum},
    {detalle_tipo::ventanilla, ventanilla},
    {detalle_tipo::cartel_sesos, cartel_sesos},
    {detalle_tipo::cartel_cumple, cartel_cumple},
};

}  // namespace

// Mixes the corner's coordinates with two primes; the size plays no part, so boxes sharing a
// corner share a seed. The sum is done in int before the cast, so coordinates must stay small: a
// y0 of 20,506 would already overflow.
unsigned semilla_de(const caja& c) { return static_cast<unsigned>(c.x0 * 7919 + c.y0 * 104729); }

// The dark edges go after the light ones, so the top right and bottom left corners end up dark.
// The drop shadow adds a column and a row outside the box.
void bloque(lienzo& l, const caja& c, tono cara, tono luz, tono sombra) {
  l.rectangulo({c.x0 + 1, c.y0 + 1, c.x1 + 1, c.y1 + 1}, CARBON);
  l.rectangulo(c, cara);
  l.linea_horizontal(c.x0, c.x1, c.y0, luz);
  l.linea_vertical(c.x0, c.y0, c.y1, luz);
  l.linea_horizontal(c.x0, c.x1, c.y1 - 1, sombra);
  l.linea_vertical(c.x1 - 1, c.y0, c.y1, sombra);
}

void pinta_hueco(lienzo& l, const hueco& h) {
  const sala& s = sala_de(h.vista);
  const acabado a = acabado_de(s.muro, s.oscura);
  const caja c = caja_de(h);
  // Perspective is used only in rooms of the habitacion shape. Elsewhere the same side openings
  // fall through to the switch and are drawn flat.
  if (en_pared_lateral(h.tipo) && s.tipo == forma::habitacion) return hueco_lateral(l, h, s, a);
  switch (h.tipo) {
    case hueco_tipo::puerta_lateral:
    case hueco_tipo::puerta_frente: return marco_de_puerta(l, c, a);
    case hueco_tipo::porton:
    case hueco_tipo::rejilla_pared: return agujero_en_plano(l, c, a.marco);
    case hueco_tipo::rejilla_suelo:
    case hueco_tipo::rejilla_techo:
    case hueco_tipo::trampilla_suelo:
    case hueco_tipo::trampilla_techo: return agujero_en_plano(l, c, GRIS_OSCURO);
  }
}

std::span<const pintor_de_detalle> pintores_en_pared() { return PINTORES; }

// Searches the four tables in this order and runs the first painter whose type matches, so a type
// listed twice would use the earlier row. A type with no row throws, which stops a detail from
// silently missing in the background.
void pinta_detalle(lienzo& l, const detalle& d) {
  for (const auto pintores : {pintores_en_pared(), pintores_muebles(), pintores_cachivaches(), pintores_de_fuera()})
    for (const pintor_de_detalle& p : pintores)
      if (p.tipo == d.tipo) return p.pinta(l, d.donde);
  throw fallo("Nadie sabe pintar un detalle de la vista " + std::to_string(d.vista));
}

}  // namespace genera::mundo
