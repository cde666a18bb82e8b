// Sheets of whole-body actions: digging, falling down the well, bursting, and the drops of the
// burst hitting the screen.
#include <algorithm>
#include <array>
#include <cmath>

#include "herramientas/genera/personajes/acciones.hpp"
#include "herramientas/genera/personajes/utileria.hpp"

namespace genera::acciones {

namespace {

using namespace paleta;
using figuras::tipo_boca;
using figuras::tipo_ojos;
constexpr float PI = 3.14159265f;

float mezcla(float a, float b, float t) { return a + (b - a) * t; }

// The canvas scaled about an anchor point, nearest neighbour (squashing, swelling).
lienzo escalado(const lienzo& origen, float sx, float sy, punto ancla) {
  lienzo r(static_cast<unsigned>(origen.ancho()), static_cast<unsigned>(origen.alto()));
  for (int y = 0; y < r.alto(); ++y)
    for (int x = 0; x < r.ancho(); ++x) {
      const int ox = ancla.x + static_cast<int>(std::floor((static_cast<float>(x - ancla.x) + 0.5f) / sx));
      const int oy = ancla.y + static_cast<int>(std::floor((static_cast<float>(y - ancla.y) + 0.5f) / sy));
      r.punto(x, y, origen.lee(ox, oy));
    }
  return r;
}

}  // namespace

// ---- digging ----

// One shovel cycle in 24 columns, facing right: the stroke bites the heap at phase 0.42, where
// the clods fly from (66, 62). Keyframes of the blade's tip and the grip, the lean and crouch.
namespace {

struct fase_pala {
  float fase;
  punto filo, mango;
  int inclina, baja;
};
constexpr std::array<fase_pala, 7> PALADA{{{0.00f, {50, 65}, {34, 39}, 2, 2},
                                           {0.12f, {44, 20}, {33, 42}, 0, 1},
                                           {0.25f, {20, 19}, {34, 37}, -1, 0},
                                           {0.42f, {64, 61}, {43, 42}, 7, 5},
                                           {0.60f, {59, 52}, {39, 36}, 4, 3},
                                           {0.80f, {53, 63}, {36, 39}, 3, 2},
                                           {1.00f, {50, 65}, {34, 39}, 2, 2}}};

}  // namespace

void excavan(lienzo& l, int columna, int fila) {
  constexpr punto PIE{27, 66};
  const float f = static_cast<float>(columna) / 24.f;
  std::size_t k = 0;
  while (k + 2 < PALADA.size() && PALADA[k + 1].fase <= f) ++k;
  const fase_pala &a = PALADA[k], &b = PALADA[k + 1];
  const float t = (f - a.fase) / (b.fase - a.fase);
  const auto entre = [t](punto p, punto q) {
    return punto{static_cast<int>(std::lround(mezcla(static_cast<float>(p.x), static_cast<float>(q.x), t))),
                 static_cast<int>(std::lround(mezcla(static_cast<float>(p.y), static_cast<float>(q.y), t)))};
  };
  const punto filo = entre(a.filo, b.filo), mango = entre(a.mango, b.mango);
  const punto media{mango.x + (filo.x - mango.x) * 2 / 5, mango.y + (filo.y - mango.y) * 2 / 5};
  const int inclina = static_cast<int>(std::lround(mezcla(static_cast<float>(a.inclina), static_cast<float>(b.inclina), t)));
  const int baja = static_cast<int>(std::lround(mezcla(static_cast<float>(a.baja), static_cast<float>(b.baja), t)));
  const personaje quien = fila == 0 ? personaje::melonia : personaje::pistacho;
  postura p = pose(lado::derecha, 5, inclina, baja);
  p.pie_lejos.dx = -5;
  p.cara.enfado = f > 0.3f && f < 0.5f;
  const bool detras = filo.x < PIE.x;  // raised behind the back, the shovel is behind the body
  if (detras) utileria::pala(l, mango, media, filo);
  figura(l, PIE, quien, p, media, mango);
  if (!detras) utileria::pala(l, mango, media, filo);
}

// ---- falling down the well ----

// Columns: standing, startled, four frames of flailing, six of the accordion landing.
void caida_pozo(lienzo& l, int columna, int fila) {
  constexpr punto PIE{36, 64};
  const personaje quien = FILAS[fila];
  postura p = pose(lado::frente);
  if (columna == 1) {
    p.cara = {.ojos = tipo_ojos::abiertos_del_todo, .boca = tipo_boca::abierta};
    p.brazo_cerca = {150, 0.9f, 2};
    p.brazo_lejos = {150, 0.9f, 2};
    p.pie_cerca = {2, 2};
    p.pie_lejos = {2, 0};
  } else if (columna >= 2 && columna <= 5) {
    const float a = 2 * PI * static_cast<float>(columna - 2) / 4.f;
    p.cara = {.ojos = tipo_ojos::abiertos_del_todo, .boca = tipo_boca::grito};
    p.brazo_cerca = {130.f + 40.f * std::sin(a), 0.9f, 3.f + 2.f * std::cos(a)};
    p.brazo_lejos = {130.f - 40.f * std::sin(a), 0.9f, 3.f - 2.f * std::cos(a)};
    p.pie_cerca = {2 + static_cast<int>(std::lround(2 * std::cos(a))), 3 + static_cast<int>(std::lround(3 * std::sin(a)))};
    p.pie_lejos = {2 - static_cast<int>(std::lround(2 * std::cos(a))), 3 - static_cast<int>(std::lround(3 * std::sin(a)))};
  } else if (columna >= 6) {
    p.cara = {.ojos = tipo_ojos::cerrados, .boca = columna < 9 ? tipo_boca::grito : tipo_boca::abierta};
  }
  if (columna < 6) {
    figura(l, PIE, quien, p);
    return;
  }
  // The accordion: squashed flat on landing, bouncing back taller, settling, dazed.
  static constexpr std::array<float, 6> ALTO{0.62f, 0.5f, 1.12f, 0.75f, 0.93f, 1.0f};
  const float sy = ALTO[static_cast<std::size_t>(columna - 6)];
  const float sx = std::min(1.22f, 1.f + (1.f - sy) * 0.5f);
  lienzo cuerpo(static_cast<unsigned>(l.ancho()), static_cast<unsigned>(l.alto()));
  figura(cuerpo, PIE, quien, p);
  l.copia(escalado(cuerpo, sx, sy, PIE), 0, 0);
  if (columna >= 9) {
    const int alto = static_cast<int>(static_cast<float>(figuras::estatura(quien)) * sy);
    utileria::estrellas(l, {PIE.x, PIE.y - alto - 1}, columna);
  }
}

namespace {

// ---- bursting ----

// The burst's lead-in for pistacho (frames 0 to 7) and melonia (8 to 15), facing the fly on the
// left: swatting, shaking and swelling up; frames 16 to 20 the burst itself.
void hinchandose(lienzo& l, int k, personaje quien) {
  constexpr punto PIE{48, 72};
  postura p = pose(lado::izquierda);
  static constexpr std::array<float, 8> HINCHA{1.f, 1.f, 1.f, 1.f, 1.2f, 1.4f, 1.65f, 1.9f};
  switch (k) {
    case 0: p.cara.ojos = tipo_ojos::abiertos_del_todo; break;
    case 1: p.brazo_cerca = {150, 0.9f}; p.cara.enfado = true; break;
    case 2: p.brazo_cerca = {60, 0.9f}; p.brazo_lejos = {140, 0.9f}; p.cara.enfado = true; break;
    case 3: p.brazo_cerca = {170, 0.9f}; p.brazo_lejos = {170, 0.9f}; p.cara.boca = tipo_boca::grito; break;
    default:
      p.cara = {.ojos = k >= 6 ? tipo_ojos::cerrados : tipo_ojos::abiertos_del_todo, .boca = tipo_boca::abierta};
      p.brazo_cerca = {70, 0.8f};
      p.brazo_lejos = {60, 0.8f};
      break;
  }
  lienzo cuerpo(static_cast<unsigned>(l.ancho()), static_cast<unsigned>(l.alto()));
  const int tiembla = k == 3 || k == 7 ? 1 : 0;
  figura(cuerpo, {PIE.x + tiembla, PIE.y}, quien, p);
  const float s = HINCHA[static_cast<std::size_t>(k)];
  l.copia(escalado(cuerpo, s, 1.f + (s - 1.f) * 0.3f, PIE), 0, 0);
}

// A star-shaped blob: the splat of the burst and of every drop.
void mancha(lienzo& l, punto c, float radio, int puntas, unsigned semilla, sf::Color color) {
  const int r = static_cast<int>(std::ceil(radio * 1.6f));
  for (int y = c.y - r; y <= c.y + r; ++y)
    for (int x = c.x - r; x <= c.x + r; ++x) {
      const float dx = static_cast<float>(x - c.x), dy = static_cast<float>(y - c.y);
      const float a = std::atan2(dy, dx);
      const float borde = radio * (0.8f + 0.35f * std::sin(a * static_cast<float>(puntas) + static_cast<float>(semilla)) +
                                   0.2f * ruido(static_cast<int>(a * 6.f), 0, semilla));
      if (dx * dx + dy * dy <= borde * borde) l.punto(x, y, color);
    }
}

void estallido(lienzo& l, int k) {
  const punto c{48, 40};
  switch (k) {
    case 0:  // the flash
      mancha(l, c, 18, 8, 1, AMARILLO);
      mancha(l, c, 11, 8, 2, BLANCO);
      break;
    case 1:
      mancha(l, c, 26, 9, 3, ROJO);
      mancha(l, c, 19, 7, 4, ROJO_CLARO);
      mancha(l, c, 9, 6, 5, AMARILLO);
      break;
    default: {
      // The cloud spreads and thins; drops fly out.
      const float r = 18.f + static_cast<float>(k) * 3.f;
      const float densidad = 1.f - static_cast<float>(k - 2) * 0.28f;
      lienzo nube(l.todo());
      mancha(nube, c, r, 7, 6 + static_cast<unsigned>(k), NIEBLA);
      mancha(nube, c, r * 0.6f, 5, 9, GRIS_CLARO);
      for (int y = 0; y < l.alto(); ++y)
        for (int x = 0; x < l.ancho(); ++x)
          if (nube.lee(x, y).a && trama(x, y, densidad)) l.punto(x, y, nube.lee(x, y));
      for (int i = 0; i < 10; ++i) {
        const float a = static_cast<float>(i) * 0.63f + static_cast<float>(k);
        const float d = r * (0.9f + 0.25f * static_cast<float>(i % 3));
        const punto g{c.x + static_cast<int>(std::lround(std::cos(a) * d)), c.y + static_cast<int>(std::lround(std::sin(a) * d * 0.8f))};
        if (k < 4 || i % 2 == 0) l.circulo(g.x, g.y, k < 4 ? 2 : 1, i % 2 ? ROJO : ROJO_CLARO);
      }
      break;
    }
  }
}

}  // namespace

void estallan(lienzo& l, int columna, int fila) {
  const int k = fila * 7 + columna;
  if (k < 8) hinchandose(l, k, personaje::pistacho);
  else if (k < 16) hinchandose(l, k - 8, personaje::melonia);
  else if (k < 21) estallido(l, k - 16);
}

// ---- the drops on the screen ----

// Frames 0 to 2: a drop flying at the viewer; then three variants of 22 frames: the splat and
// its drips running down. The splat's centre is the frame's point (24, 20).
void salpicadura(lienzo& l, int columna, int fila) {
  const int k = fila * 23 + columna;
  const punto c{24, 20};
  if (k < 3) {
    const int r = 1 + k;
    l.circulo(c.x, c.y, r, ROJO);
    l.punto(c.x - r / 2, c.y - r / 2, ROJO_CLARO);
    return;
  }
  const int variante = (k - 3) / 22, paso = (k - 3) % 22;
  const unsigned semilla = 11u + static_cast<unsigned>(variante) * 7u;
  lienzo gota(l.todo());
  mancha(gota, c, paso == 0 ? 13.f : 11.f, 6 + variante, semilla, ROJO);
  mancha(gota, {c.x - 2, c.y - 2}, 6.f, 5, semilla + 1, ROJO_CLARO);
  // Drips: each starts at the splat's lower edge and runs down at its own speed.
  for (int i = 0; i < 4; ++i) {
    const float r = ruido(i, variante, 5);
    const int x = c.x - 9 + i * 6 + static_cast<int>(r * 3);
    const int largo = static_cast<int>(static_cast<float>(paso) * (1.2f + 1.6f * ruido(i, variante, 9)));
    const int y1 = std::min(81, c.y + 8 + largo);
    gota.rectangulo({x, c.y + 4, x + 2, y1}, ROJO);
    gota.circulo(x, y1, 1, ROJO);
    gota.punto(x, c.y + 6, ROJO_CLARO);
  }
  gota.punto(c.x - 4, c.y - 5, BLANCO), gota.punto(c.x - 3, c.y - 5, BLANCO);  // a wet shine
  // Once it has run, the splat thins a little.
  if (paso > 14)
    for (int y = 0; y < l.alto(); ++y)
      for (int x = 0; x < l.ancho(); ++x)
        if (gota.lee(x, y) == sf::Color(ROJO) && trama(x, y, static_cast<float>(paso - 14) / 20.f)) gota.punto(x, y, VINO);
  l.copia(gota, 0, 0);
}

}  // namespace genera::acciones
