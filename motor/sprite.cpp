/*
 * Animates, moves, draws and hit-tests a sprite whose frames lie in one row of a texture sheet.
 * Once per frame run picks an animation and a movement from two tables and then applies gravity;
 * walks to a point are set up by muevo and advanced by separate calls to muevo_a_xy. Steps and
 * walks go through avanza, which stops at obstacles and at the edge of the walkable mask. A move
 * that is refused is undone from a snapshot taken before the turn and the animation. direccion and
 * pose choose the picture, and the climbing flags override that choice.
 */
#include "motor/sprite.hpp"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <iostream>
#include <span>

#include "motor/colision.hpp"
#include "motor/globales.hpp"
#include "motor/raton.hpp"
#include "motor/shaders.hpp"
#include "motor/video.hpp"
#include "motor/vistas.hpp"

namespace {

constexpr float EPS_DIR = 0.1f;            // below this a leg's component does not turn the walker
constexpr float TRAMO_NULO = 0.000001f;    // a leg this short is already walked
constexpr float FIN_DE_TRAMO = 0.9999f;    // progress that counts as the leg's end
constexpr float GRAVEDAD = 1500.f;         // pixels per second squared
constexpr float SUBPASO = 1.f;             // longest move tested at once, in pixels
constexpr float HOLGURA_SUBPASO = 0.001f;  // rounding that must not add a sub-step
// Directions from 0 up to this one index PASOS; standing still has no entry there and uses pose
// instead.
constexpr int PARADO = int(direccion_sprite::parado);

using ranura = sf::Texture struct_textura::*;

// Walking picture, standing pose and unit step of each direction (left, right, up, down).
struct paso_de {
  ranura andando;
  // Index into DE_PIE: the standing picture shown when a walk in this direction ends.
  int pose;
  sf::Vector2f eje;
};
// Indexed by the integer value of direccion_sprite, so the rows must keep the order of that enum.
const paso_de PASOS[] = {
    {&struct_textura::izda, 3, {-1.f, 0.f}},
    {&struct_textura::dcha, 2, {1.f, 0.f}},
    {&struct_textura::arriba, 1, {0.f, -1.f}},
    {&struct_textura::abajo, 0, {0.f, 1.f}},
};

// Standing picture of each pose (front, back, facing right, facing left).
constexpr ranura DE_PIE[] = {&struct_textura::frente, &struct_textura::espalda, &struct_textura::vista_dcha,
                             &struct_textura::vista_izda};

const char* const SIN_TEXTURA = "El sprite no tiene una textura";

// Truncates toward zero without overflowing the int (NaN gives 0).
int trunca(float v) {
  // std::clamp would hand a NaN straight back, and converting that to int is undefined.
  if (std::isnan(v)) return 0;
  // The bounds fit a 32-bit int: 3.9 gives 3, -3.9 gives -3 and infinity gives 2000000000.
  return int(std::clamp(v, -2.0e9f, 2.0e9f));
}

// Everything a refused step, walk frame or stop puts back.
struct estado_movimiento {
  // The copy carries position, texture pointer and frame rectangle together, so place and picture
  // go back in one assignment. The texture itself is not copied.
  sf::Sprite sprite;
  int direccion;
  int pose;
  float tiempo_frame;

  explicit estado_movimiento(const sprite_plus& s)
      : sprite(s.sprite), direccion(s.direccion), pose(s.pose), tiempo_frame(s.tiempo_frame) {}
  void restaura(sprite_plus& s) const {
    s.sprite = sprite;
    s.direccion = direccion;
    s.pose = pose;
    s.tiempo_frame = tiempo_frame;
  }
};

// A texture that was never loaded measures 0 by 0, which is how an absent picture of a set is
// recognised.
bool tiene_tamano(const sf::Texture& t) { return t.getSize().x != 0 && t.getSize().y != 0; }

// Sub-steps a move of `largo` pixels is tested in, so that no pixel of the mask or of an
// obstacle's box is jumped over; a move that cannot be measured (NaN) is tested once.
int sub_pasos(float largo) {
  // Written as a negated comparison so that NaN also ends here. A move of 2.5 pixels gives 3
  // sub-steps; one of 3.0005 gives 3 as well, because the slack is taken off before rounding up.
  if (!(largo > SUBPASO)) return 1;
  return std::max(1, trunca(std::ceil(largo / SUBPASO - HOLGURA_SUBPASO)));
}

}  // namespace

// Keeps the address of the texture set, not a copy: the set has to outlive the sprite.
sprite_plus::sprite_plus(const struct_textura& texturas)
    : texturas_actuales(&texturas), texturas_iniciales(&texturas) {
  set(texturas.ancho_cuadro, texturas.alto_cuadro);
}

// --- Textures --------------------------------------------------------------------------------

void sprite_plus::set(float ancho, float alto) {
  // Starts again from the initial set, even after set_texturas. The new sf::Sprite also drops any
  // earlier scale, rotation and colour.
  sprite = sf::Sprite(texturas_iniciales->frente);
  sprite.setTextureRect({0, 0, trunca(ancho), trunca(alto)});
  indice_poses = 0;
  sprite.setPosition(0.f, 0.f);
  // The origin is the middle of the frame, so the position means the sprite's centre; the anchors
  // and the screen-edge placements below count on that.
  sprite.setOrigin(ancho / 2.f, alto / 2.f);
  const sf::FloatRect local = sprite.getLocalBounds();
  // The limits apply to the centre, so half a frame is kept inside the world: a frame 32 wide may
  // have its centre from 16 to ANCHO_MUNDO - 16.
  limite_min_x = local.width / 2.f;
  limite_max_x = ANCHO_MUNDO - local.width / 2.f;
  limite_min_y = local.height / 2.f;
  limite_max_y = ALTO_MUNDO - local.height / 2.f;
  ancho_cuadro = ancho;
  alto_cuadro = alto;
  direccion = PARADO;
  pose = 0;
  capa = 0;
}

