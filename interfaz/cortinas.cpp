#include "interfaz/cortinas.hpp"

void cortinas::creo() {}
