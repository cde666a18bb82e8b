/*
 * Checks the game clock: how it bounds a time it is given, how starting, pausing, resuming,
 * stopping and resetting act on one another, and how its text and digit pictures follow the time.
 * The first two tests use the clock's default time source; the others use reloj_a_mano, whose time
 * moves only when a test says so, which makes exact values possible. Setting a time refreshes the
 * text at once, but after time merely passes the tests call calculo or run before reading it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <vector>

#include "motor/cronometro.hpp"
#include "motor/texturas.hpp"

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
    // Paused first, so that no real time is added between setting the value and reading it.
    reloj.pauso();
    reloj.set_tiempo_inicial(c.dado);
    ASSERT_TRUE(reloj.esta_en_pausa()) << c.nombre;
    // The tolerance grows with the value because a float cannot hold large times to the second. At
    // the clock's limit, 359,999,999 s, it allows about 36 s.
    EXPECT_NEAR(double(reloj.tiempo_transcurrido().asMicroseconds()) / 1e6, c.esperado, 1e-3 + c.esperado * 1e-7)
        << c.nombre;
  }
}

TEST(Cronometro, Poner_el_tiempo_no_cambia_si_corre_o_esta_en_pausa) {
  cronometro reloj;
  reloj.inicio();
  reloj.set_tiempo_inicial(30.f);
  EXPECT_FALSE(reloj.esta_en_pausa());
  // This clock runs on real time, so only a lower bound is certain.
  EXPECT_GE(reloj.tiempo_transcurrido().asSeconds(), 30.f);
}

namespace {

// A clock on a time source the test moves by hand.
struct reloj_a_mano {
  sf::Time ahora;
  // The clock reads ahora through the captured this, so a reloj_a_mano must not be copied or
  // moved: the copy's clock would still read the first one's time. ahora is declared first so that
  // it exists before the clock is built.
  cronometro reloj{[this] { return ahora; }};
  void pasa(double s) { ahora += sf::microseconds(sf::Int64(s * 1e6)); }
  double segundos() const { return double(reloj.tiempo_transcurrido().asMicroseconds()) / 1e6; }
};

struct caso_texto {
  const char* nombre;
  float segundos;
  const char* texto;
};

// Hours are not wrapped at a day or held to two digits. 3725.9 s is 1 h, 2 min and 5 s, with the
// fraction dropped, and 360000 s is 100 h.
const caso_texto CASOS_TEXTO[] = {
    {"zero", 0.f, "00:00:00"},
    {"tenths are cut", 3725.9f, "01:02:05"},
    {"a hundred hours take three hour digits", 360000.f, "100:00:00"},
    {"negative", -5.f, "00:00:00"},
    {"beyond the clock", 1e30f, "99999:59:59"},
    {"not a number", std::numeric_limits<float>::quiet_NaN(), "00:00:00"},
};

}  // namespace

TEST(Cronometro, El_texto_son_horas_minutos_y_segundos_de_dos_cifras_al_menos) {
  for (const caso_texto& c : CASOS_TEXTO) {
    reloj_a_mano r;
    r.reloj.set_tiempo_inicial(c.segundos);
    EXPECT_EQ(r.reloj.texto, c.texto) << c.nombre;
    EXPECT_EQ(r.reloj.texto_completo(), c.texto) << c.nombre;
  }
}

TEST(Cronometro, Un_tiempo_corrido_mas_alla_del_reloj_se_queda_en_lo_que_muestra) {
  reloj_a_mano r;
  r.reloj.inicio();
  // Far beyond what the clock shows, yet 1e18 microseconds still fit in the 64-bit integer behind
  // sf::Time.
  r.pasa(1e12);
  r.reloj.calculo();
  EXPECT_EQ(r.reloj.texto, "99999:59:59");
}

namespace {

struct caso_estado {
  const char* nombre;
  // Steps run in order on a fresh clock; the remaining fields are what it must report after the
  // last one.
  std::vector<std::function<void(reloj_a_mano&)>> pasos;
  double segundos;
  bool en_pausa;
  bool parado;
};

using R = reloj_a_mano&;
const auto INICIO = [](R r) { r.reloj.inicio(); };
const auto PAUSO = [](R r) { r.reloj.pauso(); };
const auto CONTINUO = [](R r) { r.reloj.continuo(); };
const auto PARO = [](R r) { r.reloj.paro(); };
const auto RESET = [](R r) { r.reloj.reset(); };
// The number is captured by value because the step runs long after this call has returned.
const auto pasa = [](double s) { return [s](R r) { r.pasa(s); }; };
const auto pon = [](float s) { return [s](R r) { r.reloj.set_tiempo_inicial(s); }; };

// What starting does depends on the state before it. A running clock begins again, so 4 s, a start
// and 2 s give 2, while a paused or stopped one goes on from its time, so 4 s and 1 s give 5. A
// stopped clock also reports itself as paused, but resuming does not wake it.
const caso_estado CASOS_ESTADO[] = {
    {"pausing twice adds the running time once", {INICIO, pasa(10), PAUSO, pasa(5), PAUSO, pasa(5)}, 10, true, false},
    {"resuming goes on from the paused time", {INICIO, pasa(10), PAUSO, pasa(50), CONTINUO, pasa(2)}, 12, false, false},
    {"resuming a stopped clock does nothing", {INICIO, pasa(7), PARO, pasa(3), CONTINUO, pasa(4)}, 7, true, true},
    {"a paused clock started keeps its time", {INICIO, pasa(4), PAUSO, pasa(100), INICIO, pasa(1)}, 5, false, false},
    {"a running clock started begins at zero", {INICIO, pasa(4), INICIO, pasa(2)}, 2, false, false},
    {"a stopped clock started begins at its time", {INICIO, pasa(4), PARO, INICIO, pasa(1)}, 5, false, false},
    {"a reset clears the time, the pause and the stop", {INICIO, pasa(4), PARO, RESET, pasa(3)}, 3, false, false},
    {"a reset running clock runs from zero", {INICIO, pasa(4), RESET, pasa(3)}, 3, false, false},
    {"a saved time below zero is zero", {PAUSO, pon(-5)}, 0, true, false},
    {"a saved time ends the stop and keeps running", {INICIO, pasa(4), PARO, pon(20), pasa(1)}, 20, true, false},
    {"a saved time on a running clock runs on", {INICIO, pasa(4), pon(20), pasa(1)}, 21, false, false},
};

}  // namespace

TEST(Cronometro, Los_estados_del_reloj) {
  for (const caso_estado& c : CASOS_ESTADO) {
    reloj_a_mano r;
    for (const auto& paso : c.pasos) paso(r);
    EXPECT_NEAR(r.segundos(), c.segundos, 1e-6) << c.nombre;
    EXPECT_EQ(r.reloj.esta_en_pausa(), c.en_pausa) << c.nombre;
    EXPECT_EQ(r.reloj.esta_parado(), c.parado) << c.nombre;
  }
}

TEST(Cronometro, Parado_el_texto_se_queda_en_el_de_la_victoria) {
  reloj_a_mano r;
  r.reloj.inicio();
  r.pasa(3725);
  r.reloj.run();
  ASSERT_EQ(r.reloj.texto, "01:02:05");
  r.reloj.paro();
  r.pasa(100);
  r.reloj.run();
  EXPECT_EQ(r.reloj.texto, "01:02:05");
  // run might leave the text alone just because the clock is stopped, so calculo is called as well
  // to show that the time has not moved.
  r.reloj.calculo();
  EXPECT_EQ(r.reloj.texto, "01:02:05") << "the time itself stands still too";
}

TEST(Cronometro, Cada_caracter_tiene_su_dibujo_y_los_sobrantes_se_guardan) {
  reloj_a_mano r;
  r.reloj.set_tiempo_inicial(360000.f);
  EXPECT_TRUE(r.reloj.digitos.empty()) << "no pictures before the textures exist";
  r.reloj.prepara_digitos();
  // One picture per character, colons included: "100:00:00" has 9. The next text has 8, so the
  // loop below goes by the text's length and not by the number of pictures.
  ASSERT_EQ(r.reloj.digitos.size(), 9u);
  r.reloj.set_tiempo_inicial(5.f);
  ASSERT_EQ(r.reloj.texto, "00:00:05");
  ASSERT_EQ(r.reloj.digitos.size(), 9u) << "a shorter text keeps the sprite it no longer shows";
  for (std::size_t i = 0; i < r.reloj.texto.size(); ++i) {
    const char c = r.reloj.texto[i];
    const sf::Texture& esperada =
        c == ':' ? texturas::digito_2_puntos.frente : texturas::array_numeros[std::size_t(c - '0')].frente;
    const sprite_plus& d = *r.reloj.digitos[i];
    // Compares addresses: the sprite must use the shared texture itself, not a copy that looks the
    // same.
    EXPECT_EQ(d.sprite.getTexture(), &esperada) << "character " << i << " of " << r.reloj.texto;
    EXPECT_EQ(d.sprite.getOrigin(), sf::Vector2f(0.f, 0.f)) << i;
    EXPECT_TRUE(d.interfaz) << i;
    EXPECT_FALSE(d.iluminable) << i;
  }
}