// Shows the first frame of the picture asked for, or of the climbing picture while a climbing flag
// is on. On false the sprite keeps the texture and rectangle it had, so callers can ask for an
// absent picture without harm to what is shown.
bool sprite_plus::actualiza_textura(const sf::Texture& pedida) {
  const sf::Texture* t = &pedida;
  if (trepar_zona_10 || trepando) {
    // A set without a climbing sheet climbs with its back picture.
    t = tiene_tamano(texturas_actuales->trepar) ? &texturas_actuales->trepar : &texturas_actuales->espalda;
    if (sprite.getTexture() == t) return true;  // the climb keeps its frame running
  }
  if (!tiene_tamano(*t) || !(ancho_cuadro > 0.f) || !(alto_cuadro > 0.f)) return false;
  const sf::Vector2u tam = t->getSize();
  // The rectangle is cut to the texture when a picture is smaller than the sprite's frame.
  const int ancho = std::min(trunca(ancho_cuadro), int(tam.x));
  const int alto = std::min(trunca(alto_cuadro), int(tam.y));
  if (ancho <= 0 || alto <= 0) return false;
  sprite.setTexture(*t, true);
  sprite.setTextureRect({0, 0, ancho, alto});
  return true;
}

bool sprite_plus::actualiza_textura() {
  // A direction shows its walking sheet and standing still shows the picture of the pose. Any
  // other combination changes nothing and gives false.
  if (direccion >= 0 && direccion < PARADO)
    return actualiza_textura(texturas_actuales->*PASOS[direccion].andando);
  if (direccion == PARADO && pose >= 0 && pose < 4) return actualiza_textura(texturas_actuales->*DE_PIE[pose]);
  return false;
}

void sprite_plus::set_texturas(const struct_textura& texturas) {
  texturas_actuales = &texturas;
  // If the new set lacks the picture for the present state, the old texture stays on the sprite
  // and must stay alive.
  actualiza_textura();
}

void sprite_plus::reset_texturas() {
  texturas_actuales = texturas_iniciales;
  actualiza_textura();
}

void sprite_plus::set_trepando(bool valor) {
  // Repeating the same value must not restart the frame clock or the picture, so callers may set
  // it on every frame.
  if (trepando == valor) return;
  trepando = valor;
  tiempo_frame = 0.f;
  actualiza_textura();
}

void sprite_plus::set_textura_trepar_zona_10(bool valor) {
  if (trepar_zona_10 == valor) return;
  trepar_zona_10 = valor;
  tiempo_frame = 0.f;
  actualiza_textura();
}

bool sprite_plus::set_vista_izquierda() {
  const bool hecho = actualiza_textura(texturas_actuales->izda);
  // Pose and direction change even when the picture is refused. The back-and-forth moves read this
  // direction to know which way to start.
  pose = 3;
  direccion = int(direccion_sprite::izquierda);
  return hecho;
}

bool sprite_plus::set_vista_derecha() {
  const bool hecho = actualiza_textura(texturas_actuales->dcha);
  pose = 2;
  direccion = int(direccion_sprite::derecha);
  return hecho;
}

bool sprite_plus::set_vista_frente() {
  const bool hecho = actualiza_textura(texturas_actuales->frente);
  pose = 0;
  // Facing the front counts as standing, unlike the two side views, so mueve_izda_dcha and
  // mueve_arriba_abajo do nothing from here.
  direccion = PARADO;
  return hecho;
}

void sprite_plus::actualiza_texturas() {
  // Applied in this order, with empty pictures refused, so the last one that has a size stays on
  // show; direccion and pose are not touched.
  for (ranura r : {&struct_textura::abajo, &struct_textura::arriba, &struct_textura::dcha, &struct_textura::izda,
                   &struct_textura::frente, &struct_textura::espalda, &struct_textura::vista_dcha,
                   &struct_textura::vista_izda})
    actualiza_textura(texturas_actuales->*r);
}

// --- Frames ----------------------------------------------------------------------------------

bool sprite_plus::cuadro_valido(const sf::Texture& t) const {
  // A frame of at least one pixel keeps the divisions by ancho_cuadro sound, and one no larger
  // than the texture guarantees a count of at least 1.
  return std::isfinite(ancho_cuadro) && std::isfinite(alto_cuadro) && ancho_cuadro >= 1.f && alto_cuadro >= 1.f &&
         ancho_cuadro <= float(t.getSize().x) && alto_cuadro <= float(t.getSize().y);
}

// Frames of the shown sheet; 0 when there is no texture (said on standard output) or the
// frame size does not fit it.
int sprite_plus::cuadros_para_animar() const {
  const sf::Texture* t = sprite.getTexture();
  if (t == nullptr) {
    std::cout << SIN_TEXTURA << std::endl;
    return 0;
  }
  if (!cuadro_valido(*t)) return 0;
  // A partial frame at the right end is not counted: a sheet 100 wide with frames of 32 has 3.
  return int(float(t->getSize().x) / ancho_cuadro);
}

// Takes the left edge in pixels, not a frame number, and does not check it against the sheet.
void sprite_plus::muestra_cuadro(float izquierda) {
  sprite.setTextureRect({trunca(izquierda), 0, trunca(ancho_cuadro), trunca(alto_cuadro)});
}

// Advances one frame and tells whether the last one was already showing before the call. With 4
// frames of 32, a left edge of 96 gives true: the sprite stays there, or goes back to 0 when
// reinicia is set. Sheets of one frame give false, so they do not finish an animation.
bool sprite_plus::calcula_frame(bool reinicia) {
  const int n = cuadros_para_animar();
  if (n <= 1) return false;
  const sf::IntRect antes = sprite.getTextureRect();
  bool ultimo = float(antes.left) >= float(n - 1) * ancho_cuadro;
  if (!ultimo)
    muestra_cuadro(float(antes.left) + ancho_cuadro);
  else if (reinicia)
    muestra_cuadro(0.f);
  // A frame that would touch an obstacle is taken back, and the animation is not reported as
  // ended, so it is tried again later.
  if (choca_con_obstaculos()) {
    sprite.setTextureRect(antes);
    ultimo = false;
  }
  return ultimo;
}

