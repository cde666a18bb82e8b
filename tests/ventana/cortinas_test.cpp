// The curtains and transitions on a real window, on a clock the test drives: the black wipe
// frame by frame and its last frame at every scale, the television's frames and its one capture
// and one click, and the theatre curtain closing and opening over the world with its sounds,
// seams and the dissolving name sign. Frames go to the artefacts folder to be looked at.
#include <SFML/Graphics/Image.hpp>
#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "interfaz/cortinas.hpp"
#include "interfaz/cortinas_calculo.hpp"
#include "motor/aplicacion.hpp"
#include "motor/audio.hpp"
#include "motor/cronometro.hpp"
#include "tests/con_paquete.hpp"
#include "ventana_comun.hpp"

namespace {

const std::filesystem::path CARPETA = std::filesystem::path(DIR_ARTEFACTOS) / "cortinas";

// Drawn over everything on every pass: it looks at the frame just drawn and then moves the
// curtains' clock on, so each pass of a loop sees one step of time.
class sonda : public dibujable {
 public:
  // The clock is held by reference, so it must outlive the probe. Being an interface element keeps
  // the probe out of the world's drawing.
  explicit sonda(reloj_cortinas_a_pasos& r, sf::Time paso) : reloj(r), paso(paso) { interfaz = true; }
  void dibuja() override {
    ++dibujos;
    // The hook runs before the clock moves, so what it records belongs to the time the frame was
    // drawn with. It may be unset, and calling an empty std::function would throw.
    if (mira) mira();
    reloj.ahora += paso;
  }
  // Counted apart from the draws: frames that draw without calling run() show that the world stood
  // still.
  void run() override { ++pasadas; }

  reloj_cortinas_a_pasos& reloj;
  sf::Time paso;
  std::function<void()> mira;
  int dibujos = 0;
  int pasadas = 0;
};

// What the window shows at an interface pixel.
sf::Color en(const sf::Image& img, int x, int y) {
  // Going through pixel_interfaz lets the tests name 320 by 200 coordinates whatever the window's
  // scale. It reads a single window pixel, not the whole scaled block.
  const sf::Vector2i p = pixel_interfaz({float(x), float(y)});
  return img.getPixel(unsigned(p.x), unsigned(p.y));
}

// How many interface columns of row y are black.
int negras_en_fila(const sf::Image& img, int y) {
  int n = 0;
  for (int x = 0; x < cortinas::ANCHO; ++x) n += en(img, x, y) == sf::Color::Black;
  return n;
}

void guarda(const sf::Image& img, const std::string& nombre) {
  std::filesystem::create_directories(CARPETA);
  img.saveToFile((CARPETA / (nombre + ".png")).string());
}

class Cortinas : public con_sonidos {
 protected:
  void SetUp() override {
    prepara_ventana();
    guion.instala();
    // Sounds are recorded by address, so veces() asks for one particular sf::Sound and not for
    // another with the same audio.
    audio::EFECTO_PRUEBA = [this](const sf::Sound& s) { oidos.push_back(&s); };
  }
  void TearDown() override {
    // The hook captures this fixture, so it is removed first, before anything else in the
    // tear-down could call it.
    audio::EFECTO_PRUEBA = nullptr;
    audio::sound_cortina_cierre.stop();
    audio::sound_cortina_apertura.stop();
    recoge_mundo();
    ESCENA.set_color(sf::Color::Black);
  }
  // A plain white screen with only the probe in the scene.
  void escena_blanca() {
    // With the layers emptied and the background white, any black in a frame comes from the wipe.
    // The probe's high layer makes it draw after the wipe and see the finished frame.
    ESCENA.capas.clear();
    ESCENA.set_color(sf::Color::White);
    ESCENA.inserta(&ojo, 30000);
  }
  int veces(const sf::Sound& s) const { return int(std::count(oidos.begin(), oidos.end(), &s)); }

