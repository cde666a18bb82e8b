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

// After the introduction: the mission report, then play with einstein in view 25.
void comienza_juego();

// The mission report, from the bar's mission button and at the start of play: its pages and
// buttons on black, until the button back to the game, a close or an exit request.
void muestra_informe_mision();
// The option menu's credits window, closed by a click off its mail link.
void muestra_creditos_menu();

// Once the three are out: the boarding call, the celebration and the walk to the UFO stop
// (false when cut short by a close or an exit request), and the ending, the UFO taking the
// three away.
bool aviso_embarque();
void final();

// The gesture of taking an item from a room; false when it was cut short.
bool recojo_objeto(jugador& j, articulo& a);
// The crouch of the figure sprite, down or up, mirrored when facing right, with the held
// item following the hand and the light on it (else on luz, else plain).
bool flexion(jugador& j, sf::Sprite& figura, bool agacha, bool espejo, sf::Sprite* sostenido,
             std::optional<sf::Vector2f> luz);
// Cell n of a character row of the crouch sheet.
sf::Rect<int> cuadro_sardinas(int fila, int n);

// The fixtures' own actions.
// The stone pushed aside, the cage opened and the mirror broken open their fixture at a pose
// of the gesture, which stays open if the gesture is cut after it.
void muevo_piedra(jugador& j, articulo& piedra);
void abro_jaula(jugador& j);
void rompo_espejo(jugador& j);
// melonia or pistacho pulls the lace out of the slipper; false when cut short.
bool saco_cordon(jugador& j, const articulo& zapatilla);
// A furniture door swinging open or shut over its contents.
bool giro_puerta_mueble(sprite_plus& puerta, int capa, std::span<sprite_plus* const> contenido,
                        const std::array<sf::Vector2<int>, 4>& aperturas,
                        bool abre);
// The item's picture, already where it will stand on the cupboard's shelf, put there by hand.
bool guardo_en_armario(jugador& j, sf::Sprite articulo, unsigned long estante, int capa);
// The lid flies off the birthday jar and lands beside it, uncovering the coins.
bool quito_tapa_bote(articulo& bote);
// einstein pulls the handle of a closed stairwell door; false when cut short.
bool tirador_escaleras(jugador& j, const sprite_plus& tirador);
// The cactus pricks the character who touched it, who then steps back from it.
void pinchazo_cactus(jugador& j);

// The character at the landing telephone lifts the receiver, dials on the keypad and puts the
// receiver back: the number dialled, or -1 when the keypad was dismissed or any of the three
// was cut short.
int marcar_telefono(jugador& j);
// The UFO crossing over the landing, called up by telephone.
void ovni_rellano();

}  // namespace animacion
