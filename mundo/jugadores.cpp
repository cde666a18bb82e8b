#include "mundo/jugadores.hpp"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <iostream>

#include "interfaz/botones.hpp"
#include "interfaz/cortinas.hpp"
#include "interfaz/mensajes.hpp"
#include "motor/audio.hpp"
#include "motor/colision.hpp"
#include "motor/globales.hpp"
#include "motor/raton.hpp"
#include "motor/shaders.hpp"
#include "motor/sprite.hpp"
#include "motor/texturas.hpp"
#include "motor/video.hpp"
#include "mundo/articulos.hpp"
#include "mundo/contenedores.hpp"
#include "mundo/criaturas.hpp"
#include "mundo/inicio.hpp"
#include "mundo/mochilas.hpp"
#include "mundo/puertas.hpp"
#include "mundo/vigilantes.hpp"
#include "motor/espera.hpp"

namespace jugadores {

std::map<id_jugador, jugador*> map_jugadores;
id_jugador activo = id_jugador::einstein;
unsigned muertes = 0;
sprite_plus* boss_sentado = nullptr;
sprite_plus* soldado_en_tv = nullptr;
sprite_plus* soldado_arcade = nullptr;
sprite_plus* soldado_water = nullptr;

jugador* busca(id_jugador id) {
  const auto it = map_jugadores.find(id);
  return it == map_jugadores.end() ? nullptr : it->second;
}

}  // namespace jugadores

namespace {

using namespace jugadores;
using animacion::sigue_abierta;

constexpr float TOLERANCIA_LLEGADA = 5.f;
constexpr float TOLERANCIA_SITIO = 0.01f;  // the side-step on entering lands exactly
constexpr float PERIODO_PASO = 0.25f;      // at most one footstep sound in this time
constexpr float BARRA_Y = 176.f;           // below this interface row lies the bottom bar

// The well shaft of view 12: a column the prisoners climb.
constexpr float POZO_X = 1120.f;
constexpr float POZO_ARRIBA = 90.f;
constexpr float POZO_ABAJO = 966.f;
constexpr float POZO_HOLGURA_X = 1.5f;

constexpr id_jugador PRISIONEROS[] = {id_jugador::einstein, id_jugador::melonia, id_jugador::pistacho};

struct fila_jugador {
  id_jugador id;
  const struct_textura* texturas;
  id_vista vista;
  sf::Vector2f posicion;  // feet; the bench guard sits down instead, the cat's is its corner
  float velocidad;
};

// A prisoner's row, from where the world starts.
fila_jugador prisionero(int i, const struct_textura& t) {
  const inicio::prisionero& p = inicio::PRISIONEROS[i];
  return {p.id, &t, p.vista, {p.pie.x, p.pie.y}, 200};
}

const fila_jugador TABLA_JUGADORES[] = {
    prisionero(0, texturas::einstein),
    prisionero(1, texturas::melonia),
    prisionero(2, texturas::pistacho),
    {id_jugador::vigilante_pc, &texturas::soldado, id_vista::despacho_jefe, {1816, 945}, 50},
    {id_jugador::vigilante_tv, &texturas::soldado, id_vista::sala_tv, {1712, 549}, 50},
    {id_jugador::vigilante_taquilla, &texturas::soldado, id_vista::taquillas, {1813, 1156}, 50},
    {id_jugador::vigilante_sediento, &texturas::soldado, id_vista::sala_visitas, {52, 552}, 200},
    {id_jugador::gato, &texturas::gato, id_vista::celda_pistacho, {1613, 761}, 50},
};

struct fila_sentado {
  sprite_plus** destino;
  const struct_textura* texturas;
  sf::Vector2f esquina;
  float periodo_frame;
};

const fila_sentado TABLA_SENTADOS[] = {
    {&boss_sentado, &texturas::soldado_sentado, {1699, 898}, 0.2f},
    {&soldado_en_tv, &texturas::soldado_sentado_frente, {1692, 485}, 0.12f},
    {&soldado_arcade, &texturas::soldado_arcade, {1670, 1082}, 0.2f},
    {&soldado_water, &texturas::soldado_caca, {1428, 1092}, 1.f},
};

bool es_prisionero(id_jugador id) {
  return std::find(std::begin(PRISIONEROS), std::end(PRISIONEROS), id) != std::end(PRISIONEROS);
}

// The entry of a family's map, or null.
template <class M>
typename M::mapped_type busca_en(const M& mapa, typename M::key_type id) {
  const auto it = mapa.find(id);
  return it == mapa.end() ? nullptr : it->second;
}

using mochilas::lleva;

// The pause between two blinks of the bench guard, from the C generator.
float espera_entre_parpadeos() { return 2.4f + 2.8f * (float(std::rand()) / 2147483648.f); }

bool pozo_ocupado() {
  return std::any_of(std::begin(PRISIONEROS), std::end(PRISIONEROS), [](id_jugador id) {
    const jugador* j = busca(id);
    return j != nullptr && j->vista == id_vista::pozo;
  });
}

// Into view v at p, facing front and off any climb: a door's far side or a shortcut's point.
void entra_en(jugador& j, id_vista v, sf::Vector2f p) {
  vistas::cambio_vista(v);
  j.vista = v;
  j.sprite->set_posicion(p);
  j.sprite->set_trepando(false);
  j.actualiza_textura_trepar_zona_10();
  j.sprite->set_vista_frente();
}

// ---- Making room on entering --------------------------------------------------------------

struct sitio {
  float holgura;
  float coste;
  sf::Vector2f desplazamiento;
};

// The search for a foot point clear of the other characters of the view.
class busqueda_sitio {
 public:
  explicit busqueda_sitio(const jugador& j)
      : yo(j),
        escalera(j.vista == id_vista::hueco_escalera),
        meta(escalera ? 22.f : 26.f),
        banda(escalera ? 20.f : 5.f),
        pie(j.sprite->pie()),
        caja(j.sprite->sprite.getGlobalBounds()) {}

