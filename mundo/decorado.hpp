// The scenery: pictures over the background that give the rooms depth (the tunnel's pillars,
// the stairwell's railings, a chair) or life (a smoker behind a small window, a stench cloud).
// They take no input and never change; standing ones sort by their feet with the characters.
#pragma once

#include <SFML/System/Vector2.hpp>
#include <span>

struct struct_textura;

namespace decorado {

// Where a piece sorts among the characters.
enum class capa_pieza {
  pie,            // its bottom edge, like a character's feet
  pie_mas_diez,   // as if 10 pixels lower: a character passes in front only well below it
  al_fondo,       // layer 1, behind everything of the room
};

struct pieza {
  const struct_textura* textura;
  sf::Vector2f posicion;    // top-left corner
  float periodo_frame;      // 0: a still picture
  bool cuadro_aleatorio;    // the loop starts from a random frame
  capa_pieza capa;
};
std::span<const pieza> piezas();
// The layer of a piece whose bottom edge is at pie_y.
int capa_de(capa_pieza c, float pie_y);

void creo();
}  // namespace decorado
