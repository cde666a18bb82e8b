// The interface's clickable pictures and the buttons of the bottom bar.
#pragma once

#include <SFML/System/Vector2.hpp>
#include <functional>
#include <memory>

#include "motor/escena.hpp"
#include "motor/sprite.hpp"

enum class id_jugador : int;

// A clickable interface picture: plays its frames while hovered and can be disabled.
class boton : public dibujable {
 public:
  static constexpr float TIEMPO_FRAME_BOTON = 0.25f;

  explicit boton(const struct_textura& t);
  boton(const struct_textura& t, const struct_textura& desactivado);
  ~boton() override = default;
  void dibuja() override;
  void run() override { run(false); }
  // Hover animation; forzado animates as if hovered.
  void run(bool forzado);

  void set_origen_0();
  void set_origen_centro();
  void set_posicion(float x, float y);
  void set_posicion(posicion_ventana anclaje);
  void suma_posicion(float dx, float dy);
  void set_animacion_continua(bool si);
  void reinicia_animacion();
  bool raton_encima();
  // Whether the window pixel falls inside the picture's rectangle, right and bottom edges out.
  bool contiene_pixel(sf::Vector2i pixel) const;
  bool clic_izdo();

  std::unique_ptr<sprite_plus> sprite;
  bool animacion_continua = false;
  std::unique_ptr<sprite_plus> sprite_desactivado;  // none: drawn tinted when disabled
  bool activo = true;
  bool prueba_por_limites = false;

 private:
  void inicializo(const struct_textura& t);
};

// The menu button of the bottom bar: a press opens the option menu.
class boton_menu : public dibujable {
 public:
  boton_menu();
  ~boton_menu() override = default;
  void dibuja() override;
  void run() override;

  std::unique_ptr<boton> boton_interior;
  // What its click opens (the option menu), set by start-up: the button knows no menu.
  static std::function<void()> ABRE_MENU;
};

namespace boton_menu_juego {
extern boton_menu* btn_juego;  // null until created
void creo();
}  // namespace boton_menu_juego

// The mission button of the bottom bar, with its caption while hovered.
class boton_mision_juego : public boton {
 public:
  boton_mision_juego();
  void dibuja() override;
  void run() override;

  static void creo();
  static boton_mision_juego* instancia();  // null until created
  // Set by the sequences: the mission report, which lives above the interface.
  static std::function<void()> ABRE_INFORME;

  sprite_plus rotulo;
  bool muestra_rotulo = false;
};

// The three character buttons; the one of the character under control is disabled.
class botones_jugadores : public dibujable {
 public:
  botones_jugadores();  // each button in the scene on its own, for its hover
  void dibuja() override {}
  void run() override;
  boton* de(id_jugador j);  // null for anyone but the three prisoners

  std::unique_ptr<boton> boton_pistacho, boton_melonia, boton_einstein;
};

namespace botones_players {
extern std::unique_ptr<botones_jugadores> btn_jugs;  // null until created
// Set by the world: control goes to another character.
extern std::function<void(id_jugador)> CAMBIA_JUGADOR;

void creo();  // a second call (the tests) starts from nothing
void activo_boton(id_jugador j);
void desactivo_boton(id_jugador j);
}  // namespace botones_players
