// The gesture of taking an item from a room, and the crouch it shares with other sequences.
#include "secuencias/recogida.hpp"

#include <SFML/Graphics/Sprite.hpp>
#include <algorithm>
#include <cmath>

#include "interfaz/mensajes.hpp"
#include "motor/escena.hpp"
#include "motor/sprite.hpp"
#include "motor/texturas.hpp"
#include "mundo/armarios.hpp"
#include "secuencias/animacion.hpp"

namespace animacion {

namespace recogida {

namespace {

using mano_tabla = std::span<const sf::Vector2f>;

// Hand offsets per frame, facing left.
const sf::Vector2f MANO_SUELO[] = {{-10, -8}, {-11, -4}, {-17, 1}};
// The third entry is where the hand meets the item, for the floor, middle and high reaches; the
// cupboard reach meets it at the fourth.
const sf::Vector2f MANO_MEDIA[] = {{-12, -26}, {-18, -28}, {-24, -27}};
const sf::Vector2f MANO_ALTA[] = {{-12, -26}, {-19, -42}, {-25, -59}};
const sf::Vector2f MANO_ARMARIO[] = {{-12, -26}, {-18, -41}, {-23, -54}, {-27, -65}};
const sf::Vector2f MANO_LLAVE[] = {{3, -21}, {2, -21}, {0, -19}, {-3, -17}, {-7, -15}, {-11, -14}, {-15, -14}};

// The span points into the static arrays above, so it stays valid after the call.
mano_tabla manos(caso forma) {
  switch (forma) {
    case caso::suelo: return MANO_SUELO;
    case caso::media: return MANO_MEDIA;
    case caso::alta: return MANO_ALTA;
    case caso::armario: return MANO_ARMARIO;
    case caso::llave: return MANO_LLAVE;
  }
  return MANO_SUELO;
}

// Where melonia and pistacho take things without a gesture.
constexpr id_vista VISTAS_SIN_GESTO[] = {id_vista::cocina,   id_vista::trastero,      id_vista::sala_visitas,
                                        id_vista::comedor,  id_vista::sala_tv,       id_vista::despacho_jefe,
                                        id_vista::taquillas, id_vista::sala_tuberias};

// True means the item is taken with no animation. A hidden item leaves nothing to reach for,
// whoever takes it.
bool sin_gesto(const situacion& s) {
  if (!s.objeto_visible) return true;
  switch (s.quien) {
    case id_jugador::einstein:
      // Undisguised, einstein plays the gesture only in these two views; disguised, he plays it
      // anywhere, coins apart.
      return s.tag == tag_articulo::moneda ||
             (!s.disfrazado && s.vista != id_vista::sala_llave_agua && s.vista != id_vista::exterior);
    case id_jugador::melonia:
    case id_jugador::pistacho:
      return vistas::es_zona_oscura(s.vista) || std::ranges::count(VISTAS_SIN_GESTO, s.vista) > 0;
    default: return false;
  }
}

float distancia(sf::Vector2f a, sf::Vector2f b) { return std::hypot(b.x - a.x, b.y - a.y); }

}  // namespace

// Both limits belong to the lower band: 17 is still baja and 37 still media.
altura mide_altura(float sobre_el_pie) {
  if (sobre_el_pie <= 17.f) return altura::baja;
  return sobre_el_pie > 37.f ? altura::alta : altura::media;
}

// The row doubles as a test elsewhere: 0 is einstein undisguised, the one figure that flexion
// leaves standing.
int fila_personaje(id_jugador quien, bool disfrazado) {
  switch (quien) {
    case id_jugador::melonia: return 2;
    case id_jugador::pistacho: return 3;
    default: return disfrazado ? 1 : 0;
  }
}

// A frame outside the table is held at its nearest end, so a pose list may run past the hand
// offsets.
sf::Vector2f mano(caso forma, int frame) {
  const mano_tabla t = manos(forma);
  return t[std::size_t(std::clamp(frame, 0, int(t.size()) - 1))];
}

// The tables face left, so lado -1 mirrors x and leaves the height alone.
sf::Vector2f mano_con_lado(caso forma, int frame, float lado) {
  const sf::Vector2f m = mano(forma, frame);
  return {lado * m.x, m.y};
}

// Works backwards from the item: it picks the reach from the height, then finds where the feet
// must stand for the hand to land on it. A plan returned early keeps anima at its default, which
// recojo_objeto reads as no gesture.
plan planifica(const situacion& s) {
  plan p;
  p.fila = fila_personaje(s.quien, s.disfrazado);
  if (sin_gesto(s)) return p;
  const altura a = mide_altura(s.pie.y - s.centro.y);
  const bool es_einstein = s.quien == id_jugador::einstein;
  const bool llave = s.objeto == id_articulo::llave && a == altura::baja && s.vista == id_vista::exterior &&
                     !s.en_armario;
  // einstein does not stoop for things on the floor, the key at the exit apart.
  if (es_einstein && a == altura::baja && !llave) return p;

  p.anima = true;
  p.lado = s.centro.x <= s.pie.x ? 1.f : -1.f;
  // The key bend is drawn for undisguised einstein alone; the others take the key with the
  // ordinary floor reach.
  if (llave && p.fila == 0)
    p.forma = caso::llave;
  else
    p.forma = a == altura::baja ? caso::suelo : a == altura::media ? caso::media : caso::alta;
  // With the item at (100, 50) and the feet at (120, 80), the height is 30, a middle reach facing
  // left. The hand offset is (-24, -27), so the figure stands at (124, 77).
  p.destino = s.centro - mano_con_lado(p.forma, p.forma == caso::llave ? PASO_MAS_HONDO : 2, p.lado);

  // Reaching high into the cupboard: stand on its bottom edge rather than inside it.
  if (es_einstein && p.forma == caso::alta && s.borde_armario && p.destino.y < *s.borde_armario) {
    p.forma = caso::armario;
    // The x still lines the hand up with the item, so correccion ends up purely vertical. With the
    // item at y 10 and the edge at 80, the hand reaches 15 and correccion.y is -5.
    p.destino = {s.centro.x - p.lado * mano(caso::armario, 3).x, *s.borde_armario};
    p.correccion = s.centro - (p.destino + mano_con_lado(caso::armario, 3, p.lado));
  }
  return p;
}

// Gaps of 3 px or less are not walked: the figure is simply placed at the destination.
bool hay_paso(sf::Vector2f desde, sf::Vector2f hasta) { return distancia(desde, hasta) > 3.f; }

// 5 ms per pixel within limits: 40 px take 200 ms, 10 px are raised to 85 and 100 px are cut to
// 360.
int ms_paso(sf::Vector2f desde, sf::Vector2f hasta) {
  return std::clamp(int(5.f * distancia(desde, hasta)), 85, 360);
}

// The middle and high reaches share their timing; pon_fila tells their pictures apart.
std::span<const pose> tabla(caso forma) {
  switch (forma) {
    case caso::suelo: return TABLA_SUELO;
    case caso::media:
    case caso::alta: return TABLA_MEDIA_ALTA;
    case caso::armario: return TABLA_ARMARIO;
    case caso::llave: return TABLA_LLAVE;
  }
  return {};
}

}  // namespace recogida

namespace {

using namespace recogida;

// The crouch: four frames of 65 ms, the hand's height in the frame at each.
constexpr std::array<pose, 4> TABLA_FLEXION{{{0, 65}, {1, 65}, {2, 65}, {3, 65}}};
// Measured inside the frame from its top left corner, not from the feet as the MANO tables are.
// flexion passes it through the figure's transform.
constexpr float MANO_FLEXION_X = 25.f;
constexpr float MANO_FLEXION_Y[] = {40.f, 43.f, 47.f, 51.f};

constexpr int ANCHO_RECOGE = 53, ALTO_RECOGE = 74;
constexpr int ANCHO_LLAVE = 49, ALTO_LLAVE = 54;

// Going through the transform gives the true centre whatever the sprite's origin, scale or
// rotation.
sf::Vector2f centro_de(const sf::Sprite& s) {
  const sf::FloatRect l = s.getLocalBounds();
  return s.getTransform().transformPoint(l.left + l.width / 2.f, l.top + l.height / 2.f);
}

sf::Vector2f redondea(sf::Vector2f v) { return {std::round(v.x), std::round(v.y)}; }

// Dereferences both sprites, so the caller must have checked them for null.
situacion lee_situacion(const jugador& j, const articulo& a) {
  situacion s;
  s.quien = j.id;
  s.disfrazado = j.disfrazado;
  s.vista = j.vista;
  s.objeto = a.id;
  s.tag = a.tag;
  s.objeto_visible = a.sprite->visible;
  s.en_armario = a.esta_en_armario();
  s.pie = j.sprite->get_posicion();
  s.centro = centro_de(a.sprite->sprite);
  // Without a cupboard sprite the edge stays unset, and planifica then keeps the plain high reach.
  if (const armario* m = a.armario_origen(); m != nullptr && m->sprite != nullptr) {
    const sf::FloatRect b = m->sprite->sprite.getGlobalBounds();
    s.borde_armario = b.top + b.height;
  }
  return s;
}

// One pick-up: the figure that stands in for the character and the copy of the item that
// travels in its hand. Leaving, in any way, puts everything back.
class gesto_recogida {
 public:
  gesto_recogida(jugador& j, articulo& a, const situacion& s, const plan& p)
      : j(j), a(a), p(p), pie(s.pie), centro(s.centro), figura(*j.sprite->texturas_actuales),
        copia(*a.sprite->texturas_actuales) {
    // Copying the whole sprites keeps their position, scale and texture, so the swap does not
    // show.
    figura.sprite = j.sprite->sprite;
    copia.sprite = a.sprite->sprite;
    copia.set_origen_centro();
    copia.set_posicion(centro);

    fin.al_salir([&a] { a.set_es_visible(true); });
    // The figure goes above both the character and the item, and the copy one layer higher, in
    // front of the hand.
    const int capa = std::max(j.capa, a.capa) + 1;
    fin.sustituye(*j.sprite, figura, capa);
    fin.inserta(copia, capa + 1);
    copia.visible = false;
    mensajes::elimino_mensaje_flotante();
  }

