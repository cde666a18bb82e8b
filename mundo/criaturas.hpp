// Flies, bats and the rat.
#pragma once

#include <SFML/Graphics/Sprite.hpp>
#include <SFML/System/Vector2.hpp>
#include <array>

// stand-in: where a fly hovers and whether it is alive; it neither flies, kills nor is drawn
// yet. Its life is saved with the game.
class mosca {
 public:
  explicit mosca(sf::Vector2f p) : posicion(p) {}
  void set_es_visible(bool si) { visible = si; }

  sf::Vector2f posicion;  // the rest position of its picture's top-left corner
  bool visible = true;    // alive
};

// stand-in: where the rat stands and whether it lives; it neither walks nor kills yet.
class rata {
 public:
  explicit rata(sf::Vector2f inicio) : posicion(inicio) {}
  void patrulla();  // stand-in: stands still
  // Kills the active character when it touches the rat.
  void check_choca_jugador();  // stand-in: the rat touches nobody yet
  // At p, alive or dead; the dead-rat item lies beside a dead one and is shown only then.
  void restauro_estado(sf::Vector2f p, bool muerta);
  // While it runs in sight, the left edge of its frame, which its patter follows; else -1.
  int cuadro_al_correr() const { return -1; }  // stand-in: it never runs yet

  sf::Vector2f posicion;  // its picture's top-left corner
  bool visible = true;    // alive
};

namespace murcielagos {
void creo();  // stand-in: builds nothing yet
}

namespace ratas {
extern rata* rata_pasadizo;
void creo();
}

namespace moscas {
inline constexpr std::size_t NUMERO_MOSCAS = 5;
// In creation order, which is also the order their lives are saved in.
extern std::array<mosca*, NUMERO_MOSCAS> array_moscas;
void creo();
// The dragged fly swatter at the mouse, swinging after a swat.
sf::Sprite pose_matamoscas(const sf::Sprite& matamoscas);  // stand-in: at the mouse, never swinging
}
