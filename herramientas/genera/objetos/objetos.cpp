// Items, fixtures, furniture, doors and scenery: every picture of the family is one entry of
// the tables of its parts, checked here against its frame size before it is written, since
// the game refuses a sheet that is one pixel off.
#include <set>
#include <string>

#include "herramientas/genera/objetos/objetos.hpp"
#include "herramientas/genera/objetos/piezas.hpp"

namespace genera {

namespace {

using objetos::pieza;

void comprueba(const pieza& p, const lienzo& l) {
  const std::string clave(p.clave);
  comprueba_medida(l, clave, p.ancho * p.cuadros, p.alto);
  for (int y = 0; y < l.alto(); ++y)
    for (int x = 0; x < l.ancho(); ++x) {
      const sf::Color c = l.lee(x, y);
      if (c.a != 0 && !paleta::es_de_la_paleta(c))
        throw fallo("La imagen " + clave + " usa un color fuera de la paleta en " + std::to_string(x) + "x" +
                    std::to_string(y));
    }
}

}  // namespace

std::vector<recurso> recursos_objetos() {
  std::vector<pieza> todas;
  for (auto parte :
       {objetos::piezas_iconos, objetos::piezas_muebles, objetos::piezas_puertas, objetos::piezas_decorado})
    for (pieza& p : parte()) todas.push_back(std::move(p));

  std::set<std::string_view> claves;
  std::vector<recurso> recursos;
  for (pieza& p : todas) {
    if (!claves.insert(p.clave).second) throw fallo("La imagen " + std::string(p.clave) + " está repetida");
    recursos.push_back(imagen("texturas/" + std::string(p.clave) + ".png", [p = std::move(p)] {
      lienzo l = p.dibuja();
      comprueba(p, l);
      return l;
    }));
  }
  return recursos;
}

}  // namespace genera
