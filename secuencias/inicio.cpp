// The notice screens and the introduction as they play: the drawables of the sky, the beam and
// the far walker, and the loops that run them, on the introduction's own clock.
#include <SFML/Graphics/RenderStates.hpp>
#include <SFML/System/Clock.hpp>
#include <SFML/System/Sleep.hpp>
#include <algorithm>
#include <stdexcept>

#include "motor/audio.hpp"
#include "motor/escena.hpp"
#include "motor/espera.hpp"
#include "motor/globales.hpp"
#include "motor/pasos.hpp"
#include "secuencias/titulo.hpp"
#include "motor/raton.hpp"
#include "motor/shaders.hpp"
#include "motor/sprite.hpp"
#include "motor/texturas.hpp"
#include "motor/video.hpp"
#include "motor/vistas.hpp"
#include "mundo/jugadores.hpp"
#include "secuencias/animacion.hpp"
#include "secuencias/introduccion.hpp"

namespace animacion {

namespace in = introduccion;

std::function<sf::Time()> RELOJ_INICIO = [] {
  static const sf::Clock reloj;
  return reloj.getElapsedTime();
};

namespace {

sf::Time ahora() { return RELOJ_INICIO(); }

// The seconds since the last reading, taken as this pass's time step, capped.
float paso_acotado(sf::Time& antes) {
  const sf::Time t = ahora();
  const float s = (t - antes).asSeconds();
  antes = t;
  return std::min(s, in::PASO_MAXIMO_S);
}

// Under the torch a lit picture goes through its shader like every other.
void dibuja_en_ventana(const sf::Drawable& d) {
  if (DIBUJO_EN_LINTERNA)
    WINDOW.draw(d, &SHADER_LINTERNA);
  else
    WINDOW.draw(d);
}


}  // namespace

// --- The drawables -------------------------------------------------------------------------------

cielo_animado::cielo_animado() : reloj(ahora()), vertices(sf::Quads) {}

void cielo_animado::dibuja() {
  tiempo = (ahora() - reloj).asSeconds();
  esquina = VISTA_JUEGO.getCenter() - VISTA_JUEGO.getSize() / 2.f;
  vertices.clear();
  for (const in::pixel& p : in::cielo(tiempo)) {
    const sf::Vector2f o = esquina + sf::Vector2f(p.p);
    for (const sf::Vector2f d : {sf::Vector2f(0, 0), sf::Vector2f(1, 0), sf::Vector2f(1, 1), sf::Vector2f(0, 1)})
      vertices.append(sf::Vertex(o + d, p.c));
  }
  if (vertices.getVertexCount() > 0) dibuja_en_ventana(vertices);
}

haz_ovni::haz_ovni(sf::Vector2f ovni, float suelo_y, int semiancho) : lienzo(ovni, suelo_y, semiancho) {
  if (!textura.create(unsigned(lienzo.ancho), unsigned(lienzo.alto_total)))
    throw std::runtime_error("No se pudo crear la textura del haz del OVNI");
  textura.update(lienzo.pixeles.data());
  sprite.setTexture(textura, true);
  sprite.setPosition(lienzo.esquina());
}

void haz_ovni::actualiza(float t) {
  if (lienzo.actualiza(t)) textura.update(lienzo.pixeles.data());
}

void haz_ovni::dibuja() { dibuja_en_ventana(sprite); }

paseo_einstein_inicio::paseo_einstein_inicio() : reloj(ahora()), sprite(texturas::einstein_lejos.frente) {}

void paseo_einstein_inicio::dibuja() {
  const in::paso_paseo p = in::paseo((ahora() - reloj).asSeconds());
  if (!p.visible) {
    visible = false;  // gone down the slope: the introduction's wait for him ends
    return;
  }
  const sf::Vector2f donde(p.donde);
  if (p.entera) {
    sprite.setTextureRect(sf::IntRect({0, 0}, sf::Vector2i(texturas::einstein_lejos.frente.getSize())));
    sprite.setPosition(donde);
    dibuja_en_ventana(sprite);
    return;
  }
  if (in::pisada_nueva(ultimo_paso, p.pisada)) {
    ultimo_paso = p.pisada;
    audio::reproduzco_pisada_campo(in::pisada_alterna(p.pisada));
  }
  sprite.setTextureRect({0, 0, 4, 7});
  sprite.setPosition(donde);
  dibuja_en_ventana(sprite);
  for (const in::pierna& q : p.piernas) {
    sprite.setTextureRect(q.cuadro);
    sprite.setPosition(sf::Vector2f(q.donde));
    dibuja_en_ventana(sprite);
  }
}

// --- The notices ---------------------------------------------------------------------------------

namespace {

// The notice painted in view v over the hidden scene, until a key or a click. The elements stay
// hidden: whoever comes next shows them again.
void muestra_aviso(id_vista v) {
  pasos::fin_secuencia fin;
  ESCENA.oculta_elementos();
  vistas::cambio_vista(v);
  vistas::centra_vista();
  ESCENA.dibuja();
  if (procesa_eventos()) espera_tecla_o_clic(sf::Time::Zero);
}

}  // namespace

void advertencia() { muestra_aviso(id_vista::advertencia); }
void critica() { muestra_aviso(id_vista::critica); }

// --- The steps of the introduction ---------------------------------------------------------------

void dibuja_inicio() {
  vistas::centra_vista();
  ESCENA.dibuja();
}

void actualiza_ovni_inicio() {
  if (platillo_inicio != nullptr) platillo_inicio->run();
}

void limpia_inicio() {
  audio::detengo_grillos();
  borra_de_escena(cielo_inicio);
  borra_de_escena(titulo_inicio);
  if (creditos_inicio != nullptr) {
    clic_correo_pulsado = false;
    if (WINDOW.isOpen()) raton::restauro_cursor();
  }
  borra_de_escena(creditos_inicio);
  borra_de_escena(platillo_inicio);
  borra_de_escena(einstein_inicio);
}

bool prepara_inicio() {
  PASO_OVNI_INICIO = actualiza_ovni_inicio;  // the shared wait keeps the UFO's lights going
  limpia_inicio();
  ESCENA.oculta_elementos();
  vistas::cambio_vista(id_vista::inicio);
  dibuja_inicio();
  return procesa_eventos();
}

bool muestra_cielo_inicio() {
  cielo_inicio = new cielo_animado();
  ESCENA.inserta(cielo_inicio, CAPA_CIELO);
  audio::reproduzco_grillos_inicio();
  const sf::Time desde = ahora();
  while (sigue_abierta() && procesa_eventos() && !SALIDA_SOLICITADA) {
    if ((ahora() - desde).asSeconds() >= in::CIELO_S) break;
    dibuja_inicio();
    sf::sleep(sf::milliseconds(10));
  }
  return sigue_abierta();
}

// The UFO flies in on a straight line, its lights running, with no pause between passes.
bool llega_ovni() {
  auto* ovni = new sprite_plus(texturas::ovni);
  platillo_inicio = ovni;
  ovni->set_origen_pie();
  ovni->set_posicion(in::OVNI_SALIDA);
  ovni->modo_animacion = 3;
  ovni->velocidad = in::VELOCIDAD_OVNI;
  ovni->periodo_frame = in::PERIODO_OVNI;
  ovni->usa_camino = false;
  ESCENA.inserta(ovni, CAPA_OVNI_INICIO);
  sf::Time antes = ahora();
  float t = 0.f;
  while (!in::ovni_llegado(t) && WINDOW.isOpen()) {
    if (!procesa_eventos() || SALIDA_SOLICITADA) return false;
    DELTA_TIME = paso_acotado(antes);
    t += DELTA_TIME;
    ovni->set_posicion(in::posicion_ovni(t));
    ovni->run();
    dibuja_inicio();
  }
  return WINDOW.isOpen();
}

namespace {

// Into the beam, the far einstein stands on the ground, or the three prisoners are gone.
void deja_o_se_lleva(uso_haz uso) {
  if (uso == uso_haz::en_inicio) {
    einstein_inicio = new paseo_einstein_inicio();
    ESCENA.inserta(einstein_inicio, CAPA_PASEANTE);
    return;
  }
  for (const id_jugador j : {id_jugador::einstein, id_jugador::melonia, id_jugador::pistacho})
    if (jugador* p = jugadores::busca(j)) p->set_es_visible(false);
}

}  // namespace

bool emite_haz_de_luz(sprite_plus& ovni, uso_haz uso) {
  const in::medidas_haz m = in::medidas(uso, float(texturas::einstein_lejos.frente.getSize().y));
  haz_ovni haz(ovni.get_posicion(), m.suelo_y, m.semiancho);
  pasos::restauracion r;
  r.inserta(haz, m.capa);
  sf::Time antes = ahora();
  float t = 0.f;
  while (t < in::HAZ_S && sigue_abierta()) {
    if (!procesa_eventos() || SALIDA_SOLICITADA) break;
    DELTA_TIME = paso_acotado(antes);
    const float t_antes = t;
    t += DELTA_TIME;
    if (in::cruza(t_antes, t, m.explosion)) audio::reproduzco_efecto(audio::sound_explosion);
    if (in::cruza(t_antes, t, in::DEJA_PASEANTE_S)) deja_o_se_lleva(uso);
    haz.actualiza(t);
    ovni.run();
    if (uso == uso_haz::en_inicio)
      dibuja_inicio();
    else
      ESCENA.dibuja();
  }
  return sigue_abierta();
}

namespace {

// The UFO hovers, its lights running, until the walker has gone down the slope.
bool espera_paseante() {
  sf::Time antes = ahora();
  while (einstein_inicio != nullptr && einstein_inicio->visible) {
    if (!procesa_eventos() || SALIDA_SOLICITADA) return false;
    DELTA_TIME = paso_acotado(antes);
    actualiza_ovni_inicio();
    dibuja_inicio();
    sf::sleep(sf::milliseconds(8));
  }
  return true;
}

// The UFO comes, sets einstein down and waits for him to go; false when cut short.
bool baja_el_paseante() {
  audio::sound_ovni.setLoop(true);
  audio::reproduzco_efecto(audio::sound_ovni);
  if (!llega_ovni()) {
    audio::sound_ovni.stop();
    audio::sound_ovni.setLoop(false);
    return false;
  }
  const bool dejado = emite_haz_de_luz(*platillo_inicio, uso_haz::en_inicio);
  audio::sound_ovni.stop();
  audio::sound_ovni.setLoop(false);
  audio::sound_explosion.stop();
  return dejado && espera_paseante();
}

// Everything before the wait on the credits; false when cut short (nothing left to undo
// but the clean-up).
bool hasta_los_creditos() {
  if (!prepara_inicio() || !muestra_cielo_inicio() || !baja_el_paseante()) return false;
  audio::detengo_grillos();
  audio::musica_1.play();  // whatever the switch says: the start of play settles it
  if (muestra_titulo() && muestra_creditos()) return true;
  audio::musica_1.stop();
  return false;
}

}  // namespace

void inicio() {
  pasos::fin_secuencia fin;
  audio::musica_1.stop();
  const bool entera = hasta_los_creditos();
  if (entera) espera_tecla_o_clic(sf::Time::Zero);
  limpia_inicio();
  if (entera && WINDOW.isOpen()) comienza_juego();
}

}  // namespace animacion
