/*
 * Builds the doors of the world and the pressure plate from fixed data and runs them frame by
 * frame. A click on a door arms it and sends the active character to its access point, leaving the
 * crossing to check_cruzo_puerta in later frames. The plate works out whether somebody stands on
 * it and then makes the gates of one cell match. The two sides of a passage are separate objects,
 * each with its own cerrada, joined only by salida, so code that opens one side has to see to the
 * other. The maps own their objects and stay empty until creo runs.
 */
#include "mundo/puertas.hpp"

#include <cmath>

#include "interfaz/botones.hpp"
#include "interfaz/mensajes.hpp"
#include "motor/audio.hpp"
#include "motor/colision.hpp"
#include "motor/globales.hpp"
#include "motor/sprite.hpp"
#include "motor/texturas.hpp"
#include "motor/vistas.hpp"
#include "mundo/articulos.hpp"
#include "mundo/escaleras.hpp"
#include "mundo/inicio.hpp"
#include "mundo/jugadores.hpp"

namespace {

using P = id_puerta;
using V = id_vista;

constexpr int CAPA_PUERTAS = 1;
// Only gates animate between open and closed; the other doors jump from one frame to the other.
constexpr float PERIODO_PORTON = 0.2f;  // seconds per frame of a gate rising or falling
// In the stairwell a door's label needs the character on that floor.
constexpr float MISMA_PLANTA = 20.f;

// What a door needs besides its place: every field not given stays at its default.
struct reglas_puerta {
  id_articulo herramienta{};
  id_mensaje rechazo{};
  int codigo = 0;  // 0: no keypad
  id_escalera escalera{};
  bool porton = false;
  bool vigilada = false;
  bool abre_fuera = false;
};

// One row describes one side of a passage. Both sides need a row, and an id may appear only once,
// because the map keeps a single door for each id.
struct fila_puerta {
  P id;
  V vista;
  // Only the address is kept, so the table can be built before the pictures are loaded;
  // nueva_puerta is the first to read through it.
  const struct_textura* texturas;
  sf::Vector2f posicion;  // the picture's top-left corner
  // The rows name each other in pairs: abajo_cocina leads to arriba_despacho_jefe, and that one
  // back to abajo_cocina. A new passage must keep this, or opening one side would open the wrong
  // door.
  P salida;
  // Where the active character is sent when this door is clicked, in the same world coordinates as
  // the picture.
  sf::Vector2f acceso;
  // Rules belong to one side only: reja_abajo asks for the screwdriver, while reja_arriba, its
  // other side, is LIBRE.
  reglas_puerta reglas;
};

const reglas_puerta LIBRE{};
const reglas_puerta PORTON{.porton = true};
const reglas_puerta DESTORNILLADOR{.herramienta = id_articulo::destornillador, .rechazo = id_mensaje::atornillada};

// Each row: the door, its view, picture and top-left corner; then the door it leads to, the
// access point and its rules. How each starts is in the world's start (mundo/inicio.hpp).
// clang-format off
const fila_puerta TABLA_PUERTAS[] = {
    {P::abajo_cocina, V::cocina, &texturas::puerta_abajo, {159, 164},
     P::arriba_despacho_jefe, {183, 162}, LIBRE},
    {P::escaleras_izda_zona_oscura_1, V::zona_oscura_1, &texturas::puerta_escaleras_izda, {332, 63},
     P::escaleras_dcha_zona_oscura_2, {355, 144}, LIBRE},
    {P::escaleras_dcha_zona_oscura_1, V::zona_oscura_1, &texturas::puerta_escaleras_dcha, {600, 63},
     P::escaleras_izda_planta_7, {600, 142}, LIBRE},
    {P::escaleras_izda_zona_oscura_2, V::zona_oscura_2, &texturas::puerta_escaleras_izda, {652, 63},
     P::escaleras_dcha_zona_oscura_3, {675, 144}, LIBRE},
    {P::escaleras_dcha_zona_oscura_2, V::zona_oscura_2, &texturas::puerta_escaleras_dcha, {920, 63},
     P::escaleras_izda_zona_oscura_1, {920, 142}, LIBRE},
    {P::abajo_trastero, V::trastero, &texturas::puerta_abajo, {158, 365},
     P::arriba_sala_tv, {181, 364}, LIBRE},
    {P::escaleras_izda_zona_oscura_3, V::zona_oscura_3, &texturas::puerta_escaleras_izda, {332, 263},
     P::escaleras_dcha_zona_oscura_4, {355, 344}, LIBRE},
    {P::escaleras_dcha_zona_oscura_3, V::zona_oscura_3, &texturas::puerta_escaleras_dcha, {600, 263},
     P::escaleras_izda_zona_oscura_2, {600, 342}, LIBRE},
    {P::escaleras_dcha_zona_oscura_4, V::zona_oscura_4, &texturas::puerta_escaleras_dcha, {920, 263},
     P::escaleras_izda_zona_oscura_3, {920, 342}, LIBRE},
    {P::izda_cod, V::sala_visitas, &texturas::puerta_izda_cod, {14, 463},
     P::escaleras_dcha_sala_observacion, {39, 545},
     {.rechazo = id_mensaje::vigilante_en_puerta, .codigo = puertas::CODIGO_MAESTRO, .vigilada = true}},
    {P::escaleras_dcha_sala_visitas, V::sala_visitas, &texturas::puerta_escaleras_dcha, {600, 463},
     P::escaleras_izda_planta_1, {600, 545}, LIBRE},
    {P::frente_wc, V::sala_visitas, &texturas::puerta_frente_wc, {139, 459},
     P::escaleras_izda_wc, {160, 534}, {.rechazo = id_mensaje::water_roto}},
    {P::arriba_izda, V::sala_esqueletos, &texturas::puerta_arriba_izda, {650, 399},
     P::abajo_izda, {670, 551}, {.escalera = id_escalera::sala_esqueletos}},
    {P::reja_abajo, V::sala_esqueletos, &texturas::rejilla_abajo, {769, 553},
     P::reja_arriba, {792, 552}, DESTORNILLADOR},
    {P::reja_arriba, V::tunel, &texturas::rejilla_arriba, {12, 658},
     P::reja_abajo, {36, 736}, LIBRE},
    {P::reja_dcha_tunel, V::tunel, &texturas::rejilla_dcha, {951, 696},
     P::reja_izda_pozo, {933, 736}, DESTORNILLADOR},
    {P::reja_izda_sala_resplandor, V::sala_resplandor, &texturas::rejilla_izda, {80, 908},
     P::reja_dcha_pozo, {102, 948}, LIBRE},
    {P::reja_dcha_pozo, V::pozo, &texturas::rejilla_dcha, {1157, 926},
     P::reja_izda_sala_resplandor, {1146, 969}, LIBRE},
    {P::reja_izda_pozo, V::pozo, &texturas::rejilla_izda, {1074, 926},
     P::reja_dcha_tunel, {1096, 974}, {.abre_fuera = true}},
    {P::arriba_pozo, V::pozo, &texturas::puerta_arriba, {1096, 22},
     P::abajo_sala_llave_agua, {1120, 90}, LIBRE},
    {P::frente, V::exterior, &texturas::puerta_frente, {304, 1056},
     P::escaleras_dcha_planta_0, {323, 1141},
     {.herramienta = id_articulo::llave, .rechazo = id_mensaje::puerta_cerrada}},
    {P::escaleras_izda_comedor, V::comedor, &texturas::puerta_escaleras_izda, {332, 864},
     P::escaleras_dcha_planta_6, {352, 956}, LIBRE},
    {P::escaleras_izda_sala_tuberias, V::sala_tuberias, &texturas::puerta_escaleras_izda, {654, 1063},
     P::escaleras_dcha_planta_2, {677, 1149}, LIBRE},
    {P::escaleras_izda_sala_llave_agua, V::sala_llave_agua, &texturas::puerta_escaleras_izda, {972, 1064},
     P::escaleras_dcha_planta_8, {994, 1143}, LIBRE},
    {P::abajo_sala_llave_agua, V::sala_llave_agua, &texturas::puerta_abajo, {1095, 1147},
     P::arriba_pozo, {1118, 1145}, LIBRE},
    {P::arriba_sala_moscas, V::sala_moscas, &texturas::puerta_arriba, {1417, 606},
     P::abajo_celda_melonia, {1442, 750}, {.escalera = id_escalera::sala_moscas}},
    {P::dcha_reja_sala_moscas, V::sala_moscas, &texturas::puerta_dcha_reja, {1554, 659},
     P::izda_reja_celda_pistacho, {1545, 746}, PORTON},
    {P::abajo_izda, V::sala_moscas, &texturas::puerta_abajo_izda, {1293, 742},
     P::arriba_izda, {1328, 764}, LIBRE},
    {P::izda_reja_celda_pistacho, V::celda_pistacho, &texturas::puerta_izda_reja, {1606, 659},
     P::dcha_reja_sala_moscas, {1642, 746}, PORTON},
    {P::dcha_reja_celda_pistacho, V::celda_pistacho, &texturas::puerta_dcha_reja, {1874, 659},
     P::izda_reja_sala_observacion, {1874, 746}, PORTON},
    {P::abajo_celda_melonia, V::celda_melonia, &texturas::puerta_abajo, {1417, 944},
     P::arriba_sala_moscas, {1441, 943}, LIBRE},
    {P::escaleras_dcha_planta_0, V::hueco_escalera, &texturas::puerta_escaleras_dcha, {2209, 887},
     P::frente, {2209, 969}, LIBRE},
    {P::escaleras_izda_planta_1, V::hueco_escalera, &texturas::puerta_escaleras_izda, {1926, 785},
     P::escaleras_dcha_sala_visitas, {1951, 867}, LIBRE},
    {P::escaleras_dcha_planta_2, V::hueco_escalera, &texturas::puerta_escaleras_dcha, {2209, 673},
     P::escaleras_izda_sala_tuberias, {2209, 755}, LIBRE},
    {P::escaleras_izda_planta_3, V::hueco_escalera, &texturas::puerta_escaleras_izda, {1926, 561},
     P::escaleras_dcha_despacho_jefe, {1951, 643}, LIBRE},
    {P::escaleras_dcha_planta_4, V::hueco_escalera, &texturas::puerta_escaleras_dcha, {2209, 450},
     P::escaleras_izda_taquillas, {2209, 532}, LIBRE},
    {P::escaleras_izda_planta_5, V::hueco_escalera, &texturas::puerta_escaleras_izda, {1926, 338},
     P::escaleras_dcha_sala_tv, {1951, 420}, LIBRE},
    {P::escaleras_dcha_planta_6, V::hueco_escalera, &texturas::puerta_escaleras_dcha, {2209, 227},
     P::escaleras_izda_comedor, {2209, 309}, LIBRE},
    {P::escaleras_izda_planta_7, V::hueco_escalera, &texturas::puerta_escaleras_izda, {1926, 115},
     P::escaleras_dcha_zona_oscura_1, {1951, 197}, LIBRE},
    {P::escaleras_dcha_planta_8, V::hueco_escalera, &texturas::puerta_escaleras_dcha, {2209, 4},
     P::escaleras_izda_sala_llave_agua, {2209, 86}, LIBRE},
    {P::arriba_despacho_jefe, V::despacho_jefe, &texturas::puerta_arriba, {1757, 802},
     P::abajo_cocina, {1781, 947}, {.escalera = id_escalera::despacho_jefe}},
    {P::escaleras_dcha_despacho_jefe, V::despacho_jefe, &texturas::puerta_escaleras_dcha, {1883, 864},
     P::escaleras_izda_planta_3, {1883, 948}, LIBRE},
    {P::escaleras_izda_wc, V::wc, &texturas::puerta_escaleras_izda, {1345, 1064},
     P::frente_wc, {1369, 1143}, LIBRE},
    {P::escaleras_izda_taquillas, V::taquillas, &texturas::puerta_escaleras_izda, {1612, 1064},
     P::escaleras_dcha_planta_4, {1636, 1143}, LIBRE},
    {P::escaleras_dcha_sala_observacion, V::sala_observacion, &texturas::puerta_escaleras_dcha, {1560, 463},
     P::izda_cod, {1560, 545}, LIBRE},
    {P::izda_reja_sala_observacion, V::sala_observacion, &texturas::puerta_izda_reja, {1286, 460},
     P::dcha_reja_celda_pistacho, {1322, 547}, PORTON},
    {P::escaleras_dcha_sala_tv, V::sala_tv, &texturas::puerta_escaleras_dcha, {1883, 464},
     P::escaleras_izda_planta_5, {1883, 543}, LIBRE},
    {P::arriba_sala_tv, V::sala_tv, &texturas::puerta_arriba, {1757, 402},
     P::abajo_trastero, {1781, 547}, {.escalera = id_escalera::sala_tv}},
};
// clang-format on

// A one-picture sheet (a hatch) has no other frame to show.
bool tiene_cuadros(const sprite_plus& s) { return s.get_frame_actual() >= 0; }

puerta* nueva_puerta(const fila_puerta& f) {
  auto* p = new puerta(f.id, *f.texturas, f.posicion);
  p->vista = f.vista;
  p->salida = f.salida;
  p->punto_acceso = f.acceso;
  p->herramienta = f.reglas.herramienta;
  p->mensaje_rechazo = f.reglas.rechazo;
  // A code of 0 means no keypad, so 0 can never serve as a real code.
  p->tiene_codigo = f.reglas.codigo != 0;
  p->codigo = f.reglas.codigo;
  p->escalera = f.reglas.escalera;
  // Derived from the ladder, so that the flag and the id cannot disagree.
  p->por_escalera = f.reglas.escalera != id_escalera::ninguna;
  p->porton = f.reglas.porton;
  p->vigilada = f.reglas.vigilada;
  p->abre_fuera = f.reglas.abre_fuera;
  // This needs porton already set, because cierra uses it to choose between animating and jumping
  // to the closed frame. It is silent, as nobody is closing the door in play.
  if (!inicio::abierta_al_empezar(f.id)) p->cierra(false);
  if (p->porton) p->sprite->periodo_frame = PERIODO_PORTON;
  return p;
}

// A second creation (the tests) starts over.
template <class M>
void olvida(M& mapa) {
  for (auto& [id, d] : mapa) {
    // Out of the scene before it is deleted; otherwise the scene would go on running and drawing a
    // freed object.
    ESCENA.elimina(d);
    delete d;
  }
  mapa.clear();
}

}  // namespace

