/*
 * Runs the interface's clickable sprites and the bar made from them: menu, mission and the three
 * prisoners. Each button's run works out whether the mouse is over it, sets the animation and, on
 * a click, calls a static callback if one has been set. The click and drag state is global, so a
 * button that handles a click may have to clear it for the rest. The creo functions build the
 * objects and insert them into ESCENA.
 */
#include "interfaz/botones.hpp"

#include <SFML/Graphics/Color.hpp>

#include "motor/espera.hpp"
#include "motor/globales.hpp"
#include "motor/raton.hpp"
#include "motor/texturas.hpp"
#include "motor/video.hpp"

namespace {

std::unique_ptr<sprite_plus> sprite_de_interfaz(const struct_textura& t) {
  auto s = std::make_unique<sprite_plus>(t);
  s->interfaz = true;
  s->set_origen_0();
  return s;
}

// About half brightness and 43% opacity, for a button without a disabled image of its own.
const sf::Color TINTE_DESACTIVADO(128, 128, 128, 110);

}  // namespace

boton::boton(const struct_textura& t) { inicializo(t); }

boton::boton(const struct_textura& t, const struct_textura& desactivado) {
  inicializo(t);
  sprite_desactivado = sprite_de_interfaz(desactivado);
}

void boton::inicializo(const struct_textura& t) {
  interfaz = true;
  sprite = sprite_de_interfaz(t);
  // No frame time until set_animacion_continua gives it one.
  sprite->periodo_frame = 0.f;
}

void boton::dibuja() {
  if (activo) return sprite->dibuja();
  if (sprite_desactivado) return sprite_desactivado->dibuja();
  // The sprite may already carry a colour, so it is put back after the grey draw.
  const sf::Color antes = sprite->sprite.getColor();
  sprite->set_color(TINTE_DESACTIVADO);
  sprite->dibuja();
  sprite->set_color(antes);
}

// forzado can only add to the hover: when it is false the mouse is still tested. The mode has to
// be chosen before the sprite runs, and a button that is not hovered, is inactive or is hidden
// goes back to its first state on every call.
void boton::run(bool forzado) {
  if ((forzado || raton_encima()) && !ARRASTRANDO_SPRITE && sprite->visible && activo)
    sprite->modo_animacion = animacion_continua ? 3 : 1;
  else
    reinicia_animacion();
  sprite->run();
}

void boton::set_origen_0() { sprite->set_origen_0(); }
void boton::set_origen_centro() { sprite->set_origen_centro(); }

void boton::set_posicion(float x, float y) {
  sprite->set_posicion(x, y);
  // The disabled image follows, so the button does not jump when it is switched off.
  if (sprite_desactivado) sprite_desactivado->set_posicion(x, y);
}

void boton::set_posicion(posicion_ventana anclaje) {
  sprite->set_posicion(anclaje);
  if (sprite_desactivado) sprite_desactivado->set_posicion(anclaje);
}

void boton::suma_posicion(float dx, float dy) { sprite->suma_posicion(dx, dy); }

void boton::set_animacion_continua(bool si) {
  animacion_continua = si;
  sprite->periodo_frame = TIEMPO_FRAME_BOTON;
}

void boton::reinicia_animacion() {
  sprite->reinicia_animacion();
  sprite->modo_animacion = 0;
}

bool boton::raton_encima() {
  return prueba_por_limites ? contiene_pixel(raton::posicion_ventana()) : sprite->raton_encima();
}

// The pixel is converted through the interface view, so the test holds at any window size. Right
// and bottom edges are excluded: with left 10 and width 20, x = 30 is already outside, and two
// touching buttons cannot both claim a point.
bool boton::contiene_pixel(sf::Vector2i pixel) const {
  if (!sprite->visible) return false;
  const sf::Vector2f p = WINDOW.mapPixelToCoords(pixel, VISTA_INTERFAZ);
  const sf::FloatRect r = sprite->sprite.getGlobalBounds();
  return p.x >= r.left && p.x < r.left + r.width && p.y >= r.top && p.y < r.top + r.height;
}

// Only reads the click; the caller clears it if nothing else should react to it.
bool boton::clic_izdo() { return CLIC_IZDO && raton_encima(); }

// --- The bottom bar ---------------------------------------------------------------------------

namespace {

constexpr int CAPA_BARRA = 10000;

// A bar button: hovered over its rectangle, its origin at its centre.
void en_la_barra(boton& b, float x, float y) {
  b.prueba_por_limites = true;
  b.set_origen_centro();
  b.set_posicion(x, y);
}

}  // namespace

boton_menu::boton_menu() : boton_interior(std::make_unique<boton>(texturas::boton_menu)) {
  interfaz = true;
  en_la_barra(*boton_interior, 307.f, 187.5f);
}

void boton_menu::dibuja() { boton_interior->dibuja(); }

void boton_menu::run() {
  boton_interior->run();
  if (ARRASTRANDO_SPRITE || !boton_interior->clic_izdo()) return;
  // Cleared before the callback, so that whatever it opens does not take the same click as its
  // own.
  CLIC_IZDO = SUELTO_BOTON_IZDO = false;
  if (ABRE_MENU) ABRE_MENU();
}

std::function<void()> boton_menu::ABRE_MENU;

boton_menu* boton_menu_juego::btn_juego = nullptr;

