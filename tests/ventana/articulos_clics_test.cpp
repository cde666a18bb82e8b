// Clicks on the items of a room, on a real window with scripted events and pointer: which
// item takes a click, the fixtures that open, break or only answer, the water valve, the
// window, and picking items up through the comment and the question.
#include <SFML/Graphics/Image.hpp>
#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <vector>

#include "tests/con_paquete.hpp"
#include "interfaz/botones.hpp"
#include "interfaz/mensajes.hpp"
#include "motor/audio.hpp"
#include "motor/raton.hpp"
#include "motor/recursos.hpp"
#include "motor/shaders.hpp"
#include "motor/sprite.hpp"
#include "motor/texturas.hpp"
#include "motor/vistas.hpp"
#include "mundo/armarios.hpp"
#include "mundo/verbos/articulos.hpp"
#include "mundo/contenedores.hpp"
#include "mundo/gotas.hpp"
#include "mundo/jugadores.hpp"
#include "mundo/mochilas.hpp"
#include "persona_de_prueba.hpp"
#include "ventana_comun.hpp"

namespace {

using A = id_articulo;
using M = id_mensaje;
using J = id_jugador;

// Two opaque 16 by 16 frames: every pixel of such an item answers the mouse.
const struct_textura& bloque() {
  // The texture is filled on the first call and shared by later ones; a frame width of 0 marks it
  // as still unbuilt. The 32 by 16 sheet cut at 16 gives frames 0 and 1, which the opening tests
  // need because an opened fixture must show frame 1.
  static struct_textura t;
  if (t.ancho_cuadro == 0.f) {
    sf::Image img;
    img.create(32, 16, sf::Color::White);
    EXPECT_TRUE(t.frente.loadFromImage(img));
    t.ancho_cuadro = t.alto_cuadro = 16.f;
  }
  return t;
}

using respuesta = persona_de_prueba::respuesta;

// The fixture owns the items and the backpacks, while the game's global maps hold raw pointers to
// them. A test places items, clicks, and then compares the recorded messages in vistos, the
// refusals in errores and the click flag. The walk and the question run inside the call under
// test, so results can be read as soon as it returns.
class ClicsArticulos : public con_mensajes, protected persona_de_prueba {
 protected:
  void SetUp() override {
    prepara_ventana();
    INICIALIZA_CAMINO();
    vistas::creo();
    contenedores::creo();
    jugadores::creo();
    // The game receives the address of each backpack. Nodes of a std::map do not move, so these
    // pointers hold until the fixture is destroyed.
    for (auto& [id, m] : mochilas_propias) mochilas::map_mochilas[id] = &m;
    instala();
    escucha();
    // The valve tests change this global, so it is set again here and no test depends on the one
    // that ran before it.
    gotas::tuberia_abierta = true;
    RELOJ.restart();
  }
  // Both maps point into members of this fixture, so they have to be emptied before propios and
  // mochilas_propias are destroyed; otherwise the next test would find dangling pointers.
  void TearDown() override {
    recoge_mundo();
    deja_de_escuchar();
    articulos::map_articulos.clear();  // the items themselves are this fixture's
    mochilas::map_mochilas.clear();
  }

  // --- The world -------------------------------------------------------------------------------

  // An item with its top-left corner at p, in the scene at its foot layer.
  articulo& pon(A id, sf::Vector2f p, const struct_textura& t = bloque()) {
    articulo& a = fuera_de_juego(id, t);
    a.sprite->set_posicion(p);
    // The layer is read from the sprite's foot at the moment of insertion, so the position has to
    // be set first. An item moved afterwards by a test would keep the layer of its old place.
    ESCENA.inserta(&a, int(a.sprite->pie_y()));
    return a;
  }
  articulo& pon_oculto(A id, sf::Vector2f p) {
    articulo& a = pon(id, p);
    // The hidden item stays in the map and in the scene, so the code under test can find it and
    // reveal it when the furniture around it opens.
    a.set_es_visible(false);
    return a;
  }
  articulo& fuera_de_juego(A id, const struct_textura& t = bloque()) {
    // Each item is allocated on its own so that the references handed out, and the pointers in the
    // map and the scene, survive when the vector grows.
    propios.push_back(std::make_unique<articulo>(id, t));
    articulo& a = *propios.back();
    a.sprite->set_origen_0();
    // Assignment replaces an earlier item with the same id, which lets a table place the same id
    // case after case. The earlier object lives on in propios until the test ends, so old
    // references do not dangle.
    articulos::map_articulos[id] = &a;
    return a;
  }
  // A left press with the pointer on this world point, handed to the items.
  void clic_en(sf::Vector2f p) {
    raton_en_mundo(p);
    // The flag is both input and result: it is raised here, and whoever takes the click lowers it.
    // After the call, a flag that is still up means that no item took the click.
    CLIC_IZDO = true;
    articulos::check_clic_articulos();
  }
  void clic_en(const articulo& a) { clic_en(punto_opaco(a.sprite->sprite)); }
  // Between the cases of a table: the items go, the characters stay.
  void quita_articulos() {
    // The map is the list of what has to leave the scene, so the scene is emptied before the map
    // is cleared. The objects themselves stay alive in propios.
    for (const auto& [id, a] : articulos::map_articulos) ESCENA.elimina(a);
    articulos::map_articulos.clear();
  }
  mochila& de(J id) { return mochilas_propias.at(id); }

