// The generated pictures the engine relies on: the walkable mask, the world and the cursor.
#include <gtest/gtest.h>

#include <SFML/Graphics/Image.hpp>

#include <string>
#include <unordered_set>

#include "herramientas/genera/paleta.hpp"
#include "motor/vistas.hpp"

namespace {

sf::Image carga(const std::string& nombre) {
  sf::Image imagen;
  EXPECT_TRUE(imagen.loadFromFile(std::string(DIR_FUENTE_PAQUETE) + "/texturas/" + nombre)) << nombre;
  return imagen;
}

bool pisable(const sf::Image& camino, unsigned x, unsigned y) { return camino.getPixel(x, y).a > 0; }

TEST(Genera, El_camino_deja_pisar_donde_el_juego_pone_los_pies) {
  const sf::Image camino = carga("camino.png");
  ASSERT_EQ(camino.getSize(), sf::Vector2u(2240, 1200));
  struct caso {
    unsigned x, y;
    bool pisable;
    const char* que;
  };
  const caso casos[] = {
      {606, 1172, true, "einstein al empezar"},
      {1491, 940, true, "melonia al empezar"},
      {1740, 742, true, "pistacho al empezar"},
      {323, 1141, true, "la puerta de entrada"},
      {1120, 90, true, "lo alto del pozo"},
      {1120, 500, true, "la columna del pozo"},
      {2209, 969, true, "la salida del hueco de la escalera"},
      {1412, 546, true, "la reja de observación, por la izquierda"},
      {1458, 546, true, "la reja de observación, por la derecha"},
      {1438, 546, false, "la propia reja"},
      {200, 980, false, "la franja que comparten el exterior y las salas 10 y 11"},
      {606, 1100, false, "el cielo sobre el exterior"},
  };
  for (const caso& c : casos) EXPECT_EQ(pisable(camino, c.x, c.y), c.pisable) << c.que;
}

// Views touch, and the outside overlaps rooms 10 and 11: a walkable pixel that belongs to
// two views, or touches a walkable pixel of another view, would let a walk leak between rooms.
TEST(Genera, Ninguna_zona_pisable_une_dos_vistas) {
  const sf::Image camino = carga("camino.png");
  ASSERT_EQ(camino.getSize(), sf::Vector2u(2240, 1200));
  vistas::creo();
  const auto vista_de = [](unsigned x, unsigned y) {
    int encontrada = 0, cuantas = 0;
    for (const auto& [id, v] : vistas::map_vistas)
      if (x >= v.min_x && x < v.max_x && y >= v.min_y && y < v.max_y) {
        encontrada = static_cast<int>(id);
        ++cuantas;
      }
    return cuantas == 1 ? encontrada : -cuantas;
  };
  int fugas = 0;
  for (unsigned y = 0; y < 1200; ++y)
    for (unsigned x = 0; x < 2240; ++x) {
      if (!pisable(camino, x, y)) continue;
      const int aqui = vista_de(x, y);
      const bool mal = aqui <= 0 || (x + 1 < 2240 && pisable(camino, x + 1, y) && vista_de(x + 1, y) != aqui) ||
                       (y + 1 < 1200 && pisable(camino, x, y + 1) && vista_de(x, y + 1) != aqui);
      if (mal && ++fugas <= 3) ADD_FAILURE() << "el camino en (" << x << ", " << y << ") une vistas";
    }
  EXPECT_EQ(fugas, 0);
}

TEST(Genera, El_fondo_cubre_el_mundo_con_colores_de_la_paleta) {
  const sf::Image fondo = carga("fondo.png");
  ASSERT_EQ(fondo.getSize(), sf::Vector2u(2240, 1200));
  std::unordered_set<sf::Uint32> vistos;
  for (unsigned y = 0; y < 1200; ++y)
    for (unsigned x = 0; x < 2240; ++x) vistos.insert(fondo.getPixel(x, y).toInteger());
  for (const sf::Uint32 c : vistos) {
    const sf::Color color(c);
    EXPECT_EQ(color.a, 255) << "un hueco transparente en el fondo";
    EXPECT_TRUE(paleta::es_de_la_paleta(color))
        << "color fuera de la paleta: " << int(color.r) << ", " << int(color.g) << ", " << int(color.b);
  }
}

// The system puts the hot spot at the picture's top-left pixel: the arrow's tip must be there.
TEST(Genera, El_raton_apunta_con_su_esquina) {
  const sf::Image raton = carga("raton.png");
  ASSERT_LE(raton.getSize().x, 32u);
  ASSERT_LE(raton.getSize().y, 32u);
  EXPECT_EQ(raton.getPixel(0, 0).a, 255);
  EXPECT_EQ(raton.getPixel(raton.getSize().x - 1, 0).a, 0);
  EXPECT_EQ(raton.getPixel(0, raton.getSize().y - 1).a, 0);
  bool claro = false, oscuro = false;
  for (unsigned y = 0; y < raton.getSize().y; ++y)
    for (unsigned x = 0; x < raton.getSize().x; ++x) {
      const sf::Color c = raton.getPixel(x, y);
      if (c.a == 0) continue;
      const int luz = c.r + c.g + c.b;
      claro |= luz > 600;
      oscuro |= luz < 150;
    }
  EXPECT_TRUE(claro && oscuro) << "sin borde oscuro y relleno claro no se ve sobre todos los fondos";
}

}  // namespace
