// Paying at the water machine, the bottle's drop, the remote and the arcade's coin, and the
// tools on the front door's lock and the gratings, on a real window with the generated sheets:
// the frames each pass shows, the sounds, a cut in the middle and a pending exit.
#include <SFML/Graphics/Sprite.hpp>
#include <SFML/Graphics/Texture.hpp>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "tests/con_paquete.hpp"
#include "motor/audio.hpp"
#include "motor/catalogo_sonidos.hpp"
#include "motor/sprite.hpp"
#include "motor/texturas.hpp"
#include "mundo/articulos.hpp"
#include "mundo/jugadores.hpp"
#include "mundo/puertas.hpp"
#include "secuencias/acciones.hpp"
#include "secuencias/aparatos_accesos.hpp"
#include "secuencias/animacion.hpp"
#include "secuencias/hoja_accion.hpp"
#include "secuencias/recogida.hpp"
#include "secuencia_comun.hpp"
#include "ventana_comun.hpp"

namespace {

using namespace animacion::aparatos;
using animacion::celda;

// The witness `mira` sits in the scene and, every time it is drawn, stores a photo of the sprite
// that `observado` returns. The event hook is asked on each pass and can deliver one close when
// `cierra_si` says so, and the sound hook keeps the buffer of each effect. The tests run a whole
// sequence with one call and afterwards compare the photos and sounds with the tables.
class AparatosAccesos : public con_sonidos {
 protected:
  // Several tests call TearDown() and SetUp() for each case on the same object, so the recorders
  // are reset here by hand; the members' initial values apply only once per test.
  void SetUp() override {
    prepara_salas_y_personajes();
    vistas_.clear();
    cierra_si = nullptr;
    cerrado = false;
    pasadas = 0;
    dibujos_al_cerrar = -1;
    ESCENA.inserta(&mira, 1);
    // Without a sprite to watch nothing is stored, so frames drawn before a test chooses one leave
    // no photo.
    mira.al_dibujar = [this] {
      if (observado) vistas_.emplace_back(observado());
    };
    eventos::FUENTE_PRUEBA = [this](sf::Event& e) { return pasada(e); };
    audio::EFECTO_PRUEBA = [this](const sf::Sound& s) { oidos.push_back(s.getBuffer()); };
    oidos.clear();
  }
  // The sprite source refers to a character of the world, or to an article of the test, so it is
  // emptied before the world is taken away.
  void TearDown() override {
    audio::EFECTO_PRUEBA = nullptr;
    observado = nullptr;
    recoge_mundo();
  }

  // Puts a character in a view at a point, under control, and makes him the one the witness
  // photographs. The disguise goes on first, so the position and the layer are set on the
  // character as the sequence will find him.
  jugador& en(id_jugador id, id_vista v, sf::Vector2f p, bool disfrazado = false) {
    jugador& j = *jugadores::map_jugadores.at(id);
    if (disfrazado) j.pongo_disfraz();
    controla(id, v, p);
    // The layer follows the height of the feet: at y = 545 he goes to layer 545.
    ESCENA.cambia_de_capa(&j, int(p.y));
    // Returns a copy of the sprite at each draw, so later changes do not touch the photos. The
    // reference stays valid after this method ends because the character belongs to the world's
    // map.
    observado = [&j] { return j.sprite->sprite; };
    return j;
  }

  bool pasada(sf::Event& e) {
    // The close is delivered once; from then on the source has no events and passes are no longer
    // counted.
    if (cerrado) return false;
    ++pasadas;
    if (cierra_si && cierra_si()) {
      cerrado = true;
      // Kept at the moment of closing, to be compared with the final number of photos: any later
      // draw makes them differ.
      dibujos_al_cerrar = int(vistas_.size());
      e = sf::Event{};
      e.type = sf::Event::Closed;
      return true;
    }
    return false;
  }

