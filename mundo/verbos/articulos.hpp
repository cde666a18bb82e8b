// What a click on an item of a room does: walk there, look, take it, or work the fixture.
#pragma once

#include "mundo/articulos.hpp"

namespace articulos {

// Clicks on the items of a room, once per frame while the left button was pressed.
void check_clic_articulos();
bool abro(id_articulo id);
bool recojo(id_articulo id, articulo* zapatilla);
void uso_llave_tuberia();
bool muevo_llave_tuberia();
void miro_por_la_ventana();
void miro_tierra();
bool acerco_a_la_recreativa();
bool acerco_a_la_tele();
bool acerco_a_la_maquina_de_agua();
bool acerco_a_la_ventana();

}  // namespace articulos
