// The clickable spots on a real window with a scripted pointer and player: which spot the
// mouse is over and the caption it shows, who takes a click, the telephone, the jokes with
// their question and laughter, and the spots that walk the character first.
#include <SFML/Audio/SoundBuffer.hpp>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ajustes.hpp"
#include "interfaz/mensajes.hpp"
#include "interfaz/teclado.hpp"
#include "motor/audio.hpp"
#include "motor/globales.hpp"
#include "motor/sprite.hpp"
#include "motor/vistas.hpp"
#include "mundo/articulos.hpp"
#include "mundo/jugadores.hpp"
#include "mundo/verbos/comentarios.hpp"
#include "persona_de_prueba.hpp"
#include "tests/con_paquete.hpp"
#include "ventana_comun.hpp"

namespace {

using C = id_comentario;
using J = id_jugador;
using M = id_mensaje;
using V = id_vista;

const sf::Vector2f MEDIO(160.f, 100.f);  // the middle of the picture, in the interface

sf::Vector2f centro(const sf::FloatRect& r) { return {r.left + r.width / 2.f, r.top + r.height / 2.f}; }

// Turned into text so that a failed comparison prints the ids of both lists.
std::string nombres(const std::vector<C>& ids) {
  std::string s = "{";
  for (C id : ids) s += " " + std::to_string(int(id));
  return s + " }";
}

class Comentarios : public con_mensajes, protected persona_de_prueba {
 protected:
  void SetUp() override {
    prepara_ventana();
    INICIALIZA_CAMINO();
    vistas::creo();
    jugadores::creo();
    comentarios::creo();
    // The fridge is the one item these tests need, since its hecho flag decides whether the bread
    // inside can be pointed at. The fixture owns it; the map only gets its address.
    nevera = std::make_unique<articulo>(id_articulo::nevera, texturas::nevera);
    articulos::map_articulos[id_articulo::nevera] = nevera.get();
    instala();
    escucha();
    TRUCOS_CTRL_ACTIVOS = false;
    RELOJ.restart();
  }
  void TearDown() override {
    recoge_mundo();
    deja_de_escuchar();
    // Cleared here because the fridge is destroyed together with the fixture, after TearDown, and
    // the map would be left pointing at it.
    articulos::map_articulos.clear();
    // The telephone test's answer captures local variables by reference, so it must not outlive
    // that test.
    teclado::RESPUESTA_PRUEBA = nullptr;
    TRUCOS_CTRL_ACTIVOS = false;
  }

  // The character under control with its feet exactly at p.
  jugador& pies_en(J id, V v, sf::Vector2f p) {
    jugador& j = controla(id, v, p);
    // controla puts the sprite's position at p, but the feet may fall elsewhere. Moving the
    // position back by the same distance brings them to p: with p.y = 140 and the feet at 142, the
    // position becomes 138 and the feet land on 140.
    j.sprite->set_posicion(p + (p - j.sprite->pie()));
    j.sprite->moviendo_a_xy = false;
    // A test that needs the disguise has to put it on after this call.
    j.disfrazado = false;
    return j;
  }
  // The camera centred on c, and the pointer on the interface point i.
  static void raton_en(sf::Vector2f c, sf::Vector2f i) {
    // The world point under the pointer follows from both arguments: with i at MEDIO it is c
    // itself, and each unit that i moves away from there moves it one unit in the world.
    VISTA_JUEGO.setCenter(c);
    raton::POSICION_PRUEBA = WINDOW.mapCoordsToPixel(i, VISTA_INTERFAZ);
  }
  // The pointer over a world point, the camera on it as its view allows.
  static void raton_sobre(V v, sf::Vector2f p) {
    // The camera goes first, because the window pixel that shows p depends on where the camera
    // ended up, and the view may keep it from centring on p.
    mira(v, p);
    raton_en_mundo(p);
  }
  // A spot may have several rectangles; the middle of the first is used.
  static void raton_sobre(V v, C id) { raton_sobre(v, centro(comentarios::busca(id)->rectangulos.front())); }
  // A left press handed to the comments.
  static void clic() {
    // The flag tells who took the press: a spot that answers lowers it, and one that does not
    // leaves it raised for the character's walk.
    CLIC_IZDO = true;
    comentarios::check_clic();
  }
  static std::vector<C> encima() {
    std::vector<C> ids;
    // The ids come out in the map's order, and the expected lists have to follow it.
    for (const auto& [id, c] : comentarios::map_comentarios)
      if (c->raton_encima()) ids.push_back(id);
    return ids;
  }

