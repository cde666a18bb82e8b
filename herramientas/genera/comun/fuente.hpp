// The game's own pixel font: every Spanish text of the pictures is drawn with it.
// Text is UTF-8; the letters include á é í ó ú ü ñ (and capitals), ¿ ¡ and the usual marks.
#pragma once

#include <SFML/Graphics/Color.hpp>

#include <string>
#include <string_view>
#include <vector>

#include "herramientas/genera/comun/lienzo.hpp"

namespace genera {

enum class tipo_letra {
  pequena,  // for labels and captions that must stay small
  normal,   // messages and buttons
};

// Width in pixels of one line of text, and the height of one line (with its spacing).
int ancho_texto(std::string_view texto, tipo_letra tipo = tipo_letra::normal);
int alto_linea(tipo_letra tipo = tipo_letra::normal);

// Draws one line with its top-left corner at (x, y).
void escribe_texto(lienzo& l, int x, int y, std::string_view texto, sf::Color color,
                   tipo_letra tipo = tipo_letra::normal);
// The same line with a one-pixel outline of `borde` all round (one pixel more on every side).
void escribe_con_borde(lienzo& l, int x, int y, std::string_view texto, sf::Color color, sf::Color borde,
                       tipo_letra tipo = tipo_letra::normal);

// The glyph box: escribe_texto fills alto_glifo rows from y. Capitals and digits start at row
// fila_mayusculas (accents of capitals sit above it), and the baseline, where descenders begin,
// is row fila_base. normal: box 11, capitals 7 tall from row 2, small letters 5, descenders 2.
// pequena: box 7, capitals 5 tall from row 1, small letters 4, descenders 1.
int alto_glifo(tipo_letra tipo = tipo_letra::normal);
int fila_mayusculas(tipo_letra tipo = tipo_letra::normal);
int fila_base(tipo_letra tipo = tipo_letra::normal);

// Whether the font draws this code point (anything else is drawn as a small box).
bool tiene_glifo(char32_t c, tipo_letra tipo = tipo_letra::normal);

// The code points of UTF-8 text; a malformed byte becomes U+FFFD.
std::u32string decodifica_utf8(std::string_view texto);

// Breaks text into lines no wider than ancho_maximo, at spaces; "\n" forces a break.
std::vector<std::string> parte_en_lineas(std::string_view texto, int ancho_maximo,
                                         tipo_letra tipo = tipo_letra::normal);

}  // namespace genera
