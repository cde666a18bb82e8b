#include "mundo/escaleras.hpp"

#include <SFML/Graphics/Rect.hpp>
#include <algorithm>
#include <iterator>

#include "interfaz/mensajes.hpp"
#include "motor/audio.hpp"
#include "motor/globales.hpp"
#include "motor/raton.hpp"
#include "motor/sprite.hpp"
#include "motor/texturas.hpp"
#include "motor/vistas.hpp"
#include "mundo/jugadores.hpp"
#include "mundo/puertas.hpp"

std::map<id_escalera, escalera*> escaleras::map_escaleras;

namespace {

using E = id_escalera;
using P = id_puerta;
constexpr auto MANO = tipo_escalera::de_mano;
constexpr auto PLANTA = tipo_escalera::de_planta;

constexpr int CAPA_ESCALERAS = 1;
constexpr float TOLERANCIA_LLEGADA = 5.f;
const sf::FloatRect ZONA_JUEGO{0.f, 0.f, 320.f, 175.f};  // interface space above the bottom bar

struct fila_escalera {
  E id;
  const struct_textura* texturas;
  tipo_escalera tipo;
  sf::Vector2f esquina;  // the picture's top-left corner
  sf::Vector2f abajo, arriba;
  P puerta;
  bool usable;
};

// The view each stands in follows from its place. The stairwell's eight flights chain its nine
// floors: each flight's top is the next one's bottom, right and left in turn.
// clang-format off
const fila_escalera TABLA_ESCALERAS[] = {
    {E::sala_esqueletos, &texturas::escalera_izda, MANO, {663, 407}, {669, 539}, {669, 357}, P::arriba_izda, true},
    {E::pozo, &texturas::escalera_frente, MANO, {1111, 833}, {1120, 966}, {1120, 888}, P::ninguna, true},
    {E::tramo_1, &texturas::escalera_planta_izda, PLANTA, {2002, 864}, {2165, 970}, {1989, 860}, P::ninguna, true},
    {E::tramo_2, &texturas::escalera_planta_dcha, PLANTA, {2002, 752}, {1989, 860}, {2168, 748}, P::ninguna, true},
    {E::tramo_3, &texturas::escalera_planta_izda, PLANTA, {2002, 640}, {2168, 748}, {1989, 636}, P::ninguna, true},
    {E::tramo_4, &texturas::escalera_planta_dcha, PLANTA, {2002, 529}, {1989, 636}, {2168, 524}, P::ninguna, true},
    {E::tramo_5, &texturas::escalera_planta_izda, PLANTA, {2002, 417}, {2168, 524}, {1989, 412}, P::ninguna, true},
    {E::tramo_6, &texturas::escalera_planta_dcha, PLANTA, {2002, 306}, {1989, 412}, {2168, 300}, P::ninguna, true},
    {E::tramo_7, &texturas::escalera_planta_izda, PLANTA, {2002, 194}, {2168, 300}, {1989, 188}, P::ninguna, true},
    {E::tramo_8, &texturas::escalera_planta_dcha, PLANTA, {2002, 83}, {1989, 188}, {2168, 76}, P::ninguna, true},
    // The boss's opens once he has his DVD, the television room's once the match is on.
    {E::despacho_jefe, &texturas::escalera_frente, MANO, {1772, 810}, {1781, 946}, {1781, 752}, P::arriba_despacho_jefe, false},
    {E::sala_moscas, &texturas::escalera_frente, MANO, {1432, 614}, {1442, 747}, {1442, 649}, P::arriba_sala_moscas, true},
    {E::sala_tv, &texturas::escalera_frente, MANO, {1772, 410}, {1781, 544}, {1781, 454}, P::arriba_sala_tv, false},
};
// clang-format on

// Along the ladder to p: climbing pictures on a ladder, walking ones on a flight, the stairs'
// sound and no footsteps meanwhile; on a stairwell floor, room made for whoever stands there.
void recorre_tramo(jugador& j, sf::Vector2f p, tipo_escalera tipo) {
  j.sprite->set_trepando(tipo == MANO);
  const bool suena = !IGUAL_COORDENADAS(j.sprite->get_posicion(), p, TOLERANCIA_LLEGADA);
  if (suena) audio::reproduzco_efecto(audio::sound_pasos_escaleras);
  j.en_escalera = true;
  const bool llegado = j.ir_a(p, TOLERANCIA_LLEGADA);
  j.en_escalera = false;
  if (suena) audio::sound_pasos_escaleras.stop();
  j.sprite->set_trepando(false);
  if (tipo == PLANTA && llegado && !SALIDA_SOLICITADA && j.vista == id_vista::hueco_escalera)
    j.dejo_sitio_al_entrar(true);
}

// Near end, then along to the far one.
void usa(escalera& e, jugador& j, const recorrido_escalera& r) {
  if (!j.ir_a(r.cerca, TOLERANCIA_LLEGADA)) return;
  recorre_tramo(j, r.lejos, e.tipo);
}

void olvida_anteriores() {
  for (auto& [id, e] : escaleras::map_escaleras) {
    ESCENA.elimina(e);
    delete e;
  }
  escaleras::map_escaleras.clear();
}

}  // namespace

