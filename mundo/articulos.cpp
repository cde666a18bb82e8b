/*
 * Makes the game's items from one table, keeps them in a map by id, and runs, draws and hit-tests
 * each one. A row gives the picture, place, first layer, traits and messages; creo_articulo lays
 * these over the defaults that articulo::set gives, and puts the item in the scene unless its rule
 * keeps it out. Once the world is placed, guardo_estado_inicial takes a snapshot of each item, and
 * inicializo returns to it for a new game. The thrown earth is a separate drawable that paints its
 * clods once into a texture and then places them from the digging progress.
 */
#include "mundo/articulos.hpp"

#include <SFML/Graphics/Image.hpp>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <iterator>
#include <random>
#include <span>
#include <stdexcept>
#include <vector>

#include "interfaz/mensajes.hpp"
#include "motor/audio.hpp"
#include "motor/globales.hpp"
#include "motor/raton.hpp"
#include "motor/sprite.hpp"
#include "motor/texturas.hpp"
#include "motor/video.hpp"
#include "motor/vistas.hpp"
#include "mundo/armarios.hpp"
#include "mundo/criaturas.hpp"
#include "mundo/gotas.hpp"
#include "mundo/jugadores.hpp"
#include "mundo/mochilas.hpp"

// Owns the items: they are deleted by olvido_anteriores, and other code reaches them by id through
// busca.
std::map<id_articulo, articulo*> articulos::map_articulos;
tierra_esparcida* articulos::restos_tierra = nullptr;

