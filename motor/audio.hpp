// Sound effects, music and room ambience.
#pragma once

#include <SFML/Audio/Music.hpp>
#include <SFML/Audio/Sound.hpp>
#include <SFML/Audio/SoundBuffer.hpp>
#include <functional>

enum class id_jugador : int;

namespace audio {
extern sf::Sound sound_cortina_cierre;
extern sf::Sound sound_cortina_apertura;
extern sf::Music musica_1;
extern sf::Sound sound_coger;       // an item goes into a backpack
extern sf::Sound sound_llave_paso;  // the water valve turns
extern sf::Sound sound_logro;       // success: a step of the puzzle is done
extern sf::Sound sound_rejas_pulsador;  // the plate's gates rising or falling
// The one sound of the room doors, given the opening or the closing buffer before each play.
extern sf::Sound sonido_puerta;
extern sf::SoundBuffer buffer_abrir_puerta;
extern sf::SoundBuffer buffer_cerrar_puerta;
extern sf::Sound sound_silbido_reparacion;  // whistled through a pipe repair; its caller stops it

void cargo();      // stand-in: no sounds yet
void actualizo();  // stand-in: nothing plays yet
void reproduzco_efecto(sf::Sound& s);  // stand-in: plays nothing
// Tests listen here: told of every effect played (empty: nobody listens).
extern std::function<void(const sf::Sound&)> EFECTO_PRUEBA;
// A door opening (true) or closing (false).
// stand-in: goes through reproduzco_efecto until the sounds exist; the real one leaves the
// music playing.
void reproduzco_puerta(bool abre);
void detengo_rejas_pulsador();  // the pressure plate's gate sound
void detengo_goteo();
void detengo_grillos();
void detengo_ambiente_interior(bool pausa);
void detengo_correteo_rata();
void detengo_aire();
// One indoor step of that character; the flag picks the alternate sound.
void reproduzco_pisada_suelo(id_jugador j, bool alterna);  // stand-in: silent
void detengo_pisada_suelo(id_jugador j);                     // stand-in: silent
// The footsteps in the well shaft: started while true, stopped when false.
void actualizo_pasos_pozo(bool andando);  // stand-in: silent
// The guard on the toilet: kept going while true, stopped when false.
void actualizo_vater(bool sonando);  // stand-in: silent
}
