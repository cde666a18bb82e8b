// The hand-overs' and the guards' decisions: rows by giver, receiver and side, the icon's size
// and path through the grate, the tables' times, the head's cut and the telephone's result.
#include "secuencias/dar_y_recibir.hpp"

#include <gtest/gtest.h>

#include <string>


namespace {

using namespace animacion::dar_y_recibir;
using animacion::pasos::total_ms;
using J = id_jugador;

// The side is 1 when the receiver stands to the right and -1 otherwise, a tie included. Each row
// number then follows from who it is and which way they face: melonia uses 1 facing right and 3
// facing left, pistacho 2 and 4, einstein 0 either way. Giver and receiver face each other, so
// melonia giving rightwards (row 1) meets pistacho facing left (row 4).
TEST(DarYRecibir, Las_filas_por_quien_da_quien_recibe_y_de_que_lado) {
  const struct {
    const char* caso;
    J da;
    float x_da;
    J recibe;
    float x_recibe;
    float lado;
    int fila_da, fila_recibe;
  } casos[] = {
      {"melonia a la izquierda da a pistacho", J::melonia, 100, J::pistacho, 140, 1.f, 1, 4},
      {"melonia a la derecha da a pistacho", J::melonia, 140, J::pistacho, 100, -1.f, 3, 2},
      {"pistacho a la izquierda da a melonia", J::pistacho, 100, J::melonia, 140, 1.f, 2, 3},
      {"pistacho a la derecha da a melonia", J::pistacho, 140, J::melonia, 100, -1.f, 4, 1},
      {"einstein a la derecha de la reja da a melonia", J::einstein, 1458, J::melonia, 1412, -1.f, 0, 1},
      {"melonia da a einstein por la reja", J::melonia, 1412, J::einstein, 1458, 1.f, 1, 0},
      {"einstein da a pistacho por la reja", J::einstein, 1458, J::pistacho, 1412, -1.f, 0, 2},
      {"pistacho da a einstein por la reja", J::pistacho, 1412, J::einstein, 1458, 1.f, 2, 0},
      {"en la misma x el que da mira a la izquierda", J::melonia, 120, J::pistacho, 120, -1.f, 3, 2},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    const caras r = encara(c.da, c.x_da, c.recibe, c.x_recibe);
    EXPECT_EQ(r.lado, c.lado);
    EXPECT_EQ(r.fila_da, c.fila_da);
    EXPECT_EQ(r.fila_recibe, c.fila_recibe);
  }
}

TEST(DarYRecibir, La_entrega_dura_lo_que_suman_sus_filas_y_cada_extremo_muestra_al_personaje) {
  // The sum is taken by hand so that both the constant and total_ms are checked against the rows.
  // Changing one row's time without MS_ENTREGA would fail here, and the icon's path below is timed
  // by that constant.
  int suma = 0;
  for (const fila_dar& f : TABLA_ENTREGA) suma += f.ms;
  EXPECT_EQ(MS_ENTREGA, suma);
  EXPECT_EQ(total_ms(TABLA_ENTREGA), suma);
  // The receiver is itself in the first row; the giver in the last.
  EXPECT_EQ(TABLA_ENTREGA.front().recibe, SIN_POSE);
  EXPECT_NE(TABLA_ENTREGA.front().da, SIN_POSE);
  EXPECT_EQ(TABLA_ENTREGA.back().da, SIN_POSE);
  EXPECT_NE(TABLA_ENTREGA.back().recibe, SIN_POSE);
  // Between the two ends both must have a pose, or one of them would drop back to the ordinary
  // figure in mid hand-over. Writing i + 1 < size() keeps the unsigned arithmetic from wrapping,
  // which size() - 1 would do on an empty table.
  for (std::size_t i = 1; i + 1 < TABLA_ENTREGA.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_NE(TABLA_ENTREGA[i].da, SIN_POSE);
    EXPECT_NE(TABLA_ENTREGA[i].recibe, SIN_POSE);
  }
  // The first argument picks the column and the second the row of a sheet of 49 by 54 cells: 1 *
  // 49 = 49 and 4 * 54 = 216.
  EXPECT_EQ(cuadro_entrega(1, 4), sf::IntRect(49, 216, 49, 54));
}

TEST(DarYRecibir, Cara_a_cara_el_icono_va_del_lado_del_que_da_al_del_que_recibe) {
  const sf::Vector2f medio{120.f, 150.f};
  // Both directions run through the same two rows, so the offset has to be mirrored by the side.
  // With side 1 the icon goes from x 115 to 125, with side -1 from 125 to 115, at height 125 in
  // both rows.
  for (const float lado : {1.f, -1.f}) {
    SCOPED_TRACE(lado);
    const sf::Vector2f primero = icono_en_persona(medio, lado, TABLA_ENTREGA.front());
    const sf::Vector2f ultimo = icono_en_persona(medio, lado, TABLA_ENTREGA.back());
    EXPECT_EQ(primero, medio + sf::Vector2f(-5.f * lado, -25.f)) << "on the giver's side";
    EXPECT_EQ(ultimo, medio + sf::Vector2f(5.f * lado, -25.f)) << "on the receiver's side";
  }
}

// Away from the grate the longer side is brought down to 9 pixels, and nothing is enlarged. Within
// 8 pixels of the grate the allowed width narrows towards 5.5: at 4 pixels it is (5.5 + 9) / 2 =
// 7.25, so an icon 30 wide is scaled by 7.25 / 30. One only 5 wide already fits and keeps scale 1.
TEST(DarYRecibir, El_icono_mide_como_mucho_9_y_5_y_medio_al_pasar_la_reja) {
  const struct {
    const char* caso;
    sf::Vector2f tam;
    float x;  // where the icon stands
    float escala_fuera, escala_en_x;
  } casos[] = {
      {"30 de ancho, en la reja", {30, 12}, PASO_VERJA.x, 0.3f, 5.5f / 30.f},
      {"30 de ancho, lejos de la reja", {30, 12}, PASO_VERJA.x + 8.f, 0.3f, 0.3f},
      {"30 de ancho, a medio camino", {30, 12}, PASO_VERJA.x - 4.f, 0.3f, 7.25f / 30.f},
      {"16 de alto", {8, 16}, PASO_VERJA.x + 20.f, 9.f / 16.f, 9.f / 16.f},
      {"uno pequeño no crece", {5, 4}, PASO_VERJA.x, 1.f, 1.f},
      {"uno de 9 no cambia fuera", {9, 9}, PASO_VERJA.x - 8.f, 1.f, 1.f},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    EXPECT_FLOAT_EQ(escala_icono(c.tam), c.escala_fuera);
    EXPECT_FLOAT_EQ(escala_en_la_verja(c.x, c.tam), c.escala_en_x);
  }
}

TEST(DarYRecibir, Por_la_reja_el_icono_va_de_la_mano_a_la_reja_y_de_ella_a_la_otra_mano) {
  // melonia left of the grate gives to einstein on its right.
  const sf::Vector2f pie_da{1412.f, 546.f}, pie_recibe{1458.f, 546.f};
  // The side comes from encara, as it must agree with the rows being drawn; here the receiver is
  // on the right, so it is 1.
  const float lado = encara(J::melonia, pie_da.x, J::einstein, pie_recibe.x).lado;
  // Each hand is 12 pixels from the feet towards the other character and 25 above them: 1412 + 12
  // = 1424, 1458 - 12 = 1446 and 546 - 25 = 521.
  const sf::Vector2f a = mano_da(pie_da, lado), r = mano_recibe(pie_recibe, lado);
  EXPECT_EQ(a, sf::Vector2f(1424.f, 521.f));
  EXPECT_EQ(r, sf::Vector2f(1446.f, 521.f));
  const struct {
    const char* caso;
    int ms;
    sf::Vector2f en;
  } casos[] = {
      {"al empezar", 0, a},
      {"a un quinto", MS_ENTREGA / 5, {1426.f, 520.f}},  // (1425.8, 519.8) rounded
      {"a la mitad, en la reja", MS_ENTREGA / 2, {1429.f, 518.f}},
      {"a cuatro quintos", 4 * MS_ENTREGA / 5, {1439.f, 520.f}},  // (1439, 519.8)
      {"al acabar", MS_ENTREGA, r},
      {"pasado el tiempo se queda en la mano", MS_ENTREGA + 100, r},
  };
  // The path has two straight legs that meet at the grate at half time. A fifth of the whole is
  // two fifths of the first leg, so the height is 521 - 0.4 * 3 = 519.8, rounded to 520. Times
  // beyond the end are held at the receiving hand, so a late frame cannot carry the icon past it.
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    EXPECT_EQ(icono_por_la_verja(a, r, c.ms), c.en);
  }
}

