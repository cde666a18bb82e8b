// The boarding call (the celebration tune, the three stepping apart while the camera zooms to
// the UFO stop, then their walk to it) and the ending (the UFO flies in, the three look up, its
// beam takes them away and it flies off).
#include <SFML/System/Sleep.hpp>
#include <algorithm>
#include <cmath>

#include "motor/audio.hpp"
#include "motor/escena.hpp"
#include "motor/espera.hpp"
#include "motor/globales.hpp"
#include "motor/pasos.hpp"
#include "motor/sprite.hpp"
#include "motor/texturas.hpp"
#include "motor/video.hpp"
#include "motor/vistas.hpp"
#include "secuencias/animacion.hpp"
#include "secuencias/embarque.hpp"
#include "secuencias/introduccion.hpp"

namespace animacion {

using namespace embarque;

namespace {

// The sequences' clock, read once a pass: the time since a start, and capped steps.
class reloj_final {
 public:
  // Reads the clock: the step since the last reading, capped.
  float paso(float tope = PASO_MAXIMO_S) {
    const sf::Time ya = RELOJ_FINAL();
    const float dt = std::min(tope, (ya - ultima).asSeconds());
    ultima = ya;
    return dt;
  }
  // Seconds from the start to the last reading, or to a fresh one.
  float leido() const { return (ultima - inicio).asSeconds(); }
  float segundos() const { return (RELOJ_FINAL() - inicio).asSeconds(); }
  // Seconds from the last reading back to a mark, and the mark put there.
  float desde_marca() const { return (ultima - marca).asSeconds(); }
  void marca_ahora() { marca = ultima; }

