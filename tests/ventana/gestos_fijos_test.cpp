// The fixture gestures on a real window with the generated sheets: each shows its table's
// frames in order with its sounds and state changes, a cut in the middle gives back every
// sprite, flag and picture, a pending exit shows nothing, and the suit cabinet dresses einstein
// and undresses him again.
#include <SFML/Graphics/Image.hpp>
#include <SFML/Graphics/Texture.hpp>
#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "tests/con_paquete.hpp"
#include "tests/impresion.hpp"
#include "motor/audio.hpp"
#include "motor/sprite.hpp"
#include "motor/texturas.hpp"
#include "motor/vistas.hpp"
#include "mundo/articulos.hpp"
#include "mundo/contenedores.hpp"
#include "mundo/jugadores.hpp"
#include "secuencias/acciones.hpp"
#include "secuencias/animacion.hpp"
#include "secuencias/gestos_fijos.hpp"
#include "secuencias/recogida.hpp"
#include "secuencia_comun.hpp"
#include "ventana_comun.hpp"

namespace {

using namespace animacion::fijos;
using A = id_articulo;
using J = id_jugador;

// One moment of a gesture as a pass saw it: the character, the stone's frame, whether the
// sparkle and the suit show, and how many drawables the gesture added to the scene.
struct instante {
  // Texture, rectangle, origin, position and scale of the character's sprite, so that a shift of
  // one pixel or another sheet makes a different moment.
  foto figura;
  // Stays at -1 when no stone is registered in the items' map, which is so in the tests that place
  // none.
  int piedra = -1;
  bool destello = false;
  bool traje = false;
  // Counted whether visible or not: a hidden sparkle still counts as one.
  std::size_t propios = 0;
  // Both the merging of repeated draws in observa and the comparisons with expected lists rest on
  // this, so a new field takes part in both at once.
  bool operator==(const instante&) const = default;
};

// googletest finds this by the argument's type and uses it in failure messages. The texture is
// left out, so two moments that differ in their sheet alone print the same.
void PrintTo(const instante& i, std::ostream* os) {
  PrintTo(i.figura, os);
  *os << " stone " << i.piedra << (i.destello ? " sparkle" : "") << (i.traje ? " suit" : "") << " +" << i.propios;
}

// A sound and the moment it came with.
struct oido {
  // Compared by address with the sounds of audio, so it tells which sound was played and not what
  // it holds.
  const sf::Sound* sonido;
  instante cuando;
};

// Watches a gesture from three hooks: a drawable in the scene notes what each draw shows, the
// event source decides on each pass whether to ask for the exit, and the effect hook notes each
// sound with its moment. All three read the character through personaje, so a test places its
// world, then calls antes_de (or sets personaje itself), and only then runs the gesture.
class GestosFijos : public con_fondo<con_texturas> {
 protected:
  void SetUp() override {
    prepara_ventana();
    INICIALIZA_CAMINO();
    vistas::creo();
    contenedores::creo();
    jugadores::creo();
    vistos.clear();
    oidos.clear();
    // SetUp also runs between the cases of a table, and a cut left from the case before would stop
    // the next gesture.
    corta_si = nullptr;
    ESCENA.inserta(&mira, 1);
    mira.al_dibujar = [this] { observa(); };
    // No event is ever handed in; the reading of events serves as a once-per-pass hook. The exit
    // is asked for from here, as a closed window would do between two draws.
    eventos::FUENTE_PRUEBA = [this](sf::Event&) {
      // Once the exit is pending the condition is not asked again, so al_cortar keeps the first
      // moment that met it and not a later one from the clean-up.
      if (corta_si && !SALIDA_SOLICITADA && corta_si(ahora())) {
        al_cortar = ahora();
        SALIDA_SOLICITADA = true;
      }
      return false;
    };
    // The moment is taken as the sound starts, so a gesture that plays its sound before changing
    // the picture is recorded with the old picture.
    audio::EFECTO_PRUEBA = [this](const sf::Sound& s) { oidos.push_back({&s, ahora()}); };
  }
  // The hook goes first because it holds this fixture. The map is emptied before propios because
  // it has plain pointers to the items that propios owns.
  void TearDown() override {
    audio::EFECTO_PRUEBA = nullptr;
    recoge_mundo();
    articulos::map_articulos.clear();
    propios.clear();
  }
  // A fresh world between the cases of a table.
  void de_nuevo() {
    // References to characters, items or containers taken before this call belong to the old
    // world; each case has to fetch its own afterwards.
    TearDown();
    SetUp();
  }

