// melonia or pistacho bursting when a fly or the rat reaches them, the drops splashing onto
// the screen, and the creature that did it.
#include <SFML/Graphics/Sprite.hpp>

#include "interfaz/mensajes.hpp"
#include "motor/audio.hpp"
#include "motor/cronometro.hpp"
#include "motor/espera.hpp"
#include "motor/globales.hpp"
#include "motor/pasos.hpp"
#include "motor/sprite.hpp"
#include "motor/texturas.hpp"
#include "motor/video.hpp"
#include "mundo/criaturas.hpp"
#include "mundo/jugadores.hpp"
#include "secuencias/muertes.hpp"
#include "secuencias/muertes_plan.hpp"

namespace animacion {

using namespace muertes;

namespace {

constexpr int CAPA_SALPICADURA = 20099;

// A world point carried to the interface through the window's pixel grid.
sf::Vector2f en_interfaz(sf::Vector2f mundo) {
  return WINDOW.mapPixelToCoords(WINDOW.mapCoordsToPixel(mundo, VISTA_JUEGO), VISTA_INTERFAZ);
}

}  // namespace

salpicadura_en_pantalla::salpicadura_en_pantalla() { interfaz = true; }

void salpicadura_en_pantalla::dibuja() {
  sf::Sprite s(texturas::salpicadura_moscas);
  s.setOrigin(ORIGEN_GOTA);
  for (std::size_t i = 0; i < GOTAS.size(); ++i) {
    const auto g = gota_en(i, tiempo, origen);
    if (!g) continue;
    s.setTextureRect(rectangulo_gota(g->cuadro));
    s.setPosition(g->posicion);
    s.setScale(g->escala, g->escala);
    WINDOW.draw(s);
  }
}

void estalla_personaje(jugador& j, float lado, const std::function<void(float, float)>& mueve,
                       const std::function<void()>& cierra) {
  sf::Sprite& s = j.sprite->sprite;
  const sf::Vector2f p = s.getPosition();
  salpicadura_en_pantalla salpicadura;
  salpicadura.origen = en_interfaz(p + SALPICA_SOBRE_EL_PIE);

  // Put back last first: the sound stops, the closing step runs, the drops go, the character
  // comes back as it was.
  pasos::fin_secuencia fin;
  fin.guarda(s);
  fin.inserta(salpicadura, CAPA_SALPICADURA);
  fin.al_salir(cierra);
  fin.al_salir(audio::detengo_estallido_personaje);

  s.setTexture(texturas::personajes_estallan_moscas);
  s.setTextureRect(rectangulo_estallido(cuadro_estallido(0, j.id)));
  s.setOrigin(ORIGEN_ESTALLIDO);
  s.setScale(lado, 1.f);
  s.setPosition(p);
  audio::reproduzco_estallido_personaje();
  // One clock for the whole table, so a late pass does not add up.
  const cronometro_muerte reloj;
  pasos::hasta([&] { return reloj.segundos() >= DURACION_ESTALLIDO; },
               [&] {
                 const float t = reloj.segundos();
                 s.setTextureRect(rectangulo_estallido(cuadro_estallido(pose_estallido(t), j.id)));
                 salpicadura.tiempo = t - INSTANTE_ESTALLIDO;
                 mueve(t, t - INSTANTE_ESTALLIDO);
                 crono_juego::crono.run();
               });
}

void muerte_por_mosca(jugador& j, sprite_plus& mosca) {
  const sf::Vector2f c = j.sprite->get_posicion();
  const sf::Vector2f f0 = mosca.get_posicion();
  const float lado = lado_de(f0.x, c.x);
  // Whatever happens, the fly goes back to its place and its frame.
  pasos::restauracion vuelta;
  vuelta.guarda(mosca.sprite);
  estalla_personaje(
      j, lado,
      [&](float t, float) {
        const pose_mosca m = mosca_en(t, f0, c, lado);
        mosca.sprite.setPosition(m.posicion);
        mosca.sprite.setTextureRect(m.cuadro);
      },
      [] { espera_tecla_o_clic(sf::Time::Zero); });
}

void muerte_por_rata(jugador& j, rata& r) {
  sf::Sprite& s = r.sprite->sprite;
  const sf::Sprite copia = s;
  const sf::Vector2f pie = r.sprite->pie();
  const plan_rata plan = planifica_rata(pie, j.sprite->get_posicion());
  const sf::Texture& ida = plan.ida_a_la_derecha ? texturas::rata.dcha : texturas::rata.izda;
  const sf::Texture& vuelta = plan.ida_a_la_derecha ? texturas::rata.izda : texturas::rata.dcha;
  bool mordida = false;
  mensajes::elimino_mensaje_flotante();
  s.setOrigin(ORIGEN_RATA);
  estalla_personaje(
      j, plan.lado,
      [&](float t, float) {
        if (!mordida && t >= INSTANTE_MORDISCO) {
          mordida = true;
          audio::reproduzco_mordisco_rata();
        }
        const pose_rata m = rata_en(t, pie, plan);
        s.setTexture(m.de_vuelta ? vuelta : ida);
        s.setTextureRect(m.cuadro);
        s.setPosition(m.posicion);
        s.setScale(m.escala);
        s.setRotation(m.rotacion);
      },
      [&] {
        const float x_fin = s.getPosition().x - ORIGEN_RATA.x;
        s = copia;
        if (!sigue_abierta()) return;
        // It runs on from where it fled to, back the way it came, during the wait.
        r.reanuda_patrulla(x_fin, plan.lado < 0.f);
        espera_tecla_o_clic(sf::Time::Zero, [&r] { r.patrulla(); });
      });
}

}  // namespace animacion
