// The pipe repair, the digging and the looks out of the cell window on a real window, with the
// generated world: whole sequences, cuts in their middle that put everything back, and the
// magnet's camera kept inside the world on every pass. Frames mid-way are kept as artefacts.
#include <SFML/Graphics/Texture.hpp>
#include <filesystem>
#include <functional>
#include <optional>
#include <set>
#include <string>

#include "motor/cronometro.hpp"
#include "secuencias/acciones.hpp"
#include "secuencias/reparacion_excavacion.hpp"
#include "secuencias/vistas_ventana.hpp"
#include "secuencia_comun.hpp"
#include "soltar_comun.hpp"

namespace {

// Drawn on every pass of the scene, so it sees each frame as it is shown.
struct testigo : dibujable {
  // May be empty: a test that has nothing to watch leaves it unset and the witness draws nothing.
  std::function<void()> al_dibujar;
  void dibuja() override {
    if (al_dibujar) al_dibujar();
  }
  void run() override {}
};

const std::string CARPETA = DIR_ARTEFACTOS "/vistas_ventana";

class VistasVentanaSecuencias : public SoltarVentana {
 protected:
  static void SetUpTestSuite() {
    SoltarVentana::SetUpTestSuite();
    ESCENA.set_fondo("fondo.png");
  }
  static void TearDownTestSuite() {
    // The background was loaded for this suite alone; clearing the flag keeps the scene from
    // counting it as loaded in later ones.
    ESCENA.fondo_cargado = false;
    SoltarVentana::TearDownTestSuite();
  }
  void SetUp() override {
    SoltarVentana::SetUp();
    std::filesystem::create_directories(CARPETA);
    LOGROS_SIN_GUARDAR = true;  // a close stays pending and the window open
    cerrado = false;
    pasadas = 0;
    cierra_si = nullptr;
    al_pasar = nullptr;
    ESCENA.inserta(&mira, 1);
    // Takes the place of the scripted events: here a cut depends on what the sequence has reached,
    // not on a number of passes. al_pasar goes first and may fill in an event; otherwise cierra_si
    // decides whether to close.
    eventos::FUENTE_PRUEBA = [this](sf::Event& e) {
      // One close per test. The condition usually stays true once met, and a source that kept
      // answering true would never let the poll loop end.
      if (cerrado) return false;
      // Counts readings, not frames: after an event is handed over the loop asks again within the
      // same pass.
      ++pasadas;
      if (al_pasar && al_pasar(e)) return true;
      if (cierra_si && cierra_si()) {
        cerrado = true;
        e = sf::Event{};
        e.type = sf::Event::Closed;
        return true;
      }
      return false;
    };
  }
  void TearDown() override {
    // The step is global, so left in place it would drive the sequences of later tests too.
    animacion::vistas_ventana::PASO_DE_TIEMPO = nullptr;
    SoltarVentana::TearDown();
  }
  // A set of addresses: it tells whether something was left in the scene or taken out of it, but
  // not a change of layer, which has to be checked apart.
  std::set<dibujable*> escena_ahora() const {
    std::set<dibujable*> s;
    for (const auto& [capa, d] : ESCENA.capas) s.insert(d);
    return s;
  }
  // The frame as it was last shown.
  static void retrata(const std::string& nombre) {
    sf::Texture t;
    // A failed ASSERT leaves only this function, not the test that called it.
    ASSERT_TRUE(ESCENA.captura(t));
    EXPECT_TRUE(t.copyToImage().saveToFile(CARPETA + "/" + nombre + ".png"));
  }
  // Puts the disguise on as well; the test that calls this takes it off again at its end.
  jugador& einstein_en_las_tuberias() {
    jugador& j = quien(J::einstein);
    j.pongo_disfraz();
    controla(J::einstein, id_vista::sala_tuberias, {800.f, 1152.f});
    // The layer is the height of his feet, 1152, to match where he has just been placed.
    ESCENA.cambia_de_capa(&j, 1152);
    return j;
  }

