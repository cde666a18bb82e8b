// Dripping pipes.
#pragma once

namespace gotas {
void creo();  // stand-in: builds nothing yet
}
