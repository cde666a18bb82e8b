// Ladders and flights of stairs.
#pragma once

#include <map>

// stand-in: only the two ladders that start blocked have an id yet.
enum class id_escalera : int { ninguna = 0, despacho_jefe = 11, sala_tv = 13 };

// stand-in: only whether the ladder can be used; its picture and the climb come later.
class escalera {
 public:
  bool usable = true;
};

namespace escaleras {
extern std::map<id_escalera, escalera*> map_escaleras;
void creo();  // stand-in: only the boss's and the television room's ladders, both blocked
}
