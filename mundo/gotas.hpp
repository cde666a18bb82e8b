// Dripping pipes.
#pragma once

#include <array>

namespace gotas {
extern bool tuberia_abierta;  // the water runs through the pipes
// stand-in: whether each of the three broken pipe sections still drips, until the drops exist.
extern std::array<bool, 3> goteando;
void creo();  // stand-in: builds nothing yet
void abro_tuberia();    // stand-in: only notes that the water runs
void cierro_tuberia();  // stand-in: only notes that the water is off
// No section drips any more.
bool tuberias_reparadas();
}
