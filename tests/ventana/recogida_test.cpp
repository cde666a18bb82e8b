// The pick-up gesture and the crouch on a real window, with the generated world and sheets:
// whole gestures, cuts at any point, a pending exit and the cases that need no gesture.
#include <SFML/Graphics/Image.hpp>
#include <SFML/Graphics/Texture.hpp>
#include <algorithm>
#include <functional>
#include <optional>
#include <set>
#include <string>

#include "tests/con_paquete.hpp"
#include "motor/shaders.hpp"
#include "motor/sprite.hpp"
#include "motor/texturas.hpp"
#include "motor/vistas.hpp"
#include "mundo/articulos.hpp"
#include "mundo/jugadores.hpp"
#include "secuencias/animacion.hpp"
#include "secuencias/recogida.hpp"
#include "foto_sprite.hpp"
#include "ventana_comun.hpp"

namespace {

using animacion::recogida::MANO_DE_PIE;

// Drawn on every pass of the scene, so it sees each frame as it is shown.
struct testigo : dibujable {
  std::function<void()> al_dibujar;
  int veces = 0;
  void dibuja() override {
    ++veces;
    if (al_dibujar) al_dibujar();
  }
  void run() override {}
};

class Recogida : public con_fondo<con_texturas> {
 protected:
  void SetUp() override {
    prepara_salas_y_personajes();
    visto = {};
    cierra_si = nullptr;
    retrato.clear();
    ESCENA.inserta(&mira, 1);
    mira.al_dibujar = [this] { observa(); };
    eventos::FUENTE_PRUEBA = [this](sf::Event& e) { return pasada(e); };
  }
  void TearDown() override { recoge_mundo(); }

  // The character under control in view v with its feet at p, filed at its foot layer.
  jugador& en(id_jugador id, id_vista v, sf::Vector2f p, bool disfrazado = false) {
    if (disfrazado) jugadores::map_jugadores.at(id)->pongo_disfraz();
    jugador& j = controla(id, v, p);
    ESCENA.cambia_de_capa(&j, int(p.y));
    return j;
  }
  // The item, half size, its centre at c, in the scene at its foot layer.
  void coloca(articulo& a, sf::Vector2f c) {
    a.sprite->set_origen_0();
    a.sprite->set_escala(0.5f);
    const sf::FloatRect g = a.sprite->sprite.getGlobalBounds();
    a.sprite->set_posicion(c - sf::Vector2f(g.width / 2.f, g.height / 2.f));
    a.capa = int(a.sprite->pie_y());
    ESCENA.inserta(a.sprite, a.capa);
  }
  // Notes the character and what the scene holds before the sequence: to tell its figure and
  // copy apart, and to find everything as it was after.
  void antes_de(const jugador& j, const articulo& a) {
    personaje = &j;
    objeto = &a;
    foto_antes.emplace(j.sprite->sprite);
    en_escena = escena_ahora();
  }
  // The sequence's own drawables, lowest layer first.
  std::vector<sprite_plus*> propios() const {
    std::vector<sprite_plus*> v;
    for (const auto& [capa, d] : ESCENA.capas)
      if (!en_escena.contains(d))
        if (auto* s = dynamic_cast<sprite_plus*>(d)) v.push_back(s);
    return v;
  }
  std::set<dibujable*> escena_ahora() const {
    std::set<dibujable*> s;
    for (const auto& [capa, d] : ESCENA.capas) s.insert(d);
    return s;
  }

  void observa() {
    const auto v = propios();
    if (v.size() != 2) return;
    registro& r = visto;
    r.figura = v[0]->sprite;
    r.capa_figura = v[0]->capa;
    r.capa_copia = v[1]->capa;
    r.personaje_oculto = r.personaje_oculto && !personaje->sprite->visible;
    r.copia_visible = v[1]->visible;
    if (r.copia_visible) r.ultima_copia = v[1]->get_posicion();
    if (r.copia_visible && !objeto->sprite->visible && !r.alcanzo) {
      r.alcanzo = true;
      r.copia_al_alcanzar = v[1]->get_posicion();
      r.escala_al_alcanzar = r.figura.getScale().x;
    }
  }
  // The continuation test of each pass asks here for events.
  bool pasada(sf::Event& e) {
    if (visto.cerrado) return false;
    ++visto.pasadas;
    if (visto.alcanzo && !retrato.empty()) {
      retrata(retrato);
      retrato.clear();
    }
    if (cierra_si && cierra_si()) {
      visto.cerrado = true;
      visto.veces_al_cerrar = mira.veces;
      e = sf::Event{};
      e.type = sf::Event::Closed;
      return true;
    }
    return false;
  }
  // The frame as it was last shown, saved among the build's artefacts.
  void retrata(const std::string& nombre) {
    sf::Texture t;
    ASSERT_TRUE(ESCENA.captura(t));
    EXPECT_TRUE(t.copyToImage().saveToFile(DIR_ARTEFACTOS "/" + nombre + ".png"));
  }
  // The character and the scene exactly as before, the item visible, a fresh frame clock.
  void todo_como_antes() {
    EXPECT_EQ(foto(personaje->sprite->sprite), *foto_antes);
    EXPECT_TRUE(personaje->sprite->visible);
    EXPECT_EQ(escena_ahora(), en_escena);
    EXPECT_TRUE(objeto->sprite->visible);
    EXPECT_FLOAT_EQ(DELTA_TIME, 0.f);
  }

