// The built game, from a save written by hand: einstein outside with the battery and the dead
// torch in his backpack. The battery dragged onto the torch in the bar fills the window with
// the close-up of the battery going in, on white below the picture; the message that the torch
// works follows, and after it the lit torch stands alone in the bar. Every screenshot is kept in
// the test's folder.
#include <gtest/gtest.h>

#include <SFML/Graphics/Image.hpp>
#include <optional>
#include <string>

#include "e2e_comun.hpp"
#include "tests/partidas_de_prueba.hpp"

namespace {

constexpr int PILA = 4, LINTERNA_ENCENDIDA = 5, LINTERNA_APAGADA = 6;  // item ids in the save
const sf::Vector2i HUECO_1(HUECO_0.x + 19, HUECO_0.y);
constexpr int ALTO_PRIMER_PLANO = 172;

// The start, with the battery taken out of the cupboard (it keeps the DVD) and in einstein's
// first slot, the torch in his second.
std::string partida_con_pila_y_linterna() {
  auto lineas = en_lineas(PARTIDA_INICIAL);
  const std::size_t armario = linea_de(lineas, "armario_comedor:");
  EXPECT_EQ(lineas.at(armario + 2), std::to_string(PILA));
  lineas.erase(lineas.begin() + std::ptrdiff_t(armario + 2));
  lineas[armario] = "armario_comedor: 1";
  const std::string t = cambia(une(lineas), "items_einstein:", 0, "items_einstein: 2");
  return inserta(t, "items_einstein:", 0, {std::to_string(PILA), std::to_string(LINTERNA_APAGADA)});
}

// How much of an item's picture shows with its top-left corner at that picture pixel.
float parecido_en(const sf::Image& img, int id, sf::Vector2i esquina) {
  const char* nombres[] = {"", "", "", "", "pila", "linterna_on", "linterna_off"};
  return icono_en(img, del_paquete(nombres[id]), esquina);
}
// The same in the bar's slot whose press point is hueco.
float parecido_en_hueco(const sf::Image& img, int id, sf::Vector2i hueco) {
  return parecido_en(img, id, {hueco.x - 7, hueco.y - 7});
}

// The close-up: white all across the rows under its picture, the table's wood above.
bool primer_plano(const sf::Image& img) {
  const int ancho = int(ANCHO), bajo = int(ALTO) - ALTO_PRIMER_PLANO;
  const int blancos = cuenta_en(img, {0, ALTO_PRIMER_PLANO, ancho, bajo}, [](const sf::Color& c) {
    return c == sf::Color::White;
  });
  const int madera = cuenta_en(img, {0, 0, ancho, 60}, [](const sf::Color& c) { return c.r > c.b + 40; });
  return blancos == ancho * bajo && madera > ancho * 60 / 2;
}

using PrimerosPlanos = con_partida;

TEST_F(PrimerosPlanos, La_pila_sobre_la_linterna_se_ve_de_cerca_y_queda_la_linterna_encendida) {
  const sf::Image cargada = continua(partida_con_pila_y_linterna(), [](const sf::Image& img) {
    return parecido_en_hueco(img, PILA, HUECO_0) > 0.9f && parecido_en_hueco(img, LINTERNA_APAGADA, HUECO_1) > 0.9f;
  });
  ASSERT_NE(ventana, 0u);
  ASSERT_GT(parecido_en_hueco(cargada, PILA, HUECO_0), 0.9f) << "the battery in the first slot";
  ASSERT_GT(parecido_en_hueco(cargada, LINTERNA_APAGADA, HUECO_1), 0.9f) << "the dead torch in the second";

  // The battery pressed in its slot and carried off the bar: the torch moves up into the first
  // slot. The battery dropped on it, its picture (drawn from the pointer) over the torch.
  mueve(HUECO_0);
  juego->boton(true);
  const sf::Vector2i fuera(HUECO_0.x + 40, HUECO_0.y - 40);
  mueve(fuera);
  espera("pila_arrastrada", [&](const sf::Image& img) {
    return parecido_en(img, PILA, fuera) > 0.9f && parecido_en_hueco(img, LINTERNA_APAGADA, HUECO_0) > 0.9f;
  });
  const sf::Vector2i sobre_la_linterna(HUECO_0.x, HUECO_0.y - 8);
  mueve(sobre_la_linterna);
  // Once the game has seen the pointer there the battery has left where it was (the hint of
  // what the drop would do covers part of it).
  espera("pila_sobre_la_linterna", [&](const sf::Image& img) { return parecido_en(img, PILA, fuera) < 0.5f; });
  juego->boton(false);

  const sf::Image cerca = espera("primer_plano", primer_plano);
  EXPECT_TRUE(primer_plano(cerca)) << "the close-up fills the window, white under its picture";

  // Then the message, until a click; then the bar with the lit torch alone.
  const sf::Image mensaje = espera("linterna_funciona", [&](const sf::Image& img) {
    return !primer_plano(img) && parecido_en_hueco(img, LINTERNA_APAGADA, HUECO_0) < 0.5f;
  });
  EXPECT_FALSE(primer_plano(mensaje)) << "the close-up is over";
  clic({160, 100});
  const sf::Image despues = espera_quieto("linterna_encendida", [](const sf::Image& img) {
    return parecido_en_hueco(img, LINTERNA_ENCENDIDA, HUECO_0) > 0.9f;
  });
  EXPECT_GT(parecido_en_hueco(despues, LINTERNA_ENCENDIDA, HUECO_0), 0.9f) << "the lit torch in the first slot";
  for (const sf::Vector2i hueco : {HUECO_0, HUECO_1}) {
    EXPECT_LT(parecido_en_hueco(despues, LINTERNA_APAGADA, hueco), 0.5f) << "the dead torch is gone";
    EXPECT_LT(parecido_en_hueco(despues, PILA, hueco), 0.5f) << "and the battery with it";
  }

  // Quit saving: yes to the question, then the notice that it was saved, until a click.
  juego->pide_cierre(ventana);
  const sf::Image pregunta = espera_quieto("pregunta_guardar", [&](const sf::Image& img) { return !iguales(img, despues); });
  clic(boton_si("msj_guardar_al_salir"));
  espera_quieto("partida_guardada", [&](const sf::Image& img) { return !iguales(img, pregunta); });
  clic({160, 100});
  cierra_y_espera();
  const std::string texto = lee_partida();
  EXPECT_NE(texto.find("items_einstein: 1\n" + std::to_string(LINTERNA_ENCENDIDA) + "\n"), std::string::npos) << texto;
}

}  // namespace
