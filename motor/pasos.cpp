/*
 * Runs scripted sequences as blocking loops that read events, draw the scene and sleep until a
 * clock or a condition ends them. The runners call sigue before each step and return false once it
 * fails, so a close or an exit request cuts the sequence short. Changes to sprites and to the
 * scene are queued as undo functions, run backwards when the owning object is destroyed.
 */
#include "motor/pasos.hpp"

#include <SFML/Graphics/Sprite.hpp>
#include <SFML/System/Clock.hpp>
#include <SFML/System/Sleep.hpp>
#include <algorithm>

#include "motor/escena.hpp"
#include "motor/globales.hpp"
#include "motor/video.hpp"
#include "motor/espera.hpp"

namespace animacion {

float unidad(float x) { return std::clamp(x, 0.f, 1.f); }

// At x = 0.25 this gives 0.0625 * 2.5 = 0.15625; the slope is zero at both ends, so motion starts
// and stops softly.
float suave(float x) {
  const float t = unidad(x);
  return t * t * (3.f - 2.f * t);
}

float despega(float x) {
  const float u = 1.f - unidad(x);
  return 1.f - u * u * u;
}

namespace pasos {

std::function<sf::Time()> RELOJ_PASOS = [] {
  // Starts at the first call, not at program start; the runners use only differences between
  // readings.
  static const sf::Clock desde_el_inicio;
  return desde_el_inicio.getElapsedTime();
};

bool sigue() { return procesa_eventos() && sigue_abierta(); }

pasada pasada::con_luz(std::function<sf::Vector2f()> punto, int espera_ms) {
  pasada p;
  p.dibuja = [punto = std::move(punto)] { ESCENA.dibuja(punto()); };
  p.espera_ms = espera_ms;
  return p;
}

void pasada::dibuja_escena() const {
  if (dibuja)
    dibuja();
  else
    ESCENA.dibuja();
}

void pasada::duerme() const {
  if (espera_ms > 0) sf::sleep(sf::milliseconds(espera_ms));
}

namespace {

// A clock read from RELOJ_PASOS.
class reloj_pasos {
 public:
  sf::Time transcurrido() const { return RELOJ_PASOS() - inicio; }
  void reinicia() { inicio = RELOJ_PASOS(); }

 private:
  sf::Time inicio = RELOJ_PASOS();
};

// Passes of test, draw and sleep until the clock reaches the limit.
bool espera_hasta(const reloj_pasos& reloj, sf::Time limite, const pasada& p) {
  // Without this flag, a pose of 0 ms or one whose deadline has passed is set but not drawn.
  bool primera = p.dibuja_cada_pose;
  while (primera || reloj.transcurrido() < limite) {
    primera = false;
    if (!sigue()) return false;
    p.dibuja_escena();
    p.duerme();
  }
  return true;
}

}  // namespace

bool recorre(std::size_t n, const std::function<int(std::size_t)>& ms,
             const std::function<void(std::size_t)>& pon, const pasada& p, bool una_linea) {
  reloj_pasos reloj;
  sf::Time limite;
  for (std::size_t i = 0; i < n; ++i) {
    if (!sigue()) return false;
    pon(i);
    if (una_linea) {
      // Two poses of 100 ms have deadlines 100 and 200: if the first ends at 108, the second gets
      // 92. On a fresh clock it would get its full 100.
      limite += sf::milliseconds(ms(i));
    } else {
      reloj.reinicia();
      limite = sf::milliseconds(ms(i));
    }
    if (!espera_hasta(reloj, limite, p)) return false;
  }
  return true;
}

bool progreso(int ms, const std::function<void(float)>& paso, const pasada& p) {
  const reloj_pasos reloj;
  while (true) {
    if (!sigue()) return false;
    // No time at all is already the end.
    const float t = ms > 0 ? unidad(reloj.transcurrido().asSeconds() * 1000.f / float(ms)) : 1.f;
    paso(t);
    p.dibuja_escena();
    if (t >= 1.f) return true;
    p.duerme();
  }
}

bool hasta(const std::function<bool()>& hecho, const std::function<void()>& paso, const pasada& p) {
  while (!hecho()) {
    if (!sigue()) return false;
    paso();
    p.dibuja_escena();
    p.duerme();
  }
  return true;
}

restauracion::~restauracion() { deshace(); }

void restauracion::deshace() {
  while (!pendientes.empty()) {
    // Taken off the list before it runs, so no restore runs twice.
    const auto f = std::move(pendientes.back());
    pendientes.pop_back();
    f();
  }
}

void restauracion::guarda(sf::Sprite& s) {
  // Holds a reference to the sprite, which must outlive this object.
  pendientes.push_back([&s, copia = s] { s = copia; });
}

void restauracion::oculta(dibujable& d) {
  pendientes.push_back([&d, antes = d.visible] { d.visible = antes; });
  d.visible = false;
}

void restauracion::inserta(dibujable& d, int capa) {
  pendientes.push_back([&d] { ESCENA.elimina(&d); });
  ESCENA.inserta(&d, capa);
}

void restauracion::sustituye(dibujable& oculto, dibujable& local, int capa) {
  oculta(oculto);
  inserta(local, capa);
}

void restauracion::al_salir(std::function<void()> f) { pendientes.push_back(std::move(f)); }

// The restore runs before the clock restarts, so its own time is not counted; the base destructor
// then finds the list empty.
fin_secuencia::~fin_secuencia() {
  deshace();
  RELOJ.restart();
  DELTA_TIME = 0.f;
}

}  // namespace pasos
}  // namespace animacion
