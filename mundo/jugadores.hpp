// The three prisoners, the guards and the cat; one prisoner is under the player's control.
#pragma once

#include "motor/vistas.hpp"

namespace jugadores {
void creo();          // stand-in: builds nothing yet
void check_clic();    // stand-in: takes no click yet
void check_libres();  // stand-in: the game cannot be won yet
// The active character stands in view v carrying the lit torch.
bool alumbra_con_linterna(id_vista v);  // stand-in: nobody carries it yet
}
