#include "mundo/criaturas.hpp"

#include "motor/raton.hpp"

rata* ratas::rata_pasadizo = nullptr;

void rata::patrulla() {}
void rata::check_choca_jugador() {}
void rata::restauro_estado(sf::Vector2f, bool) {}
void murcielagos::creo() {}
void ratas::creo() {}
void moscas::creo() {}

sf::Sprite moscas::pose_matamoscas(const sf::Sprite& matamoscas) {
  sf::Sprite copia = matamoscas;
  copia.setPosition(raton::coordenadas());
  return copia;
}
