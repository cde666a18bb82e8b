// What the character and action sheets share: a picture with the exact size its loader
// demands, checked when drawn so a slip fails the generator instead of the game's start-up.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "herramientas/genera/comun/recurso.hpp"

namespace genera {

struct medida {
  int ancho = 0, alto = 0;
};

// "texturas/" + clave + ".png", which must measure exactly m.
recurso hoja_exacta(const std::string& clave, medida m, std::function<lienzo()> dibuja);

// A sheet of cuadros frames of `cuadro` side by side in one row.
recurso hoja_de_cuadros(const std::string& clave, medida cuadro, int cuadros, std::function<lienzo()> dibuja);

// The stored form of a grid sheet that the game rebuilds from cropped cells: columnas × recorte
// by filas × recorte.
inline medida medida_recortada(int columnas, int filas, medida recorte) {
  return {columnas * recorte.ancho, filas * recorte.alto};
}
// The stored form of a transposed grid: one strip, each cell turned on its diagonal.
inline medida medida_transpuesta(int columnas, int filas, medida recorte) {
  return {recorte.alto * columnas * filas, recorte.ancho};
}

}  // namespace genera

namespace genera {

// A grid of full frames as the game sees it once rebuilt, and the part of each frame the pack
// stores (in frame coordinates).
struct rejilla {
  int columnas = 1, filas = 1;
  medida cuadro;
  caja recorte;  // caja::de(X, Y, CW, CH); the plain sheets keep the whole frame
};

// Paints one full frame, column `columna` of row `fila`, on a canvas of the frame's size.
using pinta_cuadro = std::function<void(lienzo&, int columna, int fila)>;

// The whole grid, frames side by side and rows one under another (the plain sheets).
recurso hoja_rejilla(const std::string& clave, const rejilla& r, pinta_cuadro pinta);
// Only the crop of each frame, cell after cell in the same grid.
recurso hoja_recortada(const std::string& clave, const rejilla& r, pinta_cuadro pinta);
// The crops turned on their diagonal, frame after frame in one strip.
recurso hoja_transpuesta(const std::string& clave, const rejilla& r, pinta_cuadro pinta);

}  // namespace genera

namespace genera {

// The parts of the characters' family, each in its own file.
std::vector<recurso> recursos_soldados();  // soldados.cpp: the guards' extra pictures
std::vector<recurso> recursos_bichos();    // bichos.cpp: cat, rat, bat and flies

}  // namespace genera
