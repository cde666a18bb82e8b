#include "herramientas/genera/personajes/hojas.hpp"

#include <utility>

namespace genera {

recurso hoja_exacta(const std::string& clave, medida m, std::function<lienzo()> dibuja) {
  return imagen("texturas/" + clave + ".png", [clave, m, dibuja = std::move(dibuja)] {
    lienzo l = dibuja();
    comprueba_medida(l, clave, m.ancho, m.alto);
    return l;
  });
}

recurso hoja_de_cuadros(const std::string& clave, medida cuadro, int cuadros, std::function<lienzo()> dibuja) {
  return hoja_exacta(clave, {cuadro.ancho * cuadros, cuadro.alto}, std::move(dibuja));
}

}  // namespace genera

namespace genera {

namespace {

// Where one painted frame goes on the sheet: the frame and its column and row.
using coloca_cuadro = std::function<void(lienzo& hoja, const lienzo& cuadro, int columna, int fila)>;

// The sheet of size m: every frame of the grid painted on a canvas of its own, row by row,
// and laid on the sheet by `coloca`.
recurso hoja_de_rejilla(const std::string& clave, const rejilla& r, medida m, pinta_cuadro pinta,
                        coloca_cuadro coloca) {
  return hoja_exacta(clave, m, [r, m, pinta = std::move(pinta), coloca = std::move(coloca)] {
    lienzo hoja(static_cast<unsigned>(m.ancho), static_cast<unsigned>(m.alto));
    for (int i = 0; i < r.filas; ++i)
      for (int j = 0; j < r.columnas; ++j) {
        lienzo cuadro(static_cast<unsigned>(r.cuadro.ancho), static_cast<unsigned>(r.cuadro.alto));
        pinta(cuadro, j, i);
        coloca(hoja, cuadro, j, i);
      }
    return hoja;
  });
}

}  // namespace

recurso hoja_rejilla(const std::string& clave, const rejilla& r, pinta_cuadro pinta) {
  rejilla entera = r;
  entera.recorte = caja::de(0, 0, r.cuadro.ancho, r.cuadro.alto);
  return hoja_recortada(clave, entera, std::move(pinta));
}

recurso hoja_recortada(const std::string& clave, const rejilla& r, pinta_cuadro pinta) {
  const medida celda{r.recorte.ancho(), r.recorte.alto()};
  return hoja_de_rejilla(clave, r, medida_recortada(r.columnas, r.filas, celda), std::move(pinta),
                         [r, celda](lienzo& hoja, const lienzo& cuadro, int j, int i) {
                           hoja.copia(cuadro, r.recorte, j * celda.ancho, i * celda.alto);
                         });
}

recurso hoja_transpuesta(const std::string& clave, const rejilla& r, pinta_cuadro pinta) {
  const medida celda{r.recorte.ancho(), r.recorte.alto()};
  return hoja_de_rejilla(clave, r, medida_transpuesta(r.columnas, r.filas, celda), std::move(pinta),
                         [r, celda](lienzo& hoja, const lienzo& cuadro, int j, int i) {
                           // Pixel (x, y) of the crop of frame k is stored at (k × CH + y, x).
                           const int k = i * r.columnas + j;
                           for (int y = 0; y < celda.alto; ++y)
                             for (int x = 0; x < celda.ancho; ++x)
                               hoja.punto(k * celda.alto + y, x, cuadro.lee(r.recorte.x0 + x, r.recorte.y0 + y));
                         });
}

}  // namespace genera
