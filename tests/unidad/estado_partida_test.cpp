// The game-state record: where it finds an item, the fields it works out from the others,
// and the world it is checked against.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "guardado/estado.hpp"
#include "tests/imprime_partida.hpp"
#include "tests/partidas_de_prueba.hpp"

namespace {

using A = id_articulo;
using lista = std::vector<id_articulo> estado_partida::*;

// Pointers to members let one loop run the same checks on each list of a record.
const lista LISTAS[] = {&estado_partida::items_einstein, &estado_partida::items_melonia,
                        &estado_partida::items_pistacho, &estado_partida::armario_comedor};

TEST(Estado_partida, Contiene_un_articulo_de_cualquiera_de_las_cuatro_listas) {
  for (lista l : LISTAS) {
    // A new record for each list, so an item that is found can only have come from the list under
    // test.
    estado_partida e;
    EXPECT_FALSE(e.contiene_articulo(A::dvd));
    (e.*l).push_back(A::llave);
    (e.*l).push_back(A::dvd);
    EXPECT_TRUE(e.contiene_articulo(A::dvd));
    EXPECT_TRUE(e.contiene_articulo(A::llave));
    EXPECT_FALSE(e.contiene_articulo(A::pila));
  }
}

// The values expected after the calculation; cordones holds one flag for each of cordones_1 to
// cordones_4, in that order.
struct derivados {
  bool queso, sardinas, laxante;
  std::array<bool, 4> cordones;
};

// prepara receives a record with empty lists and changes just what the case is about, so each row
// shows a single source.
struct caso_derivado {
  std::string nombre;
  std::function<void(estado_partida&)> prepara;
  derivados esperados;
};

// The empty braces set all four flags to false.
constexpr std::array<bool, 4> NINGUNO{}, TODOS{true, true, true, true};

// Uses one list for all the cases; the last row of the table puts its item in the wardrobe
// instead, to show that the other lists count too.
void tiene(estado_partida& e, A id) { e.items_melonia.push_back(id); }

TEST(Estado_partida, Los_campos_derivados_salen_de_las_listas_y_los_indicadores) {
  // The first three fields each have two sources, an item in a list or an indicator: a held
  // queso_envenenado and rata_muerta both give queso_gastado. For the laces, cuerda, iman_cuerda
  // or destornillador sets all four flags, while cordones_2 sets only the second.
  const caso_derivado casos[] = {
      {"nada", [](estado_partida&) {}, {false, false, false, NINGUNO}},
      {"queso_envenenado", [](auto& e) { tiene(e, A::queso_envenenado); }, {true, false, false, NINGUNO}},
      {"rata_muerta", [](auto& e) { e.rata_muerta = true; }, {true, false, false, NINGUNO}},
      {"lata_abierta", [](auto& e) { tiene(e, A::lata_sardinas_abierta); }, {false, true, false, NINGUNO}},
      {"gato_en_pulsador", [](auto& e) { e.gato_en_pulsador = true; }, {false, true, false, NINGUNO}},
      {"agua_laxante", [](auto& e) { tiene(e, A::agua_laxante); }, {false, false, true, NINGUNO}},
      {"soldado_con_laxante", [](auto& e) { e.soldado_con_laxante = true; }, {false, false, true, NINGUNO}},
      {"cuerda", [](auto& e) { tiene(e, A::cuerda); }, {false, false, false, TODOS}},
      {"iman_cuerda", [](auto& e) { tiene(e, A::iman_cuerda); }, {false, false, false, TODOS}},
      {"destornillador", [](auto& e) { tiene(e, A::destornillador); }, {false, false, false, TODOS}},
      {"cordones_1", [](auto& e) { tiene(e, A::cordones_1); }, {false, false, false, {true, false, false, false}}},
      {"cordones_2", [](auto& e) { tiene(e, A::cordones_2); }, {false, false, false, {false, true, false, false}}},
      {"cordones_3", [](auto& e) { tiene(e, A::cordones_3); }, {false, false, false, {false, false, true, false}}},
      {"cordones_4", [](auto& e) { tiene(e, A::cordones_4); }, {false, false, false, {false, false, false, true}}},
      {"queso_en_el_armario", [](auto& e) { e.armario_comedor.push_back(A::queso_envenenado); },
       {true, false, false, NINGUNO}},
  };
  for (const caso_derivado& c : casos) {
    estado_partida e;
    // Stale values must not survive: every derived field is set, not only raised.
    e.queso_gastado = e.sardinas_abiertas = e.laxante_gastado = true;
    e.cordones_quitados = TODOS;
    c.prepara(e);
    // Must come after prepara: the derived fields are worked out from the record as it stands at
    // this call and do not follow later changes.
    e.calculo_estados_derivados();
    EXPECT_EQ(e.queso_gastado, c.esperados.queso) << c.nombre;
    EXPECT_EQ(e.sardinas_abiertas, c.esperados.sardinas) << c.nombre;
    EXPECT_EQ(e.laxante_gastado, c.esperados.laxante) << c.nombre;
    EXPECT_EQ(e.cordones_quitados, c.esperados.cordones) << c.nombre;
  }
}

TEST(Estado_partida, Una_copia_es_igual_y_una_lista_cambiada_la_distingue) {
  estado_partida e;
  e.items_pistacho = {A::lupa};
  e.puertas_abiertas = {id_puerta(1)};
  estado_partida copia = e;
  EXPECT_EQ(copia, e);
  // The copy owns its lists, so adding to it leaves the original alone and the two records stop
  // being equal.
  copia.items_pistacho.push_back(A::pala);
  EXPECT_NE(copia, e);
}

TEST(Estado_partida, El_mundo_del_juego_tiene_sus_vistas_puertas_y_articulos) {
  // Builds the view table first, since the world's views are compared with it below.
  vistas::creo();
  const mundo_de_partida m = mundo_del_juego();
  ASSERT_EQ(m.vistas.size(), vistas::map_vistas.size());
  EXPECT_EQ(int(*m.vistas.begin()), 1);
  EXPECT_EQ(int(*m.vistas.rbegin()), 28);
  // Together with the first and last ids, 1 and 48, this count leaves no gap in a sorted set of
  // distinct doors.
  ASSERT_EQ(m.puertas.size(), 48u);
  EXPECT_EQ(int(*m.puertas.begin()), 1);
  EXPECT_EQ(int(*m.puertas.rbegin()), 48);
  EXPECT_EQ(m.portones, (std::set<id_puerta>{id_puerta(27), id_puerta(29), id_puerta(30), id_puerta(46)}));
  ASSERT_EQ(m.articulos.size(), 57u);
  // The article numbers are not continuous: 10 belongs to no article, so a loop over a plain range
  // would invent one.
  EXPECT_FALSE(m.articulos.contains(A(10)));
  // Being in the map is not enough: the value differs between articles, true for dvd and false for
  // nevera, so code must read it and not just test for the key.
  EXPECT_TRUE(m.articulos.at(A::dvd));
  EXPECT_FALSE(m.articulos.at(A::nevera));
}

}  // namespace
