/*
 * Works out what the rooms should sound like and makes the sounds follow. Each actualizo gathers
 * the game's globals into one situacion, decido turns it into a decision without touching a sound,
 * and the audio half applies that to the loops, the rat's patter, the toilet guard and the music.
 * Between passes it keeps the rat's last frame and when the guard's sound is next due; whether a
 * loop already plays is read from the sound itself. The detengo functions and the music switch act
 * at once, outside that pass, and the next actualizo decides afresh.
 */
#include "motor/ambiente.hpp"

#include <SFML/System/Clock.hpp>
#include <SFML/System/Sleep.hpp>

#include "motor/audio.hpp"
#include "motor/cronometro.hpp"
#include "motor/escena.hpp"
#include "motor/globales.hpp"
#include "motor/video.hpp"
#include "motor/vistas.hpp"

namespace ambiente {

std::function<mundo_audible()> OYE_MUNDO;
// The clock starts the first time it is asked. That does no harm, because repeticion only uses
// differences between two readings.
std::function<sf::Time()> RELOJ_AMBIENTE = [] {
  static const sf::Clock reloj;
  return reloj.getElapsedTime();
};

namespace {

// A loop that belongs to one view and, for some, to what the world shows there.
struct regla {
  bucle b;
  id_vista vista;
  bool (*pide)(const mundo_audible&);  // null: the view is enough
  bool se_pausa = false;  // paused, not stopped, while the clock is paused
  bool calla_con_logro = false;  // silent while the success or the refusal sound plays
};

using enum id_vista;
// Rows may stand in any order, since decido stores each result under the row's own loop. The air
// has no row, as it depends on a group of views and is decided apart. The match and the church
// share a view and ask for opposite states of the television, so they are never wanted together.
constexpr regla REGLAS[] = {
    {bucle::grillos, exterior, nullptr, false, true},
    {bucle::tecleo_pc, despacho_jefe, [](const mundo_audible& m) { return m.jefe; }},
    {bucle::partido_tv, sala_tv, [](const mundo_audible& m) { return m.television; }},
    {bucle::iglesia, sala_tv, [](const mundo_audible& m) { return !m.television; }, true},
    {bucle::hilo_musical, sala_visitas, nullptr, true},
    {bucle::pulsador, celda_pistacho, nullptr},
    {bucle::arcade, taquillas, [](const mundo_audible& m) { return m.arcade; }},
    {bucle::moscas, sala_moscas, [](const mundo_audible& m) { return m.moscas; }},
};

// With the game active but paused and the camera in the right view, hilo_musical gives en_pausa
// and later resumes in place, while pulsador gives parado and starts over. A row with se_pausa
// never looks at calla_con_logro.
estado segun(const situacion& s, const regla& r) {
  const bool jugando = s.activa && !s.en_pausa;
  const bool pedido = en_vista(s, r.vista) && (r.pide == nullptr || r.pide(s.mundo));
  if (r.se_pausa) return s.activa && pedido ? (jugando ? estado::sonando : estado::en_pausa) : estado::parado;
  return jugando && pedido && !(r.calla_con_logro && s.logro_o_error) ? estado::sonando : estado::parado;
}

// The first test that holds wins, so a view with its own sound or the pause screen silences the
// music even when it is asked for. While an effect sounds the answer is sigue: reproduzco_efecto
// has already paused the music, and it stays so until the effect ends.
musica musica_segun(const situacion& s) {
  if (en_vista(s, sala_tv) || (s.activa && en_vista(s, sala_visitas))) return musica::pausa;
  if (s.aviso_pausa) return musica::pausa;
  if (!s.musica_pedida || s.ganada || s.efecto_sonando) return musica::sigue;
  return musica::suena;
}

}  // namespace

// A view numbered beyond the bitset, or a negative one turned huge by the cast, is simply not in
// view; without the size check test would throw.
bool en_vista(const situacion& s, id_vista v) {
  const auto n = static_cast<std::size_t>(v);
  return n < s.camara.size() && s.camara.test(n);
}

decision decido(const situacion& s) {
  decision d;
  const bool jugando = s.activa && !s.en_pausa;
  d.bucles[static_cast<std::size_t>(bucle::aire)] =
      jugando && s.vista_con_aire && !s.logro_o_error ? estado::sonando : estado::parado;
  for (const regla& r : REGLAS) d.bucles[static_cast<std::size_t>(r.b)] = segun(s, r);
  d.vater = jugando && en_vista(s, wc) && s.mundo.vater;
  // A paused game gives -1 as a hidden rat does, so the patter is cut and its next frame counts as
  // a first one again.
  d.cuadro_rata = jugando && en_vista(s, tunel) ? s.mundo.cuadro_rata : -1;
  d.musica_de_fondo = musica_segun(s);
  return d;
}

// From -1, the frames 0, 0, 34 give false, false, true. The frame is stored whatever the answer.
bool pisada_rata(int& ultimo, int cuadro) {
  const bool suena = ultimo != -1 && ultimo != cuadro;
  ultimo = cuadro;
  return suena;
}

// For a sound of 2 s started at 10 s, proximo is 2.75 s, so the answer is false until 12.75 s.
// After para the next call says true at once.
bool repeticion::toca(sf::Time ahora, sf::Time duracion) {
  if (activa && ahora - inicio < proximo) return false;
  inicio = ahora;
  proximo = duracion + sf::seconds(PAUSA);
  activa = true;
  return true;
}

}  // namespace ambiente

