// The decisions of the boarding call and the ending.
#include "secuencias/embarque.hpp"

#include <SFML/System/Clock.hpp>
#include <algorithm>
#include <cmath>

#include "motor/audio.hpp"
#include "motor/pasos.hpp"
#include "motor/vistas.hpp"

namespace animacion {

namespace {

// A rectangle is free when it meets none of the placed ones but its own.
bool libre(const std::array<sf::FloatRect, 3>& r, const std::array<bool, 3>& colocado, std::size_t i,
           const sf::FloatRect& caja) {
  // Edges that only touch don't count as meeting, since SFML's intersects needs a shared area.
  for (std::size_t j = 0; j < r.size(); ++j)
    if (j != i && colocado[j] && caja.intersects(r[j])) return false;
  return true;
}

// The smallest shift that puts i 2 px clear beside one of the placed ones, inside the band
// and free; earlier candidates win ties, and none leaves it where it is.
float mejor_hueco(const std::array<sf::FloatRect, 3>& r, const std::array<bool, 3>& colocado, std::size_t i,
                  float izquierda, float derecha) {
  const sf::FloatRect& propia = r[i];
  // Starts above any shift that could bring a rectangle touching the band inside it, so the first
  // valid candidate always wins over it.
  float mejor = (derecha - izquierda) + propia.width, desplazamiento = 0.f;
  for (std::size_t j = 0; j < r.size(); ++j) {
    if (!colocado[j]) continue;
    // Two candidates per placed rectangle, left and right of it. With widths of 20 and lefts 100
    // (placed) and 110 (own), they are 78 and 122, and 122 wins with a shift of +12.
    for (const float borde : {r[j].left - propia.width - 2.f, r[j].left + r[j].width + 2.f}) {
      const float mueve = std::fabs(borde - propia.left);
      if (borde < izquierda || borde + propia.width > derecha || mueve >= mejor) continue;
      if (!libre(r, colocado, i, {borde, propia.top, propia.width, propia.height})) continue;
      mejor = mueve;
      desplazamiento = borde - propia.left;
    }
  }
  return desplazamiento;
}

// v clamped between the two bounds, whichever order they come in.
float entre(float v, float a, float b) { return std::clamp(v, std::min(a, b), std::max(a, b)); }

}  // namespace

// Returns the x shift of each rectangle, in the order given; those already clear get 0. Heights
// never change.
std::array<float, 3> separacion_embarque(const std::array<sf::FloatRect, 3>& rects, float izquierda, float derecha) {
  std::array<sf::FloatRect, 3> r = rects;
  std::array<bool, 3> colocado{};
  std::array<float, 3> desplazamientos{};
  // The flags are read while being filled, so each rectangle is tested only against earlier ones
  // that kept their place. One that overlaps stays unplaced and blocks nobody in this pass.
  for (std::size_t i = 0; i < r.size(); ++i) colocado[i] = libre(r, colocado, i, r[i]);
  for (std::size_t i = 0; i < r.size(); ++i) {
    if (colocado[i]) continue;
    desplazamientos[i] = mejor_hueco(r, colocado, i, izquierda, derecha);
    r[i].left += desplazamientos[i];
    // Marked even when no gap was found and the shift is 0, so the remaining ones still keep clear
    // of it.
    colocado[i] = true;
  }
  return desplazamientos;
}

sf::View vista_aviso_parada(const sf::View& base, float segundos) {
  return embarque::vista_aviso_parada(
      base, segundos,
      {LIMITE_MINIMO_X, LIMITE_MINIMO_Y, LIMITE_MAX_X - LIMITE_MINIMO_X,
       LIMITE_MAX_Y - LIMITE_MINIMO_Y});
}

namespace embarque {

// A rise from ZOOM_ENTRA_S multiplied by a fall from ZOOM_SALE_S, each lasting ZOOM_DURA_S.
float acercamiento(float s) {
  return suave((s - ZOOM_ENTRA_S) / ZOOM_DURA_S) * (1.f - suave((s - ZOOM_SALE_S) / ZOOM_DURA_S));
}

sf::View vista_aviso_parada(const sf::View& base, float segundos, const sf::FloatRect& limites) {
  const float z = acercamiento(segundos);
  // Without zoom the base view goes back untouched, sparing it the rounding and clamping below.
  if (z == 0.f) return base;
  sf::View v = base;
  const sf::Vector2f tam = base.getSize() * (1.f - REDUCCION_ZOOM * z);
  const sf::Vector2f centro = base.getCenter() + (OBJETIVO_ZOOM - base.getCenter()) * z;
  const sf::Vector2f medio = tam / 2.f;
  v.setSize(tam);
  // The centre stays half a view inside the limits. If the view is larger than them the two bounds
  // cross, which std::clamp alone doesn't allow; entre puts them in order.
  v.setCenter(entre(std::round(centro.x), limites.left + medio.x, limites.left + limites.width - medio.x),
              entre(std::round(centro.y), limites.top + medio.y, limites.top + limites.height - medio.y));
  return v;
}

// Uses the width seen by the camera only if all three rectangles fit in it; one sticking out
// widens the band to min_x and max_x for all.
banda banda_separacion(const std::array<sf::FloatRect, 3>& rects, const sf::View& base, float min_x, float max_x) {
  const float izquierda = base.getCenter().x - base.getSize().x / 2.f;
  const float derecha = base.getCenter().x + base.getSize().x / 2.f;
  const bool dentro = std::all_of(rects.begin(), rects.end(), [&](const sf::FloatRect& r) {
    return r.left >= izquierda && r.left + r.width <= derecha;
  });
  if (dentro) return {izquierda, derecha};
  return {min_x, max_x};
}

float duracion_separacion(const std::array<float, 3>& d) {
  float mayor = 0.f;
  for (const float x : d) mayor = std::max(mayor, std::fabs(x));
  return mayor / VELOCIDAD_SEPARACION;
}

// The distance is capped at the full shift, so a late pass can't overshoot, and copysign gives it
// d's direction. A zero shift is finished at once.
paso_lateral paso_separacion(float x0, float d, float segundos) {
  const float largo = std::fabs(d);
  const float m = std::min(largo, std::round(segundos * VELOCIDAD_SEPARACION));
  const unsigned frame = unsigned(std::floor(m / float(PIXELES_POR_PASO))) % 3u;
  return {x0 + std::copysign(m, d), frame, m >= largo};
}

bool sigue_celebracion(bool suena_la_musica, float segundos, float duracion) {
  return suena_la_musica || segundos < duracion;
}

bool sale(const recorrido& r, float segundos) { return !r.iniciado && segundos >= r.retraso; }

bool toca_pisada(bool alguien_se_movio, float ms) { return alguien_se_movio && ms >= float(PISADA_MS); }

// The walk lasts until the last arrival, counting each one's delay. Starting points must follow
// the order of RECORRIDOS, and velocidad must not be zero.
float duracion_paseo(const std::array<sf::Vector2f, 3>& desde, float velocidad) {
  float fin = 0.f;
  for (std::size_t i = 0; i < desde.size(); ++i) {
    const sf::Vector2f d = RECORRIDOS[i].destino - desde[i];
    fin = std::max(fin, RECORRIDOS[i].retraso + std::hypot(d.x, d.y) / velocidad);
  }
  return fin;
}

sf::Vector2f posicion_ovni(sf::Vector2f desde, sf::Vector2f hasta, float t) {
  const sf::Vector2f d = hasta - desde;
  const float largo = std::hypot(d.x, d.y);
  // With both ends equal there is no distance to divide by.
  if (largo <= 0.f) return hasta;
  return desde + d * unidad(VELOCIDAD_OVNI * t / largo);
}

float duracion_vuelo() {
  const sf::Vector2f d = OVNI_PARADA - OVNI_FUERA;
  return std::hypot(d.x, d.y) / VELOCIDAD_OVNI;
}

std::array<tramo, 4> tramos_final() {
  return {{{"llegada", duracion_vuelo()}, {"haz", HAZ_S}, {"salida", duracion_vuelo()}, {"quieto", QUIETO_S}}};
}

std::optional<sf::IntRect> cuadro_mirada(int i, float segundos, bool disfrazado, bool ovni_a_la_izquierda) {
  // Each figure starts RETRASO_MIRADA_S after the previous one and has no frame until then;
  // afterwards it holds the last frame.
  const float u = segundos - RETRASO_MIRADA_S * float(i);
  if (u <= 0.f) return std::nullopt;
  const int frame = std::min(ULTIMO_CUADRO_MIRADA, int(std::floor(u / CUADRO_MIRADA_S)));
  // Row 3 holds the disguised look of the first figure.
  const int fila = i == 0 && disfrazado ? 3 : i;
  // A negative width mirrors the cell, so left must be its right edge: frame 2 starts at 3 *
  // ANCHO_MIRADA and reads backwards.
  if (ovni_a_la_izquierda) return sf::IntRect(ANCHO_MIRADA * (frame + 1), ALTO_MIRADA * fila, -ANCHO_MIRADA, ALTO_MIRADA);
  return sf::IntRect(ANCHO_MIRADA * frame, ALTO_MIRADA * fila, ANCHO_MIRADA, ALTO_MIRADA);
}

namespace {

sf::Time ahora_por_defecto() {
  // Created on the first call, so times count from that call.
  static const sf::Clock reloj;
  return reloj.getElapsedTime();
}

std::optional<float> posicion_de_la_musica() {
  // A paused sound still gives its position.
  if (audio::sound_celebracion.getStatus() == sf::Sound::Stopped) return std::nullopt;
  return audio::sound_celebracion.getPlayingOffset().asSeconds();
}

}  // namespace

std::function<sf::Time()> RELOJ_FINAL = ahora_por_defecto;
std::function<std::optional<float>()> POSICION_CELEBRACION = posicion_de_la_musica;

}  // namespace embarque
}  // namespace animacion