namespace {

using A = id_articulo;
using M = id_mensaje;
constexpr tag_articulo CORDON = tag_articulo::cordon, MONEDA = tag_articulo::moneda;

// Far off to the upper left, for items that have no place in a room yet. It must stay above the
// table, whose rows copy it.
const sf::Vector2f SIN_COLOCAR{-1000.f, -1000.f};
const sf::Vector2f POS_TIERRA{516.f, 677.f};  // the heap; the clods land around it
constexpr float ALTO_ZONA_JUEGO = 175.f;      // interface rows above the bottom bar

// How an item's first layer is found.
enum class regla_capa { pie, mochila, fuera_de_escena, contenedor, estante };
struct capa_inicial {
  regla_capa regla;
  id_articulo contenedor = A::ninguno;  // for regla_capa::contenedor: one above it
};
constexpr capa_inicial PIE{regla_capa::pie};
// Gives the layer only: en_mochila stays false until the item is really put in a backpack.
constexpr capa_inicial MOCHILA{regla_capa::mochila};
constexpr capa_inicial FUERA_DE_ESCENA{regla_capa::fuera_de_escena};
constexpr capa_inicial ESTANTE{regla_capa::estante};
// The container's row must come before this one in the table, because its layer is read while the
// row is being made.
constexpr capa_inicial dentro_de(id_articulo c) { return {regla_capa::contenedor, c}; }

// Traits of a row.
constexpr unsigned OCULTO = 1;   // waits, invisible, until something reveals it
// Becomes recogible = false, through recogible_al_empezar.
constexpr unsigned FIJO = 2;     // a fixture: a click never picks it up
constexpr unsigned APAGADO = 4;  // starts with activado off

// One item as the world starts it. The last three fields have defaults, so most rows leave them
// out. Each id may have one row only: a second would replace the pointer in the map and the first
// item would never be deleted.
struct fila_articulo {
  id_articulo id;
  // An address, so a texture is not read until creo_articulo makes the item.
  const struct_textura* textura;
  sf::Vector2f posicion;
  float escala;
  capa_inicial capa;
  unsigned rasgos;
  id_mensaje etiqueta;
  id_mensaje comentario;
  tag_articulo tag = tag_articulo::ninguno;
  float periodo_frame = 0.f;
  int modo_animacion = 0;
};

namespace tx = texturas;

// Every item, in the order the world makes them (items sharing a layer draw in this order).
const fila_articulo TABLA_ARTICULOS[] = {
    {A::reloj, &tx::reloj, {1737, 856}, 1.f, PIE, FIJO, M::ninguno, M::ninguno, {}, 1.f, 3},
    {A::dvd, &tx::dvd, SIN_COLOCAR, 1.f, MOCHILA, 0, M::dvd, M::dvd_recogida},
    {A::pila, &tx::pila, SIN_COLOCAR, 1.f, MOCHILA, 0, M::bateria, M::bateria_recogida},
    {A::linterna_off, &tx::linterna_off, {89, 321}, .5f, PIE, 0, M::linterna, M::linterna_recogida},
    {A::agua, &tx::agua, SIN_COLOCAR, 1.f, FUERA_DE_ESCENA, 0, M::agua, M::agua_recogida},
    {A::pala, &tx::pala, {864, 322}, .5f, PIE, 0, M::pala, M::pala_recogida},
    {A::moneda_1, &tx::moneda, {81, 148}, .5f, PIE, OCULTO, M::moneda, M::moneda_recogida, MONEDA},
    {A::moneda_2, &tx::moneda, {92, 145}, .5f, PIE, OCULTO, M::moneda, M::moneda_recogida, MONEDA},
    {A::espejo, &tx::espejo, {1511, 945}, .5f, PIE, OCULTO, M::espejo, M::espejo_recogida},
    {A::llave, &tx::llave, {75, 1152}, .5f, PIE, OCULTO, M::llave, M::llave_recogida},
    {A::destornillador, &tx::destornillador, {1491, 360}, .5f, PIE, 0, M::destornillador,
     M::destornillador_recogida},
    {A::linterna_on, &tx::linterna_on, SIN_COLOCAR, 1.f, MOCHILA, 0, M::nombre_linterna_encendida,
     M::linterna_ya_funciona},
    {A::pepsi, &tx::pepsi, {281, 446}, 1.f, PIE, FIJO, M::ninguno, M::ninguno},
    {A::tierra, &tx::tierra, POS_TIERRA, 1.f, PIE, FIJO, M::mirar, M::ninguno},
    {A::piedra, &tx::piedra, {48, 1151}, 1.f, PIE, FIJO, M::mover, M::ninguno},
    {A::rata_muerta, &tx::rata_muerta, SIN_COLOCAR, 1.f, FUERA_DE_ESCENA, FIJO, M::ninguno, M::ninguno},
    {A::llave_tuberia, &tx::llave_tuberia, {1186, 1086}, 1.f, PIE, FIJO, M::mover, M::ninguno, {}, .2f},
    {A::llave_inglesa, &tx::llave_inglesa, {784, 91}, .5f, PIE, 0, M::llave_inglesa, M::llave_inglesa_recogida},
    {A::matamoscas, &tx::matamoscas, {436, 308}, .5f, PIE, 0, M::matamoscas, M::matamoscas_recogida},
    {A::lupa, &tx::lupa, {809, 293}, .5f, PIE, 0, M::lupa, M::lupa_recogida},
    {A::abrelatas, &tx::abrelatas, {197, 292}, .5f, PIE, 0, M::abrelatas, M::abrelatas_recogida},
    {A::veneno, &tx::veneno, {91, 292}, .5f, PIE, 0, M::veneno, M::veneno_recogida},
    {A::lata_sardinas_abierta, &tx::lata_sardinas_abierta, SIN_COLOCAR, 1.f, MOCHILA, 0, M::nombre_lata_abierta,
     M::lata_sardinas_abierta},
    {A::jaula_mando, &tx::jaula_mando, {1602, 506}, 1.f, PIE, FIJO, M::abrir_jaula, M::ninguno},
    {A::mando_tv, &tx::mando_tv, {1620, 537}, .5f, dentro_de(A::jaula_mando), OCULTO | APAGADO, M::mando_tv,
     M::mando_recogida},
    {A::cuerda, &tx::cuerda, SIN_COLOCAR, 1.f, MOCHILA, 0, M::nombre_cuerda, M::cuerda_lista},
    {A::cordones_1, &tx::cordones, SIN_COLOCAR, 1.f, MOCHILA, 0, M::cordones, M::cordones_recogida, CORDON},
    {A::cordones_2, &tx::cordones, SIN_COLOCAR, 1.f, MOCHILA, 0, M::cordones, M::cordones_recogida, CORDON},
    {A::cordones_3, &tx::cordones, SIN_COLOCAR, 1.f, MOCHILA, 0, M::cordones, M::cordones_recogida, CORDON},
    {A::cordones_4, &tx::cordones, SIN_COLOCAR, 1.f, MOCHILA, 0, M::cordones, M::cordones_recogida, CORDON},
    {A::iman, &tx::iman, {144, 308}, .5f, PIE, 0, M::iman, M::iman_recogida},
    {A::iman_cuerda, &tx::iman_cuerda, SIN_COLOCAR, 1.f, MOCHILA, APAGADO, M::nombre_iman_con_cuerda,
     M::iman_cuerda},
    {A::ventana_izda, &tx::ventana_izda, {1350, 863}, 1.f, PIE, FIJO, M::mirar, M::ninguno},
    {A::zapatilla_1, &tx::zapatilla_1, {1397, 940}, 1.f, PIE, APAGADO, M::cordones, M::ninguno},
    {A::zapatilla_2, &tx::zapatilla_2, {1400, 929}, 1.f, PIE, APAGADO, M::cordones, M::ninguno},
    {A::zapatilla_3, &tx::zapatilla_3, {1386, 933}, 1.f, PIE, APAGADO, M::cordones, M::ninguno},
    {A::zapatilla_4, &tx::zapatilla_4, {1376, 939}, 1.f, PIE, APAGADO, M::cordones, M::ninguno},
    {A::tubo_1, &tx::tubo_1, {412, 120}, .5f, PIE, 0, M::tubo, M::tubo_1_recogida},
    {A::tubo_2, &tx::tubo_2, {489, 321}, .5f, PIE, 0, M::tubo, M::tubo_2_recogida},
    {A::tubo_3, &tx::tubo_3, {732, 292}, .5f, PIE, 0, M::tubo, M::tubo_3_recogida},
    {A::tubo_1_roto, &tx::tubo_1_roto, {864, 1012}, 1.f, PIE, FIJO, M::tubo_roto, M::ninguno},
    {A::tubo_2_roto, &tx::tubo_2_roto, {913, 1035}, 1.f, PIE, FIJO, M::tubo_roto, M::ninguno},
    {A::tubo_3_roto, &tx::tubo_3_roto, {818, 1029}, 1.f, PIE, FIJO, M::tubo_roto, M::ninguno},
    {A::nevera, &tx::nevera, {221, 55}, 1.f, PIE, FIJO, M::abrir, M::ninguno},
    {A::queso, &tx::queso, {244, 115}, .5f, dentro_de(A::nevera), OCULTO, M::queso, M::queso_recogida},
    {A::biberon, &tx::biberon, {231, 67}, .5f, dentro_de(A::nevera), OCULTO, M::biberon, M::biberon_recogida},
    {A::lata_sardinas, &tx::lata_sardinas, {243, 99}, .5f, dentro_de(A::nevera), OCULTO, M::lata_de_sardinas,
     M::sardinas_recogida},
    {A::queso_envenenado, &tx::queso_envenenado, SIN_COLOCAR, 1.f, FUERA_DE_ESCENA, 0,
     M::nombre_queso_envenenado, M::queso_envenenado},
    {A::botiquin, &tx::botiquin, {1477, 1081}, 1.f, PIE, FIJO, M::abrir, M::ninguno},
    {A::laxante, &tx::laxante, {1488, 1121}, .5f, dentro_de(A::botiquin), OCULTO, M::laxante,
     M::laxante_recogida},
    {A::taquilla, &tx::taquilla, {1777, 1081}, 1.f, PIE, FIJO | APAGADO, M::abrir, M::ninguno},
    {A::pilas_AAA, &tx::pilas_AAA, {1785, 1112}, .5f, dentro_de(A::taquilla), OCULTO, M::pilas,
     M::pilas_recogida},
    {A::agua_laxante, &tx::agua_laxante, SIN_COLOCAR, 1.f, FUERA_DE_ESCENA, 0, M::nombre_agua_con_laxante,
     M::agua_y_laxante},
    {A::arcade, &tx::arcade, {1670, 1069}, 1.f, PIE, FIJO | APAGADO, M::mirar, M::ninguno},
    {A::tv, &tx::tv, {1689, 540}, 1.f, PIE, FIJO | APAGADO, M::mirar, M::ninguno},
    {A::bote_cumpleanos, &tx::bote_cumpleanos, {16, 112}, 1.f, ESTANTE, FIJO, M::abrir_bote, M::ninguno},
    {A::espejo_lavabo, &tx::espejo_lavabo, {1520, 883}, 1.f, PIE, FIJO, M::romper, M::ninguno},
};

// The shelf the jar stands on: scenery of its own, made just before the jar.
const sf::Vector2f POS_ESTANTE{7.f, 144.f};
// Set by creo_estante, which has to run before capa_de is asked about the jar.
sprite_plus* ESTANTE_BOTE = nullptr;

int capa_del_pie(const sprite_plus& s) { return int(std::floor(s.pie_y())); }

// Turns a row's rule into a layer number. The item must already have its position and scale, since
// the pie rule measures its sprite.
int capa_de(const fila_articulo& f, const articulo& a) {
  switch (f.capa.regla) {
    case regla_capa::pie:
      return capa_del_pie(*a.sprite);
    case regla_capa::mochila:
      return mochilas::CAPA_EN_MOCHILA;
    case regla_capa::contenedor:
      // at() throws if the container has not been made yet, so a wrong row order shows at once.
      // The cheese, for example, gets the fridge's layer plus one.
      return articulos::map_articulos.at(f.capa.contenedor)->capa + 1;
    case regla_capa::estante:
      return ESTANTE_BOTE->capa + 1;
    // creo_articulo does not ask for this rule's layer, so the 0 below is not used for drawing.
    case regla_capa::fuera_de_escena:
      break;
  }
  return 0;
}

// Shared by creo_articulo and recogibles_al_empezar, so that the table's answer and the real item
// cannot drift apart.
bool recogible_al_empezar(const fila_articulo& f) { return (f.rasgos & FIJO) == 0; }

articulo* creo_articulo(const fila_articulo& f) {
  auto* a = new articulo(f.id, *f.textura, f.tag);
  sprite_plus& s = *a->sprite;
  // The constructor has already run set(), which zeroes the frame period and puts the sprite at
  // SIN_COLOCAR, so the row's values have to be written after it.
  s.set_posicion(f.posicion);
  s.set_escala(f.escala);
  s.periodo_frame = f.periodo_frame;
  s.modo_animacion = f.modo_animacion;
  a->recogible = recogible_al_empezar(f);
  a->activado = (f.rasgos & APAGADO) == 0;
  a->mensaje_flotante = f.etiqueta;
  a->mensaje_recogida = f.comentario;
  // Registered at once, because later rows may name this item as their container.
  articulos::map_articulos[f.id] = a;
  // Items kept out of the scene still exist in the map, so busca finds them when something brings
  // them into play.
  if (f.capa.regla != regla_capa::fuera_de_escena) ESCENA.inserta(a, capa_de(f, *a));
  if ((f.rasgos & OCULTO) != 0) a->set_es_visible(false);
  return a;
}

void creo_estante() {
  ESTANTE_BOTE = new sprite_plus(texturas::mueble_bote);
  ESTANTE_BOTE->set_origen_0();
  ESTANTE_BOTE->set_posicion(POS_ESTANTE);
  ESCENA.inserta(ESTANTE_BOTE, capa_del_pie(*ESTANTE_BOTE));
}

void creo_restos_tierra(const articulo& tierra) {
  articulos::restos_tierra = new tierra_esparcida(tierra);
  // Its run() is empty, so the scene has nothing to call each frame.
  articulos::restos_tierra->sin_run = true;
  ESCENA.inserta(articulos::restos_tierra, 1);
}

// Takes a drawable out of the scene before deleting it, so the scene holds no dead pointer. The
// pointer comes by reference and is left null, here or in the map entry it came from.
template <class T>
void quito(T*& d) {
  ESCENA.elimina(d);
  delete d;
  d = nullptr;
}

// A second creo (the tests build the world many times) starts from nothing.
void olvido_anteriores() {
  // Each map value is null after this loop, and the clear that follows drops the entries before
  // anyone can look them up.
  for (auto& [id, a] : articulos::map_articulos) quito(a);
  articulos::map_articulos.clear();
  quito(articulos::restos_tierra);
  quito(ESTANTE_BOTE);
}

// Stopped on its first frame: items in a backpack or a cupboard stand still.
void paro_animacion(sprite_plus& s) {
  s.reinicia_animacion();
  s.modo_animacion = 0;
}

// False also when there is no active character.
bool activo_en(id_vista v) {
  const jugador* j = jugadores::jugador_activo();
  return j != nullptr && j->vista == v;
}


}  // namespace

