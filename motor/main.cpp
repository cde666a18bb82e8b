#include <SFML/System/Err.hpp>
#include <cstdlib>
#include <ctime>
#include <exception>
#include <iostream>

#include "motor/aplicacion.hpp"
#include "motor/plataforma.hpp"

int main() {
  // Standard error carries one line, and only when the game stops on an error.
  sf::err().rdbuf(std::cout.rdbuf());
  if (const int estado = prepara_arranque(plataforma::ruta_ejecutable(), plataforma::carpeta_usuario()))
    return estado;
  std::srand(static_cast<unsigned>(std::time(nullptr)));
  try {
    aplicacion app;
    app.run();
  } catch (const std::exception& e) {
    std::cerr << e.what() << '\n';
    return 1;
  }
  return 0;
}
