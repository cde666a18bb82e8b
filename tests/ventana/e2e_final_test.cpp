// The built game through X, like a player: the mission report opened from the bar, its pages
// turned and closed; and the win, from a save where melonia and einstein are already outside and
// pistacho stands at the stairwell's door to the exit: the boarding call with its zoom, the UFO
// taking the three away, the two closing messages and the end-of-game menu's quit. Every
// screenshot is kept in the test's folder.
#include <gtest/gtest.h>
#include <unistd.h>

#include <SFML/Graphics/Image.hpp>
#include <optional>
#include <string>

#include "e2e_comun.hpp"
#include "tests/partidas_de_prueba.hpp"

namespace {

// How much of a pack picture shows on the screen with its top-left corner there: the share of
// its opaque pixels (every other one) that the screenshot shows in about the same colour.
float muestra(const sf::Image& pantalla, const sf::Image& dibujo, sf::Vector2i esquina) {
  int iguales = 0, vistos = 0;
  for (unsigned y = 0; y < dibujo.getSize().y; y += 2)
    for (unsigned x = 0; x < dibujo.getSize().x; x += 2) {
      const sf::Color c = dibujo.getPixel(x, y);
      const int px = esquina.x + int(x), py = esquina.y + int(y);
      if (c.a < 255 || px < 0 || py < 0 || px >= int(ANCHO) || py >= int(ALTO)) continue;
      ++vistos;
      iguales += distancia(en(pantalla, px, py), c) < 40;
    }
  return vistos == 0 ? 0.f : float(iguales) / float(vistos);
}
sf::Vector2i centrado(const sf::Image& dibujo, sf::Vector2f centro) {
  return {int(centro.x - float(dibujo.getSize().x) / 2.f), int(centro.y - float(dibujo.getSize().y) / 2.f)};
}

const sf::Vector2i BOTON_MISION(178, 187);
// The middles of the report's buttons.
const sf::Vector2i FICHA_MELONIA(20 + 68, 120 + 14), VOLVER(224 + 38, 173 + 8);

class Final : public con_partida {
 protected:
  // Clicks now and then until the condition holds: a message takes no click before its time.
  sf::Image clic_hasta(const std::string& nombre, sf::Vector2i p, const std::function<bool(const sf::Image&)>& hecho) {
    int i = 0;
    return espera(nombre, [&](const sf::Image& img) {
      if (hecho(img)) return true;
      if (++i % 6 == 0) clic(p);
      return false;
    });
  }
};

TEST_F(Final, El_informe_de_la_mision_se_abre_desde_la_barra_y_se_hojea) {
  const sf::Image cargada = continua(PARTIDA_INICIAL, algo_dibujado);
  ASSERT_NE(ventana, 0u);
  ASSERT_TRUE(busca_einstein(cargada)) << "play goes on outside";
  const sf::Image informe = del_paquete("mision_informe"), melonia = del_paquete("mision_melonia");
  const auto es = [](const sf::Image& pagina) {
    return [&pagina](const sf::Image& img) { return muestra(img, pagina, {0, 0}) > 0.8f; };
  };

  clic(BOTON_MISION);
  const sf::Image principal = espera_quieto("informe_principal", es(informe));
  EXPECT_GT(muestra(principal, informe, {0, 0}), 0.8f) << "the main page, on black";
  // Not even the bar: below the buttons, its strip shows the page too.
  constexpr int BAJO_LOS_BOTONES = 181;
  sf::Image tira;
  tira.create(ANCHO, ALTO - BAJO_LOS_BOTONES);
  tira.copy(informe, 0, 0, {0, BAJO_LOS_BOTONES, int(ANCHO), int(ALTO) - BAJO_LOS_BOTONES});
  EXPECT_GT(muestra(principal, tira, {0, BAJO_LOS_BOTONES}), 0.95f) << "nothing of the game behind it";

  clic(FICHA_MELONIA);
  const sf::Image ficha = espera_quieto("ficha_melonia", es(melonia));
  EXPECT_GT(muestra(ficha, melonia, {0, 0}), 0.8f) << "melonia's sheet";

  clic(VOLVER);
  EXPECT_GT(muestra(espera_quieto("de_vuelta", es(informe)), informe, {0, 0}), 0.8f) << "back on the main page";

  clic(VOLVER_AL_JUEGO);
  const sf::Image juego_otra_vez = espera_quieto("juego_otra_vez", [](const sf::Image& img) {
    return busca_einstein(img).has_value();
  });
  EXPECT_TRUE(busca_einstein(juego_otra_vez)) << "back to the game";
  juego->pide_cierre(ventana);  // nothing new to save: it closes at once
  cierra_y_espera();
}

// einstein and melonia outside by the stop, pistacho in the stairwell before the open door to
// the exit, in control.
std::string a_un_paso_de_salir() {
  std::string t = cambia(PARTIDA_INICIAL, "einstein", 1, "600 1172");
  t = cambia(cambia(t, "melonia", 1, "560 1172"), "melonia", 2, "25");
  t = cambia(cambia(t, "pistacho", 1, "2209 969"), "pistacho", 2, "22");
  t = cambia(t, "jugador_activo", 1, "3");
  t = cambia(t, "puertas_abiertas:", 0, "puertas_abiertas: 12");
  return inserta(t, "puertas_abiertas:", 0, {"21", "32"});
}

TEST_F(Final, Con_los_tres_fuera_llega_el_ovni_y_se_acaba_el_juego) {
  continua(a_un_paso_de_salir(), algo_dibujado);
  ASSERT_NE(ventana, 0u);

  // pistacho goes through the stairwell's door out: the three are out, and the game is won.
  clic({300, 120});
  // Once the curtain has opened on him, the camera rests a few seconds before it zooms.
  const sf::Image fuera = espera_quieta_la_zona("einstein_fuera", {0, 0, int(ANCHO), 176}, 5,
                                                [](const sf::Image& img) { return busca_einstein(img).has_value(); });
  ASSERT_TRUE(busca_einstein(fuera)) << "the control goes back to einstein, outside";

  // The celebration: the camera zooms to the stop, so most of the picture changes, and back.
  const sf::IntRect juego(0, 0, int(ANCHO), 176);
  const int todo = juego.width * juego.height;
  const sf::Image zoom = espera("celebracion_zoom", [&](const sf::Image& img) { return cambios_en(fuera, img, juego) * 2 > todo; });
  EXPECT_GT(cambios_en(fuera, zoom, juego) * 2, todo) << "the camera closes in on the stop";
  const sf::Image sin_zoom = espera("celebracion_sin_zoom", [&](const sf::Image& img) {
    return cambios_en(fuera, img, juego) * 10 < todo;
  });
  EXPECT_LT(cambios_en(fuera, sin_zoom, juego) * 10, todo) << "and back";

  // The walk to the stop, the UFO over it, the beam: the three are gone.
  int n = 0;
  const sf::Image vacia = espera("se_los_lleva", [&n, this](const sf::Image& img) {
    if (++n % 10 == 0) img.saveToFile((carpeta / ("ovni_" + std::to_string(n / 10) + ".png")).string());
    return !busca_einstein(img).has_value();
  });
  EXPECT_FALSE(busca_einstein(vacia)) << "einstein has gone with the UFO";

  // The end-of-mission report and the epilogue, each until a click.
  const sf::Image m91 = del_paquete("informe_fin_mision"), m92 = del_paquete("final_vida_cotidiana");
  const auto muestra_91 = [&](const sf::Image& img) { return muestra(img, m91, centrado(m91, {160, 100})) > 0.7f; };
  const auto muestra_92 = [&](const sf::Image& img) { return muestra(img, m92, {0, 0}) > 0.7f; };
  EXPECT_TRUE(muestra_91(espera("mensaje_91", muestra_91))) << "message 91";
  EXPECT_TRUE(muestra_92(clic_hasta("mensaje_92", {160, 100}, muestra_92))) << "message 92";

  // The end-of-game menu, under its caption of the total time: quit.
  const sf::Image total = del_paquete("msj_tiempo_total");
  const auto hay_menu = [&](const sf::Image& img) { return muestra(img, total, centrado(total, {160, 75.5f})) > 0.7f; };
  EXPECT_TRUE(hay_menu(clic_hasta("menu_fin", {160, 100}, hay_menu))) << "the end-of-game menu";
  clic({160, 122});
  cierra_y_espera();
}

}  // namespace