// --- The item ------------------------------------------------------------------------------------

articulo::articulo(id_articulo i, const struct_textura& t, tag_articulo g)
    : sprite(new sprite_plus(t)), id(i), tag(g) {
  set();
}

// Only the sprite goes: whoever deletes an item has to take it out of the scene first.
articulo::~articulo() { delete sprite; }

void articulo::set() {
  set_interfaz(false);
  sprite->periodo_frame = 0.f;
  sprite->set_origen_0();
  sprite->set_posicion(SIN_COLOCAR);
  en_mochila = arrastrado = false;
  recogible = true;
  armario_actual = id_armario::ninguno;
  mensaje_flotante = mensaje_recogida = id_mensaje::ninguno;
  hecho = false;
  activado = interactivo = true;
}

// Copies the item as it stands now, so it has to be called after the item has been given its
// starting place, cupboard included.
void articulo::guardo_estado_inicial() {
  const sf::Sprite& s = sprite->sprite;
  // The values follow the order of the fields in estado. Nine of them are neighbouring bools, so
  // two swapped by mistake would still compile.
  estado_inicial = {s.getPosition(), s.getScale(), sprite->visible, ESCENA.contiene(this), interfaz,
                    en_mochila, arrastrado, recogible, hecho, activado, interactivo, armario_actual,
                    mensaje_flotante, sprite->get_frame_actual(), capa, sprite->modo_animacion,
                    sprite->periodo_frame};
}

