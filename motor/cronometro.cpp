/*
 * Keeps the elapsed play time and shows it as text and digit sprites. The total is acumulado plus,
 * while the clock is neither paused nor stopped, what the source has advanced since inicio_reloj;
 * pausing or stopping folds that running part into acumulado. run turns the total into text
 * through calculo, which swaps only the pictures that changed. The pause screen freezes the clock
 * around a blocking wait that goes on drawing the scene.
 */
#include "motor/cronometro.hpp"

#include <SFML/System/Clock.hpp>
#include <algorithm>
#include <cmath>

#include "motor/audio.hpp"
#include "motor/espera.hpp"
#include "motor/globales.hpp"
#include "motor/texturas.hpp"

namespace {

constexpr sf::Int64 MAXIMO_SEGUNDOS_ENTEROS = sf::Int64(cronometro::MAXIMO_SEGUNDOS);

// The clock is never restarted, and only differences between two readings are used. Being local to
// the function, it is ready even for the global crono, which reads it while being constructed.
sf::Time reloj_continuo() {
  static const sf::Clock reloj;
  return reloj.getElapsedTime();
}

std::string dos_cifras(sf::Int64 n) {
  std::string s = std::to_string(n);
  if (s.size() < 2) s.insert(0, 2 - s.size(), '0');
  return s;
}

// Only digits and the colon have pictures.
const struct_textura* dibujo_de(char c) {
  if (c == ':') return &texturas::digito_2_puntos;
  if (c >= '0' && c <= '9') return &texturas::array_numeros[std::size_t(c - '0')];
  return nullptr;
}

std::unique_ptr<sprite_plus> aviso_pausa;

}  // namespace

cronometro crono_juego::crono;
sprite_plus* crono_juego::txt_pausa = nullptr;

cronometro::cronometro(fuente_tiempo f) {
  interfaz = true;
  pon_fuente_tiempo(std::move(f));
  calculo();
}

void cronometro::pon_fuente_tiempo(fuente_tiempo f) {
  fuente = f ? std::move(f) : fuente_tiempo(reloj_continuo);
  reinicia_reloj();
}

// --- Time ------------------------------------------------------------------------------------

sf::Time cronometro::tiempo_transcurrido() const {
  return pausado || parado ? acumulado : acumulado + transcurrido_reloj();
}

void cronometro::inicio() {
  // After a pause the time gathered so far is kept; a running clock starts again from zero. paro
  // sets pausado too, so inicio goes on from a stopped time.
  if (!pausado) acumulado = sf::Time::Zero;
  reinicia_reloj();
  pausado = false;
  parado = false;
}

void cronometro::pauso() {
  audio::detengo_goteo();
  audio::detengo_grillos();
  audio::detengo_aire();
  audio::detengo_correteo_rata();
  audio::detengo_ambiente_interior(true);
  // A second call would add the time since inicio_reloj again, though it was already folded in.
  if (pausado) return;
  acumulado += transcurrido_reloj();
  pausado = true;
}

void cronometro::continuo() {
  if (!pausado || parado) return;
  reinicia_reloj();
  pausado = false;
}

void cronometro::reset() {
  reinicia_reloj();
  acumulado = sf::Time::Zero;
  pausado = parado = false;
}

void cronometro::paro() {
  audio::detengo_grillos();
  audio::detengo_aire();
  audio::detengo_ambiente_interior(false);
  audio::detengo_correteo_rata();
  audio::detengo_goteo();
  if (!pausado) acumulado += transcurrido_reloj();
  // With pausado set, a later pauso or paro adds nothing; parado keeps continuo from resuming the
  // clock.
  pausado = true;
  parado = true;
}

void cronometro::set_tiempo_inicial(float s) {
  // Finiteness is tested before the clamp, because NaN passes through std::clamp and has no
  // integer value to convert to.
  const double segundos = std::isfinite(s) ? std::clamp(double(s), 0.0, MAXIMO_SEGUNDOS) : 0.0;
  acumulado = sf::microseconds(sf::Int64(segundos * 1e6));
  reinicia_reloj();
  parado = false;
  calculo();
}

// --- Text and digits -------------------------------------------------------------------------

