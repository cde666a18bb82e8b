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
#include <vector>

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

// The well: its hand ladder (a point of its upper half, away from whoever stands at its foot)
// and the ladder's top, where the shaft begins; the shaft's column; where a bat's knock leaves
// the climber, on the floor.
inline const sf::Vector2f ESCALERA_POZO{1124.f, 850.f};
inline const sf::Vector2f ARRIBA_ESCALERA_POZO{1120.f, 888.f};
inline constexpr float POZO_X = 1120.f;
// A click in the shaft lands on its column wherever it is made: one beside the ladder's picture
// is no click on the ladder.
inline constexpr float JUNTO_AL_POZO = 25.f;
inline const sf::Vector2f CAIDO_EN_EL_POZO{1120.f, 971.f};
// The bats' rows in the shaft, from the bottom up (the top of their pictures, 10 high). The
// climber waits below a row with his head 6 pixels under it, where the camera shows the row
// clear of the black strip along the picture's top, and crosses it to where his feet stand
// above it, as high as a click there reaches.
inline constexpr float FILA_MURCIELAGO[] = {788, 648, 508, 368, 228, 118};
inline constexpr float BAJO_LA_FILA = 72.f, SOBRE_LA_FILA = 16.f;
// Where nothing answers the pointer, away from the bats' flight.
inline const sf::Vector2i APARTADO_DEL_POZO{300, 150};
inline constexpr float ALTO_MURCIELAGO = 10.f;
// A bat shuttles between x 1070 and 1140 (its picture's left edge); it can touch the climber
// only while that edge is right of PELIGRO_DESDE.
inline constexpr float MURCIELAGO_IZQUIERDA = 1070.f, PELIGRO_DESDE = 1093.f;
inline constexpr int CAIDAS_ADMITIDAS = 6;
// The stairwell's flights going down: flight k's bottom end.
inline const sf::Vector2f PIE_DEL_TRAMO[] = {{2165, 970}, {1989, 860}, {2168, 748}, {1989, 636},
                                             {2168, 524}, {1989, 412}, {2168, 300}, {1989, 188}};
// Going up, a flight ends at the next one's bottom; the last at floor 8.
inline const sf::Vector2f ARRIBA_DEL_TRAMO_8{2168, 76};

