// The items without a window: the world as articulos::creo leaves it, the jar's shelf and
// the clods' picture, the record of the initial state and its restoring, and the backpacks'
// list operations.
#include <gtest/gtest.h>

#include <SFML/Graphics/Image.hpp>
#include <algorithm>
#include <cstdlib>
#include <set>
#include <vector>

#include "tests/con_paquete.hpp"
#include "interfaz/mensajes.hpp"
#include "motor/globales.hpp"
#include "motor/recursos.hpp"
#include "motor/sprite.hpp"
#include "motor/texturas.hpp"
#include "mundo/armarios.hpp"
#include "mundo/articulos.hpp"
#include "mundo/jugadores.hpp"
#include "mundo/mochilas.hpp"

namespace {

using A = id_articulo;
using articulos::map_articulos;

// Frees what creo made, so that later tests of this process see no items.
void olvida_articulos() {
  // The items and backpacks are owned by their maps as raw pointers, so they are deleted here by
  // hand, and the maps are cleared at once so that no dangling pointer stays behind. ESCENA.capas
  // holds plain pointers to some of the same objects, so it has to be emptied too before the next
  // test looks at the scene.
  for (auto& [id, m] : mochilas::map_mochilas) delete m;
  mochilas::map_mochilas.clear();
  for (auto& [id, a] : map_articulos) delete a;
  map_articulos.clear();
  delete articulos::restos_tierra;
  articulos::restos_tierra = nullptr;
  ESCENA.capas.clear();
}

// Builds the whole world afresh for each test and frees it afterwards, so a test may change items
// and backpacks at will. Sound effects are recorded instead of played.
class Articulos : public con_texturas {
 protected:
  void SetUp() override {
    // The mouse state is global and would carry over from an earlier test of the same process.
    CLIC_IZDO = SUELTO_BOTON_IZDO = ARRASTRANDO_SPRITE = false;
    // The lambda captures this fixture, so the hook must be put back before the fixture dies;
    // TearDown does that first.
    mensajes::REPRODUCE_EFECTO = [this](mensajes::efecto e) { sonidos.push_back(e); };
    articulos::creo();
    mochilas::creo();
  }
  void TearDown() override {
    mensajes::REPRODUCE_EFECTO = mensajes::suena_efecto;
    olvida_articulos();
  }
  // at() throws on an id that was not made, where operator[] would insert a null pointer and
  // change the map's size.
  static articulo& el(A id) { return *map_articulos.at(id); }
  static mochila& de(id_jugador id) { return *mochilas::map_mochilas.at(id); }

