// The resource pack: the reader's checks in their order, what it indexes, and the writer
// and the pack tool that make it.
#include "motor/recursos.hpp"

#include <SFML/Audio/SoundBuffer.hpp>
#include <SFML/Graphics/Image.hpp>
#include <SFML/System/Err.hpp>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <stdexcept>

#include "herramientas/empaqueta/paquete.hpp"
#include "motor/audio.hpp"
#include "motor/cifrado.hpp"
#include "tests/carpeta_temporal.hpp"

namespace fs = std::filesystem;

namespace {

using bytes = std::vector<std::uint8_t>;
using cabecera_en_archivo = std::span<std::uint8_t, paquete::BLOQUE>;

// The tests compare the whole text, so these strings must match the reader's messages to the
// letter. The text is also how a test tells which stage refused a pack.
const std::string INVALIDO = "Paquete cifrado inválido";
const std::string ALTERADO = "Texturas alteradas o clave incompatible; reconstruye la app";
const std::string NO_DESCIFRA = "No se puede descifrar el paquete de texturas";
const std::string CABECERA = "Cabecera TAR inválida";
const std::string FORMATO = "Formato o checksum de recursos.pak inválido";
const std::string TRUNCADO = "Paquete de texturas truncado";
const std::string INDICE = "Índice de texturas inválido";
const std::string VACIO = "Paquete de texturas vacío o incompleto";

bytes de_texto(std::string_view texto) { return {texto.begin(), texto.end()}; }

// The sum wraps at 256. As 7 is odd, any 256 consecutive bytes are all different, so a read that
// starts a few bytes off cannot pass the comparison.
bytes de_relleno(std::size_t largo, std::uint8_t semilla) {
  bytes b(largo);
  for (std::size_t i = 0; i < largo; ++i) b[i] = static_cast<std::uint8_t>(semilla + i * 7);
  return b;
}

// A file that cannot be opened gives an empty vector, not an error.
bytes lee_archivo(const fs::path& ruta) {
  std::ifstream archivo(ruta, std::ios::binary);
  return {std::istreambuf_iterator<char>(archivo), {}};
}

std::string lee_texto(const fs::path& ruta) {
  const bytes b = lee_archivo(ruta);
  return {b.begin(), b.end()};
}

bytes sella(const bytes& archivo) { return paquete::sella(archivo, CLAVE_RECURSOS); }

// The span points into the vector's own storage, so the vector must not be resized while the span
// is in use. There must be a whole block from the start position on.
cabecera_en_archivo cabecera_de(bytes& archivo, std::size_t inicio = 0) {
  return cabecera_en_archivo(archivo.data() + inicio, paquete::BLOQUE);
}

// The field is zeroed first so that nothing of the old value is left behind a shorter one. The
// value must not be longer than the field, or it would run into the next one.
void pon_campo(cabecera_en_archivo cabecera, std::size_t inicio, std::size_t largo,
               std::string_view valor) {
  std::fill_n(cabecera.begin() + inicio, largo, 0);
  std::copy(valor.begin(), valor.end(), cabecera.begin() + inicio);
}

// One entry "texturas/a.png" of 4 bytes (2048 bytes in all), its header changed and, unless
// told otherwise, signed again.
bytes con_cabecera(const std::function<void(cabecera_en_archivo)>& cambio, bool firma = true) {
  bytes archivo = paquete::archivo_tar({{"texturas/a.png", de_texto("hola")}});
  cambio(cabecera_de(archivo));
  // Signing comes last because the checksum covers the bytes just changed. Without it, a pack
  // would be refused for its checksum before the field under test mattered.
  if (firma) paquete::firma(cabecera_de(archivo));
  return archivo;
}

bytes un_archivo() { return con_cabecera([](cabecera_en_archivo) {}); }

// An envelope whose one cipher block decrypts to the given plain block under a valid MAC.
bytes sobre_con_bloque_plano(std::array<std::uint8_t, 16> plano) {
  // Encrypting 16 bytes yields a second block of padding, which is dropped here. The reader then
  // takes the plain block itself as the last one and looks for padding in it. A final 0 is no
  // valid padding length, and an ending of 1, 2 claims two padding bytes of value 2 where the
  // first of them is 1.
  const std::array<std::uint8_t, 16> iv{1, 2, 3};
  const auto cifrado = cifrado::cifra_aes256_cbc(std::span(CLAVE_RECURSOS).first<32>(), iv, plano);
  return paquete::ensobra(iv, std::span(cifrado).first(16), CLAVE_RECURSOS);
}

bytes con_byte_cambiado(bytes b, std::ptrdiff_t posicion) {
  // Negative positions count from the end, so -1 is the last byte. The position must lie inside
  // the vector. Flipping one bit guarantees that the byte really changes, whatever its value, and
  // the caller's bytes stay as they were because the vector is passed by value.
  b[static_cast<std::size_t>(posicion < 0 ? std::ssize(b) + posicion : posicion)] ^= 1;
  return b;
}

// When the pack opens after all, the returned marker matches none of the expected messages, so the
// comparison fails with a readable text.
std::string mensaje_de_abre(const fs::path& ruta) {
  try {
    recursos::abre(ruta);
  } catch (const std::runtime_error& e) {
    return e.what();
  }
  return "(abre no falló)";
}

// Silences SFML's own complaint about a picture that does not decode.
struct sin_avisos_sfml {
  // The stream is shared by the whole process, so its buffer is put back by the destructor, also
  // when an ASSERT leaves the test early. Setting the buffer again clears the error state that the
  // null one caused.
  std::streambuf* anterior = sf::err().rdbuf(nullptr);
  ~sin_avisos_sfml() { sf::err().rdbuf(anterior); }
};

class RecursosTest : public ::testing::Test {
 protected:
  // The open pack is global state, so it is released after each test to keep its entries from
  // showing up in the next one.
  void TearDown() override { recursos::libera(); }

