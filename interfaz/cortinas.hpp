// Curtains, dimming and screen transitions.
#pragma once

namespace cortinas {
void creo();  // stand-in: builds nothing yet
}
