// Every text the message pictures say, in one table, so that it can be read, corrected or
// translated in one place.
#pragma once

#include <span>
#include <string_view>

namespace genera::mensajes {

// How a picture is laid out; the frame colour tells the player what kind of message it is.
enum class forma {
  etiqueta,     // floating label naming a thing: small font, white, one line
  accion,       // floating label of a verb or a use hint: small font, yellow, one line
  rotulo,       // small caption drawn straight over the screen, so it carries its own outline
  titular,      // a heading over a dimmed screen: normal letters, yellow, outlined
  aviso,        // framed panel: notices of the game itself
  rechazo,      // framed panel with a red border: a refused action
  pregunta,     // framed panel with a yellow border: a yes/no question
  comentario,   // framed panel with a wooden border: looking at something
  recogida,     // framed panel with a green border: an item about to be taken
  nota,         // a paper note pinned to the wall
  certificado,  // a framed certificate
  polaroid,     // an instant photo with a handwritten caption
  cartel,       // a sign with big letters
  especial,     // a picture with a layout of its own (close-ups, sheets, notices)
};

struct mensaje_texto {
  int id;                   // the message id; 0 for the pictures that are not messages
  std::string_view nombre;  // the message's name (its picture's global)
  std::string_view clave;   // the picture's file name under texturas/, without ".png"
  forma estilo;
  std::string_view dibujo;  // the illustration beside the text ("" none)
  // The words. "TITLE|body" puts TITLE on a line of its own in the frame's colour; "\n"
  // forces a line break; {CLAVE}, {TEL_OVNI}, {TEL_TRUCOS} and {TEL_SALIDA} stand for the
  // game's numbers (see comun/numeros.hpp).
  std::string_view texto;
};

std::span<const mensaje_texto> tabla_textos();

}  // namespace genera::mensajes