 private:
  sf::Time inicio = RELOJ_FINAL(), ultima = inicio, marca = inicio;
};

using trio = std::array<jugador*, 3>;

// The three of the walk, in its order; false when one of them is missing.
bool busca_los_tres(trio& j) {
  for (std::size_t i = 0; i < j.size(); ++i) j[i] = jugadores::busca(RECORRIDOS[i].jugador);
  return std::all_of(j.begin(), j.end(), [](const jugador* p) { return p != nullptr; });
}

void a_su_capa(jugador& j) {
  const int pie = int(j.sprite->pie_y());
  if (j.capa != pie) ESCENA.cambia_de_capa(&j, pie);
}

// One pass of stepping apart: whoever is not yet where it should be at s seconds steps there.
void separa(const trio& j, const std::array<float, 3>& d, const std::array<sf::Vector2f, 3>& desde, float s) {
  for (std::size_t i = 0; i < j.size(); ++i) {
    if (d[i] == 0.f) continue;
    sprite_plus& sp = *j[i]->sprite;
    const paso_lateral p = paso_separacion(desde[i].x, d[i], s);
    if (sp.get_x() == p.x) continue;
    if (d[i] < 0.f)
      sp.set_vista_izquierda();
    else
      sp.set_vista_derecha();
    sp.set_frame_inicial(p.frame);
    sp.set_posicion(p.x, desde[i].y);
    if (p.llegado) sp.set_vista_frente();
  }
}

// The tune plays while the three step apart and the camera zooms to the stop and back; false
// when cut short, with the camera and the tune put back.
bool celebracion(const trio& j, const sf::View& base) {
  std::array<sf::FloatRect, 3> cajas;
  std::array<sf::Vector2f, 3> desde;
  for (std::size_t i = 0; i < j.size(); ++i) {
    cajas[i] = j[i]->sprite->sprite.getGlobalBounds();
    desde[i] = j[i]->sprite->get_posicion();
  }
  const banda b = banda_separacion(cajas, base, LIMITE_MINIMO_X, LIMITE_MAX_X);
  const std::array<float, 3> d = separacion_embarque(cajas, b.izquierda, b.derecha);
  const float separacion = duracion_separacion(d);

  audio::ajusto_volumen_grillos(VOLUMEN_GRILLOS_FIESTA);
  audio::reproduzco_grillos();
  audio::sound_celebracion.setLoop(false);
  audio::sound_celebracion.setVolume(100.f);
  audio::reproduzco_efecto(audio::sound_celebracion);
  const reloj_final reloj;
  while (true) {
    const float s = reloj.segundos();
    const std::optional<float> musica = POSICION_CELEBRACION();
    if (!sigue_celebracion(musica.has_value(), s, separacion)) break;
    if (!pasos::sigue()) {
      VISTA_JUEGO = base;
      audio::sound_celebracion.stop();
      return false;
    }
    separa(j, d, desde, s);
    VISTA_JUEGO = vista_aviso_parada(base, musica.value_or(0.f));
    ESCENA.dibuja();
    sf::sleep(sf::milliseconds(ESPERA_MS));
  }
  VISTA_JUEGO = base;
  return true;
}

// The three walk one after the other to their places at the stop; false when cut short, with
// every walk that had begun stopped and back on the walkable mask.
bool paseo(const trio& j) {
  std::array<recorrido, 3> r = RECORRIDOS;
  std::array<bool, 3> llegado{};
  const auto corta = [&] {
    audio::sound_celebracion.stop();
    for (std::size_t i = 0; i < r.size(); ++i) {
      if (!r[i].iniciado) continue;
      j[i]->sprite->usa_camino = true;
      j[i]->sprite->moviendo_a_xy = false;
    }
    return false;
  };
  reloj_final reloj;  // the walk's, and the footsteps' mark
  bool alterna = false, alguien_anda = true;
  RELOJ.restart();
  while (alguien_anda) {
    if (!pasos::sigue()) return corta();
    DELTA_TIME = reloj.paso();
    const float t = reloj.leido();
    bool se_movio = false;
    alguien_anda = false;
    for (std::size_t i = 0; i < r.size(); ++i) {
      sprite_plus& sp = *j[i]->sprite;
      if (sale(r[i], t)) {
        r[i].iniciado = true;
        sp.usa_camino = false;
        sp.muevo(r[i].destino);
      }
      if (r[i].iniciado && !llegado[i]) {
        const sf::Vector2f antes = sp.get_posicion();
        sp.muevo_a_xy();
        se_movio = se_movio || sp.get_posicion() != antes;
        a_su_capa(*j[i]);
        // A straight walk may stop short of its end: it has arrived all the same.
        if (!sp.moviendo_a_xy) {
          llegado[i] = true;
          sp.usa_camino = true;
          sp.set_vista_frente();
        }
      }
      alguien_anda = alguien_anda || !llegado[i];
    }
    if (toca_pisada(se_movio, reloj.desde_marca() * 1000.f)) {
      audio::reproduzco_pisada_campo(alterna);
      alterna = !alterna;
      reloj.marca_ahora();
    }
    j[0]->sprite->set_vista();
    ESCENA.dibuja();
    sf::sleep(sf::milliseconds(ESPERA_MS));
  }
  return true;
}

}  // namespace

bool aviso_embarque() {
  pasos::fin_secuencia fin;
  trio j{};
  if (!busca_los_tres(j)) return sigue_abierta();
  for (jugador* p : j) a_su_capa(*p);
  j[0]->sprite->set_vista();
  const sf::View base = VISTA_JUEGO;
  if (!celebracion(j, base)) return false;
  audio::ajusto_volumen_grillos(VOLUMEN_GRILLOS_PASEO);
  // The tune is left to finish by itself.
  return paseo(j) && sigue_abierta();
}

namespace {

// The three look up at the UFO once it is in sight, one after the other, towards it.
void miran_al_ovni(const sprite_plus& ovni, float segundos) {
  for (int i = 0; i < 3; ++i) {
    jugador* p = jugadores::busca(RECORRIDOS[std::size_t(i)].jugador);
    if (p == nullptr) continue;
    sprite_plus& sp = *p->sprite;
    const auto cuadro = cuadro_mirada(i, segundos, p->disfrazado, ovni.get_x() < sp.get_x());
    if (!cuadro) continue;
    sp.sprite.setTexture(texturas::mirada_ovni.frente);
    sp.sprite.setTextureRect(*cuadro);
  }
}

// Passes of the UFO's flight until it has arrived, the time step capped; cada runs after each
// step. False when the window was closed (an exit request alone does not stop it).
bool vuela(sprite_plus& ovni, sf::Vector2f hasta, const std::function<void()>& cada) {
  ovni.muevo(hasta);
  reloj_final reloj;
  RELOJ.restart();
  while (ovni.moviendo_a_xy && WINDOW.isOpen()) {
    if (!procesa_eventos()) return false;
    DELTA_TIME = reloj.paso();
    ovni.muevo_a_xy();
    if (cada) cada();
    ESCENA.dibuja();
  }
  return WINDOW.isOpen();
}

}  // namespace

void final() {
  sprite_plus ovni(texturas::ovni);
  pasos::fin_secuencia fin;  // after the UFO, so that it takes the UFO out before it goes
  audio::ajusto_volumen_grillos(VOLUMEN_GRILLOS_FINAL);
  audio::sound_ovni.setLoop(true);
  audio::reproduzco_efecto(audio::sound_ovni);
  fin.al_salir([] {
    audio::sound_ovni.stop();
    audio::sound_ovni.setLoop(false);
  });
  ovni.set_origen_pie();
  ovni.set_posicion(OVNI_FUERA);
  ovni.modo_animacion = 3;
  ovni.velocidad = VELOCIDAD_OVNI;
  ovni.periodo_frame = PERIODO_OVNI;
  ovni.usa_camino = false;
  fin.inserta(ovni, CAPA_OVNI);

  const sf::FloatRect visible(VISTA_JUEGO.getCenter() - VISTA_JUEGO.getSize() / 2.f, VISTA_JUEGO.getSize());
  float mirada = 0.f;
  const auto mira = [&] {
    if (!ovni.sprite.getGlobalBounds().intersects(visible)) return;
    mirada += DELTA_TIME;
    miran_al_ovni(ovni, mirada);
  };
  if (!vuela(ovni, OVNI_PARADA, mira)) return;
  if (!emite_haz_de_luz(ovni, uso_haz::en_final)) {
    audio::sound_explosion.stop();
    return;
  }
  if (!vuela(ovni, OVNI_FUERA, nullptr)) return;
  audio::sound_ovni.stop();
  ESCENA.elimina(&ovni);
  // The empty stop for a moment.
  ESCENA.dibuja();
  const reloj_final quieto;
  while (quieto.segundos() < QUIETO_S) {
    if (!procesa_eventos()) return;
    ESCENA.dibuja();
    sf::sleep(sf::milliseconds(ESPERA_MS));
  }
  audio::actualizo();
}

}  // namespace animacion
