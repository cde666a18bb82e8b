// The interface's family: buttons, digits, the keypad, menus, the title and the mission report.
#pragma once

#include <vector>

#include "herramientas/genera/comun/recurso.hpp"

namespace genera {

std::vector<recurso> recursos_interfaz();  // interfaz.cpp: buttons, digits, keypad, menus

}  // namespace genera
