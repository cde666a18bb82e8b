// The saved game: reading the save file into a record, writing the live game to it, and
// putting a record into the world (a loaded game, or a new one from the pack's state).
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

  // Writes the live game to the save file, safely: on success the progress counts as saved
  // and message 76 says so; false when nothing could be written (the old save is intact).
  bool guardo_partida() const;
  // The menu's load: the save file put into the world and message 77, or refusal 85 and the
  // game unchanged.
  void cargo_partida() const;
  // A new game from the pack's initial state, then the introduction.
  void nueva_partida() const;
  // Reads and checks the pack's initial state once, at start-up; throws when it is broken.
  void preparo_partida_inicial() const;

  // Puts the record into every object of the world; sonido lets the plate's gates sound.
  // The record has passed every check, so no step can fail.
  void aplico_partida_cargada(const estado_partida& e, bool sonido) const;

 private:
  void aplico_estado_jugadores(const estado_partida& e) const;
  void aplico_estado_moscas(const estado_partida& e) const;
  void aplico_estado_rata(const estado_partida& e) const;
  void aplico_estado_arcade(const estado_partida& e) const;
  void aplico_estado_articulos(const estado_partida& e) const;
  void aplico_estado_agua(const estado_partida& e) const;
  void aplico_estado_zapatillas(const estado_partida& e) const;
  void aplico_estado_mochilas(const estado_partida& e) const;
  void aplico_estado_armarios(const estado_partida& e) const;
  void aplico_estado_tuberias(const estado_partida& e) const;
  void aplico_estado_boss(const estado_partida& e) const;
  void aplico_estado_tv(const estado_partida& e) const;
  void aplico_estado_soldado_water(const estado_partida& e) const;
  void aplico_estado_puertas(const estado_partida& e) const;
  void aplico_estado_combinaciones(const estado_partida& e) const;
  void aplico_estado_jugador_activo(const estado_partida& e) const;
};
