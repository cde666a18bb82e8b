// The deaths on a real window with the generated world, pictures and sounds, on a clock that
// moves 20 ms a pass: melonia and pistacho burst at a fly or the rat, einstein's skull, the
// joke game-over once per game (also across a save and a load), the fall down the well; each
// cut half way restores everything and leaves nothing pending. Frames of each are kept among
// the build's artefacts.
#include <SFML/Graphics/Image.hpp>
#include <SFML/Graphics/Texture.hpp>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "guardado/archivo.hpp"
#include "guardado/captura.hpp"
#include "guardado/formato.hpp"
#include "motor/aplicacion.hpp"
#include "motor/audio.hpp"
#include "motor/catalogo_sonidos.hpp"
#include "motor/cronometro.hpp"
#include "motor/sprite.hpp"
#include "motor/texturas.hpp"
#include "mundo/criaturas.hpp"
#include "mundo/jugadores.hpp"
#include "mundo/puertas.hpp"
#include "secuencias/muertes.hpp"
#include "secuencias/muertes_plan.hpp"
#include "tests/con_paquete.hpp"
#include "espectador.hpp"
#include "secuencia_comun.hpp"
#include "toque_criaturas.hpp"
#include "ventana_comun.hpp"

namespace {

using namespace animacion::muertes;
using J = id_jugador;
using V = id_vista;
using S = audio::id_sonido;

// The clock moves only on a poll that finds no event, so two consecutive passes are .02 s apart.
// The timing checks take their tolerances from this step.
constexpr float PASO = .02f;  // of the deaths' clock, per pass
// observa recognises the pictures of the deaths by these layers, two of them by their texture as
// well. They must agree with the layers the sequences draw on, or a picture that is on the screen
// is recorded as absent.
constexpr int CAPA_SALPICADURA = 20099, CAPA_AVISO = 20100, CAPA_SELLO = 20101;

// Drawn last on every pass of the scene, so it sees each frame as it is shown.
struct testigo : dibujable {
  // May be empty: dibuja checks it, so the object can stand in the scene before SetUp gives it its
  // callback.
  std::function<void()> al_dibujar;
  void dibuja() override {
    if (al_dibujar) al_dibujar();
  }
  void run() override {}
};

// What one drawn pass showed.
struct vista_pasada {
  // Absolute time, the value of ahora during the drawing. Tests subtract the time of a first pass
  // to get the time within a sequence.
  float t;  // the deaths' clock
  // Null while no victim has been named. It is compared by address with the game's texture
  // objects, which tells which sheet the character was wearing.
  const sf::Texture* textura;
  sf::IntRect rect;
  // Having a value says that the drops object is in the scene, not that the drops fly: the burst
  // test still looks for the first value that is zero or more.
  std::optional<float> salpicadura;  // the drops' time, while they are on the screen
  std::optional<sf::Vector2f> aviso;
  std::optional<sf::Vector2f> sello;  // while shown
  // The skull shares its layer with the joke's notice, and the texture tells them apart.
  bool calavera;
};

// Drives a death from inside its own loop. The sequence polls events, which reaches fuente and
// moves the clock, and draws the scene, which reaches observa and adds a record to pasadas. The
// call under test returns when the sequence ends, and the test then reads what was recorded. The
// order is: place the character, call antes_de, set any cut, key or portrait, start the death.
class Muertes : public con_sonidos, protected espectador {
 protected:
  // The tests that loop over cases call this again for each case with no TearDown between, so it
  // must be repeatable. It leaves ahora as it is: the clock goes on growing from case to case,
  // which is why times are set as ahora plus an offset.
  void SetUp() override {
    prepara_ventana();
    aplicacion::creo_graficos();
    crono_juego::crono.reset();
    crono_juego::crono.inicio();
    MODO_DIOS = false;
    // The joke plays while this is false. Clearing it here gives every case of a loop its own
    // joke, or its own chance to show that a cut prevented it.
    BROMA_GAME_OVER_MOSTRADA = false;
    LOGROS_SIN_GUARDAR = true;  // a close stays pending and the window open
    escucha();
    RELOJ_MUERTES = [this] { return sf::seconds(ahora); };
    eventos::FUENTE_PRUEBA = [this](sf::Event& e) { return fuente(e); };
    mira.interfaz = true;
    // Above the notice, the stamp and the drops, the highest of which is at 20101, so it is drawn
    // after them.
    ESCENA.inserta(&mira, 30000);
    mira.al_dibujar = [this] { observa(); };
  }
  void TearDown() override {
    // The function holds a pointer to this fixture, so it must not outlive it.
    RELOJ_MUERTES = nullptr;
    BROMA_GAME_OVER_MOSTRADA = false;
    deja_de_escuchar();
    recoge_mundo();
  }

