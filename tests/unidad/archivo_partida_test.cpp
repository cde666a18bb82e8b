// The save file's text: the writer and the reader round trip, every edited file the reader
// takes or refuses (a refused one leaving the record as it was), version 1 files, the size
// limit, and thousands of damaged saves that are either refused or read into a game the
// world can take.
#include <gtest/gtest.h>

#include <functional>
#include <locale>
#include <numeric>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "guardado/archivo.hpp"
#include "guardado/formato.hpp"
#include "tests/carpeta_temporal.hpp"
#include "tests/imprime_partida.hpp"
#include "tests/partidas_de_prueba.hpp"

namespace {

using A = id_articulo;
using R = formato::regla_clave;

// Fixture for the tests of this file. The world is built once for the whole suite because the
// tests just read it; each test makes its own records and texts, so their order does not matter.
class Archivo_partida : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    vistas::creo();
    mundo = new mundo_de_partida(mundo_del_juego());
  }
  static void TearDownTestSuite() {
    // Deleting and then clearing the pointer leaves nothing dangling between suites. A repeated
    // run in the same process goes through SetUpTestSuite again and gets a new world.
    delete mundo;
    mundo = nullptr;
  }

  // Calls the parser directly on a string. An empty optional means the text was refused; pruebo
  // goes through archivo instead, since that is where an existing record could be overwritten.
  static std::optional<estado_partida> lee(const std::string& texto) {
    std::istringstream in(texto);
    return formato::leo(in, *mundo);
  }
  // For texts that must be accepted. A function that returns a value cannot use the ASSERT macros,
  // so a refusal is recorded as a failure and a default record is returned, which lets the caller
  // carry on without touching an empty optional.
  static estado_partida lee_bien(const std::string& texto) {
    auto e = lee(texto);
    if (!e) ADD_FAILURE() << "refused:\n" << texto;
    return e.value_or(estado_partida{});
  }

  static inline mundo_de_partida* mundo = nullptr;
};

// --- The writer -----------------------------------------------------------------------------------

TEST_F(Archivo_partida, Las_partidas_a_mano_son_exactamente_lo_que_escribe_el_escritor) {
  // Byte-for-byte equality here is what lets other tests compare the writer's output with these
  // constants and edit them by line, as files the writer itself would produce.
  for (const std::string* texto : {&PARTIDA_INICIAL, &PARTIDA_JUGADA}) {
    const estado_partida e = lee_bien(*texto);
    EXPECT_EQ(formato::escribo(e), *texto);
  }
}

TEST_F(Archivo_partida, Escribir_leer_y_escribir_da_el_mismo_texto_y_el_mismo_estado) {
  estado_partida e = lee_bien(PARTIDA_JUGADA);
  e.tiempo_juego = 100080.7f;  // past 27 hours: six digits would lose the tenths
  // Values that show lost digits: 0.1f has no exact decimal form of a few digits, 1199.99988f is
  // the last float below the 1200 limit of the world, and 1e-7f would become zero if written with
  // a handful of fixed decimals.
  e.einstein_x = 0.1f;
  e.melonia_y = 1199.99988f;
  e.rata_x = 1e-7f;
  const std::string texto = formato::escribo(e);
  const estado_partida leido = lee_bien(texto);
  EXPECT_EQ(leido, e);
  EXPECT_EQ(formato::escribo(leido), texto);
  // The float nearest to 100080.7 is 100080.703125, as floats of this size are 1/128 apart. Nine
  // significant digits give 100080.703, enough to read the same float back; six would give 100081.
  EXPECT_NE(texto.find("tiempo_juego 100080.703\n"), std::string::npos) << texto;
}

// How many lines of ids follow the row's own line in this record.
std::size_t ids_tras(const formato::linea& l, const estado_partida& e) {
  std::size_t n = 0;
  for (const formato::valor& v : l.valores) {
    // A row's values are variants, and the two list kinds hold a pointer to a member of the
    // record. The arrow binds tighter than the member-pointer operator, so this reads as
    // e.*(a->lista). Other kinds of value add no lines.
    if (const auto* a = std::get_if<formato::lista_articulos>(&v)) n += (e.*a->lista).size();
    if (const auto* p = std::get_if<formato::lista_puertas>(&v)) n += (e.*p->lista).size();
  }
  return n;
}

// Walks the table and the written text side by side, with i as the text line where the current row
// should start. A missing or extra line shifts the rows after it, so their keys stop matching.
TEST_F(Archivo_partida, El_escritor_escribe_cada_linea_de_la_tabla_con_su_clave_y_una_por_id) {
  const estado_partida e = lee_bien(PARTIDA_JUGADA);
  const auto lineas = en_lineas(formato::escribo(e));
  std::size_t i = 0;
  for (const formato::linea& l : formato::lineas()) {
    // Fatal on purpose: going on would index past the end of the text when the writer gives fewer
    // lines than the table asks for.
    ASSERT_LT(i, lineas.size());
    // Rows without a key hold just values, so there is no word to compare, but they still take up
    // a line and are counted below.
    if (!l.clave.empty()) {
      EXPECT_EQ(lineas[i].substr(0, lineas[i].find(' ')), l.clave) << "line " << i;
    }
    // One line for the row itself plus one for each id. A list row with two ids moves i by 3, an
    // empty list by 1.
    i += 1 + ids_tras(l, e);
  }
  // Catches lines written after the last row of the table, which the loop would not see.
  EXPECT_EQ(i, lineas.size());
}

