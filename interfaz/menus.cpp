#include "interfaz/menus.hpp"

void menu_salida::run() {}
