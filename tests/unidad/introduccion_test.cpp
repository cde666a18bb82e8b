// The introduction's decisions from time alone: how long each step lasts, where the UFO, the
// beam, the blast and the far walker are at given moments, and what the sky and the beam's
// picture hold.
#include "secuencias/introduccion.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <set>

namespace {

using namespace animacion::introduccion;
using animacion::uso_haz;

// Both conditions must hold: a half-transparent pixel fails on its alpha even if its red, green
// and blue match one of the seven.
bool en_la_paleta(const sf::Color& c) {
  const sf::Color paleta[] = {BLANCO, AMARILLO, VERDE_CLARO, VERDE_OSCURO, CIAN_CLARO, CIAN_OSCURO, NARANJA};
  return c.a == 255 && std::ranges::count(paleta, c) > 0;
}

// Adds up the steps' own durations, to be held against the moment at which instante says that the
// walker is gone.
float total_tramos() {
  float total = 0.f;
  for (const tramo& t : tramos()) total += t.segundos;
  return total;
}

// --- Times ---------------------------------------------------------------------------------------

TEST(Introduccion, Los_tramos_suman_lo_que_tarda_el_paseante_en_irse) {
  // The flight is the straight line at the UFO's speed; the walk its pause and its steps.
  EXPECT_NEAR(duracion_vuelo(), std::hypot(1944.f - 1673.f, 131.f - 48.f) / 100.f, 1e-5f);
  EXPECT_NEAR(duracion_paseo(), 5.27f, 1e-5f);
  const float total = total_tramos();
  // He is still walking when the beam has faded, so the beam counts only to the set-down.
  const float fin_haz = CIELO_S + duracion_vuelo() + HAZ_S;
  // The total has to outlast the beam, or the introduction would end with the beam still showing.
  EXPECT_GT(total, fin_haz);
  // A hundredth of a second on either side keeps float rounding in the sum from deciding which
  // phase the edge belongs to.
  EXPECT_NE(instante(total - 0.01f).en, fase::fuera) << "still there just before the total";
  EXPECT_TRUE(instante(total - 0.01f).hay_paseante);
  EXPECT_EQ(instante(total + 0.01f).en, fase::fuera) << "gone just after it";
  EXPECT_FALSE(instante(total + 0.01f).hay_paseante);
}

// Sets the beam's two uses side by side: floor, half-width and blast time differ, while the layer
// is the same for both.
TEST(Introduccion, Cada_uso_del_haz_con_su_suelo_su_anchura_y_su_explosion) {
  const struct {
    const char* que;
    uso_haz uso;
    float suelo_y, explosion;
    int semiancho;
  } casos[] = {{"introduction: the feet of the 10-px figure", uso_haz::en_inicio, 160.f, 0.55f, 31},
               {"ending: the landing's floor", uso_haz::en_final, 1172.f, 1.2f, 42}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.que);
    // The 10 is the figure's height: set down with its top at y 150, its feet are at 160, the
    // introduction's floor. The ending's floor, 1172, is expected with the same argument.
    const medidas_haz m = medidas(c.uso, 10.f);
    EXPECT_EQ(m.suelo_y, c.suelo_y);
    EXPECT_EQ(m.semiancho, c.semiancho);
    EXPECT_EQ(m.explosion, c.explosion);
    EXPECT_EQ(m.capa, 1171) << "one below the walker and the prisoners";
    // A blast later than the beam's length would fall when there is no beam left.
    EXPECT_LE(m.explosion, HAZ_S);
  }
}

// The span is open at its start and closed at its end: 0.54 to 0.55 takes the instant 0.55, and
// 0.55 to 0.6 does not. Since each pass starts where the last one ended, exactly one of them gets
// it, however long a pass is; a pass of no length gets nothing.
TEST(Introduccion, Un_instante_cae_en_la_pasada_que_lo_alcanza_y_solo_en_ella) {
  const struct {
    float antes, ahora;
    bool cae;
  } casos[] = {{0.f, 0.f, false},  {0.5f, 0.54f, false}, {0.54f, 0.55f, true},
               {0.5f, 0.6f, true}, {0.55f, 0.6f, false}, {0.6f, 0.7f, false}};
  for (const auto& c : casos) {
    SCOPED_TRACE(testing::Message() << c.antes << " -> " << c.ahora);
    EXPECT_EQ(cruza(c.antes, c.ahora, 0.55f), c.cae);
  }
}

