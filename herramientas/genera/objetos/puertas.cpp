// Doors, gates, gratings, hatches and the pressure plate. Every door picture covers the whole
// opening the world paints behind it and stays opaque when open (the dark doorway), because
// a click on an open door's picture is what crosses it.
#include <array>

#include "herramientas/genera/objetos/piezas.hpp"

namespace genera::objetos {

namespace {

using namespace paleta;

// The dark doorway, as the world paints it behind the doors: darker in its upper half.
void vano(lienzo& l, const caja& c) {
  l.rectangulo(c, CARBON);
  l.oscurece({c.x0, c.y0, c.x1, c.y0 + c.alto() / 2}, 0.5f);
  l.rectangulo({c.x0, c.y1 - 3, c.x1, c.y1}, PIZARRA);  // a glimpse of floor beyond
  l.tramado({c.x0, c.y1 - 3, c.x1, c.y1 - 1}, PIZARRA, CARBON, 0.5f);
}

// ---- Hinged doors: frame 0 closed, frame 1 open with the leaf turned in, seen edge on at
// its hinge. `bisagra_izda` puts the hinge on the left (the handle then on the right).

struct puerta_de_hoja {
  std::string_view clave;
  int ancho, alto;
  bool bisagra_izda;
  void (*cara)(lienzo&, bool bisagra_izda);
};

lienzo dibuja_puerta(const puerta_de_hoja& p) {
  return tira(p.ancho, p.alto, 2, [&](lienzo& l, int n) {
    if (n == 0) return p.cara(l, p.bisagra_izda);
    const caja todo = l.todo();
    vano(l, todo);
    lienzo hoja(static_cast<unsigned>(p.ancho), static_cast<unsigned>(p.alto));
    p.cara(hoja, p.bisagra_izda);
    if (!p.bisagra_izda) hoja.espejo_horizontal();  // hinge at column 0
    const int canto = p.ancho / 6;
    hoja_girada(l, hoja, p.bisagra_izda ? 0 : p.ancho, p.bisagra_izda ? canto : p.ancho - canto, 0, -3, 1.f);
  });
}

// Where the handle goes: near the free edge.
int lado_libre(const lienzo& l, bool bisagra_izda, int margen) { return bisagra_izda ? l.ancho() - margen : margen; }

// The stairwell doors: grey steel fire doors with a wired window and a kick plate.
void cara_escalera(lienzo& l, bool bisagra_izda) {
  const caja c = l.todo();
  bloque(l, c, GRIS_MEDIO);
  l.marco(c.encoge(2), PIZARRA);
  const caja ventana{6, 9, c.x1 - 6, 30};
  l.rectangulo(ventana, NOCHE_CLARA);
  l.linea(ventana.x0 + 1, ventana.y1 - 3, ventana.x1 - 3, ventana.y0 + 1, MARINO);
  for (int y = ventana.y0 + 3; y < ventana.y1; y += 4) l.linea_horizontal(ventana.x0, ventana.x1, y, GRIS_OSCURO);
  l.marco(ventana, PIZARRA);
  const int x = lado_libre(l, bisagra_izda, 5);
  l.rectangulo({x - 2, 44, x + 1, 52}, GRIS_CLARO);  // the pull handle
  l.linea_vertical(x - 2, 44, 52, BLANCO);
  l.rectangulo({3, c.y1 - 14, c.x1 - 3, c.y1 - 3}, GRIS_CLARO);  // kick plate
  l.linea_horizontal(3, c.x1 - 3, c.y1 - 14, NIEBLA);
}

// The keypad door: heavy steel with hazard stripes, a keypad and its red light.
void cara_codigo(lienzo& l, bool bisagra_izda) {
  const caja c = l.todo();
  bloque(l, c, GRIS_OSCURO);
  for (int y = 10; y < c.y1 - 16; y += 12) l.linea_horizontal(2, c.x1 - 2, y, PIZARRA);
  l.rellena({2, c.y1 - 12, c.x1 - 2, c.y1 - 3},
            [](int x, int y) { return (x + y) / 3 % 2 == 0 ? sf::Color(AMARILLO) : sf::Color(NEGRO); });
  const int x = lado_libre(l, bisagra_izda, 9);
  const caja teclado{x - 4, 34, x + 4, 46};
  bloque(l, teclado, GRIS_CLARO);
  for (int f = 0; f < 3; ++f)
    for (int k = 0; k < 2; ++k) l.punto(teclado.x0 + 2 + k * 3, teclado.y0 + 4 + f * 2, CARBON);
  l.rectangulo({teclado.x0 + 2, teclado.y0 + 1, teclado.x1 - 2, teclado.y0 + 3}, ROJO);
  l.rectangulo({x - 1, 50, x + 2, 56}, GRIS_CLARO);
}

// The front door of the building: dark wood in two panels, a brass knob and keyhole.
void cara_entrada(lienzo& l, bool bisagra_izda) {
  const caja c = l.todo();
  bloque(l, c, TIERRA);
  for (const caja& panel : {caja{5, 5, c.x1 - 5, 30}, caja{5, 35, c.x1 - 5, c.y1 - 5}}) {
    bloque(l, panel, TIERRA_OSCURA);
    l.rectangulo(panel.encoge(3), TIERRA);
  }
  const int x = lado_libre(l, bisagra_izda, 5);
  l.circulo(x, 36, 2, OCRE);
  l.punto(x - 1, 35, AMARILLO);
  l.rectangulo({x - 1, 40, x + 1, 43}, NEGRO);
}

// The toilet door: cream paint, the little man-and-woman plate, a round knob.
void cara_retrete(lienzo& l, bool bisagra_izda) {
  const caja c = l.todo();
  bloque(l, c, CREMA);
  l.marco(c.encoge(3), ARENA);
  mapa(l, 12, 12,
       {"bbbbbbbbbbbbbb",
        "bbbWWbbgbbWWbb",
        "bbbWWbbgbbWWbb",
        "bbWWWWbgbWWWWb",
        "bbWWWWbgbWWWWb",
        "bbWWWWbgWWWWWW",
        "bbbWWbbgWWWWWW",
        "bbbWWbbgbbWWbb",
        "bbbWWbbgbbWWbb",
        "bbbbbbbbbbbbbb"});
  const int x = lado_libre(l, bisagra_izda, 5);
  l.circulo(x, 38, 2, GRIS_CLARO);
  l.punto(x - 1, 37, BLANCO);
}

constexpr std::array PUERTAS{
    puerta_de_hoja{"pta_escaleras_izda", 25, 85, true, cara_escalera},
    puerta_de_hoja{"pta_escaleras_dcha", 25, 85, false, cara_escalera},
    puerta_de_hoja{"pta_izda_cod", 25, 85, true, cara_codigo},
    puerta_de_hoja{"pta_frente", 38, 69, true, cara_entrada},
    puerta_de_hoja{"pta_frente_wc", 38, 69, true, cara_retrete},
};

// ---- The barred gates: the bars rise into the lintel over six frames (the game plays them
// forwards to open and backwards to close); the corridor behind shows through.

constexpr int PORTON_ANCHO = 40, PORTON_ALTO = 93, PORTON_CUADROS = 6;

lienzo dibuja_porton(bool cierre_a_la_izda) {
  return tira(PORTON_ANCHO, PORTON_ALTO, PORTON_CUADROS, [&](lienzo& l, int n) {
    const caja c = l.todo();
    l.tramado(c, CARBON, NEGRO, 0.4f);  // the corridor, as the world paints it
    l.rectangulo({c.x0, c.y1 - 6, c.x1, c.y1}, PIZARRA);
    l.tramado({c.x0, c.y1 - 6, c.x1, c.y1 - 3}, PIZARRA, CARBON, 0.5f);
    const int sube = n * (PORTON_ALTO - 10) / (PORTON_CUADROS - 1);
    const int pie = c.y1 - sube;
    for (int x = 2; x < c.x1 - 1; x += 5) {
      l.rectangulo({x, 0, x + 2, pie - 2}, GRIS_MEDIO);
      l.linea_vertical(x, 0, pie - 2, GRIS_CLARO);
      l.rectangulo({x, pie - 2, x + 2, pie}, GRIS_CLARO);  // the spike tips
    }
    for (const int y : {pie - 12, pie - 48}) {
      if (y < 2) continue;
      l.rectangulo({0, y, c.x1, y + 3}, GRIS_OSCURO);
      l.linea_horizontal(0, c.x1, y, GRIS_MEDIO);
    }
    const int x_cierre = cierre_a_la_izda ? 3 : c.x1 - 10;
    if (pie - 40 > 0) {
      bloque(l, {x_cierre, pie - 44, x_cierre + 7, pie - 34}, OCRE);
      l.punto(x_cierre + 3, pie - 39, CARBON);
    }
  });
}

// ---- Gratings: a screwed-on vent over the dark hole, and the hole once it is off.

// The wall vents, narrow because they stand on the side walls.
lienzo dibuja_rejilla_pared(bool a_la_izda) {
  return tira(8, 37, 2, [&](lienzo& l, int n) {
    const caja c = l.todo();
    l.rectangulo(c, GRIS_OSCURO);
    l.rectangulo(c.encoge(1), NEGRO);
    l.tramado({1, 1, 7, 10}, CARBON, NEGRO, 0.5f);
    if (n == 1) return;
    bloque(l, c, GRIS_MEDIO);
    for (int y = 3; y < c.y1 - 3; y += 3) {
      l.linea_horizontal(2, 6, y, CARBON);
      l.punto(a_la_izda ? 5 : 2, y + 1, GRIS_CLARO);
    }
    for (const int y : {1, c.y1 - 2}) {
      l.punto(1, y, GRIS_CLARO);
      l.punto(6, y, GRIS_CLARO);
    }
  });
}

// The floor and ceiling gratings: the floor seen from above (wider at the near, lower edge),
// the ceiling from below (wider at the top).
// In a corner (`en_rincon`) only the side towards the room slants.
void trapecio(lienzo& l, const caja& c, int estrecha, bool ancha_abajo, sf::Color color, bool en_rincon = false) {
  const int s = estrecha, si = en_rincon ? 0 : estrecha;
  if (ancha_abajo)
    l.poligono({{c.x0 + si, c.y0}, {c.x1 - s, c.y0}, {c.x1, c.y1}, {c.x0, c.y1}}, color);
  else
    l.poligono({{c.x0, c.y0}, {c.x1, c.y0}, {c.x1 - s, c.y1}, {c.x0 + si, c.y1}}, color);
}

lienzo dibuja_rejilla_suelo(bool del_techo) {
  return tira(48, 16, 2, [&](lienzo& l, int n) {
    const caja c = l.todo();
    trapecio(l, c, 4, !del_techo, GRIS_MEDIO);
    trapecio(l, c.encoge(2), 4, !del_techo, NEGRO);
    l.tramado({6, del_techo ? 2 : 8, 42, del_techo ? 7 : 13}, NEGRO, CARBON, 0.35f);
    if (n == 0) {
      for (int x = 5; x < 44; x += 4) l.linea(x + (del_techo ? 0 : 2), 2, x + (del_techo ? 2 : 0), 13, GRIS_CLARO);
      l.linea_horizontal(3, 45, 7, GRIS_MEDIO);
      for (const int x : {4, 43})
        for (const int y : {2, 13}) l.punto(x, y, BLANCO);
    }
    perfila(l);
  });
}

// ---- The hatches, open from the start and never closed: one picture each, 48 by 12 (the
// world paints the hole behind at that size). The floor ones show the top of the ladder below.

void boca(lienzo& l, bool en_el_suelo, bool en_rincon) {
  const caja c = l.todo();
  const int desvio = en_rincon ? -4 : 0;  // the ladder below leans from the corner
  trapecio(l, c, 5, en_el_suelo, GRIS_MEDIO, en_rincon);
  trapecio(l, c.encoge(2), 4, en_el_suelo, NEGRO, en_rincon);
  if (en_el_suelo) {
    for (const int x : {17, 29}) l.linea(x, 3, x + desvio, c.y1 - 2, GRIS_MEDIO);
    for (int y = 5; y < c.y1 - 2; y += 3)
      l.linea_horizontal(17 + desvio * y / 12, 30 + desvio * y / 12, y, GRIS_OSCURO);
    l.linea_horizontal(5, 43, c.y1 - 1, GRIS_CLARO);
  } else {
    l.tramado({8, 2, 40, 5}, NEGRO, PIZARRA, 0.3f);  // a little light from the room above
    l.linea_horizontal(1, 47, 0, GRIS_CLARO);
  }
  perfila(l);
}

// ---- The pressure plate: 0 raised, 1 pressed. Both fill every row, because the cat eating
// on it presses it with its bottom rows over the plate's top rows.

lienzo dibuja_pulsador() {
  return tira(34, 8, 2, [](lienzo& l, int n) {
    const caja c = l.todo();
    l.rectangulo(c, PIZARRA);  // the slot in the floor
    const int baja = n;
    const caja tapa{1, baja, 33, 6 + baja};
    bloque(l, tapa, n == 0 ? GRIS_CLARO : GRIS_MEDIO);
    for (int x = 4; x < 31; x += 4) l.linea_vertical(x, tapa.y0 + 1, tapa.y1 - 1, n == 0 ? GRIS_MEDIO : GRIS_OSCURO);
    l.rectangulo({0, c.y1 - 2 + baja, c.x1, c.y1}, CARBON);
    for (const int x : {2, 31}) l.punto(x, tapa.y0 + 2, AMARILLO);
  });
}

}  // namespace

std::vector<pieza> piezas_puertas() {
  std::vector<pieza> piezas;
  for (const puerta_de_hoja& p : PUERTAS)
    piezas.push_back({p.clave, p.ancho, p.alto, 2, [&p] { return dibuja_puerta(p); }});
  piezas.push_back({"pta_izda_reja", PORTON_ANCHO, PORTON_ALTO, PORTON_CUADROS, [] { return dibuja_porton(false); }});
  piezas.push_back({"pta_dcha_reja", PORTON_ANCHO, PORTON_ALTO, PORTON_CUADROS, [] { return dibuja_porton(true); }});
  piezas.push_back({"pta_reja_izda", 8, 37, 2, [] { return dibuja_rejilla_pared(true); }});
  piezas.push_back({"pta_reja_dcha", 8, 37, 2, [] { return dibuja_rejilla_pared(false); }});
  piezas.push_back({"pta_reja_abajo", 48, 16, 2, [] { return dibuja_rejilla_suelo(false); }});
  piezas.push_back({"pta_reja_arriba", 48, 16, 2, [] { return dibuja_rejilla_suelo(true); }});
  const auto trampilla = [](bool en_el_suelo, bool en_rincon) {
    return [=] {
      lienzo l(48, 12);
      boca(l, en_el_suelo, en_rincon);
      return l;
    };
  };
  piezas.push_back({"pta_abajo", 48, 12, 1, trampilla(true, false)});
  piezas.push_back({"pta_abajo_izda", 48, 12, 1, trampilla(true, true)});
  piezas.push_back({"pta_arriba", 48, 12, 1, trampilla(false, false)});
  piezas.push_back({"pta_arriba_izda", 48, 12, 1, trampilla(false, true)});
  piezas.push_back({"pulsador", 34, 8, 2, dibuja_pulsador});
  return piezas;
}

}  // namespace genera::objetos
