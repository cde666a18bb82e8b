/*
 * Plays einstein's skull in a loop of its own, times the death sequences and hands them to the
 * creatures. The skull joins the scene, and each pass handles events, puts the clock's step in
 * DELTA_TIME, advances the animation and draws. Leaving the loop in any way removes the skull. The
 * creatures get these sequences once registro_muertes has run.
 */
#include "secuencias/muertes.hpp"

#include <SFML/System/Clock.hpp>

#include "motor/audio.hpp"
#include "motor/espera.hpp"
#include "motor/globales.hpp"
#include "motor/pasos.hpp"
#include "motor/sprite.hpp"
#include "motor/texturas.hpp"
#include "motor/video.hpp"
#include "mundo/criaturas.hpp"
#include "secuencias/muertes_plan.hpp"

namespace animacion {

namespace muertes {

std::function<sf::Time()> RELOJ_MUERTES;

namespace {

sf::Time ahora() {
  static const sf::Clock desde_el_arranque;
  return RELOJ_MUERTES ? RELOJ_MUERTES() : desde_el_arranque.getElapsedTime();
}

}  // namespace

// ultimo starts equal to inicio, so the first paso measures from construction.
cronometro_muerte::cronometro_muerte() : inicio(ahora()), ultimo(inicio) {}

float cronometro_muerte::segundos() const { return (ahora() - inicio).asSeconds(); }

float cronometro_muerte::paso() {
  const sf::Time t = ahora();
  const float dt = (t - ultimo).asSeconds();
  ultimo = t;
  // Restarted on every pass so that the sequence's length does not pile up on the shared clock.
  RELOJ.restart();
  return dt;
}

}  // namespace muertes

namespace {

constexpr int CAPA_CALAVERA = 20100;
constexpr int UNA_VEZ = 1;

// Whole frames across the sheet: 320 wide with frames of 80 gives 4. Without a texture or a
// positive width it counts one, avoiding a division by zero.
int cuadros_de(const sprite_plus& s) {
  const sf::Texture* t = s.sprite.getTexture();
  return t == nullptr || s.ancho_cuadro <= 0.f ? 1 : int(float(t->getSize().x) / s.ancho_cuadro);
}

}  // namespace

void muerte() {
  auto* calavera = new sprite_plus(texturas::calavera);
  calavera->periodo_frame = muertes::PERIODO_CALAVERA;
  calavera->modo_animacion = UNA_VEZ;
  calavera->interfaz = true;
  calavera->set_centro();
  calavera->reinicia_animacion();
  pasos::fin_secuencia fin;
  fin.al_salir([calavera] { ESCENA.kill(calavera); });
  ESCENA.inserta(calavera, CAPA_CALAVERA);
  audio::reproduzco_efecto(audio::sound_muere);
  muertes::cronometro_muerte reloj;
  const int cuadros = cuadros_de(*calavera);
  // A pending exit does not cut it short; only its end or a closed window does. A picture
  // whose animation never ends (one frame) still ends on time.
  for (int pasadas = 0;
       WINDOW.isOpen() && !muertes::calavera_acabada(calavera->animacion_terminada, reloj.segundos(), cuadros, pasadas);
       ++pasadas) {
    if (!procesa_eventos()) break;
    DELTA_TIME = reloj.paso();
    calavera->run();
    ESCENA.dibuja();
  }
}

void registro_muertes() {
  // The sequences are matched by position, so their order matters.
  criaturas::SECUENCIAS = {muerte_por_mosca, muerte_por_rata, muerte, broma_game_over, cae};
}

}  // namespace animacion
