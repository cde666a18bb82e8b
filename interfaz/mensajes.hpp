// Illustrated messages, yes/no questions and floating labels.
#pragma once

enum class id_mensaje : int {
  ninguno = 0,
  error_guarda_partida = 84,
  error_carga_partida = 85,
  guardar_al_salir = 93,
  continuar_partida = 94,
};

namespace mensajes {
void creo();  // stand-in: builds nothing yet
// Shows the message after the error sound and waits for a key or a click.
void muestro_rechazo(id_mensaje id);  // stand-in: shows nothing
// 0 yes, 1 no, 2 the window was closed or an exit is pending.
int respuesta_si_no(id_mensaje id);  // stand-in: answers no
void elimino_mensaje_flotante();     // stand-in: there is no label yet
}
