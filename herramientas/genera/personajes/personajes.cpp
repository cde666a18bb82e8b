// The prisoners, the guards, the cat and the creatures. The people's picture sets are drawn
// from the figure library: standing views, walking sheets in four directions and climbing.
#include <functional>
#include <string>
#include <utility>

#include "herramientas/genera/comun/figuras.hpp"
#include "herramientas/genera/personajes/hojas.hpp"
#include "herramientas/genera/personajes/personajes.hpp"

namespace genera {

namespace {

using figuras::lado;
using figuras::personaje;

struct juego_de_figura {
  const char* clave;
  personaje quien;
  bool dos_archivos;  // the walk-left sheet is drawn too (else the game mirrors the right one)
  bool trepa;         // has a climbing sheet
};

constexpr juego_de_figura JUEGOS[] = {
    {"einstein_disfrazado", personaje::disfrazado, false, true},
    {"soldado", personaje::soldado, false, false},
    {"einstein", personaje::einstein, false, true},
    {"melonia", personaje::melonia, false, true},
    {"pistacho", personaje::pistacho, true, true},
};

constexpr medida CUADRO_PERSONA{25, 54};
constexpr int CUADROS_LADO = 8;    // walking right or left
constexpr int CUADROS_FONDO = 6;   // walking toward or away from the viewer
constexpr int CUADROS_TREPAR = 4;

// The figure's feet stand in the middle of the frame's bottom row.
void figura_en_cuadro(lienzo& l, int cuadro, personaje p, const figuras::postura& po) {
  figuras::dibuja(l, cuadro * CUADRO_PERSONA.ancho + CUADRO_PERSONA.ancho / 2, CUADRO_PERSONA.alto, p, po);
}

// A strip of `cuadros` frames of the figure, frame i at pose(i).
recurso tira(const std::string& clave, personaje p, int cuadros, std::function<figuras::postura(int)> pose) {
  return hoja_de_cuadros(clave, CUADRO_PERSONA, cuadros, [p, cuadros, pose = std::move(pose)] {
    lienzo l(static_cast<unsigned>(CUADRO_PERSONA.ancho * cuadros), CUADRO_PERSONA.alto);
    for (int i = 0; i < cuadros; ++i) figura_en_cuadro(l, i, p, pose(i));
    return l;
  });
}

recurso quieto(const std::string& clave, personaje p, lado m) {
  return tira(clave, p, 1, [m](int) { return figuras::de_pie(m); });
}

recurso andando(const std::string& clave, personaje p, lado m, int cuadros) {
  return tira(clave, p, cuadros, [m, cuadros](int i) { return figuras::paso(m, i, cuadros); });
}

recurso trepando(const std::string& clave, personaje p) {
  return tira(clave, p, CUADROS_TREPAR, [](int i) { return figuras::trepa(i, CUADROS_TREPAR); });
}

void anade_juego(std::vector<recurso>& v, const juego_de_figura& j) {
  const std::string k = j.clave;
  v.push_back(quieto(k + "_frente", j.quien, lado::frente));
  v.push_back(quieto(k + "_espalda", j.quien, lado::espalda));
  v.push_back(quieto(k + "_vista_dcha", j.quien, lado::derecha));
  v.push_back(quieto(k + "_vista_izda", j.quien, lado::izquierda));
  v.push_back(andando(k + "_arriba", j.quien, lado::espalda, CUADROS_FONDO));
  v.push_back(andando(k + "_abajo", j.quien, lado::frente, CUADROS_FONDO));
  v.push_back(andando(k + "_dcha", j.quien, lado::derecha, CUADROS_LADO));
  if (j.dos_archivos) v.push_back(andando(k + "_izda", j.quien, lado::izquierda, CUADROS_LADO));
  if (j.trepa) v.push_back(trepando(k + "_trepar", j.quien));
}

// einstein far away in the introduction: white hair, a face, the striped suit, two legs. The
// walk cuts the legs from columns 1 and 2, so they stand there.
lienzo einstein_lejos() {
  using namespace paleta;
  lienzo l(4, 10);
  l.dibujo(0, 0, {"bbbb", "bppb", "gngn", "nggn", "gngn", "nggn", "gngn", " nn ", " nn ", " cc "},
           {{'b', BLANCO}, {'p', PIEL}, {'g', NIEBLA}, {'n', PIZARRA}, {'c', CARBON}});
  return l;
}

// The guard's uniform hanging in the suit cabinet: cap on the hook, jacket, trousers.
lienzo traje_colgado() {
  using namespace paleta;
  lienzo l(24, 48);
  l.linea_vertical(12, 0, 4, GRIS_CLARO);             // the hook
  l.punto(11, 0, GRIS_CLARO);
  l.linea(4, 8, 12, 4, GRIS_CLARO), l.linea(12, 4, 20, 8, GRIS_CLARO);  // the hanger
  lienzo ropa(24, 48);
  ropa.poligono({{4, 8}, {20, 8}, {22, 12}, {21, 30}, {3, 30}, {2, 12}}, MARINO);  // jacket
  ropa.rectangulo({2, 12, 5, 27}, NOCHE_CLARA), ropa.rectangulo({19, 12, 22, 27}, NOCHE_CLARA);  // sleeves
  ropa.poligono({{9, 8}, {15, 8}, {12, 14}}, AZUL_CLARO);                                        // the shirt
  ropa.linea_vertical(12, 14, 30, NOCHE_CLARA);
  for (int y = 16; y < 29; y += 4) ropa.punto(13, y, AMARILLO);  // buttons
  ropa.punto(7, 14, AMARILLO), ropa.punto(8, 14, AMARILLO);       // the badge
  ropa.rectangulo({3, 26, 21, 28}, NEGRO), ropa.punto(12, 26, AMARILLO), ropa.punto(12, 27, AMARILLO);  // belt
  ropa.rectangulo({5, 30, 11, 46}, NOCHE_CLARA), ropa.rectangulo({13, 30, 19, 46}, NOCHE_CLARA);       // trousers
  ropa.rectangulo({5, 30, 19, 33}, NOCHE_CLARA);
  ropa.linea_vertical(10, 31, 46, NOCHE), ropa.linea_vertical(18, 31, 46, NOCHE);
  // The cap hangs over the hook.
  ropa.rectangulo({8, 1, 17, 4}, MARINO), ropa.rectangulo({7, 4, 18, 5}, NEGRO), ropa.punto(12, 2, AMARILLO);
  ropa.perfila(CARBON);
  l.copia(ropa, 0, 0);
  return l;
}

}  // namespace

std::vector<recurso> recursos_personajes() {
  std::vector<recurso> v;
  for (const juego_de_figura& j : JUEGOS) anade_juego(v, j);
  v.push_back(hoja_exacta("einstein_lejos", {4, 10}, einstein_lejos));
  v.push_back(hoja_exacta("disfraz", {24, 48}, traje_colgado));
  for (recurso& r : recursos_soldados()) v.push_back(std::move(r));
  for (recurso& r : recursos_bichos()) v.push_back(std::move(r));
  return v;
}

}  // namespace genera
