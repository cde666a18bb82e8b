// The animation sheets that sequences cut up: every frame is a figure of the figure library at
// a pose of its action, with the props it handles. Each entry gives the stored form (whole,
// cropped cells or transposed cells), the grid, the frame and the crop that the game's loader
// uses to rebuild it, and the painter of one full frame.
#include "herramientas/genera/comun/llave_paso.hpp"
#include "herramientas/genera/personajes/acciones.hpp"
#include "herramientas/genera/personajes/personajes.hpp"

namespace genera {

namespace {

// einstein at the valve: one frame for each of the valve's, the game showing frame n of both.
constexpr rejilla GIRO_LLAVE{LLAVE_PASO_CUADROS, 1, {GIRO_LLAVE_ANCHO, GIRO_LLAVE_ALTO}, {}};
static_assert(GIRO_LLAVE.columnas * GIRO_LLAVE.cuadro.ancho == GIRO_LLAVE_ANCHO * LLAVE_PASO_CUADROS,
              "la hoja de einstein en la llave de paso mide 45 por cada cuadro de la llave");

}  // namespace

std::vector<recurso> recursos_acciones() {
  using namespace acciones;
  const auto una = [](lienzo (*dibuja)()) { return [dibuja](lienzo& l, int, int) { l.copia(dibuja(), 0, 0); }; };
  return {
      hoja_rejilla("einstein_gira_llave", GIRO_LLAVE, gira_llave),
      hoja_rejilla("einstein_abre_jaula", {3, 1, {39, 54}, {}}, abre_jaula),
      hoja_recortada("einstein_mueve_piedra", {15, 1, {49, 54}, caja::de(0, 0, 41, 54)}, mueve_piedra),
      hoja_recortada("romper_espejo_personajes", {3, 2, {57, 54}, caja::de(3, 0, 50, 54)}, rompen_espejo),
      hoja_rejilla("soldado_bebe_agua", {5, 1, {39, 54}, {}}, soldado_bebe),
      hoja_rejilla("soldado_recibe_dvd", {3, 1, {39, 54}, {}}, soldado_recibe),
      hoja_rejilla("einstein_cambia_disfraz", {4, 1, {55, 54}, {}}, cambia_disfraz),
      hoja_recortada("einstein_guarda_armario", {13, 2, {53, 74}, caja::de(11, 5, 38, 67)}, guarda_armario),
      hoja_transpuesta("personajes_entrega_objeto", {2, 5, {49, 54}, caja::de(7, 0, 37, 54)}, entrega_objeto),
      hoja_rejilla("verja_intercambio_entrega", {1, 1, {19, 27}, {}}, verja_intercambio),
      hoja_recortada("einstein_tirador_escaleras", {5, 2, {41, 54}, caja::de(8, 0, 28, 54)}, tirador),
      hoja_recortada("personajes_abren_acceso", {3, 12, {53, 68}, caja::de(5, 6, 43, 59)}, abren_acceso),
      hoja_recortada("personajes_sacan_cordones", {3, 4, {49, 54}, caja::de(2, 17, 45, 37)}, sacan_cordones),
      hoja_recortada("personajes_excavan", {24, 2, {80, 72}, caja::de(15, 12, 55, 56)}, excavan),
      hoja_recortada("personajes_dejan_sardinas", {8, 3, {53, 68}, caja::de(7, 7, 27, 56)}, dejan_sardinas),
      hoja_rejilla("salpicadura_moscas", {23, 3, {48, 84}, {}}, salpicadura),
      hoja_recortada("personajes_caida_pozo", {12, 4, {72, 72}, caja::de(20, 10, 32, 54)}, caida_pozo),
      hoja_rejilla("personajes_estallan_moscas", {7, 3, {96, 76}, {}}, estallan),
      hoja_recortada("personajes_espejo_reja", {19, 2, {56, 89}, caja::de(9, 8, 37, 81)}, espejo_reja),
      hoja_recortada("personajes_recogen_objeto", {5, 4, {53, 74}, caja::de(13, 11, 36, 61)}, recogen_objeto),
      hoja_recortada("personajes_insertan_moneda", {3, 1, {46, 54}, caja::de(3, 0, 38, 54)}, insertan_moneda),
      hoja_rejilla("einstein_paga_agua", {5, 1, {46, 54}, {}}, paga_agua),
      hoja_recortada("personajes_pulsan_mando_tv", {3, 1, {46, 54}, caja::de(3, 0, 39, 54)}, pulsan_mando),
      hoja_rejilla("telefono_rellano_poses", {4, 1, {46, 54}, {}}, telefono),
      hoja_rejilla("einstein_pinchazo_cactus", {5, 1, {36, 54}, {}}, pinchazo_cactus),
      hoja_rejilla("mirada_ovni", {3, 4, {25, 54}, {}}, mirada_ovni),
      hoja_rejilla("biberon_examen", {1, 1, {320, 200}, {}}, una(biberon_examen)),
      hoja_rejilla("lupa_examen", {1, 1, {146, 147}, {}}, una(lupa_examen)),
      hoja_transpuesta("nudos_cuerda", {6, 2, {320, 172}, caja::de(0, 0, 320, 172)}, nudos),
      hoja_exacta("coloco_pilas", {1713, 344}, coloco_pilas),
      hoja_rejilla("apertura_sardinas", {12, 1, {320, 200}, {}}, apertura_sardinas),
  };
}

}  // namespace genera
