// Putting a record into the live world, step by step: each step sets one group of objects.
#include <algorithm>
#include <cmath>
#include <optional>

#include "guardado/archivo.hpp"
#include "interfaz/botones.hpp"
#include "interfaz/mensajes.hpp"
#include "motor/escena.hpp"
#include "motor/globales.hpp"
#include "motor/cronometro.hpp"
#include "motor/shaders.hpp"
#include "motor/sprite.hpp"
#include "motor/vistas.hpp"
#include "mundo/armarios.hpp"
#include "mundo/articulos.hpp"
#include "mundo/contenedores.hpp"
#include "mundo/criaturas.hpp"
#include "mundo/escaleras.hpp"
#include "mundo/gotas.hpp"
#include "mundo/jugadores.hpp"
#include "mundo/mochilas.hpp"
#include "mundo/puertas.hpp"
#include "mundo/verbos/articulos.hpp"

namespace {

using A = id_articulo;
using J = id_jugador;

// Turns a saved record into the state of objects that already exist: registries are emptied and
// reset, then each step writes one group of items, characters, doors or machines. The steps share
// those registries and the scene, and later ones build on earlier ones: containers open before
// their contents are placed, backpacks claim items that were first put back in the world, and
// ingredients of finished combinations are withdrawn afterwards. The active character comes after
// the backpacks, because the torch depends on what he carries. The helpers below skip objects the
// registries do not have.
articulo* item(A id) { return articulos::busca(id); }
jugador* personaje(J id) { return jugadores::busca(id); }
// A foot at y 162.8 gives layer 162, so a lower foot on the screen gets a higher layer.
int capa_del_pie(const sprite_plus& s) { return int(std::floor(s.pie_y())); }

mochila* mochila_de(J id) { return mochilas::busca(id); }

// Into the scene at that layer, or moved there when it is already in.
void a_la_capa(dibujable& d, int capa) {
  if (!ESCENA.cambia_de_capa(&d, capa)) ESCENA.inserta(&d, capa);
}

// Used up: done, no longer taken by a click, and out of play.
void fuera_de_juego(A id) {
  articulo* a = item(id);
  if (a == nullptr) return;
  a->hecho = true;
  a->recogible = false;
  a->saca_del_juego();
}

// Used up by a combination already made: out of play, its done flag left alone.
void consumido(A id) {
  articulo* a = item(id);
  if (a == nullptr) return;
  a->recogible = false;
  // The item must not go on naming a cupboard once it is out of play, so the link is cleared here
  // as well.
  a->armario_actual = id_armario::ninguno;
  a->saca_del_juego();
}

// Lying at p with the loose items' scale, taken by a click, at the given layer and shown.
void suelto_en(articulo& a, sf::Vector2f p, std::optional<int> capa = std::nullopt) {
  // Marks left by fuera_de_juego, a drag or a backpack are undone first. This also means that
  // calling it on a carried item would take away its backpack mark.
  a.hecho = a.arrastrado = a.en_mochila = false;
  a.recogible = true;
  a.set_interfaz(false);
  a.sprite->set_posicion(p);
  a.sprite->set_escala(.5f);
  // The sprite has to be placed and scaled by now, since the default layer is read from its foot.
  a_la_capa(a, capa.value_or(capa_del_pie(*a.sprite)));
  a.set_es_visible(true);
}

// Back inside its container, shown only while the container is open.
void en_contenedor(A id, A contenedor, sf::Vector2f p) {
  articulo* a = item(id);
  const articulo* c = item(contenedor);
  if (a == nullptr || c == nullptr) return;
  suelto_en(*a, p, c->capa + 1);
  // suelto_en has just shown the item, so this must come after it. It reads the container's hecho,
  // so the container's own state must be restored before its contents.
  a->set_es_visible(c->hecho);
}

void paro(jugador* j) {
  if (j == nullptr) return;
  j->sprite->moviendo_a_xy = false;
  j->sprite->parar(true);
}

// A guard at p, shown or hidden, its walk stopped.
void vigilante_en(J id, sf::Vector2f p, bool visible) {
  jugador* g = personaje(id);
  if (g == nullptr) return;
  paro(g);
  g->sprite->set_posicion(p);
  g->set_es_visible(visible);
}

// A seated guard's picture in the scene (at its feet unless a layer is given), or out of it.
void sentado(sprite_plus* s, bool en_escena, std::optional<int> capa = std::nullopt) {
  if (s == nullptr) return;
  // Callers pair this with vigilante_en: while the seated picture is in the scene the standing
  // guard is hidden, and the other way round.
  s->visible = en_escena;
  if (en_escena)
    a_la_capa(*s, capa.value_or(capa_del_pie(*s)));
  else
    ESCENA.elimina(s);
}

void escalera_usable(id_escalera id, bool si) {
  if (const auto it = escaleras::map_escaleras.find(id); it != escaleras::map_escaleras.end()) it->second->usable = si;
}

// A machine that animates while on: a continuous loop, or back to its first frame and still.
void maquina(A id, bool encendida) {
  articulo* a = item(id);
  if (a == nullptr) return;
  if (encendida) {
    a->sprite->modo_animacion = 3;
    return;
  }
  a->sprite->reinicia_animacion();
  a->sprite->modo_animacion = 0;
  a->sprite->set_frame_inicial(0);
}

// Only the seated picture takes the item into its own backpack; it stays there closed.
void en_mochila_de(J id, A a) {
  if (mochila* m = mochila_de(id)) {
    m->meto(a);
    m->cierro();
  }
}

// The kitchen's lower strip where a character saved off the floor is put back on it.
const sf::FloatRect FRANJA_COCINA{8.f, 163.f, 105.f, 12.f};
// One unit above the top of FRANJA_COCINA, which spans y 163 to 175, so a character already put
// back is not moved again.
constexpr float PIE_EN_LA_COCINA = 162.f;

// Moves the sprite by the gap between its foot and the target height. With y 100 and the foot at
// 170, the new y is 100 + 162 - 170 = 92, which leaves the foot at 162. The view and position must
// already be set.
void vuelve_al_suelo_de_la_cocina(jugador& j) {
  if (j.vista != id_vista::cocina || !FRANJA_COCINA.contains(j.sprite->pie()) || !j.sprite->fuera_de_camino())
    return;
  j.sprite->set_y(j.sprite->get_y() + PIE_EN_LA_COCINA - j.sprite->pie_y());
}

}  // namespace

