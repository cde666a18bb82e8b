// The pieces the message pictures are made of: text helpers, the illustrations and the
// pictures with a layout of their own. mensajes.cpp puts them together.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "herramientas/genera/comun/fuente.hpp"
#include "herramientas/genera/comun/lienzo.hpp"
#include "herramientas/genera/comun/recurso.hpp"
#include "herramientas/genera/mensajes/textos.hpp"

namespace genera::mensajes {

// Shorthands of the illustrations: a filled box and a point.
inline void r(lienzo& l, int x, int y, int w, int h, sf::Color c) { l.rectangulo(caja::de(x, y, w, h), c); }
inline void p(lienzo& l, int x, int y, sf::Color c) { l.punto(x, y, c); }

// Text helpers (marcos.cpp).
// One line drawn `factor` times bigger; ancho_grande gives its width.
void escribe_grande(lienzo& l, int x, int y, std::string_view texto, sf::Color color, int factor);
int ancho_grande(std::string_view texto, int factor);
// The text broken into lines no wider than `maximo`, as even in length as the same number of
// lines allows.
std::vector<std::string> lineas_parejas(std::string_view texto, int maximo, tipo_letra tipo = tipo_letra::normal);
// The widest of the lines.
int ancho_lineas(const std::vector<std::string>& lineas, tipo_letra tipo = tipo_letra::normal);
// A text split at its first '|' into a title and a body (the title is empty when there is none).
struct partes {
  std::string titulo, cuerpo;
};
partes separa_titulo(std::string_view texto);

// Builds the picture of one row of the text table whose layout is not `especial`
// (marcos.cpp).
lienzo dibuja_mensaje(const mensaje_texto& m);

// Illustrations (dibujos.cpp): the named drawing, already at its shown size.
bool existe_dibujo(std::string_view nombre);
lienzo dibujo(std::string_view nombre);

// The pictures with a layout of their own (especiales.cpp), each with its required
// size; the texts come from the table by key.
std::vector<recurso> recursos_especiales();
// The keys of the table that recursos_especiales draws.
std::vector<std::string_view> claves_especiales();

// The row of the table for a picture key; a missing key fails the generator.
const mensaje_texto& texto_de(std::string_view clave);

}  // namespace genera::mensajes
