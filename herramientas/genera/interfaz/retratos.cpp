#include "herramientas/genera/interfaz/retratos.hpp"

namespace genera::interfaz {

namespace {

using namespace paleta;

enum class peinado { alborotado, melena, coronilla };

// What tells the three apart; the colours are their figures' in the world.
struct rasgos {
  int ancho_cara;  // the face is this many pixels wider than the canvas minus 7
  tono pelo;
  peinado estilo;
  tono traje, raya;
  bool bigote, gafas, labios;
};

const rasgos& de(preso p) {
  static const rasgos TABLA[] = {
      {0, BLANCO, peinado::alborotado, NIEBLA, PIZARRA, true, false, false},
      {0, TEJA, peinado::melena, OCRE, MARRON, false, false, true},
      {1, TIERRA, peinado::coronilla, VERDE_AGUA, VERDE_OSCURO, false, true, false},
  };
  return TABLA[static_cast<int>(p)];
}

struct cara {
  int x0, x1, y0, y1, cx;  // the face box (half open) and its middle column
};

void traje(lienzo& l, const rasgos& r, int ancho, int alto) {
  const int arriba = alto - 6;
  for (int y = arriba; y < alto; ++y) {
    const int margen = y == arriba ? 3 : 1;
    l.linea_horizontal(margen, ancho - margen, y, (y - arriba) % 3 == 2 ? r.raya : r.traje);
  }
  // The collar opens in a V under the chin.
  const int cx = ancho / 2;
  l.punto(cx - 1, arriba, PIEL);
  l.punto(cx, arriba, PIEL);
  l.punto(cx, arriba + 1, mas_oscuro(PIEL));
}

void pelo_detras(lienzo& l, const rasgos& r, const cara& c, int alto) {
  const sf::Color pelo = r.pelo, sombra = mas_oscuro(pelo);
  switch (r.estilo) {
    case peinado::alborotado:  // a wild halo, tufts sticking out at the sides and the top
      l.elipse(c.cx, c.y0 + 3, (c.x1 - c.x0) / 2 + 3, 5, pelo);
      for (const auto& [dx, dy] :
           {std::pair{-7, 1}, {-8, 3}, {-7, 6}, {6, 0}, {7, 3}, {6, 6}, {-3, -3}, {1, -3}, {4, -2}})
        l.punto(c.cx + dx, c.y0 + dy, pelo);
      l.linea_horizontal(c.x0 - 2, c.x0, c.y0 + 7, sombra);
      l.linea_horizontal(c.x1, c.x1 + 2, c.y0 + 7, sombra);
      break;
    case peinado::melena:  // long hair falling behind the shoulders
      l.rectangulo({c.x0 - 2, c.y0 + 2, c.x1 + 2, alto - 4}, pelo);
      l.elipse(c.cx, c.y0 + 3, (c.x1 - c.x0) / 2 + 2, 4, pelo);
      l.linea_vertical(c.x0 - 2, c.y0 + 6, alto - 4, sombra);
      l.linea_vertical(c.x1 + 1, c.y0 + 6, alto - 4, sombra);
      break;
    case peinado::coronilla:
      break;
  }
}

void rostro(lienzo& l, const rasgos& r, const cara& c) {
  const sf::Color piel = PIEL, sombra = mas_oscuro(PIEL);
  l.rectangulo({c.x0 + 1, c.y0, c.x1 - 1, c.y1}, piel);
  l.rectangulo({c.x0, c.y0 + 1, c.x1, c.y1 - 2}, piel);
  l.linea_vertical(c.x1 - 1, c.y0 + 3, c.y1 - 2, sombra);  // the light comes from the left
  l.linea_horizontal(c.x0 + 2, c.x1 - 1, c.y1 - 1, sombra);
  l.punto(c.x0 - 1, c.y0 + 6, piel);  // ears
  l.punto(c.x1, c.y0 + 6, sombra);
  const int ojos = c.y0 + 5, izq = c.cx - 3, der = c.cx + 2;
  l.punto(izq, ojos, CARBON);
  l.punto(der, ojos, CARBON);
  const sf::Color ceja = r.bigote ? sf::Color(r.pelo) : sombra;  // einstein's bushy white brows
  l.linea_horizontal(izq - 1, izq + 1, ojos - 2, ceja);
  l.linea_horizontal(der, der + 2, ojos - 2, ceja);
  l.punto(c.cx, ojos + 1, sombra);  // nose
  l.punto(c.cx, ojos + 2, sombra);
  l.punto(c.cx - 1, ojos + 2, piel);
  const int boca = ojos + 4;
  if (r.labios) {
    l.linea_horizontal(c.cx - 1, c.cx + 1, boca, ROJO);
  } else {
    l.linea_horizontal(c.cx - 1, c.cx + 2, boca, sombra);
  }
  if (r.bigote) {
    l.linea_horizontal(c.cx - 3, c.cx + 4, boca - 1, BLANCO);
    l.punto(c.cx - 3, boca, BLANCO);
    l.punto(c.cx + 3, boca, BLANCO);
  }
  if (r.gafas) {  // thin frames along the top of two pale lenses, the eyes showing through
    for (const int x : {izq, der}) {
      l.linea_horizontal(x - 1, x + 2, ojos - 1, CARBON);
      l.punto(x - 1, ojos, CELESTE);
      l.punto(x + 1, ojos, CELESTE);
    }
    l.linea_horizontal(izq + 2, der - 1, ojos - 1, CARBON);  // the bridge
  }
}

void pelo_delante(lienzo& l, const rasgos& r, const cara& c) {
  const sf::Color pelo = r.pelo, sombra = mas_oscuro(pelo);
  switch (r.estilo) {
    case peinado::alborotado:  // a receding hairline with a few strands over the crown
      l.linea_horizontal(c.x0 + 1, c.x1 - 1, c.y0, pelo);
      l.punto(c.x0 + 2, c.y0 + 1, pelo);
      l.punto(c.x1 - 3, c.y0 + 1, pelo);
      l.punto(c.x0, c.y0 + 1, pelo);
      l.punto(c.x1 - 1, c.y0 + 1, pelo);
      l.punto(c.cx, c.y0 + 1, sombra);
      break;
    case peinado::melena:  // a fringe swept to one side
      l.rectangulo({c.x0, c.y0, c.x1, c.y0 + 2}, pelo);
      l.rectangulo({c.x0, c.y0 + 2, c.x0 + 4, c.y0 + 3}, pelo);
      l.punto(c.x0, c.y0 + 3, pelo);
      l.punto(c.x0, c.y0 + 4, pelo);
      l.punto(c.x1 - 1, c.y0 + 2, pelo);
      l.punto(c.x1 - 1, c.y0 + 3, sombra);
      l.linea_horizontal(c.x0 + 4, c.x0 + 6, c.y0 + 1, sombra);  // the parting
      break;
    case peinado::coronilla:  // bald on top, a ring of hair over the ears
      l.rectangulo({c.x0, c.y0 + 3, c.x0 + 1, c.y0 + 7}, pelo);
      l.rectangulo({c.x1 - 1, c.y0 + 3, c.x1, c.y0 + 7}, sombra);
      l.punto(c.x0 - 1, c.y0 + 4, pelo);
      l.punto(c.x1, c.y0 + 4, sombra);
      l.punto(c.x0 + 3, c.y0 + 1, mas_claro(PIEL));  // the shine of the crown
      l.punto(c.x0 + 4, c.y0 + 1, mas_claro(PIEL));
      break;
  }
}

}  // namespace

lienzo busto(preso p, int ancho, int alto) {
  const rasgos& r = de(p);
  lienzo l(static_cast<unsigned>(ancho), static_cast<unsigned>(alto));
  const int ancho_cara = ancho - 7 + r.ancho_cara;
  const int x0 = (ancho - ancho_cara) / 2, y0 = alto - 19;
  const cara c{x0, x0 + ancho_cara, y0, y0 + 12, x0 + ancho_cara / 2};
  pelo_detras(l, r, c, alto);
  traje(l, r, ancho, alto);
  l.rectangulo({c.cx - 2, c.y1 - 1, c.cx + 2, alto - 6}, mas_oscuro(PIEL));  // the neck
  rostro(l, r, c);
  pelo_delante(l, r, c);
  // A black line round everything drawn, except along the bottom row where the bust is cut.
  l.limita({0, 0, ancho, alto - 1});
  l.perfila(NEGRO);
  l.sin_limite();
  return l;
}

}  // namespace genera::interfaz
