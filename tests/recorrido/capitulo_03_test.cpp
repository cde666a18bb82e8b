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

// The lockers, which the camera shows whole: the door of floor 4 leads to their door 44.
const sf::Vector2f ACCESO_44{1636.f, 1143.f}, PUERTA_44_ARRIBA{1624.f, 1080.f};
const sf::Vector2f RECREATIVA{1670.f, 1069.f}, ANTE_LA_RECREATIVA{1654.f, 1143.f};
const sf::Vector2f JUGANDO{1670.f, 1082.f};  // the guard's picture at the arcade
const sf::Vector2f TAQUILLA{1777.f, 1081.f}, ANTE_LA_TAQUILLA{1763.f, 1143.f};
const sf::Vector2f PILAS{1785.f, 1112.f};

// The television room, which the camera shows whole: the door of floor 5 leads to its door 47.
const sf::Vector2f ACCESO_47{1883.f, 543.f}, PUERTA_47_ARRIBA{1895.f, 480.f};
const sf::Vector2f JAULA{1602.f, 506.f}, ANTE_LA_JAULA{1660.f, 556.f};
const sf::Vector2f MANDO{1620.f, 537.f};
const sf::Vector2f TELE_BAJO_EL_VIGILANTE{1695.f, 552.f}, ANTE_LA_TELE{1672.f, 556.f};
// The guard seated before the match: his picture's frames cut to their drawn part.
const sf::Vector2f VIENDO_LA_TELE{1692.f + 3.f, 485.f + 12.f};
const sf::Vector2f ESCALERA_TELE{1781.f, 470.f}, ACCESO_48{1781.f, 547.f};

// The storeroom, which the camera shows whole, at the top of that ladder.
const sf::Vector2f ACCESO_6{181.f, 364.f}, PUERTA_6{166.f, 371.f};
const sf::Vector2f LINTERNA{89.f, 321.f}, JUNTO_A_LA_LINTERNA{109.f, 342.f};

// The visiting room beyond the door of floor 1.
const sf::Vector2f ACCESO_11{600.f, 545.f}, PUERTA_11_ARRIBA{612.f, 480.f};
const sf::Vector2f MAQUINA{281.f, 446.f}, ANTE_LA_MAQUINA{374.f, 545.f};
const sf::Vector2f AGUA{316.f, 517.f};

