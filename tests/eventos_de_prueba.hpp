// Window events as the tests hand them to the game's readers.
#pragma once

#include <SFML/Window/Event.hpp>

inline sf::Event tecla(sf::Event::EventType tipo, sf::Keyboard::Key k, bool control = false) {
  sf::Event e{};
  e.type = tipo;
  e.key.code = k;
  e.key.control = control;
  return e;
}

inline sf::Event boton(sf::Event::EventType tipo, sf::Mouse::Button b = sf::Mouse::Left) {
  sf::Event e{};
  e.type = tipo;
  e.mouseButton.button = b;
  return e;
}

inline sf::Event simple(sf::Event::EventType tipo) {
  sf::Event e{};
  e.type = tipo;
  return e;
}