  fs::path escribe_paquete(const bytes& contenido, const std::string& nombre = "p.pak") {
    return carpeta.escribe(nombre, contenido);
  }
  std::string mensaje_de(const bytes& contenido) {
    return mensaje_de_abre(escribe_paquete(contenido));
  }

  carpeta_temporal carpeta;
};

// ---- The failures of abre, in the order in which they are tested.

struct caso_fallo {
  std::string nombre;
  // A function rather than the bytes, so that a pack is built when its test runs and not when the
  // list of cases is made.
  std::function<bytes()> paquete;
  std::string mensaje;
};
// GoogleTest finds this by argument lookup and prints the case's name instead of a dump of the
// object's bytes.
void PrintTo(const caso_fallo& caso, std::ostream* salida) { *salida << caso.nombre; }

std::vector<caso_fallo> casos_fallo() {
  // The changed positions walk through the envelope: magic in bytes 0 to 7, a free field from 8,
  // the initial vector from 24, the cipher text from 40 and the MAC in the last 32. A change in
  // the magic is refused as invalid; a change further on is caught by the MAC, the free field
  // included.
  std::vector<caso_fallo> casos = {
      {"vacio", [] { return bytes{}; }, INVALIDO},
      {"de_87_bytes_con_magia",
       [] {
         // An envelope around nothing is the shortest there is: 40 bytes of header, 16 of padding
         // and 32 of MAC make 88. One byte less is refused for its length although the magic is
         // intact.
         bytes b = sella({});
         b.pop_back();
         return b;
       },
       INVALIDO},
      {"magia_cambiada", [] { return con_byte_cambiado(sella(un_archivo()), 7); }, INVALIDO},
      {"ultimo_byte_cambiado", [] { return con_byte_cambiado(sella(un_archivo()), -1); }, ALTERADO},
      {"campo_libre_cambiado", [] { return con_byte_cambiado(sella(un_archivo()), 8); }, ALTERADO},
      {"vector_inicial_cambiado", [] { return con_byte_cambiado(sella(un_archivo()), 24); },
       ALTERADO},
      {"cifrado_cambiado", [] { return con_byte_cambiado(sella(un_archivo()), 40); }, ALTERADO},
      // The MAC is tested before anything is decrypted.
      {"relleno_roto_y_ultimo_byte_cambiado",
       [] { return con_byte_cambiado(sobre_con_bloque_plano({}), -1); }, ALTERADO},
      {"relleno_cero", [] { return sobre_con_bloque_plano({}); }, NO_DESCIFRA},
      {"relleno_mayor_que_un_bloque", [] { return sobre_con_bloque_plano({15, 17}); }, NO_DESCIFRA},
      {"relleno_incoherente",
       [] { return sobre_con_bloque_plano({0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 2}); },
       NO_DESCIFRA},
      {"cifrado_sin_bloques_enteros",
       [] { return paquete::ensobra(std::array<std::uint8_t, 16>{}, bytes(17), CLAVE_RECURSOS); },
       NO_DESCIFRA},
      {"checksum_con_un_8",
       [] { return sella(con_cabecera([](auto c) { pon_campo(c, 148, 8, "0000008"); }, false)); },
       CABECERA},
      {"tamano_con_letra",
       [] { return sella(con_cabecera([](auto c) { pon_campo(c, 124, 12, "0000000000x"); })); },
       CABECERA},
      {"checksum_que_no_cuadra",
       [] { return sella(con_cabecera([](auto c) { c[0] = 'T'; }, false)); }, FORMATO},
      {"magia_gnu_con_blanco",
       [] { return sella(con_cabecera([](auto c) { pon_campo(c, 257, 8, "ustar  "); })); },
       FORMATO},
  };
  // In tar, 1 to 5 are links, devices and directories, L is a GNU long name, and g and x are pax
  // headers. None of them is a plain file, so each is refused even with a good checksum.
  for (const char tipo : std::string_view("12345Lgx")) {
    // The type is captured by value because the function runs long after the loop has ended.
    casos.push_back({std::string("tipo_") + tipo, [tipo] {
                       return sella(con_cabecera([tipo](auto c) { c[156] = tipo; }));
                     },
                     FORMATO});
  }
  // The octal size 3001 is 1537, one byte more than the 1536 left after the header, and counts as
  // truncated. The octal size 3000 is exactly 1536: the entry fits but swallows the end marker, so
  // the refusal comes later and with another message.
  std::vector<caso_fallo> resto = {
      // After the header 1536 bytes remain: one data block and the two zero blocks.
      {"tamano_un_byte_mas_alla_del_final",
       [] { return sella(con_cabecera([](auto c) { pon_campo(c, 124, 12, "00000003001"); })); },
       TRUNCADO},
      {"ultima_entrada_sin_su_relleno",
       [] {
         // An entry of 513 bytes takes two blocks and so needs 511 bytes of padding. The cut
         // leaves 510: the contents are complete, but the next header would start beyond the end.
         bytes a = paquete::archivo_tar({{"b", de_relleno(513, 1)}});
         a.resize(paquete::BLOQUE + 513 + 510);
         return sella(a);
       },
       INDICE},
      {"nombre_vacio",
       [] { return sella(con_cabecera([](auto c) { pon_campo(c, 0, 100, ""); })); }, INDICE},
      {"nombre_repetido",
       [] { return sella(paquete::archivo_tar({{"a/b", de_texto("1")}, {"a/b", de_texto("2")}})); },
       INDICE},
      {"nombre_repetido_en_el_prefijo",
       [] {
         bytes a = paquete::archivo_tar({{"a/b", de_texto("1")}, {"otro", de_texto("2")}});
         // The second header follows the first one and its single data block. With "a" in the
         // prefix field and "b" in the name field it reads as "a/b" once the two are joined, so
         // duplicates must be looked for among joined names and not in the name field alone.
         const auto segunda = cabecera_de(a, 2 * paquete::BLOQUE);
         pon_campo(segunda, 0, 100, "b");
         pon_campo(segunda, 345, 155, "a");
         paquete::firma(segunda);
         return sella(a);
       },
       INDICE},
      // Exactly the size that fits: no end marker left.
      {"tamano_hasta_el_final",
       [] { return sella(con_cabecera([](auto c) { pon_campo(c, 124, 12, "00000003000"); })); },
       VACIO},
      {"sin_marca_final",
       [] {
         // Two blocks are just the header and its data. The cases below keep one zero block, and
         // then one byte short of two: anything less than 1024 zero bytes is no end marker.
         bytes a = un_archivo();
         a.resize(2 * paquete::BLOQUE);
         return sella(a);
       },
       VACIO},
      {"un_solo_bloque_cero",
       [] {
         bytes a = un_archivo();
         a.resize(3 * paquete::BLOQUE);
         return sella(a);
       },
       VACIO},
      {"bloque_cero_sin_1024_bytes_detras",
       [] {
         bytes a = un_archivo();
         a.resize(4 * paquete::BLOQUE - 1);
         return sella(a);
       },
       VACIO},
      {"solo_la_marca_final", [] { return sella(paquete::archivo_tar({})); }, VACIO},
      {"archivo_menor_que_un_bloque", [] { return sella(bytes(511)); }, VACIO},
  };
  casos.insert(casos.end(), resto.begin(), resto.end());
  return casos;
}

class FalloDeAbre : public RecursosTest, public ::testing::WithParamInterface<caso_fallo> {};

TEST_P(FalloDeAbre, DaSuMensaje) {
  EXPECT_EQ(mensaje_de(GetParam().paquete()), GetParam().mensaje);
}

// The names become part of the test names, so each must be unique and made of letters, digits and
// underscores only.
INSTANTIATE_TEST_SUITE_P(Paquete, FalloDeAbre, ::testing::ValuesIn(casos_fallo()),
                         [](const auto& info) { return info.param.nombre; });

TEST_F(RecursosTest, UnArchivoQueNoExisteNoSeEncuentra) {
  const fs::path ruta = carpeta.ruta() / "no_esta.pak";
  EXPECT_EQ(mensaje_de_abre(ruta), "No se encuentra " + ruta.string());
}

// On ext4 and most disks a directory opens and seeks to a bogus end, and only the read
// fails; tmpfs refuses the seek, so there it does not even open.
TEST_F(RecursosTest, UnaCarpetaNoSePuedeLeer) {
  const std::string mensaje = mensaje_de_abre(carpeta.ruta());
  EXPECT_TRUE(mensaje == "No se puede leer el paquete completo" ||
              mensaje == "No se encuentra " + carpeta.ruta().string())
      << mensaje;
}

// ---- What a good pack holds.

TEST_F(RecursosTest, ElPaqueteMinimoDescifraSuBloqueYNoTieneEntradas) {
  // The cipher text here is one block of nothing but padding. Getting as far as the message for an
  // empty pack shows that length, MAC and decryption were all accepted.
  const bytes minimo = sella({});
  ASSERT_EQ(minimo.size(), 88u);
  EXPECT_EQ(mensaje_de(minimo), VACIO);
}

TEST_F(RecursosTest, LeeCadaEntradaConSuTamanoYSinCopia) {
  // At 211 characters the name does not fit the 100 of the name field, so it is split at its
  // slash: 120 go to the prefix and 90 to the name. The sizes 0, 512 and 513 test the rounding to
  // whole blocks, since a wrong step would miss the next header.
  const std::string largo = std::string(120, 'd') + "/" + std::string(90, 'f');
  const std::vector<paquete::entrada> entradas = {
      {"texturas/vacia.png", {}},
      {"sonidos/justo.ogg", de_relleno(512, 3)},
      {"sonidos/uno_mas.ogg", de_relleno(513, 5)},
      {"shaders/tras_relleno.frag", de_texto("void main() {}")},
      {largo, de_texto("en el prefijo")},
  };
  bytes archivo = paquete::archivo_tar(entradas);
  archivo.insert(archivo.end(), 700, 0xff);  // after the end marker: ignored
  ASSERT_NO_THROW(recursos::abre(escribe_paquete(sella(archivo))));

  for (const auto& e : entradas) {
    const auto leido = recursos::lee(e.nombre);
    EXPECT_EQ(bytes(leido.begin(), leido.end()), e.bytes) << e.nombre;
    // Asking twice gives the same address, so the bytes are a view into the loaded pack and not a
    // fresh copy.
    EXPECT_EQ(recursos::lee(e.nombre).data(), leido.data()) << e.nombre;
  }
}

TEST_F(RecursosTest, UnTipoNuloEsUnArchivoNormal) {
  ASSERT_NO_THROW(recursos::abre(escribe_paquete(sella(con_cabecera([](auto c) { c[156] = 0; })))));
  EXPECT_EQ(recursos::lee("texturas/a.png").size(), 4u);
}

// The size field read as octal, whatever NULs and blanks surround the digits.
TEST_F(RecursosTest, ElTamanoSeLeeEnOctal) {
  // Each view is given its length of 12 because the NULs inside would otherwise end it early. The
  // octal 1234 is 512 + 128 + 24 + 4 = 668, the size of the entry written below.
  for (const std::string_view campo :
       {std::string_view("0001234\0\0\0\0", 12), std::string_view("  1234      "),
        std::string_view("00000001234\0", 12)}) {
    bytes archivo = paquete::archivo_tar({{"texturas/a.png", de_relleno(668, 9)}});
    const auto cabecera = cabecera_de(archivo);
    std::copy(campo.begin(), campo.end(), cabecera.begin() + 124);
    paquete::firma(cabecera);
    ASSERT_NO_THROW(recursos::abre(escribe_paquete(sella(archivo)))) << campo;
    EXPECT_EQ(recursos::lee("texturas/a.png").size(), 668u) << campo;
  }
}

class RecursosConRaton : public RecursosTest {
 protected:
  void SetUp() override {
    // The picture is not square and its last pixel differs in colour and in alpha, so swapped
    // sides, a wrong pixel order or a lost alpha channel would show. PNG loses nothing, so the
    // pixels can be compared exactly.
    imagen.create(3, 2, sf::Color(10, 20, 30));
    imagen.setPixel(2, 1, sf::Color(200, 100, 50, 128));
    const fs::path ruta = carpeta.ruta() / "raton.png";
    ASSERT_TRUE(imagen.saveToFile(ruta.string()));
    png = lee_archivo(ruta);
    recursos::abre(escribe_paquete(sella(paquete::archivo_tar(
        {{"texturas/raton.png", png}, {"texturas/roto.png", de_texto("no es un png")}}))));
  }

