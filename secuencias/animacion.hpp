// Scripted sequences, and the shared ways a blocking loop reads events and waits.
#pragma once

#include <SFML/System/Time.hpp>
#include <SFML/Window/Event.hpp>

class dibujable;
class rata;

namespace animacion {

// Pieces of the introduction; all null or false outside it.
extern dibujable* platillo_inicio;
extern dibujable* cielo_inicio;
extern dibujable* einstein_inicio;
extern dibujable* titulo_inicio;
extern dibujable* creditos_inicio;  // non-null: the wait is strict and the mail link works
extern bool clic_correo_pulsado;

// Drains the waiting events; a close requests the exit. Whether the window is still open.
bool procesa_eventos();

// Waits, after a minimum time, until a key or the left button is pressed and released,
// drawing the scene and keeping the game clock and sounds going; with a rat, it patrols.
void espera_tecla_o_clic(sf::Time minimo);
void espera_tecla_o_clic(sf::Time minimo, rata* r);

// The credits' mail link; true when it used the event.
bool procesa_clic_correo(const sf::Event& e, dibujable* creditos, bool& pulsado);  // stand-in
void actualiza_ovni_inicio();  // stand-in

// The two notice screens and the introduction; false when the window was closed.
bool advertencia();  // stand-in: shows nothing
bool critica();      // stand-in: shows nothing
bool inicio();       // stand-in: only puts the camera on the active character

// The boarding call and the ending, once the three are out.
bool aviso_embarque();  // stand-in: shows nothing; false when the window was closed or an exit is pending
void final();           // stand-in: shows nothing

}  // namespace animacion
