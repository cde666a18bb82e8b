// What a sprite shows and where, to compare before and after a sequence, printed readably.
#pragma once

#include <SFML/Graphics/Sprite.hpp>
#include <ostream>

struct foto {
  const sf::Texture* textura;
  sf::IntRect rectangulo;
  sf::Vector2f origen, posicion, escala;

  explicit foto(const sf::Sprite& s)
      : textura(s.getTexture()), rectangulo(s.getTextureRect()), origen(s.getOrigin()), posicion(s.getPosition()),
        escala(s.getScale()) {}
  bool operator==(const foto&) const = default;
};

inline void PrintTo(const foto& f, std::ostream* os) {
  *os << "rect (" << f.rectangulo.left << ", " << f.rectangulo.top << ", " << f.rectangulo.width << " x "
      << f.rectangulo.height << ") at (" << f.posicion.x << ", " << f.posicion.y << ")";
}