  // The frames shown on a sheet, each once in the order they came.
  std::vector<sf::IntRect> cuadros_en(const sf::Texture& hoja) const {
    // Only neighbours that are equal are joined. A frame that comes back later is listed again, so
    // 0, 1, 2, 1, 0 keeps its five entries. Photos on other sheets are skipped and do not separate
    // two equal frames.
    std::vector<sf::IntRect> v;
    for (const foto& f : vistas_)
      if (f.textura == &hoja && (v.empty() || v.back() != f.rectangulo)) v.push_back(f.rectangulo);
    return v;
  }
  // Looks at the last photo alone: whether the sheet is on screen now, not whether it has been
  // shown at some time.
  bool se_ve(const sf::Texture& hoja) const { return !vistas_.empty() && vistas_.back().textura == &hoja; }
  // Counts by address, so a sound matches only when it plays from the very buffer the audio module
  // hands out.
  int veces(const sf::SoundBuffer& b) const { return int(std::count(oidos.begin(), oidos.end(), &b)); }

  // The cut: the window closed, nothing drawn after, the exit pending and DELTA_TIME 0.
  void cortado_sin_dibujar_despues() const {
    // A failed assertion here leaves only this helper; the calling test goes on with its own
    // checks.
    ASSERT_TRUE(cerrado);
    EXPECT_EQ(int(vistas_.size()), dibujos_al_cerrar) << "nothing is drawn after the close";
    EXPECT_TRUE(SALIDA_SOLICITADA);
    EXPECT_FLOAT_EQ(DELTA_TIME, 0.f);
  }

