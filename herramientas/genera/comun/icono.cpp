// The window icon: a barred cell window on a stone wall, the moon outside, and the key.
#include "herramientas/genera/comun/comun.hpp"

namespace genera {

namespace {

// Half open like every caja: columns 7 to 24 and rows 5 to 21, so the frame and the sill lie just
// outside it.
constexpr caja VENTANA{7, 5, 25, 22};

void pared(lienzo& l) {
  l.rellena(l.todo(), [](int x, int y) {
    const int fila = y / 5;
    // Odd courses shift by half a block, so vertical joints do not line up: column 7 is a joint in
    // course 0, columns 3 and 11 in course 1.
    const int junta_x = (x + (fila % 2) * 4) % 8;
    if (y % 5 == 4 || junta_x == 7) return sf::Color(paleta::CARBON);
    const float t = 0.35f + 0.4f * ruido(x / 8 + fila * 7, fila, 11) - (y % 5 == 3 ? 0.15f : 0.f);
    return en_rampa(paleta::RAMPA_GRIS, t, x, y);
  });
}

void cielo(lienzo& l) {
  l.rectangulo(VENTANA.encoge(-1), paleta::CARBON);
  // Takes entries 1 to 3 of the ramp, leaving out its black start and its lightest blue.
  l.degradado(VENTANA, std::span<const paleta::tono>(paleta::RAMPA_NOCHE).subspan(1, 3));
  l.circulo(19, 10, 3, paleta::CREMA);
  l.punto(18, 9, paleta::ARENA);
  l.punto(20, 11, paleta::ARENA);
  for (const auto& [x, y] : {std::pair{9, 8}, {12, 15}, {23, 17}, {10, 19}})
    l.punto(x, y, paleta::AMARILLO);
  l.rectangulo({6, 22, 26, 24}, paleta::ARENA);  // the sill
  l.linea_horizontal(6, 26, 24, paleta::TIERRA);
}

void barrotes(lienzo& l) {
  for (int x = 10; x < VENTANA.x1; x += 4) {
    l.linea_vertical(x, VENTANA.y0, VENTANA.y1, paleta::GRIS_MEDIO);
    l.linea_vertical(x + 1, VENTANA.y0, VENTANA.y1, paleta::PIZARRA);
  }
  // Drawn after the uprights so that the crossbar passes in front of them.
  l.linea_horizontal(VENTANA.x0, VENTANA.x1, 13, paleta::GRIS_MEDIO);
  l.linea_horizontal(VENTANA.x0, VENTANA.x1, 14, paleta::PIZARRA);
}

void llave(lienzo& l) {
  const sf::Color borde = paleta::MARRON, oro = paleta::OCRE, brillo = paleta::AMARILLO;
  l.circulo(24, 27, 4, borde);
  l.circulo(24, 27, 3, oro);
  l.circulo(24, 27, 1, borde);
  l.rectangulo({6, 26, 21, 29}, borde);
  // Must follow the ring: its last pixel, x = 20, replaces the ring's brown edge and joins the
  // gold of shaft and ring.
  l.linea_horizontal(7, 21, 27, oro);
  l.rectangulo({7, 29, 10, 31}, borde);
  l.rectangulo({11, 29, 13, 31}, borde);
  l.linea_vertical(8, 29, 30, oro);
  l.punto(11, 29, oro);
  l.punto(22, 25, brillo);
  l.linea_horizontal(9, 15, 27, brillo);
}

}  // namespace

lienzo dibuja_icono() {
  // Each layer paints over the one before, so the order wall, sky, bars, key is what puts them in
  // depth.
  lienzo l(32, 32);
  pared(l);
  cielo(l);
  barrotes(l);
  llave(l);
  return l;
}

}  // namespace genera
