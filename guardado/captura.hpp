// The record of the game as it stands, taken from the live objects: what a save writes.
#pragma once

#include "guardado/estado.hpp"

estado_partida captura_partida();
