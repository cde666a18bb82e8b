#include "motor/plataforma.hpp"

#include <X11/Xcursor/Xcursor.h>
#include <X11/Xlib.h>
#include <pwd.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <SFML/Window/VideoMode.hpp>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "ajustes.hpp"
#include "motor/globales.hpp"
#include "motor/video.hpp"

extern char** environ;

namespace plataforma {

std::optional<std::filesystem::path> ruta_ejecutable() {
  std::error_code error;
  auto ruta = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error || ruta.empty()) return std::nullopt;
  return ruta;
}

std::optional<std::filesystem::path> carpeta_usuario() {
  const passwd* entrada = getpwuid(getuid());
  if (entrada == nullptr || entrada->pw_dir == nullptr || entrada->pw_dir[0] == '\0')
    return std::nullopt;
  return std::filesystem::path(entrada->pw_dir);
}

std::filesystem::path carpeta_datos_aplicacion(const std::filesystem::path& home) {
  const char* xdg = std::getenv("XDG_DATA_HOME");
  if (xdg != nullptr && xdg[0] == '/') return std::filesystem::path(xdg);
  return home / ".local" / "share";
}

std::filesystem::path ruta_icono() { return RUTA_ARCHIVOS.parent_path() / "brol587.png"; }

namespace {

// The colour cursor lives on a display connection of its own, kept open for the run.
Display* pantalla_cursor() {
  static Display* pantalla = XOpenDisplay(nullptr);
  return pantalla;
}

Cursor CURSOR_COLOR = 0;

}  // namespace

bool pon_cursor_color(sf::WindowHandle ventana, const sf::Image& imagen) {
  Display* pantalla = pantalla_cursor();
  if (pantalla == nullptr || ventana == 0) return false;
  if (CURSOR_COLOR == 0) {
    const auto tam = imagen.getSize();
    XcursorImage* xi = XcursorImageCreate(static_cast<int>(tam.x), static_cast<int>(tam.y));
    if (xi == nullptr) return false;
    xi->xhot = 0;
    xi->yhot = 0;
    const sf::Uint8* px = imagen.getPixelsPtr();
    for (std::size_t i = 0; i < std::size_t(tam.x) * tam.y; ++i) {
      const unsigned r = px[4 * i], g = px[4 * i + 1], b = px[4 * i + 2], a = px[4 * i + 3];
      // Xcursor wants premultiplied ARGB.
      xi->pixels[i] = (a << 24) | ((r * a / 255) << 16) | ((g * a / 255) << 8) | (b * a / 255);
    }
    CURSOR_COLOR = XcursorImageLoadCursor(pantalla, xi);
    XcursorImageDestroy(xi);
    if (CURSOR_COLOR == 0) return false;
  }
  XDefineCursor(pantalla, ventana, CURSOR_COLOR);
  XFlush(pantalla);
  return true;
}

void quita_cursor_color(sf::WindowHandle ventana) {
  Display* pantalla = pantalla_cursor();
  if (pantalla == nullptr || ventana == 0) return;
  XUndefineCursor(pantalla, ventana);
  XFlush(pantalla);
}

bool abre_url(const std::string& url) {
  // The handler may stay until the mail program closes: never wait for it, only reap
  // the ones that have finished by the next call.
  static std::vector<pid_t> pendientes;
  std::erase_if(pendientes, [](pid_t p) { return waitpid(p, nullptr, WNOHANG) != 0; });
  std::vector<char*> argumentos{const_cast<char*>("xdg-open"), const_cast<char*>(url.c_str()),
                                nullptr};
  pid_t hijo = 0;
  if (posix_spawnp(&hijo, "xdg-open", nullptr, nullptr, argumentos.data(), environ) != 0)
    return false;
  pendientes.push_back(hijo);
  return true;
}

}  // namespace plataforma

void CONFIGURA_ICONO_DOCK() {
  sf::Image icono;
  std::error_code error;
  const auto ruta = plataforma::ruta_icono();
  if (!std::filesystem::is_regular_file(ruta, error)) return;
  if (!icono.loadFromFile(ruta.string())) return;
  const auto tam = icono.getSize();
  WINDOW.setIcon(tam.x, tam.y, icono.getPixelsPtr());
}

void CENTRA_VENTANA(sf::Window& w) {
  if (!w.isOpen()) return;
  const sf::VideoMode escritorio = sf::VideoMode::getDesktopMode();
  const sf::Vector2u tam = w.getSize();
  const auto centro = [](unsigned total, unsigned propio) {
    return static_cast<int>(std::lround(total / 2.0 - propio / 2.0));
  };
  w.setPosition({centro(escritorio.width, tam.x), centro(escritorio.height, tam.y)});
}

void ABRE_CORREO_DESARROLLADOR() {
  plataforma::abre_url(std::string("mailto:") + ajustes::CORREO_DESARROLLADOR +
                       "?subject=brol587");
}
