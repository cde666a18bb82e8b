// The one-shot sounds that a single place plays itself: the telephone, doors, steps, the rat,
// the flies, the well and the title.
#include <array>
#include <cmath>

#include "herramientas/genera/sonidos/piezas.hpp"

namespace genera::sonidos {

namespace {

using kit::PI;

// The ring has four on/off moments, at 0, 1.5, 4.5 and 6 s, and a tone cut at any of them would
// click. That is why borde is multiplied in.
muestras llamada_telefono(unsigned tasa) {
  // 425 Hz ring-back: 1.5 s on, 3 s off, 1.5 s on, and a little silence after.
  const auto sonando = [](double t) { return t < 1.5 || (t >= 4.5 && t < 6.0); };
  const auto borde = [](double t) {
    // Distance to the nearest on/off moment, turned into a 10 ms ramp: at t = 1.495 s d is 0.005
    // and the gain 0.5. It also rises to 1 inside the gaps, so sonando has to silence them.
    const double d = std::min({std::abs(t), std::abs(t - 1.5), std::abs(t - 4.5), std::abs(t - 6.0)});
    return std::min(1.0, d / 0.01);
  };
  return llena(6.2, tasa, [&](double t) {
    if (!sonando(t)) return 0.0f;
    return static_cast<float>((kit::seno(425 * t) + 0.1 * kit::seno(850 * t)) * borde(t));
  });
}

muestras vigilante_vater(unsigned tasa) {
  // A bored grunt: a buzz wandering between 60 and 90 Hz with some breath.
  kit::ruido r(101), paseo(102);
  kit::un_polo voz, aire;
  voz.corte(900, tasa);
  aire.corte(1500, tasa);
  kit::fase f;
  double hz = 75;
  return llena(1.2, tasa, [&](double t) {
    // A random walk of less than 1 Hz per sample. The clamp matters because a free walk would
    // drift out of the voice's range.
    hz = std::clamp(hz + paseo.blanco() * 0.8, 60.0, 90.0);
    // The half sine spans exactly the 1.2 s of the buffer; change both together, since past its
    // end the sine turns negative and a fractional power of it is NaN. The 3 Hz tremor moves the
    // level between 0.6 and 1.
    const double env = std::pow(std::sin(PI * t / 1.2), 0.7) * (0.8 + 0.2 * std::sin(2 * PI * 3 * t));
    return static_cast<float>((voz.paso(kit::sierra(f.avanza(hz, tasa))) * 1.6 + aire.paso(r.blanco()) * 0.4) * env);
  });
}

muestras enganche_iman(unsigned tasa) {
  constexpr double parciales[] = {520, 1370, 2210, 3480};
  muestras m = golpe_metal(0.4, tasa, parciales, 9, 111);
  // The metal's noise tick fades with a time constant of about 3 ms, so the fade in is shorter
  // than the default 2 ms, which would swallow much of it.
  kit::suaviza_bordes(m, tasa, 0.0005, 0.04);
  return m;
}

muestras correteo_rata(unsigned tasa) {
  kit::ruido r(121);
  return llena(0.04, tasa, [&](double t) {
    const double tic = t < 0.003 ? r.blanco() * (1 - t / 0.003) : 0.0;
    // The last factor brings the final 5 ms down to exactly zero, because the exponential alone
    // only gets close to it.
    return static_cast<float>(tic + 0.6 * kit::seno(3000 * t) * std::exp(-t * 150) * std::min(1.0, (0.04 - t) / 0.005));
  });
}

muestras puerta_abrir(unsigned tasa) {
  // A creak: a train of clicks whose rate drifts, ringing an 800-1500 Hz resonance; the latch at the end.
  kit::ruido r(131);
  kit::biquad madera;
  // Seconds left until the next click. It starts at zero, so the first sample already clicks.
  double hasta_clic = 0;
  muestras m = llena(0.8, tasa, [&](double t) {
    const double u = t / 0.7, rate = 90 + 50 * u + 12 * std::sin(2 * PI * 3 * t);
    float impulso = 0;
    // The countdown drops one sample period per call and is reloaded with 1/rate, give or take
    // 15%: at 90 clicks a second that is about 11 ms. No click starts after 0.7 s, and the
    // resonance rings out.
    if ((hasta_clic -= 1.0 / tasa) <= 0 && t < 0.7) impulso = 1, hasta_clic = (1 + 0.15 * r.blanco()) / rate;
    madera.ajusta(kit::biquad::tipo::banda, 800 + 700 * u, 8, tasa);
    // u goes on to about 1.14 by the end of the buffer. Held at 1, it leaves the level at 0.2;
    // unheld, the sine would go negative and flip the sign of the tail.
    const double env = std::sin(PI * std::min(1.0, u)) * 0.8 + 0.2;
    return static_cast<float>(madera.paso(impulso) * env * 8);
  });
  muestras pestillo = golpe_sordo(0.08, tasa, 160, 60, 3000, 132);
  for (float& x : pestillo) x *= 0.35f;  // the latch under the creak, not over it
  // 0.72 s plus the latch's 0.08 s ends right at the buffer's 0.8 s. The fades come afterwards so
  // that they cover the latch too.
  suma(m, kit::muestras_de(0.72, tasa), pestillo, false);
  kit::suaviza_bordes(m, tasa);
  return m;
}

muestras puerta_cerrar(unsigned tasa) {
  muestras m = golpe_sordo(0.4, tasa, 70, 14, 700, 141);
  kit::suaviza_bordes(m, tasa, 0.001, 0.05);
  return m;
}

muestras poner_disfraz(unsigned tasa) { return roce_tela(tasa, 151); }
muestras quitar_disfraz(unsigned tasa) { return roce_tela(tasa, 152); }

// Two sines beat at the difference of their frequencies: the offsets 1.7 and -1.3 give 3 beats a
// second. The uneven offsets keep the beats from all falling together.
muestras haz_construccion_titulo(unsigned tasa) {
  // Shimmer: five sines detuned around 880 Hz beat against each other, plus an octave and air.
  constexpr double desvios[] = {-3.1, -1.3, 0.0, 1.7, 2.9};
  kit::ruido r(161);
  kit::biquad aire;
  aire.ajusta(kit::biquad::tipo::alto, 5000, 0.7, tasa);
  return llena(1.0, tasa, [&](double t) {
    double s = 0.5 * kit::seno(1760.5 * t);
    for (const double d : desvios) s += kit::seno((880 + d) * t);
    // 50 ms in and 150 ms out, with a 12 Hz flicker between 0.7 and 1.
    const double env = std::min(1.0, t / 0.05) * std::min(1.0, (1.0 - t) / 0.15) * (0.85 + 0.15 * std::sin(2 * PI * 12 * t));
    return static_cast<float>((s + aire.paso(r.blanco()) * 0.6) * env);
  });
}

muestras pulso_salida_titulo(unsigned tasa) {
  kit::fase f;
  return llena(0.3, tasa, [&](double t) {
    // An exponential sweep of 200 Hz times 6 to the power t/0.22: 200 Hz at the start, about 490
    // at 0.11 s and 1200 at 0.22 s. The min holds it at 1200 during the 80 ms fade out.
    const double hz = 200 * std::pow(6.0, std::min(t, 0.22) / 0.22);
    const double c = f.avanza(hz, tasa);
    const double env = std::min(1.0, t / 0.005) * (t < 0.22 ? 1.0 : std::max(0.0, 1 - (t - 0.22) / 0.08));
    // c comes back in [0, 1), so 2 * c jumps by two whole cycles at the wrap and the octave stays
    // continuous.
    return static_cast<float>((kit::seno(c) + 0.3 * kit::triangulo(2 * c)) * env);
  });
}

muestras golpe_rata(unsigned tasa) {
  muestras m = golpe_sordo(0.25, tasa, 80, 18, 500, 171);
  kit::suaviza_bordes(m, tasa, 0.001, 0.03);
  return m;
}

// An event for coloca. The index picks one of four starting pitches, from 400 to 640 Hz, and the
// half-sine window starts and ends at zero, so a bubble can be mixed in anywhere without a click.
muestras burbuja(unsigned tasa, std::size_t i) {
  const double desde = 400 + 80 * (i % 4), largo = 0.045;
  return llena(largo, tasa, [&](double t) {
    const double fase = desde * t + desde * t * t / largo;  // doubles its pitch over the blip
    return static_cast<float>(kit::seno(fase) * std::sin(PI * t / largo) * 0.5);
  });
}

muestras estallido_moscas(unsigned tasa) {
  // The buzz swells and rises until the burst at 1.08 s, then a wet splat and a few bubbles.
  kit::ruido paseo(181);
  kit::un_polo filtro;
  filtro.corte(2500, tasa);
  kit::fase f;
  double desvio = 0;
  muestras m = llena(1.6, tasa, [&](double t) {
    if (t >= 1.08) return 0.0f;
    // A leaky random walk: the 0.995 pulls the deviation back towards zero, so it usually stays
    // within some hertz and cannot pass 0.8 / 0.005 = 160 Hz.
    desvio = 0.995 * desvio + paseo.blanco() * 0.8;
    const double hz = 150 + 250 * t / 1.08 + desvio;
    // The level climbs from 0.2 to 0.8, and the last 10 ms ramp down to zero so that the cut at
    // 1.08 s makes no click under the splat.
    return static_cast<float>(filtro.paso(kit::sierra(f.avanza(hz, tasa))) * (0.2 + 0.6 * t / 1.08) *
                              std::min(1.0, (1.08 - t) / 0.01));
  });
  muestras plaf = golpe_sordo(0.5, tasa, 120, 10, 900, 182);
  suma(m, kit::muestras_de(1.08, tasa), plaf, false);
  constexpr double burbujas[] = {1.25, 1.31, 1.36, 1.44, 1.5};
  // The bubble times are already absolute in a 1.6 s buffer, hence the offset 0. The last one ends
  // at 1.545 s, inside it.
  suma(m, 0, coloca(1.6, tasa, burbujas, false, burbuja), false);
  kit::suaviza_bordes(m, tasa);
  return m;
}

// One wing beat, used as an event by coloca. The index seeds the noise, so no two beats are
// identical, and steps the strength through 1, 0.94, 0.88 and 0.82.
muestras ala(unsigned tasa, std::size_t i) {
  kit::ruido r(190 + static_cast<std::uint32_t>(i));
  kit::un_polo bajo;
  bajo.corte(700, tasa);
  const double fuerza = 1.0 - 0.06 * (i % 4);
  return llena(0.1, tasa, [&](double t) {
    return static_cast<float>(bajo.paso(r.blanco()) * 3 * fuerza * std::min(1.0, t / 0.01) * std::exp(-t * 35));
  });
}
muestras aletazo_murcielago(unsigned tasa) {
  // Five beats an eighth of a second apart, a longer gap, then four more. Each lasts 0.1 s, so the
  // last ends at 1.175 s, within the 1.2 s.
  constexpr double tiempos[] = {0.0, 0.125, 0.25, 0.375, 0.5, 0.7, 0.825, 0.95, 1.075};
  return coloca(1.2, tasa, tiempos, false, ala);
}

muestras acordeon_caida_pozo(unsigned tasa) {
  // A squeezed reed chord, two slightly detuned reeds per note, sagging in pitch as it falls.
  constexpr int acorde[] = {60, 64, 67};
  kit::un_polo filtro;
  filtro.corte(2500, tasa);
  // Two phases for each of the three notes. The loop runs over the phases, so a change to the
  // chord needs this size changed with it, or acorde[i / 2] misses notes or reads past the end.
  std::array<kit::fase, 6> fases{};
  return llena(0.6, tasa, [&](double t) {
    // The pitch factor falls by five semitones over the 0.6 s, ending near 0.75: middle C slides
    // from about 262 to 196 Hz.
    const double caida = std::pow(2.0, -5 * t / 0.6 / 12), env = std::pow(std::sin(PI * t / 0.6), 0.8);
    double s = 0;
    for (std::size_t i = 0; i < fases.size(); ++i)
      s += kit::sierra(fases[i].avanza(kit::hz_nota(acorde[i / 2]) * caida * (i % 2 ? 1.004 : 0.996), tasa));
    return static_cast<float>(filtro.paso(static_cast<float>(s)) * env);
  });
}

muestras botella_dispensador(unsigned tasa) {
  constexpr double tiempos[] = {0.02, 0.14, 0.25, 0.37, 0.5, 0.61, 0.74, 0.86};
  // coloca takes a plain function pointer, so this lambda may not capture anything; the rate and
  // the index reach it as parameters.
  muestras m = coloca(1.0, tasa, tiempos, false, [](unsigned t, std::size_t i) {
    const double largo = 0.04;
    return llena(largo, t, [&](double u) {
      const double desde = 300 + 25 * (i % 3);
      // The phase is the integral of a linear glide from desde to twice desde: for index 0, 300 to
      // 600 Hz in 40 ms.
      return static_cast<float>(kit::seno(desde * u + desde * u * u / (2 * largo)) * std::sin(PI * u / largo));
    });
  });
  suma(m, 0, ruido_banda(1.0, tasa, 201, 1.0, [](double) { return 900.0; },
                         [](double t) { return 0.15 * std::sin(PI * t); }), false);
  kit::suaviza_bordes(m, tasa);
  return m;
}

muestras mordisco_rata(unsigned tasa) {
  kit::ruido r(211);
  kit::fase f;
  return llena(0.2, tasa, [&](double t) {
    const double clic = t < 0.004 ? r.blanco() * (1 - t / 0.004) * 1.5 : 0.0;
    const double u = (t - 0.03) / 0.08;
    // The squeak lives only between 30 and 110 ms, where u runs from 0 to 1 and the pitch from
    // 3000 to 3600 Hz. The phase advances only there, so it begins at zero with the sine window.
    const double chillido = u > 0 && u < 1 ? kit::seno(f.avanza(3000 + 600 * u, tasa)) * std::sin(PI * u) * 0.6 : 0.0;
    return static_cast<float>(clic + chillido);
  });
}

muestras palada_tierra(unsigned tasa) {
  // The grit has its own generator and is added after the band-pass, so about one sample in 60
  // gets an unfiltered spike that stands out from the noise.
  kit::ruido chispa(221);
  muestras m = ruido_banda(0.35, tasa, 222, 0.7, [](double) { return 1500.0; },
                           [](double t) { return std::min(1.0, t / 0.01) * std::exp(-t * 9); });
  for (std::size_t i = 0; i < m.size(); ++i)
    if (chispa.entero() % 60 == 0) m[i] += chispa.blanco() * 0.5f * std::exp(-static_cast<float>(i) / tasa * 8);
  kit::suaviza_bordes(m, tasa);
  return m;
}

muestras risas(unsigned tasa) {
  // Four voices laughing "ha ha ha": a pulse voice through an "a" formant, gated five times a second.
  struct voz { double hz, inicio, fin; };
  constexpr voz voces[] = {{180, 0.0, 2.2}, {235, 0.12, 2.0}, {290, 0.3, 2.4}, {140, 0.05, 1.9}};
  muestras m = kit::silencio(2.5, tasa);
  for (std::size_t v = 0; v < std::size(voces); ++v) {
    const voz& p = voces[v];
    // Noise, filters and phase are made anew for each voice; sharing them would let one voice's
    // ringing leak into the next.
    kit::ruido r(231 + static_cast<std::uint32_t>(v));
    std::array<kit::biquad, 2> a;
    a[0].ajusta(kit::biquad::tipo::banda, 800, 4, tasa);
    a[1].ajusta(kit::biquad::tipo::banda, 1250, 5, tasa);
    kit::fase f;
    muestras voz_m = llena(p.fin - p.inicio, tasa, [&](double t) {
      // ha is the position within a 0.2 s syllable. The gate is open for its first 70%, 140 ms,
      // and shut for the other 60 ms.
      const double ha = std::fmod(t * 5.0, 1.0), golpe = std::pow(std::sin(PI * std::min(1.0, ha / 0.7)), 1.5);
      // Within a syllable the pitch falls from 1.1 to 0.95 of the base, and by another tenth over
      // the whole laugh: the 180 Hz voice starts at 198.
      const double hz = p.hz * (1.1 - 0.15 * ha) * (1 - 0.1 * t / (p.fin - p.inicio));
      // Noise in the first 30 ms of each syllable makes the "h" before the vowel.
      const double fuente = kit::pulso(f.avanza(hz, tasa), 0.2) + (ha < 0.15 ? r.blanco() * 0.8 : 0.0);
      const double cae = (1 - 0.5 * t / (p.fin - p.inicio)) * std::min(1.0, (p.fin - p.inicio - t) / 0.08);
      return static_cast<float>((a[0].paso(static_cast<float>(fuente)) + 0.7 * a[1].paso(static_cast<float>(fuente))) *
                                golpe * cae);
    });
    suma(m, kit::muestras_de(p.inicio, tasa), voz_m, false);
  }
  kit::suaviza_bordes(m, tasa);
  return m;
}

muestras pisada_campo(unsigned tasa) { return pisada(tasa, true, 241); }
muestras pisada_campo_alterna(unsigned tasa) { return pisada(tasa, true, 242); }
// The seed also sets the thump's pitch: 243 gives 98 Hz and 250 gives 105, so alternating steps
// differ in more than their noise.
muestras pisada_comedor(unsigned tasa) { return pisada(tasa, false, 243); }
muestras pisada_comedor_alterna(unsigned tasa) { return pisada(tasa, false, 250); }

muestras gota(unsigned tasa) {
  kit::fase f;
  return llena(0.25, tasa, [&](double t) {
    // The pitch rises from 1000 towards 1700 Hz with a 12 ms time constant, passing about 1440 Hz
    // at 12 ms.
    const double hz = 1000 * (1 + 0.7 * (1 - std::exp(-t / 0.012)));
    return static_cast<float>(kit::seno(f.avanza(hz, tasa)) * std::exp(-t * 22) * std::min(1.0, t / 0.001) *
                              std::min(1.0, (0.25 - t) / 0.02));
  });
}

constexpr receta RECETAS[] = {
    {audio::id_sonido::llamada_telefono, llamada_telefono},
    {audio::id_sonido::vigilante_vater, vigilante_vater},
    {audio::id_sonido::enganche_iman, enganche_iman},
    {audio::id_sonido::correteo_rata, correteo_rata},
    {audio::id_sonido::puerta_abrir, puerta_abrir},
    {audio::id_sonido::puerta_cerrar, puerta_cerrar},
    {audio::id_sonido::poner_disfraz, poner_disfraz},
    {audio::id_sonido::quitar_disfraz, quitar_disfraz},
    {audio::id_sonido::haz_construccion_titulo, haz_construccion_titulo},
    {audio::id_sonido::pulso_salida_titulo, pulso_salida_titulo},
    {audio::id_sonido::golpe_rata, golpe_rata},
    {audio::id_sonido::estallido_moscas, estallido_moscas},
    {audio::id_sonido::aletazo_murcielago, aletazo_murcielago},
    {audio::id_sonido::acordeon_caida_pozo, acordeon_caida_pozo},
    {audio::id_sonido::botella_dispensador, botella_dispensador},
    {audio::id_sonido::mordisco_rata, mordisco_rata},
    {audio::id_sonido::palada_tierra, palada_tierra},
    {audio::id_sonido::risas, risas},
    {audio::id_sonido::pisada_campo, pisada_campo},
    {audio::id_sonido::pisada_campo_alterna, pisada_campo_alterna},
    {audio::id_sonido::pisada_comedor, pisada_comedor},
    {audio::id_sonido::pisada_comedor_alterna, pisada_comedor_alterna},
    {audio::id_sonido::gota, gota},
};

}  // namespace

// The span points at a static table, which matters because the deferred synthesis keeps references
// to its rows.
std::span<const receta> recetas_locales() { return RECETAS; }

}  // namespace genera::sonidos
