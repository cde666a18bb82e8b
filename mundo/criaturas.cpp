/*
 * Runs the flies, bats and rat as scene objects: their run methods move them, then test for
 * contact with the active character, play the matching callback from SECUENCIAS and have jugadores
 * put the character back. Poses, phases and turns come from free functions fed with time and
 * position, and the classes apply the results to their sprites. Swatting a fly hides it and hands
 * its picture to an embedded falling copy, while the rat's death blocks in a loop that draws the
 * scene itself. The creo functions first remove and delete what an earlier call built.
 */
#include "mundo/criaturas.hpp"

#include <SFML/System/Clock.hpp>
#include <SFML/System/Sleep.hpp>
#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "interfaz/mensajes.hpp"
#include "motor/audio.hpp"
#include "motor/colision.hpp"
#include "motor/espera.hpp"
#include "motor/globales.hpp"
#include "motor/raton.hpp"
#include "motor/sprite.hpp"
#include "motor/texturas.hpp"
#include "motor/video.hpp"
#include "motor/vistas.hpp"
#include "mundo/articulos.hpp"
#include "mundo/inicio.hpp"
#include "mundo/jugadores.hpp"
#include "mundo/mochilas.hpp"

rata* ratas::rata_pasadizo = nullptr;
std::array<mosca*, moscas::NUMERO_MOSCAS> moscas::array_moscas{};
criaturas::secuencias_muerte criaturas::SECUENCIAS;

namespace {

using criaturas::redondeo;
constexpr float PI = std::numbers::pi_v<float>;
constexpr float DOS_PI = 2.f * PI;

constexpr int EN_BUCLE = 3;           // sprite_plus's endless animation
constexpr float PERIODO_CUADRO = .25f;  // every creature's frames

// ---- Flies ----
const sf::Vector2f POS_MOSCAS[moscas::NUMERO_MOSCAS] = {
    {1302, 708}, {1332, 716}, {1344, 740}, {1338, 691}, {1374, 671}};
constexpr float PERIODO_BOTE = 1.4f;
constexpr float ALTO_BOTE = 2.f;
constexpr float DURACION_GIRO = .19f;  // the swatter's swing after a swat
constexpr float GIRO_MAXIMO = 38.f;
const sf::Vector2f PIVOTE_MATAMOSCAS{1.f, 15.f};  // the handle's end, in the swatter's picture
const sf::IntRect CUADRO_APLASTADA{12, 0, 12, 12};  // the fly's second frame, squashed
const sf::Vector2f CENTRO_MOSCA{6.f, 6.f};
constexpr float SUELO_MOSCAS = 750.f;  // the floor line of the room of the flies
constexpr float CAIDA_MINIMA = 24.f;
constexpr float DERIVA = 5.f;  // it drifts this far right while falling
constexpr float ANTES_DE_CAER = .11f, TIEMPO_CAYENDO = .34f;
constexpr float EMPIEZA_A_DESVANECERSE = 1.45f, FIN_CAIDA = 2.45f;
constexpr float PLANA_AL_GOLPE = .58f, PLANA_EN_EL_SUELO = .42f;

// Started at every swat; empty until the first swat of the run.
std::optional<sf::Clock> ultimo_golpe;

// ---- Bats ----
struct fila_murcielago {
  sf::Vector2f inicio, extremo_1, extremo_2;
};
// Each row holds a start, the right end and the left end, all at one y. The differing starts keep
// the bats out of step.
const fila_murcielago MURCIELAGOS[] = {
    {{1070, 788}, {1140, 788}, {1070, 788}}, {{1130, 648}, {1140, 648}, {1070, 648}},
    {{1113, 508}, {1140, 508}, {1070, 508}}, {{1093, 368}, {1140, 368}, {1070, 368}},
    {{1125, 228}, {1140, 228}, {1070, 228}}, {{1098, 118}, {1140, 118}, {1070, 118}},
};
constexpr float VELOCIDAD_MURCIELAGO = 50.f;

// ---- The rat ----
const sf::Vector2f EXTREMO_IZDO_RATA{200.f, 725.f};
constexpr float VELOCIDAD_RATA = 100.f;
const sf::Vector2f BAJO_LA_RATA{0.f, 6.f};  // the dead rat lies this much lower
constexpr float DURACION_MORDISCO = .25f;
constexpr int MORDISCOS = 3;
constexpr float FIN_MORDISCOS = MORDISCOS * DURACION_MORDISCO;
// What the bites leave of the death: 1.32 - 3 × 0.25 = 0.57 s.
constexpr float DURACION_SALTO = ratas::DURACION_MUERTE - FIN_MORDISCOS;
const sf::Vector2f ESCALA_MORDIENDO{1.15f, .75f};
constexpr float ALTURA_SALTO = 76.f;  // 76 p (1 - p): up to 19 pixels
constexpr float ENCOGE = .35f;

// Each creature's pictures hang from their top-left corner and loop.
sprite_plus* sprite_de_criatura(const struct_textura& t, sf::Vector2f p) {
  auto* s = new sprite_plus(t);
  s->set_origen_0();
  s->set_posicion(p);
  s->periodo_frame = PERIODO_CUADRO;
  return s;
}

jugador* activo() { return jugadores::jugador_activo(); }

void juega(const std::function<void()>& f) {
  // Calling an empty std::function throws, so an unset sequence is skipped here.
  if (f) f();
}

// The character stops where it stands.
void paro(jugador& j) {
  j.sprite->moviendo_a_xy = false;
  j.sprite->actualizo_a_parado();
}

}  // namespace

