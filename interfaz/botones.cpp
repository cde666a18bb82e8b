#include "interfaz/botones.hpp"

#include <SFML/Graphics/Color.hpp>

#include "motor/globales.hpp"
#include "motor/raton.hpp"
#include "motor/texturas.hpp"
#include "motor/video.hpp"

namespace {

std::unique_ptr<sprite_plus> sprite_de_interfaz(const struct_textura& t) {
  auto s = std::make_unique<sprite_plus>(t);
  s->interfaz = true;
  s->set_origen_0();
  return s;
}

const sf::Color TINTE_DESACTIVADO(128, 128, 128, 110);

}  // namespace

boton::boton(const struct_textura& t) { inicializo(t); }

boton::boton(const struct_textura& t, const struct_textura& desactivado) {
  inicializo(t);
  sprite_desactivado = sprite_de_interfaz(desactivado);
}

void boton::inicializo(const struct_textura& t) {
  interfaz = true;
  sprite = sprite_de_interfaz(t);
  sprite->periodo_frame = 0.f;
}

void boton::dibuja() {
  if (activo) return sprite->dibuja();
  if (sprite_desactivado) return sprite_desactivado->dibuja();
  const sf::Color antes = sprite->sprite.getColor();
  sprite->set_color(TINTE_DESACTIVADO);
  sprite->dibuja();
  sprite->set_color(antes);
}

void boton::run(bool forzado) {
  if ((forzado || raton_encima()) && !ARRASTRANDO_SPRITE && sprite->visible && activo)
    sprite->modo_animacion = animacion_continua ? 3 : 1;
  else
    reinicia_animacion();
  sprite->run();
}

void boton::set_origen_0() { sprite->set_origen_0(); }
void boton::set_origen_centro() { sprite->set_origen_centro(); }

void boton::set_posicion(float x, float y) {
  sprite->set_posicion(x, y);
  if (sprite_desactivado) sprite_desactivado->set_posicion(x, y);
}

void boton::set_posicion(posicion_ventana anclaje) {
  sprite->set_posicion(anclaje);
  if (sprite_desactivado) sprite_desactivado->set_posicion(anclaje);
}

void boton::suma_posicion(float dx, float dy) { sprite->suma_posicion(dx, dy); }

void boton::set_animacion_continua(bool si) {
  animacion_continua = si;
  sprite->periodo_frame = TIEMPO_FRAME_BOTON;
}

void boton::reinicia_animacion() {
  sprite->reinicia_animacion();
  sprite->modo_animacion = 0;
}

bool boton::raton_encima() {
  return prueba_por_limites ? contiene_pixel(raton::posicion_ventana()) : sprite->raton_encima();
}

bool boton::contiene_pixel(sf::Vector2i pixel) const {
  if (!sprite->visible) return false;
  const sf::Vector2f p = WINDOW.mapPixelToCoords(pixel, VISTA_INTERFAZ);
  const sf::FloatRect r = sprite->sprite.getGlobalBounds();
  return p.x >= r.left && p.x < r.left + r.width && p.y >= r.top && p.y < r.top + r.height;
}

bool boton::clic_izdo() { return CLIC_IZDO && raton_encima(); }

boton_menu::boton_menu() : boton_interior(std::make_unique<boton>(texturas::boton_menu)) {
  interfaz = true;
  boton_interior->prueba_por_limites = true;
  boton_interior->set_origen_centro();
  boton_interior->set_posicion(307.f, 187.5f);
}

void boton_menu::dibuja() { boton_interior->dibuja(); }
void boton_menu::run() { boton_interior->run(); }

boton_menu* boton_menu_juego::btn_juego = nullptr;
void boton_menu_juego::creo() {}
void boton_mision_juego::creo() {}
void botones_players::creo() {}
void botones_players::activo_boton(id_jugador) {}
void botones_players::desactivo_boton(id_jugador) {}
