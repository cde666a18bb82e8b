#include "interfaz/botones.hpp"

void boton_menu_juego::creo() {}
void boton_mision_juego::creo() {}
void botones_players::creo() {}
