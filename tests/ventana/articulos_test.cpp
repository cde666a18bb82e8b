// The items on a real window with the pack's pictures and a scripted pointer: the hover
// labels and their exceptions, the cage's own hover, the items in a backpack or a cupboard,
// the dragged item, the cabinet's strip, the clods' flight and the items over the world.
#include <SFML/Graphics/Image.hpp>
#include <algorithm>
#include <cmath>
#include <string>

#include "tests/con_paquete.hpp"
#include "interfaz/mensajes.hpp"
#include "motor/raton.hpp"
#include "motor/shaders.hpp"
#include "motor/sprite.hpp"
#include "motor/texturas.hpp"
#include "motor/vistas.hpp"
#include "mundo/armarios.hpp"
#include "mundo/articulos.hpp"
#include "mundo/jugadores.hpp"
#include "mundo/mochilas.hpp"
#include "ventana_comun.hpp"

namespace {

using A = id_articulo;
using articulos::map_articulos;

// Unlike the click tests, these use the items that the game itself creates, with their real
// pictures, places and labels. Tests change them freely because SetUp builds the world again,
// while the window and the background are prepared once for the whole suite.
class ArticulosVentana : public con_mensajes {
 protected:
  static void SetUpTestSuite() {
    // This static function hides the one in the base class, so the base's preparation has to be
    // called by hand, before the window is opened.
    con_mensajes::SetUpTestSuite();
    abre_ventana();
    ESCENA.set_fondo("fondo.png");
  }
  void SetUp() override {
    prepara_ventana();
    // Tests move the centre of this view, so each one starts from the same 320 by 200 rectangle.
    // The row calculations further down rely on that height.
    VISTA_JUEGO = sf::View(sf::FloatRect(0.f, 0.f, 320.f, 200.f));
    vistas::creo();
    articulos::creo();
    jugadores::creo();
    mochilas::creo();
  }
  void TearDown() override {
    mensajes::elimino_mensaje_flotante();
    MUESTRA_MENSAJE_FLOTANTE = false;
    recoge_mundo();
  }
  static articulo& el(A id) { return *map_articulos.at(id); }