// --- The introduction at sampled moments ---------------------------------------------------------

TEST(Introduccion, Lo_que_se_ve_en_cada_momento) {
  // Each start is built from the durations before it, so the cases follow if a duration changes.
  // The set-down comes 1.2 s into the beam, which is why the cases around it expect 1.19 and 1.3.
  const float vuelo = CIELO_S, haz = vuelo + duracion_vuelo(), deja = haz + DEJA_PASEANTE_S;
  const float paso = 1.f / float(PASOS_POR_S);
  // Mid-step times, so that a step's edge never decides a case.
  const auto en_paso = [&](int k) { return deja + PASEO_QUIETO_S + (float(k) + 0.5f) * paso; };
  // The flight keeps one speed, so half its time is half its way: from (1944, 131) to (1673, 48)
  // that is (1808.5, 89.5).
  const sf::Vector2f medio = (OVNI_SALIDA + OVNI_LLEGADA) / 2.f;
  const struct {
    const char* que;
    // Seconds since the introduction began, not since the phase did.
    float T;
    fase en;
    bool hay_ovni;
    sf::Vector2f ovni;
    float t_haz;  // -1: no beam
    // Once true it stays true, through the walk and after the walker has gone; it tells that the
    // blast is past, not that it is sounding now.
    bool explosion;
    bool paseante;
    // The figure's top-left in whole pixels. It moves one pixel left per step, x = 1666 - k, so
    // step 50 is at 1616 and step 71 at 1595; the drop is uneven because the ground is.
    sf::Vector2i donde;
  } casos[] = {
      {"the meadow alone", 1.f, fase::cielo, false, {}, -1.f, false, false, {}},
      {"the UFO sets off", vuelo + 0.001f, fase::vuelo, true, OVNI_SALIDA, -1.f, false, false, {}},
      {"halfway", vuelo + duracion_vuelo() / 2.f, fase::vuelo, true, medio, -1.f, false, false, {}},
      {"the beam starts where it stopped", haz + 0.3f, fase::haz, true, OVNI_LLEGADA, 0.3f, false, false, {}},
      {"just after the blast", haz + 0.6f, fase::haz, true, OVNI_LLEGADA, 0.6f, true, false, {}},
      {"just before the set-down", deja - 0.01f, fase::haz, true, OVNI_LLEGADA, 1.19f, true, false, {}},
      {"set down, standing", deja + 0.1f, fase::haz, true, OVNI_LLEGADA, 1.3f, true, true, {1666, 150}},
      {"still standing as the beam fades", haz + HAZ_S + 0.1f, fase::paseo, true, OVNI_LLEGADA, -1.f, true, true,
       {1666, 150}},
      {"the first step drops him a little", en_paso(1), fase::paseo, true, OVNI_LLEGADA, -1.f, true, true,
       {1665, 150}},
      {"ten steps", en_paso(10), fase::paseo, true, OVNI_LLEGADA, -1.f, true, true, {1656, 154}},
      {"fifty steps, on the steeper slope", en_paso(50), fase::paseo, true, OVNI_LLEGADA, -1.f, true, true,
       {1616, 167}},
      {"the last step", en_paso(71), fase::paseo, true, OVNI_LLEGADA, -1.f, true, true, {1595, 178}},
      {"gone", en_paso(72), fase::fuera, true, OVNI_LLEGADA, -1.f, true, false, {}},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.que);
    // The moment is worked out from T alone, with nothing carried over, so the cases could stand
    // in any order.
    const momento m = instante(c.T);
    EXPECT_EQ(m.en, c.en);
    EXPECT_EQ(m.hay_ovni, c.hay_ovni);
    // Without a UFO the case's position is only a filler and is not compared.
    if (c.hay_ovni) {
      // The tolerance covers the setting-off case, taken 0.001 s after the start, when the UFO at
      // 100 px/s has already moved 0.1 px.
      EXPECT_NEAR(m.ovni.x, c.ovni.x, 0.2f);
      EXPECT_NEAR(m.ovni.y, c.ovni.y, 0.2f);
    }
    // Compared in every case, so -1 is also checked as the answer when there is no beam.
    EXPECT_NEAR(m.t_haz, c.t_haz, 1e-3f);
    EXPECT_EQ(m.explosion_sonada, c.explosion);
    EXPECT_EQ(m.hay_paseante, c.paseante);
    if (c.paseante) {
      EXPECT_EQ(m.paseante.donde, c.donde);
    }
  }
}

