// The looks out of the cell window, worked out: the mirror's tables and rows, the camera's
// course down and up the outside wall, the wind's fades and when each magnet phase ends.
#include "secuencias/vistas_ventana.hpp"

#include <gtest/gtest.h>

#include "motor/vistas.hpp"

namespace {

using namespace animacion::vistas_ventana;
using animacion::pasos::total_ms;

constexpr float MEDIO_ALTO = 100.f;  // half the camera's height

TEST(VistasVentana, El_espejo_sube_del_cuadro_0_al_18_y_baja_al_reves_con_el_ultimo_mas_largo_al_subir) {
  // One index walks both tables in the loop, so equal lengths must hold before any row is read.
  ASSERT_EQ(TABLA_SUBE_ESPEJO.size(), TABLA_BAJA_ESPEJO.size());
  int sube = 0, baja = 0;
  for (std::size_t k = 0; k < TABLA_SUBE_ESPEJO.size(); ++k) {
    SCOPED_TRACE(k);
    EXPECT_EQ(TABLA_SUBE_ESPEJO[k].frame, int(k));
    // Row k of the lowering shows the frame that is k steps back from 18, the mirror image of the
    // raising.
    EXPECT_EQ(TABLA_BAJA_ESPEJO[k].frame, 18 - int(k));
    // Frame 18 is the long one in both directions: it closes the raising at k = 18 and opens the
    // lowering at k = 0. With rows 0 to 18 the totals are 18 × 65 + 430 = 1600 ms and 18 × 65 +
    // 260 = 1430 ms.
    EXPECT_EQ(TABLA_SUBE_ESPEJO[k].ms, k == 18 ? 430 : 65);
    EXPECT_EQ(TABLA_BAJA_ESPEJO[k].ms, k == 0 ? 260 : 65);
    sube += TABLA_SUBE_ESPEJO[k].ms;
    baja += TABLA_BAJA_ESPEJO[k].ms;
  }
  EXPECT_EQ(total_ms(TABLA_SUBE_ESPEJO), sube);
  EXPECT_EQ(total_ms(TABLA_BAJA_ESPEJO), baja);
  EXPECT_EQ(total_ms(TABLA_SUBE_ESPEJO) - total_ms(TABLA_BAJA_ESPEJO), 430 - 260)
      << "the lowering starts on the held frame, shorter than the raising ends on it";
}

TEST(VistasVentana, Melonia_usa_la_fila_1_del_espejo_y_los_demas_la_0) {
  const struct {
    id_jugador quien;
    int fila;
  } casos[] = {{id_jugador::melonia, 1}, {id_jugador::pistacho, 0}, {id_jugador::einstein, 0}};
  for (const auto& c : casos) EXPECT_EQ(fila_espejo(c.quien), c.fila) << int(c.quien);
}

TEST(VistasVentana, La_camara_del_iman_nunca_sale_del_mundo_ni_de_la_vista_de_la_pared) {
  // The expected centres fall at 50 pixels a second, from 100 to 300 in 4 s, and climb at 37.5, so
  // 2 s up gives 300 - 75 = 225. The climb is back at 100 after 200 / 37.5 = 16/3 s and must hold
  // there: carried on to 8 s it would reach 0 and put the camera's top edge 100 pixels above the
  // world.
  const struct {
    const char* nombre;
    fase_iman fase;
    float t;
    float y;
  } casos[] = {
      {"bajando, al empezar", fase_iman::baja, 0.f, 100.f},
      {"bajando, a media bajada", fase_iman::baja, 2.f, 200.f},
      {"bajando, casi abajo", fase_iman::baja, 3.9f, 295.f},
      {"bajando, abajo", fase_iman::baja, 4.f, 300.f},
      {"bajando, pasado el tope", fase_iman::baja, 5.5f, 300.f},
      {"subiendo, al engancharse", fase_iman::sube, 0.f, 300.f},
      {"subiendo, a los 2 s", fase_iman::sube, 2.f, 225.f},
      {"subiendo, al llegar a la ventana", fase_iman::sube, 16.f / 3.f, 100.f},
      {"subiendo, a los 6 s", fase_iman::sube, 6.f, 100.f},
      {"subiendo, al final del recorrido", fase_iman::sube, 8.f, 100.f},
      {"subiendo, pasado el tope", fase_iman::sube, 9.5f, 100.f},
  };
  // The outside wall under the window, as the world lays it out.
  vistas::creo();
  // The limits come from the real table, so moving or resizing that view makes these checks fail
  // if the camera's course no longer fits it.
  const vista pared = vistas::map_vistas.at(id_vista::exterior_ventana);
  ASSERT_EQ(pared.min_y, 0.f) << "the wall's view starts at the world's top";
  EXPECT_EQ(X_CAMARA, (pared.min_x + pared.max_x) / 2.f) << "the camera looks straight down the wall";
  for (const auto& c : casos) {
    const float y = y_iman(c.fase, c.t);
    EXPECT_NEAR(y, c.y, 1e-3f) << c.nombre;
    // The course gives the camera's centre, so half its height is taken off or added to get the
    // edges. At the lowest point, 300, the bottom edge is at 400.
    EXPECT_GE(y - MEDIO_ALTO, pared.min_y) << c.nombre << ": the camera's top edge is above the world";
    EXPECT_LE(y + MEDIO_ALTO, pared.max_y) << c.nombre << ": the camera's bottom edge is below the wall";
  }
}

TEST(VistasVentana, La_inmersion_baja_por_la_pared_y_el_viento_entra_y_sale) {
  // The wind rises to 80 in the first quarter of a second and passes 40 half way, at 0.125 s. It
  // is still full at 3.4 s, down to 40 at 3.7 and silent at 4, just as the camera stops at 300.
  const struct {
    float t;
    float y;
    float volumen;
  } casos[] = {{0.f, 100.f, 0.f},  {0.125f, 106.25f, 40.f}, {0.25f, 112.5f, 80.f}, {2.f, 200.f, 80.f},
               {3.4f, 270.f, 80.f}, {3.7f, 285.f, 40.f},    {4.f, 300.f, 0.f},            {4.5f, 300.f, 0.f}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.t);
    EXPECT_NEAR(y_inmersion(c.t), c.y, 1e-3f);
    EXPECT_NEAR(volumen_viento(c.t), c.volumen, 1e-3f);
  }
}

