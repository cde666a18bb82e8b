// What the player sees and hears in a window test: every full-screen message in the order it
// came up (each dismissed with a key), the error sounds of refusals and every effect played.
#pragma once

#include <optional>

#include <SFML/Window/Event.hpp>
#include <algorithm>
#include <vector>

#include "interfaz/mensajes.hpp"
#include "motor/audio.hpp"
#include "motor/escena.hpp"

inline constexpr int CAPA_CORTINA = 20099;  // a message's dimming overlay
inline constexpr int CAPA_MENSAJE = 20100;  // where a full-screen message stands

struct espectador {
  static id_mensaje id_de(const dibujable* d) {
    for (const auto& [id, m] : mensajes::map_mensajes)
      if (m == d) return id;
    return id_mensaje::ninguno;
  }

  void escucha() {
    mensajes::REPRODUCE_EFECTO = [this](mensajes::efecto e) { errores += e == mensajes::efecto::error; };
    audio::EFECTO_PRUEBA = [this](const sf::Sound& s) { sonidos.push_back(&s); };
  }
  static void deja_de_escuchar() {
    audio::EFECTO_PRUEBA = nullptr;
    mensajes::REPRODUCE_EFECTO = mensajes::suena_efecto;
  }

  bool hay_mensaje() const { return ESCENA.capas.count(CAPA_CORTINA) != 0; }
  // Notes what stands at that layer, once while it stays up.
  void anota(int capa) {
    const auto it = ESCENA.capas.find(capa);
    if (it == ESCENA.capas.end() || it->second == en_pantalla) return;
    en_pantalla = it->second;
    vistos.push_back(id_de(en_pantalla));
  }
  // While a message is up: a key press, a pass with nothing, the release.
  bool despide(sf::Event& e) {
    anota(CAPA_MENSAJE);
    return pulsa_tecla(e);
  }
  // A sequence's own picture up where messages stand, waiting for a key like one.
  bool hay_dibujo_de_secuencia() const {
    const auto it = ESCENA.capas.find(CAPA_MENSAJE);
    return it != ESCENA.capas.end() && id_de(it->second) == id_mensaje::ninguno;
  }
  // A press on one read and its release on the next, then one read with nothing, so that
  // each pass's events come to an end: a key, or the left button at a window pixel.
  bool pulsa_tecla(sf::Event& e) { return pulsa(e, std::nullopt); }
  bool pulsa_boton(sf::Event& e, sf::Vector2i en) { return pulsa(e, en); }
  bool pulsa(sf::Event& e, std::optional<sf::Vector2i> boton) {
    paso_mensaje = (paso_mensaje + 1) % 3;
    if (paso_mensaje == 0) return false;
    const bool baja = paso_mensaje == 1;
    if (!boton) {
      e.type = baja ? sf::Event::KeyPressed : sf::Event::KeyReleased;
      e.key.code = sf::Keyboard::A;
      return true;
    }
    e.type = baja ? sf::Event::MouseButtonPressed : sf::Event::MouseButtonReleased;
    e.mouseButton.button = sf::Mouse::Left;
    e.mouseButton.x = boton->x;
    e.mouseButton.y = boton->y;
    return true;
  }

  bool sono(const sf::Sound& s) const { return std::find(sonidos.begin(), sonidos.end(), &s) != sonidos.end(); }
  long veces(const sf::Sound& s) const { return std::count(sonidos.begin(), sonidos.end(), &s); }
  void olvida() {
    vistos.clear();
    sonidos.clear();
    errores = 0;
    en_pantalla = nullptr;
  }

  std::vector<id_mensaje> vistos;  // every message, comment and question, in the order they came up
  std::vector<const sf::Sound*> sonidos;
  int errores = 0;  // error sounds of refusals
  const dibujable* en_pantalla = nullptr;
  int paso_mensaje = 0;
};
