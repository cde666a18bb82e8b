// The gestures at a room's fixtures: pricked by the cactus, opening the remote's cage, pushing
// the stone aside, breaking the washbasin mirror, changing at the suit cabinet, pulling the
// stair handle and pulling a lace out of a slipper. Each poses the character on its sheet and
// gives everything back on every way out.
#include "secuencias/gestos_fijos.hpp"

#include <SFML/Graphics/VertexArray.hpp>
#include <algorithm>
#include <optional>
#include <span>

#include "interfaz/mensajes.hpp"
#include "motor/audio.hpp"
#include "motor/escena.hpp"
#include "motor/globales.hpp"
#include "motor/sprite.hpp"
#include "motor/texturas.hpp"
#include "motor/video.hpp"
#include "mundo/articulos.hpp"
#include "mundo/verbos/articulos.hpp"
#include "secuencias/acciones.hpp"
#include "secuencias/animacion.hpp"
#include "secuencias/hoja_accion.hpp"

namespace animacion {

namespace fijos {

// The row's offset is added to the starting point, not to the previous position, so the shifts do
// not pile up from row to row. Frame 1 is the prick, and the sparkle and the sound both hang on
// it.
paso_cactus cactus(const pose& fila, sf::Vector2f inicio) {
  const bool pincha = fila.frame == 1;
  return {fila.frame, inicio + sf::Vector2f(float(fila.dx), float(fila.dy)), pincha, pincha};
}

// A gesture played to its end leaves the character 8 px left of where it began; one cut short
// leaves it exactly at the start.
sf::Vector2f tras_el_cactus(sf::Vector2f inicio, bool entero) {
  return entero ? inicio - sf::Vector2f(8.f, 0.f) : inicio;
}

// Ordered for a triangle fan: the centre first, then the rim clockwise from the top, long tips of
// 5 or 6 px alternating with inner corners 1 px off on both axes. The last point repeats the
// second, which closes the star; without it one wedge would be missing.
std::array<sf::Vector2f, 10> puntos_destello() {
  const sf::Vector2f c(1862.f, 897.f);
  return {c,
          c + sf::Vector2f(0, -6),
          c + sf::Vector2f(1, -1),
          c + sf::Vector2f(5, 0),
          c + sf::Vector2f(1, 1),
          c + sf::Vector2f(0, 5),
          c + sf::Vector2f(-1, 1),
          c + sf::Vector2f(-5, 0),
          c + sf::Vector2f(-1, -1),
          c + sf::Vector2f(0, -6)};
}

int fila_espejo(id_jugador quien) { return quien == id_jugador::melonia ? 0 : 1; }

bool empuja_la_piedra(id_jugador quien, bool disfrazado) { return quien == id_jugador::einstein && !disfrazado; }

bool saca_cordon_con_gesto(id_jugador quien) { return quien != id_jugador::einstein; }

// The knot is a fixed offset inside the slipper's picture, and the side is chosen by comparing the
// feet with the knot, not with the slipper's corner. With the feet at (100, 200) and the slipper
// at (110, 190), the knot is (116, 193), lado is 1 and the hand (113, 182); the row is 0, or 2 for
// pistacho. Equal x counts as left, which takes the odd row.
plan_cordon planifica_cordon(id_jugador quien, sf::Vector2f pie, sf::Vector2f zapatilla) {
  plan_cordon p;
  p.pie = pie;
  p.nudo = zapatilla + sf::Vector2f(6.f, 3.f);
  const bool derecha = pie.x < p.nudo.x;
  p.lado = derecha ? 1.f : -1.f;
  p.fila = (quien == id_jugador::pistacho ? 2 : 0) + (derecha ? 0 : 1);
  p.mano = pie + sf::Vector2f(13.f * p.lado, -18.f);
  return p;
}

// The lace's points for a row of the gesture, empty for row 0 and beyond row 3. Offsets along x
// are multiplied by the side, so one set of numbers serves both directions.
std::vector<sf::Vector2f> cordon(const plan_cordon& p, std::size_t paso) {
  const float s = p.lado;
  const sf::Vector2f h = p.mano;
  switch (paso) {
    case 1: return {p.nudo, p.pie + sf::Vector2f(20.f * s, -11.f)};
    // The middle point sits 1 px below the midpoint, so the lace sags a little: a knot at (116,
    // 193) and a hand at (113, 182) give (114.5, 188.5).
    case 2: return {p.nudo, (p.nudo + h) / 2.f + sf::Vector2f(0.f, 1.f), h};
    // The knot is no longer among the points: the lace has come out and hangs from the hand.
    case 3: return {h, h + sf::Vector2f(3.f * s, 2.f), h + sf::Vector2f(4.f * s, 5.f), h + sf::Vector2f(2.f * s, 6.f)};
    default: return {};
  }
}

}  // namespace fijos

namespace {

using namespace fijos;

// Each sheet gives its texture, frame size and origin. The origin's y equals the frame height, so
// the sprite's position falls on the bottom edge of the frame, at the feet.
const hoja_accion HOJA_JAULA{&texturas::einstein_abre_jaula, {39, 54}, {26.f, 54.f}};
const hoja_accion HOJA_PIEDRA{&texturas::einstein_mueve_piedra, {49, 54}, {31.f, 54.f}};
const hoja_accion HOJA_ESPEJO{&texturas::romper_espejo_personajes, {57, 54}, {12.f, 54.f}};
const hoja_accion HOJA_DISFRAZ{&texturas::einstein_cambia_disfraz, {55, 54}, {40.f, 54.f}};
const hoja_accion HOJA_TIRADOR{&texturas::einstein_tirador_escaleras, {41, 54}, {26.f, 54.f}};
const hoja_accion HOJA_CORDONES{&texturas::personajes_sacan_cordones, {49, 54}, {24.f, 54.f}};

// The fixture opened by the gesture: marked as progress, with its sound.
void abro_con_sonido(id_articulo id, sf::Sound& sonido) {
  // When abro returns false, neither the mark of unsaved progress nor the sound follows.
  if (!articulos::abro(id)) return;
  LOGROS_SIN_GUARDAR = true;
  audio::reproduzco_efecto(sonido);
}

// The cage and the mirror: a short gesture whose row `efecto` opens the fixture.
void golpe_que_abre(jugador& j, const hoja_accion& hoja, int fila, std::span<const pose> tabla, std::size_t efecto,
                    id_articulo fijo, sf::Sound& sonido) {
  if (j.sprite == nullptr) return;
  sf::Sprite& s = j.sprite->sprite;
  pasos::fin_secuencia fin;
  pon_hoja(fin, s, hoja);
  mensajes::elimino_mensaje_flotante();
  pasos::recorre_poses(tabla, [&](std::size_t i, const pose& f) {
    s.setTextureRect(hoja.cuadro(f.frame, fila));
    // The opening is tied to one row of the table, so a gesture cut short before it leaves the
    // fixture as it was.
    if (i == efecto) abro_con_sonido(fijo, sonido);
  });
}

// The sparkle where the thorn went in, over the world.
class destello : public dibujable {
 public:
  destello() : estrella(sf::TriangleFan) {
    const auto puntos = puntos_destello();
    for (std::size_t i = 0; i < puntos.size(); ++i)
      estrella.append({puntos[i], i == 0 ? sf::Color::White : sf::Color(255, 255, 85)});
    // Hidden until a row of the gesture shows it, since it goes into the scene before the first
    // pose.
    visible = false;
  }
  void dibuja() override { WINDOW.draw(estrella); }
  void run() override {}

