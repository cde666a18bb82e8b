/*
 * Works out what a record implies and decides whether it can be put into a given world.
 * partida_coherente recalculates the derived fields on a copy, then runs the checks in turn and
 * stops at the first that fails. The last group compares the listed items with the table
 * FUERA_DE_JUEGO, whose conditions read those derived fields, so the recalculation has to come
 * first. contiene_articulo is the shared lookup beneath both the derivation and the table.
 */
#include "guardado/estado.hpp"

#include <algorithm>
#include <cmath>

#include "mundo/mochilas.hpp"

using A = id_articulo;

// Searches the prisoners' backpacks and the cupboard only. An item handed to a guard is not found
// here, which is why the derived fields also look at flags such as soldado_con_laxante.
bool estado_partida::contiene_articulo(id_articulo id) const {
  for (const auto* lista : {&items_einstein, &items_melonia, &items_pistacho, &armario_comedor})
    if (std::ranges::find(*lista, id) != lista->end()) return true;
  return false;
}

// Each field is true while the product is still held or once it has served its purpose: poisoned
// cheese in a backpack, or a dead rat, both mean the cheese is spent. The inputs are never derived
// fields themselves, so calling this again gives the same result.
void estado_partida::calculo_estados_derivados() {
  queso_gastado = contiene_articulo(A::queso_envenenado) || rata_muerta;
  sardinas_abiertas = contiene_articulo(A::lata_sardinas_abierta) || gato_en_pulsador;
  laxante_gastado = contiene_articulo(A::agua_laxante) || soldado_con_laxante;
  // The rope, the magnet on it and the screwdriver it fished up all come after every lace.
  const bool cuerda_hecha = contiene_articulo(A::cuerda) || contiene_articulo(A::iman_cuerda) ||
                            contiene_articulo(A::destornillador);
  // The lace ids must be consecutive, as i = 2 is read as cordones_1 + 2. A held rope marks all
  // four laces as taken even though none is listed any more.
  for (std::size_t i = 0; i < cordones_quitados.size(); ++i)
    cordones_quitados[i] = cuerda_hecha || contiene_articulo(A(int(A::cordones_1) + int(i)));
}

// --- The checks ---------------------------------------------------------------------------------

