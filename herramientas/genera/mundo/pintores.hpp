// The painters of the world picture, one per kind of room, plus doors and details.
// Each paints inside its own view's rectangle.
#pragma once

#include "herramientas/genera/mundo/datos.hpp"
#include "herramientas/genera/mundo/materiales.hpp"

namespace genera::mundo {

void pinta_habitacion(lienzo& l, const sala& s);
void pinta_tunel(lienzo& l, const sala& s);
void pinta_pozo(lienzo& l, const sala& s);
void pinta_escalera(lienzo& l, const sala& s);
void pinta_exterior(lienzo& l, const sala& s);
void pinta_fachada(lienzo& l, const sala& s);
void pinta_cielo(lienzo& l, const sala& s);
void pinta_panel(lienzo& l, const sala& s);

void pinta_hueco(lienzo& l, const hueco& h);
// Throws fallo for a kind of detail that no painter knows.
void pinta_detalle(lienzo& l, const detalle& d);

// Who paints a kind of detail, filling the detail's box.
struct pintor_de_detalle {
  detalle_tipo tipo;
  void (*pinta)(lienzo&, const caja&);
};

// The detail painters, a table per file.
std::span<const pintor_de_detalle> pintores_en_pared();     // detalles.cpp: posters, notes, fittings
std::span<const pintor_de_detalle> pintores_muebles();      // muebles.cpp: furniture, machines
std::span<const pintor_de_detalle> pintores_cachivaches();  // cachivaches.cpp: small things
std::span<const pintor_de_detalle> pintores_de_fuera();     // exterior.cpp: the start area's things

// Shared pieces.
void cielo_nocturno(lienzo& l, const caja& c, int estrellas_desde, unsigned semilla);
void lampara_colgante(lienzo& l, int x, int y);
void bombilla_de_pared(lienzo& l, int x, int y);
// A solid block lit from the top left: the face, a light top and left edge, a dark bottom
// and right edge, and its shadow on what lies behind.
void bloque(lienzo& l, const caja& c, paleta::tono cara, paleta::tono luz, paleta::tono sombra);
unsigned semilla_de(const caja& c);
inline int centro_x(const caja& c) { return (c.x0 + c.x1) / 2; }
inline int centro_y(const caja& c) { return (c.y0 + c.y1) / 2; }

}  // namespace genera::mundo
