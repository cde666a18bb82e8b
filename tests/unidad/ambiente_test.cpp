// What the rooms sound like for each view and state of the game, the rat's patter and the
// toilet guard's repeats, and the tones and the click made from their formulas.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <numbers>
#include <vector>

#include "motor/ambiente.hpp"
#include "motor/audio.hpp"
#include "motor/vistas.hpp"

namespace {

using ambiente::bucle;
using ambiente::estado;
using ambiente::musica;
using ambiente::situacion;

// The name is looked up by the enumerator's value, so the list has to keep the order in which
// bucle is declared. A new loop needs its name here too, or the index runs past the end of the
// array.
const char* nombre(bucle b) {
  constexpr const char* NOMBRES[] = {"aire",         "grillos", "tecleo_pc", "partido_tv", "iglesia",
                                     "hilo_musical", "pulsador", "arcade",   "moscas"};
  return NOMBRES[static_cast<std::size_t>(b)];
}
const char* nombre(estado e) {
  return e == estado::sonando ? "sonando" : e == estado::en_pausa ? "en pausa" : "parado";
}
const char* nombre(musica m) { return m == musica::pausa ? "pausa" : m == musica::suena ? "suena" : "sigue"; }

// A playing game with the camera at view v and nothing else going on.
situacion jugando_en(id_vista v) {
  situacion s;
  s.activa = true;
  s.camara.set(static_cast<std::size_t>(v));
  // This flag comes from the real table in vistas, so the air cases check that table together with
  // decido.
  s.vista_con_aire = vistas::tiene_ambiente_de_aire(v);
  return s;
}

// One row of the table: ademas changes the situation built by jugando_en for vista, and the
// remaining fields are what decido must answer. Rows are filled by position, so the order of the
// fields matters. A row that stops after bucles expects the music left as it is, no toilet sound
// and no rat, which is frame -1.
struct caso {
  const char* nombre;
  id_vista vista;
  std::function<void(situacion&)> ademas;
  std::map<bucle, estado> bucles;  // the loops not named are stopped
  musica musica_de_fondo = musica::sigue;
  bool vater = false;
  int cuadro_rata = -1;
};

// The test calls ademas without checking it, and calling an empty std::function throws, so rows
// with nothing to change pass this.
void nada(situacion&) {}

const std::vector<caso> CASOS = {
    {"los grillos del exterior", id_vista::exterior, nada, {{bucle::grillos, estado::sonando}}},
    {"el logro calla los grillos", id_vista::exterior, [](situacion& s) { s.logro_o_error = true; }, {}},
    {"la pausa para los grillos", id_vista::exterior, [](situacion& s) { s.en_pausa = true; }, {}},
    {"el aire del tunel", id_vista::tunel, nada, {{bucle::aire, estado::sonando}}},
    {"el aire de una zona oscura", id_vista::zona_oscura_3, nada, {{bucle::aire, estado::sonando}}},
    {"el error calla el aire", id_vista::pozo, [](situacion& s) { s.logro_o_error = true; }, {}},
    {"la cocina no suena", id_vista::cocina, nada, {}},
    {"el jefe teclea", id_vista::despacho_jefe, [](situacion& s) { s.mundo.jefe = true; },
     {{bucle::tecleo_pc, estado::sonando}}},
    {"sin jefe no se teclea", id_vista::despacho_jefe, nada, {}},
    {"la iglesia con la tele apagada", id_vista::sala_tv, nada, {{bucle::iglesia, estado::sonando}}, musica::pausa},
    {"el partido con la tele encendida", id_vista::sala_tv, [](situacion& s) { s.mundo.television = true; },
     {{bucle::partido_tv, estado::sonando}}, musica::pausa},
    {"la iglesia espera en la pausa", id_vista::sala_tv, [](situacion& s) { s.en_pausa = true; },
     {{bucle::iglesia, estado::en_pausa}}, musica::pausa},
    {"la sala de la tele calla la musica sin partida", id_vista::sala_tv, [](situacion& s) { s.activa = false; },
     {}, musica::pausa},
    {"el hilo musical de la maquina de agua", id_vista::sala_visitas, nada,
     {{bucle::hilo_musical, estado::sonando}}, musica::pausa},
    {"el hilo musical espera en la pausa", id_vista::sala_visitas, [](situacion& s) { s.en_pausa = true; },
     {{bucle::hilo_musical, estado::en_pausa}}, musica::pausa},
    {"sin partida la sala de visitas deja la musica", id_vista::sala_visitas,
     [](situacion& s) {
       // With no game the requested music plays here, whereas the television room answers pausa
       // even without a game.
       s.activa = false;
       s.musica_pedida = true;
     },
     {}, musica::suena},
    {"el pulsador de la celda", id_vista::celda_pistacho, nada, {{bucle::pulsador, estado::sonando}}},
    {"la recreativa encendida", id_vista::taquillas, [](situacion& s) { s.mundo.arcade = true; },
     {{bucle::arcade, estado::sonando}}},
    {"la recreativa apagada", id_vista::taquillas, nada, {}},
    {"las moscas vivas", id_vista::sala_moscas, [](situacion& s) { s.mundo.moscas = true; },
     {{bucle::moscas, estado::sonando}}},
    {"sin moscas no hay zumbido", id_vista::sala_moscas, nada, {}},
    {"el vigilante en el vater", id_vista::wc, [](situacion& s) { s.mundo.vater = true; }, {}, musica::sigue, true},
    {"el vater calla en la pausa", id_vista::wc,
     [](situacion& s) {
       s.mundo.vater = true;
       s.en_pausa = true;
     },
     {}},
    {"el vater solo se oye en su vista", id_vista::taquillas, [](situacion& s) { s.mundo.vater = true; }, {}},
    {"la rata se oye en el tunel", id_vista::tunel, [](situacion& s) { s.mundo.cuadro_rata = 32; },
     {{bucle::aire, estado::sonando}}, musica::sigue, false, 32},
    {"la rata no se oye desde otra vista", id_vista::cocina, [](situacion& s) { s.mundo.cuadro_rata = 32; }, {}},
    {"la musica pedida suena", id_vista::cocina, [](situacion& s) { s.musica_pedida = true; }, {}, musica::suena},
    {"un efecto retiene la musica", id_vista::cocina,
     [](situacion& s) {
       // The request alone gives suena in this same view, so the effect is what turns the answer
       // into sigue.
       s.musica_pedida = true;
       s.efecto_sonando = true;
     },
     {}, musica::sigue},
    {"la pantalla de pausa retiene la musica", id_vista::cocina,
     [](situacion& s) {
       s.musica_pedida = s.en_pausa = s.aviso_pausa = true;
     },
     {}, musica::pausa},
    {"ganada no suena nada", id_vista::exterior,
     [](situacion& s) {
       // The request is set on purpose: a won game must not start the music even when it is asked
       // for.
       s.activa = false;
       s.ganada = s.musica_pedida = true;
     },
     {}, musica::sigue},
};

class Ambiente : public testing::TestWithParam<caso> {};

TEST_P(Ambiente, Cada_bucle_sigue_a_la_vista_y_al_estado) {
  const caso& c = GetParam();
  situacion s = jugando_en(c.vista);
  c.ademas(s);
  const ambiente::decision d = ambiente::decido(s);
  // Going through all the loops, and not just those named in the row, also catches one that sounds
  // when it should be stopped.
  for (std::size_t i = 0; i < ambiente::NUMERO_BUCLES; ++i) {
    const bucle b = bucle(i);
    // Asking contains first matters because at throws for a loop the row doesn't name.
    const auto esperado = c.bucles.contains(b) ? c.bucles.at(b) : estado::parado;
    EXPECT_EQ(d.de(b), esperado) << c.nombre << ": " << nombre(b) << " is " << nombre(d.de(b)) << ", expected "
                                 << nombre(esperado);
  }
  EXPECT_EQ(d.musica_de_fondo, c.musica_de_fondo)
      << c.nombre << ": the music " << nombre(d.musica_de_fondo) << ", expected " << nombre(c.musica_de_fondo);
  EXPECT_EQ(d.vater, c.vater) << c.nombre;
  EXPECT_EQ(d.cuadro_rata, c.cuadro_rata) << c.nombre;
}

// GoogleTest accepts only letters, digits and underscores in these names and wants them unique.
// Spaces are replaced here, so a case name must have no accents or punctuation and must not repeat
// another.
std::string nombre_del_caso(const testing::TestParamInfo<caso>& info) {
  std::string n = info.param.nombre;
  std::ranges::replace(n, ' ', '_');
  return n;
}

INSTANTIATE_TEST_SUITE_P(Vistas, Ambiente, testing::ValuesIn(CASOS), nombre_del_caso);

TEST(Ambiente_sin_partida, Ningun_bucle_suena_en_ninguna_vista) {
  for (int v = 1; v <= 28; ++v) {
    situacion s = jugando_en(id_vista(v));
    // Everything that can sound is switched on and the rat is at frame 16, so the silence expected
    // below can't come from an empty room. The music isn't checked, since without a game its
    // answer depends on the view and the request.
    s.mundo = {true, true, true, true, true, 16};
    s.activa = false;
    const ambiente::decision d = ambiente::decido(s);
    for (std::size_t i = 0; i < ambiente::NUMERO_BUCLES; ++i)
      EXPECT_EQ(d.bucles[i], estado::parado) << "view " << v << ": " << nombre(bucle(i));
    EXPECT_FALSE(d.vater) << "view " << v;
    EXPECT_EQ(d.cuadro_rata, -1) << "view " << v;
  }
}

TEST(Correteo_rata, Suena_una_vez_por_cambio_de_cuadro_y_nunca_en_el_primero) {
  struct paso {
    int cuadro;
    bool suena;
  };
  const paso pasos[] = {{0, false}, {0, false}, {16, true}, {16, false}, {32, true}, {0, true}};
  // -1 stands for no frame seen yet, which is why the first 0 is silent. The last 0 does sound,
  // because by then the frame before it is 32.
  int ultimo = -1;
  for (std::size_t i = 0; i < std::size(pasos); ++i)
    EXPECT_EQ(ambiente::pisada_rata(ultimo, pasos[i].cuadro), pasos[i].suena) << "step " << i;
  // pisada_rata updates the caller's variable, so it must be kept from one call to the next.
  EXPECT_EQ(ultimo, 0);
}

TEST(Repeticion_vater, Suena_en_seguida_y_de_nuevo_tres_cuartos_de_segundo_tras_cada_final) {
  ambiente::repeticion r;
  // sf::Time counts whole microseconds, so the sums below are exact and the gap can be tested
  // right at its edge. A sound started at 10 s ends at 11.2 s, and the next is due PAUSA later.
  const sf::Time dura = sf::seconds(1.2f), hueco = sf::seconds(ambiente::repeticion::PAUSA);
  const sf::Time t0 = sf::seconds(10.f);
  EXPECT_TRUE(r.toca(t0, dura)) << "the first call plays at once";
  EXPECT_FALSE(r.toca(t0 + dura, dura)) << "not as it ends";
  EXPECT_FALSE(r.toca(t0 + dura + hueco - sf::milliseconds(1), dura));
  EXPECT_TRUE(r.toca(t0 + dura + hueco, dura)) << "again after the gap";
  const sf::Time t1 = t0 + dura + hueco;
  // The repeat at t1 restarts the count, so a call 5 ms later is refused.
  EXPECT_FALSE(r.toca(t1 + sf::milliseconds(5), dura));
  // Without this the call 1 ms after the refused one would be refused too; para drops the wait
  // still pending.
  r.para();
  EXPECT_TRUE(r.toca(t1 + sf::milliseconds(6), dura)) << "a new start after a stop plays at once";
}

// --- The sounds made from formulas ---

struct caso_tono {
  char tecla;
  double fila, columna;
};

TEST(Tonos_teclado, Cada_tecla_mezcla_su_fila_y_su_columna) {
  const caso_tono CASOS_TONO[] = {{'1', 697, 1209}, {'5', 770, 1336}, {'9', 852, 1477},
                                  {'*', 941, 1209}, {'0', 941, 1336}, {'#', 941, 1477}};
  for (const caso_tono& c : CASOS_TONO) {
    const auto m = audio::muestras_tono(audio::TECLAS_DTMF.find(c.tecla));
    // 3969 samples are 90 ms at 44100 Hz. The assertion stops the test here because the loop below
    // indexes up to 3748.
    ASSERT_EQ(m.size(), 3969u) << c.tecla;
    // These samples lie where the tone is at full level: the last index is 3968, and 3968 - 220 =
    // 3748 is the last one before the fade out.
    for (int n : {300, 1000, 2500, 3748}) {
      const double w = 2 * std::numbers::pi * n / 44100;
      // The comparison is exact, so the cast must cut towards zero just as the generator does;
      // rounding would differ by one on some samples.
      EXPECT_EQ(m[std::size_t(n)], static_cast<sf::Int16>(5000 * (std::sin(w * c.fila) + std::sin(w * c.columna))))
          << "key " << c.tecla << ", sample " << n;
    }
  }
}

TEST(Tonos_teclado, Empiezan_y_acaban_en_cero_con_un_fundido_de_220_muestras_y_sin_pasar_de_diez_mil) {
  for (std::size_t k = 0; k < audio::TECLAS_DTMF.size(); ++k) {
    const auto m = audio::muestras_tono(k);
    const char tecla = audio::TECLAS_DTMF[k];
    EXPECT_EQ(m.front(), 0) << tecla;
    EXPECT_EQ(m.back(), 0) << tecla;
    // With a projection, max returns the original sample and not its absolute value, so the sign
    // has to be removed again below. Widening to int first keeps -32768 in range.
    const auto pico = std::ranges::max(m, {}, [](sf::Int16 x) { return std::abs(int(x)); });
    EXPECT_LE(std::abs(int(pico)), 10000) << tecla;
    // Halfway into the fade in the envelope is one half.
    const double w = 2 * std::numbers::pi * 110 / 44100;
    // Keys go three to a row: index 10 gives row 3 and column 1, that is 941 and 1336 Hz, the pair
    // for the 0 key.
    const double fila[] = {697, 770, 852, 941}, columna[] = {1209, 1336, 1477};
    // At sample 110 of 220 the envelope is 0.5, which turns the amplitude of 5000 for each sine
    // into 2500.
    EXPECT_EQ(m[110], static_cast<sf::Int16>(2500 * (std::sin(w * fila[k / 3]) + std::sin(w * columna[k % 3]))))
        << tecla;
  }
  EXPECT_TRUE(audio::muestras_tono(audio::TECLAS_DTMF.size()).empty()) << "no thirteenth key";
}

// The expected click at sample n before conversion: two sines that die away at different rates,
// scaled by f, the share left by the final fade.
double clic(int n, double f) {
  const double t = n / 44100.0;
  return f * (18000 * std::sin(2 * std::numbers::pi * 1600 * t) * std::exp(-88 * t) +
              14500 * std::sin(2 * std::numbers::pi * 470 * t) * std::exp(-58 * t));
}

TEST(Clic_tv, Empieza_sin_fundido_y_se_apaga_en_las_ultimas_352_muestras) {
  const auto m = audio::muestras_clic_tv();
  ASSERT_EQ(m.size(), 3175u);
  // This zero comes from both sines starting at phase 0, not from a fade in; sample 1 is already
  // checked at full level.
  EXPECT_EQ(m.front(), 0);
  EXPECT_EQ(m.back(), 0);
  // The last index is 3174, so 3174 - 352 = 2822 is the last sample with no fade.
  for (int n : {1, 10, 500, 2822}) EXPECT_EQ(m[std::size_t(n)], static_cast<sf::Int16>(clic(n, 1))) << "sample " << n;
  // The share falls from 351/352 at sample 2823 to 1/352 at 3173. Writing 3174.0 keeps the
  // division from being done in integers, which would give 0.
  for (int n : {2823, 3000, 3173})
    EXPECT_EQ(m[std::size_t(n)], static_cast<sf::Int16>(clic(n, (3174.0 - n) / 352))) << "sample " << n;
  const auto pico = std::ranges::max(m, {}, [](sf::Int16 x) { return std::abs(int(x)); });
  // The two amplitudes add up to 32500 at most, below the 16-bit limit; raising either one can use
  // up that margin.
  EXPECT_LT(std::abs(int(pico)), 32767) << "nothing clips";
}

}  // namespace
