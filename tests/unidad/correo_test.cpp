// The mail link's call to the desktop: the URL handler is started straight from PATH with the
// URL as its one argument, never through a shell. A stand-in handler writes down what it got.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ajustes.hpp"
#include "motor/plataforma.hpp"
#include "tests/programa_falso.hpp"

namespace {

TEST(CorreoPlataforma, Abre_un_mensaje_a_la_direccion_de_los_ajustes) {
  programa_falso xdg_open;
  ABRE_CORREO_DESARROLLADOR();
  const auto argumentos = xdg_open.llamada();
  ASSERT_TRUE(argumentos) << "the URL handler was not started";
  const std::vector<std::string> esperados{std::string("mailto:") + ajustes::CORREO_DESARROLLADOR +
                                           "?subject=brol587"};
  EXPECT_EQ(*argumentos, esperados);
}

TEST(CorreoPlataforma, La_url_llega_entera_sin_pasar_por_un_interprete) {
  programa_falso xdg_open;
  const struct {
    const char* nombre;
    std::string url;
  } casos[] = {
      {"spaces and quotes", "mailto:a@b.c?subject=dos palabras 'y' \"comillas\""},
      {"a command after a semicolon", "mailto:a@b.c;touch " + (xdg_open.ruta_carpeta() / "intruso").string()},
      {"a substitution", "mailto:$(touch " + (xdg_open.ruta_carpeta() / "intruso").string() + ")"},
  };
  int n = 0;
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    ASSERT_TRUE(plataforma::abre_url(c.url));
    const auto argumentos = xdg_open.llamada(++n);
    ASSERT_TRUE(argumentos);
    EXPECT_EQ(*argumentos, std::vector<std::string>{c.url});
  }
  EXPECT_FALSE(std::filesystem::exists(xdg_open.ruta_carpeta() / "intruso"));
}

TEST(CorreoPlataforma, Sin_programa_que_la_abra_no_se_abre) {
  carpeta_temporal vacia;
  const std::string antes = std::getenv("PATH") != nullptr ? std::getenv("PATH") : "";
  setenv("PATH", vacia.ruta().c_str(), 1);
  EXPECT_FALSE(plataforma::abre_url("mailto:a@b.c"));
  setenv("PATH", antes.c_str(), 1);
}

}  // namespace
