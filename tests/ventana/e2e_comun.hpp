// What the tests of the built game share: reading a screenshot in picture pixels, finding
// einstein in it, and waiting on screenshots until the game shows what is expected.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <SFML/Graphics/Image.hpp>
#include <SFML/Graphics/Rect.hpp>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "x11_prueba.hpp"

inline constexpr unsigned ANCHO = 320, ALTO = 200;  // the picture, whatever the window's scale
inline constexpr int ESCALA = 3;                     // the window shows it three times larger
inline constexpr int INTENTOS = 1200;                // a watchdog of about a minute, not a measure
inline const sf::Color RAYA(212, 208, 196);          // the light stripes of einstein's suit

// The picture pixel (x, y) of a screenshot.
inline sf::Color en(const sf::Image& img, int x, int y) {
  const unsigned escala = img.getSize().x / ANCHO;
  return img.getPixel(unsigned(x) * escala + escala / 2, unsigned(y) * escala + escala / 2);
}

inline int distancia(const sf::Color& a, const sf::Color& b) {
  return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
}

inline bool iguales(const sf::Image& a, const sf::Image& b) {
  return a.getSize() == b.getSize() &&
         std::equal(a.getPixelsPtr(), a.getPixelsPtr() + a.getSize().x * a.getSize().y * 4, b.getPixelsPtr());
}

// How many picture pixels inside the rectangle have a colour that passes the test.
inline int cuenta_en(const sf::Image& img, const sf::IntRect& zona, const std::function<bool(const sf::Color&)>& cumple) {
  int n = 0;
  for (int y = zona.top; y < zona.top + zona.height; ++y)
    for (int x = zona.left; x < zona.left + zona.width; ++x) n += cumple(en(img, x, y));
  return n;
}
// How many picture pixels inside the rectangle differ clearly between two screenshots.
inline int cambios_en(const sf::Image& a, const sf::Image& b, const sf::IntRect& zona) {
  int n = 0;
  for (int y = zona.top; y < zona.top + zona.height; ++y)
    for (int x = zona.left; x < zona.left + zona.width; ++x) n += distancia(en(a, x, y), en(b, x, y)) > 40;
  return n;
}
inline bool casi_blanco(const sf::Color& c) { return c.r > 200 && c.g > 200 && c.b > 200; }

// Where einstein's stripes are, in picture pixels. Only the ground band is searched (unless
// other rows are given), between two columns, where nothing else has that colour (the
// stairwell's lit steps do).
inline std::optional<sf::IntRect> busca_einstein(const sf::Image& img, int desde = 0, int hasta = int(ANCHO),
                                                 int arriba = 100, int abajo = 176) {
  int izq = int(ANCHO), der = -1, arr = int(ALTO), aba = -1, cuenta = 0;
  for (int y = arriba; y < abajo; ++y)
    for (int x = desde; x < hasta; ++x) {
      if (distancia(en(img, x, y), RAYA) > 6) continue;
      ++cuenta;
      izq = std::min(izq, x);
      der = std::max(der, x);
      arr = std::min(arr, y);
      aba = std::max(aba, y);
    }
  if (cuenta < 20) return std::nullopt;
  return sf::IntRect(izq, arr, der - izq + 1, aba - arr + 1);
}

// The key's gold; nothing else of the exterior or the bar is that yellow.
inline bool es_oro(const sf::Color& c) { return c.r > 170 && c.g > 140 && c.b < 110; }

// The picture pixels of gold inside a rectangle of the picture.
inline std::vector<sf::Vector2i> oro_en(const sf::Image& img, const sf::IntRect& zona) {
  std::vector<sf::Vector2i> puntos;
  for (int y = zona.top; y < zona.top + zona.height; ++y)
    for (int x = zona.left; x < zona.left + zona.width; ++x)
      if (es_oro(en(img, x, y))) puntos.push_back({x, y});
  return puntos;
}

// A picture of the pack as it was generated.
inline sf::Image del_paquete(const std::string& nombre) {
  sf::Image img;
  EXPECT_TRUE(img.loadFromFile(std::string(DIR_FUENTE_PAQUETE) + "/texturas/" + nombre + ".png")) << nombre;
  return img;
}