  testigo mira;
  std::function<sf::Sprite()> observado;
  std::vector<foto> vistas_;
  // Addresses for comparison only; the buffers belong to the audio module.
  std::vector<const sf::SoundBuffer*> oidos;
  // Empty means that the window is not closed during the test.
  std::function<bool()> cierra_si;
  bool cerrado = false;
  int pasadas = 0;
  // Stays at -1 until the close is delivered, a value no count of photos can equal.
  int dibujos_al_cerrar = -1;
};

// Cells of a sheet, frames of a table in one row.
template <class Tabla>
std::vector<sf::IntRect> celdas(sf::Vector2i cuadro, const Tabla& tabla, int fila = 0) {
  // Builds the expected list straight from the table's frame numbers, so it lines up with
  // cuadros_en(), provided the table has no equal frames in a row.
  std::vector<sf::IntRect> v;
  for (const auto& f : tabla) v.push_back(celda(cuadro, f.frame, fila));
  return v;
}

// --- Paying and the bottle ---

const sf::Vector2f ANTE_LA_MAQUINA{374.f, 545.f};

TEST_F(AparatosAccesos, El_pago_va_a_la_ranura_cuadro_a_cuadro_y_devuelve_al_personaje) {
  jugador& j = en(id_jugador::einstein, id_vista::sala_visitas, ANTE_LA_MAQUINA, true);
  j.sprite->set_vista_izquierda();
  articulo maquina(id_articulo::pepsi, texturas::pepsi);
  maquina.sprite->set_posicion(281.f, 446.f);
  const foto antes(j.sprite->sprite);
  // Set to something other than 0, so the check after the call proves that the sequence itself
  // leaves it at 0 and the next frame does not take in a stale step.
  DELTA_TIME = .5f;
  EXPECT_TRUE(animacion::pago_agua(j, maquina));
  // The photo compares the sprite as a whole, so the sheet, the cut and the position must all be
  // back as they were.
  EXPECT_EQ(foto(j.sprite->sprite), antes);
  EXPECT_FLOAT_EQ(DELTA_TIME, 0.f);

  // Every row drawn, frame i for row i, at its share of the way, mirrored to face the machine.
  std::vector<foto> poses;
  // A pose counts as new when anything in the photo changes, not just the cut, so a step that only
  // moves the character would be seen too.
  for (const foto& f : vistas_)
    if (f.textura == &texturas::einstein_paga_agua && (poses.empty() || !(poses.back() == f))) poses.push_back(f);
  // Must hold before the loop, which uses each pose's index to read the same row of the table.
  ASSERT_EQ(poses.size(), TABLA_PAGO.size());
  for (std::size_t i = 0; i < poses.size(); ++i) {
    SCOPED_TRACE(testing::Message() << "row " << i);
    EXPECT_EQ(poses[i].rectangulo, celda(CUADRO_PAGO, int(i)));
    // The character starts at x = 374 and the machine stands at 281; the row's share sets how far
    // along he is, while y stays at 545 throughout.
    EXPECT_EQ(poses[i].posicion, sf::Vector2f(x_pago(ANTE_LA_MAQUINA.x, 281.f, TABLA_PAGO[i].parte), 545.f));
    EXPECT_EQ(poses[i].origen, ORIGEN_PAGO);
    // The sign is opposite to the one he had before paying, and the size of the scale does not
    // change.
    EXPECT_EQ(poses[i].escala.x, -antes.escala.x);
  }
  j.quito_disfraz();
}

TEST_F(AparatosAccesos, La_botella_cae_recortada_por_la_boca_y_suena_una_vez) {
  articulo agua(id_articulo::agua, texturas::agua);
  agua.sprite->set_posicion(316.f, 517.f);
  agua.sprite->set_escala(.5f);
  ESCENA.inserta(&agua, 600);
  observado = [&agua] { return agua.sprite->sprite; };
  const foto antes(agua.sprite->sprite);
  animacion::cae_botella_del_dispensador(agua);
  EXPECT_EQ(foto(agua.sprite->sprite), antes);
  EXPECT_FLOAT_EQ(DELTA_TIME, 0.f);
  EXPECT_EQ(veces(audio::buffer(audio::id_sonido::botella_dispensador)), 1) << "one landing sound";

  // Each row as the cut of its drop; rows that cut the same are seen as one.
  std::vector<sf::IntRect> esperados;
  for (const auto& t : TABLA_BOTELLA) {
    // The expected cuts are worked out from the resting position, the whole picture and the
    // vertical scale, plus the row's drop, so nothing depends on how many passes each row lasted.
    const sf::IntRect r = recorta_botella(antes.posicion, antes.rectangulo, antes.escala.y, t.dy).cuadro;
    if (esperados.empty() || esperados.back() != r) esperados.push_back(r);
  }
  EXPECT_EQ(cuadros_en(texturas::agua.frente), esperados);
  for (const foto& f : vistas_) {
    // A cut of height 0 shows nothing, so its position is of no interest; the mouth limits only
    // what can be seen.
    if (f.rectangulo.height > 0) {
      EXPECT_GE(f.posicion.y, BOCA_DISPENSADOR) << "nothing above the mouth";
    }
  }
}

// --- The machines ---

TEST_F(AparatosAccesos, El_mando_y_la_moneda_en_su_hoja_y_el_clic_de_la_tele) {
  const struct {
    const char* que;
    id_articulo aparato;
    const sf::Texture* hoja;
    int clics;
  } casos[] = {{"tele", id_articulo::tv, &texturas::personajes_pulsan_mando_tv, 1},
               {"recreativa", id_articulo::arcade, &texturas::personajes_insertan_moneda, 0}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.que);
    // Clears the photos, sounds and character of the previous case; otherwise the second machine
    // would be compared with the first one's frames as well.
    TearDown();
    SetUp();
    jugador& j = en(id_jugador::einstein, id_vista::sala_tv, {1672.f, 556.f}, true);
    const foto antes(j.sprite->sprite);
    EXPECT_TRUE(animacion::uso_aparato(j, c.aparato));
    EXPECT_EQ(foto(j.sprite->sprite), antes);
    // Both machines share one table and one cell size and differ in the sheet, which is why the
    // sheet is part of the case.
    EXPECT_EQ(cuadros_en(*c.hoja), celdas(CUADRO_APARATO, TABLA_APARATO));
    EXPECT_EQ(veces(audio::buffer_clic_tv()), c.clics);
    j.quito_disfraz();
  }
}

TEST_F(AparatosAccesos, Sin_disfraz_los_aparatos_no_muestran_nada) {
  const struct {
    id_jugador quien;
    id_articulo aparato;
  } casos[] = {{id_jugador::einstein, id_articulo::tv}, {id_jugador::melonia, id_articulo::arcade}};
  for (const auto& c : casos) {
    SCOPED_TRACE(int(c.quien));
    TearDown();
    SetUp();
    jugador& j = en(c.quien, id_vista::sala_tv, {1672.f, 556.f});
    const foto antes(j.sprite->sprite);
    // True although nothing is shown: the result says that the sequence was not cut, not that
    // there was something to see.
    EXPECT_TRUE(animacion::uso_aparato(j, c.aparato));
    EXPECT_TRUE(vistas_.empty());
    EXPECT_TRUE(oidos.empty());
    EXPECT_EQ(foto(j.sprite->sprite), antes);
  }
}

// --- Tools on the doors ---

