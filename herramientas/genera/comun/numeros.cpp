/*
 * Replaces marks in a text with numbers from the game's settings, using a table built once at
 * start-up.
 */
#include "herramientas/genera/comun/numeros.hpp"

#include <array>
#include <utility>

#include "ajustes.hpp"

namespace genera {

namespace {

const std::array<std::pair<std::string_view, std::string>, 4> NUMEROS{{
    {"{CLAVE}", std::to_string(ajustes::CODIGO_MAESTRO)},
    {"{TEL_OVNI}", std::to_string(ajustes::TELEFONO_OVNI)},
    {"{TEL_TRUCOS}", std::to_string(ajustes::TELEFONO_TRUCOS)},
    {"{TEL_SALIDA}", std::to_string(ajustes::TELEFONO_SALIDA)},
}};

}  // namespace

std::string con_numeros(std::string_view texto) {
  std::string s(texto);
  for (const auto& [marca, numero] : NUMEROS)
    for (std::size_t p; (p = s.find(marca)) != std::string::npos;) s.replace(p, marca.size(), numero);
  return s;
}

}  // namespace genera
