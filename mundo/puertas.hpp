// Doors between the views, and the pressure plate.
#pragma once

#include <SFML/System/Vector2.hpp>
#include <map>

#include "motor/vistas.hpp"

enum class id_puerta : int { ninguna = 0 };

// stand-in: only where a door stands and where a character stands to use it.
class puerta {
 public:
  id_vista vista{};
  sf::Vector2f punto_acceso;
};

namespace pulsadores {
void creo();  // stand-in: builds nothing yet
}

namespace puertas {
extern std::map<id_puerta, puerta*> map_puertas;  // stand-in: empty
void creo();  // stand-in: builds nothing yet
}