// ---- The doors ------------------------------------------------------------------------------------

puerta::puerta(id_puerta nuevo_id, const struct_textura& texturas, sf::Vector2f posicion)
    : sprite(new sprite_plus(texturas)), id(nuevo_id) {
  // With the origin at 0 the position is the top-left corner, which is what the table gives.
  sprite->set_origen_0();
  sprite->set_posicion(posicion);
}

puerta::~puerta() { delete sprite; }

void puerta::dibuja() { sprite->dibuja(); }

bool puerta::bajo_boton_menu() const {
  // Before the menu button exists no door counts as being under it.
  const boton_menu* b = boton_menu_juego::btn_juego;
  return b != nullptr && b->boton_interior->raton_encima();
}

void puerta::run() {
  // Under the menu button no door labels, animates, arrives or takes a click.
  if (bajo_boton_menu()) {
    // A label put up in an earlier frame would otherwise stay, since print_mensaje is not reached.
    mensajes::elimino_mensaje_flotante();
    return;
  }
  sprite->run();
  print_mensaje();
  // Comes before the click is looked at, so a walk started below is first checked in the next
  // frame.
  check_cruzo_puerta();
  if (!sprite->clic_izdo()) return;
  // The door is armed whether it is open or closed; nothing here looks at cerrada or at the rules.
  cruzando = true;
  if (jugador* j = jugadores::jugador_activo()) j->sprite->muevo(punto_acceso);
  tomo_clic();
}

