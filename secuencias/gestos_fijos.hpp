// The tables and decisions behind the gestures at a room's fixtures: the cactus, the remote's
// cage, the stone, the washbasin mirror, the suit cabinet, the stair handle and the slippers'
// laces. Plain values, so they can be worked out without a window; the sequences in
// gestos_fijos.cpp only carry them out.
#pragma once

#include <SFML/System/Vector2.hpp>
#include <array>
#include <cstddef>
#include <vector>

#include "motor/pasos.hpp"
#include "mundo/jugadores.hpp"

namespace animacion::fijos {

// --- The cactus: on one timeline, the figure moving back from where it stood ---

inline constexpr std::array<pose, 7> TABLA_CACTUS{
    {{0, 140, 0, 0}, {1, 100, 0, 0}, {2, 120, -4, -5}, {3, 95, -8, 0}, {4, 95, -8, 0}, {3, 90, -8, 0}, {4, 105, -8, 0}}};
inline constexpr int CAPA_DESTELLO = 9997;
inline constexpr int ESPERA_CACTUS_MS = 10;

// One row of the cactus as shown: the frame, where the figure stands, whether the sparkle
// shows, and whether the prick's sound comes with it.
struct paso_cactus {
  int frame = 0;
  sf::Vector2f posicion;
  bool destello = false;
  bool suena = false;
};
paso_cactus cactus(const pose& fila, sf::Vector2f inicio);
// Where the character stands once it is over: a step back after the whole gesture only.
sf::Vector2f tras_el_cactus(sf::Vector2f inicio, bool entero);
// The sparkle's fan: the centre, the eight points of its star, and the first point again.
std::array<sf::Vector2f, 10> puntos_destello();

// --- The cage and the mirror: one row of the gesture opens the fixture ---

inline constexpr std::array<pose, 4> TABLA_JAULA{{{0, 120}, {1, 140}, {2, 180}, {0, 100}}};
inline constexpr std::size_t FILA_ABRE_JAULA = 2;
inline constexpr std::array<pose, 4> TABLA_ESPEJO{{{0, 120}, {1, 85}, {2, 130}, {0, 100}}};
inline constexpr std::size_t FILA_ROMPE_ESPEJO = 1;
// The mirror sheet's row: melonia's own, and pistacho's jump for anyone else.
int fila_espejo(id_jugador quien);

// --- The stone: einstein's frame and the stone's frame at each row ---

struct pose_piedra {
  int frame = 0;
  int frame_piedra = 0;
  int ms = 0;
};
inline constexpr std::array<pose_piedra, 16> TABLA_PIEDRA{{{0, 0, 85},
                                                          {1, 0, 60},
                                                          {2, 0, 65},
                                                          {3, 0, 70},
                                                          {4, 0, 75},
                                                          {5, 0, 80},
                                                          {6, 0, 100},
                                                          {7, 2, 75},
                                                          {8, 3, 80},
                                                          {9, 1, 145},
                                                          {10, 1, 85},
                                                          {11, 1, 85},
                                                          {12, 1, 70},
                                                          {13, 1, 70},
                                                          {14, 1, 65},
                                                          {0, 1, 120}}};
inline constexpr int PIEDRA_MOVIDA = 1;  // the stone's frame once it lies aside
// Only einstein in his own clothes pushes; anyone else stands by while the stone moves.
bool empuja_la_piedra(id_jugador quien, bool disfrazado);
// Every row that shows the stone aside tries to open it; only the first one can.
constexpr bool abre_la_piedra(const pose_piedra& f) { return f.frame_piedra == PIEDRA_MOVIDA; }
// The stone's frame on the way out: aside once it has been moved, else where it lay.
constexpr int cuadro_final_piedra(bool hecho) { return hecho ? PIEDRA_MOVIDA : 0; }

// --- The suit cabinet: four frames, backwards when the suit comes off ---

inline constexpr std::array<int, 4> MS_DISFRAZ{140, 175, 155, 150};
inline constexpr std::size_t PASO_SUENA_DISFRAZ = 1;
constexpr std::array<pose, 4> tabla_disfraz(bool quita) {
  std::array<pose, 4> t{};
  for (int i = 0; i < 4; ++i) {
    const int frame = quita ? 3 - i : i;
    t[std::size_t(i)] = {frame, MS_DISFRAZ[std::size_t(frame)]};
  }
  return t;
}
// The suit still hangs in the cabinet only while the first frame shows, and only if it hung there.
constexpr bool traje_a_la_vista(int frame, bool se_veia) { return se_veia && frame == 0; }

// --- The stair handle ---

inline constexpr std::array<pose, 5> TABLA_TIRADOR{{{0, 100}, {1, 90}, {2, 100}, {3, 130}, {4, 100}}};
// He faces right when he stands at or left of the handle's left edge.
constexpr bool tirador_a_la_derecha(float x, float borde_izquierdo) { return x <= borde_izquierdo; }
constexpr int fila_tirador(bool disfrazado) { return disfrazado ? 1 : 0; }

// --- The laces: crouched at the slipper, the lace drawn from the slipper to the hand ---

inline constexpr std::array<pose, 4> TABLA_CORDON{{{0, 110}, {1, 115}, {2, 140}, {2, 130}}};
// einstein takes the lace without a gesture.
bool saca_cordon_con_gesto(id_jugador quien);

struct plan_cordon {
  float lado = 1.f;    // +1 facing right, -1 facing left
  int fila = 0;        // melonia right, melonia left, pistacho right, pistacho left
  sf::Vector2f pie;    // the character's feet
  sf::Vector2f nudo;   // where the lace leaves the slipper
  sf::Vector2f mano;   // the hand that pulls it
};
plan_cordon planifica_cordon(id_jugador quien, sf::Vector2f pie, sf::Vector2f zapatilla);
// The lace's points at a step of the table (none at the first).
std::vector<sf::Vector2f> cordon(const plan_cordon& p, std::size_t paso);

}  // namespace animacion::fijos
