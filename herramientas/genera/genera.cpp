// genera_recursos DIR_PAQUETE RUTA_ICONO: draws the game's pictures, makes its sounds and music and
// writes its shaders and initial state under DIR_PAQUETE (the tree the pack tool packs), and the
// window icon.
#include <algorithm>
#include <atomic>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <future>
#include <iostream>
#include <string>
#include <thread>
#include <vector>

#include "herramientas/genera/comun/comun.hpp"
#include "herramientas/genera/interfaz/interfaz.hpp"
#include "herramientas/genera/mensajes/mensajes.hpp"
#include "herramientas/genera/mundo/mundo.hpp"
#include "herramientas/genera/objetos/objetos.hpp"
#include "herramientas/genera/personajes/personajes.hpp"
#include "herramientas/genera/sonidos/sonidos.hpp"

namespace fs = std::filesystem;
using namespace genera;

namespace {

using lista_familia = std::vector<recurso> (*)();

// Every family of generated files, each from its folder's header, walked in this order.
// The world pictures and the sounds (the music the longest of them) go first: they set the pace.
constexpr lista_familia FAMILIAS[] = {recursos_shaders,  recursos_raton,    recursos_mundo,    recursos_sonidos,
                                      recursos_partidas, recursos_personajes, recursos_acciones, recursos_objetos,
                                      recursos_interfaz, recursos_mensajes};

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

// Writes every file; returns the bytes written.
std::uintmax_t escribe_todo(const fs::path& paquete, const fs::path& icono, std::size_t& archivos) {
  std::vector<tarea> tareas;
  for (recurso& r : todos_los_recursos()) tareas.push_back({paquete / r.ruta, std::move(r.escribe)});
  tareas.push_back({icono, [](const fs::path& destino) { guarda_png(dibuja_icono(), destino); }});

  // A few workers take the files in turn; the big world pictures set the pace.
  std::atomic<std::size_t> siguiente{0};
  const auto trabaja = [&] {
    for (std::size_t i; (i = siguiente++) < tareas.size();) tareas[i].escribe(tareas[i].destino);
  };
  const unsigned hilos = std::max(1u, std::min(std::thread::hardware_concurrency(), 16u));
  std::vector<std::future<void>> trabajos;
  for (unsigned h = 0; h < hilos; ++h) trabajos.push_back(std::async(std::launch::async, trabaja));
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
