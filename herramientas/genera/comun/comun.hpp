// What the core draws and writes itself, besides the drawing library the families share: the
// shaders, the mouse cursor, the initial game state and the window icon.
#pragma once

#include <vector>

#include "herramientas/genera/comun/lienzo.hpp"
#include "herramientas/genera/comun/recurso.hpp"

namespace genera {

std::vector<recurso> recursos_shaders();   // shaders.cpp
std::vector<recurso> recursos_raton();     // raton.cpp
std::vector<recurso> recursos_partidas();  // partidas.cpp

// The window icon lives outside the pack, where the build asks for it (icono.cpp).
lienzo dibuja_icono();

}  // namespace genera
