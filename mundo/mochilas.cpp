#include "mundo/mochilas.hpp"

void mochilas::creo() {}
