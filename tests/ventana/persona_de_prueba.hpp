// Someone at the keyboard and mouse for the window tests of the world: dismisses every
// full-screen message with a key, answers every question with a press and release over yes or
// no, notes what came up in order, and closes the window once asked to.
#pragma once

#include <SFML/Window/Event.hpp>
#include <functional>
#include <vector>

#include "interfaz/botones.hpp"
#include "interfaz/mensajes.hpp"
#include "motor/escena.hpp"
#include "motor/eventos.hpp"
#include "motor/raton.hpp"
#include "motor/video.hpp"

struct persona_de_prueba {
  enum class respuesta { si, no, cierra };
  // Scene layers of a full-screen message: its dimming, itself; of a question: itself, its buttons.
  static constexpr int CAPA_CORTINA = 20099, CAPA_MENSAJE = 20100, CAPA_PREGUNTA = 20302, CAPA_BOTONES = 20303;

  std::vector<id_mensaje> vistos;  // every message, comment and question, in the order they came up
  respuesta contestacion = respuesta::si;
  std::function<bool()> cierra_si;  // the window is closed once this holds, then forgotten

  void instala() {
    eventos::FUENTE_PRUEBA = [this](sf::Event& e) { return juega(e); };
  }
  void olvida() {
    vistos.clear();
    en_pantalla = nullptr;
  }

  static id_mensaje id_de(const dibujable* d) {
    for (const auto& [id, m] : mensajes::map_mensajes)
      if (m == d) return id;
    return id_mensaje::ninguno;
  }

  bool juega(sf::Event& e) {
    e = sf::Event{};
    if (ESCENA.capas.count(CAPA_BOTONES) == 2) return contesta(e);
    paso_pregunta = 0;
    if (ESCENA.capas.count(CAPA_CORTINA) != 0) return despide(e);
    en_pantalla = nullptr;
    if (cierra_si && cierra_si()) {
      cierra_si = nullptr;
      e.type = sf::Event::Closed;
      return true;
    }
    return false;
  }

 private:
  void anota(int capa) {
    const auto it = ESCENA.capas.find(capa);
    if (it == ESCENA.capas.end() || it->second == en_pantalla) return;
    en_pantalla = it->second;
    vistos.push_back(id_de(en_pantalla));
  }
  bool despide(sf::Event& e) {
    anota(CAPA_MENSAJE);
    paso_mensaje = (paso_mensaje + 1) % 3;
    if (paso_mensaje == 0) return false;  // one pass between press and release
    e.type = paso_mensaje == 1 ? sf::Event::KeyPressed : sf::Event::KeyReleased;
    e.key.code = sf::Keyboard::A;
    return true;
  }
  bool contesta(sf::Event& e) {
    anota(CAPA_PREGUNTA);
    const int paso = paso_pregunta++;
    if (paso % 2 == 0) return false;  // the first read drains what was waiting; then one a pass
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

  const dibujable* en_pantalla = nullptr;
  int paso_mensaje = 0, paso_pregunta = 0;
};
