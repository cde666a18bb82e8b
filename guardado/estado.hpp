// One game's state as a plain record: what a save file holds, and what a new or loaded game
// is built from. Also the checks a record must pass before the world can take it.
#pragma once

#include <array>
#include <map>
#include <set>
#include <vector>

#include "motor/vistas.hpp"
#include "mundo/articulos.hpp"
#include "mundo/jugadores.hpp"
#include "mundo/puertas.hpp"

struct estado_partida {
  float tiempo_juego = 0.f;  // seconds on the game clock
  float einstein_x = 0.f, einstein_y = 0.f;
  id_vista einstein_vista{};
  bool einstein_disfrazado = false;
  float melonia_x = 0.f, melonia_y = 0.f;
  id_vista melonia_vista{};
  float pistacho_x = 0.f, pistacho_y = 0.f;
  id_vista pistacho_vista{};
  bool broma_game_over_mostrada = false;
  id_jugador jugador_activo{};
  std::array<bool, 5> moscas_vivas{};
  bool rata_muerta = false;
  float rata_x = 0.f, rata_y = 0.f;
  bool piedra_movida = false;
  bool nevera_abierta = false;
  bool botiquin_abierto = false;
  bool laxante_gastado = false;  // derived
  bool taquilla_abierta = false;
  bool hucha_rota = false;
  bool espejo_lavabo_roto = false;
  bool tierra_excavada = false;
  std::array<bool, 4> cordones_quitados{};  // derived: the lace of slipper 36 + i is taken
  std::vector<id_articulo> items_einstein;
  std::vector<id_articulo> items_melonia;
  std::vector<id_articulo> items_pistacho;
  bool armario_comedor_cerrado = false;
  bool aviso_mision_mostrado = false;
  std::vector<id_articulo> armario_comedor;
  bool contenedor_traje_cerrado = false;
  std::array<bool, 3> tuberias_gotean{};  // the pipe repaired by item 40 + i still drips
  bool llave_tuberia_abierta = false;
  bool boss_tiene_dvd = false;
  bool tv_on = false;
  bool mando_tv_funciona = false;
  bool jaula_mando_abierta = false;
  bool arcade_on = false;
  std::array<bool, 2> monedas_usadas{};
  bool soldado_con_laxante = false;
  bool gato_en_pulsador = false;
  bool queso_gastado = false;      // derived
  bool sardinas_abiertas = false;  // derived
  bool agua_sacada = false;
  std::vector<id_puerta> puertas_abiertas;  // open doors that are not gates, ascending

  bool operator==(const estado_partida&) const = default;

  // The item is in one of the three backpacks or in the dining-hall cupboard.
  bool contiene_articulo(id_articulo id) const;
  // The four derived fields follow from the lists and flags; they are never saved.
  void calculo_estados_derivados();
};

// Where each prisoner's place is kept in the record: its sprite's x and y, and its view.
struct sitio_en_partida {
  id_jugador id;
  float estado_partida::*x;
  float estado_partida::*y;
  id_vista estado_partida::*vista;
};

inline constexpr sitio_en_partida SITIOS_PRISIONEROS[] = {
    {id_jugador::einstein, &estado_partida::einstein_x, &estado_partida::einstein_y, &estado_partida::einstein_vista},
    {id_jugador::melonia, &estado_partida::melonia_x, &estado_partida::melonia_y, &estado_partida::melonia_vista},
    {id_jugador::pistacho, &estado_partida::pistacho_x, &estado_partida::pistacho_y, &estado_partida::pistacho_vista},
};

inline constexpr unsigned MAX_ITEMS_ARMARIO = 10;  // the dining-hall cupboard's places

// What a record is checked against: the world it is going to be put into.
struct mundo_de_partida {
  std::set<id_vista> vistas;
  std::set<id_puerta> puertas;
  std::set<id_puerta> portones;  // moved only by the pressure plate, never saved
  std::map<id_articulo, bool> articulos;  // every item, and whether a click takes it at start
};

// The game's own world; the views are read from vistas::map_vistas, so after vistas::creo.
mundo_de_partida mundo_del_juego();

// The record can be put into the world without a step failing or stranding an item:
// finite numbers inside the world, known views and a prisoner in control, lists that fit,
// takeable items held once and only while still in play, and open doors that exist.
bool partida_coherente(const estado_partida& e, const mundo_de_partida& mundo);
