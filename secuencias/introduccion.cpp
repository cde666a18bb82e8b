// What the introduction shows and when, worked out from time alone.
#include "secuencias/introduccion.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "motor/pasos.hpp"

namespace animacion::introduccion {

namespace {

constexpr float PI = std::numbers::pi_v<float>;

// t is not clamped. For example, from 7 to 35 at t = 0.5 gives 21.
float lerp(float a, float b, float t) { return a + (b - a) * t; }

}  // namespace

// --- Times and places ----------------------------------------------------------------------------

float duracion_vuelo() {
  const sf::Vector2f d = OVNI_LLEGADA - OVNI_SALIDA;
  return std::hypot(d.x, d.y) / VELOCIDAD_OVNI;
}

// This must agree with paseo, whose step count reaches PASOS_PASEO at this same moment; instante
// relies on it to tell when he is gone.
float duracion_paseo() { return PASEO_QUIETO_S + float(PASOS_PASEO) / float(PASOS_POR_S); }

// The third stretch ends when the walker is set down, not when the beam goes out, because his walk
// begins under the beam. The four together therefore last until he has left, the same sum as fuera
// in instante.
const std::array<tramo, 4>& tramos() {
  static const std::array<tramo, 4> t{{{"cielo", CIELO_S},
                                       {"vuelo", duracion_vuelo()},
                                       {"haz hasta dejarlo", DEJA_PASEANTE_S},
                                       {"paseo", duracion_paseo()}}};
  return t;
}

// In the introduction the beam's ground is at the walker's feet: the top of his picture plus its
// height. The ending has a fixed ground and ignores alto_paseante.
medidas_haz medidas(uso_haz uso, float alto_paseante) {
  constexpr int CAPA_HAZ = 1171;
  if (uso == uso_haz::en_final) return {1172.f, 42, 1.2f, CAPA_HAZ};
  return {float(PASEO_INICIO.y) + alto_paseante, 31, 0.55f, CAPA_HAZ};
}

// The interval excludes antes and includes ahora, so consecutive passes catch an instant once,
// however long the pass. For 0.55, the pass from 0.53 to 0.57 is true and the next one, from 0.57,
// is false. An instant of 0 would be missed by a count starting at 0.
bool cruza(float antes, float ahora, float instante) { return antes < instante && ahora >= instante; }

sf::Vector2f posicion_ovni(float t) {
  const float u = unidad(t / duracion_vuelo());
  return OVNI_SALIDA + (OVNI_LLEGADA - OVNI_SALIDA) * u;
}

bool ovni_llegado(float t) { return t >= duracion_vuelo(); }

// --- The sky -------------------------------------------------------------------------------------

const std::array<estrella, 2>& estrellas() {
  // Each pulse is a start and a length within the star's own cycle: the first star shines from 0.4
  // to 0.92 s and from 1.8 to 2.22 s of every 3.5. A pulse running past the cycle's end would be
  // cut off there.
  static const std::array<estrella, 2> e{{
      {{206, 20}, AMARILLO, 3.5f, {{{0.4f, 0.52f}, {1.8f, 0.42f}}}},
      {{289, 94}, CIAN_CLARO, 4.1f, {{{0.94f, 0.51f}, {2.3f, 0.51f}}}},
  }};
  return e;
}

// Half a sine wave: zero at both ends and 1 in the middle. With start 0.4 and length 0.52, a =
// 0.66 gives u = 0.5 and so 1.
float pulso(float a, float inicio, float largo) {
  const float u = (a - inicio) / largo;
  return u > 0.f && u < 1.f ? std::sin(PI * u) : 0.f;
}

float intensidad(const estrella& e, float tiempo) {
  const float a = std::fmod(tiempo, e.ciclo);
  // The strongest pulse wins rather than the sum, which keeps the result within 0 to 1 even if
  // pulses overlap.
  float i = 0.f;
  for (const pulso_estrella& p : e.pulsos) i = std::max(i, pulso(a, p.inicio, p.largo));
  return i;
}

namespace {

void punto(std::vector<pixel>& v, float x, float y, sf::Color c) {
  v.push_back({{int(std::round(x)), int(std::round(y))}, c});
}

}  // namespace

// Five blades a tuft, fanning out from the middle and bending more towards their tips as the
// wind sways them; the wind reaches the tufts on the right a little later.
void hierba(std::vector<pixel>& v, float tiempo) {
  for (const mata& m : MATAS) {
    // The lag is 0.035 radians per pixel, so a tuft 100 pixels further right sways 3.5 / 2.5 = 1.4
    // s later.
    const float w = 2.5f * tiempo - 0.035f * float(m.x);
    const float vaiven = std::sin(w) + 0.35f * std::sin(0.63f * w);
    for (int k = 0; k < 5; ++k) {
      const int n = m.alto - ACORTA_BRIZNA[std::size_t(k)];
      for (int j = 1; j <= n; ++j) {
        // Squaring f keeps the root still: halfway up, a blade has a quarter of the bend at its
        // tip. The loop starts at 1, so a blade of no height is skipped and never divides by zero.
        const float f = float(j) / float(n);
        const long dx = std::lround(f * f * (0.8f * float(k - 2) + 1.8f * vaiven));
        punto(v, float(m.x + 2 * (k - 2)) + float(dx), float(m.y - j), j >= n - 1 ? VERDE_CLARO : VERDE_OSCURO);
      }
    }
  }
}

void estrella_fugaz(std::vector<pixel>& v, float tiempo) {
  const float p = (tiempo - FUGAZ_DESDE_S) / FUGAZ_DURA_S;
  if (p < 0.f || p >= 1.f) return;
  // The tail grows over the first quarter of the flight and shrinks over the last. At p = 0.1 it
  // is 12 * 0.4 = 4.8, rounded to 5, which draws six pixels counting the head.
  const long n = std::lround(12.f * std::min({1.f, 4.f * p, 4.f * (1.f - p)}));
  // The head moves 28 down for 80 across, a slope of 0.35, the same one that lays the tail back
  // along its path.
  const sf::Vector2f cabeza(25.f + 80.f * p, 20.f + 28.f * p);
  for (long i = 0; i <= n; ++i)
    punto(v, cabeza.x - float(i), cabeza.y - 0.35f * float(i), i < 3 ? BLANCO : i < 8 ? CIAN_CLARO : CIAN_OSCURO);
}

void destello_estrella(std::vector<pixel>& v, sf::Vector2i p, float intensidad, sf::Color c) {
  if (intensidad <= 0.12f) return;
  v.push_back({p, BLANCO});
  // The star is 1, 5 or 9 pixels as the intensity passes 0.12, 0.36 and 0.75.
  const int r = intensidad > 0.75f ? 2 : intensidad > 0.36f ? 1 : 0;
  for (int i = 1; i <= r; ++i)
    for (const sf::Vector2i d : {sf::Vector2i(-i, 0), sf::Vector2i(i, 0), sf::Vector2i(0, -i), sf::Vector2i(0, i)})
      v.push_back({p + d, c});
}

std::vector<pixel> cielo(float tiempo) {
  std::vector<pixel> v;
  // Pixels are painted in list order, so the stars come last and lie over anything sharing their
  // place.
  hierba(v, tiempo);
  if (tiempo < CIELO_S) estrella_fugaz(v, tiempo);
  for (const estrella& e : estrellas()) destello_estrella(v, e.p, intensidad(e, tiempo), e.c);
  return v;
}

// --- The beam's picture --------------------------------------------------------------------------

float trama(int x, int y) {
  // An ordered dither: lighting a pixel when its threshold is below a brightness of 0.5 lights 8
  // of every 16. The double remainder keeps the index valid for negative coordinates, -1 becoming
  // 3.
  static constexpr int BAYER[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};
  return float(BAYER[((y % 4) + 4) % 4][((x % 4) + 4) % 4]) / 16.f;
}

// The UFO's point sits at (centro_x, 8) and the ground at row alto + 8, with 8 spare pixels on
// every side for the glows; a semiancho of 31 gives a width of 79. alto is at least 1 because
// dibujo_haz divides by it. Later members are computed from earlier ones, so their declaration
// order in the class matters.
lienzo_haz::lienzo_haz(sf::Vector2f ovni, float suelo_y, int semiancho)
    : alto(std::max(1, int(std::lround(suelo_y - ovni.y)))),
      semiancho(semiancho),
      centro_x(semiancho + 8),
      ancho(2 * centro_x + 1),
      alto_total(alto + 17),
      pixeles(std::size_t(ancho) * std::size_t(alto_total) * 4, 0),
      origen(std::round(ovni.x) - float(centro_x), std::round(ovni.y) - 8.f) {}

sf::Vector2f lienzo_haz::esquina() const { return origen; }

sf::Color lienzo_haz::en(int x, int y) const {
  if (x < 0 || y < 0 || x >= ancho || y >= alto_total) return sf::Color::Transparent;
  const std::size_t i = (std::size_t(y) * std::size_t(ancho) + std::size_t(x)) * 4;
  return {pixeles[i], pixeles[i + 1], pixeles[i + 2], pixeles[i + 3]};
}

// Points outside the canvas are dropped, so the drawing methods may overrun its edges. What is
// written is opaque: the beam looks translucent only through the dither.
void lienzo_haz::punto(int x, int y, sf::Color c) {
  if (x < 0 || y < 0 || x >= ancho || y >= alto_total) return;
  const std::size_t i = (std::size_t(y) * std::size_t(ancho) + std::size_t(x)) * 4;
  pixeles[i] = c.r, pixeles[i + 1] = c.g, pixeles[i + 2] = c.b, pixeles[i + 3] = 255;
}

bool lienzo_haz::actualiza(float t) {
  // The picture changes 20 times a second at most, and false tells the caller that its texture is
  // still current. For example, t = 1.23 is step 24, drawn as 1.2 s.
  const int paso = int(std::floor(20.f * t));
  if (paso == ultimo_paso) return false;
  ultimo_paso = paso;
  const float tq = float(paso) / 20.f;
  // A triangle around 1.22 s, 0.1 s to each side: the steps at 1.15, 1.2, 1.25 and 1.3 give 0.3,
  // 0.8, 0.7 and 0.2.
  const float destello = std::max(0.f, 1.f - std::fabs(tq - 1.22f) / 0.1f);
  std::fill(pixeles.begin(), pixeles.end(), std::uint8_t{0});
  // Each layer overwrites the one before, so the emitter ends up over the beam and the beam over
  // the ground's glow. ultimo_paso is already set, as the beam's dashes read it.
  ilumino_suelo(tq, destello);
  dibujo_haz(tq, destello);
  dibujo_emisor(tq);
  return true;
}

// A dithered glow where the beam meets the ground, a ring of dots running out from it that
// vanish one by one, and sparks at the blast.
void lienzo_haz::ilumino_suelo(float tq, float destello) {
  if (tq < 0.78f) return;
  const float crece = despega((tq - 0.78f) / 0.38f);
  const float apaga = 1.f - suave((tq - 1.76f) / 0.56f);
  const float rx = lerp(7.f, float(semiancho + 4), crece), ry = lerp(2.f, 6.6f, crece);
  const int cx = centro_x, gy = alto + 8;
  for (int y = gy - 7; y <= gy + 7; ++y)
    for (int x = cx - semiancho - 4; x <= cx + semiancho + 4; ++x) {
      const float d = std::hypot(float(x - cx) / rx, float(y - gy) / ry);
      const float b = trama(x, y);
      // d is 0 at the centre of the ellipse and 1 at its rim. Before fading and without the flash,
      // the limit runs from 0.91 to 0.25, lighting about 15 of 16 pixels in the middle and 4 of 16
      // at the rim.
      if (d >= 1.f || b >= apaga * (0.25f + 0.66f * (1.f - d) + 0.48f * destello)) continue;
      sf::Color c = b < 0.8f * apaga * (1.f - d) ? AMARILLO : VERDE_CLARO;
      if (d < 0.28f && destello > 0.35f) c = BLANCO;
      punto(x, y, c);
    }

  const float r = unidad((tq - 0.78f) / 0.4f);
  if (r < 1.f)
    for (int i = 0; i < 48; ++i) {
      // As 5 and 48 share no factor, 5i mod 48 gives each dot a different rank and neighbours
      // vanish at different times. At r = 0.5 the 18 ranks below 18 are gone; the last 12 go
      // together when r reaches 1.
      if (float((5 * i) % 48) < 36.f * r) continue;
      const float a = 2.f * PI * float(i) / 48.f;
      punto(int(std::lround(float(cx) + rx * std::cos(a))), int(std::lround(float(gy) + ry * std::sin(a))),
            i % 3 == 0 ? BLANCO : AMARILLO);
    }

  if (tq > 1.13f && tq < 1.45f) {
    const float s = (tq - 1.13f) / 0.32f;
    // The sparks fly to 7, 13, 19 or 25 pixels, by i mod 4. In the last 15% of their time only
    // every third remains, five of the 14.
    for (int i = 0; i < 14; ++i) {
      if (s >= 0.85f && i % 3 != 0) continue;
      const float a = 2.67f * float(i), dist = float((i % 4) * 6 + 7) * s;
      punto(cx + int(std::lround(dist * std::cos(a))), gy - 4 + int(std::lround(0.75f * dist * std::sin(a))),
            i % 2 == 0 ? BLANCO : AMARILLO);
    }
  }
}

// A thread that reaches down, widens into a swaying dithered cone with a dashed edge and specks
// rising through it, and then thins and goes out.
void lienzo_haz::dibujo_haz(float tq, float destello) {
  if (tq < 0.55f || tq >= 2.08f) return;
  const float apagado = suave((tq - 1.61f) / 0.47f);
  // Fading also shortens the reach, so the beam draws back up towards the UFO while abre narrows
  // it and densidad thins its dots.
  const float alcance = despega((tq - 0.54f) / 0.24f) * (1.f - apagado);
  const float abre = despega((tq - 0.76f) / 0.37f) * (1.f - 0.68f * apagado);
  const float densidad = 1.f - 0.85f * apagado;
  const long largo = std::lround(alcance * float(alto));
  const int cx = centro_x;
  for (long j = 0; j <= largo; ++j) {
    const int y = int(j) + 8;
    const float f = float(j) / float(alto);
    const float xc = float(cx) + 1.1f * f * std::sin(7.f * tq + 3.f * f) * abre;
    // The half width never falls below 0.65, so the division for d is sound even at the tip. Fully
    // open, without the flash and with a semiancho of 31, it is 31.45 at the ground.
    const float hw = 0.65f + f * (0.8f + float(semiancho - 1) * abre + 1.1f * destello);
    // Bright bands: as tq grows, the same phase is found at a smaller f, so they climb towards the
    // UFO.
    const float brillo = std::max(0.f, std::cos(20.f * f + 21.f * tq));
    for (int x = int(std::floor(xc - hw)); x <= int(std::ceil(xc + hw)); ++x) {
      const float d = std::fabs(float(x) - xc) / hw;
      if (d > 1.f) continue;
      // While the thread is very short it is painted solid, since the dither would break it into
      // loose dots.
      if (alcance < 0.06f) {
        punto(x, y, d < 0.52f ? BLANCO : AMARILLO);
        continue;
      }
      const float nucleo = unidad(1.f - 1.8f * d);
      const float b = trama(x, y);
      // Two rows in five are lit along the outer 13% of the width, and the step number shifts them
      // so that the dashes run.
      const bool borde = d > 0.87f && ((y + 3 * ultimo_paso) % 5 + 5) % 5 < 2 && b < densidad;
      if (!borde && b >= densidad * (0.1f + 0.78f * nucleo + 0.18f * brillo + 0.32f * destello)) continue;
      const float v = nucleo * (0.68f + 0.18f * brillo) + 0.32f * destello;
      sf::Color c = d < 0.81f || borde ? AMARILLO : NARANJA;
      if (v > 0.55f * b + 0.42f) c = BLANCO;
      punto(x, y, c);
    }
  }

  if (alcance < 0.25f || apagado >= 0.85f) return;
  for (int i = 0; i < 18; ++i) {
    // Each speck climbs at its own speed, 0.7 to 1.18 beam heights a second, and fmod sends it
    // back to the ground at the top. Before 0.76 s fase can be negative; that places the speck
    // below the ground, where the test on yb drops it.
    const float fase = std::fmod(0.139f * float(i) + (tq - 0.76f) * (0.7f + 0.12f * float(i % 5)), 1.f);
    const int yb = alto - int(std::floor(fase * float(alto)));
    if (yb < 8 || yb >= largo - 4) continue;
    const float amplitud = (1.f - fase) * float(semiancho) * 0.77f * abre;
    punto(cx + int(std::lround(std::sin(2.95f * float(i) + 4.5f * fase) * amplitud)), yb + 8,
          i % 3 == 0 ? AMARILLO : BLANCO);
  }
}

// A four-pointed glow at the UFO's underside, growing in and out around the beam.
void lienzo_haz::dibujo_emisor(float tq) {
  if (tq < 0.24f || tq >= 2.14f) return;
  const float enciende = suave((tq - 0.24f) / 0.3f), apaga = suave((tq - 1.88f) / 0.26f);
  // The radius goes from 1 to 5 and back, within the 8 spare pixels around the UFO's point.
  const int r = int(std::floor(4.1f * enciende * (1.f - apaga))) + 1;
  for (int dy = -r; dy <= r; ++dy)
    for (int dx = -r; dx <= r; ++dx) {
      const float d = std::hypot(float(dx), float(dy));
      if (d < 1.2f) {
        punto(centro_x + dx, dy + 8, BLANCO);
        continue;
      }
      // Off the axes a pixel needs |dx| + |dy| below r, while the axes reach r itself, which makes
      // the points. With r = 5, (2, 2) and (5, 0) are drawn and (2, 3) is not.
      if (d > float(r) || (std::abs(dx) + std::abs(dy) >= r && dx != 0 && dy != 0)) continue;
      punto(centro_x + dx, dy + 8, d < 2.5f ? AMARILLO : NARANJA);
    }
}

// --- The far walker ------------------------------------------------------------------------------

paso_paseo paseo(float s) {
  paso_paseo p;
  // The maximum holds k at 0 while he stands still; from then on each step is one pixel to the
  // left.
  p.k = int(std::floor(float(PASOS_POR_S) * std::max(0.f, s - PASEO_QUIETO_S)));
  if (p.k >= PASOS_PASEO) {
    p.visible = false;
    return p;
  }
  const float k = float(p.k);
  // A short drop as he steps off, then down a slope that steepens after step 38.
  const float caida = 0.19f * k + 0.35f * float(std::max(0, p.k - 38)) + 3.f * suave(k / 16.f);
  p.donde = {PASEO_INICIO.x - p.k, PASEO_INICIO.y + int(std::round(caida))};
  p.entera = p.k == 0;
  if (p.entera) return p;
  // A new footfall number comes every 8 steps: 0 at step 3, 1 at step 11. Earlier steps leave the
  // default.
  if (p.k >= 3) p.pisada = (p.k - 3) / 8;
  for (int i = 0; i < 2; ++i) {
    // The legs run the same cycle of 8 half a turn apart: at step 1 the first is in phase 1,
    // lifted a pixel, and the second in phase 5, on the ground.
    const int fase = (p.k + 4 * i) % 8;
    const int alza = fase == 1 || fase == 2 ? 1 : 0;
    p.piernas[std::size_t(i)] = {{i + 1, 7, 1, 3},
                                 {p.donde.x + 1 + i + DESPLAZA_PIERNA[std::size_t(fase)], p.donde.y + 7 - alza}};
  }
  return p;
}

// Many passes draw the same footfall, so comparing with the last number sounds it once; a negative
// number is no footfall.
bool pisada_nueva(int ultima, int ahora) { return ahora >= 0 && ahora != ultima; }

// --- The whole introduction at a glance ----------------------------------------------------------

momento instante(float T) {
  momento m;
  // The walker's time starts at deja, inside the beam's own, so between deja and fin_haz both are
  // shown and the phase stays haz.
  const float vuelo = CIELO_S, haz = vuelo + duracion_vuelo(), deja = haz + DEJA_PASEANTE_S;
  const float fin_haz = haz + HAZ_S, fuera = deja + duracion_paseo();
  if (T < vuelo) return m;
  m.hay_ovni = true;
  m.ovni = posicion_ovni(T - vuelo);
  m.en = fase::vuelo;
  if (T < haz) return m;
  m.en = fase::haz;
  if (T < fin_haz) m.t_haz = T - haz;
  // Only the blast's time is wanted here, and it does not depend on the walker's height, so 0 will
  // do.
  m.explosion_sonada = T - haz >= medidas(uso_haz::en_inicio, 0.f).explosion;
  if (T < deja) return m;
  m.hay_paseante = true;
  m.paseante = paseo(T - deja);
  if (T >= fin_haz) m.en = fase::paseo;
  if (T >= fuera) {
    m.en = fase::fuera;
    m.hay_paseante = false;
  }
  return m;
}

}  // namespace animacion::introduccion