  // Gives the character the layer of its foot's y, cut to a whole number: a foot at 1168 goes to
  // layer 1168, in the same scale as the items' layers set by pon.
  jugador& en(J id, id_vista v, sf::Vector2f p, bool disfrazado = false) {
    jugador& j = controla(id, v, p);
    if (disfrazado) j.pongo_disfraz();
    ESCENA.cambia_de_capa(&j, int(p.y));
    return j;
  }
  // One of the world's items, of this fixture's own, where the world puts it.
  articulo& pon(A id, const struct_textura& t, sf::Vector2f p, bool visible = true) {
    // The item lives on the heap, so the reference returned here and the pointers in the map and
    // the scene stay valid when the vector grows.
    propios.push_back(std::make_unique<articulo>(id, t));
    articulo& a = *propios.back();
    a.sprite->set_posicion(p);
    // The layer comes from the foot of the placed picture, so the position has to be set before it
    // and the insertion has to come after it.
    a.capa = int(a.sprite->pie_y());
    a.set_es_visible(visible);
    // Gestures that receive just the character depend on this entry to reach their fixture. A
    // second item with the same id would take the place of the first.
    articulos::map_articulos[id] = &a;
    ESCENA.inserta(&a, a.capa);
    return a;
  }
  // What is there before the gesture, to find it all again after.
  void antes_de(const jugador& j) {
    // Call it after every pon of the case: an item added later would be counted as the gesture's
    // own and would make the scene differ at the end.
    personaje = &j;
    foto_antes = foto(j.sprite->sprite);
    en_escena = escena_ahora();
  }
  // A set of addresses without their layers: a drawable that ends on another layer still counts as
  // the same, while one added or missing shows up.
  std::set<dibujable*> escena_ahora() const {
    std::set<dibujable*> s;
    for (const auto& [capa, d] : ESCENA.capas) s.insert(d);
    return s;
  }

  // Reads the live world and changes nothing. It needs personaje set and the containers built,
  // since both are followed without a check.
  instante ahora() const {
    instante i;
    i.figura = foto(personaje->sprite->sprite);
    if (const articulo* p = articulos::busca(A::piedra)) i.piedra = p->sprite->get_frame_actual();
    for (const auto& [capa, d] : ESCENA.capas)
      if (!en_escena.contains(d) && d != &mira) {
        ++i.propios;
        // The sparkle is known by its layer, and only among the drawables the gesture added; one
        // that is present but hidden gives false.
        if (capa == CAPA_DESTELLO) i.destello = d->visible;
      }
    i.traje = contenedores::contenedor_traje->traje->visible;
    return i;
  }
  // What each draw shows, each change once.
  void observa() {
    // Only neighbours are merged: draws A, A, B, A leave A, B, A. A row held for many passes is
    // one entry, while a return to an earlier picture is still seen.
    const instante i = ahora();
    if (vistos.empty() || !(vistos.back() == i)) vistos.push_back(i);
  }
  // The character and the scene as they were, and a fresh frame clock.
  void todo_como_antes() {
    // The tests that set DELTA_TIME to 0.5 beforehand make the last check count: the gesture
    // itself must have put it back to zero, or the next game step would take in the gesture's
    // time.
    EXPECT_EQ(foto(personaje->sprite->sprite), foto_antes);
    EXPECT_EQ(escena_ahora(), en_escena);
    EXPECT_FLOAT_EQ(DELTA_TIME, 0.f);
  }

