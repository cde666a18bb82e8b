// The layered scene: order, insertion, removal and re-filing, without a window.
#include <gtest/gtest.h>

#include <vector>

#include "motor/escena.hpp"
#include "motor/globales.hpp"

namespace {

// Records the order in which the scene runs its elements.
struct elemento : dibujable {
  // Without a diary the element still runs but records nothing, so tests that never check the
  // running order can build it plain.
  explicit elemento(std::vector<elemento*>* diario = nullptr) : diario(diario) {}
  void dibuja() override {}
  // The element notes itself before calling its hook, so it appears in the diary even when the
  // hook removes or re-files elements.
  void run() override {
    if (diario) diario->push_back(this);
    if (al_correr) al_correr(*this);
  }
  // Borrowed, not owned: several elements share one diary, and its order is then the order of the
  // whole pass.
  std::vector<elemento*>* diario;
  std::function<void(elemento&)> al_correr;
};

// Drops the layer numbers and keeps the pointers in the order the scene iterates them, so one
// comparison checks both layer order and order within a layer.
std::vector<dibujable*> orden(const escena_juego& e) {
  std::vector<dibujable*> v;
  for (const auto& [capa, d] : e.capas) v.push_back(d);
  return v;
}

TEST(Escena, Iguales_capas_guardan_el_orden_de_insercion) {
  escena_juego e;
  elemento a, b, c, d;
  e.inserta(&a, 5);
  e.inserta(&b, 1);
  e.inserta(&c, 5);
  // No layer is given, so d lands in layer 0 and comes first although it was inserted last: d(0),
  // b(1), a(5), c(5).
  e.inserta(&d);
  EXPECT_EQ(orden(e), (std::vector<dibujable*>{&d, &b, &a, &c}));
  EXPECT_EQ(d.capa, 0);
  EXPECT_EQ(c.capa, 5);
}

TEST(Escena, Inserta_un_presente_solo_lo_vuelve_visible) {
  escena_juego e;
  elemento a;
  e.inserta(&a, 3);
  a.visible = false;
  // The second insertion asks for layer 9, but a is already present: it only becomes visible
  // again, stays in layer 3 and gets no second entry.
  e.inserta(&a, 9);
  EXPECT_TRUE(a.visible);
  EXPECT_EQ(a.capa, 3);
  EXPECT_EQ(e.capas.size(), 1u);
  e.inserta(nullptr, 2);
  EXPECT_EQ(e.capas.size(), 1u);
}

TEST(Escena, Elimina_quita_y_oculta_solo_lo_presente) {
  escena_juego e;
  elemento a, ausente;
  e.inserta(&a, 2);
  EXPECT_TRUE(e.elimina(&a));
  EXPECT_FALSE(a.visible);
  EXPECT_FALSE(e.contiene(&a));
  EXPECT_FALSE(e.elimina(&ausente));
  EXPECT_TRUE(ausente.visible);
  EXPECT_FALSE(e.elimina(nullptr));
  EXPECT_FALSE(e.contiene(nullptr));
}

TEST(Escena, Kill_borra_solo_lo_que_estaba) {
  struct contado : elemento {
    explicit contado(int& borrados) : borrados(borrados) {}
    ~contado() override { ++borrados; }
    int& borrados;
  };
  escena_juego e;
  int borrados = 0;
  // On the heap because kill deletes what it finds. fuera lives on the stack and was never
  // inserted, so deleting it would be invalid; the count staying at 1 shows kill left it alone.
  auto* dentro = new contado(borrados);
  contado fuera(borrados);
  e.inserta(dentro, 4);
  EXPECT_TRUE(e.kill(dentro));
  EXPECT_EQ(borrados, 1);
  EXPECT_FALSE(e.kill(&fuera));
  EXPECT_FALSE(e.kill(nullptr));
  EXPECT_EQ(borrados, 1);
}

TEST(Escena, Cambia_de_capa_deja_visible_y_al_final) {
  escena_juego e;
  elemento a, b, ausente;
  e.inserta(&a, 1);
  e.inserta(&b, 7);
  a.visible = false;
  // b already sits in layer 7, so a must land behind it, as if newly inserted there.
  EXPECT_TRUE(e.cambia_de_capa(&a, 7));
  EXPECT_TRUE(a.visible);
  EXPECT_EQ(a.capa, 7);
  EXPECT_EQ(orden(e), (std::vector<dibujable*>{&b, &a}));
  EXPECT_FALSE(e.cambia_de_capa(&ausente, 7));
  EXPECT_FALSE(e.contiene(&ausente));
}

TEST(Escena, Run_sigue_las_capas_salta_sin_run_y_refila_al_final) {
  escena_juego e;
  std::vector<elemento*> diario;
  elemento a(&diario), b(&diario), quieto(&diario);
  quieto.sin_run = true;
  e.inserta(&b, 20);
  e.inserta(&a, 10);
  e.inserta(&quieto, 15);
  // a moves below its feet during the pass while hidden: re-filed, visible, after the pass.
  a.al_correr = [](elemento& yo) {
    yo.capa = 30;
    yo.capa_cambiada = true;
    yo.visible = false;
  };
  e.run();
  // Layers 10, 15 and 20 run in that order whatever the insertion order. quieto is skipped because
  // of sin_run, yet it keeps its place in the scene below.
  EXPECT_EQ(diario, (std::vector<elemento*>{&a, &b}));
  EXPECT_EQ(orden(e), (std::vector<dibujable*>{&quieto, &b, &a}));
  EXPECT_TRUE(a.visible);
  EXPECT_FALSE(a.capa_cambiada);
}

TEST(Escena, Run_corre_sobre_una_foto_de_la_pasada) {
  escena_juego e;
  std::vector<elemento*> diario;
  elemento a(&diario), b(&diario), nuevo(&diario);
  e.inserta(&a, 1);
  e.inserta(&b, 2);
  // Removed during the pass still runs in it; inserted during it waits for the next.
  a.al_correr = [&](elemento&) {
    e.elimina(&b);
    e.inserta(&nuevo, 3);
  };
  e.run();
  EXPECT_EQ(diario, (std::vector<elemento*>{&a, &b}));
  // The hook goes too, or the second pass would insert nuevo and remove b all over again.
  diario.clear();
  a.al_correr = nullptr;
  e.run();
  EXPECT_EQ(diario, (std::vector<elemento*>{&a, &nuevo}));
}

TEST(Escena, Oculta_y_muestra_dejan_la_capa_cero) {
  escena_juego e;
  elemento base, arriba;
  e.inserta(&base);
  e.inserta(&arriba, 8);
  e.oculta_elementos();
  EXPECT_TRUE(base.visible);
  EXPECT_FALSE(arriba.visible);
  // Hidden by hand so that a muestra_elementos that touched layer 0 would be caught turning it
  // visible.
  base.visible = false;
  e.muestra_elementos();
  EXPECT_FALSE(base.visible);
  EXPECT_TRUE(arriba.visible);
}

TEST(Escena, La_luz_se_situa_en_su_celda_de_pantalla) {
  // The expected values fit a cell of 320 by 200: 650.5 is 10.5 into its cell and 10.5 / 320 =
  // 0.0328125; 250 is 50 into its cell and 1 - 50 / 200 = 0.75, so y counts from the bottom.
  const auto l = posicion_luz(sf::Vector2f(650.5f, 250.f));
  EXPECT_FLOAT_EQ(l.x, 0.0328125f);
  EXPECT_FLOAT_EQ(l.y, 0.75f);
}

}  // namespace

namespace {

TEST(Escena, La_etiqueta_flotante_se_pide_en_cada_pasada) {
  escena_juego e;
  elemento pide;
  // Starts true, so the check below fails if the hook never runs.
  bool visto_al_correr = true;
  pide.al_correr = [&](elemento&) {
    visto_al_correr = MUESTRA_MENSAJE_FLOTANTE;
    MUESTRA_MENSAJE_FLOTANTE = true;
  };
  e.inserta(&pide, 1);
  MUESTRA_MENSAJE_FLOTANTE = true;
  e.run();
  EXPECT_FALSE(visto_al_correr);  // cleared before anyone runs
  EXPECT_TRUE(MUESTRA_MENSAJE_FLOTANTE);
  // With nobody left to ask for the label, the next pass clears the flag and it stays cleared.
  e.elimina(&pide);
  e.run();
  EXPECT_FALSE(MUESTRA_MENSAJE_FLOTANTE);
}

}  // namespace
