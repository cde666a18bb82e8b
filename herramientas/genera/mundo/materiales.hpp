// Wall and floor materials: the colour of each pixel as a function of where it is, so that a
// room of any size is painted by walking its rectangle.
#pragma once

#include "herramientas/genera/mundo/datos.hpp"

namespace genera::mundo {

// A back wall pixel; (x, y) relative to the wall's top-left corner, `alto` the wall's height.
sf::Color color_pared(pared p, int x, int y, int alto, bool oscura);

// The colours that go with a wall: ceiling, cornice and skirting, door frames.
struct acabado {
  paleta::tono techo, cornisa, zocalo, zocalo_luz, marco, marco_luz, marco_sombra;
};
acabado acabado_de(pared p, bool oscura);

// The floor seen from a camera a little above it, looking at the back wall: floor-plane
// coordinates of each pixel, so tiles shrink and their seams converge with distance.
class perspectiva {
 public:
  perspectiva(float centro_x, int linea);
  float x_plano(int x, int y) const;  // across, in back-wall pixels
  float z_plano(int y) const;         // depth, larger towards the wall
 private:
  float centro_x_, horizonte_;
};

// A floor pixel, in world coordinates.
sf::Color color_suelo(suelo s, const perspectiva& p, int x, int y, bool oscura);

}  // namespace genera::mundo
