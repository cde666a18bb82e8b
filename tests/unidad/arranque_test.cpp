// Start-up before the window: folders, the old save brought over and the pack, each way it
// can fail, against a made-up executable path and home folder.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>

#include "motor/aplicacion.hpp"
#include "motor/globales.hpp"

namespace fs = std::filesystem;

namespace {

// Creates the missing parent folders first, as a stream does not. The stream is a temporary,
// closed at the end of the statement, so the text is on disk before the next step looks at it.
void escribe(const fs::path& ruta, const std::string& texto) {
  fs::create_directories(ruta.parent_path());
  std::ofstream(ruta, std::ios::binary) << texto;
}

// A file that cannot be opened gives an empty string and no error.
std::string lee(const fs::path& ruta) {
  std::ifstream f(ruta, std::ios::binary);
  return {std::istreambuf_iterator<char>(f), {}};
}

class Arranque : public ::testing::Test {
 protected:
  // Builds a whole made-up installation for each test, and clears XDG_DATA_HOME so that the
  // settings of whoever runs the tests do not decide where saves go.
  void SetUp() override {
    // The process id and the test name keep tests that run at the same time out of each other's
    // folders.
    raiz = fs::temp_directory_path() /
           ("brol587_arranque_" + std::to_string(::getpid()) + "_" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(raiz);
    home = raiz / "home";
    fs::create_directories(home);
    ejecutable = raiz / "arbol" / "bin" / "brol587";
    escribe(ejecutable, "");
    pon_paquete();
    ::unsetenv("XDG_DATA_HOME");
  }
  void TearDown() override { fs::remove_all(raiz); }

  // Each test gets its own copy of the pack, so one test may delete or overwrite it without
  // affecting the others.
  void pon_paquete() {
    fs::create_directories(raiz / "arbol" / "Resources" / "data");
    fs::copy_file(RUTA_PAQUETE_GENERADO, raiz / "arbol" / "Resources" / "data" / "recursos.pak",
                  fs::copy_options::overwrite_existing);
  }

  // Runs the steps; returns the status and keeps what went to standard error.
  int arranca(std::optional<fs::path> exe, std::optional<fs::path> casa) {
    ::testing::internal::CaptureStderr();
    // The globals are set again on each call, so a test may start up several times in a row.
    const int estado = prepara_arranque(exe, casa);
    error = ::testing::internal::GetCapturedStderr();
    return estado;
  }
  int arranca() { return arranca(ejecutable, home); }

  fs::path partidas() const { return home / ".local" / "share" / "brol587"; }
  // The old folder differs from the new one just by the underscore.
  fs::path anterior() const { return home / ".local" / "share" / "brol_587" / "partida.save"; }

  fs::path raiz, home, ejecutable;
  std::string error;
};

TEST_F(Arranque, Todo_en_orden_fija_las_rutas) {
  EXPECT_EQ(arranca(), 0);
  EXPECT_EQ(error, "");
  // The executable's path is resolved before use, and the temporary folder may be a symbolic link
  // on some systems, so the expected path is resolved too.
  EXPECT_EQ(RUTA_ARCHIVOS, fs::canonical(raiz) / "arbol" / "Resources" / "data");
  EXPECT_EQ(RUTA_PARTIDAS, partidas());
  EXPECT_TRUE(fs::is_directory(partidas()));
}

TEST_F(Arranque, Sin_ruta_del_ejecutable_sale_en_silencio) {
  EXPECT_EQ(arranca(std::nullopt, home), 1);
  EXPECT_EQ(error, "");
}

TEST_F(Arranque, Sin_carpeta_de_usuario) {
  EXPECT_EQ(arranca(ejecutable, std::nullopt), 1);
  EXPECT_EQ(error, "No se pudo localizar la carpeta del usuario.\n");
}

TEST_F(Arranque, Carpeta_de_partidas_imposible) {
  // A file in the way makes creating the folder fail for any user, while removing permissions
  // would not stop root.
  escribe(home / ".local" / "share", "un archivo donde iría una carpeta");
  EXPECT_EQ(arranca(), 1);
  // Finding the text at position 0 means the message starts with it. The system's reason varies,
  // so the next check just asks that something follows.
  EXPECT_EQ(error.rfind("No se pudo crear la carpeta de partidas: ", 0), 0u) << error;
  EXPECT_GT(error.size(), std::string("No se pudo crear la carpeta de partidas: \n").size());
  EXPECT_EQ(error.back(), '\n');
  EXPECT_EQ(std::count(error.begin(), error.end(), '\n'), 1);
}

TEST_F(Arranque, XDG_DATA_HOME_absoluta_manda_y_relativa_no) {
  ::setenv("XDG_DATA_HOME", (raiz / "xdg").c_str(), 1);
  EXPECT_EQ(arranca(), 0);
  EXPECT_EQ(RUTA_PARTIDAS, raiz / "xdg" / "brol587");
  ::setenv("XDG_DATA_HOME", "relativa", 1);
  // A relative path is ignored and the home folder is used, as if the variable were not set.
  EXPECT_EQ(arranca(), 0);
  EXPECT_EQ(RUTA_PARTIDAS, partidas());
  ::unsetenv("XDG_DATA_HOME");
}

TEST_F(Arranque, La_partida_anterior_se_enlaza_y_se_conserva) {
  escribe(anterior(), "brol587_v2\nvieja\n");
  EXPECT_EQ(arranca(), 0);
  EXPECT_EQ(lee(partidas() / "partida.save"), "brol587_v2\nvieja\n");
  EXPECT_TRUE(fs::exists(anterior()));
  // Equal contents would also be true of a copy; this checks that both names lead to the same
  // file.
  EXPECT_TRUE(fs::equivalent(anterior(), partidas() / "partida.save")) << "a hard link, not a copy";
}

// A save already in the new folder wins over the old one, and both keep their contents.
TEST_F(Arranque, Una_partida_nueva_no_se_toca) {
  escribe(anterior(), "vieja");
  escribe(partidas() / "partida.save", "nueva");
  EXPECT_EQ(arranca(), 0);
  EXPECT_EQ(lee(partidas() / "partida.save"), "nueva");
  EXPECT_EQ(lee(anterior()), "vieja");
}

TEST_F(Arranque, Sin_partidas_no_se_crea_ninguna) {
  EXPECT_EQ(arranca(), 0);
  EXPECT_FALSE(fs::exists(partidas() / "partida.save"));
  // Looking for an old save must not create its folder.
  EXPECT_FALSE(fs::exists(anterior().parent_path()));
}

TEST_F(Arranque, Partida_anterior_que_no_se_puede_enlazar) {
  fs::create_directories(anterior());  // a folder cannot be hard-linked
  EXPECT_EQ(arranca(), 1);
  EXPECT_EQ(error.rfind("No se pudo recuperar la partida anterior: ", 0), 0u) << error;
  EXPECT_FALSE(fs::exists(partidas() / "partida.save"));
}

TEST_F(Arranque, Paquete_ausente_o_roto) {
  // Resolved because the expected message contains the full path as the program prints it.
  const fs::path pak = fs::canonical(raiz) / "arbol" / "Resources" / "data" / "recursos.pak";
  fs::remove(pak);
  EXPECT_EQ(arranca(), 1);
  EXPECT_EQ(error, "No se pueden cargar los recursos: No se encuentra " + pak.string() + "\n");
  // Written at the same path, so this second start finds a file and gets as far as rejecting its
  // contents.
  escribe(pak, "QRDPAK01 demasiado corto");
  EXPECT_EQ(arranca(), 1);
  EXPECT_EQ(error, "No se pueden cargar los recursos: Paquete cifrado inválido\n");
}

}  // namespace