float criaturas::redondeo(float x) { return std::round(x); }

// ---- Flies: the decisions ------------------------------------------------------------------------

float moscas::fase_de(sf::Vector2f p) { return std::fmod(0.37f * p.x + 0.19f * p.y, DOS_PI); }

// A full turn takes 1.4 s, so 0.35 s adds a quarter turn. fmod keeps the sign of its dividend,
// hence the correction that brings a negative result back into [0, 2π).
float moscas::avanza_fase(float fase, float dt) {
  const float f = std::fmod(fase + dt * DOS_PI / PERIODO_BOTE, DOS_PI);
  return f < 0.f ? f + DOS_PI : f;
}

int moscas::bote(float fase) { return int(redondeo(ALTO_BOTE * std::sin(fase))); }

// Half a sine wave: 0 at the swat, 38 degrees at 0.095 s and back to 0 at 0.19 s, so the swing
// starts and ends without a jump.
float moscas::giro_matamoscas(float t) {
  if (t < 0.f || t >= DURACION_GIRO) return 0.f;
  return GIRO_MAXIMO * std::sin(PI * t / DURACION_GIRO);
}

// The fall runs from 0.11 to 0.45 s with p going from 0 to 1, and p squared makes it speed up.
// From a centre at y 714 the drop is 36 pixels: at p = 0.5 the copy is 9 pixels down, 3 to the
// right and turned 90 degrees.
moscas::pose_caida moscas::caida(float t, sf::Vector2f inicio) {
  pose_caida c;
  c.termina = t >= FIN_CAIDA;
  const float p = std::clamp((t - ANTES_DE_CAER) / TIEMPO_CAYENDO, 0.f, 1.f);
  // A fly centred at y 740 is only 10 pixels above the floor line, so it falls the minimum 24
  // instead.
  const float bajada = std::max(CAIDA_MINIMA, SUELO_MOSCAS - inicio.y);
  // Opacity goes from 255 at 1.45 s to 0 at 2.45 s, the moment termina becomes true, so the copy
  // is already transparent when it is removed.
  if (t > EMPIEZA_A_DESVANECERSE)
    c.alfa = sf::Uint8(std::clamp(redondeo(255.f * (1.f - (t - EMPIEZA_A_DESVANECERSE))), 0.f, 255.f));
  c.posicion = inicio + sf::Vector2f(redondeo(DERIVA * p), redondeo(bajada * p * p));
  // Turns in steps of 30 degrees and ends at 180, upside down.
  c.rotacion = 30.f * redondeo(6.f * p);
  c.escala = {1.f, p <= 0.f ? PLANA_AL_GOLPE : p >= 1.f ? PLANA_EN_EL_SUELO : 1.f};
  return c;
}

