// The game clock on screen and the pause screen, on a real window with the pack's pictures;
// every clock here runs on a time source the test moves by hand.
#include <SFML/Graphics/Image.hpp>
#include <algorithm>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "interfaz/cortinas.hpp"
#include "motor/aplicacion.hpp"
#include "motor/cronometro.hpp"
#include "motor/texturas.hpp"
#include "tests/con_paquete.hpp"
#include "ventana_comun.hpp"

namespace {

using T = sf::Event;

// The interface columns [desde, hasta) holding anything but black in the rows [arriba, abajo),
// each interface pixel read at its centre.
struct columnas {
  // An inverted range stands for "nothing drawn": the first pixel found replaces both ends through
  // min and max, and an untouched range makes vacias() true.
  float desde = 1e9f, hasta = -1e9f;
  bool vacias() const { return hasta < desde; }
};
// The image is in window pixels while x and y are interface coordinates, so each point goes
// through pixel_interfaz before it is read.
columnas columnas_dibujadas(const sf::Image& img, int arriba, int abajo) {
  columnas c;
  for (int y = arriba; y < abajo; ++y)
    for (int x = 0; x < 320; ++x) {
      const sf::Vector2i p = pixel_interfaz({float(x), float(y)});
      if (img.getPixel(unsigned(p.x), unsigned(p.y)) == sf::Color::Black) continue;
      c.desde = std::min(c.desde, float(x));
      // The end is exclusive: a lone pixel at x = 230 gives [230, 231).
      c.hasta = std::max(c.hasta, float(x + 1));
    }
  return c;
}

class Reloj_en_pantalla : public con_texturas {
 protected:
  void SetUp() override {
    prepara_ventana();
    reloj.prepara_digitos();
  }
  void TearDown() override { recoge_mundo(); }
  // The window is cleared to black first, so any other colour in the capture comes from the clock;
  // columnas_dibujadas relies on that.
  sf::Image dibuja(float x, float y, bool centrado) {
    WINDOW.clear(sf::Color::Black);
    WINDOW.setView(VISTA_INTERFAZ);
    reloj.dibuja(x, y, centrado);
    return captura();
  }
  sf::Time ahora;
  // The clock keeps a function that reads ahora through this fixture. No test of this fixture
  // moves ahora, so what is shown comes from set_tiempo_inicial alone.
  cronometro reloj{[this] { return ahora; }};
};

struct caso_sitio {
  const char* nombre;
  float segundos;
  bool centrado;
  float x;
  // 754 s is 12 min 34 s, eight characters. Three of them precede the minutes, so 230 + 3 * 8 =
  // 254; at 100 hours four do, and 222 + 4 * 8 is 254 again. Centred on 160, the 64 pixels begin
  // at 160 - 32 = 128.
  float primero;  // where the first character begins
};

// Eight pixels a character: with two hour digits the minutes begin at the clock's x.
const caso_sitio CASOS_SITIO[] = {
    {"00_12_34", 754.f, false, cronometro::X, 230.f},
    {"100_00_00", 360000.f, false, cronometro::X, 222.f},
    {"00_12_34_centred", 754.f, true, 160.f, 128.f},
};

}  // namespace

TEST_F(Reloj_en_pantalla, Los_digitos_se_dibujan_de_ocho_en_ocho_donde_empiezan_los_minutos) {
  for (const caso_sitio& c : CASOS_SITIO) {
    reloj.set_tiempo_inicial(c.segundos);
    const sf::Image img = dibuja(c.x, cronometro::Y, c.centrado);
    img.saveToFile(DIR_ARTEFACTOS "/reloj_" + std::string(c.nombre) + ".png");
    // The length comes from the text and not from digitos, which keeps its ninth sprite after the
    // 100-hour case while the next text has eight characters.
    const std::size_t n = reloj.texto.size();
    for (std::size_t i = 0; i < n; ++i)
      EXPECT_EQ(reloj.digitos[i]->get_posicion(), sf::Vector2f(c.primero + 8.f * float(i), cronometro::Y))
          << c.nombre << ", character " << i;
    const int y = int(cronometro::Y);
    const columnas dibujadas = columnas_dibujadas(img, y, y + int(texturas::array_numeros[0].frente.getSize().y));
    // The four bounds pin both ends to their characters. With 230 and eight characters, the
    // drawing must begin in [230, 238) and end in (286, 294], so a missing first or last digit
    // fails.
    EXPECT_GE(dibujadas.desde, c.primero) << c.nombre;
    EXPECT_LT(dibujadas.desde, c.primero + 8.f) << c.nombre << ": the first character is drawn";
    EXPECT_LE(dibujadas.hasta, c.primero + 8.f * float(n)) << c.nombre;
    EXPECT_GT(dibujadas.hasta, c.primero + 8.f * float(n - 1)) << c.nombre << ": the last character is drawn";
    EXPECT_TRUE(columnas_dibujadas(img, 0, int(cronometro::Y)).vacias()) << c.nombre << ": nothing above";
  }
}

