// What the tests of the creatures' kills share: a character placed so that it touches a
// creature, everything left pending as a click would leave it, and the check that a kill
// left nothing pending.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "motor/sprite.hpp"
#include "mundo/jugadores.hpp"
#include "mundo/puertas.hpp"
#include "ventana_comun.hpp"

// The character under control in view v with its feet placed so that its picture touches the
// creature's; the creature's picture already where this frame shows it.
inline jugador& tocando(id_jugador id, id_vista v, const sprite_plus& criatura) {
  const sf::Vector2f centro = punto_opaco(criatura.sprite);
  jugador& j = controla(id, v, centro);
  for (float dy = 0.f; dy <= 54.f; dy += 1.f)
    for (float dx = -12.f; dx <= 12.f; dx += 1.f) {
      j.sprite->set_posicion(centro + sf::Vector2f(dx, dy));
      if (j.sprite->choca(&criatura)) return j;
    }
  ADD_FAILURE() << "no place of the character touches the creature";
  return j;
}
// Every door armed and a walk under way, as a click would have left them.
inline void todo_pendiente(jugador& j) {
  for (auto& [id, p] : puertas::map_puertas) p->cruzando = true;
  j.sprite->muevo(j.sprite->get_posicion() + sf::Vector2f(40.f, 0.f));
}
inline void nada_pendiente(const jugador& j, const std::string& caso) {
  EXPECT_FALSE(j.sprite->moviendo_a_xy) << caso;
  for (const auto& [id, p] : puertas::map_puertas) EXPECT_FALSE(p->cruzando) << caso << ": door " << int(id);
}
