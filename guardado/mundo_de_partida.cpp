// The world a loaded record is checked against: the game's own views, doors and items.
#include "guardado/estado.hpp"

mundo_de_partida mundo_del_juego() {
  mundo_de_partida m;
  for (const auto& [id, v] : vistas::map_vistas) m.vistas.insert(id);
  for (const auto& [id, porton] : puertas::portones()) {
    m.puertas.insert(id);
    if (porton) m.portones.insert(id);
  }
  m.articulos = articulos::recogibles_al_empezar();
  return m;
}
