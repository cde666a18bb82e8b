// The drop rules but the combinations, the laces and giving: storing in the cupboard, the
// sardines for the cat, the fixtures worked with an item, digging, the window and the pipes.
#include "mundo/verbos/reglas.hpp"

#include <SFML/Graphics/Rect.hpp>
#include <algorithm>
#include <cmath>

#include "interfaz/mensajes.hpp"
#include "motor/audio.hpp"
#include "motor/espera.hpp"
#include "motor/globales.hpp"
#include "motor/raton.hpp"
#include "motor/sprite.hpp"
#include "mundo/armarios.hpp"
#include "mundo/articulos.hpp"
#include "mundo/escaleras.hpp"
#include "mundo/gotas.hpp"
#include "mundo/jugadores.hpp"
#include "mundo/mochilas.hpp"
#include "mundo/puertas.hpp"
#include "mundo/verbos/articulos.hpp"
#include "mundo/verbos/verbos.hpp"
#include "secuencias/acciones.hpp"

namespace {

using A = id_articulo;
using M = id_mensaje;

// The drop rules in the order a release tries them.
using regla_suelta = bool (mochila::*)();
constexpr regla_suelta REGLAS_AL_SOLTAR[] = {
    &mochila::check_meto_armario,     &mochila::check_uso_lata_sardinas, &mochila::check_doy_articulo,
    &mochila::check_saco_agua,        &mochila::check_combinacion,       &mochila::check_uso_pala,
    &mochila::check_uso_llave,        &mochila::check_uso_llave_inglesa, &mochila::check_uso_mando_tv,
    &mochila::check_uso_cordones,     &mochila::check_uso_espejo,        &mochila::check_uso_iman_cuerda,
    &mochila::check_uso_tubo,         &mochila::check_insert_coin,
};

// Animation kinds of sprite_plus.
constexpr int SIN_ANIMACION = 0;
constexpr int EN_BUCLE = 3;

const sf::Vector2f POS_AGUA{316.f, 517.f};  // the bottle in the machine's tray
constexpr float ESCALA_AGUA = .5f;
constexpr float Y_CAVANDO = 736.f;          // the tunnel's floor beside the heap
constexpr float DESDE_LA_IZQUIERDA = 21.f;  // how far left of the heap one digs from
constexpr float DESDE_LA_DERECHA = 13.f;    // ... or right of it
const sf::Vector2f GUARDIA_TV_ANTE_LA_TELE{1733.f, 549.f};
const sf::Vector2f GUARDIA_TAQUILLAS_A_LA_RECREATIVA{1682.f, 1136.f};
constexpr float PAUSA_GUARDIA_TAQUILLAS = .16f;  // he looks up before he gets off the bench
constexpr float PERIODO_ANDAR_GUARDIA = .09f;
const sf::Vector2f TRAS_REPARAR{800.f, 1152.f};  // einstein steps back to look at his work

jugador& activo() { return *jugadores::jugador_activo(); }
// The release tries the rules only while the dragged item exists.
articulo& arrastrado_de(const mochila& m) { return *articulos::busca(m.articulo_en_uso); }

// The entry of a family's map, or null.
template <class Mapa>
typename Mapa::mapped_type de_la_familia(const Mapa& mapa, typename Mapa::key_type id) {
  const auto it = mapa.find(id);
  return it == mapa.end() ? nullptr : it->second;
}

// Out of the game for good: used in a fixture.
void gastado(articulo& a) {
  a.set_es_visible(false);
  ESCENA.elimina(&a);
}

// A coin put into a machine.
void moneda_gastada(articulo& moneda) {
  moneda.hecho = true;
  moneda.recogible = false;
  gastado(moneda);
}

// The machine starts working for good: its picture loops and it takes nothing more.
void aparato_en_marcha(articulo& aparato) {
  aparato.sprite->modo_animacion = EN_BUCLE;
  aparato.activado = true;
  aparato.interactivo = false;
}

// A guard leaves his place for a seated picture of himself.
void guardia_se_sienta(id_jugador id, sf::Vector2f hasta, sprite_plus* sentado, int capa) {
  if (jugador* g = jugadores::busca(id)) {
    g->ir_a(hasta.x, hasta.y);
    g->set_es_visible(false);
  }
  ESCENA.inserta(sentado, capa);
}

// Bounds of the dragged picture if its top-left corner stood at p.
sf::FloatRect en(sf::Vector2f p, const sf::FloatRect& b) { return {p.x, p.y, b.width, b.height}; }

const mochila::tramo* tramo_de(id_articulo tubo) {
  const auto it = std::ranges::find(mochila::tramos, tubo, &mochila::tramo::tubo);
  return it == mochila::tramos.end() ? nullptr : &*it;
}

}  // namespace

