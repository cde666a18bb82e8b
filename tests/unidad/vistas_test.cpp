// The camera views: the table, the dark ones, the limits a change copies and centring.
#include <gtest/gtest.h>

#include "motor/video.hpp"
#include "motor/vistas.hpp"

namespace {

// Only the table and the limit globals are built; no room, character or sheet is needed for these
// checks.
class Vistas : public ::testing::Test {
 protected:
  void SetUp() override { vistas::creo(); }
  static void espera_limites(float min_x, float min_y, float max_x, float max_y) {
    EXPECT_EQ(LIMITE_MINIMO_X, min_x);
    EXPECT_EQ(LIMITE_MINIMO_Y, min_y);
    EXPECT_EQ(LIMITE_MAX_X, max_x);
    EXPECT_EQ(LIMITE_MAX_Y, max_y);
  }
};

TEST_F(Vistas, Creo_deja_la_salida_actual_con_sus_limites_sin_mover_la_camara) {
  // A centre that belongs to no view's middle, placed before rebuilding the table: had creo()
  // centred the camera on the starting view, it would read (320, 1080) afterwards.
  VISTA_JUEGO.setCenter(10.f, 10.f);
  vistas::creo();
  EXPECT_EQ(vistas::actual, id_vista::exterior);
  espera_limites(0, 960, 640, 1200);
  EXPECT_EQ(VISTA_JUEGO.getCenter(), sf::Vector2f(10.f, 10.f));
  EXPECT_EQ(vistas::map_vistas.size(), 28u);
}

TEST_F(Vistas, Las_vistas_cubren_el_mundo_y_solo_las_oscuras_estan_sin_luz) {
  long area = 0;
  for (const auto& [id, v] : vistas::map_vistas) {
    const int n = static_cast<int>(id);
    const bool oscura = n >= 2 && n <= 5;
    EXPECT_EQ(vistas::es_zona_oscura(id), oscura) << n;
    EXPECT_EQ(v.luz, !oscura) << n;
    // No view may be smaller than 320 by 200, so a camera of that size always fits inside its
    // limits.
    EXPECT_GE(v.max_x - v.min_x, 320.f) << n;
    EXPECT_GE(v.max_y - v.min_y, 200.f) << n;
    area += long(v.max_x - v.min_x) * long(v.max_y - v.min_y);
  }
  // 2240 by 1200, plus the 40 rows view 25 shares with rooms 10 and 11.
  EXPECT_EQ(area, 2240L * 1200 + 640L * 40);
}

TEST_F(Vistas, Un_cambio_copia_los_limites_y_uno_fuera_de_tabla_no_hace_nada) {
  vistas::cambio_vista(id_vista::pozo);
  EXPECT_EQ(vistas::actual, id_vista::pozo);
  espera_limites(960, 0, 1280, 1000);
  // The values just outside the ids 1 to 28. The view and its four limits must all stay those of
  // the shaft chosen before.
  for (int fuera : {0, 29}) {
    vistas::cambio_vista(static_cast<id_vista>(fuera));
    EXPECT_EQ(vistas::actual, id_vista::pozo);
    espera_limites(960, 0, 1280, 1000);
  }
}

TEST_F(Vistas, Centrar_pone_la_camara_en_medio_de_la_vista) {
  struct caso {
    id_vista v;
    sf::Vector2f centro;
  };
  for (const caso& c : {caso{id_vista::hueco_escalera, {2080, 500}}, caso{id_vista::cocina, {160, 100}},
                        caso{id_vista::exterior, {320, 1080}}, caso{id_vista::critica, {2080, 1100}}}) {
    // The change has to come first, because centring works on the view in force. For the exterior,
    // 0 to 640 and 960 to 1200 give (320, 1080).
    vistas::cambio_vista(c.v);
    vistas::centra_vista();
    EXPECT_EQ(VISTA_JUEGO.getCenter(), c.centro) << static_cast<int>(c.v);
  }
}

TEST_F(Vistas, El_aire_suena_en_el_tunel_el_pozo_y_a_oscuras) {
  for (int n = 1; n <= 28; ++n) {
    const auto v = static_cast<id_vista>(n);
    // The air is heard in views 9 and 12 and in 2 to 5, the same four that the light test expects
    // to be dark.
    EXPECT_EQ(vistas::tiene_ambiente_de_aire(v), n == 9 || n == 12 || (n >= 2 && n <= 5)) << n;
  }
}

}  // namespace
