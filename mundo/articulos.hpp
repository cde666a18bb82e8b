// The items, loose in the rooms, in containers or in backpacks.
#pragma once

namespace articulos {
void creo();                   // stand-in: builds nothing yet
void check_clic_articulos();   // stand-in: takes no click yet
void guardo_estado_inicial();  // stand-in: nothing to record yet
}
