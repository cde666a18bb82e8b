// The painters of the world picture, one per kind of room, plus doors and details.
// Each paints inside its own view's rectangle.
#pragma once

#include "herramientas/genera/materiales.hpp"
#include "herramientas/genera/mundo.hpp"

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

// The groups of detail painters, a file each; false when the kind is not theirs.
bool pinta_en_pared(lienzo& l, const detalle& d);    // detalles.cpp: posters, notes, fittings
bool pinta_mueble(lienzo& l, const detalle& d);      // mundo_muebles.cpp: furniture, machines
bool pinta_cachivache(lienzo& l, const detalle& d);  // mundo_cachivaches.cpp: small things
bool pinta_de_fuera(lienzo& l, const detalle& d);    // exterior.cpp: the start area's things

// Shared pieces.
void cielo_nocturno(lienzo& l, const caja& c, int estrellas_desde, unsigned semilla);
void lampara_colgante(lienzo& l, int x, int y);
void bombilla_de_pared(lienzo& l, int x, int y);
// A solid block lit from the top left: the face, a light top and left edge, a dark bottom
// and right edge, and its shadow on what lies behind.
void bloque(lienzo& l, const caja& c, paleta::tono cara, paleta::tono luz, paleta::tono sombra);
unsigned semilla_de(const caja& c);

}  // namespace genera::mundo
