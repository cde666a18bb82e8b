// Every sound file of the pack's "sonidos/" folder and the music: the one list that the asset
// generator writes from and that the tests check the pack against. Data only, no SFML, so the
// game's loader can take its names from here as well.
#pragma once

#include <cstddef>
#include <cstdlib>
#include <iterator>
#include <string_view>

namespace audio {

inline constexpr std::string_view CARPETA_SONIDOS = "sonidos/";

// One per entry, in the order the game loads them: the file-local sounds, the music, then the
// effects the whole game plays (the arcade loop among them, before the celebration).
enum class id_sonido : int {
  llamada_telefono,
  vigilante_vater,
  roce_cuerda,
  enganche_iman,
  correteo_rata,
  puerta_abrir,
  puerta_cerrar,
  poner_disfraz,
  quitar_disfraz,
  haz_construccion_titulo,
  pulso_salida_titulo,
  golpe_rata,
  estallido_moscas,
  aletazo_murcielago,
  acordeon_caida_pozo,
  botella_dispensador,
  mordisco_rata,
  palada_tierra,
  aire_zonas_oscuras,
  risas,
  pisada_campo,
  pisada_campo_alterna,
  pisada_comedor,
  pisada_comedor_alterna,
  grillos,
  tecleo_pc,
  partido_tv,
  iglesia,
  hilo_musical_maquina_agua,
  pulsador_yeh_prr,
  moscas,
  gota,
  musica,
  explosion,
  muere,
  game_over,
  ovni,
  logro,
  coger,
  error,
  romper_espejo,
  abrir_bote,
  cortina_cierre,
  cortina_apertura,
  pasos_escaleras,
  apretar_tuerca_hierro,
  silbido_reparacion,
  golpe_matamoscas,
  chillido_rata,
  subida_porton,
  miau,
  terminal,
  space_invaders,
  celebracion,
  numero,  // not an entry: how many there are
};

struct entrada_sonido {
  id_sonido id;
  std::string_view nombre;  // file name inside CARPETA_SONIDOS
  unsigned tasa;            // samples per second: 22 050 for noisy sounds, 44 100 for tonal ones
  bool bucle;               // played looping, so its end must join its start
  float minimo, maximo;     // accepted length in seconds
};

inline constexpr unsigned TASA_BAJA = 22050, TASA_ALTA = 44100;

// In the order of id_sonido, which is the load order.
inline constexpr entrada_sonido SONIDOS[] = {
    {id_sonido::llamada_telefono, "llamada_telefono.flac", TASA_BAJA, false, 6.1f, 6.3f},  // the keypad waits for it
    {id_sonido::vigilante_vater, "vigilante_vater.flac", TASA_BAJA, false, 1.0f, 1.5f},
    {id_sonido::roce_cuerda, "roce_cuerda.flac", TASA_BAJA, true, 1.8f, 2.2f},
    {id_sonido::enganche_iman, "enganche_iman.flac", TASA_ALTA, false, 0.3f, 0.5f},
    {id_sonido::correteo_rata, "correteo_rata.flac", TASA_BAJA, false, 0.02f, 0.06f},
    {id_sonido::puerta_abrir, "puerta_abrir.flac", TASA_BAJA, false, 0.7f, 0.9f},
    {id_sonido::puerta_cerrar, "puerta_cerrar.flac", TASA_BAJA, false, 0.3f, 0.5f},
    {id_sonido::poner_disfraz, "poner_disfraz.flac", TASA_BAJA, false, 0.5f, 0.7f},
    {id_sonido::quitar_disfraz, "quitar_disfraz.flac", TASA_BAJA, false, 0.5f, 0.7f},
    {id_sonido::haz_construccion_titulo, "haz_construccion_titulo.flac", TASA_ALTA, false, 0.9f, 1.2f},  // outlasts the 0.62 s pen
    {id_sonido::pulso_salida_titulo, "pulso_salida_titulo.flac", TASA_ALTA, false, 0.25f, 0.35f},
    {id_sonido::golpe_rata, "golpe_rata.flac", TASA_BAJA, false, 0.2f, 0.3f},
    {id_sonido::estallido_moscas, "estallido_moscas.flac", TASA_BAJA, false, 1.4f, 1.8f},  // within the 2.83 s burst
    {id_sonido::aletazo_murcielago, "aletazo_murcielago.flac", TASA_BAJA, false, 1.0f, 1.4f},
    {id_sonido::acordeon_caida_pozo, "acordeon_caida_pozo.flac", TASA_ALTA, false, 0.5f, 0.75f},
    {id_sonido::botella_dispensador, "botella_dispensador.flac", TASA_ALTA, false, 0.9f, 1.1f},
    {id_sonido::mordisco_rata, "mordisco_rata.flac", TASA_ALTA, false, 0.15f, 0.25f},  // bites come 0.25 s apart
    {id_sonido::palada_tierra, "palada_tierra.flac", TASA_BAJA, false, 0.25f, 0.4f},   // strokes come 0.68 s apart
    {id_sonido::aire_zonas_oscuras, "aire_zonas_oscuras.flac", TASA_BAJA, true, 4.0f, 8.0f},  // covers the 4 s dive
    {id_sonido::risas, "risas.flac", TASA_BAJA, false, 2.0f, 3.0f},
    {id_sonido::pisada_campo, "pisada_campo.flac", TASA_BAJA, false, 0.1f, 0.2f},
    {id_sonido::pisada_campo_alterna, "pisada_campo_alterna.flac", TASA_BAJA, false, 0.1f, 0.2f},
    {id_sonido::pisada_comedor, "pisada_comedor.flac", TASA_BAJA, false, 0.08f, 0.15f},
    {id_sonido::pisada_comedor_alterna, "pisada_comedor_alterna.flac", TASA_BAJA, false, 0.08f, 0.15f},
    {id_sonido::grillos, "grillos.flac", TASA_ALTA, true, 3.9f, 4.1f},
    {id_sonido::tecleo_pc, "tecleo_pc.flac", TASA_BAJA, true, 3.9f, 4.1f},
    {id_sonido::partido_tv, "partido_tv.flac", TASA_BAJA, true, 7.9f, 8.1f},
    {id_sonido::iglesia, "iglesia.ogg", TASA_ALTA, true, 15.9f, 16.1f},
    {id_sonido::hilo_musical_maquina_agua, "hilo_musical_maquina_agua.flac", TASA_BAJA, true, 15.9f, 16.1f},
    {id_sonido::pulsador_yeh_prr, "pulsador_yeh_prr.flac", TASA_BAJA, true, 2.0f, 3.0f},
    {id_sonido::moscas, "moscas.flac", TASA_BAJA, true, 2.9f, 3.1f},
    {id_sonido::gota, "gota.flac", TASA_ALTA, false, 0.2f, 0.3f},
    {id_sonido::musica, "musica.flac", TASA_BAJA, true, 60.0f, 120.0f},  // streamed, whole bars
    {id_sonido::explosion, "explosion.flac", TASA_BAJA, false, 1.3f, 1.7f},
    {id_sonido::muere, "muere.flac", TASA_ALTA, false, 1.0f, 1.4f},
    {id_sonido::game_over, "game_over.flac", TASA_ALTA, false, 1.5f, 2.5f},  // the joke game-over lasts 3.93 s
    {id_sonido::ovni, "ovni.flac", TASA_ALTA, true, 2.0f, 3.0f},        // at least the 2 s landing flight
    {id_sonido::logro, "logro.flac", TASA_ALTA, false, 0.6f, 1.0f},
    {id_sonido::coger, "coger.flac", TASA_ALTA, false, 0.2f, 0.4f},
    {id_sonido::error, "error.flac", TASA_ALTA, false, 0.3f, 0.5f},
    {id_sonido::romper_espejo, "romper_espejo.flac", TASA_ALTA, false, 0.8f, 1.2f},
    {id_sonido::abrir_bote, "abrir_bote.flac", TASA_ALTA, false, 0.4f, 0.6f},
    {id_sonido::cortina_cierre, "cortina_cierre.flac", TASA_BAJA, false, 0.6f, 0.9f},
    {id_sonido::cortina_apertura, "cortina_apertura.flac", TASA_BAJA, false, 0.6f, 0.8f},
    {id_sonido::pasos_escaleras, "pasos_escaleras.flac", TASA_BAJA, false, 1.1f, 1.5f},  // a climb takes about 1 s
    {id_sonido::apretar_tuerca_hierro, "apretar_tuerca_hierro.flac", TASA_ALTA, false, 0.7f, 0.9f},
    {id_sonido::silbido_reparacion, "silbido_reparacion.flac", TASA_ALTA, false, 5.0f, 8.0f},
    {id_sonido::golpe_matamoscas, "golpe_matamoscas.flac", TASA_BAJA, false, 0.1f, 0.2f},
    {id_sonido::chillido_rata, "chillido_rata.flac", TASA_ALTA, false, 0.4f, 0.57f},  // ends with the rat's death
    {id_sonido::subida_porton, "subida_porton.flac", TASA_BAJA, false, 1.3f, 1.7f},
    {id_sonido::miau, "miau.flac", TASA_BAJA, false, 0.6f, 0.8f},
    {id_sonido::terminal, "terminal.flac", TASA_ALTA, false, 0.3f, 0.5f},
    {id_sonido::space_invaders, "space_invaders.flac", TASA_BAJA, true, 2.9f, 3.1f},
    {id_sonido::celebracion, "celebracion.flac", TASA_ALTA, false, 11.5f, 13.0f},  // the boarding zoom follows it to 11.4 s
};

inline constexpr std::size_t NUMERO_SONIDOS = static_cast<std::size_t>(id_sonido::numero);
static_assert(std::size(SONIDOS) == NUMERO_SONIDOS, "one entry per id_sonido");
consteval bool en_orden_de_ids() {
  for (std::size_t i = 0; i < NUMERO_SONIDOS; ++i)
    if (static_cast<std::size_t>(SONIDOS[i].id) != i) return false;
  return true;
}
static_assert(en_orden_de_ids(), "SONIDOS lists its entries in the order of id_sonido");

constexpr const entrada_sonido& entrada(id_sonido id) { return SONIDOS[static_cast<std::size_t>(id)]; }

inline constexpr std::string_view NOMBRE_MUSICA = entrada(id_sonido::musica).nombre;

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
