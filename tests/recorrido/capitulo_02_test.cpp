// The route, chapter 2: einstein, in the guard's uniform, goes down to the dining room, puts
// the key away in the cupboard and takes the DVD and the battery; gives the DVD to the boss,
// who sits down to watch it and leaves his ladder free; climbs it to the kitchen, takes the
// two coins out of the jar, opens the fridge and comes back down to the boss's office.
#include <gtest/gtest.h>

#include "recorrido_comun.hpp"

namespace {

using Recorrido = capitulo;

const sf::Vector2f LLEGADA_40{2209.f, 86.f};
const sf::Vector2f PLANTA_7{1989.f, 188.f}, PLANTA_6{2168.f, 300.f}, PLANTA_5{1989.f, 412.f},
    PLANTA_4{2168.f, 524.f}, PLANTA_3{1989.f, 636.f};

// The dining room's stair door 38 on floor 6 and its other side, door 22.
const sf::Vector2f PUERTA_38{2209.f, 227.f}, ACCESO_38{2209.f, 309.f}, PUERTA_38_ARRIBA{2222.f, 245.f};
const sf::Vector2f LLEGADA_22{352.f, 956.f}, PUERTA_22_ARRIBA{344.f, 880.f};
// The cupboard's body, clear of its shelves.
const sf::Vector2f ARMARIO{838.f, 920.f};

// The boss's office: door 35 on floor 3 leads to its door 42.
const sf::Vector2f PUERTA_35{1926.f, 561.f}, ACCESO_35{1951.f, 643.f}, PUERTA_35_ARRIBA{1938.f, 578.f};
const sf::Vector2f LLEGADA_42{1883.f, 948.f};
const sf::Vector2f JEFE_PECHO{1808.f, 905.f};  // where the DVD is let go, on the boss standing at his post
const sf::Vector2f ENTREGA_JEFE{1840.f, 945.f};
const sf::Vector2f JEFE_SENTADO{1699.f, 898.f};
const sf::Vector2f ESCALERA_JEFE{1781.f, 880.f};
const sf::Vector2f ACCESO_41{1781.f, 947.f};

// The kitchen, which the camera shows whole.
const sf::Vector2f LLEGADA_1{183.f, 162.f}, PUERTA_1{170.f, 170.f};
const sf::Vector2f BOTE{40.f, 125.f}, JUNTO_AL_BOTE{96.f, 151.f};
const sf::Vector2f MONEDA_1{81.f, 148.f}, MONEDA_2{92.f, 145.f};
const sf::Vector2f NEVERA{221.f, 55.f}, JUNTO_A_LA_NEVERA{205.f, 140.f};
const sf::IntRect CUADRO_NEVERA_ABIERTA{48, 0, 48, 77};

TEST_F(Recorrido, Capitulo_02_el_armario_el_jefe_y_la_cocina) {
  sf::Image img = empieza(2, id_vista::hueco_escalera, LLEGADA_40);
  ASSERT_NE(ventana, 0u);
  ASSERT_EQ(mochila_distinta(img, {"llave"}), "") << "chapter 2 starts with the key alone";

  // Down two flights to floor 6, and into the dining room.
  tramo("planta_7", 8, PLANTA_7);
  tramo("planta_6", 7, PLANTA_6);
  abre_la_puerta("puerta_38_abierta", PUERTA_38_ARRIBA, "pta_escaleras_dcha", 25, PUERTA_38, ACCESO_38);
  cruza("comedor", PUERTA_38_ARRIBA, id_vista::comedor, LLEGADA_22);

  // The cupboard: opened, the key put away, the DVD and the battery taken.
  anda_hasta("hacia_el_armario", {800.f, 956.f});
  clic_en_mundo(ARMARIO);
  const auto dvd_a_la_vista = [&](const sf::Image& i) { return objeto_en_mundo(i, "dvd", hueco_del_armario(0)) > .8f; };
  img = espera_y_llega("armario_abierto", id_vista::comedor, ANTE_EL_ARMARIO, dvd_a_la_vista);
  ASSERT_TRUE(dvd_a_la_vista(img)) << "the open cupboard shows the DVD on its first place";
  img = guarda_en_el_armario("llave_guardada", 0, "llave", 2);
  EXPECT_EQ(mochila_distinta(img, {}), "") << "the key put away";
  saca_del_armario("dvd", 0, "dvd", 0);
  // The battery moved down to the first place when the DVD left it.
  img = saca_del_armario("pila", 0, "pila", 1);
  EXPECT_EQ(mochila_distinta(img, {"dvd", "pila"}), "");
  EXPECT_GT(objeto_en_mundo(img, "llave", hueco_del_armario(0)), .8f) << "the key stays in the open cupboard";

  // Back up to floor 6, down to floor 3 and into the boss's office.
  anda_hasta("hacia_la_puerta_22", {400.f, 956.f});
  cruza("planta_6_de_vuelta", PUERTA_22_ARRIBA, id_vista::hueco_escalera, ACCESO_38);
  tramo("planta_5", 6, PLANTA_5);
  tramo("planta_4", 5, PLANTA_4);
  tramo("planta_3", 4, PLANTA_3);
  abre_la_puerta("puerta_35_abierta", PUERTA_35_ARRIBA, "pta_escaleras_izda", 25, PUERTA_35, ACCESO_35);
  cruza("despacho_del_jefe", PUERTA_35_ARRIBA, id_vista::despacho_jefe, LLEGADA_42);

  // The DVD for the boss: he takes it and sits down to watch it.
  arrastra_del_hueco(0, a_imagen(JEFE_PECHO));
  // Seated, he moves through the frames of his picture.
  const auto jefe_sentado = [&](const sf::Image& i) {
    return cuadros_en_mundo(i, "soldado_sentado", {24, 47}, JEFE_SENTADO) > .8f;
  };
  img = espera_y_llega("dvd_entregado", id_vista::despacho_jefe, ENTREGA_JEFE, jefe_sentado);
  EXPECT_TRUE(jefe_sentado(img)) << "the boss should sit at " << ::testing::PrintToString(JEFE_SENTADO);
  EXPECT_EQ(mochila_distinta(img, {"pila"}), "") << "the DVD given";

  // His ladder, free now, up to the kitchen.
  cruza("cocina", ESCALERA_JEFE, id_vista::cocina, LLEGADA_1);
  clic_en_mundo(BOTE);
  const auto monedas_a_la_vista = [&](const sf::Image& i) {
    return objeto_en_mundo(i, "moneda", MONEDA_1) > .6f && objeto_en_mundo(i, "moneda", MONEDA_2) > .6f;
  };
  img = espera_y_llega("bote_destapado", id_vista::cocina, JUNTO_AL_BOTE, monedas_a_la_vista);
  ASSERT_TRUE(monedas_a_la_vista(img)) << "the jar's lid off, its two coins show at "
                                       << ::testing::PrintToString(MONEDA_1) << " and "
                                       << ::testing::PrintToString(MONEDA_2);
  coge("moneda_1", a_imagen(MONEDA_1 + sf::Vector2f(2.f, 4.f)), "moneda", 1);
  img = coge("moneda_2", a_imagen(MONEDA_2 + sf::Vector2f(5.f, 2.f)), "moneda", 2);
  EXPECT_EQ(mochila_distinta(img, {"pila", "moneda", "moneda"}), "");

  // The fridge opened; what it holds stays there for now.
  clic_en_mundo(NEVERA + sf::Vector2f(24.f, 20.f));
  const auto nevera_abierta = [&](const sf::Image& i) {
    return dibujo_en_mundo(i, "nevera", CUADRO_NEVERA_ABIERTA, NEVERA) > .7f;
  };
  img = espera_y_llega("nevera_abierta", id_vista::cocina, JUNTO_A_LA_NEVERA, nevera_abierta);
  EXPECT_TRUE(nevera_abierta(img)) << "the fridge should show open at " << ::testing::PrintToString(NEVERA);

  // Down the hatch to the boss's office, at the foot of his ladder.
  img = cruza("de_vuelta_al_despacho", PUERTA_1, id_vista::despacho_jefe, ACCESO_41);
  EXPECT_TRUE(jefe_sentado(img)) << "the boss still watching his DVD";
  EXPECT_EQ(mochila_distinta(img, {"pila", "moneda", "moneda"}), "");
  termina(2, img);
}

}  // namespace