// A comma for the decimal point, as some user locales have: the file does not change.
struct con_coma : std::numpunct<char> {
  char do_decimal_point() const override { return ','; }
  // Groups of three digits. The thousands separator of numpunct<char> is a comma by default, so
  // 1000 would come out as 1,000 and integers would change as well as decimals.
  std::string do_grouping() const override { return "\3"; }
};

TEST_F(Archivo_partida, El_texto_no_depende_del_idioma_del_programa) {
  const estado_partida e = lee_bien(PARTIDA_JUGADA);
  // The locale takes ownership of the facet, so there is no delete. Streams copy the global locale
  // when they are constructed, so both the writing and the reading have to happen after this line
  // to be put to the test.
  const std::locale antes = std::locale::global(std::locale(std::locale::classic(), new con_coma));
  const std::string texto = formato::escribo(e);
  const auto leido = lee(PARTIDA_JUGADA);
  // Put back before the checks, so that failure messages and later tests do not run under the
  // comma locale.
  std::locale::global(antes);
  EXPECT_EQ(texto, PARTIDA_JUGADA);
  EXPECT_EQ(leido, e);
}


// --- Edited files -------------------------------------------------------------------------------

// The list under the key replaced by these ids.
std::string con_lista(const std::string& texto, std::string_view clave, const std::vector<int>& ids) {
  // Works on whole lines: the key's line carries the count and the ids follow it, one per line.
  // Replacing a list of two ids by {7} removes three lines and puts in two, the key with a 1 and
  // then the 7.
  auto lineas = en_lineas(texto);
  const std::size_t i = linea_de(lineas, clave);
  // The old count, read from the text after the first space, tells how many id lines belong to the
  // list. It has to be right in the input text, or lines of the next entry would be erased too.
  const std::size_t antes = std::stoul(lineas.at(i).substr(lineas[i].find(' ') + 1));
  lineas.erase(lineas.begin() + std::ptrdiff_t(i + 1), lineas.begin() + std::ptrdiff_t(i + 1 + antes));
  // The count is rewritten from the new ids, so a refusal of the result comes from the ids or
  // their number and not from a count that disagrees with them. Cases about wrong counts edit the
  // key's line with cambia.
  std::vector<std::string> nuevas{std::string(clave) + " " + std::to_string(ids.size())};
  for (int id : ids) nuevas.push_back(std::to_string(id));
  lineas.erase(lineas.begin() + std::ptrdiff_t(i));
  lineas.insert(lineas.begin() + std::ptrdiff_t(i), nuevas.begin(), nuevas.end());
  return une(lineas);
}

// The start with the cupboard empty, so that any item may be put anywhere.
const std::string SIN_ARMARIO = con_lista(PARTIDA_INICIAL, "armario_comedor:", {});

// These items in einstein's backpack, over the start with an empty cupboard unless told.
std::string con_items(const std::vector<int>& ids, const std::string& base = SIN_ARMARIO) {
  return con_lista(base, "items_einstein:", ids);
}

// One flag changed: "clave b" lines and "clave" / "b" pairs alike.
std::string con(std::string_view clave, const std::string& valor, const std::string& base = PARTIDA_INICIAL) {
  const auto lineas = en_lineas(base);
  // When the whole line is the key, its value stands on the following line, at offset 1. Otherwise
  // key and value share a line, and that line is rebuilt with both.
  if (lineas.at(linea_de(lineas, clave)) == clave) return cambia(base, clave, 1, valor);
  return cambia(base, clave, 0, std::string(clave) + " " + valor);
}

// One text and what must come of it. The name goes into the failure trace, which is how a row of a
// long table is told from the others.
struct caso {
  std::string nombre;
  std::string texto;
  bool aceptado;
  // Extra checks on the loaded record. The default does nothing, so a row may stop after the
  // expected result.
  std::function<void(const estado_partida&)> comprueba = [](const estado_partida&) {};
};

// Each file is read over a record holding another game: a refusal must leave it whole.
void pruebo(const std::vector<caso>& casos, const mundo_de_partida& mundo) {
  std::istringstream jugada(PARTIDA_JUGADA);
  // If this text were refused, value() would throw and the test would fail here, before any case
  // is judged against an empty record.
  const estado_partida otro = formato::leo(jugada, mundo).value();
  for (const caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    // A new copy for each case, so what one case loads cannot reach the next.
    estado_partida e = otro;
    std::istringstream in(c.texto);
    // Goes through the call that receives an existing record, so that both halves of the promise
    // are seen: the result, and a record left alone on refusal.
    const bool leido = archivo().cargo_partida(e, in, mundo);
    // Not fatal, so that one wrong row does not hide the rest of the table.
    EXPECT_EQ(leido, c.aceptado) << c.nombre;
    if (!leido) {
      EXPECT_EQ(e, otro) << c.nombre << ": a refused file changed the record";
    }
    // The extra checks need a record that was loaded and was meant to be; after an unexpected
    // acceptance they would just add noise to the failure above.
    if (leido && c.aceptado) c.comprueba(e);
  }
}

// The header is compared as a whole line, so a trailing space or carriage return is refused,
// although blanks are accepted after the last line. Two of the three headers are taken here; the
// third, brol_587, belongs to the version 1 tests. A right header with no record after it is still
// refused.
TEST_F(Archivo_partida, La_primera_linea_es_una_de_las_tres_cabeceras_entera) {
  pruebo({{"cabecera_antigua_de_version_2", cambia(PARTIDA_INICIAL, "brol587_v2", 0, "brol_587_v2"), true},
          {"cabecera_con_retorno_de_carro", cambia(PARTIDA_INICIAL, "brol587_v2", 0, "brol587_v2\r"), false},
          {"cabecera_con_espacio_final", cambia(PARTIDA_INICIAL, "brol587_v2", 0, "brol587_v2 "), false},
          {"cabecera_de_version_3", cambia(PARTIDA_INICIAL, "brol587_v2", 0, "brol587_v3"), false},
          {"cabecera_en_mayusculas", cambia(PARTIDA_INICIAL, "brol587_v2", 0, "BROL587_V2"), false},
          {"linea_en_blanco_antes_de_la_cabecera", "\n" + PARTIDA_INICIAL, false},
          {"texto_vacio", "", false},
          {"solo_la_cabecera", "brol587_v2\n", false}},
         *mundo);
}

