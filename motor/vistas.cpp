#include "motor/vistas.hpp"

#include "motor/audio.hpp"
#include "motor/video.hpp"

float LIMITE_MINIMO_X = 0.f;
float LIMITE_MAX_X = 0.f;
float LIMITE_MINIMO_Y = 0.f;
float LIMITE_MAX_Y = 0.f;

namespace vistas {

std::map<id_vista, vista> map_vistas;
id_vista actual = id_vista::exterior;

namespace {

struct fila_vista {
  id_vista id;
  float min_x, min_y, max_x, max_y;
};

constexpr fila_vista TABLA_VISTAS[] = {
    {id_vista::cocina, 0, 0, 320, 200},
    {id_vista::zona_oscura_1, 320, 0, 640, 200},
    {id_vista::zona_oscura_2, 640, 0, 960, 200},
    {id_vista::zona_oscura_3, 320, 200, 640, 400},
    {id_vista::zona_oscura_4, 640, 200, 960, 400},
    {id_vista::trastero, 0, 200, 320, 400},
    {id_vista::sala_visitas, 0, 400, 640, 600},
    {id_vista::sala_esqueletos, 640, 400, 960, 600},
    {id_vista::tunel, 0, 600, 960, 800},
    {id_vista::sala_resplandor, 0, 800, 320, 1000},
    {id_vista::comedor, 320, 800, 960, 1000},
    {id_vista::pozo, 960, 0, 1280, 1000},
    {id_vista::exterior_ventana, 1280, 0, 1600, 400},
    {id_vista::sala_observacion, 1280, 400, 1600, 600},
    {id_vista::sala_tv, 1600, 400, 1920, 600},
    {id_vista::sala_moscas, 1280, 600, 1600, 800},
    {id_vista::celda_pistacho, 1600, 600, 1920, 800},
    {id_vista::celda_melonia, 1280, 800, 1600, 1000},
    {id_vista::wc, 1280, 1000, 1600, 1200},
    {id_vista::despacho_jefe, 1600, 800, 1920, 1000},
    {id_vista::taquillas, 1600, 1000, 1920, 1200},
    {id_vista::hueco_escalera, 1920, 0, 2240, 1000},
    {id_vista::sala_tuberias, 640, 1000, 960, 1200},
    {id_vista::sala_llave_agua, 960, 1000, 1280, 1200},
    {id_vista::exterior, 0, 960, 640, 1200},
    {id_vista::inicio, 1600, 0, 1920, 200},
    {id_vista::advertencia, 1600, 200, 1920, 400},
    {id_vista::critica, 1920, 1000, 2240, 1200},
};

}  // namespace

void creo() {
  map_vistas.clear();
  for (const fila_vista& f : TABLA_VISTAS) map_vistas[f.id] = vista(f.min_x, f.min_y, f.max_x, f.max_y);
  restauro_luces();
  cambio_vista(id_vista::exterior);
}

void restauro_luces() {
  for (auto& [id, v] : map_vistas) v.luz = !es_zona_oscura(id);
}

void cambio_vista(id_vista v) {
  const auto it = map_vistas.find(v);
  if (it == map_vistas.end()) return;
  if (actual == id_vista::celda_pistacho && v != id_vista::celda_pistacho)
    audio::detengo_rejas_pulsador();
  actual = v;
  audio::detengo_goteo();
  audio::detengo_grillos();
  audio::detengo_ambiente_interior(false);
  audio::detengo_correteo_rata();
  if (!tiene_ambiente_de_aire(v)) audio::detengo_aire();
  LIMITE_MINIMO_X = it->second.min_x;
  LIMITE_MAX_X = it->second.max_x;
  LIMITE_MINIMO_Y = it->second.min_y;
  LIMITE_MAX_Y = it->second.max_y;
}

void centra_vista() {
  VISTA_JUEGO.setCenter((LIMITE_MINIMO_X + LIMITE_MAX_X) / 2.f, (LIMITE_MINIMO_Y + LIMITE_MAX_Y) / 2.f);
}

bool es_zona_oscura(id_vista v) {
  const int n = static_cast<int>(v);
  return n >= 2 && n <= 5;
}

bool tiene_ambiente_de_aire(id_vista v) {
  return v == id_vista::tunel || v == id_vista::pozo || es_zona_oscura(v);
}

}  // namespace vistas
