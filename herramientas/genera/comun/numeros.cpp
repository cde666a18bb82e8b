#include "herramientas/genera/comun/numeros.hpp"

#include <array>
#include <utility>

namespace genera {

namespace {

constexpr std::array<std::pair<std::string_view, std::string_view>, 4> NUMEROS{{
    {"{CLAVE}", "9470"},       // the keypad master code
    {"{TEL_OVNI}", "7906"},    // the telephone number of the UFO over the landing
    {"{TEL_TRUCOS}", "9215"},  // the telephone number of the hidden shortcuts
    {"{TEL_SALIDA}", "8671"},  // the telephone number that gathers everyone at the exit
}};

}  // namespace

std::string con_numeros(std::string_view texto) {
  std::string s(texto);
  for (const auto& [marca, numero] : NUMEROS)
    for (std::size_t p; (p = s.find(marca)) != std::string::npos;) s.replace(p, marca.size(), numero);
  return s;
}

}  // namespace genera