  guion_eventos guion;
  reloj_cortinas_a_pasos reloj{sf::Time::Zero};  // only the probe moves it
  // At a quarter of a second per frame the one-second wipe moves 320 / 4 = 80 columns each time.
  sonda ojo{reloj, sf::seconds(0.25f)};
  std::vector<const sf::Sound*> oidos;
};

// --- The black wipe ---------------------------------------------------------------------------

TEST_F(Cortinas, La_cortina_negra_avanza_con_el_reloj_y_dibuja_su_ultimo_cuadro) {
  const struct {
    bool cerrar;
    std::vector<int> anchos;  // at t 0, 0.25, 0.5, 0.75, 1 and the pass past the end
  } casos[] = {{true, {0, 80, 160, 240, 320, 320}}, {false, {320, 240, 160, 80, 0, 0}}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.cerrar ? "covering" : "uncovering");
    escena_blanca();
    std::vector<int> anchos;
    // Overwritten on every frame, so after the run it holds the last one drawn.
    sf::Image ultimo;
    ojo.mira = [&] {
      ultimo = captura();
      anchos.push_back(negras_en_fila(ultimo, 100));
    };
    ojo.pasadas = 0;
    // Set to something other than zero so that the check for zero below proves the wipe cleared
    // it. Otherwise the time spent in the wipe could reach the world as one big step.
    DELTA_TIME = 0.5f;
    cortina::run(c.cerrar, false);
    EXPECT_EQ(anchos, c.anchos);
    int negros = 0;
    // The widths were taken from row 100 alone; this counts the whole screen, so a gap in another
    // row would show.
    for (int y = 0; y < cortinas::ALTO; ++y) negros += negras_en_fila(ultimo, y);
    EXPECT_EQ(negros, c.cerrar ? cortinas::ANCHO * cortinas::ALTO : 0) << "the last frame leaves no sliver";
    EXPECT_EQ(ojo.pasadas, 0) << "without the scene the world stands still";
    EXPECT_EQ(DELTA_TIME, 0.f);
    EXPECT_EQ(ESCENA.capas.count(cortinas::CAPA_CORTINA), 0u) << "the wipe is gone once it returns";
  }
}

TEST_F(Cortinas, Con_la_escena_el_mundo_sigue_y_una_salida_pendiente_no_la_para) {
  escena_blanca();
  LOGROS_SIN_GUARDAR = true;  // the close stays pending and the window open
  guion.pausa();
  guion.simple(sf::Event::Closed);
  std::vector<int> anchos;
  // The widths must match the undisturbed wipe, which shows that the pending exit neither shortens
  // it nor skips frames.
  ojo.mira = [&] { anchos.push_back(negras_en_fila(captura(), 100)); };
  cortina::cierro(true);
  EXPECT_TRUE(SALIDA_SOLICITADA);
  EXPECT_TRUE(WINDOW.isOpen());
  EXPECT_EQ(anchos, (std::vector<int>{0, 80, 160, 240, 320, 320})) << "it ran to its end";
  EXPECT_EQ(ojo.pasadas, int(anchos.size())) << "one pass of the world per frame";
}

TEST_F(Cortinas, La_cortina_negra_cubre_justo_toda_la_pantalla_a_cada_escala) {
  for (const unsigned escala : {1u, 2u, 3u}) {
    SCOPED_TRACE("scale " + std::to_string(escala));
    video::cambia_escala(escala);
    WINDOW.display();
    ASSERT_EQ(WINDOW.getSize(), sf::Vector2u(320 * escala, 200 * escala));
    escena_blanca();
    sf::Image ultimo;
    ojo.mira = [&] { ultimo = captura(); };
    cortina::cierro(false);
    // The loop below reads each window pixel directly. en() samples one per interface pixel, and
    // at scale 2 or 3 it could step over a thin uncovered edge.
    ASSERT_EQ(ultimo.getSize(), WINDOW.getSize());
    int blancos = 0;
    for (unsigned y = 0; y < ultimo.getSize().y; ++y)
      for (unsigned x = 0; x < ultimo.getSize().x; ++x) blancos += ultimo.getPixel(x, y) != sf::Color::Black;
    EXPECT_EQ(blancos, 0) << "every window pixel covered on the last frame";
  }
  // The window is shared with the tests that follow, so it goes back to scale 3.
  video::cambia_escala(3);
  WINDOW.display();
}

