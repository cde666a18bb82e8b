/*
 * Turns a fixed table of rectangles into spots the mouse can hover, one object for each row. creo
 * files every object in map_comentarios under its id and puts the same pointer in the scene, and
 * busca reads that map. raton_encima decides whether a spot is under the mouse from shared state:
 * the active character, the drag flag, the fridge and the mouse position. run relies on that
 * answer to show the caption. The map is what owns the objects, so a repeated creo removes and
 * deletes the old ones before building again.
 */
#include "mundo/comentarios.hpp"

#include <algorithm>
#include <array>

#include "interfaz/mensajes.hpp"
#include "motor/globales.hpp"
#include "motor/raton.hpp"
#include "motor/sprite.hpp"
#include "mundo/articulos.hpp"
#include "mundo/jugadores.hpp"

// Holds the pointers that creo allocates and olvida_anteriores deletes. The scene keeps the same
// pointers, so an entry must leave both places together.
std::map<id_comentario, comentario*> comentarios::map_comentarios;

namespace {

using C = id_comentario;
using V = id_vista;
using M = id_mensaje;

constexpr int CAPA_COMENTARIOS = 1;
// Compared with the mouse in interface coordinates, not in the world coordinates of the table's
// rectangles. A y of exactly 176 still counts as the world; 176.5 does not.
constexpr float BARRA_Y = 176.f;  // below this interface row lies the bottom bar

// The rows below fill these fields by position, so the order here must match theirs. zona_pie
// comes last and has a default, which lets a row leave it out.
struct fila_comentario {
  // Must be unique in the table: a repeated id would replace the earlier pointer in the map,
  // leaving the first object in the scene where olvida_anteriores can't reach it.
  C id;
  V vista;
  // mensaje also serves as the key that ties a spot to the fridge in raton_encima, so changing a
  // row's message can change when that spot reacts.
  M mensaje, titulo;
  // Left, top, width and height in world coordinates. Several together outline a shape that one
  // box would not fit, and they may overlap. The first one of altavoces, {1670, 652, 55, 85},
  // covers x from 1670 up to but not including 1725 and y from 652 up to 737.
  std::vector<sf::FloatRect> rectangulos;
  std::optional<sf::FloatRect> zona_pie = std::nullopt;
};

// clang-format off
const fila_comentario TABLA_COMENTARIOS[] = {
    {C::altavoces, V::celda_pistacho, M::comentario_altavoces, M::mirar, {{1670, 652, 55, 85}, {1807, 652, 51, 85}}},
    {C::zapatillas, V::celda_melonia, M::comentario_zapatillas, M::mirar, {{1380, 899, 28, 24}}},
    {C::cuadro_retrete, V::celda_melonia, M::comentario_cuadro_retrete, M::mirar, {{1426, 844, 32, 49}}},
    {C::esqueletos, V::sala_esqueletos, M::comentario_esqueletos, M::mirar, {{802, 457, 26, 65}, {842, 453, 27, 72}, {880, 459, 28, 65}}},
    {C::piedras_salida, V::exterior, M::comentario_piedras_salida, M::mirar, {{79, 1131, 38, 17}, {125, 1135, 25, 11}}},
    {C::cuadro_beicon, V::sala_llave_agua, M::comentario_cuadro_beicon, M::mirar, {{1101, 1044, 25, 41}}},
    {C::maquinaria_llave_agua, V::sala_llave_agua, M::comentario_maquinaria_llave_agua, M::mirar, {{1012, 1082, 55, 51}, {1023, 1078, 10, 4}}},
    {C::plantas_maquina_agua, V::sala_visitas, M::comentario_plantas_maquina_agua, M::mirar, {{65, 486, 32, 49}, {551, 486, 32, 49}}},
    {C::cartel_visitas, V::sala_visitas, M::comentario_cartel_visitas, M::mirar, {{191, 445, 80, 15}, {193, 461, 76, 40}, {191, 501, 80, 5}}},
    {C::pintada_wc, V::wc, M::comentario_pintada_wc, M::mirar, {{1380, 1032, 47, 75}}},
    {C::pc_amstrad, V::despacho_jefe, M::comentario_pc_amstrad, M::mirar, {{1694, 900, 32, 20}}},
    {C::impresora_amstrad, V::despacho_jefe, M::comentario_impresora_amstrad, M::mirar, {{1662, 911, 30, 9}}},
    {C::piel_oso, V::despacho_jefe, M::comentario_piel_oso, M::mirar, {{1680, 942, 71, 17}, {1692, 936, 20, 6}}},
    {C::poster_playboy, V::taquillas, M::comentario_poster_playboy, M::mirar, {{1884, 1048, 28, 27}}},
    {C::diagrama_flujo, V::taquillas, M::comentario_diagrama_flujo, M::mirar, {{1736, 1035, 49, 37}}},
    {C::nota_receta, V::despacho_jefe, M::comentario_nota_receta, M::comentario_nombre_receta, {{1828, 877, 10, 8}}},
    {C::nota_clave, V::despacho_jefe, M::comentario_nota_clave, M::comentario_nombre_clave, {{1829, 889, 10, 7}}},
    {C::nota_horas_extras, V::despacho_jefe, M::comentario_nota_horas_extras, M::comentario_nombre_nota, {{1810, 879, 14, 7}}},
    {C::cuadro_resplandor, V::sala_resplandor, M::comentario_cuadro_resplandor, M::mirar, {{217, 859, 16, 21}, {233, 854, 17, 22}, {250, 849, 16, 21}, {212, 944, 52, 8}, {205, 952, 62, 8}, {201, 960, 55, 5}}},
    {C::craneos, V::zona_oscura_1, M::comentario_craneos, M::mirar, {{514, 88, 40, 13}, {514, 105, 40, 12}, {514, 119, 40, 11}}},
    {C::dispensador_comedor, V::comedor, M::comentario_dispensador_comedor, M::mirar, {{378, 847, 24, 87}}},
    {C::reloj_pc, V::despacho_jefe, M::comentario_reloj_pc, M::mirar, {{1740, 858, 20, 20}}},
    {C::cuadro_comedor, V::comedor, M::comentario_cuadro_comedor, M::mirar, {{560, 830, 80, 49}}},
    {C::calendario_tv, V::sala_tv, M::comentario_calendario_tv, M::mirar, {{1734, 464, 24, 40}}},
    {C::radio_tv, V::sala_tv, M::comentario_radio_tv, M::mirar, {{1799, 496, 55, 16}, {1823, 472, 16, 24}, {1848, 488, 6, 8}}},
    {C::cubo_rubik, V::trastero, M::comentario_cubo_rubik, M::comentario_nombre_cubo_rubik, {{144, 322, 10, 8}}},
    {C::consola_nes, V::trastero, M::comentario_consola_nes, M::comentario_nombre_consola, {{161, 324, 16, 6}}},
    {C::ropa_sucia, V::trastero, M::comentario_ropa_sucia, M::comentario_nombre_ropa_sucia, {{91, 271, 22, 14}, {149, 270, 16, 15}}},
    {C::bidon_corrosivo, V::trastero, M::comentario_bidon_corrosivo, M::comentario_nombre_bidon_corrosivo, {{104, 289, 11, 13}}},
    {C::botellas_vodka, V::trastero, M::comentario_botellas_vodka, M::comentario_nombre_botellas_vodka, {{198, 273, 35, 12}}},
    {C::medalla, V::trastero, M::comentario_medalla, M::comentario_nombre_medalla, {{158, 301, 8, 5}, {160, 306, 4, 4}}},
    {C::libros_fontaneria, V::trastero, M::comentario_libros_fontaneria, M::comentario_nombre_libros_fontaneria, {{141, 291, 40, 10}}},
    {C::juegos_nes, V::trastero, M::comentario_juegos_nes, M::comentario_nombre_juegos_nes, {{164, 310, 9, 7}, {174, 308, 8, 9}}},
    {C::telefono_movil, V::trastero, M::comentario_telefono_movil, M::comentario_nombre_telefono_movil, {{201, 307, 6, 8}, {199, 315, 10, 2}}},
    {C::papel_wc, V::trastero, M::comentario_papel_wc, M::comentario_nombre_papel_wc, {{87, 305, 42, 13}}},
    {C::caja_herramientas, V::trastero, M::comentario_caja_herramientas, M::comentario_nombre_caja_herramientas, {{214, 310, 18, 7}, {220, 306, 5, 4}}},
    {C::disquetes_amstrad, V::trastero, M::comentario_disquetes_amstrad, M::comentario_nombre_disquetes_amstrad, {{117, 323, 12, 7}}},
    {C::bate_beisbol, V::trastero, M::comentario_bate_beisbol, M::comentario_nombre_bate_beisbol, {{196, 325, 15, 3}, {211, 323, 21, 7}}},
    {C::secador, V::trastero, M::comentario_secador, M::comentario_nombre_secador, {{208, 291, 13, 5}, {215, 296, 4, 4}}},
    {C::manchas_cocina, V::cocina, M::comentario_manchas_cocina, M::mirar, {{176, 64, 7, 8}, {183, 55, 16, 8}, {200, 47, 7, 8}, {200, 64, 15, 15}}},
    {C::pan_molde, V::cocina, M::comentario_pan_molde, M::comentario_nombre_pan_molde, {{241, 68, 13, 8}}},
    {C::olla, V::cocina, M::comentario_olla, M::comentario_nombre_olla, {{234, 83, 16, 9}}},
    {C::tarro_nevera, V::cocina, M::comentario_tarro_nevera, M::comentario_nombre_tarro_nevera, {{232, 113, 8, 11}}},
    {C::vodka_nevera, V::cocina, M::comentario_vodka_nevera, M::comentario_nombre_vodka_nevera, {{231, 96, 6, 12}}},
    {C::botones_gotas, V::sala_tuberias, M::comentario_botones_gotas, M::mirar, {{713, 1094, 24, 8}}},
    {C::maquina_derecha_gotas, V::sala_tuberias, M::comentario_maquina_derecha_gotas, M::mirar, {{834, 1052, 34, 75}, {855, 1082, 48, 47}, {833, 1123, 71, 10}}},
    {C::nota_loteria, V::despacho_jefe, M::comentario_nota_loteria, M::mirar, {{1623, 895, 1, 1}, {1620, 896, 6, 3}, {1622, 899, 1, 1}}},
    {C::foto_ulrico, V::despacho_jefe, M::foto_ulrico, M::comentario_nombre_foto_polaroid, {{1802, 890, 5, 6}}},
    {C::maquina_escribir, V::sala_observacion, M::comentario_maquina_escribir, M::mirar, {{1515, 503, 16, 16}}},
    {C::poster_sesos, V::sala_esqueletos, M::comentario_poster_sesos, M::mirar, {{752, 446, 40, 56}}},
    {C::cartel_vigilante, V::exterior, M::comentario_cartel_vigilante, M::mirar, {{273, 1062, 23, 32}}},
    {C::verja, V::exterior, M::verja, M::mirar, {{473, 1111, 16, 12}}},
    {C::liquido_verde, V::sala_moscas, M::comentario_liquido_verde, M::mirar, {{1361, 702, 24, 40}, {1379, 708, 23, 39}, {1394, 699, 24, 40}}},
    {C::cafetera_tv, V::sala_tv, M::comentario_cafetera_tv, M::mirar, {{1674, 493, 12, 12}}},
    {C::certificado_prision_woke, V::sala_observacion, M::comentario_certificado_prision_woke, M::mirar, {{1335, 446, 28, 19}}},
    {C::certificado_lenguaje_inclusivo, V::sala_observacion, M::comentario_certificado_lenguaje_inclusivo, M::mirar, {{1365, 446, 28, 19}}},
    {C::certificado_prision_farmear, V::sala_observacion, M::comentario_certificado_prision_farmear, M::mirar, {{1335, 467, 28, 19}}},
    {C::foto_ovidio_trasmonte, V::sala_observacion, M::foto_ovidio_trasmonte, M::comentario_nombre_foto_polaroid, {{1375, 475, 5, 6}}},
    {C::foto_ulrico_woke, V::sala_observacion, M::foto_ulrico_woke, M::comentario_nombre_foto_polaroid, {{1382, 481, 5, 6}}},
    {C::foto_farmeando, V::sala_observacion, M::foto_farmeando, M::comentario_nombre_foto_polaroid, {{1371, 484, 5, 6}}},
    {C::chiste_diana_v, V::sala_visitas, M::chiste_diana_v, M::mirar, {{92, 445, 32, 40}}},
    {C::chiste_alf, V::sala_esqueletos, M::chiste_alf, M::mirar, {{710, 445, 32, 40}}},
    {C::chiste_larry, V::sala_moscas, M::chiste_larry, M::mirar, {{1345, 648, 32, 40}}},
    {C::chiste_doc, V::sala_visitas, M::chiste_doc, M::mirar, {{390, 445, 32, 40}}},
    {C::chiste_los_roper, V::sala_moscas, M::chiste_los_roper, M::mirar, {{1385, 648, 32, 40}}},
    {C::chiste_hannibal, V::sala_visitas, M::chiste_hannibal, M::mirar, {{504, 445, 32, 40}}},
    {C::chiste_manostijeras, V::sala_moscas, M::chiste_manostijeras, M::mirar, {{1467, 648, 32, 40}}},
    {C::chiste_naranjito, V::sala_moscas, M::chiste_naranjito, M::mirar, {{1511, 648, 32, 40}}},
    {C::armario_unico, V::comedor, M::armario_unico, M::comentario_nombre_aviso_importante, {{787, 863, 21, 14}}},
    {C::papelera_comedor, V::comedor, M::comentario_papelera_comedor, M::mirar, {{788, 904, 20, 31}}},
    {C::carne_comedor, V::comedor, M::comentario_carne_comedor, M::mirar, {{586, 913, 50, 15}, {655, 913, 51, 15}}},
    {C::verduras_comedor, V::comedor, M::comentario_verduras_comedor, M::mirar, {{516, 913, 50, 15}}},
    {C::olla_comedor, V::comedor, M::comentario_olla_comedor, M::mirar, {{454, 899, 42, 29}}},
    {C::parada_ovni_587, V::exterior, M::comentario_parada_ovni_587, M::mirar, {{621, 1120, 18, 48}}},
    {C::pantalla_observacion, V::sala_observacion, M::ninguno, M::comentario_nombre_pantalla_observacion, {{1453, 437, 88, 48}, {1451, 485, 93, 4}}},
    {C::brazo, V::cocina, M::ninguno, M::comentario_nombre_brazo, {{13, 66, 7, 2}, {10, 68, 12, 5}, {11, 73, 9, 6}, {13, 79, 7, 8}, {12, 87, 10, 4}, {11, 91, 9, 5}, {13, 96, 6, 3}}},
    {C::pierna, V::cocina, M::ninguno, M::comentario_nombre_pierna, {{30, 68, 9, 2}, {28, 70, 13, 5}, {29, 75, 10, 6}, {30, 81, 7, 7}, {30, 88, 10, 2}, {30, 90, 14, 5}}},
    {C::aviso_cumple_ulrico, V::hueco_escalera, M::aviso_cumple_ulrico, M::mirar, {{1960, 588, 22, 25}}},
    {C::turno_visitas, V::sala_visitas, M::turno_visitas, M::mirar, {{407, 487, 20, 23}}},
    {C::cactus, V::despacho_jefe, M::ninguno, M::comentario_pincha, {{1857, 890, 10, 16}}},
    {C::telefono, V::hueco_escalera, M::ninguno, M::marcar_numero, {{2177, 906, 18, 27}}, {{2162, 956, 65, 19}}},
    {C::hilo_musical, V::sala_visitas, M::ninguno, M::hilo_musical, {{274, 408, 16, 9}, {496, 408, 16, 9}}},
    {C::tecleo_desarrollador, V::sala_tuberias, M::comentario_agujero_desarrollador, M::mirar, {{918, 1073, 14, 14}}},
};
// clang-format on

// The jokes on the posters: asked first, then shown with laughter.
constexpr C PRIMERO_CHISTES = C::chiste_diana_v, ULTIMO_CHISTES = C::chiste_naranjito;

// The things inside the fridge, which only count while it stands open.
constexpr std::array DENTRO_DE_LA_NEVERA{M::comentario_pan_molde, M::comentario_olla, M::comentario_tarro_nevera,
                                         M::comentario_vodka_nevera};

// The fridge's hecho flag stands for its open door. If the item can't be found it counts as shut,
// so the things inside stay out of reach.
bool nevera_abierta() {
  const articulo* nevera = articulos::busca(id_articulo::nevera);
  return nevera != nullptr && nevera->hecho;
}

// One matching rectangle is enough, and an empty list gives false. contains takes in the left and
// top edges but not the right and bottom ones, so rectangles that merely touch don't share a
// point.
bool dentro_de(const std::vector<sf::FloatRect>& rectangulos, sf::Vector2f p) {
  return std::ranges::any_of(rectangulos, [p](const sf::FloatRect& r) { return r.contains(p); });
}

// A second creation (the tests) starts over.
void olvida_anteriores() {
  // Each spot leaves the scene before it is deleted, otherwise the scene would be left with a
  // pointer to freed memory.
  for (auto& [id, c] : comentarios::map_comentarios) {
    ESCENA.elimina(c);
    delete c;
  }
  // Emptied after the loop, because erasing entries during it would invalidate the iterator in
  // use. Until this line the map still holds the deleted pointers.
  comentarios::map_comentarios.clear();
}

}  // namespace

