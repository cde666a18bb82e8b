// Every sound file of the pack's "sonidos/" folder and the music: the one list that the asset
// generator writes from and that the tests check the pack against. Data only, no SFML, so the
// game's loader can take its names from here as well.
#pragma once

#include <cstdlib>
#include <string_view>

namespace audio {

inline constexpr std::string_view CARPETA_SONIDOS = "sonidos/";

struct entrada_sonido {
  std::string_view nombre;  // file name inside CARPETA_SONIDOS
  unsigned tasa;            // samples per second: 22 050 for noisy sounds, 44 100 for tonal ones
  bool bucle;               // played looping, so its end must join its start
  float minimo, maximo;     // accepted length in seconds
};

inline constexpr unsigned TASA_BAJA = 22050, TASA_ALTA = 44100;

// In the order of the tables the game plays them from: public effects, file-local sounds, music.
inline constexpr entrada_sonido SONIDOS[] = {
    {"explosion.flac", TASA_BAJA, false, 1.3f, 1.7f},
    {"muere.flac", TASA_ALTA, false, 1.0f, 1.4f},
    {"game_over.flac", TASA_ALTA, false, 1.5f, 2.5f},  // the joke game-over lasts 3.93 s
    {"ovni.flac", TASA_ALTA, true, 2.0f, 3.0f},        // at least the 2 s landing flight
    {"logro.flac", TASA_ALTA, false, 0.6f, 1.0f},
    {"coger.flac", TASA_ALTA, false, 0.2f, 0.4f},
    {"error.flac", TASA_ALTA, false, 0.3f, 0.5f},
    {"romper_espejo.flac", TASA_ALTA, false, 0.8f, 1.2f},
    {"abrir_bote.flac", TASA_ALTA, false, 0.4f, 0.6f},
    {"cortina_cierre.flac", TASA_BAJA, false, 0.6f, 0.9f},
    {"cortina_apertura.flac", TASA_BAJA, false, 0.6f, 0.8f},
    {"pasos_escaleras.flac", TASA_BAJA, false, 1.1f, 1.5f},  // a climb takes about 1 s
    {"apretar_tuerca_hierro.flac", TASA_ALTA, false, 0.7f, 0.9f},
    {"silbido_reparacion.flac", TASA_ALTA, false, 5.0f, 8.0f},
    {"golpe_matamoscas.flac", TASA_BAJA, false, 0.1f, 0.2f},
    {"chillido_rata.flac", TASA_ALTA, false, 0.4f, 0.57f},  // ends with the rat's death
    {"subida_porton.flac", TASA_BAJA, false, 1.3f, 1.7f},
    {"miau.flac", TASA_BAJA, false, 0.6f, 0.8f},
    {"terminal.flac", TASA_ALTA, false, 0.3f, 0.5f},
    {"celebracion.flac", TASA_ALTA, false, 11.5f, 13.0f},  // the boarding zoom follows it to 11.4 s
    {"space_invaders.flac", TASA_BAJA, true, 2.9f, 3.1f},
    {"llamada_telefono.flac", TASA_BAJA, false, 6.1f, 6.3f},  // the keypad waits for it
    {"vigilante_vater.flac", TASA_BAJA, false, 1.0f, 1.5f},
    {"roce_cuerda.flac", TASA_BAJA, true, 1.8f, 2.2f},
    {"enganche_iman.flac", TASA_ALTA, false, 0.3f, 0.5f},
    {"correteo_rata.flac", TASA_BAJA, false, 0.02f, 0.06f},
    {"puerta_abrir.flac", TASA_BAJA, false, 0.7f, 0.9f},
    {"puerta_cerrar.flac", TASA_BAJA, false, 0.3f, 0.5f},
    {"poner_disfraz.flac", TASA_BAJA, false, 0.5f, 0.7f},
    {"quitar_disfraz.flac", TASA_BAJA, false, 0.5f, 0.7f},
    {"haz_construccion_titulo.flac", TASA_ALTA, false, 0.9f, 1.2f},  // outlasts the 0.62 s pen
    {"pulso_salida_titulo.flac", TASA_ALTA, false, 0.25f, 0.35f},
    {"golpe_rata.flac", TASA_BAJA, false, 0.2f, 0.3f},
    {"estallido_moscas.flac", TASA_BAJA, false, 1.4f, 1.8f},  // within the 2.83 s burst
    {"aletazo_murcielago.flac", TASA_BAJA, false, 1.0f, 1.4f},
    {"acordeon_caida_pozo.flac", TASA_ALTA, false, 0.5f, 0.75f},
    {"botella_dispensador.flac", TASA_ALTA, false, 0.9f, 1.1f},
    {"mordisco_rata.flac", TASA_ALTA, false, 0.15f, 0.25f},  // bites come 0.25 s apart
    {"palada_tierra.flac", TASA_BAJA, false, 0.25f, 0.4f},   // strokes come 0.68 s apart
    {"aire_zonas_oscuras.flac", TASA_BAJA, true, 4.0f, 8.0f},  // covers the 4 s dive
    {"risas.flac", TASA_BAJA, false, 2.0f, 3.0f},
    {"pisada_campo.flac", TASA_BAJA, false, 0.1f, 0.2f},
    {"pisada_campo_alterna.flac", TASA_BAJA, false, 0.1f, 0.2f},
    {"pisada_comedor.flac", TASA_BAJA, false, 0.08f, 0.15f},
    {"pisada_comedor_alterna.flac", TASA_BAJA, false, 0.08f, 0.15f},
    {"grillos.flac", TASA_ALTA, true, 3.9f, 4.1f},
    {"tecleo_pc.flac", TASA_BAJA, true, 3.9f, 4.1f},
    {"partido_tv.flac", TASA_BAJA, true, 7.9f, 8.1f},
    {"iglesia.ogg", TASA_ALTA, true, 15.9f, 16.1f},
    {"hilo_musical_maquina_agua.flac", TASA_BAJA, true, 15.9f, 16.1f},
    {"pulsador_yeh_prr.flac", TASA_BAJA, true, 2.0f, 3.0f},
    {"moscas.flac", TASA_BAJA, true, 2.9f, 3.1f},
    {"gota.flac", TASA_ALTA, false, 0.2f, 0.3f},
    {"musica.flac", TASA_BAJA, true, 60.0f, 120.0f},  // streamed, whole bars
};

inline constexpr std::string_view NOMBRE_MUSICA = "musica.flac";

// The largest step a loop may take from its last sample back to its first: four times the
// sound's own average step between neighbours, and never less than a faint 800, so that a
// seam is heard as the sound going on and never as a click.
template <class lista_muestras>
int salto_costura_maximo(const lista_muestras& m) {
  long long total = 0;
  for (std::size_t i = 1; i < m.size(); ++i) total += std::abs(static_cast<int>(m[i]) - static_cast<int>(m[i - 1]));
  const long long media = m.size() > 1 ? total / static_cast<long long>(m.size() - 1) : 0;
  return static_cast<int>(media * 4 > 800 ? media * 4 : 800);
}

}  // namespace audio
