// The world on a real window as giving and talking to characters need it: every family
// created afresh, full-screen messages noted and dismissed with a key, effects and sounds
// listened to, and the toilet scene's pass timed by the test.
#pragma once

#include <SFML/Graphics/Image.hpp>
#include <SFML/Graphics/Texture.hpp>
#include <algorithm>
#include <sstream>
#include <string>
#include <vector>
#include "tests/con_paquete.hpp"
#include "interfaz/mensajes.hpp"
#include "motor/audio.hpp"
#include "motor/colision.hpp"
#include "motor/shaders.hpp"
#include "motor/sprite.hpp"
#include "motor/vistas.hpp"
#include "mundo/articulos.hpp"
#include "mundo/escaleras.hpp"
#include "mundo/jugadores.hpp"
#include "mundo/mochilas.hpp"
#include "mundo/puertas.hpp"
#include "mundo/verbos/dar.hpp"
#include "tests/ventana/ventana_comun.hpp"

namespace {

using A = id_articulo;
using J = id_jugador;
using M = id_mensaje;

// Readable on failure: a point as "(x, y)", messages and characters by number.
std::string en_texto(sf::Vector2f p) {
  std::ostringstream s;
  s << "(" << p.x << ", " << p.y << ")";
  return s.str();
}
std::string donde(const jugador& j) { return en_texto(j.sprite->get_posicion()); }
std::vector<int> numeros(const std::vector<M>& ids) {
  std::vector<int> n;
  for (M id : ids) n.push_back(int(id));
  return n;
}

constexpr int CAPA_CORTINA = 20099;  // a full-screen message's dimming overlay
constexpr int CAPA_MENSAJE = 20100;

// The grate of the observation room and the spots either side of it.
constexpr float REJA_X = 1438.f;
const sf::Vector2f REJA_IZQUIERDA{1412.f, 546.f};
const sf::Vector2f REJA_DERECHA{1458.f, 546.f};
constexpr int POSE_DERECHA = 2, POSE_IZQUIERDA = 3;

// Two prisoners side by side on the kitchen floor.
const sf::Vector2f EN_LA_COCINA_A{100.f, 150.f};
const sf::Vector2f EN_LA_COCINA_B{140.f, 150.f};

// Counts the scene's passes, and those while the toilet is the current view; on the toilet's
// pass given it asks for the window to close.
class sonda_escena : public dibujable {
 public:
  explicit sonda_escena(guion_eventos& guion) : guion(guion) {}
  void dibuja() override {}
  void run() override {
    ++pasadas;
    // The wipes into and out of the toilet run the world too; only the scene there counts.
    if (vistas::actual != id_vista::wc || ESCENA.capas.contains(cortinas::CAPA_CORTINA)) return;
    ++en_el_vater;
    if (en_el_vater == cierra_en) guion.simple(sf::Event::Closed);
    if (en_el_vater == 1000) SALIDA_SOLICITADA = true;  // a runaway loop is ended all the same
  }
  guion_eventos& guion;
  int pasadas = 0;
  int en_el_vater = 0;
  int cierra_en = 0;  // 0: never
};

class DarVentana : public con_mensajes {
 protected:
  void SetUp() override {
    prepara_ventana();
    guion.instala();
    eventos::FUENTE_PRUEBA = [this, del_guion = eventos::FUENTE_PRUEBA](sf::Event& e) {
      return despide_mensaje(e) || del_guion(e);
    };
    mensajes::REPRODUCE_EFECTO = [this](mensajes::efecto e) { errores += e == mensajes::efecto::error; };
    audio::EFECTO_PRUEBA = [this](const sf::Sound& s) { sonidos.push_back(&s); };
    dar::PASO_PRUEBA = [] { return 0.25f; };
    INICIALIZA_CAMINO();
    vistas::creo();
    rehace_mundo();
  }
  void TearDown() override {
    mensajes::elimino_mensaje_flotante();
    mensajes::REPRODUCE_EFECTO = mensajes::suena_efecto;
    audio::EFECTO_PRUEBA = nullptr;
    dar::PASO_PRUEBA = nullptr;
    ACTIVO_SHADER_LINTERNA = false;
    INICIALIZA_CAMINO();
    recoge_mundo();
  }

