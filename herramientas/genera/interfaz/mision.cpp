// The mission report: the pages of a green-screen terminal (the report opens with the
// terminal's sound), with the main page telling the mission and one file card per prisoner,
// each with front and side mugshots of the prisoner's own figure against a height chart.
// The game draws the buttons over the pages at fixed points, so the pages leave those free.
#include <string>
#include <vector>

#include "herramientas/genera/comun/figuras.hpp"
#include "herramientas/genera/interfaz/dibujo.hpp"
#include "herramientas/genera/interfaz/piezas.hpp"
#include "herramientas/genera/interfaz/retratos.hpp"

namespace genera::interfaz {

namespace {

using namespace paleta;

constexpr medida PAGINA{320, 200};
constexpr int MARGEN = 12;

// The terminal: black glass with faint scan lines, a green rim and a header line.
void pantalla(lienzo& l, std::string_view titulo) {
  l.rellena(l.todo(), [](int, int y) { return sf::Color(y % 3 == 2 ? CARBON : NEGRO); });
  l.marco({3, 3, PAGINA.ancho - 3, PAGINA.alto - 3}, VERDE);
  l.marco({5, 5, PAGINA.ancho - 5, PAGINA.alto - 5}, VERDE_OSCURO);
  escribe_con_borde(l, MARGEN, 9, titulo, AMARILLO, NEGRO);
  l.linea_horizontal(MARGEN, PAGINA.ancho - MARGEN, 22, VERDE);
}

// A stamp in the header's right corner.
void sello(lienzo& l, std::string_view texto) {
  const int ancho = ancho_texto(texto, tipo_letra::pequena) + 6;
  const caja c{PAGINA.ancho - MARGEN - ancho, 8, PAGINA.ancho - MARGEN, 19};
  l.marco(c, ROJO_CLARO);
  escribe_texto(l, c.x0 + 3, c.y0 + 3 - fila_mayusculas(tipo_letra::pequena), texto, ROJO_CLARO,
                tipo_letra::pequena);
}

// Wrapped text from (x, y), no line wider than `ancho`; fails when it runs below y_max.
int parrafo(lienzo& l, std::string_view clave, int x, int y, int ancho, int y_max, std::string_view texto,
            sf::Color color) {
  for (const std::string& linea : parte_en_lineas(texto, ancho)) {
    if (y + alto_linea() > y_max) throw fallo("El texto de " + std::string(clave) + " no cabe en su página");
    escribe_texto(l, x, y, linea, color);
    y += alto_linea();
  }
  return y;
}

const std::string TEXTO_MISION =
    "Einstein: la nave te ha dejado junto al penal. Dentro, Melonia y Pistacho siguen encerrados en sus "
    "celdas. Sácalos de allí sin que te pillen los vigilantes y reuníos los tres en la salida del "
    "exterior: la nave os recogerá. Los botones de la barra cambian de personaje, y los objetos se usan "
    "arrastrándolos desde la mochila.";

lienzo dibuja_informe() {
  lienzo l(PAGINA.ancho, PAGINA.alto);
  pantalla(l, "INFORME DE LA MISIÓN");
  sello(l, "ALTO SECRETO");
  parrafo(l, "mision_informe", MARGEN, 28, PAGINA.ancho - 2 * MARGEN, 118, TEXTO_MISION, VERDE_CLARO);
  escribe_texto(l, MARGEN, 184, "> Elige una ficha para leerla_", VERDE, tipo_letra::pequena);
  return l;
}

// A prisoner's card.
struct ficha {
  std::string clave, titulo;
  figuras::personaje figura;
  std::vector<std::pair<std::string, std::string>> datos;
  std::string descripcion;
};

const std::vector<ficha>& fichas() {
  static const std::vector<ficha> FICHAS{
      {"mision_melonia", "FICHA: MELONIA", figuras::personaje::melonia,
       {{"Estado", "presa"}, {"Pelo", "cobrizo"}, {"Traje", "a rayas ocre"}},
       "Lista y decidida. Como Pistacho, sabe cavar y no le da miedo romper un espejo para sacarle "
       "partido a un trozo."},
      {"mision_pistacho", "FICHA: PISTACHO", figuras::personaje::pistacho,
       {{"Estado", "preso"}, {"Señas", "bajito, con gafas"}, {"Traje", "a rayas verde"}},
       "Tranquilo y con buen apetito. Cava como nadie y, como Melonia, se las apaña con un trozo de "
       "espejo."},
      {"mision_einstein", "FICHA: EL RESCATADOR", figuras::personaje::einstein,
       {{"Nombre", "Einstein"}, {"Llegada", "en platillo"}, {"Traje", "a rayas gris"}},
       "Sabio despistado. Es el único que puede vestirse de vigilante y girar la llave del agua."},
  };
  return FICHAS;
}

// The mugshots: the figure from the front and from the side at twice its size, against a
// chart with a line every five of its pixels.
constexpr caja FOTO{MARGEN + 2, 30, MARGEN + 2 + 122, 30 + 132};

void fotos(lienzo& l, figuras::personaje p) {
  l.rectangulo(FOTO, GRIS_MEDIO);  // mid grey, so white hair and pale stripes stand out
  for (int y = FOTO.y1 - 4; y > FOTO.y0; y -= 10) {
    const bool larga = (FOTO.y1 - 4 - y) % 20 == 0;
    l.linea_horizontal(FOTO.x0, FOTO.x1, y, PIZARRA);
    l.linea_horizontal(FOTO.x0, FOTO.x0 + (larga ? 8 : 4), y, GRIS_CLARO);
    l.linea_horizontal(FOTO.x1 - (larga ? 8 : 4), FOTO.x1, y, GRIS_CLARO);
  }
  lienzo pose(64, 60);
  figuras::dibuja(pose, 16, 58, p, figuras::de_pie(figuras::lado::frente));
  figuras::dibuja(pose, 46, 58, p, figuras::de_pie(figuras::lado::derecha));
  l.copia(ampliado(pose, 2), FOTO.x0 - 3, FOTO.y1 - 2 * 60 + 2);
  l.marco(FOTO.encoge(-1), VERDE);
}

lienzo dibuja_ficha(const ficha& f) {
  lienzo l(PAGINA.ancho, PAGINA.alto);
  pantalla(l, f.titulo);
  sello(l, "EXPEDIENTE");
  fotos(l, f.figura);
  const int x = FOTO.x1 + 10, ancho = PAGINA.ancho - MARGEN - x;
  int y = 30;
  for (const auto& [campo, valor] : f.datos) {
    escribe_texto(l, x, y, campo + ":", VERDE);
    escribe_texto(l, x + ancho_texto(campo + ": "), y, valor, VERDE_CLARO);
    y += alto_linea();
  }
  l.linea_horizontal(x, x + ancho, y + 3, VERDE_OSCURO);
  parrafo(l, f.clave, x, y + 8, ancho, 170, f.descripcion, VERDE_CLARO);
  return l;
}

// The buttons: a green frame; hovered, lit green with dark words, as a terminal selection.
struct boton_informe {
  std::string clave, texto;
  medida m;
  const preso* retrato;  // a small portrait on the left, or none
  bool flecha;           // a back arrow on the left
};

constexpr preso MELONIA = preso::melonia, PISTACHO = preso::pistacho, EINSTEIN = preso::einstein;
const boton_informe BOTONES[] = {
    {"mision_boton_ficha_melonia", "Ficha de Melonia", {136, 28, 2}, &MELONIA, false},
    {"mision_boton_ficha_pistacho", "Ficha de Pistacho", {136, 28, 2}, &PISTACHO, false},
    {"mision_boton_ficha_rescatador", "Ficha del rescatador", {136, 28, 2}, &EINSTEIN, false},
    {"mision_boton_volver_juego", "Volver al juego", {108, 28, 2}, nullptr, false},
    {"mision_boton_volver", "Volver", {76, 17, 2}, nullptr, true},
};

lienzo dibuja_boton(const boton_informe& b) {
  return hoja_boton(b.m.ancho, b.m.alto, [&b](lienzo& l, estado e) {
    const bool luz = e == estado::encendido;
    const sf::Color tinta = luz ? NEGRO : VERDE_CLARO;
    caja_biselada(l, l.todo(), luz ? bisel{VERDE, VERDE_CLARO, VERDE_OSCURO, VERDE_CLARO}
                                   : bisel{NEGRO, VERDE_OSCURO, VERDE_OSCURO, VERDE});
    int x = 6;
    if (b.retrato) {
      lienzo cara = busto(*b.retrato, 18, b.m.alto - 6);
      l.rectangulo(caja::de(x - 1, 2, 20, b.m.alto - 4), luz ? VERDE_OSCURO : CARBON);
      l.copia(cara, x, 3);
      x += 24;
    }
    if (b.flecha) {
      mapa(l, x, (b.m.alto - static_cast<int>(FLECHA.size())) / 2, FLECHA, tinta);
      x += 11;
    }
    const int libre = b.m.ancho - x - 4;
    comprueba_ancho(b.clave, b.texto, libre, tipo_letra::normal);
    const int y = (b.m.alto - 7) / 2 - fila_mayusculas();
    escribe_texto(l, x + (libre - ancho_texto(b.texto)) / 2, y, b.texto, tinta);
  });
}

}  // namespace

std::vector<recurso> piezas_mision() {
  std::vector<recurso> piezas{pieza("mision_informe", PAGINA, dibuja_informe)};
  for (const ficha& f : fichas()) piezas.push_back(pieza(f.clave, PAGINA, [&f] { return dibuja_ficha(f); }));
  for (const boton_informe& b : BOTONES) piezas.push_back(pieza(b.clave, b.m, [&b] { return dibuja_boton(b); }));
  return piezas;
}

}  // namespace genera::interfaz
