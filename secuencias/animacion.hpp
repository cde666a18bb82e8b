// Scripted sequences.
#pragma once

#include <SFML/Graphics/Rect.hpp>
#include <SFML/Graphics/Sprite.hpp>
#include <SFML/System/Time.hpp>
#include <SFML/System/Vector2.hpp>
#include <array>
#include <optional>
#include <span>

#include "motor/espera.hpp"

class dibujable;
class rata;
class jugador;
class articulo;
class sprite_plus;

namespace animacion {

// The wait of a message shown after a rat's kill, with the rat patrolling meanwhile.
void espera_tecla_o_clic(sf::Time minimo, rata* r);

// The two notice screens, each until a key or a click, and the introduction of a new game,
// which ends with the start of play unless the window was closed or an exit requested.
void advertencia();
void critica();
void inicio();

// The title built out of the UFO's light and the credits fading in below it; each stays in the
// scene until the introduction cleans up. False when cut short.
bool muestra_titulo();    // stand-in: shows nothing
bool muestra_creditos();  // stand-in: shows nothing
// After the introduction: the mission report, then play with einstein in view 25.
void comienza_juego();  // stand-in: no report, only the start of play

// The mission report, from the bar's mission button.
void muestra_informe_mision();  // stand-in: shows nothing
// The option menu's credits window, closed by a click.
void muestra_creditos_menu();

// The boarding call and the ending, once the three are out.
bool aviso_embarque();  // stand-in: shows nothing; false when the window was closed or an exit is pending
void final();           // stand-in: shows nothing

// The gesture of taking an item from a room; false when it was cut short.
bool recojo_objeto(jugador& j, articulo& a);
// The crouch of the figure sprite, down or up, mirrored when facing right, with the held
// item following the hand and the light on it (else on luz, else plain).
bool flexion(jugador& j, sf::Sprite& figura, bool agacha, bool espejo, sf::Sprite* sostenido,
             std::optional<sf::Vector2f> luz);
// Cell n of a character row of the crouch sheet.
sf::Rect<int> cuadro_sardinas(int fila, int n);

// The fixtures' own actions.
void muevo_piedra(jugador& j, articulo& piedra);  // stand-in: the stone opens at once
void abro_jaula(jugador& j);                      // stand-in: the cage opens at once
void rompo_espejo(jugador& j);                    // stand-in: the mirror breaks at once
bool saco_cordon(jugador& j, const articulo& zapatilla);  // stand-in: no gesture
// A furniture door swinging open or shut over its contents.
bool giro_puerta_mueble(sprite_plus& puerta, int capa, std::span<sprite_plus* const> contenido,
                        const std::array<sf::Vector2<int>, 4>& aperturas,
                        bool abre);  // stand-in: no swing, only the door's sound
// The item's picture, already where it will stand on the cupboard's shelf, put there by hand.
bool guardo_en_armario(jugador& j, sf::Sprite articulo, unsigned long estante, int capa);  // stand-in: no gesture
bool quito_tapa_bote(articulo& bote);  // stand-in: no lid flies
// einstein pulls the handle of a closed stairwell door; false when cut short.
bool tirador_escaleras(jugador& j, const sprite_plus& tirador);  // stand-in: no gesture
// The cactus pricks the character who touched it.
void pinchazo_cactus(jugador& j);  // stand-in: no gesture

// The character at the landing telephone lifts the receiver and dials on the keypad: the
// number dialled, or -1 when the keypad was dismissed or the sequence cut short.
int marcar_telefono(jugador& j);  // stand-in: the keypad alone, no receiver lifted
// The UFO crossing over the landing, called up by telephone.
void ovni_rellano();

}  // namespace animacion
