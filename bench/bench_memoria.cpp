// The game's resident memory after start-up against the floor for the same pictures: a
// program that opens the same window and keeps every picture of the pack as a texture and
// nothing else. Each runs in a child process of its own, started side by side in one
// run; the figure is the resident size (VmRSS) once start-up is over. Needs OpenGL and a
// sound device: run it under tests/con_xvfb.sh.
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <SFML/Graphics/Texture.hpp>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "motor/aplicacion.hpp"
#include "motor/recursos.hpp"
#include "motor/video.hpp"

extern char** environ;

namespace {

constexpr double OBJETIVO = 1.2;
constexpr int VUELTAS = 3;

long residente_kb() {
  std::ifstream estado("/proc/self/status");
  for (std::string linea; std::getline(estado, linea);)
    if (linea.rfind("VmRSS:", 0) == 0) return std::stol(linea.substr(6));
  return -1;
}

void juego() {
  recursos::abre(RUTA_PAQUETE);
  const aplicacion app;  // every asset loaded, every object built, the pack freed
  std::printf("%ld\n", residente_kb());
}

void suelo() {
  recursos::abre(RUTA_PAQUETE);
  video::configuro();
  std::vector<std::unique_ptr<sf::Texture>> texturas;
  for (const std::string& nombre : recursos::nombres("texturas/")) {
    const auto datos = recursos::lee(nombre);
    auto t = std::make_unique<sf::Texture>();
    if (t->loadFromMemory(datos.data(), datos.size())) texturas.push_back(std::move(t));
  }
  recursos::libera();
  std::printf("%ld\n", residente_kb());
}

// Runs this program again in the given mode; the resident size it printed, in KiB.
long mide(const char* programa, const char* modo) {
  int tubo[2];
  if (pipe(tubo) != 0) throw std::runtime_error("pipe");
  posix_spawn_file_actions_t acciones;
  posix_spawn_file_actions_init(&acciones);
  posix_spawn_file_actions_adddup2(&acciones, tubo[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&acciones, tubo[0]);
  char* argv[] = {const_cast<char*>(programa), const_cast<char*>(modo), nullptr};
  pid_t hijo = 0;
  const int error = posix_spawn(&hijo, programa, &acciones, nullptr, argv, environ);
  posix_spawn_file_actions_destroy(&acciones);
  close(tubo[1]);
  if (error != 0) throw std::runtime_error("posix_spawn");
  std::string salida;
  char trozo[256];
  for (ssize_t n; (n = read(tubo[0], trozo, sizeof trozo)) > 0;) salida.append(trozo, std::size_t(n));
  close(tubo[0]);
  int estado = 0;
  waitpid(hijo, &estado, 0);
  if (!WIFEXITED(estado) || WEXITSTATUS(estado) != 0) throw std::runtime_error(std::string("falló ") + modo);
  // The last line is the figure; the library's own diagnostics may come before it.
  const auto fin = salida.find_last_not_of('\n');
  const auto inicio = salida.find_last_of('\n', fin);
  return std::stol(salida.substr(inicio == std::string::npos ? 0 : inicio + 1));
}

}  // namespace

int main(int argc, char** argv) {
  try {
    const std::string modo = argc > 1 ? argv[1] : "";
    if (modo == "juego") juego();
    if (modo == "suelo") suelo();
    if (!modo.empty()) return 0;

    long juego_kb = 0, suelo_kb = 0;
    for (int i = 0; i < VUELTAS; ++i) {  // the least of each: nothing but the start-up in it
      const long j = mide("/proc/self/exe", "juego"), s = mide("/proc/self/exe", "suelo");
      juego_kb = i == 0 ? j : std::min(juego_kb, j);
      suelo_kb = i == 0 ? s : std::min(suelo_kb, s);
    }
    std::printf("memoria residente tras el arranque, la menor de %d vueltas\n", VUELTAS);
    std::printf("juego                               %8ld KiB\n", juego_kb);
    std::printf("suelo (la ventana y cada textura)   %8ld KiB\n", suelo_kb);
    std::printf("razón %.3f (objetivo <= %.2f)\n", double(juego_kb) / double(suelo_kb), OBJETIVO);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "bench_memoria: %s\n", e.what());
    return 1;
  }
  return 0;
}
