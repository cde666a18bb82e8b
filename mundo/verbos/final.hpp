// The win: once melonia and pistacho are out and einstein stands outside, the ending plays.
#pragma once

namespace jugadores {
void check_libres();
}
