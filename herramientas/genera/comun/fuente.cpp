// The game's pixel font, drawn from character maps.
//
// Each size is a list of strips: several glyphs side by side, fields separated by '|', one
// string per pixel row; '#' is ink, anything else is empty. A strip starts at a given row of
// the glyph box, rows it does not give are empty. Glyph boxes:
//   normal  11 rows: 0-1 capital accents, 2-8 capitals (7), 4-8 small letters (5),
//           9-10 descenders; small letters' accents sit in rows 1-2.
//   pequena  7 rows: 0 accents, 1-5 capitals (5), 2-5 small letters (4), 6 descenders.
#include "herramientas/genera/comun/fuente.hpp"

#include <map>

#include "herramientas/genera/comun/recurso.hpp"

namespace genera {

namespace {

// A strip is only source data: carga_tira splits it into glyphs and copies the cells, so these
// views into string literals are read just while a font is being built.
struct tira {
  std::string_view letras;  // UTF-8, one per field
  // Accented capitals start at row 0 and plain capitals of the normal size at row 2, so seven
  // strings from row 2 fill rows 2 to 8.
  int fila;                 // the glyph row of the first string
  // Each string must have as many fields as `letras` has characters, and a glyph's fields must be
  // equally wide in each row, or loading throws.
  std::vector<std::string_view> filas;
};

// clang-format off
const std::vector<tira> TIRAS_NORMAL{
  {"ABCDEFGHI", 2, {
    ".###.|####.|.###.|####.|#####|#####|.###.|#...#|###",
    "#...#|#...#|#...#|#...#|#....|#....|#...#|#...#|.#.",
    "#...#|#...#|#....|#...#|#....|#....|#....|#...#|.#.",
    "#####|####.|#....|#...#|####.|####.|#.###|#####|.#.",
    "#...#|#...#|#....|#...#|#....|#....|#...#|#...#|.#.",
    "#...#|#...#|#...#|#...#|#....|#....|#...#|#...#|.#.",
    "#...#|####.|.###.|####.|#####|#....|.####|#...#|###"}},
  {"JKLMNOPQR", 2, {
    "....#|#...#|#....|#...#|#...#|.###.|####.|.###.|####.",
    "....#|#..#.|#....|##.##|##..#|#...#|#...#|#...#|#...#",
    "....#|#.#..|#....|#.#.#|#.#.#|#...#|#...#|#...#|#...#",
    "....#|##...|#....|#.#.#|#..##|#...#|####.|#...#|####.",
    "#...#|#.#..|#....|#...#|#...#|#...#|#....|#.#.#|#.#..",
    "#...#|#..#.|#....|#...#|#...#|#...#|#....|#..#.|#..#.",
    ".###.|#...#|#####|#...#|#...#|.###.|#....|.##.#|#...#"}},
  {"STUVWXYZ", 2, {
    ".###.|#####|#...#|#...#|#...#|#...#|#...#|#####",
    "#...#|..#..|#...#|#...#|#...#|#...#|#...#|....#",
    "#....|..#..|#...#|#...#|#...#|.#.#.|.#.#.|...#.",
    ".###.|..#..|#...#|#...#|#.#.#|..#..|..#..|..#..",
    "....#|..#..|#...#|.#.#.|#.#.#|.#.#.|..#..|.#...",
    "#...#|..#..|#...#|.#.#.|##.##|#...#|..#..|#....",
    ".###.|..#..|.###.|..#..|#...#|#...#|..#..|#####"}},
  {"ÁÉÍÓÚÜÑ", 0, {
    "..##.|..##.|.##|..##.|..##.|.#.#.|.###.",
    ".....|.....|...|.....|.....|.....|.....",
    ".###.|#####|###|.###.|#...#|#...#|#...#",
    "#...#|#....|.#.|#...#|#...#|#...#|##..#",
    "#...#|#....|.#.|#...#|#...#|#...#|#.#.#",
    "#####|####.|.#.|#...#|#...#|#...#|#..##",
    "#...#|#....|.#.|#...#|#...#|#...#|#...#",
    "#...#|#....|.#.|#...#|#...#|#...#|#...#",
    "#...#|#####|###|.###.|.###.|.###.|#...#"}},
  {"0123456789", 2, {
    ".###.|.#.|.###.|.###.|...#.|#####|..##.|#####|.###.|.###.",
    "#...#|##.|#...#|#...#|..##.|#....|.#...|....#|#...#|#...#",
    "#..##|.#.|....#|....#|.#.#.|####.|#....|...#.|#...#|#...#",
    "#.#.#|.#.|...#.|..##.|#..#.|....#|####.|..#..|.###.|.####",
    "##..#|.#.|..#..|....#|#####|....#|#...#|..#..|#...#|....#",
    "#...#|.#.|.#...|#...#|...#.|#...#|#...#|..#..|#...#|...#.",
    ".###.|###|#####|.###.|...#.|.###.|.###.|..#..|.###.|.##.."}},
  {"abcdefghijklm", 2, {
    "....|#...|....|...#|....|.##|....|#...|#|..#|#...|#.|.....",
    "....|#...|....|...#|....|#..|....|#...|.|...|#...|#.|.....",
    ".##.|###.|.###|.###|.##.|###|.###|###.|#|..#|#..#|#.|##.#.",
    "...#|#..#|#...|#..#|#..#|#..|#..#|#..#|#|..#|#.#.|#.|#.#.#",
    ".###|#..#|#...|#..#|####|#..|#..#|#..#|#|..#|##..|#.|#.#.#",
    "#..#|#..#|#...|#..#|#...|#..|#..#|#..#|#|..#|#.#.|#.|#.#.#",
    ".###|###.|.###|.###|.###|#..|.###|#..#|#|..#|#..#|.#|#.#.#",
    "....|....|....|....|....|...|...#|....|.|..#|....|..|.....",
    "....|....|....|....|....|...|###.|....|.|##.|....|..|....."}},
  {"nopqrstuvwxyz", 4, {
    "###.|.##.|###.|.###|#.##|.###|###|#..#|#...#|#...#|#...#|#..#|####",
    "#..#|#..#|#..#|#..#|##..|#...|.#.|#..#|#...#|#...#|.#.#.|#..#|...#",
    "#..#|#..#|#..#|#..#|#...|.##.|.#.|#..#|.#.#.|#.#.#|..#..|#..#|.##.",
    "#..#|#..#|#..#|#..#|#...|...#|.#.|#..#|.#.#.|#.#.#|.#.#.|#..#|#...",
    "#..#|.##.|###.|.###|#...|###.|..#|.###|..#..|.#.#.|#...#|.###|####",
    "....|....|#...|...#|....|....|...|....|.....|.....|.....|...#|....",
    "....|....|#...|...#|....|....|...|....|.....|.....|.....|.##.|...."}},
  // The t rises two rows above the small letters.
  {"t", 2, {".#.", ".#."}},
  {"áéíóúüñ", 1, {
    "..#.|..#.|.#|..#.|..#.|....|.#.#",
    ".#..|.#..|#.|.#..|.#..|#..#|#.#.",
    "....|....|..|....|....|....|....",
    ".##.|.##.|#.|.##.|#..#|#..#|###.",
    "...#|#..#|#.|#..#|#..#|#..#|#..#",
    ".###|####|#.|#..#|#..#|#..#|#..#",
    "#..#|#...|#.|#..#|#..#|#..#|#..#",
    ".###|.###|#.|.##.|.###|.###|#..#"}},
  {".,;:!?¿¡'\"", 2, {
    ".|..|..|.|#|.##.|....|.|#|#.#",
    ".|..|..|.|#|#..#|....|.|#|#.#",
    ".|..|.#|#|#|...#|..#.|#|.|...",
    ".|..|..|.|#|..#.|....|.|.|...",
    ".|..|..|.|#|.#..|..#.|#|.|...",
    ".|..|..|.|.|....|.#..|#|.|...",
    "#|.#|.#|#|#|.#..|#...|#|.|...",
    ".|#.|#.|.|.|....|#..#|#|.|...",
    ".|..|..|.|.|....|.##.|#|.|..."}},
  {"-()/%+=*#@&", 2, {
    "...|.#|#.|...#|##..#|.....|....|.....|.#.#.|.###.|.##..",
    "...|#.|.#|..#.|##..#|.....|....|..#..|.#.#.|#...#|#..#.",
    "...|#.|.#|..#.|...#.|..#..|####|#.#.#|#####|#.###|#.#..",
    "###|#.|.#|.#..|..#..|..#..|....|.###.|.#.#.|#.#.#|.#...",
    "...|#.|.#|.#..|.#...|#####|####|#.#.#|#####|#.###|#.#.#",
    "...|#.|.#|#...|#..##|..#..|....|..#..|.#.#.|#....|#..#.",
    "...|.#|#.|#...|#..##|..#..|....|.....|.#.#.|.###.|.##.#"}},
  {"<>_[]", 2, {
    "....|....|....|##|##",
    "...#|#...|....|#.|.#",
    "..#.|.#..|....|#.|.#",
    ".#..|..#.|....|#.|.#",
    "..#.|.#..|....|#.|.#",
    "...#|#...|....|#.|.#",
    "....|....|####|##|##"}},
  {"«»—", 5, {
    ".#.#|#.#.|######",
    "#.#.|.#.#|......",
    ".#.#|#.#.|......"}},
  // Stands for any character the font does not have.
  {"\uFFFD", 2, {"####", "#..#", "#..#", "#..#", "#..#", "#..#", "####"}},
};

// The same layout in a box of 7 rows. A strip's start row plus its number of strings may not pass
// 7: the small letters start at 1 and give six strings, which ends exactly at the descender row.
const std::vector<tira> TIRAS_PEQUENA{
  {"ABCDEFGHIJKLM", 1, {
    ".#.|##.|.##|##.|###|###|.##|#.#|###|..#|#.#|#..|#...#",
    "#.#|#.#|#..|#.#|#..|#..|#..|#.#|.#.|..#|#.#|#..|##.##",
    "###|##.|#..|#.#|##.|##.|#.#|###|.#.|..#|##.|#..|#.#.#",
    "#.#|#.#|#..|#.#|#..|#..|#.#|#.#|.#.|#.#|#.#|#..|#...#",
    "#.#|##.|.##|##.|###|#..|.##|#.#|###|.#.|#.#|###|#...#"}},
  {"NOPQRSTUVWXYZ", 1, {
    "#..#|.##.|##.|.##.|##.|.##|###|#.#|#.#|#...#|#.#|#.#|###",
    "##.#|#..#|#.#|#..#|#.#|#..|.#.|#.#|#.#|#...#|#.#|#.#|..#",
    "#.##|#..#|##.|#..#|##.|.#.|.#.|#.#|#.#|#.#.#|.#.|.#.|.#.",
    "#..#|#..#|#..|#.#.|#.#|..#|.#.|#.#|#.#|##.##|#.#|.#.|#..",
    "#..#|.##.|#..|.#.#|#.#|##.|.#.|###|.#.|#...#|#.#|.#.|###"}},
  {"ÁÉÍÓÚÜÑ", 0, {
    ".#.|.#.|.#.|.#..|.#.|#.#|####",
    ".#.|###|###|.##.|#.#|...|#..#",
    "#.#|#..|.#.|#..#|#.#|#.#|##.#",
    "###|##.|.#.|#..#|#.#|#.#|#.##",
    "#.#|#..|.#.|#..#|#.#|#.#|#..#",
    "#.#|###|###|.##.|###|###|#..#"}},
  {"0123456789", 1, {
    "###|.#.|##.|##.|#.#|###|.##|###|###|###",
    "#.#|##.|..#|..#|#.#|#..|#..|..#|#.#|#.#",
    "#.#|.#.|.#.|.#.|###|##.|###|.#.|###|###",
    "#.#|.#.|#..|..#|..#|..#|#.#|.#.|#.#|..#",
    "###|###|###|##.|..#|##.|###|.#.|###|##."}},
  {"abcdefghijklm", 1, {
    "...|#..|...|..#|...|.##|...|#..|#|.#|#..|#|.....",
    ".##|##.|.##|.##|.#.|#..|.##|##.|.|..|#.#|#|####.",
    "#.#|#.#|#..|#.#|###|##.|#.#|#.#|#|.#|##.|#|#.#.#",
    "#.#|#.#|#..|#.#|#..|#..|.##|#.#|#|.#|#.#|#|#.#.#",
    ".##|##.|.##|.##|.##|#..|..#|#.#|#|.#|#.#|#|#.#.#",
    "...|...|...|...|...|...|##.|...|.|#.|...|.|....."}},
  {"nopqrstuvwxyz", 1, {
    "...|...|...|...|...|...|.#.|...|...|.....|...|...|...",
    "##.|.#.|##.|.##|#.#|.##|###|#.#|#.#|#...#|#.#|#.#|###",
    "#.#|#.#|#.#|#.#|##.|#..|.#.|#.#|#.#|#.#.#|.#.|#.#|..#",
    "#.#|#.#|#.#|#.#|#..|..#|.#.|#.#|#.#|#.#.#|.#.|.##|#..",
    "#.#|.#.|##.|.##|#..|##.|..#|.##|.#.|.#.#.|#.#|..#|###",
    "...|...|#..|..#|...|...|...|...|...|.....|...|##.|..."}},
  // The í's accent is a slanted stroke above a short stem, so that it does not read as the
  // i's dot.
  {"áéíóúüñ", 0, {
    ".#.|.#.|.#|.#.|.#.|#.#|###",
    "...|...|#.|...|...|...|...",
    ".##|.#.|..|.#.|#.#|#.#|##.",
    "#.#|###|#.|#.#|#.#|#.#|#.#",
    "#.#|#..|#.|#.#|#.#|#.#|#.#",
    ".##|.##|#.|.#.|.##|.##|#.#"}},
  {".,;:!?¿¡'\"", 1, {
    ".|..|..|.|#|##.|...|.|#|#.#",
    ".|..|..|.|#|..#|.#.|#|#|#.#",
    ".|..|.#|#|#|.#.|...|.|.|...",
    ".|..|..|.|.|...|.#.|#|.|...",
    "#|.#|.#|#|#|.#.|#..|#|.|...",
    ".|#.|#.|.|.|...|.##|#|.|..."}},
  {"-()/%+=*#@&", 1, {
    "...|.#|#.|..#|#.#|...|...|#.#|.#.#.|.##.|.#..",
    "...|#.|.#|..#|..#|.#.|###|.#.|#####|#.##|#.#.",
    "###|#.|.#|.#.|.#.|###|...|#.#|.#.#.|#.##|.#..",
    "...|#.|.#|#..|#..|.#.|###|...|#####|#...|#.##",
    "...|.#|#.|#..|#.#|...|...|...|.#.#.|.##.|.##."}},
  {"<>_[]", 1, {
    "...|...|...|##|##",
    "..#|#..|...|#.|.#",
    ".#.|.#.|...|#.|.#",
    "..#|#..|...|#.|.#",
    "...|...|###|##|##"}},
  {"«»—", 2, {
    ".#.#|#.#.|.....",
    "#.#.|.#.#|#####",
    ".#.#|#.#.|....."}},
  {"\uFFFD", 1, {"###", "#.#", "#.#", "#.#", "###"}},
};
// clang-format on

struct glifo {
  // Fixed by the first strip that mentions the glyph. Drawing indexes the rows up to this width
  // without checking, so each row must be exactly this long.
  int ancho = 0;
  // Holds `alto` rows from the moment the glyph is created, so drawing can walk the box without
  // asking which rows the tables gave.
  std::vector<std::string> filas;  // the whole glyph box, top to bottom
};

// One size of the font, ready to use. Widths belong to each glyph, so text is proportional; the
// other measures are shared by the whole size.
struct letra {
  int alto;          // rows of the glyph box
  int espacio;       // width of a blank
  int separacion;    // empty columns between two glyphs
  int interlineado;  // empty rows between two lines
  // Keyed by code point. It must contain DESCONOCIDO, because glifo_de falls back to it with at(),
  // which throws if it is absent. The blank has no entry and takes its width from `espacio`.
  std::map<char32_t, glifo> glifos;
};

// Serves both for bytes that do not decode and for characters without a glyph, so both appear as
// the same hollow box.
constexpr char32_t DESCONOCIDO = U'\uFFFD';

// Next code point of UTF-8 text; a malformed byte gives DESCONOCIDO and is skipped alone.
char32_t siguiente(std::string_view texto, std::size_t& i) {
  // Plain char may be signed; without the cast a byte from 0x80 up could turn negative and pass
  // for ASCII in the comparison below.
  const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(texto[k]); };
  const unsigned char b = byte(i);
  if (b < 0x80) {
    ++i;
    return b;
  }
  // The high bits of the first byte tell how many bytes follow: 110 means one, 1110 two, 11110
  // three. Anything else, such as a stray continuation byte, gives -1.
  const int resto = (b >> 5) == 0x6 ? 1 : (b >> 4) == 0xE ? 2 : (b >> 3) == 0x1E ? 3 : -1;
  // The last byte of the sequence sits at i + resto and must be inside the text, otherwise the
  // loop below would read past the end. The negative case is tested first, so it never reaches the
  // unsigned cast.
  if (resto < 0 || i + static_cast<std::size_t>(resto) >= texto.size()) {
    ++i;
    return DESCONOCIDO;
  }
  // Keeps the payload bits of the first byte: five, four or three for one, two or three bytes to
  // follow. For "ñ" (C3 B1) this leaves 3, and the loop makes 3 << 6 | 0x31 = 0xF1.
  char32_t c = b & (0x3F >> resto);
  for (int k = 1; k <= resto; ++k) {
    // Continuation bytes look like 10xxxxxx. On a mismatch only the first byte is consumed, so in
    // C3 followed by 'A' the 'A' is still decoded as itself.
    if ((byte(i + static_cast<std::size_t>(k)) & 0xC0) != 0x80) {
      ++i;
      return DESCONOCIDO;
    }
    c = (c << 6) | (byte(i + static_cast<std::size_t>(k)) & 0x3F);
  }
  // `i` moves past the sequence only once all its bytes have been accepted; the failure exits
  // above rely on it still pointing at the first byte.
  i += static_cast<std::size_t>(resto) + 1;
  return c;
}

// Splits a row at its bars: n bars give n + 1 fields, empty ones included, so a missing glyph
// shows up as a wrong count or width. The pieces are views into `fila`.
std::vector<std::string_view> campos(std::string_view fila) {
  std::vector<std::string_view> partes;
  std::size_t desde = 0;
  for (std::size_t barra; (barra = fila.find('|', desde)) != std::string_view::npos; desde = barra + 1)
    partes.push_back(fila.substr(desde, barra - desde));
  // The last field has no bar after it, so the loop leaves it out.
  partes.push_back(fila.substr(desde));
  return partes;
}

// A strip that does not line up is a mistake in the tables above, caught on first use.
void carga_tira(letra& l, const tira& t) {
  // Decoded first because the fields are counted against characters, not bytes: "ÁÉ" is two fields
  // but four bytes.
  const std::u32string letras = decodifica_utf8(t.letras);
  // Guards the row index used when the cells are stored below, which is not checked there.
  if (t.fila < 0 || t.fila + static_cast<int>(t.filas.size()) > l.alto)
    throw fallo("La fuente tiene una tira fuera de la caja: " + std::string(t.letras));
  for (std::size_t j = 0; j < t.filas.size(); ++j) {
    const std::vector<std::string_view> partes = campos(t.filas[j]);
    if (partes.size() != letras.size())
      throw fallo("La fuente tiene una fila descuadrada en: " + std::string(t.letras));
    for (std::size_t k = 0; k < letras.size(); ++k) {
      // Creates an empty glyph the first time a character appears. A later strip finds the
      // existing one and replaces just the rows it gives: that is how the normal "t", loaded from
      // row 4, gains its rows 2 and 3.
      glifo& g = l.glifos[letras[k]];
      if (g.filas.empty()) {
        g.ancho = static_cast<int>(partes[k].size());
        // The whole box starts blank, so rows that no strip gives stay empty but still have the
        // right width.
        g.filas.assign(static_cast<std::size_t>(l.alto), std::string(partes[k].size(), '.'));
      }
      if (static_cast<int>(partes[k].size()) != g.ancho)
        throw fallo("La fuente tiene un glifo de ancho irregular en: " + std::string(t.letras));
      g.filas[static_cast<std::size_t>(t.fila) + j] = std::string(partes[k]);
    }
  }
}

// Strips are applied in list order, and where two give the same row of a glyph the later one wins.
// Both sizes get one column of separation, the fixed 1 here.
letra construye(int alto, int espacio, int interlineado, const std::vector<tira>& tiras) {
  letra l{alto, espacio, 1, interlineado, {}};
  for (const tira& t : tiras) carga_tira(l, t);
  return l;
}

// Both fonts are built on the first call, whichever is asked for, so a mistake in either table
// surfaces at once. They are then shared and never change. The tables are globals of this file and
// must already be initialised when that call happens.
const letra& letra_de(tipo_letra tipo) {
  static const letra NORMAL = construye(11, 3, 1, TIRAS_NORMAL);
  static const letra PEQUENA = construye(7, 2, 1, TIRAS_PEQUENA);
  return tipo == tipo_letra::pequena ? PEQUENA : NORMAL;
}

// Null means a blank and nothing else; a character the font lacks gives the DESCONOCIDO glyph.
// Control characters such as a tab or "\n" therefore draw a box.
const glifo* glifo_de(const letra& l, char32_t c) {
  if (c == U' ') return nullptr;
  const auto g = l.glifos.find(c);
  return g != l.glifos.end() ? &g->second : &l.glifos.at(DESCONOCIDO);
}

// Width of the character alone; callers add the separation.
int ancho_de(const letra& l, char32_t c) {
  const glifo* g = glifo_de(l, c);
  return g ? g->ancho : l.espacio;
}

// Separations go between characters, not after the last: "AI" in the normal size is 5 + 1 + 3 = 9.
// Blanks count as characters, so "A I" is 5 + 3 + 3 plus two separations, 13.
int ancho_puntos(const letra& l, std::u32string_view puntos) {
  int ancho = 0;
  for (char32_t c : puntos) ancho += ancho_de(l, c);
  // Empty text is handled apart because size() - 1 is unsigned and would wrap around.
  return puntos.empty() ? 0 : ancho + l.separacion * static_cast<int>(puntos.size() - 1);
}

// Turns code points back into bytes after line breaking, which works on characters so that a cut
// never splits one. Bytes that failed to decode come back as an encoded U+FFFD, not as they were.
std::string utf8(std::u32string_view puntos) {
  std::string s;
  for (const char32_t c : puntos) {
    if (c < 0x80) {
      s += static_cast<char>(c);
    } else if (c < 0x800) {
      // Two bytes carry 5 + 6 bits: 0xF1 ("ñ") gives 0xC0 | 3 = C3 and 0x80 | 0x31 = B1.
      s += static_cast<char>(0xC0 | (c >> 6));
      s += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
      s += static_cast<char>(0xE0 | (c >> 12));
      s += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      s += static_cast<char>(0x80 | (c & 0x3F));
    } else {
      s += static_cast<char>(0xF0 | (c >> 18));
      s += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
      s += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      s += static_cast<char>(0x80 | (c & 0x3F));
    }
  }
  return s;
}

// Breaks one paragraph (no "\n") greedily at spaces; a word wider than the limit is cut.
void parte_parrafo(const letra& l, std::u32string_view p, int maximo, std::vector<std::string>& lineas) {
  // The line still open. Except while a long word is being cut, it fits the limit or is a single
  // character.
  std::u32string linea;
  std::u32string palabra;
  // Pushes the line even when it is empty, which is what keeps a blank paragraph as a blank line.
  const auto cierra = [&] {
    lineas.push_back(utf8(linea));
    linea.clear();
  };
  const auto pon_palabra = [&] {
    // Several spaces in a row, or spaces at either end, arrive here with no word and add nothing,
    // so they collapse.
    if (palabra.empty()) return;
    std::u32string prueba = linea;
    if (!prueba.empty()) prueba += U' ';
    prueba += palabra;
    // A word on an empty line is taken whatever its width; the loop below then cuts it if needed.
    if (linea.empty() || ancho_puntos(l, prueba) <= maximo) {
      linea = std::move(prueba);
    } else {
      cierra();
      linea = palabra;
    }
    // Reached only by a line made of one long word, since joined words were measured first. A
    // single character wider than the limit is left as it is; without the size test the loop would
    // never end.
    while (linea.size() > 1 && ancho_puntos(l, linea) > maximo) {
      // At least one character is taken each time, so every cut makes progress. With a limit of 17
      // in the normal size, "ABCD" (23 wide) grows to "ABC" (17) and leaves "D".
      std::size_t cabe = 1;
      while (cabe + 1 < linea.size() && ancho_puntos(l, std::u32string_view(linea).substr(0, cabe + 1)) <= maximo)
        ++cabe;
      lineas.push_back(utf8(std::u32string_view(linea).substr(0, cabe)));
      // The remainder stays as the open line, so the next word can still join it.
      linea.erase(0, cabe);
    }
    palabra.clear();
  };
  for (char32_t c : p) {
    if (c == U' ') {
      pon_palabra();
    } else {
      palabra.push_back(c);
    }
  }
  // The last word has no space after it to trigger this, so it is placed by hand before the final
  // line is closed.
  pon_palabra();
  cierra();
}

}  // namespace

