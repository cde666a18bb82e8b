// What the background shows behind each door's picture, and the painted details.
#include <algorithm>
#include <array>
#include <cmath>

#include "herramientas/genera/pintores.hpp"

namespace genera::mundo {

namespace {

using namespace paleta;

// Derives the seed from the top-left corner, so a box gets the same random choices on every run. A
// corner at (10, 20) gives 79190 + 2094580 = 2173770.
unsigned semilla_de(const caja& c) { return static_cast<unsigned>(c.x0 * 7919 + c.y0 * 104729); }

// Scales the noise to an index: 0.5 with three options gives 1.5, cut to 1. It relies on a
// non-empty list and noise from 0 up to, but not including, 1. Different values of cual give
// separate picks from one seed.
tono elige(std::span<const tono> opciones, unsigned semilla, int cual = 0) {
  return opciones[static_cast<std::size_t>(ruido(cual, 0, semilla) * static_cast<float>(opciones.size()))];
}

// ---- Openings

// A door set in the wall: jambs and lintel around a dark recess, and a step at its foot.
void marco_de_puerta(lienzo& l, const caja& c, const acabado& a) {
  // The frame extends three pixels to the left, to the right and above, but stops at the foot of
  // the opening, where the step begins.
  const caja marco{c.x0 - 3, c.y0 - 3, c.x1 + 3, c.y1};
  l.rectangulo(marco, a.marco);
  l.linea_vertical(marco.x0, marco.y0, marco.y1, a.marco_luz);
  l.linea_horizontal(marco.x0, marco.x1, marco.y0, a.marco_luz);
  l.linea_vertical(marco.x1 - 1, marco.y0, marco.y1, a.marco_sombra);
  // This column lies just outside the opening, so the dark fill that follows leaves it visible.
  l.linea_vertical(c.x0 - 1, c.y0, c.y1, a.marco_sombra);
  l.rectangulo(c, CARBON);
  l.oscurece({c.x0, c.y0, c.x1, c.y0 + c.alto() / 2}, 0.5f);
  // The step is painted below the box, from c.y1 down to the line at c.y1 + 2.
  l.rectangulo({marco.x0, c.y1, marco.x1, c.y1 + 2}, a.zocalo_luz);
  l.linea_horizontal(marco.x0, marco.x1, c.y1 + 2, a.zocalo);
}

// A barred gate: a riveted steel frame and the dark corridor behind it.
void marco_de_porton(lienzo& l, const caja& c) {
  // The lintel is four pixels high, one more than the jambs are wide, which leaves room for the
  // outline, the highlight and the row of rivets.
  const caja marco{c.x0 - 3, c.y0 - 4, c.x1 + 3, c.y1};
  l.rectangulo(marco, GRIS_OSCURO);
  l.marco(marco, PIZARRA);
  l.linea_horizontal(marco.x0 + 1, marco.x1 - 1, marco.y0 + 1, GRIS_MEDIO);
  for (int x = marco.x0 + 3; x < marco.x1 - 2; x += 6) l.punto(x, marco.y0 + 2, GRIS_CLARO);
  l.tramado(c, CARBON, NEGRO, 0.4f);
  // The last six rows are the corridor's floor; the upper three are dithered so that it fades into
  // the dark.
  l.rectangulo({c.x0, c.y1 - 6, c.x1, c.y1}, PIZARRA);
  l.tramado({c.x0, c.y1 - 6, c.x1, c.y1 - 3}, PIZARRA, CARBON, 0.5f);
}

// A hole in a wall, floor or ceiling with a rim around it.
void agujero(lienzo& l, const caja& c, sf::Color borde) {
  // A negative shrink grows the box by one pixel. The hole painted over it afterwards leaves only
  // a one-pixel rim.
  l.rectangulo(c.encoge(-1), borde);
  l.linea_horizontal(c.x0 - 1, c.x1 + 1, c.y1, mas_oscuro(borde));
  l.rectangulo(c, NEGRO);
  // At least one row is dithered: a hole two pixels high would otherwise get 2 / 3 = 0 rows.
  l.tramado({c.x0, c.y0, c.x1, c.y0 + std::max(1, c.alto() / 3)}, CARBON, NEGRO, 0.5f);
}

// ---- Details

// Paper with a coloured heading, a picture block if there is room, and lines of text.
void cartel(lienzo& l, const caja& c) {
  const unsigned s = semilla_de(c);
  static constexpr std::array PAPELES{NIEBLA, CREMA, BLANCO};
  static constexpr std::array TINTAS{ROJO, MARINO, VERDE_OSCURO, VINO, OCRE, MAGENTA};
  // The shadow is the same box moved one pixel down and right. Painted first, it shows only along
  // the right and bottom edges, one pixel outside the box.
  l.rectangulo({c.x0 + 1, c.y0 + 1, c.x1 + 1, c.y1 + 1}, CARBON);
  l.rectangulo(c, elige(PAPELES, s));
  l.marco(c, GRIS_MEDIO);
  const tono tinta = elige(TINTAS, s, 1);
  const int margen = c.ancho() > 24 ? 3 : 2;
  const int cabecera = std::max(3, c.alto() / 6);
  l.rectangulo({c.x0 + margen, c.y0 + margen, c.x1 - margen, c.y0 + margen + cabecera}, tinta);
  int y = c.y0 + margen + cabecera + 2;
  // For a poster 30 wide and 40 high with its top at 0, the heading fills rows 3 to 8 and the
  // picture 11 to 26. Text then starts at 29 and adds lines at 32 and 35, stopping before the
  // margin at 37. Smaller posters start the text right under the heading.
  if (c.alto() >= 30 && c.ancho() >= 20) {
    const caja foto{c.x0 + margen, y, c.x1 - margen, y + c.alto() * 2 / 5};
    l.degradado(foto, std::span<const tono>(RAMPA_NOCHE).subspan(2, 3));
    l.elipse((foto.x0 + foto.x1) / 2, foto.y1 - foto.alto() / 3, foto.ancho() / 4, foto.alto() / 3,
             elige(TINTAS, s, 2));
    // The head sits above the body ellipse: its centre is one body radius plus two pixels higher
    // than the body's centre.
    l.elipse((foto.x0 + foto.x1) / 2, foto.y1 - foto.alto() / 3 - foto.alto() / 3 - 2, foto.ancho() / 7,
             foto.ancho() / 7, PIEL);
    y = foto.y1 + 2;
  }
  for (int fila = 0; y < c.y1 - margen; y += 3, ++fila) {
    // Each line takes between half and all of the width inside the margins, which gives a ragged
    // right edge.
    const int largo = static_cast<int>((0.5f + 0.5f * ruido(fila, 3, s)) * static_cast<float>(c.ancho() - 2 * margen));
    l.linea_horizontal(c.x0 + margen, c.x0 + margen + largo, y, GRIS_OSCURO);
  }
  l.punto(c.x0 + 1, c.y0 + 1, ROJO);
  l.punto(c.x1 - 2, c.y0 + 1, ROJO);
}

// A diploma: a thin dark frame, cream paper, lines and a red seal.
void diploma(lienzo& l, const caja& c) {
  l.rectangulo({c.x0 + 1, c.y0 + 1, c.x1 + 1, c.y1 + 1}, CARBON);
  l.rectangulo(c, TIERRA_OSCURA);
  l.rectangulo(c.encoge(1), CREMA);
  l.linea_horizontal(c.x0 + 4, c.x1 - 4, c.y0 + 4, GRIS_OSCURO);
  // The lines stop eight pixels short of the right edge to leave the seal free.
  for (int y = c.y0 + 7; y < c.y1 - 4; y += 3) l.linea_horizontal(c.x0 + 3, c.x1 - 8, y, GRIS_MEDIO);
  l.circulo(c.x1 - 5, c.y1 - 5, 2, ROJO);
}

// A framed painting: a little landscape under a gilt frame.
void cuadro(lienzo& l, const caja& c) {
  // Below 24 rows there is no room for a landscape inside the frames, so a diploma is drawn
  // instead.
  if (c.alto() < 24) return diploma(l, c);
  const unsigned s = semilla_de(c);
  l.rectangulo({c.x0 + 1, c.y0 + 1, c.x1 + 1, c.y1 + 1}, CARBON);
  l.rectangulo(c, MARRON);
  l.marco(c.encoge(1), OCRE);
  l.linea_horizontal(c.x0 + 1, c.x1 - 1, c.y0 + 1, AMARILLO);
  const caja lienzo_cuadro = c.encoge(3);
  l.degradado(lienzo_cuadro, std::array{CELESTE, NIEBLA, CREMA});
  const int sol_x = lienzo_cuadro.x0 + static_cast<int>(ruido(0, 1, s) * static_cast<float>(lienzo_cuadro.ancho()));
  l.circulo(sol_x, lienzo_cuadro.y0 + lienzo_cuadro.alto() / 4, std::max(2, lienzo_cuadro.ancho() / 10), AMARILLO);
  const bool mar = ruido(0, 2, s) < 0.5f;
  // Sky and sun must already be painted: above the horizon the fill reads the existing pixel and
  // returns it unchanged, and below it the land covers whatever part of the sun hangs lower.
  l.rellena(lienzo_cuadro, [&](int x, int y) {
    const float fx = static_cast<float>(x - lienzo_cuadro.x0);
    // The horizon lies three fifths down and waves by up to three rows. The seed shifts the wave,
    // so paintings can differ. A canvas 30 high has it around row 18.
    const int horizonte = lienzo_cuadro.y0 + lienzo_cuadro.alto() * 3 / 5 +
                          static_cast<int>(std::sin(fx / 6.f + static_cast<float>(s % 7)) * 3.f);
    const sf::Color antes = l.lee(x, y);
    if (y < horizonte) return antes;
    // Water starts four rows below the horizon, so a sea picture keeps a green strip between sky
    // and water.
    if (mar && y > horizonte + 3) return trama(x, y, 0.3f) ? sf::Color(CELESTE) : sf::Color(MARINO);
    return trama(x, y, 0.25f) ? sf::Color(VERDE) : sf::Color(MUSGO);
  });
}

void planta(lienzo& l, const caja& c) {
  // The pot takes a quarter of the height but at most 12 rows: 40 gives 10, 60 gives 12.
  const int maceta = std::min(12, c.alto() / 4);
  const int cx = (c.x0 + c.x1) / 2;
  l.poligono({{c.x0 + 6, c.y1 - maceta}, {c.x1 - 6, c.y1 - maceta}, {c.x1 - 9, c.y1}, {c.x0 + 9, c.y1}}, TEJA);
  l.rectangulo({c.x0 + 5, c.y1 - maceta, c.x1 - 5, c.y1 - maceta + 3}, MARRON);
  l.linea_horizontal(c.x0 + 9, c.x1 - 9, c.y1 - 1, VINO);
  static constexpr std::array HOJAS{VERDE_OSCURO, MUSGO, VERDE};
  const unsigned s = semilla_de(c);
  for (int i = 0; i < 14; ++i) {
    // Leaf centres stay four pixels inside the sides, the half-width of a leaf, and four rows
    // clear of the top and of the pot.
    const int x = c.x0 + 4 + static_cast<int>(ruido(i, 1, s) * static_cast<float>(c.ancho() - 8));
    const int y = c.y0 + 4 + static_cast<int>(ruido(i, 2, s) * static_cast<float>(c.alto() - maceta - 8));
    // Each stem is drawn before its own leaf, which then covers the stem's tip.
    l.linea(cx, c.y1 - maceta, x, y + 3, VERDE_OSCURO);
    l.elipse(x, y, 4, 2, HOJAS[static_cast<std::size_t>(i) % HOJAS.size()]);
    l.punto(x - 1, y - 1, VERDE_CLARO);
  }
}

// A loudspeaker cabinet, or just a grille when small.
void altavoz(lienzo& l, const caja& c) {
  l.rectangulo(c, CARBON);
  l.marco(c, PIZARRA);
  if (c.alto() < 20) {
    for (int y = c.y0 + 2; y < c.y1 - 1; y += 2)
      for (int x = c.x0 + 2; x < c.x1 - 1; x += 2) l.punto(x, y, NEGRO);
    return;
  }
  const int cx = (c.x0 + c.x1) / 2, r = c.ancho() / 2 - 5;
  // Two cones, at a third and at three quarters of the height. The discs go from largest to
  // smallest because each one covers the middle of the last; a cabinet 30 wide has radii 10, 8, 5
  // and 2.
  for (const int cy : {c.y0 + c.alto() / 3, c.y0 + c.alto() * 3 / 4}) {
    l.circulo(cx, cy, r, PIZARRA);
    l.circulo(cx, cy, r - 2, GRIS_OSCURO);
    l.circulo(cx, cy, r / 2, PIZARRA);
    l.circulo(cx, cy, r / 5, NEGRO);
    l.punto(cx - r / 2, cy - r / 2, GRIS_MEDIO);
  }
}

// The observation screen: a dark green monitor with scan lines.
void pantalla(lienzo& l, const caja& c) {
  l.rectangulo(c, PIZARRA);
  l.marco(c, GRIS_OSCURO);
  l.linea_horizontal(c.x0 + 1, c.x1 - 1, c.y0 + 1, GRIS_MEDIO);
  const caja cristal = c.encoge(4);
  l.rellena(cristal, [&](int x, int y) {
    // Odd rows, counted from the top of the glass, stay dark as scan lines; even rows are dithered
    // in patches that follow the smooth noise.
    if ((y - cristal.y0) % 2 == 1) return sf::Color(NOCHE);
    return trama(x, y, ruido_suave(x, y, 8, 61) * 0.5f) ? sf::Color(VERDE_OSCURO) : sf::Color(NOCHE_CLARA);
  });
  l.linea(cristal.x0 + 4, cristal.y1 - 6, cristal.x1 - 6, cristal.y0 + 8, VERDE);
  l.linea_horizontal(cristal.x0 + 2, cristal.x0 + 12, cristal.y0 + 2, VERDE_CLARO);
}

// A sprayed tag: thick zigzag strokes outlined in black, a heart and a smiling face.
void pintada(lienzo& l, const caja& c) {
  const auto trazo = [&](std::initializer_list<sf::Vector2i> puntos, sf::Color color) {
    // The first pass draws the entire stroke in black, four pixels thick (offsets -1 to 2), and
    // the second in colour, two thick (0 to 1). Finishing the black first keeps one segment's
    // outline from cutting the colour of another at the corners.
    for (const int grosor : {1, 0}) {
      const sf::Color tinta = grosor == 1 ? sf::Color(NEGRO) : color;
      const sf::Vector2i* previo = nullptr;
      for (const sf::Vector2i& p : puntos) {
        if (previo)
          for (int dy = -grosor; dy <= grosor + 1; ++dy)
            for (int dx = -grosor; dx <= grosor + 1; ++dx)
              l.linea(previo->x + dx, previo->y + dy, p.x + dx, p.y + dy, tinta);
        previo = &p;
      }
    }
  };
  // All positions are fixed offsets from the top-left corner and the box's size is not read. The
  // tag covers roughly 43 by 62 pixels.
  const int x = c.x0, y = c.y0;
  trazo({{x + 3, y + 30}, {x + 8, y + 12}, {x + 13, y + 28}, {x + 18, y + 10}, {x + 23, y + 27}}, ROJO);
  trazo({{x + 27, y + 29}, {x + 29, y + 12}, {x + 37, y + 16}, {x + 30, y + 20}, {x + 40, y + 30}}, MAGENTA);
  const int cx = x + 14, cy = y + 52;
  l.circulo(cx, cy, 9, NEGRO);
  l.circulo(cx, cy, 8, AMARILLO);
  l.rectangulo({cx - 4, cy - 4, cx - 2, cy - 1}, NEGRO);
  l.rectangulo({cx + 2, cy - 4, cx + 4, cy - 1}, NEGRO);
  l.linea(cx - 5, cy + 3, cx - 2, cy + 5, NEGRO);
  l.linea(cx - 2, cy + 5, cx + 2, cy + 5, NEGRO);
  l.linea(cx + 2, cy + 5, cx + 5, cy + 3, NEGRO);
  const int hx = x + 35, hy = y + 50;
  l.circulo(hx - 3, hy, 3, ROJO);
  l.circulo(hx + 3, hy, 3, ROJO);
  l.poligono({{hx - 6, hy + 1}, {hx + 7, hy + 1}, {hx, hy + 9}}, ROJO);
}

// Bars from the ceiling to the floor.
void reja(lienzo& l, const caja& c) {
  // Each bar is a light and a dark column followed by a one-pixel gap. The condition keeps the
  // second column inside the box: nine pixels of width hold bars at 0, 3 and 6.
  for (int x = c.x0; x + 1 < c.x1; x += 3) {
    l.linea_vertical(x, c.y0, c.y1, GRIS_MEDIO);
    l.linea_vertical(x + 1, c.y0, c.y1, PIZARRA);
  }
  // Crossbars come after the bars so that they pass in front, overhanging one pixel on each side.
  for (int y = c.y0 + 20; y < c.y1; y += 40) l.rectangulo({c.x0 - 1, y, c.x1 + 1, y + 2}, GRIS_OSCURO);
}

}  // namespace

// An opening stores only its corner; its size comes from its type, and its colours from the wall
// and darkness of the room it belongs to.
void pinta_hueco(lienzo& l, const hueco& h) {
  const sala& s = sala_de(h.vista);
  const acabado a = acabado_de(s.muro, s.oscura);
  const punto t = tamano(h.tipo);
  const caja c = caja::de(h.esquina.x, h.esquina.y, t.x, t.y);
  switch (h.tipo) {
    case hueco_tipo::puerta_lateral:
    case hueco_tipo::puerta_frente: return marco_de_puerta(l, c, a);
    case hueco_tipo::porton: return marco_de_porton(l, c);
    case hueco_tipo::rejilla_pared: return agujero(l, c, a.marco);
    case hueco_tipo::rejilla_suelo:
    case hueco_tipo::rejilla_techo:
    case hueco_tipo::trampilla_suelo:
    case hueco_tipo::trampilla_techo: return agujero(l, c, GRIS_OSCURO);
  }
}

// A detail carries its own box, unlike an opening. A type without a case here would draw nothing.
void pinta_detalle(lienzo& l, const detalle& d) {
  switch (d.tipo) {
    case detalle_tipo::cartel: return cartel(l, d.donde);
    case detalle_tipo::cuadro: return cuadro(l, d.donde);
    case detalle_tipo::planta: return planta(l, d.donde);
    case detalle_tipo::altavoz: return altavoz(l, d.donde);
    case detalle_tipo::pantalla: return pantalla(l, d.donde);
    case detalle_tipo::pintada: return pintada(l, d.donde);
    case detalle_tipo::reja: return reja(l, d.donde);
  }
}

}  // namespace genera::mundo
