// Ladders, the cupboard and the suit cabinet on a real window with the whole world: climbing up
// and down every ladder and flight with the right pictures and sound, the doors at their tops, a
// blocked ladder, the labels and the bar; the cupboard opening, shutting and storing; the suit
// put on and taken off; and how the cabinet's door is drawn while it swings.
#include <SFML/Audio/SoundBuffer.hpp>
#include <functional>
#include <utility>
#include <vector>

#include "motor/audio.hpp"
#include "motor/catalogo_sonidos.hpp"
#include "motor/eventos.hpp"
#include "motor/texturas.hpp"
#include "mundo/escaleras.hpp"
#include "soltar_comun.hpp"

namespace {

using E = id_escalera;
using V = id_vista;

// What the world looks like on each pass of a blocking walk.
struct paso_visto {
  bool trepando, en_escalera;
};

class EscalerasVentana : public SoltarVentana {
 protected:
  void SetUp() override {
    SoltarVentana::SetUp();
    // Each pass of a walk reads the events: note the walker first, then play as a person would.
    eventos::FUENTE_PRUEBA = [this](sf::Event& e) {
      if (const jugador* j = jugadores::jugador_activo()) pasos.push_back({j->sprite->trepando, j->en_escalera});
      return juega(e);
    };
    // Which file the one door and disguise sound was given, as each plays.
    audio::EFECTO_PRUEBA = [this](const sf::Sound& s) {
      sonidos.push_back(&s);
      buffers.push_back(s.getBuffer());
    };
  }
  static escalera& la(E id) { return *escaleras::map_escaleras.at(id); }

  // A left press over the middle of the ladder's picture, the camera where it is, and its run;
  // then the next frame, in which a door reached at the top takes the character through.
  void clic_en(escalera& e) {
    const sf::FloatRect b = e.sprite->sprite.getGlobalBounds();
    raton_en_mundo({b.left + b.width / 2.f, b.top + b.height / 2.f});
    pasos.clear();
    CLIC_IZDO = true;
    e.run();
    raton::POSICION_PRUEBA = sf::Vector2i(-100, -100);
    DELTA_TIME = 0.f;
    ESCENA.run();
  }
  bool subio_trepando() const {
    return std::ranges::any_of(pasos, [](const paso_visto& p) { return p.trepando && p.en_escalera; });
  }
  bool anduvo_sin_trepar() const {
    return std::ranges::any_of(pasos, &paso_visto::en_escalera) && std::ranges::none_of(pasos, &paso_visto::trepando);
  }
  // The view of the ladder, found from its bottom end.
  static id_vista vista_de_la(const escalera& e) { return vista_de(e.abajo); }
  bool oyo(const sf::SoundBuffer& b) const { return std::ranges::find(buffers, &b) != buffers.end(); }

