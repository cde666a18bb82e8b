#include "mundo/escaleras.hpp"

std::map<id_escalera, escalera*> escaleras::map_escaleras;

void escaleras::creo() {
  for (auto& [id, e] : map_escaleras) delete e;  // a second creo (the tests) starts from nothing
  map_escaleras.clear();
  // The boss's ladder opens once he has his DVD, the television room's once the match is on.
  for (const id_escalera id : {id_escalera::despacho_jefe, id_escalera::sala_tv}) {
    auto* e = new escalera();
    e->usable = false;
    map_escaleras[id] = e;
  }
}
