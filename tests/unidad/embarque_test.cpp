// The boarding call's and the ending's decisions: stepping apart, the zoom by the tune's
// position, the walk's departures and footsteps, the UFO's flight and the look-up pictures, and
// the ending's length from its steps.
#include "secuencias/embarque.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

using namespace animacion::embarque;
using animacion::separacion_embarque;

// A character's picture: 25 by 54, its left edge at x.
sf::FloatRect figura(float x) { return {x, 1118.f, 25.f, 54.f}; }

// A step leaves a gap of 2 pixels beside the other figure: next to einstein at 300 the free places
// are 300 - 27 = 273 and 300 + 27 = 327. From 305 the right one is nearer, giving 22; if pistacho
// blocks it, the left one gives 273 - 305 = -32. Melonia is placed before pistacho, so with all
// three on one spot she takes the left and he is left with the right.
TEST(Embarque, Los_tres_se_apartan_lo_justo_para_no_tocarse) {
  const struct {
    const char* nombre;
    std::array<float, 3> izquierdas;
    float izquierda, derecha;
    std::array<float, 3> esperados;
  } casos[] = {
      {"standing apart: nobody moves", {100, 200, 300}, 0, 640, {0, 0, 0}},
      {"melonia on einstein, nearer his right", {300, 305, 500}, 0, 640, {0, 22, 0}},
      {"melonia on einstein, nearer his left", {300, 295, 500}, 0, 640, {0, -22, 0}},
      {"exactly on him: the left side wins the tie", {300, 300, 500}, 0, 640, {0, -27, 0}},
      {"both sides out of the band: she stays", {300, 305, 500}, 290, 340, {0, 0, 0}},
      {"the right side taken by pistacho", {300, 305, 330}, 0, 640, {0, -32, 0}},
      {"the left side out of the band", {300, 295, 500}, 280, 640, {0, 32, 0}},
      {"all three on one spot", {300, 300, 300}, 0, 640, {0, -27, 27}},
      {"just touching is not overlapping", {300, 325, 350}, 0, 640, {0, 0, 0}},
  };
  for (const auto& c : casos) {
    const std::array<sf::FloatRect, 3> r{figura(c.izquierdas[0]), figura(c.izquierdas[1]), figura(c.izquierdas[2])};
    const auto d = separacion_embarque(r, c.izquierda, c.derecha);
    for (std::size_t i = 0; i < 3; ++i) EXPECT_FLOAT_EQ(d[i], c.esperados[i]) << c.nombre << ", character " << i;
    // Afterwards: inside the band, and no two overlap unless one could not move.
    for (std::size_t i = 0; i < 3; ++i) {
      // Somebody with no shift is skipped because they may still overlap: in the narrow band of
      // 290 to 340 neither 273 nor 327 + 25 = 352 fits, so melonia stays on top of einstein.
      if (d[i] == 0.f) continue;
      const sf::FloatRect ri(r[i].left + d[i], r[i].top, r[i].width, r[i].height);
      EXPECT_GE(ri.left, c.izquierda) << c.nombre;
      EXPECT_LE(ri.left + ri.width, c.derecha) << c.nombre;
      for (std::size_t j = 0; j < 3; ++j) {
        const sf::FloatRect rj(r[j].left + d[j], r[j].top, r[j].width, r[j].height);
        if (j == i) continue;
        // Rectangles that merely share an edge do not intersect in SFML, which agrees with the row
        // where 300, 325 and 350 need no movement.
        EXPECT_FALSE(ri.intersects(rj)) << c.nombre << ": " << i << " and " << j;
      }
    }
  }
}

