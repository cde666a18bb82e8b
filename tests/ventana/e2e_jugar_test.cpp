// The built game played through X like a player would: einstein stands in the exterior, a
// click on the ground walks him there, an arrow key held walks him until the camera follows;
// he pushes the stone aside and takes the key into his backpack. Every screenshot is kept in
// the test's folder.
#include <gtest/gtest.h>
#include <unistd.h>

#include <X11/Xlib.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <optional>
#include <vector>

#include <SFML/Graphics/Image.hpp>

#include "x11_prueba.hpp"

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

// The key's gold; nothing else of the exterior or the bar is that yellow.
bool es_oro(const sf::Color& c) { return c.r > 170 && c.g > 140 && c.b < 110; }

// The picture pixels of gold inside a rectangle of the picture.
std::vector<sf::Vector2i> oro_en(const sf::Image& img, const sf::IntRect& zona) {
  const unsigned escala = img.getSize().x / ANCHO;
  std::vector<sf::Vector2i> puntos;
  for (int y = zona.top; y < zona.top + zona.height; ++y)
    for (int x = zona.left; x < zona.left + zona.width; ++x)
      if (es_oro(img.getPixel(unsigned(x) * escala + escala / 2, unsigned(y) * escala + escala / 2)))
        puntos.push_back({x, y});
  return puntos;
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

class Jugar : public con_carpeta {
 protected:
  void SetUp() override {
    con_carpeta::SetUp();
    juego.emplace(RUTA_JUEGO, carpeta, entorno());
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

// Takes the key from under the stone at the far left of the exterior: walk there, push the
// stone aside, click the key, read its comment, answer yes, and find it in the bar's first slot.
TEST_F(Jugar, Einstein_aparta_la_piedra_coge_la_llave_y_la_ve_en_su_mochila) {
  ASSERT_NE(ventana, 0u) << juego->errores() << juego->salida();
  const int e = 3;  // the window shows the picture three times larger
  espera("inicio", [](const sf::Image& img) { return busca_einstein(img).has_value(); });

  // The camera reaches the view's left edge (x 0 of the world) once he is left of its middle;
  // from then on picture x is world x, and picture y is world y - 1000.
  juego->tecla("Left", true);
  espera("a_la_izquierda", [](const sf::Image& img) {
    const auto r = busca_einstein(img);
    return r && centro_x(*r) < 150.f;
  });
  juego->tecla("Left", false);
  const sf::IntRect bajo_la_piedra(72, 150, 14, 12);  // where the key lies, (75, 1152) halved
  const sf::Image antes = espera_quieto("junto_a_la_piedra", [](const sf::Image&) { return true; });
  ASSERT_TRUE(oro_en(antes, bajo_la_piedra).empty()) << "the stone still hides the key";

  juego->toque(ventana, 78 * e + 1, 157 * e + 1);  // the stone, tapped as on a touchpad
  const sf::Image destapada = espera_quieto("piedra_apartada", [&](const sf::Image& img) {
    return !oro_en(img, bajo_la_piedra).empty();
  });
  const auto oro = oro_en(destapada, bajo_la_piedra);
  ASSERT_FALSE(oro.empty()) << "the key should show once the stone is pushed aside";

  // A click on the key: its comment fills the screen until a click, then the question.
  const sf::Vector2i llave = oro[oro.size() / 2];
  juego->clic(ventana, llave.x * e + 1, llave.y * e + 1);
  const sf::Image comentario =
      espera_quieto("comentario", [&](const sf::Image& img) { return !iguales(img, destapada); });
  juego->clic(ventana, 160 * e, 100 * e);

  // The question over the dimmed scene: the yes button is the left one under the message,
  // laid out from the sizes of the pictures the game was packed with.
  sf::Image pregunta_img, si_img;
  ASSERT_TRUE(pregunta_img.loadFromFile(std::string(DIR_FUENTE_PAQUETE) +
                                        "/texturas/msj_comentario_confirmar_recogida.png"));
  const float alto_pregunta = float(pregunta_img.getSize().y), alto_boton = 12.f, ancho_fila = 13.f + 16.f + 15.f;
  const float arriba = std::floor(100.f - (alto_pregunta + 8.f + alto_boton) / 2.f);
  const int si_x = int(std::floor(160.f - ancho_fila / 2.f)) + 6, si_y = int(arriba + alto_pregunta + 8.f) + 6;
  const sf::Image pregunta =
      espera_quieto("pregunta", [&](const sf::Image& img) { return !iguales(img, comentario); });
  juego->mueve_raton(ventana, si_x * e + 1, si_y * e + 1);
  juego->clic(ventana, si_x * e + 1, si_y * e + 1);

  // He bends for it, and the key ends in the first slot of the bar, at (4, 180).
  const sf::IntRect hueco_0(4, 180, 16, 16);
  const sf::Image mochila = espera_quieto("llave_en_la_mochila", [&](const sf::Image& img) {
    return oro_en(img, hueco_0).size() >= 6;
  });
  EXPECT_GE(oro_en(mochila, hueco_0).size(), 6u) << "the key should be in the first slot";
  EXPECT_TRUE(oro_en(mochila, bajo_la_piedra).empty()) << "and no longer on the ground";
  EXPECT_TRUE(oro_en(pregunta, hueco_0).empty());

  juego->pide_cierre(ventana);
  EXPECT_EQ(juego->espera_fin(), std::optional<int>(0));
  EXPECT_EQ(juego->errores(), "");
}

}  // namespace
