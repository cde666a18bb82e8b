#include "motor/eventos.hpp"

#include "motor/globales.hpp"
#include "motor/video.hpp"

namespace eventos {
std::function<bool(sf::Event&)> FUENTE_PRUEBA;
}

namespace {

bool siguiente_evento(sf::Event& e) {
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
  do {
    if (!siguiente_evento(e)) return false;
  } while (SALIDA_SOLICITADA && e.type != sf::Event::Closed);

  switch (e.type) {
    case sf::Event::Closed:
    case sf::Event::LostFocus:
      suelta_flechas();
      break;
    case sf::Event::KeyPressed:
    case sf::Event::KeyReleased:
      if (bool* flag = flag_flecha(e.key.code)) *flag = e.type == sf::Event::KeyPressed;
      break;
    default:
      break;
  }
  return true;
}