TEST(Embarque, La_banda_es_la_de_la_camara_si_caben_los_tres) {
  // This view covers x from 0 to 320. A figure 25 wide at 295 ends exactly on 320 and still counts
  // as inside; at 296 it ends on 321, and the wider limits passed to banda_separacion are used
  // instead. One figure outside is enough to switch for all three.
  sf::View base({160.f, 1100.f}, {320.f, 200.f});
  const struct {
    const char* nombre;
    std::array<float, 3> izquierdas;
    float izquierda, derecha;
  } casos[] = {
      {"all inside", {0, 100, 295}, 0, 320},
      {"one past the right edge", {0, 100, 296}, -10, 990},
      {"one past the left edge", {-1, 100, 200}, -10, 990},
  };
  for (const auto& c : casos) {
    const std::array<sf::FloatRect, 3> r{figura(c.izquierdas[0]), figura(c.izquierdas[1]), figura(c.izquierdas[2])};
    const banda b = banda_separacion(r, base, -10.f, 990.f);
    EXPECT_FLOAT_EQ(b.izquierda, c.izquierda) << c.nombre;
    EXPECT_FLOAT_EQ(b.derecha, c.derecha) << c.nombre;
  }
}

// The distance is speed times time, capped at the shift: 0.2 s gives 12 pixels, and 1 s would give
// 60 but stops at 22. The frame advances every 6 pixels through a cycle of three, so 12 pixels
// show frame 2 and 18 are back at frame 0. A shift of zero counts as arrived at once.
TEST(Embarque, Apartarse_va_a_60_pixeles_por_segundo_con_un_paso_cada_6) {
  const struct {
    const char* nombre;
    float d, segundos;
    paso_lateral esperado;
  } casos[] = {
      {"at the start", 22, 0.f, {300, 0, false}},
      {"12 px on: frame 2", 22, 0.2f, {312, 2, false}},
      {"18 px on: frame 0 again", 22, 0.3f, {318, 0, false}},
      {"there and no further", 22, 1.f, {322, 0, true}},
      {"to the left", -22, 0.2f, {288, 2, false}},
      {"to the left, there", -22, 5.f, {278, 0, true}},
      {"standing still", 0, 1.f, {300, 0, true}},
  };
  for (const auto& c : casos) {
    const paso_lateral p = paso_separacion(300.f, c.d, c.segundos);
    EXPECT_FLOAT_EQ(p.x, c.esperado.x) << c.nombre;
    EXPECT_EQ(p.frame, c.esperado.frame) << c.nombre;
    EXPECT_EQ(p.llegado, c.esperado.llegado) << c.nombre;
  }
  // The longest shift decides, taken without its sign: -27 outweighs 12, and 27 / 60 is 0.45 s.
  EXPECT_FLOAT_EQ(duracion_separacion({0.f, -27.f, 12.f}), 27.f / VELOCIDAD_SEPARACION);
  // Nobody stepping: the celebration lasts exactly as long as the tune.
  const float nada = duracion_separacion({0.f, 0.f, 0.f});
  // The celebration goes on while either the tune or the stepping does. With no stepping the
  // elapsed time is irrelevant as long as music plays, and at zero seconds without music it is
  // already over.
  EXPECT_TRUE(sigue_celebracion(true, 100.f, nada));
  EXPECT_FALSE(sigue_celebracion(false, 0.f, nada));
  EXPECT_TRUE(sigue_celebracion(false, 0.2f, 0.45f)) << "the tune over, someone still stepping";
}

