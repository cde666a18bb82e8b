// The dripping pipes of the room of the pipes: a falling drop under each broken section, each
// with its own drip sound, while the water runs and the section is not repaired.
#pragma once

#include <SFML/System/Vector2.hpp>
#include <map>

#include "motor/escena.hpp"

enum class id_articulo : int;
class sprite_plus;

class gota : public dibujable {
 public:
  // Its picture's top-left corner at posicion; sonido picks one of the three drip sounds.
  gota(sf::Vector2f posicion, unsigned sonido);
  ~gota() override;
  gota(const gota&) = delete;
  gota& operator=(const gota&) = delete;

  void dibuja() override;
  void run() override;

  sprite_plus* sprite;    // owned; the drop falling from the pipe to the floor, looping
  bool goteando = true;   // cleared for good once its section is repaired
  unsigned sonido = 0;
};

namespace gotas {
extern bool tuberia_abierta;  // the water runs through the pipes
// Each drop by the pipe item that repairs its section.
extern std::map<id_articulo, gota*> map_gotas;
extern sprite_plus* escalera_reparacion;  // the ladder beside the pipes, moved by the repair

void creo();
// The water comes on: every section still dripping drips again, each from its own frame.
void abro_tuberia();
// The water goes off: the drops leave the scene and their sounds stop.
void cierro_tuberia();
bool tuberias_reparadas();  // no section drips any more

// A drop sounds as its picture reaches the floor, once per loop: when its frame has just
// become this one.
inline constexpr int CUADRO_EN_EL_SUELO = 4;
struct momento_gota {
  bool goteando, agua, en_la_vista, reloj_en_marcha, salida_pedida, visible;
  int cuadro_antes, cuadro;
};
bool suena(const momento_gota& m);
}  // namespace gotas
