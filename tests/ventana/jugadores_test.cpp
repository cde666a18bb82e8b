// The characters on a real window, with the generated pictures and walkable mask: clicks that
// walk (or not), the well shaft, the blocking walks and approaches, doors into other views,
// making room, switching characters, clicks and labels on guards, the shortcuts and the win.
#include <SFML/Graphics/Image.hpp>
#include <memory>

#include "tests/con_paquete.hpp"
#include "interfaz/mensajes.hpp"
#include "interfaz/menus.hpp"
#include "motor/raton.hpp"
#include "motor/shaders.hpp"
#include "motor/sprite.hpp"
#include "motor/texturas.hpp"
#include "motor/vistas.hpp"
#include "mundo/contenedores.hpp"
#include "mundo/jugadores.hpp"
#include "secuencias/embarque.hpp"
#include "secuencias/introduccion.hpp"
#include "mundo/verbos/final.hpp"
#include "mundo/puertas.hpp"
#include "ventana_comun.hpp"

namespace {

using jugadores::map_jugadores;

// Each test starts from newly created views, containers and characters and then plays the part of
// the player through globals: key and click flags, a fixed mouse position, and the event source.
// Short tests call run() once and look at the result. Tests of walks, doors and messages call a
// function that blocks, so whatever it waits for must be arranged beforehand.
class JugadoresVentana : public con_texturas {
 protected:
  void SetUp() override {
    prepara_ventana();
    guion.instala();  // the walks read this script instead of the desktop
    // This must follow instala(): it wraps whichever event source is set at that moment and passes
    // readings on to it. Wrapped in the other order, the script would not be reached through it.
    despide_mensajes();
    INICIALIZA_CAMINO();
    vistas::creo();
    contenedores::creo();
    jugadores::creo();
    RELOJ.restart();  // a walk's first step is the time since then
  }
  void TearDown() override {
    recoge_mundo();
    // The global map holds plain pointers to doors owned by this fixture's puertas member. It is
    // emptied here, while the doors still exist, so that no later test finds pointers to freed
    // ones.
    puertas::map_puertas.clear();
  }
  static jugador& el(id_jugador id) { return *map_jugadores.at(id); }

  // While a full-screen message is up (its overlay at layer 20099), a key dismisses it.
  void despide_mensajes() {
    // The counter lives inside the lambda and gives a cycle of three readings: 1 is the press, 2
    // the release, 0 no event. The script's own events are not consumed while the overlay is up,
    // so a message appearing halfway through a walk does not lose them. The cycle is not reset
    // between messages.
    eventos::FUENTE_PRUEBA = [del_guion = eventos::FUENTE_PRUEBA, paso = 0](sf::Event& e) mutable {
      if (ESCENA.capas.count(20099) == 0) return del_guion(e);
      paso = (paso + 1) % 3;
      if (paso == 0) return false;  // one pass between presses
      e = sf::Event{};
      e.type = paso == 1 ? sf::Event::KeyPressed : sf::Event::KeyReleased;
      e.key.code = sf::Keyboard::A;
      return true;
    };
  }

  // A press of the left button with the mouse at this point of the interface or the world.
  void clic_en_interfaz(sf::Vector2f p) {
    // The mouse position is kept in window pixels, so the interface point is converted through the
    // interface view. The game camera plays no part here, which lets a test move the camera and
    // click the same spot of the screen. Only the press flag is set, not the release.
    raton::POSICION_PRUEBA = WINDOW.mapCoordsToPixel(p, VISTA_INTERFAZ);
    CLIC_IZDO = true;
  }
  void pon_puerta(int id, id_vista v, sf::Vector2f acceso) {
    auto& p = puertas[id];
    // The fixture owns the door and the global map borrows its address. Placing a second door
    // under the same id frees the first one, and the assignment to map_puertas below then replaces
    // the old pointer.
    p = std::make_unique<puerta>(id_puerta(id), texturas::puerta_abajo, acceso);
    p->vista = v;
    p->punto_acceso = acceso;
    // From here cruzo_puerta() can find the door by its id. The view and access point set above
    // are where the tests expect whoever crosses it to appear.
    puertas::map_puertas[id_puerta(id)] = p.get();
  }

