// Two items of one backpack made into one: the seven combinations, and the four laces knotted
// into a rope.
#include <SFML/Graphics/Rect.hpp>
#include <algorithm>
#include <iterator>

#include "interfaz/mensajes.hpp"
#include "motor/audio.hpp"
#include "motor/globales.hpp"
#include "motor/sprite.hpp"
#include "motor/video.hpp"
#include "mundo/articulos.hpp"
#include "mundo/mochilas.hpp"
#include "mundo/verbos/reglas.hpp"
#include "mundo/verbos/verbos.hpp"
#include "secuencias/acciones.hpp"

namespace {

using A = id_articulo;
using M = id_mensaje;

constexpr id_articulo CORDONES[] = {A::cordones_1, A::cordones_2, A::cordones_3, A::cordones_4};

bool es_cordon(id_articulo id) { return std::ranges::find(CORDONES, id) != std::end(CORDONES); }

}  // namespace

// Each row holds the dragged item, its partner in the backpack, the action, the hint, the result
// message and the close-up, null when there is none. Dragged items must not repeat, because the
// lookup stops at the first match. The array size has to change along with the rows.
const std::array<mochila::combinacion, 7> mochila::combinacion_del_objeto_en_uso::combinaciones{{
    {A::pila, A::linterna_off, &mochila::pongo_pila_linterna, M::poner_pila, M::linterna_ya_funciona,
     [] { return animacion::coloco_pilas(A::linterna_off); }},
    {A::pilas_AAA, A::mando_tv, &mochila::pongo_pilas_mando, M::poner_pilas, M::mando_funciona,
     [] { return animacion::coloco_pilas(A::mando_tv); }},
    {A::lupa, A::biberon, &mochila::leo_numero_biberon, M::examinar_biberon, M::numero_biberon, nullptr},
    {A::abrelatas, A::lata_sardinas, &mochila::abro_lata, M::abrir_lata, M::lata_sardinas_abierta,
     animacion::abro_lata_sardinas},
    {A::cuerda, A::iman, &mochila::ato_cuerda_al_iman, M::atar_cuerda_iman, M::iman_cuerda,
     [] { return animacion::hago_nudo(A::iman_cuerda); }},
    {A::laxante, A::agua, &mochila::mezclo_agua_y_laxante, M::anadir_laxante, M::agua_y_laxante, nullptr},
    {A::veneno, A::queso, &mochila::mezclo_queso_y_veneno, M::envenenar_queso, M::queso_envenenado,
     animacion::preparo_queso},
}};

// Only the dragged side is searched, so a combination works in one direction: pila dropped on
// linterna_off is found, linterna_off dropped on pila is not.
const mochila::combinacion* mochila::combinacion_del_objeto_en_uso::de(id_articulo en_uso) {
  const auto it = std::ranges::find(combinaciones, en_uso, &combinacion::en_uso);
  return it == combinaciones.end() ? nullptr : &*it;
}

// Only the partner has to be in the backpack, since the dragged item is out of its list while in
// use. The hint and the release both use this test, so they agree on what counts as touching.
bool mochila::uso_obj_con_obj_de_mochila(id_articulo en_uso, id_articulo otro) {
  const articulo* a = articulos::busca(en_uso);
  const articulo* o = articulos::busca(otro);
  if (a == nullptr || o == nullptr || !contiene(otro)) return false;
  // The dragged picture is in the world and the backpack in the interface: the picture's corner
  // is taken through the window to the bar.
  const sf::FloatRect b = a->sprite->sprite.getGlobalBounds();
  const sf::Vector2i pixel = WINDOW.mapCoordsToPixel({b.left, b.top}, VISTA_JUEGO);
  const sf::Vector2f en_la_barra = WINDOW.mapPixelToCoords(pixel, VISTA_INTERFAZ);
  // Rectangles that merely share an edge do not intersect; some area must overlap.
  return sf::FloatRect(en_la_barra, {b.width, b.height}).intersects(o->sprite->sprite.getGlobalBounds());
}

void mochila::consumo_articulo_combinado(id_articulo id) {
  articulo* a = articulos::busca(id);
  if (a == nullptr) return;
  // The dragged item has already left the list, so only a partner still stored needs taking out.
  if (id != articulo_en_uso) saco(id);
  a->arrastrado = false;
  a->set_es_visible(false);
  ESCENA.elimina(a);
}

// Called after the ingredients are consumed, so the partner's place in the backpack is free again
// for the result.
void mochila::guardo_resultado_combinado(id_articulo id) {
  articulo* a = articulos::busca(id);
  if (a == nullptr) return;
  ESCENA.inserta(a, mochilas::CAPA_EN_MOCHILA);
  a->set_es_visible(true);  // the backpack it goes into is the open one
  meto(id);
  LOGROS_SIN_GUARDAR = true;
}

