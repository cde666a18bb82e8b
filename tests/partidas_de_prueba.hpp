// Two save files written by hand, and ways to edit one line by line: the game as it starts,
// and a game well on its way, with items in every backpack and in the cupboard.
#pragma once

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <random>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

// Everyone where the world puts them, every fly alive, the cupboard shut on the DVD and the
// battery, and the doors that stand open at the start.
inline const std::string PARTIDA_INICIAL = R"(brol587_v2
tiempo_juego 0
einstein
606 1172
25
einstein_disfrazado: 0
melonia
1491 940
18
pistacho
1740 742
17
jugador_activo
1
moscas_vivas
1
1
1
1
1
rata
0 486 725
piedra_movida
0
nevera_abierta
0
botiquin_abierto
0
taquilla_abierta
0
hucha_rota
0
espejo_lavabo_roto
0
tierra_excavada
0
items_einstein: 0
items_melonia: 0
items_pistacho: 0
armario_comedor_cerrado
1
armario_comedor_aviso_mostrado 1
armario_comedor: 2
46
4
contenedor_traje_cerrado 1
tuberias_gotean
1
1
1
llave_tuberia_abierta
1
boss_tiene_dvd 0
tv_on 0
mando_tv_funciona 0
arcade_on 0
monedas_usadas 0 0
soldado_con_laxante 0
gato_en_pulsador 0
agua_sacada 0
puertas_abiertas: 10
1
6
13
20
25
26
28
31
41
48
aviso_mision_mostrado 0
jaula_mando_abierta 0
broma_game_over_mostrada 0
)";

// Hours in: einstein disguised on the stairs with the lit torch, the key and the wrench;
// melonia at the exchange with the open tin and the magnifier; pistacho on the plate with a
// pipe, the swatter, the baby bottle and the rope; the cupboard open on the DVD, the magnet,
// the AAA batteries and a coin. The rat is dead, a pipe repaired, the arcade running.
inline const std::string PARTIDA_JUGADA = R"(brol587_v2
tiempo_juego 5432.25
einstein
1951.5 867
22
einstein_disfrazado: 1
melonia
1322 547
14
pistacho
1750.25 746
17
jugador_activo
2
moscas_vivas
1
0
1
1
0
rata
1 300 725
piedra_movida
1
nevera_abierta
1
botiquin_abierto
1
taquilla_abierta
1
hucha_rota
1
espejo_lavabo_roto
0
tierra_excavada
0
items_einstein: 3
5
1
18
items_melonia: 2
24
21
items_pistacho: 4
40
19
20
27
armario_comedor_cerrado
0
armario_comedor_aviso_mostrado 1
armario_comedor: 4
46
32
26
53
contenedor_traje_cerrado 0
tuberias_gotean
1
0
1
llave_tuberia_abierta
0
boss_tiene_dvd 0
tv_on 0
mando_tv_funciona 0
arcade_on 1
monedas_usadas 1 0
soldado_con_laxante 0
gato_en_pulsador 0
agua_sacada 1
puertas_abiertas: 14
1
6
13
14
15
20
21
25
26
28
31
32
41
48
aviso_mision_mostrado 1
jaula_mando_abierta 1
broma_game_over_mostrada 1
)";

inline std::vector<std::string> en_lineas(const std::string& texto) {
  std::vector<std::string> lineas;
  std::istringstream in(texto);
  for (std::string l; std::getline(in, l);) lineas.push_back(l);
  return lineas;
}

inline std::string une(const std::vector<std::string>& lineas) {
  std::string texto;
  for (const auto& l : lineas) texto += l + '\n';
  return texto;
}

// The line whose first word is the key; lines.size() when there is none.
inline std::size_t linea_de(const std::vector<std::string>& lineas, std::string_view clave) {
  for (std::size_t i = 0; i < lineas.size(); ++i)
    if (lineas[i].substr(0, lineas[i].find(' ')) == clave) return i;
  return lineas.size();
}

// The text with the line `tras` lines after the key's line replaced.
inline std::string cambia(const std::string& texto, std::string_view clave, std::size_t tras,
                          const std::string& nueva) {
  auto lineas = en_lineas(texto);
  lineas.at(linea_de(lineas, clave) + tras) = nueva;
  return une(lineas);
}