void archivo::aplico_partida_cargada(const estado_partida& e, bool sonido) const {
  // These flags do not come from the record and always start off; the joke's flag on the next line
  // is saved and does.
  TRUCOS_CTRL_ACTIVOS = MODO_DIOS = LOGROS_SIN_GUARDAR = PARTIDA_TERMINADA = false;
  BROMA_GAME_OVER_MOSTRADA = e.broma_game_over_mostrada;
  // A light switched off by hand belongs to the program's run, not to a game.
  vistas::restauro_luces();
  // Emptied before the later steps refill them, or things from the game left behind would stay
  // among the saved ones.
  for (auto& [id, m] : mochilas::map_mochilas) m->vaciar();
  for (auto& [id, a] : armarios::map_armarios) a->vaciar();
  articulos::inicializo();
  aplico_estado_jugadores(e);
  aplico_estado_moscas(e);
  aplico_estado_rata(e);
  aplico_estado_arcade(e);
  aplico_estado_articulos(e);
  aplico_estado_agua(e);
  aplico_estado_zapatillas(e);
  aplico_estado_mochilas(e);
  aplico_estado_armarios(e);
  aplico_estado_tuberias(e);
  aplico_estado_boss(e);
  aplico_estado_tv(e);
  aplico_estado_soldado_water(e);
  // The only step that is given sonido. The gates follow the plate, which is why
  // aplico_estado_puertas leaves them alone.
  jugadores::restauro_wilson(e.gato_en_pulsador, sonido);
  aplico_estado_puertas(e);
  aplico_estado_combinaciones(e);
  aplico_estado_jugador_activo(e);
  crono_juego::crono.set_tiempo_inicial(e.tiempo_juego);
}

