// Illustrated messages, yes/no questions and floating labels.
#pragma once

#include <SFML/Graphics/Texture.hpp>
#include <functional>
#include <map>
#include <memory>
#include <optional>

#include "motor/escena.hpp"
#include "motor/sprite.hpp"

// Every message: its id and its name. X takes its picture from texturas::msj_<name>, P from
// texturas::<name> (the report, the epilogue and the photos are pictures of their own).
#define BROL587_MENSAJES(X, P) \
  X(1, hablar) \
  X(2, pilas) \
  X(3, veneno) \
  X(4, abrelatas) \
  X(5, bateria) \
  X(6, llave_inglesa) \
  X(7, matamoscas) \
  X(8, lata_de_sardinas) \
  X(9, llave) \
  X(10, abrir_bote) \
  X(11, romper) \
  X(12, abrir) \
  X(13, cerrar) \
  X(14, dar) \
  X(15, poner_traje) \
  X(16, quitar_traje) \
  X(17, puerta_cerrada) \
  X(18, agua) \
  X(19, linterna) \
  X(20, muy_oscuro) \
  X(21, mochila_llena) \
  X(22, pala) \
  X(24, atornillada) \
  X(25, mover) \
  X(26, destornillador) \
  X(27, queso) \
  X(28, girar_llave) \
  X(29, solo_einstein_llave_agua) \
  X(30, falta_disfraz_llave_agua) \
  X(32, sin_luz_ni_linterna) \
  X(33, cod_maestro) \
  X(34, numero_biberon) \
  X(35, biberon_recogida) \
  X(36, llave_recogida) \
  X(37, biberon) \
  X(38, mando_tv) \
  X(39, mando_muerto) \
  X(40, mando_funciona) \
  X(41, faltan_cordones) \
  X(42, cuerda_lista) \
  X(43, mirar) \
  X(44, cordones) \
  X(45, agua_no_cortado) \
  X(46, dame_dvd) \
  X(47, laxante) \
  X(48, tv_apagada) \
  X(49, insert_coin) \
  X(50, moneda) \
  X(51, espejo) \
  X(52, necesito_espejo) \
  X(53, lupa) \
  X(54, vigilante_en_puerta) \
  X(55, water_roto) \
  X(56, vigilante_sediento) \
  X(57, tuberias_reparadas) \
  X(58, abre_agua) \
  X(59, tubo_roto) \
  X(60, tubo) \
  X(61, escalera_bloqueada) \
  X(62, tv_no_va) \
  X(63, taquilla_vigilada) \
  X(64, vigilante_sin_moneda) \
  X(65, gato_hambriento) \
  X(66, abre_fuera) \
  X(67, acceso_restringido) \
  X(68, dvd) \
  X(69, agua_y_laxante) \
  X(70, queso_envenenado) \
  X(71, eso_no_funciona) \
  X(72, verja) \
  X(73, retiro_tierra) \
  X(74, agua_sin_laxante) \
  X(75, trucos_ctrl_activados) \
  X(76, partida_guardada) \
  X(77, partida_cargada) \
  X(78, linterna_sin_bateria) \
  X(79, linterna_ya_funciona) \
  X(80, armario_lleno) \
  X(81, agua_abierta) \
  X(82, agua_cortada) \
  X(83, iman) \
  X(84, error_guarda_partida) \
  X(85, error_carga_partida) \
  X(86, armario_unico) \
  X(87, confirmar_guardado) \
  X(88, confirmar_recogida) \
  X(89, pregunta_desengrasar) \
  X(90, chiste_doc) \
  P(91, informe_fin_mision) \
  P(92, final_vida_cotidiana) \
  X(93, guardar_al_salir) \
  X(94, continuar_partida) \
  X(95, iman_cuerda) \
  X(96, comentario_altavoces) \
  X(97, comentario_zapatillas) \
  X(98, comentario_cuadro_retrete) \
  X(99, comentario_esqueletos) \
  X(100, comentario_piedras_salida) \
  X(101, comentario_cuadro_beicon) \
  X(102, comentario_maquinaria_llave_agua) \
  X(103, comentario_plantas_maquina_agua) \
  X(104, comentario_cartel_visitas) \
  X(105, comentario_pintada_wc) \
  X(106, comentario_pc_amstrad) \
  X(107, comentario_impresora_amstrad) \
  X(108, comentario_piel_oso) \
  X(109, comentario_poster_playboy) \
  X(110, comentario_diagrama_flujo) \
  X(111, comentario_nota_receta) \
  X(112, comentario_nota_clave) \
  X(113, comentario_nota_horas_extras) \
  X(114, comentario_cuadro_resplandor) \
  X(115, comentario_craneos) \
  X(116, comentario_dispensador_comedor) \
  X(117, comentario_reloj_pc) \
  X(118, comentario_cuadro_comedor) \
  X(119, comentario_calendario_tv) \
  X(120, comentario_radio_tv) \
  X(121, comentario_cubo_rubik) \
  X(122, comentario_nombre_nota) \
  X(123, comentario_nombre_cubo_rubik) \
  X(124, comentario_consola_nes) \
  X(125, comentario_nombre_consola) \
  X(126, comentario_ropa_sucia) \
  X(127, comentario_nombre_ropa_sucia) \
  X(128, comentario_bidon_corrosivo) \
  X(129, comentario_nombre_bidon_corrosivo) \
  X(130, comentario_botellas_vodka) \
  X(131, comentario_nombre_botellas_vodka) \
  X(132, comentario_medalla) \
  X(133, comentario_nombre_medalla) \
  X(134, comentario_libros_fontaneria) \
  X(135, comentario_nombre_libros_fontaneria) \
  X(136, comentario_juegos_nes) \
  X(137, comentario_nombre_juegos_nes) \
  X(138, comentario_telefono_movil) \
  X(139, comentario_nombre_telefono_movil) \
  X(140, comentario_papel_wc) \
  X(141, comentario_nombre_papel_wc) \
  X(142, comentario_caja_herramientas) \
  X(143, comentario_disquetes_amstrad) \
  X(144, comentario_nombre_disquetes_amstrad) \
  X(145, comentario_nombre_caja_herramientas) \
  X(146, comentario_bate_beisbol) \
  X(147, comentario_nombre_bate_beisbol) \
  X(148, comentario_secador) \
  X(149, comentario_nombre_secador) \
  X(150, comentario_manchas_cocina) \
  X(151, comentario_pan_molde) \
  X(152, comentario_nombre_pan_molde) \
  X(153, comentario_olla) \
  X(154, comentario_nombre_olla) \
  X(155, comentario_tarro_nevera) \
  X(156, comentario_nombre_tarro_nevera) \
  X(157, comentario_vodka_nevera) \
  X(158, comentario_nombre_vodka_nevera) \
  X(159, comentario_botones_gotas) \
  X(160, comentario_maquina_derecha_gotas) \
  X(161, comentario_nota_loteria) \
  X(162, comentario_maquina_escribir) \
  X(163, comentario_liquido_verde) \
  X(164, comentario_poster_sesos) \
  X(165, gato_lata_cerrada) \
  X(166, gato_lata_abierta) \
  X(167, mando_al_vigilante) \
  X(168, moneda_al_vigilante) \
  X(169, laxante_al_vigilante) \
  P(170, foto_ulrico) \
  X(171, comentario_nombre_foto_polaroid) \
  X(172, comentario_cartel_vigilante) \
  X(173, lata_sardinas_abierta) \
  X(174, comentario_cafetera_tv) \
  X(175, comentario_certificado_prision_woke) \
  X(176, comentario_certificado_lenguaje_inclusivo) \
  X(177, comentario_certificado_prision_farmear) \
  P(178, foto_ovidio_trasmonte) \
  P(179, foto_ulrico_woke) \
  P(180, foto_farmeando) \
  X(181, codigo_incorrecto) \
  X(182, dvd_recogida) \
  X(183, bateria_recogida) \
  X(184, moneda_recogida) \
  X(185, sardinas_recogida) \
  X(186, queso_recogida) \
  X(187, pilas_recogida) \
  X(188, mando_recogida) \
  X(189, linterna_recogida) \
  X(190, veneno_recogida) \
  X(191, llave_inglesa_recogida) \
  X(192, destornillador_recogida) \
  X(193, matamoscas_recogida) \
  X(194, lupa_recogida) \
  X(195, abrelatas_recogida) \
  X(196, iman_recogida) \
  X(197, espejo_recogida) \
  X(198, laxante_recogida) \
  X(199, pala_recogida) \
  X(200, tubo_1_recogida) \
  X(201, tubo_2_recogida) \
  X(202, tubo_3_recogida) \
  X(203, cordones_recogida) \
  X(204, agua_recogida) \
  X(205, chiste_hannibal) \
  X(206, chiste_diana_v) \
  X(207, chiste_alf) \
  X(208, chiste_larry) \
  X(209, chiste_los_roper) \
  X(210, chiste_manostijeras) \
  X(211, chiste_naranjito) \
  X(212, tubo_1_roto_comentario) \
  X(213, tubo_2_roto_comentario) \
  X(214, tubo_3_roto_comentario) \
  X(215, tramo_reparado) \
  X(216, comentario_papelera_comedor) \
  X(217, comentario_carne_comedor) \
  X(218, comentario_verduras_comedor) \
  X(219, comentario_olla_comedor) \
  X(220, comentario_parada_ovni_587) \
  X(221, comentario_nombre_pantalla_observacion) \
  X(222, comentario_pincha) \
  X(223, comentario_nombre_brazo) \
  X(224, comentario_nombre_pierna) \
  X(225, comentario_nombre_receta) \
  X(226, comentario_nombre_clave) \
  X(227, comentario_nombre_aviso_importante) \
  X(228, aviso_cumple_ulrico) \
  X(229, abrir_jaula) \
  X(230, turno_visitas) \
  X(231, poner_pila) \
  X(232, poner_pilas) \
  X(233, examinar_biberon) \
  X(234, abrir_lata) \
  X(235, atar_cuerda_iman) \
  X(236, anadir_laxante) \
  X(237, envenenar_queso) \
  X(238, reparar_tuberia) \
  X(239, encender_tv) \
  X(240, abrir_con_llave) \
  X(241, abrir_el_agua) \
  X(242, atar_cordones) \
  X(243, bajar_escalera) \
  X(244, bajar_iman) \
  X(245, cavar) \
  X(246, colocar_sardinas) \
  X(247, cortar_el_agua) \
  X(248, desatornillar_rejilla) \
  X(249, echar_moneda) \
  X(250, marcar_numero) \
  X(251, hilo_musical) \
  X(252, mirar_con_espejo) \
  X(253, sacar_agua) \
  X(254, subir_escalera) \
  X(255, comentario_agujero_desarrollador) \
  X(256, nombre_linterna_encendida) \
  X(257, nombre_lata_abierta) \
  X(258, nombre_cuerda) \
  X(259, nombre_iman_con_cuerda) \
  X(260, nombre_queso_envenenado) \
  X(261, nombre_agua_con_laxante) \
  X(262, nombre_mando_con_pilas) \
  X(263, pozo_ocupado) \
  X(264, vigilante_operacion_vater)

