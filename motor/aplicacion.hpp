// The program's spine: start-up, the one application object and its main loop.
#pragma once

#include <SFML/Window/Event.hpp>
#include <filesystem>
#include <optional>

class aplicacion {
 public:
  // Loads every asset and builds every game object; the pack is freed at the end.
  aplicacion();

  // Every game object, in the order the world needs them; also how tests build the world.
  static void creo_graficos();
  // The main loop; returns when the window is closed.
  void run();
  // The frame's events to the handlers; they keep no state of the application's, so tests
  // drive them without building one.
  static void input();
  static void eventos_raton(const sf::Event& e);
  static void eventos_ventana(const sf::Event& e);
  static void eventos_teclado(const sf::Event& e);
  // The keyboard's commands, one row each in the keyboard table.
  enum class orden {
    menu_final,
    musica,
    pausa,
    escala_1,
    escala_2,
    escala_3,
    disfraz,
    modo_dios,
    salto_intercambio,
    salto_salida,
    salto_wc,
    luz,
    prueba_matamoscas,
    prueba_tunel,
    prueba_laxante,
    prueba_wilson,
    prueba_llave_agua,
  };
  // The command an event sets off once its conditions and a held key's repeats are weighed;
  // nothing for any other event. A command handed out counts as done: its key is remembered.
  static std::optional<orden> orden_de(const sf::Event& e);
  void proceso();
  void output();
  // Settles a pending exit request: closes, or asks whether to save first.
  void compruebo_salida();

 private:
  // The notices, then continue a saved game or play the introduction; false ends the program.
  bool primer_fotograma();
  bool reanudo_partida_guardada();
};

// The start-up steps before the application exists: resource and save folders, the old
// save brought over, the pack opened. 0 to go on, else the exit status (the reason is
// already on standard error).
int prepara_arranque(const std::optional<std::filesystem::path>& ejecutable,
                     const std::optional<std::filesystem::path>& home);
