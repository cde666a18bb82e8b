// The items, loose in the rooms, in containers or in backpacks.
#pragma once

#include <map>

class sprite_plus;

enum class id_articulo : int {
  ninguno = 0,
  linterna_on = 5,
  tierra = 8,
  lata_sardinas_abierta = 24,
};

// stand-in: only what the characters read of an item.
class articulo {
 public:
  sprite_plus* sprite = nullptr;
  bool hecho = false;
  void set_es_visible(bool visible);
};

namespace articulos {
extern std::map<id_articulo, articulo*> map_articulos;  // stand-in: empty
void creo();                   // stand-in: builds nothing yet
void check_clic_articulos();   // stand-in: takes no click yet
void guardo_estado_inicial();  // stand-in: nothing to record yet
}
