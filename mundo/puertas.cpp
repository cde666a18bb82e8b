#include "mundo/puertas.hpp"

std::map<id_puerta, puerta*> puertas::map_puertas;

void pulsadores::creo() {}
void puertas::creo() {}
