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
void pinta_detalle(lienzo& l, const detalle& d);

// Shared pieces.
void cielo_nocturno(lienzo& l, const caja& c, int estrellas_desde, unsigned semilla);
void lampara_colgante(lienzo& l, int x, int y);
void bombilla_de_pared(lienzo& l, int x, int y);

}  // namespace genera::mundo
