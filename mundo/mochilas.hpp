// Each character's backpack of four slots in the bottom bar, and dragging items out of it.
#pragma once

#include <SFML/System/Vector2.hpp>
#include <array>
#include <map>
#include <span>
#include <vector>

#include "interfaz/mensajes_ids.hpp"
#include "motor/escena.hpp"
#include "mundo/articulos.hpp"

enum class id_jugador : int;
class armario;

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

  // --- What the rules share ---------------------------------------------------------------------
  // The backpack holds otro and the dragged item en_uso, seen in the bottom bar, meets it.
  bool uso_obj_con_obj_de_mochila(id_articulo en_uso, id_articulo otro);
  // Out of play: out of this backpack unless it is the dragged one, hidden, out of the scene.
  void consumo_articulo_combinado(id_articulo id);
  // What a combination made goes into this backpack.
  void guardo_resultado_combinado(id_articulo id);
  // Three of the four laces are in the backpack: the fourth is the dragged one.
  bool tengo_cordones_para_hacer_cuerda() const;
  // The dragged item takes the place of a stored one in the full cupboard, and that one takes
  // the dragged item's slot; false when the walk or the swap did not happen.
  bool intercambio_con_armario(armario& a, id_articulo guardado);

  // What each combination does.
  void pongo_pila_linterna();
  void pongo_pilas_mando();
  void leo_numero_biberon();
  void abro_lata();
  void ato_cuerda_al_iman();
  void mezclo_agua_y_laxante();
  void mezclo_queso_y_veneno();

  // One combination: the dragged item over the other one of this backpack.
  struct combinacion {
    id_articulo en_uso;
    id_articulo otro;
    void (mochila::*accion)();
    id_mensaje aviso;      // shown while dragging over the other one
    id_mensaje resultado;  // shown once done
    bool (*primer_plano)();  // the close-up before it; null: none
  };
  struct combinacion_del_objeto_en_uso {
    static const std::array<combinacion, 7> combinaciones;
    static const combinacion* de(id_articulo en_uso);  // null: it combines with nothing
  };

  // A section of broken pipe and the spare that repairs it from a ladder set up at x.
  struct tramo {
    id_articulo tubo;
    id_articulo roto;
    float x;
  };
  static const std::array<tramo, 3> tramos;

  // The hints while dragging, beyond the combinations: the first row whose dragged item is
  // over its target and whose condition holds gives its hint.
  enum class blanco_aviso { articulo, pulsador, otro_cordon, puerta };
  enum class requisito_aviso {
    ninguno,
    cava,                          // the owner is melonia or pistacho
    agua_cortada_por_einstein,     // the owner einstein, disguised, and the water shut off
    agua_abierta_por_einstein,     // the same with the water running
    destornillador_fuera,          // the screwdriver still lies below the window
    cava_y_destornillador_fuera,
  };
  struct aviso_al_arrastrar {
    id_articulo arrastrado;
    blanco_aviso blanco;
    id_articulo sobre;  // the item touched, for blanco_aviso::articulo
    requisito_aviso requisito;
    id_mensaje aviso;
  };
  static const std::span<const aviso_al_arrastrar> avisos;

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
mochila* busca(id_jugador propietario);  // null when that character carries none
bool lleva(id_jugador propietario, id_articulo id);
// The bar shows the second one's backpack instead of the first one's.
void paso(id_jugador de, id_jugador a);
}
