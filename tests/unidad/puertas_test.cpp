// The doors and the pressure plate without a window: the door table as the game builds it,
// opening and closing with their frames and sounds, and the plate holding the four gates.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

#include "tests/con_paquete.hpp"
#include "tests/puertas_comun.hpp"
#include "tests/ventana/espectador.hpp"
#include "tests/ventana/ventana_comun.hpp"
#include "motor/audio.hpp"
#include "motor/colision.hpp"
#include "motor/globales.hpp"
#include "motor/sprite.hpp"
#include "motor/vistas.hpp"
#include "mundo/articulos.hpp"
#include "mundo/contenedores.hpp"
#include "mundo/escaleras.hpp"
#include "mundo/jugadores.hpp"
#include "mundo/puertas.hpp"

namespace {

using A = id_articulo;
using E = id_escalera;
using J = id_jugador;
using M = id_mensaje;

// The doors that are more than a plain door; every other one has every rule at its default.
struct especial {
  int id;
  A herramienta;
  M rechazo;
  // Zero means the door has no code. The checks derive tiene_codigo from it, so a door could not
  // use zero as a real code.
  int codigo;
  E escalera;
  bool porton, vigilada, abre_fuera;
};
// Rows are found by id, so their order does not matter, but an id left out is checked as a plain
// door. The four gates here must be the same ones the plate tests list in REJAS.
const especial ESPECIALES[] = {
    {10, A::ninguno, M::vigilante_en_puerta, 9470, E::ninguna, false, true, false},
    {12, A::ninguno, M::water_roto, 0, E::ninguna, false, false, false},
    {13, A::ninguno, M::ninguno, 0, E::sala_esqueletos, false, false, false},
    {14, A::destornillador, M::atornillada, 0, E::ninguna, false, false, false},
    {16, A::destornillador, M::atornillada, 0, E::ninguna, false, false, false},
    {19, A::ninguno, M::ninguno, 0, E::ninguna, false, false, true},
    {21, A::llave, M::puerta_cerrada, 0, E::ninguna, false, false, false},
    {26, A::ninguno, M::ninguno, 0, E::sala_moscas, false, false, false},
    {27, A::ninguno, M::ninguno, 0, E::ninguna, true, false, false},
    {29, A::ninguno, M::ninguno, 0, E::ninguna, true, false, false},
    {30, A::ninguno, M::ninguno, 0, E::ninguna, true, false, false},
    {41, A::ninguno, M::ninguno, 0, E::despacho_jefe, false, false, false},
    {46, A::ninguno, M::ninguno, 0, E::ninguna, true, false, false},
    {48, A::ninguno, M::ninguno, 0, E::sala_tv, false, false, false},
};
const especial& reglas_de(int id) {
  // It is static because a reference to it is returned and has to outlive the call. Its id of 0
  // belongs to no door, since ids start at 1.
  static const especial PLANA{0, A::ninguno, M::ninguno, 0, E::ninguna, false, false, false};
  for (const especial& e : ESPECIALES)
    if (e.id == id) return e;
  return PLANA;
}

// The hatches, open from the start; the rest start closed.
const std::set<int> ABIERTAS = {1, 6, 13, 20, 25, 26, 28, 31, 41, 48};
// Ids run from 1 to this number without gaps, and the loops below rely on that.
constexpr int PUERTAS = 48;

class Puertas : public con_texturas, protected espectador {
 protected:
  // The whole world is built before listening starts, so whatever sounds during the building is
  // not counted and each test begins with an empty list.
  void SetUp() override {
    prepara_mundo();
    INICIALIZA_CAMINO();
    vistas::creo();
    contenedores::creo();
    jugadores::creo();
    crea_puertas();
    escucha();
  }
  // It stops listening first and then takes the doors and the world down, so nothing that sounds
  // meanwhile is recorded.
  void TearDown() override {
    deja_de_escuchar();
    olvida_puertas();
    recoge_mundo();
  }
  // An id missing from the map throws here and fails the test.
  static jugador& el(J id) { return *jugadores::map_jugadores.at(id); }
  // One sound object plays both opening and closing, so the object alone does not tell them apart
  // and its buffer has to be compared too. The buffer is read now, not when the sound was noted,
  // so ask before the door plays again.
  static bool abriendo(const sf::Sound* s) {
    return s == &audio::sonido_puerta && s->getBuffer() == &audio::buffer(audio::id_sonido::puerta_abrir);
  }
  // Frames of the sprite's own animation, each a little over its period.
  static void anima(sprite_plus& s, int veces) {
    // The extra hundredth makes each run pass the period despite rounding, so one run is one
    // frame.
    DELTA_TIME = s.periodo_frame + 0.01f;
    for (int i = 0; i < veces; ++i) s.run();
    // The frame time is global. It goes back to zero so that nothing run later in the test moves
    // on by itself.
    DELTA_TIME = 0.f;
  }
};

// --- The table -----------------------------------------------------------------------------------

TEST_F(Puertas, Cada_puerta_lleva_a_otra_que_la_devuelve_desde_otra_vista_y_empiezan_igual) {
  // The loops look up ids 1 to 48, so a table of another size stops the test here.
  ASSERT_EQ(puertas::map_puertas.size(), std::size_t(PUERTAS));
  for (int id = 1; id <= PUERTAS; ++id) {
    SCOPED_TRACE(id);
    const puerta& p = la_puerta(id);
    EXPECT_EQ(p.id, id_puerta(id));
    ASSERT_TRUE(p.tiene_salida());
    const puerta* otra = puertas::busca(p.salida);
    // The other side is read through this pointer just below, so a door that leads nowhere known
    // must end the test.
    ASSERT_NE(otra, nullptr);
    EXPECT_EQ(otra->salida, p.id) << "the link goes both ways";
    // With the two-way link above, this also rules out a door that leads to itself.
    EXPECT_NE(otra->vista, p.vista);
    EXPECT_EQ(otra->cerrada, p.cerrada) << "both sides start alike";
    EXPECT_FALSE(p.cruzando);
    EXPECT_FALSE(p.aviso_mision_mostrado);
    EXPECT_TRUE(ESCENA.contiene(&p));
    EXPECT_EQ(p.capa, 1) << "doors run before the characters";
  }
}

TEST_F(Puertas, Las_cerraduras_herramientas_portones_y_escaleras_son_las_de_la_tabla) {
  for (int id = 1; id <= PUERTAS; ++id) {
    SCOPED_TRACE(id);
    const puerta& p = la_puerta(id);
    // A door outside the special table gets the plain row, so the same lines also prove that
    // ordinary doors have no tool, code, ladder or guard.
    const especial& e = reglas_de(id);
    EXPECT_EQ(p.herramienta, e.herramienta);
    EXPECT_EQ(p.mensaje_rechazo, e.rechazo);
    EXPECT_EQ(p.tiene_codigo, e.codigo != 0);
    EXPECT_EQ(p.codigo, e.codigo);
    EXPECT_EQ(p.escalera, e.escalera);
    EXPECT_EQ(p.por_escalera, e.escalera != E::ninguna);
    EXPECT_EQ(p.porton, e.porton);
    EXPECT_EQ(p.vigilada, e.vigilada);
    EXPECT_EQ(p.abre_fuera, e.abre_fuera);
    if (p.por_escalera) {
      // A door crossed by ladder needs a ladder with a top to stand on, so a row that named one
      // without it would leave the door out of reach.
      EXPECT_TRUE(escaleras::arriba_de(p.escalera)) << "crossed at the ladder's top";
    }
    if (p.porton) {
      // Only the gates are animated frame by frame, so their period is fixed here: each picture
      // lasts 0.2 s.
      EXPECT_EQ(p.sprite->periodo_frame, 0.2f);
    }
  }
  EXPECT_EQ(puertas::CODIGO_MAESTRO, 9470) << "door 10's own code is the master code";
}

TEST_F(Puertas, Solo_las_trampillas_empiezan_abiertas_y_tienen_un_solo_dibujo) {
  int cerradas = 0;
  for (int id = 1; id <= PUERTAS; ++id) {
    SCOPED_TRACE(id);
    const puerta& p = la_puerta(id);
    const bool abierta = ABIERTAS.count(id) != 0;
    EXPECT_EQ(p.cerrada, !abierta);
    // Closed doors start on frame 0 of their sheet. A hatch has one picture and no animation,
    // which the sprite reports as -1.
    EXPECT_EQ(p.sprite->get_frame_actual(), abierta ? -1 : 0) << "-1: a one-picture sheet";
    cerradas += p.cerrada;
  }
  // Of the 48 doors 10 start open, so 38 must be closed.
  EXPECT_EQ(cerradas, PUERTAS - int(ABIERTAS.size()));
}

TEST_F(Puertas, Cada_puerta_y_su_acceso_estan_en_su_vista_y_el_acceso_se_pisa) {
  // The ceiling hatch of view 8 starts one row above it; no picture sticks out further.
  constexpr float MARGEN = 1.f;
  for (int id = 1; id <= PUERTAS; ++id) {
    SCOPED_TRACE(id);
    const puerta& p = la_puerta(id);
    const vista& v = vistas::map_vistas.at(p.vista);
    // The global bounds are used because they include the sprite's position, so they can be
    // compared with the view's limits.
    const sf::FloatRect r = p.sprite->sprite.getGlobalBounds();
    EXPECT_GE(r.left, v.min_x - MARGEN) << ::testing::PrintToString(r);
    EXPECT_GE(r.top, v.min_y - MARGEN) << ::testing::PrintToString(r);
    EXPECT_LE(r.left + r.width, v.max_x + MARGEN) << ::testing::PrintToString(r);
    EXPECT_LE(r.top + r.height, v.max_y + MARGEN) << ::testing::PrintToString(r);
    const sf::Vector2f a = p.punto_acceso;
    // The access point gets no margin, unlike the picture, because a character is placed on it.
    EXPECT_TRUE(a.x >= v.min_x && a.x <= v.max_x && a.y >= v.min_y && a.y <= v.max_y) << ::testing::PrintToString(a);
    EXPECT_TRUE(Collision::singlePixelTest(SPRITE_CAMINO, a, 0))
        << "a character placed there could not step again: " << ::testing::PrintToString(a);
  }
  const puerta& wc = la_puerta(12);
  // The access point of door 12 is tied to its picture, so moving the sprite must move the point
  // with it.
  EXPECT_EQ(wc.punto_acceso, wc.sprite->get_posicion() + sf::Vector2f(21, 75));
}

// --- Opening and closing -------------------------------------------------------------------------

TEST_F(Puertas, Una_puerta_muestra_su_cuadro_y_suena_solo_al_cambiar_y_si_se_pide) {
  // Door 24 is a plain one that starts closed, with a sheet of two frames.
  puerta& p = la_puerta(24);
  p.cierra(true);
  EXPECT_TRUE(sonidos.empty()) << "already closed: nothing";

  struct paso {
    bool abre, sonido;
    int cuadro;
    std::size_t sonidos;
  };
  // The steps share one door, so their order matters: the second is silent only because the first
  // has already opened it. The last changes the door but asks for no sound.
  const paso pasos[] = {{true, true, 1, 1}, {true, true, 1, 0}, {false, true, 0, 1}, {true, false, 1, 0}};
  for (const paso& s : pasos) {
    SCOPED_TRACE(::testing::Message() << (s.abre ? "abre" : "cierra") << " sonido " << s.sonido);
    // Emptying the list makes the count belong to this step alone.
    olvida();
    s.abre ? p.abre(s.sonido) : p.cierra(s.sonido);
    EXPECT_EQ(p.cerrada, !s.abre);
    EXPECT_EQ(p.sprite->get_frame_actual(), s.cuadro);
    ASSERT_EQ(sonidos.size(), s.sonidos);
    if (!sonidos.empty()) {
      EXPECT_EQ(sonidos[0], &audio::sonido_puerta);
      // For a closing step this must be false: the same sound object plays, but with another
      // buffer.
      EXPECT_EQ(abriendo(sonidos[0]), s.abre);
    }
  }
}

TEST_F(Puertas, Una_trampilla_cerrada_y_abierta_sigue_en_su_unico_dibujo) {
  // Changing state normally moves the texture rectangle to another frame. With a single picture
  // that would show an empty part of the sheet, so the rectangle must stay put both ways.
  puerta& p = la_puerta(1);
  const sf::IntRect dibujo = p.sprite->sprite.getTextureRect();
  // It is closed without sound so that the one sound counted at the end can only be the opening.
  p.cierra(false);
  EXPECT_TRUE(p.cerrada);
  EXPECT_EQ(p.sprite->sprite.getTextureRect(), dibujo) << ::testing::PrintToString(p.sprite->sprite.getTextureRect());
  p.abre(true);
  EXPECT_FALSE(p.cerrada);
  EXPECT_EQ(p.sprite->sprite.getTextureRect(), dibujo) << ::testing::PrintToString(p.sprite->sprite.getTextureRect());
  ASSERT_EQ(sonidos.size(), 1u);
  EXPECT_TRUE(abriendo(sonidos[0]));
}

TEST_F(Puertas, Un_porton_sube_y_baja_sus_cuadros_en_silencio) {
  puerta& p = la_puerta(27);
  // The sheet is a single row, so its width over the frame's width gives the frames, and the last
  // index is one less.
  const int ultimo = int(p.sprite->sprite.getTexture()->getSize().x / unsigned(p.sprite->ancho_cuadro)) - 1;
  // At least three frames are needed for the step down checked later to land between the last
  // frame and the first.
  ASSERT_GT(ultimo, 1);
  p.abre(true);
  EXPECT_FALSE(p.cerrada);
  EXPECT_EQ(p.sprite->modo_animacion, 1) << "forwards once";
  // Going up takes as many steps as the last index. The two extra ones would wrap round or run
  // past the end if the animation did not stop.
  anima(*p.sprite, ultimo + 2);
  EXPECT_EQ(p.sprite->get_frame_actual(), ultimo) << "it stays up";
  p.cierra(true);
  EXPECT_TRUE(p.cerrada);
  EXPECT_EQ(p.sprite->modo_animacion, 6) << "backwards once";
  anima(*p.sprite, 1);
  EXPECT_EQ(p.sprite->get_frame_actual(), ultimo - 1);
  // One step down has been taken, so this again goes two steps further than needed and shows that
  // it rests on frame 0.
  anima(*p.sprite, ultimo + 1);
  EXPECT_EQ(p.sprite->get_frame_actual(), 0);
  EXPECT_TRUE(sonidos.empty()) << "the plate makes the gates' sound";
}

// --- The pressure plate ----------------------------------------------------------------------------

class Pulsador : public Puertas {
 protected:
  // The bottom is the plate's top plus its height: 746 + 8 = 754.
  static constexpr float PLACA_X = 1750.f, PLACA_ABAJO = 754.f;  // the plate is 34 by 8 at (1750, 746)
  static constexpr int REJAS[] = {27, 29, 30, 46};

