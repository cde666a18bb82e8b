// What every verb shares: answering the player, with the active character stopped where it
// stands so that a refused action leaves it there, and the dragged item set aside meanwhile.
#pragma once

#include "interfaz/mensajes_ids.hpp"

class articulo;

namespace verbos {

void paro_al_activo();
// The message, once the character has stopped.
void respondo(id_mensaje m);
// The error sound and the message, once the character has stopped.
void rechazo(id_mensaje m);

// The dragged item set aside while the character walks and acts: hidden, no longer after the
// mouse. What the action did not use up gets its visibility back.
class apartado {
 public:
  explicit apartado(articulo& a);
  void vuelve();

 private:
  articulo& a;
  bool se_veia;
};

}  // namespace verbos
