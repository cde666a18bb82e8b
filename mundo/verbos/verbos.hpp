// What every verb shares: answering the player, with the active character stopped where it
// stands so that a refused action leaves it there.
#pragma once

#include "interfaz/mensajes_ids.hpp"

namespace verbos {

void paro_al_activo();
// The message, once the character has stopped.
void respondo(id_mensaje m);
// The error sound and the message, once the character has stopped.
void rechazo(id_mensaje m);

}  // namespace verbos
