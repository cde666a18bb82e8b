// The option and end-of-game menus on a real window with the pack's pictures, played by a
// scripted player: what each press chooses, saving over a save or not, the game clock around
// them, the clock's place after the end-of-game menu, the menu button and the key F.
#include <deque>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "guardado/archivo.hpp"
#include "guardado/captura.hpp"
#include "guardado/formato.hpp"
#include "interfaz/botones.hpp"
#include "interfaz/menus.hpp"
#include "motor/aplicacion.hpp"
#include "motor/audio.hpp"
#include "motor/cronometro.hpp"
#include "motor/espera.hpp"
#include "motor/raton.hpp"
#include "motor/texturas.hpp"
#include "persona_de_prueba.hpp"
#include "tests/carpeta_temporal.hpp"
#include "tests/con_paquete.hpp"
#include "ventana_comun.hpp"

namespace {

namespace fs = std::filesystem;
using respuesta = persona_de_prueba::respuesta;

// Where item i of the option menu has its centre.
sf::Vector2f item(int i) { return {160.f, 64.f + 12.f * float(i)}; }
// These follow the same spacing of 12 as the option menu, whose items run from y 64 for item 0 to
// y 136 for item 6.
const sf::Vector2f NUEVA_PARTIDA(160.f, 110.f), SALIR(160.f, 122.f);  // the end-of-game menu's
const sf::Vector2f FUERA(160.f, 30.f);                                 // on no item of either

// The scripted player also plays the menus: while one is up (its overlay and at least two
// things over it), one press a pass at the next point of its list; an empty slot, or an empty
// list, closes the window.
struct jugador_de_menus : persona_de_prueba {
  // A slot without a value means closing the window instead of pressing. The list must be filled
  // before the menu runs, because the menu does not return until something ends it.
  std::deque<std::optional<sf::Vector2f>> pulsaciones;
  std::function<void()> en_el_menu;  // asked on every pass a menu is up, before its events
  // Counts presses and not closes, so a test can tell how many presses the menu needed before it
  // ended.
  int pulsadas = 0;

  // Takes over the event source from the base player, which still gets the reads that do not
  // belong to a menu. It must be called again after a test puts its own source in place.
  void instala() {
    eventos::FUENTE_PRUEBA = [this](sf::Event& e) { return juega_menus(e); };
  }
  static bool menu_arriba() { return ESCENA.capas.count(CAPA_VELO) == 1 && ESCENA.capas.count(CAPA_AVISO) >= 2; }

