/*
 * Holds the drawables in a map sorted by layer and turns them into frames. run gives them their
 * logic over a snapshot, then applies the layer changes requested meanwhile. Drawing goes through
 * compone, which picks the background and then either a single pass or, under the torch, a shaded
 * pass followed by an unshaded one; muestra puts the result on screen, while captura copies it to
 * a texture instead.
 */
#include "motor/escena.hpp"

#include <algorithm>
#include <iostream>
#include <vector>

#include "motor/globales.hpp"
#include "motor/raton.hpp"
#include "motor/recursos.hpp"
#include "motor/shaders.hpp"
#include "motor/video.hpp"
#include "motor/vistas.hpp"

escena_juego ESCENA;

namespace {

void pon_vista(const dibujable& d) { WINDOW.setView(vista_de(d)); }

void avisa_nulo(int capa) { std::cerr << "Error puntero al grafico nulo en la capa" << capa << '\n'; }

}  // namespace

const sf::View& vista_de(const dibujable& d) { return d.interfaz ? VISTA_INTERFAZ : VISTA_JUEGO; }

void escena_juego::inserta(dibujable* d) { inserta(d, 0); }

void escena_juego::inserta(dibujable* d, int nueva_capa) {
  if (d == nullptr) return;
  d->visible = true;
  if (contiene(d)) return;
  d->capa = nueva_capa;
  capas.emplace(nueva_capa, d);
}

bool escena_juego::contiene(const dibujable* d) const {
  if (d == nullptr) return false;
  // The whole map is searched by pointer, because d->capa may already hold a new layer while the
  // entry still sits under the old one.
  return std::any_of(capas.begin(), capas.end(), [d](const auto& e) { return e.second == d; });
}

bool escena_juego::elimina(dibujable* d) {
  if (d == nullptr) return false;
  if (std::erase_if(capas, [d](const auto& e) { return e.second == d; }) == 0) return false;
  d->visible = false;
  return true;
}

bool escena_juego::kill(dibujable* d) {
  // An element outside the scene is not deleted and stays with the caller; one inside must have
  // been made with new.
  if (d == nullptr || !elimina(d)) return false;
  delete d;
  return true;
}

bool escena_juego::cambia_de_capa(dibujable* d, int nueva_capa) {
  if (!elimina(d)) return false;
  // The element lands after those already in that layer, and inserta makes it visible even if it
  // was hidden.
  inserta(d, nueva_capa);
  return true;
}

void escena_juego::actualizo_capas() {
  // They are collected first, since moving an element erases its entry and would invalidate an
  // iterator standing on it.
  std::vector<dibujable*> cambiados;
  for (const auto& [capa_actual, d] : capas)
    if (d != nullptr && d->capa_cambiada) cambiados.push_back(d);
  for (dibujable* d : cambiados) {
    cambia_de_capa(d, d->capa);
    d->capa_cambiada = false;
  }
}

void escena_juego::run() {
  MUESTRA_MENSAJE_FLOTANTE = false;
  // A snapshot, because blocking walks run the scene again from inside an element's run,
  // and elements come and go during the pass.
  std::vector<dibujable*> foto;
  foto.reserve(capas.size());
  for (const auto& [capa_actual, d] : capas)
    if (d != nullptr) foto.push_back(d);
  for (dibujable* d : foto) {
    // Hidden elements run too: visible only governs drawing.
    if (d->sin_run) continue;
    pon_vista(*d);
    d->run();
  }
  actualizo_capas();
  if (!MUESTRA_MENSAJE_FLOTANTE && quita_etiqueta_flotante) quita_etiqueta_flotante();
}

sf::Vector2<float> posicion_luz(std::optional<sf::Vector2<float>> punto) {
  if (!punto) {
    const sf::Vector2i m = raton::posicion_ventana();
    const sf::Vector2u tam = WINDOW.getSize();
    const sf::IntRect ventana(0, 0, static_cast<int>(tam.x), static_cast<int>(tam.y));
    if (ventana.contains(m)) punto = WINDOW.mapPixelToCoords(m, VISTA_JUEGO);
  }
  if (!punto) return {-1.f, -1.f};
  // Every dark room is one 320 by 200 cell of the world.
  const int i = static_cast<int>(punto->x) / static_cast<int>(ANCHO_PANTALLA);
  const int j = static_cast<int>(punto->y) / static_cast<int>(ALTO_PANTALLA);
  // World point (400, 250) lies in cell i = 1, j = 1, so x gives (400 - 320) / 320 = 0.25 and y
  // gives 1 - (250 - 200) / 200 = 0.75.
  return {(punto->x - float(ANCHO_PANTALLA) * i) / float(ANCHO_PANTALLA),
          1.f - (punto->y - float(ALTO_PANTALLA) * j) / float(ALTO_PANTALLA)};
}

