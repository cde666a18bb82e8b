// The built game through X like a player would: einstein, saved in the television room beside
// the guard waiting for the broken television, sees the guard complain: first the guard with
// no bubble, then his speech bubble up over his head. Every screenshot is kept in the test's
// folder.
#include <gtest/gtest.h>

#include <SFML/Graphics/Image.hpp>
#include <string>

#include "e2e_comun.hpp"
#include "tests/partidas_de_prueba.hpp"

namespace {

// The television room fills the camera exactly: picture = world - (1600, 400). The guard's
// speech bubble stands at his feet + (-19, -80), 59 by 25; only its left part is looked at,
// clear of the white calendar on the wall behind its right end.
const sf::IntRect BOCADILLO(1712 - 19 - 1600, 549 - 80 - 400, 36, 25);

// The bubble's light paper over the room's darker wall.
int papel(const sf::Image& img) { return cuenta_en(img, BOCADILLO, casi_blanco); }

class VigilantesEnJuego : public con_partida {};

TEST_F(VigilantesEnJuego, El_vigilante_de_la_tele_se_queja_con_su_bocadillo_una_y_otra_vez) {
  escribe_partida(cambia(cambia(PARTIDA_INICIAL, "einstein", 1, "1660 556"), "einstein", 2, "15"));
  arranca();
  ASSERT_NE(ventana, 0u) << juego->errores() << juego->salida();
  contesta_si("pregunta_continuar", "msj_continuar_partida", algo_dibujado);
  // The gesture never stops for long, so each wait is on what the screenshot shows.
  const sf::Image sin = espera("sin_bocadillo", [](const sf::Image& img) {
    return busca_einstein(img) && papel(img) < 5;
  });
  ASSERT_TRUE(busca_einstein(sin)) << "einstein should stand in the television room";
  const sf::Image con = espera("con_bocadillo", [](const sf::Image& img) { return papel(img) > 200; });
  EXPECT_GT(papel(con), 200) << "the bubble comes up over the guard's head";
  EXPECT_LT(papel(sin), 5) << "and is gone at the start of each complaint";
  // And again: the gesture comes back.
  const sf::Image otra = espera("otra_vez_sin", [](const sf::Image& img) { return papel(img) < 5; });
  EXPECT_LT(papel(otra), 5);
  juego->pide_cierre(ventana);
  cierra_y_espera();
}

}  // namespace