  // A character with its feet at the middle of the plate, at that height.
  static void pies_en(J id, float y) { el(id).sprite->set_posicion(PLACA_X + 17.f, y); }
  // This is 100 px to the left of the plate and below its bottom row, so it fails both the contact
  // and the height rule.
  static void fuera(J id) { el(id).sprite->set_posicion(1650.f, 760.f); }
  void todos_fuera() {
    // Any character can hold the plate down, guards and the cat included, so all of them are moved
    // away and not only the playable ones.
    for (const auto& [id, j] : jugadores::map_jugadores) fuera(id);
  }
};

TEST_F(Pulsador, Esta_en_la_celda_de_pistacho_suelto_y_pistacho_empieza_fuera) {
  pulsador& p = el_pulsador();
  EXPECT_EQ(p.puerta, id_puerta::izda_reja_celda_pistacho);
  EXPECT_EQ(p.sprite->get_posicion(), sf::Vector2f(PLACA_X, 746));
  EXPECT_EQ(p.sprite->pie_y(), PLACA_ABAJO);
  EXPECT_EQ(p.capa, 1);
  EXPECT_TRUE(ESCENA.contiene(&p));
  // Nobody has been moved yet, so this checks the characters' own starting places.
  p.check_pulsaciones();
  EXPECT_FALSE(p.pulsado) << "pistacho starts at feet 742, off the plate";
  EXPECT_EQ(p.sprite->get_frame_actual(), 0);
}

TEST_F(Pulsador, Pisa_la_placa_quien_la_toca_sin_tener_los_pies_mas_abajo_que_ella) {
  // Pressing takes three things together: being visible, touching the plate's picture, and having
  // the feet no lower than its bottom row. Feet at 754 press it; at 755 they do not, although the
  // pictures still overlap.
  const struct caso {
    const char* que;
    float pies_y;
    bool visible;
    bool pisa;
  } casos[] = {
      {"los pies en su primera fila", 747, true, true},
      {"los pies en su borde de abajo", PLACA_ABAJO, true, true},
      {"un pixel mas abajo, aun tocandola", PLACA_ABAJO + 1, true, false},
      {"mas abajo, el dibujo encima de la placa", PLACA_ABAJO + 5, true, false},
      {"invisible", 750, false, false},
      {"por encima sin tocarla", 740, true, false},
  };
  pulsador& p = el_pulsador();
  jugador& m = el(J::melonia);
  for (const caso& c : casos) {
    SCOPED_TRACE(c.que);
    pies_en(J::melonia, c.pies_y);
    // It is set in every row, so the invisible case does not leak into the one after it.
    m.set_es_visible(c.visible);
    if (c.pies_y > PLACA_ABAJO) {
      // This proves that the refusal comes from the height of the feet and not from a lack of
      // contact.
      EXPECT_TRUE(m.sprite->colisiona_con(p.sprite)) << "the pictures overlap";
    }
    // The question is asked first by itself. The next line then gives the same answer, after which
    // the plate's state and frame must agree with it.
    EXPECT_EQ(p.esta_encima(m.sprite), c.pisa);
    EXPECT_EQ(p.check_pulsado(m.sprite), c.pisa);
    EXPECT_EQ(p.pulsado, c.pisa);
    EXPECT_EQ(p.sprite->get_frame_actual(), c.pisa ? 1 : 0);
  }
}

TEST_F(Pulsador, Cualquiera_que_la_pise_la_mantiene_aunque_otro_de_id_mayor_no) {
  pulsador& p = el_pulsador();
  const struct caso {
    const char* que;
    std::vector<J> encima;
    bool pulsado;
  } casos[] = {
      {"nadie", {}, false},
      {"melonia, y pistacho fuera despues", {J::melonia}, true},
      {"pistacho", {J::pistacho}, true},
      {"un vigilante", {J::vigilante_tv}, true},
  };
  for (const caso& c : casos) {
    SCOPED_TRACE(c.que);
    // Every row starts with the plate free, or someone left there by the row before would keep it
    // pressed.
    todos_fuera();
    for (const J id : c.encima) pies_en(id, 750.f);
    // One call looks at all the characters. A later one standing away from the plate must not
    // release what an earlier one pressed, so the result is whether anyone is on it.
    p.check_pulsaciones();
    EXPECT_EQ(p.pulsado, c.pulsado);
    EXPECT_EQ(p.sprite->get_frame_actual(), c.pulsado ? 1 : 0);
  }
  // The cat eating from the sardine can, its corner where the can puts it.
  todos_fuera();
  // The cat stands 9 px above the plate's top by its corner, so only the lower part of its picture
  // touches the plate.
  el(J::gato).sprite->set_posicion(1758.f, 737.f);
  p.check_pulsaciones();
  EXPECT_TRUE(p.pulsado) << "the cat's bottom rows over the plate's top rows";
}

TEST_F(Pulsador, Abre_y_cierra_sus_cuatro_portones_y_nada_mas) {
  pulsador& p = el_pulsador();
  todos_fuera();
  pies_en(J::pistacho, 750.f);
  p.run();
  for (int id = 1; id <= PUERTAS; ++id) {
    SCOPED_TRACE(id);
    const bool reja = std::count(std::begin(REJAS), std::end(REJAS), id) != 0;
    // Gates must be open now and hatches were open already; the rest stay closed. So 27 and 1 give
    // false, while 2 gives true.
    EXPECT_EQ(la_puerta(id).cerrada, !reja && ABIERTAS.count(id) == 0);
    if (reja) {
      EXPECT_EQ(la_puerta(id).sprite->modo_animacion, 1);
    }
  }
  // Stepping off is enough: the next run finds nobody on the plate and sends the four gates down
  // again.
  fuera(J::pistacho);
  p.run();
  for (const int id : REJAS) {
    SCOPED_TRACE(id);
    EXPECT_TRUE(la_puerta(id).cerrada);
    EXPECT_EQ(la_puerta(id).sprite->modo_animacion, 6);
  }
}

TEST_F(Pulsador, Su_sonido_va_una_vez_por_cambio_y_solo_en_la_vista_17) {
  pulsador& p = el_pulsador();
  todos_fuera();
  // It holds both repeats and changes, so a sound played on every frame would give a different
  // count from one played on each change.
  const bool pisadas[] = {false, true, true, true, false, false, true, false};
  int cambios = 0;
  bool antes = false;
  for (const bool pisa : pisadas) {
    // The changes here are on, off, on and off, so the count reaches 4. It starts from not
    // pressed, as the plate does with everyone away.
    cambios += pisa != antes;
    antes = pisa;
  }
  // The sequence ends with the plate released, so the second view starts from the same state as
  // the first.
  for (const id_vista v : {id_vista::celda_pistacho, id_vista::sala_moscas}) {
    SCOPED_TRACE(int(v));
    vistas::cambio_vista(v);
    // Whatever the change of view plays is dropped before counting.
    olvida();
    for (const bool pisa : pisadas) {
      pisa ? pies_en(J::pistacho, 750.f) : fuera(J::pistacho);
      p.run();
    }
    EXPECT_EQ(veces(audio::sound_rejas_pulsador), v == id_vista::celda_pistacho ? cambios : 0);
    // The total equals the plate's own count, so it is 4 in its view and 0 in the other, with
    // nothing added by the gates.
    EXPECT_EQ(sonidos.size(), std::size_t(veces(audio::sound_rejas_pulsador))) << "the gates themselves are silent";
  }
}

}  // namespace
