#include "mundo/puertas.hpp"

void pulsadores::creo() {}
void puertas::creo() {}
