/*
 * Stores the items each character carries and moves them between a slot, the mouse and the scene.
 * The articulos list holds ids in slot order, so a slot is only an index and the rest close up
 * when one leaves. A press takes an item out with saco and marks it as dragged; while it is held,
 * hints are shown; on release the drop rules get it first and meto takes it back if none wants it.
 * Only the backpack shown in the bar is in the scene and so gets run, and paso is what swaps it
 * for another.
 */
#include "mundo/mochilas.hpp"

#include <SFML/Graphics/RectangleShape.hpp>
#include <algorithm>
#include <iterator>

#include "interfaz/mensajes.hpp"
#include "motor/globales.hpp"
#include "motor/sprite.hpp"
#include "motor/video.hpp"
#include "mundo/armarios.hpp"
#include "mundo/jugadores.hpp"

std::map<id_jugador, mochila*> mochilas::map_mochilas;

mochila* mochilas::busca(id_jugador propietario) {
  const auto it = map_mochilas.find(propietario);
  return it == map_mochilas.end() ? nullptr : it->second;
}

// The old backpack goes before the new one comes, so passing the same character twice still ends
// with it open. Removing the backpack takes away only its squares and its run; the items are
// separate scene objects, which is why cierro has to hide them.
void mochilas::paso(id_jugador de, id_jugador a) {
  if (mochila* m = busca(de)) {
    m->cierro();
    ESCENA.elimina(m);
  }
  if (mochila* m = busca(a)) {
    m->abro();
    ESCENA.inserta(m, CAPA_MOCHILA);
  }
}

bool mochilas::lleva(id_jugador propietario, id_articulo id) {
  const mochila* m = busca(propietario);
  return m != nullptr && m->contiene(id);
}

namespace {

using mochilas::CAPA_EN_MOCHILA;
constexpr int CAPA_ARRASTRADO = 20000;  // the item following the mouse
constexpr float PASO_HUECO = 19.f;      // from one slot to the next
constexpr float LADO_HUECO = 18.f;
const sf::Color COLOR_HUECO(255, 255, 255, 64);

// Who carries one, in the order they are made: the prisoners, the boss (the DVD) and the
// thirsty guard (the laxative water).
constexpr id_jugador PROPIETARIOS[] = {id_jugador::einstein, id_jugador::melonia, id_jugador::pistacho,
                                       id_jugador::vigilante_pc, id_jugador::vigilante_sediento};

// Scene layer of an item that may or may not be in the scene.
void pon_capa(articulo& a, int capa) {
  // An item outside the scene stays outside: only its layer field is written.
  if (!ESCENA.cambia_de_capa(&a, capa)) a.capa = capa;
}

}  // namespace

mochila::mochila() { interfaz = true; }

void mochila::dibuja() {
  sf::RectangleShape hueco({LADO_HUECO, LADO_HUECO});
  hueco.setFillColor(COLOR_HUECO);
  for (unsigned i = 0; i < MAX_ITEMS; ++i) {
    // The squares start at x 4, 23, 42 and 61, one pixel above the items, with one pixel between
    // neighbours.
    hueco.setPosition(POS_INI_ITEMS.x + PASO_HUECO * float(i), POS_INI_ITEMS.y - 1.f);
    WINDOW.draw(hueco);
  }
}

// The press goes first because it clears the release flag too: an item picked up in this frame
// cannot be dropped in the same one.
void mochila::run() {
  check_clic_articulos();
  check_suelto_boton_izdo();
  check_arrastrando_articulo();
}

void mochila::abro() {
  for (id_articulo id : articulos)
    if (articulo* a = articulos::busca(id)) a->set_es_visible(true);
}

void mochila::cierro() {
  for (id_articulo id : articulos)
    if (articulo* a = articulos::busca(id)) a->set_es_visible(false);
}

// At most MAX_ITEMS may be stored, since the subtraction is unsigned: a fifth item would give a
// huge number instead of a negative one.
unsigned mochila::huecos_libres() const { return MAX_ITEMS - unsigned(articulos.size()); }
bool mochila::llena() const { return huecos_libres() == 0; }

bool mochila::contiene(id_articulo id) const {
  return std::find(articulos.begin(), articulos.end(), id) != articulos.end();
}

const std::vector<id_articulo>& mochila::get_items() const { return articulos; }

bool mochila::meto(id_articulo id) {
  // The room is checked before the duplicate, so a full backpack shows its message even for an
  // item it already holds; a duplicate alone is refused silently.
  if (llena()) {
    mensajes::muestro_rechazo(id_mensaje::mochila_llena);
    return false;
  }
  if (contiene(id)) return false;
  meto_en_hueco(id, unsigned(articulos.size()));
  return true;
}

// Does not look for room or duplicates: meto does that, and other callers must do it themselves.
void mochila::meto_en_hueco(id_articulo id, unsigned hueco) {
  articulo* a = articulos::busca(id);
  if (a == nullptr) return;
  // The cupboard gives the item up before armario_actual is cleared below, so it is never listed
  // in both places.
  if (a->esta_en_armario())
    if (armario* origen = a->armario_origen()) origen->saco(id);
  a->armario_actual = id_armario::ninguno;
  a->arrastrado = false;
  a->en_mochila = true;
  a->set_interfaz(true);
  a->sprite->set_escala(1.f);
  if (!ESCENA.cambia_de_capa(a, CAPA_EN_MOCHILA)) ESCENA.inserta(a, CAPA_EN_MOCHILA);
  // Inserting past the end is undefined, so a slot too far right becomes the next free one: slot 3
  // with two items stored turns into slot 2.
  const auto donde = std::min<std::size_t>(hueco, articulos.size());
  articulos.insert(articulos.begin() + std::ptrdiff_t(donde), id);
  posiciono_articulos();
  mensajes::elimino_mensaje_flotante();
}

