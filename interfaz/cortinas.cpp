#include "interfaz/cortinas.hpp"

#include "motor/video.hpp"
#include "motor/espera.hpp"

using animacion::sigue_abierta;

void cortinas::creo() {}

const sf::Color cortina_ventana::COLOR_CORTINA = sf::Color::Black;

cortina_ventana::cortina_ventana()
    : cortina_ventana(sf::Color(COLOR_CORTINA.r, COLOR_CORTINA.g, COLOR_CORTINA.b, 200)) {}

cortina_ventana::cortina_ventana(const sf::Color& color) {
  interfaz = true;
  forma.setSize({float(ANCHO_PANTALLA), float(ALTO_PANTALLA)});
  forma.setFillColor(color);
}

void cortina_ventana::dibuja() { WINDOW.draw(forma); }

void cortina::cierro(bool) {}
void cortina::abro(bool) {}

bool transicion_tv::apaga() { return sigue_abierta(); }
bool transicion_tv::enciende() { return sigue_abierta(); }

bool telon_jugadores::cierra() { return sigue_abierta(); }
void telon_jugadores::abre(id_jugador) {}
