// The boarding call and the ending on the window, on a clock in the test's hand: the three
// step apart while the camera zooms with the tune, walk to the stop, look up at the UFO and
// vanish into its beam; how long each lasts by its tables; every cut restoring what it changed;
// and a new game afterwards giving the prisoners their own pictures back.
#include <gtest/gtest.h>

#include <cmath>

#include "final_comun.hpp"
#include "motor/texturas.hpp"
#include "secuencias/animacion.hpp"
#include "secuencias/embarque.hpp"

namespace {

using namespace animacion::embarque;
using J = id_jugador;

// Draws nothing; sees every pass of the scene.
struct testigo : dibujable {
  std::function<void()> al_dibujar;
  void dibuja() override {
    if (al_dibujar) al_dibujar();
  }
  void run() override {}
};

// The three outside at these x, standing on the ground of the exit.
std::string fuera(float e, float m, float p) {
  std::string t = cambia(PARTIDA_INICIAL, "einstein", 1, std::to_string(int(e)) + " 1172");
  t = cambia(cambia(t, "melonia", 1, std::to_string(int(m)) + " 1172"), "melonia", 2, "25");
  t = cambia(cambia(t, "pistacho", 1, std::to_string(int(p)) + " 1172"), "pistacho", 2, "25");
  return t;
}

sprite_plus* ovni_en_escena() {
  const auto it = ESCENA.capas.find(CAPA_OVNI);
  return it == ESCENA.capas.end() ? nullptr : dynamic_cast<sprite_plus*>(it->second);
}

class Embarque : public con_mundo_entero {
 protected:
  void SetUp() override {
    con_mundo_entero::SetUp();
    ESCENA.inserta(&mira, 1);
  }
  // The three outside, einstein in control and the camera on him: the view the call starts from.
  sf::View empieza(float e, float m, float p) {
    aplica(fuera(e, m, p));
    LOGROS_SIN_GUARDAR = true;  // a close stays pending, the window open
    jugadores::activo = J::einstein;
    vistas::cambio_vista(id_vista::exterior);
    el(J::einstein).sprite->set_vista();
    return VISTA_JUEGO;
  }
  std::array<sf::FloatRect, 3> cajas() {
    return {el(J::einstein).sprite->sprite.getGlobalBounds(), el(J::melonia).sprite->sprite.getGlobalBounds(),
            el(J::pistacho).sprite->sprite.getGlobalBounds()};
  }
  testigo mira;
};

TEST_F(Embarque, Los_tres_se_apartan_la_camara_sigue_a_la_musica_y_van_a_la_parada) {
  const struct {
    const char* nombre;
    float e, m, p;
  } casos[] = {{"standing apart", 500, 420, 340}, {"melonia on einstein's spot", 500, 505, 340}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    otra_vez();
    const sf::View base = empieza(c.e, c.m, c.p);
    const auto antes = cajas();
    const banda b = banda_separacion(antes, base, LIMITE_MINIMO_X, LIMITE_MAX_X);
    const auto d = animacion::separacion_embarque(antes, b.izquierda, b.derecha);
    int vistas_comprobadas = 0, en_zoom = 0;
    std::array<float, 3> tras_apartarse{};
    mira.al_dibujar = [&] {
      const auto s = POSICION_CELEBRACION();
      if (!s) return;
      const sf::View v = animacion::vista_aviso_parada(base, *s);
      EXPECT_EQ(VISTA_JUEGO.getCenter(), v.getCenter()) << "at " << *s << " s of the tune";
      EXPECT_EQ(VISTA_JUEGO.getSize(), v.getSize()) << "at " << *s << " s of the tune";
      ++vistas_comprobadas;
      en_zoom += acercamiento(*s) == 1.f;
      for (std::size_t i = 0; i < 3; ++i) tras_apartarse[i] = el(RECORRIDOS[i].jugador).sprite->get_x();
    };
    const sf::Time t0 = ahora;

    EXPECT_TRUE(animacion::aviso_embarque());

    const float dura = (ahora - t0).asSeconds();
    EXPECT_GT(vistas_comprobadas, 100);
    EXPECT_GT(en_zoom, 10) << "the camera stays on the stop between 6.2 and 9 s";
    EXPECT_EQ(veces(audio::sound_celebracion), 1);
    std::array<sf::Vector2f, 3> salida;
    for (std::size_t i = 0; i < 3; ++i) {
      EXPECT_FLOAT_EQ(tras_apartarse[i], antes[i].left + antes[i].width / 2.f + d[i]) << "character " << i;
      salida[i] = {tras_apartarse[i], 1172.f};
      const jugador& j = el(RECORRIDOS[i].jugador);
      EXPECT_EQ(j.sprite->get_posicion(), RECORRIDOS[i].destino) << "character " << i;
      EXPECT_EQ(j.sprite->pose, 0) << "facing the viewer, character " << i;
      EXPECT_TRUE(j.sprite->usa_camino) << "character " << i;
      EXPECT_EQ(j.capa, int(j.sprite->pie_y())) << "character " << i;
    }
    EXPECT_EQ(VISTA_JUEGO.getSize(), base.getSize()) << "the zoom is over";
    // The tune, then the walk: pistacho sets off last; every step is a pass of 50 ms.
    const float velocidad = el(J::einstein).sprite->velocidad;
    for (const J id : {J::melonia, J::pistacho}) ASSERT_EQ(el(id).sprite->velocidad, velocidad);
    EXPECT_NEAR(dura, DURA_MUSICA + duracion_paseo(salida, velocidad), 0.2f);
  }
}

TEST_F(Embarque, Un_corte_devuelve_la_camara_y_el_camino) {
  enum class corte { en_el_zoom, andando, ya_pendiente };
  const struct {
    const char* nombre;
    corte cuando;
    bool vista_base;
  } casos[] = {
      {"zoomed in, in the celebration", corte::en_el_zoom, true},
      {"pistacho on his way", corte::andando, false},
      {"an exit already pending", corte::ya_pendiente, true},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    otra_vez();
    const sf::View base = empieza(500, 420, 340);
    cierra_si = [this, &c] {
      const auto s = POSICION_CELEBRACION();
      if (c.cuando == corte::en_el_zoom) return s && *s >= 7.f;
      return c.cuando == corte::andando && el(J::pistacho).sprite->moviendo_a_xy;
    };
    SALIDA_SOLICITADA = c.cuando == corte::ya_pendiente;
    DELTA_TIME = 1.f;

    EXPECT_FALSE(animacion::aviso_embarque());

    EXPECT_TRUE(SALIDA_SOLICITADA);
    EXPECT_TRUE(WINDOW.isOpen());
    if (c.vista_base) {
      EXPECT_EQ(VISTA_JUEGO.getCenter(), base.getCenter());
      EXPECT_EQ(VISTA_JUEGO.getSize(), base.getSize());
    }
    for (const recorrido& r : RECORRIDOS) {
      EXPECT_TRUE(el(r.jugador).sprite->usa_camino) << int(r.jugador);
      EXPECT_FALSE(el(r.jugador).sprite->moviendo_a_xy) << int(r.jugador);
    }
    EXPECT_EQ(DELTA_TIME, 0.f);
  }
}

// --- The ending ----------------------------------------------------------------------------------

class Final : public Embarque {
 protected:
  // The three at their places at the stop, as the boarding call leaves them.
  void en_la_parada() {
    empieza(619, 598, 577);
    for (const recorrido& r : RECORRIDOS) ESCENA.cambia_de_capa(&el(r.jugador), int(el(r.jugador).sprite->pie_y()));
  }
};

TEST_F(Final, El_ovni_llega_en_linea_recta_se_los_lleva_y_se_va) {
  en_la_parada();
  std::vector<sf::Vector2f> camino;
  bool invisibles_con_el_ovni = false;
  mira.al_dibujar = [&] {
    if (const sprite_plus* o = ovni_en_escena()) {
      if (camino.empty() || camino.back() != o->get_posicion()) camino.push_back(o->get_posicion());
      invisibles_con_el_ovni = invisibles_con_el_ovni || !el(J::einstein).visible;
    }
  };
  const sf::Time t0 = ahora;

  animacion::final();

  // Out and back on one straight line, 5 px a pass of 50 ms: 100 px a second.
  ASSERT_GT(camino.size(), 20u);
  const sf::Vector2f d = OVNI_PARADA - OVNI_FUERA;
  const float largo = std::hypot(d.x, d.y);
  bool llegado = false;
  for (std::size_t k = 0; k < camino.size(); ++k) {
    const sf::Vector2f r = camino[k] - OVNI_FUERA;
    EXPECT_NEAR(r.x * d.y - r.y * d.x, 0.f, largo * 0.5f) << "off the line at step " << k;
    llegado = llegado || camino[k] == OVNI_PARADA;
    if (k == 0 || camino[k] == OVNI_PARADA || camino[k - 1] == OVNI_PARADA || camino[k] == OVNI_FUERA) continue;
    const sf::Vector2f paso = camino[k] - camino[k - 1];
    EXPECT_NEAR(std::hypot(paso.x, paso.y), VELOCIDAD_OVNI * 0.05f, 0.01f) << "step " << k;
  }
  EXPECT_TRUE(llegado) << "it stops over the three";
  EXPECT_EQ(camino.back(), OVNI_FUERA) << "and flies back where it came from";
  const sf::Vector2f a_mitad = animacion::embarque::posicion_ovni(OVNI_FUERA, OVNI_PARADA, 10 * 0.05f);
  EXPECT_NEAR(camino[9].x, a_mitad.x, 0.01f) << "after ten passes";
  EXPECT_NEAR(camino[9].y, a_mitad.y, 0.01f) << "after ten passes";

  EXPECT_EQ(ovni_en_escena(), nullptr) << "the UFO is gone";
  EXPECT_TRUE(invisibles_con_el_ovni) << "the beam took them while the UFO was there";
  EXPECT_FALSE(audio::sound_ovni.getLoop());
  EXPECT_EQ(veces(audio::sound_ovni), 1);
  // They stay gone with their looks up at it: einstein, right of it, mirrored; head up.
  const struct {
    J id;
    int ancho;
  } miradas[] = {{J::einstein, -25}, {J::melonia, 25}, {J::pistacho, 25}};
  for (const auto& m : miradas) {
    const sprite_plus& s = *el(m.id).sprite;
    EXPECT_FALSE(el(m.id).visible) << int(m.id);
    EXPECT_EQ(s.sprite.getTexture(), &texturas::mirada_ovni.frente) << int(m.id);
    EXPECT_EQ(s.sprite.getTextureRect().width, m.ancho) << int(m.id);
    EXPECT_EQ(s.sprite.getTextureRect().left, m.ancho < 0 ? 75 : 50) << "head up, " << int(m.id);
  }
  // As long as its steps say, to a pass or two each.
  float total = 0.f;
  for (const tramo& t : tramos_final()) total += t.segundos;
  EXPECT_NEAR((ahora - t0).asSeconds(), total, float(tramos_final().size()) * 2.f * 0.05f);
  EXPECT_EQ(DELTA_TIME, 0.f);
}

TEST_F(Final, Un_corte_quita_el_ovni) {
  enum class corte { llegando, en_el_haz, saliendo };
  const struct {
    const char* nombre;
    corte cuando;
  } casos[] = {{"arriving", corte::llegando}, {"in the beam", corte::en_el_haz}, {"leaving", corte::saliendo}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    otra_vez();
    en_la_parada();
    bool vuelve = false;
    float x_antes = 0.f;
    cierra_si = [&] {
      const sprite_plus* o = ovni_en_escena();
      if (o == nullptr) return false;
      vuelve = vuelve || o->get_x() < x_antes;
      x_antes = o->get_x();
      switch (c.cuando) {
        case corte::llegando: return o->get_x() > 500.f;
        case corte::en_el_haz: return !el(J::einstein).visible;
        case corte::saliendo: return vuelve;
      }
      return false;
    };
    LOGROS_SIN_GUARDAR = false;  // a won game: a close closes the window at once
    PARTIDA_TERMINADA = true;

    animacion::final();

    EXPECT_TRUE(cerrado);
    EXPECT_EQ(ovni_en_escena(), nullptr);
    EXPECT_FALSE(audio::sound_ovni.getLoop());
    EXPECT_EQ(DELTA_TIME, 0.f);
    abre_ventana();
  }
}

TEST_F(Final, Una_partida_nueva_devuelve_a_cada_uno_su_figura) {
  en_la_parada();
  animacion::final();
  ASSERT_EQ(el(J::melonia).sprite->sprite.getTexture(), &texturas::mirada_ovni.frente);
  aplica(PARTIDA_INICIAL);
  for (const J id : {J::einstein, J::melonia, J::pistacho}) {
    const sprite_plus& s = *el(id).sprite;
    EXPECT_TRUE(el(id).visible) << int(id);
    EXPECT_NE(s.sprite.getTexture(), &texturas::mirada_ovni.frente) << int(id);
    EXPECT_EQ(s.sprite.getTexture(), &s.texturas_actuales->frente) << "standing, facing the viewer: " << int(id);
    EXPECT_GT(s.sprite.getTextureRect().width, 0) << int(id);
  }
}

}  // namespace
