// The pipe repair up the ladder of the room of the pipes, and the digging of the tunnel's earth
// heap with the shovel.
#include "secuencias/reparacion_excavacion.hpp"

#include <SFML/Graphics/Sprite.hpp>
#include <SFML/System/Clock.hpp>
#include <algorithm>
#include <cmath>
#include <optional>
#include <stdexcept>
#include <utility>

#include "motor/audio.hpp"
#include "motor/globales.hpp"
#include "motor/sprite.hpp"
#include "motor/texturas.hpp"
#include "motor/video.hpp"
#include "mundo/articulos.hpp"
#include "mundo/gotas.hpp"
#include "secuencias/acciones.hpp"

namespace animacion {

// --- The repair, worked out ----------------------------------------------------------------------

namespace reparacion {

// The same point serves twice: reparo_tuberia sends einstein here to take the ladder, and devuelve
// sends him back here at the end, worked out from the ladder's first position.
sf::Vector2f punto_recogida(sf::Vector2f escalera) { return {escalera.x - 12.f, escalera.y}; }
sf::Vector2f punto_montaje(float x) { return {x, Y_SUELO}; }
sf::Vector2f posicion_llevada(sf::Vector2f pie) { return {std::min(pie.x, 916.f), pie.y - 25.f}; }

float cima(sf::Vector2f centro_tubo) { return centro_tubo.y + 44.f; }
// With the pipe's centre at y 900 the climb ends at 944, so the height is 1140 - 944 = 196 px.
float altura_subida(sf::Vector2f centro_tubo) { return Y_SUELO - cima(centro_tubo); }

// The order is part of the contract: sube reads index 0 and baja index 2. A height of 196 px gives
// 2513 ms up and 1960 ms down, so a higher pipe takes longer at the same speed.
std::array<fase_escalera, 3> fases(sf::Vector2f centro_tubo) {
  const float h = altura_subida(centro_tubo);
  return {{{fase::subida, int(std::lround(1000.f * h / VELOCIDAD_SUBIDA))},
           {fase::arreglo, MS_ARREGLO},
           {fase::bajada, int(std::lround(1000.f * h / VELOCIDAD_BAJADA))}}};
}

// d is the height above the floor line. On the way down it shrinks from the full height, so the
// climbing columns run backwards without a table of their own. At height 196 with unidad(p) at
// 0.5, d is 98: the feet stand at y 1042 and the column is 14 modulo the sheet's columns. A count
// of 0 is taken as 1, because a modulo by zero is undefined.
en_escalera trepa(float x, float altura, float p, bool bajando, int columnas) {
  const float d = altura * (bajando ? 1.f - unidad(p) : unidad(p));
  return {{x, std::round(Y_SUELO - d)}, int(d / PX_POR_CUADRO) % std::max(columnas, 1)};
}

// The section starts 8 px left of and 10 px below the pipe's centre and closes in as a grows; at a
// = 0.5 it is 4 px left and 5 px below. Einstein's second column shows from 0.29 to 0.56, about
// 218 to 420 ms of the 750. The section vanishes at the very p where the pipe turns repaired, so
// the two are never seen together.
arreglo arreglando(sf::Vector2f c, float p) {
  const float a = suave(p / P_ENCAJADO);
  return {p >= 0.29f && p < P_ENCAJADO ? 1 : 0, p < P_ENCAJADO,
          {c.x - std::round(8.f * (1.f - a)), c.y + std::round(10.f * (1.f - a))}, p >= P_ENCAJADO};
}

}  // namespace reparacion

// --- The digging, worked out ----------------------------------------------------------------------

namespace excavacion {

// The row also picks the strip of the sheet in figura_excavando, so cavo_tierra must turn a
// negative one away before building the figure.
int fila_excavador(id_jugador quien) {
  switch (quien) {
    case id_jugador::melonia: return 0;
    case id_jugador::pistacho: return 1;
    default: return -1;
  }
}

// A phase of 0.42 gives 24 * 0.42 = 10.08, column 10. The clamp matters at phase 1, where the
// product is 24, one past the last column.
int columna(float f) { return std::clamp(int(float(COLUMNAS) * f), 0, COLUMNAS - 1); }

// lado is +1 when the digger stands left of the heap, which puts the origin 39 px to the right of
// the feet; -1 mirrors it.
sf::Vector2f origen_restos(sf::Vector2f pie, float lado) { return pie + sf::Vector2f(39.f * lado, -4.f); }

// Everything follows from t alone, so a slow pass skips pictures but never stretches the dig. At t
// = 1 s, 1.47 cycles have run: g is 1, f 0.47, two strokes have fallen, the clods are at 1.10 and
// the wear at 1.16.
momento en(float t) {
  const float ciclos = t / CICLO;
  if (ciclos >= float(GOLPES)) return {true, 1.f, COLUMNAS - 1, GOLPES, float(GOLPES), float(GOLPES), false};
  const int g = int(ciclos);
  const float f = ciclos - float(g);
  // Before the stroke the difference is negative and the clamp holds h at 0. The flight ends 0.64
  // s into the 0.68 s cycle, so h has reached 1 when the next cycle starts and neither progress
  // value jumps.
  const float h = std::clamp((f - FASE_GOLPE) * CICLO / VUELO, 0.f, 1.f);
  // The earth goes 1.6 times as fast as the clods fly, so a stage is finished after 0.22 s of
  // flight. In the third stroke that hides the heap at about 1.86 s, before the dig ends at 2.04
  // s.
  const float r = float(g) + std::min(1.6f * h, 1.f);
  return {false, f, columna(f), g + (f >= FASE_GOLPE ? 1 : 0), float(g) + h, r, r < float(GOLPES)};
}

namespace {

const sf::Color BORDE(170, 0, 0, 255);  // the heap's dark-red rim on its left

// Where the heap's rim leaves off in row y: the first column right of it, or -1.
int borde_izquierdo(const sf::Image& img, unsigned y) {
  // -1 puts no limit on the row, since column 0 already lies beyond it.
  if (y < 31 || y > 50) return -1;
  // Row 50 borrows the rim of row 49.
  const unsigned fila = std::min(y, 49u);
  // The search runs leftwards from column 25, so with several rim pixels in a row the rightmost
  // one counts.
  for (int x = std::min(25, int(img.getSize().x) - 1); x >= 0; --x)
    if (img.getPixel(unsigned(x), fila) == BORDE) return x + 1;
  return -1;
}

// The shovel's two rails at the heap's foot stay.
bool es_riel(int x, int y) {
  if (y < 51 || x > 25) return false;
  // The rails slant: the integer division moves them one column left every three rows. In row 51 g
  // is 9 and they cover columns 8 to 10 and 20 to 22; in row 57 g is 7 and they cover 6 to 8 and
  // 18 to 20.
  const int g = 9 - (y - 51) / 3;
  return std::abs(x - g) <= 1 || std::abs(x - g - 12) <= 1;
}

}  // namespace

std::vector<sf::Vector2u> erosionables(const sf::Image& img) {
  std::vector<sf::Vector2u> v;
  const sf::Vector2u tam = img.getSize();
  for (unsigned y = 0; y < tam.y; ++y) {
    const int b = borde_izquierdo(img, y);
    for (unsigned x = 0; x < tam.x; ++x)
      if (img.getPixel(x, y).a > 0 && int(x) > b && !es_riel(int(x), int(y))) v.push_back({x, y});
  }
  return v;
}

// Sorts the erodible pixels in three passes, each fixing one more third of the list. The list is
// only an order; desgaste_del_monton clears it from the front as the strokes fall.
std::vector<sf::Vector2u> orden_desgaste(const sf::Image& img, bool desde_la_izquierda, std::mt19937& azar) {
  const unsigned ancho = img.getSize().x;
  std::uniform_real_distribution<float> reparto(-RUIDO_MAX, RUIDO_MAX);
  // One noise value per 7 columns. The two extra entries keep the index p.x / 7 + 1 valid at the
  // right edge: a width of 100 gives 16 entries, and column 99 reads 14 and 15.
  std::vector<float> ruido(ancho / 7 + 2);
  for (float& r : ruido) r = reparto(azar);
  std::vector<sf::Vector2u> v = erosionables(img);
  const std::size_t n = v.size();
  for (std::size_t k = 0; k < std::size_t(GOLPES); ++k) {
    // For a width of 100 the focus lies near 18, 48 and 78, or 82, 52 and 22 for a digger on the
    // right, each shifted by up to 5 px.
    float c = (0.18f + 0.3f * float(k)) * float(ancho) + reparto(azar);
    if (!desde_la_izquierda) c = float(ancho) - c;
    // The key is a squared distance to the focus at the top of the picture. Horizontal distance
    // counts only three quarters, so each bite is wider than deep. The noise is blended between
    // neighbouring knots, which makes the edge wavy instead of stepped.
    const auto clave = [&](sf::Vector2u p) {
      const float fr = float(p.x % 7) / 7.f;
      const float e = std::lerp(ruido[p.x / 7], ruido[p.x / 7 + 1], fr);
      const float dx = (float(p.x) - c) * 0.75f, dy = float(p.y) + e;
      return dx * dx + dy * dy;
    };
    std::vector<std::pair<float, sf::Vector2u>> resto;
    // Only what earlier stages left is sorted again; with 100 pixels the passes start at 0, 33 and
    // 66. The divisor has to agree with GOLPES, or the stages would no longer match the strokes.
    for (std::size_t i = n * k / 3; i < n; ++i) resto.emplace_back(clave(v[i]), v[i]);
    std::stable_sort(resto.begin(), resto.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (std::size_t i = 0; i < resto.size(); ++i) v[n * k / 3 + i] = resto[i].second;
  }
  return v;
}

// Of 1000 pixels, r = 1.157 takes 385. The clamp keeps the result between 0 and n, and retiro
// relies on that when it indexes the list.
std::size_t retirados(std::size_t n, float r) {
  return std::size_t(double(n) * (double(std::clamp(r, 0.f, float(GOLPES))) / double(GOLPES)));
}

}  // namespace excavacion

// Works on a copy of the heap's picture, so the shared texture is never altered. A failed upload
// throws; in excavacion_en_marcha that happens before the heap or the player has been touched.
desgaste_del_monton::desgaste_del_monton(const sf::Texture& monton, bool desde_la_izquierda)
    : imagen(monton.copyToImage()) {
  std::mt19937 azar(std::random_device{}());
  pixeles = excavacion::orden_desgaste(imagen, desde_la_izquierda, azar);
  if (!textura.loadFromImage(imagen)) throw std::runtime_error("No se pudo preparar la tierra para la excavación");
}

// Wear only moves forward: quitados marks the end of the part already cleared, and an equal or
// smaller r returns early, which also saves uploading an unchanged texture.
void desgaste_del_monton::retiro(float r) {
  const std::size_t a = excavacion::retirados(pixeles.size(), r);
  if (a <= quitados) return;
  for (std::size_t i = quitados; i < a; ++i) imagen.setPixel(pixeles[i].x, pixeles[i].y, sf::Color::Transparent);
  quitados = a;
  textura.update(imagen);
}

// --- The sequences ------------------------------------------------------------------------------------

namespace {

constexpr int CAPA_EFECTOS = 9997;  // above the world, below the bars
constexpr int ESPERA_MS = 10;

pasos::pasada cada_10_ms() {
  pasos::pasada p;
  p.espera_ms = ESPERA_MS;
  return p;
}

// The carried ladder, then the spare section in einstein's hand.
class objeto_reparacion : public dibujable {
 public:
  void dibuja() override {
    // While someone is followed, the place is worked out again at each draw. With sigue_a null the
    // sprite stays where arregla puts it.
    if (sigue_a != nullptr) s.setPosition(reparacion::posicion_llevada(sigue_a->sprite->get_posicion()));
    WINDOW.draw(s);
  }
  void run() override {}

