// Hand-overs and the guards' gestures: one prisoner giving an item to another (face to face or
// through the observation room's grate), a guard taking the DVD or drinking, a guard turning
// his head when spoken to, and the landing telephone with its keypad.
#include "secuencias/dar_y_recibir.hpp"

#include <SFML/Graphics/Sprite.hpp>
#include <SFML/System/Clock.hpp>
#include <algorithm>
#include <cmath>

#include "interfaz/mensajes.hpp"
#include "interfaz/teclado.hpp"
#include "motor/escena.hpp"
#include "motor/sprite.hpp"
#include "motor/texturas.hpp"
#include "secuencias/animacion.hpp"
#include "secuencias/entregas.hpp"

namespace animacion {

namespace dar_y_recibir {

namespace {

sf::Vector2f redondea(sf::Vector2f v) { return {std::round(v.x), std::round(v.y)}; }
float lado_mayor(sf::Vector2f tam) { return std::max(tam.x, tam.y); }

// The hands are this far before the feet and above them.
constexpr float MANO_X = 12.f, MANO_Y = -25.f;
// The icon's largest side away from the grate, and as it passes it.
constexpr float ICONO_MAX = 9.f, ICONO_EN_LA_VERJA = 5.5f;
constexpr float ALCANCE_VERJA = 8.f;

// Where the standing guards' heads end, and the bench guard's, who sits lower in his frame.
constexpr int LINEA_CABEZA = ALTO_CABEZA, LINEA_CABEZA_BANCO = 28;
constexpr float ASIENTO_BANCO = 7.f;

}  // namespace

int fila_entrega(id_jugador quien, bool mira_a_la_derecha) {
  switch (quien) {
    case id_jugador::melonia: return mira_a_la_derecha ? 1 : 3;
    case id_jugador::pistacho: return mira_a_la_derecha ? 2 : 4;
    default: return 0;
  }
}

caras encara(id_jugador da, float x_da, id_jugador recibe, float x_recibe) {
  const bool a_la_derecha = x_da < x_recibe;
  return {a_la_derecha ? 1.f : -1.f, fila_entrega(da, a_la_derecha), fila_entrega(recibe, !a_la_derecha)};
}

sf::IntRect cuadro_entrega(int frame, int fila) {
  return {frame * ANCHO_ENTREGA, fila * ALTO_ENTREGA, ANCHO_ENTREGA, ALTO_ENTREGA};
}

float escala_icono(sf::Vector2f tam) {
  const float mayor = lado_mayor(tam);
  return mayor > 0.f ? std::min(1.f, ICONO_MAX / mayor) : 1.f;
}

sf::Vector2f icono_en_persona(sf::Vector2f medio, float lado, const fila_dar& f) {
  return medio + sf::Vector2f(lado * float(f.dx), float(f.dy));
}

sf::Vector2f mano_da(sf::Vector2f pie, float lado) { return pie + sf::Vector2f(MANO_X * lado, MANO_Y); }
sf::Vector2f mano_recibe(sf::Vector2f pie, float lado) { return pie + sf::Vector2f(-MANO_X * lado, MANO_Y); }

sf::Vector2f icono_por_la_verja(sf::Vector2f da, sf::Vector2f recibe, int ms) {
  const float p = unidad(float(ms) / float(MS_ENTREGA));
  if (p < 0.5f) return redondea(da + (PASO_VERJA - da) * (2.f * p));
  return redondea(PASO_VERJA + (recibe - PASO_VERJA) * (2.f * p - 1.f));
}

float escala_en_la_verja(float x, sf::Vector2f tam) {
  const float mayor = lado_mayor(tam);
  if (mayor <= 0.f) return 1.f;
  const float w = unidad(std::fabs(x - PASO_VERJA.x) / ALCANCE_VERJA);
  return std::min(1.f, (ICONO_EN_LA_VERJA + (ICONO_MAX - ICONO_EN_LA_VERJA) * w) / mayor);
}

bool recibe_el_dvd(id_articulo id) { return id == id_articulo::dvd; }

std::span<const pose> tabla_vigilante(id_articulo id) {
  if (recibe_el_dvd(id)) return TABLA_DVD;
  return TABLA_AGUA;
}

sf::IntRect cuadro_vigilante(int frame) { return {frame * ANCHO_VIGILANTE, 0, ANCHO_VIGILANTE, ALTO_VIGILANTE}; }

corte_cabeza corta_cabeza(const sf::IntRect& r, sf::Vector2f o, bool en_el_banco, int baja) {
  const int linea = en_el_banco ? LINEA_CABEZA_BANCO : LINEA_CABEZA;
  const sf::Vector2f asiento = en_el_banco ? sf::Vector2f(1.f, ASIENTO_BANCO) : sf::Vector2f();
  corte_cabeza c;
  c.cuerpo = {r.left, r.top + linea, r.width, r.height - linea};
  c.origen_cuerpo = {o.x, o.y - float(linea)};
  c.cabeza = {0, 0, r.width, ALTO_CABEZA};
  c.origen_cabeza = {o.x - asiento.x, o.y - asiento.y - float(baja)};
  return c;
}

sf::IntRect cuadro_telefono(int frame) { return {frame * ANCHO_TELEFONO, 0, ANCHO_TELEFONO, ALTO_TELEFONO}; }

int numero_marcado(const llamada& l) { return l.descolgado && l.colgado ? l.numero : -1; }

}  // namespace dar_y_recibir

namespace {

using namespace dar_y_recibir;

// The item's icon between the hands and, through the grate, the grate's bars drawn over it,
// both as the world's pictures are drawn, so the torch's light treats them alike.
class entrega : public sprite_plus {
 public:
  explicit entrega(const articulo& a) : sprite_plus(*a.sprite->texturas_actuales) {
    sprite = a.sprite->sprite;
    set_origen_centro();
  }
  void dibuja() override {
    sprite_plus::dibuja();
    if (visible && verja.getTexture() != nullptr) dibuja_pose(verja);
  }
  void run() override {}