// Steps one frame back and gives true when the first was already showing: from 96 the edges go 64,
// 32, 0, and the next call reports the end.
bool sprite_plus::calcula_frame_reversa() {
  if (cuadros_para_animar() <= 1) return false;
  sf::IntRect r = sprite.getTextureRect();
  if (r.left < 1) {
    muestra_cuadro(0.f);
    return true;
  }
  r.left = trunca(float(r.left) - ancho_cuadro);
  sprite.setTextureRect(r);
  return false;
}

void sprite_plus::calcula_frame_animacion_rebote() {
  const int n = cuadros_para_animar();
  if (n <= 1) return;
  const float izquierda = float(sprite.getTextureRect().left);
  // The turn is decided before the step, so an end frame is not shown twice running: with 4 frames
  // the order is 0, 1, 2, 3, 2, 1, 0, 1.
  if (rebote_adelante && izquierda >= float(n - 1) * ancho_cuadro)
    rebote_adelante = false;
  else if (!rebote_adelante && izquierda < 1.f)
    rebote_adelante = true;
  const float nueva = rebote_adelante ? izquierda + ancho_cuadro : izquierda - ancho_cuadro;
  muestra_cuadro(nueva);
  // Only forward steps are tested against the obstacles, and here by pixels rather than by boxes
  // as in calcula_frame.
  if (!rebote_adelante) return;
  for (const sprite_plus* o : obstaculos)
    if (choca(o)) {
      rebote_adelante = false;
      muestra_cuadro(nueva - 2.f * ancho_cuadro);
      return;
    }
}

int sprite_plus::get_frame_actual() const {
  // A sheet that cannot be animated, one of a single frame included, answers -1 and not 0.
  if (cuadros_para_animar() <= 1) return -1;
  return trunca(float(sprite.getTextureRect().left) / ancho_cuadro);
}

// Frames count from 0, and n is not checked against the sheet.
void sprite_plus::set_frame_inicial(unsigned n) { muestra_cuadro(float(n) * ancho_cuadro); }

void sprite_plus::set_frame_inicial_aleatorio() {
  const int n = cuadros_para_animar();
  // The test also keeps the remainder from dividing by zero when there is no valid sheet.
  if (n >= 1) set_frame_inicial(unsigned(std::rand() % n));
}

void sprite_plus::set_frame_final() {
  const int n = cuadros_para_animar();
  if (n >= 1) set_frame_inicial(unsigned(n - 1));
}

void sprite_plus::reinicia_animacion() {
  // tiempo_frame is left running, so the first frame may last less than a full period.
  animacion_terminada = false;
  indice_poses = 0;
  muestra_cuadro(0.f);
}

// --- Animation kinds -------------------------------------------------------------------------

void sprite_plus::anima() {
  tiempo_frame += DELTA_TIME;
  // The clock goes back to zero after a frame instead of keeping the remainder, so a long game
  // frame advances the animation by one picture at most.
  if (tiempo_frame <= periodo_frame) return;
  const bool fin = calcula_frame(false);
  tiempo_frame = 0.f;
  // Set one period after the last frame appeared, so that frame gets its full time on screen.
  if (fin) animacion_terminada = true;
}

void sprite_plus::anima_tiempo() {
  // Loops the animation until duracion has gone by. The total is then zeroed, so further calls
  // begin another span.
  tiempo_total += DELTA_TIME;
  if (tiempo_total <= duracion) {
    anima_continuo();
    return;
  }
  tiempo_total = 0.f;
  animacion_terminada = true;
}

// Loops through the set's list of poses or, without one, through the whole sheet. paso, muevo_a_xy
// and gravita call it too, so a walking sprite animates without an animation mode.
void sprite_plus::anima_continuo() {
  tiempo_frame += DELTA_TIME;
  if (tiempo_frame < periodo_frame) return;
  const std::span<const unsigned> poses = texturas_actuales->poses;
  if (!poses.empty()) {
    // poses holds frame numbers and may repeat them: with {0, 1, 0, 2} the index goes 1, 2, 3, 0
    // and the frames shown are 1, 0, 2, 0.
    const std::size_t siguiente = (indice_poses + 1) % poses.size();
    const sf::IntRect antes = sprite.getTextureRect();
    set_frame_inicial(poses[siguiente]);
    // The index moves on only with an accepted frame, so a refused pose is tried again after
    // another period.
    if (choca_con_obstaculos())
      sprite.setTextureRect(antes);
    else
      indice_poses = siguiente;
  } else {
    calcula_frame(true);
  }
  tiempo_frame = 0.f;
}

void sprite_plus::animacion_de_rebote() {
  tiempo_frame += DELTA_TIME;
  if (tiempo_frame < periodo_frame) return;
  calcula_frame_animacion_rebote();
  tiempo_frame = 0.f;
}

void sprite_plus::animacion_y_reinicia() {
  // Plays once and then rests on the first frame, until something clears animacion_terminada as
  // reinicia_animacion does.
  if (animacion_terminada)
    muestra_cuadro(0.f);
  else
    anima();
}

// Plays towards frame 0, so set_frame_final should come first: started on frame 0, it ends after
// one period.
void sprite_plus::anima_al_reves() {
  tiempo_frame += DELTA_TIME;
  if (tiempo_frame <= periodo_frame) return;
  const bool fin = calcula_frame_reversa();
  tiempo_frame = 0.f;
  if (fin) animacion_terminada = true;
}

