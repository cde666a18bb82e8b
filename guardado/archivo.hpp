// The saved game: reading the save file into a record, and applying a state to the world.
#pragma once

#include <filesystem>
#include <iosfwd>
#include <vector>

#include "guardado/estado.hpp"

class archivo {
 public:
  // Fills the record from the file; false, with the record untouched, when the file cannot
  // be opened, is larger than a save can be, or does not parse.
  bool cargo_partida(estado_partida& estado, const std::filesystem::path& ruta,
                     const mundo_de_partida& mundo = mundo_del_juego()) const;
  // The same from save-file text.
  bool cargo_partida(estado_partida& estado, std::istream& in,
                     const mundo_de_partida& mundo = mundo_del_juego()) const;
  // One key word (not compared), a count, then that many item ids; false, with the list
  // untouched, when any of them does not read or the count is negative.
  bool cargo_items(std::istream& in, std::vector<id_articulo>& lista) const;

  void aplico_partida_cargada(const estado_partida& estado, bool cargada);  // stand-in
  bool guardo_partida();  // stand-in: fails
  // Parses the pack's initial state; throws when it is broken.
  void preparo_partida_inicial();  // stand-in: checks the version line only
};