 private:
  sf::VertexArray estrella;
};

// The lace between the slipper and the hand, with its shadow one pixel lower.
class linea_cordon : public dibujable {
 public:
  linea_cordon() : sombra(sf::LineStrip), linea(sf::LineStrip) {}
  void punto(sf::Vector2f p) {
    sombra.append({p + sf::Vector2f(0.f, 1.f), sf::Color::Black});
    linea.append({p, sf::Color::White});
  }
  // Replaces the whole lace, shadow included; an empty list leaves nothing to draw.
  void vuelve_a(const std::vector<sf::Vector2f>& puntos) {
    sombra.clear();
    linea.clear();
    for (const sf::Vector2f& p : puntos) punto(p);
  }
  void dibuja() override {
    WINDOW.draw(sombra);
    WINDOW.draw(linea);
  }
  void run() override {}

 private:
  sf::VertexArray sombra, linea;
};

}  // namespace

void pinchazo_cactus(jugador& j) {
  if (j.sprite == nullptr) return;
  sf::Sprite& s = j.sprite->sprite;
  const sf::Vector2f inicio = s.getPosition();
  const struct_textura& hoja_cactus = texturas::einstein_pinchazo_cactus;
  // The origin moves 4 px to the right of the sprite's own, so at the same position the picture is
  // drawn 4 px further left.
  const hoja_accion hoja{&hoja_cactus.frente, {int(hoja_cactus.ancho_cuadro), int(hoja_cactus.alto_cuadro)},
                         s.getOrigin() + sf::Vector2f(4.f, 0.f)};
  // Declared before fin, as is entero: fin is destroyed first, while the sparkle it takes out of
  // the scene and the flag its exit step reads still exist.
  destello chispa;
  bool entero = false;
  pasos::fin_secuencia fin;
  // Last of all, once the sprite is back: the step away from the thorns.
  fin.al_salir([&] { s.setPosition(tras_el_cactus(inicio, entero)); });
  fin.inserta(chispa, CAPA_DESTELLO);
  mensajes::elimino_mensaje_flotante();
  pon_hoja(fin, s, hoja);
  pasos::pasada p;
  p.espera_ms = ESPERA_CACTUS_MS;
  // Stays false unless all the rows were played, and that decides whether the character ends up
  // stepped back.
  entero = pasos::recorre_poses_en_linea(
      TABLA_CACTUS,
      [&](std::size_t, const pose& f) {
        const paso_cactus c = cactus(f, inicio);
        s.setTextureRect(hoja.cuadro(c.frame));
        s.setPosition(c.posicion);
        // Set on each row, so the sparkle goes out as soon as a row with another frame arrives.
        chispa.visible = c.destello;
        if (c.suena) audio::reproduzco_efecto(audio::sound_muere);
      },
      p);
}

void abro_jaula(jugador& j) {
  golpe_que_abre(j, HOJA_JAULA, 0, TABLA_JAULA, FILA_ABRE_JAULA, id_articulo::jaula_mando, audio::sound_abrir_bote);
}

void rompo_espejo(jugador& j) {
  golpe_que_abre(j, HOJA_ESPEJO, fila_espejo(j.id), TABLA_ESPEJO, FILA_ROMPE_ESPEJO, id_articulo::espejo_lavabo,
                 audio::sound_romper_espejo);
}

void muevo_piedra(jugador& j, articulo& piedra) {
  if (j.sprite == nullptr || piedra.sprite == nullptr) return;
  sf::Sprite& s = j.sprite->sprite;
  pasos::fin_secuencia fin;
  // The stone is captured by reference and hecho is read on the way out, so its last frame matches
  // its state then, whether or not the gesture got as far as opening it.
  fin.al_salir([&piedra] { piedra.sprite->set_frame_inicial(unsigned(cuadro_final_piedra(piedra.hecho))); });
  // Anyone else, or einstein in disguise, keeps his own picture while the stone goes through the
  // same table.
  const bool empuja = empuja_la_piedra(j.id, j.disfrazado);
  if (empuja) pon_hoja(fin, s, HOJA_PIEDRA);
  mensajes::elimino_mensaje_flotante();
  pasos::recorre_poses(TABLA_PIEDRA, [&](std::size_t, const pose_piedra& f) {
    if (empuja) s.setTextureRect(HOJA_PIEDRA.cuadro(f.frame));
    piedra.sprite->set_frame_inicial(unsigned(f.frame_piedra));
    if (abre_la_piedra(f)) abro_con_sonido(id_articulo::piedra, audio::sound_logro);
  });
}

bool cambio_disfraz(jugador& einstein, sprite_plus& traje) {
  if (einstein.sprite == nullptr) return pasos::sigue();
  sf::Sprite& s = einstein.sprite->sprite;
  // Both values are read before the rows run: the rows change the suit's visibility, and the exit
  // step needs the original one. The disguise flag itself is not changed here.
  const bool se_veia = traje.visible;
  const bool quita = einstein.disfrazado;
  pasos::fin_secuencia fin;
  fin.al_salir([&traje, se_veia] { traje.visible = se_veia; });
  pon_hoja(fin, s, HOJA_DISFRAZ);
  mensajes::elimino_mensaje_flotante();
  return pasos::recorre_poses(tabla_disfraz(quita), [&](std::size_t i, const pose& f) {
    s.setTextureRect(HOJA_DISFRAZ.cuadro(f.frame));
    traje.visible = traje_a_la_vista(f.frame, se_veia);
    if (i == PASO_SUENA_DISFRAZ) audio::reproduzco_cambio_disfraz(quita);
  });
}

bool tirador_escaleras(jugador& j, const sprite_plus& tirador) {
  if (j.sprite == nullptr) return pasos::sigue();
  sprite_plus& figura = *j.sprite;
  // The turn to the handle stays after the gesture.
  const bool derecha = tirador_a_la_derecha(figura.get_x(), tirador.sprite.getGlobalBounds().left);
  if (derecha)
    figura.set_vista_derecha();
  else
    figura.set_vista_izquierda();
  // Done before the sheet is put on, so the sprite given back at the end is already standing and
  // turned to the handle.
  figura.actualizo_a_parado();

  sf::Sprite& s = figura.sprite;
  pasos::fin_secuencia fin;
  pon_hoja(fin, s, HOJA_TIRADOR);
  mira_a_la_derecha(s, derecha);
  const int fila = fila_tirador(j.disfrazado);
  return pasos::recorre_poses(TABLA_TIRADOR,
                              [&](std::size_t, const pose& f) { s.setTextureRect(HOJA_TIRADOR.cuadro(f.frame, fila)); });
}

// Crouch, pull, stand up. True also when there is no gesture to play, as for einstein or a missing
// sprite, so false is left for a sequence cut short.
bool saco_cordon(jugador& j, const articulo& zapatilla) {
  if (!saca_cordon_con_gesto(j.id) || j.sprite == nullptr || zapatilla.sprite == nullptr) return true;
  const plan_cordon p = planifica_cordon(j.id, j.sprite->get_posicion(), zapatilla.sprite->get_posicion());
  const bool espejo = p.lado > 0.f;  // the crouch is drawn facing left
  sf::Sprite& s = j.sprite->sprite;
  linea_cordon linea;
  pasos::fin_secuencia fin;
  // One layer above the higher of the two, so the lace is drawn over both: layers 700 and 695 give
  // 701.
  fin.inserta(linea, std::max(j.capa, zapatilla.capa) + 1);
  mensajes::elimino_mensaje_flotante();
  if (!flexion(j, s, true, espejo, nullptr, std::nullopt)) return false;
  pon_hoja(fin, s, HOJA_CORDONES);
  const bool tirado = pasos::recorre_poses(TABLA_CORDON, [&](std::size_t i, const pose& f) {
    s.setTextureRect(HOJA_CORDONES.cuadro(f.frame, p.fila));
    // The row's index, not its frame, picks the shape of the lace, so adding or moving rows in
    // TABLA_CORDON means revising the cases of cordon.
    linea.vuelve_a(cordon(p, i));
  });
  // Taken out before the character stands up; otherwise the last shape would stay in the air
  // during that movement.
  ESCENA.elimina(&linea);
  return tirado && flexion(j, s, false, espejo, nullptr, std::nullopt);
}

}  // namespace animacion
