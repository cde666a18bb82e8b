// The two notice screens and the introduction: the night meadow, the UFO that flies in, its beam
// setting a tiny einstein down, and his walk out of sight. The decisions (what is drawn where at
// a given time, and when each sound plays) are plain functions in animacion::introduccion, so
// they can be worked out without a window; the drawables and the loops only carry them out.
#pragma once

#include <SFML/Graphics/Color.hpp>
#include <SFML/Graphics/Sprite.hpp>
#include <SFML/Graphics/Texture.hpp>
#include <SFML/Graphics/VertexArray.hpp>
#include <SFML/System/Time.hpp>
#include <SFML/System/Vector2.hpp>
#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "motor/escena.hpp"

class sprite_plus;

namespace animacion {

// The two uses of the beam: setting einstein down in the introduction, taking the three
// prisoners away in the ending.
enum class uso_haz : int { en_inicio = 0, en_final = 1 };

namespace introduccion {

// --- Times and places ----------------------------------------------------------------------------

inline constexpr float CIELO_S = 3.f;  // the meadow alone, before the UFO
inline const sf::Vector2f OVNI_SALIDA{1944.f, 131.f};
inline const sf::Vector2f OVNI_LLEGADA{1673.f, 48.f};
inline constexpr float VELOCIDAD_OVNI = 100.f;  // world pixels per second
inline constexpr float PERIODO_OVNI = 0.075f;   // seconds per frame of its lights
inline constexpr float HAZ_S = 2.32f;           // the whole beam
inline constexpr float DEJA_PASEANTE_S = 1.2f;  // into the beam, einstein stands on the ground
inline constexpr float PASEO_QUIETO_S = 1.67f;  // he stands before the first step
inline constexpr int PASOS_POR_S = 20;
inline constexpr int PASOS_PASEO = 72;  // then he is out of sight
inline constexpr float PASO_MAXIMO_S = 0.05f;
inline const sf::Vector2i PASEO_INICIO{1666, 150};  // the far figure's top-left when set down

// The steps of the introduction up to the walker's leave, each as long as it lasts: the beam
// counts only up to the set-down, since he walks while it fades.
struct tramo {
  const char* nombre;
  float segundos;
};
float duracion_vuelo();
float duracion_paseo();
const std::array<tramo, 4>& tramos();

// How each use of the beam is laid out and timed.
struct medidas_haz {
  float suelo_y;   // where the beam meets the ground
  int semiancho;   // half its width there
  float explosion; // the blast's instant into the beam
  int capa;        // one below the ones it sets down or takes away
};
// alto_paseante: the far figure's height, whose feet the introduction's beam reaches.
medidas_haz medidas(uso_haz uso, float alto_paseante);

// Whether an instant falls in the pass that took the time from antes to ahora.
bool cruza(float antes, float ahora, float instante);

// Where the UFO is t seconds into its flight, and whether it has arrived.
sf::Vector2f posicion_ovni(float t);
bool ovni_llegado(float t);

// --- The palette of the procedural pictures ------------------------------------------------------

inline const sf::Color BLANCO{255, 255, 255};
inline const sf::Color AMARILLO{255, 255, 85};
inline const sf::Color VERDE_CLARO{85, 255, 85};
inline const sf::Color VERDE_OSCURO{0, 170, 0};
inline const sf::Color CIAN_CLARO{85, 255, 255};
inline const sf::Color CIAN_OSCURO{0, 170, 170};
inline const sf::Color NARANJA{170, 85, 0};

struct pixel {
  sf::Vector2i p;
  sf::Color c;
  bool operator==(const pixel&) const = default;
};

// --- The sky over the meadow, in screen pixels from the camera's top-left corner ---------------

struct mata {
  int x, y, alto;
};
inline constexpr std::array<mata, 3> MATAS{{{23, 181, 6}, {62, 188, 4}, {294, 193, 6}}};
inline constexpr std::array<int, 5> ACORTA_BRIZNA{2, 0, 1, 0, 2};

struct pulso_estrella {
  float inicio, largo;
};
struct estrella {
  sf::Vector2i p;
  sf::Color c;
  float ciclo;
  std::array<pulso_estrella, 2> pulsos;
};
const std::array<estrella, 2>& estrellas();

inline constexpr float FUGAZ_DESDE_S = 1.25f, FUGAZ_DURA_S = 0.48f;

// sin(pi u) for u = (a - inicio) / largo strictly inside 0..1, else 0.
float pulso(float a, float inicio, float largo);
float intensidad(const estrella& e, float tiempo);
void hierba(std::vector<pixel>& v, float tiempo);
void estrella_fugaz(std::vector<pixel>& v, float tiempo);
void destello_estrella(std::vector<pixel>& v, sf::Vector2i p, float intensidad, sf::Color c);
// Every pixel of the sky at that time: grass, the shooting star, the twinkling stars.
std::vector<pixel> cielo(float tiempo);

// --- The beam's picture --------------------------------------------------------------------------

// The 4 x 4 ordered dither's threshold at a pixel, 0 to 0.9375.
float trama(int x, int y);

// The beam's own RGBA picture: column centro_x is under the UFO's centre, row 8 its underside
// and row alto + 8 the ground. Redrawn at most 20 times a second of beam time.
class lienzo_haz {
 public:
  lienzo_haz(sf::Vector2f ovni, float suelo_y, int semiancho);
  // Redraws for beam time t; false when t falls in the twentieth already drawn.
  bool actualiza(float t);
  sf::Color en(int x, int y) const;
  sf::Vector2f esquina() const;  // where the picture's top-left stands in the world

