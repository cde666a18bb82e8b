#include "mundo/jugadores.hpp"

void jugadores::creo() {}
void jugadores::check_clic() {}
void jugadores::check_libres() {}
bool jugadores::alumbra_con_linterna(id_vista) { return false; }
