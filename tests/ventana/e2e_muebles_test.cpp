// The built game through X like a player would, each from a save written by hand: einstein
// climbs a flight of the stairwell to the next floor; opens the dining-hall cupboard and puts
// the key away in it; opens the suit cabinet and puts the suit on. Each quits saving, and the
// save tells where things ended up. Every screenshot is kept in the test's folder.
#include <gtest/gtest.h>

#include <SFML/Graphics/Image.hpp>
#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <string>
#include <vector>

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
  // A click, then the picture once it shows what is expected and came to rest.
  sf::Image clic_y_espera(const std::string& nombre, sf::Vector2i p, const std::function<bool(const sf::Image&)>& hecho) {
    clic(p);
    // The pointer out of the way, so that no label hangs over what is looked at.
    juego->mueve_raton(ventana, 5 * ESCALA, 5 * ESCALA);
    const sf::Image img = espera_en_reposo(nombre, hecho);
    EXPECT_TRUE(hecho(img)) << nombre;
    return img;
  }
  // Screenshots until the condition holds on several in a row that are all the same: longer
  // than any pose of a sequence lasts, so a door or a gesture has come to its end.
  sf::Image espera_en_reposo(const std::string& nombre, const std::function<bool(const sf::Image&)>& hecho) {
    constexpr int IGUALES = 10;
    std::optional<sf::Image> antes;
    int seguidas = 0;
    return espera(nombre, [&](const sf::Image& img) {
      seguidas = antes && iguales(*antes, img) && hecho(img) ? seguidas + 1 : 0;
      antes = img;
      return seguidas >= IGUALES;
    });
  }
  // einstein, in his stripes, standing with his middle at picture x (searched near there only).
  static std::function<bool(const sf::Image&)> einstein_en_x(float x) {
    return [x](const sf::Image& img) {
      const auto r = busca_einstein(img, std::max(0, int(x) - 30), std::min(int(ANCHO), int(x) + 30));
      return r && std::abs(centro_x(*r) - x) <= 4.f;
    };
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
  continua(einstein_en("760 956", "11", true));
  // He walks before it to (915, 956), the camera at the dining hall's right end (x 640 on).
  const sf::Image abierto = clic_y_espera("armario_abierto", {233, 130}, einstein_en_x(915.f - 640.f));
  // The cupboard now at picture x 187.
  arrastra_la_llave_hasta({223, 100});
  const sf::Image guardada = espera_en_reposo("llave_guardada", [&](const sf::Image& img) {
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
  const sf::Vector2i traje(168, 97);
  const auto se_ve_el_traje = [&](const sf::Image& img) {
    const sf::Color c = en(img, traje.x, traje.y);
    return c.b > c.r + 40;  // the uniform's blue
  };
  const sf::Image abierto = clic_y_espera("armario_del_traje_abierto", {186, 96}, [&](const sf::Image& img) {
    return einstein_en_x(209.f)(img) && se_ve_el_traje(img);
  });
  const sf::Image vestido = clic_y_espera("con_el_traje", traje, [&](const sf::Image& img) {
    return !busca_einstein(img) && !se_ve_el_traje(img);
  });
  EXPECT_FALSE(busca_einstein(vestido)) << "the guard's uniform has none of his prison stripes";
  EXPECT_FALSE(iguales(vestido, antes));
  const std::string texto = sale_guardando(vestido);
  EXPECT_NE(texto.find("einstein_disfrazado: 1\n"), std::string::npos) << texto;
  EXPECT_NE(texto.find("contenedor_traje_cerrado 0\n"), std::string::npos) << texto;
  EXPECT_NE(texto.find("einstein\n209 944\n10\n"), std::string::npos) << "before the cabinet:\n" << texto;
}

// The fridge's picture in the kitchen, which the camera shows whole: picture pixels are world pixels.
const sf::IntRect NEVERA(221, 55, 48, 77);
constexpr int CUADROS_NEVERA = 6;  // shut, open, and the door at four angles

// Which of the fridge's frames the screenshot shows, by the share of the frame's opaque pixels
// it matches (what shows through the gap is not in the frame, so no frame matches all).
int cuadro_de_la_nevera(const sf::Image& img, const sf::Image& hoja) {
  int mejor = -1;
  float mejor_parte = .8f;  // below this it is no frame of the fridge at all
  for (int f = 0; f < CUADROS_NEVERA; ++f) {
    int opacos = 0, iguales_ = 0;
    for (int y = 0; y < NEVERA.height; ++y)
      for (int x = 0; x < NEVERA.width; ++x) {
        const sf::Color c = hoja.getPixel(unsigned(f * NEVERA.width + x), unsigned(y));
        if (c.a < 255) continue;
        ++opacos;
        iguales_ += distancia(c, en(img, NEVERA.left + x, NEVERA.top + y)) < 30;
      }
    const float parte = opacos > 0 ? float(iguales_) / float(opacos) : 0.f;
    if (parte > mejor_parte) {
      mejor = f;
      mejor_parte = parte;
    }
  }
  return mejor;
}

TEST_F(Muebles, Einstein_abre_la_nevera_y_su_puerta_gira_a_la_vista) {
  sf::Image hoja;
  ASSERT_TRUE(hoja.loadFromFile(std::string(DIR_FUENTE_PAQUETE) + "/texturas/nevera.png"));
  ASSERT_EQ(hoja.getSize(), sf::Vector2u(CUADROS_NEVERA * NEVERA.width, NEVERA.height));
  // Beside the fridge, where a click on it leaves him: the door swings at once.
  const sf::Image cerrada = continua(einstein_en("205 140", "1", false));
  ASSERT_EQ(cuadro_de_la_nevera(cerrada, hoja), 0) << "the fridge starts shut";
  clic({245, 90});
  juego->mueve_raton(ventana, 5 * ESCALA, 5 * ESCALA);
  // Screenshots as fast as they come until the door rests open; one kept for each angle seen.
  std::vector<int> angulos;
  sf::Image abierta;
  for (int i = 0; i < INTENTOS * 20; ++i) {
    abierta = juego->captura(ventana);
    const int f = cuadro_de_la_nevera(abierta, hoja);
    if (f == 1) break;
    if (f >= 2 && (angulos.empty() || angulos.back() != f)) {
      angulos.push_back(f);
      abierta.saveToFile((carpeta / ("nevera_girando_cuadro_" + std::to_string(f) + ".png")).string());
    }
  }
  abierta.saveToFile((carpeta / "nevera_abierta.png").string());
  ASSERT_EQ(cuadro_de_la_nevera(abierta, hoja), 1) << "the fridge should stand open";
  EXPECT_GE(angulos.size(), 2u) << "two angles of the door between shut and open";
  EXPECT_TRUE(std::is_sorted(angulos.begin(), angulos.end())) << "the door only opens further";
  const std::string texto = sale_guardando(espera_quieto("quieta", [](const sf::Image&) { return true; }));
  EXPECT_NE(texto.find("nevera_abierta\n1\n"), std::string::npos) << texto;
}

}  // namespace
