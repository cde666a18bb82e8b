// Flies, bats and the rat: creatures that kill or floor the active character when their
// pictures touch it, unless god mode is on. The dragged fly swatter swats a fly; the dragged
// poisoned cheese kills the rat.
#pragma once

#include <SFML/Graphics/Color.hpp>
#include <SFML/Graphics/Sprite.hpp>
#include <SFML/System/Vector2.hpp>
#include <array>
#include <functional>
#include <optional>

#include "motor/escena.hpp"

class sprite_plus;
class jugador;
class rata;
class murcielago;

// ---- The flies --------------------------------------------------------------------------------

class mosca : public dibujable {
 public:
  // The squashed fly falling to the floor after a swat, drawn on its own copy of the picture.
  class caida_mosca : public dibujable {
   public:
    void dibuja() override;
    void run() override;
    // Starts the fall of the fly's picture from its centre.
    void empieza(const sf::Sprite& mosca);

    sf::Sprite sprite;
    sf::Vector2f inicio;  // the fly's centre
    float tiempo = 0.f;   // seconds since the swat
  };

  explicit mosca(sf::Vector2f p);
  ~mosca() override;
  mosca(const mosca&) = delete;
  mosca& operator=(const mosca&) = delete;

  void dibuja() override;
  void run() override;

  void set_posicion(sf::Vector2f p);
  // Hidden is swatted; the falling copy leaves the scene either way.
  void set_es_visible(bool si);
  void actualiza_vuelo();
  void check_choca_jugador();
  void check_mato();  // the swat of the dragged swatter

  sf::Vector2f posicion;  // where its picture's top-left corner rests
  float fase = 0.f;       // of the bobbing, radians in [0, 2π)
  caida_mosca caida;
  sprite_plus* sprite;  // owned
};

namespace moscas {
inline constexpr std::size_t NUMERO_MOSCAS = 5;
inline constexpr int CAPA_MOSCAS = 10050;
inline constexpr int CAPA_CAIDA = 19999;
// Where a character stands again after a fly killed it: the foot of the ladder of the room.
inline const sf::Vector2f REAPARICION{1442.f, 750.f};

// In creation order, which is also the order their lives are saved in.
extern std::array<mosca*, NUMERO_MOSCAS> array_moscas;
void creo();
// The dragged fly swatter at the mouse, swinging for a moment after a swat.
sf::Sprite pose_matamoscas(const sf::Sprite& matamoscas);

// ---- What the flies decide, from the time alone ----
// Each fly's own phase, from where it rests.
float fase_de(sf::Vector2f p);
// One bob every 1.4 s.
float avanza_fase(float fase, float dt);
// Whole pixels above or below the rest position, at most 2.
int bote(float fase);
// The swatter's swing, in degrees, t seconds after a swat; still after 0.19 s.
float giro_matamoscas(float t);

struct pose_caida {
  sf::Vector2f posicion;  // of the copy's centre
  float rotacion = 0.f;   // degrees
  sf::Vector2f escala{1.f, 1.f};
  sf::Uint8 alfa = 255;
  bool termina = false;  // it leaves the scene
};
// The falling copy t seconds after the swat of a fly centred at inicio: it drops to the floor
// line, at least 24 pixels, turning, and fades out.
pose_caida caida(float t, sf::Vector2f inicio);
}  // namespace moscas

// ---- The bats ----------------------------------------------------------------------------------

class murcielago : public dibujable {
 public:
  // The direction is not used: a bat sets off towards extremo_1 facing right.
  murcielago(sf::Vector2f inicio, int direccion, sf::Vector2f extremo_1, sf::Vector2f extremo_2);
  ~murcielago() override;
  murcielago(const murcielago&) = delete;
  murcielago& operator=(const murcielago&) = delete;

  void dibuja() override;
  void run() override;
  void vuela();  // also kept going by the fall down the well
  void check_choca_jugador();

  sf::Vector2f extremo_1, extremo_2;
  sprite_plus* sprite;  // owned
  int sentido = 1;      // 1 flying towards extremo_1, 2 towards extremo_2
};

namespace murcielagos {
inline constexpr int CAPA_MURCIELAGOS = 9998;
void creo();
}

// ---- The rat -----------------------------------------------------------------------------------

class rata : public dibujable {
 public:
  // extremo_1 is the left end of the patrol; both ends share one y.
  rata(sf::Vector2f inicio, sf::Vector2f extremo_1, sf::Vector2f extremo_2);
  ~rata() override;
  rata(const rata&) = delete;
  rata& operator=(const rata&) = delete;

  void dibuja() override;
  void run() override;
  void patrulla();
  // Kills the active character when it touches the rat.
  void check_choca_jugador();
  // The dragged poisoned cheese touching the rat kills it at once; true when it did.
  bool check_uso_queso_envenenado();
  void anima_muerte();  // the rat eats the cheese and dies: 1.32 s, blocking
  // Walking again from x on its patrol line, after a death sequence held it.
  void reanuda_patrulla(float x, bool hacia_la_derecha);
  // At p, alive or dead; the dead-rat item lies beside a dead one and is shown only then.
  void restauro_estado(const sf::Vector2f& p, bool muerta);
  // While it runs, the left edge of its shown frame, which its patter follows; else -1.
  int cuadro_al_correr() const;
  bool viva() const;

  sf::Vector2f extremo_1, extremo_2;
  sprite_plus* sprite;  // owned; alive while visible
  int sentido = 1;      // 0 stopped or dead, 1 walking towards extremo_1, 2 towards extremo_2
};

namespace ratas {
// Where a character stands again after the rat killed it: under the tunnel's ceiling grating.
inline const sf::Vector2f REAPARICION{36.f, 736.f};

extern rata* rata_pasadizo;
void creo();

// ---- What the rat decides, from the time alone ----
// The way it heads once it stops at an end.
int sentido_al_llegar(int sentido);
struct reanudacion {
  float x;      // clamped to the patrol
  int sentido;  // 1 or 2
};
reanudacion reanudo(float x, float x_1, float x_2, bool hacia_la_derecha);

inline constexpr float DURACION_MUERTE = 1.32f;
// The bite being taken t seconds into the death, 0 to 3 (one more each time it rises).
int mordisco(float t);
inline constexpr float ESCALAS_QUESO[] = {1.f, .67f, .33f, 0.f};
// How the rat is drawn t seconds into its death: its picture of size tam stood at q0, destino
// is the dead rat's centre, d +1 facing right and -1 facing left.
struct pose_muerte {
  bool pivota_en_centro = false;  // else at its bottom centre
  sf::Vector2f posicion;
  float rotacion = 0.f;
  sf::Vector2f escala{1.f, 1.f};
};
pose_muerte pose_al_morir(float t, sf::Vector2f q0, sf::Vector2f tam, sf::Vector2f destino, float d);
}  // namespace ratas

// ---- What a touch plays --------------------------------------------------------------------------

namespace criaturas {
// The sequences of a death, set by the sequences themselves; one left unset plays nothing,
// and the character is still put back.
struct secuencias_muerte {
  std::function<void(jugador&, sprite_plus& mosca)> por_mosca;  // melonia and pistacho
  std::function<void(jugador&, rata&)> por_rata;                // melonia and pistacho
  std::function<void()> muerte;                                 // einstein's, for both
  std::function<void()> broma_game_over;
  std::function<void(murcielago&)> cae;  // down the well; leaves the character at the bottom
};
extern secuencias_muerte SECUENCIAS;

// Nearest whole number, halves away from zero.
float redondeo(float x);
}  // namespace criaturas
