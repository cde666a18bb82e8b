// The close-ups' decisions: which picture of a sheet each frame time shows (wrapping past the
// last column, and a sheet narrower than one frame), the rows of the variants, the cheese's
// stream, and the magnifier's path and lens.
#include "secuencias/primeros_planos.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "mundo/articulos.hpp"

namespace {

using namespace animacion::primeros_planos;
using A = id_articulo;

// Whole division by 320 drops a partial last frame, so 639 px give one column. The floor of one
// matters because the column is later taken modulo this number, and zero would divide by zero.
TEST(PrimerosPlanos, Las_columnas_son_el_ancho_entre_320_y_al_menos_una) {
  const struct {
    const char* hoja;
    unsigned ancho;
    int columnas;
  } casos[] = {
      {"empty", 0, 1},          {"narrower than a frame", 200, 1}, {"one frame", 320, 1},
      {"almost two", 639, 1},   {"two", 640, 2},                   {"the knots", 1920, 6},
      {"the batteries", 2560, 8}, {"the sardines", 3840, 12},
  };
  for (const auto& c : casos) EXPECT_EQ(columnas(c.ancho), c.columnas) << c.hoja << ", " << c.ancho << " px";
}

TEST(PrimerosPlanos, Cada_tiempo_muestra_su_columna_y_pasada_la_ultima_vuelve_a_la_primera) {
  const struct {
    const char* que;
    unsigned ancho_hoja;
    // k counts frame times and may go past the sheet. The column is k modulo the columns, and the
    // row stays put: k = 8 on eight columns is column 0, at (0, 172) on row 1.
    int k, fila, alto;
    sf::IntRect cuadro;
  } casos[] = {
      {"batteries, first frame", 2560, 0, 0, ALTO_PILAS, {0, 0, 320, 172}},
      {"batteries, last column", 2560, 7, 0, ALTO_PILAS, {2240, 0, 320, 172}},
      {"batteries, ninth time wraps", 2560, 8, 0, ALTO_PILAS, {0, 0, 320, 172}},
      {"remote, ninth time wraps on its row", 2560, 8, 1, ALTO_PILAS, {0, 172, 320, 172}},
      {"remote, third", 2560, 2, 1, ALTO_PILAS, {640, 172, 320, 172}},
      {"knots, last", 1920, 5, 0, ALTO_NUDOS, {1600, 0, 320, 172}},
      {"magnet knot, seventh time wraps", 1920, 6, 1, ALTO_NUDOS, {0, 172, 320, 172}},
      {"sardines, last", 3840, 11, 0, ALTO_SARDINAS, {3520, 0, 320, 200}},
      {"sardines, thirteenth wraps", 3840, 12, 0, ALTO_SARDINAS, {0, 0, 320, 200}},
      {"narrow sheet, first", 200, 0, 0, ALTO_PILAS, {0, 0, 320, 172}},
      {"narrow sheet, every time on its only column", 200, 5, 1, ALTO_PILAS, {0, 172, 320, 172}},
      {"empty sheet", 0, 3, 0, ALTO_NUDOS, {0, 0, 320, 172}},
  };
  // The rectangle keeps its full 320 px even on a sheet narrower than that, so the size never
  // depends on the texture.
  for (const auto& c : casos)
    EXPECT_EQ(cuadro(c.k, c.fila, c.alto, columnas(c.ancho_hoja)), c.cuadro) << c.que;
}

TEST(PrimerosPlanos, El_iman_y_el_mando_tienen_la_segunda_fila) {
  // Each function knows just one item with a second row. Anything else, no item included, falls to
  // row 0, so neither needs a valid result to be called.
  const struct {
    A resultado;
    int nudo, pilas;
  } casos[] = {
      {A::cuerda, 0, 0},   {A::iman_cuerda, 1, 0}, {A::linterna_off, 0, 0},
      {A::mando_tv, 0, 1}, {A::ninguno, 0, 0},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE("item " + std::to_string(int(c.resultado)));
    EXPECT_EQ(fila_nudo(c.resultado), c.nudo);
    EXPECT_EQ(fila_pilas(c.resultado), c.pilas);
  }
}

TEST(PrimerosPlanos, El_chorro_crece_desde_la_boca_de_la_botella) {
  for (const fotograma_queso& f : FOTOGRAMAS_QUESO) {
    SCOPED_TRACE(f.chorro);
    const sf::IntRect r = cuadro_chorro(f.chorro);
    // The top-left corner never moves and only the height grows, so the stream can be drawn at the
    // same coordinates it is cut from.
    EXPECT_EQ(sf::Vector2f(float(r.left), float(r.top)), POSICION_CHORRO) << "drawn where it lies in the picture";
    EXPECT_EQ(r.width, 20);
    EXPECT_EQ(r.height, f.chorro);
  }
  // The last keyframe puts the bottle back where the poisoned picture has it.
  const fotograma_queso& ultimo = FOTOGRAMAS_QUESO.back();
  EXPECT_EQ(ultimo.giro, 0.f);
  // Position less origin is the picture's top-left corner only because the rotation checked above
  // is zero.
  EXPECT_EQ(ultimo.botella - ORIGEN_BOTELLA,
            sf::Vector2f(float(CUADRO_BOTELLA.left), float(CUADRO_BOTELLA.top)));
}

TEST(PrimerosPlanos, La_lupa_va_suave_de_punto_en_punto_en_pixeles_enteros) {
  // Each stretch starts where the one before ended, so the whole path is walked in order from the
  // start point.
  sf::Vector2f desde = INICIO_LUPA;
  for (const tramo& t : CAMINO_LUPA) {
    SCOPED_TRACE(std::to_string(t.hasta.x) + ", " + std::to_string(t.hasta.y));
    EXPECT_EQ(centro_lente(desde, t.hasta, 0.f), desde);
    EXPECT_EQ(centro_lente(desde, t.hasta, 1.f), t.hasta);
    EXPECT_EQ(centro_lente(desde, t.hasta, 1.5f), t.hasta) << "never past the end";
    const sf::Vector2f medio = centro_lente(desde, t.hasta, 0.5f);
    // The easing is symmetrical, so half the time is half the way. The result is rounded because
    // the lens moves by whole pixels.
    EXPECT_EQ(medio, sf::Vector2f(std::round((desde.x + t.hasta.x) / 2.f), std::round((desde.y + t.hasta.y) / 2.f)));
    // Slow at the ends: a tenth of the time covers less than a tenth of the way.
    const sf::Vector2f poco = centro_lente(desde, t.hasta, 0.1f);
    // The extra half pixel allows for that rounding, and keeps the strict comparison true for a
    // stretch that does not move sideways.
    EXPECT_LT(std::abs(poco.x - desde.x), std::abs(t.hasta.x - desde.x) / 10.f + 0.5f);
    desde = t.hasta;
  }
  EXPECT_EQ(desde, sf::Vector2f(184.f, 127.f)) << "the lens stops over the number";
}

TEST(PrimerosPlanos, La_lente_es_un_abanico_cerrado_que_aumenta_lo_que_cubre) {
  const sf::Vector2f z(184.f, 127.f);
  const abanico_lente v = abanico(z);
  // The fan is the centre, the rim and the first rim point again. The size has to be right before
  // the vertices are indexed.
  ASSERT_EQ(v.size(), BORDE_LENTE.size() + 2);
  EXPECT_EQ(v[0].position, z);
  // The centre shows the very pixel it lies on, which holds while the picture is drawn at its own
  // coordinates.
  EXPECT_EQ(v[0].texCoords, z);
  EXPECT_EQ(v[1].position, v.back().position) << "the rim closes on its first point";
  for (std::size_t k = 1; k < v.size(); ++k) {
    SCOPED_TRACE(k);
    // Vertex 0 is the centre, so the rim is shifted by one. The modulo sends the closing vertex
    // back to rim point 0.
    const sf::Vector2f q = BORDE_LENTE[(k - 1) % BORDE_LENTE.size()];
    EXPECT_NEAR(v[k].position.x, z.x + q.x * ENSANCHE, 1e-4f);
    EXPECT_NEAR(v[k].position.y, z.y + q.y * ENSANCHE, 1e-4f);
    // Every point shows what lies AUMENTO times nearer the centre.
    EXPECT_NEAR(v[k].texCoords.x - z.x, (v[k].position.x - z.x) / AUMENTO, 1e-4f);
    // Were AUMENTO 2, a rim point 20 px from the centre would show what lies 10 px from it, so the
    // picture looks twice as large.
    EXPECT_NEAR(v[k].texCoords.y - z.y, (v[k].position.y - z.y) / AUMENTO, 1e-4f);
    // Vertex colours multiply the texture's, so white leaves the picture as it is.
    EXPECT_EQ(v[k].color, sf::Color::White);
  }
}

}  // namespace
