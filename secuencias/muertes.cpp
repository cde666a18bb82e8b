#include "secuencias/muertes.hpp"

#include "motor/audio.hpp"
#include "motor/espera.hpp"
#include "motor/globales.hpp"
#include "motor/sprite.hpp"
#include "motor/texturas.hpp"
#include "motor/video.hpp"
#include "mundo/criaturas.hpp"
#include "mundo/jugadores.hpp"

namespace animacion {

namespace {

constexpr int CAPA_CALAVERA = 20100;
constexpr float PERIODO_CALAVERA = .1f;
constexpr int UNA_VEZ = 1;
const sf::Vector2f FONDO_DEL_POZO{1120.f, 971.f};

}  // namespace

void muerte() {
  auto* calavera = new sprite_plus(texturas::calavera);
  calavera->periodo_frame = PERIODO_CALAVERA;
  calavera->modo_animacion = UNA_VEZ;
  calavera->interfaz = true;
  calavera->set_centro();
  calavera->reinicia_animacion();
  ESCENA.inserta(calavera, CAPA_CALAVERA);
  audio::reproduzco_efecto(audio::sound_muere);
  RELOJ.restart();
  // A pending exit does not cut it short; only its end or a closed window does.
  while (!calavera->animacion_terminada && WINDOW.isOpen()) {
    if (!procesa_eventos()) break;
    DELTA_TIME = RELOJ.restart().asSeconds();
    calavera->run();
    ESCENA.dibuja();
  }
  ESCENA.kill(calavera);
  RELOJ.restart();
}

void muerte_por_mosca(jugador&, sprite_plus&) { audio::reproduzco_estallido_personaje(); }

void muerte_por_rata(jugador& j, rata& r) {
  audio::reproduzco_mordisco_rata();
  // As the burst ends, the rat runs on the way it came from.
  const bool por_la_izquierda = r.sprite->pie().x <= j.sprite->get_x();
  if (sigue_abierta()) r.reanuda_patrulla(r.sprite->get_x(), !por_la_izquierda);
}

void broma_game_over() {}

void cae(murcielago&) {
  jugador* j = jugadores::jugador_activo();
  if (j == nullptr) return;
  j->sprite->moviendo_a_xy = false;
  audio::actualizo_pasos_pozo(false);
  j->sprite->set_posicion(FONDO_DEL_POZO);
  j->sprite->set_trepando(false);
  j->actualiza_textura_trepar_zona_10();
  j->sprite->set_vista_frente();
  j->sprite->set_vista();
  RELOJ.restart();
  DELTA_TIME = 0.f;
}

void registro_muertes() {
  criaturas::SECUENCIAS = {muerte_por_mosca, muerte_por_rata, muerte, broma_game_over, cae};
}

}  // namespace animacion
