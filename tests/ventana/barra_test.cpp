// The buttons of the bottom bar on a real window with the pack's pictures: where they stand,
// the edges of their rectangles, the hover animation, the disabled look, the caption of the
// mission button and the switch of character through the character buttons.
#include <SFML/Graphics/Image.hpp>
#include <SFML/Graphics/Texture.hpp>
#include <cstdlib>
#include <string>

#include "interfaz/botones.hpp"
#include "motor/aplicacion.hpp"
#include "motor/cronometro.hpp"
#include "motor/raton.hpp"
#include "motor/texturas.hpp"
#include "motor/video.hpp"
#include "mundo/jugadores.hpp"
#include "tests/con_paquete.hpp"
#include "ventana_comun.hpp"

namespace {

using J = id_jugador;

class Barra : public con_mensajes {
 protected:
  void SetUp() override {
    prepara_ventana();
    aplicacion::creo_graficos();
    // The game clock stands still, so nothing that depends on it moves while the buttons are
    // measured.
    crono_juego::crono.pauso();
  }
  void TearDown() override {
    // The focus forced by the caption test is given up here, so later tests do not inherit it.
    video::FOCO_PRUEBA.reset();
    recoge_mundo();
  }
  static botones_jugadores& presos() { return *botones_players::btn_jugs; }
  static boton& menu() { return *boton_menu_juego::btn_juego->boton_interior; }
  static boton_mision_juego& mision() { return *boton_mision_juego::instancia(); }
  static sf::Vector2f centro(const boton& b) {
    const sf::FloatRect r = b.sprite->sprite.getGlobalBounds();
    return {r.left + r.width / 2.f, r.top + r.height / 2.f};
  }
  // Gives -1 when the object is in no layer, which matches neither of the expected layers, so a
  // button missing from the scene fails too.
  static int capa_de(const dibujable* d) {
    for (const auto& [c, x] : ESCENA.capas)
      if (x == d) return c;
    return -1;
  }
};

TEST_F(Barra, Cada_boton_esta_en_su_sitio_de_la_barra) {
  const struct {
    const char* nombre;
    boton& b;
    // Position and size in interface units, not in window pixels.
    sf::FloatRect sitio;
  } casos[] = {
      {"einstein", *presos().boton_einstein, {83.f, 175.f, 19.f, 24.f}},
      {"melonia", *presos().boton_melonia, {103.f, 175.f, 18.f, 24.f}},
      {"pistacho", *presos().boton_pistacho, {123.f, 175.f, 18.f, 24.f}},
      {"menu", menu(), {298.f, 178.5f, 18.f, 18.f}},
      {"mision", mision(), {169.f, 178.5f, 18.f, 18.f}},
  };
  for (const auto& c : casos) {
    EXPECT_EQ(c.b.sprite->sprite.getGlobalBounds(), c.sitio) << c.nombre;
    EXPECT_TRUE(c.b.prueba_por_limites) << c.nombre;
    EXPECT_TRUE(c.b.interfaz) << c.nombre;
  }
  // The cast gives the list a single pointer type. The menu is checked apart because the scene
  // holds its outer object and not the inner button.
  for (const boton* b : {presos().boton_einstein.get(), presos().boton_melonia.get(), presos().boton_pistacho.get(),
                         static_cast<boton*>(&mision())})
    EXPECT_EQ(capa_de(b), 10000);
  EXPECT_EQ(capa_de(boton_menu_juego::btn_juego), 10000);
  EXPECT_EQ(capa_de(&presos()), 0) << "the holder takes the clicks from layer 0";
  EXPECT_FALSE(presos().boton_einstein->activo) << "einstein starts under control";
  EXPECT_TRUE(presos().boton_melonia->activo);
  EXPECT_TRUE(presos().boton_pistacho->activo);
}

// The first window pixel, along x or y, whose interface coordinate reaches c.
int primer_pixel_desde(float c, bool en_x) {
  // The conversion to pixels rounds, so the search starts two pixels early and walks forward. With
  // four pixels to a unit and no offset, c = 83 gives 332: 330 is 82.5, 331 is 82.75, and 332 is
  // the first to reach 83.
  const sf::Vector2i cerca = WINDOW.mapCoordsToPixel({c, c}, VISTA_INTERFAZ);
  int p = (en_x ? cerca.x : cerca.y) - 2;
  const auto coordenada = [en_x](int q) {
    const sf::Vector2f v = WINDOW.mapPixelToCoords({q, q}, VISTA_INTERFAZ);
    return en_x ? v.x : v.y;
  };
  while (coordenada(p) < c) ++p;
  return p;
}

TEST_F(Barra, El_borde_izquierdo_y_el_de_arriba_son_del_boton_y_el_derecho_y_el_de_abajo_no) {
  boton& b = *presos().boton_einstein;
  const sf::FloatRect r = b.sprite->sprite.getGlobalBounds();
  const int izda = primer_pixel_desde(r.left, true), arriba = primer_pixel_desde(r.top, false);
  // Both are the first pixel already outside, so subtracting one gives the last pixel inside. For
  // this button the columns run from 83 up to, but not including, 102.
  const int dcha = primer_pixel_desde(r.left + r.width, true), abajo = primer_pixel_desde(r.top + r.height, false);
  const struct {
    const char* nombre;
    sf::Vector2i pixel;
    bool dentro;
  } casos[] = {
      {"la esquina de arriba a la izquierda", {izda, arriba}, true},
      {"justo a su izquierda", {izda - 1, arriba}, false},
      {"justo encima", {izda, arriba - 1}, false},
      {"el último píxel de dentro", {dcha - 1, abajo - 1}, true},
      {"el borde derecho", {dcha, abajo - 1}, false},
      {"el borde de abajo", {dcha - 1, abajo}, false},
  };
  for (const auto& c : casos) {
    EXPECT_EQ(b.contiene_pixel(c.pixel), c.dentro) << c.nombre << " " << testing::PrintToString(c.pixel);
    // The same pixel is tried directly and as the mouse position, so both ways of asking have to
    // agree on the edges.
    raton::POSICION_PRUEBA = c.pixel;
    EXPECT_EQ(b.raton_encima(), c.dentro) << c.nombre;
  }
  b.sprite->visible = false;
  EXPECT_FALSE(b.contiene_pixel({izda, arriba})) << "an invisible button contains nothing";
  b.sprite->visible = true;
}

TEST_F(Barra, Encima_pasa_sus_cuadros_una_vez_y_al_salir_vuelve_al_primero) {
  boton& b = menu();
  // The frames are 18 pixels wide and lie side by side: a sheet 36 wide has two, so the last index
  // is 1.
  const int ultimo = int(texturas::boton_menu.frente.getSize().x / 18) - 1;
  ASSERT_GE(ultimo, 1) << "the menu button's sheet has a lit frame";
  // One step per pass, in order: where the mouse is, a drag, the button enabled, the frame after.
  const struct {
    const char* nombre;
    bool encima, arrastrando, activo;
    // The frame expected after one run(). With two frames, going in gives 1 and stays there; with
    // three it gives 1, then 2, and stays at 2 without wrapping round.
    int cuadro;
  } pasos[] = {
      {"fuera", false, false, true, 0},
      {"encima", true, false, true, std::min(1, ultimo)},
      {"sigue encima", true, false, true, ultimo},
      {"y sigue", true, false, true, ultimo},
      {"sale", false, false, true, 0},
      {"arrastrando encima", true, true, true, 0},
      {"desactivado encima", true, false, false, 0},
      {"activo otra vez", true, false, true, std::min(1, ultimo)},
      {"sale otra vez", false, false, true, 0},
  };
  // No main loop runs here to set the frame time, so it is fixed by hand.
  DELTA_TIME = 1.f / 60.f;  // a frame of the main loop
  for (const auto& p : pasos) {
    raton::POSICION_PRUEBA = pixel_interfaz(p.encima ? centro(b) : sf::Vector2f(5.f, 5.f));
    ARRASTRANDO_SPRITE = p.arrastrando;
    b.activo = p.activo;
    // Each step continues from the frame the one before left, so the rows cannot be reordered.
    // Dragging or disabling the button drops it back to frame 0 even with the mouse on top.
    b.run();
    EXPECT_EQ(b.sprite->get_frame_actual(), p.cuadro) << p.nombre;
  }
  ARRASTRANDO_SPRITE = false;
}

// What the window shows of a button drawn alone on black.
sf::Image dibujado_solo(boton& b) {
  // The black background matters: the expected tint is calculated as drawn over black.
  WINDOW.clear(sf::Color::Black);
  WINDOW.setView(VISTA_INTERFAZ);
  b.dibuja();
  return captura();
}

// For each opaque pixel (x, y) of the first w by h frame of a picture drawn with its top-left
// at the interface point: f(x, y, its colour in the picture, what the window shows there).
template <class F>
void por_cada_opaco(const sf::Image& ventana, sf::Vector2f sitio, const sf::Texture& t, unsigned w, unsigned h, F&& f) {
  const sf::Image hoja = t.copyToImage();
  const sf::Vector2i esquina = WINDOW.mapCoordsToPixel(sitio, VISTA_INTERFAZ);
  // Window pixels for each interface unit, taking the interface as 320 units wide: a window of
  // 1280 gives 4.
  const unsigned escala = WINDOW.getSize().x / 320;
  for (unsigned y = 0; y < h; ++y)
    for (unsigned x = 0; x < w; ++x) {
      const sf::Color c = hoja.getPixel(x, y);
      // A translucent pixel would mix with what lies under it, so its colour on screen could not
      // be compared with the picture.
      if (c.a != 255) continue;
      // Reads the middle of the enlarged pixel, away from its edges: at scale 4, column 3 is read
      // 3 * 4 + 2 = 14 pixels from the corner.
      f(x, y, c, ventana.getPixel(unsigned(esquina.x) + x * escala + escala / 2, unsigned(esquina.y) + y * escala + escala / 2));
    }
}

TEST_F(Barra, Desactivado_el_boton_sin_dibujo_propio_se_ve_gris_y_el_de_un_preso_con_el_suyo) {
  // The menu button has one picture: disabled, it is drawn through the grey tint over black.
  boton& m = menu();
  // The tint must last for the drawing only; if it stayed on the sprite, the button would look
  // grey after being enabled again.
  const sf::Color antes = m.sprite->sprite.getColor();
  m.activo = false;
  const sf::Image gris = dibujado_solo(m);
  m.activo = true;
  EXPECT_EQ(m.sprite->sprite.getColor(), antes) << "the tint is given back";
  int comparados = 0;
  por_cada_opaco(gris, {298.f, 178.5f}, texturas::boton_menu.frente, 18, 18,
                 [&](unsigned x, unsigned y, sf::Color t, sf::Color v) {
                   // Whole-number steps, from left to right: 255 becomes 128 and then 55, and 200
                   // becomes 100 and then 43.
                   const auto tenido = [](sf::Uint8 c) { return sf::Uint8(int(c) * 128 / 255 * 110 / 255); };
                   const sf::Color esperado(tenido(t.r), tenido(t.g), tenido(t.b));
                   // The drawing may round differently from these divisions, so the three channels
                   // together may be off by up to 6.
                   EXPECT_LE(std::abs(v.r - esperado.r) + std::abs(v.g - esperado.g) + std::abs(v.b - esperado.b), 6)
                       << "(" << x << ", " << y << ") " << testing::PrintToString(v) << " for "
                       << testing::PrintToString(esperado);
                   ++comparados;
                 });
  // Guards against a picture with hardly any opaque pixels, for which the comparison would pass
  // without checking anything.
  EXPECT_GT(comparados, 100);

  // A character button shows its off picture instead.
  boton& e = *presos().boton_einstein;
  // Nothing has to be disabled here: einstein is under control from the start, and that alone
  // turns his button off.
  ASSERT_FALSE(e.activo);
  const sf::Image on = texturas::boton_einstein.frente.copyToImage();
  int distintos = 0;
  por_cada_opaco(dibujado_solo(e), {83.f, 175.f}, texturas::boton_einstein_off.frente, 19, 24,
                 [&](unsigned x, unsigned y, sf::Color t, sf::Color v) {
                   // An exact match, since a button with its own off picture gets no tint on top.
                   EXPECT_EQ(v, sf::Color(t.r, t.g, t.b)) << "(" << x << ", " << y << ")";
                   distintos += on.getPixel(x, y) != t;
                 });
  EXPECT_GT(distintos, 50) << "the off picture is not the normal one";
}

TEST_F(Barra, Un_boton_de_preso_pasa_el_control_y_el_del_que_ya_lo_tiene_no_hace_nada) {
  const struct {
    const char* nombre;
    J pulsado;
    J activo;  // under control afterwards
    bool clic_tomado;
  } casos[] = {
      {"melonia", J::melonia, J::melonia, true},
      {"pistacho", J::pistacho, J::pistacho, true},
      {"el de einstein, que ya lo tiene", J::einstein, J::einstein, false},
  };
  for (const auto& c : casos) {
    // The previous case left another character under control, so each one starts again from
    // einstein.
    jugadores::cambio_jugador(J::einstein);
    ASSERT_EQ(jugadores::activo, J::einstein) << c.nombre;
    raton::POSICION_PRUEBA = pixel_interfaz(centro(*presos().de(c.pulsado)));
    CLIC_IZDO = true;
    presos().run();
    EXPECT_EQ(jugadores::activo, c.activo) << c.nombre;
    // A click that changes the character is used up, so nothing else reacts to it; one on the
    // disabled button stays set for whoever reads it next.
    EXPECT_EQ(CLIC_IZDO, !c.clic_tomado) << c.nombre;
    for (const J j : {J::einstein, J::melonia, J::pistacho})
      EXPECT_EQ(presos().de(j)->activo, j != c.activo) << c.nombre << ": only the one under control is disabled";
    CLIC_IZDO = false;
  }
  EXPECT_EQ(presos().de(J::vigilante_tv), nullptr) << "only the three prisoners have buttons";
}

TEST_F(Barra, El_rotulo_de_la_mision_solo_con_el_foco_sin_arrastrar_y_el_raton_encima) {
  int informes = 0;
  // Counting replaces opening the report, and the hook is cleared at the end because it captures a
  // local variable.
  boton_mision_juego::ABRE_INFORME = [&informes] { ++informes; };
  const struct {
    const char* nombre;
    bool foco, arrastrando, encima, clic;
    bool rotulo;
    int informes;
  } casos[] = {
      {"encima", true, false, true, false, true, 0},
      {"sin el foco", false, false, true, false, false, 0},
      {"arrastrando", true, true, true, false, false, 0},
      {"fuera", true, false, false, false, false, 0},
      {"un clic encima", true, false, true, true, false, 1},
      {"un clic fuera", true, false, false, true, false, 0},
      {"un clic arrastrando", true, true, true, true, false, 0},
  };
  for (const auto& c : casos) {
    informes = 0;
    // Set to true beforehand, so the cases that expect no caption prove that run() turns it off
    // and does not merely leave it alone.
    mision().muestra_rotulo = true;
    video::FOCO_PRUEBA = c.foco;
    ARRASTRANDO_SPRITE = c.arrastrando;
    // The first point is the centre of the button, 169 + 9 and 178.5 + 9; the second is 19 units
    // to the left of its edge.
    raton::POSICION_PRUEBA = pixel_interfaz(c.encima ? sf::Vector2f(178.f, 187.5f) : sf::Vector2f(150.f, 187.5f));
    CLIC_IZDO = c.clic;
    mision().run();
    // A click that opens the report also hides the caption, although the mouse is still on the
    // button.
    EXPECT_EQ(mision().muestra_rotulo, c.rotulo) << c.nombre;
    EXPECT_EQ(informes, c.informes) << c.nombre;
    EXPECT_EQ(CLIC_IZDO, c.clic && c.informes == 0) << c.nombre << ": the report takes the click";
  }
  // Its x is that of the button's centre, and its y lies above the button's top edge at 178.5.
  EXPECT_EQ(mision().rotulo.sprite.getPosition(), sf::Vector2f(178.f, 167.f));
  boton_mision_juego::ABRE_INFORME = nullptr;
}

}  // namespace
