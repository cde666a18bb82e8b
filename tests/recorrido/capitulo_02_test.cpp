// The route, chapter 2: einstein, in the guard's uniform, goes down to the dining room, puts
// the key away in the cupboard and takes the DVD and the battery; gives the DVD to the boss,
// who sits down to watch it and leaves his ladder free; climbs it to the kitchen, takes the
// two coins out of the jar, opens the fridge and comes back down to the boss's office.
#include <gtest/gtest.h>

#include "recorrido_comun.hpp"

namespace {

using Recorrido = capitulo;

// The dining room beyond the door of floor 6: its door 22.
const sf::Vector2f LLEGADA_22{352.f, 956.f}, PUERTA_22_ARRIBA{344.f, 880.f};
// The cupboard's body, clear of its shelves.
const sf::Vector2f ARMARIO{838.f, 920.f};

// The boss's office beyond the door of floor 3: its door 42.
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
  sf::Image img = empieza(2, id_vista::hueco_escalera, puerta_de(8).acceso);
  ASSERT_NE(ventana, 0u);
  ASSERT_EQ(mochila_distinta(img, {"llave"}), "") << "chapter 2 starts with the key alone";

  // Down two flights to floor 6, and into the dining room.
  a_la_planta("bajando", 6);
  abre_la_puerta_de_la_planta("puerta_38_abierta", 6);
  sale_por_la_planta("comedor", 6, id_vista::comedor, LLEGADA_22);

  // The cupboard: opened, the key put away, the DVD and the battery taken.
  anda_hasta("hacia_el_armario", {800.f, 956.f});
  clic_en_mundo(ARMARIO);
  espera_y_llega("armario_abierto", id_vista::comedor, ANTE_EL_ARMARIO, se_ve_el_objeto("dvd", hueco_del_armario(0)),
                 "the cupboard open, " + objeto_en("dvd", hueco_del_armario(0)));
  img = guarda_en_el_armario("llave_guardada", 0, "llave", 2);
  EXPECT_EQ(mochila_distinta(img, {}), "") << "the key put away";
  saca_del_armario("dvd", 0, "dvd", 0);
  // The battery moved down to the first place when the DVD left it.
  img = saca_del_armario("pila", 0, "pila", 1);
  EXPECT_EQ(mochila_distinta(img, {"dvd", "pila"}), "");
  EXPECT_TRUE(se_ve_el_objeto("llave", hueco_del_armario(0))(img))
      << "the key stays in the open cupboard: " << objeto_en("llave", hueco_del_armario(0));

  // Back up to floor 6, down to floor 3 and into the boss's office.
  anda_hasta("hacia_la_puerta_22", {400.f, 956.f});
  cruza("planta_6_de_vuelta", PUERTA_22_ARRIBA, id_vista::hueco_escalera, puerta_de(6).acceso);
  a_la_planta("bajando", 3);
  abre_la_puerta_de_la_planta("puerta_35_abierta", 3);
  sale_por_la_planta("despacho_del_jefe", 3, id_vista::despacho_jefe, LLEGADA_42);

  // The DVD for the boss: he takes it and sits down to watch it.
  arrastra_del_hueco(0, a_imagen(JEFE_PECHO));
  // Seated, he moves through the frames of his picture.
  const auto jefe_sentado = [&](const sf::Image& i) {
    return cuadros_en_mundo(i, "soldado_sentado", {24, 47}, JEFE_SENTADO) > .8f;
  };
  img = espera_y_llega("dvd_entregado", id_vista::despacho_jefe, ENTREGA_JEFE, jefe_sentado,
                       "the boss should sit at " + ::testing::PrintToString(JEFE_SENTADO));
  EXPECT_EQ(mochila_distinta(img, {"pila"}), "") << "the DVD given";

  // His ladder, free now, up to the kitchen.
  cruza("cocina", ESCALERA_JEFE, id_vista::cocina, LLEGADA_1);
  clic_en_mundo(BOTE);
  // The two coins overlap: each shows for the most part.
  const auto monedas_a_la_vista = [&](const sf::Image& i) {
    return objeto_en_mundo(i, "moneda", MONEDA_1) > .6f && objeto_en_mundo(i, "moneda", MONEDA_2) > .6f;
  };
  espera_y_llega("bote_destapado", id_vista::cocina, JUNTO_AL_BOTE, monedas_a_la_vista,
                 "the jar's lid off, " + objeto_en("moneda", MONEDA_1) + " and " + objeto_en("moneda", MONEDA_2));
  coge("moneda_1", a_imagen(MONEDA_1 + sf::Vector2f(2.f, 4.f)), "moneda", 1);
  img = coge("moneda_2", a_imagen(MONEDA_2 + sf::Vector2f(5.f, 2.f)), "moneda", 2);
  EXPECT_EQ(mochila_distinta(img, {"pila", "moneda", "moneda"}), "");

  // The fridge opened; what it holds stays there for now.
  clic_en_mundo(NEVERA + sf::Vector2f(24.f, 20.f));
  const auto nevera_abierta = [&](const sf::Image& i) {
    return dibujo_en_mundo(i, "nevera", CUADRO_NEVERA_ABIERTA, NEVERA) > .7f;
  };
  espera_y_llega("nevera_abierta", id_vista::cocina, JUNTO_A_LA_NEVERA, nevera_abierta,
                 "the fridge should show open at " + ::testing::PrintToString(NEVERA));

  // Down the hatch to the boss's office, at the foot of his ladder.
  img = cruza("de_vuelta_al_despacho", PUERTA_1, id_vista::despacho_jefe, ACCESO_41);
  EXPECT_TRUE(jefe_sentado(img)) << "the boss still watching his DVD";
  EXPECT_EQ(mochila_distinta(img, {"pila", "moneda", "moneda"}), "");
  termina(2, img);
}

}  // namespace
