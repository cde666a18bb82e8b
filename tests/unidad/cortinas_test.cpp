// The arithmetic of the curtains and transitions: the black wipe over time, the television's
// phases and frames, the theatre curtain's widths, ripple, fabric and rows, and the name sign.
#include "interfaz/cortinas_calculo.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "mundo/jugadores.hpp"

namespace {

using namespace cortinas;

// --- The black wipe ---------------------------------------------------------------------------

TEST(CortinaNegra, El_ancho_en_instantes_de_muestra_y_el_ultimo_cuadro) {
  // The strip covers from the left and uncovers towards the right, 320 pixels per unit of t. At
  // 0.25 covering gives a width of 80, while uncovering moves the left edge to 80 and leaves 240.
  // Beyond t = 1 the result stays at the final frame, so a late frame cannot overshoot the screen.
  const struct {
    bool cerrando;
    float t;
    sf::FloatRect esperado;
  } casos[] = {
      {true, 0.f, {0, 0, 0, 200}},     {true, 0.25f, {0, 0, 80, 200}},   {true, 0.5f, {0, 0, 160, 200}},
      {true, 1.f, {0, 0, 320, 200}},   {true, 1.4f, {0, 0, 320, 200}},  // past the end: the final frame
      {false, 0.f, {0, 0, 320, 200}},  {false, 0.25f, {80, 0, 240, 200}}, {false, 0.5f, {160, 0, 160, 200}},
      {false, 1.f, {320, 0, 0, 200}},  {false, 1.4f, {320, 0, 0, 200}},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(std::string(c.cerrando ? "covering" : "uncovering") + " at t " + std::to_string(c.t));
    EXPECT_EQ(franja_negra(c.cerrando, c.t), c.esperado);
  }
}

// --- The television ---------------------------------------------------------------------------

TEST(Television, Dura_lo_mismo_a_cualquier_ritmo) {
  // Both times follow from the phase table below: switching off runs the phase from 0.12 to 0 and
  // adds a 0.045 s hold, giving 0.165, while switching on climbs from -0.025 to 0.12, giving
  // 0.145.
  EXPECT_FLOAT_EQ(duracion_tv(false), 0.165f);
  EXPECT_FLOAT_EQ(duracion_tv(true), 0.145f);
}

TEST(Television, La_fase_en_cada_instante) {
  const struct {
    bool encendiendo;
    float t, fase;
  } casos[] = {
      {false, 0.f, 0.12f},    {false, 0.045f, 0.075f}, {false, 0.09f, 0.03f}, {false, 0.1f, 0.03f},
      {false, 0.134f, 0.03f}, {false, 0.15f, 0.015f},  {false, 0.165f, 0.f},  {false, 0.2f, -0.035f},
      {true, 0.f, -0.025f},   {true, 0.025f, 0.f},     {true, 0.1f, 0.075f},  {true, 0.145f, 0.12f},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(std::string(c.encendiendo ? "on" : "off") + " at t " + std::to_string(c.t));
    EXPECT_NEAR(fase_tv(c.encendiendo, c.t), c.fase, 1e-5f);
  }
}

TEST(Television, Apagando_el_punto_se_sostiene_y_encendiendo_no) {
  for (const bool encendiendo : {false, true}) {
    int ms_en_punto = 0;
    // One sample per millisecond, so the count reads as milliseconds spent on the dot. Switching
    // off holds it from about 90 to 135 ms, and the tolerance of 2 absorbs rounding at both ends.
    // Switching on crosses it near 55 ms, which one sample at most can hit.
    for (int ms = 0; ms <= 165; ++ms)
      ms_en_punto += std::abs(fase_tv(encendiendo, float(ms) / 1000.f) - PUNTO_TV) < 1e-6f;
    if (encendiendo)
      EXPECT_LE(ms_en_punto, 1) << "switching on passes the dot without holding it";
    else
      EXPECT_NEAR(ms_en_punto, 45, 2) << "switching off holds the dot 0.045 s";
  }
}

TEST(Television, Cada_fase_dibuja_la_imagen_la_linea_o_nada) {
  const sf::Color gris(85, 85, 85), gris_claro(170, 170, 170), cian(85, 255, 255);
  // The picture is centred on the 200 rows: 82 rows start at (200 - 82) / 2 = 59, and 42 rows at
  // 79. Once it has shrunk to one row, that row is 100 and the length counts instead: 92 pixels
  // start at (320 - 92) / 2 = 114. The dot is one pixel at column 160 and darkens as the phase
  // nears zero. The length is 0 while a picture is drawn.
  const struct {
    float x;
    bool encendiendo;
    int filas, arriba;
    bool rayas;
    int largo, izquierda;
    sf::Color color;
  } casos[] = {
      {0.12f, true, 200, 0, false, 0, 0, sf::Color::Black},   // the whole picture
      {0.1f, true, 82, 59, true, 0, 0, sf::Color::Black},     // opening, with scan lines
      {0.1f, false, 82, 59, false, 0, 0, sf::Color::Black},   // closing has none
      {0.09f, true, 42, 79, true, 0, 0, sf::Color::Black},
      {0.075f, true, 8, 96, false, 0, 0, sf::Color::Black},   // too early in the opening for them
      {0.066f, false, 1, 100, false, 320, 0, cian},           // the full line
      {0.04f, false, 1, 100, false, 92, 114, cian},           // shrinking
      {0.03f, false, 1, 100, false, 1, 160, cian},            // the dot
      {0.015f, false, 1, 100, false, 1, 160, gris_claro},
      {0.005f, true, 1, 100, false, 1, 160, gris},
      {0.f, true, 0, 0, false, 0, 0, sf::Color::Black},       // nothing
      {-0.01f, false, 0, 0, false, 0, 0, sf::Color::Black},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE("phase " + std::to_string(c.x) + (c.encendiendo ? " on" : " off"));
    const cuadro_tv q = cuadro_de_fase(c.x, c.encendiendo);
    EXPECT_EQ(q.filas, c.filas);
    EXPECT_EQ(q.arriba, c.arriba);
    EXPECT_EQ(q.rayas, c.rayas);
    EXPECT_EQ(q.largo, c.largo);
    EXPECT_EQ(q.izquierda, c.izquierda);
    // Colour matters only for the line and the dot. The black given for the other phases just
    // fills the field.
    if (q.filas == 1) {
      EXPECT_EQ(q.color, c.color);
    }
  }
}

TEST(Television, Las_rayas_cada_seis_filas_dentro_de_la_imagen) {
  const cuadro_tv q = cuadro_de_fase(0.09f, true);
  const std::vector<int> filas = filas_rayas(q);
  std::vector<int> esperadas;
  // The picture at this phase covers rows 79 to 120, so the lines start at 81 and the last is 117;
  // the next, 123, would fall outside. The literal list below pins the same rows independently of
  // this formula.
  for (int y = q.arriba + 2; y < q.arriba + q.filas; y += 6) esperadas.push_back(y);
  EXPECT_EQ(filas, esperadas);
  EXPECT_EQ(filas, (std::vector<int>{81, 87, 93, 99, 105, 111, 117}));
  EXPECT_TRUE(filas_rayas(cuadro_de_fase(0.09f, false)).empty()) << "only while switching on";
}

// --- The theatre curtain ----------------------------------------------------------------------

TEST(Telon, El_ancho_a_lo_largo_del_cierre_y_la_apertura) {
  // Closing takes 0.6 s and is half done at 0.3 s. Opening first swells from 160 to 164 at 0.15 s,
  // is back at 160 at 0.3 s, and then draws away to 0 at 1 s, passing 80 at 0.65 s. Later times
  // keep the end value.
  const struct {
    bool abriendo;
    float e;
    int ancho;
  } casos[] = {
      {false, 0.f, 0},    {false, 0.15f, 25}, {false, 0.3f, 80},  {false, 0.6f, 160}, {false, 0.9f, 160},
      {true, 0.f, 160},   {true, 0.075f, 163}, {true, 0.15f, 164}, {true, 0.3f, 160},  // the bulge
      {true, 0.475f, 135}, {true, 0.65f, 80},  {true, 1.f, 0},     {true, 1.3f, 0},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(std::string(c.abriendo ? "opening" : "closing") + " at " + std::to_string(c.e) + " s");
    EXPECT_EQ(ancho_telon(c.abriendo, c.e), c.ancho);
  }
}

TEST(Telon, Cierra_sin_retroceder_y_abre_tras_un_solo_bulto) {
  int previo = 0;
  for (int ms = 0; ms <= 600; ++ms) {
    const int a = ancho_telon(false, float(ms) / 1000.f);
    EXPECT_GE(a, previo) << "closing at " << ms << " ms";
    previo = a;
  }
  int maximo = 0;
  // Starting from the full fabric width lets the first comparison, at 150 ms, accept the top of
  // the bulge. From there on the width may only shrink.
  previo = ANCHO_MITAD_TELA;
  for (int ms = 0; ms <= 1000; ++ms) {
    const int a = ancho_telon(true, float(ms) / 1000.f);
    maximo = std::max(maximo, a);
    if (ms >= 150) {
      EXPECT_LE(a, previo) << "opening at " << ms << " ms";
      previo = a;
    }
  }
  // The bulge reaches exactly the width of one half of the fabric. A larger one would ask for
  // columns the image does not have.
  EXPECT_EQ(maximo, ANCHO_MITAD_TELA);
}

TEST(Telon, La_onda_crece_con_el_ancho_y_desaparece_cerrado) {
  const float cresta = 0.15707963f;  // sin of 10 t is 1 on row 0
  // The ripple's height grows with the width up to 2 pixels, then drops to 0 from 160 on. Without
  // that drop the two halves would not meet in a straight line when closed.
  const struct {
    int ancho, onda;
  } casos[] = {{0, 0}, {14, 1}, {28, 2}, {100, 2}, {159, 2}, {160, 0}, {164, 0}};
  for (const auto& c : casos) EXPECT_EQ(onda_telon(0, cresta, c.ancho), c.onda) << "width " << c.ancho;
  for (int y = 0; y < ALTO; ++y)
    for (float t = 0.f; t < 2.f; t += 0.05f) EXPECT_LE(std::abs(onda_telon(y, t, 80)), 2) << "row " << y;
}

// These two rows are the hem's stripes. They run across the seam and the trim, so the checks for
// those skip them and only red or gold is accepted there.
bool es_dobladillo(int y) { return y == 191 || y == 193; }

TEST(Telon, La_tela_tiene_costura_ribete_dobladillo_y_colores_opacos) {
  const sf::Color granate(170, 0, 0), luz(255, 85, 85), oro(170, 85, 0);
  // The colours are kept as integers because sf::Color has no ordering for a set. The integer
  // includes the alpha, so a translucent shade of a listed colour fails too.
  const std::set<unsigned> paleta = {sf::Color::Black.toInteger(), granate.toInteger(), luz.toInteger(),
                                     oro.toInteger()};
  for (int h = 0; h < 2; ++h)
    for (int y = 0; y < ALTO; ++y) {
      SCOPED_TRACE("half " + std::to_string(h) + " row " + std::to_string(y));
      if (!es_dobladillo(y)) {
        EXPECT_EQ(color_tela(h, y, 0), sf::Color::Black) << "the seam";
      }
      // One row in four is left out, since the trim is not required to be gold there, and so is
      // everything from the hem down.
      if (y < 191 && y % 4 != 3) {
        EXPECT_EQ(color_tela(h, y, 2), oro) << "the trim";
      }
      for (int k = 0; k < ANCHO_MITAD_TELA; ++k) {
        const sf::Color c = color_tela(h, y, k);
        EXPECT_TRUE(paleta.contains(c.toInteger())) << "k " << k << ": " << ::testing::PrintToString(c);
        if (es_dobladillo(y)) {
          EXPECT_TRUE(c == granate || c == oro) << "hem at k " << k;
        }
      }
    }
}

TEST(Telon, La_tela_tiene_pliegues_con_sombra_y_luz) {
  int sombras = 0, luces = 0;
  for (int y = 0; y < 190; ++y)
    for (int k = 3; k < ANCHO_MITAD_TELA; ++k) {
      sombras += color_tela(0, y, k) == sf::Color::Black;
      luces += color_tela(0, y, k) == sf::Color(255, 85, 85);
    }
  const int total = 190 * (ANCHO_MITAD_TELA - 3);
  EXPECT_GT(sombras, total / 20);
  EXPECT_GT(luces, total / 50);
  EXPECT_GT(total - sombras - luces, total / 2) << "mostly the red cloth";
}

TEST(Telon, La_imagen_pone_las_mitades_espejadas_con_las_costuras_en_el_centro) {
  const sf::Image img = imagen_telon();
  ASSERT_EQ(img.getSize(), sf::Vector2u(328, 200));
  for (int y = 0; y < ALTO; ++y)
    for (int k = 0; k < ANCHO_MITAD_TELA; ++k) {
      // Column k counts outwards from the seam in both halves, so the left half is stored
      // reversed: k = 0 lands on 163 and on 164, side by side in the middle of the 328 columns.
      ASSERT_EQ(img.getPixel(unsigned(163 - k), unsigned(y)), color_tela(0, y, k)) << "left, row " << y;
      ASSERT_EQ(img.getPixel(unsigned(164 + k), unsigned(y)), color_tela(1, y, k)) << "right, row " << y;
    }
  const sf::Image otra = imagen_telon();
  // Compares all the bytes, four per pixel, so the folds must not depend on a random source or on
  // the time.
  EXPECT_TRUE(std::equal(img.getPixelsPtr(), img.getPixelsPtr() + 328 * 200 * 4, otra.getPixelsPtr()))
      << "the same fabric at every run";
}

// One drawn rectangle: its top left corner on screen, the texture point shown there, and its size
// on screen.
struct quad {
  sf::Vector2f pos, tex, tam;
};
// Four vertices make a rectangle, and the third is the corner opposite the first, so their
// difference is the size. An empty array gives an empty list.
std::vector<quad> quads_de(const sf::VertexArray& v) {
  std::vector<quad> q;
  for (std::size_t i = 0; i + 3 < v.getVertexCount(); i += 4)
    q.push_back({v[i].position, v[i].texCoords, v[i + 2].position - v[i].position});
  return q;
}

TEST(Telon, Cerrado_las_mitades_se_juntan_en_160_con_las_costuras) {
  // The time is an arbitrary non-zero one: at this width the ripple must be gone whatever the
  // time. Each row gives two rectangles, left then right, hence the 2y and 2y + 1 below.
  const std::vector<quad> q = quads_de(filas_telon(ANCHO_CERRADO, 0.37f));
  ASSERT_EQ(q.size(), 2u * ALTO);
  for (int y = 0; y < ALTO; ++y) {
    SCOPED_TRACE("row " + std::to_string(y));
    const quad& izda = q[2 * std::size_t(y)];
    const quad& dcha = q[2 * std::size_t(y) + 1];
    EXPECT_EQ(izda.pos, sf::Vector2f(0.f, float(y)));
    EXPECT_EQ(izda.tam, sf::Vector2f(160.f, 1.f));
    // The half is 164 columns wide but only 160 fit, so the outer 4 are left out: 4 + 159 = 163.
    EXPECT_EQ(izda.tex, sf::Vector2f(4.f, float(y))) << "screen column 159 shows the left seam, 163";
    EXPECT_EQ(dcha.pos, sf::Vector2f(160.f, float(y)));
    EXPECT_EQ(dcha.tam, sf::Vector2f(160.f, 1.f));
    EXPECT_EQ(dcha.tex, sf::Vector2f(164.f, float(y))) << "screen column 160 shows the right seam, 164";
  }
}

TEST(Telon, Las_filas_siguen_la_onda_y_la_tela_va_pegada_al_borde_interior) {
  const float tiempo = 0.8f;
  const int ancho = 90;
  const std::vector<quad> q = quads_de(filas_telon(ancho, tiempo));
  ASSERT_EQ(q.size(), 2u * ALTO);
  for (int y = 0; y < ALTO; ++y) {
    const int a = onda_telon(y, tiempo, ancho);
    const quad& izda = q[2 * std::size_t(y)];
    const quad& dcha = q[2 * std::size_t(y) + 1];
    // The ripple moves both inner edges the same way, so what the left half gains the right half
    // loses. With a ripple of 2 at width 90, the left is 92 wide, taken from texture column 164 -
    // 92 = 72, and the right starts at 320 - 88 = 232. Fixing the seam to the edge makes the cloth
    // slide instead of stretch.
    EXPECT_EQ(izda.tam.x, float(ancho + a)) << "row " << y;
    EXPECT_EQ(izda.tex.x + izda.tam.x, 164.f) << "the left fabric ends at its inner edge, row " << y;
    EXPECT_EQ(dcha.pos.x, float(320 - (ancho - a))) << "row " << y;
    EXPECT_EQ(dcha.tex.x, 164.f) << "row " << y;
  }
  EXPECT_EQ(filas_telon(0, tiempo).getVertexCount(), 0u) << "open: nothing";
}

// --- The name sign ----------------------------------------------------------------------------

TEST(Rotulo, Cada_preso_tiene_su_fila_y_los_demas_ninguna) {
  // Ids without a row must give an empty optional, so a caller has to check before asking for the
  // rectangle.
  const struct {
    id_jugador id;
    std::optional<int> fila;
  } casos[] = {{id_jugador::einstein, 0}, {id_jugador::melonia, 1}, {id_jugador::pistacho, 2},
               {id_jugador(4), std::nullopt}, {id_jugador::gato, std::nullopt}, {id_jugador(0), std::nullopt}};
  for (const auto& c : casos) {
    SCOPED_TRACE(int(c.id));
    EXPECT_EQ(fila_rotulo(c.id), c.fila);
    if (c.fila) {
      // Names lie 11 rows apart in the sheet and are 9 high, which leaves two spare rows between
      // them.
      EXPECT_EQ(rectangulo_rotulo(*c.fila, 61), sf::IntRect(0, 11 * *c.fila, 61, 9));
    }
  }
  EXPECT_EQ(posicion_rotulo(61), sf::Vector2f(129.f, 83.f));
  // The sign is centred in 320 columns and rounded down to a whole pixel: 61 wide gives 129.5, so
  // 129, while 60 gives exactly 130.
  EXPECT_EQ(posicion_rotulo(60), sf::Vector2f(130.f, 83.f));
}

TEST(Rotulo, Se_ve_entero_y_luego_se_disuelve_en_034_s) {
  const struct {
    float a;
    int nivel;
  } casos[] = {{0.f, 16}, {1.f, 16}, {1.749f, 16}, {1.75f, 16}, {1.92f, 8}, {2.09f, 0}, {3.f, 0}};
  for (const auto& c : casos) EXPECT_EQ(nivel_rotulo(c.a), c.nivel) << "at " << c.a << " s";
}

TEST(Rotulo, La_disolucion_toma_la_fila_del_nombre_en_la_hoja) {
  for (const int fila : {0, 1, 2}) {
    const sf::IntRect r = rectangulo_rotulo(fila, 8);
    const sf::Vector2f p = posicion_rotulo(8);
    for (const int nivel : {16, 8, 1}) {
      SCOPED_TRACE("row " + std::to_string(fila) + " level " + std::to_string(nivel));
      int esperados = 0;
      for (int i = 0; i < r.height; ++i)
        for (int j = 0; j < r.width; ++j) esperados += TRAMA[std::size_t((i % 4) * 4 + j % 4)] < nivel;
      const std::vector<quad> q = quads_de(puntos_rotulo(r, p, nivel));
      ASSERT_EQ(int(q.size()), esperados);
      for (const quad& c : q) {
        const sf::Vector2f local = c.pos - p;
        EXPECT_EQ(c.tam, sf::Vector2f(1.f, 1.f));
        // The dissolve moves nothing: each point shows the pixel the name has at that spot, taken
        // from its own row of the sheet. Without the 11 * fila offset every name would dissolve as
        // the first one.
        EXPECT_EQ(c.tex, sf::Vector2f(local.x, local.y + float(11 * fila))) << "at " << ::testing::PrintToString(local);
        EXPECT_LT(TRAMA[std::size_t((int(local.y) % 4) * 4 + int(local.x) % 4)], nivel);
      }
    }
  }
  EXPECT_EQ(puntos_rotulo(rectangulo_rotulo(1, 8), posicion_rotulo(8), 0).getVertexCount(), 0u);
}

}  // namespace
