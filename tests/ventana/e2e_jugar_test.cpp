// The built game played through X like a player would: einstein stands in the exterior, a
// click on the ground walks him there, an arrow key held walks him until the camera follows.
// Every screenshot is kept in the test's folder.
#include <gtest/gtest.h>
#include <unistd.h>

#include <X11/Xlib.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <optional>

#include "x11_prueba.hpp"

namespace fs = std::filesystem;

namespace {

constexpr unsigned ANCHO = 320, ALTO = 200;  // the picture, whatever the window's scale
const sf::Color RAYA(212, 208, 196);          // the light stripes of einstein's suit
constexpr int INTENTOS = 1200;                // a watchdog of about a minute, not a measure

// Where einstein's stripes are in a screenshot, in picture pixels; only the ground band is
// searched, where nothing else has that colour.
std::optional<sf::IntRect> busca_einstein(const sf::Image& img) {
  const unsigned escala = img.getSize().x / ANCHO;
  int izq = int(ANCHO), der = -1, arr = int(ALTO), aba = -1, cuenta = 0;
  for (unsigned y = 100; y < 176; ++y)
    for (unsigned x = 0; x < ANCHO; ++x) {
      const sf::Color c = img.getPixel(x * escala + escala / 2, y * escala + escala / 2);
      if (std::abs(c.r - RAYA.r) + std::abs(c.g - RAYA.g) + std::abs(c.b - RAYA.b) > 6) continue;
      ++cuenta;
      izq = std::min(izq, int(x));
      der = std::max(der, int(x));
      arr = std::min(arr, int(y));
      aba = std::max(aba, int(y));
    }
  if (cuenta < 20) return std::nullopt;
  return sf::IntRect(izq, arr, der - izq + 1, aba - arr + 1);
}

float centro_x(const sf::IntRect& r) { return float(r.left) + float(r.width) / 2.f; }

// How many picture pixels of the sky band (rows 0 to 49) differ between two screenshots.
int cambios_en_el_cielo(const sf::Image& a, const sf::Image& b) {
  const unsigned escala = a.getSize().x / ANCHO;
  int n = 0;
  for (unsigned y = 0; y < 50; ++y)
    for (unsigned x = 0; x < ANCHO; ++x) {
      const unsigned px = x * escala + escala / 2, py = y * escala + escala / 2;
      if (a.getPixel(px, py) != b.getPixel(px, py)) ++n;
    }
  return n;
}

bool iguales(const sf::Image& a, const sf::Image& b) {
  return a.getSize() == b.getSize() &&
         std::equal(a.getPixelsPtr(), a.getPixelsPtr() + a.getSize().x * a.getSize().y * 4, b.getPixelsPtr());
}

class Jugar : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    carpeta = fs::path(DIR_ARTEFACTOS) / info->name();
    fs::remove_all(carpeta);
    fs::create_directories(carpeta / "datos");
    juego.emplace(RUTA_JUEGO, carpeta, std::vector<std::string>{"XDG_DATA_HOME=" + (carpeta / "datos").string()});
    ventana = juego->espera_ventana("brol587", 960, 600);
  }
  // Screenshots until the condition holds; the last one is kept under this name.
  sf::Image espera(const std::string& nombre, const std::function<bool(const sf::Image&)>& hecho) {
    sf::Image img;
    for (int i = 0; i < INTENTOS; ++i) {
      img = juego->captura(ventana);
      if (hecho(img)) break;
      usleep(50 * 1000);
    }
    img.saveToFile((carpeta / (nombre + ".png")).string());
    return img;
  }
  // Screenshots until two in a row are the same: nothing moves any more.
  sf::Image espera_quieto(const std::string& nombre, const std::function<bool(const sf::Image&)>& hecho) {
    std::optional<sf::Image> antes;
    return espera(nombre, [&](const sf::Image& img) {
      const bool quieto = antes && iguales(*antes, img);
      antes = img;
      return quieto && hecho(img);
    });
  }
  fs::path carpeta;
  std::optional<juego_en_marcha> juego;
  Window ventana = 0;
};

TEST_F(Jugar, Einstein_anda_por_el_exterior_con_un_clic_y_con_las_flechas_y_la_camara_le_sigue) {
  ASSERT_NE(ventana, 0u) << juego->errores() << juego->salida();

  // At the start he stands at (606, 1172) of view 25, the camera against its right edge: the
  // picture shows x 320 to 640, so his feet are at picture x 286.
  const sf::Image inicio = espera("inicio", [](const sf::Image& img) { return busca_einstein(img).has_value(); });
  const auto al_empezar = busca_einstein(inicio);
  ASSERT_TRUE(al_empezar) << "einstein should stand in the exterior";
  EXPECT_NEAR(centro_x(*al_empezar), 286.f, 4.f);
  EXPECT_GE(al_empezar->top, 118);
  EXPECT_LE(al_empezar->top + al_empezar->height, 173);

  // A click on the ground to his left: he walks there, and the camera, still against the edge,
  // does not move.
  juego->clic(ventana, 250 * 3, 165 * 3);
  const sf::Image tras_clic = espera_quieto("tras_clic", [](const sf::Image& img) {
    const auto e = busca_einstein(img);
    return e && std::abs(centro_x(*e) - 250.f) <= 4.f;
  });
  const auto llegado = busca_einstein(tras_clic);
  ASSERT_TRUE(llegado);
  EXPECT_NEAR(centro_x(*llegado), 250.f, 4.f) << "he walked to the clicked point";
  EXPECT_EQ(cambios_en_el_cielo(inicio, tras_clic), 0) << "the camera stayed";

  // Held left arrow: once he passes the middle of the camera the background starts to scroll.
  juego->tecla("Left", true);
  const sf::Image andando =
      espera("camara_movida", [&](const sf::Image& img) { return cambios_en_el_cielo(tras_clic, img) > 50; });
  juego->tecla("Left", false);
  EXPECT_GT(cambios_en_el_cielo(tras_clic, andando), 50) << "the camera should follow him";

  // Stopped, he stands in the middle of the picture: the camera keeps him there.
  const sf::Image quieto = espera_quieto("quieto", [](const sf::Image&) { return true; });
  const auto al_final = busca_einstein(quieto);
  ASSERT_TRUE(al_final);
  EXPECT_NEAR(centro_x(*al_final), 160.f, 4.f);
  EXPECT_GT(cambios_en_el_cielo(tras_clic, quieto), 50);

  juego->pide_cierre(ventana);
  EXPECT_EQ(juego->espera_fin(), std::optional<int>(0));
  EXPECT_EQ(juego->errores(), "");
}

}  // namespace