  // Enough room already: 22 pixels in the stairwell, only 5 elsewhere.
  bool hace_falta() const { return holgura(pie) < (escalera ? 22.f : 5.f); }

  sitio mejor_sitio() const {
    // Towards the middle of the view first.
    const int sentido = pie.x < (LIMITE_MINIMO_X + LIMITE_MAX_X) / 2.f ? 1 : -1;
    sitio mejor{holgura(pie), 0.f, {0.f, 0.f}};
    recorre_fila(pie, sentido, mejor);
    if (!escalera) return mejor;
    for (const int vertical : {1, -1})  // up to 18 rows below, then above
      for (int k = 1; k <= 18 && mejor.holgura < meta; ++k) {
        const sf::Vector2f inicio(pie.x, pie.y + float(vertical * k));
        if (!valido(inicio)) break;
        recorre_fila(inicio, sentido, mejor);
      }
    return mejor;
  }

 private:
  // The least horizontal distance to the feet of another visible character of the view
  // standing within the vertical band; never more than the goal.
  float holgura(sf::Vector2f q) const {
    float h = meta;
    for (const auto& [id, otro] : map_jugadores) {
      if (otro == &yo || otro->vista != yo.vista || !otro->visible || !otro->sprite->visible) continue;
      const sf::Vector2f p = otro->sprite->pie();
      if (std::fabs(p.y - q.y) < banda) h = std::min(h, std::fabs(p.x - q.x));
    }
    return h;
  }

  // Inside the view's width, on the walkable mask and clear of the obstacles.
  bool valido(sf::Vector2f q) const {
    sf::FloatRect c = caja;
    c.left += q.x - pie.x;
    c.top += q.y - pie.y;
    if (c.left < LIMITE_MINIMO_X || c.left + c.width > LIMITE_MAX_X) return false;
    if (!Collision::singlePixelTest(SPRITE_CAMINO, q, 0)) return false;
    return std::none_of(yo.sprite->obstaculos.begin(), yo.sprite->obstaculos.end(), [&c](const sprite_plus* o) {
      return o != nullptr && o->visible && c.intersects(o->sprite.getGlobalBounds());
    });
  }

