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

// The bounding box of the picture pixels of that colour, near enough, between two columns and
// two rows; nothing when there are too few to be a character.
inline std::optional<sf::IntRect> busca_color(const sf::Image& img, const sf::Color& color, int desde, int hasta,
                                              int arriba, int abajo) {
  int izq = int(ANCHO), der = -1, arr = int(ALTO), aba = -1, cuenta = 0;
  for (int y = arriba; y < abajo; ++y)
    for (int x = desde; x < hasta; ++x) {
      if (distancia(en(img, x, y), color) > 6) continue;
      ++cuenta;
      izq = std::min(izq, x);
      der = std::max(der, x);
      arr = std::min(arr, y);
      aba = std::max(aba, y);
    }
  if (cuenta < 20) return std::nullopt;
  return sf::IntRect(izq, arr, der - izq + 1, aba - arr + 1);
}

// Where einstein's stripes are, in picture pixels. Only the ground band is searched (unless
// other rows are given), between two columns, where nothing else has that colour (the
// stairwell's lit steps do).
inline std::optional<sf::IntRect> busca_einstein(const sf::Image& img, int desde = 0, int hasta = int(ANCHO),
                                                 int arriba = 100, int abajo = 176) {
  return busca_color(img, RAYA, desde, hasta, arriba, abajo);
}

// Disguised, einstein wears no stripes: his uniform's light blue instead.
inline const sf::Color UNIFORME(64, 84, 140);
inline std::optional<sf::IntRect> busca_disfrazado(const sf::Image& img, int desde = 0, int hasta = int(ANCHO)) {
  return busca_color(img, UNIFORME, desde, hasta, 100, 176);
}

inline const sf::IntRect ESCENA_SIN_BARRA(0, 0, int(ANCHO), 176);

