// Handing items over: one prisoner to another, and a guard taking what he was given.
#pragma once

class jugador;
class articulo;
enum class id_articulo : int;

namespace animacion {

// The giver hands the item to the receiver, face to face or through the grate of the
// observation room; false when it was cut short.
bool entrego_objeto(jugador& da, jugador& recibe, const articulo& a, bool por_la_reja);  // stand-in: no gesture
// The guard takes the DVD, or drinks the water for any other item; false when it was cut short.
bool soldado_recibe_objeto(jugador& vigilante, id_articulo id);  // stand-in: no gesture

}  // namespace animacion