  sf::Sprite s;
  const jugador* sigue_a = nullptr;
};

// The constructor registers what must be undone and takes up the ladder, juega runs the steps, and
// destruction puts things back, whether the repair finished or was cut at any step.
class reparacion_en_marcha {
 public:
  reparacion_en_marcha(jugador& j, articulo& roto, const articulo& tubo, sprite_plus& escalera, float x)
      : j(j), roto(roto), tubo(tubo), escalera(escalera), montaje(reparacion::punto_montaje(x)),
        centro(centro_de(roto.sprite->sprite)) {
    // The ladder goes back where it stood, standing, at its layer; the pipe back to broken
    // unless the whole repair went through.
    fin.al_salir([&e = escalera, antes = escalera.sprite, capa = escalera.capa] {
      e.sprite = antes;
      if (!ESCENA.cambia_de_capa(&e, capa)) ESCENA.inserta(&e, capa);
    });
    // reparado alone is not enough to keep the new picture: a cut during the walk back with the
    // ladder also returns the pipe to broken.
    fin.al_salir([this] {
      if (reparado && !completa) this->roto.sprite->set_frame_inicial(0);
    });
    // Cut on the ladder: einstein stands again where he set it up, with his own picture.
    fin.al_salir([this] {
      if (en_el_suelo) this->j.sprite->sprite = *en_el_suelo;
    });
    fin.inserta(obra, CAPA_EFECTOS);
    lleva_escalera();
  }

