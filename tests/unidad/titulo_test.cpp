// The title's decisions: which pixels make which brick and its anchor, the pen's walk and its
// times, what the canvas shows while building and in the glint, the fade's alpha, and what
// the credits' mail link does with each event.
#include "secuencias/titulo.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <deque>
#include <numeric>
#include <string>

namespace {

using namespace animacion::titulo;
namespace correo = animacion::correo;

sf::Image transparente(unsigned ancho, unsigned alto) {
  sf::Image i;
  i.create(ancho, alto, sf::Color::Transparent);
  return i;
}

// A brick with only an anchor, for the walk and the pen.
ladrillo en(float x, float y, float inicio = 0.f) { return {{0, 0, 1, 1}, {x, y}, inicio}; }

// Factors handed out in order, counted; 1 once the list runs out.
struct factores_dados {
  std::deque<float> valores;
  int pedidos = 0;
  // The lambda keeps a pointer to this object, so the object must stay alive and in place while
  // the lambda is in use. Calls made after the list runs out are counted too.
  azar como_azar() {
    return [this] {
      ++pedidos;
      if (valores.empty()) return 1.f;
      const float v = valores.front();
      valores.pop_front();
      return v;
    };
  }
};

TEST(TituloTiempos, La_construccion_acaba_cuando_pasan_sus_tres_fases) {
  const float suma = std::accumulate(FASES.begin(), FASES.end(), 0.f,
                                     [](float s, const fase& f) { return s + f.segundos; });
  EXPECT_FLOAT_EQ(FIN_CONSTRUCCION, suma);
  // The pen stops at 0.84 s, which leaves 0.08 s of building after it.
  EXPECT_NEAR(FIN_CONSTRUCCION, 0.92f, 1e-6f);
  EXPECT_NEAR(RAYO + PLUMA, 0.84f, 1e-6f) << "the pen stops here";
  EXPECT_NEAR(PERIODO_DESTELLO - BARRIDO_DESTELLO, 0.9f, 1e-6f) << "the title rests between glints";
}

TEST(TituloLadrillos, Que_pixeles_hacen_que_ladrillo) {
  struct caso {
    const char* nombre;
    sf::Vector2u tam;
    std::vector<sf::Vector2u> opacos;
    std::vector<std::pair<sf::Rect<int>, sf::Vector2f>> esperados;  // in grid order
  };
  // Bricks are 20 wide and odd rows start at x = -10, so their first brick keeps only 10 columns.
  // Anchors are pixel centres, hence the halves. In the tie the brick's centre is (10, 13.5), and
  // pixels (9, 13) and (10, 13) both lie 0.5 away; scanning from the left meets 9 first, although
  // the list sets it last. The last case also sets its pixels in reverse, to show that the order
  // comes from the grid.
  const caso casos[] = {
      {"a picture with no opaque pixel has no bricks", {240, 136}, {}, {}},
      {"one pixel of the first row", {240, 136}, {{5, 3}}, {{{0, 0, 20, 27}, {5.5f, 3.5f}}}},
      {"an odd row starts half a brick left, cut at the edge", {240, 136}, {{3, 30}}, {{{0, 27, 10, 9}, {3.5f, 30.5f}}}},
      {"the last brick of an even row is cut at the right edge", {50, 136}, {{45, 0}}, {{{40, 0, 10, 27}, {45.5f, 0.5f}}}},
      {"the last row reaches the picture's bottom", {240, 130}, {{25, 127}}, {{{10, 125, 20, 5}, {25.5f, 127.5f}}}},
      {"the anchor is the opaque pixel nearest to the centre; a tie keeps the first scanned",
       {240, 136},
       {{2, 2}, {10, 13}, {9, 13}},
       {{{0, 0, 20, 27}, {9.5f, 13.5f}}}},
      {"bricks in grid order, row by row",
       {240, 136},
       {{30, 100}, {30, 5}, {1, 5}},
       {{{0, 0, 20, 27}, {1.5f, 5.5f}}, {{20, 0, 20, 27}, {30.5f, 5.5f}}, {{20, 96, 20, 9}, {30.5f, 100.5f}}}},
  };
  for (const caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    sf::Image imagen = transparente(c.tam.x, c.tam.y);
    for (const auto& p : c.opacos) imagen.setPixel(p.x, p.y, sf::Color(200, 30, 30));
    const auto ladrillos = corta(imagen);
    ASSERT_EQ(ladrillos.size(), c.esperados.size());
    for (std::size_t i = 0; i < ladrillos.size(); ++i) {
      EXPECT_EQ(ladrillos[i].rect, c.esperados[i].first) << "brick " << i;
      EXPECT_EQ(ladrillos[i].ancla, c.esperados[i].second) << "brick " << i;
    }
  }
}

TEST(TituloLadrillos, Un_titulo_lleno_tiene_un_ladrillo_por_casilla_de_la_rejilla) {
  const sf::Vector2u tam(240, 136);
  sf::Image imagen;
  imagen.create(tam.x, tam.y, sf::Color(200, 30, 30));
  // At 240 wide an even row has 12 bricks, from 0 to 220, and an odd one 13, from -10 to 230.
  // Cells cut at an edge count as bricks.
  std::size_t esperados = 0;
  for (std::size_t fila = 0; fila < titulo_medidas::LIMITES_FILAS.size(); ++fila) {
    const int desde = fila % 2 == 0 ? 0 : -titulo_medidas::ANCHO_LADRILLO / 2;
    for (int x = desde; x < int(tam.x); x += titulo_medidas::ANCHO_LADRILLO) ++esperados;
  }
  const auto ladrillos = corta(imagen);
  EXPECT_EQ(ladrillos.size(), esperados);
  int area = 0;
  // The rectangles are already cut to the picture, so their areas must add up to 240 * 136 =
  // 32640.
  for (const auto& l : ladrillos) area += l.rect.width * l.rect.height;
  EXPECT_EQ(area, int(tam.x * tam.y)) << "the bricks tile the picture";
}

TEST(TituloOrden, El_paseo_elige_el_de_menor_puntuacion) {
  struct caso {
    const char* nombre;
    std::vector<sf::Vector2f> anclas;
    std::deque<float> factores;
    std::vector<sf::Vector2f> orden;
  };
  const sf::Vector2f o = ORIGEN_PLUMA;
  // The score is the distance from the last brick, plus 12 when the candidate is less than 4
  // pixels off its line, times the factor. At (10, 3) that is 10.4 + 12 = 22.4, which loses to 15;
  // at (10, 4) it is 10.8, which wins. With factors 1.5 and 1, the brick 10 away scores 15 and the
  // one 12 away is taken first.
  const caso casos[] = {
      {"the first is the nearest to the start, whatever the factors",
       {{o.x + 50, o.y}, {o.x, o.y - 5}, {o.x + 40, o.y}},
       {},
       {{o.x, o.y - 5}, {o.x + 40, o.y}, {o.x + 50, o.y}}},
      {"a brick on nearly the same line counts 12 pixels farther",
       {{o.x, o.y}, {o.x + 10, o.y + 3}, {o.x, o.y - 15}},
       {},
       {{o.x, o.y}, {o.x, o.y - 15}, {o.x + 10, o.y + 3}}},
      {"a brick 4 pixels off the line is not on it",
       {{o.x, o.y}, {o.x + 10, o.y + 4}, {o.x, o.y - 15}},
       {},
       {{o.x, o.y}, {o.x + 10, o.y + 4}, {o.x, o.y - 15}}},
      {"the factor drawn for each candidate scales its score",
       {{o.x, o.y}, {o.x, o.y - 10}, {o.x, o.y - 12}},
       {1.5f, 1.f},
       {{o.x, o.y}, {o.x, o.y - 12}, {o.x, o.y - 10}}},
      {"ties keep the earliest candidate",
       {{o.x, o.y}, {o.x, o.y - 10}, {o.x, o.y + 10}},
       {},
       {{o.x, o.y}, {o.x, o.y - 10}, {o.x, o.y + 10}}},
  };
  for (const caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    std::vector<ladrillo> ladrillos;
    for (const auto& a : c.anclas) ladrillos.push_back(en(a.x, a.y));
    // A copy of the case's list, since drawing factors empties it.
    factores_dados f{c.factores};
    ordena(ladrillos, f.como_azar());
    ASSERT_EQ(ladrillos.size(), c.orden.size());
    for (std::size_t i = 0; i < c.orden.size(); ++i) EXPECT_EQ(ladrillos[i].ancla, c.orden[i]) << "position " << i;
    const int n = int(c.anclas.size());
    // Three bricks take 2 factors for the second place and 1 for the third, 3 in all. The first
    // place draws none, which is why chance cannot change it.
    EXPECT_EQ(f.pedidos, n * (n - 1) / 2) << "one factor per candidate after the first choice";
  }
}

TEST(TituloOrden, Cada_vez_otro_camino_desde_el_mismo_primer_ladrillo) {
  sf::Image imagen;
  imagen.create(240, 136, sf::Color(200, 30, 30));
  // Fixed seeds, so the two sequences do not change from run to run.
  std::mt19937 a{1}, b{2};
  const auto uno = planifica(imagen, factores(a));
  const auto otro = planifica(imagen, factores(b));
  ASSERT_EQ(uno.size(), otro.size());
  EXPECT_EQ(uno.front().ancla, otro.front().ancla);
  const auto& cercano = *std::min_element(uno.begin(), uno.end(), [](const ladrillo& x, const ladrillo& y) {
    return std::hypot(x.ancla.x - ORIGEN_PLUMA.x, x.ancla.y - ORIGEN_PLUMA.y) <
           std::hypot(y.ancla.x - ORIGEN_PLUMA.x, y.ancla.y - ORIGEN_PLUMA.y);
  });
  EXPECT_EQ(uno.front().ancla, cercano.ancla);
  bool distinto = false;
  // One position that differs is enough; the two walks may share others besides the first.
  for (std::size_t i = 0; i < uno.size(); ++i) distinto = distinto || uno[i].ancla != otro[i].ancla;
  EXPECT_TRUE(distinto);
  std::mt19937 c{3};
  auto f = factores(c);
  for (int i = 0; i < 1000; ++i) {
    const float v = f();
    ASSERT_GE(v, FACTOR_MINIMO);
    ASSERT_LT(v, FACTOR_MAXIMO);
  }
}

TEST(TituloOrden, Los_inicios_reparten_el_camino_en_el_tiempo_de_la_pluma) {
  struct caso {
    const char* nombre;
    std::vector<sf::Vector2f> anclas;
    std::vector<float> inicios;
  };
  // Each start is PLUMA times the path walked so far over the whole path. The steps of 5 and 6
  // make 11, so the second brick starts at 5/11. Counting a short path as 1 pixel also keeps a
  // lone brick, whose path is 0, from dividing by zero.
  const caso casos[] = {
      {"no bricks", {}, {}},
      {"one brick starts at once", {{3, 3}}, {0.f}},
      {"by the path walked so far, the last at the pen's end", {{0, 0}, {3, 4}, {3, 10}}, {0.f, PLUMA * 5 / 11, PLUMA}},
      {"a path shorter than a pixel counts as one", {{0, 0}, {0.5f, 0}}, {0.f, PLUMA * 0.5f}},
  };
  for (const caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    std::vector<ladrillo> ladrillos;
    for (const auto& a : c.anclas) ladrillos.push_back(en(a.x, a.y));
    pon_inicios(ladrillos);
    for (std::size_t i = 0; i < c.inicios.size(); ++i) EXPECT_FLOAT_EQ(ladrillos[i].inicio, c.inicios[i]) << i;
  }
}

TEST(TituloPluma, La_punta_va_de_ancla_en_ancla_con_su_estela) {
  const std::vector<ladrillo> ladrillos{en(0, 0, 0.f), en(20, 0, 0.2f), en(20, 4, 0.3f)};
  // The trail runs straight back along the current step, by 8 pixels or the step's length if that
  // is less. At 0.25 s the step is 4 long and half done, so the tail at y = -2 lies behind the
  // brick the pen came from and does not bend towards the first. Before the start, the first step
  // already gives the direction.
  const struct {
    float s;
    sf::Vector2f punta, cola;
  } casos[] = {
      {-0.1f, {0, 0}, {-8, 0}},   // before the first time: at the first brick
      {0.1f, {10, 0}, {2, 0}},    // half way to the second; the trail is 8 long
      {0.25f, {20, 2}, {20, -2}}, // a short step trails by the whole step
      {0.5f, {20, 4}, {20, 4}},   // at the last brick, no trail
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.s);
    const auto p = pluma_en(ladrillos, c.s);
    ASSERT_TRUE(p);
    EXPECT_NEAR(p->punta.x, c.punta.x, 1e-4f);
    EXPECT_NEAR(p->punta.y, c.punta.y, 1e-4f);
    EXPECT_NEAR(p->cola.x, c.cola.x, 1e-4f);
    EXPECT_NEAR(p->cola.y, c.cola.y, 1e-4f);
  }
  EXPECT_FALSE(pluma_en({}, 0.3f)) << "a title without bricks has no pen";
}

