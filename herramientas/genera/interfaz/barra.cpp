// The buttons of the bottom bar: the three prisoners' portraits (lit when hovered, grey while
// that prisoner is the one under control), the mission report's clipboard and the options gear.
#include <cmath>
#include <string>
#include <vector>

#include "herramientas/genera/interfaz/dibujo.hpp"
#include "herramientas/genera/interfaz/piezas.hpp"
#include "herramientas/genera/interfaz/retratos.hpp"

namespace genera::interfaz {

namespace {

using namespace paleta;

// `nombre` becomes part of the picture's key; `ancho` is the whole button's width, outline
// included.
struct boton_preso {
  std::string nombre;
  preso quien;
  int ancho;
};

const boton_preso PRESOS[] = {{"einstein", preso::einstein, 19},
                              {"melonia", preso::melonia, 18},
                              {"pistacho", preso::pistacho, 18}};
constexpr int ALTO_PRESO = 24;

constexpr bisel MARCO_PRESO{NOCHE_CLARA, MARINO, NOCHE, PIZARRA};
// The fields run face, light, shade, outline, so hovering turns the outline yellow.
constexpr bisel MARCO_PRESO_LUZ{MARINO, CELESTE, NOCHE_CLARA, AMARILLO};
constexpr bisel MARCO_APAGADO{CARBON, PIZARRA, NEGRO, PIZARRA};

// The bust is two pixels smaller each way and pasted one pixel in, so the outline stays visible: a
// 19 × 24 button takes a 17 × 22 bust.
void retrato(lienzo& l, const boton_preso& b, const bisel& marco, bool apagado) {
  caja_biselada(l, l.todo(), marco);
  lienzo cuerpo = busto(b.quien, l.ancho() - 2, l.alto() - 2);
  // Done before pasting, so the frame keeps its own colours.
  if (apagado) en_grises(cuerpo, cuerpo.todo());
  l.copia(cuerpo, 1, 1);
}

constexpr medida MEDIDA_ICONO{18, 18, 2};
constexpr bisel BOTON_BARRA{PIZARRA, GRIS_OSCURO, CARBON, NEGRO};
constexpr bisel BOTON_BARRA_LUZ{GRIS_OSCURO, GRIS_MEDIO, PIZARRA, AMARILLO};

// An eight-toothed gear with a hole, measured from the button's centre.
void engranaje(lienzo& l, estado e) {
  const sf::Color metal = e == estado::encendido ? BLANCO : GRIS_CLARO;
  const sf::Color sombra = e == estado::encendido ? GRIS_CLARO : GRIS_MEDIO;
  constexpr float C = 8.5f, PI = 3.14159265f;
  l.rellena(l.todo(), [&](int x, int y) {
    const float dx = static_cast<float>(x) - C, dy = static_cast<float>(y) - C;
    const float r = std::hypot(dx, dy);
    // Position within one tooth's period, from 0 to 1. The scaled angle runs from -4 to 4, so
    // adding 8 keeps fmod's argument positive; the extra 0.25 centres a tooth on each axis: angle
    // 0 gives 8.25, hence 0.25, the middle of the solid half below 0.5.
    const float diente = std::fmod(std::atan2(dy, dx) / (2 * PI) * 8 + 8.25f, 1.f);
    const bool solido = r >= 2.2f && (r < 4.7f || (r < 6.6f && diente < 0.5f));
    // Pixels outside the metal keep what the canvas held, so the box must be drawn before the
    // gear.
    if (!solido) return l.lee(x, y);
    return dx + dy > 2.f ? sombra : metal;
  });
}

void tablilla(lienzo& l, estado e) {
  const bool luz = e == estado::encendido;
  l.dibujo(4, 2,
           {"...kkkk...",
            "kkkcccckkk",
            "kmkkkkkkmk",
            "kmppppppmk",
            "kmplllppmk",
            "kmppppppmk",
            "kmpllllpmk",
            "kmppppppmk",
            "kmplllppmk",
            "kmppppppmk",
            "kmpppprrmk",
            "kmmmmmmmmk",
            "kkkkkkkkkk"},
           {{'k', NEGRO},
            {'c', luz ? BLANCO : GRIS_CLARO},
            {'m', luz ? ARENA : MADERA},
            {'p', luz ? BLANCO : NIEBLA},
            {'l', GRIS_MEDIO},
            {'r', ROJO}});
}

// Draws the box first and the symbol over it, once per state.
lienzo icono(void (*dibujo)(lienzo&, estado)) {
  return hoja_boton(MEDIDA_ICONO.ancho, MEDIDA_ICONO.alto, [&](lienzo& l, estado e) {
    caja_biselada(l, l.todo(), e == estado::encendido ? BOTON_BARRA_LUZ : BOTON_BARRA);
    dibujo(l, e);
  });
}

}  // namespace

std::vector<recurso> piezas_barra() {
  std::vector<recurso> piezas;
  for (const boton_preso& b : PRESOS) {
    // `b` refers to an element of PRESOS, which has static storage, so the drawing function stays
    // valid after this one returns. Two frames of 19 make a sheet 38 wide.
    piezas.push_back(pieza("boton_" + b.nombre, {b.ancho, ALTO_PRESO, 2}, [&b] {
      return hoja_boton(b.ancho, ALTO_PRESO, [&b](lienzo& l, estado e) {
        retrato(l, b, e == estado::encendido ? MARCO_PRESO_LUZ : MARCO_PRESO, false);
      });
    }));
    // The greyed look has no hovered version, so this picture is a single frame.
    piezas.push_back(pieza("boton_" + b.nombre + "_off", {b.ancho, ALTO_PRESO}, [&b] {
      lienzo l(static_cast<unsigned>(b.ancho), ALTO_PRESO);
      retrato(l, b, MARCO_APAGADO, true);
      return l;
    }));
  }
  piezas.push_back(pieza("boton_menu", MEDIDA_ICONO, [] { return icono(engranaje); }));
  piezas.push_back(pieza("boton_mision", MEDIDA_ICONO, [] { return icono(tablilla); }));
  return piezas;
}

}  // namespace genera::interfaz