// Measures a single line: a "\n" is not a break here but counts as an unknown glyph. Split the
// text with parte_en_lineas first.
int ancho_texto(std::string_view texto, tipo_letra tipo) { return ancho_puntos(letra_de(tipo), decodifica_utf8(texto)); }

// The step from one line to the next: 11 + 1 = 12 rows in the normal size, 7 + 1 = 8 in the small
// one.
int alto_linea(tipo_letra tipo) {
  const letra& l = letra_de(tipo);
  return l.alto + l.interlineado;
}

int alto_glifo(tipo_letra tipo) { return letra_de(tipo).alto; }

// Written by hand to match the start row of the plain capitals' strips; if those move in the
// tables, this must move too.
int fila_mayusculas(tipo_letra tipo) { return tipo == tipo_letra::pequena ? 1 : 2; }

// The row just below the capitals, so subtracting fila_mayusculas gives their height: 9 - 2 = 7
// and 6 - 1 = 5. It also has to follow the tables by hand.
int fila_base(tipo_letra tipo) { return tipo == tipo_letra::pequena ? 6 : 9; }

// siguiente advances `i` by at least one byte even on malformed input, so the loop ends, and it is
// only called with `i` inside the text.
std::u32string decodifica_utf8(std::string_view texto) {
  std::u32string puntos;
  for (std::size_t i = 0; i < texto.size();) puntos += siguiente(texto, i);
  return puntos;
}

