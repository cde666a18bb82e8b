// The title and the credits of the introduction.
//
// The title is projected out of the UFO brick by brick: the game cuts the picture into bricks
// 20 pixels wide, in rows whose bounds are fixed, with every other row shifted by half a brick.
// So the letters are drawn as brick walls on exactly that grid, and each brick of the picture
// is a brick the pen lays. Only pixels with some green in them shine in the glint, so the black
// outline and shadow stay dark while the bricks, the mortar and the gold flash.
#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "ajustes.hpp"
#include "herramientas/genera/interfaz/dibujo.hpp"
#include "herramientas/genera/interfaz/piezas.hpp"
#include "secuencias/titulo_medidas.hpp"

namespace genera::interfaz {

namespace {

using namespace paleta;
using punto2 = sf::Vector2i;

constexpr int ANCHO_TITULO = 240, ALTO_TITULO = 136;
// The game's row bounds, closed by the picture's height.
constexpr auto LIMITES_FILAS = [] {
  std::array<int, titulo_medidas::LIMITES_FILAS.size() + 1> l{};
  std::copy(titulo_medidas::LIMITES_FILAS.begin(), titulo_medidas::LIMITES_FILAS.end(), l.begin());
  l.back() = ALTO_TITULO;
  return l;
}();
constexpr int ANCHO_LADRILLO = titulo_medidas::ANCHO_LADRILLO;

// A shape as polygons: the first is the outline, the others are holes cut out of it.
struct forma {
  std::vector<std::vector<punto2>> poligonos;
  int ancho;
};

// The big letters, 66 high with 12-pixel strokes and cut corners.
const forma LETRA_B{{{{0, 0}, {38, 0}, {46, 8}, {46, 25}, {41, 31}, {48, 37}, {48, 58}, {40, 66}, {0, 66}},
                     {{12, 12}, {32, 12}, {34, 14}, {34, 24}, {32, 26}, {12, 26}},
                     {{12, 38}, {34, 38}, {36, 40}, {36, 52}, {34, 54}, {12, 54}}},
                    48};
const forma LETRA_R{{{{0, 0}, {38, 0}, {46, 8}, {46, 30}, {39, 37}, {48, 66}, {35, 66}, {27, 40}, {12, 40}, {12, 66},
                      {0, 66}},
                     {{12, 12}, {32, 12}, {34, 14}, {34, 26}, {32, 28}, {12, 28}}},
                    48};
const forma LETRA_O{{{{10, 0}, {38, 0}, {48, 10}, {48, 56}, {38, 66}, {10, 66}, {0, 56}, {0, 10}},
                     {{16, 12}, {32, 12}, {36, 16}, {36, 50}, {32, 54}, {16, 54}, {12, 50}, {12, 16}}},
                    48};
const forma LETRA_L{{{{0, 0}, {12, 0}, {12, 54}, {44, 54}, {44, 66}, {0, 66}}}, 44};

// The number, 36 high with 8-pixel strokes.
const forma CIFRA_5{{{{0, 0}, {30, 0}, {30, 8}, {8, 8}, {8, 14}, {24, 14}, {30, 20}, {30, 30}, {24, 36}, {0, 36},
                      {0, 28}, {22, 28}, {22, 22}, {0, 22}}},
                    30};
const forma CIFRA_8{{{{6, 0}, {24, 0}, {30, 6}, {30, 14}, {27, 17}, {30, 20}, {30, 30}, {24, 36}, {6, 36}, {0, 30},
                      {0, 20}, {3, 17}, {0, 14}, {0, 6}},
                     {{8, 7}, {22, 7}, {22, 14}, {8, 14}},
                     {{8, 21}, {22, 21}, {22, 29}, {8, 29}}},
                    30};
const forma CIFRA_7{{{{0, 0}, {30, 0}, {30, 8}, {17, 36}, {8, 36}, {20, 8}, {0, 8}}}, 30};

// Whether the pixel centre (x, y) is inside the shape placed at (x0, y0): even-odd over all
// its polygons, so holes come out.
bool dentro(const forma& f, int x0, int y0, int x, int y) {
  const float px = static_cast<float>(x - x0) + 0.5f, py = static_cast<float>(y - y0) + 0.5f;
  bool d = false;
  for (const auto& p : f.poligonos)
    for (std::size_t i = 0, j = p.size() - 1; i < p.size(); j = i++) {
      const float xi = static_cast<float>(p[i].x), yi = static_cast<float>(p[i].y);
      const float xj = static_cast<float>(p[j].x), yj = static_cast<float>(p[j].y);
      if ((yi > py) != (yj > py) && px < (xj - xi) * (py - yi) / (yj - yi) + xi) d = !d;
    }
  return d;
}

struct colocada {
  const forma* f;
  int x, y;
};

// A line of shapes, `hueco` pixels apart, centred in the title.
std::vector<colocada> en_linea(std::initializer_list<const forma*> formas, int y, int hueco) {
  int ancho = -hueco;
  for (const forma* f : formas) ancho += f->ancho + hueco;
  std::vector<colocada> r;
  int x = (ANCHO_TITULO - ancho) / 2;
  for (const forma* f : formas) {
    r.push_back({f, x, y});
    x += f->ancho + hueco;
  }
  return r;
}

// The brick grid: the row of y, and where the joints fall.
int fila_de(int y) {
  int f = 0;
  while (y >= LIMITES_FILAS[static_cast<std::size_t>(f) + 1]) ++f;
  return f;
}

struct ladrillo {
  int fila, columna;
  bool junta;   // on the mortar
  bool arriba;  // the brick's top row, lit
  bool abajo;   // its bottom row, in shade
};

ladrillo ladrillo_de(int x, int y) {
  const int f = fila_de(y);
  const int desplazado = x + (f % 2) * ANCHO_LADRILLO / 2;
  const int columna = desplazado / ANCHO_LADRILLO, u = desplazado % ANCHO_LADRILLO;
  const int top = LIMITES_FILAS[static_cast<std::size_t>(f)], bottom = LIMITES_FILAS[static_cast<std::size_t>(f) + 1];
  return {f, columna, y == top || u == 0, y == top + 1 || u == 1, y == bottom - 1};
}

// The colours of one kind of brick: mortar, face, lit edge, shaded edge, and a second face
// that some bricks take.
struct aparejo {
  tono junta, cara, luz, sombra, otra;
};
constexpr aparejo ROJOS{NIEBLA, TEJA, ROJO_CLARO, VINO, MARRON};
constexpr aparejo DORADOS{CREMA, OCRE, AMARILLO, MARRON, ARENA};

sf::Color color_ladrillo(const aparejo& a, int x, int y) {
  const ladrillo b = ladrillo_de(x, y);
  if (b.junta) return a.junta;
  if (b.arriba) return a.luz;
  if (b.abajo) return a.sombra;
  return ruido(b.columna, b.fila, 31) < 0.3f ? a.otra : a.cara;
}

void pinta(lienzo& l, const std::vector<colocada>& formas, const aparejo& a) {
  l.rellena(l.todo(), [&](int x, int y) {
    for (const colocada& c : formas)
      if (dentro(*c.f, c.x, c.y, x, y)) return color_ladrillo(a, x, y);
    return l.lee(x, y);
  });
}

// A black outline round everything, and a black shadow down and to the right.
void contorno_y_sombra(lienzo& l) {
  lienzo copia = l;
  l.rellena(l.todo(), [&](int x, int y) {
    if (copia.lee(x, y).a != 0) return copia.lee(x, y);
    for (int dy = -1; dy <= 1; ++dy)
      for (int dx = -1; dx <= 1; ++dx)
        if (copia.lee(x + dx, y + dy).a != 0) return sf::Color(NEGRO);
    for (int k = 2; k <= 3; ++k)
      if (copia.lee(x - k, y - k).a != 0) return sf::Color(NEGRO);
    return sf::Color::Transparent;
  });
}

// The saucer that brings the title, over the letters.
void platillo(lienzo& l, int cx, int y) {
  l.elipse(cx, y + 11, 22, 5, GRIS_CLARO);
  l.elipse(cx, y + 12, 22, 4, GRIS_MEDIO);
  l.linea_horizontal(cx - 18, cx + 19, y + 10, NIEBLA);
  l.elipse(cx, y + 7, 9, 6, CIAN);
  l.elipse(cx - 1, y + 6, 7, 4, CIAN_CLARO);
  l.rectangulo({cx - 10, y + 8, cx + 11, y + 10}, GRIS_CLARO);
  l.punto(cx - 4, y + 4, BLANCO);
  l.punto(cx - 3, y + 3, BLANCO);
  for (int i = -3; i <= 3; ++i) l.punto(cx + i * 6, y + 13, i % 2 == 0 ? AMARILLO : ROJO_CLARO);
  l.rectangulo({cx - 8, y + 16, cx + 9, y + 18}, GRIS_OSCURO);  // the emitter underneath
  l.linea_horizontal(cx - 3, cx + 4, y + 18, AMARILLO);
}

// Gold bars on both sides of the number, as on a banner.
void barras(lienzo& l, int y, int x0, int x1) {
  for (const auto& [a, b] : {std::pair{8, x0 - 8}, {x1 + 8, ANCHO_TITULO - 8}}) {
    l.rectangulo({a, y, b, y + 4}, OCRE);
    l.linea_horizontal(a, b, y, AMARILLO);
    l.linea_horizontal(a, b, y + 3, MARRON);
  }
}

lienzo dibuja_titulo() {
  lienzo l(ANCHO_TITULO, ALTO_TITULO);
  const auto letras = en_linea({&LETRA_B, &LETRA_R, &LETRA_O, &LETRA_L}, 29, 10);
  const auto cifras = en_linea({&CIFRA_5, &CIFRA_8, &CIFRA_7}, 98, 8);
  pinta(l, letras, ROJOS);
  pinta(l, cifras, DORADOS);
  barras(l, 114, cifras.front().x, cifras.back().x + cifras.back().f->ancho);
  platillo(l, ANCHO_TITULO / 2, 3);
  contorno_y_sombra(l);
  for (const auto& [x, y] : {std::pair{40, 8}, {62, 18}, {178, 6}, {204, 17}, {24, 20}, {222, 9}}) {
    l.punto(x, y, BLANCO);  // little stars around the saucer
    for (const auto& [dx, dy] : {std::pair{-1, 0}, {1, 0}, {0, -1}, {0, 1}}) l.punto(x + dx, y + dy, AMARILLO);
  }
  return l;
}

// The credits under the title: an envelope and an invitation to write on the first line, the
// developer's address on the second. Both lines are the mail link, whose areas the game fixes.
constexpr int ANCHO_CREDITOS = 150, ALTO_CREDITOS = 24;
constexpr caja area_de(const titulo_medidas::area& a) {
  const int ancho = a.ancho < 0 ? ANCHO_CREDITOS : a.ancho;
  return {a.x, a.y, a.x + ancho, a.y + a.alto};
}
constexpr caja ENLACE = area_de(titulo_medidas::ENLACE_LINEA);
constexpr caja BANDA = area_de(titulo_medidas::ENLACE_BANDA);
const std::string LINEA_CORREO = "Escribe al autor:";
const std::string DIRECCION = ajustes::CORREO_DESARROLLADOR;

void sobre(lienzo& l, int x, int y) {
  l.rectangulo({x, y, x + 11, y + 8}, NIEBLA);
  l.marco({x, y, x + 11, y + 8}, GRIS_MEDIO);
  l.linea(x + 1, y + 1, x + 5, y + 4, GRIS_MEDIO);
  l.linea(x + 9, y + 1, x + 5, y + 4, GRIS_MEDIO);
}

lienzo dibuja_creditos() {
  constexpr int ANCHO_SOBRE = 11, HUECO = 4;
  comprueba_ancho("creditos", LINEA_CORREO, ENLACE.ancho() - ANCHO_SOBRE - HUECO, tipo_letra::normal);
  comprueba_ancho("creditos", DIRECCION, BANDA.ancho() - 2, tipo_letra::normal);
  lienzo l(ANCHO_CREDITOS, ALTO_CREDITOS);
  // The envelope and the words, centred in the first line's area.
  const int x = ENLACE.x0 + (ENLACE.ancho() - ANCHO_SOBRE - HUECO - ancho_texto(LINEA_CORREO)) / 2;
  sobre(l, x, ENLACE.y0);
  escribe_con_borde(l, x + ANCHO_SOBRE + HUECO, ENLACE.y0 + 1 - fila_mayusculas(), LINEA_CORREO, NIEBLA, NEGRO);
  // The address, underlined, as a link.
  const int y_direccion = BANDA.y0 + 1 - fila_mayusculas();
  texto_centrado(l, ANCHO_CREDITOS / 2, y_direccion, DIRECCION, CIAN_CLARO, NEGRO);
  const int x_direccion = (ANCHO_CREDITOS - ancho_texto(DIRECCION)) / 2;
  l.linea_horizontal(x_direccion, x_direccion + ancho_texto(DIRECCION), ALTO_CREDITOS - 1, CIAN);
  return l;
}

}  // namespace

std::vector<recurso> piezas_titulo() {
  return {pieza("titulo", {ANCHO_TITULO, ALTO_TITULO}, dibuja_titulo),
          pieza("creditos", {ANCHO_CREDITOS, ALTO_CREDITOS}, dibuja_creditos)};
}

}  // namespace genera::interfaz
