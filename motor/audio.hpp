// Sound effects, music and room ambience.
#pragma once

namespace audio {
void cargo();      // stand-in: no sounds yet
void actualizo();  // stand-in: nothing plays yet
void detengo_rejas_pulsador();  // the pressure plate's gate sound
void detengo_goteo();
void detengo_grillos();
void detengo_ambiente_interior(bool pausa);
void detengo_correteo_rata();
void detengo_aire();
}