// --- The television ---------------------------------------------------------------------------

// A picture of the scene: four coloured bands, so a squeezed frame shows which rows it kept.
sf::Texture franjas() {
  sf::Image img;
  img.create(WINDOW.getSize().x, WINDOW.getSize().y);
  const sf::Color colores[] = {sf::Color::Red, sf::Color::Green, sf::Color::Blue, sf::Color::Yellow};
  // Integer division picks the band: in a window 600 high, rows 0 to 149 give 0, row 150 gives 1
  // and row 599 gives 3, so the index stays inside the four colours.
  for (unsigned y = 0; y < img.getSize().y; ++y)
    for (unsigned x = 0; x < img.getSize().x; ++x) img.setPixel(x, y, colores[4 * y / img.getSize().y]);
  sf::Texture t;
  EXPECT_TRUE(t.loadFromImage(img));
  return t;
}

TEST_F(Cortinas, Cada_fase_de_la_television_dibuja_su_imagen_su_linea_o_negro) {
  const sf::Texture t = franjas();
  // An sf::Sprite keeps only a pointer to its texture, so t has to live as long as foto is drawn.
  const sf::Sprite foto(t);
  for (const float x : {0.12f, 0.1f, 0.09f, 0.075f, 0.066f, 0.04f, 0.03f, 0.015f, 0.005f, 0.f})
    for (const bool encendiendo : {false, true}) {
      SCOPED_TRACE("phase " + std::to_string(x) + (encendiendo ? " on" : " off"));
      // dibuja_fase is called here without the transition's own loop, so the test clears the
      // window and sets the interface view for each phase.
      WINDOW.clear(sf::Color::Black);
      WINDOW.setView(VISTA_INTERFAZ);
      transicion_tv::dibuja_fase(foto, x, encendiendo);
      const sf::Image img = captura();
      // The expected layout comes from the same calculation the drawing uses. This test therefore
      // checks that the frame is painted as calculated, not that the numbers themselves are right.
      const cortinas::cuadro_tv c = cortinas::cuadro_de_fase(x, encendiendo);
      const std::vector<int> rayas = cortinas::filas_rayas(c);
      for (int y = 0; y < cortinas::ALTO; ++y) {
        const bool raya = std::find(rayas.begin(), rayas.end(), y) != rayas.end();
        // A row is picture when the frame has several rows, the row lies in their span and no
        // streak crosses it. A frame of one row is a line at row 100, and whatever is left must be
        // black.
        const bool imagen = c.filas > 1 && y >= c.arriba && y < c.arriba + c.filas && !raya;
        const bool linea = c.filas == 1 && y == 100;
        std::vector<int> columnas = {0, 160, 319};
        // The line's first and last columns are added so its ends are checked: one starting at 140
        // and 40 long would add 140 and 179.
        if (linea) columnas.insert(columnas.end(), {c.izquierda, c.izquierda + c.largo - 1});
        for (const int col : columnas) {
          const sf::Color p = en(img, col, y);
          if (imagen)
            EXPECT_NE(p, sf::Color::Black) << "picture at " << col << "," << y;
          else if (linea && col >= c.izquierda && col < c.izquierda + c.largo)
            EXPECT_EQ(p, c.color) << "line at " << col;
          else
            EXPECT_EQ(p, sf::Color::Black) << "at " << col << "," << y;
        }
      }
      // Only an unsqueezed picture keeps the bands in place: row 10 then falls in the first
      // quarter and row 190 in the last.
      if (c.filas == cortinas::ALTO) {
        EXPECT_EQ(en(img, 10, 10), sf::Color::Red) << "the whole picture, top";
        EXPECT_EQ(en(img, 10, 190), sf::Color::Yellow) << "and bottom";
      }
    }
}

