/*
 * Plays the win: once its conditions hold, it marks the game finished, stops the music and the
 * clock, then runs the ending scenes, messages and exit menu in turn, each only while
 * sigue_abierta() holds.
 */
#include "mundo/verbos/final.hpp"

#include "interfaz/menus.hpp"
#include "interfaz/mensajes.hpp"
#include "motor/audio.hpp"
#include "motor/cronometro.hpp"
#include "motor/espera.hpp"
#include "motor/globales.hpp"
#include "mundo/jugadores.hpp"
#include "secuencias/animacion.hpp"

namespace jugadores {

using animacion::sigue_abierta;

void check_libres() {
  const jugador* e = busca(id_jugador::einstein);
  const jugador* m = busca(id_jugador::melonia);
  const jugador* p = busca(id_jugador::pistacho);
  if (e == nullptr || m == nullptr || p == nullptr) return;
  // Only einstein's view counts; the other two pass on liberado alone, wherever they stand.
  if (!m->liberado || !p->liberado || e->vista != id_vista::exterior) return;
  PARTIDA_TERMINADA = true;
  audio::musica_1.stop();
  LOGROS_SIN_GUARDAR = false;
  crono_juego::crono.paro();
  crono_juego::crono.calculo();
  cambio_jugador(id_jugador::einstein);
  if (!sigue_abierta()) return;
  // A false return skips the ending, the messages and the menu, yet the crickets still stop.
  if (!animacion::aviso_embarque()) {
    audio::detengo_grillos();
    return;
  }
  if (sigue_abierta()) animacion::final();
  audio::detengo_grillos();
  for (const id_mensaje msj : {id_mensaje::informe_fin_mision, id_mensaje::final_vida_cotidiana})
    if (sigue_abierta()) mensajes::muestro(msj);
  if (sigue_abierta()) menu_salida::run();
}

}  // namespace jugadores