  // In the stairwell a point counts only with room around it.
  bool cuenta(sf::Vector2f q) const {
    if (!escalera) return true;
    return valido(q + sf::Vector2f(1, 0)) && valido(q - sf::Vector2f(1, 0)) && valido(q + sf::Vector2f(0, 1)) &&
           valido(q - sf::Vector2f(0, 1));
  }

  // Pixel by pixel along the row of s, one way then the other, up to twice the goal.
  void recorre_fila(sf::Vector2f s, int sentido, sitio& mejor) const {
    for (const int lado : {sentido, -sentido})
      for (int i = 1; i <= 2 * int(meta); ++i) {
        const sf::Vector2f q(s.x + float(lado * i), s.y);
        if (!valido(q)) break;
        if (!cuenta(q)) continue;
        const float h = holgura(q);
        const float coste = float(i) + std::fabs(s.y - pie.y);
        if (h > mejor.holgura || (h == mejor.holgura && coste < mejor.coste)) mejor = {h, coste, q - pie};
        if (h == meta) break;
      }
  }

  const jugador& yo;
  bool escalera;
  float meta;
  float banda;
  sf::Vector2f pie;
  sf::FloatRect caja;
};

}  // namespace

// ---- The character ------------------------------------------------------------------------------

jugador::jugador(id_jugador nuevo_id, const struct_textura& texturas)
    : sprite(new sprite_plus(texturas)), id(nuevo_id) {
  set(nuevo_id);
}

jugador::~jugador() { delete sprite; }

void jugador::set(id_jugador nuevo_id) {
  sprite->velocidad = 200.f;
  sprite->periodo_frame = 0.09f;
  sprite->set_origen_pie();
  id = nuevo_id;
  // Nobody walks through the earth heap.
  if (const articulo* tierra = articulos::busca(id_articulo::tierra); tierra != nullptr && tierra->sprite != nullptr)
    sprite->inserta_obstaculo(tierra->sprite);
  sprite->moviendo_a_xy = false;
  sprite->destino = {0.f, 0.f};
  vista = id_vista::cocina;
  disfrazado = liberado = false;
}

void jugador::dibuja() {
  if (!en_el_banco()) {
    sprite->dibuja();
    return;
  }
  // The bench guard blinks with his eyes only: the resting picture, and over it the eye patch
  // of the frame being shown.
  if (!sprite->visible) return;
  sf::Sprite s = sprite->sprite;
  const sf::IntRect cuadro = s.getTextureRect();
  s.setTextureRect({0, cuadro.top, cuadro.width, cuadro.height});
  sprite->dibuja_pose(s);
  const std::optional<sf::IntRect> ojo = gestos::ojo_banco(cuadro);
  if (!ojo) return;
  s.setTextureRect(*ojo);
  s.setOrigin(s.getOrigin() - sf::Vector2f(float(ojo->left - cuadro.left), float(ojo->top - cuadro.top)));
  sprite->dibuja_pose(s);
}

bool jugador::en_el_banco() const {
  return sprite->texturas_actuales == &texturas::soldado_banco_taquillas && sprite->modo_animacion == 3;
}

bool jugador::es_activo() const { return id == jugadores::activo; }

bool jugador::pisadas_posibles() const {
  return id != id_jugador::gato && vista == vistas::actual && visible && sprite->visible && !en_escalera &&
         !sprite->trepando;
}