// The mode numbers are positions in the two tables, so inserting a row renumbers the modes after
// it. Animation goes before movement, and gravity comes last, on top of whatever the movement did.
void sprite_plus::run() {
  using paso_animacion = void (sprite_plus::*)();
  static constexpr paso_animacion ANIMACIONES[] = {
      nullptr,
      &sprite_plus::anima,
      &sprite_plus::anima_tiempo,
      &sprite_plus::anima_continuo,
      &sprite_plus::animacion_de_rebote,
      &sprite_plus::animacion_y_reinicia,
      &sprite_plus::anima_al_reves,
  };
  static constexpr paso_animacion MOVIMIENTOS[] = {
      nullptr,
      &sprite_plus::mueve_derecha,
      &sprite_plus::mueve_izquierda,
      nullptr,
      nullptr,
      &sprite_plus::mueve_izda_dcha,
      &sprite_plus::mueve_dcha_izda,
      &sprite_plus::mueve_arriba_abajo,
      &sprite_plus::mueve_abajo_arriba,
      &sprite_plus::mueve_derecha_continuo,
      &sprite_plus::mueve_izquierda_continuo,
      &sprite_plus::mueve_derecha_pantalla,
      &sprite_plus::mueve_izquierda_pantalla,
      &sprite_plus::muevo_a_raton,
  };
  const auto de_tabla = [](const auto& tabla, int i) {
    // A number outside the table gives null, like the empty rows, and the mode does nothing.
    return i >= 0 && std::size_t(i) < std::size(tabla) ? tabla[i] : nullptr;
  };
  if (const paso_animacion a = de_tabla(ANIMACIONES, modo_animacion)) (this->*a)();
  if (const paso_animacion m = de_tabla(MOVIMIENTOS, modo_movimiento)) (this->*m)();
  // A refused fall ends the jump, whether it landed or hit something above. In the second case
  // en_suelo is still false, so salta waits for the ground.
  if (gravedad && !gravita()) {
    velocidad_y = 0.f;
    saltando = false;
  }
}

// --- Drawing ---------------------------------------------------------------------------------

namespace {

// Nothing of a sprite outside the view being drawn reaches the screen, yet its draw call
// costs nearly as much as a visible one: the world has hundreds of them out of the camera.
bool fuera_de_vista(const sf::Sprite& s) {
  // The bounds are compared with the window's current view, so the right view must be set before
  // drawing. A 320 by 200 view centred on (160, 100) covers 0 to 320 and 0 to 200; its rotation is
  // not considered.
  const sf::View& v = WINDOW.getView();
  return !s.getGlobalBounds().intersects(sf::FloatRect(v.getCenter() - v.getSize() / 2.f, v.getSize()));
}

}  // namespace

void sprite_plus::dibuja() {
  if (!visible) return;
  if (!parpadeo) {
    dibuja_pose(sprite);
    return;
  }
  // The blink clock advances on calls to dibuja, not in run, and also while the sprite is out of
  // view.
  tiempo_parpadeo += DELTA_TIME;
  // With a period of 0.2 seconds the sprite shows until 0.2, hides until 0.4 and starts over.
  // Blinking sprites are left out while DIBUJO_EN_LINTERNA is on.
  if (trunca(tiempo_parpadeo / periodo_parpadeo) % 2 == 0 && !fuera_de_vista(sprite) && !DIBUJO_EN_LINTERNA)
    WINDOW.draw(sprite);
  if (tiempo_parpadeo >= 2.f * periodo_parpadeo) tiempo_parpadeo = 0.f;
}

void sprite_plus::dibuja_pose(const sf::Sprite& s) const {
  if (fuera_de_vista(s)) return;
  if (!DIBUJO_EN_LINTERNA) {
    WINDOW.draw(s);
  } else if (iluminable) {
    WINDOW.draw(s, &SHADER_LINTERNA);
  }
}

// --- Position, origin, scale, rotation and colour ----------------------------------------------

void sprite_plus::set_posicion(float x, float y) { sprite.setPosition(x, y); }
void sprite_plus::set_posicion(const sf::Vector2f& p) { sprite.setPosition(p); }

void sprite_plus::set_posicion(const sprite_plus* otro) {
  if (otro != nullptr) sprite.setPosition(otro->get_posicion());
}

void sprite_plus::set_posicion(posicion_ventana anclaje) {
  // Per axis: -1 the near edge, 0 the middle, 1 the far edge of the 320 by 200 space.
  struct lugar {
    int x, y;
  };
  // Rows follow the integer values of posicion_ventana; a value outside them leaves the sprite
  // where it is.
  static constexpr lugar ANCLAJES[] = {{0, 0}, {1, 0},  {-1, 0}, {0, 1}, {1, 1},
                                       {-1, 1}, {0, -1}, {1, -1}, {-1, -1}};
  const int i = int(anclaje);
  if (i < 0 || std::size_t(i) >= std::size(ANCLAJES)) return;
  // The result is where the centre goes, so the origin must be in the middle. For a sprite 40 wide
  // on a screen of 320, the near edge gives 20, the middle 160 and the far edge 300.
  const auto coloca = [](int lado, float pantalla, float tam) {
    return lado < 0 ? tam / 2.f : lado > 0 ? pantalla - tam / 2.f : pantalla / 2.f;
  };
  const sf::FloatRect g = sprite.getGlobalBounds();
  set_posicion(coloca(ANCLAJES[i].x, float(ANCHO_PANTALLA), g.width),
               coloca(ANCLAJES[i].y, float(ALTO_PANTALLA), g.height));
}

sf::Vector2f sprite_plus::get_posicion() const { return sprite.getPosition(); }
float sprite_plus::get_x() const { return sprite.getPosition().x; }
float sprite_plus::get_y() const { return sprite.getPosition().y; }
void sprite_plus::set_x(float x) { sprite.setPosition(x, get_y()); }
void sprite_plus::set_y(float y) { sprite.setPosition(get_x(), y); }
void sprite_plus::suma_posicion(float dx, float dy) { sprite.move(dx, dy); }
// World coordinates through the game camera, so this does not suit a sprite drawn in the interface
// space.
void sprite_plus::set_posicion_raton() { sprite.setPosition(raton::coordenadas()); }

