// The encrypted resource pack: read, checked and indexed once at start-up, then freed.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace sf {
class Image;
class SoundBuffer;
class Texture;
}

// 64 raw bytes from the build setting: the AES-256 key, then the HMAC-SHA256 key.
extern const std::array<std::uint8_t, 64> CLAVE_RECURSOS;

namespace recursos {

// Layout of the pack file, shared with the tool that writes it: the magic, a free field that
// the reader never looks at, the IV, the AES-256-CBC ciphertext and an HMAC-SHA256 trailer
// over everything before it.
namespace sobre {
inline constexpr std::string_view MAGIA = "QRDPAK01";
inline constexpr std::size_t LARGO_CAMPO_LIBRE = 16;
inline constexpr std::size_t INICIO_IV = 24;
inline constexpr std::size_t INICIO_CIFRADO = 40;
inline constexpr std::size_t LARGO_MAC = 32;
inline constexpr std::size_t LARGO_MINIMO = INICIO_CIFRADO + 16 + LARGO_MAC;  // one block
}  // namespace sobre

// Reads, authenticates, decrypts and indexes the pack; throws std::runtime_error with a
// Spanish message. On failure the previously opened pack stays as it was.
void abre(const std::filesystem::path& ruta);

// Starts decoding these entries on a few worker threads, the largest first: pictures (full
// names under "texturas/") to their pixels, sound files (under "sonidos/") to their samples;
// names the pack lacks are left to fail where they are loaded. Loading one of them afterwards
// takes what its worker made, waiting for it if need be, instead of decoding it again, once;
// anything else is decoded as it is loaded. abre and libera first stop the workers and drop
// what was not taken. Start-up decodes the whole pack so while the window opens and the
// textures go up.
void predecodifica(const std::vector<std::string>& nombres);

// The picture "texturas/" + nombre decoded; null when absent or undecodable. Several threads
// may ask at once, for different pictures, between abre and libera.
std::unique_ptr<sf::Image> imagen(const std::string& nombre);
// The same into an image or a texture; false when absent or undecodable.
bool carga(sf::Image& imagen, const std::string& nombre);
bool carga(sf::Texture& textura, const std::string& nombre);
// The sound file with this full archive name decoded into the buffer; false when it does not
// decode. Throws like lee when absent.
bool carga(sf::SoundBuffer& buffer, const std::string& nombre);

// The bytes of the entry with this full archive name, without copying; valid until libera.
// Throws std::runtime_error "Falta el recurso: " + nombre when absent.
std::span<const std::uint8_t> lee(const std::string& nombre);

// The full names of the entries under this folder ("texturas/"), in order.
std::vector<std::string> nombres(std::string_view carpeta);

// Drops the index and returns the decrypted bytes' memory.
void libera();

}  // namespace recursos