// Needs an earlier guardo_estado_inicial: the default estado has a scale of zero, is hidden and is
// out of the scene. It restores armario_actual but not the cupboard's own list, which has to be
// refilled separately.
void articulo::inicializo() {
  const estado& e = estado_inicial;
  sprite->set_posicion(e.posicion);
  sprite->set_escala(e.escala.x, e.escala.y);
  set_interfaz(e.interfaz);
  en_mochila = e.en_mochila;
  arrastrado = e.arrastrado;
  recogible = e.recogible;
  hecho = e.hecho;
  activado = e.activado;
  interactivo = e.interactivo;
  armario_actual = e.armario_actual;
  mensaje_flotante = e.mensaje_flotante;
  // The animation is reset first, then given its saved mode, period and frame, so that the reset
  // cannot undo them.
  sprite->reinicia_animacion();
  sprite->modo_animacion = e.modo_animacion;
  sprite->periodo_frame = e.periodo_frame;
  sprite->tiempo_frame = sprite->tiempo_total = 0.f;
  // -1 is the default of a state not yet saved and has no frame to go to.
  if (e.frame >= 0) sprite->set_frame_inicial(unsigned(e.frame));
  // Always taken out, then put back under the saved layer only if it was in the scene at the
  // snapshot; an item that came into play later leaves again.
  ESCENA.elimina(this);
  capa = e.capa;
  if (e.en_escena) ESCENA.inserta(this, capa);
  set_es_visible(e.visible);
}

