// Giving a dragged item to another character: the rule itself and the guards' handovers are
// members of mochila; this header holds what others hook into.
#pragma once

#include <functional>

namespace dar {

// stand-in until the doors exist: called where the thirsty guard leaves door 10 unguarded, at
// the end of the toilet scene (the doors' puerta::vigilada cleared). Empty: nothing happens.
extern std::function<void()> PUERTA_SIN_VIGILANTE;

// Tests set it: the seconds each pass of the toilet scene lasts, asked instead of RELOJ.
extern std::function<float()> PASO_PRUEBA;

}  // namespace dar
