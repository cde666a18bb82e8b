// Every family of generated files, one source file each; main walks them in this order.
#pragma once

#include <vector>

#include "herramientas/genera/lienzo.hpp"
#include "herramientas/genera/recurso.hpp"

namespace genera {

std::vector<recurso> recursos_shaders();   // shaders.cpp
std::vector<recurso> recursos_raton();     // raton.cpp
std::vector<recurso> recursos_mundo();     // mundo_pintura.cpp
std::vector<recurso> recursos_partidas();  // partidas.cpp
std::vector<recurso> recursos_personajes();  // personajes.cpp: prisoners, guards, cat, creatures
std::vector<recurso> recursos_acciones();    // acciones.cpp: the sequences' animation sheets
std::vector<recurso> recursos_objetos();     // objetos.cpp: items, fixtures, furniture, doors
std::vector<recurso> recursos_interfaz();    // interfaz.cpp: buttons, digits, keypad, menus
std::vector<recurso> recursos_mensajes();    // mensajes.cpp: messages and illustrated comments

// The window icon lives outside the pack, where the build asks for it (icono.cpp).
lienzo dibuja_icono();

}  // namespace genera
