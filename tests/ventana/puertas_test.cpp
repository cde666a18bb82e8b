// The doors on a real window, with the generated pictures, the walkable mask and scripted
// events: clicking, walking there, opening both sides and crossing; the locks and their
// messages; the keypad door; light on the far side; the label; ladder doors; a character
// switch disarming a door; the menu button; and how the doors look over the world.
#include <SFML/Graphics/RectangleShape.hpp>
#include <functional>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "tests/con_paquete.hpp"
#include "tests/puertas_comun.hpp"
#include "interfaz/botones.hpp"
#include "interfaz/mensajes.hpp"
#include "interfaz/teclado.hpp"
#include "motor/audio.hpp"
#include "motor/raton.hpp"
#include "motor/sprite.hpp"
#include "motor/texturas.hpp"
#include "motor/vistas.hpp"
#include "mundo/contenedores.hpp"
#include "mundo/escaleras.hpp"
#include "mundo/gotas.hpp"
#include "mundo/jugadores.hpp"
#include "mundo/mochilas.hpp"
#include "mundo/puertas.hpp"
#include "espectador.hpp"
#include "ventana_comun.hpp"

namespace {

using A = id_articulo;
using J = id_jugador;
using M = id_mensaje;
using V = id_vista;

constexpr float PASO = 0.02f;  // the frame time of the walks here
constexpr int MAX_FOTOGRAMAS = 600;
const std::string CHEQUEO_WATER = "Chequea si está water roto.\n";
const std::string SIN_REPARAR = "Las tuberías no están reparadas.\n";

class PuertasVentana : public con_mensajes, protected espectador {
 protected:
  void SetUp() override {
    prepara_ventana();
    INICIALIZA_CAMINO();
    ESCENA.set_fondo("fondo.png");
    vistas::creo();
    contenedores::creo();
    jugadores::creo();
    crea_puertas();
    for (auto& [id, m] : mochilas_propias) mochilas::map_mochilas[id] = &m;
    eventos::FUENTE_PRUEBA = [this](sf::Event& e) {
      e = sf::Event{};
      if (hay_mensaje()) return despide(e);
      en_pantalla = nullptr;
      return false;
    };
    escucha();
    teclado::RESPUESTA_PRUEBA = [this](teclado::modo m) {
      tecleos.push_back(m);
      return numero_tecleado;
    };
    gotas::creo();  // every section dripping, the water running
    RELOJ.restart();
  }
  void TearDown() override {
    deja_de_escuchar();
    teclado::RESPUESTA_PRUEBA = nullptr;
    boton_menu_juego::btn_juego = nullptr;
    olvida_puertas();
    mochilas::map_mochilas.clear();
    mensajes::elimino_mensaje_flotante();
    recoge_mundo();
    gotas::creo();  // every section dripping, the water running
  }
  static jugador& el(J id) { return *jugadores::map_jugadores.at(id); }

  // The character j standing at the door's target point (the ladder's top for a ladder door).
  static sf::Vector2f meta_de(const puerta& p) {
    return p.por_escalera ? *escaleras::arriba_de(p.escalera) : p.punto_acceso;
  }
  // The door armed and its character arriving, walking on towards somewhere else; what the
  // door did is then written to standard output and kept.
  void llega(puerta& p, jugador& j) {
    controla(j.id, p.vista, meta_de(p));
    j.sprite->muevo(meta_de(p) + sf::Vector2f(0.f, -60.f));
    p.cruzando = true;
    olvida();
    tecleos.clear();
    ::testing::internal::CaptureStdout();
    p.check_cruzo_puerta();
    salida = ::testing::internal::GetCapturedStdout();
  }
  // A press with the mouse over the middle of a door's picture.
  static void clic_en(const puerta& p) {
    const sf::FloatRect r = p.sprite->sprite.getGlobalBounds();
    raton_en_mundo({r.left + r.width / 2.f, r.top + r.height / 2.f});
    CLIC_IZDO = true;
  }
  // Scene passes until the condition holds; false when it never did.
  static bool pasa_hasta(const std::function<bool()>& listo) {
    for (int i = 0; i < MAX_FOTOGRAMAS; ++i) {
      if (listo()) return true;
      DELTA_TIME = PASO;
      ESCENA.run();
    }
    DELTA_TIME = 0.f;
    return listo();
  }
  // One scene pass with no time gone by: the characters find their foot layers, after
  // the doors, as in the game.
  static void asienta() {
    DELTA_TIME = 0.f;
    ESCENA.run();
  }
  // Long enough for a gate to reach the end of its frames, either way.
  static void anima_hasta_el_final(puerta& p) {
    DELTA_TIME = 1.f;
    for (int i = 0; i < 8; ++i) p.sprite->run();
    DELTA_TIME = 0.f;
  }
  void lleva(J id, std::vector<A> items) { mochilas_propias.at(id).articulos = std::move(items); }