sf::Sprite moscas::pose_matamoscas(const sf::Sprite& matamoscas) {
  sf::Sprite copia = matamoscas;
  copia.setPosition(raton::coordenadas());
  // Before the first swat there is no clock; 1 s lies past the 0.19 s swing, so the swatter is
  // drawn at rest.
  const float t = ultimo_golpe ? ultimo_golpe->getElapsedTime().asSeconds() : 1.f;
  const float angulo = giro_matamoscas(t);
  if (angulo == 0.f) return copia;
  // Turned about the handle's end, which keeps its place on screen.
  const sf::Vector2f pivote = copia.getTransform().transformPoint(PIVOTE_MATAMOSCAS);
  // The pivot's screen position had to be measured with the old origin. It now becomes the
  // position for the new origin, so the picture doesn't shift before it rotates.
  copia.setOrigin(PIVOTE_MATAMOSCAS);
  copia.setPosition(pivote);
  copia.rotate(angulo);
  return copia;
}

// ---- Flies ------------------------------------------------------------------------------------------

mosca::mosca(sf::Vector2f p) : sprite(sprite_de_criatura(texturas::mosca, p)) {
  sprite->modo_animacion = EN_BUCLE;
  sprite->set_frame_inicial_aleatorio();
  set_posicion(p);
}

mosca::~mosca() {
  // The falling copy is a member of this fly, so the scene must let go of it before the fly's
  // memory is released.
  ESCENA.elimina(&caida);
  delete sprite;
}

void mosca::dibuja() { sprite->dibuja(); }

void mosca::set_posicion(sf::Vector2f p) {
  posicion = p;
  // Moving the fly also restarts its bob from the phase that belongs to the new resting place.
  fase = moscas::fase_de(p);
  sprite->set_posicion(p);
}

void mosca::set_es_visible(bool si) {
  ESCENA.elimina(&caida);
  visible = sprite->visible = si;
}

void mosca::run() {
  if (!visible) return;
  actualiza_vuelo();
  check_choca_jugador();
  check_mato();
}

void mosca::actualiza_vuelo() {
  sprite->run();
  fase = moscas::avanza_fase(fase, DELTA_TIME);
  // The bob is added to the resting position, not to the last drawn one, so rounding never
  // accumulates into drift.
  sprite->set_posicion(posicion.x, posicion.y + float(moscas::bote(fase)));
}

// The character is stopped before the sequence plays, and is put back only after both the sequence
// and the game-over joke have returned.
void mosca::check_choca_jugador() {
  jugador* j = activo();
  if (MODO_DIOS || !visible || j == nullptr || !j->sprite->choca(sprite)) return;
  paro(*j);
  if (j->id == id_jugador::einstein)
    juega(criaturas::SECUENCIAS.muerte);
  else if (criaturas::SECUENCIAS.por_mosca)
    criaturas::SECUENCIAS.por_mosca(*j, *sprite);
  juega(criaturas::SECUENCIAS.broma_game_over);
  jugadores::reaparece(*j, moscas::REAPARICION);
}

void mosca::check_mato() {
  const articulo* matamoscas = articulos::busca(id_articulo::matamoscas);
  if (!visible || matamoscas == nullptr || !matamoscas->arrastrado || vistas::actual != id_vista::sala_moscas) return;
  // Tests the swatter as it is drawn, at the mouse and with its current swing, so what the player
  // sees touching is what counts.
  if (!Collision::pixelPerfectTest(moscas::pose_matamoscas(matamoscas->sprite->sprite), sprite->sprite, 0)) return;
  // Hiding must come before the insertion below: set_es_visible takes the falling copy out of the
  // scene and would cancel the new fall.
  set_es_visible(false);
  caida.empieza(sprite->sprite);
  ESCENA.inserta(&caida, moscas::CAPA_CAIDA);
  // emplace makes a fresh clock even if one exists, so a second swat during a swing restarts it
  // from 0.
  ultimo_golpe.emplace();
  // The flies' lives are saved: a swat is progress.
  LOGROS_SIN_GUARDAR = true;
  audio::reproduzco_efecto(audio::sound_muere_mosca);
}

