// The furniture sequences: a door swinging open or shut over what stands inside, einstein
// putting an item on a cupboard shelf, the lid flying off the birthday jar, and a prisoner
// setting the open sardine can down for the cat.
#include "secuencias/muebles.hpp"

#include <SFML/Graphics/Sprite.hpp>
#include <algorithm>
#include <cmath>
#include <vector>

#include "interfaz/mensajes.hpp"
#include "motor/audio.hpp"
#include "motor/escena.hpp"
#include "motor/espera.hpp"
#include "motor/sprite.hpp"
#include "motor/texturas.hpp"
#include "motor/video.hpp"
#include "mundo/articulos.hpp"
#include "mundo/jugadores.hpp"
#include "secuencias/animacion.hpp"
#include "secuencias/entregas.hpp"
#include "secuencias/recogida.hpp"

namespace animacion {

namespace muebles {

namespace {

// The swing has one step for each entry of MS_ANGULO. tabla_giro returns exactly four poses and
// giro_puerta_mueble takes four openings, so the three sizes must change together.
constexpr std::size_t ANGULOS = MS_ANGULO.size();

// The hand of the reach frames 0 to 3: x for every shelf, y per shelf.
constexpr float MANO_X[] = {-12.f, -18.f, -23.f, -27.f};
// Rows are shelves, columns are reach frames. Column 0 is -26 for every shelf and matches
// MANO_AL_ANDAR, so the item does not jump when the walk gives way to the reach.
constexpr float MANO_Y[][4] = {{-26.f, -41.f, -54.f, -65.f},
                               {-26.f, -35.f, -43.f, -50.f},
                               {-26.f, -31.f, -34.f, -37.f},
                               {-26.f, -26.f, -25.f, -25.f}};
constexpr int ULTIMO_ALCANCE = 3;

// Keeps the frame inside the columns of MANO_X and MANO_Y: -1 becomes 0 and 7 becomes 3.
int alcance_valido(int frame) { return std::clamp(frame, 0, ULTIMO_ALCANCE); }
int estante_valido(int e) { return std::clamp(e, 0, ULTIMO_ESTANTE); }

}  // namespace

// Opening counts 0, 1, 2, 3 and closing 3, 2, 1, 0. A step past the end holds the last angle of
// its direction.
int angulo(std::size_t paso, bool abre) {
  const int i = int(std::min(paso, ANGULOS - 1));
  return abre ? i : int(ANGULOS) - 1 - i;
}

// The time belongs to the angle, not to the step: closing gives frames 5, 4, 3, 2 lasting 90, 85,
// 75 and 70 ms.
std::array<pose, 4> tabla_giro(bool abre) {
  std::array<pose, 4> t{};
  for (std::size_t i = 0; i < ANGULOS; ++i) {
    const int n = angulo(i, abre);
    t[i] = {n + PRIMER_CUADRO_GIRO, MS_ANGULO[std::size_t(n)]};
  }
  return t;
}

// Undoes the offset added by tabla_giro, so frame 4 is angle 2. The resting frames 0 and 1 both
// fall to angle 0, which keeps the result a valid index.
int angulo_de_cuadro(int cuadro) { return std::clamp(cuadro - PRIMER_CUADRO_GIRO, 0, int(ANGULOS) - 1); }

unsigned cuadro_de_reposo(bool abre) { return abre ? CUADRO_CERRADO : CUADRO_ABIERTO; }

bool se_ve_al_girar(bool abre, bool visible_al_empezar) { return abre || visible_al_empezar; }

// Rounds inwards, so a column only partly inside the band is left out. With borde 100, k 2, ancho
// 40 and the band 110 to 125, the left edge gives 5 and the right 12.5, cut to 12: columns 5 to 11
// show.
std::optional<columnas> recorte(float borde, float k, int ancho, float izquierda, float derecha) {
  // A picture squashed to nothing or mirrored has no columns to cut (and would divide badly).
  if (!std::isfinite(k) || k <= 0.f || ancho <= 0) return std::nullopt;
  // Clamping while still in float keeps a band far beyond the picture, or an infinite one, within
  // 0 to ancho before the conversion to int.
  const auto columna = [&](float x) { return std::clamp(x, 0.f, float(ancho)); };
  const float a = columna(std::ceil((izquierda - borde) / k));
  const float b = columna(std::floor((derecha - borde) / k));
  // NaN band edges fall through the comparison as "nothing shows".
  if (!(a < b)) return std::nullopt;
  return columnas{int(a), int(b)};
}

int estante(unsigned long n) { return int(std::min<unsigned long>(n, ULTIMO_ESTANTE)); }

// The standing picture is shared by all shelves in column 0; shelf 0 then takes columns 1 to 3 and
// shelf 3 takes 10 to 12. Shelf 2 at frame 1 is 3 * 2 + 1 = 7.
int columna_estante(int e, int frame) {
  const int f = alcance_valido(frame);
  return f == 0 ? 0 : 3 * estante_valido(e) + f;
}

int fila_estante(bool disfrazado) { return disfrazado ? 0 : 1; }

sf::IntRect cuadro_estante(int fila, int e, int frame) {
  return {ANCHO_GUARDA * columna_estante(e, frame), ALTO_GUARDA * fila, ANCHO_GUARDA, ALTO_GUARDA};
}

sf::Vector2f mano_estante(int e, int frame) {
  const int f = alcance_valido(frame);
  return {MANO_X[f], MANO_Y[estante_valido(e)][f]};
}

// The inverse of mano_estante at the deepest reach: for an item centred at (200, 100) on shelf 0
// the hand is at (-27, -65), so the feet go to (227, 165).
sf::Vector2f punto_ante_estante(sf::Vector2f c, int e) { return c - mano_estante(e, ULTIMO_ALCANCE); }

// Each quarter of the step swaps the picture: 0, 1, 0, 1. At the very end 4 % 2 gives 0, so the
// step finishes on frame 0.
int cuadro_andando(float progreso) { return int(4.f * unidad(progreso)) % 2; }

bool monedas_a_la_vista(float borde_izquierdo_tapa, float x_bote) {
  return borde_izquierdo_tapa >= x_bote + TAPA_FUERA;
}

sf::Vector2f posicion_lata(const bajada_lata& fila, sf::Vector2f pie, sf::Vector2f sitio) {
  return fila.en_su_sitio ? sitio : pie + sf::Vector2f(float(fila.dx), float(fila.dy));
}

namespace {

// The copy of s that shows only its columns inside the band, standing where s stands.
std::optional<sf::Sprite> recortada(const sf::Sprite& s, float izquierda, float derecha) {
  const sf::IntRect r = s.getTextureRect();
  const auto c = recorte(s.getGlobalBounds().left, s.getScale().x, r.width, izquierda, derecha);
  if (!c) return std::nullopt;
  sf::Sprite v = s;
  v.setTextureRect({r.left + c->desde, r.top, c->hasta - c->desde, r.height});
  // The cut picture starts desde columns later, so the origin moves back by as much to hold it in
  // place. With origin 20 and 5 columns cut, the origin becomes 15 and the first column left is
  // still drawn 15 columns left of the position.
  v.setOrigin(s.getOrigin() - sf::Vector2f(float(c->desde), 0.f));
  return v;
}

}  // namespace

// Later copies cover earlier ones. The band starts as 0 to 0, which holds no column, so nothing
// shows until the first pose sets it.
void estantes::dibuja() {
  for (const sf::Sprite& c : copias)
    if (const auto v = recortada(c, izquierda, derecha)) WINDOW.draw(*v);
}

void gesto_armario::dibuja() {
  WINDOW.draw(figura);
  WINDOW.draw(objeto);
}

void tapa_bote::dibuja() {
  if (con_monedas)
    for (const sf::Sprite& m : monedas) WINDOW.draw(m);
  WINDOW.draw(tapa);
}

void lata_visible::dibuja() { WINDOW.draw(lata); }

}  // namespace muebles

namespace {

using namespace muebles;

// An exit already pending: nothing is shown or heard, and the main loop's clock starts afresh.
bool salida_pendiente() {
  if (sigue_abierta()) return false;
  const pasos::fin_secuencia fin;
  return true;
}

sf::Vector2f redondea(sf::Vector2f v) { return {std::round(v.x), std::round(v.y)}; }

// The centre in the sprite's own coordinates, before origin, scale and position apply, so it can
// serve directly as an origin.
sf::Vector2f centro_local(const sf::Sprite& s) {
  const sf::FloatRect l = s.getLocalBounds();
  return {l.left + l.width / 2.f, l.top + l.height / 2.f};
}

// One shelf put: einstein's figure steps up, reaches the shelf and steps back.
class guardado_en_estante {
 public:
  guardado_en_estante(jugador& j, const sf::Sprite& objeto, int e, int capa_armario)
      : j(j), e(e), fila(fila_estante(j.disfrazado)), pie(j.sprite->get_posicion()) {
    // Its origin at its centre, placed so that it does not move on screen.
    sf::Sprite o = objeto;
    // The centre on screen has to be taken before the origin changes, because the transform
    // depends on the origin.
    centro = o.getTransform().transformPoint(centro_local(o));
    o.setOrigin(centro_local(o));
    o.setPosition(centro);
    destino = punto_ante_estante(centro, e);
    gesto.figura = j.sprite->sprite;
    gesto.objeto = o;
    // The gesture stands in for the player's sprite, above both the player's layer and the one
    // just over the cupboard, where a swinging door shows its contents. With the player at 5 and
    // the cupboard at 10 it goes to 12.
    fin.sustituye(*j.sprite, gesto, std::max(j.capa, capa_armario + 1) + 1);
    mensajes::elimino_mensaje_flotante();
  }

