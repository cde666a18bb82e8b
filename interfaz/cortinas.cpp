/*
 * Puts the curtains and transitions on the window: it reads the time, asks the arithmetic in
 * namespace cortinas for the shape at that moment, and draws it. The bars, the overlay, the wipe,
 * the theatre curtain and the name sign go through the scene, while the television paints straight
 * onto the window from one captured picture. The blocking effects run their own frame loop and
 * restart RELOJ, so that the next game step does not include the time they took. In a change of
 * character cierra has to come before abre, because cierra is what puts the curtain in the scene.
 */
#include "interfaz/cortinas.hpp"

#include <SFML/Graphics/RenderStates.hpp>
#include <SFML/System/Clock.hpp>
#include <SFML/System/Sleep.hpp>
#include <optional>
#include <stdexcept>

#include "interfaz/cortinas_calculo.hpp"
#include "motor/audio.hpp"
#include "motor/espera.hpp"
#include "motor/globales.hpp"
#include "motor/pasos.hpp"
#include "motor/texturas.hpp"
#include "motor/video.hpp"

using animacion::sigue_abierta;
using animacion::pasos::sigue;

// The clock starts at the first reading, so one value means nothing by itself and reloj_cortina
// works with differences. A replacement must be callable: it is invoked without a test for empty.
std::function<sf::Time()> cortinas::RELOJ_CORTINAS = [] {
  static const sf::Clock reloj;
  return reloj.getElapsedTime();
};

cortina_superior* cortinas::superior = nullptr;
cortina_inferior* cortinas::inferior = nullptr;

// The null tests keep the same two bars from call to call, but both are handed to the scene every
// time.
void cortinas::creo() {
  if (superior == nullptr) superior = new cortina_superior();
  if (inferior == nullptr) inferior = new cortina_inferior();
  ESCENA.inserta(superior, 10000);
  ESCENA.inserta(inferior, 9999);
}

void reloj_cortina::reinicia() { inicio = cortinas::RELOJ_CORTINAS(); }
float reloj_cortina::segundos() const { return (cortinas::RELOJ_CORTINAS() - inicio).asSeconds(); }

namespace {

void dibuja_rectangulo(const sf::FloatRect& r, const sf::Color& color) {
  sf::RectangleShape forma({r.width, r.height});
  forma.setPosition(r.left, r.top);
  forma.setFillColor(color);
  WINDOW.draw(forma);
}

}  // namespace

// --- The bars and the overlay -----------------------------------------------------------------

banda_negra::banda_negra(float y, float alto, const sf::Color& color) : quad(sf::Quads, 4) {
  interfaz = true;
  const float ancho = float(ANCHO_PANTALLA);
  // The corners go round the rectangle in order, as sf::Quads needs; swapping two would draw a
  // crossed shape.
  const sf::Vector2f esquinas[] = {{0.f, y}, {ancho, y}, {ancho, y + alto}, {0.f, y + alto}};
  for (std::size_t i = 0; i < 4; ++i) quad[i] = sf::Vertex(esquinas[i], color);
}

void banda_negra::dibuja() { WINDOW.draw(quad); }

const sf::Color cortina_superior::COLOR = sf::Color::Black;
const sf::Color cortina_inferior::COLOR = sf::Color::Black;

cortina_superior::cortina_superior() : banda_negra(0.f, float(ALTO), COLOR) {}
cortina_inferior::cortina_inferior() : banda_negra(float(ALTO_PANTALLA - ALTO), float(ALTO), COLOR) {}

const sf::Color cortina_ventana::COLOR_CORTINA = sf::Color::Black;

// An alpha of 200 out of 255 covers the scene with about 78% black, so roughly a fifth of its
// brightness still shows.
cortina_ventana::cortina_ventana()
    : cortina_ventana(sf::Color(COLOR_CORTINA.r, COLOR_CORTINA.g, COLOR_CORTINA.b, 200)) {}

cortina_ventana::cortina_ventana(const sf::Color& color) {
  interfaz = true;
  forma.setSize({float(ANCHO_PANTALLA), float(ALTO_PANTALLA)});
  forma.setFillColor(color);
}

void cortina_ventana::dibuja() { WINDOW.draw(forma); }

// --- The black wipe ---------------------------------------------------------------------------

const sf::Color cortina_negra::COLOR = sf::Color::Black;

cortina_negra::cortina_negra() {
  interfaz = true;
  forma.setFillColor(COLOR);
  forma.setSize({0.f, float(ALTO_PANTALLA)});
}

// Places the strip for t 0 before the first run, so that a drawing made at once is already right:
// nothing when covering, the full screen when uncovering.
void cortina_negra::inicio_animacion(bool cerrar) {
  cerrando = cerrar;
  const sf::FloatRect r = cortinas::franja_negra(cerrar, 0.f);
  forma.setPosition(r.left, r.top);
  forma.setSize({r.width, r.height});
  reloj.reinicia();
  animando = true;
}

void cortina_negra::dibuja() { WINDOW.draw(forma); }

