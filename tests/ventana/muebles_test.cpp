// The furniture sequences on a real window with the generated pictures: the door swinging both
// ways over its contents and cut to the gap, einstein storing an item on a cupboard shelf, the
// jar's lid and the sardine can; each one cut in the middle, and called with an exit pending.
#include <SFML/Graphics/Image.hpp>
#include <SFML/Graphics/Texture.hpp>
#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "tests/con_paquete.hpp"
#include "motor/audio.hpp"
#include "motor/sprite.hpp"
#include "motor/texturas.hpp"
#include "motor/vistas.hpp"
#include "mundo/articulos.hpp"
#include "mundo/jugadores.hpp"
#include "secuencias/animacion.hpp"
#include "secuencias/entregas.hpp"
#include "secuencias/muebles.hpp"
#include "secuencia_comun.hpp"
#include "ventana_comun.hpp"

namespace {

using namespace animacion::muebles;

// A picture of one colour, as a content of the furniture.
struct pieza_de_color {
  // Declared before the sprite because members are built in this order: the sprite's initialiser
  // paints this sheet and then uses it.
  struct_textura hoja;
  sprite_plus sprite;
  static const struct_textura& pinta(struct_textura& t, sf::Color c) {
    sf::Image img;
    img.create(8, 8, c);
    t.frente.loadFromImage(img);
    // The frame is as large as the whole picture, so the sheet holds a single frame of plain
    // colour.
    t.ancho_cuadro = t.alto_cuadro = 8.f;
    return t;
  }
  pieza_de_color(sf::Color c, sf::Vector2f p) : sprite(pinta(hoja, c)) {
    sprite.set_origen_0();
    sprite.set_posicion(p);
  }
};

// Two colours that are easy to tell apart, compared exactly, so one pixel tells which of the two
// contents shows there.
const sf::Color MAGENTA(255, 0, 255), NARANJA(255, 128, 0);
// The door's position in the world; the contents and the gaps below are measured from it.
const sf::Vector2f NEVERA{221.f, 55.f};
// The gap for each swing frame, as first column and end column (not included) from the door's left
// edge. The index is the frame minus PRIMER_CUADRO_GIRO, so a new swing frame needs its own entry
// here.
const std::array<sf::Vector2<int>, 4> HUECOS{{{0, 9}, {0, 17}, {0, 26}, {0, 35}}};

// The harness for every sequence below. A sequence runs its own loop until it ends, so the tests
// watch it from two hooks: mira_pasada, drawn in the scene, calls en_cada_pasada, and the event
// source asks cierra_si whether to deliver a close. A test calls antes() once its own drawables
// are in place, then the sequence, then escena_como_antes().
class MueblesVentana : public con_sonidos {
 protected:
  static void SetUpTestSuite() {
    con_sonidos::SetUpTestSuite();
    ESCENA.set_fondo("fondo.png");
  }
  static void TearDownTestSuite() {
    // ESCENA outlives the suite, so the flag is dropped here instead of staying set for whatever
    // runs next in the same process.
    ESCENA.fondo_cargado = false;
    con_sonidos::TearDownTestSuite();
  }
  void SetUp() override {
    prepara_ventana();
    LOGROS_SIN_GUARDAR = true;  // a close stays pending and the window open
    INICIALIZA_CAMINO();
    vistas::creo();
    articulos::creo();  // before the characters: the cat keeps the can
    jugadores::creo();
    mira(id_vista::cocina, {160, 100});
    // Tests that loop over cases call TearDown and SetUp again on the same object. Member
    // initialisers do not run a second time, so this state is reset by hand, and a test must set
    // its hooks after SetUp, never before.
    pasadas = 0;
    cerrado = false;
    cierra_si = nullptr;
    en_cada_pasada = nullptr;
    sonidos.clear();
    // Sounds are noted by address, which is how veces() later recognises them.
    audio::EFECTO_PRUEBA = [this](const sf::Sound& s) { sonidos.push_back(&s); };
    // Layers run in ascending order, so at 20000 the witness comes after the door, its contents
    // and the sequence's drawables, and a capture taken from it already has them.
    ESCENA.inserta(&mira_pasada, 20000);
    mira_pasada.veces = 0;
    // The hook is looked up at each drawing, not copied here, so a test can assign en_cada_pasada
    // after SetUp, or leave it empty.
    mira_pasada.al_dibujar = [this] {
      if (en_cada_pasada) en_cada_pasada();
    };
    eventos::FUENTE_PRUEBA = [this](sf::Event& e) { return pasada(e); };
  }
  void TearDown() override {
    // The hook captures this fixture, so it must not outlive it.
    audio::EFECTO_PRUEBA = nullptr;
    recoge_mundo();
  }

