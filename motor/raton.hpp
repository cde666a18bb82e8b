// The game's mouse cursor and where the pointer is.
#pragma once

#include <SFML/System/Vector2.hpp>
#include <SFML/Window/Cursor.hpp>
#include <optional>

// Made by raton::creo: building a cursor opens the display, which must wait for the window.
extern std::optional<sf::Cursor> CURSOR_RATON;

namespace raton {

void creo();
// Puts the game's cursor back on the window (after a system cursor was shown).
void restauro_cursor();
// Shows the system's hand (the mail link); restauro_cursor puts the game's back.
void muestro_mano();

// The pointer in window pixels; every hit test goes through here. The desktop is asked once
// and the answer kept until olvido_posicion: asking is a round trip to the display server,
// and every object of the scene asks on every frame.
sf::Vector2i posicion_ventana();
// Forgets the kept answer: called whenever events are read and after each frame is shown,
// so the pointer is fresh on every pass of every loop.
void olvido_posicion();
// The pointer in world coordinates, mapped through the camera.
sf::Vector2<float> coordenadas();
// The same point in the 320 by 200 interface space.
sf::Vector2<float> coordenadas_interfaz();
void posiciono(const sf::Vector2<float>& p);
void print_coordenadas();

// Tests put the pointer here instead of asking the desktop.
extern std::optional<sf::Vector2i> POSICION_PRUEBA;
// Where the left button went down, which stands for the pointer until the next move or
// release is read: a click is handled where it was made even when the frame that reads it
// comes after the pointer has moved on.
extern std::optional<sf::Vector2i> PULSACION;

}  // namespace raton
