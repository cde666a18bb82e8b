// The water valve's measures, shared by the valve's own sheet (objects) and einstein's sheet
// turning it (actions): the game shows frame n of both together, so they must agree.
#pragma once

namespace genera {

inline constexpr int LLAVE_PASO_ANCHO = 11, LLAVE_PASO_ALTO = 16;
inline constexpr int LLAVE_PASO_CUADROS = 4;
// Each frame turns the wheel's spokes this much further.
inline constexpr float LLAVE_PASO_GRADOS_POR_CUADRO = 22.5f;
// One frame of einstein at the valve.
inline constexpr int GIRO_LLAVE_ANCHO = 45, GIRO_LLAVE_ALTO = 54;

}  // namespace genera
