// Handing items over: one prisoner to another, and a guard taking what he was given; the
// guards' own gestures when spoken to.
#pragma once

#include <SFML/Graphics/Sprite.hpp>

class jugador;
class articulo;
enum class id_articulo : int;

namespace animacion {

// The giver hands the item to the receiver, face to face or through the grate of the
// observation room; false when it was cut short.
bool entrego_objeto(jugador& da, jugador& recibe, const articulo& a, bool por_la_reja);
// The guard takes the DVD, or drinks the water for any other item; false when it was cut short.
bool soldado_recibe_objeto(jugador& vigilante, id_articulo id);

// A guard spoken to turns his head toward the prisoner, to his right or his left, and is left
// shown or hidden as he was; false when it was cut short.
bool vigilante_se_vuelve(jugador& vigilante, bool a_la_derecha);
// The prisoner crouches and puts the open can down on the pressure plate for the cat; false
// when it was cut short.
bool dejo_sardinas(jugador& j, const sf::Sprite& lata);

}  // namespace animacion
