#include "interfaz/mensajes.hpp"

#include "motor/globales.hpp"
#include "motor/video.hpp"

void mensajes::creo() {}
void mensajes::muestro_rechazo(id_mensaje) {}

int mensajes::respuesta_si_no(id_mensaje) {
  if (!WINDOW.isOpen() || SALIDA_SOLICITADA) return 2;
  return 1;
}

void mensajes::elimino_mensaje_flotante() {}
