// Sheets of people at small actions: taking, giving, storing, paying, dialling, turning,
// opening, pulling and the like. The hand points come from where the sequences put the
// items they carry and from where the fixtures stand in the rooms.
#include <algorithm>
#include <array>
#include <cmath>

#include "herramientas/genera/comun/llave_paso.hpp"
#include "herramientas/genera/personajes/acciones.hpp"
#include "herramientas/genera/personajes/utileria.hpp"

namespace genera::acciones {

namespace {

using namespace paleta;
using figuras::tipo_boca;
using figuras::tipo_ojos;
constexpr personaje DISFRAZADO = personaje::disfrazado;
constexpr personaje SOLDADO = personaje::soldado;

// A feet point plus an offset (the sequences give hand offsets from the feet).
constexpr punto desde(punto pie, int dx, int dy) { return {pie.x + dx, pie.y + dy}; }

// How a reach is made: the step, the lean, the crouch and the rise on tiptoe.
struct alcance {
  int paso, inclina, baja, puntillas;
};

postura alcanzando(lado m, const alcance& a) {
  postura p = pose(m, a.paso, a.inclina, a.baja);
  p.sube = a.puntillas;
  return p;
}

// One frame of a reach: the hand's offset from the feet and how the body gets it there.
struct cuadro_alcance {
  punto mano;
  alcance como;
};

// How far the figure library stretches an arm, and how high the body rises on tiptoe before
// the feet leave the ground.
constexpr float ESTIRA = 1.25f;
constexpr int PUNTILLAS = 3;

// The near shoulder of the figure drawn at `pie`: the hand of an arm of no length.
sf::Vector2f hombro(punto pie, personaje quien, postura p) {
  p.brazo_cerca.alcance = 0;
  return sf::Vector2f(figuras::mano(pie.x, pie.y, quien, p, true));
}

float largo_brazo(personaje quien) {
  postura p = figuras::de_pie(lado::izquierda);
  p.brazo_cerca = {180, 1};
  return hombro({}, quien, p).y - static_cast<float>(figuras::mano(0, 0, quien, p, true).y);
}

// Turns the near arm to `objetivo`. Where the arm falls short the body goes the rest of the way:
// a longer stride (the back foot stays put), a deeper crouch, tiptoe and, past that, a leap with
// the far leg tucked. Answers where the feet are drawn.
punto llega_a(postura& p, punto pie, personaje quien, punto objetivo) {
  const sf::Vector2f v = sf::Vector2f(sf::Vector2i(objetivo)) - hombro(pie, quien, p);
  const float distancia = std::hypot(v.x, v.y), alcance = ESTIRA * largo_brazo(quien);
  if (distancia > alcance) {
    const sf::Vector2f falta = v * (1.f - alcance / distancia);
    const int avanza = static_cast<int>(std::lround(falta.x));
    const int sube = -static_cast<int>(std::lround(falta.y));
    if (sube < 0) p.baja -= sube;
    p.sube += std::max(0, sube);
    if (const int salto = p.sube - PUNTILLAS; salto > 0) {
      // In the air: the near knee bends a little, the far leg tucks up behind.
      p.pie_cerca = {p.pie_cerca.dx, salto + 2};
      p.pie_lejos = {-4, salto + 5};
    } else {
      p.pie_lejos.dx -= p.mira == lado::izquierda ? -avanza : avanza;
    }
    pie.x += avanza;
  }
  figuras::apunta(p, pie.x, pie.y, quien, objetivo, true);
  return pie;
}

// The far arm follows the near one a little lower, as people reach with a hand and brace
// with the other.
void con_la_otra_mano(postura& p) {
  p.brazo_lejos = {std::min(25.f, p.brazo_cerca.angulo * 0.3f), 0.9f, 0};
}

}  // namespace

punto figura(lienzo& l, punto pie, personaje p, postura po, std::optional<punto> mano_cerca,
             std::optional<punto> mano_lejos) {
  if (mano_cerca) figuras::apunta(po, pie.x, pie.y, p, *mano_cerca, true);
  if (mano_lejos) figuras::apunta(po, pie.x, pie.y, p, *mano_lejos, false);
  figuras::dibuja(l, pie.x, pie.y, p, po);
  return figuras::mano(pie.x, pie.y, p, po, true);
}

postura pose(lado m, int paso, int inclina, int baja) {
  postura p = figuras::de_pie(m);
  p.pie_cerca.dx = paso;
  p.pie_lejos.dx = -paso / 3;
  p.inclina = inclina;
  p.baja = baja;
  if (baja > 0 && (m == lado::derecha || m == lado::izquierda)) {
    // Crouching pushes the knees forward and the heels a little back.
    p.pie_cerca.dx += baja / 4;
    p.pie_lejos.dx -= baja / 3;
  }
  return p;
}

// ---- picking up ----

// Standing, then the middle reach (columns 1 and 2) and the high one (3 and 4, which ends in a
// leap: the hand goes higher than any of them can reach standing), facing left.
void recogen_objeto(lienzo& l, int columna, int fila) {
  constexpr punto PIE{39, 72};
  static constexpr std::array<cuadro_alcance, 5> CUADROS{{{{-12, -26}, {0, 0, 0, 0}},
                                                          {{-18, -28}, {3, 2, 0, 0}},
                                                          {{-24, -27}, {6, 5, 1, 0}},
                                                          {{-19, -42}, {3, 2, 0, 1}},
                                                          {{-25, -59}, {5, 4, 0, 3}}}};
  const cuadro_alcance& c = CUADROS[static_cast<std::size_t>(columna)];
  postura p = alcanzando(lado::izquierda, c.como);
  const punto m = desde(PIE, c.mano.x, c.mano.y);
  const punto pie = llega_a(p, PIE, FILAS[fila], m);
  con_la_otra_mano(p);
  if (columna == 4) p.cara.alza = 1;
  figura(l, pie, FILAS[fila], p, m);
}

// The crouch sheet: einstein's three stooping cells, then for every other row three cells
// reaching the floor while crouched and four going down holding something at the waist.
void dejan_sardinas(lienzo& l, int columna, int fila) {
  constexpr punto PIE{24, 60};
  const int celda = fila * 8 + columna;
  const int row = celda < 3 ? 0 : (celda + 4) / 7;
  const int n = celda < 3 ? celda : celda + 4 - 7 * row;
  static constexpr std::array<punto, 3> SUELO{{{-10, -8}, {-11, -4}, {-17, 1}}};
  if (n < 3) {
    // Reaching the floor: einstein stoops from the waist, the others from the crouch.
    const bool agachado = row != 0;
    static constexpr std::array<alcance, 3> ENCORVADO{{{3, 6, 2, 0}, {4, 7, 3, 0}, {6, 7, 4, 0}}};
    static constexpr std::array<alcance, 3> EN_CUCLILLAS{{{3, 5, 13, 0}, {3, 7, 14, 0}, {5, 10, 14, 0}}};
    const alcance& a = (agachado ? EN_CUCLILLAS : ENCORVADO)[static_cast<std::size_t>(n)];
    postura p = alcanzando(lado::izquierda, a);
    p.cabeza_dy = agachado ? 0 : 1;
    const punto m = desde(PIE, SUELO[static_cast<std::size_t>(n)].x, SUELO[static_cast<std::size_t>(n)].y);
    const punto pie = llega_a(p, PIE, FILAS[row], m);
    p.brazo_lejos = {p.brazo_cerca.angulo - 15, 0.8f};
    figura(l, pie, FILAS[row], p, m);
    return;
  }
  // Going down: the held thing stays at the belly, at x 25 of the frame.
  static constexpr std::array<int, 4> MANO_Y{40, 43, 47, 51};
  static constexpr std::array<int, 4> BAJA{0, 5, 10, 14};
  const auto k = static_cast<std::size_t>(n - 3);
  postura p = pose(lado::izquierda, 1, static_cast<int>(k), BAJA[k]);
  const punto m{25, MANO_Y[k]};
  p.brazo_lejos = {40, 0.7f};
  figura(l, PIE, FILAS[row], p, m);
}

// einstein at the cupboard, disguised (row 0) or in his stripes (row 1): standing, then three
// reaching frames per shelf.
void guarda_armario(lienzo& l, int columna, int fila) {
  const personaje quien = fila == 0 ? DISFRAZADO : personaje::einstein;
  constexpr punto PIE{39, 72};
  static constexpr std::array<int, 4> MANO_X{-12, -18, -23, -27};
  static constexpr int MANO_Y[4][4] = {{-26, -41, -54, -65}, {-26, -35, -43, -50}, {-26, -31, -34, -37},
                                       {-26, -26, -25, -25}};
  const int estante = columna == 0 ? 0 : (columna - 1) / 3;
  const int f = columna == 0 ? 0 : (columna - 1) % 3 + 1;
  const punto m = desde(PIE, MANO_X[static_cast<std::size_t>(f)], MANO_Y[estante][f]);
  const int alto = -MANO_Y[estante][f];
  postura p = alcanzando(lado::izquierda, {f * 2, f + (estante == 3 ? f : 0), 0, alto > 50 ? (alto - 50) / 4 : 0});
  const punto pie = llega_a(p, PIE, quien, m);
  con_la_otra_mano(p);
  if (alto > 55) p.cara.alza = 1;
  figura(l, pie, quien, p, m);
}

// ---- giving ----

// Rows: the disguised einstein facing left; melonia and pistacho facing right, then left.
void entrega_objeto(lienzo& l, int columna, int fila) {
  constexpr punto PIE{25, 54};
  static constexpr std::array<personaje, 5> QUIEN{DISFRAZADO, personaje::melonia, personaje::pistacho,
                                                  personaje::melonia, personaje::pistacho};
  const bool derecha = fila == 1 || fila == 2;
  const int s = derecha ? 1 : -1;
  postura p = pose(derecha ? lado::derecha : lado::izquierda, columna * 2, columna);
  const punto m = desde(PIE, s * (columna == 0 ? 8 : 13), columna == 0 ? -23 : -26);
  p.brazo_lejos = {10, 0.9f};
  figura(l, PIE, QUIEN[static_cast<std::size_t>(fila)], p, m);
}

// The piece of the observation grate that passes in front of a handed item: the same bars
// as the room's picture, from (1422, 506).
void verja_intercambio(lienzo& l, int, int) {
  constexpr int ORIGEN_X = 1422, ORIGEN_Y = 506, REJA_X0 = 1434, REJA_X1 = 1443, REJA_Y0 = 414;
  for (int x = REJA_X0; x + 1 < REJA_X1; x += 3) {
    l.linea_vertical(x - ORIGEN_X, 0, l.alto(), GRIS_MEDIO);
    l.linea_vertical(x + 1 - ORIGEN_X, 0, l.alto(), PIZARRA);
  }
  for (int y = REJA_Y0 + 20; y < ORIGEN_Y + l.alto(); y += 40)
    l.rectangulo({REJA_X0 - 1 - ORIGEN_X, y - ORIGEN_Y, REJA_X1 + 1 - ORIGEN_X, y + 2 - ORIGEN_Y}, GRIS_OSCURO);
}

// ---- machines: the arcade, the remote, the drinks machine, the telephone ----

void insertan_moneda(lienzo& l, int columna, int) {
  constexpr punto PIE{12, 54};
  static constexpr std::array<punto, 3> MANO{{{18, 31}, {26, 28}, {29, 28}}};
  const punto m = MANO[static_cast<std::size_t>(columna)];
  postura p = pose(lado::derecha, columna * 2, columna);
  const punto h = figura(l, PIE, DISFRAZADO, p, m);
  if (columna < 2) utileria::moneda(l, {h.x + 1, h.y});
  else l.punto(h.x + 2, h.y - 1, AMARILLO);
}

void pulsan_mando(lienzo& l, int columna, int) {
  constexpr punto PIE{12, 54};
  static constexpr std::array<punto, 3> MANO{{{17, 32}, {26, 27}, {27, 27}}};
  const punto m = MANO[static_cast<std::size_t>(columna)];
  postura p = pose(lado::derecha, columna, columna);
  const punto h = figura(l, PIE, DISFRAZADO, p, m);
  utileria::mando(l, h, 1);
  if (columna == 2) utileria::destello(l, {h.x + 8, h.y - 2}, 2);
}

// Drawn facing right; the game mirrors it to face the machine on the left.
void paga_agua(lienzo& l, int columna, int) {
  constexpr punto PIE{12, 54};
  static constexpr std::array<punto, 5> MANO{{{16, 34}, {22, 27}, {26, 23}, {26, 29}, {17, 34}}};
  static constexpr std::array<int, 5> PASO{0, 4, 3, 3, 1};
  const auto c = static_cast<std::size_t>(columna);
  postura p = pose(lado::derecha, PASO[c], columna >= 1 && columna <= 3 ? 3 : 0);
  const punto h = figura(l, PIE, DISFRAZADO, p, MANO[c]);
  if (columna < 2) utileria::moneda(l, {h.x + 1, h.y});
}

// The landing telephone hangs at (12, 0) to (30, 27) of the frame; once the receiver is lifted
// its hook shows empty.
void telefono(lienzo& l, int columna, int) {
  constexpr punto PIE{12, 54};
  static constexpr std::array<punto, 4> MANO{{{23, 11}, {25, 10}, {21, 10}, {16, 13}}};
  const punto m = MANO[static_cast<std::size_t>(columna)];
  if (columna >= 1) {
    l.rectangulo({24, 0, 28, 19}, ROJO);
    l.rectangulo({25, 0, 30, 2}, VINO), l.rectangulo({25, 16, 30, 18}, VINO);
  }
  postura p = pose(lado::derecha, columna == 1 ? 2 : 1, columna == 1 ? 2 : 1);
  if (columna == 3) p.cara.boca = tipo_boca::abierta;
  const punto h = figura(l, PIE, DISFRAZADO, p, m);
  if (columna >= 1) {
    utileria::auricular(l, {h.x + 1, h.y});
    for (int i = 0; i < 6; ++i) l.punto(26 + (h.x - 26) * i / 6, 19 + (h.y + 3 - 19) * i / 6 + (i % 2), NEGRO);
  }
}

// The water valve, turned with the wrench: the wheel's hub is at (38, 7) of the frame, where
// the frame lies over the character standing at the valve (its feet near the frame's x 13).
// Column n goes with the valve's frame n: the wrench's jaws sit on the hub and its handle turns
// with the spokes, a step of their angle each frame, from the wheel's lower left upwards, the
// hand on the handle's end.
void gira_llave(lienzo& l, int columna, int) {
  constexpr punto PIE{13, 54};
  constexpr punto RUEDA{38, 7};
  constexpr float MANGO = 8.f;
  const float a = (135.f + LLAVE_PASO_GRADOS_POR_CUADRO * static_cast<float>(columna)) * 3.14159f / 180.f;
  const punto mango{RUEDA.x + static_cast<int>(std::lround(MANGO * std::cos(a))),
                    RUEDA.y + static_cast<int>(std::lround(MANGO * std::sin(a)))};
  postura p = pose(lado::derecha, 5, 4);
  p.cara.enfado = true;
  figura(l, PIE, DISFRAZADO, p, mango, punto{mango.x + 1, mango.y + 1});
  utileria::llave_inglesa(l, mango, RUEDA);
}

// The remote's cage stands left of the feet up to x 12 of the frame.
void abre_jaula(lienzo& l, int columna, int) {
  constexpr punto PIE{26, 54};
  static constexpr std::array<punto, 3> MANO{{{10, 28}, {9, 25}, {17, 29}}};
  postura p = pose(lado::izquierda, columna == 2 ? 0 : 3, columna == 2 ? 0 : 4);
  figura(l, PIE, DISFRAZADO, p, MANO[static_cast<std::size_t>(columna)]);
}

// The stair handle, reached on the left and pulled down; rows undisguised and disguised.
void tirador(lienzo& l, int columna, int fila) {
  constexpr punto PIE{26, 54};
  static constexpr std::array<punto, 5> MANO{{{12, 27}, {11, 27}, {12, 33}, {13, 38}, {18, 33}}};
  static constexpr std::array<int, 5> INCLINA{3, 4, 1, 0, 1};
  static constexpr std::array<int, 5> BAJA{0, 0, 1, 3, 0};
  const auto c = static_cast<std::size_t>(columna);
  postura p = pose(lado::izquierda, columna < 2 ? 3 : 1, INCLINA[c], BAJA[c]);
  if (columna == 3) p.cara.enfado = true;
  const punto m = MANO[c];
  figura(l, PIE, fila == 0 ? personaje::einstein : DISFRAZADO, p, m,
         columna == 2 || columna == 3 ? std::optional<punto>{punto{m.x + 1, m.y + 2}} : std::nullopt);
}

// Opening an access with a tool: the key in the outer door (back to the viewer), the
// screwdriver on the wall grating (facing right) and on the floor grating (crouched, left).
void abren_acceso(lienzo& l, int columna, int fila) {
  constexpr punto PIE{24, 60};
  const personaje quien = FILAS[fila % 4];
  const int tipo = fila / 4;
  if (tipo == 0) {
    postura p = pose(lado::espalda);
    static constexpr std::array<punto, 3> MANO{{{30, 31}, {30, 29}, {31, 29}}};
    const punto m = MANO[static_cast<std::size_t>(columna)];
    figuras::apunta(p, PIE.x, PIE.y, quien, m, false);
    figura(l, PIE, quien, p);
    const punto h = figuras::mano(PIE.x, PIE.y, quien, p, false);
    if (columna == 2) l.rectangulo(caja::de(h.x, h.y - 4, 1, 4), AMARILLO), l.punto(h.x + 1, h.y - 4, OCRE);
    else utileria::llave(l, {h.x, h.y - 1}, 1);
    return;
  }
  if (tipo == 1) {
    static constexpr std::array<punto, 3> MANO{{{39, 31}, {40, 30}, {40, 32}}};
    const punto m = MANO[static_cast<std::size_t>(columna)];
    postura p = pose(lado::derecha, 3, 3);
    const punto h = figura(l, PIE, quien, p, m);
    utileria::destornillador(l, h, {h.x + 4, h.y - 1 + columna % 2});
    return;
  }
  static constexpr std::array<punto, 3> MANO{{{13, 55}, {12, 56}, {13, 57}}};
  const punto m = MANO[static_cast<std::size_t>(columna)];
  postura p = pose(lado::izquierda, 3, 6, 14);
  p.brazo_lejos = {30, 0.7f};
  const punto h = figura(l, PIE, quien, p, m);
  utileria::destornillador(l, h, {h.x - 5, h.y + 3 - columna % 2});
}

// Crouched at a slipper pulling its lace out; rows melonia right and left, pistacho right
// and left. The lace itself is drawn by the game.
void sacan_cordones(lienzo& l, int columna, int fila) {
  constexpr punto PIE{24, 54};
  const personaje quien = fila < 2 ? personaje::melonia : personaje::pistacho;
  const bool derecha = fila % 2 == 0;
  const int s = derecha ? 1 : -1;
  static constexpr std::array<punto, 3> MANO{{{-18, -9}, {-20, -11}, {-13, -18}}};
  const punto m = desde(PIE, -s * MANO[static_cast<std::size_t>(columna)].x, MANO[static_cast<std::size_t>(columna)].y);
  postura p = pose(derecha ? lado::derecha : lado::izquierda, 4, columna == 2 ? 3 : 7, 14);
  p.brazo_lejos = {40, 0.7f};
  figura(l, PIE, quien, p, m);
}

// ---- fixtures ----

// einstein at the exit: bending for the key (0 to 6), pushing the stone (7 to 9) and
// straightening up, wiping his brow (10 to 14). Facing left.
void mueve_piedra(lienzo& l, int columna, int) {
  constexpr punto PIE{31, 54};
  static constexpr std::array<cuadro_alcance, 15> CUADROS{{{{3, -21}, {0, 0, 0, 0}},
                                                           {{2, -21}, {0, 1, 0, 0}},
                                                           {{0, -19}, {1, 3, 1, 0}},
                                                           {{-3, -17}, {2, 5, 1, 0}},
                                                           {{-7, -15}, {3, 8, 2, 0}},
                                                           {{-11, -14}, {4, 10, 3, 0}},
                                                           {{-15, -14}, {5, 12, 3, 0}},
                                                           {{-13, -13}, {6, 11, 3, 0}},
                                                           {{-16, -13}, {8, 12, 4, 0}},
                                                           {{-18, -12}, {9, 12, 4, 0}},
                                                           {{-12, -17}, {6, 9, 2, 0}},
                                                           {{-6, -24}, {3, 5, 1, 0}},
                                                           {{-3, -40}, {1, 2, 0, 0}},
                                                           {{-2, -43}, {0, 0, 0, 0}},
                                                           {{-6, -28}, {0, 0, 0, 0}}}};
  const cuadro_alcance& c = CUADROS[static_cast<std::size_t>(columna)];
  postura p = alcanzando(lado::izquierda, c.como);
  const punto m = desde(PIE, c.mano.x, c.mano.y);
  std::optional<punto> otra;
  if (columna >= 7 && columna <= 9) {
    otra = punto{m.x + 1, m.y + 2};  // both hands on the stone
    p.pie_lejos.dx = -6;
    p.cara.enfado = true;
  }
  if (columna == 12 || columna == 13) p.cara.ojos = tipo_ojos::cerrados;
  figura(l, PIE, personaje::einstein, p, m, otra);
}

// A punch at the washbasin mirror, up and right of the feet; rows melonia and pistacho
// (who has to jump for it).
void rompen_espejo(lienzo& l, int columna, int fila) {
  const personaje quien = fila == 0 ? personaje::melonia : personaje::pistacho;
  const int salto = fila == 1 && columna >= 1 ? 4 : 0;
  const punto pie{12, 54 - salto};
  postura p = pose(lado::derecha, columna == 0 ? 0 : 7, columna == 0 ? -1 : 4);
  p.cara.enfado = true;
  if (columna == 0) {
    p.brazo_cerca = {-50, 0.7f};
    p.brazo_lejos = {40, 0.7f};
    figura(l, pie, quien, p);
    return;
  }
  const punto m = columna == 1 ? punto{39, 9} : punto{37, 12};
  p.brazo_lejos = {-20, 0.9f};
  figura(l, pie, quien, p, m);
  if (columna == 2) {
    l.punto(43, 6, BLANCO), l.punto(45, 10, CELESTE), l.punto(41, 3, NIEBLA), l.punto(44, 14, BLANCO);
  }
}

// Changing into the guard's uniform: reaching for it (undisguised), holding it up, a whirl of
// clothes, and dressed (frames 0 to 3), facing left toward the cabinet.
void cambia_disfraz(lienzo& l, int columna, int) {
  constexpr punto PIE{40, 54};
  switch (columna) {
    case 0: figura(l, PIE, personaje::einstein, pose(lado::izquierda, 3, 3), punto{24, 29}); return;
    case 1: {
      postura p = pose(lado::frente);
      const punto m{PIE.x - 3, 34};
      figura(l, PIE, personaje::einstein, p, m, punto{PIE.x + 3, 34});
      utileria::uniforme_doblado(l, {PIE.x, 35});
      return;
    }
    case 2: {
      postura p = pose(lado::frente);
      p.brazo_cerca = {170, 0.9f, 2};
      p.brazo_lejos = {150, 0.8f, 3};
      p.cara.ojos = tipo_ojos::cerrados;
      figura(l, PIE, personaje::disfrazado, p);
      // A whirl of cloth round the body: the change happens too fast to see.
      for (int i = 0; i < 7; ++i) {
        const float a = static_cast<float>(i) * 0.9f;
        const int x = PIE.x + static_cast<int>(std::lround(9 * std::cos(a)));
        const int y = 32 + static_cast<int>(std::lround(14 * std::sin(a)));
        l.circulo(x, y, 3 - i % 2, i % 3 == 0 ? NIEBLA : GRIS_CLARO);
      }
      l.rectangulo(caja::de(PIE.x - 14, 40, 5, 3), NIEBLA), l.rectangulo(caja::de(PIE.x + 9, 22, 5, 3), PIZARRA);
      return;
    }
    default: {
      postura p = pose(lado::izquierda);
      p.brazo_cerca = {150, 0.6f};  // a salute
      p.cara.boca = tipo_boca::sonrisa;
      figura(l, PIE, DISFRAZADO, p);
      return;
    }
  }
}

// Touching the boss's cactus: the reach, the prick (with a start), the jump back and two
// frames of shaking the hand. The cactus stands at (24, 4) to (34, 20) of the frame.
void pinchazo_cactus(lienzo& l, int columna, int) {
  constexpr punto PIE{16, 54};
  postura p = pose(lado::derecha, columna <= 1 ? 3 : 0, columna <= 1 ? 3 : 0);
  switch (columna) {
    case 0: figura(l, PIE, DISFRAZADO, p, punto{23, 13}); return;
    case 1:
      p.cara = {.ojos = tipo_ojos::abiertos_del_todo, .boca = tipo_boca::abierta};
      figura(l, PIE, DISFRAZADO, p, punto{25, 12});
      return;
    case 2:
      p.cara = {.ojos = tipo_ojos::abiertos_del_todo, .boca = tipo_boca::grito};
      p.brazo_cerca = {160, 0.9f};
      p.brazo_lejos = {150, 0.9f};
      p.pie_cerca = {4, 3};
      p.pie_lejos = {-3, 0};
      figura(l, PIE, DISFRAZADO, p);
      return;
    default: {
      p.cara = {.ojos = tipo_ojos::cerrados, .boca = tipo_boca::grito, .enfado = true};
      const bool arriba = columna == 4;
      p.pie_cerca = {arriba ? 2 : 5, arriba ? 4 : 0};
      figura(l, PIE, DISFRAZADO, p, punto{21, arriba ? 14 : 21});
      l.punto(24, arriba ? 12 : 19, BLANCO), l.punto(25, arriba ? 15 : 23, BLANCO);  // motion marks
      return;
    }
  }
}

// Looking up at the flying saucer: the head rises over three columns. Rows einstein,
// melonia, pistacho and the disguised einstein; facing right.
void mirada_ovni(lienzo& l, int columna, int fila) {
  static constexpr std::array<personaje, 4> QUIEN{personaje::einstein, personaje::melonia, personaje::pistacho,
                                                  DISFRAZADO};
  postura p = pose(lado::derecha);
  p.cara.alza = columna;
  if (columna == 2) p.cara.boca = tipo_boca::abierta, p.cara.ojos = tipo_ojos::abiertos_del_todo;
  figura(l, {12, 54}, QUIEN[static_cast<std::size_t>(fila)], p);
}

// Raising the mirror shard to the cell window's grating, up and left of the feet, in 19
// steps; rows pistacho and melonia. The window spans (10, 11) to (28, 35) of the frame.
void espejo_reja(lienzo& l, int columna, int fila) {
  constexpr punto PIE{36, 88};
  const personaje quien = fila == 1 ? personaje::melonia : personaje::pistacho;
  const float t = static_cast<float>(columna) / 18.f;
  const float s = t * t * (3 - 2 * t);
  const punto desde_cadera{30, 62}, ventana{20, 32};
  const punto m{desde_cadera.x + static_cast<int>(std::lround(static_cast<float>(ventana.x - desde_cadera.x) * s)),
                desde_cadera.y + static_cast<int>(std::lround(static_cast<float>(ventana.y - desde_cadera.y) * s))};
  postura p = alcanzando(lado::izquierda, {static_cast<int>(3 * s), static_cast<int>(3 * s), 0, static_cast<int>(4 * s)});
  p.cara.alza = columna > 12 ? 2 : columna > 6 ? 1 : 0;
  p.brazo_lejos = {20 + 40 * s, 0.8f};
  const punto h = figura(l, PIE, quien, p, m);
  // The shard, tilted to catch what lies below the window.
  l.poligono({{h.x - 3, h.y - 4}, {h.x + 2, h.y - 5}, {h.x + 1, h.y + 1}}, CELESTE);
  l.punto(h.x - 1, h.y - 4, BLANCO);
}

// ---- the guards taking what they asked for ----

void soldado_bebe(lienzo& l, int columna, int) {
  constexpr punto PIE{12, 54};
  postura p = pose(lado::derecha);
  switch (columna) {
    case 0: utileria::botella_agua(l, figura(l, PIE, SOLDADO, p, punto{25, 30}), 0); return;
    case 1: {
      p.cara.alza = 1;
      const punto h = figura(l, PIE, SOLDADO, p, punto{21, 16});
      utileria::botella_agua(l, {h.x + 1, h.y}, 1);
      return;
    }
    case 2: {
      p.cara = {.ojos = tipo_ojos::cerrados, .alza = 2};
      p.inclina = -2;
      const punto h = figura(l, PIE, SOLDADO, p, punto{18, 7});
      utileria::botella_agua(l, {h.x, h.y - 1}, 2);
      return;
    }
    case 3:
      p.cara = {.ojos = tipo_ojos::cerrados, .boca = tipo_boca::sonrisa};
      utileria::botella_agua(l, figura(l, PIE, SOLDADO, p, punto{20, 33}), 0);
      return;
    default:
      // The laxative starts to work: both hands on the belly, eyes wide, a drop of sweat.
      p.cara = {.ojos = tipo_ojos::abiertos_del_todo, .boca = tipo_boca::abierta};
      p.inclina = 2;
      p.baja = 1;
      figura(l, PIE, SOLDADO, p, punto{17, 33}, punto{16, 35});
      l.punto(9, 8, CIAN_CLARO), l.punto(9, 9, CELESTE);
      return;
  }
}

void soldado_recibe(lienzo& l, int columna, int) {
  constexpr punto PIE{12, 54};
  postura p = pose(lado::derecha);
  switch (columna) {
    case 0: figura(l, PIE, SOLDADO, p, punto{25, 29}); return;
    case 1:
      p.cara.boca = tipo_boca::sonrisa;
      utileria::dvd(l, figura(l, PIE, SOLDADO, p, punto{21, 23}));
      return;
    default: {
      p.cara = {.ojos = tipo_ojos::cerrados, .boca = tipo_boca::sonrisa};
      const punto h = figura(l, PIE, SOLDADO, p, punto{16, 32});
      utileria::dvd(l, {h.x + 1, h.y - 1});
      return;
    }
  }
}

}  // namespace genera::acciones
