/*
 * Launches a program as a child process on the current X display and lets a test act on it and
 * observe it through Xlib and XTest. The constructor opens the display, redirects the child's
 * output to files and spawns it; tests then wait for a window and pass it to the input, closing
 * and capture calls. Waiting is done by polling against a deadline. Both espera_fin and
 * espera_ventana may reap the child, and they share the result through estado.
 */
#include "x11_prueba.hpp"

#include <X11/Xatom.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <stdexcept>
#include <thread>

extern char** environ;

namespace {

// A watchdog against a hung program, not a measure: generous on a loaded machine.
constexpr auto PLAZO = std::chrono::seconds(60);
constexpr auto PASO = std::chrono::milliseconds(20);

// A file that cannot be opened reads as an empty string, the same as an empty file.
std::string lee_archivo(const std::filesystem::path& ruta) {
  std::ifstream f(ruta, std::ios::binary);
  return {std::istreambuf_iterator<char>(f), {}};
}

// A request on a window that is moving or resizing may fail; the test looks again later
// instead of letting Xlib end the process.
int ignora_error(Display*, XErrorEvent*) { return 0; }

}  // namespace

// Gives an empty string when the window has no name or has already gone; Xlib allocates the name,
// so it is copied before XFree.
std::string titulo_ventana(Display* dpy, Window w) {
  char* nombre = nullptr;
  std::string titulo;
  if (XFetchName(dpy, w, &nombre) && nombre != nullptr) titulo = nombre;
  if (nombre != nullptr) XFree(nombre);
  return titulo;
}

// Looks only at direct children of the root window, and the title must match exactly. With several
// matches, the first in the server's stacking order, bottom to top, is returned.
Window busca_ventana(Display* dpy, const std::string& titulo) {
  Window raiz_, padre, *hijos = nullptr;
  unsigned n = 0;
  Window hallada = 0;
  if (!XQueryTree(dpy, DefaultRootWindow(dpy), &raiz_, &padre, &hijos, &n)) return 0;
  for (unsigned i = 0; i < n && hallada == 0; ++i)
    if (titulo_ventana(dpy, hijos[i]) == titulo) hallada = hijos[i];
  if (hijos != nullptr) XFree(hijos);
  return hallada;
}

juego_en_marcha::juego_en_marcha(const std::filesystem::path& programa,
                                 const std::filesystem::path& carpeta_,
                                 const std::vector<std::string>& entorno)
    : carpeta(carpeta_) {
  dpy = XOpenDisplay(nullptr);
  if (dpy == nullptr) throw std::runtime_error("sin servidor X");
  // The handler applies to the whole process, not just to this display connection.
  XSetErrorHandler(ignora_error);
  // Must come before the spawn: O_CREAT makes the output files but not their folder.
  std::filesystem::create_directories(carpeta);

  std::vector<std::string> variables;
  for (char** e = environ; *e != nullptr; ++e) variables.emplace_back(*e);
  variables.insert(variables.end(), entorno.begin(), entorno.end());
  // These pointers lead into the strings of variables, which must stay alive and unchanged until
  // posix_spawn returns.
  std::vector<char*> envp;
  for (auto& v : variables) envp.push_back(v.data());
  envp.push_back(nullptr);

  posix_spawn_file_actions_t acciones;
  posix_spawn_file_actions_init(&acciones);
  posix_spawn_file_actions_addopen(&acciones, 0, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&acciones, 1, (carpeta / "stdout").c_str(),
                                   O_WRONLY | O_CREAT | O_TRUNC, 0644);
  posix_spawn_file_actions_addopen(&acciones, 2, (carpeta / "stderr").c_str(),
                                   O_WRONLY | O_CREAT | O_TRUNC, 0644);
  std::string ruta = programa.string();
  char* argv[] = {ruta.data(), nullptr};
  const int r = posix_spawn(&pid, ruta.c_str(), &acciones, nullptr, argv, envp.data());
  posix_spawn_file_actions_destroy(&acciones);
  // posix_spawn reports failure through its return value, not errno.
  if (r != 0) throw std::runtime_error("no se pudo lanzar " + ruta);
}

juego_en_marcha::~juego_en_marcha() {
  // Once estado is set the child has been reaped and its pid may belong to another process, so it
  // must not be signalled.
  if (!estado && pid > 0) {
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
  }
  if (dpy != nullptr) XCloseDisplay(dpy);
}

std::optional<int> juego_en_marcha::espera_fin() {
  const auto limite = std::chrono::steady_clock::now() + PLAZO;
  while (!estado && std::chrono::steady_clock::now() < limite) {
    int s = 0;
    if (waitpid(pid, &s, WNOHANG) == pid) {
      // A death by signal is folded into the same number as the shell does: SIGKILL, 9, gives 137.
      estado = WIFEXITED(s) ? WEXITSTATUS(s) : 128 + WTERMSIG(s);
      break;
    }
    std::this_thread::sleep_for(PASO);
  }
  return estado;
}