TEST(Embarque, La_camara_se_acerca_a_la_parada_con_la_musica) {
  const struct {
    float s, z;
  } casos[] = {{0.f, 0.f},   {3.8f, 0.f}, {5.f, 0.5f}, {6.2f, 1.f},  {7.5f, 1.f},
               {9.f, 1.f},   {10.2f, 0.5f}, {11.4f, 0.f}, {12.f, 0.f}};
  // The zoom stays at 0 until 3.8 s, climbs to 1 at 6.2, holds until 9 and is back to 0 at 11.4.
  // The samples at 5 and 10.2 are the middles of the two ramps, so they fix 0.5 there but not the
  // shape of the curve in between.
  for (const auto& c : casos) EXPECT_NEAR(acercamiento(c.s), c.z, 1e-5f) << "at " << c.s << " s of the tune";

  // A lower-left camera in a wide view: it zooms to the stop, never leaving the view.
  const sf::FloatRect limites(0.f, 960.f, 960.f, 300.f);
  const sf::View base({160.f, 1100.f}, {320.f, 200.f});
  // Exact equality is intended: outside the zoom the base view has to come back untouched, with no
  // rounding that would make the picture jump when the zoom starts.
  EXPECT_EQ(vista_aviso_parada(base, 2.f, limites).getCenter(), base.getCenter()) << "before the zoom: the base";
  EXPECT_EQ(vista_aviso_parada(base, 2.f, limites).getSize(), base.getSize());
  const sf::View cerca = vista_aviso_parada(base, 7.f, limites);
  EXPECT_NEAR(cerca.getSize().x, 192.f, 1e-3f) << "down to 0.6 of its size";
  EXPECT_NEAR(cerca.getSize().y, 120.f, 1e-3f) << "down to 0.6 of its size";
  EXPECT_EQ(cerca.getCenter(), OBJETIVO_ZOOM) << "on the stop";
  // Samples every 0.1 s up to 13 s cover both ramps and the time after them. The base view already
  // touches the left limit, so a centre that moved faster than the view shrinks would show up
  // here.
  for (int k = 0; k <= 130; ++k) {
    const float s = 0.1f * float(k);
    const sf::View v = vista_aviso_parada(base, s, limites);
    const sf::Vector2f medio = v.getSize() / 2.f;
    // An SFML view stores its centre and size, so the edges are worked out before comparing them
    // with the limits.
    const sf::FloatRect r(v.getCenter() - medio, v.getSize());
    EXPECT_GE(r.left, limites.left) << s;
    EXPECT_GE(r.top, limites.top) << s;
    EXPECT_LE(r.left + r.width, limites.left + limites.width) << s;
    EXPECT_LE(r.top + r.height, limites.top + limites.height) << s;
    EXPECT_EQ(v.getCenter().x, std::round(v.getCenter().x)) << "whole pixels at " << s;
  }
  // Against the bottom: the stop's height is clamped so the view stays inside.
  const sf::FloatRect bajo(0.f, 1000.f, 960.f, 200.f);
  // These limits end at 1000 + 200 = 1200 and the zoomed view is 120 high, so its centre can be no
  // lower than 1200 - 60 = 1140. The horizontal centre has room and is not changed.
  EXPECT_EQ(vista_aviso_parada(base, 7.f, bajo).getCenter(), sf::Vector2f(630.f, 1140.f));
}

TEST(Embarque, Cada_uno_sale_a_su_hora_y_las_pisadas_no_se_atropellan) {
  const struct {
    const char* nombre;
    std::size_t i;
    float t;
    bool sale;
  } casos[] = {
      {"einstein at once", 0, 0.f, true},       {"melonia not yet", 1, 0.64f, false},
      {"melonia at 0.65 s", 1, 0.65f, true},    {"pistacho not yet", 2, 1.29f, false},
      {"pistacho at 1.3 s", 2, 1.3f, true},
  };
  // The departure time itself already counts: 0.65 s starts melonia and 0.64 s does not.
  for (const auto& c : casos) EXPECT_EQ(sale(RECORRIDOS[c.i], c.t), c.sale) << c.nombre;
  // A copy is changed, so the shared table of walks keeps its initial state for the checks that
  // follow.
  recorrido ya = RECORRIDOS[0];
  ya.iniciado = true;
  EXPECT_FALSE(sale(ya, 5.f)) << "once on the way, never again";

  // The first argument tells whether anyone is walking and the second is the milliseconds waited.
  // The threshold of 420 is inclusive.
  EXPECT_FALSE(toca_pisada(true, 419.f));
  EXPECT_TRUE(toca_pisada(true, 420.f));
  EXPECT_FALSE(toca_pisada(false, 2000.f)) << "only while someone moves";

  // The walk's length: pistacho sets off last, and the farthest walk decides.
  const std::array<sf::Vector2f, 3> desde{RECORRIDOS[0].destino - sf::Vector2f(100.f, 0.f),
                                          RECORRIDOS[1].destino - sf::Vector2f(10.f, 0.f),
                                          RECORRIDOS[2].destino - sf::Vector2f(20.f, 0.f)};
  // At 100 pixels per second the walks take 1, 0.1 and 0.2 s. Adding each delay makes pistacho's
  // 1.3 + 0.2 = 1.5 s the longest, even though einstein walks five times as far. Both the delay
  // and the distance therefore have to enter the maximum.
  EXPECT_FLOAT_EQ(duracion_paseo(desde, 100.f), std::max(RECORRIDOS[0].retraso + 1.f, RECORRIDOS[2].retraso + 0.2f));
}

