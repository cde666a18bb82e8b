/*
 * Wraps OpenSSL's EVP interface for AES-256-CBC and HMAC-SHA256. Encryption and decryption share
 * one pass, transforma, which answers a failure with an empty optional; decryption hands that on
 * to its caller, while encryption turns it into an exception. Nothing is kept between calls.
 */
#include "motor/cifrado.hpp"

#include <openssl/evp.h>

#include <algorithm>
#include <memory>
#include <stdexcept>

namespace cifrado {

namespace {

// EVP counts in int: longer inputs go through in slices of whole blocks.
constexpr std::size_t TROZO = std::size_t{1} << 30;

struct libera_contexto {
  void operator()(EVP_CIPHER_CTX* contexto) const { EVP_CIPHER_CTX_free(contexto); }
};

// One whole CBC pass, encrypting (cifrar = 1) or decrypting (0), into salida; the number
// of bytes written, or nothing on a failure (for decryption: bad length or padding).
std::optional<std::size_t> transforma(int cifrar, clave clave_aes, vector_inicial iv,
                                      std::span<const std::uint8_t> entrada,
                                      std::span<std::uint8_t> salida) {
  const std::unique_ptr<EVP_CIPHER_CTX, libera_contexto> contexto(EVP_CIPHER_CTX_new());
  if (!contexto || !EVP_CipherInit_ex(contexto.get(), EVP_aes_256_cbc(), nullptr,
                                      clave_aes.data(), iv.data(), cifrar))
    return std::nullopt;
  std::size_t escritos = 0;
  int largo = 0;
  // Reading and writing advance apart: when decrypting, OpenSSL holds back the last whole block
  // until the final step, so escritos can lag behind hecho.
  for (std::size_t hecho = 0; hecho < entrada.size(); hecho += TROZO) {
    const auto trozo = static_cast<int>(std::min(TROZO, entrada.size() - hecho));
    if (!EVP_CipherUpdate(contexto.get(), salida.data() + escritos, &largo,
                          entrada.data() + hecho, trozo))
      return std::nullopt;
    escritos += static_cast<std::size_t>(largo);
  }
  // Encrypting, this writes the padded last block; decrypting, it checks the padding, so a failure
  // can come after plain bytes are already in salida.
  if (!EVP_CipherFinal_ex(contexto.get(), salida.data() + escritos, &largo))
    return std::nullopt;
  return escritos + static_cast<std::size_t>(largo);
}

}  // namespace

mac hmac_sha256(clave clave_mac, std::span<const std::uint8_t> datos) {
  mac resultado{};
  std::size_t largo = 0;
  if (!EVP_Q_mac(nullptr, "HMAC", nullptr, "SHA256", nullptr, clave_mac.data(),
                 clave_mac.size(), datos.data(), datos.size(), resultado.data(),
                 resultado.size(), &largo) ||
      largo != resultado.size())
    throw std::runtime_error("OpenSSL no pudo calcular el HMAC-SHA256");
  return resultado;
}

std::optional<std::size_t> descifra_aes256_cbc(clave clave_aes, vector_inicial iv,
                                               std::span<const std::uint8_t> entrada,
                                               std::span<std::uint8_t> salida) {
  // Checked here because transforma does not compare the two lengths itself.
  if (salida.size() < entrada.size()) return std::nullopt;
  return transforma(0, clave_aes, iv, entrada, salida);
}

std::vector<std::uint8_t> cifra_aes256_cbc(clave clave_aes, vector_inicial iv,
                                           std::span<const std::uint8_t> entrada) {
  // Whole blocks plus one: 20 bytes give 16 + 16 = 32, and 16 bytes also give 32, since PKCS#7
  // adds a full block to input that already fits.
  std::vector<std::uint8_t> salida(entrada.size() / LARGO_BLOQUE * LARGO_BLOQUE + LARGO_BLOQUE);
  // An empty optional differs from every size, so one comparison catches a failed pass and a wrong
  // length.
  if (transforma(1, clave_aes, iv, entrada, salida) != salida.size())
    throw std::runtime_error("OpenSSL no pudo cifrar con AES-256-CBC");
  return salida;
}

}  // namespace cifrado
