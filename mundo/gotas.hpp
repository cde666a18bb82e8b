// Dripping pipes.
#pragma once

namespace gotas {
extern bool tuberia_abierta;  // the water runs through the pipes
void creo();  // stand-in: builds nothing yet
void abro_tuberia();    // stand-in: only notes that the water runs
void cierro_tuberia();  // stand-in: only notes that the water is off
}