void cortina_negra::run() {
  if (!animando) return;
  const float t = reloj.segundos() / DURACION;
  const sf::FloatRect r = cortinas::franja_negra(cerrando, t);
  forma.setPosition(r.left, r.top);
  forma.setSize({r.width, r.height});
  // The strip was placed just above with t held at 1, so stopping here leaves it in its final
  // position. A t of exactly 1 goes on for one more pass.
  if (t > 1.f) {
    animando = false;
    reloj.reinicia();
  }
}

void cortina::run(bool cerrar, bool con_escena) {
  auto* c = new cortina_negra();
  c->inicio_animacion(cerrar);
  ESCENA.inserta(c, cortinas::CAPA_CORTINA);
  while (WINDOW.isOpen()) {
    animacion::descarta_eventos();
    // The window is tested again because handling the events may have closed it. The end of the
    // wipe is tested here, after the previous pass has drawn its last frame.
    if (!WINDOW.isOpen() || !c->animando_aun()) break;
    if (con_escena) {
      DELTA_TIME = RELOJ.restart().asSeconds();
      ESCENA.run();
    } else {
      // The wipe is moved by hand, as ESCENA.run is not called and the rest of the world must
      // stand still.
      DELTA_TIME = 0.f;
      c->run();
    }
    ESCENA.dibuja();
  }
  ESCENA.kill(c);
  // With the scene running, every pass already restarted RELOJ; without it the whole wipe would
  // land in the next DELTA_TIME.
  if (!con_escena) RELOJ.restart();
}

void cortina::cierro(bool con_escena) { run(true, con_escena); }
void cortina::abro(bool con_escena) { run(false, con_escena); }

// --- The television ---------------------------------------------------------------------------

void transicion_tv::dibuja_fase(const sf::Sprite& foto, float x, bool encendiendo) {
  const cortinas::cuadro_tv c = cortinas::cuadro_de_fase(x, encendiendo);
  if (c.filas == 1) {
    dibuja_rectangulo(sf::FloatRect(float(c.izquierda), float(c.arriba), float(c.largo), 1.f), c.color);
    return;
  }
  if (c.filas == 0 || foto.getTexture() == nullptr) return;
  const sf::Vector2u tam = foto.getTexture()->getSize();
  // A copy is moved and scaled, so the caller's sprite serves unchanged for the next frame.
  sf::Sprite s = foto;
  s.setPosition(0.f, float(c.arriba));
  // The scale comes from the texture's real size, since a capture need not be 320 by 200: one of
  // 640 by 400 squeezed into 100 rows gets 0.5 across and 0.25 down.
  s.setScale(float(ANCHO_PANTALLA) / float(tam.x), float(c.filas) / float(tam.y));
  // Without blending, the picture replaces what is under it, whatever alpha the capture holds.
  WINDOW.draw(s, sf::RenderStates(sf::BlendNone));
  for (const int fila : cortinas::filas_rayas(c))
    dibuja_rectangulo(sf::FloatRect(0.f, float(fila), float(ANCHO_PANTALLA), 1.f), sf::Color::Black);
}

namespace {

bool transicion(bool encendiendo) {
  if (!sigue_abierta()) return false;
  sf::Texture captura;
  // A failed capture skips the effect but counts as done. Switching on still draws the scene once,
  // so that it appears on the window.
  if (!ESCENA.captura(captura)) {
    if (encendiendo) ESCENA.dibuja();
    return true;
  }
  const sf::Sprite foto(captura);
  const float total = cortinas::duracion_tv(encendiendo);
  DELTA_TIME = 0.f;
  // Started after the capture, so that the time spent on it does not eat into a transition of
  // under two tenths of a second.
  const reloj_cortina reloj;
  bool clic = false;
  while (sigue()) {
    const float t = reloj.segundos();
    WINDOW.clear(sf::Color::Black);
    WINDOW.setView(VISTA_INTERFAZ);
    // The flag makes the click sound once. Comparing with >= keeps it even when a slow frame jumps
    // past the exact moment, which is when the phase rises above 0.
    if (encendiendo && t >= cortinas::NEGRO_ANTES_DE_CLIC && !clic) {
      audio::reproduzco_clic_tv();
      clic = true;
    }
    transicion_tv::dibuja_fase(foto, cortinas::fase_tv(encendiendo, t), encendiendo);
    WINDOW.display();
    // Tested after drawing, so the last phase reaches the window: the whole picture when switching
    // on, plain black when switching off.
    if (t >= total) break;
    sf::sleep(sf::milliseconds(8));
  }
  RELOJ.restart();
  return sigue_abierta();
}

}  // namespace

bool transicion_tv::apaga() { return transicion(false); }
bool transicion_tv::enciende() { return transicion(true); }

// --- The theatre curtain ----------------------------------------------------------------------

namespace {

// The character's name over the curtain while it opens; then on its own for a moment, until it
// dissolves in the dither pattern.
class nombre_jugador : public dibujable {
 public:
  nombre_jugador() {
    interfaz = true;
    sin_run = true;
    visible = false;
  }
  void muestra(id_jugador id);
  void dibuja() override;
  void run() override {}

