// The built game through X like a player would: melonia, saved in the room of the flies, walks
// into a fly and bursts, her drops splash onto the screen; a key ends the wait, the joke
// game-over plays, and she stands again at the foot of the room's ladder. Saved on closing,
// the game remembers the joke was seen. Every screenshot is kept in the test's folder.
#include <gtest/gtest.h>
#include <unistd.h>

#include <SFML/Graphics/Image.hpp>
#include <string>

#include "e2e_comun.hpp"
#include "tests/partidas_de_prueba.hpp"

namespace {

// The room of the flies fills the camera exactly: picture = world - (1280, 600).
constexpr float IZQUIERDA_SALA = 1280.f, ARRIBA_SALA = 600.f;
constexpr float X_SALIDA = 1500.f, X_META = 1330.f, Y_SUELO = 756.f;
constexpr float X_REAPARICION = 1442.f;  // the foot of the ladder

// melonia's ochre suit, in the ground band a little either side of x.
const sf::Color OCRE(200, 150, 48);
int melonia_en(const sf::Image& img, float x_mundo) {
  const int x = int(x_mundo - IZQUIERDA_SALA);
  return cuenta_en(img, {x - 12, 100, 24, 76}, [](const sf::Color& c) { return distancia(c, OCRE) <= 6; });
}
bool esta_melonia(const sf::Image& img, float x_mundo) { return melonia_en(img, x_mundo) >= 20; }

// The drops' red all over the screen; the notice's black box and red title in the middle; the
// stamp's red at its resting place, right of the box.
bool rojo(const sf::Color& c) { return c.r > 150 && c.g < 110 && c.b < 110; }
int gotas(const sf::Image& img) { return cuenta_en(img, {0, 0, int(ANCHO), 176}, rojo); }
bool broma(const sf::Image& img) {
  const auto negro = [](const sf::Color& c) { return c.r < 16 && c.g < 16 && c.b < 16; };
  return cuenta_en(img, {90, 60, 140, 60}, negro) > 3000 && cuenta_en(img, {84, 52, 152, 28}, rojo) > 200;
}
bool sello(const sf::Image& img) { return broma(img) && cuenta_en(img, {254, 146, 56, 28}, rojo) > 60; }

class Muertes : public con_partida {};

TEST_F(Muertes, Melonia_estalla_ante_una_mosca_sale_la_broma_y_vuelve_al_pie_de_la_escalera) {
  std::string partida = cambia(cambia(PARTIDA_INICIAL, "melonia", 1, "1500 756"), "melonia", 2, "16");
  escribe_partida(cambia(partida, "jugador_activo", 1, "2"));
  arranca();
  ASSERT_NE(ventana, 0u) << juego->errores() << juego->salida();
  contesta_si("pregunta_continuar", "msj_continuar_partida", algo_dibujado);
  const sf::Image cargada = espera("en_la_sala_de_las_moscas", [](const sf::Image& img) { return esta_melonia(img, X_SALIDA); });
  ASSERT_TRUE(esta_melonia(cargada, X_SALIDA)) << "melonia should stand in the room of the flies";
  const int rojo_antes = gotas(cargada);

  // A click to her left, beyond the fly nearest the floor: she walks into it and bursts.
  clic({int(X_META - IZQUIERDA_SALA), int(Y_SUELO - ARRIBA_SALA)});
  const sf::Image estallido = espera("las_gotas_en_la_pantalla", [&](const sf::Image& img) { return gotas(img) > rojo_antes + 1500; });
  EXPECT_GT(gotas(estallido), rojo_antes + 1500) << "the drops splash over the screen";

  // Keys during the burst are let go by; one during the wait ends it, and the joke comes.
  int vuelta = 0;
  const sf::Image aviso = espera("la_broma", [&](const sf::Image& img) {
    if (++vuelta % 6 == 0) {
      juego->tecla("Shift_L", true);
      juego->tecla("Shift_L", false);
    }
    return sello(img);
  });
  EXPECT_TRUE(sello(aviso)) << "the game-over notice, and the stamp on it";

  // Then she stands at the ladder's foot, and nothing takes her further, for ten screenshots
  // in a row.
  int seguidas = 0;
  const sf::Image despues = espera("al_pie_de_la_escalera", [&](const sf::Image& img) {
    seguidas = !broma(img) && esta_melonia(img, X_REAPARICION) ? seguidas + 1 : 0;
    return seguidas >= 10;
  });
  EXPECT_GE(seguidas, 10) << "melonia stays where she stood again";
  EXPECT_LT(gotas(despues), rojo_antes + 200) << "the drops have gone";

  // The joke is progress: closing asks whether to save, and the save remembers it.
  juego->pide_cierre(ventana);
  contesta_si("pregunta_guardar", "msj_guardar_al_salir", [&](const sf::Image& img) { return !iguales(img, despues); });
  espera_quieto("partida_guardada", [&](const sf::Image& img) { return !iguales(img, despues); });
  clic({160, 100});
  cierra_y_espera();
  const std::string texto = lee_partida();
  EXPECT_NE(texto.find("broma_game_over_mostrada 1"), std::string::npos) << texto;
  EXPECT_NE(texto.find("melonia\n1442 750\n16\n"), std::string::npos) << texto;
}

}  // namespace
