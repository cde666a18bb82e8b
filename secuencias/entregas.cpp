/*
 * Answers the three calls at once with sigue_abierta(), playing no gesture and leaving characters
 * and items untouched.
 */
#include "secuencias/entregas.hpp"

#include "motor/espera.hpp"

namespace animacion {

bool entrego_objeto(jugador&, jugador&, const articulo&, bool) { return sigue_abierta(); }
bool soldado_recibe_objeto(jugador&, id_articulo) { return sigue_abierta(); }
bool vigilante_se_vuelve(jugador&, bool) { return sigue_abierta(); }

}  // namespace animacion