 private:
  reloj_cortina reloj;
  sf::Sprite sprite;
  sf::VertexArray quads{sf::Quads};
};

// Prepares the sign for a character and starts its time; a character without a row in the sheet
// leaves it hidden, which abre reads through visible.
void nombre_jugador::muestra(id_jugador id) {
  const std::optional<int> fila = cortinas::fila_rotulo(id);
  if (!fila) {
    visible = false;
    return;
  }
  const sf::Texture& hoja = texturas::nombres_jugadores.frente;
  const int ancho = int(hoja.getSize().x);
  sprite.setTexture(hoja);
  sprite.setTextureRect(cortinas::rectangulo_rotulo(*fila, ancho));
  sprite.setOrigin(0.f, 0.f);
  sprite.setPosition(cortinas::posicion_rotulo(ancho));
  // The time counts from the start of the opening. That takes 1 of the 1.75 seconds the sign stays
  // whole, which leaves about 0.75 alone on the scene before the dissolve.
  reloj.reinicia();
  visible = true;
}

void nombre_jugador::dibuja() {
  if (!visible) return;
  const float a = reloj.segundos();
  if (a < cortinas::ROTULO_FIJO) {
    WINDOW.draw(sprite);
    return;
  }
  const int nivel = cortinas::nivel_rotulo(a);
  // Once dissolved the sign just hides; it stays in the scene until the next cierra takes it out.
  if (nivel == 0) {
    visible = false;
    return;
  }
  quads = cortinas::puntos_rotulo(sprite.getTextureRect(), sprite.getPosition(), nivel);
  WINDOW.draw(quads, sprite.getTexture());
}

// One sign for the whole run, kept apart from the curtain because it goes on showing after the
// curtain object is gone.
nombre_jugador& rotulo_cambio() {
  static nombre_jugador rotulo;
  return rotulo;
}

void paro_sonidos_telon() {
  audio::sound_cortina_cierre.stop();
  audio::sound_cortina_apertura.stop();
}

}  // namespace

const sf::Texture& textura_telon() {
  static sf::Texture tela;
  static bool tejida = false;
  if (!tejida) {
    // A failure throws before tejida is set, so a later call tries again.
    if (!tela.loadFromImage(cortinas::imagen_telon())) throw std::runtime_error("No se pudo crear la textura del telón");
    tejida = true;
  }
  return tela;
}

telon_jugadores::telon_jugadores() : quads(sf::Quads) { interfaz = true; }

// The scene was given a pointer to this object, which must not outlive it.
telon_jugadores::~telon_jugadores() { ESCENA.elimina(this); }

bool telon_jugadores::cierra() {
  // Weaves the fabric before the sound and the clock start, so that the first closing does not
  // lose frames to it.
  textura_telon();
  // A sign from the previous change may still be dissolving.
  ESCENA.elimina(&rotulo_cambio());
  ESCENA.inserta(this, cortinas::CAPA_CORTINA);
  audio::reproduzco_efecto(audio::sound_cortina_cierre);
  return anima(false);
}

void telon_jugadores::abre(id_jugador n) {
  nombre_jugador& rotulo = rotulo_cambio();
  rotulo.muestra(n);
  muestra_rotulo = rotulo.visible;
  // While opening, the curtain draws the sign itself; afterwards the scene takes it over. If the
  // opening is cut short the sign is not inserted.
  if (anima(true) && muestra_rotulo) ESCENA.inserta(&rotulo, cortinas::CAPA_ROTULO);
}

bool telon_jugadores::anima(bool abriendo) {
  using namespace cortinas;
  const float duracion = abriendo ? DURACION_APERTURA : DURACION_CIERRE;
  DELTA_TIME = 0.f;
  const reloj_cortina reloj;
  bool suena_apertura = false;
  while (sigue()) {
    const float e = reloj.segundos();
    // Closing runs this from 0 to 0.6 and opening goes on from 0.6, so the ripple does not jump
    // between the two.
    tiempo = abriendo ? e + DESFASE_APERTURA : e;
    if (abriendo && e >= DURACION_BULTO && !suena_apertura) {
      audio::sound_cortina_cierre.stop();
      audio::reproduzco_efecto(audio::sound_cortina_apertura);
      suena_apertura = true;
    }
    ancho = ancho_telon(abriendo, e);
    ESCENA.dibuja();
    // The frame is drawn before this test, so the curtain is seen at its final width.
    if (e >= duracion) {
      RELOJ.restart();
      return true;
    }
    sf::sleep(sf::milliseconds(10));
  }
  // Reached when the loop was cut short; a finished curtain returns above and lets its sound ring
  // out.
  paro_sonidos_telon();
  RELOJ.restart();
  return false;
}

void telon_jugadores::dibuja() {
  if (ancho > 0) {
    quads = cortinas::filas_telon(ancho, tiempo);
    WINDOW.draw(quads, &textura_telon());
  }
  // Drawn after the fabric, so that the name lies over it.
  if (muestra_rotulo) rotulo_cambio().dibuja();
}
