/*
 * Draws the cabinet and its suit, and works out what the mouse over them means. The picture's
 * frame selects the drawing: a plain sprite at rest, or three pieces assembled by dibuja_girando
 * during a swing. cerrado and traje_puesto, kept apart from that frame, drive the labels, the
 * click's action and whether the suit appears. creo must run before contenedor_traje is used.
 */
#include "mundo/contenedores.hpp"

#include <SFML/Graphics/RenderStates.hpp>
#include <SFML/Graphics/Sprite.hpp>
#include <algorithm>
#include <cmath>

#include "interfaz/mensajes.hpp"
#include "motor/globales.hpp"
#include "motor/raton.hpp"
#include "motor/sprite.hpp"
#include "motor/texturas.hpp"
#include "motor/video.hpp"
#include "mundo/jugadores.hpp"

contenedor* contenedores::contenedor_traje = nullptr;

namespace {

constexpr float W = float(contenedor::ANCHO), H = float(contenedor::ALTO);
constexpr float B = contenedor::BISAGRA;
constexpr float HOJA_ARRIBA = 4.f, HOJA_ABAJO = 76.f;  // the leaf's top and bottom at the hinge
constexpr float HOJA_BORDE = 68.f;                      // the shut leaf's free edge in frame 0
// Added to CONTENEDOR_POS, it places the suit at (156, 873) in the world.
const sf::Vector2f TRAJE_EN_EL_GANCHO{36.f, 17.f};      // from the cabinet's corner
constexpr int PRIMER_GIRO = 2, ULTIMO_GIRO = 5;         // the in-between frames of a swing

}  // namespace

contenedor::contenedor()
    : sprite(new sprite_plus(texturas::contenedor_traje)), traje(new sprite_plus(texturas::disfraz)) {
  sprite->set_origen_0();
  sprite->set_posicion(contenedores::CONTENEDOR_POS);
  traje->set_origen_0();
  traje->set_posicion(contenedores::CONTENEDOR_POS + TRAJE_EN_EL_GANCHO);
  traje->visible = false;
}

contenedor::~contenedor() {
  delete sprite;
  delete traje;
}

// Frame, suit and flag change together, here and in cierra, so the labels agree with the picture.
// traje_puesto is left alone.
void contenedor::abre() {
  sprite->set_frame_inicial(1);
  traje->visible = true;
  cerrado = false;
}

void contenedor::cierra() {
  sprite->set_frame_inicial(0);
  traje->visible = false;
  cerrado = true;
}

bool contenedor::raton_encima() const {
  return sprite->visible && sprite->sprite.getGlobalBounds().contains(raton::coordenadas());
}

bool contenedor::sobre_traje() const { return !cerrado && traje->raton_encima(); }

// When someone other than the controlled character wears the suit the result is ninguno, and
// print_mensaje falls back to the label for closing.
id_mensaje contenedor::etiqueta_abierto(bool sobre, bool puesto, bool protegido) {
  if (!sobre) return id_mensaje::ninguno;
  if (!puesto) return id_mensaje::poner_traje;
  return protegido ? id_mensaje::quitar_traje : id_mensaje::ninguno;
}

// Gives vestuario in exactly the cases where etiqueta_abierto returns a label; keep the two in
// step.
contenedor::accion contenedor::que_hace(bool sobre, bool puesto, bool protegido) {
  return sobre && (!puesto || protegido) ? accion::vestuario : accion::puerta;
}

// Equal flags mean a change is possible: both false, he can put it on; both true, he can take it
// off.
bool contenedor::se_cambia(const jugador& j) const {
  return j.id == id_jugador::einstein && j.disfrazado == traje_puesto;
}

