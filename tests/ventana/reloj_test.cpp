// The game clock on screen and the pause screen, on a real window with the pack's pictures;
// every clock here runs on a time source the test moves by hand.
#include <SFML/Graphics/Image.hpp>
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "interfaz/cortinas.hpp"
#include "motor/aplicacion.hpp"
#include "motor/cronometro.hpp"
#include "motor/texturas.hpp"
#include "tests/con_paquete.hpp"
#include "ventana_comun.hpp"

namespace {

using T = sf::Event;

// The interface columns [desde, hasta) holding anything but black in the rows [arriba, abajo),
// each interface pixel read at its centre.
struct columnas {
  float desde = 1e9f, hasta = -1e9f;
  bool vacias() const { return hasta < desde; }
};
columnas columnas_dibujadas(const sf::Image& img, int arriba, int abajo) {
  columnas c;
  for (int y = arriba; y < abajo; ++y)
    for (int x = 0; x < 320; ++x) {
      const sf::Vector2i p = pixel_interfaz({float(x), float(y)});
      if (img.getPixel(unsigned(p.x), unsigned(p.y)) == sf::Color::Black) continue;
      c.desde = std::min(c.desde, float(x));
      c.hasta = std::max(c.hasta, float(x + 1));
    }
  return c;
}

class Reloj_en_pantalla : public con_texturas {
 protected:
  void SetUp() override {
    prepara_ventana();
    reloj.prepara_digitos();
  }
  void TearDown() override { recoge_mundo(); }
  sf::Image dibuja(float x, float y, bool centrado) {
    WINDOW.clear(sf::Color::Black);
    WINDOW.setView(VISTA_INTERFAZ);
    reloj.dibuja(x, y, centrado);
    return captura();
  }
  sf::Time ahora;
  cronometro reloj{[this] { return ahora; }};
};

struct caso_sitio {
  const char* nombre;
  float segundos;
  bool centrado;
  float x;
  float primero;  // where the first character begins
};

// Eight pixels a character: with two hour digits the minutes begin at the clock's x.
const caso_sitio CASOS_SITIO[] = {
    {"00_12_34", 754.f, false, cronometro::X, 230.f},
    {"100_00_00", 360000.f, false, cronometro::X, 222.f},
    {"00_12_34_centred", 754.f, true, 160.f, 128.f},
};

}  // namespace

TEST_F(Reloj_en_pantalla, Los_digitos_se_dibujan_de_ocho_en_ocho_donde_empiezan_los_minutos) {
  for (const caso_sitio& c : CASOS_SITIO) {
    reloj.set_tiempo_inicial(c.segundos);
    const sf::Image img = dibuja(c.x, cronometro::Y, c.centrado);
    img.saveToFile(DIR_ARTEFACTOS "/reloj_" + std::string(c.nombre) + ".png");
    const std::size_t n = reloj.texto.size();
    for (std::size_t i = 0; i < n; ++i)
      EXPECT_EQ(reloj.digitos[i]->get_posicion(), sf::Vector2f(c.primero + 8.f * float(i), cronometro::Y))
          << c.nombre << ", character " << i;
    const int y = int(cronometro::Y);
    const columnas dibujadas = columnas_dibujadas(img, y, y + int(texturas::array_numeros[0].frente.getSize().y));
    EXPECT_GE(dibujadas.desde, c.primero) << c.nombre;
    EXPECT_LT(dibujadas.desde, c.primero + 8.f) << c.nombre << ": the first character is drawn";
    EXPECT_LE(dibujadas.hasta, c.primero + 8.f * float(n)) << c.nombre;
    EXPECT_GT(dibujadas.hasta, c.primero + 8.f * float(n - 1)) << c.nombre << ": the last character is drawn";
    EXPECT_TRUE(columnas_dibujadas(img, 0, int(cronometro::Y)).vacias()) << c.nombre << ": nothing above";
  }
}

TEST_F(Reloj_en_pantalla, De_cien_horas_a_cinco_segundos_el_noveno_digito_no_se_dibuja) {
  reloj.set_tiempo_inicial(360000.f);
  dibuja(cronometro::X, cronometro::Y, false);
  reloj.set_tiempo_inicial(5.f);
  ASSERT_EQ(reloj.digitos.size(), 9u);
  const sf::Image img = dibuja(cronometro::X, cronometro::Y, false);
  img.saveToFile(DIR_ARTEFACTOS "/reloj_00_00_05_tras_100_horas.png");
  const columnas dibujadas = columnas_dibujadas(img, int(cronometro::Y), 200);
  EXPECT_GE(dibujadas.desde, 230.f);
  EXPECT_LE(dibujadas.hasta, 230.f + 8.f * 8.f) << "eight characters from 230, no ninth";
}

TEST_F(Reloj_en_pantalla, Los_digitos_parpadean_con_el_reloj_y_empiezan_encendidos) {
  reloj.set_tiempo_inicial(754.f);
  for (auto& d : reloj.digitos) d->tiempo_parpadeo = 0.7f;
  reloj.parpadeo = true;
  dibuja(cronometro::X, cronometro::Y, false);
  for (std::size_t i = 0; i < reloj.digitos.size(); ++i) {
    const sprite_plus& d = *reloj.digitos[i];
    EXPECT_TRUE(d.parpadeo) << i;
    EXPECT_FLOAT_EQ(d.periodo_parpadeo, 0.5f) << i;
    EXPECT_FLOAT_EQ(d.tiempo_parpadeo, 0.f) << i << ": the blink starts over when it is switched on";
  }
}