// His feet follow the meadow's edge as the world picture paints it: on the ground at the
// set-down, then 28 px lower after 71 steps.
TEST(Introduccion, El_paseante_levanta_las_piernas_y_pisa_cada_ocho_pasos) {
  const float paso = 1.f / float(PASOS_POR_S);
  // paseo counts from the set-down, so only the standing pause is added here, where en_paso above
  // also adds the time before it.
  const auto tras = [&](int k) { return paseo(PASEO_QUIETO_S + (float(k) + 0.5f) * paso); };
  const struct {
    int k;
    sf::Vector2i pierna0, pierna1;  // relative to the figure's top-left
    // The number of the latest footstep, -1 before the first. From step 3 on it is (k - 3) / 8 in
    // whole numbers: 0 at steps 3, 5 and 10, 1 at step 11, 2 at step 19.
    int pisada;
  } casos[] = {
      {1, {0, 6}, {3, 7}, -1},  // left leg lifted and back, right forward
      {2, {1, 6}, {2, 7}, -1},
      {3, {2, 7}, {1, 7}, 0},
      {5, {2, 7}, {1, 6}, 0},
      {10, {1, 6}, {2, 7}, 0},
      {11, {2, 7}, {1, 7}, 1},
      {19, {2, 7}, {1, 7}, 2},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(testing::Message() << "step " << c.k);
    const paso_paseo p = tras(c.k);
    ASSERT_TRUE(p.visible);
    // In the walk the legs are placed apart from the rest of the figure, so it is not drawn whole;
    // standing still it is.
    EXPECT_FALSE(p.entera);
    EXPECT_EQ(p.k, c.k);
    // Each leg is a strip one pixel wide and three high cut from row 7, so it ends at 10, the
    // figure's height. Lifting a leg moves where the strip goes, to row 6, not what is cut.
    EXPECT_EQ(p.piernas[0].cuadro, sf::IntRect(1, 7, 1, 3));
    EXPECT_EQ(p.piernas[1].cuadro, sf::IntRect(2, 7, 1, 3));
    // Taken relative to the figure, so the cases hold wherever the walk has brought him.
    EXPECT_EQ(p.piernas[0].donde - p.donde, c.pierna0);
    EXPECT_EQ(p.piernas[1].donde - p.donde, c.pierna1);
    EXPECT_EQ(p.pisada, c.pisada);
  }
  const paso_paseo quieto = paseo(PASEO_QUIETO_S - 0.01f);
  EXPECT_TRUE(quieto.entera);
  EXPECT_EQ(quieto.pisada, -1);

  // Over the whole walk: one footstep every 8 steps from step 3, alternating feet.
  std::vector<int> oidas;
  // Starts at the value that means no footstep, so the steps before the first one are not heard as
  // new.
  int ultima = -1;
  for (int k = 0; k < PASOS_PASEO; ++k) {
    const paso_paseo p = tras(k);
    // The number is stored as it is recorded; without that, the seven steps that follow with the
    // same number would each count as another footstep.
    if (pisada_nueva(ultima, p.pisada)) oidas.push_back(ultima = p.pisada);
  }
  // The last step is one below PASOS_PASEO. With 72 steps this gives (71 - 3) / 8 + 1 = 9
  // footsteps, at steps 3, 11 and so on up to 67.
  std::vector<int> esperadas((PASOS_PASEO - 1 - 3) / 8 + 1);
  std::iota(esperadas.begin(), esperadas.end(), 0);
  EXPECT_EQ(oidas, esperadas);
  EXPECT_FALSE(pisada_alterna(0));
  EXPECT_TRUE(pisada_alterna(1));
  // Steps count from 0, so PASOS_PASEO itself is the first one past the end.
  EXPECT_FALSE(tras(PASOS_PASEO).visible);
}

