// A character posed on an action sheet by swapping its sprite's picture: the live sprite takes
// the sheet and the sheet's foot point as origin, then one cell per pose; the sequence's
// restore gives the sprite back whole (picture, cell, origin, position, scale).
#pragma once

#include <SFML/Graphics/Rect.hpp>
#include <SFML/Graphics/Sprite.hpp>
#include <SFML/Graphics/Texture.hpp>
#include <SFML/System/Vector2.hpp>
#include <cmath>

#include "motor/pasos.hpp"

namespace animacion {

// The cell at (columna, fila) of a sheet of cells of size cuadro.
inline sf::IntRect celda(sf::Vector2i cuadro, int columna, int fila = 0) {
  return {columna * cuadro.x, fila * cuadro.y, cuadro.x, cuadro.y};
}

// A sheet of equal cells, and the point of a cell that stands on the character's feet.
struct hoja_accion {
  const sf::Texture* textura = nullptr;
  sf::Vector2i celda;
  sf::Vector2f origen;

  sf::IntRect cuadro(int columna, int fila = 0) const { return animacion::celda(celda, columna, fila); }
};

// s kept in r as it is now, then given the sheet and its origin.
inline void pon_hoja(pasos::restauracion& r, sf::Sprite& s, const sf::Texture& hoja, sf::Vector2f origen) {
  r.guarda(s);
  s.setTexture(hoja);
  s.setOrigin(origen);
}
inline void pon_hoja(pasos::restauracion& r, sf::Sprite& s, const hoja_accion& h) {
  pon_hoja(r, s, *h.textura, h.origen);
}

// The sheets are drawn facing left: facing right mirrors them, keeping the scale's size.
inline void mira_a_la_derecha(sf::Sprite& s, bool derecha) {
  const sf::Vector2f e = s.getScale();
  s.setScale((derecha ? -1.f : 1.f) * std::abs(e.x), e.y);
}

}  // namespace animacion