// Two flags move together: hit tests read the sprite's, while the dragged swatter is drawn by the
// item's own. Setting just one would leave a picture and its clicks out of step.
void articulo::set_es_visible(bool si) {
  visible = si;
  sprite->visible = si;
}

// armario_actual and the cupboard's list are not touched, so a stored item has to leave through
// armario::saco first.
void articulo::saca_del_juego() {
  arrastrado = en_mochila = false;
  set_interfaz(false);
  set_es_visible(false);
  ESCENA.elimina(this);
}

void articulo::set_interfaz(bool si) {
  interfaz = si;
  sprite->interfaz = si;
}

bool articulo::esta_en_armario() const { return armario_actual != id_armario::ninguno; }

// An item in no cupboard has ninguno, which is not a key of the map, so the answer is null.
armario* articulo::armario_origen() const {
  const auto it = armarios::map_armarios.find(armario_actual);
  return it == armarios::map_armarios.end() ? nullptr : it->second;
}

// One frame of the item. While dragged it follows the mouse and its sprite's own run is skipped;
// otherwise the animation mode is chosen before the sprite runs, so that it takes effect in the
// same frame.
void articulo::run() {
  if (arrastrado) {
    paro_animacion(*sprite);
    WINDOW.setMouseCursorVisible(false);
    sprite->set_posicion_raton();
  } else {
    // In a backpack an item moves only under the mouse, and not while something is being dragged
    // over it.
    if (en_mochila && !ARRASTRANDO_SPRITE && raton_encima_en_mochila())
      sprite->modo_animacion = 1;
    else if (en_mochila || esta_en_armario())
      paro_animacion(*sprite);
    sprite->run();
  }
  print_mensaje();
  // Comes after the drag branch, so that on the frame the button is released showing the cursor
  // wins over hiding it.
  if (SUELTO_BOTON_IZDO) WINDOW.setMouseCursorVisible(true);
}

