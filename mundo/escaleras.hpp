// Ladders and flights of stairs: a click walks the active character to the near end and along
// to the other one; a ladder may lead to a door at its top.
#pragma once

#include <SFML/System/Vector2.hpp>
#include <map>
#include <optional>

#include "motor/escena.hpp"

class sprite_plus;
struct struct_textura;
enum class id_jugador : int;
enum class id_mensaje : int;
enum class id_puerta : int;

enum class id_escalera : int {
  ninguna = 0,
  sala_esqueletos = 1,
  pozo,
  tramo_1,
  tramo_2,
  tramo_3,
  tramo_4,
  tramo_5,
  tramo_6,
  tramo_7,
  tramo_8,
  despacho_jefe,
  sala_moscas,
  sala_tv,
};

// A ladder is climbed with the climbing picture; a flight of the stairwell is walked.
enum class tipo_escalera : int { de_mano = 0, de_planta = 1 };

// Where a use of the ladder starts and ends, and whether it goes up towards the top's door.
struct recorrido_escalera {
  sf::Vector2f cerca;
  sf::Vector2f lejos;
  bool sube;
};

class escalera : public dibujable {
 public:
  // A character standing no more than this below the top counts as being at the top.
  static constexpr float MARGEN_ARRIBA = 20.f;

  // The picture's top-left corner at esquina.
  escalera(const struct_textura& texturas, sf::Vector2f esquina, tipo_escalera t);
  ~escalera() override;
  escalera(const escalera&) = delete;
  escalera& operator=(const escalera&) = delete;

  void dibuja() override;
  void run() override;  // the label, then a click

  // Over the game area (not the bar) and inside the picture's bounds.
  bool raton_encima() const;
  void print_mensaje() const;
  bool personaje_arriba(float y) const;
  // From a character's feet at height y: the ends, nearest first.
  recorrido_escalera recorrido_desde(float y) const;
  // The label for a character whose feet are at height y: go down from the top, else go up.
  id_mensaje etiqueta(float y) const;
  // The active character uses it; a blocked ladder only refuses.
  void subo_escalera();
  // That character walks to the bottom and climbs to the top.
  void subo_escalera(id_jugador j);

  sprite_plus* sprite;  // owned
  sf::Vector2f abajo;
  sf::Vector2f arriba;
  id_puerta puerta{};  // reached at the top; ninguna: none
  bool usable = true;
  tipo_escalera tipo;
};

namespace escaleras {
extern std::map<id_escalera, escalera*> map_escaleras;
// Every ladder and flight, in the scene; the boss's and the television room's blocked.
void creo();
// The top end of a ladder, known without the ladders being built; none for no such ladder.
std::optional<sf::Vector2f> arriba_de(id_escalera e);
}  // namespace escaleras