  testigo mira;
  const jugador* personaje = nullptr;
  const articulo* objeto = nullptr;
  std::optional<foto> foto_antes;
  std::set<dibujable*> en_escena;
  std::function<bool()> cierra_si;  // asked on each pass: close the window now
  std::string retrato;              // saved once the hand has reached the item

  // What the passes saw; the figure and the copy as last drawn.
  struct registro {
    bool cerrado = false;
    int veces_al_cerrar = -1;
    int pasadas = 0;
    sf::Sprite figura;
    int capa_figura = -1, capa_copia = -1;
    bool personaje_oculto = true, copia_visible = false, alcanzo = false;
    sf::Vector2f copia_al_alcanzar, ultima_copia;
    float escala_al_alcanzar = 0.f;  // the figure's x scale: negative when it faces right
  } visto;
};

TEST_F(Recogida, El_gesto_entero_alcanza_el_objeto_y_lo_deja_todo_como_estaba) {
  const struct {
    const char* nombre;
    id_jugador quien;
    bool disfrazado;
    id_vista vista;
    sf::Vector2f pie;
    id_articulo id;
    const struct_textura* textura;
    sf::Vector2f desde_el_pie;  // where the item's centre is
    sf::Vector2f en_mano;       // hand offset with which the item comes back
  } casos[] = {
      {"suelo", id_jugador::melonia, false, id_vista::celda_melonia, {1491, 940}, id_articulo::destornillador,
       &texturas::destornillador, {-20, -8}, MANO_DE_PIE},
      {"media", id_jugador::melonia, false, id_vista::celda_melonia, {1491, 940}, id_articulo::destornillador,
       &texturas::destornillador, {-20, -30}, MANO_DE_PIE},
      {"alta_a_la_derecha", id_jugador::pistacho, false, id_vista::celda_pistacho, {1740, 742},
       id_articulo::destornillador, &texturas::destornillador, {45, -50}, {12, -26}},
      {"disfrazado_media", id_jugador::einstein, true, id_vista::celda_pistacho, {1700, 742},
       id_articulo::destornillador, &texturas::destornillador, {-15, -25}, MANO_DE_PIE},
      {"llave", id_jugador::einstein, false, id_vista::exterior, {606, 1172}, id_articulo::llave,
       &texturas::llave, {-30, -5}, {3, -21}},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    TearDown();
    SetUp();
    jugador& j = en(c.quien, c.vista, c.pie, c.disfrazado);
    articulo a(c.id, *c.textura);
    const sf::Vector2f centro = c.pie + c.desde_el_pie;
    coloca(a, centro);
    antes_de(j, a);
    retrato = std::string("recogida_") + c.nombre;

    DELTA_TIME = 0.5f;
    EXPECT_TRUE(animacion::recojo_objeto(j, a));

    todo_como_antes();
    const registro& r = visto;
    EXPECT_TRUE(r.personaje_oculto) << "the figure stands in for the character all along";
    EXPECT_EQ(r.capa_figura, std::max(j.capa, a.capa) + 1);
    EXPECT_EQ(r.capa_copia, r.capa_figura + 1);
    ASSERT_TRUE(r.alcanzo);
    EXPECT_NEAR(r.copia_al_alcanzar.x, centro.x, 0.01f) << "the item leaves from where it lay";
    EXPECT_NEAR(r.copia_al_alcanzar.y, centro.y, 0.01f);
    EXPECT_EQ(r.escala_al_alcanzar < 0.f, c.desde_el_pie.x > 0.f) << "the figure faces the item";
    // Back where it stood, the item in the standing hand.
    EXPECT_TRUE(r.copia_visible);
    EXPECT_EQ(r.figura.getPosition(), c.pie);
    EXPECT_EQ(r.ultima_copia, c.pie + c.en_mano);
    if (c.disfrazado) j.quito_disfraz();
  }
}

TEST_F(Recogida, Cortado_en_cualquier_momento_lo_deja_todo_como_estaba) {
  const struct {
    const char* cuando;
    std::function<bool()> cierra;
    bool cierra_la_ventana;
  } casos[] = {
      {"al dar el paso", [this] { return visto.pasadas >= 2; }, false},
      {"al agacharse", [this] { return visto.figura.getTexture() == &texturas::personajes_dejan_sardinas; }, false},
      {"con el objeto en la mano", [this] { return visto.alcanzo; }, false},
      {"cerrando la ventana de verdad", [this] { return visto.alcanzo; }, true},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.cuando);
    TearDown();
    SetUp();
    LOGROS_SIN_GUARDAR = !c.cierra_la_ventana;
    jugador& j = en(id_jugador::melonia, id_vista::celda_melonia, {1491, 940});
    articulo a(id_articulo::destornillador, texturas::destornillador);
    coloca(a, {1471, 932});
    antes_de(j, a);
    cierra_si = c.cierra;

    DELTA_TIME = 0.5f;
    EXPECT_FALSE(animacion::recojo_objeto(j, a));

    ASSERT_TRUE(visto.cerrado);
    EXPECT_EQ(mira.veces, visto.veces_al_cerrar) << "nothing is drawn after the close";
    EXPECT_TRUE(SALIDA_SOLICITADA);
    EXPECT_EQ(WINDOW.isOpen(), !c.cierra_la_ventana);
    todo_como_antes();
  }
}

