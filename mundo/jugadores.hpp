// The characters standing in the world: the three prisoners the player controls one at a
// time, the four guards and the cat. Also the blocking walks every approach-then-act step
// uses, the crossing of doors, making room on arrival, darkness and the well shaft.
#pragma once

#include <SFML/System/Vector2.hpp>
#include <map>
#include <optional>

#include "motor/escena.hpp"
#include "motor/vistas.hpp"

class sprite_plus;
struct struct_textura;
enum class id_puerta : int;

enum class id_jugador : int {
  ninguno = 0,
  einstein = 1,
  melonia,
  pistacho,
  vigilante_pc,        // the boss at the computer
  vigilante_tv,        // waits for the television
  vigilante_taquilla,  // on the locker-room bench
  vigilante_sediento,  // the thirsty guard
  gato,
};

// The side a character faces after an approach; any other value acts as derecha.
enum class vista_sprite : int { arriba = 1, derecha = 2, izquierda = 3 };

class jugador : public dibujable {
 public:
  jugador(id_jugador id, const struct_textura& texturas);
  ~jugador() override;
  jugador(const jugador&) = delete;
  jugador& operator=(const jugador&) = delete;

  void dibuja() override;
  void run() override;

  void set(id_jugador nuevo_id);

  // Blocking walks over the whole running scene; true when the character stopped within the
  // tolerance of the point, and is then placed exactly on it. The walk ignores the walkable
  // mask and ends only on arrival, a blocked detour or the window closing.
  bool ir_a(float x, float y);
  bool ir_a(sf::Vector2f p, float tolerancia);
  // Walks to p in view v (which must be both the current view and the character's) and faces
  // the given side; true when all of it happened and no exit is pending.
  bool acerco_para_interactuar(id_vista v, sf::Vector2f p, vista_sprite lado);

  // Through to door d, the far side of the door the character used.
  void cruzo_puerta(id_puerta d);
  // Moves aside when the character stands on another one of its view, at once or walking.
  void dejo_sitio_al_entrar(bool andando);
  // Sets the flashlight for the character's view; true when that view is dark and the
  // character carries no torch.
  bool a_oscuras();
  void check_liberado();

  // The well shaft of view 12.
  bool esta_en_pozo_zona_10() const;
  void actualiza_textura_trepar_zona_10();

  bool pongo_disfraz();  // einstein only
  void quito_disfraz();
  void set_es_visible(bool si);
  void sientate_en_banco_taquillas();

  // Developer shortcuts.
  void tele_transporte_salida();
  void tele_transporte_wc();
  void tele_transporte_intercambio();
  void tele_transporte_tunel();

  void debug() const;

  sprite_plus* sprite;  // owned
  id_jugador id;
  id_vista vista = id_vista::cocina;
  bool disfrazado = false;
  bool liberado = false;
  bool en_escalera = false;  // on a ladder or flight: no footsteps
  bool caminando = false;    // moved during the previous frame
  bool paso_alterno = false;
  float tiempo_paso = 0.25f;  // seconds since the last footstep

 private:
  struct atajo;
  void run_jugador_activo();
  void pisadas(bool pueden_sonar, int cuadro_antes, sf::Vector2f antes);
  void parpadeo_banco(bool cuadro_0_antes);
  void etiqueta_raton();
  bool pisadas_posibles() const;
  bool en_el_banco() const;  // seated on the locker-room bench, blinking
  bool es_activo() const;
  void tele_transporte(const atajo& a);
};

namespace jugadores {

extern std::map<id_jugador, jugador*> map_jugadores;
extern id_jugador activo;
// The seated guards' pictures, kept out of the scene until an action shows them; the toilet
// guard's is a vigilante_sentado_en_vater.
extern sprite_plus* boss_sentado;
extern sprite_plus* soldado_en_tv;
extern sprite_plus* soldado_arcade;
extern sprite_plus* soldado_water;

void creo();
jugador* busca(id_jugador id);  // null when there is no such character
jugador* jugador_activo();
// After a game is applied: the cat eating on the plate or at rest, then the plate tells who
// stands on it and moves its gates (with their sound when asked).
void restauro_wilson(bool comiendo, bool sonido);
void cambio_jugador(id_jugador n);
// A creature killed or floored j: it stands again at p (where its sequence left it when none),
// stopped, the camera on it, with nothing pending: no door armed, and a blocking walk under way
// answers that it did not arrive.
void reaparece(jugador& j, std::optional<sf::Vector2f> p);
extern unsigned muertes;  // kills so far in this run
void check_clic();    // clicks on the guards and the cat
bool reuno_en_salida();
bool esta_protegido();  // the active character wears the disguise
void pongo_disfraz();
void quito_disfraz();

// Talking to the guards and the cat; true when the click was taken.
bool clic_jefe();
bool clic_soldado_tv();
bool clic_soldado_taquilla();
bool clic_soldado_water();
bool clic_gato_wilson();

// The open sardine can put down on the pressure plate for the cat, which walks there and eats;
// true when it was placed.
bool coloco_sardinas_para_wilson();

// The active character stands in view v carrying the lit torch.
bool alumbra_con_linterna(id_vista v);

}  // namespace jugadores
