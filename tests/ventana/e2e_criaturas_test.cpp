// The built game through X like a player would: einstein, saved in the room of the flies,
// walks into a fly; the skull comes up in the middle of the screen, and he stands again at the
// foot of the room's ladder, and stays there. Every screenshot is kept in the test's folder.
#include <gtest/gtest.h>

#include <SFML/Graphics/Image.hpp>
#include <cmath>
#include <optional>
#include <string>

#include "e2e_comun.hpp"
#include "tests/partidas_de_prueba.hpp"

namespace {

// The room of the flies fills the camera exactly: picture = world - (1280, 600).
constexpr float IZQUIERDA_SALA = 1280.f, ARRIBA_SALA = 600.f;
constexpr float X_SALIDA = 1500.f, X_META = 1330.f, Y_SUELO = 756.f;
constexpr float X_REAPARICION = 1442.f;  // the foot of the ladder

// The flies' glassy wings share the stripes' colour: only the columns right of them count.
constexpr int SIN_MOSCAS = 110;

std::optional<float> einstein_x(const sf::Image& img) {
  const auto r = busca_einstein(img, SIN_MOSCAS);
  return r ? std::optional<float>(centro_x(*r)) : std::nullopt;
}
bool einstein_en(const sf::Image& img, float x_mundo) {
  const auto x = einstein_x(img);
  return x && std::abs(*x - (x_mundo - IZQUIERDA_SALA)) <= 4.f;
}

// The near-white of the skull's bone, in the middle of the screen where the room is tiles.
int huesos(const sf::Image& img) { return cuenta_en(img, {140, 80, 40, 40}, casi_blanco); }

class Criaturas : public con_partida {};

TEST_F(Criaturas, Einstein_se_mete_en_una_mosca_muere_y_vuelve_al_pie_de_la_escalera) {
  // The joke game-over was seen already, so that the death ends at the restart.
  const std::string t = cambia(PARTIDA_INICIAL, "broma_game_over_mostrada", 0, "broma_game_over_mostrada 1");
  escribe_partida(cambia(cambia(t, "einstein", 1, "1500 756"), "einstein", 2, "16"));
  arranca();
  ASSERT_NE(ventana, 0u) << juego->errores() << juego->salida();
  contesta_si("pregunta_continuar", "msj_continuar_partida", algo_dibujado);
  // The flies never keep still, so no screenshot repeats: each wait is on what it shows.
  const sf::Image cargada = espera("en_la_sala_de_las_moscas", [](const sf::Image& img) {
    return einstein_en(img, X_SALIDA);
  });
  ASSERT_TRUE(einstein_en(cargada, X_SALIDA)) << "einstein should stand in the room of the flies";
  const int sin_calavera = huesos(cargada);

  // A click to his left, beyond the fly nearest the floor: he walks into it.
  clic({int(X_META - IZQUIERDA_SALA), int(Y_SUELO - ARRIBA_SALA)});
  const sf::Image muerte = espera("calavera", [&](const sf::Image& img) { return huesos(img) > sin_calavera + 150; });
  EXPECT_GT(huesos(muerte), sin_calavera + 150) << "the skull fills the middle of the screen";

  // Then he stands at the ladder's foot, and nothing takes him further: no climb, no door,
  // for ten screenshots in a row.
  int seguidas = 0;
  const sf::Image despues = espera("al_pie_de_la_escalera", [&](const sf::Image& img) {
    seguidas = einstein_en(img, X_REAPARICION) ? seguidas + 1 : 0;
    return seguidas >= 10;
  });
  ASSERT_TRUE(einstein_x(despues)) << "einstein should be back in the room";
  EXPECT_NEAR(*einstein_x(despues), X_REAPARICION - IZQUIERDA_SALA, 4.f);
  EXPECT_GE(seguidas, 10) << "he stays where he stood again";
  juego->pide_cierre(ventana);  // nothing new to save: it closes at once
  cierra_y_espera();
}

}  // namespace
