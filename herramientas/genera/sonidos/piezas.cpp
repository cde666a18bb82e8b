/*
 * Builds the hits, cloth and steps that several recipes share. The struck sounds run a per-sample
 * function through llena, with generators, filters and phases held outside it so that their state
 * carries from one sample to the next. The composite sounds add finished pieces into a silent
 * buffer with suma, and the indoor step is built on the dull hit. Noise depends only on the
 * caller's seed.
 */
#include "herramientas/genera/sonidos/piezas.hpp"

#include <algorithm>
#include <cmath>

namespace genera::sonidos {

muestras golpe_metal(double segundos, unsigned tasa, std::span<const double> parciales, double caida,
                     std::uint32_t semilla) {
  kit::ruido r(semilla);
  kit::un_polo tick;
  tick.corte(3000, tasa);
  return llena(segundos, tasa, [&](double t) {
    double s = 0;
    for (std::size_t k = 0; k < parciales.size(); ++k) {
      // Each partial a little softer than the one before, and the higher ones die sooner.
      const double hz = parciales[k];
      // The pitches are fixed, so the phase can come straight from t. A 4000 Hz partial decays
      // twice as fast as caida alone, and the amplitudes go 1, 0.67, 0.5, 0.4.
      s += std::sin(2 * kit::PI * hz * t) * std::exp(-t * caida * (1 + hz / 4000)) / (1 + 0.5 * k);
    }
    return static_cast<float>(s + tick.paso_alto(r.blanco()) * std::exp(-t * 300) * 1.5);
  });
}

muestras golpe_sordo(double segundos, unsigned tasa, double hz, double caida, double brillo, std::uint32_t semilla) {
  kit::ruido r(semilla);
  kit::un_polo filtro;
  filtro.corte(brillo, tasa);
  kit::fase f;
  return llena(segundos, tasa, [&](double t) {
    // The pitch starts at 1.6 times hz and settles within some tens of milliseconds: 70 Hz begins
    // at 112. As it moves, it needs the phase accumulator.
    const double tono = kit::seno(f.avanza(hz * (1 + 0.6 * std::exp(-t * 40)), tasa)) * std::exp(-t * caida);
    return static_cast<float>(tono + filtro.paso(r.blanco()) * 1.8 * std::exp(-t * caida * 2));
  });
}

muestras roce_tela(unsigned tasa, std::uint32_t semilla) {
  kit::ruido azar(semilla * 7919u);
  muestras m = kit::silencio(0.6, tasa);
  double t = 0.01;
  // A burst starts before 0.45 s and lasts at most 0.14 s, so it always ends inside the 0.6 s
  // buffer.
  for (int i = 0; i < 5 && t < 0.45; ++i, t += azar.entre(0.07, 0.12)) {
    // Separate declarators draw in a fixed order; as arguments of one call their order would be
    // unspecified and the sound could change between compilers.
    const double largo = azar.entre(0.06, 0.14), centro = azar.entre(2200, 4200), fuerza = azar.entre(0.5, 1.0);
    suma(m, kit::muestras_de(t, tasa),
         ruido_banda(largo, tasa, semilla + i, 0.9, [&](double) { return centro; },
                     [&](double u) { return fuerza * std::pow(std::sin(kit::PI * u / largo), 2); }),
         false);
  }
  return m;
}

muestras pisada(unsigned tasa, bool campo, std::uint32_t semilla) {
  kit::ruido r(semilla);
  if (campo) {
    kit::biquad alto;
    alto.ajusta(kit::biquad::tipo::alto, 1500, 0.7, tasa);
    return llena(0.15, tasa, [&](double t) {
      // About one sample in 400 gets a spike, added after the high-pass.
      const float crujido = r.entero() % 400 == 0 ? r.blanco() * 6 : 0.0f;  // sparse twigs and grit
      return static_cast<float>((alto.paso(r.blanco()) + crujido) * std::exp(-t * 28) * std::min(1.0, t / 0.006));
    });
  }
  muestras golpe = golpe_sordo(0.12, tasa, 95 + semilla % 20, 38, 1800, semilla);
  for (std::size_t i = 0; i < std::min<std::size_t>(golpe.size(), kit::muestras_de(0.004, tasa)); ++i)
    golpe[i] += r.blanco() * 1.2f;  // the heel's click
  return golpe;
}

muestras coloca(double segundos, unsigned tasa, std::span<const double> tiempos, bool bucle,
                muestras (*evento)(unsigned tasa, std::size_t indice)) {
  muestras m = kit::silencio(segundos, tasa);
  for (std::size_t i = 0; i < tiempos.size(); ++i) suma(m, kit::muestras_de(tiempos[i], tasa), evento(tasa, i), bucle);
  return m;
}

float cuadrada(double ciclos, double ancho) { return 0.6f * kit::pulso(ciclos, ancho); }

}  // namespace genera::sonidos
