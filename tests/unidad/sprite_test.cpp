// The sprite without a window: frames and animation kinds, facings, anchors, feet, hit tests,
// keyboard steps in the walkable mask, walks with their detours, long frames, and the following
// camera.
#include <gtest/gtest.h>

#include <SFML/Graphics/Image.hpp>
#include <SFML/Graphics/RenderTexture.hpp>
#include <cmath>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "motor/colision.hpp"
#include "motor/globales.hpp"
#include "motor/sprite.hpp"
#include "motor/video.hpp"
#include "motor/vistas.hpp"

namespace {

constexpr unsigned LADO = 10;  // every test frame is 10 by 10

// A sheet of n opaque frames side by side; `hueco` leaves the left half of each transparent.
sf::Image lamina(unsigned n, unsigned ancho = LADO, unsigned alto = LADO, bool hueco = false) {
  sf::Image img;
  // The frames lie in one row, so frame k starts at x = k x ancho; the tests rely on this when
  // they read the left edge of the texture rectangle.
  img.create(n * ancho, alto, sf::Color::White);
  if (hueco)
    for (unsigned x = 0; x < n * ancho; ++x)
      for (unsigned y = 0; y < alto; ++y)
        if (x % ancho < ancho / 2) img.setPixel(x, y, sf::Color::Transparent);
  return img;
}

// The texture and its bitmask are made together, since the pixel hit tests need the mask. A failed
// ASSERT leaves this helper and not the calling test, so the test goes on with the failure
// recorded.
void carga(sf::Texture& t, const sf::Image& img) { ASSERT_TRUE(Collision::createTextureAndBitmask(t, img)); }

// A character's set: one-frame standing pictures, four-frame walks, a two-frame climb.
std::unique_ptr<struct_textura> juego_personaje(bool con_trepar = true, bool con_abajo = true) {
  // The caller owns the set and must keep it alive while a sprite uses it: the sprites show these
  // very textures, as the address comparisons below demand.
  auto t = std::make_unique<struct_textura>();
  for (sf::Texture* s : {&t->frente, &t->espalda, &t->vista_dcha, &t->vista_izda}) carga(*s, lamina(1));
  for (sf::Texture* s : {&t->dcha, &t->izda, &t->arriba}) carga(*s, lamina(4));
  // Without this sheet the slot holds an empty texture, which is how the tests stand for a missing
  // picture; the climb below works the same way.
  if (con_abajo) carga(t->abajo, lamina(4));
  if (con_trepar) carga(t->trepar, lamina(2));
  t->ancho_cuadro = t->alto_cuadro = float(LADO);
  return t;
}

// A single picture (or sheet) in the front slot.
std::unique_ptr<struct_textura> juego_simple(const sf::Image& img, float ancho = float(LADO),
                                             float alto = float(LADO)) {
  auto t = std::make_unique<struct_textura>();
  // The other slots stay empty, so a sprite of this set has just the front picture to show.
  carga(t->frente, img);
  t->ancho_cuadro = ancho;
  t->alto_cuadro = alto;
  return t;
}

// With frames 10 px wide, a left edge of 30 means frame 3 is on show.
int izquierda_de(const sprite_plus& s) { return s.sprite.getTextureRect().left; }

// The sprite reads the frame time, the view and the walkable mask from globals, so the fixture
// sets them around each test. The tests then build their sprites on the shared character set or on
// small sets of their own.
class Sprite : public ::testing::Test {
 protected:
  // With no time elapsed, nothing moves until a test sets its own frame length. The 320 by 200
  // view at the origin is what the anchor coordinates and the camera's half sizes are computed
  // from.
  void SetUp() override {
    DELTA_TIME = 0.f;
    VISTA_JUEGO = sf::View(sf::FloatRect(0.f, 0.f, 320.f, 200.f));
  }
  void TearDown() override {
    DELTA_TIME = 0.f;
    // An SFML sprite keeps a pointer to its texture, and textura_camino dies with the fixture.
    // Replacing the global sprite here keeps it from pointing at a destroyed texture in the next
    // test.
    SPRITE_CAMINO = sf::Sprite();
  }
  // The walkable mask: a 400 by 300 world, walkable only inside the given rectangles, less
  // the holes.
  void pon_camino(const std::vector<sf::IntRect>& transitables, const std::vector<sf::IntRect>& huecos = {}) {
    sf::Image img;
    img.create(400, 300, sf::Color::Transparent);
    // Rectangles are half open, and they must lie inside the 400 by 300 image because setPixel
    // does not check its coordinates.
    const auto pinta = [&img](const std::vector<sf::IntRect>& rects, sf::Color c) {
      for (const sf::IntRect& r : rects)
        for (int x = r.left; x < r.left + r.width; ++x)
          for (int y = r.top; y < r.top + r.height; ++y) img.setPixel(unsigned(x), unsigned(y), c);
    };
    // The order matters: holes are painted second so that they cut through the walkable ground;
    // the other way round the ground would cover them.
    pinta(transitables, sf::Color::Green);
    pinta(huecos, sf::Color::Transparent);
    carga(textura_camino, img);
    // The true resets the texture rectangle to the whole new image; with it the mask covers the
    // world from (0, 0), one pixel per world unit.
    SPRITE_CAMINO.setTexture(textura_camino, true);
    SPRITE_CAMINO.setPosition(0.f, 0.f);
  }
  // A walker of the character set at (x, y), origin at its centre, speed 200.
  std::unique_ptr<sprite_plus> caminante(float x = 50.f, float y = 50.f) {
    // A new walker stands facing the viewer, with direccion 4 and pose 0. Its box is 10 by 10
    // around its position, so at (50, 50) the feet are at y 55.
    auto s = std::make_unique<sprite_plus>(*personaje);
    s->set_posicion(x, y);
    return s;
  }

