/*
 * Fills the view map from the table and switches views, silencing running sounds and publishing
 * the new rectangle in the LIMITE globals, from which centra_vista places the camera.
 */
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

void creo() {
  map_vistas.clear();
  for (const fila_vista& f : TABLA_VISTAS) map_vistas[f.id] = vista(f.min_x, f.min_y, f.max_x, f.max_y);
  // Needs the filled map, as does cambio_vista, which ignores a view missing from it.
  restauro_luces();
  cambio_vista(id_vista::exterior);
}

void restauro_luces() {
  for (auto& [id, v] : map_vistas) v.luz = !es_zona_oscura(id);
}

void cambio_vista(id_vista v) {
  const auto it = map_vistas.find(v);
  if (it == map_vistas.end()) return;
  // Tested before actual is overwritten, since it needs the view being left.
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
  // For tunel, 0 to 960 by 600 to 800, the centre is (480, 700).
  VISTA_JUEGO.setCenter((LIMITE_MINIMO_X + LIMITE_MAX_X) / 2.f, (LIMITE_MINIMO_Y + LIMITE_MAX_Y) / 2.f);
}

bool es_zona_oscura(id_vista v) {
  const int n = static_cast<int>(v);
  // Tied to the enum order: cocina is 1, so zona_oscura_1 to zona_oscura_4 are 2 to 5.
  return n >= 2 && n <= 5;
}

bool tiene_ambiente_de_aire(id_vista v) {
  return v == id_vista::tunel || v == id_vista::pozo || es_zona_oscura(v);
}

}  // namespace vistas
