// The initial game state the pack carries: the starting world, in the save file's own words.
#include "guardado/formato.hpp"
#include "guardado/inicio.hpp"
#include "herramientas/genera/comun/comun.hpp"

namespace genera {

std::vector<recurso> recursos_partidas() {
  return {texto("partidas/inicio.save", [] { return formato::escribo(estado_de_salida()); })};
}

}  // namespace genera
