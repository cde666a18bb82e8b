/*
 * Blocks the caller until a key or the left button is pressed and released, while the picture and
 * the sound go on. Each pass reads the queued events first, then runs the optional steps, the
 * clock, the scene and the audio. A close event requests the exit, which the wait notices through
 * sigue_abierta. Two smaller functions drain the event queue outside the wait.
 */
#include "motor/espera.hpp"

#include <SFML/System/Clock.hpp>
#include <algorithm>

#include "motor/audio.hpp"
#include "motor/cronometro.hpp"
#include "motor/escena.hpp"
#include "motor/eventos.hpp"
#include "motor/globales.hpp"
#include "motor/video.hpp"

namespace animacion {

sprite_plus* platillo_inicio = nullptr;
dibujable* cielo_inicio = nullptr;
dibujable* einstein_inicio = nullptr;
dibujable* titulo_inicio = nullptr;
dibujable* creditos_inicio = nullptr;
bool clic_correo_pulsado = false;

std::function<bool(const sf::Event&)> CLIC_CORREO;
std::function<void()> PASO_OVNI_INICIO;

bool sigue_abierta() { return WINDOW.isOpen() && !SALIDA_SOLICITADA; }

bool procesa_eventos() {
  sf::Event e;
  while (leo_evento_ventana(e)) {
    if (e.type == sf::Event::Closed) {
      solicita_salida();
      // Later events stay queued after a close; descarta_eventos reads on until the queue is
      // empty.
      break;
    }
  }
  return WINDOW.isOpen();
}

void descarta_eventos() {
  sf::Event e;
  while (leo_evento_ventana(e))
    if (e.type == sf::Event::Closed) solicita_salida();
}

namespace {

bool es_pulsacion(const sf::Event& e) {
  return e.type == sf::Event::KeyPressed ||
         eventos::es_boton_izdo(e, sf::Event::MouseButtonPressed);
}

bool es_suelta(const sf::Event& e) {
  return e.type == sf::Event::KeyReleased ||
         eventos::es_boton_izdo(e, sf::Event::MouseButtonReleased);
}

// In strict mode only the release of what was pressed counts.
bool suelta_lo_pulsado(const sf::Event& pulsado, const sf::Event& suelto) {
  if (pulsado.type == sf::Event::KeyPressed)
    return suelto.type == sf::Event::KeyReleased && suelto.key.code == pulsado.key.code;
  // The type is enough here, as es_suelta has already let through only the left button.
  return suelto.type == sf::Event::MouseButtonReleased;
}

// A pass that took 0.2 s counts as 0.05 s, so a stall does not make the animation jump.
float paso_acotado(sf::Clock& reloj) { return std::min(0.05f, reloj.restart().asSeconds()); }

// The last key or left-button press of the wait, if any.
struct pulsacion {
  bool hay = false;
  sf::Event evento{};
};

// Reads this pass's events; true when they ended the wait.
bool lee_eventos_espera(bool listo, bool estricto, pulsacion& pulsado) {
  sf::Event e;
  while (leo_evento_ventana(e)) {
    if (e.type == sf::Event::Closed) {
      solicita_salida();
      return false;
    }
    // Events before the minimum time are read and dropped. With a minimum of 2 s, a press at 1.9 s
    // released at 2.1 s does not end the wait; a new press is needed.
    if (!listo) continue;
    if (CLIC_CORREO && CLIC_CORREO(e)) {
      // An event taken by the hook also cancels the press in hand, so that its release does not
      // end the wait.
      pulsado.hay = false;
      continue;
    }
    // Once the focus is lost, the release may go to another window and never arrive here.
    if (estricto && e.type == sf::Event::LostFocus) pulsado.hay = false;
    if (es_pulsacion(e) && !eventos::es_repeticion(e)) {  // the held key that opened the wait
      pulsado = {true, e};
    } else if (es_suelta(e) && pulsado.hay && (!estricto || suelta_lo_pulsado(pulsado.evento, e))) {
      CLIC_IZDO = false;
      return true;
    }
  }
  return false;
}

}  // namespace

void espera_tecla_o_clic(sf::Time minimo) { espera_tecla_o_clic(minimo, std::function<void()>{}); }

void espera_tecla_o_clic(sf::Time minimo, const std::function<void()>& cada_pasada) {
  if (!sigue_abierta()) return;
  const bool estricto = minimo > sf::Time::Zero || creditos_inicio != nullptr;
  if (estricto) {
    // A held key then sends a single press. The setting belongs to the window, so it is turned
    // back on after the loop.
    WINDOW.setKeyRepeatEnabled(false);
    // Presses made before the credits appeared do not count.
    if (creditos_inicio != nullptr) procesa_eventos();
    if (sigue_abierta()) ESCENA.dibuja();
  }

  sf::Clock desde_inicio;
  sf::Clock reloj_paso;
  pulsacion pulsado;
  while (sigue_abierta()) {
    const bool listo = desde_inicio.getElapsedTime() >= minimo;
    if (lee_eventos_espera(listo, estricto, pulsado)) break;
    if (!sigue_abierta()) break;
    if (platillo_inicio != nullptr && PASO_OVNI_INICIO) {
      DELTA_TIME = paso_acotado(reloj_paso);
      PASO_OVNI_INICIO();
    }
    if (cada_pasada) {
      DELTA_TIME = paso_acotado(reloj_paso);
      cada_pasada();
    }
    crono_juego::crono.run();
    ESCENA.dibuja();
    audio::actualizo();
  }
  if (estricto && WINDOW.isOpen()) WINDOW.setKeyRepeatEnabled(true);
}

}  // namespace animacion
