// The hand-overs, the guards' taking and head turn and the landing telephone on a real window,
// with the generated world and sheets: what each pass shows, cuts at any stage, a pending exit.
#include <SFML/Graphics/Texture.hpp>
#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "interfaz/teclado.hpp"
#include "motor/sprite.hpp"
#include "motor/texturas.hpp"
#include "motor/vistas.hpp"
#include "mundo/articulos.hpp"
#include "mundo/jugadores.hpp"
#include "secuencias/animacion.hpp"
#include "secuencias/dar_y_recibir.hpp"
#include "secuencias/entregas.hpp"
#include "secuencia_comun.hpp"
#include "ventana_comun.hpp"

namespace {

using namespace animacion::dar_y_recibir;
using J = id_jugador;

// A sprite's picture as a pass showed it: which sheet and which cell.
struct cuadro {
  // Compared by address: two pictures are equal only when they come from the very same texture
  // object and the same cell, so an identical cell on another sheet counts as different.
  const sf::Texture* textura;
  sf::IntRect rectangulo;
  bool operator==(const cuadro&) const = default;
};
cuadro de(const sf::Sprite& s) { return {s.getTexture(), s.getTextureRect()}; }

std::string en_texto(const sf::IntRect& r) {
  return "(" + std::to_string(r.left) + ", " + std::to_string(r.top) + ", " + std::to_string(r.width) + " x " +
         std::to_string(r.height) + ")";
}
std::string en_texto(const std::vector<cuadro>& v) {
  std::string s;
  for (const cuadro& c : v) s += en_texto(c.rectangulo) + " ";
  return s;
}

// Appended only when it differs from the last one seen.
template <class T>
void anota(std::vector<T>& v, const T& x) {
  // Runs of equal values collapse to one, but a return to an earlier value is kept: passes showing
  // 0, 0, 1, 1, 0 leave 0, 1, 0.
  if (v.empty() || !(v.back() == x)) v.push_back(x);
}

// The ground shared by the three groups of tests. The order matters: characters are placed first,
// then antes() records the scene, then the sequence runs. Whatever is drawn that antes() did not
// record is taken for the sequence's own.
class DarYRecibirVentana : public con_secuencia {
 protected:
  void SetUp() override {
    con_secuencia::SetUp();
    mira.al_dibujar = nullptr;
  }
  void TearDown() override {
    // The keypad answer set by the telephone test refers to that test's local variables, so it
    // must not outlive the test.
    teclado::RESPUESTA_PRUEBA = nullptr;
    con_secuencia::TearDown();
  }

  static jugador& quien(J id) { return *jugadores::map_jugadores.at(id); }
  // The character standing at p in view v, filed at its foot layer.
  static jugador& pon(J id, id_vista v, sf::Vector2f p) {
    // The layer is the foot's y cut to a whole number: two characters with their feet at 940 are
    // both filed at layer 940.
    jugador& j = quien(id);
    j.vista = v;
    j.sprite->set_posicion(p);
    ESCENA.cambia_de_capa(&j, int(p.y));
    return j;
  }

  // What the scene holds before the sequence, to tell its own drawables apart and to find
  // everything as it was after.
  void antes() { en_escena = escena_ahora(); }
  // The sequence's own drawable, if there is one in the scene now, and its layer.
  sprite_plus* propio(int* capa = nullptr) const {
    // Gives the first sprite_plus absent from the snapshot, in the order of the layers. When there
    // is none, capa is left untouched, so a caller that starts it at -1 still reads -1 if nothing
    // was ever seen.
    for (const auto& [c, d] : ESCENA.capas)
      if (!en_escena.contains(d))
        if (auto* s = dynamic_cast<sprite_plus*>(d)) {
          if (capa != nullptr) *capa = c;
          return s;
        }
    return nullptr;
  }
  void escena_como_antes() {
    // The snapshot is compared by pointer: a drawable left behind or one missing both fail. The
    // time step must also end at zero, whatever it was before the call.
    EXPECT_EQ(escena_ahora(), en_escena);
    EXPECT_FLOAT_EQ(DELTA_TIME, 0.f);
  }

