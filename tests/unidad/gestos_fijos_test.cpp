// The fixture gestures' tables and decisions: what each shows and for how long, who poses,
// which row opens the fixture, the cactus's step back and sparkle, the suit's frames both ways,
// the side faced at the stair handle, and where the lace runs.
#include "secuencias/gestos_fijos.hpp"

#include <gtest/gtest.h>

#include <numeric>
#include <span>
#include <string>
#include <vector>

#include "tests/impresion.hpp"

namespace {

using namespace animacion::fijos;
using animacion::pose;
using animacion::pasos::total_ms;

// Reads only the frame column, so that tables with different row types and lengths all compare
// with a plain list; the template asks no more of a table than rows with a frame that fits an int.
template <class Tabla>
std::vector<int> frames_de(const Tabla& t) {
  std::vector<int> v;
  for (const auto& f : t) v.push_back(f.frame);
  return v;
}
// The ms column in the same row order as frames_de, so index i of both vectors speaks of one row.
template <class Tabla>
std::vector<int> ms_de(const Tabla& t) {
  std::vector<int> v;
  for (const auto& f : t) v.push_back(f.ms);
  return v;
}

// Both columns are compared whole, so an added, lost or swapped row fails as well as a changed
// number.
TEST(GestosFijos, Cada_tabla_muestra_sus_frames_el_tiempo_de_cada_uno) {
  const struct {
    const char* que;
    std::vector<int> frames, ms;  // as played
    std::vector<int> frames_esperados, ms_esperados;
    int total;
  } casos[] = {
      {"cactus", frames_de(TABLA_CACTUS), ms_de(TABLA_CACTUS), {0, 1, 2, 3, 4, 3, 4}, {140, 100, 120, 95, 95, 90, 105},
       total_ms(TABLA_CACTUS)},
      {"jaula", frames_de(TABLA_JAULA), ms_de(TABLA_JAULA), {0, 1, 2, 0}, {120, 140, 180, 100}, total_ms(TABLA_JAULA)},
      {"piedra", frames_de(TABLA_PIEDRA), ms_de(TABLA_PIEDRA), {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 0},
       {85, 60, 65, 70, 75, 80, 100, 75, 80, 145, 85, 85, 70, 70, 65, 120}, total_ms(TABLA_PIEDRA)},
      {"espejo", frames_de(TABLA_ESPEJO), ms_de(TABLA_ESPEJO), {0, 1, 2, 0}, {120, 85, 130, 100},
       total_ms(TABLA_ESPEJO)},
      {"ponerse el traje", frames_de(tabla_disfraz(false)), ms_de(tabla_disfraz(false)), {0, 1, 2, 3},
       {140, 175, 155, 150}, total_ms(tabla_disfraz(false))},
      {"quitarse el traje", frames_de(tabla_disfraz(true)), ms_de(tabla_disfraz(true)), {3, 2, 1, 0},
       {150, 155, 175, 140}, total_ms(tabla_disfraz(true))},
      {"tirador", frames_de(TABLA_TIRADOR), ms_de(TABLA_TIRADOR), {0, 1, 2, 3, 4}, {100, 90, 100, 130, 100},
       total_ms(TABLA_TIRADOR)},
      {"cordón", frames_de(TABLA_CORDON), ms_de(TABLA_CORDON), {0, 1, 2, 2}, {110, 115, 140, 130},
       total_ms(TABLA_CORDON)},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.que);
    EXPECT_EQ(c.frames, c.frames_esperados);
    // The suit's two directions pair each frame with the same time: frame 1 lasts 175 ms and frame
    // 3 150 ms whether the table runs 0 to 3 or 3 to 0.
    EXPECT_EQ(c.ms, c.ms_esperados);
    // The sum comes from the expected times, not from the table's own, so total_ms is checked
    // against an independent figure: for the cage 120 + 140 + 180 + 100 = 540.
    EXPECT_EQ(c.total, std::accumulate(c.ms_esperados.begin(), c.ms_esperados.end(), 0));
  }
}

