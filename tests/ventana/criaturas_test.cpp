// The creatures, the dripping pipes and the scenery in the built world, on a real window with
// the generated pictures and sounds: a fly and the rat kill on touch and put the character back
// with nothing pending, god mode spares it, the swatter swats a fly and the poisoned cheese
// kills the rat, their state goes through a save and back, the drops drip and stop with the
// water, and the scenery stands at its layers. Each room is also kept as a picture.
#include <SFML/Graphics/Image.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "guardado/archivo.hpp"
#include "guardado/captura.hpp"
#include "guardado/formato.hpp"
#include "motor/aplicacion.hpp"
#include "motor/audio.hpp"
#include "motor/colision.hpp"
#include "motor/cronometro.hpp"
#include "motor/sprite.hpp"
#include "motor/vistas.hpp"
#include "mundo/articulos.hpp"
#include "mundo/criaturas.hpp"
#include "mundo/decorado.hpp"
#include "mundo/gotas.hpp"
#include "mundo/jugadores.hpp"
#include "mundo/mochilas.hpp"
#include "mundo/puertas.hpp"
#include "tests/con_paquete.hpp"
#include "tests/imprime_partida.hpp"
#include "espectador.hpp"
#include "toque_criaturas.hpp"
#include "ventana_comun.hpp"

namespace {

using A = id_articulo;
using J = id_jugador;
using V = id_vista;
using S = sf::SoundSource;

// Each case gets a world built anew, a running game clock, god mode off and recorders in place of
// the death sequences, so a kill can be judged by the names left in jugado without a scene being
// played.
class Criaturas : public con_sonidos, protected espectador {
 protected:
  void SetUp() override {
    prepara_ventana();
    aplicacion::creo_graficos();
    crono_juego::crono.reset();
    crono_juego::crono.inicio();
    MODO_DIOS = false;
    escucha();
    // Last on purpose: had the world been built after this, the recorders would have been
    // overwritten.
    anota_secuencias();
  }
  // What each death played, in order; the real sequences are not under test here. Building
  // the world puts the real ones back.
  void anota_secuencias() {
    // The entries are matched to the fields of SECUENCIAS by position, so a sequence added or
    // moved there must be added or moved here too. The lambdas hold this fixture's address, which
    // limits how long they may stay installed.
    criaturas::SECUENCIAS = {
        [this](jugador&, sprite_plus&) { jugado.push_back("mosca"); },
        [this](jugador&, rata& r) {
          // Besides noting its name, this recorder sets the rat walking again from where it
          // stands; the kill case expects a moving rat after anyone but einstein dies.
          jugado.push_back("rata");
          r.reanuda_patrulla(r.sprite->get_x(), true);
        },
        [this] { jugado.push_back("calavera"); },
        [this] { jugado.push_back("broma"); },
        [this](murcielago&) { jugado.push_back("pozo"); },
    };
  }
  void TearDown() override {
    // The recorders point to a fixture about to be destroyed, so they are emptied before it goes.
    criaturas::SECUENCIAS = {};
    MODO_DIOS = false;
    deja_de_escuchar();
    // A drip left playing would be heard by the next case that expects the sound stopped.
    audio::detengo_goteo();
    recoge_mundo();
  }

  // Looked up on each call, so after a case rebuilds the world it gives the new fly and not one
  // from the world before.
  static mosca& la_mosca(std::size_t i) { return *moscas::array_moscas[i]; }
  static rata& la_rata() { return *ratas::rata_pasadizo; }
  static articulo& el(A id) { return *articulos::map_articulos.at(id); }

