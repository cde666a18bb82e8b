// Stand-in for the beam until the introduction's own lands: a plain cone of light for the
// beam's time, with the blast and, in the ending, the three prisoners gone at 1.2 s.
#include <SFML/Graphics/ConvexShape.hpp>
#include <SFML/System/Clock.hpp>
#include <algorithm>

#include "motor/audio.hpp"
#include "motor/escena.hpp"
#include "motor/espera.hpp"
#include "motor/globales.hpp"
#include "motor/pasos.hpp"
#include "motor/sprite.hpp"
#include "motor/video.hpp"
#include "mundo/jugadores.hpp"
#include "secuencias/introduccion.hpp"

namespace animacion {

namespace {

constexpr float HAZ_S = 2.32f, SE_LOS_LLEVA_S = 1.2f, SUELO_Y = 1172.f;
constexpr int CAPA_HAZ = 1171;

sf::Time ahora() {
  static const sf::Clock reloj;
  return reloj.getElapsedTime();
}

// A cone from the UFO's underside to the ground, fading in and out.
class cono : public dibujable {
 public:
  explicit cono(sf::Vector2f ovni) : forma(3) {
    forma.setPoint(0, ovni);
    forma.setPoint(1, {ovni.x - 42.f, std::max(ovni.y, SUELO_Y)});
    forma.setPoint(2, {ovni.x + 42.f, std::max(ovni.y, SUELO_Y)});
  }
  void pon(float t) { forma.setFillColor(sf::Color(255, 255, 85, sf::Uint8(160.f * suave(std::min(t, HAZ_S - t) / 0.3f)))); }
  void dibuja() override { WINDOW.draw(forma); }
  void run() override {}

 private:
  sf::ConvexShape forma;
};

}  // namespace

std::function<sf::Time()> RELOJ_INICIO = ahora;

bool emite_haz_de_luz(sprite_plus& ovni, uso_haz uso) {
  cono haz(ovni.get_posicion());
  pasos::restauracion r;
  r.inserta(haz, CAPA_HAZ);
  sf::Time antes = RELOJ_INICIO();
  float t = 0.f;
  bool llevados = false;
  while (t < HAZ_S && sigue_abierta()) {
    if (!procesa_eventos() || SALIDA_SOLICITADA) break;
    const sf::Time ya = RELOJ_INICIO();
    DELTA_TIME = std::min(0.05f, (ya - antes).asSeconds());
    antes = ya;
    t += DELTA_TIME;
    if (!llevados && t >= SE_LOS_LLEVA_S) {
      llevados = true;
      audio::reproduzco_efecto(audio::sound_explosion);
      if (uso == uso_haz::en_final)
        for (const id_jugador j : {id_jugador::einstein, id_jugador::melonia, id_jugador::pistacho})
          if (jugador* p = jugadores::busca(j)) p->set_es_visible(false);
    }
    haz.pon(t);
    ovni.run();
    ESCENA.dibuja();
  }
  return sigue_abierta();
}

}  // namespace animacion