TEST_F(Cortinas, La_television_captura_una_vez_y_el_encendido_hace_clic_una_vez) {
  escena_blanca();
  reloj.paso = sf::seconds(0.01f);  // the transition draws no scene: each reading moves on
  for (const bool encendiendo : {false, true}) {
    SCOPED_TRACE(encendiendo ? "on" : "off");
    // Both records are cleared for each direction, so the single draw and the click are counted
    // per transition.
    ojo.dibujos = 0;
    oidos.clear();
    EXPECT_TRUE(encendiendo ? transicion_tv::enciende() : transicion_tv::apaga());
    EXPECT_EQ(ojo.dibujos, 1) << "the scene is composed once, for the capture";
    // The click is recognised by the buffer it plays, not by the address of its sf::Sound as
    // veces() does.
    EXPECT_EQ(std::count_if(oidos.begin(), oidos.end(),
                            [](const sf::Sound* s) { return s->getBuffer() == &audio::buffer_clic_tv(); }),
              encendiendo ? 1 : 0);
    EXPECT_EQ(DELTA_TIME, 0.f);
  }
}

TEST_F(Cortinas, Con_la_salida_pedida_la_television_no_dibuja_nada) {
  escena_blanca();
  // Both flags are set by hand, so the exit is already pending on entry. Zero draws means that not
  // even the capture of the scene is made.
  LOGROS_SIN_GUARDAR = SALIDA_SOLICITADA = true;
  EXPECT_FALSE(transicion_tv::apaga());
  EXPECT_FALSE(transicion_tv::enciende());
  EXPECT_EQ(ojo.dibujos, 0);
}

// --- The theatre curtain ----------------------------------------------------------------------

class Telon : public Cortinas {
 protected:
  // The base set-up runs first. The probe is then added to the scene as it is, without
  // escena_blanca(), because these tests need the world behind the curtain.
  void SetUp() override {
    Cortinas::SetUp();
    aplicacion::creo_graficos();
    crono_juego::crono.reset();
    ojo.paso = sf::seconds(0.05f);
    ESCENA.inserta(&ojo, 30000);
  }
};

TEST_F(Telon, Cierra_en_06_s_hasta_160_con_las_costuras_juntas_en_el_centro) {
  mira(id_vista::celda_melonia, {0.f, 0.f});
  telon_jugadores telon;
  std::vector<int> anchos;
  sf::Image cerrado;
  ojo.mira = [&] {
    anchos.push_back(telon.ancho);
    // Keeps the frame in which the halves have met, for the pixel checks after the loop.
    if (telon.ancho == cortinas::ANCHO_CERRADO) cerrado = captura();
    if (anchos.size() == 6) guarda(captura(), "telon_cerrandose");
  };
  ASSERT_TRUE(telon.cierra());
  std::vector<int> esperados;
  // 0.6 s in steps of 0.05 s is 12 steps, and the frame at time 0 makes 13 widths.
  for (int i = 0; i <= 12; ++i) esperados.push_back(cortinas::ancho_telon(false, 0.05f * float(i)));
  EXPECT_EQ(anchos, esperados);
  EXPECT_EQ(anchos.back(), 160) << "the last frame is closed";
  EXPECT_EQ(veces(audio::sound_cortina_cierre), 1);
  EXPECT_TRUE(ESCENA.contiene(&telon));
  EXPECT_EQ(telon.capa, cortinas::CAPA_CORTINA);
  ASSERT_GT(cerrado.getSize().x, 0u);
  guarda(cerrado, "telon_cerrado");
  const sf::Image tela = textura_telon().copyToImage();
  // Closed, screen column x shows cloth column x + 4: 159 shows 163 and 160 shows 164, with no gap
  // or repeated column where the halves meet.
  for (int y = 0; y < cortinas::ALTO; ++y) {
    SCOPED_TRACE("row " + std::to_string(y));
    EXPECT_EQ(en(cerrado, 159, y), tela.getPixel(163, unsigned(y))) << "the left seam";
    EXPECT_EQ(en(cerrado, 160, y), tela.getPixel(164, unsigned(y))) << "the right seam";
    // On these two rows the seam is compared with the cloth only; on the others it must also be
    // black.
    if (y != 191 && y != 193) {
      EXPECT_EQ(en(cerrado, 159, y), sf::Color::Black);
      EXPECT_EQ(en(cerrado, 160, y), sf::Color::Black);
    }
    for (const int x : {0, 40, 100, 158, 161, 230, 319})
      EXPECT_EQ(en(cerrado, x, y), tela.getPixel(unsigned(x + 4), unsigned(y))) << "column " << x;
  }
}

