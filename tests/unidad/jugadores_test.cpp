// The characters without a window: the cast as the game creates it, layers by the feet, the
// well shaft, darkness and the freed check, the disguise, footsteps, making room on entering
// and the conditions of the win.
#include <gtest/gtest.h>

#include <SFML/Graphics/Image.hpp>
#include <memory>
#include <vector>

#include "tests/con_paquete.hpp"
#include "tests/ventana/ventana_comun.hpp"
#include "motor/colision.hpp"
#include "motor/globales.hpp"
#include "motor/shaders.hpp"
#include "motor/sprite.hpp"
#include "motor/texturas.hpp"
#include "motor/video.hpp"
#include "motor/vistas.hpp"
#include "mundo/contenedores.hpp"
#include "mundo/jugadores.hpp"
#include "mundo/verbos/final.hpp"

namespace {

using jugadores::map_jugadores;

// Builds the world again before each test, so every test starts from the cast as created. Views,
// containers, characters and the scene are reached through globals; a test takes one character
// with el(), places it by hand and calls its methods or run() directly, without a window loop.
// Tests that depend on walkable ground lay it with pon_camino before moving anyone.
class Jugadores : public con_texturas {
 protected:
  void SetUp() override {
    prepara_mundo();
    // Has to come before the cast is created: creation already places the camera, and the expected
    // centre in the first test holds for a view of 320 by 200.
    VISTA_JUEGO = sf::View(sf::FloatRect(0.f, 0.f, 320.f, 200.f));
    INICIALIZA_CAMINO();
    vistas::creo();
    contenedores::creo();
    jugadores::creo();
  }
  void TearDown() override { recoge_mundo(); }
  // at() throws for an id without a character, so a missing one fails the test, where operator[]
  // would add an empty entry to the map.
  static jugador& el(id_jugador id) { return *map_jugadores.at(id); }

  // The walkable mask: only these world rectangles, over the given view and a margin (a
  // mask never counts its first row or column).
  void pon_camino(id_vista v, const std::vector<sf::IntRect>& transitables) {
    const vista& r = vistas::map_vistas.at(v);
    // The image starts 20 pixels left of and above the view, and is 40 larger in both directions,
    // so the margin is 20 on each side. World point (x, y) is pixel (x - origen.x, y - origen.y).
    const sf::Vector2i origen(int(r.min_x) - 20, int(r.min_y) - 20);
    sf::Image img;
    img.create(unsigned(r.max_x - r.min_x) + 40, unsigned(r.max_y - r.min_y) + 40, sf::Color::Transparent);
    // Rectangles are half open, as in SFML: left 300 with width 41 covers 300 to 340. They have to
    // lie inside the view and its margin, because setPixel does not check its bounds and a
    // negative difference would wrap when made unsigned.
    for (const sf::IntRect& t : transitables)
      for (int x = t.left; x < t.left + t.width; ++x)
        for (int y = t.top; y < t.top + t.height; ++y)
          img.setPixel(unsigned(x - origen.x), unsigned(y - origen.y), sf::Color::Green);
    // An ASSERT leaves through a plain return, so this helper has to return void.
    ASSERT_TRUE(Collision::createTextureAndBitmask(camino, img));
    SPRITE_CAMINO.setTexture(camino, true);
    // Placing the sprite at the same origin used for the pixels puts the mask back in world
    // coordinates.
    SPRITE_CAMINO.setPosition(sf::Vector2f(origen));
  }

