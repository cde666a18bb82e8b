// The message pictures with a layout of their own: the character-change sign, the joke
// game-over and its stamp, the mission report, the epilogue and the developer's hole with
// their animation sheets, and the two halves of the haunted-corridor painting. The scenes are
// painted at half size and doubled, like the other illustrations.
#include <algorithm>
#include <array>
#include <cmath>
#include <functional>

#include "herramientas/genera/comun/numeros.hpp"
#include "herramientas/genera/mensajes/piezas.hpp"

namespace genera::mensajes {

namespace {

using namespace paleta;
using color = sf::Color;

// A dark text panel across a picture, with the title in yellow.
void banda_de_texto(lienzo& l, caja c, std::string_view texto) {
  const partes pt = separa_titulo(con_numeros(texto));
  std::vector<std::string> titulo = pt.titulo.empty() ? std::vector<std::string>{} : lineas_parejas(pt.titulo, c.ancho() - 16);
  std::vector<std::string> cuerpo = lineas_parejas(pt.cuerpo, c.ancho() - 16);
  r(l, c.x0, c.y0, c.ancho(), c.alto(), NEGRO);
  l.marco(c.encoge(1), ARENA);
  l.marco(c.encoge(2), MADERA);
  r(l, c.x0 + 3, c.y0 + 3, c.ancho() - 6, c.alto() - 6, NOCHE);
  const int lineas = static_cast<int>(titulo.size() + cuerpo.size());
  int y = c.y0 + (c.alto() - lineas * 12 + 1) / 2;
  const int cx = (c.x0 + c.x1) / 2;
  for (const auto& [grupo, tinta] : {std::pair{&titulo, color(AMARILLO)}, std::pair{&cuerpo, color(BLANCO)}})
    for (const std::string& s : *grupo) {
      escribe_texto(l, cx - ancho_texto(s) / 2, y, s, tinta);
      y += 12;
    }
}

// ---- the name sign of a character change: three rows of 9 pixels, 11 apart ----

lienzo nombres_jugadores() {
  const mensaje_texto& m = texto_de("msj_comentario_nombres_jugadores");
  const std::vector<std::string> nombres = parte_en_lineas(m.texto, 1000);
  const int ancho = ancho_lineas(nombres) + 2;
  lienzo l(static_cast<unsigned>(ancho), 31);
  for (std::size_t i = 0; i < nombres.size() && i < 3; ++i) {
    const int x = (ancho - ancho_texto(nombres[i])) / 2, y = 11 * static_cast<int>(i) - fila_mayusculas() + 1;
    escribe_con_borde(l, x, y, nombres[i], AMARILLO, NEGRO);
    const int base = 11 * static_cast<int>(i) + 7;  // the capitals' bottom row takes a shade
    for (int j = 0; j < l.ancho(); ++j)
      if (l.lee(j, base) == sf::Color(AMARILLO)) p(l, j, base, OCRE);
  }
  return l;
}

// ---- the joke game-over: the notice and the stamp that lands on it ----

lienzo game_over() {
  const partes pt = separa_titulo(texto_de("msj_game_over").texto);
  const std::vector<std::string> cuerpo = lineas_parejas(pt.cuerpo, 200);
  const lienzo calavera = dibujo("calavera");
  const int titulo_an = ancho_grande(pt.titulo, 3);
  const int an = std::max(titulo_an, ancho_lineas(cuerpo)) + 28;
  const int y_calavera = 10 + 7 * 3 + 6, y_cuerpo = y_calavera + calavera.alto() + 4;
  const int al = y_cuerpo + static_cast<int>(cuerpo.size()) * 12 + 6;
  lienzo l(static_cast<unsigned>(an), static_cast<unsigned>(al));
  r(l, 0, 0, an, al, NEGRO);
  l.marco(l.todo().encoge(1), ROJO);
  l.marco(l.todo().encoge(3), ROJO);
  const int tx = (an - titulo_an) / 2, ty = 10 - 2 * 3;
  escribe_grande(l, tx + 2, ty + 2, pt.titulo, VINO, 3);
  escribe_grande(l, tx, ty, pt.titulo, ROJO_CLARO, 3);
  l.copia(calavera, (an - calavera.ancho()) / 2, y_calavera);
  int y = y_cuerpo - 2;
  for (const std::string& s : cuerpo) {
    escribe_texto(l, (an - ancho_texto(s)) / 2, y, s, BLANCO);
    y += 12;
  }
  return l;
}

lienzo es_broma() {
  const std::string texto(texto_de("msj_es_broma").texto);
  const int an = ancho_grande(texto, 2) + 16, al = 7 * 2 + 14;
  lienzo recto(static_cast<unsigned>(an + 2), static_cast<unsigned>(al));
  recto.marco(recto.todo(), ROJO_CLARO);
  recto.marco(recto.todo().encoge(1), ROJO_CLARO);
  recto.marco(recto.todo().encoge(3), ROJO_CLARO);
  for (int dx : {0, 1}) escribe_grande(recto, 8 + dx, 7 - 2 * 2, texto, ROJO_CLARO, 2);  // strokes a pixel bolder
  // Worn ink: a dithered share of the strokes is left out.
  for (int y = 0; y < al; ++y)
    for (int x = 0; x < recto.ancho(); ++x)
      if (recto.lee(x, y).a > 0 && ruido(x, y, 587) < 0.12f) p(recto, x, y, sf::Color::Transparent);
  // Stamped at a slant: each row slides a little.
  const int inclina = al / 4;
  lienzo l(static_cast<unsigned>(recto.ancho() + inclina), static_cast<unsigned>(al));
  for (int y = 0; y < al; ++y) l.copia(recto, {0, y, recto.ancho(), y + 1}, (al - 1 - y) / 4, y);
  return l;
}

// ---- the end-of-mission report: a green terminal ----

lienzo informe() {
  const partes pt = separa_titulo(texto_de("informe_fin_mision").texto);
  const std::vector<std::string> cuerpo = parte_en_lineas(pt.cuerpo, 220);
  const int an = std::max(ancho_texto(pt.titulo), ancho_lineas(cuerpo)) + 32;
  const int al = 16 + 12 + 6 + static_cast<int>(cuerpo.size()) * 12 + 14;
  lienzo l(static_cast<unsigned>(an), static_cast<unsigned>(al));
  r(l, 0, 0, an, al, GRIS_MEDIO);  // the monitor's casing
  l.marco(l.todo(), NEGRO);
  r(l, 1, 1, an - 2, 1, GRIS_CLARO);
  const caja pantalla{8, 8, an - 8, al - 8};
  r(l, pantalla.x0, pantalla.y0, pantalla.ancho(), pantalla.alto(), NEGRO);
  for (int y = pantalla.y0; y < pantalla.y1; y += 2) r(l, pantalla.x0, y, pantalla.ancho(), 1, VERDE_OSCURO);
  r(l, an - 14, al - 5, 3, 2, VERDE_CLARO);  // the power light
  escribe_texto(l, 16, 14, pt.titulo, VERDE_CLARO);
  r(l, 16, 14 + 12, ancho_texto(pt.titulo), 1, VERDE);
  int y = 14 + 12 + 5;
  for (const std::string& s : cuerpo) {
    escribe_texto(l, 16, y, s, s.starts_with("RESULTADO") ? color(AMARILLO) : color(VERDE_CLARO));
    y += 12;
  }
  r(l, 16 + ancho_texto(cuerpo.back()) + 2, y - 12 + 2, 5, 7, VERDE_CLARO);  // the cursor
  return l;
}

// ---- small figures for the scenes ----

enum class persona { einstein, melonia, pistacho, programador };

struct aspecto_persona {
  tono pelo, ropa, raya;
  bool bigote, gafas;
};

aspecto_persona de(persona q) {
  switch (q) {
    case persona::einstein: return {BLANCO, NIEBLA, PIZARRA, true, false};
    case persona::melonia: return {TEJA, OCRE, MARRON, false, false};
    case persona::pistacho: return {TIERRA, VERDE_AGUA, VERDE_OSCURO, false, true};
    case persona::programador: return {TIERRA_OSCURA, MAGENTA, MAGENTA, false, true};
  }
  return {};
}

// A seated or standing person seen from the front at a quarter of a prisoner's size: the head's
// top-left at (x, y), 7 wide; `boca` opens the mouth.
void personita(lienzo& l, int x, int y, persona q, bool boca, bool ojos_cerrados = false) {
  const aspecto_persona a = de(q);
  r(l, x - 1, y + 7, 9, 7, a.ropa);
  for (int fy = y + 8; fy < y + 14; fy += 2) r(l, x - 1, fy, 9, 1, a.raya);
  r(l, x, y, 7, 7, PIEL);
  switch (q) {
    case persona::einstein:
      r(l, x - 1, y - 1, 9, 2, a.pelo), r(l, x - 2, y, 2, 4, a.pelo), r(l, x + 7, y, 2, 4, a.pelo);
      break;
    case persona::melonia: r(l, x - 1, y - 1, 9, 2, a.pelo), r(l, x - 1, y, 1, 8, a.pelo), r(l, x + 7, y, 1, 8, a.pelo); break;
    default: r(l, x - 1, y, 1, 4, a.pelo), r(l, x + 7, y, 1, 4, a.pelo), r(l, x + 1, y - 1, 5, 1, mas_claro(PIEL));
  }
  const color ojo = ojos_cerrados ? color(mas_oscuro(PIEL)) : color(NEGRO);
  p(l, x + 2, y + 3, ojo), p(l, x + 4, y + 3, ojo);
  if (a.gafas) {  // the rims above and beside the eyes
    r(l, x + 1, y + 2, 5, 1, NEGRO);
    p(l, x + 1, y + 3, NEGRO), p(l, x + 5, y + 3, NEGRO);
  }
  if (a.bigote) r(l, x + 2, y + 5, 3, 1, a.pelo);
  if (boca) r(l, x + 2, y + 5 + (a.bigote ? 1 : 0), 3, 1, ROJO);
  else p(l, x + 3, y + 5 + (a.bigote ? 1 : 0), mas_oscuro(PIEL));
}

// A little flying saucer, centred on (x, y).
void platillo(lienzo& l, int x, int y, int f) {
  l.elipse(x, y, 7, 2, GRIS_CLARO);
  l.elipse(x, y - 2, 3, 2, CIAN_CLARO);
  for (int i = -1; i <= 1; ++i) p(l, x + i * 4, y + 1, (f / 3 + i) % 2 ? color(AMARILLO) : color(ROJO_CLARO));
}

void estrellas(lienzo& l, caja c, unsigned semilla) {
  for (int y = c.y0; y < c.y1; ++y)
    for (int x = c.x0; x < c.x1; ++x)
      if (ruido(x, y, semilla) > 0.985f) p(l, x, y, ruido(x, y, semilla + 1) > 0.5f ? color(BLANCO) : color(CELESTE));
}

// ---- the epilogue: a living room and a UFO stop, 80 frames each ----

constexpr int CUADROS_EPILOGO = 80;

// The left strip at half size (107 by 68): Melonia and Pistacho on the sofa watching the
// television, popcorn going up and down, the cat asleep on the rug.
void salon(lienzo& l, int f) {
  r(l, 0, 0, 107, 52, ARENA);
  for (int x = 3; x < 107; x += 6) r(l, x, 0, 2, 52, CREMA);
  r(l, 0, 52, 107, 16, MADERA);
  for (int y = 55; y < 68; y += 4) r(l, 0, y, 107, 1, TIERRA);
  // The window with the night outside, and a UFO passing once per loop.
  r(l, 8, 6, 22, 16, MADERA);
  r(l, 10, 8, 18, 12, NOCHE);
  estrellas(l, {10, 8, 28, 20}, 5);
  if (f >= 20 && f < 44) {
    lienzo cielo(18, 12);
    platillo(cielo, (f - 20) - 3, 5, f);
    l.copia(cielo, 10, 8);
  }
  r(l, 18, 8, 1, 12, MADERA);
  // The television on its table, flickering.
  r(l, 80, 40, 22, 12, MARRON);
  r(l, 82, 26, 18, 14, CARBON);
  const color pantallas[] = {CIAN, AZUL_CLARO, CELESTE, BLANCO, CIAN_CLARO};
  const color luz = pantallas[(f / 4 + f / 7) % 5];
  r(l, 84, 28, 14, 10, luz);
  l.tramado(caja::de(84, 28, 14, 10), luz, AZUL, 0.25f);
  l.linea(88, 25, 85, 20, GRIS_CLARO), l.linea(94, 25, 97, 20, GRIS_CLARO);
  // The sofa and the two of them.
  r(l, 8, 32, 64, 10, VINO);
  r(l, 8, 32, 64, 1, ROJO);
  personita(l, 22, 21, persona::melonia, (f / 8) % 3 == 0);
  personita(l, 48, 21, persona::pistacho, (f % 20) >= 10 && (f % 20) < 13);
  r(l, 4, 36, 8, 14, ROJO), r(l, 68, 36, 8, 14, ROJO);  // the arms of the sofa
  r(l, 8, 40, 64, 10, ROJO);
  r(l, 8, 49, 64, 2, VINO);
  // The popcorn bowl between them; Pistacho's hand goes to it and to his mouth.
  l.elipse(38, 39, 5, 2, BLANCO);
  for (int i = 0; i < 5; ++i) p(l, 35 + i * 2, 37 - (i % 2), CREMA);
  const int fase = f % 20;
  const int mano_y = fase < 10 ? 38 - fase / 3 : 26 + (fase - 10);
  const int mano_x = fase < 10 ? 44 : 50;
  l.linea(49, 31, mano_x, mano_y, VERDE_AGUA);
  r(l, mano_x - 1, mano_y - 1, 2, 2, PIEL);
  // Wilson on the rug, his tail tip swinging.
  l.elipse(53, 61, 14, 3, VERDE_OSCURO);
  l.elipse(54, 59, 6, 3, OCRE);
  l.circulo(48, 58, 3, OCRE);
  p(l, 46, 55, OCRE), p(l, 50, 55, OCRE);
  r(l, 47, 58, 1, 1, MARRON), r(l, 49, 58, 1, 1, MARRON);  // asleep
  const int cola = (f / 5) % 4;
  l.linea(60, 60, 63, 58 - (cola == 1 || cola == 2 ? 2 : 0), OCRE);
  if ((f / 10) % 2) escribe_texto(l, 56, 46, "z", BLANCO, tipo_letra::pequena);
}

// The right strip at half size (54 by 68): Einstein waits at the UFO stop, checks his watch,
// and the UFO 587 crosses the sky.
void parada(lienzo& l, int f) {
  r(l, 0, 0, 54, 68, NOCHE);
  for (int y = 30; y < 58; ++y) r(l, 0, y, 54, 1, y < 44 ? NOCHE : NOCHE_CLARA);
  estrellas(l, {0, 0, 54, 40}, 11);
  l.circulo(44, 9, 4, CREMA);
  l.circulo(46, 8, 3, NOCHE);
  r(l, 0, 58, 54, 10, MUSGO);
  for (int x = 1; x < 54; x += 3) p(l, x, 58, VERDE);
  // The stop's sign.
  r(l, 41, 30, 2, 28, GRIS_CLARO);
  r(l, 35, 20, 15, 10, AZUL);
  r(l, 36, 21, 13, 8, BLANCO);
  escribe_texto(l, 37, 21, "587", AZUL, tipo_letra::pequena);
  // Einstein standing, looking at his watch now and then.
  const int x = 16, y = 33;
  personita(l, x, y, persona::einstein, false, (f % 40) == 20);
  r(l, x, y + 14, 3, 10, NIEBLA), r(l, x + 4, y + 14, 3, 10, NIEBLA);
  r(l, x, y + 17, 7, 1, PIZARRA), r(l, x, y + 20, 7, 1, PIZARRA);
  r(l, x - 1, y + 24, 4, 2, CARBON), r(l, x + 4, y + 24, 4 + ((f / 4) % 2), 2, CARBON);  // a tapping foot
  const bool reloj = (f % 40) >= 28;
  if (reloj) {
    l.linea(x + 7, y + 8, x + 10, y + 10, NIEBLA);
    r(l, x + 9, y + 9, 2, 2, AMARILLO);
  } else {
    r(l, x + 8, y + 8, 1, 5, NIEBLA);
  }
  r(l, x - 2, y + 8, 1, 5, NIEBLA);
  // The UFO crosses from left to right once per loop.
  const int ux = -10 + (f * 74) / CUADROS_EPILOGO;
  platillo(l, ux, 12 + static_cast<int>(std::lround(2 * std::sin(f * 0.4))), f);
}

// One frame of the epilogue as the 320 by 136 band: both strips doubled.
lienzo banda_epilogo(int f) {
  lienzo izquierda(107, 68), derecha(54, 68);
  salon(izquierda, f);
  parada(derecha, f);
  lienzo banda(320, 136);
  banda.copia(ampliado(izquierda, 2), {0, 0, 213, 136}, 0, 0);
  banda.copia(ampliado(derecha, 2), {0, 0, 107, 136}, 213, 0);
  r(banda, 212, 0, 2, 136, NEGRO);  // the seam between the two strips
  return banda;
}

lienzo epilogo() {
  const partes pt = separa_titulo(texto_de("final_vida_cotidiana").texto);
  lienzo l(320, 200, NOCHE);
  escribe_texto(l, (320 - ancho_texto(pt.titulo)) / 2, 24 - 11 - 4, pt.titulo, AMARILLO);
  l.copia(banda_epilogo(0), 0, 24);
  int y = 160 + 6;
  for (const std::string& s : lineas_parejas(pt.cuerpo, 300)) {
    escribe_texto(l, (320 - ancho_texto(s)) / 2, y, s, BLANCO);
    y += 12;
  }
  return l;
}

lienzo gestos_epilogo() {
  lienzo l(1920, 1904);
  for (int f = 0; f < CUADROS_EPILOGO; ++f) l.copia(banda_epilogo(f), (f % 6) * 320, (f / 6) * 136);
  return l;
}

// ---- the developer's hole: a close-up of the wall, the developer typing inside ----

constexpr int CELDAS_TECLEO = 42;
constexpr caja FIGURA_TECLEO = caja::de(151, 81, 75, 41);  // where the game lays the typing figure

// The whole close-up at half size (160 by 100) with the developer at cell `c`: 0 still, 1 to
// 39 typing (the text grows on the screen), 40 thinking and 41 the same with a blink.
lienzo agujero(int c) {
  lienzo l(160, 100);
  r(l, 0, 0, 160, 100, NIEBLA);
  for (int y = 0; y < 100; y += 6)
    for (int x = (y / 6) % 2 * 7; x < 160; x += 14) l.marco(caja::de(x, y, 14, 6), GRIS_CLARO);
  l.linea(10, 8, 22, 20, GRIS_MEDIO), l.linea(22, 20, 20, 30, GRIS_MEDIO);
  // The hole, its broken bricks around the rim.
  l.elipse(94, 50, 40, 26, TEJA);
  l.elipse(94, 50, 37, 23, TIERRA_OSCURA);
  l.elipse(94, 51, 35, 21, CARBON);
  for (int i = 0; i < 14; ++i) {
    const float a = static_cast<float>(i) * 0.449f;
    p(l, 94 + static_cast<int>(38 * std::cos(a)), 50 + static_cast<int>(24 * std::sin(a)), GRIS_CLARO);
  }
  // Inside: a desk, the screen's glow, a mug and the developer, facing right.
  r(l, 62, 60, 62, 2, MADERA);
  r(l, 64, 62, 2, 8, TIERRA), r(l, 118, 62, 2, 8, TIERRA);
  r(l, 98, 42, 14, 11, GRIS_MEDIO);
  r(l, 99, 43, 12, 8, VERDE_OSCURO);
  const int escritas = c >= 1 && c <= 39 ? c : (c >= 40 ? 39 : 0);
  for (int linea = 0; linea < 4; ++linea) {
    const int largo = std::clamp(escritas - linea * 10, 0, 10);
    if (largo > 0) r(l, 100, 44 + linea * 2, largo, 1, VERDE_CLARO);
  }
  r(l, 103, 53, 4, 7, GRIS_MEDIO);
  r(l, 94, 58, 10, 2, GRIS_CLARO);  // the keyboard
  r(l, 114, 56, 3, 4, BLANCO);      // the mug
  // The developer: hooded back, head in profile, glasses catching the light.
  r(l, 80, 50, 10, 11, MAGENTA);
  r(l, 79, 52, 2, 9, MAGENTA);
  r(l, 82, 43, 7, 7, PIEL);
  r(l, 81, 42, 7, 3, TIERRA_OSCURA);
  r(l, 81, 44, 2, 4, TIERRA_OSCURA);
  const bool parpadeo = c == 41;
  r(l, 87, 45, 2, 1, NEGRO);
  p(l, 88, 45, parpadeo ? color(PIEL) : color(CIAN_CLARO));
  r(l, 78, 61, 14, 3, TIERRA);  // the chair
  r(l, 84, 64, 2, 6, GRIS_OSCURO);
  if (c >= 40) {  // thinking: a hand at the chin
    l.linea(88, 52, 88, 48, MAGENTA);
    r(l, 88, 48, 2, 2, PIEL);
  } else {
    const bool arriba = c > 0 && c % 2 == 1;
    l.linea(88, 52, 95, 57, MAGENTA);
    r(l, 95, arriba ? 56 : 57, 2, 1, PIEL);
    r(l, 99, arriba ? 57 : 56, 2, 1, PIEL);
  }
  return l;
}

lienzo agujero_desarrollador() {
  lienzo l = ampliado(agujero(0), 2);
  banda_de_texto(l, {4, 150, 316, 196}, texto_de("agujero_desarrollador_ilustrado").texto);
  return l;
}

lienzo tecleo_desarrollador() {
  lienzo l(7 * 75, 6 * 41);
  for (int c = 0; c < CELDAS_TECLEO; ++c)
    l.copia(ampliado(agujero(c), 2), FIGURA_TECLEO, (c % 7) * 75, (c / 7) * 41);
  return l;
}

// ---- the haunted corridor: the painting on top, its caption pasted over the bottom ----

// The painting at half size: a gilded frame around a hotel corridor in perspective, its
// carpet of interlocking hexagons and the word on the far door.
lienzo pasillo() {
  lienzo l(160, 100, CARBON);
  const caja marco{6, 2, 154, 73};
  r(l, marco.x0, marco.y0, marco.ancho(), marco.alto(), OCRE);
  l.marco(marco, MARRON);
  l.marco(marco.encoge(2), MARRON);
  l.linea_horizontal(marco.x0 + 1, marco.x1 - 1, marco.y0 + 1, AMARILLO);
  const caja lienzo_cuadro = marco.encoge(4);
  const int fx = 80, fy = 34;  // the vanishing point
  l.limita(lienzo_cuadro);
  l.rellena(lienzo_cuadro, [&](int x, int y) -> color {
    const float dx = static_cast<float>(x - fx), dy = static_cast<float>(y - fy);
    if (dy > std::abs(dx) * 0.45f) {  // the carpet, hexagons shrinking towards the far end
      const float z = 40.0f / dy;
      const float u = dx * z, v = z * 12.0f;
      const int hx = static_cast<int>(std::floor(u / 6.0f + (static_cast<int>(std::floor(v)) % 2) * 0.5f));
      const float fu = u / 6.0f - std::floor(u / 6.0f), fv = v - std::floor(v);
      if (fu < 0.12f || fv < 0.12f) return TEJA;
      return (hx + static_cast<int>(std::floor(v))) % 2 ? color(MARRON) : color(OCRE);
    }
    if (-dy > std::abs(dx) * 0.45f) return y % 5 == 0 ? color(NIEBLA) : color(CREMA);  // the ceiling
    const float z = 40.0f / std::abs(dx);  // the walls with their doors
    const int tramo = static_cast<int>(z * 6.0f) % 3;
    return tramo == 0 && std::abs(dy) < std::abs(dx) * 0.3f ? color(VINO) : color(ARENA);
  });
  // The far door with the word written on it, and two lamps.
  r(l, fx - 8, fy - 9, 16, 18, VINO);
  l.marco(caja::de(fx - 8, fy - 9, 16, 18), TIERRA_OSCURA);
  escribe_texto(l, fx - 11, fy - 6, "REDRUM", ROJO_CLARO, tipo_letra::pequena);
  for (int lx : {fx - 30, fx + 30}) {
    l.circulo(lx, 12, 2, AMARILLO);
    p(l, lx, 9, BLANCO);
  }
  l.sin_limite();
  return l;
}

lienzo resplandor() { return ampliado(pasillo(), 2); }

lienzo pie_redrum() {
  lienzo l(320, 200);
  banda_de_texto(l, {0, 74, 320, 125}, texto_de("pie_cuadro_redrum").texto);
  return l;
}

// ---- the cheese close-ups: the poisoning sequence cuts its pieces out of these ----

// The poisoning sequence draws the upper 320 by 172 of the plain close-up, then the bottle and
// the stream cut from the poisoned one, where the wall's blue (0, 0, 170) becomes transparent;
// so the wall behind both pieces is that blue and nothing else, and each piece stays inside
// its rectangle.
constexpr caja BOTELLA_QUESO = caja::de(16, 0, 107, 81);
constexpr caja CHORRO_QUESO = caja::de(123, 45, 20, 29);
constexpr int ALTO_PRIMER_PLANO = 172;

// The bottle lying tilted with its mouth at the right, and the green stream it pours, on the
// close-up at half size.
void botella_y_chorro(lienzo& l) {
  const float ax = 42.0f, ay = 14.0f, largo = std::hypot(ax, ay);
  const float ux = ax / largo, uy = ay / largo, nx = -uy, ny = ux;
  const auto punto = [&](float a, float b) {
    return sf::Vector2i{static_cast<int>(std::lround(18 + ux * a + nx * b)), static_cast<int>(std::lround(8 + uy * a + ny * b))};
  };
  l.poligono({punto(0, -7), punto(30, -7), punto(30, 7), punto(0, 7)}, VERDE_OSCURO);
  l.poligono({punto(30, -7), punto(36, -3), punto(36, 3), punto(30, 7)}, VERDE_OSCURO);
  l.poligono({punto(36, -3), punto(largo, -3), punto(largo, 3), punto(36, 3)}, VERDE_OSCURO);
  l.poligono({punto(2, -6), punto(28, -6), punto(28, -4), punto(2, -4)}, VERDE);  // the glint
  l.poligono({punto(10, -7), punto(24, -7), punto(24, 7), punto(10, 7)}, CREMA);
  const sf::Vector2i calavera = punto(17, 0);
  l.circulo(calavera.x, calavera.y - 1, 3, NEGRO);
  r(l, calavera.x - 2, calavera.y + 1, 5, 2, NEGRO);
  p(l, calavera.x - 1, calavera.y - 1, CREMA), p(l, calavera.x + 1, calavera.y - 1, CREMA);
  r(l, 62, 23, 3, 14, VERDE_CLARO);
  r(l, 65, 24, 1, 12, VERDE);
  p(l, 66, 30, VERDE_CLARO);
}

// The close-up at half size (160 by 86): the blue wall, the table and the cheese on its plate,
// green when poisoned.
lienzo queso(bool envenenado) {
  lienzo l(160, 86, AZUL);
  r(l, 0, 50, 160, 36, MADERA);
  r(l, 0, 50, 160, 1, ARENA);
  for (int y = 55; y < 86; y += 6) l.linea_horizontal(0, 160, y, TIERRA);
  l.elipse(82, 55, 32, 6, NIEBLA);
  l.elipse(82, 54, 29, 5, BLANCO);
  const color pasta = envenenado ? color(VERDE_CLARO) : color(AMARILLO);
  const color corteza = envenenado ? color(VERDE) : color(OCRE);
  // A wedge whose tall end stands right under the bottle's mouth.
  l.poligono({{56, 54}, {108, 54}, {108, 47}, {63, 37}, {62, 42}}, pasta);
  r(l, 56, 54, 53, 3, corteza);
  l.linea(63, 37, 108, 47, mas_claro(pasta));
  for (const auto& [x, y] : std::array<std::pair<int, int>, 5>{{{68, 46}, {80, 50}, {92, 49}, {101, 51}, {74, 52}}})
    l.circulo(x, y, 1, corteza);
  if (!envenenado) return l;
  for (const auto& [x, y] : std::array<std::pair<int, int>, 3>{{{80, 38}, {88, 35}, {95, 39}}})
    l.circulo(x, y, 1, VERDE_CLARO, false);  // poisonous bubbles
  botella_y_chorro(l);
  return l;
}

// The pieces alone on the blue must stay inside their rectangles, and nothing else of the
// close-up may show inside those rectangles.
void comprueba_piezas(const lienzo& primer_plano) {
  lienzo solas(160, 86, AZUL);
  botella_y_chorro(solas);
  const lienzo piezas = ampliado(solas, 2);
  for (int y = 0; y < piezas.alto(); ++y)
    for (int x = 0; x < piezas.ancho(); ++x) {
      const bool dentro = BOTELLA_QUESO.contiene(x, y) || CHORRO_QUESO.contiene(x, y);
      if (dentro ? primer_plano.lee(x, y) != piezas.lee(x, y) : piezas.lee(x, y) != sf::Color(AZUL))
        throw fallo("El primer plano del queso envenenado no deja recortar la botella y el chorro");
    }
}

lienzo primer_plano_queso(bool envenenado, std::string_view clave) {
  lienzo l(320, 200, AZUL);
  l.copia(ampliado(queso(envenenado), 2), 0, 0);
  if (envenenado) comprueba_piezas(l);
  banda_de_texto(l, {0, ALTO_PRIMER_PLANO, 320, 200}, texto_de(clave).texto);
  return l;
}

lienzo queso_recogida() { return primer_plano_queso(false, "queso_recogida_ilustrado"); }
lienzo queso_envenenado() { return primer_plano_queso(true, "queso_envenenado_ilustrado"); }

// A picture of the table with its required size.
struct especial {
  std::string_view archivo;  // also its key in the text table, unless it is a sheet
  bool hoja;                 // an animation sheet, which carries no words
  int ancho, alto;           // 0 when its content sizes it
  lienzo (*dibuja)();
};

constexpr especial ESPECIALES[] = {
    {"msj_comentario_nombres_jugadores", false, 0, 31, nombres_jugadores},
    {"msj_game_over", false, 0, 0, game_over},
    {"msj_es_broma", false, 0, 0, es_broma},
    {"informe_fin_mision", false, 0, 0, informe},
    {"final_vida_cotidiana", false, 320, 200, epilogo},
    {"final_vida_cotidiana_gestos", true, 1920, 1904, gestos_epilogo},
    {"agujero_desarrollador_ilustrado", false, 320, 200, agujero_desarrollador},
    {"agujero_desarrollador_tecleo", true, 525, 246, tecleo_desarrollador},
    {"queso_recogida_ilustrado", false, 320, 200, queso_recogida},
    {"queso_envenenado_ilustrado", false, 320, 200, queso_envenenado},
    {"resplandor_ilustrado", false, 320, 200, resplandor},
    {"pie_cuadro_redrum", false, 320, 200, pie_redrum},
};

}  // namespace

std::vector<std::string_view> claves_especiales() {
  std::vector<std::string_view> v;
  for (const especial& e : ESPECIALES)
    if (!e.hoja) v.push_back(e.archivo);
  return v;
}

std::vector<recurso> recursos_especiales() {
  std::vector<recurso> v;
  for (const especial& e : ESPECIALES)
    v.push_back(imagen("texturas/" + std::string(e.archivo) + ".png", [&e] {
      lienzo l = e.dibuja();
      comprueba_medida(l, e.archivo, e.ancho ? e.ancho : l.ancho(), e.alto ? e.alto : l.alto());
      if (l.ancho() > 320 && e.ancho == 0) throw fallo("El dibujo " + std::string(e.archivo) + " no cabe en la pantalla");
      return l;
    }));
  return v;
}

}  // namespace genera::mensajes