void archivo::aplico_estado_jugadores(const estado_partida& e) const {
  for (const sitio_en_partida& s : SITIOS_PRISIONEROS) {
    jugador* j = personaje(s.id);
    if (j == nullptr) continue;
    // A walk of the game left behind would carry on towards its old target.
    paro(j);
    // The table holds pointers to members of the record, so one loop reads a different set of
    // fields for each prisoner.
    j->sprite->set_posicion(e.*s.x, e.*s.y);
    j->vista = e.*s.vista;
    j->set_es_visible(true);
    if (s.id == J::einstein) {
      if (e.einstein_disfrazado)
        j->pongo_disfraz();
      else
        j->quito_disfraz();
    } else {
      // Their pictures of a finished game (looking up at the UFO) must not carry over.
      j->sprite->reset_texturas();
      // Freedom is derived from the saved view: a prisoner in the exterior is free, and one
      // anywhere else is not, whatever the previous game left here.
      j->liberado = j->vista == id_vista::exterior;
    }
    j->sprite->set_trepando(false);
    j->actualiza_textura_trepar_zona_10();
    // Comes last because it tests the view and foot position set above.
    vuelve_al_suelo_de_la_cocina(*j);
  }
}

void archivo::aplico_estado_moscas(const estado_partida& e) const {
  // Slot i of the record belongs to slot i of array_moscas, so the two must keep the same order;
  // an empty slot is skipped.
  for (std::size_t i = 0; i < e.moscas_vivas.size(); ++i)
    if (mosca* m = moscas::array_moscas[i]) m->set_es_visible(e.moscas_vivas[i]);
}

void archivo::aplico_estado_rata(const estado_partida& e) const {
  if (ratas::rata_pasadizo != nullptr) ratas::rata_pasadizo->restauro_estado({e.rata_x, e.rata_y}, e.rata_muerta);
}

// With the machine on, the guard sits playing: his standing figure is hidden and the seated
// picture goes one layer above the machine. With it off, he is back on the lockers' bench and the
// seated picture leaves the scene.
void archivo::aplico_estado_arcade(const estado_partida& e) const {
  articulo* arcade = item(A::arcade);
  if (arcade != nullptr) {
    arcade->activado = e.arcade_on;
    arcade->interactivo = !e.arcade_on;
  }
  if (articulo* taquilla = item(A::taquilla)) taquilla->activado = e.arcade_on;
  maquina(A::arcade, e.arcade_on);
  jugador* banco = personaje(J::vigilante_taquilla);
  // Needed for the bench branch, which does not go through vigilante_en and so would not stop a
  // walk under way.
  paro(banco);
  if (e.arcade_on) {
    vigilante_en(J::vigilante_taquilla, {1670.f, 1082.f}, false);
    sentado(jugadores::soldado_arcade, true, arcade != nullptr ? std::optional<int>(arcade->capa + 1) : std::nullopt);
  } else {
    if (banco != nullptr) {
      banco->sientate_en_banco_taquillas();
      banco->set_es_visible(true);
    }
    sentado(jugadores::soldado_arcade, false);
  }
}

