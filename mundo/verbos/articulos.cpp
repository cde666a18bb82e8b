/*
 * Answers clicks on the items in the views and carries out what follows: walking to them, opening,
 * picking up, refusing. A click is offered to the items under the mouse until one handler returns
 * true, and handlers are chosen by item id. A handler typically walks the active character to a
 * fixed spot, plays a gesture and then records the change in the item's flags, so an interrupted
 * walk or gesture leaves those flags as they were. Opening reveals the contents through abro,
 * while picking up goes through recojo into the active character's backpack. Lasting changes made
 * here raise LOGROS_SIN_GUARDAR.
 */
#include "mundo/verbos/articulos.hpp"

#include <algorithm>
#include <cmath>
#include <array>
#include <span>
#include <vector>

#include "interfaz/mensajes.hpp"
#include "motor/audio.hpp"
#include "motor/globales.hpp"
#include "motor/pasos.hpp"
#include "motor/raton.hpp"
#include "motor/sprite.hpp"
#include "motor/texturas.hpp"
#include "motor/video.hpp"
#include "motor/vistas.hpp"
#include "mundo/armarios.hpp"
#include "mundo/gotas.hpp"
#include "mundo/jugadores.hpp"
#include "mundo/mochilas.hpp"
#include "mundo/verbos/verbos.hpp"
#include "secuencias/animacion.hpp"