// The blank is accepted explicitly because it can be written although it has no entry in the map.
bool tiene_glifo(char32_t c, tipo_letra tipo) { return c == U' ' || letra_de(tipo).glifos.contains(c); }

// (x, y) is the top left corner of the glyph box, not the baseline, so capitals begin
// fila_mayusculas rows lower. Only ink cells are painted; the background shows through the rest.
void escribe_texto(lienzo& l, int x, int y, std::string_view texto, sf::Color color, tipo_letra tipo) {
  const letra& le = letra_de(tipo);
  for (char32_t c : decodifica_utf8(texto)) {
    if (const glifo* g = glifo_de(le, c)) {
      for (int j = 0; j < le.alto; ++j)
        for (int i = 0; i < g->ancho; ++i)
          if (g->filas[static_cast<std::size_t>(j)][static_cast<std::size_t>(i)] == '#') l.punto(x + i, y + j, color);
    }
    // Advances for blanks too, with the same widths and separation as ancho_puntos, so the result
    // of ancho_texto matches what is drawn.
    x += ancho_de(le, c) + le.separacion;
  }
}

// The outline is the text repeated one pixel away in the eight directions, so it reaches one pixel
// beyond the plain text on each side; leave that margin when placing it.
void escribe_con_borde(lienzo& l, int x, int y, std::string_view texto, sf::Color color, sf::Color borde,
                       tipo_letra tipo) {
  for (int dy = -1; dy <= 1; ++dy)
    for (int dx = -1; dx <= 1; ++dx)
      if (dx != 0 || dy != 0) escribe_texto(l, x + dx, y + dy, texto, borde, tipo);
  // Goes last, over the complete outline: glyphs are one column apart, so the outline of one falls
  // on the next, and drawing it later would cover ink.
  escribe_texto(l, x, y, texto, color, tipo);
}

// Each "\n" ends a paragraph and each paragraph gives at least one line, so empty text returns one
// empty line and "a\n" returns "a" and an empty one. Draw the lines with the same `tipo` they were
// measured with.
std::vector<std::string> parte_en_lineas(std::string_view texto, int ancho_maximo, tipo_letra tipo) {
  const letra& l = letra_de(tipo);
  std::vector<std::string> lineas;
  std::size_t desde = 0;
  while (true) {
    const std::size_t salto = texto.find('\n', desde);
    // When no "\n" is left, npos is passed as the length, which makes substr take everything to
    // the end.
    parte_parrafo(l, decodifica_utf8(texto.substr(desde, salto == std::string_view::npos ? salto : salto - desde)),
                  ancho_maximo, lineas);
    if (salto == std::string_view::npos) break;
    // May equal the length of the text after a final "\n"; substr accepts that position and gives
    // an empty paragraph.
    desde = salto + 1;
  }
  return lineas;
}

}  // namespace genera