  // Stands in for the window's event queue: true hands over the event in e, false says there is
  // none. It delivers at most one Closed, when cierra_si first holds, and nothing from then on.
  bool pasada(sf::Event& e) {
    if (cerrado) return false;
    ++pasadas;
    if (cierra_si && cierra_si()) {
      cerrado = true;
      // The drawings so far. If the sequence stops at once, mira_pasada.veces still has this value
      // when the call returns.
      veces_al_cerrar = mira_pasada.veces;
      e = sf::Event{};
      e.type = sf::Event::Closed;
      return true;
    }
    return false;
  }
  // Notes what is in the scene. propio() takes anything outside this set for the sequence's own,
  // and escena_como_antes() compares against it, so call it after the test's last insertion and
  // just before the sequence.
  void antes() { en_escena = escena_ahora(); }
  // The sequence's own drawable of that kind, and its layer; null while there is none.
  template <class T>
  T* propio(int* capa = nullptr) const {
    for (const auto& [c, d] : ESCENA.capas)
      if (auto* t = dynamic_cast<T*>(d); t != nullptr && !en_escena.contains(d)) {
        // Written only when something is found, so the caller's variable still holds the last
        // layer seen after the sequence has removed its drawable.
        if (capa != nullptr) *capa = c;
        return t;
      }
    return nullptr;
  }
  void retrata(const std::string& nombre) {
    const sf::Image img = captura();
    EXPECT_TRUE(img.saveToFile(DIR_ARTEFACTOS "/" + nombre + ".png"));
  }
  // The colour the window shows at a world point, as drawn so far in this pass.
  static sf::Color color_en(const sf::Image& img, sf::Vector2f mundo) {
    // Half a unit in from the corner aims at the middle of the world pixel, away from the border
    // with its neighbour.
    const sf::Vector2i p = pixel_juego(mundo + sf::Vector2f(.5f, .5f));
    return img.getPixel(unsigned(p.x), unsigned(p.y));
  }
  // Where the scene is as before, and no time has gone by for the main loop.
  void escena_como_antes() {
    // Equality of the sets works both ways: nothing of the sequence is left behind, and nothing
    // that was there has been lost.
    EXPECT_EQ(escena_ahora(), en_escena);
    // Several tests put 0.5 in DELTA_TIME before the call, so there a zero can only come from the
    // sequence.
    EXPECT_FLOAT_EQ(DELTA_TIME, 0.f);
  }
  int veces(const sf::Sound& s) const { return int(std::count(sonidos.begin(), sonidos.end(), &s)); }

