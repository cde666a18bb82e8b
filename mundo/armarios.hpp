// The cupboard and its shelves.
#pragma once

namespace armarios {
void creo();  // stand-in: builds nothing yet
}