sf::Vector2f sprite_plus::get_posicion_centro_de(const sprite_plus* otro) const {
  if (otro == nullptr) return get_posicion();
  const sf::FloatRect o = otro->sprite.getGlobalBounds();
  const sf::FloatRect yo = sprite.getGlobalBounds();
  // The result is the top-left corner that centres this box on the other, 4 pixels higher, so it
  // fits a sprite whose origin is 0. With the other at 100 and 40 wide, and this one 20 wide, x is
  // 110.
  return {o.left + o.width / 2.f - yo.width / 2.f, o.top + o.height / 2.f - yo.height / 2.f - 4.f};
}

void sprite_plus::set_posicion_centro_de(const sprite_plus* otro) {
  if (otro != nullptr) set_posicion(get_posicion_centro_de(otro));
}

// Shares inicio_recorrido with the walks: muevo and its detours overwrite it, and reset_posicion
// then returns to the start of the latest leg.
void sprite_plus::set_posicion_inicial() { inicio_recorrido = get_posicion(); }
void sprite_plus::reset_posicion() { set_posicion(inicio_recorrido); }

void sprite_plus::set_origen_centro() {
  // Local bounds, because SFML takes the origin before scale and rotation. The position stays the
  // same, so the picture shifts on screen when the origin changes.
  const sf::FloatRect l = sprite.getLocalBounds();
  sprite.setOrigin(l.width / 2.f, l.height / 2.f);
}

void sprite_plus::set_origen_pie() {
  const sf::FloatRect l = sprite.getLocalBounds();
  // The position now means the feet, so the limits worked out in set for a centred origin no
  // longer match half a frame.
  sprite.setOrigin(l.width / 2.f, l.height);
}

void sprite_plus::set_origen_0() { sprite.setOrigin(0.f, 0.f); }

void sprite_plus::set_escala(float s) {
  // Remembered for the flips; the version with two factors does not store anything.
  escala = s;
  sprite.setScale(s, s);
}

void sprite_plus::set_escala(float sx, float sy) { sprite.setScale(sx, sy); }
// Sets the mirrored scale outright, so a second call does not flip back, and a scale given by two
// factors is replaced. The mirror is about the origin: a centred sprite stays in place.
void sprite_plus::flip_horizontal() { sprite.setScale(-escala, escala); }
void sprite_plus::flip_vertical() { sprite.setScale(escala, -escala); }
// Adds a quarter turn to the present angle, while the version with an argument sets the angle
// itself.
void sprite_plus::rota() { sprite.rotate(90.f); }
void sprite_plus::rota(float grados) { sprite.setRotation(grados); }
void sprite_plus::set_color(sf::Color c) { sprite.setColor(c); }

void sprite_plus::set_semitransparente(bool si) {
  sf::Color c = sprite.getColor();
  // Only the alpha changes, so a tint survives. Passing false gives full opacity, which also
  // undoes set_invisible.
  c.a = si ? 128 : 255;
  sprite.setColor(c);
}

// The tint is lost, and visible stays as it was: colisiona_con still counts the sprite as an
// obstacle.
void sprite_plus::set_invisible() { sprite.setColor(sf::Color(255, 255, 255, 0)); }

// --- Hit tests and feet ------------------------------------------------------------------------

bool sprite_plus::raton_encima() {
  if (!visible) return false;
  const sf::View& v = vista_de(*this);
  // The window is left on this sprite's view, so code that draws after a hit test must set the
  // view it needs.
  WINDOW.setView(v);
  return Collision::singlePixelTest(sprite, WINDOW.mapPixelToCoords(raton::posicion_ventana(), v), 0);
}

// The click is tested first: without one there is neither a pixel test nor a change of view.
bool sprite_plus::clic_izdo() { return CLIC_IZDO && raton_encima(); }

bool sprite_plus::choca(const sprite_plus* otro) const {
  // The other sprite must be visible to be hit, but this one's own flag is not looked at.
  return otro != nullptr && otro->visible && Collision::pixelPerfectTest(sprite, otro->sprite, 0);
}

bool sprite_plus::colisiona_con(const sprite_plus* otro) const {
  if (otro == nullptr || !otro->visible) return false;
  // Whole-pixel boxes, so contact of a fraction does not count: one from 10.9 with width 20
  // overlaps another starting at 30.2, but as integers they are 10 to 30 and 30 onwards, which
  // only touch.
  const auto entera = [](const sf::FloatRect& r) {
    return sf::IntRect(trunca(r.left), trunca(r.top), trunca(r.width), trunca(r.height));
  };
  return entera(sprite.getGlobalBounds()).intersects(entera(otro->sprite.getGlobalBounds()));
}

float sprite_plus::pie_y() const {
  const sf::FloatRect g = sprite.getGlobalBounds();
  return g.top + g.height;
}

sf::Vector2f sprite_plus::pie() const {
  // Taken from the box on screen, so the feet are the same point whatever the origin or scale.
  const sf::FloatRect g = sprite.getGlobalBounds();
  return {g.left + g.width * 0.5f, g.top + g.height};
}

// --- Keyboard steps ------------------------------------------------------------------------------

bool sprite_plus::fuera_de_camino() const {
  // Only the point between the feet has to be on the mask; the body may hang over its edge.
  return usa_camino && !Collision::singlePixelTest(SPRITE_CAMINO, pie(), 0);
}

bool sprite_plus::choca_con_obstaculos(sprite_plus** primero) const {
  // Cleared first, so the caller reads null when nothing is hit. Otherwise it gets the first hit
  // in the container's order, not the nearest.
  if (primero != nullptr) *primero = nullptr;
  for (sprite_plus* o : obstaculos)
    if (o != nullptr && colisiona_con(o)) {
      if (primero != nullptr) *primero = o;
      return true;
    }
  return false;
}