  sf::Image imagen;
  bytes png;
};

TEST_F(RecursosTest, NombresDaLasEntradasDeUnaCarpetaEnOrden) {
  // The archive lists b before a, yet the names come back sorted. The slash in the requested
  // prefix is what keeps "texturasx/d.png" out.
  recursos::abre(escribe_paquete(sella(paquete::archivo_tar(
      {{"texturas/b.png", {}}, {"sonidos/c.flac", {}}, {"texturas/a.png", {}}, {"texturasx/d.png", {}}}))));
  EXPECT_EQ(recursos::nombres("texturas/"), (std::vector<std::string>{"texturas/a.png", "texturas/b.png"}));
  EXPECT_TRUE(recursos::nombres("shaders/").empty());
  // With no pack open the list is empty; unlike lee, nombres does not throw.
  recursos::libera();
  EXPECT_TRUE(recursos::nombres("texturas/").empty());
}

TEST_F(RecursosConRaton, LeeYCargaLleganALaMismaEntrada) {
  const auto leido = recursos::lee("texturas/raton.png");
  // The bytes are the PNG file as it was packed, not decoded pixels; carga, which adds the folder
  // to the name itself, does the decoding.
  EXPECT_EQ(bytes(leido.begin(), leido.end()), png);

  sf::Image cargada;
  ASSERT_TRUE(recursos::carga(cargada, "raton.png"));
  ASSERT_EQ(cargada.getSize(), imagen.getSize());
  EXPECT_TRUE(std::equal(imagen.getPixelsPtr(), imagen.getPixelsPtr() + 3 * 2 * 4,
                         cargada.getPixelsPtr()));
}

TEST_F(RecursosConRaton, LeeNoAnadeLaCarpeta) {
  try {
    recursos::lee("raton.png");
    FAIL() << "lee no falló";
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(), "Falta el recurso: raton.png");
  }
}

