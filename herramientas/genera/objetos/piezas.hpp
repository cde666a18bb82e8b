// What the pictures of items, fixtures, furniture, doors and scenery share: the table entry
// each picture is registered with, frame strips, character maps with one legend, outlines
// and the light that comes from the top-left.
#pragma once

#include <functional>
#include <initializer_list>
#include <string_view>
#include <vector>

#include "herramientas/genera/comun/lienzo.hpp"

namespace genera::objetos {

// One picture of the catalogue: frames of ancho by alto side by side in one row.
struct pieza {
  std::string_view clave;
  int ancho, alto;
  int cuadros;
  std::function<lienzo()> dibuja;
};

std::vector<pieza> piezas_iconos();    // iconos.cpp: the 16 by 16 items
std::vector<pieza> piezas_muebles();   // muebles.cpp: fixtures and furniture
std::vector<pieza> piezas_puertas();   // puertas.cpp: doors, gates, gratings, the plate
std::vector<pieza> piezas_decorado();  // decorado.cpp: ladders, scenery, props, effects

// A strip of `cuadros` frames; each frame is drawn on its own canvas (its own coordinates).
using pinta_cuadro = std::function<void(lienzo&, int cuadro)>;
lienzo tira(int ancho, int alto, int cuadros, const pinta_cuadro& pinta);

// Character maps with the one legend of this family (see piezas.cpp): '.' and ' '
// leave the pixel alone.
void mapa(lienzo& l, int x, int y, std::initializer_list<std::string_view> filas);

// A one-pixel outline around every opaque pixel, on the transparent pixels that touch it.
void perfila(lienzo& l, sf::Color tinta = paleta::CARBON);

// Light from the top-left: the edge pixels facing it turn lighter, those facing away darker.
// Only pixels next to transparency or to the outline colour count as edges.
void ilumina(lienzo& l, sf::Color tinta = paleta::CARBON);

// A thick line: a square brush of `grueso` pixels along the segment.
void trazo(lienzo& l, int x0, int y0, int x1, int y1, int grueso, sf::Color c);

// A door leaf turned on its hinge: the leaf's picture (column 0 at the hinge) is drawn with its
// hinge edge at x_bisagra over rows y0 to y0 + its height, and its free edge at x_libre, left
// or right of the hinge, reaching `sesgo` rows further up and down because it has come towards
// the viewer. A share `oscuro` of its pixels is darkened (0 to 1).
void hoja_girada(lienzo& l, const lienzo& cara, int x_bisagra, int x_libre, int y0, int sesgo, float oscuro = 0);

// A box with its lit top and left edges and its shaded bottom and right edges.
void bloque(lienzo& l, const caja& c, sf::Color base);

// The lighter and darker neighbours of a palette colour.
inline sf::Color luz(sf::Color c) { return paleta::mas_claro(c); }
inline sf::Color sombra(sf::Color c) { return paleta::mas_oscuro(c); }

}  // namespace genera::objetos