  std::map<J, mochila> mochilas_propias{{J::einstein, {}}, {J::melonia, {}}, {J::pistacho, {}}};
  std::vector<std::unique_ptr<articulo>> propios;
};

// --- Who takes the click ---------------------------------------------------------------------------

TEST_F(ClicsArticulos, Un_clic_lo_toma_el_menor_id_cuyo_caso_lo_acepta) {
  using prepara = void (*)(articulo&);
  // Lambdas without captures convert to the plain function pointer prepara, so a table row can
  // name one of these presets or write its own in place.
  const prepara tal_cual = [](articulo&) {};
  const prepara abierta = [](articulo& a) { a.hecho = true; };
  const prepara sin_cordon = [](articulo& a) { a.activado = true; };
  const prepara en_mochila = [](articulo& a) { a.en_mochila = true; };
  const prepara fijo = [](articulo& a) { a.recogible = false; };
  struct pieza {
    A id;
    prepara como;
  };
  // The pieces of a case all lie on the same spot, so position cannot decide between them. vistos
  // holds the expected messages in order, and tomado says whether the click must be consumed.
  const struct {
    const char* que;
    std::vector<pieza> piezas;
    std::vector<M> vistos;
    bool tomado;
  } casos[] = {
      {"el montón de tierra antes que la pala",
       {{A::pala, tal_cual}, {A::tierra, tal_cual}},
       {M::retiro_tierra},
       true},
      {"la nevera abierta deja pasar a la lata",
       {{A::nevera, abierta}, {A::lata_sardinas, tal_cual}},
       {M::sardinas_recogida, M::confirmar_recogida},
       true},
      {"la zapatilla sin cordón deja pasar al destornillador",
       {{A::zapatilla_1, sin_cordon}, {A::destornillador, tal_cual}},
       {M::destornillador_recogida, M::confirmar_recogida},
       true},
      {"sola, la zapatilla sin cordón lo deja a los personajes", {{A::zapatilla_1, sin_cordon}}, {}, false},
      {"lo que está en una mochila no se recoge", {{A::destornillador, en_mochila}}, {}, false},
      {"lo que no es recogible tampoco", {{A::reloj, fijo}}, {}, false},
  };
  controla(J::einstein, id_vista::cocina, {205.f, 140.f});
  // Answering no keeps the question from putting anything in the backpack, so one case cannot fill
  // it for the next. The comment and the question are still recorded, which is enough to tell who
  // took the click.
  contestacion = respuesta::no;
  const sf::Vector2f aqui{150.f, 90.f};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.que);
    for (const pieza& p : c.piezas) {
      articulo& a = pon(p.id, aqui);
      // The message tells the takers apart. In the first case the shovel carries
      // destornillador_recogida, so seeing retiro_tierra instead proves that the mound answered.
      a.mensaje_recogida = p.id == A::lata_sardinas ? M::sardinas_recogida : M::destornillador_recogida;
      p.como(a);
    }
    olvida();
    // The blocks cover 150 to 166 across and 90 to 106 down, so the click at (158, 98) falls in
    // the middle of them all.
    clic_en(aqui + sf::Vector2f(8.f, 8.f));
    EXPECT_EQ(vistos, c.vistos);
    EXPECT_EQ(CLIC_IZDO, !c.tomado);
    quita_articulos();
  }
}

