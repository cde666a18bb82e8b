// Ladders and flights of stairs.
#pragma once

namespace escaleras {
void creo();  // stand-in: builds nothing yet
}