// --- The sky -------------------------------------------------------------------------------------

TEST(Introduccion, La_estrella_fugaz_solo_cruza_entre_1_25_y_1_73_segundos) {
  // The end of the crossing is already dark: at 1.73 nothing is drawn, while inside the span the
  // count stays at 13, head and tail together.
  const struct {
    float t;
    std::size_t pixeles;
  } casos[] = {{0.f, 0}, {1.2f, 0}, {1.249f, 0}, {1.37f, 13}, {1.49f, 13}, {1.73f, 0}, {2.5f, 0}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.t);
    std::vector<pixel> v;
    estrella_fugaz(v, c.t);
    EXPECT_EQ(v.size(), c.pixeles);
    if (!v.empty()) {
      // The share of the crossing done, 0 to 1. At 1.37 it is 0.12 / 0.48 = 0.25, which puts the
      // head at (25 + 20, 20 + 7) = (45, 27).
      const float p = (c.t - FUGAZ_DESDE_S) / FUGAZ_DURA_S;
      EXPECT_EQ(v.front(), (pixel{{int(std::round(25.f + 80.f * p)), int(std::round(20.f + 28.f * p))}, BLANCO}))
          << "the head first, white";
      EXPECT_EQ(v.back().c, CIAN_OSCURO) << "the tail's end";
    }
  }
  std::vector<pixel> despues;
  for (float t = 1.73f; t < 3.f; t += 0.01f) estrella_fugaz(despues, t);
  EXPECT_TRUE(despues.empty());
}

// The star grows by fours: nothing, the centre alone, then one and two more pixels for four arms,
// hence 1, 5 and 9. The samples lie on both sides of each change without fixing its exact value.
TEST(Introduccion, Una_estrella_destella_con_brazos_segun_su_intensidad) {
  const struct {
    float intensidad;
    std::size_t pixeles;
  } casos[] = {{0.f, 0}, {0.12f, 0}, {0.2f, 1}, {0.36f, 1}, {0.5f, 5}, {0.75f, 5}, {0.8f, 9}, {1.f, 9}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.intensidad);
    std::vector<pixel> v;
    destello_estrella(v, {10, 10}, c.intensidad, AMARILLO);
    EXPECT_EQ(v.size(), c.pixeles);
    if (!v.empty()) {
      // The centre comes first and is white, even though yellow was the colour passed in.
      EXPECT_EQ(v.front(), (pixel{{10, 10}, BLANCO}));
    }
  }
  // Star A's first pulse peaks halfway through it, in every cycle.
  const estrella& a = estrellas()[0];
  // The pulse starts at 0.4 and lasts 0.52, so its peak is at 0.4 + 0.26 = 0.66.
  EXPECT_NEAR(intensidad(a, 0.4f + 0.26f), 1.f, 1e-4f);
  // A whole cycle later the answer is the same; the looser tolerance allows for the rounding of a
  // larger time.
  EXPECT_NEAR(intensidad(a, a.ciclo + 0.66f), 1.f, 1e-3f);
  EXPECT_EQ(intensidad(a, 0.3f), 0.f);
  EXPECT_EQ(pulso(0.4f, 0.4f, 0.52f), 0.f) << "the pulse's ends are dark";
}

