#include "guardado/archivo.hpp"

#include <stdexcept>
#include <string_view>

#include "motor/recursos.hpp"

bool archivo::cargo_partida(estado_partida&, const std::filesystem::path&) { return false; }
void archivo::aplico_partida_cargada(const estado_partida&, bool) {}
bool archivo::guardo_partida() { return false; }

void archivo::preparo_partida_inicial() {
  const auto bytes = recursos::lee("partidas/inicio.save");
  const std::string_view texto(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  if (texto.substr(0, texto.find('\n')) != "brol587_v2")
    throw std::runtime_error("La partida inicial del paquete es inválida");
}
