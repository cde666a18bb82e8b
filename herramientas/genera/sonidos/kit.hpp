// A small synthesis kit for the sound family: oscillators, seeded noise, filters, envelopes, a
// note sequencer and the helpers that close a loop and bring a sound to its final level.
// Samples are floats around ±1 until normalisation; every random choice comes from a fixed
// seed, so every build writes the same audio.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <vector>

namespace genera::kit {

using muestras = std::vector<float>;

inline constexpr double PI = 3.14159265358979323846;
// About -1 dBFS: loud, with room for the decoders' rounding.
inline constexpr float PICO = 29200.0f;

// A phase accumulator in cycles, so that a moving frequency never jumps.
struct fase {
  double valor = 0.0;
  double avanza(double hz, unsigned tasa);  // returns the phase before the step, in [0, 1)
};

float seno(double ciclos);
float pulso(double ciclos, double ancho);  // ancho: fraction of the cycle spent high
float sierra(double ciclos);
float triangulo(double ciclos);

// Two-operator FM: a sine carrier whose phase a sine modulator pushes by indice radians.
struct fm {
  fase portadora, moduladora;
  float paso(double hz, double razon, double indice, unsigned tasa);
};

// xorshift32: cheap, seeded, the same sequence on every machine.
struct ruido {
  std::uint32_t estado;
  explicit ruido(std::uint32_t semilla) : estado(semilla ? semilla : 0x9e3779b9u) {}
  std::uint32_t entero();
  float blanco();                      // in [-1, 1)
  float entre(float minimo, float maximo);
};

// One-pole low-pass; paso_alto gives the complementary high-pass.
struct un_polo {
  float coef = 0.0f, y = 0.0f;
  void corte(double hz, unsigned tasa);
  float paso(float x);
  float paso_alto(float x);
};

// RBJ biquad; ajusta may be called every sample to move the centre.
struct biquad {
  enum class tipo { bajo, alto, banda };
  double b0 = 1, b1 = 0, b2 = 0, a1 = 0, a2 = 0;
  double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
  void ajusta(tipo t, double hz, double q, unsigned tasa);
  float paso(float x);
};

// Attack, decay, sustain level and release around a note held for `mantenida` seconds.
struct adsr {
  double ataque, caida, sostenido, suelta;
  float en(double t, double mantenida) const;
  double total(double mantenida) const { return mantenida + suelta; }
};

double hz_nota(int midi);  // equal temperament, A4 = 69 = 440 Hz

// One note of a sequence: start and held length in seconds.
struct nota {
  double inicio, duracion;
  int midi;
  float volumen = 1.0f;
};

// Renders each note with voz(t since the note's start, hz, held length) for as long as the
// envelope asks (`cola` seconds after the held part). With bucle, a note running past the end
// wraps to the start, so the sound joins its end to its start.
using voz = std::function<float(double t, double hz, double mantenida)>;
void secuencia(muestras& destino, unsigned tasa, std::span<const nota> notas, double cola, const voz& canta,
               bool bucle);

// Adds a short event at `inicio` seconds, wrapping around the end when bucle is set.
void suma(muestras& destino, std::size_t inicio, const muestras& evento, bool bucle);

muestras silencio(double segundos, unsigned tasa);
std::size_t muestras_de(double segundos, unsigned tasa);

// Closes a loop: takes n + cruce samples and crossfades the last cruce into the first, so the
// wrap from sample n-1 to 0 continues the sound as if it had gone on.
muestras cierra_bucle(const muestras& largo, std::size_t n, std::size_t cruce);

// The frequency nearest hz that makes a whole number of cycles (at least one) in a loop of
// `segundos`: an LFO, a chirp rate or a carrier at it comes back to its start at the seam.
double hz_en_bucle(double hz, double segundos);

// Short linear fades that keep a one-shot from starting or ending with a click.
void suaviza_bordes(muestras& m, unsigned tasa, double entrada = 0.002, double salida = 0.01);

// Scales the peak to PICO and rounds to 16-bit samples.
std::vector<std::int16_t> normaliza(const muestras& m);

}  // namespace genera::kit