// Both tests refuse the same places and differ only in which check goes first; avanza receives one
// of them as a member pointer.
bool sprite_plus::paso_bloqueado() const { return fuera_de_camino() || choca_con_obstaculos(); }
bool sprite_plus::tramo_bloqueado() const { return choca_con_obstaculos() || fuera_de_camino(); }

// A long frame must not carry the sprite across a wall or a gap in the walkable mask, so the
// move is tested pixel by pixel and ends where short frames would have ended it.
sprite_plus::avance sprite_plus::avanza(sf::Vector2f desde, sf::Vector2f hasta,
                                        bool (sprite_plus::*bloqueado)() const) {
  const sf::Vector2f d = hasta - desde;
  const float largo = std::hypot(d.x, d.y);
  // A zero or unmeasurable move gives one sub-step, so the division by largo below happens only
  // for moves longer than a pixel.
  const int n = sub_pasos(largo);
  // Whole pixels from the start, as one-pixel frames would go, and the rest at the end.
  const sf::Vector2f pixel = n > 1 ? d * (SUBPASO / largo) : d;
  // Last position that passed the test; the starting point is taken as free without testing it.
  // Going from x 10 to 12.5 tries 11, 12 and 12.5: blocked at 12, the sprite stays at 11 and the
  // result is parcial.
  sf::Vector2f libre = desde;
  for (int k = 1; k <= n; ++k) {
    // The last sub-step lands exactly on `hasta`: a free move ends where one whole step would.
    set_posicion(k == n ? hasta : desde + pixel * float(k));
    if ((this->*bloqueado)()) {
      set_posicion(libre);
      return k == 1 ? avance::ninguno : avance::parcial;
    }
    libre = get_posicion();
  }
  return avance::completo;
}

// One keyboard step; a refused one leaves the sprite exactly as it was, turn included. The
// limits are tested on the whole step: they are half-planes, so nothing can be jumped there.
bool sprite_plus::paso(direccion_sprite d) {
  // d must be one of the four directions, since parado has no row in PASOS.
  const int i = int(d);
  const paso_de& p = PASOS[i];
  // Taken before the turn and the animation, as both change the sprite. Restoring it also puts
  // back tiempo_frame, so pushing against a wall does not run the walk.
  const estado_movimiento antes(*this);
  if (direccion != i) {
    direccion = i;
    // Without a walking picture the direction still changes, but the pose stays as it was.
    if (actualiza_textura(texturas_actuales->*p.andando)) pose = p.pose;
  }
  // A set without a picture for walking down slides down without animating.
  if (d != direccion_sprite::abajo || tiene_tamano(texturas_actuales->abajo)) anima_continuo();
  const sf::Vector2f desde = get_posicion();
  const sf::Vector2f nueva = desde + p.eje * (velocidad * DELTA_TIME);
  // Only the limit in the direction of travel counts, so a sprite already beyond one can walk
  // back. A step over it is refused whole: at 16.5 with a limit of 16, a step of 1 to the left
  // leaves it at 16.5.
  const bool pasa_limite = (p.eje.x < 0.f && nueva.x < limite_min_x) ||
                           (p.eje.x > 0.f && nueva.x > limite_max_x) ||
                           (p.eje.y < 0.f && nueva.y < limite_min_y) ||
                           (p.eje.y > 0.f && nueva.y > limite_max_y);
  // A partial advance counts as a step made; the refusal comes on the next call, when not even the
  // first sub-step is free.
  if (pasa_limite || avanza(desde, nueva, &sprite_plus::paso_bloqueado) == avance::ninguno) {
    antes.restaura(*this);
    return false;
  }
  return true;
}

bool sprite_plus::izquierda() { return paso(direccion_sprite::izquierda); }
bool sprite_plus::derecha() { return paso(direccion_sprite::derecha); }
// Under gravity the height belongs to gravita, so the upward step is refused.
bool sprite_plus::arriba() { return !gravedad && paso(direccion_sprite::arriba); }
bool sprite_plus::abajo() { return paso(direccion_sprite::abajo); }

// --- Walks to a point ------------------------------------------------------------------------------

void sprite_plus::muevo(sf::Vector2f p) {
  // Only prepares the walk and replaces any walk under way. muevo_a_xy must then be called on
  // every frame, as run has no mode for it. destino may later change for a detour, while
  // destino_final keeps the point asked for.
  destino = destino_final = p;
  inicio_recorrido = get_posicion();
  progreso = 0.f;
  desvio_h = desvio_v = false;
  moviendo_a_xy = moviendose = true;
}

// Turns the walker along a leg; the pose follows even when the walking picture is missing.
void sprite_plus::encara(direccion_sprite d) {
  const int i = int(d);
  // Changing the texture goes back to its first frame, so it is done only on a real turn or the
  // walk would not animate.
  if (direccion == i) return;
  direccion = i;
  actualiza_textura(texturas_actuales->*PASOS[i].andando);
  pose = PASOS[i].pose;
}

void sprite_plus::termina_tramo() {
  // Lands on the exact target, without the rounding of the progress. A detour that gets through
  // ends here too, at its own end and not at destino_final.
  set_posicion(destino);
  actualizo_a_parado();
  moviendo_a_xy = moviendose = false;
  progreso = 0.f;
}

// A blocked leg gives way to the horizontal detour, that one to the vertical detour, and
// that one to a stop where the walker stands.
void sprite_plus::bloqueado_en_tramo(sf::Vector2f donde) {
  progreso = 0.f;
  if (!desvio_h && !desvio_v) {
    desvio_h = true;
    inicio_recorrido = donde;
    // Walking from (0, 0) to (100, 50) and blocked at (40, 20), the walker now heads for (100,
    // 20). Blocked again at (70, 20), it heads for (70, 50), and a third block stops it.
    destino = {destino.x, donde.y};
  } else if (desvio_h) {
    desvio_h = false;
    desvio_v = true;
    inicio_recorrido = donde;
    destino = {donde.x, destino_final.y};
  } else {
    desvio_v = false;
    moviendo_a_xy = moviendose = false;
    actualizo_a_parado();
  }
}

