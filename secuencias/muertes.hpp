// The deaths the creatures deal: melonia and pistacho burst, einstein gets a skull, a bat
// knocks anyone down the well; then the joke game-over, once per game.
#pragma once

class jugador;
class rata;
class sprite_plus;
class murcielago;

namespace animacion {

void muerte();  // einstein's skull in the middle of the screen
void muerte_por_mosca(jugador& j, sprite_plus& mosca);  // stand-in: the burst is heard, not seen
// Ends with the rat patrolling again from where it stood.
void muerte_por_rata(jugador& j, rata& r);  // stand-in: the bite is heard, not seen
void broma_game_over();                     // stand-in: shows nothing yet
// Leaves the active character standing at the bottom of the well.
void cae(murcielago& m);  // stand-in: no fall is shown, the character is at the bottom at once

// The creatures play these from now on.
void registro_muertes();

}  // namespace animacion
