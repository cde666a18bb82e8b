// What a click on a clickable spot does: show its comment, after a walk or a question for a
// few, prick on the cactus, or dial on the landing telephone.
#pragma once

#include "mundo/comentarios.hpp"

namespace comentarios {

// Once per frame: the first hovered spot in ascending id that takes the click; the spots that
// only carry a caption leave it to whoever comes next.
void check_clic();

}  // namespace comentarios
