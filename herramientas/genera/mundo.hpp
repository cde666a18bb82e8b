// The world as data: the rooms (one per camera view), where feet may stand, the doors and
// the painted details. The background picture and the walkable mask are both drawn from
// these tables, so the art and the walkable area cannot drift apart.
// All coordinates are world pixels of the 2240 by 1200 picture.
#pragma once

#include <span>

#include "herramientas/genera/lienzo.hpp"

namespace genera::mundo {

inline constexpr int ANCHO = 2240;
inline constexpr int ALTO = 1200;

// How a room is built; the ordinary rooms share one painter, the others have their own.
enum class forma { habitacion, tunel, pozo, escalera, exterior, fachada, cielo, panel };

enum class pared { azulejo_blanco, azulejo_verde, pintura_azul, pintura_verde, pintura_crema, ladrillo, madera, piedra, hormigon };

enum class suelo { ajedrez, terracota, tablas, moqueta, losas, cemento, tierra };

struct sala {
  int vista;
  caja area;  // the camera view's rectangle
  forma tipo;
  pared muro;
  suelo piso;
  int techo;   // y where the ceiling ends and the back wall begins
  int linea;   // y where the back wall meets the floor
  bool oscura; // seen only by torchlight (and then in grey): dim, no lamps
};

// Where a character's feet may stand. Each zone lies inside its own view only, a few pixels
// clear of the view's edges, so no walk leaks into a neighbouring room.
struct zona_pisable {
  int vista;
  caja zona;
};

struct punto {
  int x, y;
};

enum class hueco_tipo {
  puerta_lateral,   // stair doors and the keypad door, 25 by 85
  puerta_frente,    // the front door and the toilet door, 38 by 69
  porton,           // barred gates, 40 by 93
  rejilla_pared,    // 8 by 37
  rejilla_suelo,    // 48 by 16
  rejilla_techo,    // 48 by 16
  trampilla_suelo,  // hatches, 48 by 12
  trampilla_techo,
};

punto tamano(hueco_tipo t);

// A door of the game: the opening painted behind its picture, and where one stands to use it.
struct hueco {
  int puerta;
  int vista;
  hueco_tipo tipo;
  punto esquina;  // top-left corner of the door's picture
  punto acceso;
};

// A flight of the stairwell, painted step by step under its invisible picture.
struct tramo {
  punto abajo, arriba;
};

// Things painted on the walls, floors and ceilings.
enum class detalle_tipo { cartel, cuadro, planta, altavoz, pantalla, pintada, reja };

struct detalle {
  int vista;
  detalle_tipo tipo;
  caja donde;
};

// Points where the game puts or sends a character's feet: all must be walkable.
struct punto_de_pie {
  int vista;
  punto donde;
  const char* que;
};

// The grate that cuts the observation room in two.
inline constexpr int REJA_OBSERVACION_X = 1438;

std::span<const sala> salas();
std::span<const zona_pisable> zonas_pisables();
std::span<const hueco> huecos();
std::span<const tramo> tramos();
std::span<const detalle> detalles();
std::span<const punto_de_pie> puntos_de_pie();

const sala& sala_de(int vista);
bool es_pisable(punto p);  // inside some walkable zone

// Throws fallo when the description breaks its own rules (a zone outside its view or
// touching another, a point where the game puts a character that is not walkable).
void comprueba();

lienzo dibuja_fondo();
lienzo dibuja_camino();

}  // namespace genera::mundo
