// The greyscale and flashlight fragment shaders, from the pack.
#pragma once

#include <SFML/Graphics/Shader.hpp>

extern sf::Shader SHADER_BLANCO_NEGRO;
extern sf::Shader SHADER_LINTERNA;
extern bool ACTIVO_SHADER_LINTERNA;  // the flashlight composite is on

namespace shaders {

inline constexpr float RADIO_LINTERNA = 0.2f;

void cargo();

}  // namespace shaders