  sf::Sprite verja;  // no texture: face to face
};

// One prisoner hands the item to another; leaving, in any way, puts both back as they were.
class mano_a_mano {
 public:
  mano_a_mano(jugador& da, jugador& recibe, const articulo& a, bool por_la_reja)
      : da(da), recibe(recibe), por_la_reja(por_la_reja), antes_da(da.sprite->sprite),
        antes_recibe(recibe.sprite->sprite), pie_da(da.sprite->get_posicion()),
        pie_recibe(recibe.sprite->get_posicion()),
        quien(encara(da.id, pie_da.x, recibe.id, pie_recibe.x)), icono(a) {
    const sf::FloatRect l = a.sprite->sprite.getLocalBounds();
    tam_icono = {l.width, l.height};
    icono.set_escala(escala_icono(tam_icono));
    if (por_la_reja) {
      icono.verja.setTexture(texturas::verja_intercambio_entrega, true);
      icono.verja.setPosition(ESQUINA_VERJA);
    }
    fin.guarda(da.sprite->sprite);
    fin.guarda(recibe.sprite->sprite);
    fin.inserta(icono, std::max(da.capa, recibe.capa) + 1);
    mensajes::elimino_mensaje_flotante();
  }

  bool juega() {
    pasos::pasada p;
    p.dibuja = [this] {
      if (por_la_reja) pasa_la_verja(antes_ms + int(reloj.getElapsedTime().asMilliseconds()));
      ESCENA.dibuja();
    };
    return pasos::recorre_poses(TABLA_ENTREGA, [this](std::size_t, const fila_dar& f) { pon(f); }, p);
  }

 private:
  static void posa(sf::Sprite& s, const sf::Sprite& propio, int frame, int fila) {
    if (frame == SIN_POSE) {
      s = propio;
      return;
    }
    s.setTexture(texturas::personajes_entrega_objeto);
    s.setTextureRect(cuadro_entrega(frame, fila));
    s.setOrigin(PIE_ENTREGA);
  }

  void pon(const fila_dar& f) {
    posa(da.sprite->sprite, antes_da, f.da, quien.fila_da);
    posa(recibe.sprite->sprite, antes_recibe, f.recibe, quien.fila_recibe);
    antes_ms += ms_fila;
    ms_fila = f.ms;
    reloj.restart();
    if (!por_la_reja) icono.set_posicion(icono_en_persona((pie_da + pie_recibe) / 2.f, quien.lado, f));
  }

  // Through the grate the icon moves on every pass, on the time of the whole hand-over.
  void pasa_la_verja(int ms) {
    const sf::Vector2f en = icono_por_la_verja(mano_da(pie_da, quien.lado), mano_recibe(pie_recibe, quien.lado), ms);
    icono.set_posicion(en);
    icono.set_escala(escala_en_la_verja(en.x, tam_icono));
  }

