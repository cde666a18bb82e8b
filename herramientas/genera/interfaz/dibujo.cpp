/*
 * Builds the shared parts of the interface pictures. A picture's drawing function is wrapped so
 * that its size is checked right after it runs, and button sheets come from calling one frame
 * painter per state. The remaining helpers paint straight onto the canvas they are given, so later
 * calls cover earlier ones.
 */
#include "herramientas/genera/interfaz/dibujo.hpp"

#include <cmath>
#include <utility>

namespace genera::interfaz {

recurso pieza(const std::string& clave, medida m, std::function<lienzo()> dibuja) {
  return imagen("texturas/" + clave + ".png", [clave, m, dibuja = std::move(dibuja)] {
    lienzo l = dibuja();
    // The expected width counts all the frames: two of 18 need 36. A zero width skips the height
    // check too.
    if (m.ancho > 0) comprueba_medida(l, clave, m.ancho * m.cuadros, m.alto);
    return l;
  });
}

lienzo hoja_boton(int ancho, int alto, const std::function<void(lienzo&, estado)>& cuadro) {
  lienzo hoja(static_cast<unsigned>(2 * ancho), static_cast<unsigned>(alto));
  int x = 0;
  // The order of ESTADOS fixes each frame's place: normal at x = 0, lit at x = ancho.
  for (const estado e : ESTADOS) {
    lienzo uno(static_cast<unsigned>(ancho), static_cast<unsigned>(alto));
    cuadro(uno, e);
    hoja.copia(uno, x, 0);
    x += ancho;
  }
  return hoja;
}

void caja_biselada(lienzo& l, const caja& c, const bisel& b) {
  l.rectangulo(c.encoge(1), b.cara);
  const caja dentro = c.encoge(1);
  l.linea_horizontal(dentro.x0, dentro.x1, dentro.y0, b.luz);
  l.linea_vertical(dentro.x0, dentro.y0, dentro.y1, b.luz);
  // The shade starts one pixel in, leaving the top-right and bottom-left corners of the inner box
  // to the light edge.
  l.linea_horizontal(dentro.x0 + 1, dentro.x1, dentro.y1 - 1, b.sombra);
  l.linea_vertical(dentro.x1 - 1, dentro.y0 + 1, dentro.y1, b.sombra);
  l.linea_horizontal(c.x0 + 1, c.x1 - 1, c.y0, b.borde);
  l.linea_horizontal(c.x0 + 1, c.x1 - 1, c.y1 - 1, b.borde);
  l.linea_vertical(c.x0, c.y0 + 1, c.y1 - 1, b.borde);
  l.linea_vertical(c.x1 - 1, c.y0 + 1, c.y1 - 1, b.borde);
}

void texto_centrado(lienzo& l, int cx, int y, std::string_view texto, sf::Color color, sf::Color borde,
                   tipo_letra tipo) {
  escribe_con_borde(l, cx - ancho_texto(texto, tipo) / 2, y, texto, color, borde, tipo);
}

void texto_centrado_liso(lienzo& l, int cx, int y, std::string_view texto, sf::Color color, tipo_letra tipo) {
  escribe_texto(l, cx - ancho_texto(texto, tipo) / 2, y, texto, color, tipo);
}

void mapa(lienzo& l, int x, int y, std::span<const std::string_view> filas, sf::Color color) {
  for (std::size_t j = 0; j < filas.size(); ++j)
    for (std::size_t i = 0; i < filas[j].size(); ++i)
      if (filas[j][i] == '#') l.punto(x + static_cast<int>(i), y + static_cast<int>(j), color);
}

void comprueba_ancho(std::string_view clave, std::string_view texto, int disponible, tipo_letra tipo) {
  const int ancho = ancho_texto(texto, tipo);
  // A text exactly as wide as the space still fits.
  if (ancho > disponible)
    throw fallo("El texto \"" + std::string(texto) + "\" de " + std::string(clave) + " mide " +
                std::to_string(ancho) + " píxeles y solo caben " + std::to_string(disponible));
}

void en_grises(lienzo& l, const caja& c) {
  l.rellena(c, [&](int x, int y) {
    const sf::Color o = l.lee(x, y);
    // The weights add up to 1, so `luz` stays between 0 and 1. The index then runs from 0.1 to
    // 0.95 of the ramp's last position and cannot leave the table; half brightness lands at 0.1 +
    // 0.85 × 0.25, about 0.31.
    const float luz = (0.3f * o.r + 0.59f * o.g + 0.11f * o.b) / 255.f;
    // Squared, so skin stays apart from white hair; undithered, so small pictures stay clean.
    const auto i = static_cast<std::size_t>(std::lround((0.1f + 0.85f * luz * luz) * (paleta::RAMPA_GRIS.size() - 1)));
    sf::Color g = paleta::RAMPA_GRIS[i];
    g.a = o.a;
    return g;
  });
}

}  // namespace genera::interfaz
