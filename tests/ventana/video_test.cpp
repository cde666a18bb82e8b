// The window: its scale, its place on the screen and how pointer pixels map to the world.
#include <SFML/Window/VideoMode.hpp>

#include "motor/raton.hpp"
#include "ventana_comun.hpp"

namespace {

// Compares each coordinate to within a hundredth, since the mapping from pixels goes through float
// arithmetic and need not land exactly on the expected value.
void espera_punto(sf::Vector2f real, sf::Vector2f esperado) {
  EXPECT_NEAR(real.x, esperado.x, 0.01f);
  EXPECT_NEAR(real.y, esperado.y, 0.01f);
}

class Video : public ::testing::Test {
 protected:
  void SetUp() override {
    // The window stays open between tests, so size and place carry over: the tests that expect 960
    // by 600 have to run before the last one, which leaves scale two.
    if (!WINDOW.isOpen()) video::configuro();
  }
  void TearDown() override { raton::POSICION_PRUEBA.reset(); }
  static sf::Vector2i centrada(sf::Vector2u tam) {
    // Half of what the window leaves free on each axis: on a 1920 by 1080 desktop, a 960 by 600
    // window goes to (480, 240).
    const auto escritorio = sf::VideoMode::getDesktopMode();
    return {int(escritorio.width - tam.x) / 2, int(escritorio.height - tam.y) / 2};
  }
};

TEST_F(Video, Empieza_a_escala_tres_centrada_con_su_titulo) {
  EXPECT_EQ(WINDOW.getSize(), sf::Vector2u(960, 600));
  EXPECT_EQ(WINDOW.getPosition(), centrada({960, 600}));
  EXPECT_EQ(VISTA_INTERFAZ.getSize(), sf::Vector2f(320, 200));
  EXPECT_EQ(VISTA_JUEGO.getCenter(), sf::Vector2f(160, 100));
}

TEST_F(Video, Una_escala_fuera_de_uno_a_tres_no_cambia_nada) {
  // An off-centre place, so that a re-centring would show.
  WINDOW.setPosition({7, 9});
  for (unsigned n : {0u, 4u}) {
    video::cambia_escala(n);
    EXPECT_EQ(WINDOW.getSize(), sf::Vector2u(960, 600));
    EXPECT_EQ(WINDOW.getPosition(), sf::Vector2i(7, 9)) << "not even re-centred";
  }
}

TEST_F(Video, La_misma_escala_no_redimensiona_pero_recentra) {
  WINDOW.setPosition({7, 9});
  video::cambia_escala(3);
  EXPECT_EQ(WINDOW.getSize(), sf::Vector2u(960, 600));
  EXPECT_EQ(WINDOW.getPosition(), centrada({960, 600}));
}

TEST_F(Video, A_escala_dos_un_clic_cae_en_el_mismo_punto_del_dibujo) {
  video::cambia_escala(2);
  EXPECT_EQ(WINDOW.getSize(), sf::Vector2u(640, 400));
  EXPECT_EQ(WINDOW.getPosition(), centrada({640, 400}));
  VISTA_JUEGO.setCenter(1000.f, 500.f);  // camera top-left at (840, 400)
  raton::POSICION_PRUEBA = sf::Vector2i(100, 60);
  // At scale two, pixel (100, 60) is (50, 30) into the picture; added to the camera's corner it
  // gives (890, 430).
  espera_punto(raton::coordenadas(), {890.f, 430.f});
  espera_punto(WINDOW.mapPixelToCoords({100, 60}, VISTA_INTERFAZ), {50.f, 30.f});
  raton::POSICION_PRUEBA = sf::Vector2i(-20, 700);  // outside: still mapped
  // Halved to (-10, 350) and added to (840, 400), with no clamping to the window.
  espera_punto(raton::coordenadas(), {830.f, 750.f});
}

}  // namespace
