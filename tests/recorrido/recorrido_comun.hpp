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
// Where a flight's near ends stand, floor by floor (0 to 8): where a character arrives on
// each floor by the stairs.
inline const sf::Vector2f EXTREMO_TRAMO[] = {{2165, 970}, {1989, 860}, {2168, 748}, {1989, 636}, {2168, 524},
                                             {1989, 412}, {2168, 300}, {1989, 188}, {2168, 76}};
// The dining-room cupboard's top-left corner, and where a character stands to use it.
inline const sf::Vector2f ARMARIO{827.f, 856.f}, ANTE_EL_ARMARIO{915.f, 956.f};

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
  // passes to him, who stands at pie in view v.
  sf::Image cambia_a(int preso, id_vista v, sf::Vector2f pie) {
    pulsa({83 + 20 * (preso - 1) + 9, 187});
    return llega("control_" + std::to_string(preso), v, pie);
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

  // Up or down the stairwell from one floor to another, a flight at a time: each ends at the
  // near end of the next (the top flight's top on floor 8).
  sf::Image por_la_escalera(const std::string& nombre, int desde, int hasta) {
    sf::Image img;
    for (int planta = desde; planta != hasta;) {
      const int k = hasta > planta ? planta + 1 : planta;  // flight k joins floors k - 1 and k
      planta += hasta > planta ? 1 : -1;
      img = tramo(nombre + "_planta_" + std::to_string(planta), k, EXTREMO_TRAMO[planta]);
    }
    return img;
  }

  // The item of the bar's slot k dropped at a world point, and what it does there ends in a
  // message (a pack picture centred over the dimmed scene), dismissed with a click; then he
  // stands at pie in the same view. The screenshot once he does, the bar lit again.
  sf::Image suelta_con_mensaje(const std::string& nombre, int k, sf::Vector2f punto, const std::string& mensaje,
                               sf::Vector2f pie) {
    arrastra_del_hueco(k, a_imagen(punto));
    const sf::Image dibujo = del_paquete(mensaje);
    const sf::Image img = espera_quieto(nombre, [&](const sf::Image& i) { return centrado(i, dibujo); });
    EXPECT_TRUE(centrado(img, dibujo)) << nombre << ": " << mensaje << " should show in view " << int(vista)
                                       << " once slot " << k << "'s item is dropped at " << ::testing::PrintToString(punto);
    clic_hasta(nombre + "_leido", {160, 100}, [&](const sf::Image& i) { return !centrado(i, dibujo); });
    return llega(nombre + "_tras", vista, pie);
  }

  // The dining-room cupboard (view 11): he walks to its front and, when it is shut, opens it
  // with a click on its drawers. The screenshot with it open.
  sf::Image abre_el_armario(const std::string& nombre) {
    if (vista != id_vista::comedor) ADD_FAILURE() << nombre << ": the cupboard is in view 11, not " << int(vista);
    sf::Image img = anda_hasta(nombre + "_ante_el_armario", ANTE_EL_ARMARIO);
    if (armario_abierto(img)) return img;
    const sf::IntRect zona(a_imagen(ARMARIO), {73, 80});
    int n = 0;
    img = espera_quieta_la_zona(nombre + "_abierto", zona, 3, [&](const sf::Image& i) {
      if (!armario_abierto(i) && n++ % ESPERA_CLIC == 0) clic_en_mundo(ARMARIO + sf::Vector2f(18.f, 40.f));
      return armario_abierto(i);
    });
    EXPECT_TRUE(armario_abierto(img)) << nombre << ": the cupboard should stand open (frame 1) at "
                                      << ::testing::PrintToString(a_imagen(ARMARIO));
    return img;
  }
  // The item of the bar's slot k dropped on the open cupboard: he puts it on its next free
  // place, lugar (the count of what it held), and it leaves the bar. The screenshot after.
  sf::Image guarda_en_el_armario(const std::string& nombre, int k, int lugar) {
    const sf::Image antes = abre_el_armario(nombre);
    const sf::Image en_la_barra = del_hueco(antes, k);
    const sf::IntRect sitio(a_imagen(lugar_del_armario(lugar)), {8, 8});
    arrastra_del_hueco(k, a_imagen(ARMARIO + sf::Vector2f(18.f, 40.f)));
    const auto guardado = [&](const sf::Image& img) {
      return cambios_en(antes, img, sitio) >= 8 && distancia_de_iconos(del_hueco(img, k), en_la_barra) > 0;
    };
    const sf::IntRect zona(a_imagen(ARMARIO), {100, 100});
    const sf::Image img = espera_quieta_la_zona(nombre + "_guardado", zona, 3, guardado);
    EXPECT_TRUE(guardado(img)) << nombre << ": slot " << k << "'s item should stand on the cupboard's place "
                               << lugar << " at " << ::testing::PrintToString(sitio) << " and leave the bar";
    return img;
  }
  // The item on the cupboard's place lugar taken (comment, question, yes) into the bar's slot k.
  sf::Image saca_del_armario(const std::string& nombre, int lugar, const std::string& icono, int k) {
    abre_el_armario(nombre);
    return coge(nombre, a_imagen(lugar_del_armario(lugar) + sf::Vector2f(4.f, 4.f)), icono, k);
  }
  static sf::Vector2f lugar_del_armario(int lugar) {
    constexpr float ESTANTES[] = {7.f, 23.f, 40.f, 56.f, 68.f};  // below its top, two places on each
    return ARMARIO + sf::Vector2f(lugar % 2 != 0 ? 56.f : 42.f, ESTANTES[lugar / 2]);
  }
  // Its picture's first two frames, shut and open, told apart by their left part: drawers
  // when shut, the open door's dark back when open (the items stand further right).
  bool armario_abierto(const sf::Image& img) const {
    static const sf::Image marcos = del_paquete("armario");
    const auto marco = [&](int m) {
      sf::Image parte;
      parte.create(36, 80);
      parte.copy(marcos, 0, 0, {73 * m, 0, 36, 80});
      return parecido(img, parte, a_imagen(ARMARIO));
    };
    return marco(1) > 0.8f && marco(0) < 0.5f;
  }
  // The bar's slot k as the screenshot shows it, and how far two such are apart.
  static sf::Image del_hueco(const sf::Image& img, int k) {
    sf::Image parte;
    parte.create(LADO_ICONO, LADO_ICONO);
    const sf::Vector2i esquina = hueco(k) - sf::Vector2i(7, 7);
    for (int y = 0; y < LADO_ICONO; ++y)
      for (int x = 0; x < LADO_ICONO; ++x) parte.setPixel(unsigned(x), unsigned(y), en(img, esquina.x + x, esquina.y + y));
    return parte;
  }
  static int distancia_de_iconos(const sf::Image& a, const sf::Image& b) {
    int n = 0;
    for (unsigned y = 0; y < a.getSize().y; ++y)
      for (unsigned x = 0; x < a.getSize().x; ++x) n += distancia(a.getPixel(x, y), b.getPixel(x, y)) > 40;
    return n;
  }

  id_vista vista = id_vista::exterior;
  sf::Vector2f donde;      // where the character in control stands, as far as the test knows
  sf::Vector2i camara;     // the camera's top-left corner in the world, as last seen
};
