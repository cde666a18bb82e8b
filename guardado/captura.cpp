/*
 * Builds a record by reading the live objects one group at a time, without changing them. Objects
 * are looked up by id or pointer, and one that is absent usually leaves its fields at the record's
 * defaults. Plain flags and lists are filled first, because the derived fields are worked out from
 * them at the very end.
 */
#include "guardado/captura.hpp"

#include "motor/cronometro.hpp"
#include "motor/globales.hpp"
#include "motor/sprite.hpp"
#include "mundo/armarios.hpp"
#include "mundo/articulos.hpp"
#include "mundo/contenedores.hpp"
#include "mundo/criaturas.hpp"
#include "mundo/gotas.hpp"
#include "mundo/jugadores.hpp"
#include "mundo/mochilas.hpp"
#include "mundo/puertas.hpp"

namespace {

using A = id_articulo;
using J = id_jugador;

// Null when the item does not exist; the three tests below turn that into false, so a negated test
// reads true for an absent item.
const articulo* item(A id) { return articulos::busca(id); }
bool hecho(A id) { return item(id) != nullptr && item(id)->hecho; }
bool activado(A id) { return item(id) != nullptr && item(id)->activado; }
bool interactivo(A id) { return item(id) != nullptr && item(id)->interactivo; }

using mochilas::lleva;
const mochila* mochila_de(J id) { return mochilas::busca(id); }

// The backpack's items in slot order; an item being dragged out of it is still its own, at
// the end, so a save in the middle of a drag loses nothing.
std::vector<id_articulo> lista_de(J id) {
  const mochila* m = mochila_de(id);
  if (m == nullptr) return {};
  std::vector<id_articulo> lista = m->get_items();
  const articulo* en_uso = item(m->articulo_en_uso);
  // The contiene test keeps an item still in its slot from being listed twice, which
  // listas_validas would refuse. The push goes to a copy, so the backpack itself is untouched.
  if (m->arrastrando && en_uso != nullptr && en_uso->arrastrado && !m->contiene(en_uso->id))
    lista.push_back(en_uso->id);
  return lista;
}


}  // namespace

estado_partida captura_partida() {
  estado_partida e;
  e.tiempo_juego = crono_juego::crono.tiempo_transcurrido().asSeconds();
  for (const sitio_en_partida& s : SITIOS_PRISIONEROS)
    if (const jugador* j = jugadores::busca(s.id)) {
      e.*s.x = j->sprite->get_posicion().x;
      e.*s.y = j->sprite->get_posicion().y;
      e.*s.vista = j->vista;
    }
  if (const jugador* einstein = jugadores::busca(J::einstein)) e.einstein_disfrazado = einstein->disfrazado;
  e.broma_game_over_mostrada = BROMA_GAME_OVER_MOSTRADA;
  e.jugador_activo = jugadores::activo;
  for (std::size_t i = 0; i < e.moscas_vivas.size(); ++i)
    e.moscas_vivas[i] = moscas::array_moscas[i] != nullptr && moscas::array_moscas[i]->visible;
  // With no rat the record keeps it alive at (0, 0), a position the world check accepts.
  if (const rata* r = ratas::rata_pasadizo) {
    e.rata_muerta = !r->viva();
    e.rata_x = r->sprite->get_x();
    e.rata_y = r->sprite->get_y();
  }
  e.piedra_movida = hecho(A::piedra);
  e.nevera_abierta = hecho(A::nevera);
  e.botiquin_abierto = hecho(A::botiquin);
  e.taquilla_abierta = hecho(A::taquilla);
  e.hucha_rota = hecho(A::bote_cumpleanos);
  e.espejo_lavabo_roto = hecho(A::espejo_lavabo);
  e.tierra_excavada = hecho(A::tierra);
  e.items_einstein = lista_de(J::einstein);
  e.items_melonia = lista_de(J::melonia);
  e.items_pistacho = lista_de(J::pistacho);
  if (const auto it = armarios::map_armarios.find(id_armario::comedor); it != armarios::map_armarios.end()) {
    e.armario_comedor_cerrado = it->second->cerrado;
    e.armario_comedor = it->second->get_items();
  }
  if (const puerta* frente = puertas::busca(id_puerta::frente)) e.aviso_mision_mostrado = frente->aviso_mision_mostrado;
  if (const contenedor* traje = contenedores::contenedor_traje) e.contenedor_traje_cerrado = traje->cerrado;
  for (std::size_t i = 0; i < e.tuberias_gotean.size(); ++i) {
    // The tube ids must be consecutive: i = 2 looks up tubo_1 + 2. A pipe with no entry counts as
    // dripping, since false would mean its tube has been used up.
    const auto it = gotas::map_gotas.find(A(int(A::tubo_1) + int(i)));
    e.tuberias_gotean[i] = it == gotas::map_gotas.end() || it->second->goteando;
  }
  e.llave_tuberia_abierta = !hecho(A::llave_tuberia);
  e.boss_tiene_dvd = lleva(J::vigilante_pc, A::dvd);
  e.tv_on = activado(A::tv);
  e.mando_tv_funciona = activado(A::mando_tv);
  e.jaula_mando_abierta = hecho(A::jaula_mando);
  e.arcade_on = activado(A::arcade);
  e.monedas_usadas = {hecho(A::moneda_1), hecho(A::moneda_2)};
  e.soldado_con_laxante = lleva(J::vigilante_sediento, A::agua_laxante);
  e.gato_en_pulsador = hecho(A::lata_sardinas_abierta);
  e.agua_sacada = !interactivo(A::pepsi);
  // Gates are left out because puertas_validas refuses a record that lists one as open.
  for (const auto& [id, p] : puertas::map_puertas)
    if (!p->porton && !p->cerrada) e.puertas_abiertas.push_back(id);
  // Has to come after the lists and flags: with soldado_con_laxante set, laxante_gastado becomes
  // true though no backpack holds the bottle.
  e.calculo_estados_derivados();
  return e;
}