  testigo mira_pasada;
  std::set<dibujable*> en_escena;
  // veces_al_cerrar starts at -1, a value no count of drawings can have.
  int pasadas = 0, veces_al_cerrar = -1;
  bool cerrado = false;
  // Empty means the sequence is never cut.
  std::function<bool()> cierra_si;
  std::function<void()> en_cada_pasada;
  std::vector<const sf::Sound*> sonidos;
};

// --- The door swing ------------------------------------------------------------------------------

class GiroPuerta : public MueblesVentana {
 protected:
  void SetUp() override {
    MueblesVentana::SetUp();
    puerta.set_origen_0();
    puerta.set_posicion(NEVERA);
    ESCENA.inserta(&puerta, CAPA);
    // One content near the hinge side, one further in; only the first is visible.
    ESCENA.inserta(&a_la_vista.sprite, CAPA + 1);
    ESCENA.inserta(&oculta.sprite, CAPA + 1);
    oculta.sprite.visible = false;
    // Taken after the three insertions, so the door and its contents count as part of the scene
    // and not as the sequence's own.
    antes();
  }
  // A pass: the door's frame, and every column of each content shown exactly when it falls
  // inside the frame's gap and that content is drawn at all (the hidden one only when opening).
  void mira_el_hueco(bool se_ve_la_oculta) {
    const int f = puerta.get_frame_actual();
    // A frame lasting several passes is noted once, so the list gives the order of the frames
    // whatever their duration.
    if (cuadros.empty() || cuadros.back() != f) cuadros.push_back(f);
    // Once false it stays false: a single pass with either content visible is enough to fail the
    // test.
    contenido_oculto = contenido_oculto && !a_la_vista.sprite.visible && !oculta.sprite.visible;
    // Frames below this one are the door at rest, which have no entry in HUECOS.
    if (f < PRIMER_CUADRO_GIRO) return;
    const sf::Vector2<int> h = HUECOS[std::size_t(f - PRIMER_CUADRO_GIRO)];
    const sf::Image img = captura();
    for (pieza_de_color* p : {&a_la_vista, &oculta}) {
      const bool dibujada = p == &a_la_vista || se_ve_la_oculta;
      const sf::Color c = p == &a_la_vista ? MAGENTA : NARANJA;
      for (int x = 0; x < 8; ++x) {
        const float mundo = p->sprite.get_x() + float(x);
        // A column counts only if it fits whole. The visible piece covers 226 to 233: with the gap
        // {0, 9} the edge is 221 + 9 = 230, so columns 226 to 229 show and the other four do not.
        // The hidden piece starts at 241, so it first appears with {0, 26}, whose edge is 247.
        const bool en_hueco = mundo >= NEVERA.x + float(h.x) && mundo + 1.f <= NEVERA.x + float(h.y);
        columnas_vistas += color_en(img, {mundo, p->sprite.get_y() + 4.f}) == c;
        EXPECT_EQ(color_en(img, {mundo, p->sprite.get_y() + 4.f}) == c, dibujada && en_hueco)
            << "frame " << f << ", column " << x << (p == &a_la_vista ? " of the visible one" : " of the hidden one");
      }
    }
  }

  static constexpr int CAPA = 132;
  sprite_plus puerta{texturas::nevera};
  pieza_de_color a_la_vista{MAGENTA, NEVERA + sf::Vector2f(5, 20)};
  pieza_de_color oculta{NARANJA, NEVERA + sf::Vector2f(20, 40)};
  std::vector<int> cuadros;
  bool contenido_oculto = true;
  int columnas_vistas = 0;
};

TEST_F(GiroPuerta, Abriendo_y_cerrando_pasa_por_sus_cuadros_y_solo_deja_ver_lo_que_cae_en_el_hueco) {
  const struct {
    const char* sentido;
    bool abre;
    unsigned antes;
    std::vector<int> cuadros;
    bool se_ve_la_oculta;
  } casos[] = {
      {"abre", true, CUADRO_CERRADO, {0, 2, 3, 4, 5}, true},
      {"cierra", false, CUADRO_ABIERTO, {1, 5, 4, 3, 2}, false},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.sentido);
    puerta.set_frame_inicial(c.antes);
    // Seeded with the resting frame, which is why the expected lists begin with 0 or 1 even if no
    // pass shows the door at rest.
    cuadros = {int(c.antes)};
    contenido_oculto = true;
    columnas_vistas = 0;
    sonidos.clear();
    en_cada_pasada = [&] { mira_el_hueco(c.se_ve_la_oculta); };
    std::vector<sprite_plus*> dentro{&a_la_vista.sprite, &oculta.sprite};
    DELTA_TIME = 0.5f;

    EXPECT_TRUE(animacion::giro_puerta_mueble(puerta, CAPA, dentro, HUECOS, c.abre));

    EXPECT_EQ(cuadros, c.cuadros);
    EXPECT_GT(columnas_vistas, 0) << "something showed through the gap";
    EXPECT_TRUE(contenido_oculto) << "the contents themselves stay hidden during the swing";
    EXPECT_EQ(puerta.get_frame_actual(), int(c.antes)) << "the door rests as before, for the caller to change";
    EXPECT_TRUE(a_la_vista.sprite.visible);
    EXPECT_FALSE(oculta.sprite.visible) << "a hidden content stays hidden";
    EXPECT_EQ(veces(audio::sonido_puerta), 1);
    escena_como_antes();
  }
}

