#include "motor/audio.hpp"

namespace audio {

void cargo() {}
void actualizo() {}
void detengo_rejas_pulsador() {}
void detengo_goteo() {}
void detengo_grillos() {}
void detengo_ambiente_interior(bool) {}
void detengo_correteo_rata() {}
void detengo_aire() {}

}  // namespace audio
