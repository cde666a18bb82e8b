// The game clock in the bottom bar.
#pragma once

#include <SFML/System/Clock.hpp>
#include <SFML/System/Time.hpp>

// Stand-in: keeps the running and paused time; it is not drawn yet.
class cronometro {
 public:
  void inicio();
  void pauso();
  void continuo();
  bool esta_en_pausa() const { return pausado; }
  void reset();
  void paro();
  void run() {}
  sf::Time calculo() const;
  sf::Time tiempo_transcurrido() const;
  // A saved game's time: negative or not finite counts as 0, and no more than the clock
  // shows (99999:59:59). Paused or running as before.
  void set_tiempo_inicial(float segundos);
  static constexpr float MAXIMO_SEGUNDOS = 359999999.f;

 private:
  sf::Clock reloj;
  sf::Time acumulado;
  bool pausado = true;
};

namespace crono_juego {
extern cronometro crono;
void creo();  // stand-in: nothing in the bar yet
}