Window juego_en_marcha::espera_ventana(const std::string& titulo, unsigned ancho, unsigned alto) {
  const auto limite = std::chrono::steady_clock::now() + PLAZO;
  while (std::chrono::steady_clock::now() < limite) {
    int s = 0;
    // Reaping here stores the status, so a later espera_fin returns it at once instead of waiting
    // for a child that is gone.
    if (!estado && waitpid(pid, &s, WNOHANG) == pid)
      estado = WIFEXITED(s) ? WEXITSTATUS(s) : 128 + WTERMSIG(s);
    if (estado) return 0;
    if (Window w = busca_ventana(dpy, titulo)) {
      XWindowAttributes a;
      if (XGetWindowAttributes(dpy, w, &a) && a.map_state == IsViewable &&
          unsigned(a.width) == ancho && unsigned(a.height) == alto)
        return w;
    }
    std::this_thread::sleep_for(PASO);
  }
  return 0;
}

// Measures at least once, and on a timeout real_x and real_y keep the last reading for the test's
// message.
bool juego_en_marcha::espera_posicion(Window w, int x, int y, int& real_x, int& real_y) {
  const auto limite = std::chrono::steady_clock::now() + PLAZO;
  do {
    Window hijo;
    XTranslateCoordinates(dpy, w, DefaultRootWindow(dpy), 0, 0, &real_x, &real_y, &hijo);
    if (real_x == x && real_y == y) return true;
    std::this_thread::sleep_for(PASO);
  } while (std::chrono::steady_clock::now() < limite);
  return false;
}

void juego_en_marcha::pide_cierre(Window w) {
  XEvent ev{};
  ev.xclient.type = ClientMessage;
  ev.xclient.window = w;
  ev.xclient.message_type = XInternAtom(dpy, "WM_PROTOCOLS", False);
  ev.xclient.format = 32;
  ev.xclient.data.l[0] = static_cast<long>(XInternAtom(dpy, "WM_DELETE_WINDOW", False));
  ev.xclient.data.l[1] = CurrentTime;
  // With an empty event mask the server delivers the event to the client that created the window.
  XSendEvent(dpy, w, False, NoEventMask, &ev);
  XFlush(dpy);
}

void juego_en_marcha::mueve_raton(Window w, int x, int y) {
  // With no source window the move is absolute, measured from the top-left corner of w.
  XWarpPointer(dpy, None, w, 0, 0, 0, 0, x, y);
  XSync(dpy, False);
}

void juego_en_marcha::clic(Window w, int x, int y) {
  mueve_raton(w, x, y);
  XTestFakeButtonEvent(dpy, 1, True, CurrentTime);
  XSync(dpy, False);
  // Keeps the button down long enough for a program that samples its state to notice; toque leaves
  // no such gap.
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  XTestFakeButtonEvent(dpy, 1, False, CurrentTime);
  XSync(dpy, False);
}

void juego_en_marcha::toque(Window w, int x, int y) {
  mueve_raton(w, x, y);
  XTestFakeButtonEvent(dpy, 1, True, CurrentTime);
  XTestFakeButtonEvent(dpy, 1, False, CurrentTime);
  XSync(dpy, False);
}

void juego_en_marcha::boton(bool pulsa) {
  XTestFakeButtonEvent(dpy, 1, pulsa ? True : False, CurrentTime);
  XSync(dpy, False);
}

void juego_en_marcha::tecla(const char* nombre_keysym, bool pulsa) {
  // Takes X keysym names such as "Escape". Only the key itself is sent, without Shift, so "a" and
  // "A" act on the same key.
  const KeyCode codigo = XKeysymToKeycode(dpy, XStringToKeysym(nombre_keysym));
  XTestFakeKeyEvent(dpy, codigo, pulsa ? True : False, CurrentTime);
  XSync(dpy, False);
}

sf::Image juego_en_marcha::captura(Window w) {
  XWindowAttributes a{};
  XGetWindowAttributes(dpy, w, &a);
  XImage* xi = XGetImage(dpy, w, 0, 0, a.width, a.height, AllPlanes, ZPixmap);
  sf::Image img;
  img.create(std::max(a.width, 1), std::max(a.height, 1));
  // A failed capture returns a black image of the window's size, or 1x1 if the attributes could
  // not be read either.
  if (xi == nullptr) return img;
  for (int y = 0; y < a.height; ++y)
    for (int x = 0; x < a.width; ++x) {
      const unsigned long p = XGetPixel(xi, x, y);
      // Assumes 8 bits per channel with red highest: 0xff8040 becomes 255, 128, 64.
      img.setPixel(x, y, sf::Color((p >> 16) & 0xff, (p >> 8) & 0xff, p & 0xff));
    }
  XDestroyImage(xi);
  return img;
}

// Can be read while the child still runs, but then holds only what it has flushed so far.
std::string juego_en_marcha::salida() const { return lee_archivo(carpeta / "stdout"); }
std::string juego_en_marcha::errores() const { return lee_archivo(carpeta / "stderr"); }