TEST_F(ClicsArticulos, Los_que_solo_contestan_paran_al_jugador_y_dejan_pasar_cuando_ya_no_cuentan) {
  using prepara = void (*)(articulo&);
  const prepara tal_cual = [](articulo&) {};
  const struct {
    A id;
    prepara como;
    std::vector<M> vistos;
  } casos[] = {
      {A::tubo_1_roto, tal_cual, {M::tubo_1_roto_comentario}},
      {A::tubo_3_roto, tal_cual, {M::tubo_3_roto_comentario}},
      {A::tubo_2_roto, [](articulo& a) { a.interactivo = false; }, {}},
      {A::arcade, tal_cual, {M::insert_coin}},
      {A::arcade, [](articulo& a) { a.activado = true; }, {}},
      {A::tv, tal_cual, {M::tv_apagada}},
      {A::tv, [](articulo& a) { a.activado = true; }, {}},
      {A::tv, [](articulo&) { ARRASTRANDO_SPRITE = true; }, {}},
  };
  jugador& e = controla(J::einstein, id_vista::cocina, {205.f, 140.f});
  for (const auto& c : casos) {
    SCOPED_TRACE(int(c.id));
    articulo& a = pon(c.id, {150.f, 90.f});
    // This reset has to come before the row's own preparation, or the rows that set activado would
    // be undone.
    a.activado = false;  // as the table builds the arcade and the television
    c.como(a);
    // The walk is only started here and no frame is run, so moviendo_a_xy stays true unless the
    // click itself stops it.
    e.sprite->muevo({100.f, 150.f});
    olvida();
    clic_en(a);
    EXPECT_EQ(vistos, c.vistos);
    // An empty message list doubles as the expectation that nothing happened: the click is left
    // for others and the walk goes on. A row with a message expects the opposite of both.
    EXPECT_EQ(CLIC_IZDO, c.vistos.empty());
    EXPECT_EQ(e.sprite->moviendo_a_xy, c.vistos.empty()) << "an answer stops the walk";
    EXPECT_EQ(errores, 0) << "an answer, not a refusal";
    quita_articulos();
    ARRASTRANDO_SPRITE = false;
  }
}

// --- Fixtures ---------------------------------------------------------------------------------------

TEST_F(ClicsArticulos, La_taquilla_vigilada_hace_andar_y_dice_63_la_libre_se_abre) {
  for (const bool vigilada : {true, false}) {
    SCOPED_TRACE(vigilada);
    jugador& e = controla(J::einstein, id_vista::taquillas, {1790.f, 1143.f});
    articulo& taquilla = pon(A::taquilla, {1777.f, 1081.f});
    // On the locker, activado means that it is no longer watched. The refusal and the opening
    // differ in this one flag.
    taquilla.activado = !vigilada;
    taquilla.mensaje_flotante = M::abrir;
    articulo& pilas = pon_oculto(A::pilas_AAA, {1785.f, 1112.f});
    LOGROS_SIN_GUARDAR = false;
    olvida();
    clic_en(taquilla);
    EXPECT_FALSE(CLIC_IZDO);
    // The goal is 14 to the left of the locker's edge: 1777 - 14 = 1763, from a start at 1790. It
    // is checked right after the click, so the whole walk has to finish inside the call.
    EXPECT_EQ(e.sprite->get_posicion(), sf::Vector2f(1763.f, 1143.f)) << "it walked there either way";
    EXPECT_EQ(e.sprite->pose, 2) << "facing right";
    EXPECT_EQ(vistos, vigilada ? std::vector<M>{M::taquilla_vigilada} : std::vector<M>{});
    EXPECT_EQ(errores, vigilada ? 1 : 0);
    EXPECT_EQ(taquilla.hecho, !vigilada);
    EXPECT_EQ(pilas.sprite->visible, !vigilada);
    EXPECT_EQ(LOGROS_SIN_GUARDAR, !vigilada);
    EXPECT_EQ(taquilla.mensaje_flotante, vigilada ? M::abrir : M::ninguno);
    quita_articulos();
  }
}

