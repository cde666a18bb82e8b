// The sequences' runners on a real window: order of the poses, the end of the progress, and a
// close that cuts them.
#include "motor/pasos.hpp"

#include <algorithm>
#include <vector>

#include "motor/escena.hpp"
#include "ventana_comun.hpp"

namespace {

using animacion::pose;
using namespace animacion::pasos;

// The frames run 0, 2, 1 so that a runner going by frame number instead of table order would be
// caught. The middle pose lasts 0 ms: its callback still has to come, though no draw is owed to
// it.
constexpr pose TABLA[] = {{0, 200}, {2, 0}, {1, 15}};

class Pasos : public ::testing::Test {
 protected:
  void SetUp() override {
    abre_ventana();
    limpia_banderas();
    LOGROS_SIN_GUARDAR = true;  // a close stays pending and the window open
    guion.instala();
    cuenta.dibuja = [this] { ++dibujos; };
    cuenta.espera_ms = 0;
  }
  void TearDown() override {
    eventos::FUENTE_PRUEBA = nullptr;
    limpia_banderas();
  }
  // A close on the n-th pass from now.
  void cierra_en(int n) {
    // n - 1 empty passes go ahead of the close: 3 queues pause, pause, Closed, and 1 queues the
    // close alone.
    for (int i = 1; i < n; ++i) guion.pausa();
    guion.simple(sf::Event::Closed);
  }
  using ejecutor = bool (*)(const pose (&)[3], std::vector<int>&, const pasada&);
  static bool por_pose(const pose (&t)[3], std::vector<int>& v, const pasada& p) {
    return recorre_poses(t, [&](std::size_t, const pose& f) { v.push_back(f.frame); }, p);
  }
  static bool en_linea(const pose (&t)[3], std::vector<int>& v, const pasada& p) {
    return recorre_poses_en_linea(t, [&](std::size_t, const pose& f) { v.push_back(f.frame); }, p);
  }

  guion_eventos guion;
  pasada cuenta;  // counts its draws instead of drawing
  int dibujos = 0;
};

TEST_F(Pasos, Las_tablas_pasan_por_cada_pose_en_orden) {
  for (const ejecutor e : {&por_pose, &en_linea}) {
    std::vector<int> vistas;
    dibujos = 0;
    EXPECT_TRUE(e(TABLA, vistas, cuenta));
    EXPECT_EQ(vistas, (std::vector<int>{0, 2, 1}));
    EXPECT_GE(dibujos, 2);
  }
}

TEST_F(Pasos, Una_pose_sin_tiempo_se_dibuja_solo_si_se_pide) {
  constexpr pose instantaneas[] = {{0, 0}, {1, 0}, {2, 0}};
  std::vector<int> vistas;
  EXPECT_TRUE(por_pose(instantaneas, vistas, cuenta));
  EXPECT_EQ(dibujos, 0);
  cuenta.dibuja_cada_pose = true;
  EXPECT_TRUE(por_pose(instantaneas, vistas, cuenta));
  EXPECT_EQ(dibujos, 3);
}

TEST_F(Pasos, Un_cierre_corta_la_tabla_en_la_pasada_siguiente) {
  // The close is read before the first pose is handed over (1), between that and its first draw
  // (2), or after one draw (3). The first pose's 200 ms keep the runner on it through all three,
  // so frame 2 must not turn up.
  const struct {
    int pasada;
    std::vector<int> vistas;
    int dibujos;
  } casos[] = {{1, {}, 0}, {2, {0}, 0}, {3, {0}, 1}};
  for (const ejecutor e : {&por_pose, &en_linea})
    for (const auto& c : casos) {
      SCOPED_TRACE(c.pasada);
      // The case before ended with SALIDA_SOLICITADA set, which would hide the pass on which this
      // one is closed.
      limpia_banderas();
      LOGROS_SIN_GUARDAR = true;
      guion.cola.clear();
      cierra_en(c.pasada);
      std::vector<int> vistas;
      dibujos = 0;
      EXPECT_FALSE(e(TABLA, vistas, cuenta));
      EXPECT_EQ(vistas, c.vistas);
      EXPECT_EQ(dibujos, c.dibujos);
      EXPECT_TRUE(SALIDA_SOLICITADA);
      EXPECT_TRUE(WINDOW.isOpen());
    }
}

TEST_F(Pasos, El_progreso_crece_hasta_1_y_se_dibuja_ahi) {
  std::vector<float> ps;
  EXPECT_TRUE(progreso(30, [&](float p) { ps.push_back(p); }, cuenta));
  ASSERT_FALSE(ps.empty());
  EXPECT_TRUE(std::is_sorted(ps.begin(), ps.end()));
  EXPECT_FLOAT_EQ(ps.back(), 1.f);
  EXPECT_EQ(dibujos, int(ps.size())) << "one draw per pass, the last one included";

  ps.clear();
  // With no duration there is still one step, straight at 1, so what follows the progress reaches
  // its end state.
  EXPECT_TRUE(progreso(0, [&](float p) { ps.push_back(p); }, cuenta));
  EXPECT_EQ(ps, (std::vector<float>{1.f}));
}

TEST_F(Pasos, El_progreso_cortado_devuelve_false) {
  // Passes 1 and 2 make their step and their draw; the third reads the close before its step. The
  // 60000 ms keep the progress from ending by itself.
  cierra_en(3);
  int pasos_dados = 0;
  EXPECT_FALSE(progreso(60000, [&](float) { ++pasos_dados; }, cuenta));
  EXPECT_EQ(pasos_dados, 2);
  EXPECT_EQ(dibujos, 2);
}

}  // namespace