TEST(TituloPluma, El_haz_suena_subiendo_y_bajando) {
  // f runs from 0 to 1 over the beam. The rise takes the first 0.012; the fall is slower, with
  // 0.035 from half volume to silence against 0.006 from silence to half.
  const struct {
    float f, volumen;
  } casos[] = {{0.f, 0.f}, {0.006f, 0.5f}, {0.012f, 1.f}, {0.5f, 1.f}, {0.965f, 0.5f}, {1.f, 0.f}};
  for (const auto& c : casos) EXPECT_NEAR(volumen_haz(c.f), c.volumen, 1e-4f) << "f " << c.f;
}

TEST(TituloLienzo, Cada_ladrillo_se_enciende_al_llegar_la_pluma) {
  // One brick of red without green, its anchor at the rectangle's centre; one clear pixel.
  sf::Image imagen;
  imagen.create(20, 27, sf::Color(200, 0, 0));
  imagen.setPixel(0, 5, sf::Color::Transparent);
  auto ladrillos = corta(imagen);
  ASSERT_EQ(ladrillos.size(), 1u);
  // Set by hand, so that the times below do not depend on the pen's walk.
  ladrillos[0].inicio = 0.1f;
  const sf::Vector2u centro(10, 13), lejos(2, 2), borde(0, 13), hueco(0, 5);
  const sf::Color nada = sf::Color::Transparent, rojo(200, 0, 0);
  // The outline lights as soon as the pen arrives and stays until the fill ends, while a white
  // spot grows from the anchor. The far pixel is about 13 pixels from it, out of reach at a
  // quarter of RELLENO and covered at 0.99. The extra 0.001 s steps clear of rounding at the end.
  // The clear pixel lies on the left edge and must not take the outline's colour.
  const struct {
    const char* nombre;
    float s;
    sf::Color en_centro, en_lejos, en_borde, en_hueco;
  } casos[] = {
      {"not reached", 0.09f, nada, nada, nada, nada},
      {"just reached: only the outline", 0.1f, nada, nada, CIAN_CLARO, nada},
      {"a quarter in: a white spot round the anchor", 0.1f + RELLENO / 4, BLANCO, nada, CIAN_CLARO, nada},
      {"nearly filled: white all over inside the outline", 0.1f + RELLENO * 0.99f, BLANCO, BLANCO, CIAN_CLARO, nada},
      {"filled: its own colours", 0.1f + RELLENO + 0.001f, rojo, rojo, rojo, nada},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    // A new canvas for each case, so nothing painted in one can pass for the result of the next.
    sf::Image lienzo = transparente(20, 27);
    pinta_ladrillos(imagen, lienzo, ladrillos, c.s);
    EXPECT_EQ(lienzo.getPixel(centro.x, centro.y), c.en_centro);
    EXPECT_EQ(lienzo.getPixel(lejos.x, lejos.y), c.en_lejos);
    EXPECT_EQ(lienzo.getPixel(borde.x, borde.y), c.en_borde);
    EXPECT_EQ(lienzo.getPixel(hueco.x, hueco.y), c.en_hueco);
  }
  // The step is the time multiplied by 40 and cut to a whole number: 0.5249 gives 20.996, so 20,
  // and 0.53 gives 21.2, so 21.
  EXPECT_EQ(paso_lienzo(0.5f), 20);
  EXPECT_EQ(paso_lienzo(0.5249f), 20) << "at most 40 changes a second";
  EXPECT_EQ(paso_lienzo(0.53f), 21);
}

