/*
 * Waits for a key or click, patrolling the given rat, if any, meanwhile.
 */
#include "secuencias/animacion.hpp"

#include "mundo/criaturas.hpp"

namespace animacion {

void espera_tecla_o_clic(sf::Time minimo, rata* r) {
  if (r == nullptr) return espera_tecla_o_clic(minimo);
  espera_tecla_o_clic(minimo, [r] { r->patrulla(); });
}

}  // namespace animacion
