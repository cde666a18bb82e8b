// The loaders as the catalogue runs them, on pictures of the generated pack, and the whole
// catalogue loaded from it: what lands in which global, and how a failing sheet stops it.
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <vector>

#include "tests/con_paquete.hpp"
#include "motor/colision.hpp"
#include "motor/globales.hpp"
#include "motor/recursos.hpp"
#include "motor/texturas.hpp"

namespace {

using namespace texturas;
namespace cat = texturas::catalogo;

// EXPECT rather than ASSERT, because a function that returns a value cannot use ASSERT: a failed
// load is recorded and the test goes on with whatever imagen holds.
sf::Image decodifica(const std::string& nombre) {
  sf::Image imagen;
  EXPECT_TRUE(recursos::carga(imagen, nombre)) << nombre;
  return imagen;
}

std::string linea_falta(const std::string& nombre) { return "ERROR al cargar archivo: \"" + nombre + "\"\n"; }

// The loaders' output is compared as one whole string, so the names must be given in the order in
// which the loader tries them, repeats included.
std::string lineas_falta(std::initializer_list<const char*> nombres) {
  std::string texto;
  for (const char* n : nombres) texto += linea_falta(n);
  return texto;
}

// ---- One row at a time, on the cursor picture (12 by 19) and on pictures the pack lacks.

// Where the rows under test load to.
struct_textura SET;
// SET and HOJA live at namespace scope because the rows of CASOS_FILA hold their addresses and are
// built before any test runs.
sf::Texture HOJA;

// The whole cursor laid down twice side by side, the second copy 12 pixels to the right: 2 × 12
// gives the width of the 24 by 19 sheet that the detalles and compuesta rows ask for.
const banda_textura DOS_VECES[] = {{{0, 0, 12, 19}, 0, 0, 2, 12, 0}};

// Trailing fields left out of a case stay empty or zero, so a short case still claims something:
// simple_que_falta expects no frame size and no texture, not merely its line of output.
struct caso_fila {
  const char* nombre;
  cat::fila fila;
  std::string error;      // of the runtime error raised; empty: none
  std::string salida;     // lines on standard output
  sf::Vector2f cuadro{};  // SET's frame size afterwards
  sf::Vector2u frente{};  // the size of SET.frente afterwards
  sf::Vector2u hoja{};    // the size of HOJA afterwards
};

void PrintTo(const caso_fila& c, std::ostream* os) { *os << c.nombre; }

// These strings must stay above CASOS_FILA: objects of one source file that need code to build
// them are built in the order they are written, and the table copies the strings.
const std::string SIN_PERSONAJE =
    lineas_falta({"no_esta_frente.png", "no_esta_espalda.png", "no_esta_vista_dcha.png",
                  "no_esta_vista_izda.png", "no_esta_arriba.png", "no_esta_abajo.png"});
// Kept apart from SIN_PERSONAJE because only a dos_archivos walk reports its two files this way.
// With reflejo a missing right walk raises an error instead, and these lines are not printed.
const std::string SIN_PASOS = lineas_falta({"no_esta_dcha.png", "no_esta_izda.png"});

// How far a loader got shows in what it leaves behind. A completa row without its mirrored walk
// stops before the frame size is set, so cuadro stays zero; without its climbing sheet it stops
// afterwards, and 25 by 54 remains. An entera row fills the texture before judging its size: asked
// for 12 by 20 it raises "Mal", yet HOJA holds 12 by 19. A size of {0, 0} accepts any picture. For
// recortada the rectangle is the picture's place inside the cell, so its size must match the
// picture: 11 is refused for a picture 12 wide.
const caso_fila CASOS_FILA[] = {
    {"simple_a_su_medida", cat::simple{"raton", &SET}, "", "", {12, 19}, {12, 19}},
    {"simple_que_falta", cat::simple{"no_esta", &SET}, "", linea_falta("no_esta.png")},
    {"simple_con_cuadro_fijo", cat::simple{"raton", &SET, 6, 19}, "", "", {6, 19}, {12, 19}},
    {"personaje_sin_imagenes_solo_avisa",
     cat::completa{"no_esta", &SET, {25, 54}, dos_archivos, false, false},
     "",
     SIN_PERSONAJE + SIN_PASOS,
     {25, 54}},
    {"personaje_con_vistas_de_frente",
     cat::completa{"no_esta", &SET, {24, 14}, dos_archivos, false, true},
     "",
     lineas_falta({"no_esta_frente.png", "no_esta_espalda.png", "no_esta_frente.png", "no_esta_frente.png",
                   "no_esta_arriba.png", "no_esta_abajo.png"}) +
         SIN_PASOS,
     {24, 14}},
    {"personaje_sin_reflejo", cat::completa{"no_esta", &SET, {25, 54}, reflejo, false, false},
     "No se pudo cargar el movimiento lateral: no_esta_dcha.png", SIN_PERSONAJE},
    {"personaje_sin_trepar",
     cat::completa{"no_esta", &SET, {25, 54}, dos_archivos, true, false},
     "No se pudo cargar la textura de trepar: no_esta_trepar.png",
     SIN_PERSONAJE + SIN_PASOS + linea_falta("no_esta_trepar.png"),
     {25, 54}},
    {"lado_de_dos_archivos", cat::lado{"no_esta", &SET, {15, 10}, dos_archivos}, "", SIN_PASOS, {15, 10}},
    {"lado_sin_reflejo", cat::lado{"no_esta", &SET, {30, 12}, reflejo},
     "No se pudo cargar el movimiento lateral: no_esta_dcha.png", ""},
    {"entera_a_su_medida", cat::entera{"raton", &HOJA, {12, 19}, "Mal"}, "", "", {}, {}, {12, 19}},
    {"entera_un_pixel_mas_alta", cat::entera{"raton", &HOJA, {12, 20}, "Mal"}, "Mal", "", {}, {}, {12, 19}},
    {"entera_de_cualquier_medida", cat::entera{"raton", &HOJA, {0, 0}, "Mal"}, "", "", {}, {}, {12, 19}},
    {"entera_que_falta", cat::entera{"no_esta", &HOJA, {0, 0}, "Mal"}, "Mal", ""},
    {"recortada_en_un_set",
     cat::recortada{"raton", nullptr, {1, 1}, {14, 20}, {1, 1, 12, 19}, &SET},
     "",
     "",
     {14, 20},
     {14, 20}},
    {"recortada_un_pixel_mas_estrecha", cat::recortada{"raton", &HOJA, {1, 1}, {12, 19}, {0, 0, 11, 19}},
     "No se pudo cargar la hoja recortada: raton.png", ""},
    {"recortada_que_falta", cat::recortada{"no_esta", &HOJA, {1, 1}, {12, 19}, {0, 0, 12, 19}},
     "No se pudo cargar la hoja recortada: no_esta.png", ""},
    {"transpuesta_sin_girar", cat::transpuesta{"raton", &HOJA, {1, 1}, {12, 19}, {0, 0, 12, 19}},
     "No se pudo cargar la hoja transpuesta: raton.png", ""},
    {"detalles_en_su_set",
     cat::detalles{"raton", &SET, {12, 19}, {24, 19}, {12, 19}, DOS_VECES},
     "",
     "",
     {12, 19},
     {24, 19}},
    {"detalles_de_otra_medida", cat::detalles{"raton", &SET, {12, 18}, {24, 19}, {12, 19}, DOS_VECES},
     "No se pudo cargar la textura de detalles: raton.png", ""},
    {"compuesta_de_otra_medida", cat::compuesta{"raton", &HOJA, {13, 19}, {24, 19}, DOS_VECES},
     "No se pudo cargar la textura de detalles: raton.png", ""},
};

using ConPaquete = con_paquete;

// Each row of CASOS_FILA becomes a test of its own, so a failing loader is named and the others
// still run.
class Fila : public ConPaquete, public ::testing::WithParamInterface<caso_fila> {
 protected:
  void SetUp() override {
    // SET and HOJA outlive each test. Without this reset a case that expects zeros could find the
    // sizes left by an earlier one, such as the 6 by 19 frame of simple_con_cuadro_fijo.
    SET.frente = HOJA = sf::Texture();
    SET.ancho_cuadro = SET.alto_cuadro = 0.f;
  }
};

TEST_P(Fila, Carga_avisa_o_para_como_su_cargador) {
  const caso_fila& c = GetParam();
  std::string error;
  ::testing::internal::CaptureStdout();
  // The error is caught here so that the capture is closed on both paths and the state left after
  // a throw can be compared as well. An exception of another type is not expected and fails the
  // test.
  try {
    cat::carga(c.fila);
  } catch (const std::runtime_error& e) {
    error = e.what();
  }
  EXPECT_EQ(::testing::internal::GetCapturedStdout(), c.salida);
  EXPECT_EQ(error, c.error);
  EXPECT_EQ(sf::Vector2f(SET.ancho_cuadro, SET.alto_cuadro), c.cuadro);
  EXPECT_EQ(SET.frente.getSize(), c.frente);
  EXPECT_EQ(HOJA.getSize(), c.hoja);
}

// The case's nombre becomes part of the test's name, so it must be unique in the table and made
// only of letters, digits and underscores, which is what GoogleTest accepts.
INSTANTIATE_TEST_SUITE_P(Cargador, Fila, ::testing::ValuesIn(CASOS_FILA),
                         [](const auto& info) { return std::string(info.param.nombre); });

TEST_F(ConPaquete, Un_recorte_del_cuadro_entero_sube_la_imagen_tal_cual) {
  sf::Texture hoja;
  cat::carga(cat::recortada{"raton", &hoja, {1, 1}, {12, 19}, {0, 0, 12, 19}});
  const sf::Image subida = hoja.copyToImage(), raton = decodifica("raton.png");
  // ASSERT, because getPixel does not check its bounds: the loop must not run over pictures of
  // different sizes.
  ASSERT_EQ(subida.getSize(), raton.getSize());
  for (unsigned y = 0; y < 19; ++y)
    for (unsigned x = 0; x < 12; ++x)
      EXPECT_EQ(subida.getPixel(x, y), raton.getPixel(x, y)) << x << ", " << y;
}

TEST_F(ConPaquete, Una_hoja_transpuesta_sube_girada) {
  // The cursor read as a one-cell strip: its column x becomes row x of the sheet.
  sf::Texture hoja;
  // The cell and the rectangle are given as they stand after the turn, 19 by 12 for a picture of
  // 12 by 19. Giving them upright is the mistake that transpuesta_sin_girar expects to be refused.
  cat::carga(cat::transpuesta{"raton", &hoja, {1, 1}, {19, 12}, {0, 0, 19, 12}});
  const sf::Image subida = hoja.copyToImage(), raton = decodifica("raton.png");
  // On the turned sheet pixel (x, y) comes from (y, x) of the picture: the sheet's (18, 0) is the
  // cursor's (0, 18).
  ASSERT_EQ(subida.getSize(), sf::Vector2u(19, 12));
  for (unsigned y = 0; y < 12; ++y)
    for (unsigned x = 0; x < 19; ++x)
      EXPECT_EQ(subida.getPixel(x, y), raton.getPixel(y, x)) << x << ", " << y;
}

// The walkable mask is the catalogue's last row, a picture at its own size.
TEST_F(ConPaquete, El_camino_sigue_siendo_la_mascara_del_mundo) {
  // back() relies on the order of the catalogue: a row added after the mask's would make both
  // tests of the walkable area load something else.
  cat::carga(cat::filas().back());
  INICIALIZA_CAMINO();
  // The address is what matters: masks are looked up by texture, as mascara_llena does, so the
  // sprite has to carry the very texture the mask was stored under.
  EXPECT_EQ(SPRITE_CAMINO.getTexture(), &camino.frente);
  // The texture holds no pixels, as the next test checks, so the 2240 by 1200 cannot come from its
  // size and has to be given to the sprite separately.
  EXPECT_EQ(SPRITE_CAMINO.getGlobalBounds(), sf::FloatRect(0, 0, 2240, 1200));
}

// Only hit-tested, never drawn: the mask alone is kept, and it answers as the picture does at
// every pixel (the point test never counts the first column or row).
TEST_F(ConPaquete, El_camino_guarda_solo_su_mascara_y_responde_como_su_dibujo) {
  cat::carga(cat::filas().back());
  INICIALIZA_CAMINO();
  EXPECT_EQ(camino.frente.getSize(), sf::Vector2u()) << "no picture on the graphics card";
  const sf::Image dibujo = decodifica("camino.png");
  ASSERT_EQ(dibujo.getSize(), sf::Vector2u(2240, 1200));
  // Mismatches are counted and reported once: an EXPECT for each of the 2239 × 1199 pixels could
  // bury the log.
  std::size_t distintos = 0, pisables = 0;
  for (unsigned y = 1; y < dibujo.getSize().y; ++y)
    for (unsigned x = 1; x < dibujo.getSize().x; ++x) {
      const bool pisable = dibujo.getPixel(x, y).a > 0;
      pisables += pisable;
      // The half added to each coordinate aims at the middle of the pixel, so that rounding cannot
      // pick a neighbour.
      distintos += Collision::singlePixelTest(SPRITE_CAMINO, {float(x) + 0.5f, float(y) + 0.5f}, 0) != pisable;
    }
  // Without this a fully transparent picture would agree with an empty mask everywhere and the
  // test would pass having shown nothing.
  EXPECT_GT(pisables, 0u);
  EXPECT_EQ(distintos, 0u);
}

// ---- The whole catalogue from the generated pack.

class Catalogo : public con_paquete {
 protected:
  // The catalogue is loaded once for the whole suite, after the base class has done its own
  // set-up. An exception is kept as text instead of escaping, so that SetUp can fail every test
  // with the reason.
  static void SetUpTestSuite() {
    con_paquete::SetUpTestSuite();
    try {
      texturas::cargo();
    } catch (const std::exception& e) {
      error = e.what();
    }
  }
  // A fatal failure in SetUp keeps the test's body from running, so no test reads globals that
  // were left half loaded.
  void SetUp() override { ASSERT_EQ(error, "") << "texturas::cargo se detuvo"; }