namespace {

using articulos::busca;

// Where a character stands to use something, and the side it then faces.
struct acercamiento {
  id_vista vista;
  sf::Vector2f punto;
  vista_sprite lado;
};

constexpr auto IZQUIERDA = vista_sprite::izquierda;
constexpr auto DERECHA = vista_sprite::derecha;

// Constants in one source file are initialised in the order written, and the tables below copy
// these points, so each point must stay above the rows that use it.
const sf::Vector2f junto_a_la_piedra{104.f, 1168.f};
const sf::Vector2f junto_a_la_nevera{205.f, 140.f};
const sf::Vector2f junto_al_botiquin{1460.f, 1144.f};
const sf::Vector2f junto_al_bote{96.f, 151.f};
const sf::Vector2f junto_a_la_taquilla{1763.f, 1143.f};
const sf::Vector2f junto_al_espejo{1493.f, 945.f};
const sf::Vector2f junto_a_la_jaula{1660.f, 556.f};

const acercamiento A_LA_PIEDRA{id_vista::exterior, junto_a_la_piedra, IZQUIERDA};
const acercamiento A_LA_NEVERA{id_vista::cocina, junto_a_la_nevera, DERECHA};
const acercamiento AL_BOTIQUIN{id_vista::wc, junto_al_botiquin, DERECHA};
const acercamiento AL_BOTE{id_vista::cocina, junto_al_bote, IZQUIERDA};
const acercamiento A_LA_TAQUILLA{id_vista::taquillas, junto_a_la_taquilla, DERECHA};
const acercamiento AL_ESPEJO{id_vista::celda_melonia, junto_al_espejo, DERECHA};
const acercamiento A_LA_JAULA{id_vista::sala_tv, junto_a_la_jaula, IZQUIERDA};
const acercamiento A_LA_RECREATIVA{id_vista::taquillas, {1654.f, 1143.f}, DERECHA};
const acercamiento A_LA_TELE{id_vista::sala_tv, {1672.f, 556.f}, DERECHA};
const acercamiento A_LA_MAQUINA_DE_AGUA{id_vista::sala_visitas, {374.f, 545.f}, IZQUIERDA};
const acercamiento A_LA_VENTANA{id_vista::celda_melonia, {1376.f, 940.f}, IZQUIERDA};
const acercamiento A_LA_LLAVE_DE_PASO{id_vista::sala_llave_agua, {1165.f, 1138.f}, DERECHA};

// Where to stand to pick an item up; an item not listed is taken from where one stands.
struct recogida {
  id_articulo id;
  acercamiento donde;
};
const recogida RECOGIDAS[] = {
    {id_articulo::llave, A_LA_PIEDRA},
    {id_articulo::agua, A_LA_MAQUINA_DE_AGUA},
    {id_articulo::linterna_off, {id_vista::trastero, {109.f, 342.f}, IZQUIERDA}},
    {id_articulo::pala, {id_vista::zona_oscura_4, {884.f, 342.f}, IZQUIERDA}},
    {id_articulo::queso, A_LA_NEVERA},
    {id_articulo::biberon, A_LA_NEVERA},
    {id_articulo::lata_sardinas, A_LA_NEVERA},
    {id_articulo::veneno, {id_vista::trastero, {77.f, 341.f}, DERECHA}},
    {id_articulo::llave_inglesa, {id_vista::zona_oscura_2, {804.f, 140.f}, IZQUIERDA}},
    {id_articulo::matamoscas, {id_vista::zona_oscura_3, {456.f, 342.f}, IZQUIERDA}},
    {id_articulo::lupa, {id_vista::zona_oscura_4, {829.f, 341.f}, IZQUIERDA}},
    {id_articulo::abrelatas, {id_vista::trastero, {217.f, 341.f}, IZQUIERDA}},
    {id_articulo::mando_tv, A_LA_JAULA},
    {id_articulo::pilas_AAA, A_LA_TAQUILLA},
    {id_articulo::iman, {id_vista::trastero, {164.f, 342.f}, IZQUIERDA}},
    {id_articulo::espejo, AL_ESPEJO},
    {id_articulo::tubo_1, {id_vista::zona_oscura_1, {432.f, 140.f}, IZQUIERDA}},
    {id_articulo::tubo_2, {id_vista::zona_oscura_3, {509.f, 342.f}, IZQUIERDA}},
    {id_articulo::tubo_3, {id_vista::zona_oscura_4, {752.f, 341.f}, IZQUIERDA}},
    {id_articulo::laxante, AL_BOTIQUIN},
    {id_articulo::moneda_1, AL_BOTE},
    {id_articulo::moneda_2, AL_BOTE},
};

// The valve's turning gesture: one 45 by 54 cell per frame of the wheel.
constexpr int ANCHO_GIRO = 45;
constexpr int ALTO_GIRO = 54;
// Animation kinds of sprite_plus.
constexpr int SIN_ANIMACION = 0;
constexpr int UNA_VEZ = 1;
constexpr int AL_REVES_UNA_VEZ = 6;

// Dereferences without a test, so the callers need an active character to exist.
jugador& activo() { return *jugadores::jugador_activo(); }

using verbos::paro_al_activo;
using verbos::rechazo;
using verbos::respondo;

bool acerco_para_interactuar(id_vista v, sf::Vector2f p, vista_sprite lado) {
  return activo().acerco_para_interactuar(v, p, lado);
}

// Callers go on with the gesture only when this returns true.
bool acerco(const acercamiento& a) { return acerco_para_interactuar(a.vista, a.punto, a.lado); }

bool acerco_a_la_llave_de_paso() { return acerco(A_LA_LLAVE_DE_PASO); }

// An id with no item behind it is passed over quietly.
void muestro_articulo(id_articulo id) {
  if (articulo* a = busca(id)) a->set_es_visible(true);
}

// --- Cabinets ---

using poses_puerta = std::array<sf::Vector2<int>, 4>;
// The fridge has its own four poses; giro_puerta_articulo gives the other set to any other
// cabinet.
const poses_puerta PUERTA_NEVERA{{{0, 9}, {0, 17}, {0, 26}, {0, 35}}};
const poses_puerta PUERTA_ARMARITO{{{18, 22}, {15, 22}, {12, 22}, {9, 22}}};  // medicine cabinet, locker

// The arrays are static, so the returned span stays valid after the call. An id without contents
// gives an empty span, and the loops over it do nothing.
std::span<const id_articulo> contenido_del_mueble(id_articulo id) {
  static constexpr id_articulo NEVERA[] = {id_articulo::queso, id_articulo::biberon,
                                           id_articulo::lata_sardinas};
  static constexpr id_articulo BOTIQUIN[] = {id_articulo::laxante};
  static constexpr id_articulo TAQUILLA[] = {id_articulo::pilas_AAA};
  switch (id) {
    case id_articulo::nevera: return NEVERA;
    case id_articulo::botiquin: return BOTIQUIN;
    case id_articulo::taquilla: return TAQUILLA;
    default: return {};
  }
}

// What nobody has taken out of the cabinet yet.
std::vector<articulo*> lo_que_sigue_dentro(id_articulo mueble) {
  std::vector<articulo*> dentro;
  for (const id_articulo id : contenido_del_mueble(mueble)) {
    articulo* a = busca(id);
    // One failed test leaves the item out: used up, carried, being dragged, stored in a cupboard
    // or gone from the scene. Without this, opening a cabinet would make an item reappear that had
    // already been taken.
    if (a != nullptr && !a->hecho && !a->en_mochila && !a->arrastrado && !a->esta_en_armario() &&
        ESCENA.contiene(a))
      dentro.push_back(a);
  }
  return dentro;
}

// The cabinet's door swings open over what is still inside; false when cut short.
bool giro_puerta_articulo(articulo& mueble) {
  // The sprites come from the same list that revelo_lo_de_dentro uses afterwards, so what shows
  // during the swing is what becomes visible at the end.
  std::vector<sprite_plus*> dentro;
  for (const articulo* a : lo_que_sigue_dentro(mueble.id)) dentro.push_back(a->sprite);
  const poses_puerta& poses = mueble.id == id_articulo::nevera ? PUERTA_NEVERA : PUERTA_ARMARITO;
  return animacion::giro_puerta_mueble(*mueble.sprite, mueble.capa, dentro, poses, true);
}

// What an opened fixture uncovers; false for an id that hides nothing.
bool revelo_lo_de_dentro(const articulo& mueble) {
  switch (mueble.id) {
    case id_articulo::piedra: muestro_articulo(id_articulo::llave); return true;
    case id_articulo::nevera:
    case id_articulo::botiquin:
    case id_articulo::taquilla:
      for (articulo* a : lo_que_sigue_dentro(mueble.id)) a->set_es_visible(true);
      return true;
    case id_articulo::bote_cumpleanos:
      for (const id_articulo id : {id_articulo::moneda_1, id_articulo::moneda_2})
        if (articulo* moneda = busca(id)) {
          // The coins are placed on the layer one above the jar's own before they are shown; with
          // the jar on layer 4 they go to 5.
          ESCENA.cambia_de_capa(moneda, mueble.capa + 1);
          moneda->set_es_visible(true);
        }
      return true;
    case id_articulo::espejo_lavabo: muestro_articulo(id_articulo::espejo); return true;
    case id_articulo::jaula_mando:
      if (articulo* mando = busca(id_articulo::mando_tv);
          mando != nullptr && !mando->en_mochila && !mando->esta_en_armario() && ESCENA.contiene(mando))
        mando->set_es_visible(true);
      return true;
    default: return false;
  }
}

// Suits items that abro cannot refuse. For a guarded locker abro also returns true, which would
// mark progress where there was none; clic_taquilla therefore tests hecho instead.
void abro_y_anoto(id_articulo id) {
  if (articulos::abro(id)) LOGROS_SIN_GUARDAR = true;
}

// --- The water valve ---

id_mensaje impedimento_llave_tuberia() {
  // The character is tested before the disguise, so anyone but Einstein gets the same refusal
  // whether disguised or not. The value ninguno means the valve may be turned.
  const jugador& j = activo();
  if (j.id != id_jugador::einstein) return id_mensaje::solo_einstein_llave_agua;
  return j.disfrazado ? id_mensaje::ninguno : id_mensaje::acceso_restringido;
}

// The character's arms on the wheel, following the valve's frame.
class giro_con_llave_inglesa : public dibujable {
 public:
  // Keeps a pointer to the valve's sprite, which must outlive this object. The position is taken
  // once, from the character's bounds, and rounded to whole pixels.
  giro_con_llave_inglesa(const sprite_plus& llave, const jugador& j)
      : llave(&llave), figura(texturas::einstein_gira_llave) {
    const sf::FloatRect b = j.sprite->sprite.getGlobalBounds();
    figura.setPosition(std::round(b.left), std::round(b.top));
  }
  void dibuja() override {
    // A negative frame is treated as 0. The cell is cut by frame number: frame 3 starts at x = 45
    // * 3 = 135 on the sheet.
    const int cuadro = std::max(0, llave->get_frame_actual());
    figura.setTextureRect({ANCHO_GIRO * cuadro, 0, ANCHO_GIRO, ALTO_GIRO});
    WINDOW.draw(figura);
  }
  // Nothing to advance here: giro_la_llave steps the valve, and dibuja reads its current frame.
  void run() override {}