TEST_F(ClicsArticulos, El_espejo_del_lavabo_lo_rompen_melonia_y_pistacho_y_a_einstein_le_dice_71) {
  const struct {
    J quien;
    bool rompe;
  } casos[] = {{J::melonia, true}, {J::pistacho, true}, {J::einstein, false}};
  for (const auto& c : casos) {
    SCOPED_TRACE(int(c.quien));
    jugador& j = controla(c.quien, id_vista::celda_melonia, {1470.f, 945.f});
    articulo& espejo = pon(A::espejo_lavabo, {1520.f, 883.f});
    articulo& trozo = pon_oculto(A::espejo, {1511.f, 945.f});
    // A walk away from the mirror is under way when the click comes. Both outcomes must end it:
    // whoever breaks the mirror goes to it instead, and Einstein stops where he is.
    j.sprite->muevo({1400.f, 950.f});
    olvida();
    clic_en(espejo);
    EXPECT_FALSE(CLIC_IZDO);
    EXPECT_FALSE(j.sprite->moviendo_a_xy);
    EXPECT_EQ(espejo.hecho, c.rompe);
    EXPECT_EQ(trozo.sprite->visible, c.rompe);
    EXPECT_EQ(vistos, c.rompe ? std::vector<M>{} : std::vector<M>{M::eso_no_funciona});
    EXPECT_EQ(errores, c.rompe ? 0 : 1);
    // One comparison covers both outcomes. The breaker must stand at x 1493, which is 1520 - 27,
    // and Einstein, who started at 1470, must not.
    EXPECT_EQ(j.sprite->get_posicion() == sf::Vector2f(1493.f, 945.f), c.rompe) << "only who breaks it walks";
    quita_articulos();
  }
}

TEST_F(ClicsArticulos, La_jaula_solo_la_abre_einstein_disfrazado_y_a_los_demas_les_dice_67) {
  const struct {
    J quien;
    bool disfrazado;
    bool abre;
  } casos[] = {{J::einstein, true, true}, {J::einstein, false, false}, {J::melonia, false, false}};
  for (const auto& c : casos) {
    // Einstein appears in two rows, so the disguise is added to the trace to tell them apart.
    SCOPED_TRACE(int(c.quien) * 10 + c.disfrazado);
    jugador& j = controla(c.quien, id_vista::sala_tv, {1680.f, 556.f});
    j.disfrazado = c.disfrazado;
    articulo& jaula = pon(A::jaula_mando, {1602.f, 506.f});
    articulo& mando = pon_oculto(A::mando_tv, {1620.f, 537.f});
    olvida();
    clic_en(jaula);
    EXPECT_FALSE(CLIC_IZDO);
    EXPECT_EQ(jaula.hecho, c.abre);
    EXPECT_EQ(mando.sprite->visible, c.abre);
    EXPECT_EQ(vistos, c.abre ? std::vector<M>{} : std::vector<M>{M::acceso_restringido});
    EXPECT_EQ(errores, c.abre ? 0 : 1);
    // The characters outlive the case, since only the items are removed, so the disguise has to be
    // taken off by hand.
    j.disfrazado = false;
    quita_articulos();
  }
}

