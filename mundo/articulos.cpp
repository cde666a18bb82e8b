#include "mundo/articulos.hpp"

#include "motor/sprite.hpp"

std::map<id_articulo, articulo*> articulos::map_articulos;

void articulo::set_es_visible(bool visible) {
  if (sprite != nullptr) sprite->visible = visible;
}

void articulos::creo() {}
void articulos::check_clic_articulos() {}
void articulos::guardo_estado_inicial() {}
