// The items: loose in the rooms, in containers, in backpacks, and the fixtures of the rooms
// (fridge, stone, cage, valve...). Also what a click on one of them does.
#pragma once

#include <SFML/Graphics/Texture.hpp>
#include <SFML/System/Vector2.hpp>
#include <map>

#include "interfaz/mensajes_ids.hpp"
#include "motor/escena.hpp"

class sprite_plus;
class armario;
struct struct_textura;
enum class id_armario : int;

enum class id_articulo : int {
  ninguno = 0,
  llave = 1,
  agua,
  destornillador,
  pila,
  linterna_on,
  linterna_off,
  pepsi,
  tierra,
  pala,
  piedra = 11,
  queso,
  queso_envenenado,
  veneno,
  rata_muerta,
  nevera,
  llave_tuberia,
  llave_inglesa,
  matamoscas,
  biberon,
  lupa,
  abrelatas,
  lata_sardinas,
  lata_sardinas_abierta,
  mando_tv,
  pilas_AAA,
  cuerda,
  cordones_1,
  cordones_2,
  cordones_3,
  cordones_4,
  iman,
  iman_cuerda,
  ventana_izda,
  espejo,
  zapatilla_1,
  zapatilla_2,
  zapatilla_3,
  zapatilla_4,
  tubo_1,
  tubo_2,
  tubo_3,
  tubo_1_roto,
  tubo_2_roto,
  tubo_3_roto,
  dvd,
  botiquin,
  laxante,
  agua_laxante,
  arcade,
  tv,
  moneda_1,
  moneda_2,
  bote_cumpleanos,
  taquilla,
  espejo_lavabo,
  reloj,
  jaula_mando,
};

// Members of a group are treated alike by the drop rules: any coin pays, any lace knots.
enum class tag_articulo : int { ninguno = 0, cordon = 1, moneda = 2 };

class articulo : public dibujable {
 public:
  // What a new or loaded game starts from.
  struct estado {
    sf::Vector2f posicion;
    sf::Vector2f escala;
    bool visible = false;
    bool en_escena = false;
    bool interfaz = false;
    bool en_mochila = false;
    bool arrastrado = false;
    bool recogible = false;
    bool hecho = false;
    bool activado = false;
    bool interactivo = false;
    id_armario armario_actual{};
    id_mensaje mensaje_flotante = id_mensaje::ninguno;
    int frame = -1;
    int capa = 0;
    int modo_animacion = 0;
    float periodo_frame = 0.f;
  };

  articulo(id_articulo id, const struct_textura& texturas, tag_articulo tag = tag_articulo::ninguno);
  ~articulo() override;
  articulo(const articulo&) = delete;
  articulo& operator=(const articulo&) = delete;

  void dibuja() override;
  void run() override;

  void set();  // back to the state the constructor gives
  void guardo_estado_inicial();
  void inicializo();
  void set_es_visible(bool si);
  // Out of play, its other flags as they are: in no backpack, not after the mouse, no
  // interface element, hidden and out of the scene.
  void saca_del_juego();
  void set_interfaz(bool si);
  bool esta_en_armario() const;
  armario* armario_origen() const;
  bool raton_encima();
  bool raton_encima_en_mochila();
  void print_mensaje();  // the hover label, asked for every frame

  estado estado_inicial;
  sprite_plus* sprite = nullptr;  // owned
  id_articulo id = id_articulo::ninguno;
  tag_articulo tag = tag_articulo::ninguno;
  bool en_mochila = false;
  bool arrastrado = false;
  bool recogible = true;
  id_armario armario_actual{};
  id_mensaje mensaje_flotante = id_mensaje::ninguno;
  id_mensaje mensaje_recogida = id_mensaje::ninguno;
  bool hecho = false;
  bool activado = true;
  bool interactivo = true;
};

// The clods thrown out of the dug hole, drawn from one generated picture.
class tierra_esparcida : public dibujable {
 public:
  explicit tierra_esparcida(const articulo& tierra);
  void dibuja() override;
  void run() override {}

  const articulo& tierra;
  sf::Texture textura;  // 64 by 448: one 16-row band per clod
  float progreso = 0.f;  // 0 to 3: how far the clods have flown
  sf::Vector2f origen;   // the world point they fly from
};

namespace articulos {

extern std::map<id_articulo, articulo*> map_articulos;
extern tierra_esparcida* restos_tierra;

void creo();
void guardo_estado_inicial();
void inicializo();
articulo* busca(id_articulo id);  // null when there is no such item
// Every item of the table and whether a click picks it up when the world is made; needs no
// item to exist.
std::map<id_articulo, bool> recogibles_al_empezar();
bool ventana_tiene_destornillador();

}  // namespace articulos
