#include "motor/video.hpp"

#include <iostream>

#include "motor/plataforma.hpp"

sf::RenderWindow WINDOW;
sf::View VISTA_JUEGO;
sf::View VISTA_INTERFAZ;

namespace video {

void configuro() {
  WINDOW.create(sf::VideoMode(ANCHO_PANTALLA, ALTO_PANTALLA, 32), "brol587",
                sf::Style::Titlebar | sf::Style::Close);
  CONFIGURA_ICONO_DOCK();
  cambia_escala(3);
  VISTA_INTERFAZ = WINDOW.getDefaultView();
  VISTA_JUEGO = WINDOW.getDefaultView();
}

void cambia_escala(unsigned n) {
  if (!WINDOW.isOpen() || n < 1 || n > 3) return;
  const sf::Vector2u deseado(ANCHO_PANTALLA * n, ALTO_PANTALLA * n);
  if (WINDOW.getSize() != deseado) {
    WINDOW.setSize(deseado);
    // Some drivers only give the back buffer its new size at the next swap: spend that
    // swap on a black frame rather than on the first picture of the game.
    WINDOW.clear(sf::Color::Black);
    WINDOW.display();
  }
  CENTRA_VENTANA(WINDOW);
}

std::optional<bool> FOCO_PRUEBA;

bool tiene_foco() { return FOCO_PRUEBA ? *FOCO_PRUEBA : WINDOW.hasFocus(); }

}  // namespace video