  // The camera on view v, as near to point p as the view allows.
  // The pointer over a pixel of the item's picture that is solid (or clear), one whose
  // neighbours are so too, so that rounding to a window pixel cannot slip off it.
  static void raton_sobre(const articulo& a, bool solido = true) {
    // The pixels are read from the frame that the sprite shows at this moment, through its texture
    // rectangle. The frame, the position and the camera therefore have to be set before calling,
    // or the pointer will aim at the wrong place.
    const sf::Sprite& s = a.sprite->sprite;
    const sf::Image img = s.getTexture()->copyToImage();
    const sf::IntRect r = s.getTextureRect();
    const auto busco = [&](int x, int y) {
      return (img.getPixel(unsigned(r.left + x), unsigned(r.top + y)).a > 0) == solido;
    };
    // The border pixels are skipped so that the 3 by 3 block around a candidate stays inside the
    // frame; reading beyond it could touch the next frame of the sheet. The first match from the
    // top left wins.
    for (int y = 1; y + 1 < r.height; ++y)
      for (int x = 1; x + 1 < r.width; ++x) {
        bool todo = true;
        for (int dy = -1; dy <= 1; ++dy)
          for (int dx = -1; dx <= 1; ++dx) todo = todo && busco(x + dx, y + dy);
        if (!todo) continue;
        // Half a pixel is added to aim at the centre of the pixel, and the sprite's transform
        // carries the point to where the item is drawn. Items of the interface are then mapped
        // with the interface view instead of the camera.
        const sf::Vector2f p = s.getTransform().transformPoint(float(x) + .5f, float(y) + .5f);
        raton::POSICION_PRUEBA = WINDOW.mapCoordsToPixel(p, a.interfaz ? VISTA_INTERFAZ : VISTA_JUEGO);
        return;
      }
    ADD_FAILURE() << "no such pixel in item " << int(a.id);
  }
  // The label the item asks for this frame (ninguno: none).
  static id_mensaje etiqueta(articulo& a) {
    // Any earlier label is cleared first, so what is found afterwards was asked for by this item.
    // The id is read only if the flag was raised; otherwise it could be a stale one.
    mensajes::elimino_mensaje_flotante();
    MUESTRA_MENSAJE_FLOTANTE = false;
    a.print_mensaje();
    return MUESTRA_MENSAJE_FLOTANTE ? mensajes::id_mensaje_flotante : id_mensaje::ninguno;
  }
  static void activo_en(id_vista v) {
    jugadores::activo = id_jugador::einstein;
    // This moves the active character to another room without touching the camera, so a test can
    // look at one room while the character is in a different one.
    jugadores::jugador_activo()->vista = v;
  }
};

// --- Hover labels -------------------------------------------------------------------------------------

TEST_F(ArticulosVentana, Sobre_un_articulo_se_ofrece_su_etiqueta_salvo_en_los_casos_que_no) {
  // espera is the number of the expected message, with 0 for no label. prepara changes the freshly
  // created item, or some other state that its label depends on.
  struct caso {
    const char* que;
    A id;
    void (*prepara)(articulo&);
    int espera;
  };
  const caso casos[] = {
      {"a plain item", A::pala, [](articulo&) {}, 22},
      {"the remote without batteries", A::mando_tv, [](articulo& a) { a.set_es_visible(true); }, 38},
      {"the remote with batteries", A::mando_tv,
       [](articulo& a) {
         a.set_es_visible(true);
         a.activado = true;
       },
       262},
      {"the window over the screwdriver", A::ventana_izda, [](articulo&) {}, 43},
      {"the window once the screwdriver is taken", A::ventana_izda,
       [](articulo&) { el(A::destornillador).en_mochila = true; }, 0},
      {"while dragging", A::pala, [](articulo&) { ARRASTRANDO_SPRITE = true; }, 0},
      {"used up", A::pala, [](articulo& a) { a.interactivo = false; }, 0},
      {"no label of its own", A::pepsi, [](articulo&) {}, 0},
      {"hidden", A::llave, [](articulo&) {}, 0},
      {"label cleared once used", A::nevera, [](articulo& a) { a.mensaje_flotante = id_mensaje::ninguno; }, 0},
  };
  for (const caso& c : casos) {
    SCOPED_TRACE(c.que);
    // The rows alter items and globals, so the world is built again for each one. Without this,
    // the screwdriver taken in one row would still be missing in the next.
    SetUp();
    articulo& a = el(c.id);
    VISTA_JUEGO.setCenter(a.sprite->get_posicion());
    c.prepara(a);
    a.sprite->visible = true;  // a hidden item still has a picture to aim at
    raton_sobre(a);
    // The key is the hidden case, but the line above made it visible like the others. It is hidden
    // again once the pointer is in place, so that visibility alone explains the missing label.
    if (c.id == A::llave) a.set_es_visible(false);
    EXPECT_EQ(int(etiqueta(a)), c.espera);
    ARRASTRANDO_SPRITE = false;
  }
}

TEST_F(ArticulosVentana, Fuera_del_dibujo_no_hay_etiqueta) {
  articulo& a = el(A::pala);
  mira(id_vista::zona_oscura_4, a.sprite->get_posicion());
  raton_en_mundo(a.sprite->get_posicion() + sf::Vector2f(30, 30));
  EXPECT_EQ(etiqueta(a), id_mensaje::ninguno);
  // This second half is the control: with the same item and camera the label does appear, so its
  // absence before was due to the pointer's position.
  raton_sobre(a);
  EXPECT_EQ(etiqueta(a), id_mensaje::pala);
}

TEST_F(ArticulosVentana, La_jaula_solo_responde_en_su_sala_por_encima_de_la_barra_y_cerrada) {
  articulo& jaula = el(A::jaula_mando);
  // The camera low enough that the cage's foot lies under interface row 175.
  vistas::cambio_vista(id_vista::sala_tv);
  VISTA_JUEGO.setCenter(1760.f, 490.f);  // top at 390: the cage spans rows 116 to 185
  const sf::Vector2f dentro{1610.f, 520.f};
  struct caso {
    const char* que;
    id_vista vista_activo;
    float fila;  // interface row of the pointer, over the cage
    bool hecho, arrastrando;
    bool responde;
  };
  const caso casos[] = {
      {"in its room", id_vista::sala_tv, 130, false, false, true},
      {"last row of the game area", id_vista::sala_tv, 174.5f, false, false, true},
      {"on the bottom bar", id_vista::sala_tv, 176, false, false, false},
      {"from another room", id_vista::sala_observacion, 130, false, false, false},
      {"once open", id_vista::sala_tv, 130, true, false, false},
      {"while dragging", id_vista::sala_tv, 130, false, true, false},
  };
  for (const caso& c : casos) {
    SCOPED_TRACE(c.que);
    activo_en(c.vista_activo);
    jaula.hecho = c.hecho;
    ARRASTRANDO_SPRITE = c.arrastrando;
    // The view starts at world y 390, so row 130 is y 520 and row 176 is y 566. Both lie on the
    // cage, which covers rows 116 to 185, so the row on the bar can only be refused because of the
    // bar.
    raton_en_mundo({dentro.x, 390.f + c.fila});
    EXPECT_EQ(jaula.raton_encima(), c.responde);
    EXPECT_EQ(etiqueta(jaula), c.responde ? id_mensaje::abrir_jaula : id_mensaje::ninguno);
    ARRASTRANDO_SPRITE = false;
  }
  // By its bounds: a transparent corner of the picture counts.
  activo_en(id_vista::sala_tv);
  jaula.hecho = false;
  // The camera moves down 10, so its top is at 400 and the pointer at y 506.5 falls on row 106.5,
  // well clear of the bar. The point is half a unit inside the cage's top left corner.
  VISTA_JUEGO.setCenter(1760.f, 500.f);
  raton_en_mundo({1602.5f, 506.5f});
  EXPECT_TRUE(jaula.raton_encima());
  jaula.set_es_visible(false);
  EXPECT_FALSE(jaula.raton_encima());
}

TEST_F(ArticulosVentana, En_el_armario_cuenta_el_rectangulo_y_solo_si_se_ve) {
  articulo& a = el(A::dvd);
  mira(id_vista::comedor, {869, 863});
  a.armario_actual = id_armario::comedor;
  a.sprite->set_posicion(869, 863);
  raton_sobre(a, false);  // a clear pixel of the picture
  // The pointer is on a transparent pixel, so the sprite's own test says no while the item's says
  // yes. The pair shows that it is the cupboard rule, and not the picture, that answers.
  EXPECT_FALSE(a.sprite->raton_encima());
  EXPECT_TRUE(a.raton_encima());
  EXPECT_EQ(etiqueta(a), id_mensaje::dvd);
  a.set_es_visible(false);  // the cupboard is shut
  EXPECT_FALSE(a.raton_encima());
  EXPECT_EQ(etiqueta(a), id_mensaje::ninguno);
}

// --- One frame of an item ----------------------------------------------------------------------------

TEST_F(ArticulosVentana, En_la_mochila_abierta_pasar_por_encima_lo_anima_una_vez_y_al_salir_vuelve_al_0) {
  mochila& m = *mochilas::map_mochilas.at(id_jugador::einstein);
  ASSERT_TRUE(m.meto(A::linterna_off));
  articulo& a = el(A::linterna_off);
  raton_sobre(a);
  EXPECT_TRUE(a.raton_encima_en_mochila());
  EXPECT_EQ(etiqueta(a), id_mensaje::ninguno) << "no label inside a backpack";
  // A whole second per frame is enough for one run to move the animation forward, so frames can be
  // checked after single calls. The second run would move a looping animation on from frame 1.
  DELTA_TIME = 1.f;
  a.run();
  EXPECT_EQ(a.sprite->modo_animacion, 1);
  EXPECT_EQ(a.sprite->get_frame_actual(), 1);
  a.run();
  EXPECT_EQ(a.sprite->get_frame_actual(), 1) << "once, not in a loop";

  raton_en_interfaz({200, 100});
  a.run();
  EXPECT_EQ(a.sprite->modo_animacion, 0);
  EXPECT_EQ(a.sprite->get_frame_actual(), 0);

  raton_sobre(a);
  ARRASTRANDO_SPRITE = true;  // another item is being dragged over it
  a.run();
  EXPECT_EQ(a.sprite->modo_animacion, 0);
  ARRASTRANDO_SPRITE = false;
  m.cierro();
  // The pointer is still where it was placed over the item and nothing is being dragged, so
  // closing the backpack is the only thing that can change the answer.
  EXPECT_FALSE(a.raton_encima_en_mochila()) << "a closed backpack hides its items";
}

TEST_F(ArticulosVentana, Lo_arrastrado_sigue_al_raton_quieto_en_su_primer_cuadro) {
  articulo& a = el(A::pala);
  mira(id_vista::zona_oscura_4, {800, 300});
  a.arrastrado = true;
  // Frame 1 and animation mode 3 are set on purpose, so that finding both at 0 afterwards shows
  // that dragging resets them.
  a.sprite->set_frame_inicial(1);
  a.sprite->modo_animacion = 3;
  raton_en_mundo({700, 250});
  DELTA_TIME = 1.f;
  a.run();
  // The comparison uses the pointer's own coordinates instead of (700, 250), because the scripted
  // pointer is held in whole window pixels and converting back may not return exactly the same
  // point.
  EXPECT_EQ(a.sprite->get_posicion(), raton::coordenadas());
  EXPECT_EQ(a.sprite->modo_animacion, 0);
  EXPECT_EQ(a.sprite->get_frame_actual(), 0);
}

TEST_F(ArticulosVentana, El_reloj_anda_solo) {
  articulo& reloj = el(A::reloj);
  DELTA_TIME = 1.5f;
  reloj.run();
  EXPECT_EQ(reloj.sprite->get_frame_actual(), 1);
}

// --- Drawing --------------------------------------------------------------------------------------------

// The colour at world point p of a capture.
sf::Color en(const sf::Image& img, sf::Vector2f p) {
  const sf::Vector2i q = pixel_juego(p);
  return img.getPixel(unsigned(q.x), unsigned(q.y));
}

TEST_F(ArticulosVentana, El_botiquin_abierto_conserva_la_tira_izquierda_del_cerrado) {
  // A cabinet of three frames: red closed, nothing drawn in the other two.
  sf::Image hoja;
  // Only the first of the three frames is painted, and the rest is transparent. Red seen while
  // frame 1 or 2 is showing can therefore only come from the closed picture.
  hoja.create(3 * 22, 53, sf::Color::Transparent);
  for (unsigned y = 0; y < 53; ++y)
    for (unsigned x = 0; x < 22; ++x) hoja.setPixel(x, y, sf::Color::Red);
  // The item is built on this local texture, so the texture is declared first and is destroyed
  // after it.
  struct_textura t;
  ASSERT_TRUE(t.frente.loadFromImage(hoja));
  t.ancho_cuadro = 22;
  t.alto_cuadro = 53;
  articulo b(A::botiquin, t);
  mira(id_vista::wc, {1440, 1100});
  b.sprite->set_posicion(1400, 1050);
  struct caso {
    unsigned cuadro;
    bool tira;
  };
  for (const caso c : {caso{0, true}, caso{1, false}, caso{2, true}}) {
    SCOPED_TRACE(c.cuadro);
    b.sprite->set_frame_inicial(c.cuadro);
    WINDOW.clear(sf::Color::Black);
    WINDOW.setView(VISTA_JUEGO);
    b.dibuja();
    const sf::Image img = captura();
    // The first point lies on the strip and the second to its right. Frame 0 gives red at both,
    // frame 1 black at both, and frame 2 red at the first only, which is the strip kept from the
    // closed cabinet.
    EXPECT_EQ(en(img, {1404, 1070}), c.tira ? sf::Color::Red : sf::Color::Black);
    EXPECT_EQ(en(img, {1415, 1070}), c.cuadro == 0 ? sf::Color::Red : sf::Color::Black);
  }
  b.set_es_visible(false);
  // Frame 2 is the one that would draw the strip, so a black pixel here shows that being hidden
  // also suppresses the strip and not just the current frame.
  b.sprite->set_frame_inicial(2);
  WINDOW.clear(sf::Color::Black);
  b.dibuja();
  EXPECT_EQ(en(captura(), {1404, 1070}), sf::Color::Black) << "a hidden cabinet draws nothing";
}

// Clod pixels drawn in the tunnel (over blue, for some of them are black): how many, and
// within which box.
struct terrones {
  unsigned cuantos = 0;
  sf::FloatRect caja;
};

terrones dibuja_terrones(id_vista v) {
  vistas::cambio_vista(v);
  VISTA_JUEGO.setCenter(580.f, 700.f);  // on the heap, whatever the view says
  WINDOW.clear(sf::Color::Blue);
  WINDOW.setView(VISTA_JUEGO);
  // The clods are drawn alone on a blue window, with neither background nor items, so each pixel
  // that is not blue belongs to them.
  articulos::restos_tierra->dibuja();
  const sf::Image img = captura();
  terrones r;
  float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
  for (unsigned y = 0; y < img.getSize().y; ++y)
    for (unsigned x = 0; x < img.getSize().x; ++x) {
      if (img.getPixel(x, y) == sf::Color::Blue) continue;
      ++r.cuantos;
      // A pixel is mapped to its corner and not to its centre, so the box falls short of the last
      // row and column. The limits in the test leave a margin of one or two units for this.
      const sf::Vector2f p = WINDOW.mapPixelToCoords({int(x), int(y)}, VISTA_JUEGO);
      x0 = std::min(x0, p.x), y0 = std::min(y0, p.y), x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
    }
  // If nothing was drawn, the limits keep their starting values and the box has a negative size,
  // so caja means something only when cuantos is above 0.
  r.caja = {x0, y0, x1 - x0, y1 - y0};
  return r;
}

TEST_F(ArticulosVentana, Los_terrones_vuelan_en_tres_tandas_y_solo_se_ven_en_el_tunel) {
  tierra_esparcida& t = *articulos::restos_tierra;
  t.origen = {560.f, 700.f};
  EXPECT_EQ(dibuja_terrones(id_vista::tunel).cuantos, 0u) << "nothing before the digging";

  // At 3 the three waves have landed. This drawing is the reference for the others: the first wave
  // must have fewer pixels, and the dug heap must match it exactly.
  t.progreso = 3.f;
  const terrones final = dibuja_terrones(id_vista::tunel);
  EXPECT_GT(final.cuantos, 500u);
  // Every clod on the ground around the heap: x -43 to +172 and y +50 to +65 from (516, 677).
  EXPECT_GE(final.caja.left, 516.f - 43.f - 1.f);
  // With the numbers worked out, the box must lie between x 472 and 690 and between y 713 and 743.
  EXPECT_LE(final.caja.left + final.caja.width, 516.f + 172.f + 2.f);
  EXPECT_GE(final.caja.top, 677.f + 50.f - 13.f - 1.f);
  EXPECT_LE(final.caja.top + final.caja.height, 677.f + 65.f + 1.f);

  EXPECT_EQ(dibuja_terrones(id_vista::comedor).cuantos, 0u) << "only in view 9";

  t.progreso = 1.f;
  const terrones primera = dibuja_terrones(id_vista::tunel);
  EXPECT_GT(primera.cuantos, 0u);
  EXPECT_LT(primera.cuantos, final.cuantos) << "the first wave only";

  t.progreso = .5f;
  const terrones en_vuelo = dibuja_terrones(id_vista::tunel);
  EXPECT_GT(en_vuelo.cuantos, 0u);
  EXPECT_LT(en_vuelo.caja.top, 677.f + 50.f - 13.f) << "specks in the air, above where they land";

  // Once dug they lie at their place whatever the sequence left.
  t.progreso = 0.f;
  // The progress is back at 0, which drew nothing at the start of the test, so the clods can only
  // come from the mound's own hecho.
  el(A::tierra).hecho = true;
  const terrones cavado = dibuja_terrones(id_vista::tunel);
  EXPECT_EQ(cavado.cuantos, final.cuantos);
  EXPECT_EQ(cavado.caja, final.caja);
}

// --- The items over the painted world -----------------------------------------------------------------

// Where each placed item is meant to be seen.
struct lugar {
  A id;
  id_vista vista;
};
// Only the items listed here are checked and drawn by the test below, so a newly placed item needs
// a row of its own. An id that is missing from the game's map makes el throw.
const lugar LUGARES[] = {
    {A::llave, id_vista::exterior},          {A::destornillador, id_vista::exterior_ventana},
    {A::linterna_off, id_vista::trastero},   {A::pepsi, id_vista::sala_visitas},
    {A::tierra, id_vista::tunel},            {A::pala, id_vista::zona_oscura_4},
    {A::piedra, id_vista::exterior},         {A::queso, id_vista::cocina},
    {A::veneno, id_vista::trastero},         {A::nevera, id_vista::cocina},
    {A::llave_tuberia, id_vista::sala_llave_agua}, {A::llave_inglesa, id_vista::zona_oscura_2},
    {A::matamoscas, id_vista::zona_oscura_3}, {A::biberon, id_vista::cocina},
    {A::lupa, id_vista::zona_oscura_4},      {A::abrelatas, id_vista::trastero},
    {A::lata_sardinas, id_vista::cocina},    {A::mando_tv, id_vista::sala_tv},
    {A::pilas_AAA, id_vista::taquillas},     {A::iman, id_vista::trastero},
    {A::ventana_izda, id_vista::celda_melonia}, {A::espejo, id_vista::celda_melonia},
    {A::zapatilla_1, id_vista::celda_melonia}, {A::zapatilla_2, id_vista::celda_melonia},
    {A::zapatilla_3, id_vista::celda_melonia}, {A::zapatilla_4, id_vista::celda_melonia},
    {A::tubo_1, id_vista::zona_oscura_1},    {A::tubo_2, id_vista::zona_oscura_3},
    {A::tubo_3, id_vista::zona_oscura_4},    {A::tubo_1_roto, id_vista::sala_tuberias},
    {A::tubo_2_roto, id_vista::sala_tuberias}, {A::tubo_3_roto, id_vista::sala_tuberias},
    {A::botiquin, id_vista::wc},             {A::laxante, id_vista::wc},
    {A::arcade, id_vista::taquillas},        {A::tv, id_vista::sala_tv},
    {A::moneda_1, id_vista::cocina},         {A::moneda_2, id_vista::cocina},
    {A::bote_cumpleanos, id_vista::cocina},  {A::taquilla, id_vista::taquillas},
    {A::espejo_lavabo, id_vista::celda_melonia}, {A::reloj, id_vista::despacho_jefe},
    {A::jaula_mando, id_vista::sala_tv},
};

TEST_F(ArticulosVentana, Cada_articulo_colocado_cae_dentro_de_su_vista) {
  // Without the painted background the images saved at the end would be useless for a look, so the
  // test stops here if it did not load.
  ASSERT_TRUE(ESCENA.fondo_cargado);
  for (const lugar& l : LUGARES) {
    SCOPED_TRACE(int(l.id));
    const vista& v = vistas::map_vistas.at(l.vista);
    const sf::FloatRect r = el(l.id).sprite->sprite.getGlobalBounds();
    EXPECT_GE(r.left, v.min_x);
    EXPECT_GE(r.top, v.min_y);
    EXPECT_LE(r.left + r.width, v.max_x);
    EXPECT_LE(r.top + r.height, v.max_y);
  }
  // Each room with items, everything shown (the hidden ones as when revealed), for a look.
  for (const auto& [id, a] : map_articulos) a->set_es_visible(true);
  // These three are shown with their open picture, since the contents made visible above would
  // otherwise lie over closed furniture.
  el(A::nevera).sprite->set_frame_inicial(1);
  el(A::botiquin).sprite->set_frame_inicial(1);
  el(A::taquilla).sprite->set_frame_inicial(1);
  articulos::restos_tierra->progreso = 3.f;
  std::map<id_vista, sf::FloatRect> zonas;
  for (const lugar& l : LUGARES) {
    const sf::FloatRect r = el(l.id).sprite->sprite.getGlobalBounds();
    // The first item of a view inserts its rectangle. For later ones try_emplace leaves the stored
    // value alone and returns it, so that it can be widened to cover both.
    auto [it, nuevo] = zonas.try_emplace(l.vista, r);
    if (!nuevo) {
      // The four edges are computed before the assignment that overwrites the old rectangle. For
      // example, 10 to 30 joined with 25 to 35 gives left 10 and width 25.
      const float x0 = std::min(it->second.left, r.left), y0 = std::min(it->second.top, r.top);
      const float x1 = std::max(it->second.left + it->second.width, r.left + r.width);
      const float y1 = std::max(it->second.top + it->second.height, r.top + r.height);
      it->second = {x0, y0, x1 - x0, y1 - y0};
    }
  }
  for (const auto& [v, r] : zonas) {
    // The camera is aimed at the middle of the box that encloses the room's items, and one picture
    // is saved per view. These images are for a person to look at; no check depends on them.
    mira(v, {r.left + r.width / 2.f, r.top + r.height / 2.f});
    dibuja_mundo();
    captura().saveToFile(DIR_ARTEFACTOS "/articulos_vista_" + std::to_string(int(v)) + ".png");
  }
}

}  // namespace
