/*
 * Turns a game record into save text and back by walking LINEAS in order. To write, escribo visits
 * the values of a line with an escritor, which extends that line and queues list ids for the lines
 * below it. To read, leo visits the same values with a lector, which takes words from the stream
 * and fills the record. The header has to come first because the version it sets changes how later
 * lines are read. Once the table is done, leo completes the record and has it checked before
 * handing it out.
 */
#include "guardado/formato.hpp"

#include <algorithm>
#include <charconv>
#include <istream>
#include <set>
#include <sstream>

#include "mundo/mochilas.hpp"

namespace formato {

namespace {

using E = estado_partida;
using R = regla_clave;

// Every line in file order. A key alone on its line is followed by a line of values.
const linea LINEAS[] = {
    {"brol587_v2", R::cabecera, {}},
    {"tiempo_juego", R::saltada, {&E::tiempo_juego}},
    {"einstein", R::saltada, {}},
    {"", R::ninguna, {&E::einstein_x, &E::einstein_y}},
    {"", R::ninguna, {vista_personaje{&E::einstein_vista}}},
    {"einstein_disfrazado:", R::saltada, {&E::einstein_disfrazado}},
    {"melonia", R::saltada, {}},
    {"", R::ninguna, {&E::melonia_x, &E::melonia_y}},
    {"", R::ninguna, {vista_personaje{&E::melonia_vista}}},
    {"pistacho", R::saltada, {}},
    {"", R::ninguna, {&E::pistacho_x, &E::pistacho_y}},
    {"", R::ninguna, {vista_personaje{&E::pistacho_vista}}},
    {"jugador_activo", R::saltada, {}},
    {"", R::ninguna, {&E::jugador_activo}},
    {"moscas_vivas", R::saltada, {}},
    {"", R::ninguna, {elemento<5>{&E::moscas_vivas, 0}}},
    {"", R::ninguna, {elemento<5>{&E::moscas_vivas, 1}}},
    {"", R::ninguna, {elemento<5>{&E::moscas_vivas, 2}}},
    {"", R::ninguna, {elemento<5>{&E::moscas_vivas, 3}}},
    {"", R::ninguna, {elemento<5>{&E::moscas_vivas, 4}}},
    {"rata", R::saltada, {}},
    {"", R::ninguna, {&E::rata_muerta, &E::rata_x, &E::rata_y}},
    {"piedra_movida", R::saltada, {}},
    {"", R::ninguna, {&E::piedra_movida}},
    {"nevera_abierta", R::saltada, {}},
    {"", R::ninguna, {&E::nevera_abierta}},
    {"botiquin_abierto", R::saltada, {}},
    {"", R::ninguna, {&E::botiquin_abierto}},
    {"taquilla_abierta", R::saltada, {}},
    {"", R::ninguna, {&E::taquilla_abierta}},
    {"hucha_rota", R::saltada, {}},
    {"", R::ninguna, {&E::hucha_rota}},
    {"espejo_lavabo_roto", R::saltada, {}},
    {"", R::ninguna, {&E::espejo_lavabo_roto}},
    {"tierra_excavada", R::saltada, {}},
    {"", R::ninguna, {&E::tierra_excavada}},
    {"items_einstein:", R::saltada, {lista_articulos{&E::items_einstein, mochila::MAX_ITEMS}}},
    {"items_melonia:", R::saltada, {lista_articulos{&E::items_melonia, mochila::MAX_ITEMS}}},
    {"items_pistacho:", R::saltada, {lista_articulos{&E::items_pistacho, mochila::MAX_ITEMS}}},
    {"armario_comedor_cerrado", R::saltada, {}},
    {"", R::ninguna, {&E::armario_comedor_cerrado}},
    {"armario_comedor_aviso_mostrado", R::comparada, {descartado{}}},
    {"armario_comedor:", R::saltada, {lista_articulos{&E::armario_comedor, MAX_ITEMS_ARMARIO}}},
    {"contenedor_traje_cerrado", R::saltada, {&E::contenedor_traje_cerrado}},
    {"tuberias_gotean", R::saltada, {}},
    {"", R::ninguna, {elemento<3>{&E::tuberias_gotean, 0}}},
    {"", R::ninguna, {elemento<3>{&E::tuberias_gotean, 1}}},
    {"", R::ninguna, {elemento<3>{&E::tuberias_gotean, 2}}},
    {"llave_tuberia_abierta", R::saltada, {}},
    {"", R::ninguna, {&E::llave_tuberia_abierta}},
    {"boss_tiene_dvd", R::saltada, {&E::boss_tiene_dvd}},
    {"tv_on", R::saltada, {&E::tv_on}},
    {"mando_tv_funciona", R::saltada, {&E::mando_tv_funciona}},
    {"arcade_on", R::saltada, {&E::arcade_on}},
    {"monedas_usadas", R::saltada, {elemento<2>{&E::monedas_usadas, 0}, elemento<2>{&E::monedas_usadas, 1}}},
    {"soldado_con_laxante", R::saltada, {&E::soldado_con_laxante}},
    {"gato_en_pulsador", R::saltada, {&E::gato_en_pulsador}},
    {"agua_sacada", R::saltada, {&E::agua_sacada}},
    {"puertas_abiertas:", R::comparada, {lista_puertas{&E::puertas_abiertas}}},
    {"aviso_mision_mostrado", R::opcional, {&E::aviso_mision_mostrado}},
    {"jaula_mando_abierta", R::opcional, {&E::jaula_mando_abierta}},
    {"broma_game_over_mostrada", R::version_2, {&E::broma_game_over_mostrada}},
};

// --- Writing ------------------------------------------------------------------------------------

template <class T>
std::string en_texto(T n) {
  char b[24];  // any 64-bit integer
  // to_chars ignores the locale and writes no terminator, so ptr marks where the text ends.
  return std::string(b, std::to_chars(b, b + sizeof b, n).ptr);
}

// General format drops trailing zeros: 12.5f is written as 12.5, while 0.1f needs all nine digits
// and becomes 0.100000001.
std::string en_texto(float x) {
  char b[32];
  return std::string(b, std::to_chars(b, b + sizeof b, x, std::chars_format::general, 9).ptr);
}

// For a bool this overload wins over the template, whose to_chars call does not accept one.
const char* en_texto(bool b) { return b ? "1" : "0"; }

// Appends the values of one line to it, and the lines of its list, if any, to `siguientes`.
struct escritor {
  // References only: the record and both strings belong to escribo, which makes a new escritor for
  // each line.
  const estado_partida& e;
  std::string& texto;
  std::string& siguientes;

