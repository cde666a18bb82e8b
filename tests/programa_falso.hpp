// A stand-in for the desktop's URL handler: a small script named like it, in a folder of the
// test's own that goes first on PATH, which writes down the arguments it was started with. So
// a test sees what the game would hand to the mail program, and none is started.
#pragma once

#include <sys/stat.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "tests/carpeta_temporal.hpp"

class programa_falso {
 public:
  explicit programa_falso(const std::string& nombre = "xdg-open") : path_antes(leer_path()) {
    // One argument a line, written aside and then renamed, so a reader never sees half of it.
    const std::string guion = "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > \"$0.tmp\" && "
                              "n=1; while [ -e \"$0.llamada$n\" ]; do n=$((n+1)); done; mv \"$0.tmp\" \"$0.llamada$n\"\n";
    const auto ruta = carpeta.escribe(nombre, guion);
    chmod(ruta.c_str(), 0755);
    base = ruta.string();
    setenv("PATH", (carpeta.ruta().string() + ":" + path_antes).c_str(), 1);
  }
  programa_falso(const programa_falso&) = delete;
  programa_falso& operator=(const programa_falso&) = delete;
  ~programa_falso() { setenv("PATH", path_antes.c_str(), 1); }

  // The arguments of the n-th start (from 1), once the script has written them down; none if
  // it did not come within a generous bound (the script is started, not waited for).
  std::optional<std::vector<std::string>> llamada(int n = 1) const {
    const std::filesystem::path ruta = base + ".llamada" + std::to_string(n);
    for (int i = 0; i < 1000 && !std::filesystem::exists(ruta); ++i)
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    if (!std::filesystem::exists(ruta)) return std::nullopt;
    std::vector<std::string> argumentos;
    std::ifstream f(ruta);
    for (std::string linea; std::getline(f, linea);) argumentos.push_back(linea);
    return argumentos;
  }
  // How many starts were written down so far.
  int llamadas() const {
    int n = 0;
    while (std::filesystem::exists(base + ".llamada" + std::to_string(n + 1))) ++n;
    return n;
  }
  const std::filesystem::path& ruta_carpeta() const { return carpeta.ruta(); }

 private:
  static std::string leer_path() {
    const char* p = std::getenv("PATH");
    return p != nullptr ? p : "/usr/bin:/bin";
  }
  std::string path_antes;
  carpeta_temporal carpeta;
  std::string base;
};
