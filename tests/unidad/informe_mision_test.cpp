// The mission report's decisions: which buttons each page shows, where they take a click, what a
// press and a release do together, and when the terminal sounds.
#include "secuencias/informe_mision.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace animacion::informe;

// The middle of a button's picture, in interface space.
sf::Vector2f centro(id_boton b) {
  // Using the id as an index relies on each row of botones() standing at its own id's place, which
  // the first test below checks.
  const boton_informe& d = botones()[std::size_t(b)];
  // The size becomes float before it is halved, so an odd one would keep its half pixel. Melonia's
  // button runs from (20, 120) to (156, 148), which gives (88, 134).
  return d.posicion + sf::Vector2f(d.tamano) / 2.f;
}

// Order counts as well as membership, since the lists are compared element by element; a sheet
// offers nothing but the way back.
TEST(InformeMision, Cada_pagina_muestra_sus_botones_en_orden) {
  const struct {
    const char* nombre;
    pagina p;
    std::vector<id_boton> esperados;
  } casos[] = {
      {"main page", pagina::principal,
       {id_boton::ficha_melonia, id_boton::ficha_pistacho, id_boton::ficha_rescatador, id_boton::volver_juego}},
      {"melonia's sheet", pagina::melonia, {id_boton::volver}},
      {"pistacho's sheet", pagina::pistacho, {id_boton::volver}},
      {"the rescuer's sheet", pagina::einstein, {id_boton::volver}},
  };
  for (const auto& c : casos) {
    const auto a = activos(c.p);
    EXPECT_EQ(std::vector<id_boton>(a.begin(), a.end()), c.esperados) << c.nombre;
  }
  // Each row of the table at its own place, and nothing shown twice on a page.
  for (const boton_informe& d : botones()) EXPECT_EQ(&botones()[std::size_t(d.id)], &d);
}

// The left and top edges belong to the button, the right and bottom ones do not: melonia's takes
// 20 <= x < 156 and 120 <= y < 148. The points ending in .9 show that fractions are compared as
// they are, for 155.9 rounded to 156 would fall outside.
TEST(InformeMision, Un_boton_se_toca_dentro_de_su_rectangulo_sin_los_bordes_derecho_e_inferior) {
  const struct {
    const char* nombre;
    id_boton b;
    sf::Vector2f punto;
    bool dentro;
  } casos[] = {
      {"melonia's top-left corner", id_boton::ficha_melonia, {20, 120}, true},
      {"melonia's last pixel", id_boton::ficha_melonia, {155.9f, 147.9f}, true},
      {"melonia's right edge", id_boton::ficha_melonia, {156, 130}, false},
      {"melonia's bottom edge", id_boton::ficha_melonia, {30, 148}, false},
      {"left of pistacho's", id_boton::ficha_pistacho, {163.9f, 130}, false},
      {"pistacho's", id_boton::ficha_pistacho, {299, 147}, true},
      {"the rescuer's", id_boton::ficha_rescatador, {20, 152}, true},
      {"back to the game's", id_boton::volver_juego, {285.9f, 179.9f}, true},
      {"right of back to the game", id_boton::volver_juego, {286, 160}, false},
      {"back's", id_boton::volver, {224, 173}, true},
      {"below back", id_boton::volver, {250, 190}, false},
  };
  // contiene is given no page, so it answers for a button even where that button is not shown;
  // keeping to the page's buttons is left to pulsa and suelta.
  for (const auto& c : casos) EXPECT_EQ(contiene(c.b, c.punto), c.dentro) << c.nombre;
}

// A press, a release or a focus loss at an interface point.
enum class tipo { pulsa, suelta, foco };
// The point means nothing for a focus loss, which passes an empty one.
struct evento {
  tipo t;
  sf::Vector2f punto;
};
evento pulsa_en(id_boton b) { return {tipo::pulsa, centro(b)}; }
evento suelta_en(id_boton b) { return {tipo::suelta, centro(b)}; }
// Makes one event, not a whole click: a press or a release at any point, for places that are no
// button's centre.
evento clic_en_p(sf::Vector2f p, bool suelta) { return {suelta ? tipo::suelta : tipo::pulsa, p}; }

// Each event on a pass of its own, as the report's loop announces a page once per pass.
struct resultado {
  pagina p;
  bool hecho;
  // The sum of what anuncia returned over all the passes, the opening one included.
  int sonidos;
};
// Plays the events on a fresh state and returns where it ended. Each event is followed by its own
// anuncia, so two page changes are counted as two sounds and not merged into one.
resultado juega(const std::vector<evento>& eventos) {
  estado e;
  int sonidos = anuncia(e);  // the first pass shows the main page
  for (const evento& ev : eventos) {
    // Captures the event by reference, which holds because the predicate is used up within this
    // turn of the loop.
    const auto encima = [&ev](id_boton b) { return contiene(b, ev.punto); };
    if (ev.t == tipo::pulsa)
      pulsa(e, encima);
    else if (ev.t == tipo::suelta)
      suelta(e, encima);
    else
      pierde_foco(e);
    // Called after events that change nothing too, where it has to add 0.
    sonidos += anuncia(e);
  }
  return {e.actual, e.hecho, sonidos};
}

