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
  // him has stood still over a few screenshots (in a dark room, by the torch: llega_a_oscuras).
  // The last screenshot.
  sf::Image llega(const std::string& nombre, id_vista v, sf::Vector2f pie) {
    if (a_oscuras(v)) return llega_a_oscuras(nombre, v, pie);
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
  // until the view has gone (out of a dark room: until he has gone from where he stood).
  sf::Image cruza(const std::string& nombre, sf::Vector2f puerta, id_vista v, sf::Vector2f llegada) {
    const id_vista desde = vista;
    const sf::Vector2f pie = donde;
    for (int vez = 0; vez < 5; ++vez) {
      clic_en_mundo(puerta);
      const auto fuera = se_ha_ido(desde, pie);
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

  // --- The dark rooms (views 2 to 5): black but for the torch's disc of light around the
  // pointer, where the room shows in grey. Each is one 320 by 200 cell of the world, so its
  // camera never moves.
  static bool a_oscuras(id_vista v) { return v >= id_vista::zona_oscura_1 && v <= id_vista::zona_oscura_4; }
  static constexpr int RADIO_LUZ = 36;  // the disc in full light; the torch shades its rim beyond

  // The room's picture as the torch shows it: its luminance.
  static int gris_de(const sf::Color& c) { return int(std::lround(0.299 * c.r + 0.587 * c.g + 0.114 * c.b)); }
  // How many picture pixels in zona differ from the room's picture in grey, with the camera there.
  static int tapados(const sf::Image& img, sf::Vector2i camara, const sf::IntRect& zona) {
    const sf::Image& mundo = mundo_empaquetado();
    int n = 0;
    for (int y = zona.top; y < zona.top + zona.height; ++y)
      for (int x = zona.left; x < zona.left + zona.width; ++x) {
        const int g = gris_de(mundo.getPixel(unsigned(camara.x + x), unsigned(camara.y + y)));
        n += distancia(en(img, x, y), sf::Color(sf::Uint8(g), sf::Uint8(g), sf::Uint8(g))) > 10;
      }
    return n;
  }
  // The dark room with its camera there shows lit around the picture point luz: most of the
  // disc is the room's picture in grey, some of it bright, and far from it all is black.
  static bool alumbrada(const sf::Image& img, sf::Vector2i camara, sf::Vector2i luz) {
    constexpr int LEJOS = 70, PASO = 3;
    int dentro = 0, tapa = 0, claros = 0, fuera = 0, negros = 0;
    for (int y = 0; y < int(ALTO_ESCENA); y += PASO)
      for (int x = 0; x < int(ANCHO); x += PASO) {
        const int d2 = (x - luz.x) * (x - luz.x) + (y - luz.y) * (y - luz.y);
        const sf::Color c = en(img, x, y);
        if (d2 > LEJOS * LEJOS) {
          ++fuera;
          negros += negro(c);
        } else if (d2 <= RADIO_LUZ * RADIO_LUZ) {
          ++dentro;
          tapa += tapados(img, camara, {x, y, 1, 1});
          claros += gris(c) && c.r > 40;
        }
      }
    return dentro > 0 && tapa * 10 <= dentro * 4 && claros * 4 >= dentro && negros * 10 >= fuera * 9;
  }

  // Where the light stands beside him standing at the picture point p: on the room's side, so
  // that it shows him and not the door he came through, which stands behind him.
  static sf::Vector2i luz_junto_a(sf::Vector2i p) {
    return {p.x < int(ANCHO) / 2 ? p.x + RADIO_LUZ : p.x - RADIO_LUZ, p.y - 27};
  }
  // A few columns of his body beside his middle, on the room's side, which the door behind
  // him does not reach (a door's access point stands at most two pixels inside it); narrow
  // enough for him seen from the side.
  static sf::IntRect cuerpo_en(sf::Vector2i p) {
    return {p.x < int(ANCHO) / 2 ? p.x + 2 : p.x - 5, p.y - 46, 5, 34};
  }
  // He stands at the picture point p of the dark room, with the light beside him: the room
  // shows lit there, and his body hides its picture (a quarter of those columns will do: seen
  // from the side he is thin, and the bare room matches its picture to a pixel).
  bool esta_a_oscuras(const sf::Image& img, sf::Vector2i p) const {
    const sf::IntRect cuerpo = cuerpo_en(p);
    return alumbrada(img, camara, luz_junto_a(p)) && tapados(img, camara, cuerpo) * 4 >= cuerpo.width * cuerpo.height;
  }

  // He arrives at pie in dark room v: the light beside him until the room shows lit there,
  // he shows in it and he stands still.
  sf::Image llega_a_oscuras(const std::string& nombre, id_vista v, sf::Vector2f pie) {
    vista = v;
    donde = pie;
    const sf::Vector2f c = camara_de(v, pie);
    camara = {int(c.x), int(c.y)};
    const sf::Vector2i p = a_imagen(pie);
    mueve(luz_junto_a(p));
    const sf::IntRect alrededor(p.x - 20, p.y - 60, 40, 64);
    const sf::Image img = espera_quieta_la_zona(nombre, alrededor, 3, [&](const sf::Image& i) { return esta_a_oscuras(i, p); });
    const sf::IntRect cuerpo = cuerpo_en(p);
    EXPECT_TRUE(esta_a_oscuras(img, p)) << nombre << ": dark view " << int(v) << " lit around "
                                        << ::testing::PrintToString(luz_junto_a(p)) << ", with him at "
                                        << ::testing::PrintToString(pie) << " (" << tapados(img, camara, cuerpo)
                                        << " of " << cuerpo.width * cuerpo.height << " pixels of his body over the room)";
    return img;
  }

  // Whether he has gone from view v, where he stood at pie, after a click on a door. Out of a
  // dark room the light goes back beside him, and he has gone once three screenshots in a row
  // no longer show him there: the first may still show the light where the click left it.
  std::function<bool(const sf::Image&)> se_ha_ido(id_vista v, sf::Vector2f pie) {
    if (!a_oscuras(v)) return [v, pie](const sf::Image& img) { return !en_vista(img, v, pie); };
    const sf::Vector2i p = a_imagen(pie);
    mueve(luz_junto_a(p));
    return [this, p, seguidas = 0](const sf::Image& img) mutable {
      seguidas = esta_a_oscuras(img, p) ? 0 : seguidas + 1;
      return seguidas >= 3;
    };
  }

  // An item lying in a dark room, its picture's top-left corner at esquina in the world and
  // lado its size there: the light over it until it shows there, hiding the room's picture.
  // The picture point to click on it.
  sf::Vector2i busca_a_oscuras(const std::string& nombre, sf::Vector2f esquina, sf::Vector2i lado = {8, 8}) {
    const sf::Vector2i e = a_imagen(esquina), centro = e + lado / 2;
    const sf::IntRect zona(e, lado);
    mueve(centro);
    const auto visto = [&](const sf::Image& img) {
      return alumbrada(img, camara, centro) && tapados(img, camara, zona) * 10 >= lado.x * lado.y * 3;
    };
    const sf::Image img = espera(nombre, visto);
    EXPECT_TRUE(visto(img)) << nombre << ": the item at " << ::testing::PrintToString(esquina) << " in dark view "
                            << int(vista) << " should show in the light (" << tapados(img, camara, zona) << " of "
                            << lado.x * lado.y << " pixels over the room)";
    return centro;
  }
  // The item found there in the light and taken into the bar's slot k: its comment is seen
  // where it stands, in the middle, since the dimming leaves the dark black.
  sf::Image coge_a_oscuras(const std::string& nombre, sf::Vector2f esquina, const std::string& icono, int k) {
    const sf::IntRect CAJA_COMENTARIO(70, 70, 180, 60);  // inside the narrowest comment's box
    return coge(nombre, busca_a_oscuras(nombre + "_a_la_luz", esquina), icono, k, CAJA_COMENTARIO);
  }

  // --- A message of the game's, its pack picture centred over the dimmed scene: seen, then
  // clicked away (it takes no click before its time). The screenshot once it has gone.
  sf::Image lee_el_mensaje(const std::string& nombre, const std::string& imagen) {
    const sf::Image dibujo = del_paquete(imagen);
    const auto arriba = [&](const sf::Image& img) { return centrado(img, dibujo); };
    EXPECT_TRUE(arriba(espera(nombre, arriba))) << nombre << ": the message " << imagen << " should show";
    return clic_hasta(nombre + "_leido", {160, 100}, [&](const sf::Image& img) { return !arriba(img); });
  }

  // --- A closed door opened by a click on it (a point of its picture in the world): he walks
  // to its access point, in the view he is in (dark or lit), and opens it; a second click
  // crosses.
  sf::Image abre_la_puerta(const std::string& nombre, sf::Vector2f puerta, sf::Vector2f acceso) {
    clic_en_mundo(puerta);
    return llega(nombre, vista, acceso);
  }

  // --- The stairwell's floors by their flights, one at a time, from floor desde to floor hasta
  // (0 to 8): each flight's top is the next one's bottom.
  inline static const sf::Vector2f PIE_DE_PLANTA[] = {{2165, 970}, {1989, 860}, {2168, 748}, {1989, 636}, {2168, 524},
                                                      {1989, 412}, {2168, 300}, {1989, 188}, {2168, 76}};
  sf::Image por_la_escalera(const std::string& nombre, int desde, int hasta) {
    sf::Image img;
    for (int planta = desde; planta != hasta;) {
      const int sube = hasta > planta ? 1 : -1;
      const int k = sube > 0 ? planta + 1 : planta;  // flight k joins floors k - 1 and k
      planta += sube;
      img = tramo(nombre + "_planta_" + std::to_string(planta), k, PIE_DE_PLANTA[planta]);
    }
    return img;
  }
};
