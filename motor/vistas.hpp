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
