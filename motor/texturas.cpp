/*
 * Loads the game's pictures from one table of rows, each giving its files, its destination and its
 * layout. Two visitors walk the table: one sends each row to its loader and fills the textures,
 * the other lists the files and the sizes they must have without opening them. Some sheets are
 * stored as packed crops, turned on their side or as small pieces, and are rebuilt in memory
 * before upload. cargo starts those rebuilds on worker threads behind a global pointer that is set
 * while its loop runs; each such row then collects its sheet and uploads it. A check that fails
 * throws and ends the load.
 */
#include "motor/texturas.hpp"

#include <algorithm>
#include <concepts>
#include <cstring>
#include <map>
#include <memory>
#include <stdexcept>

#include "motor/colision.hpp"
#include "motor/en_paralelo.hpp"
#include "motor/recursos.hpp"

namespace texturas {

namespace hojas {

namespace {

// Copies a rectangle of the source to (x, y), replacing pixels; whatever falls outside
// either picture is left out.
void pega(sf::Image& destino, int x, int y, const sf::Image& fuente, sf::IntRect r) {
  // What lies left of or above either picture goes first, from both sides alike.
  const int corte_x = std::max({0, -r.left, -x}), corte_y = std::max({0, -r.top, -y});
  // The source corner and the target move by the same cut, so each pixel that remains still lands
  // where it would have without clipping. With left 0, x -3 and width 10 the cut is 3: left
  // becomes 3, x becomes 0 and 7 columns remain.
  r.left += corte_x;
  x += corte_x;
  r.width -= corte_x;
  r.top += corte_y;
  y += corte_y;
  r.height -= corte_y;
  const sf::Vector2u tf = fuente.getSize(), td = destino.getSize();
  // Left and x are no longer negative here, so only the right edges are left to clip: the width
  // becomes the least of what was asked, what the source has after left and what the target has
  // after x. A rectangle wholly outside gives zero or less.
  r.width = std::min({r.width, int(tf.x) - r.left, int(td.x) - x});
  r.height = std::min({r.height, int(tf.y) - r.top, int(td.y) - y});
  // Must come before the copy: sf::Image::copy takes a rectangle with no width or height as the
  // whole source, and a negative position would turn into a huge unsigned one.
  if (r.width <= 0 || r.height <= 0) return;
  // The last argument turns alpha blending off, so transparent pixels of the source also overwrite
  // what the target held. Detail frames pasted over a background rely on it.
  destino.copy(fuente, unsigned(x), unsigned(y), r, false);
}

// Built in place: a picture has no move, and every copy of a sheet is a pass over its pixels.
std::optional<sf::Image> transparente(sf::Vector2u tam) {
  std::optional<sf::Image> lienzo(std::in_place);
  // Crops and bands seldom cover the whole sheet. What they leave untouched keeps this fill, so
  // the margins of each frame stay see-through.
  lienzo->create(tam.x, tam.y, sf::Color::Transparent);
  return lienzo;
}

// The grid is counted in frames, x columns by y rows. A grid of 9 by 1 with frames of 72 by 64
// makes a sheet of 648 by 64.
sf::Vector2u tam_hoja(sf::Vector2u rejilla, sf::Vector2u cuadro) {
  return {rejilla.x * cuadro.x, rejilla.y * cuadro.y};
}

}  // namespace

// A strip is one row of whole frames. The frame is tested for zero before the remainder is taken,
// which would otherwise divide by zero, and an empty width is refused because 0 % n is 0 and would
// pass. For frames of 25 by 54, a picture of 75 by 54 is a strip of three; 80 by 54 leaves 5
// columns over and is not.
bool es_tira(sf::Vector2u tam, sf::Vector2u cuadro) {
  return cuadro.x != 0 && cuadro.y != 0 && tam.x != 0 && tam.x % cuadro.x == 0 && tam.y == cuadro.y;
}

// Size of the stored picture, in which the crops touch each other without the margins of their
// frames. Nine crops of 50 by 52 in one row measure 450 by 52.
sf::Vector2u tam_recortada(sf::Vector2u rejilla, const sf::IntRect& recorte) {
  return {rejilla.x * unsigned(recorte.width), rejilla.y * unsigned(recorte.height)};
}

// Gives each crop its margins back: crop (j, i) is read at its packed place and written at the
// corner of its cell plus the offset of the crop. With frames of 72 by 64 and the crop {3, 12, 50,
// 52}, frame 2 is read at x 100 and written at x 147, y 12. Returns nothing when the source does
// not measure exactly what the grid and the crop ask for.
std::optional<sf::Image> recortada(const sf::Image& fuente, sf::Vector2u rejilla, sf::Vector2u cuadro,
                                   const sf::IntRect& recorte) {
  if (fuente.getSize() != tam_recortada(rejilla, recorte)) return std::nullopt;
  std::optional<sf::Image> hoja = transparente(tam_hoja(rejilla, cuadro));
  // Frames go row by row in the source and in the sheet alike, so frame numbers keep their meaning
  // after the rebuild.
  for (unsigned i = 0; i < rejilla.y; ++i)
    for (unsigned j = 0; j < rejilla.x; ++j)
      pega(*hoja, int(j * cuadro.x) + recorte.left, int(i * cuadro.y) + recorte.top, fuente,
           {int(j) * recorte.width, int(i) * recorte.height, recorte.width, recorte.height});
  return hoja;
}

// The crops lie on their side one after another, so their heights add up to the width of the strip
// and their width becomes its height. Twelve crops of 320 by 172, from a grid of 6 by 2, are
// stored as 2064 by 320.
sf::Vector2u tam_transpuesta(sf::Vector2u rejilla, const sf::IntRect& recorte) {
  return {unsigned(recorte.height) * rejilla.x * rejilla.y, unsigned(recorte.width)};
}

// Turns each crop upright while placing it in its cell, by swapping rows and columns pixel by
// pixel. In a grid of 2 by 5 with frames of 49 by 54 and the crop {7, 0, 37, 54}, pixel (10, 5) of
// frame 3 is read from row 10, column 3 * 54 + 5 = 167, and written at (66, 59). A source of
// another size gives nothing.
std::optional<sf::Image> transpuesta(const sf::Image& fuente, sf::Vector2u rejilla, sf::Vector2u cuadro,
                                     const sf::IntRect& recorte) {
  if (fuente.getSize() != tam_transpuesta(rejilla, recorte)) return std::nullopt;
  const sf::Vector2u tam = tam_hoja(rejilla, cuadro);
  // Four bytes for each pixel, all zero, which is fully transparent: whatever the crops do not
  // reach stays see-through. The product starts from a size_t so that it is worked out in that
  // type.
  std::vector<sf::Uint8> px(std::size_t(4) * tam.x * tam.y, 0);
  // Borrowed from fuente, which stays unchanged through the loop; nothing here frees it.
  const sf::Uint8* origen = fuente.getPixelsPtr();
  const std::size_t ancho_fuente = fuente.getSize().x;
  const unsigned cw = unsigned(recorte.width), ch = unsigned(recorte.height);
  // k counts frames along the strip. The remainder by the number of columns gives the column in
  // the sheet and the quotient gives the row, so with 2 columns frame 3 goes to column 1, row 1.
  for (unsigned k = 0; k < rejilla.x * rejilla.y; ++k) {
    // The cell corner is unsigned and the offset of the crop is signed. Converting to long before
    // adding lets a negative offset give a negative position, which the test in the loop can
    // reject, instead of wrapping round.
    const long x0 = long((k % rejilla.x) * cuadro.x) + recorte.left;
    const long y0 = long((k / rejilla.x) * cuadro.y) + recorte.top;
    // Row x of the strip's band k is column x of the frame's crop.
    for (unsigned x = 0; x < cw; ++x)
      for (unsigned y = 0; y < ch; ++y) {
        const long cx = x0 + x, cy = y0 + y;
        // Drops the pixels of a crop that reaches past the sheet. Without it the copy would write
        // outside px, since no other check bounds the crop.
        if (cx < 0 || cy < 0 || cx >= long(tam.x) || cy >= long(tam.y)) continue;
        // Moves one whole RGBA pixel. The target index runs by rows of the sheet; the source index
        // swaps the axes, with x choosing the row and k * ch + y the column.
        std::memcpy(&px[4 * (std::size_t(cy) * tam.x + std::size_t(cx))],
                    &origen[4 * (x * ancho_fuente + std::size_t(k) * ch + y)], 4);
      }
  }
  std::optional<sf::Image> hoja(std::in_place);
  // create copies the buffer into the picture, so px can go away when the function returns.
  hoja->create(tam.x, tam.y, px.data());
  return hoja;
}

// Paints the bands in the order of the list over a transparent canvas; a later band replaces what
// an earlier one left in the same place, so backgrounds must come before their details. The source
// must measure exactly tam_fuente, because the bands address it by fixed positions.
std::optional<sf::Image> compuesta(const sf::Image& fuente, sf::Vector2u tam_fuente, sf::Vector2u lienzo,
                                   std::span<const banda_textura> bandas) {
  if (fuente.getSize() != tam_fuente) return std::nullopt;
  std::optional<sf::Image> hoja = transparente(lienzo);
  for (const banda_textura& b : bandas) {
    // A negative source step means that the pieces lie side by side, so each copy reads one band
    // width further on. Zero reads the same piece every time, which repeats a background.
    const int paso = b.paso_origen < 0 ? b.origen.width : b.paso_origen;
    for (unsigned i = 0; i < b.copias; ++i) {
      sf::IntRect r = b.origen;
      // With a band 106 wide that starts at source x 320 and target x 354 with a target step of
      // 320, copy 2 is read at x 532 and pasted at x 994.
      r.left += int(i) * paso;
      pega(*hoja, int(b.destino_x + i * b.paso_destino), int(b.destino_y), fuente, r);
    }
  }
  return hoja;
}

// Replaces the bottom of the first picture with rows 74 to 124 of the second. The 51 rows land
// from row 149 and end exactly at row 199, the last one. cuadro comes by value, so the paste does
// not touch the caller's picture.
std::optional<sf::Image> resplandor(sf::Image cuadro, const sf::Image& pie) {
  const sf::Vector2u tam(320, 200);
  if (cuadro.getSize() != tam || pie.getSize() != tam) return std::nullopt;
  pega(cuadro, 0, 149, pie, {0, 74, 320, 51});
  return cuadro;
}

}  // namespace hojas

namespace catalogo {

namespace {

// Being noreturn, it lets callers test and then use the value on the next line: after a failed
// check nothing below it runs.
[[noreturn]] void falla(const std::string& mensaje) { throw std::runtime_error(mensaje); }

// The suffix goes between the key and the extension: "gato" with "_frente" gives
// "gato_frente.png".
std::string png(const char* clave, const char* sufijo = "") { return std::string(clave) + sufijo + ".png"; }

void pon_cuadro(struct_textura& t, sf::Vector2u cuadro) {
  t.ancho_cuadro = float(cuadro.x);
  t.alto_cuadro = float(cuadro.y);
}

// The rebuilt sheets: decoded, rebuilt in memory and uploaded once. Rebuilding is CPU work
// alone, so cargo has every sheet made on worker threads while the rows before it go up.
// Held through a pointer, and made in place there: a picture has no move.
using hoja_hecha = std::unique_ptr<const std::optional<sf::Image>>;

// The sheet of a rebuilt row; nothing when its picture is missing or does not measure what
// the layout needs.
template <class Rehace>
hoja_hecha rehecha(const char* clave, Rehace&& rehace) {
  // A failure is not thrown here but carried as an empty optional inside a pointer that is not
  // null. It may happen on a worker thread, and sube_hoja reports it later, when the row's turn
  // comes.
  const auto fuente = recursos::imagen(png(clave));
  // The optional is built straight into the new object from the value that rehace returns, so the
  // finished sheet is not copied on its way to the heap.
  return hoja_hecha(new std::optional<sf::Image>(fuente ? rehace(*fuente) : std::nullopt));
}
// Composed sheets, with or without a frame of their own.
template <class Fila>
concept de_bandas = std::same_as<Fila, detalles> || std::same_as<Fila, compuesta>;
// The lambda only borrows the row, which is enough because rehecha runs it before returning. The
// source size is checked inside hojas::compuesta.
template <de_bandas Fila>
hoja_hecha hoja_de(const Fila& c) {
  return rehecha(c.clave,
                 [&](const sf::Image& f) { return hojas::compuesta(f, c.tam_fuente, c.lienzo, c.bandas); });
}
// Only the start of the message; sube_hoja adds the file name. The row is taken just to choose the
// overload.
template <de_bandas Fila>
const char* error_de(const Fila&) {
  return "No se pudo cargar la textura de detalles: ";
}

// Sheets of cells cropped out of a grid of frames.
using de_rejilla =
    std::optional<sf::Image> (*)(const sf::Image&, sf::Vector2u, sf::Vector2u, const sf::IntRect&);
// Both rebuilds share one signature, so the row's layout is handed over in a single place and the
// function pointer decides whether the crops are packed upright or on their side.
template <class Fila>
hoja_hecha en_rejilla(const Fila& r, de_rejilla rehace) {
  return rehecha(r.clave, [&](const sf::Image& f) { return rehace(f, r.rejilla, r.cuadro, r.recorte); });
}
// These overloads do more than call the rebuild: having a hoja_de is what marks a kind of row as
// rebuilt, so they have to be declared before the concept that looks for them.
hoja_hecha hoja_de(const recortada& r) { return en_rejilla(r, hojas::recortada); }
hoja_hecha hoja_de(const transpuesta& t) { return en_rejilla(t, hojas::transpuesta); }
const char* error_de(const recortada&) { return "No se pudo cargar la hoja recortada: "; }
const char* error_de(const transpuesta&) { return "No se pudo cargar la hoja transpuesta: "; }

// Holds for detalles, compuesta, recortada and transpuesta. It decides both which rows are started
// ahead and which ones sube_hoja accepts, so the two cannot drift apart.
template <class Fila>
concept rehace_hoja = requires(const Fila& f) { hoja_de(f); };

// The sheets being made ahead, by file name, while cargo runs; null outside it.
en_paralelo<hoja_hecha>* HOJAS_DE_ANTEMANO = nullptr;

// Every rebuilt row's sheet started on worker threads for as long as it lives.
class hojas_de_antemano {
 public:
  // Keeps pointers to the rows, not copies, so the span's rows must outlive this object. The
  // static table of filas() does.
  explicit hojas_de_antemano(std::span<const fila> filas) {
    // Workers get only a file name, and this map leads them back to the row. File names must be
    // unique among rebuilt rows: emplace keeps the first row for a name, so a second one would be
    // made with the first one's layout.
    std::map<std::string, const fila*> rehechas;
    std::vector<std::string> nombres;  // in loading order
    for (const fila& f : filas)
      std::visit([&]<class F>(const F& r) {
        // Settled at compile time for each kind of row, so kinds without a rebuild are skipped and
        // need not even have a clave.
        if constexpr (rehace_hoja<F>) {
          rehechas.emplace(png(r.clave), &f);
          nombres.push_back(png(r.clave));
        }
      }, f);
    // The map is captured by value because the jobs go on after this constructor has returned and
    // its locals are gone. The jobs only read it, so several threads can look up rows at once.
    hechas.emplace(std::move(nombres), [rehechas](const std::string& nombre) {
      // Each alternative of the variant must return the same type, which is why the null return is
      // there. It is not reached, since the map holds only rows that can be rebuilt.
      return std::visit([]<class F>(const F& r) -> hoja_hecha {
        if constexpr (rehace_hoja<F>) return hoja_de(r);
        return nullptr;
      }, *rehechas.at(nombre));
    });
    // Published last, when the object it points at is complete. From here on sube_hoja asks it for
    // sheets.
    HOJAS_DE_ANTEMANO = &*hechas;
  }
  // The body of a destructor runs before the members are destroyed, so the global stops pointing
  // at the sheets before they go. This also happens when a loader throws out of cargo.
  ~hojas_de_antemano() { HOJAS_DE_ANTEMANO = nullptr; }
  // A copy could not share the global pointer: the first of the two to be destroyed would clear it
  // for the other.
  hojas_de_antemano(const hojas_de_antemano&) = delete;
  hojas_de_antemano& operator=(const hojas_de_antemano&) = delete;

