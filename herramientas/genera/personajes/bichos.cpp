// The cat Wilson, the rat, the bats and the flies. Each creature is one small parametric
// drawing (body, head, legs, tail or wings) at a phase of its cycle, then outlined like the
// people.
#include <array>
#include <cmath>

#include "herramientas/genera/comun/figuras.hpp"
#include "herramientas/genera/personajes/hojas.hpp"

namespace genera {

namespace {

using namespace paleta;
constexpr float PI = 3.14159265f;

// ---- Wilson, a ginger tabby ----

constexpr medida CUADRO_GATO{24, 14};
const sf::Color PELO_GATO = OCRE, RAYA_GATO = MARRON, PECHO_GATO = CREMA;

// Stripes across a ginger area.
void atigrado(lienzo& l, const caja& c, int paso) {
  for (int y = c.y0; y < c.y1; ++y)
    for (int x = c.x0; x < c.x1; ++x)
      if (l.lee(x, y) == PELO_GATO && (x + y / 3) % paso == 0) l.punto(x, y, RAYA_GATO);
}

void cabeza_gato(lienzo& l, int cx, int cy, bool de_frente, bool ojos_cerrados, int dir = 1) {
  l.elipse(cx, cy, 3, 2, PELO_GATO);
  l.poligono({{cx - 3, cy - 1}, {cx - 3, cy - 4}, {cx - 1, cy - 2}}, PELO_GATO);  // ears
  l.poligono({{cx + 3, cy - 1}, {cx + 3, cy - 4}, {cx + 1, cy - 2}}, PELO_GATO);
  l.punto(cx - 3, cy - 3, ROJO_CLARO), l.punto(cx + 3, cy - 3, ROJO_CLARO);
  const sf::Color ojo = ojos_cerrados ? sf::Color(RAYA_GATO) : sf::Color(VERDE_CLARO);
  if (de_frente) {
    l.punto(cx - 2, cy, ojo), l.punto(cx + 2, cy, ojo);
    l.punto(cx, cy + 1, ROJO_CLARO);
    l.punto(cx - 1, cy + 2, PECHO_GATO), l.punto(cx + 1, cy + 2, PECHO_GATO);
  } else {
    l.punto(cx + dir, cy, ojo);
    l.punto(cx + 3 * dir, cy + 1, ROJO_CLARO);
    l.punto(cx + 2 * dir, cy + 2, PECHO_GATO);
  }
}

// A leg from the body down to the ground, swinging by `paso` pixels.
void pata(lienzo& l, int x, int y0, int y1, int paso, sf::Color c) {
  l.linea(x, y0, x + paso, y1 - 1, c);
  l.linea(x + 1, y0, x + 1 + paso, y1 - 1, c);
}

// Walking right: four legs in diagonal pairs, the tail swaying.
void gato_de_lado(lienzo& l, int fase, int fases) {
  const float a = 2 * PI * static_cast<float>(fase) / static_cast<float>(fases);
  const int s = static_cast<int>(std::lround(2 * std::sin(a)));
  const int bote = std::abs(s) == 2 ? 0 : 1;
  const sf::Color lejos = mas_oscuro(PELO_GATO);
  pata(l, 7, 9, 14, -s, lejos), pata(l, 16, 9, 14, s, lejos);
  l.elipse(12, 7 - bote + 1, 7, 3, PELO_GATO);
  l.elipse(12, 9 - bote, 5, 1, PECHO_GATO);
  atigrado(l, caja::de(6, 3, 12, 6), 3);
  pata(l, 6, 9, 14, s, PELO_GATO), pata(l, 15, 9, 14, -s, PELO_GATO);
  const int cola = static_cast<int>(std::lround(std::cos(a)));
  l.linea(5, 6 - bote, 2, 3 + cola, PELO_GATO), l.linea(2, 3 + cola, 1, 0 + cola, PELO_GATO);
  l.punto(1, cola, RAYA_GATO);
  cabeza_gato(l, 19, 4 - bote, false, false);
  l.perfila(CARBON);
}

// Facing the viewer (walking toward it) or with its back to it (walking away).
void gato_de_frente(lienzo& l, int fase, int fases, bool espalda) {
  const bool alterna = fases > 0 && fase % 2 == 1;
  const int bote = fases > 0 && fase % 2 == 0 ? 1 : 0;
  l.elipse(12, 8 - bote, 4, 4, PELO_GATO);
  if (!espalda) l.elipse(12, 9 - bote, 2, 3, PECHO_GATO);
  atigrado(l, caja::de(8, 4, 9, 8), 3);
  const int lev_a = fases > 0 && alterna ? 1 : 0, lev_b = fases > 0 && !alterna ? 1 : 0;
  l.rectangulo(caja::de(9, 11 - bote, 2, 3 - lev_a + bote), PELO_GATO);
  l.rectangulo(caja::de(14, 11 - bote, 2, 3 - lev_b + bote), PELO_GATO);
  if (espalda) {
    const int cola = fases > 0 ? (fase % 4 < 2 ? 1 : -1) : 0;
    l.linea(12, 6, 13 + cola, 1, PELO_GATO), l.linea(13, 6, 14 + cola, 1, PELO_GATO);
    l.elipse(12, 3 - bote, 3, 2, PELO_GATO);
    l.poligono({{9, 2 - bote}, {9, -1 - bote}, {11, 1 - bote}}, PELO_GATO);
    l.poligono({{15, 2 - bote}, {15, -1 - bote}, {13, 1 - bote}}, PELO_GATO);
    atigrado(l, caja::de(9, 1, 7, 4), 2);
  } else {
    cabeza_gato(l, 12, 4 - bote + 1, true, false);
  }
  l.perfila(CARBON);
}

// At rest: a loaf lying along the floor, head to the viewer; every standing view shows it,
// and its bottom rows press the plate.
void gato_tumbado(lienzo& l, bool cola_arriba) {
  l.elipse(12, 9, 9, 4, PELO_GATO);
  l.rectangulo(caja::de(4, 10, 17, 4), PELO_GATO);
  atigrado(l, caja::de(4, 5, 17, 9), 3);
  l.rectangulo(caja::de(14, 12, 3, 2), PECHO_GATO), l.rectangulo(caja::de(18, 12, 3, 2), PECHO_GATO);  // paws
  if (cola_arriba) l.linea(3, 10, 1, 5, PELO_GATO), l.linea(1, 5, 2, 3, PELO_GATO), l.punto(2, 3, RAYA_GATO);
  else l.linea(3, 12, 1, 13, PELO_GATO), l.linea(4, 13, 1, 13, PELO_GATO);
  cabeza_gato(l, 17, 6, true, cola_arriba);
  l.perfila(CARBON);
}

// The open sardine can, 12 by 8, with its lid rolled back.
void lata_abierta(lienzo& l, int x, int y) {
  l.elipse(x + 6, y + 4, 5, 3, GRIS_CLARO);
  l.elipse(x + 6, y + 4, 5, 3, GRIS_OSCURO, false);
  l.elipse(x + 6, y + 3, 4, 2, CELESTE);
  for (int i = 0; i < 3; ++i) l.linea_horizontal(x + 3 + i, x + 9 - i, y + 2 + i, i % 2 ? GRIS_CLARO : NIEBLA);
  l.punto(x + 9, y + 2, NEGRO);  // a sardine's eye
  l.rectangulo(caja::de(x + 9, y, 3, 2), GRIS_MEDIO);
  l.punto(x + 11, y, NIEBLA);
}

// Eating, seen from the front behind the can: cells 0 to 5 of the loop, cell 6 the can alone.
// Cell (3, 2) is the cat's own top-left corner; the can stands at (11, 12).
void gato_comiendo(lienzo& l, int celda, int) {
  if (celda < 6) {
    lienzo c(l.todo());
    static constexpr int BAJA[] = {0, 2, 5, 6, 1, 0};  // how far the head dips
    const int b = BAJA[celda];
    c.elipse(16, 11, 6, 5, PELO_GATO);
    c.elipse(16, 12, 3, 3, PECHO_GATO);
    atigrado(c, caja::de(10, 6, 13, 11), 3);
    c.linea(21, 14, 23, 9, PELO_GATO), c.linea(23, 9, 22, 6, PELO_GATO);  // the tail behind
    lienzo cara(l.todo());
    cabeza_gato(cara, 16, 8 + b, true, celda == 4 || celda == 5);
    if (celda == 5) cara.punto(16, 11 + b, ROJO_CLARO), cara.punto(17, 11 + b, ROJO_CLARO);  // licking
    c.copia(cara, 0, 0);
    c.perfila(CARBON);
    l.copia(c, 0, 0);
  }
  lienzo lata(l.todo());
  lata_abierta(lata, 11, 12);
  if (celda >= 2 && celda <= 3) lata.punto(15 + celda, 13, ROJO_CLARO);  // a bite of sardine
  l.copia(lata, 0, 0);
  if (celda >= 2 && celda <= 3) {  // the head goes into the can: redraw its lower part over it
    lienzo cabeza(l.todo());
    cabeza_gato(cabeza, 16, 8 + (celda == 2 ? 5 : 6), true, false);
    for (int y = 12; y < 20; ++y)
      for (int x = 12; x < 21; ++x)
        if (cabeza.lee(x, y).a && y < 15) l.punto(x, y, cabeza.lee(x, y));
  }
}

// ---- the rat ----

constexpr medida CUADRO_RATA{30, 12};

void rata(lienzo& l, int fase) {
  const float a = 2 * PI * static_cast<float>(fase) / 4.f;
  const int s = static_cast<int>(std::lround(2 * std::sin(a)));
  const sf::Color cuerpo = GRIS_MEDIO, lomo = GRIS_OSCURO, rosa = ROJO_CLARO;
  const int ola = static_cast<int>(std::lround(std::cos(a)));
  l.linea(9, 8, 5, 9 + ola, rosa), l.linea(5, 9 + ola, 1, 8 - ola, rosa);  // the tail
  pata(l, 11, 9, 12, -s, mas_oscuro(cuerpo)), pata(l, 19, 9, 12, s, mas_oscuro(cuerpo));
  l.elipse(15, 7, 7, 3, cuerpo);
  l.linea_horizontal(10, 21, 4, lomo), l.linea_horizontal(12, 19, 5, lomo);
  l.poligono({{20, 4}, {27, 7}, {20, 10}}, cuerpo);  // the snout
  l.punto(27, 7, rosa), l.punto(28, 7, rosa);
  l.punto(20, 3, mas_oscuro(cuerpo)), l.punto(21, 3, mas_oscuro(cuerpo)), l.punto(20, 4, rosa);  // the ear
  l.punto(23, 6, NEGRO);
  l.punto(26, 8, NIEBLA), l.linea(26, 6, 29, 5, GRIS_CLARO);  // tooth and whisker
  pata(l, 10, 9, 12, s, cuerpo), pata(l, 18, 9, 12, -s, cuerpo);
  l.perfila(CARBON);
}

// ---- the bat ----

constexpr medida CUADRO_MURCIELAGO{15, 10};

void murcielago(lienzo& l, int fase, bool izquierda) {
  static constexpr int ALA[] = {-3, 0, 3, 0};  // wing tip height: up, level, down, level
  const int a = ALA[fase % 4];
  const sf::Color hueso = PIZARRA, membrana = GRIS_OSCURO;
  l.poligono({{7, 4}, {1, 4 + a}, {2, 6 + a / 2}, {4, 5 + a / 3}, {6, 6}}, membrana);
  l.poligono({{7, 4}, {13, 4 + a}, {12, 6 + a / 2}, {10, 5 + a / 3}, {8, 6}}, membrana);
  l.linea(7, 4, 1, 4 + a, hueso), l.linea(7, 4, 13, 4 + a, hueso);
  l.elipse(7, 5, 1, 2, CARBON);
  l.punto(6, 2, CARBON), l.punto(8, 2, CARBON);  // ears
  l.punto(6, 4, ROJO_CLARO), l.punto(8, 4, ROJO_CLARO);
  if (izquierda) l.espejo_horizontal();
  l.perfila(CARBON);
}

// ---- the flies ----

void mosca(lienzo& l, int fase) {
  const bool arriba = fase % 2 == 0;
  // Glassy wings, beating up and down.
  if (arriba) l.elipse(4, 4, 1, 2, NIEBLA), l.elipse(8, 4, 1, 2, NIEBLA), l.punto(4, 3, BLANCO), l.punto(8, 3, BLANCO);
  else l.elipse(3, 7, 2, 1, NIEBLA), l.elipse(9, 7, 2, 1, NIEBLA);
  l.elipse(6, 7, 1, 2, CARBON);
  l.rectangulo(caja::de(5, 5, 3, 2), NEGRO);
  l.punto(5, 5, ROJO), l.punto(7, 5, ROJO);
  l.punto(5, 10, PIZARRA), l.punto(7, 10, PIZARRA);
  l.punto(6, 8, PIZARRA);

}

// A swatted fly: flattened, its wings askew, stars turning round it.
void mosca_aplastada(lienzo& l, int fase) {
  l.elipse(8, 11, 4, 1, CARBON);
  l.elipse(4, 10, 2, 1, CELESTE), l.elipse(12, 9, 2, 1, CELESTE);
  l.punto(7, 10, ROJO), l.punto(9, 10, ROJO);
  for (int i = 0; i < 3; ++i) {
    const float a = 2 * PI * (static_cast<float>(i) / 3.f + static_cast<float>(fase) / 12.f);
    const int x = 8 + static_cast<int>(std::lround(6 * std::cos(a))), y = 5 + static_cast<int>(std::lround(2 * std::sin(a)));
    l.punto(x, y, AMARILLO), l.punto(x - 1, y, AMARILLO), l.punto(x + 1, y, AMARILLO), l.punto(x, y - 1, AMARILLO),
        l.punto(x, y + 1, AMARILLO);
  }

}

}  // namespace

std::vector<recurso> recursos_bichos() {
  constexpr int PASOS_GATO = 6, PASOS_RATA = 4, ALETEOS = 4;
  return {
      hoja_rejilla("gato_frente", {2, 1, CUADRO_GATO, {}}, [](lienzo& l, int j, int) { gato_tumbado(l, j == 1); }),
      hoja_rejilla("gato_espalda", {1, 1, CUADRO_GATO, {}}, [](lienzo& l, int, int) { gato_de_frente(l, 0, 0, true); }),
      hoja_rejilla("gato_arriba", {4, 1, CUADRO_GATO, {}}, [](lienzo& l, int j, int) { gato_de_frente(l, j, 4, true); }),
      hoja_rejilla("gato_abajo", {4, 1, CUADRO_GATO, {}}, [](lienzo& l, int j, int) { gato_de_frente(l, j, 4, false); }),
      hoja_rejilla("gato_dcha", {PASOS_GATO, 1, CUADRO_GATO, {}},
                   [](lienzo& l, int j, int) { gato_de_lado(l, j, PASOS_GATO); }),
      hoja_recortada("wilson_comiendo", {7, 1, {30, 20}, caja::de(8, 4, 15, 16)}, gato_comiendo),
      hoja_rejilla("rata_dcha", {PASOS_RATA, 1, CUADRO_RATA, {}}, [](lienzo& l, int j, int) { rata(l, j); }),
      hoja_rejilla("murcielago_dcha", {ALETEOS, 1, CUADRO_MURCIELAGO, {}},
                   [](lienzo& l, int j, int) { murcielago(l, j, false); }),
      hoja_rejilla("murcielago_izda", {ALETEOS, 1, CUADRO_MURCIELAGO, {}},
                   [](lienzo& l, int j, int) { murcielago(l, j, true); }),
      hoja_rejilla("mosca", {2, 1, {12, 12}, {}}, [](lienzo& l, int j, int) { mosca(l, j); }),
      hoja_rejilla("muere_mosca", {4, 1, {16, 16}, {}}, [](lienzo& l, int j, int) { mosca_aplastada(l, j); }),
  };
}

}  // namespace genera
