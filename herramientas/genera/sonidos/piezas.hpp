// What the sound recipes share: the recipe table's row and a few building blocks that several
// recipes use, so that no two recipes carry copies of the same hit, swoosh or step.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "herramientas/genera/sonidos/kit.hpp"
#include "motor/catalogo_sonidos.hpp"

namespace genera::sonidos {

using kit::muestras;
using kit::suma;

struct receta {
  audio::id_sonido id;                     // the entry of the catalogue it makes
  muestras (*sintetiza)(unsigned tasa);    // raw samples; the family normalises them
};

std::span<const receta> recetas_efectos();    // efectos.cpp: the public effects
std::span<const receta> recetas_locales();    // locales.cpp: the sounds one place plays itself
std::span<const receta> recetas_ambientes();  // ambientes.cpp: the room loops and the music

// Fills `segundos` of samples from f(t), t in seconds; f may keep state between calls.
template <class F>
muestras llena(double segundos, unsigned tasa, F f) {
  muestras m(kit::muestras_de(segundos, tasa));
  for (std::size_t i = 0; i < m.size(); ++i) m[i] = f(static_cast<double>(i) / tasa);
  return m;
}

// Noise through a band-pass whose centre follows centro(t), shaped by envolvente(t).
template <class C, class E>
muestras ruido_banda(double segundos, unsigned tasa, std::uint32_t semilla, double q, C centro, E envolvente) {
  kit::ruido r(semilla);
  kit::biquad filtro;
  return llena(segundos, tasa, [&](double t) {
    filtro.ajusta(kit::biquad::tipo::banda, centro(t), q, tasa);
    return filtro.paso(r.blanco()) * static_cast<float>(envolvente(t));
  });
}

// A struck piece of metal: inharmonic partials (Hz) that die away, with a noise tick on top.
muestras golpe_metal(double segundos, unsigned tasa, std::span<const double> parciales, double caida,
                     std::uint32_t semilla);

// A dull hit: a low sine falling in pitch plus low-passed noise.
muestras golpe_sordo(double segundos, unsigned tasa, double hz, double caida, double brillo, std::uint32_t semilla);

// Cloth rubbing: a few bursts of bright band-passed noise.
muestras roce_tela(unsigned tasa, std::uint32_t semilla);

// One footstep: bright grit outdoors (campo) or a click and a thump indoors.
muestras pisada(unsigned tasa, bool campo, std::uint32_t semilla);

// Places each event at its time (seconds) in a silent buffer; with bucle the tails wrap.
muestras coloca(double segundos, unsigned tasa, std::span<const double> tiempos, bool bucle,
                muestras (*evento)(unsigned tasa, std::size_t indice));

// A pulse wave at the level the sequenced voices share.
float cuadrada(double ciclos, double ancho = 0.5);

}  // namespace genera::sonidos
