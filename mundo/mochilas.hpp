// Each character's backpack in the bottom bar.
#pragma once

namespace mochilas {
void creo();  // stand-in: builds nothing yet
}
