// Talking to the guards and the cat on a real window with the generated pictures: the walk to
// each guard's meeting point and his words, a guard who has left his post, the hungry and the
// eating cat, and the open can put on the plate with prisoners standing on it.
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "mundo/vigilantes.hpp"
#include "tests/ventana/dar_comun.hpp"

namespace {

class VigilantesVentana : public DarVentana {
 protected:
  void SetUp() override {
    DarVentana::SetUp();
    rehace();
  }
  // Builds world, plates and cat anew, in that order, so that a test looping over several cases
  // can start each one from the same state. The cat starts hungry and not eating.
  void rehace() {
    rehace_mundo();
    pulsadores::creo();
    jugadores::restauro_wilson(false, false);
  }
  static pulsador& placa() { return *pulsadores::map_pulsadores.at(id_pulsador::rejas); }
  // The cast to a reference throws if the character is not of that type, so a wrong one ends the
  // test instead of giving a null.
  static gato_del_pulsador& gato() { return dynamic_cast<gato_del_pulsador&>(quien(J::gato)); }

  // The character alone on black in its view, as the window shows it.
  static sf::Image dibujo_de(jugador& j) {
    // The camera follows the character, so two drawings can be compared pixel by pixel only if he
    // has not moved between them. It also leaves VISTA_JUEGO as diferencia needs it to turn pixels
    // back into world points.
    mira(j.vista, j.sprite->get_posicion());
    WINDOW.setView(VISTA_JUEGO);
    WINDOW.clear(sf::Color::Black);
    j.dibuja();
    return captura();
  }
  // The world rectangle covering every window pixel that differs between two drawings; empty
  // when none does.
  static sf::FloatRect diferencia(const sf::Image& a, const sf::Image& b) {
    // Both corners start beyond any pixel, one too high and one too low, so the first difference
    // sets them both; a mayor still at -1 means that there was none.
    sf::Vector2i menor(INT32_MAX, INT32_MAX), mayor(-1, -1);
    for (unsigned y = 0; y < a.getSize().y; ++y)
      for (unsigned x = 0; x < a.getSize().x; ++x)
        if (a.getPixel(x, y) != b.getPixel(x, y)) {
          menor = {std::min(menor.x, int(x)), std::min(menor.y, int(y))};
          mayor = {std::max(mayor.x, int(x)), std::max(mayor.y, int(y))};
        }
    if (mayor.x < 0) return {};
    const sf::Vector2f desde = WINDOW.mapPixelToCoords(menor, VISTA_JUEGO);
    // mayor is the last differing pixel itself, so one is added to reach its far edge. At scale
    // three, a change in window columns 30 to 32 runs from 30 to 33, exactly one world unit.
    const sf::Vector2f hasta = WINDOW.mapPixelToCoords(mayor + sf::Vector2i(1, 1), VISTA_JUEGO);
    return {desde, hasta - desde};
  }
};

// The world box of the opaque pixels of rectangle r of t drawn with its top-left corner at p.
sf::FloatRect opaco(const sf::Texture& t, const sf::IntRect& r, sf::Vector2f p) {
  const sf::Image img = t.copyToImage();
  // Needs at least one opaque pixel in r: with none the corners keep these starting values and the
  // size comes out negative.
  sf::Vector2i menor(r.width, r.height), mayor(-1, -1);
  for (int y = 0; y < r.height; ++y)
    for (int x = 0; x < r.width; ++x)
      if (img.getPixel(unsigned(r.left + x), unsigned(r.top + y)).a > 0) {
        menor = {std::min(menor.x, x), std::min(menor.y, y)};
        // One past the opaque pixel, so that a single one gives a box of 1 by 1 and not of 0 by 0.
        mayor = {std::max(mayor.x, x + 1), std::max(mayor.y, y + 1)};
      }
  return {p + sf::Vector2f(menor), sf::Vector2f(mayor - menor)};
}
bool casi_igual(const sf::FloatRect& a, const sf::FloatRect& b) {
  // Each of the four edges may be off by one world unit. Edges are compared rather than sizes, so
  // a box of the right size in the wrong place fails.
  const auto cerca = [](float x, float y) { return std::abs(x - y) <= 1.f; };
  return cerca(a.left, b.left) && cerca(a.top, b.top) && cerca(a.left + a.width, b.left + b.width) &&
         cerca(a.top + a.height, b.top + b.height);
}
sf::FloatRect une(const sf::FloatRect& a, const sf::FloatRect& b) {
  // The smallest box that holds both: the lesser left and top, and a size measured from there to
  // the greater right and bottom.
  const float izq = std::min(a.left, b.left), arr = std::min(a.top, b.top);
  return {izq, arr, std::max(a.left + a.width, b.left + b.width) - izq, std::max(a.top + a.height, b.top + b.height) - arr};
}

// Each gesture drawn over the guard at a time it shows, against the same guard at a time of
// rest: where the picture changes, from the gesture's own opaque pixels where they stand over
// background only, else within the figure.
TEST_F(VigilantesVentana, Cada_gesto_se_dibuja_sobre_su_vigilante_en_su_sitio) {
  // The position is that of the sprite's origin, so taking the origin away gives the top-left
  // corner of the figure, from which the offsets below are counted.
  const auto esquina = [](const vigilante& g) { return g.sprite->get_posicion() - g.sprite->sprite.getOrigin(); };
  // Makes the zone for the bubble's picture from row fila down. The whole picture, 42 high, starts
  // 28 above the figure's corner; from row 34 only 8 rows are left, and they start 6 below that
  // corner. The inner function keeps copies of esquina and fila, so it can be stored in the table
  // after this one returns.
  const auto bocadillo_jefe = [esquina](int fila) {
    return [esquina, fila](const vigilante& g) {
      const sf::IntRect r(0, fila, 68, 42 - fila);
      return opaco(texturas::pensamiento_solitario.frente, r, esquina(g) - sf::Vector2f(47.f, 28.f - float(fila)));
    };
  };
  struct caso {
    const char* nombre;
    J id;
    float reposo, gesto;
    std::function<sf::FloatRect(const vigilante&)> zona;
    bool exacta;  // else the change only lies within it
  };
  // The times are given per guard, one at which he rests and one at which the gesture shows. The
  // boss appears twice because at 0.6 only the bottom rows of his bubble are out, while at 1.5 the
  // whole of it is.
  const caso casos[] = {
      {"the boss's bubble, up and left", J::vigilante_pc, 0.2f, 1.5f, bocadillo_jefe(0), true},
      {"the boss's small circles, its bottom rows", J::vigilante_pc, 0.2f, 0.6f, bocadillo_jefe(34), true},
      {"the angry mouth and the bubble", J::vigilante_tv, 0.1f, 0.4f,
       [esquina](const vigilante& g) {
         // Two separate changes seen as one: the bubble, placed from the guard's position, and the
         // mouth, a 9 by 4 patch placed from his corner. The patch may hold pixels equal to those
         // beneath, which do not count as changed, so only an outer limit can be asked for.
         return une(opaco(texturas::bocadillo_soldado_tv.frente, gestos::bocadillo_tv(0),
                          g.sprite->get_posicion() + sf::Vector2f(-19.f, -80.f)),
                    sf::FloatRect(esquina(g) + sf::Vector2f(8.f, 14.f), {9.f, 4.f}));
       },
       false},
      {"the thirst, over the figure", J::vigilante_sediento, 0.5f, 1.9f,
       [esquina](const vigilante& g) { return sf::FloatRect(esquina(g), {25.f, 54.f}); }, false},
  };
  for (const caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    auto& g = dynamic_cast<vigilante&>(quien(c.id));
    // The gesture's time is set by hand and the guard is only drawn, not run, so nothing but this
    // value differs between the two pictures.
    g.tiempo_gesto = c.reposo;
    const sf::Image quieto = dibujo_de(g);
    g.tiempo_gesto = c.gesto;
    const sf::FloatRect cambio = diferencia(quieto, dibujo_de(g));
    // Stops the test when nothing changed, as an empty rectangle has no place to compare with the
    // zone.
    ASSERT_GT(cambio.width, 0.f) << "the gesture shows";
    const sf::FloatRect z = c.zona(g);
    // One unit wider on every side. Besides rounding, this is needed because contains leaves out
    // the right and bottom edges: a change ending exactly on the zone's edge would otherwise be
    // refused.
    const sf::FloatRect holgada(z.left - 1.f, z.top - 1.f, z.width + 2.f, z.height + 2.f);
    const bool bien = c.exacta ? casi_igual(cambio, z)
                               : holgada.contains(cambio.left, cambio.top) &&
                                     holgada.contains(cambio.left + cambio.width, cambio.top + cambio.height);
    EXPECT_TRUE(bien) << "changed " << ::testing::PrintToString(cambio) << ", expected "
                      << (c.exacta ? "" : "within ") << ::testing::PrintToString(z);
  }
  // One pixel away from his post, the same time draws nothing but the guard.
  auto& jefe = dynamic_cast<vigilante&>(quien(J::vigilante_pc));
  // The times are those of the boss's first case, where the bubble did show, so the one pixel is
  // the only reason for it to be missing here.
  jefe.sprite->suma_posicion(1.f, 0.f);
  jefe.tiempo_gesto = 0.2f;
  const sf::Image quieto = dibujo_de(jefe);
  jefe.tiempo_gesto = 1.5f;
  EXPECT_EQ(diferencia(quieto, dibujo_de(jefe)), sf::FloatRect()) << "moved one pixel: no bubble";
}

// The bench guard's blink changes only the 3 by 3 eye patch of his resting picture.
TEST_F(VigilantesVentana, El_del_banco_parpadea_solo_en_el_ojo) {
  jugador& banco = quien(J::vigilante_taquilla);
  banco.sprite->set_frame_inicial(0);
  // Frame 0, the eye open, is what both blinking frames are compared with.
  const sf::Image abierto = dibujo_de(banco);
  const sf::Vector2f esquina = banco.sprite->get_posicion() - banco.sprite->sprite.getOrigin();
  // The eye is 3 by 3 at (7, 15) from the figure's corner. With one unit of slack around it the
  // box is 5 by 5 at (6, 14), which also lets a change reach the eye's own right and bottom edges.
  const sf::FloatRect ojo(esquina.x + 7.f - 1.f, esquina.y + 15.f - 1.f, 3.f + 2.f, 3.f + 2.f);
  for (const unsigned cuadro : {2u, 3u}) {
    SCOPED_TRACE(cuadro);
    banco.sprite->set_frame_inicial(cuadro);
    const sf::FloatRect cambio = diferencia(abierto, dibujo_de(banco));
    ASSERT_GT(cambio.width, 0.f) << "the eye closes";
    EXPECT_TRUE(ojo.contains(cambio.left, cambio.top) && ojo.contains(cambio.left + cambio.width, cambio.top + cambio.height))
        << "changed " << ::testing::PrintToString(cambio) << " within " << ::testing::PrintToString(ojo);
  }
}

// One guard's talk. The sign of dx and the pose go together: at +24 the prisoner stands to the
// guard's right and must face left, at -24 he stands to the left and must face right.
struct caso_charla {
  J vigilante;
  bool (*clic)();
  float dx;  // the meeting point beside him
  int pose;  // the side the prisoner faces there
  M mensaje;
};
const caso_charla CASOS_CHARLA[] = {
    {J::vigilante_pc, jugadores::clic_jefe, 24.f, POSE_IZQUIERDA, M::dame_dvd},
    {J::vigilante_tv, jugadores::clic_soldado_tv, -24.f, POSE_DERECHA, M::tv_no_va},
    {J::vigilante_taquilla, jugadores::clic_soldado_taquilla, -24.f, POSE_DERECHA, M::vigilante_sin_moneda},
    {J::vigilante_sediento, jugadores::clic_soldado_water, 24.f, POSE_IZQUIERDA, M::vigilante_sediento},
};

TEST_F(VigilantesVentana, Cada_vigilante_espera_al_prisionero_a_su_lado_y_dice_lo_suyo) {
  for (const caso_charla& c : CASOS_CHARLA) {
    SCOPED_TRACE("guard " + std::to_string(int(c.vigilante)));
    rehace();
    const jugador& g = quien(c.vigilante);
    // Taken from where the guard stands in the rebuilt world, so the test holds no screen position
    // of its own.
    const sf::Vector2f encuentro = g.sprite->get_posicion() + sf::Vector2f(c.dx, 0.f);
    // He starts beyond the meeting point on the same side. With a guard at x 100 and dx 24 they
    // meet at 124 and he sets out from 172; with dx -24 it is 76 and 28.
    jugador& e = controla(J::einstein, g.vista, encuentro + sf::Vector2f(2.f * c.dx, 0.f));
    // The click returns only when the walk and the words are over, so the result can be looked at
    // straight away.
    EXPECT_TRUE(c.clic());
    EXPECT_EQ(e.sprite->get_posicion(), encuentro) << "at " << donde(e);
    EXPECT_EQ(e.sprite->pose, c.pose);
    EXPECT_EQ(numeros(vistos), numeros({c.mensaje}));
  }
}

TEST_F(VigilantesVentana, Un_vigilante_que_dejo_su_puesto_no_contesta_ni_hace_andar) {
  for (const caso_charla& c : CASOS_CHARLA) {
    SCOPED_TRACE("guard " + std::to_string(int(c.vigilante)));
    rehace();
    jugador& g = quien(c.vigilante);
    // Three times dx from the guard, the same starting place as in the talk that works, so only
    // the guard's absence makes the difference.
    const sf::Vector2f lejos = g.sprite->get_posicion() + sf::Vector2f(3.f * c.dx, 0.f);
    jugador& e = controla(J::einstein, g.vista, lejos);
    // Hiding him is how the test makes him leave his post; his position stays as it was.
    g.set_es_visible(false);
    EXPECT_TRUE(c.clic()) << "the click is taken all the same";
    EXPECT_EQ(e.sprite->get_posicion(), lejos);
    // Being still at the start is not enough: a walk begun and left pending would move him on a
    // later pass.
    EXPECT_FALSE(e.sprite->moviendo_a_xy);
    EXPECT_TRUE(vistos.empty());
  }
}

TEST_F(VigilantesVentana, El_gato_hambriento_lo_dice_y_para_al_prisionero_y_comiendo_calla) {
  struct caso {
    const char* nombre;
    bool comiendo;
    std::vector<M> dice;
  };
  const caso casos[] = {{"hambriento", false, {M::gato_hambriento}}, {"comiendo", true, {}}};
  for (const caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    rehace();
    // Comes after rehace, which always leaves the cat hungry; before it, the eating case would be
    // lost.
    jugadores::restauro_wilson(c.comiendo, false);
    jugador& e = controla(J::einstein, id_vista::celda_pistacho, {1840.f, 760.f});
    // A walk under way and a label on show give the click something to stop and something to
    // remove.
    e.sprite->muevo({1700.f, 760.f});
    mensajes::muestro_mensaje_flotante(M::mirar);
    EXPECT_TRUE(jugadores::clic_gato_wilson());
    EXPECT_EQ(numeros(vistos), numeros(c.dice));
    EXPECT_EQ(mensajes::id_mensaje_flotante, M::ninguno) << "no label left over the cat";
    // Only the hungry cat's case says anything about the walk; for the eating one it is left
    // unchecked.
    if (!c.comiendo) {
      EXPECT_FALSE(e.sprite->moviendo_a_xy) << "stopped where it stands";
    }
  }
}

TEST_F(VigilantesVentana, La_lata_en_la_placa_aparta_a_los_que_la_pisan_y_el_gato_va_a_comer) {
  pulsador& p = placa();
  // pistacho and melonia on the plate, einstein with the open can.
  jugador& pistacho = pon(J::pistacho, id_vista::celda_pistacho, {1760.f, 751.f});
  jugador& melonia = pon(J::melonia, id_vista::celda_pistacho, {1776.f, 751.f});
  // Without both of them on the plate at the start, finding them off it afterwards would prove
  // nothing.
  ASSERT_TRUE(p.esta_encima(pistacho.sprite) && p.esta_encima(melonia.sprite));
  jugador& e = controla(J::einstein, id_vista::celda_pistacho, {1840.f, 760.f});
  articulo& lata = arrastro(A::lata_sardinas_abierta, *p.sprite);
  suelto();

  const sf::FloatRect placa_en_mundo = p.sprite->sprite.getGlobalBounds();
  // Ten to the right of the plate's right edge and three above its bottom edge. The numbers
  // checked below put those edges at 1784 and 754.
  const sf::Vector2f suelta(placa_en_mundo.left + placa_en_mundo.width + 10.f,
                            placa_en_mundo.top + placa_en_mundo.height - 3.f);
  // Pins the derived point to the real world, so that a plate moved or redrawn is noticed here and
  // not in the cases that build on it.
  EXPECT_EQ(suelta, sf::Vector2f(1794, 751));
  struct caso {
    const char* nombre;
    const jugador& j;
    sf::Vector2f donde;
    int pose;
  };
  // The two pushed off stand in a row to the left, 24 and then 24 + 36 = 60 from the plate,
  // looking right towards it; einstein, on its other side, looks left. All three share the same
  // height.
  const caso casos[] = {
      {"pistacho, first off the plate", pistacho, {p.sprite->get_x() - 24.f, suelta.y}, POSE_DERECHA},
      {"melonia, 36 further left", melonia, {p.sprite->get_x() - 60.f, suelta.y}, POSE_DERECHA},
      {"einstein, where he puts the can down", e, suelta, POSE_IZQUIERDA},
  };
  for (const caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    EXPECT_EQ(c.j.sprite->get_posicion(), c.donde) << "at " << donde(c.j);
    EXPECT_EQ(c.j.sprite->pose, c.pose);
  }
  gato_del_pulsador& g = gato();
  EXPECT_TRUE(g.comiendo());
  EXPECT_EQ(g.sprite->get_posicion(), g.comedero);
  EXPECT_EQ(g.comedero, sf::Vector2f(1758, 737));
  // The can must be gone from everywhere at once: one true among the four would leave it on the
  // floor, in a bag or in the inventory.
  EXPECT_FALSE(lata.visible || lata.recogible || lata.en_mochila || activa().contiene(lata.id));
  EXPECT_TRUE(LOGROS_SIN_GUARDAR);
  // The plate is checked by hand because no pass of the game runs here.
  p.check_pulsaciones();
  EXPECT_TRUE(p.pulsado) << "the eating cat holds the plate down with everybody off it";
}

TEST_F(VigilantesVentana, Si_se_cierra_la_ventana_al_llevar_la_lata_el_gato_sigue_en_su_rincon) {
  jugador& e = controla(J::einstein, id_vista::celda_pistacho, {1840.f, 760.f});
  // Only dragged, not let go: the sequence is called directly below so that its answer can be
  // seen.
  articulo& lata = arrastro(A::lata_sardinas_abierta, *placa().sprite);
  // The empty slot ends the first poll, so the close arrives on a later pass, when the carrying
  // has already begun. Without it the sequence would be cut before its first step.
  guion.pausa();
  guion.simple(sf::Event::Closed);
  EXPECT_FALSE(jugadores::coloco_sardinas_para_wilson());
  gato_del_pulsador& g = gato();
  EXPECT_FALSE(g.comiendo() || g.yendo_a_comer);
  EXPECT_EQ(g.sprite->get_posicion(), sf::Vector2f(1613, 761));
  EXPECT_TRUE(lata.visible) << "the can shows again";
  // The place where the can is put down when nothing interrupts, so he was cut short of it.
  EXPECT_NE(e.sprite->get_posicion(), sf::Vector2f(1794, 751));
}

}  // namespace

