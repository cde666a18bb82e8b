// The decisions of the title and of the credits' mail link, in plain values.
#include "secuencias/titulo.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include "motor/eventos.hpp"
#include "motor/pasos.hpp"

namespace animacion::titulo {

// Empty until something is assigned; calling an empty std::function throws, so it has to be tested
// before use.
std::function<float()> PASO_PRUEBA;

namespace {

// How long a brick takes from the pen's touch to its own colours, and the white patch's head
// start: it appears once the fill is 22 % in and covers the brick by the end.
constexpr float RETRASO_MANCHA = 0.22f;
// Added to the patch's radius, in brick diagonals. It lets the first pixels by the anchor turn
// white at about p = 0.11, while the radius itself is still negative, and has the whole brick
// white by about 0.89.
constexpr float MARGEN_MANCHA = 0.14f;
// The pen's trail is at most this long, in picture pixels.
constexpr float LARGO_COLA = 8.f;
// The glint's band: its slant, the white core's and the whole band's half widths, and how far
// beyond the picture its sweep starts and ends.
constexpr float INCLINACION_DESTELLO = 0.35f;
constexpr int NUCLEO_DESTELLO = 6, ANCHO_DESTELLO = 18, MARGEN_DESTELLO = 20;

float distancia(sf::Vector2f a, sf::Vector2f b) { return std::hypot(b.x - a.x, b.y - a.y); }

float lerp(float a, float b, float u) { return a + (b - a) * u; }

// getPixel does not check its coordinates, so callers must stay inside the picture; the rectangles
// from corta are cut to it.
bool opaco(const sf::Image& imagen, int x, int y) { return imagen.getPixel(unsigned(x), unsigned(y)).a != 0; }

// The centre of the rectangle's opaque pixel nearest to its centre; none when all are clear.
std::optional<sf::Vector2f> ancla_de(const sf::Image& imagen, const sf::Rect<int>& r) {
  const sf::Vector2f centro(float(r.left) + float(r.width) / 2.f, float(r.top) + float(r.height) / 2.f);
  std::optional<sf::Vector2f> mejor;
  float mejor_d2 = std::numeric_limits<float>::infinity();
  for (int y = r.top; y < r.top + r.height; ++y)
    for (int x = r.left; x < r.left + r.width; ++x) {
      if (!opaco(imagen, x, y)) continue;
      const sf::Vector2f p(float(x) + 0.5f, float(y) + 0.5f);
      const float d2 = (p.x - centro.x) * (p.x - centro.x) + (p.y - centro.y) * (p.y - centro.y);
      // The strict comparison keeps the first of several equally near pixels, in row order. In a
      // clear-free 4 by 4 rectangle the four middle ones tie and the upper left one wins.
      if (d2 < mejor_d2) {
        mejor_d2 = d2;
        mejor = p;
      }
    }
  return mejor;
}

bool en_borde(const sf::Rect<int>& r, int x, int y) {
  return x == r.left || x == r.left + r.width - 1 || y == r.top || y == r.top + r.height - 1;
}

// Without alpha blending the pixels are replaced outright, so the white and cyan of the
// half-painted brick leave no trace.
void copia_rect(const sf::Image& imagen, sf::Image& lienzo, const sf::Rect<int>& r) {
  lienzo.copy(imagen, unsigned(r.left), unsigned(r.top), r, false);
}

// A brick the pen has reached but that is not yet finished, p of the way through its fill.
void pinta_a_medias(const sf::Image& imagen, sf::Image& lienzo, const ladrillo& l, float p) {
  const sf::Rect<int>& r = l.rect;
  // Distances are measured in brick diagonals, so all sizes fill in the same time. For a brick of
  // 30 by 40 the diagonal is 50; at p = 0.61 the radius is 0.5, and with the margin the white
  // reaches 32 px from the anchor.
  const float radio = (p - RETRASO_MANCHA) / (1.f - RETRASO_MANCHA);
  const float diagonal = std::hypot(float(r.width), float(r.height));
  for (int y = r.top; y < r.top + r.height; ++y)
    for (int x = r.left; x < r.left + r.width; ++x) {
      if (!opaco(imagen, x, y)) continue;
      const float d = distancia({float(x) + 0.5f, float(y) + 0.5f}, l.ancla) / diagonal;
      if (d < radio + MARGEN_MANCHA) lienzo.setPixel(unsigned(x), unsigned(y), BLANCO);
      // Drawn after the white, so the outline stays visible until the brick is finished.
      if (en_borde(r, x, y)) lienzo.setPixel(unsigned(x), unsigned(y), CIAN_CLARO);
    }
}

}  // namespace

// Lays a brick pattern over the picture and keeps the rectangles with at least one opaque pixel.
// Their start times stay 0 until pon_inicios sets them.
std::vector<ladrillo> corta(const sf::Image& imagen) {
  const int ancho = int(imagen.getSize().x), alto = int(imagen.getSize().y);
  std::vector<ladrillo> ladrillos;
  for (std::size_t fila = 0; fila < titulo_medidas::LIMITES_FILAS.size(); ++fila) {
    const int arriba = std::min(titulo_medidas::LIMITES_FILAS[fila], alto);
    const int abajo = fila + 1 < titulo_medidas::LIMITES_FILAS.size()
                          ? std::min(titulo_medidas::LIMITES_FILAS[fila + 1], alto)
                          : alto;
    // Rows that begin below a short picture come out empty after the clamping and are skipped.
    if (abajo <= arriba) continue;
    // Odd rows start half a brick further left, so the joints alternate; their first brick is then
    // cut at the left edge.
    const int primero = fila % 2 == 0 ? 0 : -titulo_medidas::ANCHO_LADRILLO / 2;
    for (int x = primero; x < ancho; x += titulo_medidas::ANCHO_LADRILLO) {
      const int izquierda = std::max(0, x), derecha = std::min(ancho, x + titulo_medidas::ANCHO_LADRILLO);
      const sf::Rect<int> r(izquierda, arriba, derecha - izquierda, abajo - arriba);
      if (const auto ancla = ancla_de(imagen, r)) ladrillos.push_back({r, *ancla, 0.f});
    }
  }
  return ladrillos;
}

// The returned function holds a reference, so the generator must outlive it, and each call
// advances it.
azar factores(std::mt19937& generador) {
  return [&generador] {
    std::uniform_real_distribution<float> uno(FACTOR_MINIMO, FACTOR_MAXIMO);
    return uno(generador);
  };
}

// Picks the next brick greedily and swaps it into place, so everything before i is settled. The
// first is simply the nearest to the pen's origin. After that, bricks on the same line are
// penalised and every score gets a random factor, which makes the path wander. One factor is drawn
// per candidate, 6 for 4 bricks, so another number of calls changes the path a seed gives.
void ordena(std::vector<ladrillo>& ladrillos, const azar& factor) {
  sf::Vector2f actual = ORIGEN_PLUMA;
  for (std::size_t i = 0; i < ladrillos.size(); ++i) {
    std::size_t elegido = i;
    float mejor = std::numeric_limits<float>::infinity();
    for (std::size_t j = i; j < ladrillos.size(); ++j) {
      const sf::Vector2f a = ladrillos[j].ancla;
      float puntos = distancia(actual, a);
      if (i > 0) puntos = (puntos + (std::abs(a.y - actual.y) < MISMA_LINEA ? PENALIZACION_LINEA : 0.f)) * factor();
      if (puntos < mejor) {
        mejor = puntos;
        elegido = j;
      }
    }
    std::swap(ladrillos[i], ladrillos[elegido]);
    actual = ladrillos[i].ancla;
  }
}

// Needs the final order. Each start is proportional to the path covered so far, which gives the
// pen a constant speed: steps of 10 and 30 px start the bricks at 0, a quarter of PLUMA and PLUMA.
// The minimum of 1 avoids dividing by zero when there is a single brick.
void pon_inicios(std::vector<ladrillo>& ladrillos) {
  if (ladrillos.empty()) return;
  std::vector<float> recorrido(ladrillos.size(), 0.f);
  for (std::size_t i = 1; i < ladrillos.size(); ++i)
    recorrido[i] = recorrido[i - 1] + distancia(ladrillos[i - 1].ancla, ladrillos[i].ancla);
  const float total = std::max(1.f, recorrido.back());
  for (std::size_t i = 0; i < ladrillos.size(); ++i) ladrillos[i].inicio = PLUMA * recorrido[i] / total;
}

std::vector<ladrillo> planifica(const sf::Image& imagen, const azar& factor) {
  std::vector<ladrillo> ladrillos = corta(imagen);
  ordena(ladrillos, factor);
  pon_inicios(ladrillos);
  return ladrillos;
}

// Finds the last brick begun by s and places the tip on the way to the next. On the last brick tip
// and tail coincide, so no trail is left.
std::optional<pluma> pluma_en(std::span<const ladrillo> ladrillos, float s) {
  if (ladrillos.empty()) return std::nullopt;
  std::size_t k = 0;
  for (std::size_t i = 0; i < ladrillos.size(); ++i)
    if (ladrillos[i].inicio <= s) k = i;
  pluma p{ladrillos[k].ancla, ladrillos[k].ancla};
  if (k + 1 < ladrillos.size()) {
    const sf::Vector2f paso = ladrillos[k + 1].ancla - ladrillos[k].ancla;
    const float tramo = ladrillos[k + 1].inicio - ladrillos[k].inicio;
    const float u = tramo > 0.f ? unidad((s - ladrillos[k].inicio) / tramo) : 1.f;
    const float largo = std::hypot(paso.x, paso.y);
    p.punta = ladrillos[k].ancla + paso * u;
    // The trail lies along the current step. On a step of 20 px it is 0.4 of it, so a tip 10 px
    // along has its tail at 2; a step of 5 px limits it to 5.
    p.cola = p.punta - paso * std::min(1.f, LARGO_COLA / std::max(1.f, largo));
  }
  return p;
}

// A quick rise over the first 1.2 % of f times a slower fall over the last 7 %.
float volumen_haz(float f) { return suave(f / 0.012f) * suave((1.f - f) / 0.07f); }

// floor rather than a plain cast, so a slightly negative t gives step -1 and not 0.
int paso_lienzo(float t) { return int(std::floor(float(PASOS_POR_SEGUNDO) * t)); }

// Depends on s and not on earlier calls: a finished brick is copied whole even if its half-painted
// stage was skipped. Bricks not yet reached are left as the canvas has them.
void pinta_ladrillos(const sf::Image& imagen, sf::Image& lienzo, std::span<const ladrillo> ladrillos, float s) {
  for (const ladrillo& l : ladrillos) {
    const float p = (s - l.inicio) / RELLENO;
    if (p < 0.f) continue;
    if (p >= 1.f)
      copia_rect(imagen, lienzo, l.rect);
    else
      pinta_a_medias(imagen, lienzo, l, p);
  }
}

int posicion_destello(float segundos, sf::Vector2u tam) {
  const float u = unidad(std::fmod(segundos, PERIODO_DESTELLO) / BARRIDO_DESTELLO);
  // A picture of 200 by 100 gives 200 + 35 + 20 = 255, so the sweep runs from -20 to 255. The
  // margin exceeds the band's half width of 18, so at both ends the glint is wholly off the
  // picture.
  const float fin = float(tam.x) + INCLINACION_DESTELLO * float(tam.y) + float(MARGEN_DESTELLO);
  return int(std::lround(lerp(-float(MARGEN_DESTELLO), fin, u)));
}

void pinta_destello(const sf::Image& imagen, sf::Image& lienzo, int pos) {
  const sf::Vector2u tam = imagen.getSize();
  for (unsigned y = 0; y < tam.y; ++y)
    for (unsigned x = 0; x < tam.x; ++x) {
      sf::Color c = imagen.getPixel(x, y);
      // The slant shifts the band left going down: 20 rows lower it lies 7 columns further left.
      const int k = std::abs(int(std::floor(float(x) + INCLINACION_DESTELLO * float(y))) - pos);
      // Clear pixels and those without any green, such as black, keep their colour. White ones
      // stay white in the outer band too, so only coloured parts turn cyan there.
      if (c.a > 0 && c.g > 0 && k < ANCHO_DESTELLO) c = k < NUCLEO_DESTELLO || c == BLANCO ? BLANCO : CIAN_CLARO;
      lienzo.setPixel(x, y, c);
    }
}

// Eases in and out, in either direction: from 0 to 255 at u = 0.25 it gives 39. u should lie
// between 0 and 1, because the curve turns back beyond that; only the result is clamped.
int alfa_fundido(int desde, int hasta, float u) {
  const float v = float(desde) + u * u * (3.f - 2.f * u) * float(hasta - desde);
  return int(std::clamp(v, 0.f, 255.f));
}

}  // namespace animacion::titulo

