/*
 * Moves a game between the save file, a record and the live world. Loading parses into a separate
 * record and applies it only if that succeeds, so a refused file leaves the running game as it
 * was; saving captures the live state, formats it and writes it out. A new game applies the record
 * kept in partida_inicial, which preparo_partida_inicial must have filled first, otherwise
 * nueva_partida does nothing.
 */
#include "guardado/archivo.hpp"

#include <fstream>
#include <limits>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>

#include "guardado/captura.hpp"
#include "guardado/formato.hpp"
#include "interfaz/mensajes.hpp"
#include "motor/audio.hpp"
#include "motor/cronometro.hpp"
#include "motor/globales.hpp"
#include "motor/plataforma.hpp"
#include "motor/video.hpp"
#include "secuencias/animacion.hpp"
#include "motor/recursos.hpp"

bool archivo::cargo_partida(estado_partida& estado, const std::filesystem::path& ruta,
                            const mundo_de_partida& mundo) const {
  // A file that is not a save is refused by its size before a byte of it is read.
  std::error_code error;
  // The error_code overload reports a missing file through error instead of throwing; a size equal
  // to the maximum still passes.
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

namespace {

// The pack's initial state, read once at start-up; a new game is made from it.
std::optional<estado_partida> partida_inicial;

}  // namespace

bool archivo::guardo_partida() const {
  if (!plataforma::escribe_archivo_duradero(RUTA_PARTIDAS / ARCHIVO_PARTIDA, formato::escribo(captura_partida())))
    return false;
  // Cleared only once the write has succeeded, so after a failed save the progress still counts as
  // unsaved.
  LOGROS_SIN_GUARDAR = false;
  mensajes::muestro(id_mensaje::partida_guardada);
  return true;
}

void archivo::cargo_partida() const {
  estado_partida e;
  if (!cargo_partida(e, RUTA_PARTIDAS / ARCHIVO_PARTIDA)) {
    mensajes::muestro_rechazo(id_mensaje::error_carga_partida);
    return;
  }
  aplico_partida_cargada(e, true);
  mensajes::muestro(id_mensaje::partida_cargada);
}

void archivo::nueva_partida() const {
  if (!partida_inicial) return;
  // The clock goes back to zero to match the initial record, whose time is checked to be 0. It
  // starts only after the introduction, and not at all if the window has been closed by then.
  crono_juego::crono.reset();
  audio::detengo_rejas_pulsador();
  aplico_partida_cargada(*partida_inicial, false);
  animacion::inicio();
  if (!WINDOW.isOpen()) return;
  crono_juego::crono.inicio();
  RELOJ.restart();
}

void archivo::preparo_partida_inicial() const {
  const auto bytes = recursos::lee("partidas/inicio.save");
  std::istringstream texto(std::string(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
  estado_partida e;
  if (!cargo_partida(e, texto) || e.tiempo_juego != 0.f)
    throw std::runtime_error("La partida inicial del paquete es inválida");
  partida_inicial = std::move(e);
}
