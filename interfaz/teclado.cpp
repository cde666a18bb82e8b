#include "interfaz/teclado.hpp"

#include "interfaz/mensajes.hpp"
#include "motor/globales.hpp"

std::function<int(teclado::modo)> teclado::RESPUESTA_PRUEBA;

// stand-in: only what every dialog does on opening and closing.
int teclado::mostrar(modo m) {
  mensajes::elimino_mensaje_flotante();
  const int numero = RESPUESTA_PRUEBA ? RESPUESTA_PRUEBA(m) : -1;
  CLIC_IZDO = SUELTO_BOTON_IZDO = false;
  return numero;
}