void puerta::print_mensaje() {
  // Open doors get no label, nor do gates, which the plate moves, and while an item is dragged the
  // floating message is left to the backpack's hints.
  if (ARRASTRANDO_SPRITE || !cerrada || porton || !sprite->raton_encima()) return;
  if (vista == id_vista::hueco_escalera) {
    // Only the doors of the floor the character stands on.
    const jugador* j = jugadores::jugador_activo();
    if (j == nullptr || j->vista != vista || j->en_escalera) return;
    const sf::Vector2f pie = j->sprite->pie();
    // The access points of the stairwell are at least 102 apart in height (867 and 969 are the
    // closest), so a margin of 20 matches one floor at most. With the feet at 870, only the door
    // at 867 is labelled. The feet must also be on the walkable mask.
    if (std::abs(pie.y - punto_acceso.y) >= MISMA_PLANTA || !Collision::singlePixelTest(SPRITE_CAMINO, pie, 0)) return;
  }
  mensajes::muestro_mensaje_flotante(id_mensaje::abrir);
}

void puerta::abre(bool sonido) {
  // Repeated calls do nothing, which lets the plate call this in every frame without restarting
  // the animation.
  if (!cerrada) return;
  if (porton) {
    // A gate ignores sonido: its noise comes from the plate, once for the whole group.
    sprite->modo_animacion = 1;  // forwards once
  } else {
    if (tiene_cuadros(*sprite)) sprite->set_frame_inicial(1);
    if (sonido) audio::reproduzco_puerta(true);
  }
  // Set at once, while a gate may still be rising: cerrada tells where the door is heading, not
  // what its picture shows.
  cerrada = false;
}

