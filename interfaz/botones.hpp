// The buttons of the bottom bar.
#pragma once

enum class id_jugador : int;

namespace boton_menu_juego {
void creo();  // stand-in: builds nothing yet
}

namespace boton_mision_juego {
void creo();  // stand-in: builds nothing yet
}

namespace botones_players {
void creo();  // stand-in: builds nothing yet
// The button of the character under control is disabled, the others enabled.
void activo_boton(id_jugador j);     // stand-in: there are no buttons yet
void desactivo_boton(id_jugador j);  // stand-in: there are no buttons yet
}
