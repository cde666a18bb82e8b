// The built game played through X: at the start, the mouse over the fence of the exterior
// shows the look caption beside the pointer, and a click on it fills the screen with the
// fence's comment until the next click. Every screenshot is kept in the test's folder.
#include <gtest/gtest.h>

#include <SFML/Graphics/Image.hpp>
#include <optional>
#include <string>

#include "e2e_comun.hpp"

namespace {

// A picture as the game was packed with it.
sf::Image imagen(const std::string& nombre) {
  sf::Image img;
  EXPECT_TRUE(img.loadFromFile(std::string(DIR_FUENTE_PAQUETE) + "/texturas/" + nombre + ".png")) << nombre;
  return img;
}

// The share of the picture's opaque pixels that the screenshot shows with the top-left corner
// at p, the best of p and the picture pixels around it (the pointer is not on whole pixels).
double parecido(const sf::Image& pantalla, const sf::Image& dibujo, sf::Vector2i p) {
  double mejor = 0.;
  for (int dy = -1; dy <= 1; ++dy)
    for (int dx = -1; dx <= 1; ++dx) {
      int opacos = 0, iguales = 0;
      for (unsigned y = 0; y < dibujo.getSize().y; ++y)
        for (unsigned x = 0; x < dibujo.getSize().x; ++x) {
          const sf::Color c = dibujo.getPixel(x, y);
          if (c.a < 255) continue;
          const int px = p.x + dx + int(x), py = p.y + dy + int(y);
          if (px < 0 || py < 0 || px >= int(ANCHO) || py >= int(ALTO)) continue;
          ++opacos;
          iguales += distancia(en(pantalla, px, py), c) <= 30;
        }
      if (opacos > 0) mejor = std::max(mejor, double(iguales) / opacos);
    }
  return mejor;
}

class Comentarios : public con_juego {};

TEST_F(Comentarios, Sobre_la_verja_se_ve_mirar_y_un_clic_muestra_su_comentario) {
  arranca();
  ASSERT_NE(ventana, 0u) << juego->errores() << juego->salida();
  const sf::Image inicio = espera("inicio", [](const sf::Image& img) { return busca_einstein(img).has_value(); });
  ASSERT_TRUE(busca_einstein(inicio)) << "einstein should stand in the exterior";

  // At the start the camera shows x 320 to 640 and y 1000 to 1200 of the world: the fence,
  // (473, 1111) to (489, 1123), lies at picture (153, 111) to (169, 123).
  const sf::Vector2i verja(161, 117);
  const sf::Image mirar = imagen("msj_mirar"), comentario = imagen("msj_verja");
  const sf::Vector2i etiqueta = verja + sf::Vector2i(7, 8);  // the caption's corner, beside the pointer
  EXPECT_LT(parecido(inicio, mirar, etiqueta), 0.5) << "no caption before the mouse is there";
  juego->mueve_raton(ventana, verja.x * ESCALA + 1, verja.y * ESCALA + 1);
  const sf::Image encima = espera("raton_sobre_la_verja", [&](const sf::Image& img) {
    return parecido(img, mirar, etiqueta) > 0.9;
  });
  EXPECT_GT(parecido(encima, mirar, etiqueta), 0.9) << "the look caption beside the pointer";

  // The click: the fence's comment in the middle of the screen, until a click.
  clic(verja);
  const sf::Vector2i esquina(160 - int(comentario.getSize().x) / 2, 100 - int(comentario.getSize().y) / 2);
  const sf::Image mostrado = espera_quieto("comentario_de_la_verja", [&](const sf::Image& img) {
    return parecido(img, comentario, esquina) > 0.9;
  });
  EXPECT_GT(parecido(mostrado, comentario, esquina), 0.9) << "the fence's comment fills the middle";
  clic({160, 100});
  const sf::Image despues = espera_quieto("comentario_cerrado", [&](const sf::Image& img) {
    return parecido(img, comentario, esquina) < 0.5;
  });
  EXPECT_LT(parecido(despues, comentario, esquina), 0.5) << "a click dismisses it";

  juego->pide_cierre(ventana);
  EXPECT_EQ(juego->espera_fin(), std::optional<int>(0));
  EXPECT_EQ(juego->errores(), "");
}

}  // namespace