// How many picture pixels above the bar have the colour of einstein's stripes.
inline int rayas(const sf::Image& img) {
  return cuenta_en(img, ESCENA_SIN_BARRA, [](const sf::Color& c) { return distancia(c, RAYA) <= 6; });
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

// How much of a pack picture shows on the screen with its top-left corner there: the share of
// its opaque pixels (every other one) that the screenshot shows in about the same colour.
inline float muestra(const sf::Image& pantalla, const sf::Image& dibujo, sf::Vector2i esquina) {
  int iguales = 0, vistos = 0;
  for (unsigned y = 0; y < dibujo.getSize().y; y += 2)
    for (unsigned x = 0; x < dibujo.getSize().x; x += 2) {
      const sf::Color c = dibujo.getPixel(x, y);
      const int px = esquina.x + int(x), py = esquina.y + int(y);
      if (c.a < 255 || px < 0 || py < 0 || px >= int(ANCHO) || py >= int(ALTO)) continue;
      ++vistos;
      iguales += distancia(en(pantalla, px, py), c) < 40;
    }
  return vistos == 0 ? 0.f : float(iguales) / float(vistos);
}
// The top-left corner of a picture drawn with its middle at centro.
inline sf::Vector2i esquina_centrada(const sf::Image& dibujo, sf::Vector2f centro) {
  return {int(centro.x - float(dibujo.getSize().x) / 2.f), int(centro.y - float(dibujo.getSize().y) / 2.f)};
}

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
  // Control held, the key pressed and let go, Control let go.
  void con_control(const char* tecla) {
    juego->tecla("Control_L", true);
    juego->tecla(tecla, true);
    juego->tecla(tecla, false);
    juego->tecla("Control_L", false);
  }
  // Clicks now and then until the condition holds: a message takes no click before its time.
  sf::Image clic_hasta(const std::string& nombre, sf::Vector2i p, const std::function<bool(const sf::Image&)>& hecho) {
    int i = 0;
    return espera(nombre, [&](const sf::Image& img) {
      if (hecho(img)) return true;
      if (++i % 6 == 0) clic(p);
      return false;
    });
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
inline constexpr int PASO_HUECO = 19;                  // from one slot to the next
inline constexpr int LADO_ICONO = 16;  // an item's picture in the bar: the first of its two frames
// The middle of the bar's slot k, where a press takes its item.
inline sf::Vector2i hueco(int k) { return {HUECO_0.x + PASO_HUECO * k, HUECO_0.y}; }

// How much of an item's picture (its first frame) shows with its top-left corner at that
// picture pixel: the share of its opaque pixels found there, at the best of a few pixels' shift.
inline float icono_en(const sf::Image& img, const sf::Image& icono, sf::Vector2i esquina) {
  const auto dentro = [](int x, int y) { return x >= 0 && y >= 0 && x < int(ANCHO) && y < int(ALTO); };
  float mejor = 0.f;
  for (int dy = -2; dy <= 2; ++dy)
    for (int dx = -2; dx <= 2; ++dx) {
      int opacos = 0, iguales = 0;
      for (int y = 0; y < LADO_ICONO; ++y)
        for (int x = 0; x < LADO_ICONO; ++x) {
          const sf::Color c = icono.getPixel(unsigned(x), unsigned(y));
          if (c.a != 255) continue;
          ++opacos;
          const sf::Vector2i p(esquina.x + dx + x, esquina.y + dy + y);
          iguales += dentro(p.x, p.y) && distancia(en(img, p.x, p.y), c) <= 24;
        }
      if (opacos > 0) mejor = std::max(mejor, float(iguales) / float(opacos));
    }
  return mejor;
}
// The same in the bar's slot k.
inline float icono_en_hueco(const sf::Image& img, const sf::Image& icono, int k) {
  return icono_en(img, icono, hueco(k) - sf::Vector2i(7, 7));
}
// An empty slot is one flat colour.
inline bool hueco_vacio(const sf::Image& img, int k) {
  const sf::Vector2i c = hueco(k);
  const sf::Color fondo = en(img, c.x, c.y);
  return cuenta_en(img, {c.x - 6, c.y - 6, 12, 12}, [&](const sf::Color& p) { return distancia(p, fondo) > 12; }) == 0;
}
// Outside, the camera keeps einstein in the middle: picture x = world x - (his x - 160), and
// picture y = world y - 1000. A point of the front door's upper part, above his head when he
// stands before it, and one in its middle.
inline sf::Vector2i en_la_imagen(sf::Vector2f mundo, float x_einstein) {
  return {int(mundo.x - (x_einstein - 160.f)), int(mundo.y - 1000.f)};
}
inline const sf::Vector2f PUERTA_ARRIBA{318.f, 1068.f}, PUERTA_MEDIO{323.f, 1096.f};
// Around where the key lies under the stone, (75, 1152), at the exterior's left edge.
inline const sf::IntRect BAJO_LA_PIEDRA(72, 150, 14, 12);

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
  void mueve(sf::Vector2i p) { juego->mueve_raton(ventana, p.x * ESCALA + 1, p.y * ESCALA + 1); }
  // The item of the bar's slot k pressed, carried out of the bar and released at p; each step
  // waits until the game has drawn it there, however slow its frames.
  void arrastra_del_hueco(int k, sf::Vector2i p) {
    toma_del_hueco(k);
    lleva_a(p);
    juego->boton(false);
  }
  // The item of the bar's slot k pressed and carried out of the bar, still held.
  void toma_del_hueco(int k) {
    mueve(hueco(k));
    const sf::Image en_la_barra = juego->captura(ventana);
    juego->boton(true);
    const sf::Vector2i fuera(hueco(k).x + 40, hueco(k).y - 40);
    const sf::Image tomado = espera("tomado", cambia_cerca(hueco(k), en_la_barra));
    mueve(fuera);
    espera("arrastrado", cambia_cerca(fuera, tomado));
  }
  // The item held carried to p, once the game has drawn it there.
  void lleva_a(sf::Vector2i p) {
    const sf::Image antes = juego->captura(ventana);
    mueve(p);
    espera("sobre_el_destino", cambia_cerca(p, antes));
  }
  // Whether the screen near q has changed since antes: what the pointer carries drawn there.
  static std::function<bool(const sf::Image&)> cambia_cerca(sf::Vector2i q, const sf::Image& antes) {
    return [q, antes](const sf::Image& img) {
      for (int y = std::max(0, q.y - 6); y < std::min(int(ALTO), q.y + 10); ++y)
        for (int x = std::max(0, q.x - 6); x < std::min(int(ANCHO), q.x + 10); ++x)
          if (distancia(en(img, x, y), en(antes, x, y)) > 60) return true;
      return false;
    };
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
  // Outside, with the camera against the exterior's left edge (picture = world - (0, 1000)):
  // the stone pushed aside, the key's gold shows where it lay. It shows while he still
  // straightens up from the push, and a click then would be lost to the gesture: until he and
  // the stone have stood still for a while.
  sf::Image espera_la_llave_destapada() {
    return espera_quieta_la_zona("piedra_apartada", {0, 100, 200, 76}, 4,
                                 [&](const sf::Image& img) { return !oro_en(img, BAJO_LA_PIEDRA).empty(); });
  }
  // A click on an item lying there (a picture pixel): its comment fills the screen until a
  // click, then the question whether to take it, answered yes; he bends for it and it ends
  // in the bar's slot k. The screenshot with it there. The comment is seen by what changes in
  // zona: the whole scene, which the dimming changes, or where the comment stands.
  sf::Image coge(const std::string& nombre, sf::Vector2i punto, const std::string& icono, int k,
                 const sf::IntRect& zona = ESCENA_SIN_BARRA) {
    const sf::Image antes = juego->captura(ventana);
    // The gesture may still run with nothing left to see (disguised, he does not bend): a
    // click now and then until the comment is up.
    const int todo = zona.width * zona.height;
    const auto con_comentario = [&](const sf::Image& img) { return cambios_en(antes, img, zona) * 2 > todo; };
    clic_hasta(nombre + "_comentario_llega", punto, con_comentario);
    const sf::Image comentario = espera_quieto(nombre + "_comentario", con_comentario);
    juego->clic(ventana, 160 * ESCALA, 100 * ESCALA);
    // The question over the dimmed scene: the yes button is the left one under the message,
    // laid out from the sizes of the pictures the game was packed with.
    const sf::Vector2i si = boton_si("msj_comentario_confirmar_recogida");
    espera_quieto(nombre + "_pregunta", [&](const sf::Image& img) { return !iguales(img, comentario); });
    mueve(si);
    clic(si);
    const sf::Image dibujo = del_paquete(icono);
    const sf::Image mochila = espera_quieto(nombre + "_en_la_mochila", [&](const sf::Image& img) {
      return icono_en_hueco(img, dibujo, k) > 0.9f;
    });
    EXPECT_GT(icono_en_hueco(mochila, dibujo, k), 0.9f) << icono << " should be in slot " << k;
    return mochila;
  }
  // The key uncovered under the stone, taken into the bar's first slot.
  sf::Image coge_la_llave(const sf::Image& destapada) {
    const auto oro = oro_en(destapada, BAJO_LA_PIEDRA);
    EXPECT_FALSE(oro.empty()) << "the key should show once the stone is pushed aside";
    if (oro.empty()) return destapada;
    const sf::Image mochila = coge("llave", oro[oro.size() / 2], "llave", 0);
    EXPECT_TRUE(oro_en(mochila, BAJO_LA_PIEDRA).empty()) << "and no longer on the ground";
    return mochila;
  }
  // The three out: the boarding call with its zoom, the UFO taking them away, the two closing
  // messages, each until a click, and the end-of-game menu's quit; the game ends well.
  // con_einstein tells einstein outside, as he is dressed.
  void mira_el_final(const std::function<bool(const sf::Image&)>& con_einstein) {
    // Once the curtain has opened on him, the camera rests a few seconds before it zooms.
    const sf::Image fuera = espera_quieta_la_zona("einstein_fuera", ESCENA_SIN_BARRA, 5, con_einstein);
    ASSERT_TRUE(con_einstein(fuera)) << "the control goes back to einstein, outside";

    // The celebration: the camera zooms to the stop, so most of the picture changes, and back.
    const sf::IntRect juego_visto = ESCENA_SIN_BARRA;
    const int todo = juego_visto.width * juego_visto.height;
    const sf::Image zoom = espera("celebracion_zoom", [&](const sf::Image& img) {
      return cambios_en(fuera, img, juego_visto) * 2 > todo;
    });
    EXPECT_GT(cambios_en(fuera, zoom, juego_visto) * 2, todo) << "the camera closes in on the stop";
    const sf::Image sin_zoom = espera("celebracion_sin_zoom", [&](const sf::Image& img) {
      return cambios_en(fuera, img, juego_visto) * 10 < todo;
    });
    EXPECT_LT(cambios_en(fuera, sin_zoom, juego_visto) * 10, todo) << "and back";

    // The walk to the stop, the UFO over it, the beam: the three are gone.
    int n = 0;
    const sf::Image vacia = espera("se_los_lleva", [&](const sf::Image& img) {
      if (++n % 10 == 0) img.saveToFile((carpeta / ("ovni_" + std::to_string(n / 10) + ".png")).string());
      return !con_einstein(img);
    });
    EXPECT_FALSE(con_einstein(vacia)) << "einstein has gone with the UFO";

    // The end-of-mission report and the epilogue, each until a click.
    const sf::Image m91 = del_paquete("informe_fin_mision"), m92 = del_paquete("final_vida_cotidiana");
    const auto muestra_91 = [&](const sf::Image& img) { return muestra(img, m91, esquina_centrada(m91, {160, 100})) > 0.7f; };
    const auto muestra_92 = [&](const sf::Image& img) { return muestra(img, m92, {0, 0}) > 0.7f; };
    EXPECT_TRUE(muestra_91(espera("mensaje_91", muestra_91))) << "message 91";
    EXPECT_TRUE(muestra_92(clic_hasta("mensaje_92", {160, 100}, muestra_92))) << "message 92";

    // The end-of-game menu, under its caption of the total time: quit.
    const sf::Image total = del_paquete("msj_tiempo_total");
    const auto hay_menu = [&](const sf::Image& img) {
      return muestra(img, total, esquina_centrada(total, {160, 75.5f})) > 0.7f;
    };
    EXPECT_TRUE(hay_menu(clic_hasta("menu_fin", {160, 100}, hay_menu))) << "the end-of-game menu";
    clic({160, 122});
    cierra_y_espera();
  }
  // The question whether to continue is the first thing the game draws.
  static bool algo_dibujado(const sf::Image& img) {
    for (int y = 0; y < int(ALTO); y += 4)
      for (int x = 0; x < int(ANCHO); x += 4)
        if (en(img, x, y) != sf::Color::Black) return true;
    return false;
  }
};