  static inline std::string error;
};

bool lleno(const sf::Texture* t) { return t->getSize().x > 0 && t->getSize().y > 0; }

// The slots each row fills, and whether it sets a frame size. A mask-only slot is filled
// when its mask is.
struct llenado {
  std::vector<const sf::Texture*> texturas;
  // Null for rows whose frame size is not checked, such as those that fill a bare texture.
  const struct_textura* con_cuadro = nullptr;
  std::vector<const sf::Texture*> solo_mascaras = {};
};

// Asks the mask store, because the texture of a mask-only row stays at 0 by 0 even when the row
// has loaded well.
bool mascara_llena(const sf::Texture* t) {
  const sf::Vector2u tam = Collision::bitmasks().get(*t).tam();
  return tam.x > 0 && tam.y > 0;
}

llenado llenado_de(const cat::fila& f) {
  // The lambdas that name a type win over the generic one at the end, which takes whatever is left
  // and needs a textura member. A new kind of row with that member therefore compiles without a
  // lambda of its own, and its frame size goes unchecked.
  return std::visit(visitas{[](const cat::simple& s) {
                              if (s.solo_mascara) return llenado{{}, s.set, {&s.set->frente}};
                              return llenado{{&s.set->frente}, s.set};
                            },
                            [](const cat::completa& c) {
                              const struct_textura& t = *c.set;
                              llenado l{{&t.frente, &t.espalda, &t.vista_dcha, &t.vista_izda, &t.dcha,
                                         &t.izda, &t.arriba, &t.abajo},
                                        c.set};
                              // The climbing sheet is expected only where the row asks for it;
                              // listing it for other characters would report an empty slot that is
                              // meant to be empty.
                              if (c.trepar) l.texturas.push_back(&t.trepar);
                              return l;
                            },
                            [](const cat::lado& l) {
                              // The row reads only the two side walks, as lado_de_dos_archivos
                              // shows, yet frente is expected to be filled too.
                              return llenado{{&l.set->frente, &l.set->dcha, &l.set->izda}, l.set};
                            },
                            [](const cat::detalles& d) {
                              return llenado{{&d.set->frente}, d.set};
                            },
                            [](const cat::recortada& r) {
                              // A cropped sheet goes either into a set or into a bare texture. The
                              // set is looked at first, since textura may then be null, as in
                              // recortada_en_un_set.
                              return r.set ? llenado{{&r.set->frente}, r.set} : llenado{{r.textura}};
                            },
                            [](const cat::resplandor& r) {
                              return llenado{{&r.set->frente}, r.set};
                            },
                            [](const cat::digitos&) {
                              llenado l;
                              // A single row fills the whole array. Its frame sizes are not
                              // covered by this function; the test of the 7 checks one of them.
                              for (const auto& d : array_numeros) l.texturas.push_back(&d.frente);
                              return l;
                            },
                            [](const auto& h) { return llenado{{h.textura}}; }},
                    f);
}

TEST_F(Catalogo, Cada_global_queda_lleno_con_su_cuadro) {
  // The names of failing rows are gathered, so that one run lists all of them instead of stopping
  // at the first.
  std::string vacios, sin_cuadro;
  for (const cat::fila& f : cat::filas()) {
    const llenado l = llenado_de(f);
    if (!std::all_of(l.texturas.begin(), l.texturas.end(), lleno) ||
        !std::all_of(l.solo_mascaras.begin(), l.solo_mascaras.end(), mascara_llena))
      vacios += std::string(" ") + clave_de(f);
    if (l.con_cuadro && !(l.con_cuadro->ancho_cuadro > 0 && l.con_cuadro->alto_cuadro > 0))
      sin_cuadro += std::string(" ") + clave_de(f);
  }
  EXPECT_EQ(vacios, "");
  EXPECT_EQ(sin_cuadro, "");
}

bool mismas(const sf::Image& a, const sf::Image& b) {
  const std::size_t n = std::size_t(4) * a.getSize().x * a.getSize().y;
  // The sizes are compared first, and && stops there when they differ, so equal does not read past
  // the end of b. Each pixel takes four bytes: 12 by 19 gives 912.
  return a.getSize() == b.getSize() && std::equal(a.getPixelsPtr(), a.getPixelsPtr() + n, b.getPixelsPtr());
}

// cargo makes the rebuilt sheets ahead on worker threads; a row loaded alone makes its own.
TEST_F(Catalogo, Las_hojas_rehechas_de_antemano_son_las_de_su_fila_cargada_sola) {
  std::string distintas;
  std::size_t rehechas = 0;
  for (const cat::fila& f : cat::filas()) {
    if (!std::holds_alternative<cat::detalles>(f) && !std::holds_alternative<cat::compuesta>(f) &&
        !std::holds_alternative<cat::recortada>(f) && !std::holds_alternative<cat::transpuesta>(f))
      continue;
    ++rehechas;
    // These four kinds of row fill exactly one texture each, so front() is the whole result.
    const sf::Texture* t = llenado_de(f).texturas.front();
    // The copy has to be taken before carga, which writes over the same global texture.
    const sf::Image de_antemano = t->copyToImage();
    cat::carga(f);
    if (!mismas(de_antemano, t->copyToImage())) distintas += std::string(" ") + clave_de(f);
  }
  EXPECT_GT(rehechas, 0u);
  EXPECT_EQ(distintas, "") << "hojas que difieren de las de su fila cargada sola";
}

TEST_F(Catalogo, El_7_es_la_imagen_7_a_su_medida) {
  const sf::Image siete = decodifica("7.png");
  const struct_textura& t = array_numeros[7];
  EXPECT_EQ(t.frente.getSize(), siete.getSize());
  // A digit is a single frame, so its frame size is that of the whole picture.
  EXPECT_EQ(t.ancho_cuadro, float(siete.getSize().x));
  EXPECT_EQ(t.alto_cuadro, float(siete.getSize().y));
  const sf::Image subida = t.frente.copyToImage();
  for (unsigned y = 0; y < siete.getSize().y; ++y)
    for (unsigned x = 0; x < siete.getSize().x; ++x) ASSERT_EQ(subida.getPixel(x, y), siete.getPixel(x, y));
}

TEST_F(Catalogo, Los_soldados_sentados_llevan_sus_poses) {
  struct caso {
    const struct_textura* set;
    float ancho, alto;
    std::vector<unsigned> poses;
  };
  // The poses are frame numbers in the order they are shown, and a frame may come back: the first
  // list makes twenty steps out of nine frames.
  const caso casos[] = {
      {&soldado_sentado_frente, 72, 64, {0, 1, 2, 3, 4, 4, 3, 2, 1, 0, 5, 1, 6, 7, 8, 8, 7, 6, 1, 0}},
      {&soldado_sentado, 24, 47, {0, 1, 2, 1, 3, 1}},
      {&soldado_banco_taquillas, 25, 54, {0, 2, 3, 3, 3, 2}},
      {&calada_ventanilla, 26, 34, {0, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 0}},
  };
  for (const caso& c : casos) {
    EXPECT_EQ(c.set->ancho_cuadro, c.ancho);
    EXPECT_EQ(c.set->alto_cuadro, c.alto);
    EXPECT_EQ(std::vector(c.set->poses.begin(), c.set->poses.end()), c.poses);
  }
  // The highest pose is 8 and frames count from 0, so the sheet needs nine frames of 72 pixels,
  // 648 in all.
  EXPECT_EQ(soldado_sentado_frente.frente.getSize(), sf::Vector2u(9 * 72, 64));
}

TEST_F(Catalogo, El_disfraz_sale_de_las_imagenes_de_einstein_disfrazado) {
  const sf::Image frente = decodifica("einstein_disfrazado_frente.png");
  const sf::Image dcha = decodifica("einstein_disfrazado_dcha.png");
  const sf::Image subida = disfrazado.frente.copyToImage(), izda = disfrazado.izda.copyToImage();
  ASSERT_EQ(subida.getSize(), frente.getSize());
  ASSERT_EQ(izda.getSize(), dcha.getSize());
  for (unsigned y = 0; y < frente.getSize().y; ++y) {
    for (unsigned x = 0; x < frente.getSize().x; ++x) ASSERT_EQ(subida.getPixel(x, y), frente.getPixel(x, y));
    // The left walk's first frame is the right walk's, mirrored.
    for (unsigned x = 0; x < 25; ++x) ASSERT_EQ(izda.getPixel(x, y), dcha.getPixel(24 - x, y));
  }
  EXPECT_EQ(disfrazado.trepar.getSize(), decodifica("einstein_disfrazado_trepar.png").getSize());
}

TEST_F(Catalogo, El_gato_comiendo_sale_de_wilson_comiendo) {
  const sf::Image celdas = decodifica("wilson_comiendo.png");
  const sf::Image hoja = gato_comiendo.copyToImage();
  ASSERT_EQ(hoja.getSize(), sf::Vector2u(7 * 30, 20));
  for (unsigned j = 0; j < 7; ++j) {
    // Source cells are 15 by 16 and sit at (8, 4) in sheet cells of 30 by 20: cell 2 starts at x =
    // 30 in the picture and at x = 68 in the sheet.
    for (unsigned y = 0; y < 16; ++y)
      for (unsigned x = 0; x < 15; ++x)
        ASSERT_EQ(hoja.getPixel(j * 30 + 8 + x, 4 + y), celdas.getPixel(j * 15 + x, y)) << "cuadro " << j;
    // The picture covers columns 8 to 22 and rows 4 to 19 of its cell. These two points lie just
    // outside its top left corner and in the cell's last corner, so they must stay clear.
    EXPECT_EQ(hoja.getPixel(j * 30 + 7, 3), sf::Color::Transparent) << "cuadro " << j;
    EXPECT_EQ(hoja.getPixel(j * 30 + 29, 19), sf::Color::Transparent) << "cuadro " << j;
  }
}

TEST_F(Catalogo, El_comentario_del_resplandor_lleva_el_pie_del_segundo) {
  const sf::Image cuadro = decodifica("resplandor_ilustrado.png"), pie = decodifica("pie_cuadro_redrum.png");
  const sf::Image hoja = msj_comentario_cuadro_resplandor.frente.copyToImage();
  ASSERT_EQ(hoja.getSize(), sf::Vector2u(320, 200));
  for (unsigned x = 0; x < 320; x += 5) {
    EXPECT_EQ(hoja.getPixel(x, 148), cuadro.getPixel(x, 148));
    // The foot takes over from row 149, read 75 rows higher in its own picture: 149 takes row 74,
    // and the last one, 199, takes row 124.
    EXPECT_EQ(hoja.getPixel(x, 149), pie.getPixel(x, 74));
    EXPECT_EQ(hoja.getPixel(x, 199), pie.getPixel(x, 124));
  }
  EXPECT_EQ(msj_comentario_cuadro_resplandor.ancho_cuadro, 320.f);
}

}  // namespace
