#include "mundo/decorado.hpp"

void decorado::creo() {}