  // Each poll that finds nothing ends a pass: the clock moves on. A close at corte; a key
  // (press and release) at tecla.
  bool fuente(sf::Event& e) {
    if (corte && ahora >= *corte) {
      // Emptied as the close is delivered, so it comes once. The cut test reads an empty corte as
      // proof that the sequence lasted long enough to be cut.
      corte.reset();
      e = {};
      e.type = sf::Event::Closed;
      return true;
    }
    if (tecla && ahora >= *tecla) {
      e = {};
      e.type = pulsada ? sf::Event::KeyReleased : sf::Event::KeyPressed;
      e.key.code = sf::Keyboard::A;
      // Must look at pulsada before the next line flips it. On the first poll it is false, so a
      // press goes out and tecla stays; on the second it is true, so the release goes out and
      // tecla is emptied, leaving pulsada false for the next key.
      if (pulsada) tecla.reset();
      pulsada = !pulsada;
      return true;
    }
    ahora += PASO;
    return false;
  }
  // Runs within the drawing of a pass and copies values, not pointers to the sprites, because the
  // sequence's objects are gone by the time the test examines the record.
  void observa() {
    vista_pasada v{ahora, nullptr, {}, {}, {}, {}, false};
    // No victim is set until antes_de, and a pass drawn before that is recorded without a
    // character.
    if (victima != nullptr) {
      v.textura = victima->sprite->sprite.getTexture();
      v.rect = victima->sprite->sprite.getTextureRect();
    }
    for (const auto& [capa, d] : ESCENA.capas) {
      // What was in the scene before the death is skipped, so the notice, stamp, skull and drops
      // found below were added since antes_de.
      if (en_escena.contains(d)) continue;
      if (auto* s = dynamic_cast<animacion::salpicadura_en_pantalla*>(d)) v.salpicadura = s->tiempo;
      auto* sp = dynamic_cast<sprite_plus*>(d);
      if (sp == nullptr) continue;
      if (capa == CAPA_AVISO && sp->texturas_actuales == &texturas::msj_game_over) v.aviso = sp->get_posicion();
      if (capa == CAPA_AVISO && sp->texturas_actuales == &texturas::calavera) v.calavera = true;
      if (capa == CAPA_SELLO && sp->visible) v.sello = sp->get_posicion();
    }
    pasadas.push_back(v);
    // The first pass at or after the requested time is kept, and the request is then emptied so
    // that later passes do not overwrite the picture.
    if (retrato && ahora >= retrato->first) {
      retrata(retrato->second);
      retrato.reset();
    }
  }
  void retrata(const std::string& nombre) {
    captura().saveToFile(DIR_ARTEFACTOS "/muertes_" + nombre + ".png");
  }

  // Objects without their layers: comparing two of these sets finds something added or removed,
  // but not something that changed layer.
  std::set<dibujable*> escena_ahora() const {
    std::set<dibujable*> s;
    for (const auto& [capa, d] : ESCENA.capas) s.insert(d);
    return s;
  }
  // Call it once the character and the creature are in place and just before the death starts.
  // Anything put into the scene earlier counts as belonging there; anything later counts as the
  // death's and must be gone at the end.
  void antes_de(jugador& j) {
    victima = &j;
    en_escena = escena_ahora();
    pasadas.clear();
    olvida();
  }
  // The frames of the burst sheet in the order they came up; -1 the character gone.
  std::vector<int> cuadros_estallido() const {
    std::vector<int> v;
    for (const vista_pasada& p : pasadas) {
      if (p.textura != &texturas::personajes_estallan_moscas) continue;
      const int k = p.rect.width == 0 ? -1 : p.rect.left / ANCHO_ESTALLIDO + COLUMNAS_ESTALLIDO * (p.rect.top / ALTO_ESTALLIDO);
      if (v.empty() || v.back() != k) v.push_back(k);
    }
    return v;
  }
  // The time of the earliest recorded pass that satisfies f, or nothing if none does. Many callers
  // need just the presence of a value.
  std::optional<float> primera(const std::function<bool(const vista_pasada&)>& f) const {
    for (const vista_pasada& p : pasadas)
      if (f(p)) return p.t;
    return std::nullopt;
  }