  std::map<J, mochila> mochilas_propias{{J::einstein, {}}, {J::melonia, {}}, {J::pistacho, {}}};
  std::vector<teclado::modo> tecleos;
  int numero_tecleado = -1;
  std::string salida;  // what the last arrival wrote to standard output
};

// --- Opening and crossing ---------------------------------------------------------------------------

TEST_F(PuertasVentana, Una_puerta_sin_cerradura_se_abre_por_los_dos_lados_al_llegar_y_se_cruza_al_segundo_clic) {
  puerta& p = la_puerta(43);  // the toilet's stair door, to door 12 in the visiting room
  jugador& m = controla(J::melonia, V::wc, {1420, 1143});
  asienta();

  clic_en(p);
  ESCENA.run();
  EXPECT_TRUE(p.cruzando);
  EXPECT_FALSE(CLIC_IZDO) << "the door took the click";
  EXPECT_EQ(m.sprite->destino_final, p.punto_acceso);
  ASSERT_TRUE(pasa_hasta([&] { return !p.cerrada; })) << "never arrived";
  EXPECT_FALSE(la_puerta(12).cerrada) << "the other side opens too";
  EXPECT_FALSE(p.cruzando);
  EXPECT_EQ(m.vista, V::wc) << "opened, not crossed";
  EXPECT_EQ(m.sprite->get_posicion(), p.punto_acceso);
  ASSERT_EQ(sonidos.size(), 1u) << "one opening sound: the far side opens silently";
  EXPECT_EQ(sonidos[0], &audio::sonido_puerta);
  EXPECT_EQ(audio::sonido_puerta.getBuffer(), &audio::buffer(audio::id_sonido::puerta_abrir));
  EXPECT_TRUE(vistos.empty());

  clic_en(p);
  ASSERT_TRUE(pasa_hasta([&] { return m.vista != V::wc; }));
  EXPECT_EQ(m.vista, V::sala_visitas);
  EXPECT_EQ(vistas::actual, V::sala_visitas);
  EXPECT_EQ(m.sprite->get_posicion(), la_puerta(12).punto_acceso);
}

TEST_F(PuertasVentana, Un_clic_en_otro_sitio_deja_la_puerta_armada_y_un_cambio_de_personaje_la_desarma) {
  puerta& p = la_puerta(43);
  jugador& e = controla(J::einstein, V::wc, {1420, 1143});
  asienta();
  clic_en(p);
  ESCENA.run();
  ASSERT_TRUE(p.cruzando);
  raton_en_mundo({1450, 1140});
  CLIC_IZDO = true;
  ESCENA.run();
  EXPECT_TRUE(p.cruzando) << "a click elsewhere does not disarm it";
  EXPECT_EQ(e.sprite->destino_final, raton::coordenadas()) << "walking there instead";

  jugadores::cambio_jugador(J::melonia);
  ASSERT_EQ(jugadores::activo, J::melonia);
  for (const auto& [id, d] : puertas::map_puertas) {
    SCOPED_TRACE(int(id));
    EXPECT_FALSE(d->cruzando);
  }
  controla(J::melonia, V::wc, p.punto_acceso);
  ESCENA.run();
  EXPECT_TRUE(p.cerrada) << "melonia reaching it does not use einstein's door";
}

// --- The locks ---------------------------------------------------------------------------------

// What a case does to the door (and the world) before the character arrives.
using prepara_puerta = std::function<void(puerta&)>;

struct caso_cerradura {
  std::string que;
  int id;
  J quien;
  bool disfrazado;
  prepara_puerta prepara;
  std::optional<int> tecleado;  // what the keypad answers; none: it must not come up
  std::vector<M> vistos;
  int rechazos;        // error sounds; a refusal's message is not shown while an exit is pending
  bool abre;           // the door and the far one end up open
  bool cruza;          // the character ends up in the far door's view
  bool para;           // the walk was stopped
  std::string salida;  // standard output
};

const std::optional<int> SIN_TECLADO;
const prepara_puerta TAL_CUAL = [](puerta&) {};
const prepara_puerta ABIERTA = [](puerta& p) {
  p.abre(false);
  puertas::busca(p.salida)->abre(false);
};

std::vector<caso_cerradura> casos_cerraduras() {
  const auto reparadas = [](bool agua) {
    return [agua](puerta&) {
      for (auto& [tubo, g] : gotas::map_gotas) g->goteando = false;
      gotas::tuberia_abierta = agua;
    };
  };
  // Door 10 once the thirsty guard has gone, with this code of its own.
  const auto sin_vigilar = [](int codigo) {
    return [codigo](puerta& p) {
      p.vigilada = false;
      p.codigo = codigo;
    };
  };
  const auto con_salida_pendiente = [](prepara_puerta antes) {
    return [antes](puerta& p) {
      antes(p);
      SALIDA_SOLICITADA = true;
    };
  };
  std::vector<caso_cerradura> casos = {
      {"23 cerrada sin disfraz", 23, J::melonia, false, TAL_CUAL, SIN_TECLADO,
       {M::acceso_restringido}, 1, false, false, true, ""},
      {"23 abierta: cualquiera sale", 23, J::melonia, false, ABIERTA, SIN_TECLADO,
       {}, 0, true, true, true, ""},
      {"34 con disfraz se abre tras el tirador", 34, J::einstein, true, TAL_CUAL, SIN_TECLADO,
       {}, 0, true, false, false, CHEQUEO_WATER},
      {"19 solo desde el otro lado", 19, J::melonia, false, TAL_CUAL, SIN_TECLADO,
       {M::abre_fuera}, 1, false, false, true, ""},
      {"10 vigilada, sin teclado", 10, J::einstein, false, TAL_CUAL, SIN_TECLADO,
       {M::vigilante_en_puerta}, 1, false, false, true, CHEQUEO_WATER},
      {"14 atornillada", 14, J::melonia, false, TAL_CUAL, SIN_TECLADO,
       {M::atornillada}, 1, false, false, true, CHEQUEO_WATER},
      {"16 atornillada", 16, J::melonia, false, TAL_CUAL, SIN_TECLADO,
       {M::atornillada}, 1, false, false, true, CHEQUEO_WATER},
      {"21 con llave", 21, J::einstein, false, TAL_CUAL, SIN_TECLADO,
       {M::puerta_cerrada}, 1, false, false, true, CHEQUEO_WATER},
      {"12 sin reparar", 12, J::einstein, false, TAL_CUAL, SIN_TECLADO,
       {M::water_roto}, 1, false, false, true, CHEQUEO_WATER + SIN_REPARAR},
      {"12 reparada sin agua", 12, J::einstein, false, reparadas(false), SIN_TECLADO,
       {M::abre_agua}, 1, false, false, true, CHEQUEO_WATER},
      {"12 reparada con agua", 12, J::einstein, false, reparadas(true), SIN_TECLADO,
       {}, 0, true, false, false, CHEQUEO_WATER},
      {"27 porton: solo la placa", 27, J::melonia, false, TAL_CUAL, SIN_TECLADO,
       {}, 0, false, false, false, CHEQUEO_WATER},
      // The keypad: the door's own code or the master code opens it and its partner.
      {"10 sin vigilar, el maestro, que es el suyo", 10, J::einstein, false, sin_vigilar(9470), 9470,
       {M::cod_maestro}, 0, true, false, true, CHEQUEO_WATER},
      {"10 sin vigilar, un numero equivocado", 10, J::einstein, false, sin_vigilar(9470), 1234,
       {M::codigo_incorrecto}, 1, false, false, true, CHEQUEO_WATER},
      {"10 sin vigilar, teclado cancelado", 10, J::einstein, false, sin_vigilar(9470), -1,
       {}, 0, false, false, true, CHEQUEO_WATER},
      {"10 con un codigo propio distinto", 10, J::einstein, false, sin_vigilar(1111), 1111,
       {}, 0, true, false, true, CHEQUEO_WATER},
      {"10 con otro propio, el maestro", 10, J::einstein, false, sin_vigilar(1111), 9470,
       {M::cod_maestro}, 0, true, false, true, CHEQUEO_WATER},
      // The stair handle: only einstein, only at a closed door of the stairwell. Cut short by
      // a pending exit, nothing more happens, so the walk goes on.
      {"34 cerrada, einstein, tirador cortado", 34, J::einstein, false, con_salida_pendiente(TAL_CUAL), SIN_TECLADO,
       {}, 0, false, false, false, ""},
      {"34 cerrada, melonia no tira", 34, J::melonia, false, con_salida_pendiente(TAL_CUAL), SIN_TECLADO,
       {}, 1, false, false, true, ""},
      {"34 abierta, einstein no tira", 34, J::einstein, false, con_salida_pendiente(ABIERTA), SIN_TECLADO,
       {}, 1, true, false, true, ""},
      {"24 fuera del hueco, einstein no tira", 24, J::einstein, false, con_salida_pendiente(TAL_CUAL), SIN_TECLADO,
       {}, 0, true, false, false, CHEQUEO_WATER},
  };
  // Only the disguise gets through the stairwell's inner floors, open or closed.
  for (int id = 33; id <= 39; ++id)
    for (const bool abierta : {false, true})
      casos.push_back({std::to_string(id) + (abierta ? " abierta" : " cerrada") + " sin disfraz", id, J::melonia,
                       false, abierta ? ABIERTA : TAL_CUAL, SIN_TECLADO,
                       {M::acceso_restringido}, 1, abierta, false, true, ""});
  return casos;
}

TEST_F(PuertasVentana, Cada_cerradura_dice_lo_suyo_en_su_orden) {
  for (const caso_cerradura& c : casos_cerraduras()) {
    SCOPED_TRACE(c.que);
    gotas::creo();  // every section dripping, the water running
    olvida_puertas();
    crea_puertas();
    puerta& p = la_puerta(c.id);
    puerta& otra = *puertas::busca(p.salida);
    jugador& j = el(c.quien);
    j.disfrazado = c.disfrazado;
    c.prepara(p);
    const bool abierta_antes = !p.cerrada;
    numero_tecleado = c.tecleado.value_or(-1);
    LOGROS_SIN_GUARDAR = false;
    llega(p, j);
    SALIDA_SOLICITADA = false;
    EXPECT_EQ(vistos, c.vistos);
    EXPECT_EQ(errores, c.rechazos);
    EXPECT_EQ(!p.cerrada, c.abre);
    EXPECT_EQ(!otra.cerrada, c.abre);
    EXPECT_EQ(j.vista, c.cruza ? otra.vista : p.vista);
    EXPECT_EQ(j.sprite->moviendo_a_xy, !c.para);
    EXPECT_EQ(salida, c.salida);
    EXPECT_FALSE(p.cruzando);
    EXPECT_EQ(tecleos.size(), c.tecleado ? 1u : 0u);
    if (!tecleos.empty()) {
      EXPECT_EQ(tecleos[0], teclado::modo::codigo);
    }
    const bool con_codigo = c.tecleado && c.abre;
    EXPECT_EQ(LOGROS_SIN_GUARDAR, con_codigo) << "only the keypad's opening is progress";
    EXPECT_EQ(sono(audio::sound_logro), con_codigo);
    EXPECT_EQ(sono(audio::sonido_puerta), c.abre && !abierta_antes) << "the door's own opening sound";
    j.disfrazado = false;
  }
}

TEST_F(PuertasVentana, Para_pasar_a_una_vista_oscura_hace_falta_la_linterna_encendida) {
  const struct caso {
    const char* que;
    int id;
    std::vector<A> mochila;
    bool luz_al_otro_lado;
    std::vector<M> vistos;
    bool cruza;
  } casos[] = {
      {"sin linterna", 2, {}, false, {M::muy_oscuro}, false},
      {"con la linterna sin pila", 2, {A::pila, A::linterna_off}, false, {M::muy_oscuro, M::linterna_sin_bateria},
       false},
      {"con la linterna encendida", 2, {A::linterna_on}, false, {}, true},
      {"con la luz encendida alla", 2, {}, true, {}, true},
      {"hacia una vista con luz", 3, {}, false, {}, true},
  };
  for (const caso& c : casos) {
    SCOPED_TRACE(c.que);
    vistas::creo();
    olvida_puertas();
    crea_puertas();
    puerta& p = la_puerta(c.id);
    ABIERTA(p);
    const puerta& otra = *puertas::busca(p.salida);
    vistas::map_vistas.at(otra.vista).luz = c.luz_al_otro_lado || otra.vista == V::hueco_escalera;
    lleva(J::melonia, c.mochila);
    llega(p, el(J::melonia));
    EXPECT_EQ(vistos, c.vistos);
    EXPECT_EQ(errores, c.vistos.empty() ? 0 : 1) << "the flashlight's battery is a plain message";
    EXPECT_EQ(el(J::melonia).vista, c.cruza ? otra.vista : p.vista);
    EXPECT_FALSE(el(J::melonia).sprite->moviendo_a_xy);
  }
}

TEST_F(PuertasVentana, Una_puerta_de_escalera_se_cruza_al_llegar_arriba_de_la_escalera) {
  for (const int id : {13, 26, 41, 48}) {
    SCOPED_TRACE(id);
    olvida_puertas();
    crea_puertas();
    puerta& p = la_puerta(id);
    const puerta& otra = *puertas::busca(p.salida);
    jugador& m = controla(J::melonia, p.vista, p.punto_acceso);
    mira(p.vista, p.sprite->get_posicion());
    asienta();
    clic_en(p);
    ESCENA.run();
    EXPECT_EQ(m.sprite->destino_final, p.punto_acceso) << "a click walks to the foot of the ladder";
    p.cruzando = true;
    ESCENA.run();
    EXPECT_EQ(m.vista, p.vista) << "the foot is not the way through";
    llega(p, m);
    EXPECT_EQ(m.vista, otra.vista);
    EXPECT_EQ(m.sprite->get_posicion(), otra.punto_acceso);
  }
}

// --- The label and the menu button -----------------------------------------------------------------

TEST_F(PuertasVentana, Una_puerta_cerrada_ofrece_abrir_y_en_el_hueco_solo_desde_su_planta) {
  const struct caso {
    const char* que;
    int id;
    sf::Vector2f pies;  // of the active character, einstein, in the door's view
    prepara_puerta prepara;
    bool etiqueta;
  } casos[] = {
      {"cerrada", 24, {1100, 1143}, TAL_CUAL, true},
      {"abierta", 24, {1100, 1143}, ABIERTA, false},
      {"arrastrando", 24, {1100, 1143}, [](puerta&) { ARRASTRANDO_SPRITE = true; }, false},
      {"un porton", 27, {1500, 746}, TAL_CUAL, false},
      {"en el hueco, desde su planta", 33, {1951, 867}, TAL_CUAL, true},
      {"en el hueco, desde otra planta", 33, {2209, 969}, TAL_CUAL, false},
      {"en el hueco, en un tramo", 33, {1951, 867}, [](puerta&) { el(J::einstein).en_escalera = true; }, false},
  };
  for (const caso& c : casos) {
    SCOPED_TRACE(c.que);
    olvida_puertas();
    crea_puertas();
    puerta& p = la_puerta(c.id);
    jugador& e = controla(J::einstein, p.vista, c.pies);
    mira(p.vista, p.sprite->get_posicion());
    c.prepara(p);
    const sf::FloatRect r = p.sprite->sprite.getGlobalBounds();
    raton_en_mundo({r.left + r.width / 2.f, r.top + r.height / 2.f});
    p.print_mensaje();
    EXPECT_EQ(mensajes::id_mensaje_flotante, c.etiqueta ? M::abrir : M::ninguno);
    mensajes::elimino_mensaje_flotante();
    ARRASTRANDO_SPRITE = e.en_escalera = false;
  }
}

TEST_F(PuertasVentana, Con_el_raton_en_el_boton_de_menu_ninguna_puerta_hace_nada) {
  boton_menu menu;
  const sf::Vector2f centro = menu.boton_interior->sprite->get_posicion();
  puerta& p = la_puerta(24);
  puerta& porton = la_puerta(27);
  controla(J::einstein, V::sala_llave_agua, p.punto_acceso);
  raton_en_interfaz(centro);
  // The door's picture right under the button, so the press would be on both.
  const sf::Vector2f bajo_el_boton = WINDOW.mapPixelToCoords(raton::posicion_ventana(), VISTA_JUEGO);
  p.set_posicion(bajo_el_boton.x - 12.f, bajo_el_boton.y - 40.f);
  ASSERT_TRUE(p.sprite->raton_encima());
  porton.abre(false);
  mensajes::muestro_mensaje_flotante(M::abrir);

  for (const bool con_boton : {true, false}) {
    SCOPED_TRACE(con_boton);
    boton_menu_juego::btn_juego = con_boton ? &menu : nullptr;
    p.cruzando = true;
    CLIC_IZDO = true;
    DELTA_TIME = 1.f;  // a whole gate frame
    p.run();
    porton.run();
    DELTA_TIME = 0.f;
    EXPECT_EQ(p.cerrada, con_boton) << "arrival is not tested under the button";
    EXPECT_EQ(CLIC_IZDO, con_boton) << "nor is the click taken";
    EXPECT_TRUE(p.cruzando) << (con_boton ? "still armed" : "armed again by the click");
    EXPECT_EQ(porton.sprite->get_frame_actual(), con_boton ? 0 : 1) << "nor do gates move";
    if (con_boton) {
      EXPECT_EQ(mensajes::id_mensaje_flotante, M::ninguno) << "and the label goes";
    }
  }
}

// --- How they look ---------------------------------------------------------------------------------

TEST_F(PuertasVentana, Cada_puerta_se_dibuja_en_su_sitio_y_la_abierta_se_ve_distinta) {
  ASSERT_TRUE(ESCENA.fondo_cargado);
  const auto retrato = [](const puerta& p) {
    mira(p.vista, p.sprite->get_posicion());
    dibuja_mundo();
    // The access point, marked for whoever looks at the pictures.
    sf::RectangleShape marca({3.f, 3.f});
    marca.setFillColor(sf::Color::Red);
    marca.setPosition(p.punto_acceso - sf::Vector2f(1.f, 1.f));
    WINDOW.setView(VISTA_JUEGO);
    WINDOW.draw(marca);
    return captura();
  };
  const auto zona = [](const sf::Image& img, const puerta& p) {
    const sf::FloatRect r = p.sprite->sprite.getGlobalBounds();
    std::vector<sf::Color> pixeles;
    for (float y = r.top + 0.5f; y < r.top + r.height; y += 1.f)
      for (float x = r.left + 0.5f; x < r.left + r.width; x += 1.f) {
        const sf::Vector2i px = pixel_juego({x, y});
        if (px.x >= 0 && px.y >= 0 && px.x < int(img.getSize().x) && px.y < int(img.getSize().y))
          pixeles.push_back(img.getPixel(unsigned(px.x), unsigned(px.y)));
      }
    return pixeles;
  };
  for (auto& [id, p] : puertas::map_puertas) {
    SCOPED_TRACE(int(id));
    p->cierra(false);
    anima_hasta_el_final(*p);
    const sf::Image cerrada = retrato(*p);
    cerrada.saveToFile(DIR_ARTEFACTOS "/puerta_" + std::to_string(int(id)) + "_cerrada.png");
    p->abre(false);
    anima_hasta_el_final(*p);
    const sf::Image abierta = retrato(*p);
    abierta.saveToFile(DIR_ARTEFACTOS "/puerta_" + std::to_string(int(id)) + "_abierta.png");
    const bool una_sola = p->sprite->get_frame_actual() < 0;
    EXPECT_EQ(zona(cerrada, *p) == zona(abierta, *p), una_sola) << "only a hatch looks the same open";
  }
}

}  // namespace
