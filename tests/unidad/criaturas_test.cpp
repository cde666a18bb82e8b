// What the creatures, the drops and the scenery decide from the time they are given: the
// flies' bobbing and fall, the swatter's swing, the rat's turns, bites and death hop, when a
// drop sounds, and where a piece of scenery sorts.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "mundo/criaturas.hpp"
#include "mundo/decorado.hpp"
#include "mundo/gotas.hpp"

namespace {

constexpr float PI = std::numbers::pi_v<float>;

TEST(Moscas, Cada_mosca_bota_dos_pixeles_arriba_y_abajo_una_vez_cada_1_4_segundos) {
  const sf::Vector2f p{1302.f, 708.f};
  // The phase comes from the position, so flies in different places need not bob in step. Here
  // 481.74 + 134.52 = 616.26, which leaves about 0.508 after 98 whole turns.
  const float fase = moscas::fase_de(p);
  EXPECT_FLOAT_EQ(fase, std::fmod(0.37f * 1302.f + 0.19f * 708.f, 2.f * PI));
  // Stepped frame by frame through one whole bob it comes back to the same phase.
  float f = fase;
  int alto = 0, bajo = 0;
  // 140 steps of 0.01 s make the 1.4 s of one bob. The phase must stay within one turn at each
  // step, and the small tolerance afterwards covers the rounding that so many additions gather.
  for (int i = 0; i < 140; ++i) {
    f = moscas::avanza_fase(f, 0.01f);
    ASSERT_GE(f, 0.f);
    ASSERT_LT(f, 2.f * PI);
    alto = std::max(alto, moscas::bote(f));
    bajo = std::min(bajo, moscas::bote(f));
  }
  EXPECT_NEAR(f, fase, 1e-3f);
  EXPECT_EQ(alto, 2);
  EXPECT_EQ(bajo, -2);
}

TEST(Moscas, El_matamoscas_gira_tras_un_golpe_y_se_queda_quieto_a_los_0_19_segundos) {
  EXPECT_FLOAT_EQ(moscas::giro_matamoscas(0.f), 0.f);
  // The swing lasts 0.19 s and is widest halfway, at 38 degrees; from the end on the angle is
  // zero.
  EXPECT_FLOAT_EQ(moscas::giro_matamoscas(0.095f), 38.f);
  EXPECT_GT(moscas::giro_matamoscas(0.05f), 0.f);
  EXPECT_FLOAT_EQ(moscas::giro_matamoscas(0.19f), 0.f);
  EXPECT_FLOAT_EQ(moscas::giro_matamoscas(1.f), 0.f) << "no swat yet counts as long ago";
}

// A moment of the fall, with t in seconds since the swat, and the whole pose expected then.
struct caso_caida {
  float t;
  sf::Vector2f inicio;
  sf::Vector2f posicion;
  float rotacion;
  float escala_y;
  int alfa;
  bool termina;
};

TEST(Moscas, La_mosca_aplastada_cae_girando_hasta_el_suelo_y_se_desvanece) {
  const sf::Vector2f alta{1308.f, 714.f}, baja{1350.f, 746.f};  // drops of 36 and at least 24
  // The fly hangs squashed until 0.1 s and falls until 0.46 s. Halfway, at 0.28 s, it has turned
  // 90 of its 180 degrees but dropped only 9 of 36 pixels, a quarter, because the fall speeds up.
  // The low fly still drops 24, from 746 to 770, although the high one stops at 750. Afterwards
  // only the alpha changes, and termina comes true when it reaches 0.
  const caso_caida casos[] = {
      {0.f, alta, alta, 0.f, .58f, 255, false},
      {.1f, alta, alta, 0.f, .58f, 255, false},
      {.28f, alta, alta + sf::Vector2f(3.f, 9.f), 90.f, 1.f, 255, false},
      {.46f, alta, alta + sf::Vector2f(5.f, 36.f), 180.f, .42f, 255, false},
      {.46f, baja, baja + sf::Vector2f(5.f, 24.f), 180.f, .42f, 255, false},
      {1.95f, alta, alta + sf::Vector2f(5.f, 36.f), 180.f, .42f, 128, false},
      {2.45f, alta, alta + sf::Vector2f(5.f, 36.f), 180.f, .42f, 0, true},
  };
  for (const caso_caida& c : casos) {
    const moscas::pose_caida p = moscas::caida(c.t, c.inicio);
    const std::string caso = "at " + std::to_string(c.t) + " s from y " + std::to_string(c.inicio.y);
    EXPECT_EQ(p.posicion, c.posicion) << caso;
    EXPECT_FLOAT_EQ(p.rotacion, c.rotacion) << caso;
    EXPECT_FLOAT_EQ(p.escala.y, c.escala_y) << caso;
    EXPECT_FLOAT_EQ(p.escala.x, 1.f) << caso;
    EXPECT_EQ(int(p.alfa), c.alfa) << caso;
    EXPECT_EQ(p.termina, c.termina) << caso;
  }
}

TEST(Ratas, La_rata_da_la_vuelta_en_cada_extremo) {
  // Direction 1 is left and 2 is right, as the table of resumed walks below shows. A rat with no
  // direction yet, 0, sets off to the left.
  EXPECT_EQ(ratas::sentido_al_llegar(1), 2);
  EXPECT_EQ(ratas::sentido_al_llegar(2), 1);
  EXPECT_EQ(ratas::sentido_al_llegar(0), 1);
}

struct caso_reanudo {
  float x;
  bool derecha;
  float x_esperada;
  int sentido;
};

TEST(Ratas, Tras_una_muerte_la_rata_sigue_por_su_tramo_hacia_el_lado_pedido) {
  // The position is first brought within 200 to 486, and at either end the rat turns inwards
  // whatever side was asked for. So 600 to the right becomes 486 to the left, and standing exactly
  // on 200 or 486 counts as being at the end.
  const caso_reanudo casos[] = {
      {300.f, true, 300.f, 2}, {300.f, false, 300.f, 1}, {150.f, false, 200.f, 2},
      {600.f, true, 486.f, 1}, {486.f, true, 486.f, 1},  {200.f, false, 200.f, 2},
  };
  for (const caso_reanudo& c : casos) {
    const ratas::reanudacion r = ratas::reanudo(c.x, 200.f, 486.f, c.derecha);
    EXPECT_FLOAT_EQ(r.x, c.x_esperada) << "from x " << c.x << (c.derecha ? " right" : " left");
    EXPECT_EQ(r.sentido, c.sentido) << "from x " << c.x << (c.derecha ? " right" : " left");
  }
}

TEST(Ratas, La_rata_da_tres_mordiscos_al_queso_y_luego_salta_girando_hasta_donde_queda_muerta) {
  // The count rises partway through a bite, not when it finishes: it is already 1 at 0.2 s, and 3
  // at 0.7 s, before the hop begins at 0.75 s.
  const float mordiscos[][2] = {{0.f, 0}, {.2f, 1}, {.3f, 1}, {.45f, 2}, {.55f, 2}, {.7f, 3}, {.74f, 3}};
  for (const auto& [t, i] : mordiscos) EXPECT_EQ(ratas::mordisco(t), int(i)) << "at " << t << " s";

  const sf::Vector2f q0{300.f, 725.f}, tam{30.f, 12.f}, destino{308.f, 739.f};
  const ratas::pose_muerte mordiendo = ratas::pose_al_morir(.2f, q0, tam, destino, 1.f);
  EXPECT_FALSE(mordiendo.pivota_en_centro);
  // While biting, the pose is anchored at the bottom centre, 300 + 30 / 2 and 725 + 12, so the
  // squash keeps the feet on the floor.
  EXPECT_EQ(mordiendo.posicion, sf::Vector2f(315.f, 737.f)) << "its bottom centre";
  EXPECT_EQ(mordiendo.escala, sf::Vector2f(1.15f, .75f)) << "the second half of a bite";
  EXPECT_EQ(ratas::pose_al_morir(.1f, q0, tam, destino, 1.f).escala, sf::Vector2f(1.f, 1.f));

  // The middle of the hop, which lasts 0.57 s after the 0.75 s of bites. The anchor is now the
  // rat's centre, so the height runs from 725 + 6 = 731 to 739. Their midpoint is 735, and the top
  // of the arc is 19 above it.
  const ratas::pose_muerte en_el_aire = ratas::pose_al_morir(.75f + .57f / 2.f, q0, tam, destino, -1.f);
  EXPECT_TRUE(en_el_aire.pivota_en_centro);
  EXPECT_NEAR(en_el_aire.rotacion, 90.f, 1e-3f) << "facing left it turns the other way";
  EXPECT_NEAR(en_el_aire.posicion.y, 735.f - 19.f, 1e-3f) << "19 pixels up";
  // A time past the end must give the final pose, not carry the hop or the turn further.
  const ratas::pose_muerte al_final = ratas::pose_al_morir(ratas::DURACION_MUERTE + .1f, q0, tam, destino, 1.f);
  EXPECT_EQ(al_final.posicion, destino);
  EXPECT_FLOAT_EQ(al_final.rotacion, -180.f);
  EXPECT_FLOAT_EQ(al_final.escala.x, .65f);
}

TEST(Gotas, Una_gota_suena_al_llegar_al_suelo_solo_con_agua_en_su_sala_y_el_juego_en_marcha) {
  // The one moment in which all the conditions for the sound hold. Each case below changes a
  // single field of a copy, so a failure names the condition that was ignored.
  const gotas::momento_gota suena{true, true, true, true, false, true, 3, gotas::CUADRO_EN_EL_SUELO};
  EXPECT_TRUE(gotas::suena(suena));
  struct caso {
    const char* nombre;
    // A pointer to member lets the table choose which flag to change.
    bool gotas::momento_gota::*campo;
    bool valor;
  };
  const caso callan[] = {
      {"repaired", &gotas::momento_gota::goteando, false},   {"water off", &gotas::momento_gota::agua, false},
      {"another room", &gotas::momento_gota::en_la_vista, false},
      {"clock paused", &gotas::momento_gota::reloj_en_marcha, false},
      {"exit pending", &gotas::momento_gota::salida_pedida, true}, {"hidden", &gotas::momento_gota::visible, false},
  };
  for (const caso& c : callan) {
    gotas::momento_gota m = suena;
    m.*c.campo = c.valor;
    EXPECT_FALSE(gotas::suena(m)) << c.nombre;
  }
  gotas::momento_gota quieta = suena;
  // The sound belongs to the change of frame: with the floor frame both before and now, the drop
  // has already sounded.
  quieta.cuadro_antes = gotas::CUADRO_EN_EL_SUELO;
  EXPECT_FALSE(gotas::suena(quieta)) << "once per loop";
  quieta.cuadro_antes = 4, quieta.cuadro = 5;
  EXPECT_FALSE(gotas::suena(quieta)) << "only on reaching the floor";
}

TEST(Decorado, Los_pilares_se_ordenan_diez_pixeles_mas_abajo_y_la_ventanilla_al_fondo) {
  // The row is cut to a whole number, not rounded: 746.5 gives 746. The backmost piece gets layer
  // 1 whatever its row.
  EXPECT_EQ(decorado::capa_de(decorado::capa_pieza::pie, 746.5f), 746);
  EXPECT_EQ(decorado::capa_de(decorado::capa_pieza::pie_mas_diez, 746.f), 756);
  EXPECT_EQ(decorado::capa_de(decorado::capa_pieza::al_fondo, 498.f), 1);
}

}  // namespace
