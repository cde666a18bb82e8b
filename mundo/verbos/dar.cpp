// Giving: a dragged item released on another character. Another prisoner takes it into their
// backpack, after both walk to meet (or to the grate of the observation room); the boss takes
// the DVD and the thirsty guard the laxative water; everyone else refuses or answers.
#include "mundo/verbos/dar.hpp"

#include <SFML/System/Vector2.hpp>
#include <algorithm>
#include <cmath>
#include <iterator>
#include <optional>

#include "interfaz/cortinas.hpp"
#include "interfaz/mensajes.hpp"
#include "motor/audio.hpp"
#include "motor/colision.hpp"
#include "motor/globales.hpp"
#include "motor/pasos.hpp"
#include "motor/shaders.hpp"
#include "motor/sprite.hpp"
#include "motor/vistas.hpp"
#include "mundo/articulos.hpp"
#include "mundo/escaleras.hpp"
#include "mundo/jugadores.hpp"
#include "mundo/mochilas.hpp"
#include "mundo/puertas.hpp"
#include "mundo/verbos/reglas.hpp"
#include "mundo/verbos/verbos.hpp"
#include "secuencias/entregas.hpp"

namespace dar {
std::function<float()> PASO_PRUEBA;
}  // namespace dar

namespace {

using J = id_jugador;
using A = id_articulo;

// The grate of the observation room: who stands left of x 1438 is on its left side.
constexpr id_vista VISTA_REJA = id_vista::sala_observacion;
constexpr float REJA_X = 1438.f;
const sf::Vector2f REJA_IZQUIERDA{1412.f, 546.f};
const sf::Vector2f REJA_DERECHA{1458.f, 546.f};

// Two prisoners meet half a gap either side of a centre; the gap follows their distance.
constexpr float MEDIA_SEPARACION_MIN = 12.f;
constexpr float MEDIA_SEPARACION_MAX = 16.f;

// A guard is handed things from his right.
const sf::Vector2f ANTE_EL_VIGILANTE{24.f, 0.f};

// Where the boss sits down with his DVD, and where the thirsty guard heads for the toilet.
const sf::Vector2f SILLA_DEL_JEFE{1722.f, 945.f};
const sf::Vector2f PUERTA_DEL_WC{158.f, 530.f};
constexpr float PASO_CON_PRISA = 50.f;
constexpr float SEGUNDOS_EN_EL_VATER = 2.f;

bool es_prisionero(J id) { return id == J::einstein || id == J::melonia || id == J::pistacho; }
bool es(const jugador& j, J id) { return j.id == id; }

// --- Where two prisoners may exchange -----------------------------------------------------------

bool esta_a_la_izquierda_de_la_reja(const jugador& j) { return j.sprite->get_x() < REJA_X; }

bool usan_la_reja_de_intercambio(const jugador& a, const jugador& b) {
  return a.vista == VISTA_REJA && b.vista == VISTA_REJA;
}

// Melonia and pistacho meet when they share a view, and in the observation room a side of it.
bool intercambio_directo(const jugador& a, const jugador& b) {
  const bool pareja = (es(a, J::melonia) && es(b, J::pistacho)) || (es(a, J::pistacho) && es(b, J::melonia));
  if (!pareja || a.vista != b.vista) return false;
  return a.vista != VISTA_REJA || esta_a_la_izquierda_de_la_reja(a) == esta_a_la_izquierda_de_la_reja(b);
}

// Through the grate only einstein, on its right, with one of the other two on its left.
bool pueden_intercambiar_por_la_reja(const jugador& a, const jugador& b) {
  const auto einstein_y_otro = [](const jugador& e, const jugador& otro) {
    return es(e, J::einstein) && !esta_a_la_izquierda_de_la_reja(e) &&
           (es(otro, J::melonia) || es(otro, J::pistacho)) && esta_a_la_izquierda_de_la_reja(otro);
  };
  return einstein_y_otro(a, b) || einstein_y_otro(b, a);
}

enum class forma_de_entrega { ninguna, en_persona, por_la_reja, al_momento };

// How the giver hands an item to another prisoner, if at all.
forma_de_entrega como_entrega(const jugador& da, const jugador& recibe) {
  if (intercambio_directo(da, recibe)) return forma_de_entrega::en_persona;
  if (usan_la_reja_de_intercambio(da, recibe))
    return pueden_intercambiar_por_la_reja(da, recibe) ? forma_de_entrega::por_la_reja : forma_de_entrega::ninguna;
  // Handed over where they stand: only to someone in the same view, not across the edge of two.
  return da.vista == recibe.vista ? forma_de_entrega::al_momento : forma_de_entrega::ninguna;
}

// Someone the dragged item may be offered to, seen from the active character.
bool admite_entrega(const jugador& activo, const jugador& otro) {
  if (es_prisionero(otro.id)) return como_entrega(activo, otro) != forma_de_entrega::ninguna;
  return !usan_la_reja_de_intercambio(activo, otro);
}

// The first character, in ascending id, other than the active one that the item touches.
jugador* primero_que_toca(const articulo& a, const jugador& activo) {
  for (const auto& [id, j] : jugadores::map_jugadores)
    if (j != &activo && a.sprite->choca(j->sprite)) return j;
  return nullptr;
}

// --- The walks ----------------------------------------------------------------------------------

// Every point of the straight line from p to q, a pixel apart, lies on the walkable mask.
bool camino_de_entrega(sf::Vector2f p, sf::Vector2f q) {
  const sf::Vector2f d = q - p;
  const int n = std::max(1, int(std::ceil(std::max(std::fabs(d.x), std::fabs(d.y)))));
  for (int i = 0; i <= n; ++i)
    if (!Collision::singlePixelTest(SPRITE_CAMINO, p + d * float(i) / float(n), 0)) return false;
  return true;
}

struct sitios_de_encuentro {
  sf::Vector2f da;
  sf::Vector2f recibe;
};

// Where two prisoners standing at a and b meet: around their midpoint, else around either of
// them, a gap apart and then the least gap; the first pair both reach in a straight line.
std::optional<sitios_de_encuentro> busca_encuentro(sf::Vector2f a, sf::Vector2f b) {
  const float sentido = b.x < a.x ? -1.f : 1.f;
  const float media = std::clamp(std::fabs(a.x - b.x) / 2.f, MEDIA_SEPARACION_MIN, MEDIA_SEPARACION_MAX);
  for (const sf::Vector2f centro : {(a + b) / 2.f, a, b})
    for (const float e : {media, MEDIA_SEPARACION_MIN}) {
      const sf::Vector2f lado(sentido * e, 0.f);
      const sitios_de_encuentro s{centro - lado, centro + lado};
      if (camino_de_entrega(a, s.da) && camino_de_entrega(b, s.recibe)) return s;
    }
  return std::nullopt;
}

// The two prisoners walk to meet face to face, the giver first.
bool acerco_para_intercambiar(jugador& da, jugador& recibe) {
  const sf::Vector2f a = da.sprite->get_posicion();
  const sf::Vector2f b = recibe.sprite->get_posicion();
  const auto sitios = busca_encuentro(a, b);
  if (!sitios) return false;
  const bool a_la_derecha = b.x >= a.x;
  const vista_sprite mira_da = a_la_derecha ? vista_sprite::derecha : vista_sprite::izquierda;
  const vista_sprite mira_recibe = a_la_derecha ? vista_sprite::izquierda : vista_sprite::derecha;
  return da.acerco_para_interactuar(da.vista, sitios->da, mira_da) &&
         recibe.acerco_para_interactuar(recibe.vista, sitios->recibe, mira_recibe);
}

// To the grate from one's own side, facing it.
bool acerco_a_la_reja(jugador& j) {
  const bool izquierda = esta_a_la_izquierda_de_la_reja(j);
  return j.acerco_para_interactuar(VISTA_REJA, izquierda ? REJA_IZQUIERDA : REJA_DERECHA,
                                   izquierda ? vista_sprite::derecha : vista_sprite::izquierda);
}

// The walks and the gesture of handing the item to another prisoner; true when all happened.
bool llevo_a(jugador& da, jugador& recibe, articulo& a, forma_de_entrega forma) {
  verbos::apartado llevado(a);
  const bool por_la_reja = forma == forma_de_entrega::por_la_reja;
  const bool juntos = por_la_reja ? acerco_a_la_reja(da) && acerco_a_la_reja(recibe)
                                  : acerco_para_intercambiar(da, recibe);
  const bool entregado = juntos && animacion::entrego_objeto(da, recibe, a, por_la_reja);
  llevado.vuelve();
  return entregado;
}

// The active character walks up to the guard, who takes the item; true when both happened.
bool acerco_y_entrego_al_vigilante(articulo& a, jugador& vigilante) {
  verbos::apartado llevado(a);
  jugador& activo = *jugadores::jugador_activo();
  const bool entregado =
      activo.acerco_para_interactuar(vigilante.vista, vigilante.sprite->get_posicion() + ANTE_EL_VIGILANTE,
                                     vista_sprite::izquierda) &&
      animacion::soldado_recibe_objeto(vigilante, a.id);
  llevado.vuelve();
  return entregado;
}

// --- Refusals and answers -------------------------------------------------------------------------

using verbos::rechazo;

// Whom a row of the guards' tables is for: one guard or the cat, and one item or any of a group.
struct para_quien {
  J quien;
  A objeto;
  tag_articulo grupo = tag_articulo::ninguno;