  // The character's frames of a table as the gesture shows them, each change once.
  template <class Tabla>
  std::vector<foto> esperadas(const Tabla& tabla, const sf::Texture& hoja, sf::Vector2i celda, sf::Vector2f origen,
                              int fila = 0) const {
    // Each picture starts from foto_antes, so position and scale are those of the character before
    // the gesture; foto_antes must therefore be set first. Rows that repeat a frame merge, as they
    // do in what was seen.
    std::vector<foto> v;
    for (const auto& f : tabla) {
      foto ff = foto_antes;
      ff.textura = &hoja;
      // With cells of 49 x 54, frame 4 on row 0 gives the rectangle (196, 0, 49 x 54).
      ff.rectangulo = {f.frame * celda.x, fila * celda.y, celda.x, celda.y};
      ff.origen = origen;
      if (v.empty() || !(v.back() == ff)) v.push_back(ff);
    }
    return v;
  }
  // The character's pictures shown, each change once.
  std::vector<foto> figuras_vistas() const {
    // Merges once more, because neighbouring moments can differ in the stone or the drawables
    // alone and still show the same figure.
    std::vector<foto> v;
    for (const instante& i : vistos)
      if (v.empty() || !(v.back() == i.figura)) v.push_back(i.figura);
    return v;
  }
  std::vector<const sf::Sound*> sonidos() const {
    std::vector<const sf::Sound*> v;
    for (const oido& o : oidos) v.push_back(o.sonido);
    return v;
  }

  const jugador* personaje = nullptr;
  foto foto_antes;
  std::set<dibujable*> en_escena;
  std::vector<instante> vistos;
  std::vector<oido> oidos;
  testigo mira;
  std::function<bool(const instante&)> corta_si;  // asked on each pass: ask to quit now
  instante al_cortar;
  std::vector<std::unique_ptr<articulo>> propios;
};

TEST_F(GestosFijos, El_cactus_pincha_con_destello_y_sonido_y_aparta_al_personaje) {
  jugador& j = en(J::einstein, id_vista::despacho_jefe, {1849.f, 940.f}, true);
  antes_de(j);
  // A value other than zero, so that the final check proves the gesture resets it.
  DELTA_TIME = 0.5f;
  animacion::pinchazo_cactus(j);

  // The figure at each row, moved from where it stood; the sparkle with the prick only.
  const sf::Texture& hoja = texturas::einstein_pinchazo_cactus.frente;
  std::vector<instante> esperado;
  for (const animacion::pose& f : TABLA_CACTUS) {
    instante i;
    i.figura = foto_antes;
    i.figura.textura = &hoja;
    i.figura.rectangulo = {f.frame * 36, 0, 36, 54};
    // The origin moves 4 to the right within the cell while the position follows the table, which
    // sets where this wider-reaching picture lands.
    i.figura.origen = foto_antes.origen + sf::Vector2f(4.f, 0.f);
    i.figura.posicion = foto_antes.posicion + sf::Vector2f(float(f.dx), float(f.dy));
    i.destello = f.frame == 1;
    // One in every row, since the sparkle's drawable is in the scene for the whole gesture and is
    // merely shown or hidden.
    i.propios = 1;
    // Nobody opens the cabinet in this test, so its suit is expected to stay hidden.
    i.traje = false;
    esperado.push_back(i);
  }
  // On one timeline a late pass may run past a row before it was drawn: what was shown is the
  // table's rows in order, from the first.
  ASSERT_FALSE(vistos.empty());
  EXPECT_EQ(vistos.front(), esperado.front());
  auto siguiente = esperado.begin();
  for (const instante& i : vistos) {
    // The search goes on from the last match and not from the start: with rows a, b, c, seeing a,
    // c passes, but a, c, b fails at b. After a failure the iterator stays at the end, so all
    // later moments fail too; the first message is the one to read.
    siguiente = std::find(siguiente, esperado.end(), i);
    EXPECT_NE(siguiente, esperado.end()) << "shown out of the table's order: " << testing::PrintToString(i);
  }
  ASSERT_EQ(sonidos(), std::vector<const sf::Sound*>{&audio::sound_muere});
  EXPECT_TRUE(oidos[0].cuando.destello) << "the sound comes with the sparkle";
  EXPECT_EQ(oidos[0].cuando.figura.rectangulo, sf::IntRect(36, 0, 36, 54));

  // Back as it was, one step away from the thorns.
  foto_antes.posicion.x -= 8.f;
  // The gesture leaves the character 8 to the left. Moving the reference keeps the whole
  // comparison in force: texture, rectangle, origin and scale must still match exactly.
  todo_como_antes();
}

TEST_F(GestosFijos, La_piedra_se_aparta_y_se_abre_con_einstein_empujando_o_sin_el) {
  const struct {
    const char* que;
    bool disfrazado;
  } casos[] = {{"einstein empuja", false}, {"disfrazado solo mira", true}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.que);
    de_nuevo();
    jugador& j = en(J::einstein, id_vista::exterior, {104.f, 1168.f}, c.disfrazado);
    articulo& piedra = pon(A::piedra, texturas::piedra, {48.f, 1151.f});
    // The key starts hidden, so its being visible later can be put down to the gesture.
    articulo& llave = pon(A::llave, texturas::llave, {60.f, 1150.f}, false);
    antes_de(j);
    animacion::muevo_piedra(j, piedra);

    // In disguise a single entry is expected: he is drawn throughout, but his picture never
    // changes while the stone moves.
    const std::vector<foto> figuras =
        c.disfrazado ? std::vector<foto>{foto_antes}
                     : esperadas(TABLA_PIEDRA, texturas::einstein_mueve_piedra, {49, 54}, {31.f, 54.f});
    EXPECT_EQ(figuras_vistas(), figuras);
    std::vector<int> piedra_vista, piedra_esperada;
    // The stone's frames are taken apart from the figure's because the two change at different
    // rows, and in disguise the figure does not change at all.
    for (const instante& i : vistos)
      if (piedra_vista.empty() || piedra_vista.back() != i.piedra) piedra_vista.push_back(i.piedra);
    for (const pose_piedra& f : TABLA_PIEDRA)
      if (piedra_esperada.empty() || piedra_esperada.back() != f.frame_piedra) piedra_esperada.push_back(f.frame_piedra);
    EXPECT_EQ(piedra_vista, piedra_esperada);
    // Opened once, at the row that shows it aside.
    ASSERT_EQ(sonidos(), std::vector<const sf::Sound*>{&audio::sound_logro});
    // The frame was noted as the sound began, so the stone must already show its final frame
    // before the sound is played.
    EXPECT_EQ(oidos[0].cuando.piedra, PIEDRA_MOVIDA);
    EXPECT_TRUE(piedra.hecho);
    EXPECT_EQ(piedra.sprite->get_frame_actual(), PIEDRA_MOVIDA);
    EXPECT_TRUE(llave.sprite->visible);
    EXPECT_TRUE(LOGROS_SIN_GUARDAR);
    todo_como_antes();
  }
}

