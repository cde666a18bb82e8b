#include "motor/cronometro.hpp"

#include <algorithm>
#include <cmath>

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

sf::Time cronometro::calculo() const { return tiempo_transcurrido(); }

sf::Time cronometro::tiempo_transcurrido() const {
  return pausado ? acumulado : acumulado + reloj.getElapsedTime();
}

void cronometro::set_tiempo_inicial(float segundos) {
  const float s = std::isfinite(segundos) ? std::clamp(segundos, 0.f, MAXIMO_SEGUNDOS) : 0.f;
  acumulado = sf::microseconds(sf::Int64(double(s) * 1e6));
  reloj.restart();
}
