#include "mundo/gotas.hpp"

#include <algorithm>

#include "mundo/articulos.hpp"

bool gotas::tuberia_abierta = true;
std::map<id_articulo, gota*> gotas::map_gotas;

void gotas::creo() {
  static gota bajo_tubo_1, bajo_tubo_2, bajo_tubo_3;
  tuberia_abierta = true;
  map_gotas = {{id_articulo::tubo_1, &bajo_tubo_1},
               {id_articulo::tubo_2, &bajo_tubo_2},
               {id_articulo::tubo_3, &bajo_tubo_3}};
  for (auto& [tubo, g] : map_gotas) g->goteando = true;
}

void gotas::abro_tuberia() { tuberia_abierta = true; }
void gotas::cierro_tuberia() { tuberia_abierta = false; }

bool gotas::tuberias_reparadas() {
  return std::none_of(map_gotas.begin(), map_gotas.end(), [](const auto& e) { return e.second->goteando; });
}