std::string cronometro::texto_completo() const { return horas + ":" + minutos + ":" + segundos; }

void cronometro::calculo() {
  const sf::Int64 t =
      std::clamp<sf::Int64>(tiempo_transcurrido().asMicroseconds() / 1000000, 0, MAXIMO_SEGUNDOS_ENTEROS);
  // 3725 seconds give 3725 / 3600 = 1, 125 / 60 = 2 and 3725 % 60 = 5, hence 01:02:05.
  horas = dos_cifras(t / 3600);
  minutos = dos_cifras(t % 3600 / 60);
  segundos = dos_cifras(t % 60);
  const std::string nuevo = texto_completo();
  if (con_digitos) {
    for (std::size_t i = 0; i < nuevo.size(); ++i) {
      const struct_textura* dibujo = dibujo_de(nuevo[i]);
      if (dibujo == nullptr) break;
      // texto still holds the previous text here. From 99:59:59 to 100:00:00 the ninth character
      // has no sprite yet and gets one appended; going up in i makes push_back land on index i.
      if (i >= digitos.size() || i >= texto.size() || nuevo[i] != texto[i]) pon_digito(i, *dibujo);
    }
  }
  texto = nuevo;
}

void cronometro::pon_digito(std::size_t i, const struct_textura& dibujo) {
  if (i < digitos.size()) {
    sprite_plus& s = *digitos[i];
    s.texturas_actuales = s.texturas_iniciales = &dibujo;
    s.sprite.setTexture(dibujo.frente, true);
    return;
  }
  auto s = std::make_unique<sprite_plus>(dibujo);
  s->sprite.setTexture(dibujo.frente, true);
  s->set_origen_0();
  s->interfaz = true;
  s->iluminable = false;
  digitos.push_back(std::move(s));
}

void cronometro::prepara_digitos() {
  digitos.clear();
  texto.clear();
  con_digitos = true;
  calculo();
}

void cronometro::run() {
  if (!parado) calculo();
}

void cronometro::dibuja() { dibuja(posicion_x, posicion_y, centrado); }

void cronometro::dibuja(float x, float y, bool centrar) {
  const float largo = float(texto.size()) * ANCHO_CARACTER;
  // Uncentred, the hours and the first colon go to the left of x: with two hour digits that is 3 *
  // 8 = 24, so X = 254 starts the text at 230.
  x -= centrar ? largo / 2.f : float(horas.size() + 1) * ANCHO_CARACTER;
  for (const auto& d : digitos) {
    if (d->parpadeo != parpadeo) d->tiempo_parpadeo = 0.f;
    d->parpadeo = parpadeo;
    d->periodo_parpadeo = periodo_parpadeo;
  }
  const std::size_t n = std::min(texto.size(), digitos.size());
  for (std::size_t i = 0; i < n; ++i, x += ANCHO_CARACTER) {
    digitos[i]->set_posicion(x, y);
    digitos[i]->dibuja();
  }
}

// --- The game clock and the pause screen -----------------------------------------------------

void crono_juego::creo() {
  crono.prepara_digitos();
  ESCENA.inserta(&crono, CAPA_RELOJ);
  aviso_pausa = std::make_unique<sprite_plus>(texturas::msj_pausa);
  aviso_pausa->set_centro();
  aviso_pausa->interfaz = true;
  txt_pausa = aviso_pausa.get();
}

void crono_juego::pausa() {
  if (ARRASTRANDO_SPRITE || txt_pausa == nullptr) return;
  crono.pauso();
  dibujable* velo = ESCENA.crea_velo ? ESCENA.crea_velo() : nullptr;
  ESCENA.inserta(velo, CAPA_VELO);
  ESCENA.inserta(txt_pausa, CAPA_AVISO);
  audio::musica_1.pause();
  animacion::espera_tecla_o_clic(sf::Time::Zero);
  // The notice is only taken out, as aviso_pausa owns it; the veil was made for this pause and is
  // deleted.
  ESCENA.elimina(txt_pausa);
  ESCENA.kill(velo);
  // The time spent waiting must not become part of the next frame's step.
  RELOJ.restart();
  audio::actualizo();
  crono.continuo();
}
