/*
 * Works out and draws the idle gestures of the guards and the cat's eating loop, from clocks that
 * their run() methods advance. The functions in gestos turn seconds into a texture rectangle, a
 * cell or nothing. A guard's run() moves tiempo_gesto on while en_su_puesto() holds and clears it
 * otherwise; dibuja() repeats that test before dibuja_gesto() lays its pieces over the figure
 * through copia(). The cat's state hangs on lata->hecho: pongo_sardinas() sets it by way of
 * empiezo_a_comer(), and run() and dibuja() then switch to eating. The guard on the toilet is a
 * plain sprite that offers the talk message under the mouse.
 */
#include "mundo/vigilantes.hpp"

#include <SFML/Graphics/Texture.hpp>
#include <algorithm>
#include <cmath>

#include "interfaz/mensajes.hpp"
#include "motor/globales.hpp"
#include "motor/texturas.hpp"
#include "motor/video.hpp"
#include "motor/vistas.hpp"
#include "mundo/articulos.hpp"
#include "mundo/puertas.hpp"

// ---- The gestures' timing -----------------------------------------------------------------

namespace gestos {

namespace {

constexpr int ANCHO_PENSAMIENTO = 68;
constexpr int ALTO_PENSAMIENTO = 42;

sf::IntRect celda_pensamiento(int n) { return {ANCHO_PENSAMIENTO * n, 0, ANCHO_PENSAMIENTO, ALTO_PENSAMIENTO}; }

}  // namespace

// Each 2.5 s half: a pause (in the second half the bubble changes), the small circles rise,
// then the bubble itself, cell 0 in the first half and cell 1 in the second.
std::optional<sf::IntRect> pensamiento(float t) {
  const int h = t >= 2.5f ? 1 : 0;
  const float u = t - 2.5f * float(h);
  if (u < 0.55f) {
    const float v = u - 0.15f;
    // The first half shows nothing here. In the second, cell 2 shows from t = 2.65, cell 3 from
    // 2.70 to 2.80, then cell 2 again until 2.85.
    if (h != 1 || v < 0.f || v >= 0.2f) return std::nullopt;
    return celda_pensamiento(v >= 0.05f && v < 0.15f ? 3 : 2);
  }
  // Both strips end at row 42, the cell's height (34 + 8 and 27 + 15), which lets dibuja_gesto()
  // keep the bottom fixed by correcting for the top alone.
  if (u < 0.85f) return sf::IntRect(0, 34, ANCHO_PENSAMIENTO, 8);
  if (u < 1.15f) return sf::IntRect(0, 27, ANCHO_PENSAMIENTO, 15);
  return celda_pensamiento(h);
}

std::optional<int> paso_tv(float t) {
  if (t < 0.35f) return std::nullopt;
  // Nine steps of 0.18 s fill the cycle: 0.35 + 9 * 0.18 = 1.97. At t = 1.0 the step is int(3.6) =
  // 3. The cap at 8 keeps rounding at the very end from indexing past bocas.
  return std::min(8, int((t - 0.35f) / 0.18f));
}

sf::IntRect boca_tv(int paso, int ancho_celda) {
  return {8 + vigilante_tv::bocas[std::size_t(paso)] * ancho_celda, 14, 9, 4};
}

// Three steps share a bubble: 0 to 2 use the first, 3 to 5 the second, 6 to 8 the third.
sf::IntRect bocadillo_tv(int paso) { return {59 * (paso / 3), 0, 59, 25}; }

// Eight cells of 0.06 s after 1.8 s of rest.
std::optional<sf::IntRect> sed(float t) {
  if (t < 1.8f) return std::nullopt;
  // At t = 2.0 this is int(3.33) = 3, so the cell starts at x = 75.
  const int c = std::min(7, int((t - 1.8f) * 8.f / 0.48f));
  return sf::IntRect(25 * c, 0, 25, 54);
}

int cuadro_gato(float tiempo_comida) {
  // The remainder keeps the index inside secuencia whatever time is given: 0.45 s is entry 4, cell
  // 3, and 1.45 s comes round to entry 0.
  const int n = int(tiempo_comida / 0.1f) % int(gato_del_pulsador::secuencia.size());
  return gato_del_pulsador::secuencia[std::size_t(n)];
}

std::optional<sf::IntRect> ojo_banco(const sf::IntRect& cuadro) {
  if (cuadro.left == 0) return std::nullopt;
  return sf::IntRect(cuadro.left + 7, 15, 3, 3);
}

}  // namespace gestos

