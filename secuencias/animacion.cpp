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

void muestra_informe_mision() {}

bool aviso_embarque() { return sigue_abierta(); }
void final() {}

void muevo_piedra(jugador&, articulo&) { articulos::abro(id_articulo::piedra); }
void abro_jaula(jugador&) { articulos::abro(id_articulo::jaula_mando); }
void rompo_espejo(jugador&) { articulos::abro(id_articulo::espejo_lavabo); }
bool saco_cordon(jugador&, const articulo&) { return sigue_abierta(); }
bool tirador_escaleras(jugador&, const sprite_plus&) { return sigue_abierta(); }
void pinchazo_cactus(jugador&) {}

int marcar_telefono(jugador&) {
  if (!sigue_abierta()) return -1;
  const int numero = teclado::mostrar(teclado::modo::telefono);
  return sigue_abierta() ? numero : -1;
}

}  // namespace animacion
