// The route, chapter 8: the three prisoners work together. Melonia knots her slippers' laces
// into a rope; pistacho steps onto his cell's plate and the gates open; melonia goes round to
// the observation room, where einstein hands her the open can, the magnet and the swatter
// through the grate; the can on the plate brings the cat, which holds it down for good; the
// magnet on the rope fishes the screwdriver up from under melonia's window.
// It ends on that window's action, not at a door: melonia in control in her cell at the
// window's stand (1376,940), the swatter and the screwdriver in her bar; einstein beside the
// grate's right side with the poisoned cheese; pistacho where the can's placing moved him.
#include <gtest/gtest.h>

#include <iterator>
#include <optional>
#include <string>

#include "recorrido_comun.hpp"

namespace {

using Recorrido = capitulo;

constexpr int EINSTEIN = 1, MELONIA = 2, PISTACHO = 3;

// Where each one stands as the chapter starts.
const sf::Vector2f LLEGADA_45{1560.f, 545.f};
const sf::Vector2f MELONIA_EN_SU_CELDA{1491.f, 940.f};
const sf::Vector2f PISTACHO_EN_SU_CELDA{1740.f, 742.f};

// Melonia's four slippers (the middle of each picture) and where she kneels to pull out its
// lace, in the order that keeps her clear of the next one.
struct zapatilla {
  const char* nombre;
  sf::Vector2f centro, junto;
};
const zapatilla ZAPATILLAS[] = {
    {"zapatilla_4", {1382.f, 943.f}, {1362.f, 952.f}},
    {"zapatilla_3", {1392.f, 937.f}, {1372.f, 946.f}},
    {"zapatilla_2", {1406.f, 933.f}, {1425.f, 944.f}},
    {"zapatilla_1", {1403.f, 944.f}, {1422.f, 953.f}},
};

// Pistacho's cell: the plate (34 by 8 at (1750,746)), a point of it he stands on, the gates
// either side (40 by 93) and the cat's corner.
const sf::Vector2f SOBRE_LA_PLACA{1767.f, 750.f};
const sf::FloatRect PORTON_29{1606.f, 659.f, 40.f, 93.f}, PORTON_30{1874.f, 659.f, 40.f, 93.f};
const sf::FloatRect GATO_EN_SU_RINCON{1613.f, 761.f, 24.f, 14.f};
// Let go there, the open can's picture lies over the plate's top rows.
const sf::Vector2f LATA_SOBRE_LA_PLACA{1754.f, 742.f};
// Where the can's placing leaves melonia, beside the plate (pistacho is moved off it, to its
// left, to (1726,751)).
const sf::Vector2f MELONIA_JUNTO_A_LA_PLACA{1794.f, 751.f};

// Melonia's way round: points of the doors clicked (her cell's floor hatch at its right end,
// clear of her; the gates above the heads of those before them) and where each leads.
const sf::Vector2f ESCOTILLA_31{1458.f, 949.f};
const sf::Vector2f A_PORTON_27{1574.f, 700.f}, A_PORTON_29{1626.f, 700.f}, A_PORTON_30{1894.f, 700.f},
    A_PORTON_46{1300.f, 500.f};
const sf::Vector2f LLEGADA_26{1442.f, 750.f};
const sf::Vector2f LLEGADA_29{1642.f, 746.f}, LLEGADA_27{1545.f, 746.f};
const sf::Vector2f LLEGADA_46{1322.f, 547.f}, LLEGADA_30{1874.f, 746.f};
const sf::Vector2f ESCALERA_12{1441.f, 700.f};
const sf::Vector2f LLEGADA_31{1441.f, 943.f};

// The observation room's grate: where each side stands to hand things through it.
const sf::Vector2f REJA_IZQUIERDA{1412.f, 546.f}, REJA_DERECHA{1458.f, 546.f};

// Melonia's window (18 by 24 at (1350,863)): where the magnet is let go over it, and her stand
// before it. Outside, the camera follows the rope down the wall to the screwdriver and back.
const sf::Vector2f IMAN_SOBRE_LA_VENTANA{1352.f, 866.f};
const sf::Vector2f ANTE_LA_VENTANA{1376.f, 940.f};
// How far down the outside wall the camera shows (0 to 200 below the picture's top), if it
// shows it; deep enough, near the screwdriver.
std::optional<int> altura_fuera(const sf::Image& img) {
  std::optional<int> mejor;
  float parecido_mejor = 0.6f;
  for (int y = 0; y <= 200; ++y)
    if (const float p = parecido_a_vista(img, {1280, y}); p >= parecido_mejor) mejor = y, parecido_mejor = p;
  return mejor;
}
constexpr int HONDO = 150;

TEST_F(Recorrido, Capitulo_08_los_cordones_la_placa_el_gato_y_el_iman) {
  sf::Image img = empieza(8, id_vista::sala_observacion, LLEGADA_45);
  ASSERT_NE(ventana, 0u);
  EXPECT_EQ(mochila_distinta(img, {"lata_sardinas_abierta", "queso_envenenado", "iman", "matamoscas"}), "")
      << "einstein's bar as the chapter starts";

  // A rectangle of the world as it shows with the camera where it is now.
  const auto en_pantalla = [&](const sf::FloatRect& r) {
    const sf::Vector2i p = a_imagen({r.left, r.top});
    return sf::IntRect(p.x, p.y, int(r.width), int(r.height));
  };
  // Most of a rectangle of the picture changed between two screenshots; how much, said.
  const auto cambia_casi_todo = [](const sf::Image& a, const sf::Image& b, const sf::IntRect& r) {
    return cambios_en(a, b, r) * 3 > r.width * r.height;
  };
  const auto cuanto = [](const sf::Image& a, const sf::Image& b, const sf::IntRect& r) {
    return " (" + std::to_string(cambios_en(a, b, r)) + " of " + std::to_string(r.width * r.height) +
           " pixels changed in " + ::testing::PrintToString(r) + ")";
  };

  // Melonia pulls the four laces out of her slippers and knots them into a rope.
  img = cambia_a(MELONIA, id_vista::celda_melonia, MELONIA_EN_SU_CELDA);
  for (int k = 0; k < int(std::size(ZAPATILLAS)); ++k) {
    const zapatilla& z = ZAPATILLAS[k];
    img = coge(z.nombre, a_imagen(z.centro), "cordones", k);
    img = llega(std::string(z.nombre) + "_sin_cordon", id_vista::celda_melonia, z.junto);
  }
  EXPECT_EQ(mochila_distinta(img, {"cordones", "cordones", "cordones", "cordones"}), "") << "the four laces";
  // The others close up as the first is taken: it is let go over the next, now in slot 0.
  arrastra_del_hueco(0, hueco(0));
  img = lee_el_mensaje("cuerda_hecha", "cuerda_lista_ilustrado", true);
  EXPECT_EQ(mochila_distinta(img, {"cuerda"}), "") << "the rope in place of the laces";

  // Pistacho steps onto his cell's plate: the gates open.
  img = cambia_a(PISTACHO, id_vista::celda_pistacho, PISTACHO_EN_SU_CELDA);
  const sf::Image cerradas = img;
  clic_en_mundo(SOBRE_LA_PLACA);
  llega("en_la_placa", id_vista::celda_pistacho, SOBRE_LA_PLACA);
  const sf::IntRect porton_29 = en_pantalla(PORTON_29), porton_30 = en_pantalla(PORTON_30);
  const sf::Image abiertas = espera_quieta_la_zona("rejas_abiertas", porton_29, 3, [&](const sf::Image& i) {
    return cambia_casi_todo(cerradas, i, porton_29) && cambia_casi_todo(cerradas, i, porton_30);
  });
  EXPECT_TRUE(cambia_casi_todo(cerradas, abiertas, porton_29))
      << "gate 29 opens with pistacho on the plate" << cuanto(cerradas, abiertas, porton_29);
  EXPECT_TRUE(cambia_casi_todo(cerradas, abiertas, porton_30))
      << "gate 30 opens with pistacho on the plate" << cuanto(cerradas, abiertas, porton_30);

  // Melonia goes round to the observation room's left side, through the open gates.
  cambia_a(MELONIA, id_vista::celda_melonia, ZAPATILLAS[3].junto);
  cruza("sala_moscas", ESCOTILLA_31, id_vista::sala_moscas, LLEGADA_26);
  cruza("celda_pistacho", A_PORTON_27, id_vista::celda_pistacho, LLEGADA_29);
  cruza("sala_observacion", A_PORTON_30, id_vista::sala_observacion, LLEGADA_46);

  // Einstein hands her the can, the magnet and the swatter through the grate.
  img = cambia_a(EINSTEIN, id_vista::sala_observacion, LLEGADA_45);
  da("lata_a_melonia", 0, "lata_sardinas_abierta", LLEGADA_46, REJA_DERECHA, {"queso_envenenado", "iman", "matamoscas"});
  da("iman_a_melonia", 1, "iman", REJA_IZQUIERDA, REJA_DERECHA, {"queso_envenenado", "matamoscas"});
  img = da("matamoscas_a_melonia", 1, "matamoscas", REJA_IZQUIERDA, REJA_DERECHA, {"queso_envenenado"});
  img = cambia_a(MELONIA, id_vista::sala_observacion, REJA_IZQUIERDA);
  EXPECT_EQ(mochila_distinta(img, {"cuerda", "lata_sardinas_abierta", "iman", "matamoscas"}), "")
      << "melonia's bar after the grate";

  // Back in pistacho's cell she puts the can down by the plate: he is moved off it and the
  // gates close, until the cat comes from its corner to eat there and holds the plate down.
  cruza("a_la_celda_de_pistacho", A_PORTON_46, id_vista::celda_pistacho, LLEGADA_30);
  const sf::Image sin_lata = juego->captura(ventana);
  arrastra_del_hueco(1, a_imagen(LATA_SOBRE_LA_PLACA));
  const sf::IntRect rincon = en_pantalla(GATO_EN_SU_RINCON);
  const auto abierta = [&](const sf::Image& i, const sf::IntRect& porton) { return cambios_en(abiertas, i, porton) < 20; };
  // The cat goes on eating: only melonia's body must settle.
  const sf::Vector2i junto = a_imagen(MELONIA_JUNTO_A_LA_PLACA);
  img = espera_quieta_la_zona("gato_comiendo", {junto.x - 8, junto.y - 56, 20, 58}, 3, [&](const sf::Image& i) {
    return cambia_casi_todo(sin_lata, i, rincon) && abierta(i, porton_29) && abierta(i, porton_30);
  });
  EXPECT_TRUE(cambia_casi_todo(sin_lata, img, rincon)) << "the cat has left its corner" << cuanto(sin_lata, img, rincon);
  EXPECT_TRUE(abierta(img, porton_29)) << "gate 29 as open as before, the cat on the plate"
                                       << cuanto(abiertas, img, porton_29);
  EXPECT_TRUE(abierta(img, porton_30)) << "gate 30 as open as before, the cat on the plate"
                                       << cuanto(abiertas, img, porton_30);
  EXPECT_EQ(mochila_distinta(img, {"cuerda", "iman", "matamoscas"}), "") << "the can left by the plate";
  donde = MELONIA_JUNTO_A_LA_PLACA;

  // The rope tied to the magnet: the rope is let go over the magnet, now in slot 0.
  arrastra_del_hueco(0, hueco(0));
  img = lee_el_mensaje("iman_con_cuerda", "iman_cuerda_ilustrado", true);
  EXPECT_EQ(mochila_distinta(img, {"matamoscas", "iman_cuerda"}), "") << "the magnet on its rope";

  // Back to her cell by the room of the flies' ladder; the magnet lowered out of her window.
  cruza("sala_moscas_de_vuelta", A_PORTON_29, id_vista::sala_moscas, LLEGADA_27);
  cruza("celda_melonia", ESCALERA_12, id_vista::celda_melonia, LLEGADA_31);
  arrastra_del_hueco(1, a_imagen(IMAN_SOBRE_LA_VENTANA));
  img = espera("iman_abajo", [](const sf::Image& i) { return altura_fuera(i).value_or(0) >= HONDO; });
  EXPECT_GE(altura_fuera(img).value_or(0), HONDO) << "the camera follows the rope down the outside wall; it shows "
                                                  << ::testing::PrintToString(altura_fuera(img)) << " below its top";
  img = espera_quieta_la_zona("iman_arriba", ESCENA_SIN_BARRA, 5,
                              [](const sf::Image& i) { return altura_fuera(i) == std::optional<int>(0); });
  EXPECT_EQ(altura_fuera(img), std::optional<int>(0)) << "and back up to the window with the screwdriver (how far "
                                                         "down the wall the camera shows)";
  donde = ANTE_LA_VENTANA;
  clic_hasta("de_vuelta_en_la_celda", a_imagen(ANTE_LA_VENTANA),
             [](const sf::Image& i) { return en_vista(i, id_vista::celda_melonia, ANTE_LA_VENTANA); });
  img = llega("ante_la_ventana", id_vista::celda_melonia, ANTE_LA_VENTANA);
  EXPECT_EQ(mochila_distinta(img, {"matamoscas", "destornillador"}), "") << "the screwdriver in melonia's bar";
  termina(8, img);
}

}  // namespace
