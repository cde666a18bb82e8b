// A bat knocks the active character off the well shaft: it hangs in the air a moment, falls
// to the bottom, lands squashed like an accordion, and stands up there.
#include "interfaz/mensajes.hpp"
#include "motor/audio.hpp"
#include "motor/cronometro.hpp"
#include "motor/espera.hpp"
#include "motor/globales.hpp"
#include "motor/pasos.hpp"
#include "motor/sprite.hpp"
#include "motor/texturas.hpp"
#include "mundo/criaturas.hpp"
#include "mundo/jugadores.hpp"
#include "secuencias/muertes.hpp"
#include "secuencias/muertes_plan.hpp"

namespace animacion {

using namespace muertes;

namespace {

// Where the fall leaves the character: standing, off the shaft, facing the viewer, the
// camera on it.
void en_pie_tras_caer(jugador& j, sf::Vector2f donde) {
  j.sprite->set_posicion(donde);
  j.sprite->set_trepando(false);
  j.actualiza_textura_trepar_zona_10();
  j.sprite->set_vista_frente();
  j.sprite->set_vista();
}

}  // namespace

void cae(murcielago& m) {
  jugador* j = jugadores::jugador_activo();
  if (j == nullptr) return;
  sprite_plus& s = *j->sprite;
  const plan_caida plan = planifica_caida(s.get_posicion(), m.sprite->get_x(), j->id, j->disfrazado);
  bool aterrizado = false;
  {
    pasos::fin_secuencia fin;
    fin.guarda(s.sprite);
    s.moviendo_a_xy = false;
    audio::actualizo_pasos_pozo(false);
    audio::sound_pasos_escaleras.stop();
    mensajes::elimino_mensaje_flotante();
    s.sprite.setTexture(texturas::personajes_caida_pozo);
    s.sprite.setTextureRect(rectangulo_caida(0, plan.fila));
    s.sprite.setOrigin(ORIGEN_CAIDA);
    s.sprite.setScale(plan.lado, 1.f);
    s.sprite.setRotation(0.f);
    audio::reproduzco_aletazo_murcielago();
    cronometro_muerte reloj;
    // It ends only once the landing has been shown, however late a pass comes.
    pasos::hasta([&] { return aterrizado && reloj.segundos() >= plan.fin; },
                 [&] {
                   const pose_caida p = caida_en(reloj.segundos(), plan);
                   if (p.aterrizado && !aterrizado) {
                     aterrizado = true;
                     audio::reproduzco_acordeon_caida_pozo();
                   }
                   s.sprite.setTextureRect(rectangulo_caida(p.cuadro, plan.fila));
                   s.set_posicion(p.posicion);
                   s.set_vista();
                   DELTA_TIME = reloj.paso();
                   m.vuela();
                   crono_juego::crono.run();
                 });
    audio::detengo_aletazo_murcielago();
    if (aterrizado && sigue_abierta()) broma_game_over();
  }
  en_pie_tras_caer(*j, final_caida(plan, aterrizado));
}

}  // namespace animacion