  // A cut in one part skips the rest and gives false.
  bool juega() { return anda(pie, destino, true) && alcanza() && anda(destino, pie, false); }

 private:
  // A straight step of the figure, walking away from the viewer to the cupboard, towards him back.
  bool anda(sf::Vector2f desde, sf::Vector2f hasta, bool ida) {
    const sprite_plus& personaje = *j.sprite;
    const sf::Texture& hoja = ida ? personaje.texturas_actuales->arriba : personaje.texturas_actuales->abajo;
    const int ancho = int(personaje.ancho_cuadro), alto = int(personaje.alto_cuadro);
    return pasos::progreso(MS_PASO_ARMARIO, [&](float t) {
      // Copying the player's sprite afresh on each pass also undoes the sheet and origin that
      // alcanza leaves on the figure, which the walk back relies on.
      gesto.figura = personaje.sprite;
      gesto.figura.setTexture(hoja);
      gesto.figura.setTextureRect({cuadro_andando(t) * ancho, 0, ancho, alto});
      gesto.figura.setPosition(redondea(desde + (hasta - desde) * t));
      // On the way there the item follows the hand; on the way back it stays on the shelf.
      gesto.objeto.setPosition(ida ? gesto.figura.getPosition() + MANO_AL_ANDAR : centro);
    });
  }

