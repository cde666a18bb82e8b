// The route, chapter 9: einstein fetches the shovel from the dining-room cupboard and hands it
// and the poisoned cheese to pistacho through the observation room's grate; melonia swats the
// flies round the floor opening of their room, goes down to the skeletons, unscrews the floor
// grating and drops into the tunnel; pistacho follows her, poisons the rat with the cheese and
// digs the heap away with the shovel.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "recorrido_comun.hpp"
#include "tests/partidas_de_prueba.hpp"

namespace {

using Recorrido = capitulo;

// Where the chapter before left them: melonia at the window's stand in her cell, in control;
// einstein beside the grate on its right; pistacho where the crouch for the cat left him.
const sf::Vector2f MELONIA_ANTE_LA_VENTANA{1376.f, 940.f};
const sf::Vector2f EINSTEIN_ANTE_LA_REJA{1458.f, 546.f};
const sf::Vector2f PISTACHO_JUNTO_A_LA_PLACA{1726.f, 751.f};

// einstein's way to the cupboard and back.
const sf::Vector2f PUERTA_45{1560.f + 12.f, 463.f + 30.f};
const sf::Vector2f SALA_DE_VISITAS{39.f, 545.f};  // through door 45: door 10's access
const sf::Vector2f JUNTO_A_LA_PUERTA_11{560.f, 545.f};
const sf::Vector2f PUERTA_11{600.f + 12.f, 463.f + 30.f};
const sf::Vector2f PLANTA_1{1951.f, 867.f};  // through door 11: door 33's access
const sf::Vector2f PUERTA_38{2209.f + 12.f, 227.f + 30.f};
const sf::Vector2f COMEDOR{352.f, 956.f};  // through door 38: door 22's access
const sf::Vector2f JUNTO_A_LA_PUERTA_22{400.f, 956.f};
const sf::Vector2f PUERTA_22{332.f + 12.f, 864.f + 30.f};
const sf::Vector2f PLANTA_6{2209.f, 309.f};  // through door 22: door 38's access
const sf::Vector2f PUERTA_33{1926.f + 12.f, 785.f + 30.f};
const sf::Vector2f DE_LA_PLANTA_1{600.f, 545.f};  // through door 33: door 11's access
const sf::Vector2f JUNTO_A_LA_PUERTA_10{80.f, 545.f};
const sf::Vector2f PUERTA_10{14.f + 12.f, 463.f + 30.f};
const sf::Vector2f SALA_DE_OBSERVACION{1560.f, 545.f};  // through door 10: door 45's access

// The observation room's grate: the hand-over spots either side of it.
const sf::Vector2f REJA_IZQUIERDA{1412.f, 546.f}, REJA_DERECHA{1458.f, 546.f};
const sf::Vector2f CUERPO{0.f, -26.f};  // from the feet to the middle of a character
const sf::Vector2f PORTON_30{1874.f + 20.f, 659.f + 40.f};
const sf::Vector2f PORTON_46{1286.f + 20.f, 460.f + 40.f};
const sf::Vector2f LLEGADA_POR_EL_46{1322.f, 547.f};  // through gate 30: gate 46's access
const sf::Vector2f LLEGADA_POR_EL_30{1874.f, 746.f};  // through gate 46: gate 30's access

// The room of the flies: the flies' pictures (top-left corners, 12 by 12, bobbing 2 up or
// down), the floor opening to the skeletons and the gate from pistacho's cell.
constexpr float LADO_MOSCA = 12.f, BOTE_MOSCA = 2.f;
const sf::Vector2f MOSCAS[] = {{1302, 708}, {1332, 716}, {1344, 740}, {1338, 691}, {1374, 671}};
const sf::Vector2f PUERTA_31{1417.f + 10.f, 944.f + 6.f};
const sf::Vector2f SALA_DE_LAS_MOSCAS{1442.f, 750.f};  // through door 31: door 26's access
const sf::Vector2f PUERTA_28{1293.f + 24.f, 742.f + 6.f};
const sf::Vector2f PORTON_29{1606.f + 20.f, 659.f + 40.f};
const sf::Vector2f POR_EL_PORTON_27{1545.f, 746.f};  // through gate 29: gate 27's access
constexpr int PASES_POR_MOSCA = 10;
// The held swatter's picture hangs from the pointer by its top-left corner, its head the
// picture's top-right quarter: with the pointer here from a fly's corner, the head covers the
// fly's body however it bobs.
const sf::Vector2f CABEZA_SOBRE_LA_MOSCA{-6.f, 2.f};
const sf::Vector2f LEJOS_DE_LAS_MOSCAS{1500.f, 640.f};

// The skeletons' floor grating, where one stands to unscrew it, and the tunnel under it.
const sf::Vector2f SALA_DE_LOS_ESQUELETOS{670.f, 551.f};  // through door 28: door 13's access
const sf::Vector2f REJILLA_14{769.f + 24.f, 553.f + 8.f};
const sf::Vector2f ANTE_LA_REJILLA_14{832.f, 558.f};
const sf::Vector2f PARED_DE_LOS_ESQUELETOS{900.f, 430.f};  // bare wall, where the pointer names nothing
const sf::Vector2f BAJO_LA_REJILLA{36.f, 736.f};  // through door 14: door 15's access
// pistacho, arriving where melonia stands, is moved aside towards the middle of the tunnel.
const sf::Vector2f APARTADO_DE_MELONIA{62.f, 736.f};

// The rat's run and the heap.
const sf::Vector2f EN_LA_CARRERA_DE_LA_RATA{260.f, 727.f};
const sf::Vector2f ANTES_DEL_MONTON{470.f, 736.f};
const sf::Vector2f MONTON{516.f + 59.f, 677.f + 30.f};
const sf::IntRect MONTON_EN_EL_MUNDO{516, 677, 118, 61};
const sf::Vector2f TRAS_CAVAR{495.f, 736.f};  // the dig's stand on the heap's left

constexpr float QUESO_COMIDO = .3f;  // of the cheese's picture still at the pointer

// Runs of lines the save this chapter leaves holds, each line of a run the start of the
// save's line there: pistacho in control, the backpacks, the cupboard without the shovel, the
// rat dead, the heap dug.
const std::vector<std::vector<std::string>> SALVADO_AL_FINAL = {
    {"jugador_activo", "3"},
    {"items_einstein: 0", "items_melonia: 2", "19", "3", "items_pistacho: 0", "armario_comedor_cerrado"},
    {"armario_comedor: 5", "1", "18", "5", "20", "21", "contenedor_traje_cerrado"},
    {"rata", "1 "},
    {"tierra_excavada", "1"},
};
// What keeps the lines from holding the run: its first line missing, or the line after a
// line of the run not starting as the run's next. Empty when they hold it.
std::string sin_la_serie(const std::vector<std::string>& lineas, const std::vector<std::string>& serie) {
  const auto i = std::find(lineas.begin(), lineas.end(), serie[0]);
  if (i == lineas.end()) return "no line " + serie[0];
  for (std::size_t k = 1; k < serie.size(); ++k) {
    const auto l = i + std::ptrdiff_t(k);
    if (l != lineas.end() && l->rfind(serie[k], 0) == 0) continue;
    return serie[k - 1] + " followed by " + (l == lineas.end() ? "nothing" : "'" + *l + "'") + ", not '" + serie[k] + "'";
  }
  return "";
}

constexpr const char* ID_PALA = "9";  // the shovel's id in a save

// The cupboard's place the shovel lies on in a save, from its place in the saved list; -1
// when it is not there.
int lugar_de_la_pala(const std::string& texto) {
  const auto lineas = en_lineas(texto);
  const std::size_t lista = linea_de(lineas, "armario_comedor:");
  for (std::size_t i = 0; lista + 1 + i < lineas.size() && i < 10; ++i)
    if (lineas[lista + 1 + i] == ID_PALA) return int(i);
  return -1;
}

TEST_F(Recorrido, Capitulo_09_la_pala_y_el_veneno_por_la_reja_las_moscas_la_rata_y_el_monton) {
  std::ifstream antes(partida_del_capitulo(8));
  std::stringstream guardada;
  guardada << antes.rdbuf();
  const int lugar_pala = lugar_de_la_pala(guardada.str());
  sf::Image img = empieza(9, id_vista::celda_melonia, MELONIA_ANTE_LA_VENTANA);
  ASSERT_NE(ventana, 0u);
  ASSERT_GE(lugar_pala, 0) << "the shovel should be in the cupboard the chapter before left";

  // einstein: down to the dining room for the shovel, and back to the grate.
  cambia_a(1, id_vista::sala_observacion, EINSTEIN_ANTE_LA_REJA);
  cruza("einstein_sala_de_visitas", PUERTA_45, id_vista::sala_visitas, SALA_DE_VISITAS);
  anda_hasta("einstein_hacia_la_puerta_11", JUNTO_A_LA_PUERTA_11);
  cruza("einstein_planta_1", PUERTA_11, id_vista::hueco_escalera, PLANTA_1);
  a_la_planta("einstein", 6);
  cruza("einstein_comedor", PUERTA_38, id_vista::comedor, COMEDOR);
  abre_el_armario("einstein_armario");
  img = coge("pala", a_imagen(hueco_del_armario(lugar_pala) + sf::Vector2f(4.f, 4.f)), "pala", 1);
  EXPECT_EQ(mochila_distinta(img, {"queso_envenenado", "pala"}), "") << "einstein, the shovel taken";
  anda_hasta("einstein_hacia_la_puerta_22", JUNTO_A_LA_PUERTA_22);
  cruza("einstein_planta_6", PUERTA_22, id_vista::hueco_escalera, PLANTA_6);
  a_la_planta("einstein", 1);
  cruza("einstein_de_la_planta_1", PUERTA_33, id_vista::sala_visitas, DE_LA_PLANTA_1);
  anda_hasta("einstein_hacia_la_puerta_10", JUNTO_A_LA_PUERTA_10);
  cruza("einstein_ante_la_reja", PUERTA_10, id_vista::sala_observacion, SALA_DE_OBSERVACION);

  // pistacho to the grate's left; einstein hands him the cheese and the shovel through it.
  cambia_a(3, id_vista::celda_pistacho, PISTACHO_JUNTO_A_LA_PLACA);
  cruza("pistacho_a_la_reja", PORTON_30, id_vista::sala_observacion, LLEGADA_POR_EL_46);
  cambia_a(1, id_vista::sala_observacion, SALA_DE_OBSERVACION);
  // Each walks up to the grate, einstein first, and hands the item through: the next drop
  // needs both standing there and the gesture done, something seen moving there first.
  const auto por_la_reja = [&](const std::string& nombre, sf::Vector2f a_quien) {
    const sf::Image antes = juego->captura(ventana);
    const sf::Vector2i i = a_imagen(REJA_IZQUIERDA), d = a_imagen(REJA_DERECHA);
    const sf::IntRect ante_la_reja(i.x - 20, i.y - 60, d.x - i.x + 40, 64);
    arrastra_del_hueco(0, a_imagen(a_quien + CUERPO));
    espera(nombre + "_empieza", [&](const sf::Image& img) { return cambios_en(antes, img, ante_la_reja) > 0; });
    llega_en_persona(nombre + "_einstein", id_vista::sala_observacion, REJA_DERECHA);
    alguien_en(nombre + "_pistacho", REJA_IZQUIERDA);
    return llega(nombre, id_vista::sala_observacion, REJA_DERECHA);
  };
  img = por_la_reja("queso_entregado", LLEGADA_POR_EL_46);
  EXPECT_EQ(mochila_distinta(img, {"pala"}), "") << "einstein, the cheese handed over";
  img = por_la_reja("pala_entregada", REJA_IZQUIERDA);
  EXPECT_EQ(mochila_distinta(img, {}), "") << "einstein, the shovel handed over";
  cambia_a(3, id_vista::sala_observacion, REJA_IZQUIERDA);
  img = espera_la_mochila("pistacho_con_ambos", {"queso_envenenado", "pala"});
  EXPECT_EQ(mochila_distinta(img, {"queso_envenenado", "pala"}), "") << "pistacho, given both";
  cruza("pistacho_a_su_celda", PORTON_46, id_vista::celda_pistacho, LLEGADA_POR_EL_30);

  // melonia: down to the room of the flies, every fly swatted.
  cambia_a(2, id_vista::celda_melonia, MELONIA_ANTE_LA_VENTANA);
  cruza("melonia_sala_de_las_moscas", PUERTA_31, id_vista::sala_moscas, SALA_DE_LAS_MOSCAS);
  toma_del_hueco(0);
  for (std::size_t m = 0; m < std::size(MOSCAS); ++m) {
    const sf::IntRect zona(int(MOSCAS[m].x), int(MOSCAS[m].y - BOTE_MOSCA), int(LADO_MOSCA),
                           int(LADO_MOSCA + 2 * BOTE_MOSCA));
    const sf::Vector2f golpe = MOSCAS[m] + CABEZA_SOBRE_LA_MOSCA;
    bool muerta = false;
    for (int pase = 0; pase < PASES_POR_MOSCA && !muerta; ++pase) {
      // Over it, then away, and the fly's place seen without the swatter in it.
      lleva_a(a_imagen(golpe + sf::Vector2f(0.f, float(pase % 3 - 1) * BOTE_MOSCA)));
      lleva_a(a_imagen(LEJOS_DE_LAS_MOSCAS));
      int n = 0;
      const std::string nombre = "mosca_" + std::to_string(m) + "_" + std::to_string(pase);
      const sf::Image vista_m =
          espera(nombre, [&](const sf::Image& i) { return distintos_del_mundo(i, camara, zona) <= 2 || ++n > 20; });
      muerta = distintos_del_mundo(vista_m, camara, zona) <= 2;
    }
    EXPECT_TRUE(muerta) << "fly " << m << " at " << ::testing::PrintToString(MOSCAS[m]) << " should be swatted";
  }
  // Let go over the bar, it goes back to its end; the pointer then off the bar, where it
  // would set the item under it moving.
  lleva_a(hueco(1));
  juego->boton(false);
  mueve(a_imagen(LEJOS_DE_LAS_MOSCAS));
  img = espera_la_mochila("moscas_muertas", {"destornillador", "matamoscas"});
  EXPECT_EQ(mochila_distinta(img, {"destornillador", "matamoscas"}), "") << "melonia, the flies swatted";

  // The floor opening to the skeletons, the grating unscrewed, and down into the tunnel.
  cruza("melonia_sala_de_los_esqueletos", PUERTA_28, id_vista::sala_esqueletos, SALA_DE_LOS_ESQUELETOS);
  arrastra_del_hueco(0, a_imagen(REJILLA_14));
  mueve(a_imagen(PARED_DE_LOS_ESQUELETOS));
  img = llega_en_persona("rejilla_14_abierta", id_vista::sala_esqueletos, ANTE_LA_REJILLA_14);
  img = espera_la_mochila("rejilla_14_abierta_mochila", {"matamoscas", "destornillador"});
  EXPECT_EQ(mochila_distinta(img, {"matamoscas", "destornillador"}), "") << "melonia, the grating open";
  cruza("melonia_en_el_tunel", REJILLA_14, id_vista::tunel, BAJO_LA_REJILLA);

  // pistacho after her, the same way.
  cambia_a(3, id_vista::celda_pistacho, LLEGADA_POR_EL_30);
  cruza("pistacho_sala_de_las_moscas", PORTON_29, id_vista::sala_moscas, POR_EL_PORTON_27);
  cruza("pistacho_sala_de_los_esqueletos", PUERTA_28, id_vista::sala_esqueletos, SALA_DE_LOS_ESQUELETOS);
  cruza("pistacho_en_el_tunel", REJILLA_14, id_vista::tunel, APARTADO_DE_MELONIA);

  // The cheese held in the rat's run: it runs into it, eats it and dies, the cheese gone from
  // the pointer before the button is let go.
  toma_del_hueco(0);
  const sf::Vector2i en_la_carrera = a_imagen(EN_LA_CARRERA_DE_LA_RATA);
  lleva_a(en_la_carrera);
  const sf::Image queso = del_paquete("queso_envenenado");
  img = espera("rata_envenenada", [&](const sf::Image& i) { return icono_en(i, queso, en_la_carrera) < QUESO_COMIDO; });
  EXPECT_LT(icono_en(img, queso, en_la_carrera), QUESO_COMIDO)
      << "the rat should have eaten the cheese held at " << ::testing::PrintToString(EN_LA_CARRERA_DE_LA_RATA);
  img = espera_quieta_la_zona("rata_muerta", {en_la_carrera.x - 60, en_la_carrera.y - 20, 120, 40}, 3,
                              [](const sf::Image&) { return true; });
  juego->boton(false);
  EXPECT_EQ(mochila_distinta(img, {"pala"}), "") << "pistacho, the rat poisoned";

  // The shovel on the heap: he digs it away.
  anda_hasta("pistacho_hacia_el_monton", ANTES_DEL_MONTON);
  const int monton_antes = distintos_del_mundo(juego->captura(ventana), camara, MONTON_EN_EL_MUNDO);
  arrastra_del_hueco(0, a_imagen(MONTON));
  mueve(a_imagen(ANTES_DEL_MONTON + CUERPO * 3.f));
  img = llega_en_persona("monton_cavando", id_vista::tunel, TRAS_CAVAR);
  const auto cavado = [&](const sf::Image& i) { return distintos_del_mundo(i, camara, MONTON_EN_EL_MUNDO) * 4 < monton_antes; };
  const sf::Vector2i monton = a_imagen(MONTON);
  img = espera_quieta_la_zona("monton_cavado", {monton.x - 70, monton.y - 40, 140, 80}, 3, cavado);
  img = llega("tras_cavar", id_vista::tunel, TRAS_CAVAR);
  EXPECT_EQ(mochila_distinta(img, {}), "") << "pistacho, the shovel used up";
  const int monton_despues = distintos_del_mundo(img, camara, MONTON_EN_EL_MUNDO);
  EXPECT_LT(monton_despues * 4, monton_antes) << "the heap's place should show the tunnel's own floor: "
                                              << monton_despues << " pixels differ, " << monton_antes << " before";
  termina(9, img);
  if (HasFailure()) return;

  // What the game saved is the state the next chapter starts from.
  std::ifstream despues(partida_del_capitulo(9));
  std::stringstream guardado;
  guardado << despues.rdbuf();
  const auto lineas = en_lineas(guardado.str());
  for (const auto& serie : SALVADO_AL_FINAL) EXPECT_EQ(sin_la_serie(lineas, serie), "") << "the chapter's save";
}

}  // namespace