TEST(Introduccion, La_hierba_tiene_una_brizna_por_pixel_de_altura_y_se_mece) {
  std::size_t esperados = 0;
  // Every tuft has one blade per entry of ACORTA_BRIZNA, each shorter than the tuft by that entry,
  // and a blade gives one pixel per row of its height.
  for (const mata& m : MATAS)
    for (const int corta : ACORTA_BRIZNA) esperados += std::size_t(m.alto - corta);
  std::vector<pixel> quieta, mecida;
  hierba(quieta, 0.f);
  hierba(mecida, 0.7f);
  EXPECT_EQ(quieta.size(), esperados);
  // The wind may neither add nor drop pixels, nor change their order: the last loop pairs pixel i
  // of one picture with pixel i of the other.
  EXPECT_EQ(mecida.size(), esperados);
  EXPECT_NE(quieta, mecida) << "the wind moves the tips";
  for (const pixel& p : quieta) EXPECT_TRUE(p.c == VERDE_CLARO || p.c == VERDE_OSCURO) << p.p.x << ", " << p.p.y;
  for (const pixel& p : quieta) EXPECT_LT(p.p.y, 200) << "above the screen's bottom";
  // The wind bends the blades sideways; their heights stay.
  for (std::size_t i = 0; i < quieta.size(); ++i) EXPECT_EQ(quieta[i].p.y, mecida[i].p.y);
}

TEST(Introduccion, El_cielo_solo_usa_la_paleta) {
  // The times are picked to catch different things: 0.66 is the first star's peak, 1.37 and 1.5
  // fall within the shooting star's crossing, and the later ones come after it.
  for (const float t : {0.f, 0.66f, 1.37f, 1.5f, 2.5f, 3.3f, 7.f}) {
    SCOPED_TRACE(t);
    for (const pixel& p : cielo(t)) EXPECT_TRUE(en_la_paleta(p.c)) << p.p.x << ", " << p.p.y;
  }
}

// --- The beam's picture --------------------------------------------------------------------------

// The opaque pixels of the picture, by row.
std::vector<int> opacos_por_fila(const lienzo_haz& l) {
  // One count per row of the full picture, margins included, so an index here is a row of the
  // canvas and not a distance from the UFO.
  std::vector<int> filas(std::size_t(l.alto_total), 0);
  for (int y = 0; y < l.alto_total; ++y)
    for (int x = 0; x < l.ancho; ++x) filas[std::size_t(y)] += l.en(x, y).a > 0;
  return filas;
}

// The canvas leaves 8 px round the beam. In the introduction the beam is 160 - 48 = 112 high and
// the canvas 112 + 17 = 129 by 2 * 39 + 1 = 79, with its corner 39 left of the UFO and 8 above it.
// The ending shows the rounding to whole pixels: 1172 - 1000.4 = 171.6 becomes 172, and the
// corner's 992.4 becomes 992.
TEST(Introduccion, El_haz_mide_desde_el_ovni_hasta_el_suelo) {
  const struct {
    const char* que;
    sf::Vector2f ovni;
    float suelo;
    int semiancho, alto;
    sf::Vector2f esquina;
  } casos[] = {
      {"introduction", OVNI_LLEGADA, 160.f, 31, 112, {1673.f - 39.f, 40.f}},
      {"a UFO below the ground: one pixel", {100.f, 300.f}, 160.f, 31, 1, {100.f - 39.f, 292.f}},
      {"ending", {500.f, 1000.4f}, 1172.f, 42, 172, {500.f - 50.f, 992.f}},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.que);
    const lienzo_haz l(c.ovni, c.suelo, c.semiancho);
    EXPECT_EQ(l.alto, c.alto);
    EXPECT_EQ(l.centro_x, c.semiancho + 8);
    EXPECT_EQ(l.ancho, 2 * l.centro_x + 1);
    EXPECT_EQ(l.alto_total, c.alto + 17);
    // Four bytes per pixel, one for each colour channel and one for alpha.
    EXPECT_EQ(l.pixeles.size(), std::size_t(l.ancho * l.alto_total * 4));
    EXPECT_EQ(l.esquina(), c.esquina);
  }
}