TEST_F(Telon, Abre_con_el_bulto_los_sonidos_y_el_nombre_que_luego_se_disuelve) {
  mira(id_vista::celda_melonia, {0.f, 0.f});
  telon_jugadores telon;
  ASSERT_TRUE(telon.cierra());
  // Drops the closing sound, so the list checked after the opening holds only what abre() played.
  oidos.clear();
  const sf::IntRect nombre = cortinas::rectangulo_rotulo(1, int(texturas::nombres_jugadores.frente.getSize().x));
  const sf::Vector2f sitio = cortinas::posicion_rotulo(nombre.width);
  const sf::Image hoja = texturas::nombres_jugadores.frente.copyToImage();
  // How much of the name's row of the sheet, in percent of its opaque pixels, shows at the
  // sign's place.
  const auto parte_del_nombre = [&](const sf::Image& img) {
    int opacos = 0, iguales = 0;
    for (int i = 0; i < nombre.height; ++i)
      for (int j = 0; j < nombre.width; ++j) {
        const sf::Color h = hoja.getPixel(unsigned(nombre.left + j), unsigned(nombre.top + i));
        // Only opaque pixels are compared, since a translucent one would mix with whatever lies
        // behind and match neither colour.
        if (h.a != 255) continue;
        ++opacos;
        iguales += en(img, int(sitio.x) + j, int(sitio.y) + i) == h;
      }
    EXPECT_GT(opacos, 0) << "the sheet has the name";
    // The division rounds down, so 100 means that every opaque pixel matched: 199 of 200 gives 99.
    // The test for zero avoids dividing by it when the row is empty.
    return opacos > 0 ? 100 * iguales / opacos : 0;
  };
  std::vector<int> anchos;
  std::vector<bool> con_nombre;
  ojo.mira = [&] {
    anchos.push_back(telon.ancho);
    const sf::Image img = captura();
    con_nombre.push_back(parte_del_nombre(img) == 100);
    if (anchos.size() == 3) guarda(img, "telon_bulto_con_nombre");
    if (anchos.size() == 14) guarda(img, "telon_abriendose");
  };
  telon.abre(id_jugador::melonia);

  std::vector<int> esperados;
  // The opening lasts 1 s, so 20 steps and the frame at time 0 give 21 widths.
  for (int i = 0; i <= 20; ++i) esperados.push_back(cortinas::ancho_telon(true, 0.05f * float(i)));
  EXPECT_EQ(anchos, esperados);
  // The halves first swell 4 columns past the closed width of 160 before they part.
  EXPECT_EQ(*std::max_element(anchos.begin(), anchos.end()), 164);
  EXPECT_EQ(anchos.back(), 0) << "the last frame is open";
  EXPECT_EQ(con_nombre, std::vector<bool>(anchos.size(), true)) << "the name over the curtain all along";
  EXPECT_EQ(oidos, (std::vector<const sf::Sound*>{&audio::sound_cortina_apertura}));
  EXPECT_EQ(audio::sound_cortina_cierre.getStatus(), sf::SoundSource::Stopped) << "cut when the halves part";

  // Open, the sign stays under the messages for a moment, then dissolves and is gone.
  const auto rotulo = ESCENA.capas.find(cortinas::CAPA_ROTULO);
  ASSERT_NE(rotulo, ESCENA.capas.end());
  EXPECT_TRUE(rotulo->second->visible);
  // With a step of zero, drawing no longer moves the clock, and each stage below is drawn at
  // exactly the time set for it.
  ojo.paso = sf::Time::Zero;
  ojo.mira = nullptr;
  // The opening drew 21 frames and the probe added 0.05 s after each, so the clock now stands 1.05
  // s past the start.
  const sf::Time inicio = reloj.ahora - sf::seconds(1.05f);  // the sign started with the opening
  const struct {
    float a;
    int minimo, maximo;  // how much of the name shows
  } etapas[] = {{1.5f, 100, 100}, {1.92f, 35, 65}, {2.05f, 1, 20}, {2.1f, 0, 0}};
  sf::Image antes;
  for (const auto& e : etapas) {
    SCOPED_TRACE("at " + std::to_string(e.a) + " s");
    reloj.ahora = inicio + sf::seconds(e.a);
    ojo.mira = [&] { antes = captura(); };
    ESCENA.dibuja();
    ojo.mira = nullptr;
    const int porcentaje = parte_del_nombre(antes);
    EXPECT_GE(porcentaje, e.minimo);
    EXPECT_LE(porcentaje, e.maximo);
    if (e.a == 1.92f) guarda(antes, "rotulo_disolviendose");
  }
  // The sign's entry is still in the layers at this point; it is hidden, not removed.
  EXPECT_FALSE(rotulo->second->visible) << "gone on its own once dissolved";
}