TEST_F(Reloj_en_pantalla, De_cien_horas_a_cinco_segundos_el_noveno_digito_no_se_dibuja) {
  reloj.set_tiempo_inicial(360000.f);
  dibuja(cronometro::X, cronometro::Y, false);
  reloj.set_tiempo_inicial(5.f);
  // This is the premise of the test: without a ninth sprite left over from the nine characters of
  // 100 hours, the column check below would prove nothing.
  ASSERT_EQ(reloj.digitos.size(), 9u);
  const sf::Image img = dibuja(cronometro::X, cronometro::Y, false);
  img.saveToFile(DIR_ARTEFACTOS "/reloj_00_00_05_tras_100_horas.png");
  const columnas dibujadas = columnas_dibujadas(img, int(cronometro::Y), 200);
  EXPECT_GE(dibujadas.desde, 230.f);
  EXPECT_LE(dibujadas.hasta, 230.f + 8.f * 8.f) << "eight characters from 230, no ninth";
}

TEST_F(Reloj_en_pantalla, Los_digitos_parpadean_con_el_reloj_y_empiezan_encendidos) {
  reloj.set_tiempo_inicial(754.f);
  // A value other than zero, so that the check for 0 below can only pass if the draw has restarted
  // the blink.
  for (auto& d : reloj.digitos) d->tiempo_parpadeo = 0.7f;
  reloj.parpadeo = true;
  dibuja(cronometro::X, cronometro::Y, false);
  for (std::size_t i = 0; i < reloj.digitos.size(); ++i) {
    const sprite_plus& d = *reloj.digitos[i];
    EXPECT_TRUE(d.parpadeo) << i;
    EXPECT_FLOAT_EQ(d.periodo_parpadeo, 0.5f) << i;
    EXPECT_FLOAT_EQ(d.tiempo_parpadeo, 0.f) << i << ": the blink starts over when it is switched on";
  }
}

// --- The pause screen ------------------------------------------------------------------------

namespace {

// The game with its clock on a hand-moved time source: a minute goes by at every event read.
class Pantalla_de_pausa : public con_mensajes {
 protected:
  void SetUp() override {
    prepara_ventana();
    aplicacion::creo_graficos();
    LOGROS_SIN_GUARDAR = true;  // a close stays pending and the window open
    crono_juego::crono.pon_fuente_tiempo([this] { return ahora; });
    crono_juego::crono.inicio();
    ahora += sf::seconds(10.f);
    // The source has to be in place before olvida_tecla, whose queued event is read through it.
    eventos::FUENTE_PRUEBA = [this](sf::Event& e) { return lee(e); };
    olvida_tecla();
  }
  void TearDown() override {
    olvida_tecla();
    // The clock is global and outlives the fixture, so the function that captures this must be
    // dropped here.
    crono_juego::crono.pon_fuente_tiempo({});
    crono_juego::crono.pauso();
    crono_juego::crono.reset();
    recoge_mundo();
  }
  // The key handled last is forgotten, as on a focus loss.
  void olvida_tecla() {
    // The focus loss travels through the queue like a real event. lee records it too, hence the
    // clearing of the record at the end; whatever the queue held before is replaced.
    sf::Event e{};
    e.type = T::LostFocus;
    cola.assign({e});
    leo_evento_ventana(e);
    leidos_en_pausa.clear();
  }

