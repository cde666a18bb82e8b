#include "mundo/gotas.hpp"

bool gotas::tuberia_abierta = true;

void gotas::creo() {}
void gotas::abro_tuberia() { tuberia_abierta = true; }
void gotas::cierro_tuberia() { tuberia_abierta = false; }
