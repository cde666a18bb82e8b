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

// The grey the torch gives a pixel of the world picture, as its light computes it.
int en_gris(const sf::Color& c) { return int(std::lround(0.299 * c.r + 0.587 * c.g + 0.114 * c.b)); }

// In a dark room, the torch lit at the picture pixel luz: the share of its full light's
// pixels, but for the box where the character stands, that show in grey the world picture of
// the dark room with its camera at esquina; and the share of the box's that differ from it,
// showing him.
struct a_la_luz {
  float sala = 0.f, personaje = 0.f;
};
a_la_luz alumbrado(const sf::Image& img, sf::Vector2i esquina, sf::Vector2i luz, const sf::IntRect& caja) {
  constexpr int RADIO = 36;  // well inside the disc's full light
  const sf::Image& mundo = mundo_empaquetado();
  int sala = 0, sala_igual = 0, personaje = 0, personaje_distinto = 0;
  for (int y = luz.y - RADIO; y <= luz.y + RADIO; y += 2)
    for (int x = luz.x - RADIO; x <= luz.x + RADIO; x += 2) {
      if (x < 0 || y < 0 || x >= int(ANCHO) || y >= int(ALTO_ESCENA)) continue;
      if ((x - luz.x) * (x - luz.x) + (y - luz.y) * (y - luz.y) > RADIO * RADIO) continue;
      const sf::Color visto = en(img, x, y);
      const int esperado = en_gris(mundo.getPixel(unsigned(esquina.x + x), unsigned(esquina.y + y)));
      const int diferencia = std::abs(int(visto.r) - esperado);
      if (caja.contains(x, y)) {
        ++personaje;
        personaje_distinto += diferencia > 24;
      } else {
        ++sala;
        sala_igual += gris(visto) && diferencia <= 8;
      }
    }
  return {sala ? float(sala_igual) / float(sala) : 0.f, personaje ? float(personaje_distinto) / float(personaje) : 0.f};
}

// The four dark rooms share their walls' picture; what stands in each tells them apart, and
// near the doors only a little: the room the light shows is the one it matches best, by a
// margin (the same screen gives the same shares, so a small one is a sure one).
const id_vista SALAS_OSCURAS[] = {id_vista::zona_oscura_1, id_vista::zona_oscura_2, id_vista::zona_oscura_3,
                                  id_vista::zona_oscura_4};
bool es_oscura(id_vista v) { return std::find(std::begin(SALAS_OSCURAS), std::end(SALAS_OSCURAS), v) != std::end(SALAS_OSCURAS); }
struct sala_vista {
  id_vista sala = id_vista::exterior;  // none
  float parecido = 0.f, siguiente = 0.f, personaje = 0.f;
};
sala_vista sala_alumbrada(const sf::Image& img, sf::Vector2i luz, const sf::IntRect& caja) {
  sala_vista vista;
  for (id_vista v : SALAS_OSCURAS) {
    const vistas::fila_vista& r = rectangulo_de(v);
    const a_la_luz a = alumbrado(img, {int(r.min_x), int(r.min_y)}, luz, caja);
    if (a.sala > vista.parecido) {
      vista.siguiente = vista.parecido;
      vista = {v, a.sala, vista.siguiente, a.personaje};
    } else {
      vista.siguiente = std::max(vista.siguiente, a.sala);
    }
  }
  return vista;
}
bool se_le_ve_en(const sala_vista& s, id_vista v) {
  return s.sala == v && s.parecido > 0.7f && s.parecido - s.siguiente > 0.02f && s.personaje > 0.15f;
}