void mosca::caida_mosca::empieza(const sf::Sprite& mosca) {
  sprite = mosca;
  sprite.setTextureRect(CUADRO_APLASTADA);
  // The centre is taken through the fly's own transform, which includes its bob, because the
  // copy's origin moves from the corner to the centre.
  inicio = mosca.getTransform().transformPoint(CENTRO_MOSCA);
  sprite.setOrigin(CENTRO_MOSCA);
  sprite.setRotation(0.f);
  sprite.setColor(sf::Color::White);
  tiempo = 0.f;
  // The pose at time 0 is applied at once, so the copy is already right if it is drawn before its
  // first run.
  const moscas::pose_caida c = moscas::caida(tiempo, inicio);
  sprite.setPosition(c.posicion);
  sprite.setScale(c.escala);
}

void mosca::caida_mosca::run() {
  tiempo += DELTA_TIME;
  const moscas::pose_caida c = moscas::caida(tiempo, inicio);
  // Leaving the room also ends the fall. The copy is only taken out of the scene, not deleted,
  // since it belongs to its fly.
  if (c.termina || vistas::actual != id_vista::sala_moscas) {
    ESCENA.elimina(this);
    return;
  }
  sprite.setColor(sf::Color(255, 255, 255, c.alfa));
  sprite.setPosition(c.posicion);
  sprite.setRotation(c.rotacion);
  sprite.setScale(c.escala);
}

void mosca::caida_mosca::dibuja() { WINDOW.draw(sprite); }

void moscas::creo() {
  for (mosca*& m : array_moscas) {
    if (m != nullptr) ESCENA.elimina(m);
    delete m;
    m = nullptr;
  }
  // Forgets the last swat, so the swatter doesn't swing on account of the previous set of flies.
  ultimo_golpe.reset();
  for (std::size_t i = 0; i < NUMERO_MOSCAS; ++i) {
    array_moscas[i] = new mosca(POS_MOSCAS[i]);
    ESCENA.inserta(array_moscas[i], CAPA_MOSCAS);
  }
}

// ---- Bats -------------------------------------------------------------------------------------------

murcielago::murcielago(sf::Vector2f inicio, int, sf::Vector2f e1, sf::Vector2f e2)
    : extremo_1(e1), extremo_2(e2), sprite(sprite_de_criatura(texturas::murcielago, inicio)) {
  sprite->usa_camino = false;  // it flies through the walls of the well
  sprite->velocidad = VELOCIDAD_MURCIELAGO;
  sprite->muevo(extremo_1);
}

murcielago::~murcielago() { delete sprite; }

void murcielago::dibuja() { sprite->dibuja(); }

void murcielago::run() {
  vuela();
  check_choca_jugador();
}

// A cleared moviendo_a_xy means the current leg is over: the bat then takes the other end as
// target, faces it and goes on stepping from the next call. One that reaches x 1140 heads for 1070
// facing left.
void murcielago::vuela() {
  if (sprite->moviendo_a_xy) {
    sprite->muevo_a_xy();
    return;
  }
  if (sentido == 1) {
    sprite->muevo(extremo_2);
    sprite->set_vista_izquierda();
    sentido = 2;
  } else {
    sprite->muevo(extremo_1);
    sprite->set_vista_derecha();
    sentido = 1;
  }
}

void murcielago::check_choca_jugador() {
  jugador* j = activo();
  if (MODO_DIOS || j == nullptr || !j->sprite->visible || !sprite->choca(j->sprite)) return;
  if (criaturas::SECUENCIAS.cae) criaturas::SECUENCIAS.cae(*this);
  // No place is passed, unlike for the flies and the rat, because the fall itself leaves the
  // character at the bottom of the well.
  jugadores::reaparece(*j, std::nullopt);
}

