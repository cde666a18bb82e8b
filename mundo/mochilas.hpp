// Each character's backpack of four slots in the bottom bar, and dragging items out of it.
#pragma once

#include <SFML/System/Vector2.hpp>
#include <map>
#include <vector>

#include "interfaz/mensajes_ids.hpp"
#include "motor/escena.hpp"
#include "mundo/articulos.hpp"

enum class id_jugador : int;

class mochila : public dibujable {
 public:
  static constexpr unsigned MAX_ITEMS = 4;
  static inline const sf::Vector2f POS_INI_ITEMS{4.f, 180.f};  // slot 0; slot i is 19 i further right

  mochila();
  void dibuja() override;
  void run() override;

  void abro();
  void cierro();
  unsigned huecos_libres() const;
  bool llena() const;
  bool contiene(id_articulo id) const;
  const std::vector<id_articulo>& get_items() const;
  bool meto(id_articulo id);
  void meto_en_hueco(id_articulo id, unsigned hueco);
  bool saco(id_articulo id);
  void posiciono_articulos();
  void vaciar();
  bool meto_articulos(const std::vector<id_articulo>& lista);

  void check_clic_articulos();
  void check_suelto_boton_izdo();
  void check_arrastrando_articulo();
  id_mensaje aviso_de_uso();
  bool muestro_mensaje_dar();
  bool muestro_mensaje_usar();
  void limpio_aviso_de_uso();

  // The drop rules, tried in their order on a release; true when one dealt with the item.
  bool aplico_reglas_al_soltar();
  // Each drop rule; true when it dealt with the item.
  bool check_meto_armario();
  bool check_uso_lata_sardinas();
  bool check_doy_articulo();
  bool check_saco_agua();
  bool check_combinacion();
  bool check_uso_pala();
  bool check_uso_llave();
  bool check_uso_llave_inglesa();
  bool check_uso_mando_tv();
  bool check_uso_cordones();
  bool check_uso_espejo();
  bool check_uso_iman_cuerda();
  bool check_uso_tubo();
  bool check_insert_coin();
  // What follows once the boss has his DVD and the thirsty guard his laxative water.
  void doy_dvd_a_boss();
  void doy_agua_laxante_a_soldado_water();

  id_jugador propietario{};
  id_articulo articulo_en_uso = id_articulo::ninguno;
  std::vector<id_articulo> articulos;
  bool arrastrando = false;
  unsigned hueco_en_uso = 0;
  id_mensaje aviso = id_mensaje::ninguno;
};

namespace mochilas {
inline constexpr int CAPA_MOCHILA = 10000;     // the open backpack's squares
inline constexpr int CAPA_EN_MOCHILA = 10050;  // items inside, over the squares
extern std::map<id_jugador, mochila*> map_mochilas;
void creo();
}