TEST_F(AparatosAccesos, La_herramienta_en_cada_puerta_con_sus_cuadros) {
  const struct {
    const char* que;
    id_puerta puerta;
    const struct_textura* dibujo;
    id_jugador quien;
    bool disfrazado;
    // Whether he is expected to crouch first. On the floor grating melonia does and einstein does
    // not.
    bool agacha;
  } casos[] = {
      {"la llave, einstein", id_puerta::frente, &texturas::puerta_frente, id_jugador::einstein, false, false},
      {"la llave, melonia", id_puerta::frente, &texturas::puerta_frente, id_jugador::melonia, false, false},
      {"reja del tunel", id_puerta::reja_dcha_tunel, &texturas::rejilla_dcha, id_jugador::pistacho, false, false},
      {"reja del suelo", id_puerta::reja_abajo, &texturas::rejilla_abajo, id_jugador::melonia, false, true},
      {"reja del suelo, einstein", id_puerta::reja_abajo, &texturas::rejilla_abajo, id_jugador::einstein, false,
       false},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.que);
    TearDown();
    SetUp();
    jugador& j = en(c.quien, id_vista::tunel, {500.f, 736.f}, c.disfrazado);
    // A door of the test's own, apart from the world's, so each case chooses its id and drawing
    // freely.
    puerta p(c.puerta, *c.dibujo, {520.f, 700.f});
    const foto antes(j.sprite->sprite);
    EXPECT_TRUE(animacion::uso_herramienta_en_acceso(j, p));
    EXPECT_EQ(foto(j.sprite->sprite), antes);
    EXPECT_FLOAT_EQ(DELTA_TIME, 0.f);
    // The kind of access is worked out from the door's id and, with the character and the
    // disguise, selects both the table of frames and the row of the sheet.
    const tipo_acceso t = tipo_de(c.puerta);
    EXPECT_EQ(cuadros_en(texturas::personajes_abren_acceso),
              celdas(CUADRO_ACCESO, tabla_acceso(t, c.quien, c.disfrazado), fila_acceso(c.quien, c.disfrazado, t)));
    // Down to the grating first and up again after, on the crouch sheet.
    std::vector<sf::IntRect> agachado;
    // Down through frames 3, 4, 5 and 6 of the crouch sheet and back to 3. Frame 6 is listed once
    // because the last photo going down and the first coming up are neighbours on that sheet,
    // whatever the tool's sheet showed between them.
    if (c.agacha)
      for (const int n : {0, 1, 2, 3, 2, 1, 0})
        agachado.push_back(animacion::cuadro_sardinas(animacion::recogida::fila_personaje(c.quien, c.disfrazado), n + 3));
    // When no crouch is expected the list is empty, so this also checks that the crouch sheet was
    // not shown at all.
    EXPECT_EQ(cuadros_en(texturas::personajes_dejan_sardinas), agachado);
  }
}

// --- Cuts and a pending exit ---