TEST(DarYRecibir, Los_vigilantes_toman_el_dvd_o_beben_y_sus_tablas_duran_lo_que_suman) {
  const struct {
    id_articulo id;
    bool dvd;
    int filas;
  } casos[] = {{id_articulo::dvd, true, 3}, {id_articulo::agua_laxante, false, 7}, {id_articulo::agua, false, 7}};
  // Only the DVD selects the three-row table; the plain and the laxative water share the seven-row
  // one, so the guard's movements do not give away which water it was.
  for (const auto& c : casos) {
    SCOPED_TRACE(int(c.id));
    EXPECT_EQ(recibe_el_dvd(c.id), c.dvd);
    const auto t = tabla_vigilante(c.id);
    EXPECT_EQ(int(t.size()), c.filas);
    int suma = 0;
    for (const auto& f : t) suma += f.ms;
    EXPECT_EQ(total_ms(t), suma);
    EXPECT_EQ(suma, c.dvd ? total_ms(TABLA_DVD) : total_ms(TABLA_AGUA));
  }
  // Frames lie side by side, 39 pixels wide: 4 * 39 = 156.
  EXPECT_EQ(cuadro_vigilante(4), sf::IntRect(156, 0, 39, 54));
}

TEST(DarYRecibir, La_cabeza_se_corta_en_su_linea_y_el_del_banco_la_lleva_7_mas_abajo) {
  // The seated frame starts at column 50 so that the test notices if the body's cut loses the
  // frame's own left edge. The head's rectangle starts at 0 in every case, whatever frame the body
  // uses.
  const sf::IntRect de_pie(0, 0, 25, 54), sentado(50, 0, 25, 54);
  const sf::Vector2f pie{12.5f, 54.f};
  const struct {
    const char* caso;
    sf::IntRect r;
    bool banco;
    int baja;
    corte_cabeza esperado;
  } casos[] = {
      {"de pie", de_pie, false, 0, {{0, 21, 25, 33}, {12.5f, 33.f}, {0, 0, 25, 21}, {12.5f, 54.f}}},
      {"de pie, bajando la cabeza", de_pie, false, 1, {{0, 21, 25, 33}, {12.5f, 33.f}, {0, 0, 25, 21}, {12.5f, 53.f}}},
      {"en el banco", sentado, true, 0, {{50, 28, 25, 26}, {12.5f, 26.f}, {0, 0, 25, 21}, {11.5f, 47.f}}},
      {"en el banco, bajando", sentado, true, 1, {{50, 28, 25, 26}, {12.5f, 26.f}, {0, 0, 25, 21}, {11.5f, 46.f}}},
  };
  // Standing, the cut is 21 below the top, leaving a body of 54 - 21 = 33; on the bench it is 28
  // below, leaving 26. Body and head share one position on screen, so the origins keep them
  // joined: a smaller origin draws the picture lower. That is why the seated head has 54 - 7 = 47,
  // and lowering it by one more gives 46.
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    const corte_cabeza k = corta_cabeza(c.r, pie, c.banco, c.baja);
    EXPECT_EQ(k.cuerpo, c.esperado.cuerpo);
    EXPECT_EQ(k.origen_cuerpo, c.esperado.origen_cuerpo);
    EXPECT_EQ(k.cabeza, c.esperado.cabeza);
    EXPECT_EQ(k.origen_cabeza, c.esperado.origen_cabeza);
  }
  int suma = 0;
  for (const fila_vuelta& f : TABLA_VUELTA) suma += f.ms;
  EXPECT_EQ(total_ms(TABLA_VUELTA), suma);
  EXPECT_EQ(TABLA_VUELTA.front().que, cabeza::frente) << "he starts facing the front";
}

