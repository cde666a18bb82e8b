// The shared wait for a key or a click, on a real window with scripted events.
#include "motor/escena.hpp"
#include "secuencias/animacion.hpp"
#include "ventana_comun.hpp"

namespace {

using T = sf::Event;
constexpr auto A = sf::Keyboard::A;
constexpr auto B = sf::Keyboard::B;

// Each test queues its events in guion, which stands in for the window's event source, runs the
// wait and checks what ended it and what was left unread.
class Espera : public ::testing::Test {
 protected:
  void SetUp() override {
    // One test below really closes the window, so whichever runs next has to open it again.
    if (!WINDOW.isOpen()) video::configuro();
    limpia_banderas();
    guion.instala();
  }
  void TearDown() override {
    // The event source and the credits pointer may refer to members of this fixture, so both are
    // reset before those members are destroyed.
    eventos::FUENTE_PRUEBA = nullptr;
    animacion::creditos_inicio = nullptr;
    limpia_banderas();
  }
  // Runs the wait; true when the player's input ended it. A pending close is queued last,
  // so a wait that input does not end stops there instead.
  bool termina(sf::Time minimo = sf::Time::Zero) {
    LOGROS_SIN_GUARDAR = true;  // the close stays pending and the window open
    guion.pausa();
    guion.simple(T::Closed);
    animacion::espera_tecla_o_clic(minimo);
    // With unsaved progress the queued close only raises this flag, so a flag still down means a
    // key or click ended the wait first.
    const bool por_entrada = !SALIDA_SOLICITADA;
    EXPECT_TRUE(WINDOW.isOpen());
    EXPECT_EQ(por_entrada, !guion.cola.empty()) << "what follows the end stays unread";
    return por_entrada;
  }
  // Having an opening credits drawable set is what switches the wait to its strict rule; the
  // drawable itself can be empty.
  void estricto() { animacion::creditos_inicio = &credito; }

  struct : dibujable {
    void dibuja() override {}
    void run() override {}
  } credito;
  guion_eventos guion;
};

TEST_F(Espera, Ordinaria_termina_al_soltar_lo_pulsado) {
  // Raised beforehand so that the check at the end shows the wait leaves no click behind for the
  // game.
  CLIC_IZDO = true;
  guion.tecla(T::KeyPressed, A);
  guion.pausa();
  guion.tecla(T::KeyReleased, A);
  EXPECT_TRUE(termina());
  EXPECT_FALSE(CLIC_IZDO);
}

TEST_F(Espera, Ordinaria_una_tecla_y_luego_soltar_el_boton_tambien_vale) {
  guion.tecla(T::KeyPressed, A);
  // Without credits the release need not match the press: A goes down, the left button comes up,
  // and that is enough.
  guion.boton(T::MouseButtonReleased, sf::Mouse::Left);
  EXPECT_TRUE(termina());
}

TEST_F(Espera, Una_tecla_pulsada_antes_de_la_espera_no_la_termina) {
  guion.tecla(T::KeyReleased, A);
  guion.boton(T::MouseButtonReleased, sf::Mouse::Left);
  EXPECT_FALSE(termina());
}

TEST_F(Espera, El_boton_derecho_nunca_la_termina) {
  guion.boton(T::MouseButtonPressed, sf::Mouse::Right);
  guion.boton(T::MouseButtonReleased, sf::Mouse::Right);
  EXPECT_FALSE(termina());
}

TEST_F(Espera, Estricta_solo_vale_soltar_lo_mismo_que_se_pulso) {
  estricto();
  guion.pausa();  // the credits' drain ends here
  guion.tecla(T::KeyPressed, A);
  guion.boton(T::MouseButtonReleased, sf::Mouse::Left);
  guion.pausa();
  guion.tecla(T::KeyReleased, A);
  EXPECT_TRUE(termina());
}

TEST_F(Espera, Estricta_recuerda_solo_la_ultima_pulsacion) {
  estricto();
  guion.pausa();
  guion.tecla(T::KeyPressed, A);
  guion.tecla(T::KeyPressed, B);
  // B has replaced A as the remembered press, so letting go of A matches nothing.
  guion.tecla(T::KeyReleased, A);
  EXPECT_FALSE(termina());

  guion.cola.clear();
  // The first wait ended on the close and left this raised; still up, it would make the second
  // wait return without reading an event.
  SALIDA_SOLICITADA = false;
  guion.pausa();
  guion.tecla(T::KeyPressed, A);
  guion.tecla(T::KeyPressed, B);
  guion.tecla(T::KeyReleased, A);
  guion.tecla(T::KeyReleased, B);
  EXPECT_TRUE(termina());
}

TEST_F(Espera, Estricta_perder_el_foco_olvida_la_pulsacion) {
  estricto();
  guion.pausa();
  guion.boton(T::MouseButtonPressed, sf::Mouse::Left);
  guion.simple(T::LostFocus);
  guion.boton(T::MouseButtonReleased, sf::Mouse::Left);
  EXPECT_FALSE(termina());
}

TEST_F(Espera, Con_creditos_no_cuenta_lo_pulsado_antes_de_verlos) {
  estricto();
  guion.tecla(T::KeyPressed, A);  // drained before the credits show
  guion.pausa();
  guion.tecla(T::KeyReleased, A);
  EXPECT_FALSE(termina());
}

TEST_F(Espera, Antes_del_minimo_todo_se_ignora) {
  guion.boton(T::MouseButtonPressed, sf::Mouse::Left);
  guion.boton(T::MouseButtonReleased, sf::Mouse::Left);
  // An hour's minimum cannot pass during the test, so the full click is ignored, yet the close
  // still ends the wait.
  EXPECT_FALSE(termina(sf::seconds(3600)));
}

TEST_F(Espera, Con_salida_pendiente_vuelve_sin_leer_nada) {
  SALIDA_SOLICITADA = true;
  guion.tecla(T::KeyPressed, A);
  animacion::espera_tecla_o_clic(sf::Time::Zero);
  EXPECT_EQ(guion.cola.size(), 1u);
}

TEST_F(Espera, Cerrar_sin_nada_pendiente_cierra_la_ventana) {
  guion.simple(T::Closed);
  animacion::espera_tecla_o_clic(sf::Time::Zero);
  EXPECT_FALSE(WINDOW.isOpen());
}

TEST_F(Espera, Procesa_eventos_para_en_el_cierre) {
  LOGROS_SIN_GUARDAR = true;
  // Pressed first so that there is an arrow flag for the close to clear.
  guion.tecla(T::KeyPressed, sf::Keyboard::Up);
  guion.simple(T::Closed);
  guion.tecla(T::KeyPressed, A);
  EXPECT_TRUE(animacion::procesa_eventos());
  EXPECT_TRUE(SALIDA_SOLICITADA);
  EXPECT_FALSE(TECLA_ARRIBA) << "the request clears the arrows";
  // Of three events two were read; the A after the close stays queued.
  EXPECT_EQ(guion.cola.size(), 1u);
}

}  // namespace