  bool en_pausa() const { return ESCENA.contiene(crono_juego::txt_pausa); }
  // Time advances even when no event is delivered. An empty queue outside the pause means no more
  // events; inside it the wait would never finish, so the test fails and a close ends it.
  bool lee(sf::Event& e) {
    ahora += sf::seconds(60.f);
    if (cola.empty()) {
      if (!en_pausa()) return false;
      ADD_FAILURE() << "the pause screen waits on after the script; closing it";
      e.type = T::Closed;
      return true;
    }
    e = cola.front();
    cola.pop_front();
    // The state is noted before the event is handled: the press that opens a pause counts as
    // outside it, and the event that ends it as inside.
    leidos_en_pausa.push_back(en_pausa());
    if (en_pausa()) {
      // These flags only go from true to false, so one bad reading shows in every later check of
      // the same test.
      velo_en_su_capa = velo_en_su_capa && ESCENA.capas.count(CAPA_VELO) == 1;
      aviso_en_su_capa = aviso_en_su_capa && crono_juego::txt_pausa->capa == CAPA_AVISO;
      reloj_parado = reloj_parado && crono_juego::crono.esta_en_pausa();
    }
    return true;
  }
  // Counts the runs of true. Readings of false, true, true, false are one pause with two events;
  // two pauses with no event read between them would count as one.
  int pausas() const {
    int n = 0;
    for (std::size_t i = 0; i < leidos_en_pausa.size(); ++i)
      n += leidos_en_pausa[i] && (i == 0 || !leidos_en_pausa[i - 1]);
    return n;
  }
  int leidos_durante() const { return int(std::count(leidos_en_pausa.begin(), leidos_en_pausa.end(), true)); }

  sf::Time ahora;
  std::deque<sf::Event> cola;
  std::vector<bool> leidos_en_pausa;
  bool velo_en_su_capa = true, aviso_en_su_capa = true, reloj_parado = true;
};

sf::Event evento(T::EventType tipo, sf::Keyboard::Key k = sf::Keyboard::Unknown) {
  sf::Event e{};
  e.type = tipo;
  // The mouse and key data share storage in sf::Event, so only the member that suits the type is
  // written.
  if (tipo == T::MouseButtonPressed || tipo == T::MouseButtonReleased)
    e.mouseButton.button = sf::Mouse::Left;
  else
    e.key.code = k;
  return e;
}
const sf::Event A_ABAJO = evento(T::KeyPressed, sf::Keyboard::A);
const sf::Event A_ARRIBA = evento(T::KeyReleased, sf::Keyboard::A);
const sf::Event P_ABAJO = evento(T::KeyPressed, sf::Keyboard::P);
const sf::Event P_ARRIBA = evento(T::KeyReleased, sf::Keyboard::P);
sf::Event con_control(sf::Event e) {
  e.key.control = true;
  return e;
}
const sf::Event CLIC_ABAJO = evento(T::MouseButtonPressed);
const sf::Event CLIC_ARRIBA = evento(T::MouseButtonReleased);
const sf::Event CIERRE = evento(T::Closed);
const sf::Event SIN_FOCO = evento(T::LostFocus);

struct caso_fin {
  const char* nombre;
  std::vector<sf::Event> guion;
  bool salida_pedida;
};

// The rows copy the event constants during start-up, so those must stay defined above the tables.
const caso_fin CASOS_FIN[] = {
    {"a key", {A_ABAJO, A_ARRIBA}, false},
    {"a click", {CLIC_ABAJO, CLIC_ARRIBA}, false},
    {"a release alone does not end it", {A_ARRIBA, CLIC_ARRIBA, A_ABAJO, A_ARRIBA}, false},
    {"closing the window", {CIERRE}, true},
};

}  // namespace

