// Shared by the window tests of releasing dragged items: the whole world as the game builds
// it, a person who reads the messages, the sounds heard, and dragging an item of a backpack
// onto a picture of the world or another item of the bar.
#pragma once

#include <SFML/Audio/Sound.hpp>
#include <algorithm>
#include <iterator>
#include <ostream>
#include <vector>

#include "tests/con_paquete.hpp"
#include "interfaz/mensajes.hpp"
#include "motor/audio.hpp"
#include "motor/sprite.hpp"
#include "motor/vistas.hpp"
#include "mundo/armarios.hpp"
#include "mundo/articulos.hpp"
#include "mundo/contenedores.hpp"
#include "mundo/escaleras.hpp"
#include "mundo/gotas.hpp"
#include "mundo/jugadores.hpp"
#include "mundo/mochilas.hpp"
#include "mundo/puertas.hpp"
#include "persona_de_prueba.hpp"
#include "ventana_comun.hpp"

// Ids read in a failure message.
inline void PrintTo(id_mensaje m, std::ostream* os) { *os << "message " << int(m); }
inline void PrintTo(id_articulo a, std::ostream* os) { *os << "item " << int(a); }

class SoltarVentana : public con_mensajes, protected persona_de_prueba {
 protected:
  using A = id_articulo;
  using M = id_mensaje;
  using J = id_jugador;

  void SetUp() override {
    prepara_ventana();
    INICIALIZA_CAMINO();
    vistas::creo();
    contenedores::creo();
    articulos::creo();
    pulsadores::creo();
    puertas::creo();
    jugadores::creo();
    armarios::creo();
    mochilas::creo();
    escaleras::creo();
    gotas::creo();
    instala();
    olvida();
    escucha();
    // In the world the guard waiting for the set stands right behind it, so a drop on the set
    // touches him too and is offered to him first, giving coming before the remote: here he
    // stands clear of it and each rule is seen on its own.
    quien(J::vigilante_tv).sprite->set_posicion(1745.f, 549.f);
    RELOJ.restart();
  }
  void TearDown() override {
    mensajes::elimino_mensaje_flotante();
    recoge_mundo();
    deja_de_escuchar();
  }

  // Between the cases of a table: the world as the game builds it again.
  void mundo_nuevo() {
    TearDown();
    SetUp();
  }

  static articulo& el(A id) { return *articulos::map_articulos.at(id); }
  static mochila& de(J id) { return *mochilas::map_mochilas.at(id); }
  static jugador& quien(J id) { return *jugadores::map_jugadores.at(id); }
  static armario& el_armario() { return *armarios::map_armarios.at(id_armario::comedor); }
  static sf::Vector2f hueco(unsigned i) { return mochila::POS_INI_ITEMS + sf::Vector2f(19.f * float(i), 0.f); }

  // The first view, in id order, whose rectangle holds the point.
  static id_vista vista_de(sf::Vector2f p) {
    for (const auto& [id, v] : vistas::map_vistas)
      if (p.x >= v.min_x && p.x < v.max_x && p.y >= v.min_y && p.y < v.max_y) return id;
    ADD_FAILURE() << "no view holds (" << p.x << ", " << p.y << ")";
    return id_vista::exterior;
  }

  // That character under control at p, with its backpack open in the bar holding these items.
  static mochila& toma(J id, sf::Vector2f p, const std::vector<A>& lleva) {
    if (mochila* antes = mochilas::map_mochilas.at(jugadores::activo); antes != nullptr) {
      antes->cierro();
      ESCENA.elimina(antes);
    }
    controla(id, vista_de(p), p);
    mochila& m = de(id);
    for (A a : lleva) EXPECT_TRUE(m.meto(a)) << int(a);
    m.abro();
    ESCENA.inserta(&m, mochilas::CAPA_MOCHILA);
    return m;
  }

  // A left press over that item of the bar: it leaves the backpack and follows the mouse.
  static articulo& arrastra(mochila& m, A id) {
    const auto it = std::find(m.articulos.begin(), m.articulos.end(), id);
    EXPECT_NE(it, m.articulos.end()) << "item " << int(id) << " is not in the backpack";
    raton_en_interfaz(hueco(unsigned(it - m.articulos.begin())) + sf::Vector2f(2.f, 2.f));
    CLIC_IZDO = true;
    m.check_clic_articulos();
    EXPECT_EQ(m.articulo_en_uso, id);
    return el(id);
  }
  // The mouse at a world point, and the dragged item with it, as its run would put it.
  static void lleva_a(articulo& a, sf::Vector2f p) {
    raton_en_mundo(p);
    a.sprite->set_posicion_raton();
  }
  // The mouse over that item of the bar.
  static void lleva_a_la_barra(articulo& a, unsigned i) {
    raton_en_interfaz(hueco(i) + sf::Vector2f(2.f, 2.f));
    a.sprite->set_posicion_raton();
  }
  // Where the dragged item's corner goes for its middle opaque pixel to lie on the target's.
  static sf::Vector2f sobre(const articulo& arrastrado, const sf::Sprite& blanco) {
    return punto_opaco(blanco) - punto_opaco_local(arrastrado.sprite->sprite);
  }
  // A target moved so that its middle opaque pixel lies on the world point p.
  static void pon_bajo(articulo& blanco, sf::Vector2f p) {
    const sf::Sprite& s = blanco.sprite->sprite;
    blanco.sprite->set_posicion(blanco.sprite->get_posicion() + p - punto_opaco(s));
  }
  static void suelta(mochila& m) {
    SUELTO_BOTON_IZDO = true;
    m.check_suelto_boton_izdo();
  }
};
