// What a release of a dragged item does: the drop rules in their order, the combinations and
// the hints shown while dragging. The rules are members of mochila, acting for the active
// character on the dragged item; this header holds what the verbs share beyond them.
#pragma once

class articulo;
class puerta;
class mochila;
enum class id_articulo : int;
enum class id_jugador : int;
enum class id_mensaje : int;

namespace reglas {

// The item touches the pressure plate's picture.
bool toca_el_pulsador(const articulo& a);
// The first closed door, in id order, that this tool opens and that its picture touches.
puerta* puerta_para(const articulo& herramienta);
// The item's picture touches that item's, pixel by pixel; false when there is no such item.
bool toca(const articulo& a, id_articulo otro);
// The dragged lace meets another lace of its backpack in the bottom bar.
bool encuentra_otro_cordon(mochila& m, const articulo& cordon);
// melonia and pistacho: they dig, and they can hold the mirror out of the window.
bool puede_cavar(id_jugador j);

}  // namespace reglas
