#include "interfaz/menus.hpp"

#include <array>
#include <filesystem>
#include <optional>

#include "interfaz/botones.hpp"
#include "interfaz/cortinas.hpp"
#include "interfaz/mensajes.hpp"
#include "motor/audio.hpp"
#include "motor/cronometro.hpp"
#include "motor/espera.hpp"
#include "motor/eventos.hpp"
#include "motor/globales.hpp"
#include "motor/pasos.hpp"
#include "motor/texturas.hpp"
#include "motor/video.hpp"

namespace fs = std::filesystem;
using animacion::sigue_abierta;

acciones_menu menu_opciones::ACCIONES;

namespace {

constexpr std::size_t N_OPCIONES = 7;
using opciones = std::array<boton*, N_OPCIONES>;

// A menu item, centred at p and hovered over its rectangle.
void coloca(boton& b, sf::Vector2f p) {
  b.prueba_por_limites = true;
  b.reinicia_animacion();
  b.set_origen_centro();
  b.set_posicion(p.x, p.y);
  ESCENA.inserta(&b, CAPA_AVISO);
}

// Every item runs its hover; the highlighted one keeps it after the mouse has left.
template <std::size_t N>
void anima(const std::array<boton*, N>& items, const boton* resaltado) {
  for (boton* b : items) b->run(b == resaltado);
}

// What the menus put into the scene, taken out on every way out.
template <std::size_t N>
void al_cerrar(animacion::pasos::restauracion& r, const std::array<boton*, N>& items) {
  r.al_salir([items] {
    for (boton* b : items) ESCENA.elimina(b);
    CLIC_IZDO = SUELTO_BOTON_IZDO = false;
  });
}

fs::path ruta_partida() { return RUTA_PARTIDAS / ARCHIVO_PARTIDA; }

// --- The option menu ---------------------------------------------------------------------------

struct items_opciones {
  boton continuar{texturas::opc_continuar};
  boton cargar{texturas::opc_cargar};
  boton guardar{texturas::opc_guardar};
  boton nueva{texturas::opc_nueva};
  boton musica_on{texturas::opc_musica_on};
  boton musica_off{texturas::opc_musica_off};
  boton creditos{texturas::opc_creditos};
  boton salir{texturas::opc_salir};

  // The seven shown: the music item shows what choosing it would do.
  opciones mostradas() {
    return {&continuar, &cargar, &guardar, &nueva, audio::MUSICA_ON ? &musica_off : &musica_on, &creditos, &salir};
  }
};

items_opciones& items_menu() {
  static items_opciones items;
  return items;
}

bool hay_partida() {
  std::error_code error;
  return fs::is_regular_file(ruta_partida(), error);
}

// The item a press at that window pixel chooses: the first enabled one under it, continue
// when there is none; a press on a disabled item chooses nothing.
std::optional<std::size_t> elige(const opciones& items, sf::Vector2i pixel) {
  for (const boton* b : items)
    if (!b->activo && b->contiene_pixel(pixel)) return std::nullopt;
  for (std::size_t i = 0; i < items.size(); ++i)
    if (items[i]->contiene_pixel(pixel)) return i;
  return 0;
}

// This pass's events up to the first left press that elige turns into a choice; a close
// requests the exit. Nothing when no press chose.
template <class Elige>
auto lee_pulsacion(Elige&& elige) -> decltype(elige(sf::Event{})) {
  sf::Event e;
  while (leo_evento_ventana(e)) {
    if (e.type == sf::Event::Closed) {
      solicita_salida();
      return std::nullopt;
    }
    if (!eventos::es_boton_izdo(e, sf::Event::MouseButtonPressed)) continue;
    if (const auto eleccion = elige(e)) return eleccion;
  }
  return std::nullopt;
}

// The menu up until a choice, a close or an exit request; continue unless something was chosen.
menu_opciones::opcion pregunta_opcion(const opciones& items) {
  for (std::size_t i = 0; i < items.size(); ++i)
    coloca(*items[i], {160.f, 100.f - 36.f + 12.f * float(i)});
  const boton* resaltado = items[0];
  RELOJ.restart();
  while (sigue_abierta()) {
    DELTA_TIME = RELOJ.restart().asSeconds();
    const auto i = lee_pulsacion([&items](const sf::Event& e) { return elige(items, {e.mouseButton.x, e.mouseButton.y}); });
    if (i) return menu_opciones::opcion(*i);
    if (!sigue_abierta()) break;
    for (boton* b : items)
      if (b->activo && b->raton_encima()) resaltado = b;
    anima(items, resaltado);
    ESCENA.dibuja();
  }
  return menu_opciones::opcion::continuar;
}

void refuso_guardar() { mensajes::muestro_rechazo(id_mensaje::error_guarda_partida); }

// An existing save is replaced only after a yes.
void guardo() {
  std::error_code error;
  const bool existe = fs::exists(ruta_partida(), error);
  if (error) return refuso_guardar();
  if (existe && mensajes::respuesta_si_no(id_mensaje::confirmar_guardado) != 0) return;
  const auto& guarda = menu_opciones::ACCIONES.guarda;
  if (!guarda || !guarda()) refuso_guardar();
}

void haz(const std::function<void()>& f) {
  if (f) f();
}

void realizo(menu_opciones::opcion o) {
  using O = menu_opciones::opcion;
  const acciones_menu& a = menu_opciones::ACCIONES;
  switch (o) {
    case O::continuar: break;
    case O::cargar: haz(a.carga); break;
    case O::guardar: guardo(); break;
    case O::nueva: haz(a.nueva); break;
    case O::musica: audio::musica_on_off(); break;
    case O::creditos: haz(a.creditos); break;
    case O::salir: solicita_salida(); break;
  }
}

}  // namespace