bool reglas::toca_el_pulsador(const articulo& a) {
  const pulsador* p = de_la_familia(pulsadores::map_pulsadores, id_pulsador::rejas);
  return p != nullptr && a.sprite->choca(p->sprite);
}

puerta* reglas::puerta_para(const articulo& herramienta) {
  for (auto& [id, p] : puertas::map_puertas)
    if (p->cerrada && p->herramienta == herramienta.id && herramienta.sprite->choca(p->sprite)) return p;
  return nullptr;
}

bool reglas::toca(const articulo& a, id_articulo otro) {
  const articulo* o = articulos::busca(otro);
  return o != nullptr && a.sprite->choca(o->sprite);
}


bool reglas::puede_cavar(id_jugador j) { return j == id_jugador::melonia || j == id_jugador::pistacho; }

const std::array<mochila::tramo, 3> mochila::tramos{{
    {A::tubo_1, A::tubo_1_roto, 872.f},
    {A::tubo_2, A::tubo_2_roto, 913.f},
    {A::tubo_3, A::tubo_3_roto, 835.f},
}};

bool mochila::aplico_reglas_al_soltar() {
  for (regla_suelta r : REGLAS_AL_SOLTAR) {
    // Later rules could start walks, which do not stop for a pending exit: the item goes back.
    if (SALIDA_SOLICITADA) return false;
    if ((this->*r)()) return true;
  }
  return false;
}

// --- 1. The cupboard ------------------------------------------------------------------------------

bool mochila::check_meto_armario() {
  articulo& a = arrastrado_de(*this);
  for (auto& [id, c] : armarios::map_armarios) {
    if (c->cerrado || c->sprite == nullptr) continue;
    if (!c->lleno()) {
      if (!a.sprite->choca(c->sprite)) continue;
      if (!c->puedo_meter(a.id)) {
        verbos::rechazo(M::armario_lleno);
        return false;
      }
      verbos::apartado fuera(a);
      if (c->guardo_en_estante(a.id)) {
        audio::reproduzco_efecto(audio::sound_coger);
        return true;
      }
      fuera.vuelve();
      if (!SALIDA_SOLICITADA) return false;
      meto(a.id);
      return true;
    }
    // Full: a swap with what lies under the mouse, or with what the picture covers most. The
    // picture must touch the cupboard too, so a drop on someone standing before it is not taken.
    const sf::Vector2f m = raton::coordenadas();
    const sf::FloatRect r = en(m, a.sprite->sprite.getGlobalBounds());
    const sf::FloatRect b = c->sprite->sprite.getGlobalBounds();
    if (!c->sprite->visible || !(b.contains(m) || b.intersects(r)) || !a.sprite->choca(c->sprite)) continue;
    const id_articulo objetivo = c->objetivo_intercambio(m, r);
    if (huecos_libres() == 1 && objetivo != A::ninguno) {
      if (intercambio_con_armario(*c, objetivo)) return true;
    } else {
      verbos::rechazo(M::armario_lleno);
    }
    meto_en_hueco(a.id, hueco_en_uso);
    return true;
  }
  return false;
}

bool mochila::intercambio_con_armario(armario& c, id_articulo guardado) {
  articulo& a = arrastrado_de(*this);
  verbos::apartado fuera(a);
  if (!c.acerco_para_usarlo() || !c.reemplazo(guardado, a.id)) {
    fuera.vuelve();
    return false;
  }
  meto_en_hueco(guardado, hueco_en_uso);
  LOGROS_SIN_GUARDAR = true;
  audio::reproduzco_efecto(audio::sound_coger);
  return true;
}

