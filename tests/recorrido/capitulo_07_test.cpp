// The route, chapter 7: in the storeroom einstein opens the sardine can with the opener and
// poisons the cheese, takes the magnet, fetches the swatter from the dining-room cupboard and
// goes through door 10 into the observation room, right of the grate.
#include <gtest/gtest.h>

#include "recorrido_comun.hpp"

namespace {

using Recorrido = capitulo;

// Where the chapter before left him: on floor 1, come out of the visiting room.
const sf::Vector2f LLEGADA_33{1951.f, 867.f};

// The stairwell's doors, by a point of their upper part (above his head when he stands there).
const sf::Vector2f PUERTA_37{1926.f + 12.f, 338.f + 15.f}, LLEGADA_37{1951.f, 420.f};
const sf::Vector2f PUERTA_38{2209.f + 12.f, 227.f + 15.f}, LLEGADA_38{2209.f, 309.f};
const sf::Vector2f PUERTA_33{1926.f + 12.f, 785.f + 15.f};

// The television room: the ladder up to the storeroom's hatch, and the door out.
const sf::Vector2f ESCALERA_13{1781.f, 470.f};
const sf::Vector2f LLEGADA_47{1883.f, 543.f}, PUERTA_47{1883.f + 12.f, 464.f + 15.f};
const sf::Vector2f LLEGADA_48{1781.f, 547.f};

// The storeroom: the hatch down, and the tools on its shelves (at half size, by their corners).
const sf::Vector2f LLEGADA_6{181.f, 364.f}, TRAMPILLA_6{158.f + 36.f, 365.f + 6.f};
const sf::Vector2f ABRELATAS{197.f, 292.f}, VENENO{91.f, 292.f}, IMAN{144.f, 308.f};

// The dining room, and the swatter on the cupboard's second shelf (its third place).
const sf::Vector2f LLEGADA_22{352.f, 956.f}, PUERTA_22{332.f + 12.f, 864.f + 15.f};
const sf::Vector2f MATAMOSCAS{869.f, 879.f};

// The visiting room, door 10 open since its code, and where it leads.
const sf::Vector2f LLEGADA_11{600.f, 545.f}, PUERTA_10{14.f + 12.f, 463.f + 20.f};
const sf::Vector2f LLEGADA_45{1560.f, 545.f};

TEST_F(Recorrido, Capitulo_07_las_herramientas_del_trastero_y_la_sala_de_observacion) {
  sf::Image img = empieza(7, id_vista::hueco_escalera, LLEGADA_33);
  ASSERT_NE(ventana, 0u);
  EXPECT_EQ(mochila_distinta(img, {"queso", "lata_sardinas"}), "") << "the start";

  // Up to the television room, up its ladder to the storeroom.
  a_la_planta("subiendo_a_la_5", 5);
  cruza("sala_tv", PUERTA_37, id_vista::sala_tv, LLEGADA_47);
  clic_en_mundo(ESCALERA_13);
  llega("trastero", id_vista::trastero, LLEGADA_6);

  // The opener on the can: it opens, close up, and is said so.
  coge("abrelatas", a_imagen(sobre_el_articulo("abrelatas", ABRELATAS)), "abrelatas", 2);
  img = coge("veneno", a_imagen(sobre_el_articulo("veneno", VENENO)), "veneno", 3);
  EXPECT_EQ(mochila_distinta(img, {"queso", "lata_sardinas", "abrelatas", "veneno"}), "");
  combina(2, 1);
  lee_el_mensaje("lata_abierta", "lata_sardinas_abierta_ilustrada");
  img = llega("lata_abierta_en_la_mochila", id_vista::trastero, {77.f, 341.f});
  EXPECT_EQ(mochila_distinta(img, {"queso", "veneno", "lata_sardinas_abierta"}), "") << "the open can";

  // The poison on the cheese, close up too.
  combina(1, 0);
  lee_el_mensaje("queso_envenenado", "queso_envenenado_ilustrado");
  img = llega("queso_envenenado_en_la_mochila", id_vista::trastero, donde);
  EXPECT_EQ(mochila_distinta(img, {"lata_sardinas_abierta", "queso_envenenado"}), "") << "the poisoned cheese";

  img = coge("iman", a_imagen(sobre_el_articulo("iman", IMAN)), "iman", 2);
  EXPECT_EQ(mochila_distinta(img, {"lata_sardinas_abierta", "queso_envenenado", "iman"}), "");

  // Down through the hatch, out to the stairwell, up to the dining room.
  donde = {164.f, 342.f};
  cruza("sala_tv_de_vuelta", TRAMPILLA_6, id_vista::sala_tv, LLEGADA_48);
  cruza("planta_5", PUERTA_47, id_vista::hueco_escalera, LLEGADA_37);
  a_la_planta("subiendo_a_la_6", 6);
  cruza("comedor", PUERTA_38, id_vista::comedor, LLEGADA_22);

  // The swatter out of the cupboard, left open the last time.
  anda_hasta("hacia_el_armario", ANTE_EL_ARMARIO - sf::Vector2f(15.f, 0.f));
  img = coge("matamoscas", a_imagen(sobre_el_articulo("matamoscas", MATAMOSCAS)), "matamoscas", 3);
  donde = ANTE_EL_ARMARIO;

  // Down to the visiting room and through door 10.
  anda_hasta("hacia_la_puerta_22", LLEGADA_22 + sf::Vector2f(30.f, 0.f));
  cruza("planta_6", PUERTA_22, id_vista::hueco_escalera, LLEGADA_38);
  a_la_planta("bajando_a_la_1", 1);
  cruza("visitas", PUERTA_33, id_vista::sala_visitas, LLEGADA_11);
  anda_hasta("hacia_la_puerta_10", {80.f, 545.f});
  img = cruza("observacion", PUERTA_10, id_vista::sala_observacion, LLEGADA_45);
  EXPECT_EQ(mochila_distinta(img, {"lata_sardinas_abierta", "queso_envenenado", "iman", "matamoscas"}), "");
  termina(7, img);
}

}  // namespace