void puerta::cierra(bool sonido) {
  if (cerrada) return;
  if (porton) {
    // The same animation as in abre, run the other way, so the gate ends on its first frame.
    sprite->modo_animacion = 6;  // backwards once
  } else {
    if (tiene_cuadros(*sprite)) sprite->set_frame_inicial(0);
    if (sonido) audio::reproduzco_puerta(false);
  }
  cerrada = true;
}

// This door with its sound, and the one on the other side silently.
void puerta::abre_con_la_otra() {
  // One passage makes one noise, so the far side opens silently. It is tried even when this side
  // was already open, which brings the two back into step.
  abre(true);
  if (puerta* otra = puertas::busca(salida)) otra->abre(false);
}

bool puerta::tiene_salida() const { return salida != id_puerta::ninguna; }

void puerta::set_posicion(float x, float y) { sprite->set_posicion(x, y); }

namespace puertas {

std::map<id_puerta, puerta*> map_puertas;

void creo() {
  // The old doors are deleted here, so a puerta pointer kept from before a second creation is no
  // longer valid.
  olvida(map_puertas);
  for (const fila_puerta& f : TABLA_PUERTAS) {
    puerta* p = nueva_puerta(f);
    map_puertas[f.id] = p;
    ESCENA.inserta(p, CAPA_PUERTAS);
  }
}

// Read from the table and not from the doors, so it also answers before creo. Every door is
// listed, with false for those that are not gates.
std::map<id_puerta, bool> portones() {
  std::map<id_puerta, bool> todas;
  for (const fila_puerta& f : TABLA_PUERTAS) todas[f.id] = f.reglas.porton;
  return todas;
}

puerta* busca(id_puerta id) {
  // Looked up with find because operator[] would add a null door for an unknown id.
  const auto it = map_puertas.find(id);
  return it == map_puertas.end() ? nullptr : it->second;
}

}  // namespace puertas