void menu_opciones::run() {
  if (ARRASTRANDO_SPRITE || !sigue_abierta()) return;
  mensajes::elimino_mensaje_flotante();
  items_opciones& todos = items_menu();
  todos.cargar.activo = hay_partida();
  const opciones items = todos.mostradas();

  opcion eleccion = opcion::continuar;
  crono_juego::crono.pauso();
  {
    cortina_ventana cortina;
    animacion::pasos::restauracion r;
    r.inserta(cortina, CAPA_VELO);
    al_cerrar(r, items);
    eleccion = pregunta_opcion(items);
  }
  if (!WINDOW.isOpen()) return;
  if (!SALIDA_SOLICITADA) realizo(eleccion);
  if (!WINDOW.isOpen()) return;
  crono_juego::crono.continuo();
  RELOJ.restart();
  DELTA_TIME = 0.f;
}

// --- The end-of-game menu ----------------------------------------------------------------------

namespace {

// Where the game clock stands in the bar and how it looks, put back after the menu.
struct sitio_reloj {
  float x, y;
  bool centrado, parpadeo;

  static sitio_reloj de(const cronometro& c) { return {c.posicion_x, c.posicion_y, c.centrado, c.parpadeo}; }
  void pon(cronometro& c) const {
    c.posicion_x = x;
    c.posicion_y = y;
    c.centrado = centrado;
    c.parpadeo = parpadeo;
  }
};

// The clock in the middle of the screen, centred and blinking, until r ends; the clock then
// goes back to the bar as it was, running again if it ran before.
void reloj_al_centro(animacion::pasos::restauracion& r) {
  cronometro& c = crono_juego::crono;
  c.calculo();
  const sitio_reloj antes = sitio_reloj::de(c);
  if (!c.esta_en_pausa()) r.al_salir([&c] { c.continuo(); });
  r.al_salir([&c, antes] {
    ESCENA.elimina(&c);
    antes.pon(c);
    ESCENA.inserta(&c, crono_juego::CAPA_RELOJ);
  });
  c.pauso();
  sitio_reloj{160.f, 87.f, true, true}.pon(c);
  ESCENA.elimina(&c);
}

struct items_salida {
  boton nueva_partida{texturas::opc_nueva};
  boton salir{texturas::opc_salir};
};

enum class fin { nada, nueva, salir };

// A press over one of the two items chooses it; the mouse is where it is now.
std::optional<fin> elige_fin(items_salida& items) {
  if (items.nueva_partida.raton_encima()) return fin::nueva;
  if (items.salir.raton_encima()) return fin::salir;
  return std::nullopt;
}

fin pregunta_fin(items_salida& items) {
  const std::array<boton*, 2> botones{&items.nueva_partida, &items.salir};
  const boton* resaltado = botones[0];
  RELOJ.restart();
  while (sigue_abierta()) {
    DELTA_TIME = RELOJ.restart().asSeconds();
    if (const auto f = lee_pulsacion([&items](const sf::Event&) { return elige_fin(items); })) return *f;
    if (!sigue_abierta()) break;
    if (items.nueva_partida.raton_encima())
      resaltado = &items.nueva_partida;
    else if (items.salir.raton_encima())
      resaltado = &items.salir;
    anima(botones, resaltado);
    ESCENA.dibuja();
  }
  return fin::nada;
}

}  // namespace

void menu_salida::run() {
  if (!sigue_abierta()) return;
  mensajes::elimino_mensaje_flotante();
  static items_salida items;
  fin eleccion = fin::nada;
  {
    // Before the restore, which takes them out of the scene when it ends: it outlives them.
    cortina_ventana negro(sf::Color(0, 0, 0, 255));
    sprite_plus rotulo(texturas::msj_tiempo_total);
    animacion::pasos::restauracion r;
    reloj_al_centro(r);
    rotulo.interfaz = true;
    rotulo.set_origen_centro();
    rotulo.set_posicion(160.f, 75.5f);
    r.inserta(rotulo, CAPA_AVISO);
    r.inserta(crono_juego::crono, CAPA_AVISO);
    coloca(items.nueva_partida, {160.f, 110.f});
    coloca(items.salir, {160.f, 122.f});
    al_cerrar(r, std::array<boton*, 2>{&items.nueva_partida, &items.salir});
    r.inserta(negro, CAPA_VELO);
    eleccion = pregunta_fin(items);
  }
  if (!sigue_abierta()) return;
  if (eleccion == fin::nueva) haz(menu_opciones::ACCIONES.nueva);
  if (eleccion == fin::salir) solicita_salida();
}