  std::set<dibujable*> en_escena;
};

// --- One prisoner to another ------------------------------------------------------------------

struct caso_entrega {
  const char* nombre;
  J da;
  J recibe;
  id_vista vista;
  sf::Vector2f pie_da, pie_recibe;
  bool por_la_reja;
  // Rows of the shared hand-over sheet, which depend on the character and the side: melonia is 1
  // on the left and 3 on the right, pistacho 2 on the left and 4 on the right, einstein 0 on the
  // right.
  int fila_da, fila_recibe;
};
const sf::Vector2f IZQUIERDA_CELDA{1491.f, 940.f}, DERECHA_CELDA{1523.f, 940.f};
const sf::Vector2f IZQUIERDA_REJA{1412.f, 546.f}, DERECHA_REJA{1458.f, 546.f};
// The tests for cuts and for the pending exit pick cases by position, 0 for the cell and 3 for the
// grate, so new cases belong at the end.
const caso_entrega CASOS_ENTREGA[] = {
    {"melonia a la izquierda da a pistacho", J::melonia, J::pistacho, id_vista::celda_melonia, IZQUIERDA_CELDA,
     DERECHA_CELDA, false, 1, 4},
    {"melonia a la derecha da a pistacho", J::melonia, J::pistacho, id_vista::celda_melonia, DERECHA_CELDA,
     IZQUIERDA_CELDA, false, 3, 2},
    {"pistacho a la izquierda da a melonia", J::pistacho, J::melonia, id_vista::celda_melonia, IZQUIERDA_CELDA,
     DERECHA_CELDA, false, 2, 3},
    {"einstein da a melonia por la reja", J::einstein, J::melonia, id_vista::sala_observacion, DERECHA_REJA,
     IZQUIERDA_REJA, true, 0, 1},
    {"pistacho da a einstein por la reja", J::pistacho, J::einstein, id_vista::sala_observacion, IZQUIERDA_REJA,
     DERECHA_REJA, true, 2, 0},
};

// What the two characters show, row by row of the table, on their own pictures where the
// table says so.
std::vector<cuadro> esperado(const caso_entrega& c, const sf::Sprite& propio, bool del_que_da) {
  // One entry for each table row, with no collapsing, so that the index here is the row's index in
  // the table.
  std::vector<cuadro> v;
  for (const fila_dar& f : TABLA_ENTREGA) {
    const int frame = del_que_da ? f.da : f.recibe;
    const int fila = del_que_da ? c.fila_da : c.fila_recibe;
    // A row without a pose means the character keeps the picture he had before the hand-over, so
    // the caller must pass a copy taken before the sequence starts.
    v.push_back(frame == SIN_POSE ? de(propio)
                                  : cuadro{&texturas::personajes_entrega_objeto, cuadro_entrega(frame, fila)});
  }
  return v;
}

// What the passes of a hand-over saw.
struct vista_entrega {
  std::vector<std::pair<cuadro, cuadro>> poses;  // giver and receiver, when either changed
  std::vector<sf::Vector2f> icono;
  // The smallest starts far above any real size so that the first pass replaces it; left at zero
  // it would never move.
  float mayor_icono = 0.f, menor_icono = 1e9f;  // its largest side as drawn
  int capa = -1;
};

class Entregas : public DarYRecibirVentana {
 protected:
  jugador* da = nullptr;
  jugador* recibe = nullptr;
  std::optional<foto> antes_da, antes_recibe;
  vista_entrega visto;

