// Times start-up's textures (opening the pack, then texturas::cargo) against the floor for
// the same pictures: opening the pack and decoding every picture the catalogue reads with
// the same decoder, with no texture, mask or rebuilt sheet. Texture uploads need OpenGL, so
// run it under tests/con_xvfb.sh.
#include <SFML/Graphics/Image.hpp>
#include <SFML/Window/Context.hpp>
#include <cstdio>
#include <filesystem>
#include <stdexcept>
#include <vector>

#include "bench/medida.hpp"
#include "motor/recursos.hpp"
#include "motor/texturas.hpp"

namespace {

constexpr int VUELTAS = 7;
constexpr double OBJETIVO = 1.3;

// Decodes each picture once and returns the bytes of pixels decoded. A picture missing from
// the pack is skipped, as the game goes on without it.
std::size_t decodifica_todo(const std::vector<texturas::catalogo::imagen_requerida>& imagenes) {
  std::size_t bytes = 0;
  for (const auto& i : imagenes) {
    std::span<const std::uint8_t> datos;
    try {
      datos = recursos::lee("texturas/" + i.nombre);
    } catch (const std::runtime_error&) {
      continue;
    }
    sf::Image imagen;
    if (!imagen.loadFromMemory(datos.data(), datos.size()))
      throw std::runtime_error("No se decodifica " + i.nombre);
    bytes += std::size_t(4) * imagen.getSize().x * imagen.getSize().y;
  }
  return bytes;
}

}  // namespace

int main() {
  try {
    const sf::Context contexto;  // made before timing: the first texture would make it
    const auto imagenes = texturas::catalogo::imagenes_requeridas();
    // Warms the page cache, the driver and the registry before anything is timed.
    recursos::abre(RUTA_PAQUETE);
    texturas::cargo();
    const std::size_t pixeles = decodifica_todo(imagenes);
    recursos::libera();

    // Interleaved, so that a slow patch of the machine hits both alike.
    std::vector<double> t_juego, t_suelo;
    for (int i = 0; i < VUELTAS; ++i) {
      t_juego.push_back(milisegundos([] {
        recursos::abre(RUTA_PAQUETE);
        texturas::cargo();
      }));
      recursos::libera();
      t_suelo.push_back(milisegundos([&] {
        recursos::abre(RUTA_PAQUETE);
        decodifica_todo(imagenes);
      }));
      recursos::libera();
    }
    const double juego = mediana(t_juego), suelo = mediana(t_suelo);
    std::printf("paquete %s: %ju bytes, %zu imágenes, %zu bytes de píxeles; mediana de %d vueltas\n",
                RUTA_PAQUETE, std::uintmax_t(std::filesystem::file_size(RUTA_PAQUETE)), imagenes.size(),
                pixeles, VUELTAS);
    std::printf("abre + texturas::cargo          %9.3f ms\n", juego);
    std::printf("suelo (abre + decodificar todo) %9.3f ms\n", suelo);
    std::printf("razón %.3f (objetivo <= %.2f)\n", juego / suelo, OBJETIVO);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "bench_texturas: %s\n", e.what());
    return 1;
  }
  return 0;
}