  // Walks out, reaches and walks back to pie. A step that returns false ends the gesture there,
  // and the destructor of fin does the restoring.
  bool juega() {
    const bool paso = hay_paso(pie, p.destino);
    if (paso && !anda(pie, p.destino)) return false;
    if (!(p.forma == caso::llave ? agacha_por_la_llave() : alcanza())) return false;
    return !paso || anda(p.destino, pie);
  }

 private:
  // The light follows the item once it is in the hand.
  pasos::pasada con_luz() const {
    return pasos::pasada::con_luz([this] { return copia.visible ? copia.get_posicion() : centro; });
  }
  // The pictures face left, so only an item on the right needs mirroring.
  bool espejo() const { return p.lado < 0.f; }

  // The hand that holds the item while the figure steps: the key bend's first frame, else standing.
  sf::Vector2f mano_al_andar() const {
    const sf::Vector2f m = p.forma == caso::llave ? mano(caso::llave, 0) : MANO_DE_PIE;
    return {p.lado * m.x, m.y};
  }

  // A straight walk of the figure, on the character's walk towards the item.
  bool anda(sf::Vector2f desde, sf::Vector2f hasta) {
    // The sheet faces the item on both legs, so the figure returns stepping backwards.
    const sprite_plus& personaje = *j.sprite;
    const sf::Texture& hoja = p.lado > 0.f ? personaje.texturas_actuales->izda : personaje.texturas_actuales->dcha;
    const int ancho = int(personaje.ancho_cuadro);
    const int alto = int(personaje.alto_cuadro);
    // Guards the division against a zero width, and the modulo below against a sheet narrower than
    // one frame.
    const int cuadros = ancho > 0 ? std::max(1, int(hoja.getSize().x) / ancho) : 1;
    const sf::Vector2f en_mano = p.correccion + mano_al_andar();
    return pasos::progreso(
        ms_paso(desde, hasta),
        [&](float t) {
          // Starts again from the character's own sprite, because after the reach the figure still
          // has the gesture's origin and scale.
          figura.sprite = personaje.sprite;
          figura.sprite.setTexture(hoja);
          // t is progress, not seconds, so a walk goes through the same five steps however long it
          // lasts: t = .5 shows frame 2.
          figura.sprite.setTextureRect({int(5.f * t) % cuadros * ancho, 0, ancho, alto});
          figura.sprite.setPosition(redondea(desde + (hasta - desde) * t));
          if (copia.visible) copia.set_posicion(figura.get_posicion() + en_mano);
        },
        con_luz());
  }

