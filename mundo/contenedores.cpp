#include "mundo/contenedores.hpp"

void contenedores::creo() {}