  // The first step that returns false stops the chain. completa is written only after the last
  // one, so the restoring code sees false after any cut.
  bool juega() {
    completa = anda(montaje, vista_sprite::izquierda) && monta() && sube() && arregla() && baja() && devuelve();
    return completa;
  }

 private:
  static sf::Vector2f centro_de(const sf::Sprite& s) {
    const sf::FloatRect g = s.getGlobalBounds();
    return {g.left + g.width / 2.f, g.top + g.height / 2.f};
  }

  bool anda(sf::Vector2f p, vista_sprite lado) { return j.acerco_para_interactuar(id_vista::sala_tuberias, p, lado); }

  // Over the shoulder, tilted, following einstein; the ladder itself out of sight.
  void lleva_escalera() {
    escalera.set_frame_inicial(1);
    obra.s = escalera.sprite;
    const sf::IntRect r = obra.s.getTextureRect();
    // The origin in the middle makes the tilt turn about the ladder's centre, which is also the
    // point posicion_llevada places.
    obra.s.setOrigin(float(r.width) / 2.f, float(r.height) / 2.f);
    obra.s.setScale(1.f, 1.f);
    obra.s.setRotation(-58.f);
    obra.sigue_a = &j;
    obra.visible = true;
    escalera.visible = false;
  }

  bool monta() {
    obra.visible = false;
    obra.sigue_a = nullptr;
    escalera.set_posicion(montaje);
    ESCENA.cambia_de_capa(&escalera, j.capa - 1);
    if (!ESCENA.contiene(&escalera)) ESCENA.inserta(&escalera, j.capa - 1);
    // Has to be taken before pon_trepando overwrites the texture, the rectangle and the position.
    en_el_suelo = j.sprite->sprite;
    return true;
  }