TEST_F(GestosFijos, La_jaula_y_el_espejo_se_abren_en_su_pose_con_su_sonido) {
  const struct {
    const char* que;
    J quien;
    bool disfrazado;
    id_vista vista;
    sf::Vector2f pie;
    A fijo, dentro;
    const struct_textura *textura, *textura_dentro;
    sf::Vector2f donde, donde_dentro;
    // The gesture gets the character and nothing else, so the fixture and its content must be
    // registered under their ids by pon before it runs.
    void (*gesto)(jugador&);
    std::span<const animacion::pose> tabla;
    const sf::Texture* hoja;
    sf::Vector2i celda;
    sf::Vector2f origen;
    // The sheet's row: the mirror's sheet is shared, with melonia on row 0 and pistacho on row 1.
    int fila;
    // An index into the table, not a frame number; the frame is looked up through it below, so the
    // table may change its frames without touching this test.
    std::size_t fila_efecto;
    const sf::Sound* sonido;
  } casos[] = {
      {"jaula", J::einstein, true, id_vista::sala_tv, {1680.f, 556.f}, A::jaula_mando, A::mando_tv,
       &texturas::jaula_mando, &texturas::mando_tv, {1602.f, 506.f}, {1620.f, 537.f}, animacion::abro_jaula,
       TABLA_JAULA, &texturas::einstein_abre_jaula, {39, 54}, {26.f, 54.f}, 0, FILA_ABRE_JAULA,
       &audio::sound_abrir_bote},
      {"espejo con melonia", J::melonia, false, id_vista::celda_melonia, {1493.f, 945.f}, A::espejo_lavabo, A::espejo,
       &texturas::espejo_lavabo, &texturas::espejo, {1520.f, 883.f}, {1511.f, 945.f}, animacion::rompo_espejo,
       TABLA_ESPEJO, &texturas::romper_espejo_personajes, {57, 54}, {12.f, 54.f}, 0, FILA_ROMPE_ESPEJO,
       &audio::sound_romper_espejo},
      {"espejo con pistacho", J::pistacho, false, id_vista::celda_melonia, {1493.f, 945.f}, A::espejo_lavabo,
       A::espejo, &texturas::espejo_lavabo, &texturas::espejo, {1520.f, 883.f}, {1511.f, 945.f},
       animacion::rompo_espejo, TABLA_ESPEJO, &texturas::romper_espejo_personajes, {57, 54}, {12.f, 54.f}, 1,
       FILA_ROMPE_ESPEJO, &audio::sound_romper_espejo},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.que);
    de_nuevo();
    jugador& j = en(c.quien, c.vista, c.pie, c.disfrazado);
    articulo& fijo = pon(c.fijo, *c.textura, c.donde);
    articulo& dentro = pon(c.dentro, *c.textura_dentro, c.donde_dentro, false);
    antes_de(j);
    c.gesto(j);

    const auto figuras = esperadas(c.tabla, *c.hoja, c.celda, c.origen, c.fila);
    EXPECT_EQ(figuras_vistas(), figuras);
    ASSERT_EQ(sonidos(), std::vector<const sf::Sound*>{c.sonido});
    // From table row to frame to pixels: if the row holds frame n, the cage's sheet must be at
    // left n * 39 when the sound starts, the mirror's at n * 57.
    const int frame_efecto = c.tabla[c.fila_efecto].frame;
    EXPECT_EQ(oidos[0].cuando.figura.rectangulo.left, frame_efecto * c.celda.x) << "the fixture opens at its pose";
    EXPECT_TRUE(fijo.hecho);
    EXPECT_TRUE(dentro.sprite->visible);
    EXPECT_TRUE(LOGROS_SIN_GUARDAR);
    todo_como_antes();
  }
}