TEST_F(Telon, Sin_preso_no_hay_rotulo_y_el_telon_abre_igual) {
  telon_jugadores telon;
  ASSERT_TRUE(telon.cierra());
  std::vector<int> anchos;
  ojo.mira = [&] { anchos.push_back(telon.ancho); };
  telon.abre(id_jugador::gato);
  // The curtain must run to its open end without a sign, so the sign's absence cannot be what
  // stops the loop.
  EXPECT_FALSE(telon.muestra_rotulo);
  EXPECT_EQ(anchos.back(), 0);
  EXPECT_EQ(ESCENA.capas.count(cortinas::CAPA_ROTULO), 0u);
}

TEST_F(Telon, Una_salida_pedida_corta_el_telon_y_calla_sus_sonidos) {
  LOGROS_SIN_GUARDAR = true;
  int pasadas = 0;
  ojo.mira = [&] {
    // The fourth frame is drawn at 0.15 s of the 0.6 s closing, so the curtain is still well short
    // of closed when the exit arrives.
    if (++pasadas == 4) guion.simple(sf::Event::Closed);
  };
  {
    // The inner block ends the curtain's life before the last check, which looks at what its
    // destruction leaves in the scene.
    telon_jugadores telon;
    EXPECT_FALSE(telon.cierra());
    EXPECT_EQ(pasadas, 4) << "the close is read on the next pass";
    EXPECT_LT(telon.ancho, 160);
    EXPECT_EQ(audio::sound_cortina_cierre.getStatus(), sf::SoundSource::Stopped);
    EXPECT_EQ(audio::sound_cortina_apertura.getStatus(), sf::SoundSource::Stopped);
    // Opening is still called with the exit pending, as a caller that ignored the failed closing
    // would do.
    telon.abre(id_jugador::melonia);
    EXPECT_EQ(ESCENA.capas.count(cortinas::CAPA_ROTULO), 0u) << "a cut opening leaves no sign";
  }
  EXPECT_EQ(ESCENA.capas.count(cortinas::CAPA_CORTINA), 0u) << "let go, the curtain leaves the scene";
}

