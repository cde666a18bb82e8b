// The option and end-of-game menus: picture items over the darkened scene, chosen on the press.
#pragma once

#include <functional>

// What the menus do that lives above the interface: the saved game and the sequences. Set at
// start-up; an empty one does nothing, and an empty save fails.
struct acciones_menu {
  std::function<void()> carga;     // the save file put into the world, or its refusal
  std::function<bool()> guarda;    // the live game written; false when nothing could be
  std::function<void()> nueva;     // a new game from the start
  std::function<void()> creditos;  // the credits window
};

class menu_opciones {
 public:
  // The items in their order; the index is the choice.
  enum class opcion : int { continuar, cargar, guardar, nueva, musica, creditos, salir };

  // Blocking; opened from the bar's menu button. Nothing while an item is dragged.
  static void run();
  static acciones_menu ACCIONES;
};

class menu_salida {
 public:
  // Blocking: the total time, a new game or quitting.
  static void run();
};
