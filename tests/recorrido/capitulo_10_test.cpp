// The route, chapter 10: out through the well. In the tunnel melonia opens the grating to the
// well with the screwdriver, climbs the shaft past the bats, comes through the valve room, down
// the stairwell and out of the front door: free. pistacho follows her the same way. Last,
// einstein leaves the observation room, goes down to the front door and out, and the three
// are taken away: the boarding, the ending, its two messages and the end-of-game menu's quit.
// The game ends, so this chapter leaves no save.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "recorrido_comun.hpp"

namespace {

using Recorrido = capitulo;

const sf::Vector2f PISTACHO_TRAS_CAVAR{495.f, 736.f};
const sf::Vector2f MELONIA_EN_EL_TUNEL{36.f, 736.f};
const sf::Vector2f EINSTEIN_EN_LA_SALA{1560.f, 545.f};  // through door 10: door 45's access

// The tunnel's wall grating to the well, and where one stands to unscrew it.
const sf::Vector2f REJILLA_16{951.f + 4.f, 696.f + 18.f};
const sf::Vector2f ANTE_LA_REJILLA_16{933.f, 736.f};
const sf::Vector2f FONDO_DEL_POZO{1096.f, 974.f};  // through door 16: door 19's access

const sf::Vector2f PUERTA_24{972.f + 12.f, 1064.f + 30.f};
const sf::Vector2f PLANTA_8{2209.f, 86.f};  // through door 24: door 40's access
const sf::Vector2f PUERTA_32{2209.f + 12.f, 887.f + 30.f};
const sf::Vector2f PUERTA_45{1560.f + 12.f, 463.f + 30.f};
const sf::Vector2f SALA_DE_VISITAS{39.f, 545.f};  // through door 45: door 10's access
const sf::Vector2f JUNTO_A_LA_PUERTA_11{560.f, 545.f};
const sf::Vector2f PUERTA_11{600.f + 12.f, 463.f + 30.f};
const sf::Vector2f PLANTA_1{1951.f, 867.f};  // through door 11: door 33's access

// Outside the front door: its access, and the places a later arrival is moved aside to,
// one character's room apart on either side.
const std::vector<sf::Vector2f> ANTE_LA_PUERTA_21 = {
    {323, 1141}, {297, 1141}, {349, 1141}, {271, 1141}, {375, 1141}};

TEST_F(Recorrido, Capitulo_10_por_el_pozo_a_la_calle_y_el_final) {
  sf::Image img = empieza(10, id_vista::tunel, PISTACHO_TRAS_CAVAR);
  ASSERT_NE(ventana, 0u);

  // Out of the front door from the stairwell's floor 0: outside, before the door or moved
  // aside from whoever stands there.
  const auto sale_por_la_puerta_32 = [&](const std::string& nombre) {
    sale_por(nombre, PUERTA_32);
    EXPECT_TRUE(llega_a_uno(nombre, id_vista::exterior, ANTE_LA_PUERTA_21))
        << nombre << ": outside, before the front door or moved aside from it";
    return juego->captura(ventana);
  };
  // From the tunnel, the grating open: into the well, up it, through the valve room, down the
  // stairwell and out.
  const auto sale_por_el_tunel = [&](const std::string& nombre) {
    anda_hasta(nombre + "_hacia_la_rejilla", {ANTE_LA_REJILLA_16.x - 20.f, ANTE_LA_REJILLA_16.y});
    cruza(nombre + "_al_pozo", REJILLA_16, id_vista::pozo, FONDO_DEL_POZO);
    sale_por_el_pozo(nombre + "_pozo");
    cruza(nombre + "_planta_8", PUERTA_24, id_vista::hueco_escalera, PLANTA_8);
    a_la_planta(nombre, 0);
    return sale_por_la_puerta_32(nombre + "_fuera");
  };

  // melonia: the screwdriver opens the grating to the well; it goes back into her bar.
  cambia_a(2, id_vista::tunel, MELONIA_EN_EL_TUNEL);
  anda_hasta("melonia_hacia_la_rejilla", {ANTE_LA_REJILLA_16.x - 20.f, ANTE_LA_REJILLA_16.y});
  arrastra_del_hueco(1, a_imagen(REJILLA_16));
  img = llega("rejilla_abierta", id_vista::tunel, ANTE_LA_REJILLA_16);
  EXPECT_EQ(mochila_distinta(img, {"matamoscas", "destornillador"}), "") << "melonia, the grating open";
  img = sale_por_el_tunel("melonia");
  EXPECT_EQ(mochila_distinta(img, {"matamoscas", "destornillador"}), "") << "melonia, outside";

  // pistacho the same way, the well free of her now.
  cambia_a(3, id_vista::tunel, PISTACHO_TRAS_CAVAR);
  img = sale_por_el_tunel("pistacho");
  EXPECT_EQ(mochila_distinta(img, {}), "") << "pistacho, outside";

  // einstein last: from the observation room down to the front door and out; the three
  // are out, and the game is won.
  cambia_a(1, id_vista::sala_observacion, EINSTEIN_EN_LA_SALA);
  cruza("einstein_sala_de_visitas", PUERTA_45, id_vista::sala_visitas, SALA_DE_VISITAS);
  anda_hasta("einstein_hacia_la_puerta_11", JUNTO_A_LA_PUERTA_11);
  cruza("einstein_planta_1", PUERTA_11, id_vista::hueco_escalera, PLANTA_1);
  a_la_planta("einstein", 0);
  sale_por("einstein_fuera", PUERTA_32);
  mira_el_final([](const sf::Image& i) { return busca_disfrazado(i).has_value(); });
}

}  // namespace
