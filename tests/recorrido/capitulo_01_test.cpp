// The route, chapter 1: from a new game, einstein finds the key under the stone, opens the
// front door with it and goes into the stairwell; he climbs to its top floor, goes through the
// valve room and down the well into the room of the glow, puts on the guard's uniform from its
// cabinet, climbs the well again and comes back to the stairwell's top floor in disguise.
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

// Where each flight of the stairwell leaves him, from floor 1 up to floor 8.
const sf::Vector2f CIMA_TRAMO[] = {{1989, 860}, {2168, 748}, {1989, 636}, {2168, 524},
                                   {1989, 412}, {2168, 300}, {1989, 188}, {2168, 76}};

// The top floor's door (40) to the valve room; its picture's middle, and its top right corner,
// above his head once he stands before it.
const sf::Vector2f ESQUINA_40{2209.f, 4.f};
const sf::Vector2f PUERTA_40{2209.f + 12.f, 4.f + 42.f};
const sf::Vector2f PUERTA_40_ARRIBA{2209.f + 20.f, 4.f + 14.f};
const sf::Vector2f ACCESO_40{2209.f, 86.f};
const sf::Vector2f LLEGADA_24{994.f, 1143.f};  // in the valve room, before door 24
const sf::Vector2f PUERTA_24{972.f + 12.f, 1064.f + 30.f};

// The valve room's hatch (25) down into the well.
const sf::Vector2f TRAMPILLA_25{1095.f + 34.f, 1147.f + 6.f};

// The grating at the well's bottom (18) into the room of the glow, and that room's (17).
const sf::Vector2f ESQUINA_18{1157.f, 926.f};
const sf::Vector2f REJA_18{1157.f + 4.f, 926.f + 18.f};
const sf::Vector2f ACCESO_18{1146.f, 969.f};
const sf::Vector2f REJA_17{80.f + 4.f, 908.f + 18.f};
const sf::Vector2f LLEGADA_17{102.f, 948.f};

// The suit's cabinet in the room of the glow, the suit hanging in it and where he stands.
const sf::Vector2f ARMARIO_TRAJE{186.f, 896.f};
const sf::Vector2f ESQUINA_TRAJE{156.f, 873.f};
const sf::Vector2f TRAJE{168.f, 897.f};
const sf::Vector2f ANTE_EL_TRAJE{209.f, 944.f};

// Einstein in his uniform and with none of his stripes, his feet at the picture point p.
bool disfrazado_en(const sf::Image& img, sf::Vector2i p) {
  const int arriba = std::max(0, p.y - 60), abajo = std::min(int(ALTO_ESCENA), p.y + 4);
  return busca_color(img, UNIFORME, p.x - 16, p.x + 16, arriba, abajo) &&
         !busca_color(img, RAYA, p.x - 16, p.x + 16, arriba, abajo);
}

// The suit as it hangs in its cabinet, its top-left corner at the picture point esquina.
bool se_ve_el_traje(const sf::Image& img, sf::Vector2i esquina) {
  static const sf::Image traje = del_paquete("disfraz");
  return muestra(img, traje, esquina) > 0.7f;
}

TEST_F(Recorrido, Capitulo_01_la_llave_la_puerta_de_entrada_el_pozo_y_el_disfraz) {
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

  // Up the stairwell, flight after flight, to its top floor.
  for (int k = 1; k <= 8; ++k) tramo("planta_" + std::to_string(k), k, CIMA_TRAMO[k - 1]);
  abre_la_puerta("puerta_40", PUERTA_40, "pta_escaleras_dcha", ESQUINA_40, ACCESO_40);
  cruza("sala_llave_agua", PUERTA_40_ARRIBA, id_vista::sala_llave_agua, LLEGADA_24);

  // Through the hatch onto the well's shaft, and down it to its grating.
  cruza("pozo_arriba", TRAMPILLA_25, id_vista::pozo, PIE_POZO_ARRIBA);
  baja_el_pozo("pozo_abajo");
  abre_la_puerta("reja_18", REJA_18, "pta_reja_dcha", ESQUINA_18, ACCESO_18);
  cruza("sala_resplandor", REJA_18, id_vista::sala_resplandor, LLEGADA_17);

  // The cabinet swings open on the suit; he puts it on.
  const sf::Vector2i traje = a_imagen(ESQUINA_TRAJE), pie_armario = a_imagen(ANTE_EL_TRAJE);
  clic_en_mundo(ARMARIO_TRAJE);
  espera("armario_abierto", [&](const sf::Image& i) { return se_ve_el_traje(i, traje); });
  img = llega("ante_el_armario", id_vista::sala_resplandor, ANTE_EL_TRAJE);
  ASSERT_TRUE(se_ve_el_traje(img, traje)) << "the suit's cabinet should stand open on the suit";
  clic_en_mundo(TRAJE);
  espera("vistiendose", [&](const sf::Image& i) { return !se_ve_el_traje(i, traje) && disfrazado_en(i, pie_armario); });
  img = llega("disfrazado", id_vista::sala_resplandor, ANTE_EL_TRAJE);
  EXPECT_TRUE(disfrazado_en(img, pie_armario)) << "in the guard's uniform, his stripes gone, at "
                                               << ::testing::PrintToString(pie_armario);
  EXPECT_FALSE(se_ve_el_traje(img, traje)) << "the suit no longer hangs in its cabinet";

  // Back to the well, up its ladder and its shaft past the bats, into the valve room.
  cruza("pozo_otra_vez", REJA_17, id_vista::pozo, ACCESO_18);
  sale_por_el_pozo("subida");
  ASSERT_FALSE(HasFailure());

  // Back into the stairwell's top floor, in disguise, with the key.
  img = cruza("planta_8_disfrazado", PUERTA_24, id_vista::hueco_escalera, ACCESO_40);
  EXPECT_EQ(mochila_distinta(img, {"llave"}), "");
  EXPECT_TRUE(disfrazado_en(img, a_imagen(ACCESO_40))) << "einstein should be in uniform at "
                                                       << ::testing::PrintToString(a_imagen(ACCESO_40));
  termina(1, img);
}

}  // namespace
