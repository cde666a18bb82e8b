// The initial game state the pack carries; for now only its version tag.
#include "herramientas/genera/comun/comun.hpp"

namespace genera {

std::vector<recurso> recursos_partidas() {
  return {texto("partidas/inicio.save", [] { return std::string("brol587_v2\n"); })};
}

}  // namespace genera
