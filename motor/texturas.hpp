// The picture sets of every drawable thing, loaded once from the pack at start-up.
#pragma once

#include <SFML/Graphics/Image.hpp>
#include <SFML/Graphics/Rect.hpp>
#include <SFML/Graphics/Texture.hpp>
#include <array>
#include <optional>
#include <span>
#include <string>
#include <variant>
#include <vector>

struct struct_textura {
  sf::Texture frente;      // standing, facing the viewer; the one slot of single pictures
  sf::Texture espalda;     // standing, back to the viewer
  sf::Texture vista_dcha;  // standing, facing right
  sf::Texture vista_izda;  // standing, facing left
  sf::Texture dcha;        // walking right, frames side by side
  sf::Texture izda;        // walking left
  sf::Texture arriba;      // walking away from the viewer
  sf::Texture abajo;       // walking toward the viewer
  sf::Texture trepar;      // climbing
  sf::Texture salto_dcha;  // never filled
  sf::Texture salto_izda;  // never filled
  float ancho_cuadro = 0.f;
  float alto_cuadro = 0.f;
  std::span<const unsigned> poses;  // frame order of a continuous animation; empty: sheet order

  struct_textura() = default;
  struct_textura(const struct_textura&) = delete;
  struct_textura& operator=(const struct_textura&) = delete;
};