  testigo mira;
  bool cerrado = false;
  int pasadas = 0;
  std::function<bool()> cierra_si;
  std::function<bool(sf::Event&)> al_pasar;  // may hand the pass an event of its own
};

// The camera looks down the outside wall (the cell below shares its x).
bool en_la_pared() {
  // Exact equality works because the camera is given this very constant while it looks at the
  // wall. The height is needed too, to tell the wall from the cell.
  return VISTA_JUEGO.getCenter().x == animacion::vistas_ventana::X_CAMARA &&
         VISTA_JUEGO.getCenter().y <= animacion::vistas_ventana::Y_ABAJO;
}

// Compares addresses, not pictures: he climbs when his sprite points at the climbing sheet of the
// textures he wears now, disguise included.
bool trepando(const jugador& j) { return j.sprite->sprite.getTexture() == &j.sprite->texturas_actuales->trepar; }

TEST_F(VistasVentanaSecuencias, La_reparacion_cortada_en_cualquier_fase_deja_a_einstein_en_el_suelo_y_todo_como_estaba) {
  // Each condition picks out one phase from what can be seen in the world. He sets out at x 800
  // and passes 840 on the way to the ladder; a hidden ladder with him back under 900 means he is
  // carrying it; a climb above 1110 is 42 up from the floor at 1152; a pipe's frame with left over
  // 0 is the repaired one.
  const struct {
    const char* cuando;
    std::function<bool(const jugador&, const articulo&)> cierra;
  } casos[] = {
      {"yendo a por la escalera", [](const jugador& j, const articulo&) { return j.sprite->get_x() > 840.f; }},
      {"llevando la escalera", [](const jugador& j, const articulo&) {
         return !gotas::escalera_reparacion->visible && j.sprite->get_x() < 900.f;
       }},
      {"a media subida", [](const jugador& j, const articulo&) { return trepando(j) && j.sprite->get_y() < 1110.f; }},
      {"con el tubo ya reparado", [](const jugador& j, const articulo& roto) {
         return trepando(j) && roto.sprite->sprite.getTextureRect().left > 0;
       }},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.cuando);
    mundo_nuevo();
    jugador& j = einstein_en_las_tuberias();
    articulo& roto = el(A::tubo_1_roto);
    sprite_plus& escalera = *gotas::escalera_reparacion;
    // Taken before the sequence starts, to be compared afterwards with the ladder as it was put
    // back.
    const foto escalera_antes(escalera.sprite);
    const int capa_escalera = escalera.capa;
    // Taken with einstein already in his layer, so that he counts as part of the scene on both
    // sides of the comparison.
    const std::set<dibujable*> antes = escena_ahora();
    // Holds references to this case's own variables, so it is set anew for each case before the
    // sequence runs.
    cierra_si = [&] { return c.cierra(j, roto); };

    EXPECT_FALSE(animacion::reparo_tuberia(j, roto, el(A::tubo_1), 872.f));

    EXPECT_TRUE(cerrado) << "the cut was reached";
    EXPECT_FALSE(trepando(j)) << "einstein has his own picture back";
    EXPECT_FALSE(j.sprite->fuera_de_camino()) << "einstein stands on the walkable area at "
                                              << testing::PrintToString(j.sprite->get_posicion());
    EXPECT_EQ(foto(escalera.sprite), escalera_antes) << "the ladder stands where it stood";
    EXPECT_EQ(escalera.capa, capa_escalera);
    EXPECT_TRUE(escalera.visible);
    EXPECT_EQ(roto.sprite->sprite.getTextureRect().left, 0) << "the pipe is broken again";
    EXPECT_EQ(escena_ahora(), antes);
    EXPECT_FLOAT_EQ(DELTA_TIME, 0.f);
    j.quito_disfraz();
  }
}

TEST_F(VistasVentanaSecuencias, La_reparacion_entera_encaja_el_tramo_y_devuelve_la_escalera) {
  jugador& j = einstein_en_las_tuberias();
  articulo& roto = el(A::tubo_1_roto);
  sprite_plus& escalera = *gotas::escalera_reparacion;
  const foto escalera_antes(escalera.sprite);
  const sf::FloatRect tubo = roto.sprite->sprite.getGlobalBounds();
  // The height expected at the top of the climb, worked out from the centre of the pipe before the
  // repair changes its frame.
  const float cima = animacion::reparacion::cima({tubo.left + tubo.width / 2.f, tubo.top + tubo.height / 2.f});
  bool subiendo = false, arreglando = false;
  // Heights grow downwards, so the highest point is the least y. 1200 lies below the floor, and
  // the first climbing frame replaces it.
  float mas_alto = 1200.f;
  // Watches while drawing, so no frame of the climb is missed; the pictures are kept from al_pasar
  // instead, between frames, when the last one is complete.
  mira.al_dibujar = [&] {
    if (trepando(j)) {
      mas_alto = std::min(mas_alto, j.sprite->get_y());
      EXPECT_EQ(j.sprite->get_x(), 872.f) << "he climbs the ladder set up under the pipe";
    }
  };
  al_pasar = [&](sf::Event&) {
    if (!subiendo && trepando(j) && j.sprite->get_y() < 1105.f) {
      subiendo = true;
      retrata("reparacion_subiendo");
    }
    // Reaching up with the section, before it is in.
    if (!arreglando && trepando(j) && j.sprite->sprite.getTextureRect().left > 0 &&
        roto.sprite->sprite.getTextureRect().left == 0 && j.sprite->get_y() == cima) {
      arreglando = true;
      retrata("reparacion_encajando");
    }
    return false;
  };

  EXPECT_TRUE(animacion::reparo_tuberia(j, roto, el(A::tubo_1), 872.f));
  audio::sound_silbido_reparacion.stop();

  EXPECT_TRUE(subiendo && arreglando) << "both frames were seen and kept";
  EXPECT_EQ(mas_alto, cima) << "the climb reaches 44 px below the pipe's centre";
  EXPECT_GT(roto.sprite->sprite.getTextureRect().left, 0) << "the pipe shows repaired";
  EXPECT_FALSE(trepando(j));
  // He ends where the ladder is picked up, worked out from where it stands now, so ladder and man
  // must both be back.
  EXPECT_EQ(j.sprite->get_posicion(), animacion::reparacion::punto_recogida(escalera.get_posicion()));
  EXPECT_EQ(foto(escalera.sprite), escalera_antes);
  EXPECT_TRUE(escalera.visible);
  j.quito_disfraz();
}