// ---- The pressure plate ----------------------------------------------------------------------------

pulsador::pulsador(id_pulsador nuevo_id, id_puerta p, const struct_textura& texturas, sf::Vector2f posicion)
    : sprite(new sprite_plus(texturas)), puerta(p), id(nuevo_id) {
  sprite->set_origen_0();
  sprite->set_posicion(posicion);
}

pulsador::~pulsador() { delete sprite; }

void pulsador::dibuja() { sprite->dibuja(); }

// The order matters: pulsado has to be up to date before the gates are compared with it, or they
// would follow one frame late.
void pulsador::run() {
  check_pulsaciones();
  check_apertura_puerta(true);
  sprite->run();
}

// Touching is not enough: the feet must not be lower than the plate's bottom edge.
bool pulsador::esta_encima(sprite_plus* s) const {
  // Heights grow downwards. If the plate's bottom edge is at 760, feet at 758 press it and feet at
  // 763, in front of it, do not, even though the pictures overlap.
  return s != nullptr && sprite->choca(s) && sprite->pie_y() >= s->pie_y();
}

// Overwrites both pulsado and the frame with the answer for this one sprite, so the last call
// decides how the plate stays.
bool pulsador::check_pulsado(sprite_plus* s) {
  pulsado = esta_encima(s);
  sprite->set_frame_inicial(pulsado ? 1 : 0);
  return pulsado;
}