void articulo::dibuja() {
  if (id == id_articulo::matamoscas && arrastrado && visible) {
    WINDOW.draw(moscas::pose_matamoscas(sprite->sprite));
    return;
  }
  // The open cabinet's door swings off its left edge: the strip it leaves bare is the closed
  // picture's.
  if (id == id_articulo::botiquin && sprite->visible && sprite->get_frame_actual() >= 2) {
    // The copy keeps position and scale, and only its texture rectangle changes, to the first 8
    // columns. It is drawn before the sprite, so the open door lies over it.
    sf::Sprite tira = sprite->sprite;
    tira.setTextureRect({0, 0, 8, tira.getTextureRect().height});
    WINDOW.draw(tira);
  }
  sprite->dibuja();
}

void articulo::print_mensaje() {
  if (mensaje_flotante == id_mensaje::ninguno) return;
  // The window has a label only while the screwdriver counts as being there.
  if (id == id_articulo::ventana_izda && !articulos::ventana_tiene_destornillador()) return;
  if (ARRASTRANDO_SPRITE || en_mochila || !interactivo) return;
  if (!raton_encima()) return;
  // The remote control starts with activado off, so its plain name shows until that flag is turned
  // on.
  const bool mando_con_pilas = id == id_articulo::mando_tv && activado;
  mensajes::muestro_mensaje_flotante(mando_con_pilas ? id_mensaje::nombre_mando_con_pilas : mensaje_flotante);
}

// Stored items use a plain bounds check, the cage has conditions of its own, and the rest leave it
// to the sprite.
bool articulo::raton_encima() {
  if (esta_en_armario())
    return sprite->visible && sprite->sprite.getGlobalBounds().contains(raton::coordenadas());
  if (id == id_articulo::jaula_mando) {
    // The cage answers only to a prisoner in its room, and never through the bottom bar.
    if (!sprite->visible || hecho || ARRASTRANDO_SPRITE || !activo_en(id_vista::sala_tv)) return false;
    const float y = raton::coordenadas_interfaz().y;
    // The height is tested in interface coordinates and the cage in the other ones: at y = 174 a
    // click can reach it, at 175 the bar has begun.
    return y >= 0.f && y < ALTO_ZONA_JUEGO && sprite->sprite.getGlobalBounds().contains(raton::coordenadas());
  }
  return sprite->raton_encima();
}

// Backpack items are placed in interface coordinates, so the mouse is read in those, unlike for
// items on a shelf.
bool articulo::raton_encima_en_mochila() {
  return en_mochila && sprite->visible && sprite->sprite.getGlobalBounds().contains(raton::coordenadas_interfaz());
}

// --- The spread earth ------------------------------------------------------------------------------