// Blanks of any usual kind may follow and the last newline may be missing. A repeated final line
// counts as extra text even though its key is a known one. A NUL is not a blank; it is built with
// a length because a plain string literal would end before it.
TEST_F(Archivo_partida, Tras_la_ultima_linea_solo_hay_blancos) {
  pruebo({{"blancos_tras_la_ultima_linea", PARTIDA_INICIAL + "\n \t\r\n", true},
          {"sin_salto_de_linea_final", PARTIDA_INICIAL.substr(0, PARTIDA_INICIAL.size() - 1), true},
          {"palabra_tras_la_ultima_linea", PARTIDA_INICIAL + "x\n", false},
          {"numero_tras_la_ultima_linea", PARTIDA_INICIAL + "0\n", false},
          {"broma_dos_veces", PARTIDA_INICIAL + "broma_game_over_mostrada 0\n", false},
          {"nul_tras_la_ultima_linea", PARTIDA_INICIAL + std::string(1, '\0'), false}},
         *mundo);
}

// In version 2 the three final entries are required, in order and with their keys spelled right.
// Removing the middle one leaves the next key where the missing one is expected. The cupboard
// notice is also compared by key, and its value must be 0 or 1.
TEST_F(Archivo_partida, Las_claves_finales_se_comparan_y_la_version_2_las_exige) {
  const std::string& J = PARTIDA_JUGADA;
  pruebo({{"v2_acaba_tras_las_puertas", corta_desde(J, "aviso_mision_mostrado"), false},
          {"v2_sin_jaula", quita(J, "jaula_mando_abierta"), false},
          {"v2_sin_broma", corta_desde(J, "broma_game_over_mostrada"), false},
          {"aviso_mision_otra_clave", cambia(J, "aviso_mision_mostrado", 0, "aviso 1"), false},
          {"jaula_otra_clave", cambia(J, "jaula_mando_abierta", 0, "jaula 1"), false},
          {"broma_otra_clave", cambia(J, "broma_game_over_mostrada", 0, "broma 1"), false},
          {"aviso_mision_sin_valor", cambia(J, "aviso_mision_mostrado", 0, "aviso_mision_mostrado"), false},
          {"finales_leidos", J, true,
           [](const estado_partida& e) {
             EXPECT_TRUE(e.aviso_mision_mostrado);
             EXPECT_TRUE(e.jaula_mando_abierta);
             EXPECT_TRUE(e.broma_game_over_mostrada);
           }},
          {"aviso_del_armario_a_cero",
           cambia(J, "armario_comedor_aviso_mostrado", 0, "armario_comedor_aviso_mostrado 0"), true},
          {"aviso_del_armario_otra_palabra", cambia(J, "armario_comedor_aviso_mostrado", 0, "armario_aviso 1"),
           false},
          {"aviso_del_armario_a_dos",
           cambia(J, "armario_comedor_aviso_mostrado", 0, "armario_comedor_aviso_mostrado 2"), false}},
         *mundo);
}

// Every word the reader only skips may be anything; every word it compares must be itself.
TEST_F(Archivo_partida, Las_claves_saltadas_admiten_cualquier_palabra_y_las_comparadas_no) {
  const estado_partida jugada = lee_bien(PARTIDA_JUGADA);
  int saltadas = 0, comparadas = 0;
  for (const formato::linea& l : formato::lineas()) {
    // The header has a test of its own, and rows without a key have no word to replace.
    if (l.regla == R::cabecera || l.regla == R::ninguna) continue;
    auto lineas = en_lineas(PARTIDA_JUGADA);
    std::string& suya = lineas.at(linea_de(lineas, l.clave));
    // Just the key is replaced and the value stays, so a refusal can come from the word alone.
    suya.replace(0, l.clave.size(), "otra_palabra");
    const auto leido = lee(une(lineas));
    if (l.regla == R::saltada) {
      ++saltadas;
      // Equality with the untouched reading shows that the odd word was skipped without shifting
      // the values after it.
      EXPECT_EQ(leido, jugada) << l.clave;
    } else {
      ++comparadas;
      EXPECT_FALSE(leido) << l.clave;
    }
  }
  // Changing how a row treats its key changes this number, so the choice has to be made here as
  // well. The check on skipped rows makes sure that branch ran at all.
  EXPECT_EQ(comparadas, 5);  // the cupboard notice, the doors and the three final keys
  EXPECT_GT(saltadas, 0);
}

TEST_F(Archivo_partida, Cada_personaje_esta_en_una_vista_del_juego) {
  std::vector<caso> casos;
  for (std::string_view quien : {"einstein", "melonia", "pistacho"}) {
    // Offset 2 from the name is the view. Some values name no view; others are refused for their
    // form, since an integer takes no decimals, plus sign or trailing letter. 2147483648 is one
    // more than a 32-bit int can hold.
    for (std::string v : {"0", "29", "-1", "25.0", "+25", "25x", "2147483648"})
      casos.push_back({std::string(quien) + "_en_vista_" + v, cambia(PARTIDA_INICIAL, quien, 2, v), false});
    // The accepted values come from the world, so a view added to the game is tried with the three
    // characters without editing this test.
    for (id_vista v : mundo->vistas)
      casos.push_back({std::string(quien) + "_en_vista_" + std::to_string(int(v)),
                       cambia(PARTIDA_INICIAL, quien, 2, std::to_string(int(v))), true});
  }
  pruebo(casos, *mundo);
}

