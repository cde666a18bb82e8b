/*
 * Encodes an SFML image as a PNG held in memory. png_de writes the signature and the chunks; for
 * the pixel data it calls datos_comprimidos, which hands bands of 100 rows to separate tasks. Each
 * task filters, deflates and checksums its own rows, and only reads the shared image. The results
 * are joined in row order, so the bytes do not depend on which thread ends first.
 */
#include "herramientas/genera/comun/png.hpp"

#include <zlib.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <future>
#include <vector>

#include "herramientas/genera/comun/recurso.hpp"

namespace genera {

namespace {

// Most significant byte first, as PNG and the zlib trailer require: 0x0102 is appended as 00 00 01
// 02.
void agrega_u32(std::string& s, std::uint32_t v) {
  for (int desplazamiento = 24; desplazamiento >= 0; desplazamiento -= 8)
    s.push_back(static_cast<char>((v >> desplazamiento) & 0xff));
}

// The length counts only the data, while the CRC covers type and data together, hence the joined
// cuerpo. Exactly four characters of tipo are read.
void agrega_trozo(std::string& png, const char* tipo, const std::string& datos) {
  agrega_u32(png, static_cast<std::uint32_t>(datos.size()));
  const std::string cuerpo = std::string(tipo, 4) + datos;
  png += cuerpo;
  agrega_u32(png, static_cast<std::uint32_t>(
                      crc32(0, reinterpret_cast<const Bytef*>(cuerpo.data()), static_cast<uInt>(cuerpo.size()))));
}

// Filter 0 keeps the bytes, 1 subtracts the pixel to the left, 2 the pixel above.
void filtra(int filtro, const std::uint8_t* fila, const std::uint8_t* arriba, std::size_t ancho, std::uint8_t* destino) {
  for (std::size_t i = 0; i < ancho; ++i) {
    // A pixel is four bytes, so the first four have no left neighbour and subtract 0. The
    // difference wraps modulo 256: 3 minus 5 is stored as 254.
    const std::uint8_t previo = filtro == 1 ? (i >= 4 ? fila[i - 4] : 0) : filtro == 2 ? arriba[i] : 0;
    destino[i] = static_cast<std::uint8_t>(fila[i] - previo);
  }
}

// Bytes are read as signed, so a wrapped 254 costs 2, not 254, and small negative differences
// count as small.
long coste(const std::uint8_t* bytes, std::size_t n) {
  long suma = 0;
  for (std::size_t i = 0; i < n; ++i) suma += std::abs(static_cast<int>(static_cast<std::int8_t>(bytes[i])));
  return suma;
}

// Rows [y0, y1) as PNG stores them: each row's filter byte, then the row filtered by
// whichever filter leaves the smallest values.
std::string filas_filtradas(const sf::Image& imagen, std::size_t y0, std::size_t y1) {
  const std::size_t ancho = imagen.getSize().x * 4;
  const std::uint8_t* pixeles = imagen.getPixelsPtr();
  const std::vector<std::uint8_t> ceros(ancho, 0);
  std::array<std::vector<std::uint8_t>, 3> pruebas;
  for (auto& p : pruebas) p.resize(ancho);
  std::string salida((y1 - y0) * (ancho + 1), '\0');
  for (std::size_t y = y0; y < y1; ++y) {
    const std::uint8_t* fila = pixeles + y * ancho;
    // Only the image's first row sees zeros above. A later band reads the last row of the band
    // before it, straight from the image, so filtering ignores band limits.
    const std::uint8_t* arriba = y > 0 ? fila - ancho : ceros.data();
    std::size_t mejor = 0;
    long coste_mejor = 0;
    for (std::size_t f = 0; f < pruebas.size(); ++f) {
      filtra(static_cast<int>(f), fila, arriba, ancho, pruebas[f].data());
      const long c = coste(pruebas[f].data(), ancho);
      // Filter 0 sets the starting cost; on a tie the lower filter number stays.
      if (f == 0 || c < coste_mejor) {
        mejor = f;
        coste_mejor = c;
      }
    }
    char* destino = salida.data() + (y - y0) * (ancho + 1);
    destino[0] = static_cast<char>(mejor);
    std::copy(pruebas[mejor].begin(), pruebas[mejor].end(), destino + 1);
  }
  return salida;
}

struct banda {
  std::string comprimida;
  std::uint32_t adler;
  std::size_t largo;
};

banda comprime_banda(const sf::Image& imagen, std::size_t y0, std::size_t y1, bool ultima) {
  const std::string crudo = filas_filtradas(imagen, y0, y1);
  z_stream z{};
  // Negative window bits ask for raw deflate with no header or checksum, which datos_comprimidos
  // writes once for the whole stream.
  constexpr int NIVEL = 6, SIN_CABECERA = -15, MEMORIA = 8;
  if (deflateInit2(&z, NIVEL, Z_DEFLATED, SIN_CABECERA, MEMORIA, Z_DEFAULT_STRATEGY) != Z_OK)
    throw fallo("No se pudo comprimir una imagen");
  std::string salida(deflateBound(&z, static_cast<uLong>(crudo.size())) + 64, '\0');
  z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(crudo.data()));
  z.avail_in = static_cast<uInt>(crudo.size());
  z.next_out = reinterpret_cast<Bytef*>(salida.data());
  z.avail_out = static_cast<uInt>(salida.size());
  // A sync flush ends on a byte boundary without marking the stream as finished, so the next band
  // can be appended directly.
  const int resultado = deflate(&z, ultima ? Z_FINISH : Z_SYNC_FLUSH);
  const bool bien = (ultima ? resultado == Z_STREAM_END : resultado == Z_OK) && z.avail_in == 0;
  salida.resize(z.total_out);
  // The zlib state is released before the throw below, so a failed band does not leak it.
  deflateEnd(&z);
  if (!bien) throw fallo("No se pudo comprimir una imagen");
  const auto adler = static_cast<std::uint32_t>(
      adler32(1, reinterpret_cast<const Bytef*>(crudo.data()), static_cast<uInt>(crudo.size())));
  return {std::move(salida), adler, crudo.size()};
}

std::string datos_comprimidos(const sf::Image& imagen) {
  constexpr std::size_t FILAS_POR_BANDA = 100;
  const std::size_t alto = imagen.getSize().y;
  if (alto == 0 || imagen.getSize().x == 0) throw fallo("No se puede guardar una imagen vacía");
  std::vector<std::future<banda>> bandas;
  for (std::size_t y = 0; y < alto; y += FILAS_POR_BANDA) {
    const std::size_t fin = std::min(alto, y + FILAS_POR_BANDA);
    // With 250 rows the bands are 0-100, 100-200 and 200-250, and only the last gets ultima.
    // std::async copies its arguments, so cref keeps the image shared.
    bandas.push_back(std::async(std::launch::async, comprime_banda, std::cref(imagen), y, fin, fin == alto));
  }
  std::string zlib("\x78\x9c", 2);
  uLong adler = adler32(0, nullptr, 0);
  for (auto& b : bandas) {
    const banda hecha = b.get();
    zlib += hecha.comprimida;
    // Merges the checksums of the uncompressed bands without rereading them; this needs the length
    // of the band being added, and the bands in order.
    adler = adler32_combine(adler, hecha.adler, static_cast<z_off_t>(hecha.largo));
  }
  agrega_u32(zlib, static_cast<std::uint32_t>(adler));
  return zlib;
}

}  // namespace

std::string png_de(const sf::Image& imagen) {
  std::string png("\x89PNG\r\n\x1a\n", 8);
  std::string cabecera;
  agrega_u32(cabecera, imagen.getSize().x);
  agrega_u32(cabecera, imagen.getSize().y);
  // The explicit length keeps the zero bytes, at which a plain C string would end.
  cabecera += std::string("\x08\x06\x00\x00\x00", 5);  // 8 bits, RGBA, deflate, no interlace
  agrega_trozo(png, "IHDR", cabecera);
  agrega_trozo(png, "IDAT", datos_comprimidos(imagen));
  agrega_trozo(png, "IEND", "");
  return png;
}

}  // namespace genera