  guion_eventos guion;
  reloj_cortinas_a_pasos reloj_cortinas{sf::seconds(0.25f)};  // a wipe lasts a few passes
  std::map<int, std::unique_ptr<puerta>> puertas;
};

// --- The active character's input --------------------------------------------------------------------

TEST_F(JugadoresVentana, Un_clic_en_la_barra_de_abajo_no_anda_y_en_la_fila_176_si) {
  jugador& e = el(id_jugador::einstein);
  const sf::Vector2i fila_176 = WINDOW.mapCoordsToPixel({100.f, 176.f}, VISTA_INTERFAZ);
  struct caso {
    int pixeles_abajo;  // window pixels below interface row 176
    bool anda;
  };
  // The offsets are in window pixels so that the limit is tested to the pixel: 0 is row 176 itself
  // and still walks, while 1, the very next pixel down, already belongs to the bar.
  for (const caso c : {caso{-3, true}, caso{0, true}, caso{1, false}, caso{3, false}, caso{60, false}}) {
    SCOPED_TRACE(c.pixeles_abajo);
    // A walk begun by the previous case would otherwise still be marked as under way, and a click
    // that was ignored would look like one that was taken.
    e.sprite->moviendo_a_xy = false;
    raton::POSICION_PRUEBA = fila_176 + sf::Vector2i(0, c.pixeles_abajo);
    CLIC_IZDO = true;
    // Read before run(), so the expected target is the world point under the mouse with the camera
    // as it was at the click.
    const sf::Vector2f objetivo = raton::coordenadas();
    e.run();
    EXPECT_EQ(e.sprite->moviendo_a_xy, c.anda);
    EXPECT_EQ(CLIC_IZDO, !c.anda) << "a walk takes the click; the bar's is left for the bar";
    if (c.anda) {
      EXPECT_EQ(e.sprite->destino_final, objetivo);
    }
  }
}

TEST_F(JugadoresVentana, Las_flechas_mueven_solo_al_que_se_controla) {
  jugador& e = el(id_jugador::einstein);
  jugador& m = el(id_jugador::melonia);
  const sf::Vector2f de_m = m.sprite->get_posicion();
  TECLA_IZQUIERDA = true;
  DELTA_TIME = 0.05f;
  // Both characters run with the same key held and the same step, so the difference can only come
  // from who is active. Einstein goes from x 606 to 596: 10 pixels in 0.05 s, or 200 a second.
  e.run();
  m.run();
  EXPECT_EQ(e.sprite->get_posicion(), sf::Vector2f(596, 1172));
  EXPECT_EQ(m.sprite->get_posicion(), de_m);
}

TEST_F(JugadoresVentana, En_el_pozo_los_lados_no_mueven_y_el_clic_va_por_x_1120_entre_90_y_966) {
  jugador& m = controla(id_jugador::melonia, id_vista::pozo, {1120, 500});
  DELTA_TIME = 0.01f;  // a 2 pixel step would stay inside the shaft's mask
  for (bool* lado : {&TECLA_IZQUIERDA, &TECLA_DERECHA}) {
    *lado = true;
    // At 200 pixels a second this step would be 2 pixels. Since the mask would allow it, a
    // character that stays at x 1120 shows that the side keys themselves are ignored in the shaft.
    m.run();
    *lado = false;
    EXPECT_EQ(m.sprite->get_posicion(), sf::Vector2f(1120, 500));
    EXPECT_EQ(m.sprite->direccion, int(direccion_sprite::parado)) << "not even turned";
  }
  DELTA_TIME = 0.05f;
  TECLA_ARRIBA = true;
  m.run();
  EXPECT_EQ(m.sprite->get_posicion(), sf::Vector2f(1120, 490)) << "up and down climb";
  EXPECT_EQ(m.sprite->sprite.getTexture(), &texturas::melonia.trepar);
  TECLA_ARRIBA = false;
  // With no time passing, the run() calls below take the click and set the target without moving
  // the climber, so the walk is still pending when it is checked.
  DELTA_TIME = 0.f;

  struct caso {
    float camara_y;
    sf::Vector2f en_interfaz;
    float destino_y;
  };
  // The middle case fits one world pixel per interface row with row 100 at the camera's centre:
  // 500 + (120 - 100) = 520. By the same sum the first click falls at 10 and is raised to 90, and
  // the last falls at 970 and is lowered to 966. The clicks lie well to either side, yet the
  // target's x stays 1120.
  const caso casos[] = {{100, {20, 10}, 90}, {500, {300, 120}, 520}, {900, {300, 170}, 966}};
  for (const caso& c : casos) {
    SCOPED_TRACE(c.destino_y);
    m.sprite->moviendo_a_xy = false;
    m.sprite->set_posicion(1120.f, 500.f);
    VISTA_JUEGO.setCenter(1120.f, c.camara_y);
    clic_en_interfaz(c.en_interfaz);
    m.run();
    ASSERT_TRUE(m.sprite->moviendo_a_xy);
    EXPECT_EQ(m.sprite->destino_final.x, 1120.f);
    EXPECT_NEAR(m.sprite->destino_final.y, c.destino_y, 0.5f) << "within a window pixel";
  }
}

// --- Blocking walks -------------------------------------------------------------------------------------

TEST_F(JugadoresVentana, Ir_a_anda_con_el_mundo_y_queda_justo_en_el_punto) {
  jugador& e = el(id_jugador::einstein);
  // All three flags are raised beforehand so that the check after the walk proves ir_a() clears
  // them, and not just that they were never set.
  CLIC_IZDO = SUELTO_BOTON_IZDO = ARRASTRANDO_SPRITE = true;
  EXPECT_TRUE(e.ir_a({560.f, 1150.f}, 5.f));
  EXPECT_EQ(e.sprite->get_posicion(), sf::Vector2f(560, 1150));
  EXPECT_FALSE(CLIC_IZDO || SUELTO_BOTON_IZDO || ARRASTRANDO_SPRITE);
  EXPECT_TRUE(e.sprite->usa_camino) << "the mask is back once the walk is over";
  // The layer matches the character's y, which decides who is drawn in front. It started from y
  // 1172, so 1150 means it was brought up to date on the way.
  EXPECT_EQ(e.capa, 1150) << "the scene ran during the walk";
  // Already there within the tolerance: true at once, and it stays where it is.
  EXPECT_TRUE(e.ir_a(562.f, 1153.f));
  // The point asked for is 2 pixels across and 3 down from here, about 3.6 away. Unlike a walk
  // that had to be made, this one does not put the character exactly on the point.
  EXPECT_EQ(e.sprite->get_posicion(), sf::Vector2f(560, 1150));
  EXPECT_FALSE(e.sprite->moviendo_a_xy);
}

TEST_F(JugadoresVentana, Una_caminata_bloqueada_o_una_ventana_cerrada_responden_false) {
  jugador& e = el(id_jugador::einstein);
  sprite_plus muro(texturas::pilares);
  muro.set_origen_0();
  muro.set_posicion(560.f, 1100.f);
  e.sprite->inserta_obstaculo(&muro);
  // The first step covers the time since the last restart. Restarting after the wall is set up
  // keeps that step short, so the character meets the wall instead of starting with a long stride.
  RELOJ.restart();
  // The wall stops the character somewhere right of x 560, which leaves more than 60 pixels to the
  // target at 500. That is far outside the tolerance, so the walk counts as failed.
  EXPECT_FALSE(e.ir_a(500.f, 1172.f));
  EXPECT_GT(e.sprite->get_x(), 560.f) << "it stopped at the wall";
  EXPECT_FALSE(e.sprite->moviendo_a_xy);
  // Stopped by the wall within the tolerance of the point: that counts, and it is put there.
  const float parado = e.sprite->get_x();
  // Back to the start, so that the second walk runs into the same wall. It stops about 3 pixels
  // short of its target, close enough to succeed, and is then placed on a point the wall kept it
  // from reaching.
  e.sprite->set_posicion(606.f, 1172.f);
  RELOJ.restart();
  EXPECT_TRUE(e.ir_a(parado - 3.f, 1172.f));
  EXPECT_EQ(e.sprite->get_posicion(), sf::Vector2f(parado - 3.f, 1172));
  // The wall is a local sprite handed over by address, so it is taken off the list before it goes
  // out of scope. It also has to go for the next walk, whose target at x 100 lies beyond it.
  e.sprite->elimina_obstaculo(&muro);

  // Closed with nothing to save, the window shuts during the walk.
  guion.pausa();
  guion.simple(sf::Event::Closed);
  EXPECT_FALSE(e.ir_a(100.f, 1172.f));
  EXPECT_FALSE(WINDOW.isOpen());
  // The path mask must be switched back on when a walk is cut short too, not just when it arrives.
  EXPECT_TRUE(e.sprite->usa_camino);
}

TEST_F(JugadoresVentana, Una_salida_pendiente_no_para_la_caminata_pero_si_el_acercamiento) {
  jugador& e = el(id_jugador::einstein);
  // This flag is what separates this case from the closed window of the previous test: with
  // achievements unsaved the window stays open and the exit is only requested. The walk then
  // finishes, but the approach answers false so that its caller does not go on to the interaction.
  LOGROS_SIN_GUARDAR = true;  // the close stays pending
  guion.pausa();
  guion.simple(sf::Event::Closed);
  EXPECT_FALSE(e.acerco_para_interactuar(id_vista::exterior, {570.f, 1160.f}, vista_sprite::izquierda));
  EXPECT_TRUE(SALIDA_SOLICITADA);
  EXPECT_EQ(e.sprite->get_posicion(), sf::Vector2f(570, 1160)) << "the walk itself went on to its end";
}

TEST_F(JugadoresVentana, Al_acercarse_queda_en_el_punto_mirando_al_lado_pedido) {
  struct caso {
    vista_sprite lado;
    int pose;
    const sf::Texture struct_textura::*dibujo;
  };
  // Each side is paired with its pose number and with a pointer to the texture member expected,
  // which is applied to einstein's own set below. The last row passes the value 7 and gets the
  // same result as derecha.
  const caso casos[] = {
      {vista_sprite::arriba, 1, &struct_textura::espalda},
      {vista_sprite::izquierda, 3, &struct_textura::vista_izda},
      {vista_sprite::derecha, 2, &struct_textura::vista_dcha},
      {vista_sprite(7), 2, &struct_textura::vista_dcha},
  };
  jugador& e = el(id_jugador::einstein);
  float x = 590.f;
  for (const caso& c : casos) {
    SCOPED_TRACE(int(c.lado));
    ASSERT_TRUE(e.acerco_para_interactuar(id_vista::exterior, {x, 1160.f}, c.lado));
    EXPECT_EQ(e.sprite->get_posicion(), sf::Vector2f(x, 1160));
    EXPECT_EQ(e.sprite->pose, c.pose);
    EXPECT_EQ(e.sprite->direccion, int(direccion_sprite::parado));
    EXPECT_EQ(e.sprite->sprite.getTexture(), &(texturas::einstein.*c.dibujo));
    // Each case aims 20 pixels further left (590, 570, 550, 530), so there is a real walk before
    // each turn. After the loop x is 510, which is why the final check expects x + 20, the last
    // point reached.
    x -= 20.f;
  }
  // Not in that view, or not the current one: nothing.
  EXPECT_FALSE(e.acerco_para_interactuar(id_vista::comedor, {500.f, 1160.f}, vista_sprite::arriba));
  // The first refusal came from asking for a view the character is not in. Here he is in the view
  // asked for, but the screen now shows another one.
  vistas::cambio_vista(id_vista::comedor);
  EXPECT_FALSE(e.acerco_para_interactuar(id_vista::exterior, {500.f, 1160.f}, vista_sprite::arriba));
  EXPECT_EQ(e.sprite->get_x(), x + 20.f);
}

// --- Doors and making room -----------------------------------------------------------------------------------

TEST_F(JugadoresVentana, Por_una_puerta_pasa_a_la_otra_vista_de_frente_y_con_la_camara) {
  pon_puerta(32, id_vista::hueco_escalera, {2209, 969});
  jugador& e = el(id_jugador::einstein);
  // A walk is started first so that crossing the door has something to cancel. If it were left
  // running, the character would set off in the new room towards a point of the old one.
  e.sprite->muevo({500.f, 1160.f});
  e.cruzo_puerta(id_puerta(32));
  EXPECT_EQ(e.vista, id_vista::hueco_escalera);
  EXPECT_EQ(vistas::actual, id_vista::hueco_escalera);
  EXPECT_EQ(e.sprite->get_posicion(), sf::Vector2f(2209, 969));
  EXPECT_FALSE(e.sprite->moviendo_a_xy);
  EXPECT_EQ(e.sprite->pose, 0);
  EXPECT_EQ(e.sprite->direccion, int(direccion_sprite::parado));
  EXPECT_EQ(VISTA_JUEGO.getCenter(), sf::Vector2f(2080, 900));

  // Door 0, or one that does not exist, does nothing.
  e.cruzo_puerta(id_puerta::ninguna);
  e.cruzo_puerta(id_puerta(47));
  EXPECT_EQ(e.sprite->get_posicion(), sf::Vector2f(2209, 969));
}

TEST_F(JugadoresVentana, Al_pozo_solo_cabe_un_prisionero) {
  pon_puerta(20, id_vista::pozo, {1120, 90});
  jugador& e = el(id_jugador::einstein);
  jugador& m = el(id_jugador::melonia);
  // Setting the view is enough to occupy the shaft; her position is left alone. Moving her view
  // back to her cell further down frees it, and the same door then lets einstein through.
  m.vista = id_vista::pozo;
  e.sprite->muevo({500.f, 1160.f});
  e.cruzo_puerta(id_puerta(20));  // refused with message 263
  EXPECT_EQ(e.vista, id_vista::exterior);
  EXPECT_EQ(vistas::actual, id_vista::exterior);
  EXPECT_EQ(e.sprite->get_posicion(), sf::Vector2f(606, 1172));
  EXPECT_FALSE(e.sprite->moviendo_a_xy) << "the refusal stops the walk";

  m.vista = id_vista::celda_melonia;
  e.cruzo_puerta(id_puerta(20));
  EXPECT_EQ(e.vista, id_vista::pozo);
  EXPECT_TRUE(e.esta_en_pozo_zona_10());
  EXPECT_EQ(e.sprite->sprite.getTexture(), &texturas::einstein.trepar) << "in the shaft, climbing";
}

TEST_F(JugadoresVentana, El_segundo_que_entra_por_la_misma_puerta_se_aparta) {
  pon_puerta(32, id_vista::hueco_escalera, {2209, 969});
  jugador& m = el(id_jugador::melonia);
  m.cruzo_puerta(id_puerta(32));
  // Melonia already stands on the access point, so the newcomer is the one who moves: 2209 - 22 =
  // 2187.
  el(id_jugador::einstein).cruzo_puerta(id_puerta(32));
  EXPECT_EQ(m.sprite->get_posicion(), sf::Vector2f(2209, 969));
  EXPECT_EQ(el(id_jugador::einstein).sprite->get_posicion(), sf::Vector2f(2187, 969))
      << "22 pixels towards the middle of the stairwell";

  // Walking aside ends at the same point.
  jugador& p = el(id_jugador::pistacho);
  p.vista = id_vista::hueco_escalera;
  p.sprite->set_posicion(2209.f, 969.f);
  // Pistacho has been put on melonia's spot by hand. One step of 22 to the left would land on
  // einstein at 2187, so she goes two: 2209 - 44 = 2165.
  m.dejo_sitio_al_entrar(true);
  EXPECT_EQ(m.sprite->get_posicion(), sf::Vector2f(2165, 969)) << "past einstein: the wall is too near on the right";
}

// --- Switching characters ---------------------------------------------------------------------------------------

TEST_F(JugadoresVentana, Cambiar_al_que_ya_se_controla_no_hace_nada) {
  jugador& e = el(id_jugador::einstein);
  e.sprite->muevo({500.f, 1160.f});
  jugadores::cambio_jugador(id_jugador::einstein);
  EXPECT_EQ(jugadores::activo, id_jugador::einstein);
  EXPECT_TRUE(e.sprite->moviendo_a_xy) << "not even stopped";
}

TEST_F(JugadoresVentana, Al_cambiar_se_para_el_viejo_y_la_camara_va_al_nuevo) {
  jugador& e = el(id_jugador::einstein);
  e.sprite->muevo({500.f, 1160.f});
  // One pass lets the walk begin and turns the character to the left. The standing picture
  // expected after the switch depends on that direction.
  e.run();
  CLIC_IZDO = true;
  // The click and the floating label are left pending on purpose: both belong to the old character
  // and view, and the switch has to drop them.
  mensajes::muestro_mensaje_flotante(id_mensaje::hablar);
  jugadores::cambio_jugador(id_jugador::melonia);
  EXPECT_EQ(jugadores::activo, id_jugador::melonia);
  EXPECT_EQ(vistas::actual, id_vista::celda_melonia);
  EXPECT_EQ(VISTA_JUEGO.getCenter(), sf::Vector2f(1440, 900));
  EXPECT_FALSE(e.sprite->moviendo_a_xy);
  EXPECT_TRUE(e.sprite->get_esta_parado());
  EXPECT_EQ(e.sprite->direccion, int(direccion_sprite::parado));
  EXPECT_EQ(e.sprite->sprite.getTexture(), &texturas::einstein.vista_izda) << "standing the way it walked";
  EXPECT_FALSE(CLIC_IZDO);
  EXPECT_EQ(mensajes::id_mensaje_flotante, id_mensaje::ninguno);
}

TEST_F(JugadoresVentana, No_se_cambia_a_quien_esta_a_oscuras_sin_linterna) {
  el(id_jugador::pistacho).vista = id_vista::zona_oscura_1;
  // The refusal is the same with the lantern's shader flag on or off, so that flag does not count
  // as carrying a lantern. A refused switch must also leave it as it was.
  for (const bool linterna : {false, true}) {
    ACTIVO_SHADER_LINTERNA = linterna;
    jugadores::cambio_jugador(id_jugador::pistacho);  // refused with message 32
    EXPECT_EQ(jugadores::activo, id_jugador::einstein);
    EXPECT_EQ(vistas::actual, id_vista::exterior);
    EXPECT_EQ(ACTIVO_SHADER_LINTERNA, linterna);
  }
}

// --- Guards, the cat, and their labels ----------------------------------------------------------------------------

TEST_F(JugadoresVentana, Un_clic_en_un_vigilante_lo_toma_el_y_en_un_prisionero_sigue_para_andar) {
  struct caso {
    const char* nombre;
    sf::Vector2f prisionero;  // where melonia stands in view 20
    bool tomado;
  };
  const caso casos[] = {
      {"sobre_el_jefe", {1700, 945}, true},
      {"sobre_melonia", {1700, 945}, false},
      {"melonia_delante_del_jefe", {1816, 945}, false},
  };
  vistas::cambio_vista(id_vista::despacho_jefe);
  VISTA_JUEGO.setCenter(1760.f, 900.f);
  for (const caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    jugador& m = el(id_jugador::melonia);
    m.vista = id_vista::despacho_jefe;
    m.sprite->set_posicion(c.prisionero);
    // The point 20 pixels above melonia's position falls on her body. In the third case that gives
    // (1816, 925), exactly where the first case clicks the guard, so the only difference is that
    // she stands in front, and the click is left for walking.
    raton_en_mundo(c.tomado ? sf::Vector2f(1816, 925) : c.prisionero - sf::Vector2f(0, 20));
    ASSERT_TRUE(el(c.tomado ? id_jugador::vigilante_pc : id_jugador::melonia).sprite->raton_encima());
    CLIC_IZDO = SUELTO_BOTON_IZDO = true;
    jugadores::check_clic();
    EXPECT_EQ(CLIC_IZDO, !c.tomado);
    EXPECT_EQ(SUELTO_BOTON_IZDO, !c.tomado);
  }
}

TEST_F(JugadoresVentana, Sobre_un_vigilante_se_ofrece_hablar_y_sobre_el_gato_mirar) {
  struct caso {
    const char* nombre;
    id_vista vista;
    sf::Vector2f camara, raton;
    bool arrastrando;
    id_mensaje etiqueta;
  };
  const caso casos[] = {
      {"vigilante", id_vista::despacho_jefe, {1760, 900}, {1816, 925}, false, id_mensaje::hablar},
      {"gato", id_vista::celda_pistacho, {1760, 700}, {1625, 768}, false, id_mensaje::mirar},
      {"prisionero", id_vista::celda_pistacho, {1760, 700}, {1740, 720}, false, id_mensaje::ninguno},
      {"arrastrando", id_vista::despacho_jefe, {1760, 900}, {1816, 925}, true, id_mensaje::ninguno},
      {"nadie", id_vista::despacho_jefe, {1760, 900}, {1650, 850}, false, id_mensaje::ninguno},
  };
  for (const caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    vistas::cambio_vista(c.vista);
    VISTA_JUEGO.setCenter(c.camara);
    raton_en_mundo(c.raton);
    ARRASTRANDO_SPRITE = c.arrastrando;
    // Labels are set by running the scene, not by a call of their own. The dragging case uses the
    // guard's own camera and mouse point, so the drag flag alone explains the missing label.
    ESCENA.run();
    EXPECT_EQ(mensajes::id_mensaje_flotante, c.etiqueta);
  }
}

// --- Shortcuts, gathering and the win -----------------------------------------------------------------------------

TEST_F(JugadoresVentana, Los_atajos_llevan_al_que_se_controla_a_su_sitio) {
  struct caso {
    const char* nombre;
    void (jugador::*atajo)();
    id_vista vista;
    sf::Vector2f punto;
    bool limpia_clics;
  };
  const caso casos[] = {
      {"salida", &jugador::tele_transporte_salida, id_vista::hueco_escalera, {2209, 969}, false},
      {"wc", &jugador::tele_transporte_wc, id_vista::wc, {1369, 1143}, true},
      {"intercambio", &jugador::tele_transporte_intercambio, id_vista::sala_observacion, {1322, 547}, true},
      {"tunel", &jugador::tele_transporte_tunel, id_vista::tunel, {36, 736}, false},
  };
  jugador& m = controla(id_jugador::melonia, id_vista::exterior, {300, 1160});
  // Over the bottom bar: the world running under a wipe leaves the pending click alone.
  raton_en_interfaz({160.f, 190.f});
  for (const caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    // Set again for each shortcut, because those that check freedom clear it on arriving in a view
    // that is not free. The exit shortcut leaves it untouched.
    m.liberado = true;
    m.sprite->muevo({200.f, 1160.f});
    CLIC_IZDO = true;
    (m.*c.atajo)();
    EXPECT_EQ(m.vista, c.vista);
    EXPECT_EQ(vistas::actual, c.vista);
    EXPECT_EQ(m.sprite->get_posicion(), c.punto);
    EXPECT_FALSE(m.sprite->moviendo_a_xy);
    EXPECT_EQ(m.sprite->pose, 0);
    EXPECT_EQ(CLIC_IZDO, !c.limpia_clics);
    EXPECT_EQ(m.liberado, c.vista == id_vista::hueco_escalera) << "all but the exit shortcut check freedom";
  }
}

TEST_F(JugadoresVentana, Reunidos_en_la_salida_se_gana_y_vuelve_einstein) {
  controla(id_jugador::pistacho, id_vista::celda_pistacho, {1740, 742});
  el(id_jugador::einstein).vista = id_vista::hueco_escalera;
  LOGROS_SIN_GUARDAR = true;
  // Pistacho is in control in his cell and einstein is already in the stairwell, so gathering has
  // to bring them together from different views. The checks below make sense only if it succeeded.
  ASSERT_TRUE(jugadores::reuno_en_salida());
  EXPECT_EQ(vistas::actual, id_vista::exterior);
  const sf::Vector2f puestos[] = {{323, 1141}, {355, 1141}, {387, 1141}};
  for (int k = 0; k < 3; ++k) {
    const jugador& j = el(id_jugador(k + 1));
    EXPECT_EQ(j.vista, id_vista::exterior);
    EXPECT_EQ(j.sprite->get_posicion(), puestos[k]);
    // Character 1 is not yet marked as freed and the game is not finished: gathering only places
    // the three, 32 pixels apart. The win itself is played by check_libres() further down.
    EXPECT_EQ(j.liberado, k > 0);
    EXPECT_EQ(j.capa, 1141);
  }
  EXPECT_FALSE(PARTIDA_TERMINADA);
  // The end-of-game menu comes last (its caption, the clock and two items over the black);
  // the player presses its new game.
  int nuevas = 0;
  const acciones_menu antes = menu_opciones::ACCIONES;
  // The action counts in a local variable by reference, so the original actions must be put back
  // before the test ends.
  menu_opciones::ACCIONES.nueva = [&nuevas] { ++nuevas; };
  eventos::FUENTE_PRUEBA = [mensajes = eventos::FUENTE_PRUEBA](sf::Event& e) {
    // The menu counts as up only when its layer holds exactly 4 elements. Until then readings go
    // to the earlier source, which keeps dismissing the messages of the ending.
    if (ESCENA.capas.count(CAPA_AVISO) != 4) return mensajes(e);
    raton::POSICION_PRUEBA = pixel_interfaz({160.f, 110.f});
    e = sf::Event{};
    e.type = sf::Event::MouseButtonPressed;
    e.mouseButton.button = sf::Mouse::Left;
    return true;
  };
  // The boarding call and the ending on a clock that moves on 50 ms at every reading.
  const auto reloj_final = animacion::embarque::RELOJ_FINAL;
  const auto reloj_inicio = animacion::RELOJ_INICIO;
  // The assignment copies the function, so each clock has its own counter from zero and reading
  // one does not advance the other. Twenty readings make a second, so the sequences end after a
  // fixed number of passes, whatever the machine's speed.
  animacion::embarque::RELOJ_FINAL = animacion::RELOJ_INICIO = [t = sf::Time::Zero]() mutable {
    return t += sf::milliseconds(50);
  };
  jugadores::check_libres();
  animacion::embarque::RELOJ_FINAL = reloj_final;
  animacion::RELOJ_INICIO = reloj_inicio;
  menu_opciones::ACCIONES = antes;
  EXPECT_EQ(nuevas, 1) << "the end-of-game menu offered a new game";
  EXPECT_TRUE(PARTIDA_TERMINADA);
  // It was raised before gathering, so finding it down shows that the win cleared it. Likewise
  // pistacho was in control before, and the active character is now einstein.
  EXPECT_FALSE(LOGROS_SIN_GUARDAR);
  EXPECT_EQ(jugadores::activo, id_jugador::einstein);
  EXPECT_TRUE(WINDOW.isOpen());
}

}  // namespace