// The rectangles arrive by value and are moved into the member, so each spot has its own list.
// pregunta_antes keeps its default of false here; creo sets it afterwards.
comentario::comentario(id_vista v, id_mensaje mensaje, id_mensaje titulo, std::vector<sf::FloatRect> rectangulos,
                       std::optional<sf::FloatRect> zona_pie)
    : zona_pie(zona_pie), rectangulos(std::move(rectangulos)), mensaje(mensaje), titulo(titulo), vista(v) {}

// Asks for the caption again on each call while the mouse is over the spot. It doesn't remove one
// when the mouse leaves.
void comentario::run() {
  if (raton_encima()) mensajes::muestro_mensaje_flotante(titulo);
}

// Rules the spot out step by step, with the mouse position tested last. Since the tests read live
// state, the answer can change while the mouse rests, for instance when the fridge is shut or the
// active character changes view.
bool comentario::raton_encima() const {
  if (!visible || sin_run || ARRASTRANDO_SPRITE) return false;
  const jugador* j = jugadores::jugador_activo();
  // The null test protects the uses of j below. The view must match because the spot belongs to
  // one room, whichever character is being controlled there.
  if (j == nullptr || j->vista != vista) return false;
  // A spot without a zone skips this test. With one, the character must be using a path and also
  // have its feet inside: for telefono, {2162, 956, 65, 19}, feet at (2200, 960) pass and feet at
  // (2200, 980) fail.
  if (zona_pie && !(j->sprite->usa_camino && zona_pie->contains(j->sprite->pie()))) return false;
  // Matched by message rather than by id, so another spot that used one of these four messages
  // would depend on the fridge as well. The fridge is looked up only after a match.
  if (std::ranges::find(DENTRO_DE_LA_NEVERA, mensaje) != DENTRO_DE_LA_NEVERA.end() && !nevera_abierta()) return false;
  // The bar is tested in interface coordinates and the rectangles in world coordinates, so the two
  // mouse readings can't be swapped.
  const float y = raton::coordenadas_interfaz().y;
  // Without this, a click on the bar could also hit a spot whose world position happens to lie
  // behind it. A negative y is outside the picture and is refused too.
  if (y < 0.f || y > BARRA_Y) return false;
  return dentro_de(rectangulos, raton::coordenadas());
}