enum class id_mensaje : int {
  ninguno = 0,
#define BROL587_ENUMERADOR(n, nombre) nombre = n,
  BROL587_MENSAJES(BROL587_ENUMERADOR, BROL587_ENUMERADOR)
#undef BROL587_ENUMERADOR
};

// One message picture, shown full-screen, in a question or as the floating label.
class mensaje : public dibujable {
 public:
  explicit mensaje(const struct_textura& t);
  ~mensaje() override = default;
  void dibuja() override;
  void run() override {}
  // Centred in the interface, whatever origin a floating label left.
  virtual void set_centro();

  void set_origen_0();
  void set_posicion(float x, float y);
  void set_es_visible(bool si);
  void prepara_textura_flotante();  // the outlined picture, built once
  void set_posicion_raton();        // becomes the floating label at the mouse

  std::optional<sf::Texture> textura_flotante;
  std::unique_ptr<sprite_plus> sprite;
};

namespace mensajes {

// The catalogue lives to the end of the program: the map itself is never destroyed, so the
// messages stay reachable after the other globals are gone.
extern std::map<id_mensaje, mensaje*>& map_mensajes;
extern bool mensaje_flotando;
extern id_mensaje id_mensaje_flotante;  // ninguno when no label floats

// The sounds a message makes; the default plays nothing until the sounds exist, tests listen.
enum class efecto { error, miau, terminal };
extern std::function<void(efecto)> REPRODUCE_EFECTO;

void creo();  // once; later calls do nothing
// Shows the message full-screen and waits for a key or a click.
void muestro(id_mensaje id);
// The error sound, then the message: every refused action.
void muestro_rechazo(id_mensaje id);
// 0 yes, 1 no, 2 the window was closed or an exit is pending.
int respuesta_si_no(id_mensaje id);
// The illustrated comment full-screen (ninguno: none), then the question over it.
int confirmo_sobre_comentario(id_mensaje comentario, id_mensaje pregunta);
// Asked on every frame while something is hovered; the scene pass drops it otherwise.
void muestro_mensaje_flotante(id_mensaje id);
void elimino_mensaje_flotante();
// Takes that message out of the scene; the floating state is left alone.
void elimino_mensaje_flotante(id_mensaje id);

}  // namespace mensajes
