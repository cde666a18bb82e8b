/*
 * Holds the state shared across the game, with small helpers that change several flags together,
 * compare floats within a tolerance and set up the walkable mask.
 */
#include "motor/globales.hpp"

#include <cmath>

#include "motor/colision.hpp"
#include "motor/texturas.hpp"
#include "motor/video.hpp"

std::filesystem::path RUTA_ARCHIVOS;
std::filesystem::path RUTA_PARTIDAS;

sf::Clock RELOJ;
float DELTA_TIME = 0.f;
sf::Sprite SPRITE_CAMINO;

bool SALIDA_SOLICITADA = false;
bool LOGROS_SIN_GUARDAR = false;
bool PARTIDA_TERMINADA = false;
bool BROMA_GAME_OVER_MOSTRADA = false;
bool TRUCOS_CTRL_ACTIVOS = false;
bool MODO_DIOS = false;
bool MUESTRA_MENSAJE_FLOTANTE = false;

bool CLIC_IZDO = false;
bool SUELTO_BOTON_IZDO = false;
bool ARRASTRANDO_SPRITE = false;
bool TECLA_ARRIBA = false;
bool TECLA_ABAJO = false;
bool TECLA_DERECHA = false;
bool TECLA_IZQUIERDA = false;

void tomo_clic() { CLIC_IZDO = SUELTO_BOTON_IZDO = ARRASTRANDO_SPRITE = false; }

void suelta_flechas() {
  TECLA_ARRIBA = TECLA_ABAJO = TECLA_DERECHA = TECLA_IZQUIERDA = false;
}

// The request flag is left set whether or not the window closes. Clicks and arrows are cleared so
// that held input does not act while the exit waits.
void solicita_salida() {
  SALIDA_SOLICITADA = true;
  SUELTO_BOTON_IZDO = false;
  CLIC_IZDO = false;
  suelta_flechas();
  if (!LOGROS_SIN_GUARDAR || PARTIDA_TERMINADA) WINDOW.close();
}

// The bound is strict: 1 and 1.5 with eps 0.5 are not equal, and eps 0 matches nothing.
bool IGUAL(float a, float b, float eps) { return std::fabs(a - b) < eps; }

bool IGUAL_COORDENADAS(const sf::Vector2<float>& a, const sf::Vector2<float>& b, float eps) {
  return IGUAL(a.x, b.x, eps) && IGUAL(a.y, b.y, eps);
}

void INICIALIZA_CAMINO() {
  SPRITE_CAMINO.setTexture(texturas::camino.frente, true);
  // The size comes from the collision mask, and the rectangle is set after setTexture, whose reset
  // would overwrite it.
  const sf::Vector2u tam = Collision::bitmasks().get(texturas::camino.frente).tam();
  SPRITE_CAMINO.setTextureRect({0, 0, int(tam.x), int(tam.y)});  // the texture itself is empty
  SPRITE_CAMINO.setPosition(0.f, 0.f);
}
