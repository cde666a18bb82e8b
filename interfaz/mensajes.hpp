// Illustrated messages, yes/no questions and floating labels.
#pragma once

enum class id_mensaje : int {
  ninguno = 0,
  hablar = 1,
  sin_luz_ni_linterna = 32,
  mirar = 43,
  error_guarda_partida = 84,
  error_carga_partida = 85,
  informe_fin_mision = 91,
  final_vida_cotidiana = 92,
  guardar_al_salir = 93,
  continuar_partida = 94,
  pozo_ocupado = 263,
  vigilante_operacion_vater = 264,
};

namespace mensajes {
// The message floating as the label this frame (ninguno when none).
extern id_mensaje id_mensaje_flotante;

void creo();  // stand-in: builds nothing yet
// Shows the message full-screen and waits for a key or a click.
void muestro(id_mensaje id);  // stand-in: shows nothing
// Shows the message after the error sound and waits for a key or a click.
void muestro_rechazo(id_mensaje id);  // stand-in: shows nothing
// 0 yes, 1 no, 2 the window was closed or an exit is pending.
int respuesta_si_no(id_mensaje id);  // stand-in: answers no
// Asked on every frame while something is hovered; the scene pass drops it otherwise.
void muestro_mensaje_flotante(id_mensaje id);  // stand-in: keeps the id, draws nothing
void elimino_mensaje_flotante();
}