// How many picture pixels of a world rectangle differ from the world's own picture there, the
// camera's corner at camara: what stands or lies in front of the view's picture.
inline int distintos_del_mundo(const sf::Image& img, sf::Vector2i camara, const sf::IntRect& r) {
  const sf::Image& mundo = mundo_empaquetado();
  int n = 0;
  for (int y = r.top; y < r.top + r.height; ++y)
    for (int x = r.left; x < r.left + r.width; ++x) {
      const int px = x - camara.x, py = y - camara.y;
      if (px < 0 || py < 0 || px >= int(ANCHO) || py >= int(ALTO_ESCENA)) continue;
      n += distancia(en(img, px, py), mundo.getPixel(unsigned(x), unsigned(y))) > 40;
    }
  return n;
}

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

  id_vista vista = id_vista::exterior;
  sf::Vector2f donde;      // where the character in control stands, as far as the test knows
  sf::Vector2i camara;     // the camera's top-left corner in the world, as last seen

  // Arriving where the game chooses among a few points (a later arrival is moved aside from
  // whoever stands at the door): the view shows around him at one of them and the picture
  // there stands still over a few screenshots; the fixture then follows him there. Which one,
  // or nothing when none did.
  std::optional<std::size_t> llega_a_uno(const std::string& nombre, id_vista v, const std::vector<sf::Vector2f>& pies) {
    std::vector<int> quietas(pies.size(), 0);
    std::vector<std::optional<sf::Vector2i>> camaras(pies.size());
    std::optional<sf::Image> antes;
    std::optional<std::size_t> cual;
    espera(nombre, [&](const sf::Image& img) {
      for (std::size_t i = 0; i < pies.size() && !cual; ++i) {
        camaras[i] = camara_vista(img, v, pies[i]);
        const sf::Vector2i c = camaras[i].value_or(sf::Vector2i());
        const sf::Vector2i p(int(std::floor(pies[i].x)) - c.x, int(std::floor(pies[i].y)) - c.y);
        const bool quieta = camaras[i] && antes && cambios_en(*antes, img, {p.x - 20, p.y - 60, 40, 64}) == 0;
        quietas[i] = quieta ? quietas[i] + 1 : 0;
        if (quietas[i] >= 3) cual = i;
      }
      antes = img;
      return cual.has_value();
    });
    if (cual) vista = v, donde = pies[*cual], camara = *camaras[*cual];
    return cual;
  }

  // Down or up the stairwell from floor k to floor hasta, a flight at a time.
  sf::Image baja_a_la_planta(const std::string& nombre, int k, int hasta) {
    sf::Image img;
    for (; k > hasta; --k) img = tramo(nombre + "_tramo_" + std::to_string(k), k, PIE_DEL_TRAMO[k - 1]);
    return img;
  }
  sf::Image sube_a_la_planta(const std::string& nombre, int k, int hasta) {
    sf::Image img;
    for (; k < hasta; ++k)
      img = tramo(nombre + "_tramo_" + std::to_string(k + 1), k + 1, k + 1 < 8 ? PIE_DEL_TRAMO[k + 1] : ARRIBA_DEL_TRAMO_8);
    return img;
  }

  // Climbing the well: where the bat of that row is (its picture's left edge in the world)
  // when enough of its row shows: the leftmost column near the shaft where the screen differs
  // from the well's own picture in that row.
  std::optional<float> murcielago_en(const sf::Image& img, float fila) const {
    const sf::Image& mundo = mundo_empaquetado();
    const int arriba = std::max(0, int(fila) - camara.y);
    const int abajo = std::min(int(ALTO_ESCENA), int(fila + ALTO_MURCIELAGO) - camara.y);
    if (abajo - arriba < 4) return std::nullopt;
    for (int x = int(MURCIELAGO_IZQUIERDA) - 8 - camara.x; x < int(MURCIELAGO_IZQUIERDA) + 100 - camara.x; ++x)
      for (int y = arriba; y < abajo; ++y)
        if (distancia(en(img, x, y), mundo.getPixel(unsigned(x + camara.x), unsigned(y + camara.y))) > 40)
          return float(x + camara.x);
    return std::nullopt;
  }
  // Until the bat of that row is seen flying off to the left, out of the shaft: the longest
  // time before it comes back.
  void espera_que_se_aparte(const std::string& nombre, float fila) {
    std::optional<float> antes;
    bool visto = false;
    espera(nombre, [&](const sf::Image& img) {
      const auto x = murcielago_en(img, fila);
      visto = visto || x.has_value();
      const bool se_aparta = x && antes && *x < *antes && *x < PELIGRO_DESDE;
      antes = x;
      return se_aparta;
    });
    EXPECT_TRUE(visto) << nombre << ": the bat of row " << fila << " should show, the camera at "
                       << ::testing::PrintToString(camara);
  }
  // From the well's floor up its ladder and its shaft, over the last bat: he waits below a
  // bat's row and crosses it only when the screen shows that bat flying off; a bat that
  // knocks him down all the same sends him back to the ladder. The last screenshot.
  sf::Image sube_el_pozo(const std::string& nombre) {
    for (int caidas = 0; caidas <= CAIDAS_ADMITIDAS; ++caidas) {
      const std::string vez = nombre + "_" + std::to_string(caidas);
      clic_en_mundo(ESCALERA_POZO);
      llega(vez + "_escalera", id_vista::pozo, ARRIBA_ESCALERA_POZO);
      // A click in the shaft: whether he got there; neither there nor fallen is lost, said.
      bool perdido = false;
      const auto sube_a = [&](const std::string& etapa, float y) {
        const sf::Vector2f a(POZO_X, y);
        clic_en_mundo({POZO_X + JUNTO_AL_POZO, y});
        const auto queda = llega_a_uno(etapa, id_vista::pozo, {a, CAIDO_EN_EL_POZO});
        perdido = !queda;
        if (perdido)
          ADD_FAILURE() << etapa << ": neither at " << ::testing::PrintToString(a) << " in the shaft nor knocked down to "
                        << ::testing::PrintToString(CAIDO_EN_EL_POZO);
        return queda == std::optional<std::size_t>(0);
      };
      bool arriba = true;
      for (std::size_t k = 0; k < std::size(FILA_MURCIELAGO) && arriba; ++k) {
        const std::string etapa = vez + "_fila_" + std::to_string(k);
        arriba = sube_a(etapa + "_bajo", FILA_MURCIELAGO[k] + BAJO_LA_FILA);
        if (!arriba) break;
        mueve(APARTADO_DEL_POZO);
        espera_que_se_aparte(etapa + "_murcielago", FILA_MURCIELAGO[k]);
        arriba = sube_a(etapa + "_sobre", FILA_MURCIELAGO[k] - SOBRE_LA_FILA);
      }
      if (arriba) return juego->captura(ventana);
      if (perdido) return juego->captura(ventana);
    }
    ADD_FAILURE() << nombre << ": knocked down the well " << CAIDAS_ADMITIDAS + 1 << " times";
    return juego->captura(ventana);
  }

  // Someone comes to stand at pie in the view shown (the one in control after a walk, or
  // another character the game walks there, as to a hand-over): his body shows there in front
  // of the view's picture, and the picture around him stands still. The last screenshot.
  sf::Image alguien_en(const std::string& nombre, sf::Vector2f pie) {
    constexpr int CUERPO_VISTO = 60;
    const sf::IntRect cuerpo(int(pie.x) - 5, int(pie.y) - 40, 10, 36);
    const sf::Vector2f c = camara_de(vista, donde);
    const sf::Vector2i p(int(std::floor(pie.x - std::round(c.x))), int(std::floor(pie.y - std::round(c.y))));
    const auto visto = [&](const sf::Image& i) {
      const auto en = camara_vista(i, vista, donde);
      return en && distintos_del_mundo(i, *en, cuerpo) >= CUERPO_VISTO;
    };
    const sf::Image img = espera_quieta_la_zona(nombre, {p.x - 20, p.y - 60, 40, 64}, 3, visto);
    EXPECT_TRUE(visto(img)) << nombre << ": someone should stand at " << ::testing::PrintToString(pie) << " in view "
                            << int(vista);
    return img;
  }
  // llega, once the character in control is seen standing at pie: the picture there stands
  // still as well before he has come (a walk, a gesture first).
  sf::Image llega_en_persona(const std::string& nombre, id_vista v, sf::Vector2f pie) {
    vista = v;
    donde = pie;
    alguien_en(nombre + "_visto", pie);
    return llega(nombre, v, pie);
  }

  // Until the bar shows exactly these items (as mochila_distinta); the last screenshot.
  sf::Image espera_la_mochila(const std::string& nombre, std::initializer_list<const char*> iconos) {
    return espera(nombre, [&](const sf::Image& i) { return mochila_distinta(i, iconos).empty(); });
  }
};
