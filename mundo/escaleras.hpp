// Ladders and flights of stairs.
#pragma once

#include <map>

enum class id_escalera : int { ninguna = 0, sala_tv = 13 };

// stand-in: only whether it can be climbed; its picture, labels and climbing come later.
class escalera {
 public:
  bool usable = true;
};

namespace escaleras {
extern std::map<id_escalera, escalera*> map_escaleras;
void creo();  // stand-in: the ladder of the television room, blocked until the set is on
}
