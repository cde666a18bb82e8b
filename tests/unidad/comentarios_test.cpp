// The clickable spots without a window: the table as the game builds it, and the numbers the
// player types, as the build settings give them.
#include <gtest/gtest.h>

#include <set>

#include "ajustes.hpp"
#include "motor/escena.hpp"
#include "motor/vistas.hpp"
#include "mundo/comentarios.hpp"
#include "mundo/puertas.hpp"

namespace {

using C = id_comentario;
using M = id_mensaje;

// Both tables are global, so SetUp rebuilds them for each test and TearDown empties the scene's
// layers, leaving none of one test's spots for the next. The views are built too because the
// rectangle test looks up each spot's view in map_vistas.
class TablaComentarios : public ::testing::Test {
 protected:
  void SetUp() override {
    vistas::creo();
    comentarios::creo();
  }
  void TearDown() override { ESCENA.capas.clear(); }
};

TEST_F(TablaComentarios, Son_83_con_ids_de_0_a_84_sin_el_1_ni_el_50_todos_en_la_capa_1) {
  std::set<int> esperados;
  // Ids 0 to 84 are 85 values; leaving out 1 and 50 gives the 83 checked at the end. Comparing
  // whole sets reports a missing id as well as an extra one.
  for (int i = 0; i <= 84; ++i)
    if (i != 1 && i != 50) esperados.insert(i);
  std::set<int> ids;
  for (const auto& [id, c] : comentarios::map_comentarios) {
    ids.insert(int(id));
    EXPECT_TRUE(ESCENA.contiene(c)) << "comment " << int(id);
    EXPECT_EQ(c->capa, 1) << "comment " << int(id);
  }
  EXPECT_EQ(ids, esperados);
  EXPECT_EQ(ids.size(), 83u);
}

// Each spot lies within its own view, and it is active only for that view's character.
TEST_F(TablaComentarios, Cada_rectangulo_y_la_zona_del_telefono_caen_dentro_de_su_vista) {
  // Edges may touch: a rectangle ending exactly at max_x or max_y still counts as inside. A width
  // or height of zero or less fails, since such a spot could not be clicked.
  const auto dentro = [](const sf::FloatRect& r, const vista& v) {
    return r.left >= v.min_x && r.top >= v.min_y && r.left + r.width <= v.max_x && r.top + r.height <= v.max_y &&
           r.width > 0.f && r.height > 0.f;
  };
  for (const auto& [id, c] : comentarios::map_comentarios) {
    SCOPED_TRACE("comment " + std::to_string(int(id)));
    const vista& v = vistas::map_vistas.at(c->vista);
    // With an empty list the loop below would check nothing and pass, so this stops the test
    // first.
    ASSERT_FALSE(c->rectangulos.empty());
    for (const sf::FloatRect& r : c->rectangulos) EXPECT_TRUE(dentro(r, v)) << ::testing::PrintToString(r);
    if (c->zona_pie) {
      EXPECT_TRUE(dentro(*c->zona_pie, v)) << ::testing::PrintToString(*c->zona_pie);
    }
    EXPECT_NE(c->titulo, M::ninguno) << "every spot has a caption";
  }
}

TEST_F(TablaComentarios, Solo_los_carteles_de_chistes_preguntan_y_solo_el_telefono_tiene_zona) {
  for (const auto& [id, c] : comentarios::map_comentarios) {
    SCOPED_TRACE("comment " + std::to_string(int(id)));
    // The comparison relies on the joke signs having consecutive ids. A new id placed between
    // these two is expected to ask first as well.
    EXPECT_EQ(c->pregunta_antes, id >= C::chiste_diana_v && id <= C::chiste_naranjito);
    EXPECT_EQ(c->zona_pie.has_value(), id == C::telefono);
    // Six ids have no message: the cactus and the telephone, plus the four that have only a
    // caption. For any other id a missing message fails.
    const bool sin_mensaje = c->mensaje == M::ninguno;
    const bool actua = id == C::cactus || id == C::telefono;
    const bool solo_titulo = id == C::pantalla_observacion || id == C::brazo || id == C::pierna || id == C::hilo_musical;
    EXPECT_EQ(sin_mensaje, actua || solo_titulo);
  }
  EXPECT_EQ(comentarios::busca(C::telefono)->zona_pie, sf::FloatRect(2162.f, 956.f, 65.f, 19.f));
  EXPECT_EQ(comentarios::busca(C::chiste_doc)->mensaje, M::chiste_doc);
  EXPECT_EQ(comentarios::busca(C::verja)->mensaje, M::verja);
  EXPECT_EQ(comentarios::busca(C::verja)->titulo, M::mirar);
}

TEST(NumerosTecleados, Los_ajustes_dan_los_numeros_de_la_partida_y_el_maestro_abre_las_puertas) {
  EXPECT_EQ(ajustes::CODIGO_MAESTRO, 9470);
  EXPECT_EQ(ajustes::TELEFONO_OVNI, 7906);
  EXPECT_EQ(ajustes::TELEFONO_TRUCOS, 9215);
  EXPECT_EQ(ajustes::TELEFONO_SALIDA, 8671);
  EXPECT_EQ(puertas::CODIGO_MAESTRO, ajustes::CODIGO_MAESTRO);
  // Checked while compiling, on both sides of each limit: 999 and 10000 are refused, 1000 and 9999
  // accepted.
  static_assert(!ajustes::cuatro_cifras(999) && ajustes::cuatro_cifras(1000) && ajustes::cuatro_cifras(9999) &&
                !ajustes::cuatro_cifras(10000) && !ajustes::cuatro_cifras(42));
}

}  // namespace
