// The suit cabinet.
#pragma once

namespace contenedores {
void creo();  // stand-in: builds nothing yet
}
