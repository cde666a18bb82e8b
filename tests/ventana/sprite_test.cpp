// The sprite against a real window: the mouse test in either view, blinking, and the grey
// copy that goes into the flashlight picture.
#include <SFML/Graphics/Image.hpp>
#include <SFML/Graphics/Shader.hpp>

#include "motor/colision.hpp"
#include "motor/raton.hpp"
#include "motor/shaders.hpp"
#include "motor/sprite.hpp"
#include "ventana_comun.hpp"

namespace {

const sf::Color ROJO(200, 40, 40);

// Grey by luminance, like the game's own torch inside its disc.
const char* const GRIS = R"(
uniform sampler2D texture;
void main() {
  vec4 p = texture2D(texture, gl_TexCoord[0].xy) * gl_Color;
  float g = dot(p.rgb, vec3(0.299, 0.587, 0.114));
  gl_FragColor = vec4(g, g, g, p.a);
})";

class SpriteVentana : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    ASSERT_TRUE(SHADER_LINTERNA.loadFromMemory(GRIS, sf::Shader::Fragment));
    SHADER_LINTERNA.setUniform("texture", sf::Shader::CurrentTexture);
  }
  void SetUp() override {
    abre_ventana();
    limpia_banderas();
    DELTA_TIME = 0.f;
    ACTIVO_SHADER_LINTERNA = false;
    // 10 by 10, the left half transparent; a plain red one for drawing.
    sf::Image img;
    img.create(10, 10, sf::Color::White);
    for (unsigned x = 0; x < 5; ++x)
      for (unsigned y = 0; y < 10; ++y) img.setPixel(x, y, sf::Color::Transparent);
    ASSERT_TRUE(Collision::createTextureAndBitmask(hueco.frente, img));
    img.create(10, 10, ROJO);
    ASSERT_TRUE(Collision::createTextureAndBitmask(rojo.frente, img));
    hueco.ancho_cuadro = hueco.alto_cuadro = rojo.ancho_cuadro = rojo.alto_cuadro = 10.f;
  }
  void TearDown() override {
    raton::POSICION_PRUEBA.reset();
    ACTIVO_SHADER_LINTERNA = false;
    DELTA_TIME = 0.f;
    VISTA_JUEGO = WINDOW.getDefaultView();
  }
  // What the window shows so far (drawn, not yet displayed) at this interface point.
  sf::Color en_ventana(sf::Vector2f p) const {
    const sf::Vector2i px = WINDOW.mapCoordsToPixel(p, VISTA_INTERFAZ);
    return captura().getPixel(unsigned(px.x), unsigned(px.y));
  }

  struct_textura hueco, rojo;
};

TEST_F(SpriteVentana, El_raton_encima_mira_pixeles_opacos_en_la_vista_de_cada_uno) {
  struct caso {
    const char* nombre;
    bool interfaz, visible;
    sf::Vector2f local;
    bool encima;
  };
  const caso casos[] = {
      {"mundo, pixel opaco", false, true, {7.5f, 5.5f}, true},
      {"mundo, pixel transparente", false, true, {2.5f, 5.5f}, false},
      {"mundo, oculto", false, false, {7.5f, 5.5f}, false},
      {"interfaz, pixel opaco", true, true, {7.5f, 5.5f}, true},
      {"interfaz, oculto", true, false, {7.5f, 5.5f}, false},
  };
  // The camera is far from the interface space, so mapping through the wrong view misses.
  VISTA_JUEGO = sf::View(sf::FloatRect(400.f, 300.f, 320.f, 200.f));
  for (const caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    sprite_plus s(hueco);
    s.set_origen_0();
    s.interfaz = c.interfaz;
    s.visible = c.visible;
    const sf::Vector2f en = c.interfaz ? sf::Vector2f(50.f, 50.f) : sf::Vector2f(450.f, 350.f);
    const sf::View& vista = c.interfaz ? VISTA_INTERFAZ : VISTA_JUEGO;
    s.set_posicion(en);
    raton::POSICION_PRUEBA = WINDOW.mapCoordsToPixel(en + c.local, vista);
    WINDOW.setView(c.interfaz ? VISTA_JUEGO : VISTA_INTERFAZ);
    EXPECT_EQ(s.raton_encima(), c.encima);
    if (c.visible) {
      EXPECT_EQ(WINDOW.getView().getCenter(), vista.getCenter()) << "the view stays set";
    }
  }
}

TEST_F(SpriteVentana, El_clic_cuenta_solo_sobre_el_sprite_y_no_se_consume) {
  sprite_plus s(hueco);
  s.set_origen_0();
  s.interfaz = true;
  s.set_posicion(50.f, 50.f);
  raton::POSICION_PRUEBA = WINDOW.mapCoordsToPixel({57.5f, 55.5f}, VISTA_INTERFAZ);
  EXPECT_FALSE(s.clic_izdo());
  CLIC_IZDO = true;
  EXPECT_TRUE(s.clic_izdo());
  EXPECT_TRUE(CLIC_IZDO);
  raton::POSICION_PRUEBA = WINDOW.mapCoordsToPixel({52.5f, 55.5f}, VISTA_INTERFAZ);
  EXPECT_FALSE(s.clic_izdo());
}

