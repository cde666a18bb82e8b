// Times the built game's whole start-up with a saved game found and continued: the window
// and its context, the pack, every picture and sound decoded, the two notices, the question
// whether to continue answered yes, the save loaded, up to the first frame of play. Against
// the floor for the same work, a program of its own (suelo_inicio_partida) that opens a
// window of the same size, opens and decrypts the pack, decodes every picture and sound file
// of it and draws one frame. Both run as child processes, watched and driven through X as a
// player would drive them (a key for each notice, a click on yes), side by side in one run.
// Needs a screen and a sound device: run it under tests/con_xvfb.sh.
#include <SFML/Graphics/Image.hpp>
#include <array>
#include <cstddef>
#include <iterator>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "bench/medida.hpp"
#include "tests/carpeta_temporal.hpp"
#include "tests/partidas_de_prueba.hpp"
#include "tests/ventana/e2e_comun.hpp"

namespace {

constexpr int VUELTAS = 5;
constexpr double OBJETIVO = 1.3;
constexpr auto ENTRE_CAPTURAS = std::chrono::milliseconds(5);
constexpr const char* PREGUNTA = "msj_continuar_partida";

// The start, with einstein moved near the front door: the camera keeps him in the middle of
// the picture, far from where a new game stands him.
const std::string PARTIDA = cambia(PARTIDA_INICIAL, "einstein", 1, "360 1160");

using condicion = std::function<bool(const sf::Image&)>;
using reloj = std::chrono::steady_clock;

double desde(reloj::time_point inicio) {
  return std::chrono::duration<double, std::milli>(reloj::now() - inicio).count();
}

// Screenshots until the condition holds; the last one. Fails when the watchdog runs out.
sf::Image espera(juego_en_marcha& p, Window w, const char* que, const condicion& hecho) {
  for (int i = 0; i < INTENTOS * 10; ++i) {
    sf::Image img = p.captura(w);
    if (hecho(img)) return img;
    std::this_thread::sleep_for(ENTRE_CAPTURAS);
  }
  throw std::runtime_error(std::string("no llegó: ") + que + "\n" + p.errores());
}

// Two screenshots in a row the same, and the condition holds.
sf::Image espera_quieto(juego_en_marcha& p, Window w, const char* que, const condicion& hecho) {
  std::optional<sf::Image> antes;
  return espera(p, w, que, [&](const sf::Image& img) {
    const bool quieto = antes && iguales(*antes, img);
    antes = img;
    return quieto && hecho(img);
  });
}

Window espera_ventana(juego_en_marcha& p, const char* titulo) {
  const Window w = p.espera_ventana(titulo, ANCHO * ESCALA, ALTO * ESCALA);
  if (w == 0) throw std::runtime_error(std::string("sin ventana: ") + titulo + "\n" + p.errores());
  return w;
}

bool algo_dibujado(const sf::Image& img) {
  for (int y = 0; y < int(ALTO); y += 4)
    for (int x = 0; x < int(ANCHO); x += 4)
      if (en(img, x, y) != sf::Color::Black) return true;
  return false;
}

// Once the notice painted in that view is up, a key; back when it has gone. When it was seen.
double pasa_aviso(juego_en_marcha& p, Window w, const char* que, sf::Vector2i vista, reloj::time_point inicio) {
  espera(p, w, que, [&](const sf::Image& img) { return muestra_vista(img, vista); });
  const double visto = desde(inicio);
  p.tecla("space", true);
  p.tecla("space", false);
  espera(p, w, que, [&](const sf::Image& img) { return !muestra_vista(img, vista); });
  return visto;
}

// More than half of the zone's picture pixels differ clearly from the question's screenshot.
bool cambiada(const sf::Image& img, const sf::Image& pregunta, const sf::IntRect& zona) {
  int cambiados = 0;
  for (int y = zona.top; y < zona.top + zona.height; ++y)
    for (int x = zona.left; x < zona.left + zona.width; ++x)
      cambiados += distancia(en(img, x, y), en(pregunta, x, y)) > 60;
  return cambiados * 2 > zona.width * zona.height;
}

// The moments of the game's start-up the watcher sees, in milliseconds from its launch.
constexpr const char* ETAPAS[] = {"ventana", "primer aviso", "segundo aviso", "pregunta", "primer fotograma de juego"};
constexpr std::size_t N_ETAPAS = std::size(ETAPAS);
using etapas = std::array<double, N_ETAPAS>;

// The game started on a fresh save in a data folder of its own, driven until the first frame
// of play, which is also returned in primer_fotograma.
etapas partida(sf::Image& primer_fotograma) {
  const carpeta_temporal carpeta;
  carpeta.escribe("datos/brol587/partida.save", PARTIDA);
  const sf::Vector2i si = boton_si(PREGUNTA);
  const sf::IntRect caja = caja_pregunta(PREGUNTA);
  etapas t{};

  const auto inicio = reloj::now();
  juego_en_marcha juego(RUTA_JUEGO, carpeta.ruta(), {"XDG_DATA_HOME=" + (carpeta.ruta() / "datos").string()});
  const Window w = espera_ventana(juego, "brol587");
  t[0] = desde(inicio);
  // The pointer waits over yes, so that the question comes up with it lit already.
  juego.mueve_raton(w, si.x * ESCALA + 1, si.y * ESCALA + 1);
  t[1] = pasa_aviso(juego, w, "aviso_advertencia", VISTA_ADVERTENCIA, inicio);
  t[2] = pasa_aviso(juego, w, "aviso_critica", VISTA_CRITICA, inicio);
  const sf::Image pregunta = espera_quieto(juego, w, "pregunta_continuar", algo_dibujado);
  t[3] = desde(inicio);
  // Tapped, as a touchpad sends it: a click would hold the button down for the driver's own
  // 50 ms, counted against the game.
  juego.toque(w, si.x * ESCALA + 1, si.y * ESCALA + 1);
  // The question's box changed: the first frame drawn after it.
  primer_fotograma = espera(juego, w, "primer_fotograma",
                            [&](const sf::Image& img) { return cambiada(img, pregunta, caja); });
  t[4] = desde(inicio);
  return t;
}

double suelo() {
  const carpeta_temporal carpeta;
  const auto inicio = reloj::now();
  juego_en_marcha programa(RUTA_SUELO, carpeta.ruta());
  const Window w = espera_ventana(programa, "suelo");
  espera(programa, w, "fotograma_del_suelo", algo_dibujado);
  return desde(inicio);
}

// What one screenshot of the window costs the watcher: each wait ends up to one late.
double una_captura() {
  const carpeta_temporal carpeta;
  juego_en_marcha programa(RUTA_SUELO, carpeta.ruta());
  const Window w = espera_ventana(programa, "suelo");
  espera(programa, w, "fotograma_del_suelo", algo_dibujado);
  std::vector<double> tiempos;
  for (int i = 0; i < 9; ++i) tiempos.push_back(milisegundos([&] { programa.captura(w); }));
  return mediana(tiempos);
}

// The saved game continued: einstein stands in the middle of the picture, not where a new game starts.
void comprueba_cargada(const sf::Image& img) {
  const std::filesystem::path carpeta = std::filesystem::path(DIR_ARTEFACTOS) / "bench_inicio_partida";
  std::filesystem::create_directories(carpeta);
  img.saveToFile((carpeta / "primer_fotograma.png").string());
  const auto einstein = busca_einstein(img);
  if (!einstein || std::abs(centro_x(*einstein) - 160.f) > 4.f)
    throw std::runtime_error("el primer fotograma no es la partida guardada: " + (carpeta / "primer_fotograma.png").string());
}

}  // namespace

