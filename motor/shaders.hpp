// The flashlight's fragment shader, from the pack.
#pragma once

#include <SFML/Graphics/Shader.hpp>

extern sf::Shader SHADER_LINTERNA;  // grey, lit by the torch's disc, black beyond
extern bool ACTIVO_SHADER_LINTERNA;  // the flashlight composite is on
// True while the scene draws what the torch lights: lit sprites draw through SHADER_LINTERNA,
// the others wait for the pass over it.
extern bool DIBUJO_EN_LINTERNA;

namespace shaders {

inline constexpr float RADIO_LINTERNA = 0.2f;

void cargo();

}  // namespace shaders
