#include "secuencias/acciones.hpp"

#include "motor/audio.hpp"
#include "motor/pasos.hpp"
#include "mundo/jugadores.hpp"

namespace animacion {

// Until they are drawn, each bool sequence is one pass: whatever closes the window or asks to
// quit by then cuts it short.
bool cambio_disfraz(jugador& einstein, sprite_plus&) {
  if (!pasos::sigue()) return false;
  audio::reproduzco_cambio_disfraz(einstein.disfrazado);
  return pasos::sigue();
}

bool pago_agua(jugador&, const articulo&) { return pasos::sigue(); }
void cae_botella_del_dispensador(articulo&) {}
bool uso_aparato(jugador&, id_articulo) { return pasos::sigue(); }
bool uso_herramienta_en_acceso(jugador&, const puerta&) { return pasos::sigue(); }

bool cavo_tierra(jugador& j, articulo&, bool) { return j.id != id_jugador::einstein && pasos::sigue(); }
bool reparo_tuberia(jugador&, articulo&, const articulo&, float) { return pasos::sigue(); }

void ver_vista_espejo(jugador&) {}
void ver_vista_iman_cuerda() {}

}  // namespace animacion