TEST_F(GestosFijos, Ante_el_tirador_se_vuelve_hacia_el_y_tira_con_su_fila) {
  const struct {
    const char* que;
    bool disfrazado;
    float x;
    // Which way he must turn: from x 1950 the handle at 1980 is to his right, from 2010 it is to
    // his left.
    bool derecha;
  } casos[] = {{"a su izquierda sin disfraz", false, 1950.f, true}, {"a su derecha disfrazado", true, 2010.f, false}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.que);
    de_nuevo();
    jugador& j = en(J::einstein, id_vista::hueco_escalera, {c.x, 969.f}, c.disfrazado);
    // Handed to the gesture directly and not put into the scene, so it plays no part in the count
    // of drawables.
    sprite_plus tirador(texturas::puerta_escaleras_izda);
    tirador.set_origen_0();
    tirador.set_posicion(1980.f, 900.f);
    // He starts facing front, so the side pose found afterwards is the gesture's doing.
    j.sprite->set_vista_frente();
    DELTA_TIME = 0.5f;
    // The turn stays after the gesture: what is given back is the turned character.
    personaje = &j;
    // Set by hand in place of antes_de, which would also take the picture of him still facing
    // front.
    en_escena = escena_ahora();
    ASSERT_TRUE(animacion::tirador_escaleras(j, tirador));
    foto_antes = foto(j.sprite->sprite);
    EXPECT_EQ(j.sprite->pose, c.derecha ? 2 : 3);
    EXPECT_EQ(j.sprite->sprite.getTexture(),
              c.derecha ? &j.sprite->texturas_actuales->vista_dcha : &j.sprite->texturas_actuales->vista_izda);

    std::vector<foto> figuras = esperadas(TABLA_TIRADOR, texturas::einstein_tirador_escaleras, {41, 54},
                                          {26.f, 54.f}, c.disfrazado ? 1 : 0);
    // The sheet is used as drawn for the left and mirrored by a negative x scale for the right, so
    // one row serves both sides.
    for (foto& f : figuras) f.escala.x = c.derecha ? -1.f : 1.f;
    EXPECT_EQ(figuras_vistas(), figuras);
    EXPECT_TRUE(oidos.empty());
    todo_como_antes();
  }
}

