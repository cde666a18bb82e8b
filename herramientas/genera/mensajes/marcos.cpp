// The frames of the messages: every panel, note, sign and label is sized by its words.
#include <algorithm>

#include "herramientas/genera/comun/numeros.hpp"
#include "herramientas/genera/mensajes/piezas.hpp"

namespace genera::mensajes {

using namespace paleta;

int ancho_grande(std::string_view texto, int factor) { return ancho_texto(texto) * factor; }

void escribe_grande(lienzo& l, int x, int y, std::string_view texto, sf::Color color, int factor) {
  lienzo letras(static_cast<unsigned>(std::max(1, ancho_texto(texto))), static_cast<unsigned>(alto_glifo()));
  escribe_texto(letras, 0, 0, texto, color);
  l.copia(ampliado(letras, factor), x, y);
}

std::vector<std::string> lineas_parejas(std::string_view texto, int maximo, tipo_letra tipo) {
  std::vector<std::string> mejor = parte_en_lineas(texto, maximo, tipo);
  for (int ancho = maximo - 2; ancho > 8; ancho -= 2) {
    std::vector<std::string> prueba = parte_en_lineas(texto, ancho, tipo);
    if (prueba.size() != mejor.size() || ancho_lineas(prueba, tipo) > ancho) break;
    mejor = std::move(prueba);
  }
  return mejor;
}

int ancho_lineas(const std::vector<std::string>& lineas, tipo_letra tipo) {
  int ancho = 0;
  for (const std::string& s : lineas) ancho = std::max(ancho, ancho_texto(s, tipo));
  return ancho;
}

partes separa_titulo(std::string_view texto) {
  const std::size_t barra = texto.find('|');
  if (barra == std::string_view::npos) return {"", std::string(texto)};
  return {std::string(texto.substr(0, barra)), std::string(texto.substr(barra + 1))};
}

namespace {

constexpr int LINEA = 12;  // alto_linea() of the normal letters

// The look of each framed layout: border, its shade, the paper, the ink and the title ink.
struct aspecto {
  forma estilo;
  tono borde, sombra_borde, fondo, tinta, tinta_titulo;
};

constexpr aspecto ASPECTOS[] = {
    {forma::aviso, CELESTE, MARINO, NOCHE, BLANCO, AMARILLO},
    {forma::rechazo, ROJO_CLARO, VINO, NOCHE, BLANCO, ROJO_CLARO},
    {forma::pregunta, AMARILLO, OCRE, NOCHE, BLANCO, AMARILLO},
    {forma::comentario, ARENA, MADERA, NOCHE, BLANCO, AMARILLO},
    {forma::recogida, VERDE_CLARO, VERDE, NOCHE, BLANCO, VERDE_CLARO},
    {forma::nota, ARENA, MADERA, CREMA, NOCHE, VINO},
    {forma::certificado, OCRE, MARRON, CREMA, NOCHE, VINO},
    {forma::polaroid, NIEBLA, GRIS_MEDIO, BLANCO, MARINO, MARINO},
    {forma::cartel, ROJO, VINO, BLANCO, NEGRO, ROJO},
};

const aspecto& aspecto_de(forma f) {
  for (const aspecto& a : ASPECTOS)
    if (a.estilo == f) return a;
  throw fallo("Un mensaje tiene una forma sin marco");
}

// The lines of a title and a body, each with its ink.
struct renglon {
  std::string texto;
  sf::Color tinta;
};

std::vector<renglon> renglones(const partes& p, int maximo, const aspecto& a) {
  std::vector<renglon> r;
  if (!p.titulo.empty())
    for (std::string& s : lineas_parejas(p.titulo, maximo)) r.push_back({std::move(s), a.tinta_titulo});
  if (!p.cuerpo.empty())
    for (std::string& s : lineas_parejas(p.cuerpo, maximo)) r.push_back({std::move(s), a.tinta});
  return r;
}

int ancho_renglones(const std::vector<renglon>& r) {
  int ancho = 0;
  for (const renglon& x : r) ancho = std::max(ancho, ancho_texto(x.texto));
  return ancho;
}

// The lines from the top (y is the top of the first glyph box), each centred on cx or, when
// cx is negative, left-aligned at x.
void escribe_renglones(lienzo& l, const std::vector<renglon>& r, int x, int cx, int y) {
  for (const renglon& linea : r) {
    const int px = cx >= 0 ? cx - ancho_texto(linea.texto) / 2 : x;
    escribe_texto(l, px, y, linea.texto, linea.tinta);
    y += LINEA;
  }
}

// A frame three pixels thick with its corners rounded off.
void marco_panel(lienzo& l, const aspecto& a) {
  const caja todo = l.todo();
  l.rectangulo(todo, NEGRO);
  l.marco(todo.encoge(1), a.borde);
  l.marco(todo.encoge(2), a.sombra_borde);
  l.rectangulo(todo.encoge(3), a.fondo);
  for (int x : {todo.x0, todo.x1 - 1})
    for (int y : {todo.y0, todo.y1 - 1}) l.punto(x, y, sf::Color::Transparent);
}

// Height of n lines of normal text, from the top of the first glyph box to the bottom of the
// last one.
int alto_texto(std::size_t n) { return static_cast<int>(n) * LINEA - 1; }

lienzo etiqueta(const mensaje_texto& m, sf::Color tinta) {
  const std::string texto = con_numeros(m.texto);
  lienzo l(static_cast<unsigned>(ancho_texto(texto, tipo_letra::pequena)),
           static_cast<unsigned>(alto_glifo(tipo_letra::pequena)));
  escribe_texto(l, 0, 0, texto, tinta, tipo_letra::pequena);
  return l;
}

// A caption over the screen carries its own outline, as nothing adds one.
lienzo rotulo(const mensaje_texto& m, tipo_letra tipo, sf::Color tinta) {
  const std::string texto = con_numeros(m.texto);
  lienzo l(static_cast<unsigned>(ancho_texto(texto, tipo) + 2), static_cast<unsigned>(alto_glifo(tipo) + 2));
  escribe_con_borde(l, 1, 1, texto, tinta, NEGRO, tipo);
  return l;
}

// The framed panel: an optional illustration on the left, the lines on the right (centred when
// there is no illustration).
lienzo panel(const mensaje_texto& m) {
  const aspecto& a = aspecto_de(m.estilo);
  const bool con_dibujo = !m.dibujo.empty();
  const lienzo ilustracion = con_dibujo ? dibujo(m.dibujo) : lienzo(1, 1);
  const std::vector<renglon> r = renglones(separa_titulo(con_numeros(m.texto)), con_dibujo ? 168 : 216, a);
  const int texto_an = ancho_renglones(r), texto_al = alto_texto(r.size());
  const int hueco = con_dibujo ? ilustracion.ancho() + 4 + 6 : 0;  // the picture's box and the gap
  const int dentro_al = std::max(texto_al - 2, con_dibujo ? ilustracion.alto() + 4 : 0);
  lienzo l(static_cast<unsigned>(8 + hueco + texto_an + 8), static_cast<unsigned>(8 + dentro_al + 8 - 2));
  marco_panel(l, a);
  if (con_dibujo) {
    const int y = (l.alto() - ilustracion.alto() - 4) / 2;
    l.rectangulo(caja::de(8, y, ilustracion.ancho() + 4, ilustracion.alto() + 4), a.sombra_borde);
    l.rectangulo(caja::de(9, y + 1, ilustracion.ancho() + 2, ilustracion.alto() + 2), NOCHE_CLARA);
    l.copia(ilustracion, 10, y + 2);
  }
  // The glyph boxes start two rows above the capitals: the block is centred on its ink.
  const int y = (l.alto() - texto_al) / 2;
  escribe_renglones(l, r, 8 + hueco, con_dibujo ? -1 : l.ancho() / 2, y);
  return l;
}

// A paper note with a pin, or a certificate with its seal: dark ink on light paper.
lienzo papel(const mensaje_texto& m) {
  const aspecto& a = aspecto_de(m.estilo);
  const bool certificado = m.estilo == forma::certificado;
  partes p = separa_titulo(con_numeros(m.texto));
  std::vector<renglon> r;
  if (certificado) r.push_back({"CERTIFICADO", a.tinta_titulo});
  for (renglon& x : renglones(p, certificado ? 176 : 150, a)) r.push_back(std::move(x));
  if (certificado) r[1].tinta = MARRON;
  const int arriba = certificado ? 8 : 10;  // a note leaves room for its pin
  const int an = ancho_renglones(r) + 20, al = alto_texto(r.size()) + arriba + (certificado ? 26 : 8);
  lienzo l(static_cast<unsigned>(std::max(an, certificado ? 150 : 80)), static_cast<unsigned>(al));
  const caja hoja = l.todo();
  l.rectangulo(hoja, a.fondo);
  l.tramado(hoja, a.fondo, NIEBLA, 0.15f);
  if (certificado) {
    l.marco(hoja, a.sombra_borde);
    l.marco(hoja.encoge(2), a.borde);
    l.marco(hoja.encoge(4), a.borde);
    // The seal with its two ribbons, bottom right.
    const int sx = l.ancho() - 16, sy = l.alto() - 14;
    l.poligono({{sx - 4, sy}, {sx - 1, sy}, {sx - 3, sy + 10}, {sx - 6, sy + 8}}, ROJO);
    l.poligono({{sx + 1, sy}, {sx + 4, sy}, {sx + 6, sy + 8}, {sx + 3, sy + 10}}, ROJO);
    l.circulo(sx, sy, 6, ROJO);
    l.circulo(sx, sy, 4, ROJO_CLARO, false);
    l.circulo(sx - 1, sy - 1, 1, ROJO_CLARO);
  } else {
    // A sheet with a shadowed fold at the lower right and a red pin at the top.
    l.linea_vertical(hoja.x1 - 1, 1, hoja.y1, a.sombra_borde);
    l.linea_horizontal(1, hoja.x1, hoja.y1 - 1, a.sombra_borde);
    l.linea_vertical(hoja.x1 - 2, 2, hoja.y1 - 1, a.borde);
    l.linea_horizontal(2, hoja.x1 - 1, hoja.y1 - 2, a.borde);
    l.poligono({{hoja.x1 - 7, hoja.y1}, {hoja.x1, hoja.y1 - 7}, {hoja.x1, hoja.y1}}, sf::Color::Transparent);
    l.linea(hoja.x1 - 7, hoja.y1 - 1, hoja.x1 - 1, hoja.y1 - 7, a.sombra_borde);
    l.circulo(l.ancho() / 2, 4, 2, ROJO);
    l.punto(l.ancho() / 2 - 1, 3, ROJO_CLARO);
  }
  escribe_renglones(l, r, 0, l.ancho() / 2, arriba);
  return l;
}

// A sign: the title in letters twice as big, the body below.
lienzo cartel(const mensaje_texto& m) {
  const aspecto& a = aspecto_de(m.estilo);
  const partes p = separa_titulo(con_numeros(m.texto));
  std::vector<renglon> r = renglones({"", p.cuerpo}, 200, a);
  const int titulo_an = ancho_grande(p.titulo, 2);
  const int an = std::max(titulo_an, ancho_renglones(r)) + 20;
  const int al = 8 + 2 * 9 + 4 + alto_texto(r.size()) + 6;
  lienzo l(static_cast<unsigned>(an), static_cast<unsigned>(al));
  l.rectangulo(l.todo(), GRIS_OSCURO);
  l.rectangulo(l.todo().encoge(1), a.fondo);
  l.marco(l.todo().encoge(2), a.borde);
  l.marco(l.todo().encoge(3), a.borde);
  for (int x : {5, an - 6})
    for (int y : {5, al - 6}) l.punto(x, y, GRIS_MEDIO);  // the screws
  escribe_grande(l, (an - titulo_an) / 2, 8 - 4, p.titulo, a.tinta_titulo, 2);
  escribe_renglones(l, r, 0, an / 2, 8 + 2 * 9 + 4 - 2);
  return l;
}

// An instant photo: the picture in a white frame, the caption written below it.
lienzo polaroid(const mensaje_texto& m) {
  const aspecto& a = aspecto_de(m.estilo);
  const lienzo foto = dibujo(m.dibujo);
  const std::vector<renglon> r = renglones({"", con_numeros(m.texto)}, foto.ancho() + 4, a);
  const int an = foto.ancho() + 12, al = 6 + foto.alto() + 4 + alto_texto(r.size()) + 4;
  lienzo l(static_cast<unsigned>(an), static_cast<unsigned>(al));
  l.rectangulo(l.todo(), a.sombra_borde);
  l.rectangulo(caja::de(0, 0, an - 1, al - 1), a.fondo);
  l.marco(caja::de(0, 0, an - 1, al - 1), a.borde);
  l.rectangulo(caja::de(5, 5, foto.ancho() + 2, foto.alto() + 2), CARBON);
  l.copia(foto, 6, 6);
  escribe_renglones(l, r, 0, an / 2, 6 + foto.alto() + 4);
  return l;
}

}  // namespace

lienzo dibuja_mensaje(const mensaje_texto& m) {
  switch (m.estilo) {
    case forma::etiqueta: return etiqueta(m, BLANCO);
    case forma::accion: return etiqueta(m, AMARILLO);
    case forma::rotulo: return rotulo(m, tipo_letra::pequena, BLANCO);
    case forma::titular: return rotulo(m, tipo_letra::normal, AMARILLO);
    case forma::nota:
    case forma::certificado: return papel(m);
    case forma::cartel: return cartel(m);
    case forma::polaroid: return polaroid(m);
    case forma::especial: break;
    default: return panel(m);
  }
  throw fallo("El mensaje " + std::string(m.clave) + " tiene un dibujo propio");
}

}  // namespace genera::mensajes