void jugador::run() {
  const sf::Vector2f antes = sprite->get_posicion();
  const bool pueden_sonar = pisadas_posibles();
  const int cuadro_antes = pueden_sonar ? sprite->get_frame_actual() : -1;
  if (es_activo() && !sprite->trepando) run_jugador_activo();
  if (sprite->moviendo_a_xy) sprite->muevo_a_xy();
  actualiza_textura_trepar_zona_10();
  const bool en_banco = en_el_banco();
  const bool cuadro_0_antes = sprite->get_frame_actual() == 0;
  sprite->run();
  pisadas(pueden_sonar && !esta_en_pozo_zona_10(), cuadro_antes, antes);
  if (en_banco) parpadeo_banco(cuadro_0_antes);
  // Characters sort by their feet.
  const int por_pie = int(sprite->pie_y());
  if (por_pie != capa) {
    capa = por_pie;
    capa_cambiada = true;
  }
  if (!ARRASTRANDO_SPRITE) etiqueta_raton();
  if (es_activo()) {
    audio::actualizo_pasos_pozo(esta_en_pozo_zona_10() && !sprite->trepando && sprite->get_y() != antes.y);
    sprite->set_vista();
  }
}

// A step sounds when the walk comes back to its first frame, at most once in PERIODO_PASO.
void jugador::pisadas(bool pueden_sonar, int cuadro_antes, sf::Vector2f antes) {
  const int cuadro = pueden_sonar ? sprite->get_frame_actual() : -1;
  const bool anduvo = cuadro >= 0 && sprite->get_posicion() != antes;
  if (anduvo) {
    tiempo_paso += DELTA_TIME;
    if (cuadro == 0 && cuadro_antes != 0 && tiempo_paso >= PERIODO_PASO) {
      audio::reproduzco_pisada_suelo(id, paso_alterno);
      paso_alterno = !paso_alterno;
      tiempo_paso = 0.f;
    }
  } else if (caminando) {
    audio::detengo_pisada_suelo(id);
    tiempo_paso = PERIODO_PASO;  // the next walk's first step sounds at once
  }
  caminando = anduvo;
}

// The bench guard's eyes: a quick blink on leaving the resting frame, a long wait on coming back.
void jugador::parpadeo_banco(bool cuadro_0_antes) {
  const bool cuadro_0 = sprite->get_frame_actual() == 0;
  if (cuadro_0_antes && !cuadro_0) sprite->periodo_frame = 0.06f;
  if (!cuadro_0_antes && cuadro_0) sprite->periodo_frame = espera_entre_parpadeos();
}

void jugador::etiqueta_raton() {
  if (es_prisionero(id) || !sprite->raton_encima()) return;
  if (id != id_jugador::gato) {
    mensajes::muestro_mensaje_flotante(id_mensaje::hablar);
    return;
  }
  const articulo* lata = articulos::busca(id_articulo::lata_sardinas_abierta);
  if (lata == nullptr || !lata->hecho) mensajes::muestro_mensaje_flotante(id_mensaje::mirar);
}

void jugador::run_jugador_activo() {
  const bool pozo = esta_en_pozo_zona_10();
  if (TECLA_ABAJO) sprite->abajo();
  if (TECLA_ARRIBA) sprite->arriba();
  if (TECLA_DERECHA && !pozo) sprite->derecha();
  if (TECLA_IZQUIERDA && !pozo) sprite->izquierda();
  if (!CLIC_IZDO) return;
  if (raton::coordenadas_interfaz().y > BARRA_Y) return;
  sf::Vector2f destino = raton::coordenadas();
  if (pozo) destino = {POZO_X, std::clamp(destino.y, POZO_ARRIBA, POZO_ABAJO)};
  sprite->muevo(destino);
  tomo_clic();
}

bool jugador::ir_a(float x, float y) { return ir_a({x, y}, TOLERANCIA_LLEGADA); }

