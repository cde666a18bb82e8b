// Times recursos::abre on the pack that the build made against the floor for the same work:
// reading the file, the HMAC and the AES decryption alone, straight on OpenSSL.
#include <openssl/crypto.h>
#include <openssl/evp.h>

#include <cstdio>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "bench/medida.hpp"
#include "motor/recursos.hpp"

namespace {

constexpr int VUELTAS = 31;
constexpr double OBJETIVO = 1.15;

// Buffers of the floor are left uninitialised: no time goes into zeroing them.
struct buffer {
  explicit buffer(std::size_t n) : datos(new std::uint8_t[n]), largo(n) {}
  std::unique_ptr<std::uint8_t[]> datos;
  std::size_t largo;
};

buffer lee_archivo(const char* ruta) {
  std::ifstream archivo(ruta, std::ios::binary | std::ios::ate);
  buffer contenido(archivo ? static_cast<std::size_t>(archivo.tellg()) : 0);
  archivo.seekg(0);
  if (!archivo.read(reinterpret_cast<char*>(contenido.datos.get()),
                    static_cast<std::streamsize>(contenido.largo)))
    throw std::runtime_error(std::string("No se puede leer ") + ruta);
  return contenido;
}

// The least that abre must do: read, authenticate, decrypt. Returns the plain archive.
buffer suelo(const char* ruta) {
  const buffer paquete = lee_archivo(ruta);
  const std::uint8_t* p = paquete.datos.get();
  const std::size_t n = paquete.largo;
  unsigned char mac[32];
  std::size_t largo_mac = 0;
  if (n < 88 || !EVP_Q_mac(nullptr, "HMAC", nullptr, "SHA256", nullptr,
                           CLAVE_RECURSOS.data() + 32, 32, p, n - 32, mac, sizeof mac,
                           &largo_mac) ||
      CRYPTO_memcmp(mac, p + n - 32, 32) != 0)
    throw std::runtime_error("El HMAC no coincide");
  buffer plano(n - 72);
  EVP_CIPHER_CTX* contexto = EVP_CIPHER_CTX_new();
  int parte = 0, final = 0;
  const bool bien =
      EVP_DecryptInit_ex(contexto, EVP_aes_256_cbc(), nullptr, CLAVE_RECURSOS.data(), p + 24) &&
      EVP_DecryptUpdate(contexto, plano.datos.get(), &parte, p + 40, static_cast<int>(n - 72)) &&
      EVP_DecryptFinal_ex(contexto, plano.datos.get() + parte, &final);
  EVP_CIPHER_CTX_free(contexto);
  if (!bien) throw std::runtime_error("No se puede descifrar");
  plano.largo = static_cast<std::size_t>(parte + final);
  return plano;
}

}  // namespace

int main() {
  try {
    // Warm the page cache and OpenSSL's lazy set-up before timing anything.
    recursos::abre(RUTA_PAQUETE);
    recursos::libera();
    const std::size_t plano = suelo(RUTA_PAQUETE).largo;

    // Interleaved, so that a slow patch of the machine hits both alike; memory is handed
    // back outside the timing in both.
    std::vector<double> t_abre, t_suelo;
    for (int i = 0; i < VUELTAS; ++i) {
      t_abre.push_back(milisegundos([] { recursos::abre(RUTA_PAQUETE); }));
      recursos::libera();
      buffer resultado(0);
      t_suelo.push_back(milisegundos([&] { resultado = suelo(RUTA_PAQUETE); }));
    }
    const double abre = mediana(t_abre), piso = mediana(t_suelo);
    std::printf("paquete %s: %zu bytes descifrados, mediana de %d vueltas\n", RUTA_PAQUETE,
                plano, VUELTAS);
    std::printf("recursos::abre              %8.3f ms\n", abre);
    std::printf("suelo (leer + HMAC + AES)   %8.3f ms\n", piso);
    std::printf("razón %.3f (objetivo <= %.2f)\n", abre / piso, OBJETIVO);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "bench_recursos: %s\n", e.what());
    return 1;
  }
  return 0;
}
