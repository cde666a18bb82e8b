// The action sheets' shared pieces: the figure placed in a frame with its hands on given
// points, the rows of the sheets drawn once per character, and the painters of each sheet
// (one function per sheet, each a table of poses).
#pragma once

#include <optional>

#include "herramientas/genera/comun/figuras.hpp"
#include "herramientas/genera/personajes/hojas.hpp"

namespace genera::acciones {

using figuras::lado;
using figuras::personaje;
using figuras::postura;
// A pixel point usable in constant tables (SFML's vectors are not constexpr in 2.5).
struct punto {
  int x = 0, y = 0;
  constexpr punto() = default;
  constexpr punto(int x_, int y_) : x(x_), y(y_) {}
  punto(sf::Vector2i v) : x(v.x), y(v.y) {}
  operator sf::Vector2i() const { return {x, y}; }
};

// Row order of the sheets drawn for every character.
inline constexpr personaje FILAS[4] = {personaje::einstein, personaje::disfrazado, personaje::melonia,
                                       personaje::pistacho};

// The figure with its feet at `pie` and, when given, its hands on those points (as near as
// the arms reach); answers where the near hand ended up, to put a prop in it.
punto figura(lienzo& l, punto pie, personaje p, postura po, std::optional<punto> mano_cerca = {},
            std::optional<punto> mano_lejos = {});

// A pose facing `m` with the front foot `paso` pixels forward, leaning and crouching.
postura pose(lado m, int paso = 0, int inclina = 0, int baja = 0);

// Sheets of people at small actions (acciones_manos.cpp).
void recogen_objeto(lienzo& l, int columna, int fila);
void dejan_sardinas(lienzo& l, int columna, int fila);
void guarda_armario(lienzo& l, int columna, int fila);
void entrega_objeto(lienzo& l, int columna, int fila);
void verja_intercambio(lienzo& l, int columna, int fila);
void insertan_moneda(lienzo& l, int columna, int fila);
void pulsan_mando(lienzo& l, int columna, int fila);
void paga_agua(lienzo& l, int columna, int fila);
void telefono(lienzo& l, int columna, int fila);
void gira_llave(lienzo& l, int columna, int fila);
void abre_jaula(lienzo& l, int columna, int fila);
void tirador(lienzo& l, int columna, int fila);
void abren_acceso(lienzo& l, int columna, int fila);
void sacan_cordones(lienzo& l, int columna, int fila);
void mueve_piedra(lienzo& l, int columna, int fila);
void rompen_espejo(lienzo& l, int columna, int fila);
void cambia_disfraz(lienzo& l, int columna, int fila);
void pinchazo_cactus(lienzo& l, int columna, int fila);
void mirada_ovni(lienzo& l, int columna, int fila);
void espejo_reja(lienzo& l, int columna, int fila);
void soldado_bebe(lienzo& l, int columna, int fila);
void soldado_recibe(lienzo& l, int columna, int fila);

// Sheets of whole-body actions (acciones_cuerpo.cpp).
void excavan(lienzo& l, int columna, int fila);
void caida_pozo(lienzo& l, int columna, int fila);
void estallan(lienzo& l, int columna, int fila);
void salpicadura(lienzo& l, int columna, int fila);

// The full-window close-ups (primeros_planos.cpp).
lienzo biberon_examen();
lienzo lupa_examen();
void nudos(lienzo& l, int columna, int fila);
lienzo coloco_pilas();
void apertura_sardinas(lienzo& l, int columna, int fila);

}  // namespace genera::acciones
