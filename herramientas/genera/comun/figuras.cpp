#include "herramientas/genera/comun/figuras.hpp"

#include <algorithm>
#include <cmath>

namespace genera::figuras {

namespace {

using v2 = sf::Vector2f;
using namespace paleta;

// A garment: plain, or with horizontal stripes every `paso` rows.
struct tela {
  sf::Color base, raya = base;
  int paso = 0;
  sf::Color en(int, int y) const { return paso > 0 && (y % paso + paso) % paso == 0 ? raya : base; }
  tela sombra() const { return {mas_oscuro(base), mas_oscuro(raya), paso}; }
};

enum class peinado { alborotado, melena, coronilla, corto };

struct complexion {
  int pierna = 19, torso = 16, ancho = 9, fondo = 6;  // hip height, shoulders to hips, widths
  int cabeza_an = 9, cabeza_al = 10, ojo = 5, boca = 8;  // the head box and its face rows
  int brazo = 16, grosor_pierna = 4;
  tela camisa, pantalon;
  sf::Color pelo, zapato;
  peinado pelo_estilo = peinado::corto;
  bool gorra = false, bigote = false, gafas = false, labios = false, cinturon = false;
  sf::Color color_bigote = sf::Color(BLANCO);
};

const tela RAYAS_EINSTEIN{NIEBLA, PIZARRA, 3};
const tela UNIFORME{MARINO, MARINO, 0};
const tela PANTALON_UNIFORME{NOCHE_CLARA, NOCHE_CLARA, 0};

// The five bodies. einstein and melonia stand about 48 pixels, pistacho a head shorter and
// wider, the guard the tallest; the disguise is einstein's body in the guard's clothes. The
// guard's face rows are fixed: his gesture overlays cover his eyes and his mouth.
const complexion& de(personaje p) {
  static const complexion TABLA[] = {
      {.camisa = RAYAS_EINSTEIN, .pantalon = RAYAS_EINSTEIN, .pelo = BLANCO, .zapato = CARBON,
       .pelo_estilo = peinado::alborotado, .bigote = true},
      {.camisa = UNIFORME, .pantalon = PANTALON_UNIFORME, .pelo = BLANCO, .zapato = NEGRO,
       .pelo_estilo = peinado::alborotado, .gorra = true, .bigote = true, .cinturon = true},
      {.torso = 15, .ancho = 8, .brazo = 15, .camisa = {OCRE, MARRON, 3}, .pantalon = {OCRE, MARRON, 3},
       .pelo = TEJA, .zapato = TIERRA_OSCURA, .pelo_estilo = peinado::melena, .labios = true},
      {.pierna = 14, .torso = 15, .ancho = 13, .fondo = 9, .cabeza_an = 10, .brazo = 13, .grosor_pierna = 5,
       .camisa = {VERDE_AGUA, VERDE_OSCURO, 3}, .pantalon = {VERDE_AGUA, VERDE_OSCURO, 3}, .pelo = TIERRA,
       .zapato = TIERRA_OSCURA, .pelo_estilo = peinado::coronilla, .gafas = true},
      {.pierna = 21, .torso = 17, .ancho = 11, .fondo = 7, .cabeza_al = 11, .boca = 9, .brazo = 17,
       .camisa = UNIFORME, .pantalon = PANTALON_UNIFORME, .pelo = TIERRA_OSCURA, .zapato = NEGRO,
       .pelo_estilo = peinado::corto, .gorra = true, .bigote = true, .cinturon = true, .color_bigote = NEGRO},
  };
  return TABLA[static_cast<int>(p)];
}

constexpr float PI = 3.14159265f;

sf::Vector2i redondea(v2 p) { return {static_cast<int>(std::lround(p.x)), static_cast<int>(std::lround(p.y))}; }

// A thick segment stamped with a square brush, painted from the garment.
void trazo(lienzo& l, v2 a, v2 b, int grosor, const tela& t) {
  const float largo = std::max(std::abs(b.x - a.x), std::abs(b.y - a.y));
  const int pasos = std::max(1, static_cast<int>(std::ceil(largo * 2)));
  const int desde = -(grosor - 1) / 2;
  for (int i = 0; i <= pasos; ++i) {
    const float s = static_cast<float>(i) / static_cast<float>(pasos);
    const sf::Vector2i c = redondea({a.x + (b.x - a.x) * s, a.y + (b.y - a.y) * s});
    for (int dy = desde; dy < desde + grosor; ++dy)
      for (int dx = desde; dx < desde + grosor; ++dx) l.punto(c.x + dx, c.y + dy, t.en(c.x + dx, c.y + dy));
  }
}

// The joint of a two-segment limb from a to b; `lado_codo` picks which way it bends.
v2 articulacion(v2 a, v2 b, float l1, float l2, float lado_codo) {
  const v2 v = b - a;
  const float d = std::sqrt(v.x * v.x + v.y * v.y);
  if (d < 0.01f) return a + v2(lado_codo, 0) * l1;
  if (d >= l1 + l2) return a + v * (l1 / (l1 + l2));
  const float along = (l1 * l1 - l2 * l2 + d * d) / (2 * d);
  const float h = std::sqrt(std::max(0.f, l1 * l1 - along * along));
  const v2 u = v / d, perp(-u.y, u.x);
  return a + u * along + perp * (h * lado_codo);
}

// Where the body's joints are for a pose.
struct esqueleto {
  int dir;           // +1 facing right (or front), -1 facing left
  bool de_lado;      // a side view
  v2 cadera, hombro; // centres
  int cabeza_x0, cabeza_y0;  // top-left of the head box
};

esqueleto monta(int x, int y, const complexion& c, const postura& po) {
  esqueleto e{};
  e.de_lado = po.mira == lado::derecha || po.mira == lado::izquierda;
  e.dir = po.mira == lado::izquierda ? -1 : 1;
  const float cx = static_cast<float>(x);
  const float cadera_y = static_cast<float>(y - c.pierna + po.baja - po.sube);
  e.cadera = {cx, cadera_y};
  // Leaning tilts the torso about the hips: the shoulders go forward and come down.
  const float inclina = static_cast<float>(e.de_lado ? po.inclina : 0);
  const float torso = static_cast<float>(c.torso);
  const float alto_torso = std::sqrt(std::max(torso * torso * 0.3f, torso * torso - inclina * inclina));
  e.hombro = {cx + inclina * static_cast<float>(e.dir), cadera_y - std::round(alto_torso)};
  e.cabeza_x0 = static_cast<int>(std::lround(e.hombro.x + inclina * 0.3f * static_cast<float>(e.dir))) - c.cabeza_an / 2 +
                (e.de_lado ? e.dir : 0);
  e.cabeza_y0 = static_cast<int>(e.hombro.y) - c.cabeza_al + po.cabeza_dy;
  return e;
}

// Legs: thigh and shin of trousers, then the shoe pointing the way the figure faces.
void pierna(lienzo& l, const complexion& c, const esqueleto& e, v2 cadera, const pie& p, bool lejos, int y_suelo,
            bool sentado, bool agachado) {
  const tela t = lejos ? c.pantalon.sombra() : c.pantalon;
  const float largo = static_cast<float>(c.pierna - 2);
  v2 talon;
  float lado_rodilla;
  if (e.de_lado) {
    talon = {cadera.x + static_cast<float>(p.dx * e.dir), static_cast<float>(y_suelo - 2 - p.dy)};
    lado_rodilla = static_cast<float>(-e.dir);
  } else {
    const float fuera = cadera.x < e.cadera.x ? -1.f : 1.f;
    talon = {cadera.x + static_cast<float>(p.dx) * fuera, static_cast<float>(y_suelo - 2 - p.dy)};
    lado_rodilla = -fuera;  // knees splay outward when bent
  }
  // Seated and seen from the front the thigh points at the viewer: only the knee shows.
  // Seen from the front a lifted foot only shortens the leg (the knee comes at the viewer);
  // only a crouch splays the knees.
  v2 rodilla = articulacion(cadera, talon, largo / 2, largo / 2, lado_rodilla);
  if (!e.de_lado && sentado) rodilla = cadera + v2(0, 3);
  else if (!e.de_lado && !agachado) rodilla = (cadera + talon) * 0.5f;
  trazo(l, cadera, rodilla, c.grosor_pierna, t);
  trazo(l, rodilla, talon, c.grosor_pierna - 1, t);
  if (sentado && !e.de_lado) {
    // The thigh seen end-on: a knee a little wider than the leg, lit on top.
    const sf::Vector2i k = redondea(rodilla);
    const int x0 = k.x - c.grosor_pierna / 2 - (cadera.x < e.cadera.x ? 1 : 0);
    for (int x = x0; x < x0 + c.grosor_pierna + 1; ++x) {
      l.punto(x, k.y - 1, mas_claro(t.en(x, k.y)));
      l.punto(x, k.y, t.en(x, k.y));
      l.punto(x, k.y + 1, t.sombra().en(x, k.y + 1));
    }
  }
  const sf::Color zapato = lejos ? mas_oscuro(c.zapato) : c.zapato;
  const sf::Vector2i s = redondea(talon);
  if (e.de_lado) {
    const int x0 = e.dir > 0 ? s.x - 1 : s.x - 3;
    l.rectangulo(caja::de(x0, s.y, 5, 2), zapato);
  } else {
    l.rectangulo(caja::de(s.x - c.grosor_pierna / 2, s.y, c.grosor_pierna, 2), zapato);
  }
}

// The shoulder an arm hangs from: one for both arms in a side view; from the front or the back
// the near arm's on the picture's left and the far one's on its right.
v2 hombro_de(const complexion& c, const esqueleto& e, bool cerca) {
  if (e.de_lado) return e.hombro + v2(0, 2);
  const float medio_hombro = static_cast<float>(c.ancho) / 2.f + 0.5f;
  return e.hombro + v2(cerca ? -medio_hombro : medio_hombro - 1, 1);
}

// Which way the arm's side of the body lies from the front: -1 left, +1 right, 0 in profile.
float lado_de(const esqueleto& e, bool cerca) { return e.de_lado ? 0.f : cerca ? -1.f : 1.f; }

// The hand's point of an arm from the shoulder.
v2 punto_mano(const complexion& c, const esqueleto& e, v2 hombro, const brazo& b, float lado_x) {
  const float a = b.angulo * PI / 180.f;
  const float largo = static_cast<float>(c.brazo) * b.alcance;
  if (e.de_lado) return hombro + v2(std::sin(a) * largo * static_cast<float>(e.dir), std::cos(a) * largo);
  // Seen from the front an arm swinging forward only shortens; `abre` moves the hand outward
  // (or, negative, in front of the body).
  return hombro + v2(lado_x * (1.f + b.abre), std::cos(a) * largo);
}

void brazo_de(lienzo& l, const complexion& c, const esqueleto& e, v2 hombro, v2 m, bool lejos, float lado_x) {
  const tela t = lejos ? c.camisa.sombra() : c.camisa;
  const float largo = static_cast<float>(c.brazo);
  const float lado_codo = e.de_lado ? static_cast<float>(e.dir) : -lado_x;
  // Seen from the front a bent arm reaches toward the viewer: the elbow only sticks out a pixel.
  const v2 codo = e.de_lado ? articulacion(hombro, m, largo * 0.48f, largo * 0.52f, lado_codo)
                            : (hombro + m) * 0.5f + v2(-lado_codo, 0);
  trazo(l, hombro, codo, 3, t);
  trazo(l, codo, m, 2, t);
  const sf::Color piel = lejos ? mas_oscuro(PIEL) : sf::Color(PIEL);
  const sf::Vector2i p = redondea(m);
  l.rectangulo(caja::de(p.x - 1, p.y, 2, 2), piel);
}

// Torso: a block from the hips to the shoulders (a slanted one when leaning), the belt and,
// for the uniform, a badge.
void torso(lienzo& l, const complexion& c, const esqueleto& e) {
  const int medio = (e.de_lado ? c.fondo : c.ancho) / 2;
  const int ancho = e.de_lado ? c.fondo : c.ancho;
  const int alto = static_cast<int>(e.cadera.y - e.hombro.y);
  for (int j = 0; j <= alto + 1; ++j) {
    const float s = static_cast<float>(j) / static_cast<float>(std::max(1, alto));
    const int y = static_cast<int>(e.hombro.y) + j;
    const int cx = static_cast<int>(std::lround(e.hombro.x + (e.cadera.x - e.hombro.x) * s));
    const int recorte = j == 0 ? 1 : 0;  // rounded shoulders
    // A round belly: wider from the front, sticking out in front from the side.
    const bool barriga = c.ancho > 11 && j > 3 && j < alto - 2;
    const int extra = barriga && !e.de_lado ? 1 : 0;
    const int delante = barriga && e.de_lado ? (j > 6 && j < alto - 4 ? 2 : 1) : 0;
    const int x_izq = cx - medio + recorte - extra - (e.dir < 0 ? delante : 0);
    const int x_der = cx - medio + ancho - recorte + extra + (e.dir > 0 ? delante : 0);
    for (int x = x_izq; x < x_der; ++x) l.punto(x, y, c.camisa.en(x, y));
    // A shadow column on the side away from the light (the right of the picture).
    l.punto(x_der - 1, y, c.camisa.sombra().en(cx, y));
  }
  if (c.cinturon) {
    const int y = static_cast<int>(e.cadera.y) - 1;
    const int cx = static_cast<int>(e.cadera.x);
    l.linea_horizontal(cx - medio, cx - medio + ancho, y, NEGRO);
    if (!e.de_lado) l.punto(cx, y, AMARILLO);
    if (e.de_lado) l.punto(cx + e.dir * (medio - 1), y, AMARILLO);
  }
}

// Pixel helper relative to the head box: (i, j) from its top-left, mirrored when facing left.
struct cabeza_rel {
  lienzo& l;
  int x0, y0, ancho, dir;
  void p(int i, int j, sf::Color c) const { l.punto(dir > 0 ? x0 + i : x0 + ancho - 1 - i, y0 + j, c); }
  void r(int i, int j, int w, int h, sf::Color c) const {
    for (int b = 0; b < h; ++b)
      for (int a = 0; a < w; ++a) p(i + a, j + b, c);
  }
};

void pelo_detras(const cabeza_rel& h, const complexion& c, lado mira) {
  if (c.pelo_estilo != peinado::melena) return;
  // Long hair falls behind the shoulders.
  const sf::Color pelo = c.pelo, sombra = mas_oscuro(c.pelo);
  if (mira == lado::frente || mira == lado::espalda) {
    h.r(-1, 2, h.ancho + 2, 13, sombra);
    h.r(-1, 2, h.ancho + 2, 8, pelo);
  } else {
    h.r(-2, 1, 6, 15, sombra);
    h.r(-2, 1, 6, 9, pelo);
  }
}

// The eyes of an expression, drawn at head-box column i.
void ojo(const cabeza_rel& h, int i, int y, tipo_ojos o) {
  switch (o) {
    case tipo_ojos::abiertos: return h.p(i, y, NEGRO);
    case tipo_ojos::entornados: return h.p(i, y, PIZARRA), h.p(i, y - 1, mas_oscuro(PIEL));
    case tipo_ojos::cerrados: return h.r(i - 1, y, 2, 1, mas_oscuro(PIEL));
    case tipo_ojos::abiertos_del_todo: return h.p(i, y, NEGRO), h.p(i, y - 1, BLANCO);
  }
}

void cara_frente(const cabeza_rel& h, const complexion& c, const gesto& g) {
  const int w = h.ancho, ojo_y = c.ojo;
  const int ojo_i = w / 2 - 2, ojo_d = w - 1 - ojo_i;
  ojo(h, ojo_i, ojo_y, g.ojos);
  ojo(h, ojo_d + (g.ojos == tipo_ojos::cerrados), ojo_y, g.ojos);
  if (g.enfado) {
    h.p(ojo_i - 1, ojo_y - 2, NEGRO), h.p(ojo_i, ojo_y - 1, NEGRO);
    h.p(ojo_d + 1, ojo_y - 2, NEGRO), h.p(ojo_d, ojo_y - 1, NEGRO);
  }
  if (c.gafas) {
    // Round glasses: a rim over each eye, a glint beside it and the bridge between.
    h.r(ojo_i - 1, ojo_y - 1, 3, 1, PIZARRA), h.r(ojo_d - 1, ojo_y - 1, 3, 1, PIZARRA);
    h.p(ojo_i - 1, ojo_y, CELESTE), h.p(ojo_d + 1, ojo_y, CELESTE);
    h.p(ojo_i - 2, ojo_y, PIZARRA), h.p(ojo_d + 2, ojo_y, PIZARRA);
  }
  if (c.labios) h.p(ojo_i - 1, ojo_y - 1, NEGRO), h.p(ojo_d + 1, ojo_y - 1, NEGRO);  // lashes
  h.p(w / 2, ojo_y + 1, mas_oscuro(PIEL));                                             // nose
  const int b = c.boca, m = w / 2;
  const sf::Color labio = c.labios ? sf::Color(ROJO) : mas_oscuro(PIEL);
  switch (g.boca) {
    case tipo_boca::cerrada: h.r(m - 1, b, 3, 1, labio); break;
    case tipo_boca::sonrisa: h.r(m - 1, b, 3, 1, labio), h.p(m - 2, b - 1, labio), h.p(m + 2, b - 1, labio); break;
    case tipo_boca::abierta: h.r(m - 1, b, 3, 2, VINO); break;
    case tipo_boca::grito: h.r(m - 2, b, 5, 3, VINO), h.r(m - 1, b, 3, 1, BLANCO); break;
  }
  if (g.lengua != 0) {
    static constexpr int LADO_LENGUA[] = {0, 0, -1, 1};
    h.r(m - 1, b, 3, 1, VINO);
    h.r(m - 1 + LADO_LENGUA[g.lengua & 3], b + 1, 2, 1, ROJO_CLARO);
  }
  if (c.bigote) h.r(m - 2, b - 1, 5, 1, c.color_bigote);
  if (c.bigote && c.color_bigote == sf::Color(BLANCO)) h.r(m - 3, b, 1, 1, c.color_bigote), h.r(m + 3, b, 1, 1, c.color_bigote);
}

void cara_lado(const cabeza_rel& h, const complexion& c, const gesto& g) {
  const int w = h.ancho, ojo_y = c.ojo - g.alza;
  h.p(w, ojo_y + 1, PIEL);  // nose
  h.p(w, ojo_y + 2, mas_oscuro(PIEL));
  ojo(h, w - 2, ojo_y, g.ojos);
  if (g.enfado) h.r(w - 3, ojo_y - 1, 2, 1, NEGRO);
  if (c.gafas) h.r(w - 4, ojo_y - 1, 4, 1, PIZARRA), h.p(w - 1, ojo_y, CELESTE);
  if (c.labios) h.p(w - 1, ojo_y - 1, NEGRO);
  const int b = c.boca - g.alza;
  const sf::Color labio = c.labios ? sf::Color(ROJO) : mas_oscuro(PIEL);
  if (g.alza > 0) h.r(w - 2, c.boca, 2, 1 + g.alza, PIEL);  // the chin comes forward
  switch (g.boca) {
    case tipo_boca::cerrada:
    case tipo_boca::sonrisa: h.p(w - 1, b + (c.bigote ? 1 : 0), labio); break;
    case tipo_boca::abierta: h.r(w - 2, b, 2, 2, VINO); break;
    case tipo_boca::grito: h.r(w - 3, b, 3, 3, VINO); break;
  }
  if (g.lengua != 0) h.p(w, b + 1, ROJO_CLARO);
  if (c.bigote) h.r(w - 4, b - 1, 5, 1 + (c.color_bigote == sf::Color(BLANCO)), c.color_bigote);
  h.p(w / 2 - 1, ojo_y + 1, mas_oscuro(PIEL));  // ear
}

// Hair and cap over the head, for every side.
void pelo_delante(const cabeza_rel& h, const complexion& c, lado mira) {
  const sf::Color pelo = c.pelo, sombra = mas_oscuro(c.pelo);
  const int w = h.ancho;
  const bool lateral = mira == lado::derecha || mira == lado::izquierda;
  const bool espalda = mira == lado::espalda;
  switch (c.pelo_estilo) {
    case peinado::alborotado:
      if (c.gorra) {
        // Only the tufts escape the cap.
        if (lateral) {
          h.r(-1, 3, 3, 4, pelo), h.p(-2, 4, pelo), h.p(-2, 6, pelo);
        } else {
          h.r(-2, 3, 2, 4, pelo), h.r(w, 3, 2, 4, pelo), h.p(-3, 4, pelo), h.p(w + 2, 4, pelo);
          if (espalda) h.r(0, 3, w, 4, pelo);
        }
        break;
      }
      if (lateral) {
        h.r(-2, -2, w - 1, 4, pelo), h.r(-3, 0, 5, 6, pelo), h.p(-4, 1, pelo), h.p(-4, 4, pelo), h.p(0, -3, pelo);
        h.p(3, -3, pelo), h.p(w - 2, -1, pelo), h.r(-1, 6, 2, 1, sombra);
      } else {
        h.r(-1, -2, w + 2, 3, pelo), h.r(-3, 0, 3, 6, pelo), h.r(w, 0, 3, 6, pelo);
        h.p(-4, 1, pelo), h.p(w + 3, 1, pelo), h.p(-4, 4, pelo), h.p(w + 3, 4, pelo);
        h.p(1, -3, pelo), h.p(4, -3, pelo), h.p(w - 2, -3, pelo);
        h.p(-3, 6, sombra), h.p(w + 2, 6, sombra);
        if (espalda) h.r(0, 0, w, 7, pelo), h.r(1, 6, w - 2, 1, sombra);
        else h.r(2, 1, w - 4, 1, PIEL);  // the forehead shows under the crest
      }
      break;
    case peinado::melena:
      if (lateral) {
        h.r(-1, -1, w, 3, pelo), h.r(-1, 2, 4, 5, pelo), h.r(w - 2, 1, 2, 1, pelo);
      } else {
        h.r(-1, -1, w + 2, 3, pelo), h.r(-1, 2, 2, 6, pelo), h.r(w - 1, 2, 2, 6, pelo);
        h.r(1, 2, 2, 1, pelo), h.p(w - 3, 2, pelo);  // fringe
        if (espalda) h.r(0, 0, w, 10, pelo), h.r(1, 8, w - 2, 2, sombra);
      }
      break;
    case peinado::coronilla:
      // A bald, shiny crown with a horseshoe of brown hair round the back and sides.
      if (lateral) {
        h.r(0, 2, 2, 5, pelo), h.r(2, 3, 2, 3, pelo), h.p(w / 2 + 1, 0, BLANCO);
      } else {
        h.r(-1, 2, 2, 4, pelo), h.r(w - 1, 2, 2, 4, pelo), h.p(w / 2 - 1, 0, BLANCO);
        if (espalda) h.r(0, 3, w, 4, pelo), h.r(0, 7, w, 1, sombra);
      }
      break;
    case peinado::corto:
      if (lateral) h.r(0, 1, 4, 5, pelo);
      else {
        h.r(-1, 2, 1, 3, pelo), h.r(w, 2, 1, 3, pelo);
        if (espalda) h.r(0, 2, w, 6, pelo);
      }
      break;
  }
  if (c.gorra) {
    const sf::Color gorra = MARINO, banda = NEGRO;
    if (lateral) {
      h.r(-1, -2, w + 1, 3, gorra), h.r(0, -3, w - 1, 1, gorra), h.r(-1, 1, w + 1, 1, banda);
      h.r(w - 1, 1, 4, 1, NEGRO);  // the peak
      h.p(w - 2, -1, AMARILLO);
    } else {
      h.r(-2, -2, w + 4, 3, gorra), h.r(-1, -3, w + 2, 1, gorra), h.r(-1, 1, w + 2, 1, banda);
      if (!espalda) h.r(-1, 2, w + 2, 1, NEGRO), h.p(w / 2, -1, AMARILLO);
    }
  }
}

void cabeza(lienzo& l, const complexion& c, const esqueleto& e, const postura& po) {
  const cabeza_rel h{l, e.cabeza_x0, e.cabeza_y0, c.cabeza_an, e.de_lado ? e.dir : 1};
  const int w = c.cabeza_an, al = c.cabeza_al;
  // A rounded box of skin with a shadowed jaw, and a neck.
  h.r(w / 2 - 1, al - 1, 3, 2, mas_oscuro(PIEL));
  h.r(1, 0, w - 2, al - 1, PIEL);
  h.r(0, 1, w, al - 3, PIEL);
  h.r(2, al - 1, w - 4, 1, PIEL);
  if (po.mira == lado::frente) cara_frente(h, c, po.cara);
  else if (e.de_lado) cara_lado(h, c, po.cara);
  pelo_delante(h, c, po.mira);
}

}  // namespace

void apunta(postura& po, int x, int y, personaje p, sf::Vector2i objetivo, bool cerca) {
  const complexion& c = de(p);
  const esqueleto e = monta(x, y, c, po);
  brazo& b = cerca ? po.brazo_cerca : po.brazo_lejos;
  const v2 t(static_cast<float>(objetivo.x), static_cast<float>(objetivo.y));
  const float largo = static_cast<float>(c.brazo);
  const v2 v = t - hombro_de(c, e, cerca);
  if (e.de_lado) {
    b.angulo = std::atan2(v.x * static_cast<float>(e.dir), v.y) * 180.f / PI;
    b.alcance = std::clamp(std::sqrt(v.x * v.x + v.y * v.y) / largo, 0.3f, 1.25f);
    return;
  }
  b.abre = v.x * lado_de(e, cerca) - 1.f;
  b.alcance = std::clamp(std::abs(v.y) / largo, 0.f, 1.25f);
  b.angulo = v.y >= 0 ? 0.f : 180.f;
}

int estatura(personaje p) {
  const complexion& c = de(p);
  return c.pierna + c.torso + c.cabeza_al + (c.gorra ? 3 : 2);
}

postura de_pie(lado m) {
  postura p;
  p.mira = m;
  return p;
}

postura paso(lado m, int i, int n) {
  postura p = de_pie(m);
  const float fase = 2 * PI * static_cast<float>(i) / static_cast<float>(n);
  const float s = std::sin(fase), co = std::cos(fase);
  if (m == lado::derecha || m == lado::izquierda) {
    // The near leg swings forward while the far one pushes back; the leg moving forward lifts.
    p.pie_cerca.dx = static_cast<int>(std::lround(6 * s));
    p.pie_lejos.dx = -p.pie_cerca.dx;
    p.pie_cerca.dy = co > 0.3f ? 2 : 0;
    p.pie_lejos.dy = co < -0.3f ? 2 : 0;
    p.brazo_cerca.angulo = -28 * s;
    p.brazo_lejos.angulo = 28 * s;
    p.sube = std::abs(s) < 0.5f ? 1 : 0;
  } else {
    // Toward or away from the viewer the feet lift in turn and the arms swing by turns.
    p.pie_cerca.dy = s > 0.3f ? 3 : 0;
    p.pie_lejos.dy = s < -0.3f ? 3 : 0;
    p.brazo_cerca.angulo = -35 * s;
    p.brazo_lejos.angulo = 35 * s;
    p.sube = std::abs(s) > 0.5f ? 1 : 0;
  }
  return p;
}

postura trepa(int i, int n) {
  postura p = de_pie(lado::espalda);
  const bool par = (i * 2 / std::max(1, n / 2)) % 2 == 0;
  const int sube = (i % std::max(1, n / 2));
  p.brazo_cerca = {par ? 175.f : 150.f, par ? 0.95f : 0.7f};
  p.brazo_lejos = {par ? 150.f : 175.f, par ? 0.7f : 0.95f};
  p.pie_cerca = {0, par ? 0 : 6};
  p.pie_lejos = {0, par ? 6 : 0};
  p.sube = sube;
  return p;
}

// Draws a part on its own layer and outlines it, so an arm stays visible over the body.
template <typename F>
void aparte(lienzo& capa, F&& dibuja_parte) {
  lienzo parte(capa.todo());
  dibuja_parte(parte);
  parte.perfila(CARBON);
  capa.copia(parte, parte.todo().x0, parte.todo().y0);
}

void dibuja(lienzo& l, int x, int y, personaje p, const postura& po) {
  const complexion& c = de(p);
  lienzo capa(caja::de(x - 32, y - 72, 64, 76));
  const esqueleto e = monta(x, y, c, po);
  const cabeza_rel h{capa, e.cabeza_x0, e.cabeza_y0, c.cabeza_an, e.de_lado ? e.dir : 1};
  pelo_detras(h, c, po.mira);

  const float medio_cadera = static_cast<float>(c.ancho) / 4.f + 0.5f;
  if (e.de_lado) {
    const v2 hombro = hombro_de(c, e, true);
    brazo_de(capa, c, e, hombro, punto_mano(c, e, hombro, po.brazo_lejos, 0), true, 0);
    pierna(capa, c, e, e.cadera, po.pie_lejos, true, y, po.sentado, po.baja > 2);
    torso(capa, c, e);
    pierna(capa, c, e, e.cadera, po.pie_cerca, false, y, po.sentado, po.baja > 2);
    cabeza(capa, c, e, po);
    aparte(capa, [&](lienzo& a) { brazo_de(a, c, e, hombro, punto_mano(c, e, hombro, po.brazo_cerca, 0), false, 0); });
  } else {
    // Front and back: legs and arms on both sides of the picture (the near ones on the left).
    pierna(capa, c, e, e.cadera + v2(-medio_cadera, 0), po.pie_cerca, false, y, po.sentado, po.baja > 2);
    pierna(capa, c, e, e.cadera + v2(medio_cadera, 0), po.pie_lejos, false, y, po.sentado, po.baja > 2);
    torso(capa, c, e);
    const v2 hi = hombro_de(c, e, true), hd = hombro_de(c, e, false);
    aparte(capa, [&](lienzo& a) { brazo_de(a, c, e, hi, punto_mano(c, e, hi, po.brazo_cerca, -1), false, -1); });
    aparte(capa, [&](lienzo& a) { brazo_de(a, c, e, hd, punto_mano(c, e, hd, po.brazo_lejos, 1), false, 1); });
    cabeza(capa, c, e, po);
  }
  capa.perfila(CARBON);
  l.copia(capa, capa.todo().x0, capa.todo().y0);
}

sf::Vector2i mano(int x, int y, personaje p, const postura& po, bool cerca) {
  const complexion& c = de(p);
  const esqueleto e = monta(x, y, c, po);
  const brazo& b = cerca ? po.brazo_cerca : po.brazo_lejos;
  return redondea(punto_mano(c, e, hombro_de(c, e, cerca), b, lado_de(e, cerca)));
}

}  // namespace genera::figuras
