// The characters' family: the people, the cat and the creatures, and the sequences' animation
// sheets, all drawn from the figure library.
#pragma once

#include <vector>

#include "herramientas/genera/comun/recurso.hpp"

namespace genera {

std::vector<recurso> recursos_personajes();  // personajes.cpp: prisoners, guards, cat, creatures
std::vector<recurso> recursos_acciones();    // acciones.cpp: the sequences' animation sheets

}  // namespace genera
