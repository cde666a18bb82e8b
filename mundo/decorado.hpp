// Scenery: pillars, railings and the other fixed pictures.
#pragma once

namespace decorado {
void creo();  // stand-in: builds nothing yet
}
