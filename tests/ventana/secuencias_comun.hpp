// What the window tests of the scripted sequences share: a sprite's picture to compare before
// and after, a drawable that sees every pass of the scene, and what the scene holds.
#pragma once

#include <SFML/Graphics/Sprite.hpp>
#include <SFML/Graphics/Texture.hpp>
#include <functional>
#include <set>

#include "motor/escena.hpp"

// What a sprite shows and where, to compare before and after a sequence.
struct foto {
  const sf::Texture* textura;
  sf::IntRect rectangulo;
  sf::Vector2f origen, posicion, escala;

  explicit foto(const sf::Sprite& s)
      : textura(s.getTexture()), rectangulo(s.getTextureRect()), origen(s.getOrigin()), posicion(s.getPosition()),
        escala(s.getScale()) {}
  bool operator==(const foto&) const = default;
};

// Drawn on every pass of the scene, so it sees each frame as it is shown.
struct testigo : dibujable {
  std::function<void()> al_dibujar;
  int veces = 0;
  void dibuja() override {
    ++veces;
    if (al_dibujar) al_dibujar();
  }
  void run() override {}
};

// Everything the scene holds now.
inline std::set<dibujable*> escena_ahora() {
  std::set<dibujable*> s;
  for (const auto& [capa, d] : ESCENA.capas) s.insert(d);
  return s;
}
