// A small drawing library over sf::Image: everything the pictures of the game are made of.
// Drawing outside the canvas is clipped, never an error. Nothing here needs an OpenGL context.
#pragma once

#include <SFML/Graphics/Image.hpp>

#include <functional>
#include <initializer_list>
#include <map>
#include <span>
#include <string_view>

#include "herramientas/genera/comun/paleta.hpp"

namespace genera {

// A rectangle by its corners, half open: x0 <= x < x1, y0 <= y < y1.
struct caja {
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;

  constexpr int ancho() const { return x1 - x0; }
  constexpr int alto() const { return y1 - y0; }
  constexpr bool contiene(int x, int y) const { return x >= x0 && x < x1 && y >= y0 && y < y1; }
  constexpr bool vacia() const { return x1 <= x0 || y1 <= y0; }
  constexpr caja encoge(int n) const { return {x0 + n, y0 + n, x1 - n, y1 - n}; }
  static constexpr caja de(int x, int y, int ancho, int alto) { return {x, y, x + ancho, y + alto}; }
};

caja interseccion(const caja& a, const caja& b);

// Ordered 4x4 dithering: whether pixel (x, y) takes the second colour when a fraction t
// (0 to 1) of the area should be of it.
bool trama(int x, int y, float t);

// The ramp colour at position t (0 the first entry, 1 the last), dithered between neighbours.
sf::Color en_rampa(std::span<const paleta::tono> rampa, float t, int x, int y);

// Deterministic noise, the same on every machine: ruido is white noise in 0..1 per pixel,
// ruido_suave a smooth value noise in 0..1 with features about `escala` pixels wide.
float ruido(int x, int y, unsigned semilla);
float ruido_suave(float x, float y, float escala, unsigned semilla);

// Character maps: each character of a row stands for one pixel; a character the legend does
// not name leaves its pixel untouched.
using leyenda = std::map<char, sf::Color>;

class lienzo {
 public:
  lienzo(unsigned ancho, unsigned alto, sf::Color fondo = sf::Color::Transparent);
  // A canvas for one part of a larger picture: drawing uses the larger picture's coordinates.
  explicit lienzo(const caja& parte, sf::Color fondo = sf::Color::Transparent);

  int ancho() const { return static_cast<int>(imagen_.getSize().x); }
  int alto() const { return static_cast<int>(imagen_.getSize().y); }
  caja todo() const { return {origen_x_, origen_y_, origen_x_ + ancho(), origen_y_ + alto()}; }
  const sf::Image& imagen() const { return imagen_; }

  // Drawing is clipped to this box (the whole canvas unless told otherwise).
  void limita(const caja& c);
  void sin_limite() { limita(todo()); }

  sf::Color lee(int x, int y) const;  // transparent outside
  void punto(int x, int y, sf::Color c);
  void rectangulo(const caja& c, sf::Color color);
  void marco(const caja& c, sf::Color color);
  void linea(int x0, int y0, int x1, int y1, sf::Color c);
  void linea_horizontal(int x0, int x1, int y, sf::Color c);  // x0 <= x < x1
  void linea_vertical(int x, int y0, int y1, sf::Color c);    // y0 <= y < y1
  void elipse(int cx, int cy, int rx, int ry, sf::Color c, bool relleno = true);
  void circulo(int cx, int cy, int r, sf::Color c, bool relleno = true) { elipse(cx, cy, r, r, c, relleno); }
  // Filled polygon by its corners (even-odd rule, pixel centres).
  void poligono(std::initializer_list<sf::Vector2i> esquinas, sf::Color c);
  // Dithered gradient over the ramp, top to bottom or left to right.
  void degradado(const caja& c, std::span<const paleta::tono> rampa, bool vertical = true);
  void tramado(const caja& c, sf::Color a, sf::Color b, float proporcion_b);
  // Every pixel of the box from a function of its coordinates (canvas coordinates).
  void rellena(const caja& c, const std::function<sf::Color(int, int)>& color_de);
  // Copies another canvas with its top-left at (x, y); fully transparent pixels are skipped.
  void copia(const lienzo& origen, int x, int y);
  void copia(const lienzo& origen, const caja& trozo, int x, int y);
  void espejo_horizontal();
  void espejo_vertical();
  void dibujo(int x, int y, std::initializer_list<std::string_view> filas, const leyenda& colores);
  // Turns a dithered share of the box's pixels to their shadow (or lit) palette colour.
  void oscurece(const caja& c, float proporcion);
  void aclara(const caja& c, float proporcion);
  // A one-pixel outline: every transparent pixel beside an opaque one (not diagonally) takes
  // the colour, within the clip box.
  void perfila(sf::Color color);

 private:
  void pon(int x, int y, sf::Color c) {
    imagen_.setPixel(static_cast<unsigned>(x - origen_x_), static_cast<unsigned>(y - origen_y_), c);
  }

  sf::Image imagen_;
  int origen_x_ = 0, origen_y_ = 0;
  caja recorte_;
};

// The canvas enlarged by a whole factor, each pixel becoming a factor × factor square.
lienzo ampliado(const lienzo& l, int factor);

}  // namespace genera
