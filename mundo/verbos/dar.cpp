// Giving: a dragged item released on another character.
#include "interfaz/mensajes.hpp"
#include "motor/sprite.hpp"
#include "mundo/articulos.hpp"
#include "mundo/jugadores.hpp"
#include "mundo/mochilas.hpp"
#include "mundo/verbos/reglas.hpp"

namespace {

// stand-in: prisoners who meet can exchange directly; not built yet.
bool intercambio_directo(const jugador&, const jugador&) { return false; }
// stand-in: exchanging through the grate of the observation room; not built yet.
bool pueden_intercambiar_por_la_reja(const jugador&, const jugador&) { return false; }

// Someone the dragged item may be given to, seen from the active character.
bool admite_entrega(const jugador& activo, const jugador& otro) {
  const bool los_dos_en_la_reja =
      activo.vista == id_vista::sala_observacion && otro.vista == id_vista::sala_observacion;
  return !los_dos_en_la_reja || intercambio_directo(activo, otro) ||
         pueden_intercambiar_por_la_reja(activo, otro);
}

}  // namespace

bool mochila::muestro_mensaje_dar() {
  const articulo* a = articulos::busca(articulo_en_uso);
  const jugador* activo = jugadores::jugador_activo();
  if (a == nullptr || activo == nullptr) return false;
  // The open can over the plate is about to be put down there, not given away.
  if (a->id == id_articulo::lata_sardinas_abierta && reglas::toca_el_pulsador(*a)) return false;
  for (const auto& [id, j] : jugadores::map_jugadores) {
    if (j == activo || !admite_entrega(*activo, *j) || !a->sprite->choca(j->sprite)) continue;
    mensajes::muestro_mensaje_flotante(id_mensaje::dar);
    return true;
  }
  mensajes::elimino_mensaje_flotante(id_mensaje::dar);
  return false;
}


bool mochila::check_doy_articulo() { return false; }       // stand-in
