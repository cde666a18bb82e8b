#include "interfaz/mensajes.hpp"

#include "motor/globales.hpp"
#include "motor/video.hpp"

id_mensaje mensajes::id_mensaje_flotante = id_mensaje::ninguno;

void mensajes::creo() {}
void mensajes::muestro(id_mensaje) {}
void mensajes::muestro_rechazo(id_mensaje) {}

int mensajes::respuesta_si_no(id_mensaje) {
  if (!WINDOW.isOpen() || SALIDA_SOLICITADA) return 2;
  return 1;
}

// stand-in: the label is only remembered, not drawn.
void mensajes::muestro_mensaje_flotante(id_mensaje id) {
  if (id == id_mensaje::ninguno) return;
  MUESTRA_MENSAJE_FLOTANTE = true;
  id_mensaje_flotante = id;
}

void mensajes::elimino_mensaje_flotante() { id_mensaje_flotante = id_mensaje::ninguno; }
