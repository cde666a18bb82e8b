// The clickable spots of each view and their illustrated comments.
#pragma once

namespace comentarios {
void creo();       // stand-in: builds nothing yet
void check_clic();  // stand-in: takes no click yet
}
