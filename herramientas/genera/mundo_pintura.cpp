// The world family: the background picture and the walkable mask, both from the world tables.
#include <functional>
#include <future>
#include <vector>

#include "herramientas/genera/familias.hpp"
#include "herramientas/genera/pintores.hpp"

namespace genera::mundo {

namespace {

void pinta_sala(lienzo& l, const sala& s) {
  switch (s.tipo) {
    case forma::habitacion: return pinta_habitacion(l, s);
    case forma::tunel: return pinta_tunel(l, s);
    case forma::pozo: return pinta_pozo(l, s);
    case forma::escalera: return pinta_escalera(l, s);
    case forma::exterior: return pinta_exterior(l, s);
    case forma::fachada: return pinta_fachada(l, s);
    case forma::cielo: return pinta_cielo(l, s);
    case forma::panel: return pinta_panel(l, s);
  }
}

// Each room is painted on its own canvas, with its doors and details, so rooms never spill
// into each other and can be painted at the same time.
lienzo pinta_vista(const sala& s) {
  lienzo l(s.area, paleta::NEGRO);
  pinta_sala(l, s);
  for (const hueco& h : huecos())
    if (h.vista == s.vista) pinta_hueco(l, h);
  for (const detalle& d : detalles())
    if (d.vista == s.vista) pinta_detalle(l, d);
  return l;
}

}  // namespace

// The rooms are laid in view order, so the outside (25) goes last over the 40 rows it shares
// with rooms 10 and 11.
lienzo dibuja_fondo() {
  std::vector<std::future<lienzo>> vistas;
  for (const sala& s : salas()) vistas.push_back(std::async(std::launch::async, pinta_vista, std::cref(s)));
  lienzo mundo(ANCHO, ALTO, paleta::NEGRO);
  for (auto& v : vistas) {
    const lienzo vista = v.get();
    mundo.copia(vista, vista.todo().x0, vista.todo().y0);
  }
  return mundo;
}

lienzo dibuja_camino() {
  lienzo l(ANCHO, ALTO);
  for (const zona_pisable& z : zonas_pisables()) l.rectangulo(z.zona, paleta::BLANCO);
  return l;
}

}  // namespace genera::mundo

namespace genera {

std::vector<recurso> recursos_mundo() {
  mundo::comprueba();
  return {imagen("texturas/fondo.png", mundo::dibuja_fondo), imagen("texturas/camino.png", mundo::dibuja_camino)};
}

}  // namespace genera
