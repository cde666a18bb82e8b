// The game clock in the bottom bar, drawn as HH:MM:SS digit pictures, and the pause screen.
#pragma once

#include <SFML/System/Time.hpp>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "motor/escena.hpp"
#include "motor/sprite.hpp"

struct struct_textura;

class cronometro : public dibujable {
 public:
  static constexpr float X = 254.f;  // where the minutes begin
  static constexpr float Y = 184.f;
  static constexpr float ANCHO_CARACTER = 8.f;
  // The most the clock shows, 99999:59:59; a saved time beyond it is cut to it.
  static constexpr double MAXIMO_SEGUNDOS = 359999999.0;

  // Where the running part of the time is read from; by default a steady clock. Tests hand in
  // their own so that no test depends on how fast the machine is.
  using fuente_tiempo = std::function<sf::Time()>;

  explicit cronometro(fuente_tiempo fuente = {});
  // Another source from now on (empty: the steady clock); the running part restarts.
  void pon_fuente_tiempo(fuente_tiempo f);
  void dibuja() override;
  void dibuja(float x, float y, bool centrado);
  void run() override;

  // The digit pictures exist only once the textures are loaded; until then the clock keeps
  // its text alone. Builds the digits anew from the loaded pictures.
  void prepara_digitos();
  void calculo();
  std::string texto_completo() const;
  sf::Time tiempo_transcurrido() const;

  void inicio();
  void pauso();
  void continuo();
  bool esta_en_pausa() const { return pausado; }
  bool esta_parado() const { return parado; }
  void reset();
  void paro();
  // A saved game's time: negative or not finite counts as 0, and no more than the clock shows.
  // Paused or running as before.
  void set_tiempo_inicial(float segundos);

  std::vector<std::unique_ptr<sprite_plus>> digitos;  // never shrunk: a shorter text draws fewer
  std::string texto;
  std::string horas, minutos, segundos;
  float posicion_x = X;
  float posicion_y = Y;
  bool centrado = false;  // centre the text on posicion_x instead of starting the minutes there
  bool parpadeo = false;
  float periodo_parpadeo = 0.5f;  // half a blink, seconds

 private:
  sf::Time transcurrido_reloj() const { return fuente() - inicio_reloj; }
  void reinicia_reloj() { inicio_reloj = fuente(); }
  void pon_digito(std::size_t i, const struct_textura& dibujo);

  fuente_tiempo fuente;
  sf::Time inicio_reloj;
  sf::Time acumulado;
  bool pausado = false;
  bool parado = false;  // stopped for good: the game is won
  bool con_digitos = false;
};

namespace crono_juego {
inline constexpr int CAPA_RELOJ = 10000;

extern cronometro crono;
extern sprite_plus* txt_pausa;  // the pause notice; in the scene only during the pause screen

// Puts the clock in the bottom bar and makes the pause notice; needs the textures.
void creo();
// The pause screen: the clock stops and the scene is dimmed under a notice until a key or a
// click. Nothing while an item is dragged, whose drop the wait would swallow.
void pausa();
}  // namespace crono_juego
