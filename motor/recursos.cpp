#include "motor/recursos.hpp"

#include <SFML/Audio/InputSoundFile.hpp>
#include <SFML/Audio/SoundBuffer.hpp>
#include <SFML/Graphics/Image.hpp>
#include <SFML/Graphics/Texture.hpp>
#include <algorithm>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <utility>
#include <variant>
#include <vector>

#include "ajustes.hpp"
#include "motor/cifrado.hpp"
#include "motor/en_paralelo.hpp"

namespace {

constexpr std::uint8_t valor_hex(char c) {
  if (c >= '0' && c <= '9') return static_cast<std::uint8_t>(c - '0');
  if (c >= 'a' && c <= 'f') return static_cast<std::uint8_t>(c - 'a' + 10);
  if (c >= 'A' && c <= 'F') return static_cast<std::uint8_t>(c - 'A' + 10);
  throw "cifra hexadecimal inválida";  // only reachable at compile time: stops the build
}

// The setting holds exactly 128 hex digits and a NUL; the array type checks the length.
constexpr std::array<std::uint8_t, 64> clave_de_hex(const char (&hex)[129]) {
  std::array<std::uint8_t, 64> clave{};
  for (std::size_t i = 0; i < clave.size(); ++i)
    clave[i] = static_cast<std::uint8_t>(valor_hex(hex[2 * i]) << 4 | valor_hex(hex[2 * i + 1]));
  return clave;
}

}  // namespace

constexpr std::array<std::uint8_t, 64> CLAVE_RECURSOS = clave_de_hex(ajustes::CLAVE_RECURSOS_HEX);