namespace {

// One clod, its size being both that of its picture in the texture and that on the ground. The
// width without its sign must be 1 to 64 and the height 1 to 16, or it would not fit its band.
struct resto {
  int x, y;   // landing box relative to the heap's position
  int ancho;  // negative: drawn mirrored
  int alto;
};

// The order matters: the index picks the wave, the delay and the height of the flight, and the
// clods share one random sequence, so moving a row changes the look of those after it.
constexpr resto RESTOS[] = {
    {-31, 56, 27, 5},   {-18, 53, -46, 9}, {4, 51, 53, 12},   {32, 54, -42, 9},  {52, 50, -62, 13},
    {88, 52, 47, 10},   {116, 55, -34, 7}, {137, 57, 22, 4},  {-23, 60, -18, 3}, {-8, 58, 31, 7},
    {13, 57, -38, 8},   {36, 61, 23, 5},   {58, 57, 42, 8},   {86, 59, -35, 7},  {111, 58, -31, 5},
    {133, 60, 16, 4},   {-43, 58, 6, 2},   {-36, 61, -9, 3},  {-17, 64, 5, 2},   {2, 64, -8, 2},
    {29, 65, 6, 1},     {54, 64, -7, 2},   {78, 64, 12, 2},   {106, 65, -5, 1},  {127, 64, 8, 2},
    {150, 61, -10, 2},  {162, 58, 5, 2},   {170, 61, 2, 1},
};
constexpr unsigned ALTO_BANDA = 16;  // rows of the picture per clod
constexpr unsigned ANCHO_RESTOS = 64;
// A fixed seed, so the clods look the same each time the world is built.
constexpr std::mt19937::result_type SEMILLA_RESTOS = 587;

const sf::Color NEGRO_TIERRA(0, 0, 0), ROJO_TIERRA(170, 0, 0), MARRON_TIERRA(170, 85, 0);

float entre_0_y_1(float v) { return std::clamp(v, 0.f, 1.f); }
float mezcla(float a, float b, float t) { return a + (b - a) * t; }

// One clod: a lumpy band along a wavy centre line, speckled dark below and red here and there.
void pinto_resto(sf::Image& img, unsigned i, const resto& r, std::mt19937& azar) {
  // Paints clod i into its own band, with rows starting at 16 * i: clod 5 starts at row 80.
  std::uniform_real_distribution<float> u(0.f, 1.f);
  const int ancho = std::abs(r.ancho);
  const float fase = u(azar) * 6.28f;
  for (int n = 0; n < ancho; ++n) {
    const float c = (float(n) + .5f) / float(ancho);
    // 0 at both ends and 1 in the middle, so the clod tapers to its tips.
    const float s = std::sin(3.14159f * c);
    const float centro = .51f + .12f * std::sin(8.f * c + fase);
    const float mitad = s * (.32f + .1f * std::sin(14.f * c + fase));
    for (int fila = 0; fila < r.alto; ++fila) {
      const float f = (float(fila) + .5f) / float(r.alto);
      // Zero or less is inside the band and always painted; above zero is the distance outside it,
      // as a share of the height.
      const float d = std::abs(f - centro) - mitad;
      // Mid-clod, where s is near 1, a pixel .05 outside has about a .25 - .05 = 20% chance of
      // being painted. The draw is made only for outside pixels, so the shape also steers the
      // random sequence.
      if (d > 0.f && u(azar) > .25f * s - d) continue;  // ragged edge
      const float v = u(azar);
      // Below the centre line about 38% come out black, 6% red and the rest brown; above it black
      // falls to 20%.
      const sf::Color color =
          v < (f > centro ? .38f : .2f) ? NEGRO_TIERRA : v > .94f ? ROJO_TIERRA : MARRON_TIERRA;
      img.setPixel(unsigned(n), ALTO_BANDA * i + unsigned(fila), color);
    }
  }
}

}  // namespace

// Keeps a reference to the earth item, which therefore has to live as long as this is drawn.
tierra_esparcida::tierra_esparcida(const articulo& t) : tierra(t) {
  sf::Image img;
  img.create(ANCHO_RESTOS, ALTO_BANDA * unsigned(std::size(RESTOS)), sf::Color::Transparent);
  std::mt19937 azar(SEMILLA_RESTOS);
  for (unsigned i = 0; i < std::size(RESTOS); ++i) pinto_resto(img, i, RESTOS[i], azar);
  if (!textura.loadFromImage(img)) throw std::runtime_error("No se pudo preparar la tierra esparcida");
}