  // The world as it starts, with einstein in control; what a previous case did is gone.
  void rehace_mundo() {
    prepara_mundo();
    articulos::creo();
    jugadores::creo();
    mochilas::creo();
    escaleras::creo();
    puertas::creo();
    olvida();
    RELOJ.restart();
  }

  // While a full-screen message is up, note it and send a key to dismiss it.
  bool despide_mensaje(sf::Event& e) {
    if (ESCENA.capas.count(CAPA_CORTINA) == 0) {
      en_pantalla = nullptr;
      paso_tecla = 0;
      return false;
    }
    anota_mensaje();
    paso_tecla = (paso_tecla + 1) % 3;
    if (paso_tecla == 0) return false;  // a pass in between
    e = sf::Event{};
    e.type = paso_tecla == 1 ? sf::Event::KeyPressed : sf::Event::KeyReleased;
    e.key.code = sf::Keyboard::Space;
    return true;
  }
  void anota_mensaje() {
    const auto [desde, hasta] = ESCENA.capas.equal_range(CAPA_MENSAJE);
    for (auto it = desde; it != hasta; ++it)
      for (const auto& [id, m] : mensajes::map_mensajes)
        if (m == it->second && m != en_pantalla) {
          en_pantalla = m;
          vistos.push_back(id);
          return;
        }
  }
  void olvida() {
    en_pantalla = nullptr;
    paso_tecla = 0;
    vistos.clear();
    sonidos.clear();
    errores = 0;
  }
  bool sono(const sf::Sound& s) const { return std::count(sonidos.begin(), sonidos.end(), &s) > 0; }

  static jugador& quien(J id) { return *jugadores::map_jugadores.at(id); }
  static mochila& de(J id) { return *mochilas::map_mochilas.at(id); }
  static mochila& activa() { return de(jugadores::activo); }
  static articulo& el(A id) { return *articulos::map_articulos.at(id); }
  static jugador& pon(J id, id_vista v, sf::Vector2f p) {
    jugador& j = quien(id);
    j.vista = v;
    j.sprite->set_posicion(p);
    return j;
  }

  // The item taken out of the active backpack as a press over it would, shown, and held over
  // the middle of that picture.
  static articulo& arrastro(A id, const sprite_plus& sobre) {
    mochila& m = activa();
    EXPECT_TRUE(m.meto(id));
    EXPECT_TRUE(m.saco(id));
    m.arrastrando = true;
    m.articulo_en_uso = id;
    ARRASTRANDO_SPRITE = true;
    articulo& a = el(id);
    a.set_es_visible(true);
    const sf::FloatRect destino = sobre.sprite.getGlobalBounds();
    const sf::FloatRect propio = a.sprite->sprite.getGlobalBounds();
    a.sprite->suma_posicion(destino.left + destino.width / 2.f - (propio.left + propio.width / 2.f),
                            destino.top + destino.height / 2.f - (propio.top + propio.height / 2.f));
    EXPECT_TRUE(a.sprite->choca(&sobre)) << "the item is held over the picture";
    return a;
  }
  // The left button let go: the backpack settles the drop.
  static void suelto() {
    SUELTO_BOTON_IZDO = true;
    activa().check_suelto_boton_izdo();
  }
  static std::vector<A> lleva(J id) { return de(id).get_items(); }

  guion_eventos guion;
  reloj_cortinas_a_pasos reloj_cortinas{sf::seconds(0.25f)};  // a wipe lasts a few passes
  std::vector<M> vistos;
  std::vector<const sf::Sound*> sonidos;
  int errores = 0;
  const dibujable* en_pantalla = nullptr;
  int paso_tecla = 0;
};

}  // namespace