namespace texturas {

// One global per picture, each named after its pack key unless the name says better what it
// is; cargo fills them all, and nothing changes them afterwards. camino is the walkable-area
// mask of the whole world: only hit-tested, never drawn, so its texture stays empty and only
// its mask is kept (Collision::createBitmaskOnly).

// Characters, creatures, items and fixtures.
inline struct_textura
    disfrazado, einstein_pinchazo_cactus, escalera_reparacion, soldado, einstein, melonia, pistacho,
    disfraz, murcielago, rata, soldado_sentado, soldado_caca, soldado_sentado_frente, soldado_tv_enfadado,
    bocadillo_soldado_tv, pensamiento_solitario, soldado_arcade, espejo_lavabo, bote_cumpleanos,
    mueble_bote, pala, agua, moneda, llave, veneno, destornillador, pila, linterna_off, linterna_on, nevera,
    queso, queso_envenenado, pepsi, tierra, piedra, rata_muerta, biberon, lupa, abrelatas, lata_sardinas,
    lata_sardinas_abierta, mando_tv, jaula_mando, pilas_AAA, cuerda, cordones, iman, iman_cuerda,
    ventana_izda, espejo, tubo_1, tubo_2, tubo_3, tubo_1_roto, tubo_2_roto, tubo_3_roto, dvd, laxante,
    agua_laxante, botiquin, taquilla, arcade, tv, silla_frente, soldado_banco_taquillas, soldado_sed,
    calada_ventanilla, hedor_1, hedor_2, hedor_3, hedor_4, zapatilla_1, zapatilla_2, zapatilla_3,
    zapatilla_4, bajo_iman, subo_destornillador, llave_inglesa, matamoscas, llave_tuberia, reloj;
// Doors.
inline struct_textura
    puerta_escaleras_izda, puerta_escaleras_dcha, puerta_arriba, puerta_abajo, puerta_arriba_izda,
    puerta_izda_cod, puerta_frente, puerta_abajo_izda, rejilla_izda, rejilla_dcha, rejilla_abajo,
    rejilla_arriba, puerta_dcha_reja, puerta_izda_reja, puerta_frente_wc;
// Message captions, illustrated comments and notices.
inline struct_textura
    msj_dvd, msj_lupa, msj_biberon, msj_lata_de_sardinas, msj_llave, msj_romper, msj_puerta_cerrada,
    msj_muy_oscuro, msj_abrir, msj_abrir_bote, msj_cerrar, msj_poner_pila, msj_poner_pilas,
    msj_examinar_biberon, msj_abrir_lata, msj_atar_cuerda_iman, msj_anadir_laxante, msj_envenenar_queso,
    msj_reparar_tuberia, msj_encender_tv, msj_abrir_con_llave, msj_abrir_el_agua, msj_atar_cordones,
    msj_bajar_escalera, msj_bajar_iman, msj_cavar, msj_colocar_sardinas, msj_cortar_el_agua,
    msj_desatornillar_rejilla, msj_nombre_linterna_encendida, msj_nombre_lata_abierta, msj_nombre_cuerda,
    msj_nombre_iman_con_cuerda, msj_nombre_queso_envenenado, msj_nombre_agua_con_laxante,
    msj_nombre_mando_con_pilas, msj_echar_moneda, msj_marcar_numero, msj_hilo_musical, nombres_jugadores,
    msj_mirar_con_espejo, msj_sacar_agua, msj_subir_escalera, msj_agua, msj_linterna, msj_dar,
    msj_mochila_llena, msj_poner_traje, msj_quitar_traje, msj_queso, msj_pala, msj_atornillada, msj_mover,
    msj_destornillador, msj_girar_llave, msj_solo_einstein_llave_agua, msj_falta_disfraz_llave_agua,
    msj_sin_luz_ni_linterna, msj_cod_maestro, msj_numero_biberon, msj_biberon_recogida, msj_llave_recogida,
    msj_dvd_recogida, msj_bateria_recogida, msj_moneda_recogida, msj_sardinas_recogida, msj_queso_recogida,
    msj_pilas_recogida, msj_mando_recogida, msj_linterna_recogida, msj_veneno_recogida,
    msj_llave_inglesa_recogida, msj_destornillador_recogida, msj_matamoscas_recogida, msj_lupa_recogida,
    msj_abrelatas_recogida, msj_iman_recogida, msj_espejo_recogida, msj_laxante_recogida, msj_pala_recogida,
    msj_tubo_1_recogida, msj_tubo_2_recogida, msj_tubo_3_recogida, msj_tubo_1_roto_comentario,
    msj_tubo_2_roto_comentario, msj_tubo_3_roto_comentario, msj_tramo_reparado, msj_cordones_recogida,
    msj_agua_recogida, msj_mando_muerto, msj_mando_funciona, msj_faltan_cordones, msj_cuerda_lista,
    msj_iman_cuerda, msj_mirar, msj_necesito_espejo, msj_cordones, msj_agua_no_cortado, msj_dame_dvd,
    msj_laxante, msj_tv_apagada, msj_insert_coin, msj_moneda, msj_espejo, msj_vigilante_en_puerta,
    msj_water_roto, msj_vigilante_sediento, msj_hablar, msj_vigilante_operacion_vater,
    msj_tuberias_reparadas, msj_abre_agua, msj_tubo_roto, msj_tubo, msj_escalera_bloqueada,
    msj_pozo_ocupado, msj_tv_no_va, msj_taquilla_vigilada, msj_vigilante_sin_moneda, msj_gato_hambriento,
    msj_gato_lata_cerrada, msj_gato_lata_abierta, msj_mando_al_vigilante, msj_moneda_al_vigilante,
    msj_laxante_al_vigilante, foto_ulrico, foto_farmeando, foto_ulrico_woke, foto_ovidio_trasmonte,
    msj_comentario_nombre_foto_polaroid, msj_mando_tv, msj_abrir_jaula, msj_pilas, msj_veneno,
    msj_abrelatas, msj_bateria, msj_matamoscas, msj_llave_inglesa, msj_abre_fuera, msj_acceso_restringido,
    msj_agua_y_laxante, msj_codigo_incorrecto, msj_queso_envenenado, msj_game_over, msj_es_broma,
    msj_comentario_altavoces, msj_comentario_zapatillas, msj_comentario_cuadro_retrete,
    msj_comentario_esqueletos, msj_comentario_piedras_salida, msj_comentario_cartel_vigilante,
    msj_aviso_cumple_ulrico, msj_comentario_parada_ovni_587, msj_comentario_cuadro_beicon,
    msj_comentario_maquinaria_llave_agua, msj_comentario_plantas_maquina_agua,
    msj_comentario_cartel_visitas, msj_turno_visitas, msj_comentario_pintada_wc, msj_comentario_pc_amstrad,
    msj_comentario_impresora_amstrad, msj_comentario_piel_oso, msj_comentario_poster_playboy,
    msj_comentario_diagrama_flujo, msj_comentario_nota_receta, msj_comentario_nota_clave,
    msj_comentario_nota_horas_extras, msj_comentario_cuadro_resplandor, msj_comentario_craneos,
    msj_comentario_dispensador_comedor, msj_comentario_papelera_comedor, msj_comentario_carne_comedor,
    msj_comentario_verduras_comedor, msj_comentario_olla_comedor, msj_comentario_reloj_pc,
    msj_comentario_cuadro_comedor, msj_comentario_calendario_tv, msj_comentario_radio_tv,
    msj_comentario_cubo_rubik, msj_comentario_nombre_pantalla_observacion, msj_comentario_pincha,
    msj_comentario_nombre_brazo, msj_comentario_nombre_pierna, msj_comentario_nombre_nota,
    msj_comentario_nombre_receta, msj_comentario_nombre_clave, msj_comentario_nombre_aviso_importante,
    msj_comentario_nombre_cubo_rubik, msj_comentario_consola_nes, msj_comentario_nombre_consola,
    msj_comentario_ropa_sucia, msj_comentario_nombre_ropa_sucia, msj_comentario_bidon_corrosivo,
    msj_comentario_nombre_bidon_corrosivo, msj_comentario_botellas_vodka,
    msj_comentario_nombre_botellas_vodka, msj_comentario_medalla, msj_comentario_nombre_medalla,
    msj_comentario_libros_fontaneria, msj_comentario_nombre_libros_fontaneria, msj_comentario_juegos_nes,
    msj_comentario_nombre_juegos_nes, msj_comentario_telefono_movil, msj_comentario_pan_molde,
    msj_comentario_olla, msj_comentario_tarro_nevera, msj_comentario_vodka_nevera,
    msj_comentario_nombre_telefono_movil, msj_comentario_nombre_pan_molde, msj_comentario_nombre_olla,
    msj_comentario_nombre_tarro_nevera, msj_comentario_nombre_vodka_nevera, msj_comentario_papel_wc,
    msj_comentario_nombre_papel_wc, msj_comentario_caja_herramientas, msj_comentario_cafetera_tv,
    msj_comentario_certificado_prision_farmear, msj_comentario_certificado_lenguaje_inclusivo,
    msj_comentario_certificado_prision_woke, msj_comentario_disquetes_amstrad, msj_comentario_botones_gotas,
    msj_comentario_maquina_derecha_gotas, msj_comentario_agujero_desarrollador, msj_comentario_nota_loteria,
    msj_comentario_maquina_escribir, msj_comentario_liquido_verde, msj_comentario_poster_sesos,
    msj_lata_sardinas_abierta, msj_comentario_nombre_disquetes_amstrad, msj_comentario_bate_beisbol,
    msj_comentario_manchas_cocina, msj_comentario_nombre_caja_herramientas,
    msj_comentario_nombre_bate_beisbol, msj_comentario_secador, msj_comentario_nombre_secador,
    msj_eso_no_funciona, msj_verja, msj_retiro_tierra, msj_agua_sin_laxante, msj_trucos_ctrl_activados,
    msj_partida_guardada, msj_partida_cargada, msj_linterna_sin_bateria, msj_linterna_ya_funciona,
    msj_armario_lleno, msj_armario_unico, msj_agua_abierta, msj_agua_cortada, msj_iman, msj_tiempo_total,
    msj_error_guarda_partida, msj_error_carga_partida, msj_guardar_al_salir, msj_confirmar_guardado,
    msj_confirmar_recogida, msj_pregunta_desengrasar, msj_chiste_doc, informe_fin_mision,
    final_vida_cotidiana, msj_chiste_hannibal, msj_chiste_diana_v, msj_chiste_alf, msj_chiste_larry,
    msj_chiste_los_roper, msj_chiste_manostijeras, msj_chiste_naranjito, msj_continuar_partida;
// Interface, scenery, title and mission report.
inline struct_textura
    contenedor_traje, escalera_izda, escalera_frente, escalera_planta_izda, escalera_planta_dcha,
    boton_menu, boton_mision, msj_boton_mision, opc_continuar, opc_cargar, opc_guardar, opc_nueva,
    opc_musica_on, opc_musica_off, opc_creditos, opc_salir, opc_si, opc_no, teclado, cursor, boton_0,
    boton_1, boton_2, boton_3, boton_4, boton_5, boton_6, boton_7, boton_8, boton_9, boton_intro,
    boton_borrar, boton_einstein, boton_melonia, boton_pistacho, boton_einstein_off, boton_melonia_off,
    boton_pistacho_off, digito_2_puntos, gato, armario, msj_musica_on, msj_musica_off, msj_pausa, pilares,
    barandilla_izda, barandilla_dcha, calavera, gota, mosca, muere_mosca, pulsador, ovni, mirada_ovni,
    titulo, creditos, mision_informe, mision_melonia, mision_pistacho, mision_einstein,
    mision_boton_ficha_melonia, mision_boton_ficha_pistacho, mision_boton_ficha_rescatador,
    mision_boton_volver_juego, mision_boton_volver, einstein_lejos, camino;
// The digits 0 to 9, index = digit.
inline std::array<struct_textura, 10> array_numeros;
// Animation sheets that sequences cut up themselves.
inline sf::Texture
    gato_comiendo, einstein_gira_llave, einstein_abre_jaula, einstein_mueve_piedra,
    romper_espejo_personajes, soldado_bebe_agua, soldado_recibe_dvd, einstein_cambia_disfraz,
    einstein_guarda_armario, biberon_examen, lupa_examen, nudos_cuerda, coloco_pilas, apertura_sardinas,
    personajes_entrega_objeto, verja_intercambio_entrega, einstein_tirador_escaleras,
    personajes_abren_acceso, personajes_sacan_cordones, personajes_excavan, personajes_dejan_sardinas,
    personajes_recogen_objeto, personajes_espejo_reja, personajes_estallan_moscas, personajes_caida_pozo,
    salpicadura_moscas, personajes_insertan_moneda, einstein_paga_agua, personajes_pulsan_mando_tv,
    telefono_rellano_poses;

// Fills every global from the pack, in one fixed order; the first sheet that fails its check
// stops start-up with a std::runtime_error. The pack must be open.
void cargo();

// How a walk-left sheet is obtained.
enum movimiento_lateral : unsigned {
  dos_archivos = 0,  // a file of its own
  reflejo = 1,       // the walk-right sheet with every frame mirrored in place
};

// One copy rule of a sheet composed from a small picture.
struct banda_textura {
  sf::Rect<int> origen;  // rectangle of the source picture
  unsigned destino_x;    // canvas x of the first copy
  unsigned destino_y;    // canvas y of every copy
  unsigned copias;
  unsigned paso_destino;  // canvas x step between copies
  int paso_origen;        // source x step between copies; negative: the rectangle's width
};

// Sheets stored compactly in the pack, rebuilt in memory before their one upload. Each
// rebuild gives nothing when the stored picture does not measure what its layout needs.
namespace hojas {

// Frames side by side: a non-zero frame, a height equal to the frame's, a width that is a
// non-zero multiple of the frame's.
bool es_tira(sf::Vector2u tam, sf::Vector2u cuadro);

// A grid of cells cropped out of full frames: the stored picture is C × CW by R × CH, and
// each cell goes back to (X, Y) of its frame on a transparent sheet of C × FW by R × FH.
sf::Vector2u tam_recortada(sf::Vector2u rejilla, const sf::IntRect& recorte);
std::optional<sf::Image> recortada(const sf::Image& fuente, sf::Vector2u rejilla, sf::Vector2u cuadro,
                                   const sf::IntRect& recorte);

// The same cells turned on their diagonal, side by side in one strip CH × C × R by CW:
// pixel (k × CH + y, x) of the strip is (X + x, Y + y) of frame k.
sf::Vector2u tam_transpuesta(sf::Vector2u rejilla, const sf::IntRect& recorte);
std::optional<sf::Image> transpuesta(const sf::Image& fuente, sf::Vector2u rejilla, sf::Vector2u cuadro,
                                     const sf::IntRect& recorte);

// Bands of the source copied onto a transparent canvas, in order, later ones on top.
std::optional<sf::Image> compuesta(const sf::Image& fuente, sf::Vector2u tam_fuente, sf::Vector2u lienzo,
                                   std::span<const banda_textura> bandas);

// The illustrated comment with the caption strip of the second picture pasted at its foot;
// both are 320 by 200.
std::optional<sf::Image> resplandor(sf::Image cuadro, const sf::Image& pie);

}  // namespace hojas

// The catalogue as data: one row per loader call, in loading order. The kind of a row is the
// loader that runs it; keys are file names in the pack's "texturas/" folder without ".png".
namespace catalogo {

// A single picture; a negative width takes the picture's own size as frame. A mask-only
// picture is never drawn: it keeps its hit-test mask and an empty texture.
struct simple {
  const char* clave;
  struct_textura* set;
  float ancho = -1.f, alto = -1.f;
  std::span<const unsigned> poses = {};
  bool solo_mascara = false;
};
// A character: standing, walking and optionally climbing pictures, key + "_frente" and so on.
struct completa {
  const char* clave;
  struct_textura* set;
  sf::Vector2u cuadro;
  movimiento_lateral lateral;
  bool trepar;            // loads key + "_trepar", which must be a strip of the frame
  bool vistas_de_frente;  // the standing side views are the front picture
};
// A creature seen only from the side: the walk pair, its front the walk-right sheet.
struct lado {
  const char* clave;
  struct_textura* set;
  sf::Vector2u cuadro;
  movimiento_lateral lateral;
};
// A composed sheet into a set's front picture, with its frame size.
struct detalles {
  const char* clave;
  struct_textura* set;
  sf::Vector2u tam_fuente, lienzo, cuadro;
  std::span<const banda_textura> bandas;
};
struct compuesta {
  const char* clave;
  sf::Texture* textura;
  sf::Vector2u tam_fuente, lienzo;
  std::span<const banda_textura> bandas;
};
// Into the bare texture, or, when set is given, into its front picture with the frame size
// and poses.
struct recortada {
  const char* clave;
  sf::Texture* textura;
  sf::Vector2u rejilla, cuadro;
  sf::IntRect recorte;
  struct_textura* set = nullptr;
  std::span<const unsigned> poses = {};
};
struct transpuesta {
  const char* clave;
  sf::Texture* textura;
  sf::Vector2u rejilla, cuadro;
  sf::IntRect recorte;
};
// A bare texture of an exact size (0 by 0: any); any failure stops start-up with the message.
struct entera {
  const char* clave;
  sf::Texture* textura;
  sf::Vector2u tam;
  const char* mensaje;
};
// The comment pasted from "resplandor_ilustrado" and "pie_cuadro_redrum".
struct resplandor {
  struct_textura* set;
};
// array_numeros from the pictures "0" to "9".
struct digitos {};

using fila = std::variant<simple, completa, lado, detalles, compuesta, recortada, transpuesta, entera,
                          resplandor, digitos>;

// Every row, in loading order.
std::span<const fila> filas();
// Runs one row's loader; cargo is this over filas().
void carga(const fila& f);

// A picture that the catalogue reads from the pack and the size it must have there.
struct imagen_requerida {
  enum class regla {
    cualquiera,
    exacta,
    tira,     // one row of frames: as high as the frame, a whole number of frames wide
    rejilla,  // rows of frames: a whole number of frames each way
  };
  std::string nombre;    // in the "texturas/" folder, with ".png"
  regla como;
  sf::Vector2u tam;      // the exact size, or the frame
  unsigned cuadros = 1;  // the least number of frames in a row
  bool cumple(sf::Vector2u medida) const;
};
// Every picture each row reads, in loading order; none is named twice.
std::vector<imagen_requerida> imagenes_requeridas();

}  // namespace catalogo

}  // namespace texturas