// The share of a picture's opaque pixels (of its first rows only, when asked) that the
// screenshot shows, near enough, with its top-left corner at the picture pixel esquina.
inline float parecido(const sf::Image& captura, const sf::Image& pic, sf::Vector2i esquina, unsigned filas = ~0u) {
  int opacos = 0, iguales = 0;
  for (unsigned y = 0; y < std::min(filas, pic.getSize().y); ++y)
    for (unsigned x = 0; x < pic.getSize().x; ++x) {
      const sf::Color c = pic.getPixel(x, y);
      if (c.a != 255) continue;
      ++opacos;
      const int px = esquina.x + int(x), py = esquina.y + int(y);
      if (px < 0 || py < 0 || px >= int(ANCHO) || py >= int(ALTO)) continue;
      if (distancia(en(captura, px, py), c) <= 24) ++iguales;
    }
  return opacos == 0 ? 0.f : float(iguales) / float(opacos);
}

// Where the yes button of a question stands, in picture pixels: the question's layout from the
// size of its picture as the game was packed.
inline sf::Vector2i boton_si(const std::string& imagen) {
  sf::Image pregunta;
  EXPECT_TRUE(pregunta.loadFromFile(std::string(DIR_FUENTE_PAQUETE) + "/texturas/" + imagen + ".png")) << imagen;
  const float alto_pregunta = float(pregunta.getSize().y), alto_boton = 12.f, ancho_fila = 13.f + 16.f + 15.f;
  const float arriba = std::floor(100.f - (alto_pregunta + 8.f + alto_boton) / 2.f);
  return {int(std::floor(160.f - ancho_fila / 2.f)) + 6, int(arriba + alto_pregunta + 8.f) + 6};
}

// Where a question's picture stands, in picture pixels, by the same layout.
inline sf::IntRect caja_pregunta(const std::string& imagen) {
  sf::Image pregunta;
  EXPECT_TRUE(pregunta.loadFromFile(std::string(DIR_FUENTE_PAQUETE) + "/texturas/" + imagen + ".png")) << imagen;
  const int ancho = int(pregunta.getSize().x), alto = int(pregunta.getSize().y);
  const int arriba = int(std::floor(100.f - (float(alto) + 8.f + 12.f) / 2.f));
  return {160 - ancho / 2, arriba, ancho, alto};
}

inline float centro_x(const sf::IntRect& r) { return float(r.left) + float(r.width) / 2.f; }

// The world picture as the game was packed, read once.
inline const sf::Image& mundo_empaquetado() {
  static const sf::Image mundo = [] {
    sf::Image img;
    EXPECT_TRUE(img.loadFromFile(std::string(DIR_FUENTE_PAQUETE) + "/texturas/fondo.png"));
    return img;
  }();
  return mundo;
}
// The views that the notices and the introduction show, by their top-left corner in the world.
inline const sf::Vector2i VISTA_ADVERTENCIA(1600, 200), VISTA_CRITICA(1920, 1000), VISTA_PRADO(1600, 0);
// How much of the screen is the world picture's view with that top-left corner, 0 to 1.
inline float parecido_a_vista(const sf::Image& img, sf::Vector2i esquina) {
  const sf::Image& mundo = mundo_empaquetado();
  int iguales = 0, vistos = 0;
  for (int y = 0; y < int(ALTO); y += 4)
    for (int x = 0; x < int(ANCHO); x += 4, ++vistos)
      iguales += distancia(en(img, x, y), mundo.getPixel(unsigned(esquina.x + x), unsigned(esquina.y + y))) < 30;
  return float(iguales) / float(vistos);
}
inline bool muestra_vista(const sf::Image& img, sf::Vector2i esquina, float cuanto = 0.95f) {
  return parecido_a_vista(img, esquina) >= cuanto;
}
// The introduction's meadow, whatever flies and shines over it.
inline bool en_el_prado(const sf::Image& img) { return muestra_vista(img, VISTA_PRADO, 0.6f); }

// The middle of the mission report's button back to the game, in picture pixels.
inline const sf::Vector2i VOLVER_AL_JUEGO(178 + 54, 152 + 14);

