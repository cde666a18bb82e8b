// What the tests of the built game look for in a screenshot beyond einstein: the torch's light
// in the dark, and where the keypad's keys stand; and a test that dials on that keypad.
#pragma once

#include <SFML/Graphics/Image.hpp>
#include <SFML/System/Vector2.hpp>
#include <cstdlib>
#include <string>

#include "e2e_comun.hpp"


// A picture centred on the screen, as the game centres its pictures: on either side of a half
// pixel when its size is odd, and then the enlarged window may show one half of it a column
// off the other, so four fifths of it will do. Only its first rows, when what it holds covers
// the rest.
inline bool centrado(const sf::Image& captura, const sf::Image& pic, unsigned filas = ~0u) {
  const sf::Vector2u t = pic.getSize();
  for (int dy = 0; dy <= int(t.y % 2); ++dy)
    for (int dx = 0; dx <= int(t.x % 2); ++dx)
      if (parecido(captura, pic, {160 - int(t.x) / 2 - dx, 100 - int(t.y) / 2 - dy}, filas) > .8f)
        return true;
  return false;
}

inline bool gris(const sf::Color& c) { return std::abs(c.r - c.g) <= 1 && std::abs(c.g - c.b) <= 1; }
inline bool negro(const sf::Color& c) { return c.r < 8 && c.g < 8 && c.b < 8; }

// Around p the room is lit in grey, and some of it is bright enough to be seen; far from it,
// at q, all is black.
inline bool alumbrado_en(const sf::Image& img, sf::Vector2i p, sf::Vector2i q) {
  const sf::IntRect cerca(p.x - 8, p.y - 8, 16, 16), lejos(q.x - 8, q.y - 8, 16, 16);
  const int area = cerca.width * cerca.height;
  return cuenta_en(img, cerca, gris) == area && cuenta_en(img, cerca, [](const sf::Color& c) { return c.r > 25; }) > 0 &&
         cuenta_en(img, lejos, negro) == area;
}

// The keys' centres on the keypad, as the player sees them.
inline sf::Vector2i tecla_del_teclado(char c) {
  const std::string FILAS[] = {"123", "456", "789", "*0#"};
  const int X[] = {128, 152, 176}, Y[] = {70, 85, 102, 118};
  for (int f = 0; f < 4; ++f)
    if (const auto col = FILAS[f].find(c); col != std::string::npos) return {X[col] + 8, Y[f] + 6};
  ADD_FAILURE() << "no key " << c;
  return {};
}

// The landing's telephone with the camera at the stairwell's lowest: picture = world - (1920, 800).
inline const sf::Vector2i TELEFONO_RELLANO(2177 + 9 - 1920, 906 + 13 - 800);

// A test of the built game that clicks on the telephone and dials on its keypad.
class con_teclado : public con_partida {
 protected:
  // The pointer over a picture pixel at the window's scale, then a click there.
  void pulsa(sf::Vector2i p) {
    juego->mueve_raton(ventana, p.x * escala + 1, p.y * escala + 1);
    juego->clic(ventana, p.x * escala + 1, p.y * escala + 1);
  }
  // The telephone clicked: the screenshot once its keypad is up, or the last one tried.
  sf::Image abre_el_teclado(sf::Vector2i telefono) {
    pulsa(telefono);
    return espera_quieto("teclado", hay_teclado);
  }
  static bool hay_teclado(const sf::Image& img) {
    static const sf::Image teclado = del_paquete("teclado");
    constexpr unsigned MARCO = 8;  // the keypad's rows above its display, which nothing covers
    return centrado(img, teclado, MARCO);
  }
  // Every digit but the last checked on the display as it is pressed; the last one sends it.
  void marca(int numero) {
    const std::string cifras = std::to_string(numero);
    for (std::size_t i = 0; i + 1 < cifras.size(); ++i) {
      pulsa(tecla_del_teclado(cifras[i]));
      const sf::Image cifra = del_paquete(std::string(1, cifras[i]));
      const sf::Vector2i hueco(132 + 16 * int(i), 48);
      const sf::Image img =
          espera("cifra_" + std::to_string(i + 1), [&](const sf::Image& c) { return parecido(c, cifra, hueco) > .95f; });
      EXPECT_GT(parecido(img, cifra, hueco), .95f) << "digit " << cifras[i] << " on the display";
    }
    pulsa(tecla_del_teclado(cifras.back()));
  }
  int escala = ESCALA;
};
