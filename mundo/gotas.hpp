// Dripping pipes.
#pragma once

#include <map>

enum class id_articulo : int;

// The drop under one broken section of pipe. stand-in: only whether it still drips; the
// falling picture and its sound come with the pipes.
class gota {
 public:
  bool goteando = true;  // cleared for good once its section is repaired
};

namespace gotas {
extern bool tuberia_abierta;  // the water runs through the pipes
// Each drop by the pipe item that repairs its section.
extern std::map<id_articulo, gota*> map_gotas;
void creo();  // stand-in: the three drops as data, every section dripping
void abro_tuberia();    // stand-in: only notes that the water runs
void cierro_tuberia();  // stand-in: only notes that the water is off
bool tuberias_reparadas();  // no section drips any more
}
