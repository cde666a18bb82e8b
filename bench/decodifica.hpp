// The floor's share of start-up work: every picture the catalogue reads and every sound file
// decoded with the game's decoders, with no texture, buffer, mask or rebuilt sheet.
#pragma once

#include <SFML/Audio/InputSoundFile.hpp>
#include <SFML/Graphics/Image.hpp>
#include <cstddef>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include "motor/audio.hpp"
#include "motor/recursos.hpp"
#include "motor/texturas.hpp"

struct decodificado {
  std::size_t imagenes = 0, bytes_imagenes = 0, sonidos = 0, muestras = 0;
};

inline void decodifica_imagenes(const std::vector<texturas::catalogo::imagen_requerida>& imagenes, decodificado& d) {
  for (const auto& i : imagenes) {
    std::span<const std::uint8_t> datos;
    try {
      datos = recursos::lee("texturas/" + i.nombre);
    } catch (const std::runtime_error&) {
      continue;  // the game goes on without it too
    }
    sf::Image imagen;
    if (!imagen.loadFromMemory(datos.data(), datos.size())) throw std::runtime_error("No se decodifica " + i.nombre);
    ++d.imagenes;
    d.bytes_imagenes += std::size_t(4) * imagen.getSize().x * imagen.getSize().y;
  }
}

// Every file to its samples, the music too: the stream decodes all of it as it plays.
inline void decodifica_sonidos(decodificado& d) {
  std::vector<sf::Int16> muestras;
  for (const audio::entrada_sonido& e : audio::SONIDOS) {
    const std::string nombre = std::string(audio::CARPETA_SONIDOS) + std::string(e.nombre);
    const auto datos = recursos::lee(nombre);
    sf::InputSoundFile archivo;
    if (!archivo.openFromMemory(datos.data(), datos.size())) throw std::runtime_error("No se decodifica " + nombre);
    if (e.id == audio::id_sonido::musica) continue;  // opened, as the game opens it
    muestras.resize(static_cast<std::size_t>(archivo.getSampleCount()));
    d.muestras += static_cast<std::size_t>(archivo.read(muestras.data(), muestras.size()));
    ++d.sonidos;
  }
}

// The pack at that path opened and decrypted, then everything in it decoded.
inline decodificado abre_y_decodifica(const char* paquete,
                                      const std::vector<texturas::catalogo::imagen_requerida>& imagenes) {
  decodificado d;
  recursos::abre(paquete);
  decodifica_imagenes(imagenes, d);
  decodifica_sonidos(d);
  return d;
}