void murcielagos::creo() {
  // The bats live only in the scene.
  static std::vector<murcielago*> todos;
  // These pointers are the only record of the old bats, and each must leave the scene before it is
  // deleted.
  for (murcielago* m : todos) {
    ESCENA.elimina(m);
    delete m;
  }
  todos.clear();
  for (const fila_murcielago& f : MURCIELAGOS) {
    todos.push_back(new murcielago(f.inicio, 1, f.extremo_1, f.extremo_2));
    ESCENA.inserta(todos.back(), CAPA_MURCIELAGOS);
  }
}

// ---- The rat: the decisions ----------------------------------------------------------------------

int ratas::sentido_al_llegar(int sentido) { return sentido == 1 ? 2 : 1; }

// Needs x_1 <= x_2, as std::clamp requires. The asked direction holds only between the ends: at
// the right end the rat goes left, at the left end right. With a patrol from 200 to 600, x = 650
// becomes 600 with sentido 1, even if right was asked.
ratas::reanudacion ratas::reanudo(float x, float x_1, float x_2, bool hacia_la_derecha) {
  const float en_el_tramo = std::clamp(x, x_1, x_2);
  const bool derecha = en_el_tramo < x_2 && (hacia_la_derecha || en_el_tramo == x_1);
  return {en_el_tramo, derecha ? 2 : 1};
}

// A bite counts from the middle of its 0.25 s: t = 0.1 gives 0, t = 0.2 gives 1 and t = 0.7 gives
// 3. Capping n at 2 keeps the result at 3 for later times, so it is always a valid index into
// ESCALAS_QUESO.
int ratas::mordisco(float t) {
  const float f = std::max(t, 0.f) / DURACION_MORDISCO;
  const int n = std::min(int(f), MORDISCOS - 1);
  return n + (f - float(n) > .5f ? 1 : 0);
}

// Up to 0.75 s the rat stands on its bottom centre and is squashed in the second half of each
// bite, in time with mordisco. Afterwards its centre travels straight to destino while it turns
// half a circle and shrinks to 0.65.
ratas::pose_muerte ratas::pose_al_morir(float t, sf::Vector2f q0, sf::Vector2f tam, sf::Vector2f destino, float d) {
  const sf::Vector2f c = q0 + tam / 2.f;
  pose_muerte m;
  if (t < FIN_MORDISCOS) {
    const float f = std::max(t, 0.f) / DURACION_MORDISCO;
    const int n = std::min(int(f), MORDISCOS - 1);
    m.posicion = {redondeo(c.x), redondeo(q0.y + tam.y)};
    if (f - float(n) > .5f) m.escala = ESCALA_MORDIENDO;
    return m;
  }
  const float p = std::min(1.f, (t - FIN_MORDISCOS) / DURACION_SALTO);
  const sf::Vector2f camino = c + (destino - c) * p;
  m.pivota_en_centro = true;
  // p (1 - p) is 0 at both ends, so the arc leaves from the rat's centre and lands exactly on
  // destino.
  m.posicion = {redondeo(camino.x), redondeo(camino.y) - ALTURA_SALTO * p * (1.f - p)};
  m.rotacion = -180.f * d * p;
  m.escala = {1.f - ENCOGE * p, 1.f - ENCOGE * p};
  return m;
}

// ---- The rat ----------------------------------------------------------------------------------------

rata::rata(sf::Vector2f inicio, sf::Vector2f e1, sf::Vector2f e2)
    : extremo_1(e1), extremo_2(e2), sprite(sprite_de_criatura(texturas::rata, inicio)) {
  sprite->usa_camino = false;
  sprite->velocidad = VELOCIDAD_RATA;
  sprite->muevo(extremo_1);
}

rata::~rata() { delete sprite; }

void rata::dibuja() { sprite->dibuja(); }

bool rata::viva() const { return sprite->visible; }

void rata::run() {
  if (!viva()) return;
  patrulla();
  // The cheese is tested first: a rat that has just died of it can't kill the character in the
  // same step.
  if (!check_uso_queso_envenenado()) check_choca_jugador();
}

void rata::patrulla() {
  if (sprite->moviendo_a_xy) {
    sprite->muevo_a_xy();
    return;
  }
  // Also turns a sentido of 0 into 1, so a halted rat would set off to the left.
  sentido = ratas::sentido_al_llegar(sentido);
  sprite->muevo(sentido == 2 ? extremo_2 : extremo_1);
}

