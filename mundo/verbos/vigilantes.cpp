// Speaking to the guards, the cat's click, and the open can put down on the plate for the cat.
#include "interfaz/mensajes.hpp"
#include "motor/sprite.hpp"
#include "motor/vistas.hpp"
#include "mundo/articulos.hpp"
#include "mundo/jugadores.hpp"
#include "mundo/puertas.hpp"
#include "mundo/vigilantes.hpp"
#include "secuencias/entregas.hpp"

namespace {

gato_del_pulsador* wilson() {
  return dynamic_cast<gato_del_pulsador*>(jugadores::busca(id_jugador::gato));
}

// The prisoner walks beside the guard, the guard turns his head, then says his piece. A guard
// who has left his post is not there to answer.
bool hablo_con_vigilante(id_jugador id, float dx, id_mensaje m) {
  jugador* g = jugadores::busca(id);
  jugador* a = jugadores::jugador_activo();
  if (g == nullptr || a == nullptr || !g->sprite->visible) return true;
  const sf::Vector2f encuentro = g->sprite->get_posicion() + sf::Vector2f(dx, 0.f);
  const vista_sprite lado = dx > 0.f ? vista_sprite::izquierda : vista_sprite::derecha;
  if (a->acerco_para_interactuar(g->vista, encuentro, lado) && animacion::vigilante_se_vuelve(*g, dx > 0.f))
    mensajes::muestro(m);
  return true;
}

constexpr float PASO_APARTE = 36.f;  // between two prisoners walked off the plate

}  // namespace

namespace jugadores {

bool clic_jefe() { return hablo_con_vigilante(id_jugador::vigilante_pc, 24.f, id_mensaje::dame_dvd); }
bool clic_soldado_tv() { return hablo_con_vigilante(id_jugador::vigilante_tv, -24.f, id_mensaje::tv_no_va); }
bool clic_soldado_taquilla() {
  return hablo_con_vigilante(id_jugador::vigilante_taquilla, -24.f, id_mensaje::vigilante_sin_moneda);
}
bool clic_soldado_water() {
  return hablo_con_vigilante(id_jugador::vigilante_sediento, 24.f, id_mensaje::vigilante_sediento);
}

// The eating cat has nothing to say; the hungry one stops the prisoner where it stands.
bool clic_gato_wilson() {
  const gato_del_pulsador* gato = wilson();
  if (gato != nullptr && gato->comiendo()) {
    mensajes::elimino_mensaje_flotante();
    return true;
  }
  mensajes::muestro(id_mensaje::gato_hambriento);
  if (jugador* a = jugador_activo()) a->sprite->moviendo_a_xy = false;
  return true;
}

bool coloco_sardinas_para_wilson() {
  gato_del_pulsador* gato = wilson();
  return gato != nullptr && gato->pongo_sardinas(true);
}

}  // namespace jugadores

bool gato_del_pulsador::aparto_ocupantes(const pulsador& p, const jugador& activo, sf::Vector2f suelta) {
  sf::Vector2f libre(p.sprite->get_x() - 24.f, suelta.y);
  for (const id_jugador id : {id_jugador::pistacho, id_jugador::melonia, id_jugador::einstein}) {
    jugador* j = jugadores::busca(id);
    if (j == nullptr || j == &activo || j->vista != vista || !p.esta_encima(j->sprite)) continue;
    if (!j->acerco_para_interactuar(vista, libre, vista_sprite::derecha)) return false;
    libre.x -= PASO_APARTE;
  }
  return true;
}

// The active prisoner makes room on the plate, walks beside it and puts the can down; then the
// cat walks to it.
bool gato_del_pulsador::llevo_la_lata(const pulsador& p) {
  lata->arrastrado = false;
  lata->set_es_visible(false);
  jugador* a = jugadores::jugador_activo();
  if (a == nullptr) return false;
  const sf::FloatRect placa = p.sprite->sprite.getGlobalBounds();
  const sf::Vector2f suelta(placa.left + placa.width + 10.f, placa.top + placa.height - 3.f);
  sf::Sprite lata_en_mano = imagen_fotograma(CELDA_LATA, comedero);
  lata_en_mano.setTextureRect({191, 12, 12, 8});
  lata_en_mano.move(11.f, 12.f);
  yendo_a_comer = aparto_ocupantes(p, *a, suelta) &&
                  a->acerco_para_interactuar(vista, suelta, vista_sprite::izquierda) &&
                  animacion::dejo_sardinas(*a, lata_en_mano);
  // The cat's walk animation.
  sprite->modo_animacion = 0;
  sprite->periodo_frame = 0.05f;
  return yendo_a_comer && ir_a(comedero, 5.f);
}