namespace {

constexpr float TIEMPO_MAXIMO = 1e9f;  // seconds; far beyond any game, well inside the clock

// The edges count as inside, so the default (0, 0) passes, while x = -0.5, NaN and infinity do
// not.
bool dentro_del_mundo(float x, float y) {
  return std::isfinite(x) && std::isfinite(y) && x >= 0.f && x <= ANCHO_MUNDO && y >= 0.f &&
         y <= ALTO_MUNDO;
}

bool numeros_validos(const estado_partida& e) {
  return std::isfinite(e.tiempo_juego) && e.tiempo_juego >= 0.f && e.tiempo_juego < TIEMPO_MAXIMO &&
         dentro_del_mundo(e.einstein_x, e.einstein_y) && dentro_del_mundo(e.melonia_x, e.melonia_y) &&
         dentro_del_mundo(e.pistacho_x, e.pistacho_y) && dentro_del_mundo(e.rata_x, e.rata_y);
}

// The range test relies on the order of id_jugador: an id added between einstein and pistacho
// would be accepted as a prisoner in control.
bool personajes_validos(const estado_partida& e, const mundo_de_partida& mundo) {
  const auto conocida = [&](id_vista v) { return mundo.vistas.contains(v); };
  const int activo = int(e.jugador_activo);
  return conocida(e.einstein_vista) && conocida(e.melonia_vista) && conocida(e.pistacho_vista) &&
         activo >= int(id_jugador::einstein) && activo <= int(id_jugador::pistacho);
}

// Every list fits its place and holds takeable items, none of them twice anywhere.
bool listas_validas(const estado_partida& e, const mundo_de_partida& mundo) {
  struct lista {
    const std::vector<id_articulo>& ids;
    std::size_t capacidad;
  };
  const lista listas[] = {{e.items_einstein, mochila::MAX_ITEMS},
                          {e.items_melonia, mochila::MAX_ITEMS},
                          {e.items_pistacho, mochila::MAX_ITEMS},
                          {e.armario_comedor, MAX_ITEMS_ARMARIO}};
  // One set serves all four lists, so an item held by Einstein and also lying in the cupboard is
  // refused just like one repeated in a single backpack.
  std::set<id_articulo> vistos;
  for (const lista& l : listas) {
    if (l.ids.size() > l.capacidad) return false;
    for (id_articulo id : l.ids) {
      const auto it = mundo.articulos.find(id);
      // The end test must come first, because it->second cannot be read for an unknown id. The
      // insert reports false the second time an id turns up.
      if (it == mundo.articulos.end() || !it->second || !vistos.insert(id).second) return false;
    }
  }
  return true;
}

bool puertas_validas(const estado_partida& e, const mundo_de_partida& mundo) {
  std::set<id_puerta> vistas;
  for (id_puerta p : e.puertas_abiertas)
    if (!mundo.puertas.contains(p) || mundo.portones.contains(p) || !vistas.insert(p).second)
      return false;
  return true;
}

// An item the rest of the record has already used up, or handed to a guard, must not also
// be listed: putting the world together would hide it in a slot or give it twice.
struct fuera_de_juego {
  id_articulo id;
  // A plain function pointer, so the lambdas in the table cannot capture anything and must decide
  // from the record alone.
  bool (*cuando)(const estado_partida&);
};

bool tiene(const estado_partida& e, A id) { return e.contiene_articulo(id); }
bool con_linterna(const estado_partida& e) { return tiene(e, A::linterna_on); }
bool con_destornillador(const estado_partida& e) { return tiene(e, A::destornillador); }
bool con_iman_cuerda(const estado_partida& e) { return tiene(e, A::iman_cuerda) || con_destornillador(e); }
// The chain runs backwards from the last product: a held screwdriver implies the magnet on the
// rope, which implies the rope. So a record listing destornillador and cordones_2 is refused,
// although it lists no rope.
bool con_cuerda(const estado_partida& e) { return tiene(e, A::cuerda) || con_iman_cuerda(e); }

// A product's own row must test the step after it, not the field it sets itself. Holding
// queso_envenenado makes queso_gastado true, so its row asks for rata_muerta; with queso_gastado
// there, every record holding it would be refused. The same goes for agua_laxante and
// soldado_con_laxante.
const fuera_de_juego FUERA_DE_JUEGO[] = {
    {A::pila, con_linterna},
    {A::linterna_off, con_linterna},
    {A::cordones_1, con_cuerda},
    {A::cordones_2, con_cuerda},
    {A::cordones_3, con_cuerda},
    {A::cordones_4, con_cuerda},
    {A::cuerda, con_iman_cuerda},
    {A::iman, con_iman_cuerda},
    {A::iman_cuerda, con_destornillador},
    {A::veneno, [](const estado_partida& e) { return e.queso_gastado; }},
    {A::queso, [](const estado_partida& e) { return e.queso_gastado; }},
    {A::queso_envenenado, [](const estado_partida& e) { return e.rata_muerta; }},
    {A::pala, [](const estado_partida& e) { return e.tierra_excavada; }},
    {A::mando_tv, [](const estado_partida& e) { return e.tv_on; }},
    {A::pilas_AAA, [](const estado_partida& e) { return e.mando_tv_funciona; }},
    {A::tubo_1, [](const estado_partida& e) { return !e.tuberias_gotean[0]; }},
    {A::tubo_2, [](const estado_partida& e) { return !e.tuberias_gotean[1]; }},
    {A::tubo_3, [](const estado_partida& e) { return !e.tuberias_gotean[2]; }},
    {A::abrelatas, [](const estado_partida& e) { return e.sardinas_abiertas; }},
    {A::lata_sardinas, [](const estado_partida& e) { return e.sardinas_abiertas; }},
    {A::agua, [](const estado_partida& e) { return e.laxante_gastado; }},
    {A::laxante, [](const estado_partida& e) { return e.laxante_gastado; }},
    {A::moneda_1, [](const estado_partida& e) { return e.monedas_usadas[0]; }},
    {A::moneda_2, [](const estado_partida& e) { return e.monedas_usadas[1]; }},
    {A::dvd, [](const estado_partida& e) { return e.boss_tiene_dvd; }},
    {A::agua_laxante, [](const estado_partida& e) { return e.soldado_con_laxante; }},
};

bool nada_fuera_de_juego(const estado_partida& e) {
  return std::ranges::none_of(FUERA_DE_JUEGO, [&](const fuera_de_juego& f) {
    return e.contiene_articulo(f.id) && f.cuando(e);
  });
}

}  // namespace

bool partida_coherente(const estado_partida& estado, const mundo_de_partida& mundo) {
  // Callers may pass a record whose derived fields are out of date. With rata_muerta true and
  // queso listed, a stale queso_gastado of false would let the cheese through; the copy gets fresh
  // values and the caller's record stays as it was.
  estado_partida e = estado;
  e.calculo_estados_derivados();
  // Opening the locker while its guard sits on the bench is refused out loud.
  const bool taquilla_posible = !e.taquilla_abierta || e.arcade_on;
  return numeros_validos(e) && personajes_validos(e, mundo) && listas_validas(e, mundo) &&
         puertas_validas(e, mundo) && nada_fuera_de_juego(e) && taquilla_posible;
}
