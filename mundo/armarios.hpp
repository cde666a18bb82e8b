// The cupboard of the dining hall and its shelves.
#pragma once

#include <map>
#include <vector>

#include "motor/escena.hpp"

class sprite_plus;
enum class id_articulo : int;

enum class id_armario : int { ninguno = 0, comedor = 1 };

// stand-in: a shut cupboard with nothing stored and no picture; nobody reaches it yet.
class armario : public dibujable {
 public:
  void dibuja() override {}
  void run() override {}
  bool saco(id_articulo id);
  bool acerco_para_usarlo();

  id_armario id = id_armario::comedor;
  std::vector<id_articulo> articulos;
  bool cerrado = true;
  sprite_plus* sprite = nullptr;
};

namespace armarios {
extern std::map<id_armario, armario*> map_armarios;
void creo();  // stand-in: builds nothing yet
}
