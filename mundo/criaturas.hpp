// Flies, bats and the rat.
#pragma once

#include <SFML/Graphics/Sprite.hpp>
#include <SFML/System/Vector2.hpp>

class rata {
 public:
  void patrulla();  // stand-in: stands still
  // Kills the active character when it touches the rat.
  void check_choca_jugador();  // stand-in: the rat touches nobody yet
  void restauro_estado(sf::Vector2f posicion, bool muerta);  // stand-in: nothing to restore
};

namespace murcielagos {
void creo();  // stand-in: builds nothing yet
}

namespace ratas {
extern rata* rata_pasadizo;  // stand-in: null, there is no rat yet
void creo();  // stand-in: builds nothing yet
}

namespace moscas {
void creo();  // stand-in: builds nothing yet
// The dragged fly swatter at the mouse, swinging after a swat.
sf::Sprite pose_matamoscas(const sf::Sprite& matamoscas);  // stand-in: at the mouse, never swinging
}
