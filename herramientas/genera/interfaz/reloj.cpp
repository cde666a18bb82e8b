// The game clock's characters (0.png to 9.png and the colon) and the keypad's cursor. The clock
// steps 8 pixels per character, so every glyph is 7 wide (6 of strokes and a spare column) and
// 11 high (10 and a dark rim under the strokes); the keypad shows the same digits.
#include <array>
#include <string_view>

#include "herramientas/genera/interfaz/dibujo.hpp"
#include "herramientas/genera/interfaz/piezas.hpp"

namespace genera::interfaz {

namespace {

constexpr int ANCHO_GLIFO = 6, ALTO_GLIFO = 10;
constexpr medida MEDIDA_DIGITO{ANCHO_GLIFO + 1, ALTO_GLIFO + 1};

using glifo = std::array<std::string_view, ALTO_GLIFO>;

constexpr std::array<glifo, 10> DIGITOS{{
    {".####.", "##..##", "##..##", "##..##", "##..##", "##..##", "##..##", "##..##", "##..##", ".####."},
    {"..##..", ".###..", "####..", "..##..", "..##..", "..##..", "..##..", "..##..", "..##..", "######"},
    {".####.", "##..##", "....##", "....##", "...##.", "..##..", ".##...", "##....", "##....", "######"},
    {".####.", "##..##", "....##", "....##", "..###.", "....##", "....##", "....##", "##..##", ".####."},
    {"##..##", "##..##", "##..##", "##..##", "######", "....##", "....##", "....##", "....##", "....##"},
    {"######", "##....", "##....", "#####.", "....##", "....##", "....##", "....##", "##..##", ".####."},
    {"..###.", ".##...", "##....", "##....", "#####.", "##..##", "##..##", "##..##", "##..##", ".####."},
    {"######", "....##", "....##", "...##.", "...##.", "..##..", "..##..", ".##...", ".##...", ".##..."},
    {".####.", "##..##", "##..##", "##..##", ".####.", "##..##", "##..##", "##..##", "##..##", ".####."},
    {".####.", "##..##", "##..##", "##..##", ".#####", "....##", "....##", "....##", "...##.", ".###.."},
}};

constexpr glifo DOS_PUNTOS{"......", "......", "..##..", "..##..", "......", "......", "..##..", "..##..", "......",
                           "......"};

// A lit upper half and a warmer lower half, with a dark rim under the strokes, so the digits
// stand out on the black bar and on the keypad's display alike.
lienzo dibuja_glifo(const glifo& g) {
  lienzo l(MEDIDA_DIGITO.ancho, MEDIDA_DIGITO.alto);
  const auto tinta = [&](int x, int y) {
    return x >= 0 && x < ANCHO_GLIFO && y >= 0 && y < ALTO_GLIFO &&
           g[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)] == '#';
  };
  for (int y = 0; y <= ALTO_GLIFO; ++y)
    for (int x = 0; x <= ANCHO_GLIFO; ++x) {
      if (tinta(x, y)) l.punto(x, y, y < ALTO_GLIFO / 2 ? paleta::AMARILLO : paleta::OCRE);
      else if (tinta(x, y - 1)) l.punto(x, y, paleta::MARRON);
    }
  return l;
}

// The slot where the next digit goes: a faint block with a bright underline.
lienzo dibuja_cursor() {
  lienzo l(MEDIDA_DIGITO.ancho, MEDIDA_DIGITO.alto);
  sf::Color tenue = paleta::VERDE_CLARO;
  tenue.a = 70;
  l.rectangulo({0, 0, ANCHO_GLIFO, ALTO_GLIFO - 2}, tenue);
  l.rectangulo({0, ALTO_GLIFO - 1, ANCHO_GLIFO, ALTO_GLIFO + 1}, paleta::VERDE_CLARO);
  return l;
}

}  // namespace

std::vector<recurso> piezas_reloj() {
  std::vector<recurso> piezas;
  for (std::size_t d = 0; d < DIGITOS.size(); ++d)
    piezas.push_back(pieza(std::to_string(d), MEDIDA_DIGITO, [d] { return dibuja_glifo(DIGITOS[d]); }));
  piezas.push_back(pieza("digito_2_puntos", MEDIDA_DIGITO, [] { return dibuja_glifo(DOS_PUNTOS); }));
  piezas.push_back(pieza("cursor", MEDIDA_DIGITO, dibuja_cursor));
  return piezas;
}

}  // namespace genera::interfaz