namespace recursos {

namespace {

// The pack's bytes are written over as soon as they are allocated (by the read, by the
// decryption): a vector that does not zero them first saves a pass over the whole pack.
template <class T>
struct sin_ceros : std::allocator<T> {
  template <class U>
  void construct(U* p) noexcept {
    ::new (static_cast<void*>(p)) U;
  }
};

using bytes = std::vector<std::uint8_t, sin_ceros<std::uint8_t>>;
using campo = std::span<const std::uint8_t>;
// Entry name to (offset of its data in datos, size).
using mapa_entradas = std::map<std::string, std::pair<std::size_t, std::size_t>>;

constexpr std::size_t BLOQUE = 512;

// The whole decrypted archive and its index; swapped in only by a successful abre.
bytes datos;
mapa_entradas indice;

// A sound file's samples as the buffer takes them.
struct muestras_sonido {
  std::vector<sf::Int16> muestras;
  unsigned canales = 0, frecuencia = 0;
};
// What decoding an entry gives: nothing when it does not decode.
using decodificado = std::variant<std::monostate, std::unique_ptr<sf::Image>, muestras_sonido>;

const std::string CARPETA_IMAGENES = "texturas/";

// Null when the bytes do not decode.
std::unique_ptr<sf::Image> decodifica_imagen(campo bytes) {
  auto imagen = std::make_unique<sf::Image>();
  return imagen->loadFromMemory(bytes.data(), bytes.size()) ? std::move(imagen) : nullptr;
}

// The same decoders as loading straight into an image or a buffer, and the same checks: a
// buffer takes a file only when every sample it announces reads.
decodificado decodifica(const std::string& nombre, campo bytes) {
  if (nombre.starts_with(CARPETA_IMAGENES)) return decodifica_imagen(bytes);
  sf::InputSoundFile archivo;
  if (!archivo.openFromMemory(bytes.data(), bytes.size())) return {};
  muestras_sonido s;
  s.muestras.resize(static_cast<std::size_t>(archivo.getSampleCount()));
  if (archivo.read(s.muestras.data(), s.muestras.size()) != s.muestras.size()) return {};
  s.canales = archivo.getChannelCount();
  s.frecuencia = archivo.getSampleRate();
  return s;
}

// The entries decoded on worker threads. Every entry of a pack that passed its check
// decodes, so a worker never has a failure to print (SFML's decoders print theirs from the
// thread that decodes). After datos: the workers read it until they are joined.
std::unique_ptr<en_paralelo<decodificado>> previas;

// What a worker made of the entry, when it was one of theirs and not taken yet.
std::optional<decodificado> previa(const std::string& nombre) {
  return previas ? previas->toma(nombre) : std::nullopt;
}

[[noreturn]] void falla(const std::string& mensaje) { throw std::runtime_error(mensaje); }

bytes lee_paquete(const std::filesystem::path& ruta) {
  std::ifstream archivo(ruta, std::ios::binary | std::ios::ate);
  if (!archivo.is_open()) falla("No se encuentra " + ruta.string());
  const std::streamoff largo = archivo.tellg();
  if (largo < 0) falla("No se puede medir el paquete");
  archivo.seekg(0);
  // A directory opens and claims an absurd size: try one byte before making room for it.
  if (largo > 0 && archivo.peek() == std::ifstream::traits_type::eof())
    falla("No se puede leer el paquete completo");
  bytes paquete(static_cast<std::size_t>(largo));
  if (!archivo.read(reinterpret_cast<char*>(paquete.data()), largo))
    falla("No se puede leer el paquete completo");
  return paquete;
}

// Proves the pack untouched, then decrypts it; nothing is decrypted before the MAC passes.
bytes descifra(const bytes& paquete) {
  const std::size_t n = paquete.size();
  if (n < sobre::LARGO_MINIMO ||
      !std::equal(sobre::MAGIA.begin(), sobre::MAGIA.end(), paquete.begin()))
    falla("Paquete cifrado inválido");

  const auto clave = std::span(CLAVE_RECURSOS);
  const std::size_t fin_cifrado = n - sobre::LARGO_MAC;
  const auto mac = cifrado::hmac_sha256(clave.last<cifrado::LARGO_CLAVE>(),
                                        std::span(paquete).first(fin_cifrado));
  // Same time whatever byte differs: no early exit, one test.
  std::uint8_t diferencia = 0;
  for (std::size_t i = 0; i < mac.size(); ++i) diferencia |= mac[i] ^ paquete[fin_cifrado + i];
  if (diferencia != 0) falla("Texturas alteradas o clave incompatible; reconstruye la app");

  bytes plano(fin_cifrado - sobre::INICIO_CIFRADO);
  const auto escritos = cifrado::descifra_aes256_cbc(
      clave.first<cifrado::LARGO_CLAVE>(),
      std::span(paquete).subspan<sobre::INICIO_IV, cifrado::LARGO_BLOQUE>(),
      std::span(paquete).subspan(sobre::INICIO_CIFRADO, plano.size()), plano);
  if (!escritos) falla("No se puede descifrar el paquete de texturas");
  plano.resize(*escritos);
  return plano;
}

// An octal number field; NULs and blanks anywhere are skipped.
std::uint64_t octal(campo c) {
  constexpr std::uint64_t TOPE = (std::uint64_t{1} << 61) - 1;  // one more digit still fits
  std::uint64_t valor = 0;
  for (const std::uint8_t b : c) {
    if (b == 0 || b == ' ') continue;
    if (b < '0' || b > '7' || valor > TOPE) falla("Cabecera TAR inválida");
    valor = valor * 8 + (b - '0');
  }
  return valor;
}

// A text field: up to its first NUL, or all of it.
std::string texto(campo c) { return {c.begin(), std::find(c.begin(), c.end(), 0)}; }

bool es_cero(campo bloque) {
  return std::all_of(bloque.begin(), bloque.end(), [](std::uint8_t b) { return b == 0; });
}

// The sum of the header's bytes with the checksum field counted as blanks.
std::uint64_t suma_cabecera(campo cabecera) {
  std::uint64_t suma = 0;
  for (std::size_t i = 0; i < BLOQUE; ++i) suma += (i >= 148 && i < 156) ? ' ' : cabecera[i];
  return suma;
}

// Only plain ustar headers of regular files are accepted; returns the entry's full name.
std::string nombre_cabecera(campo cabecera) {
  const std::uint64_t suma = octal(cabecera.subspan(148, 8));
  const std::uint8_t tipo = cabecera[156];
  if (suma_cabecera(cabecera) != suma || texto(cabecera.subspan(257, 6)) != "ustar" ||
      (tipo != '0' && tipo != 0))
    falla("Formato o checksum de recursos.pak inválido");
  const std::string nombre = texto(cabecera.subspan(0, 100));
  const std::string prefijo = texto(cabecera.subspan(345, 155));
  return prefijo.empty() ? nombre : prefijo + "/" + nombre;
}

// Walks the archive into a new index; anything after the two zero blocks is ignored.
mapa_entradas recorre(const bytes& archivo) {
  mapa_entradas mapa;
  bool terminado = false;
  const std::size_t n = archivo.size();
  std::size_t p = 0;
  while (n - p >= BLOQUE) {
    const campo cabecera = std::span(archivo).subspan(p, BLOQUE);
    if (es_cero(cabecera)) {
      terminado = n - p >= 2 * BLOQUE && es_cero(std::span(archivo).subspan(p + BLOQUE, BLOQUE));
      break;
    }
    const std::string nombre = nombre_cabecera(cabecera);
    const std::uint64_t tamano = octal(cabecera.subspan(124, 12));
    p += BLOQUE;
    if (tamano > n - p) falla("Paquete de texturas truncado");
    const std::size_t relleno = (BLOQUE - tamano % BLOQUE) % BLOQUE;
    if (relleno > n - p - tamano || nombre.empty() || !mapa.try_emplace(nombre, p, tamano).second)
      falla("Índice de texturas inválido");
    p += tamano + relleno;
  }
  if (!terminado || mapa.empty()) falla("Paquete de texturas vacío o incompleto");
  return mapa;
}

// The entry's bytes in datos, when there is one.
std::optional<campo> entrada(const std::string& nombre) {
  const auto it = indice.find(nombre);
  if (it == indice.end()) return std::nullopt;
  return campo(datos.data() + it->second.first, it->second.second);
}

}  // namespace

void abre(const std::filesystem::path& ruta) {
  bytes archivo = descifra(lee_paquete(ruta));
  mapa_entradas nuevo = recorre(archivo);
  previas.reset();
  datos.swap(archivo);
  indice.swap(nuevo);
}

void predecodifica(const std::vector<std::string>& nombres) {
  std::vector<std::string> presentes;
  std::ranges::copy_if(nombres, std::back_inserter(presentes),
                       [](const std::string& n) { return entrada(n).has_value(); });
  std::ranges::stable_sort(presentes, std::greater{}, [](const std::string& n) { return entrada(n)->size(); });
  previas.reset();
  // SFML registers its sound file readers on the first sound file it opens, unguarded: one
  // opened here first keeps the workers from racing to do it.
  const auto sonido = std::ranges::find_if_not(
      presentes, [](const std::string& n) { return n.starts_with(CARPETA_IMAGENES); });
  if (sonido != presentes.end()) {
    const campo bytes = *entrada(*sonido);
    sf::InputSoundFile().openFromMemory(bytes.data(), bytes.size());
  }
  // The index is only read while the workers run: abre and libera stop them first.
  previas = std::make_unique<en_paralelo<decodificado>>(
      std::move(presentes), [](const std::string& n) { return decodifica(n, *entrada(n)); });
}

std::unique_ptr<sf::Image> imagen(const std::string& nombre) {
  const std::string completo = CARPETA_IMAGENES + nombre;
  if (auto d = previa(completo)) {
    auto* hecha = std::get_if<std::unique_ptr<sf::Image>>(&*d);
    return hecha ? std::move(*hecha) : nullptr;
  }
  const auto bytes = entrada(completo);
  return bytes ? decodifica_imagen(*bytes) : nullptr;
}

bool carga(sf::Image& destino, const std::string& nombre) {
  const auto hecha = imagen(nombre);
  if (hecha) destino = *hecha;
  return hecha != nullptr;
}

bool carga(sf::Texture& textura, const std::string& nombre) {
  const auto hecha = imagen(nombre);
  return hecha && textura.loadFromImage(*hecha);
}

bool carga(sf::SoundBuffer& buffer, const std::string& nombre) {
  const campo bytes = lee(nombre);
  if (auto d = previa(nombre)) {
    const auto* s = std::get_if<muestras_sonido>(&*d);
    if (s == nullptr) return false;
    // A file of no samples loads as an empty buffer, which samples cannot make.
    if (!s->muestras.empty())
      return buffer.loadFromSamples(s->muestras.data(), s->muestras.size(), s->canales, s->frecuencia);
  }
  return buffer.loadFromMemory(bytes.data(), bytes.size());
}

std::span<const std::uint8_t> lee(const std::string& nombre) {
  const auto bytes = entrada(nombre);
  if (!bytes) falla("Falta el recurso: " + nombre);
  return *bytes;
}

std::vector<std::string> nombres(std::string_view carpeta) {
  std::vector<std::string> encontrados;
  for (auto it = indice.lower_bound(std::string(carpeta)); it != indice.end() && it->first.starts_with(carpeta); ++it)
    encontrados.push_back(it->first);
  return encontrados;
}

void libera() {
  previas.reset();
  indice.clear();
  bytes().swap(datos);
}

}  // namespace recursos
