// The greyscale and flashlight fragment shaders, from the pack.
#pragma once

#include <SFML/Graphics/Shader.hpp>

extern sf::Shader SHADER_BLANCO_NEGRO;
extern sf::Shader SHADER_LINTERNA;
extern bool ACTIVO_SHADER_LINTERNA;  // the flashlight composite is on
// True while the scene draws the picture that the flashlight shades: lit sprites go into it
// alone, since the lit disc covers the whole window and a copy there would be wasted.
extern bool DIBUJO_EN_LINTERNA;

namespace shaders {

inline constexpr float RADIO_LINTERNA = 0.2f;

void cargo();

}  // namespace shaders
