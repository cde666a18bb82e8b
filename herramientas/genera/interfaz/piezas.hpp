// The groups of interface pictures, one source file each; recursos_interfaz joins them.
#pragma once

#include <vector>

#include "herramientas/genera/comun/recurso.hpp"

namespace genera::interfaz {

std::vector<recurso> piezas_reloj();     // reloj.cpp: clock digits, colon, keypad cursor
std::vector<recurso> piezas_teclado();   // teclado.cpp: the keypad and its keys
std::vector<recurso> piezas_barra();     // barra.cpp: the bottom bar's buttons
std::vector<recurso> piezas_menus();     // menus.cpp: menu items, yes/no
std::vector<recurso> piezas_titulo();    // titulo.cpp: the title and the credits
std::vector<recurso> piezas_mision();    // mision.cpp: the mission report

}  // namespace genera::interfaz
