// The suit cabinet.
#pragma once

// stand-in: only whether the suit is out of the cabinet.
class contenedor {
 public:
  bool traje_puesto = false;  // worn by einstein
};

namespace contenedores {
extern contenedor* contenedor_traje;
void creo();  // stand-in: a bare cabinet, not in the scene
}