  void encara() {
    const sf::Vector2f e = j.sprite->sprite.getScale();
    // The sign comes from lado alone; abs drops any mirroring the character already had.
    figura.sprite.setScale(p.lado * std::abs(e.x), e.y);
    figura.sprite.setPosition(p.destino);
  }

  // The hand has reached the item: it leaves its place and follows the hand.
  void toma(int frame) {
    // Item and copy swap in the same call, so they are never both shown. Later calls only move the
    // copy.
    if (!copia.visible) {
      a.set_es_visible(false);
      copia.visible = true;
    }
    // correccion closes the gap left when the figure stands on the cupboard's edge; without it the
    // item would jump at the moment of the grasp.
    copia.set_posicion(p.destino + p.correccion + mano_con_lado(p.forma, frame, p.lado));
  }

  bool agacha_por_la_llave() {
    figura.sprite.setTexture(texturas::einstein_mueve_piedra);
    figura.sprite.setOrigin(31.f, 54.f);
    encara();
    return pasos::recorre_poses(
        TABLA_LLAVE,
        [&](std::size_t i, const pose& f) {
          figura.sprite.setTextureRect({ANCHO_LLAVE * f.frame, 0, ANCHO_LLAVE, ALTO_LLAVE});
          // From the deepest step on, the item stays in the hand while the figure straightens up.
          if (i >= std::size_t(PASO_MAS_HONDO)) toma(f.frame);
        },
        con_luz());
  }

