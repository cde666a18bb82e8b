// The full-window close-ups: the baby bottle under the magnifier, tying the laces into a rope
// and the rope onto the magnet, putting batteries into the flashlight and the remote, and
// opening the sardine can. Big hands on a kitchen table, drawn from a few shared shapes.
#include <algorithm>
#include <array>
#include <cmath>

#include "herramientas/genera/comun/numeros.hpp"
#include "herramientas/genera/personajes/acciones.hpp"

namespace genera::acciones {

namespace {

using namespace paleta;
constexpr float PI = 3.14159265f;

// ---- shared pieces ----

// The table top every close-up lies on: warm boards with a soft grain.
void mesa(lienzo& l) {
  l.rellena(l.todo(), [](int x, int y) {
    const float veta = ruido_suave(static_cast<float>(x) * 0.25f, static_cast<float>(y), 9.f, 77u);
    const bool junta = y % 43 == 0;
    if (junta) return sf::Color(TIERRA);
    return en_rampa(RAMPA_TIERRA, 0.55f + 0.25f * veta - 0.1f * static_cast<float>(y) / 200.f, x, y);
  });
}

// Draws on a layer of its own and outlines it before laying it on the picture.
template <typename F>
void pieza(lienzo& l, F&& dibuja) {
  lienzo capa(l.todo());
  dibuja(capa);
  capa.perfila(CARBON);
  l.copia(capa, 0, 0);
}

// A big hand coming in from outside the picture along `dir` (a unit vector from the wrist to
// the fingers), its fingertips at `punta`; `cierra` from 0 (open) to 1 (a fist holding).
void mano_grande(lienzo& l, sf::Vector2f punta, sf::Vector2f dir, float cierra, sf::Color manga) {
  pieza(l, [&](lienzo& c) {
    const sf::Vector2f n(-dir.y, dir.x);
    constexpr float ESCALA = 1.7f;  // close-up hands are big
    const auto p = [&](float a, float b) {
      const sf::Vector2f q = punta + dir * (a * ESCALA) + n * (b * ESCALA);
      return sf::Vector2i{static_cast<int>(std::lround(q.x)), static_cast<int>(std::lround(q.y))};
    };
    // Sleeve from far outside to the wrist, then the palm, then four fingers and a thumb.
    c.poligono({p(-34, -13), p(-34, 13), p(-400, 16), p(-400, -16)}, manga);
    c.poligono({p(-34, -11), p(-34, 11), p(-14, 12), p(-12, -11)}, PIEL);
    const float largo = 14.f * (1.f - 0.55f * cierra);
    for (int i = 0; i < 4; ++i) {
      const float b = -8.f + static_cast<float>(i) * 5.5f;
      const float l1 = largo - (i == 0 || i == 3 ? 3.f : 0.f);
      c.poligono({p(-14, b - 2), p(-14 + l1, b - 2), p(-14 + l1 + 1, b), p(-14 + l1, b + 2), p(-14, b + 2)}, PIEL);
      c.linea(p(-14 + l1 - 2, b).x, p(-14 + l1 - 2, b).y, p(-14 + l1 - 1, b).x, p(-14 + l1 - 1, b).y, CREMA);
    }
    c.poligono({p(-26, -11), p(-18, -17 + 5 * cierra), p(-13, -16 + 5 * cierra), p(-20, -9)}, PIEL);
    const sf::Vector2i s1 = p(-30, 6), s2 = p(-16, 9);
    c.linea(s1.x, s1.y, s2.x, s2.y, mas_oscuro(PIEL));
  });
}

sf::Vector2f unitario(float grados) {
  const float a = grados * PI / 180.f;
  return {std::cos(a), std::sin(a)};
}

// ---- the baby bottle and the magnifier ----

// Tiny engraved digits, 3 by 5: big enough to read only through the lens.
void cifras(lienzo& l, int x, int y, std::string_view texto, sf::Color c) {
  static constexpr std::array<const char*, 10> FORMAS{
      "111101101101111", "010110010010111", "111001111100111", "111001111001111", "101101111001001",
      "111100111001111", "111100111101111", "111001001001001", "111101111101111", "111101111001111"};
  for (const char cifra : texto) {
    const char* f = FORMAS[static_cast<std::size_t>(cifra - '0')];
    for (int i = 0; i < 15; ++i)
      if (f[i] == '1') l.punto(x + i % 3, y + i / 3, c);
    x += 4;
  }
}

// Where the lens comes to rest (the end of its path); the number engraved there is the
// master code of the guards' door.
constexpr punto LENTE_FINAL{184, 127};

}  // namespace

lienzo biberon_examen() {
  lienzo l(320, 200);
  mesa(l);
  // The bottle lies across the table: teat on the left, the graduated body to the right.
  pieza(l, [](lienzo& c) {
    c.rectangulo({96, 96, 272, 158}, BLANCO);
    c.elipse(272, 127, 8, 31, BLANCO);
    c.elipse(96, 127, 6, 31, BLANCO);
    c.rectangulo({74, 100, 96, 154}, CELESTE);  // the ring
    c.elipse(74, 127, 4, 27, CELESTE);
    c.poligono({{74, 108}, {74, 146}, {52, 136}, {30, 131}, {26, 127}, {30, 123}, {52, 118}}, OCRE);  // the teat
    c.elipse(28, 127, 4, 4, OCRE);
  });
  l.degradado({100, 132, 268, 156}, std::array{NIEBLA, CREMA});  // milk, seen through the plastic
  for (int x = 120; x < 262; x += 14) {                            // the graduation marks
    l.linea_vertical(x, 100, x % 28 == 8 ? 112 : 107, AZUL_CLARO);
  }
  l.linea_horizontal(100, 268, 101, BLANCO);
  l.rectangulo({104, 103, 268, 105}, sf::Color(CELESTE));
  l.linea_horizontal(80, 92, 104, BLANCO);
  // A small sticker carries the number, right where the magnifier stops.
  l.rectangulo(caja::de(LENTE_FINAL.x - 10, LENTE_FINAL.y - 6, 21, 11), AMARILLO);
  l.marco(caja::de(LENTE_FINAL.x - 10, LENTE_FINAL.y - 6, 21, 11), OCRE);
  cifras(l, LENTE_FINAL.x - 7, LENTE_FINAL.y - 3, con_numeros("{CLAVE}"), NEGRO);
  return l;
}

lienzo lupa_examen() {
  // The lens centre is (58, 70); the lens itself stays clear, the game fills it magnified.
  lienzo l(146, 147);
  constexpr int CX = 58, CY = 70;
  pieza(l, [](lienzo& c) {
    // The handle first, down and to the right, then the rim over it.
    c.poligono({{CX + 30, CY + 52}, {CX + 40, CY + 44}, {145, 137}, {136, 146}}, TIERRA_OSCURA);
    c.poligono({{CX + 32, CY + 52}, {CX + 40, CY + 46}, {143, 137}, {137, 143}}, MADERA);
    c.linea(CX + 36, CY + 47, 140, 138, ARENA);
    c.poligono({{CX + 26, CY + 50}, {CX + 40, CY + 38}, {CX + 48, CY + 48}, {CX + 34, CY + 60}}, GRIS_MEDIO);
    c.elipse(CX, CY, 53, 64, GRIS_OSCURO);
    c.elipse(CX, CY, 51, 62, GRIS_CLARO);
    c.elipse(CX - 1, CY - 1, 49, 60, NIEBLA);
    c.elipse(CX, CY, 48, 59, sf::Color::Transparent);
  });
  // Clear the lens again (the outline pass drew inside it) and add a glint on the glass.
  l.elipse(CX, CY, 47, 58, sf::Color::Transparent);
  for (int i = 0; i < 14; ++i) {
    const float a = PI * (1.05f + static_cast<float>(i) * 0.03f);
    l.punto(CX + static_cast<int>(std::lround(40 * std::cos(a))), CY + static_cast<int>(std::lround(50 * std::sin(a))), BLANCO);
  }
  return l;
}

namespace {

// ---- the laces and the rope ----

// A lace as a thick white line with dark edges and plastic tips.
void cordon_grande(lienzo& l, std::initializer_list<sf::Vector2i> tramo, bool puntas) {
  pieza(l, [&](lienzo& c) {
    const std::vector<sf::Vector2i> p(tramo);
    for (std::size_t i = 0; i + 1 < p.size(); ++i)
      for (int d = -1; d <= 1; ++d) {
        c.linea(p[i].x, p[i].y + d, p[i + 1].x, p[i + 1].y + d, BLANCO);
        c.linea(p[i].x + d, p[i].y, p[i + 1].x + d, p[i + 1].y, BLANCO);
      }
    if (puntas) {
      c.circulo(p.front().x, p.front().y, 2, GRIS_CLARO);
      c.circulo(p.back().x, p.back().y, 2, GRIS_CLARO);
    }
  });
}

void nudo(lienzo& l, sf::Vector2i c) {
  pieza(l, [&](lienzo& k) {
    k.circulo(c.x, c.y, 5, BLANCO);
    k.linea(c.x - 4, c.y - 2, c.x + 4, c.y + 2, NIEBLA);
    k.linea(c.x - 3, c.y + 3, c.x + 3, c.y - 3, NIEBLA);
  });
}

void iman(lienzo& l, sf::Vector2i c, float giro) {
  pieza(l, [&](lienzo& k) {
    // A horseshoe magnet: red arms, grey poles, opening downward (turned by `giro`).
    const sf::Vector2f d = unitario(90.f + giro), n(-d.y, d.x);
    const auto p = [&](float a, float b) {
      const sf::Vector2f q = sf::Vector2f(static_cast<float>(c.x), static_cast<float>(c.y)) + d * a + n * b;
      return sf::Vector2i{static_cast<int>(std::lround(q.x)), static_cast<int>(std::lround(q.y))};
    };
    k.poligono({p(0, -22), p(30, -22), p(30, -10), p(0, -10)}, ROJO);
    k.poligono({p(0, 10), p(30, 10), p(30, 22), p(0, 22)}, ROJO);
    k.poligono({p(30, -22), p(40, -22), p(40, 22), p(30, 22)}, ROJO);
    k.poligono({p(-8, -22), p(0, -22), p(0, -10), p(-8, -10)}, GRIS_CLARO);
    k.poligono({p(-8, 10), p(0, 10), p(0, 22), p(-8, 22)}, GRIS_CLARO);
    k.linea(p(34, -18).x, p(34, -18).y, p(34, 18).x, p(34, 18).y, ROJO_CLARO);
  });
}

}  // namespace

// Row 0: four laces become one knotted rope; row 1: the rope is tied onto the magnet.
void nudos(lienzo& l, int columna, int fila) {
  mesa(l);
  const int k = columna;
  if (fila == 0) {
    static constexpr std::array<int, 4> Y{40, 70, 100, 130};
    if (k <= 1) {
      for (int i = 0; i < 4; ++i) {
        const int dx = k == 1 ? (i % 2 ? -20 : 20) : 0;
        cordon_grande(l, {{60 + dx, Y[i]}, {150 + dx, Y[i] + (i % 2 ? 6 : -6)}, {250 + dx, Y[i]}}, true);
      }
    } else if (k == 5) {
      // The finished rope, coiled.
      for (int v = 0; v < 3; ++v) cordon_grande(l, {{100 - v * 6, 90}, {160, 50 + v * 6}, {220 + v * 6, 90}, {160, 130 - v * 6}, {100 - v * 6, 90}}, false);
      nudo(l, {160, 50}), nudo(l, {220, 90}), nudo(l, {160, 130});
      cordon_grande(l, {{100, 90}, {60, 120}, {40, 150}}, true);
    } else {
      // A rope of laces joined end to end, the knots made so far along it.
      const int y = 86;
      static constexpr std::array<int, 3> NUDO_X{95, 170, 245};
      cordon_grande(l, {{20, y}, {95, y + 8}, {170, y - 6}, {245, y + 6}, {300, y}}, true);
      for (int i = 0; i < std::min(k, 3); ++i) nudo(l, {NUDO_X[static_cast<std::size_t>(i)], y + (i == 1 ? -6 : 7)});
      if (k == 4) {  // pulling it tight
        mano_grande(l, {60.f, 84.f}, unitario(0), 0.9f, OCRE);
        mano_grande(l, {262.f, 86.f}, unitario(180), 0.9f, OCRE);
      }
    }
    if (k >= 1 && k <= 3) {
      mano_grande(l, {140.f + static_cast<float>(k) * 10.f, 60.f}, unitario(60), 0.7f, OCRE);
      mano_grande(l, {190.f, 120.f}, unitario(-120), 0.7f, OCRE);
    }
    return;
  }
  // The magnet on the rope.
  const sf::Vector2i centro_iman{215, 86};
  iman(l, centro_iman, k >= 5 ? 0.f : -20.f);
  const int x_extremo = 215 - 8 * std::min(k, 4) - 40 + (k >= 3 ? 20 : 0);
  cordon_grande(l, {{10, 80}, {90, 92}, {150, 84}, {x_extremo + 50, 70 + (k >= 2 ? 0 : 10)}}, false);
  nudo(l, {90, 92});
  if (k >= 2) cordon_grande(l, {{x_extremo + 50, 70}, {238, 60}, {250, 86}, {238, 110}, {220, 112}}, k >= 3);
  if (k >= 4) nudo(l, {x_extremo + 50, 70});
  if (k < 5) {
    mano_grande(l, {static_cast<float>(x_extremo + 46), 72.f}, unitario(50), 0.8f, OCRE);
    mano_grande(l, {250.f, 132.f}, unitario(-100), 0.6f, OCRE);
  } else {
    for (int i = 0; i < 3; ++i) l.punto(258 + i * 4, 60 - i * 5, BLANCO), l.punto(259 + i * 4, 61 - i * 5, AMARILLO);
  }
}

namespace {

// ---- the batteries ----

// A battery lying on its side, its top-left at (x, y): the body, the band at its right end and
// the button beyond it, and a highlight along the top from brillo_x0 to brillo_x1.
struct pila_grande {
  int largo, alto, banda, boton;
  tono cuerpo, extremo, brillo;
  int brillo_x0, brillo_x1, brillo_y;
};
constexpr pila_grande PILA_LINTERNA{34, 18, 10, 3, VERDE_OSCURO, OCRE, MUSGO, 2, 32, 3};
constexpr pila_grande PILA_MANDO{100, 22, 30, 4, AZUL, GRIS_CLARO, AZUL_CLARO, 4, 66, 4};

void pila(lienzo& l, const pila_grande& p, int x, int y) {
  pieza(l, [&](lienzo& c) {
    c.rectangulo(caja::de(x, y, p.largo, p.alto), p.cuerpo);
    c.rectangulo(caja::de(x + p.largo - p.banda, y, p.banda, p.alto), p.extremo);
    c.rectangulo(caja::de(x + p.largo, y + (p.alto - 6) / 2, p.boton, 6), GRIS_CLARO);
    c.linea_horizontal(x + p.brillo_x0, x + p.brillo_x1, y + p.brillo_y, p.brillo);
  });
}

// The flashlight, its battery hatch inside the detail box (34, 70) to (140, 151).
void linterna(lienzo& l, int estado) {
  pieza(l, [&](lienzo& c) {
    c.rectangulo({40, 96, 236, 126}, ROJO);
    c.poligono({{236, 90}, {268, 78}, {268, 144}, {236, 132}}, GRIS_CLARO);  // the head
    c.elipse(268, 111, 5, 33, NIEBLA);
    c.rectangulo({150, 104, 166, 118}, NEGRO);  // the switch
    c.linea_horizontal(42, 234, 99, ROJO_CLARO);
  });
  // The hatch: closed (0 and 7), off (1 to 6), with batteries going in.
  const caja hueco{52, 98, 130, 124};
  if (estado == 0 || estado == 7) {
    l.rectangulo(hueco, VINO);
    l.linea_horizontal(hueco.x0, hueco.x1, hueco.y0, ROJO_CLARO);
    for (int x = hueco.x0 + 6; x < hueco.x1; x += 8) l.linea_vertical(x, hueco.y0 + 4, hueco.y1 - 4, ROJO);
    if (estado == 7) l.rectangulo({126, 98, 134, 124}, VINO);  // sliding home
    return;
  }
  l.rectangulo(hueco, CARBON);
  l.linea_horizontal(hueco.x0, hueco.x1, hueco.y1 - 2, GRIS_OSCURO);
  if (estado == 1) l.rectangulo({60, 80, 138, 94}, VINO);  // the hatch sliding off, above
  if (estado >= 2) pila(l, PILA_LINTERNA, estado == 2 ? 62 : 56, estado == 2 ? 78 : 102);
  if (estado >= 4) pila(l, PILA_LINTERNA, estado == 4 ? 100 : 92, estado == 4 ? 80 : 102);
  if (estado >= 2 && estado <= 5)
    mano_grande(l, {estado <= 3 ? 80.f : 118.f, estado % 2 ? 110.f : 88.f}, unitario(-70), 0.7f, MARINO);
}

// The remote, its back open inside the detail box (119, 36) to (318, 158).
void mando(lienzo& l, int estado) {
  pieza(l, [&](lienzo& c) {
    c.rectangulo({124, 54, 300, 140}, CARBON);
    c.elipse(300, 97, 8, 43, CARBON);
    c.elipse(124, 97, 8, 43, CARBON);
  });
  const caja tapa{150, 66, 282, 128};
  if (estado == 0 || estado == 7) {
    l.rectangulo(tapa, PIZARRA);
    l.marco(tapa, GRIS_OSCURO);
    for (int x = tapa.x0 + 10; x < tapa.x1 - 6; x += 10) l.linea_vertical(x, tapa.y0 + 8, tapa.y1 - 8, GRIS_OSCURO);
    if (estado == 7) l.rectangulo({276, 66, 290, 128}, PIZARRA);
    return;
  }
  l.rectangulo(tapa, NEGRO);
  l.rectangulo({tapa.x0 + 2, tapa.y0 + 28, tapa.x1 - 2, tapa.y0 + 32}, GRIS_OSCURO);
  if (estado == 1) l.rectangulo({160, 44, 290, 60}, PIZARRA);
  if (estado >= 2) pila(l, PILA_MANDO, estado == 2 ? 170 : 162, estado == 2 ? 40 : 70);
  if (estado >= 4) pila(l, PILA_MANDO, estado == 4 ? 170 : 162, estado == 4 ? 134 : 100);
  if (estado >= 2 && estado <= 5)
    mano_grande(l, {estado <= 3 ? 200.f : 214.f, estado <= 3 ? 66.f : 124.f}, unitario(estado <= 3 ? -80.f : -95.f), 0.75f,
                MARINO);
}

lienzo cuadro_pilas(bool del_mando, int estado) {
  lienzo l(320, 172);
  mesa(l);
  if (del_mando) mando(l, estado);
  else linterna(l, estado);
  return l;
}

}  // namespace

// The stored form: each row's closed picture, then seven cut-outs of the changing part.
lienzo coloco_pilas() {
  lienzo l(1713, 344);
  struct fila_pilas {
    bool del_mando;
    caja detalle;
  };
  constexpr fila_pilas FILAS_PILAS[] = {{false, caja::de(34, 70, 106, 81)}, {true, caja::de(119, 36, 199, 122)}};
  for (int f = 0; f < 2; ++f) {
    const fila_pilas& fp = FILAS_PILAS[f];
    l.copia(cuadro_pilas(fp.del_mando, 0), 0, 172 * f);
    for (int i = 1; i <= 7; ++i)
      l.copia(cuadro_pilas(fp.del_mando, i), fp.detalle, 320 + fp.detalle.ancho() * (i - 1), 172 * f);
  }
  return l;
}

namespace {

// ---- the sardine can ----

constexpr caja LATA{70, 60, 250, 150};  // the can, seen from above
constexpr int RADIO_ESQUINA = 22;

// A point of the can's rim at fraction t of its length, clockwise from the top-left corner.
sf::Vector2f borde_lata(float t) {
  const float w = static_cast<float>(LATA.ancho() - 2 * RADIO_ESQUINA);
  const float h = static_cast<float>(LATA.alto() - 2 * RADIO_ESQUINA);
  const float arco = PI * RADIO_ESQUINA / 2.f;
  const float total = 2 * w + 2 * h + 4 * arco;
  float d = std::fmod(t, 1.f) * total;
  const float x0 = static_cast<float>(LATA.x0 + RADIO_ESQUINA), y0 = static_cast<float>(LATA.y0 + RADIO_ESQUINA);
  const float x1 = x0 + w, y1 = y0 + h, r = RADIO_ESQUINA;
  const auto esquina = [&](float cx, float cy, float a0) {
    const float a = a0 + d / r;
    return sf::Vector2f(cx + r * std::cos(a), cy + r * std::sin(a));
  };
  if (d < w) return {x0 + d, y0 - r};
  d -= w;
  if (d < arco) return esquina(x1, y0, -PI / 2);
  d -= arco;
  if (d < h) return {x1 + r, y0 + d};
  d -= h;
  if (d < arco) return esquina(x1, y1, 0);
  d -= arco;
  if (d < w) return {x1 - d, y1 + r};
  d -= w;
  if (d < arco) return esquina(x0, y1, PI / 2);
  d -= arco;
  if (d < h) return {x0 - r, y1 - d};
  d -= h;
  return esquina(x0, y0, PI);
}

// The cut at fraction t of its way round, a little inside the rim.
sf::Vector2i punto_del_corte(float t) {
  const sf::Vector2f q = (borde_lata(t) - sf::Vector2f(160, 105)) * 0.9f + sf::Vector2f(160, 105);
  return {static_cast<int>(q.x), static_cast<int>(q.y)};
}

void sardinas(lienzo& l) {
  l.rectangulo(LATA.encoge(6), CELESTE);
  for (int i = 0; i < 5; ++i) {
    const int y = LATA.y0 + 14 + i * 15;
    const int x0 = LATA.x0 + 16 + (i % 2) * 8, x1 = LATA.x1 - 16 - ((i + 1) % 2) * 8;
    pieza(l, [&](lienzo& c) {
      c.elipse((x0 + x1) / 2, y + 5, (x1 - x0) / 2, 5, GRIS_CLARO);
      c.poligono({{x1 - 2, y + 5}, {x1 + 8, y}, {x1 + 8, y + 10}}, GRIS_MEDIO);  // the tail
      c.linea_horizontal(x0 + 6, x1 - 6, y + 3, NIEBLA);
      c.linea_horizontal(x0 + 8, x1 - 8, y + 7, CIAN);
      c.punto(x0 + 4, y + 4, NEGRO);
    });
  }
}

}  // namespace

// Twelve frames: the closed can, the opener biting, the cut going round the rim, the lid
// peeled back and the sardines shining.
void apertura_sardinas(lienzo& l, int columna, int) {
  mesa(l);
  pieza(l, [](lienzo& c) { c.rectangulo(LATA, GRIS_CLARO); });
  // Discs in the corners; they reach a pixel past the bottom and right edges, over the outline.
  for (const auto& [cx, cy] : std::array<std::pair<int, int>, 4>{{{LATA.x0 + RADIO_ESQUINA, LATA.y0 + RADIO_ESQUINA},
                                                                 {LATA.x1 - RADIO_ESQUINA, LATA.y0 + RADIO_ESQUINA},
                                                                 {LATA.x0 + RADIO_ESQUINA, LATA.y1 - RADIO_ESQUINA},
                                                                 {LATA.x1 - RADIO_ESQUINA, LATA.y1 - RADIO_ESQUINA}}})
    l.circulo(cx, cy, RADIO_ESQUINA, GRIS_CLARO);
  const float corte = std::clamp((static_cast<float>(columna) - 1.f) / 7.f, 0.f, 1.f);
  if (columna >= 10) {
    sardinas(l);
    // The lid rolled back on the far side.
    pieza(l, [](lienzo& c) {
      c.rectangulo({LATA.x0 + 10, LATA.y0 - 34, LATA.x1 - 10, LATA.y0 + 4}, NIEBLA);
      c.linea_horizontal(LATA.x0 + 10, LATA.x1 - 10, LATA.y0 - 30, BLANCO);
    });
    if (columna == 11)
      for (int i = 0; i < 4; ++i) {
        const int x = LATA.x0 + 40 + i * 36, y = LATA.y0 + 20 + (i % 2) * 40;
        l.linea(x - 4, y, x + 4, y, BLANCO), l.linea(x, y - 4, x, y + 4, BLANCO), l.punto(x, y, AMARILLO);
      }
    return;
  }
  // The lid: embossed lines, and the cut so far along the rim.
  l.rectangulo(LATA.encoge(10), NIEBLA);
  for (int y = LATA.y0 + 20; y < LATA.y1 - 14; y += 12) l.linea_horizontal(LATA.x0 + 24, LATA.x1 - 24, y, GRIS_CLARO);
  if (columna == 9) {
    // The lid lifting: the cut part rises and shows the oil beneath.
    l.rectangulo({LATA.x0 + 10, LATA.y1 - 26, LATA.x1 - 10, LATA.y1 - 10}, CELESTE);
    l.rectangulo({LATA.x0 + 10, LATA.y0 + 4, LATA.x1 - 10, LATA.y1 - 30}, BLANCO);
  }
  for (int i = 0; i <= static_cast<int>(corte * 400); ++i) {
    const sf::Vector2i q = punto_del_corte(static_cast<float>(i) / 400.f);
    l.punto(q.x, q.y, CARBON);
    l.punto(q.x + 1, q.y, GRIS_OSCURO);
  }
  if (columna >= 1 && columna <= 8) {
    // The opener rides the rim where the cut has got to, held by a hand.
    const sf::Vector2i e = punto_del_corte(corte);
    pieza(l, [&](lienzo& c) {
      c.poligono({{e.x - 6, e.y - 6}, {e.x + 6, e.y - 6}, {e.x + 40, e.y + 50}, {e.x + 30, e.y + 56}}, GRIS_MEDIO);
      c.circulo(e.x, e.y, 7, GRIS_CLARO);
      c.circulo(e.x, e.y, 2, CARBON);
    });
    mano_grande(l, {static_cast<float>(e.x + 30), static_cast<float>(e.y + 46)}, unitario(-120), 0.9f, MARINO);
  } else if (columna == 0) {
    pieza(l, [](lienzo& c) {
      c.poligono({{266, 150}, {278, 146}, {312, 196}, {302, 200}}, GRIS_MEDIO);
      c.circulo(268, 146, 7, GRIS_CLARO);
    });
  }
}

}  // namespace genera::acciones