void tierra_esparcida::dibuja() {
  // Once the hole is done the clods lie in their final places, whatever progreso says.
  const float p = tierra.hecho ? 3.f : progreso;
  if (p <= 0.f || vistas::actual != id_vista::tunel) return;
  for (unsigned i = 0; i < std::size(RESTOS); ++i) {
    const resto& r = RESTOS[i];
    // Three waves one unit of progress apart, each a little staggered.
    const float b = float(i % 5) * .035f;
    // Clod 4 belongs to wave 1 with b = .14, so it leaves at p = 1.14, is halfway at 1.57 and
    // lands at 2. Dividing by 1 - b makes the late ones fly faster, so that each wave lands on a
    // whole number and all are down at 3.
    const float t = entre_0_y_1((p - float(i % 3) - b) / (1.f - b));
    if (t <= 0.f) continue;
    const float ancho = float(std::abs(r.ancho)), alto = float(r.alto);
    // The middle of the clod's bottom edge, matching the origin set below. Clod 0 lands at (516 -
    // 31 + 13.5, 677 + 56 + 5) = (498.5, 738).
    const sf::Vector2f llegada = POS_TIERRA + sf::Vector2f(float(r.x) + .5f * ancho, float(r.y) + alto);
    // Zero at both ends and highest at t = .5, where the product is a quarter: 15 pixels for clod
    // 0 and 20.25 for clod 3.
    const float arco = (60.f + 7.f * float(i % 4)) * t * (1.f - t);
    sf::Vector2f donde = llegada;
    if (t < 1.f) {
      const sf::Vector2f vuelo = origen + (llegada - origen) * t;
      donde = {std::round(vuelo.x), std::round(vuelo.y - arco)};
    }
    // A speck in flight that grows to its size just before landing.
    const float g = entre_0_y_1((t - .82f) / .18f);
    // The sign survives the clamp, so a mirrored clod flies mirrored too. Clod 0 travels as 5 by 4
    // and grows to 27 by 5 from t = .82 on.
    const float tam_x = mezcla(std::clamp(float(r.ancho), -5.f, 5.f), float(r.ancho), g);
    const float tam_y = mezcla(std::min(alto, 4.f), alto, g);
    sf::Sprite s(textura, {0, int(ALTO_BANDA * i), int(ancho), r.alto});
    s.setOrigin(.5f * ancho, alto);
    s.setPosition(donde);
    // tam_x may be negative while ancho is not, which gives the mirroring; the centred origin
    // keeps the clod in place when it flips.
    s.setScale(tam_x / ancho, tam_y / alto);
    tierra.sprite->dibuja_pose(s);
  }
}

// --- The family -----------------------------------------------------------------------------------

void articulos::creo() {
  olvido_anteriores();
  for (const fila_articulo& f : TABLA_ARTICULOS) {
    // The shelf goes in first, because the jar's layer is counted from it.
    if (f.capa.regla == regla_capa::estante) creo_estante();
    const articulo* a = creo_articulo(f);
    if (f.id == id_articulo::tierra) creo_restos_tierra(*a);
  }
}

void articulos::guardo_estado_inicial() {
  for (auto& [id, a] : map_articulos) a->guardo_estado_inicial();
}

// Puts the items back without making new ones, so pointers to them stay valid.
void articulos::inicializo() {
  for (auto& [id, a] : map_articulos) a->inicializo();
}

std::map<id_articulo, bool> articulos::recogibles_al_empezar() {
  std::map<id_articulo, bool> r;
  // Hidden items count as well: a coin gives true, the fridge false.
  for (const fila_articulo& f : TABLA_ARTICULOS) r[f.id] = recogible_al_empezar(f);
  return r;
}

articulo* articulos::busca(id_articulo id) {
  // find rather than [], which would add a null entry for an unknown id.
  const auto it = map_articulos.find(id);
  return it == map_articulos.end() ? nullptr : it->second;
}

bool articulos::ventana_tiene_destornillador() {
  const articulo* d = busca(id_articulo::destornillador);
  // Worked out from its flags and not from its position: it counts as there unless it is in a
  // backpack, on the mouse or in a cupboard.
  return d != nullptr && !d->en_mochila && !d->arrastrado && !d->esta_en_armario();
}
