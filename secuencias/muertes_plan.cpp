/*
 * Turns a time in seconds into what to draw for the burst with its creature and drops, the skull,
 * the joke notice with its stamp, and the fall. The functions keep no state and draw nothing: a
 * caller asks again with a later t and gets the picture for that moment. Burst, fly and rat share
 * one clock that turns at INSTANTE_ESTALLIDO, while the drops count from the burst itself. The rat
 * and the fall need a plan first, made from the starting positions and then passed to rata_en or
 * caida_en.
 */
#include "secuencias/muertes_plan.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "secuencias/recogida.hpp"

namespace animacion::muertes {

namespace {

constexpr float PI = std::numbers::pi_v<float>;

sf::Vector2f redondea(sf::Vector2f v) { return {std::round(v.x), std::round(v.y)}; }

int piso(float x) { return int(std::floor(x)); }

// Where the pictures of a sheet of equal frames, side by side in rows, are cut.
sf::IntRect cuadro_de_rejilla(int k, int columnas, int ancho, int alto) {
  // Frames count left to right, then down: frame 16 of the burst, in 7 columns of 96 by 76, is
  // column 2, row 2, cut at (192, 152).
  return {ancho * (k % columnas), alto * (k / columnas), ancho, alto};
}

// The fly: buzzing in front of the head, backing off after the burst.
constexpr float ZUMBIDO_X = 8.f, ZUMBIDO_Y = 5.f, FRECUENCIA_X = 13.f, FRECUENCIA_Y = 17.f;
constexpr float ANTE_LA_CARA = 12.f, ALTURA_CABEZA = 45.f, APARTA_X = 24.f, APARTA_Y = 18.f;

// The rat: the leap, the recoil, the hop back after the burst.
constexpr float ANTES_DEL_PERSONAJE = 12.f, RECULA = 10.f, HUYE = 41.f, ALTURA_HUIDA = 76.f;
constexpr float ARCO_DESDE = .042f, ARCO = .12f, ESTIRA = .18f, ENCOGE = .26f, INCLINA = 24.f;
constexpr float PASOS_POR_SEGUNDO_RATA = 18.f;
constexpr int CUADROS_RATA = 4;

// The stamp falls in this long.
constexpr float CAE_SELLO = BROMA.aterriza_sello - BROMA.aparece_sello;
constexpr float BOTE_SELLO = 1.f;

}  // namespace

// ---- The burst ----

std::size_t pose_estallido(float t) {
  int fin = 0;
  // fin is the running end of pose i, so 0.2 s passes 130 and stops at 210, pose 1. The last
  // pose's own length is not consulted.
  for (std::size_t i = 0; i + 1 < TABLA_ESTALLIDO.size(); ++i) {
    fin += TABLA_ESTALLIDO[i].ms;
    if (t * 1000.f < float(fin)) return i;
  }
  return TABLA_ESTALLIDO.size() - 1;
}

std::optional<int> cuadro_estallido(std::size_t pose, id_jugador quien) {
  const int f = TABLA_ESTALLIDO[std::min(pose, TABLA_ESTALLIDO.size() - 1)].frame;
  if (f < 0) return std::nullopt;
  // Only the lead-in is shifted: pose 3 is frame 11 for melonia and 3 for pistacho, while pose 8
  // is 16 for both.
  return pose < POSES_PREVIAS && quien == id_jugador::melonia ? f + CUADROS_PREVIOS : f;
}

sf::IntRect rectangulo_estallido(std::optional<int> cuadro) {
  if (!cuadro) return {};
  return cuadro_de_rejilla(*cuadro, COLUMNAS_ESTALLIDO, ANCHO_ESTALLIDO, ALTO_ESTALLIDO);
}

std::optional<pose_gota> gota_en(std::size_t i, float tiempo, sf::Vector2f origen) {
  // i is not checked against the table, so it must be below GOTAS.size().
  const gota& g = GOTAS[i];
  const float u = tiempo - g.retraso;
  if (u < 0.f) return std::nullopt;
  const float p = unidad(u / VUELO_GOTA);
  int cuadro = 0;
  if (p < 1.f) {
    cuadro = piso(float(CUADROS_VUELO) * p);
  } else {
    // The cap comes before the variant shift, so a finished drop rests on the last frame of its
    // own variant. Drop 1 at u = .3 gives 2 + 3 = 5, then 27.
    cuadro = std::min(ULTIMO_CUADRO_GOTA, piso((u - VUELO_GOTA) / PERIODO_GOTA) + CUADROS_VUELO);
    cuadro += CUADROS_VARIANTE * int(i % 3);
  }
  const sf::Vector2f destino{g.x, g.y};
  // Squaring p makes the drop gather speed: at p = .5 it has covered a quarter of the way.
  return pose_gota{cuadro, redondea(origen + (destino - origen) * (p * p)), g.escala};
}

sf::IntRect rectangulo_gota(int cuadro) { return cuadro_de_rejilla(cuadro, COLUMNAS_GOTA, ANCHO_GOTA, ALTO_GOTA); }

// ---- The fly ----

float lado_de(float x_criatura, float x_personaje) { return x_criatura <= x_personaje ? 1.f : -1.f; }

pose_mosca mosca_en(float t, sf::Vector2f f0, sf::Vector2f c, float lado) {
  const float a = unidad((t - INSTANTE_ESTALLIDO) / SE_APARTA);
  // The goal itself moves, and the fly is blended from f0 towards it, so it joins the buzzing
  // without a jump. lado mirrors the sideways part only.
  const sf::Vector2f meta =
      c + sf::Vector2f(lado * (ZUMBIDO_X * std::sin(FRECUENCIA_X * t) - ANTE_LA_CARA - APARTA_X * a),
                       ZUMBIDO_Y * std::cos(FRECUENCIA_Y * t) - ALTURA_CABEZA - APARTA_Y * a);
  const int f = piso(ALETEOS_POR_SEGUNDO * t) % CUADROS_MOSCA;
  return {redondea(f0 + (meta - f0) * suave(t / LLEGA_MOSCA)), {ANCHO_MOSCA * f, 0, ANCHO_MOSCA, ANCHO_MOSCA}};
}

// ---- The rat ----

plan_rata planifica_rata(sf::Vector2f pie_rata, sf::Vector2f personaje) {
  // A rat at x 100 and a character at 160 give lado 1 and a landing at 148; from 200 it would be
  // -1 and 172.
  const float lado = lado_de(pie_rata.x, personaje.x);
  return {lado, personaje.x - ANTES_DEL_PERSONAJE * lado, lado > 0.f};
}

pose_rata rata_en(float t, sf::Vector2f r, const plan_rata& p) {
  const float s = t - INSTANTE_ESTALLIDO;
  const float a = suave(t / SALTO_RATA), b = suave((t - RETROCESO_DESDE) / RETROCESO), c = unidad(s / HUIDA);
  // The leap goes towards the character; recoil and flight are both subtracted along lado, so they
  // lead back to the side it came from.
  const float x = r.x + (p.aterriza - r.x) * a - p.lado * (RECULA * b + HUYE * despega(c));
  // A parabola, zero at both ends of the flight and 19 px high at c = .5, a quarter of
  // ALTURA_HUIDA.
  const float salto = ALTURA_HUIDA * c * (1.f - c);
  const float arco = std::sin(PI * unidad((t - ARCO_DESDE) / ARCO));
  // Between the recoil and the burst the rat holds frame 0, and again once the flight is over.
  const bool corre = t < RETROCESO_DESDE || (c > 0.f && c < 1.f);
  const int f = corre ? piso(PASOS_POR_SEGUNDO_RATA * t) % CUADROS_RATA : 0;
  return {redondea({x, r.y - salto}),
          {1.f + ESTIRA * arco, 1.f - ENCOGE * arco},
          p.lado * INCLINA * std::sin(PI * c),
          {ANCHO_RATA * f, 0, ANCHO_RATA, ALTO_RATA},
          s >= 0.f};
}

// ---- The skull ----

bool calavera_acabada(bool animacion_terminada, float t, int cuadros, int pasadas) {
  if (pasadas < 1) return false;
  // A count of zero is taken as one frame, so the wait is at least one period; three frames need
  // .3 s.
  return animacion_terminada || t >= float(std::max(cuadros, 1)) * PERIODO_CALAVERA;
}

// ---- The joke game-over ----

bool muestra_broma(bool ya_mostrada, bool ventana_abierta, bool salida_solicitada) {
  return !ya_mostrada && ventana_abierta && !salida_solicitada;
}

// Expects a draw of zero or more: 7 % 5 - 2 gives 0. A negative draw could fall below -TEMBLOR.
int temblor(int aleatorio) { return aleatorio % (2 * TEMBLOR + 1) - TEMBLOR; }

pose_sello sello_en(float t) {
  if (t < BROMA.aparece_sello) return {false, SELLO_BROMA, false};
  if (t < BROMA.aterriza_sello) {
    const float u = (t - BROMA.aparece_sello) / CAE_SELLO;
    // The stamp already moves when it appears and speeds up: halfway in time, e is .425 of the
    // drop.
    const float e = u * (.7f + .3f * u);
    return {true,
            {SELLO_BROMA.x + std::round(DESLIZ_SELLO * (1.f - u * u)),
             SELLO_BROMA.y - std::round(CAIDA_SELLO * (1.f - e))},
            false};
  }
  const bool bota = t >= BROMA.bote_desde && t < BROMA.bote_hasta;
  return {true, SELLO_BROMA - sf::Vector2f(0.f, bota ? BOTE_SELLO : 0.f), true};
}

// ---- The fall ----

plan_caida planifica_caida(sf::Vector2f inicio, float x_murcielago, id_jugador quien, bool disfrazado) {
  plan_caida p;
  p.fila = recogida::fila_personaje(quien, disfrazado);
  p.lado = x_murcielago + MEDIO_MURCIELAGO < inicio.x ? 1.f : -1.f;
  p.inicio = inicio;
  p.altura = std::max(0.f, FONDO_POZO.y - inicio.y);
  // Free fall from rest, t = sqrt(2h / g): 325 px take 1 s, so landing is at 2.02 s and the end at
  // 2.77 s.
  p.aterrizaje = CAIDA.en_el_aire + std::sqrt(2.f * p.altura / GRAVEDAD_POZO);
  p.fin = p.aterrizaje + CAIDA.tras_aterrizar;
  return p;
}

int cuadro_acordeon(float desde_aterrizaje) {
  return PRIMER_ACORDEON + int(std::ranges::count_if(ACORDEON, [&](float u) { return u <= desde_aterrizaje; }));
}

pose_caida caida_en(float t, const plan_caida& p) {
  const float tiempo_caida = p.aterrizaje - CAIDA.en_el_aire;
  // The floor of .001 avoids dividing by zero when the fall has no height.
  const float u = unidad((t - CAIDA.en_el_aire) / std::max(tiempo_caida, .001f));
  const float x = p.inicio.x + (FONDO_POZO.x - p.inicio.x) * u + BULTO_CAIDA * p.lado * std::sin(PI * u);
  const float y = p.inicio.y + p.altura * u * u;
  const bool aterrizado = t >= p.aterrizaje;
  int cuadro = 0;
  // Landing wins over the rest. The startled frame also covers the stretch after the flailing,
  // until touchdown.
  if (aterrizado)
    cuadro = cuadro_acordeon(t - p.aterrizaje);
  else if (t >= CAIDA.agita && t < CAIDA.deja_agitar)
    cuadro = PRIMER_ALETEO + piso(CAIDA.aletea_por_segundo * (t - CAIDA.agita)) % ALETEOS;
  else if (t >= CAIDA.sobresalto)
    cuadro = CUADRO_SOBRESALTO;
  return {cuadro, redondea({x, y}), aterrizado};
}

sf::IntRect rectangulo_caida(int cuadro, int fila) {
  return {LADO_CAIDA * cuadro, LADO_CAIDA * fila, LADO_CAIDA, LADO_CAIDA};
}

sf::Vector2f final_caida(const plan_caida& p, bool aterrizado) { return aterrizado ? FONDO_POZO : p.inicio; }

}  // namespace animacion::muertes
