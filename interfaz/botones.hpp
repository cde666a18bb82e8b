// The buttons of the bottom bar.
#pragma once

#include <SFML/System/Vector2.hpp>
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

// The menu button of the bottom bar.
class boton_menu : public dibujable {
 public:
  boton_menu();
  ~boton_menu() override = default;
  void dibuja() override;
  void run() override;  // the hover animation; stand-in: a click opens no menu yet

  std::unique_ptr<boton> boton_interior;
};

namespace boton_menu_juego {
extern boton_menu* btn_juego;  // null until created
void creo();  // stand-in: builds nothing yet
}

namespace boton_mision_juego {
void creo();  // stand-in: builds nothing yet
}

namespace botones_players {
void creo();  // stand-in: builds nothing yet
// The button of the character under control is disabled, the others enabled.
void activo_boton(id_jugador j);     // stand-in: there are no buttons yet
void desactivo_boton(id_jugador j);  // stand-in: there are no buttons yet
}
