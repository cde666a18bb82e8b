// genera_recursos DIR_PAQUETE RUTA_ICONO: draws the game's pictures and writes its shaders and
// initial state under DIR_PAQUETE (the tree the pack tool packs), and the window icon.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <future>
#include <iostream>
#include <string>
#include <vector>

#include "herramientas/genera/familias.hpp"

namespace fs = std::filesystem;
using namespace genera;

namespace {

using lista_familia = std::vector<recurso> (*)();

constexpr lista_familia FAMILIAS[] = {recursos_shaders, recursos_raton, recursos_mundo, recursos_partidas};

std::vector<recurso> todos_los_recursos() {
  std::vector<recurso> todos;
  for (const lista_familia familia : FAMILIAS)
    for (recurso& r : familia()) todos.push_back(std::move(r));
  return todos;
}

struct tarea {
  fs::path destino;
  std::function<void(const fs::path&)> escribe;
};

// The files are independent, so each is made on its own thread; the big world pictures
// set the pace. Returns the bytes written.
std::uintmax_t escribe_todo(const fs::path& paquete, const fs::path& icono, std::size_t& archivos) {
  std::vector<tarea> tareas;
  for (recurso& r : todos_los_recursos()) tareas.push_back({paquete / r.ruta, std::move(r.escribe)});
  tareas.push_back({icono, [](const fs::path& destino) { guarda_png(dibuja_icono(), destino); }});

  std::vector<std::future<void>> trabajos;
  for (const tarea& t : tareas) trabajos.push_back(std::async(std::launch::async, t.escribe, t.destino));
  for (auto& t : trabajos) t.get();  // rethrows the first failure

  std::uintmax_t bytes = 0;
  for (const tarea& t : tareas) {
    std::error_code error;
    const auto largo = fs::file_size(t.destino, error);
    if (error) throw fallo("No se pudo comprobar " + t.destino.string());
    bytes += largo;
  }
  archivos = tareas.size();
  return bytes;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "Uso: genera_recursos DIR_PAQUETE RUTA_ICONO\n";
    return 1;
  }
  try {
    std::size_t archivos = 0;
    const std::uintmax_t bytes = escribe_todo(argv[1], argv[2], archivos);
    std::cout << "Recursos generados: " << archivos << " archivos, " << bytes << " bytes\n";
    return 0;
  } catch (const std::exception& e) {
    std::cerr << "genera_recursos: " << e.what() << '\n';
    return 1;
  }
}
