// The saved game: its record, the text file and applying a state to the world.
#pragma once

#include <filesystem>

#include "guardado/estado.hpp"

class archivo {
 public:
  bool cargo_partida(estado_partida& estado, const std::filesystem::path& ruta);  // stand-in: fails
  void aplico_partida_cargada(const estado_partida& estado, bool cargada);        // stand-in
  bool guardo_partida();  // stand-in: fails
  // Parses the pack's initial state; throws when it is broken.
  void preparo_partida_inicial();  // stand-in: checks the version line only
};