  static mosca& la_mosca() { return *moscas::array_moscas[2]; }
  static rata& la_rata() { return *ratas::rata_pasadizo; }
  long suena(S id) const { return veces(audio::sonido(id)); }

  testigo mira;
  // Absolute seconds. corte, tecla and the time in retrato are on this same scale.
  float ahora = 100.f;
  std::optional<float> corte, tecla;
  // True between the press and the release, while the release is still owed.
  bool pulsada = false;
  std::optional<std::pair<float, std::string>> retrato;
  jugador* victima = nullptr;
  std::set<dibujable*> en_escena;
  std::vector<vista_pasada> pasadas;
};

// ---- The burst ----

struct caso_estallido {
  const char* nombre;
  J quien;
  bool rata;
  std::vector<int> cuadros;
};

// The first eight cells are the character's own, 0 to 7 here and 8 to 15 for melonia; cells 16 to
// 20 are common to both, and -1 ends the list with the character hidden.
const std::vector<int> ENTRADA_PISTACHO{0, 1, 2, 3, 4, 5, 6, 7, 16, 17, 18, 19, 20, -1};
const std::vector<int> ENTRADA_MELONIA{8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, -1};

TEST_F(Muertes, Melonia_y_pistacho_estallan_ante_la_mosca_o_la_rata_y_vuelven_sin_nada_pendiente) {
  const caso_estallido casos[] = {{"melonia and a fly", J::melonia, false, ENTRADA_MELONIA},
                                  {"pistacho and a fly", J::pistacho, false, ENTRADA_PISTACHO},
                                  {"melonia and the rat", J::melonia, true, ENTRADA_MELONIA},
                                  {"pistacho and the rat", J::pistacho, true, ENTRADA_PISTACHO}};
  for (const caso_estallido& c : casos) {
    SetUp();
    mosca& m = la_mosca();
    // Comes before the character is placed and the photos are taken, so that both refer to the fly
    // where it is when the collision is checked.
    m.actualiza_vuelo();
    sprite_plus& criatura = c.rata ? *la_rata().sprite : *m.sprite;
    jugador& j = tocando(c.quien, c.rata ? V::tunel : V::sala_moscas, criatura);
    // Leaves things armed on the character on purpose: nada_pendiente at the end would prove
    // little if there had been nothing to disarm.
    todo_pendiente(j);
    const foto personaje(j.sprite->sprite);
    const foto bicho(criatura.sprite);
    antes_de(j);
    // The sequence waits for a key after the burst, and without this one the loop would not be
    // given any.
    tecla = ahora + DURACION_ESTALLIDO + .2f;  // once the wait has begun
    retrato = {ahora + INSTANTE_ESTALLIDO + .3f, std::string(c.rata ? "rata_" : "mosca_") + (c.quien == J::melonia ? "melonia" : "pistacho")};
    if (c.rata)
      la_rata().check_choca_jugador();
    else
      m.check_choca_jugador();

    // The whole list is compared, so a skipped frame, one out of order or one that comes back
    // later fails as well.
    EXPECT_EQ(cuadros_estallido(), c.cuadros) << c.nombre;
    const auto gotas = primera([](const vista_pasada& p) { return p.salpicadura && *p.salpicadura >= 0.f; });
    const auto revienta = primera([](const vista_pasada& p) {
      return p.textura == &texturas::personajes_estallan_moscas && p.rect == rectangulo_estallido(16);
    });
    ASSERT_TRUE(gotas && revienta) << c.nombre;
    // The margin is .03 s: the two may be one pass apart (.02 s) but not two (.04 s).
    EXPECT_NEAR(*gotas, *revienta, PASO * 1.5f) << c.nombre << ": the drops fly as the character bursts";
    EXPECT_EQ(suena(S::estallido_moscas), 1) << c.nombre;
    EXPECT_EQ(suena(S::mordisco_rata), c.rata ? 1 : 0) << c.nombre;
    EXPECT_NE(audio::sonido(S::estallido_moscas).getStatus(), sf::Sound::Playing) << c.nombre;
    // The joke comes after, the first time.
    EXPECT_TRUE(primera([](const vista_pasada& p) { return p.aviso.has_value(); })) << c.nombre;
    EXPECT_TRUE(BROMA_GAME_OVER_MOSTRADA) << c.nombre;

    // Position is the one thing allowed to differ from the photo taken before the death. Whatever
    // else foto compares must have been put back.
    foto vuelta = personaje;
    vuelta.posicion = c.rata ? ratas::REAPARICION : moscas::REAPARICION;
    EXPECT_EQ(foto(j.sprite->sprite), vuelta) << c.nombre;
    nada_pendiente(j, c.nombre);
    EXPECT_EQ(escena_ahora(), en_escena) << c.nombre << ": nothing of the deaths is left on the screen";
    // The rat is already walking again, so its whole photo cannot be expected to match. What the
    // sequence may have altered, its origin, scale and rotation, is checked one by one.
    if (c.rata) {
      EXPECT_EQ(criatura.sprite.getOrigin(), bicho.origen) << c.nombre;
      EXPECT_EQ(criatura.sprite.getScale(), bicho.escala) << c.nombre;
      EXPECT_EQ(criatura.sprite.getRotation(), 0.f) << c.nombre;
      EXPECT_TRUE(criatura.moviendo_a_xy) << c.nombre << ": the rat patrols again";
    } else {
      EXPECT_EQ(foto(criatura.sprite), bicho) << c.nombre << ": the fly is back where it was";
    }
  }
}

// ---- Cuts half way ----

enum class que { mosca, rata, calavera, broma, pozo_en_el_aire, pozo_en_el_fondo };
struct caso_corte {
  const char* nombre;
  que cual;
  J quien;
  // Counted from antes_de: .5 lets about 25 passes go by before the close is delivered.
  float corte;  // seconds in
};

TEST_F(Muertes, Un_cierre_a_medias_lo_devuelve_todo_y_no_deja_nada_pendiente) {
  const caso_corte casos[] = {
      {"melonia's burst at a fly, before the burst", que::mosca, J::melonia, .5f},
      {"pistacho's burst at a fly, gone", que::mosca, J::pistacho, 2.f},
      {"melonia's burst at the rat", que::rata, J::melonia, 1.2f},
      {"einstein's skull", que::calavera, J::einstein, .5f},
      {"the joke, shaking", que::broma, J::melonia, 1.f},
      {"the joke, the stamp falling", que::broma, J::melonia, 2.2f},
      {"the fall, in the air", que::pozo_en_el_aire, J::pistacho, .9f},
      {"the fall, landed", que::pozo_en_el_fondo, J::einstein, 2.4f},
  };
  for (const caso_corte& c : casos) {
    SetUp();
    mosca& m = la_mosca();
    m.actualiza_vuelo();
    // Every enumerator has its branch below, so j is set before it is used. criatura stays null
    // for the joke and the two falls, which have no creature to compare.
    jugador* j = nullptr;
    sprite_plus* criatura = nullptr;
    switch (c.cual) {
      case que::mosca:
      // Both cases touch the same fly. Who touches it decides the death: einstein gets the skull,
      // melonia and pistacho burst.
      case que::calavera: criatura = m.sprite; j = &tocando(c.quien, V::sala_moscas, *criatura); break;
      case que::rata: criatura = la_rata().sprite; j = &tocando(c.quien, V::tunel, *criatura); break;
      case que::broma: j = &controla(c.quien, V::sala_moscas, {1400.f, 750.f}); break;
      case que::pozo_en_el_aire:
      case que::pozo_en_el_fondo: j = &controla(c.quien, V::pozo, {1120.f, 650.f}); break;
    }
    // The joke alone is no death: its callers disarm what is pending.
    if (c.cual != que::broma) todo_pendiente(*j);
    const foto personaje(j->sprite->sprite);
    const std::optional<foto> bicho = criatura ? std::optional<foto>(foto(criatura->sprite)) : std::nullopt;
    antes_de(*j);
    corte = ahora + c.corte;
    murcielago murcielago_de_prueba({1100.f, 650.f}, 1, {1140.f, 650.f}, {1070.f, 650.f});
    switch (c.cual) {
      case que::mosca:
      case que::calavera: m.check_choca_jugador(); break;
      case que::rata: la_rata().check_choca_jugador(); break;
      case que::broma: animacion::broma_game_over(); break;
      case que::pozo_en_el_aire:
      case que::pozo_en_el_fondo:
        // The fall takes two calls, the drop itself and then the reappearance. The cut comes
        // during the first, and the checks below describe the state after both.
        animacion::cae(murcielago_de_prueba);
        jugadores::reaparece(*j, std::nullopt);
        break;
    }
    EXPECT_FALSE(corte) << c.nombre << ": the close came";
    EXPECT_TRUE(SALIDA_SOLICITADA && WINDOW.isOpen()) << c.nombre;
    // This holds for the two joke cases too: a joke cut at 1 s or at 2.2 s does not count as
    // shown.
    EXPECT_FALSE(BROMA_GAME_OVER_MOSTRADA) << c.nombre << ": the joke shows at the next death";
    EXPECT_TRUE(LOGROS_SIN_GUARDAR) << c.nombre;
    EXPECT_EQ(escena_ahora(), en_escena) << c.nombre << ": nothing of the deaths is left on the screen";
    // With a frame time of zero, movement scaled by it does not leap ahead by the time spent in
    // the sequence.
    EXPECT_EQ(DELTA_TIME, 0.f) << c.nombre;
    nada_pendiente(*j, c.nombre);
    foto vuelta = personaje;
    // A cut death still moves the character to its reappearance point. The joke moves nobody, so
    // there the photo must match in full.
    if (c.cual == que::mosca || c.cual == que::calavera) vuelta.posicion = moscas::REAPARICION;
    if (c.cual == que::rata) vuelta.posicion = ratas::REAPARICION;
    if (c.cual == que::pozo_en_el_aire || c.cual == que::pozo_en_el_fondo) {
      // Standing, facing the viewer: where it was struck, or at the bottom once landed.
      EXPECT_EQ(j->sprite->get_posicion(), c.cual == que::pozo_en_el_fondo ? FONDO_POZO : vuelta.posicion) << c.nombre;
      EXPECT_EQ(j->sprite->pose, 0) << c.nombre;
      EXPECT_FALSE(j->sprite->trepando) << c.nombre;
      EXPECT_NE(audio::sonido(S::aletazo_murcielago).getStatus(), sf::Sound::Playing) << c.nombre;
    } else {
      EXPECT_EQ(foto(j->sprite->sprite), vuelta) << c.nombre << ": the character as it was";
    }
    if (c.cual == que::mosca) {
      EXPECT_EQ(foto(criatura->sprite), *bicho) << c.nombre << ": the fly as it was";
    }
    if (c.cual == que::rata) {
      EXPECT_EQ(foto(criatura->sprite).origen, bicho->origen) << c.nombre;
      EXPECT_EQ(criatura->sprite.getTextureRect(), bicho->rectangulo) << c.nombre << ": the rat as it was";
      // The opposite of the uncut death, after which the rat is walking: here the exit is pending.
      EXPECT_FALSE(criatura->moviendo_a_xy) << c.nombre << ": the rat does not patrol again";
    }
    EXPECT_NE(audio::sonido(S::estallido_moscas).getStatus(), sf::Sound::Playing) << c.nombre;
    // In the joke cases the notice is the very thing that was cut, so it does appear.
    if (c.cual != que::broma) {
      EXPECT_FALSE(primera([](const vista_pasada& p) { return p.aviso.has_value(); })) << c.nombre << ": no joke after a cut";
    }
  }
}

TEST_F(Muertes, Con_una_salida_pendiente_no_se_ve_nada_salvo_la_calavera_que_acaba_sola) {
  jugador& j = controla(J::melonia, V::sala_moscas, {1400.f, 750.f});
  const foto personaje(j.sprite->sprite);
  antes_de(j);
  // Set after the world is ready and before any sequence is called, so each call finds the exit
  // already requested.
  SALIDA_SOLICITADA = true;
  // Called directly, not through the fly's collision check, so no reappearance follows and the
  // photo below must match, position included.
  animacion::muerte_por_mosca(j, *la_mosca().sprite);
  animacion::broma_game_over();
  EXPECT_EQ(cuadros_estallido(), std::vector<int>{}) << "no burst";
  EXPECT_FALSE(primera([](const vista_pasada& p) { return p.aviso.has_value(); })) << "no joke";
  EXPECT_EQ(foto(j.sprite->sprite), personaje);
  animacion::muerte();
  EXPECT_TRUE(primera([](const vista_pasada& p) { return p.calavera; })) << "the skull plays";
  EXPECT_EQ(escena_ahora(), en_escena);
}

// ---- The skull ----

TEST_F(Muertes, La_calavera_pasa_sus_cuadros_y_acaba_tambien_con_una_sola_imagen) {
  jugador& j = controla(J::einstein, V::sala_moscas, {1400.f, 750.f});
  antes_de(j);
  retrato = {ahora + .6f, "calavera"};
  animacion::muerte();
  const auto vista = [this] {
    return std::count_if(pasadas.begin(), pasadas.end(), [](const vista_pasada& p) { return p.calavera; });
  };
  const float cuadros = float(texturas::calavera.frente.getSize().x) / texturas::calavera.ancho_cuadro;
  // Passes times .02 s give the time on the screen. It must reach one period for each frame in the
  // strip, less one pass for rounding.
  EXPECT_GE(float(vista()) * PASO, cuadros * PERIODO_CALAVERA - PASO) << "every frame shown";
  EXPECT_EQ(suena(S::muere), 1);
  EXPECT_EQ(escena_ahora(), en_escena);

  // A picture of one frame never ends its animation; the skull still ends after its period.
  sf::Texture doce = texturas::calavera.frente;
  ASSERT_TRUE(texturas::calavera.frente.create(48, 48));
  for (const bool salida : {false, true}) {
    SALIDA_SOLICITADA = salida;
    antes_de(j);
    animacion::muerte();
    EXPECT_GE(vista(), 1) << "exit pending " << salida;
    // Together with the check above it bounds the time from both sides: the skull is seen, and for
    // no longer than one period and one pass.
    EXPECT_LE(float(vista()) * PASO, PERIODO_CALAVERA + PASO) << "exit pending " << salida;
  }
  texturas::calavera.frente = doce;
}

// ---- The joke ----

TEST_F(Muertes, La_broma_tiembla_deja_caer_el_sello_con_un_golpe_y_no_vuelve_a_salir) {
  jugador& j = controla(J::melonia, V::sala_moscas, {1400.f, 750.f});
  // Taken while the joke has not been shown, so loading it later must turn the flag back to false.
  const std::string antes_de_la_broma = formato::escribo(captura_partida());
  antes_de(j);
  retrato = {ahora + 2.5f, "broma"};
  // SetUp leaves this true. It is cleared so that finding it true afterwards shows that the joke
  // set it.
  LOGROS_SIN_GUARDAR = false;
  animacion::broma_game_over();
  ASSERT_FALSE(pasadas.empty());
  // The joke's time is counted from its first drawn pass, the origin that sello_en and the BROMA
  // limits are compared against.
  const float t0 = pasadas.front().t;
  int temblores = 0;
  for (const vista_pasada& p : pasadas) {
    const float t = p.t - t0;
    ASSERT_TRUE(p.aviso) << "at " << t;
    const sf::Vector2f d = *p.aviso - AVISO_BROMA;
    if (t >= BROMA.fin_temblor) {
      EXPECT_EQ(d, sf::Vector2f()) << "still at " << t;
    } else {
      EXPECT_LE(std::max(std::abs(d.x), std::abs(d.y)), 2.f) << "at " << t;
      // Adds one for a pass off the resting place. The limit of 2 pixels above would also accept a
      // notice that never moved, so the count must end above zero.
      temblores += d != sf::Vector2f();
    }
    const pose_sello s = sello_en(t);
    EXPECT_EQ(p.sello.has_value(), s.visible) << "at " << t;
    if (p.sello) {
      EXPECT_EQ(*p.sello, s.posicion) << "at " << t;
    }
  }
  EXPECT_GT(temblores, 0) << "it shook";
  EXPECT_GE(pasadas.back().t - t0, BROMA.fin - PASO) << "it played to its end";
  EXPECT_EQ(suena(S::game_over), 1);
  EXPECT_EQ(suena(S::golpe_rata), 1) << "one thud";
  EXPECT_TRUE(BROMA_GAME_OVER_MOSTRADA);
  EXPECT_TRUE(LOGROS_SIN_GUARDAR) << "the flag is saved with the game";
  EXPECT_EQ(escena_ahora(), en_escena);

  // Not again in this game, nor after loading what is saved now; again after loading a game
  // saved before it.
  const auto carga = [](const std::string& texto) {
    std::istringstream in(texto);
    estado_partida e;
    EXPECT_TRUE(archivo().cargo_partida(e, in));
    archivo().aplico_partida_cargada(e, false);
  };
  const std::string despues_de_la_broma = formato::escribo(captura_partida());
  struct caso {
    const char* nombre;
    const std::string* partida;
    bool sale;
  };
  // The order matters: the flag is true on reaching the last case, so the joke can only come out
  // there if the load itself cleared it.
  const caso casos[] = {{"in the same game", nullptr, false},
                        {"loaded from a save made after it", &despues_de_la_broma, false},
                        {"loaded from a save made before it", &antes_de_la_broma, true}};
  for (const caso& c : casos) {
    if (c.partida != nullptr) carga(*c.partida);
    antes_de(j);
    animacion::broma_game_over();
    EXPECT_EQ(primera([](const vista_pasada& p) { return p.aviso.has_value(); }).has_value(), c.sale) << c.nombre;
  }
}

// ---- The fall ----

struct caso_caida {
  const char* nombre;
  J quien;
  bool disfrazado;
  sf::Vector2f desde;
  // Row of the fall sheet: einstein, einstein disguised, melonia and pistacho have rows 0 to 3.
  int fila;
};

TEST_F(Muertes, Quien_cae_al_pozo_cuelga_cae_en_acordeon_y_se_queda_de_pie_en_el_fondo) {
  const caso_caida casos[] = {{"einstein from high up", J::einstein, false, {1110.f, 500.f}, 0},
                              {"einstein disguised", J::einstein, true, {1110.f, 700.f}, 1},
                              {"melonia", J::melonia, false, {1130.f, 650.f}, 2},
                              {"pistacho at the bottom", J::pistacho, false, {1120.f, 980.f}, 3}};
  for (const caso_caida& c : casos) {
    SetUp();
    jugador& j = *jugadores::map_jugadores.at(c.quien);
    if (c.disfrazado) j.pongo_disfraz();
    controla(c.quien, V::pozo, c.desde);
    // Starts from climbing, so that finding trepando false at the end shows that the fall ended
    // it.
    j.sprite->set_trepando(true);
    todo_pendiente(j);
    murcielago bat({1060.f, c.desde.y}, 1, {1140.f, c.desde.y}, {1060.f, c.desde.y});
    // Planned from the same start, bat position, character and disguise as the real fall. The
    // cases start at heights from 500 to 980, and each is held to the landing time of its own
    // plan.
    const plan_caida plan = planifica_caida(c.desde, bat.sprite->get_x(), c.quien, c.disfrazado);
    antes_de(j);
    if (c.quien == J::melonia) retrato = {ahora + 1.3f, "pozo_melonia"};
    animacion::cae(bat);
    jugadores::reaparece(j, std::nullopt);

    std::set<int> filas;
    std::optional<float> t0, acordeon;
    for (const vista_pasada& p : pasadas) {
      if (p.textura != &texturas::personajes_caida_pozo) continue;
      if (!t0) t0 = p.t;
      filas.insert(p.rect.top / LADO_CAIDA);
      // The frames from column PRIMER_ACORDEON on are the landing, so the first pass that shows
      // one marks the moment of touching the bottom.
      if (!acordeon && p.rect.left / LADO_CAIDA >= PRIMER_ACORDEON) acordeon = p.t;
    }
    ASSERT_TRUE(t0 && acordeon) << c.nombre;
    EXPECT_EQ(filas, std::set<int>{c.fila}) << c.nombre;
    EXPECT_NEAR(*acordeon - *t0, plan.aterrizaje, PASO * 1.5f) << c.nombre << ": lands on time";
    EXPECT_EQ(suena(S::acordeon_caida_pozo), 1) << c.nombre;
    EXPECT_EQ(suena(S::aletazo_murcielago), 1) << c.nombre;
    EXPECT_TRUE(primera([](const vista_pasada& p) { return p.aviso.has_value(); })) << c.nombre << ": then the joke";
    EXPECT_EQ(j.sprite->get_posicion(), FONDO_POZO) << c.nombre;
    EXPECT_FALSE(j.sprite->trepando) << c.nombre;
    EXPECT_EQ(j.sprite->pose, 0) << c.nombre;
    EXPECT_EQ(j.disfrazado, c.disfrazado) << c.nombre;
    EXPECT_EQ(j.sprite->texturas_actuales, c.disfrazado ? &texturas::disfrazado : j.sprite->texturas_iniciales)
        << c.nombre;
    nada_pendiente(j, c.nombre);
    EXPECT_EQ(escena_ahora(), en_escena) << c.nombre;
    // The cases share the same characters, so the disguise comes off before the next one.
    if (c.disfrazado) j.quito_disfraz();
  }
}

}  // namespace