TEST_F(RecursosConRaton, CargaEsFalsaSinEntradaOSinPng) {
  const sin_avisos_sfml silencio;
  sf::Image cargada;
  EXPECT_FALSE(recursos::carga(cargada, "no_esta.png"));
  EXPECT_FALSE(recursos::carga(cargada, "roto.png"));
  // The folder is added to whatever name is given, so a full entry name is looked for under a
  // doubled folder and not found.
  EXPECT_FALSE(recursos::carga(cargada, "texturas/raton.png"));
}

TEST_F(RecursosConRaton, TrasLiberaNoQuedaNada) {
  recursos::libera();
  sf::Image cargada;
  EXPECT_FALSE(recursos::carga(cargada, "raton.png"));
  EXPECT_THROW(recursos::lee("texturas/raton.png"), std::runtime_error);
}

TEST_F(RecursosConRaton, UnFalloConservaElPaqueteAnterior) {
  const auto antes = recursos::lee("texturas/raton.png");
  // The three packs fail at different stages: opening the file, testing the MAC and building the
  // index. The last one gets through decryption, so the new contents must not replace the old
  // until the whole index is good.
  const std::vector<fs::path> malos = {
      carpeta.ruta() / "no_esta.pak",
      escribe_paquete(con_byte_cambiado(sella(un_archivo()), -1), "alterado.pak"),
      escribe_paquete(sella(paquete::archivo_tar({{"a", {}}, {"a", {}}})), "repetido.pak"),
  };
  for (const auto& malo : malos) {
    EXPECT_THROW(recursos::abre(malo), std::runtime_error) << malo;
    const auto ahora = recursos::lee("texturas/raton.png");
    // The same address shows that the old pack was neither moved nor loaded again, so views handed
    // out before the failure still hold.
    EXPECT_EQ(ahora.data(), antes.data()) << malo;
    EXPECT_EQ(bytes(ahora.begin(), ahora.end()), png) << malo;
  }
}