  std::vector<paso_visto> pasos;
  std::vector<const sf::SoundBuffer*> buffers;
};

TEST_F(EscalerasVentana, Cada_escalera_se_sube_y_se_baja_hasta_su_otro_extremo_y_la_de_puerta_lleva_a_la_otra_sala) {
  std::vector<E> ids;
  for (const auto& [id, e] : escaleras::map_escaleras) ids.push_back(id);
  ASSERT_EQ(ids.size(), 13u);
  for (const E id : ids) {  // each in a world built anew
    SCOPED_TRACE(int(id));
    mundo_nuevo();
    escalera& l = la(id);
    l.usable = true;
    const V v = vista_de_la(l);
    jugador& m = controla(J::melonia, v, l.abajo + sf::Vector2f(0.f, 4.f));
    m.sprite->velocidad = 800.f;  // the same walk, sooner
    const bool de_mano = l.tipo == tipo_escalera::de_mano;

    clic_en(l);
    EXPECT_TRUE(de_mano ? subio_trepando() : anduvo_sin_trepar()) << "climbing pictures on a ladder only";
    EXPECT_FALSE(m.sprite->trepando);
    EXPECT_FALSE(m.en_escalera);
    EXPECT_EQ(veces(audio::sound_pasos_escaleras), 1) << "the stairs' sound on the way";
    EXPECT_NE(audio::sound_pasos_escaleras.getStatus(), sf::Sound::Playing) << "and stopped at its end";
    if (const puerta* p = puertas::busca(l.puerta)) {
      const puerta& otra = *puertas::busca(p->salida);
      EXPECT_EQ(m.vista, otra.vista) << "through the door at the top";
      EXPECT_EQ(m.sprite->get_posicion(), otra.punto_acceso);
      // Left at the top, it goes down again without the door.
      controla(J::melonia, v, l.arriba);
    } else {
      EXPECT_EQ(m.vista, v);
      EXPECT_EQ(m.sprite->get_posicion(), l.arriba);
    }

    olvida();
    clic_en(l);
    EXPECT_EQ(m.vista, v);
    EXPECT_EQ(m.sprite->get_posicion(), l.abajo) << "down again";
    EXPECT_TRUE(de_mano ? subio_trepando() : anduvo_sin_trepar());
    EXPECT_TRUE(vistos.empty());
    if (puerta* p = puertas::busca(l.puerta)) {
      EXPECT_FALSE(p->cruzando) << "going down arms no door";
    }
  }
}

TEST_F(EscalerasVentana, Rechazado_el_paso_arriba_se_queda_en_lo_alto_y_puede_bajar) {
  escalera& l = la(E::sala_esqueletos);  // door 13 at its top leads to the room of the flies
  vistas::map_vistas.at(V::sala_moscas).luz = false;
  jugador& m = controla(J::melonia, V::sala_esqueletos, l.abajo);
  clic_en(l);
  EXPECT_EQ(vistos, std::vector{M::muy_oscuro});
  EXPECT_EQ(m.vista, V::sala_esqueletos);
  EXPECT_EQ(m.sprite->get_posicion(), l.arriba) << "on the ladder's top";
  EXPECT_FALSE(m.sprite->trepando);

  olvida();
  const sf::FloatRect b = l.sprite->sprite.getGlobalBounds();
  raton_en_mundo({b.left + b.width / 2.f, b.top + b.height / 2.f});
  l.run();
  EXPECT_EQ(mensajes::id_mensaje_flotante, M::bajar_escalera);
  clic_en(l);
  EXPECT_TRUE(vistos.empty()) << "no refusal on the way down";
  EXPECT_EQ(m.vista, V::sala_esqueletos);
  EXPECT_EQ(m.sprite->get_posicion(), l.abajo);
  vistas::map_vistas.at(V::sala_moscas).luz = true;
}

TEST_F(EscalerasVentana, Las_del_jefe_y_la_tele_se_niegan_con_el_61_hasta_que_se_abren) {
  for (const E id : {E::despacho_jefe, E::sala_tv}) {
    SCOPED_TRACE(int(id));
    olvida();
    escalera& l = la(id);
    ASSERT_FALSE(l.usable);
    jugador& m = controla(J::melonia, vista_de_la(l), l.abajo + sf::Vector2f(-30.f, 0.f));
    clic_en(l);
    EXPECT_EQ(vistos, std::vector{M::escalera_bloqueada});
    EXPECT_EQ(errores, 1);
    EXPECT_EQ(m.sprite->get_posicion(), l.abajo + sf::Vector2f(-30.f, 0.f)) << "nobody walked";
    EXPECT_FALSE(m.sprite->moviendo_a_xy);
    EXPECT_FALSE(CLIC_IZDO) << "the refusal took the click";
  }
}

TEST_F(EscalerasVentana, La_etiqueta_dice_bajar_veinte_pixeles_bajo_lo_alto_y_subir_uno_mas_abajo) {
  escalera& l = la(E::sala_esqueletos);
  for (const auto& [y, m] : {std::pair{377.f, M::bajar_escalera}, std::pair{378.f, M::subir_escalera}}) {
    SCOPED_TRACE(y);
    controla(J::einstein, V::sala_esqueletos, {669.f, y});
    mira(V::sala_esqueletos, l.abajo);
    raton_en_mundo({669.f, 470.f});
    l.run();
    EXPECT_EQ(mensajes::id_mensaje_flotante, m);
    mensajes::elimino_mensaje_flotante();
  }
  ARRASTRANDO_SPRITE = true;
  l.run();
  EXPECT_EQ(mensajes::id_mensaje_flotante, M::ninguno) << "no label while an item is dragged";
}

TEST_F(EscalerasVentana, Un_clic_sobre_la_barra_no_usa_el_tramo_que_queda_debajo) {
  escalera& l = la(E::tramo_3);  // its picture covers y 640 to 748
  jugador& m = controla(J::einstein, V::hueco_escalera, {2209.f, 969.f});
  mira(V::hueco_escalera, {2080.f, 600.f});  // the camera shows y 500 to 700, the bar 676 on
  for (const auto& [y, toma] : {std::pair{690.f, false}, std::pair{670.f, true}}) {
    SCOPED_TRACE(y);
    raton_en_mundo({2085.f, y});
    EXPECT_EQ(l.raton_encima(), toma);
  }
  raton_en_mundo({2085.f, 690.f});
  CLIC_IZDO = true;
  l.run();
  EXPECT_TRUE(CLIC_IZDO) << "left for the others";
  EXPECT_EQ(m.sprite->get_posicion(), sf::Vector2f(2209.f, 969.f));
}

TEST_F(EscalerasVentana, Quien_llega_a_una_planta_ocupada_se_aparta) {
  escalera& l = la(E::tramo_1);
  jugador& p = quien(J::pistacho);
  p.vista = V::hueco_escalera;
  p.sprite->set_posicion(l.arriba);
  jugador& m = controla(J::melonia, V::hueco_escalera, l.abajo);
  clic_en(l);
  EXPECT_EQ(m.vista, V::hueco_escalera);
  EXPECT_NE(m.sprite->get_posicion(), l.arriba) << "made room";
  EXPECT_GE(std::abs(m.sprite->get_x() - p.sprite->get_x()), 22.f);
}

// --- The cupboard ---------------------------------------------------------------------------------

const sf::Vector2f ANTE_EL_ARMARIO{915.f, 956.f};

class ArmarioVentana : public EscalerasVentana {
 protected:
  // A press on the cupboard's door, away from its shelves' items.
  void clic_en_armario() {
    const sf::FloatRect b = el_armario().sprite->sprite.getGlobalBounds();
    raton_en_mundo({b.left + 6.f, b.top + b.height - 6.f});
    CLIC_IZDO = true;
    el_armario().run();
  }
};

TEST_F(ArmarioVentana, Un_clic_lleva_ante_el_y_lo_abre_con_su_sonido_y_otro_lo_cierra_y_oculta_lo_que_guarda) {
  armario& c = el_armario();
  jugador& e = controla(J::einstein, V::comedor, {750.f, 956.f});
  raton_en_mundo({c.sprite->get_x() + 6.f, c.sprite->get_y() + 74.f});
  c.run();
  EXPECT_EQ(mensajes::id_mensaje_flotante, M::abrir);

  clic_en_armario();
  EXPECT_EQ(e.sprite->get_posicion(), ANTE_EL_ARMARIO);
  EXPECT_FALSE(c.cerrado);
  EXPECT_EQ(c.sprite->get_frame_actual(), 1);
  for (A id : c.get_items()) EXPECT_TRUE(el(id).sprite->visible) << int(id);
  EXPECT_TRUE(LOGROS_SIN_GUARDAR);
  EXPECT_TRUE(oyo(audio::buffer(audio::id_sonido::puerta_abrir)));
  EXPECT_FALSE(CLIC_IZDO);
  c.run();
  EXPECT_EQ(mensajes::id_mensaje_flotante, M::cerrar);

  // Over a stored item the item answers, not the door.
  mensajes::elimino_mensaje_flotante();
  raton_en_mundo(punto_opaco(el(A::dvd).sprite->sprite));
  EXPECT_FALSE(c.raton_encima());
  c.run();
  EXPECT_NE(mensajes::id_mensaje_flotante, M::cerrar);

  LOGROS_SIN_GUARDAR = false;
  clic_en_armario();
  EXPECT_TRUE(c.cerrado);
  for (A id : c.get_items()) EXPECT_FALSE(el(id).sprite->visible) << "hidden while shut: " << int(id);
  EXPECT_TRUE(LOGROS_SIN_GUARDAR);
  EXPECT_TRUE(oyo(audio::buffer(audio::id_sonido::puerta_cerrar)));
}

TEST_F(ArmarioVentana, Lo_que_se_suelta_en_el_armario_abierto_va_a_su_siguiente_sitio) {
  armario& c = el_armario();
  c.abre();
  mochila& m = toma(J::einstein, {760.f, 956.f}, {A::llave, A::lupa});
  articulo& llave = arrastra(m, A::llave);
  lleva_a(llave, sobre(llave, c.sprite->sprite));
  suelta(m);
  EXPECT_EQ(c.get_items(), (std::vector{A::dvd, A::pila, A::llave}));
  EXPECT_EQ(llave.sprite->get_posicion(), c.posicion_hueco(2));
  EXPECT_TRUE(llave.sprite->visible);
  EXPECT_EQ(m.articulos, std::vector{A::lupa});
  EXPECT_EQ(quien(J::einstein).sprite->get_posicion(), ANTE_EL_ARMARIO) << "he walked there to put it away";
  EXPECT_TRUE(sono(audio::sound_coger));
  EXPECT_TRUE(LOGROS_SIN_GUARDAR);
}

// --- The suit cabinet ----------------------------------------------------------------------------

const sf::Vector2f ANTE_EL_CONTENEDOR{209.f, 944.f};

class ContenedorVentana : public EscalerasVentana {
 protected:
  static contenedor& el_contenedor() { return *contenedores::contenedor_traje; }
  void clic_en(sf::Vector2f p) {
    raton_en_mundo(p);
    CLIC_IZDO = true;
    el_contenedor().run();
  }
  void clic_en_la_puerta() {
    const sf::FloatRect b = el_contenedor().sprite->sprite.getGlobalBounds();
    clic_en({b.left + 66.f, b.top + 40.f});  // right of the suit
  }
  void clic_en_el_traje() { clic_en(punto_opaco(el_contenedor().traje->sprite)); }
};

TEST_F(ContenedorVentana, Einstein_abre_se_pone_el_traje_y_se_lo_quita_y_cerrar_tambien_se_anota) {
  contenedor& c = el_contenedor();
  jugador& e = controla(J::einstein, V::sala_resplandor, {260.f, 944.f});
  clic_en_la_puerta();
  EXPECT_EQ(e.sprite->get_posicion(), ANTE_EL_CONTENEDOR);
  EXPECT_FALSE(c.cerrado);
  EXPECT_TRUE(c.traje->visible);
  EXPECT_TRUE(LOGROS_SIN_GUARDAR) << "whether it stands open is saved";
  EXPECT_TRUE(oyo(audio::buffer(audio::id_sonido::puerta_abrir)));

  raton_en_mundo(punto_opaco(c.traje->sprite));
  c.run();
  EXPECT_EQ(mensajes::id_mensaje_flotante, M::poner_traje);

  olvida();
  LOGROS_SIN_GUARDAR = false;
  clic_en_el_traje();
  EXPECT_TRUE(e.disfrazado);
  EXPECT_TRUE(c.traje_puesto);
  EXPECT_EQ(e.sprite->texturas_actuales, &texturas::disfrazado);
  EXPECT_TRUE(sono(audio::sound_logro));
  EXPECT_TRUE(oyo(audio::buffer(audio::id_sonido::poner_disfraz)));
  EXPECT_TRUE(LOGROS_SIN_GUARDAR);
  c.run();
  EXPECT_EQ(mensajes::id_mensaje_flotante, M::quitar_traje) << "the empty hook, to him who wears it";

  olvida();
  LOGROS_SIN_GUARDAR = false;
  clic_en_el_traje();
  EXPECT_FALSE(e.disfrazado);
  EXPECT_FALSE(c.traje_puesto);
  EXPECT_FALSE(sono(audio::sound_logro)) << "taking it off is no success";
  EXPECT_TRUE(oyo(audio::buffer(audio::id_sonido::quitar_disfraz)));
  EXPECT_TRUE(LOGROS_SIN_GUARDAR);

  LOGROS_SIN_GUARDAR = false;
  clic_en_la_puerta();
  EXPECT_TRUE(c.cerrado);
  EXPECT_FALSE(c.traje->visible);
  EXPECT_TRUE(LOGROS_SIN_GUARDAR);
}

TEST_F(ContenedorVentana, Nadie_mas_se_pone_el_traje_y_el_gancho_vacio_solo_abre_o_cierra_la_puerta) {
  contenedor& c = el_contenedor();
  c.abre();
  jugador& m = controla(J::melonia, V::sala_resplandor, {260.f, 944.f});
  clic_en_el_traje();
  EXPECT_EQ(m.sprite->get_posicion(), ANTE_EL_CONTENEDOR) << "she walks there";
  EXPECT_FALSE(c.traje_puesto);
  EXPECT_FALSE(c.cerrado);
  EXPECT_TRUE(vistos.empty()) << "and nothing is said";
  EXPECT_FALSE(LOGROS_SIN_GUARDAR);

  // einstein wears it and she is under control: a click on the hook swings the door.
  quien(J::einstein).pongo_disfraz();
  raton_en_mundo(punto_opaco(c.traje->sprite));
  c.run();
  EXPECT_EQ(mensajes::id_mensaje_flotante, M::cerrar);
  clic_en_el_traje();
  EXPECT_TRUE(c.cerrado);
  EXPECT_TRUE(c.traje_puesto);
}

TEST_F(ContenedorVentana, La_hoja_se_dibuja_a_la_derecha_de_la_bisagra_y_luego_pasada_con_la_cara_de_dentro) {
  contenedor& c = el_contenedor();
  c.abre();
  c.traje->visible = false;  // a swing hides what it shows through
  mira(V::sala_resplandor, {160.f, 900.f});
  const sf::Image dibujo = texturas::contenedor_traje.frente.copyToImage();
  // A spot of the cabinet in the window, and the picture's pixel in frame 0 or 1 there.
  const auto en_ventana = [&](float x) {
    const sf::Image img = captura();
    const sf::Vector2i p = pixel_juego(contenedores::CONTENEDOR_POS + sf::Vector2f(x + .5f, 40.5f));
    return img.getPixel(unsigned(p.x), unsigned(p.y));
  };
  const auto en_cuadro = [&](int cuadro, float x) {
    return dibujo.getPixel(unsigned(cuadro * contenedor::ANCHO + int(x)), 40u);
  };
  for (int f = 2; f <= 5; ++f) {
    SCOPED_TRACE(f);
    c.sprite->set_frame_inicial(unsigned(f));
    WINDOW.clear(sf::Color::Black);
    WINDOW.setView(VISTA_JUEGO);
    c.dibuja();
    EXPECT_EQ(en_ventana(10.f), en_cuadro(0, 10.f)) << "the hinge side of the shut picture";
    const float libre = contenedor::POSES_HOJA[f - 2].x;
    // Beyond the leaf's free edge the open body shows.
    const float fuera = libre >= contenedor::BISAGRA ? libre + 4.f : contenedor::BISAGRA + 4.f;
    if (fuera < float(contenedor::ANCHO)) {
      EXPECT_EQ(en_ventana(fuera), en_cuadro(1, fuera));
    }
  }
}

}  // namespace