  bool cuadra(const jugador& j, const articulo& a) const {
    if (quien != j.id) return false;
    return grupo != tag_articulo::ninguno ? a.tag == grupo : a.id == objeto;
  }
};

// What a guard or the cat says to an item offered, and whether it is a refusal, with the error
// sound, or a plain remark.
struct respuesta {
  para_quien clave;
  id_mensaje mensaje;
  bool rechazo;
};
const respuesta RESPUESTAS[] = {
    {{J::vigilante_tv, A::mando_tv}, id_mensaje::mando_al_vigilante, true},
    {{J::vigilante_taquilla, A::ninguno, tag_articulo::moneda}, id_mensaje::moneda_al_vigilante, true},
    {{J::vigilante_sediento, A::agua}, id_mensaje::agua_sin_laxante, true},
    {{J::vigilante_sediento, A::laxante}, id_mensaje::laxante_al_vigilante, true},
    {{J::gato, A::lata_sardinas}, id_mensaje::gato_lata_cerrada, false},
    {{J::gato, A::lata_sardinas_abierta}, id_mensaje::gato_lata_abierta, false},
};

// What a guard takes, and what follows once he has it.
struct aceptacion {
  para_quien clave;
  void (mochila::*despues)();
};
const aceptacion ACEPTACIONES[] = {
    {{J::vigilante_pc, A::dvd}, &mochila::doy_dvd_a_boss},
    {{J::vigilante_sediento, A::agua_laxante}, &mochila::doy_agua_laxante_a_soldado_water},
};

template <class Fila, std::size_t N>
const Fila* fila_de(const Fila (&tabla)[N], const jugador& j, const articulo& a) {
  const auto it =
      std::find_if(std::begin(tabla), std::end(tabla), [&](const Fila& f) { return f.clave.cuadra(j, a); });
  return it == std::end(tabla) ? nullptr : &*it;
}

// --- The consequences -----------------------------------------------------------------------------

mochila& mochila_de(J id) { return *mochilas::map_mochilas.at(id); }
jugador& personaje(J id) { return *jugadores::map_jugadores.at(id); }

// Into a backpack that is not open: put away, out of sight, no longer following the mouse.
bool guardo_en_mochila_cerrada(J quien, articulo& a) {
  if (!mochila_de(quien).meto(a.id)) return false;
  mensajes::elimino_mensaje_flotante();
  a.set_es_visible(false);
  a.arrastrado = false;
  return true;
}

void logro() {
  LOGROS_SIN_GUARDAR = true;
  audio::reproduzco_efecto(audio::sound_logro);
}

// The guard walks off and is hidden; his seated picture takes his place, at its feet's layer.
void vigilante_se_va(J quien, sf::Vector2f destino) {
  jugador& vigilante = personaje(quien);
  vigilante.ir_a(destino.x, destino.y);
  vigilante.set_es_visible(false);
}
void sienta(sprite_plus* sentado) {
  if (sentado != nullptr) ESCENA.inserta(sentado, int(sentado->pie_y()));
}

void habilito(id_escalera id) {
  const auto it = escaleras::map_escaleras.find(id);
  if (it != escaleras::map_escaleras.end()) it->second->usable = true;
}

bool vista_a_oscuras(id_vista v) {
  const auto it = vistas::map_vistas.find(v);
  return it != vistas::map_vistas.end() && !it->second.luz;
}

// The lit torch handed over in a dark room: the one who now holds it takes over.
void sigue_quien_alumbra(const jugador& da, const jugador& recibe, const articulo& a) {
  if (a.id != A::linterna_on || da.vista != recibe.vista || !vista_a_oscuras(da.vista)) return;
  jugadores::cambio_jugador(recibe.id);
  // No switch (an exit pending, the curtain cut short): the giver stays, now in the dark.
  if (jugadores::activo != recibe.id) ACTIVO_SHADER_LINTERNA = false;
}

bool doy_a_prisionero(jugador& da, jugador& recibe, articulo& a) {
  const forma_de_entrega forma = como_entrega(da, recibe);
  if (forma == forma_de_entrega::ninguna) return false;
  // Before anyone walks.
  if (mochila_de(recibe.id).llena()) {
    rechazo(id_mensaje::mochila_llena);
    return false;
  }
  if (forma != forma_de_entrega::al_momento && !llevo_a(da, recibe, a, forma)) return false;
  if (!guardo_en_mochila_cerrada(recibe.id, a)) return false;
  audio::reproduzco_efecto(audio::sound_coger);
  sigue_quien_alumbra(da, recibe, a);
  return true;
}

bool doy_a_vigilante(mochila& m, jugador& vigilante, articulo& a) {
  if (const aceptacion* f = fila_de(ACEPTACIONES, vigilante, a)) {
    if (!acerco_y_entrego_al_vigilante(a, vigilante)) return false;
    (m.*(f->despues))();
    return true;
  }
  const respuesta* r = fila_de(RESPUESTAS, vigilante, a);
  if (r == nullptr)
    rechazo(id_mensaje::eso_no_funciona);
  else if (r->rechazo)
    rechazo(r->mensaje);
  else
    mensajes::muestro(r->mensaje);
  return false;
}

// Seconds since the previous pass of the toilet scene.
float paso_del_vater() { return dar::PASO_PRUEBA ? dar::PASO_PRUEBA() : RELOJ.restart().asSeconds(); }

// The guard on the toilet for a moment, the world running, until the time is up or the window
// is closed or an exit requested.
void escena_del_vater() {
  audio::actualizo_vater(true);
  RELOJ.restart();
  float pasado = 0.f;
  animacion::pasos::hasta([&pasado] { return pasado >= SEGUNDOS_EN_EL_VATER; },
                          [&pasado] {
                            DELTA_TIME = paso_del_vater();
                            pasado += DELTA_TIME;
                            ESCENA.run();
                            audio::actualizo_vater(true);
                          });
  audio::actualizo_vater(false);
}

}  // namespace

