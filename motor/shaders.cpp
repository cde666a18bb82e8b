#include "motor/shaders.hpp"

#include <iostream>
#include <string>

#include "motor/recursos.hpp"

sf::Shader SHADER_LINTERNA;
bool ACTIVO_SHADER_LINTERNA = false;
bool DIBUJO_EN_LINTERNA = false;

namespace shaders {

namespace {

// A missing entry throws and ends the program; one that does not compile is lived with.
void cargo_fragmento(sf::Shader& shader, const std::string& nombre) {
  const auto fuente = recursos::lee("shaders/" + nombre);
  const std::string texto(reinterpret_cast<const char*>(fuente.data()), fuente.size());
  if (!shader.loadFromMemory(texto, sf::Shader::Fragment))
    std::cout << "Error al carga shader " << nombre << '\n';
}

}  // namespace

void cargo() {
  cargo_fragmento(SHADER_LINTERNA, "linterna.frag");
  SHADER_LINTERNA.setUniform("texture", sf::Shader::CurrentTexture);
  SHADER_LINTERNA.setUniform("lightRadius", RADIO_LINTERNA);
}

}  // namespace shaders
