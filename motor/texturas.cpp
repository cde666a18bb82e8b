#include "motor/texturas.hpp"

#include <iostream>
#include <string>

#include "motor/recursos.hpp"

namespace texturas {

struct_textura camino;

namespace {

void cargo_textura_simple(struct_textura& t, const std::string& clave) {
  const std::string nombre = clave + ".png";
  if (!recursos::carga(t.frente, nombre)) {
    std::cout << "ERROR al cargar archivo: \"" << nombre << "\"\n";
    return;
  }
  const auto tam = t.frente.getSize();
  t.ancho_cuadro = static_cast<float>(tam.x);
  t.alto_cuadro = static_cast<float>(tam.y);
}

}  // namespace

// Stand-in: so far only the walkable mask; the whole catalogue comes with the art set.
void cargo() { cargo_textura_simple(camino, "camino"); }

}  // namespace texturas