TEST_F(Archivo_partida, Las_puertas_abiertas_son_puertas_del_juego_sin_portones_ni_repetidas) {
  std::vector<int> todas;
  // The largest list a save may hold: the doors of the world without the gates, which are doors
  // too but are not accepted as saved ones.
  for (id_puerta p : mundo->puertas)
    if (!mundo->portones.contains(p)) todas.push_back(int(p));
  // One more than the doors of the world, a number that distinct doors could not fill. A count of
  // 11 is a different case: it is allowed in itself, but it makes the reader take the following
  // line as an id.
  const std::string cuenta_49 = "puertas_abiertas: " + std::to_string(mundo->puertas.size() + 1);
  std::vector<caso> casos = {
      {"puertas_ninguna", con_lista(PARTIDA_INICIAL, "puertas_abiertas:", {}), true,
       [](const estado_partida& e) { EXPECT_TRUE(e.puertas_abiertas.empty()); }},
      {"puertas_todas_menos_los_portones", con_lista(PARTIDA_INICIAL, "puertas_abiertas:", todas), true,
       [&](const estado_partida& e) { EXPECT_EQ(e.puertas_abiertas.size(), todas.size()); }},
      {"puertas_49_con_48_puertas", cambia(PARTIDA_INICIAL, "puertas_abiertas:", 0, cuenta_49), false},
      {"puertas_cuenta_negativa", cambia(PARTIDA_INICIAL, "puertas_abiertas:", 0, "puertas_abiertas: -1"), false},
      {"puertas_cuenta_con_decimales", cambia(PARTIDA_INICIAL, "puertas_abiertas:", 0, "puertas_abiertas: 10.0"),
       false},
      {"puertas_menos_ids_que_la_cuenta", cambia(PARTIDA_INICIAL, "puertas_abiertas:", 0, "puertas_abiertas: 11"),
       false},
      {"puerta_cero", cambia(PARTIDA_INICIAL, "puertas_abiertas:", 1, "0"), false},
      {"puerta_49", cambia(PARTIDA_INICIAL, "puertas_abiertas:", 1, "49"), false},
      {"puerta_negativa", cambia(PARTIDA_INICIAL, "puertas_abiertas:", 1, "-1"), false},
      {"puerta_repetida", cambia(PARTIDA_INICIAL, "puertas_abiertas:", 2, "1"), false},
  };
  // A gate is a real door of the world, so these cases are refused for being gates and not for an
  // unknown id.
  for (id_puerta p : mundo->portones)
    casos.push_back({"puerta_porton_" + std::to_string(int(p)),
                     cambia(PARTIDA_INICIAL, "puertas_abiertas:", 1, std::to_string(int(p))), false});
  pruebo(casos, *mundo);
}

// A backpack holds up to 4 items and the cupboard up to 10, each tried at its limit and one past
// it. The backpack lists start from the empty cupboard, so that no id is refused for being stored
// twice. A count above its ids swallows the next line, and one below leaves an id where the next
// entry should begin.
TEST_F(Archivo_partida, Las_listas_caben_en_su_sitio) {
  pruebo({{"mochila_con_4", con_items({1, 3, 9, 14}), true,
           [](const estado_partida& e) { EXPECT_EQ(e.items_einstein.size(), 4u); }},
          {"mochila_con_5", con_items({1, 3, 9, 14, 18}), false},
          {"mochila_de_pistacho_con_5", con_lista(SIN_ARMARIO, "items_pistacho:", {1, 3, 9, 14, 18}), false},
          {"armario_con_10", con_lista(PARTIDA_INICIAL, "armario_comedor:", {46, 4, 1, 3, 9, 12, 14, 18, 19, 20}),
           true, [](const estado_partida& e) { EXPECT_EQ(e.armario_comedor.size(), 10u); }},
          {"armario_con_11", con_lista(PARTIDA_INICIAL, "armario_comedor:", {46, 4, 1, 3, 9, 12, 14, 18, 19, 20, 21}),
           false},
          {"mochila_cuenta_negativa", cambia(PARTIDA_INICIAL, "items_einstein:", 0, "items_einstein: -1"), false},
          {"mochila_cuenta_con_decimales", cambia(PARTIDA_INICIAL, "items_einstein:", 0, "items_einstein: 0.0"),
           false},
          {"mochila_cuenta_mayor_que_sus_ids", cambia(PARTIDA_INICIAL, "items_melonia:", 0, "items_melonia: 1"),
           false},
          {"armario_cuenta_menor_que_sus_ids", cambia(PARTIDA_INICIAL, "armario_comedor:", 0, "armario_comedor: 1"),
           false}},
         *mundo);
}