TEST_F(GiroPuerta, Cortado_a_mitad_deja_la_puerta_en_reposo_y_lo_de_dentro_como_estaba) {
  const struct {
    const char* caso;
    bool abre;
    unsigned antes;
    int cuadro_al_cortar;
  } casos[] = {{"abriendo", true, CUADRO_CERRADO, 4}, {"cerrando", false, CUADRO_ABIERTO, 3}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    // The previous case ended with a close, so each one starts from a fresh world.
    TearDown();
    SetUp();
    puerta.set_frame_inicial(c.antes);
    // Asked at every poll for events, so the close arrives while the third of the four swing
    // frames is up: 4 in 2, 3, 4, 5 when opening, 3 in 5, 4, 3, 2 when closing.
    cierra_si = [&] { return puerta.get_frame_actual() == c.cuadro_al_cortar; };
    std::vector<sprite_plus*> dentro{&a_la_vista.sprite, &oculta.sprite};

    EXPECT_FALSE(animacion::giro_puerta_mueble(puerta, CAPA, dentro, HUECOS, c.abre));

    ASSERT_TRUE(cerrado);
    EXPECT_EQ(mira_pasada.veces, veces_al_cerrar) << "nothing is drawn after the close";
    EXPECT_EQ(puerta.get_frame_actual(), int(c.antes));
    EXPECT_TRUE(a_la_vista.sprite.visible);
    EXPECT_FALSE(oculta.sprite.visible);
    escena_como_antes();
  }
}

TEST_F(GiroPuerta, Con_la_salida_pendiente_no_se_mueve_ni_suena) {
  SALIDA_SOLICITADA = true;
  // Not zero, so the final check also proves that the early return clears it.
  DELTA_TIME = 0.5f;
  std::vector<sprite_plus*> dentro{&a_la_vista.sprite};
  EXPECT_FALSE(animacion::giro_puerta_mueble(puerta, CAPA, dentro, HUECOS, true));
  EXPECT_EQ(mira_pasada.veces, 0);
  EXPECT_EQ(puerta.get_frame_actual(), int(CUADRO_CERRADO));
  EXPECT_TRUE(sonidos.empty());
  EXPECT_TRUE(a_la_vista.sprite.visible);
  escena_como_antes();
}

// --- The shelf put -------------------------------------------------------------------------------

class Estante : public MueblesVentana {
 protected:
  // einstein before the dining-hall cupboard, and the item's picture already on its shelf.
  jugador& einstein(bool disfrazado) {
    jugador& j = *jugadores::map_jugadores.at(id_jugador::einstein);
    if (disfrazado) j.pongo_disfraz();
    controla(id_jugador::einstein, id_vista::comedor, {915, 956});
    // His layer follows his feet, at y 956, which puts him in front of the cupboard's 936.
    ESCENA.cambia_de_capa(&j, 956);
    return j;
  }
  static sf::Sprite en_el_estante() {
    sf::Sprite s(texturas::llave.frente);
    s.setScale(.5f, .5f);
    s.setPosition(827.f + 42.f, 856.f + 56.f);
    return s;
  }
};

