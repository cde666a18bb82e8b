// The world is cut into 28 camera views; exactly one is current.
#pragma once

#include <map>

enum class id_vista : int {
  cocina = 1,
  zona_oscura_1,
  zona_oscura_2,
  zona_oscura_3,
  zona_oscura_4,
  trastero,
  sala_visitas,
  sala_esqueletos,
  tunel,
  sala_resplandor,
  comedor,
  pozo,
  exterior_ventana,
  sala_observacion,
  sala_tv,
  sala_moscas,
  celda_pistacho,
  celda_melonia,
  wc,
  despacho_jefe,
  taquillas,
  hueco_escalera,
  sala_tuberias,
  sala_llave_agua,
  exterior,
  inicio,
  advertencia,
  critica,
};

// The world picture the 28 views tile, in world pixels.
inline constexpr float ANCHO_MUNDO = 2240.f;
inline constexpr float ALTO_MUNDO = 1200.f;

class vista {
 public:
  vista() = default;
  vista(float min_x, float min_y, float max_x, float max_y)
      : min_x(min_x), min_y(min_y), max_x(max_x), max_y(max_y) {}

  float min_x = 0.f;
  float min_y = 0.f;
  float max_x = 0.f;
  float max_y = 0.f;
  bool luz = true;
};

// The current view's rectangle: the camera and walks stay inside it.
extern float LIMITE_MINIMO_X;
extern float LIMITE_MAX_X;
extern float LIMITE_MINIMO_Y;
extern float LIMITE_MAX_Y;

namespace vistas {

// Every view's rectangle in the world, which the camera never leaves.
struct fila_vista {
  id_vista id;
  float min_x, min_y, max_x, max_y;
};

inline constexpr fila_vista TABLA_VISTAS[] = {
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

extern std::map<id_vista, vista> map_vistas;
extern id_vista actual;

void creo();
void cambio_vista(id_vista v);
// The lights as the building has them: off in the dark rooms, on everywhere else.
void restauro_luces();
void centra_vista();
bool es_zona_oscura(id_vista v);
bool tiene_ambiente_de_aire(id_vista v);

}  // namespace vistas