void boton_menu_juego::creo() {
  // Built on the first call and kept until the program ends, so the scene must not delete it.
  static boton_menu unico;
  btn_juego = &unico;
  ESCENA.inserta(btn_juego, CAPA_BARRA);
}

// --- The mission button ------------------------------------------------------------------------

std::function<void()> boton_mision_juego::ABRE_INFORME;

namespace {
boton_mision_juego* mision = nullptr;
}

boton_mision_juego::boton_mision_juego() : boton(texturas::boton_mision), rotulo(texturas::msj_boton_mision) {
  en_la_barra(*this, 178.f, 187.5f);
  rotulo.interfaz = true;
  rotulo.iluminable = false;
  rotulo.set_origen_centro();
  rotulo.set_posicion(178.f, 167.f);
}

void boton_mision_juego::dibuja() {
  boton::dibuja();
  if (muestra_rotulo) rotulo.dibuja();
}

void boton_mision_juego::run() {
  // Reset before the early return; otherwise a button hidden while hovered would keep its label.
  muestra_rotulo = false;
  if (!sprite->visible || !animacion::sigue_abierta()) return;
  // Asking for the focus is a round trip to the display server: only when it matters.
  const bool encima = !ARRASTRANDO_SPRITE && raton_encima() && video::tiene_foco();
  muestra_rotulo = encima;
  boton::run(encima);
  if (!encima || !CLIC_IZDO) return;
  // The label goes before the callback runs, so it is not left showing over what that opens.
  muestra_rotulo = false;
  CLIC_IZDO = SUELTO_BOTON_IZDO = false;
  if (ABRE_INFORME) ABRE_INFORME();
}

void boton_mision_juego::creo() {
  static boton_mision_juego unico;
  mision = &unico;
  ESCENA.inserta(mision, CAPA_BARRA);
}

boton_mision_juego* boton_mision_juego::instancia() { return mision; }

// --- The character buttons ---------------------------------------------------------------------

namespace {

// The prisoners in the bar's order, with their button's place.
struct boton_preso {
  id_jugador quien;
  // A pointer to member, so that one loop can fill, find and run the three separate unique_ptr
  // fields.
  std::unique_ptr<boton> botones_jugadores::*miembro;
  const struct_textura* normal;
  const struct_textura* apagado;
  float x;
};

const boton_preso PRESOS[] = {
    {id_jugador(1), &botones_jugadores::boton_einstein, &texturas::boton_einstein, &texturas::boton_einstein_off, 83.f},
    {id_jugador(2), &botones_jugadores::boton_melonia, &texturas::boton_melonia, &texturas::boton_melonia_off, 103.f},
    {id_jugador(3), &botones_jugadores::boton_pistacho, &texturas::boton_pistacho, &texturas::boton_pistacho_off, 123.f},
};
constexpr float Y_PRESOS = 175.f;

}  // namespace

botones_jugadores::botones_jugadores() {
  for (const boton_preso& p : PRESOS) {
    auto b = std::make_unique<boton>(*p.normal, *p.apagado);
    b->prueba_por_limites = true;
    // Both images keep their origin at 0, so the same position lines them up.
    b->set_posicion(p.x, Y_PRESOS);
    ESCENA.inserta(b.get(), CAPA_BARRA);
    // Moving the unique_ptr leaves the button at the same address, so the pointer just given to
    // the scene stays valid.
    this->*p.miembro = std::move(b);
  }
}

// Gives null for a player without a button, such as id 0; callers must check.
boton* botones_jugadores::de(id_jugador j) {
  for (const boton_preso& p : PRESOS)
    if (p.quien == j) return (this->*p.miembro).get();
  return nullptr;
}

void botones_jugadores::run() {
  for (const boton_preso& p : PRESOS) {
    boton& b = *(this->*p.miembro);
    if (!b.activo || !b.clic_izdo()) continue;
    if (botones_players::CAMBIA_JUGADOR) botones_players::CAMBIA_JUGADOR(p.quien);
    // One click changes player at most once, and nothing of this object is touched after the
    // callback.
    return;
  }
}

std::unique_ptr<botones_jugadores> botones_players::btn_jugs;
std::function<void(id_jugador)> botones_players::CAMBIA_JUGADOR;

void botones_players::creo() {
  // The old buttons must leave the scene before the assignment below destroys them, or it would
  // hold dangling pointers.
  if (btn_jugs) {
    ESCENA.elimina(btn_jugs.get());
    for (const boton_preso& p : PRESOS) ESCENA.elimina(btn_jugs->de(p.quien));
  }
  btn_jugs = std::make_unique<botones_jugadores>();
  // Has to follow the assignment, because it reaches the button through btn_jugs. Player 1's
  // button starts switched off and ignores clicks.
  desactivo_boton(id_jugador(1));
  ESCENA.inserta(btn_jugs.get(), 0);
}

namespace {
// Does nothing before creo or for a player without a button, so callers need no check.
void pon_activo(id_jugador j, bool si) {
  if (!botones_players::btn_jugs) return;
  if (boton* b = botones_players::btn_jugs->de(j)) b->activo = si;
}
}  // namespace

void botones_players::activo_boton(id_jugador j) { pon_activo(j, true); }
void botones_players::desactivo_boton(id_jugador j) { pon_activo(j, false); }
