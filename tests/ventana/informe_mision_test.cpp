// The mission report on the window: the clicks that turn its pages, the terminal's sound, the
// game clock around it, what it leaves behind on every way out; and the start of play after it.
#include <gtest/gtest.h>

#include <set>

#include "final_comun.hpp"
#include "interfaz/mensajes.hpp"
#include "mundo/articulos.hpp"
#include "secuencias/animacion.hpp"
#include "secuencias/informe_mision.hpp"

namespace {

using animacion::informe::id_boton;
using pasada = std::vector<std::optional<sf::Event>>;

// Aims at the middle of the button, position plus half its size, turned from interface coordinates
// into window pixels. The id's value is used as the index, so the list of buttons must keep the
// order of the ids.
sf::Event boton_en(sf::Event::EventType tipo, id_boton b) {
  const auto& d = animacion::informe::botones()[std::size_t(b)];
  const sf::Vector2i p = pixel_interfaz(d.posicion + sf::Vector2f(d.tamano) / 2.f);
  sf::Event e{};
  e.type = tipo;
  e.mouseButton.button = sf::Mouse::Left;
  e.mouseButton.x = p.x;
  e.mouseButton.y = p.y;
  return e;
}
// Press and release come within one pass, so one entry of a script is one whole click.
pasada clic_en(id_boton b) {
  return {boton_en(sf::Event::MouseButtonPressed, b), boton_en(sf::Event::MouseButtonReleased, b)};
}

std::set<dibujable*> escena_ahora() {
  std::set<dibujable*> s;
  for (const auto& [capa, d] : ESCENA.capas) s.insert(d);
  return s;
}

// Drives the report with a script: lee asks cierra_si first and en_cada_pasada next on each pass,
// and siguiente counts the entries already handed in. While the report is up, time moves by a
// second per pass.
class InformeMision : public con_mundo_entero {
 protected:
  // The passes handed in one by one; a close once they have run out, or when asked.
  void guion(std::vector<pasada> p, std::optional<std::size_t> cierra_tras = std::nullopt) {
    // Neither siguiente nor pasadas is reset here; a test that runs several scripts must put
    // siguiente back to 0 before the next.
    guion_pasadas = std::move(p);
    en_cada_pasada = [this, cierra_tras]() -> pasada {
      ahora += sf::seconds(1);  // time goes by while the report is up
      // With cierra_tras at 1, the first pass hands in entry 0 and moves siguiente to 1, and the
      // next pass gets the close. At 0 the close comes before any click.
      if (siguiente < guion_pasadas.size() && (!cierra_tras || siguiente < *cierra_tras)) return guion_pasadas[siguiente++];
      return {};
    };
    cierra_si = [this, cierra_tras] {
      // Without cierra_tras the close comes only after 400 passes, so a report that fails to end
      // stops the test with a failure and does not hang it.
      return (cierra_tras && siguiente >= *cierra_tras) || pasadas > 400;  // a watchdog, not a measure
    };
  }
  std::vector<pasada> guion_pasadas;
  std::size_t siguiente = 0;
};

TEST_F(InformeMision, Sus_paginas_se_pasan_con_clics_y_el_reloj_sigue_como_estaba) {
  using B = id_boton;
  const struct {
    const char* nombre;
    bool reloj_parado;
    std::vector<pasada> pasadas;
    std::optional<std::size_t> cierra_tras;
    // One for the opening and one for each change of page; going back to the game adds none. A
    // sheet and back is 1 + 2 = 3, two sheets and back 1 + 4 = 5.
    int sonidos;
    bool salida_pendiente;
  } casos[] = {
      {"straight back to the game", false, {clic_en(B::volver_juego)}, std::nullopt, 1, false},
      {"a sheet and back, the clock paused before", true,
       {clic_en(B::ficha_melonia), clic_en(B::volver), clic_en(B::volver_juego)}, std::nullopt, 3, false},
      {"every sheet", false,
       {clic_en(B::ficha_pistacho), clic_en(B::volver), clic_en(B::ficha_rescatador), clic_en(B::volver),
        clic_en(B::volver_juego)},
       std::nullopt, 5, false},
      {"press on one, release on another: still there", false,
       {{boton_en(sf::Event::MouseButtonPressed, B::ficha_melonia),
         boton_en(sf::Event::MouseButtonReleased, B::volver_juego)},
        clic_en(B::volver_juego)},
       std::nullopt, 1, false},
      {"focus lost between press and release", false,
       {{boton_en(sf::Event::MouseButtonPressed, B::volver_juego), sf::Event{sf::Event::LostFocus, {}},
         boton_en(sf::Event::MouseButtonReleased, B::volver_juego)},
        clic_en(B::volver_juego)},
       std::nullopt, 1, false},
      {"closed on a sheet", false, {clic_en(B::ficha_melonia)}, 1, 2, true},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    LOGROS_SIN_GUARDAR = true;  // a close stays pending, the window open
    SALIDA_SOLICITADA = false;
    efectos.clear();
    siguiente = 0;
    pasadas = 0;
    // The game clock now runs on the test's time, which the script moves on. The source holds this
    // fixture, so it is taken away again at the end of the test.
    crono_juego::crono.pon_fuente_tiempo([this] { return ahora; });
    crono_juego::crono.set_tiempo_inicial(0.f);
    if (c.reloj_parado)
      crono_juego::crono.pauso();
    else
      crono_juego::crono.continuo();
    // Read before the report. Time goes on by whole seconds during it, so an equal reading
    // afterwards means the clock stood still meanwhile.
    const sf::Time reloj_antes = crono_juego::crono.tiempo_transcurrido();
    const std::set<dibujable*> antes = escena_ahora();
    mensajes::muestro_mensaje_flotante(id_mensaje::hablar);
    // Input left over from before, to prove that the report clears it; otherwise the character
    // would walk or act on return.
    CLIC_IZDO = SUELTO_BOTON_IZDO = TECLA_ARRIBA = TECLA_IZQUIERDA = true;
    DELTA_TIME = 1.f;
    guion(c.pasadas, c.cierra_tras);

    animacion::muestra_informe_mision();

    EXPECT_EQ(veces(audio::sound_terminal), c.sonidos) << "the opening and every change of page";
    EXPECT_EQ(SALIDA_SOLICITADA, c.salida_pendiente);
    EXPECT_TRUE(WINDOW.isOpen());
    // Fewer would mean the report closed too soon, for instance on the press and release over
    // different buttons.
    EXPECT_EQ(siguiente, c.pasadas.size()) << "every click was seen, and nothing after the way out";
    EXPECT_EQ(crono_juego::crono.esta_en_pausa(), c.reloj_parado);
    EXPECT_EQ(crono_juego::crono.tiempo_transcurrido(), reloj_antes) << "the report's time does not count";
    EXPECT_FALSE(CLIC_IZDO || SUELTO_BOTON_IZDO || TECLA_ARRIBA || TECLA_IZQUIERDA);
    EXPECT_EQ(DELTA_TIME, 0.f);
    EXPECT_EQ(mensajes::id_mensaje_flotante, id_mensaje::ninguno) << "no caption left over the report";
    EXPECT_EQ(escena_ahora(), antes) << "the report puts nothing into the scene";
  }
  crono_juego::crono.pon_fuente_tiempo({});
}

TEST_F(InformeMision, Con_una_salida_pendiente_no_se_muestra) {
  SALIDA_SOLICITADA = true;
  LOGROS_SIN_GUARDAR = true;
  animacion::muestra_informe_mision();
  EXPECT_EQ(veces(audio::sound_terminal), 0);
  // Events were not read even once, so the report left before its first pass.
  EXPECT_EQ(pasadas, 0);
}

// --- The start of play -------------------------------------------------------------------------

TEST_F(InformeMision, Tras_el_informe_se_juega_con_einstein_en_la_salida) {
  const struct {
    const char* nombre;
    bool cierra;
  } casos[] = {{"back to the game", false}, {"closed during the report", true}};
  reloj_cortinas_a_pasos telon(sf::milliseconds(50));
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    // Rebuilds the world and clears the script's hooks, so guion has to come after it. It leaves
    // siguiente alone, hence the reset further down.
    otra_vez();
    LOGROS_SIN_GUARDAR = true;
    // The introduction left melonia in control, the world hidden and the clock running on.
    controla(id_jugador::melonia, id_vista::celda_melonia, {1491, 940});
    crono_juego::crono.pon_fuente_tiempo([this] { return ahora; });
    // Starts at 100 so that a zero on the clock later can only come from the start of play.
    crono_juego::crono.set_tiempo_inicial(100.f);
    crono_juego::crono.continuo();
    ESCENA.oculta_elementos();
    siguiente = 0;
    guion({clic_en(id_boton::volver_juego)}, c.cierra ? std::optional<std::size_t>(0) : std::nullopt);

    animacion::comienza_juego();

    const bool juega = !c.cierra;
    EXPECT_EQ(jugadores::activo, juega ? id_jugador::einstein : id_jugador::melonia);
    EXPECT_EQ(vistas::actual, juega ? id_vista::exterior : id_vista::celda_melonia);
    // A second clock fixed at zero supplies the text to compare with, so the test does not depend
    // on how the time is written.
    cronometro cero([] { return sf::Time::Zero; });
    cero.calculo();
    // Works both ways: after a close the text must differ from zero, which shows that the clock
    // was not restarted.
    EXPECT_EQ(crono_juego::crono.texto == cero.texto, juega) << "the clock shows zero: " << crono_juego::crono.texto;
    const jugador& e = el(id_jugador::einstein);
    if (juega) {
      EXPECT_FALSE(e.sprite->moviendo_a_xy);
      EXPECT_EQ(e.sprite->pose, 0) << "he faces the viewer";
    }
    // Shown again: every element but those whose pictures are hidden; the fridge's contents
    // stay hidden inside it.
    for (const auto& [capa, d] : ESCENA.capas) {
      if (capa == 0) continue;
      // Everything was hidden before the call, so after a close it must all still be hidden; layer
      // 0 is not judged.
      EXPECT_EQ(d->visible, juega) << "layer " << capa;
    }
    // An element and its picture have separate visible flags: these items pass the loop above as
    // shown elements while their pictures stay hidden.
    for (const id_articulo a : {id_articulo::queso, id_articulo::biberon, id_articulo::lata_sardinas}) {
      const articulo& dentro = *articulos::map_articulos.at(a);
      EXPECT_FALSE(dentro.sprite->visible) << "item " << int(a) << " shows through the shut fridge";
    }
  }
  crono_juego::crono.pon_fuente_tiempo({});
}

}  // namespace