// The text with its lines from the key's line on dropped.
inline std::string corta_desde(const std::string& texto, std::string_view clave) {
  auto lineas = en_lineas(texto);
  lineas.resize(linea_de(lineas, clave));
  return une(lineas);
}

// The text with lines put in after the key's line (and the `tras` lines that follow it).
inline std::string inserta(const std::string& texto, std::string_view clave, std::size_t tras,
                           const std::vector<std::string>& nuevas) {
  auto lineas = en_lineas(texto);
  const auto donde = lineas.begin() + std::ptrdiff_t(linea_de(lineas, clave) + tras + 1);
  lineas.insert(donde, nuevas.begin(), nuevas.end());
  return une(lineas);
}

// The text without the key's line.
inline std::string quita(const std::string& texto, std::string_view clave) {
  auto lineas = en_lineas(texto);
  lineas.erase(lineas.begin() + std::ptrdiff_t(linea_de(lineas, clave)));
  return une(lineas);
}

// einstein's place in the text: his sprite at "x y" in view v.
inline std::string einstein_en(const std::string& texto, const std::string& x_y, int v) {
  return cambia(cambia(texto, "einstein", 1, x_y), "einstein", 2, std::to_string(v));
}

// The lit torch einstein's only item; the battery it holds is no longer in the cupboard, which
// keeps the DVD alone.
inline std::string con_la_linterna_encendida(const std::string& texto) {
  auto lineas = en_lineas(cambia(texto, "armario_comedor:", 0, "armario_comedor: 1"));
  lineas.erase(lineas.begin() + std::ptrdiff_t(linea_de(lineas, "armario_comedor:") + 2));
  return inserta(cambia(une(lineas), "items_einstein:", 0, "items_einstein: 1"), "items_einstein:", 0, {"5"});
}

// Damaged saves: each call breaks a text in one of eight ways, the same ways for the same seed.
inline const std::string EXTREMOS[] = {"1e30", "-1",  "nan", "inf", "-inf", "2147483648", "-2147483649", "0", "1",
                                "-0",   "01",  "+1",  "1.5", "49",   "4",          "10",          "3e38",
                                "1e-45", "2240", "1200", "999999999", ""};

class mutador {
 public:
  explicit mutador(std::uint32_t semilla) : azar_(semilla) {}

  std::string muta(std::string t) {
    auto lineas = en_lineas(t);
    switch (entre(0, 7)) {
      case 0: if (!t.empty()) t[entre(0, t.size() - 1)] ^= char(1 << entre(0, 7)); return t;
      case 1: if (!t.empty()) t[entre(0, t.size() - 1)] = char(entre(0, 255)); return t;
      case 2: t.insert(entre(0, t.size()), 1, char(entre(0, 255))); return t;
      case 3: return t.substr(0, entre(0, t.size()));
      case 4: lineas.erase(lineas.begin() + std::ptrdiff_t(entre(0, lineas.size() - 1))); return une(lineas);
      case 5: {
        const std::size_t i = entre(0, lineas.size() - 1);
        lineas.insert(lineas.begin() + std::ptrdiff_t(i), lineas[i]);
        return une(lineas);
      }
      case 6:
        std::swap(lineas[entre(0, lineas.size() - 1)], lineas[entre(0, lineas.size() - 1)]);
        return une(lineas);
      default: return cambia_un_numero(t);
    }
  }

 private:
  std::size_t entre(std::size_t a, std::size_t b) {
    return std::uniform_int_distribution<std::size_t>(a, b)(azar_);
  }

  // One whitespace-delimited number of the text becomes an extreme value.
  std::string cambia_un_numero(const std::string& t) {
    std::vector<std::pair<std::size_t, std::size_t>> numeros;
    for (std::size_t i = 0; i < t.size();) {
      const std::size_t fin = std::min(t.find_first_of(" \n", i), t.size());
      if (fin > i && t.find_first_not_of("-+.0123456789e", i) >= fin) numeros.emplace_back(i, fin - i);
      i = fin + 1;
    }
    if (numeros.empty()) return t;
    const auto [inicio, largo] = numeros[entre(0, numeros.size() - 1)];
    std::string r = t;
    return r.replace(inicio, largo, EXTREMOS[entre(0, std::size(EXTREMOS) - 1)]);
  }

  std::mt19937 azar_;
};
