// The four guards and the cat: each waits at its post and, while it stands there in view,
// plays a small gesture over its own picture. The cat eats from the open can on the pressure
// plate and keeps it pressed. Also the toilet guard's seated picture.
#pragma once

#include <SFML/Graphics/Rect.hpp>
#include <SFML/Graphics/Sprite.hpp>
#include <SFML/System/Vector2.hpp>
#include <array>
#include <optional>

#include "motor/sprite.hpp"
#include "mundo/jugadores.hpp"

class articulo;
class pulsador;

// The timing of each gesture: which cell of which picture shows t seconds into its cycle.
// Pure, so that every sampled time can be checked without a window.
namespace gestos {

constexpr float CICLO_JEFE = 5.f;
constexpr float CICLO_TV = 1.97f;
constexpr float CICLO_SED = 2.28f;
constexpr float CICLO_GATO = 1.4f;  // 14 cells of 0.1 s

// The boss's thought bubble: the part of texturas::pensamiento_solitario shown, if any.
std::optional<sf::IntRect> pensamiento(float t);
// The angry television guard's step (0 to 8), none during the first 0.35 s.
std::optional<int> paso_tv(float t);
sf::IntRect boca_tv(int paso, int ancho_celda);  // on texturas::soldado_tv_enfadado
sf::IntRect bocadillo_tv(int paso);              // on texturas::bocadillo_soldado_tv
// The thirsty guard's cell of texturas::soldado_sed, none while he rests.
std::optional<sf::IntRect> sed(float t);
// The cell of texturas::gato_comiendo the eating cat shows.
int cuadro_gato(float tiempo_comida);
// The bench guard's eye patch in the cell that starts at x; none for the resting cell.
std::optional<sf::IntRect> ojo_banco(const sf::IntRect& cuadro);

}  // namespace gestos

// A guard who stands at his post and gestures there.
class vigilante : public jugador {
 public:
  vigilante(id_jugador id, sf::Vector2f puesto, float ciclo);
  void dibuja() override;
  void run() override;

  // Visible, in the current view, not walking and exactly on his post.
  virtual bool en_su_puesto() const;

  sf::Vector2f puesto;
  float tiempo_gesto = 0.f;  // seconds into the gesture cycle

 protected:
  virtual void dibuja_gesto() const = 0;
  // A copy of the guard's picture on another texture and rectangle, its origin moved by d.
  sf::Sprite copia(const sf::Texture& t, const sf::IntRect& r, sf::Vector2f d) const;

 private:
  float ciclo;
};

class vigilante_pc : public vigilante {
 public:
  explicit vigilante_pc(sf::Vector2f puesto);

 protected:
  void dibuja_gesto() const override;
};

class vigilante_tv : public vigilante {
 public:
  explicit vigilante_tv(sf::Vector2f puesto);
  bool en_su_puesto() const override { return espera_tv(); }
  bool espera_tv() const;  // at his post and the television off
  static constexpr std::array<int, 9> bocas{1, 2, 1, 3, 1, 0, 1, 2, 3};

 protected:
  void dibuja_gesto() const override;
};

class vigilante_sediento : public vigilante {
 public:
  explicit vigilante_sediento(sf::Vector2f puesto);
  bool de_guardia() const { return en_su_puesto(); }

 protected:
  void dibuja_gesto() const override;
};

// The cat of Pistacho's cell; its picture hangs from its top-left corner.
class gato_del_pulsador : public jugador {
 public:
  gato_del_pulsador();
  void dibuja() override;
  void run() override;

  // Puts the can on the plate (carried there by the active prisoner when animated) and sets
  // the cat eating; false when any step was cut short, the cat then back at rest.
  bool pongo_sardinas(bool animado);
  void reposo();
  // Walks the other prisoners standing on the plate off it, to the left of the drop point.
  bool aparto_ocupantes(const pulsador& p, const jugador& activo, sf::Vector2f suelta);
  static sf::Sprite imagen_fotograma(int n, sf::Vector2f p);
  bool comiendo() const;

  static constexpr int CELDA_LATA = 6;  // the can alone in the eating sheet
  static constexpr std::array<int, 14> secuencia{0, 0, 1, 2, 3, 2, 3, 2, 4, 5, 4, 5, 5, 0};

  articulo* lata;  // the open sardine can
  sf::Vector2f comedero;
  bool yendo_a_comer = false;
  float tiempo_comida = 0.f;

 private:
  bool llevo_la_lata(const pulsador& p);  // the animated part of placing the can
  void empiezo_a_comer();
  void quieto_en(sf::Vector2f p, int modo_animacion);
};

// The thirsty guard on the toilet, after the laxative water.
class vigilante_sentado_en_vater : public sprite_plus {
 public:
  vigilante_sentado_en_vater();
  void run() override;
  // The mouse over him, nothing dragged, and the camera and the active prisoner in the toilet.
  bool atiende_raton();
};