void pulsador::check_pulsaciones() {
  // Any character counts, guards and cat included, not just the active one. The search stops at
  // the first who presses: if einstein stood on the plate and the loop went on, the cat's turn
  // would release it again.
  for (const auto& [id_j, j] : jugadores::map_jugadores)
    if (check_pulsado(j->sprite)) return;
}

// Inside this class puerta is the field with the gate's id, which hides the type, hence the
// ::puerta below.
void pulsador::check_apertura_puerta(bool sonido) {
  ::puerta* sujeta = puertas::busca(puerta);
  // The sound test that follows must stay ahead of the loop, which changes cerrada. Pressed with
  // the gate closed, or released with it open, means a move is due; in the next frame the two
  // differ and there is no noise. It sounds only while the cell is the view on screen.
  if (sujeta == nullptr) return;
  // The gates are about to move when the plate and the held gate disagree.
  if (sonido && vistas::actual == id_vista::celda_pistacho && pulsado == sujeta->cerrada)
    audio::reproduzco_efecto(audio::sound_rejas_pulsador);
  // The held gate and its cell's other one; with the held one's partner, the far gates too.
  const bool con_salida = sujeta->tiene_salida();
  ::puerta* const rejas[] = {
      sujeta,
      puertas::busca(id_puerta::dcha_reja_celda_pistacho),
      con_salida ? puertas::busca(sujeta->salida) : nullptr,
      con_salida ? puertas::busca(id_puerta::izda_reja_sala_observacion) : nullptr,
  };
  // With the plate holding izda_reja_celda_pistacho, these are that gate, dcha_reja_celda_pistacho
  // and their far sides in sala_moscas and sala_observacion. All four move together, so no passage
  // is left open on one side and closed on the other.
  for (::puerta* r : rejas) {
    // A gate not created yet, or a held gate without a far side, leaves gaps in the array.
    if (r == nullptr) continue;
    if (pulsado)
      r->abre(false);
    else
      r->cierra(false);
  }
}

namespace pulsadores {

std::map<id_pulsador, pulsador*> map_pulsadores;

void creo() {
  olvida(map_pulsadores);
  // The plate lies inside the cell, between its two gates, whose access points are at x 1642 and
  // 1874. It stores the gate's id and looks the door up in each frame, so it does not depend on
  // whether doors or plates are created first.
  auto* p = new pulsador(id_pulsador::rejas, id_puerta::izda_reja_celda_pistacho, texturas::pulsador, {1750, 746});
  map_pulsadores[p->id] = p;
  ESCENA.inserta(p, CAPA_PUERTAS);
}

}  // namespace pulsadores
