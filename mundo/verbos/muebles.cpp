// What a click on the cupboard or the suit cabinet does: the walk there, the door swinging
// open or shut, putting the suit on or taking it off; and an item put on a cupboard shelf.
#include <SFML/Graphics/Sprite.hpp>
#include <array>
#include <vector>

#include "motor/audio.hpp"
#include "motor/globales.hpp"
#include "motor/sprite.hpp"
#include "motor/vistas.hpp"
#include "mundo/armarios.hpp"
#include "mundo/articulos.hpp"
#include "mundo/contenedores.hpp"
#include "mundo/jugadores.hpp"
#include "secuencias/acciones.hpp"
#include "secuencias/animacion.hpp"

namespace {

// Where the stored items show through the cupboard's door at each step of its swing.
const std::array<sf::Vector2<int>, 4> PUERTA_ARMARIO{{{63, 73}, {52, 73}, {39, 73}, {31, 73}}};
constexpr float ESCALA_EN_ESTANTE = .5f;
// Where a character stands to use the cabinet: this far right of it and below its bottom.
const sf::Vector2f ANTE_EL_CONTENEDOR{16.f, 8.f};

// A handler took the click; the cupboard leaves a drag alone.
void tomo_el_clic() { CLIC_IZDO = SUELTO_BOTON_IZDO = false; }

}  // namespace

// --- The cupboard ----------------------------------------------------------------------------------

void armario::run() {
  print_mensaje();
  if (!CLIC_IZDO || ARRASTRANDO_SPRITE || !raton_encima()) return;
  tomo_el_clic();
  if (!acerco_para_usarlo()) return;
  std::vector<sprite_plus*> dentro;
  for (id_articulo i : articulos)
    if (articulo* a = articulos::busca(i)) dentro.push_back(a->sprite);
  if (!animacion::giro_puerta_mueble(*sprite, capa, dentro, PUERTA_ARMARIO, cerrado)) return;
  if (cerrado)
    abre();
  else
    cierra();
  LOGROS_SIN_GUARDAR = true;
}

bool armario::guardo_en_estante(id_articulo i) {
  const articulo* a = articulos::busca(i);
  if (cerrado || a == nullptr || !puedo_meter(i) || !acerco_para_usarlo()) return false;
  // The picture as it will stand on its shelf, in the next free place.
  const unsigned n = unsigned(articulos.size());
  sf::Sprite copia = a->sprite->sprite;
  copia.setScale(ESCALA_EN_ESTANTE, ESCALA_EN_ESTANTE);
  copia.setPosition(posicion_hueco(n));
  if (!animacion::guardo_en_armario(*jugadores::jugador_activo(), copia, n / 2, capa) || !meto(i)) return false;
  LOGROS_SIN_GUARDAR = true;
  return true;
}

// --- The suit cabinet --------------------------------------------------------------------------------

void contenedor::run() {
  print_mensaje();
  if (!CLIC_IZDO || ARRASTRANDO_SPRITE) return;
  const bool sobre = sobre_traje();
  if (!sobre && !raton_encima()) return;
  tomo_el_clic();
  jugador* j = jugadores::jugador_activo();
  const sf::FloatRect b = sprite->sprite.getGlobalBounds();
  const sf::Vector2f ante = sf::Vector2f(b.left + b.width, b.top + b.height) + ANTE_EL_CONTENEDOR;
  if (j == nullptr || !j->acerco_para_interactuar(id_vista::sala_resplandor, ante, vista_sprite::izquierda)) return;

  if (que_hace(sobre, traje_puesto, j->disfrazado) == accion::vestuario) {
    if (!se_cambia(*j) || !animacion::cambio_disfraz(*j, *traje)) return;
    if (traje_puesto) {
      j->quito_disfraz();
    } else if (j->pongo_disfraz()) {
      audio::reproduzco_efecto(audio::sound_logro);
    }
    LOGROS_SIN_GUARDAR = true;
    return;
  }
  // The swinging suit only when it hangs there.
  std::vector<sprite_plus*> dentro;
  if (!traje_puesto) dentro.push_back(traje);
  if (!animacion::giro_puerta_mueble(*sprite, capa, dentro, aperturas(), cerrado)) return;
  if (cerrado)
    abre();
  else
    cierra();
  // Whether it stands open is saved with the game.
  LOGROS_SIN_GUARDAR = true;
}
