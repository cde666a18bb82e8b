// The built game through X like a player at the keyboard: from a save with einstein on the
// landing beside the telephone, the lit torch his only item, Control and V disguises him,
// Control and 2 makes the window smaller and the clicks still land where he sees them: on the
// telephone he dials the number of the hidden shortcuts. Then Control and L switches the
// landing's light off (the torch lights round the pointer), Control and M gives him the
// swatter, Control and 3 brings the window back, and the save on the way out keeps all of it.
// Every screenshot is kept in the test's folder.
#include <gtest/gtest.h>

#include <SFML/Graphics/Image.hpp>
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "ajustes.hpp"
#include "e2e_comun.hpp"
#include "e2e_dibujos.hpp"
#include "tests/partidas_de_prueba.hpp"

namespace {

// einstein in the stairwell (view 22) where the jump to the exit puts him, undisguised, with
// the lit torch.
std::string partida_en_el_rellano() { return con_la_linterna_encendida(einstein_en(PARTIDA_INICIAL, "2209 969", 22)); }

const sf::IntRect HUECO_1(23, 180, 16, 16);  // the bar's second slot
const sf::Vector2i MEDIO(160, 100), ESQUINA(20, 20);


// The picture pixels of b inside the rectangle that a shows nowhere within a pixel of them: a
// camera between whole pixels may round one way at one scale and the other way at another.
int distintos_salvo_un_pixel(const sf::Image& a, const sf::Image& b, const sf::IntRect& zona) {
  int n = 0;
  for (int y = zona.top; y < zona.top + zona.height; ++y)
    for (int x = zona.left; x < zona.left + zona.width; ++x) {
      bool visto = false;
      for (int dy = -1; dy <= 1 && !visto; ++dy)
        for (int dx = -1; dx <= 1 && !visto; ++dx) {
          const int ax = std::clamp(x + dx, 0, int(ANCHO) - 1), ay = std::clamp(y + dy, 0, int(ALTO) - 1);
          visto = distancia(en(a, ax, ay), en(b, x, y)) <= 40;
        }
      n += !visto;
    }
  return n;
}

class Atajos : public con_teclado {
 protected:
  // The window at scale n, once the picture drawn in it shows what is expected: the first
  // screenshots at the new size can still hold the frame drawn before the change.
  sf::Image a_escala(const std::string& nombre, int n, const std::function<bool(const sf::Image&)>& listo) {
    const sf::Image img = espera(nombre, [&](const sf::Image& i) {
      return i.getSize() == sf::Vector2u(ANCHO * n, ALTO * n) && listo(i);
    });
    EXPECT_EQ(img.getSize(), sf::Vector2u(ANCHO * n, ALTO * n)) << "the window at scale " << n;
    escala = n;
    return img;
  }
};

TEST_F(Atajos, Disfrazado_a_escala_dos_marca_los_atajos_apaga_la_luz_y_coge_el_matamoscas) {
  const sf::Image continuada = continua(partida_en_el_rellano(), [](const sf::Image&) { return true; });
  ASSERT_NE(ventana, 0u);
  // The pointer off the window, so that no caption follows it when the scale changes.
  juego->mueve_raton(ventana, -20, -20);
  const sf::Image cargada = espera_quieto("cargada_sin_raton", [&](const sf::Image& img) {
    return cambios_en(continuada, img, ESCENA_SIN_BARRA) > 0;
  });

  // Control and V, with the shortcuts still off: the disguise.
  con_control("v");
  const sf::Image disfrazado = espera_quieto("disfrazado", [&](const sf::Image& img) {
    return cambios_en(cargada, img, ESCENA_SIN_BARRA) > 30;
  });
  EXPECT_GT(cambios_en(cargada, disfrazado, ESCENA_SIN_BARRA), 30) << "einstein changes his clothes";
  EXPECT_LT(rayas(disfrazado), rayas(cargada)) << "his stripes are gone";

  // Control and 2: the window at twice the picture, the same picture in it.
  con_control("2");
  const sf::Image pequena = a_escala("escala_2", 2, [&](const sf::Image& img) {
    return distintos_salvo_un_pixel(disfrazado, img, ESCENA_SIN_BARRA) < 20;
  });
  EXPECT_LT(distintos_salvo_un_pixel(disfrazado, pequena, ESCENA_SIN_BARRA), 20) << "the same picture, smaller";

  // The telephone clicked at that scale: the keypad comes up; he dials the shortcuts' number.
  ASSERT_TRUE(hay_teclado(abre_el_teclado(TELEFONO_RELLANO))) << "the click at scale 2 reached the telephone";
  marca(ajustes::TELEFONO_TRUCOS);
  const sf::Image aviso = del_paquete("msj_comentario_trucos_ctrl_activados");
  const sf::Image activados = espera_quieto("atajos_activados", [&](const sf::Image& img) { return centrado(img, aviso); });
  ASSERT_TRUE(centrado(activados, aviso)) << "the shortcuts are on, and the game says so";
  pulsa(MEDIO);
  const sf::Image de_vuelta = espera_quieto("de_vuelta", [&](const sf::Image& img) { return !centrado(img, aviso); });

  // Control and L: the landing's light goes off and the torch lights round the pointer.
  con_control("l");
  const sf::Image a_oscuras = espera("luz_apagada", [](const sf::Image& img) { return alumbrado_en(img, MEDIO, ESQUINA); });
  EXPECT_TRUE(alumbrado_en(a_oscuras, MEDIO, ESQUINA)) << "dark but round the pointer";
  EXPECT_FALSE(alumbrado_en(de_vuelta, MEDIO, ESQUINA)) << "lit before";

  // Control and M: the swatter in his second slot.
  con_control("m");
  const sf::Image con_matamoscas = espera_quieto("matamoscas", [&](const sf::Image& img) {
    return cambios_en(a_oscuras, img, HUECO_1) > 10;
  });
  EXPECT_GT(cambios_en(a_oscuras, con_matamoscas, HUECO_1), 10) << "something new in the second slot";

  // Control and 3: the window as it was; still dark round the pointer.
  con_control("3");
  const sf::Image grande = a_escala("escala_3", 3, [&](const sf::Image& img) { return alumbrado_en(img, MEDIO, ESQUINA); });
  EXPECT_TRUE(alumbrado_en(grande, MEDIO, ESQUINA));

  // Quitting asks whether to save: the disguise and the swatter are progress.
  const std::string texto = sale_guardando(grande);
  const auto lineas = en_lineas(texto);
  const std::size_t d = linea_de(lineas, "einstein_disfrazado:");
  ASSERT_LT(d, lineas.size()) << texto;
  EXPECT_EQ(lineas[d], "einstein_disfrazado: 1") << texto;
  const std::size_t i = linea_de(lineas, "items_einstein:");
  ASSERT_LT(i + 2, lineas.size()) << texto;
  EXPECT_EQ(std::vector<std::string>(lineas.begin() + std::ptrdiff_t(i), lineas.begin() + std::ptrdiff_t(i + 3)),
            (std::vector<std::string>{"items_einstein: 2", "5", "19"}))
      << texto;
}

}  // namespace