TEST_F(Recorrido, Capitulo_03_la_recreativa_la_taquilla_el_mando_la_tele_la_linterna_y_el_agua) {
  sf::Image img = empieza(3, id_vista::despacho_jefe, ACCESO_41);
  ASSERT_NE(ventana, 0u);
  ASSERT_EQ(mochila_distinta(img, {"pila", "moneda", "moneda"}), "") << "chapter 3 starts with the battery and two coins";

  // Out to floor 3, up to floor 4 and into the lockers.
  cruza("planta_3", PUERTA_42_ARRIBA, id_vista::hueco_escalera, puerta_de(3).acceso);
  a_la_planta("subiendo", 4);
  abre_la_puerta_de_la_planta("puerta_36_abierta", 4);
  sale_por_la_planta("taquillas", 4, id_vista::taquillas, ACCESO_44);

  // A coin into the arcade: the guard leaves the bench to play, and the locker is no longer watched.
  arrastra_del_hueco(1, a_imagen(RECREATIVA + sf::Vector2f(4.f, 20.f)));
  const auto jugando = [&](const sf::Image& i) { return cuadros_en_mundo(i, "soldado_arcade", {25, 54}, JUGANDO) > .8f; };
  img = espera_y_llega("recreativa_pagada", id_vista::taquillas, ANTE_LA_RECREATIVA, jugando,
                       "the guard should play at " + ::testing::PrintToString(JUGANDO));
  EXPECT_EQ(mochila_distinta(img, {"pila", "moneda"}), "") << "one coin paid";

  // The locker opened, its batteries taken.
  clic_en_mundo(TAQUILLA + sf::Vector2f(11.f, 15.f));
  espera_y_llega("taquilla_abierta", id_vista::taquillas, ANTE_LA_TAQUILLA, se_ve_el_objeto("pilas_AAA", PILAS),
                 "the locker open, " + objeto_en("pilas_AAA", PILAS));
  img = coge("pilas", a_imagen(PILAS + sf::Vector2f(4.f, 4.f)), "pilas_AAA", 2);
  EXPECT_EQ(mochila_distinta(img, {"pila", "moneda", "pilas_AAA"}), "");

  // Back to floor 4, up to floor 5 and into the television room.
  cruza("planta_4_de_vuelta", PUERTA_44_ARRIBA, id_vista::hueco_escalera, puerta_de(4).acceso);
  a_la_planta("subiendo", 5);
  abre_la_puerta_de_la_planta("puerta_37_abierta", 5);
  sale_por_la_planta("sala_tv", 5, id_vista::sala_tv, ACCESO_47);

  // The cage opened, the remote taken and loaded with the batteries.
  clic_en_mundo(JAULA + sf::Vector2f(22.f, 20.f));
  espera_y_llega("jaula_abierta", id_vista::sala_tv, ANTE_LA_JAULA, se_ve_el_objeto("mando_tv", MANDO),
                 "the cage open, " + objeto_en("mando_tv", MANDO));
  img = coge("mando", a_imagen(MANDO + sf::Vector2f(4.f, 4.f)), "mando_tv", 3);
  EXPECT_EQ(mochila_distinta(img, {"pila", "moneda", "pilas_AAA", "mando_tv"}), "");
  // Lifted from the bar, the batteries leave their slot and the remote moves down into it.
  arrastra_del_hueco(2, hueco(2) - sf::Vector2i(4, 4));
  lee_el_mensaje("mando_con_pilas", "mando_funciona_ilustrado");
  img = llega("mando_cargado", id_vista::sala_tv, ANTE_LA_JAULA);
  EXPECT_EQ(mochila_distinta(img, {"pila", "moneda", "mando_tv"}), "") << "the batteries in the remote";

  // The match on: the guard sits down before it and leaves the ladder free.
  // Let go on the set below the guard's feet: the remote is for the television, not for him.
  arrastra_del_hueco(2, a_imagen(TELE_BAJO_EL_VIGILANTE));
  const auto viendo = [&](const sf::Image& i) {
    return cuadros_en_mundo(i, "soldado_sentado_frente", {50, 52}, VIENDO_LA_TELE) > .8f;
  };
  img = espera_y_llega("tele_encendida", id_vista::sala_tv, ANTE_LA_TELE, viendo,
                       "the guard should watch from " + ::testing::PrintToString(VIENDO_LA_TELE));
  EXPECT_EQ(mochila_distinta(img, {"pila", "moneda"}), "") << "the remote left with the television";

  // Up the ladder to the storeroom: the torch taken, the battery put into it.
  cruza("trastero", ESCALERA_TELE, id_vista::trastero, ACCESO_6);
  img = coge("linterna", a_imagen(LINTERNA + sf::Vector2f(4.f, 4.f)), "linterna_off", 2);
  EXPECT_EQ(mochila_distinta(img, {"pila", "moneda", "linterna_off"}), "");
  // The battery lifted, the torch moves down to the second slot.
  arrastra_del_hueco(0, hueco(1) - sf::Vector2i(4, 4));
  lee_el_mensaje("linterna_con_pila", "linterna_funciona_ilustrada");
  img = llega("linterna_encendida", id_vista::trastero, JUNTO_A_LA_LINTERNA);
  EXPECT_EQ(mochila_distinta(img, {"moneda", "linterna_on"}), "") << "the lit torch";

  // Down the hatch, out by door 47 and down to floor 1.
  cruza("sala_tv_de_vuelta", PUERTA_6, id_vista::sala_tv, ACCESO_48);
  cruza("planta_5_de_vuelta", PUERTA_47_ARRIBA, id_vista::hueco_escalera, puerta_de(5).acceso);
  a_la_planta("bajando", 1);
  abre_la_puerta_de_la_planta("puerta_33_abierta", 1);
  sale_por_la_planta("sala_visitas", 1, id_vista::sala_visitas, ACCESO_11);

  // The other coin into the water machine; the bottle stays in its tray.
  anda_hasta("hacia_la_maquina", {420.f, 545.f});
  arrastra_del_hueco(0, a_imagen(MAQUINA + sf::Vector2f(30.f, 30.f)));
  img = espera_y_llega("agua_en_la_bandeja", id_vista::sala_visitas, ANTE_LA_MAQUINA, se_ve_el_objeto("agua", AGUA),
                       "the machine paid, " + objeto_en("agua", AGUA) + " in its tray");
  EXPECT_EQ(mochila_distinta(img, {"linterna_on"}), "") << "the coin paid";

  // Out by door 11 to floor 1.
  anda_hasta("hacia_la_puerta_11", {560.f, 545.f});
  img = cruza("de_vuelta_a_la_planta_1", PUERTA_11_ARRIBA, id_vista::hueco_escalera, puerta_de(1).acceso);
  EXPECT_EQ(mochila_distinta(img, {"linterna_on"}), "");
  termina(3, img);
}

}  // namespace
