// The sounds' family: every sound file of the pack and the music, made from code.
#pragma once

#include <vector>

#include "herramientas/genera/comun/recurso.hpp"

namespace genera {

std::vector<recurso> recursos_sonidos();  // sonidos.cpp: effects, loops and music under "sonidos/"

}  // namespace genera