TEST_F(Recogida, Con_la_salida_pendiente_no_muestra_nada) {
  jugador& j = en(id_jugador::melonia, id_vista::celda_melonia, {1491, 940});
  articulo a(id_articulo::destornillador, texturas::destornillador);
  coloca(a, {1471, 910});
  antes_de(j, a);
  SALIDA_SOLICITADA = true;
  DELTA_TIME = 0.5f;
  EXPECT_FALSE(animacion::recojo_objeto(j, a));
  EXPECT_EQ(mira.veces, 0);
  todo_como_antes();
}

TEST_F(Recogida, Sin_gesto_sale_bien_al_momento) {
  const struct {
    const char* que;
    id_jugador quien;
    id_vista vista;
    sf::Vector2f pie;
  } casos[] = {
      {"melonia en la vista 6", id_jugador::melonia, id_vista::trastero, {150, 350}},
      {"melonia a oscuras", id_jugador::melonia, id_vista::zona_oscura_3, {450, 350}},
      {"einstein fuera de 24 y 25", id_jugador::einstein, id_vista::celda_melonia, {1491, 940}},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.que);
    TearDown();
    SetUp();
    jugador& j = en(c.quien, c.vista, c.pie);
    articulo a(id_articulo::destornillador, texturas::destornillador);
    coloca(a, c.pie + sf::Vector2f(-20, -30));
    antes_de(j, a);
    EXPECT_TRUE(animacion::recojo_objeto(j, a));
    EXPECT_EQ(mira.veces, 0);
    EXPECT_EQ(foto(j.sprite->sprite), *foto_antes);
    EXPECT_EQ(escena_ahora(), en_escena);
    EXPECT_TRUE(a.sprite->visible);
  }
}

// --- The crouch ---------------------------------------------------------------------------------

TEST_F(Recogida, Agacharse_lleva_el_objeto_a_la_mano_y_devuelve_la_figura) {
  const struct {
    bool agacha, espejo;
    sf::Vector2f mano;  // the last frame's hand from the feet: (25, y) against the origin (24, 60)
  } casos[] = {{true, false, {1, -9}}, {true, true, {-1, -9}}, {false, false, {1, -20}}, {false, true, {-1, -20}}};
  jugador& j = en(id_jugador::pistacho, id_vista::celda_pistacho, {1740, 742});
  for (const auto& c : casos) {
    SCOPED_TRACE(testing::Message() << c.agacha << c.espejo);
    sf::Sprite f = j.sprite->sprite;
    const foto antes(f);
    sf::Sprite sostenido(texturas::llave.frente);
    const int veces = mira.veces;
    EXPECT_TRUE(animacion::flexion(j, f, c.agacha, c.espejo, &sostenido, std::nullopt));
    EXPECT_GT(mira.veces, veces);
    EXPECT_EQ(foto(f), antes);
    EXPECT_EQ(sostenido.getPosition(), antes.posicion + c.mano);
  }
}

TEST_F(Recogida, Agacharse_cortado_o_sin_fila_devuelve_la_figura) {
  jugador& j = en(id_jugador::melonia, id_vista::celda_melonia, {1491, 940});
  sf::Sprite f = j.sprite->sprite;
  const foto antes(f);
  cierra_si = [this] { return visto.pasadas >= 3; };
  EXPECT_FALSE(animacion::flexion(j, f, true, false, nullptr, sf::Vector2f(1471, 930)));
  EXPECT_EQ(foto(f), antes);

  // einstein undisguised does not crouch at all.
  limpia_banderas();
  jugador& e = en(id_jugador::einstein, id_vista::exterior, {606, 1172});
  sf::Sprite g = e.sprite->sprite;
  const int veces = mira.veces;
  EXPECT_TRUE(animacion::flexion(e, g, true, false, nullptr, std::nullopt));
  EXPECT_EQ(mira.veces, veces);
  EXPECT_EQ(foto(g), foto(e.sprite->sprite));
}

}  // namespace
