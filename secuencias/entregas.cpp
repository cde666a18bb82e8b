#include "secuencias/entregas.hpp"

#include "motor/espera.hpp"

namespace animacion {

bool dejo_sardinas(jugador&, const sf::Sprite&) { return sigue_abierta(); }

}  // namespace animacion
