// The mission report: a main page with buttons to three character sheets and back to the
// game, each sheet with a button back to the main page. Its decisions (which buttons a page
// shows, what a press and a release do, when the terminal sounds) are plain values here, so
// they can be worked out without a window; animacion::muestra_informe_mision carries them out.
#pragma once

#include <SFML/System/Vector2.hpp>
#include <array>
#include <functional>
#include <optional>
#include <span>

struct struct_textura;

namespace animacion {

// After the introduction: the report, then play with einstein standing in view 25, the game
// clock at zero and the scene shown again. Nothing when the window is closed or an exit is
// pending, before or after the report.
void comienza_juego();

namespace informe {

enum class pagina : int { principal, melonia, pistacho, einstein };

// The five buttons, in the order they are hit-tested.
enum class id_boton : int { ficha_melonia, ficha_pistacho, ficha_rescatador, volver_juego, volver };

struct boton_informe {
  id_boton id;
  const struct_textura* textura;
  sf::Vector2i tamano;     // of its picture: the hit rectangle
  sf::Vector2f posicion;   // top-left corner, interface space
  bool en_principal;       // shown on the main page; otherwise on every sheet
};

const std::array<boton_informe, 5>& botones();
// The buttons a page shows, in hit-test order.
std::span<const id_boton> activos(pagina p);
// Whether the interface point falls on the button's rectangle, right and bottom edges out.
bool contiene(id_boton b, sf::Vector2f punto);

// One showing of the report.
struct estado {
  pagina actual = pagina::principal;
  std::optional<pagina> anunciada;  // the page last announced with the terminal's sound
  std::optional<id_boton> pulsado;  // pressed and not yet released
  bool hecho = false;               // back to the game
};

// What the left button does, given which buttons of the page are under the pointer: the press
// remembers the first active one, the release carries out the remembered one when it is still
// under the pointer. True when the release acted, which ends the taking of events for the pass.
using bajo_puntero = std::function<bool(id_boton)>;
void pulsa(estado& e, const bajo_puntero& encima);
bool suelta(estado& e, const bajo_puntero& encima);
void pierde_foco(estado& e);  // the pressed button is forgotten
// True when the page shown has not been announced yet; it then counts as announced.
bool anuncia(estado& e);

// The sleep between passes.
inline constexpr int ESPERA_MS = 16;

}  // namespace informe
}  // namespace animacion
