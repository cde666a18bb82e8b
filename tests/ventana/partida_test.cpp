// A saved game and the live world: the world as built saves as the pack's initial state, a
// record put into the world saves back as itself, each step of applying leaves its objects as
// the record says, and no damaged save that reads can break the world it is put into.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <sstream>
#include <string>

#include "guardado/archivo.hpp"
#include "guardado/captura.hpp"
#include "guardado/formato.hpp"
#include "motor/aplicacion.hpp"
#include "motor/cronometro.hpp"
#include "motor/recursos.hpp"
#include "motor/sprite.hpp"
#include "motor/vistas.hpp"
#include "mundo/armarios.hpp"
#include "mundo/articulos.hpp"
#include "mundo/jugadores.hpp"
#include "mundo/mochilas.hpp"
#include "mundo/puertas.hpp"
#include "secuencias/introduccion.hpp"
#include "tests/con_paquete.hpp"
#include "tests/imprime_partida.hpp"
#include "tests/partidas_de_prueba.hpp"
#include "persona_de_prueba.hpp"
#include "tests/carpeta_temporal.hpp"
#include "ventana_comun.hpp"

namespace {

using A = id_articulo;
using J = id_jugador;

class Partida : public con_mensajes, protected persona_de_prueba {
 protected:
  void SetUp() override {
    prepara_ventana();
    aplicacion::creo_graficos();
    // The game clock stands at zero unless a test starts it.
    crono_juego::crono.pauso();
    crono_juego::crono.set_tiempo_inicial(0.f);
  }
  void TearDown() override {
    deja_de_escuchar();
    recoge_mundo();
  }

