#include "herramientas/genera/sonidos/sonidos.hpp"

#include <SFML/Audio/InputSoundFile.hpp>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <iterator>
#include <string>

#include "herramientas/genera/sonidos/piezas.hpp"
#include "motor/catalogo_sonidos.hpp"

namespace fs = std::filesystem;

namespace genera {

namespace {

using sonidos::receta;

const receta& receta_de(const audio::entrada_sonido& e) {
  for (const auto lista : {sonidos::recetas_efectos(), sonidos::recetas_locales(), sonidos::recetas_ambientes()})
    for (const receta& r : lista)
      if (r.id == e.id) return r;
  throw fallo("Nadie sabe hacer el sonido " + std::string(e.nombre));
}

std::string segundos(double s) {
  const std::string t = std::to_string(std::round(s * 1000) / 1000);
  return t.substr(0, t.find('.') + 4) + " s";
}

// Reads the written file back as the game will and holds it to its entry.
void comprueba_escrito(const audio::entrada_sonido& e, const fs::path& destino) {
  const std::string nombre(e.nombre);
  sf::InputSoundFile archivo;
  if (!archivo.openFromFile(destino.string())) throw fallo("El sonido " + nombre + " no se puede leer");
  std::vector<sf::Int16> m(static_cast<std::size_t>(archivo.getSampleCount()));
  m.resize(archivo.read(m.data(), m.size()));
  const double largo = static_cast<double>(m.size()) / e.tasa;
  if (m.empty() || archivo.getChannelCount() != 1 || archivo.getSampleRate() != e.tasa)
    throw fallo("El sonido " + nombre + " no es mono a " + std::to_string(e.tasa) + " Hz");
  if (largo < e.minimo || largo > e.maximo)
    throw fallo("El sonido " + nombre + " dura " + segundos(largo) + " y debe durar entre " + segundos(e.minimo) +
                " y " + segundos(e.maximo));
  const auto pico = std::ranges::max(m, {}, [](sf::Int16 x) { return std::abs(static_cast<int>(x)); });
  if (std::abs(static_cast<int>(pico)) > 32767) throw fallo("El sonido " + nombre + " satura");
  if (!e.bucle) return;
  const int costura = std::abs(m.back() - m.front()), limite = audio::salto_costura_maximo(m);
  if (costura > limite)
    throw fallo("El bucle " + nombre + " salta " + std::to_string(costura) + " en la costura (como mucho " +
                std::to_string(limite) + ")");
}

// A one-shot starting or stopping away from zero clicks when it is played or cut: every one
// gets a millisecond's fade in and five out, whatever its recipe began with.
kit::muestras termina(const audio::entrada_sonido& e, kit::muestras m) {
  if (!e.bucle) kit::suaviza_bordes(m, e.tasa, 0.001, 0.005);
  return m;
}

}  // namespace

std::vector<recurso> recursos_sonidos() {
  // The longest first, so that the music is not left for last while the other workers wait.
  std::vector<audio::entrada_sonido> entradas(std::begin(audio::SONIDOS), std::end(audio::SONIDOS));
  std::ranges::stable_sort(entradas, std::greater{}, &audio::entrada_sonido::maximo);
  std::vector<recurso> lista;
  for (const audio::entrada_sonido& e : entradas) {
    const receta& r = receta_de(e);
    recurso escrito = sonido(std::string(audio::CARPETA_SONIDOS) + std::string(e.nombre), e.tasa,
                             [&r, e] { return kit::normaliza(termina(e, r.sintetiza(e.tasa))); });
    escrito.escribe = [e, escribe = std::move(escrito.escribe)](const fs::path& destino) {
      escribe(destino);
      comprueba_escrito(e, destino);
    };
    lista.push_back(std::move(escrito));
  }
  return lista;
}

}  // namespace genera
