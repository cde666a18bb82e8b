// What the interface pictures share: pictures checked against the size their loader demands,
// button sheets (a normal frame and a lit one side by side), bevelled boxes and outlined text.
#pragma once

#include <array>
#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "herramientas/genera/comun/fuente.hpp"
#include "herramientas/genera/comun/recurso.hpp"

namespace genera::interfaz {

// The size a picture must have: `cuadros` frames of ancho × alto side by side. A zero width
// leaves the size free (the game takes the picture's own size).
struct medida {
  int ancho = 0, alto = 0, cuadros = 1;
};

// "texturas/" + clave + ".png"; drawing a picture of any other size fails the generator.
recurso pieza(const std::string& clave, medida m, std::function<lienzo()> dibuja);

// A hovered button shows its second frame; the first is its resting look.
enum class estado { normal, encendido };
constexpr estado ESTADOS[] = {estado::normal, estado::encendido};

// A two-frame button sheet, each frame drawn on its own ancho × alto canvas.
lienzo hoja_boton(int ancho, int alto, const std::function<void(lienzo&, estado)>& cuadro);

// A raised box: face, a lit top-left edge, a shaded bottom-right edge and a dark outline
// with its corners cut, so it reads as rounded.
struct bisel {
  paleta::tono cara, luz, sombra, borde;
};
void caja_biselada(lienzo& l, const caja& c, const bisel& b);

// Text with a one-pixel outline all round (escribe_con_borde), centred horizontally on cx.
void texto_centrado(lienzo& l, int cx, int y, std::string_view texto, sf::Color color, sf::Color borde,
                   tipo_letra tipo = tipo_letra::normal);
// Plain text centred on cx, no outline.
void texto_centrado_liso(lienzo& l, int cx, int y, std::string_view texto, sf::Color color,
                         tipo_letra tipo = tipo_letra::normal);

// A one-colour character map: every '#' of the rows is a pixel, its top-left at (x, y).
void mapa(lienzo& l, int x, int y, std::span<const std::string_view> filas, sf::Color color);
// The arrow pointing left of the keypad's delete key and of the report's back button.
inline constexpr std::array<std::string_view, 5> FLECHA{"..#....", ".##....", "#######", ".##....", "..#...."};

// Fails the generator when a text does not fit the width a picture gives it.
void comprueba_ancho(std::string_view clave, std::string_view texto, int disponible, tipo_letra tipo);

// Every pixel of the box turned to the grey of the same brightness (the look of a disabled
// button), keeping its alpha.
void en_grises(lienzo& l, const caja& c);

}  // namespace genera::interfaz
