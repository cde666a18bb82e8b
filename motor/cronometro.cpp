#include "motor/cronometro.hpp"

cronometro crono_juego::crono;

void crono_juego::creo() {}

void cronometro::inicio() {
  reset();
  continuo();
}

void cronometro::pauso() {
  if (pausado) return;
  acumulado += reloj.getElapsedTime();
  pausado = true;
}

void cronometro::continuo() {
  if (!pausado) return;
  reloj.restart();
  pausado = false;
}

void cronometro::reset() {
  acumulado = sf::Time::Zero;
  reloj.restart();
}

void cronometro::paro() { pauso(); }

sf::Time cronometro::calculo() const {
  return pausado ? acumulado : acumulado + reloj.getElapsedTime();
}
