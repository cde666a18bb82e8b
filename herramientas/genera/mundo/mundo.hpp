// The world's family: the background picture and the walkable mask, both painted from the
// world's tables and checked against its rules.
#pragma once

#include <vector>

#include "herramientas/genera/comun/recurso.hpp"

namespace genera {

std::vector<recurso> recursos_mundo();  // pintura.cpp

}  // namespace genera