// Every row's place is reckoned from the starting point p, not from the row before: rows 3 to 6
// all expect p + (-8, 0), where adding up row after row would keep moving the figure. Row 2 is the
// hop, halfway back and 5 px up, at (1845, 935).
TEST(GestosFijos, El_cactus_se_aparta_y_solo_el_segundo_paso_pincha_con_destello_y_sonido) {
  const sf::Vector2f p(1849.f, 940.f);
  const struct {
    std::size_t fila;
    sf::Vector2f donde;
    // One flag for both sparkle and sound, because they must come on the same row and on no other.
    bool pincha;
  } casos[] = {{0, p, false},
               {1, p, true},
               {2, p + sf::Vector2f(-4, -5), false},
               {3, p + sf::Vector2f(-8, 0), false},
               {4, p + sf::Vector2f(-8, 0), false},
               {5, p + sf::Vector2f(-8, 0), false},
               {6, p + sf::Vector2f(-8, 0), false}};
  // An ASSERT, since the loop below indexes the table with the cases' rows and a shorter table
  // would be read past its end.
  ASSERT_EQ(std::size(casos), TABLA_CACTUS.size());
  for (const auto& c : casos) {
    SCOPED_TRACE(c.fila);
    const paso_cactus paso = cactus(TABLA_CACTUS[c.fila], p);
    EXPECT_EQ(paso.frame, TABLA_CACTUS[c.fila].frame);
    EXPECT_EQ(paso.posicion, c.donde);
    EXPECT_EQ(paso.destello, c.pincha);
    EXPECT_EQ(paso.suena, c.pincha);
  }
  // The finished gesture leaves the figure where its last rows drew it, x 1849 - 8 = 1841, so
  // nothing jumps when the table ends.
  EXPECT_EQ(tras_el_cactus(p, true), p - sf::Vector2f(8, 0)) << "the whole gesture steps back";
  EXPECT_EQ(tras_el_cactus(p, false), p) << "cut short it stays where it stood";
}

// Slot 0 holds the centre and the next nine go round the outline, the order a triangle fan takes.
// The ninth repeats the first, (0, -6), which closes the star; long points alternate with short
// ones at one pixel.
TEST(GestosFijos, El_destello_es_una_estrella_de_ocho_puntas_cerrada) {
  const auto v = puntos_destello();
  const sf::Vector2f c(1862.f, 897.f);
  const sf::Vector2f puntas[] = {{0, -6}, {1, -1}, {5, 0}, {1, 1}, {0, 5}, {-1, 1}, {-5, 0}, {-1, -1}, {0, -6}};
  EXPECT_EQ(v[0], c);
  for (std::size_t i = 0; i < std::size(puntas); ++i) {
    // Traced as the index in v, one more than in puntas because of the centre.
    SCOPED_TRACE(i + 1);
    EXPECT_EQ(v[i + 1], c + puntas[i]);
  }
}

// The constants number rows, not frames. Frame 2 of the cage and frame 1 of the mirror each occur
// once in their tables, so these checks pin the rows to 2 and 1, which begin 120 + 140 = 260 ms
// and 120 ms into the gesture.
TEST(GestosFijos, La_jaula_y_el_espejo_se_abren_en_su_fila_y_el_espejo_elige_la_del_personaje) {
  EXPECT_EQ(TABLA_JAULA[FILA_ABRE_JAULA].frame, 2) << "the cage opens with the hand on its door";
  EXPECT_EQ(TABLA_ESPEJO[FILA_ROMPE_ESPEJO].frame, 1) << "the mirror breaks with the punch";
  const struct {
    id_jugador quien;
    int fila;
  } casos[] = {{id_jugador::melonia, 0}, {id_jugador::pistacho, 1}, {id_jugador::einstein, 1}};
  for (const auto& c : casos) {
    SCOPED_TRACE(int(c.quien));
    EXPECT_EQ(fila_espejo(c.quien), c.fila);
  }
}

// The disguised case differs from the first in that field alone, so it shows that the disguise by
// itself is enough to refuse the push.
TEST(GestosFijos, La_piedra_la_empuja_einstein_sin_disfraz_y_se_abre_al_quedar_apartada) {
  const struct {
    const char* que;
    id_jugador quien;
    bool disfrazado, empuja;
  } casos[] = {{"einstein", id_jugador::einstein, false, true},
               {"einstein disfrazado", id_jugador::einstein, true, false},
               {"melonia", id_jugador::melonia, false, false},
               {"pistacho", id_jugador::pistacho, false, false}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.que);
    EXPECT_EQ(empuja_la_piedra(c.quien, c.disfrazado), c.empuja);
  }
  // The stone slides 0, 2, 3 and comes to rest aside at the tenth row, which opens it.
  std::vector<int> piedra;
  // The table's size stands for "none found", so a table in which no row opens the stone fails the
  // check for 9 instead of passing for some real row.
  std::size_t primera_que_abre = TABLA_PIEDRA.size();
  for (std::size_t i = 0; i < TABLA_PIEDRA.size(); ++i) {
    piedra.push_back(TABLA_PIEDRA[i].frame_piedra);
    // Only the first match is kept, as later rows show the same resting stone and may answer yes
    // too.
    if (abre_la_piedra(TABLA_PIEDRA[i]) && primera_que_abre == TABLA_PIEDRA.size()) primera_que_abre = i;
  }
  // The stone's frame numbers do not follow time: 1 is the resting place after 2 and 3. It first
  // appears at row 9, which starts 690 ms into the gesture.
  EXPECT_EQ(piedra, (std::vector<int>{0, 0, 0, 0, 0, 0, 0, 2, 3, 1, 1, 1, 1, 1, 1, 1}));
  EXPECT_EQ(primera_que_abre, 9u);
  EXPECT_EQ(cuadro_final_piedra(true), 1);
  EXPECT_EQ(cuadro_final_piedra(false), 0);
}

