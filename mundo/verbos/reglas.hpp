// What a release of a dragged item does: the drop rules in their order, the combinations and
// the hints shown while dragging. The rules are members of mochila, acting for the active
// character on the dragged item; this header holds what the verbs share beyond them.
#pragma once

class articulo;

namespace reglas {

// The item touches the pressure plate's picture.
bool toca_el_pulsador(const articulo& a);

}  // namespace reglas