TEST_F(Pantalla_de_pausa, Atenua_avisa_y_no_cuenta_el_tiempo_hasta_una_tecla_o_un_clic) {
  const std::size_t antes = ESCENA.capas.size();
  for (const caso_fin& c : CASOS_FIN) {
    SALIDA_SOLICITADA = false;
    crono_juego::crono.set_tiempo_inicial(10.f);
    cola.assign(c.guion.begin(), c.guion.end());
    leidos_en_pausa.clear();
    // The call returns only when the pause is over, reading the script through lee meanwhile.
    // Ending early leaves fewer events read than the script holds; ending late runs into the
    // failure in lee.
    crono_juego::pausa();
    EXPECT_EQ(leidos_durante(), int(c.guion.size())) << c.nombre << ": the whole script is read in the pause";
    EXPECT_TRUE(velo_en_su_capa && aviso_en_su_capa) << c.nombre << ": the overlay and the notice are up";
    EXPECT_TRUE(reloj_parado) << c.nombre;
    EXPECT_EQ(crono_juego::crono.tiempo_transcurrido(), sf::seconds(10.f))
        << c.nombre << ": the pause's minutes do not count";
    EXPECT_FALSE(crono_juego::crono.esta_en_pausa()) << c.nombre << ": the clock goes on afterwards";
    EXPECT_FALSE(en_pausa()) << c.nombre;
    EXPECT_EQ(ESCENA.capas.count(CAPA_VELO), 0u) << c.nombre << ": the overlay is gone";
    EXPECT_EQ(ESCENA.capas.size(), antes) << c.nombre;
    EXPECT_EQ(SALIDA_SOLICITADA, c.salida_pedida) << c.nombre;
    EXPECT_TRUE(WINDOW.isOpen()) << c.nombre;
  }
}

namespace {

struct caso_p {
  const char* nombre;
  bool arrastrando;
  std::vector<sf::Event> guion;
  int pausas;
  // Events read while paused. In the third row the first P opens the pause and the other five
  // events fall inside it, giving 5.
  int leidos_en_pausa;
  bool trucos = false;  // the hidden shortcuts are on
};

const caso_p CASOS_P[] = {
    {"a press pauses", false, {P_ABAJO, A_ABAJO, A_ARRIBA, P_ARRIBA}, 1, 2},
    {"the repeats of a P held past the pause", false, {P_ABAJO, A_ABAJO, A_ARRIBA, P_ABAJO, P_ABAJO, P_ARRIBA}, 1, 2},
    {"the repeats of a P held in the pause neither end it nor pause again",
     false, {P_ABAJO, P_ABAJO, P_ABAJO, P_ARRIBA, A_ABAJO, A_ARRIBA}, 1, 5},
    {"a new press after the release", false, {P_ABAJO, A_ABAJO, A_ARRIBA, P_ARRIBA, P_ABAJO, A_ABAJO, A_ARRIBA}, 2, 4},
    {"a new press after a focus loss", false, {P_ABAJO, A_ABAJO, A_ARRIBA, SIN_FOCO, P_ABAJO, A_ABAJO, A_ARRIBA}, 2, 4},
    {"during a drag", true, {P_ABAJO, P_ARRIBA}, 0, 0},
    {"with Control, the shortcuts off", false, {con_control(P_ABAJO), P_ARRIBA}, 0, 0},
    {"with Control, the shortcuts on: a test set-up", false, {con_control(P_ABAJO), P_ARRIBA}, 0, 0, true},
};

}  // namespace

TEST_F(Pantalla_de_pausa, La_P_pausa_una_vez_por_pulsacion_y_nunca_arrastrando) {
  for (const caso_p& c : CASOS_P) {
    // A script may end with P still held, as in the fourth row, and the next P would then pass for
    // a repeat. It comes before the queue is filled because it overwrites it.
    olvida_tecla();
    ARRASTRANDO_SPRITE = c.arrastrando;
    TRUCOS_CTRL_ACTIVOS = c.trucos;
    cola.assign(c.guion.begin(), c.guion.end());
    leidos_en_pausa.clear();
    // The limit keeps a script that is not consumed from looping forever; the longest has seven
    // events.
    for (int i = 0; i < 10 && !cola.empty(); ++i) aplicacion::input();
    EXPECT_TRUE(cola.empty()) << c.nombre;
    EXPECT_EQ(pausas(), c.pausas) << c.nombre;
    EXPECT_EQ(leidos_durante(), c.leidos_en_pausa) << c.nombre;
    EXPECT_EQ(ARRASTRANDO_SPRITE, c.arrastrando) << c.nombre << ": the drag goes on";
  }
  // The last row leaves this global on, so it is switched off for the tests that follow.
  TRUCOS_CTRL_ACTIVOS = false;
}
