/*
 * Builds the resource pack in memory, in two layers. archivo_tar lays the entries out as ustar
 * headers and padded contents; sella encrypts the result and passes it to ensobra, which adds the
 * envelope and signs it. The 64-byte key serves both steps, its first part for the cipher and its
 * last for the HMAC. Names or sizes that a header cannot hold throw instead of being cut.
 */
#include "herramientas/empaqueta/paquete.hpp"

#include <openssl/rand.h>

#include <algorithm>
#include <stdexcept>

#include "motor/cifrado.hpp"
#include "motor/recursos.hpp"

namespace paquete {

namespace {

// ensobra copies the whole text and puts the IV right behind it, so another length would shift all
// that follows.
static_assert(CAMPO_LIBRE.size() == recursos::sobre::LARGO_CAMPO_LIBRE);

constexpr std::size_t LARGO_NOMBRE = 100;
constexpr std::size_t LARGO_PREFIJO = 155;

struct partes_nombre {
  std::string_view prefijo, nombre;
};

// ustar keeps up to 100 bytes in the name field and 155 more, before a '/', in the prefix.
// The shortest prefix that works is as good as any.
partes_nombre parte(std::string_view completo) {
  if (completo.empty()) throw std::runtime_error("Entrada sin nombre");
  if (completo.size() <= LARGO_NOMBRE) return {{}, completo};
  // `barra` is also the prefix length, since the slash itself is not stored. A 120-byte name with
  // slashes at 10 and 30 leaves 109 bytes after the first, too many, and 89 after the second, so
  // it splits there.
  for (auto barra = completo.find('/'); barra != std::string_view::npos && barra <= LARGO_PREFIJO;
       barra = completo.find('/', barra + 1)) {
    const std::size_t resto = completo.size() - barra - 1;
    if (barra > 0 && resto > 0 && resto <= LARGO_NOMBRE)
      return {completo.substr(0, barra), completo.substr(barra + 1)};
  }
  throw std::runtime_error("El nombre no cabe en una cabecera TAR: " + std::string(completo));
}

// Does not check the field's length; parte has already limited both name parts. Bytes not covered
// keep the zeros of the new header.
void escribe_texto(cabecera_tar& c, std::size_t inicio, std::string_view texto) {
  std::copy(texto.begin(), texto.end(), c.begin() + static_cast<std::ptrdiff_t>(inicio));
}

// Zero-padded octal digits filling all but the field's last byte, which is a NUL.
void escribe_octal(std::span<std::uint8_t> campo, std::uint64_t valor) {
  campo.back() = 0;
  // Digits go in from the right: 0644 in an 8-byte field becomes 0000644 and the NUL.
  for (std::size_t i = campo.size() - 1; i-- > 0; valor /= 8)
    campo[i] = static_cast<std::uint8_t>('0' + valor % 8);
  // A remainder means the digits ran out. The 12-byte size field holds 11 of them, so a file of 8
  // GiB or more throws.
  if (valor != 0) throw std::runtime_error("Archivo demasiado grande para una cabecera TAR");
}

}  // namespace

cabecera_tar cabecera(const std::string& nombre, std::size_t tamano) {
  const auto [prefijo, resto] = parte(nombre);
  cabecera_tar c{};
  const std::span campos(c);
  escribe_texto(c, 0, resto);
  escribe_octal(campos.subspan(100, 8), 0644);  // mode
  escribe_octal(campos.subspan(108, 8), 0);     // uid
  escribe_octal(campos.subspan(116, 8), 0);     // gid
  escribe_octal(campos.subspan(124, 12), tamano);
  escribe_octal(campos.subspan(136, 12), 0);    // mtime
  c[156] = '0';                                 // regular file
  // The literal is split so that \0 and the digits 00 are not read as one octal escape, and the
  // length of 8 keeps the NUL inside the text.
  escribe_texto(c, 257, std::string_view("ustar\0" "00", 8));
  escribe_octal(campos.subspan(329, 8), 0);     // devmajor
  escribe_octal(campos.subspan(337, 8), 0);     // devminor
  escribe_texto(c, 345, prefijo);
  // Comes last because the sum covers all the other fields.
  firma(c);
  return c;
}

void firma(std::span<std::uint8_t, BLOQUE> c) {
  const auto campo = c.subspan<148, 8>();
  // The sum counts its own field as blanks, so an earlier checksum there has no effect.
  std::fill(campo.begin(), campo.end(), ' ');
  std::uint64_t suma = 0;
  for (const std::uint8_t b : c) suma += b;
  // The sum is at most 512 * 255 = 130560, below the 262144 at which six octal digits run out.
  escribe_octal(campo.first(7), suma);  // six digits and a NUL; the last blank stays
}

std::vector<std::uint8_t> archivo_tar(const std::vector<entrada>& entradas) {
  std::vector<std::uint8_t> archivo;
  for (const auto& e : entradas) {
    const auto c = cabecera(e.nombre, e.bytes.size());
    archivo.insert(archivo.end(), c.begin(), c.end());
    archivo.insert(archivo.end(), e.bytes.begin(), e.bytes.end());
    // Rounding the total works because each entry starts on a block boundary: 512 bytes of header
    // and 700 of data make 1212, padded with zeros to 1536.
    archivo.resize((archivo.size() + BLOQUE - 1) / BLOQUE * BLOQUE);
  }
  archivo.resize(archivo.size() + 2 * BLOQUE);
  return archivo;
}

std::vector<std::uint8_t> ensobra(std::span<const std::uint8_t, 16> iv,
                                  std::span<const std::uint8_t> texto_cifrado,
                                  std::span<const std::uint8_t, 64> clave) {
  namespace s = recursos::sobre;
  // INICIO_CIFRADO has to equal the magic, free field and IV together, or the copies below would
  // not end where the trailer's room begins.
  std::vector<std::uint8_t> sobre(s::INICIO_CIFRADO + texto_cifrado.size() + s::LARGO_MAC);
  auto fin = std::copy(s::MAGIA.begin(), s::MAGIA.end(), sobre.begin());
  fin = std::copy(CAMPO_LIBRE.begin(), CAMPO_LIBRE.end(), fin);
  fin = std::copy(iv.begin(), iv.end(), fin);
  fin = std::copy(texto_cifrado.begin(), texto_cifrado.end(), fin);
  // Covers everything written up to `fin`, so a change to the magic, free field, IV or ciphertext
  // no longer matches the trailer.
  const auto mac = cifrado::hmac_sha256(clave.last<cifrado::LARGO_CLAVE>(),
                                        std::span(sobre.begin(), fin));
  std::copy(mac.begin(), mac.end(), fin);
  return sobre;
}

std::vector<std::uint8_t> sella(std::span<const std::uint8_t> archivo,
                                std::span<const std::uint8_t, 64> clave) {
  std::array<std::uint8_t, cifrado::LARGO_BLOQUE> iv{};
  // Any result other than 1 must stop here, as the IV could still be all zeros. The random IV also
  // means that sealing the same archive twice gives different bytes.
  if (RAND_bytes(iv.data(), static_cast<int>(iv.size())) != 1)
    throw std::runtime_error("No se pudo sortear el vector inicial");
  const auto texto_cifrado =
      cifrado::cifra_aes256_cbc(clave.first<cifrado::LARGO_CLAVE>(), iv, archivo);
  return ensobra(iv, texto_cifrado, clave);
}

}  // namespace paquete