TEST_F(RecursosConRaton, OtroPaqueteSustituyeAlAnterior) {
  recursos::abre(escribe_paquete(sella(un_archivo()), "otro.pak"));
  EXPECT_EQ(recursos::lee("texturas/a.png").size(), 4u);
  // The new pack replaces the old one as a whole; the entries are not merged.
  EXPECT_THROW(recursos::lee("texturas/raton.png"), std::runtime_error);
}

// ---- Decoding ahead on worker threads.

bool mismos_pixeles(const sf::Image& a, const sf::Image& b) {
  // The count comes from the first picture, so the sizes must be compared first: the short circuit
  // keeps the second one from being read beyond its end. The factor is a size_t so that the
  // product is not computed in 32 bits.
  const std::size_t n = std::size_t(4) * a.getSize().x * a.getSize().y;
  return a.getSize() == b.getSize() &&
         std::equal(a.getPixelsPtr(), a.getPixelsPtr() + n, b.getPixelsPtr());
}

TEST_F(RecursosConRaton, LoDecodificadoDeAntemanoSeTomaUnaVezYLuegoSeDecodificaDeNuevo) {
  const sin_avisos_sfml silencio;
  // The first round may take what the workers decoded, which is handed out once; the second has to
  // decode again. Both must give the same pixels, and the broken picture must give null both
  // times.
  recursos::predecodifica({"texturas/roto.png", "texturas/raton.png"});
  for (const char* vez : {"tomada", "decodificada otra vez"}) {
    const auto cargada = recursos::imagen("raton.png");
    ASSERT_NE(cargada, nullptr) << vez;
    EXPECT_TRUE(mismos_pixeles(*cargada, imagen)) << vez;
    EXPECT_EQ(recursos::imagen("roto.png"), nullptr) << vez;
  }
}

TEST_F(RecursosConRaton, LiberarOAbrirOtroPaqueteConLosHilosEnMarchaNoDejaNadaAMedias) {
  // The pack is released at once, while a worker may still be reading its bytes. The result must
  // not depend on how far the worker got: nothing decoded from the old pack may be handed out
  // afterwards.
  recursos::predecodifica({"texturas/raton.png"});
  recursos::libera();
  EXPECT_EQ(recursos::imagen("raton.png"), nullptr);

  recursos::abre(escribe_paquete(sella(paquete::archivo_tar({{"texturas/raton.png", png}})), "otro.pak"));
  recursos::predecodifica({"texturas/raton.png"});
  // Opening another pack has to drop the pending work just as releasing does. The new pack lacks
  // the picture, so a result other than null could only come from the old one.
  recursos::abre(escribe_paquete(sella(un_archivo()), "sin_raton.pak"));
  EXPECT_EQ(recursos::imagen("raton.png"), nullptr);
}