void archivo::aplico_estado_articulos(const estado_partida& e) const {
  // Opened before anything is placed in them, because en_contenedor shows an item according to its
  // container's hecho. The locker in the second list is likewise opened before the batteries are
  // handled.
  const std::pair<bool, A> abiertos[] = {{e.piedra_movida, A::piedra}, {e.nevera_abierta, A::nevera},
                                          {e.botiquin_abierto, A::botiquin}};
  for (const auto& [si, id] : abiertos)
    if (si) articulos::abro(id);
  if (e.laxante_gastado) fuera_de_juego(A::laxante);
  const std::pair<bool, A> rotos[] = {{e.taquilla_abierta, A::taquilla}, {e.hucha_rota, A::bote_cumpleanos},
                                       {e.espejo_lavabo_roto, A::espejo_lavabo}};
  for (const auto& [si, id] : rotos)
    if (si) articulos::abro(id);
  if (e.tierra_excavada)
    if (articulo* tierra = item(A::tierra)) {
      tierra->hecho = true;
      tierra->set_es_visible(false);
    }
  // Coin ids are reached by arithmetic: index 2 means moneda_1 + 2. The coins must therefore stay
  // consecutive in id_articulo and in the record's order.
  for (std::size_t i = 0; i < e.monedas_usadas.size(); ++i)
    if (e.monedas_usadas[i]) fuera_de_juego(A(int(A::moneda_1) + int(i)));
  // Unspent cheese goes back to the fridge even if someone carries it; aplico_estado_mochilas runs
  // later and puts it in the right backpack. The sardines and batteries below work the same way.
  if (e.queso_gastado)
    fuera_de_juego(A::queso);
  else
    en_contenedor(A::queso, A::nevera, {244.f, 115.f});
  if (e.sardinas_abiertas) {
    fuera_de_juego(A::lata_sardinas);
    fuera_de_juego(A::abrelatas);
    if (articulo* abrelatas = item(A::abrelatas)) abrelatas->armario_actual = id_armario::ninguno;
  } else {
    en_contenedor(A::lata_sardinas, A::nevera, {243.f, 99.f});
  }
  if (e.mando_tv_funciona)
    fuera_de_juego(A::pilas_AAA);
  else
    en_contenedor(A::pilas_AAA, A::taquilla, {1785.f, 1112.f});
}

void archivo::aplico_estado_agua(const estado_partida& e) const {
  if (articulo* maquina_agua = item(A::pepsi)) maquina_agua->interactivo = !e.agua_sacada;
  articulo* agua = item(A::agua);
  if (agua == nullptr) return;
  // Withdrawn first, then put back only if it was drawn and the laxative is unspent. Undrawn
  // water, or water drawn with the laxative already used, stays out of play.
  agua->saca_del_juego();
  if (!e.agua_sacada || e.laxante_gastado) return;
  const articulo* maquina_agua = item(A::pepsi);
  suelto_en(*agua, {316.f, 517.f}, maquina_agua != nullptr ? std::optional<int>(maquina_agua->capa + 1) : std::nullopt);
}

void archivo::aplico_estado_zapatillas(const estado_partida& e) const {
  for (std::size_t i = 0; i < e.cordones_quitados.size(); ++i)
    if (articulo* zapatilla = item(A(int(A::zapatilla_1) + int(i)))) {
      // The floating message about the laces is offered only while the shoe still has them. The
      // shoe ids must be consecutive, as with the coins.
      zapatilla->activado = e.cordones_quitados[i];
      zapatilla->mensaje_flotante = e.cordones_quitados[i] ? id_mensaje::ninguno : id_mensaje::cordones;
    }
}

void archivo::aplico_estado_mochilas(const estado_partida& e) const {
  const std::pair<J, const std::vector<id_articulo>*> listas[] = {
      {J::einstein, &e.items_einstein}, {J::melonia, &e.items_melonia}, {J::pistacho, &e.items_pistacho}};
  for (const auto& [id, lista] : listas)
    if (mochila* m = mochila_de(id)) m->meto_articulos(*lista);
  for (const auto& [id, lista] : listas)
    if (mochila* m = mochila_de(id)) m->cierro();
}

void archivo::aplico_estado_armarios(const estado_partida& e) const {
  if (const auto it = armarios::map_armarios.find(id_armario::comedor); it != armarios::map_armarios.end()) {
    armario& a = *it->second;
    // Filled before the door is set, so that opening or closing acts on the saved contents.
    a.meto_articulos(e.armario_comedor);
    if (e.armario_comedor_cerrado)
      a.cierra();
    else
      a.abre();
  }
  if (contenedor* traje = contenedores::contenedor_traje) {
    if (e.contenedor_traje_cerrado)
      traje->cierra();
    else
      traje->abre();
  }
}

