// What the window tests of sequences share: the world they play in, a sprite's picture and
// place to compare before and after, and a drawable that sees every pass of the scene.
#pragma once

#include <SFML/Graphics/Sprite.hpp>
#include <SFML/Graphics/Texture.hpp>
#include <functional>
#include <ostream>

#include "motor/escena.hpp"
#include "mundo/jugadores.hpp"
#include "tests/impresion.hpp"
#include "ventana_comun.hpp"

// The open window, the views and the characters as built, a close left pending (with unsaved
// progress the window stays open).
inline void prepara_secuencia() {
  prepara_ventana();
  LOGROS_SIN_GUARDAR = true;
  INICIALIZA_CAMINO();
  vistas::creo();
  jugadores::creo();
}

// What a sprite shows and where.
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
  *os << "rect ";
  sf::PrintTo(f.rectangulo, os);
  *os << " origin ";
  sf::PrintTo(f.origen, os);
  *os << " at ";
  sf::PrintTo(f.posicion, os);
  *os << " scale ";
  sf::PrintTo(f.escala, os);
}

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
