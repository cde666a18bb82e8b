// The title projected out of the UFO brick by brick, and the credits with their mail link.
//
// The decisions (which pixels make which brick, the pen's path and times, what each pixel of
// the canvas shows, what the mail link does with an event) are plain functions of namespace
// animacion::titulo and animacion::correo, worked out without a window; proyeccion_titulo and
// the sequences only carry them out.
#pragma once

#include <SFML/Graphics/Color.hpp>
#include <SFML/Graphics/Image.hpp>
#include <SFML/Graphics/Rect.hpp>
#include <SFML/Graphics/Sprite.hpp>
#include <SFML/Graphics/Texture.hpp>
#include <SFML/System/Clock.hpp>
#include <SFML/System/Vector2.hpp>
#include <SFML/Window/Event.hpp>
#include <array>
#include <functional>
#include <optional>
#include <random>
#include <span>
#include <vector>

#include "motor/escena.hpp"
#include "secuencias/titulo_medidas.hpp"

class sprite_plus;

namespace animacion::titulo {

// The times of the title, in seconds from its start: the opening ray, the pen's run, and the
// fill of the last brick the pen reaches. Building ends when all three have gone by.
struct fase {
  const char* nombre;
  float segundos;
};
inline constexpr std::array<fase, 3> FASES{{{"rayo", 0.22f}, {"pluma", 0.62f}, {"relleno", 0.08f}}};
inline constexpr float RAYO = FASES[0].segundos;
inline constexpr float PLUMA = FASES[1].segundos;
inline constexpr float RELLENO = FASES[2].segundos;
inline constexpr float FIN_CONSTRUCCION = RAYO + PLUMA + RELLENO;
// Once built, a glint sweeps the title every PERIODO_DESTELLO seconds, taking BARRIDO_DESTELLO.
inline constexpr float PERIODO_DESTELLO = 1.44f;
inline constexpr float BARRIDO_DESTELLO = 0.54f;
// The credits fade in over this time.
inline constexpr float FUNDIDO_CREDITOS = 1.f;
// No pass of the title or the fade counts for more than this.
inline constexpr float PASO_MAXIMO = 0.05f;
// The canvas changes at most this many times a second while building.
inline constexpr int PASOS_POR_SEGUNDO = 40;

// The pen's walk starts from this picture point; a brick on nearly the same line as the pen
// (less than MISMA_LINEA apart in y) counts PENALIZACION_LINEA pixels farther.
inline const sf::Vector2f ORIGEN_PLUMA{29.f, 122.f};
inline constexpr float MISMA_LINEA = 4.f;
inline constexpr float PENALIZACION_LINEA = 12.f;
// The random factors of the walk are drawn from [FACTOR_MINIMO, FACTOR_MAXIMO).
inline constexpr float FACTOR_MINIMO = 0.55f;
inline constexpr float FACTOR_MAXIMO = 1.65f;

// Where the title and the credits stand on the screen, and the layer of both.
inline const sf::Vector2f POSICION_TITULO{160.f, 102.f};
inline constexpr float ESCALA_TITULO = 0.8f;
inline constexpr int CAPA = 20100;

// The only colours the building and the glint add to the picture.
inline const sf::Color BLANCO{255, 255, 255};
inline const sf::Color CIAN_CLARO{85, 255, 255};
inline const sf::Color CIAN_OSCURO{0, 170, 170};

struct ladrillo {
  sf::Rect<int> rect;    // in picture pixels
  sf::Vector2f ancla;    // the centre of its opaque pixel nearest to the rectangle's centre
  float inicio = 0.f;    // seconds after the pen starts at which the pen reaches it
};

// The bricks of a picture in grid order (row by row, left to right); a rectangle without an
// opaque pixel makes none.
std::vector<ladrillo> corta(const sf::Image& imagen);
// One random factor for each candidate the walk weighs.
using azar = std::function<float()>;
azar factores(std::mt19937& generador);
// The greedy walk from ORIGEN_PLUMA: each next brick is the one with the smallest score.
void ordena(std::vector<ladrillo>& ladrillos, const azar& factor);
// Each brick's time: its share of the path walked so far, the last one at PLUMA.
void pon_inicios(std::vector<ladrillo>& ladrillos);
// All three: the bricks in building order with their times.
std::vector<ladrillo> planifica(const sf::Image& imagen, const azar& factor);

// The pen at s seconds after it starts: its tip and the end of its trail. None without bricks.
struct pluma {
  sf::Vector2f punta;
  sf::Vector2f cola;
};
std::optional<pluma> pluma_en(std::span<const ladrillo> ladrillos, float s);
// The beam sound's loudness at pen progress f (0 to 1): it swells in and out.
float volumen_haz(float f);

// The building step quantised: the canvas changes only when this changes.
int paso_lienzo(float t);
// The canvas at s seconds after the pen starts: bricks not reached are left as they are,
// finished ones take the picture's colours, the others are a light cyan outline with a white
// patch growing from the anchor. The canvas has the picture's size.
void pinta_ladrillos(const sf::Image& imagen, sf::Image& lienzo, std::span<const ladrillo> ladrillos, float s);
// The glint's line position at this many seconds of its clock, on a picture of this size.
int posicion_destello(float segundos, sf::Vector2u tam);
// The whole canvas rewritten from the picture, with the glint's slanted band at pos.
void pinta_destello(const sf::Image& imagen, sf::Image& lienzo, int pos);

// The alpha of a fade from desde to hasta at progress u (0 to 1), eased, clamped to 0..255.
int alfa_fundido(int desde, int hasta, float u);

// Tests give the time step of each pass here instead of the clock.
extern std::function<float()> PASO_PRUEBA;
// The time step of one pass: RELOJ restarted (or the test's step), capped at PASO_MAXIMO.
float paso_acotado();
// One pass of the introduction's picture: the UFO's step, the camera on the view, the scene.
void pasada_inicio();

}  // namespace animacion::titulo

