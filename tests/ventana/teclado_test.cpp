// The keypad on a real window with the pack's pictures and sounds: scripted presses at scripted
// mouse positions, on a frame time the test gives, so nothing depends on the machine's speed.
#include "interfaz/teclado.hpp"

#include <SFML/Graphics/Image.hpp>
#include <SFML/System/Clock.hpp>
#include <SFML/System/Sleep.hpp>
#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "interfaz/botones.hpp"
#include "motor/audio.hpp"
#include "motor/texturas.hpp"
#include "tests/con_paquete.hpp"
#include "ventana_comun.hpp"

namespace {

using T = sf::Event;
using audio::id_sonido;

// The keys' top-left corners as the player sees them; each key is 16 by 12.
const std::map<char, sf::Vector2f> ESQUINAS{
    {'1', {128, 70}},  {'2', {152, 70}}, {'3', {176, 70}},  {'4', {128, 85}},
    {'5', {152, 85}},  {'6', {176, 85}}, {'7', {128, 102}}, {'8', {152, 102}},
    {'9', {176, 102}}, {'*', {128, 118}}, {'0', {152, 118}}, {'#', {176, 118}},
};
// Half of a 16 by 12 key is added to its corner, so '1' at (128, 70) gives (136, 76). A character
// without a key makes at() throw, so a mistyped script stops the test instead of clicking
// somewhere else.
sf::Vector2f centro_de(char tecla) { return ESQUINAS.at(tecla) + sf::Vector2f(8.f, 6.f); }

// Key 1 ends at x 144 and y 82, key 2 begins at x 152 and key 4 at y 85, so (148, 83) lies in the
// gap both across and down.
const sf::Vector2f ENTRE_TECLAS(148.f, 83.f);   // on the picture, between 1, 2, 4 and 5
const sf::Vector2f FUERA_DEL_TECLADO(60.f, 100.f);  // left of the picture (116 to 204)

// Presses, releases and moves of the mouse; a move puts the pointer where it says, in the
// interface, at the moment the keypad reads it.
struct guion_teclado {
  guion_eventos guion;

  // The inner script has to install its source first, because the wrapper takes a copy of whatever
  // source is set at that moment and replaces it with itself. The capture is made before the
  // assignment, so the wrapper calls the inner source and not itself.
  void instala() {
    guion.instala();
    eventos::FUENTE_PRUEBA = [fuente = eventos::FUENTE_PRUEBA](sf::Event& e) {
      if (!fuente(e)) return false;
      // The pointer moves when the event is handed out, not when it is queued. A script can
      // therefore queue several moves in advance and each press is still tested at the place of
      // the move before it.
      if (e.type == T::MouseMoved) raton::POSICION_PRUEBA = sf::Vector2i(e.mouseMove.x, e.mouseMove.y);
      return true;
    };
  }
  void mueve(sf::Vector2f p) {
    sf::Event e{};
    e.type = T::MouseMoved;
    // Mouse events and the test pointer are both in window pixels, while the scripts speak in
    // interface points, so the conversion is made here once.
    const sf::Vector2i px = pixel_interfaz(p);
    e.mouseMove.x = px.x;
    e.mouseMove.y = px.y;
    guion.cola.emplace_back(e);
  }
  void pulsa() { guion.boton(T::MouseButtonPressed, sf::Mouse::Left); }
  void suelta() { guion.boton(T::MouseButtonReleased, sf::Mouse::Left); }
  void pausa() { guion.pausa(); }
  // A click at p: pressed and released in one pass, as a touchpad taps.
  void clic_en(sf::Vector2f p) {
    // The move goes in front of the press, or the press would be tested where the previous click
    // left the pointer.
    mueve(p);
    pulsa();
    suelta();
    pausa();
  }
  // Keys clicked one after another: "1", "#" intro, "*" clear.
  void teclea(const std::string& teclas) {
    // Each click ends with its own pause, so two keys never share a pass and the tones can be told
    // apart by pass.
    for (const char c : teclas) clic_en(centro_de(c));
  }
};

// Runs the real keypad loop with its outside links replaced: events come from the script, time
// from PASO_PRUEBA, and tones and effects are noted down. The records are read back after mostrar
// returns, since the call keeps control until the keypad closes. A whole script must therefore be
// queued before it.
class Teclado : public con_sonidos {
 protected:
  void SetUp() override {
    prepara_ventana();
    LOGROS_SIN_GUARDAR = true;  // a scripted close stays pending and the window open
    // With the scene emptied, the layers noted on each pass are those the keypad brings, and an
    // empty scene afterwards proves it took them out.
    ESCENA.capas.clear();
    guion.instala();
    // The tone is noted together with the number of steps taken so far, which is also the index of
    // the first per-pass record made after it. The telephone tests use that number to find where
    // the call begins.
    teclado::REPRODUCE_TONO = [this](char c) {
      tonos += c;
      pasada_del_tono.push_back(pasadas);
    };
    // Each step adds one entry to both per-pass lists, so entry i belongs to step i + 1. The value
    // returned is the time the keypad believes has gone by.
    teclado::PASO_PRUEBA = [this] {
      ++pasadas;
      capas_en_pasada.push_back(capas());
      llamada_sonando.push_back(audio::sonido(id_sonido::llamada_telefono).getStatus() == sf::Sound::Playing);
      return PASO;
    };
    audio::EFECTO_PRUEBA = [this](const sf::Sound& s) { oidos.push_back(&s); };
  }
  void TearDown() override {
    // These hooks hold a pointer to the fixture, so they are put back before it is destroyed. A
    // keypad opened later would otherwise call into a dead object.
    teclado::REPRODUCE_TONO = audio::reproduzco_tecla;
    teclado::PASO_PRUEBA = nullptr;
    audio::EFECTO_PRUEBA = nullptr;
    audio::detengo_llamada_telefono();
    recoge_mundo();
  }
  static std::vector<int> capas() {
    std::vector<int> c;
    for (const auto& [capa, d] : ESCENA.capas) c.push_back(capa);
    return c;
  }

