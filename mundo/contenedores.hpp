// The suit cabinet.
#pragma once

// stand-in: whether the cabinet is shut and whether the suit is out of it; it is not in the
// scene yet. Both are saved with the game.
class contenedor {
 public:
  bool cerrado = true;
  bool traje_puesto = false;  // worn by einstein
};

namespace contenedores {
extern contenedor* contenedor_traje;
void creo();  // stand-in: a bare cabinet, not in the scene
}