TEST_F(Estante, Einstein_llega_alcanza_el_estante_y_vuelve_con_su_ropa) {
  const struct {
    const char* caso;
    bool disfrazado;
    unsigned long estante;
    std::vector<int> columnas;
  } casos[] = {
      {"disfrazado, estante 1", true, 1, {0, 4, 5, 6, 5, 4, 0}},
      {"con su ropa, estante 7 como el 3", false, 7, {0, 10, 11, 12, 11, 10, 0}},
  };
  constexpr int CAPA_ARMARIO = 936;
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    TearDown();
    SetUp();
    jugador& j = einstein(c.disfrazado);
    antes();
    const foto antes_foto(j.sprite->sprite);
    const sf::Sprite objeto = en_el_estante();
    const sf::FloatRect b = objeto.getGlobalBounds();
    // The centre of the item as drawn, after its half scale. The gesture's own copy is compared
    // with this point by its position.
    const sf::Vector2f centro(b.left + b.width / 2.f, b.top + b.height / 2.f);
    const int e = estante(c.estante);
    const sf::Vector2f ante = punto_ante_estante(centro, e);
    std::vector<int> columnas;
    int capa = -1, filas_mal = 0;
    bool oculto = true, retratado = false;
    en_cada_pasada = [&] {
      gesto_armario* g = propio<gesto_armario>(&capa);
      if (g == nullptr) return;
      oculto = oculto && !j.sprite->visible;
      // While the figure shows another texture, its rectangle does not refer to the reaching
      // sheet, so those passes say nothing about columns or rows.
      if (g->figura.getTexture() != &texturas::einstein_guarda_armario) return;
      const sf::IntRect r = g->figura.getTextureRect();
      // The top row is the disguise and the one below, ALTO_GUARDA down, his own clothes. Each
      // pass on the wrong row adds one.
      filas_mal += r.top != (c.disfrazado ? 0 : ALTO_GUARDA);
      EXPECT_EQ(g->figura.getPosition(), ante);
      const int col = r.left / ANCHO_GUARDA;
      if (columnas.empty() || columnas.back() != col) columnas.push_back(col);
      // The far end of the reach, where the item must coincide with its place on the shelf; the
      // lists then run back through the same columns.
      if (col == columna_estante(e, 3)) {
        EXPECT_NEAR(g->objeto.getPosition().x, centro.x, .01f) << "set down where it will stand";
        EXPECT_NEAR(g->objeto.getPosition().y, centro.y, .01f);
        if (!retratado) retrata(std::string("estante_") + (c.disfrazado ? "disfrazado" : "sin_disfraz"));
        retratado = true;
      }
    };
    DELTA_TIME = 0.5f;

    EXPECT_TRUE(animacion::guardo_en_armario(j, objeto, c.estante, CAPA_ARMARIO));

    EXPECT_EQ(columnas, c.columnas);
    EXPECT_EQ(filas_mal, 0) << "the sheet's row of his clothes";
    // Above both him and the cupboard: with him at 956 and the cupboard at 936, the larger of 956
    // and 937 plus one gives 957.
    EXPECT_EQ(capa, std::max(j.capa, CAPA_ARMARIO + 1) + 1);
    EXPECT_TRUE(oculto) << "the figure stands in for him all along";
    EXPECT_EQ(foto(j.sprite->sprite), antes_foto);
    EXPECT_TRUE(j.sprite->visible);
    escena_como_antes();
    if (c.disfrazado) j.quito_disfraz();
  }
}

// --- The jar's lid -------------------------------------------------------------------------------

class Bote : public MueblesVentana {
 protected:
  void SetUp() override {
    MueblesVentana::SetUp();
    antes();
  }
};