namespace animacion::correo {

namespace {

bool dentro(sf::Vector2f p, const titulo_medidas::area& a, float ancho_imagen) {
  // A negative width in the table stands for the full width of the picture.
  const float ancho = a.ancho < 0 ? ancho_imagen : float(a.ancho);
  return sf::FloatRect(float(a.x), float(a.y), ancho, float(a.alto)).contains(p);
}

}  // namespace

bool en_enlace(sf::Vector2f punto, float ancho_imagen) {
  return dentro(punto, titulo_medidas::ENLACE_LINEA, ancho_imagen) ||
         dentro(punto, titulo_medidas::ENLACE_BANDA, ancho_imagen);
}

// sf::Event keeps its data in a union, so the coordinates may be read only for the matching type.
std::optional<sf::Vector2i> punto_del_evento(const sf::Event& e) {
  switch (e.type) {
    case sf::Event::MouseMoved: return sf::Vector2i(e.mouseMove.x, e.mouseMove.y);
    case sf::Event::MouseButtonPressed:
    case sf::Event::MouseButtonReleased: return sf::Vector2i(e.mouseButton.x, e.mouseButton.y);
    default: return std::nullopt;
  }
}

// The caller keeps pulsado between events. The link opens only when both the press and the release
// fall on it. Leaving the window does not clear the press, so it can still be completed after
// coming back, but losing the focus does.
respuesta atiende(const sf::Event& e, bool toca, bool& pulsado) {
  switch (e.type) {
    case sf::Event::LostFocus: pulsado = false; return {false, cursor::normal, false};
    case sf::Event::MouseLeft: return {false, cursor::normal, false};
    case sf::Event::MouseMoved: return {false, toca ? cursor::mano : cursor::normal, false};
    default: break;
  }
  if (eventos::es_boton_izdo(e, sf::Event::MouseButtonPressed)) {
    pulsado = toca;
    return {pulsado, cursor::igual, false};
  }
  if (pulsado && eventos::es_boton_izdo(e, sf::Event::MouseButtonReleased)) {
    pulsado = false;  // used even when released off the link, so the press opens nothing else
    return {true, cursor::igual, toca};
  }
  return {};
}

}  // namespace animacion::correo