escalera::escalera(const struct_textura& texturas, sf::Vector2f esquina, tipo_escalera t)
    : sprite(new sprite_plus(texturas)), tipo(t) {
  sprite->set_origen_0();
  sprite->set_posicion(esquina);
}

escalera::~escalera() { delete sprite; }

void escalera::dibuja() { sprite->dibuja(); }

void escalera::run() {
  print_mensaje();
  if (CLIC_IZDO && raton_encima()) subo_escalera();
}

bool escalera::raton_encima() const {
  return sprite->visible && ZONA_JUEGO.contains(raton::coordenadas_interfaz()) &&
         sprite->sprite.getGlobalBounds().contains(raton::coordenadas());
}

void escalera::print_mensaje() const {
  const jugador* j = jugadores::jugador_activo();
  if (j == nullptr || ARRASTRANDO_SPRITE || !raton_encima()) return;
  mensajes::muestro_mensaje_flotante(etiqueta(j->sprite->get_y()));
}

bool escalera::personaje_arriba(float y) const { return y <= arriba.y + MARGEN_ARRIBA; }

recorrido_escalera escalera::recorrido_desde(float y) const {
  if (personaje_arriba(y)) return {arriba, abajo, false};
  return {abajo, arriba, true};
}

id_mensaje escalera::etiqueta(float y) const {
  return personaje_arriba(y) ? id_mensaje::bajar_escalera : id_mensaje::subir_escalera;
}

void escalera::subo_escalera() {
  jugador* j = jugadores::jugador_activo();
  if (j == nullptr) return;
  if (!usable) {
    j->sprite->moviendo_a_xy = false;
    mensajes::muestro_rechazo(id_mensaje::escalera_bloqueada);
    return;
  }
  const recorrido_escalera r = recorrido_desde(j->sprite->get_y());
  // Only a climb towards the top takes the character through its door: one left standing at
  // the top goes down again.
  if (r.sube)
    if (::puerta* p = puertas::busca(puerta)) p->cruzando = true;
  usa(*this, *j, r);
}

void escalera::subo_escalera(id_jugador id) {
  if (jugador* j = jugadores::busca(id)) usa(*this, *j, {abajo, arriba, true});
}

namespace escaleras {

void creo() {
  olvida_anteriores();
  for (const fila_escalera& f : TABLA_ESCALERAS) {
    auto* e = new escalera(*f.texturas, f.esquina, f.tipo);
    e->abajo = f.abajo;
    e->arriba = f.arriba;
    e->puerta = f.puerta;
    e->usable = f.usable;
    // The flights are painted on the stairwell's wall: only their hover area and clicks exist.
    if (f.tipo == PLANTA) e->sprite->set_invisible();
    map_escaleras[f.id] = e;
    ESCENA.inserta(e, CAPA_ESCALERAS);
  }
}

std::optional<sf::Vector2f> arriba_de(id_escalera e) {
  const auto it = std::ranges::find(TABLA_ESCALERAS, e, &fila_escalera::id);
  if (it == std::end(TABLA_ESCALERAS)) return std::nullopt;
  return it->arriba;
}

}  // namespace escaleras
