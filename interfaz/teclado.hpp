// The on-screen keypad for four-digit numbers: a door code or a telephone number.
#pragma once

#include <functional>

class teclado {
 public:
  enum class modo : int { codigo = 0, telefono = 1 };

  // Blocking: the number typed (0 to 9999), or -1 when the keypad was dismissed.
  // stand-in: there is no keypad yet; answers -1 unless a test answers for the player.
  static int mostrar(modo m);
  // Tests type here: given the mode, the number the player would type (empty: nobody types).
  static std::function<int(modo)> RESPUESTA_PRUEBA;
};
