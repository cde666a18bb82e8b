// The notice screens and the introduction on a real window, with the generated world, pictures
// and sounds, on a clock the test moves on by a fixed step every pass: the whole introduction
// to the start of play, a cut at each of its steps, and the two uses of the beam.
#include <SFML/Graphics/Image.hpp>
#include <SFML/Graphics/Texture.hpp>
#include <deque>
#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "tests/con_paquete.hpp"
#include "tests/eventos_de_prueba.hpp"
#include "motor/audio.hpp"
#include "motor/espera.hpp"
#include "motor/sprite.hpp"
#include "motor/texturas.hpp"
#include "motor/vistas.hpp"
#include "mundo/jugadores.hpp"
#include "secuencias/animacion.hpp"
#include "secuencias/introduccion.hpp"
#include "ventana_comun.hpp"

namespace {

namespace in = animacion::introduccion;

class Introduccion : public con_fondo<con_sonidos> {
 public:
  void SetUp() override {
    prepara_salas_y_personajes();
    antes = escena_ahora();
    animacion::RELOJ_INICIO = [this] { return ahora; };
    eventos::FUENTE_PRUEBA = [this](sf::Event& e) { return pasada(e); };
    audio::EFECTO_PRUEBA = [this](const sf::Sound& s) {
      if (&s == &audio::sound_explosion) explosiones.push_back(pasadas);
      if (&s == &audio::sound_ovni) ++ovnis;
    };
  }
  void TearDown() override {
    animacion::RELOJ_INICIO = reloj_del_juego;
    audio::EFECTO_PRUEBA = nullptr;
    audio::musica_1.stop();
    recoge_mundo();
  }

  // Each case of a table from a clean start.
  void reinicia() {
    TearDown();
    ahora = sf::Time::Zero;
    paso = sf::seconds(0.02f);
    pasadas = inicio_haz = dejado = ovnis = 0;
    explosiones.clear();
    pendientes.clear();
    cierra_si = tecla_si = retrato_si = siguiente_retrato = nullptr;
    tecla_repetida = false;
    cerrado = false;
    SetUp();
  }
  std::set<dibujable*> escena_ahora() const {
    std::set<dibujable*> s;
    for (const auto& [capa, d] : ESCENA.capas) s.insert(d);
    return s;
  }
  animacion::haz_ovni* haz() const {
    for (const auto& [capa, d] : ESCENA.capas)
      if (auto* h = dynamic_cast<animacion::haz_ovni*>(d)) return h;
    return nullptr;
  }
  bool paseante_andando() const { return animacion::einstein_inicio && animacion::einstein_inicio->visible; }

  // Each reading of the events: the pending ones one by one, then the end of this pass's
  // events, where the clock moves on by one step and the test looks at what is there.
  bool pasada(sf::Event& e) {
    if (!pendientes.empty()) {
      e = pendientes.front();
      pendientes.pop_front();
      return true;
    }
    ahora += paso;
    ++pasadas;
    if (haz() && !inicio_haz) inicio_haz = pasadas;
    if (animacion::einstein_inicio && !dejado) dejado = pasadas;
    if (!cerrado && cierra_si && cierra_si()) {
      cerrado = true;
      e = simple(sf::Event::Closed);
      return true;
    }
    if (retrato_si && retrato_si()) {
      retrato_si = nullptr;
      retrata(nombre_retrato);
      if (siguiente_retrato) {
        retrato_si = std::exchange(siguiente_retrato, nullptr);
        nombre_retrato = nombre_siguiente;
      }
    }
    // A repeated key leaves every other reading empty, so that each pass's events come to an end.
    if (tecla_si && tecla_si() && !(tecla_repetida && (tecla_ahora = !tecla_ahora))) {
      if (!tecla_repetida) tecla_si = nullptr;
      if (tecla_repetida) {  // a click, which also leaves the mission report by its button
        e = clic_izquierdo(sf::Event::MouseButtonPressed);
        pendientes.push_back(clic_izquierdo(sf::Event::MouseButtonReleased));
        return true;
      }
      pendientes.push_back(tecla(sf::Event::KeyReleased, sf::Keyboard::Space));
      e = tecla(sf::Event::KeyPressed, sf::Keyboard::Space);
      return true;
    }
    return false;
  }
  static sf::Event clic_izquierdo(sf::Event::EventType tipo) {
    sf::Event e{};
    e.type = tipo;
    e.mouseButton.button = sf::Mouse::Left;
    const sf::Vector2i p = boton_volver_al_juego();
    e.mouseButton.x = p.x;
    e.mouseButton.y = p.y;
    return e;
  }
  void retrata(const std::string& nombre) {
    sf::Texture t;
    ASSERT_TRUE(ESCENA.captura(t));
    ultima_foto = t.copyToImage();
    EXPECT_TRUE(ultima_foto.saveToFile(DIR_ARTEFACTOS "/" + nombre + ".png"));
  }

