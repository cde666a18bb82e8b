// Giving a dragged item to another character, on a real window with the generated pictures:
// prisoners meeting, the grate of the observation room, handing over where they stand, the lit
// torch, the guards and the cat, the boss's DVD and the thirsty guard's visit to the toilet.
#include <string>
#include <vector>

#include "tests/ventana/dar_comun.hpp"

namespace {

// --- The guards and the cat -------------------------------------------------------------------------------

struct caso_vigilante {
  // One item offered to one character, with the reply, the sound and the outcome expected.
  J quien;
  A objeto;
  M mensaje;  // ninguno: nothing said
  // Separate from the message because the two do not go together: the cat answers sardines with a
  // message and no error sound, and still takes nothing.
  bool error;
  // Stands both for the result of check_doy_articulo and for the item being in the receiver's
  // backpack.
  bool entregado;
};
// Two rows end in a delivery: the DVD to vigilante_pc and the water with laxative to
// vigilante_sediento. Water and laxative offered apart each get a reply of their own, so the
// mixture must be told from its parts.
const caso_vigilante CASOS_VIGILANTES[] = {
    {J::vigilante_pc, A::dvd, M::ninguno, false, true},
    {J::vigilante_pc, A::pala, M::eso_no_funciona, true, false},
    {J::vigilante_tv, A::mando_tv, M::mando_al_vigilante, true, false},
    {J::vigilante_tv, A::dvd, M::eso_no_funciona, true, false},
    {J::vigilante_taquilla, A::moneda_1, M::moneda_al_vigilante, true, false},
    {J::vigilante_taquilla, A::moneda_2, M::moneda_al_vigilante, true, false},
    {J::vigilante_taquilla, A::mando_tv, M::eso_no_funciona, true, false},
    {J::vigilante_sediento, A::agua, M::agua_sin_laxante, true, false},
    {J::vigilante_sediento, A::laxante, M::laxante_al_vigilante, true, false},
    {J::vigilante_sediento, A::agua_laxante, M::ninguno, false, true},
    {J::vigilante_sediento, A::dvd, M::eso_no_funciona, true, false},
    {J::gato, A::lata_sardinas, M::gato_lata_cerrada, false, false},
    {J::gato, A::lata_sardinas_abierta, M::gato_lata_abierta, false, false},
    {J::gato, A::moneda_1, M::eso_no_funciona, true, false},
};

TEST_F(DarVentana, Los_vigilantes_y_el_gato_toman_lo_suyo_y_a_lo_demas_contestan) {
  for (const caso_vigilante& c : CASOS_VIGILANTES) {
    SCOPED_TRACE("character " + std::to_string(int(c.quien)) + ", item " + std::to_string(int(c.objeto)));
    // A delivery hides the guard and changes stairs, doors or views, so each row starts from a new
    // world.
    rehace_mundo();
    jugador& g = quien(c.quien);
    controla(J::einstein, g.vista, g.sprite->get_posicion() + sf::Vector2f(24.f, 0.f));  // where he hands over
    arrastro(c.objeto, *g.sprite);

    // The check is called directly and not through suelto, because the release would put a refused
    // item back in the backpack and the last expectation needs it still out.
    EXPECT_EQ(activa().check_doy_articulo(), c.entregado);
    EXPECT_EQ(numeros(vistos), numeros(c.mensaje == M::ninguno ? std::vector<M>{} : std::vector{c.mensaje}));
    EXPECT_EQ(errores, c.error ? 1 : 0);
    // Looked up with find because a character may have no backpack at all; that counts as nothing
    // delivered, where at would throw.
    const auto suya = mochilas::map_mochilas.find(c.quien);
    EXPECT_EQ(suya != mochilas::map_mochilas.end() && suya->second->contiene(c.objeto), c.entregado);
    EXPECT_FALSE(activa().contiene(c.objeto)) << "only the release puts a refused item back";
  }
}

TEST_F(DarVentana, El_jefe_con_su_dvd_se_sienta_y_su_escalera_queda_libre) {
  jugador& jefe = quien(J::vigilante_pc);
  controla(J::einstein, jefe.vista, jefe.sprite->get_posicion() + sf::Vector2f(24.f, 0.f));
  articulo& dvd = arrastro(A::dvd, *jefe.sprite);
  // Goes through the whole release, so the walk, the handover and the change of picture are all
  // done when it returns.
  suelto();

  EXPECT_EQ(lleva(J::vigilante_pc), std::vector{A::dvd});
  EXPECT_TRUE(lleva(J::einstein).empty());
  EXPECT_FALSE(dvd.visible || dvd.arrastrado);
  EXPECT_TRUE(LOGROS_SIN_GUARDAR);
  EXPECT_TRUE(sono(audio::sound_logro));
  EXPECT_EQ(donde(jefe), en_texto(sf::Vector2f(1722, 945)));
  // The boss's own sprite is moved and hidden, and the separate picture boss_sentado takes its
  // place in the scene. Both halves are checked, as one without the other would show two bosses or
  // none.
  EXPECT_FALSE(jefe.sprite->visible) << "hidden";
  sprite_plus& sentado = *jugadores::boss_sentado;
  EXPECT_TRUE(ESCENA.contiene(&sentado) && sentado.visible);
  // The layer is the whole part of the y of its foot; the guard on the toilet follows the same
  // rule.
  EXPECT_EQ(sentado.capa, int(sentado.pie_y()));
  EXPECT_TRUE(escaleras::map_escaleras.at(id_escalera::despacho_jefe)->usable);
  EXPECT_FALSE(escaleras::map_escaleras.at(id_escalera::sala_tv)->usable) << "that one waits for the match";
}

// --- The thirsty guard on the toilet -------------------------------------------------------------------

TEST_F(DarVentana, El_sediento_con_el_agua_laxante_va_al_vater_dos_segundos_y_deja_la_puerta) {
  jugador& sediento = quien(J::vigilante_sediento);
  controla(J::einstein, sediento.vista, sediento.sprite->get_posicion() + sf::Vector2f(24.f, 0.f));
  articulo& agua = arrastro(A::agua_laxante, *sediento.sprite);
  ASSERT_TRUE(puertas::busca(id_puerta::izda_cod)->vigilada) << "door 10 starts guarded";
  // Put in the scene to count passes. The scene holds its address, so it has to be taken out at
  // the end of the case, before this local is destroyed.
  sonda_escena sonda(guion);
  ESCENA.inserta(&sonda, 0);
  // A quarter of a second is exact in binary, so eight passes add up to exactly 2 s and the
  // expected count, int(2 / 0.25) = 8, does not hang on rounding.
  const float paso = 0.25f;
  dar::PASO_PRUEBA = [paso] { return paso; };
  suelto();

  EXPECT_EQ(lleva(J::vigilante_sediento), std::vector{A::agua_laxante});
  EXPECT_FALSE(agua.visible || agua.arrastrado);
  EXPECT_TRUE(LOGROS_SIN_GUARDAR);
  EXPECT_TRUE(sono(audio::sound_logro));
  EXPECT_EQ(sediento.sprite->velocidad, 50.f);
  EXPECT_EQ(donde(sediento), en_texto(sf::Vector2f(158, 530))) << "beside the toilet door";
  EXPECT_FALSE(sediento.sprite->visible) << "hidden";
  sprite_plus& en_el_vater = *jugadores::soldado_water;
  EXPECT_TRUE(ESCENA.contiene(&en_el_vater) && en_el_vater.visible);
  EXPECT_EQ(en_el_vater.capa, int(en_el_vater.pie_y()));
  // Passes under the curtain are left out by the probe, so the wipes into and out of the toilet do
  // not add to the 8.
  EXPECT_EQ(sonda.en_el_vater, int(2.f / paso)) << "two seconds of passes on the toilet, the world running";
  EXPECT_EQ(int(vistas::actual), int(id_vista::sala_visitas)) << "back to the visiting room";
  EXPECT_FALSE(puertas::busca(id_puerta::izda_cod)->vigilada) << "door 10 is no longer guarded";
  EXPECT_EQ(DELTA_TIME, 0.f) << "the scene's time does not count as one long frame";
  ESCENA.elimina(&sonda);
}

TEST_F(DarVentana, Cerrar_la_ventana_en_el_vater_acaba_la_escena) {
  jugador& sediento = pon(J::vigilante_sediento, id_vista::sala_visitas, {158.f, 530.f});  // at the door already
  controla(J::einstein, id_vista::sala_visitas, {76.f, 552.f});
  sonda_escena sonda(guion);
  // The window is asked to close on the third pass counted there, once the scene is well under
  // way.
  sonda.cierra_en = 3;
  ESCENA.inserta(&sonda, 0);
  // With steps of 0 the two seconds never go by. If the close were ignored, the probe would end
  // the scene at pass 1000 and the count of 3 would fail.
  dar::PASO_PRUEBA = [] { return 0.f; };  // no time passes: only the close can end it

  // Called straight on the backpack, with no drag or release before it, so the case has nothing
  // but the scene itself to go through.
  de(J::einstein).doy_agua_laxante_a_soldado_water();

  EXPECT_EQ(sonda.en_el_vater, 3) << "the close is read on the next pass";
  // The delivery leaves progress unsaved, which turns the close into a pending request; that is
  // why the window is still open on the next line.
  EXPECT_TRUE(SALIDA_SOLICITADA) << "with progress unsaved the close waits for the question";
  EXPECT_TRUE(WINDOW.isOpen());
  EXPECT_EQ(int(vistas::actual), int(id_vista::sala_visitas));
  EXPECT_EQ(lleva(J::vigilante_sediento), std::vector{A::agua_laxante});
  EXPECT_FALSE(sediento.sprite->visible) << "hidden";
  EXPECT_FALSE(puertas::busca(id_puerta::izda_cod)->vigilada) << "the door is left as after the whole scene";
  ESCENA.elimina(&sonda);
}

// --- Between prisoners ------------------------------------------------------------------------------------

TEST_F(DarVentana, A_una_mochila_llena_se_le_dice_21_antes_de_andar_y_lo_dado_vuelve) {
  jugador& pistacho = pon(J::pistacho, id_vista::cocina, EN_LA_COCINA_B);
  // Four items fill a backpack. Each meto is asserted, because with one missing there would be
  // room and the case would test an ordinary handover.
  const std::vector llena{A::pala, A::veneno, A::iman, A::abrelatas};
  for (A id : llena) ASSERT_TRUE(de(J::pistacho).meto(id));
  jugador& melonia = controla(J::melonia, id_vista::cocina, EN_LA_COCINA_A);
  arrastro(A::lupa, *pistacho.sprite);
  suelto();

  EXPECT_EQ(numeros(vistos), numeros({M::mochila_llena}));
  EXPECT_EQ(errores, 1);
  // Unchanged positions show that the room in the backpack is looked at before anyone sets off.
  EXPECT_EQ(donde(melonia), en_texto(EN_LA_COCINA_A)) << "nobody walked";
  EXPECT_EQ(donde(pistacho), en_texto(EN_LA_COCINA_B));
  EXPECT_EQ(lleva(J::pistacho), llena);
  EXPECT_EQ(lleva(J::melonia), std::vector{A::lupa}) << "back into her own backpack";
}

// The same row serves the giver and the receiver, so both directions across the grate can be
// tried.
struct caso_reja {
  const char* nombre;
  J da;
  float x_da;
  J recibe;
  float x_recibe;
  // Expected alike of the label, of the result and of the receiver's backpack, so that what is
  // offered and what is done cannot drift apart.
  bool se_dan;
};
// The grate is at x 1438, so 1360, 1400 and 1420 are on the left and 1470 and 1510 on the right.
// It works with einstein on the right and the other on the left, whoever gives; two others across
// it, or einstein on the same side as the other, get nothing.
const caso_reja CASOS_REJA[] = {
    {"melonia and pistacho either side", J::melonia, 1400, J::pistacho, 1470, false},
    {"einstein right, melonia left", J::einstein, 1470, J::melonia, 1400, true},
    {"melonia left, einstein right", J::melonia, 1400, J::einstein, 1470, true},
    {"einstein right, pistacho left", J::einstein, 1470, J::pistacho, 1420, true},
    {"einstein left, melonia left", J::einstein, 1400, J::melonia, 1360, false},
    {"einstein right, pistacho right", J::einstein, 1470, J::pistacho, 1510, false},
};

TEST_F(DarVentana, Por_la_reja_solo_einstein_a_la_derecha_con_otro_a_la_izquierda_y_sin_avisar_si_no) {
  for (const caso_reja& c : CASOS_REJA) {
    SCOPED_TRACE(c.nombre);
    rehace_mundo();
    const id_vista v = id_vista::sala_observacion;
    jugador& recibe = pon(c.recibe, v, {c.x_recibe, 546.f});
    jugador& da = controla(c.da, v, {c.x_da, 546.f});
    articulo& a = arrastro(A::lupa, *recibe.sprite);

    EXPECT_EQ(activa().muestro_mensaje_dar(), c.se_dan) << "the give label agrees with the rule";
    // Asking for the label may leave it floating, so it is taken down before the handover is
    // tried.
    mensajes::elimino_mensaje_flotante();
    EXPECT_EQ(activa().check_doy_articulo(), c.se_dan);
    EXPECT_TRUE(vistos.empty()) << "nothing says why not";
    EXPECT_EQ(errores, 0);
    EXPECT_EQ(de(c.recibe).contiene(A::lupa), c.se_dan);
    if (!c.se_dan) {
      EXPECT_EQ(donde(da), en_texto(sf::Vector2f(c.x_da, 546))) << "nobody walked";
      EXPECT_EQ(donde(recibe), en_texto(sf::Vector2f(c.x_recibe, 546)));
      // A refusal has been checked in full here; the rest concerns places and poses after a
      // handover.
      continue;
    }
    EXPECT_FALSE(a.visible);
    for (const jugador* j : {&da, &recibe}) {
      // The side is taken from the starting x in the table, since both have moved by now. From
      // 1400, less than 1438, one ends at 1412 in pose 2; from 1470 the other ends at 1458 in pose
      // 3.
      const bool izquierda = (j == &da ? c.x_da : c.x_recibe) < REJA_X;
      EXPECT_EQ(donde(*j), en_texto(izquierda ? REJA_IZQUIERDA : REJA_DERECHA)) << "character " << int(j->id);
      EXPECT_EQ(j->sprite->pose, izquierda ? POSE_DERECHA : POSE_IZQUIERDA) << "facing the grate";
    }
  }
}

TEST_F(DarVentana, Einstein_y_otro_fuera_de_la_reja_se_lo_dan_al_momento_sin_andar) {
  sonda_escena sonda(guion);
  // Here the probe serves for its total of passes: a walk or a gesture would have to run the
  // scene, and the count would leave 0.
  ESCENA.inserta(&sonda, 0);
  jugador& melonia = pon(J::melonia, id_vista::cocina, EN_LA_COCINA_B);
  jugador& einstein = controla(J::einstein, id_vista::cocina, EN_LA_COCINA_A);
  articulo& a = arrastro(A::lupa, *melonia.sprite);

  EXPECT_TRUE(activa().check_doy_articulo());
  EXPECT_EQ(lleva(J::melonia), std::vector{A::lupa});
  EXPECT_FALSE(a.visible || a.arrastrado) << "her backpack is closed";
  EXPECT_TRUE(sono(audio::sound_coger));
  EXPECT_TRUE(vistos.empty());
  EXPECT_EQ(donde(einstein), en_texto(EN_LA_COCINA_A));
  EXPECT_EQ(donde(melonia), en_texto(EN_LA_COCINA_B));
  EXPECT_EQ(sonda.pasadas, 0) << "the scene did not run: no walk, no gesture";
  EXPECT_EQ(int(jugadores::activo), int(J::einstein));
  ESCENA.elimina(&sonda);
}

// The coordinates are those of a handover that works, and arrastro checks that the pictures touch,
// so the difference of view is the sole reason left to refuse.
TEST_F(DarVentana, Al_momento_no_se_da_de_una_vista_a_otra) {
  // She stands where the item meets her, but her view is the storeroom's.
  jugador& melonia = pon(J::melonia, id_vista::trastero, EN_LA_COCINA_B);
  controla(J::einstein, id_vista::cocina, EN_LA_COCINA_A);
  arrastro(A::lupa, *melonia.sprite);

  EXPECT_FALSE(activa().muestro_mensaje_dar()) << "nothing to offer across views";
  EXPECT_FALSE(activa().check_doy_articulo());
  EXPECT_TRUE(vistos.empty());
  EXPECT_EQ(errores, 0);
  EXPECT_TRUE(lleva(J::melonia).empty());
}

struct caso_linterna {
  const char* nombre;
  id_vista vista;
  bool salida_pendiente;
  J activo_despues;
  bool linterna_despues;
};
// Control follows the torch when the room is dark and no exit is pending. In the third row it
// stays with einstein, who no longer has the torch, so the light goes out.
const caso_linterna CASOS_LINTERNA[] = {
    {"a dark room", id_vista::zona_oscura_1, false, J::melonia, true},
    {"a lit room", id_vista::cocina, false, J::einstein, false},
    {"a dark room with an exit pending", id_vista::zona_oscura_1, true, J::einstein, false},
};

TEST_F(DarVentana, La_linterna_encendida_en_un_cuarto_oscuro_pasa_el_control_a_quien_la_recibe) {
  for (const caso_linterna& c : CASOS_LINTERNA) {
    SCOPED_TRACE(c.nombre);
    rehace_mundo();
    const vista& v = vistas::map_vistas.at(c.vista);
    // Measured from the room's own corner, because the same floor spot is needed in rooms that lie
    // in different parts of the world.
    const sf::Vector2f suelo(v.min_x + 100.f, v.min_y + 150.f);
    jugador& melonia = pon(J::melonia, c.vista, suelo + sf::Vector2f(40.f, 0.f));
    controla(J::einstein, c.vista, suelo);
    ACTIVO_SHADER_LINTERNA = !v.luz;  // his torch lights the dark room
    arrastro(A::linterna_on, *melonia.sprite);
    // Both flags get the same value: a pending exit is a request to leave that waits because
    // progress is unsaved.
    LOGROS_SIN_GUARDAR = SALIDA_SOLICITADA = c.salida_pendiente;

    EXPECT_TRUE(activa().check_doy_articulo()) << "handed over where they stand, exit or not";
    EXPECT_TRUE(de(J::melonia).contiene(A::linterna_on));
    EXPECT_EQ(int(jugadores::activo), int(c.activo_despues));
    EXPECT_EQ(ACTIVO_SHADER_LINTERNA, c.linterna_despues);
  }
}

TEST_F(DarVentana, Solo_cuenta_el_primero_que_toca_por_orden_de_id) {
  struct caso {
    const char* nombre;
    bool primera_llena;
  };
  // With room, melonia takes the item. When she is full the search stops at her all the same, with
  // the full message, and pistacho's empty backpack is not tried.
  for (const caso c : {caso{"the first has room", false}, caso{"the first is full", true}}) {
    SCOPED_TRACE(c.nombre);
    rehace_mundo();
    // Pistacho stands exactly where melonia does: the item meets both.
    pon(J::pistacho, id_vista::cocina, EN_LA_COCINA_B);
    jugador& melonia = pon(J::melonia, id_vista::cocina, EN_LA_COCINA_B);
    if (c.primera_llena) {
      for (A id : {A::pala, A::veneno, A::iman, A::abrelatas}) ASSERT_TRUE(de(J::melonia).meto(id));
    }
    controla(J::einstein, id_vista::cocina, EN_LA_COCINA_A);
    arrastro(A::lupa, *melonia.sprite);
    // Makes sure the item touches pistacho too; otherwise his empty backpack would say nothing
    // about the order.
    ASSERT_TRUE(el(A::lupa).sprite->choca(quien(J::pistacho).sprite));

    EXPECT_NE(activa().check_doy_articulo(), c.primera_llena);
    EXPECT_EQ(de(J::melonia).contiene(A::lupa), !c.primera_llena);
    EXPECT_TRUE(lleva(J::pistacho).empty()) << "the second one is never asked";
    EXPECT_EQ(numeros(vistos), numeros(c.primera_llena ? std::vector{M::mochila_llena} : std::vector<M>{}));
  }
}

// The kitchen's floor as a walkable mask, with unwalkable columns at these x.
void suelo_con_huecos(const std::vector<unsigned>& huecos) {
  // Static because an SFML sprite keeps a pointer to its texture and does not copy it:
  // SPRITE_CAMINO goes on using this one after the function returns.
  static sf::Texture mascara;
  sf::Image img;
  img.create(320, 200, sf::Color::White);
  // A column is cleared from top to bottom, so no straight walk along any row can get across it.
  for (unsigned x : huecos)
    for (unsigned y = 0; y < 200; ++y) img.setPixel(x, y, sf::Color::Transparent);
  ASSERT_TRUE(mascara.loadFromImage(img));
  // Walkability is read from the bitmask, so it has to be made again from each new image; the
  // texture object is the same one from row to row.
  Collision::bitmasks().create(mascara, img);
  // The true resets the visible rectangle to the whole new texture. With the sprite at the origin,
  // a column number in the image is also its x in the world.
  SPRITE_CAMINO.setTexture(mascara, true);
  SPRITE_CAMINO.setPosition(0.f, 0.f);
}

struct caso_encuentro {
  const char* nombre;
  sf::Vector2f melonia, pistacho;
  std::vector<unsigned> huecos;
  bool se_encuentran;
  sf::Vector2f sitio_melonia, sitio_pistacho;  // where they meet
};

TEST_F(DarVentana, Melonia_y_pistacho_se_encuentran_en_el_primer_par_de_sitios_que_alcanzan_en_linea_recta) {
  // 40 apart on one row: a half gap of 16, around the middle x 120, else around either.
  const sf::Vector2f a = EN_LA_COCINA_A, b = EN_LA_COCINA_B;
  // From 100 and 140 the middle is 120, so they meet at 104 and 136. A gap at 102 blocks her way
  // to 104 or to 124, which leaves 84 and 116, around her. A gap at 138 blocks his way to 136 or
  // to 116, which leaves 124 and 156, around him. With both gaps each pair has one walk blocked,
  // and nobody moves.
  const caso_encuentro casos[] = {
      {"around the middle", a, b, {}, true, {104, 150}, {136, 150}},
      {"she is the one to the right", b, a, {}, true, {136, 150}, {104, 150}},
      {"a gap on her side: around her", a, b, {102}, true, {84, 150}, {116, 150}},
      {"a gap on his side: around him", a, b, {138}, true, {124, 150}, {156, 150}},
      {"gaps on both sides: nowhere", a, b, {102, 138}, false, a, b},
  };
  for (const caso_encuentro& c : casos) {
    SCOPED_TRACE(c.nombre);
    rehace_mundo();
    suelo_con_huecos(c.huecos);
    jugador& pistacho = pon(J::pistacho, id_vista::cocina, c.pistacho);
    jugador& melonia = controla(J::melonia, id_vista::cocina, c.melonia);
    arrastro(A::lupa, *pistacho.sprite);
    suelto();

    EXPECT_EQ(donde(melonia), en_texto(c.sitio_melonia));
    EXPECT_EQ(donde(pistacho), en_texto(c.sitio_pistacho));
    EXPECT_EQ(lleva(J::pistacho), c.se_encuentran ? std::vector{A::lupa} : std::vector<A>{});
    EXPECT_EQ(lleva(J::melonia), c.se_encuentran ? std::vector<A>{} : std::vector{A::lupa}) << "or back to her";
    EXPECT_TRUE(vistos.empty());
    if (!c.se_encuentran) continue;
    // Who is on the left is decided by the starting places, and the meeting keeps that order, so
    // they never cross and the poses follow from it.
    const bool ella_a_la_izquierda = c.melonia.x < c.pistacho.x;
    EXPECT_EQ(melonia.sprite->pose, ella_a_la_izquierda ? POSE_DERECHA : POSE_IZQUIERDA) << "face to face";
    EXPECT_EQ(pistacho.sprite->pose, ella_a_la_izquierda ? POSE_IZQUIERDA : POSE_DERECHA);
  }
}

TEST_F(DarVentana, Un_paseo_interrumpido_deja_las_dos_mochilas_como_estaban) {
  struct caso {
    const char* nombre;
    J da, recibe;
    A objeto;
    sf::Vector2f llega_a;  // where the giver's walk ends, exit or not
  };
  // From x 60 and 140 they would meet around x 100, 16 either side.
  const sf::Vector2f ante_el_jefe = quien(J::vigilante_pc).sprite->get_posicion() + sf::Vector2f(24.f, 0.f);
  const caso casos[] = {
      {"melonia to pistacho", J::melonia, J::pistacho, A::lupa, {84.f, 150.f}},
      {"the DVD to the boss", J::einstein, J::vigilante_pc, A::dvd, ante_el_jefe},
  };
  for (const caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    rehace_mundo();
    jugador& recibe = quien(c.recibe);
    if (c.recibe == J::pistacho) pon(J::pistacho, id_vista::cocina, EN_LA_COCINA_B);
    // The giver starts short of the meeting place in both rows, 24 pixels for melonia and 30 for
    // einstein, so that there is a walk to interrupt.
    jugador& da = c.recibe == J::pistacho ? controla(c.da, id_vista::cocina, {60.f, 150.f})
                                          : controla(c.da, recibe.vista, ante_el_jefe + sf::Vector2f(30.f, 0.f));
    const sf::Vector2f recibe_en = recibe.sprite->get_posicion();
    arrastro(c.objeto, *recibe.sprite);
    LOGROS_SIN_GUARDAR = true;  // the close waits for the question
    // The events are queued before the release because suelto does not return until the walk is
    // over, and nothing could be sent during it from here.
    guion.pausa();
    guion.simple(sf::Event::Closed);
    suelto();

    EXPECT_TRUE(SALIDA_SOLICITADA);
    EXPECT_EQ(donde(da), en_texto(c.llega_a)) << "the walk itself went on to its end";
    // Pistacho is still at 140 and not at 116, so the receiver's walk does not begin once the exit
    // is pending, although the giver's has been completed.
    EXPECT_EQ(donde(recibe), en_texto(recibe_en));
    EXPECT_EQ(lleva(c.da), std::vector{c.objeto});
    EXPECT_TRUE(lleva(c.recibe).empty());
    EXPECT_TRUE(recibe.sprite->visible);
    EXPECT_TRUE(el(c.objeto).visible) << "seen again, back in the open backpack";
    // What follows a delivery to the boss must not have happened either: no seated picture, and
    // his stairs still closed.
    EXPECT_FALSE(ESCENA.contiene(jugadores::boss_sentado));
    EXPECT_FALSE(escaleras::map_escaleras.at(id_escalera::despacho_jefe)->usable);
  }
}

}  // namespace
