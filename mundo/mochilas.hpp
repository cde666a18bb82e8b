// Each character's backpack in the bottom bar.
#pragma once

#include <map>

#include "motor/escena.hpp"
#include "mundo/articulos.hpp"

enum class id_jugador : int;

// stand-in: a backpack with no slots; it carries nothing yet.
class mochila : public dibujable {
 public:
  bool contiene(id_articulo) const { return false; }
  void abro() {}
  void cierro() {}
  void dibuja() override {}
  void run() override {}
};

namespace mochilas {
extern std::map<id_jugador, mochila*> map_mochilas;  // stand-in: empty
void creo();  // stand-in: builds nothing yet
}
