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
#include <map>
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

  // Where a click takes an item lying at half size with its top-left corner there: the middle
  // of the block of its picture nearest the picture's middle that is opaque all over (a
  // horseshoe magnet has nothing in its middle).
  static sf::Vector2f sobre_el_articulo(const std::string& icono, sf::Vector2f esquina) {
    const sf::Image dibujo = del_paquete(icono);
    const auto opaco = [&](int x, int y) { return dibujo.getPixel(unsigned(x), unsigned(y)).a == 255; };
    sf::Vector2f mejor = esquina;
    float lejos_mejor = 1e9f;
    for (int j = 0; j < LADO_ICONO / 2; ++j)
      for (int i = 0; i < LADO_ICONO / 2; ++i) {
        if (!opaco(2 * i, 2 * j) || !opaco(2 * i + 1, 2 * j) || !opaco(2 * i, 2 * j + 1) || !opaco(2 * i + 1, 2 * j + 1))
          continue;
        const float lejos = std::hypot(float(i) + .5f - LADO_ICONO / 4.f, float(j) + .5f - LADO_ICONO / 4.f);
        if (lejos < lejos_mejor) lejos_mejor = lejos, mejor = esquina + sf::Vector2f(float(i) + .5f, float(j) + .5f);
      }
    EXPECT_LT(lejos_mejor, 1e9f) << icono << " has no opaque part to click on";
    return mejor;
  }

  // The item of the bar's slot k dragged onto the one in slot j, to combine them: j counted
  // once the dragged item has left its slot and those after it have moved up.
  void combina(int k, int j) { arrastra_del_hueco(k, hueco(j) - sf::Vector2i(0, 8)); }

  id_vista vista = id_vista::exterior;
  sf::Vector2f donde;      // where the character in control stands, as far as the test knows
  sf::Vector2i camara;     // the camera's top-left corner in the world, as last seen

  // Screenshots until what is expected (que, said on failure) shows with him standing at pie in
  // view v (the camera where the screen shows it, as it follows him there), then until he
  // stands still there.
  sf::Image espera_y_llega(const std::string& nombre, id_vista v, sf::Vector2f pie,
                           const std::function<bool(const sf::Image&)>& hecho, const std::string& que) {
    espera(nombre + "_esperando", [&](const sf::Image& img) {
      const auto c = camara_vista(img, v, pie);
      if (c) camara = *c;
      return c && hecho(img);
    });
    const sf::Image img = llega(nombre, v, pie);
    EXPECT_TRUE(hecho(img)) << nombre << ": " << que;
    return img;
  }

  // A frame of a pack picture (the part cuadro of its sheet) drawn at 1 / escala_inversa of its
  // size (2 for an item lying in a room) with its top-left corner at a world point: the share of
  // its opaque pixels the screen shows near enough. At half size a screen pixel may show any of the four
  // it stands for; only those whose four are opaque count.
  float dibujo_en_mundo(const sf::Image& img, const std::string& hoja, const sf::IntRect& cuadro,
                        sf::Vector2f esquina, int escala_inversa = 1) const {
    const sf::Image& dibujo = del_paquete_una_vez(hoja);
    const sf::Vector2i e = a_imagen(esquina);
    int vistos = 0, iguales_ = 0;
    for (int y = 0; y < cuadro.height / escala_inversa; ++y)
      for (int x = 0; x < cuadro.width / escala_inversa; ++x) {
        const int px = e.x + x, py = e.y + y;
        if (px < 0 || py < 0 || px >= int(ANCHO) || py >= int(ALTO_ESCENA)) continue;
        bool opacos = true, igual = false;
        for (int dy = 0; dy < escala_inversa; ++dy)
          for (int dx = 0; dx < escala_inversa; ++dx) {
            const sf::Color c = dibujo.getPixel(unsigned(cuadro.left + x * escala_inversa + dx),
                                                unsigned(cuadro.top + y * escala_inversa + dy));
            opacos = opacos && c.a == 255;
            igual = igual || distancia(en(img, px, py), c) <= 24;
          }
        if (!opacos) continue;
        ++vistos;
        iguales_ += igual;
      }
    return vistos == 0 ? 0.f : float(iguales_) / float(vistos);
  }
  // An item lying at half its size (its bar picture's first frame) with its top-left corner there.
  float objeto_en_mundo(const sf::Image& img, const std::string& icono, sf::Vector2f esquina) const {
    return dibujo_en_mundo(img, icono, {0, 0, LADO_ICONO, LADO_ICONO}, esquina, 2);
  }
  // The same as a condition on a screenshot; and what it expects, said for a failure.
  std::function<bool(const sf::Image&)> se_ve_el_objeto(const std::string& icono, sf::Vector2f esquina) const {
    return [this, icono, esquina](const sf::Image& img) { return objeto_en_mundo(img, icono, esquina) > .8f; };
  }
  static std::string objeto_en(const std::string& icono, sf::Vector2f esquina) {
    return icono + " should lie at " + ::testing::PrintToString(esquina);
  }
  static const sf::Image& del_paquete_una_vez(const std::string& nombre) {
    static std::map<std::string, sf::Image> leidos;
    const auto it = leidos.find(nombre);
    return it != leidos.end() ? it->second : leidos.emplace(nombre, del_paquete(nombre)).first->second;
  }

  // A click on a closed door (a point of its picture, away from him): he walks to its access
  // point and opens it without going through; a stair door he opens by its handle. Its picture
  // is a sheet of two frames, shut and open, ancho wide each, with its top-left corner at
  // esquina. The screenshot once it shows open, he stands still and the label has gone.
  sf::Image abre_la_puerta(const std::string& nombre, sf::Vector2f punto, const std::string& hoja, int ancho,
                           sf::Vector2f esquina, sf::Vector2f acceso) {
    const int alto = int(del_paquete_una_vez(hoja).getSize().y);
    const auto abierta = [&](const sf::Image& img) {
      return dibujo_en_mundo(img, hoja, {ancho, 0, ancho, alto}, esquina) >
             dibujo_en_mundo(img, hoja, {0, 0, ancho, alto}, esquina) + .2f;
    };
    clic_en_mundo(punto);
    mueve({-10, -10});
    return espera_y_llega(nombre, vista, acceso, abierta,
                          "the door at " + ::testing::PrintToString(esquina) + " should show open");
  }

  // The dining room's cupboard, open: its places, two to a shelf, where an item lies at half
  // size; a drop on the cupboard puts an item into the next free one.
  static sf::Vector2f hueco_del_armario(int n) {
    constexpr float ESTANTES[] = {7.f, 23.f, 40.f, 56.f, 68.f};
    return {827.f + (n % 2 != 0 ? 56.f : 42.f), 856.f + ESTANTES[n / 2]};
  }
  // The item of the bar's slot k dragged onto the open cupboard: he puts it on its place n.
  // The screenshot once it lies there and he stands still before the cupboard.
  sf::Image guarda_en_el_armario(const std::string& nombre, int k, const std::string& icono, int n) {
    arrastra_del_hueco(k, a_imagen({850.f, 900.f}));
    return espera_y_llega(nombre, id_vista::comedor, ANTE_EL_ARMARIO, se_ve_el_objeto(icono, hueco_del_armario(n)),
                          "on the cupboard's place " + std::to_string(n) + ", " + objeto_en(icono, hueco_del_armario(n)));
  }
  // The item on the open cupboard's place n taken into the bar's slot k.
  sf::Image saca_del_armario(const std::string& nombre, int n, const std::string& icono, int k) {
    coge(nombre, a_imagen(hueco_del_armario(n) + sf::Vector2f(4.f, 4.f)), icono, k);
    return llega(nombre + "_fuera", id_vista::comedor, ANTE_EL_ARMARIO);
  }
  inline static const sf::Vector2f ANTE_EL_ARMARIO{915.f, 956.f};

  // The best of a sheet's frames (tam each, side by side) drawn with its top-left corner at a
  // world point: a guard or a machine that moves through them.
  float cuadros_en_mundo(const sf::Image& img, const std::string& hoja, sf::Vector2i tam, sf::Vector2f esquina) const {
    float mejor = 0.f;
    for (int x = 0; x + tam.x <= int(del_paquete_una_vez(hoja).getSize().x); x += tam.x)
      mejor = std::max(mejor, dibujo_en_mundo(img, hoja, {x, 0, tam.x, tam.y}, esquina));
    return mejor;
  }

  // A message shown until a click, its picture in the middle of the screen: once it is up,
  // clicks now and then (it takes none before its time) until it has gone. The screenshot after.
  sf::Image lee_el_mensaje(const std::string& nombre, const std::string& imagen) {
    const sf::Image& dibujo = del_paquete_una_vez(imagen);
    const auto arriba = [&](const sf::Image& img) { return muestra(img, dibujo, esquina_centrada(dibujo, {160.f, 100.f})) > .7f; };
    const sf::Image visto = espera(nombre, arriba);
    EXPECT_TRUE(arriba(visto)) << nombre << ": the message " << imagen << " should show";
    return clic_hasta(nombre + "_leido", {160, 100}, [&](const sf::Image& img) { return !arriba(img); });
  }

  // The stairwell's floors 0 to 8: where a flight leaves one on it, and its door, on the right
  // on even floors and on the left on odd ones (its picture's top-left corner, its access point
  // and a point of it above his head there).
  static sf::Vector2f pie_de_planta(int f) {
    constexpr float Y[] = {970, 860, 748, 636, 524, 412, 300, 188, 76};
    return {f == 0 ? 2165.f : f % 2 != 0 ? 1989.f : 2168.f, Y[f]};
  }
  struct puerta_de_planta {
    sf::Vector2f esquina, acceso, arriba;
    const char* hoja;
  };
  static puerta_de_planta puerta_de(int f) {
    constexpr float ARRIBA[] = {887, 785, 673, 561, 450, 338, 227, 115, 4};
    const bool dcha = f % 2 == 0;
    const sf::Vector2f esquina{dcha ? 2209.f : 1926.f, ARRIBA[f]};
    return {esquina, {dcha ? 2209.f : 1951.f, ARRIBA[f] + 82.f}, esquina + sf::Vector2f(12.f, 17.f),
            dcha ? "pta_escaleras_dcha" : "pta_escaleras_izda"};
  }
  // The floor he stands on in the stairwell, by his feet.
  int planta_actual() const {
    int f = 0;
    for (int g = 1; g <= 8; ++g)
      if (std::abs(pie_de_planta(g).y - donde.y) < std::abs(pie_de_planta(f).y - donde.y)) f = g;
    return f;
  }
  // Up or down the stairwell to floor g, a flight at a time.
  sf::Image a_la_planta(const std::string& nombre, int g) {
    sf::Image img;
    for (int f = planta_actual(); f != g; f += g > f ? 1 : -1) {
      const int destino = g > f ? f + 1 : f - 1;
      img = tramo(nombre + "_" + std::to_string(destino), std::max(f, destino), pie_de_planta(destino));
    }
    return img;
  }
  // The closed door of floor f opened.
  sf::Image abre_la_puerta_de_la_planta(const std::string& nombre, int f) {
    const puerta_de_planta d = puerta_de(f);
    return abre_la_puerta(nombre, d.arriba, d.hoja, 25, d.esquina, d.acceso);
  }
  // Through the open door of floor f into view v, arriving at llegada.
  sf::Image sale_por_la_planta(const std::string& nombre, int f, id_vista v, sf::Vector2f llegada) {
    return cruza(nombre, puerta_de(f).arriba, v, llegada);
  }
};
