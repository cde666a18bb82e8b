// The change of character from the bottom bar through the built game: the theatre curtain
// closes over einstein's view and opens on melonia's cell under her name.
#include <gtest/gtest.h>

#include <SFML/Graphics/Image.hpp>

#include "e2e_comun.hpp"

namespace {

// The curtain's cloth: a deep red that neither the bricks nor the night have.
bool es_telon(const sf::Color& c) { return c.r > 140 && c.g < 25 && c.b < 25; }

// The share of the world's rows (above the bar) that the curtain covers, in percent.
int telon_en(const sf::Image& img) {
  int n = 0, total = 0;
  for (int y = 0; y < 176; y += 2)
    for (int x = 0; x < int(ANCHO); x += 2, ++total) n += es_telon(en(img, x, y));
  return 100 * n / total;
}

// The name sign's gold letters in the middle of the picture.
bool hay_rotulo(const sf::Image& img) { return oro_en(img, {120, 75, 80, 25}).size() > 30; }

using Cambio = con_juego;

TEST_F(Cambio, El_boton_de_melonia_cierra_el_telon_y_lo_abre_en_su_celda_con_su_nombre) {
  arranca();
  ASSERT_NE(ventana, 0u) << juego->errores() << juego->salida();
  const sf::Image inicio = espera("inicio", [](const sf::Image& img) { return busca_einstein(img).has_value(); });
  ASSERT_TRUE(busca_einstein(inicio));
  ASSERT_LT(telon_en(inicio), 5);

  clic({103 + 9, 175 + 12});  // melonia's button in the bar
  // The cloth is red between its dark folds: half the view red is the curtain drawn shut.
  const sf::Image cerrado = espera("telon_cerrado", [](const sf::Image& img) { return telon_en(img) > 50; });
  EXPECT_GT(telon_en(cerrado), 50) << "the curtain closes over the view";

  const sf::Image nombre = espera("rotulo", [](const sf::Image& img) { return telon_en(img) < 5 && hay_rotulo(img); });
  EXPECT_LT(telon_en(nombre), 5) << "the curtain opens again";
  EXPECT_TRUE(hay_rotulo(nombre)) << "her name over her cell";

  juego->pide_cierre(ventana);
  EXPECT_EQ(juego->espera_fin(), std::optional<int>(0));
  EXPECT_EQ(juego->errores(), "");
}

}  // namespace
