/*
 * Halts the active character before a message shows, and hides a dragged item while remembering
 * its visibility.
 */
#include "mundo/verbos/verbos.hpp"

#include "interfaz/mensajes.hpp"
#include "motor/sprite.hpp"
#include "mundo/articulos.hpp"
#include "mundo/jugadores.hpp"

verbos::apartado::apartado(articulo& a) : a(a), se_veia(a.sprite->visible) {
  a.set_es_visible(false);
  a.arrastrado = false;
}

// Restores visibility only: arrastrado stays false, and without this call the item stays hidden.
void verbos::apartado::vuelve() { a.set_es_visible(se_veia); }

void verbos::paro_al_activo() {
  if (jugador* j = jugadores::jugador_activo(); j != nullptr && j->sprite != nullptr) j->sprite->moviendo_a_xy = false;
}

void verbos::respondo(id_mensaje m) {
  paro_al_activo();
  mensajes::muestro(m);
}

void verbos::rechazo(id_mensaje m) {
  paro_al_activo();
  mensajes::muestro_rechazo(m);
}
