#include "mundo/criaturas.hpp"

void rata::patrulla() {}
void murcielagos::creo() {}
void ratas::creo() {}
void moscas::creo() {}
