// A folder of its own under the system's temporary folder, removed with everything in it.
#pragma once

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

class carpeta_temporal {
 public:
  carpeta_temporal()
      : ruta_(std::filesystem::temp_directory_path() /
              ("brol587_prueba_" + std::to_string(getpid()) + "_" + std::to_string(cuenta_++))) {
    std::filesystem::create_directories(ruta_);
  }
  ~carpeta_temporal() {
    std::error_code error;
    std::filesystem::remove_all(ruta_, error);
  }
  carpeta_temporal(const carpeta_temporal&) = delete;
  carpeta_temporal& operator=(const carpeta_temporal&) = delete;

  const std::filesystem::path& ruta() const { return ruta_; }

  // Any contiguous run of bytes or characters: a string or a byte vector.
  template <class C>
  std::filesystem::path escribe(const std::filesystem::path& nombre, const C& contenido) const {
    const std::filesystem::path ruta = ruta_ / nombre;
    std::filesystem::create_directories(ruta.parent_path());
    std::ofstream(ruta, std::ios::binary)
        .write(reinterpret_cast<const char*>(std::data(contenido)),
               static_cast<std::streamsize>(std::size(contenido) * sizeof(*std::data(contenido))));
    return ruta;
  }

 private:
  static inline int cuenta_ = 0;
  std::filesystem::path ruta_;
};
