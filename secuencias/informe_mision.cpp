// The mission report, drawn on black in the interface view without the world behind it, and
// the start of play that follows it after the introduction.
#include "secuencias/informe_mision.hpp"

#include <SFML/Graphics/Sprite.hpp>
#include <SFML/System/Sleep.hpp>
#include <algorithm>
#include <memory>

#include "interfaz/botones.hpp"
#include "interfaz/mensajes.hpp"
#include "motor/audio.hpp"
#include "motor/cronometro.hpp"
#include "motor/escena.hpp"
#include "motor/espera.hpp"
#include "motor/eventos.hpp"
#include "motor/globales.hpp"
#include "motor/pasos.hpp"
#include "motor/raton.hpp"
#include "motor/sprite.hpp"
#include "motor/texturas.hpp"
#include "motor/video.hpp"
#include "motor/vistas.hpp"
#include "mundo/jugadores.hpp"
#include "secuencias/animacion.hpp"

namespace animacion {

namespace informe {

namespace {

using B = id_boton;

// The order is both the hit-test order and the drawing order: pulsa takes the first button under
// the pointer, and dibuja walks the same list.
constexpr id_boton EN_PRINCIPAL[] = {B::ficha_melonia, B::ficha_pistacho, B::ficha_rescatador, B::volver_juego};
constexpr id_boton EN_FICHA[] = {B::volver};

// Where each button leads: a page, or back to the game when none.
std::optional<pagina> destino(id_boton b) {
  // The empty result is itself an answer, since suelta reads it as leaving the report. A button
  // added to the enum without a case here would reach the last return and so end the report.
  switch (b) {
    case B::ficha_melonia: return pagina::melonia;
    case B::ficha_pistacho: return pagina::pistacho;
    case B::ficha_rescatador: return pagina::einstein;
    case B::volver: return pagina::principal;
    case B::volver_juego: return std::nullopt;
  }
  return std::nullopt;
}

}  // namespace

const std::array<boton_informe, 5>& botones() {
  // The rows must stay in the order of id_boton, because contiene uses the id as the index. The
  // rectangles of volver_juego and volver overlap (x 224 to 286, y 173 to 180), which does no harm
  // while no page has both.
  static const std::array<boton_informe, 5> tabla{{
      {B::ficha_melonia, &texturas::mision_boton_ficha_melonia, {136, 28}, {20, 120}, true},
      {B::ficha_pistacho, &texturas::mision_boton_ficha_pistacho, {136, 28}, {164, 120}, true},
      {B::ficha_rescatador, &texturas::mision_boton_ficha_rescatador, {136, 28}, {20, 152}, true},
      {B::volver_juego, &texturas::mision_boton_volver_juego, {108, 28}, {178, 152}, true},
      {B::volver, &texturas::mision_boton_volver, {76, 17}, {224, 173}, false},
  }};
  return tabla;
}

// The span points into the constant arrays above, which last for the whole program, so callers may
// keep it. The three character sheets share one list.
std::span<const id_boton> activos(pagina p) {
  if (p == pagina::principal) return EN_PRINCIPAL;
  return EN_FICHA;
}

bool contiene(id_boton b, sf::Vector2f p) {
  // With half-open edges, ficha_melonia covers x from 20 up to but not including 156.
  const boton_informe& d = botones()[std::size_t(b)];
  return p.x >= d.posicion.x && p.x < d.posicion.x + float(d.tamano.x) && p.y >= d.posicion.y &&
         p.y < d.posicion.y + float(d.tamano.y);
}

void pulsa(estado& e, const bajo_puntero& encima) {
  // Forgetting first means that a press on empty ground leaves nothing for the release to carry
  // out.
  e.pulsado.reset();
  const auto a = activos(e.actual);
  const auto it = std::find_if(a.begin(), a.end(), encima);
  if (it != a.end()) e.pulsado = *it;
}

bool suelta(estado& e, const bajo_puntero& encima) {
  // The remembered button is copied and cleared before any test, so a release away from it cancels
  // the press instead of leaving it pending.
  const std::optional<id_boton> b = e.pulsado;
  e.pulsado.reset();
  if (!b || !encima(*b)) return false;
  const auto a = activos(e.actual);
  // The button must also belong to the page now shown, so a remembered id can't act on a page that
  // lacks it.
  if (std::find(a.begin(), a.end(), *b) == a.end()) return false;
  if (const auto p = destino(*b))
    e.actual = *p;
  else
    e.hecho = true;
  return true;
}

void pierde_foco(estado& e) { e.pulsado.reset(); }

bool anuncia(estado& e) {
  // An empty anunciada equals no page, so the opening page is announced too. Only the last page is
  // remembered: going back to the main page sounds again.
  if (e.anunciada == e.actual) return false;
  e.anunciada = e.actual;
  return true;
}

}  // namespace informe

namespace {

using informe::id_boton;
using informe::pagina;

// The pictures of one showing: the four pages and the five buttons.
struct vista_informe {
  // Drawn by int(pagina), so the pictures must follow the enum: principal, melonia, pistacho,
  // einstein.
  sf::Sprite paginas[4]{sf::Sprite(texturas::mision_informe.frente), sf::Sprite(texturas::mision_melonia.frente),
                        sf::Sprite(texturas::mision_pistacho.frente), sf::Sprite(texturas::mision_einstein.frente)};
  std::array<std::unique_ptr<boton>, 5> botones;