  void pon_fila(const pose& f) {
    sf::Sprite& s = figura.sprite;
    const bool en_armario = p.forma == caso::armario;
    // Floor poses come from another sheet with its own frame size, so texture, rectangle and
    // origin have to change together.
    if (p.forma == caso::suelo && f.frame != 3) {
      s.setTexture(texturas::personajes_dejan_sardinas);
      s.setTextureRect(cuadro_sardinas(p.fila, f.frame));
      s.setOrigin(24.f, 60.f);
    } else {
      s.setTexture(en_armario ? texturas::einstein_guarda_armario : texturas::personajes_recogen_objeto);
      // The high reach skips the middle reach's columns 1 and 2.
      const int c = p.forma == caso::alta && f.frame != 0 ? f.frame + 2 : f.frame;
      // In the high reach, frames 1 and 2 become columns 3 and 4. toma below still gets the
      // unshifted frame, since the hand tables count from it. The cupboard sheet has a single row.
      s.setTextureRect({ANCHO_RECOGE * c, ALTO_RECOGE * (en_armario ? 0 : p.fila), ANCHO_RECOGE, ALTO_RECOGE});
      s.setOrigin(39.f, 72.f);
    }
    encara();
    // Once the copy is visible it is moved on later frames too, so it keeps up with the hand.
    if (f.frame == (en_armario ? 3 : 2) || copia.visible) toma(f.frame);
  }