TEST(TituloLienzo, Sin_ladrillos_el_lienzo_queda_vacio) {
  const sf::Image imagen = transparente(240, 136);
  const auto ladrillos = planifica(imagen, [] { return 1.f; });
  EXPECT_TRUE(ladrillos.empty());
  sf::Image lienzo = transparente(240, 136);
  pinta_ladrillos(imagen, lienzo, ladrillos, PLUMA);
  for (unsigned y = 0; y < 136; y += 5)
    for (unsigned x = 0; x < 240; x += 5) ASSERT_EQ(lienzo.getPixel(x, y).a, 0) << x << "," << y;
}

TEST(TituloDestello, La_linea_barre_el_titulo_y_descansa) {
  const sf::Vector2u tam(240, 136);
  // The sweep goes from -20 to 240 + 47.6 + 20 = 307.6, rounded to 308; 0.35 * 136 is the extra
  // run for the slanted line. Half way is 143.8, so 144. After the sweep the line waits at the end
  // until the period starts again.
  const int fin = int(std::lround(240 + 0.35 * 136 + 20));
  const struct {
    float segundos;
    int pos;
  } casos[] = {{0.f, -20},
               {BARRIDO_DESTELLO / 2, int(std::lround((-20 + 240 + 0.35 * 136 + 20) / 2))},
               {BARRIDO_DESTELLO, fin},
               {1.2f, fin},
               {PERIODO_DESTELLO, -20},
               {PERIODO_DESTELLO + BARRIDO_DESTELLO, fin}};
  for (const auto& c : casos) EXPECT_EQ(posicion_destello(c.segundos, tam), c.pos) << c.segundos << " s";
}

