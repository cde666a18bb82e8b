// The arithmetic of the curtains and transitions, apart from any window: where the black wipe
// stands, the television's phases, the theatre curtain's widths, fabric and rows, and the name
// sign's rows and dissolve. Every function here is pure, so the drawing only applies them.
#pragma once

#include <SFML/Graphics/Color.hpp>
#include <SFML/Graphics/Image.hpp>
#include <SFML/Graphics/Rect.hpp>
#include <SFML/Graphics/VertexArray.hpp>
#include <array>
#include <optional>
#include <vector>

enum class id_jugador : int;

namespace cortinas {

// The interface space every effect is drawn in.
inline constexpr int ANCHO = 320;
inline constexpr int ALTO = 200;

// --- The black wipe ---------------------------------------------------------------------------

// The black rectangle at t, the fraction of the wipe gone by (held to 0..1): covering grows from
// the left edge, uncovering retreats to the right edge. At t 1 covering is the whole screen and
// uncovering nothing.
sf::FloatRect franja_negra(bool cerrando, float t);

// --- The television ---------------------------------------------------------------------------

inline constexpr float PUNTO_TV = 0.03f;           // the switched-off picture held as a dot
inline constexpr float NEGRO_ANTES_DE_CLIC = 0.025f;  // switching on starts black, then clicks

// 0.145 s switching on, 0.165 s switching off.
float duracion_tv(bool encendiendo);
// The phase shown t seconds into the transition; nothing is drawn at a phase of 0 or less.
float fase_tv(bool encendiendo, float t);

// What one frame of a phase shows: nothing (filas 0), the picture squeezed into filas rows from
// row arriba, or (filas 1) a line largo pixels long from column izquierda on row 100.
struct cuadro_tv {
  int filas = 0;
  int arriba = 0;
  bool rayas = false;  // scan lines over the opening picture
  int largo = 0;
  int izquierda = 0;
  sf::Color color = sf::Color::Black;
};
cuadro_tv cuadro_de_fase(float x, bool encendiendo);
// The rows of the scan lines over a frame's picture; none when it has no scan lines.
std::vector<int> filas_rayas(const cuadro_tv& c);

// --- The theatre curtain ----------------------------------------------------------------------

inline constexpr int ANCHO_CERRADO = 160;  // each half, closed
inline constexpr int ANCHO_MITAD_TELA = 164;  // each half of the fabric, the bulge included
inline constexpr int ANCHO_TELA = 2 * ANCHO_MITAD_TELA;
inline constexpr float DURACION_CIERRE = 0.6f;
inline constexpr float DURACION_APERTURA = 1.0f;
inline constexpr float DURACION_BULTO = 0.3f;  // the bulge before the halves part
inline constexpr float DESFASE_APERTURA = 0.6f;  // the ripple's time goes on from the closing

// The 4 by 4 ordered-dither matrix, indexed by (row mod 4) * 4 + (column mod 4).
inline constexpr std::array<int, 16> TRAMA = {0, 8, 2, 10, 12, 4, 14, 6, 3, 11, 1, 9, 15, 7, 13, 5};
int trama(int fila, int columna);

// The width of each half e seconds into the closing or the opening.
int ancho_telon(bool abriendo, float e);
// The ripple of row y, in pixels: the left half grows by it and the right half shrinks.
int onda_telon(int y, float tiempo, int ancho);

// The fabric's colour of half h (0 left, 1 right) at row y, k pixels from its inner edge.
sf::Color color_tela(int h, int y, int k);
// The whole fabric: the left half mirrored with its inner edge at column 163, the right half
// with its inner edge at column 164.
sf::Image imagen_telon();

// One quad one pixel high at (x, y), w wide, textured from (u, v) onward.
void anado_fila(sf::VertexArray& quads, float x, float y, float w, float u, float v);
// The two halves at that width and ripple time: two quads per screen row, each half's fabric
// anchored to its inner edge. Nothing at width 0.
sf::VertexArray filas_telon(int ancho, float tiempo);

// --- The name sign ----------------------------------------------------------------------------

inline constexpr float ROTULO_FIJO = 1.75f;      // shown whole this long
inline constexpr float ROTULO_DISUELVE = 0.34f;  // then dissolved in this
inline constexpr int ROTULO_Y = 83;
inline constexpr int ROTULO_ALTO = 9;
inline constexpr int ROTULO_PASO = 11;  // the sheet's rows stand 11 apart

// The sheet row of a prisoner's name; none for anyone else.
std::optional<int> fila_rotulo(id_jugador id);
// The name's rectangle in a sheet of that width, and where the sign stands.
sf::IntRect rectangulo_rotulo(int fila, int ancho_hoja);
sf::Vector2f posicion_rotulo(int ancho_hoja);
// How many of the 16 dither levels show a seconds after the sign appeared: all 16 while whole,
// none once dissolved.
int nivel_rotulo(float a);
// The dissolve at a level: a 1 by 1 quad for every pixel of the name whose dither value is
// below the level, at the sign's position and textured from the name's own row of the sheet.
sf::VertexArray puntos_rotulo(const sf::IntRect& rectangulo, sf::Vector2f posicion, int nivel);

}  // namespace cortinas