// --- 2. The sardines for the cat --------------------------------------------------------------------

bool mochila::check_uso_lata_sardinas() {
  const articulo& a = arrastrado_de(*this);
  if (a.id != A::lata_sardinas_abierta || !reglas::toca_el_pulsador(a) || !jugadores::coloco_sardinas_para_wilson())
    return false;
  LOGROS_SIN_GUARDAR = true;
  audio::reproduzco_efecto(audio::sound_logro);
  return true;
}

// --- 4. The water machine ------------------------------------------------------------------------------

bool mochila::check_saco_agua() {
  articulo& moneda = arrastrado_de(*this);
  articulo* maquina = articulos::busca(A::pepsi);
  articulo* agua = articulos::busca(A::agua);
  if (moneda.tag != tag_articulo::moneda || maquina == nullptr || agua == nullptr || !maquina->interactivo ||
      !reglas::toca(moneda, A::pepsi))
    return false;
  verbos::apartado fuera(moneda);
  if (!articulos::acerco_a_la_maquina_de_agua() || !animacion::pago_agua(activo(), *maquina)) {
    fuera.vuelve();
    if (!SALIDA_SOLICITADA) return false;
    meto(moneda.id);
    return true;
  }
  mensajes::elimino_mensaje_flotante();
  moneda_gastada(moneda);
  agua->sprite->set_posicion(POS_AGUA);
  agua->sprite->set_escala(ESCALA_AGUA);
  agua->sprite->set_frame_inicial(0);
  agua->set_es_visible(true);
  ESCENA.inserta(agua, maquina->capa + 1);
  maquina->interactivo = false;
  LOGROS_SIN_GUARDAR = true;
  animacion::cae_botella_del_dispensador(*agua);
  if (animacion::sigue_abierta()) audio::reproduzco_efecto(audio::sound_logro);
  return true;
}

// --- 6. Digging ------------------------------------------------------------------------------------------

bool mochila::check_uso_pala() {
  articulo& pala = arrastrado_de(*this);
  articulo* tierra = articulos::busca(A::tierra);
  if (pala.id != A::pala || tierra == nullptr || !reglas::puede_cavar(propietario) || !reglas::toca(pala, A::tierra))
    return false;
  verbos::apartado fuera(pala);
  jugador& j = activo();
  const sf::FloatRect b = tierra->sprite->sprite.getGlobalBounds();
  const bool por_la_izquierda = j.sprite->get_x() < b.left + b.width / 2.f;
  const float x = por_la_izquierda ? b.left - DESDE_LA_IZQUIERDA : b.left + b.width + DESDE_LA_DERECHA;
  if (!j.ir_a(x, Y_CAVANDO) || !animacion::cavo_tierra(j, *tierra, por_la_izquierda)) {
    fuera.vuelve();
    return false;
  }
  gastado(pala);
  tierra->set_es_visible(false);
  tierra->hecho = true;
  LOGROS_SIN_GUARDAR = true;
  audio::reproduzco_efecto(audio::sound_logro);
  return true;
}

// --- 7. The key and the screwdriver on the doors ------------------------------------------------------------

// Where one stands to use a tool on a door, and the side one faces there.
struct ante_la_puerta {
  sf::Vector2f punto;
  vista_sprite lado;
};

ante_la_puerta donde_usar_herramienta(const puerta& p) {
  const sf::FloatRect b = p.sprite->sprite.getGlobalBounds();
  switch (p.id) {
    case id_puerta::frente: return {{b.left + b.width / 2.f, b.top + b.height + 1.f}, vista_sprite::arriba};
    case id_puerta::reja_dcha_tunel: return {p.punto_acceso, vista_sprite::derecha};
    default: {
      const float abajo = p.id == id_puerta::reja_abajo ? 6.f : 0.f;  // beside the floor grating
      return {{b.left + b.width + 15.f, p.punto_acceso.y + abajo}, vista_sprite::izquierda};
    }
  }
}