TEST(TituloDestello, Brilla_solo_lo_que_tiene_verde) {
  // A row of pixels; the band's line at x = 20 on row 0.
  sf::Image imagen = transparente(60, 1);
  const sf::Color verde(40, 120, 40), rojo(200, 0, 0);
  // The band reaches 17 pixels to each side of the line, white within 5 and light cyan beyond.
  // Each case has its own x, so one call serves them all.
  const struct {
    const char* nombre;
    unsigned x;
    sf::Color antes, despues;
  } casos[] = {
      {"on the line: white", 20, verde, BLANCO},
      {"5 away: white", 25, verde, BLANCO},
      {"6 away: light cyan", 26, verde, CIAN_CLARO},
      {"white stays white in the band's edge", 10, BLANCO, BLANCO},
      {"17 away: light cyan", 37, verde, CIAN_CLARO},
      {"18 away: untouched", 38, verde, verde},
      {"no green never shines", 21, rojo, rojo},
      {"clear stays clear", 22, sf::Color::Transparent, sf::Color::Transparent},
  };
  for (const auto& c : casos) imagen.setPixel(c.x, 0, c.antes);
  sf::Image lienzo = transparente(60, 1);
  pinta_destello(imagen, lienzo, 20);
  for (const auto& c : casos) EXPECT_EQ(lienzo.getPixel(c.x, 0), c.despues) << c.nombre;
  // The same canvas, still lit from the call before: the pixels must go back to the picture's
  // colours, so the glint has to rewrite them and not only paint the band.
  pinta_destello(imagen, lienzo, -100);
  for (const auto& c : casos) EXPECT_EQ(lienzo.getPixel(c.x, 0), c.antes) << c.nombre << ", band away: the picture";
}

