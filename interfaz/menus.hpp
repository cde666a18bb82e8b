// The option and end-of-game menus.
#pragma once

class menu_salida {
 public:
  static void run();  // stand-in: no menu yet
};
