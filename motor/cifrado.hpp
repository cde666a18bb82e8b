// The two cryptographic operations behind the resource pack (OpenSSL libcrypto), plus the
// encryption that the pack tool needs.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace cifrado {

inline constexpr std::size_t LARGO_CLAVE = 32;   // AES-256 key, and the HMAC key we use
inline constexpr std::size_t LARGO_BLOQUE = 16;  // AES block, and so the IV
inline constexpr std::size_t LARGO_MAC = 32;     // HMAC-SHA256 output

using clave = std::span<const std::uint8_t, LARGO_CLAVE>;
using vector_inicial = std::span<const std::uint8_t, LARGO_BLOQUE>;
using mac = std::array<std::uint8_t, LARGO_MAC>;

// HMAC-SHA256 of datos; throws std::runtime_error only if libcrypto itself breaks.
mac hmac_sha256(clave clave_mac, std::span<const std::uint8_t> datos);

// AES-256-CBC decryption with PKCS#7 padding removed, into salida (at least entrada's
// length). Returns the number of plain bytes written, or nothing when the input is not
// whole blocks or its padding is wrong.
std::optional<std::size_t> descifra_aes256_cbc(clave clave_aes, vector_inicial iv,
                                               std::span<const std::uint8_t> entrada,
                                               std::span<std::uint8_t> salida);

// AES-256-CBC encryption with PKCS#7 padding: always one to sixteen bytes longer.
std::vector<std::uint8_t> cifra_aes256_cbc(clave clave_aes, vector_inicial iv,
                                           std::span<const std::uint8_t> entrada);

}  // namespace cifrado