TEST(TituloFundido, El_alfa_sube_suave_y_se_acota) {
  // The values fit the curve 3u² - 2u³ with the fraction dropped: at 0.25 it gives 0.15625, and
  // 255 times that is 39.8, so 39, where a straight fade would give 63. Results are held between 0
  // and 255, as the ends at 300 and -50 show.
  const struct {
    int desde, hasta;
    float u;
    int alfa;
  } casos[] = {{0, 255, 0.f, 0},    {0, 255, 0.5f, 127}, {0, 255, 1.f, 255},   {255, 0, 0.5f, 127},
               {0, 255, 0.25f, 39}, {0, 300, 1.f, 255},  {-50, 0, 0.f, 0}};
  for (const auto& c : casos)
    EXPECT_EQ(alfa_fundido(c.desde, c.hasta, c.u), c.alfa) << c.desde << " to " << c.hasta << " at " << c.u;
}

TEST(Correo, Las_dos_zonas_del_enlace) {
  const float ancho = 150.f;
  // The upper zone starts at x = 10, y = 3 and stops before 139, which is 11 short of the width.
  // The lower one takes the full width, from y = 12 up to but not including 21. The point at y =
  // 11.5 falls between them.
  const struct {
    sf::Vector2f p;
    bool dentro;
  } casos[] = {{{10, 3}, true},       {{9.9f, 3}, false},   {{138.9f, 10.9f}, true}, {{139, 5}, false},
               {{20, 2.9f}, false},   {{0, 12}, true},      {{149.9f, 20.9f}, true}, {{150, 15}, false},
               {{75, 11.5f}, false},  {{75, 21}, false},    {{-0.1f, 15}, false}};
  for (const auto& c : casos) EXPECT_EQ(correo::en_enlace(c.p, ancho), c.dentro) << testing::PrintToString(c.p);
}

