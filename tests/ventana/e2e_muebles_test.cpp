// The built game through X like a player would, each from a save written by hand: einstein
// climbs a flight of the stairwell to the next floor; opens the dining-hall cupboard and puts
// the key away in it; opens the suit cabinet and puts the suit on. Each quits saving, and the
// save tells where things ended up. Every screenshot is kept in the test's folder.
#include <gtest/gtest.h>

#include <SFML/Graphics/Image.hpp>
#include <cmath>
#include <string>

#include "e2e_comun.hpp"
#include "tests/partidas_de_prueba.hpp"

namespace {

// The start with einstein elsewhere, and the key in his first slot when asked.
std::string einstein_en(const std::string& pie, const std::string& vista, bool con_llave) {
  std::string t = cambia(cambia(PARTIDA_INICIAL, "einstein", 1, pie), "einstein", 2, vista);
  if (!con_llave) return t;
  return inserta(cambia(t, "items_einstein:", 0, "items_einstein: 1"), "items_einstein:", 0, {"1"});
}

class Muebles : public con_partida {
 protected:
  // The saved game continued, and once he shows and nothing moves any more the picture.
  sf::Image continua(const std::string& partida) {
    escribe_partida(partida);
    arranca();
    EXPECT_NE(ventana, 0u) << juego->errores() << juego->salida();
    contesta_si("pregunta_continuar", "msj_continuar_partida", algo_dibujado);
    return espera_quieto("cargada", [](const sf::Image& img) { return busca_einstein(img).has_value(); });
  }
  // A click, then the picture once it changed and came to rest.
  sf::Image clic_y_espera(const std::string& nombre, sf::Vector2i p, const sf::Image& antes) {
    clic(p);
    return espera_quieto(nombre, [&](const sf::Image& img) { return !iguales(img, antes); });
  }
  // Closing asks whether to save; yes saves, says so, and the game ends. The save's text.
  std::string sale_guardando(const sf::Image& ultima) {
    juego->pide_cierre(ventana);
    contesta_si("pregunta_guardar", "msj_guardar_al_salir", [&](const sf::Image& img) { return !iguales(img, ultima); });
    espera_quieto("partida_guardada", [&](const sf::Image& img) { return !iguales(img, ultima); });
    clic({160, 100});
    cierra_y_espera();
    return lee_partida();
  }
};

TEST_F(Muebles, Einstein_sube_un_tramo_de_la_escalera_hasta_la_planta_de_arriba) {
  // At the foot of the first flight; the camera shows y 800 to 1000 and x 1920 on.
  const std::string partida = einstein_en("2165 970", "22", false);
  const sf::Image abajo = continua(partida);
  // On floor 1 at the flight's top (1989, 860), the camera on him: his feet at picture y 100,
  // left of the steps.
  const auto en_la_planta_1 = [](const sf::Image& img) {
    const auto r = busca_einstein(img, 50, 80, 40, 100);  // clear of the lit steps
    return r && std::abs(centro_x(*r) - 69.f) <= 4.f;
  };
  clic({120, 150});
  const sf::Image arriba = espera_quieto("planta_1", en_la_planta_1);
  EXPECT_TRUE(en_la_planta_1(arriba)) << "einstein should stand on floor 1";
  // Climbing is no progress: the game closes at once and the save is as it was.
  juego->pide_cierre(ventana);
  cierra_y_espera();
  EXPECT_EQ(lee_partida(), partida);
}

TEST_F(Muebles, Einstein_abre_el_armario_del_comedor_y_guarda_la_llave) {
  // Before the cupboard with the key; the camera shows x 600 on, so the cupboard is at 227.
  const sf::Image antes = continua(einstein_en("760 956", "11", true));
  const sf::Image abierto = clic_y_espera("armario_abierto", {233, 130}, antes);
  // He stands before it, the camera at the dining hall's right end: the cupboard at x 187.
  arrastra_la_llave_hasta({223, 100});
  const sf::Image guardada = espera_quieto("llave_guardada", [&](const sf::Image& img) {
    return !iguales(img, abierto) && oro_en(img, {4, 180, 16, 16}).empty();
  });
  const std::string texto = sale_guardando(guardada);
  EXPECT_NE(texto.find("armario_comedor_cerrado\n0\n"), std::string::npos) << "left open:\n" << texto;
  EXPECT_NE(texto.find("armario_comedor: 3\n46\n4\n1\n"), std::string::npos) << "the key on its shelf:\n" << texto;
  EXPECT_NE(texto.find("items_einstein: 0\n"), std::string::npos) << texto;
  EXPECT_NE(texto.find("einstein\n915 956\n11\n"), std::string::npos) << "before the cupboard:\n" << texto;
}

TEST_F(Muebles, Einstein_abre_el_armario_del_traje_y_se_lo_pone) {
  // In the room of the glow, which the camera shows whole: the cabinet at (120, 56).
  const sf::Image antes = continua(einstein_en("260 944", "10", false));
  const sf::Image abierto = clic_y_espera("armario_del_traje_abierto", {186, 96}, antes);
  const sf::Image vestido = clic_y_espera("con_el_traje", {168, 97}, abierto);
  EXPECT_FALSE(busca_einstein(vestido)) << "the guard's uniform has none of his prison stripes";
  const std::string texto = sale_guardando(vestido);
  EXPECT_NE(texto.find("einstein_disfrazado: 1\n"), std::string::npos) << texto;
  EXPECT_NE(texto.find("contenedor_traje_cerrado 0\n"), std::string::npos) << texto;
  EXPECT_NE(texto.find("einstein\n209 944\n10\n"), std::string::npos) << "before the cabinet:\n" << texto;
}

}  // namespace
