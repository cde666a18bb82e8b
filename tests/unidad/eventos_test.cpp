// The event reader, fed through its test source (no window is open here).
#include <gtest/gtest.h>

#include <deque>

#include "motor/eventos.hpp"
#include "motor/globales.hpp"
#include "motor/raton.hpp"
#include "tests/eventos_de_prueba.hpp"

namespace {

// Replaces the window with a queue: a test fills cola and reads it back through the real reader.
// The reader works on globals, so the exit flag and the arrows are reset both before and after
// each test.
class Eventos : public ::testing::Test {
 protected:
  void SetUp() override {
    SALIDA_SOLICITADA = false;
    suelta_flechas();
    // Follows the contract of polling a window: false when nothing is pending, otherwise the
    // oldest event is copied out and removed.
    eventos::FUENTE_PRUEBA = [this](sf::Event& e) {
      if (cola.empty()) return false;
      e = cola.front();
      cola.pop_front();
      return true;
    };
  }
  void TearDown() override {
    // The source captures this fixture, so it must be removed before the fixture dies or a later
    // read would use a dead queue.
    eventos::FUENTE_PRUEBA = nullptr;
    SALIDA_SOLICITADA = false;
    suelta_flechas();
  }
  // Reads until nothing is pending, as a blocking loop would, with no frame limit to hold events
  // back.
  std::vector<sf::Event::EventType> leidos() {
    std::vector<sf::Event::EventType> tipos;
    sf::Event e;
    while (leo_evento_ventana(e)) tipos.push_back(e.type);
    return tipos;
  }
  // What the main loop reads in one frame.
  std::vector<sf::Event::EventType> fotograma() {
    std::vector<sf::Event::EventType> tipos;
    sf::Event e;
    // Starts false on each call because it belongs to one frame: the reader uses it to remember a
    // press already delivered in that frame.
    bool pulsado = false;
    while (eventos::lee_evento_fotograma(e, pulsado)) tipos.push_back(e.type);
    return tipos;
  }
  std::deque<sf::Event> cola;
};

TEST_F(Eventos, Sin_nada_pendiente_devuelve_falso) {
  sf::Event e;
  EXPECT_FALSE(leo_evento_ventana(e));
}

TEST_F(Eventos, Con_salida_pendiente_solo_pasa_el_cierre) {
  SALIDA_SOLICITADA = true;
  cola = {tecla(sf::Event::KeyPressed, sf::Keyboard::Up), simple(sf::Event::MouseButtonPressed),
          simple(sf::Event::Closed), simple(sf::Event::LostFocus)};
  EXPECT_EQ(leidos(), std::vector{sf::Event::Closed});
  // The arrow press was swallowed entirely: it was neither returned nor allowed to change the held
  // state.
  EXPECT_FALSE(TECLA_ARRIBA);
}

TEST_F(Eventos, Las_flechas_se_mantienen_con_o_sin_modificadores) {
  struct caso {
    sf::Keyboard::Key tecla;
    bool* flag;
  };
  for (const caso& c : {caso{sf::Keyboard::Up, &TECLA_ARRIBA}, caso{sf::Keyboard::Down, &TECLA_ABAJO},
                        caso{sf::Keyboard::Right, &TECLA_DERECHA},
                        caso{sf::Keyboard::Left, &TECLA_IZQUIERDA}}) {
    cola = {tecla(sf::Event::KeyPressed, c.tecla, true)};
    leidos();
    EXPECT_TRUE(*c.flag);
    // The flag was set in an earlier read and must last until its own key is released; neither
    // event of the A key may clear it.
    cola = {tecla(sf::Event::KeyPressed, sf::Keyboard::A), tecla(sf::Event::KeyReleased, sf::Keyboard::A)};
    leidos();
    EXPECT_TRUE(*c.flag) << "another key leaves the arrows alone";
    cola = {tecla(sf::Event::KeyReleased, c.tecla)};
    leidos();
    EXPECT_FALSE(*c.flag);
  }
}

TEST_F(Eventos, Perder_el_foco_o_cerrar_sueltan_las_flechas) {
  for (auto tipo : {sf::Event::LostFocus, sf::Event::Closed}) {
    // Two arrows are held and neither release arrives, as happens when the window loses the
    // keyboard; without clearing them they would stay down.
    cola = {tecla(sf::Event::KeyPressed, sf::Keyboard::Up), tecla(sf::Event::KeyPressed, sf::Keyboard::Left),
            simple(tipo)};
    EXPECT_EQ(leidos().size(), 3u) << "the caller still sees the event";
    EXPECT_FALSE(TECLA_ARRIBA || TECLA_ABAJO || TECLA_DERECHA || TECLA_IZQUIERDA);
  }
}

using T = sf::Event::EventType;

TEST_F(Eventos, Un_toque_que_trae_pulsar_y_soltar_juntos_da_la_pulsacion_a_un_fotograma_y_la_suelta_al_siguiente) {
  // The first frame ends at the press. The release and the move behind it both come in the second,
  // still in their order.
  cola = {boton(T::MouseButtonPressed), boton(T::MouseButtonReleased), simple(T::MouseMoved)};
  EXPECT_EQ(fotograma(), std::vector{T::MouseButtonPressed});
  EXPECT_EQ(fotograma(), (std::vector{T::MouseButtonReleased, T::MouseMoved}));
  EXPECT_TRUE(fotograma().empty());
}

TEST_F(Eventos, Solo_se_aplaza_la_suelta_izquierda_tras_una_pulsacion_izquierda_del_mismo_fotograma) {
  // The left release comes before any press, and the right pair is not subject to the delay, so
  // all three fit in one frame.
  cola = {boton(T::MouseButtonReleased), boton(T::MouseButtonPressed, sf::Mouse::Right),
          boton(T::MouseButtonReleased, sf::Mouse::Right)};
  EXPECT_EQ(fotograma(), (std::vector{T::MouseButtonReleased, T::MouseButtonPressed, T::MouseButtonReleased}));
}

TEST_F(Eventos, Una_suelta_aplazada_la_lee_antes_que_nada_cualquier_bucle_y_no_pasa_con_la_salida_pendiente) {
  cola = {boton(T::MouseButtonPressed), boton(T::MouseButtonReleased), simple(T::LostFocus)};
  // This frame takes the press and leaves the release held back, which the next read has to
  // deliver ahead of the queue.
  fotograma();
  EXPECT_EQ(leidos(), (std::vector{T::MouseButtonReleased, T::LostFocus})) << "a blocking loop gets it first";

  cola = {boton(T::MouseButtonPressed), boton(T::MouseButtonReleased), simple(T::Closed)};
  fotograma();
  // The exit is requested while a release is held back: that release is dropped and only the close
  // gets through.
  SALIDA_SOLICITADA = true;
  EXPECT_EQ(leidos(), std::vector{T::Closed});
}

}  // namespace

