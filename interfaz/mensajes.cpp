/*
 * Shows the game's messages in three ways: full-screen until a key or click, as a yes or no
 * question, and as a label that follows the mouse. All of them take their mensaje from one
 * catalogue, built on first use, with a single object per id, so a message must leave one role
 * before it enters another. The blocking forms pause the game clock, put their pieces in the scene
 * over a dimming overlay and register how to undo it in a restoration object, which must end
 * before the things it refers to. The label keeps its state in mensaje_flotando and
 * id_mensaje_flotante, which change together.
 */
#include "interfaz/mensajes.hpp"

#include <SFML/Graphics/Image.hpp>
#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>

#include "interfaz/botones.hpp"
#include "interfaz/cortinas.hpp"
#include "motor/audio.hpp"
#include "motor/cronometro.hpp"
#include "motor/eventos.hpp"
#include "motor/globales.hpp"
#include "motor/recursos.hpp"
#include "motor/video.hpp"
#include "motor/espera.hpp"
#include "motor/pasos.hpp"

// The map is on the heap and is not deleted, so no destructor empties it at exit and the messages
// last until the process ends.
std::map<id_mensaje, mensaje*>& mensajes::map_mensajes = *new std::map<id_mensaje, mensaje*>;
bool mensajes::mensaje_flotando = false;
id_mensaje mensajes::id_mensaje_flotante = id_mensaje::ninguno;
// Called without a test for empty, so a replacement must be callable; AL_CERRAR, in contrast, may
// be left empty.
std::function<void(mensajes::efecto)> mensajes::REPRODUCE_EFECTO = mensajes::suena_efecto;
std::function<void()> mensajes::AL_CERRAR;

using animacion::sigue_abierta;

void mensajes::suena_efecto(efecto e) {
  // The value of efecto is the index, so the order here must follow the enum and a new effect
  // needs its own entry.
  static sf::Sound* const SONIDOS[] = {&audio::sound_error, &audio::sound_miau, &audio::sound_terminal};
  audio::reproduzco_efecto(*SONIDOS[static_cast<std::size_t>(e)]);
}

namespace {

constexpr int CAPA_CORTINA = 20099;
constexpr int CAPA_MENSAJE = 20100;
// The question's layers stand above those of the full-screen message, so that it can be asked over
// a comment that stays in view.
constexpr int CAPA_CORTINA_PREGUNTA = 20301;
constexpr int CAPA_PREGUNTA = 20302;
constexpr int CAPA_BOTONES = 20303;
constexpr float MARGEN_ETIQUETA = 2.f;
const sf::Vector2f DESPLAZAMIENTO_ETIQUETA(7.f, 8.f);
const sf::Vector2f CENTRO_INTERFAZ(160.f, 100.f);

// Builds the catalogue if it is still empty, so callers need not call creo first. An id without a
// message gives null.
mensaje* busca(id_mensaje id) {
  mensajes::creo();
  const auto it = mensajes::map_mensajes.find(id);
  return it == mensajes::map_mensajes.end() ? nullptr : it->second;
}

mensaje& busca_o_falla(id_mensaje id) {
  mensaje* m = busca(id);
  if (m == nullptr) throw std::invalid_argument("Mensaje inexistente");
  return *m;
}

// A picture pixel that gets an outline: drawn and not black.
bool lleva_contorno(sf::Color c) { return c.a > 0 && (c.r > 0 || c.g > 0 || c.b > 0); }

void sonido_de(id_mensaje id) {
  using mensajes::efecto;
  switch (id) {
    case id_mensaje::gato_hambriento:
    case id_mensaje::gato_lata_cerrada:
    case id_mensaje::gato_lata_abierta: mensajes::REPRODUCE_EFECTO(efecto::miau); break;
    case id_mensaje::informe_fin_mision: mensajes::REPRODUCE_EFECTO(efecto::terminal); break;
    default: break;
  }
}

void jugador_activo_parado() {
  if (mensajes::AL_CERRAR) mensajes::AL_CERRAR();
}

// The game clock paused now; running again when r ends if it was running before.
void pausa_crono(animacion::pasos::restauracion& r) {
  // Looked at before pausing. When a question opens over a comment the clock is already paused, so
  // the inner restoration leaves it alone and the outer one sets it going.
  if (!crono_juego::crono.esta_en_pausa()) r.al_salir([] { crono_juego::crono.continuo(); });
  crono_juego::crono.pauso();
}

// A message full-screen: the clock paused, the label gone, m centred over the dimmed scene;
// r takes both out and resumes the clock.
void a_pantalla_completa(mensaje& m, cortina_ventana& cortina, animacion::pasos::restauracion& r) {
  pausa_crono(r);
  r.inserta(cortina, CAPA_CORTINA);
  // The label may be this very message, so it has to go before m is inserted again in its new
  // role.
  mensajes::elimino_mensaje_flotante();
  // For the animated messages this call also restarts their animation.
  m.set_centro();
  // Undoes what set_posicion_raton left if the message was last used as a label, so that it is
  // drawn without the outline.
  m.interfaz = true;
  r.inserta(m, CAPA_MENSAJE);
}

}  // namespace

