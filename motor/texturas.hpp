// The picture sets of every drawable thing, loaded once from the pack at start-up.
#pragma once

#include <SFML/Graphics/Texture.hpp>
#include <span>

struct struct_textura {
  sf::Texture frente;      // standing, facing the viewer; the one slot of single pictures
  sf::Texture espalda;     // standing, back to the viewer
  sf::Texture vista_dcha;  // standing, facing right
  sf::Texture vista_izda;  // standing, facing left
  sf::Texture dcha;        // walking right, frames side by side
  sf::Texture izda;        // walking left
  sf::Texture arriba;      // walking away from the viewer
  sf::Texture abajo;       // walking toward the viewer
  sf::Texture trepar;      // climbing
  sf::Texture salto_dcha;  // never filled
  sf::Texture salto_izda;  // never filled
  float ancho_cuadro = 0.f;
  float alto_cuadro = 0.f;
  std::span<const unsigned> poses;  // frame order of a continuous animation; empty: sheet order

  struct_textura() = default;
  struct_textura(const struct_textura&) = delete;
  struct_textura& operator=(const struct_textura&) = delete;
};

namespace texturas {

extern struct_textura camino;  // the walkable-area mask of the whole world

// Loads every picture of the catalogue from the pack.
void cargo();

}  // namespace texturas
