// The route, chapter 6: einstein reads the number on the baby bottle through the magnifier,
// takes the cheese and the sardine can from the fridge, puts the bottle and the magnifier away
// in the dining-room cupboard, takes the laxative from the toilet's medicine cabinet, stirs it
// into the water, gives it to the thirsty guard, and opens the keypad door while the guard is
// on the toilet.
#include <gtest/gtest.h>

#include "recorrido_comun.hpp"

namespace {

using Recorrido = capitulo;

// Where the chapter before left him: on floor 6, come out of the dining room.
const sf::Vector2f LLEGADA_38{2209.f, 309.f};

// The stairwell's doors, by a point of their upper part (above his head when he stands there).
const sf::Vector2f PUERTA_35{1926.f + 12.f, 561.f + 15.f}, LLEGADA_35{1951.f, 643.f};
const sf::Vector2f PUERTA_38{2209.f + 12.f, 227.f + 15.f};
const sf::Vector2f PUERTA_33{1926.f + 12.f, 785.f + 15.f}, LLEGADA_33{1951.f, 867.f};

// The boss's office: the ladder up to the kitchen's hatch, and the door out.
const sf::Vector2f ESCALERA_11{1781.f, 880.f};
const sf::Vector2f PUERTA_42{1883.f + 12.f, 864.f + 15.f}, LLEGADA_42{1883.f, 948.f};
const sf::Vector2f LLEGADA_41{1781.f, 947.f};

// The kitchen: the hatch down, and what the open fridge holds (at half size, by their corners).
const sf::Vector2f LLEGADA_1{183.f, 162.f};
const sf::Vector2f TRAMPILLA_1{159.f + 6.f, 164.f + 6.f};
const sf::Vector2f BIBERON{231.f, 67.f}, QUESO{244.f, 115.f}, LATA{243.f, 99.f};

// The dining room.
const sf::Vector2f LLEGADA_22{352.f, 956.f}, PUERTA_22{332.f + 12.f, 864.f + 15.f};

// The visiting room: its doors, the water lying by the machine, the thirsty guard at his post.
const sf::Vector2f LLEGADA_11{600.f, 545.f}, PUERTA_11{600.f + 12.f, 463.f + 15.f};
const sf::Vector2f ESQUINA_12{139.f, 459.f}, PUERTA_12 = ESQUINA_12 + sf::Vector2f(19.f, 8.f), LLEGADA_12{160.f, 534.f};
constexpr int ANCHO_PUERTA_12 = 38;
const sf::Vector2f PUERTA_10{14.f + 12.f, 463.f + 20.f};
const sf::Vector2f AGUA{316.f, 517.f}, ANTE_LA_MAQUINA{374.f, 545.f};
const sf::Vector2f VIGILANTE_SEDIENTO{52.f, 525.f}, ENTREGA_AL_SEDIENTO{76.f, 552.f};
const sf::IntRect PUESTO_DEL_SEDIENTO(42, 505, 20, 40);  // his body at his post, clear of door 10 and of einstein

// The toilet: its door back, the medicine cabinet and the laxative inside it.
const sf::Vector2f LLEGADA_43{1369.f, 1143.f}, PUERTA_43{1345.f + 12.f, 1064.f + 15.f};
const sf::Vector2f ESQUINA_BOTIQUIN{1477.f, 1081.f}, BOTIQUIN = ESQUINA_BOTIQUIN + sf::Vector2f(11.f, 14.f);
const sf::Vector2f ANTE_EL_BOTIQUIN{1460.f, 1144.f}, LAXANTE{1488.f, 1121.f};
constexpr int ANCHO_BOTIQUIN = 22;

// The dining-room cupboard and where a character stands to use it.

// One frame of a pack picture made of frames side by side.
sf::Image cuadro_de(const std::string& nombre, int k, int ancho) {
  const sf::Image hoja = del_paquete(nombre);
  sf::Image cuadro;
  cuadro.create(unsigned(ancho), hoja.getSize().y);
  cuadro.copy(hoja, 0, 0, sf::IntRect(k * ancho, 0, ancho, int(hoja.getSize().y)));
  return cuadro;
}

TEST_F(Recorrido, Capitulo_06_el_biberon_el_laxante_el_vigilante_sediento_y_la_puerta_10) {
  // The share of a world rectangle's pixels that the screen shows as the room's own picture,
  // with nothing standing there.
  const auto como_el_fondo = [this](const sf::Image& img, const sf::IntRect& zona) {
    const sf::Image& mundo = mundo_empaquetado();
    int iguales = 0;
    for (int y = zona.top; y < zona.top + zona.height; ++y)
      for (int x = zona.left; x < zona.left + zona.width; ++x) {
        const sf::Vector2i p = a_imagen({float(x), float(y)});
        iguales += distancia(en(img, p.x, p.y), mundo.getPixel(unsigned(x), unsigned(y))) < 30;
      }
    return float(iguales) / float(zona.width * zona.height);
  };
  sf::Image img = empieza(6, id_vista::hueco_escalera, LLEGADA_38);
  ASSERT_NE(ventana, 0u);
  EXPECT_EQ(mochila_distinta(img, {"lupa"}), "") << "the start";

  // Down to the boss's office, up his ladder to the kitchen.
  a_la_planta("bajando_a_la_3", 3);
  cruza("despacho", PUERTA_35, id_vista::despacho_jefe, LLEGADA_42);
  clic_en_mundo(ESCALERA_11);
  llega("cocina", id_vista::cocina, LLEGADA_1);

  // The baby bottle from the open fridge, and the magnifier over it: the number on it, close up.
  img = coge("biberon", a_imagen(sobre_el_articulo("biberon", BIBERON)), "biberon", 1);
  donde = {205.f, 140.f};
  combina(0, 0);
  const sf::Image examen = del_paquete("biberon_examen");
  const auto de_cerca = [&](const sf::Image& i) { return muestra(i, examen, {0, 0}) > 0.6f; };
  img = espera("biberon_de_cerca", de_cerca);
  EXPECT_TRUE(de_cerca(img)) << "the magnifier over the baby bottle fills the window";
  clic_hasta("biberon_visto", {160, 100}, [&](const sf::Image& i) { return !de_cerca(i); });
  img = llega("biberon_leido", id_vista::cocina, donde);
  EXPECT_EQ(mochila_distinta(img, {"biberon", "lupa"}), "") << "the magnifier back in the bar after the bottle";

  coge("queso", a_imagen(sobre_el_articulo("queso", QUESO)), "queso", 2);
  img = coge("lata", a_imagen(sobre_el_articulo("lata_sardinas", LATA)), "lata_sardinas", 3);
  EXPECT_EQ(mochila_distinta(img, {"biberon", "lupa", "queso", "lata_sardinas"}), "");

  // Down through the hatch, out to the stairwell, up to the dining room.
  cruza("despacho_de_vuelta", TRAMPILLA_1, id_vista::despacho_jefe, LLEGADA_41);
  cruza("planta_3", PUERTA_42, id_vista::hueco_escalera, LLEGADA_35);
  a_la_planta("subiendo_a_la_6", 6);
  cruza("comedor", PUERTA_38, id_vista::comedor, LLEGADA_22);

  // The bottle and the magnifier put away.
  anda_hasta("hacia_el_armario", ANTE_EL_ARMARIO - sf::Vector2f(15.f, 0.f));
  img = guarda_en_el_armario("biberon_guardado", 0, "biberon", 5);
  EXPECT_EQ(mochila_distinta(img, {"lupa", "queso", "lata_sardinas"}), "");
  img = guarda_en_el_armario("lupa_guardada", 0, "lupa", 6);
  EXPECT_EQ(mochila_distinta(img, {"queso", "lata_sardinas"}), "");

  // Down to the visiting room.
  anda_hasta("hacia_la_puerta_22", LLEGADA_22 + sf::Vector2f(30.f, 0.f));
  cruza("planta_6", PUERTA_22, id_vista::hueco_escalera, LLEGADA_38);
  a_la_planta("bajando_a_la_1", 1);
  cruza("visitas", PUERTA_33, id_vista::sala_visitas, LLEGADA_11);

  // The toilet's door opens now that the pipes hold and the water runs; a second click crosses.
  anda_hasta("hacia_el_wc", {210.f, 542.f});
  clic_en_mundo(PUERTA_12);
  llega("ante_el_wc", id_vista::sala_visitas, LLEGADA_12);
  const sf::Image abierta = cuadro_de("pta_frente_wc", 1, ANCHO_PUERTA_12);
  const auto wc_abierto = [&](const sf::Image& i) { return parecido(i, abierta, a_imagen(ESQUINA_12), 20) > 0.8f; };
  img = espera("wc_abierto", wc_abierto);
  EXPECT_TRUE(wc_abierto(img)) << "door 12 should stand open";
  cruza("wc", PUERTA_12, id_vista::wc, LLEGADA_43);

  // The medicine cabinet opened, the laxative taken.
  clic_en_mundo(BOTIQUIN);
  llega("ante_el_botiquin", id_vista::wc, ANTE_EL_BOTIQUIN);
  const sf::Image botiquin = cuadro_de("botiquin", 1, ANCHO_BOTIQUIN);
  const auto botiquin_abierto = [&](const sf::Image& i) {
    return parecido(i, botiquin, a_imagen(ESQUINA_BOTIQUIN)) > 0.8f;
  };
  img = espera("botiquin_abierto", botiquin_abierto);
  EXPECT_TRUE(botiquin_abierto(img)) << "the medicine cabinet should stand open";
  coge("laxante", a_imagen(sobre_el_articulo("laxante", LAXANTE)), "laxante", 2);
  cruza("visitas_de_vuelta", PUERTA_43, id_vista::sala_visitas, LLEGADA_12);

  // The water by the machine, and the laxative stirred into it.
  anda_hasta("hacia_el_agua", ANTE_LA_MAQUINA);
  coge("agua", a_imagen(sobre_el_articulo("agua", AGUA)), "agua", 3);
  donde = ANTE_LA_MAQUINA;
  combina(2, 2);
  lee_el_mensaje("agua_con_laxante", "agua_laxante_inseparables_ilustrado");
  img = llega("agua_con_laxante_lista", vista, donde);
  EXPECT_EQ(mochila_distinta(img, {"queso", "lata_sardinas", "agua_laxante"}), "");

  // The water given to the thirsty guard: he runs to the toilet, where the scene follows him,
  // and back in the visiting room his post is empty.
  img = anda_hasta("hacia_el_vigilante", {130.f, 545.f});
  EXPECT_LT(como_el_fondo(img, PUESTO_DEL_SEDIENTO), 0.5f) << "the thirsty guard at his post, beside door 10";
  arrastra_del_hueco(2, a_imagen(VIGILANTE_SEDIENTO));
  img = espera("en_el_wc", [](const sf::Image& i) { return en_vista(i, id_vista::wc, LLEGADA_43); });
  EXPECT_TRUE(en_vista(img, id_vista::wc, LLEGADA_43)) << "the scene moves to the toilet with the guard";
  // The curtain opens on the visiting room again from the middle out: until it shows whole.
  espera("de_vuelta_en_visitas", [](const sf::Image& i) {
    return camara_vista(i, id_vista::sala_visitas, ENTREGA_AL_SEDIENTO, 0.9f).has_value();
  });
  img = llega("sin_vigilante", id_vista::sala_visitas, ENTREGA_AL_SEDIENTO);
  EXPECT_EQ(mochila_distinta(img, {"queso", "lata_sardinas"}), "") << "the water is the guard's";
  EXPECT_GT(como_el_fondo(img, PUESTO_DEL_SEDIENTO), 0.9f) << "the thirsty guard's post shows the bare room";

  // Door 10's keypad, 9470 clicked on it: both sides open and message 33 says so.
  img = abre_el_teclado(a_imagen(PUERTA_10));
  ASSERT_TRUE(hay_teclado(img)) << "door 10's keypad should be up";
  marca(9470);
  lee_el_mensaje("codigo_maestro", "codigo_maestro_ilustrado");
  donde = {39.f, 545.f};

  // Out to the stairwell's floor 1.
  anda_hasta("hacia_la_puerta_11", LLEGADA_11 - sf::Vector2f(40.f, 0.f));
  img = cruza("planta_1", PUERTA_11, id_vista::hueco_escalera, LLEGADA_33);
  EXPECT_EQ(mochila_distinta(img, {"queso", "lata_sardinas"}), "");
  termina(6, img);
}

}  // namespace
