// What the window tests of the scripted sequences share: a picture of a sprite to compare
// before and after, a drawable that sees every pass, a suite over the room's background, and
// one over the generated world whose passes can be closed or pictured from the test.
#pragma once

#include <SFML/Graphics/Sprite.hpp>
#include <functional>
#include <ostream>
#include <set>
#include <string>

#include "motor/escena.hpp"
#include "motor/eventos.hpp"
#include "motor/vistas.hpp"
#include "mundo/jugadores.hpp"
#include "tests/con_paquete.hpp"
#include "ventana_comun.hpp"

// What a sprite shows and where, to compare before and after a sequence.
struct foto {
  const sf::Texture* textura = nullptr;
  sf::IntRect rectangulo;
  sf::Vector2f origen, posicion, escala;

  foto() = default;
  explicit foto(const sf::Sprite& s)
      : textura(s.getTexture()), rectangulo(s.getTextureRect()), origen(s.getOrigin()), posicion(s.getPosition()),
        escala(s.getScale()) {}
  bool operator==(const foto&) const = default;
};

inline void PrintTo(const foto& f, std::ostream* os) {
  *os << "{rect (" << f.rectangulo.left << "," << f.rectangulo.top << "," << f.rectangulo.width << ","
      << f.rectangulo.height << ") at (" << f.posicion.x << "," << f.posicion.y << ") origin (" << f.origen.x << ","
      << f.origen.y << ") scale " << f.escala.x << "}";
}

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

// Everything the scene holds now.
inline std::set<dibujable*> escena_ahora() {
  std::set<dibujable*> s;
  for (const auto& [capa, d] : ESCENA.capas) s.insert(d);
  return s;
}


// The world's views and characters afresh on the real window, with the room pictures; a close
// stays pending (progress unsaved) unless a test says otherwise. Every continuation test of a
// sequence asks pasada for events: there the test can keep a picture of the frame last shown
// and close the window.
class con_secuencia : public con_fondo<con_texturas> {
 protected:
  void SetUp() override {
    prepara_salas_y_personajes();
    cierra_si = retrata_si = nullptr;
    retrato.clear();
    pasadas = 0;
    cerrado = false;
    veces_al_cerrar = -1;
    ESCENA.inserta(&mira, 1);
    eventos::FUENTE_PRUEBA = [this](sf::Event& e) { return pasada(e); };
  }
  void TearDown() override { recoge_mundo(); }
  // Between the cases of a table: the world afresh.
  void otra_vez() {
    TearDown();
    SetUp();
  }

  // The frame as it was last shown, saved among the build's artefacts.
  static void retrata(const std::string& nombre) {
    sf::Texture t;
    ASSERT_TRUE(ESCENA.captura(t));
    EXPECT_TRUE(t.copyToImage().saveToFile(DIR_ARTEFACTOS "/" + nombre + ".png"));
  }
  bool pasada(sf::Event& e) {
    if (cerrado) return false;
    ++pasadas;
    if (!retrato.empty() && retrata_si && retrata_si()) {
      retrata(retrato);
      retrato.clear();
    }
    if (cierra_si && cierra_si()) {
      cerrado = true;
      veces_al_cerrar = mira.veces;
      e = sf::Event{};
      e.type = sf::Event::Closed;
      return true;
    }
    return false;
  }
  // After a cut: nothing drawn after the close, the exit pending, the window as asked.
  void cortado(bool cierra_la_ventana) {
    ASSERT_TRUE(cerrado);
    EXPECT_EQ(mira.veces, veces_al_cerrar) << "nothing is drawn after the close";
    EXPECT_TRUE(SALIDA_SOLICITADA);
    EXPECT_EQ(WINDOW.isOpen(), !cierra_la_ventana);
  }

  testigo mira;
  std::function<bool()> cierra_si;   // asked on each pass: close the window now
  std::function<bool()> retrata_si;  // asked on each pass: the picture saved once it holds
  std::string retrato;
  int pasadas = 0;
  bool cerrado = false;
  int veces_al_cerrar = -1;
};