namespace animacion::correo {

// Whether a point in the credits picture's own pixels lies on the link.
bool en_enlace(sf::Vector2f punto, float ancho_imagen);
// The window pixel an event happened at, for the events that carry one.
std::optional<sf::Vector2i> punto_del_evento(const sf::Event& e);

// What the link does with one event, given whether the event's point hits it.
enum class cursor { igual, mano, normal };
struct respuesta {
  bool usado = false;  // the event was the link's
  cursor pon = cursor::igual;
  bool abre = false;   // open the mail message
};
respuesta atiende(const sf::Event& e, bool toca, bool& pulsado);

}  // namespace animacion::correo

// The title being built, drawn in the interface space: the canvas at the title's place, the
// opening ray from the projector, then the pen, then the glint once built.
class proyeccion_titulo : public dibujable {
 public:
  // The title's sprite gives the picture and its place; the projector is in interface
  // coordinates. Throws when the canvas texture cannot be made.
  proyeccion_titulo(const sf::Sprite& titulo, sf::Vector2<float> proyector);
  void actualiza(float t);
  void termina_construccion();
  void dibuja() override;
  void run() override {}

  // Read by tests.
  const std::vector<animacion::titulo::ladrillo>& get_ladrillos() const { return ladrillos; }
  const sf::Image& get_lienzo() const { return lienzo; }
  bool get_proyectando() const { return proyectando; }
  bool get_terminado() const { return terminado; }
  float get_apertura() const { return apertura; }

 private:
  void actualiza_destello();
  void dibuja_rayo();
  void dibuja_pluma();
  sf::Vector2f en_pantalla(sf::Vector2f punto_imagen) const;

  sf::Image imagen;
  sf::Image lienzo;
  sf::Texture textura;
  sf::Sprite sprite;
  sf::Vector2<float> proyector;
  sf::Vector2<float> punto_haz;
  sf::Vector2<float> cola_haz;
  std::vector<animacion::titulo::ladrillo> ladrillos;
  float apertura = 0.f;
  bool proyectando = false;
  int ultimo_paso = -1;
  bool terminado = false;
  sf::Clock reloj_destello;
  int ultima_posicion_destello = -100;
};

namespace animacion {

// The title built in the introduction, out of the UFO, in FIN_CONSTRUCCION seconds; true when
// it ran to its end. It stays in the scene as titulo_inicio for the introduction to remove.
bool muestra_titulo();
// The introduction's credits at the bottom of the screen, faded in; true when the fade
// finished. They stay in the scene as creditos_inicio for the introduction to remove.
bool muestra_creditos();
// A smoothstep fade of a sprite's alpha; false at once for no sprite or no time.
bool fundido_sprite_inicio(sprite_plus* s, int desde, int hasta, float segundos);
// Hands one window event to the mail link of the credits; true when the link used it.
bool procesa_clic_correo(const sf::Event& e, const sprite_plus* creditos, bool& pulsado);
// The same for the introduction's credits, with its pressed flag: what the shared wait asks.
bool clic_correo_inicio(const sf::Event& e);

}  // namespace animacion
