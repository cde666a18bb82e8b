// The decisions and tables behind the pick-up gesture, in plain values so they can be worked
// out without a window. animacion::recojo_objeto plays what planifica decides.
#pragma once

#include <SFML/System/Vector2.hpp>
#include <array>
#include <optional>
#include <span>

#include "motor/vistas.hpp"
#include "mundo/articulos.hpp"
#include "mundo/jugadores.hpp"
#include "motor/pasos.hpp"

namespace animacion::recogida {

// How high the item's centre stands above the feet: up to 17 px low, above 37 px high.
enum class altura { baja, media, alta };
altura mide_altura(float sobre_el_pie);

// The form of the gesture: from the floor, reaching middle or high, into a cupboard, or
// einstein bending for the key at the exit.
enum class caso { suelo, media, alta, armario, llave };

// Row of the character in the sheets: 0 einstein, 1 einstein disguised, 2 melonia, 3 pistacho.
int fila_personaje(id_jugador quien, bool disfrazado);

// What the decision reads from the character and the item.
struct situacion {
  id_jugador quien = id_jugador::einstein;
  bool disfrazado = false;
  id_vista vista = id_vista::cocina;
  id_articulo objeto = id_articulo::ninguno;
  tag_articulo tag = tag_articulo::ninguno;
  bool objeto_visible = true;
  bool en_armario = false;
  sf::Vector2f pie;                    // the character's feet
  sf::Vector2f centro;                 // the item's centre
  std::optional<float> borde_armario;  // bottom edge of the cupboard picture the item stands in
};

struct plan {
  bool anima = false;  // false: no gesture needed
  caso forma = caso::suelo;
  int fila = 0;
  float lado = 1.f;         // +1 item to the left (or straight ahead), -1 to the right
  sf::Vector2f destino;     // where the figure stands to reach
  sf::Vector2f correccion;  // added to the carried item so it leaves the cupboard from where it lay
};

plan planifica(const situacion& s);

// The hand's offset from the feet at a frame, facing left; mano_con_lado mirrors it for a side.
sf::Vector2f mano(caso forma, int frame);
sf::Vector2f mano_con_lado(caso forma, int frame, float lado);
inline const sf::Vector2f MANO_DE_PIE{-12.f, -26.f};

// The step to and from the item: none within 3 px, else this many milliseconds.
bool hay_paso(sf::Vector2f desde, sf::Vector2f hasta);
int ms_paso(sf::Vector2f desde, sf::Vector2f hasta);

inline constexpr std::array<pose, 6> TABLA_SUELO{{{0, 80}, {1, 80}, {2, 120}, {1, 75}, {0, 70}, {3, 85}}};
inline constexpr std::array<pose, 5> TABLA_MEDIA_ALTA{{{0, 70}, {1, 90}, {2, 120}, {1, 75}, {0, 90}}};
inline constexpr std::array<pose, 7> TABLA_ARMARIO{
    {{0, 70}, {1, 80}, {2, 85}, {3, 120}, {2, 85}, {1, 75}, {0, 90}}};

// The key: frames 0 to 6 going down and back up, each for its frame's time.
inline constexpr std::array<int, 7> MS_LLAVE{75, 65, 65, 70, 75, 80, 145};
inline constexpr int PASO_MAS_HONDO = 6;
inline constexpr std::array<pose, 13> TABLA_LLAVE = [] {
  std::array<pose, 13> t{};
  for (int i = 0; i < 13; ++i) {
    const int m = i <= PASO_MAS_HONDO ? i : 12 - i;
    t[i] = {m, MS_LLAVE[m]};
  }
  return t;
}();

// The pose table of a form of the gesture.
std::span<const pose> tabla(caso forma);

}  // namespace animacion::recogida
