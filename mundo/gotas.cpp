/*
 * Builds the falling drops and the repair ladder, and sounds each drop as it lands. A creation
 * starts over from nothing, puts the ladder and the drops in the scene and leaves the water on.
 * From then on each drop's run advances its picture and hands the frames before and after to one
 * test that decides on the sound. Turning the water off or on only takes drops out of the scene or
 * puts them back; the map keeps owning them.
 */
#include "mundo/gotas.hpp"

#include <algorithm>
#include <cmath>

#include "motor/audio.hpp"
#include "motor/cronometro.hpp"
#include "motor/globales.hpp"
#include "motor/sprite.hpp"
#include "motor/texturas.hpp"
#include "motor/vistas.hpp"
#include "mundo/articulos.hpp"

bool gotas::tuberia_abierta = true;
std::map<id_articulo, gota*> gotas::map_gotas;
sprite_plus* gotas::escalera_reparacion = nullptr;

namespace {

constexpr float PERIODO_GOTA = .25f;
constexpr int EN_BUCLE = 3;

struct fila_gota {
  id_articulo tubo;
  sf::Vector2f posicion;
  unsigned sonido;
};
const fila_gota GOTAS[] = {
    {id_articulo::tubo_3, {823, 1034}, 0},
    {id_articulo::tubo_1, {876, 1023}, 1},
    {id_articulo::tubo_2, {917, 1042}, 2},
};
const sf::Vector2f PIE_ESCALERA{940.f, 1152.f};

int capa_por_pie(const sprite_plus& s) { return int(std::floor(s.pie_y())); }

// The camera stands in the room of the pipes.
bool en_sala_tuberias() {
  // The room is recognised by its top-left limits matching the current ones; a view absent from
  // the map counts as not there.
  const auto v = vistas::map_vistas.find(id_vista::sala_tuberias);
  return v != vistas::map_vistas.end() && v->second.min_x == LIMITE_MINIMO_X && v->second.min_y == LIMITE_MINIMO_Y;
}

// Each object leaves the scene before it is deleted, so the scene is not left holding a freed
// pointer.
void olvido_anteriores() {
  for (auto& [tubo, g] : gotas::map_gotas) {
    ESCENA.elimina(g);
    delete g;
  }
  gotas::map_gotas.clear();
  ESCENA.elimina(gotas::escalera_reparacion);
  delete gotas::escalera_reparacion;
  gotas::escalera_reparacion = nullptr;
}

}  // namespace

gota::gota(sf::Vector2f posicion, unsigned s) : sprite(new sprite_plus(texturas::gota)), sonido(s) {
  sprite->set_origen_0();
  sprite->set_posicion(posicion);
  sprite->periodo_frame = PERIODO_GOTA;
  sprite->modo_animacion = EN_BUCLE;
  sprite->set_frame_inicial_aleatorio();
}

gota::~gota() { delete sprite; }

void gota::dibuja() { sprite->dibuja(); }

bool gotas::suena(const momento_gota& m) {
  if (!m.goteando || !m.agua || !m.en_la_vista) return false;
  if (!m.reloj_en_marcha || m.salida_pedida || !m.visible) return false;
  // Only the change counts: frames 3 then 4 sound, 4 then 4 stay silent, so a drop resting on the
  // floor frame is heard once.
  return m.cuadro_antes != CUADRO_EN_EL_SUELO && m.cuadro == CUADRO_EN_EL_SUELO;
}

void gota::run() {
  // Read before the sprite runs, since that call may change the frame.
  const int antes = sprite->get_frame_actual();
  sprite->run();
  // Filled by position: the order must follow the struct's fields, and swapped bools would still
  // compile.
  const gotas::momento_gota m{goteando,
                              gotas::tuberia_abierta,
                              en_sala_tuberias(),
                              !crono_juego::crono.esta_en_pausa(),
                              SALIDA_SOLICITADA,
                              visible && sprite->visible,
                              antes,
                              sprite->get_frame_actual()};
  if (gotas::suena(m)) audio::reproduzco_gota(sonido);
}

void gotas::creo() {
  olvido_anteriores();
  tuberia_abierta = true;
  escalera_reparacion = new sprite_plus(texturas::escalera_reparacion);
  escalera_reparacion->set_origen_pie();
  escalera_reparacion->set_posicion(PIE_ESCALERA);
  ESCENA.inserta(escalera_reparacion, int(PIE_ESCALERA.y));
  for (const fila_gota& f : GOTAS) {
    gota* g = new gota(f.posicion, f.sonido);
    map_gotas[f.tubo] = g;
    ESCENA.inserta(g, capa_por_pie(*g->sprite));
  }
}

void gotas::abro_tuberia() {
  for (auto& [tubo, g] : map_gotas) {
    // A repaired section stays out of the scene when the water returns.
    if (!g->goteando) continue;
    g->sprite->set_frame_inicial_aleatorio();
    ESCENA.inserta(g, capa_por_pie(*g->sprite));
  }
  tuberia_abierta = true;
}

void gotas::cierro_tuberia() {
  audio::detengo_goteo();
  for (auto& [tubo, g] : map_gotas) ESCENA.elimina(g);
  tuberia_abierta = false;
}

bool gotas::tuberias_reparadas() {
  // With no drops in the map, as before creo, this is true.
  return std::none_of(map_gotas.begin(), map_gotas.end(), [](const auto& e) { return e.second->goteando; });
}