int main() {
  try {
    // Warms the page cache and the drivers; checks on the way that the save was continued.
    sf::Image primer_fotograma;
    partida(primer_fotograma);
    comprueba_cargada(primer_fotograma);
    suelo();

    // Interleaved, each side first in turn, so that a slow patch of the machine hits both alike.
    std::array<std::vector<double>, N_ETAPAS> t_juego;
    std::vector<double> t_suelo;
    for (int i = 0; i < VUELTAS; ++i) {
      if (i % 2 == 1) t_suelo.push_back(suelo());
      const etapas t = partida(primer_fotograma);
      for (std::size_t e = 0; e < N_ETAPAS; ++e) t_juego[e].push_back(t[e]);
      if (i % 2 == 0) t_suelo.push_back(suelo());
    }
    const double juego = mediana(t_juego.back()), base = mediana(t_suelo);
    std::printf("inicio con una partida guardada y «sí» hasta el primer fotograma de juego; mediana de %d vueltas\n",
                VUELTAS);
    std::printf("(una captura de la ventana cuesta %.1f ms: el juego pasa por cinco esperas, el suelo por una)\n",
                una_captura());
    for (std::size_t e = 0; e + 1 < N_ETAPAS; ++e)
      std::printf("  el juego muestra: %-24s %9.1f ms\n", ETAPAS[e], mediana(t_juego[e]));
    std::printf("juego (avisos, pregunta, partida cargada)                 %9.1f ms\n", juego);
    std::printf("suelo (ventana, paquete, decodificar todo, un fotograma)  %9.1f ms\n", base);
    std::printf("razón %.3f (objetivo <= %.2f)\n", juego / base, OBJETIVO);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "bench_inicio_partida: %s\n", e.what());
    return 1;
  }
  return 0;
}
