// The title and the credits on a real window over the meadow, with the UFO in the sky: the
// whole building on injected time steps, a cut in its middle, the empty title, the credits'
// fade, the mail link's hit test from the events' own points, the link in the shared wait and
// in the option menu's window. The frames along the way are kept as artefacts.
#include <SFML/Graphics/Texture.hpp>
#include <filesystem>
#include <functional>
#include <set>
#include <string>

#include "ajustes.hpp"
#include "motor/audio.hpp"
#include "motor/espera.hpp"
#include "secuencias/animacion.hpp"
#include "secuencias/titulo.hpp"
#include "tests/con_paquete.hpp"
#include "tests/programa_falso.hpp"
#include "ventana_comun.hpp"

namespace {

namespace tit = animacion::titulo;
using audio::id_sonido;
using T = sf::Event;

// The two literals join at compile time, so DIR_ARTEFACTOS must be a string literal macro. SetUp
// creates the folder before any test writes to it.
const std::string CARPETA = DIR_ARTEFACTOS "/titulo";

// Drawn last on every pass, so it sees each frame as it is shown.
struct testigo : dibujable {
  // Empty by default. Tests set it to look at a frame or count it, and setting it to nullptr turns
  // the observer off again.
  std::function<void()> al_dibujar;
  testigo() { interfaz = true; }
  void dibuja() override {
    // Calling an empty std::function throws, hence the check: most of the fixture's draws happen
    // with no callback set.
    if (al_dibujar) al_dibujar();
  }
  void run() override {}
};

// How many passes a run of `segundos` takes on steps of `paso`, each capped as the game caps it.
int pasadas_para(float segundos, float paso) {
  int n = 0;
  for (float t = 0.f; t < segundos; ++n) t += std::min(paso, tit::PASO_MAXIMO);
  return n;
}

// True only while playing: a paused sound counts as silent, just like a stopped one.
bool suena(id_sonido id) { return audio::sonido(id).getStatus() == sf::SoundSource::Playing; }

// Fixture that puts the UFO and the observer in the scene, replaces the clock with fixed steps and
// feeds the window from a scripted event queue. Tests steer it through `paso`, `cierra_en`,
// `guion` and `mira.al_dibujar`, which are all read while the code under test runs.
class TituloVentana : public con_sonidos {
 protected:
  // The window and the background are set up once for the whole suite; SetUp then prepares the
  // state again before each test.
  static void SetUpTestSuite() {
    con_sonidos::SetUpTestSuite();
    abre_ventana();
    ESCENA.set_fondo("fondo.png");
  }
  static void TearDownTestSuite() {
    ESCENA.fondo_cargado = false;
    con_sonidos::TearDownTestSuite();
  }
  void SetUp() override {
    prepara_ventana();
    std::filesystem::create_directories(CARPETA);
    LOGROS_SIN_GUARDAR = true;  // a close stays pending and the window open
    vistas::creo();
    vistas::cambio_vista(id_vista::inicio);
    vistas::centra_vista();
    ovni.set_origen_pie();
    ovni.set_posicion(1673.f, 48.f);
    ESCENA.inserta(&ovni, tit::CAPA);
    animacion::platillo_inicio = &ovni;
    ESCENA.inserta(&mira, 30000);
    guion.instala();
    pasadas = 0;
    // The injected clock. Each request for a step counts as one pass, and on pass `cierra_en` a
    // close event is queued before the step is returned. It reads `paso` and `cierra_en` through
    // `this`, so a test can change them after SetUp, and TearDown must drop it before the fixture
    // dies.
    tit::PASO_PRUEBA = [this] {
      ++pasadas;
      if (pasadas == cierra_en) guion.simple(T::Closed);
      return paso;
    };
  }
  void TearDown() override {
    // Walks the addresses of the two globals, so that the pointers themselves can be nulled for
    // the next test. Each object leaves the scene before it is deleted, otherwise the scene would
    // keep a dangling pointer.
    for (dibujable** d : {&animacion::titulo_inicio, &animacion::creditos_inicio}) {
      ESCENA.elimina(*d);
      delete *d;
      *d = nullptr;
    }
    animacion::platillo_inicio = nullptr;
    animacion::clic_correo_pulsado = false;
    animacion::CLIC_CORREO = nullptr;
    tit::PASO_PRUEBA = nullptr;
    recoge_mundo();
  }
  // Dereferences without a check, so it may be used only once muestra_titulo has created the
  // title; tests that are not sure of it assert the pointer first. The same goes for creditos().
  proyeccion_titulo& titulo() { return *dynamic_cast<proyeccion_titulo*>(animacion::titulo_inicio); }
  sprite_plus& creditos() { return *dynamic_cast<sprite_plus*>(animacion::creditos_inicio); }
  // Reduces the scene to the set of its objects, without their layers, so two snapshots tell what
  // was added or removed but not a change of layer.
  std::set<dibujable*> escena_ahora() const {
    std::set<dibujable*> s;
    for (const auto& [capa, d] : ESCENA.capas) s.insert(d);
    return s;
  }
  static void guarda(const sf::Image& foto, const std::string& nombre) {
    EXPECT_TRUE(foto.saveToFile(CARPETA + "/" + nombre + ".png"));
  }
  // The window pixel over a point of the credits picture.
  sf::Vector2i pixel_de(const sprite_plus& c, sf::Vector2f en_imagen) const {
    // Goes from picture pixels through the sprite's own transform to interface coordinates, and
    // from there to window pixels, so it holds at any window scale.
    return WINDOW.mapCoordsToPixel(c.sprite.getTransform().transformPoint(en_imagen), VISTA_INTERFAZ);
  }
  // Queues a press and, unless `suelta` is false, a release at the same pixel. Without the
  // release, a test can queue its own at another point or put an event in between.
  void clic(sf::Vector2i pixel, bool suelta = true) {
    sf::Event e{};
    e.type = T::MouseButtonPressed;
    e.mouseButton = {sf::Mouse::Left, pixel.x, pixel.y};
    guion.cola.emplace_back(e);
    if (!suelta) return;
    e.type = T::MouseButtonReleased;
    guion.cola.emplace_back(e);
  }

