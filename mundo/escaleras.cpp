#include "mundo/escaleras.hpp"

void escaleras::creo() {}