TEST_F(ClicsArticulos, Abrir_devuelve_y_destapa_segun_cada_mueble) {
  using prepara = void (*)(articulo&);
  const prepara tal_cual = [](articulo&) {};
  const prepara libre = [](articulo& a) { a.activado = true; };
  const prepara ya_abierto = [](articulo& a) { a.hecho = true; };
  // se_ve is the visibility expected once the furniture has been opened. como puts the content in
  // a special state first, and a row that omits it gets a function that does nothing.
  struct dentro {
    A id;
    bool se_ve;
    prepara como = [](articulo&) {};
  };
  // Opening reveals the contents except those in a backpack, already used or taken out of the
  // scene. devuelve is false for the clock, which still ends up marked as done, and for a fridge
  // that was already open, whose cheese stays hidden.
  const struct {
    A mueble;
    prepara como;
    bool devuelve;
    std::vector<dentro> contenido;
  } casos[] = {
      {A::piedra, tal_cual, true, {{A::llave, true}}},
      {A::nevera,
       tal_cual,
       true,
       {{A::queso, true},
        {A::biberon, false, [](articulo& a) { a.en_mochila = true; }},
        {A::lata_sardinas, false, [](articulo& a) { a.hecho = true; }}}},
      {A::botiquin, tal_cual, true, {{A::laxante, true}}},
      {A::taquilla, libre, true, {{A::pilas_AAA, true}}},
      {A::espejo_lavabo, tal_cual, true, {{A::espejo, true}}},
      {A::jaula_mando, tal_cual, true, {{A::mando_tv, true}}},
      {A::jaula_mando, tal_cual, true, {{A::mando_tv, false, [](articulo& a) { a.en_mochila = true; }}}},
      {A::jaula_mando, tal_cual, true, {{A::mando_tv, false, [](articulo& a) { ESCENA.elimina(&a); }}}},
      {A::reloj, tal_cual, false, {}},
      {A::nevera, ya_abierto, false, {{A::queso, false}}},
  };
  controla(J::einstein, id_vista::cocina, {205.f, 140.f});
  for (const auto& c : casos) {
    SCOPED_TRACE(int(c.mueble));
    articulo& mueble = pon(c.mueble, {100.f, 60.f});
    mueble.activado = false;
    mueble.mensaje_flotante = M::abrir;
    c.como(mueble);
    // The preparation runs on an item already placed and hidden, because one of the rows takes its
    // item out of the scene and needs it to be there first.
    for (const dentro& d : c.contenido) d.como(pon_oculto(d.id, {104.f, 64.f}));
    // This has to be read before abro, which leaves hecho true in each case. The row that starts
    // open only sets the flag, so its picture and label were never changed and are not compared
    // below.
    const bool ya_estaba = mueble.hecho;
    EXPECT_EQ(articulos::abro(c.mueble), c.devuelve);
    EXPECT_TRUE(mueble.hecho);
    if (!ya_estaba) {
      EXPECT_EQ(mueble.sprite->get_frame_actual(), 1);
      EXPECT_EQ(mueble.mensaje_flotante, M::ninguno);
    }
    for (const dentro& d : c.contenido)
      EXPECT_EQ(articulos::busca(d.id)->sprite->visible, d.se_ve) << int(d.id);
    quita_articulos();
  }
}

TEST_F(ClicsArticulos, El_bote_abierto_pone_las_monedas_encima_de_el_y_las_muestra) {
  articulo& bote = pon(A::bote_cumpleanos, {16.f, 112.f});
  articulo& m1 = pon_oculto(A::moneda_1, {81.f, 148.f});
  articulo& m2 = pon_oculto(A::moneda_2, {92.f, 145.f});
  ASSERT_TRUE(articulos::abro(A::bote_cumpleanos));
  for (const articulo* m : {&m1, &m2}) {
    EXPECT_TRUE(m->sprite->visible);
    // The three items share one picture, so by their own feet the coins would lie 36 and 33 layers
    // above the jar (148 - 112 and 145 - 112). Finding both at exactly one above shows that
    // opening moves them to a layer taken from the jar.
    EXPECT_EQ(m->capa, bote.capa + 1);
    EXPECT_TRUE(ESCENA.contiene(m));
  }
}

TEST_F(ClicsArticulos, La_nevera_se_abre_al_llegar_y_anota_el_logro) {
  jugador& e = controla(J::einstein, id_vista::cocina, {230.f, 140.f});
  articulo& nevera = pon(A::nevera, {221.f, 55.f});
  articulo& queso = pon_oculto(A::queso, {244.f, 115.f});
  clic_en(nevera);
  // The character walks left from 230 to 205, which is 16 short of the fridge's edge at 221.
  EXPECT_EQ(e.sprite->get_posicion(), sf::Vector2f(205.f, 140.f));
  EXPECT_TRUE(nevera.hecho);
  EXPECT_TRUE(queso.sprite->visible);
  EXPECT_TRUE(LOGROS_SIN_GUARDAR);
  LOGROS_SIN_GUARDAR = false;
  clic_en(nevera);
  EXPECT_TRUE(CLIC_IZDO) << "an open fridge lets the click pass";
}

// --- The water valve and the window -----------------------------------------------------------------

