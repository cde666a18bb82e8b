#include "mundo/contenedores.hpp"

contenedor* contenedores::contenedor_traje = nullptr;

void contenedores::creo() {
  static contenedor traje;
  contenedor_traje = &traje;
}
