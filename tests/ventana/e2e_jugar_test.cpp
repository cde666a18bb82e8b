// The built game played through X like a player would: einstein stands in the exterior, a
// click on the ground walks him there, an arrow key held walks him until the camera follows;
// he pushes the stone aside and takes the key into his backpack. Every screenshot is kept in
// the test's folder.
#include <gtest/gtest.h>
#include <unistd.h>

#include <X11/Xlib.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <optional>
#include <vector>

#include <SFML/Graphics/Image.hpp>

#include "e2e_comun.hpp"

namespace {

// How many picture pixels of the sky band (rows 0 to 49) differ between two screenshots.
int cambios_en_el_cielo(const sf::Image& a, const sf::Image& b) {
  const unsigned escala = a.getSize().x / ANCHO;
  int n = 0;
  for (unsigned y = 0; y < 50; ++y)
    for (unsigned x = 0; x < ANCHO; ++x) {
      const unsigned px = x * escala + escala / 2, py = y * escala + escala / 2;
      if (a.getPixel(px, py) != b.getPixel(px, py)) ++n;
    }
  return n;
}

class Jugar : public con_partida {
 protected:
  void SetUp() override {
    con_partida::SetUp();
    arranca();
  }
};

TEST_F(Jugar, Einstein_anda_por_el_exterior_con_un_clic_y_con_las_flechas_y_la_camara_le_sigue) {
  ASSERT_NE(ventana, 0u) << juego->errores() << juego->salida();

  // At the start he stands at (606, 1172) of view 25, the camera against its right edge: the
  // picture shows x 320 to 640, so his feet are at picture x 286.
  const sf::Image inicio = espera("inicio", [](const sf::Image& img) { return busca_einstein(img).has_value(); });
  const auto al_empezar = busca_einstein(inicio);
  ASSERT_TRUE(al_empezar) << "einstein should stand in the exterior";
  EXPECT_NEAR(centro_x(*al_empezar), 286.f, 4.f);
  EXPECT_GE(al_empezar->top, 118);
  EXPECT_LE(al_empezar->top + al_empezar->height, 173);

  // A click on the ground to his left: he walks there, and the camera, still against the edge,
  // does not move.
  juego->clic(ventana, 250 * 3, 165 * 3);
  const sf::Image tras_clic = espera_quieto("tras_clic", [](const sf::Image& img) {
    const auto e = busca_einstein(img);
    return e && std::abs(centro_x(*e) - 250.f) <= 4.f;
  });
  const auto llegado = busca_einstein(tras_clic);
  ASSERT_TRUE(llegado);
  EXPECT_NEAR(centro_x(*llegado), 250.f, 4.f) << "he walked to the clicked point";
  EXPECT_EQ(cambios_en_el_cielo(inicio, tras_clic), 0) << "the camera stayed";

  // Held left arrow: once he passes the middle of the camera the background starts to scroll.
  juego->tecla("Left", true);
  const sf::Image andando =
      espera("camara_movida", [&](const sf::Image& img) { return cambios_en_el_cielo(tras_clic, img) > 50; });
  juego->tecla("Left", false);
  EXPECT_GT(cambios_en_el_cielo(tras_clic, andando), 50) << "the camera should follow him";

  // Stopped, he stands in the middle of the picture: the camera keeps him there.
  const sf::Image quieto = espera_quieto("quieto", [](const sf::Image&) { return true; });
  const auto al_final = busca_einstein(quieto);
  ASSERT_TRUE(al_final);
  EXPECT_NEAR(centro_x(*al_final), 160.f, 4.f);
  EXPECT_GT(cambios_en_el_cielo(tras_clic, quieto), 50);

  juego->pide_cierre(ventana);
  EXPECT_EQ(juego->espera_fin(), std::optional<int>(0));
  EXPECT_EQ(juego->errores(), "");
}

// Takes the key from under the stone at the far left of the exterior: walk there, push the
// stone aside, click the key, read its comment, answer yes, and find it in the bar's first slot.
TEST_F(Jugar, Einstein_aparta_la_piedra_coge_la_llave_y_la_ve_en_su_mochila) {
  ASSERT_NE(ventana, 0u) << juego->errores() << juego->salida();
  const int e = ESCALA;
  espera("inicio", [](const sf::Image& img) { return busca_einstein(img).has_value(); });

  // The camera reaches the view's left edge (x 0 of the world) once he is left of its middle;
  // from then on picture x is world x, and picture y is world y - 1000.
  juego->tecla("Left", true);
  espera("a_la_izquierda", [](const sf::Image& img) {
    const auto r = busca_einstein(img);
    return r && centro_x(*r) < 150.f;
  });
  juego->tecla("Left", false);
  const sf::Image antes = espera_quieto("junto_a_la_piedra", [](const sf::Image&) { return true; });
  ASSERT_TRUE(oro_en(antes, BAJO_LA_PIEDRA).empty()) << "the stone still hides the key";

  juego->toque(ventana, 78 * e + 1, 157 * e + 1);  // the stone, tapped as on a touchpad
  const sf::Image mochila = coge_la_llave(espera_la_llave_destapada());

  // The stone pushed aside is progress: closing asks to save, and the save has it moved.
  const std::string texto = sale_guardando(mochila);
  EXPECT_NE(texto.find("piedra_movida\n1\n"), std::string::npos) << texto;
  EXPECT_NE(texto.find("items_einstein: 1\n1\n"), std::string::npos) << texto;
}

}  // namespace
