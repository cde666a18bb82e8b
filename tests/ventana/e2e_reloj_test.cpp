// The built game's clock in the bottom bar and its pause screen on the key P, played through X.
// Every screenshot is kept in the test's folder.
#include <gtest/gtest.h>

#include <SFML/Graphics/Image.hpp>

#include "e2e_comun.hpp"

namespace {

// The brightness of the sky band (rows 0 to 49), summed over its picture pixels.
long brillo_del_cielo(const sf::Image& img) {
  long suma = 0;
  for (int y = 0; y < 50; ++y)
    for (int x = 0; x < int(ANCHO); ++x) {
      const sf::Color c = en(img, x, y);
      suma += c.r + c.g + c.b;
    }
  return suma;
}

// The clock's digits are warm: red and green well above blue.
bool es_digito(const sf::Color& c) { return c.r > 150 && c.g > 90 && c.b < 90; }

// How many picture pixels of the given columns of the clock's rows (184 to 191) are digits.
int digitos_en(const sf::Image& img, int desde, int hasta) {
  int n = 0;
  for (int y = 184; y < 192; ++y)
    for (int x = desde; x < hasta; ++x) n += es_digito(en(img, x, y));
  return n;
}

// The clock's rows of the bar, as the window shows them.
sf::Image reloj_de(const sf::Image& img) {
  const sf::IntRect zona(222 * ESCALA, 183 * ESCALA, 80 * ESCALA, 10 * ESCALA);
  sf::Image r;
  r.create(unsigned(zona.width), unsigned(zona.height));
  r.copy(img, 0, 0, zona);
  return r;
}

// A notice in the middle of the screen: the gold of its title or its icon, which nothing of
// the dimmed scene has.
bool hay_aviso(const sf::Image& img) { return oro_en(img, {80, 67, 160, 66}).size() > 20; }

class Reloj : public con_juego {
 protected:
  void SetUp() override {
    con_juego::SetUp();
    arranca();
  }
  void pulsa(const char* tecla) {
    juego->tecla(tecla, true);
    juego->tecla(tecla, false);
  }
};

}  // namespace

TEST_F(Reloj, La_barra_muestra_el_reloj_y_la_P_pausa_el_juego_hasta_una_tecla) {
  ASSERT_NE(ventana, 0u) << juego->errores() << juego->salida();
  const sf::Image inicio = espera("inicio", [](const sf::Image& img) { return busca_einstein(img).has_value(); });
  ASSERT_TRUE(busca_einstein(inicio));

  // Eight characters from 230, two hour digits: 00:00:0x while the game has just begun.
  EXPECT_GT(digitos_en(inicio, 230, 238), 0) << "the first hour digit";
  EXPECT_GT(digitos_en(inicio, 286, 294), 0) << "the last second digit";
  EXPECT_EQ(digitos_en(inicio, 222, 230), 0) << "nothing before the hours";
  EXPECT_EQ(digitos_en(inicio, 294, 302), 0) << "nothing after the seconds";

  // P dims the scene under the pause notice.
  pulsa("p");
  const sf::Image pausa = espera("pausa", [&](const sf::Image& img) {
    return brillo_del_cielo(img) * 3 < brillo_del_cielo(inicio) && hay_aviso(img);
  });
  ASSERT_LT(brillo_del_cielo(pausa) * 3, brillo_del_cielo(inicio)) << "the pause screen dims the scene";
  EXPECT_TRUE(hay_aviso(pausa)) << "the notice's gold title in the middle";
  EXPECT_FALSE(iguales(pausa, inicio));

  // Two seconds later nothing has moved, the clock's digits least of all.
  usleep(2000 * 1000);
  const sf::Image pausa_2s = juego->captura(ventana);
  pausa_2s.saveToFile((carpeta / "pausa_2s.png").string());
  EXPECT_TRUE(iguales(reloj_de(pausa), reloj_de(pausa_2s))) << "the clock is frozen";
  EXPECT_TRUE(iguales(pausa, pausa_2s)) << "the whole screen is frozen";

  // Any key ends it and the scene shows again, the clock going on.
  pulsa("a");
  const sf::Image despues = espera("despues", [&](const sf::Image& img) {
    return brillo_del_cielo(img) * 3 > brillo_del_cielo(inicio) * 2 && busca_einstein(img).has_value();
  });
  EXPECT_TRUE(busca_einstein(despues)) << "the pause screen ends on a key";
  EXPECT_GT(digitos_en(despues, 230, 294), 0) << "the clock is still in the bar";
  const sf::Image corre = espera("corre", [&](const sf::Image& img) {
    return !iguales(reloj_de(img), reloj_de(despues));
  });
  EXPECT_FALSE(iguales(reloj_de(corre), reloj_de(despues))) << "the seconds move again";
}

TEST_F(Reloj, La_M_avisa_de_la_musica_y_el_juego_se_cierra_limpio_con_ella_sonando) {
  ASSERT_NE(ventana, 0u) << juego->errores() << juego->salida();
  const sf::Image inicio = espera("inicio", [](const sf::Image& img) { return busca_einstein(img).has_value(); });
  ASSERT_FALSE(hay_aviso(inicio));
  pulsa("m");
  const sf::Image aviso = espera("musica_on", [&](const sf::Image& img) { return hay_aviso(img); });
  EXPECT_TRUE(hay_aviso(aviso)) << "the notice's gold note in the middle";
  const sf::Image despues = espera("tras_aviso", [&](const sf::Image& img) { return !hay_aviso(img); });
  EXPECT_FALSE(hay_aviso(despues)) << "the notice goes after its second";
  EXPECT_TRUE(busca_einstein(despues));

  juego->pide_cierre(ventana);
  EXPECT_EQ(juego->espera_fin(), std::optional<int>(0));
  EXPECT_EQ(juego->errores(), "");
}