// ---- The guards -----------------------------------------------------------------------------

vigilante::vigilante(id_jugador id, sf::Vector2f puesto, float ciclo)
    : jugador(id, texturas::soldado), puesto(puesto), ciclo(ciclo) {}

bool vigilante::en_su_puesto() const {
  // The position is compared exactly, so a guard even a fraction of a pixel off his post does not
  // gesture.
  return visible && sprite->visible && vista == vistas::actual && !sprite->moviendo_a_xy &&
         sprite->get_posicion() == puesto;
}

void vigilante::run() {
  jugador::run();
  // Leaving the post clears the clock, so the gesture starts with its pause on his return. fmod
  // keeps the time below ciclo, the range the gestos functions are written for.
  tiempo_gesto = en_su_puesto() ? std::fmod(tiempo_gesto + DELTA_TIME, ciclo) : 0.f;
}

void vigilante::dibuja() {
  jugador::dibuja();
  if (en_su_puesto()) dibuja_gesto();
}

sf::Sprite vigilante::copia(const sf::Texture& t, const sf::IntRect& r, sf::Vector2f d) const {
  // Starting from a copy carries over the position and scale, so the piece follows the figure.
  // Moving the origin by d shifts the picture the opposite way: a negative d draws it further
  // right and down.
  sf::Sprite s = sprite->sprite;
  s.setTexture(t);
  s.setTextureRect(r);
  s.setOrigin(sprite->sprite.getOrigin() + d);
  return s;
}

vigilante_pc::vigilante_pc(sf::Vector2f puesto) : vigilante(id_jugador::vigilante_pc, puesto, gestos::CICLO_JEFE) {}

// The bubble hangs up and to the left of his head; only its lower rows show while the small
// circles rise, its bottom always in the same place.
void vigilante_pc::dibuja_gesto() const {
  const std::optional<sf::IntRect> r = gestos::pensamiento(tiempo_gesto);
  if (!r) return;
  // Taking the strip's top off the origin lowers a partial bubble by as much as was cut from it:
  // 28 for a whole cell, -6 for the strip from row 34.
  WINDOW.draw(copia(texturas::pensamiento_solitario.frente, *r, {47.f, 28.f - float(r->top)}));
}

vigilante_tv::vigilante_tv(sf::Vector2f puesto) : vigilante(id_jugador::vigilante_tv, puesto, gestos::CICLO_TV) {}

bool vigilante_tv::espera_tv() const {
  const articulo* tv = articulos::busca(id_articulo::tv);
  // The base test is called by its qualified name because the override of en_su_puesto() calls
  // this method; a virtual call would recurse without end. A television that is not found counts
  // as off.
  return vigilante::en_su_puesto() && (tv == nullptr || !tv->activado);
}

// The mouth over his face, and the speech bubble by his head.
void vigilante_tv::dibuja_gesto() const {
  const std::optional<int> k = gestos::paso_tv(tiempo_gesto);
  if (!k) return;
  const int celda = int(texturas::soldado_tv_enfadado.ancho_cuadro);
  // The offset is the patch's own place in its cell, (8, 14), so the mouth lands exactly over the
  // face.
  WINDOW.draw(copia(texturas::soldado_tv_enfadado.frente, gestos::boca_tv(*k, celda), {-8.f, -14.f}));
  sf::Sprite bocadillo = copia(texturas::bocadillo_soldado_tv.frente, gestos::bocadillo_tv(*k), {0.f, 0.f});
  // The bubble is placed by its own top-left corner, 19 left of and 80 above the guard's position,
  // not by the figure's origin.
  bocadillo.setOrigin(0.f, 0.f);
  bocadillo.setPosition(sprite->get_posicion() + sf::Vector2f(-19.f, -80.f));
  WINDOW.draw(bocadillo);
}

vigilante_sediento::vigilante_sediento(sf::Vector2f puesto)
    : vigilante(id_jugador::vigilante_sediento, puesto, gestos::CICLO_SED) {}

void vigilante_sediento::dibuja_gesto() const {
  if (const std::optional<sf::IntRect> r = gestos::sed(tiempo_gesto))
    WINDOW.draw(copia(texturas::soldado_sed.frente, *r, {0.f, 0.f}));
}

