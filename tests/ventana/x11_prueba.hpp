// Drives the real game from outside, as a player and a window manager would: starts it,
// finds its window, clicks and types through XTest, reads the screen, asks it to close.
#pragma once

#include <gtest/gtest.h>
#include <X11/Xlib.h>
#include <sys/types.h>

#include <SFML/Graphics/Image.hpp>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

class juego_en_marcha {
 public:
  // Starts the program with these extra environment entries ("NAME=value"); standard output
  // and error go to files in carpeta.
  juego_en_marcha(const std::filesystem::path& programa, const std::filesystem::path& carpeta,
                  const std::vector<std::string>& entorno = {});
  ~juego_en_marcha();

  // The top-level window with this title once it is mapped at the given size, or 0 when the
  // program ended first or nothing came within the watchdog's time.
  Window espera_ventana(const std::string& titulo, unsigned ancho, unsigned alto);
  // Waits until the window's top-left corner is at (x, y) on the screen; false when it
  // never got there within the watchdog's time. Returns where it is.
  bool espera_posicion(Window w, int x, int y, int& real_x, int& real_y);
  // The exit status, or nothing when it is still running after the watchdog's time.
  std::optional<int> espera_fin();

  // Asks the window to close, as a window manager's close button does.
  void pide_cierre(Window w);
  void mueve_raton(Window w, int x, int y);
  void clic(Window w, int x, int y);
  // Press and release together, as a touchpad tap sends them.
  void toque(Window w, int x, int y);
  // The left button pressed or released where the pointer is.
  void boton(bool pulsa);
  void tecla(const char* nombre_keysym, bool pulsa);
  sf::Image captura(Window w);

  std::string salida() const;
  std::string errores() const;
  Display* pantalla() const { return dpy; }

 private:
  Display* dpy = nullptr;
  pid_t pid = -1;
  std::optional<int> estado;
  std::filesystem::path carpeta;
};

Window busca_ventana(Display* dpy, const std::string& titulo);
std::string titulo_ventana(Display* dpy, Window w);

// A test with a folder of its own among the build's artefacts, emptied first; the game it
// starts keeps its saves in the folder's "datos", never the user's.
class con_carpeta : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    carpeta = std::filesystem::path(DIR_ARTEFACTOS) / info->name();
    std::filesystem::remove_all(carpeta);
    std::filesystem::create_directories(carpeta / "datos");
  }
  std::vector<std::string> entorno() const { return {"XDG_DATA_HOME=" + (carpeta / "datos").string()}; }

  std::filesystem::path carpeta;
};