void archivo::aplico_estado_tuberias(const estado_partida& e) const {
  // Every load starts from a closed pipe; only an open llave_tuberia reopens it, after the loop
  // has set which sections drip.
  gotas::cierro_tuberia();
  mensajes::elimino_mensaje_flotante();
  struct tramo {
    A tubo, roto;
    sf::Vector2f suelo;
  };
  const tramo tramos[] = {{A::tubo_1, A::tubo_1_roto, {412.f, 120.f}},
                          {A::tubo_2, A::tubo_2_roto, {489.f, 321.f}},
                          {A::tubo_3, A::tubo_3_roto, {732.f, 292.f}}};
  // Entry i of tramos matches entry i of tuberias_gotean, so reordering one means reordering the
  // other.
  for (std::size_t i = 0; i < std::size(tramos); ++i) {
    const tramo& t = tramos[i];
    const bool gotea = e.tuberias_gotean[i];
    if (const auto it = gotas::map_gotas.find(t.tubo); it != gotas::map_gotas.end()) it->second->goteando = gotea;
    if (articulo* roto = item(t.roto)) {
      roto->sprite->set_frame_inicial(gotea ? 0 : 1);
      roto->interactivo = gotea;
    }
    articulo* tubo = item(t.tubo);
    if (tubo == nullptr) continue;
    // A section that does not drip has its tube fitted, so the loose tube is used up. A dripping
    // one has its tube either carried, and then left as the backpack step put it, or lying on the
    // floor at suelo.
    if (!gotea)
      fuera_de_juego(t.tubo);
    else if (!e.contiene_articulo(t.tubo))
      suelto_en(*tubo, t.suelo);
  }
  articulo* llave = item(A::llave_tuberia);
  if (llave == nullptr) return;
  if (e.llave_tuberia_abierta) {
    // Here hecho means closed: an open key is at its first frame and not done, a closed one at its
    // last frame and done.
    llave->hecho = false;
    llave->sprite->set_frame_inicial(0);
    gotas::abro_tuberia();
  } else {
    llave->hecho = true;
    llave->sprite->set_frame_final();
  }
}

void archivo::aplico_estado_boss(const estado_partida& e) const {
  paro(personaje(J::vigilante_pc));
  // Having the DVD decides everything here: the guard carries it, his seated picture replaces the
  // standing figure, and the office stairs become usable.
  if (e.boss_tiene_dvd) {
    en_mochila_de(J::vigilante_pc, A::dvd);
    vigilante_en(J::vigilante_pc, {1722.f, 945.f}, false);
  } else {
    vigilante_en(J::vigilante_pc, {1816.f, 945.f}, true);
  }
  sentado(jugadores::boss_sentado, e.boss_tiene_dvd);
  escalera_usable(id_escalera::despacho_jefe, e.boss_tiene_dvd);
}

void archivo::aplico_estado_tv(const estado_partida& e) const {
  if (articulo* mando = item(A::mando_tv)) {
    mando->activado = e.mando_tv_funciona;
    if (e.tv_on) mando->saca_del_juego();
  }
  if (articulo* tv = item(A::tv)) {
    tv->activado = e.tv_on;
    tv->interactivo = !e.tv_on;
  }
  maquina(A::tv, e.tv_on);
  if (e.tv_on) {
    vigilante_en(J::vigilante_tv, {1733.f, 549.f}, false);
  } else {
    vigilante_en(J::vigilante_tv, {1712.f, 549.f}, true);
    if (jugador* g = personaje(J::vigilante_tv)) g->sprite->set_vista_frente();
  }
  sentado(jugadores::soldado_en_tv, e.tv_on);
  escalera_usable(id_escalera::sala_tv, e.tv_on);
  // The cage is opened even when its own flag is false if the remote must have left it: the
  // television is on, or the record has the remote among its stored items.
  if (e.jaula_mando_abierta || e.tv_on || e.contiene_articulo(A::mando_tv)) articulos::abro(A::jaula_mando);
}

