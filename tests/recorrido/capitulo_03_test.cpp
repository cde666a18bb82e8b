// The route, chapter 3: einstein pays the lockers' guard a game on the arcade and takes the
// batteries from the locker he leaves; opens the cage of the television room for the remote,
// loads it and turns the match on, so that the guard sits down and the ladder is free; in the
// storeroom up it puts the battery into the torch; and pays the visiting room's water machine
// with the other coin, leaving the bottle in its tray, before going back to the stairwell.
#include <gtest/gtest.h>

#include "recorrido_comun.hpp"

namespace {

using Recorrido = capitulo;

// The boss's office, at the foot of his ladder, and its stair door 42 to floor 3.
const sf::Vector2f ACCESO_41{1781.f, 947.f}, PUERTA_42_ARRIBA{1895.f, 880.f};
const sf::Vector2f ACCESO_35{1951.f, 643.f};
// The stairwell's floors where a flight ends: 1 to 5.
const sf::Vector2f PLANTA_1{1989.f, 860.f}, PLANTA_2{2168.f, 748.f}, PLANTA_3{1989.f, 636.f},
    PLANTA_4{2168.f, 524.f}, PLANTA_5{1989.f, 412.f};

// The lockers, which the camera shows whole: door 36 on floor 4 leads to their door 44.
const sf::Vector2f PUERTA_36{2209.f, 450.f}, ACCESO_36{2209.f, 532.f}, PUERTA_36_ARRIBA{2222.f, 467.f};
const sf::Vector2f ACCESO_44{1636.f, 1143.f}, PUERTA_44_ARRIBA{1624.f, 1080.f};
const sf::Vector2f RECREATIVA{1670.f, 1069.f}, ANTE_LA_RECREATIVA{1654.f, 1143.f};
const sf::Vector2f JUGANDO{1670.f, 1082.f};  // the guard's picture at the arcade
const sf::Vector2f TAQUILLA{1777.f, 1081.f}, ANTE_LA_TAQUILLA{1763.f, 1143.f};
const sf::Vector2f PILAS{1785.f, 1112.f};

// The television room, which the camera shows whole: door 37 on floor 5 leads to its door 47.
const sf::Vector2f PUERTA_37{1926.f, 338.f}, ACCESO_37{1951.f, 420.f}, PUERTA_37_ARRIBA{1938.f, 355.f};
const sf::Vector2f ACCESO_47{1883.f, 543.f}, PUERTA_47_ARRIBA{1895.f, 480.f};
const sf::Vector2f JAULA{1602.f, 506.f}, ANTE_LA_JAULA{1660.f, 556.f};
const sf::Vector2f MANDO{1620.f, 537.f};
const sf::Vector2f TELE_BAJO_EL_VIGILANTE{1695.f, 552.f}, ANTE_LA_TELE{1672.f, 556.f};
// The guard seated before the match: his picture's frames cut to their drawn part.
const sf::Vector2f VIENDO_LA_TELE{1692.f + 3.f, 485.f + 12.f};
const sf::Vector2f ESCALERA_TELE{1781.f, 470.f}, ACCESO_48{1781.f, 547.f};

// The storeroom, which the camera shows whole, at the top of that ladder.
const sf::Vector2f ACCESO_6{181.f, 364.f}, PUERTA_6{166.f, 371.f};
const sf::Vector2f LINTERNA{89.f, 321.f};

// Floor 1 and the visiting room beyond door 33.
const sf::Vector2f PUERTA_33{1926.f, 785.f}, ACCESO_33{1951.f, 867.f}, PUERTA_33_ARRIBA{1938.f, 802.f};
const sf::Vector2f ACCESO_11{600.f, 545.f}, PUERTA_11_ARRIBA{612.f, 480.f};
const sf::Vector2f MAQUINA{281.f, 446.f}, ANTE_LA_MAQUINA{374.f, 545.f};
const sf::Vector2f AGUA{316.f, 517.f};

TEST_F(Recorrido, Capitulo_03_la_recreativa_la_taquilla_el_mando_la_tele_la_linterna_y_el_agua) {
  sf::Image img = empieza(3, id_vista::despacho_jefe, ACCESO_41);
  ASSERT_NE(ventana, 0u);
  ASSERT_EQ(mochila_distinta(img, {"pila", "moneda", "moneda"}), "") << "chapter 3 starts with the battery and two coins";

  // Out to floor 3, up to floor 4 and into the lockers.
  cruza("planta_3", PUERTA_42_ARRIBA, id_vista::hueco_escalera, ACCESO_35);
  tramo("planta_4", 4, PLANTA_4);
  abre_la_puerta("puerta_36_abierta", PUERTA_36_ARRIBA, "pta_escaleras_dcha", 25, PUERTA_36, ACCESO_36);
  cruza("taquillas", PUERTA_36_ARRIBA, id_vista::taquillas, ACCESO_44);

  // A coin into the arcade: the guard leaves the bench to play, and the locker is no longer watched.
  arrastra_del_hueco(1, a_imagen(RECREATIVA + sf::Vector2f(4.f, 20.f)));
  const auto jugando = [&](const sf::Image& i) { return cuadros_en_mundo(i, "soldado_arcade", {25, 54}, JUGANDO) > .8f; };
  img = espera_y_llega("recreativa_pagada", id_vista::taquillas, ANTE_LA_RECREATIVA, jugando);
  EXPECT_TRUE(jugando(img)) << "the guard should play at " << ::testing::PrintToString(JUGANDO);
  EXPECT_EQ(mochila_distinta(img, {"pila", "moneda"}), "") << "one coin paid";

  // The locker opened, its batteries taken.
  clic_en_mundo(TAQUILLA + sf::Vector2f(11.f, 15.f));
  const auto pilas_a_la_vista = [&](const sf::Image& i) { return objeto_en_mundo(i, "pilas_AAA", PILAS) > .8f; };
  img = espera_y_llega("taquilla_abierta", id_vista::taquillas, ANTE_LA_TAQUILLA, pilas_a_la_vista);
  ASSERT_TRUE(pilas_a_la_vista(img)) << "the open locker shows its batteries at " << ::testing::PrintToString(PILAS);
  img = coge("pilas", a_imagen(PILAS + sf::Vector2f(4.f, 4.f)), "pilas_AAA", 2);
  EXPECT_EQ(mochila_distinta(img, {"pila", "moneda", "pilas_AAA"}), "");

  // Back to floor 4, up to floor 5 and into the television room.
  cruza("planta_4_de_vuelta", PUERTA_44_ARRIBA, id_vista::hueco_escalera, ACCESO_36);
  tramo("planta_5", 5, PLANTA_5);
  abre_la_puerta("puerta_37_abierta", PUERTA_37_ARRIBA, "pta_escaleras_izda", 25, PUERTA_37, ACCESO_37);
  cruza("sala_tv", PUERTA_37_ARRIBA, id_vista::sala_tv, ACCESO_47);

  // The cage opened, the remote taken and loaded with the batteries.
  clic_en_mundo(JAULA + sf::Vector2f(22.f, 20.f));
  const auto mando_a_la_vista = [&](const sf::Image& i) { return objeto_en_mundo(i, "mando_tv", MANDO) > .8f; };
  img = espera_y_llega("jaula_abierta", id_vista::sala_tv, ANTE_LA_JAULA, mando_a_la_vista);
  ASSERT_TRUE(mando_a_la_vista(img)) << "the open cage shows the remote at " << ::testing::PrintToString(MANDO);
  img = coge("mando", a_imagen(MANDO + sf::Vector2f(4.f, 4.f)), "mando_tv", 3);
  EXPECT_EQ(mochila_distinta(img, {"pila", "moneda", "pilas_AAA", "mando_tv"}), "");
  // Lifted from the bar, the batteries leave their slot and the remote moves down into it.
  arrastra_del_hueco(2, hueco(2) - sf::Vector2i(4, 4));
  img = lee_el_mensaje("mando_con_pilas", "mando_funciona_ilustrado");
  img = llega("mando_cargado", id_vista::sala_tv, ANTE_LA_JAULA);
  EXPECT_EQ(mochila_distinta(img, {"pila", "moneda", "mando_tv"}), "") << "the batteries in the remote";

  // The match on: the guard sits down before it and leaves the ladder free.
  // Let go on the set below the guard's feet: the remote is for the television, not for him.
  arrastra_del_hueco(2, a_imagen(TELE_BAJO_EL_VIGILANTE));
  const auto viendo = [&](const sf::Image& i) {
    return cuadros_en_mundo(i, "soldado_sentado_frente", {50, 52}, VIENDO_LA_TELE) > .8f;
  };
  img = espera_y_llega("tele_encendida", id_vista::sala_tv, ANTE_LA_TELE, viendo);
  EXPECT_TRUE(viendo(img)) << "the guard should watch from " << ::testing::PrintToString(VIENDO_LA_TELE);
  EXPECT_EQ(mochila_distinta(img, {"pila", "moneda"}), "") << "the remote left with the television";

  // Up the ladder to the storeroom: the torch taken, the battery put into it.
  cruza("trastero", ESCALERA_TELE, id_vista::trastero, ACCESO_6);
  img = coge("linterna", a_imagen(LINTERNA + sf::Vector2f(4.f, 4.f)), "linterna_off", 2);
  EXPECT_EQ(mochila_distinta(img, {"pila", "moneda", "linterna_off"}), "");
  // The battery lifted, the torch moves down to the second slot.
  arrastra_del_hueco(0, hueco(1) - sf::Vector2i(4, 4));
  lee_el_mensaje("linterna_con_pila", "linterna_funciona_ilustrada");
  img = llega("linterna_encendida", id_vista::trastero, {109.f, 342.f});
  EXPECT_EQ(mochila_distinta(img, {"moneda", "linterna_on"}), "") << "the lit torch";

  // Down the hatch, out by door 47 and down to floor 1.
  cruza("sala_tv_de_vuelta", PUERTA_6, id_vista::sala_tv, ACCESO_48);
  cruza("planta_5_de_vuelta", PUERTA_47_ARRIBA, id_vista::hueco_escalera, ACCESO_37);
  tramo("planta_4_bajando", 5, PLANTA_4);
  tramo("planta_3_bajando", 4, PLANTA_3);
  tramo("planta_2_bajando", 3, PLANTA_2);
  tramo("planta_1", 2, PLANTA_1);
  abre_la_puerta("puerta_33_abierta", PUERTA_33_ARRIBA, "pta_escaleras_izda", 25, PUERTA_33, ACCESO_33);
  cruza("sala_visitas", PUERTA_33_ARRIBA, id_vista::sala_visitas, ACCESO_11);

  // The other coin into the water machine; the bottle stays in its tray.
  anda_hasta("hacia_la_maquina", {420.f, 545.f});
  arrastra_del_hueco(0, a_imagen(MAQUINA + sf::Vector2f(30.f, 30.f)));
  const auto agua_en_la_bandeja = [&](const sf::Image& i) { return objeto_en_mundo(i, "agua", AGUA) > .8f; };
  img = espera_y_llega("agua_en_la_bandeja", id_vista::sala_visitas, ANTE_LA_MAQUINA, agua_en_la_bandeja);
  EXPECT_TRUE(agua_en_la_bandeja(img)) << "the bottle should lie in the tray at " << ::testing::PrintToString(AGUA);
  EXPECT_EQ(mochila_distinta(img, {"linterna_on"}), "") << "the coin paid";

  // Out by door 11 to floor 1.
  anda_hasta("hacia_la_puerta_11", {560.f, 545.f});
  img = cruza("de_vuelta_a_la_planta_1", PUERTA_11_ARRIBA, id_vista::hueco_escalera, ACCESO_33);
  EXPECT_EQ(mochila_distinta(img, {"linterna_on"}), "");
  termina(3, img);
}

}  // namespace
