// A saved-game record shows on a failure as the file it would be.
#pragma once

#include <ostream>

#include "guardado/formato.hpp"

inline void PrintTo(const estado_partida& e, std::ostream* os) { *os << '\n' << formato::escribo(e); }
