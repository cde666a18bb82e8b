#include "interfaz/botones.hpp"

void boton_menu_juego::creo() {}
void boton_mision_juego::creo() {}
void botones_players::creo() {}
void botones_players::activo_boton(id_jugador) {}
void botones_players::desactivo_boton(id_jugador) {}