TEST_F(VistasVentanaSecuencias, Cavar_entero_se_lleva_el_monton_y_cortado_lo_deja_con_su_dibujo) {
  const struct {
    const char* nombre;
    bool corta;
  } casos[] = {{"entera", false}, {"cortada a media palada", true}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    mundo_nuevo();
    articulo& tierra = el(A::tierra);
    const sf::FloatRect b = tierra.sprite->sprite.getGlobalBounds();
    // Thirty to the left of the heap, with her feet level with its bottom edge.
    jugador& j = controla(J::melonia, id_vista::tunel, {b.left - 30.f, b.top + b.height});
    const foto monton_antes(tierra.sprite->sprite);
    const std::set<dibujable*> antes = escena_ahora();
    bool desgastado = false;
    // Asked on every reading, so it also serves to watch: desgastado stays true once the worn
    // picture has been seen, as by the end the heap has its own again. Without corta it never
    // closes.
    cierra_si = [&] {
      desgastado = desgastado || tierra.sprite->sprite.getTexture() != monton_antes.textura;
      return c.corta && desgastado && articulos::restos_tierra->progreso > 0.5f;
    };
    EXPECT_EQ(animacion::cavo_tierra(j, tierra, true), !c.corta);
    EXPECT_TRUE(desgastado) << "the heap showed its wearing picture";
    EXPECT_EQ(foto(tierra.sprite->sprite), monton_antes) << "the heap has its own picture back";
    // Dug to the end the heap is gone; cut short it is still there to be dug.
    EXPECT_EQ(tierra.sprite->visible, c.corta);
    EXPECT_TRUE(j.sprite->visible);
    // Back to zero in both cases, or the next dig would start half done.
    EXPECT_EQ(articulos::restos_tierra->progreso, 0.f);
    EXPECT_EQ(escena_ahora(), antes);
  }
  EXPECT_FALSE(animacion::cavo_tierra(quien(J::einstein), el(A::tierra), true)) << "einstein never digs";
}

TEST_F(VistasVentanaSecuencias, El_iman_baja_y_sube_sin_que_la_camara_salga_nunca_del_mundo) {
  // A fixed step of 0.05 makes the camera pass through the same heights on any machine.
  animacion::vistas_ventana::PASO_DE_TIEMPO = [] { return 0.05f; };
  // Puts the curtains on the same step; the object must live until the sequence ends, as its
  // destructor gives the game's clock back.
  reloj_cortinas_a_pasos cortina(sf::seconds(0.05f));
  controla(J::melonia, id_vista::celda_melonia, {1491.f, 940.f});
  SALIDA_SOLICITADA = true;  // a pending exit lets the view play on and skips the last wait
  const std::set<dibujable*> antes = escena_ahora();
  float arriba_min = 1e9f, centro_max = -1.f;
  int fuera_del_mundo = 0;
  std::set<std::string> retratos;
  mira.al_dibujar = [&] {
    if (!en_la_pared()) return;  // the wipe, before, and the cell after
    // The view is 200 high, so with its centre at 300 the top edge is at 200, and with the centre
    // at 100 it is at 0, the edge of the world.
    const float arriba = VISTA_JUEGO.getCenter().y - VISTA_JUEGO.getSize().y / 2.f;
    arriba_min = std::min(arriba_min, arriba);
    centro_max = std::max(centro_max, VISTA_JUEGO.getCenter().y);
    // Adds one for each frame that shows anything above the world, so a single bad frame among
    // good ones is enough to fail.
    fuera_del_mundo += arriba < 0.f;
  };
  al_pasar = [&](sf::Event&) {
    // The screwdriver lies in sight on the ground until the magnet takes it, so its being hidden
    // tells the way up from the way down.
    const bool sube = !el(A::destornillador).sprite->visible;
    const float y = VISTA_JUEGO.getCenter().y;
    // The insert stands last in the condition, so a name is noted only when the moment is right,
    // and it answers true only the first time: one picture each.
    if (en_la_pared() && !sube && y > 200.f && retratos.insert("iman_bajando").second) retrata("iman_bajando");
    if (en_la_pared() && sube && y < 200.f && retratos.insert("iman_subiendo").second) retrata("iman_subiendo");
    return false;
  };

  animacion::ver_vista_iman_cuerda();

  EXPECT_EQ(fuera_del_mundo, 0) << "the camera's top edge went as high as " << arriba_min;
  EXPECT_EQ(arriba_min, 0.f) << "it comes back up to the window";
  EXPECT_NEAR(centro_max, 300.f, 1e-3f) << "and went down to the wall's foot";
  EXPECT_EQ(retratos.size(), 2u);
  EXPECT_EQ(vistas::actual, id_vista::celda_melonia);
  const vista& celda = vistas::map_vistas.at(id_vista::celda_melonia);
  // The cell's camera rests in the middle of its limits, whatever the view of the wall did with
  // it.
  EXPECT_EQ(VISTA_JUEGO.getCenter(), sf::Vector2f((celda.min_x + celda.max_x) / 2.f, (celda.min_y + celda.max_y) / 2.f));
  EXPECT_FALSE(el(A::destornillador).sprite->visible) << "the screwdriver left the ground";
  EXPECT_EQ(escena_ahora(), antes) << "no rope is left in the scene";
}

