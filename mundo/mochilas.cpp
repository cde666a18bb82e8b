#include "mundo/mochilas.hpp"

#include <algorithm>

// stand-in: the record exists, slots and dragging come next.
std::map<id_jugador, mochila*> mochilas::map_mochilas;

mochila::mochila() { interfaz = true; }
void mochila::dibuja() {}
void mochila::run() {}
void mochila::abro() {}
void mochila::cierro() {}
unsigned mochila::huecos_libres() const { return MAX_ITEMS - unsigned(articulos.size()); }
bool mochila::llena() const { return huecos_libres() == 0; }
bool mochila::contiene(id_articulo id) const {  // provisional: a plain list
  return std::find(articulos.begin(), articulos.end(), id) != articulos.end();
}
const std::vector<id_articulo>& mochila::get_items() const { return articulos; }
bool mochila::meto(id_articulo id) {  // provisional: a plain list
  if (llena()) {
    mensajes::muestro_rechazo(id_mensaje::mochila_llena);
    return false;
  }
  if (contiene(id)) return false;
  articulos.push_back(id);
  return true;
}
void mochila::meto_en_hueco(id_articulo, unsigned) {}
bool mochila::saco(id_articulo) { return false; }
void mochila::posiciono_articulos() {}
void mochila::vaciar() {}
bool mochila::meto_articulos(const std::vector<id_articulo>&) { return false; }
void mochila::check_clic_articulos() {}
void mochila::check_suelto_boton_izdo() {}
void mochila::check_arrastrando_articulo() {}
id_mensaje mochila::aviso_de_uso() { return id_mensaje::ninguno; }
bool mochila::muestro_mensaje_dar() { return false; }
bool mochila::muestro_mensaje_usar() { return false; }
void mochila::limpio_aviso_de_uso() {}
bool mochila::check_meto_armario() { return false; }
bool mochila::check_uso_lata_sardinas() { return false; }
bool mochila::check_doy_articulo() { return false; }
bool mochila::check_saco_agua() { return false; }
bool mochila::check_combinacion() { return false; }
bool mochila::check_uso_pala() { return false; }
bool mochila::check_uso_llave() { return false; }
bool mochila::check_uso_llave_inglesa() { return false; }
bool mochila::check_uso_mando_tv() { return false; }
bool mochila::check_uso_cordones() { return false; }
bool mochila::check_uso_espejo() { return false; }
bool mochila::check_uso_iman_cuerda() { return false; }
bool mochila::check_uso_tubo() { return false; }
bool mochila::check_insert_coin() { return false; }

void mochilas::creo() {}