TEST_F(Bote, La_tapa_vuela_y_destapa_las_monedas_a_mitad_de_vuelo) {
  articulo& bote = *articulos::map_articulos.at(id_articulo::bote_cumpleanos);
  const foto antes_foto(bote.sprite->sprite);
  const sf::Vector2f p = bote.sprite->sprite.getPosition();
  std::vector<sf::Vector2f> recorrido;
  int fila_monedas = -1, capa = -1;
  bool abierto = true;
  en_cada_pasada = [&] {
    tapa_bote* t = propio<tapa_bote>(&capa);
    if (t == nullptr) return;
    // The open jar lies in the same sheet just right of the closed one, so its rectangle starts
    // where the closed frame's width ends.
    abierto = abierto && bote.sprite->sprite.getTextureRect() ==
                             sf::IntRect(antes_foto.rectangulo.width, 0, ANCHO_BOTE_ABIERTO, antes_foto.rectangulo.height);
    if (recorrido.empty() || recorrido.back() != t->tapa.getPosition()) recorrido.push_back(t->tapa.getPosition());
    if (t->con_monedas && fila_monedas < 0) {
      // The position just noted is the last in the list, so its index is the row of the flight:
      // coins first seen at the third position give 2.
      fila_monedas = int(recorrido.size()) - 1;
      EXPECT_EQ(t->monedas.size(), 2u);
      retrata("bote_monedas_a_la_vista");
    }
  };
  DELTA_TIME = 0.5f;

  EXPECT_TRUE(animacion::quito_tapa_bote(bote));

  std::vector<sf::Vector2f> esperado;
  // The table holds offsets from the jar's position. Since repeated positions are noted once, two
  // equal rows in succession would make this comparison fail.
  for (const vuelo_tapa& f : TABLA_TAPA) esperado.push_back(p + sf::Vector2f(float(f.dx), float(f.dy)));
  EXPECT_EQ(recorrido, esperado);
  EXPECT_TRUE(fila_monedas == 2 || fila_monedas == 3) << fila_monedas;
  EXPECT_TRUE(abierto) << "the jar shows its open frame, without the lid";
  EXPECT_EQ(capa, bote.capa + 1);
  EXPECT_EQ(veces(audio::sound_abrir_bote), 1);
  EXPECT_EQ(foto(bote.sprite->sprite), antes_foto);
  escena_como_antes();
}

// --- The sardine can -----------------------------------------------------------------------------

class Sardinas : public MueblesVentana {};

TEST_F(Sardinas, Se_agacha_deja_la_lata_en_su_sitio_y_se_levanta) {
  const struct {
    const char* quien;
    id_jugador id;
    id_vista vista;
    sf::Vector2f pie;
    int fila;
    std::vector<int> celdas;  // crouch-sheet cells shown, in order
  } casos[] = {
      {"melonia", id_jugador::melonia, id_vista::celda_melonia, {1491, 940}, 2, {13, 14, 15, 16, 10, 11, 12, 11, 10, 16, 15, 14, 13}},
      {"einstein sin agacharse", id_jugador::einstein, id_vista::exterior, {606, 1172}, 0, {0, 1, 2, 1, 0}},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.quien);
    TearDown();
    SetUp();
    jugador& j = controla(c.id, c.vista, c.pie);
    antes();
    const foto antes_foto(j.sprite->sprite);
    sf::Sprite lata(texturas::lata_sardinas.frente);
    lata.setPosition(c.pie + sf::Vector2f(-30, 2));
    std::vector<int> celdas;
    sf::Vector2f ultima;
    int capa = -1;
    en_cada_pasada = [&] {
      lata_visible* l = propio<lata_visible>(&capa);
      // The can is looked up first, so capa is noted even in passes where the character is not yet
      // on the crouch sheet.
      if (l == nullptr || j.sprite->sprite.getTexture() != &texturas::personajes_dejan_sardinas) return;
      const sf::IntRect r = j.sprite->sprite.getTextureRect();
      // Cells of 53 by 68, eight to a row, numbered from 0. A rectangle at left 265, top 68 is
      // column 5 of row 1, cell 13, where melonia starts.
      const int celda = r.top / 68 * 8 + r.left / 53;
      if (celdas.empty() || celdas.back() != celda) celdas.push_back(celda);
      ultima = l->lata.getPosition();
      // The seventh cell is 12, the middle of melonia's thirteen. Einstein's list has only five,
      // so no picture of him is saved.
      if (celdas.size() == 7) retrata(std::string("sardinas_") + c.quien);
    };
    DELTA_TIME = 0.5f;

    EXPECT_TRUE(animacion::dejo_sardinas(j, lata));

    EXPECT_EQ(celdas, c.celdas);
    EXPECT_EQ(ultima, lata.getPosition()) << "the can ends at its place";
    EXPECT_EQ(capa, j.capa + 1);
    EXPECT_EQ(foto(j.sprite->sprite), antes_foto);
    escena_como_antes();
  }
}

