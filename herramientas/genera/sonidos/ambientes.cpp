// The room loops, the celebration march and the music. Every loop closes on itself: events wrap
// around the end, modulations make whole cycles over the loop, and noise is crossfaded at the seam.
#include <array>
#include <cmath>
#include <vector>

#include "herramientas/genera/sonidos/piezas.hpp"

namespace genera::sonidos {

namespace {

using kit::PI;

// A noisy loop of n seconds: rendered with an extra crossfade tail, then closed.
template <class F>
muestras bucle_continuo(double segundos, unsigned tasa, double cruce, F f) {
  const std::size_t n = kit::muestras_de(segundos, tasa), c = kit::muestras_de(cruce, tasa);
  return kit::cierra_bucle(llena(segundos + cruce, tasa, f), n, c);
}

muestras roce_cuerda(unsigned tasa) {
  kit::ruido r(301);
  kit::biquad banda;
  banda.ajusta(kit::biquad::tipo::banda, 1200, 2, tasa);
  const double creak = kit::hz_en_bucle(2.5, 2.0);
  return bucle_continuo(2.0, tasa, 0.1, [&](double t) {
    const double crujido = std::pow(std::max(0.0, std::sin(2 * PI * creak * t)), 2);
    return static_cast<float>(banda.paso(r.blanco()) * (0.3 + 0.7 * crujido));
  });
}

muestras aire_zonas_oscuras(unsigned tasa) {
  // A soft draught: low-passed noise whose brightness breathes with periods of 6 s and 2 s.
  kit::ruido r(311);
  kit::biquad bajo;
  const double lento = kit::hz_en_bucle(1 / 6.0, 6.0), rapido = kit::hz_en_bucle(0.5, 6.0), ola = kit::hz_en_bucle(0.33, 6.0);
  return bucle_continuo(6.0, tasa, 0.5, [&](double t) {
    bajo.ajusta(kit::biquad::tipo::bajo, 350 + 200 * std::sin(2 * PI * lento * t) + 80 * std::sin(2 * PI * rapido * t), 1.2, tasa);
    return static_cast<float>(bajo.paso(r.blanco()) * (0.75 + 0.25 * std::sin(2 * PI * ola * t)));
  });
}

// One cricket chirp: a train of four short pulses of a high carrier.
muestras chirrido_grillo(unsigned tasa, std::size_t i) {
  const double hz = i % 2 ? 4200 : 4500;
  return llena(0.2, tasa, [&](double t) {
    const double u = std::fmod(t, 0.05), pulso = t < 0.2 && u < 0.025 ? std::sin(PI * u / 0.025) : 0.0;
    return static_cast<float>(kit::seno(hz * t) * pulso * (i % 2 ? 0.6 : 1.0));
  });
}
muestras grillos(unsigned tasa) {
  // Two crickets, every 0.5 s and every 0.8 s: both periods divide the 4 s loop.
  muestras m = kit::silencio(4.0, tasa);
  for (int k = 0; k < 8; ++k) suma(m, kit::muestras_de(0.5 * k, tasa), chirrido_grillo(tasa, 0), true);
  for (int k = 0; k < 5; ++k) suma(m, kit::muestras_de(0.23 + 0.8 * k, tasa), chirrido_grillo(tasa, 1), true);
  return m;
}

muestras tecla(unsigned tasa, std::size_t i) {
  kit::ruido r(320 + static_cast<std::uint32_t>(i));
  kit::biquad plastico;
  plastico.ajusta(kit::biquad::tipo::banda, 2000 + 300 * (i % 5), 3, tasa);
  const double fuerza = 0.6 + 0.1 * (i % 4), espacio = i % 9 == 4 ? 1.0 : 0.0;  // now and then the space bar
  return llena(0.04, tasa, [&](double t) {
    const double golpe = plastico.paso(t < 0.002 ? r.blanco() : 0.0f) * 6 * std::exp(-t * 120);
    return static_cast<float>((golpe + espacio * kit::seno(180 * t) * std::exp(-t * 90) * 0.5) * fuerza);
  });
}
muestras tecleo_pc(unsigned tasa) {
  kit::ruido azar(331);
  std::vector<double> tiempos;
  for (double t = 0.01; t < 3.8; t += azar.entre(0.06, 0.2)) tiempos.push_back(t);  // the last gap wraps to 0.01
  muestras m = kit::silencio(4.0, tasa);
  for (std::size_t i = 0; i < tiempos.size(); ++i) suma(m, kit::muestras_de(tiempos[i], tasa), tecla(tasa, i), true);
  return m;
}

muestras silbato(unsigned tasa) {
  return llena(0.45, tasa, [&](double t) {
    const double fase = 2800 * t + 80 / (2 * PI * 30) * std::sin(2 * PI * 30 * t);  // the pea's trill
    return static_cast<float>(kit::seno(fase) * std::sin(PI * t / 0.45) * 0.25);
  });
}
muestras partido_tv(unsigned tasa) {
  // A crowd through a television: band-passed noise swelling with periods that divide 8 s.
  kit::ruido r(341);
  std::array<kit::biquad, 2> bandas;
  bandas[0].ajusta(kit::biquad::tipo::banda, 500, 0.8, tasa);
  bandas[1].ajusta(kit::biquad::tipo::banda, 1400, 1.0, tasa);
  muestras m = bucle_continuo(8.0, tasa, 0.4, [&](double t) {
    const float x = r.blanco();
    const double ola = 0.55 + 0.25 * std::sin(2 * PI * t / 8) + 0.15 * std::sin(2 * PI * t / (8.0 / 3)) +
                       0.05 * std::sin(2 * PI * t / 0.5);
    return static_cast<float>((bandas[0].paso(x) + 0.6 * bandas[1].paso(x)) * ola);
  });
  suma(m, kit::muestras_de(5.2, tasa), silbato(tasa), true);
  suma(m, kit::muestras_de(5.75, tasa), silbato(tasa), true);
  return m;
}

// A note table in eighths: midi 0 is a rest.
struct paso {
  int midi, octavos;
};
std::vector<kit::nota> a_notas(std::span<const paso> pasos, double octavo, double ligado, float volumen) {
  std::vector<kit::nota> notas;
  double t = 0;
  for (const paso& p : pasos) {
    if (p.midi) notas.push_back({t, p.octavos * octavo * ligado, p.midi, volumen});
    t += p.octavos * octavo;
  }
  return notas;
}

// Chords by the bar: the root (midi) and whether it is minor.
struct acorde {
  int raiz;
  bool menor;
};
int tercera(const acorde& a) { return a.raiz + (a.menor ? 3 : 4); }

muestras iglesia(unsigned tasa) {
  // Four organ chords of 4 s, C Am F G: the release of the last wraps into the first.
  constexpr acorde acordes[] = {{48, false}, {45, true}, {41, false}, {43, false}};
  std::vector<kit::nota> notas;
  for (std::size_t i = 0; i < std::size(acordes); ++i) {
    const acorde& a = acordes[i];
    for (const int midi : {a.raiz - 12, a.raiz + 12, tercera(a) + 12, a.raiz + 19, tercera(a) + 24})
      notas.push_back({4.0 * i, 3.7, midi, 0.5f});
  }
  const kit::adsr e{0.15, 0.2, 0.85, 0.5};
  constexpr double registros[] = {1.0, 0.5, 0.35, 0.25, 0.12, 0.08};  // partials 1, 2, 3, 4, 6, 8
  constexpr double armonicos[] = {1, 2, 3, 4, 6, 8};
  muestras m = kit::silencio(16.0, tasa);
  kit::secuencia(m, tasa, notas, 0.5, [&](double t, double hz, double d) {
    double s = 0;
    for (std::size_t k = 0; k < std::size(armonicos); ++k) s += registros[k] * std::sin(2 * PI * hz * armonicos[k] * t);
    return static_cast<float>(s) * e.en(t, d);
  }, true);
  for (std::size_t i = 0; i < m.size(); ++i)
    m[i] *= static_cast<float>(0.9 + 0.1 * std::sin(2 * PI * kit::hz_en_bucle(5.5, 16.0) * i / tasa));  // tremulant
  return m;
}

// An electric piano: FM whose brightness fades as the note rings.
float piano_fm(double t, double hz, double mantenida) {
  const double indice = 0.4 + 2.2 * std::exp(-t * 6);
  const double env = std::min(1.0, t / 0.004) * std::exp(-t * 2.5) * (t < mantenida ? 1.0 : std::max(0.0, 1 - (t - mantenida) / 0.15));
  return static_cast<float>(std::sin(2 * PI * hz * t + indice * std::sin(2 * PI * hz * t)) * env);
}

muestras hilo_musical_maquina_agua(unsigned tasa) {
  // Eight bars of lift music at 120 bpm over Cmaj7 Am7 Dm7 G7.
  constexpr paso melodia[] = {
      {76, 3}, {79, 1}, {83, 4},  {81, 2}, {79, 2}, {76, 4},  {77, 3}, {76, 1}, {74, 4},  {71, 2}, {74, 2}, {79, 4},
      {76, 3}, {79, 1}, {84, 4},  {83, 2}, {81, 2}, {79, 4},  {77, 2}, {76, 2}, {74, 2}, {71, 2}, {72, 6}, {0, 2}};
  constexpr acorde acordes[] = {{48, false}, {45, true}, {50, true}, {43, false},
                                {48, false}, {45, true}, {50, true}, {43, false}};
  std::vector<kit::nota> notas = a_notas(melodia, 0.25, 0.9, 0.5f);
  for (std::size_t b = 0; b < std::size(acordes); ++b)
    for (const int midi : {acordes[b].raiz - 12, tercera(acordes[b]) + 12, acordes[b].raiz + 19})
      for (const double golpe : {0.0, 1.0}) notas.push_back({2.0 * b + golpe + 0.5, 0.4, midi, 0.25f});
  muestras m = kit::silencio(16.0, tasa);
  kit::secuencia(m, tasa, notas, 0.15, piano_fm, true);
  return m;
}

muestras pulsador_yeh_prr(unsigned tasa) {
  // A purr: low-passed noise pulsed 25 times a second, breathing in and out every 1.2 s.
  kit::ruido r(351);
  kit::un_polo bajo;
  bajo.corte(600, tasa);
  const double ronroneo = kit::hz_en_bucle(25, 2.4), respira = kit::hz_en_bucle(1 / 1.2, 2.4);
  return bucle_continuo(2.4, tasa, 0.1, [&](double t) {
    const double pulso = std::pow(std::abs(std::sin(PI * ronroneo * t)), 3);
    const double aliento = 0.6 + 0.4 * std::sin(2 * PI * respira * t);
    return static_cast<float>(bajo.paso(r.blanco()) * pulso * aliento);
  });
}

muestras moscas(unsigned tasa) {
  // Three flies: sawtooth buzzes whose pitch wanders, each swelling as it passes by.
  constexpr double centros[] = {180, 205, 230};
  std::array<kit::fase, 3> fases{};
  std::array<double, 3> desvios{};
  kit::ruido paseo(361);
  kit::un_polo bajo;
  bajo.corte(2500, tasa);
  return bucle_continuo(3.0, tasa, 0.25, [&](double t) {
    double s = 0;
    for (std::size_t k = 0; k < 3; ++k) {
      desvios[k] = 0.998 * desvios[k] + paseo.blanco() * 0.6;
      const double pasa = 0.5 + 0.5 * std::sin(2 * PI * (kit::hz_en_bucle(1 / (k + 1.0), 3.0) * t + k * 0.3));
      s += kit::sierra(fases[k].avanza(centros[k] + desvios[k], tasa)) * pasa;
    }
    return bajo.paso(static_cast<float>(s));
  });
}

muestras space_invaders(unsigned tasa) {
  // The marching four-note bass, four times round in 3 s, and the shots' blips.
  std::vector<kit::nota> notas;
  constexpr int bajo[] = {45, 43, 41, 40};
  for (int i = 0; i < 16; ++i) notas.push_back({0.1875 * i, 0.09, bajo[i % 4], 1.0f});
  for (const double t : {0.4, 1.3, 2.15}) notas.push_back({t, 0.05, 88, 0.35f});
  const kit::adsr e{0.002, 0.02, 0.8, 0.02};
  muestras m = kit::silencio(3.0, tasa);
  kit::secuencia(m, tasa, notas, 0.02, [&](double t, double hz, double d) {
    const double barrido = hz > 1000 ? 1 + 8 * t : 1;  // the blip falls like a shot
    return cuadrada(hz * t / barrido, 0.5) * e.en(t, d);
  }, true);
  return m;
}

// The chiptune band shared by the march and the music: pulse lead, triangle bass, pulse arpeggio, drums.
struct banda {
  std::vector<kit::nota> lead, bajo, arpegio;
  std::vector<double> bombos, cajas, platos;
};

muestras caja(unsigned tasa, std::uint32_t semilla, double brillo, double caida) {
  kit::ruido r(semilla);
  kit::biquad filtro;
  filtro.ajusta(kit::biquad::tipo::banda, brillo, 0.8, tasa);
  return llena(3 / caida, tasa, [&](double t) { return static_cast<float>(filtro.paso(r.blanco()) * 2 * std::exp(-t * caida)); });
}
muestras bombo(unsigned tasa) {
  kit::fase f;
  return llena(0.15, tasa, [&](double t) {
    return static_cast<float>(kit::seno(f.avanza(50 + 90 * std::exp(-t * 35), tasa)) * std::exp(-t * 20));
  });
}

muestras toca_banda(const banda& b, double segundos, unsigned tasa, bool bucle) {
  muestras m = kit::silencio(segundos, tasa);
  const kit::adsr e_lead{0.005, 0.08, 0.7, 0.06}, e_bajo{0.004, 0.05, 0.8, 0.04}, e_arp{0.002, 0.04, 0.5, 0.03};
  kit::secuencia(m, tasa, b.lead, 0.06, [&](double t, double hz, double d) {
    // A held note gets a gentle vibrato after a quarter second: ±0.6 % at 5.5 Hz, as a phase swing.
    const double vibrato = t > 0.25 ? 0.006 * hz / (2 * PI * 5.5) * std::sin(2 * PI * 5.5 * (t - 0.25)) : 0;
    return cuadrada(hz * t + vibrato, 0.25) * e_lead.en(t, d);
  }, bucle);
  kit::secuencia(m, tasa, b.bajo, 0.04, [&](double t, double hz, double d) { return kit::triangulo(hz * t) * e_bajo.en(t, d); }, bucle);
  kit::secuencia(m, tasa, b.arpegio, 0.03, [&](double t, double hz, double d) { return cuadrada(hz * t, 0.125) * e_arp.en(t, d); }, bucle);
  const muestras golpe = bombo(tasa), redoble = caja(tasa, 401, 1800, 30), plato = caja(tasa, 402, 7000, 60);
  const auto coloca_todos = [&](const std::vector<double>& tiempos, const muestras& sonido, float volumen) {
    muestras s = sonido;
    for (float& x : s) x *= volumen;
    for (const double t : tiempos) suma(m, kit::muestras_de(t, tasa), s, bucle);
  };
  coloca_todos(b.bombos, golpe, 0.9f);
  coloca_todos(b.cajas, redoble, 0.35f);
  coloca_todos(b.platos, plato, 0.12f);
  // The pulses' harsh top is filtered once over the mix; in a loop the filter first runs a lap to settle.
  kit::un_polo suave;
  suave.corte(5000, tasa);
  if (bucle)
    for (const float x : m) suave.paso(x);
  for (float& x : m) x = suave.paso(x);
  return m;
}

// Bass and arpeggio from chords, one every half bar (1 s at 120 bpm).
void acompana(banda& b, std::span<const acorde> medios_compases, bool arpegio) {
  for (std::size_t i = 0; i < medios_compases.size(); ++i) {
    const acorde& a = medios_compases[i];
    const double t = 1.0 * i;
    for (const auto& [desvio, intervalo] : {std::pair{0.0, 0}, std::pair{0.5, 7}})
      b.bajo.push_back({t + desvio, 0.42, a.raiz - 12 + intervalo, 0.9f});
    if (!arpegio) continue;
    const int tonos[] = {a.raiz + 12, tercera(a) + 12, a.raiz + 19, tercera(a) + 12};
    for (int k = 0; k < 8; ++k) b.arpegio.push_back({t + 0.125 * k, 0.1, tonos[k % 4], 0.22f});
  }
}

void bateria(banda& b, double compases, bool marcha) {
  for (double t = 0; t < compases * 2 - 0.01; t += 0.5) {
    (std::fmod(t, 1.0) < 0.01 ? b.bombos : b.cajas).push_back(t);
    b.platos.push_back(t + 0.25);
    if (marcha) b.cajas.push_back(t + 0.25);
  }
}

muestras celebracion(unsigned tasa) {
  // A fanfare march: five bars at 120 bpm and a last chord that rings out to 12 s.
  constexpr paso melodia[] = {
      {67, 1}, {72, 1}, {76, 1}, {79, 1}, {84, 4},  {81, 2}, {77, 2}, {81, 1}, {84, 1}, {81, 2},
      {79, 2}, {74, 2}, {79, 1}, {83, 1}, {86, 2},  {84, 2}, {79, 2}, {76, 2}, {72, 2},
      {77, 1}, {81, 1}, {84, 2}, {74, 1}, {79, 1}, {83, 2}, {84, 8}};
  constexpr acorde medios[] = {{48, false}, {48, false}, {41, false}, {41, false}, {43, false},
                               {43, false}, {48, false}, {48, false}, {41, false}, {43, false}};
  banda b;
  b.lead = a_notas(melodia, 0.25, 0.85, 0.8f);
  b.lead.back().duracion = 1.6;
  acompana(b, medios, true);
  bateria(b, 5, true);
  b.bombos.push_back(10.0);
  b.platos.insert(b.platos.end(), {10.0, 10.02});
  for (const int midi : {36, 48, 55, 64}) b.bajo.push_back({10.0, 1.5, midi, 0.6f});
  muestras m = toca_banda(b, 12.0, tasa, false);
  for (std::size_t i = kit::muestras_de(10.0, tasa); i < m.size(); ++i)
    m[i] *= static_cast<float>(std::max(0.0, 1 - (static_cast<double>(i) / tasa - 10.0) / 2.0));
  kit::suaviza_bordes(m, tasa);
  return m;
}

// The music: 32 bars at 120 bpm (64 s), A A' B A', that end where they began.
constexpr paso FRASE_A[] = {
    {76, 2}, {79, 2}, {84, 3}, {83, 1},  {81, 2}, {79, 2}, {74, 4},  {72, 2}, {76, 2}, {81, 3}, {79, 1},
    {77, 2}, {76, 2}, {72, 4},  {76, 2}, {79, 2}, {84, 2}, {86, 2},  {88, 3}, {86, 1}, {83, 4},
    {81, 2}, {84, 2}, {83, 2}, {79, 2},  {84, 6}, {83, 1}, {79, 1}};  // a pickup into A'
constexpr paso FRASE_A2[] = {
    {76, 2}, {79, 2}, {84, 3}, {83, 1},  {81, 2}, {79, 2}, {74, 4},  {72, 2}, {76, 2}, {81, 3}, {79, 1},
    {77, 2}, {76, 2}, {72, 4},  {79, 2}, {76, 2}, {72, 2}, {76, 2},  {74, 2}, {79, 2}, {83, 4},
    {81, 2}, {77, 2}, {74, 2}, {71, 2},  {72, 6}, {0, 2}};
constexpr paso FRASE_B[] = {
    {77, 3}, {81, 1}, {84, 4},  {83, 3}, {79, 1}, {74, 4},  {76, 3}, {79, 1}, {83, 4},  {81, 6}, {79, 2},
    {77, 2}, {81, 2}, {84, 2}, {81, 2},  {79, 2}, {83, 2}, {86, 2}, {83, 2},  {84, 2}, {79, 2}, {76, 2}, {79, 2},
    {79, 4}, {74, 2}, {71, 2}};
constexpr acorde ACORDES_A[] = {{48, false}, {48, false}, {43, false}, {43, false}, {45, true},  {45, true},
                                {41, false}, {41, false}, {48, false}, {48, false}, {43, false}, {43, false},
                                {41, false}, {43, false}, {48, false}, {48, false}};
constexpr acorde ACORDES_B[] = {{41, false}, {41, false}, {43, false}, {43, false}, {40, true},  {40, true},
                                {45, true},  {45, true},  {41, false}, {41, false}, {43, false}, {43, false},
                                {48, false}, {48, false}, {43, false}, {43, false}};

muestras musica(unsigned tasa) {
  banda b;
  std::vector<acorde> medios;
  double inicio = 0;
  for (const auto& [frase, acordes] :
       {std::pair{std::span<const paso>(FRASE_A), std::span<const acorde>(ACORDES_A)},
        std::pair{std::span<const paso>(FRASE_A2), std::span<const acorde>(ACORDES_A)},
        std::pair{std::span<const paso>(FRASE_B), std::span<const acorde>(ACORDES_B)},
        std::pair{std::span<const paso>(FRASE_A2), std::span<const acorde>(ACORDES_A)}}) {
    for (kit::nota n : a_notas(frase, 0.25, 0.9, 0.7f)) n.inicio += inicio, b.lead.push_back(n);
    medios.insert(medios.end(), acordes.begin(), acordes.end());
    inicio += 16.0;
  }
  acompana(b, medios, true);
  // The first A goes without the arpeggio, so the tune opens lighter each time round.
  std::erase_if(b.arpegio, [](const kit::nota& n) { return n.inicio < 16.0; });
  bateria(b, 32, false);
  return toca_banda(b, 64.0, tasa, true);
}

constexpr receta RECETAS[] = {
    {audio::id_sonido::space_invaders, space_invaders},
    {audio::id_sonido::celebracion, celebracion},
    {audio::id_sonido::roce_cuerda, roce_cuerda},
    {audio::id_sonido::aire_zonas_oscuras, aire_zonas_oscuras},
    {audio::id_sonido::grillos, grillos},
    {audio::id_sonido::tecleo_pc, tecleo_pc},
    {audio::id_sonido::partido_tv, partido_tv},
    {audio::id_sonido::iglesia, iglesia},
    {audio::id_sonido::hilo_musical_maquina_agua, hilo_musical_maquina_agua},
    {audio::id_sonido::pulsador_yeh_prr, pulsador_yeh_prr},
    {audio::id_sonido::moscas, moscas},
    {audio::id_sonido::musica, musica},
};

}  // namespace

std::span<const receta> recetas_ambientes() { return RECETAS; }

}  // namespace genera::sonidos
