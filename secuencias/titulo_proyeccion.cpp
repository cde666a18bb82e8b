// The title projected out of the UFO: the drawable that builds it and the sequence that runs it.
#include <SFML/Graphics/RectangleShape.hpp>
#include <SFML/Graphics/VertexArray.hpp>
#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "motor/audio.hpp"
#include "motor/espera.hpp"
#include "motor/globales.hpp"
#include "motor/pasos.hpp"
#include "motor/sprite.hpp"
#include "motor/texturas.hpp"
#include "motor/video.hpp"
#include "motor/vistas.hpp"
#include "secuencias/titulo.hpp"

namespace tit = animacion::titulo;

namespace {

// Where the ray comes from when no UFO is there to bring the title: the top of the screen.
const sf::Vector2f PROYECTOR_SIN_OVNI{160.f, 0.f};
// The ray's lit end leads its tail by this share of the way.
constexpr float COLA_RAYO = 0.1f;

sf::Vector2f redondea(sf::Vector2f p) { return {std::round(p.x), std::round(p.y)}; }

// The bright 2 by 2 dot at the head of the ray and of the pen.
void dibuja_chispa(sf::Vector2f punta) {
  sf::RectangleShape chispa({2.f, 2.f});
  chispa.setPosition(redondea(punta) - sf::Vector2f(1.f, 1.f));
  chispa.setFillColor(tit::BLANCO);
  WINDOW.draw(chispa);
}

}  // namespace

proyeccion_titulo::proyeccion_titulo(const sf::Sprite& titulo, sf::Vector2<float> proyector)
    : proyector(proyector) {
  if (titulo.getTexture() != nullptr) imagen = titulo.getTexture()->copyToImage();
  const sf::Vector2u tam = imagen.getSize();
  lienzo.create(tam.x, tam.y, sf::Color::Transparent);
  if (!textura.loadFromImage(lienzo)) throw std::runtime_error("No se pudo crear la proyección del título");
  sprite = titulo;
  sprite.setTexture(textura, true);
  interfaz = true;
  // Every showing walks another path.
  std::mt19937 generador{std::random_device{}()};
  ladrillos = tit::planifica(imagen, tit::factores(generador));
  if (!ladrillos.empty()) punto_haz = cola_haz = ladrillos.back().ancla;
}

void proyeccion_titulo::actualiza(float tiempo) {
  if (apertura < 1.f && tiempo >= tit::RAYO) audio::detengo_pulso_titulo();
  apertura = animacion::unidad(tiempo / tit::RAYO);
  if (tiempo < tit::RAYO) return;
  const float s = tiempo - tit::RAYO;
  const float f = s / tit::PLUMA;
  proyectando = f < 1.f;
  const auto p = proyectando ? tit::pluma_en(ladrillos, s) : std::nullopt;
  if (p) {
    punto_haz = p->punta;
    cola_haz = p->cola;
    audio::actualizo_haz_titulo(punto_haz.x / float(imagen.getSize().x), tit::volumen_haz(f));
  } else {
    audio::detengo_haz_titulo();
  }
  const int paso = tit::paso_lienzo(tiempo);
  if (paso == ultimo_paso) return;
  ultimo_paso = paso;
  tit::pinta_ladrillos(imagen, lienzo, ladrillos, s);
  textura.update(lienzo);
}

void proyeccion_titulo::termina_construccion() {
  terminado = true;
  proyectando = false;
  reloj_destello.restart();
}

void proyeccion_titulo::actualiza_destello() {
  const int pos = tit::posicion_destello(reloj_destello.getElapsedTime().asSeconds(), imagen.getSize());
  if (pos == ultima_posicion_destello) return;
  ultima_posicion_destello = pos;
  tit::pinta_destello(imagen, lienzo, pos);
  textura.update(lienzo);
}

sf::Vector2f proyeccion_titulo::en_pantalla(sf::Vector2f punto_imagen) const {
  return sprite.getTransform().transformPoint(punto_imagen);
}

