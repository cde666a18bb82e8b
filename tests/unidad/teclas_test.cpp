// The keyboard table without a window: which command a key sets off, with or without Control,
// with the hidden shortcuts on or off, during a drag, and what a held key's repeats do. The
// events pass through the event reader first, as in the main loop, so the reader's memory of
// a handled key is the game's own.
#include <gtest/gtest.h>

#include <deque>
#include <set>
#include <string>
#include <vector>

#include "motor/aplicacion.hpp"
#include "motor/eventos.hpp"
#include "motor/globales.hpp"
#include "mundo/atajos.hpp"
#include "tests/eventos_de_prueba.hpp"

namespace {

using K = sf::Keyboard;
using O = aplicacion::orden;
using T = sf::Event;

// The enum value is the index into the table, so the names must stand in the order of the enum's
// values, and a new command needs its name at the matching position. The tests use the names only
// in failure messages, so a misplaced one would mislabel a failure without making any case fail.
std::string nombre(O o) {
  static const char* const NOMBRES[] = {"menu_final", "musica",        "pausa",           "escala_1",
                                        "escala_2",   "escala_3",      "disfraz",         "modo_dios",
                                        "salto_intercambio", "salto_salida", "salto_wc",  "luz",
                                        "prueba_matamoscas", "prueba_tunel", "prueba_laxante",
                                        "prueba_wilson", "prueba_llave_agua"};
  return NOMBRES[int(o)];
}
// Counts the commands from the last one's value, which holds while prueba_llave_agua stays last
// and the values run from 0 without gaps. A command added after it and given no case would go
// unnoticed by the coverage check until this line names the new last one.
constexpr int ORDENES = int(O::prueba_llave_agua) + 1;

// Each name brings its own leading space: one musica gives "{ musica }", and an empty list gives
// "{ }".
std::string lista(const std::vector<O>& v) {
  std::string s = "{";
  for (O o : v) s += " " + nombre(o);
  return s + " }";
}

// A held key is written as several of these in a row with no suelta between them, since a repeat
// arrives as one more KeyPressed.
T pulsa(K::Key k) { return tecla(T::KeyPressed, k); }
T con_control(K::Key k) { return tecla(T::KeyPressed, k, true); }
T suelta(K::Key k) { return tecla(T::KeyReleased, k); }
// Control and Shift held together are still Control.
T con_control_y_mayusculas(K::Key k) {
  T e = con_control(k);
  e.key.shift = true;
  return e;
}

// One row of the table. Its events go through the reader as a single batch, so a press can affect
// how a later event of the same row is taken, but nothing carries over to the next row.
struct caso_tecla {
  const char* nombre;
  bool trucos, arrastrando;
  std::vector<T> eventos;
  // Compared in order and with repeats: {musica, musica} means the key acted twice, and an empty
  // list means that no event of the row may set off a command.
  std::vector<O> ordenes;
};

const caso_tecla CASOS[] = {
    // Plain keys.
    {"F opens the end-of-game menu", false, false, {pulsa(K::F), suelta(K::F)}, {O::menu_final}},
    {"M switches the music", false, false, {pulsa(K::M), suelta(K::M)}, {O::musica}},
    {"P pauses", false, false, {pulsa(K::P), suelta(K::P)}, {O::pausa}},
    {"a held M switches the music once", false, false, {pulsa(K::M), pulsa(K::M), pulsa(K::M), suelta(K::M)},
     {O::musica}},
    {"M released and pressed again switches twice", false, false,
     {pulsa(K::M), suelta(K::M), pulsa(K::M), suelta(K::M)}, {O::musica, O::musica}},
    {"M held, the window left and M again switches twice", false, false,
     {pulsa(K::M), simple(T::LostFocus), pulsa(K::M), suelta(K::M)}, {O::musica, O::musica}},
    {"a held F opens one menu", false, false, {pulsa(K::F), pulsa(K::F), suelta(K::F)}, {O::menu_final}},
    {"F during a drag does nothing", false, true, {pulsa(K::F), suelta(K::F)}, {}},
    {"M during a drag does nothing", false, true, {pulsa(K::M), suelta(K::M)}, {}},
    {"P during a drag does nothing", false, true, {pulsa(K::P), suelta(K::P)}, {}},
    {"a release alone does nothing", false, false, {suelta(K::F)}, {}},
    {"another key does nothing", false, false, {pulsa(K::Q), pulsa(K::Up), pulsa(K::V), pulsa(K::Num2)}, {}},
    // Control, whether the shortcuts are on or not.
    {"Control and V: the disguise", false, false, {con_control(K::V)}, {O::disfraz}},
    {"Control and V with the shortcuts on", true, false, {con_control(K::V)}, {O::disfraz}},
    {"Control, Shift and V: the disguise", false, false, {con_control_y_mayusculas(K::V)}, {O::disfraz}},
    {"Control and V during a drag", false, true, {con_control(K::V)}, {O::disfraz}},
    {"Control and 1, 2, 3: the scales", false, false,
     {con_control(K::Num1), con_control(K::Num2), con_control(K::Num3)}, {O::escala_1, O::escala_2, O::escala_3}},
    {"Control and 2 with the shortcuts on", true, false, {con_control(K::Num2)}, {O::escala_2}},
    {"Control and 4 does nothing", false, false, {con_control(K::Num4)}, {}},
    {"Control and 4 with the shortcuts on does nothing", true, false, {con_control(K::Num4)}, {}},
    {"Control and the keypad's 2 does nothing", false, false, {con_control(K::Numpad2)}, {}},
    // Control with the shortcuts off: nothing else.
    {"Control and F with the shortcuts off does nothing", false, false, {con_control(K::F)}, {}},
    {"Control and M with the shortcuts off does nothing", false, false, {con_control(K::M)}, {}},
    {"Control and P with the shortcuts off does nothing", false, false, {con_control(K::P)}, {}},
    {"Control and the shortcut letters with the shortcuts off do nothing", false, false,
     {con_control(K::D), con_control(K::I), con_control(K::T), con_control(K::W), con_control(K::L),
      con_control(K::R), con_control(K::S), con_control(K::Y)},
     {}},
    // Control with the shortcuts on.
    {"Control and D: god mode", true, false, {con_control(K::D)}, {O::modo_dios}},
    {"Control and I, T, W: the jumps", true, false,
     {con_control(K::I), suelta(K::I), con_control(K::T), suelta(K::T), con_control(K::W), suelta(K::W)},
     {O::salto_intercambio, O::salto_salida, O::salto_wc}},
    {"Control and M, P, R, S, Y: the set-ups", true, false,
     {con_control(K::M), suelta(K::M), con_control(K::P), suelta(K::P), con_control(K::R), suelta(K::R),
      con_control(K::S), suelta(K::S), con_control(K::Y), suelta(K::Y)},
     {O::prueba_matamoscas, O::prueba_tunel, O::prueba_laxante, O::prueba_wilson, O::prueba_llave_agua}},
    {"Control and F with the shortcuts on: the plain F", true, false, {con_control(K::F)}, {O::menu_final}},
    {"a held Control and R sets up once", true, false, {con_control(K::R), con_control(K::R), suelta(K::R)},
     {O::prueba_laxante}},
    {"a held Control and I jumps once", true, false, {con_control(K::I), con_control(K::I)}, {O::salto_intercambio}},
    {"the set-ups during a drag do nothing, and are not the music or the pause", true, true,
     {con_control(K::M), suelta(K::M), con_control(K::P), suelta(K::P), con_control(K::R), con_control(K::S),
      con_control(K::Y)},
     {}},
    {"the jumps during a drag do nothing", true, true, {con_control(K::I), con_control(K::T), con_control(K::W)}, {}},
    {"Control and D during a drag", true, true, {con_control(K::D)}, {O::modo_dios}},
    // The room light.
    {"Control and L: the light", true, false, {con_control(K::L), suelta(K::L)}, {O::luz}},
    {"a held Control and L switches once", true, false,
     {con_control(K::L), con_control(K::L), con_control(K::L), suelta(K::L)}, {O::luz}},
    {"L released and pressed again switches twice", true, false,
     {con_control(K::L), suelta(K::L), con_control(K::L), suelta(K::L)}, {O::luz, O::luz}},
    {"L held, the window left and L again switches twice", true, false,
     {con_control(K::L), simple(T::LostFocus), con_control(K::L), suelta(K::L)}, {O::luz, O::luz}},
    {"another key pressed while L is held does not free it", true, false,
     {con_control(K::L), con_control(K::D), con_control(K::L), suelta(K::L)}, {O::luz, O::modo_dios}},
    {"another key released while L is held does not free it", true, false,
     {con_control(K::L), suelta(K::Q), con_control(K::L), suelta(K::L)}, {O::luz}},
    {"Control and L during a drag", true, true, {con_control(K::L), suelta(K::L)}, {O::luz}},
};

// Puts a queue in the place of the window's events. The source is global and the lambda holds this
// fixture's address, so it must be installed before any read and removed before the fixture is
// destroyed.
class Teclas : public ::testing::Test {
 protected:
  void SetUp() override {
    eventos::FUENTE_PRUEBA = [this](T& e) {
      // False means no more events, which is how the reading loop in ordenes comes to its end; e
      // is left as it was.
      if (cola.empty()) return false;
      e = cola.front();
      cola.pop_front();
      return true;
    };
    // Has to follow the installation of the source, because the focus loss is itself read through
    // the queue. It clears any key left held by an earlier test.
    olvida();
  }
  void TearDown() override {
    // Goes before the source is removed, for the same reason: without the source the queued focus
    // loss would never be read.
    olvida();
    eventos::FUENTE_PRUEBA = nullptr;
    // Both flags are globals that outlive the fixture, so the last row's values would otherwise
    // leak into later tests.
    TRUCOS_CTRL_ACTIVOS = ARRASTRANDO_SPRITE = false;
  }
  // A focus loss: no key is held any more.
  void olvida() { ordenes({simple(T::LostFocus)}); }
  // Feeds a batch and gathers the commands it sets off. Each event is turned into a command, or
  // into none, before the next is read, so the result can be shorter than the input: three presses
  // of M and a release give just {musica}.
  std::vector<O> ordenes(const std::vector<T>& eventos) {
    cola.assign(eventos.begin(), eventos.end());
    std::vector<O> hechas;
    T e;
    while (leo_evento_ventana(e))
      if (const auto o = aplicacion::orden_de(e)) hechas.push_back(*o);
    return hechas;
  }
  std::deque<T> cola;
};

TEST_F(Teclas, Cada_tecla_hace_lo_suyo_solo_cuando_toca) {
  std::set<O> probadas;
  for (const caso_tecla& c : CASOS) {
    // Some rows end with a key still down, such as the held Control and I. Without this focus
    // loss, a press of that key in a later row could pass for a repeat.
    olvida();
    TRUCOS_CTRL_ACTIVOS = c.trucos;
    ARRASTRANDO_SPRITE = c.arrastrando;
    const std::vector<O> hechas = ordenes(c.eventos);
    EXPECT_EQ(hechas, c.ordenes) << c.nombre << ": " << lista(hechas) << " instead of " << lista(c.ordenes);
    // Collects the expected commands, not the obtained ones, so the final count measures the
    // table's coverage even when a row fails. The set drops repeats: {musica, musica} adds one.
    probadas.insert(c.ordenes.begin(), c.ordenes.end());
  }
  EXPECT_EQ(int(probadas.size()), ORDENES) << "every command has a case";
}

// A set-up moves the items it lacks only when the backpack has room for all of them.
TEST(Preparativos, Se_decide_antes_de_mover_nada) {
  using atajos::plan;
  // Free places count only when something is missing: with 0 missing, sin_faltas alone chooses
  // between nada and adelante, even with a full backpack. Otherwise the limit is an exact fit: 3
  // missing with 3 free goes ahead, 3 with 2 is mochila_llena.
  const struct {
    const char* nombre;
    std::size_t faltan, libres;
    bool sin_faltas;
    plan esperado;
  } casos[] = {
      {"nothing missing", 0, 4, false, plan::nada},
      {"nothing missing, full", 0, 0, false, plan::nada},
      {"nothing missing, and it goes on", 0, 0, true, plan::adelante},
      {"one missing, room for it", 1, 1, false, plan::adelante},
      {"one missing, full", 1, 0, false, plan::mochila_llena},
      {"three missing, two free", 3, 2, true, plan::mochila_llena},
      {"three missing, three free", 3, 3, true, plan::adelante},
      {"four missing, four free", 4, 4, false, plan::adelante},
  };
  for (const auto& c : casos)
    EXPECT_EQ(int(atajos::decide(c.faltan, c.libres, c.sin_faltas)), int(c.esperado)) << c.nombre;
}

}  // namespace
