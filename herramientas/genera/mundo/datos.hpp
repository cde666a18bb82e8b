// The world as data: the rooms (one per camera view), where feet may stand, the doors and
// the painted details. The background picture and the walkable mask are both drawn from
// these tables, so the art and the walkable area cannot drift apart.
// All coordinates are world pixels of the 2240 by 1200 picture.
#pragma once

#include <span>

#include "herramientas/genera/comun/lienzo.hpp"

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
  // Ordinary rooms: how far the left and right walls, seen in perspective, reach into the
  // picture (0: none). A side door sets its wall's slope: the wall's foot passes under the
  // door's outer bottom corner.
  int lado_izq = 0, lado_der = 0;
};

// Where a character's feet may stand: the rectangle, cut to the painted floor of the room.
// Each zone lies inside its own view only, a few pixels clear of the view's edges, so no walk
// leaks into a neighbouring room, and half a character's width clear of its side edges, so
// nobody is ever drawn cut by the camera.
struct zona_pisable {
  int vista;
  caja zona;
};

struct punto {
  int x, y;
};

enum class hueco_tipo {
  puerta_lateral,   // stair doors and the keypad door, 25 by 85, in a side wall
  puerta_frente,    // the front door and the toilet door, 38 by 69, in the back wall
  porton,           // barred gates, 40 by 93, in a side wall
  rejilla_pared,    // 8 by 37, in a side wall
  rejilla_suelo,    // 48 by 16
  rejilla_techo,    // 48 by 16
  trampilla_suelo,  // hatches, 48 by 12
  trampilla_techo,
};

punto tamano(hueco_tipo t);
bool en_pared_lateral(hueco_tipo t);

// A door of the game: the opening painted behind its picture, and where one stands to use it.
struct hueco {
  int puerta;
  int vista;
  hueco_tipo tipo;
  punto esquina;  // top-left corner of the door's picture
  punto acceso;
};

caja caja_de(const hueco& h);

// A flight of the stairwell, painted step by step under its invisible picture.
struct tramo {
  punto abajo, arriba;
};

// Half the widest character's picture: feet keep this far from a view's left and right edges.
inline constexpr int MEDIO_ANCHO_PERSONAJE = 10;

// Things painted on the walls, floors and ceilings, and the furniture that is part of the
// picture. Most sit exactly under a clickable spot that talks about them.
enum class detalle_tipo {
  // on the walls
  cartel, cartel_sesos, cartel_cumple, chiste, cuadro, cuadro_beicon, cuadro_retrete, cuadro_resplandor, diploma, nota, foto,
  calendario, diagrama, tablon, pintada, manchas, altavoz, rejilla_altavoz, pantalla, reja, aviso,
  telefono, agujero, ventanilla, ventana_lateral, tuberia, reloj_pared, estante, cartel_vigilante,
  // on the floor
  redrum, hueco_pulsador, alfombra_oso,
  // furniture and things
  planta, esqueleto, craneos, estanteria, brazo, pierna, cocina, dispensador, mostrador, carne,
  verduras, olla, papelera, escritorio, ordenador, impresora, cactus, radio, cafetera, mesa,
  maquina_escribir, garrafa, cama, lavabo, vater, taquillas, banco, botonera, maquina_grande,
  maquinaria, banco_trabajo, barril, cajas, telarana, baul,
  // the storeroom shelves' clutter
  cubo_rubik, consola, ropa, bidon, botellas, medalla, libros, cartuchos, movil, papel_higienico,
  caja_herramientas, disquetes, bate, secador,
  // outside
  piedras, valla, parada,
};

struct detalle {
  int vista;
  detalle_tipo tipo;
  caja donde;
};

// Points where the game puts or sends a character's feet: all must be walkable, and those
// of one view must be joined by walkable floor (each side of the observation grate, each
// landing of the stairwell on its own).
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

// The box of an ordinary room: the back wall's corners and how steep the side walls' feet
// run towards the viewer (rows per column).
struct caja_de_sala {
  int esquina_izq, esquina_der;
  float pendiente_izq, pendiente_der;
  float pie_izq(int x) const;    // y of the left wall's foot at column x (left of its corner)
  float pie_der(int x) const;
  float borde_izq(int y) const;  // x where the floor begins at row y, on the left
  float borde_der(int y) const;
  int linea;
};
caja_de_sala caja_de_sala_de(const sala& s);

// On the painted floor of the room whose box is c, clear of the walls.
bool sobre_el_suelo(const sala& s, const caja_de_sala& c, punto p);

// Throws fallo when the description breaks its own rules: a zone outside its view or
// touching another, a point where the game puts a character that is not walkable, points of
// one view that walkable floor does not join, a side door that does not fit its wall.
void comprueba();

lienzo dibuja_fondo();
lienzo dibuja_camino();

}  // namespace genera::mundo
