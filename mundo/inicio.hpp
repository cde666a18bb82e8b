// How the world starts, as plain data: the families build it from here, and the pack's
// initial saved state is written from the same lines, so the two cannot drift apart.
#pragma once

#include "motor/vistas.hpp"
#include "mundo/articulos.hpp"
#include "mundo/jugadores.hpp"
#include "mundo/puertas.hpp"

namespace inicio {

struct punto {
  float x, y;
};

struct prisionero {
  id_jugador id;
  id_vista vista;
  punto pie;
};

inline constexpr prisionero PRISIONEROS[] = {
    {id_jugador::einstein, id_vista::exterior, {606, 1172}},
    {id_jugador::melonia, id_vista::celda_melonia, {1491, 940}},
    {id_jugador::pistacho, id_vista::celda_pistacho, {1740, 742}},
};

inline constexpr id_jugador ACTIVO = id_jugador::einstein;

// The doors open at the start: the hatches and the ladders' doors; the others are shut. The
// barred gates follow the pressure plate instead.
inline constexpr id_puerta PUERTAS_ABIERTAS[] = {
    id_puerta::abajo_cocina,       id_puerta::abajo_trastero,       id_puerta::arriba_izda,
    id_puerta::arriba_pozo,        id_puerta::abajo_sala_llave_agua, id_puerta::arriba_sala_moscas,
    id_puerta::abajo_izda,         id_puerta::abajo_celda_melonia,   id_puerta::arriba_despacho_jefe,
    id_puerta::arriba_sala_tv,
};

// What the dining-hall cupboard holds, in shelf order.
inline constexpr id_articulo ARMARIO_COMEDOR[] = {id_articulo::dvd, id_articulo::pila};

// Where the rat's picture stands in the tunnel.
inline constexpr punto RATA{486, 725};

constexpr bool abierta_al_empezar(id_puerta p) {
  for (id_puerta a : PUERTAS_ABIERTAS)
    if (a == p) return true;
  return false;
}

}  // namespace inicio