// --- Cut in the middle, every sequence ----------------------------------------------------------

TEST_F(MueblesVentana, Cada_secuencia_cortada_a_mitad_lo_devuelve_todo) {
  jugador& einstein = controla(id_jugador::einstein, id_vista::comedor, {915, 956});
  jugador& melonia = *jugadores::map_jugadores.at(id_jugador::melonia);
  articulo& bote = *articulos::map_articulos.at(id_articulo::bote_cumpleanos);
  sf::Sprite lata(texturas::lata_sardinas.frente);
  // The place melonia's can has in the test above: 1491 - 30 and 940 + 2.
  lata.setPosition(1461, 942);
  sf::Sprite llave(texturas::llave.frente);
  llave.setPosition(869, 912);
  const struct {
    const char* cual;
    // juega runs the sequence, a_mitad tells when to cut it, and restaurado is the sprite that
    // must come back exactly as it was.
    std::function<bool()> juega;
    std::function<bool()> a_mitad;
    const sf::Sprite* restaurado;
  } casos[] = {
      {"estante, alcanzando",
       [&] { return animacion::guardo_en_armario(einstein, llave, 2, 936); },
       [&] {
         const auto* g = propio<gesto_armario>();
         // Column 0 is the figure before it stretches out, so anything to its right means the
         // reach has begun.
         return g != nullptr && g->figura.getTexture() == &texturas::einstein_guarda_armario &&
                g->figura.getTextureRect().left > 0;
       },
       &einstein.sprite->sprite},
      {"tapa, en vuelo", [&] { return animacion::quito_tapa_bote(bote); },
       [&] {
         const auto* t = propio<tapa_bote>();
         return t != nullptr && t->tapa.getRotation() != 0.f;
       },
       &bote.sprite->sprite},
      {"lata, agachada", [&] { return animacion::dejo_sardinas(melonia, lata); },
       [&] {
         return propio<lata_visible>() != nullptr &&
                melonia.sprite->sprite.getTextureRect() == animacion::cuadro_sardinas(2, 1);
       },
       &melonia.sprite->sprite},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.cual);
    // The cases share one world, so the exit left pending by the previous cut has to be cleared,
    // or the next sequence would return at once. LOGROS_SIN_GUARDAR is set after it so that it
    // holds during the call.
    limpia_banderas();
    LOGROS_SIN_GUARDAR = true;
    cerrado = false;
    antes();
    const foto antes_foto(*c.restaurado);
    const bool visible = einstein.sprite->visible;
    cierra_si = c.a_mitad;
    DELTA_TIME = 0.5f;

    EXPECT_FALSE(c.juega());

    // Without this, a sequence that returned false before reaching its middle could pass the
    // checks below.
    ASSERT_TRUE(cerrado);
    EXPECT_EQ(mira_pasada.veces, veces_al_cerrar) << "nothing is drawn after the close";
    EXPECT_EQ(foto(*c.restaurado), antes_foto);
    EXPECT_EQ(einstein.sprite->visible, visible);
    escena_como_antes();
  }
}

}  // namespace