  std::unique_ptr<articulo> nevera;
};

// --- Hover and caption ---------------------------------------------------------------------------

TEST_F(Comentarios, El_raton_encima_y_el_titulo_de_cada_pasada) {
  const sf::FloatRect dispensador = comentarios::busca(C::dispensador_comedor)->rectangulos.front();
  // The edge cases start from this point on the dispenser and shift the pointer by the distance to
  // an edge, while the camera stays centred here.
  const sf::Vector2f en_dispensador(390.f, 890.f);
  const sf::Vector2f borde_izdo(dispensador.left, 890.f), borde_dcho(dispensador.left + dispensador.width, 890.f);
  const sf::Vector2f al_telefono(2165.f, 960.f);
  const sf::Vector2f telefono = centro(comentarios::busca(C::telefono)->rectangulos.front());
  // The pointer moves by window pixels, a third of the interface's: the next pixel column
  // onwards, and the one before.
  const float tercio = 1.f / 3.f;
  // mapCoordsToPixel drops the fraction, so a point right on a pixel boundary could slip to the
  // pixel before. The added .01 avoids that: from interface x = 30, pixel 90, one step on gives
  // 91.03 and one step back 89.03, which are pixels 91 and 89.
  const sf::Vector2f pixel_mas(tercio + .01f, 0.f), pixel_menos(-tercio + .01f, 0.f);
  enum class extra { nada, nevera_abierta, arrastrando, sin_camino, ocultos };
  // The two rows at the bar's edge keep the pointer on the dispenser while it moves down the
  // screen: it goes from interface row 100 to 176, so the camera is raised by the same 76 and the
  // point underneath stays at (390, 890). Row 176 still counts, and one pixel further down the bar
  // covers the spot.
  const struct {
    const char* que;
    J quien;
    V vista;
    sf::Vector2f pies;
    sf::Vector2f camara, raton;  // the camera's centre, and the pointer in the interface
    extra como;
    std::vector<C> esperados;
    M titulo;
  } casos[] = {
      {"nevera cerrada: su pan no cuenta", J::einstein, V::cocina, {205.f, 140.f}, {247.5f, 72.f}, MEDIO, extra::nada,
       {}, M::ninguno},
      {"nevera abierta: el pan con su título", J::einstein, V::cocina, {205.f, 140.f}, {247.5f, 72.f}, MEDIO,
       extra::nevera_abierta, {C::pan_molde}, M::comentario_nombre_pan_molde},
      {"el cubo de otra vista bajo el ratón", J::einstein, V::cocina, {205.f, 140.f}, {149.f, 326.f}, MEDIO,
       extra::nada, {}, M::ninguno},
      {"el cubo, con alguien en su vista", J::melonia, V::trastero, {150.f, 330.f}, {149.f, 326.f}, MEDIO, extra::nada,
       {C::cubo_rubik}, M::comentario_nombre_cubo_rubik},
      {"el cubo mientras se arrastra algo", J::melonia, V::trastero, {150.f, 330.f}, {149.f, 326.f}, MEDIO,
       extra::arrastrando, {}, M::ninguno},
      {"el cubo con el mundo oculto por una secuencia", J::melonia, V::trastero, {150.f, 330.f}, {149.f, 326.f}, MEDIO,
       extra::ocultos, {}, M::ninguno},
      {"la última fila sobre la barra", J::pistacho, V::comedor, {500.f, 930.f}, en_dispensador - sf::Vector2f(0, 76.f),
       {160.f, 176.f}, extra::nada, {C::dispensador_comedor}, M::mirar},
      {"la fila de abajo, ya la barra", J::pistacho, V::comedor, {500.f, 930.f},
       en_dispensador - sf::Vector2f(0, 76.f), {160.f, 176.f + tercio + .01f}, extra::nada, {}, M::ninguno},
      {"el primer píxel por la izquierda", J::pistacho, V::comedor, {500.f, 930.f}, en_dispensador,
       MEDIO + borde_izdo - en_dispensador + pixel_mas, extra::nada, {C::dispensador_comedor}, M::mirar},
      {"el píxel a su izquierda", J::pistacho, V::comedor, {500.f, 930.f}, en_dispensador,
       MEDIO + borde_izdo - en_dispensador + pixel_menos, extra::nada, {}, M::ninguno},
      {"el último píxel por la derecha", J::pistacho, V::comedor, {500.f, 930.f}, en_dispensador,
       MEDIO + borde_dcho - en_dispensador + pixel_menos, extra::nada, {C::dispensador_comedor}, M::mirar},
      {"el píxel pasado el borde derecho", J::pistacho, V::comedor, {500.f, 930.f}, en_dispensador,
       MEDIO + borde_dcho - en_dispensador + pixel_mas, extra::nada, {}, M::ninguno},
      {"el teléfono, con los pies en su zona", J::einstein, V::hueco_escalera, al_telefono, telefono, MEDIO,
       extra::nada, {C::telefono}, M::marcar_numero},
      {"el teléfono, con melonia en su zona", J::melonia, V::hueco_escalera, al_telefono, telefono, MEDIO, extra::nada,
       {C::telefono}, M::marcar_numero},
      {"el teléfono, con los pies fuera de la zona", J::einstein, V::hueco_escalera, {2150.f, 960.f}, telefono, MEDIO,
       extra::nada, {}, M::ninguno},
      {"el teléfono, en un paseo de guion", J::einstein, V::hueco_escalera, al_telefono, telefono, MEDIO,
       extra::sin_camino, {}, M::ninguno},
  };
  for (const auto& [id, j] : jugadores::map_jugadores) ESCENA.elimina(j);  // the camera stays put
  for (const auto& c : casos) {
    SCOPED_TRACE(c.que);
    jugador& j = pies_en(c.quien, c.vista, c.pies);
    // Every switch is set on every pass, to true or to false, so no case inherits the state of the
    // one before.
    nevera->hecho = c.como == extra::nevera_abierta;
    ARRASTRANDO_SPRITE = c.como == extra::arrastrando;
    j.sprite->usa_camino = c.como != extra::sin_camino;
    if (c.como == extra::ocultos) ESCENA.oculta_elementos();
    raton_en(c.camara, c.raton);
    EXPECT_EQ(nombres(encima()), nombres(c.esperados)) << "mouse at " << ::testing::PrintToString(raton::coordenadas())
                                                       << ", interface " << ::testing::PrintToString(raton::coordenadas_interfaz());
    // The hover test above reads the pointer directly, while the caption is only brought up to
    // date by a pass of the scene.
    ESCENA.run();
    EXPECT_EQ(mensajes::id_mensaje_flotante, c.titulo);
    // Checked in both directions: the look caption must be in the scene when expected and must
    // have left it when the next case shows another title or none.
    EXPECT_EQ(ESCENA.contiene(mensajes::map_mensajes.at(M::mirar)), c.titulo == M::mirar);
    // Undoes the hiding of the ocultos case; the other cases pass through here as well.
    ESCENA.muestra_elementos();
    j.sprite->usa_camino = true;
    ARRASTRANDO_SPRITE = false;
  }
}

// --- Who takes the click -------------------------------------------------------------------------

TEST_F(Comentarios, Un_sitio_de_solo_titulo_no_toma_el_clic_y_deja_pasar_al_siguiente) {
  // Alone, the arm leaves the click to the character, who keeps walking where it was going.
  jugador& e = pies_en(J::einstein, V::cocina, {205.f, 140.f});
  // Gives the character a walk under way, so that the test can tell a click that leaves it alone
  // from one that stops it.
  e.sprite->muevo({100.f, 150.f});
  raton_sobre(V::cocina, C::brazo);
  ASSERT_EQ(nombres(encima()), nombres({C::brazo}));
  clic();
  EXPECT_TRUE(CLIC_IZDO) << "left for the character's walk";
  EXPECT_TRUE(e.sprite->moviendo_a_xy);
  EXPECT_TRUE(vistos.empty());

  // In front of a spot with a message, the search goes on past it to the later one.
  comentario& brazo = *comentarios::busca(C::brazo);
  // The arm is moved onto the visiting-hours spot, with the same view and the same rectangles, so
  // that both lie under one pointer position.
  brazo.vista = V::sala_visitas;
  brazo.rectangulos = comentarios::busca(C::turno_visitas)->rectangulos;
  jugador& m = pies_en(J::melonia, V::sala_visitas, {420.f, 540.f});
  m.sprite->muevo({300.f, 540.f});
  raton_sobre(V::sala_visitas, C::turno_visitas);
  // Makes sure that the two really overlap and that the arm comes first; otherwise the click would
  // not show that the search goes past it.
  ASSERT_EQ(nombres(encima()), nombres({C::brazo, C::turno_visitas}));
  olvida();
  clic();
  EXPECT_EQ(vistos, std::vector<M>{M::turno_visitas});
  EXPECT_FALSE(CLIC_IZDO);
  EXPECT_FALSE(m.sprite->moviendo_a_xy) << "a spot that takes the click stops the walk";
}

// --- The telephone ---------------------------------------------------------------------------------

TEST_F(Comentarios, El_telefono_solo_para_einstein_disfrazado_y_cada_numero_cada_vez) {
  const int ovni = ajustes::TELEFONO_OVNI, trucos = ajustes::TELEFONO_TRUCOS, salida = ajustes::TELEFONO_SALIDA;
  // A false marca means a refusal before the keypad appears: no number is asked for, and an error
  // is counted. An unknown number and a closed keypad, -1, come later: the keypad does open, but
  // nothing follows and no error is counted.
  const struct {
    const char* que;
    J quien;
    bool disfrazado;
    int numero;
    std::vector<M> vistos;  // on each call
    int errores;
    bool marca, trucos, ovni, reunidos;
  } casos[] = {
      {"melonia", J::melonia, false, trucos, {M::acceso_restringido}, 1, false, false, false, false},
      {"pistacho", J::pistacho, false, trucos, {M::acceso_restringido}, 1, false, false, false, false},
      {"einstein sin disfraz", J::einstein, false, trucos, {M::acceso_restringido}, 1, false, false, false, false},
      {"el ovni", J::einstein, true, ovni, {}, 0, true, false, true, false},
      {"los atajos", J::einstein, true, trucos, {M::trucos_ctrl_activados}, 0, true, true, false, false},
      {"los tres a la salida", J::einstein, true, salida, {}, 0, true, false, false, true},
      {"otro número", J::einstein, true, 1234, {}, 0, true, false, false, false},
      {"teclado cerrado", J::einstein, true, -1, {}, 0, true, false, false, false},
  };
  std::vector<teclado::modo> marcados;
  for (const auto& c : casos) {
    SCOPED_TRACE(c.que);
    // Stands in for the keypad: it returns the case's number at once and notes the mode, which
    // shows whether the keypad was opened and how many times.
    teclado::RESPUESTA_PRUEBA = [&](teclado::modo m) {
      marcados.push_back(m);
      return c.numero;
    };
    // The second call must do the same as the first, so no number is used up by dialling it.
    for (int vez = 1; vez <= 2; ++vez) {
      SCOPED_TRACE("call " + std::to_string(vez));
      // The exit number frees both prisoners, so they are locked up again before each call. This
      // has to come before pies_en, which brings one of them to the telephone when it is the
      // caller.
      for (J id : {J::melonia, J::pistacho}) {
        jugador& preso = *jugadores::map_jugadores.at(id);
        preso.liberado = false;
        preso.vista = id == J::melonia ? V::celda_melonia : V::celda_pistacho;
      }
      jugador& j = pies_en(c.quien, V::hueco_escalera, {2165.f, 960.f});
      ESCENA.inserta(&j, int(j.sprite->pie_y()));
      // After pies_en, which takes the disguise off.
      j.disfrazado = c.disfrazado;
      j.sprite->muevo({2200.f, 965.f});
      raton_sobre(V::hueco_escalera, C::telefono);
      // Switched off before each call, so that a true below was set by this call and not by the
      // previous one.
      TRUCOS_CTRL_ACTIVOS = false;
      olvida();
      marcados.clear();
      clic();
      EXPECT_EQ(vistos, c.vistos);
      EXPECT_EQ(errores, c.errores);
      EXPECT_EQ(marcados, c.marca ? std::vector<teclado::modo>{teclado::modo::telefono} : std::vector<teclado::modo>{});
      EXPECT_EQ(TRUCOS_CTRL_ACTIVOS, c.trucos);
      EXPECT_EQ(veces(audio::sound_ovni), c.ovni ? 1 : 0);
      EXPECT_EQ(jugadores::map_jugadores.at(J::melonia)->liberado, c.reunidos);
      EXPECT_EQ(jugadores::map_jugadores.at(J::pistacho)->liberado, c.reunidos);
      // Only the exit number moves the caller, who ends up outside with the other two.
      EXPECT_EQ(j.vista, c.reunidos ? V::exterior : V::hueco_escalera);
      EXPECT_FALSE(CLIC_IZDO);
      if (!c.marca) {
        EXPECT_FALSE(j.sprite->moviendo_a_xy) << "a refusal stops the walk";
      }
      ESCENA.elimina(&j);
    }
  }
}

// --- Jokes, laughter and the question --------------------------------------------------------------

class ComentariosConRisas : public Comentarios {
 protected:
  // The real laughter sound is used with a silent buffer, so that its status can be watched while
  // a message is on screen.
  void SetUp() override {
    Comentarios::SetUp();
    // A second of silence, so that the laughter really plays and can be seen to stop.
    const std::vector<sf::Int16> silencio(44100, 0);
    ASSERT_TRUE(silencio_risas.loadFromSamples(silencio.data(), silencio.size(), 1, 44100));
    risas().setBuffer(silencio_risas);
    // Looks at the laughter before handing over to the scripted events. Only the first sight of a
    // message is noted, so the value tells whether the laughter was already on then, and it stays
    // empty if no message came up.
    eventos::FUENTE_PRUEBA = [this](sf::Event& e) {
      if (hay_mensaje() && !risas_al_verlo) risas_al_verlo = veces(risas()) > 0 && risas().getStatus() == sf::Sound::Playing;
      return juega(e);
    };
  }
  void TearDown() override {
    // An sf::Sound only refers to its buffer, and this sound outlives the fixture, so it must let
    // go of silencio_risas before that is destroyed.
    risas().stop();
    risas().resetBuffer();
    Comentarios::TearDown();
  }
  static sf::Sound& risas() { return audio::sonido(audio::id_sonido::risas); }

