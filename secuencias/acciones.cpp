#include "secuencias/acciones.hpp"

#include "motor/audio.hpp"
#include "motor/pasos.hpp"
#include "mundo/jugadores.hpp"

namespace animacion {

// Until they are drawn, each bool sequence is one pass: whatever closes the window or asks to
// quit by then cuts it short.
bool coloco_pilas(id_articulo) { return pasos::sigue(); }
bool abro_lata_sardinas() { return pasos::sigue(); }
bool hago_nudo(id_articulo) { return pasos::sigue(); }
bool preparo_queso() { return pasos::sigue(); }
void examino_biberon() {}

bool cambio_disfraz(jugador& einstein, sprite_plus&) {
  if (!pasos::sigue()) return false;
  audio::reproduzco_cambio_disfraz(einstein.disfrazado);
  return pasos::sigue();
}

bool cavo_tierra(jugador& j, articulo&, bool) { return j.id != id_jugador::einstein && pasos::sigue(); }
bool reparo_tuberia(jugador&, articulo&, const articulo&, float) { return pasos::sigue(); }

void ver_vista_espejo(jugador&) {}
void ver_vista_iman_cuerda() {}

}  // namespace animacion
