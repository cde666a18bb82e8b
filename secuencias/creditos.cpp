// The credits window of the option menu.
#include <SFML/System/Sleep.hpp>

#include "interfaz/cortinas.hpp"
#include "motor/eventos.hpp"
#include "motor/globales.hpp"
#include "motor/pasos.hpp"
#include "motor/raton.hpp"
#include "motor/sprite.hpp"
#include "motor/texturas.hpp"
#include "motor/video.hpp"
#include "secuencias/animacion.hpp"

namespace animacion {

namespace {

// This pass's events; true once a left press and its release closed the window. A lost focus
// forgets the press, so only a whole click counts.
bool lee_cierre(bool& pulsado) {
  sf::Event e;
  while (leo_evento_ventana(e)) {
    if (e.type == sf::Event::Closed) {
      solicita_salida();
      return false;
    }
    if (e.type == sf::Event::LostFocus) pulsado = false;
    if (eventos::es_boton_izdo(e, sf::Event::MouseButtonPressed)) pulsado = true;
    if (pulsado && eventos::es_boton_izdo(e, sf::Event::MouseButtonReleased)) return true;
  }
  return false;
}

}  // namespace

// Stand-in: the mail link of the credits does not answer yet.
void muestra_creditos_menu() {
  {
    cortina_ventana cortina;
    sprite_plus creditos(texturas::creditos);
    creditos.interfaz = true;
    creditos.set_origen_centro();
    creditos.set_posicion(posicion_ventana::centro);
    pasos::restauracion r;
    r.inserta(cortina, CAPA_VELO);
    r.inserta(creditos, CAPA_AVISO);
    DELTA_TIME = 0.f;
    bool pulsado = false;
    while (sigue_abierta() && !lee_cierre(pulsado)) {
      if (!sigue_abierta()) break;
      ESCENA.dibuja();
      sf::sleep(sf::milliseconds(10));
    }
  }
  if (WINDOW.isOpen()) raton::restauro_cursor();
}

}  // namespace animacion