// --- mensaje ------------------------------------------------------------------------------------

mensaje::mensaje(const struct_textura& t) : sprite(std::make_unique<sprite_plus>(t)) {
  interfaz = true;
  sprite->interfaz = true;
}

void mensaje::dibuja() {
  // The outlined texture serves for labels; a message on the interface layer is drawn from its own
  // picture even if the outline has already been made.
  if (interfaz || !textura_flotante) return sprite->dibuja();
  if (!sprite->visible) return;
  sf::Sprite copia = sprite->sprite;
  // The true resets the rectangle to the whole new texture, which is larger than the one the
  // copied sprite was cut for.
  copia.setTexture(*textura_flotante, true);
  // The outline adds a pixel on the left and on top, so the origin moves by one and the picture
  // stays where it was.
  copia.setOrigin(sprite->sprite.getOrigin() + sf::Vector2f(1.f, 1.f));
  WINDOW.draw(copia);
}

void mensaje::set_centro() {
  const sf::FloatRect local = sprite->sprite.getLocalBounds();
  sprite->sprite.setOrigin(local.width / 2.f, local.height / 2.f);
  sprite->set_posicion(CENTRO_INTERFAZ);
}

void mensaje::set_origen_0() { sprite->set_origen_0(); }
void mensaje::set_posicion(float x, float y) { sprite->set_posicion(x, y); }
void mensaje::set_es_visible(bool si) { sprite->visible = si; }

void mensaje::prepara_textura_flotante() {
  // Made once per message and kept, as copying a texture back to an image is slow.
  if (textura_flotante) return;
  const sf::Texture* fuente = sprite->sprite.getTexture();
  const sf::Image origen = fuente != nullptr ? fuente->copyToImage() : sf::Image();
  const sf::IntRect r = sprite->sprite.getTextureRect();
  sf::Image contorno;
  // Two pixels more each way: a border of one on every side for the outline.
  contorno.create(unsigned(r.width + 2), unsigned(r.height + 2), sf::Color::Transparent);
  for (int i = 0; i < r.height; ++i)
    for (int j = 0; j < r.width; ++j) {
      if (!lleva_contorno(origen.getPixel(unsigned(r.left + j), unsigned(r.top + i)))) continue;
      // The picture is copied in one pixel further right and down, so these nine pixels are the
      // one at (j, i) and its neighbours.
      for (int di = 0; di < 3; ++di)
        for (int dj = 0; dj < 3; ++dj) contorno.setPixel(unsigned(j + dj), unsigned(i + di), sf::Color::Black);
    }
  // The last argument applies the source's alpha, so transparent pixels of the picture leave the
  // black outline visible instead of erasing it.
  contorno.copy(origen, 1, 1, r, true);
  sf::Texture t;
  if (!t.loadFromImage(contorno)) throw std::runtime_error("No se pudo crear la textura del mensaje flotante");
  textura_flotante = std::move(t);
}

