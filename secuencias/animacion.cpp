#include "secuencias/animacion.hpp"

#include "interfaz/teclado.hpp"
#include "motor/audio.hpp"
#include "motor/sprite.hpp"
#include "motor/video.hpp"
#include "mundo/verbos/articulos.hpp"
#include "mundo/criaturas.hpp"
#include "mundo/jugadores.hpp"

namespace animacion {

void espera_tecla_o_clic(sf::Time minimo, rata* r) {
  if (r == nullptr) return espera_tecla_o_clic(minimo);
  espera_tecla_o_clic(minimo, [r] { r->patrulla(); });
}

bool advertencia() { return WINDOW.isOpen(); }
bool critica() { return WINDOW.isOpen(); }

bool inicio() {
  // Play starts with the camera on the active character, as after the mission report.
  if (jugador* activo = jugadores::jugador_activo()) activo->sprite->set_vista();
  return WINDOW.isOpen();
}

}  // namespace animacion