  // A member and not a local of pon_camino: an SFML sprite keeps only a pointer to its texture,
  // which must outlive the calls that look at the path.
  sf::Texture camino;
};

// --- The cast ------------------------------------------------------------------------------------

TEST_F(Jugadores, Cada_uno_empieza_en_su_vista_y_su_sitio) {
  struct caso {
    id_jugador id;
    id_vista vista;
    sf::Vector2f posicion;
    float velocidad;
    const struct_textura* texturas;
  };
  const caso casos[] = {
      {id_jugador::einstein, id_vista::exterior, {606, 1172}, 200, &texturas::einstein},
      {id_jugador::melonia, id_vista::celda_melonia, {1491, 940}, 200, &texturas::melonia},
      {id_jugador::pistacho, id_vista::celda_pistacho, {1740, 742}, 200, &texturas::pistacho},
      {id_jugador::vigilante_pc, id_vista::despacho_jefe, {1816, 945}, 50, &texturas::soldado},
      {id_jugador::vigilante_tv, id_vista::sala_tv, {1712, 549}, 50, &texturas::soldado},
      {id_jugador::vigilante_taquilla, id_vista::taquillas, {1813, 1156}, 50, &texturas::soldado_banco_taquillas},
      {id_jugador::vigilante_sediento, id_vista::sala_visitas, {52, 552}, 200, &texturas::soldado},
      {id_jugador::gato, id_vista::celda_pistacho, {1613, 761}, 50, &texturas::gato},
  };
  // The loop below only looks at the ids in the table, so the size check is what catches a
  // character added to the cast without a row here.
  ASSERT_EQ(map_jugadores.size(), std::size(casos));
  for (const caso& c : casos) {
    SCOPED_TRACE(int(c.id));
    const jugador& j = el(c.id);
    EXPECT_EQ(j.id, c.id);
    EXPECT_EQ(j.vista, c.vista);
    EXPECT_EQ(j.sprite->get_posicion(), c.posicion);
    EXPECT_EQ(j.sprite->velocidad, c.velocidad);
    EXPECT_EQ(j.sprite->texturas_actuales, c.texturas);
    // One check for all the states that must start off: disguise, freedom, the staircase and a
    // walk under way.
    EXPECT_FALSE(j.disfrazado || j.liberado || j.en_escalera || j.sprite->moviendo_a_xy);
    EXPECT_TRUE(ESCENA.contiene(&j));
    EXPECT_EQ(j.capa, 0) << "a character finds its foot layer on its first run";
  }
  // Everyone stands on their feet but the cat, which hangs from its top-left corner.
  EXPECT_EQ(el(id_jugador::einstein).sprite->pie(), sf::Vector2f(606, 1172));
  EXPECT_EQ(el(id_jugador::gato).sprite->sprite.getOrigin(), sf::Vector2f(0, 0));
  EXPECT_EQ(el(id_jugador::gato).sprite->modo_animacion, 3);
  EXPECT_EQ(el(id_jugador::vigilante_taquilla).sprite->modo_animacion, 3);

  EXPECT_EQ(jugadores::activo, id_jugador::einstein);
  EXPECT_EQ(jugadores::jugador_activo(), &el(id_jugador::einstein));
  EXPECT_EQ(vistas::actual, id_vista::exterior);
  // The camera does not sit on einstein's own x of 606: a view 320 wide centred on 480 ends at x
  // 640, and centred on 606 it would reach 766.
  EXPECT_EQ(VISTA_JUEGO.getCenter(), sf::Vector2f(480, 1100)) << "the camera on einstein, inside view 25";
}

TEST_F(Jugadores, Los_vigilantes_sentados_se_hacen_quietos_y_fuera_de_la_escena) {
  struct caso {
    sprite_plus* sentado;
    const struct_textura* texturas;
    sf::Vector2f esquina;
    float periodo;
  };
  const caso casos[] = {
      {jugadores::boss_sentado, &texturas::soldado_sentado, {1699, 898}, 0.2f},
      {jugadores::soldado_en_tv, &texturas::soldado_sentado_frente, {1692, 485}, 0.12f},
      {jugadores::soldado_arcade, &texturas::soldado_arcade, {1670, 1082}, 0.2f},
      {jugadores::soldado_water, &texturas::soldado_caca, {1428, 1092}, 1.f},
  };
  for (const caso& c : casos) {
    // The seated figures are global pointers outside the map of characters, so each is checked for
    // null before it is read; an ASSERT stops the test there.
    ASSERT_NE(c.sentado, nullptr);
    EXPECT_EQ(c.sentado->texturas_actuales, c.texturas);
    EXPECT_EQ(c.sentado->sprite.getOrigin(), sf::Vector2f(0, 0));
    EXPECT_EQ(c.sentado->get_posicion(), c.esquina);
    EXPECT_EQ(c.sentado->periodo_frame, c.periodo);
    EXPECT_EQ(c.sentado->modo_animacion, 3);
    // Created ahead of time but neither visible nor in the scene, so these figures are not drawn
    // until something else brings them in.
    EXPECT_FALSE(c.sentado->visible);
    EXPECT_FALSE(ESCENA.contiene(c.sentado));
  }
}

TEST_F(Jugadores, Cada_uno_se_apila_por_la_altura_de_sus_pies) {
  // One run of the scene lets each character work out its layer from its feet and then files it
  // under that layer. Before this run the layers are still 0.
  ESCENA.run();
  for (const auto& [id, j] : map_jugadores) {
    SCOPED_TRACE(int(id));
    EXPECT_EQ(j->capa, int(j->sprite->pie_y()));
    EXPECT_FALSE(j->capa_cambiada) << "the scene re-filed it";
  }
  // The scene keys its contents by layer, and einstein's feet start at y 1172. The range must not
  // be empty before its first entry is read, since an empty one gives no element to dereference.
  const auto [desde, hasta] = ESCENA.capas.equal_range(1172);
  ASSERT_NE(desde, hasta);
  EXPECT_EQ(desde->second, &el(id_jugador::einstein));
}

// --- The well shaft, darkness, freedom, the disguise ------------------------------------------------------

TEST_F(Jugadores, El_pozo_es_la_columna_x_1120_de_la_vista_12_para_quien_trepa) {
  struct caso {
    const char* nombre;
    id_jugador id;
    id_vista vista;
    // The column accepts feet up to 1.5 away from x 1120, so 1121.5 is in and 1121.6 is out. The
    // height matters too: y 90 and y 500 count as shaft, y 966 does not.
    sf::Vector2f pie;
    bool en_pozo;
  };
  const caso casos[] = {
      {"en_la_columna", id_jugador::melonia, id_vista::pozo, {1120, 500}, true},
      {"a_1_5_de_la_columna", id_jugador::melonia, id_vista::pozo, {1121.5f, 500}, true},
      {"a_1_6_de_la_columna", id_jugador::melonia, id_vista::pozo, {1121.6f, 500}, false},
      {"en_el_fondo", id_jugador::pistacho, id_vista::pozo, {1120, 966}, false},
      {"arriba_del_todo", id_jugador::einstein, id_vista::pozo, {1120, 90}, true},
      {"en_otra_vista", id_jugador::melonia, id_vista::comedor, {1120, 500}, false},
      {"un_vigilante_no_trepa", id_jugador::vigilante_pc, id_vista::pozo, {1120, 500}, false},
  };
  for (const caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    jugador& j = el(c.id);
    j.vista = c.vista;
    j.sprite->set_posicion(c.pie);
    // Asked before the texture update, which moves x to 1120 and would hide how far away the feet
    // were.
    EXPECT_EQ(j.esta_en_pozo_zona_10(), c.en_pozo);
    j.actualiza_textura_trepar_zona_10();
    // Melonia's third row comes after two that left this flag set, so the update has to clear it
    // as well as set it.
    EXPECT_EQ(j.sprite->trepar_zona_10, c.en_pozo);
    EXPECT_EQ(j.sprite->get_x(), c.en_pozo ? 1120.f : c.pie.x) << "in the shaft it is put on the column";
  }
  // While walking it keeps its x, so a walk into the shaft is not cut short.
  jugador& m = el(id_jugador::melonia);
  m.vista = id_vista::pozo;
  m.sprite->set_posicion(1121.f, 500.f);
  // At 1121 she is within the 1.5 of the column, so the climbing texture is chosen, but a walk is
  // under way and the snap to 1120 is skipped.
  m.sprite->muevo({1120.f, 400.f});
  m.actualiza_textura_trepar_zona_10();
  EXPECT_EQ(m.sprite->get_x(), 1121.f);
  EXPECT_EQ(m.sprite->sprite.getTexture(), &texturas::melonia.trepar);
}

TEST_F(Jugadores, A_oscuras_sin_linterna_y_con_luz_se_apaga_la_linterna) {
  jugador& p = el(id_jugador::pistacho);
  for (const bool linterna : {false, true}) {
    SCOPED_TRACE(linterna);
    // Both starting values are needed: in the dark the flag must come out as it went in, and in
    // the lit kitchen it must end false even when it began true.
    ACTIVO_SHADER_LINTERNA = linterna;
    p.vista = id_vista::zona_oscura_3;
    EXPECT_TRUE(p.a_oscuras());
    EXPECT_EQ(ACTIVO_SHADER_LINTERNA, linterna) << "in the dark without a torch the flag is left alone";
    p.vista = id_vista::cocina;
    EXPECT_FALSE(p.a_oscuras());
    EXPECT_FALSE(ACTIVO_SHADER_LINTERNA);
  }
  // Pistacho is still in the kitchen from the last pass of the loop, so the only thing that
  // changes here is the light of the view.
  vistas::map_vistas.at(id_vista::cocina).luz = false;  // the light switched off by hand
  EXPECT_TRUE(p.a_oscuras());
  EXPECT_FALSE(jugadores::alumbra_con_linterna(id_vista::exterior)) << "nobody carries the torch";
}

TEST_F(Jugadores, Solo_melonia_y_pistacho_quedan_libres_fuera) {
  struct caso {
    id_jugador id;
    id_vista vista;
    bool libre;
  };
  const caso casos[] = {
      {id_jugador::melonia, id_vista::exterior, true},      {id_jugador::melonia, id_vista::hueco_escalera, false},
      {id_jugador::pistacho, id_vista::exterior, true},     {id_jugador::einstein, id_vista::exterior, false},
      {id_jugador::vigilante_tv, id_vista::exterior, false},
  };
  for (const caso& c : casos) {
    SCOPED_TRACE(int(c.id));
    jugador& j = el(c.id);
    j.vista = c.vista;
    // The result is worked out afresh from the current view. Melonia's first row frees her outside
    // and her second puts her in the stairwell, where the same call has to set liberado back to
    // false.
    j.check_liberado();
    EXPECT_EQ(j.liberado, c.libre);
  }
}

TEST_F(Jugadores, Solo_einstein_se_pone_y_se_quita_el_disfraz) {
  jugador& e = el(id_jugador::einstein);
  // Putting on the disguise changes several things together: the character's flag, its texture
  // set, the suit's container and the protection the game reports. Taking it off must undo all of
  // them, or they would disagree about who wears the suit.
  ASSERT_TRUE(e.pongo_disfraz());
  EXPECT_TRUE(e.disfrazado);
  EXPECT_EQ(e.sprite->texturas_actuales, &texturas::disfrazado);
  EXPECT_TRUE(contenedores::contenedor_traje->traje_puesto);
  EXPECT_TRUE(jugadores::esta_protegido());
  e.quito_disfraz();
  EXPECT_FALSE(e.disfrazado);
  EXPECT_EQ(e.sprite->texturas_actuales, &texturas::einstein);
  EXPECT_FALSE(contenedores::contenedor_traje->traje_puesto);
  EXPECT_FALSE(jugadores::esta_protegido());

  jugador& m = el(id_jugador::melonia);
  // A refusal returns false and must leave no trace, neither on melonia nor in the container that
  // holds the suit.
  EXPECT_FALSE(m.pongo_disfraz());
  EXPECT_FALSE(m.disfrazado);
  EXPECT_EQ(m.sprite->texturas_actuales, &texturas::melonia);
  EXPECT_FALSE(contenedores::contenedor_traje->traje_puesto);
}

// --- Footsteps ----------------------------------------------------------------------------------------------

// A step sounds (paso_alterno flips) when the walk comes back to frame 0, at most once in
// 0.25 s; after a stop the next walk's first return to frame 0 sounds at once.
TEST_F(Jugadores, Los_pasos_suenan_al_volver_al_primer_cuadro_como_mucho_cada_cuarto_de_segundo) {
  jugador& e = el(id_jugador::einstein);
  e.sprite->periodo_frame = 0.f;  // a new frame on every step: 8 frames in 0.08 s
  DELTA_TIME = 0.01f;
  // Walks left for the given number of runs and returns the numbers of the runs that sounded. With
  // 48 runs frame 0 returns at 8, 16, 24, 32, 40 and 48. Run 8 sounds; 0.25 s is 25 runs, so run
  // 32 is still one short at 0.24 s, run 40 sounds, and 48 is again too soon.
  const auto anda = [&e](int pasos) {
    std::vector<int> suenan;
    TECLA_IZQUIERDA = true;
    for (int i = 1; i <= pasos; ++i) {
      const bool antes = e.paso_alterno;
      e.run();
      // A step that sounds on a frame other than 0 is stored as a negative number, so it cannot
      // match the expected list.
      if (e.paso_alterno != antes) suenan.push_back(e.sprite->get_frame_actual() == 0 ? i : -i);
    }
    TECLA_IZQUIERDA = false;
    return suenan;
  };
  // Frame 0 comes back every 8 steps: at once, then only once 0.25 s have gone by.
  EXPECT_EQ(anda(48), (std::vector<int>{8, 40}));
  EXPECT_TRUE(e.caminando);
  e.run();  // stands still
  EXPECT_FALSE(e.caminando);
  // Stopping fills the timer to the full 0.25 s, so the next walk need not wait.
  EXPECT_EQ(e.tiempo_paso, 0.25f);
  // The stop may leave any frame showing. From frame 3, for example, frame 0 is 5 runs away, hence
  // 8 minus the frame below.
  const int cuadro = e.sprite->get_frame_actual();
  EXPECT_EQ(anda(8), (std::vector<int>{8 - cuadro})) << "the first return to frame 0 sounds";
}

TEST_F(Jugadores, Sin_pasos_en_otra_vista_ni_en_la_escalera) {
  jugador& e = el(id_jugador::einstein);
  e.sprite->periodo_frame = 0.f;
  DELTA_TIME = 0.01f;
  TECLA_IZQUIERDA = true;
  // First the player looks at another view while einstein walks on in his own; then his own view
  // is shown but he is on the staircase. Either condition alone has to keep him silent.
  for (const bool en_otra_vista : {true, false}) {
    vistas::cambio_vista(en_otra_vista ? id_vista::comedor : id_vista::exterior);
    e.en_escalera = !en_otra_vista;
    for (int i = 0; i < 40; ++i) e.run();
    // paso_alterno is a toggle and two steps would bring it back to false, so caminando is checked
    // next to it.
    EXPECT_FALSE(e.paso_alterno);
    EXPECT_FALSE(e.caminando);
  }
  // Without this the silence could simply mean that he never moved.
  EXPECT_LT(e.sprite->get_x(), 606.f) << "it did walk";
}

// --- Making room on entering -----------------------------------------------------------------------------------

struct caso_sitio {
  const char* nombre;
  id_vista vista;
  std::vector<sf::IntRect> camino;
  sf::Vector2f llega;                // the feet of melonia, who arrives
  // At most two, as the test has only two characters to place. The second one blocks too: with
  // others at 323 and 290, the spot at 297 is only 7 from the second, so melonia goes to 349
  // instead.
  std::vector<sf::Vector2f> otros;   // the feet of einstein, and of pistacho if there are two
  // Equal to llega when nobody is in the way. On open ground she ends 26 to the side of the other,
  // so 323 gives 297 or 349, and an other at 327 gives 301. On the staircase the distance is 22,
  // so 2209 gives 2187.
  sf::Vector2f queda;                // where melonia's feet end
  bool oculto = false;               // einstein hidden
  // A width of 0 means no obstacle. The one in the table covers x 270 to 299 and y 1100 to 1149,
  // so it takes in the spot at 297, 1141 and sends her to the right.
  sf::FloatRect obstaculo = {};      // a visible obstacle of melonia's
};

// GoogleTest finds this through the type's namespace and prints the case name in failures, not the
// raw bytes of the struct.
void PrintTo(const caso_sitio& c, std::ostream* os) { *os << c.nombre; }

// Declared above the table because the table copies it: globals of one source file are initialised
// in the order they are written.
const std::vector<sf::IntRect> PRADO = {{0, 1100, 640, 80}};
const sf::IntRect RELLANO = {1920, 290, 320, 40};

// Where 26 does not fit, the widest gap wins: a path from 300 to 340 leaves 23 to the left of 323
// and 17 to the right, so she ends at 300. In the comedor row 314 is on the path but not taken,
// and 333 is 7 away against 5 for the right end at 345. In the narrow landing the row at 325 is 16
// below and the one at 294 is 15 above, yet the lower is chosen while it exists.
const caso_sitio CASOS_SITIO[] = {
    {"se_aparta_26_hacia_el_centro_por_la_derecha", id_vista::exterior, PRADO, {323, 1141}, {{323, 1141}}, {297, 1141}},
    {"se_aparta_26_hacia_el_centro_por_la_izquierda", id_vista::exterior, PRADO, {300, 1141}, {{300, 1141}}, {326, 1141}},
    {"a_5_de_lado_ya_hay_sitio", id_vista::exterior, PRADO, {323, 1141}, {{328, 1141}}, {323, 1141}},
    {"a_4_va_al_punto_mas_cercano_a_26", id_vista::exterior, PRADO, {323, 1141}, {{327, 1141}}, {301, 1141}},
    {"a_4_por_debajo_estorba", id_vista::exterior, PRADO, {323, 1141}, {{323, 1145}}, {297, 1141}},
    {"a_5_por_debajo_no_estorba", id_vista::exterior, PRADO, {323, 1141}, {{323, 1146}}, {323, 1141}},
    {"uno_oculto_no_estorba", id_vista::exterior, PRADO, {323, 1141}, {{323, 1141}}, {323, 1141}, true},
    {"con_otro_a_la_izquierda_va_a_la_derecha", id_vista::exterior, PRADO, {323, 1141}, {{323, 1141}, {290, 1141}}, {349, 1141}},
    {"sin_26_de_camino_al_de_mas_holgura", id_vista::exterior, {{300, 1130, 41, 20}}, {323, 1141}, {{323, 1141}},
     {300, 1141}},
    {"no_sale_del_ancho_de_la_vista", id_vista::comedor, {{300, 950, 46, 20}}, {340, 960}, {{340, 960}}, {333, 960}},
    {"no_pisa_un_obstaculo", id_vista::exterior, PRADO, {323, 1141}, {{323, 1141}}, {349, 1141}, false,
     {270, 1100, 30, 50}},
    {"en_la_escalera_22_hacia_el_centro", id_vista::hueco_escalera, {RELLANO}, {2209, 309}, {{2209, 309}},
     {2187, 309}},
    {"en_la_escalera_estorba_a_19_por_debajo", id_vista::hueco_escalera, {RELLANO}, {2209, 309}, {{2209, 328}},
     {2187, 309}},
    {"en_la_escalera_a_20_por_debajo_no", id_vista::hueco_escalera, {RELLANO}, {2209, 309}, {{2209, 329}},
     {2209, 309}},
    // A notch in the row above: the points under it do not count, and the ones past it do.
    {"en_la_escalera_cuenta_el_punto_con_sitio_alrededor", id_vista::hueco_escalera,
     {{1920, 290, 320, 18}, {1920, 308, 285, 1}, {2209, 308, 31, 1}, {1920, 309, 320, 21}}, {2209, 309},
     {{2209, 309}}, {2187, 309}},
    // A narrow landing: the rows below are tried first, and win although the ones above are nearer.
    {"en_la_escalera_primero_las_filas_de_abajo", id_vista::hueco_escalera,
     {{2200, 296, 26, 28}, {2100, 284, 136, 12}, {2100, 324, 136, 12}}, {2209, 309}, {{2209, 309}}, {2187, 325}},
    {"en_la_escalera_luego_las_de_arriba", id_vista::hueco_escalera, {{2200, 296, 26, 28}, {2100, 284, 136, 12}},
     {2209, 309}, {{2209, 309}}, {2187, 294}},
};

// Adds the parameter to the existing fixture, so each row of the table runs as its own test in a
// newly built world.
class Sitio : public Jugadores, public ::testing::WithParamInterface<caso_sitio> {};

TEST_P(Sitio, Al_entrar_se_aparta_del_que_ya_esta) {
  const caso_sitio& c = GetParam();
  pon_camino(c.vista, c.camino);
  vistas::cambio_vista(c.vista);
  jugador& m = el(id_jugador::melonia);
  m.vista = c.vista;
  m.sprite->set_posicion(c.llega);
  const id_jugador otros[] = {id_jugador::einstein, id_jugador::pistacho};
  for (std::size_t i = 0; i < c.otros.size(); ++i) {
    jugador& o = el(otros[i]);
    o.vista = c.vista;
    o.sprite->set_posicion(c.otros[i]);
  }
  // Only einstein can be hidden; he is the first of the others in each row.
  el(id_jugador::einstein).set_es_visible(!c.oculto);
  sprite_plus muro(texturas::pilares);
  if (c.obstaculo.width > 0) {
    muro.set_origen_0();
    muro.set_posicion(c.obstaculo.left, c.obstaculo.top);
    // Local bounds ignore the scale, so dividing the wanted size by them gives the factor that
    // makes the sprite cover exactly the rectangle, whatever the size of its texture.
    const sf::FloatRect l = muro.sprite.getLocalBounds();
    muro.set_escala(c.obstaculo.width / l.width, c.obstaculo.height / l.height);
    m.sprite->inserta_obstaculo(&muro);
  }
  m.dejo_sitio_al_entrar(false);
  EXPECT_EQ(m.sprite->pie(), c.queda);
  // muro is local and melonia's sprite was given its address, so it is taken out before it is
  // destroyed.
  m.sprite->elimina_obstaculo(&muro);
}

// The case name becomes part of the test name, so it must be unique and use only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Jugadores, Sitio, ::testing::ValuesIn(CASOS_SITIO),
                         [](const auto& info) { return std::string(info.param.nombre); });