TEST(VistasVentana, Cada_fase_acaba_con_su_cuerda_o_a_mas_tardar_en_su_tope) {
  // A finished rope ends the phase at once, even before the camera's travel is over, as at 3.6 s.
  // Otherwise a cap ends it: 5 s for 8 frames going down and 9 s for 16 going up. A short rope
  // does not shorten the travel, so one frame still takes 4 s down and no frames 8 s up.
  const struct {
    const char* nombre;
    fase_iman fase;
    int cuadros;
    float t;
    bool terminada;
    bool acaba;
  } casos[] = {
      {"bajada de 8 cuadros, la cuerda al final", fase_iman::baja, 8, 3.6f, true, true},
      {"bajada de 8 cuadros, aun no", fase_iman::baja, 8, 4.9f, false, false},
      {"bajada de 8 cuadros, en el tope", fase_iman::baja, 8, 5.f, false, true},
      {"subida de 16 cuadros, la cuerda al final", fase_iman::sube, 16, 7.6f, true, true},
      {"subida de 16 cuadros, aun no", fase_iman::sube, 16, 8.9f, false, false},
      {"subida de 16 cuadros, en el tope", fase_iman::sube, 16, 9.f, false, true},
      {"bajada de un cuadro, antes de llegar abajo", fase_iman::baja, 1, 3.9f, false, false},
      {"bajada de un cuadro, abajo", fase_iman::baja, 1, 4.f, false, true},
      {"subida sin cuadros, al acabar el recorrido", fase_iman::sube, 0, 8.f, false, true},
  };
  for (const auto& c : casos) EXPECT_EQ(fase_acabada(c.fase, c.t, c.cuadros, c.terminada), c.acaba) << c.nombre;
}

TEST(VistasVentana, Los_cuadros_de_la_cuerda_salen_del_ancho_de_su_dibujo) {
  // A frame is 11 pixels wide and only whole ones count: 88 / 11 = 8, while a width of 10 gives 0,
  // as does an empty drawing.
  const struct {
    unsigned ancho;
    int cuadros;
  } casos[] = {{88, 8}, {176, 16}, {11, 1}, {10, 0}, {0, 0}};
  for (const auto& c : casos) EXPECT_EQ(cuadros_cuerda(c.ancho), c.cuadros) << c.ancho;
}

}  // namespace