// Unknown ids, ids in the wrong form and known items that cannot be picked up are all refused. The
// values that do not fit in an int or have decimals are edited into the text of a valid list,
// because con_items takes ints.
TEST_F(Archivo_partida, Solo_se_guardan_articulos_del_juego_que_se_pueden_recoger) {
  std::vector<caso> casos = {
      {"articulo_10", con_items({10}), false},
      {"articulo_0", con_items({0}), false},
      {"articulo_59", con_items({59}), false},
      {"articulo_negativo", con_items({-1}), false},
      {"articulo_que_no_cabe_en_un_entero", cambia(con_items({1}), "items_einstein:", 1, "2147483648"), false},
      {"articulo_con_decimales", cambia(con_items({1}), "items_einstein:", 1, "1.5"), false},
      {"nevera_en_el_armario", con_lista(PARTIDA_INICIAL, "armario_comedor:", {46, 4, 16}), false},
  };
  // Each item of the game goes alone in the backpack, with the cupboard empty, so nothing but its
  // own pickable mark decides. That mark is also the expected result.
  for (const auto& [id, recogible] : mundo->articulos)
    casos.push_back({(recogible ? "solo_" : "fijo_") + std::to_string(int(id)), con_items({int(id)}), recogible});
  pruebo(casos, *mundo);
}

// An item has one place among the backpacks, the cupboard and the people who were given it. The
// flags of the boss and the soldier count as places: the start keeps the DVD in the cupboard, so
// setting boss_tiene_dvd is refused there and accepted once the cupboard is empty. With the
// soldier served, laxante_gastado must come out true although the case edits just his flag.
TEST_F(Archivo_partida, Nada_se_guarda_dos_veces) {
  const std::string pistacho_con_1 = con_lista(con_items({1}), "items_pistacho:", {1});
  pruebo({{"repetido_en_una_mochila", con_items({1, 1}), false},
          {"repetido_entre_dos_mochilas", pistacho_con_1, false},
          {"repetido_entre_mochila_y_armario", con_items({46}, PARTIDA_INICIAL), false},
          {"dvd_en_el_armario_y_con_el_jefe", con("boss_tiene_dvd", "1"), false},
          {"dvd_solo_con_el_jefe", con("boss_tiene_dvd", "1", SIN_ARMARIO), true,
           [](const estado_partida& e) { EXPECT_TRUE(e.boss_tiene_dvd); }},
          {"agua_laxante_en_la_mochila_y_con_el_soldado", con("soldado_con_laxante", "1", con_items({49})), false},
          {"agua_laxante_solo_con_el_soldado", con("soldado_con_laxante", "1"), true,
           [](const estado_partida& e) { EXPECT_TRUE(e.laxante_gastado); }}},
         *mundo);
}

TEST_F(Archivo_partida, El_personaje_activo_es_uno_de_los_tres_presos) {
  std::vector<caso> casos;
  for (std::string n : {"0", "4", "7", "8", "-1", "1.0", "+1", ""})
    casos.push_back({"activo_" + n, cambia(PARTIDA_INICIAL, "jugador_activo", 1, n), false});
  // The checks run later, inside pruebo, when the loop is over; n is therefore captured by value.
  for (int n : {1, 2, 3})
    casos.push_back({"activo_" + std::to_string(n), cambia(PARTIDA_INICIAL, "jugador_activo", 1, std::to_string(n)),
                     true, [n](const estado_partida& e) { EXPECT_EQ(int(e.jugador_activo), n); }});
  pruebo(casos, *mundo);
}

TEST_F(Archivo_partida, El_tiempo_es_finito_y_menor_que_mil_millones_de_segundos) {
  std::vector<caso> casos;
  // The limit of 1e9 is itself refused. -1e-45 rounds to the smallest negative float, which is
  // still below zero, and 1e39 is beyond the largest float. Hexadecimal, trailing letters and a
  // decimal comma are wrong in form, and an empty value leaves the next word in its place.
  for (std::string t : {"nan", "inf", "-inf", "-1", "-1e-45", "1e9", "1e30", "1e39", "0x10", "12abc", "1,5", ""})
    casos.push_back({"tiempo_" + t, cambia(PARTIDA_INICIAL, "tiempo_juego", 0, "tiempo_juego " + t), false});
  // 999999936 is the last float under the limit, as floats just below 1e9 are 64 apart. The others
  // show that exponents and plain decimals are both read to the nearest float.
  const std::pair<std::string, float> buenos[] = {{"0", 0.f}, {"1e3", 1000.f}, {"999999936", 999999936.f},
                                                  {"5432.25", 5432.25f}, {"0.000001", 1e-6f}};
  for (const auto& [t, valor] : buenos)
    casos.push_back({"tiempo_" + t, cambia(PARTIDA_INICIAL, "tiempo_juego", 0, "tiempo_juego " + t), true,
                     [valor](const estado_partida& e) { EXPECT_EQ(e.tiempo_juego, valor); }});
  pruebo(casos, *mundo);
}

TEST_F(Archivo_partida, Las_posiciones_son_puntos_del_mundo) {
  std::vector<caso> casos;
  for (std::string_view quien : {"einstein", "melonia", "pistacho"}) {
    // x goes from 0 to 2240 and y from 0 to 1200. A lone 900 makes the reader take y from the next
    // line, and a third number lands where the view is expected, so a wrong amount of numbers is
    // refused as well.
    for (std::string p : {"nan 900", "inf 900", "900 -inf", "2240.5 900", "-0.5 900", "900 1200.5", "1e30 900",
                          "900 -1e30", "900", "900 900 900", "9e2x 900"})
      casos.push_back({std::string(quien) + "_en_" + p, cambia(PARTIDA_INICIAL, quien, 1, p), false});
    // Both ends of each range are inside, and -0 passes because it equals 0.
    for (std::string p : {"0 0", "2240 1200", "-0 0", "6.06e2 1.172e3"})
      casos.push_back({std::string(quien) + "_en_" + p, cambia(PARTIDA_INICIAL, quien, 1, p), true});
  }
  // The rat's line starts with a flag before its point, so 2 is refused there even with a good
  // position.
  for (std::string r : {"0 nan 725", "0 486 inf", "0 -1 725", "0 486 1e30", "2 486 725", "0 486"})
    casos.push_back({"rata_" + r, cambia(PARTIDA_INICIAL, "rata", 1, r), false});
  pruebo(casos, *mundo);
}