  sprite_plus ovni{texturas::ovni};
  testigo mira;
  guion_eventos guion;
  int pasadas = 0;
  // The count starts at zero and only rises, so -1 never matches and no close is sent.
  int cierra_en = -1;
  // Seconds handed out on each pass, before the game's cap is applied.
  float paso = 0.02f;
};

TEST_F(TituloVentana, Se_construye_entero_y_queda_con_sus_colores) {
  const int mitad_pluma = 25, final_pluma = 38;  // 0.5 s and 0.76 s on 0.02 s steps
  // Runs inside muestra_titulo, while the title is half built; these checks could not be made
  // after the call returns.
  mira.al_dibujar = [&] {
    if (pasadas == mitad_pluma || pasadas == final_pluma) {
      guarda(captura(), "construyendo_" + std::to_string(pasadas));
      EXPECT_TRUE(titulo().get_proyectando()) << "pass " << pasadas;
      EXPECT_NEAR(audio::sonido(id_sonido::haz_construccion_titulo).getVolume(), 36.f, 0.01f)
          << "the beam at full loudness in the pen's middle";
      const float tono = audio::sonido(id_sonido::haz_construccion_titulo).getPitch();
      EXPECT_GE(tono, 0.84f);
      EXPECT_LE(tono, 1.18f);
    }
  };
  // The scene before the call. Whatever the building adds for its own use must be gone afterwards,
  // so the two sets match once the title is taken out.
  const auto antes = escena_ahora();
  EXPECT_TRUE(animacion::muestra_titulo());
  EXPECT_EQ(pasadas, pasadas_para(tit::FIN_CONSTRUCCION, paso));
  ASSERT_NE(animacion::titulo_inicio, nullptr);
  EXPECT_TRUE(titulo().get_terminado());
  EXPECT_FALSE(titulo().get_proyectando());
  auto despues = escena_ahora();
  despues.erase(animacion::titulo_inicio);
  EXPECT_EQ(despues, antes) << "only the title stays";
  EXPECT_EQ(ESCENA.capas.find(tit::CAPA)->first, tit::CAPA);
  EXPECT_EQ(DELTA_TIME, 0.f);
  EXPECT_FALSE(suena(id_sonido::haz_construccion_titulo));
  EXPECT_FALSE(suena(id_sonido::pulso_salida_titulo));
  EXPECT_FALSE(titulo().get_ladrillos().empty());

  // The first draw once built shows every brick in its own colours, bar the glint's band.
  mira.al_dibujar = nullptr;
  // The canvas is compared with the texture pixel by pixel, so this draw has to come first to
  // bring it to its finished state.
  ESCENA.dibuja();
  const sf::Image imagen = texturas::titulo.frente.copyToImage();
  const sf::Image& lienzo = titulo().get_lienzo();
  ASSERT_EQ(lienzo.getSize(), imagen.getSize());
  for (unsigned y = 0; y < imagen.getSize().y; ++y)
    for (unsigned x = 0; x < imagen.getSize().x; ++x) {
      const sf::Color c = imagen.getPixel(x, y), l = lienzo.getPixel(x, y);
      // The glint may replace a colour with white or light cyan, but only where the picture is not
      // transparent and has some green. An opaque pixel with green at 0, such as pure black, must
      // therefore match exactly.
      const bool brillo = c.a > 0 && c.g > 0 && (l == tit::BLANCO || l == tit::CIAN_CLARO);
      // ASSERT stops at the first wrong pixel instead of reporting thousands.
      ASSERT_TRUE(l == c || brillo) << x << "," << y << ": " << testing::PrintToString(l) << " for "
                                    << testing::PrintToString(c);
    }
}

TEST_F(TituloVentana, Un_corte_a_media_construccion_lo_deja_todo_como_estaba) {
  // Twenty steps of 0.02 s put the close at 0.4 s, with the building still under way.
  cierra_en = 20;
  const auto antes = escena_ahora();
  // Camera and UFO positions are kept to prove that a cut puts both back where they were.
  const sf::Vector2f camara = VISTA_JUEGO.getCenter(), ovni_en = ovni.get_posicion();
  EXPECT_FALSE(animacion::muestra_titulo());
  EXPECT_TRUE(SALIDA_SOLICITADA);
  // The close is queued while step 20 is being handed out, so an equal count means that the same
  // pass saw it and no further step was asked for.
  EXPECT_EQ(pasadas, cierra_en);
  ASSERT_NE(animacion::titulo_inicio, nullptr) << "the introduction's clean-up removes it";
  EXPECT_FALSE(titulo().get_terminado());
  auto despues = escena_ahora();
  despues.erase(animacion::titulo_inicio);
  EXPECT_EQ(despues, antes);
  EXPECT_EQ(DELTA_TIME, 0.f);
  EXPECT_FALSE(suena(id_sonido::haz_construccion_titulo));
  EXPECT_FALSE(suena(id_sonido::pulso_salida_titulo));
  EXPECT_EQ(VISTA_JUEGO.getCenter(), camara);
  EXPECT_EQ(ovni.get_posicion(), ovni_en);
  EXPECT_EQ(vistas::actual, id_vista::inicio);
}

TEST_F(TituloVentana, Con_la_salida_pedida_no_muestra_nada) {
  SALIDA_SOLICITADA = true;
  EXPECT_FALSE(animacion::muestra_titulo());
  // Zero passes: with an exit pending, both functions return before asking for their first step.
  EXPECT_EQ(pasadas, 0);
  EXPECT_FALSE(animacion::muestra_creditos());
  EXPECT_EQ(pasadas, 0);
  EXPECT_EQ(DELTA_TIME, 0.f);
}

TEST_F(TituloVentana, Un_titulo_sin_pixeles_opacos_se_construye_sin_rayo_ni_pluma) {
  sf::Texture vacia;
  ASSERT_TRUE(vacia.create(240, 136));
  sf::Image transparente;
  transparente.create(240, 136, sf::Color::Transparent);
  // A newly created texture has undefined contents, so the transparent pixels are uploaded
  // explicitly.
  vacia.update(transparente);
  // The sprite only points to the texture, so `vacia` has to outlive it.
  sf::Sprite s(vacia);
  s.setPosition(40.f, 40.f);
  proyeccion_titulo p(s, {160.f, 0.f});
  EXPECT_TRUE(p.get_ladrillos().empty());
  WINDOW.setView(VISTA_INTERFAZ);
  // Drives the projection by hand, without muestra_titulo's loop. With no bricks, every frame must
  // stay as black as the clear left it; one pixel in nine is sampled.
  for (float t = 0.f; t < tit::FIN_CONSTRUCCION; t += 0.05f) {
    p.actualiza(t);
    WINDOW.clear(sf::Color::Black);
    p.dibuja();
    const sf::Image foto = captura();
    for (unsigned y = 0; y < foto.getSize().y; y += 3)
      for (unsigned x = 0; x < foto.getSize().x; x += 3)
        ASSERT_EQ(foto.getPixel(x, y), sf::Color::Black) << "at " << t << " s, " << x << "," << y;
  }
  // The loop stops short of FIN_CONSTRUCCION, so the end is set explicitly before the finished
  // state is checked.
  p.termina_construccion();
  EXPECT_TRUE(p.get_terminado());
  p.dibuja();
  // The middle of the 240 by 136 canvas is still transparent.
  EXPECT_EQ(p.get_lienzo().getPixel(120, 68).a, 0);
}

TEST_F(TituloVentana, Los_creditos_aparecen_abajo_en_un_segundo) {
  ASSERT_TRUE(animacion::muestra_titulo());
  // Discards the passes spent on the title.
  pasadas = 0;
  paso = 0.1f;  // capped at 0.05 s
  std::vector<int> alfas;
  // Records the alpha actually drawn on each pass, after that pass's step was applied.
  mira.al_dibujar = [&] { alfas.push_back(creditos().sprite.getColor().a); };
  EXPECT_TRUE(animacion::muestra_creditos());
  const int n = pasadas_para(tit::FUNDIDO_CREDITOS, paso);
  // Must be an ASSERT, since the loop below indexes `alfas` up to `n`.
  ASSERT_EQ(int(alfas.size()), n);
  float t = 0.f;
  for (int i = 0; i < n; ++i) {
    t += tit::PASO_MAXIMO;
    // The first frame already shows one step of progress, 0.05 s, not alpha 0. The min keeps the
    // last step from going past full opacity when the sum overshoots.
    EXPECT_EQ(alfas[std::size_t(i)], tit::alfa_fundido(0, 255, std::min(1.f, t / tit::FUNDIDO_CREDITOS))) << i;
  }
  EXPECT_EQ(creditos().sprite.getColor(), sf::Color::White);
  // Centred on x 160 with the lower edge at y 200, in interface coordinates.
  const sf::FloatRect caja = creditos().sprite.getGlobalBounds();
  EXPECT_FLOAT_EQ(caja.left + caja.width / 2.f, 160.f);
  EXPECT_FLOAT_EQ(caja.top + caja.height, 200.f);
  EXPECT_TRUE(creditos().interfaz);
  mira.al_dibujar = nullptr;
  ESCENA.dibuja();
  sf::Texture t_foto;
  ASSERT_TRUE(ESCENA.captura(t_foto));
  guarda(t_foto.copyToImage(), "titulo_y_creditos");
}

TEST_F(TituloVentana, Un_corte_a_medio_fundido_devuelve_falso) {
  // Eight steps of 0.02 s make 0.16 s of a one second fade, so the alpha must lie strictly between
  // its ends.
  cierra_en = 8;
  EXPECT_FALSE(animacion::muestra_creditos());
  ASSERT_NE(animacion::creditos_inicio, nullptr);
  const int alfa = creditos().sprite.getColor().a;
  EXPECT_GT(alfa, 0);
  EXPECT_LT(alfa, 255);
  EXPECT_EQ(DELTA_TIME, 0.f);
  sprite_plus suelto(texturas::creditos);
  // The close left an exit pending, which could by itself explain a false result. With it cleared,
  // the refusals below come from the null sprite and from the durations that are not positive.
  SALIDA_SOLICITADA = false;
  EXPECT_FALSE(animacion::fundido_sprite_inicio(nullptr, 0, 255, 1.f));
  EXPECT_FALSE(animacion::fundido_sprite_inicio(&suelto, 0, 255, 0.f));
  EXPECT_FALSE(animacion::fundido_sprite_inicio(&suelto, 0, 255, -1.f));
}

TEST_F(TituloVentana, El_enlace_se_prueba_en_el_punto_del_evento) {
  paso = 1.f;
  ASSERT_TRUE(animacion::muestra_creditos());
  const sprite_plus& c = creditos();
  // Points are in picture pixels, and the .5 aims at a pixel's centre, so rounding to a whole
  // window pixel does not push them over an edge.
  const struct {
    const char* nombre;
    sf::Vector2f en_imagen;
    bool toca;
  } casos[] = {
      {"on the first line", {12.5f, 5.5f}, true},         {"at the first line's far end", {138.5f, 10.5f}, true},
      {"left of the first line", {5.5f, 5.5f}, false},    {"right of the first line", {145.5f, 5.5f}, false},
      {"on the address", {75.5f, 16.5f}, true},           {"at the band's left edge", {0.5f, 12.5f}, true},
      {"under the band", {75.5f, 22.5f}, false},          {"above the first line", {40.5f, 1.5f}, false},
  };
  // The pointer itself stands elsewhere: only the event's point counts.
  raton::POSICION_PRUEBA = pixel_de(c, {12.5f, 5.5f});
  for (const auto& k : casos) {
    SCOPED_TRACE(k.nombre);
    sf::Event e{};
    e.type = T::MouseButtonPressed;
    const sf::Vector2i p = pixel_de(c, k.en_imagen);
    e.mouseButton = {sf::Mouse::Left, p.x, p.y};
    // Starts false for each case, so a press off the link must leave it untouched and one on the
    // link must set it.
    bool pulsado = false;
    EXPECT_EQ(animacion::procesa_clic_correo(e, &c, pulsado), k.toca);
    EXPECT_EQ(pulsado, k.toca);
  }
  sf::Event en_enlace{};
  en_enlace.type = T::MouseButtonPressed;
  const sf::Vector2i p = pixel_de(c, {12.5f, 5.5f});
  en_enlace.mouseButton = {sf::Mouse::Left, p.x, p.y};
  bool pulsado = false;
  EXPECT_FALSE(animacion::procesa_clic_correo(en_enlace, nullptr, pulsado)) << "no credits";
  // `c` refers to this same sprite, so the new alpha is what the hit test sees.
  creditos().set_color({255, 255, 255, 0});
  EXPECT_FALSE(animacion::procesa_clic_correo(en_enlace, &c, pulsado)) << "credits not seen yet";
  // Alpha 1 is enough to count as seen. It is raised before the exit case so that only the pending
  // exit can be the cause of that refusal.
  creditos().set_color({255, 255, 255, 1});
  SALIDA_SOLICITADA = true;
  EXPECT_FALSE(animacion::procesa_clic_correo(en_enlace, &c, pulsado)) << "an exit pending";
  SALIDA_SOLICITADA = false;
  // The same event is accepted once nothing stands in the way, which shows that the point was good
  // in the three refusals above.
  EXPECT_TRUE(animacion::procesa_clic_correo(en_enlace, &c, pulsado));
}

TEST_F(TituloVentana, En_la_espera_el_enlace_abre_el_correo_y_no_la_termina) {
  programa_falso xdg_open;
  paso = 1.f;
  ASSERT_TRUE(animacion::muestra_creditos());
  // Connects the link to the shared wait; TearDown takes it out again.
  animacion::CLIC_CORREO = animacion::clic_correo_inicio;
  const sf::Vector2i enlace = pixel_de(creditos(), {75.5f, 16.5f});
  // Thirty picture pixels above the top edge, so off the link.
  const sf::Vector2i fuera = pixel_de(creditos(), {75.5f, -30.f});
  guion.pausa();  // what comes before the credits' wait is not counted
  clic(enlace);   // opens the mail
  guion.pausa();
  clic(enlace, false);  // pressed on the link, released off it: nothing
  sf::Event e{};
  e.type = T::MouseButtonReleased;
  e.mouseButton = {sf::Mouse::Left, fuera.x, fuera.y};
  guion.cola.emplace_back(e);
  guion.pausa();
  guion.tecla(T::KeyPressed, sf::Keyboard::A);
  guion.tecla(T::KeyReleased, sf::Keyboard::A);
  guion.simple(T::Closed);  // only reached if the key did not end the wait
  animacion::espera_tecla_o_clic(sf::Time::Zero);
  EXPECT_FALSE(SALIDA_SOLICITADA) << "the key ended the wait, not the link's clicks";
  const auto argumentos = xdg_open.llamada();
  // Asserted before `at(0)`, which needs a recorded call.
  ASSERT_TRUE(argumentos);
  EXPECT_EQ(argumentos->at(0), std::string("mailto:") + ajustes::CORREO_DESARROLLADOR + "?subject=brol587");
  // Exactly one call: the full click opened the mail, and the press released elsewhere did not.
  EXPECT_EQ(xdg_open.llamadas(), 1);
  EXPECT_FALSE(animacion::clic_correo_pulsado);
}

TEST_F(TituloVentana, La_ventana_de_creditos_del_menu) {
  programa_falso xdg_open;
  animacion::platillo_inicio = nullptr;
  // The menu's credits stand centred on the screen: the picture's top-left corner is there.
  const sf::Vector2u tam = texturas::creditos.frente.getSize();
  const sf::Vector2f esquina(160.f - float(tam.x) / 2.f, 100.f - float(tam.y) / 2.f);
  // The menu makes its own credits inside the call, so there is no sprite yet for pixel_de to use;
  // the point is worked out from the expected corner.
  const auto pixel = [&](sf::Vector2f en_imagen) {
    return WINDOW.mapCoordsToPixel(esquina + en_imagen, VISTA_INTERFAZ);
  };
  const auto antes = escena_ahora();
  // Counts draws, and saves only the first as an artefact.
  mira.al_dibujar = [&] {
    if (pasadas++ == 0) guarda(captura(), "creditos_menu");
  };
  // A click on the link opens the mail and leaves the window; a lost focus between a press and
  // its release keeps it; then a click off the link closes it.
  clic(pixel({12.5f, 5.5f}));
  guion.pausa();
  clic(pixel({-20.f, 5.5f}), false);
  // Makes the window forget the press, so the release queued next completes no click and must not
  // close it.
  guion.simple(T::LostFocus);
  sf::Event suelta{};
  suelta.type = T::MouseButtonReleased;
  suelta.mouseButton = {sf::Mouse::Left, pixel({-20.f, 5.5f}).x, pixel({-20.f, 5.5f}).y};
  guion.cola.emplace_back(suelta);
  guion.pausa();
  clic(pixel({-20.f, 5.5f}));
  // A sentinel: if the last click failed to close the window, this ends the call and the exit flag
  // below gives it away.
  guion.simple(T::Closed);  // only reached if the click did not close it
  animacion::muestra_creditos_menu();
  EXPECT_FALSE(SALIDA_SOLICITADA) << "the click off the link closed the window";
  EXPECT_GE(pasadas, 2) << "the window stayed open after the link's click";
  EXPECT_EQ(escena_ahora(), antes) << "the overlay and the credits are gone";
  ASSERT_TRUE(xdg_open.llamada());
  EXPECT_EQ(xdg_open.llamadas(), 1);
  // The click that closed the window must not remain set for whatever reads the button next.
  EXPECT_FALSE(CLIC_IZDO);
}

}  // namespace
