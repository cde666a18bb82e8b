// The one drawable picture of the game: a sprite cut from a texture set, with frame
// animation, facings, mouse and collision tests, keyboard steps inside the walkable mask and
// straight walks with two detours. Every character, item, door, button and message is one.
#pragma once

#include <SFML/Graphics/Color.hpp>
#include <SFML/Graphics/Sprite.hpp>
#include <SFML/Graphics/Texture.hpp>
#include <SFML/System/Vector2.hpp>
#include <cstddef>
#include <unordered_set>

#include "motor/escena.hpp"
#include "motor/texturas.hpp"

// The values of sprite_plus::direccion.
enum class direccion_sprite : int { izquierda = 0, derecha = 1, arriba = 2, abajo = 3, parado = 4 };

// Anchors in the 320 by 200 interface space; the sprite's origin is expected at its centre.
enum class posicion_ventana : int {
  centro = 0,
  centro_derecha,
  centro_izquierda,
  centro_abajo,
  derecha_abajo,
  izquierda_abajo,
  centro_arriba,
  derecha_arriba,
  izquierda_arriba,
};

class sprite_plus : public dibujable {
 public:
  explicit sprite_plus(const struct_textura& texturas);
  ~sprite_plus() override = default;
  void dibuja() override;
  void run() override;  // the animation kind, then the automatic move and gravity

  // The walk asks these in a fixed order (mask first for a step, obstacles first for a
  // walk); virtual so a subclass can refine or watch them.
  virtual bool fuera_de_camino() const;
  virtual bool choca_con_obstaculos(sprite_plus** primero = nullptr) const;

  // --- Fields other families read and write directly -------------------------------------
  float progreso = 0.f;  // fraction of the current walk leg already walked
  bool trepar_zona_10 = false;  // the climbing picture is forced (the well shaft)
  bool usa_camino = true;       // steps and walks keep the feet on the walkable mask
  bool trepando = false;
  sf::Vector2f inicio_recorrido;  // start of the walk leg; also what set_posicion_inicial keeps
  sf::Sprite sprite;
  const struct_textura* texturas_actuales;
  const struct_textura* texturas_iniciales;
  float ancho_cuadro = 0.f;
  float alto_cuadro = 0.f;
  float escala = 1.f;
  float velocidad = 200.f;  // world pixels per second
  float limite_min_x = 0.f, limite_min_y = 0.f, limite_max_x = 0.f, limite_max_y = 0.f;
  int direccion = int(direccion_sprite::parado);
  int pose = 0;  // standing picture: 0 front, 1 back, 2 facing right, 3 facing left
  float periodo_frame = 0.f;  // seconds between frame changes
  float tiempo_frame = 0.f;
  float duracion = 1.f;  // length of animation kind 2
  float tiempo_total = 0.f;
  int modo_movimiento = 0;
  // 0 none, 1 once, 2 for duracion, 3 loop, 4 ping-pong, 5 once then frame 0, 6 backwards once.
  int modo_animacion = 0;
  bool moviendose = false;
  bool animacion_terminada = false;
  std::unordered_set<sprite_plus*> obstaculos;  // not owned
  bool gravedad = false, saltando = false, en_suelo = false;
  float velocidad_y = 0.f, altura_salto = 0.f;
  bool rebote_adelante = true;
  bool parpadeo = false;
  float tiempo_parpadeo = 0.f;
  float periodo_parpadeo = 0.1f;  // half a blink, in seconds
  std::size_t indice_poses = 0;
  bool moviendo_a_xy = false;
  sf::Vector2f destino, destino_final;
  bool desvio_h = false, desvio_v = false;

  // --- Textures ------------------------------------------------------------------------------
  // New frame size: a fresh sprite on the initial set's front picture, at frame 0.
  void set(float ancho, float alto);
  // Shows the texture from its first frame (while climbing, the climbing picture instead).
  bool actualiza_textura(const sf::Texture& textura);
  // Re-picks the picture from direccion, or from pose while stopped.
  bool actualiza_textura();
  void set_texturas(const struct_textura& texturas);
  void reset_texturas();
  void set_trepando(bool valor);
  void set_textura_trepar_zona_10(bool valor);
  bool set_vista_izquierda();
  bool set_vista_derecha();
  bool set_vista_frente();
  // Offers every walking and standing picture in turn; the last one that fits stays.
  void actualiza_texturas();

  // --- Frames and animation --------------------------------------------------------------------
  bool calcula_frame(bool reinicia);  // true at the last frame
  bool calcula_frame_reversa();      // true at the first frame
  void calcula_frame_animacion_rebote();
  int get_frame_actual() const;  // -1 when there are no frames to tell
  void set_frame_inicial(unsigned n);
  void set_frame_inicial_aleatorio();
  void set_frame_final();
  void reinicia_animacion();
  void anima();
  void anima_tiempo();
  void anima_continuo();
  void animacion_de_rebote();
  void animacion_y_reinicia();
  void anima_al_reves();