namespace audio {

namespace {

using ambiente::bucle;
using ambiente::estado;

// Indexed by bucle, so the order must follow that enumeration; the assertion below checks only the
// length.
constexpr id_sonido SONIDO_DE_BUCLE[] = {
    id_sonido::aire_zonas_oscuras, id_sonido::grillos,  id_sonido::tecleo_pc,
    id_sonido::partido_tv,         id_sonido::iglesia,  id_sonido::hilo_musical_maquina_agua,
    id_sonido::pulsador_yeh_prr,   id_sonido::space_invaders, id_sonido::moscas,
};
static_assert(std::size(SONIDO_DE_BUCLE) == ambiente::NUMERO_BUCLES);

sf::Sound& de(bucle b) { return sonido(SONIDO_DE_BUCLE[static_cast<std::size_t>(b)]); }

bool suena(const sf::SoundSource& s) { return s.getStatus() == sf::SoundSource::Playing; }

// A paused loop resumes where it stopped; a paused one asked to stop is stopped too.
void sigue(sf::Sound& s, estado e) {
  // Acts only when the status differs: play on a sound already playing would restart it on each
  // frame. A stopped loop asked to pause stays stopped.
  switch (e) {
    case estado::sonando:
      if (!suena(s)) s.play();
      break;
    case estado::en_pausa:
      if (suena(s)) s.pause();
      break;
    case estado::parado:
      if (s.getStatus() != sf::SoundSource::Stopped) s.stop();
      break;
  }
}

ambiente::repeticion repeticion_vater;
int cuadro_correteo_rata = -1;

ambiente::situacion situacion_actual() {
  ambiente::situacion s;
  s.activa = WINDOW.isOpen() && !SALIDA_SOLICITADA && !PARTIDA_TERMINADA && crono_juego::txt_pausa != nullptr;
  s.en_pausa = crono_juego::crono.esta_en_pausa();
  s.aviso_pausa = crono_juego::txt_pausa != nullptr && ESCENA.contiene(crono_juego::txt_pausa);
  // Several views may match at once. Each id must be below 32, since set throws beyond the bitset.
  for (const auto& [id, v] : vistas::map_vistas)
    if (v.min_x == LIMITE_MINIMO_X && v.min_y == LIMITE_MINIMO_Y) s.camara.set(static_cast<std::size_t>(id));
  s.vista_con_aire = vistas::tiene_ambiente_de_aire(vistas::actual);
  s.logro_o_error = suena(sound_logro) || suena(sound_error);
  if (ambiente::OYE_MUNDO) s.mundo = ambiente::OYE_MUNDO();
  s.musica_pedida = MUSICA_ON;
  s.ganada = PARTIDA_TERMINADA;
  s.efecto_sonando = hay_efecto_sonando();
  return s;
}

// A negative frame stops the patter once, on the change, and forgets the last frame.
void correteo(int cuadro) {
  if (cuadro < 0) {
    if (cuadro_correteo_rata != -1) detengo_correteo_rata();
    return;
  }
  // pisada_rata goes first so that the frame is recorded even when the sound has no samples.
  if (ambiente::pisada_rata(cuadro_correteo_rata, cuadro) && buffer(id_sonido::correteo_rata).getSampleCount() > 0)
    sonido(id_sonido::correteo_rata).play();
}

void musica_de_fondo(ambiente::musica m) {
  if (m == ambiente::musica::pausa)
    musica_1.pause();
  else if (m == ambiente::musica::suena && !suena(musica_1))
    musica_1.play();
}

}  // namespace

void actualizo() {
  const ambiente::decision d = ambiente::decido(situacion_actual());
  for (std::size_t i = 0; i < ambiente::NUMERO_BUCLES; ++i) sigue(de(bucle(i)), d.bucles[i]);
  correteo(d.cuadro_rata);
  actualizo_vater(d.vater);
  musica_de_fondo(d.musica_de_fondo);
}

void actualizo_vater(bool sonando) {
  sf::Sound& s = sonido(id_sonido::vigilante_vater);
  if (!sonando) {
    s.stop();
    repeticion_vater.para();
    return;
  }
  if (repeticion_vater.toca(ambiente::RELOJ_AMBIENTE(), buffer(id_sonido::vigilante_vater).getDuration())) s.play();
}

// Stops these loops without waiting for a decision; the air and the crickets are left alone. The
// two loops that can pause keep their place when pausa is true.
void detengo_ambiente_interior(bool pausa) {
  actualizo_vater(false);
  for (bucle b : {bucle::tecleo_pc, bucle::partido_tv, bucle::pulsador, bucle::moscas, bucle::arcade})
    de(b).stop();
  for (bucle b : {bucle::iglesia, bucle::hilo_musical}) sigue(de(b), pausa ? estado::en_pausa : estado::parado);
}

void detengo_correteo_rata() {
  sonido(id_sonido::correteo_rata).stop();
  cuadro_correteo_rata = -1;
}

// Blocks for a second. The notice is chosen before the flag flips, so it names the state being
// entered, and the flag flips before actualizo, which would otherwise still read the music as
// unwanted.
void musica_on_off() {
  dibujable* velo = ESCENA.crea_velo ? ESCENA.crea_velo() : nullptr;
  sprite_plus* aviso = MUSICA_ON ? txt_musica_off : txt_musica_on;
  ESCENA.inserta(velo, CAPA_VELO);
  ESCENA.inserta(aviso, CAPA_AVISO);
  ESCENA.dibuja();
  MUSICA_ON = !MUSICA_ON;
  if (MUSICA_ON)
    actualizo();
  else
    musica_1.pause();
  sf::sleep(sf::seconds(1.f));
  ESCENA.elimina(aviso);
  ESCENA.kill(velo);
  // Without this the second spent asleep would count as frame time in the main loop.
  RELOJ.restart();
}

}  // namespace audio
