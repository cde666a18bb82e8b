#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "motor/cronometro.hpp"

namespace {

struct caso_tiempo {
  const char* nombre;
  float dado;
  double esperado;  // seconds
};

// A saved game's time reaches the clock only within what the clock can show.
const caso_tiempo CASOS_TIEMPO[] = {
    {"ordinary", 12.5f, 12.5},
    {"zero", 0.f, 0.0},
    {"negative", -5.f, 0.0},
    {"not a number", std::numeric_limits<float>::quiet_NaN(), 0.0},
    {"infinite", std::numeric_limits<float>::infinity(), 0.0},
    {"beyond the clock", 1e30f, double(cronometro::MAXIMO_SEGUNDOS)},
};

}  // namespace

TEST(Cronometro, El_tiempo_de_una_partida_se_acota_a_lo_que_el_reloj_muestra) {
  for (const caso_tiempo& c : CASOS_TIEMPO) {
    cronometro reloj;
    reloj.set_tiempo_inicial(c.dado);
    ASSERT_TRUE(reloj.esta_en_pausa()) << c.nombre;
    EXPECT_NEAR(double(reloj.tiempo_transcurrido().asMicroseconds()) / 1e6, c.esperado, 1e-3 + c.esperado * 1e-7)
        << c.nombre;
  }
}

TEST(Cronometro, Poner_el_tiempo_no_cambia_si_corre_o_esta_en_pausa) {
  cronometro reloj;
  reloj.inicio();
  reloj.set_tiempo_inicial(30.f);
  EXPECT_FALSE(reloj.esta_en_pausa());
  EXPECT_GE(reloj.tiempo_transcurrido().asSeconds(), 30.f);
}
