/*
 * Paints palette pictures pixel by pixel into an sf::Image, with ordered dithering and hashed
 * noise for shading. Shapes reduce to punto, rectangulo or rellena, which apply the clip box
 * recorte_ before pon writes without any check of its own. Coordinates are those of the larger
 * picture when the canvas has an origin, and pon and lee subtract it. Reading ignores the clip
 * box, and the mirrors turn the whole image.
 */
#include "herramientas/genera/comun/lienzo.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <vector>

namespace genera {

// Boxes that do not overlap give an inverted result, which vacia() reports as empty and which the
// drawing loops run over zero times.
caja interseccion(const caja& a, const caja& b) {
  return {std::max(a.x0, b.x0), std::max(a.y0, b.y0), std::min(a.x1, b.x1), std::min(a.y1, b.y1)};
}

bool trama(int x, int y, float t) {
  static constexpr int BAYER[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};
  // The half step keeps thresholds strictly between 0 and 1, so t = 0 picks no pixel and t = 1
  // picks all; t = 0.5 picks the 8 cells holding 0 to 7.
  return (BAYER[y & 3][x & 3] + 0.5f) / 16.f < t;
}

// The ramp needs at least one entry. With five entries, t = 0.625 gives pos 2.5, so half the
// pixels take entry 3 and the rest entry 2.
sf::Color en_rampa(std::span<const paleta::tono> rampa, float t, int x, int y) {
  const float pos = std::clamp(t, 0.f, 1.f) * static_cast<float>(rampa.size() - 1);
  const auto i = static_cast<std::size_t>(pos);
  // At t = 1 the index is already the last entry and has no neighbour to dither with.
  if (i + 1 >= rampa.size()) return rampa.back();
  return trama(x, y, pos - static_cast<float>(i)) ? rampa[i + 1] : rampa[i];
}

namespace {

std::uint32_t mezcla(std::uint32_t h) {
  h ^= h >> 16;
  h *= 0x7feb352du;
  h ^= h >> 15;
  h *= 0x846ca68bu;
  h ^= h >> 16;
  return h;
}

}  // namespace

float ruido(int x, int y, unsigned semilla) {
  // The row is hashed with the seed before the column joins in, so swapping x and y does not give
  // the same value; the unsigned products wrap by design.
  const std::uint32_t h = mezcla(static_cast<std::uint32_t>(x) * 0x9e3779b1u ^
                                 mezcla(static_cast<std::uint32_t>(y) * 0x85ebca77u ^ semilla));
  // Keeps 24 bits, which a float holds exactly, so the result never rounds up to 1.
  return static_cast<float>(h >> 8) / static_cast<float>(1u << 24);
}

float ruido_suave(float x, float y, float escala, unsigned semilla) {
  const float fx = x / escala, fy = y / escala;
  // floor, not a plain cast, keeps cells the same size on both sides of zero: -0.5 belongs to cell
  // -1.
  const int ix = static_cast<int>(std::floor(fx)), iy = static_cast<int>(std::floor(fy));
  const float tx = fx - static_cast<float>(ix), ty = fy - static_cast<float>(iy);
  // Smoothstep weights flatten the slope at cell borders, hiding the grid; 0.25 becomes 0.15625.
  const float sx = tx * tx * (3 - 2 * tx), sy = ty * ty * (3 - 2 * ty);
  const float arriba = ruido(ix, iy, semilla) + sx * (ruido(ix + 1, iy, semilla) - ruido(ix, iy, semilla));
  const float abajo =
      ruido(ix, iy + 1, semilla) + sx * (ruido(ix + 1, iy + 1, semilla) - ruido(ix, iy + 1, semilla));
  return arriba + sy * (abajo - arriba);
}

lienzo::lienzo(unsigned ancho, unsigned alto, sf::Color fondo) {
  imagen_.create(ancho, alto, fondo);
  recorte_ = todo();
}

lienzo::lienzo(const caja& parte, sf::Color fondo)
    : lienzo(static_cast<unsigned>(parte.ancho()), static_cast<unsigned>(parte.alto()), fondo) {
  origen_x_ = parte.x0;
  origen_y_ = parte.y0;
  // The delegated constructor set the clip box with the origin still at 0, so it has to be
  // computed again.
  recorte_ = todo();
}

// Intersecting with the canvas keeps recorte_ inside the image, which pon relies on.
void lienzo::limita(const caja& c) { recorte_ = interseccion(c, todo()); }

sf::Color lienzo::lee(int x, int y) const {
  if (!todo().contiene(x, y)) return sf::Color::Transparent;
  return imagen_.getPixel(static_cast<unsigned>(x - origen_x_), static_cast<unsigned>(y - origen_y_));
}

void lienzo::punto(int x, int y, sf::Color c) {
  if (recorte_.contiene(x, y)) pon(x, y, c);
}

void lienzo::rectangulo(const caja& c, sf::Color color) {
  const caja r = interseccion(c, recorte_);
  for (int y = r.y0; y < r.y1; ++y)
    for (int x = r.x0; x < r.x1; ++x) pon(x, y, color);
}

void lienzo::marco(const caja& c, sf::Color color) {
  if (c.vacia()) return;
  linea_horizontal(c.x0, c.x1, c.y0, color);
  // The far edges are exclusive, hence the -1 here and for the right side.
  linea_horizontal(c.x0, c.x1, c.y1 - 1, color);
  linea_vertical(c.x0, c.y0, c.y1, color);
  linea_vertical(c.x1 - 1, c.y0, c.y1, color);
}

// Bresenham's algorithm with both ends drawn: dy is kept negative so one error term serves all
// directions. From (0, 0) to (3, 1) it paints (0,0), (1,0), (2,1), (3,1).
void lienzo::linea(int x0, int y0, int x1, int y1, sf::Color c) {
  const int dx = std::abs(x1 - x0), dy = -std::abs(y1 - y0);
  const int sx = x0 < x1 ? 1 : -1, sy = y0 < y1 ? 1 : -1;
  int error = dx + dy;
  while (true) {
    punto(x0, y0, c);
    if (x0 == x1 && y0 == y1) return;
    const int e2 = 2 * error;
    if (e2 >= dy) {
      error += dy;
      x0 += sx;
    }
    if (e2 <= dx) {
      error += dx;
      y0 += sy;
    }
  }
}

void lienzo::linea_horizontal(int x0, int x1, int y, sf::Color c) { rectangulo({x0, y, x1, y + 1}, c); }

void lienzo::linea_vertical(int x, int y0, int y1, sf::Color c) { rectangulo({x, y0, x + 1, y1}, c); }

void lienzo::elipse(int cx, int cy, int rx, int ry, sf::Color c, bool relleno) {
  if (rx < 0 || ry < 0) return;
  // A pixel belongs when its centre is inside; the outline keeps the inside pixels that
  // touch the outside, so it stays one pixel thick and closed.
  const auto dentro = [&](int x, int y) {
    // The extra half makes the shape 2r + 1 pixels across and avoids dividing by zero, so radius 0
    // gives a single pixel.
    const float nx = (x - cx) / (rx + 0.5f), ny = (y - cy) / (ry + 0.5f);
    return nx * nx + ny * ny <= 1.f;
  };
  for (int y = cy - ry; y <= cy + ry; ++y)
    for (int x = cx - rx; x <= cx + rx; ++x) {
      if (!dentro(x, y)) continue;
      if (relleno || !dentro(x - 1, y) || !dentro(x + 1, y) || !dentro(x, y - 1) || !dentro(x, y + 1))
        punto(x, y, c);
    }
}

void lienzo::poligono(std::initializer_list<sf::Vector2i> esquinas, sf::Color c) {
  const std::vector<sf::Vector2i> p(esquinas);
  if (p.size() < 3) return;
  int y_min = p[0].y, y_max = p[0].y;
  for (const auto& v : p) {
    y_min = std::min(y_min, v.y);
    y_max = std::max(y_max, v.y);
  }
  y_min = std::max(y_min, recorte_.y0);
  y_max = std::min(y_max, recorte_.y1 - 1);
  std::vector<float> cortes;
  for (int y = y_min; y <= y_max; ++y) {
    const float yc = static_cast<float>(y) + 0.5f;
    cortes.clear();
    for (std::size_t i = 0; i < p.size(); ++i) {
      const sf::Vector2i a = p[i], b = p[(i + 1) % p.size()];
      // Corners are whole and yc ends in .5, so no corner lies on the scan line; horizontal edges
      // are skipped here, which also prevents a zero divisor below.
      if ((a.y <= yc) == (b.y <= yc)) continue;
      cortes.push_back(static_cast<float>(a.x) + (yc - a.y) * static_cast<float>(b.x - a.x) / static_cast<float>(b.y - a.y));
    }
    std::sort(cortes.begin(), cortes.end());
    // Sorted crossings pair up as entry and exit. Crossings at 2.25 and 5.75 fill pixels 2 to 5,
    // whose centres lie between them.
    for (std::size_t i = 0; i + 1 < cortes.size(); i += 2)
      linea_horizontal(static_cast<int>(std::ceil(cortes[i] - 0.5f)), static_cast<int>(std::ceil(cortes[i + 1] - 0.5f)),
                       y, c);
  }
}

void lienzo::degradado(const caja& c, std::span<const paleta::tono> rampa, bool vertical) {
  // One less than the size, so the last row or column reaches t = 1; the minimum of 1 covers boxes
  // a single pixel long.
  const float largo = static_cast<float>(std::max(1, (vertical ? c.alto() : c.ancho()) - 1));
  rellena(c, [&](int x, int y) {
    // Measured from the full box, not its clipped part, so clipping does not shift the gradient.
    const float t = static_cast<float>(vertical ? y - c.y0 : x - c.x0) / largo;
    return en_rampa(rampa, t, x, y);
  });
}

void lienzo::tramado(const caja& c, sf::Color a, sf::Color b, float proporcion_b) {
  rellena(c, [&](int x, int y) { return trama(x, y, proporcion_b) ? b : a; });
}

void lienzo::rellena(const caja& c, const std::function<sf::Color(int, int)>& color_de) {
  const caja r = interseccion(c, recorte_);
  for (int y = r.y0; y < r.y1; ++y)
    for (int x = r.x0; x < r.x1; ++x) pon(x, y, color_de(x, y));
}

void lienzo::copia(const lienzo& origen, int x, int y) { copia(origen, origen.todo(), x, y); }

void lienzo::copia(const lienzo& origen, const caja& trozo, int x, int y) {
  const caja r = interseccion(trozo, origen.todo());
  for (int j = r.y0; j < r.y1; ++j)
    for (int i = r.x0; i < r.x1; ++i) {
      const sf::Color c = origen.lee(i, j);
      // The offset counts from trozo, not from the clipped r: if trozo starts at -2 and x is 10,
      // source column 0 lands at 12. Partly transparent pixels overwrite; they are not blended.
      if (c.a != 0) punto(x + i - trozo.x0, y + j - trozo.y0, c);
    }
}

void lienzo::oscurece(const caja& c, float proporcion) {
  rellena(c, [&](int x, int y) {
    const sf::Color actual = lee(x, y);
    return trama(x, y, proporcion) ? paleta::mas_oscuro(actual) : actual;
  });
}

void lienzo::aclara(const caja& c, float proporcion) {
  rellena(c, [&](int x, int y) {
    const sf::Color actual = lee(x, y);
    return trama(x, y, proporcion) ? paleta::mas_claro(actual) : actual;
  });
}

void lienzo::perfila(sf::Color color) {
  const caja t = todo();
  // Positions are collected first and painted afterwards; painting during the scan would make new
  // outline pixels count as opaque and spread the outline.
  std::vector<sf::Vector2i> borde;
  for (int y = t.y0; y < t.y1; ++y)
    for (int x = t.x0; x < t.x1; ++x)
      if (lee(x, y).a == 0 && (lee(x - 1, y).a || lee(x + 1, y).a || lee(x, y - 1).a || lee(x, y + 1).a))
        borde.push_back({x, y});
  for (const auto& p : borde) punto(p.x, p.y, color);
}

void lienzo::espejo_horizontal() { imagen_.flipHorizontally(); }

void lienzo::espejo_vertical() { imagen_.flipVertically(); }

void lienzo::dibujo(int x, int y, std::initializer_list<std::string_view> filas, const leyenda& colores) {
  int j = 0;
  for (std::string_view fila : filas) {
    // Counts bytes, so map characters must be single-byte; rows may differ in length.
    for (std::size_t i = 0; i < fila.size(); ++i) {
      const auto color = colores.find(fila[i]);
      if (color != colores.end()) punto(x + static_cast<int>(i), y + j, color->second);
    }
    ++j;
  }
}

lienzo ampliado(const lienzo& l, int factor) {
  lienzo grande(static_cast<unsigned>(l.ancho() * factor), static_cast<unsigned>(l.alto() * factor));
  const caja t = l.todo();
  // Integer division maps each block to one source pixel: with factor 3, columns 0 to 2 read
  // column 0. The factor must be positive.
  grande.rellena(grande.todo(), [&](int x, int y) { return l.lee(t.x0 + x / factor, t.y0 + y / factor); });
  return grande;
}

}  // namespace genera