void sprite_plus::muevo_a_xy() {
  if (!moviendo_a_xy) return;
  const estado_movimiento antes(*this);
  const sf::Vector2f donde = get_posicion();
  const sf::Vector2f d = destino - inicio_recorrido;
  const float largo = std::hypot(d.x, d.y);
  // Avoids dividing by zero below and ends a detour without length: a walk straight down that is
  // blocked gets a horizontal detour to its own x, so the next call finishes it.
  if (largo <= TRAMO_NULO) {
    termina_tramo();
    return;
  }
  // Fraction of the leg walked, from 0 to 1: at 50 pixels per second, a frame of 0.02 seconds on a
  // leg of 100 adds 0.01.
  progreso += velocidad * DELTA_TIME / largo;
  if (progreso >= FIN_DE_TRAMO) progreso = 1.f;
  // A leg too short on both axes keeps the facing it had.
  if (std::fabs(d.x) > EPS_DIR || std::fabs(d.y) > EPS_DIR) {
    if (std::fabs(d.y) <= std::fabs(d.x))  // a tie counts as horizontal
      encara(d.x > 0.f ? direccion_sprite::derecha : direccion_sprite::izquierda);
    else
      encara(d.y > 0.f ? direccion_sprite::abajo : direccion_sprite::arriba);
  }
  // The target is worked out from the start of the leg and not from the present position, so
  // rounding does not pile up from frame to frame.
  switch (avanza(donde, inicio_recorrido + progreso * d, &sprite_plus::tramo_bloqueado)) {
    case avance::ninguno:
      // Not one pixel was free, so the turn is undone before the detour is chosen.
      antes.restaura(*this);
      bloqueado_en_tramo(donde);
      return;
    case avance::parcial:
      // Short frames would have walked this far and been blocked on the next one.
      anima_continuo();
      bloqueado_en_tramo(get_posicion());
      return;
    case avance::completo:
      break;
  }
  if (progreso >= FIN_DE_TRAMO)
    termina_tramo();
  else
    anima_continuo();
}

void sprite_plus::actualizo_a_parado() {
  const estado_movimiento antes(*this);
  // Cleared before the picture is chosen, or the climbing picture would replace the standing one.
  // The snapshot does not hold it, so the climb ends even when the rest is put back.
  trepando = false;
  if (direccion >= 0 && direccion < PARADO) {
    pose = PASOS[direccion].pose;
    actualiza_textura(texturas_actuales->*DE_PIE[pose]);
  }
  // The standing picture may have another size; if its box touches an obstacle, the walking
  // picture and direction are kept.
  if (choca_con_obstaculos())
    antes.restaura(*this);
  else
    direccion = PARADO;
}

// Changes only the flag that get_esta_parado reads; muevo_a_xy looks at moviendo_a_xy and would
// walk on.
void sprite_plus::parar(bool parado) { moviendose = !parado; }
bool sprite_plus::get_esta_parado() const { return !moviendose; }
// The pointer is kept and followed on every test, so an obstacle must be taken out before it is
// destroyed.
void sprite_plus::inserta_obstaculo(sprite_plus* s) { obstaculos.insert(s); }
void sprite_plus::elimina_obstaculo(sprite_plus* s) { obstaculos.erase(s); }
void sprite_plus::borra_obstaculos() { obstaculos.clear(); }

// Both minimums come before the maximums. They bound the position, not the picture's edges, and
// several automatic moves overwrite the one on their side.
void sprite_plus::set_limites(float min_x, float min_y, float max_x, float max_y) {
  limite_min_x = min_x;
  limite_min_y = min_y;
  limite_max_x = max_x;
  limite_max_y = max_y;
}

void sprite_plus::set_vista() {
  const sf::Vector2f tam = VISTA_JUEGO.getSize();
  // The camera never shows anything outside the current view's rectangle.
  const auto dentro = [](float v, float minimo, float maximo) {
    // The minimum is applied last, so it wins when the area is smaller than the camera, a case
    // std::clamp does not allow. With a view 320 wide over an area from 0 to 1000, x 100 gives 160
    // and x 950 gives 840.
    return std::max(minimo, std::min(v, maximo));
  };
  // The window holds its own copy of the view, so the new centre shows after the next setView.
  VISTA_JUEGO.setCenter(dentro(get_x(), LIMITE_MINIMO_X + tam.x / 2.f, LIMITE_MAX_X - tam.x / 2.f),
                        dentro(get_y(), LIMITE_MINIMO_Y + tam.y / 2.f, LIMITE_MAX_Y - tam.y / 2.f));
}

void sprite_plus::set_izquierda_out() {
  // Truncated to whole pixels: a width of 41.7 puts a centred sprite at -20.5.
  const float w = float(trunca(sprite.getGlobalBounds().width));
  set_x(-w / 2.f);
}

void sprite_plus::set_derecha_out() {
  const float w = float(trunca(sprite.getGlobalBounds().width));
  set_x(float(ANCHO_PANTALLA) + w / 2.f);
}

// --- Automatic moves -------------------------------------------------------------------------------

void sprite_plus::mueve_derecha() {
  // Moves the limit half a width past the world, so a centred sprite can leave it completely. The
  // new limit stays for later steps, and moviendose goes false when the step is refused.
  limite_max_x = ANCHO_MUNDO + sprite.getLocalBounds().width / 2.f;
  moviendose = derecha();
}

void sprite_plus::mueve_izquierda() {
  limite_min_x = -sprite.getLocalBounds().width / 2.f;
  moviendose = izquierda();
}

void sprite_plus::mueve_arriba() {
  limite_min_y = -sprite.getLocalBounds().height / 2.f;
  moviendose = arriba();
}

