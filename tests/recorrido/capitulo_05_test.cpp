// The route, chapter 5: by the torch's light einstein fetches the swatter and the last pipe
// from the dark rooms, mends the last broken pipe, turns the water back on, stores the wrench
// and the swatter in the dining-room cupboard, goes back into the dark for the shovel and the
// magnifier, and stores the torch and the shovel, keeping the magnifier.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>

#include "recorrido_comun.hpp"
#include "tests/partidas_de_prueba.hpp"

namespace {

using Recorrido = capitulo;

// The doors used here, all 25 by 85, by their top-left corners in the world: a click on one's
// upper part, above the head of a character standing before it, is on the door.
sf::Vector2f arriba_de(float x, float y) { return {x + 12.f, y + 15.f}; }
const sf::Vector2f PUERTA_39 = arriba_de(1926, 115), PUERTA_34 = arriba_de(2209, 673), PUERTA_40 = arriba_de(2209, 4),
                   PUERTA_38 = arriba_de(2209, 227), PUERTA_23 = arriba_de(654, 1063), PUERTA_24 = arriba_de(972, 1064),
                   PUERTA_22 = arriba_de(332, 864), PUERTA_7 = arriba_de(332, 263);
// Where each door's traveller arrives: its other side's access point.
const sf::Vector2f LLEGA_POR_34{677.f, 1149.f}, LLEGA_POR_23{2209.f, 755.f}, LLEGA_POR_40{994.f, 1143.f},
    LLEGA_POR_24{2209.f, 86.f}, LLEGA_POR_38{352.f, 956.f}, LLEGA_POR_22{2209.f, 309.f};
// In the dining room, near enough door 22 for the camera to show it.
const sf::Vector2f HACIA_LA_PUERTA_22{380.f, 956.f};

// A crossing: the door clicked, the view beyond it and where he arrives there.
struct paso {
  const char* nombre;
  sf::Vector2f puerta;
  id_vista vista;
  sf::Vector2f llegada;
};
// From floor 7 through the chain of dark rooms to the last, and back to floor 7.
const paso A_LA_ULTIMA_SALA[] = {
    {"sala_oscura_1", PUERTA_39, id_vista::zona_oscura_1, {600.f, 142.f}},
    {"sala_oscura_2", arriba_de(332, 63), id_vista::zona_oscura_2, {920.f, 142.f}},
    {"sala_oscura_3", arriba_de(652, 63), id_vista::zona_oscura_3, {600.f, 342.f}},
    {"sala_oscura_4", PUERTA_7, id_vista::zona_oscura_4, {920.f, 342.f}},
};
const paso A_LA_PLANTA_7[] = {
    {"vuelta_3", arriba_de(920, 263), id_vista::zona_oscura_3, {355.f, 344.f}},
    {"vuelta_2", arriba_de(600, 263), id_vista::zona_oscura_2, {675.f, 144.f}},
    {"vuelta_1", arriba_de(920, 63), id_vista::zona_oscura_1, {355.f, 144.f}},
    {"vuelta_a_la_escalera", arriba_de(600, 63), id_vista::hueco_escalera, {1951.f, 197.f}},
};
// Door 7 shut stands before the last room: he stands at its access to open it.
const sf::Vector2f ANTE_LA_PUERTA_7 = A_LA_PLANTA_7[0].llegada;
// The items lying in the dark rooms, drawn at half size (8 by 8 from their top-left corner),
// and the stands he takes them from.
struct en_el_suelo {
  const char* icono;
  sf::Vector2f esquina, recogida;
};
const en_el_suelo MATAMOSCAS{"matamoscas", {436.f, 308.f}, {456.f, 342.f}};
const en_el_suelo TUBO_3{"tubo_3", {732.f, 292.f}, {752.f, 341.f}};
const en_el_suelo PALA{"pala", {864.f, 322.f}, {884.f, 342.f}};
const en_el_suelo LUPA{"lupa", {809.f, 293.f}, {829.f, 341.f}};
// A dragged item's picture hangs from the pointer by its top-left corner. Where to let go of
// the spare pipe (drawn in its rows 4 to 11) for it to lie over the last broken one, 30 by 7
// at (818, 1029), and of the wrench for it to cover the valve, 11 by 16 at (1186, 1086); and
// where he stands after each.
const sf::Vector2f SOBRE_TUBO_3_ROTO{825.f, 1025.f}, TRAS_REPARAR{800.f, 1152.f};
const sf::Vector2f SOBRE_LA_LLAVE_DE_PASO{1183.f, 1087.f}, ANTE_LA_LLAVE{1165.f, 1138.f};
const int PLANTA_TUBERIAS = 2, PLANTA_COMEDOR = 6, PLANTA_OSCURA = 7, PLANTA_LLAVE = 8;

// The save's lines from the key's on, as many as asked.
std::string lineas_tras(const std::string& texto, const std::string& clave, std::size_t cuantas) {
  const auto lineas = en_lineas(texto);
  std::string visto;
  for (std::size_t i = linea_de(lineas, clave); i < lineas.size() && cuantas-- > 0; ++i) visto += lineas[i] + " ";
  return visto;
}

TEST_F(Recorrido, Capitulo_05_el_ultimo_tubo_el_agua_y_lo_guardado_en_el_armario) {
  sf::Image img = empieza(5, id_vista::hueco_escalera, LLEGA_POR_23);
  ASSERT_NE(ventana, 0u);
  EXPECT_EQ(mochila_distinta(img, {"linterna_on", "llave_inglesa"}), "") << "at the start";

  const auto recorre = [&](const std::string& prefijo, const paso* desde, const paso* hasta) {
    for (const paso* p = desde; p != hasta; ++p) cruza(prefijo + p->nombre, p->puerta, p->vista, p->llegada);
  };
  // An item lying in a dark room taken into the bar's slot k; he stands where he took it.
  const auto recoge = [&](const en_el_suelo& cosa, int k) {
    const sf::Image en_la_mochila = coge_a_oscuras(cosa.icono, cosa.esquina, cosa.icono, k);
    donde = cosa.recogida;
    return en_la_mochila;
  };

  // The dining room from a floor by the stairs, and from it back to floor 6: the camera
  // shows door 22 once he stands near it.
  const auto al_comedor = [&](const std::string& prefijo) {
    a_la_planta(prefijo + "_escalera", PLANTA_COMEDOR);
    cruza(prefijo + "_comedor", PUERTA_38, id_vista::comedor, LLEGA_POR_38);
  };
  const auto a_la_planta_6 = [&](const std::string& prefijo) {
    anda_hasta(prefijo + "_hacia_la_puerta_22", HACIA_LA_PUERTA_22);
    return cruza(prefijo + "_planta_6", PUERTA_22, id_vista::hueco_escalera, LLEGA_POR_22);
  };

  // Up to floor 7 and through the dark rooms to the last: the swatter in the third, the last
  // pipe in the fourth; the bar is full.
  a_la_planta("a_la_planta_oscura", PLANTA_OSCURA);
  recorre("primera_", std::begin(A_LA_ULTIMA_SALA), std::end(A_LA_ULTIMA_SALA) - 1);
  recoge(MATAMOSCAS, 2);
  // Door 7 is shut: a first click opens it (and its other side, door 9), a second crosses.
  clic_en_mundo(PUERTA_7);
  llega_a_oscuras("puerta_7_abierta", id_vista::zona_oscura_3, ANTE_LA_PUERTA_7);
  recorre("primera_", std::end(A_LA_ULTIMA_SALA) - 1, std::end(A_LA_ULTIMA_SALA));
  img = recoge(TUBO_3, 3);
  EXPECT_EQ(mochila_distinta(img, {"linterna_on", "llave_inglesa", "matamoscas", "tubo_3"}), "") << "in dark view 5";

  // Back through the dark to the stairwell, and down to the pipe room.
  recorre("primera_", std::begin(A_LA_PLANTA_7), std::end(A_LA_PLANTA_7));
  a_la_planta("a_las_tuberias", PLANTA_TUBERIAS);
  cruza("sala_tuberias", PUERTA_34, id_vista::sala_tuberias, LLEGA_POR_34);

  // The last pipe into the last broken section: all mended, says message 57.
  img = suelta_con_mensaje("mensaje_57", 3, SOBRE_TUBO_3_ROTO, "tuberias_reparadas_ilustrado", TRAS_REPARAR);
  EXPECT_EQ(mochila_distinta(img, {"linterna_on", "llave_inglesa", "matamoscas"}), "") << "the pipe used up";

  // Up to the valve room: the wrench on the valve turns the water back on (message 81), and
  // goes back into the bar, last.
  cruza("a_la_escalera_por_23", PUERTA_23, id_vista::hueco_escalera, LLEGA_POR_23);
  a_la_planta("a_la_llave", PLANTA_LLAVE);
  cruza("sala_llave_agua", PUERTA_40, id_vista::sala_llave_agua, LLEGA_POR_40);
  img = suelta_con_mensaje("mensaje_81", 1, SOBRE_LA_LLAVE_DE_PASO, "agua_abierta_ilustrado", ANTE_LA_LLAVE);
  EXPECT_EQ(mochila_distinta(img, {"linterna_on", "matamoscas", "llave_inglesa"}), "") << "the wrench back, last";

  // Down to the dining room: the wrench and the swatter into the cupboard.
  cruza("a_la_escalera_por_24", PUERTA_24, id_vista::hueco_escalera, LLEGA_POR_24);
  al_comedor("primera");
  guarda_en_el_armario("guarda_la_llave_inglesa", 2, "llave_inglesa", 1);
  img = guarda_en_el_armario("guarda_el_matamoscas", 1, "matamoscas", 2);
  EXPECT_EQ(mochila_distinta(img, {"linterna_on"}), "") << "after storing the wrench and the swatter";

  // Back into the dark, to the last room: the shovel and the magnifier.
  a_la_planta_6("primera");
  a_la_planta("otra_vez_a_oscuras", PLANTA_OSCURA);
  recorre("segunda_", std::begin(A_LA_ULTIMA_SALA), std::end(A_LA_ULTIMA_SALA));
  recoge(PALA, 1);
  img = recoge(LUPA, 2);
  EXPECT_EQ(mochila_distinta(img, {"linterna_on", "pala", "lupa"}), "") << "in dark view 5, the second time";

  // Back to the dining room: the torch and the shovel into the cupboard; out to the stairs.
  recorre("segunda_", std::begin(A_LA_PLANTA_7), std::end(A_LA_PLANTA_7));
  al_comedor("segunda");
  guarda_en_el_armario("guarda_la_linterna", 0, "linterna_on", 3);
  img = guarda_en_el_armario("guarda_la_pala", 0, "pala", 4);
  EXPECT_EQ(mochila_distinta(img, {"lupa"}), "") << "after storing the torch and the shovel";
  img = a_la_planta_6("segunda");
  EXPECT_EQ(mochila_distinta(img, {"lupa"}), "") << "on floor 6 at the end";
  termina(5, img);

  // What the game saved: the cupboard's shelves in order, every pipe mended and the water on,
  // and the two doors first opened here open.
  if (HasFailure()) return;
  std::ifstream in(partida_del_capitulo(5));
  std::stringstream texto;
  texto << in.rdbuf();
  EXPECT_EQ(lineas_tras(texto.str(), "armario_comedor:", 6), "armario_comedor: 5 1 18 19 5 9 ");
  EXPECT_EQ(lineas_tras(texto.str(), "items_einstein:", 2), "items_einstein: 1 21 ");
  EXPECT_EQ(lineas_tras(texto.str(), "tuberias_gotean", 4), "tuberias_gotean 0 0 0 ");
  EXPECT_EQ(lineas_tras(texto.str(), "llave_tuberia_abierta", 2), "llave_tuberia_abierta 1 ");
  const std::vector<int> abiertas = puertas_abiertas(texto.str());
  for (int puerta : {7, 9})
    EXPECT_NE(std::find(abiertas.begin(), abiertas.end(), puerta), abiertas.end()) << "door " << puerta << " open";
}

}  // namespace
