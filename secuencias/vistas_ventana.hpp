// The decisions and tables behind the two looks out of melonia's cell window: the mirror held
// to the grating, with the camera diving down the outside wall, and the magnet lowered on the
// rope that fishes the screwdriver up. Plain values, worked out without a window.
#pragma once

#include <SFML/System/Vector2.hpp>
#include <array>
#include <functional>

#include "motor/pasos.hpp"
#include "mundo/jugadores.hpp"

namespace animacion {

// The camera's dive down the wall under the window, shown from the mirror; no sequence of its
// own around it (ver_vista_espejo plays it between raising and lowering the mirror).
void miro_abajo_con_espejo();

namespace vistas_ventana {

// Where the looks out of the window take their time step from, once per pass: empty, a
// restart of RELOJ. Tests hand in a fixed step.
extern std::function<float()> PASO_DE_TIEMPO;

// The mirror sheet: 19 columns by 2 rows of 56 by 89; melonia's row is 1, anyone else's 0.
inline constexpr int ANCHO_ESPEJO = 56, ALTO_ESPEJO = 89;
inline const sf::Vector2f ORIGEN_ESPEJO{36.f, 88.f};
int fila_espejo(id_jugador quien);

// Raising holds the last frame longer than lowering holds its first.
inline constexpr std::array<pose, 19> TABLA_SUBE_ESPEJO = [] {
  std::array<pose, 19> t{};
  for (int k = 0; k < 19; ++k) t[std::size_t(k)] = {k, k == 18 ? 430 : 65};
  return t;
}();
inline constexpr std::array<pose, 19> TABLA_BAJA_ESPEJO = [] {
  std::array<pose, 19> t{};
  for (int k = 0; k < 19; ++k) t[std::size_t(k)] = {18 - k, k == 0 ? 260 : 65};
  return t;
}();

// The outside wall below the window, as the camera sees it: a column at x 1440 whose centre
// goes no higher than y 100 and no lower than 300, so the picture never leaves the world.
inline constexpr float X_CAMARA = 1440.f;
inline constexpr float Y_ARRIBA = 100.f, Y_ABAJO = 300.f;
float en_la_pared(float y);

// The dive: four seconds down the wall, the wind fading in over a quarter of a second and out
// over the last 0.6 s, up to volume 80.
inline constexpr float SEGUNDOS_INMERSION = 4.f;
float y_inmersion(float t);
float volumen_viento(float t);

// The magnet's two phases: the rope going down with the camera (4 s of camera move), then
// coming up with the screwdriver while the camera climbs back (8 s).
enum class fase_iman { baja, sube };
inline constexpr float SEGUNDOS_BAJADA = 4.f, SEGUNDOS_SUBIDA = 8.f;
float y_iman(fase_iman f, float t);

// The rope pictures: frames of 11 by 286 side by side, 0.5 s each, shown once.
inline constexpr int ANCHO_CUERDA = 11;
inline constexpr float PERIODO_CUERDA = 0.5f;
inline const sf::Vector2f POS_CUERDA{1491.f, 82.f};
int cuadros_cuerda(unsigned ancho_textura);

// A phase ends when its rope has played to its last frame, and at the latest once its camera
// move is done and the rope has had all its frames and a second more: a rope picture of one
// frame, or none, never holds the view for ever.
float tope_fase(fase_iman f, int cuadros);
bool fase_acabada(fase_iman f, float t, int cuadros, bool cuerda_terminada);

}  // namespace vistas_ventana
}  // namespace animacion
