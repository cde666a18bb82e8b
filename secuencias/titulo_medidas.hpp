// The measures that the title and credits pictures and the game that shows them must agree
// on: the brick grid the title is built on and the mail link's areas in the credits. Plain
// constants, shared by the picture generator and the game.
#pragma once

#include <array>

namespace titulo_medidas {

// The title is cut into rows bounded by these values and the picture's height; bricks are 20
// pixels wide, with odd rows shifted half a brick to the left so the joints are staggered.
inline constexpr std::array<int, 12> LIMITES_FILAS{0, 27, 36, 45, 54, 64, 74, 86, 96, 105, 115, 125};
inline constexpr int ANCHO_LADRILLO = 20;

// An area of a picture, in its own pixels.
struct area {
  int x, y, ancho, alto;
};
// The credits' mail link: its first line, and the band of the second line, which takes the
// picture's whole width (ancho < 0 stands for it).
inline constexpr area ENLACE_LINEA{10, 3, 129, 8};
inline constexpr area ENLACE_BANDA{0, 12, -1, 9};

}  // namespace titulo_medidas
