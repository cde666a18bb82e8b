/*
 * Draws each hand prop or small effect in a few pixels, straight onto the caller's canvas. The
 * shapes are placed relative to the points passed in and nothing is kept between calls, so later
 * strokes cover earlier ones. Props with a facing take a sign or a second point to aim at.
 */
#include "herramientas/genera/personajes/utileria.hpp"

#include <cmath>

namespace genera::utileria {

using namespace paleta;

void moneda(lienzo& l, punto m) {
  l.rectangulo(caja::de(m.x - 1, m.y - 2, 3, 3), AMARILLO);
  l.punto(m.x + 1, m.y, OCRE);
  l.punto(m.x - 1, m.y - 2, BLANCO);
}

void llave(lienzo& l, punto m, int dir) {
  l.circulo(m.x, m.y - 1, 1, AMARILLO, false);
  // dir multiplies the offsets, so it has to be 1 or -1. Sorting keeps the start left of the end:
  // dir 1 gives m.x + 1 to m.x + 5, dir -1 gives m.x - 4 to m.x.
  l.linea_horizontal(std::min(m.x + dir, m.x + 4 * dir), std::max(m.x + dir, m.x + 4 * dir) + 1, m.y - 1, OCRE);
  l.punto(m.x + 3 * dir, m.y, OCRE);
}

void mando(lienzo& l, punto m, int dir) {
  // The body reaches five pixels ahead of the hand and one behind it, mirrored when dir is not
  // positive.
  const int x0 = dir > 0 ? m.x - 1 : m.x - 5;
  l.rectangulo(caja::de(x0, m.y - 2, 7, 3), CARBON);
  l.punto(dir > 0 ? x0 + 6 : x0, m.y - 2, ROJO);
  l.punto(x0 + 3, m.y - 2, GRIS_MEDIO);
}

void dvd(lienzo& l, punto m) {
  l.circulo(m.x, m.y - 3, 3, GRIS_CLARO);
  l.punto(m.x, m.y - 3, CARBON);
  l.punto(m.x - 2, m.y - 4, BLANCO), l.punto(m.x + 1, m.y - 1, CIAN_CLARO);
}

void botella_agua(lienzo& l, punto m, int inclinacion) {
  // A small plastic bottle: body, label and cap, upright, tilted to the mouth or upside down.
  if (inclinacion == 0) {
    l.rectangulo(caja::de(m.x - 1, m.y - 6, 3, 8), CELESTE);
    l.rectangulo(caja::de(m.x - 1, m.y - 3, 3, 2), AZUL_CLARO);
    l.punto(m.x, m.y - 7, BLANCO);
  } else if (inclinacion == 1) {
    // Each step goes one pixel left, but i / 2 drops the remainder, so the bottle rises one pixel
    // every second step.
    for (int i = 0; i < 7; ++i) l.rectangulo(caja::de(m.x - i + 1, m.y - i / 2 - 1, 2, 2), i == 3 ? AZUL_CLARO : CELESTE);
    l.punto(m.x - 7, m.y - 4, BLANCO);
  } else {
    l.rectangulo(caja::de(m.x - 1, m.y - 1, 3, 8), CELESTE);
    l.rectangulo(caja::de(m.x - 1, m.y + 2, 3, 2), AZUL_CLARO);
    l.punto(m.x, m.y - 2, BLANCO);
  }
}

void destornillador(lienzo& l, punto m, punto punta) {
  l.linea(m.x, m.y, punta.x, punta.y, GRIS_CLARO);
  // Painted after the shaft, to cover its start at the hand.
  l.rectangulo(caja::de(m.x - 1, m.y - 1, 3, 3), ROJO);
}

void llave_inglesa(lienzo& l, punto m, punto cabeza) {
  l.linea(m.x, m.y, cabeza.x, cabeza.y, GRIS_MEDIO);
  l.linea(m.x + 1, m.y, cabeza.x + 1, cabeza.y, GRIS_CLARO);
  l.rectangulo(caja::de(cabeza.x - 2, cabeza.y - 2, 4, 4), GRIS_CLARO);
  l.punto(cabeza.x, cabeza.y, CARBON);
}

void pala(lienzo& l, punto alta, punto baja, punto filo) {
  l.linea(alta.x, alta.y, filo.x, filo.y, MADERA);
  l.linea(alta.x, alta.y + 1, filo.x, filo.y + 1, TIERRA);
  const int dx = filo.x - baja.x, dy = filo.y - baja.y;
  // The floor of 1 avoids a division by zero when baja and filo coincide; the blade then shrinks
  // to a point.
  const float largo = std::max(1.f, std::sqrt(static_cast<float>(dx * dx + dy * dy)));
  const float ux = static_cast<float>(dx) / largo, uy = static_cast<float>(dy) / largo;
  // The blade: a short wide quad at the end of the handle.
  const auto p = [&](float a, float b) {
    // a runs along the line from baja to filo, b across it. With baja (10, 10) and filo (13, 14)
    // the direction is (0.6, 0.8), so p(8, 0) lands on (18, 20).
    return sf::Vector2i{filo.x + static_cast<int>(std::lround(ux * a - uy * b)),
                        filo.y + static_cast<int>(std::lround(uy * a + ux * b))};
  };
  l.poligono({p(0, -3), p(6, -3), p(8, 0), p(6, 3), p(0, 3)}, GRIS_CLARO);
  l.linea(p(1, -2).x, p(1, -2).y, p(6, -2).x, p(6, -2).y, BLANCO);
}

void auricular(lienzo& l, punto m) {
  l.rectangulo(caja::de(m.x - 1, m.y - 5, 2, 8), NEGRO);
  l.rectangulo(caja::de(m.x - 2, m.y - 6, 3, 2), NEGRO);
  l.rectangulo(caja::de(m.x - 2, m.y + 2, 3, 2), NEGRO);
}

void uniforme_doblado(lienzo& l, punto m) {
  l.rectangulo(caja::de(m.x - 4, m.y - 3, 8, 6), MARINO);
  l.linea_horizontal(m.x - 4, m.x + 4, m.y, NOCHE_CLARA);
  l.rectangulo(caja::de(m.x - 3, m.y - 6, 6, 3), MARINO);  // the cap on top
  l.linea_horizontal(m.x - 3, m.x + 3, m.y - 4, NEGRO);
  l.punto(m.x, m.y - 5, AMARILLO);
}

void destello(lienzo& l, punto c, int r) {
  l.linea(c.x - r, c.y, c.x + r, c.y, AMARILLO);
  l.linea(c.x, c.y - r, c.x, c.y + r, AMARILLO);
  l.punto(c.x - 1, c.y - 1, BLANCO), l.punto(c.x + 1, c.y + 1, BLANCO);
  l.punto(c.x, c.y, BLANCO);
}

void estrellas(lienzo& l, punto c, int fase) {
  for (int i = 0; i < 3; ++i) {
    // The stars stand a third of a turn apart on a flat ellipse, and fase turns them by eighths.
    // At fase 2 the first one sits at (c.x, c.y + 2).
    const float a = 6.2832f * (static_cast<float>(i) / 3.f + static_cast<float>(fase) / 8.f);
    const int x = c.x + static_cast<int>(std::lround(7 * std::cos(a)));
    const int y = c.y + static_cast<int>(std::lround(2 * std::sin(a)));
    l.punto(x, y, AMARILLO), l.punto(x - 1, y, AMARILLO), l.punto(x + 1, y, AMARILLO);
    l.punto(x, y - 1, AMARILLO), l.punto(x, y + 1, AMARILLO);
  }
}

}  // namespace genera::utileria
