// The boarding call and the ending, once the three prisoners are out. The decisions (how the
// three step apart, how the camera zooms with the celebration tune, when each sets off and
// when a footstep sounds, where the UFO flies and how the three look up at it) are plain
// values here, so they can be worked out without a window; animacion::aviso_embarque and
// animacion::final carry them out.
#pragma once

#include <SFML/Graphics/Rect.hpp>
#include <SFML/Graphics/View.hpp>
#include <SFML/System/Time.hpp>
#include <SFML/System/Vector2.hpp>
#include <array>
#include <functional>
#include <optional>

#include "mundo/jugadores.hpp"

namespace animacion {

// The horizontal offset of each of the three so that no two rectangles overlap, each kept
// within [izquierda, derecha]; 0 for whoever can stay where it stands.
std::array<float, 3> separacion_embarque(const std::array<sf::FloatRect, 3>& rects, float izquierda, float derecha);
// The camera for that time of the celebration tune, kept inside the current view's limits.
sf::View vista_aviso_parada(const sf::View& base, float segundos);

namespace embarque {

// One entry of the walk to the UFO stop.
struct recorrido {
  id_jugador jugador;
  sf::Vector2f destino;
  float retraso;  // seconds after the walk begins
  bool iniciado = false;
};
inline const std::array<recorrido, 3> RECORRIDOS{{
    {id_jugador::einstein, {619.f, 1172.f}, 0.f},
    {id_jugador::melonia, {598.f, 1172.f}, 0.65f},
    {id_jugador::pistacho, {577.f, 1172.f}, 1.3f},
}};

// --- The celebration ---------------------------------------------------------------------------

inline const sf::Vector2f OBJETIVO_ZOOM{630.f, 1144.f};  // the UFO stop
inline constexpr float REDUCCION_ZOOM = 0.4f;           // the view down to 0.6 of its size
// Seconds of the tune: zooming in, then out.
inline constexpr float ZOOM_ENTRA_S = 3.8f, ZOOM_SALE_S = 9.f, ZOOM_DURA_S = 2.4f;
inline constexpr float VELOCIDAD_SEPARACION = 60.f;  // px/s
inline constexpr int PIXELES_POR_PASO = 6;           // one walk frame each
inline constexpr int ESPERA_MS = 10;                 // sleep per pass
inline constexpr float VOLUMEN_GRILLOS_FIESTA = 0.45f, VOLUMEN_GRILLOS_PASEO = 0.7f;

// How far the camera has zoomed at that time of the tune, 0 to 1.
float acercamiento(float segundos);
// The same view within explicit limits of the world (left, top, width, height).
sf::View vista_aviso_parada(const sf::View& base, float segundos, const sf::FloatRect& limites);

// The band the three step apart in: the base view's when all of them stand inside it, else
// the current view's limits.
struct banda {
  float izquierda, derecha;
};
banda banda_separacion(const std::array<sf::FloatRect, 3>& rects, const sf::View& base, float min_x, float max_x);
// How long stepping apart lasts: the longest offset at VELOCIDAD_SEPARACION.
float duracion_separacion(const std::array<float, 3>& desplazamientos);
// Where a character stepping by d from x0 stands after that many seconds, and its walk frame.
struct paso_lateral {
  float x;
  unsigned frame;
  bool llegado;
};
paso_lateral paso_separacion(float x0, float d, float segundos);
// The celebration goes on while the tune plays or someone is still stepping apart.
bool sigue_celebracion(bool suena_la_musica, float segundos, float duracion_separacion);

// --- The walk ----------------------------------------------------------------------------------

inline constexpr int PISADA_MS = 420;  // at most one footstep this often
inline constexpr float PASO_MAXIMO_S = 0.05f;
// Whether an entry not yet on its way sets off at that time of the walk.
bool sale(const recorrido& r, float segundos);
// A footstep this pass: someone moved and the last one is long enough ago.
bool toca_pisada(bool alguien_se_movio, float ms_desde_la_ultima);
// The walk's length: the last of the three to arrive, each setting off at its delay and
// walking straight at that speed from where it stands.
float duracion_paseo(const std::array<sf::Vector2f, 3>& desde, float velocidad);

// --- The ending --------------------------------------------------------------------------------

inline const sf::Vector2f OVNI_FUERA{453.f, 995.f};
inline const sf::Vector2f OVNI_PARADA{599.f, 1050.f};
inline constexpr float VELOCIDAD_OVNI = 100.f;  // px/s
inline constexpr float PERIODO_OVNI = 0.075f;   // seconds per frame of its lights
inline constexpr int CAPA_OVNI = 20100;
inline constexpr float HAZ_S = 2.32f;           // the beam that takes them away
inline constexpr float QUIETO_S = 1.f;          // the empty stop after the UFO has gone
inline constexpr float VOLUMEN_GRILLOS_FINAL = 0.4f;

// Where a straight flight at VELOCIDAD_OVNI from desde to hasta stands after t seconds.
sf::Vector2f posicion_ovni(sf::Vector2f desde, sf::Vector2f hasta, float t);
float duracion_vuelo();  // one way between the two points

// The ending's steps in order, each as long as it lasts.
struct tramo {
  const char* nombre;
  float segundos;
};
std::array<tramo, 4> tramos_final();

// Looking up at the UFO: the three raise their heads one after the other.
inline constexpr float RETRASO_MIRADA_S = 0.07f;  // between one and the next
inline constexpr float CUADRO_MIRADA_S = 0.13f;   // per frame of the head raising
inline constexpr int ANCHO_MIRADA = 25, ALTO_MIRADA = 54, ULTIMO_CUADRO_MIRADA = 2;
// The rectangle of the look-up picture for character i (0 to 2) at that look-up time, mirrored
// (negative width) when the UFO is to its left; none before it starts looking.
std::optional<sf::IntRect> cuadro_mirada(int i, float segundos, bool disfrazado, bool ovni_a_la_izquierda);

// --- Time -------------------------------------------------------------------------------------

// The clock of both sequences: the time now. Tests put their own.
extern std::function<sf::Time()> RELOJ_FINAL;
// Where the celebration tune is, in seconds; none once it has stopped. Tests put their own.
extern std::function<std::optional<float>()> POSICION_CELEBRACION;

}  // namespace embarque
}  // namespace animacion
