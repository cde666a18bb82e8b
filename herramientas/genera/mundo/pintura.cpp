// The world family: the background picture and the walkable mask, both from the world tables.
#include <functional>
#include <string>
#include <future>
#include <vector>

#include "herramientas/genera/mundo/mundo.hpp"
#include "herramientas/genera/mundo/pintores.hpp"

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

// The outside goes first: rooms 10 and 11 own the 40 rows they share with it, which its
// camera never shows (its walkable ground keeps the camera at its lowest).
lienzo dibuja_fondo() {
  std::vector<const sala*> orden;
  for (const sala& s : salas())
    if (s.tipo == forma::exterior) orden.push_back(&s);
  for (const sala& s : salas())
    if (s.tipo != forma::exterior) orden.push_back(&s);
  std::vector<std::future<lienzo>> vistas;
  for (const sala* s : orden) vistas.push_back(std::async(std::launch::async, pinta_vista, std::cref(*s)));
  lienzo mundo(ANCHO, ALTO, paleta::NEGRO);
  for (auto& v : vistas) {
    const lienzo vista = v.get();
    mundo.copia(vista, vista.todo().x0, vista.todo().y0);
  }
  return mundo;
}

lienzo dibuja_camino() {
  lienzo l(ANCHO, ALTO);
  for (const zona_pisable& z : zonas_pisables()) {
    const sala& s = sala_de(z.vista);
    const caja_de_sala c = caja_de_sala_de(s);
    for (int y = z.zona.y0; y < z.zona.y1; ++y)
      for (int x = z.zona.x0; x < z.zona.x1; ++x)
        if (sobre_el_suelo(s, c, {x, y})) l.punto(x, y, paleta::BLANCO);
  }
  return l;
}

}  // namespace genera::mundo

namespace genera {

namespace {

// The loader refuses a picture one pixel off: check the size before writing.
std::function<lienzo()> del_tamano_del_mundo(lienzo (*dibuja)(), const char* nombre) {
  return [dibuja, nombre] {
    lienzo l = dibuja();
    if (l.ancho() != mundo::ANCHO || l.alto() != mundo::ALTO)
      throw fallo(std::string("El dibujo ") + nombre + " no mide 2240 por 1200");
    return l;
  };
}

}  // namespace

std::vector<recurso> recursos_mundo() {
  mundo::comprueba();
  return {imagen("texturas/fondo.png", del_tamano_del_mundo(mundo::dibuja_fondo, "fondo.png")),
          imagen("texturas/camino.png", del_tamano_del_mundo(mundo::dibuja_camino, "camino.png"))};
}

}  // namespace genera
