/*
 * Drawing helpers that the piece painters share: frames laid side by side in a strip, letter maps
 * turned into pixels, lit and shaded edges, thick strokes and door leaves turned on their hinge.
 * They paint straight into the canvas they are given, except the strip builder, which returns a
 * new one. The only state kept between calls is the constant letter table.
 */
#include "herramientas/genera/objetos/piezas.hpp"

#include <algorithm>
#include <cmath>
#include <cstdlib>


namespace genera::objetos {

namespace {

using namespace paleta;

// One letter per palette colour, as close to its name as the alphabet allows.
const leyenda& la_leyenda() {
  static const leyenda l{
      {'K', NEGRO},      {'c', CARBON},       {'p', PIZARRA},    {'g', GRIS_OSCURO}, {'m', GRIS_MEDIO},
      {'l', GRIS_CLARO}, {'n', NIEBLA},       {'W', BLANCO},     {'r', ROJO},        {'R', ROJO_CLARO},
      {'v', VINO},       {'t', TEJA},         {'y', AMARILLO},   {'o', OCRE},        {'M', MARRON},
      {'d', MADERA},     {'a', ARENA},        {'e', CREMA},      {'T', TIERRA},      {'D', TIERRA_OSCURA},
      {'b', AZUL},       {'B', AZUL_CLARO},   {'i', CIAN},       {'I', CIAN_CLARO},  {'u', MARINO},
      {'s', CELESTE},    {'N', NOCHE},        {'z', NOCHE_CLARA}, {'G', VERDE},      {'L', VERDE_CLARO},
      {'h', MUSGO},      {'H', VERDE_OSCURO}, {'q', VERDE_AGUA}, {'x', MAGENTA},     {'X', MAGENTA_CLARO},
      {'P', PIEL},
  };
  return l;
}

// Alpha is ignored, so a translucent pixel of the ink's colour still counts as outline.
bool mismo_color(sf::Color a, sf::Color b) { return a.r == b.r && a.g == b.g && a.b == b.b; }

}  // namespace

lienzo tira(int ancho, int alto, int cuadros, const pinta_cuadro& pinta) {
  lienzo hoja(static_cast<unsigned>(ancho * cuadros), static_cast<unsigned>(alto));
  for (int i = 0; i < cuadros; ++i) {
    // Each frame gets its own canvas, so painters work from x 0 and an outline drawn in one frame
    // can't react to its neighbour's pixels.
    lienzo cuadro(static_cast<unsigned>(ancho), static_cast<unsigned>(alto));
    pinta(cuadro, i);
    hoja.copia(cuadro, i * ancho, 0);
  }
  return hoja;
}

void mapa(lienzo& l, int x, int y, std::initializer_list<std::string_view> filas) {
  l.dibujo(x, y, filas, la_leyenda());
}

// The same outline the characters wear.
void perfila(lienzo& l, sf::Color tinta) { l.perfila(tinta); }

void ilumina(lienzo& l, sf::Color tinta) {
  // Edges are judged on this copy, since a pixel shaded into the ink's colour would otherwise pass
  // for outline to those visited after it.
  const lienzo antes = l;
  const auto borde = [&](int x, int y) {
    const sf::Color c = antes.lee(x, y);
    return c.a == 0 || mismo_color(c, tinta);
  };
  const caja t = l.todo();
  for (int y = t.y0; y < t.y1; ++y)
    for (int x = t.x0; x < t.x1; ++x) {
      const sf::Color c = antes.lee(x, y);
      if (c.a == 0 || mismo_color(c, tinta)) continue;
      // Light wins over shade: a part one pixel wide, with border on both sides, comes out lit.
      if (borde(x - 1, y) || borde(x, y - 1))
        l.punto(x, y, luz(c));
      else if (borde(x + 1, y) || borde(x, y + 1))
        l.punto(x, y, sombra(c));
    }
}

void trazo(lienzo& l, int x0, int y0, int x1, int y1, int grueso, sf::Color c) {
  // Width 3 gives offsets -1 to 1; width 2 gives 0 to 1, the extra pixel falling right and down.
  const int desde = -(grueso - 1) / 2, hasta = grueso / 2;
  for (int dy = desde; dy <= hasta; ++dy)
    for (int dx = desde; dx <= hasta; ++dx) l.linea(x0 + dx, y0 + dy, x1 + dx, y1 + dy, c);
}

void hoja_girada(lienzo& l, const lienzo& cara, int x_bisagra, int x_libre, int y0, int sesgo, float oscuro) {
  // With the free edge on the hinge, n is 0 and nothing is drawn.
  const int n = std::abs(x_libre - x_bisagra), paso = x_libre >= x_bisagra ? 1 : -1;
  const int alto = cara.alto();
  for (int i = 0; i < n; ++i) {
    const float t = (static_cast<float>(i) + 0.5f) / static_cast<float>(n);
    // Squeezes the leaf by sampling column centres: 43 columns shown over 35 read column 0 first
    // and 42 last.
    const int u = std::min(cara.ancho() - 1, static_cast<int>(t * static_cast<float>(cara.ancho())));
    const int crece = static_cast<int>(std::lround(static_cast<float>(sesgo) * t));
    const int arriba = y0 - crece, abajo = y0 + alto + crece;
    // Leftwards the hinge column itself is left out: hinge 44 and free edge 9 fill 43 down to 9.
    const int x = paso > 0 ? x_bisagra + i : x_bisagra - 1 - i;
    for (int y = arriba; y < abajo; ++y) {
      const float fv = (static_cast<float>(y - arriba) + 0.5f) / static_cast<float>(abajo - arriba);
      sf::Color c = cara.lee(u, std::min(alto - 1, static_cast<int>(fv * static_cast<float>(alto))));
      if (c.a == 0) continue;
      if (trama(x, y, oscuro)) c = paleta::mas_oscuro(c);
      l.punto(x, y, c);
    }
  }
}

void bloque(lienzo& l, const caja& c, sf::Color base) {
  l.rectangulo(c, base);
  l.linea_horizontal(c.x0, c.x1, c.y0, luz(base));
  l.linea_vertical(c.x0, c.y0, c.y1, luz(base));
  // Starting one pixel in keeps the bottom left corner lit.
  l.linea_horizontal(c.x0 + 1, c.x1, c.y1 - 1, sombra(base));
  l.linea_vertical(c.x1 - 1, c.y0 + 1, c.y1, sombra(base));
}

}  // namespace genera::objetos