  // Nothing of the introduction is left: no object in the scene or in its globals, no UFO
  // hum or crickets, and a fresh frame clock.
  void nada_queda() const {
    EXPECT_EQ(animacion::platillo_inicio, nullptr);
    EXPECT_EQ(animacion::cielo_inicio, nullptr);
    EXPECT_EQ(animacion::einstein_inicio, nullptr);
    EXPECT_EQ(animacion::titulo_inicio, nullptr);
    EXPECT_EQ(animacion::creditos_inicio, nullptr);
    EXPECT_FALSE(animacion::clic_correo_pulsado);
    EXPECT_EQ(escena_ahora(), antes) << "the scene holds what it held before";
    EXPECT_EQ(audio::sound_ovni.getStatus(), sf::Sound::Stopped);
    EXPECT_FALSE(audio::sound_ovni.getLoop());
    EXPECT_EQ(audio::sonido(audio::id_sonido::grillos).getStatus(), sf::Sound::Stopped);
    EXPECT_EQ(DELTA_TIME, 0.f);
  }

  const std::function<sf::Time()> reloj_del_juego = animacion::RELOJ_INICIO;
  std::set<dibujable*> antes;
  sf::Time ahora, paso = sf::seconds(0.02f);
  int pasadas = 0, inicio_haz = 0, dejado = 0, ovnis = 0;
  std::vector<int> explosiones;  // the passes the blast was heard in
  std::deque<sf::Event> pendientes;
  std::function<bool()> cierra_si, tecla_si, retrato_si, siguiente_retrato;
  bool tecla_repetida = false;  // the key pressed on every pass while tecla_si holds, not once
  bool tecla_ahora = false;
  std::string nombre_retrato, nombre_siguiente;
  bool cerrado = false;
  sf::Image ultima_foto;
};

// --- The notices ---------------------------------------------------------------------------------

// The screen shows the world picture's own notice: the view's corner of the background, with
// the yellow of its title.
int amarillos(const sf::Image& img, float hasta_alto = 1.f) {
  int n = 0;
  const sf::Vector2u t = img.getSize();
  for (unsigned y = 0; y < unsigned(float(t.y) * hasta_alto); ++y)
    for (unsigned x = 0; x < t.x; ++x) {
      const sf::Color c = img.getPixel(x, y);
      n += c.r > 200 && c.g > 200 && c.b < 120;
    }
  return n;
}

struct caso_aviso {
  const char* que;
  void (*muestra)();
  id_vista vista;
};
constexpr caso_aviso AVISOS[] = {{"the first notice", animacion::advertencia, id_vista::advertencia},
                                 {"the second notice", animacion::critica, id_vista::critica}};

TEST_F(Introduccion, Cada_aviso_muestra_su_vista_y_espera_una_tecla) {
  for (const caso_aviso& c : AVISOS) {
    SCOPED_TRACE(c.que);
    reinicia();
    nombre_retrato = std::string("aviso_") + std::to_string(int(c.vista));
    retrato_si = [this] { return pasadas == 2; };
    tecla_si = [this] { return pasadas == 4; };
    sprite_plus en_la_sala(texturas::ovni);
    ESCENA.inserta(&en_la_sala, 700);
    c.muestra();
    EXPECT_FALSE(en_la_sala.visible) << "the scene's elements stay hidden";
    ESCENA.elimina(&en_la_sala);
    EXPECT_EQ(vistas::actual, c.vista);
    const vista& v = vistas::map_vistas.at(c.vista);
    EXPECT_EQ(VISTA_JUEGO.getCenter(), sf::Vector2f((v.min_x + v.max_x) / 2.f, (v.min_y + v.max_y) / 2.f));
    EXPECT_GT(amarillos(ultima_foto, 0.3f), 200) << "its title is painted";
    EXPECT_GE(pasadas, 4) << "it waited for the key";
    EXPECT_FALSE(SALIDA_SOLICITADA);
    EXPECT_EQ(DELTA_TIME, 0.f);
  }
}

TEST_F(Introduccion, Un_aviso_cortado_por_el_cierre_deja_la_salida_pendiente) {
  for (const caso_aviso& c : AVISOS) {
    SCOPED_TRACE(c.que);
    reinicia();
    cierra_si = [this] { return pasadas == 5; };
    c.muestra();
    EXPECT_TRUE(cerrado);
    EXPECT_TRUE(WINDOW.isOpen());
    EXPECT_TRUE(SALIDA_SOLICITADA);
    EXPECT_EQ(escena_ahora(), antes);
    EXPECT_EQ(DELTA_TIME, 0.f);
  }
}

// --- The whole introduction --------------------------------------------------------------------

TEST_F(Introduccion, Entera_hasta_empezar_a_jugar) {
  DELTA_TIME = 0.3f;
  retrato_si = [this] {
    const animacion::haz_ovni* h = haz();
    return h && h->lienzo.ultimo_paso == 20;  // the beam on the ground, a second in
  };
  nombre_retrato = "introduccion_haz";
  siguiente_retrato = [] {  // halfway down the slope
    const auto* p = dynamic_cast<animacion::paseo_einstein_inicio*>(animacion::einstein_inicio);
    return p && p->ultimo_paso == 4;
  };
  nombre_siguiente = "introduccion_paseo";
  // Once the credits are up, a click on every pass: the wait for it ignores what came before
  // it, and the mission report that follows ends on its button back to the game.
  tecla_si = [vistos = false]() mutable { return vistos = vistos || animacion::creditos_inicio != nullptr; };
  tecla_repetida = true;
  animacion::inicio();

  EXPECT_EQ(ovnis, 1);
  ASSERT_EQ(explosiones.size(), 1u) << "one blast";
  ASSERT_GT(inicio_haz, 0);
  ASSERT_GT(dejado, 0);
  const float s = paso.asSeconds();
  // The pass that reaches an instant plays it: the blast, then the set-down.
  EXPECT_NEAR(float(explosiones[0] - inicio_haz + 1) * s, 0.55f, s + 1e-4f);
  EXPECT_NEAR(float(dejado - inicio_haz) * s, in::DEJA_PASEANTE_S, s + 1e-4f);
  // The UFO came in before the beam, the walker walked to the end after it.
  EXPECT_NEAR(float(inicio_haz) * s, in::CIELO_S + in::duracion_vuelo(), 4 * s);
  EXPECT_GE(float(pasadas - dejado) * s, in::duracion_paseo());
  EXPECT_GT(amarillos(ultima_foto), 300) << "the beam's light on the screen";

  nada_queda();
  EXPECT_FALSE(SALIDA_SOLICITADA);
  // Play starts: einstein in view 25, the scene shown again, the music as the switch says.
  EXPECT_EQ(vistas::actual, id_vista::exterior);
  EXPECT_EQ(jugadores::activo, id_jugador::einstein);
  EXPECT_TRUE(jugadores::jugador_activo()->visible);
  EXPECT_NE(audio::musica_1.getStatus(), sf::Music::Playing);
}

// A close at each step of the introduction ends it there, leaves nothing behind and does not
// start play.
TEST_F(Introduccion, Cortada_en_cada_paso_no_deja_nada_y_no_empieza_a_jugar) {
  struct caso {
    const char* que;
    std::function<bool(Introduccion&)> cierra_si;
  };
  const caso casos[] = {
      {"the meadow", [](Introduccion& t) { return animacion::cielo_inicio && t.pasadas == 30; }},
      {"the flight", [](Introduccion&) { return animacion::platillo_inicio &&
                                              animacion::platillo_inicio->get_posicion().x < 1800.f; }},
      {"the beam", [](Introduccion& t) { return t.haz() && t.haz()->lienzo.ultimo_paso >= 10; }},
      {"the walk", [](Introduccion& t) { return t.paseante_andando() && !t.haz(); }},
      {"the wait at the end",
       [](Introduccion&) { return animacion::einstein_inicio && !animacion::einstein_inicio->visible; }},
  };
  for (const caso& c : casos) {
    SCOPED_TRACE(c.que);
    reinicia();
    paso = sf::seconds(0.05f);
    cierra_si = [this, &c] { return c.cierra_si(*this); };
    animacion::inicio();
    EXPECT_TRUE(cerrado);
    EXPECT_TRUE(SALIDA_SOLICITADA);
    nada_queda();
    EXPECT_NE(vistas::actual, id_vista::exterior) << "no start of play";
  }
}

TEST_F(Introduccion, Con_la_salida_ya_pendiente_no_muestra_nada) {
  SALIDA_SOLICITADA = true;
  animacion::inicio();
  EXPECT_EQ(ovnis, 0);
  nada_queda();
  EXPECT_TRUE(SALIDA_SOLICITADA);
}

// --- The beam's two uses -------------------------------------------------------------------------

TEST_F(Introduccion, El_haz_suena_y_deja_o_se_lleva_a_su_hora) {
  paso = sf::seconds(0.01f);
  const struct {
    const char* que;
    animacion::uso_haz uso;
    int pasadas_entre;  // from the blast's pass to the pass after the set-down or the disappearance
  } casos[] = {{"introduction: the blast, then einstein 0.65 s later", animacion::uso_haz::en_inicio, 65},
               {"ending: the blast and the three gone together", animacion::uso_haz::en_final, 0}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.que);
    reinicia();
    paso = sf::seconds(0.01f);
    vistas::cambio_vista(id_vista::exterior);
    sprite_plus ovni(texturas::ovni);
    ovni.set_origen_pie();
    ovni.set_posicion(300.f, 1010.f);
    for (const id_jugador j : {id_jugador::einstein, id_jugador::melonia, id_jugador::pistacho})
      jugadores::busca(j)->set_es_visible(true);
    int se_van = 0;
    cierra_si = [&] {
      const bool fuera = std::ranges::none_of(jugadores::map_jugadores, [](const auto& p) {
        return int(p.first) <= 3 && p.second->visible;
      });
      if (fuera && !se_van) se_van = pasadas;
      return false;
    };
    EXPECT_TRUE(animacion::emite_haz_de_luz(ovni, c.uso));
    ASSERT_EQ(explosiones.size(), 1u);
    const int despues = c.uso == animacion::uso_haz::en_inicio ? dejado : se_van;
    ASSERT_GT(despues, 0);
    EXPECT_NEAR(despues - explosiones[0] - 1, c.pasadas_entre, 1);
    EXPECT_EQ(haz(), nullptr) << "the beam is taken out";
    animacion::limpia_inicio();
  }
}

}  // namespace