  // The space goes in only when the line already has text, so a line with an empty key starts
  // directly with its first value.
  void agrego(std::string_view s) {
    if (!texto.empty()) texto += ' ';
    texto += s;
  }
  void operator()(campo<float> m) { agrego(en_texto(e.*m)); }
  void operator()(campo<bool> m) { agrego(en_texto(e.*m)); }
  template <std::size_t N>
  void operator()(elemento<N> f) {
    // The parentheses are needed because [] binds tighter than .* does.
    agrego(en_texto((e.*f.flags)[f.i]));
  }
  void operator()(vista_personaje v) { agrego(en_texto(int(e.*v.vista))); }
  void operator()(campo<id_jugador> m) { agrego(en_texto(int(e.*m))); }
  // The fixed 1 keeps the line in the shape the reader expects, a key and one flag.
  void operator()(descartado) { agrego(en_texto(true)); }
  void operator()(lista_articulos l) { lista(e.*l.lista); }
  void operator()(lista_puertas l) { lista(e.*l.lista); }

  template <class Id>
  void lista(const std::vector<Id>& ids) {
    agrego(en_texto(ids.size()));
    for (Id id : ids) siguientes += en_texto(int(id)) + '\n';
  }
};

// --- Reading ------------------------------------------------------------------------------------

// The classic locale's white space, whatever locale the stream has.
bool es_blanco(int c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// At the end of input peek returns a mark that es_blanco does not match, so the loop stops there.
void salto_blancos(std::istream& in) {
  while (es_blanco(in.peek())) in.get();
}

// Blanks are consumed, so a final newline does not count as content; a following word is only
// peeked at and remains for the next read.
bool al_final(std::istream& in) {
  salto_blancos(in);
  return in.peek() == std::istream::traits_type::eof();
}

// The whole word must be the number: "1.5" is no integer, "12abc" no number at all.
template <class T, class... Formato>
bool leo_numero(std::istream& in, T& n, Formato... formato) {
  std::string p;
  if (!leo_palabra(in, p)) return false;
  const char* fin = p.data() + p.size();
  const auto [ptr, error] = std::from_chars(p.data(), fin, n, formato...);
  // The error covers words that are not numbers and values too large for the type, and ptr covers
  // leftovers. With "12abc" n already holds 12 when this returns false, so callers must not use it
  // then.
  return error == std::errc() && ptr == fin;
}

bool leo_entero(std::istream& in, int& n) { return leo_numero(in, n); }
bool leo_real(std::istream& in, float& x) { return leo_numero(in, x, std::chars_format::general); }

// Words such as "true", "01" or "2" fail and leave b as it was.
bool leo_booleano(std::istream& in, bool& b) {
  std::string p;
  if (!leo_palabra(in, p) || (p != "0" && p != "1")) return false;
  b = p == "1";
  return true;
}

// A count within 0 to the maximum, then that many ids; the list is only changed on success.
template <class Id>
bool leo_lista(std::istream& in, std::vector<Id>& lista, std::size_t maximo) {
  int n = 0;
  // Checked before the loop, so a count of 2000000000 is refused without reading a single id.
  if (!leo_entero(in, n) || n < 0 || std::size_t(n) > maximo) return false;
  std::vector<Id> leidos;
  for (int i = 0; i < n; ++i) {
    int id = 0;
    if (!leo_entero(in, id)) return false;
    leidos.push_back(Id(id));
  }
  lista = std::move(leidos);
  return true;
}

// Fills the record value by value; a false from an operator() stops the whole read. std::visit
// needs an overload here for each alternative of `valor`, just as in escritor, so a new kind of
// value has to be added to both.
struct lector {
  std::istream& in;
  estado_partida& e;
  const mundo_de_partida& mundo;
  // Set by cabecera() from the first line, then consulted by the view overload and by the
  // version_2 rule.
  int version = 2;
  bool vista_extra_cero = false;  // version 1: some view's extra integer was 0

  bool operator()(campo<float> m) { return leo_real(in, e.*m); }
  bool operator()(campo<bool> m) { return leo_booleano(in, e.*m); }
  template <std::size_t N>
  bool operator()(elemento<N> f) {
    // std::array<bool, N> gives a real bool&, so the flag can be written in place.
    return leo_booleano(in, (e.*f.flags)[f.i]);
  }
  bool operator()(vista_personaje v) {
    int n = 0, extra = 0;
    if (!leo_entero(in, n)) return false;
    e.*v.vista = id_vista(n);
    if (version != 1) return true;
    // The extra integer must be consumed whatever its value, or the next line would begin with it.
    if (!leo_entero(in, extra)) return false;
    // One 0 among the three views is enough: extras 3, 0 and 7 leave this true.
    vista_extra_cero = vista_extra_cero || extra == 0;
    return true;
  }
  bool operator()(campo<id_jugador> m) {
    int n = 0;
    if (!leo_entero(in, n)) return false;
    e.*m = id_jugador(n);
    return true;
  }
  bool operator()(descartado) {
    bool b = false;
    // The word must still be a 0 or a 1; just its value is dropped.
    return leo_booleano(in, b);
  }
  bool operator()(lista_articulos l) { return leo_lista(in, e.*l.lista, l.capacidad); }
  // The limit comes from the world instead of the table: with 12 doors, a count of 13 is refused.
  bool operator()(lista_puertas l) { return leo_lista(in, e.*l.lista, mundo.puertas.size()); }

  bool cabecera() {
    std::string primera;
    // Takes the whole line, not a word, so even a trailing space makes the header unknown.
    if (!std::getline(in, primera)) return false;
    // The type is written formato::cabecera because inside lector the plain name means this
    // method.
    const auto c = std::ranges::find(CABECERAS, primera, &formato::cabecera::texto);
    if (c == std::end(CABECERAS)) return false;
    version = c->version;
    return true;
  }
  bool clave(const linea& l) {
    std::string p;
    return leo_palabra(in, p) && p == l.clave;
  }
  // The line's leading word; `presente` is cleared for a line this file may lack.
  bool inicio(const linea& l, bool& presente) {
    presente = true;
    switch (l.regla) {
      case R::cabecera: return cabecera();
      case R::ninguna: return true;
      case R::saltada: {
        std::string p;
        // Fails only when no word is left.
        return leo_palabra(in, p);
      }
      case R::comparada: return clave(l);
      // al_final eats nothing but blanks, so a key that is there can still be read by clave. Only
      // a version 1 file can really end here, since version 2 still requires the
      // broma_game_over_mostrada line afterwards.
      case R::opcional: presente = !al_final(in); return !presente || clave(l);
      // Version 1 does not look for this line, so if one were present leo would refuse it as
      // leftover text.
      case R::version_2: presente = version == 2; return !presente || clave(l);
    }
    return false;
  }
  bool linea_entera(const linea& l) {
    bool presente = true;
    if (!inicio(l, presente)) return false;
    if (!presente) return true;
    // Values are read in order up to the first failure, which can leave the record half filled;
    // leo then discards it. Visiting with *this and not a copy keeps `vista_extra_cero` from one
    // line to the next.
    return std::ranges::all_of(l.valores, [this](const valor& v) { return std::visit(*this, v); });
  }
};

}  // namespace

// The table holds vectors and is built during static initialisation, so initialisers of other
// files must not rely on it.
std::span<const linea> lineas() { return LINEAS; }

std::string escribo(const estado_partida& e) {
  std::string texto;
  for (const linea& l : LINEAS) {
    std::string esta(l.clave), siguientes;
    escritor escribe{e, esta, siguientes};
    for (const valor& v : l.valores) std::visit(escribe, v);
    texto += esta + '\n' + siguientes;
  }
  return texto;
}

// The blank that ends a word stays in the stream, and after a false the word is empty.
bool leo_palabra(std::istream& in, std::string& palabra) {
  salto_blancos(in);
  palabra.clear();
  for (int c = in.peek(); c != std::istream::traits_type::eof() && !es_blanco(c); c = in.peek())
    palabra += char(in.get());
  return !palabra.empty();
}

bool leo_articulos(std::istream& in, std::vector<id_articulo>& lista, std::size_t maximo) {
  return leo_lista(in, lista, maximo);
}

std::optional<estado_partida> leo(std::istream& in, const mundo_de_partida& mundo) {
  // Read no further than one byte past the limit, so that a huge file costs nothing.
  std::string texto(TAMANO_MAXIMO + 1, '\0');
  in.read(texto.data(), std::streamsize(texto.size()));
  // A short file sets the eof and fail bits, which is normal here, so only bad() counts as a read
  // error. The buffer has room for 65537 bytes: a file of 65536 passes and one byte more is
  // refused.
  if (in.bad() || std::size_t(in.gcount()) > TAMANO_MAXIMO) return std::nullopt;
  texto.resize(std::size_t(in.gcount()));
  std::istringstream fuente(std::move(texto));

  estado_partida e;
  lector lee{fuente, e, mundo};
  for (const linea& l : LINEAS)
    if (!lee.linea_entera(l)) return std::nullopt;
  if (!al_final(fuente)) return std::nullopt;
  // Version 1 has no line for this flag, so it is derived from the extras gathered while reading
  // the views.
  if (lee.version == 1 && lee.vista_extra_cero) e.broma_game_over_mostrada = true;
  // Must follow the last change to the stored fields and precede partida_coherente, which is given
  // the completed record.
  e.calculo_estados_derivados();
  // The record keeps its doors as the game lists them, ascending, whatever order was read.
  std::ranges::sort(e.puertas_abiertas);
  if (!partida_coherente(e, mundo)) return std::nullopt;
  return e;
}

}  // namespace formato