int rata::cuadro_al_correr() const {
  if (!viva() || sentido == 0 || !sprite->moviendo_a_xy) return -1;
  return sprite->sprite.getTextureRect().left;
}

void rata::check_choca_jugador() {
  jugador* j = activo();
  if (MODO_DIOS || !viva() || j == nullptr || !j->sprite->visible || !j->sprite->choca(sprite)) return;
  // Remembered because the next line clears it. Were it not restored at the end, patrulla would
  // take the halt for an arrival and turn the rat round.
  const bool andaba = sprite->moviendo_a_xy;
  sprite->moviendo_a_xy = false;
  audio::detengo_correteo_rata();
  j->sprite->moviendo_a_xy = false;
  j->sprite->parar(true);
  j->sprite->actualizo_a_parado();
  const bool einstein = j->id == id_jugador::einstein;
  if (einstein)
    juega(criaturas::SECUENCIAS.muerte);
  else if (criaturas::SECUENCIAS.por_rata)
    criaturas::SECUENCIAS.por_rata(*j, *this);
  // einstein's death holds the rat; the others' resume it in their own sequence.
  const bool seguira = einstein ? andaba : sprite->moviendo_a_xy;
  // The sequence may have set the rat walking again; it is held once more while the joke plays.
  sprite->moviendo_a_xy = false;
  audio::detengo_correteo_rata();
  juega(criaturas::SECUENCIAS.broma_game_over);
  jugadores::reaparece(*j, ratas::REAPARICION);
  sprite->moviendo_a_xy = seguira;
}

bool rata::check_uso_queso_envenenado() {
  articulo* queso = articulos::busca(id_articulo::queso_envenenado);
  if (queso == nullptr || !queso->arrastrado || !queso->sprite->choca(sprite)) return false;
  audio::detengo_correteo_rata();
  sentido = 0;
  sprite->moviendo_a_xy = false;
  queso->arrastrado = false;
  queso->set_es_visible(false);
  ESCENA.elimina(queso);
  LOGROS_SIN_GUARDAR = true;
  mensajes::elimino_mensaje_flotante();
  anima_muerte();
  // Done even when quitting cut the animation short, so the rat ends up hidden and its dead item
  // shown.
  restauro_estado(sprite->get_posicion(), true);
  if (!WINDOW.isOpen()) return true;
  // The drag ends here, without waiting for the release.
  SUELTO_BOTON_IZDO = true;
  if (mochila* m = mochilas::busca(jugadores::activo)) m->check_suelto_boton_izdo();
  if (!SALIDA_SOLICITADA) {
    audio::reproduzco_golpe_seco();
    ESCENA.dibuja();
  }
  return true;
}

namespace {

// The cheese the rat eats, just in front of its snout.
sprite_plus* queso_ante(const rata& r, float d) {
  const sf::FloatRect b = r.sprite->sprite.getLocalBounds();
  const sf::Vector2f q0 = r.sprite->get_posicion();
  auto* queso = new sprite_plus(texturas::queso_envenenado);
  queso->set_origen_centro();
  // The cheese's centre lies 1 pixel beyond the edge the rat faces. For a rat 20 wide at x 300
  // that is 321 facing right and 299 facing left.
  queso->set_posicion(redondeo(q0.x + b.width / 2.f + d * (b.width / 2.f + 1.f)), redondeo(q0.y + b.height - 3.f));
  return queso;
}

}  // namespace