// Puts the label beside the mouse and then pushes it back inside the game view. The bounds are
// measured after the move, because the correction is the difference from them.
void mensaje::set_posicion_raton() {
  prepara_textura_flotante();
  interfaz = false;
  sprite->set_origen_0();
  sprite->set_posicion_raton();
  sprite->suma_posicion(DESPLAZAMIENTO_ETIQUETA.x, DESPLAZAMIENTO_ETIQUETA.y);
  const sf::Vector2f tam = VISTA_JUEGO.getSize();
  const sf::Vector2f esquina = VISTA_JUEGO.getCenter() - tam / 2.f;
  const sf::FloatRect b = sprite->sprite.getGlobalBounds();
  const auto encaja = [](float v, float inicio, float lado, float medida) {
    const float min = inicio + MARGEN_ETIQUETA;
    // In a view 320 wide starting at 0, a label 100 wide at 250 is held to 218, so it moves 32 to
    // the left. The inner max covers a label wider than the view, where clamp would otherwise get
    // its limits reversed; the label then sticks to the left or top margin. The margin of 2 also
    // leaves room for the outline, which b does not count.
    return std::clamp(v, min, std::max(min, inicio + lado - MARGEN_ETIQUETA - medida));
  };
  sprite->suma_posicion(encaja(b.left, esquina.x, tam.x, b.width) - b.left,
                        encaja(b.top, esquina.y, tam.y, b.height) - b.top);
}

// --- The two animated messages ----------------------------------------------------------------

namespace {

// A message with an animation atlas over its picture, timed from the moment it is shown.
class mensaje_animado : public mensaje {
 public:
  mensaje_animado(const struct_textura& t, const char* atlas_nombre, sf::Vector2u medida, const char* error)
      : mensaje(t) {
    // The pieces are cut at fixed coordinates, so an atlas of another size is refused here rather
    // than drawn wrongly later.
    if (!recursos::carga(atlas, atlas_nombre) || atlas.getSize() != medida) throw std::runtime_error(error);
  }
  // Centring is the step just before a message is shown, so each showing starts from the first
  // frame.
  void set_centro() override {
    mensaje::set_centro();
    reloj.restart();
  }

 protected:
  // Draws a piece of the atlas at p on the picture, moving with it.
  void dibuja_trozo(sf::IntRect trozo, sf::Vector2f p) const {
    sf::Sprite s(atlas, trozo);
    s.setPosition(p);
    // With the picture's transform, p counts from the picture's own top left corner wherever the
    // message stands.
    WINDOW.draw(s, sprite->sprite.getTransform());
  }
  sf::Texture atlas;
  sf::Clock reloj;
};

class mensaje_tecleo_desarrollador final : public mensaje_animado {
 public:
  explicit mensaje_tecleo_desarrollador(const struct_textura& t)
      : mensaje_animado(t, "agujero_desarrollador_tecleo.png", {525, 246},
                        "No se pudo cargar la animación del agujero") {}
  // Still at first, then typing, then tapping its fingers for the rest of the 10-second cycle.
  static int cuadro_en_atlas(int n) {
    // n counts tenths of a second from 0 to 99. Values 7 to 45 play frames 1 to 39 once; after
    // that 40 and 41 alternate, with 41 when the last digit is 7, 8 or 9.
    if (n < 7) return 0;
    if (n > 45) return n % 10 > 6 ? 41 : 40;
    return n - 6;
  }
  void dibuja() override {
    mensaje::dibuja();
    if (!sprite->visible) return;
    const int n = int((reloj.getElapsedTime().asMicroseconds() / 100000) % 100);
    const int c = cuadro_en_atlas(n);
    // The atlas has 7 frames to a row, each 75 by 41: frame 40 is column 5 of row 5, cut from
    // (375, 205).
    dibuja_trozo({c % 7 * 75, c / 7 * 41, 75, 41}, {151.f, 81.f});
  }
};

class mensaje_epilogo final : public mensaje_animado {
 public:
  explicit mensaje_epilogo(const struct_textura& t)
      : mensaje_animado(t, "final_vida_cotidiana_gestos.png", {1920, 1904},
                        "No se pudo cargar la animación del epílogo") {}
  void dibuja() override {
    mensaje::dibuja();
    if (!sprite->visible) return;
    const sf::Int64 ms = reloj.getElapsedTime().asMilliseconds();
    struct tira {
      int x0, ancho, periodo;
    };
    // The picture is animated in two strips that together span 320 pixels. Both have 80 frames,
    // but at 75 and 100 milliseconds each they repeat after 6 and 8 seconds.
    for (const tira t : {tira{0, 213, 75}, tira{213, 107, 100}}) {
      const int f = int(ms / t.periodo % 80);
      // Six frames to a row, each 320 by 136: frame 10 is column 4 of row 1, so the left strip is
      // cut from (1280, 136).
      dibuja_trozo({f % 6 * 320 + t.x0, f / 6 * 136, t.ancho, 136}, {float(t.x0), 24.f});
    }
  }
};

mensaje* nuevo_mensaje(id_mensaje id, const struct_textura& t) {
  if (id == id_mensaje::final_vida_cotidiana) return new mensaje_epilogo(t);
  if (id == id_mensaje::comentario_agujero_desarrollador) return new mensaje_tecleo_desarrollador(t);
  return new mensaje(t);
}

}  // namespace

