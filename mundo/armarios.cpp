/*
 * Keeps a cupboard's stored items as an ordered list of ids, where the index alone decides the
 * shelf place, and swings its door. Items are looked up by id each time and belong to the
 * articulos map, not to the cupboard. Storing and swapping both end in coloco_articulo, which
 * marks the item, lays out the list again and sets its layer and visibility. The items must exist
 * before armarios::creo runs, since meto refuses an id that busca cannot find.
 */
#include "mundo/armarios.hpp"

#include <algorithm>
#include <cassert>
#include <cmath>

#include "interfaz/mensajes.hpp"
#include "motor/globales.hpp"
#include "motor/raton.hpp"
#include "motor/sprite.hpp"
#include "motor/texturas.hpp"
#include "mundo/articulos.hpp"
#include "mundo/inicio.hpp"
#include "mundo/jugadores.hpp"

std::map<id_armario, armario*> armarios::map_armarios;

namespace {

constexpr float ESCALA_EN_ESTANTE = .5f;
constexpr float X_HUECO_PAR = 42.f, X_HUECO_IMPAR = 56.f;  // from the cupboard's left edge
constexpr float FRENTE_Y = 956.f;       // where a character stands to use it
constexpr float FRENTE_DESDE_DCHA = 15.f;  // ... this far right of its right edge

float area(const sf::FloatRect& r) { return r.width * r.height; }

}  // namespace

armario::~armario() { delete sprite; }

void armario::dibuja() {
  if (sprite != nullptr) sprite->dibuja();
}

void armario::print_mensaje() {
  if (ARRASTRANDO_SPRITE || !raton_encima()) return;
  mensajes::muestro_mensaje_flotante(cerrado ? id_mensaje::abrir : id_mensaje::cerrar);
}

bool armario::raton_encima() {
  if (sprite == nullptr || !sprite->visible || !sprite->sprite.getGlobalBounds().contains(raton::coordenadas()))
    return false;
  if (cerrado) return true;
  // A stored item has armario_actual set, so its own test is a plain bounds check in the same
  // coordinates.
  return std::none_of(articulos.begin(), articulos.end(), [](id_articulo i) {
    articulo* a = articulos::busca(i);
    return a != nullptr && a->raton_encima();
  });
}

void armario::abre() {
  if (sprite != nullptr) sprite->set_frame_inicial(1);
  cerrado = false;
  for (id_articulo i : articulos)
    if (articulo* a = articulos::busca(i)) a->set_es_visible(true);
}

void armario::cierra() {
  if (sprite != nullptr) sprite->set_frame_inicial(0);
  cerrado = true;
  for (id_articulo i : articulos)
    if (articulo* a = articulos::busca(i)) a->set_es_visible(false);
}

bool armario::lleno() const { return articulos.size() >= MAX_ITEMS; }

bool armario::puedo_meter(id_articulo i) const {
  return !lleno() && std::find(articulos.begin(), articulos.end(), i) == articulos.end();
}

// Works on a shut cupboard too, which is how creo fills it. The id goes into the list first
// because coloco_articulo places items by their index there.
bool armario::meto(id_articulo i) {
  if (!puedo_meter(i) || articulos::busca(i) == nullptr) return false;
  articulos.push_back(i);
  coloco_articulo(i);
  return true;
}

bool armario::saco(id_articulo i) {
  const auto it = std::find(articulos.begin(), articulos.end(), i);
  if (it == articulos.end()) return false;
  // Only the link to the cupboard is cut: scale, layer and visibility stay as they were on the
  // shelf.
  if (articulo* a = articulos::busca(i)) a->armario_actual = id_armario::ninguno;
  mensajes::elimino_mensaje_flotante();
  articulos.erase(it);
  posiciono_articulos();  // the later ones move down one place
  return true;
}

bool armario::reemplazo(id_articulo guardado, id_articulo nuevo) {
  const auto it = std::find(articulos.begin(), articulos.end(), guardado);
  articulo* viejo = articulos::busca(guardado);
  // Everything is checked before anything changes, so a refusal leaves both items as they were. An
  // incoming item already stored would otherwise appear twice in the list.
  if (cerrado || it == articulos.end() || viejo == nullptr || articulos::busca(nuevo) == nullptr ||
      std::find(articulos.begin(), articulos.end(), nuevo) != articulos.end())
    return false;
  viejo->armario_actual = id_armario::ninguno;
  *it = nuevo;  // the same place
  coloco_articulo(nuevo);
  return true;
}

