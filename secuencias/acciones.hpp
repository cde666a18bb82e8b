// The sequences of what the drop rules do with an item: close-ups of the combinations, the
// fixtures worked with an item, digging, the pipe repair and the views out of the window.
// Each bool tells whether it ran to its end (false when the window was closed or an exit was
// asked for).
#pragma once

#include <span>

namespace sf {
class Texture;
}
class jugador;
class articulo;
class puerta;
class sprite_plus;
enum class id_articulo : int;

namespace animacion {

// Close-ups of the combinations, filling the window on white; the id is what the combination
// makes. reproduzco_primer_plano plays one row of a close-up sheet, a frame per time given,
// each frame alto pixels high.
bool reproduzco_primer_plano(const sf::Texture& hoja, int fila, std::span<const int> ms, int alto);
bool coloco_pilas(id_articulo resultado);  // row 1 for the remote
bool abro_lata_sardinas();
bool hago_nudo(id_articulo resultado);  // row 1 for the rope onto the magnet
bool preparo_queso();
// The magnifier over the baby bottle, then a wait for a key or a click; the game clock stands
// still meanwhile and is left as it was.
void examino_biberon();

// einstein puts on the suit hanging in the cabinet, or takes off the one he wears.
// false when cut short; the suit in the cabinet shows as it did before, whatever happened.
bool cambio_disfraz(jugador& einstein, sprite_plus& traje);

// Fixtures worked with an item.
// The coin paid into the water machine, and the bottle dropping into its tray.
bool pago_agua(jugador& j, const articulo& maquina);
void cae_botella_del_dispensador(articulo& agua);
// The remote pressed at the television, or a coin fed to the arcade; only einstein disguised
// is drawn at it, anyone else is done at once.
bool uso_aparato(jugador& j, id_articulo aparato);
// The key turned in the front door's lock, or a grating unscrewed.
bool uso_herramienta_en_acceso(jugador& j, const puerta& p);

// Digging the earth heap away, from its left or right; never einstein.
bool cavo_tierra(jugador& j, articulo& tierra, bool desde_la_izquierda);
// einstein fits the spare section into the broken pipe, from a ladder set up at x.
bool reparo_tuberia(jugador& j, articulo& roto, const articulo& tubo, float x);

// Looking out of the window with the mirror, and fishing the screwdriver up with the magnet.
// Both move the game camera and keep the game clock running; the magnet view ends in
// melonia's cell with the screwdriver gone from the ground outside.
void ver_vista_espejo(jugador& j);
void ver_vista_iman_cuerda();

}  // namespace animacion
