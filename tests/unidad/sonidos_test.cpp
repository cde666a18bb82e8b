// The pack's sounds and music, as the generator wrote them: every entry of the list decodes as
// the game will load it, lasts what the list allows, stays under full scale, and every loop
// joins its end to its start without a jump.
#include <SFML/Audio/InputSoundFile.hpp>
#include <SFML/Audio/Music.hpp>
#include <SFML/Audio/SoundBuffer.hpp>
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "motor/catalogo_sonidos.hpp"

namespace fs = std::filesystem;

namespace audio {
// Names the entry in a failure instead of dumping its bytes.
void PrintTo(const entrada_sonido& e, std::ostream* os) { *os << e.nombre; }
}  // namespace audio

namespace {

std::string ruta_de(const audio::entrada_sonido& e) {
  return std::string(DIR_FUENTE_PAQUETE) + "/" + std::string(audio::CARPETA_SONIDOS) + std::string(e.nombre);
}

bool es_musica(const audio::entrada_sonido& e) { return e.nombre == audio::NOMBRE_MUSICA; }

struct decodificado {
  bool cargado = false;
  unsigned canales = 0, tasa = 0;
  double segundos = 0;
  std::vector<sf::Int16> muestras;
};

// The effects as the game holds them, in a sound buffer; the music as it streams it.
decodificado decodifica(const audio::entrada_sonido& e) {
  decodificado d;
  if (es_musica(e)) {
    sf::Music musica;
    if (!musica.openFromFile(ruta_de(e))) return d;
    d.canales = musica.getChannelCount(), d.tasa = musica.getSampleRate();
    d.segundos = musica.getDuration().asSeconds();
    sf::InputSoundFile archivo;  // sf::Music gives no samples; the same decoder does
    if (!archivo.openFromFile(ruta_de(e))) return d;
    d.muestras.resize(static_cast<std::size_t>(archivo.getSampleCount()));
    d.muestras.resize(archivo.read(d.muestras.data(), d.muestras.size()));
  } else {
    sf::SoundBuffer buffer;
    if (!buffer.loadFromFile(ruta_de(e))) return d;
    d.canales = buffer.getChannelCount(), d.tasa = buffer.getSampleRate();
    d.segundos = buffer.getDuration().asSeconds();
    d.muestras.assign(buffer.getSamples(), buffer.getSamples() + buffer.getSampleCount());
  }
  d.cargado = !d.muestras.empty();
  return d;
}

int pico(const std::vector<sf::Int16>& m) {
  int p = 0;
  for (const sf::Int16 x : m) p = std::max(p, std::abs(static_cast<int>(x)));
  return p;
}

class Sonido : public testing::TestWithParam<audio::entrada_sonido> {};

TEST_P(Sonido, Se_decodifica_mono_a_su_tasa_dura_lo_previsto_y_suena_fuerte_sin_saturar) {
  const audio::entrada_sonido& e = GetParam();
  const decodificado d = decodifica(e);
  ASSERT_TRUE(d.cargado) << e.nombre << " no se carga desde " << ruta_de(e);
  EXPECT_EQ(d.canales, 1u) << e.nombre;
  EXPECT_EQ(d.tasa, e.tasa) << e.nombre;
  EXPECT_GE(d.segundos, e.minimo) << e.nombre;
  EXPECT_LE(d.segundos, e.maximo) << e.nombre;
  EXPECT_NEAR(d.segundos, static_cast<double>(d.muestras.size()) / e.tasa, 0.001) << e.nombre;
  // Normalised to about -1 dBFS (29 200): never full scale, never left faint by a mistake.
  EXPECT_LE(pico(d.muestras), 32767) << e.nombre;
  EXPECT_GT(pico(d.muestras), 26000) << e.nombre;
}

TEST_P(Sonido, Un_bucle_une_su_final_con_su_principio_y_un_efecto_empieza_y_acaba_en_silencio) {
  const audio::entrada_sonido& e = GetParam();
  const decodificado d = decodifica(e);
  ASSERT_TRUE(d.cargado) << e.nombre;
  const int primero = d.muestras.front(), ultimo = d.muestras.back();
  if (e.bucle) {
    EXPECT_LE(std::abs(ultimo - primero), audio::salto_costura_maximo(d.muestras))
        << e.nombre << ": salta de " << ultimo << " a " << primero;
    return;
  }
  // A one-shot that starts or stops away from zero clicks when it is played or cut.
  EXPECT_LE(std::abs(primero), 800) << e.nombre << " empieza en " << primero;
  EXPECT_LE(std::abs(ultimo), 800) << e.nombre << " acaba en " << ultimo;
}

std::string nombre_del_caso(const testing::TestParamInfo<audio::entrada_sonido>& info) {
  std::string n(info.param.nombre);
  std::replace_if(n.begin(), n.end(), [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
  return n;
}

INSTANTIATE_TEST_SUITE_P(Paquete, Sonido, testing::ValuesIn(audio::SONIDOS), nombre_del_caso);

TEST(Sonidos, La_carpeta_del_paquete_lleva_exactamente_los_sonidos_de_la_lista) {
  std::set<std::string> esperados, hallados;
  for (const audio::entrada_sonido& e : audio::SONIDOS) esperados.insert(std::string(e.nombre));
  for (const auto& archivo : fs::directory_iterator(std::string(DIR_FUENTE_PAQUETE) + "/sonidos"))
    hallados.insert(archivo.path().filename().string());
  EXPECT_EQ(hallados, esperados);
  // 53 sounds and the music, each named once.
  EXPECT_EQ(esperados.size(), std::size(audio::SONIDOS));
  EXPECT_EQ(std::size(audio::SONIDOS), 54u);
}

TEST(Sonidos, Solo_la_musica_de_la_iglesia_va_en_ogg_y_la_musica_dura_compases_enteros) {
  for (const audio::entrada_sonido& e : audio::SONIDOS)
    EXPECT_EQ(e.nombre.ends_with(".ogg"), e.nombre == "iglesia.ogg") << e.nombre;
  const auto musica = std::ranges::find(audio::SONIDOS, audio::NOMBRE_MUSICA, &audio::entrada_sonido::nombre);
  ASSERT_NE(musica, std::end(audio::SONIDOS));
  EXPECT_TRUE(musica->bucle);
  const decodificado d = decodifica(*musica);
  ASSERT_TRUE(d.cargado);
  // 4/4 at 120 bpm: a bar lasts 2 s, so a loop of whole bars is a whole number of them.
  const double compases = d.segundos / 2.0;
  EXPECT_NEAR(compases, std::round(compases), 1e-3) << d.segundos << " s";
}

}  // namespace
