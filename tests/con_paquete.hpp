// Test suites over the generated pack: it is opened and its pictures loaded once per suite,
// with the message catalogue too when the suite shows messages.
#pragma once

#include <gtest/gtest.h>

#include "interfaz/mensajes.hpp"
#include "motor/recursos.hpp"
#include "motor/texturas.hpp"

class con_texturas : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    recursos::abre(RUTA_PAQUETE_GENERADO);
    texturas::cargo();
  }
  static void TearDownTestSuite() { recursos::libera(); }
};

class con_mensajes : public con_texturas {
 protected:
  static void SetUpTestSuite() {
    con_texturas::SetUpTestSuite();
    mensajes::creo();
  }
};
