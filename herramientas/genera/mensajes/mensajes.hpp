// The messages' family: every picture of the text table and the illustrated comments.
#pragma once

#include <vector>

#include "herramientas/genera/comun/recurso.hpp"

namespace genera {

std::vector<recurso> recursos_mensajes();  // mensajes.cpp: messages and illustrated comments

}  // namespace genera