  // Reports a text that does not read and still returns the record, so a failure here does not
  // stop the test by itself.
  static estado_partida lee(const std::string& texto) {
    estado_partida e;
    std::istringstream in(texto);
    EXPECT_TRUE(archivo().cargo_partida(e, in)) << texto;
    return e;
  }
  static void aplica(const estado_partida& e) { archivo().aplico_partida_cargada(e, false); }
  static articulo& el(A id) { return *articulos::map_articulos.at(id); }
  static jugador& quien(J id) { return *jugadores::map_jugadores.at(id); }
  // Being in the scene is not enough: an item that is there but hidden counts as out of play.
  static bool en_juego(A id) { return ESCENA.contiene(&el(id)) && el(id).visible; }
};

TEST_F(Partida, El_mundo_recien_hecho_se_guarda_como_la_partida_inicial_del_paquete) {
  const auto bytes = recursos::lee("partidas/inicio.save");
  // Built from pointer and size, since the bytes of a resource need not end in a zero.
  const std::string inicial(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  EXPECT_EQ(formato::escribo(captura_partida()), inicial);
  EXPECT_EQ(inicial, PARTIDA_INICIAL) << "the hand-written start is the pack's";
}

TEST_F(Partida, Una_partida_puesta_en_el_mundo_se_guarda_tal_cual) {
  for (const std::string* texto : {&PARTIDA_INICIAL, &PARTIDA_JUGADA}) {
    const estado_partida e = lee(*texto);
    aplica(e);
    // The records are compared first and their texts next, so a difference in the world can be
    // told from one in the writing.
    EXPECT_EQ(captura_partida(), e);
    EXPECT_EQ(formato::escribo(captura_partida()), *texto);
  }
  // And the same world taken back to the start.
  aplica(lee(PARTIDA_INICIAL));
  // The played game was the last one applied, so anything of it that a load failed to overwrite
  // would show here.
  EXPECT_EQ(formato::escribo(captura_partida()), PARTIDA_INICIAL);
}

TEST_F(Partida, Lo_que_se_arrastra_al_guardar_se_guarda_al_final_de_su_mochila) {
  mochila& m = *mochilas::map_mochilas.at(J::einstein);
  ASSERT_TRUE(m.meto(A::llave_inglesa));
  ASSERT_TRUE(m.meto(A::lupa));
  // The press that starts a drag takes the item out of the list.
  m.saco(A::llave_inglesa);
  m.arrastrando = true;
  m.articulo_en_uso = A::llave_inglesa;
  EXPECT_EQ(captura_partida().items_einstein, (std::vector{A::lupa, A::llave_inglesa}));
  // articulo_en_uso still names the wrench here: it is arrastrando that decides whether the
  // capture adds it.
  m.arrastrando = false;
  EXPECT_EQ(captura_partida().items_einstein, std::vector{A::lupa}) << "once released it is where the rule put it";
}

// --- Each step of applying -----------------------------------------------------------------------

struct caso_aplicar {
  const char* que;
  std::function<void(estado_partida&)> edita;
  std::function<void()> antes;  // what the world had before the load
  std::function<bool()> queda;
};

TEST_F(Partida, Aplicar_deja_cada_cosa_como_dice_la_partida) {
  const caso_aplicar casos[] = {
      {"the laxative used and the water taken: the bottle stays out of play",
       [](estado_partida& e) {
         e.soldado_con_laxante = e.agua_sacada = true;
         e.puertas_abiertas = {id_puerta::abajo_cocina};
       },
       [] {}, [] { return !en_juego(A::agua) && !el(A::pepsi).interactivo; }},
      {"the water taken and not mixed: the bottle lies under the machine",
       [](estado_partida& e) { e.agua_sacada = true; }, [] {},
       [] { return en_juego(A::agua) && el(A::agua).recogible && el(A::agua).sprite->get_posicion() == sf::Vector2f(316, 517); }},
      {"the lit torch held: the battery and the empty torch are out of play",
       [](estado_partida& e) {
         e.items_einstein = {A::linterna_on};
         // The battery is inside the lit torch, so it leaves the cupboard's list, which keeps the
         // DVD alone.
         e.armario_comedor = {A::dvd};
       },
       [] {},
       [] {
         return !en_juego(A::pila) && !en_juego(A::linterna_off) && el(A::pila).armario_actual == id_armario::ninguno;
       }},
      {"saved off the floor in the kitchen's lower strip: the feet go back to y 162",
       [](estado_partida& e) {
         e.einstein_vista = id_vista::cocina;
         e.einstein_x = 60.f;
         // The record asks for 172 and the world answers 162: applying corrects a position off the
         // floor and does not refuse the game.
         e.einstein_y = 172.f;
       },
       [] {}, [] { return quien(J::einstein).sprite->pie_y() == 162.f; }},
      {"the television off but the remote held: the cage is open",
       [](estado_partida& e) { e.items_melonia = {A::mando_tv}; }, [] {}, [] { return el(A::jaula_mando).hecho; }},
      {"the cupboard shut: what it holds is hidden", [](estado_partida&) {}, [] {},
       [] { return !el(A::dvd).visible && !el(A::pila).visible && el(A::dvd).armario_actual == id_armario::comedor; }},
      {"the cupboard open: what it holds shows",
       [](estado_partida& e) { e.armario_comedor_cerrado = false; }, [] {},
       [] { return el(A::dvd).visible && el(A::pila).visible; }},
      {"god mode and the hidden shortcuts do not survive a load", [](estado_partida&) {},
       [] { MODO_DIOS = TRUCOS_CTRL_ACTIVOS = true; }, [] { return !MODO_DIOS && !TRUCOS_CTRL_ACTIVOS; }},
      {"a won game and unsaved progress are forgotten", [](estado_partida&) {},
       [] { PARTIDA_TERMINADA = LOGROS_SIN_GUARDAR = true; }, [] { return !PARTIDA_TERMINADA && !LOGROS_SIN_GUARDAR; }},
      {"a prisoner walking when the game is loaded stands still", [](estado_partida&) {},
       [] { quien(J::melonia).sprite->muevo({1400.f, 940.f}); },
       [] { return !quien(J::melonia).sprite->moviendo_a_xy; }},
      {"a door armed before the load is disarmed, and shut doors shut again", [](estado_partida&) {},
       [] {
         // Both doors are left contrary to the starting game, in which the front door is shut and
         // the kitchen one is open with nobody crossing. The load has to undo what was done to
         // each.
         puertas::busca(id_puerta::frente)->abre(false);
         puertas::busca(id_puerta::abajo_cocina)->cruzando = true;
       },
       [] {
         return puertas::busca(id_puerta::frente)->cerrada && !puertas::busca(id_puerta::abajo_cocina)->cruzando &&
                !puertas::busca(id_puerta::abajo_cocina)->cerrada;
       }},
      {"a light switched off by hand is on again", [](estado_partida&) {},
       [] { vistas::map_vistas.at(id_vista::exterior).luz = false; },
       [] { return vistas::map_vistas.at(id_vista::exterior).luz && !vistas::map_vistas.at(id_vista::zona_oscura_1).luz; }},
      {"the boss with his DVD sits at his desk",
       [](estado_partida& e) {
         e.boss_tiene_dvd = true;
         // The DVD is now the boss's, so the cupboard is left with the battery: an item has one
         // place in a record.
         e.armario_comedor = {A::pila};
       },
       [] {},
       [] {
         return mochilas::map_mochilas.at(J::vigilante_pc)->contiene(A::dvd) && !quien(J::vigilante_pc).sprite->visible &&
                ESCENA.contiene(jugadores::boss_sentado);
       }},
      {"the thirsty guard with his water is on the toilet and door 10 is free",
       [](estado_partida& e) { e.soldado_con_laxante = true; }, [] {},
       [] { return ESCENA.contiene(jugadores::soldado_water) && !puertas::busca(id_puerta::izda_cod)->vigilada; }},
      {"the cat eating on the plate keeps its four gates open",
       [](estado_partida& e) { e.gato_en_pulsador = true; }, [] {},
       [] {
         // Checks the plate, two of the gates and the opened tin, which must count as used while
         // the cat is on the plate.
         return pulsadores::map_pulsadores.at(id_pulsador::rejas)->pulsado &&
                !puertas::busca(id_puerta::izda_reja_celda_pistacho)->cerrada &&
                !puertas::busca(id_puerta::izda_reja_sala_observacion)->cerrada && el(A::lata_sardinas_abierta).hecho;
       }},
      {"the cat at rest leaves the gates shut", [](estado_partida&) {}, [] {},
       [] {
         return !pulsadores::map_pulsadores.at(id_pulsador::rejas)->pulsado &&
                puertas::busca(id_puerta::izda_reja_celda_pistacho)->cerrada;
       }},
      {"melonia in control: her backpack is the one in the bar",
       [](estado_partida& e) { e.jugador_activo = J::melonia; }, [] {},
       [] {
         return jugadores::activo == J::melonia && ESCENA.contiene(mochilas::map_mochilas.at(J::melonia)) &&
                !ESCENA.contiene(mochilas::map_mochilas.at(J::einstein)) && vistas::actual == id_vista::celda_melonia;
       }},
  };
  for (const caso_aplicar& c : casos) {
    SCOPED_TRACE(c.que);
    // Puts the world at the start first, so that a case does not inherit what the previous one
    // left. antes must come after this, or its changes would be wiped before the load under test.
    aplica(lee(PARTIDA_INICIAL));
    c.antes();
    estado_partida e = lee(PARTIDA_INICIAL);
    c.edita(e);
    // The edits touch some fields directly, and others follow from them. They are worked out again
    // here, before the record is checked and applied.
    e.calculo_estados_derivados();
    // A record that contradicts itself would prove nothing about applying, so a badly written case
    // stops the test here.
    ASSERT_TRUE(partida_coherente(e, mundo_del_juego()));
    aplica(e);
    EXPECT_TRUE(c.queda());
  }
}

TEST_F(Partida, Una_partida_nueva_vuelve_al_principio) {
  aplica(lee(PARTIDA_JUGADA));
  archivo().preparo_partida_inicial();
  LOGROS_SIN_GUARDAR = PARTIDA_TERMINADA = true;
  // The introduction on a clock that runs ahead, and someone clicking for its last wait and
  // on the mission report's button back to the game.
  const auto reloj = animacion::RELOJ_INICIO;
  // Each reading of this clock adds 20 ms, with the total kept inside the lambda, so waits end
  // after a number of readings and not after real time.
  animacion::RELOJ_INICIO = [t = sf::Time::Zero]() mutable { return t += sf::milliseconds(20); };
  instala();
  pulsa_teclas = true;
  clic_en = boton_volver_al_juego();
  archivo().nueva_partida();
  // The clock is global, so the saved one goes back before anything else can read it.
  animacion::RELOJ_INICIO = reloj;
  EXPECT_FALSE(LOGROS_SIN_GUARDAR || PARTIDA_TERMINADA) << "a close now quits without asking";
  EXPECT_FALSE(crono_juego::crono.esta_en_pausa()) << "the clock runs once the introduction is over";
  estado_partida ahora = captura_partida();
  // The clock is running by now, so its exact value is unknown. It is held under a minute and then
  // set to zero, which lets the rest of the record be compared exactly.
  EXPECT_LT(ahora.tiempo_juego, 60.f);
  ahora.tiempo_juego = 0.f;
  EXPECT_EQ(formato::escribo(ahora), PARTIDA_INICIAL);
}

TEST_F(Partida, Cargar_desde_el_menu_pone_la_partida_y_lo_dice_y_una_rota_no_cambia_nada) {
  carpeta_temporal carpeta;
  const std::filesystem::path antes = RUTA_PARTIDAS;
  // Points the global save folder at a temporary one so that the test does not touch the player's
  // games. The old path is put back at the end.
  RUTA_PARTIDAS = carpeta.ruta();
  instala();
  escucha();

  carpeta.escribe(ARCHIVO_PARTIDA, PARTIDA_JUGADA);
  archivo().cargo_partida();
  EXPECT_EQ(vistos, std::vector{id_mensaje::partida_cargada});
  EXPECT_EQ(errores, 0);
  EXPECT_EQ(formato::escribo(captura_partida()), PARTIDA_JUGADA);

  olvida();
  // The first half of a good save: it starts like a valid one and breaks off. The played game
  // loaded above is still in the world, so a partial load would show in the last comparison.
  carpeta.escribe(ARCHIVO_PARTIDA, PARTIDA_INICIAL.substr(0, PARTIDA_INICIAL.size() / 2));
  archivo().cargo_partida();
  EXPECT_EQ(vistos, std::vector{id_mensaje::error_carga_partida});
  EXPECT_EQ(errores, 1) << "a refusal, with its sound";
  EXPECT_EQ(formato::escribo(captura_partida()), PARTIDA_JUGADA) << "the game goes on unchanged";
  RUTA_PARTIDAS = antes;
}

TEST_F(Partida, Guardar_escribe_la_partida_en_juego_y_lo_dice) {
  carpeta_temporal carpeta;
  const std::filesystem::path antes = RUTA_PARTIDAS;
  RUTA_PARTIDAS = carpeta.ruta();
  instala();
  aplica(lee(PARTIDA_JUGADA));
  LOGROS_SIN_GUARDAR = true;
  EXPECT_TRUE(archivo().guardo_partida());
  EXPECT_FALSE(LOGROS_SIN_GUARDAR);
  EXPECT_EQ(vistos, std::vector{id_mensaje::partida_guardada});
  std::ifstream in(carpeta.ruta() / ARCHIVO_PARTIDA);
  // The file is read back raw and compared with the text, without going through the game's own
  // reader, which could hide an error shared by writing and reading.
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), PARTIDA_JUGADA);