  const sprite_plus* llave;
  sf::Sprite figura;
};

// One turn of the wheel, open to shut or back; false when the window closed or an exit was
// asked for before it ended.
bool giro_la_llave(sprite_plus& llave, bool cerrada) {
  // A closed valve starts at its last frame and plays backwards; an open one plays forwards once.
  llave.reinicia_animacion();
  if (cerrada) llave.set_frame_final();
  llave.modo_animacion = cerrada ? AL_REVES_UNA_VEZ : UNA_VEZ;
  jugador& j = activo();
  giro_con_llave_inglesa brazos(llave, j);
  // Declared after brazos, so it is destroyed first: its clean-up runs while the arms still exist.
  // The animation mode is reset on either way out, finished or cut short.
  animacion::pasos::fin_secuencia fin;
  fin.al_salir([&llave] { llave.modo_animacion = SIN_ANIMACION; });
  fin.sustituye(*j.sprite, brazos, j.capa);
  audio::reproduzco_efecto(audio::sound_llave_paso);
  // The wheel steps on the frame time, as in play.
  RELOJ.restart();
  // The first function is the condition for ending, the second the work of each step.
  return animacion::pasos::hasta([&llave] { return llave.animacion_terminada; },
                                 [&llave] {
                                   // Each restart returns the time since the previous one, so a
                                   // step counts just its own slice. The restart before the loop
                                   // keeps earlier time out of the first step.
                                   DELTA_TIME = RELOJ.restart().asSeconds();
                                   llave.run();
                                 });
}

// --- Picking up ---

bool acerco_antes_de_recoger(const articulo& a) {
  // An item stored in a cupboard ignores the table: the character goes to the cupboard, which must
  // exist and be open.
  if (a.esta_en_armario()) {
    armario* c = a.armario_origen();
    return c != nullptr && !c->cerrado && c->acerco_para_usarlo();
  }
  // The search compares ids and stops at the first match, so a second row for the same item would
  // have no effect. With no row the answer is true and nobody walks.
  const auto fila = std::ranges::find(RECOGIDAS, a.id, &recogida::id);
  return fila == std::end(RECOGIDAS) || acerco(fila->donde);
}

// Pulling a lace out of its slipper, or taking the item; false when cut short.
bool gesto_de_recoger(articulo& a, const articulo* zapatilla) {
  jugador& j = activo();
  // A slipper given by the caller selects the lace gesture; null means an ordinary pick-up.
  return zapatilla != nullptr ? animacion::saco_cordon(j, *zapatilla) : animacion::recojo_objeto(j, a);
}

// --- What a click on each item does; false lets the click go on to the next item ---

using caso_clic = bool (*)(articulo&);

bool clic_tierra(articulo&) {
  articulos::miro_tierra();
  return true;
}

bool clic_piedra(articulo& piedra) {
  // Once the stone is done with, the click passes on and can reach what lay beneath it.
  if (ARRASTRANDO_SPRITE || piedra.hecho) return false;
  if (acerco(A_LA_PIEDRA)) animacion::muevo_piedra(activo(), piedra);
  return true;
}

bool clic_nevera_o_botiquin(articulo& mueble) {
  if (ARRASTRANDO_SPRITE || mueble.hecho) return false;
  const acercamiento& junto = mueble.id == id_articulo::nevera ? A_LA_NEVERA : AL_BOTIQUIN;
  // The steps run left to right and stop at the first failure, so the cabinet is not marked open
  // unless the walk and the swing both completed. The click is used up in either case.
  if (acerco(junto) && giro_puerta_articulo(mueble)) abro_y_anoto(mueble.id);
  return true;
}

bool clic_llave_tuberia(articulo&) {
  if (ARRASTRANDO_SPRITE) return false;
  articulos::uso_llave_tuberia();
  return true;
}

bool clic_ventana(articulo&) {
  if (ARRASTRANDO_SPRITE) return false;
  articulos::miro_por_la_ventana();
  return true;
}

bool clic_zapatilla(articulo& zapatilla) {
  if (ARRASTRANDO_SPRITE || zapatilla.activado) return false;
  // The first two are reached from their right, the other two from their left.
  const bool por_la_derecha = zapatilla.id <= id_articulo::zapatilla_2;
  const sf::FloatRect b = zapatilla.sprite->sprite.getGlobalBounds();
  // With bounds at left 1400, top 900, width 20 and height 10, a slipper reached from its right
  // gives x = 1433, and one reached from its left 1386. The height would be 915, but is never less
  // than 944.
  const sf::Vector2f junto{por_la_derecha ? b.left + b.width + 13.f : b.left - 14.f,
                           std::max(b.top + b.height + 5.f, 944.f)};
  if (!acerco_para_interactuar(id_vista::celda_melonia, junto, por_la_derecha ? IZQUIERDA : DERECHA))
    return true;
  // Pairs slipper and lace by position: zapatilla_3 gives n = 2, hence the id two after
  // cordones_1. Both groups must stay consecutive and in the same order in the enum.
  const int n = int(zapatilla.id) - int(id_articulo::zapatilla_1);
  const auto cordon = id_articulo(int(id_articulo::cordones_1) + n);
  // The slipper is marked only after its lace is in the backpack, so a declined or interrupted
  // attempt can be repeated.
  if (articulos::recojo(cordon, &zapatilla)) {
    zapatilla.activado = true;
    zapatilla.mensaje_flotante = id_mensaje::ninguno;
    LOGROS_SIN_GUARDAR = true;
  }
  return true;
}

bool clic_tubo_roto(articulo& tubo) {
  if (ARRASTRANDO_SPRITE || !tubo.interactivo) return false;
  // The comment is found by the same kind of offset, so the three messages must follow the order
  // of the broken tubes.
  const int n = int(tubo.id) - int(id_articulo::tubo_1_roto);
  respondo(id_mensaje(int(id_mensaje::tubo_1_roto_comentario) + n));
  return true;
}

bool clic_recreativa(articulo& recreativa) {
  if (ARRASTRANDO_SPRITE || recreativa.activado || !recreativa.interactivo) return false;
  respondo(id_mensaje::insert_coin);
  return true;
}

bool clic_tele(articulo& tele) {
  if (ARRASTRANDO_SPRITE || tele.activado) return false;
  respondo(id_mensaje::tv_apagada);
  return true;
}

bool clic_bote(articulo& bote) {
  if (ARRASTRANDO_SPRITE || bote.hecho) return false;
  if (acerco(AL_BOTE) && animacion::quito_tapa_bote(bote)) abro_y_anoto(bote.id);
  return true;
}

bool clic_taquilla(articulo& taquilla) {
  if (ARRASTRANDO_SPRITE || taquilla.hecho) return false;
  if (!acerco(A_LA_TAQUILLA)) return true;
  // A guarded locker stays shut: abro only refuses it.
  if (taquilla.activado && !giro_puerta_articulo(taquilla)) return true;
  articulos::abro(taquilla.id);
  // Looks at hecho because abro also returns true when it merely refuses the locker.
  if (taquilla.hecho) LOGROS_SIN_GUARDAR = true;
  return true;
}

bool clic_espejo_lavabo(articulo& espejo) {
  if (ARRASTRANDO_SPRITE || espejo.hecho) return false;
  jugador& j = activo();
  // Character is checked before walking, so the others are refused where they stand.
  if (j.id != id_jugador::melonia && j.id != id_jugador::pistacho)
    rechazo(id_mensaje::eso_no_funciona);
  else if (acerco(AL_ESPEJO))
    animacion::rompo_espejo(j);
  return true;
}

bool clic_jaula(articulo&) {
  jugador& j = activo();
  if (j.id != id_jugador::einstein || !j.disfrazado)
    rechazo(id_mensaje::acceso_restringido);
  else if (acerco(A_LA_JAULA))
    animacion::abro_jaula(j);
  return true;
}

bool clic_recogible(articulo& a) {
  if (a.en_mochila || !a.recogible) return false;
  // The result is ignored on purpose of the click: it counts as used even if the player declines
  // the item.
  articulos::recojo(a.id, nullptr);
  return true;
}

// An id without a case of its own falls to clic_recogible, which acts on it only if it is marked
// recogible and not already carried.
caso_clic caso_de(id_articulo id) {
  switch (id) {
    case id_articulo::tierra: return clic_tierra;
    case id_articulo::piedra: return clic_piedra;
    case id_articulo::nevera:
    case id_articulo::botiquin: return clic_nevera_o_botiquin;
    case id_articulo::llave_tuberia: return clic_llave_tuberia;
    case id_articulo::ventana_izda: return clic_ventana;
    case id_articulo::zapatilla_1:
    case id_articulo::zapatilla_2:
    case id_articulo::zapatilla_3:
    case id_articulo::zapatilla_4: return clic_zapatilla;
    case id_articulo::tubo_1_roto:
    case id_articulo::tubo_2_roto:
    case id_articulo::tubo_3_roto: return clic_tubo_roto;
    case id_articulo::arcade: return clic_recreativa;
    case id_articulo::tv: return clic_tele;
    case id_articulo::bote_cumpleanos: return clic_bote;
    case id_articulo::taquilla: return clic_taquilla;
    case id_articulo::espejo_lavabo: return clic_espejo_lavabo;
    case id_articulo::jaula_mando: return clic_jaula;
    default: return clic_recogible;
  }
}

}  // namespace