  vista_informe() {
    // Each button is stored under its id, and de dereferences without a check, so the table needs
    // a row for every id_boton.
    for (const informe::boton_informe& d : informe::botones()) {
      auto b = std::make_unique<boton>(*d.textura);
      b->prueba_por_limites = true;
      b->set_origen_0();
      b->set_posicion(d.posicion.x, d.posicion.y);
      botones[std::size_t(d.id)] = std::move(b);
    }
  }
  boton& de(id_boton b) { return *botones[std::size_t(b)]; }

  void dibuja(pagina p) {
    WINDOW.setView(VISTA_INTERFAZ);
    WINDOW.clear(sf::Color::Black);
    WINDOW.draw(paginas[int(p)]);
    for (const id_boton b : informe::activos(p)) {
      de(b).run();
      de(b).dibuja();
    }
    WINDOW.display();
    raton::olvido_posicion();
  }
};

// This pass's events: a close requests the exit and ends the taking, as does a release that
// carried out a button's action.
void lee_eventos(informe::estado& e, vista_informe& v) {
  sf::Event ev;
  while (leo_evento_ventana(ev)) {
    if (ev.type == sf::Event::Closed) {
      solicita_salida();
      return;
    }
    if (ev.type == sf::Event::LostFocus) {
      informe::pierde_foco(e);
      continue;
    }
    const bool pulsa = eventos::es_boton_izdo(ev, sf::Event::MouseButtonPressed);
    // This filter must come before the coordinates are read: mouseButton is only meaningful in a
    // mouse button event.
    if (!pulsa && !eventos::es_boton_izdo(ev, sf::Event::MouseButtonReleased)) continue;
    const sf::Vector2i pixel(ev.mouseButton.x, ev.mouseButton.y);
    const auto encima = [&v, pixel](id_boton b) { return v.de(b).contiene_pixel(pixel); };
    if (pulsa)
      informe::pulsa(e, encima);
    else if (informe::suelta(e, encima))
      return;
  }
}

}  // namespace

void muestra_informe_mision() {
  cronometro& reloj = crono_juego::crono;
  // Read before pausing, so that a clock the caller had already stopped is not set running on the
  // way out.
  const bool parado_antes = reloj.esta_en_pausa();
  reloj.pauso();
  audio::musica_1.pause();
  mensajes::elimino_mensaje_flotante();
  {
    pasos::fin_secuencia fin;
    fin.al_salir([parado_antes, &reloj] {
      CLIC_IZDO = SUELTO_BOTON_IZDO = false;
      suelta_flechas();
      // The music stays paused: the main loop's music rule brings it back when it is wanted.
      if (!parado_antes && WINDOW.isOpen()) reloj.continuo();
    });
    vista_informe v;
    informe::estado e;
    // Restarted here so that the first DELTA_TIME leaves out the time spent before the report.
    RELOJ.restart();
    while (sigue_abierta() && !e.hecho) {
      DELTA_TIME = RELOJ.restart().asSeconds();
      v.dibuja(e.actual);
      // Asked after drawing, so the sound comes when the page is already on the screen.
      if (informe::anuncia(e)) audio::reproduzco_efecto(audio::sound_terminal);
      lee_eventos(e, v);
      if (!e.hecho && sigue_abierta()) sf::sleep(sf::milliseconds(informe::ESPERA_MS));
    }
  }
}

void comienza_juego() {
  if (!sigue_abierta()) return;
  muestra_informe_mision();
  if (!sigue_abierta()) return;
  // The reset has to follow the report, so that play starts from zero whatever the clock held
  // before.
  crono_juego::crono.reset();
  crono_juego::crono.calculo();
  // The introduction played the music whatever the switch says.
  if (audio::MUSICA_ON)
    audio::actualizo();
  else
    audio::musica_1.stop();
  jugadores::cambio_jugador(id_jugador::einstein);
  suelta_flechas();
  if (jugador* activo = jugadores::jugador_activo()) {
    sprite_plus& s = *activo->sprite;
    s.moviendo_a_xy = false;
    s.parar(true);
    s.set_vista_frente();
    vistas::cambio_vista(id_vista::exterior);
    s.set_vista();
  }
  // The next reading of RELOJ then leaves out the set-up above.
  RELOJ.restart();
  ESCENA.muestra_elementos();
  ESCENA.dibuja();
}

}  // namespace animacion
