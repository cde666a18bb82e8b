// The pick-up's decisions: whether to animate, how high the item is, where the figure stands,
// how long its step lasts, the tables' times and the crouch sheet's cells.
#include "secuencias/recogida.hpp"

#include <gtest/gtest.h>

#include "secuencias/animacion.hpp"

namespace {

using namespace animacion::recogida;
using animacion::pasos::total_ms;

// melonia in her cell, the item straight ahead at a given height above her feet.
situacion delante(float altura, id_jugador quien = id_jugador::melonia, id_vista v = id_vista::celda_melonia) {
  situacion s;
  s.quien = quien;
  s.vista = v;
  s.objeto = id_articulo::destornillador;
  // The screen's y axis grows downwards, so a height above the feet is subtracted: a height of 30
  // puts the item's centre at (490, 870). The item lies 10 px to the left of the feet.
  s.pie = {500.f, 900.f};
  s.centro = {490.f, 900.f - altura};
  return s;
}

// Both limits belong to the lower band: 17 is still low and 37 still middle, while half a pixel
// more moves up a band. An item below the feet, at -4, counts as low. Melonia in her own cell is
// used because she animates at all three heights, so the form can be checked along with the
// measure.
TEST(Recogida, Bajo_hasta_17_alto_desde_mas_de_37) {
  const struct {
    float h;
    altura esperada;
  } casos[] = {{-4.f, altura::baja}, {17.f, altura::baja}, {17.5f, altura::media}, {37.f, altura::media},
               {37.5f, altura::alta}, {38.f, altura::alta}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.h);
    EXPECT_EQ(mide_altura(c.h), c.esperada);
    const plan p = planifica(delante(c.h));
    ASSERT_TRUE(p.anima);
    EXPECT_EQ(p.forma, c.esperada == altura::baja    ? caso::suelo
                       : c.esperada == altura::media ? caso::media
                                                     : caso::alta);
  }
}

// The height stays at 30, the middle band, so that only the figure, the view, the disguise, the
// tag or the visibility can decide the outcome. The two coin cases start from situations that
// would animate without the tag.
TEST(Recogida, Quien_y_donde_no_necesitan_gesto) {
  const auto con = [](id_jugador quien, id_vista v, bool disfrazado = false) {
    situacion s = delante(30.f, quien, v);
    s.disfrazado = disfrazado;
    return s;
  };
  situacion moneda = con(id_jugador::einstein, id_vista::exterior);
  moneda.tag = tag_articulo::moneda;
  situacion moneda_disfrazado = con(id_jugador::einstein, id_vista::celda_melonia, true);
  moneda_disfrazado.tag = tag_articulo::moneda;
  situacion oculto = delante(30.f);
  oculto.objeto_visible = false;
  const struct {
    const char* que;
    situacion s;
    bool anima;
  } casos[] = {
      {"melonia en la vista 6", con(id_jugador::melonia, id_vista::trastero), false},
      {"melonia a oscuras", con(id_jugador::melonia, id_vista::zona_oscura_3), false},
      {"pistacho en la vista 23", con(id_jugador::pistacho, id_vista::sala_tuberias), false},
      {"pistacho en su celda", con(id_jugador::pistacho, id_vista::celda_pistacho), true},
      {"einstein sin disfraz fuera de 24 y 25", con(id_jugador::einstein, id_vista::celda_melonia), false},
      {"einstein sin disfraz en la 24", con(id_jugador::einstein, id_vista::sala_llave_agua), true},
      {"einstein sin disfraz en la 25", con(id_jugador::einstein, id_vista::exterior), true},
      {"einstein disfrazado en cualquier vista", con(id_jugador::einstein, id_vista::trastero, true), true},
      {"einstein y una moneda", moneda, false},
      {"einstein disfrazado y una moneda", moneda_disfrazado, false},
      {"un objeto oculto", oculto, false},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.que);
    EXPECT_EQ(planifica(c.s).anima, c.anima);
  }
}

// A height of 10 falls in the low band, which would need a crouch. Undisguised, einstein gets a
// plan there only when the item is the key, the view is the exterior one and the key is not in a
// cupboard; the steps below break these conditions one at a time.
TEST(Recogida, Einstein_no_se_agacha_salvo_por_la_llave_en_la_salida) {
  situacion s = delante(10.f, id_jugador::einstein, id_vista::exterior);
  EXPECT_FALSE(planifica(s).anima);
  s.objeto = id_articulo::llave;
  plan p = planifica(s);
  ASSERT_TRUE(p.anima);
  EXPECT_EQ(p.forma, caso::llave);
  // The figure stands so that the deepest bend's hand lands on the key: (-15, -14) mirrored.
  EXPECT_EQ(p.destino, s.centro - sf::Vector2f(-15.f, -14.f));
  // No correction is needed because the destination was itself worked out from the hand's offset.
  EXPECT_EQ(p.correccion, sf::Vector2f());

  s.en_armario = true;
  EXPECT_FALSE(planifica(s).anima) << "a key in a cupboard is no key case";
  s.en_armario = false;
  s.vista = id_vista::sala_llave_agua;
  EXPECT_FALSE(planifica(s).anima);

  // Disguised he crouches for it like the others.
  s.vista = id_vista::exterior;
  s.disfrazado = true;
  p = planifica(s);
  ASSERT_TRUE(p.anima);
  EXPECT_EQ(p.forma, caso::suelo);
  EXPECT_EQ(p.fila, 1);
}