bool mochila::tengo_cordones_para_hacer_cuerda() const {
  // The fourth lace is the one being dragged and is not in the list, so 4 - 1 = 3 stored laces are
  // enough.
  return std::ranges::count_if(articulos, es_cordon) == std::ssize(CORDONES) - 1;
}

bool reglas::encuentra_otro_cordon(mochila& m, const articulo& cordon) {
  return std::ranges::any_of(m.articulos, [&](id_articulo otro) {
    return es_cordon(otro) && m.uso_obj_con_obj_de_mochila(cordon.id, otro);
  });
}

// --- 5. Combining ---------------------------------------------------------------------------------

bool mochila::check_combinacion() {
  // True means the release was dealt with, even if the close-up was cut short; false means no
  // combination applied and nothing was changed.
  const combinacion* c = combinacion_del_objeto_en_uso::de(articulo_en_uso);
  if (c == nullptr || !uso_obj_con_obj_de_mochila(c->en_uso, c->otro)) return false;
  mensajes::elimino_mensaje_flotante();
  // The close-up runs before the action, so cutting it short leaves the partner untouched in the
  // backpack and only the dragged item has to go back.
  if (c->primer_plano != nullptr && !c->primer_plano()) {
    meto(articulo_en_uso);  // cut short: nothing was combined
    return true;
  }
  (this->*c->accion)();
  if (c->resultado == M::numero_biberon) {
    animacion::examino_biberon();  // the number is read in the close-up itself
  } else {
    audio::reproduzco_efecto(audio::sound_logro);
    mensajes::muestro(c->resultado);
  }
  return true;
}

void mochila::pongo_pila_linterna() {
  consumo_articulo_combinado(A::linterna_off);
  consumo_articulo_combinado(A::pila);
  guardo_resultado_combinado(A::linterna_on);
}

// The remote stays in the backpack and is switched to activado; only the batteries are consumed.
// With no new item to store, the unsaved progress flag has to be set here.
void mochila::pongo_pilas_mando() {
  if (articulo* mando = articulos::busca(A::mando_tv)) mando->activado = true;
  consumo_articulo_combinado(A::pilas_AAA);
  LOGROS_SIN_GUARDAR = true;
}

// Nothing is used up: the magnifier goes back, so the number can be read again.
void mochila::leo_numero_biberon() { meto(A::lupa); }

void mochila::abro_lata() {
  // The closed can is marked before it leaves the scene; the open can is a separate item with its
  // own id.
  if (articulo* lata = articulos::busca(A::lata_sardinas)) lata->hecho = true;
  consumo_articulo_combinado(A::lata_sardinas);
  consumo_articulo_combinado(A::abrelatas);
  guardo_resultado_combinado(A::lata_sardinas_abierta);
}

void mochila::ato_cuerda_al_iman() {
  consumo_articulo_combinado(A::iman);
  consumo_articulo_combinado(A::cuerda);
  guardo_resultado_combinado(A::iman_cuerda);
}

void mochila::mezclo_agua_y_laxante() {
  if (articulo* laxante = articulos::busca(A::laxante)) {
    laxante->hecho = true;
    // Besides being consumed, the laxative stops being collectable.
    laxante->recogible = false;
  }
  consumo_articulo_combinado(A::agua);
  consumo_articulo_combinado(A::laxante);
  guardo_resultado_combinado(A::agua_laxante);
}

void mochila::mezclo_queso_y_veneno() {
  if (articulo* queso = articulos::busca(A::queso)) queso->hecho = true;
  consumo_articulo_combinado(A::queso);
  consumo_articulo_combinado(A::veneno);
  guardo_resultado_combinado(A::queso_envenenado);
}

// --- 10. Knotting the laces -------------------------------------------------------------------------

bool mochila::check_uso_cordones() {
  // An item must be in use when this is called, as the lookup result is dereferenced at once.
  const articulo& cordon = *articulos::busca(articulo_en_uso);
  if (cordon.tag != tag_articulo::cordon || !reglas::encuentra_otro_cordon(*this, cordon)) return false;
  mensajes::elimino_mensaje_flotante();
  // With too few laces the player gets a refusal and the result is false, so the dragged lace is
  // not put back here, unlike when the knot is cut short.
  if (!tengo_cordones_para_hacer_cuerda()) {
    verbos::rechazo(M::faltan_cordones);
    return false;
  }
  if (!animacion::hago_nudo(A::cuerda)) {
    meto(cordon.id);
    return true;
  }
  // This runs over all four laces, the dragged one included; consumo_articulo_combinado tells it
  // apart from the three stored ones.
  for (id_articulo c : CORDONES) consumo_articulo_combinado(c);
  // The rope made here is the dragged item of the cuerda and iman row, so it can be combined in
  // turn.
  guardo_resultado_combinado(A::cuerda);
  audio::reproduzco_efecto(audio::sound_logro);
  mensajes::muestro(M::cuerda_lista);
  return true;
}