TEST_F(GestosFijos, El_cordon_sale_agachado_y_de_pie_otra_vez) {
  const struct {
    const char* que;
    J quien;
    sf::Vector2f pie;
    // The row of the lace sheet depends on both the character and the side: melonia on the left
    // uses 0, pistacho on the right uses 3.
    int fila_cordon;
  } casos[] = {{"melonia a la izquierda", J::melonia, {1380.f, 948.f}, 0},
               {"pistacho a la derecha", J::pistacho, {1430.f, 948.f}, 3}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.que);
    de_nuevo();
    jugador& j = en(c.quien, id_vista::celda_melonia, c.pie);
    articulo& zapatilla = pon(A::zapatilla_1, texturas::zapatilla_1, {1400.f, 940.f});
    antes_de(j);
    EXPECT_TRUE(animacion::saco_cordon(j, zapatilla));

    // Crouching, the four steps of the lace (the last two on one frame), and up again.
    const int fila = animacion::recogida::fila_personaje(c.quien, false);
    // The crouch is mirrored to the left of x 1406: at 1380 it is, at 1430 it is not.
    const bool espejo = c.pie.x < 1406.f;
    std::vector<foto> figuras;
    const auto flexion = [&](int n) {
      foto f = foto_antes;
      f.textura = &texturas::personajes_dejan_sardinas;
      // The crouch uses the sheet's frames 3 to 6, so n runs 0 to 3 going down and 3 to 0 coming
      // up.
      f.rectangulo = animacion::cuadro_sardinas(fila, n + 3);
      f.origen = {24.f, 60.f};
      // Only the crouch is mirrored by scale. The lace pictures keep the character's former scale,
      // because their sheet has a row for each side.
      f.escala.x = espejo ? -1.f : 1.f;
      figuras.push_back(f);
    };
    for (int n = 0; n < 4; ++n) flexion(n);
    for (const foto& f : esperadas(TABLA_CORDON, texturas::personajes_sacan_cordones, {49, 54}, {24.f, 54.f},
                                   c.fila_cordon))
      figuras.push_back(f);
    // The lowest crouch appears twice in the list, before and after the lace; the lace pictures
    // between them keep the two from merging.
    for (int n = 3; n >= 0; --n) flexion(n);
    EXPECT_EQ(figuras_vistas(), figuras);
    // The lace is in the scene from the crouch to the lace's last step, and gone as it stands up.
    std::size_t con_cordon = 0, pasos_cordon = 0;
    for (const instante& i : vistos) {
      const bool tira = i.figura.textura == &texturas::personajes_sacan_cordones;
      pasos_cordon += tira;
      con_cordon += tira && i.propios == 1;
    }
    // Without this the equality below would also hold if no lace picture had been shown, as 0
    // equals 0.
    EXPECT_GT(pasos_cordon, 0u);
    EXPECT_EQ(vistos.back().propios, 0u);
    EXPECT_EQ(con_cordon, pasos_cordon);
    todo_como_antes();
  }
  // einstein takes it without a gesture.
  de_nuevo();
  jugador& e = en(J::einstein, id_vista::celda_melonia, {1380.f, 948.f});
  articulo& zapatilla = pon(A::zapatilla_1, texturas::zapatilla_1, {1400.f, 940.f});
  antes_de(e);
  EXPECT_TRUE(animacion::saco_cordon(e, zapatilla));
  // Empty means the scene was not drawn even once, though the call still reports success.
  EXPECT_TRUE(vistos.empty());
}

