/*
 * Turns painting callbacks into named PNG sheets of a declared size. The grid builders work out
 * that size, wrap the cell-by-cell painting in a closure and pass it to hoja_exacta, which checks
 * the result. The closures own copies of the key, sizes and painter, so they can run after the
 * builder has returned.
 */
#include "herramientas/genera/personajes_hojas.hpp"

#include <utility>

namespace genera {

recurso hoja_exacta(const std::string& clave, medida m, std::function<lienzo()> dibuja) {
  return imagen("texturas/" + clave + ".png", [clave, m, dibuja = std::move(dibuja)] {
    lienzo l = dibuja();
    // A painter that disagrees with the declared size stops here with both sizes in the message,
    // before the sheet is returned.
    if (l.ancho() != m.ancho || l.alto() != m.alto)
      throw fallo("La hoja " + clave + " mide " + std::to_string(l.ancho()) + "x" + std::to_string(l.alto()) +
                  " y debe medir " + std::to_string(m.ancho) + "x" + std::to_string(m.alto));
    return l;
  });
}

// The callback paints the whole one-row strip itself, not one frame per call.
recurso hoja_de_cuadros(const std::string& clave, medida cuadro, int cuadros, std::function<lienzo()> dibuja) {
  return hoja_exacta(clave, {cuadro.ancho * cuadros, cuadro.alto}, std::move(dibuja));
}

}  // namespace genera

namespace genera {

namespace {

// Each cell gets its own canvas, so a painter counts from (0, 0) and cannot mark the neighbouring
// cells.
lienzo cuadro_pintado(const rejilla& r, const pinta_cuadro& pinta, int columna, int fila) {
  lienzo cuadro(static_cast<unsigned>(r.cuadro.ancho), static_cast<unsigned>(r.cuadro.alto));
  pinta(cuadro, columna, fila);
  return cuadro;
}

}  // namespace

recurso hoja_rejilla(const std::string& clave, const rejilla& r, pinta_cuadro pinta) {
  const medida m{r.columnas * r.cuadro.ancho, r.filas * r.cuadro.alto};
  return hoja_exacta(clave, m, [r, m, pinta = std::move(pinta)] {
    lienzo hoja(static_cast<unsigned>(m.ancho), static_cast<unsigned>(m.alto));
    for (int i = 0; i < r.filas; ++i)
      for (int j = 0; j < r.columnas; ++j)
        hoja.copia(cuadro_pintado(r, pinta, j, i), j * r.cuadro.ancho, i * r.cuadro.alto);
    return hoja;
  });
}

recurso hoja_recortada(const std::string& clave, const rejilla& r, pinta_cuadro pinta) {
  const medida celda{r.recorte.ancho(), r.recorte.alto()};
  const medida m = medida_recortada(r.columnas, r.filas, celda);
  // Frames are painted whole and only recorte is kept: with a crop 50 wide, column 2 starts at x =
  // 100.
  return hoja_exacta(clave, m, [r, m, celda, pinta = std::move(pinta)] {
    lienzo hoja(static_cast<unsigned>(m.ancho), static_cast<unsigned>(m.alto));
    for (int i = 0; i < r.filas; ++i)
      for (int j = 0; j < r.columnas; ++j)
        hoja.copia(cuadro_pintado(r, pinta, j, i), r.recorte, j * celda.ancho, i * celda.alto);
    return hoja;
  });
}

recurso hoja_transpuesta(const std::string& clave, const rejilla& r, pinta_cuadro pinta) {
  const medida celda{r.recorte.ancho(), r.recorte.alto()};
  const medida m = medida_transpuesta(r.columnas, r.filas, celda);
  return hoja_exacta(clave, m, [r, m, celda, pinta = std::move(pinta)] {
    lienzo hoja(static_cast<unsigned>(m.ancho), static_cast<unsigned>(m.alto));
    for (int i = 0; i < r.filas; ++i)
      for (int j = 0; j < r.columnas; ++j) {
        const lienzo cuadro = cuadro_pintado(r, pinta, j, i);
        // Frames are numbered row by row and laid side by side: with 4 columns, row 1, column 2 is
        // k = 6. For a crop 52 high, pixel (10, 5) of frame 1 goes to (57, 10).
        const int k = i * r.columnas + j;
        // Pixel (x, y) of the crop is stored at (k × CH + y, x).
        for (int y = 0; y < celda.alto; ++y)
          for (int x = 0; x < celda.ancho; ++x)
            hoja.punto(k * celda.alto + y, x, cuadro.lee(r.recorte.x0 + x, r.recorte.y0 + y));
      }
    return hoja;
  });
}

}  // namespace genera