  // Declared as a member so that it outlives the walkers, which are local to each test and point
  // into it.
  std::unique_ptr<struct_textura> personaje = juego_personaje();
  sf::Texture textura_camino;
};

// --- Frames and animation kinds ------------------------------------------------------------------

struct caso_animacion {
  const char* nombre;
  // The codes, as the table below shows them: 0 still, 1 once, 2 for a duration, 3 loop, 4 back
  // and forth, 5 once and back to the first frame, 6 in reverse.
  int modo;
  unsigned cuadros;
  unsigned inicial;
  // The wait between frame changes. Modes 1 and 6 need the accumulated time to exceed it, whereas
  // modes 3 and 4 change as soon as it is equal.
  float periodo;
  float dt;
  std::vector<int> esperados;  // the frame shown after each run()
  // From this run on the flag has to stay set, and before it it must be clear, so the value marks
  // the first run and not a single pulse.
  int termina_en;              // the run() after which animacion_terminada is first set; -1 never
  // An optional order of frames to show instead of 0, 1, 2 and so on; a frame may appear several
  // times to be held longer.
  std::vector<unsigned> poses = {};
  // It matters to the case with mode 2: at 0.25 s a run, 0.5 s is reached in the second run but
  // passed in the third, where the flag goes up.
  float duracion = 1.f;
};

// In the first case the timer reads 0.05 after one run and 0.10 after two, which exceeds 0.09, so
// the frame changes every second run. Frame 3 appears in run 5, and the end is noticed in run 7,
// when a further change falls due and no frame is left.
TEST_F(Sprite, Cada_tipo_de_animacion_avanza_sus_cuadros) {
  const std::vector<caso_animacion> casos = {
      {"una vez: cambia cuando el tiempo supera el periodo", 1, 4, 0, 0.09f, 0.05f, {0, 1, 1, 2, 2, 3, 3, 3}, 7},
      {"una vez: igualar el periodo no basta", 1, 4, 0, 0.25f, 0.25f, {0, 1, 1, 2}, -1},
      {"una vez con un solo cuadro nunca termina", 1, 1, 0, 0.f, 0.25f, {-1, -1, -1}, -1},
      {"bucle: igualar el periodo basta", 3, 3, 0, 0.25f, 0.25f, {1, 2, 0, 1}, -1},
      {"bucle con secuencia de poses", 3, 4, 0, 0.f, 0.01f, {2, 3, 3, 3, 2, 0, 2}, -1, {0, 2, 3, 3, 3, 2}},
      {"al revés: termina al hallar el primer cuadro", 6, 4, 3, 0.25f, 0.25f, {3, 2, 2, 1, 1, 0, 0, 0}, 7},
      {"rebote: ida y vuelta", 4, 3, 0, 0.25f, 0.25f, {1, 2, 1, 0, 1}, -1},
      {"por duración: termina al pasarla", 2, 3, 0, 0.f, 0.25f, {1, 2, 2, 0}, 2, {}, 0.5f},
      {"una vez y vuelta al primero", 5, 2, 0, 0.f, 0.25f, {1, 1, 0, 0}, 1},
      {"sin animación", 0, 3, 1, 0.f, 0.25f, {1, 1}, -1},
  };
  for (const caso_animacion& c : casos) {
    SCOPED_TRACE(c.nombre);
    const auto juego = juego_simple(lamina(c.cuadros));
    juego->poses = c.poses;
    sprite_plus s(*juego);
    s.modo_animacion = c.modo;
    s.periodo_frame = c.periodo;
    s.duracion = c.duracion;
    s.set_frame_inicial(c.inicial);
    DELTA_TIME = c.dt;
    for (std::size_t i = 0; i < c.esperados.size(); ++i) {
      // One call stands for one game frame: it adds DELTA_TIME to the timer and changes the
      // picture at most once in these cases.
      s.run();
      EXPECT_EQ(s.get_frame_actual(), c.esperados[i]) << "tras la pasada " << i;
      EXPECT_EQ(s.animacion_terminada, c.termina_en >= 0 && int(i) >= c.termina_en) << "tras la pasada " << i;
    }
  }
}

TEST_F(Sprite, Un_cuadro_fuera_de_la_lamina_cuenta_como_el_ultimo) {
  const auto juego = juego_simple(lamina(4));
  sprite_plus s(*juego);
  // The starting frame is not clamped when it is set: 7 x 10 = 70 lies beyond the 40 px sheet, and
  // the rectangle keeps that value until a frame is computed.
  s.set_frame_inicial(7);
  EXPECT_EQ(izquierda_de(s), 70);
  // Without wrapping, standing on the last frame returns true and moves nothing. With wrapping it
  // also returns true, and the picture goes back to frame 0.
  EXPECT_TRUE(s.calcula_frame(false));
  EXPECT_EQ(izquierda_de(s), 70);
  EXPECT_TRUE(s.calcula_frame(true));
  EXPECT_EQ(s.get_frame_actual(), 0);
  s.set_frame_final();
  EXPECT_EQ(s.get_frame_actual(), 3);
}

TEST_F(Sprite, Un_tamano_de_cuadro_invalido_no_mueve_nada) {
  const auto juego = juego_simple(lamina(4));
  // Frame widths that cannot divide the 40 px sheet: none, less than a pixel, wider than the
  // sheet, and two that are not finite numbers.
  for (const float ancho : {0.f, 0.5f, 41.f, std::numeric_limits<float>::quiet_NaN(),
                            std::numeric_limits<float>::infinity()}) {
    SCOPED_TRACE(ancho);
    sprite_plus s(*juego);
    s.set_frame_inicial(1);
    // The width is spoiled after frame 1 was chosen, so the rectangle holds a good left edge of 10
    // that the failed calls must leave alone.
    s.ancho_cuadro = ancho;
    EXPECT_FALSE(s.calcula_frame(true));
    EXPECT_FALSE(s.calcula_frame_reversa());
    // With an unusable width there is no frame number to give, and -1 says so.
    EXPECT_EQ(s.get_frame_actual(), -1);
    EXPECT_EQ(izquierda_de(s), 10);
  }
}

TEST_F(Sprite, Un_cambio_de_cuadro_que_toca_un_obstaculo_se_deshace) {
  // Every frame shares one box, so an obstacle that overlaps it blocks every change.
  const auto juego = juego_simple(lamina(4));
  // The boxes are 10 px wide and their centres 5 px apart, so they overlap by half in each frame.
  sprite_plus s(*juego), obstaculo(*juego);
  s.set_posicion(50.f, 50.f);
  obstaculo.set_posicion(55.f, 50.f);
  s.inserta_obstaculo(&obstaculo);
  // The result is false both when the change is undone and when it succeeds before the last frame,
  // so the frame number is what tells them apart.
  EXPECT_FALSE(s.calcula_frame(true));
  EXPECT_EQ(s.get_frame_actual(), 0);
  obstaculo.visible = false;  // a hidden obstacle never blocks
  EXPECT_FALSE(s.calcula_frame(true));
  EXPECT_EQ(s.get_frame_actual(), 1);
}

// --- Textures by facing ------------------------------------------------------------------------------

TEST_F(Sprite, Una_textura_nueva_empieza_en_su_primer_cuadro) {
  auto s = caminante();
  EXPECT_EQ(s->sprite.getTexture(), &personaje->frente);
  ASSERT_TRUE(s->set_vista_derecha());
  // Moving off frame 0 first makes the reset visible: the next picture must start at its left edge
  // and not at 20.
  s->set_frame_inicial(2);
  EXPECT_TRUE(s->set_vista_izquierda());
  EXPECT_EQ(s->sprite.getTexture(), &personaje->izda);
  EXPECT_EQ(s->sprite.getTextureRect(), sf::IntRect(0, 0, 10, 10));
  EXPECT_EQ(s->pose, 3);
  EXPECT_EQ(s->direccion, 0);

  // Another set re-picks by the facing; a missing picture is refused and the old one stays.
  const auto sin_abajo = juego_personaje(true, false);
  // Changing the set keeps the facing, so the sprite, still facing left, takes the left walk of
  // the new set.
  s->set_texturas(*sin_abajo);
  EXPECT_EQ(s->sprite.getTexture(), &sin_abajo->izda);
  s->set_frame_inicial(1);
  // Writing the facing directly changes no picture, so the sprite now asks for a downward walk
  // this set lacks. The refusal must keep both the left walk and its frame 1.
  s->direccion = 3;
  EXPECT_FALSE(s->actualiza_textura());
  EXPECT_EQ(s->sprite.getTexture(), &sin_abajo->izda);
  EXPECT_EQ(izquierda_de(*s), 10);
  // Back in the original set the facing is still 3, and this time the downward picture exists, so
  // it is taken.
  s->reset_texturas();
  EXPECT_EQ(s->texturas_actuales, personaje.get());
  EXPECT_EQ(s->sprite.getTexture(), &personaje->abajo);
}

TEST_F(Sprite, Trepando_se_ve_la_escalada_y_su_cuadro_sigue) {
  auto s = caminante();
  s->set_trepando(true);
  EXPECT_EQ(s->sprite.getTexture(), &personaje->trepar);
  // The climb has two frames. Being on the second one lets the next lines show that asking for the
  // same picture again does not restart it.
  s->calcula_frame(true);
  EXPECT_EQ(s->get_frame_actual(), 1);
  EXPECT_TRUE(s->set_vista_derecha()) << "any picture asked for while climbing is the climb";
  EXPECT_EQ(s->sprite.getTexture(), &personaje->trepar);
  EXPECT_EQ(s->get_frame_actual(), 1);
  // A made-up timer value serves as a witness: a repeated call that did its work again would set
  // it to zero.
  s->tiempo_frame = 0.5f;
  s->set_trepando(true);
  EXPECT_EQ(s->tiempo_frame, 0.5f) << "the same value does nothing";
  // Leaving the climb picks the picture from the facing, which the earlier request for the right
  // had set although the climb was being shown.
  s->set_trepando(false);
  EXPECT_EQ(s->sprite.getTexture(), &personaje->dcha);
  EXPECT_EQ(s->tiempo_frame, 0.f);

  const auto sin_trepar = juego_personaje(false);
  sprite_plus pozo(*sin_trepar);
  pozo.set_textura_trepar_zona_10(true);
  EXPECT_EQ(pozo.sprite.getTexture(), &sin_trepar->espalda) << "no climb: the back picture";
}

// --- Anchors, feet and centring ----------------------------------------------------------------------

TEST_F(Sprite, Los_anclajes_colocan_la_caja_en_la_pantalla) {
  struct caso {
    posicion_ventana anclaje;
    // A pointer to the named method, so that each row checks the enumerated anchor and its own
    // method against one expected point.
    void (sprite_plus::*operacion)();
    sf::Vector2f esperada;
  };
  const caso casos[] = {
      {posicion_ventana::centro, &sprite_plus::set_centro, {160, 100}},
      {posicion_ventana::centro_derecha, &sprite_plus::set_centro_derecha, {310, 100}},
      {posicion_ventana::centro_izquierda, &sprite_plus::set_centro_izquierda, {10, 100}},
      {posicion_ventana::centro_abajo, &sprite_plus::set_centro_abajo, {160, 195}},
      {posicion_ventana::derecha_abajo, &sprite_plus::set_derecha_abajo, {310, 195}},
      {posicion_ventana::izquierda_abajo, &sprite_plus::set_izquierda_abajo, {10, 195}},
      {posicion_ventana::centro_arriba, &sprite_plus::set_centro_arriba, {160, 5}},
      {posicion_ventana::derecha_arriba, &sprite_plus::set_derecha_arriba, {310, 5}},
      {posicion_ventana::izquierda_arriba, &sprite_plus::set_izquierda_arriba, {10, 5}},
  };
  // A box wider than it is tall tells the axes apart. Centred on its origin in the 320 by 200
  // view, its right anchor is 320 - 10 = 310 and its bottom one 200 - 5 = 195.
  const auto juego = juego_simple(lamina(1, 20, 10), 20.f, 10.f);
  for (const caso& c : casos) {
    SCOPED_TRACE(int(c.anclaje));
    sprite_plus por_valor(*juego), por_nombre(*juego);
    por_valor.set_posicion(c.anclaje);
    (por_nombre.*c.operacion)();
    EXPECT_EQ(por_valor.get_posicion(), c.esperada);
    EXPECT_EQ(por_nombre.get_posicion(), c.esperada);
  }
  sprite_plus doble(*juego);
  // At double size the box is 40 by 20, so its centre needs 20 px from the right edge and 10 from
  // the bottom.
  doble.set_escala(2.f);
  doble.set_derecha_abajo();
  EXPECT_EQ(doble.get_posicion(), sf::Vector2f(300, 190)) << "the global size counts";
  doble.set_posicion(static_cast<posicion_ventana>(9));
  EXPECT_EQ(doble.get_posicion(), sf::Vector2f(300, 190)) << "an unknown anchor does nothing";
}

// The foot point is the middle of the box's lower edge, so it depends on the origin and the size.
// The position stays at (50, 50) throughout, and the answer alone changes.
TEST_F(Sprite, El_pie_es_el_borde_inferior_de_la_caja) {
  auto s = caminante(50.f, 50.f);
  EXPECT_EQ(s->pie_y(), 55.f);
  EXPECT_EQ(s->pie(), sf::Vector2f(50.f, 55.f));
  s->set_origen_pie();
  EXPECT_EQ(s->pie_y(), 50.f) << "with the origin at the feet the position is the foot point";
  // Scaling happens around the origin: with the origin at the feet they stay where they are and
  // the box grows upwards.
  s->set_escala(2.f);
  EXPECT_EQ(s->pie(), sf::Vector2f(50.f, 50.f));
  s->set_origen_centro();
  // Centred and doubled, the box reaches 10 px below the position.
  EXPECT_EQ(s->pie_y(), 60.f);
  s->set_origen_0();
  // With the origin at the corner the 20 px box runs from 50 to 70, so its middle is at x 60 and
  // its lower edge at y 70.
  EXPECT_EQ(s->pie(), sf::Vector2f(60.f, 70.f));
}

TEST_F(Sprite, Centrado_sobre_otro_y_cuatro_pixeles_mas_arriba) {
  const auto ancho = juego_simple(lamina(1, 20, 10), 20.f, 10.f);
  sprite_plus otro(*ancho);
  otro.set_origen_0();
  otro.set_posicion(100.f, 100.f);
  auto s = caminante();
  s->set_origen_0();
  // The walker is 10 px wide and the other 20, so it goes in by (20 - 10) / 2 = 5; the height is
  // the other's 100 less the four pixels.
  EXPECT_EQ(s->get_posicion_centro_de(&otro), sf::Vector2f(105.f, 96.f));
  // A null partner leaves the position as it was.
  s->set_posicion_centro_de(nullptr);
  EXPECT_EQ(s->get_posicion(), sf::Vector2f(50.f, 50.f));
}

// --- Hit tests by box and by pixel -------------------------------------------------------------------

TEST_F(Sprite, Choques_por_caja_y_por_pixel) {
  struct caso {
    const char* nombre;
    sf::Vector2f otro_en;
    // Placed at x 5, the other shares just its columns 0 to 4 with the first sprite, and those are
    // the transparent ones: the boxes meet but no opaque pixels do.
    bool otro_hueco;  // the other's left half is transparent
    bool otro_visible;
    bool por_caja, por_pixel;
  };
  const caso casos[] = {
      {"solapan en pixeles opacos", {5, 5}, false, true, true, true},
      {"solo se tocan", {10, 0}, false, true, false, false},
      {"solapan solo en pixeles transparentes del otro", {5, 0}, true, true, true, false},
      {"el otro está oculto", {5, 5}, false, false, false, false},
  };
  const auto lleno = juego_simple(lamina(1));
  const auto hueco = juego_simple(lamina(1, LADO, LADO, true));
  for (const caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    sprite_plus a(*lleno), b(c.otro_hueco ? *hueco : *lleno);
    // With both origins at the corner, the position of b is directly its offset from a. An offset
    // of 10 makes the edges meet without sharing a pixel, which is no hit.
    a.set_origen_0();
    b.set_origen_0();
    b.set_posicion(c.otro_en);
    b.visible = c.otro_visible;
    EXPECT_EQ(a.colisiona_con(&b), c.por_caja);
    EXPECT_EQ(a.choca(&b), c.por_pixel);
  }
  sprite_plus a(*lleno);
  EXPECT_FALSE(a.colisiona_con(nullptr));
  EXPECT_FALSE(a.choca(nullptr));
}

// --- Keyboard steps ------------------------------------------------------------------------------------

TEST_F(Sprite, Un_paso_avanza_velocidad_por_delta_time_y_encara) {
  // At the walker's speed of 200, 0.05 s moves it 10 px, 0.025 s moves it 5 and 0.01 s moves it 2.
  struct caso {
    bool (sprite_plus::*paso)();
    float dt;
    sf::Vector2f desplazamiento;
    // The two codes are different: direccion counts left 0, right 1, up 2, down 3 and standing 4,
    // while pose counts front 0, back 1, right 2 and left 3.
    int direccion, pose;
    sf::Texture struct_textura::*andando;
  };
  const caso casos[] = {
      {&sprite_plus::izquierda, 0.05f, {-10, 0}, 0, 3, &struct_textura::izda},
      {&sprite_plus::derecha, 0.01f, {2, 0}, 1, 2, &struct_textura::dcha},
      {&sprite_plus::arriba, 0.05f, {0, -10}, 2, 1, &struct_textura::arriba},
      {&sprite_plus::abajo, 0.025f, {0, 5}, 3, 0, &struct_textura::abajo},
  };
  pon_camino({{0, 0, 400, 300}});
  for (const caso& c : casos) {
    SCOPED_TRACE(c.direccion);
    auto s = caminante(100.f, 100.f);
    DELTA_TIME = c.dt;
    ASSERT_TRUE((s.get()->*c.paso)());
    EXPECT_NEAR(s->get_x(), 100.f + c.desplazamiento.x, 1e-4);
    EXPECT_NEAR(s->get_y(), 100.f + c.desplazamiento.y, 1e-4);
    EXPECT_EQ(s->direccion, c.direccion);
    EXPECT_EQ(s->pose, c.pose);
    EXPECT_EQ(s->sprite.getTexture(), &(personaje.get()->*c.andando));
    // Moving also advances the animation. With a zero period the first step already goes from
    // frame 0 to frame 1.
    EXPECT_EQ(s->get_frame_actual(), 1) << "the walk animates (period 0)";
  }
}

// A refused step has to restore everything it touched, since it turns the walker and changes its
// picture while trying. Position, facing, pose, picture, rectangle and timer are compared with
// their values from before.
TEST_F(Sprite, Un_paso_rechazado_se_deshace_entero_giro_incluido) {
  struct caso {
    const char* nombre;
    std::vector<sf::IntRect> transitables;
    bool con_obstaculo;
    bool limite_cerca;
  };
  // The mask and the obstacle refuse the step's first pixel already.
  const caso casos[] = {
      {"los pies caerían fuera del camino", {{100, 100, 6, 10}}, false, false},
      {"pasaría el límite (no se acerca a él)", {{0, 0, 400, 300}}, false, true},
      {"tocaría un obstáculo", {{0, 0, 400, 300}}, true, false},
  };
  for (const caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    pon_camino(c.transitables);
    auto s = caminante(100.f, 100.f);  // feet at (100, 105), facing the viewer
    sprite_plus obstaculo(*personaje);
    // Its box ends at x 95, exactly where the walker's begins: they are only touching, and one
    // pixel to the left makes them overlap.
    obstaculo.set_posicion(90.f, 100.f);
    if (c.con_obstaculo) s->inserta_obstaculo(&obstaculo);
    // The 10 px step would end at 90, past the limit of 99. The whole step is refused, without
    // using the one pixel that was free.
    if (c.limite_cerca) s->limite_min_x = 99.f;
    // A non-zero timer shows that the refused step does not add its own time to it.
    s->tiempo_frame = 0.03f;
    DELTA_TIME = 0.05f;  // 10 pixels
    EXPECT_FALSE(s->izquierda());
    EXPECT_EQ(s->get_posicion(), sf::Vector2f(100.f, 100.f));
    EXPECT_EQ(s->direccion, 4);
    EXPECT_EQ(s->pose, 0);
    EXPECT_EQ(s->sprite.getTexture(), &personaje->frente);
    EXPECT_EQ(s->sprite.getTextureRect(), sf::IntRect(0, 0, 10, 10));
    EXPECT_EQ(s->tiempo_frame, 0.03f);
  }
}

TEST_F(Sprite, Sin_camino_activo_la_mascara_no_frena) {
  // A mask without walkable ground refuses the first step; turning usa_camino off lets the same
  // step go its full 10 px.
  pon_camino({});
  auto s = caminante(100.f, 100.f);
  DELTA_TIME = 0.05f;
  EXPECT_FALSE(s->derecha());
  s->usa_camino = false;
  EXPECT_TRUE(s->derecha());
  EXPECT_EQ(s->get_x(), 110.f);
}

TEST_F(Sprite, Bajar_sin_dibujo_de_bajada_mueve_sin_animar) {
  const auto sin_abajo = juego_personaje(true, false);
  sprite_plus s(*sin_abajo);
  s.usa_camino = false;
  s.set_posicion(100.f, 100.f);
  s.set_vista_derecha();
  // Frame 2 of the right walk is the witness here: it must remain although the walker moves down.
  s.set_frame_inicial(2);
  DELTA_TIME = 0.05f;
  ASSERT_TRUE(s.abajo());
  EXPECT_EQ(s.get_y(), 110.f);
  EXPECT_EQ(s.direccion, 3);
  EXPECT_EQ(s.pose, 2) << "the down picture failed, so the pose stays";
  EXPECT_EQ(s.sprite.getTexture(), &sin_abajo->dcha);
  EXPECT_EQ(s.get_frame_actual(), 2);
}

TEST_F(Sprite, Con_gravedad_no_se_sube) {
  auto s = caminante();
  s->usa_camino = false;
  s->gravedad = true;
  DELTA_TIME = 0.05f;
  // Gravity refuses the step upwards before the walker turns, or undoes the turn, so it still
  // stands facing the viewer.
  EXPECT_FALSE(s->arriba());
  EXPECT_EQ(s->direccion, 4);
}

// Records which walkable test asks first.
struct espia : sprite_plus {
  using sprite_plus::sprite_plus;
  bool fuera_de_camino() const override {
    diario.push_back("camino");
    return sin_camino;
  }
  bool choca_con_obstaculos(sprite_plus**) const override {
    diario.push_back("obstáculos");
    return con_obstaculo;
  }
  // Mutable because the checks are const and still have to write to it.
  mutable std::vector<std::string> diario;
  bool sin_camino = false, con_obstaculo = false;
};

// Whichever check refuses first ends the questions, so the order shows in the length of the log: a
// step off the path never asks about obstacles, and a walk against an obstacle never asks about
// the path.
TEST_F(Sprite, El_paso_mira_el_camino_antes_y_la_caminata_los_obstaculos) {
  using diario = std::vector<std::string>;
  struct caso {
    const char* nombre;
    bool caminata, fuera, choca;
    diario esperado;
  };
  const caso casos[] = {
      {"paso libre", false, false, false, {"camino", "obstáculos"}},
      {"paso fuera del camino", false, true, false, {"camino"}},
      {"caminata libre", true, false, false, {"obstáculos", "camino"}},
      {"caminata contra un obstáculo", true, false, true, {"obstáculos"}},
  };
  for (const caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    espia s(*personaje);
    s.set_posicion(100.f, 100.f);
    s.periodo_frame = 100.f;  // no frame change, which would ask for obstacles too
    s.sin_camino = c.fuera;
    s.con_obstaculo = c.choca;
    DELTA_TIME = 0.004f;  // under a pixel: each test is asked once
    if (c.caminata) {
      // Setting the target only prepares the walk; the following call carries out one frame of it,
      // and that is when the checks are made.
      s.muevo({200.f, 100.f});
      s.muevo_a_xy();
    } else {
      s.derecha();
    }
    EXPECT_EQ(s.diario, c.esperado);
  }
}

// --- Walks to a point ------------------------------------------------------------------------------------

TEST_F(Sprite, La_caminata_encara_por_el_eje_dominante_y_el_empate_es_horizontal) {
  struct caso {
    sf::Vector2f tramo;
    int direccion, pose;
    sf::Texture struct_textura::*dibujo;
  };
  const caso casos[] = {
      {{100, 3}, 1, 2, &struct_textura::dcha},
      {{3, 3}, 1, 2, &struct_textura::dcha},
      {{-3, -3}, 0, 3, &struct_textura::izda},
      {{3, -50}, 2, 1, &struct_textura::arriba},
      {{-2, 40}, 3, 0, &struct_textura::abajo},
      {{0.05f, 0.08f}, 4, 0, &struct_textura::frente},  // too short to turn
  };
  DELTA_TIME = 0.0001f;  // 0.02 pixels: no leg ends in one frame
  for (const caso& c : casos) {
    SCOPED_TRACE(::testing::Message() << c.tramo.x << ", " << c.tramo.y);
    auto s = caminante(100.f, 100.f);
    s->usa_camino = false;
    s->muevo(s->get_posicion() + c.tramo);
    s->muevo_a_xy();
    ASSERT_TRUE(s->moviendo_a_xy);
    EXPECT_EQ(s->direccion, c.direccion);
    EXPECT_EQ(s->pose, c.pose);
    EXPECT_EQ(s->sprite.getTexture(), &(personaje.get()->*c.dibujo));
  }
  // The pose follows the leg even when its walking picture is missing.
  const auto sin_abajo = juego_personaje(true, false);
  sprite_plus s(*sin_abajo);
  s.usa_camino = false;
  s.set_vista_derecha();
  s.muevo(s.get_posicion() + sf::Vector2f(0.f, 40.f));
  s.muevo_a_xy();
  EXPECT_EQ(s.direccion, 3);
  EXPECT_EQ(s.pose, 0);
  EXPECT_EQ(s.sprite.getTexture(), &sin_abajo->dcha);
}

// Arrival accepts a progress a shade under 1 and then places the walker exactly on the target, so
// rounding cannot leave it walking. Over 100 px, 0.499975 s at speed 200 covers 99.995 and
// arrives; 0.4999 s covers 99.98 and does not.
TEST_F(Sprite, La_caminata_llega_exacta_al_final_del_tramo) {
  struct caso {
    const char* nombre;
    sf::Vector2f destino;
    float dt;
    bool llega;
    sf::Vector2f posicion;
  };
  const caso casos[] = {
      {"progreso 0.99995 cuenta como llegada", {200, 100}, 0.499975f, true, {200, 100}},
      {"progreso 0.9998 aún camina", {200, 100}, 0.4999f, false, {199.98f, 100}},
      {"a su propio sitio llega sin moverse", {100, 100}, 0.01f, true, {100, 100}},
  };
  for (const caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    auto s = caminante(100.f, 100.f);
    s->usa_camino = false;
    // The target must be set before the walk runs, since it fixes the leg that progreso measures.
    s->muevo(c.destino);
    DELTA_TIME = c.dt;
    s->muevo_a_xy();
    // The two flags go together: both drop on arrival and both hold while there is way to go.
    EXPECT_EQ(s->moviendo_a_xy, !c.llega);
    EXPECT_EQ(s->moviendose, !c.llega);
    if (c.llega) {
      EXPECT_EQ(s->get_posicion(), c.posicion);
      EXPECT_EQ(s->direccion, 4);
      // Progress returns to zero on arrival, ready for the next leg.
      EXPECT_EQ(s->progreso, 0.f);
    } else {
      EXPECT_NEAR(s->get_x(), c.posicion.x, 1e-3);
      EXPECT_NEAR(s->get_y(), c.posicion.y, 1e-3);
    }
  }
  // A whole walk in small frames stops exactly on the target, standing in its last facing.
  auto s = caminante(100.f, 100.f);
  s->usa_camino = false;
  s->muevo({173.3f, 91.7f});
  DELTA_TIME = 0.016f;
  // The leg is about 73.8 px and each frame covers 3.2, so some 24 frames are enough; the limit of
  // 100 only keeps a walk that never ends from hanging the test.
  for (int i = 0; i < 100 && s->moviendo_a_xy; ++i) s->muevo_a_xy();
  EXPECT_FALSE(s->moviendo_a_xy);
  EXPECT_EQ(s->get_posicion(), sf::Vector2f(173.3f, 91.7f));
  EXPECT_EQ(s->sprite.getTexture(), &personaje->vista_dcha);
  EXPECT_EQ(s->pose, 2);
}

// A blocked walk tries the horizontal leg to the target's x, then the vertical one to the target's
// y, and stops if neither is open. A detour that finishes ends the walk there: it does not turn
// towards the original target again.
TEST_F(Sprite, Bloqueada_la_caminata_prueba_en_horizontal_luego_en_vertical_luego_se_para) {
  struct caso {
    const char* nombre;
    std::vector<sf::IntRect> transitables;  // none: the mask is off and an obstacle blocks
    sf::Vector2f final;
    bool desvio_h, desvio_v;  // the leg it ended on (arrival leaves the flags as they were)
  };
  // The walker starts at (50.5, 50.5) with its feet at (50.5, 55.5) and heads for (150, 150).
  // Half a pixel off the grid, so the walk's first pixel already reaches the next column and
  // row of the mask and of the boxes, and each case is blocked there.
  const caso casos[] = {
      {"un obstáculo: a la altura de salida hasta la x del destino", {}, {150, 50.5f}, true, false},
      {"solo una franja: horizontal hasta la x del destino", {{0, 50, 400, 6}}, {150, 50.5f}, true, false},
      {"solo una columna: vertical hasta la y del destino", {{45, 0, 6, 300}}, {50.5f, 150}, false, true},
      {"solo donde está: se para allí", {{45, 50, 6, 6}}, {50.5f, 50.5f}, false, false},
  };
  for (const caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    pon_camino(c.transitables);
    auto s = caminante(50.5f, 50.5f);
    sprite_plus obstaculo(*personaje);
    obstaculo.set_posicion(60.f, 60.f);
    // An empty list means that the mask is switched off, so the obstacle is the one thing able to
    // block this case.
    if (c.transitables.empty()) {
      s->usa_camino = false;
      s->inserta_obstaculo(&obstaculo);
    }
    s->muevo({150.f, 150.f});
    DELTA_TIME = 0.05f;
    s->muevo_a_xy();
    // The frame that finds the way closed is spent on choosing the detour; movement begins with
    // the next one.
    EXPECT_EQ(s->get_posicion(), sf::Vector2f(50.5f, 50.5f)) << "a blocked frame moves nothing";
    for (int i = 0; i < 100 && s->moviendo_a_xy; ++i) s->muevo_a_xy();
    EXPECT_FALSE(s->moviendo_a_xy);
    EXPECT_FALSE(s->moviendose);
    EXPECT_EQ(s->desvio_h, c.desvio_h);
    EXPECT_EQ(s->desvio_v, c.desvio_v);
    EXPECT_EQ(s->get_posicion(), c.final);
    EXPECT_EQ(s->direccion, 4);
    // The detours change the leg being walked but not the target first asked for, which stays
    // available.
    EXPECT_EQ(s->destino_final, sf::Vector2f(150.f, 150.f));
  }
}

TEST_F(Sprite, Cancelar_la_caminata_la_deja_donde_esta_mirando_hacia_alli) {
  auto s = caminante(100.f, 100.f);
  s->usa_camino = false;
  s->muevo({200.f, 100.f});
  DELTA_TIME = 0.05f;
  s->muevo_a_xy();
  // Clearing the flag cancels the walk: the next call must neither move the sprite nor switch it
  // to a standing picture, so it stays at 110 with its walking picture and its facing.
  s->moviendo_a_xy = false;
  s->muevo_a_xy();
  EXPECT_EQ(s->get_posicion(), sf::Vector2f(110.f, 100.f));
  EXPECT_EQ(s->direccion, 1);
  EXPECT_EQ(s->sprite.getTexture(), &personaje->dcha);
}

TEST_F(Sprite, Al_pararse_toma_el_dibujo_de_pie_salvo_si_tocaria_un_obstaculo) {
  struct caso {
    int direccion;
    sf::Texture struct_textura::*de_pie;
    int pose;
  };
  const caso casos[] = {{0, &struct_textura::vista_izda, 3},
                        {1, &struct_textura::vista_dcha, 2},
                        {2, &struct_textura::espalda, 1},
                        {3, &struct_textura::frente, 0}};
  for (const caso& c : casos) {
    SCOPED_TRACE(c.direccion);
    auto s = caminante();
    s->direccion = c.direccion;
    // Stopping also ends a climb, whatever the facing was, so the flag is set beforehand to see it
    // fall.
    s->trepando = true;
    s->actualizo_a_parado();
    EXPECT_EQ(s->sprite.getTexture(), &(personaje.get()->*c.de_pie));
    EXPECT_EQ(s->pose, c.pose);
    EXPECT_EQ(s->direccion, 4);
    EXPECT_FALSE(s->trepando);
  }
  auto s = caminante();
  sprite_plus obstaculo(*personaje);
  // The boxes already overlap by 5 px, so the standing picture would touch the obstacle and is
  // refused. The walker keeps its walking picture and its facing, but the climb ends all the same.
  obstaculo.set_posicion(55.f, 50.f);
  s->set_vista_derecha();
  s->inserta_obstaculo(&obstaculo);
  s->trepando = true;
  s->actualizo_a_parado();
  EXPECT_EQ(s->sprite.getTexture(), &personaje->dcha);
  EXPECT_EQ(s->direccion, 1);
  EXPECT_FALSE(s->trepando);
}

// --- Long frames ---------------------------------------------------------------------------------------

const sf::IntRect MUNDO_ENTERO(0, 0, 400, 300);

// A long frame has to check the way as it goes and stop at the last free spot, as a run of short
// frames does. Going right, the gap begins at 119, so both stop at 118; going down, the feet are 5
// px under the centre, so the gap at 64 stops it at 58.
TEST_F(Sprite, Un_fotograma_largo_con_las_flechas_se_para_donde_los_cortos) {
  struct caso {
    const char* nombre;
    bool (sprite_plus::*paso)();
    sf::Vector2f salida;
    std::vector<sf::IntRect> huecos;  // 60 pixels of unwalkable ground across the way
    // The obstacle at x 150 occupies 145 to 155, so a walker 5 px wide on each side stops with its
    // centre at 140.
    std::optional<sf::Vector2f> obstaculo_en;
    sf::Vector2f parada;  // where 2-pixel frames stop
  };
  // One 0.5 s frame is 100 pixels: without care it would land past the gap or the obstacle.
  const caso casos[] = {
      {"derecha, hueco", &sprite_plus::derecha, {110, 100}, {{119, 0, 60, 300}}, {}, {118, 100}},
      {"izquierda, hueco", &sprite_plus::izquierda, {290, 100}, {{222, 0, 60, 300}}, {}, {282, 100}},
      {"abajo, hueco", &sprite_plus::abajo, {100, 50}, {{0, 64, 400, 60}}, {}, {100, 58}},
      {"arriba, hueco", &sprite_plus::arriba, {100, 250}, {{0, 137, 400, 60}}, {}, {100, 192}},
      {"derecha, obstáculo", &sprite_plus::derecha, {110, 100}, {}, sf::Vector2f(150, 100), {140, 100}},
  };
  for (const caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    pon_camino({MUNDO_ENTERO}, c.huecos);
    sprite_plus obstaculo(*personaje);
    // Builds a fresh walker for each run with the same start and the same obstacle, so the two
    // runs differ in frame length alone.
    const auto prepara = [&]() {
      auto s = caminante(c.salida.x, c.salida.y);
      if (c.obstaculo_en) {
        obstaculo.set_posicion(*c.obstaculo_en);
        s->inserta_obstaculo(&obstaculo);
      }
      return s;
    };
    auto cortos = prepara();
    DELTA_TIME = 0.01f;  // 2 pixels
    // Steps until one is refused, and the limit of 200 ends the loop if none ever is.
    for (int pasos = 0; pasos < 200 && (cortos.get()->*c.paso)();) ++pasos;
    EXPECT_EQ(cortos->get_posicion(), c.parada) << "short frames";

    auto largo = prepara();
    DELTA_TIME = 0.5f;
    // A step that moves part of its length counts as done; false is kept for one that cannot move
    // at all.
    EXPECT_TRUE((largo.get()->*c.paso)()) << "it walked up to the edge";
    EXPECT_EQ(largo->get_posicion(), cortos->get_posicion());
    EXPECT_FALSE((largo.get()->*c.paso)()) << "the next frame is refused";
    EXPECT_EQ(largo->get_posicion(), cortos->get_posicion());
  }
}

// Walks of one pixel per frame give the reference, and frames of 64 and 128 px must end at the
// same place with the same detour flags. Checking just the end of a long frame would jump the 4 px
// wall.
TEST_F(Sprite, Un_fotograma_largo_no_lleva_la_caminata_a_traves_de_una_pared) {
  struct caso {
    const char* nombre;
    sf::Vector2f destino;
    std::vector<sf::IntRect> huecos;  // cut out of a walkable world
    std::optional<sf::Vector2f> obstaculo_en;
    bool usa_camino;
    sf::Vector2f final;  // where 1-pixel frames end
    // In the first case the target lies at the walker's own height, so the vertical detour has no
    // length: it ends at once, before the obstacle, and leaves desvio_v set. In the third, the
    // floor stops the vertical leg and both flags end up clear.
    bool desvio_h, desvio_v;
  };
  // From (50, 50), feet at (50, 55). The diagonal to (200, 150) meets x 100 after 60 pixels, at
  // (99.92, 83.28), and a walker standing there has its feet at y 88.28.
  const caso casos[] = {
      {"un obstáculo delante: se para ante él", {178, 50}, {}, sf::Vector2f(100, 50), true, {90, 50}, false, true},
      {"una pared fina en el camino: la rodea en vertical",
       {200, 150},
       {{100, 0, 4, 300}},
       {},
       true,
       {99.92f, 150},
       false,
       true},
      {"una pared y un suelo: la vertical se para en el suelo",
       {200, 150},
       {{100, 0, 4, 300}, {0, 120, 400, 4}},
       {},
       true,
       {99.92f, 114.28f},
       false,
       false},
      {"sin camino el obstáculo aún frena", {178, 50}, {MUNDO_ENTERO}, sf::Vector2f(100, 50), false, {90, 50}, false,
       true},
      {"sin camino ni obstáculo llega al destino", {200, 150}, {MUNDO_ENTERO}, {}, false, {200, 150}, false, false},
  };
  struct resultado {
    sf::Vector2f posicion;
    bool desvio_h, desvio_v;
  };
  for (const caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    pon_camino({MUNDO_ENTERO}, c.huecos);
    sprite_plus obstaculo(*personaje);
    if (c.obstaculo_en) obstaculo.set_posicion(*c.obstaculo_en);
    const auto anda = [&](float dt) {
      auto s = caminante(50.f, 50.f);
      s->velocidad = 256.f;  // a 1/256 s frame is exactly one pixel, as long as a sub-step
      s->usa_camino = c.usa_camino;
      // The pointer stored here refers to an obstacle that outlives the walker, which exists only
      // inside this function.
      if (c.obstaculo_en) s->inserta_obstaculo(&obstaculo);
      s->muevo(c.destino);
      DELTA_TIME = dt;
      for (int i = 0; i < 2000 && s->moviendo_a_xy; ++i) s->muevo_a_xy();
      EXPECT_FALSE(s->moviendo_a_xy) << "the walk ends";
      return resultado{s->get_posicion(), s->desvio_h, s->desvio_v};
    };
    const resultado cortos = anda(1.f / 256.f);
    // The expected figures are rounded to two decimals, hence the wider tolerance here than
    // between the runs below.
    EXPECT_NEAR(cortos.posicion.x, c.final.x, 0.01);
    EXPECT_NEAR(cortos.posicion.y, c.final.y, 0.01);
    EXPECT_EQ(cortos.desvio_h, c.desvio_h);
    EXPECT_EQ(cortos.desvio_v, c.desvio_v);
    for (const float dt : {0.25f, 0.5f}) {
      SCOPED_TRACE(::testing::Message() << "frames of " << dt << " s");
      const resultado largos = anda(dt);
      EXPECT_NEAR(largos.posicion.x, cortos.posicion.x, 1e-3);
      EXPECT_NEAR(largos.posicion.y, cortos.posicion.y, 1e-3);
      EXPECT_EQ(largos.desvio_h, cortos.desvio_h);
      EXPECT_EQ(largos.desvio_v, cortos.desvio_v);
    }
  }
}

// With nothing in the way, splitting a long frame into small checks must not lose or add distance.
// Half a second at speed 200 is 100 px, done in one frame or in 50 of 2 px.
TEST_F(Sprite, Un_fotograma_largo_en_campo_abierto_recorre_lo_mismo_que_los_cortos) {
  struct caso {
    const char* nombre;
    bool (sprite_plus::*paso)();  // null: a walk to `destino`
    sf::Vector2f destino;
  };
  const caso casos[] = {
      {"flecha derecha", &sprite_plus::derecha, {}},
      {"flecha arriba", &sprite_plus::arriba, {}},
      {"caminata en diagonal", nullptr, {350, 250}},
      {"caminata a la izquierda", nullptr, {10, 50}},
  };
  constexpr float TIEMPO = 0.5f;
  constexpr int CORTOS = 50;
  pon_camino({MUNDO_ENTERO});
  for (const caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    const sf::Vector2f salida(200.f, 150.f);
    // The total time is divided among the frames, so both runs last the same. The walks are longer
    // than 100 px, about 180 and 215, so neither arrives and their positions can be compared
    // midway.
    const auto anda = [&](int fotogramas) {
      auto s = caminante(salida.x, salida.y);
      s->periodo_frame = 10.f;  // the frame timer only grows
      if (!c.paso) s->muevo(c.destino);
      DELTA_TIME = TIEMPO / float(fotogramas);
      for (int i = 0; i < fotogramas; ++i) {
        if (c.paso)
          EXPECT_TRUE((s.get()->*c.paso)());
        else
          s->muevo_a_xy();
      }
      return s;
    };
    const auto cortos = anda(CORTOS);
    const auto largo = anda(1);
    const sf::Vector2f recorrido = largo->get_posicion() - salida;
    EXPECT_NEAR(std::hypot(recorrido.x, recorrido.y), largo->velocidad * TIEMPO, 1e-3);
    EXPECT_NEAR(largo->get_x(), cortos->get_x(), 1e-3);
    EXPECT_NEAR(largo->get_y(), cortos->get_y(), 1e-3);
    EXPECT_NEAR(largo->tiempo_frame, TIEMPO, 1e-6) << "the animation gets the whole frame once";
    // Fifty additions of a float gather more rounding than one, so this tolerance is ten times
    // wider.
    EXPECT_NEAR(cortos->tiempo_frame, TIEMPO, 1e-5);
  }
  // A frame longer than the rest of the leg ends exactly on it.
  auto s = caminante(200.f, 150.f);
  s->muevo({350.f, 250.f});
  // Two seconds would cover 400 px and the leg has about 180; the surplus is dropped and not
  // carried beyond the target.
  DELTA_TIME = 2.f;
  s->muevo_a_xy();
  EXPECT_FALSE(s->moviendo_a_xy);
  EXPECT_EQ(s->get_posicion(), sf::Vector2f(350.f, 250.f));
}

// --- The following camera ------------------------------------------------------------------------------

TEST_F(Sprite, La_camara_sigue_al_sprite_sin_salir_de_la_vista) {
  struct caso {
    sf::Vector2f sprite_en, centro;
  };
  const caso casos[] = {
      {{100, 1000}, {160, 1060}},
      {{600, 1190}, {480, 1100}},
      {{300, 1080}, {300, 1080}},
  };
  LIMITE_MINIMO_X = 0.f;
  LIMITE_MAX_X = 640.f;
  LIMITE_MINIMO_Y = 960.f;
  LIMITE_MAX_Y = 1200.f;
  for (const caso& c : casos) {
    SCOPED_TRACE(::testing::Message() << c.sprite_en.x << ", " << c.sprite_en.y);
    auto s = caminante(c.sprite_en.x, c.sprite_en.y);
    // It writes the result into the global view, which SetUp puts back to its starting rectangle
    // before the next test.
    s->set_vista();
    EXPECT_EQ(VISTA_JUEGO.getCenter(), c.centro);
  }
}

}  // namespace