void articulos::check_clic_articulos() {
  if (!CLIC_IZDO) return;
  for (const auto& [id, a] : map_articulos) {
    // Overlapping items are tried in the map's order; a handler that returns false leaves the
    // click for the next one under the mouse.
    if (!a->raton_encima() || !caso_de(id)(*a)) continue;
    tomo_clic();
    return;
  }
}

// False means there was no such item, it was already open, or it hides nothing. True covers both a
// successful opening and the refusal of a locker whose activado is still false, so callers that
// need to know must read hecho.
bool articulos::abro(id_articulo id) {
  articulo* a = busca(id);
  if (a == nullptr || a->hecho) return false;
  if (id == id_articulo::taquilla && !a->activado) {
    rechazo(id_mensaje::taquilla_vigilada);
    return true;
  }
  a->sprite->set_frame_inicial(1);
  a->mensaje_flotante = id_mensaje::ninguno;
  mensajes::elimino_mensaje_flotante();
  a->hecho = true;
  return revelo_lo_de_dentro(*a);
}

bool articulos::recojo(id_articulo id, articulo* zapatilla) {
  articulo* a = busca(id);
  const auto propia = mochilas::map_mochilas.find(jugadores::activo);
  // Tested in this order so that nobody walks unless the item and the active character's backpack
  // both exist.
  if (a == nullptr || propia == mochilas::map_mochilas.end() || !acerco_antes_de_recoger(*a)) return false;
  paro_al_activo();
  const id_mensaje comentario =
      id == id_articulo::mando_tv && a->activado ? id_mensaje::mando_funciona : a->mensaje_recogida;
  const int respuesta = mensajes::confirmo_sobre_comentario(comentario, id_mensaje::confirmar_recogida);
  // Answer 0 is the one that goes ahead. The second test stops the pick-up if the game was closed
  // while the question was showing.
  if (respuesta != 0 || !animacion::sigue_abierta()) return false;
  mochila& bolsa = *propia->second;
  // With a full backpack the gesture is skipped and meto alone settles the outcome; otherwise the
  // item goes in only after the gesture has finished.
  if (!bolsa.llena() && !gesto_de_recoger(*a, zapatilla)) return false;
  if (!bolsa.meto(id)) return false;
  audio::reproduzco_efecto(audio::sound_coger);
  return true;
}

