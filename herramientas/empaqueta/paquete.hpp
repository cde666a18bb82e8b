// Writing the resource pack: a POSIX ustar archive of regular files, encrypted and sealed
// in the envelope that recursos::abre reads.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace paquete {

inline constexpr std::size_t BLOQUE = 512;

// What the pack writes in the envelope's free field; the reader ignores it.
inline constexpr std::string_view CAMPO_LIBRE = "brol587-recursos";

struct entrada {
  std::string nombre;  // full archive name, '/' between folders
  std::vector<std::uint8_t> bytes;
};

using cabecera_tar = std::array<std::uint8_t, BLOQUE>;

// The header of a regular file: mode 0644, owner 0, time 0. A name over 100 bytes is split at
// a '/' into the prefix field; one that cannot fit (or is empty) throws std::runtime_error.
cabecera_tar cabecera(const std::string& nombre, std::size_t tamano);

// Writes the checksum field from the header's other bytes.
void firma(std::span<std::uint8_t, BLOQUE> cabecera);

// The entries in the given order, each padded to whole blocks, then two zero blocks.
std::vector<std::uint8_t> archivo_tar(const std::vector<entrada>& entradas);

// The envelope around a ciphertext already made: magic, free field, IV, the ciphertext and
// the HMAC-SHA256 trailer. The key is 64 bytes: AES-256, then HMAC.
std::vector<std::uint8_t> ensobra(std::span<const std::uint8_t, 16> iv,
                                  std::span<const std::uint8_t> texto_cifrado,
                                  std::span<const std::uint8_t, 64> clave);

// Encrypts the archive under a fresh random IV and seals it.
std::vector<std::uint8_t> sella(std::span<const std::uint8_t> archivo,
                                std::span<const std::uint8_t, 64> clave);

}  // namespace paquete
