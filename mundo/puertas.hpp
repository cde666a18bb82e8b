// Doors between the views, and the pressure plate.
#pragma once

namespace pulsadores {
void creo();  // stand-in: builds nothing yet
}

namespace puertas {
void creo();  // stand-in: builds nothing yet
}