  // Effects in the order they were asked for; an empty list proves that an operation stayed
  // silent.
  std::vector<mensajes::efecto> sonidos;
};

// --- The world as it is made -----------------------------------------------------------------------

enum class capa : int { pie, mochila, fuera, sobre };  // sobre: one above `debajo` (0: the jar's shelf)
// Bits to be combined: OCULTO | APAGADO is 5, an item hidden and not activated that can still be
// picked up because bit 2 is clear.
constexpr int OCULTO = 1, FIJO = 2, APAGADO = 4;
// Where articulo::set() leaves the sprite. A row with this position is an item that creo has not
// placed anywhere.
const sf::Vector2f SIN_COLOCAR{-1000, -1000};

// One row of the expected world. The row's flags name the departures from the defaults, so 0 means
// visible, collectable and activated.
struct caso_inicial {
  int id;
  sf::Vector2f posicion;
  float escala;
  // Decides how the expected layer is worked out, and with fuera that the item is made but not put
  // in the scene.
  capa regla;
  // Read only when regla is sobre; other rows leave it at 0.
  int debajo;
  int rasgos;
  int etiqueta, comentario;
  // Last and with a default, so that rows without a tag can leave it out.
  tag_articulo tag = tag_articulo::ninguno;
};

// In the order they are made.
const caso_inicial INICIALES[] = {
    {57, {1737, 856}, 1, capa::pie, 0, FIJO, 0, 0},
    {46, SIN_COLOCAR, 1, capa::mochila, 0, 0, 68, 182},
    {4, SIN_COLOCAR, 1, capa::mochila, 0, 0, 5, 183},
    {6, {89, 321}, .5f, capa::pie, 0, 0, 19, 189},
    {2, SIN_COLOCAR, 1, capa::fuera, 0, 0, 18, 204},
    {9, {864, 322}, .5f, capa::pie, 0, 0, 22, 199},
    {52, {81, 148}, .5f, capa::pie, 0, OCULTO, 50, 184, tag_articulo::moneda},
    {53, {92, 145}, .5f, capa::pie, 0, OCULTO, 50, 184, tag_articulo::moneda},
    {35, {1511, 945}, .5f, capa::pie, 0, OCULTO, 51, 197},
    {1, {75, 1152}, .5f, capa::pie, 0, OCULTO, 9, 36},
    {3, {1491, 360}, .5f, capa::pie, 0, 0, 26, 192},
    {5, SIN_COLOCAR, 1, capa::mochila, 0, 0, 256, 79},
    {7, {281, 446}, 1, capa::pie, 0, FIJO, 0, 0},
    {8, {516, 677}, 1, capa::pie, 0, FIJO, 43, 0},
    {11, {48, 1151}, 1, capa::pie, 0, FIJO, 25, 0},
    {15, SIN_COLOCAR, 1, capa::fuera, 0, FIJO, 0, 0},
    {17, {1186, 1086}, 1, capa::pie, 0, FIJO, 25, 0},
    {18, {784, 91}, .5f, capa::pie, 0, 0, 6, 191},
    {19, {436, 308}, .5f, capa::pie, 0, 0, 7, 193},
    {21, {809, 293}, .5f, capa::pie, 0, 0, 53, 194},
    {22, {197, 292}, .5f, capa::pie, 0, 0, 4, 195},
    {14, {91, 292}, .5f, capa::pie, 0, 0, 3, 190},
    {24, SIN_COLOCAR, 1, capa::mochila, 0, 0, 257, 173},
    {58, {1602, 506}, 1, capa::pie, 0, FIJO, 229, 0},
    {25, {1620, 537}, .5f, capa::sobre, 58, OCULTO | APAGADO, 38, 188},
    {27, SIN_COLOCAR, 1, capa::mochila, 0, 0, 258, 42},
    {28, SIN_COLOCAR, 1, capa::mochila, 0, 0, 44, 203, tag_articulo::cordon},
    {29, SIN_COLOCAR, 1, capa::mochila, 0, 0, 44, 203, tag_articulo::cordon},
    {30, SIN_COLOCAR, 1, capa::mochila, 0, 0, 44, 203, tag_articulo::cordon},
    {31, SIN_COLOCAR, 1, capa::mochila, 0, 0, 44, 203, tag_articulo::cordon},
    {32, {144, 308}, .5f, capa::pie, 0, 0, 83, 196},
    {33, SIN_COLOCAR, 1, capa::mochila, 0, APAGADO, 259, 95},
    {34, {1350, 863}, 1, capa::pie, 0, FIJO, 43, 0},
    {36, {1397, 940}, 1, capa::pie, 0, APAGADO, 44, 0},
    {37, {1400, 929}, 1, capa::pie, 0, APAGADO, 44, 0},
    {38, {1386, 933}, 1, capa::pie, 0, APAGADO, 44, 0},
    {39, {1376, 939}, 1, capa::pie, 0, APAGADO, 44, 0},
    {40, {412, 120}, .5f, capa::pie, 0, 0, 60, 200},
    {41, {489, 321}, .5f, capa::pie, 0, 0, 60, 201},
    {42, {732, 292}, .5f, capa::pie, 0, 0, 60, 202},
    {43, {864, 1012}, 1, capa::pie, 0, FIJO, 59, 0},
    {44, {913, 1035}, 1, capa::pie, 0, FIJO, 59, 0},
    {45, {818, 1029}, 1, capa::pie, 0, FIJO, 59, 0},
    {16, {221, 55}, 1, capa::pie, 0, FIJO, 12, 0},
    {12, {244, 115}, .5f, capa::sobre, 16, OCULTO, 27, 186},
    {20, {231, 67}, .5f, capa::sobre, 16, OCULTO, 37, 35},
    {23, {243, 99}, .5f, capa::sobre, 16, OCULTO, 8, 185},
    {13, SIN_COLOCAR, 1, capa::fuera, 0, 0, 260, 70},
    {47, {1477, 1081}, 1, capa::pie, 0, FIJO, 12, 0},
    {48, {1488, 1121}, .5f, capa::sobre, 47, OCULTO, 47, 198},
    {55, {1777, 1081}, 1, capa::pie, 0, FIJO | APAGADO, 12, 0},
    {26, {1785, 1112}, .5f, capa::sobre, 55, OCULTO, 2, 187},
    {49, SIN_COLOCAR, 1, capa::fuera, 0, 0, 261, 69},
    {50, {1670, 1069}, 1, capa::pie, 0, FIJO | APAGADO, 43, 0},
    {51, {1689, 540}, 1, capa::pie, 0, FIJO | APAGADO, 43, 0},
    {54, {16, 112}, 1, capa::sobre, 0, FIJO, 10, 0},
    {56, {1520, 883}, 1, capa::pie, 0, FIJO, 11, 0},
};

// The one scene element that is the jar's shelf.
const sprite_plus* estante() {
  // The shelf is told apart by the address of its texture, as it has no id. The cast gives null
  // for scene elements that are not a sprite_plus, which is why s is checked before use; without a
  // match the result is null and callers must test for it.
  for (const auto& [c, d] : ESCENA.capas)
    if (const auto* s = dynamic_cast<const sprite_plus*>(d);
        s != nullptr && s->sprite.getTexture() == &texturas::mueble_bote.frente)
      return s;
  return nullptr;
}

TEST_F(Articulos, Cada_articulo_empieza_como_dice_la_tabla) {
  // Ids run from 1 to 58 with 10 unused, which makes 57. With both sizes equal and a lookup for
  // every row below, an item added to the world without a row here is noticed.
  ASSERT_EQ(map_articulos.size(), 57u);
  ASSERT_EQ(std::size(INICIALES), 57u);
  EXPECT_FALSE(map_articulos.contains(A(10)));
  for (const caso_inicial& c : INICIALES) {
    // Adds the id to any failure message inside this round of the loop.
    SCOPED_TRACE(c.id);
    const articulo& a = el(A(c.id));
    const sprite_plus& s = *a.sprite;
    EXPECT_EQ(a.id, A(c.id));
    EXPECT_EQ(a.tag, c.tag);
    EXPECT_EQ(s.get_posicion(), c.posicion);
    EXPECT_EQ(s.sprite.getOrigin(), sf::Vector2f(0, 0));
    EXPECT_EQ(s.sprite.getScale(), sf::Vector2f(c.escala, c.escala));
    EXPECT_EQ(int(a.mensaje_flotante), c.etiqueta);
    EXPECT_EQ(int(a.mensaje_recogida), c.comentario);
    // The flag is stated in the negative: FIJO set means that the item cannot be picked up.
    // APAGADO works the same way for activado.
    EXPECT_EQ(a.recogible, (c.rasgos & FIJO) == 0);
    EXPECT_EQ(a.activado, (c.rasgos & APAGADO) == 0);
    EXPECT_TRUE(a.interactivo);
    EXPECT_FALSE(a.hecho || a.en_mochila || a.arrastrado || a.esta_en_armario());
    EXPECT_FALSE(a.interfaz || s.interfaz);
    EXPECT_EQ(ESCENA.contiene(&a), c.regla != capa::fuera);
    // Visibility is not compared for items outside the scene, so their rows say nothing about it.
    if (c.regla != capa::fuera) {
      EXPECT_EQ(s.visible, (c.rasgos & OCULTO) == 0);
    }
    switch (c.regla) {
      case capa::pie:
        // The layer of a standing item is the bottom edge of its picture, cut to a whole number,
        // so something whose foot is lower on the screen comes later in the scene. The bounds
        // include the scale: a half-size item counts half its picture's height.
        EXPECT_EQ(a.capa, int(s.sprite.getGlobalBounds().top + s.sprite.getGlobalBounds().height));
        break;
      case capa::mochila:
        // Between the backpack's own layer, 10000, and the layer of a dragged item, 20000.
        EXPECT_EQ(a.capa, 10050);
        break;
      case capa::sobre: {
        // Row 54 has debajo 0 and rests on the shelf; the others name the item below them, as 25
        // does with 58. The cast gives both branches of the conditional a common pointer type.
        const dibujable* debajo =
            c.debajo == 0 ? static_cast<const dibujable*>(estante()) : map_articulos.at(A(c.debajo));
        // ASSERT leaves the test here, before the null pointer would be read on the next line.
        ASSERT_NE(debajo, nullptr);
        EXPECT_EQ(a.capa, debajo->capa + 1);
        break;
      }
      case capa::fuera:
        break;
    }
  }
  // The two that animate on their own.
  EXPECT_FLOAT_EQ(el(A::llave_tuberia).sprite->periodo_frame, .2f);
  EXPECT_EQ(el(A::reloj).sprite->modo_animacion, 3);
  EXPECT_FLOAT_EQ(el(A::reloj).sprite->periodo_frame, 1.f);
}

TEST_F(Articulos, Los_que_comparten_capa_se_dibujan_en_el_orden_en_que_se_hacen) {
  // Expected: the creation order, stably sorted by layer; the scene keeps insertion order.
  std::vector<const articulo*> esperado;
  // Items outside the scene are left out, since the list read back from ESCENA cannot hold them.
  for (const caso_inicial& c : INICIALES)
    if (ESCENA.contiene(&el(A(c.id)))) esperado.push_back(&el(A(c.id)));
  // Stability matters for ties: 46, 4, 5, 24 and the other backpack items share layer 10050 and
  // must stay in table order, which std::sort would not promise.
  std::stable_sort(esperado.begin(), esperado.end(),
                   [](const articulo* x, const articulo* y) { return x->capa < y->capa; });
  std::vector<const articulo*> en_escena;
  // The cast drops what is in the scene without being an item, such as the shelf, the clods and
  // Einstein's backpack.
  for (const auto& [c, d] : ESCENA.capas)
    if (const auto* a = dynamic_cast<const articulo*>(d)) en_escena.push_back(a);
  EXPECT_EQ(en_escena, esperado);
}

TEST_F(Articulos, El_bote_tiene_su_estante_y_la_tierra_sus_terrones) {
  const sprite_plus* e = estante();
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(e->get_posicion(), sf::Vector2f(7, 144));
  EXPECT_EQ(e->sprite.getOrigin(), sf::Vector2f(0, 0));
  // The shelf follows the same foot rule as standing items, and what lies on it takes this layer
  // plus one.
  EXPECT_EQ(e->capa, int(e->pie_y()));

  tierra_esparcida* t = articulos::restos_tierra;
  ASSERT_NE(t, nullptr);
  // Comparing addresses shows that the clods refer to the item in the map and not to a copy of it.
  EXPECT_EQ(&t->tierra, &el(A::tierra));
  EXPECT_TRUE(ESCENA.contiene(t));
  EXPECT_EQ(t->capa, 1);
  EXPECT_TRUE(t->sin_run) << "the scene never runs it";
  EXPECT_EQ(t->progreso, 0.f);
  EXPECT_EQ(t->origen, sf::Vector2f(0, 0));
}

// Landing boxes of the clods, as in the world's table: width (negative mirrored) and height.
struct medida {
  int ancho, alto;
};
// There are 28 entries, one for each 16-pixel band of the picture. The widest is 62 and the
// tallest 13, so every box fits in a 64 by 16 band.
constexpr medida MEDIDAS[] = {{27, 5},  {-46, 9}, {53, 12}, {-42, 9}, {-62, 13}, {47, 10}, {-34, 7},
                              {22, 4},  {-18, 3}, {31, 7},  {-38, 8}, {23, 5},   {42, 8},  {-35, 7},
                              {-31, 5}, {16, 4},  {6, 2},   {-9, 3},  {5, 2},    {-8, 2},  {6, 1},
                              {-7, 2},  {12, 2},  {-5, 1},  {8, 2},   {-10, 2},  {5, 2},   {2, 1}};

TEST_F(Articulos, Cada_terron_ocupa_su_banda_con_los_tres_colores_de_la_tierra) {
  // Reads the finished texture back into memory, so the test sees the pixels that will be drawn
  // and not the data they were made from.
  const sf::Image img = articulos::restos_tierra->textura.copyToImage();
  ASSERT_EQ(img.getSize(), sf::Vector2u(64, 448));
  // toInteger includes the alpha, here 255, so a half-transparent pixel of the right colour would
  // also be refused.
  const std::set<std::uint32_t> colores = {sf::Color(0, 0, 0).toInteger(), sf::Color(170, 0, 0).toInteger(),
                                           sf::Color(170, 85, 0).toInteger()};
  for (unsigned i = 0; i < 28; ++i) {
    SCOPED_TRACE(i);
    // The sign only tells that the clod is mirrored; in the picture its box starts at the band's
    // left edge either way, so the size is enough.
    const unsigned ancho = unsigned(std::abs(MEDIDAS[i].ancho)), alto = unsigned(MEDIDAS[i].alto);
    unsigned opacos = 0;
    // Band i covers rows 16 * i to 16 * i + 15. For i = 4 these are rows 64 to 79, and as that box
    // is 62 by 13, coloured pixels may appear in rows 64 to 76.
    for (unsigned y = 16 * i; y < 16 * (i + 1); ++y)
      for (unsigned x = 0; x < 64; ++x) {
        const sf::Color c = img.getPixel(x, y);
        // The colour stored in a fully clear pixel does not matter, so it is not checked.
        if (c.a == 0) continue;
        ++opacos;
        EXPECT_TRUE(x < ancho && y - 16 * i < alto) << "outside its box at " << x << ", " << y;
        EXPECT_TRUE(colores.contains(c.toInteger())) << x << ", " << y;
      }
    // Whole-number division: the first box, 27 by 5, has 135 pixels and needs at least 33 of them
    // opaque.
    EXPECT_GE(opacos, ancho * alto / 4) << "a clod is mostly earth";
  }
  // A fixed seed: the same picture every time.
  const tierra_esparcida otra(el(A::tierra));
  const sf::Image img2 = otra.textura.copyToImage();
  // Compares raw RGBA bytes, four for each of the 64 * 448 pixels.
  EXPECT_TRUE(std::equal(img.getPixelsPtr(), img.getPixelsPtr() + 64 * 448 * 4, img2.getPixelsPtr()));
}

TEST_F(Articulos, El_destornillador_sigue_bajo_la_ventana_mientras_nadie_lo_tiene) {
  articulo& d = el(A::destornillador);
  EXPECT_TRUE(articulos::ventana_tiene_destornillador());
  // Goes through the two flags by pointer to member and resets each one before the next, so that
  // either is shown to be enough on its own.
  for (bool articulo::*campo : {&articulo::en_mochila, &articulo::arrastrado}) {
    d.*campo = true;
    EXPECT_FALSE(articulos::ventana_tiene_destornillador());
    d.*campo = false;
  }
  // Being in a cabinet is the third way of no longer being under the window.
  d.armario_actual = id_armario::comedor;
  EXPECT_FALSE(articulos::ventana_tiene_destornillador());
  d.armario_actual = id_armario::ninguno;
  d.set_es_visible(false);  // hidden is not taken
  EXPECT_TRUE(articulos::ventana_tiene_destornillador());
}

TEST_F(Articulos, Busca_da_nulo_para_un_id_que_no_existe) {
  // A(10) is a value of the enum for which no item was made. busca answers null for it, where el
  // would throw.
  EXPECT_EQ(articulos::busca(A(10)), nullptr);
  EXPECT_EQ(articulos::busca(A::llave), &el(A::llave));
}

TEST_F(Articulos, Lo_recogible_al_empezar_es_lo_que_dejan_los_articulos_hechos) {
  // Asked before any play, while the items still hold the values creo gave them. Equal sizes
  // together with the contains check below mean that both maps have the same keys.
  const auto recogibles = articulos::recogibles_al_empezar();
  ASSERT_EQ(recogibles.size(), map_articulos.size());
  for (const auto& [id, a] : map_articulos) {
    ASSERT_TRUE(recogibles.contains(id)) << int(id);
    EXPECT_EQ(recogibles.at(id), a->recogible) << int(id);
  }
}

TEST_F(Articulos, El_armario_de_origen_es_el_del_mapa) {
  armario comedor;
  // The global map now points to a local object, so it has to be emptied before the function ends.
  armarios::map_armarios[id_armario::comedor] = &comedor;
  articulo& a = el(A::dvd);
  // With armario_actual at ninguno there is no cabinet to look up.
  EXPECT_EQ(a.armario_origen(), nullptr);
  a.armario_actual = id_armario::comedor;
  EXPECT_TRUE(a.esta_en_armario());
  EXPECT_EQ(a.armario_origen(), &comedor);
  armarios::map_armarios.clear();
}

// --- The initial state ------------------------------------------------------------------------------

void espera_estado(const articulo& a, const articulo::estado& e) {
  // Checks an item and its sprite, field by field, against a saved record. It is used after
  // inicializo, so it also expects what a restore resets without having a record of it.
  SCOPED_TRACE(int(a.id));
  const sprite_plus& s = *a.sprite;
  EXPECT_EQ(s.get_posicion(), e.posicion);
  EXPECT_EQ(s.sprite.getScale(), e.escala);
  EXPECT_EQ(s.visible, e.visible);
  // The item and its sprite each keep a visible and an interfaz flag, and both copies must agree
  // with the record.
  EXPECT_EQ(a.visible, e.visible);
  EXPECT_EQ(ESCENA.contiene(&a), e.en_escena);
  EXPECT_EQ(a.interfaz, e.interfaz);
  EXPECT_EQ(s.interfaz, e.interfaz);
  EXPECT_EQ(a.en_mochila, e.en_mochila);
  EXPECT_EQ(a.arrastrado, e.arrastrado);
  EXPECT_EQ(a.recogible, e.recogible);
  EXPECT_EQ(a.hecho, e.hecho);
  EXPECT_EQ(a.activado, e.activado);
  EXPECT_EQ(a.interactivo, e.interactivo);
  EXPECT_EQ(a.armario_actual, e.armario_actual);
  EXPECT_EQ(a.mensaje_flotante, e.mensaje_flotante);
  EXPECT_EQ(s.get_frame_actual(), e.frame);
  EXPECT_EQ(a.capa, e.capa);
  EXPECT_EQ(s.modo_animacion, e.modo_animacion);
  EXPECT_EQ(s.periodo_frame, e.periodo_frame);
  // The timers are not compared with the record: a restored item starts its animation from zero.
  EXPECT_EQ(s.tiempo_frame, 0.f);
  EXPECT_EQ(s.tiempo_total, 0.f);
  if (ESCENA.contiene(&a)) {
    // The layer exists twice, in the item and as the key in ESCENA.capas. If only the field were
    // restored, the item would still be drawn at its old depth, so the entry is looked for under
    // the restored value.
    const auto [desde, hasta] = ESCENA.capas.equal_range(a.capa);
    EXPECT_TRUE(std::any_of(desde, hasta, [&a](const auto& e2) { return e2.second == &a; }))
        << "filed under its own layer";
  }
}

TEST_F(Articulos, El_estado_inicial_recoge_lo_que_hay_al_guardarlo) {
  articulo& nevera = el(A::nevera);
  // The changes come before the saving, so the record must show them and not the values from
  // creation.
  nevera.sprite->set_frame_inicial(1);
  nevera.hecho = true;
  // The water is not in the scene at this point; its position must be recorded all the same.
  el(A::agua).sprite->set_posicion(316, 517);
  articulos::guardo_estado_inicial();
  const articulo::estado& e = nevera.estado_inicial;
  EXPECT_TRUE(e.hecho);
  EXPECT_EQ(e.frame, 1);
  EXPECT_TRUE(e.en_escena);
  EXPECT_EQ(e.capa, nevera.capa);
  EXPECT_EQ(el(A::agua).estado_inicial.posicion, sf::Vector2f(316, 517));
  EXPECT_FALSE(el(A::agua).estado_inicial.en_escena);
  EXPECT_EQ(el(A::llave).estado_inicial.frame, 0) << "a two-frame item shows frame 0";
  EXPECT_FALSE(el(A::llave).estado_inicial.visible);
  EXPECT_EQ(el(A::reloj).estado_inicial.modo_animacion, 3);
  EXPECT_EQ(el(A::tierra).estado_inicial.frame, -1) << "a single picture has no frame to tell";
}

TEST_F(Articulos, Inicializo_devuelve_cada_articulo_a_lo_guardado_tras_jugar) {
  // Saved first, so that everything below counts as play to be undone.
  articulos::guardo_estado_inicial();
  // A game's worth of changes, the four items out of the scene at creation put into it.
  for (A id : {A::agua, A::queso_envenenado, A::rata_muerta, A::agua_laxante}) ESCENA.inserta(&el(id), 700);
  // The lamp stays in the backpack while the spade goes in and out again, which leaves one item
  // stored and one being dragged when the restore comes.
  de(id_jugador::einstein).meto(A::linterna_off);
  de(id_jugador::einstein).meto(A::pala);
  de(id_jugador::einstein).saco(A::pala);
  // The opposite of the insertions above: a restore must also put back what play took out of the
  // scene.
  ESCENA.elimina(&el(A::reloj));
  articulo& nevera = el(A::nevera);
  nevera.sprite->set_frame_inicial(1);
  nevera.hecho = true;
  nevera.mensaje_flotante = id_mensaje::ninguno;
  el(A::llave).set_es_visible(true);
  el(A::mando_tv).activado = true;
  el(A::tubo_1_roto).interactivo = false;
  el(A::tubo_1_roto).recogible = true;
  el(A::dvd).armario_actual = id_armario::comedor;
  el(A::llave_tuberia).sprite->modo_animacion = 6;
  el(A::llave_tuberia).sprite->tiempo_frame = .1f;
  el(A::reloj).sprite->periodo_frame = 3.f;
  el(A::reloj).sprite->tiempo_total = 2.f;
  el(A::tierra).sprite->set_escala(2.f, 3.f);

  articulos::inicializo();
  for (const auto& [id, a] : map_articulos) espera_estado(*a, a->estado_inicial);
  for (A id : {A::agua, A::queso_envenenado, A::rata_muerta, A::agua_laxante})
    EXPECT_FALSE(ESCENA.contiene(&el(id))) << int(id);
  // espera_estado compares with the record, so a record overwritten during play would agree with
  // itself. These fixed values do not depend on it.
  EXPECT_EQ(el(A::nevera).sprite->get_frame_actual(), 0);
  EXPECT_EQ(el(A::linterna_off).sprite->get_posicion(), sf::Vector2f(89, 321));
  // The lamp had been enlarged to scale 1 by the backpack and must be back at half size.
  EXPECT_EQ(el(A::linterna_off).sprite->sprite.getScale(), sf::Vector2f(.5f, .5f));
}

TEST_F(Articulos, Inicializo_vuelve_al_fotograma_guardado_y_reinicia_la_animacion) {
  articulo& nevera = el(A::nevera);
  nevera.sprite->set_frame_inicial(2);
  articulos::guardo_estado_inicial();
  nevera.sprite->set_frame_inicial(5);
  nevera.sprite->animacion_terminada = true;
  // Restores this one item, without going through the loop over the map. Both saved frame 2 and
  // played frame 5 differ from 0, so falling back to the first frame would fail too.
  nevera.inicializo();
  EXPECT_EQ(nevera.sprite->get_frame_actual(), 2);
  EXPECT_FALSE(nevera.sprite->animacion_terminada);
}

TEST_F(Articulos, Set_deja_el_articulo_como_recien_hecho) {
  articulo& a = el(A::taquilla);
  a.en_mochila = a.arrastrado = a.hecho = true;
  a.set_interfaz(true);
  a.recogible = a.interactivo = false;
  a.sprite->periodo_frame = 4.f;
  // set() goes back to the defaults and does not use the saved record: even an item that creo
  // placed returns to SIN_COLOCAR, and the messages are cleared.
  a.set();
  EXPECT_EQ(a.sprite->get_posicion(), SIN_COLOCAR);
  EXPECT_EQ(a.sprite->sprite.getOrigin(), sf::Vector2f(0, 0));
  EXPECT_EQ(a.sprite->periodo_frame, 0.f);
  EXPECT_FALSE(a.interfaz || a.sprite->interfaz || a.en_mochila || a.arrastrado || a.hecho);
  EXPECT_TRUE(a.recogible && a.activado && a.interactivo);
  EXPECT_EQ(a.mensaje_flotante, id_mensaje::ninguno);
  EXPECT_EQ(a.mensaje_recogida, id_mensaje::ninguno);
  // The id ties the item to its key in map_articulos, so it must survive the reset.
  EXPECT_EQ(a.id, A::taquilla) << "the id stays";
}

// --- Backpacks -----------------------------------------------------------------------------------------

TEST_F(Articulos, Hay_cinco_mochilas_y_solo_la_de_einstein_esta_en_escena) {
  const id_jugador duenos[] = {id_jugador::einstein, id_jugador::melonia, id_jugador::pistacho,
                               id_jugador::vigilante_pc, id_jugador::vigilante_sediento};
  ASSERT_EQ(mochilas::map_mochilas.size(), 5u);
  for (id_jugador d : duenos) {
    SCOPED_TRACE(int(d));
    const mochila& m = de(d);
    EXPECT_EQ(m.propietario, d);
    EXPECT_TRUE(m.interfaz);
    EXPECT_TRUE(m.get_items().empty());
    // The other four exist as lists, but are not drawn from the start.
    EXPECT_EQ(ESCENA.contiene(&m), d == id_jugador::einstein);
  }
  EXPECT_EQ(de(id_jugador::einstein).capa, 10000);
}

TEST_F(Articulos, Meto_coloca_cada_articulo_en_el_siguiente_hueco) {
  mochila& m = de(id_jugador::einstein);
  const A ids[] = {A::linterna_off, A::pala, A::dvd, A::agua};  // water: not in the scene yet
  for (unsigned i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    // Checked before putting the item in, so it counts down 4, 3, 2, 1; a backpack holds four.
    EXPECT_EQ(m.huecos_libres(), 4 - i);
    ASSERT_TRUE(m.meto(ids[i]));
    const articulo& a = el(ids[i]);
    EXPECT_TRUE(a.en_mochila);
    EXPECT_FALSE(a.arrastrado);
    EXPECT_TRUE(a.interfaz && a.sprite->interfaz);
    // Items that lie in the world at half size are shown at full size in the backpack.
    EXPECT_EQ(a.sprite->sprite.getScale(), sf::Vector2f(1, 1));
    // Slots are 19 pixels apart starting at 4, so the four items stand at x 4, 23, 42 and 61.
    EXPECT_EQ(a.sprite->get_posicion(), sf::Vector2f(4.f + 19.f * float(i), 180.f));
    EXPECT_TRUE(ESCENA.contiene(&a));
    EXPECT_EQ(a.capa, 10050);
    EXPECT_TRUE(m.contiene(ids[i]));
  }
  EXPECT_TRUE(m.llena());
  EXPECT_TRUE(sonidos.empty());
  EXPECT_EQ(m.get_items(), std::vector<A>(std::begin(ids), std::end(ids)));
}

TEST_F(Articulos, Una_mochila_llena_rechaza_con_error_y_no_cambia) {
  mochila& m = de(id_jugador::einstein);
  for (A id : {A::linterna_off, A::pala, A::veneno, A::iman}) ASSERT_TRUE(m.meto(id));
  // A copy of the list, to compare after the refused attempt.
  const std::vector<A> antes = m.get_items();
  EXPECT_FALSE(m.meto(A::lupa));
  // Exactly one effect: the four that fitted made no sound and the fifth made the error once.
  EXPECT_EQ(sonidos, std::vector{mensajes::efecto::error});
  EXPECT_EQ(m.get_items(), antes);
  EXPECT_FALSE(el(A::lupa).en_mochila);
}

TEST_F(Articulos, Meter_lo_que_ya_esta_da_falso_sin_decir_nada) {
  mochila& m = de(id_jugador::einstein);
  ASSERT_TRUE(m.meto(A::pala));
  // The return value is false as with a full backpack; the missing sound is what tells the two
  // refusals apart.
  EXPECT_FALSE(m.meto(A::pala));
  EXPECT_TRUE(sonidos.empty());
  EXPECT_EQ(m.get_items(), std::vector{A::pala});
}

TEST_F(Articulos, Meto_en_hueco_inserta_delante_y_nunca_mas_alla_del_final) {
  struct caso {
    unsigned hueco;
    std::vector<A> queda;
  };
  // The last case asks for slot 9 with two items inside, and the position is cut back to 2, the
  // end of the list.
  const caso casos[] = {
      {0, {A::lupa, A::pala, A::veneno}},
      {1, {A::pala, A::lupa, A::veneno}},
      {2, {A::pala, A::veneno, A::lupa}},
      {9, {A::pala, A::veneno, A::lupa}},
  };
  for (const caso& c : casos) {
    SCOPED_TRACE(c.hueco);
    mochila& m = de(id_jugador::melonia);
    // The cases share one backpack and the same items, so it is emptied first to let them in
    // again.
    m.vaciar();
    m.meto(A::pala);
    m.meto(A::veneno);
    m.meto_en_hueco(A::lupa, c.hueco);
    EXPECT_EQ(m.get_items(), c.queda);
    // Items behind the new one have to move: with slot 0 the spade goes from x 4 to 23 and the
    // poison from 23 to 42.
    for (unsigned i = 0; i < c.queda.size(); ++i)
      EXPECT_EQ(el(c.queda[i]).sprite->get_posicion(), sf::Vector2f(4.f + 19.f * float(i), 180.f));
  }
}

TEST_F(Articulos, Meter_lo_que_esta_en_el_armario_lo_saca_de_alli) {
  armario comedor;
  // armario_origen finds the cabinet through this map, so it must be registered before the item
  // says that it is inside.
  armarios::map_armarios[id_armario::comedor] = &comedor;
  articulo& dvd = el(A::dvd);
  dvd.armario_actual = id_armario::comedor;
  ASSERT_TRUE(de(id_jugador::einstein).meto(A::dvd));
  EXPECT_FALSE(dvd.esta_en_armario());
  EXPECT_TRUE(dvd.en_mochila);
  armarios::map_armarios.clear();
}

TEST_F(Articulos, Meter_no_cambia_la_visibilidad) {
  mochila& m = de(id_jugador::melonia);
  el(A::llave).set_es_visible(false);
  ASSERT_TRUE(m.meto(A::llave));
  EXPECT_FALSE(el(A::llave).sprite->visible);
  // Visibility belongs to opening and closing: abro shows what is inside and cierro hides it, on
  // the item and on its sprite alike.
  m.abro();
  EXPECT_TRUE(el(A::llave).sprite->visible && el(A::llave).visible);
  m.cierro();
  EXPECT_FALSE(el(A::llave).sprite->visible || el(A::llave).visible);
}

TEST_F(Articulos, Saco_cierra_los_huecos_y_lleva_el_articulo_a_la_capa_de_arrastre) {
  mochila& m = de(id_jugador::einstein);
  for (A id : {A::linterna_off, A::pala, A::veneno}) m.meto(id);
  // The first item is taken out so that the two behind it have to move up: the spade from x 23 to
  // 4 and the poison from 42 to 23.
  ASSERT_TRUE(m.saco(A::linterna_off));
  const articulo& a = el(A::linterna_off);
  EXPECT_FALSE(a.en_mochila);
  EXPECT_TRUE(a.arrastrado);
  // While dragged the item no longer belongs to the interface, though its layer, 20000, is above
  // the backpack's items.
  EXPECT_FALSE(a.interfaz || a.sprite->interfaz);
  EXPECT_EQ(a.capa, 20000);
  EXPECT_EQ(m.get_items(), (std::vector{A::pala, A::veneno}));
  EXPECT_EQ(el(A::pala).sprite->get_posicion(), sf::Vector2f(4, 180));
  EXPECT_EQ(el(A::veneno).sprite->get_posicion(), sf::Vector2f(23, 180));
  EXPECT_FALSE(m.saco(A::linterna_off)) << "no longer inside";
  EXPECT_FALSE(m.saco(A::lupa));
}

TEST_F(Articulos, Vaciar_suelta_todo_sin_tocar_la_visibilidad) {
  mochila& m = de(id_jugador::einstein);
  for (A id : {A::linterna_off, A::pala}) m.meto(id);
  // Opening makes the items visible, so the check at the end can show that vaciar does not hide
  // them.
  m.abro();
  m.arrastrando = true;
  m.articulo_en_uso = A::veneno;
  m.vaciar();
  EXPECT_TRUE(m.get_items().empty());
  EXPECT_FALSE(m.arrastrando);
  EXPECT_EQ(m.articulo_en_uso, A::ninguno);
  for (A id : {A::linterna_off, A::pala}) {
    const articulo& a = el(id);
    // Unlike saco, vaciar does not leave the items being dragged.
    EXPECT_FALSE(a.en_mochila || a.arrastrado || a.interfaz || a.sprite->interfaz);
    EXPECT_EQ(a.capa, 10050);
    EXPECT_TRUE(a.sprite->visible);
  }
}

TEST_F(Articulos, Meto_articulos_rellena_o_rechaza) {
  mochila& m = de(id_jugador::pistacho);
  m.meto(A::lupa);
  const std::vector<A> cinco = {A::linterna_off, A::pala, A::veneno, A::iman, A::abrelatas};
  // The size is checked before anything is emptied, so a list that can't fit does no harm to the
  // present content.
  EXPECT_FALSE(m.meto_articulos(cinco));
  EXPECT_EQ(m.get_items(), std::vector{A::lupa}) << "more than four: untouched";
  EXPECT_TRUE(el(A::lupa).en_mochila);

  // A list that fits replaces the content and is not added to it.
  EXPECT_TRUE(m.meto_articulos({A::pala, A::veneno}));
  EXPECT_EQ(m.get_items(), (std::vector{A::pala, A::veneno}));
  EXPECT_FALSE(el(A::lupa).en_mochila) << "emptied first";

  // The second magnet is refused as a repeat, and the first is then taken out as well, so no
  // half-filled backpack remains.
  EXPECT_FALSE(m.meto_articulos({A::iman, A::iman}));
  EXPECT_TRUE(m.get_items().empty()) << "a refusal on the way leaves it empty";
  EXPECT_FALSE(el(A::iman).en_mochila);
  // None of these refusals plays the error effect, not even the one for too many items.
  EXPECT_TRUE(sonidos.empty());
}

}  // namespace