bool jugador::ir_a(sf::Vector2f p, float tolerancia) {
  if (IGUAL_COORDENADAS(sprite->get_posicion(), p, tolerancia)) return true;
  sprite->usa_camino = false;
  sprite->muevo(p);
  tomo_clic();
  bool llegado = false;
  const unsigned muertes_antes = jugadores::muertes;
  // The walk itself advances in this character's run, with the rest of the world.
  while (WINDOW.isOpen()) {
    animacion::descarta_eventos();
    if (!WINDOW.isOpen()) break;
    // A kill put the character back somewhere else: wherever that is, it did not get there.
    if (jugadores::muertes != muertes_antes) break;
    if (!sprite->moviendo_a_xy) {
      llegado = IGUAL_COORDENADAS(sprite->get_posicion(), p, tolerancia);
      if (llegado) sprite->set_posicion(p);
      break;
    }
    DELTA_TIME = RELOJ.restart().asSeconds();
    ESCENA.run();
    ESCENA.dibuja();
  }
  sprite->usa_camino = true;
  return llegado;
}

bool jugador::acerco_para_interactuar(id_vista v, sf::Vector2f p, vista_sprite lado) {
  if (v != vistas::actual || v != vista) return false;
  if (!ir_a(p, TOLERANCIA_LLEGADA) || SALIDA_SOLICITADA) return false;
  sprite->moviendo_a_xy = false;
  sprite->set_posicion(p);
  if (lado == vista_sprite::arriba)
    sprite->direccion = int(direccion_sprite::arriba);
  else if (lado == vista_sprite::izquierda)
    sprite->set_vista_izquierda();
  else
    sprite->set_vista_derecha();
  sprite->actualizo_a_parado();
  return true;
}

void jugador::cruzo_puerta(id_puerta d) {
  const puerta* p = busca_en(puertas::map_puertas, d);
  if (d == id_puerta::ninguna || p == nullptr) return;
  const puerta& destino = *p;
  const bool cambia = vista != destino.vista;
  sprite->moviendo_a_xy = false;
  // The well holds one prisoner at a time.
  if (cambia && destino.vista == id_vista::pozo && pozo_ocupado()) {
    mensajes::muestro_rechazo(id_mensaje::pozo_ocupado);
    return;
  }
  if (cambia && !transicion_tv::apaga()) return;
  entra_en(*this, destino.vista, destino.punto_acceso);
  a_oscuras();
  if (cambia) dejo_sitio_al_entrar(false);
  sprite->set_vista();
  if (cambia) transicion_tv::enciende();
  check_liberado();
}

void jugador::dejo_sitio_al_entrar(bool andando) {
  const busqueda_sitio busqueda(*this);
  if (!busqueda.hace_falta()) return;
  const sf::Vector2f d = busqueda.mejor_sitio().desplazamiento;
  const sf::Vector2f destino = sprite->get_posicion() + d;
  if (!andando) {
    sprite->set_posicion(destino);
    return;
  }
  // Vertical first, then horizontal.
  if (d.y != 0.f && !ir_a({sprite->get_x(), destino.y}, TOLERANCIA_SITIO)) return;
  if (!SALIDA_SOLICITADA && d.x != 0.f) ir_a(destino, TOLERANCIA_SITIO);
}

bool jugador::a_oscuras() {
  const auto v = vistas::map_vistas.find(vista);
  if (v == vistas::map_vistas.end() || v->second.luz) {
    ACTIVO_SHADER_LINTERNA = false;
    return false;
  }
  if (lleva(id, id_articulo::linterna_on)) {
    ACTIVO_SHADER_LINTERNA = true;
    return false;
  }
  return true;
}

void jugador::check_liberado() {
  if (id == id_jugador::melonia || id == id_jugador::pistacho) liberado = vista == id_vista::exterior;
}

bool jugador::esta_en_pozo_zona_10() const {
  return vista == id_vista::pozo && sprite->texturas_actuales->trepar.getSize().x != 0 &&
         std::fabs(sprite->get_x() - POZO_X) <= POZO_HOLGURA_X && sprite->get_y() < POZO_ABAJO;
}

