// The UFO's beam, shared by the introduction and the ending.
#pragma once

#include <SFML/System/Time.hpp>
#include <functional>

class sprite_plus;

namespace animacion {

// The two uses of the beam: setting einstein down in the introduction, taking the three
// prisoners away in the ending.
enum class uso_haz : int { en_inicio = 0, en_final = 1 };

// The beam from the UFO to the ground for 2.32 s; in the ending the three prisoners vanish into
// it at 1.2 s with the blast. False when cut short by a close or an exit request.
bool emite_haz_de_luz(sprite_plus& ovni, uso_haz uso);

// The introduction's clock: the time now. Tests put their own.
extern std::function<sf::Time()> RELOJ_INICIO;

}  // namespace animacion
