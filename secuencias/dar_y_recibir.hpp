// The decisions and tables behind the hand-overs and the guards' gestures, in plain values so
// they can be worked out without a window: which row of the giving sheet each prisoner shows,
// where the item's icon travels and how large it is, how the guard's head is cut from his
// body, and what the telephone gives back. The sequences in dar_y_recibir.cpp play them.
#pragma once

#include <SFML/Graphics/Rect.hpp>
#include <SFML/System/Vector2.hpp>
#include <array>
#include <span>

#include "motor/pasos.hpp"
#include "mundo/articulos.hpp"
#include "mundo/jugadores.hpp"

namespace animacion::dar_y_recibir {

// --- One prisoner to another ------------------------------------------------------------------

// The giving sheet's cells, and the feet's place in them.
inline constexpr int ANCHO_ENTREGA = 49, ALTO_ENTREGA = 54;
inline const sf::Vector2f PIE_ENTREGA{25.f, 54.f};

// Row of a prisoner in the giving sheet: einstein has one whatever his side; melonia and
// pistacho one facing right and one facing left.
int fila_entrega(id_jugador quien, bool mira_a_la_derecha);

// Who faces where: the giver faces right when it stands left of the receiver (lado +1), else
// left (lado -1); the receiver faces the giver.
struct caras {
  float lado = 1.f;
  int fila_da = 0;
  int fila_recibe = 0;
};
caras encara(id_jugador da, float x_da, id_jugador recibe, float x_recibe);

// One row of the hand-over: the giver's and the receiver's frames (SIN_POSE: its own picture),
// the icon's offset from the midpoint of the two (x mirrored by the side) and the time.
inline constexpr int SIN_POSE = -1;
struct fila_dar {
  int da = 0;
  int recibe = 0;
  int dx = 0;
  int dy = 0;
  int ms = 0;
};
inline constexpr std::array<fila_dar, 5> TABLA_ENTREGA{{
    {0, SIN_POSE, -5, -25, 95},
    {1, 0, -2, -27, 115},
    {1, 1, 0, -28, 130},
    {0, 1, 3, -27, 115},
    {SIN_POSE, 0, 5, -25, 95},
}};
inline constexpr int MS_ENTREGA = pasos::total_ms(TABLA_ENTREGA);

// The frame of a cell of the giving sheet.
sf::IntRect cuadro_entrega(int frame, int fila);

// The icon is at most 9 pixels across: the scale for a picture of that size.
float escala_icono(sf::Vector2f tam);
// Where the icon stands in a row, face to face: off the midpoint by the row's offset.
sf::Vector2f icono_en_persona(sf::Vector2f medio, float lado, const fila_dar& f);

// Through the grate: its overlay's place, the point where the item passes it, and the hands.
inline const sf::Vector2f ESQUINA_VERJA{1422.f, 506.f};
inline const sf::Vector2f PASO_VERJA{1428.5f, 518.f};
sf::Vector2f mano_da(sf::Vector2f pie, float lado);
sf::Vector2f mano_recibe(sf::Vector2f pie, float lado);
// At ms milliseconds into the hand-over: from the giver's hand to the grate in the first half,
// on to the receiver's hand in the second, in whole pixels.
sf::Vector2f icono_por_la_verja(sf::Vector2f da, sf::Vector2f recibe, int ms);
// Squeezed to 5.5 pixels as it passes the grate, back to 9 within 8 pixels of it.
float escala_en_la_verja(float x, sf::Vector2f tam);

// --- The guards -------------------------------------------------------------------------------

// The guard's sheets: cells of 39 by 54, his feet at (12, 54).
inline constexpr int ANCHO_VIGILANTE = 39, ALTO_VIGILANTE = 54;
inline const sf::Vector2f PIE_VIGILANTE{12.f, 54.f};

inline constexpr std::array<pose, 3> TABLA_DVD{{{0, 140}, {1, 270}, {2, 140}}};
inline constexpr std::array<pose, 7> TABLA_AGUA{
    {{0, 180}, {1, 110}, {2, 135}, {1, 110}, {2, 135}, {3, 160}, {4, 360}}};

// The DVD's table for the DVD, the water's for anything else.
bool recibe_el_dvd(id_articulo id);
std::span<const pose> tabla_vigilante(id_articulo id);
sf::IntRect cuadro_vigilante(int frame);

// The head turn: the front of his head, then the side he turns to, nodding a pixel.
enum class cabeza { frente, lado };
struct fila_vuelta {
  cabeza que = cabeza::frente;
  int baja = 0;  // pixels the head is lowered
  int ms = 0;
};
inline constexpr std::array<fila_vuelta, 4> TABLA_VUELTA{{
    {cabeza::frente, 0, 65},
    {cabeza::lado, 0, 85},
    {cabeza::lado, 1, 80},
    {cabeza::lado, 0, 85},
}};

// The head's height in the standing pictures.
inline constexpr int ALTO_CABEZA = 21;

// How the turning head is cut and laid over the body: the body keeps the frame below the head
// line; the head comes from a standing picture.
struct corte_cabeza {
  sf::IntRect cuerpo;
  sf::Vector2f origen_cuerpo;
  sf::IntRect cabeza;
  sf::Vector2f origen_cabeza;
};
// R and O: the guard's frame and origin now; en_el_banco: seated on the locker bench, whose
// head is lower in his frame.
corte_cabeza corta_cabeza(const sf::IntRect& r, sf::Vector2f o, bool en_el_banco, int baja);

// --- The landing telephone --------------------------------------------------------------------

// Cells of 46 by 54, the feet at (12, 54).
inline constexpr int ANCHO_TELEFONO = 46, ALTO_TELEFONO = 54;
inline const sf::Vector2f PIE_TELEFONO{12.f, 54.f};
inline constexpr std::array<pose, 4> TABLA_DESCUELGA{{{0, 90}, {1, 110}, {2, 100}, {3, 180}}};
inline constexpr std::array<pose, 3> TABLA_CUELGA{{{2, 100}, {1, 110}, {0, 90}}};
sf::IntRect cuadro_telefono(int frame);

// What the telephone gives its caller: the keypad's number only when the receiver was lifted,
// the keypad ran and the receiver was put back; -1 otherwise.
struct llamada {
  bool descolgado = false;
  int numero = -1;  // what the keypad gave (-1: dismissed or cut)
  bool colgado = false;
};
int numero_marcado(const llamada& l);

}  // namespace animacion::dar_y_recibir