 private:
  // Optional because it can be built only once the names have been gathered in the constructor's
  // body.
  std::optional<en_paralelo<hoja_hecha>> hechas;
};

// The row's sheet into the texture, made ahead or now; the first that cannot be made or
// uploaded stops start-up.
template <rehace_hoja Fila>
void sube_hoja(sf::Texture& destino, const Fila& f) {
  // Must be spelled exactly like the names given to the workers, since it is the key under which
  // the sheet is asked for.
  const std::string archivo = png(f.clave);
  // Empty when no sheets are being made ahead, as when a row is loaded alone through carga, and
  // also when toma hands nothing over. Either way the sheet is then made here, on the calling
  // thread.
  std::optional<hoja_hecha> antes = HOJAS_DE_ANTEMANO ? HOJAS_DE_ANTEMANO->toma(archivo) : std::nullopt;
  const hoja_hecha hoja = antes ? std::move(*antes) : hoja_de(f);
  // Looks at the optional inside the pointer: empty means that the source was missing or had the
  // wrong size. This has to be tested before the double dereference of the upload.
  if (!*hoja) falla(error_de(f) + archivo);
  // The upload happens on the thread that runs the loaders, not on a worker. The sheet in memory
  // is freed when the function ends, so it does not outlast its upload.
  if (!destino.loadFromImage(**hoja)) falla("No se pudo reconstruir la textura: " + archivo);
}

// The loaders, one per kind of row.

void cargo_textura_simple(struct_textura& t, const std::string& clave, float ancho, float alto,
                          bool solo_mascara = false) {
  // With the mask alone, the frame size is read from the mask registered under t.frente instead of
  // from the texture. The function returns before the texture and frame arguments come into play.
  if (solo_mascara) {
    Collision::createBitmaskOnly(t.frente, clave + ".png");
    pon_cuadro(t, Collision::bitmasks().get(t.frente).tam());
    return;
  }
  Collision::createTextureAndBitmask(t.frente, clave + ".png");
  // A negative width makes the whole picture a single frame and the height is ignored; digitos
  // passes -1 for both. Otherwise the numbers are stored as given, so 25 by 54 cuts the picture
  // into frames of that size.
  if (ancho < 0) {
    pon_cuadro(t, t.frente.getSize());
  } else {
    t.ancho_cuadro = ancho;
    t.alto_cuadro = alto;
  }
}

// Fills the two walking strips. With dos_archivos each side has its own file; otherwise only the
// one ending in _dcha exists and the left side is made by mirroring it.
void cargo_movimiento_lateral(struct_textura& t, const std::string& clave, unsigned ancho, unsigned alto,
                              movimiento_lateral lateral) {
  const std::string dcha = clave + "_dcha.png";
  if (lateral == dos_archivos) {
    Collision::createTextureAndBitmask(t.dcha, dcha);
    Collision::createTextureAndBitmask(t.izda, clave + "_izda.png");
    return;
  }
  // Decoded here rather than loaded straight into a texture, because its size has to be checked
  // and both sides are made from the same pixels.
  const auto hoja = recursos::imagen(dcha);
  // The order matters: the picture must exist before it is measured, and it must divide into whole
  // frames before it is mirrored with that frame width. For frames of 30 by 12, a file of 120 by
  // 12 passes and one of 125 by 12 stops the load.
  if (!hoja || !hojas::es_tira(hoja->getSize(), {ancho, alto}) ||
      !Collision::createMirroredTexturesAndBitmasks(t.dcha, t.izda, *hoja, ancho))
    falla("No se pudo cargar el movimiento lateral: " + dcha);
}

// Loads a whole character: front, back, two standing side views, the walks up and down, the side
// walks and, if asked, the climb. Without con_trepar the climbing texture is left as it was.
void cargo_textura_completa(struct_textura& t, const std::string& clave, unsigned ancho, unsigned alto,
                            movimiento_lateral lateral, bool con_trepar, bool vistas_de_frente) {
  // The front picture is decoded once, also when it fills the side views.
  const std::string frente = clave + "_frente.png";
  const auto imagen_frente = recursos::imagen(frente);
  // A bare pointer into imagen_frente, which keeps the picture alive until the function ends. It
  // is null if the picture was not found.
  const sf::Image* de_frente = imagen_frente.get();
  Collision::createTextureAndBitmask(t.frente, frente, de_frente);
  Collision::createTextureAndBitmask(t.espalda, clave + "_espalda.png");
  // For sets without standing side pictures, such as gato, both side views are made from the front
  // one. Each still gets a texture and a mask of its own, so the other code need not tell the two
  // cases apart.
  if (vistas_de_frente) {
    Collision::createTextureAndBitmask(t.vista_dcha, frente, de_frente);
    Collision::createTextureAndBitmask(t.vista_izda, frente, de_frente);
  } else {
    Collision::createTextureAndBitmask(t.vista_dcha, clave + "_vista_dcha.png");
    Collision::createTextureAndBitmask(t.vista_izda, clave + "_vista_izda.png");
  }
  Collision::createTextureAndBitmask(t.arriba, clave + "_arriba.png");
  Collision::createTextureAndBitmask(t.abajo, clave + "_abajo.png");
  cargo_movimiento_lateral(t, clave, ancho, alto, lateral);
  pon_cuadro(t, {ancho, alto});
  if (!con_trepar) return;
  const std::string trepar = clave + "_trepar.png";
  // The climb is checked more strictly than the standing pictures: it must load, and then it must
  // be a strip of whole frames. The size can be read only after the load, hence two steps.
  if (!Collision::createTextureAndBitmask(t.trepar, trepar))
    falla("No se pudo cargar la textura de trepar: " + trepar);
  if (!hojas::es_tira(t.trepar.getSize(), {ancho, alto})) falla("Textura de trepar inválida: " + trepar);
}

void cargo_textura_lado(struct_textura& t, const std::string& clave, unsigned ancho, unsigned alto,
                        movimiento_lateral lateral) {
  cargo_movimiento_lateral(t, clave, ancho, alto, lateral);
  // Must follow the side walks, which fill dcha. A set that has only side strips thus gets a front
  // picture too. sf::Texture copies its pixels on assignment, so frente does not depend on dcha
  // afterwards.
  t.frente = t.dcha;
  pon_cuadro(t, {ancho, alto});
}

void cargo_cuadro_resplandor(struct_textura& t) {
  const auto cuadro = recursos::imagen("resplandor_ilustrado.png");
  // The second picture is looked for only if the first was found, and the composition runs only if
  // both were. One test of hoja therefore covers a missing file and a wrong size alike.
  const auto pie = cuadro ? recursos::imagen("pie_cuadro_redrum.png") : nullptr;
  const std::optional<sf::Image> hoja = pie ? hojas::resplandor(*cuadro, *pie) : std::nullopt;
  if (!hoja) falla("No se pudo componer el comentario de El Resplandor");
  if (!t.frente.loadFromImage(*hoja)) falla("No se pudo cargar la textura del comentario de El Resplandor");
  // The same 320 by 200 that hojas::resplandor demands of both pictures, so the texture is a
  // single frame.
  pon_cuadro(t, {320, 200});
}

// A bare texture loaded whole; 0 by 0 takes any size.
void cargo_entera(sf::Texture& textura, const std::string& archivo, sf::Vector2u tam, const char* mensaje) {
  // Loads first, because the size is known only afterwards. A picture of the wrong size counts as
  // one that failed to load and gives the same message, since frames of fixed width would be cut
  // in the wrong places.
  if (!recursos::carga(textura, archivo) || (tam != sf::Vector2u() && textura.getSize() != tam))
    falla(mensaje);
}

// Each row to its loader, with its numbers.
struct cargador {
  void operator()(const simple& s) const {
    // std::visit needs an overload here for each kind of row, so a new kind does not compile until
    // it has its loader.
    cargo_textura_simple(*s.set, s.clave, s.ancho, s.alto, s.solo_mascara);
    // Set after the load, and also when the row has no poses, so the set always ends up with what
    // its row says.
    s.set->poses = s.poses;
  }
  void operator()(const completa& c) const {
    cargo_textura_completa(*c.set, c.clave, c.cuadro.x, c.cuadro.y, c.lateral, c.trepar, c.vistas_de_frente);
  }
  void operator()(const lado& l) const {
    cargo_textura_lado(*l.set, l.clave, l.cuadro.x, l.cuadro.y, l.lateral);
  }
  void operator()(const detalles& d) const {
    sube_hoja(d.set->frente, d);
    // The frame of the rebuilt canvas, not of the stored pieces: a source of 36 by 4 becomes a
    // canvas of 100 by 54 with frames of 25 by 54.
    pon_cuadro(*d.set, d.cuadro);
  }
  // Goes to a bare texture, so no frame size is stored anywhere. Code that draws it has to cut the
  // frames itself.
  void operator()(const compuesta& c) const { sube_hoja(*c.textura, c); }
  void operator()(const recortada& r) const {
    // A row fills either a set or a bare texture. When set is given, textura is not read and may
    // be null, as it is for soldado_sentado_frente; when set is null, textura must point at
    // something.
    sube_hoja(r.set ? r.set->frente : *r.textura, r);
    // A bare texture has nowhere to keep a frame size or poses, so the row ends here.
    if (!r.set) return;
    pon_cuadro(*r.set, r.cuadro);
    r.set->poses = r.poses;
  }
  void operator()(const transpuesta& t) const { sube_hoja(*t.textura, t); }
  void operator()(const entera& e) const { cargo_entera(*e.textura, png(e.clave), e.tam, e.mensaje); }
  void operator()(const resplandor& r) const { cargo_cuadro_resplandor(*r.set); }
  void operator()(const digitos&) const {
    // The index is also the file name: entry 7 is loaded from "7.png". A negative size makes each
    // digit one frame as big as its picture.
    for (std::size_t i = 0; i < array_numeros.size(); ++i)
      cargo_textura_simple(array_numeros[i], std::to_string(i), -1.f, -1.f);
  }
};

// Frame orders of the animations that do not play their sheet straight through.
constexpr unsigned POSES_PC[] = {0, 1, 2, 1, 3, 1};
// The numbers are frames of the sheet, in the order shown; a number written twice keeps its frame
// for two entries. The highest is 8, which fits the nine frames of the grid in its row.
constexpr unsigned POSES_TV[] = {0, 1, 2, 3, 4, 4, 3, 2, 1, 0, 5, 1, 6, 7, 8, 8, 7, 6, 1, 0};
// The highest frame is 3, so the picture must be at least four frames wide: 100 pixels with frames
// of 25.
constexpr unsigned POSES_BANCO[] = {0, 2, 3, 3, 3, 2};
// Starts and ends on frame 0. The highest frame is 11, so with frames of 26 the picture must be at
// least 312 pixels wide.
constexpr unsigned POSES_CALADA[] = {0, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 0};

// The composed sheets: a background, or a whole picture, laid once or along each row, with
// small detail frames stored side by side pasted over it frame after frame.
const banda_textura BANDAS_SOLDADO_TV_ENFADADO[] = {{{0, 0, 9, 4}, 8, 14, 4, 25, -1}};
// The canvas is 272 wide with frames of 68. The picture fills frames 0 and 1; the two details land
// at x 190 and 258, which is 54 pixels into frames 2 and 3, and the rest of those two stays
// transparent.
const banda_textura BANDAS_PENSAMIENTO_SOLITARIO[] = {{{0, 0, 136, 42}, 0, 0, 1, 0, -1},
                                                      {{0, 42, 10, 3}, 190, 36, 2, 68, -1}};
// There is no background: eight pieces of 12 by 6 land 7 pixels in and 10 down in frames of 25,
// and everything round them is transparent.
const banda_textura BANDAS_SOLDADO_SED[] = {{{0, 0, 12, 6}, 7, 10, 8, 25, -1}};
// Two rows of eight frames of 320 by 172. In each row the background is repeated eight times with
// source step 0, and then seven details are pasted from frame 1 on, so frame 0 shows the
// background alone. The details of the second row end at 320 + 7 * 199 = 1713, the full width of
// the source.
const banda_textura BANDAS_COLOCO_PILAS[] = {{{0, 0, 320, 172}, 0, 0, 8, 320, 0},
                                             {{320, 0, 106, 81}, 354, 70, 7, 320, -1},
                                             {{0, 172, 320, 172}, 0, 172, 8, 320, 0},
                                             {{320, 172, 199, 122}, 439, 208, 7, 320, -1}};

// Names for plain booleans in rows whose fields go by position. In completa the climbing flag
// comes before the one for the views, and swapping them would still compile.
constexpr bool CON_TREPAR = true, SIN_TREPAR = false;
constexpr bool SOLO_MASCARA = true;
constexpr bool VISTAS_DE_FRENTE = true, VISTAS_PROPIAS = false;

}  // namespace

// The table is built on the first call and lasts until the program ends, so the span and pointers
// to its rows stay valid. The order of the rows is the loading order, and a row that throws keeps
// the later ones from loading. Numbers given for a row must agree with its picture, since loaders
// and requirements both read them from here.
std::span<const fila> filas() {
  static const fila FILAS[] = {
    completa{"einstein_disfrazado", &disfrazado, {25, 54}, reflejo, CON_TREPAR, VISTAS_PROPIAS},
    simple{"einstein_pinchazo_cactus", &einstein_pinchazo_cactus, 36, 54},
    simple{"escalera_reparacion", &escalera_reparacion, 34, 106},
    completa{"soldado", &soldado, {25, 54}, reflejo, SIN_TREPAR, VISTAS_PROPIAS},
    completa{"einstein", &einstein, {25, 54}, reflejo, CON_TREPAR, VISTAS_PROPIAS},
    completa{"melonia", &melonia, {25, 54}, reflejo, CON_TREPAR, VISTAS_PROPIAS},
    completa{"pistacho", &pistacho, {25, 54}, dos_archivos, CON_TREPAR, VISTAS_PROPIAS},
    simple{"disfraz", &disfraz},
    lado{"murcielago", &murcielago, {15, 10}, dos_archivos},
    lado{"rata", &rata, {30, 12}, reflejo},
    simple{"soldado_sentado", &soldado_sentado, 24, 47, POSES_PC},
    simple{"soldado_caca", &soldado_caca, 26, 46},
    recortada{"soldado_sentado_frente", nullptr, {9, 1}, {72, 64}, {3, 12, 50, 52}, &soldado_sentado_frente,
              POSES_TV},
    detalles{"soldado_tv_enfadado", &soldado_tv_enfadado, {36, 4}, {100, 54}, {25, 54},
             BANDAS_SOLDADO_TV_ENFADADO},
    simple{"bocadillo_soldado_tv", &bocadillo_soldado_tv, 59, 25},
    detalles{"pensamiento_solitario", &pensamiento_solitario, {136, 45}, {272, 42}, {68, 42},
             BANDAS_PENSAMIENTO_SOLITARIO},
    simple{"soldado_arcade", &soldado_arcade, 25, 54},
    simple{"espejo_lavabo", &espejo_lavabo, 10, 23},
    simple{"bote_cumpleanos", &bote_cumpleanos, 65, 44},
    simple{"mueble_bote", &mueble_bote},
    simple{"pala", &pala, 16, 16},
    simple{"agua", &agua, 16, 16},
    simple{"moneda", &moneda, 16, 16},
    simple{"llave", &llave, 16, 16},
    simple{"veneno", &veneno, 16, 16},
    simple{"destornillador", &destornillador, 16, 16},
    simple{"pila", &pila, 16, 16},
    simple{"linterna_off", &linterna_off, 16, 16},
    simple{"linterna_on", &linterna_on, 16, 16},
    simple{"nevera", &nevera, 48, 77},
    simple{"queso", &queso, 16, 16},
    simple{"queso_envenenado", &queso_envenenado, 16, 16},
    simple{"pepsi", &pepsi, 79, 88},
    simple{"tierra", &tierra, 118, 61},
    simple{"piedra", &piedra, 44, 11},
    simple{"rata_muerta", &rata_muerta, 16, 16},
    simple{"biberon", &biberon, 16, 16},
    simple{"lupa", &lupa, 16, 16},
    simple{"abrelatas", &abrelatas, 16, 16},
    simple{"lata_sardinas", &lata_sardinas, 16, 16},
    simple{"lata_sardinas_abierta", &lata_sardinas_abierta, 16, 16},
    simple{"mando_tv", &mando_tv, 16, 16},
    simple{"jaula_mando", &jaula_mando, 44, 69},
    simple{"pilas_AAA", &pilas_AAA, 16, 16},
    simple{"cuerda", &cuerda, 16, 16},
    simple{"cordones", &cordones, 16, 16},
    simple{"iman", &iman, 16, 16},
    simple{"iman_cuerda", &iman_cuerda, 16, 16},
    simple{"ventana_izda", &ventana_izda, 18, 24},
    simple{"espejo", &espejo, 16, 16},
    simple{"tubo_1", &tubo_1, 16, 16},
    simple{"tubo_2", &tubo_2, 16, 16},
    simple{"tubo_3", &tubo_3, 16, 16},
    simple{"tubo_1_roto", &tubo_1_roto, 24, 16},
    simple{"tubo_2_roto", &tubo_2_roto, 30, 10},
    simple{"tubo_3_roto", &tubo_3_roto, 30, 7},
    simple{"dvd", &dvd, 16, 16},
    simple{"laxante", &laxante, 16, 16},
    simple{"agua_laxante", &agua_laxante, 16, 16},
    simple{"botiquin", &botiquin, 22, 53},
    simple{"taquilla", &taquilla, 22, 53},
    simple{"arcade", &arcade, 24, 63},
    simple{"tv", &tv, 32, 31},
    simple{"silla_frente", &silla_frente},
    simple{"soldado_banco_taquillas", &soldado_banco_taquillas, 25, 54, POSES_BANCO},
    detalles{"soldado_sed", &soldado_sed, {96, 6}, {200, 54}, {25, 54}, BANDAS_SOLDADO_SED},
    simple{"calada_ventanilla", &calada_ventanilla, 26, 34, POSES_CALADA},
    simple{"hedor_1", &hedor_1, 28, 46},
    simple{"hedor_2", &hedor_2, 28, 46},
    simple{"hedor_3", &hedor_3, 28, 46},
    simple{"hedor_4", &hedor_4, 28, 46},
    simple{"zapatilla_1", &zapatilla_1, 12, 8},
    simple{"zapatilla_2", &zapatilla_2, 12, 8},
    simple{"zapatilla_3", &zapatilla_3, 12, 8},
    simple{"zapatilla_4", &zapatilla_4, 12, 8},
    simple{"bajo_iman", &bajo_iman, 11, 286},
    simple{"subo_destornillador", &subo_destornillador, 11, 286},
    simple{"llave_inglesa", &llave_inglesa, 16, 16},
    simple{"matamoscas", &matamoscas, 16, 16},
    simple{"llave_tuberia", &llave_tuberia, 11, 16},
    entera{"einstein_gira_llave", &einstein_gira_llave, {180, 54},
           "No se pudo cargar la animación de Einstein en la llave de paso"},
    entera{"einstein_abre_jaula", &einstein_abre_jaula, {117, 54},
           "No se pudo cargar la animación de la jaula del mando"},
    recortada{"einstein_mueve_piedra", &einstein_mueve_piedra, {15, 1}, {49, 54}, {0, 0, 41, 54}},
    recortada{"romper_espejo_personajes", &romper_espejo_personajes, {3, 2}, {57, 54}, {3, 0, 50, 54}},
    entera{"soldado_bebe_agua", &soldado_bebe_agua, {195, 54},
           "No se pudo cargar la animación del soldado bebiendo"},
    entera{"soldado_recibe_dvd", &soldado_recibe_dvd, {117, 54},
           "No se pudo cargar la animación del soldado recibiendo el DVD"},
    entera{"einstein_cambia_disfraz", &einstein_cambia_disfraz, {220, 54},
           "No se pudo cargar la animación del cambio de disfraz"},
    recortada{"einstein_guarda_armario", &einstein_guarda_armario, {13, 2}, {53, 74}, {11, 5, 38, 67}},
    transpuesta{"personajes_entrega_objeto", &personajes_entrega_objeto, {2, 5}, {49, 54}, {7, 0, 37, 54}},
    entera{"verja_intercambio_entrega", &verja_intercambio_entrega, {19, 27},
           "No se pudo cargar el recorte de la verja de intercambio"},
    recortada{"einstein_tirador_escaleras", &einstein_tirador_escaleras, {5, 2}, {41, 54}, {8, 0, 28, 54}},
    recortada{"personajes_abren_acceso", &personajes_abren_acceso, {3, 12}, {53, 68}, {5, 6, 43, 59}},
    recortada{"personajes_sacan_cordones", &personajes_sacan_cordones, {3, 4}, {49, 54}, {2, 17, 45, 37}},
    recortada{"personajes_excavan", &personajes_excavan, {24, 2}, {80, 72}, {15, 12, 55, 56}},
    recortada{"personajes_dejan_sardinas", &personajes_dejan_sardinas, {8, 3}, {53, 68}, {7, 7, 27, 56}},
    entera{"salpicadura_moscas", &salpicadura_moscas, {1104, 252},
           "No se pudo cargar la salpicadura de las moscas"},
    recortada{"personajes_caida_pozo", &personajes_caida_pozo, {12, 4}, {72, 72}, {20, 10, 32, 54}},
    entera{"personajes_estallan_moscas", &personajes_estallan_moscas, {672, 228},
           "No se pudo cargar el estallido por moscas"},
    recortada{"personajes_espejo_reja", &personajes_espejo_reja, {19, 2}, {56, 89}, {9, 8, 37, 81}},
    recortada{"personajes_recogen_objeto", &personajes_recogen_objeto, {5, 4}, {53, 74}, {13, 11, 36, 61}},
    recortada{"personajes_insertan_moneda", &personajes_insertan_moneda, {3, 1}, {46, 54}, {3, 0, 38, 54}},
    entera{"einstein_paga_agua", &einstein_paga_agua, {230, 54},
           "No se pudo cargar la animación de pagar en la máquina de agua"},
    recortada{"personajes_pulsan_mando_tv", &personajes_pulsan_mando_tv, {3, 1}, {46, 54}, {3, 0, 39, 54}},
    entera{"telefono_rellano_poses", &telefono_rellano_poses, {184, 54},
           "No se pudo cargar la animación del teléfono del rellano"},
    simple{"reloj", &reloj, 25, 25},
    simple{"pta_escaleras_izda", &puerta_escaleras_izda, 25, 85},
    simple{"pta_escaleras_dcha", &puerta_escaleras_dcha, 25, 85},
    simple{"pta_arriba", &puerta_arriba},
    simple{"pta_abajo", &puerta_abajo},
    simple{"pta_arriba_izda", &puerta_arriba_izda},
    simple{"pta_izda_cod", &puerta_izda_cod, 25, 85},
    simple{"pta_frente", &puerta_frente, 38, 69},
    simple{"pta_abajo_izda", &puerta_abajo_izda},
    simple{"pta_reja_izda", &rejilla_izda, 8, 37},
    simple{"pta_reja_dcha", &rejilla_dcha, 8, 37},
    simple{"pta_reja_abajo", &rejilla_abajo, 48, 16},
    simple{"pta_reja_arriba", &rejilla_arriba, 48, 16},
    simple{"pta_dcha_reja", &puerta_dcha_reja, 40, 93},
    simple{"pta_izda_reja", &puerta_izda_reja, 40, 93},
    simple{"pta_frente_wc", &puerta_frente_wc, 38, 69},
    simple{"msj_dvd", &msj_dvd},
    simple{"msj_lupa", &msj_lupa},
    simple{"msj_biberon", &msj_biberon},
    simple{"msj_lata_de_sardinas", &msj_lata_de_sardinas},
    simple{"msj_llave", &msj_llave},
    simple{"msj_romper", &msj_romper},
    simple{"msj_puerta_cerrada", &msj_puerta_cerrada},
    simple{"msj_muy_oscuro", &msj_muy_oscuro},
    simple{"msj_abrir", &msj_abrir},
    simple{"msj_abrir_bote", &msj_abrir_bote},
    simple{"msj_cerrar", &msj_cerrar},
    simple{"msj_poner_pila", &msj_poner_pila},
    simple{"msj_poner_pilas", &msj_poner_pilas},
    simple{"msj_examinar_biberon", &msj_examinar_biberon},
    simple{"msj_abrir_lata", &msj_abrir_lata},
    simple{"msj_atar_cuerda_iman", &msj_atar_cuerda_iman},
    simple{"msj_anadir_laxante", &msj_anadir_laxante},
    simple{"msj_envenenar_queso", &msj_envenenar_queso},
    simple{"msj_reparar_tuberia", &msj_reparar_tuberia},
    simple{"msj_encender_tv", &msj_encender_tv},
    simple{"msj_abrir_con_llave", &msj_abrir_con_llave},
    simple{"msj_abrir_el_agua", &msj_abrir_el_agua},
    simple{"msj_atar_cordones", &msj_atar_cordones},
    simple{"msj_bajar_escalera", &msj_bajar_escalera},
    simple{"msj_bajar_iman", &msj_bajar_iman},
    simple{"msj_cavar", &msj_cavar},
    simple{"msj_colocar_sardinas", &msj_colocar_sardinas},
    simple{"msj_cortar_el_agua", &msj_cortar_el_agua},
    simple{"msj_desatornillar_rejilla", &msj_desatornillar_rejilla},
    simple{"msj_nombre_linterna_encendida", &msj_nombre_linterna_encendida},
    simple{"msj_nombre_lata_abierta", &msj_nombre_lata_abierta},
    simple{"msj_nombre_cuerda", &msj_nombre_cuerda},
    simple{"msj_nombre_iman_con_cuerda", &msj_nombre_iman_con_cuerda},
    simple{"msj_nombre_queso_envenenado", &msj_nombre_queso_envenenado},
    simple{"msj_nombre_agua_con_laxante", &msj_nombre_agua_con_laxante},
    simple{"msj_nombre_mando_con_pilas", &msj_nombre_mando_con_pilas},
    simple{"msj_echar_moneda", &msj_echar_moneda},
    simple{"msj_marcar_numero", &msj_marcar_numero},
    simple{"msj_comentario_hilo_musical", &msj_hilo_musical},
    simple{"msj_comentario_nombres_jugadores", &nombres_jugadores},
    simple{"msj_mirar_con_espejo", &msj_mirar_con_espejo},
    simple{"msj_sacar_agua", &msj_sacar_agua},
    simple{"msj_subir_escalera", &msj_subir_escalera},
    simple{"msj_agua", &msj_agua},
    simple{"msj_linterna", &msj_linterna},
    simple{"msj_dar", &msj_dar},
    simple{"mochila_llena_ilustrada", &msj_mochila_llena},
    simple{"msj_poner_traje", &msj_poner_traje},
    simple{"msj_quitar_traje", &msj_quitar_traje},
    simple{"msj_queso", &msj_queso},
    simple{"msj_pala", &msj_pala},
    simple{"atornillada_ilustrada", &msj_atornillada},
    simple{"msj_mover", &msj_mover},
    simple{"msj_destornillador", &msj_destornillador},
    simple{"girar_llave_ilustrado", &msj_girar_llave},
    simple{"msj_solo_einstein_llave_agua", &msj_solo_einstein_llave_agua},
    simple{"msj_falta_disfraz_llave_agua", &msj_falta_disfraz_llave_agua},
    simple{"sin_luz_ni_linterna_ilustrado", &msj_sin_luz_ni_linterna},
    simple{"codigo_maestro_ilustrado", &msj_cod_maestro},
    simple{"biberon_lupa_ilustrado", &msj_numero_biberon},
    entera{"biberon_examen", &biberon_examen, {320, 200},
           "No se pudieron cargar los recursos para examinar el biberón"},
    entera{"lupa_examen", &lupa_examen, {146, 147},
           "No se pudieron cargar los recursos para examinar el biberón"},
    simple{"biberon_recogida_ilustrado", &msj_biberon_recogida},
    simple{"llave_recogida_ilustrado", &msj_llave_recogida},
    simple{"dvd_recogida_ilustrado", &msj_dvd_recogida},
    simple{"bateria_recogida_ilustrado", &msj_bateria_recogida},
    simple{"moneda_recogida_ilustrado", &msj_moneda_recogida},
    simple{"sardinas_recogida_ilustrado", &msj_sardinas_recogida},
    simple{"queso_recogida_ilustrado", &msj_queso_recogida},
    simple{"pilas_recogida_ilustrado", &msj_pilas_recogida},
    simple{"mando_recogida_ilustrado", &msj_mando_recogida},
    simple{"linterna_recogida_ilustrado", &msj_linterna_recogida},
    simple{"veneno_recogida_ilustrado", &msj_veneno_recogida},
    simple{"llave_inglesa_recogida_ilustrado", &msj_llave_inglesa_recogida},
    simple{"destornillador_recogida_ilustrado", &msj_destornillador_recogida},
    simple{"matamoscas_recogida_ilustrado", &msj_matamoscas_recogida},
    simple{"lupa_recogida_ilustrado", &msj_lupa_recogida},
    simple{"abrelatas_recogida_ilustrado", &msj_abrelatas_recogida},
    simple{"iman_recogida_ilustrado", &msj_iman_recogida},
    simple{"espejo_recogida_ilustrado", &msj_espejo_recogida},
    simple{"laxante_recogida_ilustrado", &msj_laxante_recogida},
    simple{"pala_recogida_ilustrado", &msj_pala_recogida},
    simple{"tubo_1_recogida_ilustrado", &msj_tubo_1_recogida},
    simple{"tubo_2_recogida_ilustrado", &msj_tubo_2_recogida},
    simple{"tubo_3_recogida_ilustrado", &msj_tubo_3_recogida},
    simple{"tubo_1_roto_ilustrado", &msj_tubo_1_roto_comentario},
    simple{"tubo_2_roto_ilustrado", &msj_tubo_2_roto_comentario},
    simple{"tubo_3_roto_ilustrado", &msj_tubo_3_roto_comentario},
    simple{"msj_comentario_tramo_reparado", &msj_tramo_reparado},
    simple{"cordones_recogida_ilustrado", &msj_cordones_recogida},
    simple{"agua_recogida_ilustrado", &msj_agua_recogida},
    simple{"mando_sin_pilas_ilustrado", &msj_mando_muerto},
    simple{"mando_funciona_ilustrado", &msj_mando_funciona},
    simple{"faltan_cordones_ilustrado", &msj_faltan_cordones},
    simple{"cuerda_lista_ilustrado", &msj_cuerda_lista},
    simple{"iman_cuerda_ilustrado", &msj_iman_cuerda},
    transpuesta{"nudos_cuerda", &nudos_cuerda, {6, 2}, {320, 172}, {0, 0, 320, 172}},
    compuesta{"coloco_pilas", &coloco_pilas, {1713, 344}, {2560, 344}, BANDAS_COLOCO_PILAS},
    simple{"msj_mirar", &msj_mirar},
    simple{"msj_necesito_espejo", &msj_necesito_espejo},
    simple{"msj_cordones", &msj_cordones},
    simple{"agua_no_cortado_ilustrado", &msj_agua_no_cortado},
    simple{"soldado_pc_ilustrado", &msj_dame_dvd},
    simple{"msj_laxante", &msj_laxante},
    simple{"tv_apagada_ilustrada", &msj_tv_apagada},
    simple{"arcade_insert_coin_ilustrado", &msj_insert_coin},
    simple{"msj_moneda", &msj_moneda},
    simple{"msj_espejo", &msj_espejo},
    simple{"vigilante_en_puerta_ilustrado", &msj_vigilante_en_puerta},
    simple{"vater_fuera_servicio_ilustrado", &msj_water_roto},
    simple{"vigilante_sediento_ilustrado", &msj_vigilante_sediento},
    simple{"msj_hablar", &msj_hablar},
    simple{"msj_vigilante_operacion_vater", &msj_vigilante_operacion_vater},
    simple{"tuberias_reparadas_ilustrado", &msj_tuberias_reparadas},
    simple{"vater_sin_agua_ilustrado", &msj_abre_agua},
    simple{"msj_tubo_roto", &msj_tubo_roto},
    simple{"msj_tubo", &msj_tubo},
    simple{"escalera_bloqueada_ilustrada", &msj_escalera_bloqueada},
    simple{"pozo_ocupado_ilustrado", &msj_pozo_ocupado},
    simple{"soldado_tv_ilustrado", &msj_tv_no_va},
    simple{"taquilla_vigilada_ilustrada", &msj_taquilla_vigilada},
    simple{"soldado_taquillas_ilustrado", &msj_vigilante_sin_moneda},
    simple{"gato_hambriento_ilustrado", &msj_gato_hambriento},
    simple{"gato_lata_cerrada_ilustrado", &msj_gato_lata_cerrada},
    simple{"gato_lata_abierta_ilustrado", &msj_gato_lata_abierta},
    simple{"mando_al_vigilante_ilustrado", &msj_mando_al_vigilante},
    simple{"moneda_al_vigilante_ilustrado", &msj_moneda_al_vigilante},
    simple{"laxante_al_vigilante_ilustrado", &msj_laxante_al_vigilante},
    simple{"ulrico", &foto_ulrico},
    simple{"polaroid_farmeando", &foto_farmeando},
    simple{"polaroid_ulrico_woke", &foto_ulrico_woke},
    simple{"polaroid_ovidio_trasmonte", &foto_ovidio_trasmonte},
    simple{"msj_comentario_nombre_foto_polaroid", &msj_comentario_nombre_foto_polaroid},
    simple{"msj_mando_tv", &msj_mando_tv},
    simple{"msj_abrir_jaula", &msj_abrir_jaula},
    simple{"msj_pilas", &msj_pilas},
    simple{"msj_veneno", &msj_veneno},
    simple{"msj_abrelatas", &msj_abrelatas},
    simple{"msj_bateria", &msj_bateria},
    simple{"msj_matamoscas", &msj_matamoscas},
    simple{"msj_llave_inglesa", &msj_llave_inglesa},
    simple{"rejilla_otro_lado_ilustrada", &msj_abre_fuera},
    simple{"acceso_restringido_ilustrado", &msj_acceso_restringido},
    simple{"agua_laxante_inseparables_ilustrado", &msj_agua_y_laxante},
    entera{"apertura_sardinas", &apertura_sardinas, {3840, 200},
           "No se pudo cargar la apertura de las sardinas"},
    simple{"codigo_incorrecto_ilustrado", &msj_codigo_incorrecto},
    simple{"queso_envenenado_ilustrado", &msj_queso_envenenado},
    simple{"msj_game_over", &msj_game_over},
    simple{"msj_es_broma", &msj_es_broma},
    simple{"msj_comentario_altavoces", &msj_comentario_altavoces},
    simple{"zapatillas_ilustradas", &msj_comentario_zapatillas},
    simple{"cuadro_retrete_ilustrado", &msj_comentario_cuadro_retrete},
    simple{"esqueletos_ilustrados", &msj_comentario_esqueletos},
    simple{"piedras_salida_ilustradas", &msj_comentario_piedras_salida},
    simple{"cartel_vigilante_grande", &msj_comentario_cartel_vigilante},
    simple{"aviso_cumple_ulrico", &msj_aviso_cumple_ulrico},
    simple{"parada_ovni_587_ilustrada", &msj_comentario_parada_ovni_587},
    simple{"beicon_primer_plano_ilustrado", &msj_comentario_cuadro_beicon},
    simple{"maquinaria_llave_agua_ilustrada", &msj_comentario_maquinaria_llave_agua},
    simple{"plantas_maquina_agua_ilustradas", &msj_comentario_plantas_maquina_agua},
    simple{"msj_comentario_cartel_visitas", &msj_comentario_cartel_visitas},
    simple{"turno_visitas", &msj_turno_visitas},
    simple{"pintada_wc_ilustrada", &msj_comentario_pintada_wc},
    simple{"pc_amstrad_ilustrado", &msj_comentario_pc_amstrad},
    simple{"impresora_amstrad_ilustrada", &msj_comentario_impresora_amstrad},
    simple{"piel_oso_ilustrada", &msj_comentario_piel_oso},
    simple{"diploma_ilustrado", &msj_comentario_poster_playboy},
    simple{"diagrama_flujo_ilustrado", &msj_comentario_diagrama_flujo},
    simple{"nota_receta_ilustrada", &msj_comentario_nota_receta},
    simple{"nota_clave_manuscrita", &msj_comentario_nota_clave},
    simple{"nota_horas_extras_circular", &msj_comentario_nota_horas_extras},
    resplandor{&msj_comentario_cuadro_resplandor},
    simple{"calaveras_reciclaje_ilustrado", &msj_comentario_craneos},
    simple{"msj_comentario_dispensador_comedor", &msj_comentario_dispensador_comedor},
    simple{"msj_comentario_papelera_comedor", &msj_comentario_papelera_comedor},
    simple{"msj_comentario_carne_comedor", &msj_comentario_carne_comedor},
    simple{"msj_comentario_verduras_comedor", &msj_comentario_verduras_comedor},
    simple{"msj_comentario_olla_comedor", &msj_comentario_olla_comedor},
    simple{"reloj_pc_ilustrado", &msj_comentario_reloj_pc},
    simple{"cuadro_comedor_ilustrado", &msj_comentario_cuadro_comedor},
    simple{"calendario_tv_ilustrado", &msj_comentario_calendario_tv},
    simple{"radio_tv_ilustrada", &msj_comentario_radio_tv},
    simple{"cubo_rubik_ilustrado", &msj_comentario_cubo_rubik},
    simple{"msj_comentario_nombre_pantalla_observacion", &msj_comentario_nombre_pantalla_observacion},
    simple{"msj_comentario_pincha", &msj_comentario_pincha},
    simple{"msj_comentario_nombre_brazo", &msj_comentario_nombre_brazo},
    simple{"msj_comentario_nombre_pierna", &msj_comentario_nombre_pierna},
    simple{"msj_comentario_nombre_nota", &msj_comentario_nombre_nota},
    simple{"msj_comentario_nombre_receta", &msj_comentario_nombre_receta},
    simple{"msj_comentario_nombre_clave", &msj_comentario_nombre_clave},
    simple{"msj_comentario_nombre_aviso_importante", &msj_comentario_nombre_aviso_importante},
    simple{"msj_comentario_nombre_cubo_rubik", &msj_comentario_nombre_cubo_rubik},
    simple{"consola_nes_ilustrada", &msj_comentario_consola_nes},
    simple{"msj_comentario_nombre_consola", &msj_comentario_nombre_consola},
    simple{"ropa_sucia_ilustrada", &msj_comentario_ropa_sucia},
    simple{"msj_comentario_nombre_ropa_sucia", &msj_comentario_nombre_ropa_sucia},
    simple{"bidon_corrosivo_ilustrado", &msj_comentario_bidon_corrosivo},
    simple{"msj_comentario_nombre_bidon_corrosivo", &msj_comentario_nombre_bidon_corrosivo},
    simple{"botellas_vodka_ilustradas", &msj_comentario_botellas_vodka},
    simple{"msj_comentario_nombre_botellas_vodka", &msj_comentario_nombre_botellas_vodka},
    simple{"medalla_ilustrada", &msj_comentario_medalla},
    simple{"msj_comentario_nombre_medalla", &msj_comentario_nombre_medalla},
    simple{"libros_fontaneria_ilustrados", &msj_comentario_libros_fontaneria},
    simple{"msj_comentario_nombre_libros_fontaneria", &msj_comentario_nombre_libros_fontaneria},
    simple{"juegos_nes_ilustrados", &msj_comentario_juegos_nes},
    simple{"msj_comentario_nombre_juegos_nes", &msj_comentario_nombre_juegos_nes},
    simple{"telefono_movil_ilustrado", &msj_comentario_telefono_movil},
    simple{"pan_molde_ilustrado", &msj_comentario_pan_molde},
    simple{"olla_ilustrada", &msj_comentario_olla},
    simple{"tarro_nevera_ilustrado", &msj_comentario_tarro_nevera},
    simple{"vodka_nevera_ilustrada", &msj_comentario_vodka_nevera},
    simple{"msj_comentario_nombre_telefono_movil", &msj_comentario_nombre_telefono_movil},
    simple{"msj_comentario_nombre_pan_molde", &msj_comentario_nombre_pan_molde},
    simple{"msj_comentario_nombre_olla", &msj_comentario_nombre_olla},
    simple{"msj_comentario_nombre_tarro_nevera", &msj_comentario_nombre_tarro_nevera},
    simple{"msj_comentario_nombre_vodka_nevera", &msj_comentario_nombre_vodka_nevera},
    simple{"papel_wc_ilustrado", &msj_comentario_papel_wc},
    simple{"msj_comentario_nombre_papel_wc", &msj_comentario_nombre_papel_wc},
    simple{"caja_herramientas_ilustrada", &msj_comentario_caja_herramientas},
    simple{"cafetera_tv_ilustrada", &msj_comentario_cafetera_tv},
    simple{"certificado_prision_farmear", &msj_comentario_certificado_prision_farmear},
    simple{"certificado_lenguaje_inclusivo", &msj_comentario_certificado_lenguaje_inclusivo},
    simple{"certificado_prision_woke", &msj_comentario_certificado_prision_woke},
    simple{"disquetes_amstrad_ilustrados", &msj_comentario_disquetes_amstrad},
    simple{"botones_gotas_ilustrado", &msj_comentario_botones_gotas},
    simple{"maquina_derecha_gotas_ilustrada", &msj_comentario_maquina_derecha_gotas},
    simple{"agujero_desarrollador_ilustrado", &msj_comentario_agujero_desarrollador},
    simple{"nota_loteria_billete", &msj_comentario_nota_loteria},
    simple{"maquina_escribir_ilustrada", &msj_comentario_maquina_escribir},
    simple{"liquido_verde_ilustrado", &msj_comentario_liquido_verde},
    simple{"poster_sesos_ilustrado", &msj_comentario_poster_sesos},
    simple{"lata_sardinas_abierta_ilustrada", &msj_lata_sardinas_abierta},
    simple{"msj_comentario_nombre_disquetes_amstrad", &msj_comentario_nombre_disquetes_amstrad},
    simple{"bate_beisbol_ilustrado", &msj_comentario_bate_beisbol},
    simple{"manchas_cocina_ilustradas", &msj_comentario_manchas_cocina},
    simple{"msj_comentario_nombre_caja_herramientas", &msj_comentario_nombre_caja_herramientas},
    simple{"msj_comentario_nombre_bate_beisbol", &msj_comentario_nombre_bate_beisbol},
    simple{"secador_ilustrado", &msj_comentario_secador},
    simple{"msj_comentario_nombre_secador", &msj_comentario_nombre_secador},
    simple{"eso_no_funciona_ilustrado", &msj_eso_no_funciona},
    simple{"msj_verja", &msj_verja},
    simple{"retiro_tierra_ilustrado", &msj_retiro_tierra},
    simple{"agua_sin_laxante_ilustrado", &msj_agua_sin_laxante},
    simple{"msj_comentario_trucos_ctrl_activados", &msj_trucos_ctrl_activados},
    simple{"msj_partida_guardada", &msj_partida_guardada},
    simple{"msj_partida_cargada", &msj_partida_cargada},
    simple{"msj_linterna_sin_bateria", &msj_linterna_sin_bateria},
    simple{"linterna_funciona_ilustrada", &msj_linterna_ya_funciona},
    simple{"armario_lleno_ilustrado", &msj_armario_lleno},
    simple{"aviso_importante_armario", &msj_armario_unico},
    simple{"agua_abierta_ilustrado", &msj_agua_abierta},
    simple{"agua_cortada_ilustrado", &msj_agua_cortada},
    simple{"msj_iman", &msj_iman},
    simple{"msj_tiempo_total", &msj_tiempo_total},
    simple{"msj_error_guarda_partida", &msj_error_guarda_partida},
    simple{"msj_error_carga_partida", &msj_error_carga_partida},
    simple{"msj_guardar_al_salir", &msj_guardar_al_salir},
    simple{"msj_confirmar_guardado", &msj_confirmar_guardado},
    simple{"msj_comentario_confirmar_recogida", &msj_confirmar_recogida},
    simple{"msj_comentario_pregunta_desengrasar", &msj_pregunta_desengrasar},
    simple{"cuadro_doc_pc1512", &msj_chiste_doc},
    simple{"informe_fin_mision", &informe_fin_mision},
    simple{"final_vida_cotidiana", &final_vida_cotidiana},
    simple{"hannibal_gente_culta_ilustrado", &msj_chiste_hannibal},
    simple{"diana_v_ratones_ilustrado", &msj_chiste_diana_v},
    simple{"alf_menu_infantil_ilustrado", &msj_chiste_alf},
    simple{"larry_vis_a_vis_ilustrado", &msj_chiste_larry},
    simple{"los_roper_ilustrado", &msj_chiste_los_roper},
    simple{"manostijeras_ilustrado", &msj_chiste_manostijeras},
    simple{"naranjito_ilustrado", &msj_chiste_naranjito},
    simple{"msj_continuar_partida", &msj_continuar_partida},
    simple{"contenedor_traje", &contenedor_traje, 73, 80},
    simple{"escalera_izda", &escalera_izda},
    simple{"escalera_frente", &escalera_frente},
    simple{"escalera_planta_izda", &escalera_planta_izda},
    simple{"escalera_planta_dcha", &escalera_planta_dcha},
    simple{"boton_menu", &boton_menu, 18, 18},
    simple{"boton_mision", &boton_mision, 18, 18},
    simple{"msj_boton_mision", &msj_boton_mision},
    simple{"opc_continuar", &opc_continuar, 120, 12},
    simple{"opc_cargar", &opc_cargar, 47, 12},
    simple{"opc_guardar", &opc_guardar, 54, 12},
    simple{"opc_nueva", &opc_nueva, 92, 12},
    simple{"opc_musica_on", &opc_musica_on, 66, 12},
    simple{"opc_musica_off", &opc_musica_off, 73, 12},
    simple{"opc_creditos", &opc_creditos, 61, 12},
    simple{"opc_salir", &opc_salir, 105, 12},
    simple{"opc_si", &opc_si, 13, 12},
    simple{"opc_no", &opc_no, 15, 12},
    simple{"teclado", &teclado},
    simple{"cursor", &cursor},
    simple{"boton_0", &boton_0, 16, 12},
    simple{"boton_1", &boton_1, 16, 12},
    simple{"boton_2", &boton_2, 16, 12},
    simple{"boton_3", &boton_3, 16, 12},
    simple{"boton_4", &boton_4, 16, 12},
    simple{"boton_5", &boton_5, 16, 12},
    simple{"boton_6", &boton_6, 16, 12},
    simple{"boton_7", &boton_7, 16, 12},
    simple{"boton_8", &boton_8, 16, 12},
    simple{"boton_9", &boton_9, 16, 12},
    simple{"boton_intro", &boton_intro, 16, 12},
    simple{"boton_borrar", &boton_borrar, 16, 12},
    simple{"boton_einstein", &boton_einstein, 19, 24},
    simple{"boton_melonia", &boton_melonia, 18, 24},
    simple{"boton_pistacho", &boton_pistacho, 18, 24},
    simple{"boton_einstein_off", &boton_einstein_off, 19, 24},
    simple{"boton_melonia_off", &boton_melonia_off, 18, 24},
    simple{"boton_pistacho_off", &boton_pistacho_off, 18, 24},
    digitos{},
    simple{"digito_2_puntos", &digito_2_puntos},
    completa{"gato", &gato, {24, 14}, reflejo, SIN_TREPAR, VISTAS_DE_FRENTE},
    recortada{"wilson_comiendo", &gato_comiendo, {7, 1}, {30, 20}, {8, 4, 15, 16}},
    simple{"armario", &armario, 73, 80},
    simple{"txt_musica_on", &msj_musica_on},
    simple{"txt_musica_off", &msj_musica_off},
    simple{"txt_pausa", &msj_pausa},
    simple{"pilares", &pilares},
    simple{"barandilla_izda", &barandilla_izda},
    simple{"barandilla_dcha", &barandilla_dcha},
    simple{"calavera", &calavera, 48, 48},
    simple{"gota", &gota, 16, 120},
    simple{"mosca", &mosca, 12, 12},
    simple{"muere_mosca", &muere_mosca, 16, 16},
    simple{"pulsador", &pulsador, 34, 8},
    simple{"ovni", &ovni, 46, 29},
    simple{"mirada_ovni", &mirada_ovni, 25, 54},
    simple{"titulo", &titulo},
    simple{"creditos", &creditos},
    simple{"mision_informe", &mision_informe},
    simple{"mision_melonia", &mision_melonia},
    simple{"mision_pistacho", &mision_pistacho},
    simple{"mision_einstein", &mision_einstein},
    simple{"mision_boton_ficha_melonia", &mision_boton_ficha_melonia, 136, 28},
    simple{"mision_boton_ficha_pistacho", &mision_boton_ficha_pistacho, 136, 28},
    simple{"mision_boton_ficha_rescatador", &mision_boton_ficha_rescatador, 136, 28},
    simple{"mision_boton_volver_juego", &mision_boton_volver_juego, 108, 28},
    simple{"mision_boton_volver", &mision_boton_volver, 76, 17},
    simple{"einstein_lejos", &einstein_lejos},
    simple{"camino", &camino, -1.f, -1.f, {}, SOLO_MASCARA},
  };
  return FILAS;
}

// Can be used for one row by itself; a rebuilt sheet is then made on the spot.
void carga(const fila& f) { std::visit(cargador{}, f); }

}  // namespace catalogo

void cargo() {
  // Has to come before the loop and have a name. An unnamed temporary would be destroyed at the
  // end of its own line, clearing the global pointer before the first row could ask for a sheet.
  const catalogo::hojas_de_antemano antemano(catalogo::filas());
  // Goes in the same order as the names given to the workers, so the sheets listed first are also
  // the first to be asked for.
  for (const catalogo::fila& f : catalogo::filas()) catalogo::carga(f);
}

namespace catalogo {

namespace {

using regla = imagen_requerida::regla;

// What tam means depends on the rule: for tira and rejilla it is one frame, for exacta the whole
// picture, and cualquiera does not read it.
imagen_requerida tira(std::string nombre, sf::Vector2u cuadro) {
  return {std::move(nombre), regla::tira, cuadro};
}
// cuadros is the least number of frames across the picture, not the total in the grid.
imagen_requerida rejilla(std::string nombre, sf::Vector2u cuadro, unsigned cuadros) {
  return {std::move(nombre), regla::rejilla, cuadro, cuadros};
}
imagen_requerida exacta(std::string nombre, sf::Vector2u tam) {
  return {std::move(nombre), regla::exacta, tam};
}
imagen_requerida cualquiera(std::string nombre) { return {std::move(nombre), regla::cualquiera, {}}; }

// A sheet that plays these poses holds at least the highest frame they name.
unsigned cuadros_de(std::span<const unsigned> poses) {
  // Frames count from 0, so the highest one named plus one is how many are needed: {0, 2, 3, 3, 3,
  // 2} needs four. Without poses one frame is enough, and the test also avoids reading the maximum
  // of an empty list.
  return poses.empty() ? 1 : *std::max_element(poses.begin(), poses.end()) + 1;
}

// The counterpart of cargador: for each kind of row it names the files that its loader opens. A
// change in which files a loader reads, or in the sizes it accepts, has to be made here as well.
struct lector_de_filas {
  // A reference to the caller's list, so what the visitor adds remains after it is gone. The
  // operators can be const because they change the list and not the reference.
  std::vector<imagen_requerida>& v;