// The picture the television squeezes is the scene as it was: whole, it is the same frame.
TEST_F(Telon, La_television_muestra_la_escena_capturada_y_la_aplasta_sobre_la_fila_100) {
  mira(id_vista::celda_melonia, {0.f, 0.f});
  sf::Texture t;
  // The capture is taken before the window is cleared, and its copy serves as the reference for
  // the unsqueezed frame.
  ASSERT_TRUE(ESCENA.captura(t));
  const sf::Image escena = t.copyToImage();
  const sf::Sprite foto(t);
  const struct {
    const char* nombre;
    float x;
    bool encendiendo;
  } fases[] = {{"tv_entera", 0.12f, false}, {"tv_abriendo_con_rayas", 0.1f, true},
               {"tv_plegandose", 0.08f, false}, {"tv_linea", 0.045f, false}, {"tv_punto", 0.03f, false}};
  for (const auto& f : fases) {
    SCOPED_TRACE(f.nombre);
    WINDOW.clear(sf::Color::Black);
    WINDOW.setView(VISTA_INTERFAZ);
    transicion_tv::dibuja_fase(foto, f.x, f.encendiendo);
    const sf::Image img = captura();
    guarda(img, f.nombre);
    // Comparing floats with == is exact here, because both sides come from the same literal.
    if (f.x == 0.12f) {
      int distintos = 0;
      for (unsigned y = 0; y < img.getSize().y; ++y)
        for (unsigned x = 0; x < img.getSize().x; ++x) distintos += img.getPixel(x, y) != escena.getPixel(x, y);
      EXPECT_EQ(distintos, 0) << "the whole picture is the captured scene";
    }
    EXPECT_EQ(en(img, 160, 100) != sf::Color::Black, true) << "row 100 always shows something";
  }
}

// Switching characters goes through the curtain: closed over the old view, opened over the
// new one with the new character's name.
TEST_F(Telon, Cambiar_a_melonia_cierra_y_abre_el_telon_sobre_su_celda_con_su_nombre) {
  // The starting character is checked because the frame counts and the first view expected below
  // depend on a real change from this one.
  ASSERT_EQ(jugadores::activo, id_jugador::einstein);
  std::vector<id_vista> vistas_vistas;
  int con_telon = 0;
  ojo.mira = [&] {
    if (!ESCENA.capas.contains(cortinas::CAPA_CORTINA)) return;
    ++con_telon;
    // A view is noted only when it differs from the last one noted. Two entries therefore mean
    // that the view changed once while the curtain was in the scene.
    if (vistas_vistas.empty() || vistas_vistas.back() != vistas::actual) vistas_vistas.push_back(vistas::actual);
    // The closing takes 13 frames, so the sixteenth is the third of the opening, at 0.1 s.
    if (con_telon == 16) guarda(captura(), "cambio_a_melonia");
  };
  jugadores::cambio_jugador(id_jugador::melonia);
  EXPECT_EQ(jugadores::activo, id_jugador::melonia);
  EXPECT_EQ(vistas_vistas, (std::vector<id_vista>{id_vista::exterior, id_vista::celda_melonia}));
  EXPECT_EQ(con_telon, 13 + 21) << "every frame of the closing and of the opening";
  EXPECT_EQ(veces(audio::sound_cortina_cierre), 1);
  EXPECT_EQ(veces(audio::sound_cortina_apertura), 1);
  EXPECT_EQ(ESCENA.capas.count(cortinas::CAPA_CORTINA), 0u);
  // The sign outlasts the curtain: changing character returns when the halves are open, before the
  // name has dissolved.
  EXPECT_EQ(ESCENA.capas.count(cortinas::CAPA_ROTULO), 1u);
  guarda(captura(), "melonia_en_su_celda");
}

}  // namespace
