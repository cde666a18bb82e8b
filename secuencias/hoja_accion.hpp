// Posing a character on an action sheet: the cell rule of sheets of equal cells, and the
// character's own sprite put on a sheet for a sequence and given back on every way out.
#pragma once

#include <SFML/Graphics/Rect.hpp>
#include <SFML/Graphics/Sprite.hpp>
#include <SFML/Graphics/Texture.hpp>
#include <SFML/System/Vector2.hpp>

#include "motor/pasos.hpp"

namespace animacion {

// The cell at (columna, fila) of a sheet of cells of size cuadro.
inline sf::IntRect celda(sf::Vector2i cuadro, int columna, int fila = 0) {
  return {columna * cuadro.x, fila * cuadro.y, cuadro.x, cuadro.y};
}

// The sprite on the sheet with that origin, assigned back as it was when fin restores.
inline void pon_hoja(pasos::restauracion& fin, sf::Sprite& s, const sf::Texture& hoja, sf::Vector2f origen) {
  fin.guarda(s);
  s.setTexture(hoja);
  s.setOrigin(origen);
}

}  // namespace animacion
