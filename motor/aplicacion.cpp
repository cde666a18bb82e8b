/*
 * Takes the program from its folders to the end of its main loop. prepara_arranque must have
 * succeeded before an aplicacion is built, because the constructor reads the pack it opens and the
 * save folder it sets. Each pass of run then measures the time, hands out the events, advances the
 * world and draws it, with the notices and the saved game settled inside the first pass. A wish to
 * leave is only a flag, SALIDA_SOLICITADA, which compruebo_salida settles after the input and
 * again after the world has moved. Keyboard commands come from one table that decides both what a
 * key does and when its repeats count.
 */
#include "motor/aplicacion.hpp"

#include <exception>
#include <iostream>
#include <utility>

#include "guardado/archivo.hpp"
#include "interfaz/botones.hpp"
#include "interfaz/cortinas.hpp"
#include "interfaz/mensajes.hpp"
#include "interfaz/menus.hpp"
#include "motor/audio.hpp"
#include "motor/cronometro.hpp"
#include "motor/escena.hpp"
#include "motor/eventos.hpp"
#include "motor/globales.hpp"
#include "motor/plataforma.hpp"
#include "motor/raton.hpp"
#include "motor/recursos.hpp"
#include "motor/shaders.hpp"
#include "motor/texturas.hpp"
#include "motor/video.hpp"
#include "motor/vistas.hpp"
#include "mundo/armarios.hpp"
#include "mundo/atajos.hpp"
#include "mundo/verbos/articulos.hpp"
#include "mundo/verbos/comentarios.hpp"
#include "mundo/contenedores.hpp"
#include "mundo/criaturas.hpp"
#include "mundo/decorado.hpp"
#include "mundo/escaleras.hpp"
#include "mundo/gotas.hpp"
#include "mundo/jugadores.hpp"
#include "mundo/verbos/final.hpp"
#include "mundo/mochilas.hpp"
#include "mundo/oido.hpp"
#include "mundo/puertas.hpp"
#include "secuencias/animacion.hpp"
#include "secuencias/muertes.hpp"
#include "secuencias/titulo.hpp"

namespace fs = std::filesystem;

namespace {

// Gives back the exit status, so that a failing step can report and return in one line.
int falla(const char* texto, const std::string& motivo = {}) {
  std::cerr << texto << motivo << '\n';
  return 1;
}

// A save left under the old folder name is hard-linked in; the old file stays.
std::error_code recupero_partida_anterior() {
  // An existing save is never replaced. No old save is the normal case of a new player, and a save
  // that appears between the check and the link is just as good, so both errors are cleared; any
  // other one stops the start-up.
  const fs::path nueva = RUTA_PARTIDAS / ARCHIVO_PARTIDA;
  const fs::path vieja = RUTA_PARTIDAS.parent_path() / "brol_587" / ARCHIVO_PARTIDA;
  std::error_code error;
  const bool existe = fs::exists(nueva, error);
  if (!existe && !error) {
    fs::create_hard_link(vieja, nueva, error);
    if (error == std::errc::no_such_file_or_directory || error == std::errc::file_exists)
      error.clear();
  }
  return error;
}

// What the interface's buttons and menus do in the layers above it.
void engancho_interfaz() {
  botones_players::CAMBIA_JUGADOR = jugadores::cambio_jugador;
  boton_mision_juego::ABRE_INFORME = animacion::muestra_informe_mision;
  boton_menu::ABRE_MENU = menu_opciones::run;
  menu_opciones::ACCIONES = {
      .carga = [] { archivo().cargo_partida(); },
      .guarda = [] { return archivo().guardo_partida(); },
      .nueva = [] { archivo().nueva_partida(); },
      .creditos = animacion::muestra_creditos_menu,
  };
  animacion::CLIC_CORREO = animacion::clic_correo_inicio;
}

// Every picture and every sound file but the streamed music: all that start-up decodes.
std::vector<std::string> decodificados_al_arrancar() {
  // The sound names are put together as audio does when it loads them. The music is left out
  // because it is streamed from its bytes.
  std::vector<std::string> nombres = recursos::nombres("texturas/");
  for (const audio::entrada_sonido& e : audio::SONIDOS)
    if (e.id != audio::id_sonido::musica)
      nombres.push_back(std::string(audio::CARPETA_SONIDOS) + std::string(e.nombre));
  return nombres;
}

}  // namespace