void sprite_plus::mueve_abajo() {
  limite_max_y = ALTO_MUNDO + sprite.getLocalBounds().height / 2.f;
  moviendose = abajo();
}

void sprite_plus::mueve_izda_dcha() {
  if (direccion == int(direccion_sprite::izquierda)) {
    // A refused step turns round and tries the other way in the same call. The sprite must already
    // face left or right, for instance through set_vista_izquierda; from any other direction it
    // stays still.
    if (!izquierda()) derecha();
  } else if (direccion == int(direccion_sprite::derecha)) {
    if (!derecha()) izquierda();
  }
}

void sprite_plus::mueve_dcha_izda() { mueve_izda_dcha(); }

void sprite_plus::mueve_arriba_abajo() {
  if (direccion == int(direccion_sprite::arriba)) {
    mueve_arriba();
    // moviendose carries the result of the step just tried. These steps also open the vertical
    // limits to half a height outside the world.
    if (!moviendose) mueve_abajo();
  } else if (direccion == int(direccion_sprite::abajo)) {
    mueve_abajo();
    if (!moviendose) mueve_arriba();
  }
}

void sprite_plus::mueve_abajo_arriba() { mueve_arriba_abajo(); }

void sprite_plus::mueve_derecha_continuo() {
  const float medio = sprite.getGlobalBounds().width / 2.f;
  limite_max_x = float(ANCHO_PANTALLA) + medio;
  // Leaving on the right brings it back on the left: 40 wide on a screen of 320, it goes as far as
  // 340 and reappears at -20. A step refused by an obstacle sends it round as well.
  if (!derecha()) set_x(-float(trunca(medio)));
}

void sprite_plus::mueve_izquierda_continuo() {
  const float medio = sprite.getGlobalBounds().width / 2.f;
  limite_min_x = -medio;
  if (!izquierda()) set_x(float(ANCHO_PANTALLA) + float(trunca(medio)));
}

void sprite_plus::mueve_derecha_pantalla() {
  // Worked out again on every call because the camera moves: centred on 500 with a view of 320, a
  // sprite 40 wide may reach 680.
  limite_max_x =
      VISTA_JUEGO.getCenter().x + VISTA_JUEGO.getSize().x / 2.f + sprite.getLocalBounds().width / 2.f;
  moviendose = derecha();
}

void sprite_plus::mueve_izquierda_pantalla() {
  limite_min_x =
      VISTA_JUEGO.getCenter().x - VISTA_JUEGO.getSize().x / 2.f - sprite.getLocalBounds().width / 2.f;
  moviendose = izquierda();
}

void sprite_plus::muevo_a_raton() { set_posicion_raton(); }

// --- Gravity and jumps ---------------------------------------------------------------------------

bool sprite_plus::gravita() {
  const estado_movimiento antes(*this);
  // Uses the speed from before this frame's pull: from rest, with frames of 0.02 seconds, the
  // first call moves nothing and leaves a speed of 30, and the second moves 0.6 pixels.
  const float nueva_y = get_y() + velocidad_y * DELTA_TIME;
  velocidad_y += GRAVEDAD * DELTA_TIME;
  // Negative is upwards. The jump pictures exist for the side poses, so a sprite facing front or
  // back rises with the picture it has.
  if (velocidad_y < 0.f) {
    if (pose == 2) actualiza_textura(texturas_actuales->salto_dcha);
    if (pose == 3) actualiza_textura(texturas_actuales->salto_izda);
  }
  if (nueva_y < limite_min_y || nueva_y > limite_max_y) {
    en_suelo = true;
    return false;
  }
  set_y(nueva_y);
  for (const sprite_plus* o : obstaculos)
    if (choca(o)) {
      antes.restaura(*this);
      // The snapshot does not include the speed, so its sign still tells a knock on the way up
      // from a landing; only the landing sets en_suelo.
      if (velocidad_y < 0.f)
        velocidad_y = -velocidad_y;
      else
        en_suelo = true;
      return false;
    }
  en_suelo = false;
  if (tiene_tamano(texturas_actuales->abajo)) anima_continuo();
  return true;
}

void sprite_plus::salta(float altura) {
  // No second jump in the air. The speed set here acts through gravita, so gravedad must be on for
  // the sprite to rise.
  if (saltando || !en_suelo) return;
  velocidad_y = calcular_velocidad_inicial(altura, GRAVEDAD);
  saltando = true;
  en_suelo = false;
}

void sprite_plus::salta() { salta(altura_salto); }

float sprite_plus::calcular_velocidad_inicial(float altura, float gravedad) {
  // Speed that just reaches altura, from v squared = 2gh: 30 pixels at 1500 give -300, negative
  // because y grows downwards. altura must not be negative, or the root is NaN.
  return -std::sqrt(2.f * gravedad * altura);
}

float sprite_plus::calculo_distancia_maxima_salto(float altura, float velocidad) {
  // Horizontal speed by the time up and down again, landing at the same height: for 30 pixels the
  // flight lasts 2 * 300 / 1500 = 0.4 seconds, so at 100 pixels per second it covers 40.
  return velocidad * 2.f * std::sqrt(2.f * GRAVEDAD * altura) / GRAVEDAD;
}

bool sprite_plus::esta_encima_de(const sprite_plus* otro, float altura) const {
  if (otro == nullptr) return false;
  const sf::FloatRect a = sprite.getGlobalBounds();
  const sf::FloatRect b = otro->sprite.getGlobalBounds();
  // Strict comparisons: boxes that merely share an edge do not overlap.
  const bool solapa = a.left < b.left + b.width && b.left < a.left + a.width;
  // The feet must be within 0.9 pixels of a line altura / 2 above the other's middle: with top
  // 100, height 20 and altura 8 that line is 106.
  return solapa && std::fabs(pie_y() - (b.top + b.height / 2.f - altura / 2.f)) < 0.9f;
}
