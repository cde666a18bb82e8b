// One file the generator writes: its path inside the pack folder and how to make it.
#pragma once

#include <filesystem>
#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "herramientas/genera/comun/lienzo.hpp"

namespace genera {

struct recurso {
  std::string ruta;                                           // "texturas/raton.png"
  std::function<void(const std::filesystem::path&)> escribe;  // throws fallo when it cannot
};

// The generator's errors carry the one Spanish line that main prints.
struct fallo : std::runtime_error {
  using std::runtime_error::runtime_error;
};

recurso imagen(std::string ruta, std::function<lienzo()> dibuja);
recurso texto(std::string ruta, std::function<std::string()> redacta);
// A mono 16-bit sound at tasa samples per second; the name's ending picks the format (FLAC or
// OGG Vorbis). Written with SFML's file writer, which needs no audio device.
recurso sonido(std::string ruta, unsigned tasa, std::function<std::vector<std::int16_t>()> sintetiza);

// Fails the generator when a picture does not measure exactly ancho × alto: the game's loaders
// refuse a picture one pixel off.
void comprueba_medida(const lienzo& dibujo, std::string_view nombre, int ancho, int alto);

// Writes mono 16-bit samples as a sound file, creating the folders on the way.
void guarda_sonido(const std::vector<std::int16_t>& muestras, unsigned tasa, const std::filesystem::path& destino);

// Writes a picture as PNG, creating the folders on the way.
void guarda_png(const lienzo& dibujo, const std::filesystem::path& destino);

}  // namespace genera
