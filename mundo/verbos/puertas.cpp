// What a door does when the active character arrives at it: the stair handle, the locks in
// their fixed order, the keypad, opening both sides or crossing to the other one.
#include <iostream>

#include "interfaz/mensajes.hpp"
#include "interfaz/teclado.hpp"
#include "motor/audio.hpp"
#include "motor/globales.hpp"
#include "motor/sprite.hpp"
#include "motor/video.hpp"
#include "motor/vistas.hpp"
#include "mundo/articulos.hpp"
#include "mundo/escaleras.hpp"
#include "mundo/gotas.hpp"
#include "mundo/jugadores.hpp"
#include "mundo/mochilas.hpp"
#include "mundo/puertas.hpp"
#include "mundo/verbos/verbos.hpp"
#include "secuencias/animacion.hpp"

namespace {

constexpr float TOLERANCIA_LLEGADA = 5.f;

// The keypad gives back a number: a master code with a leading zero would also open to its
// shorter number followed by intro.
static_assert(teclado::cuatro_cifras(puertas::CODIGO_MAESTRO), "the master code needs four digits, the first not 0");

bool lleva(id_articulo a) { return mochilas::lleva(jugadores::activo, a); }

using verbos::paro_al_activo;
using verbos::rechazo;

bool hay_luz(id_vista v) {
  const auto it = vistas::map_vistas.find(v);
  return it != vistas::map_vistas.end() && it->second.luz;
}

// The doors only the disguise gets through: the stairwell's inner floors always, the pipe
// room's door until it has been opened.
bool pide_disfraz(const puerta& p) {
  if (p.id == id_puerta::escaleras_izda_sala_tuberias) return p.cerrada;
  return p.id >= id_puerta::escaleras_izda_planta_1 && p.id <= id_puerta::escaleras_izda_planta_7;
}

// The world at once, so that a door just opened shows before anything else blocks.
void muestra_escena() {
  if (WINDOW.isOpen()) ESCENA.dibuja();
}

}  // namespace

void puerta::check_cruzo_puerta() {
  jugador* j = jugadores::jugador_activo();
  if (!cruzando || j == nullptr) return;
  const sf::Vector2f meta = por_escalera ? escaleras::arriba_de(escalera).value_or(punto_acceso) : punto_acceso;
  if (!IGUAL_COORDENADAS(j->sprite->get_posicion(), meta, TOLERANCIA_LLEGADA)) return;
  cruzando = false;

  if (cerrada && vista == id_vista::hueco_escalera && j->id == id_jugador::einstein &&
      !animacion::tirador_escaleras(*j, *sprite))
    return;
  if (acceso_restringido()) return;
  if (!cerrada) {
    if (tiene_salida() && tiene_luz_habitacion()) j->cruzo_puerta(salida);
    return;
  }
  if (puerta_abre_fuera() || esta_water_roto() || esta_vigilada() || cerrada_con_llave() || cerrada_con_codigo())
    return;
  if (porton) return;  // only the plate moves the gates
  // Opened, not crossed: a second click crosses.
  abre_con_la_otra();
  muestra_escena();
}

bool puerta::tiene_luz_habitacion() {
  const puerta* otra = puertas::busca(salida);
  if ((otra != nullptr && hay_luz(otra->vista)) || lleva(id_articulo::linterna_on)) return true;
  rechazo(id_mensaje::muy_oscuro);
  if (lleva(id_articulo::linterna_off)) mensajes::muestro(id_mensaje::linterna_sin_bateria);
  return false;
}

bool puerta::acceso_restringido() {
  if (!pide_disfraz(*this) || jugadores::esta_protegido()) return false;
  rechazo(id_mensaje::acceso_restringido);
  return true;
}

bool puerta::puerta_abre_fuera() {
  if (!abre_fuera) return false;
  rechazo(id_mensaje::abre_fuera);
  return true;
}

// The toilet door opens once the pipes are repaired and the water runs.
bool puerta::esta_water_roto() {
  std::cout << "Chequea si está water roto." << std::endl;
  if (id != id_puerta::frente_wc) return false;
  if (gotas::tuberias_reparadas()) {
    if (gotas::tuberia_abierta) return false;
    rechazo(id_mensaje::abre_agua);
    return true;
  }
  std::cout << "Las tuberías no están reparadas." << std::endl;
  rechazo(mensaje_rechazo);
  return true;
}

bool puerta::esta_vigilada() {
  if (!vigilada) return false;
  rechazo(mensaje_rechazo);
  return true;
}

// The tool is used by dragging it onto the door, not by walking there.
bool puerta::cerrada_con_llave() {
  if (herramienta == id_articulo::ninguno) return false;
  rechazo(mensaje_rechazo);
  return true;
}

bool puerta::cerrada_con_codigo() {
  if (!tiene_codigo) return false;
  paro_al_activo();
  const int numero = teclado::mostrar(teclado::modo::codigo);
  if (numero == -1) return true;
  if (numero != codigo && numero != puertas::CODIGO_MAESTRO) {
    mensajes::muestro_rechazo(id_mensaje::codigo_incorrecto);
    return true;
  }
  abre_con_la_otra();
  LOGROS_SIN_GUARDAR = true;
  audio::reproduzco_efecto(audio::sound_logro);
  muestra_escena();
  if (numero == puertas::CODIGO_MAESTRO) {
    mensajes::muestro(id_mensaje::cod_maestro);
    paro_al_activo();
  }
  return true;
}
