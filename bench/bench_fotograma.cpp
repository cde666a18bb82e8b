// The cost of one frame of each view of the whole world (every guard, creature, drop and
// piece of scenery built, as start-up leaves them) against an empty frame of the same window
// (clear and show), and the scene's frame with no object in it to tell the objects' share
// from the composition's, measured in turns in one run so that the machine's load falls on
// both. Each frame steps the world by a fixed time. Needs OpenGL and a sound device: run it
// under tests/con_xvfb.sh.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <iterator>
#include <map>
#include <vector>

#include "bench/medida.hpp"
#include "motor/aplicacion.hpp"
#include "motor/escena.hpp"
#include "motor/globales.hpp"
#include "motor/recursos.hpp"
#include "motor/shaders.hpp"
#include "motor/video.hpp"
#include "motor/vistas.hpp"

namespace {

constexpr double OBJETIVO = 2.0;
constexpr float PASO = 1.f / 60.f;  // the world's step per frame, whatever the frame costs
constexpr int PRIMER_CALENTAMIENTO = 120;  // first uses of every texture and shader
constexpr int CALENTAMIENTO = 10;
constexpr int MUESTRAS = 120;  // frames of each kind per view

void fotograma_vacio() {
  WINDOW.clear();
  WINDOW.display();
}

void fotograma_de_vista() {
  DELTA_TIME = PASO;
  ESCENA.run();
  ESCENA.dibuja();
}

// The same frame of the scene with nothing in it but the background: what the frame costs
// before any object, so that the objects' own share shows.
void fotograma_de_escena_vacia() {
  std::multimap<int, dibujable*> objetos;
  objetos.swap(ESCENA.capas);
  fotograma_de_vista();
  objetos.swap(ESCENA.capas);
}

// In the order of id_vista, which starts at 1.
constexpr const char* NOMBRES[] = {
    "cocina", "zona_oscura_1", "zona_oscura_2", "zona_oscura_3", "zona_oscura_4", "trastero",
    "sala_visitas", "sala_esqueletos", "tunel", "sala_resplandor", "comedor", "pozo", "exterior_ventana",
    "sala_observacion", "sala_tv", "sala_moscas", "celda_pistacho", "celda_melonia", "wc", "despacho_jefe",
    "taquillas", "hueco_escalera", "sala_tuberias", "sala_llave_agua", "exterior", "inicio", "advertencia",
    "critica"};
static_assert(std::size(NOMBRES) == std::size_t(id_vista::critica));

const char* nombre(id_vista v) { return NOMBRES[int(v) - 1]; }

struct resultado {
  id_vista vista;
  double vista_ms, vacio_ms, escena_vacia_ms;
  double razon() const { return vista_ms / vacio_ms; }
};

// The view made current with the camera on its centre, lit as the building has it (a dark
// room by the torch, its dearest frame); frames of it and empty frames in turns, the median
// of each.
resultado mide(id_vista v) {
  vistas::cambio_vista(v);
  vistas::centra_vista();
  ACTIVO_SHADER_LINTERNA = false;  // a lit view keeps what the last dark one left
  for (int i = 0; i < CALENTAMIENTO; ++i) {
    fotograma_de_vista();
    fotograma_vacio();
  }
  std::vector<double> de_vista, vacios, de_escena_vacia;
  for (int i = 0; i < MUESTRAS; ++i) {
    de_vista.push_back(milisegundos(fotograma_de_vista));
    vacios.push_back(milisegundos(fotograma_vacio));
    de_escena_vacia.push_back(milisegundos(fotograma_de_escena_vacia));
  }
  return {v, mediana(de_vista), mediana(vacios), mediana(de_escena_vacia)};
}

}  // namespace

int main() {
  try {
    recursos::abre(RUTA_PAQUETE);
    const aplicacion app;  // every asset loaded, every object built
    // Nothing may hold a frame back: no frame limit, no waiting for the screen.
    WINDOW.setFramerateLimit(0);
    WINDOW.setVerticalSyncEnabled(false);
    ESCENA.alumbra_con_linterna = [](id_vista) { return true; };

    for (int i = 0; i < PRIMER_CALENTAMIENTO; ++i) fotograma_de_vista();
    std::vector<resultado> resultados;
    for (const auto& [id, v] : vistas::map_vistas) resultados.push_back(mide(id));
    std::printf("%-18s %12s %9s %6s %16s\n", "vista", "fotograma ms", "vacío ms", "razón", "escena vacía ms");
    for (const resultado& r : resultados)
      std::printf("%-18s %12.3f %9.3f %6.2f %16.3f\n", nombre(r.vista), r.vista_ms, r.vacio_ms, r.razon(),
                  r.escena_vacia_ms);
    const auto peor = std::max_element(resultados.begin(), resultados.end(),
                                       [](const resultado& a, const resultado& b) { return a.razon() < b.razon(); });
    std::printf("la vista más cargada: %s, razón %.2f (objetivo <= %.2f)\n", nombre(peor->vista), peor->razon(),
                OBJETIVO);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "bench_fotograma: %s\n", e.what());
    return 1;
  }
  return 0;
}
