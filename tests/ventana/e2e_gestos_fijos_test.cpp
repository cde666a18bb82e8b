// The built game through X like a player would, from a save written by hand: einstein outside
// clicks the stone, walks up to it, bends, pushes it aside and straightens up, and the key
// under it shows. Screenshots while he bends and while the stone slides are kept in the test's
// folder; quitting asks to save, and the save has the stone moved.
#include <gtest/gtest.h>

#include <SFML/Graphics/Image.hpp>
#include <cmath>
#include <string>

#include "e2e_comun.hpp"
#include "tests/partidas_de_prueba.hpp"

namespace {

// With einstein at x 160 or left of it the camera shows the exterior from x 0 and y 1000, so
// picture and world differ by (0, 1000) all along. The stone lies at (48, 1151), 44 by 11.
const sf::IntRect PIEDRA(48, 151, 44, 11);
const sf::Vector2i EN_LA_PIEDRA(80, 156);  // its right part, which moves off first

using GestosFijos = con_partida;

TEST_F(GestosFijos, Einstein_aparta_la_piedra_y_aparece_la_llave) {
  const std::string partida = cambia(PARTIDA_INICIAL, "einstein", 1, "160 1168");
  const sf::Image antes = continua(partida, [](const sf::Image& img) {
    const auto r = busca_einstein(img);
    return r && std::abs(centro_x(*r) - 160.f) <= 4.f;
  });
  ASSERT_NE(ventana, 0u);
  const auto de_pie = busca_einstein(antes);
  ASSERT_TRUE(de_pie);

  // Bent over: his stripes a good deal lower than standing, the stone still in place.
  const auto agachado = [&](const sf::Image& img) {
    const auto r = busca_einstein(img, 60, 160);
    return r && r->top >= de_pie->top + 6;
  };
  clic(EN_LA_PIEDRA);
  juego->mueve_raton(ventana, 300 * ESCALA, 20 * ESCALA);  // no label over what is looked at
  const sf::Image inclinado = espera("agachado_ante_la_piedra", [&](const sf::Image& img) {
    return agachado(img) && cambios_en(img, antes, PIEDRA) == 0;
  });
  EXPECT_TRUE(agachado(inclinado)) << "he should bend over the stone";
  // Pushing: still bent, and the stone no longer where it lay.
  const sf::Image empujando = espera("empujando_la_piedra", [&](const sf::Image& img) {
    return agachado(img) && cambios_en(img, antes, PIEDRA) > 20;
  });
  EXPECT_TRUE(agachado(empujando)) << "he should still be bent as the stone moves";
  EXPECT_GT(cambios_en(empujando, antes, PIEDRA), 20);

  // Standing again, the stone aside and the key's gold where it lay.
  const sf::Image apartada = espera_quieta_la_zona("piedra_apartada", {0, 100, 200, 76}, 4, [&](const sf::Image& img) {
    return !oro_en(img, {60, 145, 40, 20}).empty();
  });
  const auto al_final = busca_einstein(apartada);
  ASSERT_TRUE(al_final);
  EXPECT_LT(std::abs(al_final->top - de_pie->top), 2) << "he stands as tall as before";
  EXPECT_FALSE(oro_en(apartada, {60, 145, 40, 20}).empty()) << "the key shows under the stone";
  const std::string texto = sale_guardando(apartada);
  EXPECT_NE(texto.find("piedra_movida\n1\n"), std::string::npos) << texto;
  EXPECT_NE(texto.find("einstein\n104 1168\n25\n"), std::string::npos) << "beside the stone:\n" << texto;
}

}  // namespace