void contenedor::print_mensaje() {
  // Cleared on every frame, so a suit that changed under a resting mouse labels again.
  etiqueta_traje = false;
  if (ARRASTRANDO_SPRITE) return;
  if (cerrado) {
    if (raton_encima()) mensajes::muestro_mensaje_flotante(id_mensaje::abrir);
    return;
  }
  const bool sobre = sobre_traje();
  if (sobre) mensajes::elimino_mensaje_flotante();
  const id_mensaje m = etiqueta_abierto(sobre, traje_puesto, jugadores::esta_protegido());
  if (m != id_mensaje::ninguno) {
    mensajes::muestro_mensaje_flotante(m);
    etiqueta_traje = true;
  }
  if (!etiqueta_traje && raton_encima()) mensajes::muestro_mensaje_flotante(id_mensaje::cerrar);
}

std::array<sf::Vertex, 4> contenedor::hoja(int f) {
  // Frame 3 gives index 1, the pose {48, 4}. Frames outside 2 to 5 take the nearest pose.
  const pose_hoja& p = POSES_HOJA[std::clamp(f, PRIMER_GIRO, ULTIMO_GIRO) - PRIMER_GIRO];
  // Past the hinge line the leaf shows its inside, which the open frame paints.
  const bool de_frente = p.x >= B;
  // At x 48 the texture runs from 33 to 68 in the shut frame. At x 31 it runs from 106 back to 73
  // in the open frame, which mirrors it.
  const float c = de_frente ? B : W + B, d = de_frente ? HOJA_BORDE : W;
  return {{
      {{B, HOJA_ARRIBA}, {c, HOJA_ARRIBA}},
      {{B, HOJA_ABAJO}, {c, HOJA_ABAJO}},
      {{p.x, HOJA_ARRIBA - p.sesgo}, {d, HOJA_ARRIBA}},
      {{p.x, HOJA_ABAJO + p.sesgo}, {d, HOJA_ABAJO}},
  }};
}

std::array<sf::Vector2<int>, 4> contenedor::aperturas() {
  std::array<sf::Vector2<int>, 4> a{};
  // The left limit stops at the hinge, giving 62, 48, 33 and 33.
  for (std::size_t i = 0; i < a.size(); ++i)
    a[i] = {int(std::max(B, POSES_HOJA[i].x)), ANCHO};
  return a;
}

// The hinge side of the shut picture, the open body beside it and the leaf across them.
void contenedor::dibuja_girando(int f) const {
  const sf::Texture* t = sprite->sprite.getTexture();
  if (t == nullptr) return;
  const sf::Transform& lugar = sprite->sprite.getTransform();
  sf::Sprite pieza(*t, {0, 0, int(B), ALTO});
  WINDOW.draw(pieza, lugar);
  // Starts at x 106 in the texture, is 40 wide and lands at 33, beside the hinge piece.
  pieza.setTextureRect({ANCHO + int(B), 0, ANCHO - int(B), ALTO});
  pieza.setPosition(B, 0.f);
  WINDOW.draw(pieza, lugar);
  // Drawn last so that the leaf covers both pieces.
  const std::array<sf::Vertex, 4> v = hoja(f);
  sf::RenderStates estado(lugar);
  estado.texture = t;
  WINDOW.draw(v.data(), v.size(), sf::TriangleStrip, estado);
}

void contenedor::dibuja() {
  if (sprite->visible) {
    const int f = sprite->get_frame_actual();
    if (f >= PRIMER_GIRO && f <= ULTIMO_GIRO)
      dibuja_girando(f);
    else
      sprite->dibuja();
  }
  // abre makes the suit visible even while it is worn, so this test is what keeps the hook empty.
  if (!traje_puesto && !cerrado) traje->dibuja();
}

void contenedores::creo() {
  if (contenedor_traje != nullptr) {  // a second creo (the tests) starts from nothing
    ESCENA.elimina(contenedor_traje);
    delete contenedor_traje;
  }
  contenedor_traje = new contenedor();
  // Read after the constructor has placed the sprite, as the layer comes from its foot.
  contenedor_traje->capa = int(contenedor_traje->sprite->pie_y());
  ESCENA.inserta(contenedor_traje, contenedor_traje->capa);
}