TEST_F(SpriteVentana, Al_parpadear_se_ve_un_periodo_y_se_oculta_otro) {
  sprite_plus s(rojo);
  s.set_origen_0();
  s.set_posicion(50.f, 50.f);
  s.parpadeo = true;
  s.periodo_parpadeo = 0.25f;
  DELTA_TIME = 0.125f;
  // The timer after each draw: 0.125 shown, 0.25 and 0.375 hidden, 0.5 shown and back to 0.
  const bool se_ve[] = {true, false, false, true, true};
  WINDOW.setView(VISTA_INTERFAZ);
  for (std::size_t i = 0; i < std::size(se_ve); ++i) {
    SCOPED_TRACE(i);
    WINDOW.clear(sf::Color::Black);
    s.dibuja();
    EXPECT_EQ(en_ventana({55.f, 55.f}) == ROJO, se_ve[i]);
    if (i == 3) {
      EXPECT_EQ(s.tiempo_parpadeo, 0.f);
    }
  }
}

// Sprites out of the camera are not sent to the graphics card: one that only touches its
// view still shows the part inside, and a blinking one keeps its timer while out of it.
TEST_F(SpriteVentana, Lo_que_asoma_a_la_camara_se_ve_y_lo_de_fuera_sigue_su_reloj) {
  struct caso {
    const char* nombre;
    sf::Vector2f esquina, dentro;  // the sprite's corner; a world point inside the camera
    bool rojo;
  };
  const caso casos[] = {
      {"dentro", {500.f, 350.f}, {505.5f, 355.5f}, true},
      {"asoma por la izquierda", {391.f, 350.f}, {400.5f, 355.5f}, true},
      {"asoma por arriba", {500.f, 291.f}, {505.5f, 300.5f}, true},
      {"asoma por la derecha", {719.f, 350.f}, {719.5f, 355.5f}, true},
      {"asoma por abajo", {500.f, 499.f}, {505.5f, 499.5f}, true},
      {"fuera por la izquierda", {389.f, 350.f}, {400.5f, 355.5f}, false},
      {"fuera por abajo", {500.f, 501.f}, {505.5f, 499.5f}, false},
  };
  VISTA_JUEGO = sf::View(sf::FloatRect(400.f, 300.f, 320.f, 200.f));
  for (const caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    sprite_plus s(rojo);
    s.set_origen_0();
    s.set_posicion(c.esquina);
    WINDOW.setView(VISTA_JUEGO);
    WINDOW.clear(sf::Color::Black);
    s.dibuja();
    const sf::Vector2i px = WINDOW.mapCoordsToPixel(c.dentro, VISTA_JUEGO);
    EXPECT_EQ(captura().getPixel(unsigned(px.x), unsigned(px.y)) == ROJO, c.rojo);
  }
  sprite_plus lejos(rojo);
  lejos.set_posicion(100.f, 100.f);
  lejos.parpadeo = true;
  lejos.periodo_parpadeo = 0.25f;
  DELTA_TIME = 0.125f;
  WINDOW.setView(VISTA_JUEGO);
  lejos.dibuja();
  EXPECT_EQ(lejos.tiempo_parpadeo, 0.125f);
}

// While the scene draws what the torch lights, a lit sprite goes through the torch's shader
// and an unlit one waits for the pass over it; the rest of the time a sprite draws plain.
TEST_F(SpriteVentana, Lo_que_alumbra_la_linterna_va_en_gris_y_lo_demas_espera) {
  const sf::Color gris = [] {
    const auto g = static_cast<sf::Uint8>(0.299 * ROJO.r + 0.587 * ROJO.g + 0.114 * ROJO.b + 0.5);
    return sf::Color(g, g, g);
  }();
  struct caso {
    const char* nombre;
    bool en_linterna, iluminable, parpadeo;
    sf::Color esperado;
  };
  const caso casos[] = {
      {"fuera de la linterna", false, true, false, ROJO},
      {"bajo la linterna", true, true, false, gris},
      {"bajo la linterna, no iluminable", true, false, false, sf::Color::Black},
      {"bajo la linterna, parpadeando", true, true, true, sf::Color::Black},
      {"fuera de ella, parpadeando", false, true, true, ROJO},
  };
  for (const caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    sprite_plus s(rojo);
    s.set_origen_0();
    s.set_posicion(50.f, 50.f);
    s.iluminable = c.iluminable;
    s.parpadeo = c.parpadeo;
    DIBUJO_EN_LINTERNA = c.en_linterna;
    WINDOW.setView(VISTA_INTERFAZ);
    WINDOW.clear(sf::Color::Black);
    s.dibuja();
    DIBUJO_EN_LINTERNA = false;
    const sf::Color v = en_ventana({55.f, 55.f});
    const sf::Color rgb(v.r, v.g, v.b);
    EXPECT_NEAR(rgb.r, c.esperado.r, 2) << ::testing::PrintToString(rgb);
    EXPECT_NEAR(rgb.g, c.esperado.g, 2) << ::testing::PrintToString(rgb);
    EXPECT_NEAR(rgb.b, c.esperado.b, 2) << ::testing::PrintToString(rgb);
  }
}

}  // namespace