TEST_F(GestosFijos, En_el_armario_se_pone_el_traje_y_se_lo_vuelve_a_quitar) {
  contenedor& armario = *contenedores::contenedor_traje;
  // Opening the door is what brings the suit into view; the gesture is asked for with the suit
  // hanging there.
  armario.abre();
  jugador& e = en(J::einstein, id_vista::sala_resplandor, {209.f, 944.f});
  sprite_plus& traje = *armario.traje;
  const struct {
    const char* que;
    bool quita;
  } vueltas[] = {{"se lo pone", false}, {"se lo quita", true}};
  // Both turns run in the same world, without de_nuevo, because taking the suit off needs the
  // state that putting it on left. The recorded lists are therefore emptied by hand.
  for (const auto& v : vueltas) {
    SCOPED_TRACE(v.que);
    vistos.clear();
    oidos.clear();
    // Taken again on each turn, since the character's own pictures change with the disguise.
    antes_de(e);
    ASSERT_EQ(e.disfrazado, v.quita);
    ASSERT_TRUE(traje.visible);
    ASSERT_TRUE(animacion::cambio_disfraz(e, traje));

    std::vector<instante> esperado;
    for (const foto& f : esperadas(tabla_disfraz(v.quita), texturas::einstein_cambia_disfraz, {55, 54}, {40.f, 54.f})) {
      instante i;
      i.figura = f;
      // A left edge of 0 is frame 0; from the next frame on the suit must be hidden in the
      // cabinet. The count of own drawables stays at 0.
      i.traje = f.rectangulo.left == 0;  // it hangs there only while he reaches for it
      i.piedra = -1;
      esperado.push_back(i);
    }
    EXPECT_EQ(vistos, esperado);
    ASSERT_EQ(oidos.size(), 1u);
    EXPECT_EQ(oidos[0].cuando.figura.rectangulo.left, tabla_disfraz(v.quita)[PASO_SUENA_DISFRAZ].frame * 55);
    // The gesture shows the suit again even when he has just put it on. The change of state is
    // left to the calls that follow, which also update traje_puesto.
    EXPECT_TRUE(traje.visible);
    todo_como_antes();
    // What the cabinet does after the gesture.
    if (v.quita)
      e.quito_disfraz();
    else
      EXPECT_TRUE(e.pongo_disfraz());
    EXPECT_EQ(armario.traje_puesto, !v.quita);
  }
  EXPECT_FALSE(e.disfrazado);
  EXPECT_EQ(e.sprite->texturas_actuales, &texturas::einstein);
}

// --- Cut short ---------------------------------------------------------------------------------

TEST_F(GestosFijos, Cortado_a_medias_lo_devuelve_todo_y_el_fijo_queda_como_iba) {
  const auto piedra_einstein = [](int frame) {
    // Frames are told by their left edge in cells 49 wide: frame 4 is at 196 and frame 11 at 539.
    // The number is copied, as the condition outlives this call.
    return [frame](const instante& i) { return i.figura.rectangulo.left == frame * 49; };
  };
  const struct {
    const char* que;
    std::function<bool(const instante&)> corta;
    bool abierta;
  } casos[] = {
      {"agachado antes de empujar", piedra_einstein(4), false},
      {"con la piedra a medio camino", [](const instante& i) { return i.piedra == 3; }, false},
      {"enderezándose, ya apartada", piedra_einstein(11), true},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.que);
    de_nuevo();
    jugador& j = en(J::einstein, id_vista::exterior, {104.f, 1168.f});
    articulo& piedra = pon(A::piedra, texturas::piedra, {48.f, 1151.f});
    articulo& llave = pon(A::llave, texturas::llave, {60.f, 1150.f}, false);
    antes_de(j);
    // Set after antes_de, since the condition is judged on a moment that reads the character.
    corta_si = c.corta;
    DELTA_TIME = 0.5f;
    animacion::muevo_piedra(j, piedra);

    EXPECT_TRUE(SALIDA_SOLICITADA);
    ASSERT_TRUE(c.corta(al_cortar)) << "cut at that stage";
    EXPECT_EQ(piedra.hecho, c.abierta);
    // The stone ends on its first or its last frame, not between: cut while showing frame 3 it
    // goes back to 0, and cut after the opening it stays aside.
    EXPECT_EQ(piedra.sprite->get_frame_actual(), c.abierta ? PIEDRA_MOVIDA : 0);
    EXPECT_EQ(llave.sprite->visible, c.abierta);
    EXPECT_EQ(LOGROS_SIN_GUARDAR, c.abierta);
    todo_como_antes();
  }
}