 private:
  bool juega_menus(sf::Event& e) {
    const bool pregunta = ESCENA.capas.count(CAPA_BOTONES) == 2;
    // The order matters: a question or a message can be up while a menu is still in the scene, and
    // then the base player has to answer it, not the list of presses.
    if (pregunta || hay_mensaje() || !menu_arriba()) return juega(e);
    if (en_el_menu) en_el_menu();
    // Starts false, so the first read turns it true and delivers nothing, and the second turns it
    // false and delivers. Each delivery leaves it false, ready for the empty read that opens the
    // next pass or the next menu.
    pasada = !pasada;
    if (pasada) return false;  // the first read drains what was waiting; then one a pass
    e = sf::Event{};
    // An exhausted list gives the same result as an empty slot. A menu that ignores its last press
    // is therefore closed on a later pass instead of hanging the test.
    const std::optional<sf::Vector2f> p = pulsaciones.empty() ? std::nullopt : pulsaciones.front();
    if (!pulsaciones.empty()) pulsaciones.pop_front();
    if (!p) {
      e.type = sf::Event::Closed;
      return true;
    }
    const sf::Vector2i pixel = pixel_interfaz(*p);
    // The pointer moves before the event is delivered, and the event carries the same pixel, so
    // code that reads either one sees the press in the same place.
    raton::POSICION_PRUEBA = pixel;
    e.type = sf::Event::MouseButtonPressed;
    e.mouseButton = {sf::Mouse::Left, pixel.x, pixel.y};
    ++pulsadas;
    return true;
  }
  bool pasada = false;
};

// Joins the window and messages with the scripted player. The menus run for real, but their
// actions are replaced by notes in hechas, the game clock reads ahora, and the save folder is a
// temporary one.
class Menus : public con_mensajes, protected jugador_de_menus {
 protected:
  void SetUp() override {
    prepara_ventana();
    aplicacion::creo_graficos();
    // The folder is a global, so the previous one is kept for TearDown and the tests write to the
    // temporary folder instead of the real saves.
    ruta_antes = RUTA_PARTIDAS;
    RUTA_PARTIDAS = carpeta.ruta();
    // What the menus do is written down; saving goes to the real save file.
    menu_opciones::ACCIONES = {
        .carga = [this] { hechas.push_back("carga"); },
        .guarda = [this] {
          // Noted before the result is known, so a failed save also appears in hechas. With
          // guarda_bien false the && stops there and nothing is written to disk.
          hechas.push_back("guarda");
          return guarda_bien && archivo().guardo_partida();
        },
        .nueva = [this] { hechas.push_back("nueva"); },
        .creditos = [this] { hechas.push_back("creditos"); },
    };
    // Time stands still unless a test advances ahora, which lets elapsed times be compared
    // exactly. The function refers to this fixture, so TearDown replaces it with an empty one.
    crono_juego::crono.pon_fuente_tiempo([this] { return ahora; });
    crono_juego::crono.set_tiempo_inicial(0.f);
    crono_juego::crono.continuo();
    LOGROS_SIN_GUARDAR = true;  // a close stays pending and the window open
    escucha();
    instala();
  }
  void TearDown() override {
    // The scripted source is let go first, while the fixture it refers to still exists.
    deja_de_escuchar();
    crono_juego::crono.pon_fuente_tiempo({});
    crono_juego::crono.pauso();
    if (audio::MUSICA_ON) audio::musica_1.pause();
    audio::MUSICA_ON = false;
    RUTA_PARTIDAS = ruta_antes;
    recoge_mundo();
  }
  // Built from RUTA_PARTIDAS at the moment of the call: a test that changes the folder must put it
  // back before using this path again.
  fs::path partida() const { return RUTA_PARTIDAS / ARCHIVO_PARTIDA; }
  // A missing file gives an empty string and not an error, so the tests can compare "no save" with
  // "".
  std::string lee_partida() const {
    std::ifstream in(partida());
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  // Everything the last menu left behind is gone, and so is the click.
  void nada_del_menu(const std::string& caso) const {
    // The counts must be exactly zero: a veil left behind would make menu_arriba mistake a later
    // scene for an open menu.
    EXPECT_EQ(ESCENA.capas.count(CAPA_VELO), 0u) << caso;
    EXPECT_EQ(ESCENA.capas.count(CAPA_AVISO), 0u) << caso;
    EXPECT_FALSE(CLIC_IZDO) << caso;
    EXPECT_FALSE(SUELTO_BOTON_IZDO) << caso;
  }
  // Brings the script back to its start between the rows of a table. It leaves guarda_bien, the
  // music, the save file and the time as they are, and it sets the answer to yes, so a row that
  // needs anything else must set it after this call.
  void de_nuevo() {
    olvida();
    hechas.clear();
    pulsaciones.clear();
    pulsadas = 0;
    en_el_menu = nullptr;
    SALIDA_SOLICITADA = false;
    LOGROS_SIN_GUARDAR = true;
    contestacion = respuesta::si;
  }

  carpeta_temporal carpeta;
  fs::path ruta_antes;
  std::vector<std::string> hechas;
  bool guarda_bien = true;
  sf::Time ahora = sf::seconds(1000.f);
};

// --- The option menu ---------------------------------------------------------------------------

TEST_F(Menus, Muestra_siete_de_sus_ocho_y_el_de_la_musica_dice_lo_que_haria) {
  std::vector<const sf::Texture*> vistas;
  std::vector<sf::Vector2f> centros;
  // Called on each pass of the menu but records only the first, so the lists do not grow with the
  // number of passes.
  const auto mira = [&] {
    if (!vistas.empty()) return;
    for (auto [it, fin] = ESCENA.capas.equal_range(CAPA_AVISO); it != fin; ++it) {
      const auto* b = static_cast<boton*>(it->second);
      vistas.push_back(b->sprite->sprite.getTexture());
      const sf::FloatRect r = b->sprite->sprite.getGlobalBounds();
      centros.push_back({r.left + r.width / 2.f, r.top + r.height / 2.f});
    }
  };
  // With the music off the fifth item offers to turn it on, and the other way round. One of the
  // two music buttons is left out, which gives seven of eight.
  for (const bool musica : {false, true}) {
    de_nuevo();
    vistas.clear();
    centros.clear();
    en_el_menu = mira;
    audio::MUSICA_ON = musica;
    // Pressing the music item ends the menu and also proves that the item does what its picture
    // says: the flag must come out reversed.
    pulsaciones = {item(4)};
    menu_opciones::run();
    const std::vector<const sf::Texture*> esperadas = {
        &texturas::opc_continuar.frente, &texturas::opc_cargar.frente,
        &texturas::opc_guardar.frente,   &texturas::opc_nueva.frente,
        musica ? &texturas::opc_musica_off.frente : &texturas::opc_musica_on.frente,
        &texturas::opc_creditos.frente,  &texturas::opc_salir.frente};
    EXPECT_EQ(vistas, esperadas) << "music " << musica;
    ASSERT_EQ(centros.size(), 7u);
    // The order of the layer and the places on screen must agree: entry i is centred at y 64 +
    // 12i, so the music, entry 4, is at 112.
    for (int i = 0; i < 7; ++i) EXPECT_EQ(centros[std::size_t(i)], item(i)) << "item " << i;
    EXPECT_EQ(audio::MUSICA_ON, !musica) << "choosing it switched the music";
    nada_del_menu("music " + std::to_string(musica));
  }
}

TEST_F(Menus, Cargar_solo_se_puede_elegir_con_una_partida_guardada) {
  // The third row shows that existence is not enough: a folder with the name of the save must
  // leave the item disabled.
  const struct {
    const char* nombre;
    void (*prepara)(const fs::path&);
    bool activo;
  } casos[] = {
      {"sin partida", [](const fs::path&) {}, false},
      {"con partida", [](const fs::path& p) { std::ofstream(p) << "brol587_v2\n"; }, true},
      {"una carpeta en su lugar", [](const fs::path& p) { fs::create_directory(p); }, false},
  };
  for (const auto& c : casos) {
    de_nuevo();
    // Deletes a file as well as a folder, since a row can leave either one for the next.
    fs::remove_all(partida());
    c.prepara(partida());
    // Starts without a value, so a menu in which the button was not found fails the check instead
    // of passing as disabled.
    std::optional<bool> activo;
    en_el_menu = [&] {
      for (auto [it, fin] = ESCENA.capas.equal_range(CAPA_AVISO); it != fin; ++it) {
        const auto* b = static_cast<boton*>(it->second);
        if (b->sprite->sprite.getTexture() == &texturas::opc_cargar.frente) activo = b->activo;
      }
    };
    // A press on a disabled "Cargar" does nothing and the menu stays; the second press, outside
    // every item, then continues.
    pulsaciones = {item(1), FUERA};
    menu_opciones::run();
    EXPECT_EQ(activo, std::optional<bool>(c.activo)) << c.nombre;
    EXPECT_EQ(hechas, c.activo ? std::vector<std::string>{"carga"} : std::vector<std::string>{}) << c.nombre;
    // An enabled item ends the menu at the first press. A disabled one lets it through, and the
    // second press, outside the items, ends it.
    EXPECT_EQ(pulsadas, c.activo ? 1 : 2) << c.nombre;
    nada_del_menu(c.nombre);
  }
}

TEST_F(Menus, Cada_pulsacion_elige_lo_suyo_y_fuera_de_todos_se_sigue_jugando) {
  std::ofstream(partida()) << "brol587_v2\n";  // "Cargar" enabled
  contestacion = respuesta::no;                // saving over it is refused: nothing is written
  // The last rows probe the edges. Nueva partida spans 46 to either side of 160: the left edge,
  // 114, belongs to it and the right edge, 206, does not. The point beside the credits is x 194.5,
  // 4 beyond half its width of 61. A press on no item closes the menu just as continuing does.
  const struct {
    const char* nombre;
    sf::Vector2f punto;
    std::vector<std::string> hechas;
    bool musica, salida;
  } casos[] = {
      {"continuar", item(0), {}, false, false},
      {"cargar", item(1), {"carga"}, false, false},
      {"guardar", item(2), {}, false, false},
      {"nueva", item(3), {"nueva"}, false, false},
      {"la música", item(4), {}, true, false},
      {"los créditos", item(5), {"creditos"}, false, false},
      {"salir", item(6), {}, false, true},
      {"por encima de todos", FUERA, {}, false, false},
      {"por debajo de todos", {160.f, 150.f}, {}, false, false},
      {"a la derecha de los créditos", {160.f + 61.f / 2.f + 4.f, 124.f}, {}, false, false},
      {"el borde izquierdo de nueva partida", {160.f - 46.f, 100.f}, {"nueva"}, false, false},
      {"el borde derecho de nueva partida", {160.f + 46.f, 100.f}, {}, false, false},
  };
  for (const auto& c : casos) {
    de_nuevo();
    // de_nuevo has just set the answer to yes, so the refusal must be set again here or the
    // guardar row would write the file.
    contestacion = respuesta::no;
    audio::MUSICA_ON = false;
    pulsaciones = {c.punto};
    menu_opciones::run();
    EXPECT_EQ(hechas, c.hechas) << c.nombre;
    EXPECT_EQ(audio::MUSICA_ON, c.musica) << c.nombre;
    EXPECT_EQ(SALIDA_SOLICITADA, c.salida) << c.nombre;
    EXPECT_TRUE(WINDOW.isOpen()) << c.nombre << ": with unsaved progress quitting waits for the question";
    // The name is turned into a string because comparing two char pointers would compare addresses
    // and not text. Saving is the one row that raises a question, as a save already exists.
    EXPECT_EQ(vistos, c.nombre == std::string("guardar") ? std::vector{id_mensaje::confirmar_guardado}
                                                         : std::vector<id_mensaje>{})
        << c.nombre;
    nada_del_menu(c.nombre);
  }
}

TEST_F(Menus, Guardar_pregunta_antes_de_pisar_una_partida_y_avisa_si_no_puede) {
  const std::string VIEJA = "la partida de antes\n";
  // The first three flags and the answer set the scene; the last three say whether a question
  // appears, whether saving is attempted and whether a refusal is shown. An attempt that fails has
  // both guarda and rechazo.
  const struct {
    const char* nombre;
    bool existe, no_se_sabe, guarda_bien;
    respuesta contestacion;
    bool pregunta, guarda, rechazo;
  } casos[] = {
      {"sin partida se guarda sin preguntar", false, false, true, respuesta::si, false, true, false},
      {"sin partida y no se puede escribir", false, false, false, respuesta::si, false, true, true},
      {"con partida y un sí", true, false, true, respuesta::si, true, true, false},
      {"con partida y un no", true, false, true, respuesta::no, true, false, false},
      {"con partida y la ventana cerrada en la pregunta", true, false, true, respuesta::cierra, true, false, false},
      {"con partida, un sí y no se puede escribir", true, false, false, respuesta::si, true, true, true},
      {"no se sabe si hay partida", false, true, true, respuesta::si, false, false, true},
  };
  for (const auto& c : casos) {
    de_nuevo();
    // A folder name of 300 characters is longer than common file systems allow, so looking for the
    // save ends in an error and not in a plain "does not exist". The menu must then refuse without
    // asking or writing.
    RUTA_PARTIDAS = c.no_se_sabe ? carpeta.ruta() / std::string(300, 'x') : carpeta.ruta();
    // Uses the temporary folder directly. partida() would give the overlong path in the last row,
    // and this form of remove throws on errors.
    fs::remove(carpeta.ruta() / ARCHIVO_PARTIDA);
    if (c.existe) std::ofstream(partida()) << VIEJA;
    guarda_bien = c.guarda_bien;
    contestacion = c.contestacion;
    pulsaciones = {item(2)};
    menu_opciones::run();
    // Put back before the checks, because lee_partida follows this global.
    RUTA_PARTIDAS = carpeta.ruta();

    std::vector<id_mensaje> esperados;
    if (c.pregunta) esperados.push_back(id_mensaje::confirmar_guardado);
    const bool guardada = c.guarda && c.guarda_bien;
    // The order is part of the check: first the question, then either the confirmation or the
    // error.
    if (guardada) esperados.push_back(id_mensaje::partida_guardada);
    if (c.rechazo) esperados.push_back(id_mensaje::error_guarda_partida);
    EXPECT_EQ(vistos, esperados) << c.nombre;
    EXPECT_EQ(errores, int(c.rechazo)) << c.nombre << ": the refusal sounds";
    EXPECT_EQ(hechas, c.guarda ? std::vector<std::string>{"guarda"} : std::vector<std::string>{}) << c.nombre;
    const std::string ahora_en_disco = lee_partida();
    // The expected text is captured after the menu has closed. It can still match the file because
    // ahora does not move in this test and the clock gives the same time. Without a save the old
    // text must be intact, or the file absent.
    const std::string esperado = guardada ? formato::escribo(captura_partida()) : c.existe ? VIEJA : "";
    EXPECT_EQ(ahora_en_disco, esperado) << c.nombre << ": written only when saved, else as it was";
    // Closing the window during the question counts as a request to leave, and the save is not
    // overwritten.
    EXPECT_EQ(SALIDA_SOLICITADA, c.contestacion == respuesta::cierra && c.pregunta) << c.nombre;
    EXPECT_FALSE(crono_juego::crono.esta_en_pausa()) << c.nombre;
    nada_del_menu(c.nombre);
  }
}

TEST_F(Menus, El_reloj_se_para_dentro_del_menu_y_sigue_al_salir) {
  const struct {
    const char* nombre;
    std::optional<sf::Vector2f> pulsacion;
    bool salida;
  } casos[] = {
      {"continuar", item(0), false},
      {"la ventana cerrada", std::nullopt, true},
      {"salir con progreso sin guardar", item(6), true},
  };
  for (const auto& c : casos) {
    de_nuevo();
    const sf::Time antes = crono_juego::crono.tiempo_transcurrido();
    std::vector<bool> en_pausa;
    en_el_menu = [&] {
      en_pausa.push_back(crono_juego::crono.esta_en_pausa());
      // Each pass adds 100 seconds to the source. If the clock ran inside the menu, even for one
      // pass, the elapsed time checked below would differ from antes.
      ahora += sf::seconds(100.f);  // time spent in the menu
    };
    pulsaciones = {c.pulsacion};
    menu_opciones::run();
    // With no passes recorded, the count that follows would be zero and prove nothing.
    ASSERT_FALSE(en_pausa.empty()) << c.nombre;
    EXPECT_EQ(std::count(en_pausa.begin(), en_pausa.end(), false), 0) << c.nombre << ": paused inside";
    EXPECT_FALSE(crono_juego::crono.esta_en_pausa()) << c.nombre << ": running again";
    EXPECT_EQ(crono_juego::crono.tiempo_transcurrido(), antes) << c.nombre << ": the menu's time does not count";
    EXPECT_EQ(SALIDA_SOLICITADA, c.salida) << c.nombre;
    EXPECT_TRUE(WINDOW.isOpen()) << c.nombre;
    // The next step of the game must not receive the time spent in the menu as one long frame.
    EXPECT_EQ(DELTA_TIME, 0.f) << c.nombre;
    nada_del_menu(c.nombre);
  }
}

TEST_F(Menus, El_menu_abre_y_quita_la_etiqueta_flotante_pero_no_mientras_se_arrastra) {
  for (const bool arrastrando : {false, true}) {
    de_nuevo();
    mensajes::muestro_mensaje_flotante(id_mensaje::mirar);
    // While dragging, the menu does not open and the function below does not run, so con_etiqueta
    // keeps this starting value. In the other case abierto proves that it was really measured.
    bool abierto = false, con_etiqueta = arrastrando;
    en_el_menu = [&] {
      abierto = true;
      con_etiqueta = mensajes::mensaje_flotando;
    };
    pulsaciones = {FUERA};
    ARRASTRANDO_SPRITE = arrastrando;
    // The pointer is placed on the menu button after the label is shown, and the click flag is
    // raised by hand because run() is called directly, without an event.
    raton::POSICION_PRUEBA = pixel_interfaz({307.f, 187.5f});
    CLIC_IZDO = true;
    boton_menu_juego::btn_juego->run();
    EXPECT_EQ(abierto, !arrastrando) << "dragging " << arrastrando;
    EXPECT_EQ(con_etiqueta, arrastrando) << "dragging " << arrastrando << ": the floating label goes when the menu opens";
    // When the button is ignored during a drag, the click must stay available for whatever is
    // being dragged.
    EXPECT_EQ(CLIC_IZDO, arrastrando) << "the button took the click";
    ARRASTRANDO_SPRITE = false;
    CLIC_IZDO = false;
    // In the dragging case the label is still floating and would carry over into whatever runs
    // next.
    mensajes::elimino_mensaje_flotante();
  }
}

// --- The end-of-game menu ----------------------------------------------------------------------

TEST_F(Menus, Tras_el_menu_del_final_el_reloj_vuelve_a_la_barra_como_estaba_elija_lo_que_elija) {
  cronometro& reloj = crono_juego::crono;
  // A stopped clock also reports itself as paused, so the tests need esta_parado to tell the last
  // two states apart.
  enum class como { corriendo, en_pausa, parado };
  const struct {
    const char* nombre;
    std::optional<sf::Vector2f> pulsacion;
    std::vector<std::string> hechas;
    bool salida;
  } elecciones[] = {
      {"nueva partida", NUEVA_PARTIDA, {"nueva"}, false},
      {"salir", SALIR, {}, true},
      {"la ventana cerrada", std::nullopt, {}, true},
  };
  // Three clock states by three ways out, nine runs in all. The clock is global, so each run sets
  // its time and state again instead of relying on the run before.
  for (const como estado : {como::corriendo, como::en_pausa, como::parado})
    for (const auto& c : elecciones) {
      de_nuevo();
      const std::string caso = std::string(c.nombre) + ", clock " + std::to_string(int(estado));
      reloj.set_tiempo_inicial(3723.f);
      reloj.continuo();
      if (estado == como::en_pausa) reloj.pauso();
      if (estado == como::parado) reloj.paro();
      // Taken after pausing or stopping, so it already includes whatever those calls do to the
      // time.
      const sf::Time antes = reloj.tiempo_transcurrido();
      struct visto {
        float x, y;
        bool centrado, parpadeo, en_pausa, encima;
        std::size_t cosas;
      };
      // The menu restores the clock before returning, so its state inside has to be copied while
      // the menu is up. No value here means the menu was never seen.
      std::optional<visto> dentro;
      en_el_menu = [&] {
        const auto [it, fin] = ESCENA.capas.equal_range(CAPA_AVISO);
        bool encima = false;
        // Looks for the clock by address among the things of the layer, without assuming where in
        // the order it was put.
        for (auto i = it; i != fin; ++i) encima = encima || i->second == &reloj;
        if (!dentro)
          dentro = visto{reloj.posicion_x, reloj.posicion_y, reloj.centrado, reloj.parpadeo,
                         reloj.esta_en_pausa(), encima, ESCENA.capas.count(CAPA_AVISO)};
        ahora += sf::seconds(100.f);
      };
      // Unlike the option menu, this one does not end on a press outside its items. The second
      // entry makes the choice, so two presses are counted, or one when the window is closed.
      pulsaciones = {FUERA, c.pulsacion};  // the first press falls on neither item
      menu_salida::run();
      ASSERT_TRUE(dentro) << caso;
      EXPECT_EQ(sf::Vector2f(dentro->x, dentro->y), sf::Vector2f(160.f, 87.f)) << caso;
      EXPECT_TRUE(dentro->centrado && dentro->parpadeo) << caso << ": centred and blinking";
      EXPECT_TRUE(dentro->en_pausa) << caso;
      EXPECT_TRUE(dentro->encima) << caso << ": over the black";
      EXPECT_EQ(dentro->cosas, 4u) << caso << ": the caption, the clock and the two items";
      EXPECT_EQ(pulsadas, c.pulsacion ? 2 : 1) << caso << ": a press on neither item chose nothing";

      EXPECT_EQ(hechas, c.hechas) << caso;
      EXPECT_EQ(SALIDA_SOLICITADA, c.salida) << caso;
      EXPECT_EQ(sf::Vector2f(reloj.posicion_x, reloj.posicion_y), sf::Vector2f(cronometro::X, cronometro::Y)) << caso;
      EXPECT_FALSE(reloj.centrado) << caso;
      EXPECT_FALSE(reloj.parpadeo) << caso;
      const auto [it, fin] = ESCENA.capas.equal_range(crono_juego::CAPA_RELOJ);
      // Exactly one: zero would mean that the clock was lost from the bar, and two that it was
      // inserted again without being taken out.
      EXPECT_EQ(std::count_if(it, fin, [&](const auto& e) { return e.second == &reloj; }), 1) << caso;
      // Both en_pausa and parado must still report a pause. Resuming regardless of the earlier
      // state would start a clock that was meant to stand still.
      EXPECT_EQ(reloj.esta_en_pausa(), estado != como::corriendo) << caso << ": running again only if it ran";
      EXPECT_EQ(reloj.esta_parado(), estado == como::parado) << caso;
      EXPECT_EQ(reloj.tiempo_transcurrido(), antes) << caso << ": the menu's time does not count";
      EXPECT_EQ(ESCENA.capas.count(CAPA_VELO), 0u) << caso;
      EXPECT_EQ(ESCENA.capas.count(CAPA_AVISO), 0u) << caso;
      EXPECT_FALSE(CLIC_IZDO || SUELTO_BOTON_IZDO) << caso;
    }
}

// --- The key F ---------------------------------------------------------------------------------

sf::Event tecla_f(sf::Event::EventType tipo, bool control) {
  // The braces zero the event first, so the fields not set here have known values.
  sf::Event e{};
  e.type = tipo;
  e.key.code = sf::Keyboard::F;
  e.key.control = control;
  return e;
}

TEST_F(Menus, La_F_abre_el_menu_del_final_salvo_arrastrando_o_con_control_sin_los_atajos) {
  // The held key is three presses without a release between them, as key repeat sends them, and it
  // must open a single menu. With Control, the key works only when the shortcuts are active.
  const struct {
    const char* nombre;
    bool control, atajos, arrastrando;
    int pulsaciones_de_f;
    int menus;
  } casos[] = {
      {"F", false, false, false, 1, 1},
      {"F arrastrando", false, false, true, 1, 0},
      {"Control y F sin los atajos", true, false, false, 1, 0},
      {"Control y F con los atajos", true, true, false, 1, 1},
      {"F mantenida", false, false, false, 3, 1},
  };
  for (const auto& c : casos) {
    de_nuevo();
    TRUCOS_CTRL_ACTIVOS = c.atajos;
    ARRASTRANDO_SPRITE = c.arrastrando;
    for (int i = 0; i < c.pulsaciones_de_f; ++i) {
      // Filled before the key, because the menu opens and runs to its end inside eventos_teclado.
      // A press that opens nothing leaves the list unused.
      pulsaciones = {NUEVA_PARTIDA};
      aplicacion::eventos_teclado(tecla_f(sf::Event::KeyPressed, c.control));
    }
    // Each menu that opens is ended by choosing a new game, so counting "nueva" counts the menus.
    EXPECT_EQ(std::count(hechas.begin(), hechas.end(), "nueva"), c.menus) << c.nombre;
    // The release lets the next press act again.
    eventos::FUENTE_PRUEBA = [soltada = false](sf::Event& e) mutable {
      if (soltada) return false;
      e = tecla_f(sf::Event::KeyReleased, false);
      // Assigns and returns true at once: the release is delivered a single time and the next read
      // reports an empty queue, which lets the draining end.
      return soltada = true;
    };
    animacion::descarta_eventos();
    // The short-lived source above replaced the menu player, so it has to be installed again for
    // the next row.
    instala();
    ARRASTRANDO_SPRITE = false;
    TRUCOS_CTRL_ACTIVOS = false;
  }
}

}  // namespace