  // A save folder that cannot be written: nothing is said, and the progress stays unsaved.
  olvida();
  // A subfolder that is never created, so the file cannot be opened for writing.
  RUTA_PARTIDAS = carpeta.ruta() / "no_existe";
  LOGROS_SIN_GUARDAR = true;
  EXPECT_FALSE(archivo().guardo_partida());
  EXPECT_TRUE(LOGROS_SIN_GUARDAR);
  EXPECT_TRUE(vistos.empty());
  RUTA_PARTIDAS = antes;
}

// Every damaged save that reads is put into the world: nothing crashes, the world saves a game
// that reads again, and that game put into the world saves the same. (Applying may settle what
// a record left loose, such as the remote's cage once the set is on.)
TEST_F(Partida, Una_partida_danada_que_se_lee_se_aplica_y_se_guarda_como_se_leyo) {
  // A fixed seed, so that a failure can be found again by the mutation number in its message.
  mutador m(1587);
  const mundo_de_partida mundo = mundo_del_juego();
  int aplicadas = 0;
  for (int i = 0; i < 3000; ++i) {
    // Even rounds damage the starting game and odd ones the played game.
    std::string t = m.muta(i % 2 == 0 ? PARTIDA_INICIAL : PARTIDA_JUGADA);
    estado_partida e;
    std::istringstream in(t);
    // A refused save is not applied, and the world stays as the last accepted one left it. The
    // world is not reset between rounds, so each load also has to overwrite whatever the one
    // before left behind.
    if (!archivo().cargo_partida(e, in, mundo)) continue;
    ++aplicadas;
    aplica(e);
    const estado_partida guardada = captura_partida();
    ASSERT_TRUE(partida_coherente(guardada, mundo)) << "mutation " << i << ":\n" << t;
    aplica(guardada);
    // Compares the second save with the first, not with the damaged text: the first load may
    // settle loose values, but from then on saving and loading must change nothing.
    ASSERT_EQ(formato::escribo(captura_partida()), formato::escribo(guardada)) << "mutation " << i << ":\n" << t;
  }
  // Guards against a test that passes by refusing everything: more than a tenth of the 3000
  // mutations must have been read and applied.
  EXPECT_GT(aplicadas, 300);
}

}  // namespace