TEST_F(ClicsArticulos, Un_clic_en_la_llave_de_paso_contesta_29_67_o_28_y_nunca_la_gira) {
  const struct {
    J quien;
    bool disfrazado;
    M dice;
  } casos[] = {{J::melonia, false, M::solo_einstein_llave_agua},
               {J::einstein, false, M::acceso_restringido},
               {J::einstein, true, M::girar_llave}};
  for (const auto& c : casos) {
    SCOPED_TRACE(int(c.dice));
    jugador& j = controla(c.quien, id_vista::sala_llave_agua, {1140.f, 1138.f});
    j.disfrazado = c.disfrazado;
    articulo& llave = pon(A::llave_tuberia, {1186.f, 1086.f}, texturas::llave_tuberia);
    olvida();
    clic_en(llave);
    // This is an assertion that ends the test, because the checks below say nothing about the
    // valve if the click went elsewhere.
    ASSERT_FALSE(CLIC_IZDO) << "the valve took the click";
    EXPECT_EQ(j.sprite->get_posicion(), sf::Vector2f(1165.f, 1138.f));
    EXPECT_EQ(vistos, std::vector<M>{c.dice});
    // Even the disguised Einstein, who is allowed to turn the valve, gets his message as a
    // refusal: a click alone must not turn it, so the wheel, the water and the sounds stay
    // untouched.
    EXPECT_EQ(errores, 1);
    EXPECT_FALSE(llave.hecho);
    EXPECT_EQ(llave.sprite->get_frame_actual(), 0);
    EXPECT_TRUE(gotas::tuberia_abierta);
    EXPECT_TRUE(sonidos.empty());
    j.disfrazado = false;
    quita_articulos();
  }
}

TEST_F(ClicsArticulos, La_llave_inglesa_gira_la_llave_de_paso_en_un_sentido_y_en_otro) {
  jugador& e = controla(J::einstein, id_vista::sala_llave_agua, {1165.f, 1138.f});
  e.disfrazado = true;
  articulo& llave = pon(A::llave_tuberia, {1186.f, 1086.f}, texturas::llave_tuberia);
  // A short frame period keeps the turn brief, since the call plays the whole animation before it
  // returns.
  llave.sprite->periodo_frame = 0.02f;
  // The two turns act on the same valve and the second starts from the state the first leaves, so
  // their order matters: first the water is cut, then it is opened again.
  const struct {
    bool cerrada_despues;
    M dice;
  } vueltas[] = {{true, M::agua_cortada}, {false, M::agua_abierta}};
  for (const auto& v : vueltas) {
    SCOPED_TRACE(v.cerrada_despues);
    LOGROS_SIN_GUARDAR = false;
    olvida();
    bool brazos_en_la_escena = false;
    const size_t en_escena = ESCENA.capas.size();
    // The closing condition serves as a probe. It always returns false, so the window is never
    // closed, and it remembers whether at some moment the character was hidden while the scene
    // held exactly one piece more than before the turn.
    cierra_si = [&] {
      brazos_en_la_escena |= !e.sprite->visible && ESCENA.capas.size() == en_escena + 1;
      return false;
    };
    ASSERT_TRUE(articulos::muevo_llave_tuberia());
    EXPECT_TRUE(brazos_en_la_escena) << "the arms turned the wheel in the character's place";
    EXPECT_EQ(llave.hecho, v.cerrada_despues);
    EXPECT_EQ(gotas::tuberia_abierta, !v.cerrada_despues);
    EXPECT_EQ(vistos, std::vector<M>{v.dice});
    EXPECT_EQ(llave.sprite->get_frame_actual(), v.cerrada_despues ? 3 : 0)
        << "the wheel stays where it ended";
    EXPECT_EQ(llave.sprite->modo_animacion, 0);
    EXPECT_TRUE(e.sprite->visible);
    EXPECT_TRUE(sono(audio::sound_llave_paso));
    EXPECT_TRUE(LOGROS_SIN_GUARDAR);
    EXPECT_EQ(ESCENA.capas.size(), en_escena) << "the arms left the scene";
  }
}

TEST_F(ClicsArticulos, Cerrar_la_ventana_mientras_gira_deja_el_agua_y_la_rueda_como_estaban) {
  jugador& e = controla(J::einstein, id_vista::sala_llave_agua, {1165.f, 1138.f});
  e.disfrazado = true;
  articulo& llave = pon(A::llave_tuberia, {1186.f, 1086.f}, texturas::llave_tuberia);
  for (const bool cerrada : {false, true}) {
    SCOPED_TRACE(cerrada);
    SALIDA_SOLICITADA = false;
    LOGROS_SIN_GUARDAR = true;  // the close stays pending and the window open
    llave.hecho = cerrada;
    gotas::tuberia_abierta = !cerrada;
    // The close is asked for as soon as the character is hidden, that is, once the arms have taken
    // his place, so the interruption falls in the middle of the turn.
    cierra_si = [&] { return !e.sprite->visible; };
    EXPECT_FALSE(articulos::muevo_llave_tuberia());
    EXPECT_TRUE(SALIDA_SOLICITADA);
    EXPECT_EQ(llave.hecho, cerrada);
    EXPECT_EQ(gotas::tuberia_abierta, !cerrada);
    // The test sets hecho but never the frame. In the second pass the wheel comes from frame 0 and
    // must still end at 3, so an interrupted turn has to leave the picture that matches hecho.
    EXPECT_EQ(llave.sprite->get_frame_actual(), cerrada ? 3 : 0);
    EXPECT_TRUE(e.sprite->visible);
    EXPECT_EQ(llave.sprite->modo_animacion, 0);
  }
}

