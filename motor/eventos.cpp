/*
 * Reads window events one at a time and turns them into shared flags that other code polls. Each
 * read takes an event put back earlier, else one from the test source, else one from the window,
 * and then updates the arrow flags, the remembered command key and the position of the left press.
 * The per-frame reader works on top of that and may put one event back for the next frame.
 */
#include "motor/eventos.hpp"

#include <optional>

#include "motor/globales.hpp"
#include "motor/raton.hpp"
#include "motor/video.hpp"

namespace eventos {
std::function<bool(sf::Event&)> FUENTE_PRUEBA;
}

namespace {

std::optional<sf::Event> devuelto;  // read once already, and put back for the next reader
std::optional<sf::Keyboard::Key> tecla_atendida;

bool siguiente_evento(sf::Event& e) {
  if (devuelto) {
    e = *devuelto;
    devuelto.reset();
    return true;
  }
  if (eventos::FUENTE_PRUEBA) return eventos::FUENTE_PRUEBA(e);
  return WINDOW.pollEvent(e);
}

bool* flag_flecha(sf::Keyboard::Key tecla) {
  switch (tecla) {
    case sf::Keyboard::Up: return &TECLA_ARRIBA;
    case sf::Keyboard::Down: return &TECLA_ABAJO;
    case sf::Keyboard::Right: return &TECLA_DERECHA;
    case sf::Keyboard::Left: return &TECLA_IZQUIERDA;
    default: return nullptr;
  }
}

}  // namespace

bool leo_evento_ventana(sf::Event& e) {
  raton::olvido_posicion();
  // While an exit is pending, this drops events until a close comes or none is left, so no key or
  // click gets through.
  do {
    if (!siguiente_evento(e)) return false;
  } while (SALIDA_SOLICITADA && e.type != sf::Event::Closed);

  switch (e.type) {
    case sf::Event::Closed:
    // Keys released while another window has the focus may never be reported here, so an arrow
    // flag could stay set with no key down.
    case sf::Event::LostFocus:
      suelta_flechas();
      tecla_atendida.reset();
      break;
    case sf::Event::KeyPressed:
    case sf::Event::KeyReleased:
      if (e.type == sf::Event::KeyReleased && tecla_atendida == e.key.code) tecla_atendida.reset();
      if (bool* flag = flag_flecha(e.key.code)) *flag = e.type == sf::Event::KeyPressed;
      break;
    case sf::Event::MouseButtonPressed:
      if (e.mouseButton.button == sf::Mouse::Left) raton::PULSACION = sf::Vector2i(e.mouseButton.x, e.mouseButton.y);
      break;
    case sf::Event::MouseButtonReleased:
    case sf::Event::MouseMoved:
      raton::PULSACION.reset();
      break;
    default:
      break;
  }
  return true;
}

bool eventos::atiende_tecla(sf::Keyboard::Key k) {
  if (tecla_atendida == k) return false;
  tecla_atendida = k;
  return true;
}

bool eventos::es_repeticion(const sf::Event& e) {
  return e.type == sf::Event::KeyPressed && tecla_atendida == e.key.code;
}

bool eventos::es_boton_izdo(const sf::Event& e, sf::Event::EventType tipo) {
  return e.type == tipo && e.mouseButton.button == sf::Mouse::Left;
}

// When a press and its release wait together, the first call returns the press and sets pulsado,
// the second puts the release back and returns false, and the next frame reads it first.
bool eventos::lee_evento_fotograma(sf::Event& e, bool& pulsado) {
  // Copied before the read, because reading a release or a move clears it.
  const auto pulsacion = raton::PULSACION;
  if (!leo_evento_ventana(e)) return false;
  // What follows a press waits for the next pass, so that the pass handles the press where it
  // was made.
  if (pulsado && (es_boton_izdo(e, sf::Event::MouseButtonReleased) || e.type == sf::Event::MouseMoved)) {
    devuelto = e;
    raton::PULSACION = pulsacion;  // read again, and so forgotten, on the next pass
    return false;
  }
  pulsado = pulsado || es_boton_izdo(e, sf::Event::MouseButtonPressed);
  return true;
}

void eventos::atiende_raton(const sf::Event& e) {
  if (e.type == sf::Event::MouseButtonPressed) {
    if (e.mouseButton.button == sf::Mouse::Left) CLIC_IZDO = true;
  } else if (e.type == sf::Event::MouseButtonReleased) {
    if (e.mouseButton.button == sf::Mouse::Left) {
      SUELTO_BOTON_IZDO = true;
      CLIC_IZDO = false;
      raton::restauro_cursor();
    } else {
      SUELTO_BOTON_IZDO = false;
    }
  }
}
