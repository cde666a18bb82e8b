// The joke game-over after a death, once per game: a game-over notice shakes over the dimmed
// scene, then a stamp drops onto it saying it was a joke.
#include <cstdlib>

#include "interfaz/cortinas.hpp"
#include "interfaz/mensajes.hpp"
#include "motor/audio.hpp"
#include "motor/cronometro.hpp"
#include "motor/espera.hpp"
#include "motor/globales.hpp"
#include "motor/pasos.hpp"
#include "motor/sprite.hpp"
#include "motor/texturas.hpp"
#include "motor/video.hpp"
#include "secuencias/muertes.hpp"
#include "secuencias/muertes_plan.hpp"

namespace animacion {

using namespace muertes;

namespace {

constexpr int CAPA_VELO_BROMA = 20099, CAPA_AVISO_BROMA = 20100, CAPA_SELLO = 20101;

sprite_plus* en_interfaz(const struct_textura& t) {
  auto* s = new sprite_plus(t);
  s->interfaz = true;
  return s;
}

}  // namespace

void broma_game_over() {
  if (!muestra_broma(BROMA_GAME_OVER_MOSTRADA, WINDOW.isOpen(), SALIDA_SOLICITADA)) return;
  mensajes::elimino_mensaje_flotante();
  auto* velo = new cortina_ventana();
  sprite_plus* aviso = en_interfaz(texturas::msj_game_over);
  sprite_plus* sello = en_interfaz(texturas::msj_es_broma);
  pasos::fin_secuencia fin;
  fin.al_salir(audio::actualizo);
  fin.al_salir([velo, aviso, sello] {
    ESCENA.kill(sello);
    ESCENA.kill(aviso);
    ESCENA.kill(velo);
  });
  ESCENA.inserta(velo, CAPA_VELO_BROMA);
  aviso->set_posicion(AVISO_BROMA);
  ESCENA.inserta(aviso, CAPA_AVISO_BROMA);
  ESCENA.inserta(sello, CAPA_SELLO);
  sello->visible = false;
  audio::reproduzco_efecto(audio::sound_game_over);

  float t = 0.f, proximo_temblor = 0.f;
  bool golpeado = false;
  cronometro_muerte reloj;
  pasos::pasada sin_espera;
  sin_espera.espera_ms = 0;
  // Game time: each pass's step added up after its draw.
  sin_espera.dibuja = [&] {
    ESCENA.dibuja();
    DELTA_TIME = reloj.paso();
    t += DELTA_TIME;
  };
  const bool entera = pasos::hasta(
      [&] { return t >= BROMA.fin; },
      [&] {
        if (t >= BROMA.fin_temblor) {
          aviso->set_posicion(AVISO_BROMA);
        } else if (t >= proximo_temblor) {
          aviso->set_posicion(AVISO_BROMA + sf::Vector2f(float(temblor(std::rand())), float(temblor(std::rand()))));
          proximo_temblor += BROMA.periodo_temblor;
        }
        const pose_sello p = sello_en(t);
        sello->visible = p.visible;
        sello->set_posicion(p.posicion);
        if (p.golpe && !golpeado) {
          golpeado = true;
          audio::reproduzco_golpe_seco();
        }
        crono_juego::crono.run();
      },
      sin_espera);
  // Seen to its end, it is not shown again in this game, nor after loading what is saved now.
  if (entera && sigue_abierta()) {
    BROMA_GAME_OVER_MOSTRADA = true;
    LOGROS_SIN_GUARDAR = true;
  }
}

}  // namespace animacion