  // The mouse where the posed swatter touches the fly.
  static bool matamoscas_sobre(const mosca& m) {
    const sf::Vector2f c = punto_opaco(m.sprite->sprite);
    // Tries whole-pixel offsets from -16 to 16 on both axes, 33 x 33 = 1089 mouse places at most,
    // and stops at the first where the pictures overlap. The mouse stays there, so the check_mato
    // that follows finds the same contact. False means no place touched, and callers assert on it.
    for (float dy = -16.f; dy <= 16.f; dy += 1.f)
      for (float dx = -16.f; dx <= 16.f; dx += 1.f) {
        raton_en_mundo(c + sf::Vector2f(dx, dy));
        // The swatter is posed again on each try, after the mouse has moved, because its picture
        // follows the mouse.
        if (Collision::pixelPerfectTest(moscas::pose_matamoscas(el(A::matamoscas).sprite->sprite), m.sprite->sprite, 0))
          return true;
      }
    return false;
  }
  // The swatter carried by the mouse; where it came from does not matter to the flies.
  static void con_el_matamoscas() { el(A::matamoscas).arrastrado = true; }
  // The item dragged out of the active character's backpack.
  static void arrastra(A id) {
    // Needs jugadores::activo set beforehand, which controla does in the cases. The item goes in
    // and comes out again so that it has left the backpack by the ordinary way; the three flags
    // then say that a drag is under way. A failed ASSERT leaves this helper but not the case that
    // called it.
    mochila& m = *mochilas::busca(jugadores::activo);
    ASSERT_TRUE(m.meto(id));
    ASSERT_TRUE(m.saco(id));
    m.arrastrando = true;
    m.articulo_en_uso = id;
    ARRASTRANDO_SPRITE = true;
  }

