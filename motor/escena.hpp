// Everything on screen is a dibujable kept, by layer, in the one scene ESCENA.
#pragma once

#include <SFML/Graphics/Color.hpp>
#include <SFML/Graphics/Sprite.hpp>
#include <SFML/Graphics/Texture.hpp>
#include <SFML/Graphics/View.hpp>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>

enum class id_vista : int;

class dibujable {
 public:
  virtual ~dibujable() = default;
  virtual void dibuja() = 0;  // on WINDOW, under the view the scene has set
  virtual void run() = 0;     // one frame of logic

  bool visible = true;
  bool interfaz = false;    // run and drawn in the fixed interface space
  bool iluminable = true;   // goes through the flashlight picture; false: drawn again over it
  int capa = 0;             // the layer; room objects use their foot height
  bool capa_cambiada = false;
  bool sin_run = false;     // draw-only
};

// The view an element is run, drawn and hit-tested under: VISTA_INTERFAZ or VISTA_JUEGO.
const sf::View& vista_de(const dibujable& d);

class escena_juego {
 public:
  // Equal layers keep insertion order. The scene owns none of these.
  std::multimap<int, dibujable*> capas;
  sf::Sprite fondo;
  sf::Texture textura_fondo;
  sf::Color color = sf::Color::Black;
  bool fondo_cargado = false;
  // Set by the layers above: the floating label's removal when no one asked for it during a
  // pass, and whether the active character lights a dark view with the torch.
  std::function<void()> quita_etiqueta_flotante;
  std::function<bool(id_vista)> alumbra_con_linterna;
  // The dimming overlay that the interface makes for the engine's blocking notices (the pause
  // screen, the music switch); whoever shows one deletes it afterwards. Unset: no dimming.
  std::function<dibujable*()> crea_velo;

  void inserta(dibujable* d);
  // An element already present only becomes visible again, at its old layer.
  void inserta(dibujable* d, int capa);
  bool contiene(const dibujable* d) const;
  bool elimina(dibujable* d);
  bool kill(dibujable* d);
  bool cambia_de_capa(dibujable* d, int capa);
  void actualizo_capas();

  void run();
  void dibuja();
  // The same with the flashlight centred on world point p instead of the mouse.
  void dibuja(sf::Vector2<float> p);
  bool captura(sf::Texture& t);

  void oculta_elementos();
  void muestra_elementos();
  void pausa(float segundos);
  void pausa_con_run(float segundos);

  void set_fondo(const std::filesystem::path& p);
  void set_color(const sf::Color& c);
  void activo_linterna();

 private:
  void compone(std::optional<sf::Vector2<float>> luz);
  void dibuja_pasada(bool mundo_visible);
  void dibuja_bajo_linterna();
  void dibuja_sobre_linterna();
  void muestra();  // shows the frame; the next one asks for the pointer afresh
  void espera(float segundos, bool con_run);
};

extern escena_juego ESCENA;

// A drawable owned through a pointer: out of the scene if there, deleted, the pointer left null.
template <class T>
void borra_de_escena(T*& d) {
  if (d != nullptr && !ESCENA.kill(d)) delete d;
  d = nullptr;
}

// The layers of a blocking notice over the dimmed scene.
inline constexpr int CAPA_VELO = 20200;
inline constexpr int CAPA_AVISO = 20300;

// Where the flashlight shines, in fractions of the picture with y upwards: the given world
// point, else the mouse when it is over the window; (-1, -1) for nowhere.
sf::Vector2<float> posicion_luz(std::optional<sf::Vector2<float>> punto);
