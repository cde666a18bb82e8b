// Sound effects, music and room ambience. Every sound is decoded from the pack once at start-up
// (the keypad tones and the television click are made from their formulas) and then played
// through the operations below, one per game event.
#pragma once

#include <SFML/Audio/Music.hpp>
#include <SFML/Audio/Sound.hpp>
#include <SFML/Audio/SoundBuffer.hpp>
#include <SFML/System/Time.hpp>
#include <cstddef>
#include <functional>
#include <string_view>
#include <vector>

#include "motor/catalogo_sonidos.hpp"

enum class id_jugador : int;
class sprite_plus;

namespace audio {

// The effects the whole game plays through reproduzco_efecto.
extern sf::Sound sound_explosion;
extern sf::Sound sound_muere;
extern sf::Sound sound_game_over;
extern sf::Sound sound_ovni;
extern sf::Sound sound_logro;  // success: a step of the puzzle is done
extern sf::Sound sound_coger;  // an item goes into a backpack
extern sf::Sound sound_error;  // a refusal
extern sf::Sound sound_romper_espejo;
extern sf::Sound sound_abrir_bote;
extern sf::Sound sound_cortina_cierre;
extern sf::Sound sound_cortina_apertura;
extern sf::Sound sound_pasos_escaleras;
extern sf::Sound sound_llave_paso;          // the water valve turns
extern sf::Sound sound_silbido_reparacion;  // whistled through a pipe repair; its caller stops it
extern sf::Sound sound_muere_mosca;
extern sf::Sound sound_muere_rata;
extern sf::Sound sound_rejas_pulsador;  // the plate's gates rising or falling
extern sf::Sound sound_miau;
extern sf::Sound sound_terminal;
extern sf::Sound sound_celebracion;
// The wind of the mirror sequence, on the dark rooms' air.
extern sf::Sound sonido_viento_espejo;
// The one sound of the doors and the furniture, given the opening or the closing file's
// buffer before each play.
extern sf::Sound sonido_puerta;

extern sf::Music musica_1;  // streamed from a copy of its bytes that lives as long as the program
extern bool MUSICA_ON;      // the player wants music; off at every start
// The notices of the music switch, centred on the screen; owned here.
extern sprite_plus* txt_musica_on;
extern sprite_plus* txt_musica_off;

inline constexpr std::string_view TXT_ERROR_ABRIR_ARCHIVO_SONIDO = "Error al cargar el sonido ";
inline constexpr std::string_view TXT_ERROR_ABRIR_ARCHIVO_MUSICA = "Error al cargar la música ";
inline constexpr std::string_view TECLAS_DTMF = "123456789*0#";  // the keypad's keys in tone order

// Decodes every entry of the catalogue in its order after making the tones and the click,
// then makes the music notices (which need the textures). A file that does not decode prints
// its line on standard output and stays silent; a missing one throws "Falta el recurso: ".
void cargo();
// The decoded file (empty when it did not decode) and the sound it was loaded into; a file
// shared by several sounds answers the first of them.
const sf::SoundBuffer& buffer(id_sonido id);
sf::Sound& sonido(id_sonido id);

// The tones and the click as their formulas make them, 44 100 samples a second.
std::vector<sf::Int16> muestras_tono(std::size_t k);  // k: the key's place in TECLAS_DTMF
std::vector<sf::Int16> muestras_clic_tv();
const sf::SoundBuffer& buffer_tecla(std::size_t k);
const sf::SoundBuffer& buffer_clic_tv();
const sf::Sound& sonido_teclas();  // the one sound every key's tone plays on

// Plays an effect from its start, pausing the music until it ends; success and refusal also
// silence the crickets and the air.
void reproduzco_efecto(sf::Sound& s);
// Tests listen here: told of every effect and one-off sound played (not of steps, drips,
// tones or loops). Empty: nobody listens.
extern std::function<void(const sf::Sound&)> EFECTO_PRUEBA;

void reproduzco_risas();
void detengo_risas();
// Drop i (0 to 2) lands; with the other two sounding, all three are quieter.
void reproduzco_gota(unsigned i);
void detengo_goteo();
// The keypad tone of a key; a new key cuts the previous tone. Unknown keys are silent.
void reproduzco_tecla(char c);
void reproduzco_clic_tv();
// The telephone call; the answer is how long it lasts (6.2 s when it could not be loaded,
// and then nothing plays).
sf::Time reproduzco_llamada_telefono();
void detengo_llamada_telefono();
// The footsteps in the well shaft: started while true, stopped when false.
void actualizo_pasos_pozo(bool andando);
void reproduzco_cuerda();
void reproduzco_enganche_iman();
void detengo_cuerda();  // the rope and the magnet
// The title's beam: its pitch follows a (0 to 1) and its loudness v.
void actualizo_haz_titulo(float a, float v);
void detengo_haz_titulo();
void reproduzco_pulso_titulo();
void detengo_pulso_titulo();
void reproduzco_cambio_disfraz(bool quita);
// A door opening (true) or closing (false); it leaves the music playing.
void reproduzco_puerta(bool abre);
void reproduzco_golpe_seco();
void reproduzco_estallido_personaje();
void detengo_estallido_personaje();
void reproduzco_aletazo_murcielago();
void detengo_aletazo_murcielago();
void reproduzco_acordeon_caida_pozo();
void reproduzco_botella_dispensador();
void reproduzco_mordisco_rata();
void reproduzco_palada_tierra();
// One indoor step of that character on its own sound, so that two characters' steps overlap;
// the flag picks the other foot.
void reproduzco_pisada_suelo(id_jugador j, bool alterna);
void detengo_pisada_suelo(id_jugador j);
const sf::Sound* pisada_suelo(id_jugador j);  // null before that character's first step
void reproduzco_pisada_campo(bool alterna);
void reproduzco_grillos_inicio();  // loud, for the introduction
void reproduzco_grillos();
void ajusto_volumen_grillos(float f);  // f of the usual loudness, held to 0 to 1
void detengo_grillos();                // and back to the usual loudness
void detengo_aire();
void detengo_rejas_pulsador();

// --- Music and room ambience -----------------------------------------------------------------

// Once a frame: starts, pauses and stops each room's loop from the camera's view and the
// game's state, then lets the music play when nothing holds it back.
void actualizo();
// Switches the music, showing its notice over the dimmed scene for a second.
void musica_on_off();
bool hay_efecto_sonando();  // an effect that holds the music back is playing
// The toilet guard: while true, his sound again 0.75 s after each end; false stops it.
void actualizo_vater(bool sonando);
// Stops the indoor loops; the church and the muzak only pause when pausa is set.
void detengo_ambiente_interior(bool pausa);
void detengo_correteo_rata();

}  // namespace audio
