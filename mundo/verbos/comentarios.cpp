#include "mundo/verbos/comentarios.hpp"

#include <algorithm>
#include <array>

#include "ajustes.hpp"
#include "interfaz/mensajes.hpp"
#include "motor/audio.hpp"
#include "motor/globales.hpp"
#include "motor/sprite.hpp"
#include "motor/video.hpp"
#include "mundo/jugadores.hpp"
#include "mundo/verbos/verbos.hpp"
#include "secuencias/animacion.hpp"

namespace {

using C = id_comentario;
using M = id_mensaje;
using V = id_vista;

// The spots whose answer waits until the active character stands before them.
struct acercamiento {
  C id;
  V vista;
  sf::Vector2f punto;
  vista_sprite lado;
};
const acercamiento ACERCAMIENTOS[] = {
    {C::cactus, V::despacho_jefe, {1849.f, 940.f}, vista_sprite::derecha},
    {C::telefono, V::hueco_escalera, {2165.f, 960.f}, vista_sprite::derecha},
    {C::tecleo_desarrollador, V::sala_tuberias, {908.f, 1140.f}, vista_sprite::derecha},
    {C::cartel_visitas, V::sala_visitas, {254.f, 542.f}, vista_sprite::izquierda},
};

// Comments funny enough to be read with laughter, besides the jokes on the posters.
constexpr std::array CON_RISAS{M::comentario_zapatillas, M::comentario_esqueletos, M::comentario_piel_oso,
                               M::comentario_manchas_cocina};

// What each telephone number does, every time it is dialled.
struct llamada {
  int numero;
  void (*atiende)();
};
void activo_trucos() {
  TRUCOS_CTRL_ACTIVOS = true;
  mensajes::muestro(M::trucos_ctrl_activados);
}
void reuno_en_salida() { jugadores::reuno_en_salida(); }
constexpr llamada LLAMADAS[] = {
    {ajustes::TELEFONO_OVNI, animacion::ovni_rellano},
    {ajustes::TELEFONO_TRUCOS, activo_trucos},
    {ajustes::TELEFONO_SALIDA, reuno_en_salida},
};

// True when the spot needs no walk, or the active character got there.
bool acerco(C id) {
  const auto a = std::ranges::find(ACERCAMIENTOS, id, &acercamiento::id);
  if (a == std::end(ACERCAMIENTOS)) return true;
  jugador* j = jugadores::jugador_activo();
  return j != nullptr && j->acerco_para_interactuar(a->vista, a->punto, a->lado);
}

// A spot takes a click when a click on it does something; the caption-only ones do not.
bool toma_clic(C id, const comentario& c) {
  return c.mensaje != M::ninguno || c.pregunta_antes || id == C::telefono;
}

void toco_el_cactus() {
  CLIC_IZDO = SUELTO_BOTON_IZDO = false;
  if (!acerco(C::cactus)) return;
  if (jugador* j = jugadores::jugador_activo()) animacion::pinchazo_cactus(*j);
}

// Only einstein in disguise may use the telephone; a number it does not know does nothing.
void llamo_por_telefono() {
  jugador* j = jugadores::jugador_activo();
  if (j == nullptr || j->id != id_jugador::einstein || !j->disfrazado) {
    mensajes::muestro_rechazo(M::acceso_restringido);
    return;
  }
  if (!acerco(C::telefono)) return;
  const int numero = animacion::marcar_telefono(*j);
  const auto l = std::ranges::find(LLAMADAS, numero, &llamada::numero);
  if (l != std::end(LLAMADAS)) l->atiende();
}

bool con_risas(const comentario& c) {
  return c.pregunta_antes || std::ranges::find(CON_RISAS, c.mensaje) != CON_RISAS.end();
}

void muestro_comentario(C id, const comentario& c) {
  if (!acerco(id)) return;
  if (c.pregunta_antes && mensajes::respuesta_si_no(M::pregunta_desengrasar) != 0) return;
  if (!WINDOW.isOpen() || SALIDA_SOLICITADA || c.mensaje == M::ninguno) return;
  const bool risas = con_risas(c);
  if (risas) audio::reproduzco_risas();
  mensajes::muestro(c.mensaje);
  if (risas) audio::detengo_risas();
}

}  // namespace

void comentarios::check_clic() {
  if (!CLIC_IZDO || ARRASTRANDO_SPRITE) return;
  for (const auto& [id, c] : map_comentarios) {
    if (!c->raton_encima()) continue;
    if (id == C::cactus) return toco_el_cactus();
    if (!toma_clic(id, *c)) continue;
    verbos::paro_al_activo();
    CLIC_IZDO = SUELTO_BOTON_IZDO = false;
    if (id == C::telefono)
      llamo_por_telefono();
    else
      muestro_comentario(id, *c);
    tomo_clic();
    return;
  }
}
