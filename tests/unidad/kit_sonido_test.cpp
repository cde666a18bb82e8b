// The generator's synthesis kit: what the sound files rely on to be loud, repeatable and
// seamless when they loop.
#include "herramientas/genera/sonidos/kit.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

using namespace genera::kit;

// Samples per second for the tests below; a position in samples divided by it is a time in
// seconds.
constexpr unsigned TASA = 22050;

// The argument of seno counts cycles, not radians: frequency times seconds gives cycles, and fase
// is added in the same unit. The double hz comes first in the product, so the division by the
// integer rate keeps its fraction.
muestras seno_de(double hz, std::size_t n, double fase = 0) {
  muestras m(n);
  for (std::size_t i = 0; i < n; ++i) m[i] = seno(fase + hz * i / TASA);
  return m;
}

// Looks at the size of a sample and ignores its sign; an empty buffer gives 0.
float pico(const muestras& m) {
  float p = 0;
  for (float x : m) p = std::max(p, std::abs(x));
  return p;
}

TEST(KitSonido, Normalizar_lleva_el_pico_a_29200_en_cualquier_signo_y_deja_el_silencio_en_silencio) {
  struct caso {
    const char* que;
    muestras entrada;
  };
  // One peak far below 1, one that is negative and one above 1. In the last, 5 becomes 29200 and
  // -4 becomes -23360, so the proportions stay.
  const caso casos[] = {{"seno suave", [] { muestras m = seno_de(440, 1000); for (float& x : m) x *= 0.01f; return m; }()},
                        {"pico negativo", {0.1f, -3.0f, 2.0f}},
                        {"más allá de 1", {5.0f, -4.0f}}};
  for (const caso& c : casos) {
    const auto salida = normaliza(c.entrada);
    // The projection only decides which sample is largest; max returns the sample itself, which is
    // -29200 for the negative peak. That is why the absolute value is taken again below.
    const auto mayor = std::ranges::max(salida, {}, [](std::int16_t x) { return std::abs(static_cast<int>(x)); });
    EXPECT_EQ(std::abs(static_cast<int>(mayor)), 29200) << c.que;
  }
  // Silence has a peak of 0, so there is no gain that could bring it to 29200 and the samples must
  // stay 0.
  const auto callado = normaliza(muestras(100, 0.0f));
  EXPECT_TRUE(std::ranges::all_of(callado, [](std::int16_t x) { return x == 0; }));
}

TEST(KitSonido, El_ruido_de_una_semilla_se_repite_y_otra_semilla_suena_distinto) {
  // Two generators share a seed and must agree sample by sample; the third has another. Values run
  // from -1 inclusive to 1 exclusive.
  ruido a(7), b(7), c(8);
  int distintas = 0;
  for (int i = 0; i < 1000; ++i) {
    const float x = a.blanco(), y = b.blanco(), z = c.blanco();
    ASSERT_EQ(x, y) << "muestra " << i;
    ASSERT_GE(x, -1.0f) << "muestra " << i;
    ASSERT_LT(x, 1.0f) << "muestra " << i;
    distintas += x != z;
  }
  // Leaves room for a few values that coincide by chance.
  EXPECT_GT(distintas, 990);
}

TEST(KitSonido, Cerrar_un_bucle_hace_que_el_final_siga_en_el_principio) {
  // 50 Hz does not fit a whole number of cycles in 1000 samples: cut bare, the seam jumps.
  constexpr std::size_t n = 1000, cruce = 200;
  // The extra 200 samples past the loop's end are what the crossfade blends into its start, so the
  // source must be longer than the loop.
  const muestras largo = seno_de(50, n + cruce);
  // A sine is steepest where it crosses zero, so its first step, about 0.014 here, is the largest
  // to expect between neighbours. The margin covers rounding.
  const auto paso_natural = std::abs(largo[1] - largo[0]) * 1.05f + 1e-4f;
  // Sample 999 falls about 2.27 cycles in, close to the crest, while sample 0 is 0, so the bare
  // cut jumps by nearly 1.
  EXPECT_GT(std::abs(largo[n - 1] - largo[0]), 10 * paso_natural) << "el corte sin cerrar ya no salta";
  const muestras bucle = cierra_bucle(largo, n, cruce);
  ASSERT_EQ(bucle.size(), n);
  EXPECT_LE(std::abs(bucle[0] - bucle[n - 1]), 2 * paso_natural);
  // Past the crossfade the sound is untouched.
  for (std::size_t i = cruce; i < n; ++i) ASSERT_EQ(bucle[i], largo[i]) << "muestra " << i;
}

