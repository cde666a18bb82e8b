#include "motor/audio.hpp"

namespace audio {

sf::Sound sound_cortina_cierre;
sf::Sound sound_coger;
sf::Sound sound_llave_paso;
sf::Sound sound_logro;
sf::Sound sound_silbido_reparacion;
sf::Sound sound_cortina_apertura;
sf::Sound sound_rejas_pulsador;
sf::Sound sonido_puerta;
sf::SoundBuffer buffer_abrir_puerta;
sf::SoundBuffer buffer_cerrar_puerta;
sf::Music musica_1;

void cargo() {}
void actualizo() {}
std::function<void(const sf::Sound&)> EFECTO_PRUEBA;

void reproduzco_efecto(sf::Sound& s) {
  if (EFECTO_PRUEBA) EFECTO_PRUEBA(s);
}
void reproduzco_puerta(bool abre) {
  sonido_puerta.setBuffer(abre ? buffer_abrir_puerta : buffer_cerrar_puerta);
  reproduzco_efecto(sonido_puerta);
}
void detengo_rejas_pulsador() {}
void detengo_goteo() {}
void detengo_grillos() {}
void detengo_ambiente_interior(bool) {}
void detengo_correteo_rata() {}
void detengo_aire() {}
void reproduzco_pisada_suelo(id_jugador, bool) {}
void detengo_pisada_suelo(id_jugador) {}
void actualizo_pasos_pozo(bool) {}
void actualizo_vater(bool) {}

}  // namespace audio
