#include "mundo/armarios.hpp"

void armarios::creo() {}