TEST_F(AparatosAccesos, Cortado_a_media_secuencia_todo_vuelve_como_estaba) {
  // These articles and doors belong to the test and not to the world, so they outlive the
  // TearDown() and SetUp() of each case and the lambdas can refer to them.
  articulo maquina(id_articulo::pepsi, texturas::pepsi);
  maquina.sprite->set_posicion(281.f, 446.f);
  articulo agua(id_articulo::agua, texturas::agua);
  agua.sprite->set_posicion(316.f, 517.f);
  agua.sprite->set_escala(.5f);
  puerta reja(id_puerta::reja_abajo, texturas::rejilla_abajo, {520.f, 700.f});
  puerta frente(id_puerta::frente, texturas::puerta_frente, {520.f, 700.f});
  const struct {
    const char* que;
    id_jugador quien;
    bool disfrazado;
    std::function<bool(jugador&)> juega;
    const sf::Texture* hoja;  // the stage at which the window closes
    // Only the last case lets the close shut the real window; in the others the window must still
    // be open afterwards.
    bool cierra_la_ventana;
  } casos[] = {
      {"pagando", id_jugador::einstein, true, [&](jugador& j) { return animacion::pago_agua(j, maquina); },
       &texturas::einstein_paga_agua, false},
      {"con la moneda", id_jugador::einstein, true,
       [](jugador& j) { return animacion::uso_aparato(j, id_articulo::arcade); }, &texturas::personajes_insertan_moneda,
       false},
      {"agachado ante la reja", id_jugador::pistacho, false,
       [&](jugador& j) { return animacion::uso_herramienta_en_acceso(j, reja); }, &texturas::personajes_dejan_sardinas,
       false},
      {"desatornillando", id_jugador::pistacho, false,
       [&](jugador& j) { return animacion::uso_herramienta_en_acceso(j, reja); }, &texturas::personajes_abren_acceso,
       false},
      {"con la llave, cerrando la ventana de verdad", id_jugador::einstein, false,
       [&](jugador& j) { return animacion::uso_herramienta_en_acceso(j, frente); },
       &texturas::personajes_abren_acceso, true},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.que);
    TearDown();
    SetUp();
    // Set after SetUp() and turned off just for the case that really closes, which the check on
    // WINDOW.isOpen() below confirms.
    LOGROS_SIN_GUARDAR = !c.cierra_la_ventana;
    jugador& j = en(c.quien, id_vista::sala_visitas, ANTE_LA_MAQUINA, c.disfrazado);
    const foto antes(j.sprite->sprite);
    const bool visible = j.sprite->visible;
    // Closed once the stage's sheet shows a frame past its first column, in the middle.
    cierra_si = [&] { return se_ve(*c.hoja) && vistas_.back().rectangulo.left > 0; };
    // False tells the caller that the sequence was cut short, unlike the true of one that has
    // nothing to show.
    EXPECT_FALSE(c.juega(j));
    cortado_sin_dibujar_despues();
    EXPECT_EQ(WINDOW.isOpen(), !c.cierra_la_ventana);
    EXPECT_EQ(foto(j.sprite->sprite), antes);
    EXPECT_EQ(j.sprite->visible, visible);
    if (c.disfrazado) j.quito_disfraz();
  }
  // The last case left the window closed, and both the bottle below and the tests that follow need
  // one to draw on.
  abre_ventana();

  // The bottle cut in the air: its whole picture back in the tray, and no landing sound.
  TearDown();
  SetUp();
  ESCENA.inserta(&agua, 600);
  observado = [&agua] { return agua.sprite->sprite; };
  const foto antes(agua.sprite->sprite);
  // Closes on the first pass with three photos taken, before the bottle has landed; the count of 0
  // for the landing sound at the end relies on that.
  cierra_si = [this] { return vistas_.size() >= 3; };
  animacion::cae_botella_del_dispensador(agua);
  cortado_sin_dibujar_despues();
  EXPECT_EQ(foto(agua.sprite->sprite), antes);
  EXPECT_EQ(veces(audio::buffer(audio::id_sonido::botella_dispensador)), 0);
}

TEST_F(AparatosAccesos, Con_la_salida_pendiente_no_muestran_nada) {
  articulo maquina(id_articulo::pepsi, texturas::pepsi);
  maquina.sprite->set_posicion(281.f, 446.f);
  puerta reja(id_puerta::reja_abajo, texturas::rejilla_abajo, {520.f, 700.f});
  const struct {
    const char* que;
    std::function<bool(jugador&)> juega;
  } casos[] = {
      {"pago", [&](jugador& j) { return animacion::pago_agua(j, maquina); }},
      {"tele", [](jugador& j) { return animacion::uso_aparato(j, id_articulo::tv); }},
      {"reja", [&](jugador& j) { return animacion::uso_herramienta_en_acceso(j, reja); }},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.que);
    TearDown();
    SetUp();
    jugador& j = en(id_jugador::einstein, id_vista::sala_visitas, ANTE_LA_MAQUINA, true);
    const foto antes(j.sprite->sprite);
    // Raised only once the room and the character are ready, so the sequence under test is the one
    // that meets the pending exit.
    SALIDA_SOLICITADA = true;
    // Even a sequence that refuses to start has to leave DELTA_TIME at 0, which a starting value
    // of 0 could not show.
    DELTA_TIME = .5f;
    EXPECT_FALSE(c.juega(j));
    // Not a single draw with the character watched: the pending exit is noticed before the first
    // frame and not after it.
    EXPECT_TRUE(vistas_.empty());
    EXPECT_TRUE(oidos.empty());
    EXPECT_EQ(foto(j.sprite->sprite), antes);
    EXPECT_FLOAT_EQ(DELTA_TIME, 0.f);
    j.quito_disfraz();
  }
}

}  // namespace
