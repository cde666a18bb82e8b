// The decisions and tables behind the full-window close-ups (the sardine can, the knots, the
// batteries, the cheese) and the magnifier over the baby bottle, in plain values so they can be
// worked out without a window. secuencias/primeros_planos.cpp plays them.
#pragma once

#include <SFML/Graphics/Color.hpp>
#include <SFML/Graphics/Rect.hpp>
#include <SFML/Graphics/Vertex.hpp>
#include <SFML/System/Vector2.hpp>
#include <array>
#include <functional>

enum class id_articulo : int;

namespace animacion::primeros_planos {

// Every close-up frame is this wide; a sheet holds them side by side, one row per variant.
inline constexpr int ANCHO = 320;
inline constexpr int ALTO_SARDINAS = 200;
inline constexpr int ALTO_NUDOS = 172;
inline constexpr int ALTO_PILAS = 172;

// Called with each close-up picture drawn, before it goes on screen: tests read the window there.
extern std::function<void()> MIRA_PRUEBA;

// The columns of a sheet; at least one, so that a sheet narrower than a frame still plays.
int columnas(unsigned ancho_hoja);
// The picture shown for the k-th frame time of a row: a list longer than the sheet's columns
// starts over at its first column.
sf::IntRect cuadro(int k, int fila, int alto, int columnas);

// The rows of the two sheets with variants: the rope onto the magnet, and the remote.
int fila_nudo(id_articulo resultado);
int fila_pilas(id_articulo resultado);

// Milliseconds of each frame shown, in order.
inline constexpr std::array<int, 12> MS_SARDINAS{180, 110, 130, 100, 100, 100, 100, 100, 100, 110, 140, 420};
inline constexpr std::array<int, 6> MS_NUDOS{105, 120, 115, 100, 95, 155};
inline constexpr std::array<int, 9> MS_PILAS{110, 110, 105, 110, 115, 125, 120, 110, 150};

// --- The cheese: the poison bottle tips over it and pours ---

// The colour around the bottle and the stream in the poisoned picture, which the working copy
// makes transparent so that they can be cut out of it.
inline const sf::Color FONDO_PIEZAS_QUESO(0, 0, 170);
inline const sf::IntRect CUADRO_QUESO(0, 0, ANCHO, 172);
inline const sf::IntRect CUADRO_BOTELLA(16, 0, 107, 81);
inline const sf::Vector2f ORIGEN_BOTELLA(107.f, 40.f);
inline const sf::Vector2f POSICION_CHORRO(123.f, 45.f);
// The stream h pixels long.
sf::IntRect cuadro_chorro(int h);

struct fotograma_queso {
  sf::Vector2f botella;
  float giro = 0.f;  // degrees
  int chorro = 0;    // the stream's length
  int ms = 0;
};
inline const std::array<fotograma_queso, 5> FOTOGRAMAS_QUESO{{
    {{108.f, 52.f}, -27.f, 0, 140},
    {{113.f, 45.f}, -15.f, 0, 110},
    {{123.f, 40.f}, 0.f, 0, 100},
    {{123.f, 40.f}, 0.f, 14, 105},
    {{123.f, 40.f}, 0.f, 29, 110},
}};

// --- The magnifier over the baby bottle ---

inline constexpr int CAPA_EXAMEN = 20100;
inline const sf::Vector2f ORIGEN_LUPA(58.f, 70.f);
inline constexpr float AUMENTO = 2.8f;   // the picture under the lens, magnified
inline constexpr float ENSANCHE = 1.03f; // the lens a little wider than the rim drawn around it
inline constexpr int ESPERA_MINIMA_MS = 250;

// The rim of the lens around its centre.
inline const std::array<sf::Vector2f, 25> BORDE_LENTE{{
    {-44, 1}, {-42, -16}, {-36, -31}, {-29, -42}, {-20, -50}, {-9, -55}, {2, -56},  {13, -54}, {22, -48},
    {31, -40}, {38, -28}, {43, -14},  {46, 1},    {45, 14},   {40, 27},  {33, 38},  {23, 47},  {12, 53},
    {1, 56},   {-9, 55},  {-19, 52},  {-28, 46},  {-36, 37},  {-41, 27}, {-44, 15},
}};

// Where the lens starts, and each leg of its path: where it goes and in how long.
struct tramo {
  sf::Vector2f hasta;
  int ms = 0;
};
inline const sf::Vector2f INICIO_LUPA(49.f, 156.f);
inline const std::array<tramo, 4> CAMINO_LUPA{{
    {{78.f, 148.f}, 180},
    {{121.f, 140.f}, 250},
    {{150.f, 145.f}, 220},
    {{184.f, 127.f}, 290},
}};

// The lens centre at progress p of a leg, eased in and out, rounded to whole pixels.
sf::Vector2f centro_lente(sf::Vector2f desde, sf::Vector2f hasta, float p);

// The lens as a fan around its centre z: the centre, then the rim closed on its first point,
// each showing the picture under it magnified.
using abanico_lente = std::array<sf::Vertex, 1 + BORDE_LENTE.size() + 1>;
abanico_lente abanico(sf::Vector2f z);

}  // namespace animacion::primeros_planos
