#include "mundo/escaleras.hpp"

#include <algorithm>
#include <iterator>

std::map<id_escalera, escalera*> escaleras::map_escaleras;

namespace {

struct extremo {
  id_escalera id;
  sf::Vector2f arriba;
};

// stand-in: the top ends of the ladders under doors 13, 41, 26 and 48.
const extremo EXTREMOS_ARRIBA[] = {
    {id_escalera::sala_esqueletos, {669, 357}},
    {id_escalera::despacho_jefe, {1781, 752}},
    {id_escalera::sala_moscas, {1442, 649}},
    {id_escalera::sala_tv, {1781, 454}},
};

}  // namespace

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

std::optional<sf::Vector2f> escaleras::arriba_de(id_escalera e) {
  const auto it = std::find_if(std::begin(EXTREMOS_ARRIBA), std::end(EXTREMOS_ARRIBA),
                               [e](const extremo& x) { return x.id == e; });
  if (it == std::end(EXTREMOS_ARRIBA)) return std::nullopt;
  return it->arriba;
}