  // A negative width sets no size, just as in the loader. Otherwise a row of 26 by 34 whose poses
  // reach frame 11 needs a width that is a multiple of 26 and at least 312, and a height that is a
  // multiple of 34.
  void operator()(const simple& s) const {
    // Sequences may stack rows of frames, one per character, in a single picture.
    v.push_back(s.ancho < 0
                    ? cualquiera(png(s.clave))
                    : rejilla(png(s.clave), {unsigned(s.ancho), unsigned(s.alto)}, cuadros_de(s.poses)));
  }
  void operator()(const completa& c) const {
    const bool propias = !c.vistas_de_frente;
    // A null stands for a side view taken from the front picture and is skipped, so that file is
    // listed once even when it fills three textures. With its side walk, gato lists five files;
    // pistacho, with two walking files and a climb, lists nine.
    for (const char* sufijo : {"_frente", "_espalda", propias ? "_vista_dcha" : nullptr,
                               propias ? "_vista_izda" : nullptr, "_arriba", "_abajo"})
      if (sufijo) v.push_back(tira(png(c.clave, sufijo), c.cuadro));
    (*this)(lado{c.clave, c.set, c.cuadro, c.lateral});
    // The climb is asked for only when the row has it, as in the loader, which does not touch that
    // file otherwise.
    if (c.trepar) v.push_back(tira(png(c.clave, "_trepar"), c.cuadro));
  }
  void operator()(const lado& l) const {
    // The right walk is needed in both cases. The left one is a file only with dos_archivos;
    // otherwise it is mirrored, and asking for it would demand a picture that is not read.
    v.push_back(tira(png(l.clave, "_dcha"), l.cuadro));
    if (l.lateral == dos_archivos) v.push_back(tira(png(l.clave, "_izda"), l.cuadro));
  }
  // Asks for the size of the stored pieces, not of the canvas built from them: 96 by 6 for
  // soldado_sed, whose canvas is 200 by 54.
  void operator()(const detalles& d) const { v.push_back(exacta(png(d.clave), d.tam_fuente)); }
  void operator()(const compuesta& c) const { v.push_back(exacta(png(c.clave), c.tam_fuente)); }
  void operator()(const recortada& r) const {
    // Uses the same function as the rebuild, so both agree on the size. Fifteen crops of 41 by 54
    // in one row give 615 by 54.
    v.push_back(exacta(png(r.clave), hojas::tam_recortada(r.rejilla, r.recorte)));
  }
  void operator()(const transpuesta& t) const {
    // The size of the strip lying on its side: ten crops of 37 by 54 must come as 540 by 37.
    v.push_back(exacta(png(t.clave), hojas::tam_transpuesta(t.rejilla, t.recorte)));
  }
  void operator()(const entera& e) const {
    // Same reading of 0 by 0 as in cargo_entera: such a row accepts a picture of any size.
    v.push_back(e.tam == sf::Vector2u() ? cualquiera(png(e.clave)) : exacta(png(e.clave), e.tam));
  }
  void operator()(const resplandor&) const {
    // One row that needs two files, both with the size that hojas::resplandor checks before it
    // joins them.
    v.push_back(exacta("resplandor_ilustrado.png", {320, 200}));
    v.push_back(exacta("pie_cuadro_redrum.png", {320, 200}));
  }
  void operator()(const digitos&) const {
    // Any size will do, because each digit is loaded whole as one frame.
    for (std::size_t i = 0; i < array_numeros.size(); ++i)
      v.push_back(cualquiera(std::to_string(i) + ".png"));
  }
};

}  // namespace

bool imagen_requerida::cumple(sf::Vector2u medida) const {
  switch (como) {
    case regla::exacta:
      return medida == tam;
    case regla::tira:
      // es_tira goes first: it refuses a frame of zero width, so the division after it cannot
      // divide by zero.
      return hojas::es_tira(medida, tam) && medida.x / tam.x >= cuadros;
    case regla::rejilla:
      // The zero tests come before the remainders for the same reason. Rows may be stacked, but
      // only the columns count towards cuadros: with frames of 24 by 47 and four needed, 96 by 94
      // passes, while 72 by 94 fails although it holds six frames.
      return tam.x != 0 && tam.y != 0 && medida.x != 0 && medida.y != 0 && medida.x % tam.x == 0 &&
             medida.y % tam.y == 0 && medida.x / tam.x >= cuadros;
    case regla::cualquiera:
      // Leaves the switch for the final return, so a picture under this rule is accepted whatever
      // it measures.
      break;
  }
  return true;
}

// Works from the table alone and loads nothing, so it can be called without filling a texture. The
// list follows the order of the rows, and a file named by two rows would appear twice.
std::vector<imagen_requerida> imagenes_requeridas() {
  std::vector<imagen_requerida> v;
  for (const fila& f : filas()) std::visit(lector_de_filas{v}, f);
  return v;
}

}  // namespace catalogo

}  // namespace texturas