// The destination is the item's centre minus the hand's offset, and side -1 mirrors only the x of
// that offset. At a height of 30 the centre is (490, 870), so the figure stands at (514, 897);
// with the item at x 510 on the other side it stands at (486, 897).
TEST(Recogida, El_lado_y_el_punto_donde_se_pone) {
  situacion s = delante(30.f);  // middle height, 10 px to the left
  plan p = planifica(s);
  EXPECT_EQ(p.lado, 1.f);
  EXPECT_EQ(p.destino, s.centro - sf::Vector2f(-24.f, -27.f));

  s.centro.x = s.pie.x;  // straight ahead counts as left
  EXPECT_EQ(planifica(s).lado, 1.f);

  s.centro.x = s.pie.x + 10.f;
  p = planifica(s);
  EXPECT_EQ(p.lado, -1.f);
  EXPECT_EQ(p.destino, s.centro - sf::Vector2f(24.f, -27.f));

  s = delante(5.f);
  EXPECT_EQ(planifica(s).destino, s.centro - sf::Vector2f(-17.f, 1.f));
  s = delante(50.f);
  EXPECT_EQ(planifica(s).destino, s.centro - sf::Vector2f(-25.f, -59.f));
}

TEST(Recogida, En_el_armario_se_pone_en_su_borde_de_abajo) {
  // With the item at y 850, the ordinary high reach would stand the figure at y 909. The
  // cupboard's lower edge is at 920, so the figure is put on the edge instead and the 11 px too
  // many are made up by the correction.
  situacion s = delante(50.f, id_jugador::einstein, id_vista::sala_llave_agua);  // high: T.y = C.y + 59
  s.borde_armario = s.centro.y + 70.f;
  plan p = planifica(s);
  ASSERT_EQ(p.forma, caso::armario);
  EXPECT_EQ(p.destino, sf::Vector2f(s.centro.x + 27.f, s.centro.y + 70.f));
  // The hand at the deepest reach lands on the item once corrected.
  EXPECT_EQ(p.destino + p.correccion + mano_con_lado(caso::armario, 3, p.lado), s.centro);

  // An edge at exactly the standing point's y, 909, leaves the ordinary high reach in force: the
  // comparison is strict.
  s.borde_armario = s.centro.y + 59.f;  // the standing point is not above the edge
  p = planifica(s);
  EXPECT_EQ(p.forma, caso::alta);
  EXPECT_EQ(p.correccion, sf::Vector2f());

  s = delante(50.f);  // only einstein reaches into the cupboard
  s.borde_armario = s.centro.y + 70.f;
  EXPECT_EQ(planifica(s).forma, caso::alta);
}

// A distance of 3 px needs no step, and anything beyond it does. The distance is the straight
// line: (30, 40) is 50 px and gives 250 ms. A 100 px step would take 500 ms and is cut to 360, and
// a 10 px step would take 50 ms and is raised to 85.
TEST(Recogida, El_paso_dura_5_ms_por_pixel_entre_85_y_360) {
  const sf::Vector2f o;
  EXPECT_FALSE(hay_paso(o, {3.f, 0.f}));
  EXPECT_TRUE(hay_paso(o, {3.f, 0.5f}));
  EXPECT_EQ(ms_paso(o, {100.f, 0.f}), 360);
  EXPECT_EQ(ms_paso(o, {10.f, 0.f}), 85);
  EXPECT_EQ(ms_paso(o, {30.f, 40.f}), 250);
}

TEST(Recogida, Tiempos_de_las_tablas) {
  EXPECT_EQ(total_ms(tabla(caso::suelo)), 510);
  EXPECT_EQ(total_ms(tabla(caso::media)), 445);
  EXPECT_EQ(total_ms(tabla(caso::alta)), 445);
  EXPECT_EQ(total_ms(tabla(caso::armario)), 605);
  // The key: down through frames 0 to 6 and back up, the deepest frame once.
  EXPECT_EQ(total_ms(tabla(caso::llave)), 1005);
  const auto llave = tabla(caso::llave);
  // Seven frames down and six back up make 13 entries, so index 6 is the turning point and index 7
  // is already frame 5. The size is asserted first because the checks below index up to 12.
  ASSERT_EQ(llave.size(), 13u);
  EXPECT_EQ(llave[6].frame, 6);
  EXPECT_EQ(llave[6].ms, 145);
  EXPECT_EQ(llave[7].frame, 5);
  EXPECT_EQ(llave[12].frame, 0);
  EXPECT_EQ(llave[12].ms, 75);
}

// Cells are 53 by 68 px, eight to a line, and the rows run on without starting a new line. Row 0
// starts at cell 0, row 1 at cell 3, and each later row 7 cells further on. Row 2, frame 6 is thus
// cell 10 + 6 = 16, the first cell of the third line: (0, 136).
TEST(Recogida, Celdas_de_la_hoja_de_agacharse) {
  const struct {
    int fila, n, x, y;
  } casos[] = {{0, 0, 0, 0},   {0, 2, 106, 0},   {1, 0, 159, 0},  {1, 4, 371, 0},
               {1, 6, 53, 68}, {2, 0, 106, 68},  {2, 6, 0, 136}, {3, 0, 53, 136},
               {3, 3, 212, 136}, {3, 6, 371, 136}};
  for (const auto& c : casos) {
    SCOPED_TRACE(testing::Message() << c.fila << "," << c.n);
    EXPECT_EQ(animacion::cuadro_sardinas(c.fila, c.n), sf::IntRect(c.x, c.y, 53, 68));
  }
}

// Only einstein's disguised case is a row of its own here; the crouch test above expects the same
// row 1 from the plan.
TEST(Recogida, Fila_de_cada_personaje) {
  EXPECT_EQ(fila_personaje(id_jugador::einstein, false), 0);
  EXPECT_EQ(fila_personaje(id_jugador::einstein, true), 1);
  EXPECT_EQ(fila_personaje(id_jugador::melonia, false), 2);
  EXPECT_EQ(fila_personaje(id_jugador::pistacho, false), 3);
}

}  // namespace
