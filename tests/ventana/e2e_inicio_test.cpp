// The built game's first start with no save: the two notices, each until a key, then the
// introduction of the new game, and play outside once it is over.
#include <gtest/gtest.h>
#include <unistd.h>

#include "e2e_comun.hpp"

namespace {

// The beam's yellow and white over the meadow's dark.
bool hay_haz(const sf::Image& img) {
  return cuenta_en(img, {0, 0, int(ANCHO), int(ALTO)}, [](const sf::Color& c) {
           return c.r > 230 && c.g > 230 && c.b < 120;
         }) > 150;
}

class Inicio : public con_juego {};

TEST_F(Inicio, Sin_partida_los_dos_avisos_y_la_introduccion_llevan_al_juego) {
  juego.emplace(RUTA_JUEGO, carpeta, entorno());
  ventana = juego->espera_ventana("brol587", ANCHO * ESCALA, ALTO * ESCALA);
  ASSERT_NE(ventana, 0u) << juego->errores() << juego->salida();

  // The first notice stays up until a key, however long.
  const sf::Image primero = espera("1_advertencia", [](const sf::Image& img) {
    return muestra_vista(img, VISTA_ADVERTENCIA);
  });
  ASSERT_TRUE(muestra_vista(primero, VISTA_ADVERTENCIA)) << parecido_a_vista(primero, VISTA_ADVERTENCIA);
  usleep(500 * 1000);
  EXPECT_TRUE(muestra_vista(juego->captura(ventana), VISTA_ADVERTENCIA)) << "it waits for the player";
  pulsa_espacio();

  const sf::Image segundo = espera("2_critica", [](const sf::Image& img) { return muestra_vista(img, VISTA_CRITICA); });
  ASSERT_TRUE(muestra_vista(segundo, VISTA_CRITICA)) << parecido_a_vista(segundo, VISTA_CRITICA);
  clic({160, 100});  // a click does as well as a key

  // The introduction: the meadow, then the UFO's beam halfway through it.
  const sf::Image haz = espera("3_introduccion_haz", [](const sf::Image& img) { return en_el_prado(img) && hay_haz(img); });
  ASSERT_TRUE(en_el_prado(haz)) << parecido_a_vista(haz, VISTA_PRADO);
  EXPECT_TRUE(hay_haz(haz));

  pasa_la_introduccion();
  const sf::Image juego_empieza = espera_quieto("4_juego", [](const sf::Image& img) {
    const auto e = busca_einstein(img);
    return e && std::abs(centro_x(*e) - 286.f) <= 6.f;
  });
  const auto e = busca_einstein(juego_empieza);
  ASSERT_TRUE(e) << "einstein stands outside, where play starts";
  EXPECT_NEAR(centro_x(*e), 286.f, 6.f);

  juego->pide_cierre(ventana);  // nothing to save yet: it closes at once
  EXPECT_EQ(juego->espera_fin(), std::optional<int>(0));
  EXPECT_EQ(juego->errores(), "");
}

}  // namespace
