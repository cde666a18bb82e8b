// The keyboard's commands on the built world and a real window: the keys are pressed and let go
// through the main loop's own reading of a frame, and a scripted player dismisses what comes
// up. The test set-ups from a game that starts as the case says; the room light and the new or
// loaded game after it; einstein's disguise; god mode and the jumps; the window's scale.
#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "guardado/archivo.hpp"
#include "motor/aplicacion.hpp"
#include "motor/audio.hpp"
#include "motor/cronometro.hpp"
#include "motor/recursos.hpp"
#include "motor/shaders.hpp"
#include "motor/sprite.hpp"
#include "motor/texturas.hpp"
#include "motor/vistas.hpp"
#include "mundo/articulos.hpp"
#include "mundo/contenedores.hpp"
#include "mundo/criaturas.hpp"
#include "mundo/gotas.hpp"
#include "mundo/jugadores.hpp"
#include "mundo/mochilas.hpp"
#include "persona_de_prueba.hpp"
#include "tests/carpeta_temporal.hpp"
#include "tests/con_paquete.hpp"
#include "tests/eventos_de_prueba.hpp"
#include "tests/partidas_de_prueba.hpp"
#include "ventana_comun.hpp"

namespace {

using A = id_articulo;
using J = id_jugador;
using K = sf::Keyboard;
using M = id_mensaje;
using V = id_vista;

// Gives the ids as numbers for a failure message, such as "{ 3 7 }", or "{ }" for an empty
// backpack.
std::string nombres(const std::vector<A>& ids) {
  std::string s = "{";
  for (A id : ids) s += " " + std::to_string(int(id));
  return s + " }";
}

// Drives the game through aplicacion::input: a test queues key events, input reads them as one
// frame, and the state of the world is checked afterwards. One event source serves both the keys
// and the scripted player, so a message that comes up during a command can be dismissed inside
// that same call.
class Atajos : public con_mensajes, protected persona_de_prueba {
 protected:
  void SetUp() override {
    prepara_ventana();
    aplicacion::creo_graficos();
    crono_juego::crono.pauso();
    escucha();
    // The keys first, then the player who dismisses messages.
    eventos::FUENTE_PRUEBA = [this](sf::Event& e) {
      // Once the queued keys are used up the player is asked, and its answer also tells whether
      // there is another event. Keys left in the queue would keep it from dismissing anything.
      if (teclas.empty()) return juega(e);
      e = teclas.front();
      teclas.pop_front();
      return true;
    };
  }
  void TearDown() override {
    deja_de_escuchar();
    recoge_mundo();
    TRUCOS_CTRL_ACTIVOS = MODO_DIOS = false;
    // The scale belongs to the one shared window, and the scale test ends at 2, so it is put back
    // for the tests that follow.
    video::cambia_escala(3);
  }

  static estado_partida lee(const std::string& texto) {
    estado_partida e;
    std::istringstream in(texto);
    // EXPECT is used because ASSERT can only return from a function that gives no value.
    EXPECT_TRUE(archivo().cargo_partida(e, in)) << texto;
    return e;
  }
  // The game as it starts, edited, put into the world; then the shortcuts as asked.
  void empieza(const std::function<void(estado_partida&)>& edita, bool trucos) {
    // The starting game is read again on each call, so what one case edits does not reach the
    // next.
    estado_partida e = lee(PARTIDA_INICIAL);
    if (edita) edita(e);
    archivo().aplico_partida_cargada(e, false);
    // Putting a game into the world switches the shortcuts off, so they can only be set after it.
    TRUCOS_CTRL_ACTIVOS = trucos;
    // Clears what was noted while the world was being set up, so the messages compared later come
    // from the key.
    olvida();
  }
  // A key pressed and let go in one frame of the main loop, with Control unless asked not to.
  void pulsa(K::Key k, bool control = true) {
    // Both events are read by the same call to input, so a command has to act on the press itself
    // and cannot count on the key being down in a later frame.
    teclas = {::tecla(sf::Event::KeyPressed, k, control), ::tecla(sf::Event::KeyReleased, k, control)};
    aplicacion::input();
  }
  // Pressed and held: the key's repeats, but no release.
  void mantiene(K::Key k, int veces) {
    // With no release queued the key still counts as held when input returns, and another call to
    // this goes on with the same press.
    for (int i = 0; i < veces; ++i) teclas.push_back(::tecla(sf::Event::KeyPressed, k, true));
    aplicacion::input();
  }
  void suelta(K::Key k) {
    teclas = {::tecla(sf::Event::KeyReleased, k)};
    aplicacion::input();
  }

