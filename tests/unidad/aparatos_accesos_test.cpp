// The decisions behind paying at the water machine, the bottle's drop, the remote and the
// arcade's coin, and the tools on locks and gratings; and their tables' times.
#include "secuencias/aparatos_accesos.hpp"

#include <gtest/gtest.h>

#include <numeric>
#include <vector>

namespace {

using namespace animacion::aparatos;
using animacion::pose;
using animacion::pasos::total_ms;

// The times as they are to be played, row by row: each table is held against its listing,
// and its total is the listing's sum.
template <class Tabla>
void es_la_lista(const char* nombre, const Tabla& tabla, const std::vector<int>& ms) {
  SCOPED_TRACE(nombre);
  ASSERT_EQ(std::size(tabla), ms.size());
  for (std::size_t i = 0; i < ms.size(); ++i) EXPECT_EQ(tabla[i].ms, ms[i]) << "row " << i;
  EXPECT_EQ(total_ms(tabla), std::accumulate(ms.begin(), ms.end(), 0));
}

std::vector<int> cuadros(std::span<const pose> t) {
  std::vector<int> v;
  for (const pose& f : t) v.push_back(f.frame);
  return v;
}

TEST(AparatosAccesos, Las_tablas_duran_lo_que_suman_sus_filas) {
  es_la_lista("pago", TABLA_PAGO, {95, 115, 100, 85, 85});
  es_la_lista("botella", TABLA_BOTELLA, {115, 50, 45, 38, 48, 38, 46, 40, 40, 100});
  es_la_lista("aparato", TABLA_APARATO, {110, 120, 125});
  es_la_lista("cerradura einstein", TABLA_CERRADURA_EINSTEIN, {160, 150, 220, 130, 80});
  es_la_lista("cerradura", TABLA_CERRADURA, {110, 110, 110});
  es_la_lista("reja", TABLA_REJA, {110, 110, 110, 110, 110});
  EXPECT_EQ(cuadros(TABLA_APARATO), (std::vector<int>{0, 1, 2}));
}

TEST(AparatosAccesos, El_pago_lleva_al_personaje_hacia_la_ranura) {
  // Before the machine at x 281 its slot is at 361; he starts at 374.
  const struct {
    float parte;
    float x;
  } casos[] = {{0.f, 374.f}, {.38f, 369.f}, {1.f, 361.f}, {.46f, 368.f}, {.5f, 368.f}};
  for (const auto& c : casos) EXPECT_EQ(x_pago(374.f, 281.f, c.parte), c.x) << "share " << c.parte;
  // The table goes there, stays and steps back part of the way.
  std::vector<float> partes;
  for (const auto& t : TABLA_PAGO) partes.push_back(t.parte);
  EXPECT_EQ(partes, (std::vector<float>{0.f, .38f, 1.f, 1.f, .46f}));
}

TEST(AparatosAccesos, La_botella_no_asoma_por_encima_de_la_boca) {
  // The bottle at half size rests with its top at y 517 in the tray, below the mouth (516).
  const sf::Vector2f reposo{316.f, 517.f};
  const sf::IntRect entero{0, 0, 16, 16};
  const float k = .5f;
  for (std::size_t i = 0; i < TABLA_BOTELLA.size(); ++i) {
    const int dy = TABLA_BOTELLA[i].dy;
    SCOPED_TRACE(testing::Message() << "row " << i << " dy " << dy);
    const botella_recortada b = recorta_botella(reposo, entero, k, dy);
    const float y = reposo.y + float(dy);
    const float abajo = y + float(entero.height) * k;
    EXPECT_EQ(b.posicion.x, reposo.x);
    EXPECT_EQ(b.cuadro.left, entero.left);
    EXPECT_EQ(b.cuadro.width, entero.width);
    // The bottom stays where the whole bottle's would be; the top never above the mouth.
    EXPECT_FLOAT_EQ(b.posicion.y + float(b.cuadro.height) * k, abajo);
    EXPECT_EQ(b.cuadro.top + b.cuadro.height, entero.top + entero.height);
    if (y >= BOCA_DISPENSADOR) {
      EXPECT_EQ(b.posicion.y, y) << "nothing cut below the mouth";
    } else if (b.cuadro.height > 0) {
      EXPECT_GE(b.posicion.y, BOCA_DISPENSADOR);
      EXPECT_LT(b.posicion.y, BOCA_DISPENSADOR + k) << "no more cut than the rows above the mouth";
    }
  }
  // Cases worked by hand: all of it above the mouth, part of it, none of it.
  const struct {
    int dy;
    sf::IntRect cuadro;
    sf::Vector2f en;
  } casos[] = {{-10, {0, 16, 16, 0}, {316.f, 515.f}},
               {-7, {0, 12, 16, 4}, {316.f, 516.f}},
               {-1, {0, 0, 16, 16}, {316.f, 516.f}},
               {0, {0, 0, 16, 16}, {316.f, 517.f}}};
  for (const auto& c : casos) {
    const botella_recortada b = recorta_botella(reposo, entero, k, c.dy);
    EXPECT_EQ(b.cuadro, c.cuadro) << "dy " << c.dy;
    EXPECT_EQ(b.posicion, c.en) << "dy " << c.dy;
  }
}

TEST(AparatosAccesos, La_botella_suena_al_caer_por_primera_vez) {
  const std::size_t golpe = fila_golpe_botella();
  EXPECT_EQ(golpe, 4u) << "the fifth row";
  EXPECT_EQ(TABLA_BOTELLA[golpe].dy, 0);
  for (std::size_t i = 0; i < golpe; ++i) EXPECT_LT(TABLA_BOTELLA[i].dy, 0) << "row " << i;
  EXPECT_EQ(TABLA_BOTELLA.back().dy, 0) << "it comes to rest again at the end, without a sound";
}

TEST(AparatosAccesos, Solo_einstein_disfrazado_se_ve_en_los_aparatos) {
  const struct {
    id_jugador quien;
    bool disfrazado;
    bool anima;
  } casos[] = {{id_jugador::einstein, true, true},
               {id_jugador::einstein, false, false},
               {id_jugador::melonia, false, false},
               {id_jugador::pistacho, false, false}};
  for (const auto& c : casos)
    EXPECT_EQ(anima_aparato(c.quien, c.disfrazado), c.anima) << int(c.quien) << " disguised " << c.disfrazado;
}

TEST(AparatosAccesos, La_tele_con_el_mando_y_lo_demas_con_la_moneda) {
  const struct {
    const char* que;
    id_articulo aparato;
    hoja_aparato hoja;
    std::vector<bool> clic;  // per frame 0 to 2
  } casos[] = {{"tele", id_articulo::tv, hoja_aparato::mando, {false, false, true}},
               {"recreativa", id_articulo::arcade, hoja_aparato::moneda, {false, false, false}}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.que);
    EXPECT_EQ(hoja_de(c.aparato), c.hoja);
    for (int f = 0; f < 3; ++f) EXPECT_EQ(suena_clic(c.aparato, f), c.clic[std::size_t(f)]) << "frame " << f;
  }
}

