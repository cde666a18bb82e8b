// The floor for the game's start-up, as a program of its own so that it starts as the game
// does: a window of the game's size with its context, the pack opened and decrypted, every
// picture and sound file of it decoded, one frame drawn. Then it waits to be closed.
#include <SFML/Graphics/RenderWindow.hpp>
#include <SFML/Window/Event.hpp>
#include <cstdio>
#include <exception>

#include "bench/decodifica.hpp"
#include "motor/video.hpp"

int main() {
  try {
    sf::RenderWindow ventana(sf::VideoMode(ANCHO_PANTALLA * 3, ALTO_PANTALLA * 3, 32), "suelo",
                             sf::Style::Titlebar | sf::Style::Close);
    abre_y_decodifica(RUTA_PAQUETE, texturas::catalogo::imagenes_requeridas());
    ventana.clear(sf::Color(40, 90, 160));  // anything but black: the watcher waits for it
    ventana.display();
    for (sf::Event e; ventana.waitEvent(e);)
      if (e.type == sf::Event::Closed) ventana.close();
  } catch (const std::exception& e) {
    std::fprintf(stderr, "suelo_inicio_partida: %s\n", e.what());
    return 1;
  }
  return 0;
}