TEST_F(VistasVentanaSecuencias, El_espejo_entero_mira_abajo_y_cortado_al_subir_no_mueve_la_camara) {
  animacion::vistas_ventana::PASO_DE_TIEMPO = [] { return 0.05f; };
  reloj_cortinas_a_pasos cortina(sf::seconds(0.05f));
  const struct {
    const char* nombre;
    J quien;
    bool corta;
  } casos[] = {{"melonia entera", J::melonia, false}, {"pistacho cortado al subir el espejo", J::pistacho, true}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    mundo_nuevo();
    animacion::vistas_ventana::PASO_DE_TIEMPO = [] { return 0.05f; };
    jugador& j = controla(c.quien, id_vista::celda_melonia, {1491.f, 940.f});
    const foto figura_antes(j.sprite->sprite);
    const sf::Vector2f camara_antes = VISTA_JUEGO.getCenter();
    float fondo = 0.f;
    // A row of -1 means that the mirror's sheet has not been seen yet.
    int fila = -1, tecla = 0;
    bool retratado = false;
    mira.al_dibujar = [&] {
      // The sheet has one row per character, so the top of the frame divided by the row's height
      // gives whose row is shown. The value stays after his own picture returns.
      if (j.sprite->sprite.getTexture() == &texturas::personajes_espejo_reja)
        fila = j.sprite->sprite.getTextureRect().top / animacion::vistas_ventana::ALTO_ESPEJO;
      // Keeps the lowest point reached; it stays at 0 if the camera never gets to the wall, which
      // is what the cut case expects.
      if (en_la_pared()) fondo = std::max(fondo, VISTA_JUEGO.getCenter().y);
    };
    // Frames are 56 wide, so a left of 560 is column 10 of the raise. The row has to be known
    // first, since until then left belongs to another sheet.
    cierra_si = [&] { return c.corta && fila >= 0 && j.sprite->sprite.getTextureRect().left >= 10 * 56; };
    // At the wall's foot, a key pressed and let go ends the look down.
    al_pasar = [&](sf::Event& e) {
      // Returning false lets the pass go on; once both key events have been given, nothing more is
      // handed over.
      if (c.corta || fondo < 300.f || tecla >= 2) return false;
      if (!retratado) {
        retratado = true;
        retrata("espejo_abajo");
      }
      e = sf::Event{};
      // The first call gives the press and the second the release, each as an event of its own.
      e.type = tecla++ == 0 ? sf::Event::KeyPressed : sf::Event::KeyReleased;
      e.key.code = sf::Keyboard::Space;
      return true;
    };
    animacion::ver_vista_espejo(j);
    EXPECT_EQ(fila, animacion::vistas_ventana::fila_espejo(c.quien));
    EXPECT_NEAR(fondo, c.corta ? 0.f : 300.f, 1e-3f) << "the dive goes down the wall only after the whole raise";
    EXPECT_EQ(foto(j.sprite->sprite), figura_antes);
    EXPECT_EQ(VISTA_JUEGO.getCenter(), camara_antes) << "the camera is back where it was";
    EXPECT_FLOAT_EQ(DELTA_TIME, 0.f);
  }
}

}  // namespace
