/*
 * Builds sounds out of float samples: oscillators, noise and filters make the signal, envelopes
 * shape it, and the mixing functions add it into a buffer. Oscillators take their phase in cycles,
 * not radians, and fase supplies it when the pitch changes. The phase, noise and filter objects
 * advance with each call, so each needs its own instance per voice and one call per sample.
 * Samples may go beyond 1 while mixing; normaliza scales the result at the end and converts it to
 * 16 bits.
 */
#include "herramientas/genera/sonidos/kit.hpp"

#include <algorithm>
#include <cmath>

namespace genera::kit {

// Returns the phase before the step, so the first sample starts at the object's initial phase. At
// 12000 Hz and a rate of 48000 it steps by 0.25; wrapping keeps the value below one cycle and its
// precision steady.
double fase::avanza(double hz, unsigned tasa) {
  const double antes = valor;
  valor += hz / tasa;
  valor -= std::floor(valor);
  return antes;
}

float seno(double ciclos) { return static_cast<float>(std::sin(2.0 * PI * ciclos)); }
float pulso(double ciclos, double ancho) { return ciclos - std::floor(ciclos) < ancho ? 1.0f : -1.0f; }
float sierra(double ciclos) { return static_cast<float>(2.0 * (ciclos - std::floor(ciclos)) - 1.0); }
float triangulo(double ciclos) {
  const double c = ciclos - std::floor(ciclos);
  return static_cast<float>(c < 0.5 ? 4.0 * c - 1.0 : 3.0 - 4.0 * c);
}

float fm::paso(double hz, double razon, double indice, unsigned tasa) {
  const double m = moduladora.avanza(hz * razon, tasa);
  const double p = portadora.avanza(hz, tasa);
  return static_cast<float>(std::sin(2.0 * PI * p + indice * std::sin(2.0 * PI * m)));
}

// Xorshift generator: the same seed repeats the same sound. A state of 0 would stay 0, so the seed
// must not be zero.
std::uint32_t ruido::entero() {
  estado ^= estado << 13;
  estado ^= estado >> 17;
  estado ^= estado << 5;
  return estado;
}
float ruido::blanco() { return static_cast<float>(entero() / 2147483648.0 - 1.0); }
float ruido::entre(float minimo, float maximo) {
  return minimo + (maximo - minimo) * static_cast<float>(entero() / 4294967296.0);
}

void un_polo::corte(double hz, unsigned tasa) { coef = static_cast<float>(1.0 - std::exp(-2.0 * PI * hz / tasa)); }
float un_polo::paso(float x) { return y += coef * (x - y); }
// Advances the same memory as paso, so call only one of the two per sample.
float un_polo::paso_alto(float x) { return x - paso(x); }

void biquad::ajusta(tipo t, double hz, double q, unsigned tasa) {
  // The limit of 45% of the rate keeps w below PI, where the sine, and with it alfa, would vanish.
  const double w = 2.0 * PI * std::clamp(hz, 10.0, tasa * 0.45) / tasa;
  const double alfa = std::sin(w) / (2.0 * q), c = std::cos(w), a0 = 1.0 + alfa;
  switch (t) {
    case tipo::bajo: b0 = (1 - c) / 2, b1 = 1 - c, b2 = (1 - c) / 2; break;
    case tipo::alto: b0 = (1 + c) / 2, b1 = -(1 + c), b2 = (1 + c) / 2; break;
    case tipo::banda: b0 = alfa, b1 = 0, b2 = -alfa; break;
  }
  b0 /= a0, b1 /= a0, b2 /= a0, a1 = -2 * c / a0, a2 = (1 - alfa) / a0;
}

float biquad::paso(float x) {
  const double y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
  // The older values must be moved first, or x2 and y2 would receive the new sample.
  x2 = x1, x1 = x, y2 = y1, y1 = y;
  return static_cast<float>(y);
}

float adsr::en(double t, double mantenida) const {
  if (t < 0) return 0.0f;
  const auto sostenida = [&](double u) {
    if (u < ataque) return u / ataque;
    if (u < ataque + caida) return 1.0 - (1.0 - sostenido) * (u - ataque) / caida;
    return sostenido;
  };
  if (t < mantenida) return static_cast<float>(sostenida(t));
  // The release starts from the level actually reached: with a 0.04 s attack, a note held for 0.02
  // s fades from 0.5 without a jump.
  const double nivel = sostenida(mantenida), u = t - mantenida;
  return u < suelta ? static_cast<float>(nivel * (1.0 - u / suelta)) : 0.0f;
}

double hz_nota(int midi) { return 440.0 * std::pow(2.0, (midi - 69) / 12.0); }

std::size_t muestras_de(double segundos, unsigned tasa) {
  return static_cast<std::size_t>(std::llround(segundos * tasa));
}
muestras silencio(double segundos, unsigned tasa) { return muestras(muestras_de(segundos, tasa), 0.0f); }

// The voice gets the duration without cola, so its release falls in the tail. With bucle, a note
// at 90 lasting 20 samples in a buffer of 100 fills 90 to 99, then 0 to 9; destino must not be
// empty then.
void secuencia(muestras& destino, unsigned tasa, std::span<const nota> notas, double cola, const voz& canta,
               bool bucle) {
  for (const nota& n : notas) {
    const double hz = hz_nota(n.midi);
    const std::size_t inicio = muestras_de(n.inicio, tasa), largo = muestras_de(n.duracion + cola, tasa);
    for (std::size_t i = 0; i < largo; ++i) {
      std::size_t k = inicio + i;
      if (bucle) k %= destino.size();
      if (k >= destino.size()) break;
      destino[k] += n.volumen * canta(static_cast<double>(i) / tasa, hz, n.duracion);
    }
  }
}

void suma(muestras& destino, std::size_t inicio, const muestras& evento, bool bucle) {
  for (std::size_t i = 0; i < evento.size(); ++i) {
    std::size_t k = inicio + i;
    if (bucle) k %= destino.size();
    if (k >= destino.size()) break;
    destino[k] += evento[i];
  }
}

// largo needs at least n + cruce samples, with cruce no greater than n. The start fades in from
// the samples that follow n, so the end of the loop runs on into its beginning.
muestras cierra_bucle(const muestras& largo, std::size_t n, std::size_t cruce) {
  muestras m(largo.begin(), largo.begin() + static_cast<std::ptrdiff_t>(n));
  for (std::size_t i = 0; i < cruce; ++i) {
    // Equal-power weights: noise keeps its loudness through the join.
    const double u = (i + 0.5) / cruce;
    m[i] = static_cast<float>(largo[i] * std::sin(u * PI / 2) + largo[n + i] * std::cos(u * PI / 2));
  }
  return m;
}

// Rounds to whole cycles, at least one: 300.1 Hz over 2.5 s is 750.25 cycles, which becomes 750,
// or 300 Hz.
double hz_en_bucle(double hz, double segundos) { return std::max(1.0, std::round(hz * segundos)) / segundos; }

void suaviza_bordes(muestras& m, unsigned tasa, double entrada, double salida) {
  const std::size_t a = std::min(m.size(), muestras_de(entrada, tasa)), b = std::min(m.size(), muestras_de(salida, tasa));
  for (std::size_t i = 0; i < a; ++i) m[i] *= static_cast<float>(i) / a;
  for (std::size_t i = 0; i < b; ++i) m[m.size() - 1 - i] *= static_cast<float>(i) / b;
}

std::vector<std::int16_t> normaliza(const muestras& m) {
  float pico = 0.0f;
  for (float x : m) pico = std::max(pico, std::abs(x));
  // Silence has no peak to divide by and stays at zero.
  const float escala = pico > 0.0f ? PICO / pico : 0.0f;
  std::vector<std::int16_t> salida(m.size());
  std::transform(m.begin(), m.end(), salida.begin(),
                 [&](float x) { return static_cast<std::int16_t>(std::lround(x * escala)); });
  return salida;
}

}  // namespace genera::kit
