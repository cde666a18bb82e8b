// The sequences' shared pieces that need no window: easing, table times and the restore.
#include "motor/pasos.hpp"

#include <gtest/gtest.h>

#include <SFML/Graphics/Sprite.hpp>
#include <SFML/Graphics/Texture.hpp>
#include <string>

#include "motor/escena.hpp"
#include "motor/globales.hpp"

namespace {

using namespace animacion;

TEST(Suavizado, Valores_en_los_bordes_y_en_medio) {
  struct caso {
    float (*f)(float);
    float x, esperado;
  };
  // All three curves clamp their input to the range 0 to 1. At the middle, suave gives one half,
  // while despega is already at 1 - 0.5 cubed = 0.875, since it starts fast and slows down.
  for (const caso c : {caso{unidad, -0.5f, 0.f}, caso{unidad, 1.7f, 1.f}, caso{unidad, 0.25f, 0.25f},
                       caso{suave, 0.5f, 0.5f}, caso{suave, -1.f, 0.f}, caso{suave, 0.f, 0.f}, caso{suave, 1.f, 1.f},
                       caso{suave, 2.f, 1.f}, caso{despega, 0.5f, 0.875f}, caso{despega, -3.f, 0.f},
                       caso{despega, 0.f, 0.f}, caso{despega, 1.f, 1.f}, caso{despega, 9.f, 1.f}}) {
    SCOPED_TRACE(c.x);
    EXPECT_FLOAT_EQ(c.f(c.x), c.esperado);
  }
}

TEST(TablaPoses, El_total_suma_los_tiempos) {
  // The last two values of a pose can be left out, and only the second one counts towards the
  // total: 80 + 80 + 120 = 280. The static_assert also keeps the sum usable at compile time.
  constexpr pose tabla[] = {{0, 80}, {1, 80, 3, -2}, {2, 120}};
  static_assert(pasos::total_ms(tabla) == 280);
  EXPECT_EQ(pasos::total_ms(std::array<pose, 0>{}), 0);
}

// With no window the continuation test fails before anything is shown.
TEST(Ejecutores, Sin_ventana_no_muestran_nada_y_dicen_que_se_cortaron) {
  constexpr pose tabla[] = {{0, 50}, {1, 50}};
  // One counter serves the three runners, so a single zero at the end shows that none of them
  // called back.
  int puestas = 0;
  const auto pon = [&](std::size_t, const pose&) { ++puestas; };
  EXPECT_FALSE(pasos::recorre_poses(tabla, pon));
  EXPECT_FALSE(pasos::recorre_poses_en_linea(tabla, pon));
  EXPECT_FALSE(pasos::progreso(100, [&](float) { ++puestas; }));
  EXPECT_EQ(puestas, 0);
}

struct marca : dibujable {
  void dibuja() override {}
  void run() override {}
};

class Restauracion : public ::testing::Test {
 protected:
  // The scene is global and holds pointers to drawables that live inside each test, so its layers
  // are emptied before the next test can walk them.
  void TearDown() override { ESCENA.capas.clear(); }
};

TEST_F(Restauracion, Devuelve_sprite_visibilidad_y_escena_en_orden_inverso) {
  sf::Texture t;
  ASSERT_TRUE(t.create(8, 8));
  // The four numbers differ, so a restore that swapped two of them would show.
  sf::Sprite s(t, {1, 2, 3, 4});
  s.setOrigin(1.f, 2.f);
  s.setPosition(10.f, 20.f);
  marca personaje, figura;
  std::string orden;
  {
    pasos::restauracion r;
    // The undo steps run last in, first out when the block ends, which is why "b" comes before
    // "a".
    r.al_salir([&] { orden += "a"; });
    r.guarda(s);
    r.sustituye(personaje, figura, 500);
    r.al_salir([&] { orden += "b"; });
    EXPECT_FALSE(personaje.visible);
    EXPECT_TRUE(ESCENA.contiene(&figura));
    EXPECT_EQ(figura.capa, 500);
    s.setTextureRect({0, 0, 8, 8});
    s.setOrigin(0.f, 0.f);
    s.setPosition(0.f, 0.f);
  }
  EXPECT_EQ(orden, "ba");
  EXPECT_TRUE(personaje.visible);
  EXPECT_FALSE(ESCENA.contiene(&figura));
  EXPECT_EQ(s.getTextureRect(), sf::IntRect(1, 2, 3, 4));
  EXPECT_EQ(s.getOrigin(), sf::Vector2f(1.f, 2.f));
  EXPECT_EQ(s.getPosition(), sf::Vector2f(10.f, 20.f));
}

TEST_F(Restauracion, Oculta_devuelve_el_valor_que_tenia_aunque_fuera_oculto) {
  marca d;
  // It starts hidden, so a restore that simply showed it again would fail.
  d.visible = false;
  {
    pasos::restauracion r;
    r.oculta(d);
    d.visible = true;  // something in the sequence showed it
  }
  EXPECT_FALSE(d.visible);
}

TEST_F(Restauracion, El_fin_de_secuencia_deja_el_tiempo_del_fotograma_a_cero) {
  DELTA_TIME = 0.7f;
  bool restaurado = false;
  {
    pasos::fin_secuencia fin;
    // The flag is declared outside the block because this runs while the block is being left.
    fin.al_salir([&] {
      restaurado = true;
      EXPECT_FLOAT_EQ(DELTA_TIME, 0.7f) << "the restore comes first";
    });
  }
  // Without this check, a callback that never ran would skip the expectation inside it and go
  // unnoticed.
  EXPECT_TRUE(restaurado);
  EXPECT_FLOAT_EQ(DELTA_TIME, 0.f);
}

}  // namespace
