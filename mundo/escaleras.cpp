#include "mundo/escaleras.hpp"

std::map<id_escalera, escalera*> escaleras::map_escaleras;

void escaleras::creo() {
  static escalera de_la_sala_tv;
  de_la_sala_tv.usable = false;
  map_escaleras = {{id_escalera::sala_tv, &de_la_sala_tv}};
}