// Flags are exactly 0 or 1, integers have nothing after their digits.
TEST_F(Archivo_partida, Los_indicadores_son_0_o_1_y_nada_mas) {
  std::vector<caso> casos;
  // Several of these are numerically 0 or 1, such as 01, +1 and -0. They are refused because a
  // flag is judged by its text and not by its number.
  for (std::string b : {"01", "+1", "-0", "00", "2", "-1", "1.0", "true", "uno", ""}) {
    casos.push_back({"tierra_excavada_" + b, con("tierra_excavada", b), false});
    casos.push_back({"tv_on_" + b, con("tv_on", b), false});
    // The flags tried sit in different layouts: alone, within a list at offset 3, and second on a
    // line whose first flag stays valid. A looser reading in any one of these would show up by
    // name.
    casos.push_back({"mosca_" + b, cambia(PARTIDA_INICIAL, "moscas_vivas", 3, b), false});
    casos.push_back({"moneda_" + b, con("monedas_usadas", "0 " + b), false});
    casos.push_back({"disfraz_" + b, con("einstein_disfrazado:", b), false});
  }
  casos.push_back({"tierra_excavada_1", con("tierra_excavada", "1"), true,
                   [](const estado_partida& e) { EXPECT_TRUE(e.tierra_excavada); }});
  casos.push_back({"mosca_muerta", cambia(PARTIDA_INICIAL, "moscas_vivas", 3, "0"), true,
                   [](const estado_partida& e) {
                     // Offset 3 from the key is the third fly, index 2 of the array, since offset
                     // 1 is the first.
                     EXPECT_EQ(e.moscas_vivas, (std::array<bool, 5>{1, 1, 0, 1, 1}));
                   }});
  pruebo(casos, *mundo);
}

// What the rest of the record has used up, or given away, is not in any list as well.
TEST_F(Archivo_partida, Lo_que_el_estado_deja_fuera_de_juego_no_esta_en_las_listas) {
  // The first value of the rat's line is the dead flag; its position stays in range so that it
  // causes no refusal.
  const std::string rata_muerta = cambia(SIN_ARMARIO, "rata", 1, "1 486 725");
  // The four laces together, which also fill a backpack exactly.
  const std::string con_cuerda = con_items({28, 29, 30, 31});
  // A made item excludes its parts, and the exclusion follows the chain: the laces 28 to 31 go
  // with neither the rope 27, nor the magnet on a rope 33, nor the screwdriver 3. It reaches
  // across containers too, as with a lace in the backpack and the rope in the cupboard. Flags work
  // the same way: pipe 40 is refused once section 1 stops dripping, but not when section 2 does.
  // The accepted rows show that the items are fine by themselves.
  pruebo({{"linterna", con_items({5}), true},
          {"pila_con_linterna", con_items({5, 4}), false},
          {"linterna_apagada_con_linterna", con_items({6, 5}), false},
          {"cordones", con_cuerda, true, [](const estado_partida& e) {
             // The laces marked as taken have to agree with the laces carried, although the case
             // edits just the backpack.
             EXPECT_EQ(e.cordones_quitados, (std::array<bool, 4>{1, 1, 1, 1}));
           }},
          {"cordon_1_con_cuerda", con_items({28, 27}), false},
          {"cordon_2_con_iman_cuerda", con_items({29, 33}), false},
          {"cordon_3_con_destornillador", con_items({30, 3}), false},
          {"cordon_4_con_cuerda_en_el_armario", con_lista(con_items({31}), "armario_comedor:", {27}), false},
          {"cuerda_e_iman", con_items({27, 32}), true},
          {"cuerda_con_iman_cuerda", con_items({27, 33}), false},
          {"cuerda_con_destornillador", con_items({27, 3}), false},
          {"iman_con_iman_cuerda", con_items({32, 33}), false},
          {"iman_con_destornillador", con_items({32, 3}), false},
          {"iman_cuerda_con_destornillador", con_items({33, 3}), false},
          {"queso_y_veneno", con_items({12, 14}), true},
          {"veneno_con_queso_envenenado", con_items({14, 13}), false},
          {"queso_con_queso_envenenado", con_items({12, 13}), false},
          {"veneno_con_la_rata_muerta", con_items({14}, rata_muerta), false},
          {"queso_con_la_rata_muerta", con_items({12}, rata_muerta), false},
          {"queso_envenenado_con_la_rata_muerta", con_items({13}, rata_muerta), false},
          {"rata_muerta_sin_nada", rata_muerta, true, [](const estado_partida& e) { EXPECT_TRUE(e.queso_gastado); }},
          {"pala", con_items({9}), true},
          {"pala_con_la_tierra_excavada", con("tierra_excavada", "1", con_items({9})), false},
          {"mando", con_items({25}), true},
          {"mando_con_la_tele_encendida", con("tv_on", "1", con_items({25})), false},
          {"pilas_con_el_mando_funcionando", con("mando_tv_funciona", "1", con_items({26})), false},
          {"tubo_1_con_su_tramo_arreglado", cambia(con_items({40}), "tuberias_gotean", 1, "0"), false},
          {"tubo_2_con_su_tramo_arreglado", cambia(con_items({41}), "tuberias_gotean", 2, "0"), false},
          {"tubo_3_con_su_tramo_arreglado", cambia(con_items({42}), "tuberias_gotean", 3, "0"), false},
          {"tubo_1_con_otro_tramo_arreglado", cambia(con_items({40}), "tuberias_gotean", 2, "0"), true},
          {"abrelatas_y_lata", con_items({22, 23}), true},
          {"abrelatas_con_la_lata_abierta", con_items({22, 24}), false},
          {"lata_con_la_lata_abierta", con_items({23, 24}), false},
          {"lata_con_el_gato_en_el_pulsador", con("gato_en_pulsador", "1", con_items({23})), false},
          {"agua_y_laxante", con_items({2, 48}), true},
          {"agua_con_agua_laxante", con_items({2, 49}), false},
          {"laxante_con_agua_laxante", con_items({48, 49}), false},
          {"laxante_con_el_soldado_servido", con("soldado_con_laxante", "1", con_items({48})), false},
          {"moneda_1_gastada", con("monedas_usadas", "1 0", con_items({52})), false},
          {"moneda_2_gastada", con("monedas_usadas", "0 1", con_items({53})), false},
          {"moneda_1_con_la_otra_gastada", con("monedas_usadas", "0 1", con_items({52})), true},
          {"taquilla_abierta_sin_la_recreativa", con("taquilla_abierta", "1"), false},
          {"taquilla_abierta_con_la_recreativa", con("arcade_on", "1", con("taquilla_abierta", "1")), true}},
         *mundo);
}