void archivo::aplico_estado_soldado_water(const estado_partida& e) const {
  if (e.soldado_con_laxante) {
    en_mochila_de(J::vigilante_sediento, A::agua_laxante);
    vigilante_en(J::vigilante_sediento, {158.f, 530.f}, false);
  } else {
    vigilante_en(J::vigilante_sediento, {52.f, 552.f}, true);
  }
  sentado(jugadores::soldado_water, e.soldado_con_laxante);
  // The coded door is watched only while this guard is at his post, so seating him elsewhere frees
  // it.
  if (puerta* codigo = puertas::busca(id_puerta::izda_cod)) codigo->vigilada = !e.soldado_con_laxante;
}

void archivo::aplico_estado_puertas(const estado_partida& e) const {
  if (puerta* frente = puertas::busca(id_puerta::frente)) frente->aviso_mision_mostrado = e.aviso_mision_mostrado;
  for (auto& [id, p] : puertas::map_puertas) {
    // A crossing begun in the game left behind must not carry on in the loaded one.
    p->cruzando = false;
    if (p->porton) continue;  // the plate moves the gates
    // Doors missing from the list are closed explicitly, since the previous game may have left
    // them open.
    if (std::ranges::find(e.puertas_abiertas, id) != e.puertas_abiertas.end())
      p->abre(false);
    else
      p->cierra(false);
  }
}

void archivo::aplico_estado_combinaciones(const estado_partida& e) const {
  // Each result implies the earlier ones in its chain. A record with only destornillador makes all
  // three flags true, so the four laces, the magnet, the rope and iman_cuerda are all withdrawn;
  // one with only cuerda withdraws just the laces.
  const bool destornillador = e.contiene_articulo(A::destornillador);
  const bool iman_con_cuerda = e.contiene_articulo(A::iman_cuerda) || destornillador;
  const bool cuerda = e.contiene_articulo(A::cuerda) || iman_con_cuerda;
  struct gasto {
    bool si;
    std::initializer_list<A> usados;
  };
  const gasto gastos[] = {
      {e.contiene_articulo(A::linterna_on), {A::linterna_off, A::pila}},
      {cuerda, {A::cordones_1, A::cordones_2, A::cordones_3, A::cordones_4}},
      {iman_con_cuerda, {A::iman, A::cuerda}},
      {destornillador, {A::iman_cuerda}},
      {e.queso_gastado, {A::veneno}},
      {e.rata_muerta, {A::queso_envenenado}},
      {e.tierra_excavada, {A::pala}},
  };
  for (const gasto& g : gastos)
    if (g.si)
      for (A id : g.usados) consumido(id);
}

void archivo::aplico_estado_jugador_activo(const estado_partida& e) const {
  // Read before it is overwritten, because the backpack and button changes need both the outgoing
  // and the incoming character.
  const J antes = jugadores::activo;
  const J nuevo = e.jugador_activo;
  mochilas::paso(antes, nuevo);
  botones_players::activo_boton(antes);
  jugadores::activo = nuevo;
  // Must follow activo_boton: when both characters are the same, the last call wins and leaves the
  // active one's button off.
  botones_players::desactivo_boton(nuevo);
  jugador* j = personaje(nuevo);
  if (j == nullptr) return;
  const auto v = vistas::map_vistas.find(j->vista);
  // A view absent from the map counts as lit. The lights were restored at the start of the load,
  // so luz is not one switched off by hand.
  const bool a_oscuras = v != vistas::map_vistas.end() && !v->second.luz;
  const mochila* m = mochila_de(nuevo);
  // The torch effect needs both a dark view and a lit torch in this character's backpack, which is
  // why the backpacks must be filled by now.
  ACTIVO_SHADER_LINTERNA = a_oscuras && m != nullptr && m->contiene(A::linterna_on);
  vistas::cambio_vista(j->vista);
  j->sprite->set_vista();
}
