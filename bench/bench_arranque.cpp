// Times start-up's assets (opening the pack, texturas::cargo and audio::cargo) against the
// floor for the same work: opening the pack, decoding every picture the catalogue reads and
// every sound file to its samples with the same decoders, with no texture, buffer, mask or
// rebuilt sheet. Textures and sounds need OpenGL and a sound device: run it under
// tests/con_xvfb.sh, which gives the null one.
#include <SFML/Window/Context.hpp>
#include <cstdio>
#include <filesystem>
#include <vector>

#include "bench/decodifica.hpp"
#include "bench/medida.hpp"
#include "motor/audio.hpp"
#include "motor/recursos.hpp"
#include "motor/texturas.hpp"

namespace {

constexpr int VUELTAS = 7;
constexpr double OBJETIVO = 1.3;

decodificado suelo(const std::vector<texturas::catalogo::imagen_requerida>& imagenes) {
  return abre_y_decodifica(RUTA_PAQUETE, imagenes);
}

void arranque() {
  recursos::abre(RUTA_PAQUETE);
  texturas::cargo();
  audio::cargo();
}

}  // namespace

int main() {
  try {
    const sf::Context contexto;  // made before timing: the first texture would make it
    const auto imagenes = texturas::catalogo::imagenes_requeridas();
    // Warms the page cache, the drivers and the registries before anything is timed.
    arranque();
    recursos::libera();
    const decodificado d = suelo(imagenes);
    recursos::libera();

    // Interleaved, so that a slow patch of the machine hits both alike.
    std::vector<double> t_juego, t_suelo;
    for (int i = 0; i < VUELTAS; ++i) {
      t_juego.push_back(milisegundos(arranque));
      recursos::libera();
      t_suelo.push_back(milisegundos([&] { suelo(imagenes); }));
      recursos::libera();
    }
    const double juego = mediana(t_juego), base = mediana(t_suelo);
    std::printf("paquete %s: %ju bytes; %zu imágenes (%zu bytes de píxeles), %zu sonidos (%zu muestras) y la "
                "música; mediana de %d vueltas\n",
                RUTA_PAQUETE, std::uintmax_t(std::filesystem::file_size(RUTA_PAQUETE)), d.imagenes, d.bytes_imagenes,
                d.sonidos, d.muestras, VUELTAS);
    std::printf("abre + texturas::cargo + audio::cargo  %9.3f ms\n", juego);
    std::printf("suelo (abre + decodificar todo)        %9.3f ms\n", base);
    std::printf("razón %.3f (objetivo <= %.2f)\n", juego / base, OBJETIVO);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "bench_arranque: %s\n", e.what());
    return 1;
  }
  return 0;
}
