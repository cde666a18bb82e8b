// Times start-up's assets (opening the pack, texturas::cargo and audio::cargo) against the
// floor for the same work: opening the pack, decoding every picture the catalogue reads and
// every sound file to its samples with the same decoders, with no texture, buffer, mask or
// rebuilt sheet. Textures and sounds need OpenGL and a sound device: run it under
// tests/con_xvfb.sh, which gives the null one.
#include <SFML/Audio/InputSoundFile.hpp>
#include <SFML/Graphics/Image.hpp>
#include <SFML/Window/Context.hpp>
#include <cstdio>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "bench/medida.hpp"
#include "motor/audio.hpp"
#include "motor/recursos.hpp"
#include "motor/texturas.hpp"

namespace {

constexpr int VUELTAS = 7;
constexpr double OBJETIVO = 1.3;

struct decodificado {
  std::size_t imagenes = 0, bytes_imagenes = 0, sonidos = 0, muestras = 0;
};

void decodifica_imagenes(const std::vector<texturas::catalogo::imagen_requerida>& imagenes, decodificado& d) {
  for (const auto& i : imagenes) {
    std::span<const std::uint8_t> datos;
    try {
      datos = recursos::lee("texturas/" + i.nombre);
    } catch (const std::runtime_error&) {
      continue;  // the game goes on without it too
    }
    sf::Image imagen;
    if (!imagen.loadFromMemory(datos.data(), datos.size())) throw std::runtime_error("No se decodifica " + i.nombre);
    ++d.imagenes;
    d.bytes_imagenes += std::size_t(4) * imagen.getSize().x * imagen.getSize().y;
  }
}

// Every file to its samples, the music too: the stream decodes all of it as it plays.
void decodifica_sonidos(decodificado& d) {
  std::vector<sf::Int16> muestras;
  for (const audio::entrada_sonido& e : audio::SONIDOS) {
    const std::string nombre = std::string(audio::CARPETA_SONIDOS) + std::string(e.nombre);
    const auto datos = recursos::lee(nombre);
    sf::InputSoundFile archivo;
    if (!archivo.openFromMemory(datos.data(), datos.size())) throw std::runtime_error("No se decodifica " + nombre);
    if (e.id == audio::id_sonido::musica) continue;  // opened, as the game opens it
    muestras.resize(static_cast<std::size_t>(archivo.getSampleCount()));
    d.muestras += static_cast<std::size_t>(archivo.read(muestras.data(), muestras.size()));
    ++d.sonidos;
  }
}

decodificado suelo(const std::vector<texturas::catalogo::imagen_requerida>& imagenes) {
  decodificado d;
  recursos::abre(RUTA_PAQUETE);
  decodifica_imagenes(imagenes, d);
  decodifica_sonidos(d);
  return d;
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
