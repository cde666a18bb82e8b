// Test suites over the generated pack: it is opened once per suite, with its pictures loaded
// when the suite needs them and the message catalogue too when the suite shows messages.
// Also what the tests of the picture catalogue share.
#pragma once

#include <gtest/gtest.h>

#include <variant>

#include "interfaz/mensajes.hpp"
#include "motor/audio.hpp"
#include "motor/escena.hpp"
#include "motor/recursos.hpp"
#include "motor/texturas.hpp"

class con_paquete : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { recursos::abre(RUTA_PAQUETE_GENERADO); }
  static void TearDownTestSuite() { recursos::libera(); }
};

class con_texturas : public con_paquete {
 protected:
  static void SetUpTestSuite() {
    con_paquete::SetUpTestSuite();
    texturas::cargo();
  }
};

class con_mensajes : public con_texturas {
 protected:
  static void SetUpTestSuite() {
    con_texturas::SetUpTestSuite();
    mensajes::creo();
  }
};

// And every sound of the pack loaded, for the suites that listen to what plays.
class con_sonidos : public con_mensajes {
 protected:
  static void SetUpTestSuite() {
    con_mensajes::SetUpTestSuite();
    audio::cargo();
  }
};

// And the world picture behind the scene, for the suites that look at the rooms.
template <class Base>
class con_fondo : public Base {
 protected:
  static void SetUpTestSuite() {
    Base::SetUpTestSuite();
    ESCENA.set_fondo("fondo.png");
  }
  static void TearDownTestSuite() {
    ESCENA.fondo_cargado = false;
    Base::TearDownTestSuite();
  }
};

// One visitor from several lambdas, for the catalogue's rows.
template <class... F>
struct visitas : F... {
  using F::operator()...;
};

// The row's key in the pack, or what stands for it in a message.
inline const char* clave_de(const texturas::catalogo::fila& f) {
  namespace cat = texturas::catalogo;
  return std::visit(visitas{[](const cat::resplandor&) { return "resplandor_ilustrado"; },
                            [](const cat::digitos&) { return "0 a 9"; }, [](const auto& c) { return c.clave; }},
                    f);
}
