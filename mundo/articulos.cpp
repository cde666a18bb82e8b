#include "mundo/armarios.hpp"
#include "mundo/articulos.hpp"

#include "motor/sprite.hpp"

// stand-in: the record exists, the table and the clicks come next.
std::map<id_articulo, articulo*> articulos::map_articulos;
tierra_esparcida* articulos::restos_tierra = nullptr;

articulo::articulo(id_articulo i, const struct_textura& t, tag_articulo g)
    : sprite(new sprite_plus(t)), id(i), tag(g) {}
articulo::~articulo() { delete sprite; }
void articulo::dibuja() {}
void articulo::run() {}
void articulo::set() {}
void articulo::guardo_estado_inicial() {}
void articulo::inicializo() {}
void articulo::set_es_visible(bool si) {
  visible = si;
  if (sprite != nullptr) sprite->visible = si;
}
void articulo::set_interfaz(bool si) {
  interfaz = si;
  if (sprite != nullptr) sprite->interfaz = si;
}
bool articulo::esta_en_armario() const { return armario_actual != id_armario{}; }
armario* articulo::armario_origen() const { return nullptr; }
bool articulo::raton_encima() { return false; }
bool articulo::raton_encima_en_mochila() { return false; }
void articulo::print_mensaje() {}

tierra_esparcida::tierra_esparcida(const articulo& t) : tierra(t) {}
void tierra_esparcida::dibuja() {}

void articulos::creo() {}
void articulos::guardo_estado_inicial() {}
void articulos::inicializo() {}
articulo* articulos::busca(id_articulo id) {
  auto it = map_articulos.find(id);
  return it == map_articulos.end() ? nullptr : it->second;
}
bool articulos::ventana_tiene_destornillador() { return false; }
void articulos::check_clic_articulos() {}
bool articulos::abro(id_articulo) { return false; }
bool articulos::recojo(id_articulo, articulo*) { return false; }
void articulos::uso_llave_tuberia() {}
bool articulos::muevo_llave_tuberia() { return false; }
void articulos::miro_por_la_ventana() {}
void articulos::miro_tierra() {}
bool articulos::acerco_a_la_recreativa() { return false; }
bool articulos::acerco_a_la_tele() { return false; }
bool articulos::acerco_a_la_maquina_de_agua() { return false; }
bool articulos::acerco_a_la_ventana() { return false; }
