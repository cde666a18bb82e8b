#include "secuencias/animacion.hpp"

#include <algorithm>

#include "motor/audio.hpp"
#include "motor/cronometro.hpp"
#include "motor/escena.hpp"
#include "motor/eventos.hpp"
#include "motor/globales.hpp"
#include "motor/sprite.hpp"
#include "motor/video.hpp"
#include "mundo/articulos.hpp"
#include "mundo/criaturas.hpp"
#include "mundo/jugadores.hpp"

namespace animacion {

dibujable* platillo_inicio = nullptr;
dibujable* cielo_inicio = nullptr;
dibujable* einstein_inicio = nullptr;
dibujable* titulo_inicio = nullptr;
dibujable* creditos_inicio = nullptr;
bool clic_correo_pulsado = false;

bool sigue_abierta() { return WINDOW.isOpen() && !SALIDA_SOLICITADA; }

bool procesa_eventos() {
  sf::Event e;
  while (leo_evento_ventana(e)) {
    if (e.type == sf::Event::Closed) {
      solicita_salida();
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
  return suelto.type == sf::Event::MouseButtonReleased;
}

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
    if (!listo) continue;
    if (procesa_clic_correo(e, creditos_inicio, clic_correo_pulsado)) {
      pulsado.hay = false;
      continue;
    }
    if (estricto && e.type == sf::Event::LostFocus) pulsado.hay = false;
    if (es_pulsacion(e)) {
      pulsado = {true, e};
    } else if (es_suelta(e) && pulsado.hay && (!estricto || suelta_lo_pulsado(pulsado.evento, e))) {
      CLIC_IZDO = false;
      return true;
    }
  }
  return false;
}

}  // namespace

void espera_tecla_o_clic(sf::Time minimo) { espera_tecla_o_clic(minimo, nullptr); }

void espera_tecla_o_clic(sf::Time minimo, rata* r) {
  if (!sigue_abierta()) return;
  const bool estricto = minimo > sf::Time::Zero || creditos_inicio != nullptr;
  if (estricto) {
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
    if (platillo_inicio != nullptr) {
      DELTA_TIME = paso_acotado(reloj_paso);
      actualiza_ovni_inicio();
    }
    if (r != nullptr) {
      DELTA_TIME = paso_acotado(reloj_paso);
      r->patrulla();
    }
    crono_juego::crono.run();
    ESCENA.dibuja();
    audio::actualizo();
  }
  if (estricto && WINDOW.isOpen()) WINDOW.setKeyRepeatEnabled(true);
}

bool procesa_clic_correo(const sf::Event&, dibujable*, bool&) { return false; }
void actualiza_ovni_inicio() {}

bool advertencia() { return WINDOW.isOpen(); }
bool critica() { return WINDOW.isOpen(); }

bool inicio() {
  // Play starts with the camera on the active character, as after the mission report.
  if (jugador* activo = jugadores::jugador_activo()) activo->sprite->set_vista();
  return WINDOW.isOpen();
}

bool aviso_embarque() { return sigue_abierta(); }
void final() {}

void muevo_piedra(jugador&, articulo&) { articulos::abro(id_articulo::piedra); }
void abro_jaula(jugador&) { articulos::abro(id_articulo::jaula_mando); }
void rompo_espejo(jugador&) { articulos::abro(id_articulo::espejo_lavabo); }
bool saco_cordon(jugador&, const articulo&) { return sigue_abierta(); }
bool giro_puerta_mueble(sprite_plus&, int, std::span<sprite_plus* const>, const std::array<sf::Vector2<int>, 4>&,
                        bool) {
  return sigue_abierta();
}
bool quito_tapa_bote(articulo&) { return sigue_abierta(); }
bool tirador_escaleras(jugador&, const sprite_plus&) { return sigue_abierta(); }

}  // namespace animacion