  int alto, semiancho, centro_x, ancho, alto_total;
  int ultimo_paso = -1;
  std::vector<std::uint8_t> pixeles;

 private:
  sf::Vector2f origen;
  void punto(int x, int y, sf::Color c);
  void ilumino_suelo(float tq, float destello);
  void dibujo_haz(float tq, float destello);
  void dibujo_emisor(float tq);
};

// --- The far walker ------------------------------------------------------------------------------

inline constexpr std::array<int, 8> DESPLAZA_PIERNA{-1, -1, 0, 1, 1, 1, 0, -1};

struct pierna {
  sf::IntRect cuadro;  // in the far figure's picture
  sf::Vector2i donde;  // in the world
};
struct paso_paseo {
  int k = 0;             // steps taken
  bool visible = true;   // false once he has gone
  sf::Vector2i donde;    // the figure's top-left
  bool entera = true;    // still standing: the whole picture
  int pisada = -1;       // the footstep this step belongs to, -1 before the first
  std::array<pierna, 2> piernas{};
};
// The walker s seconds after he was set down.
paso_paseo paseo(float s);
// The footstep to play when the index moves on from the last one played, and which foot.
bool pisada_nueva(int ultima, int ahora);
inline bool pisada_alterna(int indice) { return indice % 2 == 1; }

// --- The whole introduction at a glance ----------------------------------------------------------

enum class fase { cielo, vuelo, haz, paseo, fuera };
struct momento {
  fase en = fase::cielo;
  bool hay_ovni = false;
  sf::Vector2f ovni;
  float t_haz = -1.f;            // into the beam, -1 outside it
  bool explosion_sonada = false; // the blast has played
  bool hay_paseante = false;
  paso_paseo paseante;
};
// What the introduction shows T seconds after the sky appeared, on an even clock.
momento instante(float T);

}  // namespace introduccion

// --- The drawables -------------------------------------------------------------------------------

// The animated sky, fixed on the screen whatever the camera does.
class cielo_animado : public dibujable {
 public:
  cielo_animado();
  void dibuja() override;
  void run() override {}

  sf::Time reloj;  // the introduction's clock when it was made
  float tiempo = 0.f;
  sf::Vector2f esquina;
  sf::VertexArray vertices;
};

class haz_ovni : public dibujable {
 public:
  haz_ovni(sf::Vector2f ovni, float suelo_y, int semiancho);
  void actualiza(float t);
  void dibuja() override;
  void run() override {}

  introduccion::lienzo_haz lienzo;
  sf::Texture textura;
  sf::Sprite sprite;
};

class paseo_einstein_inicio : public dibujable {
 public:
  paseo_einstein_inicio();
  void dibuja() override;
  void run() override {}

  sf::Time reloj;
  int ultimo_paso = -1;  // the last footstep played
  sf::Sprite sprite;
};

// --- The steps --------------------------------------------------------------------------------

// The introduction's clock: the time now. Tests put their own.
extern std::function<sf::Time()> RELOJ_INICIO;

bool prepara_inicio();
void limpia_inicio();
bool muestra_cielo_inicio();
bool llega_ovni();
bool emite_haz_de_luz(sprite_plus& ovni, uso_haz uso);
void dibuja_inicio();
void actualiza_ovni_inicio();

inline constexpr int CAPA_CIELO = 1;
inline constexpr int CAPA_OVNI_INICIO = 20100;
inline constexpr int CAPA_PASEANTE = 1172;

}  // namespace animacion
