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
inline constexpr int HOLGURA_CAMARA = 4;       // how far the camera may stand from where it is expected
inline constexpr int ESPERA_CLIC = 100;        // screenshots before a click counts as lost
// The dining-room cupboard's top-left corner, and where a character stands to use it.
inline const sf::Vector2f ARMARIO{827.f, 856.f}, ANTE_EL_ARMARIO{915.f, 956.f};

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

  // A rectangle of the world as it shows on the screen with the camera where it is now, cut to
  // the picture above the bar.
  sf::IntRect en_pantalla(const sf::FloatRect& mundo) const {
    const sf::Vector2i a = a_imagen({mundo.left, mundo.top}), b = a_imagen({mundo.left + mundo.width, mundo.top + mundo.height});
    const int izquierda = std::max(a.x, 0), arriba = std::max(a.y, 0);
    const int derecha = std::min(b.x, int(ANCHO)), abajo = std::min(b.y, int(ALTO_ESCENA));
    return {izquierda, arriba, std::max(derecha - izquierda, 0), std::max(abajo - arriba, 0)};
  }

  // The character in control arrives at pie in view v: the view shows and the picture around
  // him (or the world rectangle quieto, where he may still be on his way when the camera has
  // come to rest) has stood still over a few screenshots (in a dark room, by the torch:
  // llega_a_oscuras). The last screenshot.
  sf::Image llega(const std::string& nombre, id_vista v, sf::Vector2f pie,
                  std::optional<sf::FloatRect> quieto = std::nullopt) {
    if (a_oscuras(v)) return llega_a_oscuras(nombre, v, pie);
    vista = v;
    donde = pie;
    const sf::Vector2f c = camara_de(v, pie);
    camara = {int(std::round(c.x)), int(std::round(c.y))};
    const sf::Vector2i p = a_imagen(pie);
    const sf::IntRect alrededor = quieto ? en_pantalla(*quieto) : sf::IntRect(p.x - 20, p.y - 60, 40, 64);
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
    sale_por(nombre, puerta);
    return llega(nombre, v, llegada);
  }
  // The clicks on the door, until the view he stood in has gone from the screen.
  void sale_por(const std::string& nombre, sf::Vector2f puerta) {
    const id_vista desde = vista;
    const sf::Vector2f pie = donde;
    for (int vez = 0; vez < 5; ++vez) {
      clic_en_mundo(puerta);
      const auto fuera = se_ha_ido(desde, pie);
      int n = 0;
      if (fuera(espera(nombre + "_saliendo", [&](const sf::Image& img) { return fuera(img) || ++n > ESPERA_CLIC; })))
        return;
    }
    ADD_FAILURE() << nombre << ": still in view " << int(desde) << " after clicking the door at "
                  << ::testing::PrintToString(puerta);
  }

  // A click on flight k of the stairwell: he walks to its near end and climbs or goes down it,
  // arriving at its far end. Against the stairwell's top and bottom the camera rests while he
  // is still on the flight, so the whole flight, with room for him on it, must stand still.
  sf::Image tramo(const std::string& nombre, int k, sf::Vector2f llegada) {
    const sf::FloatRect f({2002.f, ARRIBA_TRAMO[k - 1]}, TAM_TRAMO);
    clic_en_mundo({f.left + f.width / 2.f, f.top + f.height / 2.f});
    return llega(nombre, id_vista::hueco_escalera, llegada,
                 sf::FloatRect(f.left - 16.f, f.top - 60.f, f.width + 32.f, f.height + 64.f));
  }

  // A prisoner's picture in the bar (1 einstein, 2 melonia, 3 pistacho) and whether it shows
  // greyed, as the one in control's does: not a pixel of it in colour.
  static sf::IntRect retrato_en_barra(int preso) { return {83 + 20 * (preso - 1), 177, 20, 22}; }
  static bool en_control(const sf::Image& img, int preso) {
    const sf::IntRect r = retrato_en_barra(preso);
    for (int y = r.top; y < r.top + r.height; ++y)
      for (int x = r.left; x < r.left + r.width; ++x) {
        const sf::Color c = en(img, x, y);
        if (std::max({c.r, c.g, c.b}) - std::min({c.r, c.g, c.b}) > 20) return false;
      }
    return true;
  }
  // The switching curtain's two halves have gone from the picture's side edges: it is open,
  // and a click counts again. (Its reds are all but absent from the world's picture.)
  static bool telon_abierto(const sf::Image& img) {
    int rojos = 0, vistos = 0;
    for (const int x : {0, int(ANCHO) - 1})
      for (int y = 10; y < int(ALTO_ESCENA); ++y, ++vistos) {
        const sf::Color c = en(img, x, y);
        rojos += distancia(c, {170, 0, 0}) < 24 || distancia(c, {255, 85, 85}) < 24;
      }
    return rojos * 8 < vistos;
  }

  // A click on a prisoner's picture in the bar: control passes to him, who stands at pie in
  // view v. The theatre curtain closes over the view and opens on his, and clicks are lost
  // until it has quite gone.
  sf::Image cambia_a(int preso, id_vista v, sf::Vector2f pie) {
    const std::string nombre = "control_" + std::to_string(preso);
    pulsa({retrato_en_barra(preso).left + 9, 187});
    espera(nombre + "_telon_cerrandose", [](const sf::Image& i) { return !telon_abierto(i); });
    const sf::Image img =
        espera(nombre + "_telon", [&](const sf::Image& i) { return en_control(i, preso) && telon_abierto(i); });
    EXPECT_TRUE(en_control(img, preso)) << nombre << ": the bar should show prisoner " << preso << "'s picture greyed";
    EXPECT_TRUE(telon_abierto(img)) << nombre << ": the curtain should have opened";
    return llega(nombre, v, pie);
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
  // The item of the bar's slot k dropped at a world point, and what it does there ends in a
  // message (a pack picture centred over the dimmed scene), dismissed with a click; then he
  // stands at pie in the same view. The screenshot once he does, the bar lit again.
  sf::Image suelta_con_mensaje(const std::string& nombre, int k, sf::Vector2f punto, const std::string& mensaje,
                               sf::Vector2f pie) {
    arrastra_del_hueco(k, a_imagen(punto));
    lee_el_mensaje(nombre, mensaje);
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
  // is a sheet of two frames side by side, shut and open, with its top-left corner at esquina.
  // The screenshot once it shows open, he stands still and the label has gone.
  sf::Image abre_la_puerta(const std::string& nombre, sf::Vector2f punto, const std::string& hoja,
                           sf::Vector2f esquina, sf::Vector2f acceso) {
    const int ancho = int(del_paquete_una_vez(hoja).getSize().x) / 2, alto = int(del_paquete_una_vez(hoja).getSize().y);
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
    return ARMARIO + sf::Vector2f(n % 2 != 0 ? 56.f : 42.f, ESTANTES[n / 2]);
  }
  // The item of the bar's slot k dragged onto the cupboard, opened first when shut: he puts it
  // on its place n. The screenshot once it lies there and he stands still before the cupboard.
  sf::Image guarda_en_el_armario(const std::string& nombre, int k, const std::string& icono, int n) {
    abre_el_armario(nombre);
    arrastra_del_hueco(k, a_imagen(ARMARIO + sf::Vector2f(18.f, 40.f)));
    return espera_y_llega(nombre, id_vista::comedor, ANTE_EL_ARMARIO, se_ve_el_objeto(icono, hueco_del_armario(n)),
                          "on the cupboard's place " + std::to_string(n) + ", " + objeto_en(icono, hueco_del_armario(n)));
  }
  // The item on the cupboard's place n (opened first when shut) taken into the bar's slot k.
  sf::Image saca_del_armario(const std::string& nombre, int n, const std::string& icono, int k) {
    abre_el_armario(nombre);
    coge(nombre, a_imagen(hueco_del_armario(n) + sf::Vector2f(4.f, 4.f)), icono, k);
    return llega(nombre + "_fuera", id_vista::comedor, ANTE_EL_ARMARIO);
  }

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
  // Where a click left over once it has gone would walk him off, the clicks go on his feet.
  sf::Image lee_el_mensaje(const std::string& nombre, const std::string& imagen, bool sobre_sus_pies = false) {
    const sf::Image& dibujo = del_paquete_una_vez(imagen);
    const auto arriba = [&](const sf::Image& img) { return muestra(img, dibujo, esquina_centrada(dibujo, {160.f, 100.f})) > .7f; };
    const sf::Image visto = espera(nombre, arriba);
    EXPECT_TRUE(arriba(visto)) << nombre << ": the message " << imagen << " should show";
    const sf::Vector2i clic = sobre_sus_pies ? a_imagen(donde) : sf::Vector2i(160, 100);
    return clic_hasta(nombre + "_leido", clic, [&](const sf::Image& img) { return !arriba(img); });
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
    return abre_la_puerta(nombre, d.arriba, d.hoja, d.esquina, d.acceso);
  }
  // Through the open door of floor f into view v, arriving at llegada.
  sf::Image sale_por_la_planta(const std::string& nombre, int f, id_vista v, sf::Vector2f llegada) {
    return cruza(nombre, puerta_de(f).arriba, v, llegada);
  }

  // ---- A hand ladder: a click on its picture, up or down it to the far end (or through the
  // door at its top, into view v).
  sf::Image escalera_de_mano(const std::string& nombre, sf::Vector2f punto, id_vista v, sf::Vector2f llegada) {
    clic_en_mundo(punto);
    return llega(nombre, v, llegada);
  }

  // ---- The well's shaft (view 12): down it to the bottom, or up it to the hatch at its top.
  // A click anywhere above the bar while he hangs on the shaft takes him along it, so the
  // clicks go beside it, clear of him and of the bats.
  static constexpr float LADO_DEL_POZO = 1000.f;                 // world x of those clicks
  inline static const sf::Vector2f PIE_POZO_ABAJO{1120.f, 966.f};  // the shaft's foot
  inline static const sf::Vector2f PIE_POZO_ARRIBA{1120.f, 90.f};  // the hatch's access point
  static constexpr int AVANCE_POZO = 36;  // how far he goes towards a click before the next

  // How high the camera stands in a view one screen wide, read off the screen: the height
  // whose picture the screen shows best, or nothing when none shows (a dimmed screen).
  static std::optional<int> altura_de_la_camara(const sf::Image& img, id_vista v) {
    const vistas::fila_vista& r = rectangulo_de(v);
    std::optional<int> mejor;
    float parecido_mejor = 0.6f;
    for (int y = int(r.min_y); y + int(ALTO) <= int(r.max_y); ++y) {
      const float p = parecido_a_vista(img, {int(r.min_x), y});
      if (p > parecido_mejor) mejor = y, parecido_mejor = p;
    }
    return mejor;
  }

  // Standing in one of a prisoner's standing pictures (front, back, either side; einstein in
  // either outfit) with the feet within a few pixels of the picture point p: not in a pose of
  // a fall, which may look like one but for a moment.
  static bool de_pie_en(const sf::Image& img, sf::Vector2i p) {
    static const std::vector<sf::Image> de_pie = [] {
      std::vector<sf::Image> todas;
      for (const char* quien : {"einstein", "einstein_disfrazado", "melonia", "pistacho"})
        for (const char* pose : {"frente", "espalda", "vista_dcha", "vista_izda"})
          todas.push_back(del_paquete(std::string(quien) + "_" + pose));
      return todas;
    }();
    for (const sf::Image& dibujo : de_pie) {
      const sf::Vector2i esquina(p.x - int(dibujo.getSize().x) / 2, p.y - int(dibujo.getSize().y));
      for (int dy = -6; dy <= 6; ++dy)
        for (int dx = -3; dx <= 3; ++dx)
          if (parecido(img, dibujo, esquina + sf::Vector2i(dx, dy)) > 0.9f) return true;
    }
    return false;
  }

  // At the shaft's foot, or where a fall leaves him beside it: the camera at its lowest, and
  // he stands there (up again after a fall) and still. The screenshot.
  sf::Image en_el_fondo_del_pozo(const std::string& nombre) {
    const vistas::fila_vista& r = rectangulo_de(id_vista::pozo);
    const sf::Vector2i pie(int(PIE_POZO_ABAJO.x) - int(r.min_x), int(PIE_POZO_ABAJO.y) - (int(r.max_y) - int(ALTO)));
    espera(nombre + "_en_pie", [&](const sf::Image& img) {
      return en_vista(img, id_vista::pozo, PIE_POZO_ABAJO) && de_pie_en(img, pie);
    });
    const sf::Image img = llega(nombre, id_vista::pozo, PIE_POZO_ABAJO);
    EXPECT_TRUE(de_pie_en(img, pie)) << nombre << ": he should stand at the bottom of the well, feet about "
                                     << ::testing::PrintToString(pie) << " on the screen";
    return img;
  }

  // From the top of the shaft (where he arrives through its hatch) down to its foot, a click
  // below him at a time, each once he has gone AVANCE_POZO of the way to the last (so that he
  // never stops where a bat flies); one that knocks him off only gets him there sooner. The
  // screenshot once he stands there.
  sf::Image baja_el_pozo(const std::string& nombre) {
    const int abajo = int(rectangulo_de(id_vista::pozo).max_y) - int(ALTO);
    const float alto_clic = float(ALTO_ESCENA) - 4.f;
    int al_clic = camara.y, desde_el_clic = 0;
    const auto clic_debajo = [&](int altura) {
      clic_en_mundo({LADO_DEL_POZO, float(altura) + alto_clic});
      al_clic = altura;
      desde_el_clic = 0;
    };
    clic_debajo(camara.y);
    espera(nombre + "_bajando", [&](const sf::Image& img) {
      const auto h = altura_de_la_camara(img, id_vista::pozo);
      if (!h) return false;
      // Done once the camera is at its lowest and the last click reached the foot.
      if (*h == abajo && float(al_clic) + alto_clic >= PIE_POZO_ABAJO.y) return true;
      // A click the game did not take is made again.
      if (*h == abajo || *h - al_clic >= AVANCE_POZO || ++desde_el_clic > ESPERA_CLIC) clic_debajo(*h);
      return false;
    });
    return en_el_fondo_del_pozo(nombre);
  }

  // The bats' flights across the shaft, each the top row of one, from the bottom up; a bat is
  // that many pixels tall, and clear of a climber on the shaft while its left edge is left of
  // MURCIELAGO_FUERA.
  inline static const float VUELOS_MURCIELAGOS[] = {788, 648, 508, 368, 228, 118};
  static constexpr float ALTO_MURCIELAGO = 10.f, MURCIELAGO_FUERA = 1092.f, MITAD_MURCIELAGO = 7.5f;
  // How far below a flight he waits for its bat, and how far above it he stops once past.
  static constexpr float BAJO_EL_VUELO = 70.f, SOBRE_EL_VUELO = 26.f;

  // Where the bat of the flight with its top at fila shows now: the world x of its middle,
  // from the pixels of its band over the shaft that differ from the view's picture. Nothing
  // when none differ.
  std::optional<float> murcielago_en(const sf::Image& img, float fila) const {
    const sf::Image& mundo = mundo_empaquetado();
    int suma = 0, cuantos = 0;
    for (int y = int(fila) - camara.y; y < int(fila + ALTO_MURCIELAGO) - camara.y; ++y)
      for (int x = 1060 - camara.x; x < 1165 - camara.x; ++x) {
        if (x < 0 || y < 0 || x >= int(ANCHO) || y >= int(ALTO_ESCENA)) continue;
        const sf::Color fondo = mundo.getPixel(unsigned(x + camara.x), unsigned(y + camara.y));
        if (distancia(en(img, x, y), fondo) > 40) suma += x, ++cuantos;
      }
    if (cuantos < 10) return std::nullopt;
    return float(suma) / float(cuantos) + float(camara.x);
  }

  // Up the shaft to y (a world height): a click beside it (unless made already, as he set off),
  // and the screenshots until he hangs there still. False when a bat knocked him down
  // instead, and he stands at the bottom.
  bool sube_a(const std::string& nombre, float y, bool pulsado = false) {
    const sf::Vector2f pie{PIE_POZO_ABAJO.x, y};
    if (!pulsado) clic_en_mundo({LADO_DEL_POZO, y});
    bool caido = false;
    int n = 0;
    espera(nombre + "_subiendo", [&](const sf::Image& img) {
      if (en_vista(img, id_vista::pozo, PIE_POZO_ABAJO)) return caido = true;
      if (en_vista(img, id_vista::pozo, pie)) return true;
      // A click the game did not take is made again.
      if (++n % ESPERA_CLIC == 0) clic_en_mundo({LADO_DEL_POZO, y});
      return false;
    });
    if (caido) {
      en_el_fondo_del_pozo(nombre + "_caido");
      return false;
    }
    llega(nombre, id_vista::pozo, pie);
    return true;
  }

  // From the top of the ladder at the shaft's foot up to the hatch at its top, as a player
  // gets past the bats: he stops below each flight until its bat has just flown off to the
  // far side, then climbs past it at once. True once he hangs under the hatch; false when a
  // bat knocked him down all the same, and he stands at the bottom.
  bool trepa_el_pozo(const std::string& nombre) {
    for (const float fila : VUELOS_MURCIELAGOS) {
      const std::string vuelo = nombre + "_vuelo_" + std::to_string(int(fila));
      if (!sube_a(vuelo + "_debajo", fila + BAJO_EL_VUELO)) return false;
      const sf::Vector2f pasado{LADO_DEL_POZO, std::max(fila - SOBRE_EL_VUELO, PIE_POZO_ARRIBA.y)};
      std::optional<float> antes, antes_de_antes;
      bool visto = false;
      espera(vuelo + "_se_aleja", [&](const sf::Image& i) {
        const auto x = murcielago_en(i, fila);
        visto = visto || x.has_value();
        // Flying off to the left, twice in a row, and already clear of him.
        const bool se_aleja = x && antes && antes_de_antes && *x < *antes && *antes < *antes_de_antes &&
                              *x - MITAD_MURCIELAGO <= MURCIELAGO_FUERA;
        antes_de_antes = antes;
        antes = x;
        if (se_aleja) clic_en_mundo(pasado);
        return se_aleja;
      });
      EXPECT_TRUE(visto) << vuelo << ": the bat flying at y " << fila << " should show over the shaft";
      if (!sube_a(vuelo + "_encima", pasado.y, true)) return false;
    }
    return true;
  }

  // The well's ladder: a point of its picture above the head of one at its foot, and its top.
  inline static const sf::Vector2f ESCALERA_POZO{1120.f, 850.f}, CIMA_ESCALERA_POZO{1120.f, 888.f};
  // The hatch at the shaft's top (door 20): a point of its picture, and where it leads.
  inline static const sf::Vector2f TRAMPILLA_POZO{1096.f + 6.f, 22.f + 6.f}, LLEGADA_TRAMPILLA{1118.f, 1145.f};
  static constexpr int INTENTOS_POZO = 10;

  // From the well's floor up its ladder and its shaft and through the hatch into the valve
  // room; again from the ladder whenever a bat knocks him down. The screenshot there.
  sf::Image sale_por_el_pozo(const std::string& nombre) {
    for (int vez = 1; vez <= INTENTOS_POZO && !HasFailure(); ++vez) {
      const std::string intento = nombre + "_" + std::to_string(vez);
      escalera_de_mano(intento + "_escalera", ESCALERA_POZO, id_vista::pozo, CIMA_ESCALERA_POZO);
      if (trepa_el_pozo(intento)) return cruza(intento, TRAMPILLA_POZO, id_vista::sala_llave_agua, LLEGADA_TRAMPILLA);
    }
    ADD_FAILURE() << nombre << ": he should get up the well's shaft within " << INTENTOS_POZO << " tries";
    return juego->captura(ventana);
  }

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

  // --- A closed door opened by a click on it (a point of its picture in the world) where its
  // picture is not looked at (in the dark only the torch's disc shows): he walks to its access
  // point, in the view he is in, and opens it; a second click crosses.
  sf::Image abre_la_puerta(const std::string& nombre, sf::Vector2f puerta, sf::Vector2f acceso) {
    clic_en_mundo(puerta);
    return llega(nombre, vista, acceso);
  }

  // --- Giving an item to someone ---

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