int prepara_arranque(const std::optional<fs::path>& ejecutable, const std::optional<fs::path>& home) {
  if (!ejecutable) return 1;
  std::error_code error;
  // Follows symbolic links, so a program started through one still finds its resources; if that
  // fails the path is used as given.
  fs::path propio = fs::weakly_canonical(*ejecutable, error);
  if (error) propio = *ejecutable;
  // Two levels up from the executable: /juego/bin/programa looks in /juego/Resources.
  RUTA_ARCHIVOS = propio.parent_path().parent_path() / "Resources" / CARPETA_RECURSOS;

  if (!home) return falla("No se pudo localizar la carpeta del usuario.");
  RUTA_PARTIDAS = plataforma::carpeta_datos_aplicacion(*home) / "brol587";
  // A folder that already exists is no error. It must be there before the old save is linked into
  // it.
  fs::create_directories(RUTA_PARTIDAS, error);
  if (error) return falla("No se pudo crear la carpeta de partidas: ", error.message());

  if (const auto e = recupero_partida_anterior())
    return falla("No se pudo recuperar la partida anterior: ", e.message());

  // An exception from the pack ends here and becomes an exit status like the other failures.
  try {
    recursos::abre(RUTA_ARCHIVOS / "recursos.pak");
  } catch (const std::exception& e) {
    return falla("No se pueden cargar los recursos: ", e.what());
  }
  return 0;
}

// The order matters: decoding is under way before anything asks for a picture or a sound, the
// textures are loaded before audio builds its notices from them, and the pack is freed only after
// the last loader. The music survives that because it streams from a copy of its own.
aplicacion::aplicacion() {
  // Decoded on worker threads while the window opens and the textures go up.
  plataforma::bloques_grandes_aparte();
  recursos::predecodifica(decodificados_al_arrancar());
  shaders::cargo();
  video::configuro();
  raton::creo();
  texturas::cargo();
  audio::cargo();
  creo_graficos();
  archivo().preparo_partida_inicial();
  recursos::libera();
  plataforma::devuelve_memoria_libre();
}

void aplicacion::creo_graficos() {
  INICIALIZA_CAMINO();
  ESCENA.set_fondo("fondo.png");
  // Items and the pressure plate before the characters, the cupboard before the backpacks.
  vistas::creo();
  // Lets lower layers such as the music switch dim the scene without knowing the curtain's class.
  // Each call makes a new one.
  ESCENA.crea_velo = [] { return new cortina_ventana(); };
  crono_juego::creo();
  murcielagos::creo();
  contenedores::creo();
  decorado::creo();
  mensajes::creo();
  articulos::creo();
  pulsadores::creo();
  puertas::creo();
  jugadores::creo();
  comentarios::creo();
  armarios::creo();
  mochilas::creo();
  engancho_interfaz();
  boton_menu_juego::creo();
  boton_mision_juego::creo();
  botones_players::creo();
  escaleras::creo();
  ratas::creo();
  cortinas::creo();
  gotas::creo();
  moscas::creo();
  oido::registro();
  animacion::registro_muertes();
  articulos::guardo_estado_inicial();
}

void aplicacion::run() {
  RELOJ.restart();
  bool primero = true;
  while (WINDOW.isOpen()) {
    // One restart both reads the time since the last pass and begins the next measure.
    DELTA_TIME = RELOJ.restart().asSeconds();
    input();
    compruebo_salida();
    if (!WINDOW.isOpen()) return;
    // The notices, the question and the introduction block for as long as the player takes, so the
    // clock restarts and the step is set to zero; otherwise the first proceso would move the world
    // by all that time.
    if (primero) {
      if (!primer_fotograma()) return;
      primero = false;
      RELOJ.restart();
      DELTA_TIME = 0.f;
    }
    proceso();
    // A request raised while the world moved is settled here, before a frame is drawn on a window
    // that may be closed.
    compruebo_salida();
    if (WINDOW.isOpen()) output();
  }
}

// The file is read into a separate estado and applied only if that succeeds, so a failed load
// leaves the world as it was built and the caller goes on to a new game.
bool aplicacion::reanudo_partida_guardada() {
  estado_partida estado;
  archivo partida;
  if (!partida.cargo_partida(estado, RUTA_PARTIDAS / ARCHIVO_PARTIDA)) {
    mensajes::muestro_rechazo(id_mensaje::error_carga_partida);
    return false;
  }
  ESCENA.muestra_elementos();
  partida.aplico_partida_cargada(estado, true);
  vistas::centra_vista();
  audio::actualizo();
  return true;
}

