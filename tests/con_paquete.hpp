// Test suites over the generated pack: it is opened once per suite, with its pictures loaded
// when the suite needs them and the message catalogue too when the suite shows messages.
#pragma once

#include <gtest/gtest.h>

#include "interfaz/mensajes.hpp"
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
