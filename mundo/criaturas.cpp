#include "mundo/criaturas.hpp"

#include <cmath>
#include <vector>

#include "motor/escena.hpp"
#include "motor/raton.hpp"
#include "motor/sprite.hpp"
#include "mundo/articulos.hpp"
#include "mundo/inicio.hpp"

rata* ratas::rata_pasadizo = nullptr;
std::array<mosca*, moscas::NUMERO_MOSCAS> moscas::array_moscas{};

namespace {

const sf::Vector2f POS_MOSCAS[moscas::NUMERO_MOSCAS] = {
    {1302, 708}, {1332, 716}, {1344, 740}, {1338, 691}, {1374, 671}};

// The dead rat lies this much below where the living one stood.
const sf::Vector2f BAJO_LA_RATA{0.f, 6.f};

}  // namespace

void rata::patrulla() {}
void rata::check_choca_jugador() {}

void rata::restauro_estado(sf::Vector2f p, bool muerta) {
  posicion = p;
  visible = !muerta;
  articulo* muerto = articulos::busca(id_articulo::rata_muerta);
  if (muerto == nullptr) return;
  ESCENA.elimina(muerto);
  if (muerta) {
    muerto->sprite->set_posicion(p + BAJO_LA_RATA);
    ESCENA.inserta(muerto, int(std::floor(muerto->sprite->pie_y())));
  }
  muerto->set_es_visible(muerta);
}

void murcielagos::creo() {}

void ratas::creo() {
  const sf::Vector2f inicio{inicio::RATA.x, inicio::RATA.y};
  static rata pasadizo(inicio);
  pasadizo = rata(inicio);
  rata_pasadizo = &pasadizo;
}

void moscas::creo() {
  static std::vector<mosca> todas;
  todas.clear();
  todas.reserve(NUMERO_MOSCAS);  // the pointers below stay valid
  for (std::size_t i = 0; i < NUMERO_MOSCAS; ++i) array_moscas[i] = &todas.emplace_back(POS_MOSCAS[i]);
}

sf::Sprite moscas::pose_matamoscas(const sf::Sprite& matamoscas) {
  sf::Sprite copia = matamoscas;
  copia.setPosition(raton::coordenadas());
  return copia;
}