TEST(AparatosAccesos, Cada_puerta_su_herramienta_su_fila_y_sus_poses) {
  using P = id_puerta;
  using J = id_jugador;
  const struct {
    const char* que;
    P puerta;
    J quien;
    bool disfrazado;
    tipo_acceso tipo;
    int fila;
    std::vector<int> frames;
    bool agacha;
  } casos[] = {
      {"la llave, einstein", P::frente, J::einstein, false, tipo_acceso::cerradura, 0, {0, 1, 2, 1, 0}, false},
      {"la llave, disfrazado", P::frente, J::einstein, true, tipo_acceso::cerradura, 1, {0, 1, 2}, false},
      {"la llave, melonia", P::frente, J::melonia, false, tipo_acceso::cerradura, 2, {0, 1, 2}, false},
      {"reja del tunel, pistacho", P::reja_dcha_tunel, J::pistacho, false, tipo_acceso::reja_pared, 7,
       {0, 1, 2, 1, 2}, false},
      {"reja del tunel, einstein", P::reja_dcha_tunel, J::einstein, false, tipo_acceso::reja_pared, 4,
       {0, 1, 2, 1, 2}, false},
      {"reja del suelo, melonia", P::reja_abajo, J::melonia, false, tipo_acceso::reja_suelo, 10, {0, 1, 2, 1, 2},
       true},
      {"reja del suelo, disfrazado", P::reja_abajo, J::einstein, true, tipo_acceso::reja_suelo, 9, {0, 1, 2, 1, 2},
       true},
      {"otra reja", P::reja_izda_pozo, J::pistacho, false, tipo_acceso::reja_suelo, 11, {0, 1, 2, 1, 2}, true},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.que);
    const tipo_acceso t = tipo_de(c.puerta);
    EXPECT_EQ(t, c.tipo);
    EXPECT_EQ(fila_acceso(c.quien, c.disfrazado, t), c.fila);
    EXPECT_LT(c.fila, 12) << "the sheet has twelve rows";
    EXPECT_EQ(cuadros(tabla_acceso(t, c.quien, c.disfrazado)), c.frames);
    EXPECT_EQ(se_agacha(t), c.agacha);
  }
}

}  // namespace
