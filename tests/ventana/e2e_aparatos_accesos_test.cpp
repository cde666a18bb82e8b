// The built game through X like a player would, each from a save written by hand: einstein in
// the guard's uniform turns the water valve with the wrench, his arms on the wheel at each of
// its four frames; and pays a coin into the water machine, whose bottle drops into the tray.
// The screenshots taken on the way are kept in the test's folder.
#include <gtest/gtest.h>

#include <SFML/Graphics/Image.hpp>
#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "e2e_comun.hpp"
#include "tests/partidas_de_prueba.hpp"

namespace {

// How much of a frame's opaque pixels the screenshot shows, with the frame's top-left at the
// picture pixel en (mirrored: drawn right to left from en.x).
float parecido(const sf::Image& img, const sf::Image& hoja, const sf::IntRect& cuadro, sf::Vector2i en,
               bool espejo = false) {
  int opacos = 0, iguales = 0;
  for (int y = 0; y < cuadro.height; ++y)
    for (int x = 0; x < cuadro.width; ++x) {
      const sf::Color c = hoja.getPixel(unsigned(cuadro.left + x), unsigned(cuadro.top + y));
      if (c.a < 255) continue;
      const int px = espejo ? en.x - x : en.x + x, py = en.y + y;
      if (px < 0 || py < 0 || px >= int(ANCHO) || py >= int(ALTO)) continue;
      ++opacos;
      iguales += distancia(::en(img, px, py), c) <= 24;
    }
  return opacos > 0 ? float(iguales) / float(opacos) : 0.f;
}

// The best of the frames at a point, searched within a few pixels of it.
struct encaje {
  int cuadro = -1;
  float parecido = 0.f;
  sf::Vector2i en;
};
encaje mejor(const sf::Image& img, const sf::Image& hoja, sf::Vector2i tam, int cuadros, sf::Vector2i cerca,
             int holgura, bool espejo = false) {
  encaje e;
  for (int k = 0; k < cuadros; ++k)
    for (int dy = -holgura; dy <= holgura; ++dy)
      for (int dx = -holgura; dx <= holgura; ++dx) {
        const sf::Vector2i p = cerca + sf::Vector2i(dx, dy);
        const float s = parecido(img, hoja, {k * tam.x, 0, tam.x, tam.y}, p, espejo);
        if (s > e.parecido) e = {k, s, p};
      }
  return e;
}

// The start with einstein in the guard's uniform (the cabinet left open) standing at pie in
// view vista, the one item in his first slot.
constexpr const char* id_llave_inglesa = "18";
constexpr const char* id_moneda = "52";
std::string einstein_disfrazado_en(const std::string& pie, const std::string& vista, const std::string& objeto) {
  std::string t = cambia(cambia(PARTIDA_INICIAL, "einstein", 1, pie), "einstein", 2, vista);
  t = cambia(t, "einstein_disfrazado:", 0, "einstein_disfrazado: 1");
  t = cambia(t, "contenedor_traje_cerrado", 0, "contenedor_traje_cerrado 0");
  return inserta(cambia(t, "items_einstein:", 0, "items_einstein: 1"), "items_einstein:", 0, {objeto});
}

class AparatosAccesosE2E : public con_partida {
 protected:
  // Screenshots one after the other while the sequence plays, each handed to mira, until mira
  // says it is over or the watchdog runs out.
  void observa(const std::function<bool(const sf::Image&)>& mira) {
    for (int i = 0; i < INTENTOS; ++i)
      if (mira(juego->captura(ventana))) return;
    ADD_FAILURE() << "the sequence never ended";
  }
  void guarda(const sf::Image& img, const std::string& nombre) const {
    img.saveToFile((carpeta / (nombre + ".png")).string());
  }
};

// --- The water valve ---

// In the valve's room the camera shows the whole view: picture = world - (960, 1000).
const sf::Vector2i LLAVE_EN_IMAGEN{1186 - 960, 1086 - 1000};
const sf::Vector2i TAM_LLAVE{11, 16};
const sf::Vector2i TAM_GIRO{45, 54};
const sf::Vector2i RUEDA_EN_EL_CUADRO{38, 7};  // where the wrench grips the wheel in the arms' frames
const sf::Vector2i CUBO_EN_LA_LLAVE{5, 5};     // the wheel's hub in the valve's frames
constexpr int CUADROS_LLAVE = 4;

TEST_F(AparatosAccesosE2E, Einstein_gira_la_llave_de_paso_con_la_llave_inglesa_y_los_brazos_siguen_la_rueda) {
  const sf::Image llave = del_paquete("llave_tuberia");
  const sf::Image brazos = del_paquete("einstein_gira_llave");
  const auto rueda = [&](const sf::Image& img) {
    return mejor(img, llave, TAM_LLAVE, CUADROS_LLAVE, LLAVE_EN_IMAGEN, 0);
  };
  const sf::Image cargada = continua(einstein_disfrazado_en("1165 1138", "24", id_llave_inglesa), [&](const sf::Image& img) {
    const encaje r = rueda(img);
    return r.cuadro == 0 && r.parecido > .9f;
  });
  ASSERT_NE(ventana, 0u);
  ASSERT_EQ(rueda(cargada).cuadro, 0) << "the valve stands open";

  // Each screenshot in which the arms show: their frame, the wheel's, and where they stand.
  struct visto {
    int brazos, rueda;
    sf::Vector2i en;
  };
  std::vector<visto> vistos;
  std::set<int> retratados;
  const sf::Vector2i cubo = LLAVE_EN_IMAGEN + CUBO_EN_LA_LLAVE;
  const sf::Vector2i cerca = cubo - RUEDA_EN_EL_CUADRO;
  // One turn: the wrench dragged onto the valve, the arms watched until they are gone, and the
  // message that follows clicked away. The wrench hangs from the pointer by its picture's
  // top-left corner and lies on its diagonal: released a little up and left of the valve, its
  // jaws cross the wheel.
  sf::Image ultima = cargada;
  const auto gira = [&](int vuelta) {
    arrastra_del_hueco(0, LLAVE_EN_IMAGEN + sf::Vector2i(-4, -2));
    const std::size_t antes = vistos.size();
    int sin_brazos_despues = 0;
    observa([&](const sf::Image& img) {
      const encaje b = mejor(img, brazos, TAM_GIRO, CUADROS_LLAVE, cerca, 3);
      if (b.parecido < .9f) return vistos.size() > antes && ++sin_brazos_despues > 5;
      vistos.push_back({b.cuadro, rueda(img).cuadro, b.en});
      if (retratados.insert(b.cuadro).second) guarda(img, "brazos_en_el_cuadro_" + std::to_string(b.cuadro));
      return false;
    });
    const std::string n = std::to_string(vuelta);
    const sf::Image mensaje = espera_quieto("mensaje_" + n, [&](const sf::Image& img) { return !iguales(img, ultima); });
    clic({160, 100});
    ultima = espera_quieto("tras_la_vuelta_" + n, [&](const sf::Image& img) { return !iguales(img, mensaje); });
  };
  // A loaded machine may show too few screenshots in one turn to catch every pose: the valve is
  // turned again, back and forth, until all four have been seen.
  int vueltas = 0;
  do gira(++vueltas);
  while (retratados.size() < std::size_t(CUADROS_LLAVE) && vueltas < 5);

  ASSERT_FALSE(vistos.empty()) << "the arms never showed on the wheel";
  for (std::size_t i = 0; i < vistos.size(); ++i) {
    SCOPED_TRACE(testing::Message() << "screenshot " << i << " arms frame " << vistos[i].brazos);
    EXPECT_EQ(vistos[i].rueda, vistos[i].brazos) << "the arms show the wheel's frame";
    // The wrench's jaws lie on the wheel's hub.
    EXPECT_EQ(vistos[i].en + RUEDA_EN_EL_CUADRO, cubo);
  }
  EXPECT_EQ(retratados, (std::set<int>{0, 1, 2, 3})) << "every pose of the turn was seen";

  // An odd number of turns leaves the water cut, and the save remembers how it stands.
  const bool cerrada = vueltas % 2 == 1;
  EXPECT_EQ(rueda(ultima).cuadro, cerrada ? CUADROS_LLAVE - 1 : 0) << "the valve stays as the last turn left it";
  const std::string texto = sale_guardando(ultima);
  EXPECT_NE(texto.find(std::string("llave_tuberia_abierta\n") + (cerrada ? "0" : "1") + "\n"), std::string::npos)
      << texto;
  EXPECT_NE(texto.find("items_einstein: 1\n18\n"), std::string::npos) << "the wrench is back in the bar:\n" << texto;
}

// --- The water machine ---

// In the visiting room the camera is on einstein at x 374: picture = world - (214, 400).
const sf::Vector2i DESPLAZA_VISITAS{374 - 160, 400};
const sf::Vector2i TAM_PAGO{46, 54};
constexpr int CUADROS_PAGO = 5;
constexpr float X_MAQUINA = 281.f, PIE_Y = 545.f;
// The rows of the payment: the share of the way from x 374 to the slot at x 361.
constexpr float PARTES_PAGO[CUADROS_PAGO] = {0.f, .38f, 1.f, 1.f, .46f};
// The bottle at rest in the tray, its top at world y 517, below the dispenser's mouth at 516.
constexpr int BOCA_Y = 516 - 400, BOTELLA_X0 = 316 - 214, BOTELLA_X1 = BOTELLA_X0 + 8;

TEST_F(AparatosAccesosE2E, Einstein_paga_el_agua_con_una_moneda_y_la_botella_cae_en_la_bandeja) {
  const sf::Image pago = del_paquete("einstein_paga_agua");
  const sf::Image cargada = continua(einstein_disfrazado_en("374 545", "7", id_moneda), [](const sf::Image&) { return true; });
  ASSERT_NE(ventana, 0u);

  arrastra_del_hueco(0, {100, 90});

  // The paying frame shown, where its row puts it: mirrored, feet at (x, 545), origin (12, 54).
  const auto pagando = [&](const sf::Image& img) {
    encaje e;
    for (int i = 0; i < CUADROS_PAGO; ++i) {
      const float x = std::round(374.f + (X_MAQUINA + 80.f - 374.f) * PARTES_PAGO[i]);
      const sf::Vector2i en(int(x) - DESPLAZA_VISITAS.x + 11, int(PIE_Y) - DESPLAZA_VISITAS.y - 54);
      const float s = parecido(img, pago, {i * TAM_PAGO.x, 0, TAM_PAGO.x, TAM_PAGO.y}, en, true);
      if (s > e.parecido) e = {i, s, en};
    }
    return e.parecido > .9f ? e.cuadro : -1;
  };
  // The bottle above its resting place: something new just under the mouth.
  const auto botella_en_el_aire = [&](const sf::Image& img) {
    for (int x = BOTELLA_X0; x < BOTELLA_X1; ++x)
      if (distancia(en(img, x, BOCA_Y), en(cargada, x, BOCA_Y)) > 40) return true;
    return false;
  };
  std::set<int> pagos;
  bool aire = false;
  int quietas = 0;
  std::optional<sf::Image> antes;
  observa([&](const sf::Image& img) {
    if (const int i = pagando(img); i >= 0 && pagos.insert(i).second) guarda(img, "pagando_" + std::to_string(i));
    if (!aire && botella_en_el_aire(img)) {
      aire = true;
      guarda(img, "botella_cayendo");
    }
    quietas = antes && iguales(*antes, img) ? quietas + 1 : 0;
    antes = img;
    // Still for a while can still be mid-fall when the screenshots come slowly: over once it
    // has left the mouth, or at the watchdog, which the check below then names.
    return aire && quietas > 10 && !botella_en_el_aire(img);
  });
  EXPECT_FALSE(pagos.empty()) << "einstein was never seen paying";
  EXPECT_TRUE(aire) << "the bottle was never seen dropping";
  ASSERT_TRUE(antes);
  guarda(*antes, "botella_en_la_bandeja");
  EXPECT_FALSE(botella_en_el_aire(*antes)) << "at rest nothing of it shows at the mouth";

  const std::string texto = sale_guardando(*antes);
  EXPECT_NE(texto.find("agua_sacada 1\n"), std::string::npos) << texto;
  EXPECT_NE(texto.find("items_einstein: 0\n"), std::string::npos) << "the coin is spent:\n" << texto;
}

}  // namespace
