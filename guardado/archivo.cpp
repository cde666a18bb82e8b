#include "guardado/archivo.hpp"

#include <fstream>
#include <limits>
#include <stdexcept>
#include <string>
#include <string_view>

#include "guardado/formato.hpp"
#include "motor/recursos.hpp"

bool archivo::cargo_partida(estado_partida& estado, const std::filesystem::path& ruta,
                            const mundo_de_partida& mundo) const {
  // A file that is not a save is refused by its size before a byte of it is read.
  std::error_code error;
  const auto tamano = std::filesystem::file_size(ruta, error);
  if (error || tamano > formato::TAMANO_MAXIMO) return false;
  std::ifstream in(ruta, std::ios::binary);
  return in.is_open() && cargo_partida(estado, in, mundo);
}

bool archivo::cargo_partida(estado_partida& estado, std::istream& in,
                            const mundo_de_partida& mundo) const {
  auto leido = formato::leo(in, mundo);
  if (!leido) return false;
  estado = std::move(*leido);
  return true;
}

bool archivo::cargo_items(std::istream& in, std::vector<id_articulo>& lista) const {
  std::string clave;
  return formato::leo_palabra(in, clave) &&
         formato::leo_articulos(in, lista, std::numeric_limits<std::size_t>::max());
}

void archivo::aplico_partida_cargada(const estado_partida&, bool) {}
bool archivo::guardo_partida() { return false; }

void archivo::preparo_partida_inicial() {
  const auto bytes = recursos::lee("partidas/inicio.save");
  const std::string_view texto(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  if (texto.substr(0, texto.find('\n')) != "brol587_v2")
    throw std::runtime_error("La partida inicial del paquete es inválida");
}
