// The guards and the cat without a window: what counts as a guard at his post and the gesture
// timer it drives, which picture each gesture shows at sampled times, and the eating cat on
// the pressure plate.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "tests/con_paquete.hpp"
#include "tests/ventana/ventana_comun.hpp"
#include "motor/globales.hpp"
#include "motor/sprite.hpp"
#include "motor/texturas.hpp"
#include "motor/vistas.hpp"
#include "mundo/articulos.hpp"
#include "mundo/jugadores.hpp"
#include "mundo/puertas.hpp"
#include "mundo/vigilantes.hpp"

namespace {

using J = id_jugador;
using std::optional;

// Each test gets a newly built world, with rooms, articles, characters, doors and plates in place
// before its body runs. The tests then drive single objects by hand: they set DELTA_TIME, call
// run() and read the timers and flags back.
class Vigilantes : public con_texturas {
 protected:
  // Also called by hand for every case of the first test, so that a change made to a guard or to
  // the television does not reach the next case.
  void SetUp() override {
    prepara_mundo();
    vistas::creo();
    articulos::creo();
    jugadores::creo();
    puertas::creo();
    pulsadores::creo();
  }
  void TearDown() override { recoge_mundo(); }
  // The cast is to a reference, so an entry of another type throws std::bad_cast, and a missing id
  // throws from at(); either way the test fails instead of going on with a wrong object.
  static vigilante& guardia(J id) { return dynamic_cast<vigilante&>(*jugadores::map_jugadores.at(id)); }
  static gato_del_pulsador& gato() { return dynamic_cast<gato_del_pulsador&>(*jugadores::map_jugadores.at(J::gato)); }
  static pulsador& placa() { return *pulsadores::map_pulsadores.at(id_pulsador::rejas); }
};

// Looks the television up at each call. The lambda in the table below therefore reaches the set of
// the world just built, not one kept from an earlier SetUp.
articulo& tele() { return *articulos::map_articulos.at(id_articulo::tv); }

// --- At his post -------------------------------------------------------------------------------------

struct caso_puesto {
  const char* nombre;
  // Applied once the guard has been found at his post, so the result can only come from this one
  // change.
  std::function<void(vigilante&)> cambio;
  bool en_su_puesto;
  bool solo_el_de_la_tele;  // the change matters only to the television guard
};
// Each row after the first breaks a single condition. The one-pixel rows show that the position is
// compared exactly, with no tolerance, and the two hidden rows reach invisibility by different
// ways: through the character's setter and straight on the sprite's flag.
const caso_puesto CASOS_PUESTO[] = {
    {"en_su_puesto", [](vigilante&) {}, true, false},
    {"andando", [](vigilante& g) { g.sprite->moviendo_a_xy = true; }, false, false},
    {"un_pixel_a_la_derecha", [](vigilante& g) { g.sprite->suma_posicion(1.f, 0.f); }, false, false},
    {"un_pixel_arriba", [](vigilante& g) { g.sprite->suma_posicion(0.f, -1.f); }, false, false},
    {"oculto", [](vigilante& g) { g.set_es_visible(false); }, false, false},
    {"solo_el_sprite_oculto", [](vigilante& g) { g.sprite->visible = false; }, false, false},
    {"en_otra_vista", [](vigilante& g) { g.vista = id_vista::cocina; }, false, false},
    {"con_la_tele_encendida", [](vigilante&) { tele().activado = true; }, false, true},
};

TEST_F(Vigilantes, Solo_en_su_puesto_exacto_visible_y_en_la_vista_avanza_el_gesto) {
  constexpr float PASO = 0.25f;
  for (const J id : {J::vigilante_pc, J::vigilante_tv, J::vigilante_sediento})
    for (const caso_puesto& c : CASOS_PUESTO) {
      SCOPED_TRACE("guard " + std::to_string(int(id)) + ", " + c.nombre);
      SetUp();
      vigilante& g = guardia(id);
      // The current view has to be the guard's own before the first check. The other-view row then
      // moves the guard's vista and leaves the camera's view where it is.
      vistas::cambio_vista(g.vista);
      ASSERT_TRUE(g.en_su_puesto()) << "as the world makes him";
      // A start other than 0 tells three outcomes apart after a step of 0.25: advancing gives
      // 0.75, merely stopping would leave 0.5, and the reset expected away from the post gives 0.
      g.tiempo_gesto = 0.5f;
      c.cambio(g);
      // With the television on, the guards with ids vigilante_pc and vigilante_sediento are still
      // expected at their posts, false || (true && true), while vigilante_tv is not, false ||
      // (true && false).
      const bool esperado = c.en_su_puesto || (c.solo_el_de_la_tele && id != J::vigilante_tv);
      EXPECT_EQ(g.en_su_puesto(), esperado);
      DELTA_TIME = PASO;
      g.run();
      g.sprite->moviendo_a_xy = false;
      EXPECT_FLOAT_EQ(g.tiempo_gesto, esperado ? 0.5f + PASO : 0.f) << "held at 0 away from the post";
    }
}

TEST_F(Vigilantes, Cada_gesto_vuelve_a_empezar_al_final_de_su_ciclo) {
  struct caso {
    J id;
    float ciclo;
  };
  for (const caso& c : {caso{J::vigilante_pc, 5.f}, caso{J::vigilante_tv, 1.97f}, caso{J::vigilante_sediento, 2.28f}}) {
    SCOPED_TRACE(int(c.id));
    vigilante& g = guardia(c.id);
    vistas::cambio_vista(g.vista);
    // The step crosses the end of the cycle: for the 5 s one, 4.9 + 0.25 = 5.15, which has to come
    // out as 0.15. The excess is carried into the next round; a plain reset to 0 would fail here.
    g.tiempo_gesto = c.ciclo - 0.1f;
    DELTA_TIME = 0.25f;
    g.run();
    EXPECT_NEAR(g.tiempo_gesto, 0.15f, 1e-4f);
  }
}

TEST_F(Vigilantes, La_tele_encendida_para_el_gesto_en_el_siguiente_cuadro) {
  vigilante& g = guardia(J::vigilante_tv);
  vistas::cambio_vista(g.vista);
  DELTA_TIME = 1.f;
  g.run();
  ASSERT_FLOAT_EQ(g.tiempo_gesto, 1.f);
  // Switched on between two frames, when the timer already stands at 1 s, so the next run() has
  // something to clear.
  tele().activado = true;
  DELTA_TIME = 0.01f;
  g.run();
  // Compared exactly: the frame that notices the television must not add its own 0.01 s after
  // clearing the timer.
  EXPECT_EQ(g.tiempo_gesto, 0.f);
}

// --- The gestures' pictures at sampled times -------------------------------------------------------

TEST_F(Vigilantes, El_jefe_piensa_en_dos_mitades_de_dos_segundos_y_medio) {
  const auto celda = [](int n) { return optional<sf::IntRect>(sf::IntRect(68 * n, 0, 68, 42)); };
  // An empty optional means that no thought is drawn at that time.
  const optional<sf::IntRect> nada;
  // Both circle cuts end at row 42, the bottom of the first cell: 34 + 8 and 27 + 15. The taller
  // one adds rows at the top, so the thought grows upwards before the whole cell shows.
  const optional<sf::IntRect> circulos_bajos(sf::IntRect(0, 34, 68, 8));
  const optional<sf::IntRect> circulos_altos(sf::IntRect(0, 27, 68, 15));
  struct caso {
    float t;
    optional<sf::IntRect> rect;
  };
  // Samples sit 0.01 s either side of most changes, away from float rounding. The second half
  // repeats the first one's timing 2.5 s later, 0.56 becoming 3.06 and 1.16 becoming 3.66, but
  // ends on cell 1 and first shows cells 2, 3 and 2 between about 2.65 and 2.85 s.
  const caso casos[] = {
      {0.f, nada},          {0.2f, nada},          {0.54f, nada},         {0.56f, circulos_bajos},
      {0.84f, circulos_bajos}, {0.86f, circulos_altos}, {1.14f, circulos_altos}, {1.16f, celda(0)},
      {2.49f, celda(0)},    {2.5f, nada},          {2.64f, nada},         {2.66f, celda(2)},
      {2.69f, celda(2)},    {2.71f, celda(3)},     {2.79f, celda(3)},     {2.81f, celda(2)},
      {2.84f, celda(2)},    {2.86f, nada},         {3.04f, nada},         {3.06f, circulos_bajos},
      {3.36f, circulos_altos}, {3.66f, celda(1)},  {4.99f, celda(1)},
  };
  for (const caso& c : casos) EXPECT_EQ(gestos::pensamiento(c.t), c.rect) << "at " << c.t << " s";
}

TEST_F(Vigilantes, El_de_la_tele_mueve_la_boca_cada_0_18_y_cambia_de_bocadillo_cada_tres_pasos) {
  EXPECT_EQ(gestos::paso_tv(0.f), std::nullopt);
  EXPECT_EQ(gestos::paso_tv(0.34f), std::nullopt);
  const int ancho = int(texturas::soldado_tv_enfadado.ancho_cuadro);
  // With a width of 0 every mouth would be cut from the same place and the comparisons below would
  // prove nothing about the frame chosen.
  ASSERT_GT(ancho, 0);
  for (int k = 0; k < int(vigilante_tv::bocas.size()); ++k) {
    // A hundredth past the start of each step, so that rounding in the sum cannot land the sample
    // in the step before. Step 0 is read at 0.36 s and step 3 at 0.90 s.
    const float t = 0.35f + 0.18f * float(k) + 0.01f;
    SCOPED_TRACE("at " + std::to_string(t) + " s");
    ASSERT_EQ(gestos::paso_tv(t), optional<int>(k));
    // The mouth is a patch of 9 by 4 pixels at (8, 14) inside a frame; the bocas table says which
    // frame it is cut from, so the left edge moves by whole frame widths.
    EXPECT_EQ(gestos::boca_tv(k, ancho), sf::IntRect(8 + vigilante_tv::bocas[std::size_t(k)] * ancho, 14, 9, 4));
    // Integer division groups the steps in threes: 0 to 2 give left 0, 3 to 5 give 59, and 6 to 8
    // give 118.
    EXPECT_EQ(gestos::bocadillo_tv(k), sf::IntRect(59 * (k / 3), 0, 59, 25));
  }
  // The last step holds to the end of the cycle; the bubble's cells start at 0.35, 0.89, 1.43 s.
  EXPECT_EQ(gestos::paso_tv(1.96f), optional<int>(8));
  const struct {
    float t;
    int celda;
  } bocadillos[] = {{0.36f, 0}, {0.88f, 0}, {0.90f, 1}, {1.42f, 1}, {1.44f, 2}, {1.96f, 2}};
  // Dereferencing the step is sound for these samples because they all lie after 0.35 s, where the
  // first step begins.
  for (const auto& b : bocadillos)
    EXPECT_EQ(gestos::bocadillo_tv(*gestos::paso_tv(b.t)).left, 59 * b.celda) << "at " << b.t << " s";
}

TEST_F(Vigilantes, El_sediento_descansa_1_8_y_luego_ocho_cuadros_de_0_06) {
  EXPECT_EQ(gestos::sed(0.f), std::nullopt);
  EXPECT_EQ(gestos::sed(1.79f), std::nullopt);
  for (int c = 0; c < 8; ++c) {
    // Eight frames of 0.06 s take 0.48 s, so the gesture ends at 1.8 + 0.48 = 2.28 s, the cycle
    // length used for this guard in the wrap test above.
    const float t = 1.8f + 0.06f * float(c) + 0.01f;
    EXPECT_EQ(gestos::sed(t), optional<sf::IntRect>(sf::IntRect(25 * c, 0, 25, 54))) << "at " << t << " s";
  }
  // The last instant before the wrap still belongs to cell 7; an index worked out as 8 would be
  // cut beyond the eight cells.
  EXPECT_EQ(gestos::sed(2.279f), optional<sf::IntRect>(sf::IntRect(25 * 7, 0, 25, 54)));
}

TEST_F(Vigilantes, El_del_banco_parpadea_solo_con_el_parche_del_ojo) {
  EXPECT_EQ(gestos::ojo_banco({0, 0, 25, 54}), std::nullopt) << "the resting frame draws no patch";
  // The patch keeps its place inside the 25-pixel cell, 7 across and 15 down, so cell 2 gives left
  // 57 and cell 3 gives left 82.
  for (const int celda : {2, 3})
    EXPECT_EQ(gestos::ojo_banco({25 * celda, 0, 25, 54}), optional<sf::IntRect>(sf::IntRect(25 * celda + 7, 15, 3, 3)));
}

TEST_F(Vigilantes, El_gato_come_catorce_cuadros_de_0_1) {
  for (std::size_t n = 0; n < gato_del_pulsador::secuencia.size(); ++n) {
    // Read in the middle of each 0.1 s frame, where rounding cannot move the sample to a
    // neighbour.
    const float t = 0.1f * float(n) + 0.05f;
    EXPECT_EQ(gestos::cuadro_gato(t), gato_del_pulsador::secuencia[n]) << "at " << t << " s";
  }
}

// --- The cat on the plate --------------------------------------------------------------------------

TEST_F(Vigilantes, El_gato_en_reposo_no_pisa_la_placa_y_comiendo_la_mantiene_pisada) {
  pulsador& p = placa();
  jugadores::restauro_wilson(false, false);
  EXPECT_FALSE(p.pulsado) << "nobody on the plate at the start";
  // The gate is found through the plate's own puerta id, so the test follows the same link between
  // plate and gate that the world sets up. The pointer is used again after the second restore.
  const puerta* reja = puertas::busca(p.puerta);
  ASSERT_NE(reja, nullptr);
  EXPECT_TRUE(reja->cerrada);

  jugadores::restauro_wilson(true, false);
  gato_del_pulsador& g = gato();
  EXPECT_TRUE(g.comiendo());
  EXPECT_EQ(g.sprite->get_posicion(), sf::Vector2f(1758, 737)) << "at its bowl on the plate";
  EXPECT_FALSE(g.yendo_a_comer);
  // While the cat eats, the can must be out of play in all four ways: unseen, impossible to pick
  // up, not in a bag and not being dragged.
  EXPECT_FALSE(g.lata->visible || g.lata->recogible || g.lata->en_mochila || g.lata->arrastrado);
  EXPECT_TRUE(p.pulsado);
  EXPECT_FALSE(reja->cerrada) << "its gate open";
  // Frame after frame, in its view, it keeps eating and the plate stays down.
  vistas::cambio_vista(id_vista::celda_pistacho);
  DELTA_TIME = 0.1f;
  for (int i = 0; i < 30; ++i) {
    // The scene advances first and the plate is checked after it, so each pass judges the cat as
    // that frame left it. The assertion stops at the first pass in which the plate comes up.
    ESCENA.run();
    p.check_pulsaciones();
    ASSERT_TRUE(p.pulsado) << "pass " << i;
  }
  EXPECT_NEAR(g.tiempo_comida, 0.2f, 1e-3f) << "30 passes of 0.1 s: twice round the 1.4 s loop and 0.2 s";
  EXPECT_FALSE(reja->cerrada);
}

TEST_F(Vigilantes, El_gato_vuelve_a_su_rincon_de_frente_y_quieto) {
  // Starts from the eating state, so that reposo() has a position and an animation to change.
  jugadores::restauro_wilson(true, false);
  gato_del_pulsador& g = gato();
  g.reposo();
  EXPECT_EQ(g.sprite->get_posicion(), sf::Vector2f(1613, 761));
  EXPECT_EQ(g.sprite->modo_animacion, 3);
  EXPECT_EQ(g.sprite->periodo_frame, 1.f);
  EXPECT_FALSE(g.yendo_a_comer || g.sprite->moviendo_a_xy);
  EXPECT_EQ(g.tiempo_comida, 0.f);
}

}  // namespace