  bool alcanza() {
    gesto.figura.setTexture(texturas::einstein_guarda_armario);
    gesto.figura.setOrigin(PIE_GUARDA);
    gesto.figura.setPosition(destino);
    for (const alcance& f : TABLA_ESTANTE) {
      gesto.figura.setTextureRect(cuadro_estante(fila, e, f.frame));
      // At frame 3 the hand is exactly at centro, because destino was worked out from that reach,
      // so the item passes from hand to shelf without a jump.
      gesto.objeto.setPosition(f.en_estante ? centro : destino + mano_estante(e, f.frame));
      if (!pasos::progreso(f.ms, [](float) {})) return false;
    }
    return true;
  }

  jugador& j;
  const int e;
  const int fila;
  const sf::Vector2f pie;
  sf::Vector2f centro, destino;
  gesto_armario gesto;
  pasos::fin_secuencia fin;  // last, so it restores while the drawable still exists
};

}  // namespace

bool giro_puerta_mueble(sprite_plus& puerta, int capa, std::span<sprite_plus* const> contenido,
                        const std::array<sf::Vector2<int>, 4>& aperturas, bool abre) {
  if (salida_pendiente()) return false;
  estantes hueco;
  // Declared after hueco so that it is destroyed first, while the drawable it inserted still
  // exists.
  pasos::fin_secuencia fin;
  fin.al_salir([&puerta, abre] { puerta.set_frame_inicial(cuadro_de_reposo(abre)); });
  for (sprite_plus* s : contenido) {
    if (s == nullptr) continue;
    // The copy is taken before the original is hidden. Hiding the original keeps it from being
    // drawn whole behind its cut copy.
    if (se_ve_al_girar(abre, s->visible)) hueco.copias.push_back(s->sprite);
    if (s->visible) fin.oculta(*s);
  }
  fin.inserta(hueco, capa + 1);
  mensajes::elimino_mensaje_flotante();
  audio::reproduzco_puerta(abre);
  const float x = puerta.get_x();
  return pasos::recorre_poses(tabla_giro(abre), [&](std::size_t, const pose& f) {
    puerta.set_frame_inicial(unsigned(f.frame));
    // An opening holds the left and right edges as offsets from the door's x: with the door at
    // 200, {10, 30} shows 210 to 230.
    const sf::Vector2<int> a = aperturas[std::size_t(angulo_de_cuadro(f.frame))];
    hueco.izquierda = x + float(a.x);
    hueco.derecha = x + float(a.y);
  });
}

bool guardo_en_armario(jugador& j, sf::Sprite articulo, unsigned long estante, int capa) {
  if (j.sprite == nullptr) return true;
  if (salida_pendiente()) return false;
  // The parameter estante hides the function of the same name, hence the qualified call.
  return guardado_en_estante(j, articulo, muebles::estante(estante), capa).juega();
}

bool quito_tapa_bote(articulo& bote) {
  if (bote.sprite == nullptr) return true;
  if (salida_pendiente()) return false;
  sf::Sprite& jarra = bote.sprite->sprite;
  const sf::Vector2f p = jarra.getPosition();
  const sf::IntRect r = jarra.getTextureRect();
  tapa_bote vuelo;
  vuelo.tapa = jarra;
  vuelo.tapa.setTextureRect({r.left + TAPA_EN_CUADRO.left, r.top + TAPA_EN_CUADRO.top, TAPA_EN_CUADRO.width,
                             TAPA_EN_CUADRO.height});
  vuelo.tapa.setOrigin(CENTRO_TAPA);
  for (const id_articulo id : {id_articulo::moneda_1, id_articulo::moneda_2})
    if (const articulo* m = articulos::busca(id); m != nullptr && m->sprite != nullptr)
      vuelo.monedas.push_back(m->sprite->sprite);

  pasos::fin_secuencia fin;
  // Saved before the picture changes to the open jar, which lies just right of the shut one in the
  // sheet.
  fin.guarda(jarra);
  // The open jar, its lid gone.
  jarra.setTextureRect({r.left + r.width, r.top, ANCHO_BOTE_ABIERTO, r.height});
  fin.inserta(vuelo, bote.capa + 1);
  mensajes::elimino_mensaje_flotante();
  audio::reproduzco_efecto(audio::sound_abrir_bote);
  return pasos::recorre_poses(TABLA_TAPA, [&](std::size_t, const vuelo_tapa& f) {
    vuelo.tapa.setPosition(p + sf::Vector2f(float(f.dx), float(f.dy)));
    vuelo.tapa.setScale(f.escala_x, 1.f);
    vuelo.tapa.setRotation(f.grados);
    // Tested after position, scale and turn, since all three move the lid's edge. It lies about
    // 4.5, 13 and 23 right of the jar in the first three poses, so the coins appear at the third
    // and then stay.
    if (monedas_a_la_vista(vuelo.tapa.getGlobalBounds().left, p.x)) vuelo.con_monedas = true;
  });
}

bool dejo_sardinas(jugador& j, const sf::Sprite& lata) {
  if (j.sprite == nullptr) return true;
  if (salida_pendiente()) return false;
  const int fila = recogida::fila_personaje(j.id, j.disfrazado);
  sf::Sprite& figura = j.sprite->sprite;
  // Both points are read before anything moves: the can's offsets count from these feet.
  const sf::Vector2f pie = figura.getPosition(), sitio = lata.getPosition();
  lata_visible copia;
  copia.lata = lata;

  pasos::fin_secuencia fin;
  fin.guarda(figura);
  fin.inserta(copia, j.capa + 1);
  figura.setTexture(texturas::personajes_dejan_sardinas);
  figura.setOrigin(PIE_AGACHADO);
  mensajes::elimino_mensaje_flotante();

  // Bends down with the can in hand; a cut here ends the sequence before the table of poses.
  if (!flexion(j, figura, true, false, &copia.lata, std::nullopt)) return false;
  pasos::pasada cada_fila;
  cada_fila.dibuja_cada_pose = true;
  const bool bajada = pasos::recorre_poses(
      TABLA_LATA,
      [&](std::size_t, const bajada_lata& f) {
        figura.setTextureRect(cuadro_sardinas(fila, f.frame));
        copia.lata.setPosition(posicion_lata(f, pie, sitio));
      },
      cada_fila);
  // Straightens up only if the can was set down, and passes no can because it now stays in its
  // place.
  return bajada && flexion(j, figura, false, false, nullptr, std::nullopt);
}

}  // namespace animacion
