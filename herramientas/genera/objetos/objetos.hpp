// The objects' family: items, fixtures, furniture, doors and scenery.
#pragma once

#include <vector>

#include "herramientas/genera/comun/recurso.hpp"

namespace genera {

std::vector<recurso> recursos_objetos();  // objetos.cpp: items, fixtures, furniture, doors

}  // namespace genera
