// What the keyboard's hidden shortcuts and einstein's quick disguise do in the world: the room
// light, god mode's jumps aside, and the prepared test situations that put items in a
// backpack. Each acts only when its conditions hold and otherwise changes nothing.
#pragma once

#include <cstddef>

namespace atajos {

// einstein puts on the guard disguise; a change of it is progress to save.
void disfrazo_einstein();

// The active character's room light switched, unless the building keeps that room dark; the
// flashlight is then on exactly when the light is off and the lit torch is carried.
void cambio_luz();

// The test situations.
void preparo_prueba_matamoscas();  // the swatter to the active character
void preparo_prueba_tunel();       // the poisoned cheese, the shovel and the swatter, then to the tunnel
void preparo_prueba_laxante();     // the laxative water to einstein, the pipes mended and the water on
void preparo_prueba_wilson();      // the sardine tin and the can opener to pistacho
void preparo_prueba_llave_agua();  // the wrench and the spare pipes still needed to einstein

// What a set-up does with the items it needs, decided before anything moves.
enum class plan { nada, mochila_llena, adelante };
// faltan items are missing from a backpack with libres free slots; sin_faltas says whether
// the set-up goes on when none is missing.
plan decide(std::size_t faltan, std::size_t libres, bool sin_faltas);

}  // namespace atajos
