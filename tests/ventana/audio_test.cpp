// The sounds of the pack as the game loads and plays them, on the null sound device: every
// file in its sound, the effects and the music, the drips, tones, steps and crickets, and
// the room ambience following the view and the game's state.
#include <SFML/System/Sleep.hpp>
#include <deque>
#include <vector>

#include "motor/ambiente.hpp"
#include "motor/aplicacion.hpp"
#include "motor/audio.hpp"
#include "motor/cronometro.hpp"
#include "tests/con_paquete.hpp"
#include "tests/eventos_de_prueba.hpp"
#include "ventana_comun.hpp"

namespace {

using S = sf::SoundSource;
using audio::id_sonido;

// SFML has just three states, so whatever is neither playing nor paused reads as "stopped".
const char* nombre(S::Status s) { return s == S::Playing ? "playing" : s == S::Paused ? "paused" : "stopped"; }

// On failure it prints the source's own expression and its state in words instead of a bare enum
// number. The source expression is evaluated again for that message, so it must have no side
// effects. The stream is left open, so a test can append its own text with <<.
#define EXPECT_ESTADO(fuente, esperado) \
  EXPECT_EQ((fuente).getStatus(), esperado) << #fuente " is " << nombre((fuente).getStatus())

// Called between the cases of one test and after every test, since the sounds are shared by the
// whole program and would otherwise still be playing when the next one looks at them.
void para_todo() {
  audio::musica_1.stop();
  for (const audio::entrada_sonido& e : audio::SONIDOS)
    if (e.id != id_sonido::musica) audio::sonido(e.id).stop();
  // The drips are stopped through their own call, because the catalogue's drop is only the first
  // of three sounds.
  audio::detengo_goteo();
}

// Waits, on the device's own time, until the sound ends; false after the timeout.
bool espera_fin(const sf::Sound& s, float segundos) {
  // The end of a sound comes from the audio device as real time passes, so setting a game clock
  // forward would not bring it: the loop really sleeps, in steps of 10 ms. A sound that is already
  // stopped returns true on the first pass.
  for (sf::Clock c; c.getElapsedTime().asSeconds() < segundos; sf::sleep(sf::milliseconds(10)))
    if (s.getStatus() == S::Stopped) return true;
  return false;
}

// Each test starts with a world, a reset game clock and an empty list of heard effects. The tests
// then change the view or the globals and call audio::actualizo() by hand, once for each frame
// they want to simulate.
class Sonidos : public con_sonidos {
 protected:
  void SetUp() override {
    prepara_ventana();
    aplicacion::creo_graficos();
    crono_juego::crono.reset();
    // The hook gets each effect as it is started, so oidos keeps them in order of playing and the
    // tests can compare the whole list.
    audio::EFECTO_PRUEBA = [this](const sf::Sound& s) { oidos.push_back(&s); };
  }
  void TearDown() override {
    // The hook holds this fixture's pointer, so it has to go before the fixture does; an effect
    // played later would write to a dead vector.
    audio::EFECTO_PRUEBA = nullptr;
    audio::MUSICA_ON = false;
    // The toilet test puts in a clock that reads one of its local variables, which no longer
    // exists by now.
    ambiente::RELOJ_AMBIENTE = reloj_ambiente;
    para_todo();
    recoge_mundo();
  }
  std::vector<const sf::Sound*> oidos;
  // Copied while the fixture is being built, before a test body can replace the clock, so this is
  // the one to give back.
  const std::function<sf::Time()> reloj_ambiente = ambiente::RELOJ_AMBIENTE;
};

TEST_F(Sonidos, Cada_archivo_del_paquete_llega_a_su_sonido_y_la_musica_se_abre) {
  for (const audio::entrada_sonido& e : audio::SONIDOS) {
    if (e.id == id_sonido::musica) continue;
    EXPECT_GT(audio::buffer(e.id).getSampleCount(), 0u) << e.nombre;
    EXPECT_NE(audio::sonido(e.id).getBuffer(), nullptr) << e.nombre;
  }
  // The music has no buffer to count samples in, so it is checked by its length, against the
  // minimum in its catalogue entry.
  EXPECT_GE(audio::musica_1.getDuration().asSeconds(), audio::entrada(id_sonido::musica).minimo);
  EXPECT_TRUE(audio::musica_1.getLoop());
  EXPECT_FLOAT_EQ(audio::musica_1.getVolume(), 25.f);
  for (std::size_t k = 0; k < audio::TECLAS_DTMF.size(); ++k)
    EXPECT_EQ(audio::buffer_tecla(k).getSampleCount(), 3969u) << audio::TECLAS_DTMF[k];
  EXPECT_EQ(audio::buffer_clic_tv().getSampleCount(), 3175u);
}

// What the catalogue makes seamless the game plays looping; the UFO's loop is its callers'.
TEST_F(Sonidos, Los_que_el_catalogo_hace_sin_costura_suenan_en_bucle) {
  for (const audio::entrada_sonido& e : audio::SONIDOS) {
    if (e.id == id_sonido::musica) continue;
    // The flag alone decides, except for the UFO: a seamless entry must loop, a plain one must
    // not, and the UFO must not even when its entry is marked seamless.
    EXPECT_EQ(audio::sonido(e.id).getLoop(), e.bucle && e.id != id_sonido::ovni) << e.nombre;
  }
}

struct caso_efecto {
  const char* nombre;
  sf::Sound* sonido;
  // True when the effect stops the crickets and the dark-zone air, false when both play on under
  // it.
  bool calla_grillos_y_aire;
};

TEST_F(Sonidos, Un_efecto_pausa_la_musica_y_el_logro_y_el_error_callan_grillos_y_aire) {
  const caso_efecto CASOS[] = {{"logro", &audio::sound_logro, true},
                               {"error", &audio::sound_error, true},
                               {"coger", &audio::sound_coger, false}};
  sf::Sound& grillos = audio::sonido(id_sonido::grillos);
  sf::Sound& aire = audio::sonido(id_sonido::aire_zonas_oscuras);
  for (const caso_efecto& c : CASOS) {
    SCOPED_TRACE(c.nombre);
    // All three are started first, since a source that had never played would read as stopped
    // whatever the effect did.
    audio::reproduzco_grillos();
    aire.play();
    audio::musica_1.play();
    audio::reproduzco_efecto(*c.sonido);
    EXPECT_ESTADO(*c.sonido, S::Playing);
    EXPECT_ESTADO(audio::musica_1, S::Paused);
    EXPECT_ESTADO(grillos, c.calla_grillos_y_aire ? S::Stopped : S::Playing);
    EXPECT_ESTADO(aire, c.calla_grillos_y_aire ? S::Stopped : S::Playing);
    EXPECT_TRUE(audio::hay_efecto_sonando());
    // Without this the previous effect would still be sounding in the next case, and
    // hay_efecto_sonando() would be true for the wrong reason.
    para_todo();
  }
  // One entry for each call, in the order of the table, so an effect told twice or not at all also
  // fails here.
  EXPECT_EQ(oidos, (std::vector<const sf::Sound*>{&audio::sound_logro, &audio::sound_error, &audio::sound_coger}));
}

TEST_F(Sonidos, La_puerta_y_los_pasos_no_retienen_la_musica) {
  audio::musica_1.play();
  // The door is told to the hook like an effect but does not count as one: it is playing when
  // hay_efecto_sonando() is asked, and the answer is still false.
  audio::reproduzco_puerta(true);
  audio::reproduzco_pisada_suelo(id_jugador{1}, false);
  audio::reproduzco_tecla('5');
  EXPECT_ESTADO(audio::sonido_puerta, S::Playing);
  // There is one door sound whose buffer is changed for each use; true picks the opening one.
  EXPECT_EQ(audio::sonido_puerta.getBuffer(), &audio::buffer(id_sonido::puerta_abrir));
  EXPECT_ESTADO(audio::musica_1, S::Playing);
  EXPECT_FALSE(audio::hay_efecto_sonando());
  EXPECT_EQ(oidos, std::vector<const sf::Sound*>{&audio::sonido_puerta}) << "steps and tones are not told";
}

TEST_F(Sonidos, Los_mensajes_suenan_con_sus_efectos) {
  mensajes::suena_efecto(mensajes::efecto::error);
  mensajes::suena_efecto(mensajes::efecto::miau);
  mensajes::suena_efecto(mensajes::efecto::terminal);
  EXPECT_EQ(oidos, (std::vector<const sf::Sound*>{&audio::sound_error, &audio::sound_miau, &audio::sound_terminal}));
}

// The volume depends on how many other drops are sounding: with one it stays at 85, with two all
// three go down to 55. The first drop is watched throughout, so its volume must change when a
// different drop starts.
TEST_F(Sonidos, Con_las_otras_dos_gotas_sonando_las_tres_bajan_a_55) {
  const sf::Sound& gota = audio::sonido(id_sonido::gota);  // the first of the three
  audio::reproduzco_gota(0);
  audio::reproduzco_gota(1);
  EXPECT_FLOAT_EQ(gota.getVolume(), 85.f) << "only one other drop sounds";
  audio::reproduzco_gota(2);
  EXPECT_FLOAT_EQ(gota.getVolume(), 55.f);
  audio::detengo_goteo();
  audio::reproduzco_gota(3);  // there is no fourth
  // Stopping the drip and starting a single drop brings the first one back to 85 although it is
  // silent itself. Index 3 must be ignored: if it wrapped round to 0, this drop would be playing.
  audio::reproduzco_gota(1);
  EXPECT_FLOAT_EQ(gota.getVolume(), 85.f);
  EXPECT_ESTADO(gota, S::Stopped);
}

TEST_F(Sonidos, Una_tecla_nueva_corta_el_tono_anterior_y_una_desconocida_no_suena) {
  audio::reproduzco_tecla('A');
  EXPECT_ESTADO(audio::sonido_teclas(), S::Stopped);
  audio::reproduzco_tecla('5');
  // The buffer index is the key's place in TECLAS_DTMF, counted from 0: '5' is 4 and '#' is 11.
  EXPECT_EQ(audio::sonido_teclas().getBuffer(), &audio::buffer_tecla(4));
  audio::reproduzco_tecla('#');
  EXPECT_EQ(audio::sonido_teclas().getBuffer(), &audio::buffer_tecla(11));
  EXPECT_ESTADO(audio::sonido_teclas(), S::Playing);
  // The '5' was still sounding when '#' was pressed, and both use the same source, so a small
  // offset shows that the new tone began again from zero.
  EXPECT_LT(audio::sonido_teclas().getPlayingOffset().asSeconds(), 0.05f) << "from its start";
}

TEST_F(Sonidos, El_volumen_de_los_grillos_se_acota_y_vuelve_al_parar) {
  const sf::Sound& grillos = audio::sonido(id_sonido::grillos);
  // The factor is held between 0 and 1 and multiplied by 12.5: 1.7 counts as 1 and gives 12.5,
  // -0.5 counts as 0 and gives silence, and 0.4 gives 5.
  const std::pair<float, float> casos[] = {{1.7f, 12.5f}, {-0.5f, 0.f}, {0.4f, 5.f}};
  for (const auto& [f, volumen] : casos) {
    audio::ajusto_volumen_grillos(f);
    EXPECT_FLOAT_EQ(grillos.getVolume(), volumen) << "factor " << f;
  }
  audio::reproduzco_grillos_inicio();
  EXPECT_FLOAT_EQ(grillos.getVolume(), 75.f);
  // The opening plays the same sound at 75, so stopping must also restore 12.5, or the next
  // crickets would keep the loud volume.
  audio::detengo_grillos();
  EXPECT_FLOAT_EQ(grillos.getVolume(), 12.5f);
  EXPECT_ESTADO(grillos, S::Stopped);
}

TEST_F(Sonidos, Cada_personaje_pisa_con_su_propio_sonido) {
  const id_jugador uno{1}, dos{2}, tres{3};
  // A character's step sound is made on its first step, so before that the lookup gives null and
  // callers have to check it.
  EXPECT_EQ(audio::pisada_suelo(dos), nullptr);
  audio::detengo_pisada_suelo(tres);  // nobody's sound yet: nothing happens
  audio::reproduzco_pisada_suelo(uno, false);
  audio::reproduzco_pisada_suelo(dos, true);
  ASSERT_NE(audio::pisada_suelo(dos), nullptr);
  EXPECT_ESTADO(*audio::pisada_suelo(uno), S::Playing);
  EXPECT_ESTADO(*audio::pisada_suelo(dos), S::Playing);
  EXPECT_EQ(audio::pisada_suelo(dos)->getBuffer(), &audio::buffer(id_sonido::pisada_comedor_alterna));
  audio::detengo_pisada_suelo(uno);
  // Stopping keeps the sound: the pointer is still valid and only its state changes, and the other
  // character's steps are not touched.
  EXPECT_ESTADO(*audio::pisada_suelo(uno), S::Stopped);
  EXPECT_ESTADO(*audio::pisada_suelo(dos), S::Playing);
}

TEST_F(Sonidos, La_llamada_dura_lo_que_su_sonido) {
  // The call hands back the length of its own buffer, so whoever waits for the ring to end needs
  // no separate constant.
  const sf::Time dura = audio::reproduzco_llamada_telefono();
  EXPECT_EQ(dura, audio::buffer(id_sonido::llamada_telefono).getDuration());
  EXPECT_NEAR(dura.asSeconds(), 6.2f, 0.1f);
  EXPECT_ESTADO(audio::sonido(id_sonido::llamada_telefono), S::Playing);
  audio::detengo_llamada_telefono();
  EXPECT_ESTADO(audio::sonido(id_sonido::llamada_telefono), S::Stopped);
}

TEST_F(Sonidos, El_vater_suena_en_seguida_y_otra_vez_tras_cada_final_con_su_pausa) {
  sf::Time ahora = sf::seconds(5.f);
  // The lambda reads ahora by reference, so adding to the variable moves the ambience clock
  // without any waiting.
  ambiente::RELOJ_AMBIENTE = [&] { return ahora; };
  sf::Sound& vater = audio::sonido(id_sonido::vigilante_vater);
  // One turn is the length of the sound plus a pause of 0.75 s, counted from the moment it
  // started.
  const sf::Time ciclo = audio::buffer(id_sonido::vigilante_vater).getDuration() + sf::seconds(0.75f);
  audio::actualizo_vater(true);
  EXPECT_ESTADO(vater, S::Playing);
  vater.stop();  // as if it had ended
  // From the start at 5 s, 10 ms short of a full turn must still be silent, and the next 10 ms
  // land exactly on the turn, which already counts as due.
  ahora += ciclo - sf::milliseconds(10);
  audio::actualizo_vater(true);
  EXPECT_ESTADO(vater, S::Stopped);
  ahora += sf::milliseconds(10);
  audio::actualizo_vater(true);
  EXPECT_ESTADO(vater, S::Playing);
  audio::actualizo_vater(false);
  EXPECT_ESTADO(vater, S::Stopped);
}

// --- The ambience through the real sounds ---

TEST_F(Sonidos, La_sala_de_la_tele_pausa_la_musica_y_al_salir_sigue_donde_estaba) {
  audio::MUSICA_ON = true;
  mira(id_vista::cocina, {});
  audio::actualizo();
  EXPECT_ESTADO(audio::musica_1, S::Playing);
  // Some real playing time is needed, or the offset would be close to zero and resuming could not
  // be told from starting again.
  sf::sleep(sf::milliseconds(200));
  mira(id_vista::sala_tv, {});
  audio::actualizo();
  EXPECT_ESTADO(audio::musica_1, S::Paused);
  EXPECT_ESTADO(audio::sonido(id_sonido::iglesia), S::Playing) << "the television is off";
  const sf::Time donde = audio::musica_1.getPlayingOffset();
  EXPECT_GT(donde, sf::Time::Zero);
  mira(id_vista::cocina, {});
  audio::actualizo();
  EXPECT_ESTADO(audio::musica_1, S::Playing);
  EXPECT_GE(audio::musica_1.getPlayingOffset(), donde) << "not from the start";
  EXPECT_ESTADO(audio::sonido(id_sonido::iglesia), S::Stopped) << "the change of view stopped it";
}

TEST_F(Sonidos, La_iglesia_se_pausa_con_el_reloj_y_sigue_donde_estaba) {
  mira(id_vista::sala_tv, {});
  audio::actualizo();
  sf::Sound& iglesia = audio::sonido(id_sonido::iglesia);
  EXPECT_ESTADO(iglesia, S::Playing);
  // Pausing the game clock does nothing to the sound by itself; it is the next actualizo() that
  // pauses or resumes it. It must pause and not stop, because stopping would lose the offset.
  crono_juego::crono.pauso();
  audio::actualizo();
  EXPECT_ESTADO(iglesia, S::Paused);
  const sf::Time donde = iglesia.getPlayingOffset();
  crono_juego::crono.continuo();
  audio::actualizo();
  EXPECT_ESTADO(iglesia, S::Playing);
  EXPECT_GE(iglesia.getPlayingOffset(), donde);
}

TEST_F(Sonidos, Tras_el_logro_los_grillos_vuelven_en_la_primera_actualizacion) {
  mira(id_vista::exterior, {});
  audio::actualizo();
  sf::Sound& grillos = audio::sonido(id_sonido::grillos);
  EXPECT_ESTADO(grillos, S::Playing);
  audio::reproduzco_efecto(audio::sound_logro);
  EXPECT_ESTADO(grillos, S::Stopped);
  // An update in the middle of the success sound finds the view that calls for crickets, and must
  // still leave them stopped.
  audio::actualizo();
  EXPECT_ESTADO(grillos, S::Stopped) << "not while the success sounds";
  ASSERT_TRUE(espera_fin(audio::sound_logro, 5.f));
  audio::actualizo();
  EXPECT_ESTADO(grillos, S::Playing);
}

TEST_F(Sonidos, La_musica_espera_a_que_acabe_el_efecto) {
  audio::MUSICA_ON = true;
  mira(id_vista::cocina, {});
  audio::actualizo();
  audio::reproduzco_efecto(audio::sound_coger);
  // The effect paused the music when it started; this update must not resume it while the effect
  // is still playing.
  audio::actualizo();
  EXPECT_ESTADO(audio::musica_1, S::Paused);
  ASSERT_TRUE(espera_fin(audio::sound_coger, 5.f));
  audio::actualizo();
  EXPECT_ESTADO(audio::musica_1, S::Playing);
}

TEST_F(Sonidos, Ganada_la_partida_no_suena_nada) {
  audio::MUSICA_ON = true;
  // The outdoor view and the music switch would both ask for sound, so the silence can only come
  // from the finished game.
  mira(id_vista::exterior, {});
  PARTIDA_TERMINADA = true;
  audio::actualizo();
  EXPECT_ESTADO(audio::sonido(id_sonido::grillos), S::Stopped);
  EXPECT_ESTADO(audio::musica_1, S::Stopped);
}

TEST_F(Sonidos, La_pantalla_de_pausa_mantiene_la_musica_en_pausa) {
  audio::MUSICA_ON = true;
  mira(id_vista::cocina, {});
  audio::actualizo();
  std::vector<S::Status> en_pausa;
  std::deque<sf::Event::EventType> guion = {sf::Event::KeyPressed, sf::Event::KeyReleased};
  // The pause screen blocks until it gets a key, so the event source also serves as the probe:
  // each poll notes the state of the music. The first three polls give nothing, the fourth gives
  // the press and the fifth the release that lets the wait end.
  eventos::FUENTE_PRUEBA = [&](sf::Event& e) {
    en_pausa.push_back(audio::musica_1.getStatus());
    if (en_pausa.size() < 4 || guion.empty()) return false;  // a few passes of the wait first
    e = {};
    e.type = guion.front();
    e.key.code = sf::Keyboard::A;
    guion.pop_front();
    return true;
  };
  crono_juego::pausa();
  // Fewer polls would mean the wait ended before the script began, and the loop below would prove
  // little.
  ASSERT_GE(en_pausa.size(), 4u);
  for (std::size_t i = 0; i < en_pausa.size(); ++i)
    EXPECT_EQ(en_pausa[i], S::Paused) << "pass " << i << ": " << nombre(en_pausa[i]);
  EXPECT_ESTADO(audio::musica_1, S::Playing) << "back after the pause screen";
}

// An overlay that tells when it is deleted.
struct velo_contado : dibujable {
  // The count belongs to the test and is held by reference, so it must outlive the overlay.
  explicit velo_contado(int& vivos) : vivos(vivos) { ++vivos; }
  ~velo_contado() override { --vivos; }
  void dibuja() override {}
  void run() override {}
  int& vivos;
};

TEST_F(Sonidos, El_interruptor_de_musica_avisa_un_segundo_y_no_lo_cuenta_en_el_siguiente_fotograma) {
  int velos = 0, creados = 0;
  ESCENA.crea_velo = [&]() -> dibujable* {
    ++creados;
    return new velo_contado(velos);
  };
  mira(id_vista::cocina, {});
  audio::musica_on_off();
  EXPECT_TRUE(audio::MUSICA_ON);
  EXPECT_ESTADO(audio::musica_1, S::Playing);
  // The notice blocks for about a second. Had the frame clock not been restarted after it, it
  // would read at least that, and the next frame would take it all as elapsed time.
  EXPECT_LT(RELOJ.getElapsedTime().asSeconds(), 0.5f) << "the frame clock restarted after the notice";
  EXPECT_EQ(creados, 1);
  EXPECT_EQ(velos, 0) << "the overlay is deleted";
  EXPECT_FALSE(ESCENA.contiene(audio::txt_musica_on));
  audio::musica_on_off();
  EXPECT_FALSE(audio::MUSICA_ON);
  EXPECT_ESTADO(audio::musica_1, S::Paused);
  EXPECT_FALSE(ESCENA.contiene(audio::txt_musica_off));
  // The factory captures this test's local variables, so it cannot stay in the scene after the
  // test.
  ESCENA.crea_velo = nullptr;
}

struct caso_m {
  const char* nombre;
  bool arrastrando;
  // Each script ends with the release of M, so no case leaves the key held for the next one.
  std::vector<sf::Event> guion;
  int cambios;
};

TEST_F(Sonidos, La_M_cambia_la_musica_una_vez_por_pulsacion_y_nunca_arrastrando) {
  using E = sf::Event;
  const E M_ABAJO = tecla(E::KeyPressed, sf::Keyboard::M), M_ARRIBA = tecla(E::KeyReleased, sf::Keyboard::M);
  const caso_m CASOS[] = {
      {"a press", false, {M_ABAJO, M_ARRIBA}, 1},
      {"a held M repeats", false, {M_ABAJO, M_ABAJO, M_ABAJO, M_ARRIBA}, 1},
      {"a press, a release and a press", false, {M_ABAJO, M_ARRIBA, M_ABAJO, M_ARRIBA}, 2},
      {"during a drag", true, {M_ABAJO, M_ARRIBA}, 0},
      {"with Control", false, {tecla(E::KeyPressed, sf::Keyboard::M, true), M_ARRIBA}, 0},
  };
  mira(id_vista::cocina, {});
  for (const caso_m& c : CASOS) {
    ARRASTRANDO_SPRITE = c.arrastrando;
    int cambios = 0;  // every switch dims the scene once
    // Returning null is allowed and means no overlay; here only the number of calls matters.
    ESCENA.crea_velo = [&]() -> dibujable* {
      ++cambios;
      return nullptr;
    };
    // The switch carries over from case to case, so each one compares with the state it found: an
    // odd number of changes inverts it, and two leave it as it was.
    const bool antes = audio::MUSICA_ON;
    std::deque<sf::Event> cola(c.guion.begin(), c.guion.end());
    eventos::FUENTE_PRUEBA = [&](sf::Event& e) {
      if (cola.empty()) return false;
      e = cola.front();
      cola.pop_front();
      return true;
    };
    while (!cola.empty()) aplicacion::input();
    EXPECT_EQ(cambios, c.cambios) << c.nombre;
    EXPECT_EQ(audio::MUSICA_ON, antes != (c.cambios % 2 == 1)) << c.nombre;
    EXPECT_EQ(ARRASTRANDO_SPRITE, c.arrastrando) << c.nombre << ": the drag goes on";
  }
}

}  // namespace