// Leaves the item in the dragged state, hanging from no list. The caller must then place it, or
// use it up.
bool mochila::saco(id_articulo id) {
  const auto it = std::find(articulos.begin(), articulos.end(), id);
  articulo* a = articulos::busca(id);
  if (it == articulos.end() || a == nullptr) return false;
  a->en_mochila = false;
  a->arrastrado = true;
  a->set_interfaz(false);
  articulos.erase(it);
  posiciono_articulos();  // the others close up
  pon_capa(*a, CAPA_ARRASTRADO);
  return true;
}

void mochila::posiciono_articulos() {
  for (std::size_t i = 0; i < articulos.size(); ++i)
    if (articulo* a = articulos::busca(articulos[i]))
      a->sprite->set_posicion(POS_INI_ITEMS + sf::Vector2f(PASO_HUECO * float(i), 0.f));
}

void mochila::vaciar() {
  limpio_aviso_de_uso();
  // The list is walked without saco, which would erase from it during the loop and leave the items
  // marked as dragged.
  for (id_articulo id : articulos) {
    articulo* a = articulos::busca(id);
    if (a == nullptr) continue;
    a->en_mochila = a->arrastrado = false;
    a->set_interfaz(false);
    pon_capa(*a, CAPA_EN_MOCHILA);
  }
  articulos.clear();
  arrastrando = false;
  articulo_en_uso = id_articulo::ninguno;
}

// Too long a list is refused with the old contents intact, but a failure halfway, such as a
// repeated id, leaves the backpack empty. The list must not be this backpack's own get_items(),
// which vaciar clears before it is read.
bool mochila::meto_articulos(const std::vector<id_articulo>& lista) {
  if (lista.size() > MAX_ITEMS) return false;
  vaciar();
  for (id_articulo id : lista)
    if (!meto(id)) {
      vaciar();
      return false;
    }
  return true;
}

// --- Dragging ---------------------------------------------------------------------------------------

void mochila::check_clic_articulos() {
  if (!CLIC_IZDO) return;
  for (unsigned i = 0; i < articulos.size(); ++i) {
    articulo* a = articulos::busca(articulos[i]);
    if (a == nullptr || !a->raton_encima_en_mochila()) continue;
    CLIC_IZDO = SUELTO_BOTON_IZDO = false;
    ARRASTRANDO_SPRITE = true;
    // Noted before saco, because closing up leaves no trace of where the item was.
    hueco_en_uso = i;
    const id_articulo id = a->id;
    saco(id);
    arrastrando = true;
    articulo_en_uso = id;
    // The list has just changed under the loop, and only one item can be dragged.
    return;
  }
}

void mochila::check_suelto_boton_izdo() {
  if (!SUELTO_BOTON_IZDO) return;
  WINDOW.setMouseCursorVisible(true);
  if (arrastrando) {
    limpio_aviso_de_uso();
    // A rule may use the item up during the drag: then there is nothing to put back.
    if (articulo* a = articulos::busca(articulo_en_uso); a != nullptr && a->arrastrado) {
      if (!aplico_reglas_al_soltar()) meto(articulo_en_uso);  // at the end, not back into its old slot
      a->arrastrado = false;
    }
    arrastrando = false;
    articulo_en_uso = id_articulo::ninguno;
  }
  tomo_clic();
}

void mochila::check_arrastrando_articulo() {
  if (!ARRASTRANDO_SPRITE) return;
  if (!muestro_mensaje_dar()) muestro_mensaje_usar();
}

bool mochila::muestro_mensaje_usar() {
  const id_mensaje h = aviso_de_uso();
  if (h == id_mensaje::ninguno) {
    limpio_aviso_de_uso();
    return false;
  }
  mensajes::muestro_mensaje_flotante(h);
  aviso = h;
  return true;
}

void mochila::limpio_aviso_de_uso() {
  // Another message may have replaced the hint since; that one is left on the screen.
  if (aviso != id_mensaje::ninguno && mensajes::mensaje_flotando && mensajes::id_mensaje_flotante == aviso)
    mensajes::elimino_mensaje_flotante();
  aviso = id_mensaje::ninguno;
}

// --- The family -------------------------------------------------------------------------------------

void mochilas::creo() {
  for (auto& [id, m] : map_mochilas) {  // a second creo (the tests) starts from nothing
    ESCENA.elimina(m);
    delete m;
  }
  map_mochilas.clear();
  for (id_jugador p : PROPIETARIOS) {
    auto* m = new mochila();
    m->propietario = p;
    map_mochilas[p] = m;
    if (p == id_jugador::einstein) {
      m->abro();
      ESCENA.inserta(m, mochilas::CAPA_MOCHILA);
    } else {
      m->cierro();
    }
  }
}
