#include "secuencias/animacion.hpp"

#include "interfaz/teclado.hpp"
#include "motor/audio.hpp"
#include "motor/cronometro.hpp"
#include "motor/escena.hpp"
#include "motor/globales.hpp"
#include "motor/vistas.hpp"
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

void comienza_juego() {
  if (!sigue_abierta()) return;
  muestra_informe_mision();
  if (!sigue_abierta()) return;
  crono_juego::crono.reset();
  crono_juego::crono.calculo();
  if (audio::MUSICA_ON)
    audio::actualizo();
  else
    audio::musica_1.stop();
  jugadores::cambio_jugador(id_jugador::einstein);
  suelta_flechas();
  if (jugador* activo = jugadores::jugador_activo()) {
    activo->sprite->moviendo_a_xy = false;
    activo->sprite->parar(true);
    activo->sprite->set_vista_frente();
    vistas::cambio_vista(id_vista::exterior);
    activo->sprite->set_vista();
  }
  RELOJ.restart();
  ESCENA.muestra_elementos();
  ESCENA.dibuja();
}

void muestra_informe_mision() {}

bool aviso_embarque() { return sigue_abierta(); }
void final() {}

}  // namespace animacion