sf::Event evento(sf::Event::EventType tipo, sf::Mouse::Button b = sf::Mouse::Left, int x = 7, int y = 9) {
  sf::Event e{};
  e.type = tipo;
  // sf::Event keeps its details in a union, so only the member that matches the type is filled.
  // Other types carry no position.
  if (tipo == sf::Event::MouseMoved) {
    e.mouseMove.x = x;
    e.mouseMove.y = y;
  } else if (tipo == sf::Event::MouseButtonPressed || tipo == sf::Event::MouseButtonReleased) {
    e.mouseButton.button = b;
    e.mouseButton.x = x;
    e.mouseButton.y = y;
  }
  return e;
}

TEST(Correo, El_punto_es_el_del_evento) {
  EXPECT_EQ(correo::punto_del_evento(evento(sf::Event::MouseMoved, sf::Mouse::Left, 3, 4)), sf::Vector2i(3, 4));
  EXPECT_EQ(correo::punto_del_evento(evento(sf::Event::MouseButtonPressed, sf::Mouse::Left, 5, 6)),
            sf::Vector2i(5, 6));
  // The right button gives its point too; which button counts is decided later, in atiende.
  EXPECT_EQ(correo::punto_del_evento(evento(sf::Event::MouseButtonReleased, sf::Mouse::Right, 8, 1)),
            sf::Vector2i(8, 1));
  EXPECT_FALSE(correo::punto_del_evento(evento(sf::Event::LostFocus)));
  EXPECT_FALSE(correo::punto_del_evento(evento(sf::Event::KeyPressed)));
}

TEST(Correo, Lo_que_hace_el_enlace_con_cada_evento) {
  using T = sf::Event;
  using C = correo::cursor;
  // A press on the link is remembered while the pointer moves off and back, so the release on it
  // still opens the mail. Losing the focus or pressing elsewhere forgets it, and a later release
  // then does nothing. A release is used only when it ends a remembered press. C::igual leaves the
  // cursor as it is.
  const struct {
    const char* nombre;
    sf::Event e;
    bool toca, pulsado_antes;
    bool usado;
    C cursor;
    bool abre, pulsado_despues;
  } casos[] = {
      {"moving over the link shows the hand", evento(T::MouseMoved), true, false, false, C::mano, false, false},
      {"moving off it gives the cursor back", evento(T::MouseMoved), false, true, false, C::normal, false, true},
      {"losing the focus forgets the press", evento(T::LostFocus), false, true, false, C::normal, false, false},
      {"leaving the window gives the cursor back", evento(T::MouseLeft), false, true, false, C::normal, false, true},
      {"a press on the link is the link's", evento(T::MouseButtonPressed), true, false, true, C::igual, false, true},
      {"a press off it is not", evento(T::MouseButtonPressed), false, true, false, C::igual, false, false},
      {"the right button is not the link's", evento(T::MouseButtonPressed, sf::Mouse::Right), true, false, false,
       C::igual, false, false},
      {"releasing on the link opens the mail", evento(T::MouseButtonReleased), true, true, true, C::igual, true, false},
      {"releasing off it opens nothing but is used", evento(T::MouseButtonReleased), false, true, true, C::igual,
       false, false},
      {"releasing on it without a press on it does nothing", evento(T::MouseButtonReleased), true, false, false,
       C::igual, false, false},
      {"keys are not the link's", evento(T::KeyPressed), true, true, false, C::igual, false, true},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    // atiende reads this flag and writes it back, so each case starts from its own copy.
    bool pulsado = c.pulsado_antes;
    const correo::respuesta r = correo::atiende(c.e, c.toca, pulsado);
    EXPECT_EQ(r.usado, c.usado);
    EXPECT_EQ(int(r.pon), int(c.cursor));
    EXPECT_EQ(r.abre, c.abre);
    EXPECT_EQ(pulsado, c.pulsado_despues);
  }
}

}  // namespace
