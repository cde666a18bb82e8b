/*
 * Pairs each output path with a closure that makes the content and writes it. Calling imagen,
 * texto or sonido only stores the generator; the drawing, text or synthesis runs when escribe
 * receives its destination. Pictures and texts end in escribe_bytes, sounds in SFML's writer, and
 * both routes create the parent folder first and report failures as fallo.
 */
#include "herramientas/genera/comun/recurso.hpp"

#include <SFML/Audio/OutputSoundFile.hpp>
#include <SFML/Audio/SoundFileFactory.hpp>
#include <SFML/Audio/SoundFileWriter.hpp>

#include <fstream>
#include <utility>

#include "herramientas/genera/comun/png.hpp"

namespace fs = std::filesystem;

namespace genera {

namespace {

void prepara_carpeta(const fs::path& destino) {
  std::error_code error;
  // A bare file name has no parent and needs no folder. An existing folder is not an error, so
  // several files can share one.
  if (destino.has_parent_path()) fs::create_directories(destino.parent_path(), error);
  if (error) throw fallo("No se pudo crear la carpeta " + destino.parent_path().string());
}

void escribe_bytes(const std::string& bytes, const fs::path& destino) {
  prepara_carpeta(destino);
  std::ofstream archivo(destino, std::ios::binary | std::ios::trunc);
  archivo.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  // Closing flushes the buffered bytes, so the check comes after it; a failed open or write also
  // leaves the stream in a failed state.
  archivo.close();
  if (!archivo) throw fallo("No se pudo escribir " + destino.string());
}

}  // namespace

void comprueba_medida(const lienzo& dibujo, std::string_view nombre, int ancho, int alto) {
  const auto medida = [](int a, int b) { return std::to_string(a) + "x" + std::to_string(b); };
  if (dibujo.ancho() != ancho || dibujo.alto() != alto)
    throw fallo("La imagen " + std::string(nombre) + " mide " + medida(dibujo.ancho(), dibujo.alto()) +
                " y debe medir " + medida(ancho, alto));
}

void guarda_png(const lienzo& dibujo, const fs::path& destino) { escribe_bytes(png_de(dibujo.imagen()), destino); }

void guarda_sonido(const std::vector<std::int16_t>& muestras, unsigned tasa, const fs::path& destino) {
  prepara_carpeta(destino);
  // The writer finishes the file when it goes out of scope (its close() is not public).
  sf::OutputSoundFile archivo;
  // Opens with one channel, so each sample is one frame.
  if (!archivo.openFromFile(destino.string(), tasa, 1)) throw fallo("No se pudo escribir " + destino.string());
  archivo.write(muestras.data(), muestras.size());
}

recurso imagen(std::string ruta, std::function<lienzo()> dibuja) {
  return {std::move(ruta), [dibuja = std::move(dibuja)](const fs::path& destino) { guarda_png(dibuja(), destino); }};
}

recurso texto(std::string ruta, std::function<std::string()> redacta) {
  return {std::move(ruta),
          [redacta = std::move(redacta)](const fs::path& destino) { escribe_bytes(redacta(), destino); }};
}

recurso sonido(std::string ruta, unsigned tasa, std::function<std::vector<std::int16_t>()> sintetiza) {
  // SFML fills its table of sound formats on first use, without a lock: fill it here, on the
  // thread that lists the files, before the workers write and read sounds at once.
  static const bool formatos_listos = [] {
    // Only the side effect of asking for a writer matters, so the writer is deleted at once. The
    // static initialiser runs on the first call to sonido only.
    delete sf::SoundFileFactory::createWriterFromFilename("formatos.flac");
    return true;
  }();
  (void)formatos_listos;
  return {std::move(ruta), [tasa, sintetiza = std::move(sintetiza)](const fs::path& destino) {
            guarda_sonido(sintetiza(), tasa, destino);
          }};
}

}  // namespace genera