// Each blocking step is followed by a look at the window, since the player may close it there. The
// game clock stays paused until a game is resumed or the introduction is over.
bool aplicacion::primer_fotograma() {
  animacion::advertencia();
  if (!WINDOW.isOpen()) return false;
  animacion::critica();
  if (!WINDOW.isOpen()) return false;
  crono_juego::crono.pauso();

  bool cargada = false;
  std::error_code error;
  const bool existe = fs::exists(RUTA_PARTIDAS / ARCHIVO_PARTIDA, error);
  // Failing to find out whether a save exists is told to the player like a failed load, and a new
  // game follows.
  if (error) {
    mensajes::muestro_rechazo(id_mensaje::error_carga_partida);
  } else if (existe) {
    const int respuesta = mensajes::respuesta_si_no(id_mensaje::continuar_partida);
    // Answer 0 continues the save, 2 ends the program, and anything else falls through to a new
    // game.
    if (respuesta == 2) return false;
    if (respuesta == 0) cargada = reanudo_partida_guardada();
  }

  if (!WINDOW.isOpen()) return false;
  if (cargada) {
    crono_juego::crono.continuo();
    return true;
  }
  crono_juego::crono.reset();
  animacion::inicio();
  if (!WINDOW.isOpen()) return false;
  crono_juego::crono.inicio();
  return true;
}

// pulsado lives for one frame and is shared by all its reads. Each event goes to the three
// handlers, which pick out what concerns them.
void aplicacion::input() {
  sf::Event e;
  bool pulsado = false;
  while (eventos::lee_evento_fotograma(e, pulsado)) {
    eventos_raton(e);
    eventos_ventana(e);
    eventos_teclado(e);
  }
}

void aplicacion::eventos_raton(const sf::Event& e) { eventos::atiende_raton(e); }

// Closing the window only asks for it; the window stays open until compruebo_salida has offered to
// save.
void aplicacion::eventos_ventana(const sf::Event& e) {
  if (e.type == sf::Event::Closed) solicita_salida();
}

namespace {

using K = sf::Keyboard;
using O = aplicacion::orden;

// What a held key's repeats do: act each time, wait for the key's release (or a focus loss),
// or, for the room light, wait for the release of L alone.
enum class repeticion { cada_vez, una_vez, luz };

struct fila_tecla {
  K::Key tecla;
  bool control;
  bool con_trucos;    // only while the hidden shortcuts are on
  bool arrastrando;   // also while an item is dragged
  repeticion repite;
  O orden;
  void (*accion)();
};

// The active character's jump to a fixed place.
template <void (jugador::*salto)()>
void salta() {
  // With no active character the key does nothing.
  if (jugador* j = jugadores::jugador_activo()) (j->*salto)();
}

// The blocking commands and the jumps never run during a drag, whose release their loops
// would swallow.
constexpr fila_tecla TECLAS[] = {
    // With Control, always.
    {K::V, true, false, true, repeticion::cada_vez, O::disfraz, atajos::disfrazo_einstein},
    {K::Num1, true, false, true, repeticion::cada_vez, O::escala_1, [] { video::cambia_escala(1); }},
    {K::Num2, true, false, true, repeticion::cada_vez, O::escala_2, [] { video::cambia_escala(2); }},
    {K::Num3, true, false, true, repeticion::cada_vez, O::escala_3, [] { video::cambia_escala(3); }},
    // With Control, while the hidden shortcuts are on.
    {K::D, true, true, true, repeticion::cada_vez, O::modo_dios, [] { MODO_DIOS = true; }},
    {K::I, true, true, false, repeticion::una_vez, O::salto_intercambio, salta<&jugador::tele_transporte_intercambio>},
    {K::T, true, true, false, repeticion::una_vez, O::salto_salida, salta<&jugador::tele_transporte_salida>},
    {K::W, true, true, false, repeticion::una_vez, O::salto_wc, salta<&jugador::tele_transporte_wc>},
    {K::L, true, true, true, repeticion::luz, O::luz, atajos::cambio_luz},
    {K::M, true, true, false, repeticion::una_vez, O::prueba_matamoscas, atajos::preparo_prueba_matamoscas},
    {K::P, true, true, false, repeticion::una_vez, O::prueba_tunel, atajos::preparo_prueba_tunel},
    {K::R, true, true, false, repeticion::una_vez, O::prueba_laxante, atajos::preparo_prueba_laxante},
    {K::S, true, true, false, repeticion::una_vez, O::prueba_wilson, atajos::preparo_prueba_wilson},
    {K::Y, true, true, false, repeticion::una_vez, O::prueba_llave_agua, atajos::preparo_prueba_llave_agua},
    // Plain keys, and with Control any key above that has no row of its own while the
    // shortcuts are on.
    {K::F, false, false, false, repeticion::una_vez, O::menu_final, menu_salida::run},
    {K::M, false, false, false, repeticion::una_vez, O::musica, audio::musica_on_off},
    {K::P, false, false, false, repeticion::una_vez, O::pausa, crono_juego::pausa},
};

bool luz_pulsada = false;  // Control and L handled, and L not released since

// The first matching row wins, and a shortcut's row is invisible while the shortcuts are off.
const fila_tecla* fila_con(const sf::Event::KeyEvent& k, bool control) {
  for (const fila_tecla& f : TECLAS)
    if (f.tecla == k.code && f.control == control && (!f.con_trucos || TRUCOS_CTRL_ACTIVOS)) return &f;
  return nullptr;
}

// With the shortcuts on, Control and M finds its own row and prepares a trial, while Control and F
// has none and falls back to plain F, the final menu. With them off, both give null, so Control
// and M does not switch the music.
const fila_tecla* fila_de(const sf::Event::KeyEvent& k) {
  if (!k.control) return fila_con(k, false);
  if (const fila_tecla* f = fila_con(k, true)) return f;
  return TRUCOS_CTRL_ACTIVOS ? fila_con(k, false) : nullptr;
}

// A fresh press of the row's key, which from now on counts as handled.
bool atiende(const fila_tecla& f) {
  switch (f.repite) {
    case repeticion::una_vez: return eventos::atiende_tecla(f.tecla);
    // exchange returns the former value: the first press finds false and acts, and the repeats
    // find true and are refused until fila_que_actua clears the flag.
    case repeticion::luz: return !std::exchange(luz_pulsada, true);
    case repeticion::cada_vez: break;
  }
  return true;
}

const fila_tecla* fila_que_actua(const sf::Event& e) {
  // Done before the filter on presses, which lets neither of these events through.
  if (e.type == sf::Event::LostFocus || (e.type == sf::Event::KeyReleased && e.key.code == K::L))
    luz_pulsada = false;
  if (e.type != sf::Event::KeyPressed) return nullptr;
  const fila_tecla* f = fila_de(e.key);
  // atiende must come last because it marks the key as handled. A press refused during a drag is
  // left unmarked, so a repeat of the same key can still act once the drag is over.
  if (f == nullptr || (ARRASTRANDO_SPRITE && !f->arrastrando) || !atiende(*f)) return nullptr;
  return f;
}

}  // namespace