  articulo& prepara(const caso_entrega& c, articulo& a) {
    recibe = &pon(c.recibe, c.vista, c.pie_recibe);
    da = &pon(c.da, c.vista, c.pie_da);
    controla(c.da, c.vista, c.pie_da);
    // Both photographs come after the characters have been placed, since placing them changes
    // their sprites and the final comparison is with this moment.
    antes_da.emplace(da->sprite->sprite);
    antes_recibe.emplace(recibe->sprite->sprite);
    a.set_es_visible(false);  // carried: out of sight while it is handed over
    antes();
    // The cases of one test share this fixture, so what the previous case saw must go before the
    // new hook starts adding to it.
    visto = {};
    mira.al_dibujar = [this] { observa(); };
    return a;
  }
  void observa() {
    // The pair goes in first and comes out again if it equals the one before. A new entry
    // therefore means that giver or receiver changed: (A, B), (A, B), (A, C) leaves two entries.
    visto.poses.emplace_back(de(da->sprite->sprite), de(recibe->sprite->sprite));
    if (visto.poses.size() > 1 && visto.poses[visto.poses.size() - 2] == visto.poses.back()) visto.poses.pop_back();
    if (const sprite_plus* i = propio(&visto.capa)) {
      visto.icono.push_back(i->get_posicion());
      // The global bounds include the sprite's scale, so this measures the icon as it appears and
      // not its cell in the texture.
      const sf::FloatRect g = i->sprite.getGlobalBounds();
      const float mayor = std::max(g.width, g.height);
      visto.mayor_icono = std::max(visto.mayor_icono, mayor);
      visto.menor_icono = std::min(visto.menor_icono, mayor);
    }
  }
  void todo_como_antes() {
    EXPECT_EQ(foto(da->sprite->sprite), *antes_da);
    EXPECT_EQ(foto(recibe->sprite->sprite), *antes_recibe);
    escena_como_antes();
  }
};

TEST_F(Entregas, Cada_uno_muestra_sus_filas_de_su_lado_y_el_icono_pasa_de_una_mano_a_otra) {
  for (const caso_entrega& c : CASOS_ENTREGA) {
    SCOPED_TRACE(c.nombre);
    otra_vez();
    articulo a(id_articulo::destornillador, texturas::destornillador);  // 16 by 16
    prepara(c, a);
    // Copies, not references: the sequence changes the live sprites, and the rows without a pose
    // are checked against these.
    const sf::Sprite propio_da = da->sprite->sprite, propio_recibe = recibe->sprite->sprite;

    // Set to something other than zero on purpose, so that the check for a zero step afterwards
    // proves that the sequence itself cleared it.
    DELTA_TIME = 0.5f;
    EXPECT_TRUE(animacion::entrego_objeto(*da, *recibe, a, c.por_la_reja));

    todo_como_antes();
    EXPECT_FALSE(a.sprite->visible) << "the item itself stays where its caller put it";
    // Every row shown, in order, each on its side's row of the sheet.
    const auto poses_da = esperado(c, propio_da, true), poses_recibe = esperado(c, propio_recibe, false);
    std::vector<cuadro> vistos_da, vistos_recibe;
    for (const auto& [d, r] : visto.poses) {
      anota(vistos_da, d);
      anota(vistos_recibe, r);
    }
    // Entries are made only on a change, so this count also needs neighbouring table rows to
    // differ in at least one of the two characters. It stops the case here because the loop below
    // indexes the poses by row.
    ASSERT_EQ(visto.poses.size(), TABLA_ENTREGA.size()) << en_texto(vistos_da) << "/ " << en_texto(vistos_recibe);
    for (std::size_t i = 0; i < TABLA_ENTREGA.size(); ++i) {
      SCOPED_TRACE("row " + std::to_string(i));
      EXPECT_EQ(visto.poses[i].first.textura, poses_da[i].textura);
      EXPECT_EQ(visto.poses[i].first.rectangulo, poses_da[i].rectangulo);
      EXPECT_EQ(visto.poses[i].second.textura, poses_recibe[i].textura);
      EXPECT_EQ(visto.poses[i].second.rectangulo, poses_recibe[i].rectangulo);
    }

    // One layer above the nearer of the two, so that neither character covers the icon.
    EXPECT_EQ(visto.capa, std::max(da->capa, recibe->capa) + 1);
    ASSERT_FALSE(visto.icono.empty());
    // The picture is 16 pixels wide, so it has to be drawn at 9/16 of its size; the small margin
    // allows for float rounding.
    EXPECT_LE(visto.mayor_icono, 9.f + 1e-3f) << "at most 9 pixels across";
    // Plus one when the giver is on the left, minus one on the right. Multiplying by it makes
    // progress towards the receiver positive both ways: from the right, a step from x 1450 to 1440
    // is -10 times -1, that is 10.
    const float lado = c.pie_da.x < c.pie_recibe.x ? 1.f : -1.f;
    if (!c.por_la_reja) {
      // In the cell both feet are at y 940 and at x 1491 and 1523, so the icon is placed from the
      // middle point (1507, 940).
      const sf::Vector2f medio = (c.pie_da + c.pie_recibe) / 2.f;
      EXPECT_EQ(visto.icono.front(), icono_en_persona(medio, lado, TABLA_ENTREGA.front()));
      EXPECT_EQ(visto.icono.back(), icono_en_persona(medio, lado, TABLA_ENTREGA.back()));
      EXPECT_FLOAT_EQ(visto.menor_icono, 9.f);
      continue;
    }
    // Through the grate: from the giver's hand, squeezed as it passes, on to the other hand.
    const sf::Vector2f desde = mano_da(c.pie_da, lado), hasta = mano_recibe(c.pie_recibe, lado);
    EXPECT_LE(std::abs(visto.icono.front().x - desde.x), 1.f) << "from the giver's hand";
    EXPECT_GT((visto.icono.back().x - PASO_VERJA.x) * lado, 0.f) << "past the grate at the end";
    EXPECT_LE((visto.icono.back().x - hasta.x) * lado, 0.f) << "and no further than the receiver's hand";
    EXPECT_LT(visto.menor_icono, 7.f) << "squeezed through the bars";
    for (std::size_t i = 1; i < visto.icono.size(); ++i)
      EXPECT_GE((visto.icono[i].x - visto.icono[i - 1].x) * lado, 0.f) << "never back, pass " << i;
  }
}

TEST_F(Entregas, Cortada_a_media_entrega_los_deja_a_los_dos_como_estaban) {
  const struct {
    const char* cuando;
    std::size_t fila;  // cut once this row is shown
    bool por_la_reja;
    bool cierra_la_ventana;
  } casos[] = {
      {"en la primera fila", 0, false, false},
      {"en la fila del medio", 2, false, false},
      {"en la fila del medio de la reja", 2, true, false},
      {"cerrando la ventana de verdad en la cuarta", 3, true, true},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.cuando);
    otra_vez();
    LOGROS_SIN_GUARDAR = !c.cierra_la_ventana;
    articulo a(id_articulo::destornillador, texturas::destornillador);
    prepara(c.por_la_reja ? CASOS_ENTREGA[3] : CASOS_ENTREGA[0], a);
    // The row is copied into the condition. Rows count from 0, so row 2 is showing once there are
    // three poses, and the cut comes then; the check below expects exactly those three.
    cierra_si = [this, fila = c.fila] { return visto.poses.size() > fila; };

    EXPECT_FALSE(animacion::entrego_objeto(*da, *recibe, a, c.por_la_reja));

    cortado(c.cierra_la_ventana);
    EXPECT_EQ(visto.poses.size(), c.fila + 1) << "no row after the cut";
    todo_como_antes();
  }
}