void proyeccion_titulo::dibuja() {
  if (terminado) actualiza_destello();
  WINDOW.draw(sprite);
  // A title without bricks has nothing to aim the ray or the pen at.
  if (ladrillos.empty() || terminado) return;
  if (apertura < 1.f)
    dibuja_rayo();
  else if (proyectando)
    dibuja_pluma();
}

void proyeccion_titulo::dibuja_rayo() {
  const sf::Vector2f hacia = en_pantalla(ladrillos.front().ancla) - proyector;
  const sf::Vector2f punta = proyector + hacia * apertura;
  const sf::Vector2f cola = proyector + hacia * std::max(0.f, apertura - COLA_RAYO);
  const sf::Vertex linea[] = {{cola, tit::CIAN_OSCURO}, {punta, tit::CIAN_CLARO}};
  WINDOW.draw(linea, 2, sf::Lines);
  dibuja_chispa(punta);
}

void proyeccion_titulo::dibuja_pluma() {
  const sf::Vector2f a = en_pantalla(cola_haz), b = en_pantalla(punto_haz);
  const sf::Vector2f d = b - a;
  const float largo = std::max(1.f, std::hypot(d.x, d.y));
  // The pen wavers a little with each canvas step, more on long strokes.
  const float vaiven = std::sin(2.4f * float(ultimo_paso)) * std::min(2.f, 0.25f * largo);
  const sf::Vector2f curva = (a + b) / 2.f + sf::Vector2f(-d.y, d.x) * vaiven / largo;
  const sf::Vertex trazo[] = {{a, tit::CIAN_OSCURO}, {curva, tit::CIAN_CLARO}, {b, tit::BLANCO}};
  WINDOW.draw(trazo, 3, sf::LineStrip);
  dibuja_chispa(b);
}

namespace animacion {

namespace titulo {

float paso_acotado() {
  const float paso = PASO_PRUEBA ? PASO_PRUEBA() : RELOJ.restart().asSeconds();
  return std::min(paso, PASO_MAXIMO);
}

// One pass of the introduction's picture: the UFO hovering, the camera on the meadow, the scene.
void pasada_inicio() {
  if (platillo_inicio != nullptr && PASO_OVNI_INICIO) PASO_OVNI_INICIO();
  vistas::centra_vista();
  ESCENA.dibuja();
}

}  // namespace titulo

namespace {

// The UFO's place carried from the world to the interface through the window's pixels.
sf::Vector2f proyector() {
  const auto* ovni = dynamic_cast<const sprite_plus*>(platillo_inicio);
  if (ovni == nullptr) return PROYECTOR_SIN_OVNI;
  return WINDOW.mapPixelToCoords(WINDOW.mapCoordsToPixel(ovni->get_posicion(), VISTA_JUEGO), VISTA_INTERFAZ);
}

// Where the title stands and how big, as a sprite on its picture.
sf::Sprite lugar_del_titulo() {
  sprite_plus lugar(texturas::titulo);
  lugar.set_origen_centro();
  lugar.set_escala(titulo::ESCALA_TITULO);
  lugar.set_posicion(titulo::POSICION_TITULO);
  return lugar.sprite;
}

}  // namespace

bool muestra_titulo() {
  pasos::fin_secuencia fin;
  fin.al_salir([] {
    audio::detengo_pulso_titulo();
    audio::detengo_haz_titulo();
  });
  borra_de_escena(titulo_inicio);  // a title left from an earlier showing goes first
  auto* proyeccion = new proyeccion_titulo(lugar_del_titulo(), proyector());
  titulo_inicio = proyeccion;
  ESCENA.inserta(proyeccion, titulo::CAPA);

  float t = 0.f;
  RELOJ.restart();
  audio::reproduzco_pulso_titulo();
  while (t < titulo::FIN_CONSTRUCCION && WINDOW.isOpen() && procesa_eventos() && !SALIDA_SOLICITADA) {
    DELTA_TIME = titulo::paso_acotado();
    t += DELTA_TIME;
    if (t < titulo::FIN_CONSTRUCCION)
      proyeccion->actualiza(t);
    else
      proyeccion->termina_construccion();
    titulo::pasada_inicio();
  }
  return t >= titulo::FIN_CONSTRUCCION && sigue_abierta();
}

}  // namespace animacion