TEST_F(RecursosConRaton, UnSonidoQueFaltaSeDiceComoEnLee) {
  sf::SoundBuffer b;
  try {
    // A missing sound throws, whereas a missing picture only makes carga return false. Sounds are
    // also asked for by their full entry name.
    recursos::carga(b, "sonidos/no_esta.ogg");
    FAIL() << "carga no falló";
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(), "Falta el recurso: sonidos/no_esta.ogg");
  }
}

// Every picture and sound file of the pack the build made, decoded as it is loaded and then
// ahead on the workers: the same pixels, the same samples.
TEST(PaqueteGenerado, DecodificarDeAntemanoDaLasMismasImagenesYSonidos) {
  recursos::abre(RUTA_PAQUETE_GENERADO);
  const std::vector<std::string> imagenes = recursos::nombres("texturas/");
  std::vector<std::string> sonidos;
  for (const audio::entrada_sonido& e : audio::SONIDOS)
    if (e.id != audio::id_sonido::musica)
      sonidos.push_back(std::string(audio::CARPETA_SONIDOS) + std::string(e.nombre));
  // The names in the list carry their folder, but imagen adds it itself, so it is cut off here.
  const auto imagen = [](const std::string& nombre) {
    return recursos::imagen(nombre.substr(std::string("texturas/").size()));
  };
  // This reference is decoded before predecodifica is called; afterwards the same calls would take
  // the workers' results and there would be nothing independent to compare with.
  std::vector<std::unique_ptr<sf::Image>> en_serie;
  for (const std::string& n : imagenes) en_serie.push_back(imagen(n));
  std::vector<sf::SoundBuffer> sonidos_en_serie(sonidos.size());
  for (std::size_t i = 0; i < sonidos.size(); ++i)
    EXPECT_TRUE(recursos::carga(sonidos_en_serie[i], sonidos[i])) << sonidos[i];

  std::vector<std::string> todos = imagenes;
  todos.insert(todos.end(), sonidos.begin(), sonidos.end());
  recursos::predecodifica(todos);
  for (std::size_t i = 0; i < imagenes.size(); ++i) {
    const auto de_antemano = imagen(imagenes[i]);
    ASSERT_TRUE(en_serie[i] && de_antemano) << imagenes[i] << " no se decodificó";
    EXPECT_TRUE(mismos_pixeles(*en_serie[i], *de_antemano)) << imagenes[i];
  }
  for (std::size_t i = 0; i < sonidos.size(); ++i) {
    sf::SoundBuffer b;
    ASSERT_TRUE(recursos::carga(b, sonidos[i])) << sonidos[i];
    const sf::SoundBuffer& a = sonidos_en_serie[i];
    EXPECT_EQ(a.getChannelCount(), b.getChannelCount()) << sonidos[i];
    EXPECT_EQ(a.getSampleRate(), b.getSampleRate()) << sonidos[i];
    // The counts must agree before the samples are compared, because the comparison reads as many
    // from the second buffer as the first one holds.
    ASSERT_EQ(a.getSampleCount(), b.getSampleCount()) << sonidos[i];
    EXPECT_TRUE(std::equal(a.getSamples(), a.getSamples() + a.getSampleCount(), b.getSamples())) << sonidos[i];
  }
  recursos::libera();
}

// ---- The writer.

TEST(Escritor, ElSobreLlevaMagiaVectorNuevoYCifradoConRelleno) {
  const bytes archivo = paquete::archivo_tar({{"a", de_texto("x")}});
  const bytes uno = sella(archivo), otro = sella(archivo);
  // The archive is a multiple of 16 bytes long, so the padding is a whole block more; 40 bytes go
  // before the cipher text and the 32 of the MAC after it.
  ASSERT_EQ(uno.size(), 40 + archivo.size() + 16 + 32);
  EXPECT_EQ(std::string(uno.begin(), uno.begin() + 8), "QRDPAK01");
  // The same archive sealed twice must carry different initial vectors, so two envelopes are never
  // compared byte for byte; the pack tool's test compares the decrypted archives instead.
  EXPECT_NE(bytes(uno.begin() + 24, uno.begin() + 40), bytes(otro.begin() + 24, otro.begin() + 40));
}

