// Ladders, the stairwell's flights and railings, scenery, the props of sequences and a few
// effects. Sizes that the game leaves to the picture are worked out from where the game puts
// them (each is explained where it is chosen).
#include <algorithm>
#include <array>
#include <cmath>

#include "herramientas/genera/objetos/piezas.hpp"

namespace genera::objetos {

namespace {

using namespace paleta;

constexpr float PI = 3.14159265f;

int redondea(float v) { return static_cast<int>(std::lround(v)); }

// ---- Hand ladders. The game sets their top-left corners so that the foot end lies 136 rows
// below and the climbing line 9 (front) or 6 (side) columns right of it.

constexpr int ALTO_ESCALERA = 136;

void peldanos(lienzo& l, int x0, int x1, int desde, int hasta, int paso, int inclina) {
  for (int y = desde; y < hasta; y += paso) {
    l.linea(x0, y + inclina, x1, y, GRIS_CLARO);
    l.linea(x0, y + inclina + 1, x1, y + 1, GRIS_OSCURO);
  }
}

void larguero(lienzo& l, int x, int desde, int hasta) {
  l.rectangulo({x, desde, x + 2, hasta}, GRIS_MEDIO);
  l.linea_vertical(x, desde, hasta, GRIS_CLARO);
}

lienzo dibuja_escalera_frente() {
  lienzo l(18, ALTO_ESCALERA);
  peldanos(l, 3, 14, 6, ALTO_ESCALERA - 4, 10, 0);
  for (const int x : {1, 15}) larguero(l, x, 0, ALTO_ESCALERA);
  perfila(l);
  return l;
}

// Ladder 1 stands against the left wall: seen at an angle, its far rail is thinner and its
// rungs slope.
lienzo dibuja_escalera_izda() {
  lienzo l(12, ALTO_ESCALERA);
  peldanos(l, 2, 9, 6, ALTO_ESCALERA - 4, 10, 2);
  l.linea_vertical(1, 0, ALTO_ESCALERA, GRIS_OSCURO);
  larguero(l, 9, 0, ALTO_ESCALERA);
  perfila(l);
  return l;
}

// ---- The stairwell. The flights are invisible click areas (the world paints their steps):
// 166 by 108, so that stacked flights, 112 rows apart, do not overlap. Drawn anyway as the
// outline of the flight they stand for.

lienzo dibuja_tramo(bool sube_a_la_izda) {
  lienzo l(166, 108);
  for (int i = 0; i < 14; ++i) {
    const int x = 8 + i * 11, y = 100 - i * 7;
    l.rectangulo({x, y, x + 11, y + 3}, GRIS_CLARO);
  }
  if (sube_a_la_izda) l.espejo_horizontal();
  return l;
}

// The railings run along the flights, on the near side of them: a handrail on posts over the
// treads. Their top-left corners are given (1997 or 2004 and a row above each landing); the
// handrail falls 112 rows over 179 columns, as the flights do.
constexpr float PENDIENTE = 112.f / 179.f;

lienzo dibuja_barandilla(int ancho, int alto_poste, bool baja_a_la_dcha) {
  const int alto = redondea(static_cast<float>(ancho) * PENDIENTE) + alto_poste + 2;
  lienzo l(static_cast<unsigned>(ancho), static_cast<unsigned>(alto));
  const auto pasamanos = [&](int x) { return redondea(static_cast<float>(x) * PENDIENTE); };
  // The handrail, a rail along the treads and the posts, outlined; then the thin balusters.
  for (int x = 0; x < ancho; ++x) {
    const int y = pasamanos(x);
    l.punto(x, y, ROJO_CLARO);
    l.punto(x, y + 1, ROJO);
    l.punto(x, y + alto_poste, GRIS_OSCURO);
    if (x % 24 == 1 || x == ancho - 2) l.rectangulo({x, y + 2, x + 2, y + alto_poste + 2}, GRIS_OSCURO);
  }
  perfila(l);
  for (int x = 4; x < ancho - 2; x += 4) {
    const int y = pasamanos(x);
    if (l.lee(x, y + 4).a == 0) l.linea_vertical(x, y + 3, y + alto_poste - 1, GRIS_MEDIO);
  }
  if (!baja_a_la_dcha) l.espejo_horizontal();
  return l;
}

// ---- The tunnel's pillars: a pair of timber posts near the camera (the game sorts them 10
// rows lower than their foot, so every walker passes behind them). Narrow, so that the post
// the world paints on the tunnel wall at x 100 stays clear of them.

lienzo dibuja_pilares() {
  lienzo l(24, 90);
  for (const int x : {0, 15}) {
    bloque(l, {x, 6, x + 9, 90}, MADERA);
    for (int y = 14; y < 88; y += 11) l.linea_horizontal(x + 2, x + 7, y, TIERRA);
  }
  bloque(l, {0, 0, 24, 7}, MADERA);
  l.linea_horizontal(2, 22, 3, TIERRA);
  trazo(l, 9, 7, 14, 13, 2, TIERRA);  // a brace between them
  for (const int x : {3, 20}) l.punto(x, 2, GRIS_CLARO);  // nails
  perfila(l);
  return l;
}

// ---- The stench over the slippers: four wisps at different places, each a strip of four
// frames rising (the game starts each at a random frame, so they never move in step).

lienzo dibuja_hedor(int cual) {
  return tira(28, 46, 4, [&](lienzo& l, int n) {
    const float base = 5.f + 6.f * static_cast<float>(cual);
    for (int y = 3; y < 44; ++y) {
      if ((y + n * 3 + cual * 2) % 11 < 3) continue;  // gaps that travel up the wisp
      const float fase = static_cast<float>(y) / 5.f + static_cast<float>(n) * PI / 2.f + static_cast<float>(cual);
      const int x = redondea(base + 2.5f * std::sin(fase));
      const float subida = static_cast<float>(44 - y) / 41.f;  // fainter as it rises
      sf::Color c = (y + cual) % 4 == 0 ? sf::Color(VERDE_CLARO) : sf::Color(VERDE_AGUA);
      c.a = static_cast<std::uint8_t>(220 - 130 * subida);
      l.punto(x, y, c);
      l.punto(x + 1, y, c);
    }
  });
}

// ---- The smoker behind the visitors' booth window: the pane slides up, a hand brings the
// cigarette to the gap, its tip glows, a puff of smoke drifts out and the pane comes down.
// Frames 0 to 11; the game plays 0, 0, 1 ... 11, 0.

lienzo dibuja_calada_ventanilla() {
  constexpr int ABRE[] = {0, 4, 8, 12, 12, 12, 12, 12, 12, 12, 8, 4};  // how far the pane is up
  return tira(26, 34, 12, [&](lienzo& l, int n) {
    bloque(l, {0, 0, 26, 34}, GRIS_OSCURO);  // the frame
    l.rectangulo({2, 2, 24, 32}, NOCHE);     // the dark booth behind the glass
    const int hueco = ABRE[n];
    // The pane: it covers the window but for the gap at the bottom.
    l.rectangulo({2, 2, 24, 32 - hueco}, MARINO);
    l.linea_vertical(5, 3, 31 - hueco, CELESTE);  // a glint on the glass
    l.linea_horizontal(2, 24, 32 - hueco, GRIS_CLARO);
    if (n >= 3 && n <= 9) {
      // The hand and the cigarette in the gap, the tip brighter while he draws on it.
      l.rectangulo({7, 25, 13, 31}, PIEL);
      l.linea_horizontal(13, 19, 27, BLANCO);
      l.punto(19, 27, n == 4 || n == 5 ? sf::Color(AMARILLO) : sf::Color(ROJO_CLARO));
    }
    // The puff leaves the gap and rises over the glass, growing and fading.
    for (int i = 0; n >= 6 && i < 2; ++i) {
      const int paso = n - 6 + i;
      sf::Color humo(NIEBLA);
      humo.a = static_cast<std::uint8_t>(std::max(60, 210 - 45 * paso));
      l.circulo(15 - paso, 24 - 5 * paso, 2 + paso / 2, humo);
    }
  });
}

// ---- The slippers of Melonia's cell, each with its lace.

struct zapatilla {
  std::string_view clave;
  paleta::tono color;
  bool mira_a_la_dcha;
};

constexpr std::array ZAPATILLAS{zapatilla{"zapatilla_1", ROJO, true}, zapatilla{"zapatilla_2", AZUL_CLARO, false},
                                zapatilla{"zapatilla_3", VERDE, true}, zapatilla{"zapatilla_4", GRIS_MEDIO, false}};

lienzo dibuja_zapatilla(const zapatilla& z) {
  lienzo l(12, 8);
  l.poligono({{1, 3}, {6, 2}, {9, 4}, {11, 5}, {11, 7}, {1, 7}}, z.color);
  l.rectangulo({1, 6, 12, 8}, BLANCO);  // the sole
  l.linea_horizontal(1, 12, 7, GRIS_CLARO);
  l.rectangulo({2, 3, 4, 6}, sombra(z.color));  // the heel
  for (const int x : {5, 7}) l.punto(x, 3, BLANCO);  // the lace
  l.punto(6, 2, BLANCO);
  l.punto(8, 4, BLANCO);
  if (!z.mira_a_la_dcha) l.espejo_horizontal();
  perfila(l);
  return l;
}

// ---- A drip of the broken pipes: a drop forms at the top, falls, splashes on the floor at
// the bottom in frame 4 (the game plays the drip sound there) and the ripple fades.

lienzo dibuja_gota() {
  constexpr int X = 7;
  return tira(16, 120, 8, [](lienzo& l, int n) {
    const auto gota = [&](int y, int alto) {
      l.rectangulo({X, y, X + 2, y + alto}, CELESTE);
      l.punto(X, y + alto - 1, BLANCO);
      l.punto(X + 1, y, CIAN_CLARO);
    };
    switch (n) {
      case 0: gota(0, 2); break;
      case 1: gota(0, 4); break;
      case 2: gota(30, 4); break;
      case 3: gota(78, 5); break;
      case 4:
        l.elipse(X + 1, 117, 4, 1, CELESTE);
        for (const int dx : {-3, 4}) l.punto(X + dx, 113, CIAN_CLARO);
        l.punto(X + 1, 111, BLANCO);
        break;
      case 5:
        for (const int dx : {-5, 6}) l.punto(X + dx, 115, CELESTE);
        l.elipse(X + 1, 118, 5, 1, CELESTE, false);
        break;
      case 6: l.elipse(X + 1, 118, 6, 1, MARINO, false); break;
      default: break;
    }
    l.elipse(X + 1, 118, 3, 1, MARINO);  // the puddle that stays
  });
}

// ---- The stone of the outside, over the key (at columns 27 to 35): in place (frame 0),
// pushed aside to the left (frame 1, clear of the key) and two frames on the way (2 and 3).

lienzo dibuja_piedra() {
  constexpr std::array<int, 4> X{17, 0, 11, 5};
  return tira(44, 11, 4, [&](lienzo& l, int n) {
    const int x = X[static_cast<std::size_t>(n)];
    l.elipse(x + 13, 6, 12, 4, GRIS_OSCURO);
    l.elipse(x + 11, 5, 9, 3, GRIS_MEDIO);
    l.elipse(x + 9, 4, 4, 1, GRIS_CLARO);
    l.linea_horizontal(x + 4, x + 23, 9, PIZARRA);
    // Moss and a crack that turn with the stone as it rolls.
    const float a = static_cast<float>(x - 17) / 6.f;
    l.punto(x + 13 + redondea(6 * std::cos(a)), 5 + redondea(2 * std::sin(a)), MUSGO);
    l.punto(x + 14 + redondea(6 * std::cos(a)), 5 + redondea(2 * std::sin(a)), MUSGO);
    l.punto(x + 13 - redondea(5 * std::cos(a)), 7 - redondea(2 * std::sin(a)), GRIS_OSCURO);
    perfila(l);
  });
}

// ---- The earth heap of the tunnel, with a warning sign stuck in its left foot. The digging
// wears the heap away but keeps the sign: its board (rows 31 to 50) ends in a red column at
// x 23, and its two legs lean from (9, 51) and (21, 51) one column left every three rows.

lienzo dibuja_tierra() {
  constexpr int W = 118, H = 61;
  lienzo l(W, H);
  const auto cima = [](int x) {  // the heap's top row at column x
    const float u = (static_cast<float>(x) - 70.f) / 48.f;
    const float alto = std::abs(u) < 1 ? 55.f * (1 - u * u) : 0.f;
    return H - static_cast<int>(alto + 3.f * ruido_suave(static_cast<float>(x), 0, 6, 81)) - 4;
  };
  // Lit on its left slope, in shadow on the right and at its foot; a few dark and red grains.
  static constexpr std::array RAMPA{TIERRA_OSCURA, TIERRA, MARRON, OCRE};
  l.rellena({0, 0, W, H}, [&](int x, int y) {
    const int arriba = cima(x);
    if (y < arriba) return sf::Color::Transparent;
    if (ruido(x, y, 82) > 0.985f) return sf::Color(NEGRO);
    if (x > 26 && ruido(x, y, 83) > 0.994f) return sf::Color(ROJO);
    const float fx = static_cast<float>(x), fy = static_cast<float>(y);
    const float v = 0.8f - 0.55f * (fx - 40.f) / 78.f - 0.5f * static_cast<float>(y - arriba) / 40.f +
                    0.35f * (ruido_suave(fx, fy, 7, 84) - 0.5f);
    return en_rampa(RAMPA, y == arriba ? v + 0.3f : v, x, y);
  });
  // Clumps and pebbles on the slopes.
  for (int i = 0; i < 12; ++i) {
    const int x = 30 + static_cast<int>(ruido(i, 1, 85) * 80.f);
    const int y = std::max(cima(x) + 3, 10 + static_cast<int>(ruido(i, 2, 85) * 45.f));
    if (y >= H - 2) continue;
    l.elipse(x, y, 2, 1, i % 3 ? TIERRA_OSCURA : GRIS_MEDIO);
    l.punto(x - 1, y - 1, i % 3 ? MARRON : GRIS_CLARO);
  }
  // The sign: the legs first, then the board over them.
  for (int y = 51; y < H; ++y) {
    const int g = 9 - (y - 51) / 3;
    for (const int x : {g, g + 12}) l.rectangulo({x - 1, y, x + 2, y + 1}, x == g ? MADERA : TIERRA);
  }
  l.rectangulo({2, 31, 24, 51}, ROJO);
  l.rectangulo({4, 33, 22, 49}, BLANCO);
  l.rectangulo({12, 36, 14, 43}, NEGRO);  // an exclamation mark
  l.rectangulo({12, 45, 14, 47}, NEGRO);
  l.linea_horizontal(2, 23, 31, ROJO_CLARO);  // column 23 stays plain red in every row
  perfila(l);
  return l;
}

// ---- The broken pipes of the pipe room: frame 0 broken and dripping where the drop sprite
// starts, frame 1 with the new section fitted.

struct tubo_roto {
  std::string_view clave;
  int ancho, alto;
  int arriba, abajo;  // the pipe's rows (the drop starts at its bottom, at x_fuga)
  int x_fuga;
  bool codo;          // a run from the left that turns up into the ceiling
  paleta::tono metal;
};

constexpr std::array TUBOS_ROTOS{
    tubo_roto{"tubo_1_roto", 24, 16, 4, 11, 20, true, GRIS_MEDIO},
    tubo_roto{"tubo_2_roto", 30, 10, 1, 7, 12, false, GRIS_MEDIO},
    tubo_roto{"tubo_3_roto", 30, 7, 1, 5, 13, false, OCRE},
};

lienzo dibuja_tubo_roto(const tubo_roto& t) {
  return tira(t.ancho, t.alto, 2, [&](lienzo& l, int n) {
    const sf::Color metal = t.metal;
    l.rectangulo({0, t.arriba, t.codo ? t.ancho - 4 : t.ancho, t.abajo}, metal);
    if (t.codo) {
      l.rectangulo({t.ancho - 9, 0, t.ancho - 1, t.abajo}, metal);
      l.linea_vertical(t.ancho - 9, 0, t.arriba, luz(metal));
    }
    l.linea_horizontal(0, t.codo ? t.ancho - 9 : t.ancho, t.arriba, luz(metal));
    l.linea_horizontal(0, t.codo ? t.ancho - 1 : t.ancho, t.abajo - 1, sombra(metal));
    const caja tramo{t.x_fuga - 4, t.arriba - 1, t.x_fuga + 4, t.abajo + 1};
    if (n == 0) {
      // Rust around a split that leaks at the bottom.
      l.tramado({tramo.x0, t.arriba, tramo.x1, t.abajo}, TEJA, MARRON, 0.4f);
      l.linea(t.x_fuga - 1, t.arriba, t.x_fuga + 1, t.abajo - 1, NEGRO);
      l.punto(t.x_fuga, t.abajo - 1, CELESTE);
    } else {
      l.rectangulo({tramo.x0, t.arriba, tramo.x1, t.abajo}, luz(metal));
      l.linea_horizontal(tramo.x0, tramo.x1, t.arriba, BLANCO);
      for (const int x : {tramo.x0, tramo.x1 - 1}) l.rectangulo({x, tramo.y0, x + 1, tramo.y1}, GRIS_OSCURO);
    }
    perfila(l);
  });
}

// ---- The repair ladder, standing (frame 0, seen from the front, Einstein climbs it) and the
// picture carried on the shoulder (frame 1, a straight ladder the game tilts).

lienzo dibuja_escalera_reparacion() {
  return tira(34, 106, 2, [](lienzo& l, int n) {
    if (n == 0) {
      for (int y = 12; y < 104; y += 12) {
        const int dentro = redondea(static_cast<float>(104 - y) * 7.f / 104.f);
        l.rectangulo({3 + dentro, y, 31 - dentro, y + 2}, NIEBLA);
        l.linea_horizontal(3 + dentro, 31 - dentro, y + 2, GRIS_MEDIO);
      }
      trazo(l, 2, 105, 10, 3, 3, GRIS_CLARO);
      trazo(l, 31, 105, 23, 3, 3, GRIS_CLARO);
      bloque(l, {9, 0, 25, 5}, ROJO);
    } else {
      for (const int x : {10, 21}) larguero(l, x, 2, 104);
      peldanos(l, 12, 21, 8, 100, 11, 0);
    }
    perfila(l);
  });
}

// ---- The magnet on the rope, going down the outside wall to the screwdriver (8 frames of
// half a second, the length of the camera's own way down) and coming up with it (16 frames,
// eight seconds). The rope hangs at column 5.

constexpr int ALTO_CUERDA = 286, CUERDA_X = 5;

void cuerda_hasta(lienzo& l, int largo, int n) {
  for (int y = 0; y < largo; ++y) {
    const int x = CUERDA_X + redondea(std::sin(static_cast<float>(y) / 23.f + static_cast<float>(n)) * 0.8f);
    l.punto(x, y, (y / 2) % 2 ? ARENA : CREMA);
  }
}

void iman(lienzo& l, int y) {
  l.rectangulo({1, y, 10, y + 3}, ROJO);
  l.rectangulo({1, y + 3, 4, y + 7}, ROJO);
  l.rectangulo({7, y + 3, 10, y + 7}, ROJO);
  l.linea_horizontal(1, 10, y, ROJO_CLARO);
  l.rectangulo({1, y + 7, 4, y + 9}, GRIS_CLARO);
  l.rectangulo({7, y + 7, 10, y + 9}, GRIS_CLARO);
}

void destornillador_pequeno(lienzo& l, int y) {
  l.linea(2, y + 7, 6, y + 3, GRIS_CLARO);
  l.rectangulo({6, y + 1, 9, y + 4}, ROJO);
  l.punto(8, y + 1, ROJO_CLARO);
}

lienzo dibuja_bajo_iman() {
  constexpr int CUADROS = 8;
  return tira(11, ALTO_CUERDA, CUADROS, [](lienzo& l, int n) {
    const int largo = (ALTO_CUERDA - 9) * (n + 1) / CUADROS;
    cuerda_hasta(l, largo, n);
    iman(l, largo);
    perfila(l);
  });
}

lienzo dibuja_subo_destornillador() {
  constexpr int CUADROS = 16;
  return tira(11, ALTO_CUERDA, CUADROS, [](lienzo& l, int n) {
    const int largo = (ALTO_CUERDA - 17) * (CUADROS - 1 - n) / (CUADROS - 1);
    cuerda_hasta(l, largo, n);
    iman(l, largo);
    destornillador_pequeno(l, largo + 8);
    perfila(l);
  });
}

// ---- The skull of a death: it grows out of the dark in four frames, then laughs, its jaw
// snapping and its eyes burning, and ends closed.

void calavera_entera(lienzo& l, bool boca_abierta, bool ojos_encendidos) {
  l.elipse(24, 19, 16, 15, NIEBLA);
  l.rectangulo({13, 26, 36, 36}, NIEBLA);
  l.elipse(21, 14, 8, 6, BLANCO);
  for (const int x : {17, 31}) {
    l.elipse(x, 22, 5, 5, NEGRO);
    if (ojos_encendidos) {
      l.elipse(x, 23, 2, 2, ROJO);
      l.punto(x, 22, AMARILLO);
    }
  }
  l.poligono({{24, 27}, {21, 32}, {27, 32}}, CARBON);
  const int baja = boca_abierta ? 5 : 0;
  l.rectangulo({15, 36 + baja, 34, 43 + baja}, GRIS_CLARO);  // the jaw
  l.linea_horizontal(15, 34, 36 + baja, NIEBLA);
  for (int x = 16; x < 34; x += 3) {
    l.rectangulo({x, 34, x + 2, 37}, BLANCO);  // upper teeth
    l.rectangulo({x, 36 + baja, x + 2, 39 + baja}, BLANCO);
  }
  if (boca_abierta) l.rectangulo({16, 37, 34, 36 + baja}, NEGRO);
  l.oscurece({30, 8, 41, 36}, 0.35f);  // the right side in shadow
  perfila(l);
}

lienzo dibuja_calavera() {
  constexpr int CUADROS = 12;
  return tira(48, 48, CUADROS, [](lienzo& l, int n) {
    lienzo entera(48, 48);
    calavera_entera(entera, n >= 4 && n % 2 == 1 && n < CUADROS - 1, n >= 4 && n % 4 < 2);
    const float escala = std::min(1.f, 0.25f + 0.25f * static_cast<float>(n));
    l.rellena(l.todo(), [&](int x, int y) {
      const float ox = 24.f + (static_cast<float>(x) + 0.5f - 24.f) / escala;
      const float oy = 24.f + (static_cast<float>(y) + 0.5f - 24.f) / escala;
      return entera.lee(static_cast<int>(std::floor(ox)), static_cast<int>(std::floor(oy)));
    });
  });
}

// ---- The flying saucer: the lights round its rim chase each other over four frames. The
// game stands it on its bottom centre, where the beam comes out.

lienzo dibuja_ovni() {
  constexpr std::array LUCES{AMARILLO, VERDE_CLARO, CIAN_CLARO, BLANCO};
  return tira(46, 29, 4, [&](lienzo& l, int n) {
    l.elipse(23, 11, 9, 8, CIAN);  // the dome
    l.elipse(21, 8, 4, 3, CIAN_CLARO);
    l.punto(19, 7, BLANCO);
    l.rectangulo({12, 13, 35, 16}, CIAN);
    l.elipse(23, 18, 22, 5, GRIS_CLARO);  // the disc
    l.elipse(23, 17, 20, 3, NIEBLA);
    l.elipse(23, 21, 15, 3, GRIS_MEDIO);  // its underside
    for (int i = 0; i < 7; ++i) {
      const int x = 5 + i * 6;
      l.rectangulo({x, 18, x + 2, 20}, LUCES[static_cast<std::size_t>((i + n) % 4)]);
    }
    l.elipse(23, 25, 5, 2, VERDE);  // the beam's mouth and its glow
    l.elipse(23, 25, 3, 1, VERDE_CLARO);
    l.rectangulo({22, 27, 25, 29}, VERDE_CLARO);
    perfila(l);
  });
}

}  // namespace

std::vector<pieza> piezas_decorado() {
  std::vector<pieza> piezas{
      {"escalera_frente", 18, ALTO_ESCALERA, 1, dibuja_escalera_frente},
      {"escalera_izda", 12, ALTO_ESCALERA, 1, dibuja_escalera_izda},
      {"escalera_planta_izda", 166, 108, 1, [] { return dibuja_tramo(true); }},
      {"escalera_planta_dcha", 166, 108, 1, [] { return dibuja_tramo(false); }},
      // izda: from (1997, 843) to the flight's foot at x 2168, 22 rows over the treads;
      // dcha: from (2004, 731), its top end 17 rows over the top of the flight at x 2168.
      {"barandilla_izda", 172, 131, 1, [] { return dibuja_barandilla(172, 21, true); }},
      {"barandilla_dcha", 166, 122, 1, [] { return dibuja_barandilla(166, 16, false); }},
      {"pilares", 24, 90, 1, dibuja_pilares},
      {"gota", 16, 120, 8, dibuja_gota},
      {"piedra", 44, 11, 4, dibuja_piedra},
      {"tierra", 118, 61, 1, dibuja_tierra},
      {"escalera_reparacion", 34, 106, 2, dibuja_escalera_reparacion},
      {"bajo_iman", 11, ALTO_CUERDA, 8, dibuja_bajo_iman},
      {"subo_destornillador", 11, ALTO_CUERDA, 16, dibuja_subo_destornillador},
      {"calavera", 48, 48, 12, dibuja_calavera},
      {"ovni", 46, 29, 4, dibuja_ovni},
      {"calada_ventanilla", 26, 34, 12, dibuja_calada_ventanilla},
  };
  for (const std::string_view clave : {"hedor_1", "hedor_2", "hedor_3", "hedor_4"}) {
    const int cual = clave.back() - '1';
    piezas.push_back({clave, 28, 46, 4, [cual] { return dibuja_hedor(cual); }});
  }
  for (const zapatilla& z : ZAPATILLAS) piezas.push_back({z.clave, 12, 8, 1, [&z] { return dibuja_zapatilla(z); }});
  for (const tubo_roto& t : TUBOS_ROTOS)
    piezas.push_back({t.clave, t.ancho, t.alto, 2, [&t] { return dibuja_tubo_roto(t); }});
  return piezas;
}

}  // namespace genera::objetos