TEST_F(GestosFijos, Cortados_a_medias_devuelven_figura_destello_traje_y_cordon) {
  // Read afresh for each case: every fresh world builds the cabinet again.
  const auto armario = [] { return contenedores::contenedor_traje; };
  // Takes the left edge in pixels, not a frame number: 2 * 55 is frame 2 of the suit's sheet, 39
  // is frame 1 of the cage's.
  const auto con_frame = [](int x) { return [x](const instante& i) { return i.figura.rectangulo.left == x; }; };
  // The gestures without a result count as run to their end.
  const auto sin_resultado = [](void (*g)(jugador&)) {
    // The empty result differs from true, so the later check on the result weighs only for the
    // gestures that return one.
    return [g](jugador& j) {
      g(j);
      return std::optional<bool>();
    };
  };
  const struct {
    const char* que;
    std::function<std::optional<bool>(jugador&)> gesto;
    J quien;
    id_vista vista;
    sf::Vector2f pie;
    std::function<bool(const instante&)> corta;
  } casos[] = {
      {"cactus con el destello", sin_resultado(animacion::pinchazo_cactus), J::einstein, id_vista::despacho_jefe,
       {1849.f, 940.f}, [](const instante& i) { return i.destello; }},
      {"traje a medio poner", [&](jugador& j) { return std::optional(animacion::cambio_disfraz(j, *armario()->traje)); },
       J::einstein, id_vista::sala_resplandor, {209.f, 944.f}, con_frame(2 * 55)},
      {"cordón a medio sacar",
       [](jugador& j) { return std::optional(animacion::saco_cordon(j, *articulos::busca(A::zapatilla_1))); },
       J::melonia, id_vista::celda_melonia, {1380.f, 948.f},
       [](const instante& i) {
         return i.figura.textura == &texturas::personajes_sacan_cordones && i.figura.rectangulo.left == 49;
       }},
      {"jaula antes de abrirse", sin_resultado(animacion::abro_jaula), J::einstein, id_vista::sala_tv,
       {1680.f, 556.f}, con_frame(39)},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.que);
    de_nuevo();
    // Opened in every case, not just the suit's, so that the suit is visible beforehand and can be
    // checked the same way each time.
    armario()->abre();
    jugador& j = en(c.quien, c.vista, c.pie);
    // Cage and slipper are placed in every case, before the picture of the scene is taken, so one
    // body serves all the gestures.
    articulo& jaula = pon(A::jaula_mando, texturas::jaula_mando, {1602.f, 506.f});
    pon(A::zapatilla_1, texturas::zapatilla_1, {1400.f, 940.f});
    antes_de(j);
    corta_si = c.corta;
    DELTA_TIME = 0.5f;
    const std::optional<bool> hecho = c.gesto(j);

    EXPECT_TRUE(SALIDA_SOLICITADA);
    ASSERT_TRUE(c.corta(al_cortar)) << "cut at that stage";
    EXPECT_NE(hecho, std::optional(true)) << "a cut gesture tells so";
    EXPECT_TRUE(armario()->traje->visible) << "the suit hangs there again";
    EXPECT_FALSE(jaula.hecho);
    EXPECT_FALSE(LOGROS_SIN_GUARDAR);
    todo_como_antes();  // no step back from the cactus either
  }
}

TEST_F(GestosFijos, Con_la_salida_pendiente_no_muestran_nada) {
  const struct {
    const char* que;
    std::function<bool(jugador&)> gesto;
  } casos[] = {
      {"cactus", [](jugador& j) { animacion::pinchazo_cactus(j); return false; }},
      {"piedra", [this](jugador& j) { animacion::muevo_piedra(j, *articulos::busca(A::piedra)); return false; }},
      {"espejo", [](jugador& j) { animacion::rompo_espejo(j); return false; }},
      {"traje", [](jugador& j) { return animacion::cambio_disfraz(j, *contenedores::contenedor_traje->traje); }},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.que);
    de_nuevo();
    // One place serves all four gestures, though it is not where the cactus, the mirror or the
    // suit are used: with the exit pending none of them should get as far as showing anything.
    jugador& j = en(J::einstein, id_vista::exterior, {104.f, 1168.f});
    articulo& piedra = pon(A::piedra, texturas::piedra, {48.f, 1151.f});
    pon(A::espejo_lavabo, texturas::espejo_lavabo, {1520.f, 883.f});
    antes_de(j);
    // Set once the world stands and before the gesture, so the gesture meets the exit at its very
    // start.
    SALIDA_SOLICITADA = true;
    DELTA_TIME = 0.5f;
    // Three of the wrappers return false themselves, so this line judges the suit alone; the
    // checks below judge all four.
    EXPECT_FALSE(c.gesto(j));
    EXPECT_TRUE(vistos.empty()) << "nothing drawn";
    EXPECT_TRUE(oidos.empty());
    EXPECT_FALSE(piedra.hecho);
    EXPECT_EQ(piedra.sprite->get_frame_actual(), 0);
    // DELTA_TIME must be back at zero even though nothing was shown, so the early way out has to
    // reset it too.
    todo_como_antes();
  }
}

}  // namespace
