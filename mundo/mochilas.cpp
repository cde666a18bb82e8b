#include "mundo/mochilas.hpp"

std::map<id_jugador, mochila*> mochilas::map_mochilas;

void mochilas::creo() {}
