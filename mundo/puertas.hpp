// The doors joining the views, and the pressure plate that holds the barred gates open.
#pragma once

#include <SFML/System/Vector2.hpp>
#include <map>

#include "ajustes.hpp"
#include "motor/escena.hpp"
#include "motor/vistas.hpp"

class sprite_plus;
struct struct_textura;
enum class id_articulo : int;
enum class id_mensaje : int;
enum class id_escalera : int;

enum class id_puerta : int {
  ninguna = 0,
  abajo_cocina = 1,
  escaleras_izda_zona_oscura_1,
  escaleras_dcha_zona_oscura_1,
  escaleras_izda_zona_oscura_2,
  escaleras_dcha_zona_oscura_2,
  abajo_trastero,
  escaleras_izda_zona_oscura_3,
  escaleras_dcha_zona_oscura_3,
  escaleras_dcha_zona_oscura_4,
  izda_cod,
  escaleras_dcha_sala_visitas,
  frente_wc,
  arriba_izda,
  reja_abajo,
  reja_arriba,
  reja_dcha_tunel,
  reja_izda_sala_resplandor,
  reja_dcha_pozo,
  reja_izda_pozo,
  arriba_pozo,
  frente,
  escaleras_izda_comedor,
  escaleras_izda_sala_tuberias,
  escaleras_izda_sala_llave_agua,
  abajo_sala_llave_agua,
  arriba_sala_moscas,
  dcha_reja_sala_moscas,
  abajo_izda,
  izda_reja_celda_pistacho,
  dcha_reja_celda_pistacho,
  abajo_celda_melonia,
  escaleras_dcha_planta_0,
  escaleras_izda_planta_1,
  escaleras_dcha_planta_2,
  escaleras_izda_planta_3,
  escaleras_dcha_planta_4,
  escaleras_izda_planta_5,
  escaleras_dcha_planta_6,
  escaleras_izda_planta_7,
  escaleras_dcha_planta_8,
  arriba_despacho_jefe,
  escaleras_dcha_despacho_jefe,
  escaleras_izda_wc,
  escaleras_izda_taquillas,
  escaleras_dcha_sala_observacion,
  izda_reja_sala_observacion,
  escaleras_dcha_sala_tv,
  arriba_sala_tv,
};

enum class id_pulsador : int { ninguno = 0, rejas = 1 };

// A door in one view, linked to a door in another. A click arms it and walks the active
// character to its access point; on arrival an open door takes the character through, a
// closed one tries its locks and, when none refuses, opens on both sides.
class puerta : public dibujable {
 public:
  // The picture's top-left corner at posicion; every other field at its default.
  puerta(id_puerta id, const struct_textura& texturas, sf::Vector2f posicion);
  ~puerta() override;
  puerta(const puerta&) = delete;
  puerta& operator=(const puerta&) = delete;

  void dibuja() override;
  void run() override;

  // Nothing when already open or closed. A gate plays its frames forwards or backwards;
  // another door shows frame 1 or 0 and makes its sound when asked.
  void abre(bool sonido);
  void cierra(bool sonido);
  // The arrival test and the rules; every frame.
  void check_cruzo_puerta();
  void print_mensaje();  // the hover label

  bool tiene_salida() const;
  // Each true answer of a lock has already shown its refusal and stopped the walk.
  bool tiene_luz_habitacion();
  bool acceso_restringido();
  bool puerta_abre_fuera();
  bool esta_water_roto();
  bool esta_vigilada();
  bool cerrada_con_llave();
  bool cerrada_con_codigo();
  void set_posicion(float x, float y);

  sprite_plus* sprite;  // owned; frame 0 closed, frame 1 open
  id_puerta id;
  bool cruzando = false;  // armed: the active character is on its way
  id_puerta salida = id_puerta::ninguna;
  sf::Vector2f punto_acceso;  // where a character stands to use it, and arrives through it
  id_vista vista{};
  bool cerrada = false;
  bool aviso_mision_mostrado = false;  // the front door's, kept in the save file
  id_articulo herramienta{};           // the tool dragged onto it opens it
  id_mensaje mensaje_rechazo{};
  bool tiene_codigo = false;
  int codigo = 0;
  bool por_escalera = false;  // arrival is at the top of this ladder
  id_escalera escalera{};
  bool porton = false;  // a gate: only the pressure plate moves it
  bool vigilada = false;
  bool abre_fuera = false;  // opens only from the other side

 private:
  void abre_con_la_otra();
  bool bajo_boton_menu() const;
};

namespace puertas {
// The keypad master code: every door with a code also opens with it.
inline constexpr int CODIGO_MAESTRO = ajustes::CODIGO_MAESTRO;

extern std::map<id_puerta, puerta*> map_puertas;
void creo();
puerta* busca(id_puerta id);  // null when there is no such door
// Every door of the table and whether it is a gate; needs no door to exist.
std::map<id_puerta, bool> portones();
}  // namespace puertas

// The pressure plate in Pistacho's cell: while anybody stands on it the four barred gates
// around the cell stay open.
class pulsador : public dibujable {
 public:
  pulsador(id_pulsador id, id_puerta puerta, const struct_textura& texturas, sf::Vector2f posicion);
  ~pulsador() override;
  pulsador(const pulsador&) = delete;
  pulsador& operator=(const pulsador&) = delete;

  void dibuja() override;
  void run() override;

  void check_pulsaciones();
  bool check_pulsado(sprite_plus* s);
  bool esta_encima(sprite_plus* s) const;
  void check_apertura_puerta(bool sonido);

  sprite_plus* sprite;  // owned; frame 0 raised, 1 pressed
  id_puerta puerta;     // the gate it holds
  id_pulsador id;
  bool pulsado = false;
};

namespace pulsadores {
extern std::map<id_pulsador, pulsador*> map_pulsadores;
void creo();
}  // namespace pulsadores