TEST(KitSonido, Una_frecuencia_de_bucle_da_vueltas_enteras_en_el_bucle_y_queda_cerca_de_la_pedida) {
  struct caso {
    double hz, segundos, esperada;
  };
  // The turns are rounded to a whole number, never below one: 0.33 Hz over 6 s is 1.98 turns,
  // becomes 2 and gives 2/6 Hz; 0.01 Hz over 4 s is 0.04, is raised to 1 and gives 0.25 Hz.
  const caso casos[] = {{6, 2.5, 6.0}, {2.5, 2.0, 2.5}, {0.33, 6.0, 2.0 / 6}, {5.5, 16.0, 5.5}, {0.01, 4.0, 0.25}};
  for (const caso& c : casos) {
    const double hz = hz_en_bucle(c.hz, c.segundos), vueltas = hz * c.segundos;
    EXPECT_NEAR(hz, c.esperada, 1e-9) << c.hz << " Hz en " << c.segundos << " s";
    EXPECT_NEAR(vueltas, std::round(vueltas), 1e-9) << c.hz << " Hz en " << c.segundos << " s";
    EXPECT_GE(vueltas, 1.0) << c.hz << " Hz en " << c.segundos << " s";
  }
}

TEST(KitSonido, Una_nota_que_pasa_del_final_de_un_bucle_sigue_en_su_principio) {
  muestras m(1000, 0.0f);
  // Starts at sample 900 and lasts 200 in a buffer of 1000, so half of it passes the end and lands
  // on samples 0 to 99.
  const nota notas[] = {{900.0 / TASA, 200.0 / TASA, 69, 1.0f}};
  // A voice that is 1 throughout makes the note's length countable: each sample it touches holds
  // exactly 1 and the rest stay 0.
  const voz constante = [](double, double, double) { return 1.0f; };
  secuencia(m, TASA, notas, 0.0, constante, true);
  EXPECT_EQ(std::count(m.begin(), m.end(), 1.0f), 200);
  EXPECT_EQ(m[0], 1.0f);
  EXPECT_EQ(m[99], 1.0f);
  EXPECT_EQ(m[100], 0.0f);
  muestras sin_bucle(1000, 0.0f);
  secuencia(sin_bucle, TASA, notas, 0.0, constante, false);
  EXPECT_EQ(std::count(sin_bucle.begin(), sin_bucle.end(), 1.0f), 100) << "sin bucle la nota se corta al final";
}

TEST(KitSonido, Los_filtros_dejan_pasar_su_banda_y_apagan_lo_demas) {
  struct caso {
    const char* que;
    biquad::tipo tipo;
    double corte, q, dentro, fuera;
  };
  const caso casos[] = {{"paso bajo", biquad::tipo::bajo, 500, 0.707, 100, 5000},
                        {"paso alto", biquad::tipo::alto, 3000, 0.707, 8000, 300},
                        {"paso banda", biquad::tipo::banda, 1000, 3, 1000, 6000}};
  for (const caso& c : casos) {
    // Each tone gets a new filter, because a biquad carries state from earlier samples and one
    // tone would leak into the next.
    const auto filtra = [&](double hz) {
      biquad f;
      f.ajusta(c.tipo, c.corte, c.q, TASA);
      muestras m = seno_de(hz, 4000);
      for (float& x : m) x = f.paso(x);
      // The input has a peak of 1, so the peak left in the second half is directly the filter's
      // gain at that frequency.
      return pico(muestras(m.begin() + 2000, m.end()));  // once the filter has settled
    };
    EXPECT_GT(filtra(c.dentro), 0.7f) << c.que;
    EXPECT_LT(filtra(c.fuera), 0.15f) << c.que;
  }
}

TEST(KitSonido, La_envolvente_sube_cae_sostiene_y_se_suelta_hasta_cero) {
  // Attack 0.1 s, decay 0.1 s, sustain level 0.5, release 0.2 s; en takes the time and how long
  // the note is held. At 1.1 with a hold of 1.0, half the release has gone and 0.5 is down to
  // 0.25. Held only 0.05, the attack has reached 0.5, and 0.1 s later that too is halved.
  const adsr e{0.1, 0.1, 0.5, 0.2};
  EXPECT_NEAR(e.en(0.0, 1.0), 0.0, 1e-6);
  EXPECT_NEAR(e.en(0.1, 1.0), 1.0, 1e-6);
  EXPECT_NEAR(e.en(0.5, 1.0), 0.5, 1e-6);
  EXPECT_NEAR(e.en(1.1, 1.0), 0.25, 1e-6);
  EXPECT_NEAR(e.en(1.2, 1.0), 0.0, 1e-6);
  EXPECT_NEAR(e.en(-0.1, 1.0), 0.0, 1e-6);
  // Let go during the attack, the release starts from where the level had got to.
  EXPECT_NEAR(e.en(0.15, 0.05), 0.25f, 1e-6);
}

}  // namespace
