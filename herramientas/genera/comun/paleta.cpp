#include "herramientas/genera/comun/paleta.hpp"

#include <cstddef>
#include <limits>
#include <utility>

namespace paleta {

namespace {

// Alpha is ignored in the match; -1 means the colour is not in the palette.
int indice_de(sf::Color c) {
  for (std::size_t i = 0; i < TODOS.size(); ++i)
    if (TODOS[i].r == c.r && TODOS[i].g == c.g && TODOS[i].b == c.b) return static_cast<int>(i);
  return -1;
}


// The nearest other entry to the colour scaled by the factor (luminance-weighted distance).
std::size_t vecino(std::size_t i, float factor) {
  const auto escala = [&](std::uint8_t v) { return static_cast<float>(v) * factor; };
  const float r = escala(TODOS[i].r), g = escala(TODOS[i].g), b = escala(TODOS[i].b);
  // Stays i when no other entry qualifies: black has no darker neighbour and white no lighter one.
  std::size_t mejor = i;
  float distancia_mejor = std::numeric_limits<float>::max();
  for (std::size_t j = 0; j < TODOS.size(); ++j) {
    if (j == i) continue;
    const float dr = TODOS[j].r - r, dg = TODOS[j].g - g, db = TODOS[j].b - b;
    const float d = 0.3f * dr * dr + 0.59f * dg * dg + 0.11f * db * db;
    // Limits candidates by channel sum, so a shadow is never brighter than its source. White
    // scaled by 0.68 is about 173 per channel, which picks GRIS_CLARO.
    const bool en_su_lado = factor < 1.f ? TODOS[j].r + TODOS[j].g + TODOS[j].b <= TODOS[i].r + TODOS[i].g + TODOS[i].b
                                         : TODOS[j].r + TODOS[j].g + TODOS[j].b >= TODOS[i].r + TODOS[i].g + TODOS[i].b;
    if (en_su_lado && d < distancia_mejor) {
      distancia_mejor = d;
      mejor = j;
    }
  }
  return mejor;
}

template <std::size_t... I>
std::array<std::size_t, TODOS.size()> tabla(float factor, std::index_sequence<I...>) {
  return {vecino(I, factor)...};
}

sf::Color vecino_de(sf::Color c, const std::array<std::size_t, TODOS.size()>& t) {
  const int i = indice_de(c);
  if (i < 0) return c;
  const tono& v = TODOS[t[static_cast<std::size_t>(i)]];
  return sf::Color(v.r, v.g, v.b, c.a);
}

}  // namespace

sf::Color mas_oscuro(sf::Color c) {
  // Built on the first call only and reused afterwards.
  static const auto t = tabla(0.68f, std::make_index_sequence<TODOS.size()>());
  return vecino_de(c, t);
}

sf::Color mas_claro(sf::Color c) {
  static const auto t = tabla(1.4f, std::make_index_sequence<TODOS.size()>());
  return vecino_de(c, t);
}

}  // namespace paleta
