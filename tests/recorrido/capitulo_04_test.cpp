// The route, chapter 4: einstein, disguised, takes the lit torch into the dark rooms behind
// floor 7 for two spare pipe sections and the wrench, shuts the water off at the valve, and
// mends two of the pipe room's three broken pipes.
#include <gtest/gtest.h>

#include "recorrido_comun.hpp"

namespace {

using Recorrido = capitulo;
using V = id_vista;

// Where each door is clicked, a point of its picture above his head as he stands at its access
// point; and where he arrives through it.
const sf::Vector2f PUERTA_39{1933.f, 125.f}, PUERTA_40{2228.f, 15.f}, PUERTA_34{2228.f, 685.f};
const sf::Vector2f PUERTA_3{618.f, 75.f}, PUERTA_2{338.f, 75.f}, PUERTA_5{938.f, 75.f}, PUERTA_4{658.f, 75.f};
const sf::Vector2f PUERTA_8{618.f, 275.f}, PUERTA_24{978.f, 1076.f}, PUERTA_23{660.f, 1075.f};
const sf::Vector2f ACCESO_33{1951.f, 867.f}, ACCESO_39{1951.f, 197.f}, ACCESO_40{2209.f, 86.f}, ACCESO_34{2209.f, 755.f};
const sf::Vector2f ACCESO_3{600.f, 142.f}, ACCESO_2{355.f, 144.f}, ACCESO_5{920.f, 142.f}, ACCESO_4{675.f, 144.f};
const sf::Vector2f ACCESO_8{600.f, 342.f}, ACCESO_24{994.f, 1143.f}, ACCESO_23{677.f, 1149.f};

// The items of the dark rooms, by their pictures' top-left corners, and where he stands to take them.
const sf::Vector2f TUBO_1{412.f, 120.f}, LLAVE_INGLESA{784.f, 91.f}, TUBO_2{489.f, 321.f};
const sf::Vector2f COGE_TUBO_1{432.f, 140.f}, COGE_LLAVE_INGLESA{804.f, 140.f}, COGE_TUBO_2{509.f, 342.f};

// What a dragged item is let go over: it hangs from the pointer by its picture's top-left
// corner, so a little up and left of the target's corner lays it across the target.
const sf::Vector2f LLAVE_DE_PASO{1186.f - 4.f, 1086.f - 2.f}, TUBERIA_43{864.f + 4.f, 1012.f - 2.f},
    TUBERIA_44{913.f + 4.f, 1035.f - 3.f};
const sf::Vector2f ANTE_LA_LLAVE_DE_PASO{1165.f, 1138.f}, TRAS_REPARAR{800.f, 1152.f};

TEST_F(Recorrido, Capitulo_04_a_oscuras_por_dos_tubos_y_la_llave_inglesa_y_dos_tuberias_reparadas) {
  sf::Image img = empieza(4, V::hueco_escalera, ACCESO_33);
  ASSERT_NE(ventana, 0u);
  ASSERT_EQ(mochila_distinta(img, {"linterna_on"}), "") << "the start: the lit torch alone";

  // Up to floor 7 and through its door, which the disguise opens, into the first dark room.
  a_la_planta("subiendo", 7);
  abre_la_puerta("puerta_39_abierta", PUERTA_39, ACCESO_39);
  cruza("a_oscuras_1", PUERTA_39, V::zona_oscura_1, ACCESO_3);
  coge_a_oscuras("tubo_1", TUBO_1, "tubo_1", 1);
  llega("tubo_1_cogido", V::zona_oscura_1, COGE_TUBO_1);

  abre_la_puerta("puerta_2_abierta", PUERTA_2, ACCESO_2);
  cruza("a_oscuras_2", PUERTA_2, V::zona_oscura_2, ACCESO_5);
  coge_a_oscuras("llave_inglesa", LLAVE_INGLESA, "llave_inglesa", 2);
  llega("llave_inglesa_cogida", V::zona_oscura_2, COGE_LLAVE_INGLESA);

  abre_la_puerta("puerta_4_abierta", PUERTA_4, ACCESO_4);
  cruza("a_oscuras_3", PUERTA_4, V::zona_oscura_3, ACCESO_8);
  img = coge_a_oscuras("tubo_2", TUBO_2, "tubo_2", 3);
  EXPECT_EQ(mochila_distinta(img, {"linterna_on", "tubo_1", "llave_inglesa", "tubo_2"}), "")
      << "the two pipes and the wrench taken in the dark";
  llega("tubo_2_cogido", V::zona_oscura_3, COGE_TUBO_2);

  // Back through the doors he opened, to the stairwell; up to floor 8 and the valve's room.
  cruza("de_vuelta_a_oscuras_2", PUERTA_8, V::zona_oscura_2, ACCESO_4);
  cruza("de_vuelta_a_oscuras_1", PUERTA_5, V::zona_oscura_1, ACCESO_2);
  cruza("de_vuelta_a_la_escalera", PUERTA_3, V::hueco_escalera, ACCESO_39);
  a_la_planta("a_la_llave_de_paso", 8);
  cruza("sala_de_la_llave", PUERTA_40, V::sala_llave_agua, ACCESO_24);

  // The wrench on the valve shuts the water off, and goes back to the end of the bar.
  arrastra_del_hueco(2, a_imagen(LLAVE_DE_PASO));
  lee_el_mensaje("agua_cortada", "agua_cortada_ilustrado");
  img = llega("agua_cortada_quieto", V::sala_llave_agua, ANTE_LA_LLAVE_DE_PASO);
  EXPECT_EQ(mochila_distinta(img, {"linterna_on", "tubo_1", "tubo_2", "llave_inglesa"}), "")
      << "the wrench back in the bar after the valve";

  // Down to floor 2 and into the pipe room, whose door the disguise opens.
  cruza("de_la_llave_a_la_escalera", PUERTA_24, V::hueco_escalera, ACCESO_40);
  a_la_planta("bajando", 2);
  abre_la_puerta("puerta_34_abierta", PUERTA_34, ACCESO_34);
  cruza("sala_de_tuberias", PUERTA_34, V::sala_tuberias, ACCESO_23);

  // Each section into its broken pipe: he climbs the ladder, mends it and steps back.
  arrastra_del_hueco(1, a_imagen(TUBERIA_43));
  lee_el_mensaje("tuberia_43_reparada", "msj_comentario_tramo_reparado");
  img = llega("tras_la_tuberia_43", V::sala_tuberias, TRAS_REPARAR);
  EXPECT_EQ(mochila_distinta(img, {"linterna_on", "tubo_2", "llave_inglesa"}), "") << "the first section used";
  arrastra_del_hueco(1, a_imagen(TUBERIA_44));
  lee_el_mensaje("tuberia_44_reparada", "msj_comentario_tramo_reparado");
  llega("tras_la_tuberia_44", V::sala_tuberias, TRAS_REPARAR);

  img = cruza("de_vuelta_a_la_planta_2", PUERTA_23, V::hueco_escalera, ACCESO_34);
  EXPECT_EQ(mochila_distinta(img, {"linterna_on", "llave_inglesa"}), "") << "the end: the torch and the wrench";
  termina(4, img);

  // What the next chapter starts from: the water off, two pipes mended, the last still leaking.
  std::ifstream in(partida_del_capitulo(4));
  const std::string texto{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  if (texto.empty()) return;
  EXPECT_NE(texto.find("llave_tuberia_abierta\n0\n"), std::string::npos) << texto;
  EXPECT_NE(texto.find("tuberias_gotean\n0\n0\n1\n"), std::string::npos) << texto;
  EXPECT_NE(texto.find("items_einstein: 2\n5\n18\n"), std::string::npos) << texto;
}

}  // namespace
