// How a frame is composed: lit views, dark views on black, and the flashlight picture.
#include <SFML/Graphics/RectangleShape.hpp>

#include "tests/con_paquete.hpp"
#include "motor/escena.hpp"
#include "motor/raton.hpp"
#include "motor/shaders.hpp"
#include "motor/vistas.hpp"
#include "ventana_comun.hpp"

namespace {

// A coloured block drawn as every sprite is: through the torch while the scene draws what it
// lights, else plain.
struct bloque : dibujable {
  // The white texture is shared by the blocks and filled by the first one built. Later ones find
  // its width at 1 and skip the upload.
  bloque(sf::FloatRect r, sf::Color c, bool en_interfaz, bool ilumina = true) {
    if (blanca.getSize().x == 0) {
      sf::Image px;
      px.create(1, 1, sf::Color::White);
      blanca.loadFromImage(px);
    }
    forma.setTexture(&blanca);  // the torch's shader reads the colour through a texture
    forma.setPosition(r.left, r.top);
    forma.setSize({r.width, r.height});
    forma.setFillColor(c);
    interfaz = en_interfaz;
    iluminable = ilumina;
  }
  // In the flashlight pass a block with iluminable false draws nothing at all, so it can reach the
  // picture only through a plain draw.
  void dibuja() override {
    if (!DIBUJO_EN_LINTERNA)
      WINDOW.draw(forma);
    else if (iluminable)
      WINDOW.draw(forma, &SHADER_LINTERNA);
  }
  void run() override {}
  sf::RectangleShape forma;
  static inline sf::Texture blanca;
};

const sf::Color ROJO(200, 40, 40);

class Composicion : public con_paquete {
 protected:
  // This static method hides the base's one, so the base's set-up has to be called by name or it
  // would not run for this suite.
  static void SetUpTestSuite() {
    con_paquete::SetUpTestSuite();
    shaders::cargo();
  }
  void SetUp() override {
    abre_ventana();
    limpia_banderas();
    ACTIVO_SHADER_LINTERNA = false;
    vistas::creo();
    sf::Image roja;
    // One flat colour makes the expected background the same wherever on the picture the camera
    // stands.
    roja.create(2240, 1200, ROJO);
    ASSERT_TRUE(ESCENA.textura_fondo.loadFromImage(roja));
    // The true resets the sprite's rectangle to the whole new texture; otherwise it could keep the
    // size of an earlier one.
    ESCENA.fondo.setTexture(ESCENA.textura_fondo, true);
    ESCENA.fondo_cargado = true;
    for (dibujable* d : {static_cast<dibujable*>(&mundo), static_cast<dibujable*>(&barra),
                         static_cast<dibujable*>(&sin_sombra)})
      ESCENA.inserta(d, d->interfaz ? 10000 : 500);
  }
  // The scene holds pointers to blocks that are members of this fixture, so its layers are emptied
  // before the fixture is destroyed. The mouse override and the flashlight flag are globals and
  // would carry over into the next test.
  void TearDown() override {
    ESCENA.capas.clear();
    raton::POSICION_PRUEBA.reset();
    ACTIVO_SHADER_LINTERNA = false;
  }
  // Camera on the top-left 320 by 200 cell of the given view.
  void mira(id_vista v) {
    // The limits are read after the change of view. Adding half of 320 by 200 to them puts the
    // cell's corner at the picture's corner.
    vistas::cambio_vista(v);
    VISTA_JUEGO.setCenter(LIMITE_MINIMO_X + 160.f, LIMITE_MINIMO_Y + 100.f);
  }
  // The composed frame at picture pixel (x, y) of the 320 by 200 space.
  sf::Color pixel(const sf::Image& img, unsigned x, unsigned y) const {
    // Half a pixel is added to sample the middle of the scaled block. In a picture 960 wide the
    // scale is 3, and x = 10 gives 31.5, so column 31 of 30 to 32.
    const float escala = img.getSize().x / 320.f;
    return img.getPixel(unsigned((x + 0.5f) * escala), unsigned((y + 0.5f) * escala));
  }
  // Composes a frame without showing it, with the mouse (the light) at this window pixel.
  sf::Image compone(sf::Vector2i raton_en = {-10, -10}) {
    // The default position lies outside the window, so a test that gives no position gets no
    // light, and an override set earlier is replaced here.
    raton::POSICION_PRUEBA = raton_en;
    sf::Texture t;
    EXPECT_TRUE(ESCENA.captura(t));
    return t.copyToImage();
  }
  // Takes the same cell coordinates as pixel(), so a block placed at (100, 50) is found there.
  // Call it after mira(), since it reads the limits at that moment.
  sf::Vector2f mundo_en(float x, float y) const { return {LIMITE_MINIMO_X + x, LIMITE_MINIMO_Y + y}; }

