#include "mundo/atajos.hpp"

#include <algorithm>
#include <iostream>
#include <vector>

#include "interfaz/mensajes.hpp"
#include "motor/audio.hpp"
#include "motor/globales.hpp"
#include "motor/shaders.hpp"
#include "motor/sprite.hpp"
#include "motor/vistas.hpp"
#include "mundo/articulos.hpp"
#include "mundo/gotas.hpp"
#include "mundo/jugadores.hpp"
#include "mundo/mochilas.hpp"

namespace atajos {

namespace {

using A = id_articulo;
using J = id_jugador;

// A set-up's items: into whose backpack, which, and which of them it needs.
struct preparativo {
  J destino;  // ninguno: the active character's
  std::vector<A> articulos;
  bool (*hace_falta)(A, const mochila&);
  bool sin_faltas;  // goes on when nothing is missing
  bool recogibles;  // every listed item ends up pick-up-able and shown, not only those moved
};

bool le_falta(A id, const mochila& m) { return !m.contiene(id); }

// The wrench always; a spare pipe only while the section it mends still drips.
bool falta_para_el_agua(A id, const mochila& m) {
  if (m.contiene(id)) return false;
  if (id == A::llave_inglesa) return true;
  const auto g = gotas::map_gotas.find(id);
  return g != gotas::map_gotas.end() && g->second->goteando;
}

// Out of the first backpack that gives it up, in character order, and into m.
bool traigo(A id, mochila& m) {
  for (const auto& [quien, otra] : mochilas::map_mochilas)
    if (otra != &m && otra->saco(id)) break;
  return m.meto(id);
}

void muestro(A id, bool si) {
  if (articulo* a = articulos::busca(id)) a->set_es_visible(si);
}

// The items in place and the progress marked; false when it did not come to that.
bool preparo(const preparativo& p) {
  const J destino = p.destino == J::ninguno ? jugadores::activo : p.destino;
  mochila* m = mochilas::busca(destino);
  if (m == nullptr) return false;
  std::vector<A> faltan;
  std::ranges::copy_if(p.articulos, std::back_inserter(faltan), [&](A id) { return p.hace_falta(id, *m); });
  switch (decide(faltan.size(), m->huecos_libres(), p.sin_faltas)) {
    case plan::nada: return false;
    case plan::mochila_llena:
      mensajes::muestro_rechazo(id_mensaje::mochila_llena);
      return false;
    case plan::adelante: break;
  }
  // Shown only in the backpack the bar shows.
  const bool a_la_vista = jugadores::activo == destino;
  for (A id : faltan) {
    if (!traigo(id, *m)) return false;
    muestro(id, a_la_vista);
  }
  if (p.recogibles)
    for (A id : p.articulos)
      if (articulo* a = articulos::busca(id)) {
        a->recogible = true;
        a->set_es_visible(true);
      }
  LOGROS_SIN_GUARDAR = true;
  return true;
}

// Every broken section mended and the water on, as after the three repairs and the valve.
void reparo_tuberias() {
  for (auto& [id, g] : gotas::map_gotas) {
    g->goteando = false;
    ESCENA.elimina(g);
  }
  for (const A roto : {A::tubo_1_roto, A::tubo_2_roto, A::tubo_3_roto})
    if (articulo* a = articulos::busca(roto)) {
      a->sprite->set_frame_inicial(1);
      a->interactivo = false;
    }
  if (articulo* llave = articulos::busca(A::llave_tuberia)) {
    llave->hecho = false;
    llave->sprite->set_frame_inicial(0);
  }
  gotas::abro_tuberia();
  audio::detengo_goteo();
}

}  // namespace

plan decide(std::size_t faltan, std::size_t libres, bool sin_faltas) {
  if (faltan == 0 && !sin_faltas) return plan::nada;
  return libres < faltan ? plan::mochila_llena : plan::adelante;
}

void disfrazo_einstein() {
  jugador* j = jugadores::busca(J::einstein);
  if (j == nullptr) return;
  const bool ya = j->disfrazado;
  if (j->pongo_disfraz() && !ya) LOGROS_SIN_GUARDAR = true;
}

void cambio_luz() {
  const jugador* j = jugadores::jugador_activo();
  if (j == nullptr || vistas::es_zona_oscura(j->vista)) return;
  const auto v = vistas::map_vistas.find(j->vista);
  if (v == vistas::map_vistas.end()) return;
  v->second.luz = !v->second.luz;
  ACTIVO_SHADER_LINTERNA = !v->second.luz && mochilas::lleva(j->id, A::linterna_on);
}

void preparo_prueba_matamoscas() { preparo({J::ninguno, {A::matamoscas}, le_falta, false, true}); }

void preparo_prueba_tunel() {
  if (!preparo({J::ninguno, {A::queso_envenenado, A::pala, A::matamoscas}, le_falta, true, true})) return;
  if (jugador* j = jugadores::jugador_activo()) j->tele_transporte_tunel();
}

void preparo_prueba_laxante() {
  if (mochilas::lleva(J::vigilante_sediento, A::agua_laxante)) {
    std::cout << "Prueba: el vigilante ya ha recibido el laxante." << std::endl;
    return;
  }
  if (!preparo({J::einstein, {A::agua_laxante}, le_falta, true, false})) return;
  reparo_tuberias();
  std::cout << "Prueba lista: WC reparado, agua abierta y agua con laxante en Einstein." << std::endl;
}

void preparo_prueba_wilson() {
  const articulo* lata = articulos::busca(A::lata_sardinas);
  if (lata != nullptr && lata->hecho) return;
  preparo({J::pistacho, {A::lata_sardinas, A::abrelatas}, le_falta, false, false});
}

void preparo_prueba_llave_agua() {
  preparo({J::einstein, {A::llave_inglesa, A::tubo_1, A::tubo_2, A::tubo_3}, falta_para_el_agua, false, false});
}

}  // namespace atajos
