#include "mundo/contenedores.hpp"

contenedor* contenedores::contenedor_traje = nullptr;

void contenedores::creo() {
  static contenedor traje;
  traje = contenedor();
  contenedor_traje = &traje;
}