// --- The win -----------------------------------------------------------------------------------------------------

TEST_F(Jugadores, Se_gana_con_los_dos_libres_y_einstein_fuera) {
  struct caso {
    bool melonia_libre, pistacho_libre;
    id_vista vista_einstein;
    bool gana;
  };
  const caso casos[] = {
      {true, true, id_vista::exterior, true},
      {true, true, id_vista::hueco_escalera, false},
      {true, false, id_vista::exterior, false},
      {false, true, id_vista::exterior, false},
  };
  for (const caso& c : casos) {
    // The trace packs the case into one number: the view times 10, plus 2 if melonia is free and 1
    // if pistacho is. A last digit of 3 means both.
    SCOPED_TRACE(int(c.vista_einstein) * 10 + c.melonia_libre * 2 + c.pistacho_libre);
    // Both flags are set back to the opposite of a win in each row. The first row wins, and
    // without this its result would carry over into the rows that must not.
    PARTIDA_TERMINADA = false;
    LOGROS_SIN_GUARDAR = true;
    el(id_jugador::melonia).liberado = c.melonia_libre;
    el(id_jugador::pistacho).liberado = c.pistacho_libre;
    el(id_jugador::einstein).vista = c.vista_einstein;
    jugadores::check_libres();
    EXPECT_EQ(PARTIDA_TERMINADA, c.gana);
    EXPECT_EQ(LOGROS_SIN_GUARDAR, !c.gana) << "a won game has nothing left to save";
  }
}

}  // namespace
