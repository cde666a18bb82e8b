// The credits: faded in under the title in the introduction, or in a window of the option
// menu; in both, their mail lines are a link that opens a message to the developer.
#include <SFML/System/Sleep.hpp>
#include <algorithm>
#include <memory>

#include "interfaz/cortinas.hpp"
#include "motor/espera.hpp"
#include "motor/eventos.hpp"
#include "motor/globales.hpp"
#include "motor/pasos.hpp"
#include "motor/plataforma.hpp"
#include "motor/raton.hpp"
#include "motor/sprite.hpp"
#include "motor/texturas.hpp"
#include "motor/video.hpp"
#include "secuencias/animacion.hpp"
#include "secuencias/titulo.hpp"

namespace animacion {

namespace {

// Whether a window pixel falls on the link of credits that can be seen.
bool toca_enlace(const sprite_plus& creditos, sf::Vector2i pixel) {
  if (creditos.sprite.getColor().a == 0) return false;
  const sf::Vector2f en_interfaz = WINDOW.mapPixelToCoords(pixel, VISTA_INTERFAZ);
  const sf::Vector2f en_imagen = creditos.sprite.getInverseTransform().transformPoint(en_interfaz);
  return correo::en_enlace(en_imagen, float(creditos.sprite.getTextureRect().width));
}

void pon_cursor(correo::cursor c) {
  if (c == correo::cursor::mano) raton::muestro_mano();
  if (c == correo::cursor::normal) raton::restauro_cursor();
}

sprite_plus* crea_creditos(const sf::Color& color) {
  auto* creditos = new sprite_plus(texturas::creditos);
  creditos->interfaz = true;
  creditos->set_origen_centro();
  creditos->set_color(color);
  return creditos;
}

// What one event does to the menu's credits window; true once a whole click off the link
// closed it.
bool cierra_con(const sf::Event& e, const sprite_plus& creditos, bool& correo_pulsado, bool& cierre_pulsado) {
  if (e.type == sf::Event::LostFocus) cierre_pulsado = false;
  if (procesa_clic_correo(e, &creditos, correo_pulsado)) {
    cierre_pulsado = false;
    return false;
  }
  if (eventos::es_boton_izdo(e, sf::Event::MouseButtonPressed)) cierre_pulsado = true;
  return cierre_pulsado && eventos::es_boton_izdo(e, sf::Event::MouseButtonReleased);
}

// This pass's events; true once the window was closed by a click.
bool lee_cierre(const sprite_plus& creditos, bool& correo_pulsado, bool& cierre_pulsado) {
  sf::Event e;
  while (leo_evento_ventana(e)) {
    if (e.type == sf::Event::Closed) {
      solicita_salida();
      return false;
    }
    if (cierra_con(e, creditos, correo_pulsado, cierre_pulsado)) return true;
  }
  return false;
}

}  // namespace

bool procesa_clic_correo(const sf::Event& e, const sprite_plus* creditos, bool& pulsado) {
  if (creditos == nullptr || SALIDA_SOLICITADA) return false;
  const auto pixel = correo::punto_del_evento(e);
  const correo::respuesta r = correo::atiende(e, pixel && toca_enlace(*creditos, *pixel), pulsado);
  pon_cursor(r.pon);
  if (r.abre) ABRE_CORREO_DESARROLLADOR();
  return r.usado;
}

bool clic_correo_inicio(const sf::Event& e) {
  return procesa_clic_correo(e, dynamic_cast<const sprite_plus*>(creditos_inicio), clic_correo_pulsado);
}

bool fundido_sprite_inicio(sprite_plus* s, int desde, int hasta, float segundos) {
  if (s == nullptr || segundos <= 0.f) return false;
  pasos::fin_secuencia fin;
  float t = 0.f;
  RELOJ.restart();
  while (t < segundos && WINDOW.isOpen()) {
    if (!procesa_eventos() || SALIDA_SOLICITADA) return false;
    DELTA_TIME = titulo::paso_acotado();
    t += DELTA_TIME;
    const float u = std::min(1.f, t / segundos);
    s->set_color({255, 255, 255, sf::Uint8(titulo::alfa_fundido(desde, hasta, u))});
    titulo::pasada_inicio();
  }
  if (!WINDOW.isOpen()) return false;
  s->set_color({255, 255, 255, sf::Uint8(std::clamp(hasta, 0, 255))});
  return true;
}

bool muestra_creditos() {
  borra_de_escena(creditos_inicio);  // credits left from an earlier showing
  sprite_plus* creditos = crea_creditos({255, 255, 255, 0});
  creditos->set_posicion(posicion_ventana::centro_abajo);
  creditos_inicio = creditos;
  ESCENA.inserta(creditos, titulo::CAPA);
  return fundido_sprite_inicio(creditos, 0, 255, titulo::FUNDIDO_CREDITOS);
}

void muestra_creditos_menu() {
  {
    cortina_ventana cortina;
    std::unique_ptr<sprite_plus> creditos(crea_creditos(sf::Color::White));
    creditos->set_posicion(posicion_ventana::centro);
    pasos::restauracion r;
    r.inserta(cortina, CAPA_VELO);
    r.inserta(*creditos, CAPA_AVISO);
    DELTA_TIME = 0.f;
    bool correo_pulsado = false, cierre_pulsado = false;
    while (sigue_abierta() && !lee_cierre(*creditos, correo_pulsado, cierre_pulsado)) {
      if (!sigue_abierta()) break;
      ESCENA.dibuja();
      sf::sleep(sf::milliseconds(10));
    }
  }
  // The click that closed the window reaches nothing else.
  CLIC_IZDO = SUELTO_BOTON_IZDO = false;
  if (WINDOW.isOpen()) raton::restauro_cursor();
}

}  // namespace animacion
