// The whole game played through X as a player plays it, in chapters: each starts the built game
// on the save the chapter before it left (the first on a new game) and ends by closing the
// window and saving, so that a failure names the chapter where the route broke and a chapter
// can be played again alone from the save the last run left.
#pragma once

#include <gtest/gtest.h>

#include <SFML/Graphics/Image.hpp>
#include <SFML/Graphics/Rect.hpp>
#include <SFML/System/Vector2.hpp>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <initializer_list>
#include <optional>
#include <cmath>
#include <iterator>
#include <sstream>
#include <string>

#include "motor/vistas.hpp"
#include "tests/ventana/e2e_comun.hpp"
#include "tests/ventana/e2e_dibujos.hpp"

// Where the chapters leave their saves for the ones after them.
inline const std::filesystem::path CARPETA_RECORRIDO = std::filesystem::path(DIR_ARTEFACTOS) / "recorrido";
inline std::filesystem::path partida_del_capitulo(int n) {
  return CARPETA_RECORRIDO / ("capitulo_" + std::to_string(n) + ".save");
}

inline const vistas::fila_vista& rectangulo_de(id_vista v) {
  return *std::find_if(std::begin(vistas::TABLA_VISTAS), std::end(vistas::TABLA_VISTAS),
                       [v](const vistas::fila_vista& f) { return f.id == v; });
}

// The camera's top-left corner in the world with the character in control standing at pie:
// centred on him, never showing anything outside the view.
inline sf::Vector2f camara_de(id_vista v, sf::Vector2f pie) {
  const vistas::fila_vista& r = rectangulo_de(v);
  const auto dentro = [](float c, float minimo, float maximo) { return std::max(minimo, std::min(c, maximo)); };
  return {dentro(pie.x - float(ANCHO) / 2.f, r.min_x, r.max_x - float(ANCHO)),
          dentro(pie.y - float(ALTO) / 2.f, r.min_y, r.max_y - float(ALTO))};
}

// The stairwell's floors: a flight k (1 to 8) climbs from floor k - 1 to floor k; its picture
// (166 by 108) stands with its top-left corner at (2002, ARRIBA_TRAMO[k - 1]).
inline constexpr float ARRIBA_TRAMO[] = {864, 752, 640, 529, 417, 306, 194, 83};
inline const sf::Vector2f TAM_TRAMO{166.f, 108.f};
inline constexpr unsigned ALTO_ESCENA = 176;  // the picture above the bar
inline constexpr int HOLGURA_CAMARA = 4;
inline constexpr int ESPERA_CLIC = 100;        // screenshots before a click counts as lost       // how far the camera may stand from where it is expected

// A chapter of the route: the game and what the test knows of where the character in control
// stands, from which it works out the camera and so where a world point shows.
class capitulo : public con_teclado {
 protected:
  // The game started on the save the chapter before left and continued, or on a new game
  // for the first chapter; the screenshot once nothing moves near the character in control,
  // who stands at pie in view v. Empty, with the failure said, when that save is missing.
  sf::Image empieza(int n, id_vista v, sf::Vector2f pie) {
    std::filesystem::create_directories(CARPETA_RECORRIDO);
    std::filesystem::remove(partida_del_capitulo(n));
    if (n == 1) {
      arranca();
      EXPECT_NE(ventana, 0u) << juego->errores() << juego->salida();
      if (ventana == 0) return {};
      mueve({-10, -10});
      return llega("inicio", v, pie);
    }
    const std::filesystem::path antes = partida_del_capitulo(n - 1);
    if (!std::filesystem::exists(antes)) {
      ADD_FAILURE() << "chapter " << n - 1 << " left no save at " << antes << ": it failed or did not run";
      return {};
    }
    std::ifstream in(antes);
    std::stringstream texto;
    texto << in.rdbuf();
    continua(texto.str(), [](const sf::Image&) { return true; });
    return llega("continuada", v, pie);
  }

  // The window closed and the game saved; the save kept for the next chapter only when this
  // one passed.
  void termina(int n, const sf::Image& ultima) {
    const std::string texto = sale_guardando(ultima);
    if (HasFailure()) return;
    std::ofstream(partida_del_capitulo(n)) << texto;
  }

  // Where a world point shows on the screen with the camera where it is now.
  sf::Vector2i a_imagen(sf::Vector2f mundo) const {
    return {int(std::floor(mundo.x)) - camara.x, int(std::floor(mundo.y)) - camara.y};
  }
  void clic_en_mundo(sf::Vector2f mundo) { pulsa(a_imagen(mundo)); }