TEST(Escritor, LaCabeceraEsUstarDeArchivoNormal) {
  const auto c = paquete::cabecera("sonidos/golpe.ogg", 668);
  const auto campo = [&](std::size_t inicio, std::size_t largo) {
    return std::string(c.begin() + inicio, c.begin() + inicio + largo);
  };
  // The lengths are given explicitly because the fields contain NULs. Owner, group and time are
  // written as zero, so the header depends only on the name and the size.
  EXPECT_EQ(campo(0, 18), std::string("sonidos/golpe.ogg\0", 18));
  EXPECT_EQ(campo(100, 8), std::string("0000644\0", 8));
  EXPECT_EQ(campo(108, 16), std::string("0000000\0" "0000000\0", 16));
  EXPECT_EQ(campo(124, 12), std::string("00000001234\0", 12));
  EXPECT_EQ(campo(136, 12), std::string("00000000000\0", 12));
  EXPECT_EQ(c[156], '0');
  EXPECT_EQ(campo(257, 8), std::string("ustar\0" "00", 8));
  std::uint64_t suma = 0;
  // The checksum is taken as if its own eight bytes, 148 to 155, were blanks; otherwise it would
  // depend on itself. It is stored as six octal digits.
  for (std::size_t i = 0; i < c.size(); ++i) suma += (i >= 148 && i < 156) ? ' ' : c[i];
  EXPECT_EQ(std::stoul(campo(148, 6), nullptr, 8), suma);
}

struct caso_nombre {
  std::string etiqueta, nombre, prefijo, resto;  // resto empty: refused
};
void PrintTo(const caso_nombre& caso, std::ostream* salida) { *salida << caso.etiqueta; }

class NombreLargo : public ::testing::TestWithParam<caso_nombre> {};

TEST_P(NombreLargo, CabeOSeRechaza) {
  const auto& caso = GetParam();
  if (caso.resto.empty()) {
    EXPECT_THROW(paquete::cabecera(caso.nombre, 0), std::runtime_error);
    return;
  }
  const auto c = paquete::cabecera(caso.nombre, 0);
  const auto texto = [&](std::size_t inicio, std::size_t largo) {
    // A field filled to its last byte has no closing NUL; the search then stops at the field's end
    // and gives all 100 or 155 characters.
    const auto fin = std::find(c.begin() + inicio, c.begin() + inicio + largo, 0);
    return std::string(c.begin() + inicio, fin);
  };
  EXPECT_EQ(texto(345, 155), caso.prefijo);
  EXPECT_EQ(texto(0, 100), caso.resto);
}

const std::string N99(99, 'n'), N100(100, 'n'), N101(101, 'n');
const std::string P155(155, 'p'), P156(156, 'p');

// A name over 100 characters must have a slash with at most 155 before it and 1 to 100 after it.
// "x/y/" and 100 letters can only be split at the second slash, since the first would leave 102. A
// slash at the very end leaves an empty name and is refused.
INSTANTIATE_TEST_SUITE_P(
    Escritor, NombreLargo,
    ::testing::Values(caso_nombre{"cien_en_el_nombre", N100, "", N100},
                      caso_nombre{"ciento_uno_parte_en_la_barra", "a/" + N99, "a", N99},
                      caso_nombre{"el_prefijo_mas_corto", "x/y/" + N100, "x/y", N100},
                      caso_nombre{"los_dos_campos_llenos", P155 + "/" + N100, P155, N100},
                      caso_nombre{"prefijo_de_156", P156 + "/n", "", ""},
                      caso_nombre{"nombre_final_de_101", "p/" + N101, "", ""},
                      caso_nombre{"ciento_uno_sin_barra", N101, "", ""},
                      caso_nombre{"barra_al_final", std::string(101, 'p') + "/", "", ""},
                      caso_nombre{"vacio", "", "", ""}),
    [](const auto& info) { return info.param.etiqueta; });

// ---- The pack tool, run as the build runs it.

struct resultado_herramienta {
  int estado;
  std::string salida, errores;
};

class Empaqueta : public RecursosTest {
 protected:
  resultado_herramienta ejecuta(const fs::path& entrada) {
    const fs::path salida = carpeta.ruta() / "salida.txt", errores = carpeta.ruta() / "errores.txt";
    // The shell runs this, so the paths are quoted against blanks; a single quote inside a path
    // would break the command. The two outputs go to separate files because the failure tests
    // expect one empty and the other not.
    const std::string orden = std::string("'") + RUTA_EMPAQUETA + "' '" + entrada.string() +
                              "' '" + destino.string() + "' >'" + salida.string() + "' 2>'" +
                              errores.string() + "'";
    const int estado = std::system(orden.c_str());
    // The value from system is a wait status and not the exit code. A tool ended by a signal gives
    // -1, which matches neither the 0 nor the 1 the tests expect.
    return {WIFEXITED(estado) ? WEXITSTATUS(estado) : -1, lee_texto(salida), lee_texto(errores)};
  }

  // A failure leaves neither the pack nor its temporary file, and says so in one line.
  void espera_fallo(const resultado_herramienta& r) {
    EXPECT_EQ(r.estado, 1);
    EXPECT_EQ(r.salida, "");
    EXPECT_FALSE(r.errores.empty());
    EXPECT_EQ(std::count(r.errores.begin(), r.errores.end(), '\n'), 1) << r.errores;
    EXPECT_FALSE(fs::exists(destino));
    // The suffix is added to a temporary copy, without a separator: recursos.pak.tmp, next to the
    // pack.
    EXPECT_FALSE(fs::exists(fs::path(destino) += ".tmp"));
  }

