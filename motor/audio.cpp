/*
 * Owns the game's sounds: it loads them from the pack, computes the keypad tones and the
 * television click, and offers the operations that play and stop them. cargo must run first; it
 * fills one buffer per id_sonido and ties each to a sound through the DESTINOS table. Effects that
 * go through reproduzco_efecto pause the music, and hay_efecto_sonando tells the ambience when it
 * may come back. A file that fails to load leaves an empty buffer and a message, and the game goes
 * on without that sound.
 */
#include "motor/audio.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <iostream>
#include <map>
#include <memory>
#include <numbers>
#include <string>

#include "motor/recursos.hpp"
#include "motor/sprite.hpp"
#include "motor/texturas.hpp"

namespace audio {

sf::Sound sound_explosion;
sf::Sound sound_muere;
sf::Sound sound_game_over;
sf::Sound sound_ovni;
sf::Sound sound_logro;
sf::Sound sound_coger;
sf::Sound sound_error;
sf::Sound sound_romper_espejo;
sf::Sound sound_abrir_bote;
sf::Sound sound_cortina_cierre;
sf::Sound sound_cortina_apertura;
sf::Sound sound_pasos_escaleras;
sf::Sound sound_llave_paso;
sf::Sound sound_silbido_reparacion;
sf::Sound sound_muere_mosca;
sf::Sound sound_muere_rata;
sf::Sound sound_rejas_pulsador;
sf::Sound sound_miau;
sf::Sound sound_terminal;
sf::Sound sound_celebracion;
sf::Sound sonido_viento_espejo;
sf::Sound sonido_puerta;

namespace {
// The stream reads these bytes on its own thread until it is destroyed, so they are defined
// before the music: globals are destroyed in reverse order.
std::vector<std::uint8_t> datos_musica;
}  // namespace
sf::Music musica_1;
bool MUSICA_ON = false;
sprite_plus* txt_musica_on = nullptr;
sprite_plus* txt_musica_off = nullptr;
// Told only of sounds started through toca. Steps, drops, keypad tones and loops call play
// directly and are not reported.
std::function<void(const sf::Sound&)> EFECTO_PRUEBA;

namespace {

constexpr unsigned MUESTRAS_POR_SEGUNDO = 44100;
constexpr float VOLUMEN_GRILLOS = 12.5f;
constexpr float VOLUMEN_GOTA = 85.f, VOLUMEN_GOTA_EN_CORO = 55.f;
// Stands in for the call's length when its file did not load, so that a caller waiting for the
// call still waits.
const sf::Time DURACION_LLAMADA_SIN_SONIDO = sf::seconds(6.2f);

// A sound keeps a pointer to its buffer, not a copy, so the buffers sit in fixed arrays where they
// never move.
std::array<sf::SoundBuffer, NUMERO_SONIDOS> buffers;
std::array<sf::SoundBuffer, TECLAS_DTMF.size()> buffers_teclado;
sf::SoundBuffer buffer_clic;

sf::Sound sonido_llamada_telefono;
sf::Sound sonido_vater;
sf::Sound sonido_cuerda;
sf::Sound sonido_enganche_iman;
sf::Sound sonido_correteo_rata;
sf::Sound sonido_disfraz;
sf::Sound sonido_haz_titulo;
sf::Sound sonido_pulso_titulo;
sf::Sound sonido_golpe_seco;
sf::Sound sonido_estallido_personaje;
sf::Sound sonido_aletazo_murcielago;
sf::Sound sonido_acordeon_caida_pozo;
sf::Sound sonido_botella_dispensador;
sf::Sound sonido_mordisco_rata;
sf::Sound sonido_palada_tierra;
sf::Sound sonido_aire;
sf::Sound sonido_risas;
sf::Sound sonido_pisada_campo;
sf::Sound sonido_grillos;
sf::Sound sonido_tecleo_pc;
sf::Sound sonido_partido_tv;
sf::Sound sonido_iglesia;
sf::Sound sonido_hilo_maquina_agua;
sf::Sound sonido_pulsador;
sf::Sound sonido_moscas;
sf::Sound sound_space_invaders;
sf::Sound sonido_pasos_pozo;
sf::Sound sonido_teclado;
sf::Sound sonido_clic_tv;
std::array<sf::Sound, 3> sonidos_gota;
// Elements of a map keep their address as others are added, so the pointer handed out by
// pisada_suelo stays good.
std::map<id_jugador, sf::Sound> pisadas_suelo;  // one per character, made at its first step
std::unique_ptr<sprite_plus> aviso_musica_on, aviso_musica_off;

// Where each file goes once decoded and how its sound is set. A file that shares its sound
// with another (the doors, the disguise, the steps) sets it in turn; the play operations set
// the right buffer before every play.
struct destino {
  id_sonido id;
  sf::Sound* sonido;  // null: the indoor steps of the first character
  float volumen = 100.f;
  bool bucle = false;
};

using enum id_sonido;
// Looked up by id, so the order is free, but each id except the music needs exactly one row. Rows
// that share a sound carry the same volume, because the file loaded last sets it for both.
const destino DESTINOS[] = {
    {llamada_telefono, &sonido_llamada_telefono},
    {vigilante_vater, &sonido_vater, 70.f},
    {roce_cuerda, &sonido_cuerda, 60.f, true},
    {enganche_iman, &sonido_enganche_iman},
    {correteo_rata, &sonido_correteo_rata, 60.f},
    {puerta_abrir, &sonido_puerta, 58.f},
    {puerta_cerrar, &sonido_puerta, 58.f},
    {poner_disfraz, &sonido_disfraz, 62.f},
    {quitar_disfraz, &sonido_disfraz, 62.f},
    {haz_construccion_titulo, &sonido_haz_titulo},
    {pulso_salida_titulo, &sonido_pulso_titulo, 56.f},
    {golpe_rata, &sonido_golpe_seco},
    {estallido_moscas, &sonido_estallido_personaje},
    {aletazo_murcielago, &sonido_aletazo_murcielago},
    {acordeon_caida_pozo, &sonido_acordeon_caida_pozo},
    {botella_dispensador, &sonido_botella_dispensador},
    {mordisco_rata, &sonido_mordisco_rata},
    {palada_tierra, &sonido_palada_tierra},
    {aire_zonas_oscuras, &sonido_aire, 80.f, true},
    {risas, &sonido_risas},
    {pisada_campo, &sonido_pisada_campo, 43.f},
    {pisada_campo_alterna, &sonido_pisada_campo, 43.f},
    {pisada_comedor, nullptr},
    {pisada_comedor_alterna, nullptr},
    {grillos, &sonido_grillos, VOLUMEN_GRILLOS, true},
    {tecleo_pc, &sonido_tecleo_pc, 40.f, true},
    {partido_tv, &sonido_partido_tv, 30.f, true},
    {iglesia, &sonido_iglesia, 35.f, true},
    {hilo_musical_maquina_agua, &sonido_hilo_maquina_agua, 20.f, true},
    {pulsador_yeh_prr, &sonido_pulsador, 50.f, true},
    {moscas, &sonido_moscas, 45.f, true},
    {gota, &sonidos_gota[0], VOLUMEN_GOTA},
    {explosion, &sound_explosion},
    {muere, &sound_muere},
    {game_over, &sound_game_over},
    {ovni, &sound_ovni},
    {logro, &sound_logro},
    {coger, &sound_coger},
    {error, &sound_error},
    {romper_espejo, &sound_romper_espejo},
    {abrir_bote, &sound_abrir_bote},
    {cortina_cierre, &sound_cortina_cierre},
    {cortina_apertura, &sound_cortina_apertura},
    {pasos_escaleras, &sound_pasos_escaleras},
    {apretar_tuerca_hierro, &sound_llave_paso},
    {silbido_reparacion, &sound_silbido_reparacion},
    {golpe_matamoscas, &sound_muere_mosca},
    {chillido_rata, &sound_muere_rata},
    {subida_porton, &sound_rejas_pulsador},
    {miau, &sound_miau},
    {terminal, &sound_terminal},
    {space_invaders, &sound_space_invaders, 100.f, true},
    {celebracion, &sound_celebracion},
};
static_assert(std::size(DESTINOS) + 1 == NUMERO_SONIDOS, "every file but the music has its sound");

// Null for the music alone; callers set the music apart first and use the result without a test.
const destino* destino_de(id_sonido id) {
  for (const destino& d : DESTINOS)
    if (d.id == id) return &d;
  return nullptr;
}

// Asking for the indoor steps creates the first character's sound if it does not exist yet.
sf::Sound& sonido_de(const destino& d) { return d.sonido ? *d.sonido : pisadas_suelo[id_jugador{1}]; }

sf::SoundBuffer& buffer_de(id_sonido id) { return buffers[static_cast<std::size_t>(id)]; }

bool tiene_buffer(id_sonido id) { return buffer_de(id).getSampleCount() > 0; }

std::string nombre_entrada(const entrada_sonido& e) {
  return std::string(CARPETA_SONIDOS) + std::string(e.nombre);
}

// A one-off sound from its start, told to the tests.
void toca(sf::Sound& s) {
  s.play();
  if (EFECTO_PRUEBA) EFECTO_PRUEBA(s);
}

// An effect without samples is skipped altogether, and the tests do not hear of it.
void toca_si_cargado(sf::Sound& s, id_sonido id) {
  if (tiene_buffer(id)) toca(s);
}

// --- Sounds made from formulas ---

bool cargo_muestras(sf::SoundBuffer& b, const std::vector<sf::Int16>& m) {
  // One channel. An empty list gives false and leaves the buffer as it was.
  return !m.empty() && b.loadFromSamples(m.data(), m.size(), 1, MUESTRAS_POR_SEGUNDO);
}

void cargo_tonos_teclado() {
  for (std::size_t k = 0; k < buffers_teclado.size(); ++k) cargo_muestras(buffers_teclado[k], muestras_tono(k));
}

void cargo_clic_tv() {
  if (cargo_muestras(buffer_clic, muestras_clic_tv())) sonido_clic_tv.setBuffer(buffer_clic);
}

// --- Files of the pack ---

void cargo_sonido(const entrada_sonido& e, sf::SoundBuffer& b, sf::Sound& s) {
  const std::string nombre = nombre_entrada(e);
  if (recursos::carga(b, nombre))
    s.setBuffer(b);
  else
    std::cout << TXT_ERROR_ABRIR_ARCHIVO_SONIDO << nombre << std::endl;
}

// The sounds that borrow another's file once it is in.
void comparto_buffer(id_sonido id) {
  // These sounds use the same samples but each has its own position and status, so one can play or
  // stop without the other.
  if (!tiene_buffer(id)) return;
  if (id == gota)
    for (sf::Sound& s : sonidos_gota) s.setBuffer(buffer_de(gota));
  if (id == aire_zonas_oscuras) sonido_viento_espejo.setBuffer(buffer_de(aire_zonas_oscuras));
  if (id == pasos_escaleras) sonido_pasos_pozo.setBuffer(buffer_de(pasos_escaleras));
}

void cargo_archivo(const entrada_sonido& e) {
  const destino& d = *destino_de(e.id);
  sf::Sound& s = sonido_de(d);
  cargo_sonido(e, buffer_de(e.id), s);
  s.setVolume(d.volumen);
  s.setLoop(d.bucle);
  // The table names only the first of the three drops, so the others get their volume here.
  if (e.id == gota)
    for (sf::Sound& g : sonidos_gota) g.setVolume(VOLUMEN_GOTA);
  comparto_buffer(e.id);
}

// The stream reads from its own copy, so the music outlives the pack's memory.
void cargo_musica(const entrada_sonido& e) {
  // The stream must be still before the bytes it reads are replaced.
  musica_1.stop();
  const std::string nombre = nombre_entrada(e);
  const auto bytes = recursos::lee(nombre);
  std::vector<std::uint8_t> copia(bytes.begin(), bytes.end());
  if (musica_1.openFromMemory(copia.data(), copia.size())) {
    // Swapping vectors exchanges their storage without moving the bytes, so the address just given
    // to the stream stays valid. Assigning a copy would leave it reading freed memory.
    datos_musica.swap(copia);
    musica_1.setLoop(true);
    musica_1.setVolume(25.f);
  } else {
    std::cout << TXT_ERROR_ABRIR_ARCHIVO_MUSICA << nombre << std::endl;
  }
}

std::unique_ptr<sprite_plus> aviso(const struct_textura& t) {
  auto a = std::make_unique<sprite_plus>(t);
  a->set_centro();
  a->interfaz = true;
  return a;
}

}  // namespace

// The sum of two sines, one for the key's row and one for its column: k = 4 is row 1, column 1, so
// 770 and 1336 Hz. The 3969 samples last 0.09 s, and the peak of 10000 is well within 16 bits. A k
// past the last key gives an empty list.
std::vector<sf::Int16> muestras_tono(std::size_t k) {
  constexpr double FILAS[] = {697, 770, 852, 941}, COLUMNAS[] = {1209, 1336, 1477};
  constexpr int N = 3969, FUNDIDO = 220;
  if (k >= TECLAS_DTMF.size()) return {};
  const double r = FILAS[k / 3], c = COLUMNAS[k % 3];
  std::vector<sf::Int16> m(N);
  for (int n = 0; n < N; ++n) {
    const double w = 2 * std::numbers::pi * n / MUESTRAS_POR_SEGUNDO;
    // The envelope is 0 at the first sample, 0.5 at sample 110, 1 from sample 220, and falls the
    // same way to 0 at the last. Starting or ending abruptly would add a click.
    const double e = static_cast<double>(std::min({n, N - 1 - n, FUNDIDO})) / FUNDIDO;
    m[static_cast<std::size_t>(n)] = static_cast<sf::Int16>(5000 * e * (std::sin(w * r) + std::sin(w * c)));
  }
  return m;
}

// Two tones that die away, the higher one faster, over 3175 samples or 0.072 s. The factors add up
// to 32500, under the 32767 limit, so the cast to 16 bits cannot overflow.
std::vector<sf::Int16> muestras_clic_tv() {
  constexpr int N = 3175, FUNDIDO = 352;
  std::vector<sf::Int16> m(N);
  for (int n = 0; n < N; ++n) {
    const double t = static_cast<double>(n) / MUESTRAS_POR_SEGUNDO;
    const double a = std::sin(2 * std::numbers::pi * 1600 * t) * std::exp(-88 * t);
    const double b = std::sin(2 * std::numbers::pi * 470 * t) * std::exp(-58 * t);
    // Stays at 1 up to sample 2822 and then falls to 0 over the last 352 samples, since the decay
    // alone does not reach silence.
    const double f = std::min(1.0, static_cast<double>(N - 1 - n) / FUNDIDO);
    m[static_cast<std::size_t>(n)] = static_cast<sf::Int16>(f * (18000 * a + 14500 * b));
  }
  return m;
}

void cargo() {
  cargo_tonos_teclado();
  cargo_clic_tv();
  for (const entrada_sonido& e : SONIDOS) {
    if (e.id == id_sonido::musica)
      cargo_musica(e);
    else
      cargo_archivo(e);
  }
  // The notices are owned here, and the txt pointers only look at them. Their textures must be
  // loaded by now.
  aviso_musica_on = aviso(texturas::msj_musica_on);
  aviso_musica_off = aviso(texturas::msj_musica_off);
  txt_musica_on = aviso_musica_on.get();
  txt_musica_off = aviso_musica_off.get();
}

const sf::SoundBuffer& buffer(id_sonido id) { return buffer_de(id); }

// The music is a stream, with no sf::Sound to return, hence the exception. Every other id has a
// row in the table.
sf::Sound& sonido(id_sonido id) {
  if (id == id_sonido::musica) throw std::invalid_argument("la música no es un sonido");
  return sonido_de(*destino_de(id));
}

const sf::SoundBuffer& buffer_tecla(std::size_t k) { return buffers_teclado.at(k); }
const sf::SoundBuffer& buffer_clic_tv() { return buffer_clic; }
const sf::Sound& sonido_teclas() { return sonido_teclado; }

// Success and refusal first silence the crickets and the air, which the ambience then keeps quiet
// until the sound ends. The music is paused and not stopped, so it later resumes where it was.
void reproduzco_efecto(sf::Sound& s) {
  if (&s == &sound_logro || &s == &sound_error) {
    detengo_grillos();
    detengo_aire();
  }
  if (musica_1.getStatus() == sf::SoundSource::Playing) musica_1.pause();
  toca(s);
}

// While one of these plays, the ambience leaves the music as it is. An effect outside the list
// pauses the music only until the next actualizo that wants it playing.
bool hay_efecto_sonando() {
  const sf::Sound* const RETIENEN_LA_MUSICA[] = {
      &sonido_cuerda,           &sonido_enganche_iman,   &sound_explosion,      &sound_muere,
      &sound_game_over,         &sound_ovni,             &sound_logro,          &sound_coger,
      &sound_error,             &sound_romper_espejo,    &sound_abrir_bote,     &sound_cortina_cierre,
      &sound_cortina_apertura,  &sound_pasos_escaleras,  &sonido_pasos_pozo,    &sound_llave_paso,
      &sound_silbido_reparacion, &sound_muere_mosca,     &sound_muere_rata,     &sound_rejas_pulsador,
      &sound_miau,              &sound_terminal,         &sound_celebracion,    &sonido_risas,
  };
  return std::ranges::any_of(RETIENEN_LA_MUSICA,
                             [](const sf::Sound* s) { return s->getStatus() == sf::SoundSource::Playing; });
}

void reproduzco_risas() { reproduzco_efecto(sonido_risas); }
void detengo_risas() { sonido_risas.stop(); }

// Counts the other drops still sounding. If both are, all three go down to 55, including those
// already playing; otherwise all go back to 85. An index past the third is ignored.
void reproduzco_gota(unsigned i) {
  if (i >= sonidos_gota.size()) return;
  int otras = 0;
  for (unsigned j = 0; j < sonidos_gota.size(); ++j)
    otras += j != i && sonidos_gota[j].getStatus() == sf::SoundSource::Playing;
  for (sf::Sound& g : sonidos_gota) g.setVolume(otras == 2 ? VOLUMEN_GOTA_EN_CORO : VOLUMEN_GOTA);
  sonidos_gota[i].play();
}

void detengo_goteo() {
  for (sf::Sound& g : sonidos_gota) g.stop();
}

// One sound serves the whole keypad, so a new key cuts off the previous tone. A character without
// a key or a tone is ignored.
void reproduzco_tecla(char c) {
  const std::size_t k = TECLAS_DTMF.find(c);
  if (k == std::string_view::npos || buffers_teclado[k].getSampleCount() == 0) return;
  sonido_teclado.stop();
  sonido_teclado.setBuffer(buffers_teclado[k]);
  sonido_teclado.play();
}

void reproduzco_clic_tv() {
  if (sonido_clic_tv.getBuffer() != nullptr) toca(sonido_clic_tv);
}

// Returns at once with the call's length; waiting for it is up to the caller.
sf::Time reproduzco_llamada_telefono() {
  if (!tiene_buffer(llamada_telefono)) return DURACION_LLAMADA_SIN_SONIDO;
  reproduzco_efecto(sonido_llamada_telefono);
  return buffer_de(llamada_telefono).getDuration();
}

void detengo_llamada_telefono() { sonido_llamada_telefono.stop(); }

// Meant to be called repeatedly with the current state. The sound does not loop: while walking
// goes on, it is started again whenever it is found finished.
void actualizo_pasos_pozo(bool andando) {
  const bool suena = sonido_pasos_pozo.getStatus() == sf::SoundSource::Playing;
  if (andando && !suena) reproduzco_efecto(sonido_pasos_pozo);
  if (!andando && suena) sonido_pasos_pozo.stop();
}

void reproduzco_cuerda() { reproduzco_efecto(sonido_cuerda); }
void reproduzco_enganche_iman() { reproduzco_efecto(sonido_enganche_iman); }

void detengo_cuerda() {
  sonido_cuerda.stop();
  sonido_enganche_iman.stop();
}

// The pitch runs from 0.84 at a = 0 through 1.01 at 0.5 to 1.18 at 1, and v scales a volume of at
// most 36 when it stays between 0 and 1. Calls repeated during the beam restart the sound each
// time it ends.
void actualizo_haz_titulo(float a, float v) {
  sonido_haz_titulo.setPitch(0.84f + a * (1.18f - 0.84f));
  sonido_haz_titulo.setVolume(36.f * v);
  if (sonido_haz_titulo.getStatus() != sf::SoundSource::Playing) sonido_haz_titulo.play();
}

void detengo_haz_titulo() {
  if (sonido_haz_titulo.getStatus() == sf::SoundSource::Playing) sonido_haz_titulo.stop();
}

void reproduzco_pulso_titulo() { sonido_pulso_titulo.play(); }
void detengo_pulso_titulo() { sonido_pulso_titulo.stop(); }

// Putting on and taking off share one sound, so the buffer is chosen before each play and the new
// one cuts off the other.
void reproduzco_cambio_disfraz(bool quita) {
  sonido_disfraz.setBuffer(buffer_de(quita ? quitar_disfraz : poner_disfraz));
  toca(sonido_disfraz);
}

void reproduzco_puerta(bool abre) {
  sonido_puerta.setBuffer(buffer_de(abre ? puerta_abrir : puerta_cerrar));
  toca(sonido_puerta);
}

void reproduzco_golpe_seco() { toca_si_cargado(sonido_golpe_seco, golpe_rata); }
void reproduzco_estallido_personaje() { toca_si_cargado(sonido_estallido_personaje, estallido_moscas); }
void detengo_estallido_personaje() { sonido_estallido_personaje.stop(); }
void reproduzco_aletazo_murcielago() { toca_si_cargado(sonido_aletazo_murcielago, aletazo_murcielago); }
void detengo_aletazo_murcielago() { sonido_aletazo_murcielago.stop(); }
void reproduzco_acordeon_caida_pozo() { toca_si_cargado(sonido_acordeon_caida_pozo, acordeon_caida_pozo); }
void reproduzco_botella_dispensador() { toca_si_cargado(sonido_botella_dispensador, botella_dispensador); }
void reproduzco_mordisco_rata() { toca_si_cargado(sonido_mordisco_rata, mordisco_rata); }
void reproduzco_palada_tierra() { toca_si_cargado(sonido_palada_tierra, palada_tierra); }

// The first step creates the character's sound. Each character has its own, so their steps can
// overlap.
void reproduzco_pisada_suelo(id_jugador j, bool alterna) {
  sf::Sound& s = pisadas_suelo[j];
  s.setBuffer(buffer_de(alterna ? pisada_comedor_alterna : pisada_comedor));
  s.play();
}

void detengo_pisada_suelo(id_jugador j) {
  if (const auto it = pisadas_suelo.find(j); it != pisadas_suelo.end()) it->second.stop();
}

// Uses find so that asking creates nothing: the answer is null until the character's first step.
const sf::Sound* pisada_suelo(id_jugador j) {
  const auto it = pisadas_suelo.find(j);
  return it == pisadas_suelo.end() ? nullptr : &it->second;
}

void reproduzco_pisada_campo(bool alterna) {
  sonido_pisada_campo.setBuffer(buffer_de(alterna ? pisada_campo_alterna : pisada_campo));
  sonido_pisada_campo.play();
}

// Much louder than the 12.5 used in the rooms, and it stays so until another function sets the
// volume.
void reproduzco_grillos_inicio() {
  sonido_grillos.setVolume(75.f);
  sonido_grillos.play();
}

void reproduzco_grillos() { sonido_grillos.play(); }

// f is a share of the room volume, held between 0 and 1: 0.5 gives 6.25, and 3 gives 12.5.
void ajusto_volumen_grillos(float f) { sonido_grillos.setVolume(VOLUMEN_GRILLOS * std::clamp(f, 0.f, 1.f)); }

// Puts the volume back too, so that a loud or faded level does not carry over into the next play.
void detengo_grillos() {
  sonido_grillos.stop();
  sonido_grillos.setVolume(VOLUMEN_GRILLOS);
}

void detengo_aire() { sonido_aire.stop(); }
void detengo_rejas_pulsador() { sound_rejas_pulsador.stop(); }

}  // namespace audio