id_articulo armario::objetivo_intercambio(sf::Vector2f m, const sf::FloatRect& r) const {
  id_articulo mejor = id_articulo::ninguno;
  float mayor = 0.f;
  for (id_articulo i : articulos) {
    const articulo* a = articulos::busca(i);
    if (a == nullptr || !a->sprite->visible) continue;
    const sf::FloatRect b = a->sprite->sprite.getGlobalBounds();
    if (b.contains(m)) return i;  // the one under the mouse, whatever overlaps more
    sf::FloatRect comun;
    // Strictly larger, so on equal overlaps the one stored first wins; with overlaps of 40 and
    // then 90 the second is kept.
    if (b.intersects(r, comun) && area(comun) > mayor) {
      mejor = i;
      mayor = area(comun);
    }
  }
  return mejor;
}

bool armario::acerco_para_usarlo() {
  jugador* j = jugadores::jugador_activo();
  if (j == nullptr || sprite == nullptr) return false;
  const sf::FloatRect b = sprite->sprite.getGlobalBounds();
  return j->acerco_para_interactuar(id_vista::comedor, {b.left + b.width + FRENTE_DESDE_DCHA, FRENTE_Y},
                                    vista_sprite::izquierda);
}

sf::Vector2f armario::posicion_hueco(unsigned i) const {
  assert(i < MAX_ITEMS);
  const sf::Vector2f origen = sprite != nullptr ? sprite->get_posicion() : armarios::ARMARIO_COMEDOR_POS;
  // Index 3 is odd and on shelf 3 / 2 = 1, so with the origin at (827, 856) it lands at (883,
  // 879).
  return origen + sf::Vector2f(i % 2 != 0 ? X_HUECO_IMPAR : X_HUECO_PAR, ALTURAS_ESTANTES[i / 2]);
}

const std::vector<id_articulo>& armario::get_items() const { return articulos; }

void armario::vaciar() {
  for (id_articulo i : articulos)
    if (articulo* a = articulos::busca(i)) {
      a->armario_actual = id_armario::ninguno;
      a->arrastrado = false;
      a->set_interfaz(false);
      a->set_es_visible(false);
    }
  articulos.clear();
}

bool armario::meto_articulos(const std::vector<id_articulo>& lista) {
  if (lista.size() > MAX_ITEMS) return false;
  vaciar();
  for (id_articulo i : lista)
    if (!meto(i)) {
      // A duplicate or unknown id also undoes the items stored before it.
      vaciar();
      return false;
    }
  return true;
}

void armario::coloco_articulo(id_articulo i) {
  articulo* a = articulos::busca(i);
  if (a == nullptr) return;
  a->en_mochila = a->arrastrado = false;
  a->set_interfaz(false);
  a->armario_actual = id;
  a->sprite->set_escala(ESCALA_EN_ESTANTE);
  posiciono_articulos();
  // An item the scene does not hold yet has no layer to change, so it is inserted instead; one
  // above the cupboard's layer keeps it in front of the picture.
  if (!ESCENA.cambia_de_capa(a, capa + 1)) ESCENA.inserta(a, capa + 1);
  a->set_es_visible(!cerrado);
}

void armario::posiciono_articulos() {
  // An id without an item still uses up its index, so the others keep their places.
  for (unsigned n = 0; n < articulos.size(); ++n)
    if (articulo* a = articulos::busca(articulos[n])) a->sprite->set_posicion(posicion_hueco(n));
}

void armarios::creo() {
  for (auto& [id, a] : map_armarios) {  // a second creo (the tests) starts from nothing
    // Out of the scene before the delete, or the scene would be left with a dangling pointer.
    ESCENA.elimina(a);
    delete a;
  }
  map_armarios.clear();
  auto* comedor = new armario();
  comedor->sprite = new sprite_plus(texturas::armario);
  comedor->sprite->set_origen_0();
  comedor->sprite->set_posicion(ARMARIO_COMEDOR_POS);
  comedor->capa = int(std::floor(comedor->sprite->pie_y()));
  map_armarios[id_armario::comedor] = comedor;
  ESCENA.inserta(comedor, comedor->capa);
  // cerrado is still true here, so what is stored starts hidden.
  for (id_articulo i : inicio::ARMARIO_COMEDOR) comedor->meto(i);
}
