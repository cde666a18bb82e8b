// What the deaths decide, from the time alone: the burst's poses and frames, the drops on the
// screen, the fly and the rat around the victim, the skull's end, the joke's stamp and shake,
// the fall's rows, frames and landing, and where each death leaves the character.
#include "secuencias/muertes_plan.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <numeric>
#include <string>
#include <vector>

#include "mundo/criaturas.hpp"
#include "tests/impresion.hpp"

namespace {

using namespace animacion::muertes;
using J = id_jugador;

// ---- The burst ----

TEST(Muertes, El_estallido_dura_lo_que_suma_su_tabla_y_revienta_al_acabar_la_entrada) {
  // Both sums stay in whole milliseconds and are divided once at the end, so the expected seconds
  // carry a single rounding and no error builds up over the table.
  int total = 0, entrada = 0;
  for (std::size_t i = 0; i < TABLA_ESTALLIDO.size(); ++i) {
    total += TABLA_ESTALLIDO[i].ms;
    // The poses before index POSES_PREVIAS are the entrance, so the burst has to begin exactly
    // where their times end.
    if (i < POSES_PREVIAS) entrada += TABLA_ESTALLIDO[i].ms;
  }
  EXPECT_FLOAT_EQ(DURACION_ESTALLIDO, float(total) / 1000.f);
  EXPECT_FLOAT_EQ(INSTANTE_ESTALLIDO, float(entrada) / 1000.f);
  // The two literals pin the timing itself. Without them, a table and its constants changed
  // together would still agree with each other and pass.
  EXPECT_EQ(total, 2830);
  EXPECT_EQ(entrada, 1080);
  // The last pose therefore starts at 2830 - 1320 = 1510 ms and fills the rest of the death.
  EXPECT_EQ(TABLA_ESTALLIDO.back().ms, 1320) << "the character is gone for the last 1.32 s";
}

// The poses lie end to end on the time line. A pose owns its first instant but not its last, which
// already belongs to the next one.
TEST(Muertes, Cada_pose_del_estallido_se_ve_desde_su_comienzo_hasta_su_fin_en_una_sola_linea) {
  int comienzo = 0;
  for (std::size_t i = 0; i < TABLA_ESTALLIDO.size(); ++i) {
    const int fin = comienzo + TABLA_ESTALLIDO[i].ms;
    // The start is sampled exactly, so the lookup must give a boundary to the pose that begins
    // there. The other two samples keep half a millisecond inside the pose, clear of the rounding
    // in the division by 1000.
    for (const float ms : {float(comienzo), float(comienzo) + .5f, float(fin) - .5f})
      EXPECT_EQ(pose_estallido(ms / 1000.f), i) << "pose " << i << " at " << ms << " ms";
    comienzo = fin;
  }
  // 100 s is far past the 2.83 s of the table, so the index has to stop at the last entry and not
  // run off the end.
  EXPECT_EQ(pose_estallido(100.f), TABLA_ESTALLIDO.size() - 1) << "the last pose stays";
}

// The first eight poses take frames 0 to 7 for one character and 8 to 15 for the other. From frame
// 16 on both lists are the same, and both end with no frame.
TEST(Muertes, Pistacho_y_melonia_tienen_su_entrada_y_comparten_el_estallido) {
  struct caso {
    J quien;
    std::vector<int> cuadros;  // -1: gone
  };
  const caso casos[] = {{J::pistacho, {0, 1, 2, 3, 4, 5, 6, 7, 16, 17, 18, 19, 20, -1}},
                        {J::melonia, {8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, -1}}};
  for (const caso& c : casos) {
    std::vector<int> vistos;
    // An absent frame becomes -1 so that the whole run can be compared as one list of ints. The
    // comparison also fixes the table's length at fourteen poses, because a longer or shorter
    // table gives a list of another size.
    for (std::size_t p = 0; p < TABLA_ESTALLIDO.size(); ++p) vistos.push_back(cuadro_estallido(p, c.quien).value_or(-1));
    EXPECT_EQ(vistos, c.cuadros) << "character " << int(c.quien);
  }
}

// With seven frames of 96 by 76 in a row, frame 15 is column 15 % 7 = 1 of row 15 / 7 = 2, which
// puts its corner at (96, 152). With no frame the rectangle is empty.
TEST(Muertes, Los_cuadros_del_estallido_se_cortan_de_siete_en_siete_por_fila) {
  struct caso {
    std::optional<int> cuadro;
    sf::IntRect rect;
  };
  const caso casos[] = {{0, {0, 0, 96, 76}},       {6, {576, 0, 96, 76}},    {7, {0, 76, 96, 76}},
                        {15, {96, 152, 96, 76}},  {20, {576, 152, 96, 76}}, {std::nullopt, {0, 0, 0, 0}}};
  for (const caso& c : casos) EXPECT_EQ(rectangulo_estallido(c.cuadro), c.rect) << "frame " << c.cuadro.value_or(-1);
}

// ---- The drops ----

TEST(Muertes, Las_gotas_salen_a_su_hora_vuelan_en_016_s_y_escurren_cada_una_con_su_variante) {
  const sf::Vector2f origen{160.f, 90.f};
  struct caso {
    const char* nombre;
    std::size_t gota;
    // Time runs from the burst, not from the start of the death, so a negative value is still
    // inside the entrance.
    float tiempo;
    std::optional<int> cuadro;
  };
  // The variant is the drop's index modulo 3, as drops 3, 4 and 5 show. Variant v lands on frame 3
  // + 22v and ends on frame 24 + 22v: drop 1 lands on 25, and drop 5 stops at 68. However late the
  // time is, the last frame stays.
  const caso casos[] = {
      {"drop 0 just before the burst", 0, -.001f, std::nullopt},
      {"drop 0 at the burst", 0, 0.f, 0},
      {"drop 0 in flight", 0, .06f, 1},
      {"drop 0 landed", 0, .16f, 3},
      {"drop 0 a frame later", 0, .16f + .066f, 4},
      {"drop 0 at its last frame", 0, 10.f, 24},
      {"drop 5 before its delay", 5, .149f, std::nullopt},
      {"drop 5 at its delay", 5, .15f, 0},
      {"drop 3 runs variant 0", 3, 10.f, 24},
      {"drop 4 runs variant 1", 4, 10.f, 46},
      {"drop 5 runs variant 2", 5, 10.f, 68},
      {"drop 1 landed, variant 1", 1, .04f + .16f, 25},
  };
  for (const caso& c : casos) {
    const auto g = gota_en(c.gota, c.tiempo, origen);
    // This must stop the test when it fails, because the frame comparison below reads the expected
    // value and that is only there when both sides have one.
    ASSERT_EQ(g.has_value(), c.cuadro.has_value()) << c.nombre;
    if (g) {
      EXPECT_EQ(g->cuadro, *c.cuadro) << c.nombre;
    }
  }
  // The last drop sets off 1.23 s after the start, 1.08 + its delay.
  EXPECT_FLOAT_EQ(INSTANTE_ESTALLIDO + GOTAS.back().retraso, 1.23f);
}

// The two ends of the flight are compared exactly, so the path may not leave even a small
// remainder at its start or at its landing.
TEST(Muertes, Cada_gota_sale_del_punto_del_estallido_y_acaba_en_su_sitio_a_su_escala) {
  const sf::Vector2f origen{140.f, 80.f};
  for (std::size_t i = 0; i < GOTAS.size(); ++i) {
    // Each drop is sampled at its own delay, the first instant at which it exists, and again one
    // flight time later.
    const auto salida = gota_en(i, GOTAS[i].retraso, origen);
    const auto llegada = gota_en(i, GOTAS[i].retraso + VUELO_GOTA, origen);
    // Either result may be empty, and the lines below read through both.
    ASSERT_TRUE(salida && llegada) << "drop " << i;
    EXPECT_EQ(salida->posicion, origen) << "drop " << i;
    EXPECT_EQ(llegada->posicion, sf::Vector2f(GOTAS[i].x, GOTAS[i].y)) << "drop " << i;
    EXPECT_FLOAT_EQ(llegada->escala, GOTAS[i].escala) << "drop " << i;
  }
  EXPECT_EQ(rectangulo_gota(0), sf::IntRect(0, 0, 48, 84));
  // The drops' sheet has 23 columns of 48 by 84. Frame 24 is column 1 of row 1, and frame 68 = 2 *
  // 23 + 22 is column 22 of row 2, at x = 22 * 48 = 1056.
  EXPECT_EQ(rectangulo_gota(24), sf::IntRect(48, 84, 48, 84));
  EXPECT_EQ(rectangulo_gota(68), sf::IntRect(1056, 168, 48, 84));
}

// ---- The fly ----

TEST(Muertes, La_mosca_zumba_ante_la_cabeza_por_su_lado_y_se_aparta_tras_el_estallido) {
  const sf::Vector2f c{1400.f, 750.f};
  struct caso {
    const char* nombre;
    // The side is 1 for a fly to the left of the character or level with it, and -1 for one to the
    // right. The offsets from the head are multiplied by it, so one formula serves both sides.
    float x_mosca, lado;
  };
  const caso casos[] = {{"fly on the left", 1330.f, 1.f}, {"fly level", 1400.f, 1.f}, {"fly on the right", 1450.f, -1.f}};
  for (const caso& k : casos) {
    const sf::Vector2f f0{k.x_mosca, 716.f};
    EXPECT_EQ(lado_de(f0.x, c.x), k.lado) << k.nombre;
    // The buzzing must add nothing at time zero, or the fly would jump when the sequence takes it
    // over.
    EXPECT_EQ(mosca_en(0.f, f0, c, k.lado).posicion, f0) << k.nombre << ": it starts where it was";
    // Reached: buzzing 12 px in front of the head, on the fly's side, 8 px either way.
    const sf::Vector2f ante = mosca_en(.5f, f0, c, k.lado).posicion - c;
    // With side 1 the buzz is centred on x = 1400 - 12 = 1388. The half pixel on top of the swing
    // leaves room for rounding.
    EXPECT_LE(std::abs(ante.x + k.lado * 12.f), 8.5f) << k.nombre;
    // The centre is 45 px above the character's position, at y = 705. Screen y grows downwards,
    // hence the plus sign.
    EXPECT_LE(std::abs(ante.y + 45.f), 5.5f) << k.nombre;
    // Backed off 24 px sideways and 18 up once 0.24 s have gone after the burst.
    const sf::Vector2f lejos = mosca_en(INSTANTE_ESTALLIDO + SE_APARTA, f0, c, k.lado).posicion - c;
    // The retreat adds to the buzzing distance: 12 + 24 = 36 px sideways and 45 + 18 = 63 px up.
    // With side 1 the fly hovers around (1364, 687).
    EXPECT_LE(std::abs(lejos.x + k.lado * 36.f), 8.5f) << k.nombre;
    EXPECT_LE(std::abs(lejos.y + 63.f), 5.5f) << k.nombre;
  }
  // The four frames go round: the last four samples are 0.07 s apart, and the one at 0.29 s is
  // back on frame 0.
  for (const auto& [t, f] : std::vector<std::pair<float, int>>{{0.f, 0}, {.08f, 1}, {.15f, 2}, {.22f, 3}, {.29f, 0}})
    EXPECT_EQ(mosca_en(t, {}, {}, 1.f).cuadro, sf::IntRect(12 * f, 0, 12, 12)) << "at " << t << " s";
}

// ---- The rat ----

TEST(Muertes, La_rata_salta_a_12_px_del_personaje_muerde_y_huye_por_donde_vino) {
  const sf::Vector2f personaje{300.f, 736.f};
  struct caso {
    const char* nombre;
    float x_rata;
    float lado;
    float aterriza;
    bool ida_a_la_derecha;
  };
  // The landing is 300 - side * 12, so 288 from the left and 312 from the right. A rat level with
  // the character is treated as one coming from the left.
  const caso casos[] = {{"from the left", 250.f, 1.f, 288.f, true},
                        {"level", 300.f, 1.f, 288.f, true},
                        {"from the right", 350.f, -1.f, 312.f, false}};
  for (const caso& c : casos) {
    // The rat's row is one pixel below the character's, which lets the later checks tell whether
    // it comes back to its own floor or to the character's.
    const sf::Vector2f r{c.x_rata, 737.f};
    // The plan fixes the side and the landing point once, and the pose at each time is then worked
    // out from the start position and that plan.
    const plan_rata p = planifica_rata(r, personaje);
    EXPECT_EQ(p.lado, c.lado) << c.nombre;
    EXPECT_EQ(p.aterriza, c.aterriza) << c.nombre;
    EXPECT_EQ(p.ida_a_la_derecha, c.ida_a_la_derecha) << c.nombre;
    const pose_rata salida = rata_en(0.f, r, p);
    EXPECT_EQ(salida.posicion, r) << c.nombre;
    // At rest the picture is neither stretched nor squashed, so the rat looks as it did before the
    // sequence.
    EXPECT_EQ(salida.escala, sf::Vector2f(1.f, 1.f)) << c.nombre;
    EXPECT_FALSE(salida.de_vuelta) << c.nombre;
    EXPECT_EQ(rata_en(SALTO_RATA, r, p).posicion.x, c.aterriza) << c.nombre << ": the leap lands";
    // Recoiled 10 px and fled 41 px more, back on the floor, level, standing on frame 0.
    const pose_rata fin = rata_en(DURACION_ESTALLIDO, r, p);
    // The way back is 10 + 41 = 51 px from the landing: from the left it ends at 288 - 51 = 237,
    // and from the right at 312 + 51 = 363. It does not stop where it started.
    EXPECT_EQ(fin.posicion, sf::Vector2f(c.aterriza - c.lado * 51.f, r.y)) << c.nombre;
    EXPECT_TRUE(fin.de_vuelta) << c.nombre;
    EXPECT_EQ(fin.cuadro, sf::IntRect(0, 0, 30, 12)) << c.nombre;
    EXPECT_NEAR(fin.rotacion, 0.f, 1e-3f) << c.nombre;
    // The hop back is 19 px high at its top, and tilted by up to 24 degrees.
    const pose_rata arriba = rata_en(INSTANTE_ESTALLIDO + HUIDA / 2.f, r, p);
    EXPECT_EQ(arriba.posicion.y, r.y - 19.f) << c.nombre;
    // The sign of the tilt follows the side, so the hop back is mirrored for a rat that came from
    // the right.
    EXPECT_NEAR(arriba.rotacion, c.lado * 24.f, 1e-3f) << c.nombre;
  }
  // The very instant of the burst already counts as the return. The position plays no part here,
  // so the start is left at zero.
  EXPECT_TRUE(rata_en(INSTANTE_ESTALLIDO, {}, {1.f, 0.f, true}).de_vuelta) << "the return picture from the burst on";
}

// ---- The skull ----

TEST(Muertes, La_calavera_acaba_con_su_animacion_o_a_su_tiempo_y_nunca_sin_una_pasada) {
  struct caso {
    const char* nombre;
    bool terminada;
    float t;
    // With no passes shown the answer is always no in this table, even when the animation says it
    // has ended and 5 s have gone. A high number of passes does not end it by itself either.
    int cuadros, pasadas;
    bool acaba;
  };
  // The time limit is 0.1 s per frame: 12 frames give 1.2 s, so 1.19 s still plays and 1.2 s ends.
  // A count of zero is raised to one, or its limit would be 0 s.
  const caso casos[] = {
      {"nothing shown yet", true, 5.f, 12, 0, false},
      {"its animation ended", true, .3f, 12, 4, true},
      {"still playing", false, 1.19f, 12, 30, false},
      {"twelve frames gone by", false, 1.2f, 12, 30, true},
      {"a one-frame picture before its period", false, .09f, 1, 3, false},
      {"a one-frame picture after its period", false, .1f, 1, 3, true},
      {"a picture with no frames counts as one", false, .1f, 0, 1, true},
  };
  for (const caso& c : casos)
    EXPECT_EQ(calavera_acabada(c.terminada, c.t, c.cuadros, c.pasadas), c.acaba) << c.nombre;
}

// ---- The joke game-over ----

TEST(Muertes, La_broma_sale_una_vez_por_partida_y_solo_con_la_ventana_abierta_y_sin_salida) {
  struct caso {
    bool mostrada, abierta, salida, muestra;
  };
  // Each of the other rows changes just one flag from the first, so each of the three conditions
  // is shown to be enough to stop the joke.
  const caso casos[] = {{false, true, false, true},
                        {true, true, false, false},
                        {false, false, false, false},
                        {false, true, true, false}};
  for (const caso& c : casos)
    EXPECT_EQ(muestra_broma(c.mostrada, c.abierta, c.salida), c.muestra)
        << "shown " << c.mostrada << ", open " << c.abierta << ", exit " << c.salida;
}

TEST(Muertes, El_aviso_tiembla_de_menos_2_a_2_pixeles) {
  std::vector<int> vistos;
  // The offset is r % 5 - 2, so 7 gives 2 - 2 = 0. Ten inputs in a row cover two full rounds and
  // show the five offsets coming up equally often.
  for (int r = 0; r < 10; ++r) vistos.push_back(temblor(r));
  EXPECT_EQ(vistos, (std::vector<int>{-2, -1, 0, 1, 2, -2, -1, 0, 1, 2}));
}

TEST(Muertes, El_sello_cae_178_px_desde_arriba_aterriza_con_un_golpe_y_bota_un_pixel) {
  const sf::Vector2f s{248.f, 160.f};
  // The rest position is checked against literals first, and the table below then builds on those
  // same literals.
  EXPECT_EQ(SELLO_BROMA, s);
  struct caso {
    const char* nombre;
    float t;
    bool visible;
    sf::Vector2f posicion;
    // The blow stays true from the landing to the end, through the bounce and after it. It is a
    // state and not a one-time signal.
    bool golpe;
  };
  // The easing of the drop is 0.7p + 0.3p squared. With p = 0.999 it leaves about 0.0013 of the
  // 178 px, or 0.23 px, which rounds to no offset at all.
  const caso casos[] = {
      {"before it shows", 2.119f, false, s, false},
      {"as it shows: above the screen, 22 px right", 2.12f, true, s + sf::Vector2f(22.f, -178.f), false},
      {"just before it lands", 2.329f, true, {248.f, s.y - std::round(178.f * (1.f - (.999f * .7f + .3f * .999f * .999f)))}, false},
      {"landed", 2.33f, true, s, true},
      {"bouncing", 2.37f, true, s - sf::Vector2f(0.f, 1.f), true},
      {"still bouncing", 2.429f, true, s - sf::Vector2f(0.f, 1.f), true},
      {"settled", 2.43f, true, s, true},
      {"at the end", BROMA.fin, true, s, true},
  };
  for (const caso& c : casos) {
    const pose_sello p = sello_en(c.t);
    EXPECT_EQ(p.visible, c.visible) << c.nombre;
    // While the stamp is hidden its position means nothing, so the row's value is only a filler
    // and is not compared.
    if (c.visible) {
      EXPECT_NEAR(p.posicion.x, c.posicion.x, .5f) << c.nombre;
      EXPECT_NEAR(p.posicion.y, c.posicion.y, 1.f) << c.nombre;
    }
    EXPECT_EQ(p.golpe, c.golpe) << c.nombre;
  }
  // Everything happens inside the joke's 3.93 s, in order.
  const float momentos[] = {0.f, BROMA.fin_temblor, BROMA.aparece_sello, BROMA.aterriza_sello,
                            BROMA.bote_desde, BROMA.bote_hasta, BROMA.fin};
  // Equal neighbours would also pass. What matters is that no moment comes before the one it
  // follows, since the stamp's states are chosen by comparing the time with them.
  EXPECT_TRUE(std::is_sorted(std::begin(momentos), std::end(momentos)));
  EXPECT_FLOAT_EQ(BROMA.fin, 3.93f);
}

// ---- The fall ----

TEST(Muertes, La_caida_usa_la_fila_del_personaje_y_cae_por_el_lado_contrario_al_murcielago) {
  struct caso {
    const char* nombre;
    J quien;
    bool disfrazado;
    float x_murcielago;
    int fila;
    float lado;
  };
  // Side 1 falls towards larger x, away from a bat on the left. The bat is given by its left edge,
  // so 1113 puts its middle on the character's 1120, and that tie falls to the left.
  const caso casos[] = {
      {"einstein, bat on the left", J::einstein, false, 1100.f, 0, 1.f},
      {"einstein disguised", J::einstein, true, 1100.f, 1, 1.f},
      {"melonia, bat on the right", J::melonia, false, 1120.f, 2, -1.f},
      {"pistacho, bat's middle level with it", J::pistacho, false, 1113.f, 3, -1.f},
  };
  for (const caso& c : casos) {
    const plan_caida p = planifica_caida({1120.f, 600.f}, c.x_murcielago, c.quien, c.disfrazado);
    EXPECT_EQ(p.fila, c.fila) << c.nombre;
    EXPECT_EQ(p.lado, c.lado) << c.nombre;
  }
}

TEST(Muertes, Cuelga_102_s_cae_en_caida_libre_y_se_queda_075_s_en_el_fondo) {
  struct caso {
    const char* nombre;
    float y;
    float aterrizaje;
  };
  // From 325 px up: sqrt(2 * 325 / 650) = 1 s of fall.
  const caso casos[] = {{"from 325 px up", FONDO_POZO.y - 325.f, CAIDA.en_el_aire + 1.f},
                        {"at the bottom", FONDO_POZO.y, CAIDA.en_el_aire},
                        {"below the bottom", FONDO_POZO.y + 20.f, CAIDA.en_el_aire}};
  // At the bottom or below it there is no height to fall, so the landing comes at the very end of
  // the hang.
  for (const caso& c : casos) {
    const plan_caida p = planifica_caida({1115.f, c.y}, 1000.f, J::melonia, false);
    EXPECT_FLOAT_EQ(p.aterrizaje, c.aterrizaje) << c.nombre;
    EXPECT_FLOAT_EQ(p.fin, c.aterrizaje + CAIDA.tras_aterrizar) << c.nombre;
    // The last instant of the hang still shows the character where it was struck, even when the
    // landing comes at that same instant.
    EXPECT_EQ(caida_en(CAIDA.en_el_aire, p).posicion, sf::Vector2f(1115.f, c.y)) << c.nombre << ": still hanging";
    EXPECT_FALSE(caida_en(p.aterrizaje - .001f, p).aterrizado) << c.nombre;
    // The flag turns true exactly at the landing time, one thousandth after the previous sample.
    EXPECT_TRUE(caida_en(p.aterrizaje, p).aterrizado) << c.nombre;
    // A character struck 20 px below the bottom is not lifted: it stays at 971 + 20 = 991, since y
    // grows downwards. The x moves from 1115 to the bottom's 1120 in every row.
    EXPECT_EQ(caida_en(p.aterrizaje + .01f, p).posicion, sf::Vector2f(FONDO_POZO.x, std::max(c.y, FONDO_POZO.y)))
        << c.nombre << ": on the bottom's x, as low as the bottom or where it was";
    // The place it is left in depends only on whether it landed, not on the pose last drawn, so
    // the one struck below the bottom is also put at the bottom.
    EXPECT_EQ(final_caida(p, true), FONDO_POZO) << c.nombre;
    EXPECT_EQ(final_caida(p, false), sf::Vector2f(1115.f, c.y)) << c.nombre;
  }
  // Half way down in time: a quarter of the height, 4 px out to the side.
  const plan_caida p = planifica_caida({1120.f, FONDO_POZO.y - 325.f}, 1000.f, J::melonia, false);
  // The height left is 325 * 0.75 = 243.75 px, so y is 971 - 243.75 = 727.25, drawn at 727.
  EXPECT_EQ(caida_en(CAIDA.en_el_aire + .5f, p).posicion, sf::Vector2f(1124.f, std::round(FONDO_POZO.y - 325.f * .75f)));
}

TEST(Muertes, Los_cuadros_de_la_caida_pasan_por_el_susto_el_pataleo_y_el_acordeon) {
  const plan_caida p = planifica_caida({1120.f, FONDO_POZO.y - 325.f}, 1000.f, J::pistacho, false);
  // The frames after the landing are timed from here and not from the start, because the length of
  // the fall depends on the height.
  const float a = p.aterrizaje;
  struct caso {
    const char* nombre;
    float t;
    int cuadro;
  };
  // The flailing goes round frames 2 to 5 at 13 per second, so four steps after 0.23 s it is back
  // on frame 2. The small extras on the times step just past each change, where float rounding
  // could otherwise give the frame before.
  const caso casos[] = {
      {"standing", 0.f, 0},           {"startled", .1f, 1},
      {"flailing", .23f, 2},          {"flailing on", .23f + 1.f / 13.f + .001f, 3},
      {"flailing, fourth", .23f + 3.f / 13.f + .001f, 5}, {"flailing, round again", .23f + 4.f / 13.f + .001f, 2},
      {"startled again", .8f, 1},     {"falling", 1.5f, 1},
      {"landed", a, 6},               {"squashing", a + .0551f, 7},
      {"bouncing", a + .1101f, 8},      {"settling", a + .2901f, 9},
      {"dazed", a + .3801f, 10},        {"standing up", a + .5201f, 11},
      {"at the end", p.fin, 11},
  };
  for (const caso& c : casos) EXPECT_EQ(caida_en(c.t, p).cuadro, c.cuadro) << c.nombre;
  // Frames are 72 px square, so column 11 of row 3 starts at 11 * 72 = 792 and 3 * 72 = 216.
  EXPECT_EQ(rectangulo_caida(11, 3), sf::IntRect(792, 216, 72, 72));
}

// ---- Where each death leaves the character ----

TEST(Muertes, Cada_muerte_deja_al_personaje_en_su_sitio_de_vuelta) {
  const plan_caida en_el_pozo = planifica_caida({1120.f, 500.f}, 1000.f, J::einstein, false);
  struct caso {
    const char* nombre;
    sf::Vector2f donde, esperado;
  };
  // The fly and the rat send the character to a fixed place, whichever spot it died on. The bat's
  // depends on whether the fall reached the bottom before it was cut.
  const caso casos[] = {
      {"a fly: the foot of the ladder", moscas::REAPARICION, {1442.f, 750.f}},
      {"the rat: under the grating", ratas::REAPARICION, {36.f, 736.f}},
      {"a bat, landed: the bottom of the well", final_caida(en_el_pozo, true), {1120.f, 971.f}},
      {"a bat, cut in the air: where it was struck", final_caida(en_el_pozo, false), {1120.f, 500.f}},
  };
  for (const caso& c : casos) EXPECT_EQ(c.donde, c.esperado) << c.nombre;
}

}  // namespace
