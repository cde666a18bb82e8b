// The built game, saved and continued through X like a player would. It starts from a save
// written by hand: einstein outside near the front door with the key he found under the stone.
// He uses the key on the door, goes through into the stairwell and quits saving; the next start
// continues there; a save cut in half is refused and a new game starts. Every screenshot is
// kept in the test's folder.
#include <gtest/gtest.h>
#include <unistd.h>

#include <X11/Xlib.h>

#include <SFML/Graphics/Image.hpp>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "e2e_comun.hpp"
#include "tests/partidas_de_prueba.hpp"

namespace {


std::optional<float> einstein_x(const sf::Image& img, int desde = 0, int hasta = int(ANCHO)) {
  const auto r = busca_einstein(img, desde, hasta);
  return r ? std::optional<float>(centro_x(*r)) : std::nullopt;
}

// The hand-written save: the start, with the stone moved, the key in einstein's first slot
// and einstein at (360, 1160), near the front door.
std::string partida_con_la_llave() {
  std::string t = cambia(PARTIDA_INICIAL, "einstein", 1, "360 1160");
  t = cambia(t, "piedra_movida", 1, "1");
  return inserta(cambia(t, "items_einstein:", 0, "items_einstein: 1"), "items_einstein:", 0, {"1"});
}

// In the stairwell the camera stands against the right wall: he is at picture x 289, right
// of the steps.
constexpr float EN_LA_ESCALERA = 2209.f - 1920.f;
std::optional<float> einstein_en_la_escalera(const sf::Image& img) { return einstein_x(img, 250, int(ANCHO)); }

using Partida = con_partida;

TEST_F(Partida, Einstein_abre_la_puerta_con_la_llave_sale_guardando_y_la_partida_sigue_donde_estaba) {
  // Continue the saved game: einstein stands near the closed door, the key in the bar.
  const sf::Image cargada = continua(partida_con_la_llave(), [](const sf::Image& img) {
    const auto x = einstein_x(img);
    return x && std::abs(*x - 160.f) <= 4.f;
  });
  ASSERT_NE(ventana, 0u);
  const sf::Vector2i arriba_antes = en_la_imagen(PUERTA_ARRIBA, 360.f);
  const sf::Color puerta_cerrada = en(cargada, arriba_antes.x, arriba_antes.y);
  ASSERT_GT(puerta_cerrada.r, 60) << "the shut door is wood";

  // The key dragged from the bar onto the door: he walks before it, unlocks it and it opens,
  // the camera on him again.
  const sf::Vector2i medio = en_la_imagen(PUERTA_MEDIO, 360.f);
  arrastra_la_llave_hasta(medio);
  const sf::Vector2i arriba = en_la_imagen(PUERTA_ARRIBA, 323.f);
  const sf::Image abierta = espera_quieto("puerta_abierta", [&](const sf::Image& img) {
    return distancia(en(img, arriba.x, arriba.y), puerta_cerrada) > 60;
  });
  const sf::Color hueco = en(abierta, arriba.x, arriba.y);
  EXPECT_LT(int(hueco.r) + hueco.g + hueco.b, 150) << "the doorway is dark once the door is open";
  ASSERT_TRUE(einstein_x(abierta));
  EXPECT_NEAR(*einstein_x(abierta), 160.f, 4.f) << "he stands before the lock, the camera on him";

  // A click on the open door: he walks through into the stairwell, beside its bottom door.
  clic(arriba);
  const sf::Image escalera = espera_quieto("hueco_de_escalera", [](const sf::Image& img) {
    const auto x = einstein_en_la_escalera(img);
    return x && std::abs(*x - EN_LA_ESCALERA) <= 4.f;
  });
  ASSERT_TRUE(einstein_en_la_escalera(escalera)) << "einstein should stand in the stairwell";
  EXPECT_NEAR(*einstein_en_la_escalera(escalera), EN_LA_ESCALERA, 4.f);

  // Closing asks whether to save; yes saves, says so, and the game ends.
  const std::string texto = sale_guardando(escalera);
  EXPECT_NE(texto.find("einstein\n2209 969\n22\n"), std::string::npos) << texto;
  EXPECT_NE(texto.find("piedra_movida\n1\n"), std::string::npos) << texto;
  EXPECT_NE(texto.find("items_einstein: 1\n1\n"), std::string::npos) << "the key went back into the backpack";
  const std::vector<int> abiertas = puertas_abiertas(texto);
  EXPECT_NE(std::find(abiertas.begin(), abiertas.end(), 21), abiertas.end()) << "the front door is open:\n" << texto;
  EXPECT_NE(std::find(abiertas.begin(), abiertas.end(), 32), abiertas.end()) << "and its other side";

  // The next start continues in the stairwell, where he stood.
  arranca();
  ASSERT_NE(ventana, 0u) << juego->errores() << juego->salida();
  contesta_si("otra_vez_continuar", "msj_continuar_partida", algo_dibujado);
  const sf::Image sigue = espera_quieto("sigue_en_la_escalera", [](const sf::Image& img) {
    const auto x = einstein_en_la_escalera(img);
    return x && std::abs(*x - EN_LA_ESCALERA) <= 4.f;
  });
  ASSERT_TRUE(einstein_en_la_escalera(sigue));
  EXPECT_NEAR(*einstein_en_la_escalera(sigue), EN_LA_ESCALERA, 4.f);
  juego->pide_cierre(ventana);  // nothing new to save: it closes at once
  cierra_y_espera();
  EXPECT_EQ(lee_partida(), texto);
}

TEST_F(Partida, Una_partida_cortada_por_la_mitad_se_rechaza_y_empieza_una_nueva) {
  const std::string entera = partida_con_la_llave();
  escribe_partida(entera.substr(0, entera.size() / 2));
  arranca();
  ASSERT_NE(ventana, 0u) << juego->errores() << juego->salida();
  contesta_si("pregunta_continuar", "msj_continuar_partida", algo_dibujado);

  // The refusal fills the screen until a click; then a new game, einstein at the start.
  const sf::Image rechazo = espera_quieto("no_se_pudo_cargar", [](const sf::Image&) { return true; });
  clic({160, 100});
  pasa_la_introduccion();
  const sf::Image nueva = espera_quieto("partida_nueva", [&](const sf::Image& img) {
    const auto x = einstein_x(img);
    return !iguales(img, rechazo) && x && std::abs(*x - 286.f) <= 4.f;
  });
  ASSERT_TRUE(einstein_x(nueva)) << "einstein should stand outside, where the game starts";
  EXPECT_NEAR(*einstein_x(nueva), 286.f, 4.f);
  EXPECT_LT(oro_en(nueva, {4, 180, 16, 16}).size(), 6u) << "the new game's backpack is empty: no key in the first slot";
  juego->pide_cierre(ventana);
  cierra_y_espera();
  EXPECT_EQ(lee_partida(), entera.substr(0, entera.size() / 2)) << "nothing was saved over it";
}

}  // namespace