  // Both paths are built from the base class's folder, which is constructed before them. The tests
  // here do not create the folders above the pack; that is left to the tool.
  const fs::path entrada = carpeta.ruta() / "entrada";
  const fs::path destino = carpeta.ruta() / "Resources" / "data" / "recursos.pak";
};

TEST_F(Empaqueta, IdaYVueltaEnOrdenAlfabetico) {
  // These are in the order the pack must have, and the last check relies on it. The sizes cover an
  // empty file, exactly one block, one byte more, and many blocks.
  const std::vector<paquete::entrada> esperadas = {
      {"partidas/inicio.save", de_texto("brol587_v2\n")},
      {"shaders/linterna.frag", de_texto("void main() {}")},
      {"sonidos/musica.ogg", de_relleno(70000, 4)},
      {"texturas/b/honda.png", de_relleno(513, 6)},
      {"texturas/raton.png", de_relleno(512, 8)},
      {"texturas/vacia.png", {}},
  };
  // The files are written in reverse, so an archive that merely followed the order of creation
  // would not match.
  for (auto e = esperadas.rbegin(); e != esperadas.rend(); ++e)
    carpeta.escribe(fs::path("entrada") / e->nombre, e->bytes);

  const auto r = ejecuta(entrada);
  ASSERT_EQ(r.estado, 0) << r.errores;
  const bytes pak = lee_archivo(destino);
  EXPECT_EQ(r.salida, "recursos.pak: 6 entradas, " + std::to_string(pak.size()) + " bytes\n");
  EXPECT_FALSE(fs::exists(fs::path(destino) += ".tmp"));

  ASSERT_NO_THROW(recursos::abre(destino));
  for (const auto& e : esperadas) {
    const auto leido = recursos::lee(e.nombre);
    EXPECT_EQ(bytes(leido.begin(), leido.end()), e.bytes) << e.nombre;
  }
  // Byte for byte the archive of the sorted entries: the same input makes the same pack.
  bytes plano(pak.size() - 72);
  // The 72 bytes taken off are the 40 before the cipher text and the 32 of the MAC. Decryption
  // returns the length without padding, and the buffer is cut to it before the comparison. The
  // sealed packs themselves cannot be compared, as the initial vector changes each time.
  const auto escritos = cifrado::descifra_aes256_cbc(
      std::span(CLAVE_RECURSOS).first<32>(), std::span(pak).subspan<24, 16>(),
      std::span(pak).subspan(40, plano.size()), plano);
  ASSERT_TRUE(escritos);
  plano.resize(*escritos);
  EXPECT_EQ(plano, paquete::archivo_tar(esperadas));
}

TEST_F(Empaqueta, UnNombreQueNoCabeNoDejaPaquete) {
  carpeta.escribe("entrada/texturas/bien.png", de_texto("x"));
  // The last part is 124 characters long and has no slash to split it at, so it fits no header.
  // One good file beside it shows that the tool gives up the whole pack and does not just skip the
  // bad name.
  carpeta.escribe("entrada/texturas/" + std::string(120, 'n') + ".png", de_texto("x"));
  espera_fallo(ejecuta(entrada));
}

TEST_F(Empaqueta, SinCarpetaDeEntradaNoDejaPaquete) {
  espera_fallo(ejecuta(carpeta.ruta() / "no_esta"));
}

TEST_F(Empaqueta, UnaCarpetaVaciaNoDejaPaquete) {
  // The folder exists and has a subfolder but no file, so the tool must count files and not
  // directory entries.
  fs::create_directories(entrada / "texturas");
  espera_fallo(ejecuta(entrada));
}

// ---- The pack that the build made holds exactly the generated files.

TEST(PaqueteGenerado, TieneCadaArchivoDeLaCarpetaFuente) {
  ASSERT_NO_THROW(recursos::abre(RUTA_PAQUETE_GENERADO));
  std::size_t archivos = 0;
  for (const auto& e : fs::recursive_directory_iterator(DIR_FUENTE_PAQUETE)) {
    if (!e.is_regular_file()) continue;
    ++archivos;
    // The path relative to the source folder, written with forward slashes, is the entry name. A
    // file missing from the pack makes lee throw, which fails the test.
    const std::string nombre = e.path().lexically_relative(DIR_FUENTE_PAQUETE).generic_string();
    const auto leido = recursos::lee(nombre);
    EXPECT_EQ(bytes(leido.begin(), leido.end()), lee_archivo(e.path())) << nombre;
  }
  // Without this, an empty source folder would pass, as the loop would have nothing to compare.
  EXPECT_GT(archivos, 0u);
  // This test has no fixture to release the pack for it, so it does so itself.
  recursos::libera();
}

}  // namespace
