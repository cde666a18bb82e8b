// The one reader of window events used by the main loop and every blocking loop.
#pragma once

#include <SFML/Window/Event.hpp>
#include <functional>

// Takes one waiting event into e; false when none is waiting. Keeps the arrow flags, and
// while an exit is pending throws away everything but a close. Never blocks.
bool leo_evento_ventana(sf::Event& e);

namespace eventos {

// A left-button event of that type (MouseButtonPressed or MouseButtonReleased).
bool es_boton_izdo(const sf::Event& e, sf::Event::EventType tipo);

// The main loop's reading of one frame: as leo_evento_ventana, but a left-button release that
// follows a left press of the same frame is kept back for the next read, so the frame's
// handlers see the press. A touchpad tap brings both at once and would otherwise be lost.
// pulsado starts false each frame.
bool lee_evento_fotograma(sf::Event& e, bool& pulsado);

// The mouse as the main loop reads it: a left press sets CLIC_IZDO; a left release sets
// SUELTO_BOTON_IZDO, clears CLIC_IZDO and puts the game's cursor back; another button's
// release clears SUELTO_BOTON_IZDO.
void atiende_raton(const sf::Event& e);

// Tests feed events through here: while it is set it is asked instead of the window, whose
// own events wait. It returns false when it has nothing (yet): a loop that is reading stops
// there, and asks again on its next pass.
extern std::function<bool(sf::Event&)> FUENTE_PRUEBA;

// A command key acts once per press: with key repeat a held key sends more presses, which would
// queue the command. The handled key is remembered until its release or a focus loss, whichever
// loop reads them. True for a fresh press of k, which is then remembered.
bool atiende_tecla(sf::Keyboard::Key k);
// A press of the remembered key: a repeat of a press already handled.
bool es_repeticion(const sf::Event& e);

}  // namespace eventos
