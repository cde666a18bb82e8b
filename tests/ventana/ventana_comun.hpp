// Shared by the window tests: a real window, a scripted event source, clean flags, the mouse
// and captures. The world's clean start serves the unit tests too.
#pragma once

#include <gtest/gtest.h>

#include <SFML/Graphics/Image.hpp>
#include <SFML/Graphics/Texture.hpp>
#include <algorithm>
#include <cmath>
#include <deque>
#include <optional>

#include "secuencias/informe_mision.hpp"
#include "interfaz/cortinas.hpp"
#include "motor/escena.hpp"
#include "motor/eventos.hpp"
#include "motor/globales.hpp"
#include "motor/raton.hpp"
#include "motor/shaders.hpp"
#include "motor/video.hpp"
#include "motor/vistas.hpp"
#include "motor/sprite.hpp"
#include "mundo/jugadores.hpp"

// Events handed to the reader in order; an empty slot ends what one poll loop sees, so the
// next events arrive on a later pass of the loop that is reading.
struct guion_eventos {
  std::deque<std::optional<sf::Event>> cola;

  void instala() {
    eventos::FUENTE_PRUEBA = [this](sf::Event& e) {
      if (cola.empty()) return false;
      const auto siguiente = cola.front();
      cola.pop_front();
      if (!siguiente) return false;
      e = *siguiente;
      return true;
    };
  }
  void pausa() { cola.emplace_back(std::nullopt); }
  void tecla(sf::Event::EventType tipo, sf::Keyboard::Key k) {
    sf::Event e{};
    e.type = tipo;
    e.key.code = k;
    cola.emplace_back(e);
  }
  void boton(sf::Event::EventType tipo, sf::Mouse::Button b) {
    sf::Event e{};
    e.type = tipo;
    e.mouseButton.button = b;
    cola.emplace_back(e);
  }
  void simple(sf::Event::EventType tipo) {
    sf::Event e{};
    e.type = tipo;
    cola.emplace_back(e);
  }
};

// The curtains' clock in the test's hand: every reading moves it on by paso, so a wipe or a
// curtain takes the same number of passes on any machine. The game's clock comes back after.
struct reloj_cortinas_a_pasos {
  sf::Time ahora;
  sf::Time paso;
  std::function<sf::Time()> antes = cortinas::RELOJ_CORTINAS;
  explicit reloj_cortinas_a_pasos(sf::Time p) : paso(p) {
    cortinas::RELOJ_CORTINAS = [this] { return ahora += paso; };
  }
  reloj_cortinas_a_pasos(const reloj_cortinas_a_pasos&) = delete;
  reloj_cortinas_a_pasos& operator=(const reloj_cortinas_a_pasos&) = delete;
  ~reloj_cortinas_a_pasos() { cortinas::RELOJ_CORTINAS = antes; }
};

// The game window, once per test process.
inline void abre_ventana() {
  if (WINDOW.isOpen()) return;
  video::configuro();
  WINDOW.display();  // the first swap makes the drawable take the window's new size
}

inline void limpia_banderas() {
  SALIDA_SOLICITADA = LOGROS_SIN_GUARDAR = PARTIDA_TERMINADA = false;
  CLIC_IZDO = SUELTO_BOTON_IZDO = ARRASTRANDO_SPRITE = false;
  suelta_flechas();
}

// Each test of the world starts with clean flags, no flashlight, no time gone by and the
// mouse outside the picture; on a window, in the open window.
inline void prepara_mundo() {
  limpia_banderas();
  ACTIVO_SHADER_LINTERNA = false;
  DELTA_TIME = 0.f;
  raton::POSICION_PRUEBA = sf::Vector2i(-100, -100);
}
inline void prepara_ventana() {
  abre_ventana();
  prepara_mundo();
}
// The rooms and the characters as built, on a window where a close stays pending and the
// window open, so that a sequence it cut can be looked at afterwards.
inline void prepara_salas_y_personajes() {
  prepara_ventana();
  LOGROS_SIN_GUARDAR = true;
  INICIALIZA_CAMINO();
  vistas::creo();
  jugadores::creo();
}
// And it leaves no scripted events, an empty scene, the real mouse, clean flags and no time
// gone by.
inline void recoge_mundo() {
  eventos::FUENTE_PRUEBA = nullptr;
  ESCENA.capas.clear();
  raton::POSICION_PRUEBA.reset();
  limpia_banderas();
  DELTA_TIME = 0.f;
}