  // Draws s (this sprite or a transformed copy) under this object's flags.
  void dibuja_pose(const sf::Sprite& s) const;

  // --- Position, origin, scale, rotation and colour --------------------------------------------
  void set_posicion(float x, float y);
  void set_posicion(const sf::Vector2f& p);
  void set_posicion(const sprite_plus* otro);
  void set_posicion(posicion_ventana anclaje);
  sf::Vector2f get_posicion() const;
  float get_x() const;
  float get_y() const;
  void set_x(float x);
  void set_y(float y);
  void suma_posicion(float dx, float dy);
  void set_posicion_raton();
  // Where this sprite, with origin (0, 0), stands centred on the other and 4 pixels higher.
  sf::Vector2f get_posicion_centro_de(const sprite_plus* otro) const;
  void set_posicion_centro_de(const sprite_plus* otro);
  void set_posicion_inicial();
  void reset_posicion();
  void set_centro() { set_posicion(posicion_ventana::centro); }
  void set_centro_derecha() { set_posicion(posicion_ventana::centro_derecha); }
  void set_centro_izquierda() { set_posicion(posicion_ventana::centro_izquierda); }
  void set_centro_abajo() { set_posicion(posicion_ventana::centro_abajo); }
  void set_derecha_abajo() { set_posicion(posicion_ventana::derecha_abajo); }
  void set_izquierda_abajo() { set_posicion(posicion_ventana::izquierda_abajo); }
  void set_centro_arriba() { set_posicion(posicion_ventana::centro_arriba); }
  void set_derecha_arriba() { set_posicion(posicion_ventana::derecha_arriba); }
  void set_izquierda_arriba() { set_posicion(posicion_ventana::izquierda_arriba); }
  void set_origen_centro();
  void set_origen_pie();
  void set_origen_0();
  void set_escala(float s);
  void set_escala(float sx, float sy);
  void flip_horizontal();
  void flip_vertical();
  void rota();
  void rota(float grados);
  void set_color(sf::Color c);
  void set_semitransparente(bool si);
  void set_invisible();

  // --- Hit tests and feet -------------------------------------------------------------------
  bool raton_encima();  // sets the matching view on WINDOW
  bool clic_izdo();
  bool choca(const sprite_plus* otro) const;          // opaque pixels of both overlap
  bool colisiona_con(const sprite_plus* otro) const;  // integer bounding boxes overlap
  float pie_y() const;
  sf::Vector2f pie() const;

  // --- Walking ---------------------------------------------------------------------------------
  bool izquierda();
  bool derecha();
  bool arriba();
  bool abajo();
  void muevo(sf::Vector2f p);
  void muevo_a_xy();
  void actualizo_a_parado();
  void parar(bool parado);
  bool get_esta_parado() const;
  void inserta_obstaculo(sprite_plus* s);
  void elimina_obstaculo(sprite_plus* s);
  void borra_obstaculos();
  void set_limites(float min_x, float min_y, float max_x, float max_y);
  void set_vista();  // the game camera centred on the sprite, inside the current view
  void set_izquierda_out();
  void set_derecha_out();

  // Automatic moves, by modo_movimiento (nothing in the game turns them on).
  void mueve_derecha();
  void mueve_izquierda();
  void mueve_arriba();
  void mueve_abajo();
  void mueve_izda_dcha();
  void mueve_dcha_izda();
  void mueve_arriba_abajo();
  void mueve_abajo_arriba();
  void mueve_derecha_continuo();
  void mueve_izquierda_continuo();
  void mueve_derecha_pantalla();
  void mueve_izquierda_pantalla();
  void muevo_a_raton();

  // Gravity and jumps (never enabled in the game).
  bool gravita();  // false when the sprite could not fall or rise freely
  void salta(float altura);
  void salta();
  static float calcular_velocidad_inicial(float altura, float gravedad);
  static float calculo_distancia_maxima_salto(float altura, float velocidad);
  bool esta_encima_de(const sprite_plus* otro, float altura) const;

 private:
  enum class avance { ninguno, parcial, completo };  // how much of a move was free
  bool paso_bloqueado() const;   // a keyboard step asks the mask first
  bool tramo_bloqueado() const;  // a walk asks the obstacles first
  avance avanza(sf::Vector2f desde, sf::Vector2f hasta, bool (sprite_plus::*bloqueado)() const);
  bool paso(direccion_sprite d);
  void encara(direccion_sprite d);
  void termina_tramo();
  void bloqueado_en_tramo(sf::Vector2f donde);
  int cuadros_para_animar() const;
  bool cuadro_valido(const sf::Texture& t) const;
  void muestra_cuadro(float izquierda);
};
