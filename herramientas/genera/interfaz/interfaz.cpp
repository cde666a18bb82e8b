// Buttons, digits, the keypad, menus, captions, the title and the mission report.
#include "herramientas/genera/interfaz/interfaz.hpp"
#include "herramientas/genera/interfaz/piezas.hpp"

namespace genera {

std::vector<recurso> recursos_interfaz() {
  std::vector<recurso> todas;
  for (auto grupo : {interfaz::piezas_reloj, interfaz::piezas_teclado, interfaz::piezas_barra,
                     interfaz::piezas_menus, interfaz::piezas_titulo, interfaz::piezas_mision})
    for (recurso& r : grupo()) todas.push_back(std::move(r));
  return todas;
}

}  // namespace genera
