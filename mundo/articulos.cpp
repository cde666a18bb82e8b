#include "mundo/articulos.hpp"

void articulos::creo() {}
void articulos::check_clic_articulos() {}
void articulos::guardo_estado_inicial() {}