void jugador::actualiza_textura_trepar_zona_10() {
  const bool en_pozo = esta_en_pozo_zona_10();
  if (en_pozo && !sprite->moviendo_a_xy) sprite->set_x(POZO_X);
  sprite->set_textura_trepar_zona_10(en_pozo);
}

bool jugador::pongo_disfraz() {
  if (id != id_jugador::einstein) return false;
  disfrazado = true;
  sprite->set_texturas(texturas::disfrazado);
  if (contenedores::contenedor_traje != nullptr) contenedores::contenedor_traje->traje_puesto = true;
  return true;
}

void jugador::quito_disfraz() {
  if (id != id_jugador::einstein) return;
  disfrazado = false;
  sprite->reset_texturas();
  if (contenedores::contenedor_traje != nullptr) contenedores::contenedor_traje->traje_puesto = false;
}

void jugador::set_es_visible(bool si) { visible = sprite->visible = si; }

void jugador::sientate_en_banco_taquillas() {
  sprite->set_posicion(1813.f, 1156.f);
  sprite->direccion = int(direccion_sprite::parado);
  sprite->pose = 3;
  sprite->set_texturas(texturas::soldado_banco_taquillas);
  sprite->actualiza_textura(texturas::soldado_banco_taquillas.frente);
  sprite->reinicia_animacion();
  sprite->tiempo_frame = 0.f;
  sprite->periodo_frame = espera_entre_parpadeos();
  sprite->modo_animacion = 3;
}

// ---- Developer shortcuts --------------------------------------------------------------------------

struct jugador::atajo {
  bool limpia_clics;
  bool con_escena;  // the wipe keeps the world running
  id_vista vista;
  sf::Vector2f punto;
  bool mira_luz_y_salida;  // darkness and the freed check
  bool tunel;              // the rat alive and the earth heap back
};

void jugador::tele_transporte(const atajo& a) {
  sprite->moviendo_a_xy = false;
  if (a.limpia_clics) tomo_clic();
  cortina::cierro(a.con_escena);
  if (a.tunel && !sigue_abierta()) return;
  entra_en(*this, a.vista, a.punto);
  if (a.mira_luz_y_salida) a_oscuras();
  if (a.tunel) {
    if (ratas::rata_pasadizo != nullptr) ratas::rata_pasadizo->restauro_estado({200.f, 725.f}, false);
    if (articulo* tierra = articulos::busca(id_articulo::tierra)) {
      tierra->hecho = false;
      tierra->set_es_visible(true);
    }
  }
  dejo_sitio_al_entrar(false);
  sprite->set_vista();
  if (a.mira_luz_y_salida && !a.tunel) check_liberado();
  if (WINDOW.isOpen()) ESCENA.dibuja();
  cortina::abro(a.con_escena);
  if (a.tunel) check_liberado();
}

void jugador::tele_transporte_salida() {
  tele_transporte({false, true, id_vista::hueco_escalera, {2209, 969}, false, false});
}

void jugador::tele_transporte_wc() { tele_transporte({true, true, id_vista::wc, {1369, 1143}, true, false}); }

void jugador::tele_transporte_intercambio() {
  tele_transporte({true, true, id_vista::sala_observacion, {1322, 547}, true, false});
}

void jugador::tele_transporte_tunel() { tele_transporte({false, false, id_vista::tunel, {36, 736}, true, true}); }

void jugador::debug() const { std::cout << "X " << sprite->get_x() << "Y " << sprite->get_y() << std::endl; }

// ---- The cast ---------------------------------------------------------------------------------------

