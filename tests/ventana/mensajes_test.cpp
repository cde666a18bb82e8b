// Messages, floating labels, yes/no questions and buttons, on a real window with the pack's
// pictures, scripted events and a scripted pointer.
#include "tests/con_paquete.hpp"
#include "interfaz/mensajes.hpp"

#include <SFML/Graphics/RenderTexture.hpp>
#include <cmath>
#include <stdexcept>
#include <vector>

#include "interfaz/botones.hpp"
#include "interfaz/cortinas.hpp"
#include "motor/cronometro.hpp"
#include "motor/raton.hpp"
#include "motor/recursos.hpp"
#include "motor/texturas.hpp"
#include "ventana_comun.hpp"

namespace {

using T = sf::Event;
using mensajes::efecto;

// Looks up with at(), so an id that has no message throws std::out_of_range and fails the test,
// where operator[] on a map would quietly add an entry.
mensaje& el(id_mensaje id) { return *mensajes::map_mensajes.at(id); }

// Everything a person would supply is replaced here by global hooks: events come from guion, the
// pointer from POSICION_PRUEBA, and sounds are appended to sonidos instead of being played. The
// calls under test block until their wait ends, so a test queues its events first, then calls,
// then checks what was left behind.
class Mensajes : public con_mensajes {
 protected:
  void SetUp() override {
    abre_ventana();
    limpia_banderas();
    LOGROS_SIN_GUARDAR = true;  // a scripted close stays pending and the window open
    // Outside the window, so nothing counts as hovered until a test places the pointer itself.
    raton::POSICION_PRUEBA = sf::Vector2i(-100, -100);
    // Game coordinates expected below rest on this view: 320 by 175 with its corner at the origin.
    // A test that needs another view sets its own.
    VISTA_JUEGO = sf::View(sf::FloatRect(0.f, 0.f, 320.f, 175.f));
    guion.instala();
    // The lambda keeps a pointer to this fixture, so TearDown has to put the normal function back
    // before the fixture is destroyed.
    mensajes::REPRODUCE_EFECTO = [this](efecto e) { sonidos.push_back(e); };
  }
  void TearDown() override {
    // The hooks are globals and outlive the test. A source left installed could still point into a
    // destroyed fixture when the next test reads events.
    eventos::FUENTE_PRUEBA = nullptr;
    raton::POSICION_PRUEBA.reset();
    mensajes::REPRODUCE_EFECTO = mensajes::suena_efecto;
    limpia_banderas();
  }
  // A key that ends an ordinary wait, then a close that ends any.
  void tecla_y_cierre() {
    // The pair tells two kinds of wait apart. If the key was enough, SALIDA_SOLICITADA is still
    // false afterwards; if the key was ignored, the wait goes on to the close and the flag is
    // true. Either way the wait ends, so the test cannot hang.
    guion.pausa();
    guion.tecla(T::KeyPressed, sf::Keyboard::A);
    guion.tecla(T::KeyReleased, sf::Keyboard::A);
    guion.pausa();
    guion.simple(T::Closed);
  }
  guion_eventos guion;
  std::vector<efecto> sonidos;
};

TEST_F(Mensajes, El_catalogo_tiene_los_262_con_sus_dibujos) {
  // The numbers hold together: the value 264 checked below, less the two unused ids 23 and 31,
  // gives 262. Adding or removing a catalogue entry changes this size.
  EXPECT_EQ(mensajes::map_mensajes.size(), 262u);
  EXPECT_FALSE(mensajes::map_mensajes.contains(id_mensaje(23)));
  EXPECT_FALSE(mensajes::map_mensajes.contains(id_mensaje(31)));
  EXPECT_EQ(int(id_mensaje::vigilante_operacion_vater), 264);
  // Compares addresses, not pixels: the sprite must use the very texture object of the pack, so
  // two pictures that look alike would not pass for each other.
  EXPECT_EQ(el(id_mensaje::hablar).sprite->sprite.getTexture(), &texturas::msj_hablar.frente);
  EXPECT_EQ(el(id_mensaje::foto_ulrico).sprite->sprite.getTexture(), &texturas::foto_ulrico.frente);
  EXPECT_EQ(el(id_mensaje::final_vida_cotidiana).sprite->sprite.getTexture(),
            &texturas::final_vida_cotidiana.frente);
}

TEST_F(Mensajes, Cada_mensaje_suena_lo_suyo) {
  // The function is part of the row because the sound may depend on how a message is shown:
  // pozo_ocupado gives an error sound through muestro_rechazo and none through muestro.
  const struct {
    void (*muestra)(id_mensaje);
    id_mensaje id;
    std::vector<efecto> suena;
  } casos[] = {
      {mensajes::muestro_rechazo, id_mensaje::pozo_ocupado, {efecto::error}},
      {mensajes::muestro, id_mensaje::gato_lata_abierta, {efecto::miau}},
      {mensajes::muestro, id_mensaje::informe_fin_mision, {efecto::terminal}},
      {mensajes::muestro, id_mensaje::pozo_ocupado, {}},
  };
  for (const auto& c : casos) {
    // The hook only appends, so without this a row would also be compared with the sounds of the
    // rows before it.
    sonidos.clear();
    guion.tecla(T::KeyPressed, sf::Keyboard::A);
    guion.tecla(T::KeyReleased, sf::Keyboard::A);
    c.muestra(c.id);
    EXPECT_EQ(sonidos, c.suena) << int(c.id);
  }
}

TEST_F(Mensajes, Se_muestra_centrado_aunque_antes_flotara_y_sale_de_la_escena) {
  mensaje& m = el(id_mensaje::mirar);
  // Floating the message first leaves its origin at (0, 0) and its position beside the pointer.
  // The centred display must undo both, which a fresh message would not prove.
  raton::POSICION_PRUEBA = pixel_juego({40.f, 40.f});
  mensajes::muestro_mensaje_flotante(id_mensaje::mirar);
  ASSERT_EQ(m.sprite->sprite.getOrigin(), sf::Vector2f(0.f, 0.f));
  tecla_y_cierre();
  mensajes::muestro(id_mensaje::mirar);
  EXPECT_FALSE(SALIDA_SOLICITADA) << "the key ended it";
  // The global bounds already include origin and position, so the centre comes out right whichever
  // of the two the code moves. The expected centre is (160, 100) in interface coordinates.
  const sf::FloatRect b = m.sprite->sprite.getGlobalBounds();
  EXPECT_FLOAT_EQ(b.left + b.width / 2.f, 160.f);
  EXPECT_FLOAT_EQ(b.top + b.height / 2.f, 100.f);
  EXPECT_TRUE(m.interfaz);
  EXPECT_FALSE(ESCENA.contiene(&m));
  EXPECT_FALSE(mensajes::mensaje_flotando) << "the label went before the message";
  EXPECT_EQ(ESCENA.capas.size(), 0u) << "the overlay went too";
}

TEST_F(Mensajes, El_reloj_del_juego_queda_como_estaba) {
  // Both states are needed: code that always resumed the clock would pass with false alone, and
  // code that always left it paused would pass with true alone.
  for (const bool en_pausa : {true, false}) {
    if (en_pausa)
      crono_juego::crono.pauso();
    else
      crono_juego::crono.continuo();
    guion.tecla(T::KeyPressed, sf::Keyboard::A);
    guion.tecla(T::KeyReleased, sf::Keyboard::A);
    mensajes::muestro(id_mensaje::pozo_ocupado);
    EXPECT_EQ(crono_juego::crono.esta_en_pausa(), en_pausa);
  }
}

TEST_F(Mensajes, El_epilogo_no_se_despide_antes_de_su_minimo) {
  // The same script runs for both. The key ends pozo_ocupado, so no exit is requested; the
  // epilogue ignores the key during its first seconds and ends at the close, which sets the flag.
  for (const id_mensaje id : {id_mensaje::pozo_ocupado, id_mensaje::final_vida_cotidiana}) {
    SALIDA_SOLICITADA = false;
    // The first message ends at the key and can leave its close unread in the queue. Left there,
    // it would reach the epilogue ahead of the new script.
    guion.cola.clear();
    tecla_y_cierre();
    mensajes::muestro(id);
    EXPECT_EQ(SALIDA_SOLICITADA, id == id_mensaje::final_vida_cotidiana)
        << int(id) << ": only the close ends the epilogue's first seconds";
  }
}

TEST_F(Mensajes, Con_la_salida_pedida_no_se_muestra_nada) {
  crono_juego::crono.continuo();
  // No events are queued in this test, so each call has to return without waiting. Questions then
  // give 2, the same answer as closing the window, and the running clock is never left paused.
  SALIDA_SOLICITADA = true;
  mensajes::muestro_rechazo(id_mensaje::pozo_ocupado);
  EXPECT_FALSE(crono_juego::crono.esta_en_pausa());
  EXPECT_EQ(mensajes::respuesta_si_no(id_mensaje::guardar_al_salir), 2);
  EXPECT_EQ(mensajes::confirmo_sobre_comentario(id_mensaje::biberon, id_mensaje::confirmar_recogida), 2);
  EXPECT_EQ(ESCENA.capas.size(), 0u);
}

// --- Floating labels --------------------------------------------------------------------------

TEST_F(Mensajes, La_etiqueta_sigue_al_raton_se_cambia_y_se_va_si_nadie_la_pide) {
  mensaje& hablar = el(id_mensaje::hablar);
  mensaje& mirar = el(id_mensaje::mirar);
  mensajes::muestro_mensaje_flotante(id_mensaje::ninguno);
  EXPECT_FALSE(mensajes::mensaje_flotando);

  // Two positions show that the label follows: x 50 gives 57 and x 60 gives 67. The margin of 1 is
  // there because the pointer is set in whole window pixels, which rounds the game coordinate.
  for (const float x : {50.f, 60.f}) {
    raton::POSICION_PRUEBA = pixel_juego({x, 50.f});
    mensajes::muestro_mensaje_flotante(id_mensaje::hablar);
    EXPECT_NEAR(hablar.sprite->sprite.getPosition().x, x + 7.f, 1.f);
  }
  EXPECT_EQ(ESCENA.capas.count(20100), 1u) << "one label while the same thing is hovered";
  EXPECT_FALSE(hablar.interfaz);
  EXPECT_FALSE(hablar.iluminable);
  ASSERT_TRUE(hablar.textura_flotante);
  const sf::Vector2u tam = hablar.textura_flotante->getSize();
  const sf::IntRect r = hablar.sprite->sprite.getTextureRect();
  // The outlined copy has one extra pixel on all four sides, hence 2 more in width and in height
  // than the frame it is made from.
  EXPECT_EQ(tam, sf::Vector2u(unsigned(r.width + 2), unsigned(r.height + 2)));

  mensajes::muestro_mensaje_flotante(id_mensaje::mirar);
  EXPECT_FALSE(ESCENA.contiene(&hablar));
  EXPECT_TRUE(ESCENA.contiene(&mirar));
  EXPECT_EQ(mensajes::id_mensaje_flotante, id_mensaje::mirar);

  // A label lasts only while it keeps being asked for. One pass without a request takes it out of
  // the scene and sets the id back to ninguno, so hovering code must repeat its call on each pass.
  ESCENA.run();  // nothing asked for it during this pass
  EXPECT_FALSE(ESCENA.contiene(&mirar));
  EXPECT_EQ(mensajes::id_mensaje_flotante, id_mensaje::ninguno);
}

TEST_F(Mensajes, Quitar_un_mensaje_por_id_no_cambia_el_estado_de_la_etiqueta) {
  mensajes::muestro_mensaje_flotante(id_mensaje::hablar);
  mensajes::elimino_mensaje_flotante(id_mensaje::ninguno);
  // Removing by id takes the message out of the scene but leaves mensaje_flotando true. The next
  // request for the same id is therefore treated as already shown and does not insert it again.
  // The call with ninguno before it changes nothing.
  mensajes::elimino_mensaje_flotante(id_mensaje::hablar);
  EXPECT_FALSE(ESCENA.contiene(&el(id_mensaje::hablar)));
  EXPECT_TRUE(mensajes::mensaje_flotando);
  mensajes::muestro_mensaje_flotante(id_mensaje::hablar);
  EXPECT_FALSE(ESCENA.contiene(&el(id_mensaje::hablar))) << "it still counts as floating";
}

TEST_F(Mensajes, La_etiqueta_no_se_sale_de_la_vista) {
  // A view away from the origin proves that the limits are taken from the view itself and not from
  // fixed screen numbers.
  VISTA_JUEGO = sf::View(sf::FloatRect(1000.f, 500.f, 320.f, 175.f));
  const sf::FloatRect v(1000.f, 500.f, 320.f, 175.f);
  mensaje& m = el(id_mensaje::mirar);
  raton::POSICION_PRUEBA = pixel_juego({v.left + v.width - 1.f, v.top + v.height - 1.f});
  mensajes::muestro_mensaje_flotante(id_mensaje::mirar);
  sf::FloatRect b = m.sprite->sprite.getGlobalBounds();
  // The label stops 2 units inside the edge: its right side at 1000 + 320 - 2 = 1318 and its
  // bottom at 500 + 175 - 2 = 673, although the pointer is 1 unit from the corner.
  EXPECT_FLOAT_EQ(b.left + b.width, v.left + v.width - 2.f);
  EXPECT_FLOAT_EQ(b.top + b.height, v.top + v.height - 2.f);

  // The pointer is now beyond the opposite corner, at (950, 450), and the label still starts at
  // (1002, 502).
  raton::POSICION_PRUEBA = pixel_juego({v.left - 50.f, v.top - 50.f});
  mensajes::muestro_mensaje_flotante(id_mensaje::mirar);
  b = m.sprite->sprite.getGlobalBounds();
  EXPECT_FLOAT_EQ(b.left, v.left + 2.f);
  EXPECT_FLOAT_EQ(b.top, v.top + 2.f);
}

TEST_F(Mensajes, El_contorno_no_crece_alrededor_del_negro_ni_del_transparente) {
  struct_textura t;
  sf::Image img;
  // One row: white at x 0, transparent from 1 to 3, black at 4. The outlined copy shifts
  // everything by one pixel each way, so white lands on (1, 1) and black on (5, 1) of a 7 by 3
  // image.
  img.create(5, 1, sf::Color::Transparent);
  img.setPixel(0, 0, sf::Color::White);
  img.setPixel(4, 0, sf::Color::Black);
  ASSERT_TRUE(t.frente.loadFromImage(img));
  t.ancho_cuadro = 5.f;
  t.alto_cuadro = 1.f;
  mensaje m(t);
  m.prepara_textura_flotante();
  const sf::Image c = m.textura_flotante->copyToImage();
  ASSERT_EQ(c.getSize(), sf::Vector2u(7, 3));
  EXPECT_EQ(c.getPixel(1, 1), sf::Color::White);
  EXPECT_EQ(c.getPixel(0, 0), sf::Color::Black) << "around the white pixel";
  // (0, 0) and (2, 2) touch the white pixel only by a corner, so the outline covers diagonals too.
  // (3, 1) is two pixels away and stays transparent.
  EXPECT_EQ(c.getPixel(2, 2), sf::Color::Black);
  EXPECT_EQ(c.getPixel(3, 1).a, 0) << "a transparent pixel far from white";
  EXPECT_EQ(c.getPixel(6, 0).a, 0) << "nothing around the black pixel";
  EXPECT_EQ(c.getPixel(5, 1), sf::Color::Black) << "the black pixel itself";
}

// --- Questions --------------------------------------------------------------------------------

enum class sitio { si, no, fuera };
// One scripted step: where the pointer goes and which event follows. The values of si and no are 0
// and 1 and serve directly as indexes into botones, so their order in the enum matters.
struct paso {
  sitio donde;
  sf::Event::EventType tipo;
};

// Replaces the event source of the base fixture with one that watches the scene. It stays silent
// until the two buttons appear, then places the pointer on the requested button and delivers the
// event, so the tests need not know where the buttons are.
class Preguntas : public Mensajes {
 protected:
  // Feeds the steps one per pass, moving the pointer first; the buttons are found in the scene.
  void guion_pregunta(std::vector<paso> pasos) {
    pendientes = std::move(pasos);
    eventos::FUENTE_PRUEBA = [this](sf::Event& e) {
      // Rebuilt on each read because the buttons belong to a running question; the pointers must
      // not be used once it has ended.
      botones.clear();
      const auto [a, b] = ESCENA.capas.equal_range(20303);
      for (auto it = a; it != b; ++it) botones.push_back(static_cast<boton*>(it->second));
      if (botones.size() != 2) return false;  // still draining what was waiting
      // The function is taken out before it is called, so it runs once per question even if it
      // causes further event reads itself.
      if (al_preguntar) std::exchange(al_preguntar, nullptr)();
      // Reads alternate between nothing and one event, which gives one step per pass. entregado
      // starts true, so the first read turns it false and delivers nothing; the second turns it
      // true and delivers. After the last step it is true again, and an empty list skips the
      // toggle, so the next question also starts with its drain.
      if (pendientes.empty() || (entregado = !entregado) == false) return false;
      const paso p = pendientes.front();
      pendientes.erase(pendientes.begin());
      const sf::FloatRect r =
          p.donde == sitio::fuera ? sf::FloatRect(5.f, 5.f, 1.f, 1.f) : botones[size_t(p.donde)]->sprite->sprite.getGlobalBounds();
      raton::POSICION_PRUEBA = pixel_interfaz({r.left + r.width / 2.f, r.top + r.height / 2.f});
      e = sf::Event{};
      e.type = p.tipo;
      e.mouseButton.button = sf::Mouse::Left;
      return true;
    };
  }
  std::vector<paso> pendientes;
  std::vector<boton*> botones;
  std::function<void()> al_preguntar;
  bool entregado = true;  // the first read is the drain of what was already waiting
};

TEST_F(Preguntas, Se_responde_al_soltar_sobre_el_mismo_boton) {
  constexpr auto P = T::MouseButtonPressed, S = T::MouseButtonReleased;
  // An answer needs press and release on the same button: 0 is yes, 1 is no and 2 is a close. In
  // the fourth row the release outside forgets the press, so the later release on yes counts for
  // nothing and the close gives 2. Losing the focus forgets the press in the same way.
  const struct {
    const char* que;
    std::vector<paso> pasos;
    int respuesta;
  } casos[] = {
      {"si", {{sitio::si, P}, {sitio::si, S}}, 0},
      {"no", {{sitio::no, P}, {sitio::no, S}}, 1},
      {"soltar sobre el otro no vale", {{sitio::si, P}, {sitio::no, S}, {sitio::no, P}, {sitio::no, S}}, 1},
      {"soltar fuera no vale", {{sitio::si, P}, {sitio::fuera, S}, {sitio::si, S}, {sitio::si, T::Closed}}, 2},
      {"perder el foco olvida", {{sitio::si, P}, {sitio::si, T::LostFocus}, {sitio::si, S}, {sitio::si, T::Closed}}, 2},
      {"cerrar", {{sitio::fuera, T::Closed}}, 2},
  };
  mensaje& m = el(id_mensaje::guardar_al_salir);
  for (const auto& c : casos) {
    SALIDA_SOLICITADA = false;
    m.sprite->sprite.setPosition(11.f, 12.f);
    guion_pregunta(c.pasos);
    // Input from before the question must neither answer it nor survive it; the flags are checked
    // to be false afterwards.
    CLIC_IZDO = TECLA_ARRIBA = true;
    EXPECT_EQ(mensajes::respuesta_si_no(id_mensaje::guardar_al_salir), c.respuesta) << c.que;
    EXPECT_FALSE(CLIC_IZDO || SUELTO_BOTON_IZDO || TECLA_ARRIBA) << c.que;
    EXPECT_EQ(m.sprite->sprite.getPosition(), sf::Vector2f(11.f, 12.f)) << c.que;
    EXPECT_EQ(ESCENA.capas.size(), 0u) << c.que;
    // Zero keeps the time spent in the question from reaching the game as one long step.
    EXPECT_EQ(DELTA_TIME, 0.f);
  }
}

TEST_F(Preguntas, Mensaje_y_botones_quedan_centrados_y_todo_vuelve_como_estaba) {
  mensaje& m = el(id_mensaje::continuar_partida);
  // Deliberately odd values: position, origin, interface flag and visibility all differ from what
  // the question needs, so the checks at the end show a real restoration.
  m.sprite->sprite.setPosition(3.f, 4.f);
  m.sprite->sprite.setOrigin(1.f, 2.f);
  m.interfaz = false;
  m.sprite->visible = false;
  crono_juego::crono.pauso();
  sf::Vector2f en_mensaje, en_si, en_no;
  // Positions are noted while the question is up, since they are put back before it returns. This
  // is also the moment to show that a second question inside the first is refused with
  // std::logic_error.
  al_preguntar = [&] {
    en_mensaje = m.sprite->sprite.getPosition();
    en_si = botones[0]->sprite->sprite.getPosition();
    en_no = botones[1]->sprite->sprite.getPosition();
    EXPECT_TRUE(m.interfaz && m.sprite->visible);
    EXPECT_THROW(mensajes::respuesta_si_no(id_mensaje::guardar_al_salir), std::logic_error);
  };
  guion_pregunta({{sitio::no, T::MouseButtonPressed}, {sitio::no, T::MouseButtonReleased}});
  EXPECT_EQ(mensajes::respuesta_si_no(id_mensaje::continuar_partida), 1);

  const sf::FloatRect local = m.sprite->sprite.getLocalBounds();
  // Message, a gap of 8 and buttons 12 high are centred as one block on y 100. The row of buttons
  // is 13 + 16 + 15 = 44 wide, so it starts at 160 - 22 = 138 and the second button at 138 + 29 =
  // 167. Rounding down keeps whole coordinates.
  const float arriba = std::floor(100.f - (local.height + 8.f + 12.f) / 2.f);
  const float izquierda = std::floor(160.f - (13.f + 16.f + 15.f) / 2.f);
  EXPECT_EQ(en_mensaje, sf::Vector2f(std::floor(160.f - local.width / 2.f), arriba));
  EXPECT_EQ(en_si, sf::Vector2f(izquierda, arriba + local.height + 8.f));
  EXPECT_EQ(en_no, sf::Vector2f(izquierda + 29.f, arriba + local.height + 8.f));
  EXPECT_EQ(m.sprite->sprite.getPosition(), sf::Vector2f(3.f, 4.f));
  EXPECT_EQ(m.sprite->sprite.getOrigin(), sf::Vector2f(1.f, 2.f));
  EXPECT_FALSE(m.interfaz);
  EXPECT_FALSE(m.sprite->visible);
  EXPECT_TRUE(crono_juego::crono.esta_en_pausa()) << "paused before, paused after";
}

TEST_F(Preguntas, El_reloj_que_corria_sigue_corriendo) {
  crono_juego::crono.continuo();
  guion_pregunta({{sitio::si, T::MouseButtonPressed}, {sitio::si, T::MouseButtonReleased}});
  EXPECT_EQ(mensajes::respuesta_si_no(id_mensaje::confirmar_guardado), 0);
  EXPECT_FALSE(crono_juego::crono.esta_en_pausa());
}

TEST_F(Preguntas, Las_protecciones_contra_errores_de_programa) {
  EXPECT_THROW(mensajes::respuesta_si_no(id_mensaje(23)), std::invalid_argument);
  // A message that is already in the scene cannot be asked as a question; the call throws the same
  // exception as an id without a message.
  ESCENA.inserta(&el(id_mensaje::confirmar_guardado), 5);
  EXPECT_THROW(mensajes::respuesta_si_no(id_mensaje::confirmar_guardado), std::invalid_argument);
  // The scene and the catalogue are shared by all tests, so the message inserted by hand has to
  // come out by hand.
  ESCENA.elimina(&el(id_mensaje::confirmar_guardado));
}

TEST_F(Preguntas, Un_comentario_y_luego_la_pregunta) {
  mensaje& c = el(id_mensaje::biberon_recogida);
  crono_juego::crono.continuo();
  bool con_comentario = false;
  al_preguntar = [&] { con_comentario = ESCENA.contiene(&c); };
  guion_pregunta({{sitio::fuera, T::KeyPressed},
                  {sitio::fuera, T::KeyReleased},
                  {sitio::si, T::MouseButtonPressed},
                  {sitio::si, T::MouseButtonReleased}});
  // The wait for the comment reads the script too, before any button is in the scene.
  const auto pregunta = eventos::FUENTE_PRUEBA;
  eventos::FUENTE_PRUEBA = [&](sf::Event& e) {
    if (ESCENA.capas.count(20303) == 2) return pregunta(e);
    // Before the buttons exist the key events alone are handed out. The first mouse press stays in
    // the list, and reporting no event leaves it for the question.
    if (pendientes.empty() || pendientes.front().tipo == T::MouseButtonPressed) return false;
    e = sf::Event{};
    e.type = pendientes.front().tipo;
    e.key.code = sf::Keyboard::A;
    pendientes.erase(pendientes.begin());
    return true;
  };
  EXPECT_EQ(mensajes::confirmo_sobre_comentario(id_mensaje::biberon_recogida, id_mensaje::confirmar_recogida), 0);
  EXPECT_TRUE(con_comentario) << "the comment stays under the question";
  EXPECT_FALSE(ESCENA.contiene(&c));
  EXPECT_FALSE(crono_juego::crono.esta_en_pausa());
}

// --- Buttons ----------------------------------------------------------------------------------

TEST_F(Mensajes, El_boton_por_limites_incluye_izquierda_y_arriba_y_no_derecha_ni_abajo) {
  boton b(texturas::opc_no);  // 15 by 12
  b.prueba_por_limites = true;
  b.set_posicion(100.f, 50.f);
  // The button covers x from 100 up to but not including 115, and y from 50 up to but not
  // including 62. So (114, 61) is its last point, and 115 or 62 already falls outside.
  const struct {
    sf::Vector2f p;
    bool dentro;
  } casos[] = {{{100.f, 50.f}, true}, {{114.f, 61.f}, true}, {{115.f, 55.f}, false}, {{105.f, 62.f}, false},
               {{99.f, 55.f}, false}};
  for (const auto& c : casos) {
    raton::POSICION_PRUEBA = pixel_interfaz(c.p);
    EXPECT_EQ(b.raton_encima(), c.dentro) << c.p.x << ", " << c.p.y;
  }
  // The pointer is well inside the limits here, so visibility alone makes the difference.
  b.sprite->visible = false;
  raton::POSICION_PRUEBA = pixel_interfaz({105.f, 55.f});
  EXPECT_FALSE(b.raton_encima());
}

struct_textura& medio_opaco() {  // left half white, right half transparent, 8 by 8
  // Static, so the texture outlives the buttons that refer to it. A width of 0 means it has not
  // been built yet. The first call has to come with the window open, as a texture needs a graphics
  // context.
  static struct_textura t;
  if (t.ancho_cuadro == 0.f) {
    sf::Image img;
    img.create(8, 8, sf::Color::Transparent);
    for (unsigned y = 0; y < 8; ++y)
      for (unsigned x = 0; x < 4; ++x) img.setPixel(x, y, sf::Color::White);
    EXPECT_TRUE(t.frente.loadFromImage(img));
    t.ancho_cuadro = t.alto_cuadro = 8.f;
  }
  return t;
}

TEST_F(Mensajes, El_boton_por_pixeles_solo_cuenta_lo_opaco_y_solo_anima_activo) {
  boton b(medio_opaco());
  b.set_posicion(40.f, 40.f);
  // Six units into an 8 wide picture is the transparent half; x 41, one unit in, is the white
  // half. Both lie within the limits, so the pixel decides.
  raton::POSICION_PRUEBA = pixel_interfaz({46.f, 44.f});
  EXPECT_FALSE(b.raton_encima());
  raton::POSICION_PRUEBA = pixel_interfaz({41.f, 44.f});
  EXPECT_TRUE(b.raton_encima());
  b.run();
  EXPECT_EQ(b.sprite->modo_animacion, 1);
  b.activo = false;
  b.run();
  EXPECT_EQ(b.sprite->modo_animacion, 0);
  b.activo = true;
  ARRASTRANDO_SPRITE = true;
  b.run(true);
  EXPECT_EQ(b.sprite->modo_animacion, 0) << "dragging an item never animates a button";
}

TEST_F(Mensajes, El_boton_desactivado_se_tine_de_gris_y_recupera_su_color) {
  boton b(medio_opaco());
  b.set_posicion(0.f, 0.f);
  b.activo = false;
  // The button is drawn straight onto the window, so the view and a black background must be set
  // first for the captured colour to be predictable.
  WINDOW.setView(VISTA_INTERFAZ);
  WINDOW.clear(sf::Color::Black);
  b.dibuja();
  sf::Texture captura;
  ASSERT_TRUE(captura.create(WINDOW.getSize().x, WINDOW.getSize().y));
  captura.update(WINDOW);
  const sf::Vector2i p = pixel_interfaz({1.f, 1.f});
  const sf::Color c = captura.copyToImage().getPixel(unsigned(p.x), unsigned(p.y));
  // White tinted to grey 128 with opacity 110 over black gives 128 * 110 / 255, about 55. The
  // margin of 3 allows for rounding in the drawing.
  EXPECT_NEAR(c.r, 128 * 110 / 255, 3);
  EXPECT_EQ(c.r, c.g);
  EXPECT_EQ(b.sprite->sprite.getColor(), sf::Color::White);
}

TEST_F(Mensajes, La_cortina_oscurece_en_negro_o_del_color_pedido) {
  EXPECT_EQ(cortina_ventana::COLOR_CORTINA, sf::Color::Black);
  cortina_ventana oscura;
  cortina_ventana roja(sf::Color(255, 0, 0, 255));
  EXPECT_TRUE(oscura.interfaz);
  for (const auto& [cortina, esperado] :
       {std::pair{&oscura, sf::Color(0, 0, 0, 0)}, std::pair{&roja, sf::Color(255, 0, 0, 255)}}) {
    WINDOW.setView(VISTA_INTERFAZ);
    WINDOW.clear(sf::Color::White);
    cortina->dibuja();
    sf::Texture captura;
    ASSERT_TRUE(captura.create(WINDOW.getSize().x, WINDOW.getSize().y));
    captura.update(WINDOW);
    const sf::Color c = captura.copyToImage().getPixel(2, 2);
    // The default curtain is translucent: opacity 200 over white leaves 255 - 200 = 55. Its
    // expected colour in the list is not used. The red one is opaque and must replace the white
    // completely.
    if (cortina == &oscura)
      EXPECT_NEAR(c.r, 255 - 200, 3);
    else
      EXPECT_EQ(c, esperado);
  }
}

}  // namespace
