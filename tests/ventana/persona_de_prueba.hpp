// Someone at the keyboard and mouse for the window tests of the world: sees and hears as the
// espectador does, answers every question with a press and release over yes or no, and closes
// the window once asked to.
#pragma once

#include <SFML/Window/Event.hpp>
#include <functional>
#include <optional>

#include "espectador.hpp"
#include "interfaz/botones.hpp"
#include "motor/eventos.hpp"
#include "motor/raton.hpp"
#include "motor/video.hpp"

struct persona_de_prueba : espectador {
  enum class respuesta { si, no, cierra };
  // Scene layers of a question: itself, its two buttons.
  static constexpr int CAPA_PREGUNTA = 20302, CAPA_BOTONES = 20303;

  respuesta contestacion = respuesta::si;
  std::function<bool()> cierra_si;  // the window is closed once this holds, then forgotten
  // Presses and lets go of a key whenever nothing else is up: what ends the waits that look
  // out of a window.
  bool pulsa_teclas = false;
  // When set, those presses are clicks at this window pixel instead.
  std::optional<sf::Vector2i> clic_en;

  void instala() {
    eventos::FUENTE_PRUEBA = [this](sf::Event& e) { return juega(e); };
  }

  bool juega(sf::Event& e) {
    e = sf::Event{};
    if (ESCENA.capas.count(CAPA_BOTONES) == 2) return contesta(e);
    paso_pregunta = 0;
    if (hay_mensaje()) return despide(e);
    if (hay_dibujo_de_secuencia()) return pulsa_tecla(e);
    en_pantalla = nullptr;
    if (cierra_si && cierra_si()) {
      cierra_si = nullptr;
      e.type = sf::Event::Closed;
      return true;
    }
    return pulsa_teclas && (clic_en ? pulsa_boton(e, *clic_en) : pulsa_tecla(e));
  }

 private:
  bool contesta(sf::Event& e) {
    anota(CAPA_PREGUNTA);
    const int paso = paso_pregunta++;
    if (paso % 2 == 0) return false;  // the first read drains what was waiting; then one a pass
    if (contestacion == respuesta::cierra || paso == 3) paso_pregunta = 0;  // answered: the next one starts afresh
    if (contestacion == respuesta::cierra) {
      e.type = sf::Event::Closed;
      return true;
    }
    auto b = ESCENA.capas.equal_range(CAPA_BOTONES).first;  // yes, then no
    if (contestacion == respuesta::no) ++b;
    const sf::FloatRect r = static_cast<boton*>(b->second)->sprite->sprite.getGlobalBounds();
    raton::POSICION_PRUEBA =
        WINDOW.mapCoordsToPixel({r.left + r.width / 2.f, r.top + r.height / 2.f}, VISTA_INTERFAZ);
    e.type = paso == 1 ? sf::Event::MouseButtonPressed : sf::Event::MouseButtonReleased;
    e.mouseButton.button = sf::Mouse::Left;
    return true;
  }

  int paso_pregunta = 0;
};