TEST_F(ClicsArticulos, Girar_la_llave_sin_poder_se_rechaza_sin_andar) {
  jugador& m = controla(J::melonia, id_vista::sala_llave_agua, {1140.f, 1138.f});
  pon(A::llave_tuberia, {1186.f, 1086.f}, texturas::llave_tuberia);
  EXPECT_FALSE(articulos::muevo_llave_tuberia());
  EXPECT_EQ(vistos, std::vector<M>{M::solo_einstein_llave_agua});
  EXPECT_EQ(errores, 1);
  // A click walks Melonia to x 1165 before the same refusal; the direct call has to refuse her
  // where she stands, at 1140.
  EXPECT_EQ(m.sprite->get_posicion(), sf::Vector2f(1140.f, 1138.f));
}

TEST_F(ClicsArticulos, La_ventana_dice_52_solo_mientras_el_destornillador_esta_fuera) {
  for (const bool fuera : {true, false}) {
    SCOPED_TRACE(fuera);
    jugador& m = controla(J::melonia, id_vista::celda_melonia, {1400.f, 940.f});
    articulo& ventana = pon(A::ventana_izda, {1350.f, 863.f});
    // The screwdriver is registered in the map but never put in the scene. The window only needs
    // to look up whether it is in a backpack, so it cannot compete for the click.
    fuera_de_juego(A::destornillador).en_mochila = !fuera;
    olvida();
    clic_en(ventana);
    EXPECT_FALSE(CLIC_IZDO) << "taken either way";
    EXPECT_EQ(vistos, fuera ? std::vector<M>{M::necesito_espejo} : std::vector<M>{});
    // She starts at 1400 and must reach 1376, which is 1350 + 26, only when there is something to
    // say. With the screwdriver taken, the click is consumed without a step.
    EXPECT_EQ(m.sprite->get_posicion() == sf::Vector2f(1376.f, 940.f), fuera);
    quita_articulos();
  }
}

// --- Picking up ----------------------------------------------------------------------------------------

TEST_F(ClicsArticulos, Al_quitar_un_cordon_la_zapatilla_queda_sin_cordon_y_sin_etiqueta) {
  // Each shoe is approached from its own side. For the first, x is the block's right edge plus 13,
  // so 1429, and for the second 14 before its left edge, so 1386; the pose turns the character
  // towards the shoe.
  const struct {
    A zapatilla;
    A cordon;
    float x_junto;
    int pose;
  } casos[] = {{A::zapatilla_2, A::cordones_2, 1400.f + 16.f + 13.f, 3},
               {A::zapatilla_4, A::cordones_4, 1400.f - 14.f, 2}};
  for (const auto& c : casos) {
    SCOPED_TRACE(int(c.zapatilla));
    jugador& m = controla(J::melonia, id_vista::celda_melonia, {1400.f, 960.f});
    articulo& zapatilla = pon(c.zapatilla, {1400.f, 900.f});
    zapatilla.activado = false;
    zapatilla.mensaje_flotante = M::cordones;
    // The lace exists only in the map, with no place in the scene, because it is the shoe that
    // takes the click and leads to picking up the lace.
    fuera_de_juego(c.cordon).mensaje_recogida = M::cordones_recogida;
    LOGROS_SIN_GUARDAR = false;
    olvida();
    clic_en(zapatilla);
    EXPECT_EQ(m.sprite->get_posicion(), sf::Vector2f(c.x_junto, 944.f)) << "beside it, y at least 944";
    EXPECT_EQ(m.sprite->pose, c.pose);
    EXPECT_EQ(vistos, (std::vector<M>{M::cordones_recogida, M::confirmar_recogida}));
    EXPECT_TRUE(de(J::melonia).contiene(c.cordon));
    EXPECT_TRUE(zapatilla.activado);
    EXPECT_EQ(zapatilla.mensaje_flotante, M::ninguno);
    EXPECT_TRUE(LOGROS_SIN_GUARDAR);
    EXPECT_TRUE(sono(audio::sound_coger));
    olvida();
    clic_en(zapatilla);
    EXPECT_TRUE(CLIC_IZDO) << "a second click passes on";
    EXPECT_TRUE(vistos.empty());
    quita_articulos();
  }
}

