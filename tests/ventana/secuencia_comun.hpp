// Shared by the window tests of scripted sequences: what a sprite shows, to compare it before
// and after, and a drawable that sees every frame the scene draws.
#pragma once

#include <SFML/Graphics/Sprite.hpp>
#include <functional>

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
