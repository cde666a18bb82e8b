// What the rooms sound like: which loop plays, pauses or stops for the camera's view and the
// game's state, and whether the music may play. The decision is a pure function of the
// situation, so that it can be checked without a sound device; audio::actualizo gathers the
// situation and makes the sounds follow it.
#pragma once

#include <SFML/System/Time.hpp>
#include <array>
#include <bitset>
#include <cstddef>
#include <functional>

enum class id_vista : int;

namespace ambiente {

// What the world shows that the ambience listens for, asked of the world each frame.
struct mundo_audible {
  bool vater = false;       // the guard sits visible on the toilet
  bool jefe = false;        // the boss sits visible at his computer
  bool television = false;  // switched on
  bool arcade = false;      // switched on
  bool moscas = false;      // one of the flies is alive and visible
  int cuadro_rata = -1;     // the walking rat's frame (its left edge); -1: not walking or hidden
};
// Set by the world; unset, the world makes no sound.
extern std::function<mundo_audible()> OYE_MUNDO;

enum class bucle : std::size_t {
  aire,
  grillos,
  tecleo_pc,
  partido_tv,
  iglesia,
  hilo_musical,
  pulsador,
  arcade,
  moscas,
  numero
};
inline constexpr std::size_t NUMERO_BUCLES = static_cast<std::size_t>(bucle::numero);

enum class estado { parado, sonando, en_pausa };
enum class musica { pausa, sigue, suena };  // pause it, leave it as it is, play it

struct situacion {
  bool activa = false;    // window open, no exit asked for, the game not won, the clock made
  bool en_pausa = false;  // the game clock is paused
  bool aviso_pausa = false;  // the pause screen is up
  // Bit n: the camera stands at view n's corner.
  std::bitset<32> camara;
  bool vista_con_aire = false;  // the current view is one of the airy ones
  bool logro_o_error = false;   // the success or the refusal sound is playing
  mundo_audible mundo;
  bool musica_pedida = false;  // the player switched the music on
  bool ganada = false;
  bool efecto_sonando = false;  // an effect holds the music back
};

struct decision {
  std::array<estado, NUMERO_BUCLES> bucles{};
  bool vater = false;
  int cuadro_rata = -1;  // the rat is heard at this frame; -1: not heard
  musica musica_de_fondo = musica::sigue;

  estado de(bucle b) const { return bucles[static_cast<std::size_t>(b)]; }
};

bool en_vista(const situacion& s, id_vista v);
decision decido(const situacion& s);

// The rat's patter sounds once per change of its frame and never on its first heard frame:
// true when it must sound now; ultimo keeps the last heard frame (-1: none).
bool pisada_rata(int& ultimo, int cuadro);

// A sound repeated a gap after each of its ends for as long as it is asked for.
class repeticion {
 public:
  static constexpr float PAUSA = 0.75f;
  // True when it must start again at this time, for a sound that lasts duracion.
  bool toca(sf::Time ahora, sf::Time duracion);
  void para() { activa = false; }

 private:
  bool activa = false;
  sf::Time inicio, proximo;
};

// Where the toilet guard's repetition reads the time; tests hand in their own.
extern std::function<sf::Time()> RELOJ_AMBIENTE;

}  // namespace ambiente
