// The on-screen keypad for four-digit numbers: a door code or a telephone number.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>

#include "motor/escena.hpp"
#include "motor/sprite.hpp"

class boton;

// Twelve keys over a picture with a display; it knows no code, its callers compare the number.
class teclado : public dibujable {
 public:
  enum class modo : int { codigo = 0, telefono = 1 };
  static constexpr std::size_t CIFRAS = 4;  // the fourth digit finishes the entry
  static constexpr std::size_t TECLAS = 12;

  // The keypad answers with a number, so leading zeros are lost: a code worth comparing
  // with what it gives back has four digits, the first not 0.
  static constexpr bool cuatro_cifras(int n) { return n >= 1000 && n <= 9999; }

  // Blocking, over the dimmed scene: the number typed (0 to 9999), or -1 when a press fell
  // outside the keypad, the window was closed or an exit was requested. On the telephone the
  // fourth digit places the call, and the keypad stays up, deaf, for the call's length.
  static int mostrar(modo m);
  // Tests type here: given the mode, the number the player would type (empty: the keypad runs).
  static std::function<int(modo)> RESPUESTA_PRUEBA;
  // Tests set it: the seconds each pass of the keypad lasts, asked instead of RELOJ.
  static std::function<float()> PASO_PRUEBA;
  // Each key's tone ("0" to "9", "#" intro, "*" clear), played through here, where tests
  // listen; it plays them by default.
  static std::function<void(char)> REPRODUCE_TONO;

  teclado();
  ~teclado() override;
  void reset();
  void run() override;  // the keys' hover, then the pending click
  void check_clic_tecla();
  void dibuja() override;
  void escribe();  // the digits typed and the cursor

  bool completo = false;   // intro was pressed or the fourth digit typed
  bool cancelado = false;  // a press fell outside the picture
  int valor = 0;           // the digits read as a decimal number
  std::string digitos;
  std::unique_ptr<sprite_plus> fondo;
  std::unique_ptr<sprite_plus> cursor;
  std::array<std::unique_ptr<boton>, TECLAS> teclas;  // grid order: 1 to 9, clear, 0, intro
  std::array<boton*, TECLAS> botones{};               // 1 to 9, 0, intro, clear

 private:
  int muestra(modo m);  // over the dimmed scene until the entry ends
  void teclea(modo m);  // the passes: until cancelled or finished, or until the call ends
  bool pulsa_digito();
  void entra(char c);
};