namespace {

sf::Event pulsacion_en(int x, int y) {
  sf::Event e = boton(sf::Event::MouseButtonPressed);
  e.mouseButton.x = x;
  e.mouseButton.y = y;
  return e;
}

// A press is handled where it was made, whatever the pointer did before its frame came.
TEST_F(Eventos, La_pulsacion_vale_por_el_puntero_hasta_que_se_lee_un_movimiento_o_la_suelta) {
  struct caso {
    const char* nombre;
    sf::Event despues;  // what follows the press in the same burst
  };
  const caso casos[] = {{"a release", boton(sf::Event::MouseButtonReleased)},
                        {"a move", simple(sf::Event::MouseMoved)}};
  // A test pointer would take precedence over the press, so it is cleared before the press's own
  // position is checked.
  raton::POSICION_PRUEBA.reset();
  for (const caso& c : casos) {
    cola = {pulsacion_en(300, 120), c.despues, simple(sf::Event::GainedFocus)};
    EXPECT_EQ(fotograma(), std::vector{sf::Event::MouseButtonPressed}) << c.nombre << " waits for the next frame";
    // Checked between the two frames: the press is read and what follows is not, so the pointer
    // still answers with the press's coordinates.
    EXPECT_EQ(raton::posicion_ventana(), sf::Vector2i(300, 120)) << c.nombre;
    EXPECT_EQ(fotograma(), (std::vector{c.despues.type, sf::Event::GainedFocus})) << c.nombre;
    EXPECT_FALSE(raton::PULSACION) << c.nombre << ": the live pointer again";
  }
  // Nothing follows this press, so it is still in force when the test pointer is set, and the two
  // compete.
  cola = {pulsacion_en(10, 20)};
  fotograma();
  raton::POSICION_PRUEBA = sf::Vector2i(1, 2);
  EXPECT_EQ(raton::posicion_ventana(), sf::Vector2i(1, 2)) << "a test's pointer comes first";
  // The fixture does not reset these two globals, so the test clears them itself to keep them from
  // leaking into the next one.
  raton::POSICION_PRUEBA.reset();
  raton::PULSACION.reset();
}

}  // namespace
