// The hints while dragging, on a real window: every row of the hint table over its target, with
// its condition holding and failing, and the floating label they put up.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "soltar_comun.hpp"

namespace {

using A = id_articulo;
using M = id_mensaje;
using J = id_jugador;
using requisito = mochila::requisito_aviso;
using blanco = mochila::blanco_aviso;

// Who drags, and what else makes a condition hold or fail.
struct preparado {
  // The name shown in the trace when a row fails.
  const char* que;
  J quien;
  // Runs on the new world just before the item is picked up; by default it changes nothing.
  std::function<void()> antes = [] {};
};

// These three look up the maps when they are called and not when they are defined, because each
// row builds a new world and a pointer kept from an earlier one would be stale.
const auto disfrazado = [] { jugadores::map_jugadores.at(J::einstein)->disfrazado = true; };
const auto agua_cortada = [] { articulos::map_articulos.at(A::llave_tuberia)->hecho = true; };
// The screwdriver goes into pistacho's bag, so it counts as taken even when another character is
// dragging.
const auto sin_destornillador_fuera = [] {
  EXPECT_TRUE(mochilas::map_mochilas.at(J::pistacho)->meto(A::destornillador));
};

// One setup in which the condition holds, and the setups in which it must fail.
struct requisito_preparado {
  preparado cumple;
  std::vector<preparado> fallan;
};

// A condition used in the hint table needs an entry here, since the test looks it up with at(),
// which throws when it is missing.
const std::map<requisito, requisito_preparado> REQUISITOS = {
    {requisito::ninguno, {{"anyone", J::einstein}, {}}},
    {requisito::cava, {{"melonia", J::melonia}, {{"einstein", J::einstein}}}},
    {requisito::agua_cortada_por_einstein,
     {{"einstein disguised, the water off", J::einstein, [] { disfrazado(), agua_cortada(); }},
      {{"einstein undisguised", J::einstein, agua_cortada}, {"melonia", J::melonia, agua_cortada}}}},
    {requisito::agua_abierta_por_einstein,
     {{"einstein disguised, the water on", J::einstein, disfrazado},
      {{"einstein undisguised", J::einstein}, {"the water off", J::einstein, [] { disfrazado(), agua_cortada(); }}}}},
    {requisito::destornillador_fuera,
     {{"the screwdriver outside", J::einstein}, {{"the screwdriver taken", J::einstein, sin_destornillador_fuera}}}},
    {requisito::cava_y_destornillador_fuera,
     {{"melonia, the screwdriver outside", J::melonia},
      {{"einstein", J::einstein}, {"the screwdriver taken", J::melonia, sin_destornillador_fuera}}}},
};

class Avisos : public SoltarVentana {
 protected:
  // The row's dragged item over its target, dragged by whom the preparation says.
  mochila& sobre_su_blanco(const mochila::aviso_al_arrastrar& f, const preparado& p) {
    // The world comes first and the preparation second; the other way round, the new world would
    // wipe out the disguise or the cut water.
    mundo_nuevo();
    p.antes();
    // The target here is the other cord, which is in the bag and not in the room. It is listed
    // first so that it takes slot 0 of the bar, and the dragged cord is brought over that slot.
    if (f.blanco == blanco::otro_cordon) {
      const A otro = f.arrastrado == A::cordones_1 ? A::cordones_2 : A::cordones_1;
      mochila& m = toma(p.quien, {160.f, 150.f}, {otro, f.arrastrado});
      lleva_a_la_barra(arrastra(m, f.arrastrado), 0);
      return m;
    }
    const sprite_plus& destino = blanco_de(f);
    const sf::FloatRect b = destino.sprite.getGlobalBounds();
    mochila& m = toma(p.quien, {b.left + b.width / 2.f, b.top + b.height / 2.f}, {f.arrastrado, A::matamoscas});
    articulo& a = arrastra(m, f.arrastrado);
    lleva_a(a, sobre(a, destino.sprite));
    // Without this check the failing setups could pass just because the item never touched its
    // target.
    EXPECT_TRUE(a.sprite->choca(&destino));
    return m;
  }
  // The picture the row's item is dragged over: an item, the plate, or the first closed door
  // the dragged tool opens.
  static const sprite_plus& blanco_de(const mochila::aviso_al_arrastrar& f) {
    if (f.blanco == blanco::pulsador) return *pulsadores::map_pulsadores.at(id_pulsador::rejas)->sprite;
    if (f.blanco == blanco::puerta)
      for (const auto& [id, p] : puertas::map_puertas)
        if (p->cerrada && p->herramienta == f.arrastrado) return *p->sprite;
    // Also reached for a door row when no closed door takes the dragged tool.
    return *el(f.sobre).sprite;
  }
};

TEST_F(Avisos, Cada_fila_da_su_aviso_sobre_su_blanco_y_solo_si_se_cumple_su_condicion) {
  unsigned probadas = 0;
  for (const mochila::aviso_al_arrastrar& f : mochila::avisos) {
    const std::string fila = "item " + std::to_string(int(f.arrastrado)) + " for hint " + std::to_string(int(f.aviso));
    ++probadas;
    const requisito_preparado& r = REQUISITOS.at(f.requisito);
    {
      SCOPED_TRACE(fila + ", " + r.cumple.que);
      EXPECT_EQ(sobre_su_blanco(f, r.cumple).aviso_de_uso(), f.aviso);
    }
    for (const preparado& p : r.fallan) {
      SCOPED_TRACE(fila + ", " + p.que);
      // Only this row's hint is ruled out: another row may give a different one for the same item
      // and target.
      EXPECT_NE(sobre_su_blanco(f, p).aviso_de_uso(), f.aviso);
    }
  }
  EXPECT_EQ(probadas, mochila::avisos.size());
}

TEST_F(Avisos, Sin_blanco_no_hay_aviso_y_sobre_la_maquina_de_agua_y_la_recreativa_gana_el_agua) {
  mochila& m = toma(J::einstein, {374.f, 545.f}, {A::moneda_1});
  articulo& moneda = arrastra(m, A::moneda_1);
  lleva_a(moneda, {200.f, 420.f});  // bare wall
  EXPECT_EQ(m.aviso_de_uso(), M::ninguno);
  const sf::Vector2f punto = punto_opaco(el(A::pepsi).sprite->sprite);
  // The arcade is moved so that one opaque point of each machine coincides, and the coin is then
  // placed with its own opaque point on the same spot. It touches both at once, so the order of
  // preference decides.
  pon_bajo(el(A::arcade), punto);
  lleva_a(moneda, punto - punto_opaco_local(moneda.sprite->sprite));
  ASSERT_TRUE(moneda.sprite->choca(el(A::arcade).sprite));
  EXPECT_EQ(m.aviso_de_uso(), M::sacar_agua);
}

TEST_F(Avisos, El_aviso_flota_mientras_se_arrastra_sobre_el_blanco_y_se_va_al_salir) {
  const articulo& tierra = el(A::tierra);
  mochila& m = toma(J::melonia, tierra.sprite->get_posicion() + sf::Vector2f(20.f, 40.f), {A::pala});
  articulo& pala = arrastra(m, A::pala);
  lleva_a(pala, sobre(pala, tierra.sprite->sprite));
  // The hint is worked out again on each call, so the test calls it once over the earth and once
  // outside; the second call has to take the label down and clear the field.
  m.check_arrastrando_articulo();
  EXPECT_EQ(mensajes::id_mensaje_flotante, M::cavar);
  EXPECT_EQ(m.aviso, M::cavar);
  lleva_a(pala, tierra.sprite->get_posicion() - sf::Vector2f(60.f, 0.f));
  m.check_arrastrando_articulo();
  EXPECT_FALSE(mensajes::mensaje_flotando);
  EXPECT_EQ(m.aviso, M::ninguno);
}

}  // namespace
