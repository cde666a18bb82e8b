// What every scripted sequence shares: the test that lets it go on, the easing curves, pose
// tables and their runners, and the restore that runs on every way out.
//
// Each pass of a loop is: test (sigue), the sequence's own step, one draw, a sleep. Timing is
// by clocks only, so a sequence lasts the same on any machine.
#pragma once

#include <SFML/System/Time.hpp>
#include <SFML/System/Vector2.hpp>
#include <cstddef>
#include <functional>
#include <iterator>
#include <vector>

class dibujable;
namespace sf {
class Sprite;
}

namespace animacion {

// x clamped to 0..1; the smoothstep of that; the ease-out 1 - (1 - t)^3 of that.
float unidad(float x);
float suave(float x);
float despega(float x);

// One row of a pose table: a sheet column shown for ms milliseconds, and, in the tables that
// move the figure, its offset from where it stood when the sequence began.
struct pose {
  int frame = 0;
  int ms = 0;
  int dx = 0;
  int dy = 0;
};

namespace pasos {

// Where the runners read the time: by default a steady clock. Tests hand in their own, so
// that what a sequence shows does not depend on how fast the machine is.
extern std::function<sf::Time()> RELOJ_PASOS;

// The continuation test: drains the window's events; the sequence goes on only while the
// window is open and no exit is pending.
bool sigue();

// How each pass draws and sleeps: by default the plain scene and 8 ms.
struct pasada {
  std::function<void()> dibuja;  // empty: ESCENA.dibuja()
  int espera_ms = 8;             // 0: no sleep
  // Each pose is drawn at least once, even when its time has already gone by.
  bool dibuja_cada_pose = false;

  // The scene with the flashlight centred on a world point asked for on every pass.
  static pasada con_luz(std::function<sf::Vector2f()> punto, int espera_ms = 8);

  void dibuja_escena() const;
  void duerme() const;
};

// The sum of a table's times.
template <class Tabla>
constexpr int total_ms(const Tabla& tabla) {
  int total = 0;
  for (const auto& fila : tabla) total += fila.ms;
  return total;
}

// The table runners' core: n poses, pose i lasting ms(i); pon(i) shows it. una_linea: one
// clock for the whole table (deadlines are running sums), else a fresh clock per pose.
bool recorre(std::size_t n, const std::function<int(std::size_t)>& ms,
             const std::function<void(std::size_t)>& pon, const pasada& p, bool una_linea);

// For each row: test; pon(i, row) sets the frame and plays the pose's effects; then passes of
// test, draw and sleep until the row's time, on a clock of its own. False when cut short.
template <class Tabla, class Pon>
bool recorre_poses(const Tabla& tabla, Pon&& pon, const pasada& p = {}) {
  return recorre(
      std::size(tabla), [&](std::size_t i) { return tabla[i].ms; }, [&](std::size_t i) { pon(i, tabla[i]); }, p,
      false);
}

// The same on one timeline, so the lateness of a pass does not add up.
template <class Tabla, class Pon>
bool recorre_poses_en_linea(const Tabla& tabla, Pon&& pon, const pasada& p = {}) {
  return recorre(
      std::size(tabla), [&](std::size_t i) { return tabla[i].ms; }, [&](std::size_t i) { pon(i, tabla[i]); }, p,
      true);
}

// ms milliseconds of passes: test, paso(unidad(elapsed / ms)), draw; true once the progress
// has reached 1 (drawn there), false when cut short.
bool progreso(int ms, const std::function<void(float)>& paso, const pasada& p = {});

// Passes of test, paso, draw and sleep until hecho holds (tested before each pass); false
// when cut short first.
bool hasta(const std::function<bool()>& hecho, const std::function<void()>& paso, const pasada& p = {});

// What a sequence changed, put back on destruction, last change first.
class restauracion {
 public:
  restauracion() = default;
  restauracion(const restauracion&) = delete;
  restauracion& operator=(const restauracion&) = delete;
  ~restauracion();

  void guarda(sf::Sprite& s);            // assigned back as it is now
  void oculta(dibujable& d);             // hidden now; its visible flag given back
  void inserta(dibujable& d, int capa);  // a local drawable, in the scene now; taken out with elimina
  // A character's sprite hidden and a local drawable shown in its place.
  void sustituye(dibujable& oculto, dibujable& local, int capa);
  void al_salir(std::function<void()> f);

 protected:
  void deshace();

 private:
  std::vector<std::function<void()>> pendientes;
};

// A sequence's end: the restore, then RELOJ restarted and DELTA_TIME 0, so the blocked time
// does not count as one long frame in the main loop.
class fin_secuencia : public restauracion {
 public:
  ~fin_secuencia();
};

}  // namespace pasos
}  // namespace animacion
