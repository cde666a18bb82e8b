#include "mundo/gotas.hpp"

void gotas::creo() {}
