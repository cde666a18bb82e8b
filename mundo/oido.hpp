// What the world lets the room ambience hear: who sits where, what is switched on, what lives.
#pragma once

#include "motor/ambiente.hpp"

namespace oido {
ambiente::mundo_audible oigo();
void registro();  // the ambience asks oigo() from now on
}  // namespace oido
