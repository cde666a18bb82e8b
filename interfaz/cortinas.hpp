// Curtains, dimming and screen transitions.
#pragma once

#include <SFML/Graphics/Color.hpp>
#include <SFML/Graphics/RectangleShape.hpp>

#include "motor/escena.hpp"

enum class id_jugador : int;

namespace cortinas {
void creo();  // stand-in: builds nothing yet
}

// The full-window overlay that dims the scene behind a message, a question or a menu.
class cortina_ventana : public dibujable {
 public:
  static const sf::Color COLOR_CORTINA;  // opaque black; the default overlay lets 200 of it through

  cortina_ventana();  // COLOR_CORTINA at alpha 200
  explicit cortina_ventana(const sf::Color& color);
  void dibuja() override;
  void run() override {}

 private:
  sf::RectangleShape forma;
};

// The black wipe, blocking.
namespace cortina {
void cierro(bool con_escena);  // stand-in: no wipe yet
void abro(bool con_escena);    // stand-in: no wipe yet
}  // namespace cortina

// The old-television switch-off and switch-on, blocking; false when the window was closed or
// an exit was requested.
namespace transicion_tv {
bool apaga();     // stand-in: no transition yet
bool enciende();  // stand-in: no transition yet
}  // namespace transicion_tv

// The theatre curtain between two characters.
class telon_jugadores {  // stand-in: no curtain yet
 public:
  bool cierra();  // false when the window was closed or an exit was requested
  void abre(id_jugador n);
};
