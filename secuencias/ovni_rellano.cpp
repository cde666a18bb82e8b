// The UFO that crosses the landing's window when called up by telephone: two seconds from
// just outside the camera's right edge to just outside its left, climbing a little.
#include <cmath>

#include "motor/audio.hpp"
#include "motor/globales.hpp"
#include "motor/pasos.hpp"
#include "motor/sprite.hpp"
#include "motor/texturas.hpp"
#include "motor/video.hpp"
#include "secuencias/animacion.hpp"

namespace {

constexpr int CAPA_OVNI = 9998;  // above the world, below the bars
constexpr int DURACION_MS = 2000;
constexpr float Y_ENTRA = 888.f, Y_SALE = 863.f;

}  // namespace

void animacion::ovni_rellano() {
  sprite_plus ovni(texturas::ovni);
  pasos::fin_secuencia fin;  // after the UFO, so that it takes the UFO out before it goes
  ovni.set_origen_centro();
  ovni.modo_animacion = 3;
  ovni.periodo_frame = 0.075f;
  const float cx = VISTA_JUEGO.getCenter().x;
  const float h = (VISTA_JUEGO.getSize().x + texturas::ovni.ancho_cuadro) / 2.f;
  const auto vuela = [&](float u) {
    ovni.set_posicion(std::round(std::lerp(cx + h, cx - h, u)), std::round(std::lerp(Y_ENTRA, Y_SALE, u)));
  };
  vuela(0.f);
  fin.inserta(ovni, CAPA_OVNI);
  audio::sound_ovni.setLoop(false);
  audio::reproduzco_efecto(audio::sound_ovni);
  fin.al_salir([] { audio::sound_ovni.stop(); });
  RELOJ.restart();
  pasos::pasada sin_pausa;
  sin_pausa.espera_ms = 0;
  pasos::progreso(
      DURACION_MS,
      [&](float u) {
        DELTA_TIME = RELOJ.restart().asSeconds();
        vuela(u);
        ovni.run();
      },
      sin_pausa);
}