  // mundo and sin_sombra start with no size and show nothing until a test gives them one.
  bloque mundo{{0, 0, 0, 0}, sf::Color(40, 40, 220), false};
  bloque barra{{0, 180, 40, 20}, sf::Color(40, 220, 40), true};
  bloque sin_sombra{{0, 0, 0, 0}, sf::Color(240, 240, 40), false, false};
};

TEST_F(Composicion, Una_vista_con_luz_se_ve_en_color) {
  mira(id_vista::cocina);
  mundo.forma.setPosition(mundo_en(100, 50));
  mundo.forma.setSize({20, 20});
  const sf::Image img = compone();
  // The three samples fall on bare background, inside the block at 100 to 120 by 50 to 70, and
  // inside the bar at the bottom left.
  EXPECT_EQ(pixel(img, 10, 10), ROJO);
  EXPECT_EQ(pixel(img, 110, 60), sf::Color(40, 40, 220));
  EXPECT_EQ(pixel(img, 10, 190), sf::Color(40, 220, 40));
}

TEST_F(Composicion, A_oscuras_sin_linterna_solo_se_ve_la_interfaz_sobre_negro) {
  mira(id_vista::zona_oscura_1);
  ACTIVO_SHADER_LINTERNA = true;  // a dark view decides for itself
  mundo.forma.setPosition(mundo_en(100, 50));
  mundo.forma.setSize({20, 20});
  const sf::Image img = compone();
  // The flag was raised after the change of view, so it is composing the frame that lowered it.
  EXPECT_FALSE(ACTIVO_SHADER_LINTERNA);
  EXPECT_EQ(pixel(img, 10, 10), sf::Color::Black);
  EXPECT_EQ(pixel(img, 110, 60), sf::Color::Black);
  EXPECT_EQ(pixel(img, 10, 190), sf::Color(40, 220, 40));
}

TEST_F(Composicion, La_linterna_alumbra_en_gris_un_disco_y_deja_el_resto_a_oscuras) {
  mira(id_vista::cocina);
  ACTIVO_SHADER_LINTERNA = true;  // a lit view keeps what others set
  sin_sombra.forma.setPosition(mundo_en(290, 20));
  sin_sombra.forma.setSize({20, 20});
  mundo.forma.setPosition(mundo_en(170, 110));  // in the light, and reaching out of it
  mundo.forma.setSize({150, 10});
  // The light follows the mouse, which is given in window pixels, so the world point is converted
  // through the game view first.
  const sf::Image img = compone(WINDOW.mapCoordsToPixel(mundo_en(160, 100), VISTA_JUEGO));
  img.saveToFile(DIR_ARTEFACTOS "/linterna.png");

  const sf::Color centro = pixel(img, 160, 100);
  EXPECT_EQ(centro.r, centro.g);
  EXPECT_EQ(centro.g, centro.b);
  // Grey is the weighted sum of the channels: 59.8 + 23.48 + 4.56 = 87.84 for the red background.
  // The block below gives 60.52 by the same weights.
  EXPECT_NEAR(centro.r, 0.299 * ROJO.r + 0.587 * ROJO.g + 0.114 * ROJO.b, 3.0);
  const sf::Color bloque_lit = pixel(img, 175, 115);
  EXPECT_EQ(bloque_lit.r, bloque_lit.g) << "a lit element goes grey too";
  EXPECT_EQ(bloque_lit.g, bloque_lit.b);
  EXPECT_NEAR(bloque_lit.r, 0.299 * 40 + 0.587 * 40 + 0.114 * 220, 3.0);
  EXPECT_EQ(pixel(img, 300, 115), sf::Color::Black) << "the same element out of the light";
  EXPECT_EQ(pixel(img, 5, 5), sf::Color::Black) << "far from the light";
  EXPECT_EQ(pixel(img, 300, 30), sf::Color(240, 240, 40)) << "not shaded, drawn again on top";
  EXPECT_EQ(pixel(img, 10, 190), sf::Color(40, 220, 40)) << "the interface is drawn again";
}

TEST_F(Composicion, Sin_raton_en_la_ventana_no_hay_luz) {
  mira(id_vista::cocina);
  ACTIVO_SHADER_LINTERNA = true;
  // One negative coordinate is enough to count as outside, even with a valid y. compone() then
  // sets its own outside position for the frame.
  raton::POSICION_PRUEBA = sf::Vector2i(-1, 5);
  EXPECT_EQ(posicion_luz(std::nullopt), sf::Vector2f(-1.f, -1.f));
  const sf::Image img = compone();
  EXPECT_EQ(pixel(img, 160, 100), sf::Color::Black);
  EXPECT_EQ(pixel(img, 10, 190), sf::Color(40, 220, 40));
}

TEST_F(Composicion, Un_elemento_nulo_se_avisa_y_se_salta) {
  mira(id_vista::cocina);
  // Put straight into the layers, without inserta(). The exact comparison below also requires that
  // composing writes the warning once and nothing else.
  ESCENA.capas.emplace(77, nullptr);
  ::testing::internal::CaptureStderr();
  compone();
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "Error puntero al grafico nulo en la capa77\n");
}

}  // namespace
