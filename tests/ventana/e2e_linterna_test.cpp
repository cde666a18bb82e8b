// The built game in a dark room by the torch, through X like a player: the room shows in grey
// within a disc around the pointer and black beyond it, the bar stays in colour, and the
// disc follows the pointer. Every screenshot is kept in the test's folder.
#include <gtest/gtest.h>

#include <SFML/Graphics/Image.hpp>
#include <cstdlib>
#include <string>

#include "e2e_comun.hpp"
#include "e2e_dibujos.hpp"
#include "tests/partidas_de_prueba.hpp"

namespace {

// einstein in the first dark room, the lit torch his only item.
std::string partida_a_oscuras() { return con_la_linterna_encendida(einstein_en(PARTIDA_INICIAL, "480 142", 2)); }

using Linterna = con_partida;

TEST_F(Linterna, A_oscuras_la_linterna_alumbra_en_gris_alrededor_del_raton_y_lo_sigue) {
  const sf::Vector2i centro(160, 90), esquina(40, 40), lejos_del_centro(290, 40), lejos_de_la_esquina(260, 120);
  const auto apunta = [this](sf::Vector2i p) { juego->mueve_raton(ventana, p.x * ESCALA + 1, p.y * ESCALA + 1); };
  continua(partida_a_oscuras(), [](const sf::Image&) { return true; });
  if (ventana == 0) return;

  apunta(centro);
  const sf::Image en_medio = espera("luz_en_medio", [&](const sf::Image& img) {
    return alumbrado_en(img, centro, lejos_del_centro);
  });
  EXPECT_TRUE(alumbrado_en(en_medio, centro, lejos_del_centro));
  // The bar is drawn over the light, in colour: the lit torch's icon in the first slot.
  EXPECT_GT(cuenta_en(en_medio, {0, 176, 80, 24}, [](const sf::Color& c) { return !gris(c); }), 0);

  apunta(esquina);
  const sf::Image en_la_esquina = espera("luz_en_la_esquina", [&](const sf::Image& img) {
    return alumbrado_en(img, esquina, lejos_de_la_esquina);
  });
  EXPECT_TRUE(alumbrado_en(en_la_esquina, esquina, lejos_de_la_esquina));

  juego->pide_cierre(ventana);  // nothing new to save: it closes at once
  cierra_y_espera();
}

}  // namespace
