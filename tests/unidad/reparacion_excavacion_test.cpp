// The pipe repair and the digging, worked out: where the ladder is taken and set up, the climb
// and the fitting, the phases' times; the shovel's strokes, the clods and the heap's wear order.
#include "secuencias/reparacion_excavacion.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <set>

namespace {

using namespace animacion;

// The three broken pipes' centres, as the room shows them, and where the ladder goes under each.
const struct {
  const char* nombre;
  // The centre alone fixes the climb in the phase test below: the feet stop 44 px under it, so
  // 1020 means 76 px to climb, 1040 means 56 and 1032.5 means 63.5.
  sf::Vector2f centro;
  float x;
} TUBOS[] = {{"tubo 1", {876.f, 1020.f}, 872.f}, {"tubo 2", {928.f, 1040.f}, 913.f}, {"tubo 3", {833.f, 1032.5f}, 835.f}};

TEST(Reparacion, La_escalera_se_toma_a_su_izquierda_se_monta_en_el_suelo_y_se_lleva_sin_pasar_de_916) {
  // The pick-up point lies 12 px to the left of the ladder at its own height: 940 gives 928.
  EXPECT_EQ(reparacion::punto_recogida({940.f, 1152.f}), sf::Vector2f(928.f, 1152.f));
  // Setting the ladder up keeps the x asked for and puts the foot at y 1140, the floor height the
  // climbs below are measured from.
  EXPECT_EQ(reparacion::punto_montaje(872.f), sf::Vector2f(872.f, 1140.f));
  const struct {
    // The carried ladder rides 25 px above the feet and its x is capped at 916. Feet at 928
    // therefore give 916, while 800 and 916 itself pass unchanged.
    sf::Vector2f pie, llevada;
  } casos[] = {{{800.f, 1152.f}, {800.f, 1127.f}}, {{916.f, 1140.f}, {916.f, 1115.f}}, {{928.f, 1152.f}, {916.f, 1127.f}}};
  for (const auto& c : casos) EXPECT_EQ(reparacion::posicion_llevada(c.pie), c.llevada) << c.pie.x;
}

TEST(Reparacion, Las_fases_en_la_escalera_duran_lo_que_sube_y_baja_a_su_velocidad_mas_el_arreglo) {
  for (const auto& t : TUBOS) {
    SCOPED_TRACE(t.nombre);
    const auto f = reparacion::fases(t.centro);
    // What is climbed is the distance from the floor at 1140 up to the feet's stopping height, 44
    // px below the pipe's centre. For the first pipe that is 1140 - 1064 = 76 px.
    const float h = 1140.f - (t.centro.y + 44.f);
    // A height of zero or less would make the two climbing times below meaningless, so the test
    // stops here.
    ASSERT_GT(h, 0.f);
    EXPECT_EQ(f[0].cual, reparacion::fase::subida);
    EXPECT_EQ(f[1].cual, reparacion::fase::arreglo);
    EXPECT_EQ(f[2].cual, reparacion::fase::bajada);
    // The climb goes at 78 px per second and the descent at 100. The 76 px of the first pipe take
    // 974.36 ms up and 760 ms down, and the half millisecond of tolerance accepts the nearest
    // whole number.
    EXPECT_NEAR(f[0].ms, 1000.f * h / 78.f, 0.5f);
    EXPECT_EQ(f[1].ms, 750);
    EXPECT_NEAR(f[2].ms, 1000.f * h / 100.f, 0.5f);
    // The sum runs over every phase returned, so an additional phase with a duration would break
    // the total below. The first pipe gives 974 + 750 + 760 = 2484 ms.
    const int total = std::accumulate(f.begin(), f.end(), 0, [](int s, const auto& x) { return s + x.ms; });
    EXPECT_GT(f[0].ms, f[2].ms) << "down is quicker than up";
    EXPECT_EQ(total, f[0].ms + reparacion::MS_ARREGLO + f[2].ms);
  }
}

// The column follows the height above the floor, in whole steps of 7 px wrapped over the sheet's
// columns. At p 0.5 the climber is 35 px up, which is step 5 and column 1 of 4; at 70 px it is
// step 10 and column 2.
TEST(Reparacion, Al_trepar_cambia_de_cuadro_cada_7_px_y_al_bajar_recorre_lo_mismo_al_reves) {
  const float h = 70.f;
  const int columnas = 4;
  const struct {
    // The fraction of the phase already spent, taken as 1 when it is beyond it: 1.5 gives the same
    // foot and column as 1.
    float p;
    // Going down, the height is what remains: p 0.9 leaves 7 of the 70 px, so the foot and the
    // column match those of p 0.1 going up.
    bool bajando;
    float y;
    int columna;
  } casos[] = {{0.f, false, 1140.f, 0},  {0.1f, false, 1133.f, 1}, {0.5f, false, 1105.f, 1},
               {1.f, false, 1070.f, 2},  {0.f, true, 1070.f, 2},   {0.9f, true, 1133.f, 1},
               {1.f, true, 1140.f, 0},   {1.5f, false, 1070.f, 2}};
  for (const auto& c : casos) {
    SCOPED_TRACE(testing::Message() << "p " << c.p << (c.bajando ? " bajando" : " subiendo"));
    const auto e = reparacion::trepa(872.f, h, c.p, c.bajando, columnas);
    EXPECT_EQ(e.pie, sf::Vector2f(872.f, c.y));
    EXPECT_EQ(e.columna, c.columna);
  }
  // With zero columns there is nothing to wrap over, so the count has to be handled before it is
  // used as a divisor.
  EXPECT_EQ(reparacion::trepa(872.f, h, 1.f, false, 0).columna, 0) << "a sheet of no columns shows the first";
}

// The new piece starts 8 px left of and 10 px below the pipe's centre and slides onto it. Halfway
// to 0.56, at 0.28, it is 4 px left and 5 below; 0.29 gives the same whole-pixel spot and 0.55 is
// already on the centre.
TEST(Reparacion, El_tramo_sube_hasta_el_tubo_y_el_tubo_se_ve_reparado_desde_el_56_por_ciento) {
  const sf::Vector2f c{876.f, 1020.f};
  const struct {
    float p;
    int columna;
    // The loose piece disappears at the same moment the pipe turns repaired, so the two are never
    // shown together in these cases, nor both absent.
    bool visible;
    sf::Vector2f tubo;
    bool reparado;
  } casos[] = {{0.f, 0, true, {868.f, 1030.f}, false},  {0.28f, 0, true, {872.f, 1025.f}, false},
               {0.29f, 1, true, {872.f, 1025.f}, false}, {0.55f, 1, true, {876.f, 1020.f}, false},
               {0.56f, 0, false, {876.f, 1020.f}, true}, {1.f, 0, false, {876.f, 1020.f}, true}};
  for (const auto& k : casos) {
    SCOPED_TRACE(k.p);
    const auto a = reparacion::arreglando(c, k.p);
    EXPECT_EQ(a.columna, k.columna);
    EXPECT_EQ(a.tubo_visible, k.visible);
    EXPECT_EQ(a.tubo, k.tubo);
    EXPECT_EQ(a.reparado, k.reparado);
  }
}

// The row picks the digger's strip in the sheet; -1 marks a character without one, so a caller has
// to test for it before using it as an index.
TEST(Excavacion, Melonia_y_pistacho_cavan_cada_una_en_su_fila_y_einstein_nunca) {
  const struct {
    id_jugador quien;
    int fila;
  } casos[] = {{id_jugador::melonia, 0}, {id_jugador::pistacho, 1}, {id_jugador::einstein, -1}, {id_jugador::gato, -1}};
  for (const auto& c : casos) EXPECT_EQ(excavacion::fila_excavador(c.quien), c.fila) << int(c.quien);
}

TEST(Excavacion, Tres_paladas_de_068_s_cada_una_al_042_de_su_ciclo) {
  using namespace excavacion;
  // The stroke table and the cycle constants describe the same dig, so their lengths must agree to
  // the millisecond: three cycles of 0.68 s are 2040 ms.
  EXPECT_EQ(animacion::pasos::total_ms(TABLA_PALADAS), int(std::lround(1000.f * CICLO * float(GOLPES))));
  // The moment the heap has gone: the third stroke's wear has reached 3.
  const float se_va = (2.f + FASE_GOLPE + VUELO / (1.6f * CICLO)) * CICLO;
  const struct {
    const char* nombre;
    float t;
    bool completa;
    // One cycle spreads over 24 columns: 0.41 x 24 = 9.84 shows column 9 and 0.42 x 24 = 10.08
    // shows column 10, where the stroke counts. Once the dig is complete, column 23 stays.
    int columna, golpes;
    // Both count in strokes, but the heap wears 1.6 times as fast as the clods fly: half a flight
    // gives 0.5 and 0.8. When the third wear is full the clods have flown 1 / 1.6 = 0.625 of their
    // way, hence 2.625.
    float restos, retiro;
    bool visible;
  } casos[] = {
      {"al empezar", 0.f, false, 0, 0, 0.f, 0.f, true},
      {"justo antes de la primera palada", 0.41f * CICLO, false, 9, 0, 0.f, 0.f, true},
      {"primera palada", 0.42f * CICLO, false, 10, 1, 0.f, 0.f, true},
      {"tierra a medio vuelo", 0.42f * CICLO + VUELO / 2.f, false, 16, 1, 0.5f, 0.8f, true},
      {"segunda palada", 1.421f * CICLO, false, 10, 2, 1.f, 1.f, true},
      {"el monton se acaba en la tercera", se_va + 0.001f, false, 17, 3, 2.f + 0.625f, 3.f, false},
      {"tres ciclos", 3.f * CICLO, true, 23, 3, 3.f, 3.f, false},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    const momento m = en(c.t);
    EXPECT_EQ(m.completa, c.completa);
    EXPECT_EQ(m.columna, c.columna);
    EXPECT_EQ(m.golpes, c.golpes);
    // Some cases sample a little after the event they name, so both amounts may sit slightly off
    // the round figure.
    EXPECT_NEAR(m.restos, c.restos, 5e-3f);
    EXPECT_NEAR(m.retiro, c.retiro, 5e-3f);
    EXPECT_EQ(m.monton_visible, c.visible);
  }
  // The shovel sounds once per stroke: the count rises three times over the dig.
  int subidas = 0, antes = 0;
  // One sample per millisecond up to 2100 goes past the 2040 ms of the dig, so the loop ends
  // through the completed state.
  for (int i = 0; i <= 2100; ++i) {
    const momento m = en(float(i) / 1000.f);
    if (m.completa) break;
    subidas += m.golpes > antes;
    antes = m.golpes;
  }
  EXPECT_EQ(subidas, GOLPES);
}

TEST(Excavacion, Los_restos_salen_junto_a_la_pala_del_lado_del_que_cava) {
  // The clods start 39 px to the side the sign points to and 4 px above the given point; the
  // opposite sign mirrors x and leaves y alone.
  EXPECT_EQ(excavacion::origen_restos({1000.f, 700.f}, 1.f), sf::Vector2f(1039.f, 696.f));
  EXPECT_EQ(excavacion::origen_restos({1000.f, 700.f}, -1.f), sf::Vector2f(961.f, 696.f));
}

// A heap of w by h, opaque, with its dark-red rim at column borde in rows 31 to 50.
sf::Image monton(unsigned w, unsigned h, int borde) {
  sf::Image img;
  img.create(w, h, sf::Color(120, 70, 20));
  // Five transparent rows on top give the selection some pixels it must leave out for not being
  // opaque.
  for (unsigned y = 0; y < 5 && y < h; ++y)
    for (unsigned x = 0; x < w; ++x) img.setPixel(x, y, sf::Color::Transparent);
  // A negative column means a heap without a rim, and then rows 31 to 50 have nothing to hold
  // back.
  if (borde >= 0)
    for (unsigned y = 31; y <= 50 && y < h; ++y) img.setPixel(unsigned(borde), y, sf::Color(170, 0, 0));
  return img;
}

TEST(Excavacion, Se_desgasta_lo_opaco_a_la_derecha_del_borde_menos_los_rieles_del_pie) {
  const struct {
    const char* nombre;
    unsigned w;
    int borde;
  } casos[] = {{"monton ancho", 60, 8}, {"monton ancho sin borde", 60, -1}, {"monton de 10 px", 10, 9}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    const sf::Image img = monton(c.w, 60, c.borde);
    const auto v = excavacion::erosionables(img);
    // The set answers which pixels are present but would hide repeated ones; the size comparison
    // at the end of the case, made on the vector itself, catches those.
    const std::set<std::pair<unsigned, unsigned>> hay = [&] {
      std::set<std::pair<unsigned, unsigned>> s;
      for (const auto& p : v) s.insert({p.x, p.y});
      return s;
    }();
    std::size_t esperados = 0;
    for (unsigned y = 0; y < 60; ++y)
      for (unsigned x = 0; x < c.w; ++x) {
        const bool opaco = y >= 5;
        // The rim's own column and the next one stay.
        const bool tras_el_borde = y < 31 || y > 50 || c.borde < 0 || int(x) > c.borde + 1;
        // The rails slant one column to the left every three rows: 9 in row 51, 8 in row 54, 7 in
        // row 57.
        const int g = 9 - (int(y) - 51) / 3;
        // Two rails, 12 columns apart and three wide, stay at the foot. In row 51 they cover
        // columns 8 to 10 and 20 to 22.
        const bool riel = y >= 51 && x <= 25 && (std::abs(int(x) - g) <= 1 || std::abs(int(x) - g - 12) <= 1);
        const bool sale = opaco && tras_el_borde && !riel;
        esperados += sale;
        EXPECT_EQ(hay.contains({x, y}), sale) << "(" << x << ", " << y << ")";
      }
    EXPECT_EQ(v.size(), esperados);
  }
}

// Averages one coordinate over the half-open range from desde to hasta. The range must hold at
// least one element, since its length is the divisor.
double media(const std::vector<sf::Vector2u>& v, std::size_t desde, std::size_t hasta, bool en_x) {
  double s = 0;
  for (std::size_t i = desde; i < hasta; ++i) s += en_x ? v[i].x : v[i].y;
  return s / double(hasta - desde);
}

TEST(Excavacion, El_desgaste_come_de_arriba_abajo_alejandose_del_que_cava_y_al_azar) {
  const sf::Image img = monton(118, 61, 6);
  const auto todos = excavacion::erosionables(img);
  // Each call draws from its own generator because drawing advances it; a and b share a seed, so
  // reusing a for the second call would not repeat the order.
  std::mt19937 a(1), b(1), c(2), d(1);
  const auto izq = excavacion::orden_desgaste(img, true, a);
  EXPECT_EQ(izq, excavacion::orden_desgaste(img, true, b)) << "one seed, one order";
  EXPECT_NE(izq, excavacion::orden_desgaste(img, true, c)) << "another seed, another order";
  const auto dcha = excavacion::orden_desgaste(img, false, d);
  for (const auto* orden : {&izq, &dcha}) {
    ASSERT_EQ(orden->size(), todos.size());
    // The order may shuffle the pixels but neither lose nor repeat one. This form of the
    // comparison takes the second length from the first, which is why the sizes are asserted
    // before it.
    EXPECT_TRUE(std::is_permutation(orden->begin(), orden->end(), todos.begin(), [](auto p, auto q) { return p == q; }));
  }
  // The order is random, so single positions prove nothing; the averages of the first and last
  // thirds still show which way the wear moves.
  const std::size_t n = izq.size(), tercio = n / 3;
  EXPECT_LT(media(izq, 0, tercio, false), media(izq, 2 * tercio, n, false)) << "the top goes first";
  EXPECT_LT(media(izq, 0, tercio, true), media(izq, 2 * tercio, n, true)) << "from the left, the foci move right";
  EXPECT_GT(media(dcha, 0, tercio, true), media(dcha, 2 * tercio, n, true)) << "from the right, they move left";
}

// Wear 3 empties the heap, so the count is n x r / 3 rounded down and kept between 0 and n: 10
// pixels at 1 give 3, at 4 give 10 and at -1 give 0.
TEST(Excavacion, Cada_etapa_retira_su_tercio) {
  const struct {
    std::size_t n;
    float r;
    std::size_t quitados;
  } casos[] = {{300, 0.f, 0}, {300, 1.f, 100}, {300, 1.5f, 150}, {300, 3.f, 300}, {10, 1.f, 3}, {10, 4.f, 10}, {10, -1.f, 0}};
  for (const auto& c : casos) EXPECT_EQ(excavacion::retirados(c.n, c.r), c.quitados) << c.n << " at " << c.r;
}

}  // namespace