  // Where the camera stands, found on the screen: the view's picture shows behind whatever
  // stands in it, within a few pixels of where the character standing at pie puts it (his
  // position is known to a pixel or so, and the picture's dithering tells one pixel from the
  // next). Nothing when no place there shows it. (The dark rooms show black but for the
  // torch's light.)
  static std::optional<sf::Vector2i> camara_vista(const sf::Image& img, id_vista v, sf::Vector2f pie,
                                                  float cuanto = 0.6f) {
    const vistas::fila_vista& r = rectangulo_de(v);
    const sf::Vector2f c = camara_de(v, pie);
    std::optional<sf::Vector2i> mejor;
    float parecido_mejor = cuanto;
    for (int dy = -HOLGURA_CAMARA; dy <= HOLGURA_CAMARA; ++dy)
      for (int dx = -HOLGURA_CAMARA; dx <= HOLGURA_CAMARA; ++dx) {
        const sf::Vector2i e(int(std::round(c.x)) + dx, int(std::round(c.y)) + dy);
        if (e.x < int(r.min_x) || e.y < int(r.min_y) || e.x + int(ANCHO) > int(r.max_x) || e.y + int(ALTO) > int(r.max_y))
          continue;
        const float p = parecido_a_vista(img, e);
        if (p >= parecido_mejor) mejor = e, parecido_mejor = p;
      }
    return mejor;
  }
  static bool en_vista(const sf::Image& img, id_vista v, sf::Vector2f pie) {
    return camara_vista(img, v, pie).has_value();
  }

  // The character in control arrives at pie in view v: the view shows and the picture around
  // him has stood still over a few screenshots. The last screenshot.
  sf::Image llega(const std::string& nombre, id_vista v, sf::Vector2f pie) {
    vista = v;
    donde = pie;
    const sf::Vector2f c = camara_de(v, pie);
    camara = {int(std::round(c.x)), int(std::round(c.y))};
    const sf::Vector2i p = a_imagen(pie);
    const sf::IntRect alrededor(p.x - 20, p.y - 60, 40, 64);
    const sf::Image img = espera_quieta_la_zona(nombre, alrededor, 3, [&](const sf::Image& i) { return en_vista(i, v, pie); });
    const auto vista_en = camara_vista(img, v, pie);
    EXPECT_TRUE(vista_en) << nombre << ": view " << int(v) << " with the camera on " << ::testing::PrintToString(pie);
    if (vista_en) camara = *vista_en;
    return img;
  }

  // He walks to pie in the same view, a click on the ground at a time: each as far towards it
  // as the screen shows.
  sf::Image anda_hasta(const std::string& nombre, sf::Vector2f pie) {
    sf::Image img;
    for (int paso = 0; paso < 8; ++paso) {
      const sf::Vector2f c(camara);
      const sf::Vector2f visto{std::clamp(pie.x, c.x + 4.f, c.x + float(ANCHO) - 4.f),
                               std::clamp(pie.y, c.y + 4.f, c.y + float(ALTO_ESCENA) - 4.f)};
      clic_en_mundo(visto);
      img = llega(nombre + "_" + std::to_string(paso), vista, visto);
      if (visto == pie) break;
    }
    return img;
  }

  // A click on a door (at a point of its picture in the world, away from the character: a
  // click on him is his): he walks to it and goes through, arriving at llegada in view v. A
  // click the game is not ready for yet (a gesture ending) is lost: again, now and then,
  // until the view has gone.
  sf::Image cruza(const std::string& nombre, sf::Vector2f puerta, id_vista v, sf::Vector2f llegada) {
    const id_vista desde = vista;
    const sf::Vector2f pie = donde;
    const auto fuera = [&](const sf::Image& img) { return !en_vista(img, desde, pie); };
    for (int vez = 0; vez < 5; ++vez) {
      clic_en_mundo(puerta);
      int n = 0;
      if (fuera(espera(nombre + "_saliendo", [&](const sf::Image& img) { return fuera(img) || ++n > ESPERA_CLIC; })))
        break;
    }
    return llega(nombre, v, llegada);
  }

  // A click on flight k of the stairwell: he walks to its near end and climbs or goes down it,
  // arriving at its far end.
  sf::Image tramo(const std::string& nombre, int k, sf::Vector2f llegada) {
    clic_en_mundo({2002.f + TAM_TRAMO.x / 2.f, ARRIBA_TRAMO[k - 1] + TAM_TRAMO.y / 2.f});
    return llega(nombre, id_vista::hueco_escalera, llegada);
  }

