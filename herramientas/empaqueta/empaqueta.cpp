// empaqueta DIR_ENTRADA SALIDA.pak: packs every regular file under the folder into the
// game's encrypted resource pack, names relative to the folder, in sorted order.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <stdexcept>

#include "herramientas/empaqueta/paquete.hpp"
#include "motor/recursos.hpp"

namespace fs = std::filesystem;

namespace {

// The exception ends in main's last handler, which prints the message and returns 1.
[[noreturn]] void falla(const std::string& mensaje) { throw std::runtime_error(mensaje); }

std::vector<std::uint8_t> lee_archivo(const fs::path& ruta) {
  std::error_code error;
  const auto largo = fs::file_size(ruta, error);
  std::ifstream archivo(ruta, std::ios::binary);
  // On failure file_size returns the largest value of its type, so the buffer must not be sized
  // from it.
  std::vector<std::uint8_t> bytes(error ? 0 : largo);
  // A file that shrank after it was measured fails here, because read could not fill the buffer;
  // an empty file passes with zero bytes.
  if (error || !archivo.read(reinterpret_cast<char*>(bytes.data()),
                             static_cast<std::streamsize>(bytes.size())))
    falla("No se puede leer " + ruta.string());
  return bytes;
}

std::vector<paquete::entrada> reune(const fs::path& carpeta) {
  if (!fs::is_directory(carpeta)) falla("No existe la carpeta de entrada " + carpeta.string());
  std::vector<paquete::entrada> entradas;
  for (const auto& elemento : fs::recursive_directory_iterator(carpeta)) {
    // Folders get no entry of their own, so an empty one leaves no trace in the pack.
    if (!elemento.is_regular_file()) continue;
    // generic_string puts '/' between folders on every platform, which the splitting of long names
    // in the TAR header depends on.
    entradas.push_back({elemento.path().lexically_relative(carpeta).generic_string(),
                        lee_archivo(elemento.path())});
  }
  if (entradas.empty()) falla("La carpeta de entrada no tiene archivos: " + carpeta.string());
  // The directory's own order varies between machines; the pack must not.
  std::sort(entradas.begin(), entradas.end(),
            [](const auto& a, const auto& b) { return a.nombre < b.nombre; });
  return entradas;
}

// Written beside the destination and renamed over it, so a pack is never left half written.
void escribe(const fs::path& destino, const std::vector<std::uint8_t>& bytes) {
  if (destino.has_parent_path()) fs::create_directories(destino.parent_path());
  fs::path temporal = destino;
  // += extends the file name itself: juego.pak becomes juego.pak.tmp in the same folder, which
  // keeps the rename within one file system.
  temporal += ".tmp";
  std::error_code error;
  {
    std::ofstream archivo(temporal, std::ios::binary | std::ios::trunc);
    archivo.write(reinterpret_cast<const char*>(bytes.data()),
                  static_cast<std::streamsize>(bytes.size()));
    // Closing flushes the buffer, so a full disk may only show here; that is why the stream is
    // tested afterwards.
    archivo.close();
    if (!archivo) error = std::make_error_code(std::errc::io_error);
  }
  if (!error) fs::rename(temporal, destino, error);
  if (error) {
    // This overload does not throw, so a failed removal cannot replace the message below.
    fs::remove(temporal, error);
    falla("No se puede escribir " + destino.string());
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "Uso: empaqueta DIR_ENTRADA SALIDA.pak\n";
    return 1;
  }
  const fs::path carpeta = argv[1];
  const fs::path destino = argv[2];
  try {
    const auto entradas = reune(carpeta);
    // The variable can share the namespace's name because lookup before :: ignores variables.
    // Everything is read and sealed in memory before the destination is touched.
    const auto paquete = paquete::sella(paquete::archivo_tar(entradas), CLAVE_RECURSOS);
    escribe(destino, paquete);
    std::cout << destino.filename().string() << ": " << entradas.size() << " entradas, "
              << paquete.size() << " bytes\n";
  } catch (const fs::filesystem_error& e) {
    // This handler must come before the one for std::exception, its base class, or the path would
    // not be reported.
    std::cerr << "empaqueta: fallo del sistema de archivos en " << e.path1().string() << ": "
              << e.code().message() << '\n';
    return 1;
  } catch (const std::exception& e) {
    std::cerr << "empaqueta: " << e.what() << '\n';
    return 1;
  }
  return 0;
}
