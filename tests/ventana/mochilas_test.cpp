// The backpack on a real window, driven as the main loop drives it: the left button's flags
// set for one scene pass, the pointer at real window pixels. The slots, dragging out and
// releasing, the full backpack's refusal, and the hints shown while dragging.
#include <SFML/Graphics/Image.hpp>
#include <vector>

#include "tests/con_paquete.hpp"
#include "interfaz/mensajes.hpp"
#include "motor/raton.hpp"
#include "motor/shaders.hpp"
#include "motor/sprite.hpp"
#include "motor/texturas.hpp"
#include "motor/vistas.hpp"
#include "mundo/articulos.hpp"
#include "mundo/jugadores.hpp"
#include "mundo/mochilas.hpp"
#include "ventana_comun.hpp"

namespace {

using A = id_articulo;

constexpr int CAPA_MENSAJE = 20100;  // where a full-screen message stands

class MochilasVentana : public con_mensajes {
 protected:
  void SetUp() override {
    prepara_ventana();
    LOGROS_SIN_GUARDAR = true;  // a scripted close stays pending and the window open
    VISTA_JUEGO = sf::View(sf::FloatRect(0.f, 0.f, 320.f, 200.f));
    mensajes::REPRODUCE_EFECTO = [this](mensajes::efecto e) { sonidos.push_back(e); };
    guion.instala();
    INICIALIZA_CAMINO();
    vistas::creo();
    articulos::creo();
    jugadores::creo();
    mochilas::creo();
    // Einstein alone in the kitchen; nobody else stands there.
    controla(id_jugador::einstein, id_vista::cocina, {60.f, 170.f});
  }
  void TearDown() override {
    mensajes::REPRODUCE_EFECTO = mensajes::suena_efecto;
    mensajes::elimino_mensaje_flotante();
    recoge_mundo();
  }
  static articulo& el(A id) { return *articulos::map_articulos.at(id); }
  static mochila& la_de_einstein() { return *mochilas::map_mochilas.at(id_jugador::einstein); }
  static sf::Vector2f hueco(unsigned i) { return {4.f + 19.f * float(i), 180.f}; }

  // One frame of the main loop with what the left button did in it.
  static void pasada(bool pulsa, bool suelta) {
    CLIC_IZDO = pulsa;
    SUELTO_BOTON_IZDO = suelta;
    ESCENA.run();
  }
  // Einstein's backpack holding these, open.
  static mochila& llena_con(const std::vector<A>& ids) {
    mochila& m = la_de_einstein();
    for (A id : ids) EXPECT_TRUE(m.meto(id));
    m.abro();
    return m;
  }