// A test that starts the built game, keeping its saves and screenshots in its own folder.
class con_juego : public con_carpeta {
 protected:
  // The game started and its two notices passed; with no save in its folder, the
  // introduction of the new game too.
  void arranca() {
    const bool nueva = !std::filesystem::exists(carpeta / "datos" / "brol587" / "partida.save");
    juego.emplace(RUTA_JUEGO, carpeta, entorno());
    ventana = juego->espera_ventana("brol587", ANCHO * ESCALA, ALTO * ESCALA);
    if (ventana == 0) return;
    pasa_aviso("aviso_advertencia", VISTA_ADVERTENCIA);
    pasa_aviso("aviso_critica", VISTA_CRITICA);
    if (nueva) pasa_la_introduccion();
  }
  void pulsa_espacio() {
    juego->tecla("space", true);
    juego->tecla("space", false);
  }
  // Once the notice painted in that view is up, a key; back when it has gone.
  void pasa_aviso(const std::string& nombre, sf::Vector2i vista) {
    espera(nombre, [&](const sf::Image& img) { return muestra_vista(img, vista); });
    pulsa_espacio();
    espera(nombre + "_pasado", [&](const sf::Image& img) { return !muestra_vista(img, vista); });
  }
  // The introduction takes no keys until its last wait: a key now and then until it has gone.
  // Then the mission report, left by its button back to the game.
  void pasa_la_introduccion() {
    espera("introduccion", en_el_prado);
    for (int i = 0; i < INTENTOS && en_el_prado(juego->captura(ventana)); ++i) {
      pulsa_espacio();
      usleep(100 * 1000);
    }
    const sf::Image informe = del_paquete("mision_informe");
    const auto en_el_informe = [&](const sf::Image& img) { return parecido(img, informe, {0, 0}) > 0.8f; };
    espera("informe_de_la_mision", en_el_informe);
    int veces = 0;
    espera("de_vuelta_al_juego", [&](const sf::Image& img) {
      if (!en_el_informe(img)) return true;
      if (veces++ % 6 == 0) clic(VOLVER_AL_JUEGO);
      return false;
    });
  }
  // A click on a picture pixel.
  void clic(sf::Vector2i p) { juego->clic(ventana, p.x * ESCALA + 1, p.y * ESCALA + 1); }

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
  // Screenshots until two in a row are the same, nothing moving any more, and the condition holds.
  sf::Image espera_quieto(const std::string& nombre, const std::function<bool(const sf::Image&)>& hecho) {
    std::optional<sf::Image> antes;
    return espera(nombre, [&](const sf::Image& img) {
      const bool quieto = antes && iguales(*antes, img);
      antes = img;
      return quieto && hecho(img);
    });
  }

  // The same for a part of the picture only (the game clock ticks elsewhere), which must stay
  // unchanged over that many screenshots in a row: longer than any single pose of a gesture.
  sf::Image espera_quieta_la_zona(const std::string& nombre, const sf::IntRect& zona, int veces,
                                  const std::function<bool(const sf::Image&)>& hecho) {
    std::optional<sf::Image> antes;
    int iguales_seguidas = 0;
    return espera(nombre, [&](const sf::Image& img) {
      iguales_seguidas = antes && cambios_en(*antes, img, zona) == 0 ? iguales_seguidas + 1 : 0;
      antes = img;
      return iguales_seguidas >= veces && hecho(img);
    });
  }

  std::optional<juego_en_marcha> juego;
  Window ventana = 0;
};

// The doors listed open in a save's text.
inline std::vector<int> puertas_abiertas(const std::string& texto) {
  std::istringstream in(texto.substr(texto.find("puertas_abiertas:") + 17));
  int n = 0;
  in >> n;
  std::vector<int> ids(std::size_t(std::max(n, 0)));
  for (int& id : ids) in >> id;
  return ids;
}

inline const sf::Vector2i HUECO_0(4 + 7, 180 + 7);  // the bar's first slot

