// Head-and-shoulders portraits of the three prisoners, with the hair, skin and striped suits of
// their figures in the world, for the bar's buttons and the mission report.
#pragma once

#include "herramientas/genera/comun/lienzo.hpp"

namespace genera::interfaz {

enum class preso { einstein, melonia, pistacho };

// The bust alone on a transparent ancho × alto canvas, outlined in black, its shoulders on the
// bottom row.
lienzo busto(preso p, int ancho, int alto);

}  // namespace genera::interfaz