  // A click on a prisoner's picture in the bar (1 einstein, 2 melonia, 3 pistacho): control
  // passes to him, who stands at pie in view v. The theatre curtain closes over the view and
  // opens on his, and clicks are lost until it has quite gone.
  sf::Image cambia_a(int preso, id_vista v, sf::Vector2f pie) {
    const std::string nombre = "control_" + std::to_string(preso);
    pulsa({83 + 20 * (preso - 1) + 9, 187});
    espera(nombre + "_telon", con_telon);
    espera(nombre + "_telon_abierto", [](const sf::Image& img) { return !con_telon(img); });
    return llega(nombre, v, pie);
  }
  // The curtain's cloth, a deep red that no room has, shows at the picture's left or right edge,
  // where it comes in first and goes last.
  static bool con_telon(const sf::Image& img) {
    const auto tela = [](const sf::Color& c) { return c.r > 140 && c.g < 25 && c.b < 25; };
    const int alto = int(ALTO);
    return cuenta_en(img, {0, 0, 4, alto}, tela) + cuenta_en(img, {int(ANCHO) - 4, 0, 4, alto}, tela) > alto / 4;
  }

  // The bar shows these items' pictures in its first slots, in order, and the rest empty;
  // what differs, said for the failure message.
  static std::string mochila_distinta(const sf::Image& img, std::initializer_list<const char*> iconos) {
    std::string distinto;
    int k = 0;
    for (const char* nombre : iconos) {
      const float p = icono_en_hueco(img, del_paquete(nombre), k);
      if (p < 0.9f) distinto += "slot " + std::to_string(k) + " should show " + nombre + " (" + std::to_string(p) + "); ";
      ++k;
    }
    for (; k < 4; ++k)
      if (!hueco_vacio(img, k)) distinto += "slot " + std::to_string(k) + " should be empty; ";
    return distinto;
  }

  id_vista vista = id_vista::exterior;
  sf::Vector2f donde;      // where the character in control stands, as far as the test knows
  sf::Vector2i camara;     // the camera's top-left corner in the world, as last seen

  // --- Giving an item to someone, and reading a message away ---

  // The item of the bar's slot k (its pack picture icono) dragged onto whoever stands at pie
  // and let go over his chest; the two walk to meet (or to the grate) and it passes, the
  // giver ending at queda. The screenshot once it has gone from where it was let go, the bar
  // shows quedan and nothing has moved between the two for a while.
  sf::Image da(const std::string& nombre, int k, const std::string& icono, sf::Vector2f pie, sf::Vector2f queda,
               std::initializer_list<const char*> quedan) {
    const sf::Vector2i suelta = a_imagen(pie + sf::Vector2f(-8.f, -34.f));
    const sf::Image dibujo = del_paquete(icono);
    arrastra_del_hueco(k, suelta);
    const sf::IntRect entre = zona_entre({donde, pie, queda});
    const sf::Image img = espera_quieta_la_zona(nombre, entre, 3, [&](const sf::Image& i) {
      return icono_en(i, dibujo, suelta) < 0.5f && mochila_distinta(i, quedan).empty();
    });
    EXPECT_EQ(mochila_distinta(img, quedan), "") << nombre << ": " << icono << " given from slot " << k;
    llega(nombre + "_dado", vista, queda);
    return img;
  }
  // Where characters standing at those points show, from their heads to their feet.
  sf::IntRect zona_entre(std::initializer_list<sf::Vector2f> pies) const {
    sf::Vector2i a{int(ANCHO), int(ALTO_ESCENA)}, b{0, 0};
    for (const sf::Vector2f p : pies) {
      const sf::Vector2i q = a_imagen(p);
      a = {std::min(a.x, q.x - 20), std::min(a.y, q.y - 60)};
      b = {std::max(b.x, q.x + 20), std::max(b.y, q.y + 4)};
    }
    a = {std::max(a.x, 0), std::max(a.y, 0)};
    b = {std::min(b.x, int(ANCHO)), std::min(b.y, int(ALTO_ESCENA))};
    return {a.x, a.y, std::max(b.x - a.x, 1), std::max(b.y - a.y, 1)};
  }

  // A message over the dimmed scene, its pack picture centred: once it shows, clicks on the feet
  // of the character in control (a click left over once it has gone walks nowhere) until it
  // has gone. The screenshot without it.
  sf::Image lee_mensaje(const std::string& nombre, const std::string& imagen) {
    const sf::Image dibujo = del_paquete(imagen);
    const auto lo_muestra = [&](const sf::Image& img) { return centrado(img, dibujo); };
    EXPECT_TRUE(lo_muestra(espera(nombre, lo_muestra))) << nombre << ": the message " << imagen << " should show";
    return clic_hasta(nombre + "_leido", a_imagen(donde), [&](const sf::Image& img) { return !lo_muestra(img); });
  }
};
