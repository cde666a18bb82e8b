#include "mundo/armarios.hpp"

std::map<id_armario, armario*> armarios::map_armarios;

bool armario::saco(id_articulo) { return false; }  // stand-in: nothing is stored yet
bool armario::acerco_para_usarlo() { return false; }  // stand-in: the cupboard is not in the world yet

void armarios::creo() {}
