// The route, chapter 1: from a new game, einstein finds the key under the stone, opens the
// front door with it and goes into the stairwell.
#include <gtest/gtest.h>

#include "recorrido_comun.hpp"

namespace {

using Recorrido = capitulo;

const sf::Vector2f INICIO_EINSTEIN{606.f, 1172.f};
const sf::Vector2f PIEDRA{48.f + 22.f, 1151.f + 5.f};
const sf::Vector2f PUERTA_21{304.f + 19.f, 1056.f + 40.f};
// Above his head when he stands before it: a click there is on the door, not on him.
const sf::Vector2f PUERTA_21_ARRIBA{304.f + 14.f, 1056.f + 12.f};
const sf::Vector2f LLEGADA_32{2209.f, 969.f};

TEST_F(Recorrido, Capitulo_01_la_llave_bajo_la_piedra_y_la_puerta_de_entrada) {
  sf::Image img = empieza(1, id_vista::exterior, INICIO_EINSTEIN);
  ASSERT_NE(ventana, 0u);

  // Clicks on the ground to the left bring him to the stone's side of the exterior.
  anda_hasta("junto_a_la_piedra", {120.f, 1165.f});
  clic_en_mundo(PIEDRA);
  img = coge_la_llave(espera_la_llave_destapada());
  EXPECT_EQ(mochila_distinta(img, {"llave"}), "");

  anda_hasta("hacia_la_puerta", {300.f, 1160.f});
  arrastra_del_hueco(0, a_imagen(PUERTA_21));
  img = llega("puerta_abierta", id_vista::exterior, {323.f, 1126.f});
  img = cruza("hueco_de_escalera", PUERTA_21_ARRIBA, id_vista::hueco_escalera, LLEGADA_32);
  EXPECT_EQ(mochila_distinta(img, {"llave"}), "");
  termina(1, img);
}

}  // namespace
