// Talking to the guards and the cat on a real window with the generated pictures: the walk to
// each guard's meeting point and his words, a guard who has left his post, the hungry and the
// eating cat, and the open can put on the plate with prisoners standing on it.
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
  void rehace() {
    rehace_mundo();
    pulsadores::creo();
    jugadores::restauro_wilson(false, false);
  }
  static pulsador& placa() { return *pulsadores::map_pulsadores.at(id_pulsador::rejas); }
  static gato_del_pulsador& gato() { return dynamic_cast<gato_del_pulsador&>(quien(J::gato)); }
};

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
    const sf::Vector2f encuentro = g.sprite->get_posicion() + sf::Vector2f(c.dx, 0.f);
    jugador& e = controla(J::einstein, g.vista, encuentro + sf::Vector2f(2.f * c.dx, 0.f));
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
    const sf::Vector2f lejos = g.sprite->get_posicion() + sf::Vector2f(3.f * c.dx, 0.f);
    jugador& e = controla(J::einstein, g.vista, lejos);
    g.set_es_visible(false);
    EXPECT_TRUE(c.clic()) << "the click is taken all the same";
    EXPECT_EQ(e.sprite->get_posicion(), lejos);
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
    jugadores::restauro_wilson(c.comiendo, false);
    jugador& e = controla(J::einstein, id_vista::celda_pistacho, {1840.f, 760.f});
    e.sprite->muevo({1700.f, 760.f});
    mensajes::muestro_mensaje_flotante(M::mirar);
    EXPECT_TRUE(jugadores::clic_gato_wilson());
    EXPECT_EQ(numeros(vistos), numeros(c.dice));
    EXPECT_EQ(mensajes::id_mensaje_flotante, M::ninguno) << "no label left over the cat";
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
  ASSERT_TRUE(p.esta_encima(pistacho.sprite) && p.esta_encima(melonia.sprite));
  jugador& e = controla(J::einstein, id_vista::celda_pistacho, {1840.f, 760.f});
  articulo& lata = arrastro(A::lata_sardinas_abierta, *p.sprite);
  suelto();

  const sf::FloatRect placa_en_mundo = p.sprite->sprite.getGlobalBounds();
  const sf::Vector2f suelta(placa_en_mundo.left + placa_en_mundo.width + 10.f,
                            placa_en_mundo.top + placa_en_mundo.height - 3.f);
  EXPECT_EQ(suelta, sf::Vector2f(1794, 751));
  struct caso {
    const char* nombre;
    const jugador& j;
    sf::Vector2f donde;
    int pose;
  };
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
  EXPECT_FALSE(lata.visible || lata.recogible || lata.en_mochila || activa().contiene(lata.id));
  EXPECT_TRUE(LOGROS_SIN_GUARDAR);
  p.check_pulsaciones();
  EXPECT_TRUE(p.pulsado) << "the eating cat holds the plate down with everybody off it";
}

TEST_F(VigilantesVentana, Si_se_cierra_la_ventana_al_llevar_la_lata_el_gato_sigue_en_su_rincon) {
  jugador& e = controla(J::einstein, id_vista::celda_pistacho, {1840.f, 760.f});
  articulo& lata = arrastro(A::lata_sardinas_abierta, *placa().sprite);
  guion.pausa();
  guion.simple(sf::Event::Closed);
  EXPECT_FALSE(jugadores::coloco_sardinas_para_wilson());
  gato_del_pulsador& g = gato();
  EXPECT_FALSE(g.comiendo() || g.yendo_a_comer);
  EXPECT_EQ(g.sprite->get_posicion(), sf::Vector2f(1613, 761));
  EXPECT_TRUE(lata.visible) << "the can shows again";
  EXPECT_NE(e.sprite->get_posicion(), sf::Vector2f(1794, 751));
}

}  // namespace