// The window pixel in the middle of the mission report's button back to the game.
inline sf::Vector2i boton_volver_al_juego() {
  for (const auto& b : animacion::informe::botones())
    if (b.id == animacion::informe::id_boton::volver_juego)
      return WINDOW.mapCoordsToPixel(b.posicion + sf::Vector2f(b.tamano) / 2.f, VISTA_INTERFAZ);
  return {};
}

// The window pixel under a world point, and the one whose top-left corner is an interface
// point (half a pixel in, so rounding cannot slip out); the mouse put there.
inline sf::Vector2i pixel_juego(sf::Vector2f p) { return WINDOW.mapCoordsToPixel(p, VISTA_JUEGO); }
inline sf::Vector2i pixel_interfaz(sf::Vector2f p) {
  return WINDOW.mapCoordsToPixel(p + sf::Vector2f(.5f, .5f), VISTA_INTERFAZ);
}
inline void raton_en_mundo(sf::Vector2f p) { raton::POSICION_PRUEBA = pixel_juego(p); }
inline void raton_en_interfaz(sf::Vector2f p) { raton::POSICION_PRUEBA = pixel_interfaz(p); }

// What the window shows so far: drawn, not yet displayed.
inline sf::Image captura() {
  sf::Texture t;
  EXPECT_TRUE(t.create(WINDOW.getSize().x, WINDOW.getSize().y));
  t.update(WINDOW);
  return t.copyToImage();
}

// View v current with the camera as near p as the view lets it.
inline void mira(id_vista v, sf::Vector2f p) {
  vistas::cambio_vista(v);
  VISTA_JUEGO.setCenter(std::clamp(p.x, LIMITE_MINIMO_X + 160.f, LIMITE_MAX_X - 160.f),
                        std::clamp(p.y, LIMITE_MINIMO_Y + 100.f, LIMITE_MAX_Y - 100.f));
}

// Background and world objects as the scene would draw them in a lit room, not displayed.
inline void dibuja_mundo() {
  WINDOW.clear(sf::Color::Black);
  WINDOW.setView(VISTA_JUEGO);
  WINDOW.draw(ESCENA.fondo);
  for (const auto& [c, d] : ESCENA.capas)
    if (d->visible && !d->interfaz) {
      WINDOW.setView(VISTA_JUEGO);
      d->dibuja();
    }
}

// A point of the sprite's shown frame, opaque all around, the nearest to the frame's centre:
// in the frame's own pixels, and in the world.
inline sf::Vector2f punto_opaco_local(const sf::Sprite& s) {
  const sf::Image img = s.getTexture()->copyToImage();
  const sf::IntRect r = s.getTextureRect();
  const auto opaco = [&](int x, int y) {
    return x >= r.left && y >= r.top && x < r.left + r.width && y < r.top + r.height &&
           img.getPixel(unsigned(x), unsigned(y)).a > 0;
  };
  const sf::Vector2f centro(float(r.width) / 2.f, float(r.height) / 2.f);
  sf::Vector2f mejor = centro;
  float distancia = INFINITY;
  for (int y = r.top; y < r.top + r.height; ++y)
    for (int x = r.left; x < r.left + r.width; ++x) {
      bool rodeado = true;
      for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) rodeado = rodeado && opaco(x + dx, y + dy);
      const sf::Vector2f p(float(x - r.left) + 0.5f, float(y - r.top) + 0.5f);
      const float d = std::hypot(p.x - centro.x, p.y - centro.y);
      if (rodeado && d < distancia) {
        mejor = p;
        distancia = d;
      }
    }
  EXPECT_LT(distancia, INFINITY) << "no opaque spot on the picture";
  return mejor;
}
inline sf::Vector2f punto_opaco(const sf::Sprite& s) { return s.getTransform().transformPoint(punto_opaco_local(s)); }

// A character under control in view v, standing at p, the camera on it.
inline jugador& controla(id_jugador id, id_vista v, sf::Vector2f p) {
  jugador& j = *jugadores::map_jugadores.at(id);
  jugadores::activo = id;
  j.vista = v;
  vistas::cambio_vista(v);
  j.sprite->set_posicion(p);
  j.sprite->set_vista();
  return j;
}
