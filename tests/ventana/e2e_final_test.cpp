// The built game through X, like a player: the mission report opened from the bar, its pages
// turned and closed; and the win, from a save where melonia and einstein are already outside and
// pistacho stands at the stairwell's door to the exit: the boarding call with its zoom, the UFO
// taking the three away, the two closing messages and the end-of-game menu's quit. Every
// screenshot is kept in the test's folder.
#include <gtest/gtest.h>
#include <unistd.h>

#include <SFML/Graphics/Image.hpp>
#include <optional>
#include <string>

#include "e2e_comun.hpp"
#include "tests/partidas_de_prueba.hpp"

namespace {

const sf::Vector2i BOTON_MISION(178, 187);
// The middles of the report's buttons.
const sf::Vector2i FICHA_MELONIA(20 + 68, 120 + 14), VOLVER(224 + 38, 173 + 8);

using Final = con_partida;

TEST_F(Final, El_informe_de_la_mision_se_abre_desde_la_barra_y_se_hojea) {
  const sf::Image cargada = continua(PARTIDA_INICIAL, algo_dibujado);
  ASSERT_NE(ventana, 0u);
  ASSERT_TRUE(busca_einstein(cargada)) << "play goes on outside";
  const sf::Image informe = del_paquete("mision_informe"), melonia = del_paquete("mision_melonia");
  const auto es = [](const sf::Image& pagina) {
    return [&pagina](const sf::Image& img) { return muestra(img, pagina, {0, 0}) > 0.8f; };
  };

  clic(BOTON_MISION);
  const sf::Image principal = espera_quieto("informe_principal", es(informe));
  EXPECT_GT(muestra(principal, informe, {0, 0}), 0.8f) << "the main page, on black";
  // Not even the bar: below the buttons, its strip shows the page too.
  constexpr int BAJO_LOS_BOTONES = 181;
  sf::Image tira;
  tira.create(ANCHO, ALTO - BAJO_LOS_BOTONES);
  tira.copy(informe, 0, 0, {0, BAJO_LOS_BOTONES, int(ANCHO), int(ALTO) - BAJO_LOS_BOTONES});
  EXPECT_GT(muestra(principal, tira, {0, BAJO_LOS_BOTONES}), 0.95f) << "nothing of the game behind it";

  clic(FICHA_MELONIA);
  const sf::Image ficha = espera_quieto("ficha_melonia", es(melonia));
  EXPECT_GT(muestra(ficha, melonia, {0, 0}), 0.8f) << "melonia's sheet";

  clic(VOLVER);
  EXPECT_GT(muestra(espera_quieto("de_vuelta", es(informe)), informe, {0, 0}), 0.8f) << "back on the main page";

  clic(VOLVER_AL_JUEGO);
  const sf::Image juego_otra_vez = espera_quieto("juego_otra_vez", [](const sf::Image& img) {
    return busca_einstein(img).has_value();
  });
  EXPECT_TRUE(busca_einstein(juego_otra_vez)) << "back to the game";
  juego->pide_cierre(ventana);  // nothing new to save: it closes at once
  cierra_y_espera();
}

// einstein and melonia outside by the stop, pistacho in the stairwell before the open door to
// the exit, in control.
std::string a_un_paso_de_salir() {
  std::string t = cambia(PARTIDA_INICIAL, "einstein", 1, "600 1172");
  t = cambia(cambia(t, "melonia", 1, "560 1172"), "melonia", 2, "25");
  t = cambia(cambia(t, "pistacho", 1, "2209 969"), "pistacho", 2, "22");
  t = cambia(t, "jugador_activo", 1, "3");
  t = cambia(t, "puertas_abiertas:", 0, "puertas_abiertas: 12");
  return inserta(t, "puertas_abiertas:", 0, {"21", "32"});
}

TEST_F(Final, Con_los_tres_fuera_llega_el_ovni_y_se_acaba_el_juego) {
  continua(a_un_paso_de_salir(), algo_dibujado);
  ASSERT_NE(ventana, 0u);

  // pistacho goes through the stairwell's door out: the three are out, and the game is won.
  clic({300, 120});
  mira_el_final([](const sf::Image& img) { return busca_einstein(img).has_value(); });
}

}  // namespace