TEST_F(ClicsArticulos, Recoger_pregunta_y_solo_con_un_si_y_sitio_en_la_mochila_lo_mete) {
  // The rows with 3 and 4 things already inside mark the limit: a fourth still fits and a fifth
  // does not. The full backpack is reported after the question has been answered, so its message
  // comes third.
  const struct {
    const char* que;
    respuesta contesta;
    int ya_lleva;
    bool mete;
    std::vector<M> vistos;
  } casos[] = {
      {"sí", respuesta::si, 0, true, {M::veneno_recogida, M::confirmar_recogida}},
      {"sí con tres dentro", respuesta::si, 3, true, {M::veneno_recogida, M::confirmar_recogida}},
      {"no", respuesta::no, 0, false, {M::veneno_recogida, M::confirmar_recogida}},
      {"cerrar la ventana", respuesta::cierra, 0, false, {M::veneno_recogida, M::confirmar_recogida}},
      {"mochila llena",
       respuesta::si,
       4,
       false,
       {M::veneno_recogida, M::confirmar_recogida, M::mochila_llena}},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.que);
    SALIDA_SOLICITADA = false;
    LOGROS_SIN_GUARDAR = true;  // a close stays pending and the window open
    jugador& e = controla(J::einstein, id_vista::trastero, {100.f, 341.f});
    pon(A::veneno, {91.f, 292.f}).mensaje_recogida = M::veneno_recogida;
    mochila& mia = de(J::einstein);
    // Only the number of things matters, so the same id is repeated. assign also discards whatever
    // the previous case put in, including the poison.
    mia.articulos.assign(size_t(c.ya_lleva), A::pila);
    contestacion = c.contesta;
    olvida();
    EXPECT_EQ(articulos::recojo(A::veneno, nullptr), c.mete);
    EXPECT_EQ(e.sprite->get_posicion(), sf::Vector2f(77.f, 341.f)) << "walked by the table first";
    EXPECT_EQ(e.sprite->pose, 2);
    EXPECT_EQ(vistos, c.vistos);
    EXPECT_EQ(mia.contiene(A::veneno), c.mete);
    EXPECT_EQ(sono(audio::sound_coger), c.mete);
    EXPECT_EQ(errores, c.vistos.size() == 3 ? 1 : 0);
    quita_articulos();
  }
}

TEST_F(ClicsArticulos, El_mando_con_pilas_se_comenta_con_el_40) {
  for (const bool con_pilas : {false, true}) {
    controla(J::einstein, id_vista::sala_tv, {1660.f, 556.f});
    articulo& mando = pon(A::mando_tv, {1620.f, 537.f});
    mando.activado = con_pilas;
    mando.mensaje_recogida = M::mando_recogida;
    contestacion = respuesta::no;
    olvida();
    EXPECT_FALSE(articulos::recojo(A::mando_tv, nullptr));
    // The comment comes before the question, so the first message is the one to compare. With
    // batteries, mando_funciona must replace the item's own mensaje_recogida.
    EXPECT_EQ(vistos.at(0), con_pilas ? M::mando_funciona : M::mando_recogida);
    quita_articulos();
  }
}

TEST_F(ClicsArticulos, Lo_que_esta_en_el_armario_cerrado_no_se_recoge_ni_se_pregunta) {
  controla(J::einstein, id_vista::comedor, {600.f, 900.f});
  articulo& dvd = pon(A::dvd, {580.f, 880.f});
  dvd.armario_actual = id_armario::comedor;
  dvd.mensaje_recogida = M::dvd_recogida;
  EXPECT_FALSE(articulos::recojo(A::dvd, nullptr));
  // The refusal has to come before the comment: no message is recorded at all, neither the item's
  // own nor the question.
  EXPECT_TRUE(vistos.empty());
  EXPECT_TRUE(de(J::einstein).articulos.empty());
}

}  // namespace
