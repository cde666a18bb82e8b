/*
 * Uses Linux, X11 and C library calls to find the program and the home folder, show a colour
 * cursor, tune the heap, open a URL and replace a file durably. The durable write clears old
 * temporary files, writes and flushes a new one, renames it onto the target and flushes the
 * folder, making its file calls through a replaceable table. The cursor, its display connection
 * and the list of started children are kept between calls.
 */
#include "motor/plataforma.hpp"

#include <X11/Xcursor/Xcursor.h>
#include <X11/Xlib.h>
#include <fcntl.h>
#include <malloc.h>
#include <pwd.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <SFML/Window/VideoMode.hpp>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <random>
#include <string>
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
  // Opened on the first call only: after a failure the null stays for the rest of the run.
  static Display* pantalla = XOpenDisplay(nullptr);
  return pantalla;
}

Cursor CURSOR_COLOR = 0;

}  // namespace

bool pon_cursor_color(sf::WindowHandle ventana, const sf::Image& imagen) {
  Display* pantalla = pantalla_cursor();
  if (pantalla == nullptr || ventana == 0) return false;
  // Built from the first picture and reused after that; a different picture passed later has no
  // effect.
  if (CURSOR_COLOR == 0) {
    const auto tam = imagen.getSize();
    XcursorImage* xi = XcursorImageCreate(static_cast<int>(tam.x), static_cast<int>(tam.y));
    if (xi == nullptr) return false;
    xi->xhot = 0;
    xi->yhot = 0;
    const sf::Uint8* px = imagen.getPixelsPtr();
    // For example, red 200 at alpha 128 becomes 200 * 128 / 255 = 100 in integer division.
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

namespace {
// The library's own thresholds: its default, and the most that it raises it to by itself,
// to the largest block freed, with twice that left at the top of the heap.
constexpr int UMBRAL_INICIAL = 128 * 1024, UMBRAL_MAXIMO = 32 * 1024 * 1024;
}  // namespace

// Setting the threshold by hand also stops glibc from raising it as big blocks are freed.
void bloques_grandes_aparte() { mallopt(M_MMAP_THRESHOLD, UMBRAL_INICIAL); }

// That automatic raising stays off, so after the trim both limits are set by hand: 32 MiB for
// separate blocks and 64 MiB for the free top of the heap.
void devuelve_memoria_libre() {
  malloc_trim(0);
  mallopt(M_MMAP_THRESHOLD, UMBRAL_MAXIMO);
  mallopt(M_TRIM_THRESHOLD, 2 * UMBRAL_MAXIMO);
}

bool abre_url(const std::string& url) {
  // The handler may stay until the mail program closes: never wait for it, only reap
  // the ones that have finished by the next call.
  static std::vector<pid_t> pendientes;
  // waitpid gives 0 while a child still runs; its pid once finished, or -1 on an error, takes it
  // off the list.
  std::erase_if(pendientes, [](pid_t p) { return waitpid(p, nullptr, WNOHANG) != 0; });
  std::vector<char*> argumentos{const_cast<char*>("xdg-open"), const_cast<char*>(url.c_str()),
                                nullptr};
  pid_t hijo = 0;
  if (posix_spawnp(&hijo, "xdg-open", nullptr, nullptr, argumentos.data(), environ) != 0)
    return false;
  pendientes.push_back(hijo);
  return true;
}

const llamadas_archivo& llamadas_del_sistema() {
  static const llamadas_archivo reales{
      [](const char* ruta, int flags, mode_t modo) { return ::open(ruta, flags, modo); },
      ::write, ::fsync, ::close, ::rename, ::unlink};
  return reales;
}

namespace {

constexpr std::string_view SUFIJO_TEMPORAL = ".tmp";
constexpr int INTENTOS_TEMPORAL = 100;

// partida.save.Ab12Cd.tmp belongs to partida.save. The length test rejects partida.save.tmp, where
// prefix and suffix would share one dot. The middle part may have any length above zero.
bool es_temporal_de(const std::string& nombre, const std::string& destino) {
  const std::string prefijo = destino + '.';
  return nombre.size() > prefijo.size() + SUFIJO_TEMPORAL.size() && nombre.starts_with(prefijo) &&
         nombre.ends_with(SUFIJO_TEMPORAL);
}

void borra_temporales(const std::filesystem::path& carpeta, const std::string& destino,
                      const llamadas_archivo& sistema) {
  // Listed first and removed after, so that removing never disturbs the listing; a folder
  // that cannot be listed is left to the open that follows.
  std::error_code error;
  std::vector<std::filesystem::path> viejos;
  for (std::filesystem::directory_iterator it(carpeta, error), fin; !error && it != fin; it.increment(error))
    if (es_temporal_de(it->path().filename().string(), destino)) viejos.push_back(it->path());
  for (const auto& ruta : viejos) sistema.borra(ruta.c_str());
}

std::string seis_letras() {
  static constexpr char LETRAS[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
  static std::mt19937 azar{std::random_device{}()};
  // sizeof counts the closing null: 63 - 2 = 61, the last index of the 62 characters.
  std::uniform_int_distribution<std::size_t> una(0, sizeof LETRAS - 2);
  std::string s(6, ' ');
  for (char& c : s) c = LETRAS[una(azar)];
  return s;
}

// A new file beside the target that nobody else has: the name is random and the open
// refuses an existing file; -1 when none could be made.
int crea_temporal(const std::filesystem::path& destino, const llamadas_archivo& sistema,
                  std::string& ruta) {
  for (int i = 0; i < INTENTOS_TEMPORAL; ++i) {
    ruta = destino.string() + '.' + seis_letras() + std::string(SUFIJO_TEMPORAL);
    const int fd = sistema.abre(ruta.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0644);
    // Only a name already taken leads to another try; any other error is returned at once.
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  return -1;
}

// A write may take only part of the text: if 4 of 10 bytes go out, the loop goes on with the last
// 6. An interrupted call is repeated, and a result of 0 counts as failure, so the loop cannot spin
// on it.
bool escribe_todo(int fd, std::string_view texto, const llamadas_archivo& sistema) {
  while (!texto.empty()) {
    const ssize_t n = sistema.escribe(fd, texto.data(), texto.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    texto.remove_prefix(std::size_t(n));
  }
  return true;
}

// A rename changes the folder, so the folder itself must be flushed for the new name to survive a
// power cut.
bool sincroniza_carpeta(const std::filesystem::path& carpeta, const llamadas_archivo& sistema) {
  const int fd = sistema.abre(carpeta.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC, 0);
  if (fd < 0) return false;
  const bool hecho = sistema.sincroniza(fd) == 0;
  sistema.cierra(fd);
  return hecho;
}

}  // namespace

bool escribe_archivo_duradero(const std::filesystem::path& destino, std::string_view texto,
                              const llamadas_archivo& sistema) {
  // A bare file name has an empty parent path, which cannot be opened as a folder.
  const std::filesystem::path carpeta =
      destino.has_parent_path() ? destino.parent_path() : std::filesystem::path(".");
  borra_temporales(carpeta, destino.filename().string(), sistema);
  std::string temporal;
  const int fd = crea_temporal(destino, sistema, temporal);
  if (fd < 0) return false;
  // Flushed before the rename; otherwise a crash could leave the target's name on a file whose
  // text had not reached the disk.
  const bool escrito = escribe_todo(fd, texto, sistema) && sistema.sincroniza(fd) == 0;
  const bool cerrado = sistema.cierra(fd) == 0;  // once, whatever happened: fd is gone after it
  if (!escrito || !cerrado || sistema.renombra(temporal.c_str(), destino.c_str()) != 0) {
    sistema.borra(temporal.c_str());
    return false;
  }
  return sincroniza_carpeta(carpeta, sistema);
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
  // Halving as doubles before subtracting keeps the unsigned sizes from wrapping: 1920 and 1280
  // give 320, and a window larger than the desktop, 1200 on 1000, gives -100.
  const auto centro = [](unsigned total, unsigned propio) {
    return static_cast<int>(std::lround(total / 2.0 - propio / 2.0));
  };
  w.setPosition({centro(escritorio.width, tam.x), centro(escritorio.height, tam.y)});
}

void ABRE_CORREO_DESARROLLADOR() {
  plataforma::abre_url(std::string("mailto:") + ajustes::CORREO_DESARROLLADOR +
                       "?subject=brol587");
}
