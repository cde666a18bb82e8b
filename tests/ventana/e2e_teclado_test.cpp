// The built game through X like a player would: from a save in which the thirsty guard has
// gone to the toilet with the laxative water, einstein clicks the keypad door of the visiting
// room, types the master code on the keypad, is told so and finds the door open on both sides.
// Every screenshot is kept in the test's folder.
#include <gtest/gtest.h>

#include <SFML/Graphics/Image.hpp>
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "e2e_comun.hpp"
#include "e2e_dibujos.hpp"
#include "tests/partidas_de_prueba.hpp"

namespace {

constexpr int E = ESCALA;

// The start, with einstein in the visiting room (view 7) at (110, 545) and the laxative water
// with the thirsty guard, who has left the keypad door for the toilet.
std::string partida_junto_a_la_puerta_10() {
  std::string t = cambia(PARTIDA_INICIAL, "einstein", 1, "110 545");
  t = cambia(t, "einstein", 2, "7");
  return cambia(t, "soldado_con_laxante", 0, "soldado_con_laxante 1");
}

// In the visiting room the camera stands against the left wall: picture = world - (0, 400).
const sf::Vector2i PUERTA_10(26, 463 - 400 + 20);  // the door's upper part, above einstein's head

class Teclado : public con_partida {
 protected:
  // Pointer over p first, so the game sees the press there, then the click.
  void pulsa(sf::Vector2i p) {
    juego->mueve_raton(ventana, p.x * E + 1, p.y * E + 1);
    clic(p);
  }
};

TEST_F(Teclado, Einstein_teclea_el_codigo_maestro_en_la_puerta_10_y_se_abren_las_dos_puertas) {
  const sf::Image cargada = continua(partida_junto_a_la_puerta_10(), [](const sf::Image& img) {
    const auto r = busca_einstein(img);
    return r && std::abs(centro_x(*r) - 110.f) <= 4.f;
  });
  ASSERT_NE(ventana, 0u);
  const sf::Color puerta_cerrada = en(cargada, PUERTA_10.x, PUERTA_10.y);

  // A click on the door: he walks to it and, the guard gone, the keypad comes up.
  const sf::Image teclado = del_paquete("teclado");
  constexpr unsigned MARCO = 8;  // the keypad's rows above its display, which nothing covers
  pulsa(PUERTA_10);
  const sf::Image arriba = espera_quieto("teclado", [&](const sf::Image& img) { return centrado(img, teclado, MARCO); });
  ASSERT_TRUE(centrado(arriba, teclado, MARCO)) << "the keypad should be up in the middle of the screen";
  EXPECT_LT(int(en(arriba, 20, 20).r) + en(arriba, 20, 20).g + en(arriba, 20, 20).b,
            int(en(cargada, 20, 20).r) + en(cargada, 20, 20).g + en(cargada, 20, 20).b)
      << "the room is dimmed behind it";

  // 9, 4, 7: each digit comes up on the display, the cursor after it.
  const std::string CODIGO = "9470";
  for (std::size_t i = 0; i + 1 < CODIGO.size(); ++i) {
    pulsa(tecla_del_teclado(CODIGO[i]));
    const sf::Image cifra = del_paquete(std::string(1, CODIGO[i]));
    const sf::Vector2i hueco(132 + 16 * int(i), 48);
    const sf::Image img = espera("cifra_" + std::to_string(i + 1), [&](const sf::Image& c) {
      return parecido(c, cifra, hueco) > .95f;
    });
    EXPECT_GT(parecido(img, cifra, hueco), .95f) << "digit " << CODIGO[i] << " on the display";
    EXPECT_GT(parecido(img, del_paquete("cursor"), {hueco.x + 16, 48}), .95f) << "the cursor after it";
  }

  // The fourth digit closes the keypad: the success, then message 33 over the dimmed scene.
  pulsa(tecla_del_teclado(CODIGO.back()));
  const sf::Image codigo_maestro = del_paquete("codigo_maestro_ilustrado");
  const sf::Image mensaje = espera_quieto("mensaje_33", [&](const sf::Image& img) { return centrado(img, codigo_maestro); });
  ASSERT_TRUE(centrado(mensaje, codigo_maestro)) << "message 33 should follow the master code";
  EXPECT_FALSE(centrado(mensaje, teclado, MARCO)) << "the keypad is gone";

  // The message dismissed: the door stands open behind him.
  clic({160, 100});
  const sf::Image abierta = espera_quieto("puerta_abierta", [&](const sf::Image& img) {
    return !centrado(img, codigo_maestro) && distancia(en(img, PUERTA_10.x, PUERTA_10.y), puerta_cerrada) > 60;
  });
  EXPECT_GT(distancia(en(abierta, PUERTA_10.x, PUERTA_10.y), puerta_cerrada), 60) << "door 10 is open";

  // Quitting asks whether to save; the save lists both sides of the door open.
  const std::string texto = sale_guardando(abierta);
  const std::vector<int> abiertas = puertas_abiertas(texto);
  EXPECT_NE(std::find(abiertas.begin(), abiertas.end(), 10), abiertas.end()) << "door 10 is open:\n" << texto;
  EXPECT_NE(std::find(abiertas.begin(), abiertas.end(), 45), abiertas.end()) << "and its other side, 45";
}

}  // namespace
