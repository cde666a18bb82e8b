#include "interfaz/teclado.hpp"

#include <SFML/Graphics/Sprite.hpp>

#include "interfaz/botones.hpp"
#include "interfaz/cortinas.hpp"
#include "interfaz/mensajes.hpp"
#include "motor/audio.hpp"
#include "motor/espera.hpp"
#include "motor/eventos.hpp"
#include "motor/globales.hpp"
#include "motor/pasos.hpp"
#include "motor/raton.hpp"
#include "motor/texturas.hpp"
#include "motor/video.hpp"

std::function<int(teclado::modo)> teclado::RESPUESTA_PRUEBA;
std::function<float()> teclado::PASO_PRUEBA;
std::function<void(char)> teclado::REPRODUCE_TONO = audio::reproduzco_tecla;

namespace {

constexpr int CAPA_VELO_TECLADO = 10100;
constexpr int CAPA_TECLADO = 10200;
const sf::Vector2f CENTRO(160.f, 100.f);
// The display: the first digit's top-left corner and the step to the next.
constexpr float PANTALLA_X = 132.f, PANTALLA_Y = 48.f, PASO_DIGITO = 16.f;

// A key as it stands on the keypad: its picture, the tone it plays and its top-left corner.
struct tecla_rejilla {
  const struct_textura* textura;
  char tono;
  sf::Vector2f esquina;
};

// Row by row, as the player sees them.
const std::array<tecla_rejilla, teclado::TECLAS> REJILLA{{
    {&texturas::boton_1, '1', {128.f, 70.f}},
    {&texturas::boton_2, '2', {152.f, 70.f}},
    {&texturas::boton_3, '3', {176.f, 70.f}},
    {&texturas::boton_4, '4', {128.f, 85.f}},
    {&texturas::boton_5, '5', {152.f, 85.f}},
    {&texturas::boton_6, '6', {176.f, 85.f}},
    {&texturas::boton_7, '7', {128.f, 102.f}},
    {&texturas::boton_8, '8', {152.f, 102.f}},
    {&texturas::boton_9, '9', {176.f, 102.f}},
    {&texturas::boton_borrar, '*', {128.f, 118.f}},
    {&texturas::boton_0, '0', {152.f, 118.f}},
    {&texturas::boton_intro, '#', {176.f, 118.f}},
}};

// Where each of botones (1 to 9, 0, intro, clear) stands in the grid.
constexpr std::array<std::size_t, teclado::TECLAS> EN_REJILLA{0, 1, 2, 3, 4, 5, 6, 7, 8, 10, 11, 9};
constexpr std::size_t INTRO = 10, BORRAR = 11;  // in botones
constexpr std::size_t boton_del_digito(int d) { return d == 0 ? 9 : std::size_t(d - 1); }

std::unique_ptr<sprite_plus> sprite_de_interfaz(const struct_textura& t) {
  auto s = std::make_unique<sprite_plus>(t);
  s->interfaz = true;
  s->iluminable = false;
  return s;
}

float paso_de_pasada() { return teclado::PASO_PRUEBA ? teclado::PASO_PRUEBA() : RELOJ.restart().asSeconds(); }

// This pass's events, read as the main loop reads the mouse; while the call plays a press is
// not taken. Keys are ignored; a close requests the exit.
void lee_eventos(bool llamando) {
  sf::Event e;
  bool pulsado = false;
  while (eventos::lee_evento_fotograma(e, pulsado)) {
    if (e.type == sf::Event::Closed) solicita_salida();
    if (llamando && eventos::es_boton_izdo(e, sf::Event::MouseButtonPressed)) continue;
    eventos::atiende_raton(e);
  }
}

}  // namespace

teclado::teclado() : fondo(sprite_de_interfaz(texturas::teclado)), cursor(sprite_de_interfaz(texturas::cursor)) {
  interfaz = true;
  iluminable = false;
  fondo->set_origen_centro();
  fondo->set_posicion(CENTRO);
  cursor->set_origen_0();
  for (std::size_t i = 0; i < TECLAS; ++i) {
    teclas[i] = std::make_unique<boton>(*REJILLA[i].textura);
    teclas[i]->prueba_por_limites = true;
    teclas[i]->sprite->iluminable = false;
    teclas[i]->set_origen_0();
    teclas[i]->set_posicion(REJILLA[i].esquina.x, REJILLA[i].esquina.y);
  }
  for (std::size_t i = 0; i < TECLAS; ++i) botones[i] = teclas[EN_REJILLA[i]].get();
}