  static articulo& el(A id) { return *articulos::map_articulos.at(id); }
  static jugador& quien(J id) { return *jugadores::map_jugadores.at(id); }
  // The order is kept, so comparing with a list also checks the slot in which each item landed.
  static std::vector<A> lleva(J id) { return mochilas::map_mochilas.at(id)->get_items(); }
  static bool gotea_alguna() {
    for (const auto& [id, g] : gotas::map_gotas)
      if (g->goteando || ESCENA.contiene(g)) return true;
    return false;
  }

  std::deque<sf::Event> teclas;
  reloj_cortinas_a_pasos reloj{sf::seconds(0.05f)};  // the jumps' wipes, in steps
};

// --- The test set-ups -------------------------------------------------------------------------

const std::string YA_LO_TIENE = "Prueba: el vigilante ya ha recibido el laxante.\n";
// The whole captured text is compared, so the line break at the end is part of what is expected.
const std::string LISTA = "Prueba lista: WC reparado, agua abierta y agua con laxante en Einstein.\n";

struct caso_preparo {
  const char* nombre;
  // Edits the starting game before it enters the world; null leaves it as it is.
  std::function<void(estado_partida&)> partida;
  K::Key tecla;
  bool trucos;
  // All three are compared in every case, so an item taken from one character must also be gone
  // from that backpack.
  std::vector<A> einstein, melonia, pistacho;  // the backpacks afterwards
  std::vector<M> rechazos;
  // Whether there is progress to save afterwards. It stays false when a command is refused or
  // finds nothing to do.
  bool logros;
  std::string salida;
  std::function<bool()> ademas = nullptr;  // what else must hold afterwards; null: nothing
  std::function<void()> antes = nullptr;   // what else the world has before the key; null: nothing
};

TEST_F(Atajos, Cada_preparacion_pone_lo_que_falta_o_se_rechaza_sin_mover_nada) {
  const auto vis = [](A id) { return el(id).visible; };
  // A backpack takes four items, and a command goes ahead only if all that is missing fits: two
  // held and three missing make five, so it is refused and not even the first is given. Items
  // already held by the one who receives them are not counted again, and they keep their slots.
  const caso_preparo CASOS[] = {
      {"Control and M: the swatter to the active character", nullptr, K::M, true, {A::matamoscas}, {}, {}, {}, true, "",
       [&] { return vis(A::matamoscas) && el(A::matamoscas).recogible && !el(A::matamoscas).arrastrado; }},
      {"Control and M with the shortcuts off does nothing, not even the music", nullptr, K::M, false, {}, {}, {}, {},
       false, "", [] { return !audio::MUSICA_ON; }},
      {"Control and M when it is held already does nothing",
       [](estado_partida& e) { e.items_einstein = {A::matamoscas}; }, K::M, true, {A::matamoscas}, {}, {}, {}, false, ""},
      {"Control and M with a full backpack is refused",
       [](estado_partida& e) { e.items_einstein = {A::llave, A::llave_inglesa, A::lupa, A::abrelatas}; }, K::M, true,
       {A::llave, A::llave_inglesa, A::lupa, A::abrelatas}, {}, {}, {M::mochila_llena}, false, ""},
      {"Control and M takes the swatter out of pistacho's backpack",
       [](estado_partida& e) { e.items_pistacho = {A::lupa, A::matamoscas}; }, K::M, true, {A::matamoscas}, {},
       {A::lupa}, {}, true, ""},
      {"Control and M with melonia in control: to her",
       [](estado_partida& e) { e.jugador_activo = J::melonia; }, K::M, true, {}, {A::matamoscas}, {}, {}, true, "",
       [&] { return vis(A::matamoscas); }},
      {"Control and P: the three to the active character and off to the tunnel", nullptr, K::P, true,
       {A::queso_envenenado, A::pala, A::matamoscas}, {}, {}, {}, true, "",
       [&] {
         // The jump has to agree in three places: the character's own view, the view being shown
         // and the sprite's position. The rat must also be alive and the earth not done, even
         // though the items alone would fill the backpack as expected.
         const jugador& j = quien(J::einstein);
         return j.vista == V::tunel && vistas::actual == V::tunel && j.sprite->get_posicion() == sf::Vector2f(36, 736) &&
                ratas::rata_pasadizo->viva() && !el(A::tierra).hecho && vis(A::tierra) && vis(A::pala) &&
                vis(A::queso_envenenado) && vis(A::matamoscas) && el(A::queso_envenenado).recogible;
       }},
      {"Control and P with the shovel held: the two others",
       [](estado_partida& e) { e.items_einstein = {A::pala}; }, K::P, true,
       {A::pala, A::queso_envenenado, A::matamoscas}, {}, {}, {}, true, "", [] { return vistas::actual == V::tunel; }},
      {"Control and P with all three held: still to the tunnel",
       [](estado_partida& e) { e.items_einstein = {A::matamoscas, A::pala, A::queso_envenenado}; }, K::P, true,
       {A::matamoscas, A::pala, A::queso_envenenado}, {}, {}, {}, true, "", [] { return vistas::actual == V::tunel; }},
      {"Control and P with two free slots and three missing is refused, and nobody moves",
       [](estado_partida& e) { e.items_einstein = {A::llave, A::lupa}; }, K::P, true, {A::llave, A::lupa}, {}, {},
       {M::mochila_llena}, false, "",
       [] { return quien(J::einstein).vista == V::exterior && vistas::actual == V::exterior; }},
      {"Control and R when the guard has the water only says so",
       [](estado_partida& e) { e.soldado_con_laxante = true; }, K::R, true, {}, {}, {}, {}, false, YA_LO_TIENE,
       [] { return gotas::map_gotas.at(A::tubo_1)->goteando && el(A::tubo_1_roto).interactivo; }},
      {"Control and R: the water to einstein, the pipes mended and the water on", nullptr, K::R, true,
       {A::agua_laxante}, {}, {}, {}, true, LISTA,
       [&] {
         // A mended pipe shows in two ways: the broken piece no longer takes clicks, and its
         // picture has moved away from the frame at the left edge of the sheet.
         for (A roto : {A::tubo_1_roto, A::tubo_2_roto, A::tubo_3_roto})
           if (el(roto).interactivo || el(roto).sprite->sprite.getTextureRect().left == 0) return false;
         return vis(A::agua_laxante) && !gotea_alguna() && gotas::tuberia_abierta && !el(A::llave_tuberia).hecho &&
                el(A::llave_tuberia).sprite->sprite.getTextureRect().left == 0;
       }},
      {"Control and R with melonia in control and holding the water: to einstein, out of sight",
       [](estado_partida& e) {
         // The water leaves melonia and her magnifier stays. It ends up hidden because einstein,
         // who receives it, is not the one in control and his backpack is not on show.
         e.jugador_activo = J::melonia;
         e.items_melonia = {A::lupa, A::agua_laxante};
       },
       K::R, true, {A::agua_laxante}, {A::lupa}, {}, {}, true, LISTA, [&] { return !vis(A::agua_laxante); }},
      {"Control and R with einstein holding it: the pipes only",
       [](estado_partida& e) { e.items_einstein = {A::agua_laxante}; }, K::R, true, {A::agua_laxante}, {}, {}, {},
       true, LISTA, [] { return !gotea_alguna(); }},
      {"Control and R with einstein's backpack full is refused, and the pipes still drip",
       [](estado_partida& e) { e.items_einstein = {A::llave, A::llave_inglesa, A::lupa, A::abrelatas}; }, K::R, true,
       {A::llave, A::llave_inglesa, A::lupa, A::abrelatas}, {}, {}, {M::mochila_llena}, false, "",
       [] { return gotas::map_gotas.at(A::tubo_2)->goteando; }},
      {"Control and S: the tin and the opener to pistacho, out of sight",
       [](estado_partida& e) { e.items_einstein = {A::abrelatas}; }, K::S, true, {}, {}, {A::lata_sardinas, A::abrelatas},
       {}, true, "", [&] { return !vis(A::lata_sardinas) && !vis(A::abrelatas); }},
      {"Control and S with pistacho in control: in sight",
       [](estado_partida& e) { e.jugador_activo = J::pistacho; }, K::S, true, {}, {},
       {A::lata_sardinas, A::abrelatas}, {}, true, "", [&] { return vis(A::lata_sardinas) && vis(A::abrelatas); }},
      {"Control and S when pistacho holds both does nothing",
       [](estado_partida& e) { e.items_pistacho = {A::abrelatas, A::lata_sardinas}; }, K::S, true, {}, {},
       {A::abrelatas, A::lata_sardinas}, {}, false, ""},
      {"Control and S once the tin is used does nothing",
       [](estado_partida& e) { e.items_pistacho = {A::lupa}; }, K::S, true, {}, {}, {A::lupa}, {}, false, "",
       nullptr, [] { el(A::lata_sardinas).hecho = true; }},
      {"Control and S with one free slot and both missing is refused",
       [](estado_partida& e) { e.items_pistacho = {A::lupa, A::llave, A::pala}; }, K::S, true, {}, {},
       {A::lupa, A::llave, A::pala}, {M::mochila_llena}, false, ""},
      {"Control and Y: the wrench and the three pipes to einstein", nullptr, K::Y, true,
       {A::llave_inglesa, A::tubo_1, A::tubo_2, A::tubo_3}, {}, {}, {}, true, "",
       [&] { return vis(A::llave_inglesa) && vis(A::tubo_3); }},
      {"Control and Y with the middle section mended: its pipe is not needed",
       [](estado_partida& e) { e.tuberias_gotean = {true, false, true}; }, K::Y, true,
       {A::llave_inglesa, A::tubo_1, A::tubo_3}, {}, {}, {}, true, ""},
      {"Control and Y with melonia in control: to einstein, out of sight",
       [](estado_partida& e) {
         e.jugador_activo = J::melonia;
         // Only the third section leaks, so the wrench and the third pipe are given and the other
         // two pipes stay where they are.
         e.tuberias_gotean = {false, false, true};
       },
       K::Y, true, {A::llave_inglesa, A::tubo_3}, {}, {}, {}, true, "", [&] { return !vis(A::llave_inglesa); }},
      {"Control and Y with nothing needed does nothing",
       [](estado_partida& e) {
         e.items_einstein = {A::llave_inglesa};
         e.tuberias_gotean = {false, false, false};
       },
       K::Y, true, {A::llave_inglesa}, {}, {}, {}, false, ""},
      {"Control and Y with two free slots and three needed is refused",
       [](estado_partida& e) {
         e.items_einstein = {A::llave, A::lupa};
         // Two sections leak, so the wrench and two pipes make three items for two free slots.
         e.tuberias_gotean = {true, false, true};
       },
       K::Y, true, {A::llave, A::lupa}, {}, {}, {M::mochila_llena}, false, ""},
  };
  for (const caso_preparo& c : CASOS) {
    SCOPED_TRACE(c.nombre);
    empieza(c.partida, c.trucos);
    // This runs after the game is in the world, for state that is set on the live objects and not
    // through the saved game.
    if (c.antes) c.antes();
    // The capture starts after the set-up, so text printed while the game is loaded does not count
    // as the command's answer.
    testing::internal::CaptureStdout();
    pulsa(c.tecla);
    // Reading the text also ends the capture, which has to happen before the next case starts its
    // own.
    EXPECT_EQ(testing::internal::GetCapturedStdout(), c.salida);
    EXPECT_EQ(lleva(J::einstein), c.einstein) << nombres(lleva(J::einstein));
    EXPECT_EQ(lleva(J::melonia), c.melonia) << nombres(lleva(J::melonia));
    EXPECT_EQ(lleva(J::pistacho), c.pistacho) << nombres(lleva(J::pistacho));
    EXPECT_EQ(vistos, c.rechazos);
    EXPECT_EQ(errores, int(c.rechazos.size())) << "each refusal sounds";
    EXPECT_EQ(LOGROS_SIN_GUARDAR, c.logros);
    // Calling an empty std::function throws, so the extra check runs only when the case has one.
    if (c.ademas) {
      EXPECT_TRUE(c.ademas());
    }
  }
}

TEST_F(Atajos, Ninguna_preparacion_mientras_se_arrastra) {
  for (const K::Key k : {K::M, K::P, K::R, K::S, K::Y}) {
    SCOPED_TRACE(int(k));
    empieza(nullptr, true);
    // Set after the game is in place, so that only the key meets the dragging state.
    ARRASTRANDO_SPRITE = true;
    testing::internal::CaptureStdout();
    pulsa(k);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    // The starting game has three empty backpacks, so any item found here was given by the key.
    for (J id : {J::einstein, J::melonia, J::pistacho}) EXPECT_EQ(lleva(id), std::vector<A>{});
    EXPECT_FALSE(LOGROS_SIN_GUARDAR);
    EXPECT_TRUE(vistos.empty());
    ARRASTRANDO_SPRITE = false;
  }
}

// --- The room light ---------------------------------------------------------------------------

// einstein in view v, the lit torch carried or not, the shortcuts on.
struct sitio_luz {
  V vista;
  sf::Vector2f pie;
  bool linterna;
};
const sitio_luz FUERA{V::exterior, {606, 1172}, false};
const sitio_luz FUERA_CON_LINTERNA{V::exterior, {606, 1172}, true};
const sitio_luz A_OSCURAS_CON_LINTERNA{V::zona_oscura_1, {480, 142}, true};

std::function<void(estado_partida&)> en(const sitio_luz& s) {
  // The place is copied into the lambda, because the edit is run later and must not depend on the
  // argument still being there.
  return [s](estado_partida& e) {
    e.einstein_vista = s.vista;
    e.einstein_x = s.pie.x;
    e.einstein_y = s.pie.y;
    if (!s.linterna) return;
    // The list is replaced, not added to, so the torch is the one item einstein carries.
    e.items_einstein = {A::linterna_on};
    e.armario_comedor = {A::dvd};  // the battery is in the torch
  };
}

// The cases of the table call the fixture through a reference to Luz, and protected members cannot
// be reached that way from the test's own derived class. The using lines make those three public.
class Luz : public Atajos {
 public:
  using Atajos::mantiene;
  using Atajos::pulsa;
  using Atajos::suelta;
  // A key let go while another window has the focus sends no release here, so losing the focus has
  // to end the hold by itself.
  void sin_foco() {
    teclas = {simple(sf::Event::LostFocus)};
    aplicacion::input();
  }
  // einstein walked into the exterior without the key being let go.
  static void sale_fuera() {
    jugador& j = quien(J::einstein);
    // Only the character is moved. No jump or door code runs, so neither the held key nor the
    // flashlight is touched by the change of room.
    j.vista = V::exterior;
    j.sprite->set_posicion({606, 1172});
  }
  static bool luz_de(V v) { return vistas::map_vistas.at(v).luz; }
};

struct caso_luz {
  const char* nombre;
  sitio_luz sitio;
  bool trucos;
  // Plays the keys and any change of room between them on the running fixture.
  std::function<void(Luz&)> teclea;
  bool luz;         // the light of the room einstein stands in afterwards
  bool linterna;    // the flashlight composite afterwards
};

TEST_F(Luz, Control_y_L_cambia_la_luz_de_la_sala_una_vez_por_pulsacion) {
  using L = Luz;
  // The two results are separate: the key changes the room's light, and the flashlight follows
  // only if the lit torch is carried. Switching counts presses and not events, so four repeats
  // switch once, while three, a release and two more switch twice and leave the light on.
  const caso_luz CASOS[] = {
      {"off in a lit room: the flashlight stays off without the torch", FUERA, true, [](L& t) { t.pulsa(K::L); },
       false, false},
      {"off in a lit room with the lit torch: the flashlight comes on", FUERA_CON_LINTERNA, true,
       [](L& t) { t.pulsa(K::L); }, false, true},
      {"off and on again: the flashlight goes off", FUERA_CON_LINTERNA, true,
       [](L& t) {
         t.pulsa(K::L);
         t.pulsa(K::L);
       },
       true, false},
      {"held: switched once", FUERA, true, [](L& t) { t.mantiene(K::L, 4); }, false, false},
      {"held, let go and pressed again: switched back", FUERA, true,
       [](L& t) {
         t.mantiene(K::L, 3);
         t.suelta(K::L);
         t.mantiene(K::L, 2);
       },
       true, false},
      {"held, the window left and pressed again: switched back", FUERA, true,
       [](L& t) {
         t.mantiene(K::L, 2);
         // The second hold counts as a new press, so the light goes off with the first and on
         // again with the second, as it does after a release.
         t.sin_foco();
         t.mantiene(K::L, 1);
       },
       true, false},
      {"in a dark room: nothing, and the flashlight as it was", A_OSCURAS_CON_LINTERNA, true,
       [](L& t) { t.pulsa(K::L); }, false, true},
      {"in a dark room, then still held outside: the repeat stays blocked", A_OSCURAS_CON_LINTERNA, true,
       [](L& t) {
         // The press does nothing in the dark room but still marks the key as held. The repeat
         // outside is therefore no new press: the exterior stays lit and the flashlight stays as
         // it was.
         t.mantiene(K::L, 1);
         L::sale_fuera();
         t.mantiene(K::L, 1);
       },
       true, true},
      {"in a dark room, let go, then outside: switched", A_OSCURAS_CON_LINTERNA, true,
       [](L& t) {
         t.mantiene(K::L, 1);
         // The release is the one difference from the case above, and it is enough for the next
         // press to switch the exterior off.
         t.suelta(K::L);
         L::sale_fuera();
         t.mantiene(K::L, 1);
       },
       false, true},
      {"with the shortcuts off: nothing", FUERA_CON_LINTERNA, false, [](L& t) { t.pulsa(K::L); }, true, false},
  };
  for (const caso_luz& c : CASOS) {
    SCOPED_TRACE(c.nombre);
    empieza(en(c.sitio), c.trucos);
    sin_foco();  // no L held from the case before
    // Checks the starting point: before any key the flashlight is on only in a dark room with the
    // lit torch, so the results below are due to the keys.
    ASSERT_EQ(ACTIVO_SHADER_LINTERNA, vistas::es_zona_oscura(c.sitio.vista) && c.sitio.linterna);
    c.teclea(*this);
    // The room is looked up again after the keys, since two of the cases move einstein out of the
    // one he started in.
    EXPECT_EQ(luz_de(quien(J::einstein).vista), c.luz);
    EXPECT_EQ(ACTIVO_SHADER_LINTERNA, c.linterna);
    EXPECT_FALSE(LOGROS_SIN_GUARDAR) << "a light is no progress";
    for (V oscura : {V::zona_oscura_1, V::zona_oscura_2, V::zona_oscura_3, V::zona_oscura_4})
      EXPECT_FALSE(luz_de(oscura)) << "the dark rooms stay dark";
  }
}

// The light of the exterior switched off by hand, then a game put into the world: the lights
// are the building's again, and the gate out of the exterior needs no torch.
TEST_F(Luz, Una_luz_apagada_vuelve_con_una_partida_nueva_y_con_una_cargada) {
  carpeta_temporal carpeta;
  const auto antes = RUTA_PARTIDAS;
  // The load reads from this folder, so it is pointed at a temporary one and the player's own
  // saves are neither read nor changed. The old path is kept and put back at the end.
  RUTA_PARTIDAS = carpeta.ruta();
  // The stream is a temporary object, so the file is written and closed by the end of this line,
  // before the load needs it.
  std::ofstream(carpeta.ruta() / ARCHIVO_PARTIDA) << PARTIDA_JUGADA;
  const auto inicial = recursos::lee("partidas/inicio.save");
  const struct {
    const char* nombre;
    std::function<void()> partida;
    V vista;  // where the active character stands in it
    // The menu's load announces itself with a message, while putting a game straight into the
    // world shows none.
    std::vector<M> mensajes;
  } CASOS[] = {
      // What a new game puts into the world before its introduction.
      {"a new game", [&] {
         // The size is passed along because the pack gives raw bytes, with no promise of a zero at
         // the end.
         std::istringstream in(std::string(reinterpret_cast<const char*>(inicial.data()), inicial.size()));
         estado_partida e;
         ASSERT_TRUE(archivo().cargo_partida(e, in));
         archivo().aplico_partida_cargada(e, false);
       }, V::exterior, {}},
      {"the menu's load", [] { archivo().cargo_partida(); }, V::sala_observacion, {M::partida_cargada}},
  };
  for (const auto& c : CASOS) {
    SCOPED_TRACE(c.nombre);
    empieza(en(FUERA_CON_LINTERNA), true);
    pulsa(K::L);
    // Both checks make sure that the light is really off and the torch in use before the game is
    // loaded; otherwise the test would pass with nothing to restore.
    ASSERT_FALSE(luz_de(V::exterior));
    ASSERT_TRUE(ACTIVO_SHADER_LINTERNA);
    c.partida();
    // Every view is checked and not just the one switched off, so the dark rooms must also come
    // out dark and not simply lit with the rest.
    for (const auto& [id, v] : vistas::map_vistas) EXPECT_EQ(v.luz, !vistas::es_zona_oscura(id)) << int(id);
    EXPECT_EQ(vistas::actual, c.vista);
    EXPECT_FALSE(ACTIVO_SHADER_LINTERNA);
    EXPECT_FALSE(TRUCOS_CTRL_ACTIVOS) << "the shortcuts are off again";
    EXPECT_EQ(vistos, c.mensajes);
  }
  RUTA_PARTIDAS = antes;
}

// --- einstein's disguise ------------------------------------------------------------------------

TEST_F(Atajos, Control_y_V_disfraza_a_einstein_aunque_no_lo_controle) {
  // Unlike the set-ups, this key needs Control but not the shortcuts. It acts on einstein whoever
  // is in control, and a second use leaves nothing new to save.
  const struct {
    const char* nombre;
    std::function<void(estado_partida&)> partida;
    bool trucos, control;
    bool disfrazado;  // afterwards
    bool logros;
  } CASOS[] = {
      {"from a new game", nullptr, false, true, true, true},
      {"from a new game with the shortcuts on", nullptr, true, true, true, true},
      {"with melonia in control", [](estado_partida& e) { e.jugador_activo = J::melonia; }, false, true, true, true},
      {"already disguised: nothing to save", [](estado_partida& e) { e.einstein_disfrazado = true; }, false, true,
       true, false},
      {"V without Control does nothing", nullptr, true, false, false, false},
  };
  for (const auto& c : CASOS) {
    SCOPED_TRACE(c.nombre);
    empieza(c.partida, c.trucos);
    // Kept to show that disguising einstein does not pass control to him.
    const J activo = jugadores::activo;
    pulsa(K::V, c.control);
    const jugador& e = quien(J::einstein);
    EXPECT_EQ(e.disfrazado, c.disfrazado);
    // The suit's cabinet keeps its own flag, and it has to agree with the character, or the suit
    // would be worn and still hang there.
    EXPECT_EQ(contenedores::contenedor_traje->traje_puesto, c.disfrazado) << "the suit is out of its cabinet";
    // The pictures are compared by address: the sprite has to point at the disguised set itself.
    EXPECT_EQ(e.sprite->texturas_actuales == &texturas::disfrazado, c.disfrazado);
    EXPECT_FALSE(quien(J::melonia).disfrazado);
    EXPECT_EQ(jugadores::activo, activo);
    EXPECT_EQ(LOGROS_SIN_GUARDAR, c.logros);
  }
}

// --- God mode and the jumps -----------------------------------------------------------------------

TEST_F(Atajos, Modo_dios_y_los_saltos_solo_con_los_atajos) {
  const struct {
    const char* nombre;
    K::Key tecla;
    bool trucos;
    J activo;
    V vista;  // where the active character is afterwards
    // Empty when the key must not move anyone; the position noted before the key is then the one
    // expected.
    std::optional<sf::Vector2f> punto;  // nothing: where it stood
    bool dios;
  } CASOS[] = {
      {"Control and D: god mode", K::D, true, J::einstein, V::exterior, std::nullopt, true},
      {"Control and D with the shortcuts off", K::D, false, J::einstein, V::exterior, std::nullopt, false},
      {"Control and I: the exchange", K::I, true, J::einstein, V::sala_observacion, sf::Vector2f(1322, 547), false},
      {"Control and T: the stairwell", K::T, true, J::einstein, V::hueco_escalera, sf::Vector2f(2209, 969), false},
      {"Control and W: the toilet", K::W, true, J::einstein, V::wc, sf::Vector2f(1369, 1143), false},
      {"Control and W with melonia in control", K::W, true, J::melonia, V::wc, sf::Vector2f(1369, 1143), false},
      {"Control and W with the shortcuts off", K::W, false, J::einstein, V::exterior, std::nullopt, false},
  };
  for (const auto& c : CASOS) {
    SCOPED_TRACE(c.nombre);
    empieza([&c](estado_partida& e) { e.jugador_activo = c.activo; }, c.trucos);
    // The flag is global and the first case turns it on, so it is cleared to let each case show
    // what its own key does.
    MODO_DIOS = false;
    // Both positions are read before the key, as the jump changes the sprite in place.
    const sf::Vector2f einstein = quien(J::einstein).sprite->get_posicion();
    const sf::Vector2f antes = quien(c.activo).sprite->get_posicion();
    pulsa(c.tecla);
    const jugador& j = quien(c.activo);
    EXPECT_EQ(j.vista, c.vista);
    EXPECT_EQ(j.sprite->get_posicion(), c.punto ? *c.punto : antes) << "the jump's point, or where it stood";
    // When einstein is the active one he is the one who jumps, so staying put is asked of him only
    // when melonia is in control.
    if (c.activo != J::einstein) {
      EXPECT_EQ(quien(J::einstein).sprite->get_posicion(), einstein) << "einstein stays";
    }
    EXPECT_EQ(vistas::actual, c.vista);
    EXPECT_EQ(MODO_DIOS, c.dios);
  }
}

// --- The window's scale ---------------------------------------------------------------------------

TEST_F(Atajos, Control_y_un_numero_cambian_la_escala_y_un_clic_cae_en_el_mismo_punto) {
  const struct {
    const char* nombre;
    K::Key tecla;
    bool control;
    unsigned escala;  // afterwards
  } CASOS[] = {
      {"Control and 2", K::Num2, true, 2},  {"Control and 1", K::Num1, true, 1},
      {"Control and 4 does nothing", K::Num4, true, 1}, {"2 without Control does nothing", K::Num2, false, 1},
      {"Control and 3", K::Num3, true, 3},  {"Control and 2 again", K::Num2, true, 2},
  };
  empieza(nullptr, false);
  VISTA_JUEGO.setCenter(1000.f, 500.f);  // the camera's top-left corner at (840, 400)
  // The point lies 50 to the right of the camera's corner and 30 below it, which is why the
  // interface reads (50, 30) at every scale.
  const sf::Vector2f esquina(840.f, 400.f), punto(890.f, 430.f);
  for (const auto& c : CASOS) {
    SCOPED_TRACE(c.nombre);
    pulsa(c.tecla, c.control);
    // The window's size has to follow the scale, from 320 by 200 at 1 to 960 by 600 at 3, while
    // the views go on showing the same area.
    EXPECT_EQ(WINDOW.getSize(), sf::Vector2u(320 * c.escala, 200 * c.escala));
    // The window pixel a player clicks on that point at this scale.
    const sf::Vector2f px = (punto - esquina) * float(c.escala);
    raton::POSICION_PRUEBA = sf::Vector2i(int(px.x), int(px.y));
    const sf::Vector2f en_el_mundo = raton::coordenadas();
    // The mapping goes through floating point, so a hundredth of a unit is allowed.
    EXPECT_NEAR(en_el_mundo.x, punto.x, .01f);
    EXPECT_NEAR(en_el_mundo.y, punto.y, .01f);
    const sf::Vector2f en_la_interfaz = raton::coordenadas_interfaz();
    EXPECT_NEAR(en_la_interfaz.x, 50.f, .01f);
    EXPECT_NEAR(en_la_interfaz.y, 30.f, .01f);
  }
}

}  // namespace
