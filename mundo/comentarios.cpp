#include "mundo/comentarios.hpp"

void comentarios::creo() {}
void comentarios::check_clic() {}
