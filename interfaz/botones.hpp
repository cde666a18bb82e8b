// The buttons of the bottom bar.
#pragma once

namespace boton_menu_juego {
void creo();  // stand-in: builds nothing yet
}

namespace boton_mision_juego {
void creo();  // stand-in: builds nothing yet
}

namespace botones_players {
void creo();  // stand-in: builds nothing yet
}