TEST(InformeMision, Una_pulsacion_y_una_suelta_sobre_el_mismo_boton_hacen_su_accion) {
  using B = id_boton;
  // The outside point lies above the main page's buttons, so a press or release there finds
  // nothing.
  const sf::Vector2f donde_melonia = centro(B::ficha_melonia), fuera{160, 10};
  const struct {
    const char* nombre;
    std::vector<evento> eventos;
    // The sounds are one for the opening plus one per page change: a sheet and back make 1 + 1 + 1
    // = 3. Leaving for the game sets hecho without changing the page, so it stays at 1.
    resultado esperado;
  } casos[] = {
      {"opening sounds once", {}, {pagina::principal, false, 1}},
      {"melonia's sheet", {pulsa_en(B::ficha_melonia), suelta_en(B::ficha_melonia)}, {pagina::melonia, false, 2}},
      {"pistacho's sheet", {pulsa_en(B::ficha_pistacho), suelta_en(B::ficha_pistacho)}, {pagina::pistacho, false, 2}},
      {"the rescuer's sheet",
       {pulsa_en(B::ficha_rescatador), suelta_en(B::ficha_rescatador)},
       {pagina::einstein, false, 2}},
      {"a sheet and back sounds twice more",
       {pulsa_en(B::ficha_melonia), suelta_en(B::ficha_melonia), pulsa_en(B::volver), suelta_en(B::volver)},
       {pagina::principal, false, 3}},
      {"back to the game", {pulsa_en(B::volver_juego), suelta_en(B::volver_juego)}, {pagina::principal, true, 1}},
      {"pressed on one, released on another",
       {pulsa_en(B::ficha_melonia), suelta_en(B::ficha_pistacho)},
       {pagina::principal, false, 1}},
      {"pressed, focus lost, released",
       {pulsa_en(B::ficha_melonia), {tipo::foco, {}}, suelta_en(B::ficha_melonia)},
       {pagina::principal, false, 1}},
      {"released without a press", {suelta_en(B::ficha_melonia)}, {pagina::principal, false, 1}},
      {"pressed outside, released on a button",
       {clic_en_p(fuera, false), suelta_en(B::ficha_melonia)},
       {pagina::principal, false, 1}},
      {"pressed on a button, released outside",
       {pulsa_en(B::ficha_melonia), clic_en_p(fuera, true)},
       {pagina::principal, false, 1}},
      {"a second press forgets the first",
       {pulsa_en(B::ficha_melonia), clic_en_p(fuera, false), suelta_en(B::ficha_melonia)},
       {pagina::principal, false, 1}},
      {"on a sheet, the main page's buttons are not there",
       {pulsa_en(B::ficha_melonia), suelta_en(B::ficha_melonia), clic_en_p(donde_melonia, false),
        clic_en_p(donde_melonia, true), pulsa_en(B::volver_juego), suelta_en(B::volver_juego)},
       {pagina::melonia, false, 2}},
      {"on the main page, back is not there",
       {pulsa_en(B::volver), suelta_en(B::volver)},
       {pagina::principal, false, 1}},
  };
  for (const auto& c : casos) {
    // The last two cases click at the centre of a button that the current page lacks. They also
    // need the centres of volver and volver_juego to lie outside each other's rectangle, or the
    // click would reach the button that is shown.
    const resultado r = juega(c.eventos);
    EXPECT_EQ(r.p, c.esperado.p) << c.nombre;
    EXPECT_EQ(r.hecho, c.esperado.hecho) << c.nombre;
    EXPECT_EQ(r.sonidos, c.esperado.sonidos) << c.nombre;
  }
}

// juega drops what suelta returns, so its answer is checked here: true only when the release
// carried out an action.
TEST(InformeMision, La_suelta_que_actua_lo_dice_para_acabar_la_pasada) {
  estado e;
  // Stands in for the pointer without any geometry, so only the state's own rules are tested.
  const auto en_melonia = [](id_boton b) { return b == id_boton::ficha_melonia; };
  pulsa(e, en_melonia);
  // Nothing after this means anything unless the press was remembered, hence the ASSERT.
  ASSERT_EQ(e.pulsado, std::optional(id_boton::ficha_melonia));
  EXPECT_TRUE(suelta(e, en_melonia));
  EXPECT_FALSE(e.pulsado) << "the release forgets the button";
  // The state differs from the first release in two ways: no button is held, and the page is now
  // melonia's, which does not show this one.
  EXPECT_FALSE(suelta(e, en_melonia)) << "a second release has nothing to carry out";
}

}  // namespace