void rata::anima_muerte() {
  // The loop changes origin, position, rotation and scale of the rat's own picture; this copy
  // undoes it all afterwards.
  const sf::Sprite copia = sprite->sprite;
  const sf::FloatRect b = sprite->sprite.getLocalBounds();
  const sf::Vector2f q0 = sprite->get_posicion();
  const sf::Vector2f tam{b.width, b.height};
  const float d = sprite->pose == 3 ? -1.f : 1.f;
  const sf::Vector2f muerta{texturas::rata_muerta.ancho_cuadro, texturas::rata_muerta.alto_cuadro};
  // The centre of the dead rat's picture with its corner at q0 + BAJO_LA_RATA, the spot
  // restauro_estado gives the item, so the jump ends where the item appears.
  const sf::Vector2f destino = q0 + sf::Vector2f(muerta.x / 2.f, BAJO_LA_RATA.y + muerta.y / 2.f);
  sprite_plus* queso = queso_ante(*this, d);
  ESCENA.inserta(queso, capa + 1);
  const sf::Clock reloj;
  DELTA_TIME = 0.f;
  int bocado = 0;
  bool chillo = false;
  while (animacion::procesa_eventos() && !SALIDA_SOLICITADA) {
    const float t = reloj.getElapsedTime().asSeconds();
    if (t >= ratas::DURACION_MUERTE) break;
    const ratas::pose_muerte m = ratas::pose_al_morir(t, q0, tam, destino, d);
    if (t < FIN_MORDISCOS) {
      const int i = ratas::mordisco(t);
      // Sounds once each time the count rises; if a slow frame skips a bite, the two share one
      // sound.
      if (i > bocado) audio::reproduzco_mordisco_rata();
      bocado = i;
      queso->set_escala(ratas::ESCALAS_QUESO[i]);
      queso->visible = ratas::ESCALAS_QUESO[i] > 0.f;
    } else if (!chillo) {
      chillo = true;
      // Hides the cheese here too, in case no frame fell in the last half bite.
      queso->visible = false;
      audio::reproduzco_efecto(audio::sound_muere_rata);
    }
    // The origin must match the point that m.posicion refers to: the centre during the jump, the
    // bottom centre during the bites.
    sprite->sprite.setOrigin(tam.x / 2.f, m.pivota_en_centro ? tam.y / 2.f : tam.y);
    sprite->sprite.setPosition(m.posicion);
    sprite->sprite.setRotation(m.rotacion);
    sprite->sprite.setScale(m.escala);
    ESCENA.dibuja();
    sf::sleep(sf::milliseconds(10));
  }
  ESCENA.kill(queso);
  sprite->sprite = copia;
  // Keeps the time spent in this loop out of the next reading of the main clock.
  RELOJ.restart();
}

void rata::reanuda_patrulla(float x, bool hacia_la_derecha) {
  const ratas::reanudacion r = ratas::reanudo(x, extremo_1.x, extremo_2.x, hacia_la_derecha);
  sentido = r.sentido;
  sprite->set_posicion(r.x, extremo_1.y);
  sprite->muevo(sentido == 2 ? extremo_2 : extremo_1);
}

void rata::restauro_estado(const sf::Vector2f& p, bool muerta) {
  sprite->set_posicion(p);
  sprite->moviendo_a_xy = false;
  sprite->visible = !muerta;
  // A living rat is left as if it had just reached the left end: the next patrulla turns 1 into 2
  // and sends it right.
  sentido = muerta ? 0 : 1;
  articulo* muerto = articulos::busca(id_articulo::rata_muerta);
  if (muerto == nullptr) return;
  // Removed in both cases: a living rat needs no item in the scene, and a dead one needs it
  // inserted afresh, as its layer depends on where its foot now lies.
  ESCENA.elimina(muerto);
  if (muerta) {
    muerto->sprite->set_posicion(p + BAJO_LA_RATA);
    ESCENA.inserta(muerto, int(std::floor(muerto->sprite->pie_y())));
  }
  muerto->set_es_visible(muerta);
}

void ratas::creo() {
  if (rata_pasadizo != nullptr) {
    ESCENA.elimina(rata_pasadizo);
    delete rata_pasadizo;
  }
  const sf::Vector2f inicio{inicio::RATA.x, inicio::RATA.y};
  // It starts at the right end of its patrol and walks left first. Both ends share one y, so the
  // layer set below stays right.
  rata_pasadizo = new rata(inicio, EXTREMO_IZDO_RATA, inicio);
  ESCENA.inserta(rata_pasadizo, int(rata_pasadizo->sprite->pie_y()));
}
