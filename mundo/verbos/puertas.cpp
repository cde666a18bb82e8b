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
#include "secuencias/animacion.hpp"

namespace {

constexpr float TOLERANCIA_LLEGADA = 5.f;

bool lleva(id_articulo a) {
  const jugador* j = jugadores::jugador_activo();
  if (j == nullptr) return false;
  const auto m = mochilas::map_mochilas.find(j->id);
  return m != mochilas::map_mochilas.end() && m->second != nullptr && m->second->contiene(a);
}

void para_al_activo() {
  if (jugador* j = jugadores::jugador_activo()) j->sprite->moviendo_a_xy = false;
}

// The character stays where it stands, and the error sound and the message say why.
void rechaza(id_mensaje m) {
  para_al_activo();
  mensajes::muestro_rechazo(m);
}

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
  rechaza(id_mensaje::muy_oscuro);
  if (lleva(id_articulo::linterna_off)) mensajes::muestro(id_mensaje::linterna_sin_bateria);
  return false;
}

bool puerta::acceso_restringido() {
  if (!pide_disfraz(*this) || jugadores::esta_protegido()) return false;
  rechaza(id_mensaje::acceso_restringido);
  return true;
}

bool puerta::puerta_abre_fuera() {
  if (!abre_fuera) return false;
  rechaza(id_mensaje::abre_fuera);
  return true;
}

// The toilet door opens once the pipes are repaired and the water runs.
bool puerta::esta_water_roto() {
  std::cout << "Chequea si está water roto." << std::endl;
  if (id != id_puerta::frente_wc) return false;
  if (gotas::tuberias_reparadas()) {
    if (gotas::tuberia_abierta) return false;
    rechaza(id_mensaje::abre_agua);
    return true;
  }
  std::cout << "Las tuberías no están reparadas." << std::endl;
  rechaza(mensaje_rechazo);
  return true;
}

bool puerta::esta_vigilada() {
  if (!vigilada) return false;
  rechaza(mensaje_rechazo);
  return true;
}

// The tool is used by dragging it onto the door, not by walking there.
bool puerta::cerrada_con_llave() {
  if (herramienta == id_articulo::ninguno) return false;
  rechaza(mensaje_rechazo);
  return true;
}

bool puerta::cerrada_con_codigo() {
  if (!tiene_codigo) return false;
  para_al_activo();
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
    para_al_activo();
  }
  return true;
}