  guion_eventos guion;
  std::vector<mensajes::efecto> sonidos;
};

// The colour of interface pixel (x, y) of a capture.
sf::Color en(const sf::Image& img, float x, float y) {
  const sf::Vector2i q = pixel_interfaz({x, y});
  return img.getPixel(unsigned(q.x), unsigned(q.y));
}

TEST_F(MochilasVentana, Cuatro_huecos_blancos_translucidos_en_la_barra) {
  WINDOW.clear(sf::Color::Black);
  WINDOW.setView(VISTA_INTERFAZ);
  la_de_einstein().dibuja();
  const sf::Image img = captura();
  const sf::Color gris(64, 64, 64);  // white at alpha 64 over black
  for (unsigned i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    const float x = 4.f + 19.f * float(i);
    EXPECT_EQ(en(img, x, 179), gris);
    EXPECT_EQ(en(img, x + 17, 196), gris);
    EXPECT_EQ(en(img, x + 9, 188), gris);
    EXPECT_EQ(en(img, x + 18, 188), sf::Color::Black) << "a one-pixel gap to the next";
    EXPECT_EQ(en(img, x + 9, 178), sf::Color::Black);
    EXPECT_EQ(en(img, x + 9, 197), sf::Color::Black);
  }
  EXPECT_EQ(en(img, 3, 188), sf::Color::Black);
}

TEST_F(MochilasVentana, Lo_arrastrado_del_hueco_0_y_soltado_sobre_nada_vuelve_al_final) {
  mochila& m = llena_con({A::linterna_off, A::pala, A::veneno, A::iman});
  articulo& a = el(A::linterna_off);

  raton_en_interfaz(hueco(0) + sf::Vector2f(8, 8));
  pasada(true, false);
  EXPECT_TRUE(ARRASTRANDO_SPRITE);
  EXPECT_FALSE(CLIC_IZDO || SUELTO_BOTON_IZDO) << "the backpack took the press";
  EXPECT_TRUE(m.arrastrando);
  EXPECT_EQ(m.articulo_en_uso, A::linterna_off);
  EXPECT_EQ(m.hueco_en_uso, 0u);
  EXPECT_EQ(m.get_items(), (std::vector{A::pala, A::veneno, A::iman}));
  for (unsigned i = 0; i < 3; ++i) EXPECT_EQ(el(m.get_items()[i]).sprite->get_posicion(), hueco(i));
  EXPECT_TRUE(a.arrastrado);
  EXPECT_FALSE(a.en_mochila || a.interfaz);
  EXPECT_EQ(a.capa, 20000);

  raton_en_mundo({150, 40});  // bare wall
  pasada(false, false);
  EXPECT_EQ(a.sprite->get_posicion(), raton::coordenadas()) << "it follows the mouse in the world";
  EXPECT_FALSE(mensajes::mensaje_flotando) << "nothing to give it to, nothing to use it on";

  pasada(false, true);
  EXPECT_EQ(m.get_items(), (std::vector{A::pala, A::veneno, A::iman, A::linterna_off}));
  EXPECT_TRUE(a.en_mochila && a.interfaz);
  EXPECT_FALSE(a.arrastrado);
  EXPECT_EQ(a.capa, 10050);
  EXPECT_EQ(a.sprite->get_posicion(), hueco(3));
  EXPECT_EQ(a.sprite->sprite.getScale(), sf::Vector2f(1, 1));
  EXPECT_FALSE(m.arrastrando);
  EXPECT_EQ(m.articulo_en_uso, A::ninguno);
  EXPECT_FALSE(CLIC_IZDO || SUELTO_BOTON_IZDO || ARRASTRANDO_SPRITE);
  EXPECT_TRUE(sonidos.empty()) << "a release nobody takes refuses nothing";
}

TEST_F(MochilasVentana, Pulsar_en_un_hueco_vacio_no_arrastra_nada) {
  mochila& m = llena_con({A::pala, A::veneno});
  for (unsigned i : {2u, 3u}) {
    raton_en_interfaz(hueco(i) + sf::Vector2f(8, 8));
    pasada(true, false);
    EXPECT_TRUE(CLIC_IZDO) << "left for whoever wants it";
    EXPECT_FALSE(ARRASTRANDO_SPRITE || m.arrastrando);
    EXPECT_EQ(m.get_items(), (std::vector{A::pala, A::veneno}));
  }
}

TEST_F(MochilasVentana, Una_mochila_llena_muestra_el_mensaje_21) {
  mochila& m = llena_con({A::linterna_off, A::pala, A::veneno, A::iman});
  // While a message is up, note it and dismiss it with a key.
  std::vector<const dibujable*> vistos;
  eventos::FUENTE_PRUEBA = [&vistos, paso = 0](sf::Event& e) mutable {
    const auto [desde, hasta] = ESCENA.capas.equal_range(CAPA_MENSAJE);
    if (desde == hasta) return false;
    if (paso == 0) vistos.push_back(desde->second);
    paso = (paso + 1) % 3;
    if (paso == 0) return false;
    e = sf::Event{};
    e.type = paso == 1 ? sf::Event::KeyPressed : sf::Event::KeyReleased;
    e.key.code = sf::Keyboard::A;
    return true;
  };
  EXPECT_FALSE(m.meto(A::lupa));
  ASSERT_FALSE(vistos.empty());
  EXPECT_EQ(vistos.front(), mensajes::map_mensajes.at(id_mensaje::mochila_llena));
  EXPECT_EQ(sonidos, std::vector{mensajes::efecto::error});
  EXPECT_EQ(m.get_items(), (std::vector{A::linterna_off, A::pala, A::veneno, A::iman}));
  EXPECT_FALSE(el(A::lupa).en_mochila);
}

TEST_F(MochilasVentana, Arrastrar_sobre_otro_personaje_ofrece_darselo) {
  jugador& melonia = *jugadores::map_jugadores.at(id_jugador::melonia);
  melonia.vista = id_vista::cocina;
  melonia.sprite->set_posicion(200.f, 170.f);
  mochila& m = llena_con({A::pala});
  raton_en_interfaz(hueco(0) + sf::Vector2f(8, 8));
  pasada(true, false);

  // The backpack runs before the item it drags (layers 10000 and 20000), so the hint sees
  // where the item went one frame late.
  const auto arrastra_a = [](sf::Vector2f p) {
    raton_en_mundo(p);
    pasada(false, false);
    pasada(false, false);
  };
  arrastra_a({192, 135});  // over her body
  EXPECT_EQ(mensajes::id_mensaje_flotante, id_mensaje::dar);

  // Both in the observation room: only the exchanges of that room count there.
  jugadores::jugador_activo()->vista = id_vista::sala_observacion;
  melonia.vista = id_vista::sala_observacion;
  pasada(false, false);
  EXPECT_NE(mensajes::id_mensaje_flotante, id_mensaje::dar);
  jugadores::jugador_activo()->vista = id_vista::cocina;
  melonia.vista = id_vista::cocina;
  pasada(false, false);
  EXPECT_EQ(mensajes::id_mensaje_flotante, id_mensaje::dar);

  arrastra_a({150, 40});
  EXPECT_FALSE(mensajes::mensaje_flotando);
  EXPECT_FALSE(ESCENA.contiene(mensajes::map_mensajes.at(id_mensaje::dar)));

  arrastra_a({192, 135});
  pasada(false, true);  // she takes it, there and then
  EXPECT_TRUE(m.get_items().empty());
  EXPECT_EQ(mochilas::map_mochilas.at(id_jugador::melonia)->get_items(), std::vector{A::pala});
  EXPECT_FALSE(el(A::pala).visible) << "her backpack is closed";
  EXPECT_FALSE(mensajes::mensaje_flotando);
}

TEST_F(MochilasVentana, Lo_gastado_durante_el_arrastre_no_vuelve_a_la_mochila) {
  mochila& m = llena_con({A::pala, A::veneno});
  raton_en_interfaz(hueco(0) + sf::Vector2f(8, 8));
  pasada(true, false);
  el(A::pala).arrastrado = false;  // as a rule that used it up mid-drag would leave it
  m.check_suelto_boton_izdo();     // nothing to release yet
  EXPECT_TRUE(m.arrastrando);
  SUELTO_BOTON_IZDO = true;
  m.check_suelto_boton_izdo();
  EXPECT_EQ(m.get_items(), std::vector{A::veneno});
  EXPECT_FALSE(el(A::pala).en_mochila);
  EXPECT_FALSE(m.arrastrando);
  EXPECT_EQ(m.articulo_en_uso, A::ninguno);
  EXPECT_FALSE(CLIC_IZDO || SUELTO_BOTON_IZDO || ARRASTRANDO_SPRITE);
}

TEST_F(MochilasVentana, El_aviso_de_uso_solo_quita_su_propia_etiqueta) {
  mochila& m = la_de_einstein();
  raton_en_interfaz({100, 100});
  m.aviso = id_mensaje::cavar;
  mensajes::muestro_mensaje_flotante(id_mensaje::cavar);
  m.limpio_aviso_de_uso();
  EXPECT_FALSE(mensajes::mensaje_flotando);
  EXPECT_EQ(m.aviso, id_mensaje::ninguno);

  m.aviso = id_mensaje::cavar;
  mensajes::muestro_mensaje_flotante(id_mensaje::abrir);
  m.limpio_aviso_de_uso();
  EXPECT_EQ(mensajes::id_mensaje_flotante, id_mensaje::abrir) << "someone else's label stays";
  EXPECT_EQ(m.aviso, id_mensaje::ninguno);

  // With nothing dragged there is no hint, and asking drops the old one.
  mensajes::elimino_mensaje_flotante();
  m.aviso = id_mensaje::cavar;
  mensajes::muestro_mensaje_flotante(id_mensaje::cavar);
  EXPECT_FALSE(m.muestro_mensaje_usar());
  EXPECT_FALSE(mensajes::mensaje_flotando);
}

}  // namespace
