// The save file's text: one table of its lines drives both the writer and the reader, so
// the two always agree on the order, the keys and the values of every line.
#pragma once

#include <array>
#include <cstddef>
#include <iosfwd>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "guardado/estado.hpp"

namespace formato {

// Saves are about one kilobyte; anything far larger is not one of ours.
inline constexpr std::size_t TAMANO_MAXIMO = 64 * 1024;

// First lines read: the one written, its older spelling, and version 1.
struct cabecera {
  std::string_view texto;
  int version;
};
inline constexpr cabecera CABECERAS[] = {{"brol587_v2", 2}, {"brol_587_v2", 2}, {"brol_587", 1}};

// How a line's leading word is read.
enum class regla_clave {
  cabecera,    // the whole first line, one of CABECERAS
  ninguna,     // the line holds only values
  saltada,     // written, then skipped when read: any word is taken in its place
  comparada,   // must be this word
  opcional,    // must be this word, but the input may end before it (the field stays false)
  version_2,   // must be this word; version 1 files have no such line
};

template <class T>
using campo = T estado_partida::*;

// One flag of a fixed set of flags.
template <std::size_t N>
struct elemento {
  campo<std::array<bool, N>> flags;
  std::size_t i;
};

// A count, then that many item ids, one a line.
struct lista_articulos {
  campo<std::vector<id_articulo>> lista;
  std::size_t capacidad;
};

// A count, then that many door ids, one a line.
struct lista_puertas {
  campo<std::vector<id_puerta>> lista;
};

// A flag written as 1 and ignored when read.
struct descartado {};

// A view; version 1 files follow it with one more integer, and a 0 there means the joke
// game-over was already shown.
struct vista_personaje {
  campo<id_vista> vista;
};

using valor = std::variant<campo<float>, campo<bool>, elemento<5>, elemento<3>, elemento<2>,
                           vista_personaje, campo<id_jugador>, lista_articulos, lista_puertas,
                           descartado>;

struct linea {
  std::string_view clave;  // empty when the rule is ninguna
  regla_clave regla;
  std::vector<valor> valores;  // a list, when there is one, is the last value of its line
};

// Every line of the file in order.
std::span<const linea> lineas();

// The whole file for the record: classic number formats, floats to 9 significant digits so
// that they read back exactly, flags as 0 or 1.
std::string escribo(const estado_partida& e);

// The record a save file's text describes, with its derived fields worked out; nothing
// when the text is broken, is larger than TAMANO_MAXIMO, carries anything after its last
// line, or describes a game that the world cannot take (partida_coherente).
std::optional<estado_partida> leo(std::istream& in, const mundo_de_partida& mundo);

// A count and that many item ids; false, with the list untouched, on a malformed or negative
// count, a count above the maximum, or a malformed id.
bool leo_articulos(std::istream& in, std::vector<id_articulo>& lista, std::size_t maximo);

// One whitespace-delimited word; false at the end of the input.
bool leo_palabra(std::istream& in, std::string& palabra);

}  // namespace formato
