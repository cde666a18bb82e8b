// What the window tests of the mission report, the boarding and the ending share: the whole
// world as start-up builds it, a clock in the test's hand for the last sequences, events
// handed in per pass, and the effects that play.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "guardado/archivo.hpp"
#include "guardado/formato.hpp"
#include "motor/aplicacion.hpp"
#include "motor/audio.hpp"
#include "motor/cronometro.hpp"
#include "secuencias/embarque.hpp"
#include "secuencias/introduccion.hpp"
#include "tests/con_paquete.hpp"
#include "tests/partidas_de_prueba.hpp"
#include "ventana_comun.hpp"

class con_mundo_entero : public con_mensajes {
 protected:
  void SetUp() override {
    prepara_ventana();
    aplicacion::creo_graficos();
    efectos.clear();
    pendientes.clear();
    inicio_musica.reset();
    cierra_si = nullptr;
    en_cada_pasada = nullptr;
    pasadas = 0;
    cerrado = false;
    crono_juego::crono.pauso();
    crono_juego::crono.set_tiempo_inicial(0.f);
    // Every reading of the clock moves it on by one step.
    antes_reloj = animacion::embarque::RELOJ_FINAL;
    antes_reloj_inicio = animacion::RELOJ_INICIO;
    antes_musica = animacion::embarque::POSICION_CELEBRACION;
    animacion::embarque::RELOJ_FINAL = animacion::RELOJ_INICIO = [this] { return ahora += paso; };
    animacion::embarque::POSICION_CELEBRACION = [this]() -> std::optional<float> {
      if (!inicio_musica) return std::nullopt;
      const float s = (ahora - *inicio_musica).asSeconds();
      if (s >= DURA_MUSICA) return std::nullopt;
      return s;
    };
    audio::EFECTO_PRUEBA = [this](const sf::Sound& s) {
      efectos.push_back(&s);
      if (&s == &audio::sound_celebracion) inicio_musica = ahora;
    };
    eventos::FUENTE_PRUEBA = [this](sf::Event& e) { return lee(e); };
  }
  void TearDown() override {
    animacion::embarque::RELOJ_FINAL = antes_reloj;
    animacion::RELOJ_INICIO = antes_reloj_inicio;
    animacion::embarque::POSICION_CELEBRACION = antes_musica;
    audio::EFECTO_PRUEBA = nullptr;
    recoge_mundo();
  }
  void otra_vez() {
    TearDown();
    SetUp();
  }

  // A save's text put into the world as loading does.
  static void aplica(const std::string& texto) {
    estado_partida e;
    std::istringstream in(texto);
    ASSERT_TRUE(archivo().cargo_partida(e, in)) << texto;
    archivo().aplico_partida_cargada(e, false);
  }
  static jugador& el(id_jugador id) { return *jugadores::map_jugadores.at(id); }

  int veces(const sf::Sound& s) const { return int(std::count(efectos.begin(), efectos.end(), &s)); }

  // Asked on every reading of events: the events to hand in on this pass (none: go on), or a
  // close of the window.
  bool lee(sf::Event& e) {
    if (pendientes.empty()) {
      ++pasadas;
      if (cierra_si && cierra_si()) {
        cerrado = true;
        e = sf::Event{};
        e.type = sf::Event::Closed;
        return true;
      }
      if (en_cada_pasada) pendientes = en_cada_pasada();
      if (pendientes.empty()) return false;
      pendientes.push_back(std::nullopt);  // the end of this pass's events
    }
    const std::optional<sf::Event> siguiente = pendientes.front();
    pendientes.erase(pendientes.begin());
    if (!siguiente) return false;
    e = *siguiente;
    return true;
  }

  static constexpr float DURA_MUSICA = 12.f;  // the celebration tune's length, as packed
  sf::Time ahora, paso = sf::milliseconds(50);
  std::optional<sf::Time> inicio_musica;
  std::vector<const sf::Sound*> efectos;
  std::function<bool()> cierra_si;
  std::function<std::vector<std::optional<sf::Event>>()> en_cada_pasada;
  std::vector<std::optional<sf::Event>> pendientes;
  int pasadas = 0;
  bool cerrado = false;

 private:
  std::function<sf::Time()> antes_reloj, antes_reloj_inicio;
  std::function<std::optional<float>()> antes_musica;
};