// A plain click never turns the valve: even a disguised Einstein just gets the girar_llave
// message. The turning is done by muevo_llave_tuberia.
void articulos::uso_llave_tuberia() {
  if (!acerco_a_la_llave_de_paso()) return;
  const id_mensaje impedimento = impedimento_llave_tuberia();
  rechazo(impedimento != id_mensaje::ninguno ? impedimento : id_mensaje::girar_llave);
}

// Here the impediment is checked before the walk, unlike in uso_llave_tuberia. True is returned
// only after a complete turn.
bool articulos::muevo_llave_tuberia() {
  if (const id_mensaje impedimento = impedimento_llave_tuberia(); impedimento != id_mensaje::ninguno) {
    mensajes::muestro_rechazo(impedimento);
    return false;
  }
  articulo* llave = busca(id_articulo::llave_tuberia);
  if (llave == nullptr || !acerco_a_la_llave_de_paso()) return false;
  // On the valve, hecho means the water is shut off. From false the wheel plays forwards, hecho
  // becomes true and the pipe is closed; the next turn undoes all of it.
  const bool cerrada = llave->hecho;
  if (!giro_la_llave(*llave->sprite, cerrada)) {
    // Cut short: the water stays as it was, and so does the wheel.
    if (cerrada)
      llave->sprite->set_frame_final();
    else
      llave->sprite->set_frame_inicial(0);
    return false;
  }
  // State, water and message change together, and only past the point where the turn can be cut
  // short.
  llave->hecho = !cerrada;
  if (cerrada) {
    gotas::abro_tuberia();
    mensajes::muestro(id_mensaje::agua_abierta);
  } else {
    gotas::cierro_tuberia();
    mensajes::muestro(id_mensaje::agua_cortada);
  }
  LOGROS_SIN_GUARDAR = true;
  return true;
}

void articulos::miro_por_la_ventana() {
  // Without the screwdriver in the window there is neither a walk nor a message.
  if (ventana_tiene_destornillador() && acerco_a_la_ventana()) mensajes::muestro(id_mensaje::necesito_espejo);
}

void articulos::miro_tierra() {
  mensajes::muestro(id_mensaje::retiro_tierra);
  paro_al_activo();
}

// These four give callers outside access to the spots kept private above, so the coordinates are
// written in one place.
bool articulos::acerco_a_la_recreativa() { return acerco(A_LA_RECREATIVA); }
bool articulos::acerco_a_la_tele() { return acerco(A_LA_TELE); }
bool articulos::acerco_a_la_maquina_de_agua() { return acerco(A_LA_MAQUINA_DE_AGUA); }
bool articulos::acerco_a_la_ventana() { return acerco(A_LA_VENTANA); }
