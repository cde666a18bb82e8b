// The decisions and tables behind the deaths, in plain values so they can be worked out
// without a window: the burst of melonia or pistacho with the fly or the rat that did it and
// the drops on the screen, einstein's skull, the joke game-over and the fall down the well.
// The sequences in muertes.hpp play what these say.
#pragma once

#include <SFML/Graphics/Rect.hpp>
#include <SFML/System/Vector2.hpp>
#include <array>
#include <cstddef>
#include <optional>

#include "motor/pasos.hpp"
#include "mundo/jugadores.hpp"

namespace animacion::muertes {

// ---- The burst ----------------------------------------------------------------------------

// pistacho's frames of the burst sheet; melonia's lead-in (the first eight poses) is eight
// frames further on, the burst itself (16 to 20) is shared, and -1 is the character gone.
inline constexpr std::array<pose, 14> TABLA_ESTALLIDO{{{0, 130}, {1, 80}, {2, 150}, {3, 80}, {4, 170},
                                                      {5, 80}, {6, 90}, {7, 300}, {16, 60}, {17, 80},
                                                      {18, 90}, {19, 100}, {20, 100}, {-1, 1320}}};
inline constexpr std::size_t POSES_PREVIAS = 8;  // the lead-in; the burst comes at its end
inline constexpr int CUADROS_PREVIOS = 8;        // melonia's lead-in starts this far on
inline constexpr float INSTANTE_ESTALLIDO = [] {
  int ms = 0;
  for (std::size_t i = 0; i < POSES_PREVIAS; ++i) ms += TABLA_ESTALLIDO[i].ms;
  return float(ms) / 1000.f;
}();
inline constexpr float DURACION_ESTALLIDO = float(pasos::total_ms(TABLA_ESTALLIDO)) / 1000.f;

inline constexpr int ANCHO_ESTALLIDO = 96, ALTO_ESTALLIDO = 76, COLUMNAS_ESTALLIDO = 7;
inline const sf::Vector2f ORIGEN_ESTALLIDO{48.f, 72.f};  // on the character's feet
inline const sf::Vector2f SALPICA_SOBRE_EL_PIE{0.f, -32.f};  // where the drops fly from

// The pose on show t seconds in, on one timeline; the last one from its start on.
std::size_t pose_estallido(float t);
// The sheet frame of a pose for the victim; none once the character has vanished.
std::optional<int> cuadro_estallido(std::size_t pose, id_jugador quien);
// Its rectangle in the sheet; an empty one for none.
sf::IntRect rectangulo_estallido(std::optional<int> cuadro);

// ---- The drops on the screen ----

struct gota {
  float x, y;     // where it lands on the screen
  float escala;   // uniform
  float retraso;  // seconds after the burst it sets off
};
inline constexpr std::array<gota, 6> GOTAS{{{49, 39, 1.35f, 0.f},
                                            {250, 53, 1.15f, .04f},
                                            {115, 138, .85f, .08f},
                                            {285, 155, 1.5f, .10f},
                                            {177, 24, .65f, .12f},
                                            {23, 164, .8f, .15f}}};
inline constexpr float VUELO_GOTA = .16f;           // from the burst point to its spot
inline constexpr float PERIODO_GOTA = .065f;        // one frame of running down
inline constexpr int CUADROS_VUELO = 3;             // 0 to 2: flying
inline constexpr int CUADROS_VARIANTE = 22;         // a splat and its run, three variants
inline constexpr int ULTIMO_CUADRO_GOTA = CUADROS_VUELO + CUADROS_VARIANTE - 1;
inline constexpr int ANCHO_GOTA = 48, ALTO_GOTA = 84, COLUMNAS_GOTA = 23;
inline const sf::Vector2f ORIGEN_GOTA{24.f, 20.f};

struct pose_gota {
  int cuadro;
  sf::Vector2f posicion;  // whole pixels of the interface
  float escala;
};
// Drop i, tiempo seconds after the burst, all drops setting off from origen; none before it
// sets off.
std::optional<pose_gota> gota_en(std::size_t i, float tiempo, sf::Vector2f origen);
sf::IntRect rectangulo_gota(int cuadro);

// ---- The fly ----

// +1 when the fly is left of the character (or level with it), else -1: the burst picture's
// x scale and the side the fly buzzes on.
float lado_de(float x_criatura, float x_personaje);
inline constexpr int ANCHO_MOSCA = 12, CUADROS_MOSCA = 4;
inline constexpr float ALETEOS_POR_SEGUNDO = 14.f;
inline constexpr float LLEGA_MOSCA = .15f;   // from its place to the character's head
inline constexpr float SE_APARTA = .24f;     // backing off after the burst
struct pose_mosca {
  sf::Vector2f posicion;  // whole pixels
  sf::IntRect cuadro;
};
// The fly that started at f0, t seconds into the death of a character standing at c.
pose_mosca mosca_en(float t, sf::Vector2f f0, sf::Vector2f c, float lado);

// ---- The rat ----

inline constexpr float INSTANTE_MORDISCO = .09f;
inline constexpr float SALTO_RATA = .09f, RETROCESO_DESDE = .16f, RETROCESO = .2f, HUIDA = .31f;
inline constexpr int ANCHO_RATA = 30, ALTO_RATA = 12;
inline const sf::Vector2f ORIGEN_RATA{15.f, 12.f};  // bottom centre of its frame
struct plan_rata {
  float lado;       // +1 it comes from the left
  float aterriza;   // the x it leaps to, 12 px short of the character
  bool ida_a_la_derecha;  // the walk-right picture on the way there, walk-left coming back
};
plan_rata planifica_rata(sf::Vector2f pie_rata, sf::Vector2f personaje);
struct pose_rata {
  sf::Vector2f posicion;  // of its bottom centre, whole pixels
  sf::Vector2f escala;
  float rotacion;  // degrees
  sf::IntRect cuadro;
  bool de_vuelta;  // the return picture
};
pose_rata rata_en(float t, sf::Vector2f pie_rata, const plan_rata& p);

// ---- einstein's skull ----

inline constexpr float PERIODO_CALAVERA = .1f;
// Whether the skull is done after pasadas passes, t seconds in: its picture played once, or
// one period per frame gone by (a picture of one frame never "ends"); never before one pass.
bool calavera_acabada(bool animacion_terminada, float t, int cuadros, int pasadas);

// ---- The joke game-over ----

struct tiempos_broma {
  float periodo_temblor;  // the notice shakes every so often
  float fin_temblor;
  float aparece_sello;
  float aterriza_sello;
  float bote_desde, bote_hasta;  // the stamp 1 px higher
  float fin;
};
inline constexpr tiempos_broma BROMA{.05f, 2.f, 2.12f, 2.33f, 2.37f, 2.43f, 3.93f};
inline const sf::Vector2f AVISO_BROMA{160.f, 100.f};  // the notice, centred on the screen
inline const sf::Vector2f SELLO_BROMA = AVISO_BROMA + sf::Vector2f(88.f, 60.f);
inline constexpr float CAIDA_SELLO = 178.f, DESLIZ_SELLO = 22.f;
inline constexpr int TEMBLOR = 2;  // pixels either way

// It shows once per game, and not when the window closed or an exit is pending.
bool muestra_broma(bool ya_mostrada, bool ventana_abierta, bool salida_solicitada);
// A shake of the notice from a draw of the C generator: -2 to 2.
int temblor(int aleatorio);
struct pose_sello {
  bool visible;
  sf::Vector2f posicion;
  bool golpe;  // landed: the thud, once
};
pose_sello sello_en(float t);

// ---- The fall down the well ----

inline const sf::Vector2f FONDO_POZO{1120.f, 971.f};
inline constexpr float GRAVEDAD_POZO = 650.f;  // px/s²
struct tiempos_caida {
  float sobresalto;         // startled
  float agita, deja_agitar;  // flailing, at some frames a second
  float aletea_por_segundo;
  float en_el_aire;  // then it falls
  float tras_aterrizar;
};
inline constexpr tiempos_caida CAIDA{.1f, .23f, .8f, 13.f, 1.02f, .75f};
inline constexpr std::array<float, 5> ACORDEON{.055f, .11f, .29f, .38f, .52f};  // after landing
inline constexpr int CUADRO_SOBRESALTO = 1, PRIMER_ALETEO = 2, ALETEOS = 4, PRIMER_ACORDEON = 6;
inline constexpr int LADO_CAIDA = 72;
inline const sf::Vector2f ORIGEN_CAIDA{36.f, 64.f};
inline constexpr float BULTO_CAIDA = 4.f;      // sideways, at mid-fall
inline constexpr float MEDIO_MURCIELAGO = 7.f;  // the bat's middle from its x

struct plan_caida {
  int fila;
  float lado;  // +1 the bat came from the left
  sf::Vector2f inicio;
  float altura;      // of the fall, 0 at or below the bottom
  float aterrizaje;  // seconds in
  float fin;
};
plan_caida planifica_caida(sf::Vector2f inicio, float x_murcielago, id_jugador quien, bool disfrazado);
int cuadro_acordeon(float desde_aterrizaje);
struct pose_caida {
  int cuadro;
  sf::Vector2f posicion;  // whole pixels
  bool aterrizado;
};
pose_caida caida_en(float t, const plan_caida& p);
sf::IntRect rectangulo_caida(int cuadro, int fila);
// Where the character stands once the fall is over: the bottom when it landed, else where
// it was struck.
sf::Vector2f final_caida(const plan_caida& p, bool aterrizado);

}  // namespace animacion::muertes
