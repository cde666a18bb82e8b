// The generated pictures the engine relies on: the walkable mask, the world and the cursor.
#include <gtest/gtest.h>

#include <SFML/Graphics/Image.hpp>

#include <span>
#include <string>
#include <unordered_set>

#include "herramientas/genera/comun/paleta.hpp"
#include "motor/vistas.hpp"

namespace {

// A failed load is noted but does not stop the test, since a fatal assertion cannot be used in a
// function that returns a value. The image then comes back empty, which is why callers check its
// size before reading pixels: getPixel does no bounds check.
sf::Image carga(const std::string& nombre) {
  sf::Image imagen;
  EXPECT_TRUE(imagen.loadFromFile(std::string(DIR_FUENTE_PAQUETE) + "/texturas/" + nombre)) << nombre;
  return imagen;
}

// Only transparency decides: any pixel that is not fully transparent is floor, whatever its
// colour. The point must lie inside the image.
bool pisable(const sf::Image& camino, unsigned x, unsigned y) { return camino.getPixel(x, y).a > 0; }

// A feet position in world pixels, the same coordinates as the mask; que only serves to name the
// point when a check fails.
struct punto_del_juego {
  unsigned x, y;
  const char* que;
};

// Where the game puts or sends a character's feet, copied from the game's own description
// (not from the generator's tables, so that a drift between the two shows here).
constexpr punto_del_juego PUERTAS[] = {
    {183, 162, "puerta 1"},    {355, 144, "puerta 2"},    {600, 142, "puerta 3"},    {675, 144, "puerta 4"},
    {920, 142, "puerta 5"},    {181, 364, "puerta 6"},    {355, 344, "puerta 7"},    {600, 342, "puerta 8"},
    {920, 342, "puerta 9"},    {39, 545, "puerta 10"},    {600, 545, "puerta 11"},   {160, 534, "puerta 12"},
    {670, 551, "puerta 13"},   {792, 552, "puerta 14"},   {36, 736, "puerta 15"},    {933, 736, "puerta 16"},
    {102, 948, "puerta 17"},   {1146, 969, "puerta 18"},  {1096, 974, "puerta 19"},  {1120, 90, "puerta 20"},
    {323, 1141, "puerta 21"},  {352, 956, "puerta 22"},   {677, 1149, "puerta 23"},  {994, 1143, "puerta 24"},
    {1118, 1145, "puerta 25"}, {1442, 750, "puerta 26"},  {1545, 746, "puerta 27"},  {1328, 764, "puerta 28"},
    {1642, 746, "puerta 29"},  {1874, 746, "puerta 30"},  {1441, 943, "puerta 31"},  {2209, 969, "puerta 32"},
    {1951, 867, "puerta 33"},  {2209, 755, "puerta 34"},  {1951, 643, "puerta 35"},  {2209, 532, "puerta 36"},
    {1951, 420, "puerta 37"},  {2209, 309, "puerta 38"},  {1951, 197, "puerta 39"},  {2209, 86, "puerta 40"},
    {1781, 947, "puerta 41"},  {1883, 948, "puerta 42"},  {1369, 1143, "puerta 43"}, {1636, 1143, "puerta 44"},
    {1560, 545, "puerta 45"},  {1322, 547, "puerta 46"},  {1883, 543, "puerta 47"},  {1781, 547, "puerta 48"},
};

// Starting places, places to stand for talking or giving, and seats to walk to. Whoever talks or
// gives stands 24 pixels to one side on the same row: the boss is at x 1816 and the giver at 1840,
// the thirsty guard at 52 and the giver at 76.
constexpr punto_del_juego PERSONAJES[] = {
    {606, 1172, "einstein al empezar"},     {1491, 940, "melonia al empezar"},
    {1740, 742, "pistacho al empezar"},     {1816, 945, "el jefe"},
    {1712, 549, "el vigilante de la tele"}, {1813, 1156, "el vigilante del banco"},
    {52, 552, "el vigilante sediento"},     {1840, 945, "dar al jefe"},
    {1688, 549, "hablar al de la tele"},    {1789, 1156, "hablar al del banco"},
    {76, 552, "dar al sediento"},           {1722, 945, "el jefe va a su silla"},
    {1733, 549, "el de la tele va a su silla"}, {1682, 1136, "el del banco va a la recreativa"},
    {158, 530, "el sediento va al váter"},
};

// These are where the feet stop, not where the objects are drawn. Some repeat a door on purpose,
// as "la rejilla 16" does with door 16 at (933, 736), so that a failure names each use that
// breaks.
constexpr punto_del_juego ACERCAMIENTOS[] = {
    {104, 1168, "la piedra"},     {205, 140, "la nevera"},      {1460, 1144, "el botiquín"},
    {96, 151, "el bote"},         {1763, 1143, "la taquilla"},  {1493, 945, "el espejo"},
    {1660, 556, "la jaula"},      {1654, 1143, "la recreativa"}, {1672, 556, "la tele"},
    {374, 545, "la máquina de agua"}, {1376, 940, "la ventana"}, {1165, 1138, "la llave de paso"},
    {109, 342, "la linterna"},    {884, 342, "la pala"},        {77, 341, "el veneno"},
    {804, 140, "la llave inglesa"}, {456, 342, "el matamoscas"}, {829, 341, "la lupa"},
    {217, 341, "el abrelatas"},   {164, 342, "el imán"},        {432, 140, "el tubo 40"},
    {509, 342, "el tubo 41"},     {752, 341, "el tubo 42"},     {1422, 953, "la zapatilla 36"},
    {1425, 944, "la zapatilla 37"}, {1372, 946, "la zapatilla 38"}, {1362, 952, "la zapatilla 39"},
    {209, 944, "el contenedor del traje"}, {915, 956, "el armario"}, {1849, 940, "el cactus"},
    {2165, 960, "el teléfono"},   {908, 1140, "el agujero"},    {254, 542, "el cartel de visitas"},
    {832, 558, "la rejilla 14"},  {933, 736, "la rejilla 16"},  {323, 1126, "la llave en la puerta"},
    {495, 736, "cavar desde la izquierda"}, {647, 736, "cavar desde la derecha"},
    {928, 1152, "coger la escalera de reparación"}, {872, 1140, "reparar 43"}, {913, 1140, "reparar 44"},
    {835, 1140, "reparar 45"},    {800, 1152, "tras reparar"},  {1412, 546, "la reja por la izquierda"},
    {1458, 546, "la reja por la derecha"}, {1767, 750, "sobre el pulsador"}, {1794, 751, "dejar las sardinas"},
    {1726, 751, "apartarse del pulsador"}, {1690, 751, "apartarse más"},
};

// Several of these fall on a door too: the return after the flies is door 26, the one after the
// rat door 15, and the shortcut to the exit door 32. Moving such a door in the mask breaks the
// return or shortcut as well.
constexpr punto_del_juego ESCALERAS_Y_VUELTAS[] = {
    {669, 539, "el pie de la escalera 1"}, {1120, 966, "el pie de la escalera 2"},
    {1120, 888, "lo alto de la escalera 2"}, {1781, 946, "el pie de la escalera 11"},
    {1442, 747, "el pie de la escalera 12"}, {1781, 544, "el pie de la escalera 13"},
    {2165, 970, "tramo 1 abajo"},  {1989, 860, "tramo 1 arriba"}, {2168, 748, "tramo 2 arriba"},
    {1989, 636, "tramo 3 arriba"}, {2168, 524, "tramo 4 arriba"}, {1989, 412, "tramo 5 arriba"},
    {2168, 300, "tramo 6 arriba"}, {1989, 188, "tramo 7 arriba"}, {2168, 76, "tramo 8 arriba"},
    {1120, 500, "la columna del pozo"}, {1120, 971, "el fondo del pozo"},
    {1442, 750, "la vuelta tras las moscas"}, {36, 736, "la vuelta tras la rata"},
    {2209, 969, "atajo a la salida"}, {1369, 1143, "atajo al váter"}, {1322, 547, "atajo al intercambio"},
    {323, 1141, "reunión 1"}, {355, 1141, "reunión 2"}, {387, 1141, "reunión 3"},
    {619, 1172, "embarque 1"}, {598, 1172, "embarque 2"}, {577, 1172, "embarque 3"},
};

// Points that must stay closed, some of them right beside open ones: the grille at x 1438 lies
// between its two standing places, x 1412 and x 1458, so nobody can walk through it.
constexpr punto_del_juego PROHIBIDOS[] = {
    {1438, 546, "la propia reja de observación"},
    {200, 980, "la franja que comparten el exterior y las salas 10 y 11"},
    {606, 1100, "el cielo sobre el exterior"},
    {575, 725, "el montón de tierra, por encima del túnel"},
    {1300, 520, "la pared de la sala de observación"},
};

TEST(Genera, El_camino_deja_pisar_donde_el_juego_pone_los_pies) {
  const sf::Image camino = carga("camino.png");
  // Fatal on purpose: the points below are read without bounds checks, so a picture of another
  // size must stop the test here.
  ASSERT_EQ(camino.getSize(), sf::Vector2u(2240, 1200));
  // Spans let tables of different lengths share one loop.
  for (const auto& tabla : {std::span<const punto_del_juego>(PUERTAS), std::span<const punto_del_juego>(PERSONAJES),
                            std::span<const punto_del_juego>(ACERCAMIENTOS), std::span<const punto_del_juego>(ESCALERAS_Y_VUELTAS)})
    for (const punto_del_juego& p : tabla) EXPECT_TRUE(pisable(camino, p.x, p.y)) << p.que << " en (" << p.x << ", " << p.y << ")";
  for (const punto_del_juego& p : PROHIBIDOS) EXPECT_FALSE(pisable(camino, p.x, p.y)) << p.que;
}

// The well shaft is climbed along x 1120 from its top to the ladder's foot.
TEST(Genera, El_pozo_se_trepa_de_arriba_abajo) {
  const sf::Image camino = carga("camino.png");
  ASSERT_EQ(camino.getSize(), sf::Vector2u(2240, 1200));
  // Both ends are included, from door 20's row to the ladder's foot. The fatal check stops at the
  // first gap, so a cut shaft gives one message instead of hundreds.
  for (unsigned y = 90; y <= 966; ++y) ASSERT_TRUE(pisable(camino, 1120, y)) << "y " << y;
}

// Views touch, and the outside overlaps rooms 10 and 11: a walkable pixel that belongs to
// two views, or touches a walkable pixel of another view, would let a walk leak between rooms.
TEST(Genera, Ninguna_zona_pisable_une_dos_vistas) {
  const sf::Image camino = carga("camino.png");
  ASSERT_EQ(camino.getSize(), sf::Vector2u(2240, 1200));
  vistas::creo();
  // Gives the id when exactly one view holds the pixel, 0 when none does, and minus the count when
  // several do, so -2 means two views overlap there. The upper bounds are excluded, so views that
  // merely touch do not share a pixel.
  const auto vista_de = [](unsigned x, unsigned y) {
    int encontrada = 0, cuantas = 0;
    for (const auto& [id, v] : vistas::map_vistas)
      if (x >= v.min_x && x < v.max_x && y >= v.min_y && y < v.max_y) {
        encontrada = static_cast<int>(id);
        ++cuantas;
      }
    return cuantas == 1 ? encontrada : -cuantas;
  };
  int fugas = 0;
  for (unsigned y = 0; y < 1200; ++y)
    for (unsigned x = 0; x < 2240; ++x) {
      if (!pisable(camino, x, y)) continue;
      const int aqui = vista_de(x, y);
      // A pixel is wrong if it has no single view, or if its walkable neighbour to the right or
      // below answers differently. Looking only right and down is enough for side-by-side pixels,
      // since each pair is met from its left or upper one. The size tests keep the last column and
      // row from reading outside the image.
      const bool mal = aqui <= 0 || (x + 1 < 2240 && pisable(camino, x + 1, y) && vista_de(x + 1, y) != aqui) ||
                       (y + 1 < 1200 && pisable(camino, x, y + 1) && vista_de(x, y + 1) != aqui);
      // The increment comes before the comparison, so all the leaks are counted but only the first
      // three are printed.
      if (mal && ++fugas <= 3) ADD_FAILURE() << "el camino en (" << x << ", " << y << ") une vistas";
    }
  EXPECT_EQ(fugas, 0);
}

// A character's picture is up to 20 pixels wide, centred on its feet: standing closer than 10
// pixels to a view's left or right edge, the camera would cut it.
TEST(Genera, Nadie_pisa_donde_la_camara_le_cortaria) {
  constexpr unsigned MEDIO_ANCHO = 10;
  const sf::Image camino = carga("camino.png");
  ASSERT_EQ(camino.getSize(), sf::Vector2u(2240, 1200));
  vistas::creo();
  for (const auto& [id, v] : vistas::map_vistas) {
    // Counted per view, so that a view with many bad pixels does not hide the messages of the next
    // one.
    int cortados = 0;
    // The right edge is excluded, so the last column is x1 - 1. In a view from 0 to 320 the loop
    // tests columns 0 to 9 and 310 to 319, ten on each side.
    const auto x0 = static_cast<unsigned>(v.min_x), x1 = static_cast<unsigned>(v.max_x);
    for (auto y = static_cast<unsigned>(v.min_y); y < static_cast<unsigned>(v.max_y); ++y)
      for (unsigned i = 0; i < MEDIO_ANCHO; ++i)
        for (const unsigned x : {x0 + i, x1 - 1 - i})
          if (pisable(camino, x, y) && ++cortados <= 2)
            ADD_FAILURE() << "vista " << static_cast<int>(id) << ": un personaje en (" << x << ", " << y << ") sale cortado";
    EXPECT_EQ(cortados, 0) << "vista " << static_cast<int>(id);
  }
}

// The flying-saucer stop outside: its round sign, at (621, 1120) to (639, 1137), is no floor.
TEST(Genera, Nadie_pisa_el_disco_de_la_parada) {
  const sf::Image camino = carga("camino.png");
  ASSERT_EQ(camino.getSize(), sf::Vector2u(2240, 1200));
  // The far limits are excluded: rows 1120 to 1136 and columns 621 to 638 are checked.
  for (unsigned y = 1120; y < 1137; ++y)
    for (unsigned x = 621; x < 639; ++x) ASSERT_FALSE(pisable(camino, x, y)) << "(" << x << ", " << y << ")";
}

// The introduction walks the far-away einstein by cutting his legs from columns 1 and 2 of
// rows 7 to 9: the legs must be there, and nothing beside them.
TEST(Genera, Einstein_de_lejos_tiene_las_piernas_donde_se_recortan) {
  const sf::Image lejos = carga("einstein_lejos.png");
  // The legs take up the last three rows of a picture only ten high, so the cut depends on this
  // exact size.
  ASSERT_EQ(lejos.getSize(), sf::Vector2u(4, 10));
  for (unsigned y = 7; y <= 9; ++y) {
    // Full opacity is required, not just some: a half-transparent leg would fail here.
    for (const unsigned x : {1u, 2u}) EXPECT_EQ(lejos.getPixel(x, y).a, 255) << "una pierna falta en (" << x << ", " << y << ")";
    for (const unsigned x : {0u, 3u}) EXPECT_EQ(lejos.getPixel(x, y).a, 0) << "algo sobra en (" << x << ", " << y << ")";
  }
}

// The two notice screens are views of the world picture: each must carry a yellow title and
// light body text, not an empty panel.
TEST(Genera, Los_avisos_del_arranque_tienen_su_texto) {
  const sf::Image fondo = carga("fondo.png");
  ASSERT_EQ(fondo.getSize(), sf::Vector2u(2240, 1200));
  // The notices have no picture of their own: their rectangles come from the view table, so it
  // must be built before they are looked up.
  vistas::creo();
  for (const id_vista id : {id_vista::advertencia, id_vista::critica}) {
    const vista& v = vistas::map_vistas.at(id);
    int titulo = 0, cuerpo = 0;
    for (auto y = static_cast<unsigned>(v.min_y); y < static_cast<unsigned>(v.max_y); ++y)
      for (auto x = static_cast<unsigned>(v.min_x); x < static_cast<unsigned>(v.max_x); ++x) {
        const sf::Color c = fondo.getPixel(x, y);
        // Each comparison adds 0 or 1. It must match exactly, alpha included, so blended shades
        // around the letters do not count.
        titulo += c == sf::Color(255, 255, 85);
        cuerpo += c == sf::Color(212, 208, 196);
      }
    // Low thresholds that only separate text from an empty panel: 41 title pixels and 201 body
    // pixels are enough, whatever the words say.
    EXPECT_GT(titulo, 40) << "vista " << static_cast<int>(id) << " sin título";
    EXPECT_GT(cuerpo, 200) << "vista " << static_cast<int>(id) << " sin texto";
  }
}

TEST(Genera, El_fondo_cubre_el_mundo_con_colores_de_la_paleta) {
  const sf::Image fondo = carga("fondo.png");
  ASSERT_EQ(fondo.getSize(), sf::Vector2u(2240, 1200));
  // Reduces 2,688,000 pixels to their distinct colours, so the palette is searched once per colour
  // and a wrong one is reported once rather than for every pixel that has it.
  std::unordered_set<sf::Uint32> vistos;
  for (unsigned y = 0; y < 1200; ++y)
    for (unsigned x = 0; x < 2240; ++x) vistos.insert(fondo.getPixel(x, y).toInteger());
  for (const sf::Uint32 c : vistos) {
    // The number packs red, green, blue and alpha, and this constructor unpacks it, so
    // transparency survives the trip through the set.
    const sf::Color color(c);
    EXPECT_EQ(color.a, 255) << "un hueco transparente en el fondo";
    EXPECT_TRUE(paleta::es_de_la_paleta(color))
        << "color fuera de la paleta: " << int(color.r) << ", " << int(color.g) << ", " << int(color.b);
  }
}

// The system puts the hot spot at the picture's top-left pixel: the arrow's tip must be there.
TEST(Genera, El_raton_apunta_con_su_esquina) {
  const sf::Image raton = carga("raton.png");
  // Larger cursors are refused by this check; up to 32 by 32 any size passes, which is why the
  // corners below are worked out from the real size.
  ASSERT_LE(raton.getSize().x, 32u);
  ASSERT_LE(raton.getSize().y, 32u);
  EXPECT_EQ(raton.getPixel(0, 0).a, 255);
  // The opposite corners of the top row and the left column must be empty, so a solid square
  // cannot pass for an arrow.
  EXPECT_EQ(raton.getPixel(raton.getSize().x - 1, 0).a, 0);
  EXPECT_EQ(raton.getPixel(0, raton.getSize().y - 1).a, 0);
  bool claro = false, oscuro = false;
  for (unsigned y = 0; y < raton.getSize().y; ++y)
    for (unsigned x = 0; x < raton.getSize().x; ++x) {
      const sf::Color c = raton.getPixel(x, y);
      // Transparent pixels are skipped because their hidden colour still has a value: transparent
      // black would add up to 0 and count as a dark outline nobody sees.
      if (c.a == 0) continue;
      // The sum runs from 0 to 765. Above 600 counts as light and below 150 as dark; what falls
      // between helps neither, so a plain grey arrow fails.
      const int luz = c.r + c.g + c.b;
      claro |= luz > 600;
      oscuro |= luz < 150;
    }
  EXPECT_TRUE(claro && oscuro) << "sin borde oscuro y relleno claro no se ve sobre todos los fondos";
}

}  // namespace
