// The decisions and tables behind the furniture sequences, in plain values so they can be
// worked out without a window: a door swinging over its contents, einstein putting an item on
// a cupboard shelf, the birthday jar's lid and the sardine can set down for the cat.
#pragma once

#include <SFML/Graphics/Rect.hpp>
#include <SFML/Graphics/Sprite.hpp>
#include <SFML/System/Vector2.hpp>
#include <array>
#include <cstddef>
#include <optional>
#include <vector>

#include "motor/escena.hpp"
#include "motor/pasos.hpp"

namespace animacion::muebles {

// --- The door swing ----------------------------------------------------------------------------

// A door's frames 0 and 1 are its resting pictures (shut, open); 2 to 5 the leaf swinging.
inline constexpr unsigned CUADRO_CERRADO = 0;
inline constexpr unsigned CUADRO_ABIERTO = 1;
inline constexpr int PRIMER_CUADRO_GIRO = 2;
// The time of each angle of the leaf, from nearly shut to nearly open.
inline constexpr std::array<int, 4> MS_ANGULO{70, 75, 85, 90};

// The angle (0 nearly shut to 3 nearly open) shown at step i of a swing.
int angulo(std::size_t paso, bool abre);
// The swing as a pose table: the door's frame and its time, in the order they show.
std::array<pose, 4> tabla_giro(bool abre);
// The angle a frame of the table shows, which picks its opening.
int angulo_de_cuadro(int cuadro);
// Where the door rests on any way out: the frame it had before the swing.
unsigned cuadro_de_reposo(bool abre);
// Whether a content shows through the gap: everything while opening; while closing only
// what could be seen when the swing began, so nothing hidden appears.
bool se_ve_al_girar(bool abre, bool visible_al_empezar);

// The columns [desde, hasta) of a frame that fall inside the band [izquierda, derecha] of
// world x, for a picture whose left edge is at borde and whose x scale is k; nothing when no
// column does, or when the scale is not a finite positive number.
struct columnas {
  int desde = 0;
  int hasta = 0;
  bool operator==(const columnas&) const = default;
};
std::optional<columnas> recorte(float borde, float k, int ancho, float izquierda, float derecha);

// --- Putting an item on a cupboard shelf ------------------------------------------------------

inline constexpr int ULTIMO_ESTANTE = 3;
inline constexpr int ANCHO_GUARDA = 53, ALTO_GUARDA = 74;
inline const sf::Vector2f PIE_GUARDA{39.f, 72.f};
// The steps to and from the cupboard, and the item held at the standing hand meanwhile.
inline constexpr int MS_PASO_ARMARIO = 160;
inline const sf::Vector2f MANO_AL_ANDAR{-12.f, -26.f};

// One row of the reach: the reach frame (0 standing to 3 at the shelf), its time, and whether
// the item already stands on the shelf rather than in the hand.
struct alcance {
  int frame = 0;
  int ms = 0;
  bool en_estante = false;
};
inline constexpr std::array<alcance, 7> TABLA_ESTANTE{
    {{0, 85, false}, {1, 80, false}, {2, 85, false}, {3, 135, true}, {2, 75, true}, {1, 70, true}, {0, 75, true}}};

// The shelf reached for: anything above the last counts as the last.
int estante(unsigned long n);
// The sheet's column for a reach frame at a shelf: 0 standing, else three per shelf.
int columna_estante(int estante, int frame);
// The sheet's row: einstein disguised, or in his own clothes.
int fila_estante(bool disfrazado);
sf::IntRect cuadro_estante(int fila, int estante, int frame);
// The hand's offset from the feet at a reach frame for a shelf (facing left).
sf::Vector2f mano_estante(int estante, int frame);
// Where einstein stands so that his deepest reach puts the item's centre at c.
sf::Vector2f punto_ante_estante(sf::Vector2f c, int estante);
// The walking frame while stepping, from the step's progress.
int cuadro_andando(float progreso);

// --- The birthday jar's lid ---------------------------------------------------------------------

// The lid's flight, from the jar's position: offset, x scale, turn and time.
struct vuelo_tapa {
  int dx = 0, dy = 0;
  float escala_x = 1.f;
  float grados = 0.f;
  int ms = 0;
};
inline constexpr std::array<vuelo_tapa, 6> TABLA_TAPA{{{22, -2, 1.f, 0.f, 85},
                                                       {29, -6, .9f, -9.f, 75},
                                                       {38, 0, .82f, -14.f, 65},
                                                       {46, 13, .75f, -10.f, 60},
                                                       {52, 28, .67f, -5.f, 55},
                                                       {54, 36, .61f, 0.f, 50}}};
// The lid as cut from the shut jar's frame, from the frame's corner, and its turning centre.
inline const sf::IntRect TAPA_EN_CUADRO{4, 0, 35, 7};
inline const sf::Vector2f CENTRO_TAPA{17.5f, 3.5f};
// The open jar without the lid lying beside it.
inline constexpr int ANCHO_BOTE_ABIERTO = 44;
// The coins inside show once the lid's left edge has cleared this far right of the jar.
inline constexpr float TAPA_FUERA = 22.f;
bool monedas_a_la_vista(float borde_izquierdo_tapa, float x_bote);

// --- The sardine can set down ------------------------------------------------------------------

// One row: the floor-reaching frame, where the can is (from the feet, or already at its place)
// and the time.
struct bajada_lata {
  int frame = 0;
  bool en_su_sitio = false;
  int dx = 0, dy = 0;  // from the feet, while in the hand
  int ms = 0;
};
inline constexpr std::array<bajada_lata, 5> TABLA_LATA{
    {{0, false, -21, -15, 95}, {1, false, -21, -9, 95}, {2, true, 0, 0, 135}, {1, true, 0, 0, 85}, {0, true, 0, 0, 85}}};
inline const sf::Vector2f PIE_AGACHADO{24.f, 60.f};
// Where the can stands at a row, with the feet at pie and its place at sitio.
sf::Vector2f posicion_lata(const bajada_lata& fila, sf::Vector2f pie, sf::Vector2f sitio);

// --- What the sequences draw while they play ----------------------------------------------------

// What shows of the contents through the gap of a swinging door: each copy cut to the band.
class estantes : public dibujable {
 public:
  std::vector<sf::Sprite> copias;
  float izquierda = 0.f, derecha = 0.f;
  void dibuja() override;
  void run() override {}
};

// einstein at the cupboard, and the item he carries in front of him.
class gesto_armario : public dibujable {
 public:
  sf::Sprite figura, objeto;
  void dibuja() override;
  void run() override {}
};

// The lid in flight, over the coins once they can be seen.
class tapa_bote : public dibujable {
 public:
  std::vector<sf::Sprite> monedas;
  bool con_monedas = false;
  sf::Sprite tapa;
  void dibuja() override;
  void run() override {}
};

// The can on its way from the hand to the plate.
class lata_visible : public dibujable {
 public:
  sf::Sprite lata;
  void dibuja() override;
  void run() override {}
};

}  // namespace animacion::muebles