// --- Version 1 --------------------------------------------------------------------------------

// A version-1 file of the same game: its header, one more integer after each view, and no
// joke game-over line.
std::string en_version_1(const std::string& texto, const std::array<int, 3>& extras) {
  std::string t = quita(cambia(texto, "brol587_v2", 0, "brol_587"), "broma_game_over_mostrada");
  const std::string_view quienes[] = {"einstein", "melonia", "pistacho"};
  // The view is at offset 2 from the name, so the added integer ends up at offset 3, which is
  // where the cases below edit it.
  for (std::size_t i = 0; i < 3; ++i) t = inserta(t, quienes[i], 2, {std::to_string(extras[i])});
  return t;
}

// A zero in any of the three integers means the joke was seen, so {3, 0, 2} gives true and {3, 2,
// 1} or negative numbers give false. The tail may stop after the doors or after the mission
// notice, but the notice cannot be skipped with the cage present. The joke line itself is not
// accepted in this version.
TEST_F(Archivo_partida, Version_1_lleva_un_entero_tras_cada_vista_y_un_0_es_la_broma_ya_vista) {
  estado_partida sin_broma = lee_bien(PARTIDA_JUGADA);
  // The version 1 text has no joke line, and {3, 2, 1} has no zero, so this flag is the one
  // difference expected from the played game.
  sin_broma.broma_game_over_mostrada = false;
  const auto con_broma = [](bool b) {
    return [b](const estado_partida& e) { EXPECT_EQ(e.broma_game_over_mostrada, b); };
  };
  const std::string v1 = en_version_1(PARTIDA_JUGADA, {3, 2, 1});
  pruebo({{"v1_extras_3_0_2", en_version_1(PARTIDA_JUGADA, {3, 0, 2}), true, con_broma(true)},
          {"v1_extras_3_2_1", v1, true, [&](const estado_partida& e) { EXPECT_EQ(e, sin_broma); }},
          {"v1_extras_0_5_7", en_version_1(PARTIDA_JUGADA, {0, 5, 7}), true, con_broma(true)},
          {"v1_extras_5_7_0", en_version_1(PARTIDA_JUGADA, {5, 7, 0}), true, con_broma(true)},
          {"v1_extras_negativos", en_version_1(PARTIDA_JUGADA, {-3, -2, -1}), true, con_broma(false)},
          {"v1_acaba_tras_las_puertas", corta_desde(v1, "aviso_mision_mostrado"), true,
           [](const estado_partida& e) {
             // Both flags are true in the game the record held before the load, so false here
             // shows that missing entries get their default and not what was there.
             EXPECT_FALSE(e.aviso_mision_mostrado);
             EXPECT_FALSE(e.jaula_mando_abierta);
           }},
          {"v1_sin_jaula", quita(v1, "jaula_mando_abierta"), true,
           [](const estado_partida& e) {
             EXPECT_TRUE(e.aviso_mision_mostrado);
             EXPECT_FALSE(e.jaula_mando_abierta);
           }},
          {"v1_sin_aviso_con_jaula", quita(v1, "aviso_mision_mostrado"), false},
          {"v1_con_linea_de_broma", v1 + "broma_game_over_mostrada 0\n", false},
          {"v1_sin_los_enteros", cambia(PARTIDA_JUGADA, "brol587_v2", 0, "brol_587"), false},
          {"v1_entero_que_no_es_entero", cambia(v1, "einstein", 3, "x"), false},
          {"v1_entero_con_decimales", cambia(v1, "einstein", 3, "0.0"), false},
          {"v1_vista_29", cambia(v1, "melonia", 2, "29"), false},
          {"v1_basura_al_final", v1 + "x\n", false}},
         *mundo);
}

// --- Size ---------------------------------------------------------------------------------------

