// The built game's option menu, played through X: opened from the bar's menu button, "Cargar"
// greyed while there is no save, a save from the menu, "Cargar" then enabled, and quitting from
// the menu. Every screenshot is kept in the test's folder.
#include <gtest/gtest.h>

#include <SFML/Graphics/Image.hpp>
#include <algorithm>
#include <filesystem>
#include <optional>

#include "e2e_comun.hpp"

namespace {

namespace fs = std::filesystem;

const sf::Vector2i BOTON_MENU(307, 187);
const sf::Vector2i LEJOS_DEL_MENU(300, 20);  // on no item: a click there only dismisses a message

// Item i of the menu has its centre at (160, 64 + 12 i); the words of "Cargar" and "Guardar"
// fill the middle of their rows.
sf::IntRect fila_de(int i, int ancho) { return {160 - ancho / 2, 64 + 12 * i - 6, ancho, 12}; }
const sf::IntRect CARGAR = fila_de(1, 47), GUARDAR = fila_de(2, 54);

// The brightest picture pixel of a rectangle, as the sum of its channels.
int brillo_maximo(const sf::Image& img, const sf::IntRect& zona) {
  int maximo = 0;
  for (int y = zona.top; y < zona.top + zona.height; ++y)
    for (int x = zona.left; x < zona.left + zona.width; ++x) {
      const sf::Color c = en(img, x, y);
      maximo = std::max(maximo, c.r + c.g + c.b);
    }
  return maximo;
}

// The menu is up: the light words of "Guardar" over the darkened scene.
bool menu_arriba(const sf::Image& img) { return brillo_maximo(img, GUARDAR) > 450; }

class Menu : public con_juego {
 protected:
  void SetUp() override {
    con_juego::SetUp();
    fs::create_directories(carpeta / "datos" / "brol587");
  }
  fs::path archivo_partida() const { return carpeta / "datos" / "brol587" / "partida.save"; }
  // From play, the menu button; once the menu stands still, its picture.
  sf::Image abre_menu(const std::string& nombre) {
    juego->mueve_raton(ventana, BOTON_MENU.x * ESCALA + 1, BOTON_MENU.y * ESCALA + 1);
    clic(BOTON_MENU);
    return espera_quieto(nombre, menu_arriba);
  }
};

TEST_F(Menu, Sin_partida_cargar_sale_en_gris_se_guarda_desde_el_menu_y_luego_se_puede_cargar_y_se_sale_con_0) {
  arranca();
  ASSERT_NE(ventana, 0u) << juego->errores() << juego->salida();
  // No save: a new game starts at once, einstein outside.
  espera_quieto("jugando", [](const sf::Image& img) { return busca_einstein(img).has_value(); });

  const sf::Image primero = abre_menu("menu_sin_partida");
  ASSERT_TRUE(menu_arriba(primero)) << "the menu should be up";
  EXPECT_LT(brillo_maximo(primero, CARGAR) * 2, brillo_maximo(primero, GUARDAR)) << "\"Cargar\" is greyed";
  EXPECT_FALSE(fs::exists(archivo_partida()));

  // "Guardar" with no save writes at once and says so; a click dismisses the message.
  const sf::Vector2i guardar(160, 88);
  juego->mueve_raton(ventana, guardar.x * ESCALA + 1, guardar.y * ESCALA + 1);
  clic(guardar);
  espera_quieto("guardada", [&](const sf::Image& img) { return !menu_arriba(img) && fs::exists(archivo_partida()); });
  EXPECT_TRUE(fs::exists(archivo_partida())) << "saved from the menu";
  juego->mueve_raton(ventana, LEJOS_DEL_MENU.x * ESCALA + 1, LEJOS_DEL_MENU.y * ESCALA + 1);
  clic(LEJOS_DEL_MENU);
  espera_quieto("jugando_otra_vez", [](const sf::Image& img) { return busca_einstein(img).has_value(); });

  const sf::Image segundo = abre_menu("menu_con_partida");
  ASSERT_TRUE(menu_arriba(segundo));
  EXPECT_GE(brillo_maximo(segundo, CARGAR) * 10, brillo_maximo(segundo, GUARDAR) * 9) << "\"Cargar\" is enabled now";

  // Quitting: nothing unsaved, so the game ends at once, cleanly.
  const sf::Vector2i salir(160, 136);
  juego->mueve_raton(ventana, salir.x * ESCALA + 1, salir.y * ESCALA + 1);
  clic(salir);
  EXPECT_EQ(juego->espera_fin(), std::optional<int>(0));
  EXPECT_EQ(juego->errores(), "");
}

TEST_F(Menu, La_F_abre_el_menu_del_final_con_el_tiempo_en_medio_y_desde_alli_se_sale_con_0) {
  arranca();
  ASSERT_NE(ventana, 0u) << juego->errores() << juego->salida();
  const sf::Image jugando = espera_quieto("jugando", [](const sf::Image& img) { return busca_einstein(img).has_value(); });
  juego->tecla("f", true);
  juego->tecla("f", false);
  // Black all round, the time in the middle and the two items under it.
  const auto en_negro = [](const sf::Image& img) {
    return en(img, 10, 10) == sf::Color::Black && en(img, 300, 190) == sf::Color::Black && brillo_maximo(img, {100, 104, 120, 24}) > 450;
  };
  const sf::Image fin = espera_quieto("menu_del_final", en_negro);
  ASSERT_TRUE(en_negro(fin)) << "the end-of-game menu should be up";
  const auto donde = busca_einstein(jugando);
  ASSERT_TRUE(donde);
  EXPECT_EQ(brillo_maximo(fin, *donde), 0) << "nothing of the game shows through where einstein stood";
  const sf::Vector2i salir(160, 122);
  juego->mueve_raton(ventana, salir.x * ESCALA + 1, salir.y * ESCALA + 1);
  clic(salir);
  EXPECT_EQ(juego->espera_fin(), std::optional<int>(0));
  EXPECT_EQ(juego->errores(), "");
}

}  // namespace
