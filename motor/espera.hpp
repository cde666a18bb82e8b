// How every blocking loop reads window events, and the shared wait for a key or a click.
#pragma once

#include <SFML/System/Time.hpp>
#include <SFML/Window/Event.hpp>
#include <functional>

class dibujable;
class sprite_plus;

namespace animacion {

// Pieces of the introduction; all null or false outside it.
extern sprite_plus* platillo_inicio;
extern dibujable* cielo_inicio;
extern dibujable* einstein_inicio;
extern dibujable* titulo_inicio;
extern dibujable* creditos_inicio;  // non-null: the wait is strict and the mail link works
extern bool clic_correo_pulsado;

// Set by the introduction, which the wait serves without knowing it: the credits' mail link
// (true when it used the event) and the UFO's step, run each pass while platillo_inicio is set.
extern std::function<bool(const sf::Event&)> CLIC_CORREO;
extern std::function<void()> PASO_OVNI_INICIO;

// Whether a blocking loop may go on: the window open and no exit pending.
bool sigue_abierta();

// Drains the waiting events; a close requests the exit. Whether the window is still open.
bool procesa_eventos();
// Reads every waiting event, going on past a close; a close requests the exit.
void descarta_eventos();

// Waits, after a minimum time, until a key or the left button is pressed and released,
// drawing the scene and keeping the game clock and sounds going.
void espera_tecla_o_clic(sf::Time minimo);
// The same, with one more step on every pass, on a time step capped at 0.05 s: something of
// the world that keeps moving during the wait.
void espera_tecla_o_clic(sf::Time minimo, const std::function<void()>& cada_pasada);

}  // namespace animacion
