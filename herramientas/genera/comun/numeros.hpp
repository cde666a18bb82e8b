// The numbers the game compares with what the player types or dials. Every picture that shows
// one (the clues among the messages, the number under the magnifier) writes it through here,
// so they all follow the game's settings from one table.
#pragma once

#include <string>
#include <string_view>

namespace genera {

// The text with the game's numbers put in place of their marks: {CLAVE}, {TEL_OVNI},
// {TEL_TRUCOS} and {TEL_SALIDA}.
std::string con_numeros(std::string_view texto);

}  // namespace genera