bool mochila::check_uso_llave() {
  articulo& herramienta = arrastrado_de(*this);
  if (herramienta.id != A::llave && herramienta.id != A::destornillador) return false;
  puerta* p = reglas::puerta_para(herramienta);
  if (p == nullptr) return false;
  const ante_la_puerta ante = donde_usar_herramienta(*p);
  p->cruzando = false;
  verbos::apartado aparte(herramienta);
  const bool usada = activo().acerco_para_interactuar(p->vista, ante.punto, ante.lado) &&
                     animacion::uso_herramienta_en_acceso(activo(), *p);
  aparte.vuelve();
  if (!usada) return false;
  p->abre(herramienta.id == A::llave);  // the key turns in the lock; the screws make no sound
  if (puerta* otra = puertas::busca(p->salida)) otra->abre(false);
  LOGROS_SIN_GUARDAR = true;
  audio::reproduzco_efecto(audio::sound_logro);
  mensajes::elimino_mensaje_flotante();
  meto(herramienta.id);
  return true;
}

// --- 8. The wrench on the water valve -------------------------------------------------------------------------

bool mochila::check_uso_llave_inglesa() {
  const articulo& llave = arrastrado_de(*this);
  if (llave.id != A::llave_inglesa || !reglas::toca(llave, A::llave_tuberia)) return false;
  mensajes::elimino_mensaje_flotante();
  meto(llave.id);  // back in the backpack while the valve turns, or refuses to
  articulos::muevo_llave_tuberia();
  return true;
}

// --- 9. The remote on the television -----------------------------------------------------------------------------

bool mochila::check_uso_mando_tv() {
  articulo& mando = arrastrado_de(*this);
  articulo* tele = articulos::busca(A::tv);
  if (mando.id != A::mando_tv || tele == nullptr || !tele->interactivo || !reglas::toca(mando, A::tv)) return false;
  verbos::apartado fuera(mando);
  if (!articulos::acerco_a_la_tele()) {
    fuera.vuelve();
    return false;
  }
  if (!mando.activado) {  // no batteries
    verbos::rechazo(M::mando_muerto);
    fuera.vuelve();
    return false;
  }
  if (!animacion::uso_aparato(activo(), A::tv)) {
    fuera.vuelve();
    return false;
  }
  mensajes::elimino_mensaje_flotante();
  mando.en_mochila = false;
  mando.set_interfaz(false);
  ESCENA.elimina(&mando);
  aparato_en_marcha(*tele);
  LOGROS_SIN_GUARDAR = true;
  audio::reproduzco_efecto(audio::sound_logro);
  audio::actualizo();
  // The guard sits down before the set, which frees the ladder up to the store room.
  const sprite_plus* sentado = jugadores::soldado_en_tv;
  guardia_se_sienta(id_jugador::vigilante_tv, GUARDIA_TV_ANTE_LA_TELE, jugadores::soldado_en_tv,
                    sentado != nullptr ? int(std::floor(sentado->pie_y())) : 0);
  if (escalera* e = de_la_familia(escaleras::map_escaleras, id_escalera::sala_tv)) e->usable = true;
  return true;
}

// --- 11. The mirror out of the window ---------------------------------------------------------------------------------

bool mochila::check_uso_espejo() {
  articulo& espejo = arrastrado_de(*this);
  if (espejo.id != A::espejo || !articulos::ventana_tiene_destornillador() || !reglas::toca(espejo, A::ventana_izda))
    return false;
  jugador& j = activo();
  if (!reglas::puede_cavar(j.id)) {
    verbos::rechazo(M::eso_no_funciona);
    return false;
  }
  tomo_clic();
  mensajes::elimino_mensaje_flotante(M::mirar);
  verbos::apartado fuera(espejo);
  if (!articulos::acerco_a_la_ventana()) {
    fuera.vuelve();
    return false;
  }
  animacion::ver_vista_espejo(j);
  fuera.vuelve();
  meto(espejo.id);
  return true;
}

// --- 12. The magnet on the rope out of the window ----------------------------------------------------------------------

