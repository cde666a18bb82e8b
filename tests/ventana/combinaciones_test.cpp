// Two items of one backpack made into one, on a real window: each row of the combination
// table, a close-up cut short, and the laces.
#include <functional>
#include <string>
#include <vector>

#include "soltar_comun.hpp"

namespace {

using A = id_articulo;
using M = id_mensaje;

class Combinaciones : public SoltarVentana {
 protected:
  // The dragged item dropped on the bar's slot i.
  mochila& combina(const std::vector<A>& lleva, A arrastrado, unsigned sobre_el_hueco) {
    // The item is still in hand on return, held over the slot. Nothing is combined until the test
    // calls suelta, which leaves room to read the hint first.
    mochila& m = toma(J::einstein, {160.f, 150.f}, lleva);
    articulo& a = arrastra(m, arrastrado);
    lleva_a_la_barra(a, sobre_el_hueco);
    return m;
  }
  static bool fuera_de_juego(const articulo& a) {
    // Leaving the backpack's list is not enough: an item that stayed visible or in the scene could
    // still be drawn, so each flag is checked apart.
    return !a.en_mochila && !a.arrastrado && !a.sprite->visible && !ESCENA.contiene(&a);
  }
};

// What each combination leaves behind, besides its result message.
struct resultado_esperado {
  A en_uso;
  std::vector<A> gastados;  // out of play
  // Compared as a list, so the order of the slots counts too.
  std::vector<A> despues;   // the backpack afterwards
  bool anota;               // LOGROS_SIN_GUARDAR
  const char* ademas_que;
  // Null when the row has nothing more to check.
  std::function<bool()> ademas;
};

TEST_F(Combinaciones, Cada_combinacion_gasta_lo_suyo_guarda_el_resultado_y_lo_dice) {
  // Builds a check to be run later: the item's state must be read after the drop, not while the
  // table is being filled.
  const auto hecho = [](A id) { return [id] { return el(id).hecho; }; };
  const std::vector<resultado_esperado> esperados = {
      {A::pila, {A::linterna_off, A::pila}, {A::linterna_on}, true, "", nullptr},
      {A::pilas_AAA, {A::pilas_AAA}, {A::mando_tv}, true, "the remote works", [] { return el(A::mando_tv).activado; }},
      {A::lupa, {}, {A::biberon, A::lupa}, false, "", nullptr},
      {A::abrelatas, {A::lata_sardinas, A::abrelatas}, {A::lata_sardinas_abierta}, true, "the can is done",
       hecho(A::lata_sardinas)},
      {A::cuerda, {A::iman, A::cuerda}, {A::iman_cuerda}, true, "", nullptr},
      {A::laxante, {A::agua, A::laxante}, {A::agua_laxante}, true, "the laxative is done and stays put",
       [] { return el(A::laxante).hecho && !el(A::laxante).recogible; }},
      {A::veneno, {A::queso, A::veneno}, {A::queso_envenenado}, true, "the cheese is done", hecho(A::queso)},
  };
  const auto& tabla = mochila::combinacion_del_objeto_en_uso::combinaciones;
  // Together with the search below, this makes a combination added to the game fail here until its
  // outcome is written down.
  ASSERT_EQ(esperados.size(), tabla.size());
  for (const mochila::combinacion& c : tabla) {
    SCOPED_TRACE("combining item " + std::to_string(int(c.en_uso)) + " with " + std::to_string(int(c.otro)));
    const auto e = std::ranges::find(esperados, c.en_uso, &resultado_esperado::en_uso);
    ASSERT_NE(e, esperados.end());
    // Each combination uses up or changes items, so every row starts from a fresh world.
    mundo_nuevo();
    mochila& m = combina({c.otro, c.en_uso}, c.en_uso, 0);
    EXPECT_EQ(m.aviso_de_uso(), c.aviso) << "the hint while over the other one";
    LOGROS_SIN_GUARDAR = false;
    // Forgets what was recorded during the drag, so that the messages, sounds and errors checked
    // below belong to the drop alone.
    olvida();
    suelta(m);

    for (A g : e->gastados) EXPECT_TRUE(fuera_de_juego(el(g))) << "used up: " << int(g);
    EXPECT_EQ(m.get_items(), e->despues);
    for (A d : e->despues) {
      EXPECT_TRUE(el(d).en_mochila && el(d).sprite->visible) << "in the open backpack: " << int(d);
      EXPECT_TRUE(ESCENA.contiene(&el(d))) << int(d);
    }
    const bool con_mensaje = c.resultado != M::numero_biberon;  // the magnifier's close-up tells the number
    EXPECT_EQ(vistos, con_mensaje ? std::vector<M>{c.resultado} : std::vector<M>{});
    EXPECT_TRUE(sono(audio::sound_logro)) << "success, in the magnifier's close-up for the bottle";
    EXPECT_EQ(LOGROS_SIN_GUARDAR, e->anota);
    EXPECT_EQ(errores, 0);
    if (e->ademas) {
      EXPECT_TRUE(e->ademas()) << e->ademas_que;
    }
    EXPECT_FALSE(m.arrastrando || ARRASTRANDO_SPRITE);
  }
}

TEST_F(Combinaciones, Solo_cuenta_la_fila_del_arrastrado_y_solo_sobre_el_otro) {
  // The torch dragged onto the battery is no combination; nor the battery over the wrong slot.
  mochila& m = combina({A::pila, A::linterna_off, A::pala}, A::linterna_off, 0);
  EXPECT_EQ(m.aviso_de_uso(), M::ninguno);
  suelta(m);
  // A refused item goes back to the end, not to its old slot: the torch leaves slot 1 and ends up
  // behind the spade.
  EXPECT_EQ(m.get_items(), (std::vector{A::pila, A::pala, A::linterna_off}));
  mundo_nuevo();
  mochila& n = combina({A::linterna_off, A::pala, A::pila}, A::pila, 1);
  EXPECT_EQ(n.aviso_de_uso(), M::ninguno);
  suelta(n);
  // The battery was already last, so going back to the end leaves the list as it was.
  EXPECT_EQ(n.get_items(), (std::vector{A::linterna_off, A::pala, A::pila}));
  EXPECT_TRUE(vistos.empty());
}

TEST_F(Combinaciones, Un_primer_plano_cortado_deja_los_dos_como_estaban_y_la_pila_en_la_mochila) {
  LOGROS_SIN_GUARDAR = true;  // a close then stays pending and the window open
  mochila& m = combina({A::linterna_off, A::pila}, A::pila, 0);
  cierra_si = [] { return true; };  // closed as the close-up starts
  suelta(m);
  EXPECT_TRUE(SALIDA_SOLICITADA);
  EXPECT_EQ(m.get_items(), (std::vector{A::linterna_off, A::pila}));
  for (A id : {A::linterna_off, A::pila}) {
    EXPECT_TRUE(el(id).en_mochila && el(id).sprite->visible) << int(id);
    EXPECT_FALSE(el(id).arrastrado) << int(id);
  }
  // The cut must come before any effect: no lit torch, no result message, no success sound, and
  // both items still in place.
  EXPECT_FALSE(el(A::linterna_on).en_mochila);
  EXPECT_TRUE(vistos.empty());
  EXPECT_FALSE(sono(audio::sound_logro));
}

TEST_F(Combinaciones, Los_cordones_sin_los_cuatro_dicen_41_y_el_cordon_vuelve) {
  const struct {
    std::vector<A> lleva;  // the last one is dragged onto the first
    bool cuerda;
  } casos[] = {
      {{A::cordones_1, A::cordones_2}, false},
      {{A::cordones_1, A::cordones_2, A::cordones_3}, false},
      {{A::cordones_1, A::cordones_2, A::cordones_3, A::cordones_4}, true},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(std::to_string(c.lleva.size()) + " laces");
    mundo_nuevo();
    const A arrastrado = c.lleva.back();
    mochila& m = combina(c.lleva, arrastrado, 0);
    // The hint is the same with two, three or four laces; only the drop tells whether there are
    // enough.
    EXPECT_EQ(m.aviso_de_uso(), M::atar_cordones);
    LOGROS_SIN_GUARDAR = false;
    suelta(m);
    if (c.cuerda) {
      EXPECT_EQ(m.get_items(), std::vector{A::cuerda});
      for (A id : c.lleva) EXPECT_TRUE(fuera_de_juego(el(id))) << int(id);
      EXPECT_EQ(vistos, std::vector{M::cuerda_lista});
      EXPECT_TRUE(sono(audio::sound_logro));
      EXPECT_TRUE(LOGROS_SIN_GUARDAR);
      EXPECT_EQ(errores, 0);
    } else {
      // The lists can be compared as they are because the dragged lace was the last one: back at
      // the end, it is in its old place.
      EXPECT_EQ(m.get_items(), c.lleva) << "the lace is back at the end";
      EXPECT_TRUE(el(arrastrado).sprite->visible);
      EXPECT_EQ(vistos, std::vector{M::faltan_cordones});
      // Missing laces count as an error and leave nothing to save, unlike the finished rope above.
      EXPECT_EQ(errores, 1);
      EXPECT_FALSE(LOGROS_SIN_GUARDAR);
    }
  }
}

}  // namespace