  // Sheet width over frame width, so 640 px with frames of 80 give 8 columns. An unset width gives
  // 1 instead of dividing by zero.
  int columnas_trepar() const {
    const int ancho = int(j.sprite->ancho_cuadro);
    return ancho > 0 ? std::max(1, int(j.sprite->texturas_actuales->trepar.getSize().x) / ancho) : 1;
  }
  void pon_trepando(sf::Vector2f pie, int columna) {
    sf::Sprite& s = j.sprite->sprite;
    const int ancho = int(j.sprite->ancho_cuadro), alto = int(j.sprite->alto_cuadro);
    s.setTexture(j.sprite->texturas_actuales->trepar);
    s.setTextureRect({columna * ancho, 0, ancho, alto});
    s.setPosition(pie);
  }

  bool trepa(int ms, bool bajando) {
    const float h = reparacion::altura_subida(centro);
    const int columnas = columnas_trepar();
    return pasos::progreso(
        ms,
        [&](float p) {
          const reparacion::en_escalera e = reparacion::trepa(montaje.x, h, p, bajando, columnas);
          pon_trepando(e.pie, e.columna);
        },
        cada_10_ms());
  }
  bool sube() { return trepa(reparacion::fases(centro)[0].ms, false); }

  // Reuses obra for the section, which works because monta cleared sigue_a; otherwise each draw
  // would move it back to einstein's shoulder. The centred origin lets a.tubo be the section's
  // centre.
  bool arregla() {
    obra.s = tubo.sprite->sprite;
    const sf::FloatRect l = obra.s.getLocalBounds();
    obra.s.setOrigin(l.left + l.width / 2.f, l.top + l.height / 2.f);
    obra.s.setRotation(0.f);
    obra.s.setScale(0.6f, 0.6f);
    const sf::Vector2f arriba(montaje.x, reparacion::cima(centro));
    return pasos::progreso(
        reparacion::MS_ARREGLO,
        [&](float p) {
          const reparacion::arreglo a = reparacion::arreglando(centro, p);
          pon_trepando(arriba, a.columna);
          obra.s.setPosition(a.tubo);
          obra.visible = a.tubo_visible;
          // The flag makes the change of picture happen once, and tells the restoring code there
          // is something to undo.
          if (a.reparado && !reparado) {
            reparado = true;
            roto.sprite->set_frame_inicial(1);
          }
        },
        cada_10_ms());
  }

