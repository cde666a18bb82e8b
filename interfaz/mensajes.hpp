// Illustrated messages, yes/no questions and floating labels.
#pragma once

#include <SFML/Graphics/Texture.hpp>
#include <functional>
#include <map>
#include <memory>
#include <optional>

#include "interfaz/mensajes_ids.hpp"
#include "motor/escena.hpp"
#include "motor/sprite.hpp"

// One message picture, shown full-screen, in a question or as the floating label.
class mensaje : public dibujable {
 public:
  explicit mensaje(const struct_textura& t);
  ~mensaje() override = default;
  void dibuja() override;
  void run() override {}
  // Centred in the interface, whatever origin a floating label left.
  virtual void set_centro();

  void set_origen_0();
  void set_posicion(float x, float y);
  void set_es_visible(bool si);
  void prepara_textura_flotante();  // the outlined picture, built once
  void set_posicion_raton();        // becomes the floating label at the mouse

  std::optional<sf::Texture> textura_flotante;
  std::unique_ptr<sprite_plus> sprite;
};

namespace mensajes {

// The catalogue lives to the end of the program: the map itself is never destroyed, so the
// messages stay reachable after the other globals are gone.
extern std::map<id_mensaje, mensaje*>& map_mensajes;
extern bool mensaje_flotando;
extern id_mensaje id_mensaje_flotante;  // ninguno when no label floats

// The sounds a message makes, played through REPRODUCE_EFECTO, where tests listen; it plays
// them by default.
enum class efecto { error, miau, terminal };
void suena_efecto(efecto e);
extern std::function<void(efecto)> REPRODUCE_EFECTO;
// Set by the world: what a closed message leaves behind (the active character standing still).
extern std::function<void()> AL_CERRAR;

void creo();  // once; later calls do nothing
// Shows the message full-screen and waits for a key or a click.
void muestro(id_mensaje id);
// The error sound, then the message: every refused action.
void muestro_rechazo(id_mensaje id);
// 0 yes, 1 no, 2 the window was closed or an exit is pending.
int respuesta_si_no(id_mensaje id);
// The illustrated comment full-screen (ninguno: none), then the question over it.
int confirmo_sobre_comentario(id_mensaje comentario, id_mensaje pregunta);
// Asked on every frame while something is hovered; the scene pass drops it otherwise.
void muestro_mensaje_flotante(id_mensaje id);
void elimino_mensaje_flotante();
// Takes that message out of the scene; the floating state is left alone.
void elimino_mensaje_flotante(id_mensaje id);

}  // namespace mensajes
