// Pixel-exact hit tests: the bounds each test counts, transparent and nearly transparent
// pixels, frames of a sheet, transformed sprites, and the masks behind them.
#include "motor/colision.hpp"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

namespace {

// A picture drawn as rows of characters: '#' opaque, '1' alpha 1, anything else clear.
sf::Image dibujo(std::initializer_list<std::string> filas) {
  sf::Image img;
  // The first row sets the width, so the list must not be empty and no row may be longer than the
  // first.
  img.create(unsigned(filas.begin()->size()), unsigned(filas.size()), sf::Color::Transparent);
  unsigned y = 0;
  for (const std::string& fila : filas) {
    for (unsigned x = 0; x < fila.size(); ++x)
      if (fila[x] != '.') img.setPixel(x, y, sf::Color(200, 50, 50, fila[x] == '#' ? 255 : 1));
    ++y;
  }
  return img;
}

// A texture with its mask registered, as the loaders leave it.
struct figura {
  // Registers texture and mask together; a failure is reported by the test that builds the figure.
  explicit figura(const sf::Image& img) { EXPECT_TRUE(Collision::createTextureAndBitmask(textura, img)); }
  sf::Sprite sprite(sf::Vector2f en = {}) const {
    // An SFML sprite keeps a pointer to its texture, so the figure must outlive the sprites it
    // hands out.
    sf::Sprite s(textura);
    s.setPosition(en);
    return s;
  }
  sf::Texture textura;
};

// An image lives in ordinary memory and needs no graphics context, so unlike a texture it can be
// built before main.
const sf::Image LLENO = dibujo({"####", "####", "####", "####"});

TEST(Colision, Un_punto_en_el_borde_izquierdo_o_superior_nunca_toca) {
  const figura f(LLENO);
  // The sprite covers 10 to 14 on both axes. A point at 10 is local 0 and does not count, 10.5
  // falls in pixel 0, 13.9 in pixel 3, and 14 is already outside.
  const sf::Sprite s = f.sprite({10, 10});
  struct caso {
    sf::Vector2f punto;
    bool toca;
    const char* que;
  };
  const caso casos[] = {
      {{10, 12}, false, "borde izquierdo"},          {{12, 10}, false, "borde superior"},
      {{10.5f, 12}, true, "junto al izquierdo"},     {{12, 10.5f}, true, "junto al superior"},
      {{13.9f, 13.9f}, true, "última esquina"},      {{14, 12}, false, "fuera por la derecha"},
      {{9.5f, 12}, false, "fuera por la izquierda"},
  };
  for (const caso& c : casos) EXPECT_EQ(Collision::singlePixelTest(s, c.punto, 0), c.toca) << c.que;
}

TEST(Colision, Dos_cajas_que_solo_se_tocan_no_chocan) {
  const figura f(LLENO);
  // At x 4 the second box begins where the first ends, so the shared area is empty. At (3, 3) they
  // share one pixel.
  EXPECT_FALSE(Collision::pixelPerfectTest(f.sprite({0, 0}), f.sprite({4, 0}), 0));
  EXPECT_FALSE(Collision::pixelPerfectTest(f.sprite({0, 0}), f.sprite({0, 4}), 0));
  EXPECT_TRUE(Collision::pixelPerfectTest(f.sprite({0, 0}), f.sprite({3, 3}), 0));
}

TEST(Colision, El_choque_cuenta_lo_que_el_punto_deja_fuera) {
  // b's only opaque column is its first; half a pixel into a, that column is read at local
  // x -0.5, which the sprite test truncates to column 0 and the point test never reaches.
  const figura a(LLENO), b(dibujo({"#...", "#...", "#...", "#..."}));
  EXPECT_TRUE(Collision::pixelPerfectTest(a.sprite({0, 0}), b.sprite({3.5f, 0}), 0));
  // Both orders are tried, as the answer must not depend on which sprite comes first.
  EXPECT_TRUE(Collision::pixelPerfectTest(b.sprite({3.5f, 0}), a.sprite({0, 0}), 0));
  // The point is at local x 0, on the left edge, which the point test excludes.
  EXPECT_FALSE(Collision::singlePixelTest(b.sprite({3.5f, 0}), {3.5f, 2}, 0));
}

TEST(Colision, Cajas_que_se_cruzan_en_pixeles_transparentes_no_chocan) {
  const figura izquierda(dibujo({"##..", "##..", "##..", "##.."})),
      derecha(dibujo({"..##", "..##", "..##", "..##"}));
  // The boxes coincide, but the opaque columns are 0 and 1 on one side and 2 and 3 on the other.
  // Moved one pixel left, the second has 1 and 2, and column 1 is shared.
  EXPECT_FALSE(Collision::pixelPerfectTest(izquierda.sprite(), derecha.sprite(), 0));
  EXPECT_TRUE(Collision::pixelPerfectTest(izquierda.sprite(), derecha.sprite({-1, 0}), 0));
}

TEST(Colision, Un_alfa_de_1_cuenta_con_el_limite_0) {
  const figura tenue(dibujo({"....", ".1..", "....", "...."}));
  const figura f(LLENO);
  EXPECT_TRUE(Collision::singlePixelTest(tenue.sprite(), {1.5f, 1.5f}, 0));
  // The limit is strict: alpha 1 passes a limit of 0 but not one of 1.
  EXPECT_FALSE(Collision::singlePixelTest(tenue.sprite(), {1.5f, 1.5f}, 1));
  EXPECT_TRUE(Collision::pixelPerfectTest(tenue.sprite(), f.sprite({1, 1}), 0));
  EXPECT_FALSE(Collision::pixelPerfectTest(tenue.sprite(), f.sprite({1, 1}), 1));
}

TEST(Colision, Un_sprite_en_el_cuadro_2_se_prueba_con_los_pixeles_del_cuadro_2) {
  const figura hoja(dibujo({"############", "#######.#...", "##.#######..", "##########.."}));
  sf::Sprite s = hoja.sprite();
  // Frame 2 starts at column 8, so local (1.5, 1.5) reads sheet pixel (9, 1), which is clear. The
  // same place in frame 0 is opaque, so forgetting the frame's offset would give the wrong answer.
  s.setTextureRect({8, 0, 4, 4});
  EXPECT_TRUE(Collision::singlePixelTest(s, {0.5f, 1.5f}, 0));
  EXPECT_FALSE(Collision::singlePixelTest(s, {1.5f, 1.5f}, 0));
  EXPECT_FALSE(Collision::singlePixelTest(s, {2.5f, 3.5f}, 0));
  const figura punto(dibujo({"#"}));
  EXPECT_FALSE(Collision::pixelPerfectTest(s, punto.sprite({1, 1}), 0));
  EXPECT_TRUE(Collision::pixelPerfectTest(s, punto.sprite({1, 2}), 0));
}

TEST(Colision, Un_sprite_escalado_o_girado_se_prueba_en_sus_propios_pixeles) {
  // Only the top-right pixel is opaque.
  const figura esquina(dibujo({"...#", "....", "....", "...."}));
  sf::Sprite doble = esquina.sprite({10, 10});
  // At double size the opaque pixel (3, 0) covers x 16 to 18 and y 10 to 12. The point (17, 11)
  // goes back to local (3.5, 0.5), inside it.
  doble.setScale(2, 2);
  EXPECT_TRUE(Collision::singlePixelTest(doble, {17, 11}, 0));
  EXPECT_FALSE(Collision::singlePixelTest(doble, {11, 11}, 0));
  const figura punto(dibujo({"#"}));
  EXPECT_TRUE(Collision::pixelPerfectTest(doble, punto.sprite({16, 10}), 0));
  EXPECT_FALSE(Collision::pixelPerfectTest(doble, punto.sprite({10, 10}), 0));

  // Half a turn about its centre puts that pixel at the bottom left.
  sf::Sprite girado = esquina.sprite({10, 10});
  // The centre is the origin and stands at (10, 10), so half a turn takes local (x, y) to (12 - x,
  // 12 - y): pixel (3, 0) lands on x 8 to 9 and y 11 to 12.
  girado.setOrigin(2, 2);
  girado.setRotation(180);
  EXPECT_TRUE(Collision::singlePixelTest(girado, {8.5f, 11.5f}, 0));
  EXPECT_FALSE(Collision::singlePixelTest(girado, {11.5f, 8.5f}, 0));
}

TEST(Colision, Fuera_de_la_textura_nada_es_opaco) {
  const figura f(LLENO);
  const Collision::mascara& m = Collision::bitmasks().get(f.textura);
  EXPECT_TRUE(m.opaco(3, 3));
  // Each axis is checked alone, one step past its last pixel, while the other stays in range.
  EXPECT_FALSE(m.opaco(4, 0));
  EXPECT_FALSE(m.opaco(0, 4));
}

// Odd sizes, so that rows start inside a word of the mask; alphas 0, 1, 127 and 255 in turn.
TEST(Colision, La_mascara_dice_opaco_donde_el_alfa_pasa_de_0) {
  for (const sf::Vector2u tam : {sf::Vector2u(1, 1), sf::Vector2u(63, 2), sf::Vector2u(64, 3), sf::Vector2u(67, 5)}) {
    sf::Image img;
    img.create(tam.x, tam.y);
    const sf::Uint8 alfas[] = {0, 1, 127, 255, 0, 0, 255};
    // Multiplying by 5 makes neighbours differ and the row term shifts the pattern, so a wrong row
    // start shows up: (2, 0) takes entry 3, alpha 255, and (1, 1) entry 1, alpha 1.
    for (unsigned y = 0; y < tam.y; ++y)
      for (unsigned x = 0; x < tam.x; ++x) img.setPixel(x, y, sf::Color(9, 9, 9, alfas[(x * 5 + y * 3) % 7]));
    const Collision::mascara m(img);
    ASSERT_EQ(m.tam(), tam);
    for (unsigned y = 0; y < tam.y; ++y)
      for (unsigned x = 0; x < tam.x; ++x)
        ASSERT_EQ(m.opaco(x, y), img.getPixel(x, y).a > 0) << tam.x << "x" << tam.y << " at " << x << ", " << y;
    EXPECT_FALSE(m.opaco(tam.x, 0)) << tam.x << "x" << tam.y;
    EXPECT_FALSE(m.opaco(0, tam.y)) << tam.x << "x" << tam.y;
  }
}

TEST(Colision, Una_mascara_sin_textura_responde_como_su_dibujo) {
  const sf::Image img = dibujo({"#..", ".#.", "..#"});
  const sf::Texture vacia;
  // The mask comes from the image while the texture stays without pixels.
  Collision::bitmasks().create_mask_only(vacia, img);
  sf::Sprite s(vacia);
  // A sprite made from an empty texture has an empty rectangle, so its size must be given by hand.
  s.setTextureRect({0, 0, 3, 3});
  s.setPosition(10.f, 20.f);
  for (unsigned y = 1; y < 3; ++y)
    for (unsigned x = 1; x < 3; ++x)
      EXPECT_EQ(Collision::singlePixelTest(s, {10.5f + float(x), 20.5f + float(y)}, 0), x == y) << x << ", " << y;
  const figura punto(dibujo({"#"}));
  // A dot at (12, 22) lies on pixel (2, 2) of the diagonal; one row higher it meets the clear
  // pixel (2, 1).
  EXPECT_TRUE(Collision::pixelPerfectTest(s, punto.sprite({12, 22}), 0));
  EXPECT_FALSE(Collision::pixelPerfectTest(s, punto.sprite({12, 21}), 0));
}

TEST(Colision, Una_textura_sin_mascara_la_obtiene_en_su_primera_prueba) {
  sf::Texture t;
  // Loaded directly through SFML, so no mask is registered until the first test asks for it.
  ASSERT_TRUE(t.loadFromImage(dibujo({"..", ".#"})));
  const sf::Sprite s(t);
  EXPECT_TRUE(Collision::singlePixelTest(s, {1.5f, 1.5f}, 0));
  EXPECT_FALSE(Collision::singlePixelTest(s, {1.5f, 0.5f}, 0));
}

TEST(Colision, Una_textura_rehecha_a_otro_tamano_rehace_su_mascara) {
  sf::Texture t;
  // The first mask is 2 by 2 and wholly clear, so pixel (3, 3) can count as opaque only if the
  // mask is made again from the new picture.
  ASSERT_TRUE(Collision::createTextureAndBitmask(t, dibujo({"..", ".."})));
  ASSERT_TRUE(t.loadFromImage(LLENO));  // behind the registry's back
  const sf::Sprite s(t);
  EXPECT_TRUE(Collision::singlePixelTest(s, {3.5f, 3.5f}, 0));
}

// A 100 by 3 walk sheet of four 25-pixel frames, every pixel different.
sf::Image hoja_de_paseo() {
  // Red holds the column and green the row, so a pixel that ends up in the wrong place can be
  // recognised.
  sf::Image img;
  img.create(100, 3);
  for (unsigned y = 0; y < 3; ++y)
    for (unsigned x = 0; x < 100; ++x)
      img.setPixel(x, y, sf::Color(sf::Uint8(x), sf::Uint8(y), 9, sf::Uint8(x + 1)));
  return img;
}

TEST(Colision, La_pareja_reflejada_invierte_cada_cuadro_en_su_celda) {
  const sf::Image hoja = hoja_de_paseo();
  sf::Texture dcha, izda;
  ASSERT_TRUE(Collision::createMirroredTexturesAndBitmasks(dcha, izda, hoja, 25));
  const sf::Image d = dcha.copyToImage(), i = izda.copyToImage();
  const Collision::mascara& mi = Collision::bitmasks().get(izda);
  for (unsigned y = 0; y < 3; ++y)
    for (unsigned x = 0; x < 100; ++x) {
      // Flips the column inside its own 25-pixel frame and keeps the frames in order: column 30 is
      // the sixth of frame 1 and comes from 25 + 24 - 5 = 44.
      const unsigned reflejada = x / 25 * 25 + 24 - x % 25;
      ASSERT_EQ(d.getPixel(x, y), hoja.getPixel(x, y)) << x << ", " << y;
      ASSERT_EQ(i.getPixel(x, y), hoja.getPixel(reflejada, y)) << x << ", " << y;
      ASSERT_EQ(mi.opaco(x, y), hoja.getPixel(reflejada, y).a > 0) << x << ", " << y;
    }
}

TEST(Colision, Un_ancho_de_cuadro_que_no_divide_la_hoja_deja_las_texturas_como_estaban) {
  const sf::Image antes = dibujo({"#.", ".#"});
  sf::Texture dcha, izda;
  ASSERT_TRUE(dcha.loadFromImage(antes));
  ASSERT_TRUE(izda.loadFromImage(antes));
  // 30 leaves a remainder of 10 in a sheet of 100, and 0 has to be refused before it is used as a
  // divisor.
  for (const unsigned ancho : {30u, 0u}) {
    EXPECT_FALSE(Collision::createMirroredTexturesAndBitmasks(dcha, izda, hoja_de_paseo(), ancho)) << ancho;
    // Both textures are checked, since a refusal must come before either of them is written.
    for (const sf::Texture* t : {&dcha, &izda}) {
      const sf::Image ahora = t->copyToImage();
      ASSERT_EQ(ahora.getSize(), antes.getSize());
      EXPECT_EQ(ahora.getPixel(1, 0), antes.getPixel(1, 0));
      EXPECT_EQ(ahora.getPixel(1, 1), antes.getPixel(1, 1));
    }
  }
}

TEST(Colision, Una_imagen_que_falta_en_el_paquete_avisa_y_deja_la_textura_vacia) {
  sf::Texture t;
  ::testing::internal::CaptureStdout();
  EXPECT_FALSE(Collision::createTextureAndBitmask(t, "no_esta.png"));
  // The message is compared whole, with its quotes and line end, so a change in the loader's
  // wording has to be made here too.
  EXPECT_EQ(::testing::internal::GetCapturedStdout(), "ERROR al cargar archivo: \"no_esta.png\"\n");
  EXPECT_EQ(t.getSize(), sf::Vector2u());
}

}  // namespace
