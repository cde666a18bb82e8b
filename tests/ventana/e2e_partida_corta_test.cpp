// The shortest win, played through X like a player from a new game: the two notices, the
// introduction and the mission report; einstein disguised with Control and V, the stone pushed
// aside and the key under it taken, the front door opened with the key, the stairwell crossed
// to the landing's telephone, where the exit's number gathers the three outside; then the
// boarding, the UFO, the two closing messages and the end-of-game menu's quit. Every
// screenshot is kept in the test's folder.
#include <gtest/gtest.h>

#include <SFML/Graphics/Image.hpp>
#include <cmath>
#include <optional>
#include <string>

#include "ajustes.hpp"
#include "e2e_comun.hpp"
#include "e2e_dibujos.hpp"

namespace {

std::optional<float> disfrazado_x(const sf::Image& img, int desde = 0, int hasta = int(ANCHO)) {
  const auto r = busca_disfrazado(img, desde, hasta);
  return r ? std::optional<float>(centro_x(*r)) : std::nullopt;
}
const auto disfrazado_en = [](float x, int desde = 0, int hasta = int(ANCHO)) {
  return [=](const sf::Image& img) {
    const auto e = disfrazado_x(img, desde, hasta);
    return e && std::abs(*e - x) <= 4.f;
  };
};

constexpr float ANTE_LA_PUERTA = 300.f;        // where a click on the ground sends him first
const sf::Vector2i EN_LA_PIEDRA(80, 156);       // the stone, the camera against the left edge
// In the stairwell the camera stands at its lowest: picture = world - (1920, 800); he comes
// in at world x 2209.
constexpr float EN_LA_ESCALERA = 2209.f - 1920.f;

using PartidaCorta = con_teclado;

TEST_F(PartidaCorta, De_una_partida_nueva_al_menu_final_por_el_camino_mas_corto) {
  arranca();
  ASSERT_NE(ventana, 0u) << juego->errores() << juego->salida();
  // The new game: einstein outside, his feet at picture x 286, the camera against the right edge.
  juego->mueve_raton(ventana, -20, -20);  // no caption follows the pointer
  const sf::Image inicio = espera_quieto("inicio", [](const sf::Image& img) {
    const auto e = busca_einstein(img);
    return e && std::abs(centro_x(*e) - 286.f) <= 4.f;
  });
  ASSERT_TRUE(busca_einstein(inicio)) << "the new game starts outside";

  // Control and V: the disguise, his stripes gone and the uniform on.
  con_control("v");
  // (The moon and a lit window keep a few pixels of the stripes' colour.)
  const auto sin_rayas = [&](const sf::Image& img) { return rayas(img) * 4 < rayas(inicio); };
  const sf::Image disfrazado = espera_quieto("disfrazado", [&](const sf::Image& img) {
    return sin_rayas(img) && disfrazado_x(img).has_value();
  });
  EXPECT_TRUE(sin_rayas(disfrazado)) << "his stripes are gone: " << rayas(disfrazado) << " of " << rayas(inicio);
  ASSERT_TRUE(disfrazado_x(disfrazado)) << "einstein in uniform";

  // Left, until the camera stands against the exterior's left edge; then a click on the stone.
  juego->tecla("Left", true);
  espera("a_la_izquierda", [](const sf::Image& img) {
    const auto x = disfrazado_x(img);
    return x && *x < 150.f;
  });
  juego->tecla("Left", false);
  const sf::Image antes = espera_quieto("junto_a_la_piedra", [](const sf::Image&) { return true; });
  ASSERT_TRUE(oro_en(antes, BAJO_LA_PIEDRA).empty()) << "the stone still hides the key";
  clic(EN_LA_PIEDRA);
  const sf::Image con_llave = coge_la_llave(espera_la_llave_destapada());
  ASSERT_GE(oro_en(con_llave, {4, 180, 16, 16}).size(), 6u) << "the key in the bar";

  // A click on the ground to the right: he walks there and the camera follows him.
  clic({int(ANTE_LA_PUERTA), 165});
  const sf::Image ante = espera_quieto("ante_la_puerta", disfrazado_en(160.f));
  ASSERT_TRUE(disfrazado_en(160.f)(ante)) << "he stands in the middle, the camera on him";
  const sf::Vector2i arriba_antes = en_la_imagen(PUERTA_ARRIBA, ANTE_LA_PUERTA);
  const sf::Color cerrada = en(ante, arriba_antes.x, arriba_antes.y);
  ASSERT_GT(cerrada.r, 60) << "the shut door is wood";

  // The key dragged from the bar onto the front door: he walks before its lock and opens it.
  arrastra_la_llave_hasta(en_la_imagen(PUERTA_MEDIO, ANTE_LA_PUERTA));
  const sf::Vector2i arriba = en_la_imagen(PUERTA_ARRIBA, 323.f);
  const sf::Image abierta = espera_quieto("puerta_abierta", [&](const sf::Image& img) {
    return distancia(en(img, arriba.x, arriba.y), cerrada) > 60;
  });
  const sf::Color hueco = en(abierta, arriba.x, arriba.y);
  EXPECT_LT(int(hueco.r) + hueco.g + hueco.b, 150) << "the doorway is dark once the door is open";

  // Through it into the stairwell, beside its bottom door.
  clic(arriba);
  const sf::Image escalera = espera_quieto("hueco_de_escalera", disfrazado_en(EN_LA_ESCALERA, 250));
  ASSERT_TRUE(disfrazado_en(EN_LA_ESCALERA, 250)(escalera)) << "einstein should stand in the stairwell";

  // The landing's telephone: he walks up to it and its keypad comes up; he dials the exit.
  ASSERT_TRUE(hay_teclado(abre_el_teclado(TELEFONO_RELLANO))) << "the telephone's keypad";
  marca(ajustes::TELEFONO_SALIDA);

  // The three gathered outside before the front door, einstein in the middle of the picture
  // (in the stairwell he stood right of it, by the telephone); then the end.
  const sf::Image reunidos = espera("reunidos_fuera", disfrazado_en(160.f));
  ASSERT_TRUE(disfrazado_en(160.f)(reunidos)) << "the exit's number brings him outside";
  mira_el_final([](const sf::Image& img) { return busca_disfrazado(img).has_value(); });
}

}  // namespace
