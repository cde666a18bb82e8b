// The looks out of melonia's cell window: the mirror held to the grating with the camera
// diving down the outside wall, and the magnet lowered on the rope to fish the screwdriver up.
// Both move the game camera themselves and keep the game clock running.
#include "secuencias/vistas_ventana.hpp"

#include <SFML/Graphics/View.hpp>
#include <algorithm>
#include <optional>

#include "interfaz/cortinas.hpp"
#include "motor/audio.hpp"
#include "motor/cronometro.hpp"
#include "motor/espera.hpp"
#include "motor/globales.hpp"
#include "motor/sprite.hpp"
#include "motor/texturas.hpp"
#include "motor/video.hpp"
#include "motor/vistas.hpp"
#include "mundo/articulos.hpp"
#include "secuencias/acciones.hpp"

namespace animacion {

namespace vistas_ventana {

std::function<float()> PASO_DE_TIEMPO;

int fila_espejo(id_jugador quien) { return quien == id_jugador::melonia ? 1 : 0; }

float en_la_pared(float y) { return std::clamp(y, Y_ARRIBA, Y_ABAJO); }

float y_inmersion(float t) { return en_la_pared(Y_ARRIBA + (Y_ABAJO - Y_ARRIBA) * std::min(t / SEGUNDOS_INMERSION, 1.f)); }

float volumen_viento(float t) {
  return 80.f * std::clamp(std::min(t / 0.25f, (SEGUNDOS_INMERSION - t) / 0.6f), 0.f, 1.f);
}

float y_iman(fase_iman f, float t) {
  if (f == fase_iman::baja) return y_inmersion(t);
  // Climbing back faster than the view is tall: the clamp stops it at the window.
  return en_la_pared(Y_ABAJO - 300.f * std::min(t / SEGUNDOS_SUBIDA, 1.f));
}

int cuadros_cuerda(unsigned ancho_textura) { return int(ancho_textura) / ANCHO_CUERDA; }

float tope_fase(fase_iman f, int cuadros) {
  const float camara = f == fase_iman::baja ? SEGUNDOS_BAJADA : SEGUNDOS_SUBIDA;
  return std::max(camara, float(std::max(cuadros, 0)) * PERIODO_CUERDA + 1.f);
}

bool fase_acabada(fase_iman f, float t, int cuadros, bool cuerda_terminada) {
  return cuerda_terminada || t >= tope_fase(f, cuadros);
}

}  // namespace vistas_ventana

namespace {

using namespace vistas_ventana;

float paso_de_tiempo() {
  const float dt = PASO_DE_TIEMPO ? PASO_DE_TIEMPO() : RELOJ.restart().asSeconds();
  DELTA_TIME = dt;
  return dt;
}

void camara_en(float y) {
  VISTA_JUEGO.setCenter(X_CAMARA, y);
}

// Stops the rope's sound however the magnet view ends.
struct fin_sonido_cuerda {
  fin_sonido_cuerda() = default;
  fin_sonido_cuerda(const fin_sonido_cuerda&) = delete;
  fin_sonido_cuerda& operator=(const fin_sonido_cuerda&) = delete;
  ~fin_sonido_cuerda() { audio::detengo_cuerda(); }
};

// A rope picture played once, at the window's foot, for the sequence's length.
class cuerda {
 public:
  explicit cuerda(const struct_textura& t) : s(t), cuadros(cuadros_cuerda(t.frente.getSize().x)) {
    s.set_origen_0();
    s.set_posicion(POS_CUERDA);
    s.modo_animacion = 1;
    s.periodo_frame = PERIODO_CUERDA;
    s.set_frame_inicial(0);
    ESCENA.inserta(&s, 3);
  }
  ~cuerda() { ESCENA.elimina(&s); }
  cuerda(const cuerda&) = delete;
  cuerda& operator=(const cuerda&) = delete;

  void run() { s.run(); }
  bool terminada() const { return s.animacion_terminada; }

  sprite_plus s;
  const int cuadros;
};

}  // namespace

void miro_abajo_con_espejo() {
  WINDOW.setMouseCursorVisible(true);
  audio::sonido_viento_espejo.setVolume(0.f);
  audio::sonido_viento_espejo.setLoop(true);  // the air loop is shorter than the dive
  audio::reproduzco_efecto(audio::sonido_viento_espejo);
  RELOJ.restart();
  float t = 0.f;
  while (t < SEGUNDOS_INMERSION && pasos::sigue()) {
    t += paso_de_tiempo();
    audio::sonido_viento_espejo.setVolume(volumen_viento(t));
    camara_en(y_inmersion(t));
    crono_juego::crono.run();
    ESCENA.dibuja();
  }
  audio::sonido_viento_espejo.stop();
  audio::sonido_viento_espejo.setLoop(false);
  if (sigue_abierta()) espera_tecla_o_clic(sf::Time::Zero);
  RELOJ.restart();
}

void ver_vista_espejo(jugador& j) {
  if (j.sprite == nullptr) return;
  pasos::fin_secuencia fin;
  sf::Sprite& figura = j.sprite->sprite;
  fin.guarda(figura);
  const sf::View camara = VISTA_JUEGO;
  figura.setTexture(texturas::personajes_espejo_reja);
  figura.setOrigin(ORIGEN_ESPEJO);
  const int fila = fila_espejo(j.id);
  const auto pon = [&](std::size_t, const pose& p) {
    figura.setTextureRect({ANCHO_ESPEJO * p.frame, ALTO_ESPEJO * fila, ANCHO_ESPEJO, ALTO_ESPEJO});
  };
  pasos::pasada cada_pose;
  cada_pose.dibuja_cada_pose = true;
  if (!pasos::recorre_poses(TABLA_SUBE_ESPEJO, pon, cada_pose)) return;
  cortina::cierro(false);
  if (sigue_abierta()) miro_abajo_con_espejo();
  VISTA_JUEGO = camara;
  pasos::recorre_poses(TABLA_BAJA_ESPEJO, pon, cada_pose);
}

void ver_vista_iman_cuerda() {
  fin_sonido_cuerda sin_cuerda;
  std::optional<cuerda> baja;
  std::optional<cuerda> sube;
  // After the wipe, which runs the scene: the rope starts going down as the view opens.
  cortina::cierro(true);
  baja.emplace(texturas::bajo_iman);
  WINDOW.setMouseCursorVisible(true);
  audio::reproduzco_cuerda();
  RELOJ.restart();
  float t = 0.f;
  // An exit request alone lets the view play on: only the window closing ends it early.
  while (procesa_eventos()) {
    t += paso_de_tiempo();
    if (baja) {
      camara_en(y_iman(fase_iman::baja, t));
      baja->run();
      if (fase_acabada(fase_iman::baja, t, baja->cuadros, baja->terminada())) {
        audio::reproduzco_enganche_iman();
        t = 0.f;
        if (articulo* d = articulos::busca(id_articulo::destornillador)) d->set_es_visible(false);
        baja.reset();
        sube.emplace(texturas::subo_destornillador);
      }
    } else {
      camara_en(y_iman(fase_iman::sube, t));
      sube->run();
      if (fase_acabada(fase_iman::sube, t, sube->cuadros, sube->terminada())) {
        audio::detengo_cuerda();
        espera_tecla_o_clic(sf::Time::Zero);
        sube.reset();
        vistas::cambio_vista(id_vista::celda_melonia);
        vistas::centra_vista();
        RELOJ.restart();
        return;
      }
    }
    crono_juego::crono.run();
    ESCENA.dibuja();
  }
}

}  // namespace animacion