bool mochila::muestro_mensaje_dar() {
  const articulo* a = articulos::busca(articulo_en_uso);
  const jugador* activo = jugadores::jugador_activo();
  if (a == nullptr || activo == nullptr) return false;
  // The open can over the plate is about to be put down there, not given away.
  if (a->id == id_articulo::lata_sardinas_abierta && reglas::toca_el_pulsador(*a)) return false;
  for (const auto& [id, j] : jugadores::map_jugadores) {
    if (j == activo || !admite_entrega(*activo, *j) || !a->sprite->choca(j->sprite)) continue;
    mensajes::muestro_mensaje_flotante(id_mensaje::dar);
    return true;
  }
  mensajes::elimino_mensaje_flotante(id_mensaje::dar);
  return false;
}

bool mochila::check_doy_articulo() {
  articulo* a = articulos::busca(articulo_en_uso);
  jugador* activo = jugadores::jugador_activo();
  if (a == nullptr || activo == nullptr) return false;
  jugador* otro = primero_que_toca(*a, *activo);
  if (otro == nullptr) return false;
  return es_prisionero(otro->id) ? doy_a_prisionero(*activo, *otro, *a) : doy_a_vigilante(*this, *otro, *a);
}

void mochila::doy_dvd_a_boss() {
  articulo* dvd = articulos::busca(A::dvd);
  if (dvd == nullptr) return;
  guardo_en_mochila_cerrada(J::vigilante_pc, *dvd);
  logro();
  vigilante_se_va(J::vigilante_pc, SILLA_DEL_JEFE);
  sienta(jugadores::boss_sentado);
  habilito(id_escalera::despacho_jefe);
}

void mochila::doy_agua_laxante_a_soldado_water() {
  articulo* agua = articulos::busca(A::agua_laxante);
  if (agua == nullptr) return;
  guardo_en_mochila_cerrada(J::vigilante_sediento, *agua);
  logro();
  personaje(J::vigilante_sediento).sprite->velocidad = PASO_CON_PRISA;
  vigilante_se_va(J::vigilante_sediento, PUERTA_DEL_WC);
  cortina::cierro(true);
  sienta(jugadores::soldado_water);
  vistas::cambio_vista(id_vista::wc);
  cortina::abro(true);
  escena_del_vater();
  cortina::cierro(true);
  vistas::cambio_vista(id_vista::sala_visitas);
  cortina::abro(true);
  // The guard has left his post: door 10 is no longer guarded.
  if (puerta* p = puertas::busca(id_puerta::izda_cod)) p->vigilada = false;
  RELOJ.restart();
  DELTA_TIME = 0.f;
}