  // A cut leaves en_el_suelo filled, so the restoring code brings einstein down. After a full
  // descent it is emptied, or he would jump back to the ladder's foot after walking away.
  bool baja() {
    if (!trepa(reparacion::fases(centro)[2].ms, true)) return false;
    j.sprite->sprite = *en_el_suelo;
    en_el_suelo.reset();
    return true;
  }

  bool devuelve() {
    escalera.visible = false;
    lleva_escalera();
    RELOJ.restart();
    return anda(reparacion::punto_recogida(posicion_escalera), vista_sprite::derecha);
  }

  jugador& j;
  articulo& roto;
  const articulo& tubo;
  sprite_plus& escalera;
  // Read before the constructor's body runs and before monta moves the ladder, so devuelve still
  // knows where it belongs.
  const sf::Vector2f posicion_escalera = escalera.get_posicion();
  const sf::Vector2f montaje;
  const sf::Vector2f centro;
  bool reparado = false, completa = false;
  std::optional<sf::Sprite> en_el_suelo;  // einstein as he stood at the ladder's foot, while on it
  objeto_reparacion obra;
  pasos::fin_secuencia fin;  // last, so it restores while everything above still exists
};

// The digger with the shovel, in the character's place.
class figura_excavando : public dibujable {
 public:
  // A horizontal scale of -1 mirrors the figure about its origin, so the feet stay on the same
  // spot for either side.
  figura_excavando(int fila, sf::Vector2f pie, float escala_x) : fila(fila) {
    s.setTexture(texturas::personajes_excavan);
    s.setOrigin(excavacion::ORIGEN_FIGURA);
    s.setScale(escala_x, 1.f);
    s.setPosition(pie);
    actualiza(0.f);
  }
  void actualiza(float f) {
    using namespace excavacion;
    s.setTextureRect({ANCHO_FIGURA * columna(f), ALTO_FIGURA * fila, ANCHO_FIGURA, ALTO_FIGURA});
  }
  void dibuja() override { WINDOW.draw(s); }
  void run() override {}