TEST_F(Entregas, Con_la_salida_pendiente_no_muestra_nada) {
  articulo a(id_articulo::destornillador, texturas::destornillador);
  prepara(CASOS_ENTREGA[3], a);
  SALIDA_SOLICITADA = true;
  EXPECT_FALSE(animacion::entrego_objeto(*da, *recibe, a, true));
  // Not a single pass may be drawn: the exit was already pending when the sequence was called.
  EXPECT_EQ(mira.veces, 0);
  todo_como_antes();
}

// --- The guards -------------------------------------------------------------------------------

class Vigilantes : public DarYRecibirVentana {
 protected:
  jugador* guardia = nullptr;
  std::optional<foto> antes_guardia;
  bool visible_antes = true;
  std::vector<cuadro> vistos;
  bool oculto = true;  // the guard's own picture hidden on every pass
  int capa = -1;

  jugador& prepara(J id, bool visible = true) {
    guardia = &quien(id);
    // The player is einstein, set 24 pixels to the right of the guard in the same view; the guard
    // stays where the scene had him.
    controla(J::einstein, guardia->vista, guardia->sprite->get_posicion() + sf::Vector2f(24.f, 0.f));
    guardia->sprite->visible = visible;
    visible_antes = visible;
    antes_guardia.emplace(guardia->sprite->sprite);
    antes();
    vistos.clear();
    oculto = true;
    mira.al_dibujar = [this] {
      // One pass with the guard visible turns this false for good. With no passes at all it would
      // stay true, so the tests also check which pictures were seen.
      oculto = oculto && !guardia->sprite->visible;
      if (const sprite_plus* f = propio(&capa)) anota(vistos, de(f->sprite));
    };
    return *guardia;
  }
  void todo_como_antes() {
    EXPECT_EQ(foto(guardia->sprite->sprite), *antes_guardia);
    // Checked apart from the photograph, which is taken from the inner sprite, while visibility
    // belongs to the wrapper around it.
    EXPECT_EQ(guardia->sprite->visible, visible_antes) << "shown or hidden as he was";
    escena_como_antes();
  }
};

