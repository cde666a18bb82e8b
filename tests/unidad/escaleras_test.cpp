// Ladders, the cupboard and the suit cabinet without a window: the ladders as the game builds
// them, which end a use starts from and whether it goes up, their labels; the cupboard's places,
// storing, taking out, swapping and hiding; the cabinet's leaf, openings, labels and clicks.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <vector>

#include "tests/con_paquete.hpp"
#include "interfaz/mensajes_ids.hpp"
#include "motor/escena.hpp"
#include "motor/globales.hpp"
#include "motor/sprite.hpp"
#include "mundo/armarios.hpp"
#include "mundo/articulos.hpp"
#include "mundo/contenedores.hpp"
#include "mundo/escaleras.hpp"
#include "mundo/puertas.hpp"

namespace {

using A = id_articulo;
using E = id_escalera;
using M = id_mensaje;
using P = id_puerta;

// --- Ladders ------------------------------------------------------------------------------------

struct caso_escalera {
  E id;
  // The corner places the sprite, while the other two points are the ends of the climb. Heights
  // grow downwards, so the top has the smaller y.
  sf::Vector2f esquina, abajo, arriba;
  P puerta;
  // The last flag separates hand ladders, which are drawn, from flights of stairs, which exist as
  // transparent sprites.
  bool usable, de_mano;
};
// The values are written out instead of being read from the game's own data, so an accidental move
// of a ladder shows up as a failure. The flights alternate sides, since each starts where the one
// below ends.
const caso_escalera ESCALERAS[] = {
    {E::sala_esqueletos, {663, 407}, {669, 539}, {669, 357}, P::arriba_izda, true, true},
    {E::pozo, {1111, 833}, {1120, 966}, {1120, 888}, P::ninguna, true, true},
    {E::tramo_1, {2002, 864}, {2165, 970}, {1989, 860}, P::ninguna, true, false},
    {E::tramo_2, {2002, 752}, {1989, 860}, {2168, 748}, P::ninguna, true, false},
    {E::tramo_3, {2002, 640}, {2168, 748}, {1989, 636}, P::ninguna, true, false},
    {E::tramo_4, {2002, 529}, {1989, 636}, {2168, 524}, P::ninguna, true, false},
    {E::tramo_5, {2002, 417}, {2168, 524}, {1989, 412}, P::ninguna, true, false},
    {E::tramo_6, {2002, 306}, {1989, 412}, {2168, 300}, P::ninguna, true, false},
    {E::tramo_7, {2002, 194}, {2168, 300}, {1989, 188}, P::ninguna, true, false},
    {E::tramo_8, {2002, 83}, {1989, 188}, {2168, 76}, P::ninguna, true, false},
    {E::despacho_jefe, {1772, 810}, {1781, 946}, {1781, 752}, P::arriba_despacho_jefe, false, true},
    {E::sala_moscas, {1432, 614}, {1442, 747}, {1442, 649}, P::arriba_sala_moscas, true, true},
    {E::sala_tv, {1772, 410}, {1781, 544}, {1781, 454}, P::arriba_sala_tv, false, true},
};

class Escaleras : public con_texturas {
 protected:
  void SetUp() override { escaleras::creo(); }
  // The scene is global and outlives the fixture, so its layers are emptied before another test
  // fills them.
  void TearDown() override { ESCENA.capas.clear(); }
  static const escalera& la(E id) { return *escaleras::map_escaleras.at(id); }
};

TEST_F(Escaleras, Son_las_de_la_tabla_en_la_capa_1_y_los_tramos_no_se_ven) {
  // This has to be an ASSERT and come first: equal sizes, together with a lookup of every id in
  // the table, prove there is no ladder besides these.
  ASSERT_EQ(escaleras::map_escaleras.size(), std::size(ESCALERAS));
  for (const caso_escalera& c : ESCALERAS) {
    SCOPED_TRACE(int(c.id));
    const escalera& e = la(c.id);
    EXPECT_EQ(e.sprite->get_posicion(), c.esquina);
    EXPECT_EQ(e.abajo, c.abajo);
    EXPECT_EQ(e.arriba, c.arriba);
    EXPECT_EQ(e.puerta, c.puerta);
    EXPECT_EQ(e.usable, c.usable);
    EXPECT_EQ(e.tipo, c.de_mano ? tipo_escalera::de_mano : tipo_escalera::de_planta);
    EXPECT_EQ(e.capa, 1);
    EXPECT_TRUE(ESCENA.contiene(&e));
    // A flight is hidden through its alpha and not removed, because its sprite's area must still
    // be there for the mouse to find.
    EXPECT_EQ(e.sprite->sprite.getColor().a, c.de_mano ? 255 : 0) << "a flight is only its hover area";
    EXPECT_EQ(escaleras::arriba_de(c.id), std::optional(c.arriba));
  }
  EXPECT_EQ(escaleras::arriba_de(E::ninguna), std::nullopt);
}

TEST_F(Escaleras, Cada_tramo_acaba_donde_empieza_el_siguiente) {
  // Stepping through the ids as integers relies on the eight flights being consecutive in the
  // enum. The loop stops before the last one, as it has no successor: seven joints are compared.
  for (int i = int(E::tramo_1); i < int(E::tramo_8); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(la(E(i)).arriba, la(E(i + 1)).abajo);
  }
}

TEST_F(Escaleras, Veinte_pixeles_bajo_lo_alto_aun_se_esta_arriba_y_se_baja) {
  for (const caso_escalera& c : ESCALERAS) {
    SCOPED_TRACE(int(c.id));
    const escalera& e = la(c.id);
    // The limit belongs to the top side. Only the user's height is passed in, so both the label
    // and the direction depend on it alone and have to change at the same pixel.
    const float limite = c.arriba.y + escalera::MARGEN_ARRIBA;
    for (const float y : {c.arriba.y - 30.f, c.arriba.y, limite}) {
      SCOPED_TRACE(y);
      EXPECT_EQ(e.etiqueta(y), M::bajar_escalera);
      const recorrido_escalera r = e.recorrido_desde(y);
      // The near point is the end where the use begins and the far one where it finishes, so they
      // swap with the direction.
      EXPECT_EQ(r.cerca, c.arriba);
      EXPECT_EQ(r.lejos, c.abajo);
      EXPECT_FALSE(r.sube) << "going down never arms the top's door";
    }
    // One pixel past the limit is enough to turn the use into a climb, and a position below the
    // foot still counts as being at the bottom.
    for (const float y : {limite + 1.f, c.abajo.y, c.abajo.y + 30.f}) {
      SCOPED_TRACE(y);
      EXPECT_EQ(e.etiqueta(y), M::subir_escalera);
      const recorrido_escalera r = e.recorrido_desde(y);
      EXPECT_EQ(r.cerca, c.abajo);
      EXPECT_EQ(r.lejos, c.arriba);
      EXPECT_TRUE(r.sube);
    }
  }
  // The skeletons' ladder, whose top is at 357.
  EXPECT_EQ(la(E::sala_esqueletos).etiqueta(377.f), M::bajar_escalera);
  // 357 + 20 = 377 is the last height that goes down, so 378 is the first that goes up.
  EXPECT_EQ(la(E::sala_esqueletos).etiqueta(378.f), M::subir_escalera);
}

// --- The cupboard ---------------------------------------------------------------------------------

class Armario : public con_texturas {
 protected:
  void SetUp() override {
    // The cupboard starts out with two items already placed in it, so the items have to be made
    // before it.
    articulos::creo();
    armarios::creo();
  }
  void TearDown() override {
    // The maps hold plain pointers, so each object is deleted first and the map emptied
    // afterwards; clearing alone would leak them, and deleting alone would leave dangling entries
    // for the next test.
    for (auto& [id, a] : armarios::map_armarios) delete a;
    armarios::map_armarios.clear();
    for (auto& [id, a] : articulos::map_articulos) delete a;
    articulos::map_articulos.clear();
    delete articulos::restos_tierra;
    // Deleting does not change the pointer, so it is set to null to leave nothing stale behind.
    articulos::restos_tierra = nullptr;
    ESCENA.capas.clear();
  }
  static armario& el_armario() { return *armarios::map_armarios.at(id_armario::comedor); }
  static articulo& el(A id) { return *articulos::map_articulos.at(id); }
  // Items that are none of what it starts with.
  static std::vector<A> otros(std::size_t n) {
    // The ids come in the map's own order, so repeated calls agree: otros(1)[0] is the same item
    // every time, which the tests below rely on. If the map runs out, the list is shorter than
    // requested.
    std::vector<A> ids;
    for (const auto& [id, a] : articulos::map_articulos)
      if (id != A::dvd && id != A::pila && ids.size() < n) ids.push_back(id);
    return ids;
  }
};

TEST_F(Armario, Empieza_cerrado_con_el_dvd_y_la_pila_ocultos_en_sus_dos_primeros_sitios) {
  armario& c = el_armario();
  EXPECT_TRUE(c.cerrado);
  EXPECT_EQ(c.sprite->get_frame_actual(), 0);
  EXPECT_EQ(c.get_items(), (std::vector{A::dvd, A::pila}));
  EXPECT_TRUE(ESCENA.contiene(&c));
  // The layer follows the foot of the sprite, and the stored items go one layer above it so that
  // the cupboard does not cover them.
  EXPECT_EQ(c.capa, int(c.sprite->pie_y()));
  for (unsigned i = 0; i < 2; ++i) {
    const articulo& a = el(c.get_items()[i]);
    SCOPED_TRACE(int(a.id));
    EXPECT_FALSE(a.sprite->visible) << "shut";
    EXPECT_EQ(a.armario_actual, id_armario::comedor);
    EXPECT_EQ(a.sprite->get_posicion(), c.posicion_hueco(i));
    EXPECT_EQ(a.capa, c.capa + 1);
    // Items are drawn at half size while they are stored.
    EXPECT_FLOAT_EQ(a.sprite->sprite.getScale().x, .5f);
  }
}

TEST_F(Armario, Los_sitios_van_de_dos_en_dos_por_estante_de_arriba_abajo) {
  const armario& c = el_armario();
  // The remainder picks the column and the quotient the shelf: place 3 is at (883, 879) and place
  // 9 at (883, 924). The shelves are not evenly spaced, so their heights are listed one by one.
  const float xs[] = {869, 883}, ys[] = {863, 879, 896, 912, 924};
  for (unsigned i = 0; i < armario::MAX_ITEMS; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(c.posicion_hueco(i), sf::Vector2f(xs[i % 2], ys[i / 2]));
  }
}

TEST_F(Armario, Abierto_se_ven_sus_articulos_y_cerrado_no_aunque_se_vieran) {
  armario& c = el_armario();
  c.abre();
  EXPECT_EQ(c.sprite->get_frame_actual(), 1);
  for (A id : c.get_items()) EXPECT_TRUE(el(id).sprite->visible) << int(id);
  // The item is shown explicitly first, so that closing has to hide it whatever its visibility was
  // before.
  el(A::dvd).set_es_visible(true);
  c.cierra();
  EXPECT_EQ(c.sprite->get_frame_actual(), 0);
  for (A id : c.get_items()) EXPECT_FALSE(el(id).sprite->visible) << int(id);
  ASSERT_TRUE(c.meto(otros(1)[0]));
  EXPECT_FALSE(el(otros(1)[0]).sprite->visible) << "what is stored in the shut cupboard stays hidden";
}

TEST_F(Armario, Caben_diez_y_no_un_id_desconocido_ni_uno_repetido) {
  armario& c = el_armario();
  // The cast makes an id for which no item exists; storing it must be refused without taking up a
  // place.
  EXPECT_FALSE(c.meto(A(10))) << "no item has id 10";
  EXPECT_FALSE(c.meto(A(99)));
  EXPECT_FALSE(c.meto(A::dvd)) << "already stored";
  EXPECT_EQ(c.get_items().size(), 2u);
  // Ten other items are requested but only the first eight fit beside the initial two. The last of
  // the list is therefore still outside when the cupboard is full, so its refusal is due to the
  // space and not to a repeat.
  const std::vector<A> mas = otros(armario::MAX_ITEMS);
  for (std::size_t i = 0; i + 2 < armario::MAX_ITEMS; ++i) {
    EXPECT_FALSE(c.lleno()) << i;
    EXPECT_TRUE(c.meto(mas[i])) << int(mas[i]);
  }
  EXPECT_TRUE(c.lleno());
  EXPECT_FALSE(c.puedo_meter(mas.back()));
  EXPECT_FALSE(c.meto(mas.back())) << "the eleventh";
  EXPECT_EQ(c.get_items().size(), armario::MAX_ITEMS);
}

TEST_F(Armario, Sacar_el_del_sitio_3_baja_los_de_detras_uno) {
  armario& c = el_armario();
  const std::vector<A> mas = otros(3);
  for (A id : mas) ASSERT_TRUE(c.meto(id));
  // The contents are now the DVD, the battery and the three new ones, so place 3 holds mas[1] and
  // place 4 holds mas[2]. The id is copied before the removal because the places shift afterwards.
  const A cuarto = c.get_items()[4];
  ASSERT_TRUE(c.saco(c.get_items()[3]));
  EXPECT_EQ(el(mas[1]).armario_actual, id_armario::ninguno);
  ASSERT_EQ(c.get_items().size(), 4u);
  EXPECT_EQ(c.get_items()[3], cuarto);
  // Closing the gap in the list is not enough: the sprite of each item behind it must move to its
  // new place too.
  EXPECT_EQ(el(cuarto).sprite->get_posicion(), c.posicion_hueco(3));
  EXPECT_FALSE(c.saco(mas[1])) << "no longer there";
}

// A swap needs three things: an open cupboard, the outgoing item inside and the incoming one
// outside. The refusals come first, so the successful swap also shows that they left the contents
// alone.
TEST_F(Armario, Solo_abierto_cambia_uno_guardado_por_otro_en_su_mismo_sitio) {
  armario& c = el_armario();
  const A nuevo = otros(1)[0];
  EXPECT_FALSE(c.reemplazo(A::dvd, nuevo)) << "shut";
  c.abre();
  EXPECT_FALSE(c.reemplazo(nuevo, A::dvd)) << "the stored one must be there";
  EXPECT_FALSE(c.reemplazo(A::dvd, A::pila)) << "the new one must not";
  ASSERT_TRUE(c.reemplazo(A::dvd, nuevo));
  EXPECT_EQ(c.get_items(), (std::vector{nuevo, A::pila}));
  EXPECT_EQ(el(A::dvd).armario_actual, id_armario::ninguno);
  EXPECT_EQ(el(nuevo).sprite->get_posicion(), c.posicion_hueco(0));
  // The newcomer takes over place 0 and is shown at once, because the cupboard is open.
  EXPECT_TRUE(el(nuevo).sprite->visible);
}

TEST_F(Armario, Lo_que_hay_bajo_el_raton_gana_al_que_mas_tapa) {
  armario& c = el_armario();
  c.abre();
  const sf::FloatRect dvd = el(A::dvd).sprite->sprite.getGlobalBounds();
  const sf::FloatRect pila = el(A::pila).sprite->sprite.getGlobalBounds();
  // One pixel inside the corner, the point is clearly on the battery while the dragged rectangle
  // lies exactly on the DVD, so the two criteria point to different items.
  const sf::Vector2f en_la_pila(pila.left + 1.f, pila.top + 1.f);
  EXPECT_EQ(c.objetivo_intercambio(en_la_pila, dvd), A::pila);
  // With the mouse over nothing, the item that the rectangle covers most is chosen; if it covers
  // none, the answer is ninguno.
  EXPECT_EQ(c.objetivo_intercambio({0.f, 0.f}, dvd), A::dvd);
  EXPECT_EQ(c.objetivo_intercambio({0.f, 0.f}, {0.f, 0.f, 4.f, 4.f}), A::ninguno);
  c.cierra();
  EXPECT_EQ(c.objetivo_intercambio(en_la_pila, dvd), A::ninguno) << "hidden items are not targets";
}

TEST_F(Armario, Rellenarlo_con_mas_de_diez_o_con_un_rechazo_lo_deja_vacio) {
  armario& c = el_armario();
  std::vector<A> once = otros(armario::MAX_ITEMS + 1);
  EXPECT_FALSE(c.meto_articulos(once));
  EXPECT_EQ(c.get_items(), (std::vector{A::dvd, A::pila})) << "too long: nothing changes";
  // A list of acceptable length replaces the contents, so the old ones are taken out first. The
  // second DVD is then refused as a repeat, and the first is taken out again instead of leaving
  // the cupboard half filled.
  EXPECT_FALSE(c.meto_articulos({A::dvd, A::dvd}));
  EXPECT_TRUE(c.get_items().empty());
  EXPECT_EQ(el(A::dvd).armario_actual, id_armario::ninguno);
  EXPECT_TRUE(c.meto_articulos({A::pila}));
  EXPECT_EQ(c.get_items(), std::vector{A::pila});
}

// --- The suit cabinet -----------------------------------------------------------------------------

TEST(Contenedor, La_hoja_cruza_la_bisagra_en_los_cuadros_4_y_5_con_la_cara_de_dentro) {
  struct caso {
    int cuadro;
    float x, sesgo;
    float c, d;  // the texture's columns at the hinge and at the free edge
  } casos[] = {{2, 62, 2, 33, 68}, {3, 48, 4, 33, 68}, {4, 31, 5, 106, 73}, {5, 16, 3, 106, 73}};
  for (const caso& k : casos) {
    SCOPED_TRACE(k.cuadro);
    const auto v = contenedor::hoja(k.cuadro);
    // The hinge edge stays at x 33 from y 4 to 76, while the free edge moves and grows by the
    // slant at both ends: in frame 2 it runs from (62, 2) to (62, 78). In frames 4 and 5 its x is
    // less than 33, so the leaf has swung past the hinge and the other texture columns are used.
    const sf::Vector2f pos[] = {{33, 4}, {33, 76}, {k.x, 4 - k.sesgo}, {k.x, 76 + k.sesgo}};
    const sf::Vector2f tex[] = {{k.c, 4}, {k.c, 76}, {k.d, 4}, {k.d, 76}};
    for (std::size_t i = 0; i < v.size(); ++i) {
      EXPECT_EQ(v[i].position, pos[i]) << "vertex " << i;
      EXPECT_EQ(v[i].texCoords, tex[i]) << "vertex " << i;
    }
  }
}

TEST(Contenedor, El_traje_se_ve_por_el_hueco_que_deja_la_hoja_y_nunca_tras_la_bisagra) {
  // Each pair is the left and right bound of the gap in frames 2 to 5. The left one follows the
  // leaf's free edge, 62 and then 48, but stops at the hinge: 31 and 16 both become 33. The right
  // one stays at 73.
  const std::array<sf::Vector2<int>, 4> esperadas{{{62, 73}, {48, 73}, {33, 73}, {33, 73}}};
  EXPECT_EQ(contenedor::aperturas(), esperadas);
}

TEST(Contenedor, Sobre_el_traje_ofrece_ponerlo_o_quitarlo_a_quien_lo_lleva) {
  struct caso {
    bool sobre, puesto, protegido;
    M etiqueta;
    contenedor::accion accion;
  } casos[] = {
      {false, false, false, M::ninguno, contenedor::accion::puerta},
      {false, true, true, M::ninguno, contenedor::accion::puerta},
      {true, false, false, M::poner_traje, contenedor::accion::vestuario},
      {true, true, true, M::quitar_traje, contenedor::accion::vestuario},
      // The hook while someone else is under control: only the door answers.
      {true, true, false, M::ninguno, contenedor::accion::puerta},
  };
  // Label and action are checked together because they must agree: where no label is offered the
  // click goes to the door, and where one is offered it goes to the suit. Away from the suit the
  // other two flags make no difference.
  for (const caso& k : casos) {
    SCOPED_TRACE(::testing::Message() << "over the suit " << k.sobre << ", worn " << k.puesto << ", by the active one "
                                      << k.protegido);
    EXPECT_EQ(contenedor::etiqueta_abierto(k.sobre, k.puesto, k.protegido), k.etiqueta);
    EXPECT_EQ(contenedor::que_hace(k.sobre, k.puesto, k.protegido), k.accion);
  }
}

class ContenedorCreado : public con_texturas {
 protected:
  void SetUp() override { contenedores::creo(); }
  void TearDown() override { ESCENA.capas.clear(); }
};

TEST_F(ContenedorCreado, Cerrado_en_su_sitio_a_la_altura_de_su_pie_con_el_traje_dentro_y_oculto) {
  const contenedor& c = *contenedores::contenedor_traje;
  EXPECT_TRUE(c.cerrado);
  EXPECT_FALSE(c.traje_puesto);
  EXPECT_EQ(c.sprite->get_posicion(), contenedores::CONTENEDOR_POS);
  // The suit is placed relative to the cabinet, so moving the cabinet takes the suit with it.
  EXPECT_EQ(c.traje->get_posicion(), contenedores::CONTENEDOR_POS + sf::Vector2f(36, 17));
  EXPECT_FALSE(c.traje->visible);
  EXPECT_EQ(c.capa, 936);
  EXPECT_TRUE(ESCENA.contiene(&c));
}

TEST_F(ContenedorCreado, Abrir_muestra_el_traje_y_cerrar_lo_oculta) {
  contenedor& c = *contenedores::contenedor_traje;
  // Opening has to change the flag, the frame and the suit's visibility together, and closing has
  // to undo all three; a suit left visible would be drawn with the door shut.
  c.abre();
  EXPECT_FALSE(c.cerrado);
  EXPECT_EQ(c.sprite->get_frame_actual(), 1);
  EXPECT_TRUE(c.traje->visible);
  c.cierra();
  EXPECT_TRUE(c.cerrado);
  EXPECT_EQ(c.sprite->get_frame_actual(), 0);
  EXPECT_FALSE(c.traje->visible);
}

}  // namespace