// Goes through the same memory of handled keys as eventos_teclado, so one event given to both acts
// only in the first when its row does not repeat.
std::optional<aplicacion::orden> aplicacion::orden_de(const sf::Event& e) {
  const fila_tecla* f = fila_que_actua(e);
  return f != nullptr ? std::optional(f->orden) : std::nullopt;
}

// The arrows are kept by the reader.
void aplicacion::eventos_teclado(const sf::Event& e) {
  if (const fila_tecla* f = fila_que_actua(e)) f->accion();
}

// The clicks are taken before the scene runs, and the sound comes last so that it follows the
// world as this frame leaves it.
void aplicacion::proceso() {
  articulos::check_clic_articulos();
  jugadores::check_clic();
  comentarios::check_clic();
  jugadores::check_libres();
  ESCENA.run();
  audio::actualizo();
}

void aplicacion::output() { ESCENA.dibuja(); }

// The flag is cleared first, so a request is settled once. With nothing unsaved, or the game over,
// the window closes without a question.
void aplicacion::compruebo_salida() {
  if (!SALIDA_SOLICITADA || !WINDOW.isOpen()) return;
  SALIDA_SOLICITADA = false;
  if (!LOGROS_SIN_GUARDAR || PARTIDA_TERMINADA) {
    WINDOW.close();
    return;
  }
  // Remembered so that a game already paused by the player is still paused after the question.
  const bool estaba_en_pausa = crono_juego::crono.esta_en_pausa();
  crono_juego::crono.pauso();
  const int respuesta = mensajes::respuesta_si_no(id_mensaje::guardar_al_salir);
  SALIDA_SOLICITADA = false;  // a close during the question set it again
  if (respuesta == 1) {
    WINDOW.close();
  } else if (respuesta == 0) {
    if (archivo().guardo_partida()) {
      WINDOW.close();
    } else {
      mensajes::muestro_rechazo(id_mensaje::error_guarda_partida);
      SALIDA_SOLICITADA = false;
    }
  }
  if (!WINDOW.isOpen()) return;
  if (!estaba_en_pausa) crono_juego::crono.continuo();
  // The time spent on the question must not reach the next step of the world.
  RELOJ.restart();
  DELTA_TIME = 0.f;
}