TEST(Final, El_ovni_vuela_en_linea_recta_a_100_pixeles_por_segundo) {
  const sf::Vector2f d = OVNI_PARADA - OVNI_FUERA;
  // Length and duration are derived from the two end points, so moving either of them needs no
  // change in the expected values.
  const float largo = std::hypot(d.x, d.y), dura = duracion_vuelo();
  EXPECT_FLOAT_EQ(dura, largo / VELOCIDAD_OVNI);
  const struct {
    const char* nombre;
    float t, fraccion;
  } casos[] = {{"setting off", 0.f, 0.f},      {"after a second", 1.f, 100.f / largo},
               {"half way", dura / 2.f, 0.5f}, {"there", dura, 1.f},
               {"and it stays", dura + 3.f, 1.f}};
  // Progress is the time over the duration, held at 1 afterwards, so the UFO hovers over the stop
  // instead of flying on.
  for (const auto& c : casos) {
    const sf::Vector2f p = posicion_ovni(OVNI_FUERA, OVNI_PARADA, c.t);
    const sf::Vector2f esperada = OVNI_FUERA + d * c.fraccion;
    EXPECT_NEAR(p.x, esperada.x, 1e-3f) << c.nombre;
    EXPECT_NEAR(p.y, esperada.y, 1e-3f) << c.nombre;
  }
  // Flying back is the same path the other way.
  const sf::Vector2f vuelta = posicion_ovni(OVNI_PARADA, OVNI_FUERA, dura / 2.f);
  EXPECT_NEAR(vuelta.x, (OVNI_FUERA.x + OVNI_PARADA.x) / 2.f, 1e-3f);

  // The ending's steps must add up to two flights, there and back, plus the beam and the pause. A
  // step added to the list without counting it here breaks the sum.
  float total = 0.f;
  for (const tramo& t : tramos_final()) total += t.segundos;
  EXPECT_FLOAT_EQ(total, 2.f * dura + HAZ_S + QUIETO_S);
}

TEST(Final, Los_tres_levantan_la_cabeza_uno_tras_otro_hacia_el_ovni) {
  const struct {
    const char* nombre;
    int i;
    float t;
    bool disfrazado, ovni_a_la_izquierda;
    std::optional<sf::IntRect> esperado;
  } casos[] = {
      {"einstein, before anything", 0, 0.f, false, false, std::nullopt},
      {"einstein, at once", 0, 0.01f, false, false, sf::IntRect(0, 0, 25, 54)},
      {"melonia waits 0.07 s", 1, 0.07f, false, false, std::nullopt},
      {"melonia starts", 1, 0.08f, false, false, sf::IntRect(0, 54, 25, 54)},
      {"einstein, second frame", 0, 0.13f, false, false, sf::IntRect(25, 0, 25, 54)},
      {"pistacho, head up and kept", 2, 5.f, false, false, sf::IntRect(50, 108, 25, 54)},
      {"einstein in the disguise", 0, 0.3f, true, false, sf::IntRect(50, 162, 25, 54)},
      {"the disguise is einstein's only", 1, 0.3f, true, false, sf::IntRect(25, 54, 25, 54)},
      {"the UFO to his left: mirrored", 0, 0.01f, false, true, sf::IntRect(25, 0, -25, 54)},
      {"mirrored, head up", 2, 5.f, false, true, sf::IntRect(75, 108, -25, 54)},
  };
  // The row is the character's index times 54, and the disguise replaces einstein's row with the
  // one at 162. Each later character starts 0.07 s after the previous, and the start is exclusive:
  // at exactly 0.07 melonia has no picture yet. Mirroring moves the left edge to the other side of
  // the cell and negates the width, which SFML draws flipped: frame 2 becomes 50 + 25 = 75 with
  // width -25.
  for (const auto& c : casos) EXPECT_EQ(cuadro_mirada(c.i, c.t, c.disfrazado, c.ovni_a_la_izquierda), c.esperado) << c.nombre;
}

}  // namespace