bool mochila::check_uso_iman_cuerda() {
  articulo& iman = arrastrado_de(*this);
  if (iman.id != A::iman_cuerda || !articulos::ventana_tiene_destornillador() || !reglas::toca(iman, A::ventana_izda))
    return false;
  tomo_clic();
  mensajes::elimino_mensaje_flotante();
  verbos::apartado fuera(iman);
  if (!articulos::acerco_a_la_ventana()) {
    fuera.vuelve();
    return false;
  }
  LOGROS_SIN_GUARDAR = true;
  audio::reproduzco_efecto(audio::sound_logro);
  animacion::ver_vista_iman_cuerda();
  gastado(iman);
  // The view out hid it as the magnet caught it: it shows again in the open backpack.
  if (articulo* d = articulos::busca(A::destornillador); d != nullptr && meto(d->id)) d->set_es_visible(true);
  return true;
}

// --- 13. A spare section into a broken pipe ------------------------------------------------------------------------------

bool mochila::check_uso_tubo() {
  articulo& tubo = arrastrado_de(*this);
  const tramo* t = tramo_de(tubo.id);
  articulo* roto = t != nullptr ? articulos::busca(t->roto) : nullptr;
  if (roto == nullptr || !roto->interactivo || !reglas::toca(tubo, t->roto)) return false;
  jugador& j = activo();
  const articulo* llave_de_paso = articulos::busca(A::llave_tuberia);
  if (j.id != id_jugador::einstein) {
    verbos::rechazo(M::solo_einstein_llave_agua);
    return false;
  }
  if (!j.disfrazado) {
    verbos::rechazo(M::falta_disfraz_llave_agua);
    return false;
  }
  if (llave_de_paso == nullptr || !llave_de_paso->hecho) {
    verbos::rechazo(M::agua_no_cortado);
    return false;
  }
  mensajes::elimino_mensaje_flotante();
  verbos::apartado fuera(tubo);
  if (!animacion::reparo_tuberia(j, *roto, tubo, t->x)) {
    audio::sound_silbido_reparacion.stop();
    fuera.vuelve();
    return false;
  }
  gastado(tubo);
  roto->interactivo = false;
  if (gota* g = de_la_familia(gotas::map_gotas, tubo.id)) g->goteando = false;
  LOGROS_SIN_GUARDAR = true;
  if (j.ir_a(TRAS_REPARAR.x, TRAS_REPARAR.y) && !SALIDA_SOLICITADA) {
    j.sprite->set_vista_frente();
    ESCENA.dibuja();
    mensajes::muestro(gotas::tuberias_reparadas() ? M::tuberias_reparadas : M::tramo_reparado);
  }
  audio::sound_silbido_reparacion.stop();
  return true;
}

// --- 14. A coin into the arcade machine ---------------------------------------------------------------------------------------

bool mochila::check_insert_coin() {
  articulo& moneda = arrastrado_de(*this);
  articulo* recreativa = articulos::busca(A::arcade);
  if (moneda.tag != tag_articulo::moneda || recreativa == nullptr || !recreativa->interactivo ||
      !reglas::toca(moneda, A::arcade))
    return false;
  verbos::apartado fuera(moneda);
  if (!articulos::acerco_a_la_recreativa() || !animacion::uso_aparato(activo(), A::arcade)) {
    fuera.vuelve();
    return false;
  }
  mensajes::elimino_mensaje_flotante();
  moneda_gastada(moneda);
  aparato_en_marcha(*recreativa);
  LOGROS_SIN_GUARDAR = true;
  audio::actualizo();
  // The guard on the bench looks up, gets off it and goes to play; the locker is left unwatched.
  if (jugador* g = jugadores::busca(id_jugador::vigilante_taquilla)) {
    g->sprite->modo_animacion = SIN_ANIMACION;
    g->sprite->set_frame_inicial(1);
    ESCENA.pausa(PAUSA_GUARDIA_TAQUILLAS);
    g->sprite->reset_texturas();
    g->sprite->periodo_frame = PERIODO_ANDAR_GUARDIA;
  }
  guardia_se_sienta(id_jugador::vigilante_taquilla, GUARDIA_TAQUILLAS_A_LA_RECREATIVA, jugadores::soldado_arcade,
                    recreativa->capa + 1);
  if (articulo* taquilla = articulos::busca(A::taquilla)) taquilla->activado = true;
  return true;
}