void escena_juego::compone(std::optional<sf::Vector2<float>> luz) {
  const bool oscura = vistas::es_zona_oscura(vistas::actual);
  // In a dark view the torch is decided afresh for every frame, so what activo_linterna sets lasts
  // only in the other views. An unset hook means no torch.
  if (oscura) ACTIVO_SHADER_LINTERNA = alumbra_con_linterna && alumbra_con_linterna(vistas::actual);
  const bool mundo_visible = !oscura || ACTIVO_SHADER_LINTERNA;
  if (ACTIVO_SHADER_LINTERNA) {
    SHADER_LINTERNA.setUniform("lightPos", posicion_luz(luz));
    SHADER_LINTERNA.setUniform("windowSize", sf::Vector2f(WINDOW.getSize()));
  }

  // A dark view without the torch shows only the interface elements, which dibuja_pasada still
  // draws.
  if (!mundo_visible) {
    WINDOW.clear(sf::Color::Black);
  } else if (fondo_cargado) {
    WINDOW.clear(sf::Color::Black);
    WINDOW.setView(VISTA_JUEGO);
    // The world picture is opaque: nothing under it needs blending, which saves a whole
    // window's worth of reads on every frame.
    sf::RenderStates opaco(sf::BlendNone);
    if (ACTIVO_SHADER_LINTERNA) opaco.shader = &SHADER_LINTERNA;
    WINDOW.draw(fondo, opaco);
  } else {
    WINDOW.clear(color);
  }

  if (ACTIVO_SHADER_LINTERNA) {
    dibuja_bajo_linterna();
    dibuja_sobre_linterna();
  } else {
    dibuja_pasada(mundo_visible);
  }
}

void escena_juego::dibuja_pasada(bool mundo_visible) {
  for (const auto& [capa_actual, d] : capas) {
    if (d == nullptr) {
      avisa_nulo(capa_actual);
    } else if (d->visible && (d->interfaz || mundo_visible)) {
      pon_vista(*d);
      d->dibuja();
    }
  }
}

// What the torch lights, in grey through its disc; whatever is not shaded waits for the pass
// over it.
void escena_juego::dibuja_bajo_linterna() {
  DIBUJO_EN_LINTERNA = true;
  for (const auto& [capa_actual, d] : capas) {
    if (d == nullptr) {
      avisa_nulo(capa_actual);
    } else if (d->visible && !d->interfaz && d->iluminable) {
      pon_vista(*d);
      d->dibuja();
    }
  }
  DIBUJO_EN_LINTERNA = false;
}

// The interface and whatever must not be shaded, over the lit picture.
void escena_juego::dibuja_sobre_linterna() {
  // The condition is the exact opposite of the shaded pass's, so a visible element is drawn in
  // just one of the two. An unshaded element in layer 5 therefore covers a shaded one in layer 50.
  for (const auto& [capa_actual, d] : capas) {
    if (d == nullptr) {
      avisa_nulo(capa_actual);
    } else if (d->visible && (d->interfaz || !d->iluminable)) {
      pon_vista(*d);
      d->dibuja();
    }
  }
}

void escena_juego::dibuja() {
  compone(std::nullopt);
  muestra();
}

void escena_juego::dibuja(sf::Vector2<float> p) {
  compone(p);
  muestra();
}

void escena_juego::muestra() {
  WINDOW.display();
  raton::olvido_posicion();
}

bool escena_juego::captura(sf::Texture& t) {
  const sf::Vector2u tam = WINDOW.getSize();
  // The update below copies the whole window, so the texture must be at least as large.
  if (!t.create(tam.x, tam.y)) return false;
  compone(std::nullopt);
  // The copy is taken from the frame just composed, without a display call, so capturing does not
  // show it.
  t.update(WINDOW);
  return true;
}

void escena_juego::oculta_elementos() {
  // Layer 0 keeps its state, here and in muestra_elementos.
  for (auto& [capa_actual, d] : capas)
    if (d != nullptr && capa_actual != 0) d->visible = false;
}

void escena_juego::muestra_elementos() {
  // Elements that were already hidden before oculta_elementos are shown as well.
  for (auto& [capa_actual, d] : capas)
    if (d != nullptr && capa_actual != 0) d->visible = true;
}

void escena_juego::espera(float segundos, bool con_run) {
  // The wait ends with the first frame that reaches segundos: at 0.04 s a frame, 0.1 s takes three
  // frames and lasts 0.12 s. Zero or less draws nothing.
  for (float pasado = 0.f; pasado < segundos;) {
    DELTA_TIME = RELOJ.restart().asSeconds();
    pasado += DELTA_TIME;
    if (con_run) run();
    dibuja();
  }
}

void escena_juego::pausa(float segundos) { espera(segundos, false); }
void escena_juego::pausa_con_run(float segundos) { espera(segundos, true); }

void escena_juego::set_fondo(const std::filesystem::path& p) {
  // On failure the flag stays false and compone fills the window with color instead.
  fondo_cargado = recursos::carga(textura_fondo, p.generic_string());
  if (fondo_cargado) {
    fondo.setTexture(textura_fondo);
  } else {
    std::cout << "Error al cargar la imagen de fondo" << " -> " << p << '\n';
  }
}

void escena_juego::set_color(const sf::Color& c) {
  fondo_cargado = false;
  color = c;
}

void escena_juego::activo_linterna() { ACTIVO_SHADER_LINTERNA = !ACTIVO_SHADER_LINTERNA; }
