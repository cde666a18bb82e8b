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


}  // namespace animacion