namespace {

// The thirsty guard on the toilet offers to be spoken to only to a prisoner in there with him.
TEST_F(VigilantesVentana, El_del_vater_ofrece_hablar_solo_a_quien_esta_en_el_vater) {
  struct caso {
    const char* nombre;
    id_vista prisionero;
    bool arrastrando;
    M etiqueta;
  };
  const caso casos[] = {
      {"in the toilet", id_vista::wc, false, M::hablar},
      {"dragging an item", id_vista::wc, true, M::ninguno},
      {"the prisoner elsewhere", id_vista::sala_visitas, false, M::ninguno},
  };
  sprite_plus& vater = *jugadores::soldado_water;
  // Shown by hand, so that his picture is there to be pointed at in every case.
  vater.visible = true;
  for (const caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    // A label left by the case before would be taken for this one's.
    mensajes::elimino_mensaje_flotante();
    jugador& e = controla(J::einstein, id_vista::wc, {1369.f, 1143.f});
    // Set after controla, which puts the prisoner in the toilet and makes it the current view.
    // Only the prisoner's own view changes, so the guard stays on screen under the mouse even with
    // the prisoner elsewhere.
    e.vista = c.prisionero;
    // Has to come before the mouse is placed, because the world point is turned into a pixel with
    // the camera as it stands then.
    mira(id_vista::wc, vater.get_posicion());
    raton_en_mundo(punto_opaco(vater.sprite));
    ARRASTRANDO_SPRITE = c.arrastrando;
    // A single pass is enough to offer the label or not.
    vater.run();
    EXPECT_EQ(mensajes::id_mensaje_flotante, c.etiqueta);
  }
}

}  // namespace
