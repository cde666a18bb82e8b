// The sheets that the pack stores compactly, rebuilt on images in memory, and the
// catalogue's table: what it loads, in which order, and what it asks of the pack.
#include "motor/texturas.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <sstream>

#include "tests/con_paquete.hpp"
#include "motor/colision.hpp"
#include "motor/recursos.hpp"

namespace {

using namespace texturas;
using catalogo::imagen_requerida;
using regla = imagen_requerida::regla;

// Every pixel of its own colour, none of them transparent, so that a misplaced copy shows.
sf::Image numerada(unsigned ancho, unsigned alto, sf::Uint8 tono = 0) {
  // Red and green take the low bytes of x and y, and blue the rest: (300, 10) gets (44, 10, 1)
  // with tone 0. No colour repeats on sheets up to 512 by 512. A side of 0 leaves the image empty.
  sf::Image img;
  img.create(ancho, alto);
  for (unsigned y = 0; y < alto; ++y)
    for (unsigned x = 0; x < ancho; ++x)
      img.setPixel(x, y,
                   sf::Color(sf::Uint8(x), sf::Uint8(y), sf::Uint8(tono + (x >> 8) + 2 * (y >> 8)), 255));
  return img;
}

const sf::Color VACIO = sf::Color::Transparent;

// ---- Mirrored walk sheets.

TEST(Hojas, El_reflejo_invierte_cada_cuadro_en_su_sitio) {
  const sf::Image hoja = numerada(6, 2);
  const sf::Image espejo = Collision::refleja_cuadros(hoja, 3);
  ASSERT_EQ(espejo.getSize(), sf::Vector2u(6, 2));
  // Source column of each destination column. Each frame of 3 turns on itself; flipping the whole
  // sheet would read from 5 down to 0 and swap the frames.
  const unsigned columnas[] = {2, 1, 0, 5, 4, 3};
  for (unsigned y = 0; y < 2; ++y)
    for (unsigned x = 0; x < 6; ++x)
      EXPECT_EQ(espejo.getPixel(x, y), hoja.getPixel(columnas[x], y)) << x << ", " << y;
}

// A refusal is an image of 0 by 0. Frames of 4 leave 2 of the 6 columns over, and frames of 30
// leave 10 of 100.
TEST(Hojas, El_reflejo_pide_un_ancho_de_cuadro_que_divida_la_hoja) {
  struct caso {
    sf::Vector2u tam;
    unsigned ancho;
  };
  for (const caso c : {caso{{6, 2}, 4}, caso{{6, 2}, 0}, caso{{100, 3}, 30}, caso{{0, 0}, 3}})
    EXPECT_EQ(Collision::refleja_cuadros(numerada(c.tam.x, c.tam.y), c.ancho).getSize(), sf::Vector2u())
        << c.tam.x << " de ancho, cuadros de " << c.ancho;
}

// ---- Cropped sheets.

TEST(Hojas, Un_recorte_del_cuadro_entero_deja_la_hoja_igual) {
  const sf::Image fuente = numerada(12, 10);
  const auto hoja = hojas::recortada(fuente, {3, 2}, {4, 5}, {0, 0, 4, 5});
  ASSERT_TRUE(hoja);
  ASSERT_EQ(hoja->getSize(), fuente.getSize());
  // Raw RGBA bytes, 4 per pixel. The size check before must end the test on a mismatch, or this
  // could read past the end of a smaller image.
  EXPECT_TRUE(std::equal(fuente.getPixelsPtr(), fuente.getPixelsPtr() + 12 * 10 * 4, hoja->getPixelsPtr()));
}

TEST(Hojas, Cada_celda_recortada_vuelve_a_su_sitio_en_su_cuadro) {
  // Two by two frames of 6 by 5; each stored cell is the 3 by 2 crop at (1, 2) of its frame.
  const sf::Image fuente = numerada(6, 4);
  const auto hoja = hojas::recortada(fuente, {2, 2}, {6, 5}, {1, 2, 3, 2});
  ASSERT_TRUE(hoja);
  ASSERT_EQ(hoja->getSize(), sf::Vector2u(12, 10));
  for (unsigned y = 0; y < 10; ++y)
    for (unsigned x = 0; x < 12; ++x) {
      const unsigned j = x / 6, i = y / 5, dx = x % 6, dy = y % 5;
      const bool en_celda = dx >= 1 && dx < 4 && dy >= 2 && dy < 4;
      // In the stored sheet the cell of frame (j, i) starts at (j * 3, i * 2). For x = 8, y = 7
      // the frame is (1, 1), dx = 2 and dy = 2, so the pixel comes from (4, 2).
      const sf::Color esperado = en_celda ? fuente.getPixel(j * 3 + dx - 1, i * 2 + dy - 2) : VACIO;
      EXPECT_EQ(hoja->getPixel(x, y), esperado) << x << ", " << y;
    }
}

// Two by two cells of 3 by 2 ask for 6 by 4; each size here misses one side by a pixel, short or
// long. A refusal is an empty result, not an empty image.
TEST(Hojas, Una_hoja_recortada_un_pixel_fuera_de_medida_se_rechaza) {
  for (const sf::Vector2u tam :
       {sf::Vector2u(5, 4), sf::Vector2u(7, 4), sf::Vector2u(6, 3), sf::Vector2u(6, 5)})
    EXPECT_FALSE(hojas::recortada(numerada(tam.x, tam.y), {2, 2}, {6, 5}, {1, 2, 3, 2}))
        << tam.x << " por " << tam.y;
  EXPECT_EQ(hojas::tam_recortada({2, 2}, {1, 2, 3, 2}), sf::Vector2u(6, 4));
}

// ---- Transposed sheets.

TEST(Hojas, La_hoja_transpuesta_gira_cada_celda_sobre_su_diagonal) {
  // Two by two frames of 5 by 6 with 3 by 4 crops at (1, 2): a strip 4 × 4 wide and 3 high.
  const sf::Vector2u rejilla(2, 2), cuadro(5, 6);
  const sf::IntRect recorte(1, 2, 3, 4);
  const sf::Image tira = numerada(16, 3);
  const auto hoja = hojas::transpuesta(tira, rejilla, cuadro, recorte);
  ASSERT_TRUE(hoja);
  ASSERT_EQ(hoja->getSize(), sf::Vector2u(10, 12));
  sf::Image esperada;
  esperada.create(10, 12, VACIO);
  // k counts the frames row by row: k % 2 is the column and k / 2 the row. In the strip each cell
  // is 4 wide, because the crop's height lies along x. For k = 3, x = 2, y = 1, pixel (13, 2) of
  // the strip lands on (8, 9).
  for (unsigned k = 0; k < 4; ++k)
    for (unsigned x = 0; x < 3; ++x)
      for (unsigned y = 0; y < 4; ++y)
        esperada.setPixel((k % 2) * 5 + 1 + x, (k / 2) * 6 + 2 + y, tira.getPixel(k * 4 + y, x));
  for (unsigned y = 0; y < 12; ++y)
    for (unsigned x = 0; x < 10; ++x)
      EXPECT_EQ(hoja->getPixel(x, y), esperada.getPixel(x, y)) << x << ", " << y;
}

// 12 by 4 holds the same 48 pixels as the right size, 16 by 3, so the sides have to be compared
// and not the area.
TEST(Hojas, Una_hoja_transpuesta_fuera_de_medida_se_rechaza) {
  // So is the same strip left unturned, 3 × 4 wide and 4 high.
  for (const sf::Vector2u tam : {sf::Vector2u(15, 3), sf::Vector2u(16, 4), sf::Vector2u(12, 4)})
    EXPECT_FALSE(hojas::transpuesta(numerada(tam.x, tam.y), {2, 2}, {5, 6}, {1, 2, 3, 4}))
        << tam.x << " por " << tam.y;
}

// ---- Composed sheets.

TEST(Hojas, Las_copias_de_una_banda_avanzan_por_la_fuente_segun_su_paso) {
  struct caso {
    // -1 steps by the rectangle's own width, here 9, so the copies read neighbouring pieces. 0
    // repeats one piece, and 5 gives pieces that overlap by 4 columns.
    int paso_origen;
    unsigned origen_x[3];  // where each copy is taken from
  };
  const sf::Image fuente = numerada(27, 2);
  for (const caso c : {caso{-1, {0, 9, 18}}, caso{0, {0, 0, 0}}, caso{5, {0, 5, 10}}}) {
    // In order: source rectangle, destination x and y, number of copies, distance between copies
    // on the sheet, and step in the source. The copies start at x = 1, 13 and 25, and the last
    // ends at column 33.
    const banda_textura banda{{0, 0, 9, 2}, 1, 1, 3, 12, c.paso_origen};
    const auto hoja = hojas::compuesta(fuente, {27, 2}, {40, 3}, std::span(&banda, 1));
    ASSERT_TRUE(hoja);
    ASSERT_EQ(hoja->getSize(), sf::Vector2u(40, 3));
    for (unsigned i = 0; i < 3; ++i)
      for (unsigned v = 0; v < 2; ++v)
        for (unsigned u = 0; u < 9; ++u)
          EXPECT_EQ(hoja->getPixel(1 + 12 * i + u, 1 + v), fuente.getPixel(c.origen_x[i] + u, v))
              << "paso " << c.paso_origen << ", copia " << i;
    // Pixels that no copy covers: the left margin, the gap between columns 9 and 13, and the row
    // above the band.
    EXPECT_EQ(hoja->getPixel(0, 1), VACIO);
    EXPECT_EQ(hoja->getPixel(10, 1), VACIO);
    EXPECT_EQ(hoja->getPixel(5, 0), VACIO);
  }
}

TEST(Hojas, Una_banda_posterior_tapa_a_la_anterior) {
  const sf::Image fuente = numerada(4, 2);
  // The first band lays row 0 over the four columns; the second puts two pixels of row 1 on
  // columns 1 and 2. The order of the array is the order of painting, so it matters where they
  // overlap.
  const banda_textura bandas[] = {{{0, 0, 4, 1}, 0, 0, 1, 0, -1}, {{0, 1, 2, 1}, 1, 0, 1, 0, -1}};
  const auto hoja = hojas::compuesta(fuente, {4, 2}, {4, 1}, bandas);
  ASSERT_TRUE(hoja);
  EXPECT_EQ(hoja->getPixel(0, 0), fuente.getPixel(0, 0));
  EXPECT_EQ(hoja->getPixel(1, 0), fuente.getPixel(0, 1));
  EXPECT_EQ(hoja->getPixel(2, 0), fuente.getPixel(1, 1));
  EXPECT_EQ(hoja->getPixel(3, 0), fuente.getPixel(3, 0));
}

// The band of 2 by 2 fits in both images, so the refusal comes from the source's size alone: one
// row too many, then one column too many.
TEST(Hojas, Una_hoja_compuesta_exige_la_medida_de_su_fuente) {
  const banda_textura banda{{0, 0, 2, 2}, 0, 0, 1, 0, -1};
  EXPECT_FALSE(hojas::compuesta(numerada(4, 3), {4, 2}, {4, 2}, std::span(&banda, 1)));
  EXPECT_FALSE(hojas::compuesta(numerada(5, 2), {4, 2}, {4, 2}, std::span(&banda, 1)));
}

// ---- Strips and the pasted comment.

TEST(Hojas, Una_tira_es_tan_alta_como_el_cuadro_y_de_cuadros_enteros) {
  struct caso {
    sf::Vector2u tam, cuadro;
    bool vale;
    const char* que;
  };
  // A strip has the frame's exact height and a width of one or more whole frames. A width of 0
  // leaves no remainder and still has to fail, and a frame side of 0 must be refused before
  // dividing by it.
  const caso casos[] = {
      {{50, 54}, {25, 54}, true, "dos cuadros"},         {{25, 54}, {25, 54}, true, "un cuadro"},
      {{50, 55}, {25, 54}, false, "un pixel más alta"},  {{50, 53}, {25, 54}, false, "un pixel más baja"},
      {{51, 54}, {25, 54}, false, "un pixel más ancha"}, {{0, 54}, {25, 54}, false, "sin ancho"},
      {{50, 54}, {0, 54}, false, "cuadro sin ancho"},    {{50, 0}, {25, 0}, false, "cuadro sin alto"},
  };
  for (const caso& c : casos) EXPECT_EQ(hojas::es_tira(c.tam, c.cuadro), c.vale) << c.que;
}

TEST(Hojas, El_comentario_pegado_lleva_al_pie_la_franja_del_segundo) {
  // The tone puts blue at 100 or 101 in the second image against 0 or 1 in the first, so a row
  // taken from the wrong one shows.
  const sf::Image cuadro = numerada(320, 200), pie = numerada(320, 200, 100);
  const auto hoja = hojas::resplandor(cuadro, pie);
  ASSERT_TRUE(hoja);
  ASSERT_EQ(hoja->getSize(), sf::Vector2u(320, 200));
  // Rows 0 to 148 come from the first image. Rows 149 to 199 are rows 74 to 124 of the second,
  // moved down by 75. Each row is checked on one column in seven.
  for (unsigned y = 0; y < 200; ++y)
    for (unsigned x = 0; x < 320; x += 7)
      ASSERT_EQ(hoja->getPixel(x, y), y < 149 ? cuadro.getPixel(x, y) : pie.getPixel(x, y - 75))
          << x << ", " << y;
  EXPECT_FALSE(hojas::resplandor(numerada(320, 199), pie));
  EXPECT_FALSE(hojas::resplandor(cuadro, numerada(321, 200)));
}

// ---- The catalogue's table.

std::vector<struct_textura*> sets_de(const catalogo::fila& f) {
  // The last, generic lambda takes the kinds not named before it. A new kind that fills a set
  // needs its own lambda here, or its set goes uncounted.
  return std::visit(visitas{[](const catalogo::simple& s) { return std::vector{s.set}; },
                            [](const catalogo::completa& c) { return std::vector{c.set}; },
                            [](const catalogo::lado& l) { return std::vector{l.set}; },
                            [](const catalogo::detalles& d) { return std::vector{d.set}; },
                            [](const catalogo::recortada& r) {
                              // The set may be null in this kind of row; returning no element
                              // keeps the null pointer out of the counts.
                              return r.set ? std::vector{r.set} : std::vector<struct_textura*>{};
                            },
                            [](const catalogo::resplandor& r) { return std::vector{r.set}; },
                            [](const auto&) { return std::vector<struct_textura*>{}; }},
                    f);
}

sf::Texture* hoja_de(const catalogo::fila& f) {
  // Null when the row has no loose texture. The cast in the last lambda is needed because
  // std::visit wants one return type from all of them.
  return std::visit(visitas{[](const catalogo::compuesta& c) { return c.textura; },
                            [](const catalogo::recortada& r) { return r.textura; },
                            [](const catalogo::transpuesta& t) { return t.textura; },
                            [](const catalogo::entera& e) { return e.textura; },
                            [](const auto&) { return static_cast<sf::Texture*>(nullptr); }},
                    f);
}

TEST(Catalogo, Cada_cargador_tiene_sus_filas) {
  const auto filas = catalogo::filas();
  ASSERT_EQ(filas.size(), 460u);
  // One counter per alternative of the variant, reached through index(), so the expected counts
  // must follow the order in which the variant declares its kinds.
  std::size_t veces[std::variant_size_v<catalogo::fila>] = {};
  std::size_t con_cuadro_fijo = 0;
  for (const auto& f : filas) {
    ++veces[f.index()];
    if (const auto* s = std::get_if<catalogo::simple>(&f); s && s->ancho >= 0) ++con_cuadro_fijo;
  }
  // simple, completa, lado, detalles, compuesta, recortada, transpuesta, entera, resplandor, digitos
  const std::size_t esperadas[] = {416, 6, 2, 3, 1, 15, 2, 13, 1, 1};
  // The ten counts add up to 460, the number of rows, so a row of a further kind would leave one
  // of them short.
  for (std::size_t i = 0; i < std::size(esperadas); ++i) EXPECT_EQ(veces[i], esperadas[i]) << "tipo " << i;
  EXPECT_EQ(con_cuadro_fijo, 122u);
}

TEST(Catalogo, Cada_global_se_llena_desde_una_sola_fila) {
  std::set<struct_textura*> sets;
  std::set<sf::Texture*> sueltas;
  std::size_t filas_de_set = 0, filas_de_hoja = 0;
  for (const auto& f : catalogo::filas()) {
    for (struct_textura* s : sets_de(f)) sets.insert(s), ++filas_de_set;
    if (sf::Texture* h = hoja_de(f)) sueltas.insert(h), ++filas_de_hoja;
  }
  // Equal distinct and total counts mean that no global appears twice. By the counts of the test
  // before, 428 rows fill a set by their kind and one recortada row adds the 429th; the other 14
  // fill loose textures.
  EXPECT_EQ(sets.size(), 429u);
  EXPECT_EQ(filas_de_set, 429u);
  EXPECT_EQ(sueltas.size(), 30u);
  EXPECT_EQ(filas_de_hoja, 30u);
  EXPECT_EQ(sets.count(nullptr), 0u);
}

TEST(Catalogo, Cada_global_lee_su_clave) {
  struct caso {
    const void* global;
    const char* clave;
  };
  const caso casos[] = {
      {&disfrazado, "einstein_disfrazado"},
      {&einstein, "einstein"},
      {&gato_comiendo, "wilson_comiendo"},
      {&rejilla_izda, "pta_reja_izda"},
      {&msj_pausa, "txt_pausa"},
      {&msj_comentario_poster_playboy, "diploma_ilustrado"},
      {&salpicadura_moscas, "salpicadura_moscas"},
      {&camino, "camino"},
  };
  for (const caso& c : casos) {
    // Held in a local because fila is an iterator into it and is still read after the search.
    const auto filas = catalogo::filas();
    const auto fila = std::find_if(filas.begin(), filas.end(), [&](const catalogo::fila& f) {
      const auto s = sets_de(f);
      // The test for empty must come first, since a row without sets has no s[0].
      return hoja_de(f) == c.global || (!s.empty() && s[0] == c.global);
    });
    ASSERT_NE(fila, filas.end()) << c.clave;
    EXPECT_STREQ(clave_de(*fila), c.clave);
  }
}

TEST(Catalogo, Empieza_por_el_disfraz_y_acaba_en_el_camino) {
  const auto filas = catalogo::filas();
  const auto* primera = std::get_if<catalogo::completa>(&filas.front());
  ASSERT_NE(primera, nullptr);
  EXPECT_EQ(primera->set, &disfrazado);
  const auto* ultima = std::get_if<catalogo::simple>(&filas.back());
  ASSERT_NE(ultima, nullptr);
  EXPECT_EQ(ultima->set, &camino);
  EXPECT_LT(ultima->ancho, 0.f);
}

TEST(Catalogo, Pide_al_paquete_la_medida_que_comprueba_cada_cargador) {
  struct caso {
    const char* nombre;
    regla como;
    sf::Vector2u tam;
    // The least number of frames across, not the number in the whole sheet.
    unsigned cuadros;
  };
  const caso casos[] = {
      {"personajes_entrega_objeto.png", regla::exacta, {540, 37}, 1},
      {"nudos_cuerda.png", regla::exacta, {2064, 320}, 1},
      {"coloco_pilas.png", regla::exacta, {1713, 344}, 1},
      {"soldado_tv_enfadado.png", regla::exacta, {36, 4}, 1},
      {"wilson_comiendo.png", regla::exacta, {105, 16}, 1},
      {"soldado_sentado_frente.png", regla::exacta, {450, 52}, 1},
      {"personajes_excavan.png", regla::exacta, {1320, 112}, 1},
      {"salpicadura_moscas.png", regla::exacta, {1104, 252}, 1},
      {"lupa_examen.png", regla::exacta, {146, 147}, 1},
      {"resplandor_ilustrado.png", regla::exacta, {320, 200}, 1},
      {"pie_cuadro_redrum.png", regla::exacta, {320, 200}, 1},
      {"einstein_gira_llave.png", regla::exacta, {180, 54}, 1},
      {"7.png", regla::cualquiera, {}, 1},
      {"camino.png", regla::cualquiera, {}, 1},
      {"pala.png", regla::rejilla, {16, 16}, 1},
      {"soldado_sentado.png", regla::rejilla, {24, 47}, 4},
      {"calada_ventanilla.png", regla::rejilla, {26, 34}, 12},
      {"einstein_dcha.png", regla::tira, {25, 54}, 1},
      {"einstein_trepar.png", regla::tira, {25, 54}, 1},
      {"pistacho_izda.png", regla::tira, {25, 54}, 1},
      {"gato_frente.png", regla::tira, {24, 14}, 1},
      {"murcielago_izda.png", regla::tira, {15, 10}, 1},
  };
  const auto imagenes = catalogo::imagenes_requeridas();
  const auto busca = [&](const std::string& nombre) {
    return std::find_if(imagenes.begin(), imagenes.end(), [&](const auto& i) { return i.nombre == nombre; });
  };
  for (const caso& c : casos) {
    const auto i = busca(c.nombre);
    ASSERT_NE(i, imagenes.end()) << c.nombre;
    EXPECT_EQ(i->como, c.como) << c.nombre;
    if (c.como != regla::cualquiera) {
      EXPECT_EQ(i->tam, c.tam) << c.nombre;
    }
    // Only these two rules count frames; with exacta the size already settles the image.
    if (c.como == regla::tira || c.como == regla::rejilla) {
      EXPECT_EQ(i->cuadros, c.cuadros) << c.nombre;
    }
  }
  // Mirrored walks, characters that never climb, the cat's side views and the creatures'
  // fronts are not read from the pack.
  for (const char* nunca : {"einstein_izda.png", "rata_izda.png", "soldado_trepar.png", "gato_vista_dcha.png",
                            "murcielago_frente.png", "wilson_comiendo_frente.png"})
    EXPECT_EQ(busca(nunca), imagenes.end()) << nunca;
}

TEST(Catalogo, Cada_imagen_se_lee_una_sola_vez) {
  const auto imagenes = catalogo::imagenes_requeridas();
  std::set<std::string> nombres;
  for (const auto& i : imagenes) EXPECT_TRUE(nombres.insert(i.nombre).second) << i.nombre;
  EXPECT_EQ(imagenes.size(), 510u);
}

TEST(Catalogo, Una_imagen_cumple_su_regla) {
  struct caso {
    imagen_requerida imagen;
    sf::Vector2u medida;
    bool cumple;
  };
  // Twelve frames of 26 need a width of 312: 13 frames (338) pass and 11 (286) do not. A strip has
  // one row, so 68 high fails; a grid takes whole rows, 216 being 4 of 54. 286 by 68 fails with 22
  // frames in all, because the 12 are asked of each row.
  const caso casos[] = {
      {{"a", regla::tira, {26, 34}, 12}, {312, 34}, true},
      {{"a", regla::tira, {26, 34}, 12}, {338, 34}, true},
      {{"a", regla::tira, {26, 34}, 12}, {286, 34}, false},
      {{"a", regla::tira, {26, 34}, 1}, {26, 35}, false},
      {{"a", regla::tira, {26, 34}, 1}, {26, 68}, false},
      {{"a", regla::rejilla, {25, 54}, 1}, {75, 216}, true},
      {{"a", regla::rejilla, {25, 54}, 1}, {75, 215}, false},
      {{"a", regla::rejilla, {25, 54}, 1}, {74, 216}, false},
      {{"a", regla::rejilla, {26, 34}, 12}, {286, 68}, false},
      {{"a", regla::rejilla, {26, 34}, 12}, {312, 68}, true},
      {{"a", regla::exacta, {320, 200}}, {320, 200}, true},
      {{"a", regla::exacta, {320, 200}}, {640, 200}, false},
      {{"a", regla::cualquiera, {}}, {3, 5}, true},
  };
  for (const caso& c : casos)
    EXPECT_EQ(c.imagen.cumple(c.medida), c.cumple) << c.medida.x << " por " << c.medida.y;
}

// ---- The pack that the build made, against the table.

TEST(PaqueteGenerado, Tiene_cada_imagen_del_catalogo_a_su_medida) {
  // The pack must be open before the first carga, so a failure here ends the test. Later failures
  // are only gathered, and one run lists all the images that are absent or of the wrong size.
  ASSERT_NO_THROW(recursos::abre(RUTA_PAQUETE_GENERADO));
  std::ostringstream faltan, mal;
  std::size_t fallos = 0;
  for (const auto& i : catalogo::imagenes_requeridas()) {
    sf::Image imagen;
    if (!recursos::carga(imagen, i.nombre)) {
      faltan << ' ' << i.nombre;
      ++fallos;
    } else if (const sf::Vector2u m = imagen.getSize(); !i.cumple(m)) {
      // Indexed by the rule's value, so the order of these words must follow the order of the
      // enum.
      const char* forma[] = {"", "", "cuadros en fila de ", "cuadros de "};
      mal << ' ' << i.nombre << " (" << m.x << "x" << m.y << ", pide " << forma[int(i.como)] << i.tam.x << "x"
          << i.tam.y << ")";
      ++fallos;
    }
  }
  recursos::libera();
  EXPECT_EQ(fallos, 0u) << "faltan:" << faltan.str() << "\nmal medidas:" << mal.str();
}

}  // namespace