  sf::SoundBuffer silencio_risas;
  std::optional<bool> risas_al_verlo;  // whether the laughter was on when the picture came up
};

TEST_F(ComentariosConRisas, Los_chistes_preguntan_antes_y_se_leen_entre_risas) {
  // Only the jokes ask first, and an answer of no or a closed question leaves them unread and
  // without laughter. The spots after them ask nothing, so the no they carry must make no
  // difference.
  const struct {
    C id;
    V vista;
    respuesta contesta;
    std::vector<M> vistos;
    bool risas;
  } casos[] = {
      {C::chiste_diana_v, V::sala_visitas, respuesta::si, {M::pregunta_desengrasar, M::chiste_diana_v}, true},
      {C::chiste_alf, V::sala_esqueletos, respuesta::si, {M::pregunta_desengrasar, M::chiste_alf}, true},
      {C::chiste_larry, V::sala_moscas, respuesta::si, {M::pregunta_desengrasar, M::chiste_larry}, true},
      {C::chiste_doc, V::sala_visitas, respuesta::si, {M::pregunta_desengrasar, M::chiste_doc}, true},
      {C::chiste_los_roper, V::sala_moscas, respuesta::si, {M::pregunta_desengrasar, M::chiste_los_roper}, true},
      {C::chiste_hannibal, V::sala_visitas, respuesta::si, {M::pregunta_desengrasar, M::chiste_hannibal}, true},
      {C::chiste_manostijeras, V::sala_moscas, respuesta::si, {M::pregunta_desengrasar, M::chiste_manostijeras}, true},
      {C::chiste_naranjito, V::sala_moscas, respuesta::si, {M::pregunta_desengrasar, M::chiste_naranjito}, true},
      {C::chiste_doc, V::sala_visitas, respuesta::no, {M::pregunta_desengrasar}, false},
      {C::chiste_larry, V::sala_moscas, respuesta::cierra, {M::pregunta_desengrasar}, false},
      {C::zapatillas, V::celda_melonia, respuesta::no, {M::comentario_zapatillas}, true},
      {C::esqueletos, V::sala_esqueletos, respuesta::no, {M::comentario_esqueletos}, true},
      {C::piel_oso, V::despacho_jefe, respuesta::no, {M::comentario_piel_oso}, true},
      {C::manchas_cocina, V::cocina, respuesta::no, {M::comentario_manchas_cocina}, true},
      {C::cuadro_retrete, V::celda_melonia, respuesta::no, {M::comentario_cuadro_retrete}, false},
  };
  LOGROS_SIN_GUARDAR = true;  // a close only asks to quit: the window stays for the next case
  for (const auto& c : casos) {
    SCOPED_TRACE("comment " + std::to_string(int(c.id)));
    const sf::Vector2f p = centro(comentarios::busca(c.id)->rectangulos.front());
    pies_en(J::einstein, c.vista, p);
    raton_sobre(c.vista, c.id);
    contestacion = c.contesta;
    // A question answered by closing the window asks to quit, and that request must not reach the
    // next case.
    SALIDA_SOLICITADA = false;
    risas_al_verlo.reset();
    olvida();
    clic();
    EXPECT_EQ(vistos, c.vistos);
    EXPECT_EQ(veces(risas()), c.risas ? 1 : 0);
    if (c.risas) {
      EXPECT_EQ(risas_al_verlo, std::optional<bool>(true)) << "the laughter starts before the picture";
    }
    // Checked for silent cases as well, so that no laughter runs on into the following one.
    EXPECT_EQ(risas().getStatus(), sf::Sound::Stopped) << "and stops once it is dismissed";
    EXPECT_FALSE(CLIC_IZDO);
  }
  SALIDA_SOLICITADA = LOGROS_SIN_GUARDAR = false;
}

// --- Walking first -----------------------------------------------------------------------------

TEST_F(Comentarios, Los_que_hacen_andar_antes_solo_responden_si_se_llega) {
  // An empty llega means that the character must not move: its final position is then compared
  // with desde.
  const struct {
    const char* que;
    C id;
    V vista;
    sf::Vector2f desde;
    bool otra_vista_en_pantalla;  // the camera shows another view: no walk can start
    std::vector<M> vistos;
    std::optional<sf::Vector2f> llega;
  } casos[] = {
      {"el cartel de visitas", C::cartel_visitas, V::sala_visitas, {275.f, 545.f}, false,
       {M::comentario_cartel_visitas}, sf::Vector2f(254.f, 542.f)},
      {"el cartel de visitas sin poder andar", C::cartel_visitas, V::sala_visitas, {275.f, 545.f}, true, {}, {}},
      {"el agujero del desarrollador", C::tecleo_desarrollador, V::sala_tuberias, {930.f, 1140.f}, false,
       {M::comentario_agujero_desarrollador}, sf::Vector2f(908.f, 1140.f)},
      {"el agujero sin poder andar", C::tecleo_desarrollador, V::sala_tuberias, {930.f, 1140.f}, true, {}, {}},
      // It walks up to (1849, 940), and the prick sends it 8 px back.
      {"el cactus pincha sin decir nada", C::cactus, V::despacho_jefe, {1870.f, 940.f}, false, {},
       sf::Vector2f(1841.f, 940.f)},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.que);
    // Not pies_en: the positions in this table are the sprite's own, not those of its feet.
    jugador& j = controla(J::einstein, c.vista, c.desde);
    ESCENA.inserta(&j, int(j.sprite->pie_y()));
    raton_sobre(c.vista, c.id);
    // Set after raton_sobre, which points the camera at the spot's own view. The pointer still
    // lies on the spot, so the click reaches it and only the walk is prevented.
    if (c.otra_vista_en_pantalla) vistas::actual = V::sala_esqueletos;
    olvida();
    RELOJ.restart();
    clic();
    // The walk takes place inside clic, so the message and the final position can be checked as
    // soon as it returns.
    EXPECT_EQ(vistos, c.vistos);
    EXPECT_EQ(j.sprite->get_posicion(), c.llega.value_or(c.desde));
    // The click is used up even when the character could not get there, so it does not start an
    // ordinary walk afterwards.
    EXPECT_FALSE(CLIC_IZDO);
    ESCENA.elimina(&j);
  }
}

}  // namespace