// Where a character standing at pie (picture pixel) shows: 25 by 54 above his feet.
sf::IntRect caja_de(sf::Vector2i pie) { return {pie.x - 12, pie.y - 54, 25, 55}; }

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

  // In a dark room the view's picture shows only by the torch: he has arrived at pie in dark
  // view v when, with the pointer over him, the light shows him there in that room, and
  // nothing has moved around him for a few screenshots.
  const auto llega_a_oscuras = [&](const std::string& nombre, id_vista v, sf::Vector2f pie) {
    vista = v;
    donde = pie;
    const sf::Vector2f c = camara_de(v, pie);
    camara = {int(c.x), int(c.y)};
    const sf::Vector2i p = a_imagen(pie), luz(p.x, p.y - 27);
    const sf::IntRect caja = caja_de(p);
    mueve(luz);
    const sf::Image llegada = espera_quieta_la_zona(nombre, caja, 3, [&](const sf::Image& i) {
      return se_le_ve_en(sala_alumbrada(i, luz, caja), v);
    });
    const sala_vista s = sala_alumbrada(llegada, luz, caja);
    EXPECT_TRUE(se_le_ve_en(s, v)) << nombre << ": in dark view " << int(v) << " he should stand at "
                                   << ::testing::PrintToString(pie) << " lit by the torch at "
                                   << ::testing::PrintToString(luz) << "; the light shows view " << int(s.sala)
                                   << " best (" << s.parecido << " of its picture, the next " << s.siguiente
                                   << "), and " << s.personaje << " of his box shows him";
    return llegada;
  };
  // A click on a door (a world point of its picture) where a dark room is on either side:
  // the light stays on the door he walks to, so the click was taken once something changes
  // around it; until then, again now and then. He arrives beyond it.
  const auto cruza_a_oscuras = [&](const std::string& prefijo, const paso& por) {
    const std::string nombre = prefijo + por.nombre;
    const sf::Vector2i p = a_imagen(por.puerta);
    const sf::IntRect cerca(p.x - 40, p.y - 30, 80, 100);
    for (int vez = 0; vez < 5; ++vez) {
      mueve(p);
      const sf::Image antes = espera_quieta_la_zona(nombre + "_ante_la_puerta", cerca, 2, [](const sf::Image&) { return true; });
      clic_en_mundo(por.puerta);
      int n = 0;
      const sf::Image tras = espera(nombre + "_saliendo", [&](const sf::Image& i) {
        return cambios_en(antes, i, cerca) > 0 || ++n > ESPERA_CLIC;
      });
      if (cambios_en(antes, tras, cerca) > 0) break;
    }
    return es_oscura(por.vista) ? llega_a_oscuras(nombre, por.vista, por.llegada) : llega(nombre, por.vista, por.llegada);
  };
  const auto recorre = [&](const std::string& prefijo, const paso* desde, const paso* hasta) {
    for (const paso* p = desde; p != hasta; ++p) cruza_a_oscuras(prefijo, *p);
  };
  // An item lying in a dark room taken into the bar's slot k: the pointer over it lights it,
  // and a click walks him there. Its comment shows in a box over the dark (which dimming
  // leaves as black as it was) until a click; then the question whether to take it, yes.
  const auto coge_a_oscuras = [&](const en_el_suelo& cosa, int k) {
    const std::string nombre = cosa.icono;
    const sf::Image comentario = del_paquete(nombre + "_recogida_ilustrado"), icono = del_paquete(nombre);
    const auto con_comentario = [&](const sf::Image& i) { return centrado(i, comentario); };
    const sf::Vector2i punto = a_imagen(cosa.esquina + sf::Vector2f(4.f, 4.f));
    int n = 0;
    const sf::Image visto = espera(nombre + "_comentario", [&](const sf::Image& i) {
      if (!con_comentario(i) && n++ % ESPERA_CLIC == 0) pulsa(punto);
      return con_comentario(i);
    });
    EXPECT_TRUE(con_comentario(visto)) << nombre << "'s comment should show once he reaches it in dark view "
                                       << int(vista);
    clic({160, 100});
    const sf::Image pregunta = del_paquete("msj_comentario_confirmar_recogida");
    const sf::IntRect caja = caja_pregunta("msj_comentario_confirmar_recogida");
    const sf::Vector2i arriba(caja.left, caja.top);
    contesta_si(nombre + "_pregunta", "msj_comentario_confirmar_recogida",
                [&](const sf::Image& i) { return parecido(i, pregunta, arriba) > 0.8f; });
    const sf::Image en_la_mochila = espera_quieto(nombre + "_en_la_mochila", [&](const sf::Image& i) {
      return icono_en_hueco(i, icono, k) > 0.9f;
    });
    EXPECT_GT(icono_en_hueco(en_la_mochila, icono, k), 0.9f) << nombre << " should be in slot " << k;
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
  coge_a_oscuras(MATAMOSCAS, 2);
  // Door 7 is shut: a first click opens it (and its other side, door 9), a second crosses.
  clic_en_mundo(PUERTA_7);
  llega_a_oscuras("puerta_7_abierta", id_vista::zona_oscura_3, ANTE_LA_PUERTA_7);
  recorre("primera_", std::end(A_LA_ULTIMA_SALA) - 1, std::end(A_LA_ULTIMA_SALA));
  img = coge_a_oscuras(TUBO_3, 3);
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
  coge_a_oscuras(PALA, 1);
  img = coge_a_oscuras(LUPA, 2);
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