 private:
  sf::Sprite s;
  int fila;
};

class excavacion_en_marcha {
 public:
  // The member order matters: figura needs lado, and desgaste must copy the heap's own texture
  // before the body swaps it for the wearing one.
  excavacion_en_marcha(jugador& j, articulo& tierra, bool desde_la_izquierda, int fila)
      : tierra(tierra), lado(desde_la_izquierda ? 1.f : -1.f), figura(fila, j.sprite->get_posicion(), lado),
        desgaste(*tierra.sprite->sprite.getTexture(), desde_la_izquierda) {
    fin.al_salir([this] { this->tierra.sprite->visible = !completa; });
    // Saved before the swap. A sprite only points to its texture, so the heap must get its old one
    // back before desgaste is destroyed.
    fin.guarda(tierra.sprite->sprite);
    tierra.sprite->sprite.setTexture(desgaste.superficie());
    if (articulos::restos_tierra != nullptr) {
      articulos::restos_tierra->origen = excavacion::origen_restos(j.sprite->get_posicion(), lado);
      fin.al_salir([] { articulos::restos_tierra->progreso = 0.f; });
    }
    fin.sustituye(*j.sprite, figura, CAPA_EFECTOS);
    DELTA_TIME = 0.f;
  }

  bool juega() {
    const sf::Clock reloj;
    excavacion::momento m{};
    int golpes = 0;
    // The first function works out m and the second shows it, so one reading of the clock governs
    // the figure, the clods, the wear and the sound.
    completa = pasos::hasta(
        [&] {
          m = excavacion::en(reloj.getElapsedTime().asSeconds());
          return m.completa;
        },
        [&] {
          figura.actualiza(m.fase);
          // A loop rather than a test, so a slow pass that spans two strokes still starts both
          // sounds.
          for (; golpes < m.golpes; ++golpes) audio::reproduzco_palada_tierra();
          if (articulos::restos_tierra != nullptr) articulos::restos_tierra->progreso = m.restos;
          desgaste.retiro(m.retiro);
          tierra.sprite->visible = m.monton_visible;
        },
        cada_10_ms());
    return completa;
  }

 private:
  articulo& tierra;
  const float lado;
  figura_excavando figura;
  desgaste_del_monton desgaste;
  bool completa = false;
  pasos::fin_secuencia fin;  // last, so it restores while the figure and the wear still exist
};

}  // namespace

// Returns false when a walk or a step is cut. With the ladder or a sprite missing it changes
// nothing in the scene and leaves the answer to pasos::sigue. The running repair is a temporary,
// so its restoring is over before this function's own fin ends.
bool reparo_tuberia(jugador& j, articulo& roto, const articulo& tubo, float x) {
  pasos::fin_secuencia fin;  // also when the walk to the ladder is cut short
  sprite_plus* escalera = gotas::escalera_reparacion;
  audio::reproduzco_efecto(audio::sound_silbido_reparacion);
  if (escalera == nullptr || j.sprite == nullptr || roto.sprite == nullptr || tubo.sprite == nullptr)
    return pasos::sigue();
  if (!j.acerco_para_interactuar(id_vista::sala_tuberias, reparacion::punto_recogida(escalera->get_posicion()),
                                 vista_sprite::derecha))
    return false;
  return reparacion_en_marcha(j, roto, tubo, *escalera, x).juega();
}

bool cavo_tierra(jugador& j, articulo& tierra, bool desde_la_izquierda) {
  const int fila = excavacion::fila_excavador(j.id);
  if (fila < 0) return false;
  // The texture is checked too because the constructor of excavacion_en_marcha dereferences it.
  if (j.sprite == nullptr || tierra.sprite == nullptr || tierra.sprite->sprite.getTexture() == nullptr)
    return pasos::sigue();
  return excavacion_en_marcha(j, tierra, desde_la_izquierda, fila).juega();
}

}  // namespace animacion
