// The built game through X like a player would: from a save with einstein and melonia either
// side of the observation room's grate, einstein drags the key from his bar onto her; both
// walk up to the grate, the key passes through it from his hand to hers, his bar is left
// without it and hers, once she is in control, holds it. The screenshots of the hand-over are
// kept in the test's folder.
#include <gtest/gtest.h>

#include <SFML/Graphics/Image.hpp>
#include <string>
#include <vector>

#include "e2e_comun.hpp"
#include "tests/partidas_de_prueba.hpp"

namespace {

// The observation room fills the camera exactly: picture = world - (1280, 400). Einstein,
// disguised, stands right of the grate and melonia left of it, the key in his first slot.
std::string partida_junto_a_la_reja() {
  std::string t = cambia(PARTIDA_INICIAL, "einstein", 1, "1500 546");
  t = cambia(t, "einstein", 2, "14");
  t = cambia(t, "einstein_disfrazado:", 0, "einstein_disfrazado: 1");
  t = cambia(t, "melonia", 1, "1350 547");
  t = cambia(t, "melonia", 2, "14");
  return inserta(cambia(t, "items_einstein:", 0, "items_einstein: 1"), "items_einstein:", 0, {"1"});
}

// Melonia's middle, where the key is let go over her.
const sf::Vector2i SOBRE_MELONIA(1350 - 1280, 547 - 400 - 24);
// Between the two hands at the grate, clear of both of them: only the key passes there.
const sf::IntRect PASO_DE_LA_REJA(1427 - 1280, 510 - 400, 15, 16);
const sf::Vector2i BOTON_MELONIA(103 + 9, 175 + 12);
const sf::IntRect PRIMER_HUECO(4, 180, 16, 16);

// The key's own light yellow; melonia's suit and the room are darker.
bool es_llave(const sf::Color& c) { return c.r > 230 && c.g > 230 && c.b < 130; }
int llave_en(const sf::Image& img, const sf::IntRect& zona) { return cuenta_en(img, zona, es_llave); }

class DarEnJuego : public con_partida {};

TEST_F(DarEnJuego, Einstein_da_la_llave_a_melonia_por_la_reja_y_pasa_de_su_mochila_a_la_de_ella) {
  const sf::Image cargada = continua(partida_junto_a_la_reja(), [](const sf::Image& img) {
    return llave_en(img, PRIMER_HUECO) > 10;  // the key in his bar
  });
  ASSERT_NE(ventana, 0u);
  ASSERT_GT(llave_en(cargada, PRIMER_HUECO), 10) << "the key starts in einstein's first slot";
  ASSERT_EQ(llave_en(cargada, PASO_DE_LA_REJA), 0) << "nothing of that yellow at the grate yet";

  arrastra_la_llave_hasta(SOBRE_MELONIA);

  // Every new picture until the hand-over is long over: the walks, then the key through the
  // grate, then nothing moving.
  std::vector<sf::Image> en_la_reja;
  sf::Image antes = juego->captura(ventana);
  int quietas = 0;
  for (int i = 0; i < INTENTOS && quietas < 15; ++i) {
    const sf::Image img = juego->captura(ventana);
    quietas = iguales(img, antes) ? quietas + 1 : 0;
    if (quietas == 0 && llave_en(img, PASO_DE_LA_REJA) > 0) en_la_reja.push_back(img);
    antes = img;
  }
  for (std::size_t i = 0; i < en_la_reja.size(); ++i)
    en_la_reja[i].saveToFile((carpeta / ("entrega_" + std::to_string(i) + ".png")).string());
  antes.saveToFile((carpeta / "entregada.png").string());
  EXPECT_GE(en_la_reja.size(), 2u) << "the key seen passing the grate, in more than one picture";
  EXPECT_EQ(llave_en(antes, PASO_DE_LA_REJA), 0) << "and gone from there afterwards";
  EXPECT_EQ(llave_en(antes, PRIMER_HUECO), 0) << "not back in einstein's bar";

  // Melonia in control: her bar holds the key.
  clic(BOTON_MELONIA);
  const sf::Image suya = espera_quieto("mochila_de_melonia", [](const sf::Image& img) {
    return llave_en(img, PRIMER_HUECO) > 10;
  });
  EXPECT_GT(llave_en(suya, PRIMER_HUECO), 10) << "the key in melonia's first slot";
  juego->pide_cierre(ventana);
  cierra_y_espera();
}

}  // namespace
