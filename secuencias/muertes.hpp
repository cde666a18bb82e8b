// The deaths the creatures deal: melonia and pistacho burst, einstein gets a skull, a bat
// knocks anyone down the well; then the joke game-over, once per game. Each plays what
// muertes_plan.hpp decides and puts back everything it changed on every way out.
#pragma once

#include <SFML/Graphics/Sprite.hpp>
#include <SFML/System/Time.hpp>
#include <SFML/System/Vector2.hpp>
#include <functional>

#include "motor/escena.hpp"

class jugador;
class rata;
class sprite_plus;
class murcielago;

namespace animacion {

void muerte();  // einstein's skull in the middle of the screen
// The burst, with the fly buzzing at the character's head; the fly ends where it was.
void muerte_por_mosca(jugador& j, sprite_plus& mosca);
// The burst after the rat's bite; ends with the rat patrolling again from where it fled to.
void muerte_por_rata(jugador& j, rata& r);
// The character turns into the burst picture facing lado (+1 or -1); mueve(t, t - burst) on
// every pass, t seconds since it began; cierra once, after the last pose or a cut, with the
// character still gone and the drops still on the screen.
void estalla_personaje(jugador& j, float lado, const std::function<void(float, float)>& mueve,
                       const std::function<void()>& cierra);
// A notice shakes, then a stamp drops on it: it was a joke. Once per game.
void broma_game_over();
// The active character knocked down the well by that bat: it hangs, falls, lands like an
// accordion and stays standing at the bottom; then the joke game-over. Cut before it landed,
// it stands where it was struck.
void cae(murcielago& m);

// The creatures play these from now on.
void registro_muertes();

// The drops of a burst flying at the screen and running down it; an interface element.
class salpicadura_en_pantalla : public dibujable {
 public:
  salpicadura_en_pantalla();
  void dibuja() override;
  void run() override {}

  sf::Vector2f origen;   // the burst point, in interface coordinates
  float tiempo = -1.f;   // seconds since the burst; negative before it
};

namespace muertes {

// The deaths' clock: the time now, from any fixed start. Empty: real time; tests step it.
extern std::function<sf::Time()> RELOJ_MUERTES;

// A sequence's time on that clock: seconds since it began, and each pass's step.
class cronometro_muerte {
 public:
  cronometro_muerte();
  float segundos() const;
  // The seconds since the last step (or the start); RELOJ restarts with it.
  float paso();

 private:
  sf::Time inicio, ultimo;
};

}  // namespace muertes
}  // namespace animacion