namespace jugadores {

namespace {

// Each character of its own class; a guard's post is where the world puts him.
jugador* nace(const fila_jugador& f) {
  switch (f.id) {
    case id_jugador::vigilante_pc: return new vigilante_pc(f.posicion);
    case id_jugador::vigilante_tv: return new vigilante_tv(f.posicion);
    case id_jugador::vigilante_sediento: return new vigilante_sediento(f.posicion);
    case id_jugador::gato: return new gato_del_pulsador();
    default: return new jugador(f.id, *f.texturas);
  }
}

// A second creation (the tests) starts over.
void olvido_anteriores() {
  for (auto& [id, j] : map_jugadores) {
    ESCENA.elimina(j);
    delete j;
  }
  map_jugadores.clear();
  for (const fila_sentado& f : TABLA_SENTADOS) {
    ESCENA.elimina(*f.destino);
    delete *f.destino;
    *f.destino = nullptr;
  }
}

}  // namespace

void creo() {
  olvido_anteriores();
  ESCENA.alumbra_con_linterna = alumbra_con_linterna;
  mensajes::AL_CERRAR = [] {
    if (jugador* j = jugador_activo(); j != nullptr && j->sprite != nullptr) j->sprite->actualizo_a_parado();
  };
  for (const fila_jugador& f : TABLA_JUGADORES) {
    jugador* j = nace(f);
    j->vista = f.vista;
    j->sprite->velocidad = f.velocidad;
    if (f.id == id_jugador::vigilante_taquilla)
      j->sientate_en_banco_taquillas();
    else if (f.id != id_jugador::gato)  // the cat rests in its corner by itself
      j->sprite->set_posicion(f.posicion);
    map_jugadores[f.id] = j;
    ESCENA.inserta(j);
    if (f.id == id_jugador::einstein) {
      vistas::cambio_vista(id_vista::exterior);
      j->sprite->set_vista();
    }
  }
  activo = id_jugador::einstein;
  for (const fila_sentado& f : TABLA_SENTADOS) {
    sprite_plus* s = f.destino == &soldado_water ? new vigilante_sentado_en_vater() : new sprite_plus(*f.texturas);
    s->set_origen_0();
    s->set_posicion(f.esquina);
    s->modo_animacion = 3;
    s->periodo_frame = f.periodo_frame;
    s->visible = false;
    *f.destino = s;
  }
}

jugador* jugador_activo() { return busca(activo); }

void restauro_wilson(bool comiendo, bool sonido) {
  if (auto* gato = dynamic_cast<gato_del_pulsador*>(busca(id_jugador::gato))) {
    if (comiendo)
      gato->pongo_sardinas(false);
    else
      gato->reposo();
  }
  const auto it = pulsadores::map_pulsadores.find(id_pulsador::rejas);
  if (it == pulsadores::map_pulsadores.end()) return;
  it->second->check_pulsaciones();
  it->second->check_apertura_puerta(sonido);
}

namespace {

// Switching to a character in the dark without a torch: message 32 behind a black screen.
void rechazo_a_oscuras() {
  audio::reproduzco_efecto(audio::sound_cortina_cierre);
  cortina::cierro(false);
  if (!sigue_abierta()) return;
  auto* negro = new cortina_ventana(sf::Color(0, 0, 0, 255));
  ESCENA.inserta(negro, 20099);
  mensajes::muestro_rechazo(id_mensaje::sin_luz_ni_linterna);
  ESCENA.kill(negro);
  audio::reproduzco_efecto(audio::sound_cortina_apertura);
  cortina::abro(false);
}

// The guards and the cat answer a click on them; the prisoners leave it.
bool atiende_clic(id_jugador id) {
  switch (id) {
    case id_jugador::vigilante_pc: return clic_jefe();
    case id_jugador::vigilante_tv: return clic_soldado_tv();
    case id_jugador::vigilante_taquilla: return clic_soldado_taquilla();
    case id_jugador::vigilante_sediento: return clic_soldado_water();
    case id_jugador::gato: return clic_gato_wilson();
    default: return false;
  }
}

void paro_a(jugador& j) {
  sprite_plus& s = *j.sprite;
  if (!s.moviendo_a_xy && s.get_esta_parado()) return;
  s.moviendo_a_xy = false;
  s.parar(true);
  s.actualizo_a_parado();
}


}  // namespace

void cambio_jugador(id_jugador n) {
  CLIC_IZDO = SUELTO_BOTON_IZDO = false;
  if (n == activo || !sigue_abierta()) return;
  if (ratas::rata_pasadizo != nullptr) ratas::rata_pasadizo->check_choca_jugador();
  if (!sigue_abierta()) return;
  jugador* nuevo = busca(n);
  jugador* viejo = jugador_activo();
  if (nuevo == nullptr || viejo == nullptr) return;

  // What the flashlight would be for n, without touching it yet.
  const bool linterna_antes = ACTIVO_SHADER_LINTERNA;
  const bool sin_luz = nuevo->a_oscuras();
  const bool linterna_nueva = ACTIVO_SHADER_LINTERNA;
  ACTIVO_SHADER_LINTERNA = linterna_antes;
  if (sin_luz) {
    rechazo_a_oscuras();
    return;
  }

  telon_jugadores telon;
  if (!telon.cierra()) return;
  ACTIVO_SHADER_LINTERNA = linterna_nueva;
  mensajes::elimino_mensaje_flotante();
  // A door armed for the old character must not take the new one through.
  for (auto& [id, p] : puertas::map_puertas) p->cruzando = false;
  paro_a(*viejo);
  mochilas::paso(activo, n);
  botones_players::desactivo_boton(n);
  botones_players::activo_boton(activo);
  activo = n;
  vistas::cambio_vista(nuevo->vista);
  nuevo->sprite->set_vista();
  telon.abre(n);
}

void reaparece(jugador& j, std::optional<sf::Vector2f> p) {
  ++muertes;
  j.sprite->moviendo_a_xy = false;
  if (p) j.sprite->set_posicion(*p);
  // Restarted at a door's access point, the character must not cross it on the next frame.
  for (auto& [id, d] : puertas::map_puertas) d->cruzando = false;
  j.sprite->set_vista();
}

void check_clic() {
  auto* vater = static_cast<vigilante_sentado_en_vater*>(soldado_water);
  if (CLIC_IZDO && vater != nullptr && vater->atiende_raton()) {
    tomo_clic();
    mensajes::muestro(id_mensaje::vigilante_operacion_vater);
    return;
  }
  for (const auto& [id, j] : map_jugadores) {
    if (!j->sprite->clic_izdo()) continue;
    // A prisoner takes the click without acting: it stays for the walk to the mouse.
    if (atiende_clic(id)) tomo_clic();
    return;
  }
}

bool reuno_en_salida() {
  if (!transicion_tv::apaga()) return false;
  vistas::cambio_vista(id_vista::exterior);
  float x = 323.f;
  for (const id_jugador id : PRISIONEROS) {
    jugador* j = busca(id);
    if (j == nullptr) continue;
    j->vista = id_vista::exterior;
    j->liberado = id != id_jugador::einstein;
    j->sprite->moviendo_a_xy = false;
    j->sprite->set_trepando(false);
    j->actualiza_textura_trepar_zona_10();
    j->sprite->set_posicion(x, 1141.f);
    j->sprite->parar(true);
    j->sprite->set_vista_frente();
    ESCENA.cambia_de_capa(j, int(j->sprite->pie_y()));
    x += 32.f;
  }
  if (jugador* a = jugador_activo()) {
    a->a_oscuras();
    a->sprite->set_vista();
  }
  return transicion_tv::enciende();
}

bool esta_protegido() {
  const jugador* a = jugador_activo();
  return a != nullptr && a->disfrazado;
}

void pongo_disfraz() {
  if (jugador* a = jugador_activo()) a->pongo_disfraz();
}

void quito_disfraz() {
  if (jugador* a = jugador_activo()) a->quito_disfraz();
}

bool alumbra_con_linterna(id_vista v) {
  const jugador* a = jugador_activo();
  return a != nullptr && a->vista == v && lleva(a->id, id_articulo::linterna_on);
}

}  // namespace jugadores
