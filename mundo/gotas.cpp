#include "mundo/gotas.hpp"

#include <algorithm>

bool gotas::tuberia_abierta = true;
std::array<bool, 3> gotas::goteando = {true, true, true};

void gotas::creo() {}
void gotas::abro_tuberia() { tuberia_abierta = true; }
void gotas::cierro_tuberia() { tuberia_abierta = false; }

bool gotas::tuberias_reparadas() { return std::none_of(goteando.begin(), goteando.end(), [](bool g) { return g; }); }