// ---- The cat --------------------------------------------------------------------------------

namespace {

// Where the cat rests on the floor of Pistacho's cell.
const sf::Vector2f ESQUINA_GATO{1613.f, 761.f};

}  // namespace

// The can may not be found: comiendo() is then false and pongo_sardinas() gives up at once.
gato_del_pulsador::gato_del_pulsador()
    : jugador(id_jugador::gato, texturas::gato), lata(articulos::busca(id_articulo::lata_sardinas_abierta)) {
  vista = id_vista::celda_pistacho;
  sprite->velocidad = 50.f;
  sprite->set_origen_0();
  reposo();
}

bool gato_del_pulsador::comiendo() const { return lata != nullptr && lata->hecho; }

// Standing still at p facing front, not on its way anywhere, the eating loop from its start.
void gato_del_pulsador::quieto_en(sf::Vector2f p, int modo_animacion) {
  yendo_a_comer = false;
  tiempo_comida = 0.f;
  sprite->moviendo_a_xy = false;
  sprite->parar(true);
  sprite->set_posicion(p);
  sprite->set_vista_frente();
  sprite->modo_animacion = modo_animacion;
}

// This leaves lata->hecho as it is, so it does not by itself end the eating.
void gato_del_pulsador::reposo() {
  quieto_en(ESQUINA_GATO, 3);
  sprite->periodo_frame = 1.f;
}

sf::Sprite gato_del_pulsador::imagen_fotograma(int n, sf::Vector2f p) {
  sf::Sprite s(texturas::gato_comiendo, sf::IntRect(30 * n, 0, 30, 20));
  // The cell starts 3 pixels left of and 2 above p, the corner from which the cat's own picture
  // hangs.
  s.setPosition(p - sf::Vector2f(3.f, 2.f));
  return s;
}

void gato_del_pulsador::dibuja() {
  const bool en_vista = vista == vistas::actual;
  if (comiendo()) {
    // The eating picture stands in for the cat.
    if (sprite->visible && en_vista) WINDOW.draw(imagen_fotograma(gestos::cuadro_gato(tiempo_comida), sprite->get_posicion()));
    return;
  }
  // The can is drawn first so that the cat passes in front of it.
  if (yendo_a_comer && en_vista) WINDOW.draw(imagen_fotograma(CELDA_LATA, comedero));
  jugador::dibuja();
}

void gato_del_pulsador::run() {
  jugador::run();
  // The eating clock stands still while another view is shown.
  if (comiendo() && vista == vistas::actual)
    tiempo_comida = std::fmod(tiempo_comida + DELTA_TIME, gestos::CICLO_GATO);
}

bool gato_del_pulsador::pongo_sardinas(bool animado) {
  const auto it = pulsadores::map_pulsadores.find(id_pulsador::rejas);
  if (lata == nullptr || it == pulsadores::map_pulsadores.end()) return false;
  const pulsador& p = *it->second;
  lata->sprite->set_escala(.5f);
  comedero = lata->sprite->get_posicion_centro_de(p.sprite) - sf::Vector2f(5.f, 5.f);
  // Without animation the walk is skipped and the final state set directly. A walk cut short
  // leaves hecho unset, sends the cat back to its corner and shows the can again.
  if (animado && !llevo_la_lata(p)) {
    reposo();
    lata->set_es_visible(true);
    return false;
  }
  empiezo_a_comer();
  return true;
}

void gato_del_pulsador::empiezo_a_comer() {
  // The eating clock is reset here before hecho turns the eating picture on, so the loop opens on
  // its first cell.
  quieto_en(comedero, 0);
  lata->hecho = true;
  lata->recogible = false;
  lata->saca_del_juego();
}

// ---- The toilet guard -----------------------------------------------------------------------

vigilante_sentado_en_vater::vigilante_sentado_en_vater() : sprite_plus(texturas::soldado_caca) {}

bool vigilante_sentado_en_vater::atiende_raton() {
  const jugador* a = jugadores::jugador_activo();
  // The null test must come before a->vista is read.
  return !ARRASTRANDO_SPRITE && vistas::actual == id_vista::wc && a != nullptr &&
         a->vista == id_vista::wc && raton_encima();
}

void vigilante_sentado_en_vater::run() {
  sprite_plus::run();
  if (atiende_raton()) mensajes::muestro_mensaje_flotante(id_mensaje::hablar);
}
