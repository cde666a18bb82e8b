// Paths, the frame clock, the input flags and the game flags shared by every family.
#pragma once

#include <SFML/Graphics/Sprite.hpp>
#include <SFML/System/Clock.hpp>
#include <SFML/System/Vector2.hpp>
#include <filesystem>

inline const std::filesystem::path CARPETA_RECURSOS{"data"};
inline const std::filesystem::path ARCHIVO_PARTIDA{"partida.save"};

extern std::filesystem::path RUTA_ARCHIVOS;  // the resource folder
extern std::filesystem::path RUTA_PARTIDAS;  // the user's save folder

extern sf::Clock RELOJ;   // restarted once per frame and by blocking loops when they end
extern float DELTA_TIME;  // seconds of the previous frame
extern sf::Sprite SPRITE_CAMINO;  // walkable-area mask over the whole world

extern bool SALIDA_SOLICITADA;
extern bool LOGROS_SIN_GUARDAR;
extern bool PARTIDA_TERMINADA;
extern bool BROMA_GAME_OVER_MOSTRADA;
extern bool TRUCOS_CTRL_ACTIVOS;
extern bool MODO_DIOS;
extern bool MUESTRA_MENSAJE_FLOTANTE;

extern bool CLIC_IZDO;
extern bool SUELTO_BOTON_IZDO;
extern bool ARRASTRANDO_SPRITE;
extern bool TECLA_ARRIBA;
extern bool TECLA_ABAJO;
extern bool TECLA_DERECHA;
extern bool TECLA_IZQUIERDA;

// A handler took the click: the press, its release and any drag are spent, so handlers later
// in the frame do not see them.
void tomo_clic();

// Clears the four arrow flags.
void suelta_flechas();

// Asks to quit: closes the window at once unless there is unsaved progress, in which case
// the request stays pending until the main loop settles it.
void solicita_salida();

bool IGUAL(float a, float b, float eps);
bool IGUAL_COORDENADAS(const sf::Vector2<float>& a, const sf::Vector2<float>& b, float eps);

// SPRITE_CAMINO becomes the whole walkable-area picture at the world origin.
void INICIALIZA_CAMINO();
