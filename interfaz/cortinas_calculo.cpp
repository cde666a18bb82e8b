/*
 * Turns elapsed seconds into rectangles, rows, colours and quads for the curtains. The television
 * goes in two steps: fase_tv maps time to a phase, and cuadro_de_fase maps the phase to a picture,
 * a line or nothing, so switching on and off share one drawing. The theatre curtain combines a
 * width, a ripple for each row and a fabric painted once as an image. The same dither matrix
 * shades the fabric and dissolves the name sign.
 */
#include "interfaz/cortinas_calculo.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "motor/pasos.hpp"

namespace cortinas {

using animacion::suave;
using animacion::unidad;

namespace {

// Rounded to the nearest integer, halves away from zero.
int redondea(double x) { return int(std::lround(x)); }

}  // namespace

// --- The black wipe ---------------------------------------------------------------------------

sf::FloatRect franja_negra(bool cerrando, float t) {
  const float u = unidad(t);
  // A quarter of the way, covering gives 80 pixels from column 0, and uncovering gives 240 from
  // column 80.
  if (cerrando) return {0.f, 0.f, u * float(ANCHO), float(ALTO)};
  const float w = (1.f - u) * float(ANCHO);
  return {float(ANCHO) - w, 0.f, w, float(ALTO)};
}

// --- The television ---------------------------------------------------------------------------

namespace {

// It must equal PUNTO_TV + LINEA + PLIEGUE (0.03 + 0.035 + 0.055), or the picture would not be
// whole at the end of switching on.
constexpr float FASE_IMAGEN = 0.12f;   // the whole picture
constexpr float PLIEGUE = 0.055f;      // the picture folds onto its middle row in this much phase
constexpr float LINEA = 0.035f;        // the line shrinks to the dot in this much
constexpr float PAUSA_PUNTO = 0.045f;  // switching off holds the dot this long
constexpr int FILA_CENTRAL = ALTO / 2;

// Below phase 0.02 the dot passes through two greys; from there up, the line included, it is cyan.
sf::Color color_punto(float x) {
  if (x < 0.01f) return {85, 85, 85};
  if (x < 0.02f) return {170, 170, 170};
  return {85, 255, 255};
}

}  // namespace

float duracion_tv(bool encendiendo) { return FASE_IMAGEN + (encendiendo ? NEGRO_ANTES_DE_CLIC : PAUSA_PUNTO); }

// Switching on, the phase rises from -0.025 to 0.12. Switching off, it falls from 0.12 to 0.03 by
// 0.09 s, is held there by the max until 0.135 s, and then drops to 0 at 0.165 s.
float fase_tv(bool encendiendo, float t) {
  if (encendiendo) return t - NEGRO_ANTES_DE_CLIC;
  const float x = duracion_tv(false) - t;
  return x > PUNTO_TV ? std::max(PUNTO_TV, x - PAUSA_PUNTO) : x;
}

cuadro_tv cuadro_de_fase(float x, bool encendiendo) {
  cuadro_tv c;
  if (x <= 0.f) return c;
  // At phase 0.0925 b is 0.5, which gives 51 rows from row 75. The added 1 keeps at least one row,
  // and exactly one row means the line takes over.
  const float b = unidad((x - PUNTO_TV - LINEA) / PLIEGUE);
  c.filas = redondea(199.0 * b * b) + 1;
  if (c.filas > 1) {
    c.arriba = FILA_CENTRAL - c.filas / 2;
    c.rayas = encendiendo && b > 0.25f && b < 0.65f;
    return c;
  }
  // The line goes from 320 pixels at column 0 down to a single pixel at column 160.
  const float d = unidad((x - PUNTO_TV) / LINEA);
  c.arriba = FILA_CENTRAL;
  c.largo = redondea(319.0 * d) + 1;
  c.izquierda = ANCHO / 2 - c.largo / 2;
  c.color = color_punto(x);
  return c;
}

std::vector<int> filas_rayas(const cuadro_tv& c) {
  std::vector<int> filas;
  if (!c.rayas) return filas;
  // For 51 rows from row 75 the lines fall on 77, 83 and so on up to 125.
  for (int y = c.arriba + 2; y < c.arriba + c.filas; y += 6) filas.push_back(y);
  return filas;
}

// --- The theatre curtain ----------------------------------------------------------------------

int trama(int fila, int columna) { return TRAMA[std::size_t((fila % 4) * 4 + columna % 4)]; }

int ancho_telon(bool abriendo, float e) {
  if (!abriendo) return redondea(ANCHO_CERRADO * suave(e / DURACION_CIERRE));
  // Half a sine wave: 160 at the start, 164 at 0.15 s and 160 again when the halves part. The peak
  // is the full width of the fabric's half.
  if (e < DURACION_BULTO)
    return redondea(ANCHO_CERRADO + 4.0 * std::sin(std::numbers::pi * e / DURACION_BULTO));
  return redondea(ANCHO_CERRADO * (1.f - suave((e - DURACION_BULTO) / (DURACION_APERTURA - DURACION_BULTO))));
}

int onda_telon(int y, float tiempo, int ancho) {
  // Closed or bulging halves must meet in a straight seam, so they do not ripple.
  if (ancho >= ANCHO_CERRADO) return 0;
  // The ripple fades with the width below 28 pixels; at 14 it has half its strength.
  const double q = std::min(1.0, ancho / 28.0);
  return redondea(1.6 * std::sin(0.035 * y + 10.0 * tiempo) * q);
}

namespace {

const sf::Color GRANATE(170, 0, 0);
const sf::Color LUZ(255, 85, 85);
const sf::Color ORO(170, 85, 0);
constexpr int PLIEGUE_TELA = 22;  // a fold every 22 pixels
constexpr int DOBLADILLO_1 = 191, DOBLADILLO_2 = 193;

}  // namespace

sf::Color color_tela(int h, int y, int k) {
  // Leans the folds by up to 1.2 pixels from row to row; h shifts the wave so that the two halves
  // are not exact mirrors.
  const double s = std::sin(0.047 * y + h);
  const double c = std::cos((k + 1.2 * s) * 2.0 * std::numbers::pi / PLIEGUE_TELA);
  const int t = trama(y, k);
  sf::Color color = GRANATE;
  // The deeper the fold, the more dither values pass: at c -1 the limit is 12, so 12 of every 16
  // pixels are black. The light at c 1 reaches 4 of 16.
  if (c < -0.35 && t < int((-c - 0.16) * 15.0))
    color = sf::Color::Black;  // the shadow of a fold
  else if (c > 0.59 && t < int((c - 0.53) * 10.0))
    color = LUZ;  // the light on a fold
  // From here on the later rule wins, so the order matters: the hem rows paint over the seam, and
  // the frayed edge comes last.
  if (k == 0) color = sf::Color::Black;  // the seam
  if (k == 2 && y < DOBLADILLO_1 && y % 4 != 3) color = ORO;  // the dashed trim beside it
  if (y == DOBLADILLO_1 || y == DOBLADILLO_2) color = c < -0.28 ? GRANATE : ORO;
  if (y > 194 && (y + k) % 4 == 0) color = sf::Color::Black;  // the frayed bottom edge
  return color;
}

sf::Image imagen_telon() {
  sf::Image img;
  img.create(unsigned(ANCHO_TELA), unsigned(ALTO), GRANATE);
  for (int h = 0; h < 2; ++h)
    for (int y = 0; y < ALTO; ++y)
      for (int k = 0; k < ANCHO_MITAD_TELA; ++k) {
        const int x = h == 0 ? ANCHO_MITAD_TELA - 1 - k : ANCHO_MITAD_TELA + k;
        img.setPixel(unsigned(x), unsigned(y), color_tela(h, y, k));
      }
  return img;
}

void anado_fila(sf::VertexArray& quads, float x, float y, float w, float u, float v) {
  // The texture advances by the same w as the screen, so the fabric is shifted but not stretched.
  quads.append({{x, y}, {u, v}});
  quads.append({{x + w, y}, {u + w, v}});
  quads.append({{x + w, y + 1.f}, {u + w, v + 1.f}});
  quads.append({{x, y + 1.f}, {u, v + 1.f}});
}

sf::VertexArray filas_telon(int ancho, float tiempo) {
  sf::VertexArray quads(sf::Quads);
  if (ancho <= 0) return quads;
  for (int y = 0; y < ALTO; ++y) {
    const int a = onda_telon(y, tiempo, ancho);
    const int izda = std::max(0, ancho + a);
    const int dcha = std::max(0, ancho - a);
    const float fy = float(y);
    // With width 100 and ripple 2, the left half covers columns 0 to 101 from fabric column 62,
    // and the right half starts at column 222 from fabric column 164. Both edges move the same
    // way, so the gap keeps its width.
    anado_fila(quads, 0.f, fy, float(izda), float(ANCHO_MITAD_TELA - izda), fy);
    anado_fila(quads, float(ANCHO - dcha), fy, float(dcha), float(ANCHO_MITAD_TELA), fy);
  }
  return quads;
}

// --- The name sign ----------------------------------------------------------------------------

std::optional<int> fila_rotulo(id_jugador id) {
  const int n = static_cast<int>(id);
  if (n < 1 || n > 3) return std::nullopt;
  return n - 1;
}

sf::IntRect rectangulo_rotulo(int fila, int ancho_hoja) { return {0, ROTULO_PASO * fila, ancho_hoja, ROTULO_ALTO}; }

sf::Vector2f posicion_rotulo(int ancho_hoja) { return {float((ANCHO - ancho_hoja) / 2), float(ROTULO_Y)}; }

int nivel_rotulo(float a) {
  if (a < ROTULO_FIJO) return 16;
  return redondea(16.f * (1.f - suave((a - ROTULO_FIJO) / ROTULO_DISUELVE)));
}

sf::VertexArray puntos_rotulo(const sf::IntRect& r, sf::Vector2f p, int nivel) {
  sf::VertexArray quads(sf::Quads);
  // The matrix holds 0 to 15, so level 16 draws every pixel, level 8 a chequerboard and level 0
  // nothing. Rows and columns count from the name's own corner, so the pattern is the same for
  // each name.
  for (int i = 0; i < r.height; ++i)
    for (int j = 0; j < r.width; ++j)
      if (trama(i, j) < nivel)
        anado_fila(quads, p.x + float(j), p.y + float(i), 1.f, float(r.left + j), float(r.top + i));
  return quads;
}

}  // namespace cortinas