TEST_F(Vigilantes, El_vigilante_toma_el_dvd_o_bebe_cuadro_a_cuadro_en_lugar_de_su_dibujo) {
  const struct {
    const char* caso;
    J quien;
    id_articulo objeto;
    const sf::Texture* hoja;
  } casos[] = {
      {"el jefe y el dvd", J::vigilante_pc, id_articulo::dvd, &texturas::soldado_recibe_dvd},
      {"el sediento y el agua", J::vigilante_sediento, id_articulo::agua_laxante, &texturas::soldado_bebe_agua},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    otra_vez();
    jugador& g = prepara(c.quien);
    retrato = std::string("vigilante_recibe_") + (c.objeto == id_articulo::dvd ? "dvd" : "agua");
    retrata_si = [this] { return vistos.size() >= 2; };

    EXPECT_TRUE(animacion::soldado_recibe_objeto(g, c.objeto));

    todo_como_antes();
    EXPECT_TRUE(oculto) << "his posed copy stands in for him all along";
    EXPECT_EQ(capa, g.capa);
    std::vector<cuadro> esperados;
    for (const animacion::pose& f : tabla_vigilante(c.objeto)) esperados.push_back({c.hoja, cuadro_vigilante(f.frame)});
    // The pictures seen have their repeats collapsed and the expected ones do not, so two equal
    // frames in a row in the table would make this fail.
    EXPECT_EQ(vistos, esperados) << en_texto(vistos);
  }
}

TEST_F(Vigilantes, El_vigilante_cortado_al_beber_vuelve_a_ser_el_de_antes) {
  jugador& g = prepara(J::vigilante_sediento);
  LOGROS_SIN_GUARDAR = true;
  cierra_si = [this] { return vistos.size() >= 3; };
  EXPECT_FALSE(animacion::soldado_recibe_objeto(g, id_articulo::agua_laxante));
  cortado(false);
  EXPECT_EQ(vistos.size(), 3u);
  todo_como_antes();
}

TEST_F(Vigilantes, Al_volverse_la_cabeza_gira_sobre_el_cuerpo_y_queda_como_estaba) {
  const struct {
    const char* caso;
    J quien;
    bool a_la_derecha;
    bool visible;
    bool corta;  // closed after a few passes
  } casos[] = {
      {"el de la tele a la izquierda", J::vigilante_tv, false, true, false},
      {"el jefe a la derecha", J::vigilante_pc, true, true, false},
      {"el del banco sentado", J::vigilante_taquilla, false, true, false},
      {"uno oculto sigue oculto", J::vigilante_sediento, true, false, false},
      {"cortado", J::vigilante_tv, false, true, true},
      {"oculto y cortado sigue oculto", J::vigilante_pc, true, false, true},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    otra_vez();
    jugador& g = prepara(c.quien, c.visible);
    const bool banco = c.quien == J::vigilante_taquilla;
    // Only the guard of the lockers is drawn from the bench sheet, and the same flag chooses how
    // the head is cut from the body below.
    ASSERT_EQ(g.sprite->texturas_actuales == &texturas::soldado_banco_taquillas, banco);
    const sf::IntRect r = g.sprite->sprite.getTextureRect();
    std::vector<sf::Vector2f> origenes;
    // Replaces the hook that prepara installed, so it must come after that call; it also notes the
    // origin, which the body needs to stay in place.
    mira.al_dibujar = [&, this] {
      oculto = oculto && !g.sprite->visible;
      if (const sprite_plus* f = propio(&capa)) {
        anota(vistos, de(f->sprite));
        anota(origenes, f->sprite.getOrigin());
      }
    };
    if (c.corta) cierra_si = [this] { return pasadas > 3; };
    // A picture some way into the turn, to look at: not a measure of anything.
    retrato = std::string("vigilante_se_vuelve_") + std::to_string(int(c.quien)) + (c.a_la_derecha ? "_dcha" : "_izda");
    retrata_si = [this] { return pasadas >= 12; };

    EXPECT_EQ(animacion::vigilante_se_vuelve(g, c.a_la_derecha), !c.corta);

    todo_como_antes();
    EXPECT_TRUE(oculto);
    EXPECT_EQ(capa, g.capa);
    // The body is his own picture below the head line, still in the frame he had.
    const corte_cabeza k = corta_cabeza(r, antes_guardia->origen, banco, 0);
    // A single entry over all the passes: the body's cell must not change while the head turns.
    ASSERT_EQ(vistos.size(), 1u) << en_texto(vistos);
    EXPECT_EQ(vistos.front().textura, antes_guardia->textura);
    EXPECT_EQ(vistos.front().rectangulo, k.cuerpo);
    EXPECT_EQ(origenes, std::vector{k.origen_cuerpo});
    if (c.corta) cortado(false);
  }
}

