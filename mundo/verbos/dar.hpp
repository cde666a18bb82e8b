// Giving a dragged item to another character: the rule itself and the guards' handovers are
// members of mochila; this header holds what tests hook into.
#pragma once

#include <functional>

namespace dar {

// Tests set it: the seconds each pass of the toilet scene lasts, asked instead of RELOJ.
extern std::function<float()> PASO_PRUEBA;

}  // namespace dar
