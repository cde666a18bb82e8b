// The decisions and tables behind paying at the water machine, the bottle falling out of it,
// the remote and the coin fed to the arcade, and the tools on the doors' locks and gratings,
// in plain values so they can be worked out without a window.
#pragma once

#include <SFML/Graphics/Rect.hpp>
#include <SFML/System/Vector2.hpp>
#include <array>
#include <cstddef>
#include <span>

#include "motor/pasos.hpp"
#include "mundo/articulos.hpp"
#include "mundo/jugadores.hpp"
#include "mundo/puertas.hpp"

namespace animacion::aparatos {

// --- Paying at the water machine ---

// A pose of the payment: the share of the way from where the character stood to the slot,
// frame i of the sheet for row i.
struct tramo_pago {
  float parte = 0.f;
  int ms = 0;
};
inline constexpr std::array<tramo_pago, 5> TABLA_PAGO{{{0.f, 95}, {.38f, 115}, {1.f, 100}, {1.f, 85}, {.46f, 85}}};
inline const sf::Vector2i CUADRO_PAGO{46, 54};
inline const sf::Vector2f ORIGEN_PAGO{12.f, 54.f};
// The slot stands this far right of the machine's picture.
inline constexpr float RANURA_PAGO = 80.f;

// The character's x at a share of the way from x0 to the machine's slot.
float x_pago(float x0, float x_maquina, float parte);

// --- The bottle dropping into the tray ---

struct tramo_botella {
  int dy = 0;  // above its resting place while negative
  int ms = 0;
};
inline constexpr std::array<tramo_botella, 10> TABLA_BOTELLA{
    {{-10, 115}, {-9, 50}, {-7, 45}, {-4, 38}, {0, 48}, {-2, 38}, {-3, 46}, {-2, 40}, {-1, 40}, {0, 100}}};
// Nothing of the bottle shows above the dispenser's mouth.
inline constexpr float BOCA_DISPENSADOR = 516.f;

// The row whose landing sounds: the first one at rest.
constexpr std::size_t fila_golpe_botella() {
  std::size_t i = 0;
  while (i < TABLA_BOTELLA.size() && TABLA_BOTELLA[i].dy != 0) ++i;
  return i;
}

// What of the bottle shows at a row: its frame with the rows above the mouth cut away, and
// where that cut frame stands so the rest stays in place.
struct botella_recortada {
  sf::IntRect cuadro;
  sf::Vector2f posicion;
};
// pos: the bottle's resting position (its top); cuadro: its whole frame; escala_y: its y scale.
botella_recortada recorta_botella(sf::Vector2f pos, sf::IntRect cuadro, float escala_y, int dy);

// --- The remote at the television, the coin into the arcade ---

inline constexpr std::array<pose, 3> TABLA_APARATO{{{0, 110}, {1, 120}, {2, 125}}};
inline const sf::Vector2i CUADRO_APARATO{46, 54};
inline const sf::Vector2f ORIGEN_APARATO{12.f, 54.f};
// The frame at which the remote's button clicks.
inline constexpr int FRAME_PULSA = 2;

enum class hoja_aparato { mando, moneda };

// Only einstein in the guard's uniform is drawn at the machines; anyone else works them at once.
bool anima_aparato(id_jugador quien, bool disfrazado);
hoja_aparato hoja_de(id_articulo aparato);
// Whether the television's click sounds as this frame is set.
bool suena_clic(id_articulo aparato, int frame);

// --- A tool on a lock or a grating ---

// The front door's lock (back to the viewer), the tunnel's wall grating (facing right), and
// any other grating (crouched, facing left): the sheet's block of four rows for each.
enum class tipo_acceso { cerradura = 0, reja_pared = 1, reja_suelo = 2 };
inline const sf::Vector2i CUADRO_ACCESO{53, 68};
inline const sf::Vector2f ORIGEN_ACCESO{24.f, 60.f};
inline constexpr int FILAS_POR_TIPO = 4;

inline constexpr std::array<pose, 5> TABLA_CERRADURA_EINSTEIN{{{0, 160}, {1, 150}, {2, 220}, {1, 130}, {0, 80}}};
inline constexpr std::array<pose, 3> TABLA_CERRADURA{{{0, 110}, {1, 110}, {2, 110}}};
inline constexpr std::array<pose, 5> TABLA_REJA{{{0, 110}, {1, 110}, {2, 110}, {1, 110}, {2, 110}}};

tipo_acceso tipo_de(id_puerta p);
// The sheet row: the character's row (0 einstein, 1 disguised, 2 melonia, 3 pistacho) in the
// door kind's block.
int fila_acceso(id_jugador quien, bool disfrazado, tipo_acceso tipo);
std::span<const pose> tabla_acceso(tipo_acceso tipo, id_jugador quien, bool disfrazado);
// At a floor grating the character crouches first and stands up after.
bool se_agacha(tipo_acceso tipo);

}  // namespace animacion::aparatos
