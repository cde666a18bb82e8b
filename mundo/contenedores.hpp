// The suit cabinet of the room of the glow, where the guard's uniform hangs.
#pragma once

#include <SFML/Graphics/Vertex.hpp>
#include <SFML/System/Vector2.hpp>
#include <array>

#include "motor/escena.hpp"

class sprite_plus;
class jugador;
enum class id_mensaje : int;

// A click on the closed cabinet walks the active prisoner there and swings its door open, on
// the open one shuts it. A click on the suit lets einstein put it on, on the empty hook while
// he wears it take it off. While the door swings its leaf is drawn in perspective.
class contenedor : public dibujable {
 public:
  // One in-between frame of the leaf: its free edge's x in the cabinet, and how much that
  // edge grows up and down as it comes nearer.
  struct pose_hoja {
    float x;
    float sesgo;
  };
  static constexpr pose_hoja POSES_HOJA[] = {{62, 2}, {48, 4}, {31, 5}, {16, 3}};
  static constexpr float BISAGRA = 33.f;  // the hinge side's width
  static constexpr int ANCHO = 73, ALTO = 80;  // a frame of the cabinet's picture

  // What a click does once the character is there: change clothes, or swing the door.
  enum class accion { vestuario, puerta };

  contenedor();
  ~contenedor() override;
  contenedor(const contenedor&) = delete;
  contenedor& operator=(const contenedor&) = delete;

  void dibuja() override;
  void run() override;  // the labels, then a click

  void abre();
  void cierra();
  bool raton_encima() const;
  void print_mensaje();

  // The leaf of in-between frame f (2 to 5), in the cabinet's own pixels: positions and the
  // texture's, as one strip of four.
  static std::array<sf::Vertex, 4> hoja(int f);
  // Where the swinging contents can be seen at each in-between frame, in the cabinet's pixels.
  static std::array<sf::Vector2<int>, 4> aperturas();
  // The label over the open cabinet for the mouse over the suit or not.
  static id_mensaje etiqueta_abierto(bool sobre_traje, bool traje_puesto, bool protegido);
  // A click over the suit (or its empty hook) or elsewhere on the cabinet; protegido: the
  // character under control wears the disguise.
  static accion que_hace(bool sobre_traje, bool traje_puesto, bool protegido);
  // Whether the character under control changes clothes: einstein only, when the suit is where
  // he is not.
  bool se_cambia(const jugador& j) const;

  sprite_plus* sprite;  // owned; frame 0 closed, 1 open
  sprite_plus* traje;   // owned; the suit hanging inside
  bool etiqueta_traje = false;
  bool cerrado = true;
  bool traje_puesto = false;  // worn by einstein

 private:
  void dibuja_girando(int f) const;
  bool sobre_traje() const;
};

namespace contenedores {
inline const sf::Vector2f CONTENEDOR_POS{120.f, 856.f};
extern contenedor* contenedor_traje;
void creo();  // the cabinet in the scene, closed, the suit inside
}  // namespace contenedores