// Can be called repeatedly: each call ends with one fresh spot per table row, in both the map and
// the scene.
void comentarios::creo() {
  // Has to come first. Once the loop overwrites the map entries, the old objects could no longer
  // be found to remove or delete.
  olvida_anteriores();
  for (const fila_comentario& f : TABLA_COMENTARIOS) {
    // The constructor receives a copy of the row's rectangles, so the constant table stays intact
    // for a later creo.
    auto* c = new comentario(f.vista, f.mensaje, f.titulo, f.rectangulos, f.zona_pie);
    // Compares the enum's numbers, so the jokes must stay in one unbroken run from 62 to 69.
    // chiste_doc, 65, is marked; armario_unico, 70, is not. A joke numbered outside that run needs
    // the two limits moved.
    c->pregunta_antes = f.id >= PRIMERO_CHISTES && f.id <= ULTIMO_CHISTES;
    map_comentarios[f.id] = c;
    ESCENA.inserta(c, CAPA_COMENTARIOS);
  }
}

// The pointer remains the map's: callers must not delete it, nor keep it across another creo,
// which frees it.
comentario* comentarios::busca(id_comentario id) {
  // find leaves the map as it is, whereas operator[] would add a null entry for an unknown id, and
  // olvida_anteriores would later hand that null to the scene.
  const auto it = map_comentarios.find(id);
  return it == map_comentarios.end() ? nullptr : it->second;
}