  jugador& da;
  jugador& recibe;
  const bool por_la_reja;
  const sf::Sprite antes_da, antes_recibe;
  const sf::Vector2f pie_da, pie_recibe;
  const caras quien;
  sf::Vector2f tam_icono;
  sf::Clock reloj;
  int antes_ms = 0;  // the rows before this one
  int ms_fila = 0;
  entrega icono;
  pasos::fin_secuencia fin;  // last, so it restores while the drawable still exists
};

// The guard's body below the head line, and over it his head, cut apart so the head can turn.
class gesto : public sprite_plus {
 public:
  explicit gesto(const sprite_plus& vigilante) : sprite_plus(*vigilante.texturas_actuales) {
    sprite = cabeza = vigilante.sprite;
  }
  void dibuja() override {
    sprite_plus::dibuja();
    if (visible) dibuja_pose(cabeza);
  }
  void run() override {}

  sf::Sprite cabeza;
};

}  // namespace

bool entrego_objeto(jugador& da, jugador& recibe, const articulo& a, bool por_la_reja) {
  if (da.sprite == nullptr || recibe.sprite == nullptr || a.sprite == nullptr) return true;
  return mano_a_mano(da, recibe, a, por_la_reja).juega();
}

bool soldado_recibe_objeto(jugador& vigilante, id_articulo id) {
  if (vigilante.sprite == nullptr) return true;
  sprite_plus figura(*vigilante.sprite->texturas_actuales);
  figura.sprite = vigilante.sprite->sprite;
  figura.sprite.setTexture(recibe_el_dvd(id) ? texturas::soldado_recibe_dvd : texturas::soldado_bebe_agua);
  figura.sprite.setOrigin(PIE_VIGILANTE);
  pasos::fin_secuencia fin;
  fin.sustituye(*vigilante.sprite, figura, vigilante.capa);
  mensajes::elimino_mensaje_flotante();
  return pasos::recorre_poses(tabla_vigilante(id), [&figura](std::size_t, const pose& f) {
    figura.sprite.setTextureRect(cuadro_vigilante(f.frame));
  });
}

bool vigilante_se_vuelve(jugador& vigilante, bool a_la_derecha) {
  if (vigilante.sprite == nullptr) return true;
  const sf::Sprite& s = vigilante.sprite->sprite;
  const sf::IntRect r = s.getTextureRect();
  const sf::Vector2f o = s.getOrigin();
  const bool en_el_banco = vigilante.sprite->texturas_actuales == &texturas::soldado_banco_taquillas;
  const sf::Texture& de_lado = a_la_derecha ? texturas::soldado.vista_dcha : texturas::soldado.vista_izda;
  gesto g(*vigilante.sprite);
  pasos::fin_secuencia fin;
  // The guard's own visible flag comes back afterwards, whatever it was.
  fin.sustituye(*vigilante.sprite, g, vigilante.capa);
  mensajes::elimino_mensaje_flotante();
  return pasos::recorre_poses(TABLA_VUELTA, [&](std::size_t, const fila_vuelta& f) {
    const corte_cabeza c = corta_cabeza(r, o, en_el_banco, f.baja);
    g.sprite.setTextureRect(c.cuerpo);
    g.sprite.setOrigin(c.origen_cuerpo);
    g.cabeza.setTexture(f.que == cabeza::frente ? texturas::soldado.frente : de_lado);
    g.cabeza.setTextureRect(c.cabeza);
    g.cabeza.setOrigin(c.origen_cabeza);
  });
}

int marcar_telefono(jugador& j) {
  if (j.sprite == nullptr) return -1;
  sf::Sprite& s = j.sprite->sprite;
  pasos::fin_secuencia fin;
  fin.guarda(s);
  s.setTexture(texturas::telefono_rellano_poses);
  s.setOrigin(PIE_TELEFONO);
  mensajes::elimino_mensaje_flotante();
  const auto pon = [&s](std::size_t, const pose& f) { s.setTextureRect(cuadro_telefono(f.frame)); };
  llamada l;
  l.descolgado = pasos::recorre_poses(TABLA_DESCUELGA, pon);
  if (l.descolgado) l.numero = teclado::mostrar(teclado::modo::telefono);
  l.colgado = l.descolgado && pasos::recorre_poses(TABLA_CUELGA, pon);
  return numero_marcado(l);
}

}  // namespace animacion
