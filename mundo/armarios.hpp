// The cupboard of the dining hall and its shelves.
#pragma once

#include <SFML/Graphics/Rect.hpp>
#include <SFML/System/Vector2.hpp>
#include <map>
#include <vector>

#include "motor/escena.hpp"

class sprite_plus;
enum class id_articulo : int;

enum class id_armario : int { ninguno = 0, comedor = 1 };

// Its door swings open or shut on a click; while open its items can be taken one by one, and
// items dropped on it are stored on its shelves or, when it is full, swapped with one stored.
class armario : public dibujable {
 public:
  static constexpr unsigned MAX_ITEMS = 10;  // two places on each of five shelves
  static constexpr float ALTURAS_ESTANTES[] = {7.f, 23.f, 40.f, 56.f, 68.f};  // below the top edge

  armario() = default;
  armario(const armario&) = delete;
  armario& operator=(const armario&) = delete;
  ~armario() override;
  void dibuja() override;
  // The label; then a click walks the active character there and swings the door.
  void run() override;
  void print_mensaje();
  // Over the picture, and when open over none of its items, so that clicks reach those.
  bool raton_encima();

  void abre();
  void cierra();
  bool lleno() const;
  bool puedo_meter(id_articulo id) const;
  bool meto(id_articulo id);
  bool saco(id_articulo id);
  bool reemplazo(id_articulo guardado, id_articulo nuevo);
  const std::vector<id_articulo>& get_items() const;
  // Everything stored leaves it, hidden; the list is empty.
  void vaciar();
  // The list stored in its order; false, and the cupboard left empty, when it is longer than
  // the cupboard or an item is refused.
  bool meto_articulos(const std::vector<id_articulo>& lista);
  // The walk to its front, then the item onto the next free place; false when cut short.
  bool guardo_en_estante(id_articulo id);
  // The stored item a drop at point m with the dragged picture's bounds r would swap.
  id_articulo objetivo_intercambio(sf::Vector2f m, const sf::FloatRect& r) const;
  bool acerco_para_usarlo();
  sf::Vector2f posicion_hueco(unsigned i) const;

  id_armario id = id_armario::comedor;
  std::vector<id_articulo> articulos;
  bool cerrado = true;
  sprite_plus* sprite = nullptr;  // owned; frame 0 shut, 1 open

 private:
  void coloco_articulo(id_articulo id);
  void posiciono_articulos();
};

namespace armarios {
inline const sf::Vector2f ARMARIO_COMEDOR_POS{827.f, 856.f};
extern std::map<id_armario, armario*> map_armarios;
// The dining hall's cupboard in the scene, shut, holding what the world starts with.
void creo();
}
