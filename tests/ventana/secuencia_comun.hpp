// What the window tests of the scripted sequences share: a picture of a sprite to compare
// before and after, a drawable that sees every pass, and suites over the room's background.
#pragma once

#include <SFML/Graphics/Sprite.hpp>
#include <functional>
#include <ostream>

#include "tests/con_paquete.hpp"
#include "motor/escena.hpp"

// What a sprite shows and where, to compare before and after a sequence.
struct foto {
  const sf::Texture* textura = nullptr;
  sf::IntRect rectangulo;
  sf::Vector2f origen, posicion, escala;

  foto() = default;
  explicit foto(const sf::Sprite& s)
      : textura(s.getTexture()), rectangulo(s.getTextureRect()), origen(s.getOrigin()), posicion(s.getPosition()),
        escala(s.getScale()) {}
  bool operator==(const foto&) const = default;
};

inline void PrintTo(const foto& f, std::ostream* os) {
  *os << "{rect (" << f.rectangulo.left << "," << f.rectangulo.top << "," << f.rectangulo.width << ","
      << f.rectangulo.height << ") at (" << f.posicion.x << "," << f.posicion.y << ") origin (" << f.origen.x << ","
      << f.origen.y << ") scale " << f.escala.x << "}";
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

// A suite over the pictures, with the world's background behind the scene.
class con_fondo : public con_texturas {
 protected:
  static void SetUpTestSuite() {
    con_texturas::SetUpTestSuite();
    ESCENA.set_fondo("fondo.png");
  }
  static void TearDownTestSuite() {
    ESCENA.fondo_cargado = false;
    con_texturas::TearDownTestSuite();
  }
};
