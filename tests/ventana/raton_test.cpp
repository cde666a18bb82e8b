// Where the pointer is: the desktop is asked once a pass, and afresh after events are read or
// a frame is shown.
#include <SFML/Window/Mouse.hpp>

#include "motor/escena.hpp"
#include "motor/eventos.hpp"
#include "motor/raton.hpp"
#include "ventana_comun.hpp"

namespace {

class Raton : public ::testing::Test {
 protected:
  void SetUp() override {
    abre_ventana();
    recoge_mundo();
    raton::PULSACION.reset();
    mueve_por_fuera({10, 20});
    raton::olvido_posicion();
  }
  void TearDown() override { recoge_mundo(); }
  // Moves the real pointer without telling the game, as the player's hand does.
  static void mueve_por_fuera(sf::Vector2i p) {
    sf::Mouse::setPosition(p, WINDOW);
    ASSERT_EQ(sf::Mouse::getPosition(WINDOW), p) << "the display server did not move the pointer";
  }
};

TEST_F(Raton, Una_pasada_ve_un_solo_puntero) {
  EXPECT_EQ(raton::posicion_ventana(), sf::Vector2i(10, 20));
  mueve_por_fuera({30, 40});
  EXPECT_EQ(raton::posicion_ventana(), sf::Vector2i(10, 20)) << "within one pass the answer is kept";
}

TEST_F(Raton, Leer_eventos_o_mostrar_un_fotograma_pide_el_puntero_de_nuevo) {
  struct caso {
    const char* nombre;
    void (*paso)();
  };
  const caso casos[] = {
      {"events read", [] {
         sf::Event e;
         while (leo_evento_ventana(e)) {
         }
       }},
      {"frame shown", [] { ESCENA.dibuja(); }},
      {"pointer put by the game", [] { raton::posiciono(WINDOW.mapPixelToCoords({50, 60}, VISTA_JUEGO)); }},
  };
  int x = 100;
  for (const caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    (void)raton::posicion_ventana();
    const sf::Vector2i nueva(x += 30, 70);
    mueve_por_fuera(nueva);
    c.paso();
    const sf::Vector2i real = sf::Mouse::getPosition(WINDOW);
    EXPECT_EQ(raton::posicion_ventana(), real);
  }
}

}  // namespace