// --- The landing telephone --------------------------------------------------------------------

class Telefono : public DarYRecibirVentana {
 protected:
  jugador* j = nullptr;
  std::optional<foto> antes_j;
  std::vector<int> frames;  // the telephone sheet's frames shown, in order (-1: the keypad)
  int veces_teclado = 0;

  void prepara() {
    j = &controla(J::einstein, id_vista::hueco_escalera, {2165.f, 960.f});  // before the telephone
    // The disguise goes on before the photograph, so the final comparison is made with it still
    // on; it comes off only at the end of each case.
    j->pongo_disfraz();
    antes_j.emplace(j->sprite->sprite);
    antes();
    frames.clear();
    veces_teclado = 0;
    mira.al_dibujar = [this] {
      const sf::Sprite& s = j->sprite->sprite;
      // Frames lie side by side in the sheet, so the cell's left edge divided by the frame width
      // gives its number. Passes showing another sheet add nothing.
      if (s.getTexture() == &texturas::telefono_rellano_poses) anota(frames, s.getTextureRect().left / ANCHO_TELEFONO);
    };
  }
};

TEST_F(Telefono, Descuelga_marca_y_cuelga_y_da_el_numero_solo_si_acabaron_las_tres) {
  // Lifting goes up to 3 and hanging up starts at 2. The -1 breaks the run, so a pass still
  // showing 3 after the keypad would be noted again and fail.
  const std::vector<int> TODO{0, 1, 2, 3, -1, 2, 1, 0};
  const struct {
    const char* caso;
    int teclea;         // what the keypad gives
    bool corta_teclado;  // the window is closed while the keypad is up
    std::function<bool(const std::vector<int>&)> corta;  // asked on each pass
    int numero;
    std::vector<int> vistos;
  } casos[] = {
      {"las tres partes", 8671, false, nullptr, 8671, TODO},
      {"el teclado despedido", -1, false, nullptr, -1, TODO},
      {"cortado al descolgar", 8671, false, [](const std::vector<int>& f) { return f.size() >= 2; }, -1, {0, 1}},
      {"cortado en el teclado", -1, true, nullptr, -1, {0, 1, 2, 3, -1}},
      {"cortado al colgar, con el número marcado", 8671, false,
       [](const std::vector<int>& f) { return f.size() >= 6; }, -1, {0, 1, 2, 3, -1, 2}},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    otra_vez();
    prepara();
    teclado::RESPUESTA_PRUEBA = [&, this](teclado::modo m) {
      EXPECT_EQ(m, teclado::modo::telefono);
      ++veces_teclado;
      // Added directly and not through anota, so that a second call to the keypad would show up as
      // well.
      frames.push_back(-1);
      EXPECT_EQ(de(j->sprite->sprite), (cuadro{&texturas::telefono_rellano_poses, cuadro_telefono(3)}))
          << "the receiver at the ear while dialling";
      if (c.corta_teclado) solicita_salida();
      return c.teclea;
    };
    // An empty function cannot be called without throwing, so the cases without a cut set no
    // condition.
    if (c.corta) cierra_si = [&, this] { return c.corta(frames); };

    EXPECT_EQ(animacion::marcar_telefono(*j), c.numero);

    EXPECT_EQ(frames, c.vistos);
    // The lists that reach the keypad have at least five entries, 0 to 3 and the -1; the one cut
    // while lifting has two and must never open it.
    EXPECT_EQ(veces_teclado, c.vistos.size() > 4 ? 1 : 0);
    EXPECT_EQ(foto(j->sprite->sprite), *antes_j);
    escena_como_antes();
    j->quito_disfraz();
  }
}

}  // namespace
