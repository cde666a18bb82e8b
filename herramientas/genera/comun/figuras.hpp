// The figure library: every person of the game (the three prisoners, the disguised einstein and
// the guards) is one parametric body drawn at a pose, so a walk frame, a climbing frame and a
// frame of any action sheet all come from the same figure and look alike.
//
// A pose places the feet, hips, shoulders and hands relative to the figure's foot point; legs
// and arms are two-segment limbs bent by simple inverse kinematics, so a crouch, a sitting
// guard, a reach or a dig are all just different numbers.
#pragma once

#include <SFML/System/Vector2.hpp>

#include "herramientas/genera/comun/lienzo.hpp"

namespace genera::figuras {

enum class personaje { einstein, disfrazado, melonia, pistacho, soldado };

// The side the figure shows: facing the viewer, its back, facing right or facing left.
enum class lado { frente, espalda, derecha, izquierda };

// One arm: the angle of the whole arm from hanging straight down (0) forward through
// horizontal (90) to straight up (180); negative swings it backward. `alcance` shortens the
// shoulder-to-hand distance (1 straight, less bends the elbow). Seen from the front or the back
// the angle only raises the hand.
struct brazo {
  float angulo = 0;
  float alcance = 0.95f;
  float abre = 0;  // seen from the front: the hand this far outward (negative: across the body)
};

// The face: what the eyes and the mouth do.
enum class tipo_ojos { abiertos, entornados, cerrados, abiertos_del_todo };
enum class tipo_boca { cerrada, sonrisa, abierta, grito };
struct gesto {
  tipo_ojos ojos = tipo_ojos::abiertos;
  tipo_boca boca = tipo_boca::cerrada;
  bool enfado = false;  // frowning brows
  int lengua = 0;       // 0 in; 1 out; 2 and 3 licking to one side or the other
  int alza = 0;         // in profile, the face turned up by this many pixels (looking up)
};

struct pie {
  int dx = 0;  // forward of the hip (in the facing direction; sideways in the front views)
  int dy = 0;  // up from the ground
};

struct postura {
  lado mira = lado::frente;
  pie pie_cerca{}, pie_lejos{};    // the near leg (the viewer's side) and the far one
  brazo brazo_cerca{}, brazo_lejos{};
  int baja = 0;       // the hips drop this many pixels (knees bend)
  int inclina = 0;    // the shoulders lean this many pixels forward (side views; the torso tilts)
  int sube = 0;       // the whole body (not the feet) rises, the bob of a step
  int cabeza_dy = 0;  // the head dips (positive) or rises
  bool sentado = false;  // seen from the front: the thighs point at the viewer
  gesto cara{};
};

// A standing pose facing `m`.
postura de_pie(lado m);

// Frame i of an n-frame walk cycle facing `m` (side views swing the legs and arms, the front
// and back views lift the feet alternately).
postura paso(lado m, int i, int n);

// Frame i of an n-frame climb (back to the viewer, hands and feet alternating on the rungs).
postura trepa(int i, int n);

// Draws the figure with its feet centred at (x, y): y is the row below the soles.
void dibuja(lienzo& l, int x, int y, personaje p, const postura& po);

// The world position of a hand of the pose (to hold an item in it), drawn at (x, y).
sf::Vector2i mano(int x, int y, personaje p, const postura& po, bool cerca = true);

// Turns an arm of the pose so that its hand lands on `objetivo` (canvas coordinates, the
// figure drawn at (x, y)); a reach beyond the arm stretches it at most by a quarter.
void apunta(postura& po, int x, int y, personaje p, sf::Vector2i objetivo, bool cerca = true);

// Height in pixels from the ground to the top of the head of the figure standing.
int estatura(personaje p);

}  // namespace genera::figuras
