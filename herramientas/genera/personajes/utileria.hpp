// The small props the figures hold in the action sheets: drawn at a hand point so they sit in
// the hand whatever the pose. Each is a few pixels, in the palette of the item it stands for.
#pragma once

#include <SFML/System/Vector2.hpp>

#include "herramientas/genera/comun/lienzo.hpp"

namespace genera::utileria {

using punto = sf::Vector2i;

void moneda(lienzo& l, punto mano);
void llave(lienzo& l, punto mano, int dir);
void mando(lienzo& l, punto mano, int dir);
void dvd(lienzo& l, punto mano);
void botella_agua(lienzo& l, punto mano, int inclinacion);  // 0 upright, 1 tilted, 2 upside down
void destornillador(lienzo& l, punto mano, punto punta);
void llave_inglesa(lienzo& l, punto mano, punto cabeza);
void pala(lienzo& l, punto mano_alta, punto mano_baja, punto filo);
void auricular(lienzo& l, punto mano);
// The guard's uniform folded over an arm, or held up in front of the body.
void uniforme_doblado(lienzo& l, punto mano);
void destello(lienzo& l, punto centro, int radio);
void estrellas(lienzo& l, punto centro, int fase);

}  // namespace genera::utileria