  bool alcanza() {
    std::span<const pose> filas = tabla(p.forma);
    // From the floor the last frame is the figure standing up again, with the item in hand.
    const bool se_levanta = p.forma == caso::suelo && p.fila != 0;
    if (p.forma == caso::suelo) {
      // flexion does not position the figure, so it must already stand at the destination.
      figura.sprite.setPosition(p.destino);
      if (!flexion(j, figura.sprite, true, espejo(), nullptr, centro)) return false;
    }
    if (se_levanta) {
      const auto de_pie = std::ranges::find(filas, 3, &pose::frame);
      // Frame 3 and what follows are cut off, because the reversed crouch takes their place.
      filas = filas.first(std::size_t(de_pie - filas.begin()));
    }
    for (const pose& f : filas) {
      pon_fila(f);
      // The empty step only holds the pose for its time while the scene goes on being drawn with
      // its light.
      if (!pasos::progreso(f.ms, [](float) {}, con_luz())) return false;
    }
    // The copy is handed over here, so flexion carries it up with the hand and lights the scene
    // from it.
    return !se_levanta || flexion(j, figura.sprite, false, espejo(), &copia.sprite, centro);
  }

  jugador& j;
  articulo& a;
  const plan p;
  const sf::Vector2f pie;
  const sf::Vector2f centro;
  sprite_plus figura;
  sprite_plus copia;
  pasos::fin_secuencia fin;  // last, so it restores while the figure and the copy still exist
};

}  // namespace

sf::Rect<int> cuadro_sardinas(int fila, int n) {
  const int c = fila == 0 ? n : n + 7 * fila - 4;
  return {(c % 8) * 53, (c / 8) * 68, 53, 68};
}

// Crouches or stands up on the spot. luz counts only when nothing is held; with neither, the scene
// is drawn with its default light. sostenido may be null.
bool flexion(jugador& j, sf::Sprite& figura, bool agacha, bool espejo, sf::Sprite* sostenido,
             std::optional<sf::Vector2f> luz) {
  const int fila = fila_personaje(j.id, j.disfrazado);
  if (fila == 0) return true;  // einstein does not crouch

  pasos::restauracion r;
  // Saved before the texture, origin and scale are overwritten below.
  r.guarda(figura);
  const sf::Vector2f escala = figura.getScale();
  figura.setTexture(texturas::personajes_dejan_sardinas);
  figura.setOrigin(24.f, 60.f);
  figura.setScale((espejo ? -1.f : 1.f) * std::abs(escala.x), escala.y);

  pasos::pasada p;
  p.dibuja = [&] {
    if (sostenido != nullptr)
      ESCENA.dibuja(centro_de(*sostenido));
    else if (luz)
      ESCENA.dibuja(*luz);
    else
      ESCENA.dibuja();
  };
  return pasos::recorre_poses(
      TABLA_FLEXION,
      [&](std::size_t, const pose& f) {
        // Standing up is the same crouch backwards: the first pose shows n = 3, the lowest. n also
        // picks the hand's height, so picture and item stay together.
        const int n = agacha ? f.frame : 3 - f.frame;
        // The crouch is pictures 3 to 6 of the row; 0 to 2 belong to the floor reach.
        figura.setTextureRect(cuadro_sardinas(fila, n + 3));
        if (sostenido != nullptr)
          sostenido->setPosition(figura.getTransform().transformPoint(MANO_FLEXION_X, MANO_FLEXION_Y[n]));
      },
      p);
}

// Plays the gesture only, and the item is visible again afterwards, so taking it out of the room
// is left to the caller. True also covers the cases with nothing to play; false means the gesture
// was cut short.
bool recojo_objeto(jugador& j, articulo& a) {
  if (j.sprite == nullptr || a.sprite == nullptr) return true;
  const situacion s = lee_situacion(j, a);
  const plan p = planifica(s);
  if (!p.anima) return true;
  return gesto_recogida(j, a, s, p).juega();
}

}  // namespace animacion
