// The record of a world as it starts, the state a new game is made from.
#pragma once

#include "guardado/estado.hpp"

estado_partida estado_de_salida();
