// The game window and its two views.
#pragma once

#include <SFML/Graphics/RenderWindow.hpp>
#include <SFML/Graphics/View.hpp>
#include <optional>

// The picture is 320 by 200 whatever the window's scale.
inline constexpr unsigned ANCHO_PANTALLA = 320;
inline constexpr unsigned ALTO_PANTALLA = 200;

extern sf::RenderWindow WINDOW;
extern sf::View VISTA_JUEGO;      // the camera on the world
extern sf::View VISTA_INTERFAZ;   // fixed interface space

namespace video {

void configuro();
// 1 to 3 times 320 by 200; anything else, or a closed window, does nothing.
void cambia_escala(unsigned n);
// Whether the window has the keyboard focus; tests answer for the desktop through FOCO_PRUEBA.
bool tiene_foco();
extern std::optional<bool> FOCO_PRUEBA;

}  // namespace video