// A test of the built game around its save file: written by hand before the start, read after.
class con_partida : public con_juego {
 protected:
  void SetUp() override {
    con_juego::SetUp();
    std::filesystem::create_directories(carpeta / "datos" / "brol587");
  }
  std::filesystem::path archivo_partida() const { return carpeta / "datos" / "brol587" / "partida.save"; }
  std::string lee_partida() const {
    std::ifstream in(archivo_partida());
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  void escribe_partida(const std::string& texto) const { std::ofstream(archivo_partida()) << texto; }
  void cierra_y_espera() {
    EXPECT_EQ(juego->espera_fin(), std::optional<int>(0));
    EXPECT_EQ(juego->errores(), "");
    juego.reset();
  }
  // The key pressed in the bar and carried by the mouse: each step waits until the game has
  // seen it (the key's gold follows the pointer), however slow its frames; released at p.
  void arrastra_la_llave_hasta(sf::Vector2i p) {
    const auto mueve = [this](sf::Vector2i q) { juego->mueve_raton(ventana, q.x * ESCALA + 1, q.y * ESCALA + 1); };
    const auto lleva_la_llave = [](sf::Vector2i q) {
      return [q](const sf::Image& img) { return !oro_en(img, {q.x - 2, q.y - 2, 20, 16}).empty(); };
    };
    const sf::IntRect barra(0, 176, 80, 24);
    const auto en_la_barra = oro_en(juego->captura(ventana), barra);
    mueve(HUECO_0);
    juego->boton(true);
    // Taken: the key leaves its slot and is drawn at the pointer instead.
    espera("llave_tomada", [&](const sf::Image& img) { return oro_en(img, barra) != en_la_barra; });
    const sf::Vector2i fuera_de_la_barra(HUECO_0.x + 40, HUECO_0.y - 40);
    mueve(fuera_de_la_barra);
    espera("llave_arrastrada", [&](const sf::Image& img) {
      return lleva_la_llave(fuera_de_la_barra)(img) && oro_en(img, {4, 180, 16, 16}).empty();
    });
    mueve(p);
    espera("llave_sobre_la_puerta", lleva_la_llave(p));
    juego->boton(false);
  }
  // Once the question is up over the dimmed scene, a click on its left button: yes.
  void contesta_si(const std::string& nombre, const std::string& imagen,
                   const std::function<bool(const sf::Image&)>& arriba) {
    const sf::Image pregunta = espera_quieto(nombre, arriba);
    const sf::Vector2i si = boton_si(imagen);
    juego->mueve_raton(ventana, si.x * ESCALA + 1, si.y * ESCALA + 1);
    clic(si);
    // Until the question has gone: a picture taken before would still show it, and its light
    // letters can pass for what a test looks for. Gone is its box changed, or its buttons: a
    // message of the same colours may come up in its place.
    const sf::IntRect caja = caja_pregunta(imagen), boton(si.x - 4, si.y - 3, 8, 6);
    const auto cambiada = [&](const sf::Image& img, const sf::IntRect& zona) {
      int cambiados = 0;
      for (int y = zona.top; y < zona.top + zona.height; ++y)
        for (int x = zona.left; x < zona.left + zona.width; ++x)
          cambiados += distancia(en(img, x, y), en(pregunta, x, y)) > 60;
      return cambiados * 2 > zona.width * zona.height;
    };
    espera(nombre + "_contestada",
           [&](const sf::Image& img) { return cambiada(img, caja) || cambiada(img, boton); });
  }
  // The game started on a save with that text and the saved game continued: the screenshot
  // once nothing moves and cargada holds (empty when no window came up).
  sf::Image continua(const std::string& texto, const std::function<bool(const sf::Image&)>& cargada) {
    escribe_partida(texto);
    arranca();
    EXPECT_NE(ventana, 0u) << juego->errores() << juego->salida();
    if (ventana == 0) return {};
    contesta_si("pregunta_continuar", "msj_continuar_partida", algo_dibujado);
    return espera_quieto("cargada", cargada);
  }
  // Closing asks whether to save; yes saves, says so, and the game ends. The save's text.
  std::string sale_guardando(const sf::Image& ultima) {
    juego->pide_cierre(ventana);
    contesta_si("pregunta_guardar", "msj_guardar_al_salir", [&](const sf::Image& img) { return !iguales(img, ultima); });
    // The game clock goes on under the message: only the picture above the bar must settle.
    espera_quieta_la_zona("partida_guardada", {0, 0, int(ANCHO), 176}, 1,
                          [&](const sf::Image& img) { return !iguales(img, ultima); });
    clic({160, 100});
    cierra_y_espera();
    return lee_partida();
  }
  // The question whether to continue is the first thing the game draws.
  static bool algo_dibujado(const sf::Image& img) {
    for (int y = 0; y < int(ALTO); y += 4)
      for (int x = 0; x < int(ANCHO); x += 4)
        if (en(img, x, y) != sf::Color::Black) return true;
    return false;
  }
};
