// The guards' extra pictures: seated at the computer, in front of the television, at the
// arcade, on the bench and on the toilet, and the overlays of their idle gestures. The
// overlays are cut from the guard's own standing picture drawn with another face, so they
// sit exactly on his eyes and mouth.
#include <array>
#include <cmath>

#include "herramientas/genera/comun/figuras.hpp"
#include "herramientas/genera/personajes/hojas.hpp"

namespace genera {

namespace {

using namespace paleta;
using figuras::gesto;
using figuras::lado;
using figuras::postura;
using figuras::tipo_boca;
using figuras::tipo_ojos;
constexpr figuras::personaje GUARDIA = figuras::personaje::soldado;

constexpr medida CUADRO{25, 54};

// The standing guard facing the viewer with a face; the base of every overlay.
lienzo guardia_de_frente(const gesto& cara) {
  lienzo l(CUADRO.ancho, CUADRO.alto);
  postura p = figuras::de_pie(lado::frente);
  p.cara = cara;
  figuras::dibuja(l, CUADRO.ancho / 2, CUADRO.alto, GUARDIA, p);
  return l;
}

// Where the overlays go in the guard's frame.
constexpr caja OJOS_JEFE = caja::de(7, 8, 10, 3);      // the boss's blink, under his thought
constexpr caja BOCA_TV = caja::de(8, 14, 9, 4);        // the television guard's shouting mouth
constexpr caja CARA_SEDIENTO = caja::de(7, 10, 12, 6); // the thirsty guard's licking

// A cloud of a bubble: white with a dark rim, drawn as overlapping discs.
void nube(lienzo& l, const caja& c) {
  const int cx = (c.x0 + c.x1) / 2, cy = (c.y0 + c.y1) / 2;
  const int rx = c.ancho() / 2, ry = c.alto() / 2;
  lienzo capa(l.todo());
  capa.elipse(cx, cy, rx - 2, ry - 2, BLANCO);
  for (int i = 0; i < 8; ++i) {
    const float a = static_cast<float>(i) * 0.785f;
    capa.circulo(cx + static_cast<int>(std::cos(a) * (rx - 5)), cy + static_cast<int>(std::sin(a) * (ry - 4)), 4, BLANCO);
  }
  capa.rectangulo({c.x0, c.y1 - 2, c.x1, c.y1 + 20}, sf::Color::Transparent);
  for (int y = capa.todo().y0; y < capa.todo().y1; ++y)  // a grey shade on the lower part
    for (int x = capa.todo().x0; x < capa.todo().x1; ++x)
      if (capa.lee(x, y).a && y > cy + ry / 3 && trama(x, y, 0.5f)) capa.punto(x, y, NIEBLA);
  l.copia(capa, 0, 0);
}

// The boss's lonely thought: a DVD, then a film clapperboard; small circles rise from his head.
void dvd(lienzo& l, int cx, int cy) {
  l.circulo(cx, cy, 7, GRIS_CLARO);
  l.circulo(cx, cy, 7, GRIS_MEDIO, false);
  l.linea(cx - 5, cy - 2, cx - 2, cy - 5, BLANCO);
  l.linea(cx + 2, cy + 5, cx + 5, cy + 2, CIAN_CLARO);
  l.linea(cx + 3, cy - 5, cx + 5, cy - 3, MAGENTA_CLARO);
  l.circulo(cx, cy, 2, BLANCO);
  l.punto(cx, cy, GRIS_OSCURO);
}

void claqueta(lienzo& l, int x, int y) {
  l.rectangulo(caja::de(x, y + 5, 18, 11), CARBON);
  l.rectangulo(caja::de(x + 1, y + 6, 16, 9), PIZARRA);
  l.linea_horizontal(x + 2, x + 16, y + 9, BLANCO);
  l.linea_horizontal(x + 2, x + 12, y + 12, GRIS_CLARO);
  l.poligono({{x, y + 5}, {x + 18, y + 1}, {x + 18, y + 4}, {x, y + 8}}, CARBON);
  for (int i = 0; i < 4; ++i) l.linea(x + 2 + i * 4, y + 5, x + 4 + i * 4, y + 3, BLANCO);
}

lienzo pensamiento() {
  lienzo l(136, 45);
  for (int i = 0; i < 2; ++i) {
    lienzo celda(68, 42);
    nube(celda, caja::de(2, 1, 54, 26));
    celda.circulo(45, 30, 3, BLANCO);
    celda.circulo(51, 37, 2, BLANCO);
    celda.perfila(CARBON);
    if (i == 0) dvd(celda, 28, 13);
    else claqueta(celda, 19, 5);
    l.copia(celda, 68 * i, 0);
  }
  // Under them the two blink patches: eyes half shut, then shut.
  l.copia(guardia_de_frente({.ojos = tipo_ojos::entornados}), OJOS_JEFE, 0, 42);
  l.copia(guardia_de_frente({.ojos = tipo_ojos::cerrados}), OJOS_JEFE, 10, 42);
  return l;
}

lienzo bocas_enfadadas() {
  static constexpr std::array<tipo_boca, 4> BOCAS{tipo_boca::cerrada, tipo_boca::abierta, tipo_boca::grito,
                                                  tipo_boca::abierta};
  lienzo l(36, 4);
  for (int i = 0; i < 4; ++i) {
    const gesto g{.boca = BOCAS[static_cast<std::size_t>(i)], .lengua = i == 3 ? 1 : 0};
    l.copia(guardia_de_frente(g), BOCA_TV, 9 * i, 0);
  }
  return l;
}

// Grawlix in the speech bubble: a lightning bolt, a spiral and a crossed-out television.
void rayo(lienzo& l, int x, int y) {
  l.poligono({{x + 4, y}, {x + 8, y}, {x + 5, y + 5}, {x + 8, y + 5}, {x + 2, y + 13}, {x + 4, y + 7}, {x + 1, y + 7}},
             AMARILLO);
}
void exclamacion(lienzo& l, int x, int y, sf::Color c) {
  l.rectangulo(caja::de(x, y, 2, 8), c);
  l.rectangulo(caja::de(x, y + 10, 2, 2), c);
}
void almohadilla(lienzo& l, int x, int y) {
  l.rectangulo(caja::de(x + 2, y, 1, 11), NEGRO), l.rectangulo(caja::de(x + 6, y, 1, 11), NEGRO);
  l.rectangulo(caja::de(x, y + 3, 10, 1), NEGRO), l.rectangulo(caja::de(x, y + 7, 10, 1), NEGRO);
}
void calavera(lienzo& l, int x, int y) {
  l.elipse(x + 5, y + 4, 5, 4, GRIS_CLARO);
  l.rectangulo(caja::de(x + 2, y + 7, 7, 4), GRIS_CLARO);
  l.rectangulo(caja::de(x + 2, y + 3, 2, 2), NEGRO), l.rectangulo(caja::de(x + 7, y + 3, 2, 2), NEGRO);
  l.punto(x + 4, y + 10, NEGRO), l.punto(x + 6, y + 10, NEGRO);
}
void tele_tachada(lienzo& l, int x, int y) {
  l.rectangulo(caja::de(x, y + 2, 13, 10), PIZARRA);
  l.rectangulo(caja::de(x + 1, y + 3, 9, 8), NEGRO);
  l.linea(x + 3, y, x + 6, y + 2, PIZARRA), l.linea(x + 9, y, x + 6, y + 2, PIZARRA);
  l.linea(x - 1, y + 1, x + 13, y + 13, ROJO), l.linea(x, y + 1, x + 14, y + 13, ROJO);
}

lienzo bocadillo(int celda) {
  lienzo l(59, 25);
  l.rectangulo(caja::de(2, 1, 55, 18), BLANCO);
  l.rectangulo(caja::de(1, 2, 57, 16), BLANCO);
  l.poligono({{26, 18}, {34, 18}, {29, 24}}, BLANCO);
  l.perfila(CARBON);
  switch (celda) {
    case 0: almohadilla(l, 8, 4), rayo(l, 22, 3), exclamacion(l, 36, 4, ROJO), exclamacion(l, 41, 4, ROJO); break;
    case 1: calavera(l, 7, 4), almohadilla(l, 22, 4), rayo(l, 36, 3), exclamacion(l, 48, 4, ROJO); break;
    default: tele_tachada(l, 6, 4), exclamacion(l, 25, 4, ROJO), calavera(l, 32, 4), exclamacion(l, 48, 4, ROJO); break;
  }
  return l;
}

lienzo sed() {
  // Eyes half shut, the mouth opens, the tongue goes round the lips and back in.
  static constexpr std::array<int, 8> LENGUA{0, 1, 2, 1, 3, 1, 0, 0};
  lienzo l(96, 6);
  for (int i = 0; i < 8; ++i) {
    const gesto g{.ojos = i == 7 ? tipo_ojos::abiertos : tipo_ojos::entornados,
                  .boca = i == 0 || i == 6 ? tipo_boca::abierta : tipo_boca::cerrada,
                  .lengua = LENGUA[static_cast<std::size_t>(i)]};
    l.copia(guardia_de_frente(g), CARA_SEDIENTO, 12 * i, 0);
  }
  return l;
}

// Furniture the seated guards sit on.
void silla_de_oficina(lienzo& l, int cx, int asiento_y, int alto) {
  l.rectangulo(caja::de(cx - 1, asiento_y, 3, alto - 3), GRIS_OSCURO);
  l.rectangulo(caja::de(cx - 6, asiento_y + alto - 3, 13, 1), GRIS_OSCURO);
  l.punto(cx - 6, asiento_y + alto - 2, NEGRO), l.punto(cx + 6, asiento_y + alto - 2, NEGRO);
}
void respaldo(lienzo& l, int cx, int y0, int y1) {
  l.rectangulo({cx - 6, y0, cx + 7, y1}, PIZARRA);
  l.rectangulo({cx - 5, y0 + 1, cx + 6, y0 + 3}, GRIS_OSCURO);
  l.marco({cx - 7, y0 - 1, cx + 8, y1 + 1}, CARBON);
}
void banco(lienzo& l, int x0, int x1, int y) {
  l.rectangulo({x0, y, x1, y + 3}, MADERA);
  l.linea_horizontal(x0, x1, y, ARENA);
  l.rectangulo({x0 + 1, y + 3, x0 + 3, 54}, TIERRA);
  l.rectangulo({x1 - 3, y + 3, x1 - 1, 54}, TIERRA);
}
void vater(lienzo& l, int cx, int y) {
  l.rectangulo({cx - 8, y - 20, cx + 8, y - 11}, NIEBLA);  // the cistern behind him
  l.marco({cx - 8, y - 20, cx + 8, y - 11}, GRIS_MEDIO);
  l.rectangulo({cx - 5, y - 8, cx + 6, y}, BLANCO);        // the bowl and its foot
  l.rectangulo({cx - 7, y - 10, cx + 8, y - 7}, BLANCO);
  l.linea_horizontal(cx - 7, cx + 8, y - 7, NIEBLA);
  l.marco({cx - 5, y - 8, cx + 6, y}, GRIS_CLARO);
}
void periodico(lienzo& l, int cx, int y, bool pasa_pagina) {
  l.rectangulo({cx - 8, y, cx + 8, y + 9}, CREMA);
  l.linea_vertical(cx, y, y + 9, NIEBLA);
  for (int f = 0; f < 3; ++f) l.linea_horizontal(cx - 6, cx - 1, y + 2 + f * 2, GRIS_MEDIO);
  for (int f = 0; f < 3; ++f) l.linea_horizontal(cx + 2, cx + 7, y + 2 + f * 2, GRIS_MEDIO);
  if (pasa_pagina) l.poligono({{cx, y}, {cx + 8, y - 3}, {cx + 8, y + 6}, {cx, y + 9}}, BLANCO);
}
void taza(lienzo& l, sf::Vector2i m) {
  l.rectangulo(caja::de(m.x - 2, m.y - 3, 4, 4), BLANCO);
  l.punto(m.x + 2, m.y - 2, BLANCO);
  l.linea_horizontal(m.x - 2, m.x + 2, m.y - 3, TIERRA);
}

// The boss at his computer, seen from behind: typing, his head bobbing.
void jefe_tecleando(lienzo& l, int cuadro, int) {
  postura p = figuras::de_pie(lado::espalda);
  p.baja = 9;
  const int manos[4][2] = {{0, 0}, {6, 0}, {0, 6}, {3, 3}};
  p.brazo_cerca = {70.f + static_cast<float>(manos[cuadro][0]), 0.8f, -2};
  p.brazo_lejos = {70.f + static_cast<float>(manos[cuadro][1]), 0.8f, -2};
  p.cabeza_dy = cuadro == 3 ? 1 : 0;
  silla_de_oficina(l, 12, 39, 8);
  figuras::dibuja(l, 12, 47, GUARDIA, p);
  respaldo(l, 12, 27, 38);
}

// The television guard laughing at a show, blinking, and sipping his coffee.
void tele_sentado(lienzo& l, int cuadro, int) {
  postura p = figuras::de_pie(lado::frente);
  p.sentado = true;
  p.baja = 9;
  p.pie_cerca.dx = p.pie_lejos.dx = 1;
  p.brazo_cerca = {20, 0.8f};
  p.brazo_lejos = {20, 0.8f};
  const int x = 28;
  switch (cuadro) {
    case 1: p.cara.boca = tipo_boca::sonrisa; break;
    case 2: p.cara.boca = tipo_boca::abierta; p.cabeza_dy = -1; break;
    case 3: p.cara = {.ojos = tipo_ojos::cerrados, .boca = tipo_boca::grito}; p.brazo_cerca = {40, 0.6f, -3}; break;
    case 4: p.cara = {.ojos = tipo_ojos::cerrados, .boca = tipo_boca::grito}; p.sube = 1; p.brazo_cerca = {60, 0.6f, -3};
            p.brazo_lejos = {10, 0.9f, 1}; break;
    case 5: p.cara.ojos = tipo_ojos::cerrados; break;
    case 6: p.brazo_lejos = {110, 0.5f, -3}; break;
    case 7: p.brazo_lejos = {118, 0.55f, -4}; p.cara.ojos = tipo_ojos::entornados; break;
    case 8: p.brazo_lejos = {126, 0.55f, -4}; p.cabeza_dy = -1; p.cara.ojos = tipo_ojos::cerrados; break;
    default: break;
  }
  figuras::dibuja(l, x, 64, GUARDIA, p);
  if (cuadro >= 6) {
    sf::Vector2i m = figuras::mano(x, 64, GUARDIA, p, false);
    taza(l, {m.x, m.y + (cuadro >= 7 ? 1 : 0)});
  }
}

// The bench guard playing the arcade machine, seen from behind.
void jugando(lienzo& l, int cuadro, int) {
  postura p = figuras::de_pie(lado::espalda);
  p.brazo_cerca = {75.f + static_cast<float>(cuadro % 2) * 10.f, 0.75f, -2};
  p.brazo_lejos = {75.f + static_cast<float>((cuadro + 1) % 2) * 8.f, 0.75f, -2};
  p.sube = cuadro == 2 ? 1 : 0;
  p.cabeza_dy = cuadro == 3 ? 1 : 0;
  figuras::dibuja(l, 12, CUADRO.alto, GUARDIA, p);
}

// On the locker-room bench, facing left. His head sits where the standing guard's head would
// be lowered by 7 and shifted by 1, so the head turn can swap it for the standing pictures.
void en_el_banco(lienzo& l, int cuadro, int) {
  postura p = figuras::de_pie(lado::izquierda);
  p.baja = cuadro == 1 ? 3 : 7;
  p.pie_cerca = {7, 0};
  p.pie_lejos = {5, 0};
  p.brazo_cerca = {35, 0.8f};
  p.brazo_lejos = {30, 0.8f};
  static constexpr tipo_ojos OJOS[] = {tipo_ojos::abiertos, tipo_ojos::abiertos_del_todo, tipo_ojos::entornados,
                                       tipo_ojos::cerrados};
  p.cara.ojos = OJOS[cuadro];
  if (cuadro == 1) p.brazo_cerca = {70, 0.8f}, p.cabeza_dy = -1;
  banco(l, 8, 25, 42);
  figuras::dibuja(l, 13, CUADRO.alto, GUARDIA, p);
}

// On the toilet, reading the paper, straining now and then.
void en_el_vater(lienzo& l, int cuadro, int) {
  postura p = figuras::de_pie(lado::frente);
  p.sentado = true;
  p.baja = 8;
  p.brazo_cerca = {120, 0.45f, -2};
  p.brazo_lejos = {120, 0.45f, -2};
  if (cuadro == 1) p.cara = {.ojos = tipo_ojos::cerrados, .boca = tipo_boca::grito, .enfado = true};
  vater(l, 13, 46);
  figuras::dibuja(l, 13, 46, GUARDIA, p);
  l.rectangulo({5, 33, 21, 36}, NOCHE_CLARA);  // trousers round the ankles
  if (cuadro == 1) l.punto(19, 9, CIAN_CLARO), l.punto(19, 10, CELESTE);  // a drop of sweat
  else periodico(l, 13, 20, cuadro == 2);
}

}  // namespace

std::vector<recurso> recursos_soldados() {
  return {
      hoja_rejilla("soldado_sentado", {4, 1, {24, 47}, {}}, jefe_tecleando),
      hoja_rejilla("soldado_caca", {3, 1, {26, 46}, {}}, en_el_vater),
      hoja_recortada("soldado_sentado_frente", {9, 1, {72, 64}, caja::de(3, 12, 50, 52)}, tele_sentado),
      hoja_exacta("soldado_tv_enfadado", {36, 4}, bocas_enfadadas),
      hoja_rejilla("bocadillo_soldado_tv", {3, 1, {59, 25}, {}}, [](lienzo& l, int c, int) { l.copia(bocadillo(c), 0, 0); }),
      hoja_exacta("pensamiento_solitario", {136, 45}, pensamiento),
      hoja_rejilla("soldado_arcade", {4, 1, CUADRO, {}}, jugando),
      hoja_rejilla("soldado_banco_taquillas", {4, 1, CUADRO, {}}, en_el_banco),
      hoja_exacta("soldado_sed", {96, 6}, sed),
  };
}

}  // namespace genera