teclado::~teclado() = default;

void teclado::reset() {
  valor = 0;
  digitos.clear();
  completo = cancelado = false;
  for (boton* b : botones) b->reinicia_animacion();
}

void teclado::run() {
  for (boton* b : botones) b->run();
  check_clic_tecla();
}

void teclado::check_clic_tecla() {
  if (pulsa_digito()) return;
  if (botones[INTRO]->clic_izdo()) {
    completo = true;
    return entra('#');
  }
  if (botones[BORRAR]->clic_izdo()) {
    REPRODUCE_TONO('*');
    if (!digitos.empty()) digitos.pop_back();
    valor = digitos.empty() ? 0 : std::stoi(digitos);
    CLIC_IZDO = SUELTO_BOTON_IZDO = false;
    return;
  }
  // A press between the keys waits, button held, to be moved onto a key or off the picture.
  if (CLIC_IZDO && !fondo->sprite.getGlobalBounds().contains(raton::coordenadas_interfaz())) {
    cancelado = true;
    CLIC_IZDO = SUELTO_BOTON_IZDO = false;
  }
}

bool teclado::pulsa_digito() {
  for (int d = 0; d <= 9; ++d) {
    if (!botones[boton_del_digito(d)]->clic_izdo()) continue;
    const char c = char('0' + d);
    if (digitos.size() < CIFRAS) digitos.push_back(c);
    entra(c);
    return true;
  }
  return false;
}

// A digit or intro taken: its tone, the value of what is typed, the click spent.
void teclado::entra(char c) {
  REPRODUCE_TONO(c);
  valor = digitos.empty() ? 0 : std::stoi(digitos);
  CLIC_IZDO = SUELTO_BOTON_IZDO = false;
  if (digitos.size() == CIFRAS) completo = true;
}

void teclado::dibuja() {
  fondo->dibuja();
  for (boton* b : botones) b->dibuja();
  escribe();
}

void teclado::escribe() {
  float x = PANTALLA_X;
  for (const char c : digitos) {
    sf::Sprite cifra(texturas::array_numeros[std::size_t(c - '0')].frente);
    cifra.setPosition(x, PANTALLA_Y);
    WINDOW.draw(cifra);
    x += PASO_DIGITO;
  }
  if (digitos.size() >= CIFRAS) return;
  cursor->set_posicion(x, PANTALLA_Y);
  cursor->dibuja();
}

int teclado::mostrar(modo m) {
  mensajes::elimino_mensaje_flotante();
  int numero = -1;
  if (RESPUESTA_PRUEBA) {
    numero = RESPUESTA_PRUEBA(m);
  } else {
    static teclado teclas;
    numero = teclas.muestra(m);
  }
  CLIC_IZDO = SUELTO_BOTON_IZDO = false;
  return numero;
}

int teclado::muestra(modo m) {
  cortina_ventana velo;
  {
    animacion::pasos::restauracion r;
    r.inserta(*this, CAPA_TECLADO);
    r.inserta(velo, CAPA_VELO_TECLADO);
    reset();
    CLIC_IZDO = SUELTO_BOTON_IZDO = false;
    teclea(m);
  }
  return !animacion::sigue_abierta() || cancelado ? -1 : valor;
}

void teclado::teclea(modo m) {
  bool llamando = false;
  float espera_llamada = 0.f, en_llamada = 0.f;  // seconds
  while (animacion::sigue_abierta()) {
    lee_eventos(llamando);
    DELTA_TIME = paso_de_pasada();
    if (!animacion::sigue_abierta()) break;
    if (llamando) {
      en_llamada += DELTA_TIME;
      if (en_llamada >= espera_llamada) break;
    } else {
      run();
      if (cancelado) break;
      if (completo) {
        if (m != modo::telefono || digitos.size() != CIFRAS) break;
        espera_llamada = audio::reproduzco_llamada_telefono().asSeconds();
        llamando = true;
      }
    }
    ESCENA.dibuja();  // the world stands still behind the keypad
  }
  if (llamando) audio::detengo_llamada_telefono();
}
