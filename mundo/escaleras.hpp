// Ladders and flights of stairs.
#pragma once

#include <SFML/System/Vector2.hpp>
#include <map>
#include <optional>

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

// stand-in: only whether the ladder can be used; its picture and the climb come later.
class escalera {
 public:
  bool usable = true;
};

namespace escaleras {
extern std::map<id_escalera, escalera*> map_escaleras;
void creo();  // stand-in: only the boss's and the television room's ladders, both blocked
// The top end of a ladder that leads to a door, where climbing it crosses that door.
// stand-in: only the four ladders with a door at the top are known until the ladders exist.
std::optional<sf::Vector2f> arriba_de(id_escalera e);
}
