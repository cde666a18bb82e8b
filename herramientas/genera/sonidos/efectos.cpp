// The public effects: short, clear sounds that answer the player's actions.
#include <array>
#include <cmath>

#include "herramientas/genera/sonidos/piezas.hpp"

namespace genera::sonidos {

namespace {

using kit::PI;

// The same voice for every short tonal cue: a pulse under an ADSR (toca softens the mix).
float voz_pulso(double t, double hz, double mantenida, double ancho, const kit::adsr& e) {
  // hz * t gives the phase directly because the pitch is constant within a note. A gliding pitch
  // needs kit::fase or an integrated phase instead.
  return cuadrada(hz * t, ancho) * e.en(t, mantenida);
}

// Plays a few notes with one voice, then a one-pole low-pass at `brillo` Hz takes off the harsh top.
muestras toca(double segundos, unsigned tasa, std::span<const kit::nota> notas, double cola,
              const kit::voz& voz, double brillo) {
  muestras m = kit::silencio(segundos, tasa);
  // The false cuts a tail that runs past the end of the buffer instead of wrapping it to the
  // start, so start + duration + cola of the last note should stay within segundos.
  kit::secuencia(m, tasa, notas, cola, voz, false);
  kit::un_polo filtro;
  filtro.corte(brillo, tasa);
  // One filter runs over the finished mix in sample order, so its memory carries across the notes.
  // The edge fade comes after it because filtering changes the first and last samples.
  for (float& x : m) x = filtro.paso(x);
  kit::suaviza_bordes(m, tasa);
  return m;
}

muestras explosion(unsigned tasa) {
  kit::ruido r(11);
  kit::biquad bajo;
  kit::fase golpe;
  // The noise, the filter and the phase keep state between calls, so this lambda must run once per
  // sample in time order.
  return llena(1.5, tasa, [&](double t) {
    // The cutoff falls from 5000 Hz at the start to about 439 Hz after one second. ajusta replaces
    // the coefficients but keeps the filter's memory, so it can be called on each sample without a
    // jump.
    bajo.ajusta(kit::biquad::tipo::bajo, 200 + 4800 * std::exp(-t * 3), 0.8, tasa);
    // cola reaches zero at 1.5 s. Without it the noise would be cut off at about 4% of its level
    // (e^-3.3) and could click.
    const double ataque = std::min(1.0, t / 0.004), cola = std::max(0.0, 1 - t / 1.5);
    const double ruido = bajo.paso(r.blanco()) * std::exp(-t * 2.2);
    // The thump drops from 90 Hz towards 50 Hz, so its phase is accumulated; multiplying the
    // current pitch by t would bend it wrongly.
    const double bombo = kit::seno(golpe.avanza(50 + 40 * std::exp(-t * 12), tasa)) * std::exp(-t * 4);
    return static_cast<float>((ruido + 0.9 * bombo) * ataque * cola);
  });
}

muestras muere(unsigned tasa) {
  constexpr std::array<int, 12> escala = {79, 75, 72, 67, 63, 60, 55, 51, 48, 43, 39, 36};
  std::array<kit::nota, 12> notas{};
  // Each note is 0.03 softer than the one before, down to 0.67. The last ends at 1.1 + 0.08 + 0.05
  // = 1.23 s, inside the 1.25 s buffer.
  for (std::size_t i = 0; i < notas.size(); ++i) notas[i] = {0.1 * i, 0.08, escala[i], 1.0f - 0.03f * i};
  const kit::adsr e{0.003, 0.04, 0.6, 0.03};
  return toca(1.25, tasa, notas, 0.05, [&](double t, double hz, double d) { return voz_pulso(t, hz, d, 0.5, e); },
              5000);
}

muestras game_over(unsigned tasa) {
  // "Wah-wah": four falling notes, each opened and closed by a sweeping band-pass.
  constexpr kit::nota notas[] = {{0.0, 0.4, 55}, {0.45, 0.4, 54}, {0.9, 0.4, 53}, {1.35, 0.9, 52}};
  muestras m = kit::silencio(2.4, tasa);
  for (const kit::nota& n : notas) {
    kit::biquad wah;
    kit::fase f;
    // The extra 0.1 s holds the fade-out. A 0.4 s note therefore lasts 0.5 s and overlaps the
    // next, which starts 0.45 s after it, by 0.05 s.
    const double hz = kit::hz_nota(n.midi), largo = n.duracion + 0.1;
    muestras nota = llena(largo, tasa, [&](double t) {
      // Each 0.45 s the mute opens and closes once: the held last note gets a second "wah".
      const double abre = std::abs(std::sin(PI * t / 0.45));
      // The band's centre moves from 350 Hz when closed to 1950 Hz when fully open, 0.225 s into
      // each cycle.
      wah.ajusta(kit::biquad::tipo::banda, 350 + 1600 * abre, 3, tasa);
      // Only the last note, 0.9 s long, passes the 0.5 s test and gets the vibrato.
      const double vibrato = n.duracion > 0.5 ? 1 + 0.012 * std::sin(2 * PI * 5.5 * t) : 1;
      const double env = std::min(1.0, t / 0.02) * std::min(1.0, (largo - t) / 0.1);
      return static_cast<float>(wah.paso(kit::sierra(f.avanza(hz * vibrato, tasa))) * env);
    });
    suma(m, kit::muestras_de(n.inicio, tasa), nota, false);
  }
  return m;
}

muestras ovni(unsigned tasa) {
  // 300 Hz with 6 Hz FM: over 2.5 s both make whole cycles, so the loop closes by itself.
  const double hz = kit::hz_en_bucle(300, 2.5), fm = kit::hz_en_bucle(6, 2.5), tiembla = kit::hz_en_bucle(2, 2.5);
  return llena(2.5, tasa, [&](double t) {
    // This is the integral of hz + 40 * sin(2 * PI * fm * t), so the pitch swings between 260 and
    // 340 Hz. The closed form brings the phase back to its starting point after whole cycles.
    // There is no edge fade, as it would leave a dip at each repeat.
    const double fase = hz * t - 40 / (2 * PI * fm) * std::cos(2 * PI * fm * t);
    const double temblor = 0.8 + 0.2 * std::sin(2 * PI * tiembla * t);
    return static_cast<float>((kit::seno(fase) + 0.3 * kit::seno(2 * fase) + 0.12 * kit::seno(3 * fase)) *
                              temblor);
  });
}

muestras logro(unsigned tasa) {
  // The 0.25 s tail lets the first note ring until 0.35 s, under the three that follow. The last
  // one ends at 0.3 + 0.25 + 0.25 = 0.8 s, exactly the buffer's length, so a longer tail needs a
  // longer buffer.
  constexpr kit::nota notas[] = {{0.0, 0.1, 72}, {0.1, 0.1, 76}, {0.2, 0.1, 79}, {0.3, 0.25, 84}};
  const kit::adsr e{0.005, 0.08, 0.55, 0.25};
  return toca(0.8, tasa, notas, 0.25, [&](double t, double hz, double d) {
    return (kit::seno(hz * t) + 0.35f * kit::seno(2 * hz * t)) * e.en(t, d);
  }, 9000);
}

muestras coger(unsigned tasa) {
  constexpr kit::nota notas[] = {{0.0, 0.07, 79}, {0.09, 0.1, 86}};
  const kit::adsr e{0.003, 0.03, 0.7, 0.08};
  return toca(0.3, tasa, notas, 0.08, [&](double t, double hz, double d) { return voz_pulso(t, hz, d, 0.25, e); },
              6000);
}

muestras error(unsigned tasa) {
  constexpr kit::nota notas[] = {{0.0, 0.14, 38}, {0.2, 0.14, 38}};  // 147 Hz, near 150
  const kit::adsr e{0.004, 0.02, 0.9, 0.03};
  return toca(0.4, tasa, notas, 0.03, [&](double t, double hz, double d) { return voz_pulso(t, hz, d, 0.5, e); },
              3000);
}

muestras romper_espejo(unsigned tasa) {
  // Separate generators keep the hiss and the choice of partials independent: adding a partial
  // does not alter the noise.
  kit::ruido r(23), azar(24);
  // One ringing shard: its pitch, its decay rate per second and its start in seconds.
  struct parcial { double hz, caida, inicio; };
  std::array<parcial, 14> parciales{};
  for (parcial& p : parciales) p = {azar.entre(3000, 8000), azar.entre(3, 9), azar.entre(0, 0.15)};
  kit::biquad alto;
  alto.ajusta(kit::biquad::tipo::alto, 1200, 0.7, tasa);
  muestras m = llena(1.0, tasa, [&](double t) {
    double s = alto.paso(r.blanco()) * std::exp(-t * 7) * 1.2;
    // A partial stays out until its own start; before that the negative time would make its
    // exponential greater than 1. Each enters at sine phase 0, so it starts without a step.
    for (const parcial& p : parciales)
      if (t > p.inicio) s += 0.25 * std::sin(2 * PI * p.hz * (t - p.inicio)) * std::exp(-(t - p.inicio) * p.caida);
    return static_cast<float>(s);
  });
  // The slowest partials still ring when the buffer ends, hence the 50 ms fade-out. The fade-in is
  // only 1 ms so that the crack stays sharp.
  kit::suaviza_bordes(m, tasa, 0.001, 0.05);
  return m;
}

muestras abrir_bote(unsigned tasa) {
  kit::fase f;
  muestras m = llena(0.5, tasa, [&](double t) {
    // The pop falls from 800 Hz towards 200 Hz and is down to about 3% by 0.12 s, when the clink
    // comes in.
    return static_cast<float>(kit::seno(f.avanza(200 + 600 * std::exp(-t * 40), tasa)) * std::exp(-t * 30) *
                              std::min(1.0, t / 0.002));
  });
  constexpr double tintineo[] = {2900, 4300, 6100};
  muestras clink = golpe_metal(0.35, tasa, tintineo, 16, 31);
  for (float& x : clink) x *= 0.4f;
  suma(m, kit::muestras_de(0.12, tasa), clink, false);
  kit::suaviza_bordes(m, tasa);
  return m;
}

// The curtain's swoosh: noise whose band glides from `desde` to `hasta` Hz as it swells and dies.
muestras cortina(unsigned tasa, double segundos, double desde, double hasta, std::uint32_t semilla) {
  // The glide is geometric, spending equal time on each octave: from 400 to 3000 Hz it passes
  // about 1095 Hz halfway. t must stay within 0 and segundos, since a negative sine raised to 1.5
  // gives NaN.
  return ruido_banda(segundos, tasa, semilla, 1.2, [&](double t) { return desde * std::pow(hasta / desde, t / segundos); },
                     [&](double t) { return std::pow(std::sin(PI * t / segundos), 1.5); });
}
muestras cortina_cierre(unsigned tasa) { return cortina(tasa, 0.75, 400, 3000, 41); }
muestras cortina_apertura(unsigned tasa) { return cortina(tasa, 0.7, 3000, 400, 42); }

// i varies the steps so that they don't sound copied: it picks the seed, and i % 3 picks 190, 205
// or 220 Hz with a strength of 0.8, 0.9 or 1.0. Step 4, for example, gets 205 Hz and 0.9.
muestras peldano(unsigned tasa, std::size_t i) {
  kit::ruido r(50 + static_cast<std::uint32_t>(i));
  kit::biquad hueco;
  hueco.ajusta(kit::biquad::tipo::banda, 190 + 15 * (i % 3), 6, tasa);
  const float fuerza = 0.8f + 0.1f * (i % 3);
  return llena(0.22, tasa, [&](double t) {
    const double chasquido = t < 0.003 ? r.blanco() * 0.3 : 0.0;
    // The narrow band lets through little of the white noise, so it is boosted by 4 to stand
    // beside the click of the first 3 ms.
    return static_cast<float>((hueco.paso(r.blanco()) * 4 * std::exp(-t * 30) + chasquido) * fuerza);
  });
}
muestras pasos_escaleras(unsigned tasa) {
  constexpr double tiempos[] = {0.0, 0.26, 0.52, 0.78, 1.04};
  return coloca(1.3, tasa, tiempos, false, peldano);
}

muestras clic_trinquete(unsigned tasa, std::size_t i) {
  constexpr double metal[] = {1730, 2630, 3910, 5240};
  muestras m = golpe_metal(0.15, tasa, metal, 35, 60 + static_cast<std::uint32_t>(i));
  // A second strike 50 ms later, on the two lowest partials, gives each click its double beat.
  suma(m, kit::muestras_de(0.05, tasa), golpe_metal(0.08, tasa, std::span(metal).first(2), 60, 70), false);
  return m;
}
muestras apretar_tuerca_hierro(unsigned tasa) {
  constexpr double tiempos[] = {0.0, 0.2, 0.4, 0.6};
  muestras m = coloca(0.8, tasa, tiempos, false, clic_trinquete);
  kit::suaviza_bordes(m, tasa);
  return m;
}

muestras silbido_reparacion(unsigned tasa) {
  // A carefree whistled tune, two bars of 4/4 at 100 bpm and a held last note.
  constexpr kit::nota notas[] = {
      {0.0, 0.28, 79},  {0.3, 0.28, 84},  {0.6, 0.58, 88},  {1.2, 0.28, 86},  {1.5, 0.28, 84}, {1.8, 0.58, 81},
      {2.4, 0.28, 79},  {2.7, 0.28, 81},  {3.0, 0.28, 84},  {3.3, 0.28, 88},  {3.6, 0.58, 86}, {4.2, 0.28, 83},
      {4.5, 0.28, 86},  {4.8, 0.9, 84}};
  kit::ruido r(77);
  // The breath filter is shared by all the notes. secuencia renders them one after another, so its
  // memory follows that order even where their tails overlap in the mix.
  kit::biquad aliento;
  aliento.ajusta(kit::biquad::tipo::banda, 2400, 1.5, tasa);
  const kit::adsr e{0.04, 0.05, 0.85, 0.08};
  muestras m = kit::silencio(6.0, tasa);
  kit::secuencia(m, tasa, notas, 0.1, [&](double t, double hz, double d) {
    // A little glide up into each note and a 5 Hz vibrato.
    const double glide = 1 - 0.03 * std::exp(-t * 40);
    // The glide alone starts 3% flat and reaches the pitch after 25 ms. Dividing by 2 * PI * 5
    // turns the vibrato's swing of 0.6% of hz into phase: 6 Hz either way for a 1000 Hz note.
    const double fase = hz * glide * t + 0.006 * hz / (2 * PI * 5) * std::sin(2 * PI * 5 * t);
    return (kit::seno(fase) + 0.15f * aliento.paso(r.blanco())) * e.en(t, d);
  }, false);
  kit::suaviza_bordes(m, tasa);
  return m;
}

muestras golpe_matamoscas(unsigned tasa) {
  muestras m = golpe_sordo(0.15, tasa, 180, 45, 6000, 81);
  kit::suaviza_bordes(m, tasa, 0.0005, 0.02);
  return m;
}

muestras chirrido(unsigned tasa, std::size_t i) {
  // i = 0, 1, 2 give squeaks of 0.12, 0.14 and 0.12 s that peak near 3600, 3900 and 4200 Hz.
  const double largo = 0.12 + 0.02 * (i % 2), alto = 3600 + 300 * (i % 3);
  kit::fase f;
  return llena(largo, tasa, [&](double t) {
    // The pitch arches from 2500 Hz up to alto and back, with a fast 150 Hz warble. The same half
    // sine shapes the volume, so both ends are silent without an edge fade.
    const double u = t / largo, hz = 2500 + (alto - 2500) * std::sin(PI * u) + 150 * std::sin(2 * PI * 40 * t);
    return static_cast<float>(kit::seno(f.avanza(hz, tasa)) * std::sin(PI * u));
  });
}
muestras chillido_rata(unsigned tasa) {
  constexpr double tiempos[] = {0.0, 0.15, 0.31};
  return coloca(0.5, tasa, tiempos, false, chirrido);
}

muestras subida_porton(unsigned tasa) {
  kit::ruido r(90);
  kit::un_polo motor;
  motor.corte(400, tasa);
  kit::biquad cadena;
  cadena.ajusta(kit::biquad::tipo::banda, 2200, 2, tasa);
  kit::fase f;
  // Kept outside the lambda because the rattle's level carries over from sample to sample.
  double eslabon = 0;
  muestras m = llena(1.5, tasa, [&](double t) {
    // The motor fades out between 1.1 and 1.2 s, just as the iron clang added below begins.
    const double marcha = std::min(1.0, t / 0.1) * std::clamp((1.2 - t) / 0.1, 0.0, 1.0);
    eslabon = r.entero() % tasa < 20 ? 1.0 : eslabon * 0.998;  // a link rattles about 20 times a second
    const double zumbido = motor.paso(kit::sierra(f.avanza(60, tasa)));
    return static_cast<float>((zumbido * 1.4 + cadena.paso(r.blanco()) * eslabon * 1.5) * marcha);
  });
  constexpr double hierro[] = {410, 930, 1650, 2380};
  suma(m, kit::muestras_de(1.2, tasa), golpe_metal(0.3, tasa, hierro, 12, 91), false);
  kit::suaviza_bordes(m, tasa);
  return m;
}

muestras miau(unsigned tasa) {
  // A sawtooth voice gliding 450 -> 750 -> 500 Hz, its vowel moving i -> a -> u.
  kit::fase f;
  std::array<kit::biquad, 2> formantes;
  return llena(0.7, tasa, [&](double t) {
    const double u = t / 0.7;
    // The two branches meet at 750 Hz when u is 0.35, so the glide has no jump; change both if you
    // move the peak.
    const double hz = (u < 0.35 ? 450 + 300 * u / 0.35 : 750 - 250 * (u - 0.35) / 0.65) * (1 + 0.02 * std::sin(2 * PI * 7 * t));
    // Two straight lines that meet at a when u is 0.5. At u = 0.25 the first formant is halfway
    // from 300 to 800, at 550 Hz.
    const auto mezcla = [&](double i, double a, double o) { return u < 0.5 ? i + (a - i) * u * 2 : a + (o - a) * (u - 0.5) * 2; };
    formantes[0].ajusta(kit::biquad::tipo::banda, mezcla(300, 800, 350), 4, tasa);
    formantes[1].ajusta(kit::biquad::tipo::banda, mezcla(2300, 1200, 800), 5, tasa);
    // Read once and fed to both filters: a second avanza per sample would double the pitch.
    const float fuente = kit::sierra(f.avanza(hz, tasa));
    // The clamp on u keeps the sine from going negative, which pow with 0.6 would turn into NaN.
    const double env = std::min(1.0, t / 0.05) * std::pow(std::sin(PI * std::min(1.0, u * 1.0)), 0.6);
    return static_cast<float>((formantes[0].paso(fuente) + 0.6 * formantes[1].paso(fuente)) * env);
  });
}

muestras terminal(unsigned tasa) {
  constexpr kit::nota notas[] = {{0.0, 0.05, 84}, {0.07, 0.05, 91}, {0.14, 0.05, 88}, {0.21, 0.05, 95},
                                 {0.28, 0.07, 89}};
  // The 10 ms release ends each 50 ms beep before the next starts 70 ms after it, so they stay
  // separate.
  const kit::adsr e{0.002, 0.01, 0.8, 0.01};
  return toca(0.4, tasa, notas, 0.02, [&](double t, double hz, double d) { return voz_pulso(t, hz, d, 0.5, e); },
              7000);
}

// The recipes have internal linkage, so a new effect can be reached from outside only once it has
// a row here.
constexpr receta RECETAS[] = {
    {audio::id_sonido::explosion, explosion},
    {audio::id_sonido::muere, muere},
    {audio::id_sonido::game_over, game_over},
    {audio::id_sonido::ovni, ovni},
    {audio::id_sonido::logro, logro},
    {audio::id_sonido::coger, coger},
    {audio::id_sonido::error, error},
    {audio::id_sonido::romper_espejo, romper_espejo},
    {audio::id_sonido::abrir_bote, abrir_bote},
    {audio::id_sonido::cortina_cierre, cortina_cierre},
    {audio::id_sonido::cortina_apertura, cortina_apertura},
    {audio::id_sonido::pasos_escaleras, pasos_escaleras},
    {audio::id_sonido::apretar_tuerca_hierro, apretar_tuerca_hierro},
    {audio::id_sonido::silbido_reparacion, silbido_reparacion},
    {audio::id_sonido::golpe_matamoscas, golpe_matamoscas},
    {audio::id_sonido::chillido_rata, chillido_rata},
    {audio::id_sonido::subida_porton, subida_porton},
    {audio::id_sonido::miau, miau},
    {audio::id_sonido::terminal, terminal},
};

}  // namespace

// The table has static storage, so the span stays valid for the whole run.
std::span<const receta> recetas_efectos() { return RECETAS; }

}  // namespace genera::sonidos
