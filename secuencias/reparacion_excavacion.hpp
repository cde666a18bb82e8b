// The decisions and tables behind two longer sequences with moving props: einstein fitting a
// spare section into a broken pipe from the repair ladder, and melonia or pistacho shovelling
// the earth heap of the tunnel away while its picture wears down. Plain values, worked out
// without a window; the heap's wear keeps its picture in a texture of its own.
#pragma once

#include <SFML/Graphics/Image.hpp>
#include <SFML/Graphics/Texture.hpp>
#include <SFML/System/Vector2.hpp>
#include <array>
#include <cstddef>
#include <random>
#include <vector>

#include "motor/pasos.hpp"
#include "mundo/jugadores.hpp"

namespace animacion {

namespace reparacion {

// The ladder is picked up 12 px left of where it stands and set up on the floor line under
// the pipe; the carried ladder hangs 25 px above einstein's feet, never right of x 916.
inline constexpr float Y_SUELO = 1140.f;
sf::Vector2f punto_recogida(sf::Vector2f escalera);
sf::Vector2f punto_montaje(float x);
sf::Vector2f posicion_llevada(sf::Vector2f pie);

// The top of the climb, 44 px below the pipe's centre, and how far up that is.
float cima(sf::Vector2f centro_tubo);
float altura_subida(sf::Vector2f centro_tubo);

// The three phases on the ladder: up at 78 px/s, the fitting, down at 100 px/s.
enum class fase { subida, arreglo, bajada };
inline constexpr float VELOCIDAD_SUBIDA = 78.f, VELOCIDAD_BAJADA = 100.f;
inline constexpr int MS_ARREGLO = 750;
struct fase_escalera {
  fase cual;
  int ms;
};
std::array<fase_escalera, 3> fases(sf::Vector2f centro_tubo);

// On the ladder, p of the climb (or of the way down): one climbing column per 7 px climbed.
struct en_escalera {
  sf::Vector2f pie;
  int columna;
};
inline constexpr float PX_POR_CUADRO = 7.f;
en_escalera trepa(float x, float altura, float p, bool bajando, int columnas);

// The fitting at progress p: einstein's column, the section's place and whether it is still
// shown, and whether the pipe already shows repaired (from 56% on).
inline constexpr float P_ENCAJADO = 0.56f;
struct arreglo {
  int columna;
  bool tubo_visible;
  sf::Vector2f tubo;
  bool reparado;
};
arreglo arreglando(sf::Vector2f centro_tubo, float p);

}  // namespace reparacion

namespace excavacion {

// Three shovel strokes of 0.68 s; each falls at 0.42 of its cycle and throws the clods for
// 0.35 s. The shovelling sheet has 24 columns per cycle, one row per digger.
inline constexpr float CICLO = 0.68f;
inline constexpr int GOLPES = 3;
inline constexpr float FASE_GOLPE = 0.42f;
inline constexpr float VUELO = 0.35f;
inline constexpr int COLUMNAS = 24;
inline constexpr int ANCHO_FIGURA = 80, ALTO_FIGURA = 72;
inline const sf::Vector2f ORIGEN_FIGURA{27.f, 66.f};
inline constexpr std::array<pose, GOLPES> TABLA_PALADAS{{{0, 680}, {0, 680}, {0, 680}}};

// The row of the digger in the sheet: melonia 0, pistacho 1; einstein never digs (-1).
int fila_excavador(id_jugador quien);
int columna(float fase_ciclo);

// Where the clods fly from: beside the shovel, on the digger's side of the heap.
sf::Vector2f origen_restos(sf::Vector2f pie, float lado);

// What the dig shows t seconds in.
struct momento {
  bool completa;      // three cycles have run
  float fase;         // of the shovel's cycle, 0 to 1
  int columna;        // of the figure's row
  int golpes;         // strokes fallen so far
  float restos;       // how far the clods have flown, 0 to 3
  float retiro;       // how much of the heap is gone, 0 to 3
  bool monton_visible;
};
momento en(float t);

// The heap's erodible pixels, in the order they are taken away: row by row, every opaque one
// right of the dark-red rim (rows 31 to 50) but the two shovel rails at the foot; then each
// stage eats the next third from the top, around a focus that moves away from the digger.
inline constexpr float RUIDO_MAX = 5.f;
std::vector<sf::Vector2u> erosionables(const sf::Image& img);
std::vector<sf::Vector2u> orden_desgaste(const sf::Image& img, bool desde_la_izquierda, std::mt19937& azar);
// How many of n pixels are gone at r of 3 stages.
std::size_t retirados(std::size_t n, float r);

}  // namespace excavacion

// The heap's picture wearing away, pixel by pixel, in a random but natural order.
class desgaste_del_monton {
 public:
  desgaste_del_monton(const sf::Texture& monton, bool desde_la_izquierda);
  const sf::Texture& superficie() const { return textura; }
  void retiro(float r);  // r from 0 to 3

 private:
  sf::Image imagen;
  sf::Texture textura;
  std::vector<sf::Vector2u> pixeles;
  std::size_t quitados = 0;
};

}  // namespace animacion
