// The built game from its staged tree, started and closed like a player would.
#include <gtest/gtest.h>
#include <unistd.h>

#include <X11/Xlib.h>

#include <cstdlib>
#include <fstream>

#include "x11_prueba.hpp"

namespace fs = std::filesystem;

namespace {

using Juego = con_carpeta;

bool casi_todo_negro(const sf::Image& img) {
  std::size_t negros = 0;
  const auto tam = img.getSize();
  for (unsigned y = 0; y < tam.y; y += 3)
    for (unsigned x = 0; x < tam.x; x += 3) {
      const sf::Color c = img.getPixel(x, y);
      if (c.r + c.g + c.b < 24) ++negros;
    }
  return negros * 10 > (tam.x / 3) * (tam.y / 3) * 9;
}

TEST_F(Juego, Abre_su_ventana_centrada_y_sale_limpio_al_cerrarla) {
  juego_en_marcha juego(RUTA_JUEGO, carpeta, entorno());
  const Window w = juego.espera_ventana("brol587", 960, 600);
  ASSERT_NE(w, 0u) << juego.errores() << juego.salida();

  // The window grows to its scale first and is centred right after.
  const Screen* s = DefaultScreenOfDisplay(juego.pantalla());
  int x = 0, y = 0;
  EXPECT_TRUE(juego.espera_posicion(w, (WidthOfScreen(s) - 960) / 2, (HeightOfScreen(s) - 600) / 2, x, y))
      << "the window stayed at " << x << ", " << y;

  // Let a few frames through before the picture is taken.
  sf::Image img;
  for (int intento = 0; intento < 100; ++intento) {
    img = juego.captura(w);
    if (!casi_todo_negro(img)) break;
    usleep(50 * 1000);
  }
  img.saveToFile((carpeta / "arranque.png").string());
  EXPECT_FALSE(casi_todo_negro(img)) << "the start view should show the world";

  juego.pide_cierre(w);
  EXPECT_EQ(juego.espera_fin(), std::optional<int>(0));
  EXPECT_EQ(juego.errores(), "");
  EXPECT_TRUE(fs::is_directory(carpeta / "datos" / "brol587"));
}

}  // namespace

namespace {

// A copy of the staged tree whose pack is made from the generated files minus some.
class Arbol : public Juego {
 protected:
  fs::path prepara(const std::vector<std::string>& quitar) {
    const fs::path fuente = carpeta / "fuente";
    fs::copy(DIR_FUENTE_PAQUETE, fuente, fs::copy_options::recursive);
    for (const auto& q : quitar) fs::remove(fuente / q);
    const fs::path programa = carpeta / "arbol" / "bin" / "brol587";
    fs::create_directories(programa.parent_path());
    fs::copy_file(RUTA_JUEGO, programa);
    EXPECT_EQ(empaqueta(), 0);
    return programa;
  }
  // Packs the copy's source folder into the tree; the packer's exit status.
  int empaqueta() const {
    const std::string orden = std::string("'") + RUTA_EMPAQUETA + "' '" + (carpeta / "fuente").string() + "' '" +
                              (carpeta / "arbol" / "Resources" / "data" / "recursos.pak").string() +
                              "' >/dev/null";
    return std::system(orden.c_str());
  }
};

TEST_F(Arbol, Un_recurso_que_falta_despues_de_abrir_el_paquete_para_el_juego) {
  juego_en_marcha juego(prepara({"shaders/linterna.frag"}), carpeta, entorno());
  EXPECT_EQ(juego.espera_fin(), std::optional<int>(1));
  EXPECT_EQ(juego.errores(), "Falta el recurso: shaders/linterna.frag\n");
}

// Sounds load in their catalogue's order after the pictures: the first one missing is named.
TEST_F(Arbol, Un_sonido_que_falta_para_el_arranque_con_su_nombre) {
  juego_en_marcha juego(prepara({"sonidos/miau.flac", "sonidos/celebracion.flac"}), carpeta, entorno());
  EXPECT_EQ(juego.espera_fin(), std::optional<int>(1));
  EXPECT_EQ(juego.errores(), "Falta el recurso: sonidos/miau.flac\n");
}

// A sound that does not decode says so on standard output and the game plays on without it.
TEST_F(Arbol, Un_sonido_roto_se_anuncia_y_el_juego_sigue) {
  const fs::path programa = prepara({});
  const std::string basura = "esto no es un sonido";
  for (const char* roto : {"sonidos/gota.flac", "sonidos/musica.flac"}) {
    std::ofstream f(carpeta / "fuente" / roto, std::ios::binary | std::ios::trunc);
    f << basura;
  }
  ASSERT_EQ(empaqueta(), 0);
  juego_en_marcha juego(programa, carpeta, entorno());
  const Window w = juego.espera_ventana("brol587", 960, 600);
  ASSERT_NE(w, 0u) << juego.errores() << juego.salida();
  juego.pide_cierre(w);
  EXPECT_EQ(juego.espera_fin(), std::optional<int>(0));
  // Our lines among the library's own diagnostics, which go to standard output too.
  const std::string salida = juego.salida();
  const auto gota = salida.find("\nError al cargar el sonido sonidos/gota.flac\n");
  const auto musica = salida.find("\nError al cargar la música sonidos/musica.flac\n");
  EXPECT_NE(gota, std::string::npos) << salida;
  EXPECT_NE(musica, std::string::npos) << salida;
  EXPECT_LT(gota, musica) << "in load order: the file-local sounds before the music";
  EXPECT_EQ(juego.errores(), "");
}

TEST_F(Arbol, Sin_paquete_lo_dice_en_una_linea) {
  const fs::path programa = prepara({});
  const fs::path pak = fs::canonical(carpeta) / "arbol" / "Resources" / "data" / "recursos.pak";
  fs::remove(pak);
  juego_en_marcha juego(programa, carpeta, entorno());
  EXPECT_EQ(juego.espera_fin(), std::optional<int>(1));
  EXPECT_EQ(juego.errores(), "No se pueden cargar los recursos: No se encuentra " + pak.string() + "\n");
}

// A checked sheet one pixel short stops start-up with that sheet's own line.
TEST_F(Arbol, Una_hoja_un_pixel_corta_para_el_arranque_con_su_mensaje) {
  const fs::path programa = prepara({});
  sf::Image corta;
  corta.create(1104, 251, sf::Color::Transparent);
  ASSERT_TRUE(corta.saveToFile((carpeta / "fuente" / "texturas" / "salpicadura_moscas.png").string()));
  ASSERT_EQ(empaqueta(), 0);
  juego_en_marcha juego(programa, carpeta, entorno());
  EXPECT_EQ(juego.espera_fin(), std::optional<int>(1));
  EXPECT_EQ(juego.errores(), "No se pudo cargar la salpicadura de las moscas\n");
}

}  // namespace
