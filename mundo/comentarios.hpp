// The clickable spots of each view: invisible hot spots over things painted in the rooms. The
// mouse over one shows its caption; a click on one is taken by the verbs (mundo/verbos).
#pragma once

#include <SFML/Graphics/Rect.hpp>
#include <map>
#include <optional>
#include <vector>

#include "interfaz/mensajes_ids.hpp"
#include "motor/escena.hpp"
#include "motor/vistas.hpp"

enum class id_comentario : int {
  altavoces = 0,
  zapatillas = 2,
  cuadro_retrete = 3,
  esqueletos = 4,
  piedras_salida = 5,
  cuadro_beicon = 6,
  maquinaria_llave_agua = 7,
  plantas_maquina_agua = 8,
  cartel_visitas = 9,
  pintada_wc = 10,
  pc_amstrad = 11,
  impresora_amstrad = 12,
  piel_oso = 13,
  poster_playboy = 14,
  diagrama_flujo = 15,
  nota_receta = 16,
  nota_clave = 17,
  nota_horas_extras = 18,
  cuadro_resplandor = 19,
  craneos = 20,
  dispensador_comedor = 21,
  reloj_pc = 22,
  cuadro_comedor = 23,
  calendario_tv = 24,
  radio_tv = 25,
  cubo_rubik = 26,
  consola_nes = 27,
  ropa_sucia = 28,
  bidon_corrosivo = 29,
  botellas_vodka = 30,
  medalla = 31,
  libros_fontaneria = 32,
  juegos_nes = 33,
  telefono_movil = 34,
  papel_wc = 35,
  caja_herramientas = 36,
  disquetes_amstrad = 37,
  bate_beisbol = 38,
  secador = 39,
  manchas_cocina = 40,
  pan_molde = 41,
  olla = 42,
  tarro_nevera = 43,
  vodka_nevera = 44,
  botones_gotas = 45,
  maquina_derecha_gotas = 46,
  nota_loteria = 47,
  foto_ulrico = 48,
  maquina_escribir = 49,
  poster_sesos = 51,
  cartel_vigilante = 52,
  verja = 53,
  liquido_verde = 54,
  cafetera_tv = 55,
  certificado_prision_woke = 56,
  certificado_lenguaje_inclusivo = 57,
  certificado_prision_farmear = 58,
  foto_ovidio_trasmonte = 59,
  foto_ulrico_woke = 60,
  foto_farmeando = 61,
  chiste_diana_v = 62,
  chiste_alf = 63,
  chiste_larry = 64,
  chiste_doc = 65,
  chiste_los_roper = 66,
  chiste_hannibal = 67,
  chiste_manostijeras = 68,
  chiste_naranjito = 69,
  armario_unico = 70,
  papelera_comedor = 71,
  carne_comedor = 72,
  verduras_comedor = 73,
  olla_comedor = 74,
  parada_ovni_587 = 75,
  pantalla_observacion = 76,
  brazo = 77,
  pierna = 78,
  aviso_cumple_ulrico = 79,
  turno_visitas = 80,
  cactus = 81,
  telefono = 82,
  hilo_musical = 83,
  tecleo_desarrollador = 84,
};

class comentario : public dibujable {
 public:
  comentario(id_vista v, id_mensaje mensaje, id_mensaje titulo, std::vector<sf::FloatRect> rectangulos,
             std::optional<sf::FloatRect> zona_pie = std::nullopt);

  void dibuja() override {}  // the spot is painted in the background
  void run() override;        // the caption, while hovered
  // Active for the active character of its view (standing in the zone, if it has one), over
  // the world and not the bottom bar, nothing dragged; the fridge's contents only while it is open.
  bool raton_encima() const;

  std::optional<sf::FloatRect> zona_pie;  // where the active character's feet must stand
  std::vector<sf::FloatRect> rectangulos;
  id_mensaje mensaje;  // what a click shows; ninguno: none
  id_mensaje titulo;   // the caption
  bool pregunta_antes = false;  // a joke: asked first, shown with laughter
  id_vista vista;
};

namespace comentarios {

extern std::map<id_comentario, comentario*> map_comentarios;
void creo();
comentario* busca(id_comentario id);  // null when there is no such spot

}  // namespace comentarios