TEST(DarYRecibir, El_telefono_da_el_numero_solo_si_las_tres_partes_acabaron) {
  const struct {
    const char* caso;
    llamada l;
    int numero;
  } casos[] = {
      {"todo", {true, 8671, true}, 8671},
      {"cortado al descolgar", {false, -1, false}, -1},
      {"el teclado cortado o despedido", {true, -1, true}, -1},
      {"cortado al colgar", {true, 8671, false}, -1},
      {"un número corto", {true, 12, true}, 12},
  };
  // A result of -1 stands for no number, whichever part failed. The third flag matters even when
  // 8671 was already keyed in: a call cut while hanging up yields nothing. The number's length is
  // not judged here, so 12 passes through.
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    EXPECT_EQ(numero_marcado(c.l), c.numero);
  }
  int suma = 0;
  for (const auto& f : TABLA_DESCUELGA) suma += f.ms;
  for (const auto& f : TABLA_CUELGA) suma += f.ms;
  EXPECT_EQ(total_ms(TABLA_DESCUELGA) + total_ms(TABLA_CUELGA), suma);
  // The receiver is put back through the lifting frames backwards, short of the last.
  ASSERT_EQ(TABLA_CUELGA.size() + 1, TABLA_DESCUELGA.size());
  // The size check above is an ASSERT because these indices depend on it. With n lifting rows
  // there are n - 1 here, and row 0 is compared with lifting row n - 2, the last one with lifting
  // row 0.
  for (std::size_t i = 0; i < TABLA_CUELGA.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(TABLA_CUELGA[i].frame, TABLA_DESCUELGA[TABLA_CUELGA.size() - 1 - i].frame);
    EXPECT_EQ(TABLA_CUELGA[i].ms, TABLA_DESCUELGA[TABLA_CUELGA.size() - 1 - i].ms);
  }
  EXPECT_EQ(cuadro_telefono(3), sf::IntRect(138, 0, 46, 54));
}

}  // namespace
