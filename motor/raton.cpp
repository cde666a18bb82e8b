/*
 * Keeps the window's pointer picture and answers where the pointer is, in window pixels or mapped
 * through the game or interface view. The game's cursor needs creo to have succeeded; muestro_mano
 * and restauro_cursor then swap it with the hand. Both coordinate functions start from
 * posicion_ventana, whose kept reading lasts until olvido_posicion drops it.
 */
#include "motor/raton.hpp"

#include <SFML/Graphics/Image.hpp>
#include <SFML/Window/Mouse.hpp>
#include <iostream>

#include "motor/plataforma.hpp"
#include "motor/recursos.hpp"
#include "motor/video.hpp"

std::optional<sf::Cursor> CURSOR_RATON;

namespace raton {

std::optional<sf::Vector2i> POSICION_PRUEBA;
std::optional<sf::Vector2i> PULSACION;

namespace {

sf::Image IMAGEN_CURSOR;
std::optional<sf::Vector2i> LEIDA;  // the desktop's answer, until olvido_posicion
std::optional<sf::Cursor> MANO;

}  // namespace

void creo() {
  if (!recursos::carga(IMAGEN_CURSOR, "raton.png")) {
    std::cout << "Error al cargar cursor del ratón\n";
    return;
  }
  CURSOR_RATON.emplace();
  // The hot spot is the picture's top-left pixel. A failed load empties the optional, which
  // restauro_cursor takes as nothing to show.
  if (!CURSOR_RATON->loadFromPixels(IMAGEN_CURSOR.getPixelsPtr(), IMAGEN_CURSOR.getSize(), {0, 0}))
    CURSOR_RATON.reset();
  restauro_cursor();
}

void restauro_cursor() {
  if (!CURSOR_RATON || !WINDOW.isOpen()) return;
  WINDOW.setMouseCursor(*CURSOR_RATON);
  // SFML's own cursor is black and white on X11: put the picture's colours over it.
  plataforma::pon_cursor_color(WINDOW.getSystemHandle(), IMAGEN_CURSOR);
}

void muestro_mano() {
  if (!WINDOW.isOpen()) return;
  // Made on the first call and kept; a failed load empties it, so the next call tries again.
  if (!MANO) {
    MANO.emplace();
    if (!MANO->loadFromSystem(sf::Cursor::Hand)) {
      MANO.reset();
      return;
    }
  }
  plataforma::quita_cursor_color(WINDOW.getSystemHandle());
  WINDOW.setMouseCursor(*MANO);
}

sf::Vector2i posicion_ventana() {
  // The test position wins over a held click, and the click over the desktop's reading.
  if (POSICION_PRUEBA) return *POSICION_PRUEBA;
  if (PULSACION) return *PULSACION;
  if (!LEIDA) LEIDA = sf::Mouse::getPosition(WINDOW);
  return *LEIDA;
}

void olvido_posicion() { LEIDA.reset(); }

sf::Vector2<float> coordenadas() { return WINDOW.mapPixelToCoords(posicion_ventana(), VISTA_JUEGO); }

sf::Vector2<float> coordenadas_interfaz() { return WINDOW.mapPixelToCoords(posicion_ventana(), VISTA_INTERFAZ); }

void posiciono(const sf::Vector2<float>& p) {
  sf::Mouse::setPosition(WINDOW.mapCoordsToPixel(p, VISTA_JUEGO), WINDOW);
  // The pointer has just moved, so the kept reading no longer holds.
  olvido_posicion();
}

void print_coordenadas() {
  const auto p = coordenadas();
  std::cout << "RATÓN X:" << p.x << ", Y: " << p.y << '\n';
}

}  // namespace raton