// The last case is why the earlier visibility is passed in: the frames for taking the suit off end
// on 0, and frame 0 alone would show a suit that was not hanging there.
TEST(GestosFijos, El_traje_solo_se_ve_en_el_armario_con_el_primer_frame_si_alli_estaba) {
  const struct {
    int frame;
    bool se_veia, se_ve;
  } casos[] = {{0, true, true}, {1, true, false}, {2, true, false}, {3, true, false}, {0, false, false}};
  for (const auto& c : casos) {
    SCOPED_TRACE(testing::Message() << "frame " << c.frame << (c.se_veia ? " colgado" : " puesto"));
    EXPECT_EQ(traje_a_la_vista(c.frame, c.se_veia), c.se_ve);
  }
  EXPECT_EQ(PASO_SUENA_DISFRAZ, 1u);
}

// The edge itself counts as left of the handle: at 120 against 120 the figure faces right, half a
// pixel further it faces left.
TEST(GestosFijos, Ante_el_tirador_mira_a_la_derecha_si_esta_a_su_izquierda_o_en_su_borde) {
  const struct {
    float x, borde;
    bool derecha;
  } casos[] = {{100.f, 120.f, true}, {120.f, 120.f, true}, {120.5f, 120.f, false}, {200.f, 120.f, false}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.x);
    EXPECT_EQ(tirador_a_la_derecha(c.x, c.borde), c.derecha);
  }
  EXPECT_EQ(fila_tirador(false), 0);
  EXPECT_EQ(fila_tirador(true), 1);
}

TEST(GestosFijos, El_cordon_va_de_la_zapatilla_a_la_mano_segun_el_lado) {
  EXPECT_FALSE(saca_cordon_con_gesto(id_jugador::einstein));
  EXPECT_TRUE(saca_cordon_con_gesto(id_jugador::melonia));
  EXPECT_TRUE(saca_cordon_con_gesto(id_jugador::pistacho));

  // The knot hangs at a fixed offset from the shoe, here (1406, 943), whoever pulls it and from
  // whichever side.
  const sf::Vector2f zapatilla(1400.f, 940.f), nudo = zapatilla + sf::Vector2f(6, 3);
  const struct {
    const char* que;
    id_jugador quien;
    sf::Vector2f pie;
    // 1 faces right and -1 left; as a factor it mirrors the x offsets below and leaves the y ones
    // alone.
    float lado;
    // Two rows per character, right then left: melonia has 0 and 1, pistacho 2 and 3.
    int fila;
  } casos[] = {{"melonia a la izquierda", id_jugador::melonia, {1380, 948}, 1.f, 0},
               {"melonia a la derecha", id_jugador::melonia, {1430, 948}, -1.f, 1},
               {"pistacho a la izquierda", id_jugador::pistacho, {1380, 948}, 1.f, 2},
               {"pistacho a la derecha", id_jugador::pistacho, {1430, 948}, -1.f, 3},
               {"justo sobre el nudo mira a la izquierda", id_jugador::melonia, {1406, 948}, -1.f, 1}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.que);
    const plan_cordon p = planifica_cordon(c.quien, c.pie, zapatilla);
    EXPECT_EQ(p.lado, c.lado);
    EXPECT_EQ(p.fila, c.fila);
    EXPECT_EQ(p.nudo, nudo);
    // The hand is 13 px ahead of the foot and 18 above it: from (1380, 948) facing right it is
    // (1393, 930), from (1430, 948) facing left (1417, 930).
    const sf::Vector2f h = c.pie + sf::Vector2f(13.f * c.lado, -18.f);
    EXPECT_EQ(p.mano, h);
    const float s = c.lado;
    // The second argument goes up to 3 while the table's frames stop at 2, so it is not the frame
    // number.
    EXPECT_TRUE(cordon(p, 0).empty());
    EXPECT_EQ(cordon(p, 1), (std::vector<sf::Vector2f>{nudo, c.pie + sf::Vector2f(20.f * s, -11.f)}));
    // The middle point sags one pixel below the straight line: between (1406, 943) and (1393, 930)
    // it is (1399.5, 937.5).
    EXPECT_EQ(cordon(p, 2), (std::vector<sf::Vector2f>{nudo, (nudo + h) / 2.f + sf::Vector2f(0, 1), h}));
    // By now the lace is free of the knot: every point is measured from the hand.
    EXPECT_EQ(cordon(p, 3), (std::vector<sf::Vector2f>{h, h + sf::Vector2f(3.f * s, 2.f), h + sf::Vector2f(4.f * s, 5.f),
                                                        h + sf::Vector2f(2.f * s, 6.f)}));
  }
}

}  // namespace