  // A quarter of a second is exact in binary, so adding it pass after pass brings no rounding
  // error into the count of passes a call lasts.
  static constexpr float PASO = 0.25f;
  guion_teclado guion;
  std::string tonos;
  std::vector<int> pasada_del_tono;  // the pass on which each tone played
  int pasadas = 0;
  std::vector<std::vector<int>> capas_en_pasada;
  std::vector<bool> llamada_sonando;
  std::vector<const sf::Sound*> oidos;
};

// --- Typing ---------------------------------------------------------------------------------------

struct caso_tecleo {
  const char* nombre;
  // Fills the queue only; nothing is read until mostrar runs.
  std::function<void(guion_teclado&)> escribe;
  teclado::modo modo;
  // What mostrar must return, with -1 for a keypad closed without a number.
  int numero;
  std::string tonos;
};

TEST_F(Teclado, Cada_guion_da_su_numero_con_sus_tonos) {
  using M = teclado::modo;
  // The number comes back as an int, so "0042" is 42 while its tones keep the zeros. Clear removes
  // one digit and still sounds: "12*3#" goes 1, 12, 1, 13 and plays all five keys.
  const caso_tecleo CASOS[] = {
      {"1,2,3,4: the fourth digit finishes", [](auto& g) { g.teclea("1234"); }, M::codigo, 1234, "1234"},
      {"0,0,4,2: the zeros in front are lost", [](auto& g) { g.teclea("0042"); }, M::codigo, 42, "0042"},
      {"0,0,0,0", [](auto& g) { g.teclea("0000"); }, M::codigo, 0, "0000"},
      {"intro alone is 0", [](auto& g) { g.teclea("#"); }, M::codigo, 0, "#"},
      {"clear takes the last digit back", [](auto& g) { g.teclea("12*3#"); }, M::codigo, 13, "12*3#"},
      {"clear with nothing typed only sounds", [](auto& g) { g.teclea("**5#"); }, M::codigo, 5, "**5#"},
      {"a press outside cancels", [](auto& g) {
         g.teclea("12");
         g.clic_en(FUERA_DEL_TECLADO);
       }, M::codigo, -1, "12"},
      {"a press between keys dragged onto a key enters it", [](auto& g) {
         g.mueve(ENTRE_TECLAS);
         g.pulsa();
         // Two passes with the button down in the gap show that such a press neither enters a key
         // nor cancels. Its outcome is decided by where the pointer goes next.
         g.pausa();
         g.pausa();
         g.mueve(centro_de('7'));
         g.pausa();
         g.suelta();
         g.pausa();
         g.teclea("#");
       }, M::codigo, 7, "7#"},
      {"a press between keys dragged off the picture cancels", [](auto& g) {
         g.teclea("3");
         g.mueve(ENTRE_TECLAS);
         g.pulsa();
         g.pausa();
         g.mueve(FUERA_DEL_TECLADO);
         g.pausa();
         g.suelta();
       }, M::codigo, -1, "3"},
      {"a key held down enters one digit", [](auto& g) {
         g.mueve(centro_de('3'));
         g.pulsa();
         // Five passes with the button down on the same key must give one digit and one tone, so
         // holding does not repeat.
         for (int i = 0; i < 5; ++i) g.pausa();
         g.suelta();
         g.pausa();
         g.teclea("#");
       }, M::codigo, 3, "3#"},
      {"another button does nothing", [](auto& g) {
         g.mueve(centro_de('8'));
         g.guion.boton(T::MouseButtonPressed, sf::Mouse::Right);
         g.guion.boton(T::MouseButtonReleased, sf::Mouse::Right);
         g.pausa();
         g.teclea("9#");
       }, M::codigo, 9, "9#"},
      {"keys of the keyboard do nothing", [](auto& g) {
         g.guion.tecla(T::KeyPressed, sf::Keyboard::Num5);
         g.guion.tecla(T::KeyReleased, sf::Keyboard::Num5);
         g.pausa();
         g.teclea("#");
       }, M::codigo, 0, "#"},
      {"on the telephone, intro short of four gives the short number", [](auto& g) { g.teclea("12#"); }, M::telefono,
       12, "12#"},
      {"closing the window", [](auto& g) {
         g.teclea("12");
         g.guion.simple(T::Closed);
       }, M::codigo, -1, "12"},
  };
  for (const caso_tecleo& c : CASOS) {
    SCOPED_TRACE(c.nombre);
    // An exit already asked for makes mostrar give -1 with no key taken, so every case starts
    // without one.
    SALIDA_SOLICITADA = false;
    tonos.clear();
    oidos.clear();
    capas_en_pasada.clear();
    // A case can close the keypad with events still queued, such as the release after a cancelling
    // drag, and these would be read by the next case.
    guion.guion.cola.clear();
    c.escribe(guion);
    EXPECT_EQ(teclado::mostrar(c.modo), c.numero);
    EXPECT_EQ(tonos, c.tonos);
    EXPECT_TRUE(oidos.empty()) << "no call without four digits on the telephone";
    // Stops here if no pass was noted, because front() needs at least one entry.
    ASSERT_FALSE(capas_en_pasada.empty());
    EXPECT_EQ(capas_en_pasada.front(), (std::vector<int>{10100, 10200})) << "the overlay under the keypad";
    EXPECT_TRUE(ESCENA.capas.empty()) << "both leave the scene";
    // Neither mouse flag may outlive the keypad, or the click that closed it would also count in
    // whatever reads the flags next.
    EXPECT_FALSE(CLIC_IZDO);
    EXPECT_FALSE(SUELTO_BOTON_IZDO);
  }
}

TEST_F(Teclado, Una_salida_pedida_antes_no_deja_teclear) {
  SALIDA_SOLICITADA = true;
  guion.teclea("1234");
  EXPECT_EQ(teclado::mostrar(teclado::modo::codigo), -1);
  EXPECT_EQ(tonos, "");
  EXPECT_TRUE(ESCENA.capas.empty());
}

// --- The telephone ------------------------------------------------------------------------------

TEST_F(Teclado, En_el_telefono_el_cuarto_digito_llama_y_espera_lo_que_dura_la_llamada_sin_oir_pulsaciones) {
  // The fourth digit starts the call, so all that is queued after it arrives while the call plays.
  // If it were taken, tones 5, * and # would be added or the press outside would turn the result
  // into -1.
  guion.teclea("8671");
  // Presses while the call plays: none is taken, not even outside the picture.
  guion.teclea("5*#");
  guion.clic_en(FUERA_DEL_TECLADO);
  EXPECT_EQ(teclado::mostrar(teclado::modo::telefono), 8671);
  EXPECT_EQ(tonos, "8671");
  // A list of exactly one sound shows that the call was started, and started once.
  EXPECT_EQ(oidos, (std::vector<const sf::Sound*>{&audio::sonido(id_sonido::llamada_telefono)}));

  const float dura = audio::buffer(id_sonido::llamada_telefono).getDuration().asSeconds();
  ASSERT_GT(dura, 0.f);
  const int llamada_desde = pasada_del_tono.back();  // the pass that took the fourth digit
  // A part of a step still needs a whole pass: a call of 2.1 s would take 2.1 / 0.25 = 8.4,
  // rounded up to 9 passes. The length is read from the loaded sound, so another recording needs
  // no change here.
  EXPECT_EQ(pasadas - llamada_desde, int(std::ceil(dura / PASO)))
      << "the keypad stays up for the call's " << dura << " s, at " << PASO << " s a pass";
  // Starting at this index skips the records made before the fourth digit's tone, when the call
  // was not yet playing.
  for (int i = llamada_desde; i < pasadas; ++i) {
    EXPECT_TRUE(llamada_sonando[std::size_t(i)]) << "pass " << i;
    EXPECT_EQ(capas_en_pasada[std::size_t(i)], (std::vector<int>{10100, 10200})) << "pass " << i;
  }
  EXPECT_EQ(audio::sonido(id_sonido::llamada_telefono).getStatus(), sf::Sound::Stopped) << "stopped on closing";
  EXPECT_TRUE(ESCENA.capas.empty());
}

TEST_F(Teclado, Cerrar_la_ventana_durante_la_llamada_la_corta) {
  guion.teclea("7906");
  // One more pass goes by after the last key, so the close arrives with the call under way. The
  // result is then -1 although four digits were entered.
  guion.pausa();
  guion.guion.simple(T::Closed);
  EXPECT_EQ(teclado::mostrar(teclado::modo::telefono), -1);
  EXPECT_EQ(tonos, "7906");
  EXPECT_LT(pasadas - pasada_del_tono.back(), int(std::ceil(
      audio::buffer(id_sonido::llamada_telefono).getDuration().asSeconds() / PASO)));
  EXPECT_EQ(audio::sonido(id_sonido::llamada_telefono).getStatus(), sf::Sound::Stopped);
}

TEST_F(Teclado, En_modo_codigo_el_cuarto_digito_no_llama) {
  guion.teclea("9470");
  EXPECT_EQ(teclado::mostrar(teclado::modo::codigo), 9470);
  // Equal counts mean that no step followed the fourth tone, so code mode does not wait as the
  // telephone does.
  EXPECT_EQ(pasadas, pasada_del_tono.back()) << "closed on the pass of the fourth digit";
  EXPECT_TRUE(oidos.empty());
}

TEST_F(Teclado, Los_tonos_por_defecto_suenan_en_el_sonido_del_teclado) {
  // SetUp put a recorder in this place; the real function goes back in so that the sound itself
  // can be checked.
  teclado::REPRODUCE_TONO = audio::reproduzco_tecla;
  guion.teclea("#");
  EXPECT_EQ(teclado::mostrar(teclado::modo::codigo), 0);
  // The position of a key in TECLAS_DTMF is also the index of its buffer, and comparing the
  // buffers' addresses shows that the right tone was loaded.
  const std::size_t k = std::string_view(audio::TECLAS_DTMF).find('#');
  ASSERT_NE(k, std::string_view::npos);
  EXPECT_EQ(audio::sonido_teclas().getBuffer(), &audio::buffer_tecla(k));
  // The tone left to end on the device's own time, so that it plays into no other test.
  for (sf::Clock c; audio::sonido_teclas().getStatus() != sf::Sound::Stopped && c.getElapsedTime() < sf::seconds(5);)
    sf::sleep(sf::milliseconds(5));
}

// --- Drawing --------------------------------------------------------------------------------------

// Whether the picture t is drawn with its top-left corner at the interface point p: every
// opaque pixel of t (of its first rows only, when asked) matches the capture there.
::testing::AssertionResult dibujado_en(const sf::Image& img, const sf::Texture& t, sf::Vector2f p,
                                       unsigned filas = ~0u) {
  using ::testing::PrintToString;
  const sf::Image pic = t.copyToImage();
  int opacos = 0;
  for (unsigned y = 0; y < std::min(filas, pic.getSize().y); ++y)
    for (unsigned x = 0; x < pic.getSize().x; ++x) {
      const sf::Color c = pic.getPixel(x, y);
      // A pixel that is partly transparent is mixed with what lies under it, so its colour in the
      // capture is not the picture's own.
      if (c.a != 255) continue;
      ++opacos;
      // The window can be larger than the interface, so each picture pixel is looked up through
      // the view instead of counting window pixels from the corner.
      const sf::Vector2i px = pixel_interfaz(p + sf::Vector2f(float(x), float(y)));
      const sf::Color v = img.getPixel(unsigned(px.x), unsigned(px.y));
      if (v != c)
        return ::testing::AssertionFailure() << "at " << PrintToString(p) << " + (" << x << ", " << y
                                             << "): " << PrintToString(v) << " instead of " << PrintToString(c);
    }
  // Without this a fully transparent picture would match anywhere.
  if (opacos == 0) return ::testing::AssertionFailure() << "the picture has no opaque pixel";
  return ::testing::AssertionSuccess();
}

TEST_F(Teclado, La_pantalla_muestra_los_digitos_y_el_cursor_en_el_hueco_siguiente) {
  teclado t;
  const struct {
    std::string digitos;
  } CASOS[] = {{""}, {"4"}, {"42"}, {"907"}, {"9470"}};
  for (const auto& c : CASOS) {
    SCOPED_TRACE("\"" + c.digitos + "\"");
    // The digits are set directly, without the loop, so only the drawing is under test.
    t.digitos = c.digitos;
    WINDOW.clear(sf::Color::Black);
    WINDOW.setView(VISTA_INTERFAZ);
    t.dibuja();
    const sf::Image img = captura();
    // Above the display nothing covers the picture.
    EXPECT_TRUE(dibujado_en(img, texturas::teclado.frente, {116.f, 36.f}, 8)) << "the picture centred on the screen";
    for (const auto& [tecla, esquina] : ESQUINAS) {
      const boton* b = nullptr;
      for (const boton* x : t.botones)
        if (x->sprite->sprite.getPosition() == esquina) b = x;
      ASSERT_NE(b, nullptr) << "a key at " << ::testing::PrintToString(esquina) << " for " << tecla;
    }
    // Slots are 16 apart from x 132: "907" fills 132, 148 and 164, which leaves the cursor at 180.
    float x = 132.f;
    for (const char d : c.digitos) {
      EXPECT_TRUE(dibujado_en(img, texturas::array_numeros[std::size_t(d - '0')].frente, {x, 48.f})) << d;
      x += 16.f;
    }
    const bool con_cursor = c.digitos.size() < 4;
    // Both answers matter. With four digits x has reached 196, past the last slot, and the cursor
    // must not be found there.
    EXPECT_EQ(bool(dibujado_en(img, texturas::cursor.frente, {x, 48.f})), con_cursor);
  }
}

TEST_F(Teclado, Las_teclas_se_prueban_por_su_rectangulo_en_el_orden_de_los_digitos) {
  teclado t;
  // Intro comes before clear in the list of buttons, so index 10 must be the key at (176, 118) and
  // index 11 the one at (128, 118).
  const std::string ORDEN = "1234567890#*";
  ASSERT_EQ(t.botones.size(), ORDEN.size());
  for (std::size_t i = 0; i < ORDEN.size(); ++i) {
    SCOPED_TRACE(std::string("key ") + ORDEN[i]);
    const boton& b = *t.botones[i];
    EXPECT_TRUE(b.prueba_por_limites);
    EXPECT_EQ(b.sprite->sprite.getPosition(), ESQUINAS.at(ORDEN[i]));
    EXPECT_EQ(b.sprite->sprite.getGlobalBounds().width, 16.f);
    EXPECT_EQ(b.sprite->sprite.getGlobalBounds().height, 12.f);
  }
}

}  // namespace