TEST_F(Archivo_partida, Un_archivo_de_mas_de_64_KiB_se_rechaza_aunque_sea_valido) {
  // Pads with spaces, which are accepted after the last line, so size is the one thing that
  // changes. The size asked for must be at least that of the start, or the unsigned subtraction
  // would wrap around.
  const auto rellena = [](std::size_t tamano) {
    return PARTIDA_INICIAL + std::string(tamano - PARTIDA_INICIAL.size(), ' ');
  };
  pruebo({{"64_KiB_justos", rellena(formato::TAMANO_MAXIMO), true},
          {"un_byte_de_mas", rellena(formato::TAMANO_MAXIMO + 1), false},
          {"un_mega_sin_saltos_de_linea", std::string(1 << 20, 'b'), false}},
         *mundo);
}

TEST_F(Archivo_partida, Desde_una_ruta_se_lee_un_archivo_de_partida_y_nada_mas) {
  carpeta_temporal carpeta;
  const estado_partida otro = lee_bien(PARTIDA_JUGADA);
  // The same promise as in pruebo, for the call that takes a path: a refused file leaves the
  // record as it was.
  const auto desde = [&](const std::filesystem::path& ruta) {
    estado_partida e = otro;
    const bool leido = archivo().cargo_partida(e, ruta, *mundo);
    if (!leido) {
      EXPECT_EQ(e, otro) << ruta;
    }
    return leido ? std::optional(e) : std::nullopt;
  };
  EXPECT_EQ(desde(carpeta.escribe("buena.save", PARTIDA_INICIAL)), lee_bien(PARTIDA_INICIAL));
  const std::string relleno(formato::TAMANO_MAXIMO - PARTIDA_INICIAL.size(), '\n');
  EXPECT_TRUE(desde(carpeta.escribe("justa.save", PARTIDA_INICIAL + relleno)));
  // The padding alone is already of the maximum size, so the file passes the limit by the length
  // of the start.
  EXPECT_FALSE(desde(carpeta.escribe("grande.save",
                                     PARTIDA_INICIAL + std::string(formato::TAMANO_MAXIMO, '\n'))));
  EXPECT_FALSE(desde(carpeta.ruta() / "no_existe.save"));
  // The path of a folder, which exists but is not a file. On Linux a folder can be opened for
  // reading and fail later, so a successful open is not enough to accept it.
  EXPECT_FALSE(desde(carpeta.ruta()));
  // Cut after 100 bytes: a good beginning with the rest missing.
  EXPECT_FALSE(desde(carpeta.escribe("rota.save", PARTIDA_INICIAL.substr(0, 100))));
}

// --- The item lists on their own ----------------------------------------------------------------

TEST_F(Archivo_partida, Cargo_items_lee_una_clave_una_cuenta_y_tantos_ids) {
  struct caso_items {
    std::string nombre, texto;
    bool leido;
    std::vector<int> ids;  // the list afterwards
  };
  // What the list holds before each call. Success replaces it, even with an empty list, and
  // failure leaves it alone, also when some ids were read before the missing one. The ids are not
  // checked against the world at this level: 999 and -5 are accepted.
  const std::vector<int> antes{7, 7, 7};
  const caso_items casos[] = {
      {"dos", "lo_que_sea: 2\n46\n4\n", true, {46, 4}},
      {"ninguno", "items: 0\n", true, {}},
      {"cualquier_entero", "items: 2 999 -5", true, {999, -5}},
      {"cuenta_negativa", "items: -1\n", false, antes},
      {"faltan_ids", "items: 3\n1\n2\n", false, antes},
      {"id_con_decimales", "items: 1\n4.5\n", false, antes},
      {"sin_cuenta", "items:", false, antes},
      {"vacio", "", false, antes},
  };
  for (const caso_items& c : casos) {
    std::vector<id_articulo> lista(antes.size(), A(7));
    std::istringstream in(c.texto);
    EXPECT_EQ(archivo().cargo_items(in, lista), c.leido) << c.nombre;
    std::vector<int> ids;
    for (id_articulo id : lista) ids.push_back(int(id));
    EXPECT_EQ(ids, c.ids) << c.nombre;
  }
}

// --- Damaged saves ------------------------------------------------------------------------------

TEST_F(Archivo_partida, Una_partida_danada_se_rechaza_o_se_lee_como_una_partida_que_el_mundo_admite) {
  // The seed is a constant, so that the mutation number in a failure message can be used to find
  // the same text again.
  mutador m(587);
  int aceptadas = 0, rechazadas = 0;
  for (int i = 0; i < 6000; ++i) {
    // Even rounds start from the new game and odd ones from the played one. Every third round is
    // damaged twice, and as 2 and 3 share no factor those rounds fall on both: round 0 on the
    // first, round 3 on the second.
    std::string t = m.muta(i % 2 == 0 ? PARTIDA_INICIAL : PARTIDA_JUGADA);
    if (i % 3 == 0) t = m.muta(t);
    const auto e = lee(t);
    if (!e) {
      ++rechazadas;
      continue;
    }
    ++aceptadas;
    ASSERT_TRUE(partida_coherente(*e, *mundo)) << "mutation " << i << ":\n" << t;
    // The written text is not compared with the damaged one, which may differ in skipped words or
    // blanks and still be accepted. What must hold is that writing settles it: reading that text
    // gives the same record, and writing it again the same bytes.
    const std::string escrito = formato::escribo(*e);
    const auto otra = lee(escrito);
    ASSERT_TRUE(otra) << "mutation " << i << " does not read back:\n" << escrito;
    ASSERT_EQ(*otra, *e) << "mutation " << i;
    ASSERT_EQ(formato::escribo(*otra), escrito) << "mutation " << i;
  }
  // A reader that refused everything would pass the loop untouched. These floors make sure that
  // both outcomes were tried many times.
  EXPECT_GT(aceptadas, 100);
  EXPECT_GT(rechazadas, 1000);
}

}  // namespace
