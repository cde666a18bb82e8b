// Outside at night: the start area in front of the building, the wall below the cell window,
// the introduction's sky and the dark panels of the notice screens.
#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <string_view>

#include "herramientas/genera/comun/fuente.hpp"
#include "herramientas/genera/comun/recurso.hpp"
#include "herramientas/genera/mundo/pintores.hpp"

namespace genera::mundo {

namespace {

using namespace paleta;

// ---- The start area (view 25)

constexpr int HORIZONTE = 1100;
// The front of the building, down to the room's wall foot (the door's threshold).
constexpr int FACHADA_X0 = 150, FACHADA_X1 = 462, FACHADA_Y0 = 1006;
constexpr std::array VENTANAS_FACHADA{caja::de(186, 1030, 16, 18), caja::de(234, 1030, 16, 18),
                                      caja::de(376, 1030, 16, 18), caja::de(424, 1030, 16, 18)};

// A wall under moonlight: the daytime wall, a good share of it in deeper shadow.
sf::Color de_noche(pared muro, int x, int y) {
  const sf::Color c = color_pared(muro, x, y, 0, false);
  return trama(x, y, 0.55f) ? mas_oscuro(mas_oscuro(c)) : mas_oscuro(c);
}

void luna(lienzo& l, int cx, int cy) {
  l.circulo(cx, cy, 14, NOCHE_CLARA);
  l.rellena({cx - 14, cy - 14, cx + 15, cy + 15}, [&](int x, int y) {
    const sf::Color c = l.lee(x, y);
    return c == sf::Color(NOCHE_CLARA) && trama(x, y, 0.5f) ? sf::Color(NOCHE) : c;
  });
  l.circulo(cx, cy, 9, CREMA);
  l.circulo(cx - 3, cy - 2, 2, ARENA);
  l.circulo(cx + 3, cy + 3, 3, ARENA);
  l.punto(cx + 4, cy - 4, ARENA);
  l.linea(cx - 7, cy - 5, cx - 5, cy - 7, BLANCO);
}

// Two rows of low hills on the horizon, the far one bluer, with moonlit ridges.
void colinas(lienzo& l, const caja& r) {
  const auto lejos = [](int x) {
    const float fx = static_cast<float>(x);
    return HORIZONTE - 16 + static_cast<int>(std::sin(fx / 70.f) * 8.f + std::sin(fx / 23.f) * 3.f);
  };
  const auto cerca = [](int x) { return HORIZONTE - 5 + static_cast<int>(std::sin(static_cast<float>(x) / 45.f + 2.f) * 5.f); };
  l.rellena({r.x0, HORIZONTE - 30, r.x1, HORIZONTE}, [&](int x, int y) {
    if (y >= cerca(x)) return y == cerca(x) ? sf::Color(MUSGO) : sf::Color(VERDE_OSCURO);
    if (y >= lejos(x)) return y == lejos(x) ? sf::Color(MARINO) : sf::Color(NOCHE_CLARA);
    return l.lee(x, y);
  });
}

// Dark grass, in patches of deeper shadow, with a few tufts catching the moonlight.
sf::Color hierba(int x, int y, int horizonte) {
  if (ruido(x, y, 80) > 0.985f || ruido(x, y + 1, 80) > 0.985f) return MUSGO;  // blades, two pixels tall
  if (y < horizonte + 10) return trama(x, y, 0.5f) ? sf::Color(NOCHE) : sf::Color(VERDE_OSCURO);
  const float sombra = ruido_suave(x, y * 2.f, 12, 81);
  return trama(x, y, std::clamp((sombra - 0.45f) * 2.f, 0.f, 0.35f)) ? sf::Color(NOCHE) : sf::Color(VERDE_OSCURO);
}

sf::Color camino_de_tierra(int x, int y) {
  const float r = ruido(x, y, 82);
  if (r > 0.985f) return GRIS_OSCURO;
  if (r > 0.9f || (ruido_suave(x, y, 6, 83) > 0.72f && trama(x, y, 0.5f))) return TIERRA_OSCURA;
  return TIERRA;
}

// From the door down to the front, with a branch that bends right to the saucer stop.
void sendero(lienzo& l, int pie) {
  const auto tramo = [&](float x0, float y0, float xm, float ym, float x1, float y1, float r0, float r1) {
    for (int i = 0; i <= 80; ++i) {
      const float t = static_cast<float>(i) / 80.f, u = 1 - t;
      const float x = u * u * x0 + 2 * u * t * xm + t * t * x1, y = u * u * y0 + 2 * u * t * ym + t * t * y1;
      const float radio = r0 + (r1 - r0) * t;
      const int cx = static_cast<int>(x), cy = static_cast<int>(y), rx = static_cast<int>(radio);
      const int ry = static_cast<int>(radio * 0.45f);
      l.rellena({cx - rx, cy - ry, cx + rx + 1, cy + ry + 1}, [&](int px, int py) {
        const float nx = static_cast<float>(px - cx) / (radio + 0.5f), ny = static_cast<float>(py - cy) / (radio * 0.45f + 0.5f);
        return nx * nx + ny * ny <= 1.f && py >= pie ? camino_de_tierra(px, py) : l.lee(px, py);
      });
    }
  };
  tramo(323, static_cast<float>(pie + 2), 326, 1160, 330, 1205, 20, 34);
  tramo(330, 1158, 450, 1182, 628, 1172, 16, 22);
}

void ventana_con_rejas(lienzo& l, const caja& c, bool encendida) {
  l.rectangulo(c.encoge(-2), GRIS_OSCURO);
  l.linea_horizontal(c.x0 - 3, c.x1 + 3, c.y1 + 2, GRIS_MEDIO);
  if (encendida)
    l.tramado(c, OCRE, AMARILLO, 0.3f);
  else
    l.tramado(c, NOCHE, NOCHE_CLARA, 0.3f);
  for (int x = c.x0 + 3; x < c.x1 - 1; x += 4) l.linea_vertical(x, c.y0, c.y1, CARBON);
  l.linea_horizontal(c.x0, c.x1, c.y0 + c.alto() / 2, CARBON);
}

void fachada(lienzo& l, const sala& s) {
  const caja fachada{FACHADA_X0, FACHADA_Y0, FACHADA_X1, s.linea};
  l.rellena(fachada, [&](int x, int y) { return de_noche(s.muro, x, y); });
  const caja pretil{fachada.x0 - 4, fachada.y0 - 6, fachada.x1 + 4, fachada.y0};
  l.rectangulo(pretil, GRIS_OSCURO);
  l.linea_horizontal(pretil.x0, pretil.x1, pretil.y0, GRIS_MEDIO);
  l.linea_horizontal(pretil.x0, pretil.x1, pretil.y1 - 1, CARBON);
  l.rectangulo({fachada.x0, fachada.y1 - 6, fachada.x1, fachada.y1}, PIZARRA);
  l.linea_horizontal(fachada.x0, fachada.x1, fachada.y1 - 6, GRIS_OSCURO);
  for (int i = 0; i < 6; ++i) l.oscurece({fachada.x1 - i - 1, fachada.y0, fachada.x1 - i, fachada.y1}, 0.7f - 0.1f * i);
  for (std::size_t i = 0; i < VENTANAS_FACHADA.size(); ++i) ventana_con_rejas(l, VENTANAS_FACHADA[i], i == 2);
  // The lamp over the front door and its pool of light.
  l.rellena({293, 1036, 354, 1056}, [&](int x, int y) {
    const float d = std::hypot(static_cast<float>(x - 323), static_cast<float>(y - 1040) * 1.4f);
    const sf::Color c = l.lee(x, y);
    return trama(x, y, 0.7f - d / 30.f) ? mas_claro(c) : c;
  });
  l.rectangulo({319, 1038, 328, 1041}, GRIS_OSCURO);
  l.rectangulo({320, 1041, 327, 1045}, AMARILLO);
  l.linea_horizontal(321, 326, 1042, BLANCO);
}

// The guard's sign beside the door: white board, red border, a dark head with a cap.
void cartel_vigilante(lienzo& l, const caja& c) {
  l.rectangulo({c.x0 + 1, c.y0 + 1, c.x1 + 1, c.y1 + 1}, CARBON);
  l.rectangulo(c, NIEBLA);
  l.marco(c, ROJO);
  l.marco(c.encoge(1), ROJO);
  const int cx = centro_x(c);
  l.circulo(cx, c.y0 + 12, 5, CARBON);
  l.rectangulo({cx - 7, c.y0 + 6, cx + 8, c.y0 + 8}, CARBON);
  l.poligono({{cx - 8, c.y1 - 4}, {cx + 9, c.y1 - 4}, {cx + 6, c.y0 + 18}, {cx - 5, c.y0 + 18}}, CARBON);
  l.linea_horizontal(c.x0 + 3, c.x1 - 3, c.y1 - 3, ROJO);
}

// A wooden fence of stakes and two rails, standing on the ground line.
void valla(lienzo& l, const caja& c) {
  for (int x = c.x0 + 2; x < c.x1 - 2; x += 5) {
    l.rectangulo({x, c.y0 + 2, x + 3, c.y1}, TIERRA);
    l.punto(x + 1, c.y0 + 1, TIERRA);
    l.linea_vertical(x, c.y0 + 2, c.y1, MADERA);
  }
  l.linea_horizontal(c.x0, c.x1, c.y0 + 6, TIERRA_OSCURA);
  l.linea_horizontal(c.x0, c.x1, c.y0 + 13, TIERRA_OSCURA);
}

void piedra(lienzo& l, const caja& c) {
  const int cx = centro_x(c), cy = centro_y(c);
  l.elipse(cx + 1, cy + 2, c.ancho() / 2, c.alto() / 2 - 1, NEGRO);
  l.elipse(cx, cy, c.ancho() / 2 - 1, c.alto() / 2 - 1, GRIS_OSCURO);
  l.elipse(cx - 3, cy - 2, c.ancho() / 3, c.alto() / 4, GRIS_MEDIO);
  l.elipse(cx - 5, cy - 3, c.ancho() / 8, 1, GRIS_CLARO);
  l.linea(cx - 2, cy + 1, cx + 5, cy - 2, PIZARRA);
}

// The flying-saucer stop: a pole with a round sign.
void parada(lienzo& l, const caja& c) {
  const int x = centro_x(c), arriba = c.y0 + 8;
  l.rectangulo({x - 1, arriba, x + 1, c.y1 - 1}, GRIS_MEDIO);
  l.linea_vertical(x - 1, arriba, c.y1 - 1, GRIS_CLARO);
  l.rectangulo({x - 4, c.y1 - 2, x + 4, c.y1}, PIZARRA);
  l.circulo(x, arriba, 8, OCRE);
  l.circulo(x, arriba, 6, MARINO);
  l.elipse(x, arriba + 1, 4, 1, GRIS_CLARO);
  l.elipse(x, arriba - 1, 2, 1, CIAN_CLARO);
  l.punto(x - 2, arriba + 3, AMARILLO);
  l.punto(x + 2, arriba + 3, AMARILLO);
}

void arbustos(lienzo& l) {
  for (const auto [x, y, r] : {std::array{138, 1120, 12}, {476, 1100, 9}, {40, 1108, 10}, {560, 1106, 13}}) {
    l.elipse(x, y, r, r * 2 / 3, NOCHE);
    l.elipse(x - 2, y - 2, r - 3, r / 2, VERDE_OSCURO);
    for (int i = 0; i < 6; ++i) l.punto(x - r / 2 + i * r / 6, y - r / 3 + (i % 2), MUSGO);
  }
}

constexpr pintor_de_detalle PINTORES[]{
    {detalle_tipo::cartel_vigilante, cartel_vigilante},
    {detalle_tipo::valla, valla},
    {detalle_tipo::piedras, piedra},
    {detalle_tipo::parada, parada},
};

}  // namespace

void cielo_nocturno(lienzo& l, const caja& c, int estrellas_desde, unsigned semilla) {
  static constexpr std::array RAMPA{NEGRO, NOCHE, NOCHE, NOCHE_CLARA, MARINO};
  l.degradado(c, RAMPA);
  static constexpr std::array BRILLOS{BLANCO, AMARILLO, CIAN_CLARO, NIEBLA};
  for (int y = std::max(c.y0, estrellas_desde); y < c.y1; ++y)
    for (int x = c.x0; x < c.x1; ++x) {
      const float r = ruido(x, y, semilla);
      if (r < 0.9965f) continue;
      const tono brillo = BRILLOS[static_cast<std::size_t>(ruido(x, y, semilla + 1) * BRILLOS.size())];
      l.punto(x, y, brillo);
      if (r > 0.9995f) {  // the bright ones twinkle in a cross
        for (const auto& [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) l.punto(x + dx, y + dy, MARINO);
      }
    }
}

void pinta_exterior(lienzo& l, const sala& s) {
  const caja& r = s.area;
  // The first 40 rows are also the bottom of rooms 10 and 11: only darkness there, no stars.
  cielo_nocturno(l, {r.x0, r.y0, r.x1, HORIZONTE}, r.y0 + 44, 84);
  luna(l, 560, 1030);
  colinas(l, r);
  l.rellena({r.x0, HORIZONTE, r.x1, r.y1}, [](int x, int y) { return hierba(x, y, HORIZONTE); });
  arbustos(l);
  fachada(l, s);
  sendero(l, s.linea);
}

// ---- Below the cell window (view 13, seen only in the mirror and magnet sequences)

namespace {

// Melonia's window: the rope with the magnet comes down from its sill at x 1491.
constexpr caja VENTANA_CELDA = caja::de(1482, 46, 28, 32);
constexpr caja VENTANA_VECINA = caja::de(1330, 52, 22, 26);

void ventana_en_fachada(lienzo& l, const caja& c, bool encendida) {
  ventana_con_rejas(l, c, encendida);
  l.rectangulo({c.x0 - 4, c.y1 + 2, c.x1 + 4, c.y1 + 5}, GRIS_MEDIO);
  l.linea_horizontal(c.x0 - 4, c.x1 + 4, c.y1 + 5, PIZARRA);
}

// ---- The introduction's meadow (view 26)

// The far walker set down by the saucer walks left down this slope: its feet touch the
// ground at x = 1666 - k, y = 160 + the walk's drop after k steps.
constexpr int PASEO_X = 1666, PASEO_Y = 160;

float suave(float t) {
  t = std::clamp(t, 0.f, 1.f);
  return t * t * (3 - 2 * t);
}

int suelo_del_prado(int x) {
  if (x >= PASEO_X) return PASEO_Y + (x - PASEO_X) * (x - PASEO_X) / 4000;
  const int k = PASEO_X - x;
  return PASEO_Y + static_cast<int>(std::lround(0.19f * static_cast<float>(k) + 0.35f * static_cast<float>(std::max(0, k - 38)) +
                                                3.f * suave(static_cast<float>(k) / 16.f)));
}

}  // namespace

void pinta_fachada(lienzo& l, const sala& s) {
  const caja& r = s.area;
  l.rellena({r.x0, r.y0, r.x1, s.linea}, [&](int x, int y) { return de_noche(s.muro, x, y); });
  l.rectangulo({1552, r.y0, 1557, s.linea}, PIZARRA);  // a drainpipe
  l.linea_vertical(1552, r.y0, s.linea, GRIS_OSCURO);
  for (int y = r.y0 + 40; y < s.linea; y += 80) l.rectangulo({1550, y, 1559, y + 3}, GRIS_OSCURO);
  ventana_en_fachada(l, VENTANA_CELDA, true);
  ventana_en_fachada(l, VENTANA_VECINA, false);
  // A band of stone at each floor, and the plinth.
  for (int y = r.y0 + 120; y < s.linea - 20; y += 110) {
    l.rectangulo({r.x0, y, r.x1, y + 4}, GRIS_OSCURO);
    l.linea_horizontal(r.x0, r.x1, y, GRIS_MEDIO);
  }
  l.rectangulo({r.x0, s.linea - 6, r.x1, s.linea}, PIZARRA);
  l.rellena({r.x0, s.linea, r.x1, r.y1}, [&](int x, int y) {
    return y < s.linea + 6 ? camino_de_tierra(x, y) : hierba(x, y, s.linea - 20);  // gravel along the wall
  });
}

void pinta_cielo(lienzo& l, const sala& s) {
  const caja& r = s.area;
  cielo_nocturno(l, r, r.y0, 86);
  luna(l, 1858, 44);
  // Far hills, then the meadow whose edge the walker follows.
  l.rellena(r, [&](int x, int y) {
    const int lejos = 168 + static_cast<int>(std::sin(static_cast<float>(x) / 31.f) * 5.f + std::sin(static_cast<float>(x) / 11.f) * 2.f);
    const int cerca = suelo_del_prado(x);
    if (y >= cerca) {
      if (y == cerca) return sf::Color(MUSGO);
      if (y < cerca + 3) return trama(x, y, 0.5f) ? sf::Color(MUSGO) : sf::Color(VERDE_OSCURO);
      return hierba(x, y, cerca + 6);
    }
    if (y >= lejos) return y == lejos ? sf::Color(MARINO) : trama(x, y, 0.3f) ? sf::Color(NOCHE) : sf::Color(NOCHE_CLARA);
    return l.lee(x, y);
  });
}

namespace {

// What each notice screen says: a title, paragraphs broken to the panel's width, and how to go on.
struct aviso_en_panel {
  int vista;
  std::string_view titulo;
  std::array<std::string_view, 3> parrafos;
  std::string_view pie;
};

constexpr std::array AVISOS{
    aviso_en_panel{27, "ADVERTENCIA",
                   {"Esta es una aventura de humor: sus presos, vigilantes, gatos y moscas son inventados.",
                    "Cualquier parecido con la realidad es pura coincidencia.", ""},
                   "Pulsa una tecla o haz clic para seguir."},
    aviso_en_panel{28, "LO QUE DICE LA CRÍTICA",
                   {"«La mejor fuga desde que se inventó el váter.»", "«Huele a zapatilla vieja. Me encanta.»",
                    "«Cinco moscas de cinco.»"},
                   "Pulsa una tecla o haz clic para empezar."},
};

constexpr int MARGEN_AVISO = 24, SEPARACION_PARRAFOS = 6;

// One line centred on cx; a line wider than the panel is a mistake in the table above.
void linea_centrada(lienzo& l, const caja& r, int y, std::string_view texto, sf::Color color) {
  const int ancho = ancho_texto(texto);
  if (ancho > r.ancho() - 2 * MARGEN_AVISO) throw fallo("Un aviso no cabe en su panel: " + std::string(texto));
  escribe_con_borde(l, (r.x0 + r.x1 - ancho) / 2, y, texto, color, NEGRO);
}

void escribe_aviso(lienzo& l, const caja& r, const aviso_en_panel& a) {
  linea_centrada(l, r, r.y0 + 22, a.titulo, AMARILLO);
  l.linea_horizontal(r.x0 + MARGEN_AVISO + 20, r.x1 - MARGEN_AVISO - 20, r.y0 + 22 + alto_linea() + 2, PIZARRA);
  int y = r.y0 + 48;
  for (const std::string_view p : a.parrafos) {
    if (p.empty()) continue;
    for (const std::string& linea : parte_en_lineas(p, r.ancho() - 2 * MARGEN_AVISO)) {
      linea_centrada(l, r, y, linea, NIEBLA);
      y += alto_linea();
    }
    y += SEPARACION_PARRAFOS;
  }
  if (y > r.y1 - 40) throw fallo("El aviso de la vista " + std::to_string(a.vista) + " no cabe en su panel");
  linea_centrada(l, r, r.y1 - 34, a.pie, CIAN_CLARO);
}

}  // namespace

// A notice screen: a dark panel in a bevelled frame, and the notice's words on it.
void pinta_panel(lienzo& l, const sala& s) {
  const caja& r = s.area;
  l.tramado(r, NOCHE, CARBON, 0.5f);
  const caja marco = r.encoge(6);
  l.marco(marco, PIZARRA);
  l.marco(marco.encoge(1), GRIS_OSCURO);
  l.linea_horizontal(marco.x0 + 2, marco.x1 - 2, marco.y1 - 2, NEGRO);
  l.linea_vertical(marco.x1 - 2, marco.y0 + 2, marco.y1 - 2, NEGRO);
  l.rectangulo(marco.encoge(2), NOCHE);
  for (const int x : {marco.x0 + 4, marco.x1 - 6})
    for (const int y : {marco.y0 + 4, marco.y1 - 6}) l.rectangulo(caja::de(x, y, 2, 2), GRIS_OSCURO);  // screws
  const auto aviso = std::ranges::find(AVISOS, s.vista, &aviso_en_panel::vista);
  if (aviso == AVISOS.end()) throw fallo("La vista " + std::to_string(s.vista) + " es un panel sin aviso");
  escribe_aviso(l, r, *aviso);
}

std::span<const pintor_de_detalle> pintores_de_fuera() { return PINTORES; }

}  // namespace genera::mundo