  std::vector<std::string> jugado;
};

// ---- Killing on touch ----

struct caso_muerte {
  const char* nombre;
  // Picks the rat or fly 2, and with it the room, the restart point and the check to call.
  bool rata;
  J quien;
  std::vector<std::string> secuencias;
};

// Einstein gets the skull whichever creature touches him, while the others get the creature's own
// sequence; in all four rows the joke comes last.
TEST_F(Criaturas, Una_mosca_y_la_rata_matan_al_tocar_y_el_personaje_vuelve_a_su_sitio_sin_nada_pendiente) {
  const caso_muerte casos[] = {
      {"einstein and a fly", false, J::einstein, {"calavera", "broma"}},
      {"melonia and a fly", false, J::melonia, {"mosca", "broma"}},
      {"einstein and the rat", true, J::einstein, {"calavera", "broma"}},
      {"pistacho and the rat", true, J::pistacho, {"rata", "broma"}},
  };
  for (const caso_muerte& c : casos) {
    // A row must not inherit the deaths or positions of the one before. The rebuild restores the
    // real sequences, so the recorders go in again after it, and the death count is read after it
    // too, as a base for the +1 below.
    aplicacion::creo_graficos();
    anota_secuencias();
    jugado.clear();
    const unsigned muertes = jugadores::muertes;
    mosca& m = la_mosca(2);
    // The flight is brought up to date before the character is placed on the fly; doing it
    // afterwards could move the fly from under him.
    m.actualiza_vuelo();
    const sprite_plus& criatura = c.rata ? *la_rata().sprite : *m.sprite;
    jugador& j = tocando(c.quien, c.rata ? V::tunel : V::sala_moscas, criatura);
    // Filled in before the kill, so that nada_pendiente afterwards proves the death cleared it and
    // did not just find it empty.
    todo_pendiente(j);
    const bool rata_andaba = la_rata().sprite->moviendo_a_xy;
    if (c.rata)
      la_rata().check_choca_jugador();
    else
      m.check_choca_jugador();
    EXPECT_EQ(jugado, c.secuencias) << c.nombre;
    EXPECT_EQ(j.sprite->get_posicion(), c.rata ? ratas::REAPARICION : moscas::REAPARICION) << c.nombre;
    EXPECT_EQ(jugadores::muertes, muertes + 1) << c.nombre;
    nada_pendiente(j, c.nombre);
    if (c.rata) {
      // Einstein's death plays no rat sequence, so the rat must be as it was before; for pistacho
      // the recorder has resumed the patrol, hence true.
      EXPECT_EQ(la_rata().sprite->moviendo_a_xy, c.quien == J::einstein ? rata_andaba : true)
          << c.nombre << ": the rat goes on";
      // The restart is the ceiling grating's access point: the next frame takes nobody up.
      puerta& rejilla = *puertas::busca(id_puerta::reja_arriba);
      // Guards the premise of the next two lines: with the restart away from the access point, the
      // grating would have nobody to take and the view check would prove nothing.
      ASSERT_EQ(rejilla.punto_acceso, ratas::REAPARICION);
      rejilla.check_cruzo_puerta();
      EXPECT_EQ(j.vista, V::tunel) << c.nombre;
    }
  }
}

// Nothing here calls the collision check: ir_a runs the world while he walks, and the fly kills
// him from inside it.
TEST_F(Criaturas, Un_paseo_cortado_por_una_muerte_no_llega_aunque_acabe_cerca_de_su_meta) {
  mosca& m = la_mosca(2);
  m.actualiza_vuelo();
  jugador& j = tocando(J::einstein, V::sala_moscas, *m.sprite);
  // He would stand still on the fly; the kill puts him 3 pixels from where he was going.
  j.sprite->velocidad = 0.f;
  // He ends 3 pixels from the goal, less than the 5 passed to ir_a, so a walk judged by distance
  // alone would report an arrival. False shows that the death cut it short.
  EXPECT_FALSE(j.ir_a(moscas::REAPARICION + sf::Vector2f(3.f, 0.f), 5.f));
  EXPECT_EQ(j.sprite->get_posicion(), moscas::REAPARICION);
  EXPECT_EQ(jugado, (std::vector<std::string>{"calavera", "broma"}));
}

TEST_F(Criaturas, En_modo_dios_nadie_muere_pero_el_matamoscas_y_el_queso_siguen_sirviendo) {
  MODO_DIOS = true;
  mosca& m = la_mosca(0);
  m.actualiza_vuelo();
  jugador& j = tocando(J::einstein, V::sala_moscas, *m.sprite);
  // Kept because the rat's half of the case moves him to the tunnel; he returns to this spot for
  // the swatter.
  const sf::Vector2f donde = j.sprite->get_posicion();
  m.check_choca_jugador();
  tocando(J::einstein, V::tunel, *la_rata().sprite);
  la_rata().check_choca_jugador();
  EXPECT_TRUE(jugado.empty());
  controla(J::einstein, V::sala_moscas, donde);
  con_el_matamoscas();
  ASSERT_TRUE(matamoscas_sobre(m));
  m.check_mato();
  EXPECT_FALSE(m.visible) << "swatted";
}

// ---- The swatter and the cheese ----

TEST_F(Criaturas, El_matamoscas_arrastrado_aplasta_una_mosca_que_cae_al_suelo_y_desaparece) {
  controla(J::einstein, V::sala_moscas, moscas::REAPARICION);
  con_el_matamoscas();
  mosca& m = la_mosca(1);
  m.actualiza_vuelo();
  ASSERT_TRUE(matamoscas_sobre(m));
  m.check_mato();
  EXPECT_FALSE(m.visible);
  EXPECT_FALSE(m.sprite->visible);
  EXPECT_TRUE(LOGROS_SIN_GUARDAR) << "the flies' lives are saved";
  EXPECT_TRUE(sono(audio::sound_muere_mosca));
  // The scene holds the address of a member of the fly, so the fly has to stay alive for as long
  // as its fall is in the scene.
  ASSERT_TRUE(ESCENA.contiene(&m.caida));
  EXPECT_EQ(m.caida.capa, moscas::CAPA_CAIDA);
  // It falls for 2.45 s and is gone.
  DELTA_TIME = 0.5f;
  // Four passes of 0.5 s make 2.0 s and the fifth makes 2.5, past 2.45, hence 5. The limit of 10
  // ends the loop if the fall never leaves the scene.
  int pasadas = 0;
  while (ESCENA.contiene(&m.caida) && pasadas < 10) {
    m.caida.run();
    ++pasadas;
  }
  EXPECT_EQ(pasadas, 5);
  EXPECT_FALSE(m.visible) << "a swatted fly does not come back";
}

TEST_F(Criaturas, Al_salir_de_la_sala_la_mosca_que_cae_desaparece_enseguida) {
  controla(J::einstein, V::sala_moscas, moscas::REAPARICION);
  con_el_matamoscas();
  mosca& m = la_mosca(4);
  ASSERT_TRUE(matamoscas_sobre(m));
  m.check_mato();
  ASSERT_TRUE(ESCENA.contiene(&m.caida));
  vistas::cambio_vista(V::pozo);
  // One pass of 0.01 s is far short of the 2.45 s fall, so its removal can come from nothing but
  // the change of view.
  DELTA_TIME = 0.01f;
  m.caida.run();
  EXPECT_FALSE(ESCENA.contiene(&m.caida));
}

TEST_F(Criaturas, El_queso_envenenado_sobre_la_rata_la_mata_sin_soltar_el_boton) {
  controla(J::pistacho, V::tunel, {300.f, 736.f});
  arrastra(A::queso_envenenado);
  rata& r = la_rata();
  articulo& queso = el(A::queso_envenenado);
  // The cheese is put on an opaque point of the rat because contact goes by the pictures; the
  // ASSERT on choca below confirms it before the kill is tried.
  queso.sprite->set_posicion(punto_opaco(r.sprite->sprite));
  const sf::Vector2f donde = r.sprite->get_posicion();
  ASSERT_TRUE(queso.sprite->choca(r.sprite));
  // No release of the button is simulated: contact during the drag is enough, and the kill itself
  // has to end the drag and empty the hand.
  EXPECT_TRUE(r.check_uso_queso_envenenado());
  EXPECT_FALSE(r.viva());
  EXPECT_EQ(r.sentido, 0);
  EXPECT_EQ(r.cuadro_al_correr(), -1) << "a dead rat makes no patter";
  EXPECT_FALSE(queso.visible) << "the cheese is eaten";
  EXPECT_FALSE(queso.arrastrado);
  EXPECT_FALSE(ESCENA.contiene(&queso));
  EXPECT_FALSE(mochilas::busca(J::pistacho)->contiene(A::queso_envenenado));
  EXPECT_FALSE(ARRASTRANDO_SPRITE) << "the drag is over";
  EXPECT_TRUE(LOGROS_SIN_GUARDAR);
  EXPECT_TRUE(sono(audio::sound_muere_rata));
  articulo& muerta = el(A::rata_muerta);
  EXPECT_TRUE(muerta.visible);
  EXPECT_TRUE(ESCENA.contiene(&muerta));
  // The dead rat is a separate item, laid 6 pixels below the position the live one had. The
  // loading case counts on the same offset.
  EXPECT_EQ(muerta.sprite->get_posicion(), donde + sf::Vector2f(0.f, 6.f));
  EXPECT_EQ(r.sprite->get_posicion(), donde) << "its picture is given back";
}

// ---- The rat's patrol and its patter ----

TEST_F(Criaturas, La_rata_patrulla_de_486_a_200_y_vuelta_y_su_correteo_sigue_su_cuadro) {
  rata& r = la_rata();
  vistas::cambio_vista(V::tunel);
  DELTA_TIME = 0.05f;  // 5 pixels a frame
  std::vector<float> vueltas;
  int anterior = r.sentido;
  bool cambia_cuadro = false;
  int cuadro = r.cuadro_al_correr();
  // From 486 to 200 is 286 pixels, 58 passes at 5 pixels each, so both ways take about 116 and 140
  // leaves some room. The bound also ends the case if the rat never turns.
  for (int i = 0; i < 140 && vueltas.size() < 2; ++i) {
    r.patrulla();
    cambia_cuadro = cambia_cuadro || r.cuadro_al_correr() != cuadro;
    cuadro = r.cuadro_al_correr();
    // A turn shows as a change of sentido, and x is noted in that same pass. As 286 is not a
    // multiple of 5, the exact 200 and 486 expected below mean that the last step is cut to land
    // on the end of the patrol.
    if (r.sentido != anterior) vueltas.push_back(r.sprite->get_x());
    anterior = r.sentido;
  }
  EXPECT_EQ(vueltas, (std::vector<float>{200.f, 486.f}));
  EXPECT_TRUE(cambia_cuadro) << "its frames run while it walks";
  EXPECT_GE(cuadro, 0);
  EXPECT_EQ(cuadro % 30, 0) << "a frame's left edge";
}

// ---- Saving and loading ----

// The game written as its save file, and that file read and applied to a world built anew.
estado_partida guardo_y_cargo() {
  // The text is written before the world is rebuilt, so whatever the new world shows must have
  // come through the file. The rebuild also puts the real death sequences back, and pointers or
  // references into the old world should be looked up again by the caller.
  std::istringstream in(formato::escribo(captura_partida()));
  aplicacion::creo_graficos();
  estado_partida e;
  // EXPECT and not ASSERT, since a fatal assertion cannot be used in a function that returns a
  // value.
  EXPECT_TRUE(archivo().cargo_partida(e, in));
  archivo().aplico_partida_cargada(e, false);
  return e;
}

::testing::AssertionResult mismas_criaturas(const estado_partida& a, const estado_partida& b) {
  // Positions are compared exactly, so the file format must give back the same floats. The failure
  // text prints the rat alone: when both rats read the same there, it is the flies that differ.
  if (a.moscas_vivas == b.moscas_vivas && a.rata_muerta == b.rata_muerta && a.rata_x == b.rata_x &&
      a.rata_y == b.rata_y)
    return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "saved again: rat " << a.rata_muerta << " at " << a.rata_x << ","
                                       << a.rata_y << "; loaded: rat " << b.rata_muerta << " at " << b.rata_x << ","
                                       << b.rata_y;
}

TEST_F(Criaturas, Las_moscas_y_la_rata_pasan_por_una_partida_guardada_y_cargada) {
  controla(J::pistacho, V::sala_moscas, moscas::REAPARICION);
  con_el_matamoscas();
  ASSERT_TRUE(matamoscas_sobre(la_mosca(3)));
  la_mosca(3).check_mato();
  // The drag was set by hand, so it is undone by hand before the game is captured.
  el(A::matamoscas).arrastrado = false;
  DELTA_TIME = 0.05f;
  // Seven passes of up to 5 pixels take the rat as far as 35 pixels along, so a load that left it
  // at its starting place would be noticed.
  for (int i = 0; i < 7; ++i) la_rata().patrulla();
  const sf::Vector2f rata_en = la_rata().sprite->get_posicion();
  const estado_partida e = guardo_y_cargo();
  for (std::size_t i = 0; i < moscas::NUMERO_MOSCAS; ++i) EXPECT_EQ(la_mosca(i).visible, i != 3) << "fly " << i;
  EXPECT_TRUE(la_rata().viva());
  EXPECT_EQ(la_rata().sprite->get_posicion(), rata_en);
  EXPECT_EQ(la_rata().sentido, 1) << "stopped, and next heads for 486";
  EXPECT_FALSE(la_rata().sprite->moviendo_a_xy);
  // One pass turns the standing rat from 1 to 2. The comparison with the loaded state comes after
  // it, so that pass must set the direction without yet moving the rat.
  la_rata().patrulla();
  EXPECT_EQ(la_rata().sentido, 2);
  EXPECT_TRUE(mismas_criaturas(captura_partida(), e));

  // A dead rat, back from the file where it lay.
  la_rata().restauro_estado({300.f, 725.f}, true);
  const estado_partida f = guardo_y_cargo();
  EXPECT_FALSE(la_rata().viva());
  EXPECT_TRUE(el(A::rata_muerta).visible);
  EXPECT_EQ(el(A::rata_muerta).sprite->get_posicion(), sf::Vector2f(300.f, 731.f));
  EXPECT_TRUE(mismas_criaturas(captura_partida(), f));
}

// ---- The dripping pipes ----

// Frames of 0.26 s until the drop's picture reaches the floor.
void hasta_el_suelo(gota& g) {
  // The picture is tested before each run, so a drop already on the floor would not run at all;
  // callers set frame 0 first. It gives up after 16 passes, 4.16 s.
  DELTA_TIME = 0.26f;
  for (int i = 0; i < 16 && g.sprite->get_frame_actual() != gotas::CUADRO_EN_EL_SUELO; ++i) g.run();
}

TEST_F(Criaturas, Las_gotas_suenan_al_llegar_al_suelo_y_callan_con_la_llave_y_al_repararse) {
  vistas::cambio_vista(V::sala_tuberias);
  gota& g = *gotas::map_gotas.at(A::tubo_3);  // the one that plays the first drip sound
  const sf::Sound& goteo = audio::sonido(audio::id_sonido::gota);
  // The sound watched is the first drip's, so the case means something only if this drop is the
  // one that plays it.
  ASSERT_EQ(g.sonido, 0u);
  g.sprite->set_frame_inicial(0);
  hasta_el_suelo(g);
  EXPECT_EQ(goteo.getStatus(), S::Playing);

  gotas::cierro_tuberia();
  EXPECT_EQ(goteo.getStatus(), S::Stopped);
  for (const auto& [tubo, d] : gotas::map_gotas) EXPECT_FALSE(ESCENA.contiene(d)) << "drop " << int(tubo);
  // The drop is out of the scene by now, so it is run by hand: the silence has to come from its
  // own check of the water.
  g.sprite->set_frame_inicial(0);
  hasta_el_suelo(g);
  EXPECT_EQ(goteo.getStatus(), S::Stopped) << "with the water off";

  gotas::map_gotas.at(A::tubo_1)->goteando = false;  // one section repaired
  // Opening the water puts back the drops still dripping and leaves out the repaired one.
  gotas::abro_tuberia();
  for (const auto& [tubo, d] : gotas::map_gotas) EXPECT_EQ(ESCENA.contiene(d), tubo != A::tubo_1) << int(tubo);
  EXPECT_FALSE(gotas::tuberias_reparadas());

  g.goteando = false;
  g.sprite->set_frame_inicial(0);
  hasta_el_suelo(g);
  EXPECT_EQ(goteo.getStatus(), S::Stopped) << "a repaired section";
  gotas::map_gotas.at(A::tubo_2)->goteando = false;
  EXPECT_TRUE(gotas::tuberias_reparadas());
  // With the last section repaired, closing and opening the water again must bring no drop back.
  gotas::cierro_tuberia();
  gotas::abro_tuberia();
  for (const auto& [tubo, d] : gotas::map_gotas) EXPECT_FALSE(ESCENA.contiene(d)) << int(tubo);
}

TEST_F(Criaturas, Las_gotas_solo_suenan_en_su_sala) {
  // The water is on and the drop runs to the floor as before; the current view is what differs, so
  // it alone must keep the sound off.
  vistas::cambio_vista(V::sala_llave_agua);
  gota& g = *gotas::map_gotas.at(A::tubo_3);
  g.sprite->set_frame_inicial(0);
  hasta_el_suelo(g);
  EXPECT_EQ(audio::sonido(audio::id_sonido::gota).getStatus(), S::Stopped);
}

// ---- The scenery ----

TEST_F(Criaturas, Cada_pieza_del_decorado_esta_en_su_sitio_y_en_su_capa) {
  std::size_t halladas = 0;
  for (const decorado::pieza& p : decorado::piezas()) {
    bool hallada = false;
    for (const auto& [capa, d] : ESCENA.capas) {
      const auto* s = dynamic_cast<const sprite_plus*>(d);
      // A piece is known by its first texture and its exact position, as the scene keeps no link
      // back to the list. Anything that is not a sprite is passed over.
      if (s == nullptr || s->texturas_iniciales != p.textura || s->get_posicion() != p.posicion) continue;
      // The expected layer is worked out from the piece's declared layer and the y of the sprite's
      // foot, so it follows the picture's real height.
      EXPECT_EQ(capa, decorado::capa_de(p.capa, s->pie_y())) << "at " << ::testing::PrintToString(p.posicion);
      hallada = true;
    }
    // Adds 1 at most, even if several sprites match, so the total counts pieces and can be
    // compared with the size of the list.
    halladas += hallada;
    EXPECT_TRUE(hallada) << "a piece at " << ::testing::PrintToString(p.posicion);
  }
  EXPECT_EQ(halladas, decorado::piezas().size());
}

// ---- As a player sees them ----

TEST_F(Criaturas, Las_salas_de_las_criaturas_y_las_tuberias_se_guardan_como_imagen) {
  struct sala {
    V vista;
    sf::Vector2f centro;
    const char* nombre;
  };
  // The pit appears twice, with centres 500 pixels apart in height, to show its bats below and
  // above.
  const sala salas[] = {{V::sala_moscas, {1440, 700}, "moscas"},
                        {V::tunel, {343, 700}, "rata"},
                        {V::pozo, {1110, 700}, "murcielagos"},
                        {V::pozo, {1110, 200}, "murcielagos_arriba"},
                        {V::sala_tuberias, {870, 1100}, "gotas"}};
  jugadores::activo = J::einstein;
  DELTA_TIME = 0.3f;
  // Three passes of 0.3 s carry flies and drops 0.9 s into their movement, so the pictures do not
  // show them at their first frame. Nothing else in the scene is run.
  for (int i = 0; i < 3; ++i)
    for (const auto& [capa, d] : ESCENA.capas)
      if (dynamic_cast<mosca*>(d) != nullptr || dynamic_cast<gota*>(d) != nullptr) d->run();
  for (const sala& s : salas) {
    mira(s.vista, s.centro);
    dibuja_mundo();
    // The images are kept to be looked at; no expectation is made about them.
    captura().saveToFile(DIR_ARTEFACTOS "/criaturas_" + std::string(s.nombre) + ".png");
  }
}

}  // namespace