// Time is cut into twentieths of a second: 1.0 and 1.04 both fall in number 20, and 1.05 opens
// number 21. A call within the twentieth already drawn returns false.
TEST(Introduccion, El_haz_se_redibuja_como_mucho_veinte_veces_por_segundo) {
  lienzo_haz l(OVNI_LLEGADA, 160.f, 31);
  EXPECT_TRUE(l.actualiza(1.0f));
  // A copy, not a reference, so that it can show that the refused call left the pixels alone.
  const auto antes = l.pixeles;
  EXPECT_FALSE(l.actualiza(1.04f)) << "the same twentieth";
  EXPECT_EQ(l.pixeles, antes);
  EXPECT_TRUE(l.actualiza(1.05f));
  EXPECT_EQ(l.ultimo_paso, 21);
}

// What each moment of the beam shows, by the rows it lights: the emitter under the UFO
// (rows up to 8 + 5), the cone down to the ground (row alto + 8), the glow around it.
TEST(Introduccion, El_haz_crece_baja_al_suelo_y_se_apaga) {
  const struct {
    const char* que;
    float t;
    // The three are separate because the beam goes out from the top: at 2.2 the emitter's row is
    // dark while the ground is still lit.
    bool emisor, llega_al_suelo, algo;
  } casos[] = {
      {"nothing before the emitter", 0.2f, false, false, false},
      {"the emitter alone", 0.4f, true, false, true},
      {"the thread starts down", 0.56f, true, false, true},
      {"the cone on the ground", 1.0f, true, true, true},
      {"at the flash", 1.22f, true, true, true},
      {"fading: only the glow", 2.2f, false, true, true},
      {"all gone once the beam is over", 2.35f, false, false, false},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.que);
    // A new canvas for each case, so nothing drawn for an earlier moment can remain.
    lienzo_haz l(OVNI_LLEGADA, 160.f, 31);
    l.actualiza(c.t);
    const std::vector<int> filas = opacos_por_fila(l);
    const int total = std::accumulate(filas.begin(), filas.end(), 0);
    EXPECT_EQ(total > 0, c.algo);
    EXPECT_EQ(filas[8] > 0, c.emisor) << "the UFO's underside";
    // Row 8 is the UFO's height and the beam's height is added to it: 112 + 8 = 120 here.
    EXPECT_EQ(filas[std::size_t(l.alto + 8)] > 0, c.llega_al_suelo) << "the ground";
    for (int y = 0; y < l.alto_total; ++y)
      for (int x = 0; x < l.ancho; ++x) {
        const sf::Color p = l.en(x, y);
        // Clear pixels carry no colour to judge. As en_la_paleta asks for full alpha, each pixel
        // has to be either clear or wholly opaque, with no blending between.
        if (p.a > 0) {
          EXPECT_TRUE(en_la_paleta(p)) << x << ", " << y;
        }
      }
  }
}

// Sixteen cells giving sixteen different values means that none repeats; with the lowest at 0 and
// the highest at 15 / 16 = 0.9375, they spread over the range below 1.
TEST(Introduccion, La_trama_ordenada_reparte_los_dieciseis_umbrales) {
  std::set<float> umbrales;
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 4; ++x) umbrales.insert(trama(x, y));
  EXPECT_EQ(umbrales.size(), 16u);
  EXPECT_EQ(*umbrales.begin(), 0.f);
  EXPECT_EQ(*umbrales.rbegin(), 0.9375f);
  // Both coordinates wrap at 4: 5 becomes 1 and 6 becomes 2.
  EXPECT_EQ(trama(5, 6), trama(1, 2)) << "it repeats every four pixels";
  EXPECT_EQ(trama(2, 2), 1.f / 16.f) << "row by row: (x 2, y 2) is the third row's third";
}

}  // namespace
