// Curtains, dimming and screen transitions: the letterbox bars, the dimming overlay, the black
// wipe, the old-television switch-off and switch-on, and the theatre curtain between characters.
#pragma once

#include <SFML/Graphics/Color.hpp>
#include <SFML/Graphics/RectangleShape.hpp>
#include <SFML/Graphics/Sprite.hpp>
#include <SFML/Graphics/Texture.hpp>
#include <SFML/Graphics/VertexArray.hpp>
#include <SFML/System/Time.hpp>
#include <functional>

#include "motor/escena.hpp"

enum class id_jugador : int;

class cortina_superior;
class cortina_inferior;

namespace cortinas {
// Where every curtain and transition reads its time; by default a steady clock. Tests hand in
// their own, so that no animation depends on how fast the machine is.
extern std::function<sf::Time()> RELOJ_CORTINAS;

// The two letterbox bars, made once and left in the scene.
extern cortina_superior* superior;
extern cortina_inferior* inferior;
void creo();  // both bars into the scene: the top one at 10000, the bottom one at 9999

inline constexpr int CAPA_CORTINA = 20200;  // the wipe and the theatre curtain
inline constexpr int CAPA_ROTULO = 20098;   // the name sign once the curtain has opened
}  // namespace cortinas

// Seconds on RELOJ_CORTINAS since the last restart.
class reloj_cortina {
 public:
  reloj_cortina() { reinicia(); }
  void reinicia();
  float segundos() const;

 private:
  sf::Time inicio;
};

// A black band over the whole width: ALTO pixels from the top, or from the bottom.
class banda_negra : public dibujable {
 public:
  banda_negra(float y, float alto, const sf::Color& color);
  void dibuja() override;
  void run() override {}

 private:
  sf::VertexArray quad;
};

class cortina_superior : public banda_negra {
 public:
  static constexpr int ALTO = 10;
  static const sf::Color COLOR;
  cortina_superior();
};

// Behind the bottom bar.
class cortina_inferior : public banda_negra {
 public:
  static constexpr int ALTO = 25;
  static const sf::Color COLOR;
  cortina_inferior();
};

// The full-window overlay that dims the scene behind a message, a question or a menu.
class cortina_ventana : public dibujable {
 public:
  static const sf::Color COLOR_CORTINA;  // opaque black; the default overlay lets 200 of it through

  cortina_ventana();  // COLOR_CORTINA at alpha 200
  explicit cortina_ventana(const sf::Color& color);
  void dibuja() override;
  void run() override {}

 private:
  sf::RectangleShape forma;
};

// The black wipe across the screen in one second, from left to right.
class cortina_negra : public dibujable {
 public:
  static constexpr float DURACION = 1.f;
  static const sf::Color COLOR;

  cortina_negra();
  void inicio_animacion(bool cerrar);  // covering (true) or uncovering
  void dibuja() override;
  // Follows the clock; the pass past the end sets the final size and ends the wipe, so that
  // last frame is drawn too.
  void run() override;
  bool animando_aun() const { return animando; }

 private:
  sf::RectangleShape forma;
  reloj_cortina reloj;
  bool cerrando = true;
  bool animando = false;
};

// The black wipe, blocking. With con_escena the world keeps running under it; without it the
// world stands still and the blocked time does not count. Only its end or the window's close
// stops it: a pending exit request lets it finish.
namespace cortina {
void run(bool cerrar, bool con_escena);
void cierro(bool con_escena);
void abro(bool con_escena);
}  // namespace cortina

// The old-television switch-off and switch-on of a picture of the scene captured once at the
// start, blocking; false when the window was closed or an exit was requested.
namespace transicion_tv {
bool apaga();
bool enciende();
// One frame of phase x of the picture in foto, on the cleared window in the interface view.
void dibuja_fase(const sf::Sprite& foto, float x, bool encendiendo);
}  // namespace transicion_tv

// The theatre curtain between two characters. The caller keeps it for the change: cierra, then
// abre, then lets it go, which takes it out of the scene.
class telon_jugadores : public dibujable {
 public:
  telon_jugadores();
  ~telon_jugadores() override;
  telon_jugadores(const telon_jugadores&) = delete;
  telon_jugadores& operator=(const telon_jugadores&) = delete;

  // Into the scene over everything with its sound, then closed; false when the window was
  // closed or an exit was requested during it.
  bool cierra();
  // Opened with the character's name sign on top; once open, the sign stays a moment in the
  // scene and dissolves.
  void abre(id_jugador n);
  bool anima(bool abriendo);
  void dibuja() override;
  void run() override {}

  // Read by the drawing, and by whoever watches the curtain move.
  float tiempo = 0.f;  // the ripple's clock: seconds moving, plus 0.6 while opening
  int ancho = 0;       // each half: 0 open, 160 closed, up to 164 bulging
  bool muestra_rotulo = false;

 private:
  sf::VertexArray quads;
};

// The fabric, woven on the first closing and kept for the rest of the run.
const sf::Texture& textura_telon();