// --- The catalogue ------------------------------------------------------------------------------

void mensajes::creo() {
  // Set before the early return, so that every call renews the scene's hook even when the
  // catalogue already exists.
  ESCENA.quita_etiqueta_flotante = [] { elimino_mensaje_flotante(); };
  if (!map_mensajes.empty()) return;
// The message list is expanded with these two macros: the first takes the texture with the msj_
// prefix, the second the texture named just like the id.
#define BROL587_MSJ(n, nombre) \
  map_mensajes[id_mensaje::nombre] = nuevo_mensaje(id_mensaje::nombre, texturas::msj_##nombre);
#define BROL587_PROPIO(n, nombre) \
  map_mensajes[id_mensaje::nombre] = nuevo_mensaje(id_mensaje::nombre, texturas::nombre);
  BROL587_MENSAJES(BROL587_MSJ, BROL587_PROPIO)
#undef BROL587_MSJ
#undef BROL587_PROPIO
}

// --- Full-screen messages -----------------------------------------------------------------------

void mensajes::muestro(id_mensaje id) {
  // With the window closed or an exit requested, nothing is shown and AL_CERRAR is not called
  // either.
  if (!sigue_abierta()) return;
  mensaje& m = busca_o_falla(id);
  {
    // Declared before r, so it is destroyed after r has taken it out of the scene. The inner block
    // ends both before AL_CERRAR runs, which therefore finds the message gone.
    cortina_ventana cortina;
    animacion::pasos::restauracion r;
    a_pantalla_completa(m, cortina, r);
    sonido_de(id);
    const bool epilogo = id == id_mensaje::final_vida_cotidiana;
    if (epilogo) audio::musica_1.play();
    animacion::espera_tecla_o_clic(epilogo ? sf::seconds(3.f) : sf::Time::Zero);
    if (epilogo) audio::musica_1.stop();
  }
  RELOJ.restart();  // DELTA_TIME stays: the next frame's step starts after the message
  jugador_activo_parado();
}

void mensajes::muestro_rechazo(id_mensaje id) {
  // The sound goes first because muestro does not return until the message is over.
  REPRODUCE_EFECTO(efecto::error);
  muestro(id);
}

// --- Questions ----------------------------------------------------------------------------------

namespace {

// What a question changes on its message, put back afterwards.
struct estado_mensaje {
  // Needed because the message object is shared by every use of its id, and coloca_pregunta moves
  // it and changes its flags.
  sf::Vector2f posicion, origen;
  bool interfaz, visible, sprite_visible;

  explicit estado_mensaje(const mensaje& m)
      : posicion(m.sprite->sprite.getPosition()),
        origen(m.sprite->sprite.getOrigin()),
        interfaz(m.interfaz),
        visible(m.visible),
        sprite_visible(m.sprite->visible) {}
  void restaura(mensaje& m) const {
    m.sprite->sprite.setPosition(posicion);
    m.sprite->sprite.setOrigin(origen);
    m.interfaz = interfaz;
    m.visible = visible;
    m.sprite->visible = sprite_visible;
  }
};

void coloca_pregunta(mensaje& m, std::array<boton*, 2> botones) {
  const sf::Vector2f c = VISTA_INTERFAZ.getCenter();
  const sf::FloatRect local = m.sprite->sprite.getLocalBounds();
  const auto ancho = [](const boton* b) { return b->sprite->texturas_iniciales->ancho_cuadro; };
  const auto alto = [](const boton* b) { return b->sprite->texturas_iniciales->alto_cuadro; };
  constexpr float HUECO = 16.f, SEPARACION = 8.f;
  const float hb = std::max(alto(botones[0]), alto(botones[1]));
  const float fila = ancho(botones[0]) + HUECO + ancho(botones[1]);
  // Message, gap and buttons are centred as one block, rounded down to whole pixels. Around (160,
  // 100), a message 40 high with buttons of 30 by 12 makes 60 in height, so it starts at row 70;
  // the button row is 76 wide, with the buttons at columns 122 and 168 on row 118.
  const float arriba = std::floor(c.y - (local.height + SEPARACION + hb) / 2.f);
  const float izquierda = std::floor(c.x - fila / 2.f);
  m.sprite->set_origen_0();
  m.sprite->set_posicion(std::floor(c.x - local.width / 2.f), arriba);
  m.sprite->visible = true;
  m.interfaz = true;
  ESCENA.inserta(&m, CAPA_PREGUNTA);
  float x = izquierda;
  for (boton* b : botones) {
    // The two buttons are reused from question to question, so whatever the last one left is reset
    // here.
    b->activo = true;
    b->prueba_por_limites = true;
    b->reinicia_animacion();
    b->set_origen_0();
    b->set_posicion(x, arriba + local.height + SEPARACION + std::floor((hb - alto(b)) / 2.f));
    ESCENA.inserta(b, CAPA_BOTONES);
    x += ancho(b) + HUECO;
  }
}

// Reads this pass's events; the answer once a press and its release fell on the same button.
std::optional<int> lee_respuesta(std::array<boton*, 2> botones, boton*& pulsado) {
  sf::Event e;
  while (leo_evento_ventana(e)) {
    if (e.type == sf::Event::Closed) {
      solicita_salida();
      return std::nullopt;
    }
    // The release may happen outside the window and not be seen, so the press is forgotten.
    if (e.type == sf::Event::LostFocus) pulsado = nullptr;
    if (eventos::es_boton_izdo(e, sf::Event::MouseButtonPressed)) {
      // A press outside both buttons also cancels an earlier one.
      pulsado = nullptr;
      for (boton* b : botones)
        if (b->raton_encima()) {
          pulsado = b;
          break;
        }
    }
    if (eventos::es_boton_izdo(e, sf::Event::MouseButtonReleased)) {
      if (pulsado != nullptr && pulsado->raton_encima()) return pulsado == botones[0] ? 0 : 1;
      pulsado = nullptr;
    }
  }
  return std::nullopt;
}

}  // namespace

// Gives 0 for yes, 1 for no and 2 when the game is closing before an answer. An unknown id throws
// even while closing, because it is checked first.
int mensajes::respuesta_si_no(id_mensaje id) {
  mensaje* pregunta = busca(id);
  if (pregunta == nullptr) throw std::invalid_argument("Mensaje de confirmación inexistente");
  if (!sigue_abierta()) return 2;
  static boton si(texturas::opc_si), no(texturas::opc_no);
  const std::array<boton*, 2> botones{&si, &no};
  // The buttons are static and shared by every question, so a second question inside the first
  // could not have its own.
  if (ESCENA.contiene(&si) || ESCENA.contiene(&no))
    throw std::logic_error("Ya hay una confirmación en la escena");
  elimino_mensaje_flotante();
  mensaje& m = *pregunta;
  // Also reached when confirmo_sobre_comentario gets the same id for comment and question, as the
  // comment is still in the scene. The label was removed above, so a message that was merely
  // floating passes.
  if (ESCENA.contiene(&m)) throw std::invalid_argument("El mensaje de confirmación ya está en la escena");

  // Taken before coloca_pregunta changes the message, and declared before fin, whose closing
  // function uses both this and the overlay.
  const estado_mensaje antes(m);
  cortina_ventana cortina;
  animacion::pasos::fin_secuencia fin;
  pausa_crono(fin);
  fin.al_salir([&] {
    for (dibujable* d : {static_cast<dibujable*>(&si), static_cast<dibujable*>(&no),
                         static_cast<dibujable*>(&m), static_cast<dibujable*>(&cortina)})
      ESCENA.elimina(d);
    antes.restaura(m);
    // Clears the click that gave the answer, so that the game does not take it as its own.
    CLIC_IZDO = SUELTO_BOTON_IZDO = false;
    suelta_flechas();
  });

  ESCENA.inserta(&cortina, CAPA_CORTINA_PREGUNTA);
  coloca_pregunta(m, botones);
  // Drops the events already waiting, so that a click made before the question appeared cannot
  // answer it.
  animacion::descarta_eventos();
  RELOJ.restart();
  boton* pulsado = nullptr;
  int respuesta = 2;
  while (sigue_abierta()) {
    DELTA_TIME = RELOJ.restart().asSeconds();
    if (const auto r = lee_respuesta(botones, pulsado)) {
      respuesta = *r;
      break;
    }
    // A request to close read just now ends the question with 2, without drawing another frame.
    if (!sigue_abierta()) break;
    for (boton* b : botones) b->run(b->raton_encima());
    ESCENA.dibuja();
    audio::actualizo();
  }
  return respuesta;
}

int mensajes::confirmo_sobre_comentario(id_mensaje comentario, id_mensaje pregunta) {
  if (!sigue_abierta()) return 2;
  // Without a comment there is nothing to keep behind the question, so it is asked directly.
  if (comentario == id_mensaje::ninguno) return respuesta_si_no(pregunta);
  mensaje& c = busca_o_falla(comentario);
  cortina_ventana cortina;
  animacion::pasos::fin_secuencia fin;
  fin.al_salir([] {
    tomo_clic();
    jugador_activo_parado();
  });
  a_pantalla_completa(c, cortina, fin);
  SUELTO_BOTON_IZDO = CLIC_IZDO = false;
  animacion::espera_tecla_o_clic(sf::Time::Zero);
  tomo_clic();
  // The answer is worked out before fin ends, so the comment stays on the screen, dimmed behind
  // the question, until the player decides.
  return respuesta_si_no(pregunta);
}

// --- Floating labels ----------------------------------------------------------------------------

void mensajes::muestro_mensaje_flotante(id_mensaje id) {
  if (id == id_mensaje::ninguno) return;
  MUESTRA_MENSAJE_FLOTANTE = true;
  mensaje& m = busca_o_falla(id);
  m.sprite->visible = true;
  // Done before the test for the same id, so that repeated calls make the label follow the mouse
  // without inserting it again.
  m.set_posicion_raton();
  m.iluminable = false;
  if (mensaje_flotando && id_mensaje_flotante == id) return;
  // The old label leaves while id_mensaje_flotante still names it; setting the new id first would
  // lose track of it.
  if (mensaje_flotando) elimino_mensaje_flotante();
  ESCENA.inserta(&m, CAPA_MENSAJE);
  mensaje_flotando = true;
  id_mensaje_flotante = id;
}

void mensajes::elimino_mensaje_flotante() {
  if (!mensaje_flotando) return;
  mensaje_flotando = false;
  // The id is copied because the state is cleared before the removal.
  const id_mensaje id = id_mensaje_flotante;
  id_mensaje_flotante = id_mensaje::ninguno;
  elimino_mensaje_flotante(id);
}

// Takes the message out of the scene without touching the label's state; for the current label use
// the overload without arguments, which clears that too.
void mensajes::elimino_mensaje_flotante(id_mensaje id) {
  if (id == id_mensaje::ninguno) return;
  if (mensaje* m = busca(id)) ESCENA.elimina(m);
}
